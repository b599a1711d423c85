/*
 * Drives the main window with real Qt test input: text as key events, clicks at a control's
 * centre, and menu choices made with the mouse on the submenu found to hold the command.
 * OpenMainWindow and CloseMainWindow bracket each GUI test around that input: the first creates
 * the window through the program's own path and makes it active, the second hides menus, destroys
 * and releases it and pumps events, so a later OpenMainWindow starts from nothing.
 */
#include "MainWindowInput.h"

#include "app/Form1.h"
#include "app/Program.h"
#include "platform/forms/WMenu.h"
#include "platform/forms/WMenuItem.h"
#include "platform/forms/WWindow.h"
#include "tests/GuiTestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace maininput {

void KeyIn(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        // For example 'a' (0x61) goes through keyClick, while 'ü' (0xFC) is sent as a
        // Qt::Key_unknown event whose text is the character.
        if (character.unicode() < 0x80)
            QTest::keyClick(widget, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

void Click(WWindow* control) {
    QWidget* widget = control->GetWidget();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void ChooseMenuItem(WMenu* bar, int commandId) {
    ASSERT_NE(bar, nullptr);
    WMenu* submenu = nullptr;
    // Stops at the first top-level submenu that holds commandId, so a later submenu with the same
    // id is never searched.
    for (int position = 0; position < bar->GetCount() && submenu == nullptr; ++position) {
        WMenu* candidate = bar->GetItemAt(position);
        if (candidate != nullptr && candidate->FindItem(commandId) != nullptr)
            submenu = candidate;
    }
    // ASSERT_NE returns from this void function on failure, so no later step runs.
    ASSERT_NE(submenu, nullptr) << "no submenu holds item " << commandId;
    QMenuBar* menuBar = bar->GetMenuBar();
    ASSERT_NE(menuBar, nullptr);
    QMenu* popup = guitest::OpenFromBar(menuBar, *submenu);
    ASSERT_NE(popup, nullptr);
    guitest::ClickItem(popup, submenu->FindItem(commandId)->GetAction());
}

bool OpenMainWindow() {
    // A null result, or any window other than the one the program keeps, counts as failure.
    if (CreateMainWindow() != &MainForm())
        return false;
    QWidget* window = MainForm().GetWidget();
    return window != nullptr && guitest::Activate(window);
}

void CloseMainWindow() {
    guitest::HideOpenMenus();
    // Destroy only runs when the window was created, but the release always does, so a test that
    // failed before opening still leaves no main window behind.
    if (MainForm().IsCreated())
        MainForm().Destroy();
    ReleaseMainWindow();
    guitest::PumpEvents();
}

} // namespace maininput
