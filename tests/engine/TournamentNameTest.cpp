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
                    // Refused as a whole only: every single character may stand in a name.
                    NameCase{"Dot", ".", {}}, NameCase{"TwoDots", "..", {}}, NameCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

} // namespace
