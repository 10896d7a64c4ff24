// The avatar picker, and the components that pass its results on to a screen.
#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace korvo {

class AvatarChange : public Component {
 public:
  Event<> onWait;  ///< a search has begun

  void SetCode(const std::string& text) { AvatarCode = text; }
  void Search();
  void Next();
  void Back();
  void Aplicar();
  void Sair();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  std::string AvatarCode;
  int SelectedAvatar = 0;
};

class AvatarResult : public Component {
 public:
  static inline Event<> Fail, Sucess;

  Event<> onFail, onSucess;

  void InvokeFail() { onFail.Raise(); }
  void InvokeSucess() { onSucess.Raise(); }

 protected:
  void OnStart() override;
};

class ShowAvatar : public Component {
 public:
  Event<SpritePtr> outAvatar;

  void Refresh();

 protected:
  void OnStart() override { Refresh(); }
};

}  // namespace korvo
