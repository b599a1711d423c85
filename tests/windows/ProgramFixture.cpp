/*
 * Prepares the main-window fixture, then hands the result entry driver the same base directory and
 * scripted automation.
 */
#include "ProgramFixture.h"

#include <QString>

namespace programtest {

void ProgramInBaseDirectory::SetUp() {
    mainwindow::ProgramInCurrentDirectoryTest::SetUp();
    // Copied only after the window's setup has run, so the driver reads the base directory that
    // setup left.
    ResultEntryDriver::base = mainwindow::MainWindowTest::base;
    ResultEntryDriver::script = &automation;
}

void ProgramInBaseDirectory::TypeInto(WTextBox* box, const std::string& text) {
    Retype(box, QString::fromStdString(text));
}

} // namespace programtest
