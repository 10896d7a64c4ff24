// Rules for a list of parts of which one is fitted at a time. A part's stem is `prefix` and its name.
#pragma once

#include <algorithm>

#include "garage/parts/CustomParts.h"

namespace korvo::PartFamily {

/// With none installed the first becomes the default, and the answer is true.
template <class Part>
bool Read(std::vector<Part>& parts, const std::string& prefix) {
  for (Part& part : parts) part.Read(prefix + part.Name());
  if (parts.empty() || std::ranges::any_of(parts, &Part::instaled)) return false;
  parts.front().Acquire();
  return true;
}

template <class Part>
void Write(const std::vector<Part>& parts, const std::string& prefix) {
  for (const Part& part : parts) part.Write(prefix + part.Name());
}

template <class Part>
void Preview(std::vector<Part>& parts, Part& chosen) {
  for (Part& part : parts) part.preview = false;
  chosen.preview = true;
}

/// Fits the first part in preview in place of the others; null when there is none.
template <class Part>
Part* Buy(std::vector<Part>& parts) {
  auto chosen = std::ranges::find_if(parts, &Part::preview);
  if (chosen == parts.end()) return nullptr;
  for (Part& part : parts) part.instaled = false;
  chosen->Acquire();
  return &*chosen;
}

template <class Part>
void ListPreviews(const std::vector<Part>& parts, std::vector<float>& prices) {
  for (const Part& part : parts)
    if (part.preview) prices.push_back(part.price);
}

}  // namespace korvo::PartFamily
