#include "WGrid.h"

#include "DialogItems.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

QString ToQt(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

QTableView* View(QWidget* widget) {
    return qobject_cast<QTableView*>(widget);
}

QStandardItemModel* ModelOf(QWidget* widget) {
    QTableView* view = View(widget);
    return view != nullptr ? qobject_cast<QStandardItemModel*>(view->model()) : nullptr;
}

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

QStandardItemModel* WGrid::Model() {
    QTableView* view = View(GetWidget());
    if (view == nullptr)
        return nullptr;
    if (QStandardItemModel* model = ModelOf(view))
        return model;
    // Connecting a view to its model is most of a grid's cost; an empty grid has none yet.
    auto* model = new QStandardItemModel(view);
    view->setModel(model);
    return model;
}

void WGrid::Grow(int rows, int columns) {
    GetWidget();
    if (rows <= GetRows() && columns <= GetColumns())
        return;
    QStandardItemModel* model = Model();
    if (model == nullptr)
        return;
    if (rows > model->rowCount())
        model->setRowCount(rows);
    if (columns > model->columnCount())
        model->setColumnCount(columns);
}

void WGrid::SetRows(int rows) {
    // A grid not built yet is built with them, as a template's grid is.
    if (platform::WaitingItem* waiting = Waiting()) {
        if (rows >= 0)
            waiting->item.rows = rows;
        return;
    }
    WhenBuilt([this, rows] {
        // No model is made just to hold no rows.
        QStandardItemModel* model = rows > 0 ? Model() : ModelOf(GetWidget());
        if (model != nullptr && rows >= 0)
            model->setRowCount(rows);
    });
}

void WGrid::SetColumns(int columns) {
    if (platform::WaitingItem* waiting = Waiting()) {
        if (columns >= 0)
            waiting->item.columns = columns;
        return;
    }
    WhenBuilt([this, columns] {
        QStandardItemModel* model = columns > 0 ? Model() : ModelOf(GetWidget());
        if (model != nullptr && columns >= 0)
            model->setColumnCount(columns);
    });
}

int WGrid::GetRows() const {
    if (const platform::WaitingItem* waiting = Waiting())
        return std::max(waiting->item.rows, 0);
    const QStandardItemModel* model = ModelOf(GetWidget());
    return model ? model->rowCount() : 0;
}

int WGrid::GetColumns() const {
    if (const platform::WaitingItem* waiting = Waiting())
        return std::max(waiting->item.columns, 0);
    const QStandardItemModel* model = ModelOf(GetWidget());
    return model ? model->columnCount() : 0;
}

void WGrid::SetCellText(int row, int column, const WString& text) {
    if (row < 0 || column < 0)
        return;
    Grow(row + 1, column + 1);
    QStandardItemModel* model = ModelOf(GetWidget());
    if (model == nullptr)
        return;
    QStandardItem* item = model->item(row, column);
    if (item == nullptr) {
        item = new QStandardItem();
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
    return item ? WString(item->text().toStdString()) : WString();
}

void WGrid::ClearCells() {
    QStandardItemModel* model = ModelOf(GetWidget());
    if (model == nullptr || model->rowCount() == 0 || model->columnCount() == 0)
        return;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            delete model->takeItem(row, column);
    // takeItem leaves the cells empty without telling the view.
    emit model->dataChanged(model->index(0, 0),
                            model->index(model->rowCount() - 1, model->columnCount() - 1));
}

void WGrid::SetColumnTitle(int column, const WString& title) {
    if (column < 0)
        return;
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
    return view ? view->columnWidth(column) : 0;
}

void WGrid::SetRowHeight(int row, int height) {
    if (row < 0)
        return;
    Grow(row + 1, 0);
    if (QTableView* view = View(GetWidget()))
        view->setRowHeight(row, height);
}

int WGrid::GetRowHeight(int row) const {
    QTableView* view = View(GetWidget());
    return view ? view->rowHeight(row) : 0;
}

void WGrid::SetDefaultColumnWidth(int width) {
    WhenBuilt([this, width] {
        QTableView* view = View(GetWidget());
        if (view == nullptr)
            return;
        view->horizontalHeader()->setDefaultSectionSize(width);
        for (int column = 0; column < GetColumns(); ++column)
            view->setColumnWidth(column, width);
    });
}

void WGrid::SetDefaultRowHeight(int height) {
    WhenBuilt([this, height] {
        QTableView* view = View(GetWidget());
        if (view == nullptr)
            return;
        view->verticalHeader()->setDefaultSectionSize(height);
        for (int row = 0; row < GetRows(); ++row)
            view->setRowHeight(row, height);
    });
}

void WGrid::SetColumnTitleHeight(int height) {
    WhenBuilt([this, height] {
        if (QTableView* view = View(GetWidget()))
            view->horizontalHeader()->setFixedHeight(height);
    });
}

void WGrid::SetRowTitleWidth(int width) {
    WhenBuilt([this, width] {
        if (QTableView* view = View(GetWidget()))
            view->verticalHeader()->setFixedWidth(width);
    });
}

void WGrid::ShowColumnTitles(bool show) {
    WhenBuilt([this, show] {
        if (QTableView* view = View(GetWidget()))
            view->horizontalHeader()->setVisible(show);
    });
}

void WGrid::ShowRowTitles(bool show) {
    WhenBuilt([this, show] {
        if (QTableView* view = View(GetWidget()))
            view->verticalHeader()->setVisible(show);
    });
}

void WGrid::ShowGridLines(bool show) {
    WhenBuilt([this, show] {
        if (QTableView* view = View(GetWidget()))
            view->setShowGrid(show);
    });
}

void WGrid::SetEditable(bool editable) {
    // A grid not built yet is not editable, and IsEditable answers without building it.
    if (editable)
        GetWidget();
    WhenBuilt([this, editable] {
        QTableView* view = View(GetWidget());
        if (view == nullptr)
            return;
        view->setEditTriggers(editable
                                  ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                        QAbstractItemView::AnyKeyPressed
                                  : QAbstractItemView::NoEditTriggers);
        if (QStandardItemModel* model = ModelOf(view))
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    if (QStandardItem* item = model->item(row, column))
                        item->setFlags(editable ? kReadOnlyCell | Qt::ItemIsEditable : kReadOnlyCell);
    });
}

bool WGrid::IsEditable() const {
    QTableView* view = View(GetWidget());
    return view != nullptr && view->editTriggers() != QAbstractItemView::NoEditTriggers;
}

void WGrid::SetWholeRowHighlight(bool wholeRow) {
    WhenBuilt([this, wholeRow] {
        if (QTableView* view = View(GetWidget()))
            view->setSelectionBehavior(wholeRow ? QAbstractItemView::SelectRows
                                                : QAbstractItemView::SelectItems);
    });
}

void WGrid::SetRangeSelection(bool range) {
    WhenBuilt([this, range] {
        if (QTableView* view = View(GetWidget()))
            view->setSelectionMode(range ? QAbstractItemView::ContiguousSelection
                                         : QAbstractItemView::SingleSelection);
    });
}

void WGrid::SetResizable(bool resizable) {
    WhenBuilt([this, resizable] {
        QTableView* view = View(GetWidget());
        if (view == nullptr)
            return;
        const QHeaderView::ResizeMode mode = resizable ? QHeaderView::Interactive : QHeaderView::Fixed;
        view->horizontalHeader()->setSectionResizeMode(mode);
        view->verticalHeader()->setSectionResizeMode(mode);
    });
}

void WGrid::SetTabMovesBetweenCells(bool moves) {
    WhenBuilt([this, moves] {
        if (QTableView* view = View(GetWidget()))
            view->setTabKeyNavigation(moves);
    });
}
