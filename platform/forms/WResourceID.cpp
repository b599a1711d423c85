/*
 * Names a numeric identifier by its value, so 7 becomes "#7".
 */
#include "WResourceID.h"

WString WResourceID::GetName() const {
    if (isNumber_)
        return WString::Format("#%d", number_);
    return name_;
}
