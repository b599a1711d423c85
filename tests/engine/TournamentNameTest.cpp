#include "engine/TournamentName.h"
#include "tests/NamedCase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::PrintTo;

struct NameCase {
    const char* name;
    const char* tournamentName;
    std::vector<std::string> notAllowed;
};

class CharactersNotAllowed : public testing::TestWithParam<NameCase> {};

TEST_P(CharactersNotAllowed, AreNamedOnceInTheOrderTheyOccur) {
    std::vector<std::string> found;
    for (const WString& character : engine::CharactersNotAllowedInName(GetParam().tournamentName))
        found.push_back(character.Std());
    EXPECT_EQ(found, GetParam().notAllowed);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CharactersNotAllowed,
    testing::Values(NameCase{"Plain", "Pokal 2025", {}},
                    NameCase{"Umlauts", "Zw\xc3\xb6lf M\xc3\xa4nner", {}},
                    NameCase{"Slash", "Pokal 1/2", {"/"}}, NameCase{"Backslash", "C:\\Pokal", {"\\"}},
                    NameCase{"EachOnceInOrder", "a\\b/c\\d/", {"\\", "/"}},
                    NameCase{"ControlCharacters", "A\tB\x7f", {"\t", "\x7f"}},
                    // A sequence cut short is bytes of their own; the slash after it is still seen.
                    NameCase{"AfterACutSequence", "a\xf0\x9f/b\xe2\x82", {"/"}},
                    NameCase{"AfterFourByteCharacters", "\xf0\x9f\x98\x80\xf0\x9f\x98\x80\\x", {"\\"}},
                    // Refused as a whole only: every single character may stand in a name.
                    NameCase{"Dot", ".", {}}, NameCase{"TwoDots", "..", {}}, NameCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// A name far longer than any box holds, of one to four bytes a character: every character is
// looked at once, at its own place.
TEST(CharactersNotAllowedInALongName, AreFoundWhereverTheyStand) {
    const std::string piece = "Zw\xc3\xb6lf \xe2\x82\xac \xf0\x9f\x98\x80 "; // 10 characters, 16 bytes
    std::string name;
    for (int i = 0; i < 5000; ++i) {
        name += piece;
        if (i == 2500)
            name += "/";
    }
    name += "\\\x01";
    ASSERT_EQ(WString(name).GetLength(), 50003);
    std::vector<std::string> found;
    for (const WString& character : engine::CharactersNotAllowedInName(WString(name)))
        found.push_back(character.Std());
    EXPECT_EQ(found, (std::vector<std::string>{"/", "\\", "\x01"}));
    EXPECT_TRUE(engine::CharactersNotAllowedInName(WString(name.substr(0, 16 * 2500))).empty());
}

} // namespace
