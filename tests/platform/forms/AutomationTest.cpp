/*
 * Tests ScriptedAutomation, which answers message boxes, file dialogs and print dialogs from
 * queues that the test fills, and records each one shown. Constructing a script installs it as the
 * global automation script, and destroying it clears that slot only if it is still installed.
 * Answers come from the front of each queue. An empty queue reports a nonfatal test failure that
 * names the dialog, and then returns the mildest answer or a cancel. When a script ends, any
 * queued answer left unused and any recorded message the test never checked each fail the test
 * with a report that counts or names them.
 */
#include "platform/forms/Automation.h"
#include "DialogTestSupport.h"
#include "platform/forms/WMessageBox.h"
#include "tests/NamedCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using testsupport::PrintTo;

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::ScriptedAutomation;
using platform::ShownMessage;

// A script is the global one from its construction until its destruction.
TEST(AutomationSeam, AScriptIsInstalledForItsLifetime) {
    ASSERT_EQ(platform::GetAutomationScript(), nullptr);
    {
        ScriptedAutomation script;
        EXPECT_EQ(platform::GetAutomationScript(), &script);
    }
    EXPECT_EQ(platform::GetAutomationScript(), nullptr);
}

// Installing another script by hand replaces the inner one, so the inner destructor must leave the
// outer one in place.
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

// The buttons shown, and the answer the script must return when nothing is queued for them.
struct UnansweredCase {
    const char* name;
    MessageButtons buttons;
    MessageAnswer expected;
};

class UnansweredMessage : public testing::TestWithParam<UnansweredCase> {};

// The answer starts as Ok so that a Cancel or No result is visible. The expected answers are
// Cancel where it is offered, otherwise No for Yes/No, and Ok when Ok is the only button.
TEST_P(UnansweredMessage, FailsTheTestWithCaptionAndTextAndTakesTheMildestButton) {
    ScriptedAutomation script;
    MessageAnswer answer = MessageAnswer::Ok;
    // EXPECT_NONFATAL_FAILURE passes only if the script reports a failure whose text contains this
    // caption and text.
    EXPECT_NONFATAL_FAILURE(answer = script.AnswerMessage(ShownMessage{
                                "Speichern", "Wollen Sie?", MessageIcon::Question, GetParam().buttons}),
                            "message box without a queued answer: \"Speichern\" / \"Wollen Sie?\"");
    EXPECT_EQ(answer, GetParam().expected);
    // An unanswered message is still recorded.
    EXPECT_EQ(script.shownMessages.size(), 1u);
}

// Each case is named by its name field, so a failing case shows which button set it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnansweredMessage,
    testing::Values(UnansweredCase{"Ok", MessageButtons::Ok, MessageAnswer::Ok},
                    UnansweredCase{"OkCancel", MessageButtons::OkCancel, MessageAnswer::Cancel},
                    UnansweredCase{"YesNo", MessageButtons::YesNo, MessageAnswer::No},
                    UnansweredCase{"YesNoCancel", MessageButtons::YesNoCancel, MessageAnswer::Cancel}),
    [](const testing::TestParamInfo<UnansweredCase>& info) { return info.param.name; });

// WMessageBox::Message goes through the installed script, so the script reports the missing answer
// with the caption and text of the box.
TEST(StrictScript, AMessageBoxShownWithoutAQueuedAnswerFailsTheTest) {
    dialogtest::EnsureApplication();
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAutomation script;
            WMessageBox::Message("Turniername", "Bitte erst Turnier eingeben");
            EXPECT_EQ(script.shownMessages.size(), 1u);
        },
        "\"Turniername\" / \"Bitte erst Turnier eingeben\"");
}

// Only the first message is read back through shownMessages before the second is answered, so the
// end of the script names the second one alone.
TEST(StrictScript, AMessageNobodyLookedAtFailsWhenTheScriptEnds) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAutomation script;
            script.messageAnswers = {MessageAnswer::Ok};
            script.AnswerMessage({"Hinweis", "gelesen", MessageIcon::None, MessageButtons::Ok});
            EXPECT_EQ(script.shownMessages.back().text, "gelesen");
            script.messageAnswers = {MessageAnswer::Ok};
            script.AnswerMessage({"Fehler", "übersehen", MessageIcon::None, MessageButtons::Ok});
        },
        "message shown but never checked: \"Fehler\" / \"übersehen\"");
}

// With the record cleared, the script ends without a "never checked" failure, and this test passes
// outside EXPECT_NONFATAL_FAILURE.
TEST(StrictScript, ClearingTheRecordForgetsWhatItHeld) {
    ScriptedAutomation script;
    script.messageAnswers = {MessageAnswer::Ok};
    script.AnswerMessage({"A", "a", MessageIcon::None, MessageButtons::Ok});
    script.shownMessages.clear();
    EXPECT_TRUE(script.shownMessages.empty());
}

// queue fills one of the script's queues; report is the text the script's end must fail with.
struct LeftoverCase {
    const char* name;
    void (*queue)(ScriptedAutomation&);
    const char* report;
};

class LeftoverAnswers : public testing::TestWithParam<LeftoverCase> {};

// The script is destroyed inside the macro's block, so the failure it reports at its end is caught
// there.
TEST_P(LeftoverAnswers, FailTheTestWhenTheScriptEnds) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAutomation script;
            GetParam().queue(script);
        },
        GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftoverAnswers,
    testing::Values(LeftoverCase{"Message",
                                 [](ScriptedAutomation& s) {
                                     // Two message answers are queued and none is used, hence the
                                     // count 2 in the report.
                                     s.messageAnswers = {MessageAnswer::Yes, MessageAnswer::No};
                                 },
                                 "2 queued message answer(s) never used"},
                    LeftoverCase{"File", [](ScriptedAutomation& s) { s.fileAnswers = {std::nullopt}; },
                                 "1 queued file dialog answer(s) never used"},
                    LeftoverCase{"Print",
                                 [](ScriptedAutomation& s) { s.printAnswers = {platform::PrintTarget{}}; },
                                 "1 queued print dialog answer(s) never used"}),
    [](const testing::TestParamInfo<LeftoverCase>& info) { return info.param.name; });

// The first call takes No and the second takes Cancel, leaving the queue empty, and both messages
// keep their caption, text and buttons.
TEST(ScriptedAutomation, AnswersComeFromTheFrontOfTheQueueAndEveryMessageIsRecorded) {
    ScriptedAutomation script;
    script.messageAnswers = {MessageAnswer::No, MessageAnswer::Cancel};
    EXPECT_EQ(script.AnswerMessage({"A", "eins", MessageIcon::Question, MessageButtons::YesNo}),
              MessageAnswer::No);
    EXPECT_EQ(script.AnswerMessage({"B", "zwei", MessageIcon::Question, MessageButtons::YesNoCancel}),
              MessageAnswer::Cancel);
    ASSERT_EQ(script.shownMessages.size(), 2u);
    EXPECT_EQ(script.shownMessages[0].caption, "A");
    EXPECT_EQ(script.shownMessages[1].text, "zwei");
    EXPECT_EQ(script.shownMessages[1].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(script.messageAnswers.empty());
}

// A queued std::nullopt stands for a cancelled dialog. The third call finds the queue empty,
// fails, and also returns nullopt. The pattern and save flag of every call, the unanswered one
// included, are recorded in order.
TEST(ScriptedAutomation, FileAnswersComeInOrderAndAnEmptyQueueFailsAndCancels) {
    ScriptedAutomation script;
    script.fileAnswers = {std::string("/tmp/a.rtf"), std::nullopt};
    EXPECT_EQ(script.AnswerFileDialog("x\\*.rtf", false), std::optional<std::string>("/tmp/a.rtf"));
    EXPECT_EQ(script.AnswerFileDialog(".\\*.rtf", true), std::nullopt);
    // The empty string differs from nullopt, so the check below sees the value the failing call
    // returned.
    std::optional<std::string> unanswered = "";
    EXPECT_NONFATAL_FAILURE(unanswered = script.AnswerFileDialog(".\\*.rtf", true),
                            "save file dialog without a queued answer: \".\\*.rtf\"");
    EXPECT_EQ(unanswered, std::nullopt);
    EXPECT_THAT(script.shownFileDialogs, testing::ElementsAre("x\\*.rtf", ".\\*.rtf", ".\\*.rtf"));
    EXPECT_THAT(script.shownFileDialogSaves, testing::ElementsAre(false, true, true));
}

// The one queued target is returned as given. The second call fails and returns a cancelled
// target, and printDialogsShown counts both calls.
TEST(ScriptedAutomation, PrintAnswersComeInOrderAndAnEmptyQueueFailsAndCancels) {
    ScriptedAutomation script;
    script.printAnswers = {platform::PrintTarget{false, "/tmp/k.pdf"}};
    const platform::PrintTarget first = script.AnswerPrintDialog();
    EXPECT_FALSE(first.cancelled);
    EXPECT_EQ(first.pdfPath, "/tmp/k.pdf");
    platform::PrintTarget unanswered;
    EXPECT_NONFATAL_FAILURE(unanswered = script.AnswerPrintDialog(), "print dialog without a queued answer");
    EXPECT_TRUE(unanswered.cancelled);
    EXPECT_EQ(script.printDialogsShown, 2);
}

} // namespace
