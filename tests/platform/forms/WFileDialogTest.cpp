#include "platform/forms/WFileDialog.h"
#include "DialogTestSupport.h"
#include "platform/forms/Automation.h"
#include "tests/NamedCase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using testsupport::PrintTo;

using platform::ScriptedAutomation;

const char* const kBase = "/home/nutzer/Stockturnier";

struct StartCase {
    const char* name;
    const char* preset;
    const char* initialDirectory;
    const char* folder;
    const char* filter;
    const char* proposedName;
};

class FileDialogStart : public testing::TestWithParam<StartCase> {};

TEST_P(FileDialogStart, SplitsThePresetIntoFolderAndFilterOrName) {
    const StartCase& c = GetParam();
    WFileDialog dialog;
    dialog.SetBaseDirectory(kBase);
    dialog.SetInitialDirectory(c.initialDirectory);
    dialog.SetFileName(c.preset);
    const WFileDialog::Start start = dialog.ResolveStart();
    EXPECT_EQ(start.folder, c.folder);
    EXPECT_EQ(start.filter, c.filter);
    EXPECT_EQ(start.proposedName, c.proposedName);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileDialogStart,
    testing::Values(StartCase{"TournamentFolder", "/home/nutzer/Stockturnier\\Turniere\\*.rtf", "C:\\",
                              "/home/nutzer/Stockturnier/Turniere", "*.rtf", ""},
                    StartCase{"CurrentFolder", ".\\*.rtf", "C:\\", "/home/nutzer/Stockturnier", "*.rtf", ""},
                    StartCase{"ParentFolder", "..\\*.rtf", "C:\\", "/home/nutzer", "*.rtf", ""},
                    StartCase{"RelativeSubfolder", "Turniere\\Runden\\*.rtf", "",
                              "/home/nutzer/Stockturnier/Turniere/Runden", "*.rtf", ""},
                    StartCase{"PatternOnlyStartsInTheInitialFolder", "*.rtf", "C:\\",
                              "/home/nutzer/Stockturnier", "*.rtf", ""},
                    StartCase{"RootOfDriveCIsTheBase", "C:\\*.rtf", "", "/home/nutzer/Stockturnier", "*.rtf",
                              ""},
                    StartCase{"NoPresetNoFilter", "", "C:\\", "/home/nutzer/Stockturnier", "", ""},
                    StartCase{"InitialFolderOtherThanC", "", "/tmp", "/tmp", "", ""},
                    StartCase{"FileNameIsProposed", "/home/nutzer/Stockturnier\\Modi\\Vier Mannschaften.rtf",
                              "C:\\", "/home/nutzer/Stockturnier/Modi", "", "Vier Mannschaften.rtf"},
                    StartCase{"ForwardSlashesToo", "/home/nutzer/Stockturnier/Turniere/*.rtf", "",
                              "/home/nutzer/Stockturnier/Turniere", "*.rtf", ""},
                    StartCase{"QuestionMarkIsAPattern", ".\\Runden_?.rtf", "", "/home/nutzer/Stockturnier",
                              "Runden_?.rtf", ""}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST(FileDialogScript, TheScriptSeesThePresetAndItsAnswerBecomesTheFileName) {
    ScriptedAutomation script;
    script.fileAnswers = {std::string("/home/nutzer/Stockturnier/Turniere/Herbstcup 2024.rtf")};
    WFileDialog dialog;
    dialog.SetFileName(WString(kBase) + "\\Turniere\\*.rtf");
    ASSERT_TRUE(dialog.PromptOpen());
    EXPECT_EQ(dialog.GetFileName().GetPath(), "/home/nutzer/Stockturnier/Turniere/Herbstcup 2024.rtf");
    EXPECT_EQ(dialog.GetFileName().GetFileName(), "Herbstcup 2024");
    EXPECT_THAT(script.shownFileDialogs, testing::ElementsAre("/home/nutzer/Stockturnier\\Turniere\\*.rtf"));
    EXPECT_THAT(script.shownFileDialogSaves, testing::ElementsAre(false));
}

TEST(FileDialogScript, CancelLeavesAnEmptyFileName) {
    ScriptedAutomation script;
    script.fileAnswers = {std::string("/tmp/eins.rtf"), std::nullopt};
    WFileDialog dialog;
    dialog.SetFileName(".\\*.rtf");
    ASSERT_TRUE(dialog.PromptSave());
    EXPECT_FALSE(dialog.PromptSave());
    EXPECT_TRUE(dialog.GetFileName().IsEmpty());
    EXPECT_EQ(dialog.GetFileName().GetFileName(), "");
    EXPECT_THAT(script.shownFileDialogSaves, testing::ElementsAre(true, true));
}

TEST(FileDialogScript, TheChosenFileIsTheNextPresetUntilTheProgramSetsAnother) {
    ScriptedAutomation script;
    script.fileAnswers = {std::string("/tmp/vorlage.rtf"), std::string("/tmp/zwei.rtf"), std::nullopt};
    WFileDialog dialog;
    dialog.SetFileName(".\\*.rtf");
    dialog.PromptOpen();
    dialog.PromptOpen();
    dialog.SetFileName(".\\*.rtf");
    dialog.PromptOpen();
    EXPECT_THAT(script.shownFileDialogs, testing::ElementsAre(".\\*.rtf", "/tmp/vorlage.rtf", ".\\*.rtf"));
}

class RealFileDialog : public testing::Test {
  protected:
    void SetUp() override {
        dialogtest::EnsureApplication();
        ASSERT_EQ(platform::GetAutomationScript(), nullptr);
        ASSERT_TRUE(base_.isValid());
        ASSERT_TRUE(QDir(base_.path()).mkpath(QStringLiteral("Turniere")));
        QFile file(base_.filePath(QStringLiteral("Turniere/Herbstcup.rtf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 }");
    }
    WString Base() const { return WString(base_.path().toStdString()); }

    QTemporaryDir base_;
};

TEST_F(RealFileDialog, OpenStartsInThePresetFolderWithItsFilterAndReturnsTheChosenFile) {
    WFileDialog dialog;
    dialog.SetBaseDirectory(Base());
    dialog.SetInitialDirectory("C:\\");
    dialog.SetFileName(Base() + "\\Turniere\\*.rtf");
    QString title, folder, accept;
    QStringList filters;
    bool nonNative = false, modal = false;
    bool chosen = false;
    const bool shown = dialogtest::WhileModal<QFileDialog>(
        [&] { chosen = dialog.PromptOpen(); },
        [&](QFileDialog* shownDialog) {
            title = shownDialog->windowTitle();
            folder = shownDialog->directory().absolutePath();
            filters = shownDialog->nameFilters();
            accept = shownDialog->labelText(QFileDialog::Accept);
            nonNative = shownDialog->testOption(QFileDialog::DontUseNativeDialog);
            modal = shownDialog->windowModality() == Qt::ApplicationModal;
            // Typed into the name box: selectFile leaves the box alone once it has the focus, and
            // on a loaded machine the dialog may give it the focus first.
            auto* name = shownDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QStringLiteral("Herbstcup.rtf"));
            static_cast<QDialog*>(shownDialog)->accept();
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, QString::fromUtf8("Öffnen"));
    EXPECT_EQ(accept, QString::fromUtf8("Öffnen"));
    EXPECT_EQ(folder, base_.filePath(QStringLiteral("Turniere")));
    EXPECT_EQ(filters, QStringList{QStringLiteral("*.rtf")});
    EXPECT_TRUE(nonNative);
    EXPECT_TRUE(modal);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(dialog.GetFileName().GetPath().Std(),
              base_.filePath(QStringLiteral("Turniere/Herbstcup.rtf")).toStdString());
    EXPECT_EQ(dialog.GetFileName().GetFileName(), "Herbstcup");
}

TEST_F(RealFileDialog, SaveAddsTheFilterExtensionToATypedName) {
    WFileDialog dialog;
    dialog.SetBaseDirectory(Base());
    dialog.SetFileName(".\\*.rtf");
    QString title, folder;
    bool chosen = false;
    const bool shown = dialogtest::WhileModal<QFileDialog>(
        [&] { chosen = dialog.PromptSave(); },
        [&](QFileDialog* shownDialog) {
            title = shownDialog->windowTitle();
            folder = shownDialog->directory().absolutePath();
            // Typed as a user does: selectFile races the folder model
            // that an earlier dialog of the process left loaded.
            auto* name = shownDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QStringLiteral("Neun Mannschaften"));
            static_cast<QDialog*>(shownDialog)->accept();
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, QStringLiteral("Speichern unter"));
    EXPECT_EQ(folder, base_.path());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(dialog.GetFileName().GetPath().Std(),
              base_.filePath(QStringLiteral("Neun Mannschaften.rtf")).toStdString());
}

// Qt's own texts of the dialog come from its German translation, its dates in German format.
TEST_F(RealFileDialog, SpeaksGermanInQtsOwnTextsAndDates) {
    QFile stamped(base_.filePath(QStringLiteral("Turniere/Herbstcup.rtf")));
    ASSERT_TRUE(stamped.open(QIODevice::WriteOnly));
    stamped.write(QByteArray(1536, ' '));
    stamped.flush();
    ASSERT_TRUE(
        stamped.setFileTime(QDateTime(QDate(2024, 10, 5), QTime(14, 30)), QFileDevice::FileModificationTime));
    stamped.close();
    WFileDialog dialog;
    dialog.SetBaseDirectory(Base());
    dialog.SetFileName(Base() + "\\Turniere\\*.rtf");
    QStringList headings;
    QString back, newFolder, date, size;
    const bool shown = dialogtest::WhileModal<QFileDialog>(
        [&] { dialog.PromptOpen(); },
        [&](QFileDialog* shownDialog) {
            auto* view = shownDialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* model = shownDialog->findChild<QFileSystemModel*>();
            if (view == nullptr || model == nullptr) {
                ADD_FAILURE() << "no detail view";
                shownDialog->reject();
                return;
            }
            const QModelIndex file = model->index(base_.filePath(QStringLiteral("Turniere/Herbstcup.rtf")));
            // The folder model fills its rows in a thread; the next poll looks again.
            if (!file.isValid() || model->data(file.siblingAtColumn(3)).toString().isEmpty())
                return;
            headings.clear();
            for (int column = 0; column < 4; ++column)
                headings << model->headerData(column, Qt::Horizontal).toString();
            back = shownDialog->findChild<QToolButton*>(QStringLiteral("backButton"))->toolTip();
            newFolder = shownDialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"))->toolTip();
            size = model->data(file.siblingAtColumn(1)).toString();
            date = model->data(file.siblingAtColumn(3)).toString();
            shownDialog->reject();
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(headings,
              (QStringList{"Name", QString::fromUtf8("Größe"), "Typ", QString::fromUtf8("Änderungsdatum")}));
    EXPECT_EQ(back, QString::fromUtf8("Zurück"));
    EXPECT_EQ(newFolder, QStringLiteral("Neuen Ordner erstellen"));
    EXPECT_EQ(size, QStringLiteral("1,50 KiB")) << "1536 bytes, with a decimal comma";
    EXPECT_EQ(date, QStringLiteral("05.10.24 14:30"));
}

TEST_F(RealFileDialog, CancelReturnsFalseAndNoFile) {
    WFileDialog dialog;
    dialog.SetBaseDirectory(Base());
    dialog.SetFileName(".\\*.rtf");
    bool chosen = true;
    const bool shown = dialogtest::WhileModal<QFileDialog>(
        [&] { chosen = dialog.PromptOpen(); }, [](QFileDialog* shownDialog) { shownDialog->reject(); });
    ASSERT_TRUE(shown);
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(dialog.GetFileName().IsEmpty());
}

} // namespace
