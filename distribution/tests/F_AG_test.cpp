// The profit-distribution form driven as a user drives it: the frame
// (panels, help, print, export, leaving) and the stock corporation's
// appropriation with its file.
#include "distribution/F_AG.h"
#include "distribution/Gewinn_Dateien.h"
#include "distribution/Gewinnverteilung.h"
#include "rtl/Format.h"
#include "shell/TopicLeave.h"
#include "shell/U_Excel.h"
#include "shell/drucken.h"
#include "testsupport/Readability.h"
#include "testsupport/TestFiles.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/Help.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <QAbstractSpinBox>
#include <QDate>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;
using testing_ui::tab;
using testing_ui::type;

class FormAGTest : public testsupport::TopicFormFixture<TFormAG> {
protected:
    FormAGTest() : TopicFormFixture(&RegisterGewinnverteilung, FormAG, AGQuitConfirmed) {}

    // Typed into the focused field, then Enter.
    void TypeEnter(const char* text)
    {
        // Works on whatever holds the keys, since the Enter walk moves focus from field to field
        // on its own; reading it here means TypeEnter always types into the field the form chose,
        // not one the helper picked.
        QWidget* focused = QApplication::focusWidget();
        // Selecting the whole text first makes the typed figure replace the field's content;
        // without it a field already holding "0" or a default rate would receive the keys
        // appended, e.g. "0" plus "5" reading "05" or "45".
        if (auto* e = qobject_cast<QLineEdit*>(focused))
            e->selectAll();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused))
            spin->selectAll();
        // Typed as keystrokes rather than set with SetText, so the form's key handling and any
        // per-key checks run as they do for a user.
        type(QString::fromUtf8(text));
        // Enter is this program's Tab: it moves the focus to the next field of the walk, which is
        // what the next TypeEnter call relies on.
        enter();
    }

    // The worked example: par-value shares of 5, dividend to be computed.
    void EnterExample()
    {
        // Opening the stock-corporation topic resets its fields, so the figures below always start
        // from an empty entry.
        form->ButtonAG->Click();
        // Index 1 is the kind with a par value: the entry then shows EditNennwert and hides
        // EditStueck, and the share count follows as capital over par value (160000000 / 5 =
        // 32000000).
        form->RadioGroupAktienArt->SetItemIndex(1);
        // Index 1 lets the program compute the dividend, so EditAG6, the rate field, is hidden and
        // the walk ends on "Auswertung".
        form->RadioGroupDivi->SetItemIndex(1);
        // The topic button leaves the keys on the share-capital field, where the ten figures below
        // must begin.
        EXPECT_EQ(Focused(), form->EditAG1);
        // Enter walks the figures as the accounts read: Grundkapital,
        // Jahresüberschuss, Vortrag, Gesetzliche Rücklagen, Kapitalrücklagen,
        // AG9, par value, AG5, AG10, AG7.
        for (const char* v :
             {"160000000", "13500000", "800000", "3215200", "12540000", "0", "5", "0", "0", "0"})
            TypeEnter(v);
    }

    // Grid cells may carry blanks around their text; trimming keeps the comparisons below on the
    // figure and its currency sign alone.
    QString Cell(int c, int r) const { return rtl::Trim(form->StringGrid->Cells(c, r)); }
};

// A profit with more digits than the program holds: the evaluation shows
// nothing, says so once and keeps the entry as typed.
TEST_F(FormAGTest, FiguresBeyondWhatADoubleHoldsAreRefusedOnceAndTheEntryStays)
{
    // Each case opens one topic, fills what its evaluation needs apart from the profit, and names
    // the panel that must stay in front when the evaluation is refused.
    struct Case {
        const char* name;
        std::function<TEdit*(TFormAG&)> open;  // returns the profit field
        std::function<void(TFormAG&)> evaluate;
        std::function<QWidget*(TFormAG&)> input;
    };
    // The three topics share one refusal rule, so one loop drives all of them with the same
    // over-long figure.
    const Case cases[] = {
        {"AG",
         [](TFormAG& f) {
             // A capital of 1000000 is filled in so the share-capital check (greater than 0) does
             // not refuse first and hide the profit refusal.
             f.ButtonAG->Click();
             f.RadioGroupAktienArt->SetItemIndex(0);
             f.RadioGroupDivi->SetItemIndex(1);
             // SetText here is not typing, so no field check runs before the evaluation does.
             f.EditAG1->SetText(QStringLiteral("1000000"));
             return f.EditAG3;
         },
         [](TFormAG& f) { f.BitBtnAGAus->Click(); },
         [](TFormAG& f) -> QWidget* { return f.PanelAGEin; }},
        {"OHG",
         [](TFormAG& f) {
             f.ButtonOHG->Click();
             // A partner capital is given so the evaluation reaches the profit rather than
             // stopping on an empty partnership.
             f.EditOHGKap->SetText(QStringLiteral("100000"));
             return f.EditOHGGewinn;
         },
         [](TFormAG& f) { f.BitBtnOHGAusgabe->Click(); },
         [](TFormAG& f) -> QWidget* { return f.PanelOHGEin; }},
        {"KG",
         [](TFormAG& f) {
             f.Button1->Click();
             f.EditKG5->SetText(QStringLiteral("100000"));
             // The KG needs at least one general and one limited partner; stepping to partner 2
             // and making it limited (index 1) gives the pair the evaluation demands.
             f.SpeedButtonKGGnrVor->Click();
             f.RadioGroupKGArt->SetItemIndex(1);
             return f.EditKG1;
         },
         [](TFormAG& f) { f.BitBtnKGAus->Click(); },
         [](TFormAG& f) -> QWidget* { return f.PanelKGEin; }},
    };
    // The same fixture form carries all three cases in turn; each case's open step switches topic,
    // so the order of the cases does not matter for their content.
    for (const Case& c : cases) {
        // SCOPED_TRACE tags any failure with the topic name, since the three passes share the same
        // assertions.
        SCOPED_TRACE(c.name);
        // A fresh DialogScript per case records only that topic's messages, so the count of
        // exactly one refusal is not spoiled by the previous case.
        ui::DialogScript script;
        TEdit* profit = c.open(*form);
        // Seventeen significant digits: more than a double keeps exactly (about 15 to 16), so the
        // figure could not be read back as typed.
        profit->SetText(QStringLiteral("12345678901234567"));
        c.evaluate(*form);
        processEvents();
        // Exactly one message containing "zu groß": a second one would mean the refusal fired both
        // at the field and at the evaluation.
        EXPECT_EQ(script.texts().filter(QStringLiteral("zu groß")).size(), 1)
            << script.texts().join('|').toStdString();
        // The result grid staying hidden shows the evaluation stopped instead of showing a rounded
        // figure.
        EXPECT_FALSE(form->PanelGrid->isVisible());
        EXPECT_TRUE(c.input(*form)->isVisible());
        // The entry keeps the typed digits, so the user sees what was refused rather than a
        // rounded or cleared value.
        EXPECT_EQ(profit->Text(), "12345678901234567");

        // Six digits are well within what a double holds, so the same path must now reach the
        // grid.
        profit->SetText(QStringLiteral("123456"));  // what the program holds goes through
        c.evaluate(*form);
        processEvents();
        // The joined dialog texts are printed on failure so an unexpected refusal is visible in
        // the report.
        EXPECT_TRUE(form->PanelGrid->isVisible()) << script.texts().join('|').toStdString();
    }
}

TEST_F(FormAGTest, WorkedExampleThroughTheTable)
{
    // Every dialog the form raises is captured; an empty list later proves the worked example
    // passes all checks silently.
    ui::DialogScript script;
    // The form's caption and the enabled menu button confirm the topic was registered before any
    // entry is made.
    EXPECT_EQ(form->Caption(), "Gewinnverteilung");
    EXPECT_TRUE(menu->ButtonByCaption("Gewinnverteilung")->isEnabled());
    EnterExample();
    EXPECT_FALSE(form->EditAG6->isVisible());
    EXPECT_FALSE(form->EditStueck->isVisible());
    // With the rate field hidden the last Enter skips past it; if it landed on a top button, the
    // next Enter would press that button instead of evaluating.
    EXPECT_EQ(Focused(), form->BitBtnAGAus);  // AG6 hidden: on to "Auswertung"
    EXPECT_TRUE(script.texts().isEmpty());
    // Enter on "Auswertung" evaluates, exactly as a click would.
    enter();
    EXPECT_TRUE(script.texts().isEmpty());
    // Input and output share one frame: the grid and the output panel come up while the input
    // panel and the memo go away.
    EXPECT_TRUE(form->PanelGrid->isVisible());
    EXPECT_TRUE(form->PanelAGAus->isVisible());
    // The focus goes from "Auswertung" into the output, never onto a top
    // button that the next Enter or Space would press.
    EXPECT_EQ(Focused(), form->BitBtn1) << Focused()->objectName().toStdString();
    EXPECT_FALSE(form->PanelAGEin->isVisible());
    EXPECT_FALSE(form->Memo->isVisible());
    // 51 is the collapsed height of the AG panel while the table is shown; the table needs the
    // room below it.
    EXPECT_EQ(form->PanelAG->Height(), 51);
    EXPECT_EQ(form->PanelGridTitel->Caption(), "Verwendung des Jahresüberschusses der AG");
    // Twenty rows and a first column 350 wide hold the labels of the appropriation table.
    EXPECT_EQ(form->StringGrid->RowCount(), 20);
    EXPECT_EQ(form->StringGrid->ColWidths(0), 350);
    // Cells are read by column and row; column 1 holds the amounts, column 0 the labels.
    EXPECT_EQ(Cell(1, 4), "244.800 €");
    // The amounts agree: 14.055.200 minus the 12.800.000 dividend leaves the 1.255.200 carried
    // forward.
    EXPECT_EQ(Cell(1, 8), "14.055.200 €");
    // 32000000 shares times 0,40 per share gives the 12.800.000 dividend.
    EXPECT_EQ(Cell(1, 9), "12.800.000 €");
    EXPECT_EQ(Cell(1, 10), "1.255.200 €");
    EXPECT_EQ(Cell(1, 11), "0,40 €");
    // The rate row: 0,40 on a par value of 5 is 0,40 / 5 = 8 %.
    EXPECT_EQ(Cell(1, 12), "8");
    // The share count the evaluation used: 160000000 capital over par value 5.
    EXPECT_EQ(Ag.Shares, 32000000);

    // "Neue Eingabe": the input as it was.
    form->BitBtn1->Click();
    EXPECT_TRUE(form->PanelAGEin->isVisible());
    EXPECT_EQ(Focused(), form->EditAG1);  // not a top button that resets every field
    EXPECT_FALSE(form->PanelGrid->isVisible());
    // The capital as typed at the start survives the round trip through the output.
    EXPECT_EQ(form->EditAG1->Text(), "160000000");
    // The par-value field returns with the input, since the kind of share chosen is kept too.
    EXPECT_TRUE(form->EditNennwert->isVisible());
}

TEST_F(FormAGTest, RefusalsWithTheirFocus)
{
    ui::DialogScript script;
    // A freshly opened AG topic has a share capital of 0, which the first evaluation below runs
    // into.
    form->ButtonAG->Click();
    // Share capital 0: no division by it.
    form->BitBtnAGAus->Click();
    // The whole dialog list equals one message, so no second refusal for another empty field
    // follows.
    EXPECT_EQ(script.texts(), QStringList{"Das Grundkapital muss größer als 0 sein!"});
    EXPECT_EQ(Focused(), form->EditAG1);
    EXPECT_FALSE(form->PanelGrid->isVisible());

    // clearShown empties the recorded messages so each step below is checked on its own.
    script.clearShown();
    // Text that is no number is refused when the field is left, not only at the evaluation.
    form->EditAG1->SetText("abc");
    form->EditAG3->SetFocus();
    processEvents();
    // The message names the field by its label, which lets the user find it without the focus.
    EXPECT_EQ(script.texts(), QStringList{"Fehler bei der Eingabe\nFeld: Grundkapital"});
    // Focus returns to the field that failed, so the user types the correction straight away.
    EXPECT_EQ(Focused(), form->EditAG1);
    // A sound capital is put back so the next refusals are not preceded by this one.
    form->EditAG1->SetText("1000000");

    // A statutory rate below 50 is refused when its field is left.
    script.clearShown();
    // The rate field must hold the focus before its text changes, so leaving it afterwards
    // triggers the field check.
    form->EditAG10->SetFocus();
    form->EditAG10->SetText("30");
    form->EditAG7->SetFocus();
    processEvents();
    // A rate below 50 is refused when the field is left; 30 lies below that lower bound.
    EXPECT_EQ(script.texts(), QStringList{"Der Prozentsatz muss mindestens 50% betragen!"});
    EXPECT_EQ(Focused(), form->EditAG10);

    // A share count beyond 32 bits is not taken.
    script.clearShown();
    // The rate goes back to 0 first, so leaving the rate field does not raise the 50 % refusal
    // again.
    form->EditAG10->SetText("0");
    form->EditStueck->SetFocus();
    // 3000000000 lies above 2147483647, the largest signed 32-bit value, so it cannot be held as
    // the count.
    form->EditStueck->SetText("3000000000");
    form->EditAG5->SetFocus();
    // Leaving the count field runs its check, which must refuse instead of storing a wrapped or
    // clipped number.
    processEvents();
    const QString refusal =
        QStringLiteral("Fehler bei der Eingabe\nFeld: Zahl der ausgegebenen Aktien");
    EXPECT_EQ(script.texts(), QStringList{refusal});
    EXPECT_EQ(Focused(), form->EditStueck);
    // Saving with the refused count in the field repeats the refusal instead of writing a file
    // from it.
    form->BitBtnAGspeichern->Click();
    EXPECT_EQ(script.texts().last(), refusal);
    // The last dialog is a message, not a file dialog, so no save was even offered.
    EXPECT_EQ(script.shown().last().kind, ui::DialogKind::Message);  // no save dialog
}

// The statutory rate offered as the most the room takes is taken at the
// next "Auswertung": no second refusal of the same figure.
TEST_F(FormAGTest, TheOfferedStatutoryRateIsTakenAtTheNextEvaluation)
{
    ui::DialogScript script;
    form->ButtonAG->Click();
    // With the dividend to be computed, the evaluation decides how much room the statutory rate
    // may take.
    form->RadioGroupDivi->SetItemIndex(1);  // "zu berechnen"
    // Set directly, bypassing the per-field checks, so the evaluation alone meets the too-high
    // rate of 60.
    const std::pair<TEdit*, const char*> figures[] = {
        {form->EditAG1, "100000"},  {form->EditAG2, "0"}, {form->EditAG3, "12345,67"},
        {form->EditAG4, "0"},       {form->EditAG8, "0"}, {form->EditAG9, "44000"},
        {form->EditStueck, "1000"}, {form->EditAG5, "0"}, {form->EditAG10, "60"},
        {form->EditAG7, "0"}};
    for (const auto& [edit, text] : figures)
        edit->SetText(QString::fromLatin1(text));
    // The evaluation finds 60 more than the remaining room allows and offers 51,15 in the message.
    form->BitBtnAGAus->Click();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{"Es können höchstens noch  51,15 % eingestellt werden"});
    // The offered rate is written into the field, so the user need only evaluate again.
    EXPECT_EQ(rtl::Trim(form->EditAG10->Text()), "51,15");
    EXPECT_EQ(Focused(), form->EditAG10);
    script.clearShown();
    // A second evaluation with the offered figure must go through; rounding of the offer must not
    // make it fail the same check.
    form->BitBtnAGAus->Click();
    processEvents();
    // Printing the texts on failure shows which refusal came back, if any.
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(u'|').toStdString();
    EXPECT_TRUE(form->PanelGrid->isVisible());
}

// A figure a field cannot hold gets its message and keeps the focus, typed
// or at the evaluation, and is never taken or replaced silently.
TEST_F(FormAGTest, FiguresTheFieldsCannotHoldAreRefusedWhereTyped)
{
    ui::DialogScript script;
    // Each case names a field, an illegal text, the act that must trigger the check, and the
    // message expected as the first line.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<TEdit*()> field;
        const char* text;
        std::function<void()> act;  // leave the field or evaluate
        const char* message;
    };
    // leaveTo builds the act of moving the focus to another field, which is how a field's own
    // check is triggered.
    const auto leaveTo = [](TEdit* next) {
        // The lambda captures the target field by value, since each case holds its own copy of the
        // act.
        return [next] {
            next->SetFocus();
            processEvents();
        };
    };
    const Case cases[] = {
        {"AG statutory rate 108", [&] { form->ButtonAG->Click(); }, [&] { return form->EditAG10; },
         "108", leaveTo(form->EditAG7), "Der Prozentsatz darf höchstens 100% betragen!"},
        {"AG other reserves -1", [&] { form->ButtonAG->Click(); }, [&] { return form->EditAG9; },
         "-1", leaveTo(form->EditAG7), "Der Betrag darf nicht negativ sein!"},
        {"AG dividend rate -1 at the evaluation", [&] { form->ButtonAG->Click(); },
         [&] { return form->EditAG6; }, "-1", [&] { form->BitBtnAGAus->Click(); },
         "Der Prozentsatz darf nicht negativ sein!"},
        {"OHG year 20252026", [&] { form->ButtonOHG->Click(); }, [&] { return form->EditOHGJahr; },
         "20252026", leaveTo(form->EditOHGGewinn),
         "Bitte ein Jahr zwischen 100 und 9999 eingeben!"},
        {"OHG capital -100000,5 at the evaluation", [&] { form->ButtonOHG->Click(); },
         [&] { return form->EditOHGKap; }, "-100000,5", [&] { form->BitBtnOHGAusgabe->Click(); },
         "Der Betrag darf nicht negativ sein!"},
        {"KG year 0 at the save", [&] { form->Button1->Click(); }, [&] { return form->EditKGJahr; },
         "0", [&] { form->BitBtnKGSpeichern->Click(); },
         "Bitte ein Jahr zwischen 100 und 9999 eingeben!"},
        {"KG share -1", [&] { form->Button1->Click(); }, [&] { return form->EditKGAnteil; }, "-1",
         leaveTo(form->EditKG5), "Der Betrag darf nicht negativ sein!"},
        {"KG limited partner's share -1 at the evaluation",
         [&] {
             // The KG evaluation needs a profit, shares and one limited partner before it reaches
             // the share check of that partner.
             form->Button1->Click();
             // 60000,375 carries three decimals, still a figure the fields accept, so only the
             // share refusal can stop the evaluation.
             form->EditKG1->SetText("60000,375");
             form->EditKGAnteil->SetText("2");
             // Stepping to partner 2 and making it limited puts the -1 share on the limited
             // partner the case is named for.
             form->SpeedButtonKGGnrVor->Click();
             form->RadioGroupKGArt->SetItemIndex(1);
         },
         [&] { return form->EditKGAnteil; }, "-1", [&] { form->BitBtnKGAus->Click(); },
         "Der Betrag darf nicht negativ sein!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Marked as kept so switching topic in the next case is not held up by a question about
        // typed figures.
        ui::MarkWorkKept(form);
        c.open();
        processEvents();
        TEdit* field = c.field();
        // The field gets the focus before its text changes, so the act that follows leaves a field
        // that was entered.
        field->SetFocus();
        processEvents();
        // The bad text goes in after the focus, so no check runs until the act below.
        field->SetText(QString::fromUtf8(c.text));
        // Messages from opening the topic are dropped so only the refusal of this case is counted.
        script.clearShown();
        c.act();
        processEvents();
        // The message names the field the keys are on.
        ASSERT_EQ(script.texts().size(), 1);
        // The message has two lines: the rule broken and "Feld: " with the field's label.
        const QStringList lines = script.texts()[0].split(QLatin1Char('\n'));
        // ASSERT stops the case here, since the lines below index into a list of exactly two.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], QString::fromUtf8(c.message));
        // "Feld: " has six characters, so a length above eight means at least three characters of
        // the field's label follow.
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Feld: ")) && lines[1].size() > 8);
        EXPECT_EQ(Focused(), field);
        // The refused text stays as typed; the form must not replace it with a clamped or default
        // figure.
        EXPECT_EQ(field->Text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(form->PanelGrid->isVisible());
        // 100 passes every rule in the table: a year of at least 100, a rate of at most 100 and an
        // amount that is not negative, so no refusal leaks into the next case.
        field->SetText(QStringLiteral("100"));  // leaves cleanly for the next case
    }
}

// Enter, this program's Tab, walks every form in the order of the screen:
// figures typed in screen order with Enter land each in its own field.
TEST_F(FormAGTest, EnterFollowsTheScreenInEveryForm)
{
    // One walk per topic: how to open it, its fields in screen order with a figure for each, and
    // the button the walk must reach.
    struct Walk {
        const char* name;
        std::function<void()> open;
        std::vector<std::pair<QWidget*, const char*>> fields;  // in screen order
        QWidget* last;                                         // where the walk ends
    };
    // The AG list puts EditAG4 and EditAG2 after EditAG3: the walk order follows the screen, not
    // the number in the name.
    const Walk walks[] = {
        {"AG",
         [this] { form->ButtonAG->Click(); },
         {{form->EditAG1, "1000000"},
          {form->EditAG3, "300000"},
          {form->EditAG4, "-5000"},
          {form->EditAG2, "20000"},
          {form->EditAG8, "7000"},
          {form->EditAG9, "100000"},
          {form->EditStueck, "1000"},
          {form->EditAG5, "10"},
          {form->EditAG10, "0"},
          {form->EditAG7, "3000"},
          {form->EditAG6, "4"}},
         form->BitBtnAGAus},
        {"OHG",
         [this] {
             // Opening the OHG topic before the count is set makes the topic's defaults apply
             // first.
             form->ButtonOHG->Click();
             // One partner is set through the spin box steps as a user would.
             testing_ui::stepCountTo(form->SpinEditOHGGanz, 1);
         },
         {{form->EditOHGJahr, "2025"},
          {form->EditOHGGewinn, "30000"},
          {form->EditOHGZinsKap, "5"},
          {form->EditOHGZinsEntn, "6"},
          {form->EditOHGausZins, "7"},
          {form->EditOHGKap, "100000"},
          {form->EditOHGausstehendeEinlagen, "2000"},
          {form->EditOHGVerg, "3000"}},
         form->BitBtnOHGAusgabe},
        {"KG",
         [this] {
             // The KG count is set to one partner in the same way.
             form->Button1->Click();
             testing_ui::stepCountTo(form->SpinEditKGGanz, 1);
         },
         {{form->EditKGJahr, "2025"},
          {form->EditKG1, "-30000"},  // a loss: the withdrawal rate is still asked for
          {form->EditKG2, "0"},
          {form->EditKG3, "6"},
          {form->EditKG4, "7"},
          {form->EditKG5, "100000"},
          {form->EditKG6, "2000"},
          {form->EditKG7, "3000"},
          {form->EditKGAnteil, "2"}},
         form->BitBtnKGAus},
    };
    // All three walks run on the same form; each opens its topic first, so the previous walk's
    // figures do not affect it.
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        ui::DialogScript script;
        ui::MarkWorkKept(form);
        w.open();
        // The first field is focused explicitly, since the topic button does not always put the
        // keys on the first field of the walk.
        w.fields.front().first->setFocus();
        processEvents();
        for (const auto& [field, text] : w.fields) {
            // Before each figure the focus must be on the listed field; a stray stop in between
            // would shift every later figure one field on.
            ASSERT_EQ(Focused(), field) << text;
            // Typing with Enter both fills the field and advances, so the walk's order is checked
            // by where the next figure lands.
            TypeEnter(text);
        }
        // The last Enter must land on the topic's evaluation button.
        EXPECT_EQ(Focused(), w.last);
        // Each figure is read back from its own field, so figures that landed one field off would
        // fail here even with the focus right.
        for (const auto& [field, text] : w.fields) {
            // Spin boxes are compared by value; the walks as listed hold only edit fields, which
            // are compared by text.
            if (auto* edit = dynamic_cast<TEdit*>(field))
                EXPECT_EQ(edit->Text(), text) << field->objectName().toStdString();
            else if (auto* spin = dynamic_cast<TSpinEdit*>(field))
                EXPECT_EQ(spin->Value(), QString(text).toInt());
        }
        // No field check may fire on the way: every figure in the walks is valid for its field.
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    }
}

// A given dividend above the balance-sheet profit, "Ja" to the dissolution:
// a balance-sheet loss is covered first, the reserves give what the
// dividend needs as far as they go, and the dividend paid is what the
// balance-sheet profit after the withdrawal pays, never more, never below
// 0. "Nein" shows no table: the entry comes back on the rate.
TEST_F(FormAGTest, DividendFromReservesIsWhatTheBalanceSheetProfitPays)
{
    // Each case gives seven figures, whether to dissolve reserves, the table rows expected, the
    // rate row and the shortfall message.
    struct Case {
        const char* name;
        std::array<const char*, 7> figures;  // GK, RL, JU, V, GR, shares, rate
        bool dissolve;
        // "+ Entnahme", "= Bilanzgewinn", "- Dividende", "= Gewinnvortrag";
        // empty: no table.
        std::array<const char*, 4> rows;
        const char* rate;  // the rate row; and in the message where not all is paid
        const char* message;
    };
    // The texts are taken from the program itself, so only their order and presence are checked
    // here.
    const QString noDividend = AgNoDividendMessage();
    // Worked case "profit and all reserves pay part of it": 8 % of 1000000 is 80000, but profit
    // 38000 plus reserves 20000 give 58000, a rate of 5,80.
    const Case cases[] = {
        {"loss carried forward above the reserves",
         {"1000000", "20000", "100000", "-300000", "100000", "1000", "5"},
         true,
         {"100.000 €", "-100.000 €", "0 €", "-100.000 €"},
         "0,00",
         "none"},
        {"net loss and loss carried forward",
         {"1000000", "20000", "-100000", "-300000", "100000", "1000", "4"},
         true,
         {"100.000 €", "-300.000 €", "0 €", "-300.000 €"},
         "0,00",
         "none"},
        {"no net income, reserves cover the loss and part of the dividend",
         {"10000000", "500000", "0", "-500000", "800000", "1000", "5"},
         true,
         {"800.000 €", "300.000 €", "300.000 €", "0 €"},
         "3,00",
         "3,00"},
        {"reserves cover the loss and the dividend",
         {"1000000", "100000", "0", "-100000", "300000", "1000", "5"},
         true,
         {"150.000 €", "50.000 €", "50.000 €", "0 €"},
         "5",
         ""},
        {"profit and all reserves pay the whole dividend",
         {"2000000", "50000", "300000", "0", "100000", "2000000", "18"},
         true,
         {"100.000 €", "385.000 €", "360.000 €", "25.000 €"},
         "18",
         ""},
        {"profit and all reserves pay part of it",
         {"1000000", "100000", "38000", "0", "20000", "1000", "8"},
         true,
         {"20.000 €", "58.000 €", "58.000 €", "0 €"},
         "5,80",
         "5,80"},
        {"no profit, the reserves pay part of it",
         {"1000000", "0", "0", "0", "30000", "1000", "4"},
         true,
         {"30.000 €", "30.000 €", "30.000 €", "0 €"},
         "3,00",
         "3,00"},
        {"reserves alone cover the dividend",
         {"1000000", "100000", "38000", "0", "200000", "1000", "8"},
         true,
         {"80.000 €", "118.000 €", "80.000 €", "38.000 €"},
         "8",
         ""},
        // "Nein": the table as first filled, the dividend asked for and the
        // carry-forward it leaves ("= Bilanzgewinn", "- Dividende",
        // "= Gewinnvortrag").
        {"Nein",
         {"1000000", "100000", "60000", "20000", "50000", "1000", "10"},
         false,
         {"80.000 €", "100.000 €", "-20.000 €"},
         "10",
         ""},
        {"Nein over a net loss",
         {"1000000", "0", "-5000,25", "0", "0", "1000", "0,5"},
         false,
         {"-5.000,25 €", "5.000,00 €", "-10.000,25 €"},
         "0,5",
         ""},
    };
    // Every case has a given dividend above the balance-sheet profit, so each first shows the
    // too-high message and the dissolution question.
    const QString tooHigh = AgDividendTooHighMessage();
    const QString question = AgDissolutionQuestion();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DialogScript script;
        ui::MarkWorkKept(form);
        form->ButtonAG->Click();
        // Seven fields in the order of c.figures: capital, statutory reserves, net income,
        // carry-forward, other reserves, share count and rate.
        TEdit* const fields[] = {form->EditAG1, form->EditAG2,    form->EditAG3, form->EditAG4,
                                 form->EditAG9, form->EditStueck, form->EditAG6};
        // Set directly so no field check runs; the evaluation alone decides.
        for (int k = 0; k < 7; ++k)
            fields[k]->SetText(QString::fromLatin1(c.figures[k]));
        // The yes or no answer is queued before the click, so the dissolution question finds it
        // when it appears.
        if (c.dissolve)
            script.yes();
        else
            script.no();
        form->BitBtnAGAus->Click();
        processEvents();
        // The two dialogs every case raises, followed by whatever the outcome adds.
        QStringList expected{tooHigh, question};
        // "none" stands for the no-dividend message; an empty string means no third dialog; any
        // other text is a rate the dissolution could not reach.
        if (QString(c.message) == "none")
            expected << noDividend;
        else if (*c.message)
            expected << "Trotz vollständiger Auflösung der Rücklagen ist nur\nein Dividendensatz "
                        "von " +
                            QString::fromLatin1(c.message).rightJustified(6) + " % möglich!";
        EXPECT_EQ(script.texts(), expected);
        // "Nein" keeps the table as first filled: row 8 is the balance-sheet profit, since no
        // withdrawal row is inserted.
        if (!c.dissolve) {
            ASSERT_TRUE(form->PanelGrid->isVisible());
            EXPECT_EQ(form->StringGrid->Cells(0, 8), "= Bilanzgewinn");
            // Three rows from 8 on: balance-sheet profit, dividend and carry-forward; e.g. 80000
            // less 100000 leaves -20000.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(Cell(1, 8 + k), c.rows[k])
                    << form->StringGrid->Cells(0, 8 + k).toStdString();
            // The rate row holds the rate as typed, e.g. "0,5", not reformatted.
            EXPECT_EQ(Cell(1, 12), c.rate);
            // The "Nein" cases end here, since the withdrawal rows checked below are not in their
            // table.
            continue;
        }
        ASSERT_TRUE(form->PanelGrid->isVisible());
        // With "Ja" a withdrawal row is inserted at row 8, which shifts the profit to row 9 and
        // the rate to row 13.
        EXPECT_EQ(form->StringGrid->Cells(0, 8), "+ Entnahme aus anderen Gewinnrücklagen");
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Cell(1, 8 + k), c.rows[k]) << form->StringGrid->Cells(0, 8 + k).toStdString();
        EXPECT_EQ(Cell(1, 13), c.rate);
        // No dividend above the balance-sheet profit; every "=" row is what
        // the rows above it give.
        const auto money = [this](int row) {
            double v = 0;
            QString t = Cell(1, row);
            // Removing the dots keeps the decimal comma, e.g. "-5.000,25 €" becomes "-5000,25".
            t.remove(QStringLiteral(" €")).remove(QLatin1Char('.'));
            EXPECT_TRUE(rtl::TryStrToFloat(t, v)) << t.toStdString();
            return v;
        };
        // The dividend never exceeds the balance-sheet profit and never goes below zero, whatever
        // the reserves.
        EXPECT_LE(money(10), std::max(0.0, money(9)));
        EXPECT_GE(money(10), 0);
        // The balance-sheet profit must equal the rows above it added up, with rows 4 to 6 taken
        // away and 7 and 8 added.
        EXPECT_EQ(money(9), money(3) - money(4) - money(5) - money(6) + money(7) + money(8));
        // The carry-forward is what the dividend leaves: e.g. 118000 less 80000 gives 38000.
        EXPECT_EQ(money(11), money(9) - money(10));
        double GK = 0;
        // The capital is parsed again to recompute the rate from the dividend actually paid.
        ASSERT_TRUE(rtl::TryStrToFloat(QString::fromLatin1(c.figures[0]), GK));
        if (*c.message && QString(c.message) != "none")
            EXPECT_EQ(rtl::Format(QStringLiteral("%6.2f"), {money(10) * 100 / GK}).trimmed(),
                      c.message);
    }
}

TEST_F(FormAGTest, FileSavedOpenedAndSavedAgainByteForByte)
{
    QTemporaryDir dir;
    ui::DialogScript script;
    EnterExample();
    // The count is set to the value the par value gives, 160000000 / 5, so the saved record holds
    // it too.
    form->EditStueck->SetText("32000000");
    const QString file = dir.filePath("ag1.ag");
    // The file name is queued for the save dialog the next click opens.
    script.fileName(file);
    form->BitBtnAGspeichern->Click();
    // The save dialog starts in the AG data folder the form uses.
    EXPECT_EQ(script.shown()[0].initialDir, "/home/lern/quarvel/Daten/AG");
    // The filter is passed in the form "description|pattern".
    EXPECT_EQ(script.shown()[0].filter, "AG-Dateien|*.ag");  // the dialog adds "(*.ag)" once
    EXPECT_EQ(script.texts().last(), "Datei gespeichert!");
    const QByteArray bytes = testsupport::ReadAll(file);
    // An AG file has a fixed length of 92 bytes, the length the load message below names.
    ASSERT_EQ(bytes.size(), 92);

    // Cancel and an unsound file change nothing.
    form->ButtonAG->Click();
    // Cancelling the open dialog must leave the cleared entry as it was.
    script.cancel();
    form->BitBtnAGLaden->Click();
    EXPECT_EQ(form->EditAG1->Text(), "0");
    // The first 50 bytes of a sound file make a file of the wrong length, refused before any field
    // is touched.
    testsupport::WriteAll(dir.filePath("kurz.ag"), bytes.left(50));
    script.fileName(dir.filePath("kurz.ag"));
    form->BitBtnAGLaden->Click();
    EXPECT_EQ(script.texts().last(), "Datei konnte nicht gelesen werden!\n"
                                     "Die Datei hat nicht die Länge einer AG-Datei (92 Bytes).");
    // The refused file changes nothing: the capital stays at its cleared 0.
    EXPECT_EQ(form->EditAG1->Text(), "0");

    script.fileName(file);
    form->BitBtnAGLaden->Click();
    EXPECT_EQ(script.texts().last(), "Daten gelesen!");
    // A load restores each field, including the par value and the share count.
    EXPECT_EQ(form->EditAG1->Text(), "160000000");
    EXPECT_EQ(form->EditAG2->Text(), "3215200");
    EXPECT_EQ(form->EditNennwert->Text(), "5");
    EXPECT_EQ(form->EditStueck->Text(), "32000000");
    script.fileName(dir.filePath("ag2.ag"));
    form->BitBtnAGspeichern->Click();
    // Saving what was loaded gives the same 92 bytes, so loading and saving lose nothing.
    EXPECT_EQ(testsupport::ReadAll(dir.filePath("ag2.ag")), bytes);
}

TEST_F(FormAGTest, FramePrintExportHelpAndLeaving)
{
    ui::DialogScript script;
    // The form names its help file; both help buttons below must open that same file.
    EXPECT_EQ(form->HelpFile(), "/opt/quarvel/qwix11.hlp");
    QList<int> contexts;
    QStringList files;
    // A handler replaces the help viewer and records each file and context number asked for.
    ui::SetHelpHandler([&](const QString& file, int context) {
        files.append(file);
        contexts.append(context);
    });
    form->SpeedButtonHelp->Click();
    form->SpeedButton3->Click();
    // The handler is removed again so later code opens no recording handler.
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(contexts, (QList<int>{1100, 10}));
    EXPECT_EQ(files, QStringList(2, "/opt/quarvel/qwix11.hlp"));
    // The AG panel carries its own help context.
    EXPECT_EQ(form->PanelAG->HelpContext(), 1110);

    // Print and export do nothing without a result.
    QStringList opened;
    // SetExcelOpener returns the opener it replaces, which is put back at the end of this part.
    const ExcelOpener before = SetExcelOpener([&](const QString& path) {
        opened.append(path);
        return true;
    });
    // Printing is recorded on the canvas only, and the print dialog is answered with true, so
    // nothing reaches a real printer.
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    // Print and export with no evaluation yet must produce nothing.
    form->BitBtnAGDruck->Click();
    form->BitBtnAGExcel->Click();
    // No title on the canvas shows that nothing was printed.
    EXPECT_EQ(printer.Canvas().FirstText("Verwendung des Jahresüberschusses der AG"), nullptr);
    EXPECT_TRUE(opened.isEmpty());
    EnterExample();
    // The evaluation must come first; only then do print and export have a table to give.
    form->BitBtnAGAus->Click();
    form->BitBtnAGDruck->Click();
    // Printing the AG table switches to landscape.
    EXPECT_TRUE(ForceLandscape);
    EXPECT_NE(printer.Canvas().FirstText("Verwendung des Jahresüberschusses der AG"), nullptr);
    EXPECT_NE(printer.Canvas().FirstText("= Bilanzgewinn"), nullptr);
    form->BitBtnAGExcel->Click();
    // Exactly one export was opened, so the button did not export twice.
    EXPECT_EQ(opened.size(), 1);
    // Opener, print dialog and printer are restored, since they are shared beyond this form.
    SetExcelOpener(before);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    // "Nein" to the leave question keeps the form open.
    script.no();
    form->close();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    // "Ja" on the second leave, by the end button, closes it.
    script.yes();
    form->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    // Typed figures are at stake: the question says they are lost.
    EXPECT_EQ(
        script.texts(),
        QStringList(2, TypedWorkLostLine() +
                           "\nWollen Sie den Programmteil Gewinnverteilung wirklich beenden?"));
    // No is the default button, so a stray Enter does not throw typed work away.
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
}

// --- general partnership ------------------------------------------------------------------

TEST_F(FormAGTest, OhgTwoPartnersOneDepositThroughListAndPicker)
{
    QTemporaryDir dir;
    ui::DialogScript script;
    form->ButtonOHG->Click();
    // The OHG year defaults to the year before the current one.
    const int year = QDate::currentDate().year() - 1;
    EXPECT_TRUE(form->Memo->isVisible());
    EXPECT_EQ(form->EditOHGJahr->Text(), QString::number(year));
    // The deposit date picker is limited to that year, 1 January to 31 December.
    EXPECT_EQ(form->OhgDeposits->Picker->MinDate(), QDate(year, 1, 1));
    EXPECT_EQ(form->OhgDeposits->Picker->MaxDate(), QDate(year, 12, 31));
    EXPECT_EQ(Focused(), form->EditOHGJahr);
    // Enter goes over the rates on to the partner, never into the count.
    for (const char* v : {"2025", "30000", "4", "4", "4", "100000"})
        TypeEnter(v);
    EXPECT_EQ(Focused(), form->EditOHGausstehendeEinlagen);
    // Typing 2025 as the year moves the picker's range to 2025.
    EXPECT_EQ(form->OhgDeposits->Picker->MinDate(), QDate(2025, 1, 1));

    // One deposit for the partner shown.
    testing_ui::stepCountTo(form->SpinEditOHGEinzahl, 1);
    // The deposit list opens inside the entry panel, which grows to 300 and hides the partner
    // switcher and the evaluation button.
    form->Einlagen->Click();
    EXPECT_EQ(form->PanelOHGEin->Height(), 300);
    EXPECT_FALSE(form->PanelGnr->isVisible());
    EXPECT_FALSE(form->BitBtnOHGAusgabe->isVisible());
    EXPECT_EQ(form->OhgDeposits->LabelGnr->Caption(), "Gesellschafter Nr. 1");
    EXPECT_EQ(Focused(), form->OhgDeposits->Picker);
    // While the list is open its count, year and files are locked.
    for (QWidget* w : std::initializer_list<QWidget*>{form->SpinEditOHGGanz, form->EditOHGJahr,
                                                      form->BitBtnLaden, form->BitBtnSpeichern})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    form->OhgDeposits->Picker->SetDate(QDate(2025, 4, 1));
    // Enter on the picker moves on to the amount.
    enter();
    EXPECT_EQ(Focused(), form->OhgDeposits->Amount);
    TypeEnter("10000");
    EXPECT_EQ(Focused(), form->OhgDeposits->Ok);
    // Closing the list unlocks the count and the save button and shrinks the panel back.
    form->OhgDeposits->Ok->Click();
    EXPECT_TRUE(form->SpinEditOHGGanz->isEnabled());
    EXPECT_TRUE(form->BitBtnSpeichern->isEnabled());
    EXPECT_EQ(form->PanelOHGEin->Height(), 225);
    EXPECT_EQ(form->PanelOHG->Height(), 251);
    EXPECT_TRUE(form->PanelGnr->isVisible());
    // The deposit date is stored as text in dd.MM.yyyy form.
    EXPECT_EQ(Ohg.Partner[0].DepositDates[0], "01.04.2025");

    // Stepping to partner 2 puts the keys on the capital, since the year and profit belong to the
    // whole partnership.
    form->SpeedButtonVor->Click();
    EXPECT_EQ(form->LabelGnr->Caption(), "2");
    EXPECT_EQ(Focused(), form->EditOHGKap);
    TypeEnter("50000");
    form->BitBtnOHGAusgabe->Click();
    EXPECT_TRUE(script.texts().isEmpty());
    ASSERT_TRUE(form->PanelGrid->isVisible());
    EXPECT_EQ(form->PanelGridTitel->Caption(), "Gewinnverteilung der OHG");
    // The OHG table has 14 columns and 6 rows: a header row, one row per partner around the
    // deposit line, and the sum.
    EXPECT_EQ(form->StringGrid->ColCount(), 14);
    EXPECT_EQ(form->StringGrid->RowCount(), 6);
    EXPECT_EQ(Cell(3, 2), "10.000,00 €");
    // The deposit's date goes in the row under its amount, in brackets.
    EXPECT_EQ(Cell(3, 3), "(01.04.2025)");
    // 4 % of 100000 is 4000; the deposit adds 10000 * 4 % * 269 / 360 = 298,89, which the figures
    // match with a 360-day year.
    EXPECT_EQ(Cell(4, 2), "4.298,89 €");  // 4 000 + 298,89 for 269 days
    // The 23.701,11 € the interest leaves go per head, the odd cent to the
    // lower partner number.
    EXPECT_EQ(Cell(8, 2), "11.850,56 €");
    // Partner 1 gets 4298,89 + 11850,56 = 16149,45.
    EXPECT_EQ(Cell(9, 2), "16.149,45 €");
    EXPECT_EQ(Cell(0, 4), "Nr. 2");
    EXPECT_EQ(Cell(8, 4), "11.850,55 €");
    // Partner 2 gets 2000 + 11850,55 = 13850,55.
    EXPECT_EQ(Cell(9, 4), "13.850,55 €");
    EXPECT_EQ(Cell(0, 5), "Summe");
    // The sum row adds back to the profit of 30000,00 exactly, so the odd cent is not lost.
    EXPECT_EQ(Cell(9, 5), "30.000,00 €");
    EXPECT_EQ(Focused(), form->BitBtnOHGEin);

    // Saved, opened, saved again: five records, the same bytes.
    const QString file = dir.filePath("ohg1.ohg");
    script.fileName(file);
    // The save button sits on the input side, so the test returns there first.
    form->BitBtnOHGEin->Click();
    form->BitBtnSpeichern->Click();
    EXPECT_EQ(script.shown()[0].initialDir, "/home/lern/quarvel/Daten/OHG");
    EXPECT_EQ(script.texts().last(), "Datei gespeichert!");
    const QByteArray bytes = testsupport::ReadAll(file);
    // An OHG file of two partners is 2480 bytes.
    EXPECT_EQ(bytes.size(), 2480);
    // Opening the topic again clears the partners' state, as the zero capital confirms.
    form->ButtonOHG->Click();
    EXPECT_EQ(Ohg.Partner[0].Capital, 0);
    script.fileName(file);
    form->BitBtnLaden->Click();
    // One record per partner, as the entry counts them.
    EXPECT_EQ(script.texts().last(), "2 Datensätze gelesen!");
    EXPECT_EQ(form->EditOHGJahr->Text(), "2025");
    EXPECT_EQ(form->EditOHGGewinn->Text(), "30000");
    EXPECT_EQ(form->EditOHGKap->Text(), "100000");
    // The deposit count and its amount come back, so the dated list survives the round trip.
    EXPECT_EQ(form->SpinEditOHGEinzahl->Value(), 1);
    EXPECT_EQ(form->OhgDeposits->Amount->Text(), "10000");
    script.fileName(dir.filePath("ohg2.ohg"));
    form->BitBtnSpeichern->Click();
    // A second save of the loaded case gives the same bytes.
    EXPECT_EQ(testsupport::ReadAll(dir.filePath("ohg2.ohg")), bytes);
}

// The year changed under dated deposits and withdrawals: neither evaluated
// nor saved; the message names partner and entry, the keys on the year.
TEST_F(FormAGTest, YearChangedUnderDatedEntriesIsNeitherEvaluatedNorSaved)
{
    QTemporaryDir dir;
    // The template takes the partner, the kind of entry, the date and the year in that order.
    const QString refusal = QStringLiteral("Gesellschafter %1, %2 1: Das Datum %3 liegt nicht im "
                                           "Abrechnungsjahr %4.");
    // Each case picks the topic, a deposit or withdrawal, which partner holds it, and the year
    // that no longer fits.
    struct Case {
        const char* what;
        bool kg;
        bool withdrawal;  // else a deposit
        int partner;
        int year;
    };
    const Case cases[] = {
        {"OHG deposit, a later year", false, false, 1, 2026},
        {"OHG withdrawal of partner 2, an earlier year", false, true, 2, 2024},
        {"KG deposit of the limited partner, a later year", true, false, 2, 2026},
        {"KG withdrawal, an earlier year", true, true, 1, 2024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::DialogScript script;
        (c.kg ? form->Button1 : form->ButtonOHG)->Click();
        TEdit* year = c.kg ? form->EditKGJahr : form->EditOHGJahr;
        // The year is set to 2025 first so the dated entries below belong to it.
        year->SetText(QStringLiteral("2025"));
        // OnExit is called directly to apply the year as leaving the field would.
        year->OnExit();
        if (c.kg) {
            form->EditKG1->SetText(QStringLiteral("30000"));
            form->EditKG5->SetText(QStringLiteral("100000"));
            form->SpeedButtonKGGnrVor->Click();
            // Partner 2 becomes limited, giving the KG the one general and one limited partner it
            // needs.
            form->RadioGroupKGArt->SetItemIndex(1);
            form->EditKG5->SetText(QStringLiteral("50000"));
            form->KgBox.Commit();
            // The dated entry is written straight into the partner's arrays: count 1, amount 1000,
            // date 01.04.2025.
            TKgGesellschafter& p = Kg.Partner[c.partner - 1];
            (c.withdrawal ? p.Withdrawals : p.Deposits) = 1;
            (c.withdrawal ? p.WithdrawalAmounts : p.DepositAmounts)[0] = 1000;
            (c.withdrawal ? p.WithdrawalDates : p.DepositDates)[0] = QStringLiteral("01.04.2025");
            // The partner shown is redisplayed so the screen agrees with the arrays just set.
            form->ShowKgPartner(form->KgCurrent);
        } else {
            form->EditOHGGewinn->SetText(QStringLiteral("30000"));
            form->EditOHGKap->SetText(QStringLiteral("100000"));
            form->SpeedButtonVor->Click();
            form->EditOHGKap->SetText(QStringLiteral("50000"));
            form->OhgBox.Commit();
            TOhgGesellschafter& p = Ohg.Partner[c.partner - 1];
            (c.withdrawal ? p.Withdrawals : p.Deposits) = 1;
            (c.withdrawal ? p.WithdrawalAmounts : p.DepositAmounts)[0] = 1000;
            (c.withdrawal ? p.WithdrawalDates : p.DepositDates)[0] = QStringLiteral("01.04.2025");
            form->ShowOhgPartner(form->OhgCurrent);
        }
        // Changing the year under the dated entry makes that entry fall outside the year.
        year->SetText(QString::number(c.year));
        year->OnExit();
        const QString message = refusal.arg(c.partner)
                                    .arg(c.withdrawal ? "Entnahme" : "Einlage")
                                    .arg("01.04.2025")
                                    .arg(c.year);
        (c.kg ? form->BitBtnKGAus : form->BitBtnOHGAusgabe)->Click();
        ASSERT_EQ(script.texts(), QStringList{message});
        EXPECT_FALSE(form->PanelGrid->isVisible());
        // The keys go to the year field, the one figure that would bring the entry back inside the
        // year.
        EXPECT_EQ(Focused(), year);
        const QString file = dir.filePath(c.kg ? "jahr.kg" : "jahr.ohg");
        script.fileName(file);
        (c.kg ? form->BitBtnKGSpeichern : form->BitBtnSpeichern)->Click();
        EXPECT_EQ(script.texts().last(), message);
        // Saving is refused the same way and no file is created.
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(Focused(), year);
        // Back in the year of the entries both go through.
        year->SetText(QStringLiteral("2025"));
        year->OnExit();
        (c.kg ? form->BitBtnKGSpeichern : form->BitBtnSpeichern)->Click();
        EXPECT_EQ(script.texts().last(), "Datei gespeichert!");
        EXPECT_TRUE(QFile::exists(file));
        // The file is removed so the next case's save starts with no file at that name.
        QFile::remove(file);
    }
}

// A deposit stored on 01.04.2026 under a year changed to 2027: its list
// shows it as stored, refused and named, until a date of 2027 is typed;
// nothing moves it into the year unasked.
TEST_F(FormAGTest, KgDepositOfAnotherYearShowsAsStoredUntilADateOfTheYearIsTyped)
{
    ui::DialogScript script;
    form->Button1->Click();
    // The year is set to 2026 so the deposit dated 01.04.2026 is valid when first entered.
    form->EditKGJahr->SetText(QStringLiteral("2026"));
    form->EditKGJahr->OnExit();
    form->EditKG1->SetText(QStringLiteral("30000"));
    form->EditKG5->SetText(QStringLiteral("100000"));
    form->SpinEditKGEinZahl->SetValue(1);
    // One deposit is entered through the list as a user would: date, amount, "Eingabe beenden".
    form->BitBtnKGEinlagen->Click();
    form->KgDeposits->Picker->SetDate(QDate(2026, 4, 1));
    form->KgDeposits->Amount->SetText(QStringLiteral("5000"));
    form->KgDeposits->Ok->Click();
    ASSERT_EQ(Kg.Partner[0].DepositDates[0], "01.04.2026");
    ASSERT_TRUE(script.texts().isEmpty()) << script.texts().join(u'|').toStdString();

    // Moving the year to 2027 leaves the stored deposit outside the year.
    form->EditKGJahr->SetText(QStringLiteral("2027"));
    form->EditKGJahr->OnExit();
    const QString refusal =
        QStringLiteral("Gesellschafter Nr. 1, Einlage Nr. 1: Das Datum 01.04.2026 "
                       "liegt nicht im Abrechnungsjahr 2027.\nBitte ein "
                       "Datum des Jahres 2027 eingeben!");
    // Opening the list shows the refusal at once and asks for a date of 2027.
    form->BitBtnKGEinlagen->Click();
    EXPECT_EQ(script.texts(), QStringList{refusal});
    // The picker shows the stored date, not one silently moved into 2027.
    EXPECT_EQ(form->KgDeposits->Picker->Date(), QDate(2026, 4, 1));
    EXPECT_EQ(Focused(), form->KgDeposits->Picker);
    // "Eingabe beenden" and ">" refuse it; the stored date stays.
    const std::function<void()> presses[] = {[this] { form->KgDeposits->Ok->Click(); },
                                             [this] { form->KgDeposits->Forward->Click(); }};
    // Both ways of leaving the entry, OK and forward, must refuse the same way.
    for (const auto& press : presses) {
        script.clearShown();
        press();
        EXPECT_EQ(script.texts(), QStringList{refusal});
        // The list stays open after each refusal, keeping the user on the entry.
        EXPECT_TRUE(form->KgDeposits->IsOpen());
        EXPECT_EQ(Kg.Partner[0].DepositDates[0], "01.04.2026");
    }
    script.clearShown();
    // A date within 2027 is accepted and replaces the stored one.
    form->KgDeposits->Picker->SetDate(QDate(2027, 4, 1));
    form->KgDeposits->Ok->Click();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(u'|').toStdString();
    EXPECT_FALSE(form->KgDeposits->IsOpen());
    // Only now does the stored date change, to the one typed.
    EXPECT_EQ(Kg.Partner[0].DepositDates[0], "01.04.2027");
}

// A file whose deposit the entry would refuse (a date of another year)
// is refused with what is wrong, and the case on screen stays.
TEST_F(FormAGTest, OhgFileWithADepositOfAnotherYearIsRefused)
{
    QTemporaryDir dir;
    // A state with one partner and one deposit of 10000, written with a date inside its 2025 year.
    OhgState bad;
    bad.Year = 2025;
    bad.Partners = 1;
    bad.Partner[0].Deposits = 1;
    bad.Partner[0].DepositAmounts[0] = 10000;
    bad.Partner[0].DepositDates[0] = QStringLiteral("01.04.2024");
    bad.Partner[0].DepositDates[0] = QStringLiteral("01.04.2025");
    const QString file = dir.filePath("jahr.ohg");
    // The writer is given a sound state, since it writes no deposit outside the year.
    ASSERT_TRUE(WriteOhgFile(file, bad));
    // "Speichern" writes no such file: the date is put into a sound one.
    QByteArray bytes = testsupport::ReadAll(file);
    // Ten bytes are replaced by ten characters, so the file keeps the length of a sound file and
    // only the date changes.
    bytes.replace(40 + 128 + 1, 10, "01.04.2024");
    testsupport::WriteAll(file, bytes);
    ui::DialogScript script;
    form->ButtonOHG->Click();
    form->EditOHGGewinn->SetText(QStringLiteral("5000"));
    // The typed profit marks the case as typed work, so the load first asks whether it may be
    // replaced.
    ui::MarkWorkTyped(form->EditOHGGewinn);
    script.yes();  // the typed case may go for the file
    script.fileName(file);
    // The load refuses the file with the message naming partner, entry, date and year.
    form->BitBtnLaden->Click();
    EXPECT_EQ(script.texts().last(),
              "Datei konnte nicht gelesen werden!\nGesellschafter 1, Einlage 1: Das Datum "
              "01.04.2024 liegt nicht im Abrechnungsjahr 2025.");
    // The typed case stays on screen: the profit of 5000 is untouched.
    EXPECT_EQ(form->EditOHGGewinn->Text(), "5000");
    // No deposit from the refused file reaches the partnership's state.
    EXPECT_EQ(Ohg.Partner[0].Deposits, 0);
}

TEST_F(FormAGTest, OhgRefusalWithTheHighestRateAndLossPerHead)
{
    ui::DialogScript script;
    form->ButtonOHG->Click();
    form->EditOHGKap->SetText("100000");
    form->SpeedButtonVor->Click();
    form->EditOHGKap->SetText("50000");
    // A profit of 5000 on capitals of 100000 and 50000 is too small for the 4 % interest.
    form->EditOHGGewinn->SetText("5000");
    form->BitBtnOHGAusgabe->Click();
    ASSERT_EQ(script.texts().size(), 1);
    // The highest rate the profit allows: 5000 / 150000 = 3,3333 %.
    EXPECT_EQ(script.texts()[0],
              "Jahresgewinn für Verzinsung zu klein\nWählen Sie Zinssatz kleiner!\n"
              "Maximaler Zinssatz:  3,3333");
    // The field gets the rate with six decimals, while the message shows four.
    EXPECT_EQ(form->EditOHGZinsKap->Text(), "3,333333");
    EXPECT_EQ(Focused(), form->EditOHGZinsKap);
    EXPECT_FALSE(form->PanelGrid->isVisible());

    script.clearShown();
    // Three partners now share the loss.
    testing_ui::stepCountTo(form->SpinEditOHGGanz, 3);
    form->EditOHGGewinn->SetText("-9000");
    form->BitBtnOHGAusgabe->Click();
    // With a loss no interest is paid, and the message says so.
    EXPECT_EQ(script.texts(),
              QStringList{"Wegen Verlust kann keine Verzinsung der Anteile erfolgen"});
    // The interest rate is set to 0 for the loss.
    EXPECT_EQ(form->EditOHGZinsKap->Text(), "0");
    // The loss of 9000 falls per head: 9000 / 3 = 3000 for each of the three.
    for (int row : {2, 3, 4})
        EXPECT_EQ(Cell(8, row), "-3.000,00 €") << row;

    // Fewer partners than the one shown: the one shown moves down.
    form->BitBtnOHGEin->Click();
    form->SpeedButtonVor->Click();
    form->SpeedButtonVor->Click();
    EXPECT_EQ(form->LabelGnr->Caption(), "3");
    // Reducing the count below the partner shown moves the display to the last remaining partner.
    testing_ui::stepCountTo(form->SpinEditOHGGanz, 2);
    EXPECT_EQ(form->LabelGnr->Caption(), "2");
    // Partner 2's capital is shown, confirming the display moved to it.
    EXPECT_EQ(form->EditOHGKap->Text(), "50000");
}

// --- limited partnership ------------------------------------------------------------------

TEST_F(FormAGTest, KgGeneralAndLimitedPartnerByShares)
{
    QTemporaryDir dir;
    ui::DialogScript script;
    form->Button1->Click();
    // The KG rate defaults to 4.
    EXPECT_EQ(form->EditKG2->Text(), "4");
    form->EditKG1->SetText("36000");
    form->EditKGAnteil->SetText("2");
    form->EditKG5->SetText("100000");
    form->SpeedButtonKGGnrVor->Click();
    // Stepping forward shows partner 2.
    EXPECT_EQ(form->LabelKGGnr->Caption(), "2");

    // A figure the fields refuse is refused before the kind changes: the
    // text stays, the keys on it, the partner a general partner.
    form->EditKG5->SetText("5o000");
    // The kind change is refused before it happens: the check on the capital runs first.
    form->RadioGroupKGArt->SetItemIndex(1);
    EXPECT_EQ(script.texts(),
              QStringList{"Fehler bei der Eingabe!\nFeld: Eingebrachtes Kapital am Jahresanfang"});
    // The partner stays a general partner (index 0).
    EXPECT_EQ(form->RadioGroupKGArt->ItemIndex(), 0);
    EXPECT_EQ(form->EditKG5->Text(), "5o000");
    EXPECT_EQ(Focused(), form->EditKG5);
    // The state agrees: partner 2 is not marked limited.
    EXPECT_FALSE(Kg.Partner[1].Limited);
    script.clearShown();
    form->EditKG5->SetText("0");

    // A partner with withdrawals made limited partner loses them.
    testing_ui::stepCountTo(form->SpinEditKGEntZahl, 1);
    // Making a partner with withdrawals limited clears them, with a message.
    form->RadioGroupKGArt->SetItemIndex(1);
    EXPECT_EQ(script.texts(), QStringList{"Ein Kommanditist kann keine Entnahmen tätigen."});
    // The withdrawal count drops to 0 and its field is hidden.
    EXPECT_EQ(form->SpinEditKGEntZahl->Value(), 0);
    EXPECT_FALSE(form->EditKG7->isVisible());
    script.clearShown();
    form->EditKGAnteil->SetText("1");
    form->EditKG5->SetText("50000");
    // With shares 2 and 1 the evaluation goes through.
    form->BitBtnKGAus->Click();
    EXPECT_TRUE(script.texts().isEmpty());
    ASSERT_TRUE(form->PanelGrid->isVisible());
    EXPECT_EQ(form->PanelGridTitel->Caption(), "Gewinnverteilung der KG");
    // The KG table has 13 columns; column 10 is 150 wide.
    EXPECT_EQ(form->StringGrid->ColCount(), 13);
    EXPECT_EQ(form->StringGrid->ColWidths(10), 150);
    // 4 % of 100000 = 4000 for the general partner; 4 % of 50000 = 2000 for the limited partner.
    EXPECT_EQ(Cell(3, 2), "4.000,00 €");
    EXPECT_EQ(Cell(3, 3), "2.000,00 €");
    // The remaining 30000 splits 2:1, giving 20000 and 10000; 4000 + 20000 = 24000.
    EXPECT_EQ(Cell(8, 2), "24.000,00 €");
    // 2000 + 10000 = 12000 for the limited partner.
    EXPECT_EQ(Cell(8, 3), "12.000,00 €");
    EXPECT_EQ(Cell(10, 3), "50.000,00 €");
    EXPECT_EQ(Cell(11, 3), "12.000,00 €");
    EXPECT_EQ(Cell(0, 4), "Summe");

    const QString file = dir.filePath("kg1.kg");
    form->BitBtnKGEin->Click();
    script.fileName(file);
    form->BitBtnKGSpeichern->Click();
    EXPECT_EQ(script.shown()[0].filter, "KG-Dateien|*.kg");
    const QByteArray bytes = testsupport::ReadAll(file);
    // A KG file of two partners is 2540 bytes.
    EXPECT_EQ(bytes.size(), 2540);
    form->Button1->Click();
    script.fileName(file);
    form->BitBtnKGLaden->Click();
    // Loading reports both partners read.
    EXPECT_EQ(script.texts().last(), "2 Datensätze gelesen!");
    EXPECT_EQ(form->EditKGAnteil->Text(), "2");
    EXPECT_EQ(form->EditKG1->Text(), "36000");
    script.fileName(dir.filePath("kg2.kg"));
    form->BitBtnKGSpeichern->Click();
    // The reloaded case saves to the same bytes.
    EXPECT_EQ(testsupport::ReadAll(dir.filePath("kg2.kg")), bytes);

    // Only limited partners: refused with the stored message.
    script.clearShown();
    // With both partners limited there is no general partner left.
    form->RadioGroupKGArt->SetItemIndex(1);
    // The evaluation refuses with the stored message and shows no table.
    form->BitBtnKGAus->Click();
    EXPECT_EQ(
        script.texts(),
        QStringList{"Es muss mindestens ein Komplementär und ein Kommanditist vorhanden sein!"});
    EXPECT_FALSE(form->PanelGrid->isVisible());
}

// Amounts of a trillion (the largest whose results keep within the digits
// a double holds), a deposit and a withdrawal with their dates: every
// result reads whole on the screen and on the printed page.
TEST_F(FormAGTest, ResultsOfATrillionReadWholeOnScreenAndPaper)
{
    ui::DialogScript script;
    const QString big = QStringLiteral("1000000000000");
    // listEntry sets the count to one, opens the list, enters an amount of 10000000000 with the
    // given date and closes it.
    const auto listEntry = [](TPartnerList& list, TBitBtn* open, TSpinEdit* count, QDate date) {
        count->SetValue(1);
        open->Click();
        list.Picker->SetDate(date);
        list.Amount->SetText(QStringLiteral("10000000000"));
        list.Ok->Click();
    };
    // Each topic is evaluated with amounts of a trillion, then printed with its print button.
    const struct {
        const char* topic;
        std::function<void()> evaluate;
        TBitBtn* print;
    } topics[] = {
        {"AG",
         [&] {
             form->ButtonAG->Click();
             // Capital and net income of a trillion each.
             for (TEdit* e : {form->EditAG1, form->EditAG3})
                 e->SetText(big);
             // A million shares give a dividend per share from the trillion.
             form->EditStueck->SetText(QStringLiteral("1000000"));
             form->BitBtnAGAus->Click();
         },
         form->BitBtnAGDruck},
        {"OHG",
         [&] {
             form->ButtonOHG->Click();
             form->EditOHGJahr->SetText(QStringLiteral("2025"));
             form->EditOHGJahr->OnExit();
             form->EditOHGGewinn->SetText(big);
             form->EditOHGKap->SetText(big);
             form->EditOHGausstehendeEinlagen->SetText(big);
             // A deposit on 1 April and a withdrawal on 1 October, both inside 2025.
             listEntry(*form->OhgDeposits, form->Einlagen, form->SpinEditOHGEinzahl, {2025, 4, 1});
             listEntry(*form->OhgWithdrawals, form->BitBtnEntnahmen, form->SpinEditOHGEntzahl,
                       {2025, 10, 1});
             form->BitBtnOHGAusgabe->Click();
         },
         form->BitBtnOHG},
        {"KG",
         [&] {
             form->Button1->Click();
             form->EditKGJahr->SetText(QStringLiteral("2025"));
             form->EditKGJahr->OnExit();
             form->EditKG1->SetText(big);
             form->EditKG5->SetText(big);
             // The general partner gets a withdrawal; partner 2, made limited, gets a deposit.
             listEntry(*form->KgWithdrawals, form->BitBtnKGEntnahmen, form->SpinEditKGEntZahl,
                       {2025, 10, 1});
             form->SpeedButtonKGGnrVor->Click();
             form->RadioGroupKGArt->SetItemIndex(1);
             form->EditKG5->SetText(big);
             form->EditKG6->SetText(big);
             listEntry(*form->KgDeposits, form->BitBtnKGEinlagen, form->SpinEditKGEinZahl,
                       {2025, 4, 1});
             form->BitBtnKGAus->Click();
         },
         form->BitBtnKGDruck},
    };
    // Printing is recorded only, as in the frame test.
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    for (const auto& t : topics) {
        SCOPED_TRACE(t.topic);
        // Each topic's evaluation must bring up the grid; a refusal would leave it hidden.
        t.evaluate();
        processEvents();
        ASSERT_TRUE(form->PanelGrid->isVisible()) << script.texts().join('|').toStdString();
        // An empty list from the window audit means every result reads whole on screen.
        EXPECT_EQ(testsupport::Lines(testsupport::AuditWindow(form)), QStringList());
        // The canvas record is cleared so each page audit sees only its own topic.
        printer.Canvas().ClearRecord();
        t.print->Click();
        // An empty list from the page audit means every printed result reads whole.
        EXPECT_EQ(testsupport::Lines(testsupport::AuditPages(printer)), QStringList());
    }
    // Print dialog and printer are restored to their normal state.
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);
}

TEST_F(FormAGTest, PrintOfAPartnershipAndEveryTextFitsAt800)
{
    ui::DialogScript script;
    form->ButtonOHG->Click();
    form->EditOHGKap->SetText("100000");
    form->EditOHGJahr->SetText("2025");
    // A profit with cents, 30000,5.
    form->EditOHGGewinn->SetText("30000,5");
    form->BitBtnOHGAusgabe->Click();
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    // The OHG print collects its lines into PrintList before putting them on the page.
    form->BitBtnOHG->Click();
    // Ten entries in PrintList.
    EXPECT_EQ(form->PrintList.size(), 10);
    // The page names the year and the profit as the table adds it up.
    EXPECT_EQ(form->PrintList[0], "Abrechnungsjahr: ");
    EXPECT_EQ(form->PrintList[1], "2025");
    // The profit is printed as the table adds it up: 30.000,50 €.
    EXPECT_EQ(rtl::Trim(form->PrintList[3]), "30.000,50 €");
    EXPECT_NE(printer.Canvas().FirstText("2025"), nullptr);
    EXPECT_NE(printer.Canvas().FirstText("Gewinnverteilung der OHG"), nullptr);
    EXPECT_NE(printer.Canvas().FirstText("Zinssatz für Entnahmen in % : "), nullptr);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    // The window is shrunk to 792 by 560 to check that every field still fits.
    form->resize(792, 560);
    std::vector<TPanel*> panels;
    // Each topic's click handler is called directly through a member function pointer.
    for (auto open : {&TFormAG::ButtonAGClick, &TFormAG::ButtonOHGClick, &TFormAG::Button1Click}) {
        (form.data()->*open)();
        processEvents();
        // In each visible panel, every visible direct child must end within the panel's width.
        for (TPanel* p : {form->PanelButton, form->PanelAGEin, form->PanelOHGEin, form->PanelGnr,
                          form->PanelKGEin, form->PanelKGGnr})
            if (p->isVisible())
                for (QWidget* w : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    if (w->isVisible())
                        EXPECT_LE(w->geometry().right(), p->width())
                            << w->objectName().toStdString();
        // The audit of the window finds nothing cut off in any topic.
        EXPECT_EQ(testsupport::Lines(testsupport::AuditWindow(form)), QStringList());
    }
}

}  // namespace

// An amount no table can show is refused where it is typed, as every other
// amount of the partnerships: the message, the keys back on the field.
TEST_F(FormAGTest, AmountsTooLargeToShowAreRefusedAtTheirField)
{
    // A figure of 28 digits, too large for any table to show.
    const QString huge = QStringLiteral("1000000000000000000000000000");
    struct Case {
        const char* what;
        // Each case opens a topic and returns the field that receives the huge figure.
        std::function<TEdit*()> open;
    };
    const Case cases[] = {
        {"OHG fee",
         [this] {
             form->ButtonOHG->Click();
             return form->EditOHGVerg;
         }},
        {"OHG capital",
         [this] {
             form->ButtonOHG->Click();
             return form->EditOHGKap;
         }},
        {"KG fee",
         [this] {
             form->Button1->Click();
             return form->EditKG7;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::DialogScript script;
        ui::MarkWorkKept(form);
        // The field is focused before the text is set, so leaving it triggers its check.
        TEdit* field = c.open();
        field->setFocus();
        processEvents();
        field->SetText(huge);
        // Marked as typed, so the check runs as for a figure the user entered.
        ui::MarkWorkTyped(field);
        // Tab leaves the field and runs its check.
        tab();
        ASSERT_EQ(script.texts().size(), 1) << script.texts().join('|').toStdString();
        // One message with "zu groß", the same refusal as for other amounts.
        EXPECT_TRUE(script.texts()[0].contains(QStringLiteral("zu groß")));
        EXPECT_EQ(Focused(), field);
        // The text stays as typed; the field is not cleared or rounded.
        EXPECT_EQ(field->Text(), huge);
        // Reset to 0 and marked kept so the next case opens its topic without a question.
        field->SetText(QStringLiteral("0"));
        ui::MarkWorkKept(form);
    }
}
