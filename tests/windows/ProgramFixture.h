#pragma once

#include "ResultEntryTestSupport.h"

#include "tests/app/MainWindowTest.h"

#include "platform/forms/Automation.h"

#include <string>

class WTextBox;

namespace programtest {

// The program's main window over a fresh base directory, which is also the current directory when
// the window is created, as at a program start in that folder: the entry windows take their base
// directory from it. The result entry driver works on the same base directory and script.
class ProgramInBaseDirectory : public mainwindow::ProgramInCurrentDirectoryTest,
                               public resulttest::ResultEntryDriver {
  protected:
    void SetUp() override;

    using mainwindow::MainWindowTest::Click;
    using resulttest::ResultEntryDriver::base;
    using resulttest::ResultEntryDriver::Type;

    // Gives the box the focus, selects its text and types over it key by key.
    static void TypeInto(WTextBox* box, const std::string& text);

    platform::ScriptedAutomation& automation = mainwindow::MainWindowTest::script;
};

} // namespace programtest
