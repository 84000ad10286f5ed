// The rule that tells an X error about our own window from one about another client's.
#include "kit/x_error_filter.h"

namespace kit {

bool error_loses_window(int error_code, unsigned long resource_id, unsigned long our_window) {
  return our_window != 0 && resource_id == our_window &&
         (error_code == kBadWindow || error_code == kBadDrawable);
}

}  // namespace kit
