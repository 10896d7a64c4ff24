// Plain shared materials. They are white: the colour comes from the vertices.
#pragma once

#include "platform/render/Material.h"

namespace korvo::Materials {

const MaterialPtr& Matte();
const MaterialPtr& Glossy();
const MaterialPtr& Metal();
const MaterialPtr& Chrome();
/// See-through, by the vertices' alpha.
const MaterialPtr& Glass();
const MaterialPtr& Unlit();

}  // namespace korvo::Materials
