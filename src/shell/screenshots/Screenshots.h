// Saving pictures of the game.
#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/Variable.h"

namespace korvo {

/// A key that saves the screen into the data folder.
class ScreenshotTaker : public Component {
 public:
  std::string screenshotKey = "F12";

 protected:
  void OnFrame() override;

 private:
  static Routine Capture();
};

/// The photo mode's shutter: a picture at twice the window's size, into the player's pictures.
class ScreenshotCapture : public Component {
 public:
  Ref<Object> painelScreenshot;  ///< hidden during the shot
  Ref<Object> efeitoTirarFoto;   ///< the flash
  Ref<FloatVariable> _renderScale;
  /// Raised with the picture's path, which is empty when it could not be saved.
  Event<const std::string&> onTaken;

  void TakeScreenshot();

 private:
  Routine CaptureScreenshot(std::string fileName);
  static std::string GetScreenshotPath(const std::string& fileName);
  void DesativarEfeitoTirarFoto();
};

}  // namespace korvo
