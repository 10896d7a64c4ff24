/*
 * Reads and writes a part's three flags under keys that start with its stem.
 */
#include "garage/parts/CustomParts.h"

#include "platform/storage/Store.h"

namespace korvo {

void CustomPart::Read(const std::string& stem, bool factory) {
  purchased = Store::GetInt(stem + "_purchased", factory) == 1;
  instaled = Store::GetInt(stem + "_installed", factory) == 1;
  preview = Store::GetInt(stem + "_preview") == 1;
  // The price itself is not stored, so each read has to zero it again for an owned part.
  if (purchased) price = 0;
}

void CustomPart::Write(const std::string& stem) const {
  Store::SetInt(stem + "_purchased", purchased);
  Store::SetInt(stem + "_installed", instaled);
  Store::SetInt(stem + "_preview", preview);
}

void CustomPart::Acquire() {
  price = 0;
  purchased = instaled = true;
  preview = false;
}

}  // namespace korvo
