/*
 * Saves the screen as PNG files by two routes that share Stamped and SaveScreen. ScreenshotTaker
 * answers a key and just writes the file. ScreenshotCapture first swaps its panel for the effect
 * and raises the render scale, then reports through onTaken and puts both back.
 */
#include "shell/screenshots/Screenshots.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"
#include "shell/settings/Options.h"

namespace korvo {
namespace {

std::string Stamped(const char* prefix) {
  return prefix + DateTime::LocalNow().Format("yyyyMMdd_HHmmss") + ".png";
}

bool SaveScreen(const std::string& path, int scale) {
  auto picture = Graphics::Capture(scale);
  // A failed capture skips the write, so it leaves no file behind.
  bool saved = picture && Files::Write(path, picture->EncodePng());
  if (!saved) Log::Warning("The picture {} could not be saved", path);
  return saved;
}

}  // namespace

void ScreenshotTaker::OnFrame() {
  if (Input::KeyDown(screenshotKey)) Start(Capture());
}

Routine ScreenshotTaker::Capture() {
  co_await EndOfFrame();
  std::string path = Files::DataFolder() + "/" + Stamped("Screenshot_");
  if (SaveScreen(path, 1)) Log::Info("Screenshot salva em: {}", path);
}

void ScreenshotCapture::TakeScreenshot() { Start(CaptureScreenshot(Stamped("korvo_screenshot_"))); }

// The name is taken by value because the routine runs on after its caller's temporary string is
// gone.
Routine ScreenshotCapture::CaptureScreenshot(std::string fileName) {
  Graphics::Settings().renderScale = kHighestRenderScale;
  painelScreenshot->SetActive(false);
  efeitoTirarFoto->SetActive(true);
  co_await EndOfFrame();
  std::string path = GetScreenshotPath(fileName);
  onTaken.Raise(SaveScreen(path, 2) ? path : "");
  After(1, [this] { DesativarEfeitoTirarFoto(); });
  // The scale is worked out again from the option instead of being remembered: step 2 gives 0.5,
  // and step 4 gives 1, which is clamped to 0.95.
  Graphics::Settings().renderScale = RenderScaleOfStep(_renderScale->Value());
}

std::string ScreenshotCapture::GetScreenshotPath(const std::string& fileName) {
  std::string folder = Files::PicturesFolder() + "/Screenshots";
  if (!Files::Exists(folder) && Files::MakeFolder(folder)) Log::Info("Directory created: {}", folder);
  return folder + "/" + fileName;
}

void ScreenshotCapture::DesativarEfeitoTirarFoto() {
  efeitoTirarFoto->SetActive(false);
  painelScreenshot->SetActive(true);
}

}  // namespace korvo
