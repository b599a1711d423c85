/*
 * Prints each report through the print dialog into a real PDF in a temporary directory.
 * Poppler-based tools then check the file's page count, A4 size, title, page text, word positions
 * and rendered pixels. The fixture skips every test when those tools are missing. Its Print helper
 * scripts the dialog to answer with a PDF target and expects exactly one dialog and no message.
 * The last test instead points the PDF at a path that cannot be opened and checks the message the
 * user is shown.
 */
#include "ReportModels.h"
#include "tests/platform/print/PdfTools.h"

#include "platform/forms/Automation.h"
#include "platform/print/PrintThroughDialog.h"
#include "platform/print/WPrintDialog.h"
#include "reports/FinalResult.h"
#include "reports/IntermediateResult.h"
#include "reports/ScoreCards.h"
#include "reports/TurnCards.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::PrintTarget;
using reports::CardHalf;
using reporttest::ModelWith;
using testing::HasSubstr;

class ReportPdf : public testing::Test {
  protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp also skips the test body, so machines without the tools report
        // skipped tests rather than failures.
        if (!pdftools::Available())
            GTEST_SKIP() << "poppler-utils are not installed";
        ASSERT_TRUE(dir.isValid());
    }

    // Prints the report through a print dialog that the script answers with a PDF file, on the
    // printer canvas, and returns the file.
    std::string Print(const std::string& name, const platform::ReportDrawing& report) {
        // Each test passes its own file name, so the PDFs stay apart inside the one directory the
        // fixture owns.
        const std::string pdf = dir.filePath(QString::fromStdString(name)).toStdString();
        platform::ScriptedAutomation script;
        script.printAnswers = {PrintTarget::Pdf(pdf)};
        WPrintDialog dialog;
        // These are EXPECT rather than ASSERT, so the path is still returned and the page checks
        // can report what the file holds.
        EXPECT_TRUE(platform::PrintThroughDialog(dialog, report));
        EXPECT_EQ(script.printDialogsShown, 1);
        EXPECT_TRUE(script.shownMessages.empty());
        return pdf;
    }

    static void ExpectA4Pages(const std::string& pdf, const char* pages, const char* title) {
        EXPECT_EQ(pdftools::InfoField(pdf, "Pages"), pages);
        // value_or turns a missing field into an empty string, which fails HasSubstr instead of
        // reading an empty optional.
        EXPECT_THAT(pdftools::InfoField(pdf, "Page size").value_or(""), HasSubstr("(A4)"));
        EXPECT_EQ(pdftools::InfoField(pdf, "Title"), title);
    }

    QTemporaryDir dir;
};

TEST_F(ReportPdf, ScoreCardsOfFourTeamsFillTwoA4Pages) {
    // 4 teams on 2 lanes over 3 rounds give 6 cards. At four to a page, they fill page 1 and put
    // two on page 2.
    const engine::TournamentModel model = ModelWith(4, 2, 3);
    const std::string pdf = Print("wertungskarten.pdf", [&](WCanvas& canvas) {
        return reports::PrintScoreCards(canvas, model, CardHalf::All);
    });
    ExpectA4Pages(pdf, "2", "Wertungskarten");
    const std::vector<std::string> pages = pdftools::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0], HasSubstr("Bahn:"));
    EXPECT_THAT(pages[0], HasSubstr("Runde:"));
    EXPECT_THAT(pages[0], HasSubstr("(Unterschrift)"));
    EXPECT_THAT(pages[1], HasSubstr("Ergebnis:"));
}

TEST_F(ReportPdf, TheScoreCardsDefaultFontKeepsEachLabelClearOfItsNumber) {
    const engine::TournamentModel model = ModelWith(4, 2, 3);
    const std::string pdf = Print("labels.pdf", [&](WCanvas& canvas) {
        return reports::PrintScoreCards(canvas, model, CardHalf::All);
    });
    // A device unit is 72 / 600 point: the lane number starts at 500 units (60 pt), the round
    // number at 1550 (186 pt).
    int labels = 0;
    for (const pdftools::Word& word : pdftools::Words(pdf)) {
        if (word.text == "Bahn:") {
            EXPECT_LT(word.xMax, 500 * 72.0 / 600);
            ++labels;
        }
        if (word.text == "Runde:") {
            EXPECT_LT(word.xMax, 1550 * 72.0 / 600);
            ++labels;
        }
    }
    // Six cards with one lane label and one round label each give 12. A smaller count would mean
    // labels went unchecked, and the position checks would pass without testing them.
    EXPECT_EQ(labels, 12);
}

TEST_F(ReportPdf, TheFirstCardsFrameLiesWhere600DpiPutsIt) {
    const engine::TournamentModel model = ModelWith(4, 2, 3);
    const std::string pdf = Print("rahmen.pdf", [&](WCanvas& canvas) {
        return reports::PrintScoreCards(canvas, model, CardHalf::All);
    });
    // At 150 dpi a device unit is a quarter pixel: the frame from (100, 100) to (4600, 1600) lies at
    // pixels 25 and 1150 across and 25 and 400 down; the pen is 10 units, 2.5 pixels, wide.
    const std::optional<pdftools::GreyImage> page = pdftools::Render(pdf, 1, 150);
    ASSERT_TRUE(page.has_value());
    // Searches 3 pixels to either side across the line, which is enough for a 2.5-pixel pen that
    // falls between pixels. A grey value below 128 counts as dark.
    auto darkNear = [&](int x, int y, bool vertical) {
        for (int d = -3; d <= 3; ++d)
            if (page->At(vertical ? x + d : x, vertical ? y : y + d) < 128)
                return true;
        return false;
    };
    // The sample heights lie between the top at 25 and the bottom at 400, away from the corners.
    // The light readings at 12 and 1165 show the frame has not moved outward.
    for (int y : {60, 200, 350}) {
        EXPECT_TRUE(darkNear(25, y, true)) << "left side at " << y;
        EXPECT_TRUE(darkNear(1150, y, true)) << "right side at " << y;
        EXPECT_GT(page->At(12, y), 200) << "outside the frame at " << y;
        EXPECT_GT(page->At(1165, y), 200) << "outside the frame at " << y;
    }
    for (int x : {60, 600, 1100}) {
        EXPECT_TRUE(darkNear(x, 25, false)) << "top at " << x;
        EXPECT_TRUE(darkNear(x, 400, false)) << "bottom at " << x;
        EXPECT_GT(page->At(x, 12), 200) << "above the frame at " << x;
    }
}

TEST_F(ReportPdf, TurnCardsOfEightTeamsFillTwoPages) {
    const engine::TournamentModel model = ModelWith(8, 4, 7);
    const std::string pdf = Print("kehrkarten.pdf", [&](WCanvas& canvas) {
        return reports::PrintTurnCards(canvas, model, CardHalf::All);
    });
    ExpectA4Pages(pdf, "2", "Kehrkarten");
    const std::vector<std::string> pages = pdftools::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0], HasSubstr("Verein 1"));
    EXPECT_THAT(pages[0], HasSubstr("Kehren"));
    EXPECT_THAT(pages[1], HasSubstr("Verein 8"));
    EXPECT_THAT(pages[1], HasSubstr("Summe"));
}

TEST_F(ReportPdf, ALongClubNameOnATurnCardEndsBeforeTheDividersInTheTitleBandAndTheRow) {
    engine::TournamentModel model = ModelWith(2, 1, 1);
    model.clubNames[0] = "ESV Königsbrunn 1921 n_a";
    model.clubNames[1] = "ESV Königsbrunn 1921 n_a";
    // Team 1 plays team 2 on the first lane and round, so both long names appear on the first
    // card.
    model.firstShooters[engine::LaneRound(0, 0)] = 1;
    model.opponents[engine::LaneRound(0, 0)] = 2;
    const std::string pdf = Print(
        "lang.pdf", [&](WCanvas& canvas) { return reports::PrintTurnCards(canvas, model, CardHalf::All); });
    // The first card: the title band's club from 1288 to the divider at 2812, the row's opponent
    // from 303 to the divider at 1065.
    constexpr double kPoints = 72.0 / 600;
    int markers = 0;
    for (const pdftools::Word& word : pdftools::Words(pdf)) {
        // Only the first card counts: page 1, with a top above 900 units (108 pt).
        if (word.page != 1 || word.yMin > 900 * kPoints)
            continue;
        if (word.text == "n_a") {
            const bool title = word.yMin < 500 * kPoints;
            // Each bound lies 5 units short of its divider at 2812 or 1065, so the marker must end
            // clear of the line.
            EXPECT_LT(word.xMax, (title ? 2807 : 1060) * kPoints) << (title ? "title band" : "row");
            ++markers;
        }
    }
    // One marker in the title band and one in the row. Fewer would let a name cut before its
    // marker pass the bound checks unseen.
    EXPECT_EQ(markers, 2);
}

TEST_F(ReportPdf, TheIntermediateResultIsOnePage) {
    engine::TournamentModel model = ModelWith(4, 2, 3);
    model.tournamentName = "Herbstcup";
    model.rankedClubNames[0] = "EC Spitze";
    const std::string pdf = Print("zwischen.pdf", [&](WCanvas& canvas) {
        // Round index 1 gives the heading "nach 2. Runde". The message with its double blank is
        // checked only by its ending.
        return reports::PrintIntermediateResult(canvas, model, 1, "EC Vier  nicht angetreten!");
    });
    ExpectA4Pages(pdf, "1", "Zwischenergebnis");
    const std::vector<std::string> pages = pdftools::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0], HasSubstr("Zwischenergebnis nach 2. Runde"));
    EXPECT_THAT(pages[0], HasSubstr("EC Spitze"));
    EXPECT_THAT(pages[0], HasSubstr("nicht angetreten!"));
}

TEST_F(ReportPdf, AFinalResultThatReachesTheClosingTextPutsItOnASecondPage) {
    // 15 teams, with member lists for all 15, push the closing text past the first page.
    engine::TournamentModel model = ModelWith(15, 7, 15);
    model.rankedClubNames[14] = "EC Letzter";
    model.competitionLeader = "Hans Leiter";
    reports::FinalResultOptions options;
    options.printMembers = true;
    options.membersTeamCount = 15;
    const std::string pdf = Print("endergebnis.pdf", [&](WCanvas& canvas) {
        return reports::PrintFinalResult(canvas, model, options, WString());
    });
    ExpectA4Pages(pdf, "2", "Endergebnis");
    const std::vector<std::string> pages = pdftools::PageTexts(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0], HasSubstr("Siegerliste"));
    EXPECT_THAT(pages[0], HasSubstr("EC Letzter"));
    // The closing text must move as a whole: no part of "Heimreise" may stay on page 1.
    EXPECT_THAT(pages[0], testing::Not(HasSubstr("Heimreise")));
    EXPECT_THAT(pages[1], HasSubstr("Heimreise!"));
    EXPECT_THAT(pages[1], HasSubstr("Hans Leiter"));
}

TEST_F(ReportPdf, APdfFileThatCannotBeOpenedIsToldToTheUser) {
    const engine::TournamentModel model = ModelWith(4, 2, 3);
    platform::ScriptedAutomation script;
    // The subdirectory "fehlt" does not exist in the temporary directory, so the PDF cannot be
    // created there.
    script.printAnswers = {PrintTarget::Pdf(dir.filePath(QStringLiteral("fehlt/karten.pdf")).toStdString())};
    // The script answers the one expected warning with Ok.
    script.messageAnswers = {platform::MessageAnswer::Ok};
    WPrintDialog dialog;
    EXPECT_FALSE(platform::PrintThroughDialog(
        dialog, [&](WCanvas& canvas) { return reports::PrintTurnCards(canvas, model, CardHalf::All); }));
    ASSERT_EQ(script.shownMessages.size(), 1u);
    EXPECT_EQ(script.shownMessages[0].caption, WString("Drucken"));
    EXPECT_EQ(script.shownMessages[0].text, WString("Der Ausdruck konnte nicht gestartet werden."));
    EXPECT_EQ(script.shownMessages[0].icon, platform::MessageIcon::Exclamation);
}

} // namespace
