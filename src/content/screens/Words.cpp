/*
 * Loads the texts in three languages on first use, keeps them for the rest of the run, and hands
 * them out by key or by key prefix. AddLanguage makes the registry that Caption fills, so a label
 * captioned before it gets its text but no entry to follow a later change of language.
 */
#include "content/screens/Words.h"

#include <map>

#include "platform/core/DataFile.h"
#include "platform/storage/Store.h"
#include "shell/language/LanguageApplier.h"
#include "shell/language/TextTranslationManager.h"
#include "shell/language/TraducaoNomes.h"

namespace korvo {
namespace {

Ref<TextTranslationManager> registry;

std::map<std::string, Words> ReadTexts() {
  std::map<std::string, Words> texts;
  for (const std::string& file : DataNode::List("texts")) {
    for (const auto& [key, entry] : DataNode::Load(file).Fields()) {
      auto forms = entry.Items();
      // Fail must not return here, because the code below reads forms 0 to 2 whatever their
      // number.
      if (forms.size() != 3 ||
          std::ranges::any_of(forms, [](const DataNode& form) { return form.Text().empty(); }))
        entry.Fail("expected Portuguese, English and Spanish");
      if (!texts.try_emplace(key, forms[0].Text(), forms[1].Text(), forms[2].Text()).second)
        entry.Fail("is also in another file");
    }
  }
  return texts;
}

const std::map<std::string, Words>& Texts() {
  // Read once, at the first call, and not changed afterwards, so the references that Say returns
  // stay valid.
  static const auto texts = ReadTexts();
  return texts;
}

}  // namespace

std::string Words::Now() const { return TraducaoNomes::T(pt, en, es); }

const Words& Say(const std::string& key) {
  auto found = Texts().find(key);
  if (found == Texts().end()) throw DataError("texts: " + key + ": is missing");
  return found->second;
}

std::vector<Words> SayAll(const std::string& prefix) {
  std::vector<Words> all;
  // The map sorts keys as text, so "menu.slide.10" comes before "menu.slide.2".
  for (const auto& [key, words] : Texts())
    if (key.starts_with(prefix)) all.push_back(words);
  return all;
}

LanguageApplier& AddLanguage() {
  Object& object = Object::Create("Language");
  registry = object.Add<TextTranslationManager>();
  auto& applier = object.Add<LanguageApplier>();
  // Set now, so that the rest of the scene is built in the right language.
  applier.currentLanguage = Store::GetString(LanguageApplier::PlayerPrefKey, "pt");
  LanguageApplier::Instance = applier;
  return applier;
}

void Caption(ui::Label& label, const Words& words) {
  label.text = words.Now();
  if (!registry) return;
  // Drops the entries whose label is gone, and this label's earlier one, so that a new caption
  // replaces the old instead of joining it.
  std::erase_if(registry->translations, [&](const TextTranslation& entry) {
    return !entry.textObject || entry.textObject == &label;
  });
  // Words that are the same in all three languages need no entry; the label's old one is already
  // gone by now.
  if (words.pt != words.en || words.pt != words.es)
    registry->translations.push_back({label, words.pt, words.en, words.es});
}

}  // namespace korvo
