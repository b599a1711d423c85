/*
 * Holds the steps of FormBase's window building and closing that need no knowledge of the base
 * class: dressing the form, creating a tool bar, setting a control's font and closing the form.
 */
#include "FormPattern.h"

#include "WApplication.h"

namespace platform::detail {

void DressForm(WForm& form, int icon, const char* font, const char* name) {
    if (icon != 0)
        form.SetIcon(icon);
    form.SetFont(WFont(font));
    form.SetName(name);
}

void BindToolbar(WForm& form, WControl& bar, WToolbarData* data, const char* resource) {
    // The tool bar is created visible in a 1-by-1 rectangle, and its buttons are loaded only after
    // it exists.
    bar.Create(&form, WString(), WRect{0, 0, 1, 1}, style::Visible);
    if (data != nullptr)
        data->Load(resource);
}

void SetControlFont(WControl& control, const char* font, bool autoSize) {
    if (font != nullptr)
        control.SetFont(WFont(font));
    if (autoSize)
        control.SetAutoSize(true);
}

void FinishControl(WControl& control, const char* name, const char* toolTip, bool toolbar) {
    if (toolTip != nullptr)
        control.SetToolTip(toolTip);
    control.SetName(name);
    if (toolbar)
        control.Update(false);
}

bool CloseForm(WForm& form) {
    const bool destroyed = form.Destroy();
    WApplication* application = WApplication::GetApplication();
    // The application quits only when the destroyed form is its main window.
    if (destroyed && application != nullptr && application->GetMainWindow() == &form)
        WApplication::Quit(application, 0);
    // True even when Destroy fails.
    return true;
}

} // namespace platform::detail
