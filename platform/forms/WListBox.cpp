#include "WListBox.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>

namespace {

QString ToQt(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

QListWidget* List(QWidget* widget) {
    return qobject_cast<QListWidget*>(widget);
}

} // namespace

bool WListBox::Accepts(const QWidget* widget) const {
    return qobject_cast<const QListWidget*>(widget) != nullptr;
}

void WListBox::AttachWidget(QWidget* widget) {
    QListWidget* list = List(widget);
    // The one place where a list's selections become events. The selection, not the current row:
    // Qt moves the current row by itself when the list takes the focus. Changes the program makes
    // itself are marked and stay silent.
    QObject::connect(list, &QListWidget::itemSelectionChanged, Bridge(), [this] {
        if (programChange_)
            return;
        const int selected = GetSelectedIndex();
        if (selected < 0)
            return;
        WListEventData data{selected};
        ProcessEvent(SelectEvent, &data);
    });
    QObject::connect(list, &QListWidget::itemClicked, Bridge(),
                     [this, list](QListWidgetItem* item) { Choose(list->row(item)); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, Bridge(), [this, list](QListWidgetItem* item) {
        WListEventData data{list->row(item)};
        ProcessEvent(DoubleClickEvent, &data);
    });
}

bool WListBox::FilterEvent(QObject* watched, QEvent* event) {
    QListWidget* list = List(GetWidget());
    if (list != nullptr && watched == list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool choosing =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        // Only a list whose choice is handled takes the keys; any other passes Enter on to the
        // window's default button.
        if (plain && choosing && GetEventHandlerCount(ClickEvent) > 0) {
            const int current = list->currentRow();
            if (current >= 0) {
                // As a click: the line chosen is the selected one when the event arrives.
                if (!list->item(current)->isSelected())
                    list->setCurrentRow(current, QItemSelectionModel::ClearAndSelect);
                Choose(current);
            }
            // Enter must not reach the window's default button.
            return true;
        }
    }
    return WControl::FilterEvent(watched, event);
}

void WListBox::Choose(int position) {
    if (position < 0 || position >= GetCount())
        return;
    WListEventData data{position};
    ProcessEvent(ClickEvent, &data);
}

int WListBox::AddString(const WString& text) {
    return InsertString(GetCount(), text);
}

int WListBox::InsertString(int position, const WString& text) {
    QListWidget* list = List(EnsureWidget());
    if (list == nullptr)
        return -1;
    if (position < 0 || position > list->count())
        position = list->count();
    programChange_ = true;
    list->insertItem(position, ToQt(text));
    programChange_ = false;
    return position;
}

void WListBox::RemoveAll() {
    QListWidget* list = List(GetWidget());
    if (list == nullptr)
        return;
    programChange_ = true;
    list->clear();
    programChange_ = false;
    // As the Windows list, an emptied list starts at its top again: Qt would keep the scroll
    // position of a hidden list, and its next lines would show from the middle.
    list->verticalScrollBar()->setValue(0);
    list->horizontalScrollBar()->setValue(0);
}

int WListBox::GetCount() const {
    QListWidget* list = List(GetWidget());
    return list ? list->count() : 0;
}

WString WListBox::GetString(int position) const {
    QListWidget* list = List(GetWidget());
    if (list == nullptr || position < 0 || position >= list->count())
        return WString();
    return WString(list->item(position)->text().toStdString());
}

int WListBox::GetSelectedIndex() const {
    QListWidget* list = List(GetWidget());
    if (list == nullptr)
        return -1;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void WListBox::SetSelectedIndex(int position) {
    QListWidget* list = List(GetWidget());
    if (list == nullptr)
        return;
    programChange_ = true;
    if (position < 0 || position >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(position);
    }
    programChange_ = false;
}
