// The partnership screens moving from partner to partner as a user does:
// figures typed into a partner field and not confirmed, then "<", ">" or
// the partner count. What was typed belongs to the partner it was typed
// for; the partner arrived at shows only its own figures.
#include "distribution/F_AG.h"
#include "distribution/Gewinnverteilung.h"
#include "rtl/Format.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;
using testing_ui::type;

class GewinnPartnerTest : public testsupport::TopicFormFixture<TFormAG> {
protected:
    GewinnPartnerTest() : TopicFormFixture(&RegisterGewinnverteilung, FormAG, AGQuitConfirmed) {}

    // Clicked into the field and typed over, no Enter.
    void TypeInto(TEdit* edit, const char* text)
    {
        edit->SetFocus();
        processEvents();
        ASSERT_EQ(Focused(), edit);
        edit->selectAll();
        if (!*text)
            edit->del();  // emptied as by the Delete key
        type(QString::fromUtf8(text));
    }

    QString Cell(int c, int r) const { return rtl::Trim(form->StringGrid->Cells(c, r)); }
};

// One screen's way of moving between partners: the open handler, the
// partner shown, "<", ">" and the partner count.
struct GewinnScreen {
    const char* name;
    std::function<void(TFormAG&)> open;
    std::function<int(TFormAG&)> current;
    std::function<void(TFormAG&)> back;
    std::function<void(TFormAG&)> forward;
    std::function<TSpinEdit*(TFormAG&)> count;
};

struct GewinnField {
    const char* screen;
    const char* name;
    std::function<TEdit*(TFormAG&)> edit;
    std::function<double(int k)> stored;  // partner k, 1-based
    double start = 0;                     // what a new case shows
};

// Each walk starts a new case: the question before typed figures are
// dropped is the start-over test's business.
const GewinnScreen gewinnScreens[] = {
    {"OHG",
     [](TFormAG& f) {
         ui::MarkWorkKept(&f);
         f.ButtonOHG->Click();
     },
     [](TFormAG& f) { return f.OhgCurrent; }, [](TFormAG& f) { f.SpeedButtonZurueck->Click(); },
     [](TFormAG& f) { f.SpeedButtonVor->Click(); }, [](TFormAG& f) { return f.SpinEditOHGGanz; }},
    {"KG",
     [](TFormAG& f) {
         ui::MarkWorkKept(&f);
         f.Button1->Click();
     },
     [](TFormAG& f) { return f.KgCurrent; }, [](TFormAG& f) { f.SpeedButtonKGGnrzurueck->Click(); },
     [](TFormAG& f) { f.SpeedButtonKGGnrVor->Click(); },
     [](TFormAG& f) { return f.SpinEditKGGanz; }},
};

const GewinnField gewinnFields[] = {
    {"OHG", "Kapital", [](TFormAG& f) { return f.EditOHGKap; },
     [](int k) { return Ohg.Partner[k - 1].Capital; }},
    {"OHG", "Ausstehende Einlagen", [](TFormAG& f) { return f.EditOHGausstehendeEinlagen; },
     [](int k) { return Ohg.Partner[k - 1].Outstanding; }},
    {"OHG", "Tätigkeitsvergütung", [](TFormAG& f) { return f.EditOHGVerg; },
     [](int k) { return Ohg.Partner[k - 1].Fee; }},
    {"KG", "Kapital", [](TFormAG& f) { return f.EditKG5; },
     [](int k) { return Kg.Partner[k - 1].Capital; }},
    {"KG", "Ausstehende Einlagen", [](TFormAG& f) { return f.EditKG6; },
     [](int k) { return Kg.Partner[k - 1].Outstanding; }},
    {"KG", "Tätigkeitsvergütung", [](TFormAG& f) { return f.EditKG7; },
     [](int k) { return Kg.Partner[k - 1].Fee; }},
    {"KG", "Anteil", [](TFormAG& f) { return f.EditKGAnteil; },
     [](int k) { return Kg.Partner[k - 1].Share; }, 1},
};

const GewinnScreen& GewinnScreenNamed(const char* name)
{
    for (const GewinnScreen& s : gewinnScreens)
        if (QString::fromLatin1(s.name) == QString::fromLatin1(name))
            return s;
    return gewinnScreens[0];
}

// Every partner field, every way of moving: partner 2's figure typed and
// not confirmed stays partner 2's; partners 1 and 3 show their own start
// figure (0, the share 1).
TEST_F(GewinnPartnerTest, TypedFigureStaysWithItsPartnerWhateverTheMove)
{
    ui::DialogScript script;
    enum class Move { Forward, Back, Count };
    for (const GewinnField& field : gewinnFields) {
        const GewinnScreen& screen = GewinnScreenNamed(field.screen);
        for (Move move : {Move::Forward, Move::Back, Move::Count}) {
            SCOPED_TRACE(std::string(field.screen) + " " + field.name + " move " +
                         std::to_string(static_cast<int>(move)));
            screen.open(*form);
            testing_ui::stepCountTo(screen.count(*form), 3);
            screen.forward(*form);
            ASSERT_EQ(screen.current(*form), 2);
            TEdit* edit = field.edit(*form);
            TypeInto(edit, "4321");

            int arrived = 0;
            switch (move) {
            case Move::Forward:
                screen.forward(*form);
                arrived = 3;
                break;
            case Move::Back:
                screen.back(*form);
                arrived = 1;
                break;
            case Move::Count:
                // The wheel: the field keeps the focus; partner 2's typed
                // figure goes only after "Ja", and then for good.
                script.yes();
                testing_ui::stepCountTo(screen.count(*form), 1);
                arrived = 1;
                break;
            }
            processEvents();
            ASSERT_EQ(screen.current(*form), arrived);
            EXPECT_EQ(edit->Text(), rtl::FloatToStr(field.start));
            const double kept = move == Move::Count ? field.start : 4321;
            EXPECT_EQ(field.stored(2), kept);
            EXPECT_EQ(field.stored(arrived), field.start);

            // Away from the field and back to partner 2: its own figure again.
            form->EditOHGGewinn->SetFocus();
            form->EditKG1->SetFocus();
            processEvents();
            EXPECT_EQ(field.stored(arrived), field.start);
            if (move == Move::Count)
                testing_ui::stepCountTo(screen.count(*form), 3);
            if (arrived == 1)
                screen.forward(*form);
            else
                screen.back(*form);
            EXPECT_EQ(edit->Text(), rtl::FloatToStr(kept));
            EXPECT_EQ(field.stored(2), kept);
        }
    }
    // No word but the question before the count went down.
    for (const QString& text : script.texts())
        EXPECT_TRUE(text.startsWith("Die Angaben der Gesellschafter Nr. 2, 3"))
            << text.toStdString();
}

// A text that does not convert is refused before the move: partner and
// focus stay.
TEST_F(GewinnPartnerTest, UnreadableTextKeepsThePartner)
{
    ui::DialogScript script;
    for (const GewinnScreen& screen : gewinnScreens) {
        SCOPED_TRACE(screen.name);
        screen.open(*form);
        TEdit* edit = QString::fromLatin1(screen.name) == "OHG" ? form->EditOHGKap : form->EditKG5;
        TypeInto(edit, "12a");
        script.clearShown();
        screen.forward(*form);
        // The message names the field; the keys on it, the text offered to
        // be typed over.
        EXPECT_EQ(script.texts(), QStringList{"Fehler bei der Eingabe!\nFeld: Eingebrachtes "
                                              "Kapital am Jahresanfang"});
        EXPECT_EQ(screen.current(*form), 1);
        EXPECT_EQ(Focused(), edit);
        EXPECT_EQ(edit->Text(), "12a");
        EXPECT_EQ(edit->selectedText(), "12a");
        edit->SetText(QStringLiteral("7"));
    }
}

// The walk of the general partnership: partner 1's outstanding
// contributions typed without Enter, ">" — partner 2 owes nothing and is
// charged no interest for it; back and forth keeps each capital.
TEST_F(GewinnPartnerTest, OhgOutstandingContributionsStayWithPartnerOne)
{
    ui::DialogScript script;
    form->ButtonOHG->Click();
    TypeInto(form->EditOHGKap, "100000");
    TypeInto(form->EditOHGausstehendeEinlagen, "5000");
    form->SpeedButtonVor->Click();
    EXPECT_EQ(form->LabelGnr->Caption(), "2");
    EXPECT_EQ(form->EditOHGKap->Text(), "0");
    EXPECT_EQ(form->EditOHGausstehendeEinlagen->Text(), "0");

    TypeInto(form->EditOHGKap, "2222");
    form->SpeedButtonZurueck->Click();
    EXPECT_EQ(form->EditOHGKap->Text(), "100000");
    EXPECT_EQ(form->EditOHGausstehendeEinlagen->Text(), "5000");
    form->SpeedButtonVor->Click();
    EXPECT_EQ(form->EditOHGKap->Text(), "2222");
    EXPECT_EQ(form->EditOHGausstehendeEinlagen->Text(), "0");

    form->EditOHGGewinn->SetText(QStringLiteral("30000"));
    form->BitBtnOHGAusgabe->Click();
    ASSERT_TRUE(form->PanelGrid->isVisible()) << script.texts().join('|').toStdString();
    EXPECT_EQ(Cell(0, 2), "Nr. 1");
    EXPECT_EQ(Cell(2, 2), "5.000,00 €");
    EXPECT_EQ(Cell(6, 2), "200,00 €");  // 5 000 at 4 % for the year
    EXPECT_EQ(Cell(0, 3), "Nr. 2");
    EXPECT_EQ(Cell(1, 3), "2.222,00 €");
    EXPECT_EQ(Cell(2, 3), "0,00 €");
    EXPECT_EQ(Cell(6, 3), "0,00 €");
}

// The walk of the limited partnership: the general partner's share 2
// typed without Enter, ">", the limited partner's share 1, "<" and ">":
// the remainder is split 2 : 1.
TEST_F(GewinnPartnerTest, KgSharesSplitTheRemainderTwoToOne)
{
    ui::DialogScript script;
    form->Button1->Click();
    form->EditKG1->SetText(QStringLiteral("36000"));
    TypeInto(form->EditKG5, "100000");
    TypeInto(form->EditKGAnteil, "2");
    form->SpeedButtonKGGnrVor->Click();
    EXPECT_EQ(form->LabelKGGnr->Caption(), "2");
    EXPECT_EQ(form->EditKGAnteil->Text(), "1");  // the start share
    EXPECT_EQ(form->EditKG5->Text(), "0");
    form->RadioGroupKGArt->SetItemIndex(1);
    TypeInto(form->EditKG5, "50000");
    TypeInto(form->EditKGAnteil, "1");
    form->SpeedButtonKGGnrzurueck->Click();
    EXPECT_EQ(form->EditKGAnteil->Text(), "2");
    EXPECT_EQ(form->EditKG5->Text(), "100000");
    EXPECT_EQ(form->RadioGroupKGArt->ItemIndex(), 0);
    form->SpeedButtonKGGnrVor->Click();
    EXPECT_EQ(form->EditKGAnteil->Text(), "1");
    EXPECT_EQ(form->EditKG5->Text(), "50000");
    EXPECT_EQ(form->RadioGroupKGArt->ItemIndex(), 1);
    form->BitBtnKGAus->Click();
    ASSERT_TRUE(form->PanelGrid->isVisible()) << script.texts().join('|').toStdString();
    EXPECT_EQ(Cell(7, 2), "20.000,00 €");  // (36 000 − 6 000) / 3 × 2
    EXPECT_EQ(Cell(8, 2), "24.000,00 €");
    EXPECT_EQ(Cell(7, 3), "10.000,00 €");
    EXPECT_EQ(Cell(8, 3), "12.000,00 €");
}

// A share of 0 or an empty share counts the same for every partner, the one
// on screen at "Auswertung" and the one stored before: 2 for a general, 1
// for a limited partner, and the field shows what counted. Profit 36 000,
// partner 1 capital 100 000, partner 2 capital 50 000, 4 %: a rest of 30 000.
TEST_F(GewinnPartnerTest, KgShareOfZeroCountsTheSameForEveryPartner)
{
    struct Case {
        const char* name;
        bool firstLimited;
        const char* firstShare;  // nullptr: left as a new case shows it
        const char* secondShare;
        const char* rest1;
        const char* rest2;
        const char* shown1;  // the share fields after "Auswertung"
        const char* shown2;
    };
    const Case cases[] = {
        {"left as shown", false, nullptr, nullptr, "15.000,00 €", "15.000,00 €", "1", "1"},
        {"0 and 0", false, "0", "0", "20.000,00 €", "10.000,00 €", "2", "1"},
        {"empty and 0", false, "", "0", "20.000,00 €", "10.000,00 €", "2", "1"},
        {"0 and empty", false, "0", "", "20.000,00 €", "10.000,00 €", "2", "1"},
        {"limited first", true, "0", "0", "10.000,00 €", "20.000,00 €", "1", "2"},
        {"0 and 3", false, "0", "3", "12.000,00 €", "18.000,00 €", "2", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DialogScript script;
        gewinnScreens[1].open(*form);
        EXPECT_EQ(form->EditKGAnteil->Text(), "1");
        form->EditKG1->SetText(QStringLiteral("36000"));
        form->RadioGroupKGArt->SetItemIndex(c.firstLimited ? 1 : 0);
        TypeInto(form->EditKG5, "100000");
        if (c.firstShare)
            TypeInto(form->EditKGAnteil, c.firstShare);
        form->SpeedButtonKGGnrVor->Click();
        EXPECT_EQ(form->EditKGAnteil->Text(), "1");
        form->RadioGroupKGArt->SetItemIndex(c.firstLimited ? 0 : 1);
        TypeInto(form->EditKG5, "50000");
        if (c.secondShare)
            TypeInto(form->EditKGAnteil, c.secondShare);
        form->BitBtnKGAus->Click();
        ASSERT_TRUE(form->PanelGrid->isVisible()) << script.texts().join('|').toStdString();
        EXPECT_EQ(Cell(7, 2), c.rest1);
        EXPECT_EQ(Cell(7, 3), c.rest2);
        form->BitBtnKGEin->Click();
        EXPECT_EQ(form->EditKGAnteil->Text(), c.shown2);
        form->SpeedButtonKGGnrzurueck->Click();
        EXPECT_EQ(form->EditKGAnteil->Text(), c.shown1);
    }
}

// A general partner with a withdrawal typed, made limited partner: the
// withdrawal would go, so it is asked first; "Nein" keeps him as he was.
TEST_F(GewinnPartnerTest, KgKindSwitchAsksBeforeTypedWithdrawalsGo)
{
    ui::DialogScript script;
    form->Button1->Click();
    testing_ui::stepCountTo(form->SpinEditKGEntZahl, 1);
    form->BitBtnKGEntnahmen->Click();
    TypeInto(form->KgWithdrawals->Amount, "5000");
    form->KgWithdrawals->Ok->Click();
    ASSERT_EQ(Kg.Partner[0].WithdrawalAmounts[0], 5000);
    const QString question = "Ein Kommanditist kann keine Entnahmen tätigen.\nDie eingegebenen "
                             "Entnahmen gehen verloren.\nSoll der Gesellschafter trotzdem "
                             "Kommanditist sein?";
    script.clearShown();
    script.no();
    form->RadioGroupKGArt->SetItemIndex(1);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, question);
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_EQ(form->RadioGroupKGArt->ItemIndex(), 0);
    EXPECT_FALSE(Kg.Partner[0].Limited);
    EXPECT_EQ(form->SpinEditKGEntZahl->Value(), 1);
    EXPECT_EQ(Kg.Partner[0].WithdrawalAmounts[0], 5000);
    EXPECT_TRUE(form->EditKG7->isVisible());

    script.clearShown();
    script.yes();
    form->RadioGroupKGArt->SetItemIndex(1);
    EXPECT_EQ(script.texts(), QStringList{question});
    EXPECT_TRUE(Kg.Partner[0].Limited);
    EXPECT_EQ(form->SpinEditKGEntZahl->Value(), 0);
    EXPECT_FALSE(form->EditKG7->isVisible());
}

// Neither the kind chosen for a partner nor fees above the profit rewrite a
// figure entered: a fee comes back with "Komplementär", the capital rate
// stays as typed although no interest is paid.
TEST_F(GewinnPartnerTest, KgKindAndFeesAboveTheProfitKeepTheEnteredFigures)
{
    ui::DialogScript script;
    form->Button1->Click();
    form->EditKG1->SetText(QStringLiteral("30000"));
    TypeInto(form->EditKG5, "100000");
    TypeInto(form->EditKGAnteil, "2");
    TypeInto(form->EditKG7, "40000");
    form->RadioGroupKGArt->SetItemIndex(1);
    EXPECT_FALSE(form->EditKG7->isVisible());
    form->RadioGroupKGArt->SetItemIndex(0);
    EXPECT_EQ(form->EditKG7->Text(), "40000");
    form->SpeedButtonKGGnrVor->Click();
    form->RadioGroupKGArt->SetItemIndex(1);
    TypeInto(form->EditKG5, "50000");
    TypeInto(form->EditKGAnteil, "1");
    form->SpeedButtonKGGnrzurueck->Click();
    EXPECT_EQ(form->EditKG7->Text(), "40000");
    form->BitBtnKGAus->Click();
    ASSERT_TRUE(form->PanelGrid->isVisible()) << script.texts().join('|').toStdString();
    EXPECT_EQ(Cell(10, 2), "133.333,33 €");  // the fee not paid out is credited
    form->BitBtnKGEin->Click();
    EXPECT_EQ(form->EditKG2->Text(), "4");
}

// The entries of a deposit list follow the same rule: the amount typed
// stays with its entry, an unreadable one keeps the entry shown.
TEST_F(GewinnPartnerTest, ListEntriesKeepTheirOwnAmounts)
{
    ui::DialogScript script;
    form->ButtonOHG->Click();
    testing_ui::stepCountTo(form->SpinEditOHGEinzahl, 2);
    form->Einlagen->Click();
    TPartnerList& list = *form->OhgDeposits;
    list.Picker->SetDate(list.Picker->MinDate().addMonths(3));
    TypeInto(list.Amount, "12a");
    list.Forward->Click();
    EXPECT_EQ(script.texts(), QStringList{"Fehler bei der Eingabe!\nFeld: Betrag"});
    EXPECT_EQ(list.Current(), 1);
    EXPECT_EQ(Focused(), list.Amount);
    TypeInto(list.Amount, "700");
    list.Forward->Click();
    EXPECT_EQ(list.Current(), 2);
    EXPECT_EQ(list.Amount->Text(), "0");
    TypeInto(list.Amount, "300");
    list.Back->Click();
    EXPECT_EQ(list.Amount->Text(), "700");
    list.Forward->Click();
    EXPECT_EQ(list.Amount->Text(), "300");
    list.Ok->Click();
    EXPECT_EQ(Ohg.Partner[0].DepositAmounts[0], 700);
    EXPECT_EQ(Ohg.Partner[0].DepositAmounts[1], 300);
}

// Enter from a partner's last field lands in the next partner's capital
// the way Enter lands in any next field (ui::FocusOnEnter): typing there
// then does what it does after every other Enter.
TEST_F(GewinnPartnerTest, EnterToTheNextPartnerLandsAsFromFieldToField)
{
    ui::DialogScript script;
    struct Walk {
        const char* name;
        std::function<void()> open;
        TEdit* last;
        TEdit* capital;
    };
    const Walk walks[] = {
        {"OHG", [this] { gewinnScreens[0].open(*form); }, form->EditOHGVerg, form->EditOHGKap},
        {"KG", [this] { gewinnScreens[1].open(*form); }, form->EditKGAnteil, form->EditKG5},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        w.open();
        // How Enter leaves a field on the capital field of this partner.
        w.last->SetFocus();
        processEvents();
        QChar key(u'\r');
        ui::FocusOnEnter(w.capital, key);
        processEvents();
        const bool selected = w.capital->hasSelectedText();
        const int cursor = w.capital->cursorPosition();

        w.last->SetFocus();
        processEvents();
        testing_ui::enter();
        processEvents();
        EXPECT_EQ(Focused(), w.capital);
        EXPECT_EQ(w.capital->Text(), "0") << "partner 2's own capital";
        EXPECT_EQ(w.capital->hasSelectedText(), selected);
        EXPECT_EQ(w.capital->cursorPosition(), cursor);
    }
    EXPECT_EQ(form->OhgCurrent, 2);
    EXPECT_EQ(form->KgCurrent, 2);
}

}  // namespace

namespace {

// A count lowered under typed figures asks first: "Nein" keeps the count and
// every figure, "Ja" takes the lower count.
TEST_F(GewinnPartnerTest, LoweredCountsAskBeforeTypedFiguresGoOutOfTheEvaluation)
{
    ui::DialogScript script;
    form->ButtonOHG->Click();
    testing_ui::stepCountTo(form->SpinEditOHGEinzahl, 2);
    form->Einlagen->Click();
    TPartnerList& list = *form->OhgDeposits;
    list.Amount->SetText(QStringLiteral("1000"));
    list.Forward->Click();
    list.Amount->SetText(QStringLiteral("2000"));
    list.Ok->Click();
    const TOhgGesellschafter& p = Ohg.Partner[0];
    ASSERT_EQ(p.Deposits, 2);

    script.no();
    testing_ui::stepCountTo(form->SpinEditOHGEinzahl, 1);
    EXPECT_EQ(script.texts(), QStringList{"Die Einlage Nr. 2 des Gesellschafters Nr. 1\nwird dann "
                                          "nicht mehr ausgewertet.\nZahl trotzdem verringern?"});
    EXPECT_EQ(form->SpinEditOHGEinzahl->Value(), 2);
    EXPECT_EQ(p.Deposits, 2);
    EXPECT_EQ(p.DepositAmounts[1], 2000);
    script.yes();
    testing_ui::stepCountTo(form->SpinEditOHGEinzahl, 1);
    EXPECT_EQ(p.Deposits, 1);
    EXPECT_EQ(p.DepositAmounts[1], 0);
    // Two entries: named in the plural, with the partner.
    testing_ui::stepCountTo(form->SpinEditOHGEinzahl, 3);
    form->Einlagen->Click();
    for (const char* amount : {"1000", "2000", "3000"}) {
        list.Amount->SetText(QString::fromLatin1(amount));
        if (QString::fromLatin1(amount) != "3000")
            list.Forward->Click();
    }
    list.Ok->Click();
    script.clearShown();
    script.no();
    testing_ui::stepCountTo(form->SpinEditOHGEinzahl, 1);
    EXPECT_EQ(script.texts(), QStringList{"Die Einlagen Nr. 2 bis 3 des Gesellschafters Nr. 1\n"
                                          "werden dann nicht mehr ausgewertet.\nZahl trotzdem "
                                          "verringern?"});
    EXPECT_EQ(p.Deposits, 3);

    // Partner 2 holds a capital: lowering the partner count asks.
    form->SpeedButtonVor->Click();
    form->EditOHGKap->SetText(QStringLiteral("50000"));
    script.clearShown();
    script.no();
    testing_ui::stepCountTo(form->SpinEditOHGGanz, 1);
    EXPECT_EQ(script.texts().size(), 1);
    EXPECT_EQ(form->SpinEditOHGGanz->Value(), 2);
    EXPECT_EQ(Ohg.Partners, 2);
    EXPECT_EQ(form->LabelGnr->Caption(), "2");
    EXPECT_EQ(Ohg.Partner[1].Capital, 50000);
}

}  // namespace

namespace {

// The partner count's down arrow over a typed partner 3, "Ja": partner 3
// is gone for good, so the up arrow offers it empty and the evaluation
// counts two partners.
TEST_F(GewinnPartnerTest, OhgPartnerDroppedByTheArrowComesBackEmpty)
{
    ui::DialogScript script;
    form->ButtonOHG->Click();
    form->EditOHGGewinn->SetText(QStringLiteral("100000"));
    testing_ui::stepCountTo(form->SpinEditOHGGanz, 3);
    ASSERT_EQ(Ohg.Partners, 3);
    for (const char* capital : {"10000", "20000", "30000"}) {
        TypeInto(form->EditOHGKap, capital);
        if (QString::fromLatin1(capital) != "30000")
            form->SpeedButtonVor->Click();
    }
    ASSERT_EQ(form->OhgCurrent, 3);
    script.clearShown();
    script.yes();
    form->SpinEditOHGGanz->SetFocus();
    testing_ui::pressKey(form->SpinEditOHGGanz, Qt::Key_Down);
    processEvents();
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].startsWith("Die Angaben des Gesellschafters Nr. 3 werden dann"));
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_EQ(Ohg.Partners, 2);
    EXPECT_EQ(form->OhgCurrent, 2);
    EXPECT_EQ(form->EditOHGKap->Text(), "20000");
    EXPECT_EQ(Ohg.Partner[2].Capital, 0);

    testing_ui::pressKey(form->SpinEditOHGGanz, Qt::Key_Up);
    form->SpeedButtonVor->Click();
    ASSERT_EQ(form->OhgCurrent, 3);
    EXPECT_EQ(form->EditOHGKap->Text(), "0");
    EXPECT_EQ(Ohg.Partner[2].Capital, 0);
    EXPECT_EQ(script.texts().size(), 1);
}

// A deposit given up with its count is gone: raised again, the list offers
// an empty entry and the evaluation books none.
TEST_F(GewinnPartnerTest, KgDepositDroppedByItsCountComesBackEmpty)
{
    ui::DialogScript script;
    form->Button1->Click();
    testing_ui::stepCountTo(form->SpinEditKGEinZahl, 2);
    form->BitBtnKGEinlagen->Click();
    TPartnerList& list = *form->KgDeposits;
    list.Amount->SetText(QStringLiteral("1000"));
    list.Forward->Click();
    list.Picker->SetDate(QDate(list.Picker->MinDate().year(), 10, 1));
    list.Amount->SetText(QStringLiteral("5000"));
    list.Ok->Click();
    const TKgGesellschafter& p = Kg.Partner[0];
    ASSERT_EQ(p.Deposits, 2);
    ASSERT_EQ(p.DepositAmounts[1], 5000);

    script.clearShown();
    script.yes();
    testing_ui::stepCountTo(form->SpinEditKGEinZahl, 1);
    EXPECT_EQ(script.texts(), QStringList{"Die Einlage Nr. 2 des Gesellschafters Nr. 1\nwird dann "
                                          "nicht mehr ausgewertet.\nZahl trotzdem verringern?"});
    EXPECT_EQ(p.Deposits, 1);
    EXPECT_EQ(p.DepositAmounts[1], 0);
    testing_ui::stepCountTo(form->SpinEditKGEinZahl, 2);
    EXPECT_EQ(p.Deposits, 2);
    EXPECT_EQ(p.DepositAmounts[1], 0);
    EXPECT_EQ(p.DepositDates[1], p.DepositDates[2]);  // as a new case has it
}

}  // namespace

namespace {

// A button clicked as on a display: the press gives it the keys first, and
// a box that opens under the press takes its release (no click).
void ClickAsOnDisplay(const ui::DialogScript& script, QWidget* button)
{
    const qsizetype before = script.shown().size();
    button->setFocus(Qt::MouseFocusReason);
    const QPointF at(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    if (script.shown().size() == before) {
        QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &release);
    }
    processEvents();
}

// A count lowered by typing, then "Auswertung" clicked: "Ja" to its
// question and the click goes on to the table, on every count of the
// partnership screens.
TEST_F(GewinnPartnerTest, JaToALoweredCountAndTheEvaluationClickGoesOn)
{
    struct Row {
        const char* name;
        std::function<void()> enter;  // an evaluated case, back at its entry
        std::function<TSpinEdit*()> count;
        const char* typed;
        std::function<bool()> dropped;
        std::function<TBitBtn*()> evaluate;
        const char* title;
    };
    const auto kgCase = [this](bool deposit) {
        return [this, deposit] {
            form->Button1->Click();
            form->EditKG1->SetText(QStringLiteral("36000"));
            form->EditKG5->SetText(QStringLiteral("100000"));
            form->SpeedButtonKGGnrVor->Click();
            form->EditKG5->SetText(QStringLiteral("50000"));
            TSpinEdit* spin = deposit ? form->SpinEditKGEinZahl : form->SpinEditKGEntZahl;
            testing_ui::stepCountTo(spin, 1);
            (deposit ? form->BitBtnKGEinlagen : form->BitBtnKGEntnahmen)->Click();
            TPartnerList& list = deposit ? *form->KgDeposits : *form->KgWithdrawals;
            list.Amount->SetText(QStringLiteral("1000"));
            list.Ok->Click();
            testing_ui::stepCountTo(form->SpinEditKGGanz, 3);
            form->SpeedButtonKGGnrVor->Click();
            form->RadioGroupKGArt->SetItemIndex(1);
            form->EditKG5->SetText(QStringLiteral("20000"));
            form->BitBtnKGAus->Click();
            ASSERT_TRUE(form->PanelGrid->isVisible());
            form->BitBtnKGEin->Click();
            form->SpeedButtonKGGnrzurueck->Click();
            ASSERT_EQ(form->KgCurrent, 2);
        };
    };
    const Row rows[] = {
        {"KG deposits", kgCase(true), [this] { return form->SpinEditKGEinZahl; }, "0",
         [] { return Kg.Partner[1].Deposits == 0 && Kg.Partner[1].DepositAmounts[0] == 0; },
         [this] { return form->BitBtnKGAus; }, "Gewinnverteilung der KG"},
        {"KG withdrawals", kgCase(false), [this] { return form->SpinEditKGEntZahl; }, "0",
         [] { return Kg.Partner[1].Withdrawals == 0 && Kg.Partner[1].WithdrawalAmounts[0] == 0; },
         [this] { return form->BitBtnKGAus; }, "Gewinnverteilung der KG"},
        {"OHG partners",
         [this] {
             form->ButtonOHG->Click();
             form->EditOHGGewinn->SetText(QStringLiteral("100000"));
             testing_ui::stepCountTo(form->SpinEditOHGGanz, 3);
             for (const char* capital : {"10000", "20000", "30000"}) {
                 form->EditOHGKap->SetText(QString::fromLatin1(capital));
                 if (form->OhgCurrent < 3)
                     form->SpeedButtonVor->Click();
             }
             form->BitBtnOHGAusgabe->Click();
             ASSERT_TRUE(form->PanelGrid->isVisible());
             form->BitBtnOHGEin->Click();
         },
         [this] { return form->SpinEditOHGGanz; }, "2",
         [] { return Ohg.Partners == 2 && Ohg.Partner[2].Capital == 0; },
         [this] { return form->BitBtnOHGAusgabe; }, "Gewinnverteilung der OHG"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ui::MarkAllWorkKept(form);
        row.enter();
        ASSERT_FALSE(form->PanelGrid->isVisible());
        ui::DialogScript script;
        script.yes();
        TSpinEdit* spin = row.count();
        spin->SetFocus();
        processEvents();
        spin->selectAll();
        type(QString::fromLatin1(row.typed));
        ClickAsOnDisplay(script, row.evaluate());
        EXPECT_EQ(script.shown().size(), 1) << script.texts().join('|').toStdString();
        EXPECT_TRUE(row.dropped());
        EXPECT_TRUE(form->PanelGrid->isVisible());
        EXPECT_EQ(form->PanelGridTitel->Caption(), row.title);
    }
}

}  // namespace
