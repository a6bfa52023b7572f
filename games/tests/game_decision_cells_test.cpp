// A decision cell the game master empties (F2, the text deleted, Enter) is
// refused once, as any other text the cell cannot take: the entry stays on
// the cell and the decision it held is still the game's (DORAVEN and
// QUANTIRELO; TALVO's order cell has its own test).

#include "games/GameControls.h"
#include "games/tests/GameFixture.h"
#include "games/tests/GameScreens.h"
#include "testsupport/PrintQString.h"

using namespace marwendo;
using namespace marwendo::testing;

namespace {

class GameDecisionCells : public PlayedGameFixture {
protected:
    // Period 1 played: its entry opened again ("Ja"), then its first cell
    // emptied; the cell is refused once and stays current in the entry.
    void emptyFirstCellOfPlayedPeriod(TBitBtn* entscheidung, const TStringGrid* grid, int length,
                                      QPoint firstCell)
    {
        script.yes();
        entscheidung->Click();
        script.clearShown();
        emptyFocusedCell(length);
        marwendo::testing::ExpectOneCellRefusal(script.texts());
        EXPECT_EQ(QPoint(grid->Col(), grid->Row()), firstCell);
        EXPECT_TRUE(grid->HasOption(goEditing));
    }
    // F2 on the focused cell, its text deleted, Enter.
    static void emptyFocusedCell(int length)
    {
        testing_ui::processEvents();
        testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_F2);
        testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_End);
        for (int i = 0; i < length; ++i)
            testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_Backspace,
                                 QStringLiteral("\b"));
        testing_ui::enter();
        testing_ui::processEvents();
    }

    // "Speichern" over the refused cell: refused as Enter refuses it, no
    // save dialog, no file; the entry stays on the cell.
    void expectNoSaveOverRefusedCell(TGameForm* f, const TStringGrid* grid, QPoint cell)
    {
        // (A save dialog opened would find no answer queued and stop the test.)
        script.clearShown();
        testing_ui::mousePress(f->BitBtnSpeichern, f->BitBtnSpeichern->rect().center());
        testing_ui::processEvents();
        marwendo::testing::ExpectOneCellRefusal(script.texts());
        EXPECT_EQ(QPoint(grid->Col(), grid->Row()), cell);
        EXPECT_TRUE(grid->HasOption(goEditing));
        // "Neu" with "Ja" (save first) likewise keeps the game and the entry.
        script.clearShown();
        script.yes();
        testing_ui::mousePress(f->BitBtnNeu, f->BitBtnNeu->rect().center());
        testing_ui::processEvents();
        EXPECT_TRUE(marwendo::testing::IsCellRefusal(script.texts().value(1))) << script.texts().value(1).toStdString();
        EXPECT_EQ(script.shown().size(), 2);
        EXPECT_TRUE(grid->HasOption(goEditing));
    }

    ui::DialogScript script;
};

TEST_F(GameDecisionCells, DoravenRefusesAnEmptiedPrice)
{
    form.reset(fresh<TFormDoraven>());
    auto* f = static_cast<TFormDoraven*>(form.get());
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(3);
    f->SpeedButtonUzahl->Click();
    f->BitBtnEntscheidung->Click();
    typeInto({"150", "500", "160", "600", "170", "700"});
    f->BitBtnEinEnde->Click();
    emptyFirstCellOfPlayedPeriod(f->BitBtnEntscheidung, f->StringGrid, 6, {1, 2});
    // The column is named by its whole head, both header rows read as one.
    EXPECT_TRUE(script.texts().value(0).startsWith(
        QStringLiteral("Fehler bei der Eingabe (Unternehmen 1, Angebotspreise in €):")))
        << script.texts().value(0).toStdString();
    EXPECT_EQ(doraven::Doraven.at(1, 1).OfferPrice, 150);
    expectNoSaveOverRefusedCell(f, f->StringGrid, {1, 2});
}

TEST_F(GameDecisionCells, TalvoRefusesToSaveOverAnEmptiedOrder)
{
    form.reset(fresh<TFormTalvo>());
    auto* f = static_cast<TFormTalvo*>(form.get());
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(2);
    f->SpeedButtonUzahl->Click();
    f->BitBtnEntscheidung->Click();
    typeInto({"100", "j", "200", "n"});
    emptyFirstCellOfPlayedPeriod(f->BitBtnEntscheidung, f->StringGrid, 6, {1, 1});
    EXPECT_EQ(talvo::Talvo.at(1, 1).OrderQty, 100);
    expectNoSaveOverRefusedCell(f, f->StringGrid, {1, 1});
}

TEST_F(GameDecisionCells, QuantireloRefusesAnEmptiedStrategy)
{
    form.reset(fresh<TFormQuantirelo>());
    auto* f = static_cast<TFormQuantirelo*>(form.get());
    f->BitBtnNeu->Click();
    f->BitBtnEntscheidung->Click();
    typeInto({"b", "a", "a", "a"});
    emptyFirstCellOfPlayedPeriod(f->BitBtnEntscheidung, f->StringGrid, 4, {1, 1});
    EXPECT_FALSE(quantirelo::Quantirelo.at(1, 1).PlaysA);
    expectNoSaveOverRefusedCell(f, f->StringGrid, {1, 1});
    // Corrected to "A"; the other cells are taken as they stand.
    script.clearShown();
    typeInto({"a", "", "", ""});
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
    EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
    EXPECT_TRUE(quantirelo::Quantirelo.at(1, 1).PlaysA);
}

}  // namespace

// A refusal names the cell by its row and its whole column head, read over
// every header row; a head split by a hyphen reads as one word.
TEST(GameCellMessages, NameTheRowAndTheWholeColumnHead)
{
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetFixedCols(1);
    grid.SetFixedRows(2);
    grid.SetCells(1, 0, QStringLiteral("Angebotspreise"));
    grid.SetCells(1, 1, QStringLiteral("in €"));
    grid.SetCells(2, 0, QStringLiteral("Produktions-"));
    grid.SetCells(2, 1, QStringLiteral("mengen in Stück"));
    grid.SetCells(0, 2, QStringLiteral("Unternehmen 1"));
    EXPECT_EQ(RefusedCellMessage(grid, {1, 2}, QStringLiteral("x")),
              QStringLiteral("Fehler bei der Eingabe (Unternehmen 1, Angebotspreise in €):\nx"));
    EXPECT_EQ(RefusedCellMessage(grid, {2, 2}, QStringLiteral("x")),
              QStringLiteral("Fehler bei der Eingabe (Unternehmen 1, Produktionsmengen in Stück):\nx"));
}

// With one period to choose, the refusal names that one number rather
// than a range from 1 to 1.
TEST(GameCellMessages, OnePeriodToChooseIsNamedAlone)
{
    EXPECT_EQ(PeriodNumberRefusal(1), QStringLiteral("Die Periodennummer kann nur 1 sein!"));
    EXPECT_EQ(PeriodNumberRefusal(4), QStringLiteral("Die Periodennummer muss zwischen 1 und 4 liegen!"));
}
