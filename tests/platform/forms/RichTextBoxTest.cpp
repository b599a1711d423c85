/*
 * Tests the rich text box, and the plain text box beside it, on a form built from the registered
 * template ID_RichForm. The tests cover line access after appends, saving and loading RTF,
 * exchanging the content as a Document, and clipboard copy, cut and paste by character positions.
 * They also check the plain text and HTML flavours that a copy puts on the clipboard. The fixture
 * creates the form and its four controls by id before each test and destroys the form afterwards.
 * ChangeCounter counts the change events a box raises, and the helpers read the clipboard's
 * flavours and take apart the preformatted block of the copied HTML.
 */
#include "FormsTestSupport.h"

#include "platform/base/DocumentFile.h"
#include "platform/forms/WForm.h"
#include "platform/forms/WRichTextBox.h"
#include "tests/GuiTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

using platform::ControlKind;
using namespace platform::style;

// Item 302 lacks Visible and uses a 2-point font, and 304 lies over 301 with 10-point Courier New.
// The last field gives size and face, as the font tests below read them.
constexpr platform::DialogItem kItems[] = {
    {ControlKind::Form, 0, "Text", 0, 0, 300, 200, Visible | Caption},
    {ControlKind::RichTextBox, 301, "", 5, 5, 250, 100, Visible | Multiline | VScroll | Border, "8.Arial"},
    {ControlKind::RichTextBox, 302, "", 5, 110, 250, 60, Multiline, "2.MS Sans Serif"},
    {ControlKind::TextBox, 303, "", 5, 180, 100, 14, Visible | Border},
    {ControlKind::RichTextBox, 304, "", 5, 5, 250, 100, Visible | Multiline | Border, "10.Courier New"},
};
// As a namespace-scope object the registration exists before any test runs, so SetUp can create
// the form by its name.
const platform::ResourceRegistration kRichForm{platform::DialogTemplate{"ID_RichForm", kItems}};

class ChangeCounter : public WObject {
  public:
    int changes = 0;
    // Counts every ChangeEvent raised by the box this handler is added to.
    bool Change(WObject*, void*) {
        ++changes;
        return false;
    }
};

// Reads the file's bytes unchanged in binary mode, so the RTF escapes can be searched; a file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Blanks in runs, at a line's start and end, an empty line, the characters markup must escape, and no
// line break at the end, as the final result ends.
const char kColumns[] = "Rang  Vereinsname               Spielpunkte\n"
                        " 1    EC A&B <Nord> >S\xC3\xBC"
                        "d        12\n"
                        "\n"
                        "   drei Blanks davor, zwei danach  ";

// What a copy left on the clipboard: the sorted format names, the plain text and the HTML.
struct Flavours {
    QStringList formats;
    QString plain;
    QString html;
};

Flavours ReadClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // When the clipboard holds no data, all three parts are empty.
    if (data == nullptr)
        return {};
    QStringList formats = data->formats();
    // Sorted so the comparison with "text/html text/plain" does not depend on the order the
    // clipboard lists them in.
    formats.sort();
    return {formats, data->text(), data->html()};
}

// The preformatted block's text as written, with the markup's escapes undone.
QString PreformattedText(const QString& html) {
    // The greedy capture runs from the first pre tag to the last closing tag, across lines. It
    // drops a single line break right after the opening tag, which HTML also ignores.
    static const QRegularExpression pre(QStringLiteral("<pre[^>]*>\n?(.*)</pre>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    QString text = pre.match(html).captured(1);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand is undone last, so an escaped "&amp;lt;" turns into the text "&lt;" and not
    // into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// What an HTML reader shows of it: markup that collapsed blanks or lost lines would show here.
QString ShownText(const QString& html) {
    // QTextDocument parses the HTML the way a Qt reader shows it, so collapsed blanks or dropped
    // lines would show in the plain text.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString PreformattedStyle(const QString& html) {
    // Captures the style attribute of the first pre element, but only when style is the first
    // attribute written in that tag.
    static const QRegularExpression style(QStringLiteral("<pre style=\"([^\"]*)\""));
    return style.match(html).captured(1);
}

// Chooses an item of the box's standard context menu, the one its right click opens.
void TriggerContextMenuItem(WRichTextBox& box, const char* objectName) {
    // The ASSERT macros in this void helper end only the helper; the calling test goes on, with
    // the failure recorded.
    auto* edit = qobject_cast<QTextEdit*>(box.GetWidget());
    ASSERT_NE(edit, nullptr);
    // The menu is built fresh each time and owned here; the unique_ptr deletes it after the chosen
    // action has run.
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(objectName)) {
            // Qt enables the copy and cut items only while there is a selection, so a disabled
            // item fails the test here.
            ASSERT_TRUE(action->isEnabled()) << objectName;
            action->trigger();
            return;
        }
    // Reached only when no action in the menu has the given objectName.
    ADD_FAILURE() << "no item " << objectName;
}

class RichTextBoxTest : public ::testing::Test {
  protected:
    // The form must exist before its controls are made from it by id; the temporary directory must
    // be valid before Path is used.
    void SetUp() override {
        formstest::App();
        ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_RichForm"));
        ASSERT_TRUE(rich.CreateFromResource(&form, 301));
        ASSERT_TRUE(hidden.CreateFromResource(&form, 302));
        ASSERT_TRUE(box.CreateFromResource(&form, 303));
        ASSERT_TRUE(fixed.CreateFromResource(&form, 304));
        ASSERT_TRUE(directory.isValid());
    }
    void TearDown() override {
        form.Destroy();
        // Pumping lets the events queued by the destroyed widgets run before the next test builds
        // a new form.
        guitest::PumpEvents();
    }

    // Builds a path inside the temporary directory from a UTF-8 name, so names with umlauts work.
    std::string Path(const char* name) const {
        return directory.filePath(QString::fromUtf8(name)).toStdString();
    }

    WForm form;
    WRichTextBox rich;
    WRichTextBox hidden;
    WTextBox box;
    WRichTextBox fixed;
    QTemporaryDir directory;
};

// Three appends that each end in a line break make four paragraphs, the last one empty. Lines out
// of range, at 40 or -1, read as empty.
TEST_F(RichTextBoxTest, AppendedLineBreaksStartParagraphsThatGetLineReads) {
    ChangeCounter counter;
    rich.AddEventHandler(ChangeEvent, &counter, WHandler<&ChangeCounter::Change>);
    rich.AppendText(" 4\n");
    rich.AppendText(" 2\n");
    rich.AppendText("Cup\n");
    EXPECT_EQ(rich.GetLineCount(), 4);
    EXPECT_EQ(rich.GetLine(0), " 4");
    EXPECT_EQ(rich.GetLine(1), " 2");
    EXPECT_EQ(rich.GetLine(2), "Cup");
    EXPECT_EQ(rich.GetLine(3), "");
    EXPECT_EQ(rich.GetLine(40), "");
    EXPECT_EQ(rich.GetLine(-1), "");
    EXPECT_EQ(counter.changes, 3) << "the program's own appends count as changes";

    // Clearing counts as a fourth change and leaves a single empty line, not zero lines.
    rich.Clear();
    EXPECT_EQ(rich.GetLineCount(), 1);
    EXPECT_EQ(rich.GetLine(0), "");
    EXPECT_EQ(counter.changes, 4);
}

// The hidden box writes the file. The test checks the RTF header, the \'hh escape for ö and \fs4,
// which is 2 points in RTF half-points. The visible box then reads the file, and the base layer's
// LoadDocument must give the same Document.
TEST_F(RichTextBoxTest, AFileWrittenAsRtfReadsBackParagraphByParagraph) {
    const std::string path = Path("Zwölf Mannschaften.rtf");
    hidden.AppendText("12\n");
    hidden.AppendText("Zwölf Mannschaften\n");
    hidden.AppendText("\n");
    hidden.AppendText("Straße 7\n");
    ASSERT_TRUE(hidden.SaveFile(path));
    const std::string bytes = ReadFile(path);
    EXPECT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(bytes.find("Zw\\'f6lf"), std::string::npos) << "Windows-1252 characters as \\'hh";
    EXPECT_NE(bytes.find("\\fs4"), std::string::npos) << "written in the box's 2-point font";

    ASSERT_TRUE(rich.LoadFile(path));
    EXPECT_EQ(rich.GetLine(0), "12");
    EXPECT_EQ(rich.GetLine(1), "Zwölf Mannschaften");
    EXPECT_EQ(rich.GetLine(2), "");
    EXPECT_EQ(rich.GetLine(3), "Straße 7");
    EXPECT_EQ(rich.GetLine(4), "");
    EXPECT_EQ(rich.GetDocument(), hidden.GetDocument());
    EXPECT_EQ(platform::LoadDocument(path), hidden.GetDocument()) << "the base layer reads the same file";
}

// A failed load still removes the old content. A save into a folder that does not exist fails.
TEST_F(RichTextBoxTest, LoadingReplacesTheContentAndAMissingFileLeavesItEmpty) {
    rich.SetText("alt\nalt");
    EXPECT_FALSE(rich.LoadFile(Path("fehlt.rtf")));
    EXPECT_EQ(rich.GetText(), "");
    EXPECT_EQ(rich.GetLineCount(), 1);
    EXPECT_FALSE(rich.SaveFile(Path("kein Ordner/datei.rtf")));
}

TEST_F(RichTextBoxTest, TheContentIsExchangedAsADocument) {
    // The last, empty line makes GetText end with a line break, since lines are joined by "\n".
    const platform::Document document({"Runde 1", "", "Bahn 2", ""});
    rich.SetDocument(document);
    EXPECT_EQ(rich.GetLine(2), "Bahn 2");
    EXPECT_EQ(rich.GetDocument(), document);
    EXPECT_EQ(rich.GetText(), "Runde 1\n\nBahn 2\n");
}

// The handler is added after SetText, so only Cut and Paste count as changes and Copy does not.
TEST_F(RichTextBoxTest, SelectionsGoThroughTheClipboard) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ChangeCounter counter;
    rich.SetText("Hallo Welt\nzweite");
    rich.AddEventHandler(ChangeEvent, &counter, WHandler<&ChangeCounter::Change>);

    rich.SetSelection(6, 10);
    rich.Copy();
    EXPECT_EQ(clipboard->text(), QStringLiteral("Welt"));
    EXPECT_EQ(rich.GetSelection(), WRange(6, 10));

    // In "Hallo Welt\nzweite", 9 is 't', 10 the break, 11 and 12 are "zw", giving "t\nzw".
    rich.SetSelection(9, 13); // across the paragraph break, which counts as one character
    rich.Copy();
    EXPECT_EQ(clipboard->text(), QStringLiteral("t\nzw"));

    rich.SetSelection(0, 6);
    rich.Cut();
    EXPECT_EQ(clipboard->text(), QStringLiteral("Hallo "));
    EXPECT_EQ(rich.GetLine(0), "Welt");
    EXPECT_EQ(counter.changes, 1);

    rich.SetSelection(WRange(-1, -1)); // the end
    rich.Paste();
    EXPECT_EQ(rich.GetLine(1), "zweiteHallo ");
    EXPECT_EQ(counter.changes, 2);
}

// Positions count whole characters: a is 0, the clef 1, b 2, the blank 3 and G 4, so 6 to the end,
// -1, is "üße".
TEST_F(RichTextBoxTest, ATextBoxCopiesAndPastesByCharacterPositions) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    box.SetText("a\xF0\x9D\x84\x9E"
                "b Grüße"); // a, the G clef (two UTF-16 units), b, blank, Grüße
    box.SetSelection(1, 2);
    box.Copy();
    EXPECT_EQ(clipboard->text().toStdString(), "\xF0\x9D\x84\x9E");
    EXPECT_EQ(box.GetSelection(), WRange(1, 2));

    box.SetSelection(WRange(6, -1));
    box.Copy();
    EXPECT_EQ(clipboard->text(), QStringLiteral("üße"));

    ChangeCounter counter;
    box.AddEventHandler(ChangeEvent, &counter, WHandler<&ChangeCounter::Change>);
    box.SetSelection(0, 1);
    // Pasting replaces the selected a at position 0 with the clipboard's "üße"; the later cut of 0
    // to 3 takes it out again.
    box.Paste();
    EXPECT_EQ(box.GetText(), "üße\xF0\x9D\x84\x9E"
                             "b Grüße");
    EXPECT_EQ(counter.changes, 1);
    box.SetSelection(0, 3);
    box.Cut();
    EXPECT_EQ(box.GetText(), "\xF0\x9D\x84\x9E"
                             "b Grüße");
    EXPECT_EQ(counter.changes, 2);
}

// The copy of the whole fixed box must give back kColumns unchanged in three ways: as plain text,
// as the escaped pre block, and as the text an HTML reader shows. The HTML must also declare its
// encoding as UTF-8.
TEST_F(RichTextBoxTest, TheCopyOffersThePlainTextAndAFixedWidthRichTextKeepingEveryLineAndBlank) {
    fixed.SetText(kColumns);
    fixed.SetSelection(WRange(0, -1));
    fixed.Copy();

    const Flavours copied = ReadClipboard();
    EXPECT_EQ(copied.formats.join(QLatin1Char(' ')).toStdString(), "text/html text/plain");
    EXPECT_EQ(copied.plain.toStdString(), kColumns);
    EXPECT_EQ(PreformattedText(copied.html).toStdString(), kColumns);
    EXPECT_EQ(ShownText(copied.html).toStdString(), kColumns);
    EXPECT_TRUE(copied.html.contains(QStringLiteral("<meta charset=\"utf-8\">")))
        << copied.html.toStdString();
}

TEST_F(RichTextBoxTest, EveryWayToCopyOrCutPutsTheSameFlavoursOfTheSelection) {
    // One way to copy or cut, and whether it takes the selection out of the text.
    struct Case {
        const char* name;
        std::function<void(WRichTextBox&)> act;
        bool removes;
    };
    const Case cases[] = {
        {"Copy", [](WRichTextBox& b) { b.Copy(); }, false},
        {"Cut", [](WRichTextBox& b) { b.Cut(); }, true},
        {"Ctrl+C", [](WRichTextBox& b) { QTest::keyClick(b.GetWidget(), Qt::Key_C, Qt::ControlModifier); },
         false},
        {"Ctrl+X", [](WRichTextBox& b) { QTest::keyClick(b.GetWidget(), Qt::Key_X, Qt::ControlModifier); },
         true},
        {"context menu Kopieren", [](WRichTextBox& b) { TriggerContextMenuItem(b, "edit-copy"); }, false},
        {"context menu Ausschneiden", [](WRichTextBox& b) { TriggerContextMenuItem(b, "edit-cut"); }, true},
    };
    // From the club column of the second line over the empty line into the leading blanks of the last.
    const QString all = QString::fromUtf8(kColumns);
    // kColumns holds only characters of one UTF-16 unit each, so QString positions 50 to 83 match
    // the box's character positions in SetSelection.
    const std::string selected = all.mid(50, 33).toStdString();
    const std::string left = QString(all).remove(50, 33).toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first keeps a copy from an earlier case from passing this one.
        QGuiApplication::clipboard()->clear();
        // The text is set again for each case, since the cut cases remove part of it.
        fixed.SetText(kColumns);
        fixed.SetSelection(50, 83);
        c.act(fixed);

        const Flavours copied = ReadClipboard();
        EXPECT_EQ(copied.plain.toStdString(), selected);
        EXPECT_EQ(PreformattedText(copied.html).toStdString(), selected);
        EXPECT_EQ(ShownText(copied.html).toStdString(), selected);
        EXPECT_EQ(copied.formats.join(QLatin1Char(' ')).toStdString(), "text/html text/plain");
        // The cut cases must leave the text without those 33 characters; the copy cases must leave
        // it unchanged.
        EXPECT_EQ(fixed.GetText().Std(), c.removes ? left : std::string(kColumns));
    }
}

TEST_F(RichTextBoxTest, TheRichTextNamesTheBoxFontWithItsStandInAndSize) {
    struct Case {
        WRichTextBox* box;
        const char* style;
    };
    const Case cases[] = {
        {&fixed, "font-family:'Courier New','Liberation Mono',monospace;font-size:10pt;"},
        {&rich, "font-family:'Arial','Liberation Sans',sans-serif;font-size:8pt;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        c.box->SetText("\n a  b"); // the line break at the start survives the markup too
        c.box->SetSelection(WRange(0, -1));
        c.box->Copy();
        const QString html = ReadClipboard().html;
        EXPECT_EQ(ShownText(html).toStdString(), "\n a  b");
        EXPECT_TRUE(PreformattedStyle(html).startsWith(QString::fromUtf8(c.style))) << html.toStdString();
        EXPECT_TRUE(PreformattedStyle(html).contains(QStringLiteral("white-space:pre")))
            << html.toStdString();
    }
}

// With the empty selection 3 to 3, neither Copy nor Cut touches the clipboard or the text.
TEST_F(RichTextBoxTest, ACopyWithoutSelectionLeavesTheClipboardAsItWas) {
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    fixed.SetText(kColumns);
    fixed.SetSelection(3, 3);
    fixed.Copy();
    fixed.Cut();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    EXPECT_EQ(fixed.GetText().Std(), kColumns);
}

} // namespace
