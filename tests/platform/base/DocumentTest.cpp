/*
 * Checks Document's paragraph model: a new or cleared document holds one empty paragraph, Append
 * closes one paragraph per value, AppendText splits at line breaks, and Line answers empty outside
 * the range.
 */
#include "platform/base/Document.h"

#include <gtest/gtest.h>

namespace {

using platform::Document;

TEST(Document, NewDocumentHasOneEmptyParagraph) {
    const Document doc;
    EXPECT_EQ(doc.ParagraphCount(), 1);
    EXPECT_TRUE(doc.IsEmpty());
    EXPECT_EQ(doc.Line(0), "");
}

// Three appends give four paragraphs, because each value closes its paragraph and a new empty one
// follows it.
TEST(Document, EveryAppendedValueEndsItsParagraph) {
    Document doc;
    doc.Append(" 7");
    doc.Append("");
    doc.Append("Cup");
    ASSERT_EQ(doc.ParagraphCount(), 4);
    EXPECT_EQ(doc.Line(0), " 7");
    EXPECT_EQ(doc.Line(1), "");
    EXPECT_EQ(doc.Line(2), "Cup");
    EXPECT_EQ(doc.Line(3), "");
}

TEST(Document, LinesPastTheEndOrNegativeAreEmpty) {
    Document doc;
    doc.Append("x");
    EXPECT_EQ(doc.Line(2), "");
    EXPECT_EQ(doc.Line(1000), "");
    EXPECT_EQ(doc.Line(-1), "");
}

// Each of \r and \n becomes its own blank, so the \r\n pair yields two blanks between the words.
TEST(Document, ALineBreakInsideAValueBecomesABlank) {
    Document doc;
    doc.Append("Turnier\nzwei\r\nZeilen");
    doc.Append("next");
    ASSERT_EQ(doc.ParagraphCount(), 3);
    EXPECT_EQ(doc.Line(0), "Turnier zwei  Zeilen");
    EXPECT_EQ(doc.Line(1), "next");
}

// The trailing \r\n counts as one break and leaves an empty third paragraph, which PlainText joins
// with no further newline.
TEST(Document, AppendTextStartsParagraphsAtLineBreaks) {
    Document doc;
    doc.AppendText("Rang 1");
    doc.AppendText(" Verein\nRang 2\r\n");
    ASSERT_EQ(doc.ParagraphCount(), 3);
    EXPECT_EQ(doc.Line(0), "Rang 1 Verein");
    EXPECT_EQ(doc.Line(1), "Rang 2");
    EXPECT_EQ(doc.Line(2), "");
    EXPECT_EQ(doc.PlainText(), "Rang 1 Verein\nRang 2\n");
}

TEST(Document, ClearLeavesOneEmptyParagraph) {
    Document doc;
    doc.Append("a");
    doc.Clear();
    EXPECT_EQ(doc, Document());
}

} // namespace
