#include "WGrid.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

QString ToQt(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

QTableWidget* Table(QWidget* widget) {
    return qobject_cast<QTableWidget*>(widget);
}

constexpr Qt::ItemFlags kReadOnlyCell = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

} // namespace

bool WGrid::Accepts(const QWidget* widget) const {
    return qobject_cast<const QTableWidget*>(widget) != nullptr;
}

void WGrid::AttachWidget(QWidget* widget) {
    QTableWidget* table = Table(widget);
    // The one place where a grid's clicks become events.
    QObject::connect(table, &QTableWidget::cellClicked, Bridge(), [this](int row, int column) {
        WGridEventData data{row, column};
        ProcessEvent(ClickEvent, &data);
    });
    QObject::connect(table, &QTableWidget::cellDoubleClicked, Bridge(), [this](int row, int column) {
        WGridEventData data{row, column};
        ProcessEvent(DoubleClickEvent, &data);
    });
}

void WGrid::Grow(int rows, int columns) {
    QTableWidget* table = Table(GetWidget());
    if (table == nullptr)
        return;
    if (rows > table->rowCount())
        table->setRowCount(rows);
    if (columns > table->columnCount())
        table->setColumnCount(columns);
}

void WGrid::SetRows(int rows) {
    if (QTableWidget* table = Table(GetWidget()))
        if (rows >= 0)
            table->setRowCount(rows);
}

void WGrid::SetColumns(int columns) {
    if (QTableWidget* table = Table(GetWidget()))
        if (columns >= 0)
            table->setColumnCount(columns);
}

int WGrid::GetRows() const {
    QTableWidget* table = Table(GetWidget());
    return table ? table->rowCount() : 0;
}

int WGrid::GetColumns() const {
    QTableWidget* table = Table(GetWidget());
    return table ? table->columnCount() : 0;
}

void WGrid::SetCellText(int row, int column, const WString& text) {
    QTableWidget* table = Table(GetWidget());
    if (table == nullptr || row < 0 || column < 0)
        return;
    Grow(row + 1, column + 1);
    QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem();
        item->setFlags(IsEditable() ? kReadOnlyCell | Qt::ItemIsEditable : kReadOnlyCell);
        table->setItem(row, column, item);
    }
    item->setText(ToQt(text));
    if (table->isVisible())
        table->viewport()->repaint(table->visualItemRect(item));
}

WString WGrid::GetCellText(int row, int column) const {
    QTableWidget* table = Table(GetWidget());
    if (table == nullptr)
        return WString();
    const QTableWidgetItem* item = table->item(row, column);
    return item ? WString(item->text().toStdString()) : WString();
}

void WGrid::ClearCells() {
    if (QTableWidget* table = Table(GetWidget()))
        table->clearContents();
}

void WGrid::SetColumnTitle(int column, const WString& title) {
    QTableWidget* table = Table(GetWidget());
    if (table == nullptr || column < 0)
        return;
    Grow(0, column + 1);
    table->setHorizontalHeaderItem(column, new QTableWidgetItem(ToQt(title)));
}

WString WGrid::GetColumnTitle(int column) const {
    QTableWidget* table = Table(GetWidget());
    const QTableWidgetItem* item = table ? table->horizontalHeaderItem(column) : nullptr;
    return item ? WString(item->text().toStdString()) : WString();
}

void WGrid::SetColumnWidth(int column, int width) {
    QTableWidget* table = Table(GetWidget());
    if (table == nullptr || column < 0)
        return;
    Grow(0, column + 1);
    table->setColumnWidth(column, width);
}

int WGrid::GetColumnWidth(int column) const {
    QTableWidget* table = Table(GetWidget());
    return table ? table->columnWidth(column) : 0;
}

void WGrid::SetRowHeight(int row, int height) {
    QTableWidget* table = Table(GetWidget());
    if (table == nullptr || row < 0)
        return;
    Grow(row + 1, 0);
    table->setRowHeight(row, height);
}

int WGrid::GetRowHeight(int row) const {
    QTableWidget* table = Table(GetWidget());
    return table ? table->rowHeight(row) : 0;
}

void WGrid::SetDefaultColumnWidth(int width) {
    QTableWidget* table = Table(GetWidget());
    if (table == nullptr)
        return;
    table->horizontalHeader()->setDefaultSectionSize(width);
    for (int column = 0; column < table->columnCount(); ++column)
        table->setColumnWidth(column, width);
}

void WGrid::SetDefaultRowHeight(int height) {
    QTableWidget* table = Table(GetWidget());
    if (table == nullptr)
        return;
    table->verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, height);
}

void WGrid::SetColumnTitleHeight(int height) {
    if (QTableWidget* table = Table(GetWidget()))
        table->horizontalHeader()->setFixedHeight(height);
}

void WGrid::SetRowTitleWidth(int width) {
    if (QTableWidget* table = Table(GetWidget()))
        table->verticalHeader()->setFixedWidth(width);
}

void WGrid::ShowColumnTitles(bool show) {
    if (QTableWidget* table = Table(GetWidget()))
        table->horizontalHeader()->setVisible(show);
}

void WGrid::ShowRowTitles(bool show) {
    if (QTableWidget* table = Table(GetWidget()))
        table->verticalHeader()->setVisible(show);
}

void WGrid::ShowGridLines(bool show) {
    if (QTableWidget* table = Table(GetWidget()))
        table->setShowGrid(show);
}

void WGrid::SetEditable(bool editable) {
    QTableWidget* table = Table(GetWidget());
    if (table == nullptr)
        return;
    table->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                          QAbstractItemView::AnyKeyPressed
                                    : QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (QTableWidgetItem* item = table->item(row, column))
                item->setFlags(editable ? kReadOnlyCell | Qt::ItemIsEditable : kReadOnlyCell);
}

bool WGrid::IsEditable() const {
    QTableWidget* table = Table(GetWidget());
    return table != nullptr && table->editTriggers() != QAbstractItemView::NoEditTriggers;
}

void WGrid::SetWholeRowHighlight(bool wholeRow) {
    if (QTableWidget* table = Table(GetWidget()))
        table->setSelectionBehavior(wholeRow ? QAbstractItemView::SelectRows
                                             : QAbstractItemView::SelectItems);
}

void WGrid::SetRangeSelection(bool range) {
    if (QTableWidget* table = Table(GetWidget()))
        table->setSelectionMode(range ? QAbstractItemView::ContiguousSelection
                                      : QAbstractItemView::SingleSelection);
}

void WGrid::SetResizable(bool resizable) {
    QTableWidget* table = Table(GetWidget());
    if (table == nullptr)
        return;
    const QHeaderView::ResizeMode mode = resizable ? QHeaderView::Interactive : QHeaderView::Fixed;
    table->horizontalHeader()->setSectionResizeMode(mode);
    table->verticalHeader()->setSectionResizeMode(mode);
}

void WGrid::SetTabMovesBetweenCells(bool moves) {
    if (QTableWidget* table = Table(GetWidget()))
        table->setTabKeyNavigation(moves);
}
