#pragma once

#include "ResultEntryTestSupport.h"

#include "platform/forms/Automation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class QWidget;
class WTextBox;
class WWindow;

namespace programtest {

// The program's main window over a fresh base directory, which is also the current directory when
// the window is created, as at a program start in that folder: the entry windows take their base
// directory from it.
class ProgramInBaseDirectory : public ::testing::Test, public resulttest::ResultEntryDriver {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Gives the box the focus, selects its text and types over it key by key.
    static void TypeInto(WTextBox* box, const std::string& text);
    static void Click(WWindow* control);

    QTemporaryDir directory;
    std::filesystem::path previousDirectory;
    platform::ScriptedAutomation automation;
};

} // namespace programtest
