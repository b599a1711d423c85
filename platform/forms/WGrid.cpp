/*
 * Wraps a table view whose QStandardItemModel is made only when the first row or column is needed.
 * Layout and behaviour settings go through Push with the value also kept in kept_: they are
 * applied at once when a view exists, and StartKept and ApplyKept carry them over when the widget
 * is built later. Rows and columns only grow as cells, titles and widths are set beyond them.
 * Clicks reach the form's event handlers through the connections made in AttachWidget.
 */
#include "WGrid.h"

#include "DialogItems.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

QString ToQt(const WString& text) {
    // The byte length is given explicitly, so the text's full UTF-8 bytes are converted.
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

QTableView* View(QWidget* widget) {
    return qobject_cast<QTableView*>(widget);
}

QStandardItemModel* ModelOf(QWidget* widget) {
    QTableView* view = View(widget);
    return view != nullptr ? qobject_cast<QStandardItemModel*>(view->model()) : nullptr;
}

// Cells are always selectable and enabled; ItemIsEditable is added only while the grid is
// editable.
constexpr Qt::ItemFlags kReadOnlyCell = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

} // namespace

bool WGrid::Accepts(const QWidget* widget) const {
    return qobject_cast<const QTableView*>(widget) != nullptr;
}

void WGrid::AttachWidget(QWidget* widget) {
    QTableView* view = View(widget);
    // The one place where a grid's clicks become events.
    QObject::connect(view, &QTableView::clicked, Bridge(), [this](const QModelIndex& index) {
        WGridEventData data{index.row(), index.column()};
        ProcessEvent(ClickEvent, &data);
    });
    QObject::connect(view, &QTableView::doubleClicked, Bridge(), [this](const QModelIndex& index) {
        WGridEventData data{index.row(), index.column()};
        ProcessEvent(DoubleClickEvent, &data);
    });
}

void WGrid::StartKept(const platform::WaitingItem* waiting) {
    WControl::StartKept(waiting);
    // The settings start empty for the new widget. Template sizes below zero are clamped to 0, so
    // a template with rows -1 builds a grid of 0 rows.
    kept_ = Settings();
    // A grid not built yet is built with its template's rows and columns.
    if (waiting != nullptr) {
        kept_.rows = std::max(waiting->item.rows, 0);
        kept_.columns = std::max(waiting->item.columns, 0);
    }
}

void WGrid::ApplyKept() {
    WControl::ApplyKept();
    // Whatever was set before the widget existed is replayed onto the new view.
    Push(kept_);
}

void WGrid::Push(const Settings& change) {
    if (QTableView* view = View(GetWidget()))
        Apply(*view, change);
}

void WGrid::Apply(QTableView& view, const Settings& change) {
    // No model is made just to hold no rows or columns.
    if (change.rows)
        if (QStandardItemModel* model = *change.rows > 0 ? Model(&view) : ModelOf(&view))
            model->setRowCount(*change.rows);
    if (change.columns)
        if (QStandardItemModel* model = *change.columns > 0 ? Model(&view) : ModelOf(&view))
            model->setColumnCount(*change.columns);
    // The new default is for sections added later; the loop also resizes the existing ones.
    if (change.defaultColumnWidth) {
        view.horizontalHeader()->setDefaultSectionSize(*change.defaultColumnWidth);
        for (int column = 0; column < GetColumns(); ++column)
            view.setColumnWidth(column, *change.defaultColumnWidth);
    }
    if (change.defaultRowHeight) {
        view.verticalHeader()->setDefaultSectionSize(*change.defaultRowHeight);
        for (int row = 0; row < GetRows(); ++row)
            view.setRowHeight(row, *change.defaultRowHeight);
    }
    if (change.columnTitleHeight)
        view.horizontalHeader()->setFixedHeight(*change.columnTitleHeight);
    if (change.rowTitleWidth)
        view.verticalHeader()->setFixedWidth(*change.rowTitleWidth);
    if (change.showColumnTitles)
        view.horizontalHeader()->setVisible(*change.showColumnTitles);
    if (change.showRowTitles)
        view.verticalHeader()->setVisible(*change.showRowTitles);
    if (change.showGridLines)
        view.setShowGrid(*change.showGridLines);
    if (change.editable) {
        const bool editable = *change.editable;
        view.setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                            QAbstractItemView::AnyKeyPressed
                                      : QAbstractItemView::NoEditTriggers);
        // Cells that already exist get their flags changed here; cells made later take theirs from
        // IsEditable in SetCellText.
        if (QStandardItemModel* model = ModelOf(&view))
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    if (QStandardItem* item = model->item(row, column))
                        item->setFlags(editable ? kReadOnlyCell | Qt::ItemIsEditable : kReadOnlyCell);
    }
    if (change.wholeRow)
        view.setSelectionBehavior(*change.wholeRow ? QAbstractItemView::SelectRows
                                                   : QAbstractItemView::SelectItems);
    if (change.range)
        view.setSelectionMode(*change.range ? QAbstractItemView::ContiguousSelection
                                            : QAbstractItemView::SingleSelection);
    if (change.resizable) {
        const QHeaderView::ResizeMode mode =
            *change.resizable ? QHeaderView::Interactive : QHeaderView::Fixed;
        view.horizontalHeader()->setSectionResizeMode(mode);
        view.verticalHeader()->setSectionResizeMode(mode);
    }
    if (change.tabMovesBetweenCells)
        view.setTabKeyNavigation(*change.tabMovesBetweenCells);
}

QStandardItemModel* WGrid::Model(QTableView* view) {
    if (QStandardItemModel* model = ModelOf(view))
        return model;
    // Connecting a view to its model is most of a grid's cost; an empty grid has none yet.
    auto* model = new QStandardItemModel(view);
    view->setModel(model);
    return model;
}

void WGrid::Grow(int rows, int columns) {
    QTableView* view = View(EnsureWidget());
    // The grid only grows, never shrinks. On a 3x2 grid, Grow(5, 2) raises the rows to 5 and
    // leaves the columns at 2. EnsureWidget builds the widget if it does not exist yet.
    if (view == nullptr || (rows <= GetRows() && columns <= GetColumns()))
        return;
    QStandardItemModel* model = Model(view);
    if (rows > model->rowCount())
        model->setRowCount(rows);
    if (columns > model->columnCount())
        model->setColumnCount(columns);
}

void WGrid::SetRows(int rows) {
    // Negative counts are ignored and change nothing.
    if (rows >= 0)
        Push(KeepOne(kept_, &Settings::rows, rows));
}

void WGrid::SetColumns(int columns) {
    if (columns >= 0)
        Push(KeepOne(kept_, &Settings::columns, columns));
}

int WGrid::GetRows() const {
    const QStandardItemModel* model = ModelOf(GetWidget());
    // Without a model, the kept count answers, or 0 if none was set.
    return model ? model->rowCount() : kept_.rows.value_or(0);
}

int WGrid::GetColumns() const {
    const QStandardItemModel* model = ModelOf(GetWidget());
    return model ? model->columnCount() : kept_.columns.value_or(0);
}

void WGrid::SetCellText(int row, int column, const WString& text) {
    if (row < 0 || column < 0)
        return;
    // The grid grows to include the cell, so SetCellText(4, 1) on a 3x2 grid leaves it with 5 rows
    // and 2 columns.
    Grow(row + 1, column + 1);
    QStandardItemModel* model = ModelOf(GetWidget());
    if (model == nullptr)
        return;
    QStandardItem* item = model->item(row, column);
    if (item == nullptr) {
        item = new QStandardItem();
        // A new cell takes the grid's current editability.
        item->setFlags(IsEditable() ? kReadOnlyCell | Qt::ItemIsEditable : kReadOnlyCell);
        model->setItem(row, column, item);
    }
    item->setText(ToQt(text));
    QTableView* view = View(GetWidget());
    if (view->isVisible())
        view->viewport()->repaint(view->visualRect(item->index()));
}

WString WGrid::GetCellText(int row, int column) const {
    const QStandardItemModel* model = ModelOf(GetWidget());
    const QStandardItem* item = model ? model->item(row, column) : nullptr;
    // A missing model or cell gives an empty string; the text comes back as UTF-8.
    return item ? WString(item->text().toStdString()) : WString();
}

void WGrid::SetColumnTitle(int column, const WString& title) {
    if (column < 0)
        return;
    // Passing 0 rows grows only the columns. The new header item replaces any earlier title of
    // that column.
    Grow(0, column + 1);
    if (QStandardItemModel* model = ModelOf(GetWidget()))
        model->setHorizontalHeaderItem(column, new QStandardItem(ToQt(title)));
}

WString WGrid::GetColumnTitle(int column) const {
    const QStandardItemModel* model = ModelOf(GetWidget());
    const QStandardItem* item = model ? model->horizontalHeaderItem(column) : nullptr;
    return item ? WString(item->text().toStdString()) : WString();
}

void WGrid::SetColumnWidth(int column, int width) {
    if (column < 0)
        return;
    Grow(0, column + 1);
    if (QTableView* view = View(GetWidget()))
        view->setColumnWidth(column, width);
}

int WGrid::GetColumnWidth(int column) const {
    QTableView* view = View(GetWidget());
    // A grid with no view answers 0.
    return view ? view->columnWidth(column) : 0;
}

void WGrid::SetDefaultColumnWidth(int width) {
    Push(KeepOne(kept_, &Settings::defaultColumnWidth, width));
}

void WGrid::SetDefaultRowHeight(int height) {
    Push(KeepOne(kept_, &Settings::defaultRowHeight, height));
}

void WGrid::SetColumnTitleHeight(int height) {
    Push(KeepOne(kept_, &Settings::columnTitleHeight, height));
}

void WGrid::SetRowTitleWidth(int width) {
    Push(KeepOne(kept_, &Settings::rowTitleWidth, width));
}

void WGrid::ShowColumnTitles(bool show) {
    Push(KeepOne(kept_, &Settings::showColumnTitles, show));
}

void WGrid::ShowRowTitles(bool show) {
    Push(KeepOne(kept_, &Settings::showRowTitles, show));
}

void WGrid::ShowGridLines(bool show) {
    Push(KeepOne(kept_, &Settings::showGridLines, show));
}

void WGrid::SetEditable(bool editable) {
    // A grid not built yet is not editable, and IsEditable answers without building it.
    if (editable)
        EnsureWidget();
    Push(KeepOne(kept_, &Settings::editable, editable));
}

bool WGrid::IsEditable() const {
    QTableView* view = View(GetWidget());
    // Editability is read back from the view's edit triggers rather than from kept_.
    return view != nullptr && view->editTriggers() != QAbstractItemView::NoEditTriggers;
}

void WGrid::SetWholeRowHighlight(bool wholeRow) {
    Push(KeepOne(kept_, &Settings::wholeRow, wholeRow));
}

void WGrid::SetRangeSelection(bool range) {
    Push(KeepOne(kept_, &Settings::range, range));
}

void WGrid::SetResizable(bool resizable) {
    Push(KeepOne(kept_, &Settings::resizable, resizable));
}

void WGrid::SetTabMovesBetweenCells(bool moves) {
    Push(KeepOne(kept_, &Settings::tabMovesBetweenCells, moves));
}
