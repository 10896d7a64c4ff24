// Short forms for the drivers' many texts, which carry names and amounts in three languages.
#pragma once

#include <fmt/core.h>

#include "platform/core/Text.h"

namespace korvo::Wording {

/// The form in the current language, filled with the arguments.
std::string Fill(const char* pt, const char* en, const char* es, fmt::format_args arguments);
template <class... Args>
std::string Phrase(const char* pt, const char* en, const char* es, const Args&... args) {
  return Fill(pt, en, es, fmt::make_format_args(args...));
}

inline std::string Whole(double number) { return Text::Grouped(number); }
inline std::string Reais(double amount) { return "R$ " + Whole(amount); }

}  // namespace korvo::Wording
