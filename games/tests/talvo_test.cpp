// The TALVO form driven as the game master uses it: a whole period from
// "Neu" to the tables, print, save and open; the data question, failed and
// cancelled opens, refused orders and leaving.

#include "games/talvo.h"

#include "games/U_Talvo.h"
#include "games/tests/GameFixture.h"
#include "rtl/Random.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/PrintQString.h"
#include "testsupport/TestFiles.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace marwendo;
using namespace marwendo::talvo;

namespace {

class TalvoForm : public marwendo::testing::GameFormFixture<TFormTalvo> {
protected:
    void SetUp() override
    {
        GameFormFixture::SetUp();
        rtl::SetRandSeed(7);
    }

    // "Neu", the company count and the first period with demand 400.
    void newGame(int companies)
    {
        f->BitBtnNeu->Click();
        EXPECT_TRUE(f->PanelZahl->isVisible());
        f->SpinEditZahl->SetValue(companies);
        f->SpeedButtonUzahl->Click();
        f->BitBtnPeriode->Click();
        f->SpinEditPeriode->SetValue(1);
        f->SpeedButtonPeriode->Click();
        script.input(QStringLiteral("400"));
        f->BitBtnNachfrage->Click();
    }
    // Types the decisions into the grid, Enter after each cell.
    void decide(const QStringList& cells)
    {
        f->BitBtnEntscheidung->Click();
        typeCells(cells);
    }
    // An order of 1 and no rush order for each of n companies.
    static QStringList ordersOf(int n)
    {
        QStringList cells;
        for (int k = 0; k < n; ++k)
            cells << QStringLiteral("1") << QStringLiteral("n");
        return cells;
    }
    // The questions and messages shown, without the file dialogs.
    QStringList messages() const
    {
        QStringList texts = script.texts();
        texts.removeAll(QString());
        return texts;
    }
    ui::DialogScript script;
};

}  // namespace

TEST_F(TalvoForm, APeriodFromNewGameToTablesPrintSaveAndOpen)
{
    EXPECT_EQ(f->Caption(), QStringLiteral("Planspiel TALVO"));
    EXPECT_EQ(f->WindowState(), wsMaximized);
    EXPECT_EQ(Talvo.CurrencySuffix, QStringLiteral(" €"));
    newGame(2);
    EXPECT_EQ(Talvo.CompanyCount, 2);
    EXPECT_EQ(Talvo.demand(1), 400);
    EXPECT_EQ(script.last().caption, QStringLiteral("Eingabe der Nachfrage"));

    decide({QStringLiteral("0"), QStringLiteral("j"), QStringLiteral("300"), QStringLiteral("n")});
    // Enter in the last cell ends the entry and shows the overview.
    EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
    EXPECT_TRUE(f->BitBtnEinEnde->isHidden());
    EXPECT_TRUE(f->StringGrid2->isVisible());
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Bestellmengen"));
    EXPECT_EQ(f->Panel2GridTitel->Caption(), QStringLiteral("Eilaufträge"));
    EXPECT_EQ(row(*f->StringGrid, 2), (QStringList{"Unternehmen 2", "300"}));
    EXPECT_EQ(row(*f->StringGrid2, 1), (QStringList{"Unternehmen 1", "    J"}));
    EXPECT_EQ(row(*f->StringGrid2, 2), (QStringList{"Unternehmen 2", "    N"}));
    EXPECT_EQ(QApplication::focusWidget(), f->BitBtnRueckmeldung);
    EXPECT_EQ(Talvo.at(2, 1).OrderFee, 50);

    f->BitBtnRueckmeldung->Click();
    EXPECT_TRUE(f->PanelU->isVisible());
    EXPECT_EQ(f->SpinEditU->MaxValue(), 2);
    EXPECT_EQ(f->StringGrid->Cells(5, 2), QStringLiteral("     0 €"));
    f->SpinEditU->SetValue(2);
    EXPECT_EQ(f->PanelGridTitel->Caption(),
              QStringLiteral(" Periode 1: Marktinformationen für Unternehmen 2"));
    EXPECT_EQ(f->StringGrid->Cells(1, 2), QStringLiteral("   500"));

    f->BitBtnTabelle->Click();
    EXPECT_TRUE(f->PanelTabelle->isVisible());
    EXPECT_FALSE(f->PanelEingabe->isVisible());
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral(" Spielleiterübersicht für Periode 1"));
    EXPECT_TRUE(f->PanelP->isVisible());
    const QStringList titles{
        " Unternehmen 1   LAGERBESTÄNDE (Stück), LAGERKOSTEN ( € ), WARENEINSATZ ( € )",
        " Unternehmen 1   ERGEBNISRECHNUNG (Gewinn/Verlust) ", "Entwicklung der Umsätze",
        "Entwicklung der durchschnittlichen Lagerbestände (Stück)"};
    for (int item = 1; item <= 4; ++item) {
        f->RadioGroupTabellen->SetItemIndex(item);
        EXPECT_EQ(f->ShownTable, item);
        EXPECT_EQ(f->PanelGridTitel->Caption(), titles[item - 1]);
        EXPECT_EQ(f->StringGrid2->isVisible(), item >= 3);
        EXPECT_EQ(f->PanelU->isVisible(), item <= 2);
    }
    EXPECT_EQ(f->StringGrid2->Cells(1, 1), QStringLiteral(" 900"));  // profit of company 1

    script.ok();
    f->BitBtnDruck1->Click();
    EXPECT_EQ(script.last().kind, ui::DialogKind::Print);
    EXPECT_TRUE(ui::Printer().Canvas().FirstText(
        QStringLiteral("Entwicklung der durchschnittlichen Lagerbestände (Stück)")));
    EXPECT_TRUE(ui::Printer().Canvas().FirstText(QStringLiteral(" Entwicklung der Gewinne ( € )")));
    EXPECT_FALSE(ForceLandscape);

    script.fileName(QStringLiteral("spiel"));
    f->BitBtnSpeichern->Click();
    EXPECT_EQ(script.last().caption, QStringLiteral("TALVO-Datei speichern"));
    EXPECT_EQ(script.last().initialDir, f->DataFolder);
    const QByteArray saved = testsupport::ReadAll(dataFile(QStringLiteral("spiel.tav")));
    ASSERT_EQ(saved.size(), 202);
    EXPECT_EQ(saved, MarketGameFileBytes(Talvo));

    // Everything is saved: a new game starts without a question.
    script.clearShown();
    f->BitBtnNeu->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(Talvo.demand(1), 0);

    script.fileName(dataFile(QStringLiteral("spiel.tav")));
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(row(*f->StringGrid, 2), (QStringList{"Unternehmen 2", "300"}));
    EXPECT_EQ(row(*f->StringGrid2, 2), (QStringList{"Unternehmen 2", "    N"}));
    EXPECT_EQ(Talvo.CurrentPeriod, 1);
    EXPECT_TRUE(Talvo.GameHasData);
    script.fileName(dataFile(QStringLiteral("wieder.tav")));
    f->BitBtnSpeichern->Click();
    EXPECT_EQ(testsupport::ReadAll(dataFile(QStringLiteral("wieder.tav"))), saved);
}

TEST_F(TalvoForm, YesToTheDataQuestionWithoutASaveKeepsTheGame)
{
    newGame(2);
    const auto demand = Talvo.MarketDemand;
    const QString question = QStringLiteral("Bei der Eröffnung eines neuen Spiels\ngehen die "
                                            "aktuellen Daten verloren\nAktuelle Daten speichern?");
    script.yes().cancel();
    f->BitBtnNeu->Click();
    EXPECT_EQ(script.shown()[script.shown().size() - 2].text, question);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Save);
    EXPECT_FALSE(f->PanelZahl->isVisible());
    EXPECT_EQ(Talvo.CompanyCount, 2);
    EXPECT_EQ(Talvo.MarketDemand, demand);

    // A save that fails is told and stops the open as well.
    script.yes().fileName(QDir(startDir_).filePath(QStringLiteral("fehlt/spiel.tav")));
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei konnte nicht gespeichert werden!"));
    EXPECT_TRUE(Talvo.GameHasData);
    EXPECT_EQ(Talvo.MarketDemand, demand);
}

TEST_F(TalvoForm, AFailedOrCancelledOpenKeepsTheGameInMemory)
{
    newGame(3);
    decide({QStringLiteral("250"), QStringLiteral("n")});
    f->BitBtnEinEndeClick();
    const QByteArray before = MarketGameFileBytes(Talvo);
    const QByteArray shortFile(120, '\1');
    testsupport::WriteAll(dataFile(QStringLiteral("kurz.tav")), shortFile);

    script.no().fileName(QStringLiteral("kurz.tav"));
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei konnte nicht geöffnet werden!\nDie Datei "
                                                 "hat 120 Bytes; eine TALVO-Datei hat 202."));
    EXPECT_EQ(MarketGameFileBytes(Talvo), before);
    EXPECT_TRUE(Talvo.GameHasData);
    EXPECT_EQ(testsupport::ReadAll(dataFile(QStringLiteral("kurz.tav"))), shortFile);

    script.no().cancel();
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei konnte nicht geöffnet werden!"));
    EXPECT_EQ(MarketGameFileBytes(Talvo), before);
    // The overview of the game in memory.
    EXPECT_TRUE(f->StringGrid2->isVisible());
    EXPECT_EQ(f->StringGrid->RowCount(), 4);
    EXPECT_EQ(f->StringGrid->Cells(1, 1), QStringLiteral("250"));
    EXPECT_EQ(f->StringGrid2->Cells(1, 1), QStringLiteral("    N"));
}

TEST_F(TalvoForm, TheDataQuestionComesOnlyWithUnsavedData)
{
    const QString question = QStringLiteral("Bei der Eröffnung eines neuen Spiels\ngehen die "
                                            "aktuellen Daten verloren\nAktuelle Daten speichern?");
    newGame(2);
    script.fileName(QStringLiteral("gespielt"));
    f->BitBtnSpeichern->Click();
    testsupport::WriteAll(dataFile(QStringLiteral("kurz.tav")), QByteArray(120, '\1'));
    const QString opened = QStringLiteral("Datei konnte nicht geöffnet werden!\nDie Datei hat "
                                          "120 Bytes; eine TALVO-Datei hat 202.");

    struct Step {
        const char* what;
        std::function<void()> before;  // what the game master did since the last file action
        QStringList asked;             // what "Öffnen" of a short file shows
    };
    const Step steps[] = {
        {"just saved", [] {}, {opened}},
        {"a refused file", [] {}, {opened}},
        {"an order typed",
         [&] {
             f->BitBtnEntscheidung->Click();
             typeCells({"250", "n"});
         },
         {question, opened}},
        {"answered No, still unsaved", [] {}, {question, opened}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        script.clearShown();
        if (step.asked.first() == question)
            script.no();
        script.fileName(QStringLiteral("kurz.tav"));
        f->BitBtnOeffnen->Click();
        EXPECT_EQ(messages(), step.asked);
    }

    // An opened game is saved as it stands.
    script.clearShown();
    script.no().fileName(QStringLiteral("gespielt.tav"));
    f->BitBtnOeffnen->Click();
    script.fileName(QStringLiteral("gespielt.tav"));
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(messages(), QStringList{question});
    EXPECT_EQ(Talvo.at(1, 1).OrderQty, 0);
    f->BitBtnNeu->Click();
    EXPECT_EQ(messages(), QStringList{question});
    EXPECT_TRUE(f->PanelZahl->isVisible());
}

TEST_F(TalvoForm, AnOpenedGameShowsItsOverviewWithoutThePanelsOfOtherSteps)
{
    newGame(2);
    decide(
        {QStringLiteral("100"), QStringLiteral("j"), QStringLiteral("200"), QStringLiteral("n")});
    script.fileName(QStringLiteral("spiel"));
    f->BitBtnSpeichern->Click();

    struct Case {
        const char* step;
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"company count of a new game", [&] { f->BitBtnNeu->Click(); }},
        {"period choice", [&] { f->BitBtnPeriode->Click(); }},
        {"feedback per company", [&] { f->BitBtnRueckmeldung->Click(); }},
        {"master table with its period", [&] { f->BitBtnTabelle->Click(); }},
        {"decision entry",
         [&] {
             script.yes();  // period 1 is played: its entry opens again when asked
             f->BitBtnEntscheidung->Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        c.reach();
        script.fileName(QStringLiteral("spiel.tav"));
        f->BitBtnOeffnen->Click();
        for (const QWidget* hidden : std::initializer_list<const QWidget*>{
                 f->PanelZahl, f->SpeedButtonUzahl, f->PanelPeriode, f->PanelU, f->PanelP,
                 f->BitBtnEinEnde, f->PanelTabelle})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        EXPECT_TRUE(f->PanelEingabe->isVisible());
        EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Bestellmengen"));
        EXPECT_EQ(row(*f->StringGrid, 2), (QStringList{"Unternehmen 2", "200"}));
        EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
    }
    // Nothing was changed after the save: no question on the way.
    EXPECT_FALSE(script.texts().join(u'\n').contains(QStringLiteral("speichern?")));
}

// An order cell takes a whole figure the file holds, read as the entry
// fields read it; anything else is refused once when the cell is left (by
// Enter, by moving on, by "Eingabe beenden"), and the cell keeps the text
// as typed for its correction. No part of it is taken on the way.
TEST_F(TalvoForm, OrdersOutsideWhatTheFileHoldsAreRefused)
{
    newGame(2);
    f->BitBtnEntscheidung->Click();
    typeCells({"1200"});
    EXPECT_EQ(Talvo.at(1, 1).OrderQty, 1200);
    const QString refusal =
        QStringLiteral("Fehler bei der Eingabe (Unternehmen 2, Bestellmengen):\nBitte eine ganze "
                       "Zahl von 0 bis 65535 eingeben.");
    for (const char* bad : {"70000", "-5", "zehn", "60.000", "3000000000"}) {
        SCOPED_TRACE(bad);
        const QString typed = QString::fromLatin1(bad);
        f->StringGrid->FocusCell(1, 2);
        testing_ui::processEvents();
        script.clearShown();
        testing_ui::type(typed);
        EXPECT_TRUE(script.shown().isEmpty());  // nothing while typing
        testing_ui::enter();
        testing_ui::processEvents();
        EXPECT_EQ(script.texts(), QStringList{refusal});
        EXPECT_EQ(f->StringGrid->Cells(1, 2), typed);
        EXPECT_EQ(f->StringGrid->Col(), 1);
        EXPECT_EQ(f->StringGrid->Row(), 2);
        EXPECT_EQ(Talvo.at(2, 1).OrderQty, 0);
        // Moving on by Tab and ending the entry: the same, once each.
        script.clearShown();
        testing_ui::pressKey(f->StringGrid, Qt::Key_Tab, QStringLiteral("\t"));
        testing_ui::processEvents();
        f->BitBtnEinEnde->Click();
        testing_ui::processEvents();
        EXPECT_EQ(script.texts(), QStringList(2, refusal));
        EXPECT_TRUE(f->StringGrid->HasOption(goEditing));
        EXPECT_EQ(f->StringGrid->Cells(1, 2), typed);
        EXPECT_EQ(Talvo.at(2, 1).OrderQty, 0);
        // A step of the game waits for the correction too.
        script.clearShown();
        f->BitBtnRueckmeldung->Click();
        EXPECT_EQ(script.texts(), QStringList{refusal});
        EXPECT_TRUE(f->StringGrid->HasOption(goEditing));
        // The focus taken away by nothing that asks: the message, and back.
        script.clearShown();
        ui::SetFocusTo(f->BitBtnPeriode);
        testing_ui::processEvents();
        EXPECT_EQ(script.texts(), QStringList{refusal});
        const QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused == f->StringGrid || f->StringGrid->isAncestorOf(focused));
        EXPECT_EQ(f->StringGrid->Cells(1, 2), typed);
        f->StringGrid->SetCells(1, 2, QString());
    }
    // Corrected: taken, and the entry ends.
    f->StringGrid->FocusCell(1, 2);
    script.clearShown();
    typeCells({"45", "n"});
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(Talvo.at(2, 1).OrderQty, 45);
    EXPECT_FALSE(f->StringGrid->HasOption(goEditing));

    script.yes();  // period 1 is played: its entry opens again when asked
    f->BitBtnEntscheidung->Click();
    f->StringGridSetEditText(2, 1, QStringLiteral("ja"));
    EXPECT_EQ(f->StringGrid->Cells(2, 1), QStringLiteral("    J"));
    f->StringGridSetEditText(2, 1, QStringLiteral("x"));
    EXPECT_FALSE(Talvo.at(1, 1).RushOrder);
    EXPECT_EQ(f->StringGrid->Cells(2, 1), QStringLiteral("    N"));
}

// An order cell emptied (F2, the figure deleted, Enter) is refused once as
// any other text the cell cannot take: the entry stays on it, the order it
// held is still the game's, and a figure typed there is taken.
TEST_F(TalvoForm, AnEmptiedOrderCellIsRefusedOnce)
{
    newGame(2);
    decide({"300", "j", "200", "n"});
    script.yes();  // period 1 is played: its entry opens again when asked
    f->BitBtnEntscheidung->Click();
    testing_ui::processEvents();
    script.clearShown();
    QWidget* grid = f->StringGrid;
    testing_ui::pressKey(grid, Qt::Key_F2);
    for (int i = 0; i < 3; ++i)
        testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_Backspace, QStringLiteral("\b"));
    testing_ui::enter();
    testing_ui::processEvents();
    marwendo::testing::ExpectOneCellRefusal(script.texts());
    EXPECT_EQ(QPoint(f->StringGrid->Col(), f->StringGrid->Row()), QPoint(1, 1));
    EXPECT_TRUE(f->StringGrid->HasOption(goEditing));
    EXPECT_EQ(Talvo.at(1, 1).OrderQty, 300);
    // "Eingabe beenden" waits for the correction too, once.
    script.clearShown();
    f->BitBtnEinEnde->Click();
    testing_ui::processEvents();
    marwendo::testing::ExpectOneCellRefusal(script.texts());
    EXPECT_TRUE(f->StringGrid->HasOption(goEditing));
    script.clearShown();
    typeCells({"250", "j", "200", "n"});
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
    EXPECT_EQ(Talvo.at(1, 1).OrderQty, 250);
    EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
}

// Enter is the game master's Tab in the decision grid: both walk the cells
// in the same order, order then rush order, company by company.
TEST_F(TalvoForm, EnterAndTabWalkTheDecisionCellsAlike)
{
    newGame(3);
    QList<QPoint> byKey[2];
    for (int k = 0; k < 2; ++k) {
        if (k == 1)
            script.yes();  // period 1 is played: its entry opens again when asked
        f->BitBtnEntscheidung->Click();
        testing_ui::processEvents();
        for (int step = 0; step < 5; ++step) {
            if (k == 0)
                testing_ui::enter();
            else
                testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_Tab, QStringLiteral("\t"));
            testing_ui::processEvents();
            byKey[k].append(QPoint(f->StringGrid->Col(), f->StringGrid->Row()));
        }
        f->BitBtnEinEnde->Click();
    }
    EXPECT_EQ(byKey[0], (QList<QPoint>{{2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(byKey[1], byKey[0]);
}

TEST_F(TalvoForm, PeriodOfTheMasterOverviewStaysForTheNextSteps)
{
    newGame(1);
    for (int p = 2; p <= 3; ++p) {
        f->BitBtnPeriode->Click();
        f->SpinEditPeriode->SetValue(p);
        f->SpeedButtonPeriode->Click();
    }
    EXPECT_EQ(Talvo.LastPeriod, 3);
    f->BitBtnTabelle->Click();
    EXPECT_EQ(f->SpinEditP->MaxValue(), 3);
    EXPECT_EQ(f->SpinEditP->Value(), 3);
    f->SpinEditP->SetValue(2);
    EXPECT_EQ(Talvo.CurrentPeriod, 2);
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral(" Spielleiterübersicht für Periode 2"));
    f->BitBtnZurueck->Click();
    f->BitBtnRueckmeldung->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(),
              QStringLiteral(" Periode 2: Marktinformationen für Unternehmen 1"));
    // The period choice offers that period too, not the one chosen last.
    f->BitBtnPeriode->Click();
    EXPECT_EQ(f->SpinEditPeriode->Value(), 2);
    f->SpeedButtonPeriode->Click();
    f->BitBtnEntscheidung->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Bestellmengen für die Periode 2"));
}

TEST_F(TalvoForm, ANewGameOffersItsFirstPeriod)
{
    // The last game went on to period 3 before "Neu".
    newGame(2);
    f->BitBtnPeriode->Click();
    f->SpinEditPeriode->SetValue(3);
    f->SpeedButtonPeriode->Click();
    script.no();
    f->BitBtnNeu->Click();
    f->SpeedButtonUzahl->Click();
    f->BitBtnPeriode->Click();
    EXPECT_EQ(f->SpinEditPeriode->Value(), 1);
    f->SpeedButtonPeriode->Click();
    f->BitBtnEntscheidung->Click();
    EXPECT_EQ(Talvo.CurrentPeriod, 1);
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Bestellmengen für die Periode 1"));
}

TEST_F(TalvoForm, TheDecisionGridFollowsTheFeedbackWithoutItsCompanyChoice)
{
    newGame(2);
    decide(
        {QStringLiteral("100"), QStringLiteral("j"), QStringLiteral("300"), QStringLiteral("n")});
    f->BitBtnRueckmeldung->Click();
    EXPECT_TRUE(f->PanelU->isVisible());
    script.yes();  // period 1 is played: its entry opens again when asked
    f->BitBtnEntscheidung->Click();
    testing_ui::processEvents();  // audits the screen: nothing over "Eingabe beenden"
    EXPECT_TRUE(f->BitBtnEinEnde->isVisible());
    EXPECT_FALSE(f->PanelU->isVisible());
    f->BitBtnEinEnde->Click();
    EXPECT_FALSE(f->PanelU->isVisible());
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Bestellmengen"));
}

TEST_F(TalvoForm, TheFeedbackOfANewGameNamesTheCompanyItsChoiceShows)
{
    newGame(4);
    decide({"100", "j", "200", "n", "300", "j", "400", "n"});
    f->BitBtnRueckmeldung->Click();
    f->SpinEditU->SetValue(3);
    script.no();
    f->BitBtnNeu->Click();
    f->SpeedButtonUzahl->Click();
    script.input(QStringLiteral("400"));
    f->BitBtnNachfrage->Click();
    decide({"100", "j", "200", "n", "300", "j", "400", "n"});
    f->BitBtnRueckmeldung->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(),
              QStringLiteral(" Periode 1: Marktinformationen für Unternehmen ") +
                  QString::number(f->SpinEditU->Value()));
}

TEST_F(TalvoForm, LeavingAsksOnceAndTheCloseBoxAsksToo)
{
    script.no();
    f->SpeedButtonEnde->Click();
    EXPECT_TRUE(f->isVisible());
    script.no();
    f->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(GameQuitConfirmed);
    script.yes();
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(GameQuitConfirmed);
    EXPECT_EQ(
        script.texts(),
        QStringList(3, QStringLiteral("Wollen Sie den Programmteil TALVO wirklich beenden?")));
}

TEST_F(TalvoForm, FromTheMenuANewFormEachTimeAndOneQuestionOnLeaving)
{
    delete f;
    f = nullptr;
    RegisterTalvo();
    TAboutBoxPlan* m = menu();
    delete m;
    m = menu();  // the button is enabled once registered before the menu exists
    ASSERT_TRUE(m->ButtonByCaption(QStringLiteral("TALVO"))->isEnabled());
    m->Show();
    for (int round = 0; round < 2; ++round) {
        bool freshGame = false;
        QTimer::singleShot(0, m, [&] {
            freshGame = !Talvo.GameHasData && FormTalvo && FormTalvo->isVisible();
            FormTalvo->BitBtnNeu->Click();
            FormTalvo->SpeedButtonUzahl->Click();
            script.yes();
            FormTalvo->SpeedButtonEnde->Click();
        });
        script.clearShown();
        m->ButtonTalvoClick();
        EXPECT_TRUE(freshGame);
        // A game with its companies counted is not saved: the question says so.
        EXPECT_EQ(script.texts(), QStringList{QStringLiteral(
                                      "Das Spiel ist nicht gespeichert und geht verloren.\n"
                                      "Wollen Sie den Programmteil TALVO wirklich beenden?")});
        EXPECT_EQ(script.shown().value(0).defaultButton, ui::mbNo);
        EXPECT_EQ(FormTalvo, nullptr);
        EXPECT_TRUE(m->isVisible());
    }
}

TEST_F(TalvoForm, AfterEveryStepOneKeyStaysInTheGame)
{
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(2);
    marwendo::testing::PressAsGameMaster(f->SpeedButtonUzahl);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "company count");
    marwendo::testing::PressAsGameMaster(f->BitBtnPeriode);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "period panel");
    marwendo::testing::PressAsGameMaster(f->SpeedButtonPeriode);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "period confirmed");
    marwendo::testing::PressAsGameMaster(f->BitBtnEntscheidung);
    testing_ui::type(QStringLiteral("100"));
    marwendo::testing::PressAsGameMaster(f->BitBtnEinEnde);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "entry ended");
    marwendo::testing::PressAsGameMaster(f->BitBtnRueckmeldung);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "feedback");
    marwendo::testing::PressAsGameMaster(f->BitBtnTabelle);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "evaluation", false);
    EXPECT_EQ(QApplication::focusWidget(), f->StringGrid);
    marwendo::testing::ExpectTabStaysInGame(f->PanelMarwendoButton, "evaluation");
    marwendo::testing::PressAsGameMaster(f->BitBtnZurueck);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "new entry");
    script.fileName(QStringLiteral("tasten"));
    marwendo::testing::PressTopBarButton(f->BitBtnSpeichern,
                                         [this] { f->BitBtnSpeichern->Click(); });
    script.fileName(QStringLiteral("tasten.tav"));
    marwendo::testing::PressTopBarButton(f->BitBtnOeffnen, [this] { f->BitBtnOeffnen->Click(); });
    EXPECT_EQ(script.last().caption, QStringLiteral("TALVO-Datei öffnen"));
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "opened");
}

// A game of more companies, then "Neu" with fewer, or an opened file of
// fewer: the company choice of the feedback and of the company tables
// offers the companies of the game shown and no other.
TEST_F(TalvoForm, TheCompanyChoiceOffersTheCompaniesOfTheGameShown)
{
    for (const marwendo::testing::CompanyCountCase& c : marwendo::testing::kFewerCompanies) {
        SCOPED_TRACE(::testing::Message() << c.before << " -> " << c.after << " " << c.opened);
        GameQuitConfirmed = true;
        delete f;
        GameQuitConfirmed = false;
        f = CreateForm<TFormTalvo>();
        testing_ui::showActive(f);
        MarketGameState fewer;
        ResetMarketGame(fewer);
        fewer.CompanyCount = c.after;
        fewer.LastPeriod = 1;
        testsupport::WriteAll(dataFile(QStringLiteral("wenige.tav")), MarketGameFileBytes(fewer));

        newGame(c.before);
        decide(ordersOf(c.before));
        f->BitBtnRueckmeldung->Click();
        f->SpinEditU->SetValue(c.before);
        ASSERT_EQ(Talvo.SelectedCompany, c.before);
        script.no();
        if (c.opened) {
            script.fileName(QStringLiteral("wenige.tav"));
            f->BitBtnOeffnen->Click();
        } else {
            f->BitBtnNeu->Click();
            f->SpinEditZahl->SetValue(c.after);
            f->SpeedButtonUzahl->Click();
            decide(ordersOf(c.after));
        }
        ASSERT_EQ(Talvo.CompanyCount, c.after);
        const std::function<void()> screens[] = {
            [this] { f->BitBtnRueckmeldung->Click(); },
            [this] {
                f->BitBtnTabelle->Click();
                f->RadioGroupTabellen->SetItemIndex(2);  // "Ergebnisrechnung"
            },
        };
        for (const auto& show : screens) {
            show();
            marwendo::testing::ExpectCompanyChoiceWithin(f->SpinEditU, c.before, c.after,
                                                         Talvo.SelectedCompany, f->PanelGridTitel);
        }
    }
}

// A rush-order cell takes "J" or "N" only: an order typed there by mistake
// is refused with a message naming the cell, the keys on it, the text as
// typed and selected, never taken as "N".
TEST_F(TalvoForm, ARushOrderCellRefusesAFigureNamingTheCell)
{
    newGame(2);
    f->BitBtnEntscheidung->Click();
    script.clearShown();
    typeCells({"1000", "2000"});
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("Fehler bei der Eingabe (Unternehmen 1, Eilaufträge):\n"
                                         "Bitte J oder N eingeben.")});
    EXPECT_EQ(QPoint(f->StringGrid->Col(), f->StringGrid->Row()), QPoint(2, 1));
    EXPECT_EQ(f->StringGrid->Cells(2, 1), QStringLiteral("2000"));
    EXPECT_EQ(f->StringGrid->EditorText(), QStringLiteral("2000"));
    auto* editor = f->StringGrid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("2000"));
    // Typed over: taken.
    script.clearShown();
    typeCells({"j", "1500", "n"});
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
    EXPECT_EQ(Talvo.at(1, 1).OrderQty, 1000);
    EXPECT_TRUE(Talvo.at(1, 1).RushOrder);
    EXPECT_EQ(Talvo.at(2, 1).OrderQty, 1500);
    EXPECT_FALSE(Talvo.at(2, 1).RushOrder);
}
