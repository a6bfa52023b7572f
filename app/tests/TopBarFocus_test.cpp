// Keyboard only after an evaluation or "Neue Eingabe": the screens where
// the control holding the focus hides. The focus must go into the output
// or entry of the same sub-program; Enter and Space then keep the
// sub-program on screen and its work, never pressing a top-bar button.
#include "app/tests/TopicForm.h"
#include "costs/Absatz.h"
#include "costs/Kostenrechnung.h"
#include "costs/Produktion.h"
#include "costs/U_Kosten1.h"
#include "costs/U_Produkt.h"
#include "costs/absatz1.h"
#include "costs/absatzmittler.h"
#include "costs/umsatz_Auswertung.h"
#include "distribution/F_AG.h"
#include "distribution/Gewinnverteilung.h"
#include "distribution/U_netz.h"
#include "distribution/Vernaxis.h"
#include "distribution/vernaxis.h"
#include "finance/Finanzierung.h"
#include "finance/Investition.h"
#include "finance/U_Inv.h"
#include "finance/U_finanz.h"
#include "rtl/Regional.h"
#include "shell/ReWeQuit.h"
#include "shell/U_Excel.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/StandByMenu.h"
#include "testsupport/TestFiles.h"
#include "testsupport/TopBarFocusCheck.h"
#include "ui/Dialogs.h"
#include "ui/FocusGuard.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using testing_ui::processEvents;

// The user's way to a screen and what must still be there after Enter and
// Space: an empty text when all is, else what went.
struct KeyboardWalk {
    // Label for the walk's SCOPED_TRACE, listing the clicks and keys that lead to the screen, in
    // their order.
    const char* name;
    // Registers, creates and releases the topic's form; release sets the quit flag before
    // deleting, so closing asks nothing.
    TopicForm topic;
    // Drives the freshly shown form to the screen under test and must leave the focus in that
    // screen, outside the top bar.
    std::function<void()> reach;
    // Called before and after each key; returns an empty string while the sub-program and its
    // figures are still there, else the label from unless naming what went.
    std::function<QString()> lost;
};

// A button pressed from the keyboard: focused, then Enter.
void pressByKeyboard(QWidget* button)
{
    // The focus arrives as if by Tab, and the events are processed before Enter so the key reaches
    // the focused button, not the previous focus holder.
    button->setFocus(Qt::TabFocusReason);
    processEvents();
    testing_ui::enter();
    processEvents();
}

// Turns a check into the message lost returns: unless(true, "the network plan") gives "",
// unless(false, "the network plan") gives "the network plan", which EXPECT_EQ then prints.
QString unless(bool kept, const char* what)
{
    return kept ? QString() : QString::fromUtf8(what);
}

// Enters a four-activity plan; each successor list names later activities by their place in this
// list, counting from one (Planung leads to 2 and 3, Bau and Einkauf to 4).
void enterNetworkPlan()
{
    TFormProduktion* f = FormProduktion;
    f->ButtonNetzplan->Click();
    f->BitBtnEingabe->Click();
    struct Activity {
        const char* name;
        const char* duration;
        QStringList successors;
    };
    const Activity plan[] = {{"Planung", "3", {"2", "3"}},
                             {"Bau", "4", {"4"}},
                             {"Einkauf", "2", {"4"}},
                             {"Abnahme", "1", {}}};
    // Next is clicked only after the first three activities, so the fourth stays on the entry when
    // BitBtnEingabeEnde ends it.
    for (int i = 0; i < 4; ++i) {
        f->EditBezeichnung->SetText(QString::fromUtf8(plan[i].name));
        f->EditDauer->SetText(QString::fromLatin1(plan[i].duration));
        // Every successor edit is set, and value(k) gives an empty string past the list's end, so
        // successors left from the previous activity are cleared.
        for (int k = 0; k < ActivityListSize; ++k)
            f->SuccessorEdits[k]->SetText(plan[i].successors.value(k));
        if (i < 3)
            f->BitBtnVor->Click();
    }
    f->BitBtnEingabeEnde->Click();
    processEvents();
    // Both steps by keyboard, since the control holding the focus hides with them; the walk ends
    // with the focus wherever the program put it.
    pressByKeyboard(f->BitBtn5);       // "Auswertung"
    pressByKeyboard(f->BitBtnBeginn);  // "Startdatum"
}

void evaluateStatic()
{
    TFormInv* f = FormInv;
    f->ButtonStat->Click();
    f->SpinEditStat1->SetValue(1);
    f->SpinEditStat2->SetValue(5);
    f->BitBtnStatEin->Click();
    f->EditStatSumme->SetText(QStringLiteral("100000"));
    const QStringList row{QStringLiteral("1000"), QStringLiteral("20000"), QStringLiteral("30"),
                          QStringLiteral("50")};
    // The row goes into grid row 2 from column 1 on: "1000" lands in cell (1,2), "50" in cell
    // (4,2).
    for (int c = 0; c < row.size(); ++c)
        f->StringGrid->SetCells(c + 1, 2, row[c]);
    f->ButtonInvStatEin->Click();
    processEvents();
    // The evaluation button is pressed by keyboard so that it holds the focus when its screen
    // hides it.
    pressByKeyboard(f->BitBtnStatAus);
}

void evaluateDynamicThenNewEntry()
{
    TFormInv* f = FormInv;
    f->ButtonDyn->Click();
    f->SpinEditInvZahl->SetValue(1);
    f->SpinEditInvZeit->SetValue(5);
    f->RadioGroupEinAus->SetItemIndex(0);
    f->Edit2Dyn->SetText(QStringLiteral("10"));
    f->BitBtnDynEin->Click();
    f->EditInvSumme->SetText(QStringLiteral("100000"));
    f->EditInvRestwert->SetText(QStringLiteral("0"));
    f->StringGrid->SetCells(1, 2, QStringLiteral("30000"));
    f->StringGrid->SetCells(2, 2, QStringLiteral("0"));
    f->ButtonInvEin->Click();
    processEvents();
    pressByKeyboard(f->BitBtnDynAus);
    // After "Neue Eingabe" the check still expects the sum 100000 and the rate field starting with
    // "10" on screen.
    pressByKeyboard(f->BitBtnDynNeu);  // "Neue Eingabe"
}

// The static figures of one alternative in the entry grid.
void enterStaticRow(TEdit* sum, const QStringList& row)
{
    // Called twice in the comparison, with BitBtn2 clicked in between; both calls write the same
    // sum edit and grid row 2.
    sum->SetText(QStringLiteral("100000"));
    for (int c = 0; c < row.size(); ++c)
        FormInv->StringGrid->SetCells(c + 1, 2, row[c]);
}

void evaluateComparisonThenNewEntry()
{
    TFormInv* f = FormInv;
    f->ButtonVergl->Click();
    f->SpinEditVerglZahl->SetValue(2);
    f->SpinEditVerglZeit->SetValue(5);
    f->Edit2Vergl->SetText(QStringLiteral("8"));
    f->BitBtnVerglEin->Click();
    enterStaticRow(f->EditVerglSumme, {QStringLiteral("1000"), QStringLiteral("20000"),
                                       QStringLiteral("30"), QStringLiteral("50")});
    // The residual value is set only after the first row, before BitBtn2 is clicked.
    f->EditVerglRestwert->SetText(QStringLiteral("5000"));
    f->BitBtn2->Click();
    enterStaticRow(f->EditVerglSumme, {QStringLiteral("1000"), QStringLiteral("30000"),
                                       QStringLiteral("20"), QStringLiteral("60")});
    f->Button1->Click();
    processEvents();
    pressByKeyboard(f->BitBtnVerglAus);
    pressByKeyboard(f->BitBtnVerglNeu);  // "Neue Eingabe"
}

void evaluatePlantCostsThenNewEntry()
{
    TFormInv* f = FormInv;
    f->ButtonKostenVergleich->Click();
    TEdit* edits[] = {f->EditKostenVergleich1, f->EditKostenVergleich2, f->EditKostenVergleich3,
                      f->EditKostenVergleich4, f->EditKostenVergleich5};
    // Paired by index with the five edits above: "100" goes to EditKostenVergleich1, which the
    // check later reads back.
    const char* figures[] = {"100", "640000", "153", "13000", "246"};
    for (int i = 0; i < 5; ++i)
        edits[i]->SetText(QString::fromLatin1(figures[i]));
    processEvents();
    pressByKeyboard(f->BitBtnKostenVergleichAusgabe);
    pressByKeyboard(f->BitBtnKostenVergleichNeu);  // "Neue Eingabe"
}

void evaluateMakeOrBuyThenNewEntry()
{
    TFormKosten* f = FormKosten;
    f->ButtonEigenFremd->Click();
    TEdit* edits[] = {f->EditEigenFremd1, f->EditEigenFremd2, f->EditEigenFremd3,
                      f->EditEigenFremd4};
    const char* figures[] = {"5000", "23000", "153", "246"};
    for (int i = 0; i < 4; ++i)
        edits[i]->SetText(QString::fromLatin1(figures[i]));
    processEvents();
    pressByKeyboard(f->BitBtnEigenFremdAusgabe);
    pressByKeyboard(f->BitBtnEigenFremdEin);  // "Neue Eingabe"
}

void evaluateInstalmentCredit()
{
    TFormFinanz* f = FormFinanz;
    f->ButtonFremd->Click();
    // The third option; the check after the keys requires the item index to still be 2.
    f->RadioGroupFremd->SetItemIndex(2);
    f->EditKredSumme->SetText(QStringLiteral("10000"));
    f->EditRatenZeit->SetText(QStringLiteral("12"));
    // Written with a decimal comma.
    f->EditMonZins->SetText(QStringLiteral("0,5"));
    processEvents();
    pressByKeyboard(f->BitBtnRaten);
}

// The choice of an option of the turnover analysis by keyboard: Space on its item.
void chooseTurnoverOption(int item)
{
    // Space on the focused radio button selects it, as a keyboard user would choose an option.
    QWidget* b = FormAbsatz->RadioGroupUmsatz->Button(item);
    b->setFocus(Qt::TabFocusReason);
    processEvents();
    testing_ui::pressKey(b, Qt::Key_Space, QStringLiteral(" "));
    processEvents();
}

void analyseExampleTurnover(const QString& folder)
{
    // The example database is copied from the source tree into the temporary folder, and
    // AbsatzFolder points there, so the analysis works on a copy.
    testsupport::WriteAll(folder + QStringLiteral("/demodb.dat"),
                          testsupport::ReadAll(qEnvironmentVariable("QUARVEL_SOURCE_DIR") +
                                               QStringLiteral("/data/daten/absatz/demodb.dat")));
    Absatz.AbsatzFolder = folder;
    FormAbsatz->ButtonUBR->Click();
    processEvents();
    // Items 0 and then 7, chosen in this order.
    chooseTurnoverOption(0);  // BEISPIELDATEN
    chooseTurnoverOption(7);  // UMSATZ-DECKUNGSBEITRAGS-ANALYSE
}

void evaluateAgThenNewEntry()
{
    TFormAG* f = FormAG;
    f->ButtonAG->Click();
    f->RadioGroupAktienArt->SetItemIndex(1);
    f->RadioGroupDivi->SetItemIndex(1);
    processEvents();
    // Ten values in field order; Enter after each moves the focus on, and selectAll makes the
    // typing replace any text already in the focused line edit.
    for (const char* v :
         {"160000000", "13500000", "800000", "3215200", "12540000", "0", "5", "0", "0", "0"}) {
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            e->selectAll();
        testing_ui::type(QString::fromUtf8(v));
        testing_ui::enter();
    }
    processEvents();
    // After the tenth value the focus stands on "Auswertung", so this Enter evaluates.
    testing_ui::enter();  // on "Auswertung"
    processEvents();
    pressByKeyboard(f->BitBtn1);  // "Neue Eingabe"
}

void outputVernaxisMatrix()
{
    TFormNetz* f = FormNetz;
    f->BitBtnNeu->Click();
    f->BitBtnPeriode->Click();
    // Three rows, which the three names then fill from cell (0,1) downward, one Enter between
    // them.
    testing_ui::stepCountTo(f->SpinEditZzahl, 3);
    f->StringGrid->FocusCell(0, 1);
    for (const char* name : {"Preis", "Absatz", "Kosten"}) {
        testing_ui::type(QString::fromUtf8(name));
        testing_ui::enter();
    }
    f->ComboBoxZG->SetText(QStringLiteral("Absatz"));
    f->SpeedButtonPeriode->Click();
    f->BitBtnEntscheidung->Click();
    // Each link is typed into cell (col, row); the check reads it back shifted by one in each
    // index: {1, 3, "-2"} becomes committed.matrix[2][0] == -2.
    const struct {
        int col, row;
        const char* link;
    } links[] = {{2, 1, "1"}, {3, 2, "1"}, {1, 3, "-2"}};
    for (const auto& l : links) {
        f->StringGrid->FocusCell(l.col, l.row);
        testing_ui::type(QString::fromLatin1(l.link));
        testing_ui::enter();
    }
    processEvents();
    pressByKeyboard(f->BitBtnAusgabe);
}

// Each test gets a stand-by menu; TearDown deletes the chart window and clears its pointer, since
// a topic may have created it.
class TopBarFocusWalk : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        menu = testsupport::NewStandByMenu();
    }
    void TearDown() override
    {
        delete FormDiagramm;
        FormDiagramm = nullptr;
        testsupport::DeleteStandByMenu(menu);
        CleanState::TearDown();
    }

    TAboutBox* menu = nullptr;
};

TEST_F(TopBarFocusWalk, EnterAndSpaceAfterAnOutputOrNewEntryStayInTheSubProgram)
{
    // Kept for the whole test: the turnover walk's lambda holds it by reference.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A grid handed to the spreadsheet program goes nowhere here.
    const ExcelOpener previousOpener = SetExcelOpener([](const QString&) { return true; });
    // Each entry pairs a topic with the way to one screen and the check of what must survive Enter
    // and Space there.
    const KeyboardWalk walks[] = {
        {"Produktion: Netzplan, Auswertung, Startdatum",
         topic("Produktion", RegisterProduktion, FormProduktion, ChartQuitConfirmed),
         enterNetworkPlan,
         [] {
             // Four activities were entered, so the count must still be 4.
             return unless(FormProduktion->PanelNP->isVisible() &&
                               FormProduktion->ActivityCount == 4,
                           "the network plan");
         }},
        {"Investition: STATISCH, Auswertung",
         topic("Investition", RegisterInvestition, FormInv, ChartQuitConfirmed), evaluateStatic,
         [] {
             return unless(FormInv->PanelStat->Visible() &&
                               FormInv->EditStatSumme->Text() == QStringLiteral("100000") &&
                               FormInv->PanelStringGridTitel->Caption() ==
                                   QStringLiteral("STATISCHE INVESTITIONSRECHNUNG"),
                           "the static appraisal");
         }},
        {"Investition: DYNAMISCH, Auswertung, Neue Eingabe",
         topic("Investition", RegisterInvestition, FormInv, ChartQuitConfirmed),
         evaluateDynamicThenNewEntry,
         [] {
             return unless(FormInv->PanelDyn->Visible() &&
                               FormInv->EditInvSumme->Text() == QStringLiteral("100000") &&
                               FormInv->Edit2Dyn->Text().startsWith(QStringLiteral("10")),
                           "the dynamic appraisal");
         }},
        {"Investition: VERGLEICH, Auswertung, Neue Eingabe",
         topic("Investition", RegisterInvestition, FormInv, ChartQuitConfirmed),
         evaluateComparisonThenNewEntry,
         [] {
             return unless(FormInv->PanelVergl->Visible() && FormInv->PanelVerglEin->Visible() &&
                               FormInv->Edit2Vergl->Text().startsWith(QStringLiteral("8")),
                           "the comparison entry");
         }},
        {"Investition: KOSTENVERGLEICH, Auswertung, Neue Eingabe",
         topic("Investition", RegisterInvestition, FormInv, ChartQuitConfirmed),
         evaluatePlantCostsThenNewEntry,
         [] {
             return unless(FormInv->PanelKV->Visible() && FormInv->PanelKVEin->Visible() &&
                               FormInv->EditKostenVergleich1->Text() == QStringLiteral("100"),
                           "the plant cost comparison entry");
         }},
        {"Kostenrechnung: Eigen-/Fremdfertigung, Auswertung, Neue Eingabe",
         topic("Kostenrechnung", RegisterKostenrechnung, FormKosten, ReWeQuitConfirmed),
         evaluateMakeOrBuyThenNewEntry,
         [] {
             return unless(FormKosten->PanelEigenFremd->Visible() &&
                               FormKosten->PanelEigenFremdEin->Visible() &&
                               FormKosten->EditEigenFremd1->Text() == QStringLiteral("5000"),
                           "the make-or-buy entry");
         }},
        {"Finanzierung: Fremdfinanzierung, Normierter Ratenkredit, Auswertung",
         topic("Finanzierung", RegisterFinanzierung, FormFinanz, FinanzQuitConfirmed),
         evaluateInstalmentCredit,
         [] {
             return unless(FormFinanz->PanelRate->Visible() &&
                               FormFinanz->RadioGroupFremd->ItemIndex() == 2 &&
                               FormFinanz->EditKredSumme->Text() == QStringLiteral("10000"),
                           "the instalment credit");
         }},
        {"Absatz: Umsatzdeckungsbeitragsrechnung, BEISPIELDATEN, UMSATZ-DECKUNGSBEITRAGS-ANALYSE",
         topic("Absatz", RegisterAbsatz, FormAbsatz, AbsatzQuitConfirmed),
         [&dir] { analyseExampleTurnover(dir.path()); },
         [] {
             return unless(FormAbsatz->PanelUBR->isVisible() &&
                               FormAbsatz->PanelUmsatzAus->isVisible() && Umsatz.ArticleFileOpen,
                           "the turnover analysis");
         }},
        {"Gewinnverteilung: Jahresüberschuss AG, Auswertung, Neue Eingabe",
         topic("Gewinnverteilung", RegisterGewinnverteilung, FormAG, AGQuitConfirmed),
         evaluateAgThenNewEntry,
         [] {
             return unless(FormAG->PanelAGEin->isVisible() &&
                               FormAG->EditAG1->Text() == QStringLiteral("160000000"),
                           "the AG entry");
         }},
        {"Vernaxis: Ausgabe", topic("Vernaxis", RegisterVernaxis, FormNetz, Netz.NetzQuitConfirmed),
         outputVernaxisMatrix,
         [] {
             return unless(FormNetz->PanelAusgabe->isVisible() && Netz.committed.matrix[2][0] == -2,
                           "the Vernaxis output");
         }},
    };
    // Every walk starts from reset global state and a fresh form, so figures from one walk cannot
    // satisfy the next one's check.
    for (const KeyboardWalk& walk : walks) {
        SCOPED_TRACE(walk.name);
        testsupport::ResetAllState();
        walk.topic.registerTopic();
        TForm* form = walk.topic.create();
        testing_ui::showActive(form);
        // No answer is scripted, so any question on the way is only recorded and makes the final
        // expectation fail.
        ui::DialogScript script;  // nothing may be asked on the way
        walk.reach();
        // Asserted before the next line dereferences the focus widget for its message.
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_FALSE(ui::InTopBar(QApplication::focusWidget()))
            << QApplication::focusWidget()->objectName().toStdString();
        // Checked once before any key, so a loss during the walk itself is told apart from one
        // caused by the keys.
        EXPECT_EQ(walk.lost(), QString());
        // The callback runs after each key, with the name of the widget it went to and the key,
        // and checks again.
        testsupport::PressEnterThenSpace([&walk](const std::string& on, int key) {
            EXPECT_EQ(walk.lost(), QString()) << "after key " << key << " on " << on;
        });
        EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
        // Release sets the quit flag and deletes the form; the events processed next let pending
        // deletions run before the next walk.
        walk.topic.release();
        processEvents();
    }
    SetExcelOpener(previousOpener);
}

}  // namespace
