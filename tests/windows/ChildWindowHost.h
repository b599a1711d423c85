#pragma once

#include "platform/forms/WForm.h"

#include <QTemporaryDir>

#include <filesystem>

namespace guitest {

// What every child window's test stands on: a fresh base directory with the program's folder tree
// and the committed schedule templates, and a shown parent window in the main window's place.
class ChildWindowHost {
  public:
    ChildWindowHost();
    ChildWindowHost(const ChildWindowHost&) = delete;
    ChildWindowHost& operator=(const ChildWindowHost&) = delete;

    // False when the folder or the parent window could not be made.
    bool Make();
    // Destroys the parent window and runs the deletes it leaves for Qt's event loop.
    void Close();

    const std::filesystem::path& Base() const { return base; }
    WForm& Parent() { return parent; }

  private:
    QTemporaryDir directory;
    std::filesystem::path base;
    WForm parent;
};

} // namespace guitest
