#pragma once

#include "MainWindowInput.h"

#include "app/Form1.h"
#include "app/Program.h"
#include "platform/forms/Automation.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace layouttest {

// Opens the program's main window for each test, as the program start does, with an automation
// script that answers and records every message box and dialog; closes it again afterwards.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The object names of the template's controls that are visible now.
    std::set<std::string> VisibleControlNames() const;
    // Every template control's widget, in template order.
    std::vector<QWidget*> TemplateWidgets() const;
    // Gives the window the focus and the box the keyboard focus.
    void FocusOn(WWindow* control);

    Form1& form = MainForm();
    platform::ScriptedAutomation automation;
};

using maininput::HideOpenMenus;

} // namespace layouttest
