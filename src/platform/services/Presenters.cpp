/*
 * Holds the one shared set of presenters, built on first use.
 */
#include "platform/services/Presenters.h"

namespace korvo {

Presenters& Presenters::Current() {
  static Presenters presenters;
  return presenters;
}

}  // namespace korvo
