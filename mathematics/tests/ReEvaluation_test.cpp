// Every sub-program of the topic evaluated, then back to its entry as a user
// goes (Enter and Space on what has the focus, "Neue Eingabe", nothing
// typed) and evaluated again: every output screen shows the same figures.
// And a money figure of more digits than a double holds: refused once, the
// entry stays.
#include "mathematics/Wirtschaftsmathematik.h"
#include "mathematics/wimathe.h"
#include "rtl/HeldDigits.h"
#include "shell/Kurs03.h"
#include "testsupport/TopBarFocusCheck.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

// The tests reach the form through form, which the fixture provides after building it with the
// topic's registration function.
class MatheReEvaluationTest : public testsupport::TopicFormFixture<TFormMathe> {
protected:
    MatheReEvaluationTest()
        : TopicFormFixture(&RegisterWirtschaftsmathematik, FormMathe, MatheQuitConfirmed)
    {}
};

// A sub-program is described by pointers to members of TFormMathe, so one sequence of steps
// (enter, evaluate, read, start over) works for every case through f.* on the live form.
struct ReEvaluationCase {
    const char* name;
    // Opens the tab, chooses and fills in; the evaluation button follows.
    std::function<void(TFormMathe&)> enter;
    TBitBtn* TFormMathe::*evaluate;
    TPanel* TFormMathe::*output;
    TPanel* TFormMathe::*title;
    TBitBtn* TFormMathe::*newInput;
    TBlatt* TFormMathe::*sheet;  // nullptr: the output is the grid alone
    // The large-figure tests overwrite this field and check that its text survives a refusal.
    TEdit* TFormMathe::*money;   // a money field of the case
};

// The texts are set in the order given; the form itself is not used.
void ReEvalTexts(TFormMathe& f, std::initializer_list<std::pair<TEdit*, const char*>> texts)
{
    for (const auto& [edit, text] : texts)
        edit->SetText(QString::fromUtf8(text));
}

// After the page is set, the page control's change handler is called explicitly.
void ReEvalRenteTab(TFormMathe& f, TTabSheet* TFormMathe::*tab)
{
    f.ButtonRente->Click();
    f.PageControlRente->SetActivePage(f.*tab);
    f.PageControlRenteChange();
}

// The item index picks the interest kind; the cases use 0, 1 and 2 for simple, compound and
// continuous interest.
void ReEvalInterest(TFormMathe& f, int kind)
{
    f.ButtonZins->Click();
    f.PageControlZins->SetActivePage(f.TabSheetZTabelle);
    f.PageControlZinsChange();
    f.RadioGroupVerzinsungsart->SetItemIndex(kind);
    ReEvalTexts(f, {{f.EditZ1_0, "1000"}, {f.EditZ1_2, "5"}, {f.EditZ1_5, "10"}});
}

const ReEvaluationCase reEvaluationCases[] = {
    {"constant annuity, end value",
     [](TFormMathe& f) {
         f.ButtonRente->Click();
         f.RadioGroupGesucht->SetItemIndex(0);
         ReEvalTexts(f, {{f.EditR1_0, "1000"}, {f.EditR1_2, "5"}, {f.EditR1_5, "10"}});
     },
     &TFormMathe::BitBtnRente1, &TFormMathe::PanelR1Aus, &TFormMathe::Panel1A,
     &TFormMathe::BitBtnR1Neu, &TFormMathe::BlattR1, &TFormMathe::EditR1_0},
    {"constant annuity, term from the end value",
     [](TFormMathe& f) {
         f.ButtonRente->Click();
         f.RadioGroupGesucht->SetItemIndex(4);
         f.RadioGroupRenten->SetItemIndex(0);
         // 12 577,89 is 1 000 × (1,05^10 − 1)/0,05, the end value of ten yearly payments of 1 000
         // at 5 % paid at each year's end.
         ReEvalTexts(f, {{f.EditR1_0, "1000"}, {f.EditR1_2, "5"}, {f.EditR1_8, "12577,89"}});
     },
     &TFormMathe::BitBtnRente1, &TFormMathe::PanelR1Aus, &TFormMathe::Panel1A,
     &TFormMathe::BitBtnR1Neu, &TFormMathe::BlattR1, &TFormMathe::EditR1_8},
    {"variable annuity, term from the end value",
     [](TFormMathe& f) {
         ReEvalRenteTab(f, &TFormMathe::TabSheetRveraend);
         f.RadioGroupR2Gesucht->SetItemIndex(4);
         f.RadioGroupR2Renten->SetItemIndex(0);
         f.RadioGroupGeo->SetItemIndex(1);
         ReEvalTexts(
             f,
             {{f.EditR2_0, "1000"}, {f.EditG, "2"}, {f.EditR2_2, "5"}, {f.EditR2_8, "14346,51"}});
     },
     &TFormMathe::BitBtnRente2, &TFormMathe::PanelR2Aus, &TFormMathe::Panel2A,
     &TFormMathe::BitBtnR2Neu, &TFormMathe::BlattR2, &TFormMathe::EditR2_8},
    {"constant annuity, quarterly payments over ten and a half years",
     [](TFormMathe& f) {
         ReEvalRenteTab(f, &TFormMathe::TabSheetRgleich);
         f.RadioGroupGesucht->SetItemIndex(0);
         ReEvalTexts(
             f, {{f.EditR1_0, "1000"}, {f.EditR1_2, "5"}, {f.EditR1_5, "10"}, {f.EditR1_6, "6"}});
         // Four payments a year, with 6 months added to the 10 years, give the ten and a half
         // years of the case name.
         f.ComboBoxR1_1->SetText(QStringLiteral("4"));
     },
     &TFormMathe::BitBtnRente1, &TFormMathe::PanelR1Aus, &TFormMathe::Panel1A,
     &TFormMathe::BitBtnR1Neu, &TFormMathe::BlattR1, &TFormMathe::EditR1_0},
    {"variable annuity by an amount, end value of ten years",
     [](TFormMathe& f) {
         ReEvalRenteTab(f, &TFormMathe::TabSheetRveraend);
         f.RadioGroupR2Gesucht->SetItemIndex(0);
         f.RadioGroupGeo->SetItemIndex(0);
         f.RadioGroupR2Zinsart->SetItemIndex(1);
         ReEvalTexts(
             f, {{f.EditR2_0, "1000"}, {f.EditD, "100"}, {f.EditR2_2, "5"}, {f.EditR2_5, "10"}});
     },
     &TFormMathe::BitBtnRente2, &TFormMathe::PanelR2Aus, &TFormMathe::Panel2A,
     &TFormMathe::BitBtnR2Neu, &TFormMathe::BlattR2, &TFormMathe::EditR2_0},
    {"perpetual annuity",
     [](TFormMathe& f) {
         ReEvalRenteTab(f, &TFormMathe::TabSheetRewig);
         ReEvalTexts(f, {{f.EditR3_0, "500"}, {f.EditR3_2, "5"}});
     },
     &TFormMathe::BitBtnRente3, &TFormMathe::PanelR3Aus, &TFormMathe::Panel3A,
     &TFormMathe::BitBtnR3Neu, &TFormMathe::BlattR3, &TFormMathe::EditR3_0},
    {"simple interest", [](TFormMathe& f) { ReEvalInterest(f, 0); }, &TFormMathe::BitBtnZ1,
     &TFormMathe::PanelZ1Aus, &TFormMathe::PanelZ1A, &TFormMathe::BitBtnZ1Neu, &TFormMathe::BlattZ1,
     &TFormMathe::EditZ1_0},
    {"compound interest", [](TFormMathe& f) { ReEvalInterest(f, 1); }, &TFormMathe::BitBtnZ1,
     &TFormMathe::PanelZ1Aus, &TFormMathe::PanelZ1A, &TFormMathe::BitBtnZ1Neu, &TFormMathe::BlattZ1,
     &TFormMathe::EditZ1_0},
    {"continuous interest", [](TFormMathe& f) { ReEvalInterest(f, 2); }, &TFormMathe::BitBtnZ1,
     &TFormMathe::PanelZ1Aus, &TFormMathe::PanelZ1A, &TFormMathe::BitBtnZ1Neu, &TFormMathe::BlattZ1,
     &TFormMathe::EditZ1_0},
    {"interest compared",
     [](TFormMathe& f) {
         f.ButtonZins->Click();
         f.PageControlZins->SetActivePage(f.TabSheetZvergl);
         f.PageControlZinsChange();
         ReEvalTexts(
             f, {{f.EditZ2_0, "1000"}, {f.EditZ2_2, "5"}, {f.EditZ2_5, "10"}, {f.EditZ2_6, "6"}});
     },
     &TFormMathe::BitBtnZ2, &TFormMathe::PanelZ2Aus, &TFormMathe::PanelZ2A,
     &TFormMathe::BitBtnZ2Neu, nullptr, &TFormMathe::EditZ2_0},
};

// The title, the drawn texts and the grid of the output, one line each.
QStringList ReEvalScreens(TFormMathe& f, const ReEvaluationCase& c)
{
    // The title comes first, so a changed title counts as a difference too.
    QStringList lines{(f.*c.title)->Caption()};
    if (c.sheet) {
        // What stands on the sheet: the texts since it was last cleared.
        const QList<ui::CanvasOp>& ops = (f.*c.sheet)->Canvas().Record();
        // from ends at the last white FillRect, the sheet's last clearing. Texts before it are no
        // longer visible; with no such fill, every recorded text counts.
        qsizetype from = 0;
        for (qsizetype i = 0; i < ops.size(); ++i)
            if (ops[i].Kind == ui::CanvasOpKind::FillRect && ops[i].Brush.Color == Qt::white)
                from = i;
        for (qsizetype i = from; i < ops.size(); ++i)
            if (ops[i].Kind == ui::CanvasOpKind::Text || ops[i].Kind == ui::CanvasOpKind::TextRect)
                lines << ops[i].Text;
    }
    // The grid counts only while visible, one row per line with its cells joined by "|".
    if (f.StringGrid->isVisible())
        for (int r = 0; r < f.StringGrid->RowCount(); ++r)
            lines << f.StringGrid->Rows(r).join(QLatin1Char('|'));
    return lines;
}

// Recording is switched on and emptied before the click, so the record holds only what this
// evaluation draws. processEvents lets queued work finish before the screens are read.
void ReEvalEvaluate(TFormMathe& f, const ReEvaluationCase& c)
{
    if (c.sheet) {
        (f.*c.sheet)->Canvas().SetRecording(true);
        (f.*c.sheet)->Canvas().ClearRecord();
    }
    (f.*c.evaluate)->Click();
    processEvents();
}

TEST_F(MatheReEvaluationTest, EveryEvaluationGivesTheSameFiguresAfterTheWayBack)
{
    ui::DialogScript script;
    for (const ReEvaluationCase& c : reEvaluationCases) {
        SCOPED_TRACE(c.name);
        // The last case's figures are dropped without the start-over
        // question, which has its own test.
        ui::MarkWorkKept(form);
        c.enter(*form);
        ReEvalEvaluate(*form, c);
        ASSERT_TRUE((form->*c.output)->isVisible());
        const QStringList before = ReEvalScreens(*form, c);
        // More than three lines ensures a blank or nearly blank output fails instead of comparing
        // equal with itself.
        ASSERT_GT(before.size(), 3);

        // Enter and then Space go to whatever has the focus. If they already led back to the
        // entry, the output is hidden and "Neue Eingabe" is not clicked.
        testsupport::PressEnterThenSpace([](const std::string&, int) {});
        if ((form->*c.output)->isVisible())
            (form->*c.newInput)->Click();
        processEvents();
        // The second evaluation runs on the texts left from the first entry, with nothing typed in
        // between.
        ReEvalEvaluate(*form, c);
        ASSERT_TRUE((form->*c.output)->isVisible());
        const QStringList after = ReEvalScreens(*form, c);
        EXPECT_EQ(after, before);
        // EXPECT_EQ compares the whole lists. This loop also reports the first differing line, so
        // a long output's failure can be read.
        for (int i = 0; i < std::min(before.size(), after.size()); ++i)
            if (after[i] != before[i]) {
                ADD_FAILURE() << "first line that differs: " << i << "\n"
                              << before[i].toStdString() << "\n"
                              << after[i].toStdString();
                break;
            }
        EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
        (form->*c.newInput)->Click();
        processEvents();
    }
}

TEST_F(MatheReEvaluationTest, FiguresBeyondWhatADoubleHoldsAreRefusedOnceAndTheEntryStays)
{
    for (const ReEvaluationCase& c : reEvaluationCases) {
        SCOPED_TRACE(c.name);
        // A fresh script per case, so the count of dialogs belongs to this case alone.
        ui::DialogScript script;
        c.enter(*form);
        (form->*c.money)->SetText(QStringLiteral("12345678901234567"));
        ReEvalEvaluate(*form, c);
        // Exactly one dialog, carrying the too-large message, and no output.
        EXPECT_EQ(script.texts(), QStringList{rtl::ResultsTooLargeMessage()});
        EXPECT_FALSE((form->*c.output)->isVisible());
        EXPECT_EQ((form->*c.money)->Text(), "12345678901234567");
    }
}

// Round figures of 10^15 and 10^23, one written with an exponent, and a
// negative one: refused once with the entry kept, or shown with no digit
// the program does not hold.
TEST_F(MatheReEvaluationTest, LargeRoundAndNegativeFiguresAreRefusedOnceOrShownWithDigitsHeld)
{
    const QString figures[] = {QStringLiteral("1000000000000000"),
                               QStringLiteral("100000000000000000000000"), QStringLiteral("1e20"),
                               QStringLiteral("-5")};
    for (const ReEvaluationCase& c : reEvaluationCases)
        for (const QString& figure : figures) {
            SCOPED_TRACE(std::string(c.name) + " " + figure.toStdString());
            ui::DialogScript script;
            ui::MarkWorkKept(form);
            c.enter(*form);
            (form->*c.money)->SetText(figure);
            ReEvalEvaluate(*form, c);
            // Two outcomes are accepted: the output shown with no digit beyond what is held, or
            // the entry refused once with its text unchanged.
            if ((form->*c.output)->isVisible()) {
                EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
                const QStringList shown = ReEvalScreens(*form, c);
                for (const QString& line : shown)
                    EXPECT_FALSE(rtl::ShowsDigitsNotHeld(line)) << line.toStdString();
                (form->*c.newInput)->Click();
                processEvents();
            } else {
                // Refused: exactly one dialog, and the field still holds the figure exactly as
                // typed.
                EXPECT_EQ(script.shown().size(), 1) << script.texts().join(" / ").toStdString();
                EXPECT_EQ((form->*c.money)->Text(), figure);
            }
        }
}

}  // namespace
