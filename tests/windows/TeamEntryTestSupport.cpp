/*
 * Implements the TeamEntryTest fixture: each test gets a fresh base directory from host, and the
 * Form4's model points at it. Files are produced by the engine's TournamentModel writers, in the
 * format the window reads. Helpers drive the window with real Qt key and mouse events and read its
 * boxes, list and grid back as std::string. TearDown closes open menus, clears the help popup
 * handler and destroys a window still open before host is closed.
 */
#include "TeamEntryTestSupport.h"

#include "tests/BaseDirectory.h"
#include "tests/app/MainWindowInput.h"

#include "platform/base/DocumentFile.h"
#include "platform/forms/WApplication.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WHelp.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace teamtest {

namespace fs = std::filesystem;

namespace {

// QTest::keyClicks knows only ASCII; a Latin-1 letter goes as the key of its capital, which is how
// Qt numbers those keys, with the letter as the event's text.
void TypeKeys(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // Example: 'ö' (U+00F6) is sent as key U+00D6 with the text "ö".
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

} // namespace

TeamEntryTest::TeamEntryTest() = default;
TeamEntryTest::~TeamEntryTest() = default;

void TeamEntryTest::SetUp() {
    ASSERT_TRUE(host.Make());
    base = host.Base();
    form.model.baseDirectory = WString(base.string());
}

void TeamEntryTest::TearDown() {
    guitest::HideOpenMenus();
    platform::SetHelpPopupHandler(nullptr);
    // After saving or cancelling the window is already gone, so Destroy runs only for a window
    // left open.
    if (form.IsCreated())
        form.Destroy();
    host.Close();
}

void TeamEntryTest::WriteScratchCopy(const std::string& name, int teamCount) const {
    engine::TournamentModel writer;
    writer.baseDirectory = WString(base.string());
    writer.teamCount = teamCount;
    // Integer division: 3 teams give 1 lane, 2 teams give 1.
    writer.laneCount = teamCount / 2;
    writer.tournamentName = WString(name);
    platform::Document document;
    writer.BuildTournamentText(document);
    ASSERT_TRUE(platform::SaveDocument(writer.ScratchCopyPath(), document));
}

void TeamEntryTest::WriteTeamFile(const std::string& name, const std::vector<TeamTexts>& teams) const {
    engine::TournamentModel writer;
    writer.baseDirectory = WString(base.string());
    writer.tournamentName = WString(name);
    writer.teamCount = static_cast<int>(teams.size());
    for (std::size_t i = 0; i < teams.size(); ++i) {
        // An ASSERT in a helper returns only from the helper, so a team of the wrong size stops
        // this file being written and the test goes on.
        ASSERT_EQ(teams[i].size(), 7u);
        // The start number text is stored as given, which is how a file can hold "3" for its first
        // team.
        writer.startNumberTexts[i] = WString(teams[i][0]);
        writer.clubNames[i] = WString(teams[i][1]);
        writer.captainNames[i] = WString(teams[i][2]);
        writer.player2Names[i] = WString(teams[i][3]);
        writer.player3Names[i] = WString(teams[i][4]);
        writer.player4Names[i] = WString(teams[i][5]);
        writer.player5Names[i] = WString(teams[i][6]);
    }
    platform::Document document;
    writer.BuildTeamText(document);
    ASSERT_TRUE(platform::SaveDocument(writer.TeamFilePath(), document));
}

fs::path TeamEntryTest::TeamFile(const std::string& name) const {
    // Built by hand rather than through TeamFilePath, so tests reading it also check where the
    // program writes.
    return base / "Turniere" / "Mannschaften" / ("Mannschaften_" + name + ".rtf");
}

std::vector<std::string> TeamEntryTest::TeamFileParagraphs(const std::string& name) const {
    return testdirs::ParagraphsOrNone(TeamFile(name));
}

std::string TeamEntryTest::ReadBytes(const fs::path& file) const {
    return testdirs::ReadBytes(file);
}

bool TeamEntryTest::Open() {
    return guitest::OpenOver(form, parent);
}

bool TeamEntryTest::WaitUntilClosed() {
    // Processes events for up to 2000 ms and returns false if the window is still created then.
    return QTest::qWaitFor([this] { return !form.IsCreated(); }, 2000);
}

TeamTexts TeamEntryTest::Boxes() const {
    TeamTexts texts;
    for (WTextBox* box : {form.textb_startnummer, form.textb_vereinsname, form.textb_spielfuehrer,
                          form.textb_spieler2, form.textb_spieler3, form.textb_spieler4, form.textb_spieler5})
        texts.push_back(box->GetText().Std());
    return texts;
}

std::vector<std::string> TeamEntryTest::ListLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form.listenfeld_mannsch->GetCount(); ++i)
        lines.push_back(form.listenfeld_mannsch->GetString(i).Std());
    return lines;
}

std::vector<std::string> TeamEntryTest::GridRow(int row) const {
    std::vector<std::string> cells;
    // Always seven cells, matching TeamTexts, whatever the grid's column count.
    for (int column = 0; column < 7; ++column)
        cells.push_back(form.grid_mannsch->GetCellText(row, column).Std());
    return cells;
}

std::vector<std::string> TeamEntryTest::GridTitles() const {
    std::vector<std::string> titles;
    for (int column = 0; column < form.grid_mannsch->GetColumns(); ++column)
        titles.push_back(form.grid_mannsch->GetColumnTitle(column).Std());
    return titles;
}

WWindow* TeamEntryTest::FocusedControl() {
    // Returns the wrapper of the focused widget, so tests can compare it with the form's control
    // pointers.
    return WWindow::FromWidget(QApplication::focusWidget());
}

void TeamEntryTest::AnswerOk(std::size_t count) {
    guitest::AnswerOk(script, count);
}

std::vector<std::string> TeamEntryTest::TakeMessages() {
    return guitest::TakeMessageLines(script);
}

void TeamEntryTest::Type(WTextBox* box, const QString& text) {
    // Clicking focuses the box and End keeps its text, so the typed text is appended.
    Click(box);
    QTest::keyClick(box->GetWidget(), Qt::Key_End);
    TypeKeys(box->GetWidget(), text);
}

void TeamEntryTest::Retype(WTextBox* box, const QString& text) {
    Click(box);
    // Ctrl+A selects all, so typing replaces the text; for an empty text Delete removes the
    // selection, which typing nothing would leave.
    QTest::keyClick(box->GetWidget(), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box->GetWidget(), Qt::Key_Delete);
    else
        TypeKeys(box->GetWidget(), text);
}

void TeamEntryTest::Click(WWindow* control) {
    maininput::Click(control);
}

void TeamEntryTest::ClickListLine(int line) {
    auto* list = qobject_cast<QListWidget*>(form.listenfeld_mannsch->GetWidget());
    ASSERT_NE(list, nullptr);
    QListWidgetItem* item = list->item(line);
    ASSERT_NE(item, nullptr) << "no list line " << line;
    // Scrolling first puts the item's rectangle inside the viewport, so the click at its centre
    // hits it.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void TeamEntryTest::TypeNames(const TeamTexts& team) {
    ASSERT_EQ(team.size(), 7u);
    WTextBox* boxes[] = {form.textb_vereinsname, form.textb_spielfuehrer, form.textb_spieler2,
                         form.textb_spieler3,    form.textb_spieler4,     form.textb_spieler5};
    // Starts at team[1]: the start number box is left as it is, keeping the proposed or retyped
    // number.
    for (int i = 0; i < 6; ++i)
        Retype(boxes[i], QString::fromStdString(team[i + 1]));
}

} // namespace teamtest
