#pragma once

#include "platform/base/WColor.h"

namespace platform {

// The desktop's background colour of text fields and lists (the system window colour), as its
// scheme has it now, light or dark.
WColor SystemWindowColor();

} // namespace platform
