/*
 * Formats the current language's pattern at run time, so a faulty placeholder throws only in its
 * own language.
 */
#include "drivers/Wording.h"

#include "shell/language/TraducaoNomes.h"

namespace korvo::Wording {

std::string Fill(const char* pt, const char* en, const char* es, fmt::format_args arguments) {
  return fmt::vformat(TraducaoNomes::T(pt, en, es), arguments);
}

}  // namespace korvo::Wording
