// Takes a picture of a model on a clear background, in a fixed studio light. It is drawn by the processor,
// so it needs no window and looks the same whatever scene, hour or weather is loaded.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Picture.h"

namespace korvo {

class Object;

/// Shows the renderers under `subject` that are switched on there, even if it is off itself. The view
/// looks along `view`'s forward axis in the subject's frame, and the model is fitted to the picture.
Picture Portrait(const Object& subject, Quat view, int width, int height);

}  // namespace korvo
