#pragma once
// TStringGrid: a grid of text cells as the forms use it for input and
// results. Fixed rows and columns hold text like any other cell, are drawn
// as headers and stay in place when the grid scrolls. Sizes are pixels
// (print jobs read ColWidths and RowHeights; 4 pixels make 1 mm on paper).
// Cell texts are kept exactly as set (no trimming, no number formatting).
//
// Editing (goEditing): typing a character or F2 opens the cell editor;
// every change of the editor's text is stored in the cell at once and
// reported through OnSetEditText. Enter reaches OnKeyDown / OnKeyPress and
// then closes the editor (or opens it on a cell not being edited), so a
// handler that moves Row on Enter walks down the column. Esc closes it.
// A message box raised from one of these handlers leaves the editor and its
// text in place; switching to another window is not a focus exit. Where the
// box refused the text of the key just typed, the text is offered selected:
// the next key starts a new try.
//
// Tab after the last cell (with goTabs; else Tab at once) and Ctrl+Tab from
// any cell leave the grid to the next control; Shift+Tab before the first
// cell and Ctrl+Shift+Tab to the previous one. Such a leave asks
// OnSelectCell first, as a move does, with (-1, -1) for the cell: a
// refused cell keeps the keys.
//
// A cell whose check refused its text with a box (while it was typed, or
// where it was to be left) is taken back by Escape: the cell gets the text
// it held before its typing, reported through OnSetEditText as typing is.
// A refused text is never taken, so the text before stays at hand until
// the cell holds one its check takes, the keys move to another cell or the
// program writes the cell.
//
// A grid without goEditing shows results: Enter, Space, Delete, Backspace
// and typed characters reach none of its or the form's key handlers (they
// would act on the results as if on an entry); moving keys, Escape and F1
// do as usual.

#include "ui/ControlsBase.h"

#include <QAbstractScrollArea>
#include <QStringList>
#include <QVector>

class QLineEdit;

enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    goDrawFocusSelected = 1u << 5,
    goRowSizing = 1u << 6,
    goColSizing = 1u << 7,
    goEditing = 1u << 8,
    goTabs = 1u << 9,
    goRowSelect = 1u << 10,
    goAlwaysShowEditor = 1u << 11,
    goThumbTracking = 1u << 12,
};
using TGridOptions = unsigned;

class TStringGrid : public TControlOf<QAbstractScrollArea>,
                    public ui::Scalable,
                    public ui::LeavesInPlace {
public:
    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    // Counts. Shrinking keeps the remaining cells; RowCount <= FixedRows
    // lowers FixedRows (at least one row and column always exist).
    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int n);
    void SetFixedRows(int n);

    // Setting a default resets every column (row) to it.
    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultColWidth(int w);
    void SetDefaultRowHeight(int h);
    int ColWidths(int c) const;
    int RowHeights(int r) const;
    void SetColWidths(int c, int w);
    // Widens every column narrower than its widest text (at the grid's
    // font, with the room a cell leaves around its text); never narrows.
    void WidenColsToText();
    void SetRowHeights(int r, int h);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int w);

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions options);
    bool HasOption(TGridOption o) const { return (options_ & o) != 0; }
    void SetOption(TGridOption o, bool on);

    // Cell text by (column, row); out-of-range reads give "", writes are
    // ignored. Writing the cell being edited updates the editor too.
    QString Cells(int c, int r) const;
    void SetCells(int c, int r, const QString& text);
    QStringList Cols(int c) const;
    QStringList Rows(int r) const;
    // A whole column (row) at once: the texts from cell 0 on, the cells
    // after them emptied, texts beyond the last cell dropped.
    void SetCols(int c, const QStringList& texts);
    void SetRows(int r, const QStringList& texts);

    // The current cell. Moving it (by code, key or mouse) asks OnSelectCell
    // first; a refusal keeps the old cell. Values are kept inside the
    // non-fixed cells.
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int c) { MoveTo(c, row_); }
    void SetRow(int r) { MoveTo(col_, r); }
    bool MoveTo(int c, int r);
    // The current cell and the keyboard focus.
    void FocusCell(int c, int r);

    int TopRow() const { return topRow_; }
    int LeftCol() const { return leftCol_; }
    void SetTopRow(int r);
    void SetLeftCol(int c);

    bool EditorMode() const;
    void SetEditorMode(bool on);
    // The text in the editor (for tests and handlers that read it).
    QString EditorText() const;

    // Sum of all column widths and lines (the grid's full width).
    int GridWidth() const;
    int GridHeight() const;
    // Cell under a point of the viewport, (-1, -1) outside the cells.
    QPoint MouseCoord(int x, int y) const;
    QRect CellRect(int c, int r) const;

    void ChangeScale(int m, int d) override;
    // A button's click leaves the grid in place first: the cell editor
    // closes and OnExit runs as by Tab.
    bool LeaveInPlace() override;

    // --- events --------------------------------------------------------------
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnEnter, OnExit, OnClick, OnDblClick;
    std::function<void(int c, int r, bool& canSelect)> OnSelectCell;
    std::function<void(int c, int r, const QString& value)> OnSetEditText;
    TMouseEvent OnMouseDown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class GridEditor;
    void resizeStorage();
    void updateScrollBars();
    void ensureVisible(int c, int r);
    void showEditor(const QString* initialText);
    void hideEditor();
    void placeEditor();
    void editorTextEdited(const QString& text);
    // Keys shared by grid and editor; returns true when handled.
    bool navigationKey(QKeyEvent* e, bool fromEditor);
    void enterPressed();
    // Ctrl+Tab and Ctrl+Shift+Tab: the grid left to the next (previous)
    // control; true when e was one of them.
    bool leavingKey(const QKeyEvent* e);
    bool leaveGrid(bool next);
    void offerRefusedText();
    // The edit of cell (c, r) reported to OnSetEditText; notes whether its
    // check refused it with a box.
    void reportEdit(int c, int r, const QString& text);
    // A step on the current cell (a move, a leave, Enter) refused with a box.
    void noteRefusal(int stopsBefore);
    void noteRefusedEnter(const QKeyEvent* e, int stopsBefore);
    void forgetTyping();
    void escapePressed();
    void focusCameIn();
    void focusLeft(QFocusEvent* e);
    bool ownsFocusWidget() const;
    int firstCol() const;
    int firstRow() const;

    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int gridLineWidth_ = 1;
    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    QVector<int> colWidths_;
    QVector<int> rowHeights_;
    QVector<QVector<QString>> cells_;  // [column][row]
    int col_ = 1;
    int row_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    QLineEdit* editor_ = nullptr;
    int editCol_ = -1;
    int editRow_ = -1;
    bool settingEditor_ = false;
    bool editorTyped_ = false;  // typed into since the editor came to its cell
    bool hidingEditor_ = false;
    const QKeyEvent* keyLeftByEditor_ = nullptr;  // on its way up from the editor
    // The text the cell being typed held before its typing (column -1: none).
    QString typedFrom_;
    int typedFromCol_ = -1;
    int typedFromRow_ = -1;
    bool cellRefused_ = false;    // its text was refused with a box, none taken since
    bool reportingEdit_ = false;  // OnSetEditText runs: a cell it writes is no new start
    bool keysWereAway_ = false;   // the keys went to another control
    ui::FocusTracker focus_;
};
