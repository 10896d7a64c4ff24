/*
 * Turns colour codes in chat text into label tags and runs the slash commands. Format works on
 * decoded characters and asks ColorOf about each "§" pair; Run splits a line into words, finds the
 * first in the table from _AAA and hands over the rest as arguments. Commands answer in the log,
 * not in the chat.
 */
#include "online/chat/ChatFormat.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "world/eggs/NightEggs.h"

namespace korvo {

const char* ColorFormatter::ColorOf(char32_t code) {
  for (const ColorCode& entry : ColorCodes)
    if (entry.code == code) return entry.color;
  return nullptr;
}

// "§4Oi §z" becomes "<color=#AA0000>Oi §z</color>": z is not in the table, so that pair stays as
// typed.
std::string ColorFormatter::Format(const std::string& text) {
  if (text.empty()) return text;
  // Decoded first because "§" takes two bytes in UTF-8, while here one index is one character.
  std::u32string characters = Text::Decode(text), formatted;
  bool coloured = false;
  for (size_t i = 0; i < characters.size(); ++i) {
    const char* colour =
        characters[i] == U'§' && i + 1 < characters.size() ? ColorOf(characters[i + 1]) : nullptr;
    if (!colour) {
      formatted += characters[i];
      continue;
    }
    formatted += Text::Decode(std::string("<color=") + colour + ">");
    coloured = true;
    // Skips the code character; the loop's own step skips the "§".
    ++i;
  }
  if (coloured) formatted += U"</color>";
  return Text::Encode(formatted);
}

const std::vector<Comandos::Command>& Comandos::_AAA() {
  // Built on the first call and kept. Names must be lower case here, since Run lowers only the
  // typed word.
  static const std::vector<Command> commands = {
      {"help",
       [](const std::vector<std::string>&) {
         Log::Info("Comandos disponíveis:");
         Log::Info("/help - mostra todos os comandos");
         Log::Info("/echo <texto> - repete o texto");
       }},
      {"echo",
       [](const std::vector<std::string>& arguments) {
         if (arguments.empty())
           Log::Info("Uso: /echo <texto>");
         else
           Log::Info("{}", Text::Join(arguments, " "));
       }},
      {"ufo",
       [](const std::vector<std::string>&) {
         if (auto* ufo = Object::FindFirst<UFOActive>(Search::All)) {
           ufo->AtivarUFO();
           Log::Info("UFO Habilitado");
         }
       }},
  };
  return commands;
}

bool Comandos::IsCommand(std::string_view text) { return text.starts_with('/'); }

// "/Echo  a b" runs echo with "a" and "b": the empty piece between the two spaces is dropped.
void Comandos::Run(std::string_view line) {
  std::vector<std::string> words;
  for (std::string& piece : Text::Split(line.substr(IsCommand(line) ? 1 : 0), ' '))
    if (!piece.empty()) words.push_back(std::move(piece));
  if (words.empty()) return;  // a lone slash names nothing
  std::string name = words.front();
  words.erase(words.begin());
  std::string lower = Text::Lower(name);
  for (const Command& command : _AAA())
    if (lower == command.name) return command.action(words);
  // Shows the name as typed, not the lowered form.
  Log::Info("Comando não reconhecido: {}", name);
}

}  // namespace korvo
