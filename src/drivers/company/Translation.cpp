// Proper names in English and Spanish: from the game's tables, or else from the translation service.
#include "drivers/MotoristaManager.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/storage/Config.h"
#include "platform/storage/Store.h"
#include "platform/web/Web.h"
#include "shell/language/TraducaoNomes.h"

namespace korvo {
namespace {

// An empty address turns the online lookup off.
const std::string& ServiceAddress() { return Config::Text("translationAddress"); }

std::string& FormIn(TraducaoNome& name, const std::string& language) {
  // Everything but "en" lands in the Spanish form; Tr lets only these two languages through.
  return language == "en" ? name.en : name.es;
}

std::string Lookup(std::map<std::string, TraducaoNome>& names, const std::string& pt,
                   const std::string& language) {
  // Uses find so that a lookup adds no entry. A missing name and a blank translation both give an
  // empty string.
  auto found = names.find(pt);
  return found == names.end() ? "" : FormIn(found->second, language);
}

/// The JSON string that `text` starts with, quotes included; empty when there is none.
std::string_view LeadingString(std::string_view text) {
  if (!text.starts_with('"')) return {};
  // A backslash skips the character after it, so an escaped quote does not end the string: "a\"b"
  // is taken whole. Text without a closing quote gives an empty result.
  for (size_t i = 1; i < text.size(); i += text[i] == '\\' ? 2 : 1)
    if (text[i] == '"') return text.substr(0, i + 1);
  return {};
}

}  // namespace

// Each segment starts as ["translated","source". Scanned by hand: std::regex overflows the stack on a long
// reply.
std::string MotoristaManager::LerResposta(std::string_view reply) {
  // Keeps what comes before the end of the first list, so that strings in later parts of the reply
  // are not taken for segments.
  if (size_t end = reply.find("]],"); end != reply.npos && end > 0) reply = reply.substr(0, end + 2);
  std::string text;
  // Tries every opening bracket. In [[["Hello","Olá" the first two are followed by another bracket
  // and are passed over; the third has two strings after it and yields Hello.
  for (size_t bracket; (bracket = reply.find('[')) != reply.npos;) {
    reply.remove_prefix(bracket + 1);
    const std::string_view translated = LeadingString(reply);
    if (translated.empty() || !reply.substr(translated.size()).starts_with(',')) continue;
    const std::string_view source = LeadingString(reply.substr(translated.size() + 1));
    if (source.empty()) continue;
    // Parsing decodes the escapes. With exceptions off, bad text gives a discarded value, which
    // fails the string test and voids the whole reply.
    const Json segment = Json::parse(translated, nullptr, false);
    if (!segment.is_string()) return {};
    text += segment.get<std::string>();
    // Jumps past both strings, so a bracket inside the translated or source text cannot start a
    // false segment.
    reply.remove_prefix(translated.size() + 1 + source.size());
  }
  return Text::Trim(text);
}

std::string MotoristaManager::Tr(const std::string& pt) {
  if (pt.empty() || (Idioma() != "en" && Idioma() != "es")) return pt;
  return Instance ? Instance->Translate(pt) : TraducaoNomes::TrAsset(pt);
}

// Tries the tuning's own names first, then the game's tables, then earlier replies of the service.
// If all miss, it may queue a request and returns the original for now; TakeTranslation raises
// OnMudou when new names have come in.
std::string MotoristaManager::Translate(const std::string& pt) {
  // The map is built on first use. Keys are trimmed like the name looked up, and the first of two
  // equal names wins.
  if (mapaTraducao.empty())
    for (const TraducaoNome& entry : traducoes)
      if (!entry.pt.empty()) mapaTraducao.try_emplace(Text::Trim(entry.pt), entry);
  const std::string name = Text::Trim(pt), language = Idioma();
  if (std::string own = Lookup(mapaTraducao, name, language); !own.empty()) return own;
  // Getting the same name back counts as not found.
  if (std::string listed = TraducaoNomes::TrAsset(name); listed != name) return listed;
  if (std::string cached = Lookup(cacheOnline, name, language); !cached.empty()) return cached;
  if (traduzirOnlineSeFaltar && !ServiceAddress().empty()) PedirTraducao(name, language);
  return pt;
}

void MotoristaManager::PedirTraducao(const std::string& name, const std::string& language) {
  // A name is queued once per language. Its key stays in the set after a failure, so repeated
  // drawing of a screen does not repeat the request.
  if (!pedidosTraducao.insert(language + "|" + name).second) return;
  filaTraducao.emplace_back(name, language);
  // The front of the queue is the request in progress, so a size of 1 means that none was running.
  // Longer queues are continued by TakeTranslation.
  if (filaTraducao.size() == 1) AskNextTranslation();
}

void MotoristaManager::AskNextTranslation() {
  std::string address = ServiceAddress();
  if (address.ends_with('/')) address.pop_back();
  address += fmt::format("/translate_a/single?client=gtx&sl=pt&tl={}&dt=t&q={}", filaTraducao.front().second,
                         Text::EscapeUri(filaTraducao.front().first));
  Web::Get(address, this,
           [this](const Web::Reply& reply) {
             // A failed request and an unreadable reply both arrive as empty text.
             TakeTranslation(reply.Ok() ? LerResposta(reply.body) : "", reply.error);
           },
           {.timeout = translationTimeout, .headers = {"User-Agent: Mozilla/5.0"}});
}

void MotoristaManager::TakeTranslation(const std::string& text, const std::string& error) {
  // Copies the pair, because the pop destroys the original.
  const auto [name, language] = filaTraducao.front();
  filaTraducao.pop_front();
  if (text.empty()) {
    Log::Warning("[Motoristas] Tradução online falhou '{}' ({}): {}", name, language, error);
  } else {
    // One entry holds both languages, so a later reply in the other language fills the same
    // record.
    FormIn(cacheOnline.try_emplace(name, TraducaoNome{name}).first->second, language) = text;
    newTranslations = true;
  }
  if (!filaTraducao.empty()) return AskNextTranslation();
  // Saving and notifying wait until the queue is empty: five names in a row cause one write, and
  // none if all five failed.
  if (!std::exchange(newTranslations, false)) return;

  MotoristaTraducaoCache cache;
  for (const auto& [pt, entry] : cacheOnline) cache.itens.push_back(entry);
  Store::SetString(CacheTraducaoKey, cache.ToJson());
  Store::Save();
  OnMudou.Raise();
}

void MotoristaManager::CarregarCacheTraducao() {
  const std::string text = Store::GetString(CacheTraducaoKey);
  if (text.empty()) return;
  try {
    // Names already in the cache are kept. An unreadable cache is logged and does not stop the
    // game.
    for (const TraducaoNome& entry : MotoristaTraducaoCache::FromJson(text).itens)
      if (!entry.pt.empty()) cacheOnline.try_emplace(entry.pt, entry);
  } catch (const std::exception& failure) {
    Log::Error("[Motoristas] The saved translations cannot be read: {}", failure.what());
  }
}

}  // namespace korvo
