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
    // Asking for an item's widget builds the hidden ones the window has not needed yet.
    std::vector<QWidget*> widgets;
    const platform::DialogTemplate* resource = platform::FindDialogTemplate("ID_Form1");
    for (const platform::DialogItem& item : resource->items)
        if (QWidget* widget = form.ItemWidget(item.id))
            widgets.push_back(widget);
    return widgets;
}

std::set<std::string> MainWindowTest::VisibleControlNames() const {
    // Items not built yet are hidden.
    std::set<std::string> names;
    for (QWidget* child : form.ClientWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (platform::TagOf(child).creationOrder != 0 && child->isVisible())
            names.insert(child->objectName().toStdString());
    return names;
}

void MainWindowTest::FocusOn(WWindow* control) {
    control->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([control] { return control->HasFocus(); }, 1000));
}

} // namespace layouttest
