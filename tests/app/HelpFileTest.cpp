#include "platform/forms/WHelp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ShippedHelpFile() {
    std::ifstream in(std::string(STOCKTURNIER_SOURCE_DIR) + "/data/Hilfe_4.hlp", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The groups of the main window (8, 20 to 33, 54 to 58), of the team entry (34 to 41) and of the
// result entry (42 to 46).
std::vector<int> ContextNumbers() {
    std::vector<int> numbers{8};
    for (int n = 20; n <= 46; ++n)
        numbers.push_back(n);
    for (int n = 54; n <= 58; ++n)
        numbers.push_back(n);
    return numbers;
}

TEST(ShippedHelpFile, HasAContentsPageAndATopicForEveryContextNumber) {
    const std::string text = ShippedHelpFile();
    ASSERT_FALSE(text.empty());
    const platform::HelpContent help = platform::ParseHelpText(text);

    ASSERT_TRUE(help.contents.has_value());
    EXPECT_EQ(help.contents->Std().rfind("Hilfe zum Stockturnier\n", 0), 0u);
    std::vector<int> numbers;
    for (const auto& [number, topic] : help.topics)
        numbers.push_back(number);
    EXPECT_EQ(numbers, ContextNumbers()) << "exactly the numbers the windows ask for";
    for (const auto& [number, topic] : help.topics) {
        // A heading line, then at least one line of explanation.
        const std::string& body = topic.Std();
        const std::size_t newline = body.find('\n');
        EXPECT_NE(newline, std::string::npos) << "topic " << number;
        EXPECT_GT(newline, 0u) << "topic " << number;
        EXPECT_GT(body.size(), newline + 20) << "topic " << number;
    }
}

std::size_t Indent(const std::string& line) {
    return line.find_first_not_of(' ');
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The help window and the pop-ups wrap paragraphs to their own width; a line break inside a
// paragraph would leave single words on lines of their own.
TEST(ShippedHelpFile, EachParagraphIsOneLine) {
    const platform::HelpContent help = platform::ParseHelpText(ShippedHelpFile());
    std::vector<std::pair<std::string, std::string>> sections{
        {"contents", help.contents.value_or(WString()).Std()}};
    for (const auto& [number, topic] : help.topics)
        sections.emplace_back("topic " + std::to_string(number), topic.Std());
    for (const auto& [name, text] : sections) {
        EXPECT_EQ(text.find(platform::kHelpCutNote), std::string::npos) << name << " is cut";
        const std::vector<std::string> lines = Lines(text);
        // Line 0 is the heading; a paragraph may follow it directly.
        for (std::size_t i = 2; i < lines.size(); ++i) {
            const std::string& previous = lines[i - 1];
            const std::string& line = lines[i];
            if (previous.empty() || line.empty() || Indent(previous) != Indent(line))
                continue;
            const bool listItem = line.compare(Indent(line), 2, "- ") == 0;
            EXPECT_TRUE(listItem) << name << ": \"" << line << "\" continues the line before it";
        }
    }
    // The longest topic, read as the window shows it: its paragraphs are long lines.
    const std::string& abort = help.topics.at(57).Std();
    EXPECT_GT(Lines(abort).at(1).size(), 150u);
}

TEST(ShippedHelpFile, NamesEachGroupInItsHeading) {
    const platform::HelpContent help = platform::ParseHelpText(ShippedHelpFile());
    struct Heading {
        int number;
        const char* text;
    };
    const Heading headings[] = {
        {8, "Turniermodus"},      {21, "Turniername"},          {28, "Trennlinie Aufsteiger"},
        {37, "Spieler"},          {43, "Ergebnis des Gegners"}, {55, "Nichtantreten einer Mannschaft"},
        {56, "Disqualifikation"}, {57, "Turnierabbruch"},       {58, "Nachträglicher Punkteabzug"}};
    for (const Heading& heading : headings) {
        ASSERT_EQ(help.topics.count(heading.number), 1u) << heading.number;
        const std::string& body = help.topics.at(heading.number).Std();
        EXPECT_EQ(body.substr(0, body.find('\n')), heading.text) << heading.number;
    }
}

} // namespace
