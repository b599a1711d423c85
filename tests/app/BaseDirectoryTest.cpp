/*
 * Checks that a program whose base directory name holds backslashes stores and reopens a
 * tournament only inside that directory. SetUp makes both that directory and the sibling x that
 * the backslashes would reach if taken as separators. The test stores a tournament through the
 * header and checks that only the base directory changed. It then opens the file again through
 * toolbar button 101, with its answers queued beforehand.
 */
#include "tests/BaseDirectory.h"
#include "tests/app/MainWindowTest.h"

#include "platform/base/FilePath.h"
#include "platform/forms/WTextBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using mainwindow::MainWindowTest;
using mainwindow::MessageText;

// Names of the folder's direct entries only; as a set, the checks ignore their order.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The program started in a folder whose name holds backslashes that, taken as separators, climb
// from h/a to the folder x beside it.
class BackslashBaseDirectory : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // This is one folder name where slashes separate; read with backslashes as separators,
        // h/a/../../x would be base/x.
        home = base / "h" / "a\\..\\..\\x";
        testdirs::MakeBaseDirectory(home);
        testdirs::MakeBaseDirectory(base / "x");
        Window().model.baseDirectory = platform::ProgramPathOf(home.string());
    }
    fs::path home;
};

TEST_F(BackslashBaseDirectory, SavesAndOpensOnlyInsideTheBaseDirectory) {
    Form1& form = Window();
    StoreTournamentThroughHeader("Herbst", "4", {form.checkb_V_R_n});

    EXPECT_EQ(Entries(home / "Turniere"), (std::set<std::string>{"Herbst.rtf", "Mannschaften", "Runden"}));
    EXPECT_TRUE(fs::exists(home / "zwischen"));
    // x must keep only its Modi and Turniere folders and Turniere's two subfolders, so nothing
    // stored climbed out to it.
    EXPECT_EQ(Entries(base / "x" / "Turniere"), (std::set<std::string>{"Mannschaften", "Runden"}));
    EXPECT_EQ(Entries(base / "x"), (std::set<std::string>{"Modi", "Turniere"}));

    // The dialog answers with the native path, backslashes and all.
    script.messageAnswers.push_back(platform::MessageAnswer::No);
    script.fileAnswers.push_back((home / "Turniere" / "Herbst.rtf").string());
    ClickToolbarButton(101);

    EXPECT_EQ(TakeMessageTexts(),
              (std::vector<MessageText>{{"Speichern", "Wollen Sie das Turnier speichern?"}}));
    ASSERT_EQ(script.shownFileDialogs.size(), 1u);
    // Once the shown path is mapped back, the dialog must start in the base directory's Turniere
    // folder with an rtf filter.
    EXPECT_EQ(platform::MapPath(script.shownFileDialogs[0]), (home / "Turniere").string() + "/*.rtf");
    EXPECT_EQ(form.textb_turniername->GetText(), "Herbst");
    EXPECT_EQ(form.textb_anzMannsch->GetText(), " 4");
    EXPECT_EQ(form.model.teamCount, 4);
}

} // namespace
