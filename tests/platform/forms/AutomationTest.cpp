#include "platform/forms/Automation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ScriptedAutomation;
using platform::ShownMessage;

TEST(AutomationSeam, AScriptIsInstalledForItsLifetime) {
    ASSERT_EQ(platform::GetAutomationScript(), nullptr);
    {
        ScriptedAutomation script;
        EXPECT_EQ(platform::GetAutomationScript(), &script);
    }
    EXPECT_EQ(platform::GetAutomationScript(), nullptr);
}

TEST(AutomationSeam, RemovingAScriptByHandLeavesTheSeamEmptyAfterItsDestruction) {
    ScriptedAutomation outer;
    {
        ScriptedAutomation inner;
        EXPECT_EQ(platform::GetAutomationScript(), &inner);
        platform::SetAutomationScript(&outer);
    }
    // The inner script was no longer installed, so its end does not touch the seam.
    EXPECT_EQ(platform::GetAutomationScript(), &outer);
}

struct DefaultCase {
    const char* name;
    MessageButtons buttons;
    MessageAnswer expected;
    friend void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.name; }
};

class DefaultAnswer : public testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultAnswer, AnEmptyQueueTakesTheAffirmativeButton) {
    ScriptedAutomation script;
    EXPECT_EQ(script.AnswerMessage(ShownMessage{"c", "t", MessageIcon::Question, GetParam().buttons}),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultAnswer,
                         testing::Values(DefaultCase{"Ok", MessageButtons::Ok, MessageAnswer::Ok},
                                         DefaultCase{"OkCancel", MessageButtons::OkCancel, MessageAnswer::Ok},
                                         DefaultCase{"YesNo", MessageButtons::YesNo, MessageAnswer::Yes},
                                         DefaultCase{"YesNoCancel", MessageButtons::YesNoCancel, MessageAnswer::Yes}),
                         [](const testing::TestParamInfo<DefaultCase>& info) { return info.param.name; });

TEST(ScriptedAutomation, AnswersComeFromTheFrontOfTheQueueAndEveryMessageIsRecorded) {
    ScriptedAutomation script;
    script.messageAnswers = {MessageAnswer::No, MessageAnswer::Cancel};
    EXPECT_EQ(script.AnswerMessage({"A", "eins", MessageIcon::Question, MessageButtons::YesNo}), MessageAnswer::No);
    EXPECT_EQ(script.AnswerMessage({"B", "zwei", MessageIcon::Question, MessageButtons::YesNoCancel}),
              MessageAnswer::Cancel);
    EXPECT_EQ(script.AnswerMessage({"C", "drei", MessageIcon::Question, MessageButtons::YesNo}), MessageAnswer::Yes);
    ASSERT_EQ(script.shownMessages.size(), 3u);
    EXPECT_EQ(script.shownMessages[0].caption, "A");
    EXPECT_EQ(script.shownMessages[1].text, "zwei");
    EXPECT_EQ(script.shownMessages[1].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(script.shownMessages[2].caption, "C");
    EXPECT_TRUE(script.messageAnswers.empty());
}

TEST(ScriptedAutomation, FileAnswersComeInOrderAndAnEmptyQueueCancels) {
    ScriptedAutomation script;
    script.fileAnswers = {std::string("/tmp/a.rtf"), std::nullopt};
    EXPECT_EQ(script.AnswerFileDialog("x\\*.rtf", false), std::optional<std::string>("/tmp/a.rtf"));
    EXPECT_EQ(script.AnswerFileDialog(".\\*.rtf", true), std::nullopt);
    EXPECT_EQ(script.AnswerFileDialog(".\\*.rtf", true), std::nullopt);
    EXPECT_THAT(script.shownFileDialogs, testing::ElementsAre("x\\*.rtf", ".\\*.rtf", ".\\*.rtf"));
    EXPECT_THAT(script.shownFileDialogSaves, testing::ElementsAre(false, true, true));
}

TEST(ScriptedAutomation, PrintAnswersComeInOrderAndAnEmptyQueueCancels) {
    ScriptedAutomation script;
    script.printAnswers = {platform::PrintTarget{false, "/tmp/k.pdf"}};
    const platform::PrintTarget first = script.AnswerPrintDialog();
    EXPECT_FALSE(first.cancelled);
    EXPECT_EQ(first.pdfPath, "/tmp/k.pdf");
    EXPECT_TRUE(script.AnswerPrintDialog().cancelled);
    EXPECT_EQ(script.printDialogsShown, 2);
}

} // namespace
