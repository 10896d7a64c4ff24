// The hired drivers.
#include "drivers/panel/MotoristaUI.h"
#include "play/runner/Player.h"
#include "shell/language/LanguageApplier.h"

namespace korvo {
namespace {

PlayCommand rookie("rookie", [](Player& player, const std::string& name) {
  MotoristaManager& company = *MotoristaManager::Instance;
  // at() throws when there are no candidates, so the command needs at least one in the save.
  Motorista& first = company.save.candidatos.at(0);
  // The whole record is replaced: every field not named here falls back to its default, and only
  // the id carries over.
  first = {.id = first.id, .nome = name, .idade = 25};
  company.Mudou();
  player.Frame();  // lays the new list out
});

PlayCommand language("language", [](Player&, const std::string& code) {
  LanguageApplier::Instance->ApplyLanguage(code, true);
});

PlayProbe badge("badge", [] {
  const MotoristaUI& panel = *Object::FindFirst<MotoristaUI>();
  // The text is read only while the badge is showing. A hidden badge counts as 0, whatever text it
  // still holds.
  return panel.badgeMenu->Active() ? NumberIn(panel.textoBadgeMenu->text) : 0;
});

}  // namespace
}  // namespace korvo
