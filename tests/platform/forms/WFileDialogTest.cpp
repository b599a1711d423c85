/*
 * Tests WFileDialog. Parameterised cases trace how a preset file name resolves into the start
 * folder, filter and proposed name. With a ScriptedAutomation in place, prompts take their answers
 * from the script, which records what each prompt was shown. With no script, the real QFileDialog
 * is driven by dialogtest::WhileModal, which runs the prompt and hands the shown dialog to the
 * second lambda, again on later polls. The resolving and real-dialog tests switch the process's
 * current directory with InCurrentDirectory, which restores it when it goes out of scope.
 */
#include "platform/forms/WFileDialog.h"
#include "DialogTestSupport.h"
#include "platform/forms/Automation.h"
#include "tests/NamedCase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace {

using testsupport::PrintTo;

using platform::ScriptedAutomation;

namespace fs = std::filesystem;

// Used only by the scripted test, whose checks compare paths as text.
const char* const kBase = "/home/nutzer/Stockturnier";

// The dialog takes its base directory from the process's current directory when it is made.
class InCurrentDirectory {
  public:
    // previous_ is taken before the change and restored by the destructor; copying is deleted so
    // the restore happens only once.
    explicit InCurrentDirectory(const fs::path& folder) : previous_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~InCurrentDirectory() { fs::current_path(previous_); }
    InCurrentDirectory(const InCurrentDirectory&) = delete;
    InCurrentDirectory& operator=(const InCurrentDirectory&) = delete;

  private:
    fs::path previous_;
};

// A preset given to SetFileName and an initial directory, with the folder, filter and proposed
// name ResolveStart must give.
struct StartCase {
    const char* name;
    const char* preset;
    const char* initialDirectory;
    const char* folder;
    const char* filter;
    const char* proposedName;
};

// Runs each case in a base directory "Stockturnier"; a leading '~' in a case stands for the folder
// that holds it.
class FileDialogStart : public testing::TestWithParam<StartCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("Stockturnier")));
        // The canonical path is used so the expected folders compare equal with the resolved ones
        // even when the temporary path runs through a symbolic link.
        home = QFileInfo(home_.path()).canonicalFilePath().toStdString();
    }
    std::string Expand(const char* text) const {
        const std::string s(text);
        // With home "/tmp/x", "~/Stockturnier" becomes "/tmp/x/Stockturnier"; text without a
        // leading '~' is kept as it is.
        return !s.empty() && s.front() == '~' ? home + s.substr(1) : s;
    }

    QTemporaryDir home_;
    std::string home;
};

TEST_P(FileDialogStart, SplitsThePresetIntoFolderAndFilterOrName) {
    const StartCase& c = GetParam();
    // The base directory stays current for this case and is restored when the test ends.
    const InCurrentDirectory in(home + "/Stockturnier");
    WFileDialog dialog;
    dialog.SetInitialDirectory(c.initialDirectory);
    dialog.SetFileName(WString(Expand(c.preset)));
    const WFileDialog::Start start = dialog.ResolveStart();
    EXPECT_EQ(start.folder, Expand(c.folder));
    EXPECT_EQ(start.filter, c.filter);
    EXPECT_EQ(start.proposedName, c.proposedName);
}

// The cases cover several rules. Backslashes and slashes both separate folders, and "." and ".."
// count from the base. "C:\\" stands for the base, while another initial folder such as /tmp is
// used as given. A name with '*' or '?' becomes the filter, and any other name is proposed in its
// folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileDialogStart,
    testing::Values(
        StartCase{"TournamentFolder", "~/Stockturnier\\Turniere\\*.rtf", "C:\\", "~/Stockturnier/Turniere",
                  "*.rtf", ""},
        StartCase{"CurrentFolder", ".\\*.rtf", "C:\\", "~/Stockturnier", "*.rtf", ""},
        StartCase{"ParentFolder", "..\\*.rtf", "C:\\", "~", "*.rtf", ""},
        StartCase{"RelativeSubfolder", "Turniere\\Runden\\*.rtf", "", "~/Stockturnier/Turniere/Runden",
                  "*.rtf", ""},
        StartCase{"PatternOnlyStartsInTheInitialFolder", "*.rtf", "C:\\", "~/Stockturnier", "*.rtf", ""},
        StartCase{"RootOfDriveCIsTheBase", "C:\\*.rtf", "", "~/Stockturnier", "*.rtf", ""},
        StartCase{"NoPresetNoFilter", "", "C:\\", "~/Stockturnier", "", ""},
        StartCase{"InitialFolderOtherThanC", "", "/tmp", "/tmp", "", ""},
        StartCase{"FileNameIsProposed", "~/Stockturnier\\Modi\\Vier Mannschaften.rtf", "C:\\",
                  "~/Stockturnier/Modi", "", "Vier Mannschaften.rtf"},
        StartCase{"ForwardSlashesToo", "~/Stockturnier/Turniere/*.rtf", "", "~/Stockturnier/Turniere",
                  "*.rtf", ""},
        StartCase{"QuestionMarkIsAPattern", ".\\Runden_?.rtf", "", "~/Stockturnier", "Runden_?.rtf", ""}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// The script answers instead of showing a dialog. It records the preset exactly as set,
// backslashes included, and whether each prompt was a save. GetFileName then names the file
// without its extension.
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
    // A std::nullopt answer acts as cancel: the second save returns false and leaves the file name
    // empty.
    script.fileAnswers = {std::string("/tmp/eins.rtf"), std::nullopt};
    WFileDialog dialog;
    dialog.SetFileName(".\\*.rtf");
    ASSERT_TRUE(dialog.PromptSave());
    EXPECT_FALSE(dialog.PromptSave());
    EXPECT_TRUE(dialog.GetFileName().IsEmpty());
    EXPECT_EQ(dialog.GetFileName().GetFileName(), "");
    EXPECT_THAT(script.shownFileDialogSaves, testing::ElementsAre(true, true));
}

// Each chosen path becomes the next preset until SetFileName replaces it, as the second and third
// shown presets prove.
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
        // With no script installed the real dialog is shown. The base holds a Turniere folder with
        // a small RTF file, and it becomes the current directory.
        dialogtest::EnsureApplication();
        ASSERT_EQ(platform::GetAutomationScript(), nullptr);
        ASSERT_TRUE(base_.isValid());
        base = QFileInfo(base_.path()).canonicalFilePath();
        ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("Turniere")));
        QFile file(InBase("Turniere/Herbstcup.rtf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 }");
        in_.emplace(base.toStdString());
    }
    WString Base() const { return WString(base.toStdString()); }
    QString InBase(const char* relative) const { return QDir(base).filePath(QString::fromUtf8(relative)); }

    QTemporaryDir base_;
    QString base;
    // Optional so it can be set once base is known. Declared last, it is destroyed first, which
    // restores the current directory before the temporary directory is removed.
    std::optional<InCurrentDirectory> in_;
};

TEST_F(RealFileDialog, OpenStartsInThePresetFolderWithItsFilterAndReturnsTheChosenFile) {
    WFileDialog dialog;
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
            // The call goes through QDialog's public accept, which is virtual, so the file
            // dialog's own handling of the typed name runs as on a click.
            static_cast<QDialog*>(shownDialog)->accept();
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, QString::fromUtf8("Öffnen"));
    EXPECT_EQ(accept, QString::fromUtf8("Öffnen"));
    EXPECT_EQ(folder, InBase("Turniere"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("*.rtf")});
    // DontUseNativeDialog means Qt's own widget dialog is used, whose child widgets the test finds
    // by name.
    EXPECT_TRUE(nonNative);
    EXPECT_TRUE(modal);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(dialog.GetFileName().GetPath().Std(), InBase("Turniere/Herbstcup.rtf").toStdString());
    EXPECT_EQ(dialog.GetFileName().GetFileName(), "Herbstcup");
}

// The preset ".\\*.rtf", resolved against the base as current directory, starts in the base; the
// typed name gains the filter's ".rtf".
TEST_F(RealFileDialog, SaveAddsTheFilterExtensionToATypedName) {
    WFileDialog dialog;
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
    EXPECT_EQ(folder, base);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(dialog.GetFileName().GetPath().Std(), InBase("Neun Mannschaften.rtf").toStdString());
}

// Qt's own texts of the dialog come from its German translation, its dates in German format.
TEST_F(RealFileDialog, SpeaksGermanInQtsOwnTextsAndDates) {
    QFile stamped(InBase("Turniere/Herbstcup.rtf"));
    ASSERT_TRUE(stamped.open(QIODevice::WriteOnly));
    // 1536 bytes are 1.5 KiB, shown as "1,50 KiB"; the modification time is fixed so the date text
    // is known.
    stamped.write(QByteArray(1536, ' '));
    stamped.flush();
    ASSERT_TRUE(
        stamped.setFileTime(QDateTime(QDate(2024, 10, 5), QTime(14, 30)), QFileDevice::FileModificationTime));
    stamped.close();
    WFileDialog dialog;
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
            const QModelIndex file = model->index(InBase("Turniere/Herbstcup.rtf"));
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
    // The date is written day, month, two-digit year, then hours and minutes.
    EXPECT_EQ(date, QStringLiteral("05.10.24 14:30"));
}

TEST_F(RealFileDialog, CancelReturnsFalseAndNoFile) {
    WFileDialog dialog;
    dialog.SetFileName(".\\*.rtf");
    // chosen starts true, so a false value can only come from the cancelled prompt.
    bool chosen = true;
    const bool shown = dialogtest::WhileModal<QFileDialog>(
        [&] { chosen = dialog.PromptOpen(); }, [](QFileDialog* shownDialog) { shownDialog->reject(); });
    ASSERT_TRUE(shown);
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(dialog.GetFileName().IsEmpty());
}

} // namespace
