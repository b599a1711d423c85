#include "platform/forms/Resources.h"

namespace {

using namespace platform::style;
using platform::ControlKind;
using platform::DialogItem;

constexpr DialogItem kItems[] = {
    {ControlKind::Form, 0, "Neues Turnier", 11, 38, 667, 400,
     Visible | Maximized | Caption | SystemMenu | SizingFrame | MinimizeBox | MaximizeBox, "8.MS Sans Serif"},
};

const platform::ResourceRegistration kTemplate{platform::DialogTemplate{"ID_Form1", kItems}};

} // namespace
