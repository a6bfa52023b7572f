// The entries of the investment form as a user types them: figures that
// cannot be negative, counts changed during an entry, the kind of entry
// switched over typed figures, Enter and Tab into the grid, and a case
// corrected, saved and opened again.
#include "finance/Investition.h"
#include "finance/U_Inv.h"
#include "finance/tests/FinanzFormFixture.h"
#include "rtl/Format.h"
#include "shell/diagramme.h"
#include "testsupport/TestFiles.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

class FormInvEntryTest
    : public FinanceFormFixtureOf<TFormInv, FormInv, RegisterInvestition, ChartQuitConfirmed> {
protected:
    enum class Screen { Dynamic, Static, Comparison };

    // Opens the entry of a screen: count alternatives over years, constant.
    void startEntry(Screen screen, int count, int years, bool vary = false)
    {
        switch (screen) {
        case Screen::Dynamic:
            form->ButtonDyn->Click();
            form->SpinEditInvZahl->SetValue(count);
            form->SpinEditInvZeit->SetValue(years);
            form->RadioGroupEinAus->SetItemIndex(vary ? 1 : 0);
            form->Edit2Dyn->SetText("7,125");
            form->Edit1Dyn->SetText("0");
            form->BitBtnDynEin->Click();
            break;
        case Screen::Static:
            form->ButtonStat->Click();
            form->SpinEditStat1->SetValue(count);
            form->SpinEditStat2->SetValue(years);
            form->RadioGroupStatEinAus->SetItemIndex(vary ? 1 : 0);
            form->BitBtnStatEin->Click();
            break;
        case Screen::Comparison:
            form->ButtonVergl->Click();
            form->SpinEditVerglZahl->SetValue(count);
            form->SpinEditVerglZeit->SetValue(years);
            form->RadioGroupVerglEinAus->SetItemIndex(vary ? 1 : 0);
            form->Edit2Vergl->SetText("7,125");
            form->BitBtnVerglEin->Click();
            break;
        }
        processEvents();
    }

    TEdit* sumEdit(Screen s) const
    {
        return s == Screen::Dynamic  ? form->EditInvSumme
               : s == Screen::Static ? form->EditStatSumme
                                     : form->EditVerglSumme;
    }
    TEdit* residualEdit(Screen s) const
    {
        return s == Screen::Dynamic      ? form->EditInvRestwert
               : s == Screen::Comparison ? form->EditVerglRestwert
                                         : nullptr;
    }
    TButton* doneButton(Screen s) const
    {
        return s == Screen::Dynamic  ? form->ButtonInvEin
               : s == Screen::Static ? form->ButtonInvStatEin
                                     : form->Button1;
    }
    TBitBtn* nextButton(Screen s) const
    {
        return s == Screen::Dynamic  ? form->BitBtnInvVor
               : s == Screen::Static ? form->BitBtnStatInvVor
                                     : form->BitBtn2;
    }
    TBitBtn* backButton(Screen s) const
    {
        return s == Screen::Dynamic  ? form->BitBtnInvZurueck
               : s == Screen::Static ? form->BitBtnStatInvZurueck
                                     : form->BitBtn3;
    }
    TRadioGroup* kindGroup(Screen s) const
    {
        return s == Screen::Dynamic  ? form->RadioGroupDynArt
               : s == Screen::Static ? form->RadioGroupStatArt
                                     : form->RadioGroup1;
    }

    // The row of year 1 from column 1 on.
    void typeRow(const QStringList& cells, int row = 2)
    {
        for (int c = 0; c < cells.size(); ++c)
            form->StringGrid->SetCells(c + 1, row, cells[c]);
    }

    bool keysOn(QWidget* w) const
    {
        QWidget* f = QApplication::focusWidget();
        return f == w || (f && w->isAncestorOf(f)) || (f && f->focusProxy() == w) ||
               (w->focusProxy() && f == w->focusProxy());
    }
};

// Every figure but a surplus that is below 0, on every entry and by every
// press that stores it: refused with its name, the entry stays open, the
// keys on the figure, nothing taken.
TEST_F(FormInvEntryTest, NegativeFiguresAreRefusedWhereTheyStand)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    struct Case {
        Screen screen;
        int kind;  // item of the kind of entry
        int col;   // 0: the sum edit, -1: the residual edit
        const char* message;
    };
    const Case cases[] = {
        {Screen::Dynamic, 0, 0, "Investitionssumme darf nicht negativ sein!"},
        {Screen::Dynamic, 0, -1, "Restwert darf nicht negativ sein!"},
        {Screen::Dynamic, 0, 1, "Einzahlungen im Jahr 1 dürfen nicht negativ sein!"},
        {Screen::Dynamic, 0, 2, "Auszahlungen im Jahr 1 dürfen nicht negativ sein!"},
        {Screen::Static, 0, 0, "Investitionssumme darf nicht negativ sein!"},
        {Screen::Static, 0, 1, "Absatzmenge im Jahr 1 darf nicht negativ sein!"},
        {Screen::Static, 0, 2, "Fixkosten im Jahr 1 dürfen nicht negativ sein!"},
        {Screen::Static, 0, 3, "Variable Stückkosten im Jahr 1 dürfen nicht negativ sein!"},
        {Screen::Static, 0, 4, "Stückpreis im Jahr 1 darf nicht negativ sein!"},
        {Screen::Static, 1, 5, "Gesamtkosten im Jahr 1 dürfen nicht negativ sein!"},
        {Screen::Static, 1, 6, "Gesamterlöse im Jahr 1 dürfen nicht negativ sein!"},
        {Screen::Comparison, 0, -1, "Restwert darf nicht negativ sein!"},
        {Screen::Comparison, 0, 1, "Absatzmenge im Jahr 1 darf nicht negativ sein!"},
        {Screen::Comparison, 0, 2, "Fixkosten im Jahr 1 dürfen nicht negativ sein!"},
        {Screen::Comparison, 1, 5, "Gesamtkosten im Jahr 1 dürfen nicht negativ sein!"},
    };
    for (const Case& c : cases) {
        for (bool byStep : {false, true}) {
            SCOPED_TRACE(std::string(c.message) + (byStep ? " by >" : " by Eingabe beenden"));
            startEntry(c.screen, 2, 1);
            kindGroup(c.screen)->SetItemIndex(c.kind);
            sumEdit(c.screen)->SetText("100000");
            if (residualEdit(c.screen))
                residualEdit(c.screen)->SetText("1000");
            if (c.screen == Screen::Dynamic)
                typeRow({"30000", "5000"});
            else if (c.kind == 0)
                typeRow({"1000", "5000", "10", "20"});
            else
                typeRow({"0", "0", "0", "0", "15000", "20000"});
            QWidget* spot = form->StringGrid;
            if (c.col == 0)
                spot = sumEdit(c.screen);
            else if (c.col == -1)
                spot = residualEdit(c.screen);
            if (c.col > 0)
                form->StringGrid->SetCells(c.col, 2, "-1");
            else
                static_cast<TEdit*>(spot)->SetText("-1");
            form->StringGrid->MoveTo(1, 2);
            script.clearShown();
            (byStep ? static_cast<QWidget*>(nextButton(c.screen))
                    : static_cast<QWidget*>(doneButton(c.screen)))
                ->setFocus();
            if (byStep)
                nextButton(c.screen)->Click();
            else
                doneButton(c.screen)->Click();
            processEvents();
            EXPECT_EQ(script.texts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(form->PanelStringGrid->Visible());
            EXPECT_EQ(InvData.CurrentAlternative, 1);
            EXPECT_TRUE(keysOn(spot));
            if (c.col > 0) {
                EXPECT_EQ(form->StringGrid->Col(), c.col);
                EXPECT_EQ(form->StringGrid->Row(), 2);
            }
            // Nothing of the figure was taken.
            EXPECT_GE(InvData.InvestSum[1], 0);
            EXPECT_GE(InvData.ResidualValue[1], 0);
            EXPECT_GE(InvData.InvReceipts[1][1], 0);
            EXPECT_GE(InvData.InvPayments[1][1], 0);
            EXPECT_GE(InvData.InvOutput[1][1], 0);
            EXPECT_GE(InvData.InvFixedCost[1][1], 0);
            EXPECT_GE(InvData.UnitVarCost[1][1], 0);
            EXPECT_GE(InvData.UnitPrice[1][1], 0);
            EXPECT_GE(InvData.InvTotalCost[1][1], 0);
            EXPECT_GE(InvData.InvRevenue[1][1], 0);
        }
    }
    // A surplus may be negative.
    startEntry(Screen::Dynamic, 1, 1);
    form->RadioGroupDynArt->SetItemIndex(1);
    form->EditInvSumme->SetText("100000");
    typeRow({"0", "0", "-500"});
    script.clearShown();
    form->ButtonInvEin->Click();
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_EQ(InvData.GrossSurplus[1][1], -500);
}

// Figures a cell holds in whole units only: the refusal names the cell,
// and the keys go there (">" no longer passes over it without a word).
TEST_F(FormInvEntryTest, ACellWithCentsWhereWholeUnitsGoIsNamed)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    startEntry(Screen::Comparison, 2, 3);
    form->EditVerglSumme->SetText("100000");
    form->EditVerglRestwert->SetText("10000");
    typeRow({"1000", "20000,25", "12,125", "60,5"});
    for (QWidget* press : std::initializer_list<QWidget*>{form->BitBtn2, form->Button1}) {
        script.clearShown();
        if (press == form->BitBtn2)
            form->BitBtn2->Click();
        else
            form->Button1->Click();
        processEvents();
        EXPECT_EQ(script.texts(),
                  QStringList{"Fixkosten im Jahr 1 bitte als ganze Zahl eingeben!"});
        EXPECT_EQ(InvData.CurrentAlternative, 1);
        EXPECT_EQ(form->StringGrid->Col(), 2);
        EXPECT_EQ(form->StringGrid->Row(), 2);
        EXPECT_TRUE(keysOn(form->StringGrid));
    }
}

// The counts cannot change while the entry is open; after it a count, term
// or payments choice that is not the case entered is no case to evaluate
// or save; an alternative without figures is never evaluated.
TEST_F(FormInvEntryTest, CountsChangedAroundAnEntry)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    struct Case {
        Screen screen;
        TSpinEdit* TFormInv::*count;
        TSpinEdit* TFormInv::*term;
        TRadioGroup* TFormInv::*payments;
        TBitBtn* TFormInv::*evaluate;
        TBitBtn* TFormInv::*save;
    };
    const Case cases[] = {
        {Screen::Dynamic, &TFormInv::SpinEditInvZahl, &TFormInv::SpinEditInvZeit,
         &TFormInv::RadioGroupEinAus, &TFormInv::BitBtnDynAus, &TFormInv::BitBtnDynSpeichern},
        {Screen::Static, &TFormInv::SpinEditStat1, &TFormInv::SpinEditStat2,
         &TFormInv::RadioGroupStatEinAus, &TFormInv::BitBtnStatAus, &TFormInv::BitBtnStatSpeichern},
        {Screen::Comparison, &TFormInv::SpinEditVerglZahl, &TFormInv::SpinEditVerglZeit,
         &TFormInv::RadioGroupVerglEinAus, &TFormInv::BitBtnVerglAus,
         &TFormInv::BitBtnVerglSpeichern},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.screen));
        startEntry(c.screen, 2, 2);
        EXPECT_FALSE((form->*c.count)->isEnabled());
        EXPECT_FALSE((form->*c.term)->isEnabled());
        sumEdit(c.screen)->SetText("100000");
        typeRow(c.screen == Screen::Dynamic ? QStringList{"30000", "0"}
                                            : QStringList{"1000", "5000", "10", "20"});
        // Alternative 2 left without figures: said, and on view.
        script.clearShown();
        doneButton(c.screen)->Click();
        processEvents();
        EXPECT_EQ(script.texts(),
                  QStringList{"Für die 2. Investitionsalternative fehlen die Eingaben!"});
        EXPECT_TRUE(form->PanelStringGrid->Visible());
        EXPECT_FALSE((form->*c.evaluate)->Visible()) << "no evaluation of an open entry";
        EXPECT_EQ(InvData.CurrentAlternative, 2);
        EXPECT_TRUE(keysOn(sumEdit(c.screen)));
        sumEdit(c.screen)->SetText("50000");
        typeRow(c.screen == Screen::Dynamic ? QStringList{"20000", "0"}
                                            : QStringList{"500", "5000", "10", "20"});
        script.clearShown();
        doneButton(c.screen)->Click();
        processEvents();
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
        EXPECT_FALSE(form->PanelStringGrid->Visible());
        EXPECT_TRUE((form->*c.count)->isEnabled());

        // Changed after the entry: refused until "Eingabe" takes it.
        // Each says what differs and the ways on.
        const std::pair<std::function<void()>, const char*> changes[] = {
            {[&] { (form->*c.count)->SetValue(3); },
             "Die Anzahl der Investitionsalternativen (3) stimmt nicht mit der Eingabe (2) "
             "überein.\nBitte mit \"Eingabe\" die Daten dazu eingeben oder die Anzahl wieder "
             "auf 2 stellen."},
            {[&] { (form->*c.term)->SetValue(3); },
             "Die Laufzeit (3 Jahre) stimmt nicht mit der Eingabe (2 Jahre) überein.\nBitte mit "
             "\"Eingabe\" die Daten dazu eingeben oder die Laufzeit wieder auf 2 Jahre stellen."},
            {[&] { (form->*c.payments)->SetItemIndex(1); },
             "Ein-/Auszahlungen \"Nicht konstant\" stimmt nicht mit der Eingabe (\"Konstant\") "
             "überein.\nBitte mit \"Eingabe\" die Daten dazu eingeben oder wieder \"Konstant\" "
             "wählen."}};
        for (const auto& [change, says] : changes) {
            change();
            for (TBitBtn* TFormInv::*press : {c.evaluate, c.save}) {
                script.clearShown();
                (form->*press)->Click();
                processEvents();
                EXPECT_EQ(script.texts(),
                          QStringList{"Eingabefehler!\n" + QString::fromUtf8(says)});
                EXPECT_EQ(InvData.AlternativeCount, 2);
                EXPECT_EQ(InvData.InvYears, 2);
                EXPECT_EQ(InvData.PaymentsVary, 0);
            }
            (form->*c.count)->SetValue(2);
            (form->*c.term)->SetValue(2);
            (form->*c.payments)->SetItemIndex(0);
        }
        script.clearShown();
        (form->*c.evaluate)->Click();
        processEvents();
        EXPECT_TRUE(script.texts().filter("Eingabefehler!").isEmpty());
    }
}

// "Konstant" chosen over per-year figures asks at "Eingabe" as a lowered
// term does: "Nein" keeps every year and the choice "Nicht konstant"; after
// "Ja" nothing of year 2 is left.
TEST_F(FormInvEntryTest, ConstantChosenOverPerYearFiguresAsks)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    struct Case {
        Screen screen;
        TRadioGroup* TFormInv::*payments;
        TBitBtn* TFormInv::*entry;
        QStringList year1, year2;
    };
    const Case cases[] = {
        {Screen::Dynamic,
         &TFormInv::RadioGroupEinAus,
         &TFormInv::BitBtnDynEin,
         {"31000", "0"},
         {"32000", "0"}},
        {Screen::Static,
         &TFormInv::RadioGroupStatEinAus,
         &TFormInv::BitBtnStatEin,
         {"100", "5000", "10", "300"},
         {"200", "5000", "10", "400"}},
        {Screen::Comparison,
         &TFormInv::RadioGroupVerglEinAus,
         &TFormInv::BitBtnVerglEin,
         {"5500", "5000", "10", "20"},
         {"6000", "5000", "10", "20"}},
    };
    // A figure typed for year 2 left anywhere in the case.
    const auto yearTwoHolds = [](qint32 v) {
        const InvestData& d = InvData;
        for (const auto* a :
             {&d.InvReceipts, &d.InvPayments, &d.EnteredSurplus, &d.InvOutput, &d.InvFixedCost})
            if ((*a)[1][2] == v)
                return true;
        for (const auto* a : {&d.UnitVarCost, &d.UnitPrice, &d.InvTotalCost, &d.InvRevenue})
            if ((*a)[1][2] == v)
                return true;
        return false;
    };
    for (const Case& c : cases) {
        for (const bool ja : {false, true}) {
            SCOPED_TRACE(QStringLiteral("screen %1, %2")
                             .arg(int(c.screen))
                             .arg(ja ? "Ja" : "Nein")
                             .toStdString());
            ui::MarkWorkKept(form);
            startEntry(c.screen, 1, 2, true);
            sumEdit(c.screen)->SetText("1000");
            typeRow(c.year1, 2);
            typeRow(c.year2, 3);
            script.clearShown();
            doneButton(c.screen)->Click();
            processEvents();
            ASSERT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
            const qint32 typed = c.year2[0].toInt();
            ASSERT_TRUE(yearTwoHolds(typed));

            (form->*c.payments)->SetItemIndex(0);  // "Konstant", outside the entry
            ja ? script.yes() : script.no();
            (form->*c.entry)->Click();
            processEvents();
            ASSERT_EQ(script.texts().size(), 1);
            EXPECT_TRUE(script.texts()[0].startsWith("Bei konstanten Ein-/Auszahlungen"));
            EXPECT_EQ(script.last().defaultButton, ui::mbNo);
            EXPECT_EQ((form->*c.payments)->ItemIndex(), ja ? 0 : 1);
            EXPECT_EQ(yearTwoHolds(typed), !ja);
            EXPECT_EQ(InvData.PaymentsVary, ja ? 0 : 1);
            if (ja)
                doneButton(c.screen)->Click();
            processEvents();
        }
    }
}

// VERGLEICH: "Konstant" clicked over per-year figures, then "Speichern"
// clicked. The save asks, and after "Ja" it goes on with the case of
// constant payments: the file is written, no entry opens.
TEST_F(FormInvEntryTest, AfterJaToTheConstantQuestionTheSaveGoesOn)
{
    QTemporaryDir data;
    InvForm.InvDataDir = data.path();
    testing_ui::showActive(form);
    ui::DialogScript script;
    startEntry(Screen::Comparison, 1, 2, true);
    sumEdit(Screen::Comparison)->SetText("1000");
    typeRow({"5500", "5000", "10", "20"}, 2);
    typeRow({"6000", "5000", "10", "20"}, 3);
    doneButton(Screen::Comparison)->Click();
    processEvents();
    ASSERT_TRUE(script.shown().isEmpty()) << script.texts().join("|").toStdString();

    QRadioButton* konstant = form->RadioGroupVerglEinAus->Button(0);
    testing_ui::mousePress(konstant, konstant->rect().center());
    processEvents();
    EXPECT_TRUE(script.shown().isEmpty());
    script.yes();
    script.fileName("konstant");
    testing_ui::mousePress(form->BitBtnVerglSpeichern, form->BitBtnVerglSpeichern->rect().center());
    processEvents();
    ASSERT_EQ(script.shown().size(), 3) << script.texts().join("|").toStdString();
    EXPECT_TRUE(script.texts()[0].startsWith("Bei konstanten Ein-/Auszahlungen"));
    EXPECT_EQ(script.shown()[1].filter, "Vergleich|*.vgl");
    EXPECT_TRUE(QFileInfo::exists(data.filePath("konstant.vgl")));
    EXPECT_FALSE(form->PanelInvVerglEin->Visible());
    EXPECT_EQ(InvData.PaymentsVary, 0);
    EXPECT_EQ(InvData.InvOutput[1][2], InvData.InvOutput[1][1]);
}

// DYNAMISCH: payments typed, then "Überschüsse": the surplus column shows
// what the payments give, and the evaluation is that of the typed case;
// switched there and back, every figure typed comes back.
TEST_F(FormInvEntryTest, ADynamicKindSwitchKeepsTheTypedCase)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    const auto evaluate = [&] {
        form->ButtonInvEin->Click();
        form->BitBtnDynAus->Click();
        processEvents();
        return InvData.CapitalValue[1];
    };
    startEntry(Screen::Dynamic, 1, 1);
    form->EditInvSumme->SetText("1000000");
    form->EditInvRestwert->SetText("0");
    typeRow({"1100000", "0"});
    const double typed = evaluate();
    EXPECT_NEAR(typed, 26837.8, 0.1);

    // Receipts and payments typed; each path of flips ends with every
    // column shown holding the typed figures or what they give.
    const QStringList shown{"1200000", "100000", "1100000"};
    for (const QList<int>& flips : {QList<int>{1}, QList<int>{1, 0}, QList<int>{1, 0, 1}}) {
        SCOPED_TRACE(flips.size());
        startEntry(Screen::Dynamic, 1, 1);
        form->EditInvSumme->SetText("1000000");
        form->EditInvRestwert->SetText("0");
        typeRow({"1200000", "100000"});
        for (int item : flips)
            form->RadioGroupDynArt->SetItemIndex(item);
        for (int col = 1; col < form->StringGrid->ColCount(); ++col)
            EXPECT_EQ(form->StringGrid->Cells(col, 2).trimmed(), shown[col - 1]);
        script.clearShown();
        EXPECT_NEAR(evaluate(), typed, 0.01);
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
    }

    // A surplus typed, then "Ein-/Auszahlungen": the receipts give it.
    startEntry(Screen::Dynamic, 1, 1);
    form->EditInvSumme->SetText("1000000");
    form->RadioGroupDynArt->SetItemIndex(1);
    typeRow({"0", "0", "1100000"});
    form->RadioGroupDynArt->SetItemIndex(0);
    EXPECT_EQ(form->StringGrid->Cells(1, 2).trimmed(), "1100000");
    EXPECT_EQ(form->StringGrid->Cells(2, 2).trimmed(), "0");
    EXPECT_NEAR(evaluate(), typed, 0.01);
}

// The kind of entry flipped while a cell of the kind on view holds a
// figure the entry refuses: refused first, the choice stays, the keys on
// the cell with its text; nothing typed is emptied, zeroed or replaced.
TEST_F(FormInvEntryTest, AKindFlippedOverARefusedFigureIsRefusedFirst)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    struct Case {
        Screen screen;
        int kind;  // the kind on view; the flip goes to the other
        QStringList row;
        int col;  // the refused cell of year 1
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {Screen::Dynamic,
         0,
         {"70000", "25000"},
         2,
         "25000,5",
         "Auszahlungen im Jahr 1 bitte als ganze Zahl eingeben!"},
        {Screen::Dynamic,
         0,
         {"70000", "25000"},
         1,
         "-1",
         "Einzahlungen im Jahr 1 dürfen nicht negativ sein!"},
        {Screen::Dynamic,
         1,
         {"0", "0", "1100000"},
         3,
         "abc",
         "Überschuss im Jahr 1 bitte als ganze Zahl eingeben!"},
        {Screen::Static,
         0,
         {"1000", "20000", "12,5", "60,5"},
         4,
         "abc",
         "Stückpreis im Jahr 1 bitte als Zahl eingeben!"},
        {Screen::Static,
         1,
         {"0", "0", "0", "0", "32500", "60500"},
         5,
         "abc",
         "Gesamtkosten im Jahr 1 bitte als Zahl eingeben!"},
        {Screen::Comparison,
         0,
         {"1000", "20000", "12,5", "60,5"},
         4,
         "abc",
         "Stückpreis im Jahr 1 bitte als Zahl eingeben!"},
        {Screen::Comparison,
         0,
         {"1000", "20000", "12,5", "60,5"},
         1,
         "10,5",
         "Absatzmenge im Jahr 1 bitte als ganze Zahl eingeben!"},
        // Too large a figure is told with its bound.
        {Screen::Comparison,
         0,
         {"1000", "20000", "12,5", "60,5"},
         1,
         "3000000000",
         "Absatzmenge im Jahr 1 ist zu groß!\nErlaubt sind ganze Zahlen bis 2.147.483.647."},
        {Screen::Static,
         0,
         {"1000", "20000", "12,5", "60,5"},
         4,
         "1E15",
         "Stückpreis im Jahr 1 ist zu groß!\nErlaubt sind Zahlen unter 1.000.000.000.000.000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        startEntry(c.screen, 2, 5);
        kindGroup(c.screen)->SetItemIndex(c.kind);
        sumEdit(c.screen)->SetText("100000");
        typeRow(c.row);
        form->StringGrid->SetCells(c.col, 2, QString::fromUtf8(c.typed));
        form->StringGrid->MoveTo(c.col, 2);
        const QStringList before = form->StringGrid->Rows(2);
        // The flip and every press that reads the entry: refused alike.
        for (int press = 0; press < 3; ++press) {
            script.clearShown();
            if (press == 0)
                kindGroup(c.screen)->Button(1 - c.kind)->click();
            else if (press == 1)
                nextButton(c.screen)->Click();
            else
                doneButton(c.screen)->Click();
            processEvents();
            EXPECT_EQ(script.texts(), QStringList{QString::fromUtf8(c.message)}) << press;
            EXPECT_EQ(kindGroup(c.screen)->ItemIndex(), c.kind);
            EXPECT_TRUE(form->PanelStringGrid->Visible());
            EXPECT_EQ(InvData.CurrentAlternative, 1);
            EXPECT_TRUE(keysOn(form->StringGrid));
            EXPECT_EQ(form->StringGrid->Col(), c.col);
            EXPECT_EQ(form->StringGrid->Row(), 2);
            EXPECT_EQ(form->StringGrid->Rows(2), before) << press;
        }
    }
}

// The way through DYNAMISCH: a surplus that is no whole number on
// alternative 2 stops the flip; corrected, the flip shows what the
// payments give and alternative 2 is evaluated as typed.
TEST_F(FormInvEntryTest, ADynamicFlipAfterARefusalKeepsAlternativeTwo)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    form->ButtonDyn->Click();
    form->Edit1Dyn->SetText("0");
    form->Edit2Dyn->SetText("10");
    form->SpinEditInvZahl->SetValue(2);
    form->SpinEditInvZeit->SetValue(5);
    form->BitBtnDynEin->Click();
    form->EditInvSumme->SetText("100000");
    form->EditInvRestwert->SetText("0");
    typeRow({"50000", "20000"});
    form->BitBtnInvVor->Click();
    form->EditInvSumme->SetText("150000");
    form->EditInvRestwert->SetText("10000");
    typeRow({"70000", "25000,5"});
    script.clearShown();
    form->RadioGroupDynArt->Button(1)->click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{"Auszahlungen im Jahr 1 bitte als ganze Zahl eingeben!"});
    EXPECT_EQ(form->StringGrid->Cells(2, 2), "25000,5");
    form->StringGrid->SetCells(2, 2, "25000");
    form->RadioGroupDynArt->Button(1)->click();
    processEvents();
    EXPECT_EQ(form->StringGrid->Cells(3, 2).trimmed(), "45000");
    script.clearShown();
    form->ButtonInvEin->Click();
    form->BitBtnDynAus->Click();
    processEvents();
    EXPECT_TRUE(script.texts().filter("Eingabefehler!").isEmpty());
    EXPECT_EQ(InvData.GrossSurplus[2][1], 45000);
    EXPECT_NEAR(InvData.CapitalValue[2], 26794.6, 0.1);
    // Back in the entry, alternative 2 shows as typed.
    form->BitBtnDynNeu->Click();
    form->BitBtnDynEin->Click();
    form->BitBtnInvVor->Click();
    processEvents();
    EXPECT_EQ(form->EditInvSumme->Text().trimmed(), "150000");
    EXPECT_EQ(form->StringGrid->Cells(3, 2).trimmed(), "45000");
}

// STATISCH and VERGLEICH: unit figures typed, then "Gesamtgrößen" and
// back: the totals are those of the unit figures, the evaluation that of
// the typed case; totals typed over them stand.
TEST_F(FormInvEntryTest, AStaticKindSwitchKeepsTheTypedCase)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    for (Screen screen : {Screen::Static, Screen::Comparison}) {
        SCOPED_TRACE(int(screen));
        const auto evaluate = [&] {
            doneButton(screen)->Click();
            (screen == Screen::Static ? form->BitBtnStatAus : form->BitBtnVerglAus)->Click();
            processEvents();
            return std::pair{InvData.MeanCost[1], InvData.MeanProfit[1]};
        };
        for (const QList<int>& flips : {QList<int>{}, QList<int>{1}, QList<int>{1, 0}}) {
            startEntry(screen, 1, 1);
            sumEdit(screen)->SetText("100000");
            typeRow({"1000", "5000", "10", "20"});
            for (int item : flips)
                kindGroup(screen)->SetItemIndex(item);
            const auto [cost, profit] = evaluate();
            EXPECT_DOUBLE_EQ(cost, 15000) << flips.size();
            EXPECT_DOUBLE_EQ(profit, 5000) << flips.size();
        }
        // A total typed in "Gesamtgrößen" stands on the way back.
        startEntry(screen, 1, 1);
        sumEdit(screen)->SetText("100000");
        typeRow({"1000", "5000", "10", "20"});
        kindGroup(screen)->SetItemIndex(1);
        EXPECT_EQ(form->StringGrid->Cells(5, 2).trimmed(), "15000");
        EXPECT_EQ(form->StringGrid->Cells(6, 2).trimmed(), "20000");
        form->StringGrid->SetCells(5, 2, "18000");
        kindGroup(screen)->SetItemIndex(0);
        kindGroup(screen)->SetItemIndex(1);
        EXPECT_EQ(form->StringGrid->Cells(5, 2).trimmed(), "18000");
        const auto [cost, profit] = evaluate();
        EXPECT_DOUBLE_EQ(cost, 18000);
        EXPECT_DOUBLE_EQ(profit, 2000);
    }
}

// Enter from the field before the grid, and Tab into the grid, start at
// its first entry cell of the alternative and kind on screen, wherever the
// cursor was left.
TEST_F(FormInvEntryTest, EnterAndTabIntoTheGridStartAtItsFirstEntryCell)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    struct Case {
        Screen screen;
        int kind;
        int firstCol;
    };
    const Case cases[] = {
        {Screen::Dynamic, 0, 1}, {Screen::Dynamic, 1, 3},    {Screen::Static, 0, 1},
        {Screen::Static, 1, 5},  {Screen::Comparison, 0, 1}, {Screen::Comparison, 1, 5},
    };
    for (const Case& c : cases) {
        for (bool byTab : {false, true}) {
            SCOPED_TRACE(std::to_string(int(c.screen)) + "/" + std::to_string(c.kind) +
                         (byTab ? " Tab" : " Enter"));
            startEntry(c.screen, 2, 2, true);
            // The cursor left elsewhere, and the kind chosen after.
            kindGroup(c.screen)->SetItemIndex(1 - c.kind);
            form->StringGrid->MoveTo(form->StringGrid->ColCount() - 1, 3);
            kindGroup(c.screen)->SetItemIndex(c.kind);
            // The grid comes right after the edits, before the kind of
            // entry and the buttons.
            QWidget* before = residualEdit(c.screen) ? residualEdit(c.screen) : sumEdit(c.screen);
            before->setFocus(Qt::TabFocusReason);
            if (byTab)
                testing_ui::tab();
            else
                testing_ui::enter();
            processEvents();
            EXPECT_TRUE(keysOn(form->StringGrid));
            EXPECT_EQ(form->StringGrid->Col(), c.firstCol);
            EXPECT_EQ(form->StringGrid->Row(), 2);
        }
    }
}

// Tab from the last edit of an entry goes into the grid before the kind
// of entry and the buttons; in the grid Tab takes a figure as Enter does.
// ">" puts the keys into the next alternative's first field, its text
// selected, so that what is typed goes there.
TEST_F(FormInvEntryTest, TabAndStepsGiveTheKeysToTheFigures)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    for (Screen screen : {Screen::Dynamic, Screen::Static, Screen::Comparison}) {
        SCOPED_TRACE(int(screen));
        startEntry(screen, 2, 1);
        QWidget* last = residualEdit(screen) ? residualEdit(screen) : sumEdit(screen);
        ui::SetFocusTo(last);
        processEvents();
        // Tab walks the grid's open cells before it leaves it.
        QStringList round;
        for (const QString& name : testing_ui::tabRound(20))
            if (round.isEmpty() || round.last() != name)
                round << name;
        // The kind's radio buttons carry no names of their own.
        EXPECT_EQ(
            round.mid(0, 6),
            (QStringList{last->objectName(), "StringGrid", "", backButton(screen)->objectName(),
                         nextButton(screen)->objectName(), doneButton(screen)->objectName()}))
            << round.join(" ").toStdString();
    }

    // STATISCH typed with Tab only: every figure reaches its cell.
    startEntry(Screen::Static, 1, 1);
    ui::SetFocusTo(form->EditStatSumme);
    testing_ui::type("1000");
    for (const char* figure : {"10", "10", "1,04", "2,06"}) {
        testing_ui::tab();
        testing_ui::type(QString::fromUtf8(figure));
    }
    EXPECT_EQ(form->StringGrid->Rows(2).mid(1, 4), (QStringList{"10", "10", "1,04", "2,06"}));
    script.clearShown();
    form->ButtonInvStatEin->Click();
    form->BitBtnStatAus->Click();
    processEvents();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
    EXPECT_NEAR(InvData.MeanCost[1], 20.4, 1e-9);
    EXPECT_NEAR(InvData.MeanProfit[1], 0.2, 1e-9);

    // ">" by mouse: alternative 2 on view, the keys in its sum.
    for (Screen screen : {Screen::Dynamic, Screen::Static, Screen::Comparison}) {
        SCOPED_TRACE(int(screen));
        ui::MarkWorkKept(form);  // the case before goes without a question
        startEntry(screen, 2, 1);
        sumEdit(screen)->SetText("100000");
        typeRow(screen == Screen::Dynamic ? QStringList{"30000", "0"}
                                          : QStringList{"1000", "5000", "10", "20"});
        TBitBtn* next = nextButton(screen);
        testing_ui::mousePress(next, next->rect().center());
        processEvents();
        EXPECT_EQ(InvData.CurrentAlternative, 2);
        EXPECT_TRUE(keysOn(sumEdit(screen)));
        testing_ui::type("80000");
        EXPECT_EQ(sumEdit(screen)->Text().trimmed(), "80000");
    }
}

// An alternative with an investment sum but nothing in the grid is no
// static case: said at "Eingabe beenden", never evaluated as 0 / 0.
TEST_F(FormInvEntryTest, AStaticAlternativeWithOnlyItsSumIsNotEvaluated)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    for (Screen screen : {Screen::Static, Screen::Comparison}) {
        SCOPED_TRACE(int(screen));
        startEntry(screen, 1, 1);
        sumEdit(screen)->SetText("1000");
        script.clearShown();
        doneButton(screen)->Click();
        processEvents();
        EXPECT_EQ(script.texts(),
                  QStringList{"Für die 1. Investitionsalternative fehlen die Eingaben!"});
        EXPECT_TRUE(form->PanelStringGrid->Visible());
        EXPECT_TRUE(keysOn(sumEdit(screen)));
    }
}

// The calculation rate: left empty it is no rate of 0 %; typed wrong on
// VERGLEICH it is refused when the entry starts and ends, with the keys on
// the field.
TEST_F(FormInvEntryTest, ACalculationRateLeftEmptyOrTypedWrongIsRefused)
{
    testing_ui::showActive(form);
    ui::DialogScript script;
    startEntry(Screen::Dynamic, 1, 1);
    form->EditInvSumme->SetText("100000");
    typeRow({"30000", "0"});
    form->ButtonInvEin->Click();
    form->Edit2Dyn->SetText("");
    script.clearShown();
    form->BitBtnDynAus->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{"Bitte den Kalkulationszinsfuß eingeben!"});
    EXPECT_TRUE(keysOn(form->Edit2Dyn));
    EXPECT_FALSE(form->PanelDynAus->Visible());

    form->ButtonVergl->Click();
    form->Edit2Vergl->SetText("abc");
    script.clearShown();
    form->BitBtnVerglEin->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{InvCalcRateRefusal()});
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_TRUE(keysOn(form->Edit2Vergl));
    form->Edit2Vergl->SetText("8");
    form->BitBtnVerglEin->Click();
    form->EditVerglSumme->SetText("100000");
    typeRow({"1000", "5000", "10", "20"});
    form->Edit2Vergl->SetText("abc");
    script.clearShown();
    form->Button1->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{InvCalcRateRefusal()});
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_TRUE(keysOn(form->Edit2Vergl));
    form->Edit2Vergl->SetText("");
    form->Button1->Click();
    script.clearShown();
    form->BitBtnVerglAus->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{"Bitte den Kalkulationszinsfuß eingeben!"});
    EXPECT_FALSE(form->PanelVerglAus->Visible());
}

// A case corrected after its first evaluation, saved, opened again, taken
// back to the entry and evaluated unchanged: the corrected figures.
TEST_F(FormInvEntryTest, ACorrectedCaseOpensAsSaved)
{
    QTemporaryDir data;
    InvForm.InvDataDir = data.path();
    testing_ui::showActive(form);
    ui::DialogScript script;
    struct Case {
        Screen screen;
        const char* file;
        TBitBtn* TFormInv::*entry;
        TBitBtn* TFormInv::*evaluate;
        TBitBtn* TFormInv::*again;  // "Neue Eingabe"
        TBitBtn* TFormInv::*save;
        TBitBtn* TFormInv::*open;
    };
    const Case cases[] = {
        {Screen::Dynamic, "fall.dyn", &TFormInv::BitBtnDynEin, &TFormInv::BitBtnDynAus,
         &TFormInv::BitBtnDynNeu, &TFormInv::BitBtnDynSpeichern, &TFormInv::BitBtnDynLaden},
        {Screen::Static, "fall.sta", &TFormInv::BitBtnStatEin, &TFormInv::BitBtnStatAus,
         &TFormInv::BitBtnStatNeu, &TFormInv::BitBtnStatSpeichern, &TFormInv::BitBtnStatLaden},
        {Screen::Comparison, "fall.vgl", &TFormInv::BitBtnVerglEin, &TFormInv::BitBtnVerglAus,
         &TFormInv::BitBtnVerglNeu, &TFormInv::BitBtnVerglSpeichern, &TFormInv::BitBtnVerglLaden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto result = [&] {
            return c.screen == Screen::Dynamic ? InvData.CapitalValue[2] : InvData.MeanProfit[2];
        };
        const auto press = [&](TBitBtn* TFormInv::*b) {
            (form->*b)->Click();
            processEvents();
        };
        startEntry(c.screen, 2, 3, true);
        for (int alt = 1; alt <= 2; ++alt) {
            sumEdit(c.screen)->SetText("100000");
            for (int row = 2; row <= 4; ++row)
                typeRow(c.screen == Screen::Dynamic ? QStringList{"40000", "5000"}
                                                    : QStringList{"1000", "5000", "10", "30"},
                        row);
            if (alt == 1)
                nextButton(c.screen)->Click();
        }
        doneButton(c.screen)->Click();
        press(c.evaluate);
        const double first = result();
        // Corrected: alternative 2's year 2.
        press(c.again);
        press(c.entry);
        nextButton(c.screen)->Click();
        typeRow(c.screen == Screen::Dynamic ? QStringList{"50000", "5000"}
                                            : QStringList{"1000", "5000", "10", "40"},
                3);
        doneButton(c.screen)->Click();
        press(c.evaluate);
        const double corrected = result();
        ASSERT_NE(first, corrected);
        press(c.again);
        script.fileName(QString::fromLatin1(c.file));
        press(c.save);
        ASSERT_TRUE(script.last().text.startsWith("Datei wurde ge"));

        (c.screen == Screen::Dynamic  ? form->ButtonDyn
         : c.screen == Screen::Static ? form->ButtonStat
                                      : form->ButtonVergl)
            ->Click();
        if (c.screen == Screen::Dynamic)
            form->RadioGroupAbschr->SetItemIndex(0);
        script.fileName(QString::fromLatin1(c.file));
        press(c.open);
        press(c.evaluate);
        EXPECT_DOUBLE_EQ(result(), corrected);
        press(c.again);
        press(c.entry);
        doneButton(c.screen)->Click();
        press(c.evaluate);
        EXPECT_DOUBLE_EQ(result(), corrected);
    }
}

}  // namespace
