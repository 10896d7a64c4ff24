// Small behaviours for any screen.
#pragma once

#include "platform/ui/Label.h"

namespace korvo {

/// Fades the Group on its object out, then destroys the object.
class Fade : public Component {
 public:
  float fadeDuration = 5, delayBeforeFade = 1;  ///< s

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  Routine FadeOutAndDestroy();

  Ref<ui::Group> canvasGroup;
  TaskHandle fading;
  bool started = false;
};

/// Colours the label of the chosen tab.
class ColorButton : public Component {
 public:
  std::vector<Ref<ui::Image>> imgs;
  std::vector<Ref<ui::Label>> texts;  ///< in the same order
  Color normalText, selectedText;

  void Button(const ui::Image* image) {
    Highlight(std::ranges::find(imgs, image, &Ref<ui::Image>::Get) - imgs.begin(), imgs.size());
  }

 protected:
  void OnStart() override { Highlight(0, texts.size()); }

 private:
  void Highlight(size_t index, size_t count);
};

/// Tells a screen when its object is shown and hidden.
class ActEnable : public Component {
 public:
  Event<> _OnEnable, _OnDisable;

 protected:
  void OnEnable() override { _OnEnable.Raise(); }
  void OnDisable() override { _OnDisable.Raise(); }
};

/// Blinks an image.
class PiscarImage : public Component {
 public:
  Ref<ui::Image> image;
  float velocidade = 2;  ///< half blinks a second

 protected:
  void OnFrame() override;
};

/// Makes a one-line label's box follow the width of its text, within limits.
class TextContainerFitter : public Component {
 public:
  Ref<ui::Label> textLabel;
  Ref<ui::Rect> textLabelRect, MainContentRect;

  /// The width that the text asked for last.
  float PreferredHeight() const { return m_PreferredHeight; }
  void SetHeight();

 protected:
  void OnEnable() override { SetHeight(); }
  void OnFrame() override;

 private:
  void SetDirty();

  float m_PreferredHeight = 0;
};

/// Carries a scene's full-screen preference.
class ToggleScreen : public Component {
 public:
  bool FullscreenStart = false;
};

/// Marks a field that authors may look at but not edit.
struct ReadOnlyAttribute {
  const bool AllowSafePasteAndClear = false;
};

}  // namespace korvo
