/*
 * Loads a trailer's part families at start and collects the prices of its previews, using what
 * CustomVehicle provides; the wheels have been gathered by then, in OnCreate.
 */
#include "garage/parts/CustomTrailer.h"

#include "garage/parts/PartFamily.h"
#include "platform/core/Log.h"

namespace korvo {

void CustomTrailer::OnStart() {
  LoadWheelData();
  LoadCoverData();
  LoadAccessoryData();
  LoadSuspensionData();
  LoadWheelColor();
}

void CustomTrailer::ListPreviews() {
  PartFamily::ListPreviews(accessories, previewPrices);
  ListCoverPreviews();
  ListWheelPreviews();
  PartFamily::ListPreviews(presets, previewPrices);
}

void CustomTrailer::OnUnreadableColor() const { Log::Info("Retornou White"); }

}  // namespace korvo
