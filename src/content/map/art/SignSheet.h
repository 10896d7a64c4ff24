// The lettered boards of one zone, gathered into one texture.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"

namespace korvo::mapping {

/// Four times as wide as it is high.
struct Lettering {
  std::string title, subtitle;
  Color background, ink;

  bool operator==(const Lettering&) const = default;
};

class SignSheet {
 public:
  SignSheet();

  /// The board's texture coordinates: left, bottom, right, top.
  Vec4 Add(const Lettering& lettering);

  MaterialPtr material;

 private:
  std::shared_ptr<std::vector<Lettering>> boards = std::make_shared<std::vector<Lettering>>();
};

}  // namespace korvo::mapping
