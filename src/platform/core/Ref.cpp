/*
 * Names the pointer type in the error for an absent Ref, using the mangled name when demangling
 * fails.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace korvo {

void FailAbsent(const std::type_info& pointer) {
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(pointer.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("used an absent ") + (name ? name.get() : pointer.name()));
}

}  // namespace korvo
