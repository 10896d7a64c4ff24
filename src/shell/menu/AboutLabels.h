// The labels that say which game this is, and on which device.
#pragma once

#include "platform/ui/Label.h"

namespace korvo {

class DisplayVersion : public Component {
 public:
  Ref<ui::Label> Versao;

 protected:
  void OnStart() override;
};

class ShowClientVersion : public Component {
 public:
  std::string msg;  ///< every "$" stands for the version
  Ref<ui::Label> TM;

 protected:
  void OnCreate() override;
};

class Social : public Component {
 public:
  Ref<ui::Label> ID;  ///< optional

  void AbriLink(const std::string& url);
  void FecharJogo();

 protected:
  void OnStart() override;
};

}  // namespace korvo
