// The pause, and a second set of graphics switches that keeps keys of its own.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace korvo {

class Light;

class GameOptions : public Component {
 public:
  Ref<Light> mainLight;
  Ref<ui::Slider> sliderRender;
  Ref<ui::Label> txtSliderRender, buttonText, buttonGlobalText;
  Ref<Object> globalVolume;  ///< post-processing is on while it is active
  bool FPS30 = false;
  bool isPaused = false;

  void SetQuality(int level);
  void SetQualitys(int level);
  void Mirror(bool on);
  void Particles(bool on);
  void ToggleShadows();
  void ToggleGlobalVolume();
  void ToggleFPS();
  void UpdateUI();
  void LoadSettings();
  void Pause();
  void OpenLink(const std::string& address);

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace korvo
