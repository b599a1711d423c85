#include "MainWindowFixture.h"

#include "app/Program.h"
#include "platform/forms/DialogBuilder.h"
#include "platform/forms/WApplication.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace layouttest {

void MainWindowTest::SetUp() {
    platform::EnsureGuiApplication();
    // Each test starts from the state of a fresh program start.
    form.model = engine::TournamentModel();
    ASSERT_EQ(CreateMainWindow(), &form);
    QWidget* window = form.GetWidget();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void MainWindowTest::TearDown() {
    HideOpenMenus();
    if (form.IsCreated())
        form.Destroy();
    ReleaseMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<QWidget*> MainWindowTest::TemplateWidgets() const {
    std::vector<QWidget*> widgets;
    for (QWidget* child : form.ClientWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (platform::TagOf(child).creationOrder != 0)
            widgets.push_back(child);
    return widgets;
}

std::set<std::string> MainWindowTest::VisibleControlNames() const {
    std::set<std::string> names;
    for (QWidget* widget : TemplateWidgets())
        if (widget->isVisible())
            names.insert(widget->objectName().toStdString());
    return names;
}

void MainWindowTest::FocusOn(WWindow* control) {
    control->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([control] { return control->HasFocus(); }, 1000));
}

void HideOpenMenus() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(widget) != nullptr && widget->isVisible())
            widget->hide();
}

} // namespace layouttest
