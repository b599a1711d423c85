#include "app/Form1.h"

#include "platform/forms/WTextBox.h"
#include "windows/Form2.h"

// Opens the template editor; while it is open the creation is refused and nothing changes.
bool Form1::menu_entwickeln_Select(WObject*, void*) {
    if (form2 == nullptr || !form2->Create(this))
        return false;
    // The submenu's items are disabled: the user came for the editor, so the keys go there at once.
    form2->BringToTop();
    form2->txt_anzBahnen->SetFocus();
    return false;
}

bool Form1::menu_modusEntwickeln_Click(WObject* source, void* eventData) {
    return menu_entwickeln_Select(source, eventData);
}
