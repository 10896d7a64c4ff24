// A cargo type's icon: a portrait of a small load of it.
#pragma once

#include "freight/CargaEnum.h"
#include "platform/render/Texture.h"

namespace korvo {

/// `loose` shows a heap where the model has one. Liquids, which have no model, are shown as drums.
SpritePtr CargoPicture(CargaEnum model, bool loose);

}  // namespace korvo
