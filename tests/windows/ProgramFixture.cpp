#include "ProgramFixture.h"

#include "tests/app/MainWindowInput.h"

#include "app/Form1.h"
#include "app/Program.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"

#include <QApplication>
#include <QTest>

namespace programtest {

namespace fs = std::filesystem;

void ProgramInBaseDirectory::SetUp() {
    platform::EnsureGuiApplication();
    ASSERT_TRUE(directory.isValid());
    base = fs::path(directory.path().toStdString());
    resulttest::MakeBaseDirectory(base);
    previousDirectory = fs::current_path();
    fs::current_path(base);
    script = &automation;

    MainForm().model = engine::TournamentModel();
    MainForm().model.baseDirectory = WString(base.string());
    ASSERT_TRUE(maininput::OpenMainWindow());
}

void ProgramInBaseDirectory::TearDown() {
    maininput::CloseMainWindow();
    fs::current_path(previousDirectory);
}

void ProgramInBaseDirectory::TypeInto(WTextBox* box, const std::string& text) {
    box->SetFocus();
    QTest::keyClick(box->GetWidget(), Qt::Key_A, Qt::ControlModifier);
    maininput::KeyIn(box->GetWidget(), QString::fromStdString(text));
}

void ProgramInBaseDirectory::Click(WWindow* control) {
    maininput::Click(control);
}

} // namespace programtest
