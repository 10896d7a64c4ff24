/*
 * Funnels the nickname through ApplyNick, whether it was typed or restored, so that the variable,
 * the store, GData and both fields end up with the same text.
 */
#include "shell/profile/SetNome.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "shell/profile/GData.h"

namespace korvo {

void SetNome::OnCreate() {
  for (ui::TextField* field : {inputField, inputFieldContract})
    if (field) field->onChanged.Add(this, &SetNome::Change);
  if (nickname && !GetSavedNick().empty()) nickname->Set(GetSavedNick());
}

Routine SetNome::Restore() {
  std::string saved = GetSavedNick();
  ApplyNick(saved);
  co_await EndOfFrame();  // a field that starts after this component may have cleared itself
  ApplyNick(saved);
}

std::string SetNome::GetSavedNick() {
  std::string stored = Store::GetString(GData::kNameKey);
  // The stored name wins. With none stored, a MyName other than the default counts as chosen; the
  // default itself yields an empty string.
  return !stored.empty() || GData::MyName == GData::kDefaultName ? stored : GData::MyName;
}

void SetNome::ApplyNick(const std::string& value) {
  if (value.empty()) return;
  std::string nick = Text::CutUtf16(value, kLongest);
  Store::SetString(GData::kNameKey, GData::MyName = nick);
  Store::Save();
  if (nickname) nickname->Set(nick);
  // A field that already shows the nick is left alone, so typing is disturbed only when the text
  // was cut.
  for (ui::TextField* field : {inputField, inputFieldContract})
    if (field && field->Text() != nick) field->SetSilently(nick);
  Log::Info("Nick Aplicado: {}", nick);
}

}  // namespace korvo
