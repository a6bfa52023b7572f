// Figures with more digits than a double holds: which texts count, and the
// refusal at "Auswertung" of the finance sub-programs, once, with the entry
// kept.
#include "finance/FigurePrecision.h"
#include "finance/U_finanz.h"
#include "rtl/HeldDigits.h"
#include "finance/tests/FinanzFormFixture.h"
#include "finance/Rechnungswesen.h"
#include "finance/U_ReWe.h"
#include "finance/tests/BalanceScreenDriver.h"
#include "shell/ReWeQuit.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/FocusGuard.h"
#include "ui/TypedWork.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <utility>
#include <vector>

#include "testsupport/PrintQString.h"

namespace {

// Each text goes through rtl::ShowsDigitsNotHeld, and the cut lies between fifteen and sixteen
// significant digits. Fifteen nines give false, while 10^15 gives true, because it shows sixteen
// digits even though only one of them is nonzero. Thousands separators do not lower the count.
// Leading zeros after the comma are not counted, so "0,000000000000000001" is false. The empty
// text and "abc" are both false.
TEST(FigurePrecision, SignificantDigitsBeyondFifteen)
{
    // Each entry pairs a typed text with whether it shows more significant digits than a double
    // holds.
    const struct {
        const char* text;
        bool beyond;
    } cases[] = {
        {"", false},
        {"0", false},
        {"999999999999999", false},        // 15 digits
        {"1000000000000000", true},        // 10^15 shows sixteen digits
        {"1.000.000.000.000.000", true},   // with separators
        {"123456789012345,6", true},       // 16 significant digits
        {"12345678901234567", true},
        {"-12345678901234567", true},
        {"0,000000000000000001", false},
        {"100000000000000000001", true},
        {"12,5", false},
        {"abc", false},
    };
    // The trace names the text, so a failing entry can be found in the output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rtl::ShowsDigitsNotHeld(QString::fromUtf8(c.text)), c.beyond);
    }
}

using testing_ui::processEvents;

// It reuses FinanzFormFixture unchanged; the name only groups the precision tests of the finance
// form.
class FinanzPrecisionTest : public FinanzFormFixture {};

// Each sub-program with a figure of 17 digits (refused as typed), and with
// round figures of 10^15 and 10^23 that pass the entry checks but give
// results with digits not held: one message, nothing shown, the entry
// panel stays with the figures as typed and the focus in it.
TEST_F(FinanzPrecisionTest, AuswertungRefusesOnceAndKeepsTheEntry)
{
    // The form is shown and made active first, because the focus check at the end reads
    // QApplication::focusWidget, and that needs an active window.
    testing_ui::showActive(form);
    TFormFinanz& f = *form;
    using Typed = std::vector<std::pair<TEdit*, QString>>;
    // The case types each edit in order, clicks "evaluate", and then expects "entry" to be the
    // panel still on show.
    struct Case {
        const char* name;
        std::function<void()> open;
        Typed typed;
        TPanel* entry;
        TBitBtn* evaluate;
    };
    // Builds the opener for a sub-program behind "Fremd": the button is clicked, then radio item
    // "item" is chosen. Items 0 to 3 are used below for Annuitätendarlehen, Leasing, Ratenkredit
    // and Darlehensformen. The inner lambda captures item by value, so each case keeps its own
    // index after fremd returns.
    const auto fremd = [&f](int item) {
        return [&f, item] {
            f.ButtonFremd->Click();
            f.RadioGroupFremd->SetItemIndex(item);
        };
    };
    // Seventeen digits: this is refused as soon as it is typed.
    const QString big = QStringLiteral("12345678901234567");
    // 10^15 shows sixteen digits; it is the smallest round figure beyond fifteen.
    const QString e15 = QStringLiteral("1000000000000000");
    // 10^23 shows twenty-four digits.
    const QString e23 = QStringLiteral("100000000000000000000000");
    std::vector<Case> cases;
    // Each of the three sums gives six cases, one per sub-program, so there are eighteen cases in
    // all.
    for (const QString& sum : {big, e15, e23}) {
        // The leasing rate and price: 3/10 and 2/10 of the cost.
        const QString third = sum == big ? QStringLiteral("1") : QStringLiteral("3") + sum.mid(2);
        // The same construction with "2": for 10^15 it gives 2·10^14, which is 2/10 of the cost.
        const QString fifth = sum == big ? QStringLiteral("1") : QStringLiteral("2") + sum.mid(2);
        // Selbstfinanzierung with depreciation kind 0; the sum is the second field.
        cases.push_back({"Selbstfinanzierung",
                         [&f] {
                             f.ButtonSelbst->Click();
                             f.RadioGroupAbschrArt->SetItemIndex(0);
                         },
                         {{f.EditAbschr1, "10"},
                          {f.EditAbschr2, sum},
                          {f.EditAbschr3, "5"},
                          {f.EditAbschr5, "0"}},
                         f.PanelAbschrEin,
                         f.BitBtnAbschreibung});
        // The second figure is the sum with a zero appended, so it is ten times the first; for
        // 10^15 it is 10^16.
        cases.push_back({"Kapitalerhöhung",
                         [&f] { f.ButtonEigen->Click(); },
                         {{f.EditKapAgEin1, sum},
                          {f.EditKapAgEin2, sum + QStringLiteral("0")},
                          {f.EditKapAgEin4, "5"},
                          {f.EditKapAgEin5, "300"},
                          {f.EditKapAgEin6, "200"}},
                         f.PanelEigenEin,
                         f.BitBtnEigenAus});
        // The annuity loan takes the sum at 8 % with a starting value of 2.
        cases.push_back({"Annuitätendarlehen",
                         fremd(0),
                         {{f.EditSumme, sum}, {f.EditZinssatz, "8"}, {f.EditAnfang, "2"}},
                         f.PanelEin,
                         f.BitBtnTab1});
        cases.push_back({"Leasing",
                         fremd(1),
                         {{f.EditAnschaffkosten, sum},
                          {f.EditNutzdauer, "5"},
                          {f.EditLKZinssatz, "10"},
                          {f.EditLKLaufzeit, "5"},
                          {f.EditLKMietzeit, "3"},
                          {f.EditLKRate, third},
                          {f.EditLKKaufpreis, fifth}},
                         f.PanelLeasingEin,
                         f.BitBtnLeasing});
        // The instalment credit runs 12 months at 0,5 %; the comma decimal follows the typed
        // format.
        cases.push_back({"Ratenkredit",
                         fremd(2),
                         {{f.EditKredSumme, sum}, {f.EditRatenZeit, "12"}, {f.EditMonZins, "0,5"}},
                         f.PanelRateEin,
                         f.BitBtnRaten});
        // 10^15 over 3 years: its repayments have 17 digits (and the rest
        // left "0,13 €" where 0 is owed).
        cases.push_back({"Darlehensformen",
                         fremd(3),
                         {{f.EditDarlSumme, sum},
                          {f.EditDarlZins, "8"},
                          {f.EditDarlSt, "40"},
                          {f.EditDarlZeit, "3"},
                          {f.EditDarlKalk, "6"}},
                         f.PanelDarlEin,
                         f.BitBtnDarl});
    }
    // Each case gets a fresh DialogScript, so texts() holds only the messages of that case.
    for (const Case& c : cases) {
        // The trace names the sub-program and its first typed text; for most cases that text is
        // the sum.
        SCOPED_TRACE(std::string(c.name) + " " + c.typed[0].second.toStdString());
        ui::DialogScript script;
        c.open();
        for (const auto& [edit, text] : c.typed)
            edit->SetText(text);
        // Events are processed after the click, so any message queued by the evaluation has been
        // shown before the checks run.
        c.evaluate->Click();
        processEvents();
        // A list of exactly one element means the refusal was shown once and no other message
        // followed it.
        EXPECT_EQ(script.texts(), QStringList{FiguresTooLargeMessage()});
        EXPECT_TRUE(c.entry->isVisible());
        // Neither the result grid panel nor the sheet may appear after a refusal.
        EXPECT_FALSE(f.PanelStringGrid->isVisible());
        EXPECT_FALSE(f.PanelBlatt->isVisible());
        // The focus must stay inside the entry panel, so the user can correct the figure at once.
        EXPECT_TRUE(c.entry->isAncestorOf(QApplication::focusWidget()));
        // Every edit still holds the text exactly as it was typed, including the rejected sum.
        for (const auto& [edit, text] : c.typed)
            EXPECT_EQ(edit->Text(), text);
    }
}

}  // namespace

namespace {

// The fixture is built with the Rechnungswesen registration, the global FormReWe and the
// ReWeQuitConfirmed flag.
class ReWePrecisionTest : public testsupport::TopicFormFixture<TFormReWe> {
protected:
    ReWePrecisionTest() : TopicFormFixture(&RegisterRechnungswesen, FormReWe, ReWeQuitConfirmed) {}
};

// Round entries whose results show digits not held: "Auswertung" says so
// once, shows nothing and keeps the entry as typed.
TEST_F(ReWePrecisionTest, ResultsWithDigitsNotHeldAreRefusedOnceWithTheEntryKept)
{
    testing_ui::showActive(form);
    TFormReWe& f = *form;
    // "enter" types a case, "typed" reads back the field holding the large figure, and "expected"
    // is what that field must still hold after the refusal.
    struct Case {
        const char* name;
        std::function<void()> enter;
        std::function<QString()> typed;
        QString expected;
        TBitBtn* evaluate;
        QWidget* output;
        QWidget* entry;
    };
    // Two cases are covered. The first is linear depreciation of 10^15 over 3 years, which gives
    // yearly amounts of 333333333333333,33…, beyond fifteen digits. The second is a balance column
    // whose first asset cell is 1E23.
    const Case cases[] = {
        {"Abschreibungen linear 10^15 over 3 years",
         [&f] {
             f.ButtonAfa->Click();
             f.RadioGroupAfaArt->SetItemIndex(0);
             // The radio group's click handler is run explicitly, in addition to setting the
             // index.
             f.RadioGroupAfaArt->OnClick();
             f.EditAfaEin1->SetText(QStringLiteral("1000000000000000"));
             f.EditAfaEin2->SetText(QStringLiteral("3"));
         },
         [&f] { return f.EditAfaEin1->Text(); }, QStringLiteral("1000000000000000"),
         f.BitBtnAfaAus, f.PanelAfaAus, f.PanelAfaEin},
        {"Jahresabschlußanalyse Sachanlagen 10^23",
         [&f] {
             // One column is used: the example balance is entered, and then its first asset cell
             // is overwritten with 1E23.
             OpenBalanceGrids(f, 1);
             EnterBalanceExample(f, 1);
             f.StringGridBilAktiv->SetCells(1, 1, QStringLiteral("1E23"));
             // This ends the balance entry; BitBtn6, which is the case's evaluate button, then
             // runs the analysis.
             f.BitBtnBilanzEinEnde->Click();
         },
         [&f] { return f.StringGridBilAktiv->Cells(1, 1); },
         QStringLiteral("1E23"), f.BitBtn6, f.PanelBilanzAus,
         f.PanelBilanzEin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DialogScript script;
        c.enter();
        // Messages from entering are dropped here, so the check below sees only what the
        // evaluation shows.
        script.clearShown();
        c.evaluate->Click();
        processEvents();
        EXPECT_EQ(script.texts(), QStringList{FiguresTooLargeMessage()});
        EXPECT_FALSE(c.output->isVisible());
        EXPECT_TRUE(c.entry->isVisible());
        // The field is read after the evaluation and must still equal the typed figure.
        EXPECT_EQ(c.typed(), c.expected);
    }
}

// Every button of the topic that starts a case over asks while typed
// figures are at stake: "Nein" keeps them, "Ja" starts with nothing.
TEST_F(ReWePrecisionTest, ButtonsThatStartOverAskFirst)
{
    testing_ui::showActive(form);
    TFormReWe& f = *form;
    // "Kostenrechnung" hides the form while the cost form shows: each
    // case types into the active form.
    const auto typeAfa = [&f] {
        // The form is made active again on each call, because the previous case may have left
        // another form active.
        testing_ui::showActive(&f);
        f.ButtonAfa->Click();
        f.EditAfaEin1->SetFocus();
        // Selecting all makes the typed "5000" replace whatever the field held, and typing through
        // key events makes the figure count as typed work.
        f.EditAfaEin1->selectAll();
        testing_ui::type(QStringLiteral("5000"));
    };
    // One balance column is opened, and 400 is typed into its first asset cell.
    const auto typeBalance = [&f] {
        testing_ui::showActive(&f);
        OpenBalanceGrids(f, 1);
        f.StringGridBilAktiv->FocusCell(1, 1);
        testing_ui::type(QStringLiteral("400"));
    };
    // "kept" tells whether the typed work is still in place after the button is clicked.
    const struct {
        const char* name;
        std::function<void()> type;
        TButton* button;
        std::function<bool()> kept;
    } cases[] = {
        {"Abschreibungen", typeAfa, f.ButtonAfa, [&f] { return f.EditAfaEin1->Text() == "5000"; }},
        {"Betriebliche Kennzahlen", typeAfa, f.ButtonBetrieb,
         [&f] { return f.PanelAfa->Visible(); }},
        {"Kostenrechnung", typeAfa, f.ButtonKosten, [&f] { return f.PanelAfa->Visible(); }},
        // A linear plan evaluated, then the balance analysis.
        {"Jahresabschlußanalyse after an evaluated plan",
         [&f, typeAfa] {
             // After the figure is typed, Enter and a 5 follow in whichever control Enter leaves
             // focused; then the plan is evaluated, so the output panel is what must survive.
             typeAfa();
             testing_ui::type(QStringLiteral("\r5"));
             f.BitBtnAfaAus->Click();
         },
         f.ButtonKennzahlen, [&f] { return f.PanelAfaAus->Visible(); }},
        {"Jahresabschlußanalyse", typeBalance, f.ButtonKennzahlen,
         [&f] { return f.StringGridBilAktiv->Cells(1, 1) == "400"; }},
        {"Löschen", typeBalance, f.BitBtnBilLoeschen,
         [&f] { return f.StringGridBilAktiv->Cells(1, 1) == "400"; }},
    };
    // Each case runs the button twice, first answered "Nein" and then "Ja".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DialogScript script;
        c.type();
        // Without typed work no question is expected, so the case stops here if the typing did not
        // register.
        ASSERT_TRUE(ui::HasTypedWork(form));
        // The next question the script sees is answered "Nein".
        script.no();
        // A switch of the bar names the sub-program on show.
        const QString question =
            ui::InTopBar(c.button) ? ui::SubProgramQuestion(form) : ui::StartOverQuestion();
        c.button->Click();
        // Exactly one question must have been shown, and it must be the expected one.
        ASSERT_EQ(script.texts(), QStringList{question});
        // "Nein" is the default button, so a bare Enter keeps the typed work.
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
        EXPECT_TRUE(c.kept());
        // The second click is answered "Ja", after which neither typed work nor the kept state may
        // remain.
        script.yes();
        c.button->Click();
        EXPECT_FALSE(ui::HasTypedWork(form));
        EXPECT_FALSE(c.kept());
    }
}

}  // namespace
