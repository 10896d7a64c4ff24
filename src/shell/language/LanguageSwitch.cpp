/*
 * Wires each button to apply and save its language, then repaints all three so that only the
 * current one is at full brightness.
 */
#include "shell/language/LanguageSwitch.h"

#include "platform/storage/Store.h"
#include "shell/language/LanguageApplier.h"

namespace korvo {
namespace {

constexpr char kPanelKey[] = "painelidioma";
// Entry i belongs to buttons[i], so both lists must keep the same order; the assertion checks only
// their length.
constexpr const char* kCodes[] = {"pt", "en", "es"};
static_assert(std::size(kCodes) == std::tuple_size_v<decltype(LanguageSwitch::buttons)>);

}  // namespace

void LanguageSwitch::OnStart() {
  // The key is written as the panel opens, so later runs leave the panel alone.
  if (painelIDIOMA && !Store::Has(kPanelKey)) {
    painelIDIOMA->SetActive(true);
    Store::SetInt(kPanelKey, 1);
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->onClick.Add(this, [this, i] {
      LanguageApplier::Instance->ApplyLanguage(kCodes[i], true);
      RefreshActive();
    });
  }
  After(1, [this] { RefreshActive(); });
}

void LanguageSwitch::RefreshActive() {
  for (size_t i = 0; i < std::size(kCodes); ++i)
    buttons[i]->Background()->color = Color::Grey(LanguageApplier::Current() == kCodes[i] ? 1 : 0.5f);
}

}  // namespace korvo
