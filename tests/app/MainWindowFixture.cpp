#include "MainWindowFixture.h"
#include "MainWindowInput.h"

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
    ASSERT_TRUE(maininput::OpenMainWindow());
}

void MainWindowTest::TearDown() {
    maininput::CloseMainWindow();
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

} // namespace layouttest
