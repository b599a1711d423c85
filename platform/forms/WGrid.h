#pragma once

#include "WControl.h"

#include <optional>

class QStandardItemModel;
class QTableView;

// A grid of text cells (a table view; its model is made with the first row or column). Rows and
// columns grow as cells, titles and widths are set beyond them. Sizes are pixels. A click on a cell raises
// ClickEvent, a double click DoubleClickEvent, both with a WGridEventData.
class WGrid : public WControl {
  public:
    void SetRows(int rows); // -1: unbounded, the grid grows as cells are set
    void SetColumns(int columns);
    int GetRows() const;
    int GetColumns() const;

    // The cell is redrawn at once.
    void SetCellText(int row, int column, const WString& text);
    WString GetCellText(int row, int column) const;

    void SetColumnTitle(int column, const WString& title);
    WString GetColumnTitle(int column) const;
    // A grid whose hidden item is not built yet has laid out nothing: its widths and heights are 0.
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    // For every column and row, existing and new.
    void SetDefaultColumnWidth(int width);
    void SetDefaultRowHeight(int height);
    void SetColumnTitleHeight(int height);
    void SetRowTitleWidth(int width);
    void ShowColumnTitles(bool show = true);
    void ShowRowTitles(bool show = true);
    void ShowGridLines(bool show = true);

    // In-place editing by the user.
    void SetEditable(bool editable);
    bool IsEditable() const;
    void SetWholeRowHighlight(bool wholeRow);
    void SetRangeSelection(bool range);
    // Rows and columns resizable by dragging their title borders.
    void SetResizable(bool resizable);
    // Whether Tab moves between cells or leaves the grid.
    void SetTabMovesBetweenCells(bool moves);

  protected:
    platform::ControlKind Kind() const override { return platform::ControlKind::Grid; }
    bool Accepts(const QWidget* widget) const override;
    void AttachWidget(QWidget* widget) override;
    void StartKept(const platform::WaitingItem* waiting) override;
    void ApplyKept() override;

  private:
    // Settings that need no widget: set on the view when there is one, else taken when it is built.
    struct Settings {
        std::optional<int> rows;
        std::optional<int> columns;
        std::optional<int> defaultColumnWidth;
        std::optional<int> defaultRowHeight;
        std::optional<int> columnTitleHeight;
        std::optional<int> rowTitleWidth;
        std::optional<bool> showColumnTitles;
        std::optional<bool> showRowTitles;
        std::optional<bool> showGridLines;
        std::optional<bool> editable;
        std::optional<bool> wholeRow;
        std::optional<bool> range;
        std::optional<bool> resizable;
        std::optional<bool> tabMovesBetweenCells;
    };
    // Sets the change on the view when there is one.
    void Push(const Settings& change);
    void Apply(QTableView& view, const Settings& change);

    QStandardItemModel* Model(QTableView* view);
    void Grow(int rows, int columns);

    Settings kept_;
};
