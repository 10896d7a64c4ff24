#include "platform/engine/Engine.h"

int main() { korvo::Engine({.window = true}).Run(); }
