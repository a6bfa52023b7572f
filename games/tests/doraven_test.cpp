// The DORAVEN form driven as the game master uses it: a two-period game
// from "Neu" to the tables, the charts and back, save and open; refusals,
// the data question, failed files and leaving through the chart window.

#include "games/doraven.h"

#include "games/U_Doraven.h"
#include "games/diagramme.h"
#include "games/tests/GameFixture.h"
#include "shell/Kurs03.h"
#include "testsupport/PrintQString.h"
#include "testsupport/Readability.h"
#include "testsupport/TestFiles.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace marwendo;

namespace {

const QString kDoravenEndQuestion =
    QStringLiteral("Wollen Sie den Programmteil DORAVEN wirklich beenden?");

class DoravenForm : public marwendo::testing::GameFormFixture<TFormDoraven> {
protected:
    void SetUp() override
    {
        GameFormFixture::SetUp();
        RegisterDoraven();
        FormDiagramm = CreateForm<TFormDiagramm>();
        FormDiagramm->Blatt->Canvas().SetRecording(true);
    }
    void TearDown() override
    {
        delete FormDiagramm;
        GameFormFixture::TearDown();
    }
    doraven::PriceGameState& game() { return doraven::Doraven; }

    // "Neu" and the company count.
    void newGame(int companies)
    {
        f->BitBtnNeu->Click();
        EXPECT_TRUE(f->PanelZahl->isVisible());
        f->SpinEditZahl->SetValue(companies);
        f->SpeedButtonUzahl->Click();
    }
    // "Entscheidung", then price and quantity of each company typed into
    // the grid with Enter after each cell: the last Enter leaves the grid.
    void decide(const QStringList& cells)
    {
        f->BitBtnEntscheidung->Click();
        typeCells(cells);
    }
    // Period number and elasticity item in the period panel, "Eingabe beenden".
    void endEntry(int period, int elasticity)
    {
        f->SpinEditPeriode->SetValue(period);
        f->RadioGroupElastizitaet->SetItemIndex(elasticity);
        f->BitBtnEinEnde->Click();
    }
    // The first period of three companies at 100, 140 and 200.
    void firstPeriod()
    {
        newGame(3);
        decide({"100", "1000", "140", "900", "200", "800"});
        endEntry(1, 1);
    }
    // Period 2 chosen first with "Eingabe beenden", then its decisions.
    void secondPeriod()
    {
        f->BitBtnPeriode->Click();
        endEntry(2, 2);
        decide({"120", "1200", "150", "800", "180", "900"});
        endEntry(2, 2);
    }
    void table(int item)
    {
        f->RadioGroupTabellen->SetItemIndex(item);
        f->BitBtnAnzeigeClick();
    }
    // Every evaluation table as texts.
    QList<QStringList> allTables()
    {
        QList<QStringList> texts;
        for (int item = 0; item < 5; ++item) {
            table(item);
            for (const TStringGrid* grid : {f->StringGrid, f->StringGrid2})
                for (int r = 0; r < grid->RowCount() && !grid->isHidden(); ++r)
                    texts.append(row(*grid, r));
        }
        return texts;
    }

    ui::DialogScript script;
};

}  // namespace

TEST_F(DoravenForm, ATwoPeriodGameFromNewToTablesChartsSaveAndOpen)
{
    EXPECT_EQ(f->Caption(), QStringLiteral("Planspiel DORAVEN"));
    EXPECT_EQ(f->WindowState(), wsMaximized);
    EXPECT_EQ(game().CurrencySuffix, QStringLiteral(" €"));
    newGame(3);
    EXPECT_EQ(game().MarketParameter, (std::array<int, 4>{130, 120, 115, 130}));
    EXPECT_TRUE(f->PanelEingabe->isVisible());
    decide({"100", "1000", "140", "900", "200", "800"});
    // The last Enter leaves the grid: prices and quantities over the periods.
    EXPECT_EQ(f->InputMode, 0);
    EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
    EXPECT_EQ(QApplication::focusWidget(), f->BitBtnEinEnde);
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Angebotspreise in €"));
    EXPECT_EQ(f->Panel2GridTitel->Caption(), QStringLiteral("Produktionsmengen in Stück"));
    EXPECT_EQ(row(*f->StringGrid, 2),
              (QStringList{"Unternehmen 2", "   140", "     0", "     0", "     0"}));
    EXPECT_EQ(row(*f->StringGrid2, 3),
              (QStringList{"Unternehmen 3", "   800", "     0", "     0", "     0"}));
    EXPECT_EQ(f->StringGrid->height(), 200);
    endEntry(1, 1);
    EXPECT_FALSE(f->PanelPeriode->isVisible());
    EXPECT_EQ(f->StringGrid->ColWidths(1), 64);

    f->BitBtnNachfrage->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Nachfrageverteilung"));
    EXPECT_EQ(f->StringGrid->Cols(1).mid(1, 5),
              (QStringList{" 1.517", "   379", "   104", " 2.000", "mittel"}));
    EXPECT_EQ(f->StringGrid->ColWidths(0), 150);

    f->BitBtnRueckmeldung->Click();
    EXPECT_TRUE(f->PanelU->isVisible());
    EXPECT_EQ(f->SpinEditU->MaxValue(), 3);
    f->SpinEditU->SetValue(2);
    EXPECT_EQ(f->PanelGridTitel->Caption(),
              QStringLiteral(" Periode 1 Marktinformationen für Unternehmen 2"));
    EXPECT_EQ(row(*f->StringGrid, 2),
              (QStringList{"Unternehmen 2", "   900", "   379", "   521", "   379", "   140"}));
    EXPECT_EQ(row(*f->StringGrid, 1)[1], QStringLiteral(" "));

    secondPeriod();
    EXPECT_EQ(game().PeriodsPlayed, 2);
    EXPECT_EQ(game().ElasticityName[1], QStringLiteral("stark"));
    EXPECT_EQ(game().at(1, 2).OfferPrice, 120);
    EXPECT_EQ(game().at(1, 1).OfferPrice, 100);
    EXPECT_EQ(game().at(2, 2).StartStock, 521);

    f->BitBtnAusgabe->Click();
    EXPECT_TRUE(f->PanelTabellen->isVisible());
    EXPECT_FALSE(f->PanelEingabe->isVisible());
    struct Shown {
        const char* title;
        bool companyChoice, periodChoice, info, second;
    };
    const Shown shown[] = {
        {" Spielleiterübersicht für Periode 2", false, true, true, false},
        {"Ergebnistabelle für Unternehmen 1", true, false, true, true},
        {" Entwicklung der Umsätze in € und der Marktanteile (in % der Gesamtmenge) ", false, false,
         false, true},
        {"Entwicklung der Nettogewinne in €", false, false, false, true},
        {"Entwicklung der Preise in €", false, false, false, true},
    };
    for (int item = 0; item < 5; ++item) {
        table(item);
        const Shown& s = shown[item];
        EXPECT_EQ(f->PanelGridTitel->Caption(), QString::fromUtf8(s.title)) << item;
        EXPECT_EQ(f->PanelU->isVisible(), s.companyChoice) << item;
        EXPECT_EQ(f->PanelP->isVisible(), s.periodChoice) << item;
        EXPECT_EQ(f->Panelinfo1->isVisible(), s.info) << item;
        EXPECT_EQ(f->StringGrid2->isVisible(), s.second) << item;
    }
    table(0);
    EXPECT_EQ(f->Panelinfo1->Caption(), QStringLiteral("Nachfrageelastizität in Periode 2 stark"));
    f->SpinEditP->SetValue(1);
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral(" Spielleiterübersicht für Periode 1"));
    table(1);
    f->SpinEditU->SetValue(3);
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Ergebnistabelle für Unternehmen 3"));
    EXPECT_EQ(f->StringGrid->Cells(1, 2), QStringLiteral("     800"));  // production of company 3

    // The charts: the form hides, the window draws, redraws after a
    // resize, and its back button shows the form again.
    const std::pair<int, quint16> charts[] = {{2, 11}, {3, 10}, {4, 12}};
    for (const auto& [item, chart] : charts) {
        table(item);
        f->BitBtnGraphik->Click();
        testing_ui::processEvents();
        EXPECT_FALSE(f->isVisible()) << item;
        ASSERT_TRUE(FormDiagramm->isVisible()) << item;
        EXPECT_EQ(FormDiagramm->GameChart, chart);
        EXPECT_EQ(FormDiagramm->SpinEditDoravenU->MaxValue(), 3);
        TRadioGroup* group = chart == 11   ? FormDiagramm->RadioGroupDoraven
                             : chart == 12 ? FormDiagramm->RadioGroupDoraven11
                                           : nullptr;
        if (group) {
            group->SetItemIndex(-1);
            group->SetItemIndex(3);
        }
        const QString title = chart == 10 ? QStringLiteral("Gewinnentwicklung für alle Unternehmen")
                              : chart == 11
                                  ? QStringLiteral("Umsatz und Kosten des Unternehmens 1")
                                  : QStringLiteral("Preis und Stückkosten des Unternehmens 1");
        ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
        EXPECT_TRUE(canvas.FirstText(title)) << item;
        canvas.ClearRecord();
        FormDiagramm->SetWindowState(wsNormal);
        FormDiagramm->resize(FormDiagramm->width() - 40, FormDiagramm->height() - 30);
        testing_ui::processEvents();
        EXPECT_TRUE(canvas.FirstText(title)) << item;
        FormDiagramm->SpeedButtonzurueck->Click();
        EXPECT_FALSE(FormDiagramm->isVisible());
        EXPECT_TRUE(f->isVisible());
    }

    f->RadioGroupTabellen->SetItemIndex(0);
    f->SpinEditP->SetValue(2);  // the period an opened game shows
    const QList<QStringList> tables = allTables();
    script.fileName(QStringLiteral("spiel"));
    f->BitBtnSpeichern->Click();
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("DORAVEN-Datei speichern"));
    EXPECT_EQ(script.shown()[0].filter, QStringLiteral("DORAVEN-Dateien|*.dvn"));
    EXPECT_EQ(script.shown()[0].initialDir, f->DataFolder);
    EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde gespeichert!"));
    const QByteArray saved = testsupport::ReadAll(dataFile(QStringLiteral("spiel.dvn")));
    ASSERT_EQ(saved.size(), 102);
    EXPECT_EQ(saved, doraven::PriceGameFileBytes(game()));

    // Saved: opening over it asks nothing.
    script.fileName(QStringLiteral("spiel.dvn"));
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde geöffnet!"));
    EXPECT_TRUE(f->PanelEingabe->isVisible());
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Angebotspreise in €"));
    EXPECT_EQ(row(*f->StringGrid, 1),
              (QStringList{"Unternehmen 1", "   100", "   120", "     0", "     0"}));
    f->BitBtnAusgabe->Click();
    EXPECT_EQ(allTables(), tables);
    script.fileName(QStringLiteral("wieder"));
    f->BitBtnSpeichern->Click();
    EXPECT_EQ(testsupport::ReadAll(dataFile(QStringLiteral("wieder.dvn"))), saved);
}

TEST_F(DoravenForm, PrintsOneGridOrTwoUnderTwoOrThreeHeadings)
{
    firstPeriod();
    f->BitBtnPeriode->Click();  // the grid panel hidden: nothing to print
    f->BitBtnDruck1->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    f->BitBtnAusgabe->Click();
    struct Printed {
        int item;
        QStringList headings;
        bool landscape;
    };
    const Printed printed[] = {
        {0, {" Spielleiterübersicht für Periode 1"}, false},
        {1,
         {"Ergebnistabelle für Unternehmen 1", "LAGERBESTÄNDE (Stück) und PREISE ( € )",
          " GEWINN- UND VERLUSTRECHNUNG in ( € )"},
         true},
        {2,
         {" Entwicklung der Umsätze in € und der Marktanteile (in % der Gesamtmenge) ",
          " Entwicklung der Gesamtkosten in €"},
         false},
        {3, {"Entwicklung der Nettogewinne in €", "Entwicklung der Gewinnschwelle (Stück)"}, false},
    };
    for (const Printed& p : printed) {
        table(p.item);
        ui::Printer().Canvas().ClearRecord();
        script.ok();
        f->BitBtnDruck2->Click();
        EXPECT_EQ(script.last().kind, ui::DialogKind::Print) << p.item;
        EXPECT_EQ(ForceLandscape, p.landscape) << p.item;
        for (const QString& heading : p.headings)
            EXPECT_TRUE(ui::Printer().Canvas().FirstText(heading))
                << p.item << " " << heading.toStdString();
        // The grids follow their headings: a first-column text of each.
        EXPECT_TRUE(ui::Printer().Canvas().FirstText(
            f->StringGrid->Cells(0, f->StringGrid->RowCount() - 1)));
    }
    // The master overview prints its elasticity line under its title.
    table(0);
    ui::Printer().Canvas().ClearRecord();
    script.ok();
    f->BitBtnDruck2->Click();
    const ui::CanvasOp* title =
        ui::Printer().Canvas().FirstText(QStringLiteral(" Spielleiterübersicht für Periode 1"));
    const ui::CanvasOp* info = ui::Printer().Canvas().FirstText(
        QStringLiteral("Nachfrageelastizität in Periode 1 mittel"));
    ASSERT_TRUE(title && info);
    EXPECT_LT(info->P1.y(), title->P1.y());
    EXPECT_LT(ui::Printer().Canvas().FirstText(QStringLiteral("U Nr."))->P1.y(), info->P1.y());
}

TEST_F(DoravenForm, ANewGameShowsNothingOfTheOldOne)
{
    // "Neu" from the evaluation: the new game's steps stand alone.
    firstPeriod();
    secondPeriod();
    f->BitBtnAusgabe->Click();
    script.no();
    newGame(4);
    testing_ui::processEvents();
    EXPECT_TRUE(f->PanelEingabe->isVisible());
    EXPECT_FALSE(f->PanelTabellen->isVisible());
    EXPECT_FALSE(f->PanelGrid->isVisible());

    // "Neu" in the middle of a decision entry: the old period choice goes.
    f->BitBtnPeriode->Click();
    endEntry(2, 2);
    f->BitBtnEntscheidung->Click();
    testing_ui::processEvents();
    script.no();
    f->BitBtnNeu->Click();
    testing_ui::processEvents();
    EXPECT_FALSE(f->PanelPeriode->isVisible());
    EXPECT_FALSE(f->PanelGrid->isVisible());
    EXPECT_EQ(f->InputMode, 0);
    f->SpeedButtonUzahl->Click();
    f->BitBtnEntscheidung->Click();
    EXPECT_EQ(f->SpinEditPeriode->Value(), 1);
    // The new game's elasticity of period 1, not the old game's choice.
    EXPECT_EQ(f->RadioGroupElastizitaet->ItemIndex(), 1);
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Entscheidungseingabe in Periode 1"));
}

TEST_F(DoravenForm, TheCompanyChoiceOfTheFeedbackGoesWithIt)
{
    firstPeriod();
    // From the feedback to the demand split and to the decisions, which
    // are of all companies.
    for (TBitBtn* next : {f->BitBtnNachfrage, f->BitBtnEntscheidung}) {
        f->BitBtnRueckmeldung->Click();
        EXPECT_TRUE(f->PanelU->isVisible());
        if (next == f->BitBtnEntscheidung)
            script.yes();  // period 1 is played: its entry opens again when asked
        next->Click();
        testing_ui::processEvents();
        const QString title = f->PanelGridTitel->Caption();
        EXPECT_FALSE(f->PanelU->isVisible()) << title.toStdString();
        f->SpinEditU->SetValue(2);
        EXPECT_EQ(f->PanelGridTitel->Caption(), title);
    }
    EXPECT_EQ(f->StringGrid->Cells(0, 0), QStringLiteral("Unternehmen Nr."));
    EXPECT_EQ(f->StringGrid->Cells(1, 0), QStringLiteral("Angebotspreise"));
}

TEST_F(DoravenForm, TheFirstOfTwoTablesShowsAllSixCompanies)
{
    newGame(6);
    decide(
        {"100", "1000", "110", "1000", "120", "1000", "130", "1000", "140", "1000", "150", "1000"});
    endEntry(1, 1);
    f->BitBtnAusgabe->Click();
    table(2);  // turnover and shares: two header rows over the six companies
    testing_ui::processEvents();
    EXPECT_EQ(f->StringGrid->RowCount(), 8);
    EXPECT_GE(f->StringGrid->height(),
              f->StringGrid->GridHeight() + 2 * f->StringGrid->frameWidth());
    EXPECT_GE(f->Panel2GridTitel->y(), f->StringGrid->geometry().bottom());
    // Fewer rows keep the first grid at its 200 pixels.
    table(3);
    EXPECT_EQ(f->StringGrid->height(), 200);
}

TEST_F(DoravenForm, StepsThatComeTooEarlyAreRefused)
{
    newGame(3);
    const QString first = QStringLiteral("Erst Entscheidungen eingeben!");
    for (TBitBtn* button : {f->BitBtnNachfrage, f->BitBtnRueckmeldung}) {
        script.clearShown();
        button->Click();
        EXPECT_EQ(script.texts(), QStringList{first});
        EXPECT_EQ(QApplication::focusWidget(), f->BitBtnEntscheidung);
        EXPECT_FALSE(f->PanelGrid->isVisible());
    }

    // Prices and quantities must be whole numbers that the file holds: a
    // text that is none is taken in no part, and "Eingabe beenden" refuses
    // it once, the entry open on the text as typed.
    f->BitBtnEntscheidung->Click();
    typeCells({"65535", "0"});
    for (const char* bad :
         {"65536", "-1", "zehn", "1,5", "60.000", "3000000000", "12345678901234567"}) {
        SCOPED_TRACE(bad);
        script.clearShown();
        for (int col : {1, 2}) {
            f->StringGrid->SetCells(col, 2, QString::fromLatin1(bad));
            f->StringGridSetEditText(col, 2, QString::fromLatin1(bad));
        }
        EXPECT_TRUE(script.shown().isEmpty());
        f->SpinEditPeriode->SetValue(1);
        f->BitBtnEinEnde->Click();
        marwendo::testing::ExpectOneCellRefusal(script.texts());
        EXPECT_EQ(f->InputMode, 1);
        EXPECT_EQ(f->StringGrid->Cells(1, 2), QString::fromLatin1(bad));
        EXPECT_EQ(f->StringGrid->Col(), 1);
        EXPECT_EQ(f->StringGrid->Row(), 2);
    }
    EXPECT_EQ(game().at(1, 1).OfferPrice, 65535);
    EXPECT_EQ(game().at(1, 1).ProductionQty, 0);
    f->StringGrid->SetCells(1, 2, QStringLiteral("65535"));
    f->StringGrid->SetCells(2, 2, QStringLiteral("0"));
    endEntry(1, 0);
    EXPECT_EQ(f->InputMode, 0);

    f->BitBtnAusgabe->Click();
    script.clearShown();
    for (int item = 0; item < 5; ++item) {
        table(item);
        f->BitBtnGraphik->Click();
    }
    const QString none = QStringLiteral("Für diesen Auswertungspunkt ist keine Grafik vorgesehen!");
    const QString later = QStringLiteral("Grafische Auswertung erst ab Periode 2 vorgesehen!");
    EXPECT_EQ(script.texts(), (QStringList{none, none, later, later, later}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(FormDiagramm->isVisible());
}

// A price the check refuses is refused when Enter leaves its cell: the
// message with the editor over its own cell and the text as typed; no
// other cell and not the grid's title change, and the entry goes on in
// that cell.
TEST_F(DoravenForm, ARefusedKeyChangesNoOtherCellAndKeepsTheTitle)
{
    firstPeriod();
    secondPeriod();
    f->BitBtnPeriode->Click();
    endEntry(3, 1);
    f->BitBtnEntscheidung->Click();
    typeCells({"110", "700"});
    const QString title = f->PanelGridTitel->Caption();
    EXPECT_EQ(title, QStringLiteral("Entscheidungseingabe in Periode 3"));
    QList<QStringList> before;
    for (int r = 0; r < f->StringGrid->RowCount(); ++r)
        before << row(*f->StringGrid, r);
    const std::int64_t held = game().at(2, 3).OfferPrice;

    QRect editorAtCheck;
    script.onShown = [&](const ui::DialogRecord&) {
        editorAtCheck = f->StringGrid->viewport()->findChild<QLineEdit*>()->geometry();
    };
    for (const char* bad : {"x", "99999", "60.000"}) {
        SCOPED_TRACE(bad);
        script.clearShown();
        for (int i = 0; i < 6; ++i)
            testing_ui::pressKey(f->StringGrid, Qt::Key_Backspace, QStringLiteral("\b"));
        testing_ui::type(QString::fromLatin1(bad));
        testing_ui::processEvents();
        EXPECT_TRUE(script.shown().isEmpty());
        testing_ui::enter();
        testing_ui::processEvents();
        marwendo::testing::ExpectOneCellRefusal(script.texts());
        EXPECT_EQ(editorAtCheck, f->StringGrid->CellRect(1, 3));  // company 2's price
        EXPECT_EQ(f->PanelGridTitel->Caption(), title);
        EXPECT_EQ(f->InputMode, 1);
        EXPECT_EQ(game().at(2, 3).OfferPrice, held);
        EXPECT_EQ(f->StringGrid->Cells(1, 3), QString::fromLatin1(bad));
        EXPECT_EQ(f->StringGrid->EditorText(), QString::fromLatin1(bad));
        for (int r = 0; r < f->StringGrid->RowCount(); ++r)
            if (r != 3)
                EXPECT_EQ(row(*f->StringGrid, r), before.value(r)) << r;
    }
    script.onShown = nullptr;

    // The same cell takes the corrected price, also from keys that reach the
    // grid itself (the form not activated again after the box).
    for (int i = 0; i < 6; ++i)
        testing_ui::pressKey(f->StringGrid, Qt::Key_Backspace, QStringLiteral("\b"));
    for (const QChar digit : QStringLiteral("130"))
        testing_ui::pressKey(f->StringGrid, digit.unicode(), QString(digit));
    testing_ui::pressKey(f->StringGrid, Qt::Key_Return, QStringLiteral("\r"));
    testing_ui::processEvents();
    EXPECT_EQ(game().at(2, 3).OfferPrice, 130);
    EXPECT_EQ(game().at(3, 3).ProductionQty, 0);
    EXPECT_EQ(f->StringGrid->Col(), 2);
    EXPECT_EQ(f->StringGrid->Row(), 3);
    EXPECT_EQ(f->PanelGridTitel->Caption(), title);
}

// Enter is the game master's Tab in the decision grid: both walk the cells
// in the same order, price then quantity, company by company.
TEST_F(DoravenForm, EnterAndTabWalkTheDecisionCellsAlike)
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
        endEntry(1, 1);
    }
    EXPECT_EQ(byKey[0], (QList<QPoint>{{2, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}}));
    EXPECT_EQ(byKey[1], byKey[0]);
}

TEST_F(DoravenForm, TwoCompaniesAreSavedAndAnOpenedGameWaitsForConfirmedPeriods)
{
    newGame(2);
    EXPECT_EQ(game().MarketParameter, (std::array<int, 4>{160, 140, 130, 160}));
    decide({"150", "500", "170", "600"});
    endEntry(1, 2);
    script.fileName(QStringLiteral("zwei"));
    f->BitBtnSpeichern->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde gespeichert!"));

    // "Neu" (saved: no question), then open: the opened game stands, its
    // company count too.
    f->BitBtnNeu->Click();
    EXPECT_TRUE(f->PanelZahl->isVisible());
    script.fileName(QStringLiteral("zwei.dvn"));
    f->BitBtnOeffnen->Click();
    EXPECT_FALSE(f->PanelZahl->isVisible());
    EXPECT_EQ(f->SpinEditZahl->Value(), 2);
    EXPECT_EQ(game().CompanyCount, 2);
    EXPECT_EQ(game().ElasticityCode[0], 5);
    EXPECT_TRUE(game().GameHasData);
    script.clearShown();
    f->BitBtnRueckmeldung->Click();
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Erst Entscheidungen eingeben!")});
    f->BitBtnPeriode->Click();
    endEntry(1, 2);
    f->BitBtnRueckmeldung->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(),
              QStringLiteral(" Periode 1 Marktinformationen für Unternehmen 1"));
    EXPECT_EQ(f->StringGrid->Cells(5, 2), QStringLiteral("   170"));
}

// A period choice left open does not reach an opened game: the panel
// starts at the opened game's period with no elasticity chosen, so that
// "Eingabe beenden" keeps what the file holds.
TEST_F(DoravenForm, AnOpenedGameIsNotRewrittenByThePeriodChoiceLeftOpen)
{
    firstPeriod();
    secondPeriod();  // period 2 "stark"
    script.fileName(QStringLiteral("stark"));
    f->BitBtnSpeichern->Click();
    f->BitBtnAusgabe->Click();
    const QList<QStringList> tables = allTables();

    f->BitBtnZurEingabe->Click();
    f->BitBtnPeriode->Click();
    f->SpinEditPeriode->SetValue(1);
    f->RadioGroupElastizitaet->SetItemIndex(0);  // "gering", not confirmed
    script.fileName(QStringLiteral("stark.dvn"));
    f->BitBtnOeffnen->Click();
    f->BitBtnPeriode->Click();
    EXPECT_EQ(f->SpinEditPeriode->Value(), 2);
    // The file's elasticity of period 2, not the choice left open before.
    EXPECT_EQ(f->RadioGroupElastizitaet->ItemIndex(), 2);
    f->BitBtnEinEnde->Click();
    EXPECT_EQ(game().ElasticityCode, (std::array<int, 4>{3, 5, 3, 3}));
    f->BitBtnAusgabe->Click();
    EXPECT_EQ(allTables(), tables);
}

TEST_F(DoravenForm, TheDataQuestionStopsWhenTheSaveDoesNotHappen)
{
    newGame(1);
    decide({"130", "700"});
    endEntry(1, 1);
    const QByteArray before = doraven::PriceGameFileBytes(game());
    const QString question = QStringLiteral("Bei der Eröffnung eines neuen Spiels\ngehen die "
                                            "aktuellen Daten verloren\nAktuelle Daten speichern?");

    // A cancelled save dialog says nothing more and keeps everything.
    script.clearShown();
    script.yes().cancel();
    f->BitBtnNeu->Click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, question);
    EXPECT_EQ(script.shown()[0].kind, ui::DialogKind::Warning);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Save);
    EXPECT_FALSE(f->PanelZahl->isVisible());
    EXPECT_EQ(doraven::PriceGameFileBytes(game()), before);
    script.clearShown();
    script.cancel();
    f->BitBtnSpeichern->Click();
    EXPECT_EQ(script.shown().size(), 1);

    // A save that fails is told, without a success message, and stops the open.
    script.clearShown();
    script.yes().fileName(QDir(startDir_).filePath(QStringLiteral("fehlt/spiel.dvn")));
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.texts().mid(2),
              QStringList{QStringLiteral("Datei konnte nicht gespeichert werden!")});
    EXPECT_EQ(doraven::PriceGameFileBytes(game()), before);

    // A file that is not a game: told, and the game stays.
    const QByteArray damaged = before.left(60);
    testsupport::WriteAll(dataFile(QStringLiteral("kaputt.dvn")), damaged);
    script.clearShown();
    script.no().fileName(QStringLiteral("kaputt.dvn"));
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei konnte nicht geöffnet werden!\nDie Datei "
                                                 "hat 60 Bytes; eine DORAVEN-Datei hat 102."));
    EXPECT_EQ(doraven::PriceGameFileBytes(game()), before);
    EXPECT_EQ(testsupport::ReadAll(dataFile(QStringLiteral("kaputt.dvn"))), damaged);
    script.no().cancel();
    f->BitBtnOeffnen->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei konnte nicht geöffnet werden!"));
    EXPECT_TRUE(game().GameHasData);
}

TEST_F(DoravenForm, LeavingAsksOnceAndTheCloseBoxAsksToo)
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
    EXPECT_EQ(script.texts(), QStringList(3, kDoravenEndQuestion));
}

// Four companies over two periods: the turnover, cost and one-company
// charts keep their axis caption clear of the highest tick label.
TEST_F(DoravenForm, ChartCaptionsStandClearOfTheTopTickLabel)
{
    newGame(4);
    decide({"12", "1000", "11", "1200", "13", "900", "12", "1100"});
    endEntry(1, 1);
    f->BitBtnPeriode->Click();
    endEntry(2, 1);
    decide({"14", "600", "12", "700", "15", "500", "13", "600"});
    endEntry(2, 1);
    f->BitBtnAusgabe->Click();
    table(2);
    f->BitBtnGraphik->Click();
    testing_ui::processEvents();
    ASSERT_TRUE(FormDiagramm->isVisible());
    ui::TCanvas& canvas = FormDiagramm->Blatt->Canvas();
    for (int item = 0; item < 4; ++item) {
        canvas.ClearRecord();
        FormDiagramm->RadioGroupDoraven->SetItemIndex(item);
        EXPECT_FALSE(canvas.FindTextsContaining(QStringLiteral(" in ")).isEmpty()) << item;
        EXPECT_TRUE(testsupport::AuditSheet(canvas, FormDiagramm->Blatt).isEmpty()) << item;
    }
    FormDiagramm->SpeedButtonzurueck->Click();
}

TEST_F(DoravenForm, LegendsOfAChartOfLossesStandUnderTheAxis)
{
    // Every company loses in both periods: the axis is the chart's top line.
    newGame(3);
    decide({"20", "3000", "25", "3000", "30", "3000"});
    endEntry(1, 1);
    f->BitBtnPeriode->Click();
    endEntry(2, 1);
    decide({"20", "3000", "25", "3000", "30", "3000"});
    endEntry(2, 1);
    f->BitBtnAusgabe->Click();
    table(3);
    for (int k = 1; k <= 3; ++k)
        ASSERT_LT(game().at(k, 2).GrossResult, 0);
    f->BitBtnGraphik->Click();
    testing_ui::processEvents();
    ASSERT_TRUE(FormDiagramm->isVisible());
    TBlatt& blatt = *FormDiagramm->Blatt;
    const int axis = blatt.YToPixel(0);
    const int textHeight = blatt.Canvas().TextHeight();
    int lastTop = axis;
    for (int k = 1; k <= 3; ++k) {
        const ui::CanvasOp* legend =
            blatt.Canvas().FirstText(QStringLiteral("Unternehmen ") + QString::number(k));
        ASSERT_TRUE(legend) << k;
        EXPECT_GT(legend->P1.y(), lastTop) << k;  // under the axis and the legend before
        EXPECT_LE(legend->P1.y() + textHeight, blatt.YToPixel(blatt.y_min)) << k;
        lastTop = legend->P1.y();
    }
    FormDiagramm->SpeedButtonzurueck->Click();
}

TEST_F(DoravenForm, FromTheMenuAndEndedInTheChartWindowWithOneQuestion)
{
    delete f;
    f = nullptr;
    TAboutBoxPlan* m = menu();
    delete m;
    m = menu();  // the button is enabled once registered before the menu exists
    ASSERT_TRUE(m->ButtonByCaption(QStringLiteral("DORAVEN"))->isEnabled());
    m->Show();
    bool chartShown = false;
    QTimer::singleShot(0, m, [&] {
        f = FormDoraven;
        firstPeriod();
        f->BitBtnPeriode->Click();
        endEntry(2, 1);
        f->BitBtnAusgabe->Click();
        table(3);
        f->BitBtnGraphik->Click();
        chartShown = FormDiagramm->isVisible() && !f->isVisible();
        script.clearShown();
        script.yes();
        FormDiagramm->SpeedButtonEnde->Click();
        f = nullptr;
    });
    m->Button2Click();
    EXPECT_TRUE(chartShown);
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("Das Spiel ist nicht gespeichert und geht verloren.\n"
                                         "Wollen Sie den Programmteil Doraven wirklich beenden?")});
    EXPECT_EQ(FormDoraven, nullptr);
    EXPECT_FALSE(FormDiagramm->isVisible());
    EXPECT_TRUE(m->isVisible());
}

TEST_F(DoravenForm, AfterEveryStepOneKeyStaysInTheGame)
{
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(3);
    marwendo::testing::PressAsGameMaster(f->SpeedButtonUzahl);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "company count", false);
    marwendo::testing::PressAsGameMaster(f->BitBtnEntscheidung);
    typeCells({"100", "1000", "140", "900", "200", "800"});
    f->RadioGroupElastizitaet->SetItemIndex(1);
    marwendo::testing::PressAsGameMaster(f->BitBtnEinEnde);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "entry ended", false);
    marwendo::testing::PressAsGameMaster(f->BitBtnNachfrage);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "demand split", false);
    marwendo::testing::PressAsGameMaster(f->BitBtnAusgabe);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "evaluation", false);
    EXPECT_EQ(QApplication::focusWidget(), f->StringGrid);
    marwendo::testing::PressAsGameMaster(f->BitBtnZurEingabe);
    marwendo::testing::ExpectFocusOffTopBar(f->PanelMarwendoButton, "new entry", false);
}

// Back from the master overview of period 1 to the decisions: the period
// panel beside the grid names the grid's period and that period's
// elasticity, follows the grid when another period is chosen during the
// entry, and its choice reaches that period only.
TEST_F(DoravenForm, ThePeriodPanelBelongsToThePeriodOfTheDecisionGrid)
{
    firstPeriod();   // "mittel"
    secondPeriod();  // "stark"
    const auto demands = [this](int p) {
        QList<int> d;
        for (int c = 1; c <= game().CompanyCount; ++c)
            d.append(game().at(c, p).CompanyDemand);
        return d;
    };
    const QList<int> secondDemands = demands(2);
    f->BitBtnAusgabe->Click();
    table(0);
    f->SpinEditP->SetValue(1);
    f->BitBtnZurEingabe->Click();
    // Periods played: each entry of one opens again when the game master says so.
    script.yes();
    f->BitBtnEntscheidung->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Entscheidungseingabe in Periode 1"));
    EXPECT_EQ(f->SpinEditPeriode->Value(), 1);
    EXPECT_EQ(f->RadioGroupElastizitaet->ItemIndex(), 1);

    struct Shown {
        int period;
        int elasticity;
        const char* price;  // of company 1
    };
    for (const Shown& s : {Shown{2, 2, "   120"}, Shown{1, 1, "   100"}}) {
        script.yes();
        f->SpinEditPeriode->SetValue(s.period);
        EXPECT_EQ(f->PanelGridTitel->Caption(),
                  QStringLiteral("Entscheidungseingabe in Periode %1").arg(s.period));
        EXPECT_EQ(f->StringGrid->Cells(1, 2), QString::fromLatin1(s.price)) << s.period;
        EXPECT_EQ(f->RadioGroupElastizitaet->ItemIndex(), s.elasticity) << s.period;
        EXPECT_TRUE(f->StringGrid->HasOption(goEditing)) << s.period;
    }
    f->RadioGroupElastizitaet->SetItemIndex(0);  // "gering"
    f->BitBtnEinEnde->Click();
    EXPECT_EQ(game().CurrentPeriod, 1);
    EXPECT_EQ(game().ElasticityCode, (std::array<int, 4>{2, 5, 3, 3}));
    EXPECT_EQ(demands(2), secondDemands);

    // "Periodennummer" shows the elasticity of each period it is set to.
    f->BitBtnPeriode->Click();
    for (const auto& [period, item] : {std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 1}}) {
        f->SpinEditPeriode->SetValue(period);
        EXPECT_EQ(f->RadioGroupElastizitaet->ItemIndex(), item) << period;
    }
}

// The elasticity line of the master overview and its printed page belong
// to the period the overview shows.
TEST_F(DoravenForm, TheElasticityLineFollowsThePeriodOfTheMasterOverview)
{
    firstPeriod();   // "mittel"
    secondPeriod();  // "stark"
    f->BitBtnPeriode->Click();
    endEntry(3, 0);
    decide({"130", "700", "160", "1500", "110", "600"});
    endEntry(3, 0);  // "gering"
    f->BitBtnAusgabe->Click();
    table(0);
    const char* names[] = {"mittel", "stark", "gering"};
    for (int p : {1, 3, 2}) {
        f->SpinEditP->SetValue(p);
        const QString title = QStringLiteral(" Spielleiterübersicht für Periode %1").arg(p);
        const QString info = QStringLiteral("Nachfrageelastizität in Periode %1 %2")
                                 .arg(p)
                                 .arg(QLatin1String(names[p - 1]));
        EXPECT_EQ(f->PanelGridTitel->Caption(), title);
        EXPECT_EQ(f->Panelinfo1->Caption(), info);
        ui::Printer().Canvas().ClearRecord();
        script.ok();
        f->BitBtnDruck2->Click();
        EXPECT_TRUE(ui::Printer().Canvas().FirstText(title)) << p;
        EXPECT_TRUE(ui::Printer().Canvas().FirstText(info)) << p;
    }
}

// A game of more companies, then "Neu" with fewer, or an opened file of
// fewer: the company choice of the feedback and of the result tables offers
// the companies of the game shown and no other.
TEST_F(DoravenForm, TheCompanyChoiceOffersTheCompaniesOfTheGameShown)
{
    for (const marwendo::testing::CompanyCountCase& c : marwendo::testing::kFewerCompanies) {
        SCOPED_TRACE(::testing::Message() << c.before << " -> " << c.after << " " << c.opened);
        doraven::PriceGameState fewer;
        ResetPriceGame(fewer);
        fewer.CompanyCount = c.after;
        for (int k = 1; k <= c.after; ++k)
            fewer.at(k, 1) = {.OfferPrice = 150, .ProductionQty = 500};
        testsupport::WriteAll(dataFile(QStringLiteral("wenige.dvn")),
                              doraven::PriceGameFileBytes(fewer));

        if (f->unsavedGame())
            script.no();
        newGame(c.before);
        decide(QStringList(2 * c.before, QStringLiteral("150")));
        endEntry(1, 1);
        f->BitBtnRueckmeldung->Click();
        f->SpinEditU->SetValue(c.before);
        ASSERT_EQ(game().SelectedCompany, c.before);
        script.no();
        if (c.opened) {
            script.fileName(QStringLiteral("wenige.dvn"));
            f->BitBtnOeffnen->Click();
            f->BitBtnPeriode->Click();
            endEntry(1, 1);
        } else {
            newGame(c.after);
            decide(QStringList(2 * c.after, QStringLiteral("150")));
            endEntry(1, 1);
        }
        ASSERT_EQ(game().CompanyCount, c.after);
        const std::function<void()> screens[] = {
            [this] { f->BitBtnRueckmeldung->Click(); },
            [this] {
                f->BitBtnAusgabe->Click();
                table(1);  // "Ergebnistabellen"
            },
        };
        for (const auto& show : screens) {
            show();
            marwendo::testing::ExpectCompanyChoiceWithin(f->SpinEditU, c.before, c.after,
                                                         game().SelectedCompany, f->PanelGridTitel);
        }
        f->BitBtnZurEingabe->Click();
    }
}
