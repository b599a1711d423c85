/*
 * Tests the path helpers: GetFileName strips folders and the last extension, IsSafeFileName
 * accepts only names that stay inside their folder, MapPath turns program paths with backslashes
 * and drives into native slash paths, and ProgramPathOf builds program paths that MapPath turns
 * back into the exact native path.
 */
#include "platform/base/FilePath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both slash and backslash end a folder, only the last dot starts the extension, and a leading dot
// does not start one.
TEST(WFilePath, FileNameHasNoFolderAndNoExtension) {
    EXPECT_EQ(WFilePath("/home/user/Turniere/Stadtmeisterschaft.rtf").GetFileName(), "Stadtmeisterschaft");
    EXPECT_EQ(WFilePath("C:\\Turniere\\Zwölf.rtf").GetFileName(), "Zwölf");
    EXPECT_EQ(WFilePath("Turnier.2026.rtf").GetFileName(), "Turnier.2026");
    EXPECT_EQ(WFilePath("/tmp/zwischen").GetFileName(), "zwischen");
    EXPECT_EQ(WFilePath("/tmp/.hidden").GetFileName(), ".hidden");
}

// One parameter row: name labels the generated test, text is the candidate and safe the expected
// verdict.
struct NameCase {
    const char* name;
    std::string text;
    bool safe;
};

class SafeFileNames : public testing::TestWithParam<NameCase> {};

TEST_P(SafeFileNames, RejectsNamesThatWouldLeaveTheirFolder) {
    EXPECT_EQ(platform::IsSafeFileName(GetParam().text), GetParam().safe);
}

// The two length rows put a two-byte character before the letters: 255 bytes pass and 256 fail, so
// the limit counts bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeFileNames,
    testing::Values(NameCase{"Plain", "Stadtmeisterschaft 2026", true},
                    NameCase{"Umlauts", "Zwölf Mannschaften", true},
                    NameCase{"InnerDots", "Cup..Finale", true}, NameCase{"Empty", "", false},
                    NameCase{"Dot", ".", false}, NameCase{"DotDot", "..", false},
                    NameCase{"Slash", "../etc/passwd", false}, NameCase{"Backslash", "..\\zwischen", false},
                    NameCase{"Newline", "Cup\n", false}, NameCase{"Tab", "a\tb", false},
                    NameCase{"Delete", "a\x7f", false},
                    NameCase{"FullLength", "\xc3\xa4" + std::string(253, 'a'), true},
                    NameCase{"OneByteTooLong", "\xc3\xa4" + std::string(254, 'a'), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A leading drive letter is dropped so the rest hangs off the root, and doubled separators are not
// merged.
TEST(MapPath, TurnsProgramPathsIntoNativePaths) {
    EXPECT_EQ(platform::MapPath("/home/u\\Turniere\\Cup.rtf"), "/home/u/Turniere/Cup.rtf");
    EXPECT_EQ(platform::MapPath("C:\\Modi\\Vier Mannschaften.rtf"), "/Modi/Vier Mannschaften.rtf");
    EXPECT_EQ(platform::MapPath("C:\\"), "/");
    EXPECT_EQ(platform::MapPath("C:"), "/");
    EXPECT_EQ(platform::MapPath("/\\zwischen"), "//zwischen");
    EXPECT_FALSE(platform::MapPath("").has_value());
}

TEST(ProgramPathOf, KeepsEveryCharacterOfANativePathThroughMapPath) {
    const struct {
        const char* label;
        std::string native;
    } cases[] = {
        {"plain", "/home/u"},
        {"backslashes that climb", "/home/a\\..\\..\\x"},
        {"a name that starts like a drive", "C:\\Turniere"},
        {"a drive inside", "/srv/c:\\daten"},
        {"the marking character", std::string("/tmp/\x01\\x")},
        {"root", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // For each native path, going to a program path and back through MapPath must give the
        // same bytes, even when the native path holds backslashes or drive-like text.
        const WString program = platform::ProgramPathOf(c.native);
        EXPECT_EQ(platform::MapPath(program), c.native);
        // Only the parts the program joins are mapped.
        EXPECT_EQ(platform::MapPath(program + "\\Turniere\\Cup.rtf"), c.native + "/Turniere/Cup.rtf");
    }
}

// A drive only counts at the very start, so "/C:" passes through unchanged.
TEST(ProgramPathOf, LeavesAPathWithoutBackslashesOrDriveAsItIs) {
    EXPECT_EQ(platform::ProgramPathOf("/home/turnier/Zw\xc3\xb6lf"), "/home/turnier/Zw\xc3\xb6lf");
    EXPECT_EQ(platform::ProgramPathOf(""), "");
    EXPECT_EQ(platform::ProgramPathOf("/C:"), "/C:");
}

} // namespace
