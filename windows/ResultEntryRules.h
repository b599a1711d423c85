#pragma once

#include "platform/base/WString.h"

namespace resultentry {

// What a result field shows: nothing for a side without a club name, else the stored text.
inline WString ShownResult(const WString& clubName, const WString& storedText) {
    return clubName.IsEmpty() ? WString() : storedText;
}

} // namespace resultentry
