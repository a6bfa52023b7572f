#include "ui/Grid.h"

#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "testsupport/ControlsTestSupport.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace testing_ui;

TEST(TStringGrid, FixedCellsHoldTextAndSizesArePixels)
{
    TStringGrid g;
    g.SetColCount(4);
    g.SetRowCount(3);
    g.SetDefaultColWidth(50);
    g.SetColWidths(0, 25);
    g.SetColWidths(1, 250);
    g.SetRowHeights(2, 30);
    g.SetCells(0, 0, QStringLiteral(" Nr."));
    g.SetCells(1, 0, QStringLiteral(" Entscheidungskriterien "));
    g.SetCells(2, 1, QStringLiteral("    12"));
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral(" Nr."));
    EXPECT_EQ(g.Cells(1, 0), QStringLiteral(" Entscheidungskriterien "));
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("    12"));  // blanks kept
    EXPECT_EQ(g.Cells(9, 9), QString());
    EXPECT_EQ(g.ColWidths(0), 25);
    EXPECT_EQ(g.ColWidths(1), 250);
    EXPECT_EQ(g.ColWidths(3), 50);
    EXPECT_EQ(g.RowHeights(2), 30);
    EXPECT_EQ(g.RowHeights(0), 24);
    EXPECT_EQ(g.GridWidth(), 25 + 250 + 50 + 50 + 4);

    // A new default width resets every column, as the topics rely on.
    g.SetDefaultColWidth(150);
    EXPECT_EQ(g.ColWidths(1), 150);
    // Growing keeps the cells, new columns take the default width.
    g.SetColCount(6);
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("    12"));
    EXPECT_EQ(g.ColWidths(5), 150);
}

TEST(TStringGrid, CountsKeepCellsAndFixedRowsStayBelowTheRowCount)
{
    TStringGrid g;
    g.SetRowCount(5);
    g.SetCells(1, 1, QStringLiteral("a"));
    g.SetCells(1, 4, QStringLiteral("b"));
    g.SetRowCount(1);  // one fixed row cannot stay
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.RowCount(), 1);
    g.SetRowCount(5);
    EXPECT_EQ(g.Cells(1, 4), QString());
    g.SetRowCount(0);
    EXPECT_EQ(g.RowCount(), 1);

    // Whole columns and rows, as a list box keeps a saved copy of a column.
    g.SetRowCount(3);
    g.SetCols(1, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"),
                  QStringLiteral("dropped")});
    EXPECT_EQ(g.Cols(1), (QStringList{"x", "y", "z"}));
    g.SetRows(1, {QStringLiteral("a")});
    EXPECT_EQ(g.Rows(1), (QStringList{"a", "", "", "", ""}));
}

TEST(TStringGrid, SelectCellRefusalKeepsTheCurrentCell)
{
    TStringGrid g;
    g.SetColCount(3);
    g.SetRowCount(4);
    int asked = 0;
    g.OnSelectCell = [&](int c, int, bool& can) {
        ++asked;
        can = c != 2;
    };
    EXPECT_TRUE(g.MoveTo(1, 3));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_FALSE(g.MoveTo(2, 3));
    EXPECT_EQ(g.Col(), 1);
    g.SetRow(0);  // fixed row: stays on the first data row
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(asked, 3);
}

namespace {

// A form with an editable grid as the decision table uses it: points 0..10
// checked per keystroke, Enter moves down the column.
struct GridForm {
    TForm form;
    TStringGrid* grid = new TStringGrid(&form);
    QLineEdit* other = new QLineEdit(&form);
    QStringList edits;
    QRect editorAtCheck;  // where the editor stood when the cell was checked
    int exits = 0;

    GridForm()
    {
        form.resize(400, 300);
        grid->SetBounds(0, 0, 400, 200);
        other->setGeometry(0, 210, 100, 24);
        grid->SetColCount(3);
        grid->SetRowCount(4);
        grid->SetOptions(grid->Options() | goEditing);
        grid->OnSetEditText = [this](int c, int r, const QString& v) {
            edits << QStringLiteral("%1,%2=%3").arg(c).arg(r).arg(v);
            editorAtCheck = grid->viewport()->findChild<QLineEdit*>()->geometry();
            bool ok = false;
            const int n = v.trimmed().toInt(&ok);
            if (!v.trimmed().isEmpty() && (!ok || n < 0 || n > 10)) {
                ui::ShowMessage(QStringLiteral("Zahl muss zwischen 1 und 10 liegen!"));
                grid->FocusCell(c, r);
            }
        };
        grid->OnKeyPress = [this](QChar& key) {
            if (key == QChar('\r') && grid->Row() < grid->RowCount() - 1)
                grid->SetRow(grid->Row() + 1);
        };
        grid->OnExit = [this] { ++exits; };
        showActive(&form);
        grid->FocusCell(1, 1);
        processEvents();
    }
};

}  // namespace

TEST(TStringGrid, TypingStoresEachChangeAndEnterWalksDown)
{
    GridForm f;
    ASSERT_TRUE(f.grid->hasFocus());
    type(QStringLiteral("7"));
    EXPECT_TRUE(f.grid->EditorMode());
    enter();
    EXPECT_FALSE(f.grid->EditorMode());
    EXPECT_EQ(f.grid->Row(), 2);
    type(QStringLiteral("1"));
    type(QStringLiteral("0"));
    enter();
    EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("7"));
    EXPECT_EQ(f.grid->Cells(1, 2), QStringLiteral("10"));
    EXPECT_EQ(f.edits, (QStringList{"1,1=7", "1,2=1", "1,2=10"}));
    EXPECT_EQ(f.exits, 0);
    f.other->setFocus(Qt::TabFocusReason);
    processEvents();
    EXPECT_EQ(f.exits, 1);
}

TEST(TStringGrid, MessageFromTheCellCheckLeavesTheEditorUsable)
{
    // Scripted: the message is recorded and the text stays as typed.
    {
        GridForm f;
        ui::DialogScript script;
        type(QStringLiteral("12"));
        EXPECT_EQ(script.texts(), QStringList{"Zahl muss zwischen 1 und 10 liegen!"});
        EXPECT_TRUE(f.grid->EditorMode());
        EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("12"));
        // The editor stood over its cell while the message showed.
        EXPECT_EQ(f.editorAtCheck, f.grid->CellRect(1, 1));
        // The check refused the text and gave the keys back: a new try,
        // the refused text is offered to be typed over.
        type(QStringLiteral("3"));
        EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("3"));
        EXPECT_EQ(script.shown().size(), 1);
    }
    // A real box takes the focus away while the key is being handled; the
    // editor must survive it, and typing goes on in the same cell.
    {
        GridForm f;
        ModalCloser closer;
        closer.arm();
        type(QStringLiteral("x"));
        processEvents();
        EXPECT_EQ(closer.closed, 1);
        ASSERT_TRUE(f.grid->EditorMode());
        EXPECT_EQ(f.exits, 0);  // the box is no exit from the grid
        showActive(&f.form);    // the desktop gives the form its activation back
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->parentWidget(), f.grid->viewport());  // the editor
        f.edits.clear();
        type(QStringLiteral("\b5"));
        enter();
        EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("5"));
        EXPECT_EQ(f.grid->Row(), 2);
    }
}

TEST(TStringGrid, MousePressReportsShiftAndCtrl)
{
    GridForm f;
    QStringList fonts;
    f.grid->OnMouseDown = [&](TMouseButton, TShiftState shift, int, int) {
        if (shift & ssShift)
            f.grid->SetFontName(QStringLiteral("Courier New"));
        if (shift & ssCtrl)
            f.grid->SetFontName(QStringLiteral("Arial"));
        fonts << f.grid->FontName();
    };
    const QPoint inCell = f.grid->CellRect(2, 2).center();
    mousePress(f.grid->viewport(), inCell, Qt::ShiftModifier);
    mousePress(f.grid->viewport(), inCell, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(fonts, (QStringList{"Courier New", "Arial"}));
    EXPECT_EQ(f.grid->Col(), 2);
    EXPECT_EQ(f.grid->Row(), 2);
}

TEST(TStringGrid, MessageFromTheEnterHandlerLeavesTheGridUsable)
{
    GridForm f;
    QList<int> codes;
    f.grid->OnKeyDown = [&](int& key, TShiftState) { codes << key; };
    f.grid->OnKeyPress = [&](QChar& key) {
        if (key != QChar('\r'))
            return;
        if (f.grid->Row() == f.grid->RowCount() - 1)
            ui::ShowMessage(QStringLiteral("Letzte Zeile"));
        else
            f.grid->SetRow(f.grid->Row() + 1);
    };
    f.grid->FocusCell(1, 3);
    type(QStringLiteral("4"));
    ModalCloser closer;
    closer.arm();
    enter();
    processEvents();
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(codes.last(), int(Qt::Key_Return));
    showActive(&f.form);
    // Still editable: a new key starts editing the next cell moved to.
    f.grid->FocusCell(2, 1);
    type(QStringLiteral("9"));
    enter();
    EXPECT_EQ(f.grid->Cells(1, 3), QStringLiteral("4"));
    EXPECT_EQ(f.grid->Cells(2, 1), QStringLiteral("9"));
    EXPECT_EQ(f.grid->Row(), 2);
}

TEST(TStringGrid, FixedRowsAndColumnsStayWhenScrolling)
{
    TStringGrid g;
    g.SetBounds(0, 0, 200, 150);
    g.SetColCount(10);
    g.SetRowCount(50);
    g.SetCells(0, 0, QStringLiteral("Jahr"));
    g.show();
    g.SetRow(40);
    EXPECT_GT(g.TopRow(), 1);
    EXPECT_EQ(g.CellRect(0, 0).topLeft(), QPoint(0, 0));
    EXPECT_TRUE(g.CellRect(1, 40).isValid());
    EXPECT_FALSE(g.CellRect(1, 1).isValid());  // scrolled out
    EXPECT_EQ(g.MouseCoord(2, 2), QPoint(0, 0));
}

TEST(TStringGrid, EnterThatMovesTheFocusAwayLeavesNoEditorBehind)
{
    GridForm f;
    f.grid->OnKeyPress = [&](QChar& key) {
        if (key == QChar('\r'))
            f.other->setFocus(Qt::OtherFocusReason);  // "Ende Eingabe" after the last cell
    };
    for (bool typed : {true, false}) {
        f.grid->FocusCell(2, 3);
        if (typed)
            type(QStringLiteral("4"));
        ASSERT_EQ(f.grid->EditorMode(), typed);
        enter();
        EXPECT_EQ(QApplication::focusWidget(), f.other) << typed;
        EXPECT_FALSE(f.grid->EditorMode()) << typed;
    }
    EXPECT_EQ(f.grid->Cells(2, 3), QStringLiteral("4"));
}

TEST(TStringGrid, ColumnsWidenToTheirWidestTextAndNeverNarrow)
{
    TStringGrid g;
    g.SetColCount(3);
    g.SetRowCount(3);
    g.SetDefaultColWidth(40);
    g.SetColWidths(2, 300);
    g.SetCells(0, 0, QStringLiteral("ENDKAPITAL"));
    g.SetCells(0, 2, QStringLiteral("   1.000.000.000.000.000,00"));  // the widest of column 0
    g.SetCells(1, 1, QStringLiteral("7"));
    g.SetCells(2, 1, QStringLiteral("MONATSZINSEN"));
    g.WidenColsToText();
    const QFontMetrics metrics(g.font());
    const int widest = metrics.horizontalAdvance(g.Cells(0, 2));
    EXPECT_GT(g.ColWidths(0), widest);
    EXPECT_LE(g.ColWidths(0), widest + 10);
    EXPECT_EQ(g.ColWidths(1), 40);   // "7" fits
    EXPECT_EQ(g.ColWidths(2), 300);  // never narrower
    // The whole text lies inside its cell as it is drawn.
    EXPECT_GE(g.CellRect(0, 2).width(), widest + 2);
}

TEST(TStringGrid, AKeyTheEditorLeavesAloneComesToTheGridOnce)
{
    GridForm f;
    type(QStringLiteral("7"));
    ASSERT_TRUE(f.grid->EditorMode());
    pressKey(QApplication::focusWidget(), Qt::Key_F2);  // the line edit does not take F2
    EXPECT_TRUE(f.grid->EditorMode());
    type(QStringLiteral("\b4"));
    EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("4"));
}

// A results grid: the handlers written for its entry (Enter copies the cell
// down, a typed key starts an entry) must not act on the results.
TEST(TStringGrid, OutputGridPassesNoEntryKeyToTheHandlers)
{
    GridForm f;
    f.grid->SetOption(goEditing, false);
    f.grid->SetCells(1, 1, QStringLiteral("35.000"));
    QStringList seen;
    f.grid->OnKeyPress = [&](QChar& key) {
        seen << QString(key);
        f.grid->SetCells(1, 2, QString(key));
    };
    f.grid->OnKeyDown = [&](int& key, TShiftState) { seen << QString::number(key); };
    struct Key {
        int code;
        const char* text;
    };
    const Key keys[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},     {Qt::Key_Space, " "},
                        {Qt::Key_Delete, ""},   {Qt::Key_Backspace, "\b"}, {Qt::Key_5, "5"},
                        {Qt::Key_A, "a"}};
    for (const Key& k : keys) {
        SCOPED_TRACE(k.code);
        pressKey(f.grid, k.code, QString::fromLatin1(k.text));
        processEvents();
        EXPECT_TRUE(seen.isEmpty());
        EXPECT_FALSE(f.grid->EditorMode());
        EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("35.000"));
        EXPECT_EQ(f.grid->Cells(1, 2), QString());
        EXPECT_EQ(f.grid->Row(), 1);
    }
    // Moving about still reaches the handlers and the grid.
    pressKey(f.grid, Qt::Key_Down);
    EXPECT_EQ(seen, QStringList{QString::number(Qt::Key_Down)});
    EXPECT_EQ(f.grid->Row(), 2);
}

namespace {

// A grid of each kind the forms build, with the check of a typed figure
// (0..10) that refuses it with a box, and fields before and after it.
struct GridKind {
    const char* name;
    TGridOptions options;
    bool checkGivesKeysBack;  // the check calls FocusCell after its box
};

struct GridBetween {
    TForm form;
    QLineEdit* before = new QLineEdit(&form);
    TStringGrid* grid = new TStringGrid(&form);
    QLineEdit* after = new QLineEdit(&form);

    explicit GridBetween(const GridKind& kind)
    {
        form.resize(400, 300);
        before->setObjectName(QStringLiteral("before"));
        after->setObjectName(QStringLiteral("after"));
        before->setGeometry(0, 0, 100, 24);
        grid->SetBounds(0, 30, 400, 200);
        after->setGeometry(0, 240, 100, 24);
        grid->SetColCount(3);
        grid->SetRowCount(3);
        grid->SetOptions(grid->Options() | kind.options);
        grid->OnSetEditText = [this, kind](int c, int r, const QString& v) {
            bool ok = false;
            const int n = v.toInt(&ok);
            if (!v.isEmpty() && (!ok || n < 0 || n > 10)) {
                ui::ShowMessage(QStringLiteral("Zahl muss zwischen 1 und 10 liegen!"));
                if (kind.checkGivesKeysBack)
                    grid->FocusCell(c, r);
            }
        };
        showActive(&form);
        grid->FocusCell(1, 1);
        processEvents();
    }
};

const GridKind kGridKinds[] = {
    {"editing", goEditing, true},
    {"editing, check leaves the keys", goEditing, false},
    {"editing with Tab through the cells", goEditing | goTabs, true},
    {"editor always shown", goEditing | goAlwaysShowEditor | goTabs, true},
};

}  // namespace

// Every grid: a refused figure is offered for a new try (typing replaces
// it), and the keyboard leaves the grid both ways from any cell.
TEST(TStringGrid, RefusedFigureIsTypedOverInEveryKind)
{
    for (const GridKind& kind : kGridKinds) {
        SCOPED_TRACE(kind.name);
        for (const QString& typed :
             {QStringLiteral("100"), QStringLiteral("x"), QStringLiteral("12")}) {
            GridBetween f(kind);
            ui::DialogScript script;
            type(typed);
            ASSERT_EQ(script.shown().size(), 1) << typed.toStdString();
            EXPECT_EQ(f.grid->Cells(1, 1), typed);
            type(QStringLiteral("3"));
            EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("3")) << typed.toStdString();
            // Accepted typing goes on as before.
            type(QStringLiteral("\b7"));
            EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("7"));
            EXPECT_EQ(script.shown().size(), 1);
        }
        // Refused where the cell is left (the check of the cell moved to).
        GridBetween f(kind);
        f.grid->OnSetEditText = nullptr;
        f.grid->OnSelectCell = [&f](int, int, bool& can) {
            can = f.grid->Cells(f.grid->Col(), f.grid->Row()) != QStringLiteral("12");
            if (!can)
                ui::ShowMessage(QStringLiteral("Zahl muss zwischen 1 und 10 liegen!"));
        };
        ui::DialogScript script;
        type(QStringLiteral("12"));
        pressKey(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(f.grid->Row(), 1);
        type(QStringLiteral("3"));
        EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("3"));
    }
}

TEST(TStringGrid, KeyboardLeavesEveryKindOfGridFromAnyCell)
{
    struct Leave {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        int col, row;  // the cell left from
        bool typing;   // with the cell's editor open
        const char* to;
    };
    const Leave leaves[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1, 1, false, "after"},
        {"Ctrl+Tab typing", Qt::Key_Tab, Qt::ControlModifier, 1, 1, true, "after"},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2, 2, true,
         "before"},
        {"Tab after the last cell", Qt::Key_Tab, Qt::NoModifier, 2, 2, true, "after"},
        {"Shift+Tab before the first cell", Qt::Key_Backtab, Qt::ShiftModifier, 1, 1, true,
         "before"},
    };
    std::vector<GridKind> kinds(std::begin(kGridKinds), std::end(kGridKinds));
    kinds.push_back({"results", 0, true});
    for (const GridKind& kind : kinds) {
        for (const Leave& l : leaves) {
            SCOPED_TRACE(std::string(kind.name) + ": " + l.name);
            GridBetween f(kind);
            f.grid->FocusCell(l.col, l.row);
            if (l.typing && kind.options & goEditing)
                type(QStringLiteral("4"));
            pressKey(QApplication::focusWidget(), l.key, QString(), l.mods);
            processEvents();
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(l.to));
            if (l.typing && kind.options & goEditing)
                EXPECT_EQ(f.grid->Cells(l.col, l.row), QStringLiteral("4"));
            if (!(kind.options & goAlwaysShowEditor))
                EXPECT_FALSE(f.grid->EditorMode());
        }
    }
}

// Escape in a cell whose check refused its figure with a box puts back the
// figure it held before the typing, reported as typing is; a figure the
// check took stays. The same for a figure refused where it was to be left.
TEST(TStringGrid, EscapeTakesBackARefusedFigure)
{
    for (const GridKind& kind : kGridKinds) {
        for (const bool refusedOnLeaving : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (refusedOnLeaving ? ", on leaving" : ""));
            GridBetween f(kind);
            f.grid->SetCells(1, 1, QStringLiteral("5"));
            const auto typedCheck = f.grid->OnSetEditText;
            QStringList reported;
            f.grid->OnSetEditText = [&](int c, int r, const QString& v) {
                reported << v;
                if (!refusedOnLeaving)
                    typedCheck(c, r, v);
            };
            f.grid->OnSelectCell = [&f](int, int, bool& can) {
                can = f.grid->Cells(f.grid->Col(), f.grid->Row()).toInt() <= 10;
                if (!can)
                    ui::ShowMessage(QStringLiteral("Zahl muss zwischen 1 und 10 liegen!"));
            };
            ui::DialogScript script;
            f.grid->FocusCell(1, 1);
            type(QStringLiteral("12"));
            if (refusedOnLeaving)
                pressKey(QApplication::focusWidget(), Qt::Key_Down);
            ASSERT_EQ(script.shown().size(), 1);
            EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("12"));
            reported.clear();
            pressKey(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("5"));
            EXPECT_EQ(reported, QStringList{QStringLiteral("5")});
            EXPECT_EQ(script.shown().size(), 1);
            EXPECT_EQ(f.grid->Row(), 1);
            // Taken typing stays.
            type(QStringLiteral("7"));
            pressKey(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("7"));
            // Left and come back: the figure taken on the way out is the
            // one a later refusal goes back to.
            pressKey(QApplication::focusWidget(), Qt::Key_Tab, QString(), Qt::ControlModifier);
            f.grid->FocusCell(1, 1);
            type(QStringLiteral("30"));
            if (refusedOnLeaving)
                pressKey(QApplication::focusWidget(), Qt::Key_Down);
            pressKey(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("7"));
        }
    }
}

// A leave by key (Ctrl+Tab both ways, Tab past the last cell, Shift+Tab
// before the first) asks the cell's check as a move does: a refused cell
// keeps the keys, its figure offered for a new try.
TEST(TStringGrid, ARefusedCellKeepsTheKeysAgainstEveryLeavingKey)
{
    struct Leave {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        int col, row;
    };
    const Leave leaves[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2, 2},
        {"Tab after the last cell", Qt::Key_Tab, Qt::NoModifier, 2, 2},
        {"Shift+Tab before the first cell", Qt::Key_Backtab, Qt::ShiftModifier, 1, 1},
    };
    for (const GridKind& kind : kGridKinds) {
        for (const Leave& l : leaves) {
            SCOPED_TRACE(std::string(kind.name) + ": " + l.name);
            GridBetween f(kind);
            f.grid->OnSetEditText = nullptr;
            QList<QPoint> asked;
            f.grid->OnSelectCell = [&](int c, int r, bool& can) {
                asked << QPoint(c, r);
                can = f.grid->Cells(f.grid->Col(), f.grid->Row()) != QStringLiteral("250");
                if (!can)
                    ui::ShowMessage(QStringLiteral("Zahl muss zwischen 1 und 10 liegen!"));
            };
            f.grid->FocusCell(l.col, l.row);
            type(QStringLiteral("250"));
            ui::DialogScript script;
            asked.clear();
            pressKey(QApplication::focusWidget(), l.key, QString(), l.mods);
            processEvents();
            EXPECT_EQ(script.texts(), QStringList{"Zahl muss zwischen 1 und 10 liegen!"});
            EXPECT_EQ(asked, QList<QPoint>{QPoint(-1, -1)});
            EXPECT_TRUE(f.grid == QApplication::focusWidget() ||
                        f.grid->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(f.grid->Col(), l.col);
            EXPECT_EQ(f.grid->Row(), l.row);
            type(QStringLiteral("4"));
            EXPECT_EQ(f.grid->Cells(l.col, l.row), QStringLiteral("4"));
            pressKey(QApplication::focusWidget(), l.key, QString(), l.mods);
            processEvents();
            EXPECT_EQ(script.shown().size(), 1);
            EXPECT_FALSE(f.grid == QApplication::focusWidget() ||
                         f.grid->isAncestorOf(QApplication::focusWidget()));
        }
    }
}
