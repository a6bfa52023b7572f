// The QUANTIRELO form driven as the game master uses it: a game from "Neu"
// over three periods to the evaluation, print, save and open; the period
// panel, the data question, failed and cancelled opens, help and leaving.

#include "games/quantirelo.h"

#include "games/U_quantirelo.h"
#include "games/doraven.h"
#include "games/talvo.h"
#include "games/GameControls.h"
#include "games/tests/GameFixture.h"
#include "testsupport/PrintQString.h"
#include "testsupport/TestFiles.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace marwendo;
using namespace marwendo::quantirelo;

namespace {

// Fixture holding the QUANTIRELO form as f. Its helpers drive the form through its buttons, and
// script answers and records the dialogs the form shows.
class QuantireloForm : public marwendo::testing::GameFormFixture<TFormQuantirelo> {
protected:
    // Opens the decision grid and types each text into the current period's
    // column, Enter after each firm's cell.
    void decide(const QStringList& cells)
    {
        f->BitBtnEntscheidung->Click();
        typeCells(cells);
    }
    // Lets a game skip periods: playThreePeriods jumps from period 1 straight to 3 with it.
    void choosePeriod(const QString& typed)
    {
        f->BitBtnPeriode->Click();
        f->SpinEditPeriode->findChild<QLineEdit*>()->setText(typed);
        f->SpeedButtonPeriode->Click();
    }
    // Rows of the grid as shown, used to compare the total result before saving and after opening.
    QList<QStringList> allRows() const
    {
        QList<QStringList> rows;
        for (int r = 0; r < f->StringGrid->RowCount(); ++r)
            rows << row(*f->StringGrid, r);
        return rows;
    }
    // Period 1 "A A B B", period 3 with only firm 1 playing "A".
    void playThreePeriods()
    {
        f->BitBtnNeu->Click();
        // Lower-case letters are accepted like upper-case ones.
        decide(
            {QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("b")});
        // Period 2 is never entered, so its column keeps whatever the game starts with.
        choosePeriod(QStringLiteral("3"));
        decide(
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("B")});
    }

    ui::DialogScript script;
};

}  // namespace

TEST_F(QuantireloForm, AGameFromNewToTheTotalResultPrintSaveAndOpen)
{
    // The form opens maximised and titled, with euro amounts and a save filter for .qro files.
    EXPECT_EQ(f->Caption(), QStringLiteral("Planspiel QUANTIRELO"));
    EXPECT_EQ(f->WindowState(), wsMaximized);
    EXPECT_EQ(Quantirelo.CurrencySuffix, QStringLiteral(" €"));
    EXPECT_EQ(f->SaveDialog.Filter, QStringLiteral("QUANTIRELO-Dateien|*.qro"));

    // "Neu" marks the game as holding data and shows the entry panel.
    f->BitBtnNeu->Click();
    EXPECT_TRUE(f->PanelEingabe->isVisible());
    EXPECT_TRUE(Quantirelo.GameHasData);
    // Starting the entry hides the entry panel and shows the end button; pending events are
    // processed before typing starts.
    f->BitBtnEntscheidung->Click();
    testing_ui::processEvents();
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("STRATEGIEÜBERSICHT"));
    EXPECT_TRUE(f->BitBtnEinEnde->isVisible());
    EXPECT_FALSE(f->PanelEingabe->isVisible());
    // Firms 1 to 3 are entered, each followed by Enter; firm 4's cell is left for the refused
    // text.
    for (const char* typed : {"A", "a", "B"}) {
        testing_ui::type(QString::fromLatin1(typed));
        testing_ui::enter();
    }
    // "x" stays as typed and keeps the choice; refused when the cell is
    // left, it is corrected to "b", which stores "B".
    testing_ui::type(QStringLiteral("x"));
    EXPECT_EQ(f->StringGrid->Cells(1, 4), QStringLiteral("x"));
    EXPECT_TRUE(Quantirelo.at(4, 1).PlaysA);
    // Only the refusal raised by ending the entry should appear in the recorded texts.
    script.clearShown();
    f->BitBtnEinEnde->Click();
    marwendo::testing::ExpectOneCellRefusal(script.texts());
    // After the refusal the grid stays editable and the cell keeps its text, so the entry can go
    // on.
    EXPECT_TRUE(f->StringGrid->HasOption(goEditing));
    EXPECT_EQ(f->StringGrid->Cells(1, 4), QStringLiteral("x"));
    // Backspace removes the "x" before the valid letter is typed.
    testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_Backspace, QStringLiteral("\b"));
    testing_ui::type(QStringLiteral("b"));
    // A valid letter is shown at once, right-aligned and in upper case, and is stored as the
    // firm's choice.
    EXPECT_EQ(f->StringGrid->Cells(1, 4), QStringLiteral("   B"));
    EXPECT_FALSE(Quantirelo.at(4, 1).PlaysA);
    f->BitBtnEinEnde->Click();
    // Ending the entry closes editing, hides the end button and moves focus to the next step, the
    // demand table.
    EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
    EXPECT_TRUE(f->BitBtnEinEnde->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), f->BitBtnNachfrage);
    // The overview puts each choice in its firm's row, after five spaces.
    EXPECT_EQ(row(*f->StringGrid, 2), (QStringList{"Unternehmen 2", "     A"}));
    EXPECT_EQ(row(*f->StringGrid, 4), (QStringList{"Unternehmen 4", "     B"}));

    f->BitBtnNachfrage->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("MÖGLICHE STRATEGIEKOMBINATIONEN"));
    EXPECT_EQ(f->StringGrid->Cells(3, 2), QStringLiteral("( € )"));
    // In the period result, firm 1 sits in row 3 with its after-tax result in column 4. With two A
    // players, an A firm keeps 82.
    f->BitBtnRueckmeldung->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(),
              QStringLiteral("Periode 1: Periodenergebnis aller Unternehmen in 1000 €"));
    EXPECT_EQ(f->StringGrid->Cells(4, 3), QStringLiteral("    82"));

    // Period 3: only the current column takes input.
    choosePeriod(QStringLiteral("3"));
    f->BitBtnEntscheidung->Click();
    testing_ui::processEvents();
    // Periods 1 and 2 become fixed columns, so moving to the first cell lands in period 3's
    // column.
    EXPECT_EQ(f->StringGrid->FixedCols(), 3);
    f->StringGrid->MoveTo(1, 1);
    EXPECT_EQ(f->StringGrid->Col(), 3);
    for (const char* typed : {"A", "B", "B", "B"}) {
        testing_ui::type(QString::fromLatin1(typed));
        testing_ui::enter();
        testing_ui::processEvents();
    }
    // Entering the fourth firm's cell ends the entry without the end button: the entry panel
    // returns and the last period is 3.
    EXPECT_TRUE(f->PanelEingabe->isVisible());
    EXPECT_EQ(Quantirelo.LastPeriod, 3);
    // Period 2 shows A for firms 1 and 3 because its column was never entered.
    EXPECT_EQ(row(*f->StringGrid, 1), (QStringList{"Unternehmen 1", "     A", "     A", "     A"}));
    EXPECT_EQ(row(*f->StringGrid, 3), (QStringList{"Unternehmen 3", "     B", "     A", "     B"}));
    // The −8 is period 1's 82 after tax plus the −90 of period 2, where all four firms show A. The
    // 420 covers it, (420 − 8) / 2 = 206 is kept, and period 3's fine of 100 leaves 106.
    f->BitBtnRueckmeldung->Click();
    // Firm 1: loss −8 carried, 420 earned, (420 − 8) / 2 after tax, penalty 100.
    EXPECT_EQ(row(*f->StringGrid, 3), (QStringList{"   1", "   A", "  -8", "   420", "   206",
                                                   "   100", "      106", "      106"}));

    // The evaluation panel replaces the grid panel until a table is chosen.
    f->BitBtnAusgabe->Click();
    EXPECT_TRUE(f->PanelAusgabe->isVisible());
    EXPECT_FALSE(f->PanelGrid->isVisible());
    f->BitBtnPeriodeErg->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(),
              QStringLiteral("Periode 3: Periodenergebnis aller Unternehmen in 1000 €"));
    EXPECT_EQ(f->StringGrid->ColWidths(7), 140);
    // The total result shows its information line above the grid, each label at least as wide as
    // its text.
    f->BitBtnGesamtErg->Click();
    EXPECT_TRUE(f->Panelinfo1->isVisible());
    EXPECT_EQ(f->LabelInfo2->Caption(), QStringLiteral("Summe Gewinne/Verluste in 1000 €"));
    EXPECT_GE(f->LabelInfo3->width(), f->LabelInfo3->sizeHint().width());
    // On a narrow window the labels move left only as far as the line
    // needs to hold them; on a wide one they stand at their places.
    EXPECT_LE(f->LabelInfo3->geometry().right(), f->Panelinfo1->contentsRect().right());
    EXPECT_LT(f->LabelInfo2->geometry().right(), f->LabelInfo3->x());
    EXPECT_LE(f->LabelInfo2->x(), 520);
    // In a normal window 1280 wide, the labels return to their places at 520 and 100 + 8 × 80 =
    // 740, over columns 80 wide.
    f->SetWindowState(wsNormal);
    f->resize(1280, f->height());
    testing_ui::processEvents();
    EXPECT_EQ(f->LabelInfo2->x(), 520);
    EXPECT_EQ(f->LabelInfo3->x(), 100 + 8 * 80);
    EXPECT_EQ(f->StringGrid->ColWidths(1), 80);
    // Kept to compare with the same table once the game has been saved and opened again.
    const QList<QStringList> total = allRows();
    ASSERT_EQ(total.size(), 4);
    EXPECT_EQ(total[3],
              (QStringList{"       3", "       A", "       B", "       B", "       B", "     106",
                           "     -28", "    -275", "    -275", "           0"}));

    // The print dialog is accepted; the page is printed in landscape with the report's titles.
    script.ok();
    f->BitBtnDruck2->Click();
    EXPECT_EQ(script.last().kind, ui::DialogKind::Print);
    EXPECT_TRUE(ForceLandscape);
    EXPECT_TRUE(
        ui::Printer().Canvas().FirstText(QStringLiteral(" ERGEBNISRECHNUNG (Gewinn/Verlust) ")));
    EXPECT_TRUE(ui::Printer().Canvas().FirstText(QStringLiteral("Spielrunde")));
    // The page reads alone: the information line's captions stand one line
    // above the grid's header, each over its own group of columns.
    {
        // Each caption sits between the two headers of its group: one pair for firm 1, one for
        // firm 4, with the benefit right of the second firm 4 header. All three captions share one
        // y, 50 from the header line.
        const ui::TCanvas& page = ui::Printer().Canvas();
        const ui::CanvasOp* decision = page.FirstText(QStringLiteral("Entscheidung"));
        const ui::CanvasOp* sums =
            page.FirstText(QStringLiteral("Summe Gewinne/Verluste in 1000 €"));
        const ui::CanvasOp* benefit = page.FirstText(QStringLiteral("Konsumentennutzen in 1000 €"));
        ASSERT_TRUE(decision && sums && benefit);
        const QList<ui::CanvasOp> u1 = page.FindTexts(QStringLiteral("    U 1"));
        const QList<ui::CanvasOp> u4 = page.FindTexts(QStringLiteral("    U 4"));
        ASSERT_EQ(u1.size(), 2);
        ASSERT_EQ(u4.size(), 2);
        const int headerY = page.FirstText(QStringLiteral("Spielrunde"))->P1.y();
        for (const ui::CanvasOp* op : {decision, sums, benefit})
            EXPECT_EQ(op->P1.y(), headerY + 50) << op->Text.toStdString();
        EXPECT_GT(decision->P1.x(), u1[0].P1.x());
        EXPECT_LT(decision->P1.x(), u1[1].P1.x());
        EXPECT_GT(sums->P1.x(), u4[0].P1.x());
        EXPECT_LT(sums->P1.x(), u4[1].P1.x());
        EXPECT_GT(benefit->P1.x(), u4[1].P1.x());
    }

    // Saving asks for a file name in a save dialog and confirms with a message; these are the last
    // two dialogs shown.
    script.fileName(QStringLiteral("spiel"));
    f->BitBtnSpeichern->Click();
    EXPECT_EQ(script.shown()[script.shown().size() - 2].caption,
              QStringLiteral("QUANTIRELO-Datei speichern"));
    EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde gespeichert!"));
    const QByteArray saved = testsupport::ReadAll(dataFile(QStringLiteral("spiel.qro")));
    // Byte 0 holds the last period, 3. From byte 1 on, each firm takes ten bytes, one per period,
    // 1 for A and 0 for B. Four firms make 1 + 4 × 10 = 41, and firm 3 starts at byte 21.
    ASSERT_EQ(saved.size(), 41);
    EXPECT_EQ(saved[0], 3);
    EXPECT_EQ(saved.mid(1, 3), QByteArray("\1\1\1"));      // firm 1, periods 1 to 3
    EXPECT_EQ(saved.mid(21, 3), QByteArray("\0\1\0", 3));  // firm 3

    // Saved: a new game asks nothing, and neither does opening over it.
    const int shownBefore = int(script.shown().size());
    // After a save no data question is raised, so the count of shown dialogs stays the same. The
    // new game starts at period 1 with the grid hidden.
    f->BitBtnNeu->Click();
    EXPECT_EQ(int(script.shown().size()), shownBefore);
    EXPECT_EQ(Quantirelo.LastPeriod, 1);
    EXPECT_FALSE(f->PanelGrid->isVisible());

    // Opening shows the opened game's overview at its last period, and saving it again gives the
    // same bytes.
    script.fileName(dataFile(QStringLiteral("spiel.qro")));
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde geöffnet!"));
    EXPECT_EQ(script.shown()[script.shown().size() - 2].caption,
              QStringLiteral("QUANTIRELO-Datei öffnen"));
    EXPECT_TRUE(f->PanelEingabe->isVisible());
    EXPECT_TRUE(f->PanelGrid->isVisible());
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("STRATEGIEÜBERSICHT"));
    EXPECT_EQ(Quantirelo.CurrentPeriod, 3);
    f->BitBtnAusgabe->Click();
    f->BitBtnGesamtErg->Click();
    EXPECT_EQ(allRows(), total);
    script.fileName(QStringLiteral("wieder"));
    f->BitBtnSpeichern->Click();
    EXPECT_EQ(testsupport::ReadAll(dataFile(QStringLiteral("wieder.qro"))), saved);
}

TEST_F(QuantireloForm, PeriodNumberIsKeptWithinOneToTen)
{
    f->BitBtnNeu->Click();
    // A number outside 1 … 10 is refused at its tick, never made another.
    f->BitBtnPeriode->Click();
    QLineEdit* line = f->SpinEditPeriode->findChild<QLineEdit*>();
    // 11 and 0 are refused and leave the game at period 1. 10 is accepted and ends the loop before
    // the refusal checks.
    for (const char* typed : {"11", "0", "10"}) {
        SCOPED_TRACE(typed);
        script.clearShown();
        line->setText(QString::fromLatin1(typed));
        f->SpeedButtonPeriode->Click();
        if (QString::fromLatin1(typed) == QStringLiteral("10"))
            break;
        EXPECT_EQ(script.texts(), QStringList{PeriodNumberRefusal(10)});
        EXPECT_EQ(Quantirelo.CurrentPeriod, 1);
        EXPECT_TRUE(f->SpinEditPeriode->hasFocus());
    }
    // The list was cleared just before 10 was tried, so an empty list means 10 raised no dialog.
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(Quantirelo.CurrentPeriod, 10);
    // Choosing period 10 also makes it the last period and returns to the entry panel.
    EXPECT_EQ(Quantirelo.LastPeriod, 10);
    EXPECT_TRUE(f->PanelEingabe->isVisible());
    // The period panel starts at the highest period chosen.
    f->BitBtnPeriode->Click();
    EXPECT_EQ(f->SpinEditPeriode->Value(), 10);
    EXPECT_TRUE(f->PanelPeriode->isVisible());
    EXPECT_FALSE(f->PanelEingabe->isVisible());
}

TEST_F(QuantireloForm, YesToTheDataQuestionWithoutASaveKeepsTheGame)
{
    playThreePeriods();
    // The file bytes capture the whole game, so equal bytes show that nothing was lost.
    const QByteArray before = OligopolyGameFileBytes(Quantirelo);
    const QString question = QStringLiteral("Bei der Eröffnung eines neuen Spiels\ngehen die "
                                            "aktuellen Daten verloren\nAktuelle Daten speichern?");
    // A cancelled save dialog says nothing more and keeps everything.
    script.clearShown();
    // Yes to saving, then the save dialog is cancelled: only the question and that dialog are
    // shown.
    script.yes().cancel();
    f->BitBtnNeu->Click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, question);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Save);
    EXPECT_EQ(OligopolyGameFileBytes(Quantirelo), before);
    EXPECT_TRUE(f->PanelEingabe->isVisible());

    // A save that fails is told, not reported as done, and stops the open.
    script.clearShown();
    // The directory named here does not exist, so the save fails and the open that asked for it
    // goes no further.
    script.yes().fileName(QDir(startDir_).filePath(QStringLiteral("fehlt/spiel.qro")));
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei konnte nicht gespeichert werden!"));
    EXPECT_FALSE(script.texts().contains(QStringLiteral("Datei wurde gespeichert!")));
    // The last dialog is that message, so no open dialog followed it.
    EXPECT_EQ(script.last().kind, ui::DialogKind::Message);
    EXPECT_EQ(OligopolyGameFileBytes(Quantirelo), before);
}

TEST_F(QuantireloForm, AFailedOrCancelledOpenKeepsTheGame)
{
    playThreePeriods();
    const QByteArray before = OligopolyGameFileBytes(Quantirelo);
    // One byte short of a game file, filled with ones.
    const QByteArray shortFile(40, '\1');
    testsupport::WriteAll(dataFile(QStringLiteral("kurz.qro")), shortFile);

    f->BitBtnAusgabe->Click();
    f->BitBtnGesamtErg->Click();
    // No to saving, then the short file is named. The open fails and reports its size against the
    // 41 bytes of a game file, leaving the game, the file and the screen as they were.
    script.no().fileName(QStringLiteral("kurz.qro"));
    const QString shownTitle = f->PanelGridTitel->Caption();
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei konnte nicht geöffnet werden!\n"
                                                 "Die Datei hat 40 Bytes; eine QUANTIRELO-Datei "
                                                 "hat 41."));
    EXPECT_EQ(OligopolyGameFileBytes(Quantirelo), before);
    EXPECT_EQ(testsupport::ReadAll(dataFile(QStringLiteral("kurz.qro"))), shortFile);
    // The screen stays as it was: the total result of the unchanged game.
    EXPECT_TRUE(f->PanelAusgabe->isVisible());
    EXPECT_EQ(f->PanelGridTitel->Caption(), shownTitle);

    // A cancelled open dialog gives the plain failure message and keeps all three periods.
    script.no().cancel();
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei konnte nicht geöffnet werden!"));
    EXPECT_EQ(OligopolyGameFileBytes(Quantirelo), before);
    EXPECT_EQ(Quantirelo.LastPeriod, 3);
}

TEST_F(QuantireloForm, AnOpenedGameShowsItsOverviewWithoutTheEntryOfTheLastGame)
{
    playThreePeriods();
    // The game is saved, so the later "Neu" raises no data question.
    script.fileName(QStringLiteral("drei"));
    f->BitBtnSpeichern->Click();
    // "Neu" in the middle of an entry (period 3 again, as the game master
    // says), then the saved game opened.
    script.yes();
    // The entry for period 3 is open when "Neu" is clicked.
    f->BitBtnEntscheidung->Click();
    testing_ui::processEvents();
    // Saved: neither "Neu" nor opening over the new game asks.
    f->BitBtnNeu->Click();
    script.fileName(dataFile(QStringLiteral("drei.qro")));
    f->BitBtnOeffnen->Click();
    testing_ui::processEvents();
    // The opened game shows its overview, neither editable nor with the end button visible.
    EXPECT_TRUE(f->PanelGrid->isVisible());
    EXPECT_FALSE(f->BitBtnEinEnde->isVisible());
    EXPECT_FALSE(f->StringGrid->HasOption(goEditing));

    // Opened straight from an entry.
    script.yes();
    // The same open, made from inside an entry without "Neu" first: the entry panel returns and
    // editing is off.
    f->BitBtnEntscheidung->Click();
    testing_ui::processEvents();
    script.fileName(dataFile(QStringLiteral("drei.qro")));
    f->BitBtnOeffnen->Click();
    testing_ui::processEvents();
    EXPECT_TRUE(f->PanelEingabe->isVisible());
    EXPECT_FALSE(f->BitBtnEinEnde->isVisible());
    EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
}

TEST_F(QuantireloForm, HelpAndLeavingFromTheMenu)
{
    QList<int> contexts;
    // The handler records each help context requested; this form's help button asks for 300.
    ui::SetHelpHandler([&](const QString&, int context) { contexts << context; });
    f->SpeedButtonHelp->Click();
    EXPECT_EQ(contexts, QList<int>{300});

    // The form is deleted and f cleared, so from here on only the form the menu opens is used.
    delete f;
    f = nullptr;
    // Registered as the program does, every button of the menu leads somewhere.
    RegisterTalvo();
    RegisterDoraven();
    RegisterQuantirelo();
    RegisterGamePrinterSetup();
    delete AboutBoxPlan;
    // menu() is called only after the old menu is deleted and every game and the printer setup is
    // registered.
    TAboutBoxPlan* m = menu();
    for (const QString& caption : TAboutBoxPlan::ButtonCaptions())
        EXPECT_TRUE(m->ButtonByCaption(caption)->isEnabled()) << caption.toStdString();
    m->Show();
    // Two rounds show that leaving returns to the menu and that the game can then be started
    // again.
    for (int round = 0; round < 2; ++round) {
        bool freshGame = false;
        // Queued before Button3Click and run while that call is still going: the new form is shown
        // with no data and the menu is hidden.
        QTimer::singleShot(0, m, [&] {
            freshGame = !Quantirelo.GameHasData && FormQuantirelo && FormQuantirelo->isVisible() &&
                        !m->isVisible();
            FormQuantirelo->BitBtnNeu->Click();
            // The first leave question is answered no and the game stays. The second, raised by
            // closing the window, is answered yes, so the same question appears twice.
            script.no();
            FormQuantirelo->SpeedButtonEnde->Click();
            script.yes();
            FormQuantirelo->close();
        });
        script.clearShown();
        m->Button3Click();
        EXPECT_TRUE(freshGame);
        EXPECT_EQ(script.texts(),
                  QStringList(2, QStringLiteral(
                                     "Wollen Sie den Programmteil QUANTIRELO wirklich beenden?")));
        // Closing clears the form's global pointer and shows the menu again.
        EXPECT_EQ(FormQuantirelo, nullptr);
        EXPECT_TRUE(m->isVisible());
    }
}

TEST_F(QuantireloForm, AfterEveryStepOneKeyStaysInTheGame)
{
    // After each step the focus must leave the top bar, so the next key acts in the game rather
    // than on a top-bar button.
    marwendo::testing::PressTopBarButton(f->BitBtnNeu, [this] { f->BitBtnNeu->Click(); });
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "new game");
    marwendo::testing::PressAsGameMaster(f->BitBtnPeriode);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "period panel");
    marwendo::testing::PressAsGameMaster(f->SpeedButtonPeriode);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "period confirmed");
    decide({"A", "B", "A", "B"});
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "entry ended");
    marwendo::testing::PressAsGameMaster(f->BitBtnRueckmeldung);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "feedback");
    marwendo::testing::PressAsGameMaster(f->BitBtnAusgabe);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "evaluation");
    marwendo::testing::PressAsGameMaster(f->BitBtnGesamtErg);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "total result");
    marwendo::testing::PressAsGameMaster(f->BitBtnZurEingabe);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "new entry");
    // Saved as "tasten" and then opened again as "tasten.qro".
    script.fileName(QStringLiteral("tasten"));
    marwendo::testing::PressTopBarButton(f->BitBtnSpeichern,
                                         [this] { f->BitBtnSpeichern->Click(); });
    script.fileName(QStringLiteral("tasten.qro"));
    marwendo::testing::PressTopBarButton(f->BitBtnOeffnen, [this] { f->BitBtnOeffnen->Click(); });
    EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde geöffnet!"));
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "opened");
}

// "Neu", then Enter on the step it leads to and Space: the period choice
// still names its period; the keys neither blank nor replace it.
TEST_F(QuantireloForm, KeysAfterNewLeaveThePeriodChoiceStanding)
{
    marwendo::testing::PressTopBarButton(f->BitBtnNeu, [this] { f->BitBtnNeu->Click(); });
    // After "Neu" the period button has focus, so Enter opens the period panel.
    ASSERT_EQ(QApplication::focusWidget(), f->BitBtnPeriode);
    testing_ui::enter();
    testing_ui::processEvents();
    ASSERT_TRUE(f->PanelPeriode->isVisible());
    const QLineEdit* text = f->SpinEditPeriode->findChild<QLineEdit*>();
    // A space and a carriage return typed into the panel leave its text at 1.
    for (const QString& key : {QStringLiteral(" "), QStringLiteral("\r")}) {
        testing_ui::type(key);
        testing_ui::processEvents();
        EXPECT_EQ(text->text().trimmed(), QStringLiteral("1")) << int(key[0].unicode());
    }
    // Confirms only if the keys left the panel open; either way the period stays 1.
    if (f->PanelPeriode->isVisible())
        f->SpeedButtonPeriode->Click();
    EXPECT_EQ(Quantirelo.CurrentPeriod, 1);
}
