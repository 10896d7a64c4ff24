// The arguments of the networked twins' commands, written as the room server reads them.
#pragma once

#include <cstdint>

#include "platform/net/wire/Wire.h"

namespace korvo::CommandArguments {

/// A record that writes itself.
template <class Value>
NetWriter Of(const Value& value) {
  NetWriter out;
  value.Write(out);
  return out;
}

inline NetWriter Byte(uint8_t value) {
  NetWriter out;
  out.Byte(value);
  return out;
}

}  // namespace korvo::CommandArguments
