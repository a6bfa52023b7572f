// "Dispo-Planspiele" as the user plays them: demands typed into the
// run-time fields, orders typed over the grid, the result table, the
// summary sheet and print.
#include "procurement/tests/BeschFormFixture.h"

#include "rtl/Format.h"
#include "rtl/Random.h"
#include "shell/Kurs03.h"
#include "ui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

#include "procurement/tests/BeschPrintRecording.h"
#include "testsupport/PrintQString.h"

namespace {

class DispoForm : public beschtest::BeschForm {
protected:
    TEdit* Field(int i) const { return form->findChild<TEdit*>(QStringLiteral("ed_%1").arg(i)); }
    QString Cell(int c, int r) const { return form->StringGrid->Cells(c, r); }
    static QString Money(const char* pattern, double v)
    {
        return rtl::Format(QString::fromLatin1(pattern), {v});
    }

    // Types text into the focused field and presses Enter there.
    void enterInFocused(const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(Focused());
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        testing_ui::enter();
    }

    // Opens the game (0: known demand, 1: forecast demand) and starts it.
    void startGame(int game)
    {
        form->ButtonDispo->Click();
        form->RadioGroupDispo->SetItemIndex(game);
        form->BitBtnDispoStart->Click();
    }

    // The first game with n periods, K and h typed, demands by the user.
    void evaluateDispo1(const char* n, const char* k, const char* h)
    {
        startGame(0);
        ASSERT_TRUE(form->PanelDispo1Ein->Visible());
        form->Dispo1Edit(1)->SetText(QString::fromLatin1(n));
        form->Dispo1Edit(2)->SetText(QString::fromLatin1(k));
        form->Dispo1Edit(3)->SetText(QString::fromLatin1(h));
        form->RadioGroupDispo1Zufall->SetItemIndex(0);
        form->BitBtnDispo1->Click();
    }

    QStringList sheetTexts(const std::function<void()>& draw)
    {
        form->BlattDispo->Canvas().SetRecording(true);
        draw();
        QStringList texts = form->BlattDispo->Canvas().Texts();
        form->BlattDispo->Canvas().SetRecording(false);
        return texts;
    }
};

TEST_F(DispoForm, Dispo1TypedDemandsOrdersTableSummaryAndPrint)
{
    ui::DialogScript script;
    evaluateDispo1("3", "100", "1");
    EXPECT_TRUE(form->PanelDispo1Aus->Visible());
    EXPECT_EQ(form->LabelDispo1Aus1a->Caption(), Money("%12.2m", 100));
    EXPECT_EQ(form->LabelDispo1Aus2a->Caption(), Money("%12.2m", 1));
    EXPECT_TRUE(form->PanelBedarfEin->Visible());
    EXPECT_EQ(form->PanelBedarfEin->Caption(), "    EINGABE: Bedarfsmengen der Planungsperioden");
    EXPECT_FALSE(form->BitBtnStFelder->Visible());
    EXPECT_EQ(form->findChild<TLabel*>(QStringLiteral("la_3"))->Caption(),
              "Bedarfsmenge Periode Nr. 3");
    EXPECT_EQ(Focused(), Field(1));
    for (int i = 1; i <= 3; ++i) {
        if (i == 3)
            script.yes();
        enterInFocused(QStringLiteral("10"));
    }
    EXPECT_EQ(script.last().text, "Werte übernehmen?");
    EXPECT_FALSE(form->PanelBedarfEin->Visible());
    EXPECT_FALSE(Field(1)->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), Dispo1GridTitle);
    EXPECT_EQ(form->StringGrid->Rows(1), QStringList({"   1", "        10", "        10", "", ""}));
    EXPECT_EQ(Cell(2, 3), "        30");
    EXPECT_EQ(Cell(1, 4), "        30");
    EXPECT_DOUBLE_EQ(Besch.Dispo.Optimum.Total, 130);

    // Orders: refused ones first, then a plan that "No" throws away.
    form->BitBtnStFelder->Click();
    ASSERT_NE(Field(3), nullptr);
    EXPECT_EQ(Focused(), Field(1));
    EXPECT_FALSE(Field(2)->Visible());
    // Each field lies over its period's cell of the order column.
    const QRect cell = form->StringGrid->CellRect(3, 1);
    EXPECT_EQ(Field(1)->mapTo(form, QPoint()).y(),
              form->StringGrid->viewport()->mapTo(form, cell.topLeft()).y());
    // Leaving a field checks it as Enter does: refused, the keys come back.
    Field(1)->setText(QStringLiteral("5"));
    form->BitBtnDispo1Neu->SetFocus();
    EXPECT_EQ(script.last().text, "Bestellmenge Periode Nr. 1:\n"
                                  "Negativer Lagerbestand ! Bitte Bestellmenge korrigieren !");
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(Focused(), Field(1));
    struct Refused {
        const char* text;
        const char* message;
    };
    for (const Refused& r :
         {Refused{"5", "Negativer Lagerbestand ! Bitte Bestellmenge korrigieren !"},
          Refused{"3001", "Maximale Bestellmenge: 3000 Stück ! Bitte korrigieren !"}}) {
        enterInFocused(QString::fromLatin1(r.text));
        EXPECT_EQ(script.last().text,
                  QStringLiteral("Bestellmenge Periode Nr. 1:\n") + QString::fromUtf8(r.message));
        EXPECT_EQ(Focused(), Field(1));
    }
    enterInFocused(QStringLiteral("20"));
    EXPECT_EQ(Cell(3, 1), "       20");
    EXPECT_EQ(Cell(4, 1), "       10");
    EXPECT_EQ(Focused(), Field(2));
    enterInFocused(QStringLiteral("0"));
    script.no();
    enterInFocused(QStringLiteral("10"));
    EXPECT_EQ(Focused(), Field(1));
    EXPECT_TRUE(Field(1)->Visible());
    EXPECT_EQ(Cell(2, 3), "        30");
    EXPECT_DOUBLE_EQ(Besch.Dispo.RunningStock, 0);
    EXPECT_EQ(Besch.Dispo.UserOrderCount, 0);

    // Again: one order of 30 in period 1 is the optimum's plan.
    enterInFocused(QStringLiteral("30"));
    enterInFocused(QStringLiteral("0"));
    script.yes();
    enterInFocused(QStringLiteral("0"));
    EXPECT_FALSE(Field(1)->Visible());
    EXPECT_TRUE(form->ButtonD1Tab->Visible());
    EXPECT_TRUE(form->SpeedButton3->Visible());
    EXPECT_EQ(form->StringGrid->Rows(1)[1], " BEDARFSMENGE");
    EXPECT_EQ(form->StringGrid->Rows(2), QStringList({"   1", "       10", "       30", "       20",
                                                      "       30", "       20"}));
    EXPECT_EQ(Besch.Dispo.UserOrderCount, 1);
    // The last order field went: the focus waits on the next output step,
    // not on a field whose Enter would check an order again.
    EXPECT_EQ(Focused(), form->ButtonD1Ges) << Focused()->objectName().toStdString();

    const QStringList summary = sheetTexts([&] { form->ButtonD1Ges->Click(); });
    EXPECT_TRUE(form->PanelDispoBlatt->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_TRUE(summary.contains("KOSTEN IHRER LÖSUNG"));
    EXPECT_EQ(summary.count(Money("%15.2m", 130)), 2);  // both plans cost 130
    EXPECT_EQ(form->PrintList1.mid(0, 2), QStringList({"Optimale Bestellmenge", "@"}));
    EXPECT_TRUE(form->PrintList1.contains("KOSTEN DER OPTIMALLÖSUNG"));

    BeschPrintRecording print;
    const int width0 = form->StringGrid->ColWidths(0);
    form->SpeedButton3->Click();
    EXPECT_TRUE(print.printed(QString::fromUtf8(Dispo1GridTitle)));
    EXPECT_TRUE(print.printed("Gesamtkosten "));
    EXPECT_TRUE(print.printed(" BEDARFSMENGE"));
    EXPECT_EQ(form->StringGrid->ColWidths(0), width0);

    form->ButtonD1Tab->Click();
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_FALSE(form->PanelDispoBlatt->Visible());

    // "Spielart wechseln" leaves the focus in the game choice.
    form->BitBtnArt1->SetFocus();
    form->BitBtnArt1->Click();
    EXPECT_TRUE(form->PanelDispoWahl->isAncestorOf(Focused()))
        << Focused()->objectName().toStdString();
}

// Each demand field by its own rule (the first period above 0, every one
// up to 250), refused with its period named and the keys on it; a figure
// left with Tab is taken as Enter takes it, and a field skipped is asked
// for when the last one is taken.
TEST_F(DispoForm, Dispo1DemandFieldsRefuseAndAskForSkippedFields)
{
    ui::DialogScript script;
    evaluateDispo1("3", "10", "1");
    const QString refused = QStringLiteral("Nur ganze Zahlen kleiner als 250 eingeben");
    auto refusedIn = [&](int period) {
        return QStringLiteral("Bedarfsmenge Periode Nr. %1:\n").arg(period) + refused;
    };
    // 0 in period 1 is refused; a 5 later in period 2 is not.
    enterInFocused(QStringLiteral("0"));
    EXPECT_EQ(script.last().text, refusedIn(1));
    EXPECT_EQ(Focused(), Field(1));
    enterInFocused(QStringLiteral("251"));
    EXPECT_EQ(script.texts(), QStringList({refusedIn(1), refusedIn(1)}));
    enterInFocused(QStringLiteral("250"));
    EXPECT_EQ(script.shown().size(), 2);
    EXPECT_EQ(Focused(), Field(2));

    // Field 2 skipped with the mouse: confirming the last one asks for it.
    Field(3)->SetFocus();
    enterInFocused(QStringLiteral("7"));
    EXPECT_EQ(script.last().text, refusedIn(2));
    EXPECT_EQ(Focused(), Field(2));
    enterInFocused(QStringLiteral("0"));
    EXPECT_EQ(Focused(), Field(3));
    script.yes();
    enterInFocused(QStringLiteral("7"));
    EXPECT_EQ(script.last().text, "Werte übernehmen?");
    EXPECT_EQ(form->StringGrid->Cols(1).mid(1, 4),
              QStringList({"       250", "         0", "         7", "       257"}));
}

TEST_F(DispoForm, Dispo1DemandsTakenWithTabAsWithEnter)
{
    ui::DialogScript script;
    evaluateDispo1("4", "150,5", "1");
    ASSERT_EQ(Focused(), Field(1));
    for (const char* demand : {"120", "80", "150"}) {
        testing_ui::type(QString::fromLatin1(demand));
        testing_ui::tab();
    }
    EXPECT_TRUE(script.shown().isEmpty());
    ASSERT_EQ(Focused(), Field(4));
    script.yes();
    testing_ui::type(QStringLiteral("95"));
    testing_ui::enter();
    EXPECT_EQ(script.texts(), QStringList{"Werte übernehmen?"});
    EXPECT_EQ(form->StringGrid->Cols(1).mid(1, 4),
              QStringList({"       120", "        80", "       150", "        95"}));

    // A figure refused on Tab keeps the keys and names its period.
    script.yes();  // the game typed goes
    evaluateDispo1("2", "10", "1");
    script.clearShown();
    testing_ui::type(QStringLiteral("300"));
    testing_ui::tab();
    EXPECT_EQ(
        script.texts(),
        QStringList{"Bedarfsmenge Periode Nr. 1:\nNur ganze Zahlen kleiner als 250 eingeben"});
    EXPECT_EQ(Focused(), Field(1));
    EXPECT_EQ(Field(1)->Text(), "300");
}

TEST_F(DispoForm, Dispo1InputChecksFocusTheField)
{
    struct Case {
        const char* n;
        const char* k;
        const char* h;
        int field;
        const char* message;
    };
    const Case cases[] = {
        {"13", "10", "1", 1,
         "Die Zahl der Planungsperioden muß eine Zahl\nzwischen 1 und 12 sein\nBitte "
         "kontrollieren"},
        {"x", "10", "1", 1,
         "Die Zahl der Planungsperioden muß eine Zahl\nzwischen 1 und 12 sein\nBitte "
         "kontrollieren"},
        {"3", "", "1", 2, "Eingabefehler bei den fixen Kosten"},
        {"3", "10", "a", 3, "Eingabefehler bei den Lagerkosten"},
    };
    for (const Case& c : cases) {
        ui::DialogScript script;
        evaluateDispo1(c.n, c.k, c.h);
        EXPECT_EQ(script.last().text, QString::fromUtf8(c.message)) << c.n << c.k << c.h;
        EXPECT_EQ(Focused(), form->Dispo1Edit(c.field));
        EXPECT_TRUE(form->PanelDispo1Ein->Visible());
    }
    // Without a game kind "Start" says so.
    ui::DialogScript script;
    form->ButtonDispo->Click();
    form->BitBtnDispoStart->Click();
    EXPECT_EQ(script.last().text, "Bitte erst Art des Interaktionsspieles auswählen!");
}

TEST_F(DispoForm, Dispo1DrawnDemandsStartTheGameAtOnce)
{
    startGame(0);
    rtl::SetRandSeed(5);
    form->Dispo1Edit(1)->SetText(QStringLiteral("12"));
    form->Dispo1Edit(2)->SetText(QStringLiteral("50"));
    form->Dispo1Edit(3)->SetText(QStringLiteral("0,5"));
    form->RadioGroupDispo1Zufall->SetItemIndex(1);
    form->BitBtnDispo1->Click();
    EXPECT_EQ(Field(1), nullptr);
    EXPECT_TRUE(form->BitBtnStFelder->Visible());
    int total = 0;
    QSet<int> values;
    for (int i = 1; i <= 12; ++i) {
        const int d = Besch.Dispo.Demand[i];
        EXPECT_GE(d, i == 1 ? 1 : 0);
        EXPECT_LE(d, 250);
        EXPECT_EQ(Cell(1, i), rtl::Format(QStringLiteral("%10d"), {d}));
        total += d;
        values.insert(d);
    }
    EXPECT_EQ(Cell(1, 13), rtl::Format(QStringLiteral("%10d"), {total}));
    EXPECT_GT(values.size(), 1);  // not one draw repeated
}

TEST_F(DispoForm, LeavingThePanelFreesTheRunTimeFields)
{
    ui::DialogScript script;
    evaluateDispo1("12", "10", "1");
    ASSERT_NE(Field(12), nullptr);
    form->ButtonAngebot->Click();
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(Field(i), nullptr);
        EXPECT_EQ(form->findChild<TLabel*>(QStringLiteral("la_%1").arg(i)), nullptr);
    }
}

}  // namespace

namespace {

class Dispo2Form : public DispoForm {
protected:
    // The second game with 3 past periods (drawn) and 4 plan periods,
    // K = 100, h = 1 and shortages at 1000 a unit, after seeding.
    void evaluateDispo2(unsigned seed)
    {
        startGame(1);
        rtl::SetRandSeed(seed);
        const char* inputs[] = {"3", "4", "100", "1", "0", "0", "1000"};
        for (int f = 0; f <= 6; ++f)
            form->Dispo2Edit(f)->SetText(QString::fromLatin1(inputs[f]));
        form->RadioGroupDispo2Zufall->SetItemIndex(1);
        form->BitBtnDispo2->Click();
    }
};

TEST_F(Dispo2Form, SeededGameOrdersTableAndVerdict)
{
    ui::DialogScript script;
    startGame(1);
    EXPECT_EQ(form->Memo->Lines().value(1), "   --- SPIELABLAUF ---");
    evaluateDispo2(20);
    EXPECT_EQ(form->LabelDispo2Aus3a->Caption(), Money("%12.2m", 1000));
    EXPECT_EQ(Cell(0, 5), " Mittel:");
    const DispoInts past = Besch.Dispo.Demand, actual = Besch.Dispo.ActualDemandCopy;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_GE(past[i], 100);
        EXPECT_LE(past[i], 500);
        EXPECT_EQ(Cell(1, i + 1), rtl::Format(QStringLiteral("%8d"), {past[i]}));
    }
    // The same seed after "Start" plays the same game: nothing seeds again.
    form->BitBtnDispo2Neu->Click();
    EXPECT_TRUE(form->PanelDispo2Ein->Visible());
    evaluateDispo2(20);
    EXPECT_EQ(Besch.Dispo.Demand, past);
    EXPECT_EQ(Besch.Dispo.ActualDemandCopy, actual);

    form->BitBtn2STFelder->Click();
    EXPECT_TRUE(form->PanelBedarfEin->Visible());
    EXPECT_EQ(form->PanelBedarfEin->Caption(), "    EINGABE: Bestellmengen der Planungsperioden");
    EXPECT_EQ(Focused(), Field(1));
    enterInFocused(QStringLiteral("7201"));
    EXPECT_EQ(
        script.last().text,
        "Bestellmenge Periode Nr. 1:\nMaximale Bestellmenge: 7200 Stück ! Bitte korrigieren !");
    EXPECT_EQ(Focused(), Field(1));
    // After a refusal, leaving the field checks it again.
    Field(1)->setText(QStringLiteral("-1"));
    form->BitBtnDispo2Neu->SetFocus();
    EXPECT_EQ(script.last().text,
              "Bestellmenge Periode Nr. 1:\nNur ganze Zahlen zwischen 0 und 7200 eingeben");
    EXPECT_EQ(Focused(), Field(1));

    // No orders at all: each period's shortage is the demand so far.
    for (int i = 1; i <= 4; ++i) {
        if (i == 4)
            script.no();
        enterInFocused(QStringLiteral("0"));
    }
    int cumulated = 0;
    for (int i = 1; i <= 4; ++i) {
        cumulated += actual[i];
        EXPECT_EQ(Cell(5, i + 1), rtl::Format(QStringLiteral("%7d"), {actual[i]}));
        EXPECT_EQ(Cell(7, i + 1), rtl::Format(QStringLiteral("%7.0f"), {double(cumulated)}));
    }
    // "No": the orders again from period 1, nothing booked.
    EXPECT_EQ(Focused(), Field(1));
    EXPECT_EQ(Besch.Dispo.UserOrderCount, 0);

    // Each period's demand ordered exactly: four orders, no stock, no shortage.
    for (int i = 1; i <= 4; ++i) {
        if (i == 4)
            script.yes();
        enterInFocused(QString::number(actual[i]));
    }
    EXPECT_EQ(form->BitBtn2STFelder->Caption(), "Optimum");
    EXPECT_EQ(Cell(3, 0), "      IHRE ");
    EXPECT_DOUBLE_EQ(Besch.Dispo.UserTotal, 400);
    EXPECT_FALSE(form->PanelBedarfEin->Visible());

    form->BitBtn2STFelder->Click();
    EXPECT_TRUE(form->ButtonD2Tab->Visible());
    EXPECT_TRUE(form->SpeedButton2->Visible());
    EXPECT_EQ(Cell(7, 0), "      OPTIMALE");
    EXPECT_EQ(Cell(3, 3), rtl::Format(QStringLiteral("%9d"), {actual[1]}));

    const QStringList verdict = sheetTexts([&] { form->ButtonD2Ges->Click(); });
    EXPECT_TRUE(form->PanelDispoBlatt->Visible());
    // The computer's forecast falls short somewhere, and shortages are dear.
    EXPECT_TRUE(verdict.contains("Herzlichen Glückwunsch !!!"));
    EXPECT_TRUE(verdict.contains(Money("%10.2m", 400)));
    {
        BeschPrintRecording print;
        form->SpeedButton2->Click();
        EXPECT_TRUE(print.printed("Ihre Lösung ist kostengünstiger als der Computervorschlag !"));
    }
    form->ButtonD2Tab->Click();
    BeschPrintRecording print;
    form->SpeedButton2->Click();
    EXPECT_EQ(form->PrintList1.value(4), "Verzugskosten je Stück und Periode:");
    EXPECT_TRUE(print.printed("Verzugskosten je Stück und Periode:"));
    EXPECT_TRUE(print.printed(QString::fromUtf8(Dispo2GridTitle)));
}

// Once a period's order is booked its demand shows: "Eingabe Bestellung"
// stays disabled until the entry is taken, so no period is ordered anew
// knowing its demand. The game's grid with three title rows leaves the
// order-quantity cost table its own two.
TEST_F(Dispo2Form, ADecidedPeriodIsNeverOrderedAgain)
{
    ui::DialogScript script;
    evaluateDispo2(20);
    EXPECT_TRUE(form->BitBtn2STFelder->Enabled());
    form->BitBtn2STFelder->Click();
    enterInFocused(QStringLiteral("300"));
    const QString demand1 = Cell(5, 2);
    EXPECT_FALSE(demand1.trimmed().isEmpty());
    EXPECT_FALSE(form->BitBtn2STFelder->Enabled());
    form->BitBtn2STFelder->Click();  // as a click on the disabled button does
    EXPECT_EQ(Focused(), Field(2));
    EXPECT_EQ(Besch.Dispo.UserOrder[1], 300);
    for (int i = 2; i <= 4; ++i) {
        if (i == 4)
            script.yes();
        enterInFocused(QStringLiteral("300"));
    }
    EXPECT_EQ(form->BitBtn2STFelder->Caption(), "Optimum");
    EXPECT_TRUE(form->BitBtn2STFelder->Enabled());
    form->BitBtn2STFelder->Click();
    EXPECT_EQ(form->StringGrid->FixedRows(), 3);

    for (int model : {1, 4, 7, 10}) {
        SCOPED_TRACE(model);
        evaluateModel(model, {"1000", "50", "200", "10", "10", "20", "30"},
                      {"400", "9", "800", "8"});
        EXPECT_EQ(form->StringGrid->FixedRows(), 2);
        EXPECT_EQ(form->StringGrid->FixedCols(), 0);
        EXPECT_EQ(form->StringGrid->Cells(0, 2).trimmed(), QStringLiteral("1"));
    }
}

// While "Werte übernehmen?" is asked after the last order, no order field
// lies over the grid; "No" opens the first one again.
TEST_F(Dispo2Form, NoOrderFieldStaysOpenWhileTheLastOrdersAreConfirmed)
{
    {
        ui::DialogScript script;
        evaluateDispo2(20);
        form->BitBtn2STFelder->Click();
        for (int i = 1; i <= 3; ++i)
            enterInFocused(QStringLiteral("100"));
    }
    for (const bool takeOver : {false, true}) {
        SCOPED_TRACE(takeOver ? "Yes" : "No");
        QStringList openWhileAsked;
        QString asked;
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text();
            for (int i = 1; i <= 4; ++i)
                if (Field(i)->isVisible())
                    openWhileAsked << Field(i)->objectName();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == (takeOver ? QStringLiteral("Ja") : QStringLiteral("Nein")))
                    b->click();
        });
        enterInFocused(QStringLiteral("100"));
        testing_ui::showActive(form);  // back from the box
        EXPECT_EQ(asked, QStringLiteral("Werte übernehmen?"));
        EXPECT_EQ(openWhileAsked, QStringList());
        if (!takeOver) {
            EXPECT_TRUE(Field(1)->Visible());
            EXPECT_EQ(Focused(), Field(1));
            ui::DialogScript script;
            for (int i = 1; i <= 3; ++i)
                enterInFocused(QStringLiteral("100"));
        }
    }
    EXPECT_EQ(form->BitBtn2STFelder->Caption(), "Optimum");
}

// Either game evaluated with the keyboard, the demands drawn or typed: when
// the game starts the focus goes to the order entry, so the next Enter or
// Space neither starts another sub-program nor drops the game; it opens the
// first order field over the demands, which stay.
TEST_F(DispoForm, KeyboardEvaluationLeavesTheFocusInTheOutput)
{
    struct Case {
        int game;
        QStringList typed;    // in the order Enter steps through the fields
        QStringList demands;  // typed into the demand fields; none: drawn
        TRadioGroup* TFormBeschaffung::*demandChoice;
        TBitBtn* TFormBeschaffung::*evaluate;
        TPanel* TFormBeschaffung::*output;
        TBitBtn* TFormBeschaffung::*first;
    };
    const QStringList game1 = {"3", "50", "0,5"}, game2 = {"3", "4", "100", "1000", "1"};
    const Case cases[] = {
        {0,
         game1,
         {},
         &TFormBeschaffung::RadioGroupDispo1Zufall,
         &TFormBeschaffung::BitBtnDispo1,
         &TFormBeschaffung::PanelDispo1Aus,
         &TFormBeschaffung::BitBtnStFelder},
        {0,
         game1,
         {"10", "20", "30"},
         &TFormBeschaffung::RadioGroupDispo1Zufall,
         &TFormBeschaffung::BitBtnDispo1,
         &TFormBeschaffung::PanelDispo1Aus,
         &TFormBeschaffung::BitBtnStFelder},
        {1,
         game2,
         {},
         &TFormBeschaffung::RadioGroupDispo2Zufall,
         &TFormBeschaffung::BitBtnDispo2,
         &TFormBeschaffung::PanelDispo2Aus,
         &TFormBeschaffung::BitBtn2STFelder},
        {1,
         game2,
         {"100", "200", "300"},
         &TFormBeschaffung::RadioGroupDispo2Zufall,
         &TFormBeschaffung::BitBtnDispo2,
         &TFormBeschaffung::PanelDispo2Aus,
         &TFormBeschaffung::BitBtn2STFelder},
    };
    ui::DialogScript script;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        SCOPED_TRACE(c.demands.join(u' ').toStdString());
        startGame(c.game);
        (form->*c.demandChoice)->SetItemIndex(c.demands.isEmpty() ? 1 : 0);
        (c.game == 0 ? form->Dispo1Edit(1) : form->Dispo2Edit(0))->SetFocus();
        for (const QString& text : c.typed)
            enterInFocused(text);
        ASSERT_EQ(Focused(), form->*c.evaluate);
        testing_ui::enter();
        testing_ui::processEvents();
        for (int i = 0; i < c.demands.size(); ++i) {
            ASSERT_EQ(Focused(), Field(i + 1));
            if (i == c.demands.size() - 1)
                script.yes();  // "Werte übernehmen?"
            enterInFocused(c.demands[i]);
        }
        testing_ui::processEvents();
        EXPECT_TRUE((form->*c.output)->Visible());
        EXPECT_TRUE(form->StringGrid->Visible());
        EXPECT_EQ(Focused(), form->*c.first) << Focused()->objectName().toStdString();
        const QStringList demandColumn = form->StringGrid->Cols(1);
        testing_ui::enter();
        testing_ui::processEvents();
        EXPECT_TRUE((form->*c.output)->Visible());
        EXPECT_EQ(form->StringGrid->Cols(1), demandColumn);
        EXPECT_EQ(Focused(), Field(1));
        form->ButtonDispo->Click();
    }
    // Nothing but the confirmations of the typed demands was asked.
    EXPECT_EQ(script.texts(), QStringList(2, QStringLiteral("Werte übernehmen?")));
}

TEST_F(Dispo2Form, PastDemandFieldsTakeOnlyWholeNumbersFrom100To500)
{
    ui::DialogScript script;
    startGame(1);
    const char* inputs[] = {"2", "2", "100", "1", "0", "0", "1"};
    for (int f = 0; f <= 6; ++f)
        form->Dispo2Edit(f)->SetText(QString::fromLatin1(inputs[f]));
    form->BitBtnDispo2->Click();
    EXPECT_FALSE(form->BitBtn2STFelder->Visible());
    for (const char* bad : {"99", "501", "abc"}) {
        enterInFocused(QString::fromLatin1(bad));
        EXPECT_EQ(script.last().text,
                  "Bedarfsmenge Periode Nr. 1:\nNur ganze Zahlen zwischen 100 und 500 eingeben")
            << bad;
        EXPECT_EQ(Focused(), Field(1));
    }
    enterInFocused(QStringLiteral("100"));
    script.yes();
    enterInFocused(QStringLiteral("500"));
    EXPECT_EQ(Cell(2, 3), "     600");
    EXPECT_TRUE(form->BitBtn2STFelder->Visible());
}

}  // namespace

namespace {

// Letters in a demand or order field of either game are refused with the
// field's message; nothing is booked, no demand is revealed, and the field
// keeps the focus for the correction.
TEST_F(Dispo2Form, LettersInRunTimeFieldsAreRefused)
{
    ui::DialogScript script;
    struct Case {
        const char* what;
        std::function<void()> reach;  // up to the field's focus
        const char* message;
    };
    const Case cases[] = {
        {"demand, known demand", [this] { evaluateDispo1("3", "10", "1"); },
         "Bedarfsmenge Periode Nr. 1:\nNur ganze Zahlen kleiner als 250 eingeben"},
        {"order, known demand",
         [this, &script] {
             evaluateDispo1("2", "10", "1");
             script.yes();
             enterInFocused(QStringLiteral("10"));
             enterInFocused(QStringLiteral("20"));
             form->BitBtnStFelder->Click();
         },
         "Bestellmenge Periode Nr. 1:\nNur ganze Zahlen zwischen 0 und 3000 eingeben"},
        {"order, forecast demand",
         [this] {
             evaluateDispo2(20);
             form->BitBtn2STFelder->Click();
         },
         "Bestellmenge Periode Nr. 1:\nNur ganze Zahlen zwischen 0 und 7200 eingeben"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.reach();
        ASSERT_EQ(Focused(), Field(1));
        const QStringList before = form->StringGrid->Rows(2) + form->StringGrid->Rows(1);
        const int shown = script.shown().size();
        enterInFocused(QStringLiteral("abc"));
        ASSERT_EQ(script.shown().size(), shown + 1);
        EXPECT_EQ(script.last().text, c.message);
        EXPECT_EQ(Focused(), Field(1));
        EXPECT_EQ(form->StringGrid->Rows(2) + form->StringGrid->Rows(1), before);
        EXPECT_EQ(Besch.Dispo.UserOrder[1], 0);
        // The refused text is left without its check (a button's click
        // would meet it first): the next case starts afresh.
        Field(1)->OnExit = nullptr;
        form->ButtonDispo->Click();
    }
}

}  // namespace

namespace {

// Tab, Shift+Tab and the arrow keys take a run-time field's figure as Enter
// does: booked, the next field open, and after the last one the question
// whether to take the figures over.
TEST_F(Dispo2Form, RunTimeFieldsTakeTheirFigureWhenLeftByKeys)
{
    auto leave = [](int how) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        if (how == 0)
            testing_ui::tab();
        else if (how == 1)
            testing_ui::pressKey(f, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        else
            testing_ui::pressKey(f, how == 2 ? Qt::Key_Down : Qt::Key_Up);
    };
    auto typeAndLeave = [&](const char* figure, int how) {
        auto* edit = qobject_cast<QLineEdit*>(Focused());
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        testing_ui::type(QString::fromLatin1(figure));
        leave(how);
    };
    ui::DialogScript script;
    for (int how = 0; how < 4; ++how) {
        SCOPED_TRACE(how);
        // Known demand: 120 / 80 / 150 / 95, orders over the grid.
        evaluateDispo1("4", "150,5", "1");
        script.clearShown();
        for (const char* demand : {"120", "80", "150"})
            typeAndLeave(demand, how);
        script.yes();
        typeAndLeave("95", how);
        EXPECT_EQ(script.texts(), QStringList{"Werte übernehmen?"});
        form->BitBtnStFelder->Click();
        ASSERT_EQ(Focused(), Field(1));
        typeAndLeave("200", how);
        EXPECT_EQ(Cell(3, 1), "      200");
        EXPECT_EQ(Focused(), Field(2));
        typeAndLeave("0", how);
        typeAndLeave("150", how);
        script.yes();
        typeAndLeave("95", how);
        EXPECT_EQ(script.texts(), QStringList(2, QStringLiteral("Werte übernehmen?")));
        EXPECT_TRUE(form->ButtonD1Tab->Visible());
        script.clearShown();

        // Forecast demand: the past demands by the user, then the orders.
        script.yes();  // the game played goes
        startGame(1);
        const char* inputs[] = {"3", "4", "100", "1", "0", "0", "1000"};
        for (int f = 0; f <= 6; ++f)
            form->Dispo2Edit(f)->SetText(QString::fromLatin1(inputs[f]));
        form->RadioGroupDispo2Zufall->SetItemIndex(0);
        form->BitBtnDispo2->Click();
        script.clearShown();
        typeAndLeave("200", how);
        typeAndLeave("300", how);
        script.yes();
        typeAndLeave("250", how);
        EXPECT_EQ(script.texts(), QStringList{"Werte übernehmen?"});
        EXPECT_EQ(Besch.Dispo.Demand[3], 250);
        form->BitBtn2STFelder->Click();
        ASSERT_EQ(Focused(), Field(1));
        typeAndLeave("1000", how);
        EXPECT_EQ(Cell(4, 2), "     1000");
        for (const char* order : {"0", "0"})
            typeAndLeave(order, how);
        script.yes();
        typeAndLeave("0", how);
        EXPECT_EQ(script.texts(), QStringList(2, QStringLiteral("Werte übernehmen?")));
        EXPECT_EQ(form->BitBtn2STFelder->Caption(), "Optimum");
        script.yes();  // the game typed goes with the next start
    }
}

}  // namespace

namespace {

// A refused count is named, keeps the keys, and the rules stay beside it.
TEST_F(Dispo2Form, RefusedCountKeepsTheRulesOnScreen)
{
    ui::DialogScript script;
    startGame(1);
    ASSERT_TRUE(form->Memo->Visible());
    const char* inputs[] = {"3", "13", "100", "1", "0", "0", "1000"};
    for (int f = 0; f <= 6; ++f)
        form->Dispo2Edit(f)->SetText(QString::fromLatin1(inputs[f]));
    form->BitBtnDispo2->Click();
    EXPECT_EQ(script.last().text, "Die Zahl der Planungsperioden muß eine Zahl\nzwischen 1 und 12 "
                                  "sein\nBitte kontrollieren");
    EXPECT_EQ(Focused(), form->Dispo2Edit(1));
    EXPECT_TRUE(form->Memo->Visible());
    EXPECT_TRUE(form->PanelDispo2Ein->Visible());
}

}  // namespace
