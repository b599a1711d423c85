/*
 * Prepares what a child-window test needs and removes it again: Make fills a fresh base directory
 * in a temporary folder and shows the parent window, and Close destroys that window and pumps
 * events.
 */
#include "ChildWindowHost.h"

#include "tests/BaseDirectory.h"
#include "tests/GuiTestSupport.h"

#include "platform/forms/WApplication.h"

namespace guitest {

ChildWindowHost::ChildWindowHost() {
    platform::EnsureGuiApplication();
}

bool ChildWindowHost::Make() {
    if (!directory.isValid())
        return false;
    base = std::filesystem::path(directory.path().toStdString());
    testdirs::MakeBaseDirectory(base);
    if (!parent.Create(nullptr, "Hauptfenster", WRect{40, 40, 1000, 760},
                       platform::style::Visible | platform::style::Caption))
        return false;
    parent.Show();
    return true;
}

void ChildWindowHost::Close() {
    parent.Destroy();
    PumpEvents();
}

} // namespace guitest
