#include "tests/app/MainWindowTest.h"

#include "platform/base/DocumentFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using mainwindow::MainWindowTest;
using platform::MessageAnswer;

// The user "nobody", which has no rights beyond any other user's.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

class ReadOnlyTournamentFile : public MainWindowTest {
  protected:
    // Runs without root rights (as root: as the user nobody, who then owns the base directory), so
    // that Herbst.rtf may not be written; writes what the window showed and what the file holds
    // afterwards to stderr, then ends the process.
    [[noreturn]] void SaveTheHeaderAsNobody() {
        if (::geteuid() == 0) {
            for (const auto& entry : fs::recursive_directory_iterator(base))
                if (::lchown(entry.path().c_str(), kNobody, kNoGroup) != 0)
                    std::_Exit(2);
            if (::chown(base.c_str(), kNobody, kNoGroup) != 0 || ::setgroups(0, nullptr) != 0 ||
                ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0)
                std::_Exit(3);
        }
        Form1& form = Window();
        Type(form.textb_turniername, "Herbst");
        Type(form.textb_anzMannsch, "4");
        Click(form.checkb_V_R_n);
        script.messageAnswers = {MessageAnswer::Ok, MessageAnswer::No};
        Click(form.cb_ok_neuesTurnier);
        std::string report;
        for (const mainwindow::MessageText& shown : TakeMessageTexts())
            report += shown.caption + ": " + shown.text + "\n";
        report +=
            "file: " + platform::ReadWholeFile(Native("Turniere/Herbst.rtf")).value_or("missing") + "\n";
        report += Exists("zwischen") ? "scratch copy written\n" : "no scratch copy\n";
        std::fputs(report.c_str(), stderr);
        std::error_code ignored;
        fs::remove_all(base, ignored);
        // Without the static destructors, which would tear down the open window under Qt's feet.
        std::_Exit(0);
    }
};

TEST_F(ReadOnlyTournamentFile, ASaveOverItWarnsAndLeavesItUntouched) {
    // Root may write any file: the window runs as a user without root rights, in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    {
        std::FILE* file = std::fopen(Native("Turniere/Herbst.rtf").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("alter Stand", file);
        std::fclose(file);
    }
    ASSERT_EQ(::chmod(Native("Turniere/Herbst.rtf").c_str(), 0444), 0);

    EXPECT_EXIT(SaveTheHeaderAsNobody(), testing::ExitedWithCode(0),
                "Speichern: Die Datei /[^ ]*/Turniere/Herbst\\.rtf konnte nicht gespeichert werden\\.\n"
                "Mannschaften: wollen Sie die Mannschaften eingeben\\?\n"
                "file: alter Stand\n"
                "scratch copy written\n");
}

} // namespace
