// Every button of the profit distribution, the decision table and the
// cross-impact matrix that starts a case over: with typed figures it asks
// first, and Escape (and the default button) keeps them on screen as they
// were; confirmed, the new case holds none of the old figures, and a case
// opened from a file is left without a question and leaves nothing behind.
// Also the screens a new case or table opens on.
#include "distribution/Entscheidungstabelle.h"
#include "distribution/F_AG.h"
#include "distribution/Gewinn_Dateien.h"
#include "distribution/Gewinnverteilung.h"
#include "distribution/U_Etabelle.h"
#include "distribution/Vernaxis.h"
#include "distribution/vernaxis.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/Readability.h"
#include "testsupport/StandByMenu.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;
using testing_ui::type;

// Figures no start value has: none of them may stay in a new case.
const QStringList startOverFigures = {"73519", "48213",     "29317",      "6143",
                                      "5821",  "Qualitaet", "Kundennaehe"};

// Keeps one form open at a time. Open deletes any earlier form, stores the new one in the form's
// global pointer and in `form`, and remembers its quit flag in `quit`. CloseForm sets that flag to
// true before deleting the form.
class DistributionStartOverTest : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        // The clean state comes first, then the stand-by menu, and only then are the three forms
        // registered.
        CleanState::SetUp();
        menu = testsupport::NewStandByMenu();
        RegisterGewinnverteilung();
        RegisterEntscheidungstabelle();
        RegisterVernaxis();
    }
    void TearDown() override
    {
        // The open form goes before the menu it was opened from, and the clean state is torn down
        // last.
        CloseForm();
        testsupport::DeleteStandByMenu(menu);
        CleanState::TearDown();
    }

    template <class Form>
    Form* Open(Form*& reference, bool& quitByte)
    {
        // At most one form exists at a time. A second Open inside one test, as the case loop does
        // for every case, deletes the previous form first.
        CloseForm();
        // The form is written through the reference into its global pointer, so code that reaches
        // the form through that global sees this instance.
        reference = CreateForm<Form>();
        testing_ui::showActive(reference);
        form = reference;
        quit = &quitByte;
        return reference;
    }
    // Each accessor pairs a form's global pointer with the quit flag CloseForm must set. The
    // matrix's flag lives inside the Netz module.
    TFormAG* Gewinn() { return Open(FormAG, AGQuitConfirmed); }
    TFormETabelle* Tabelle() { return Open(FormETabelle, ETabelleQuitConfirmed); }
    TFormNetz* Netzform() { return Open(FormNetz, Netz.NetzQuitConfirmed); }

    void CloseForm()
    {
        // `form` is a QPointer, so it reads null once its form has been deleted. That makes a
        // second CloseForm, for example in TearDown after Open already closed the form, a no-op.
        if (!form)
            return;
        // Runs before the flag is set and the form deleted, so the check sees the form as it was
        // left.
        testsupport::CheckAtTearDown();
        *quit = true;
        delete form.data();
    }

    // Clicked into the field and typed over.
    void TypeInto(TEdit* edit, const char* text)
    {
        // The focus change is handled before the selection, so selectAll acts on the field that
        // has the focus. Typing then replaces the old text instead of adding to it.
        edit->SetFocus();
        processEvents();
        edit->selectAll();
        type(QString::fromUtf8(text));
    }

    // What the screen shows: the visible controls, every field's text and
    // every visible grid's cells.
    QStringList Screen() const
    {
        QStringList shown;
        // findChildren yields the widgets in a fixed order. Two snapshots of an unchanged form are
        // therefore equal list for list, and a control that appears or disappears makes them
        // differ.
        for (QWidget* w : form->findChildren<QWidget*>()) {
            // Unnamed widgets are skipped, so only named controls are compared.
            if (!w->isVisible() || w->objectName().isEmpty())
                continue;
            shown << w->objectName();
            if (auto* e = qobject_cast<QLineEdit*>(w))
                shown << e->text();
            if (auto* g = dynamic_cast<TStringGrid*>(w))
                for (int r = 0; r < g->RowCount(); ++r)
                    shown << g->Rows(r);
        }
        return shown;
    }

    // What the new case holds: the fields and grids on screen, and the
    // module values of its sub-program.
    QStringList Held(const QStringList& state) const
    {
        // Starts from the module values that the case passes in.
        QStringList held = state;
        for (QLineEdit* e : form->findChildren<QLineEdit*>())
            if (e->isVisible())
                held << e->text();
        // Combo boxes count even when hidden, with both their text and their item list. Grids and
        // line edits count only when visible.
        for (TComboBox* c : testing_ui::controlsOf<TComboBox>(form))
            held << c->Text() << c->Items();
        for (TStringGrid* g : testing_ui::controlsOf<TStringGrid>(form))
            if (g->isVisible())
                for (int r = 0; r < g->RowCount(); ++r)
                    held << g->Rows(r);
        return held;
    }

    void ExpectNoneOfTheFigures(const QStringList& state, const char* when) const
    {
        // The values are joined with '|' and searched as one string, so a figure counts even
        // inside a longer value. For example, Amount(48213) gives "48213.00", and AgTyped's
        // "48213000" holds "48213".
        const QString all = Held(state).join(QLatin1Char('|'));
        for (const QString& figure : startOverFigures)
            EXPECT_FALSE(all.contains(figure)) << when << ": still holds " << figure.toStdString();
    }

    // --- the cases' work ---------------------------------------------------------------

    // Profit, two partners' capital, partner 2's fee paid out, a deposit of
    // partner 1; evaluated.
    void OhgTyped(TFormAG& f, bool evaluate)
    {
        // Switches to the OHG case. In the start-over cases this same click is the button under
        // test.
        f.ButtonOHG->Click();
        TypeInto(f.EditOHGGewinn, "73519");
        TypeInto(f.EditOHGKap, "48213");
        // The deposit count is stepped to 1 before the deposit dialog is opened, and the amount
        // goes into that dialog.
        testing_ui::stepCountTo(f.SpinEditOHGEinzahl, 1);
        f.Einlagen->Click();
        TypeInto(f.OhgDeposits->Amount, "5821");
        f.OhgDeposits->Ok->Click();
        // Figures typed after this click belong to the second partner, so EditOHGKap receives
        // 48213 and then 29317.
        f.SpeedButtonVor->Click();
        TypeInto(f.EditOHGKap, "29317");
        TypeInto(f.EditOHGVerg, "6143");
        f.CheckBoxVerguetung->SetChecked(true);
        // Without evaluation the figures stay typed only, which is what the "typed" cases start
        // from.
        if (evaluate)
            f.BitBtnOHGAusgabe->Click();
        processEvents();
    }

    // Par-value shares, dividend to be computed, figures typed; evaluated.
    void AgTyped(TFormAG& f)
    {
        f.ButtonAG->Click();
        f.RadioGroupAktienArt->SetItemIndex(1);
        f.RadioGroupDivi->SetItemIndex(1);
        TypeInto(f.EditAG1, "48213000");
        TypeInto(f.EditAG3, "735190");
        TypeInto(f.EditNennwert, "5");
        // "48213000" and "735190" contain "48213" and "73519", so the AG work is caught by the
        // same figure list.
        f.BitBtnAGAus->Click();
        processEvents();
    }

    // Partner 1 general with a fee paid out, partner 2 limited with an
    // outstanding contribution; evaluated.
    void KgTyped(TFormAG& f)
    {
        f.Button1->Click();
        TypeInto(f.EditKG1, "73519");
        TypeInto(f.EditKG5, "48213");
        TypeInto(f.EditKG7, "6143");
        f.CheckBoxKGVerguetung->SetChecked(true);
        TypeInto(f.EditKGAnteil, "2");
        // The share typed before this click ("2") and after it ("1") go to different partners.
        // From here on, the kind, capital and outstanding figure are the second partner's.
        f.SpeedButtonKGGnrVor->Click();
        f.RadioGroupKGArt->SetItemIndex(1);
        TypeInto(f.EditKG5, "29317");
        TypeInto(f.EditKG6, "5821");
        TypeInto(f.EditKGAnteil, "1");
        f.BitBtnKGAus->Click();
        processEvents();
    }

    void TableTyped(TFormETabelle& f, bool evaluate)
    {
        f.ButtonTabelle->Click();
        f.BitBtnEingabe->Click();
        // Each tuple is column, row and text. The weight, A and B go into columns 2 to 4 of row 2,
        // and only the name goes into row 3.
        for (const auto& [col, row, text] : {std::tuple{1, 2, "Qualitaet"},
                                             {2, 2, "40"},
                                             {3, 2, "5"},
                                             {4, 2, "9"},
                                             {1, 3, "Kundennaehe"}}) {
            f.StringGrid1->FocusCell(col, row);
            type(QString::fromUtf8(text));
            // Enter commits each cell before the next one is focused.
            enter();
        }
        if (evaluate)
            f.BitBtnEndeEin->Click();
        processEvents();
    }

    // Two elements named and linked; output shown when evaluate.
    void MatrixTyped(TFormNetz& f, bool evaluate)
    {
        f.BitBtnNeu->Click();
        f.BitBtnPeriode->Click();
        // The count is raised to 2 before the names are typed, so the grid has a row for each
        // name.
        testing_ui::stepCountTo(f.SpinEditZzahl, 2);
        f.StringGrid->FocusCell(0, 1);
        // Only the first cell is focused. The second name relies on Enter moving on to the next
        // row.
        for (const char* name : {"Qualitaet", "Kundennaehe"}) {
            type(QString::fromUtf8(name));
            enter();
        }
        f.BitBtnEntscheidung->Click();
        // The link value goes into the first element's row, after BitBtnEntscheidung.
        f.StringGrid->FocusCell(2, 1);
        type(QStringLiteral("3"));
        enter();
        f.BitBtnAusgabe->SetFocus();  // leaving the grid commits
        processEvents();
        if (evaluate)
            f.BitBtnAusgabe->Click();
        processEvents();
    }

    TAboutBox* menu = nullptr;
    // A QPointer, so CloseForm can tell when the form is already gone.
    QPointer<TForm> form;
    bool* quit = nullptr;
    // Lives as long as the fixture, so file paths written in a case's work stay valid while the
    // case runs.
    QTemporaryDir dir;
};

QString Amount(double v)
{
    // Two decimals with no grouping, e.g. 5821 becomes "5821.00", which still contains "5821".
    return QString::number(v, 'f', 2);
}

QStringList AgHeld()
{
    QStringList held;
    // The AG module's stored values are turned into text with Amount so they can be searched for
    // the figures.
    for (double v : {Ag.GK, Ag.RL, Ag.JU, Ag.V, Ag.HV, Ag.KR, Ag.GR, Ag.ParValue})
        held << Amount(v);
    return held;
}

template <class Partners>
QStringList PartnersHeld(double profit, const Partners& partners)
{
    QStringList held{Amount(profit)};
    for (const auto& p : partners) {
        for (double v : {p.Capital, p.Fee, p.Outstanding})
            held << Amount(v);
        for (double v : p.DepositAmounts)
            held << Amount(v);
        for (double v : p.WithdrawalAmounts)
            held << Amount(v);
    }
    return held;
}

QStringList OhgHeld()
{
    return PartnersHeld(Ohg.P, Ohg.Partner);
}

QStringList KgHeld()
{
    return PartnersHeld(Kg.P, Kg.Partner);
}

QStringList TableHeld()
{
    QStringList held;
    // Only the weights are collected, as whole numbers.
    for (int v : ETabelle.Weights)
        held << QString::number(v);
    return held;
}

QStringList NetzHeld()
{
    QStringList held;
    // Names from both the working and the committed data count, so a name left in either one fails
    // the case.
    for (const auto* data : {&Netz.working, &Netz.committed})
        for (const QString& name : data->names)
            held << name;
    return held;
}

// One button that starts a case over, after its work.
struct StartOverCase {
    const char* name;
    // Builds the case's state on a fresh form. It gets the script so file dialogs can be given a
    // path.
    std::function<void(ui::DialogScript&)> work;
    std::function<void()> press;  // set by work: the button of the form it opened
    QString question;             // empty: no question (nothing typed)
    // The four defaults describe the yes/no start-over question, where No keeps the work and Yes
    // starts over. The evaluated-matrix cases replace them with a yes/no/cancel box in which
    // Cancel keeps the work and No starts over.
    ui::TMsgDlgButtons buttons = ui::mbYesNo;
    ui::TMsgDlgBtn defaultButton = ui::mbNo;
    ui::TModalResult escape = ui::mrNo;  // what Escape answers: the work stays
    ui::TModalResult drop = ui::mrYes;   // the answer that starts over
    std::function<void()> fresh;         // start values and choices of the new case
    std::function<QStringList()> state;  // the module values of the new case
};

QString NetzQuestion(const char* first, const char* second, const char* third)
{
    // The three lines are joined with '\n', which is how the multi-line questions are compared.
    return QString::fromUtf8(first) + "\n" + QString::fromUtf8(second) + "\n" +
           QString::fromUtf8(third);
}

TEST_F(DistributionStartOverTest, EveryStartOverButtonAsksKeepsAndThenStartsEmpty)
{
    TFormAG* g = nullptr;
    TFormETabelle* t = nullptr;
    TFormNetz* n = nullptr;
    // The generic question. The loop replaces it with the sub-program question when a sub-program
    // is on show.
    const QString startOver = ui::StartOverQuestion();
    const QString netzNew =
        NetzQuestion("Bei der Eröffnung eines neuen Netzes", "gehen die aktuellen Daten verloren",
                     "Aktuelle Daten speichern?");
    // Each "fresh" check runs after the case has been confirmed. It tests the start values of
    // fields and module flags, not only that figures are gone.
    auto ohgFresh = [&g] {
        EXPECT_EQ(g->EditOHGGewinn->Text(), "0");
        EXPECT_EQ(g->EditOHGZinsKap->Text(), "4");
        EXPECT_EQ(g->SpinEditOHGGanz->Value(), 2);
        EXPECT_EQ(g->LabelGnr->Caption(), "1");
        EXPECT_FALSE(g->CheckBoxVerguetung->Checked());
        for (const TOhgGesellschafter& p : Ohg.Partner) {
            EXPECT_FALSE(p.FeePaidOut);
            EXPECT_EQ(p.Deposits, 0);
            EXPECT_TRUE(p.DepositDates[0].isEmpty());
        }
    };
    auto kgFresh = [&g] {
        EXPECT_EQ(g->EditKG1->Text(), "0");
        EXPECT_EQ(g->RadioGroupKGArt->ItemIndex(), 0);
        EXPECT_TRUE(g->EditKG7->isVisible());
        for (const TKgGesellschafter& p : Kg.Partner) {
            EXPECT_FALSE(p.Limited);
            EXPECT_FALSE(p.FeePaidOut);
        }
    };
    auto agFresh = [&g] {
        EXPECT_EQ(g->RadioGroupAktienArt->ItemIndex(), 0);
        EXPECT_EQ(g->RadioGroupDivi->ItemIndex(), 0);
        EXPECT_TRUE(g->EditStueck->isVisible());
        EXPECT_EQ(g->EditAG1->Text(), "0");
    };
    auto tableFresh = [&t] {
        EXPECT_FALSE(t->StringGrid1->HasOption(goEditing));
        EXPECT_TRUE(t->PanelTabelleTitel->isVisible());
        EXPECT_EQ(t->StringGrid1->Cells(0, 13), "   12");
        EXPECT_FALSE(ETabelle.DecisionDataEntered);
    };
    auto netzFresh = [&n] {
        EXPECT_EQ(Netz.working.count, 1);
        EXPECT_EQ(n->SpinEditZzahl->Value(), 1);
        EXPECT_FALSE(Netz.CrossImpactEvaluated);
        EXPECT_TRUE(n->PanelEingabe->isVisible());
    };

    std::vector<StartOverCase> cases;
    auto add = [&cases](StartOverCase c) { cases.push_back(std::move(c)); };
    // Each `c = {"name"}` assigns a freshly built case, so every field not set afterwards goes
    // back to its default. No press, question or button setting carries over from the previous
    // case.
    StartOverCase c;

    c = {"OHG evaluated, OHG again"};
    c.work = [&](ui::DialogScript&) {
        g = Gewinn();
        OhgTyped(*g, true);
    };
    // Captures `g` by reference, so it clicks whichever form the work created when the case ran.
    c.press = [&g] { g->ButtonOHG->Click(); };
    c.question = startOver;
    c.fresh = ohgFresh;
    c.state = OhgHeld;
    add(c);

    c = {"OHG typed, AG and back"};
    c.work = [&](ui::DialogScript&) {
        g = Gewinn();
        OhgTyped(*g, false);
    };
    c.press = [&g] {
        g->ButtonAG->Click();
        // When Escape refuses, PanelAG stays hidden and nothing more happens. Once confirmed, the
        // AG panel shows and the click back to OHG must ask nothing, because the second phase
        // expects exactly one dialog.
        if (g->PanelAG->isVisible())
            g->ButtonOHG->Click();
    };
    c.question = startOver;
    c.fresh = ohgFresh;
    c.state = OhgHeld;
    add(c);

    c = {"AG evaluated, AG again"};
    c.work = [&](ui::DialogScript&) {
        g = Gewinn();
        AgTyped(*g);
    };
    c.press = [&g] { g->ButtonAG->Click(); };
    c.question = startOver;
    c.fresh = agFresh;
    c.state = AgHeld;
    add(c);

    c = {"AG evaluated, KG"};
    c.press = [&g] { g->Button1->Click(); };
    // The previous entry is "AG evaluated, AG again", so both cases start from the same AG work.
    c.work = cases.back().work;
    c.question = startOver;
    c.fresh = kgFresh;
    c.state = KgHeld;
    add(c);

    c = {"KG evaluated, KG again"};
    c.work = [&](ui::DialogScript&) {
        g = Gewinn();
        KgTyped(*g);
    };
    c.press = [&g] { g->Button1->Click(); };
    c.question = startOver;
    c.fresh = kgFresh;
    c.state = KgHeld;
    add(c);

    // A case loaded from a file leaves `question` empty. The loop then skips the refusal phase and
    // expects no dialog at all.
    c = {"KG opened from a file, KG again"};
    c.work = [&](ui::DialogScript& script) {
        g = Gewinn();
        g->Button1->Click();
        KgState k;
        k.Year = 2025;
        k.P = 73519;
        k.Partner[0].Capital = 48213;
        k.Partner[0].Fee = 6143;
        k.Partner[0].FeePaidOut = true;
        k.Partner[1].Limited = true;
        k.Partner[1].Capital = 29317;
        k.Partner[1].Outstanding = 5821;
        const QString path = dir.filePath("fall.kg");
        // An ASSERT here returns only from the lambda. The loop's HasFatalFailure check then stops
        // the test.
        ASSERT_TRUE(WriteKgFile(path, k));
        // Primes the script with the path before the load button opens its file dialog.
        script.fileName(path);
        g->BitBtnKGLaden->Click();
        ASSERT_EQ(g->EditKG1->Text(), "73519");
    };
    c.press = [&g] { g->Button1->Click(); };
    c.fresh = kgFresh;
    c.state = KgHeld;
    add(c);

    c = {"OHG opened from a file, OHG again"};
    c.work = [&](ui::DialogScript& script) {
        g = Gewinn();
        g->ButtonOHG->Click();
        OhgState o;
        o.Year = 2025;
        o.P = 73519;
        o.Partner[0].Capital = 48213;
        o.Partner[0].Deposits = 1;
        o.Partner[0].DepositAmounts[0] = 5821;
        o.Partner[0].DepositDates[0] = "01.04.2025";
        o.Partner[1].Fee = 6143;
        o.Partner[1].FeePaidOut = true;
        const QString path = dir.filePath("fall.ohg");
        ASSERT_TRUE(WriteOhgFile(path, o));
        script.fileName(path);
        g->BitBtnLaden->Click();
        ASSERT_EQ(g->EditOHGGewinn->Text(), "73519");
    };
    c.press = [&g] { g->ButtonOHG->Click(); };
    c.fresh = ohgFresh;
    c.state = OhgHeld;
    add(c);

    c = {"decision table evaluated, table button"};
    c.work = [&](ui::DialogScript&) {
        t = Tabelle();
        TableTyped(*t, true);
    };
    c.press = [&t] { t->ButtonTabelle->Click(); };
    c.question = startOver;
    c.fresh = tableFresh;
    c.state = TableHeld;
    add(c);

    c = {"decision table in input, table button"};
    c.work = [&](ui::DialogScript&) {
        t = Tabelle();
        TableTyped(*t, false);
    };
    c.press = [&t] { t->ButtonTabelle->Click(); };
    c.question = startOver;
    c.fresh = tableFresh;
    c.state = TableHeld;
    add(c);

    c = {"decision table evaluated, Löschen"};
    // Two entries back is "decision table evaluated, table button", so this case starts from an
    // evaluated table too.
    c.work = cases[cases.size() - 2].work;
    c.press = [&t] { t->BitBtnGridLoeschen->Click(); };
    c.question = NetzQuestion("Beim Löschen der Tabelle gehen", "die aktuellen Daten verloren.",
                              "Wollen Sie wirklich löschen?");
    c.fresh = [] { EXPECT_FALSE(ETabelle.DecisionDataEntered); };
    c.state = TableHeld;
    add(c);

    c = {"decision table opened from a file, table button"};
    c.work = [&](ui::DialogScript& script) {
        t = Tabelle();
        TableTyped(*t, true);
        const QString path = dir.filePath("fall.eta");
        script.fileName(path);
        t->BitBtnSpeichern->Click();
        // The table was just saved, so this start-over asks nothing. The load that follows is what
        // the case is about.
        t->ButtonTabelle->Click();  // saved: no question
        script.fileName(path);
        t->BitBtnLaden->Click();
        ASSERT_EQ(t->StringGrid1->Cells(1, 2), "Qualitaet");
    };
    c.press = [&t] { t->ButtonTabelle->Click(); };
    c.fresh = tableFresh;
    c.state = TableHeld;
    add(c);

    c = {"matrix typed, Neu"};
    c.work = [&](ui::DialogScript&) {
        n = Netzform();
        MatrixTyped(*n, false);
    };
    c.press = [&n] { n->BitBtnNeu->Click(); };
    c.question = startOver;
    c.fresh = netzFresh;
    c.state = NetzHeld;
    add(c);

    c = {"matrix evaluated, Neu"};
    c.work = [&](ui::DialogScript&) {
        n = Netzform();
        MatrixTyped(*n, true);
    };
    c.press = [&n] { n->BitBtnNeu->Click(); };
    c.question = netzNew;
    c.buttons = ui::mbYesNoCancel;
    c.defaultButton = ui::mbCancel;
    c.escape = ui::mrCancel;
    // In this yes/no/cancel box, "Nein" discards the matrix, "Ja" would save first, and Cancel and
    // Escape keep it.
    c.drop = ui::mrNo;
    c.fresh = netzFresh;
    c.state = NetzHeld;
    add(c);

    c = {"matrix typed, Tabelle löschen"};
    // Two entries back is "matrix typed, Neu", so this case starts from a typed, unevaluated
    // matrix.
    c.work = cases[cases.size() - 2].work;
    c.press = [&n] { n->BitBtnLoeschen->Click(); };
    c.question = NetzQuestion("Beim Löschen der Tabelle", "gehen die aktuellen Daten verloren.",
                              "Aktuelle Daten wirklich löschen?");
    c.fresh = netzFresh;
    c.state = NetzHeld;
    add(c);

    c = {"matrix opened from a file, Neu"};
    c.work = [&](ui::DialogScript& script) {
        n = Netzform();
        MatrixTyped(*n, false);
        const QString path = dir.filePath("fall.ntz");
        script.fileName(path);
        n->BitBtnSpeichern->Click();
        // Saved, so this Neu asks nothing and empties the matrix before it is opened again.
        n->BitBtnNeu->Click();  // saved: no question
        script.fileName(path);
        n->BitBtnOeffnen->Click();
        ASSERT_EQ(Netz.working.names[0], "Qualitaet");
    };
    c.press = [&n] { n->BitBtnNeu->Click(); };
    c.question = netzNew;  // an opened matrix counts as evaluated
    c.buttons = ui::mbYesNoCancel;
    c.defaultButton = ui::mbCancel;
    c.escape = ui::mrCancel;
    c.drop = ui::mrNo;
    c.fresh = netzFresh;
    c.state = NetzHeld;
    add(c);

    for (const StartOverCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Module state from the previous case is cleared, so each case's figures can only come
        // from its own work.
        ResetTopicStates();  // each case on its own
        // A new script per case, so answers and shown dialogs never carry over.
        ui::DialogScript script;
        k.work(script);
        // Stops the test when an ASSERT inside the work lambda failed, since the lambda could only
        // return.
        ASSERT_FALSE(HasFatalFailure());
        if (!k.question.isEmpty()) {
            // Snapshot taken before the refused press. The refusal must leave the screen
            // identical, control for control.
            const QStringList before = Screen();
            script.clearShown();
            // The first press is answered as Escape answers it. The check that follows expects the
            // work kept.
            script.answer(k.escape);
            // A switch of the bar names the sub-program on show.
            const QString question =
                k.question == startOver && !ui::SubProgramOnShow(form).isEmpty()
                    ? ui::SubProgramQuestion(form)
                    : k.question;
            k.press();
            processEvents();
            ASSERT_EQ(script.shown().size(), 1) << script.texts().join('|').toStdString();
            EXPECT_EQ(script.last().text, question);
            EXPECT_EQ(script.last().buttons, k.buttons);
            EXPECT_EQ(script.last().defaultButton, k.defaultButton);
            EXPECT_EQ(Screen(), before) << "refused: the screen shows what it showed";
            // Primes the confirming answer for the second press of the same button.
            script.answer(k.drop);
        }
        script.clearShown();
        // The same button again, now confirmed: one question, or none for a case loaded from a
        // file.
        k.press();
        processEvents();
        EXPECT_EQ(script.shown().size(), k.question.isEmpty() ? 0 : 1)
            << script.texts().join('|').toStdString();
        ExpectNoneOfTheFigures(k.state(), k.name);
        k.fresh();
        // After starting over, the form must report no typed work, so leaving it would not ask
        // again.
        EXPECT_FALSE(ui::HasTypedWork(form));
    }
}

// On the real box, Escape and Enter on "Aktuelle Daten speichern?" keep
// the evaluated matrix: neither counts as "Nein".
TEST_F(DistributionStartOverTest, EscapeAndEnterOnTheSaveQuestionKeepTheMatrix)
{
    TFormNetz* n = Netzform();
    {
        // The script lives only in this block. Once it is destroyed, Neu shows a real QMessageBox,
        // which the timer below answers.
        ui::DialogScript script;
        MatrixTyped(*n, true);
    }
    for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
        QString defaultText;
        // The zero-delay timer fires inside the box's modal loop. It reads the default button's
        // text and then sends the key to the box itself.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (box->defaultButton())
                defaultText = box->defaultButton()->text();
            testing_ui::pressKey(box, key);
        });
        n->BitBtnNeu->Click();
        processEvents();
        EXPECT_EQ(defaultText, QStringLiteral("Abbrechen"));
        // Neither key discarded the matrix, so the second pass meets the same question on the same
        // evaluated matrix.
        EXPECT_TRUE(Netz.CrossImpactEvaluated) << key;
        EXPECT_EQ(Netz.working.names[0], "Qualitaet") << key;
        EXPECT_TRUE(n->PanelAusgabe->isVisible()) << key;
    }
}

// "Öffnen" over an evaluated table or matrix asks whether to save first:
// Escape and the default button answer "Abbrechen", and nothing is opened.
// Over figures typed and not saved it asks as the button that starts a new
// case does: "Nein" is the default and Escape's answer.
TEST_F(DistributionStartOverTest, OpeningOverEvaluatedWorkAsksAndEscapeKeepsIt)
{
    // Defaults fit the evaluated table and matrix. The typed-only cases pass the yes/no start-over
    // question with "Nein" as default.
    struct OpenCase {
        const char* name;
        std::function<void(ui::DialogScript&)> work;
        std::function<void()> open;
        QString question;
        ui::TMsgDlgButtons buttons = ui::mbYesNoCancel;
        ui::TMsgDlgBtn defaultButton = ui::mbCancel;
    };
    TFormETabelle* t = nullptr;
    TFormNetz* n = nullptr;
    TFormAG* g = nullptr;
    const QString startOver = ui::StartOverQuestion();
    const OpenCase cases[] = {
        {"cross-impact matrix typed, not evaluated",
         [&](ui::DialogScript&) {
             n = Netzform();
             MatrixTyped(*n, false);
         },
         [&n] { n->BitBtnOeffnen->Click(); }, startOver, ui::mbYesNo, ui::mbNo},
        {"OHG typed",
         [&](ui::DialogScript&) {
             g = Gewinn();
             OhgTyped(*g, false);
         },
         [&g] { g->BitBtnLaden->Click(); }, startOver, ui::mbYesNo, ui::mbNo},
        {"AG evaluated, back to the entry",
         [&](ui::DialogScript&) {
             g = Gewinn();
             AgTyped(*g);
             // Goes back to the entry after the evaluation. The load button over it must still ask
             // the start-over question.
             g->BitBtn1->Click();
         },
         [&g] { g->BitBtnAGLaden->Click(); }, startOver, ui::mbYesNo, ui::mbNo},
        {"KG evaluated, back to the entry",
         [&](ui::DialogScript&) {
             g = Gewinn();
             KgTyped(*g);
             g->BitBtnKGEin->Click();
         },
         [&g] { g->BitBtnKGLaden->Click(); }, startOver, ui::mbYesNo, ui::mbNo},
        {"decision table",
         [&](ui::DialogScript&) {
             t = Tabelle();
             TableTyped(*t, true);
         },
         [&t] { t->BitBtnLaden->Click(); },
         NetzQuestion("Beim Öffnen einer Tabelle gehen", "die aktuellen Daten verloren.",
                      "Wollen Sie zuerst speichern?")},
        {"cross-impact matrix",
         [&](ui::DialogScript&) {
             n = Netzform();
             MatrixTyped(*n, true);
         },
         [&n] { n->BitBtnOeffnen->Click(); },
         NetzQuestion("Beim Laden eines Netzes", "gehen die aktuellen Daten verloren.",
                      "Aktuelle Daten speichern?")},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DialogScript script;
        c.work(script);
        const QStringList before = Screen();
        script.clearShown();
        // Each box is answered as its default button would answer it: Cancel for yes/no/cancel, No
        // for yes/no.
        script.answer(c.buttons == ui::mbYesNoCancel ? ui::mrCancel : ui::mrNo);
        c.open();
        processEvents();
        ASSERT_EQ(script.shown().size(), 1) << script.texts().join('|').toStdString();
        EXPECT_EQ(script.last().text, c.question);
        EXPECT_EQ(script.last().buttons, c.buttons);
        EXPECT_EQ(script.last().defaultButton, c.defaultButton);
        // The refused open leaves every named control and grid as it was.
        EXPECT_EQ(Screen(), before);
    }
}

// A result table opens at its first cell, whatever the one before was
// scrolled to: partner and capital columns in view.
TEST_F(DistributionStartOverTest, ResultTablesOpenAtTheirLeftEdge)
{
    ui::DialogScript script;
    TFormAG* g = Gewinn();
    OhgTyped(*g, true);
    struct Step {
        const char* name;
        std::function<void()> evaluate;
    };
    const Step steps[] = {
        {"OHG again", [g] { g->BitBtnOHGEin->Click(), g->BitBtnOHGAusgabe->Click(); }},
        {"KG after the OHG",
         [this, g] {
             // The evaluated work is marked kept before KgTyped clicks the next topic's button.
             ui::MarkWorkKept(g);
             KgTyped(*g);
         }},
        {"AG after the KG",
         [this, g] {
             ui::MarkWorkKept(g);
             AgTyped(*g);
         }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(g->PanelGrid->isVisible()) << script.texts().join('|').toStdString();
        // The grid is scrolled to its last column and cell, so the check after evaluation can tell
        // that the view was reset.
        g->StringGrid->MoveTo(g->StringGrid->ColCount() - 1, g->StringGrid->RowCount() - 1);
        g->StringGrid->SetLeftCol(g->StringGrid->ColCount() - 1);
        processEvents();
        // Confirms the scroll took effect. Otherwise the equality checks below would pass without
        // proving anything.
        ASSERT_GT(g->StringGrid->LeftCol(), g->StringGrid->FixedCols());
        s.evaluate();
        processEvents();
        ASSERT_TRUE(g->PanelGrid->isVisible()) << script.texts().join('|').toStdString();
        // After evaluation both the first visible column and the current column are the first
        // non-fixed one.
        EXPECT_EQ(g->StringGrid->LeftCol(), g->StringGrid->FixedCols());
        EXPECT_EQ(g->StringGrid->Col(), g->StringGrid->FixedCols());
    }
}

// After "Neu" the count shows the one element there is, and the side grids
// of the matrix have no rows or columns for elements gone.
TEST_F(DistributionStartOverTest, AfterNeuTheCountAndSideGridsShowOneElement)
{
    ui::DialogScript script;
    TFormNetz* n = Netzform();
    MatrixTyped(*n, false);
    // The count is raised to 5 over the typed matrix before Neu. Leaving the spin edit commits it.
    n->BitBtnPeriode->Click();
    testing_ui::stepCountTo(n->SpinEditZzahl, 5);
    n->BitBtnAusgabe->SetFocus();
    processEvents();
    // The matrix is typed but not evaluated, so Neu asks the yes/no start-over question, and Yes
    // starts over.
    script.yes();
    n->BitBtnNeu->Click();
    EXPECT_EQ(n->SpinEditZzahl->Value(), 1);
    n->BitBtnEntscheidung->Click();
    processEvents();
    // The main grid and both side grids are sized for the single element left, not for the five
    // before Neu.
    EXPECT_EQ(n->StringGrid->RowCount(), 2);
    EXPECT_EQ(n->StringGridRechts->RowCount(), 2);
    EXPECT_EQ(n->StringGridUnten->ColCount(), 2);
    EXPECT_EQ(Netz.working.count, 1);
    n->BitBtnPeriode->Click();
    EXPECT_EQ(n->SpinEditZzahl->Value(), 1);
}

}  // namespace
