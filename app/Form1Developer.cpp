#include "app/Form1.h"

#include "windows/Form2.h"

// Opens the template editor; while it is open the creation is refused and nothing changes.
bool Form1::menu_entwickeln_Select(WObject*, void*) {
    if (form2 != nullptr)
        form2->Create(this);
    return false;
}

bool Form1::menu_modusEntwickeln_Click(WObject* source, void* eventData) {
    return menu_entwickeln_Select(source, eventData);
}
