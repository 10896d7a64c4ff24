// What a loading screen shows while the player waits: a picture and a tip, both at random.
#pragma once

#include "platform/ui/Label.h"

namespace korvo {

class LanguageApplier;

class KorvoImages : public Component {
 public:
  std::vector<SpritePtr> sprites;
  Ref<ui::Image> image;

 protected:
  void OnStart() override;
};

class KorvoTips : public Component {
 public:
  std::vector<std::string> TipsPT, TipsEN, TipsES;
  Ref<ui::Label> Text;
  Ref<LanguageApplier> languageApplier;

  void UpdateTip();

 protected:
  void OnStart() override {
    After(0.2, [this] { UpdateTip(); });
  }
};

}  // namespace korvo
