// UTF-8 text, and numbers in the game's culture (pt-BR) whatever the machine's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvo::Text {

/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view characters);
size_t Utf16Length(std::string_view text);
/// The whole characters that fit in `units` UTF-16 units.
std::string CutUtf16(std::string_view text, size_t units);
std::string Trim(std::string_view text);
/// Case mapping covers ASCII and Latin-1.
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Alphabetical order: accents and case only break ties.
bool SortsBefore(std::string_view a, std::string_view b);
/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUri(std::string_view text);

/// The whole text, blanks around it aside, must be the number. The decimal mark is a point.
std::optional<long long> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// "1234,50". Halves round away from zero, here and below.
std::string Fixed(double value, int decimals);
/// "1.234,50"
std::string Grouped(double value, int decimals = 0);
/// At most `decimals`, without trailing zeros: "12,5", "12".
std::string Short(double value, int decimals = 1);
/// "R$ 1.234,50", "-R$ 80,00"
std::string Currency(double value);

}  // namespace korvo::Text
