/*
 * Ties a command table, a target window and a tool bar together, holding the window and the bar
 * through weak pointers. Set stores the table with a Find typed on the table's class and registers
 * this list on the bar, so clicks that no handler takes come to Dispatch. Load fills the bar from
 * a resource, and Dispatch finds the command's ClickEvent handler and calls it on the target.
 */
#include "WToolbarData.h"

#include "Resources.h"
#include "WToolbar.h"
#include "WWindow.h"

WToolbarData::~WToolbarData() = default;

void WToolbarData::Attach(WWindow* target, WToolbar* toolbar) {
    target_ = target;
    toolbar_ = toolbar;
    if (toolbar != nullptr)
        toolbar->SetToolbarData(this);
}

bool WToolbarData::Load(const WResourceID& resource) {
    WToolbar* toolbar = toolbar_.Get();
    const platform::ToolbarResource* buttons = platform::FindToolbar(resource);
    if (toolbar == nullptr || !toolbar->IsCreated() || buttons == nullptr)
        return false;
    // Registering again makes the bar report to this list even if it was pointed at another one
    // after Attach.
    toolbar->SetToolbarData(this);
    int position = 0;
    for (const platform::ToolbarButton& button : buttons->buttons) {
        if (button.separator)
            toolbar->AddSeparator();
        else
            toolbar->AddButton(button.image, 100 + position, WString(button.toolTip),
                               WString(button.caption));
        ++position;
    }
    return true;
}

bool WToolbarData::Dispatch(int commandId, void* eventData) {
    WWindow* target = target_.Get();
    WToolbar* toolbar = toolbar_.Get();
    // Dispatch does nothing and returns false until Set has given a table, and again once the
    // target or the bar has died.
    if (table_ == nullptr || target == nullptr || toolbar == nullptr)
        return false;
    // find_ was set together with table_ in Set<C>, so Find casts the table back to the class it
    // was given as. The handler gets object_ as its object and the bar as the source.
    const Invoke invoke = find_(table_, commandId);
    return invoke != nullptr && invoke(object_, toolbar, eventData);
}
