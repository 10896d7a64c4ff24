// The screens' texts in three languages, from data/texts: {"menu.play": ["Jogar", "Play", "Jugar"]}.
#pragma once

#include <string>
#include <vector>

namespace korvo {

class LanguageApplier;
class Object;
namespace ui {
class Label;
}

/// What a label says. A plain string says the same in every language.
struct Words {
  Words() = default;
  Words(std::string text) : pt(text), en(text), es(std::move(text)) {}
  Words(const char* text) : Words(std::string(text)) {}
  Words(std::string pt, std::string en, std::string es)
      : pt(std::move(pt)), en(std::move(en)), es(std::move(es)) {}

  /// In the current language.
  std::string Now() const;

  std::string pt, en, es;
};

/// Throws a DataError for a key that no file has.
const Words& Say(const std::string& key);
/// The texts whose keys start with `prefix`, in the order of their keys.
std::vector<Words> SayAll(const std::string& prefix);

/// Gives the scene being built its language components. Call it before making any label.
LanguageApplier& AddLanguage();
/// Shows the words, and registers the label so that it follows the language.
void Caption(ui::Label& label, const Words& words);

}  // namespace korvo
