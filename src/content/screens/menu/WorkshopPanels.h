// The workshop's panels that are not lists of parts. Each fills a column that is switched off.
#pragma once

#include "content/scenes/MenuScene.h"

namespace korvo {

void BuildPaintPanel(Object& panel, Object& totalBar);
void BuildAccessoryPicturesPanel(MenuScene& scene, Object& panel);
void BuildSoundsPanel(MenuScene& scene, Object& panel);

}  // namespace korvo
