// Hands the drivers' notices to the notification service, which knows them by key and so can cancel those
// that an earlier adapter scheduled. The desktop asks for no permission.
#pragma once

#include "drivers/MotoristaManager.h"
#include "platform/services/Notifications.h"

namespace korvo {

class MotoristaNotificacoes : public Component {
 public:
  std::string canalId = "motoristas";

  void Agendar(const std::string& key, const std::string& title, const std::string& text,
               double seconds) const {
    Notifications::Schedule(key, {canalId, title, text, DateTime::UtcNow().AddSeconds(seconds)});
  }

 protected:
  void OnCreate() override {
    MotoristaManager::AgendarNotificacao = {this, std::bind_front(&MotoristaNotificacoes::Agendar, this)};
    MotoristaManager::CancelarNotificacao = {this, Notifications::Cancel};
  }
};

}  // namespace korvo
