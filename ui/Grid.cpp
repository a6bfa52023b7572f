#include "ui/Grid.h"

#include "ui/Dialogs.h"
#include "ui/FocusGuard.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace {

// A cell's text starts this far in from the cell's left edge; a column
// made to fit its text leaves a little room after it too.
constexpr int kCellTextInset = 2;
constexpr int kCellTextRoom = 8;

}  // namespace

// The cell editor: a line edit whose keys go through the grid's handlers
// first, so that Enter and the arrows act on the grid.
class GridEditor : public QLineEdit {
public:
    GridEditor(TStringGrid* grid, QWidget* parent)
        : QLineEdit(parent), grid_(grid)
    {
        setFrame(false);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        std::unique_ptr<QKeyEvent> holder;
        QPointer<GridEditor> self(this);
        if (grid_->leavingKey(e))
            return;
        const int stops = ui::StoppingBoxesAsked();
        QKeyEvent* k = ui::FilterKeyPress(grid_, e, grid_->OnKeyDown, grid_->OnKeyPress, holder);
        if (!self)
            return;
        grid_->noteRefusedEnter(e, stops);
        if (!k)
            return;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            grid_->enterPressed();
            return;
        case Qt::Key_Escape:
            grid_->escapePressed();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            grid_->navigationKey(k, true);
            return;
        default: {
            const ui::TypingRunning typing(this);
            QLineEdit::keyPressEvent(k);
            if (!self)
                return;
            grid_->offerRefusedText();
            // A key the line edit leaves alone goes on up to the grid.
            if (!e->isAccepted())
                grid_->keyLeftByEditor_ = e;
        }
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        // A click that gives the cell the keys offers its figure to be typed
        // over, as Enter and Tab do; a click into the figure being typed
        // places the cursor.
        const bool offer = !hasFocus() || !grid_->editorTyped_;
        QLineEdit::mousePressEvent(e);
        if (offer && e->button() == Qt::LeftButton)
            selectAll();
    }

private:
    TStringGrid* grid_;
};

TStringGrid::TStringGrid(QWidget* parent)
    : TControlOf<QAbstractScrollArea>(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    editor_ = new GridEditor(this, viewport());
    editor_->hide();
    editor_->installEventFilter(this);
    ui::InstallFocusGuard();
    QObject::connect(editor_, &QLineEdit::textEdited, editor_,
                     [this](const QString& t) { editorTextEdited(t); });
    resizeStorage();
    updateScrollBars();
}

TStringGrid::~TStringGrid() = default;

// --- sizes and counts -----------------------------------------------------------

void TStringGrid::resizeStorage()
{
    const int oldCols = int(colWidths_.size());
    const int oldRows = int(rowHeights_.size());
    colWidths_.resize(colCount_);
    rowHeights_.resize(rowCount_);
    for (int c = oldCols; c < colCount_; ++c)
        colWidths_[c] = defaultColWidth_;
    for (int r = oldRows; r < rowCount_; ++r)
        rowHeights_[r] = defaultRowHeight_;
    cells_.resize(colCount_);
    for (auto& column : cells_)
        column.resize(rowCount_);

    fixedCols_ = std::min(fixedCols_, colCount_ - 1);
    fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
    col_ = std::clamp(col_, firstCol(), colCount_ - 1);
    row_ = std::clamp(row_, firstRow(), rowCount_ - 1);
    topRow_ = std::clamp(topRow_, firstRow(), rowCount_ - 1);
    leftCol_ = std::clamp(leftCol_, firstCol(), colCount_ - 1);
    if (editCol_ >= colCount_ || editRow_ >= rowCount_ || editCol_ < fixedCols_ || editRow_ < fixedRows_)
        hideEditor();
    if (typedFromCol_ >= colCount_ || typedFromRow_ >= rowCount_)
        forgetTyping();
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

int TStringGrid::firstCol() const { return std::min(fixedCols_, colCount_ - 1); }
int TStringGrid::firstRow() const { return std::min(fixedRows_, rowCount_ - 1); }

void TStringGrid::SetColCount(int n)
{
    colCount_ = std::max(1, n);
    resizeStorage();
}

void TStringGrid::SetRowCount(int n)
{
    rowCount_ = std::max(1, n);
    resizeStorage();
}

void TStringGrid::SetFixedCols(int n)
{
    fixedCols_ = std::max(0, n);
    resizeStorage();
}

void TStringGrid::SetFixedRows(int n)
{
    fixedRows_ = std::max(0, n);
    resizeStorage();
}

void TStringGrid::SetDefaultColWidth(int w)
{
    defaultColWidth_ = std::max(0, w);
    colWidths_.fill(defaultColWidth_);
    resizeStorage();
}

void TStringGrid::SetDefaultRowHeight(int h)
{
    defaultRowHeight_ = std::max(0, h);
    rowHeights_.fill(defaultRowHeight_);
    resizeStorage();
}

int TStringGrid::ColWidths(int c) const
{
    return c >= 0 && c < colCount_ ? colWidths_[c] : defaultColWidth_;
}

int TStringGrid::RowHeights(int r) const
{
    return r >= 0 && r < rowCount_ ? rowHeights_[r] : defaultRowHeight_;
}

void TStringGrid::SetColWidths(int c, int w)
{
    if (c < 0 || c >= colCount_)
        return;
    colWidths_[c] = std::max(0, w);
    resizeStorage();
}

void TStringGrid::WidenColsToText()
{
    const QFontMetrics metrics(font());
    bool changed = false;
    for (int c = 0; c < colCount_; ++c) {
        int widest = 0;
        for (const QString& text : cells_[c])
            widest = std::max(widest, metrics.horizontalAdvance(text));
        const int needed = widest + kCellTextInset + kCellTextRoom;
        if (widest > 0 && colWidths_[c] < needed) {
            colWidths_[c] = needed;
            changed = true;
        }
    }
    if (changed)
        resizeStorage();
}

void TStringGrid::SetRowHeights(int r, int h)
{
    if (r < 0 || r >= rowCount_)
        return;
    rowHeights_[r] = std::max(0, h);
    resizeStorage();
}

void TStringGrid::SetGridLineWidth(int w)
{
    gridLineWidth_ = std::max(0, w);
    resizeStorage();
}

void TStringGrid::SetOptions(TGridOptions options)
{
    options_ = options;
    if (!HasOption(goEditing))
        hideEditor();
    else if (HasOption(goAlwaysShowEditor) && hasFocus())
        showEditor(nullptr);
    viewport()->update();
}

void TStringGrid::SetOption(TGridOption o, bool on)
{
    SetOptions(on ? (options_ | o) : (options_ & ~TGridOptions(o)));
}

void TStringGrid::ChangeScale(int m, int d)
{
    if (d == 0)
        return;
    defaultColWidth_ = defaultColWidth_ * m / d;
    defaultRowHeight_ = defaultRowHeight_ * m / d;
    for (int& w : colWidths_)
        w = w * m / d;
    for (int& h : rowHeights_)
        h = h * m / d;
    resizeStorage();
}

int TStringGrid::GridWidth() const
{
    int w = 0;
    for (int cw : colWidths_)
        w += cw + gridLineWidth_;
    return w;
}

int TStringGrid::GridHeight() const
{
    int h = 0;
    for (int rh : rowHeights_)
        h += rh + gridLineWidth_;
    return h;
}

// --- cells -------------------------------------------------------------------------

QString TStringGrid::Cells(int c, int r) const
{
    if (c < 0 || r < 0 || c >= colCount_ || r >= rowCount_)
        return QString();
    return cells_[c][r];
}

void TStringGrid::SetCells(int c, int r, const QString& text)
{
    if (c < 0 || r < 0 || c >= colCount_ || r >= rowCount_)
        return;
    cells_[c][r] = text;
    // Written by the program: the cell starts anew (a check's rewrite of
    // the figure being typed is part of the typing).
    if (!reportingEdit_ && c == typedFromCol_ && r == typedFromRow_)
        forgetTyping();
    if (EditorMode() && c == editCol_ && r == editRow_ && editor_->text() != text) {
        settingEditor_ = true;
        editor_->setText(text);
        settingEditor_ = false;
    }
    viewport()->update(CellRect(c, r));
}

QStringList TStringGrid::Cols(int c) const
{
    return c >= 0 && c < colCount_ ? QStringList(cells_[c].begin(), cells_[c].end()) : QStringList();
}

QStringList TStringGrid::Rows(int r) const
{
    QStringList row;
    if (r < 0 || r >= rowCount_)
        return row;
    for (int c = 0; c < colCount_; ++c)
        row.append(cells_[c][r]);
    return row;
}

void TStringGrid::SetCols(int c, const QStringList& texts)
{
    for (int r = 0; c >= 0 && c < colCount_ && r < rowCount_; ++r)
        SetCells(c, r, r < texts.size() ? texts[r] : QString());
}

void TStringGrid::SetRows(int r, const QStringList& texts)
{
    for (int c = 0; r >= 0 && r < rowCount_ && c < colCount_; ++c)
        SetCells(c, r, c < texts.size() ? texts[c] : QString());
}

// --- current cell and scrolling ------------------------------------------------------

bool TStringGrid::MoveTo(int c, int r)
{
    c = std::clamp(c, firstCol(), colCount_ - 1);
    r = std::clamp(r, firstRow(), rowCount_ - 1);
    if (c == col_ && r == row_)
        return true;
    bool canSelect = true;
    if (OnSelectCell) {
        QPointer<TStringGrid> self(this);
        const int stops = ui::StoppingBoxesAsked();
        OnSelectCell(c, r, canSelect);
        if (!self)
            return false;
        if (!canSelect) {
            // Refused with a box: the open cell's text is offered for a new try.
            if (EditorMode() && ui::StoppingBoxesAsked() != stops)
                editor_->selectAll();
            noteRefusal(stops);
            return false;
        }
    }
    forgetTyping();
    col_ = c;
    row_ = r;
    ensureVisible(c, r);
    if (EditorMode()) {
        // The editor follows the current cell, as it does for arrow keys
        // and for handlers that move on after Enter.
        editCol_ = c;
        editRow_ = r;
        editorTyped_ = false;
        settingEditor_ = true;
        editor_->setText(cells_[c][r]);
        editor_->selectAll();
        settingEditor_ = false;
        placeEditor();
    }
    viewport()->update();
    if (OnClick)
        OnClick();
    return true;
}

void TStringGrid::FocusCell(int c, int r)
{
    MoveTo(c, r);
    SetFocus();
}

void TStringGrid::SetTopRow(int r)
{
    r = std::clamp(r, firstRow(), rowCount_ - 1);
    verticalScrollBar()->setValue(r - fixedRows_);
}

void TStringGrid::SetLeftCol(int c)
{
    c = std::clamp(c, firstCol(), colCount_ - 1);
    horizontalScrollBar()->setValue(c - fixedCols_);
}

namespace {

// The largest first scrolled index such that the items from it to the end
// fit into the space left after the fixed ones.
int lastStart(const QVector<int>& sizes, int fixed, int line, int space)
{
    int used = 0;
    for (int i = 0; i < fixed; ++i)
        used += sizes[i] + line;
    const int avail = space - used;
    int start = int(sizes.size()) - 1;
    int sum = sizes[start] + line;
    while (start - 1 >= fixed && sum + sizes[start - 1] + line <= avail) {
        --start;
        sum += sizes[start] + line;
    }
    return std::max(start, fixed);
}

}  // namespace

void TStringGrid::updateScrollBars()
{
    const QSize vp = viewport()->size();
    const int maxTop = lastStart(rowHeights_, fixedRows_, gridLineWidth_, vp.height());
    const int maxLeft = lastStart(colWidths_, fixedCols_, gridLineWidth_, vp.width());
    verticalScrollBar()->setRange(0, std::max(0, maxTop - fixedRows_));
    horizontalScrollBar()->setRange(0, std::max(0, maxLeft - fixedCols_));
    verticalScrollBar()->setPageStep(std::max(1, maxTop == fixedRows_ ? 1 : rowCount_ - maxTop));
    horizontalScrollBar()->setPageStep(std::max(1, colCount_ - maxLeft));
    topRow_ = fixedRows_ + verticalScrollBar()->value();
    leftCol_ = fixedCols_ + horizontalScrollBar()->value();
}

void TStringGrid::ensureVisible(int c, int r)
{
    // Scroll one step at a time until the cell is fully inside (or the
    // scroll bar is at its end, for a cell larger than the view). A grid
    // not shown yet has no real size to scroll by.
    if (!isVisible())
        return;
    auto outBelow = [&] {
        const QRect rect = CellRect(c, r);
        return !rect.isValid() || rect.bottom() >= viewport()->height();
    };
    auto outRight = [&] {
        const QRect rect = CellRect(c, r);
        return !rect.isValid() || rect.right() >= viewport()->width();
    };
    if (r >= fixedRows_) {
        if (r < topRow_)
            SetTopRow(r);
        while (topRow_ < r && outBelow()) {
            const int before = topRow_;
            SetTopRow(topRow_ + 1);
            if (topRow_ == before)
                break;
        }
    }
    if (c >= fixedCols_) {
        if (c < leftCol_)
            SetLeftCol(c);
        while (leftCol_ < c && outRight()) {
            const int before = leftCol_;
            SetLeftCol(leftCol_ + 1);
            if (leftCol_ == before)
                break;
        }
    }
}

void TStringGrid::scrollContentsBy(int, int)
{
    topRow_ = fixedRows_ + verticalScrollBar()->value();
    leftCol_ = fixedCols_ + horizontalScrollBar()->value();
    placeEditor();
    viewport()->update();
}

namespace {

// Position of item i (fixed ones first, then from the first scrolled one
// on); -1 when it is scrolled out.
int offsetOf(const QVector<int>& sizes, int fixed, int first, int line, int i)
{
    if (i >= fixed && i < first)
        return -1;
    int pos = 0;
    for (int k = 0; k < std::min(i, fixed); ++k)
        pos += sizes[k] + line;
    for (int k = first; k < i; ++k)
        pos += sizes[k] + line;
    return pos;
}

}  // namespace

QRect TStringGrid::CellRect(int c, int r) const
{
    if (c < 0 || r < 0 || c >= colCount_ || r >= rowCount_)
        return QRect();
    const int x = offsetOf(colWidths_, fixedCols_, leftCol_, gridLineWidth_, c);
    const int y = offsetOf(rowHeights_, fixedRows_, topRow_, gridLineWidth_, r);
    if (x < 0 || y < 0)
        return QRect();
    return QRect(x, y, colWidths_[c], rowHeights_[r]);
}

QPoint TStringGrid::MouseCoord(int x, int y) const
{
    auto find = [&](const QVector<int>& sizes, int fixed, int first, int pos) {
        int p = 0;
        for (int i = 0; i < int(sizes.size()); ++i) {
            if (i >= fixed && i < first)
                continue;
            p += sizes[i] + gridLineWidth_;
            if (pos < p)
                return i;
        }
        return -1;
    };
    const int c = find(colWidths_, fixedCols_, leftCol_, x);
    const int r = find(rowHeights_, fixedRows_, topRow_, y);
    if (c < 0 || r < 0)
        return QPoint(-1, -1);
    return QPoint(c, r);
}

// --- editor ------------------------------------------------------------------------------

bool TStringGrid::EditorMode() const
{
    return !editor_->isHidden();
}

void TStringGrid::SetEditorMode(bool on)
{
    if (on)
        showEditor(nullptr);
    else
        hideEditor();
}

QString TStringGrid::EditorText() const
{
    return EditorMode() ? editor_->text() : QString();
}

void TStringGrid::showEditor(const QString* initialText)
{
    if (!HasOption(goEditing) || col_ < fixedCols_ || row_ < fixedRows_)
        return;
    ensureVisible(col_, row_);
    editCol_ = col_;
    editRow_ = row_;
    editorTyped_ = false;
    settingEditor_ = true;
    editor_->setText(cells_[col_][row_]);
    settingEditor_ = false;
    editor_->setFont(font());
    editor_->show();
    placeEditor();  // on its cell before a handler's message can show it
    if (hasFocus() || !isActiveWindow())
        editor_->setFocus(Qt::OtherFocusReason);
    if (initialText) {
        editor_->setText(*initialText);
        editorTextEdited(*initialText);
    } else {
        editor_->selectAll();
    }
}

void TStringGrid::hideEditor()
{
    if (!editor_ || editor_->isHidden())
        return;
    // Hand the focus to the grid first, or Qt would pass it to the next
    // control when the focused editor disappears (and in a window that is
    // not active, keys would go on into the hidden editor).
    if (editor_->hasFocus() || window()->focusWidget() == editor_) {
        hidingEditor_ = true;
        setFocus(Qt::OtherFocusReason);
        hidingEditor_ = false;
    }
    editor_->hide();
    editCol_ = editRow_ = -1;
    viewport()->update();
}

void TStringGrid::placeEditor()
{
    if (!editor_ || editor_->isHidden())
        return;
    const QRect r = CellRect(editCol_, editRow_);
    if (r.isValid())
        editor_->setGeometry(r);
    else
        editor_->setGeometry(-1000, -1000, 10, 10);  // scrolled out
}

void TStringGrid::editorTextEdited(const QString& text)
{
    if (settingEditor_ || editCol_ < 0)
        return;
    const int c = editCol_;
    const int r = editRow_;
    if (c != typedFromCol_ || r != typedFromRow_) {
        typedFrom_ = cells_[c][r];
        typedFromCol_ = c;
        typedFromRow_ = r;
    }
    cells_[c][r] = text;
    editorTyped_ = true;
    ui::MarkWorkTyped(this);
    reportEdit(c, r, text);
}

void TStringGrid::reportEdit(int c, int r, const QString& text)
{
    if (!OnSetEditText) {
        cellRefused_ = false;
        return;
    }
    QPointer<TStringGrid> self(this);
    const int stops = ui::StoppingBoxesAsked();
    reportingEdit_ = true;
    OnSetEditText(c, r, text);
    if (!self)
        return;
    reportingEdit_ = false;
    cellRefused_ = ui::StoppingBoxesAsked() != stops;
}

void TStringGrid::noteRefusal(int stopsBefore)
{
    if (ui::StoppingBoxesAsked() != stopsBefore && typedFromCol_ == col_ && typedFromRow_ == row_)
        cellRefused_ = true;
}

void TStringGrid::noteRefusedEnter(const QKeyEvent* e, int stopsBefore)
{
    // Enter is where a form checks the cell before it moves on.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        noteRefusal(stopsBefore);
}

void TStringGrid::forgetTyping()
{
    typedFromCol_ = typedFromRow_ = -1;
    typedFrom_.clear();
    cellRefused_ = false;
}

void TStringGrid::escapePressed()
{
    // A refused text goes, the one before its typing comes back: the form
    // takes it as it took it before.
    if (cellRefused_ && typedFromCol_ == col_ && typedFromRow_ == row_ &&
        cells_[col_][row_] != typedFrom_) {
        const QString before = typedFrom_;
        const int c = col_;
        const int r = row_;
        QPointer<TStringGrid> self(this);
        hideEditor();
        cells_[c][r] = before;
        viewport()->update(CellRect(c, r));
        reportEdit(c, r, before);
        if (!self)
            return;
        if (!cellRefused_)
            forgetTyping();
        return;
    }
    hideEditor();
}

void TStringGrid::enterPressed()
{
    if (!HasOption(goEditing) || HasOption(goAlwaysShowEditor))
        return;
    // A handler that sent the focus on (to the button that ends the entry)
    // leaves no editor open behind it. The window's own focus widget
    // counts: a message box may still hold the activation.
    const QWidget* f = window()->focusWidget();
    if (f != this && f != editor_ && f != viewport())
        return;
    if (EditorMode())
        hideEditor();
    else
        showEditor(nullptr);
}

// --- keys, mouse, focus --------------------------------------------------------------------

namespace {

// Keys that enter, delete or confirm: Enter, Space, Delete, Backspace and
// every key that types a character.
bool isEntryKey(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return true;
    default:
        break;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = e->text();
    return t.size() == 1 && t[0].isPrint();
}

}  // namespace

bool TStringGrid::navigationKey(QKeyEvent* e, bool fromEditor)
{
    const int page = std::max(1, verticalScrollBar()->pageStep());
    int c = col_;
    int r = row_;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= page; break;
    case Qt::Key_PageDown: r += page; break;
    case Qt::Key_Home:
        c = firstCol();
        if (ctrl)
            r = firstRow();
        break;
    case Qt::Key_End:
        c = colCount_ - 1;
        if (ctrl)
            r = rowCount_ - 1;
        break;
    default:
        return false;
    }
    if (!fromEditor && !HasOption(goAlwaysShowEditor))
        hideEditor();
    MoveTo(c, r);
    return true;
}

void TStringGrid::keyPressEvent(QKeyEvent* e)
{
    // The focus came back to the grid while its editor stayed open (a cell
    // check's message box closed and nobody activated the form again): the
    // key goes on into the editor, which keeps what was typed so far. A key
    // the editor leaves alone comes back up here and is handled as usual.
    const bool fromEditor = e == keyLeftByEditor_;
    keyLeftByEditor_ = nullptr;
    if (!fromEditor && leavingKey(e))
        return;
    if (EditorMode() && !fromEditor) {
        editor_->setFocus(Qt::OtherFocusReason);
        QApplication::sendEvent(editor_, e);
        return;
    }
    // A grid that takes no entry shows results: the keys that would enter
    // or confirm something reach no handler (they were written for the
    // grid's entry and would act on the results). Moving about still does.
    if (!HasOption(goEditing) && isEntryKey(e))
        return;
    std::unique_ptr<QKeyEvent> holder;
    QPointer<TStringGrid> self(this);
    const int stops = ui::StoppingBoxesAsked();
    QKeyEvent* k = ui::FilterKeyPress(this, e, OnKeyDown, OnKeyPress, holder);
    if (!self)
        return;
    noteRefusedEnter(e, stops);
    if (!k)
        return;
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterPressed();
        return;
    case Qt::Key_F2:
        showEditor(nullptr);
        if (EditorMode())
            editor_->deselect();
        return;
    case Qt::Key_Escape:
        escapePressed();
        return;
    default:
        break;
    }
    if (navigationKey(k, false))
        return;
    const QChar ch = ui::KeyCharOf(k);
    if (!ch.isNull() && ch.isPrint() && HasOption(goEditing) && ui::RefuseCharsNotHeld(k->text()))
        return;
    if (!ch.isNull() && ch.isPrint() && HasOption(goEditing)) {
        const QString text(ch);
        const ui::TypingRunning typing(editor_);
        showEditor(&text);
        if (self)
            offerRefusedText();
        return;
    }
    e->ignore();
}

bool TStringGrid::focusNextPrevChild(bool next)
{
    if (!ownsFocusWidget())
        return QAbstractScrollArea::focusNextPrevChild(next);
    if (HasOption(goTabs)) {
        int c = col_ + (next ? 1 : -1);
        int r = row_;
        if (c >= colCount_) {
            c = firstCol();
            ++r;
        } else if (c < firstCol()) {
            c = colCount_ - 1;
            --r;
        }
        if (r >= firstRow() && r < rowCount_) {
            MoveTo(c, r);
            return true;
        }
    }
    return leaveGrid(next);
}

bool TStringGrid::leavingKey(const QKeyEvent* e)
{
    // Ctrl+Tab leaves the grid from any cell, also where Tab walks its cells;
    // Ctrl+Shift+Tab goes back.
    if (!(e->modifiers() & Qt::ControlModifier) ||
        (e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab))
        return false;
    leaveGrid(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
    return true;
}

bool TStringGrid::leaveGrid(bool next)
{
    // The cell is left as by a move: its check may refuse it, and the keys
    // stay on it with its text offered for a new try.
    if (OnSelectCell && isVisible()) {
        QPointer<TStringGrid> self(this);
        const int stops = ui::StoppingBoxesAsked();
        bool canSelect = true;
        OnSelectCell(-1, -1, canSelect);
        if (!self)
            return true;
        if (!canSelect) {
            if (EditorMode() && ui::StoppingBoxesAsked() != stops)
                editor_->selectAll();
            noteRefusal(stops);
            return true;
        }
    }
    // From the grid itself: from its open cell the control before in tab
    // order would be the grid again.
    if (editor_->hasFocus() || window()->focusWidget() == editor_) {
        hidingEditor_ = true;
        setFocus(Qt::OtherFocusReason);
        hidingEditor_ = false;
    }
    // The open cell is no stop of its own on the way out.
    const Qt::FocusPolicy policy = editor_->focusPolicy();
    editor_->setFocusPolicy(Qt::NoFocus);
    const bool moved = QAbstractScrollArea::focusNextPrevChild(next);
    editor_->setFocusPolicy(policy);
    return moved;
}

void TStringGrid::offerRefusedText()
{
    // The check of the key just typed refused the cell's text and gave it
    // the keys back: the next key starts a new try.
    if (EditorMode() && ui::TypingRunning::Refused(editor_) &&
        (window()->focusWidget() == editor_ || window()->focusWidget() == this))
        editor_->selectAll();
}

void TStringGrid::mousePressEvent(QMouseEvent* e)
{
    // The field the press took the keys from refused its text: they went back.
    if (ui::FocusRefused())
        return;
    const QPoint pos = e->position().toPoint();
    const QPoint cell = MouseCoord(pos.x(), pos.y());
    QPointer<TStringGrid> self(this);
    const bool wasCurrent = cell == QPoint(col_, row_);
    if (!hasFocus() && !editor_->hasFocus())
        SetFocus();
    if (e->button() == Qt::LeftButton && cell.x() >= fixedCols_ && cell.y() >= fixedRows_) {
        if (wasCurrent && HasOption(goEditing)) {
            showEditor(nullptr);
        } else {
            if (!HasOption(goAlwaysShowEditor))
                hideEditor();
            MoveTo(cell.x(), cell.y());
        }
    }
    if (self && OnMouseDown)
        OnMouseDown(ui::MouseButtonOf(e->button()), ui::ShiftOf(e->modifiers(), e->buttons()), pos.x(),
                    pos.y());
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    mousePressEvent(e);
    if (OnDblClick)
        OnDblClick();
}

bool TStringGrid::ownsFocusWidget() const
{
    const QWidget* f = QApplication::focusWidget();
    return f == this || f == editor_ || f == viewport();
}

void TStringGrid::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    focusCameIn();
    focus_.focusIn(e->reason(), OnEnter);
    if (HasOption(goEditing) && HasOption(goAlwaysShowEditor) && !EditorMode())
        showEditor(nullptr);
    else if (EditorMode() && !hidingEditor_)
        editor_->setFocus(e->reason());  // focus on the grid while editing: into the editor
    viewport()->update();
}

void TStringGrid::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    focusLeft(e);
    viewport()->update();
}

void TStringGrid::focusCameIn()
{
    if (!keysWereAway_)
        return;
    keysWereAway_ = false;
    // Back from elsewhere: a text typed and not refused was taken on the
    // way out, so its typing is over; a refused one is never taken.
    if (!cellRefused_)
        forgetTyping();
}

void TStringGrid::focusLeft(QFocusEvent* e)
{
    if (ownsFocusWidget())
        return;  // between the grid and its editor
    const Qt::FocusReason reason = e->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        keysWereAway_ = true;
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && !HasOption(goAlwaysShowEditor))
        hideEditor();
    focus_.focusOut(reason, OnExit);
    ui::NoteFocusKept(this, reason);
}

bool TStringGrid::LeaveInPlace()
{
    if (!HasOption(goAlwaysShowEditor))
        hideEditor();
    return ui::LeaveTrackedInPlace(this, focus_, OnExit);
}

bool TStringGrid::eventFilter(QObject* o, QEvent* e)
{
    if (o == editor_) {
        if (e->type() == QEvent::FocusIn) {
            focusCameIn();
            focus_.focusIn(static_cast<QFocusEvent*>(e)->reason(), OnEnter);
        } else if (e->type() == QEvent::FocusOut)
            focusLeft(static_cast<QFocusEvent*>(e));
    }
    return QAbstractScrollArea::eventFilter(o, e);
}

void TStringGrid::resizeEvent(QResizeEvent* e)
{
    updateScrollBars();
    placeEditor();
    TControlOf<QAbstractScrollArea>::resizeEvent(e);
}

// --- painting ----------------------------------------------------------------------------------

void TStringGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.setFont(font());
    const QPalette& pal = palette();
    const QColor fixedBg = pal.color(QPalette::Button);
    const QColor fixedLine = pal.color(QPalette::Dark);
    const QColor line = pal.color(QPalette::Midlight).darker(110);
    const bool focused = hasFocus() || editor_->hasFocus();

    for (int c = 0; c < colCount_; ++c) {
        for (int r = 0; r < rowCount_; ++r) {
            const QRect rect = CellRect(c, r);
            if (!rect.isValid() || rect.left() > viewport()->width() || rect.top() > viewport()->height())
                continue;
            const bool fixed = c < fixedCols_ || r < fixedRows_;
            const bool current = !fixed && r == row_ && (c == col_ || HasOption(goRowSelect));
            // A grid that takes no input marks its current cell by the focus
            // frame only: a solid cell there would read like a marked figure.
            const bool highlight = current && ((focused && HasOption(goEditing)) ||
                                               HasOption(goDrawFocusSelected) || HasOption(goRowSelect));
            QColor bg = fixed ? fixedBg : pal.color(QPalette::Base);
            QColor fg = pal.color(fixed ? QPalette::ButtonText : QPalette::Text);
            if (highlight) {
                bg = pal.color(QPalette::Highlight);
                fg = pal.color(QPalette::HighlightedText);
            }
            p.fillRect(rect, bg);
            p.setPen(fg);
            p.drawText(rect.adjusted(kCellTextInset, 2, 0, 0),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cells_[c][r]);
            if (current && !highlight && c == col_ && (focused || HasOption(goEditing))) {
                p.setPen(QPen(fg, 1, Qt::DotLine));
                p.drawRect(rect.adjusted(0, 0, -1, -1));
            }
            if (gridLineWidth_ > 0) {
                const bool vert = HasOption(fixed ? goFixedVertLine : goVertLine);
                const bool horz = HasOption(fixed ? goFixedHorzLine : goHorzLine);
                const QColor lc = fixed ? fixedLine : line;
                if (vert)
                    p.fillRect(rect.right() + 1, rect.top(), gridLineWidth_, rect.height() + gridLineWidth_, lc);
                if (horz)
                    p.fillRect(rect.left(), rect.bottom() + 1, rect.width() + gridLineWidth_, gridLineWidth_, lc);
            }
        }
    }
}
