#pragma once

#include "platform/forms/WEventGenerator.h"

#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

namespace formstest {

// The Qt application of the test program, made the way the library makes it.
QApplication* App();

// Top-level widgets that are still alive and not about to be deleted.
int LiveTopLevelCount();

// Shows a widget's window, makes it active and waits until it is.
bool ShowActive(QWidget* window);

// Records which events reached an object, by name.
class EventLog : public WObject {
  public:
    std::vector<std::string> entries;

    bool Click(WObject*, void*) { return Add("Click"); }
    bool DoubleClick(WObject*, void*) { return Add("DoubleClick"); }
    bool Update(WObject*, void*) { return Add("Update"); }
    bool Change(WObject*, void*) { return Add("Change"); }
    bool Select(WObject*, void*) { return Add("Select"); }
    bool GotFocus(WObject*, void*) { return Add("GotFocus"); }
    bool Cancel(WObject*, void*) { return Add("Cancel"); }
    bool Hide(WObject*, void*) { return Add("Hide"); }
    bool Help(WObject*, void*) { return Add("Help"); }
    bool InitPopup(WObject*, void*) { return Add("InitPopup"); }

    // Attaches every recorder above to the events of the same name.
    void Watch(WEventGenerator& source);

  private:
    bool Add(const char* name) {
        entries.emplace_back(name);
        return false;
    }
};

} // namespace formstest
