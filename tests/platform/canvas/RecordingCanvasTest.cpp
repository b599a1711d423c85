/*
 * Checks RecordingCanvas, a canvas that stores drawing calls instead of painting them. It records
 * texts and lines with position, font label, alignment, pen width, stretch and page, plus a log
 * line for each accepted call. The tests fix its document and page state machine and the page a
 * drawing is filed under. They also fix what its destructor adds to an open document, how
 * alignment flag values map, and how DrawTextBefore narrows or cuts a text to keep it clear of a
 * right bound.
 */
#include "platform/canvas/RecordingCanvas.h"
#include "tests/NamedCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testsupport::PrintTo;

using platform::CanvasEntry;
using platform::RecordedLine;
using platform::RecordedText;
using platform::RecordingCanvas;
using testing::ElementsAre;
using Align = WCanvas::TextAlign;

// Only the pen width, 10 here and 5 below, shows in the record.
const WPen kThick(WColor(0, 0, 0), 10);
const WPen kThin(WColor(0, 0, 0), 5);

TEST(RecordingCanvas, RecordsTextsWithTheirPositionFontAlignmentAndPage) {
    RecordingCanvas canvas;
    ASSERT_TRUE(canvas.StartDocument("Zwischenergebnis"));
    ASSERT_TRUE(canvas.StartPage());
    canvas.DrawText(200, 150, "Bahn: ");
    canvas.SetFont(platform::ParseFontDescription("100.Arial"));
    canvas.SetTextAlignment(WCanvas::AlignCentre);
    canvas.DrawText(2500, 300, "Siegerliste");
    canvas.SetFont(platform::ParseFontDescription("12.Arial.Bold"));
    canvas.SetTextAlignment(WCanvas::AlignLeft);
    canvas.DrawText(300, 1200, "Rang");

    // Before any SetFont the font label is empty; after it, the label repeats the parsed
    // description. The first page is page 1.
    EXPECT_THAT(canvas.Texts(),
                ElementsAre(RecordedText{200, 150, "Bahn: ", "", Align::Left, 1},
                            RecordedText{2500, 300, "Siegerliste", "100.Arial", Align::Centre, 1},
                            RecordedText{300, 1200, "Rang", "12.Arial.Bold", Align::Left, 1}));
}

TEST(RecordingCanvas, RecordsLinesWithTheWidthOfTheSelectedPen) {
    RecordingCanvas canvas;
    canvas.StartDocument("Kehrkarten");
    canvas.StartPage();
    canvas.DrawLine(100, 100, 4600, 100); // before any pen: the default, one unit
    canvas.SetPen(kThick);
    canvas.DrawLine(100, 300, 4600, 300);
    canvas.SetPen(kThin);
    canvas.DrawLine(1258, 450, 1258, 1050);

    EXPECT_THAT(canvas.Lines(),
                ElementsAre(RecordedLine{100, 100, 4600, 100, 1, 1}, RecordedLine{100, 300, 4600, 300, 10, 1},
                            RecordedLine{1258, 450, 1258, 1050, 5, 1}));
}

TEST(RecordingCanvas, LogShowsEveryCallInOrderAndFontAndPenOutliveAPageBreak) {
    RecordingCanvas canvas;
    canvas.StartDocument("Wertungskarten");
    canvas.StartPage();
    canvas.SetFont(platform::ParseFontDescription("50.Arial"));
    canvas.SetPen(kThick);
    canvas.DrawText(1318, 500, "1");
    canvas.EndPage();
    canvas.StartPage();
    canvas.DrawText(1318, 500, "2");
    canvas.DrawLine(100, 200, 4600, 200);
    canvas.EndDocument();

    // The font and pen set on page 1 still apply on page 2. A text entry logs alignment, font
    // label and page, and a line entry logs its width.
    EXPECT_THAT(canvas.Log(), ElementsAre("start document Wertungskarten", "start page 1",
                                          "text 1318,500 left 50.Arial p1 \"1\"", "end page 1",
                                          "start page 2", "text 1318,500 left 50.Arial p2 \"2\"",
                                          "line 100,200-4600,200 w10 p2", "end page 2", "end document"));
}

TEST(RecordingCanvas, EndDocumentEndsTheOpenPageFirst) {
    RecordingCanvas canvas;
    canvas.StartDocument("Wertungskarten");
    canvas.StartPage();
    // EndDocument closes the open page itself, logging "end page" before "end document".
    EXPECT_TRUE(canvas.EndDocument());
    EXPECT_FALSE(canvas.IsPageOpen());
    EXPECT_FALSE(canvas.IsDocumentOpen());
    EXPECT_THAT(canvas.Log(),
                ElementsAre("start document Wertungskarten", "start page 1", "end page 1", "end document"));
}

TEST(RecordingCanvas, CallsOutOfOrderAreRefusedAndLeaveNoTrace) {
    RecordingCanvas canvas;
    EXPECT_FALSE(canvas.StartPage());   // no document
    EXPECT_FALSE(canvas.EndPage());     // no page
    EXPECT_FALSE(canvas.EndDocument()); // no document
    ASSERT_TRUE(canvas.StartDocument("A"));
    EXPECT_FALSE(canvas.StartDocument("B")); // one document at a time
    ASSERT_TRUE(canvas.StartPage());
    EXPECT_FALSE(canvas.StartPage()); // the page is still open
    // Refused calls return false and add no log entry, and the page number stays 1.
    EXPECT_THAT(canvas.Log(), ElementsAre("start document A", "start page 1"));
    EXPECT_EQ(canvas.PageNumber(), 1);
}

TEST(RecordingCanvas, DrawingOutsideAPageIsRecordedOnPageZero) {
    RecordingCanvas canvas;
    canvas.DrawText(10, 20, "vorher");
    canvas.StartDocument("Endergebnis");
    canvas.StartPage();
    canvas.EndPage();
    // After EndPage and before the next StartPage, drawings are filed under page 0, like those
    // made before any document.
    canvas.DrawLine(1, 2, 3, 4);
    EXPECT_THAT(canvas.Texts(), ElementsAre(RecordedText{10, 20, "vorher", "", Align::Left, 0}));
    EXPECT_THAT(canvas.Lines(), ElementsAre(RecordedLine{1, 2, 3, 4, 1, 0}));
}

TEST(RecordingCanvas, DestructionEndsAnOpenPageAndDocumentAndSaysSo) {
    std::vector<CanvasEntry> record;
    {
        // The canvas writes into a vector owned by the caller, so the record outlives the canvas
        // and shows what its destructor adds.
        RecordingCanvas canvas(record);
        canvas.StartDocument("Endergebnis");
        canvas.StartPage();
        canvas.DrawText(2500, 300, "Siegerliste");
    }
    // "(released)" marks a page and document ended by destruction. The log writes "default" where
    // the text record holds an empty font label.
    EXPECT_THAT(platform::LogOf(record), ElementsAre("start document Endergebnis", "start page 1",
                                                     "text 2500,300 left default p1 \"Siegerliste\"",
                                                     "end page 1 (released)", "end document (released)"));
}

TEST(RecordingCanvas, DestructionAfterACompleteDocumentAddsNothing) {
    std::vector<CanvasEntry> record;
    {
        RecordingCanvas canvas(record);
        canvas.StartDocument("Kehrkarten");
        canvas.StartPage();
        canvas.EndDocument();
    }
    // A document ended explicitly gets no "(released)" entries.
    EXPECT_THAT(platform::LogOf(record),
                ElementsAre("start document Kehrkarten", "start page 1", "end page 1", "end document"));
}

TEST(RecordingCanvas, AFailedDocumentStartLeavesTheCanvasIdle) {
    RecordingCanvas canvas;
    // FailNextDocument makes only the next StartDocument fail. Afterwards no page can start, and a
    // text is still logged on page 0.
    canvas.FailNextDocument();
    EXPECT_FALSE(canvas.StartDocument("Wertungskarten"));
    EXPECT_FALSE(canvas.StartPage());
    canvas.DrawText(200, 150, "Bahn: ");
    EXPECT_THAT(canvas.Log(), ElementsAre("text 200,150 left default p0 \"Bahn: \""));
    // The next attempt works again.
    EXPECT_TRUE(canvas.StartDocument("Wertungskarten"));
}

TEST(RecordingCanvas, UmlautsAndLeadingBlanksAreRecordedAsDrawn) {
    RecordingCanvas canvas;
    canvas.StartDocument("Kehrkarten");
    canvas.StartPage();
    canvas.DrawText(500, 150, " 3");
    canvas.DrawText(2300, 5500, "Wir bedanken uns für Ihre Teilnahme");
    ASSERT_EQ(canvas.Texts().size(), 2u);
    EXPECT_EQ(canvas.Texts()[0].text, " 3");
    EXPECT_EQ(canvas.Texts()[1].text, "Wir bedanken uns für Ihre Teilnahme");
}

struct AlignCase {
    const char* name;
    int value;
    Align expected;
};

class TextAlignment : public testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, WindowsValuesMapToLeftCentreOrRight) {
    RecordingCanvas canvas;
    canvas.SetTextAlignment(GetParam().value);
    canvas.DrawText(0, 0, "x");
    ASSERT_EQ(canvas.Texts().size(), 1u);
    EXPECT_EQ(canvas.Texts()[0].align, GetParam().expected);
}

// Only the horizontal part of the flags decides. 7 is centre 6 plus 1 and stays centre; 24 alone
// leaves left; 30 is 24 plus 6 and is centre.
INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment,
                         testing::Values(AlignCase{"LeftTop", 0, Align::Left},
                                         AlignCase{"Centre", 6, Align::Centre},
                                         AlignCase{"Right", 2, Align::Right},
                                         AlignCase{"CentreWithUpdateCp", 7, Align::Centre},
                                         AlignCase{"BaselineIsStillLeft", 24, Align::Left},
                                         AlignCase{"CentreBaseline", 30, Align::Centre}),
                         [](const testing::TestParamInfo<AlignCase>& info) { return info.param.name; });

TEST(TextAlignment, SetReturnsThePreviousValue) {
    RecordingCanvas canvas;
    // A new canvas starts at 0.
    EXPECT_EQ(canvas.SetTextAlignment(6), 0);
    EXPECT_EQ(canvas.SetTextAlignment(0), 6);
}

struct FontLabelCase {
    const char* name;
    const char* description;
    const char* label;
};

class FontLabel : public testing::TestWithParam<FontLabelCase> {};

TEST_P(FontLabel, NamesSizeFaceAndStyles) {
    RecordingCanvas canvas;
    canvas.SetFont(platform::ParseFontDescription(GetParam().description));
    canvas.DrawText(0, 0, "x");
    EXPECT_EQ(canvas.Texts().at(0).font, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontLabel,
                         testing::Values(FontLabelCase{"Plain", "60.Arial", "60.Arial"},
                                         FontLabelCase{"Bold", "12.Arial.Bold", "12.Arial.Bold"},
                                         FontLabelCase{"FaceWithBlank", "8.MS Sans Serif", "8.MS Sans Serif"},
                                         FontLabelCase{"Mono", "10.Courier New", "10.Courier New"}),
                         [](const testing::TestParamInfo<FontLabelCase>& info) { return info.param.name; });

// right is the bound relative to the text's x, stretch is the percent expected both as return
// value and on the record, and drawn is the text expected on the record.
struct BoundCase {
    const char* name;
    const char* text;
    int right; // from the text's x
    int alignment;
    int stretch;
    const char* drawn;
};

class TextBefore : public testing::TestWithParam<BoundCase> {};

// At 133 units (100.Arial), rounded up: a blank 37, "W" 126, "WW" 252, "Ä" 89, "ÄÖ" 193, "ÄÖÜ" 289.
// A text fits when it ends a blank before the bound; narrowed to s percent it is s percent as wide.
TEST_P(TextBefore, ATextThatWouldComeNearerThanABlankToItsBoundIsNarrowedOrCutToKeepIt) {
    const BoundCase& c = GetParam();
    RecordingCanvas canvas;
    canvas.StartDocument("Kehrkarten");
    canvas.StartPage();
    canvas.SetFont(platform::ParseFontDescription("100.Arial"));
    canvas.SetTextAlignment(c.alignment);
    EXPECT_EQ(canvas.DrawTextBefore(1000, 150, c.text, 1000 + c.right), c.stretch);
    // The narrowing applies to that one text only: the canvas stretch is back at 100, and the next
    // DrawText is recorded unnarrowed.
    EXPECT_EQ(canvas.TextStretch(), 100);
    canvas.DrawText(1000, 300, c.text);
    const Align align = c.alignment == WCanvas::AlignLeft ? Align::Left : Align::Centre;
    EXPECT_THAT(canvas.Texts(),
                ElementsAre(RecordedText{1000, 150, c.drawn, "100.Arial", align, 1, c.stretch},
                            RecordedText{1000, 300, c.text, "100.Arial", align, 1, 100}));
}

// The room is the bound minus the 37-unit blank. At 163 it is 126, half of the 252 that "WW"
// needs, so the floor of 50 percent still fits it whole. With no room, or a bound left of the
// text, nothing is drawn and 50 is returned. An empty text returns 100, and a centred text is
// drawn whole even at a bound of 126.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBefore,
    testing::Values(BoundCase{"EndsABlankBeforeTheBound", "WW", 289, WCanvas::AlignLeft, 100, "WW"},
                    // 251 of 252: 99 %.
                    BoundCase{"OneUnitNearer", "WW", 288, WCanvas::AlignLeft, 99, "WW"},
                    BoundCase{"HalfTheRoomIsTheFloor", "WW", 163, WCanvas::AlignLeft, 50, "WW"},
                    // 125 units hold 250 at the floor: one "W".
                    BoundCase{"BelowTheFloorIsCut", "WW", 162, WCanvas::AlignLeft, 50, "W"},
                    // 120 units hold 240 at the floor: two of the three two-byte letters.
                    BoundCase{"CutAtACharacter", "ÄÖÜ", 157, WCanvas::AlignLeft, 50, "ÄÖ"},
                    BoundCase{"NoRoom", "WW", 0, WCanvas::AlignLeft, 50, ""},
                    BoundCase{"BoundLeftOfTheText", "WW", -500, WCanvas::AlignLeft, 50, ""},
                    BoundCase{"Empty", "", 0, WCanvas::AlignLeft, 100, ""},
                    BoundCase{"CentredIsLeftAlone", "WW", 126, WCanvas::AlignCentre, 100, "WW"}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

// For every bound: the text drawn is the text or its start, no narrower than the floor, and ends at
// least a blank before the bound. It is narrowed only when whole it would not, by no more than
// needed (a text narrowed to s percent counts as s percent of its width), and cut only at the floor,
// keeping every character that fits.
TEST(TextBefore, EveryBoundIsKeptAtTheLeastNarrowingOrCut) {
    // Wide one-byte letters alternate with two-byte umlauts, so cuts fall after characters of both
    // lengths.
    const WString text = "WÖMWÄMWÜMWÖMWÄMWÜMWÖMWÄMWÜMWÖMWÄM";
    for (const char* font : {"100.Arial", "60.Arial", "50.Arial"}) {
        const int blank = platform::RecordedWidth(font, " ");
        const int whole = platform::RecordedWidth(font, text);
        // Rooms run from below zero to past the whole width in steps of 7, crossing every regime:
        // nothing drawn, cut at the floor, narrowed, and whole.
        for (int room = -50; room < whole + 50; room += 7) {
            RecordingCanvas canvas;
            canvas.StartDocument("Kehrkarten");
            canvas.StartPage();
            canvas.SetFont(platform::ParseFontDescription(font));
            // The bound leaves exactly room units after the blank the text must keep before it.
            const int right = 300 + blank + room;
            const int stretch = canvas.DrawTextBefore(300, 150, text, right);
            const RecordedText drawn = canvas.Texts().at(0);
            SCOPED_TRACE(std::string(font) + " room " + std::to_string(room));
            EXPECT_EQ(drawn.stretch, stretch);
            EXPECT_GE(stretch, WCanvas::MinimumStretch);
            EXPECT_EQ(text.Left(drawn.text.GetLength()), drawn.text);
            if (room >= 0) {
                EXPECT_LE(300 + platform::RecordedWidth(font, drawn.text, stretch) + blank, right);
            } else {
                EXPECT_EQ(drawn.text, "");
            }
            if (stretch == 100) {
                EXPECT_LE(whole, room);
            } else if (drawn.text == text) {
                // Narrowing is minimal: one percent more would not fit the room.
                EXPECT_GT(whole * (stretch + 1), 100 * room);
            }
            if (drawn.text != text) {
                EXPECT_EQ(stretch, WCanvas::MinimumStretch);
                const WString longer = text.Left(drawn.text.GetLength() + 1);
                // Cutting keeps every character that fits: one more character, even at the floor,
                // would exceed the room.
                EXPECT_GT(platform::RecordedWidth(font, longer) * WCanvas::MinimumStretch, 100 * room);
            }
        }
    }
}

TEST(TextBefore, TheLogShowsTheStretchOfANarrowedText) {
    RecordingCanvas canvas;
    canvas.StartDocument("Kehrkarten");
    canvas.StartPage();
    canvas.SetFont(platform::ParseFontDescription("100.Arial"));
    // The room here is 1500 − 1288 − 37 = 175 units, so "Königsbrunn" is cut at 50 percent. "Kö"
    // fits whole before 2807.
    canvas.DrawTextBefore(1288, 150, "Königsbrunn", 1500);
    canvas.DrawTextBefore(1288, 300, "Kö", 2807);
    // Entries 0 and 1 are the document and page starts. Only a text below 100 percent logs its
    // stretch.
    EXPECT_EQ(canvas.Log()[2], "text 1288,150 left 100.Arial stretch 50 p1 \"König\"");
    EXPECT_EQ(canvas.Log()[3], "text 1288,300 left 100.Arial p1 \"Kö\"");
}

} // namespace
