/*
 * Works on UTF-8 text by stepping through it one code point at a time, and writes and reads
 * numbers. Decode, Utf16Length and CutUtf16 share ReadCharacter, so they agree on where each
 * character ends. Case mapping and sorting run through Mapped, which decodes, maps every character
 * and encodes again. The number writers build on one another: Fixed rounds and formats, Grouped
 * and Short reshape its text, and Currency wraps Grouped. Nothing is kept between calls.
 */
#include "platform/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

namespace korvo::Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Reads one character and moves `at` past it.
char32_t ReadCharacter(std::string_view text, size_t& at) {
  auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // 80 to BF are continuation bytes without a lead, C0 and C1 could begin only overlong forms, and
  // F5 upwards would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
  // following bytes.
  char32_t character = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i, ++at) {
    // `at` stays on the byte that broke the sequence, so it is read again as a lead: C3 41 gives
    // U+FFFD and then "A".
    if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text[at] & 0x3F);
  }
  // Indexed by the number of following bytes, to refuse overlong forms: E0 80 80 decodes to 0,
  // which is below 0x800.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < kSmallest[following] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

size_t Utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }
// 0xD7 is the multiplication sign, which has no lower case; leaving it out also keeps ToUpper from
// changing the division sign at 0xF7.
bool IsCapital(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
char32_t ToLower(char32_t c) { return IsCapital(c) ? c + 0x20 : c; }
char32_t ToUpper(char32_t c) { return IsCapital(c - 0x20) ? c - 0x20 : c; }

char32_t BaseLetter(char32_t character) {
  // One entry for each character from 0xE0 to 0xFF, so the string must stay 32 long. Lowering
  // first lets it serve capitals too.
  constexpr std::u32string_view kPlain = U"aaaaaaaceeeeiiiidnooooo÷ouuuuyþy";
  character = ToLower(character);
  return character >= 0xE0 && character <= 0xFF ? kPlain[character - 0xE0] : character;
}

std::string Mapped(std::string_view text, char32_t (*map)(char32_t)) {
  std::u32string characters = Decode(text);
  std::ranges::transform(characters, characters.begin(), map);
  return Encode(characters);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  std::string trimmed = Trim(text);
  const char* end = trimmed.data() + trimmed.size();
  Number number{};
  // from_chars ignores the locale but refuses a leading plus, so that is stepped over.
  auto [stop, error] = std::from_chars(trimmed.data() + trimmed.starts_with('+'), end, number);
  // "12abc" fails because reading stops before the end, and isfinite turns away "inf" and "nan",
  // which from_chars accepts for a double.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return {};
  return number;
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
  std::u32string characters;
  for (size_t at = 0; at < utf8.size();) characters += ReadCharacter(utf8, at);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  constexpr int kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (char32_t c : characters) {
    int following = c >= 0x10000 ? 3 : c >= 0x800 ? 2 : c >= 0x80 ? 1 : 0;
    // U+00E9 has one following byte: the lead is C0 | 3 = C3, and the loop below adds 80 | 29 =
    // A9.
    text += static_cast<char>(kLeads[following] | c >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
  }
  return text;
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t at = 0; at < text.size();) units += Utf16Units(ReadCharacter(text, at));
  return units;
}

std::string CutUtf16(std::string_view text, size_t units) {
  size_t end = 0;
  // `end` moves up only once a character has fitted, as the break skips the loop's last clause.
  // With 2 units, "a" and then a character that needs a pair yields just "a".
  for (size_t at = 0, used = 0; at < text.size(); end = at) {
    used += Utf16Units(ReadCharacter(text, at));
    if (used > units) break;
  }
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\v\f";
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string Lower(std::string_view text) { return Mapped(text, ToLower); }
std::string Upper(std::string_view text) { return Mapped(text, ToUpper); }
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return Contains(Lower(text), Lower(part));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each match, so inserted text is not searched again: replacing "aa"
  // by "b" in "aaa" gives "ba". An empty `from` would match forever, hence the check.
  for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece makes empty text give one empty piece, and a trailing separator an
  // empty last one.
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == separator)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) text.append(i ? separator : "").append(pieces[i]);
  return text;
}

bool SortsBefore(std::string_view a, std::string_view b) {
  // Lower case sorts before upper, hence the swapped last members.
  return std::tuple(Mapped(a, BaseLetter), Lower(a), b) < std::tuple(Mapped(b, BaseLetter), Lower(b), a);
}

std::string EscapeUri(std::string_view text) {
  std::string escaped;
  for (unsigned char c : text) {
    // The range test comes first, so isalnum is asked about ASCII alone and the bytes of accented
    // letters are escaped.
    bool plain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
    escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

std::optional<long long> ParseInt(std::string_view text) { return Parse<long long>(text); }
std::optional<double> ParseNumber(std::string_view text) { return Parse<double>(text); }

std::string Fixed(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  // Rounding comes before formatting because the formatter would take an exact half to the even
  // digit: 2.5 without decimals would print as 2, not 3.
  double rounded = std::round(value * scale) / scale + 0.0;  // adding zero turns -0 into 0
  return Replace(fmt::format("{:.{}f}", rounded, decimals), ".", ",");
}

std::string Grouped(double value, int decimals) {
  std::string text = Fixed(value, decimals);
  size_t firstDigit = text.starts_with('-');
  // Works leftwards from the decimal comma, so earlier insertions don't shift later ones.
  // "1234567,5" gets points at 4 and then 1, giving "1.234.567,5"; "-123" stays whole because the
  // sign isn't counted as a digit.
  for (size_t at = std::min(text.find(','), text.size()); at > firstDigit + 3;) text.insert(at -= 3, ".");
  return text;
}

std::string Short(double value, int decimals) {
  std::string text = Fixed(value, decimals);
  // Without a comma the zeros belong to the whole number, and "100" must not become "1".
  if (Contains(text, ",")) text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with(',')) text.pop_back();
  return text;
}

std::string Currency(double value) {
  std::string amount = Grouped(value, 2);
  return amount.starts_with('-') ? "-R$ " + amount.substr(1) : "R$ " + amount;
}

}  // namespace korvo::Text
