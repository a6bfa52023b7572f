// Every file kind of the finance topics, saved after an evaluation and
// opened in a fresh form of a fresh session: every output screen shows the
// figures it showed before the save.
#include "finance/Finanzierung.h"
#include "finance/Investition.h"
#include "finance/Rechnungswesen.h"
#include "finance/U_Afa.h"
#include "finance/U_Inv.h"
#include "finance/U_ReWe.h"
#include "finance/U_finanz.h"
#include "finance/tests/BalanceScreenDriver.h"
#include "rtl/Regional.h"
#include "rtl/TextFile.h"
#include "shell/Kurs03.h"
#include "shell/ReWeQuit.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/TopBarFocusCheck.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"
#include "testsupport/StandByMenu.h"

namespace {

using testing_ui::processEvents;

// A screen's records start with its name, marked.
QString rtScreenName(const QString& screen)
{
    // rtFirstDifference treats a line starting with "== " as the name of the screen that follows.
    return QStringLiteral("== ") + screen;
}

// A grid as the user reads it: every cell, row by row.
QStringList rtGrid(const QString& screen, const TStringGrid& g)
{
    // The result is the marked name followed by one line per row, with the cells trimmed and
    // joined by "|". A grid of 2×3 cells gives three lines plus the name.
    QStringList out{rtScreenName(screen)};
    for (int r = 0; r < g.RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g.ColCount(); ++c)
            row << g.Cells(c, r).trimmed();
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

// A sheet's texts, each once: a sheet drawn again on showing records its
// texts twice.
QStringList rtSheet(const QString& screen, TBlatt& sheet)
{
    // Duplicates are removed keeping the first occurrence, so the order of the texts is still the
    // drawing order.
    QStringList texts = sheet.Canvas().Texts();
    texts.removeDuplicates();
    return QStringList{rtScreenName(screen)} + texts;
}

// Every grid, label caption and edit text shown on form, by object name.
QStringList rtShown(QWidget* form)
{
    // Only visible controls are recorded, each in the order controlsOf returns them. Labels and
    // edits share a single "Beschriftungen" marker after the grids.
    QStringList out;
    for (const TStringGrid* g : testing_ui::controlsOf<TStringGrid>(form))
        if (g->isVisible())
            out += rtGrid(g->objectName(), *g);
    out << rtScreenName(QStringLiteral("Beschriftungen"));
    for (const TLabel* l : testing_ui::controlsOf<TLabel>(form))
        if (l->isVisible())
            out << l->objectName() + QStringLiteral(": ") + l->Caption();
    for (const TEdit* e : testing_ui::controlsOf<TEdit>(form))
        if (e->isVisible())
            out << e->objectName() + QStringLiteral(": ") + e->Text();
    return out;
}

// The first screen whose records differ, with the two records; empty when
// both agree.
QString rtFirstDifference(const QStringList& before, const QStringList& after)
{
    // The walk goes up to the longer list. value() gives an empty string past the end, so a list
    // that stops early differs at its first missing line. For example, before ["== A","1","2"] and
    // after ["== A","1","3"] give "== A: 2 -> 3".
    QString screen;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        const QString b = before.value(i), a = after.value(i);
        if (b.startsWith(QStringLiteral("== ")))
            screen = b;
        if (a != b)
            return screen + QStringLiteral(": ") + b + QStringLiteral(" -> ") + a;
    }
    return QString();
}

// Enter, Space, Delete and a digit on every output grid shown in the
// active window change no cell.
void rtOutputGridsTakeNoKeys()
{
    // ASSERT_TRUE in a void function returns at once when no window is active.
    QWidget* form = QApplication::activeWindow();
    ASSERT_TRUE(form);
    for (TStringGrid* g : testing_ui::controlsOf<TStringGrid>(form)) {
        if (!g->isVisible())
            continue;
        const QStringList shown = rtGrid(g->objectName(), *g);
        g->setFocus();
        // The cursor moves to the first cell outside the fixed rows and columns, clamped to the
        // last index. With one fixed column and a single column, this is column 0.
        g->MoveTo(std::min(g->FixedCols(), g->ColCount() - 1),
                  std::min(g->FixedRows(), g->RowCount() - 1));
        // Delete is sent with empty text; the other keys carry the character they type.
        const std::pair<int, const char*> keys[] = {
            {Qt::Key_Return, "\r"}, {Qt::Key_Space, " "}, {Qt::Key_Delete, ""}, {Qt::Key_5, "5"}};
        for (const auto& [key, text] : keys)
            testing_ui::pressKey(g, key, QString::fromLatin1(text));
        processEvents();
        // The grid must read the same as the snapshot taken before the keys were pressed.
        EXPECT_EQ(rtFirstDifference(shown, rtGrid(g->objectName(), *g)), QString());
    }
}

// A button is clicked only when it is both visible and enabled, so the "again" helpers work from
// whichever screen the case left on show.
template <class Button>
void rtClickIfShown(Button* button)
{
    if (button->isVisible() && button->isEnabled())
        button->Click();
}

class FileRoundTrip : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        // German settings make typed figures like "2,50" and expected ones like "12.977,03 €" use
        // comma decimals and point separators.
        rtl::SetFormatSettings(rtl::GermanSettings());
        // The depreciation settings file is written into the program folder before the first
        // session starts; the depreciation comparison case checks a suggested rate of "20,00" with
        // these lines in place.
        ASSERT_TRUE(
            rtl::SaveLines(QDir(programDir.path()).filePath("AfA.ini"),
                           {"Höchstsatz", "25", "Vielfaches", "2", "Wortlaut", "das Doppelte"}));
        // These folders are created under the data directory that each session's standby menu is
        // given.
        for (const char* folder : {"daten/invest", "daten/kennzahl", "daten/Bilanz"})
            ASSERT_TRUE(QDir(data.path()).mkpath(QString::fromLatin1(folder)));
        // Every test starts from a new session; the loops below call newSession again for each
        // case.
        newSession();
    }
    void TearDown() override
    {
        // Forms are closed before CleanState tears down, so its checks run after no form remains.
        closeForms();
        CleanState::TearDown();
    }

    // A program start: no form, every topic state and registry as new.
    void newSession()
    {
        // Any forms of the previous session go first; then all state is reset, a new standby menu
        // is made, and the three topics and the chart window are registered again.
        closeForms();
        testsupport::ResetAllState();
        menu = testsupport::NewStandByMenu(programDir.path(), data.path());
        RegisterInvestition();
        RegisterRechnungswesen();
        RegisterFinanzierung();
        CreateChartWindow();
    }
    void closeForms()
    {
        testsupport::CheckAtTearDown();
        // All quit flags are set to true before any form is deleted.
        ChartQuitConfirmed = ReWeQuitConfirmed = FinanzQuitConfirmed = true;
        delete FormInv;
        delete FormReWe;
        delete FormFinanz;
        // The globals are reset to null, so show() creates a new form the next time it is asked.
        FormInv = nullptr;
        FormReWe = nullptr;
        FormFinanz = nullptr;
        delete FormDiagramm;
        FormDiagramm = nullptr;
        testsupport::DeleteStandByMenu(menu);
    }
    // The form is created into the global pointer only when that pointer is null, and it is made
    // active on every call. inv(), rewe() and finanz() therefore always hand back the active form.
    template <class Form>
    Form& show(Form*& global)
    {
        if (!global)
            global = CreateForm<Form>();
        testing_ui::showActive(global);
        return *global;
    }
    TFormInv& inv() { return show(FormInv); }
    TFormReWe& rewe() { return show(FormReWe); }
    TFormFinanz& finanz() { return show(FormFinanz); }

    // --- investment ------------------------------------------------------------

    // DYNAMISCH: two alternatives over four years with varying payments,
    // residual values, taxes and degressive depreciation.
    void enterDynamic()
    {
        // Alternative 1 costs 100000 with a residual value of 8000; alternative 2 costs 110000
        // with none. Payments rise 5000, 6000, 7000, 8000 over grid rows 2 to 5.
        TFormInv& f = inv();
        f.ButtonDyn->Click();
        f.SpinEditInvZahl->SetValue(2);
        f.SpinEditInvZeit->SetValue(4);
        f.RadioGroupEinAus->SetItemIndex(1);
        f.Edit2Dyn->SetText("9");
        f.Edit1Dyn->SetText("35");
        f.RadioGroupAbschr->SetItemIndex(1);
        f.BitBtnDynEin->Click();
        const QStringList receipts[2] = {{"42000", "38000", "35000", "30000"},
                                         {"25000", "30000", "45000", "50000"}};
        for (int a = 0; a < 2; ++a) {
            f.EditInvSumme->SetText(a == 0 ? "100000" : "110000");
            f.EditInvRestwert->SetText(a == 0 ? "8000" : "0");
            for (int j = 0; j < 4; ++j) {
                f.StringGrid->SetCells(1, j + 2, receipts[a][j]);
                f.StringGrid->SetCells(2, j + 2, QString::number(5000 + 1000 * j));
            }
            // ">" moves on only after the first alternative, so the second is typed into the same
            // grid.
            if (a == 0)
                f.BitBtnInvVor->Click();
        }
        f.ButtonInvEin->Click();
        f.BitBtnDynAus->Click();
    }
    void openDynamic(const QString& file)
    {
        TFormInv& f = inv();
        f.ButtonDyn->Click();
        script.fileName(file);
        f.BitBtnDynLaden->Click();
        // The file holds no depreciation kind: the evaluation asks, the
        // user answers with the kind the case was saved with.
        f.BitBtnDynAus->Click();
        // The first evaluation must stop with this prompt; the second one, after the kind is
        // chosen, runs.
        EXPECT_EQ(script.last().text, "Bitte Abschreibungsart wählen!");
        f.RadioGroupAbschr->SetItemIndex(1);
        f.BitBtnDynAus->Click();
    }
    QStringList dynamicScreens()
    {
        TFormInv& f = inv();
        // The three value labels come first, then each output grid.
        QStringList out{f.LabelDynSummeWert->Caption(), f.LabelDynAbschrWert->Caption(),
                        f.LabelDynSteuerWert->Caption()};
        f.BitBtnDynAus1->Click();
        out += rtGrid("Auswertung 1", *f.StringGrid);
        f.BitBtnDynAus2->Click();
        out += rtGrid("Auswertung 2", *f.StringGrid);
        f.BitBtn4->Click();
        out += rtGrid("Überschüsse 1", *f.StringGrid);
        f.BitBtnAVor->Click();
        out += rtGrid("Überschüsse 2", *f.StringGrid);
        f.BitBtnDynAus3->Click();
        // There are five methods with two alternatives each, so ten grids are recorded. "<"-style
        // BitBtnAzurueck returns to the method choice after each method.
        for (int method = 0; method < 5; ++method) {
            f.RadioGroupExkurs->SetItemIndex(method);
            for (int a = 1; a <= 2; ++a) {
                const QString screen =
                    QStringLiteral("Methode %1, Alternative %2").arg(method).arg(a);
                out += rtGrid(screen, *f.StringGrid);
                out << f.LabelDynKapital->Caption() << f.LabelDynKapitalWert->Caption();
                f.BitBtnAVor->Click();
            }
            f.BitBtnAzurueck->Click();
        }
        return out;
    }
    void saveDynamic(const QString& file)
    {
        // The save runs from "Neue Eingabe". The script is given the file name before the click
        // that asks for it.
        inv().BitBtnDynNeu->Click();
        script.fileName(file);
        inv().BitBtnDynSpeichern->Click();
    }

    // STATISCH: two alternatives over three years, varying figures.
    void enterStatic()
    {
        TFormInv& f = inv();
        f.ButtonStat->Click();
        f.SpinEditStat1->SetValue(2);
        f.SpinEditStat2->SetValue(3);
        f.RadioGroupStatEinAus->SetItemIndex(1);
        f.BitBtnStatEin->Click();
        for (int a = 0; a < 2; ++a) {
            f.EditStatSumme->SetText(a == 0 ? "120000" : "90000");
            for (int j = 0; j < 3; ++j) {
                // Column 1 grows by 100 per year and 50 per alternative; for example, alternative
                // 2 in year 3 gives 1000+200+50 = 1250.
                const QStringList row = {QString::number(1000 + 100 * j + 50 * a),
                                         QString::number(20000 + 1000 * a), a ? "30" : "25",
                                         a ? "60" : "65"};
                for (int c = 0; c < row.size(); ++c)
                    f.StringGrid->SetCells(c + 1, j + 2, row[c]);
            }
            if (a == 0)
                f.BitBtnStatInvVor->Click();
        }
        f.ButtonInvStatEin->Click();
        f.BitBtnStatAus->Click();
    }
    void openStatic(const QString& file)
    {
        TFormInv& f = inv();
        f.ButtonStat->Click();
        script.fileName(file);
        f.BitBtnStatLaden->Click();
        f.BitBtnStatAus->Click();
    }
    // The static case has a single output grid.
    QStringList staticScreens() { return rtGrid("Statisch", *inv().StringGrid); }
    void saveStatic(const QString& file)
    {
        inv().BitBtnStatNeu->Click();
        script.fileName(file);
        inv().BitBtnStatSpeichern->Click();
    }

    // VERGLEICH: two alternatives over five years, constant figures.
    void enterComparison()
    {
        TFormInv& f = inv();
        f.ButtonVergl->Click();
        f.SpinEditVerglZahl->SetValue(2);
        f.SpinEditVerglZeit->SetValue(5);
        f.Edit2Vergl->SetText("8");
        f.BitBtnVerglEin->Click();
        // The figures are constant over the five years, so only grid row 2 is filled.
        const QStringList rows[2] = {{"1000", "20000", "30", "55"}, {"1000", "30000", "20", "62"}};
        for (int a = 0; a < 2; ++a) {
            f.EditVerglSumme->SetText("100000");
            f.EditVerglRestwert->SetText(a == 0 ? "5000" : "0");
            for (int c = 0; c < rows[a].size(); ++c)
                f.StringGrid->SetCells(c + 1, 2, rows[a][c]);
            if (a == 0)
                f.BitBtn2->Click();
        }
        f.Button1->Click();
        f.BitBtnVerglAus->Click();
    }
    void openComparison(const QString& file)
    {
        TFormInv& f = inv();
        f.ButtonVergl->Click();
        script.fileName(file);
        f.BitBtnVerglLaden->Click();
        f.BitBtnVerglAus->Click();
    }
    QStringList comparisonScreens()
    {
        TFormInv& f = inv();
        QStringList out = rtGrid("Auswertung", *f.StringGrid);
        f.BitBtnverglAus1->Click();
        out += rtGrid("Dynamisch", *f.StringGrid);
        f.BitBtnVergl2->Click();
        out += rtGrid("Amortisation", *f.StringGrid);
        f.BitBtn1->Click();
        out += rtGrid("Statisch", *f.StringGrid);
        f.BitBtnVerglExkurs->Click();
        for (int method = 0; method < 5; ++method) {
            f.RadioGroupVerglExkurs->SetItemIndex(method);
            for (int a = 1; a <= 2; ++a) {
                const QString screen =
                    QStringLiteral("Detail %1, Alternative %2").arg(method).arg(a);
                out += rtGrid(screen, *f.StringGrid);
                out << f.LabelVerglKapital->Caption() << f.LabelVerglKapitalWert->Caption();
                f.BitBtnAVor->Click();
            }
            f.BitBtnAzurueck->Click();
        }
        return out;
    }
    void saveComparison(const QString& file)
    {
        inv().BitBtnVerglNeu->Click();
        script.fileName(file);
        inv().BitBtnVerglSpeichern->Click();
    }

    // --- key figures -----------------------------------------------------------

    // Three periods typed into the grid, each cell closed with Enter.
    void enterKeyFigures()
    {
        TFormReWe& f = rewe();
        f.ButtonBetrieb->Click();
        f.SpinEditBetrieb->SetValue(3);
        f.BitBtnBetriebEin->Click();
        // There is one list per grid column, holding its three periods in order from row 3, and
        // Enter closes each entry. Column 4 receives only Enter presses, so no figures are typed
        // into it.
        const QStringList columns[7] = {
            {"100", "200", "150"}, {"50", "80", "60"},    {"2,50", "3", "4,10"}, {"", "", ""},
            {"200", "500", "450"}, {"500", "400", "800"}, {"500", "600", "20"}};
        for (int c = 0; c < 7; ++c) {
            f.StringGrid->FocusCell(c + 1, 3);
            for (const QString& text : columns[c])
                testing_ui::type(text + QStringLiteral("\r"));
        }
        f.BitBtnGridEingabeEnde->Click();
        f.BitBtnBetriebAus->Click();
    }
    void openKeyFigures(const QString& file)
    {
        TFormReWe& f = rewe();
        f.ButtonBetrieb->Click();
        script.fileName(file);
        f.BitBtnlBetriebLaden->Click();
        f.BitBtnBetriebAus->Click();
    }
    QStringList keyFigureScreens()
    {
        TFormReWe& f = rewe();
        // Screen names come from the panel captions, so a changed title also counts as a
        // difference.
        QStringList out = rtGrid(f.PanelStringGridTitel->Caption(), *f.StringGrid);
        f.BitBtnBetriebAus1->Click();
        out += rtGrid(f.PanelStringGridTitel->Caption(), *f.StringGrid);
        f.BitBtn8->Click();
        // The three key-figure pages are recorded one after another, with "+" between them.
        for (int k = 1; k <= 3; ++k) {
            out += rtGrid(f.PanelBetrZahl->Caption(), *f.StringGrid);
            f.BitBtnBetrPlus->Click();
        }
        return out;
    }
    void saveKeyFigures(const QString& file)
    {
        rewe().SpeedButtonBetriebNeu->Click();
        script.fileName(file);
        rewe().BitBtnBetriebSpeichern->Click();
    }

    // --- balance analysis, the same screen on two forms -------------------------------

    template <class Form>
    void enterBalance(Form& f)
    {
        // Both columns get the example balance. Column 2 then differs in its first asset, 900
        // instead of 400, and its second liability, 350 instead of 200.
        OpenBalanceGrids(f, 2);
        EnterBalanceExample(f, 1);
        EnterBalanceExample(f, 2);
        f.StringGridBilAktiv->SetCells(2, 1, "900");
        f.StringGridBilPassiv->SetCells(2, 2, "350");
        f.BitBtnBilanzEinEnde->Click();
        f.BitBtnGuV->Click();
        const char* expenses[2][6] = {{"700", "400", "80", "30", "60", "5"},
                                      {"900", "300", "120", "45", "70", "0"}};
        // Column 1 includes a negative earning of -20.
        const char* earnings[2][4] = {{"1500", "-20", "40", "10"}, {"1600", "30", "0", "0"}};
        for (int j = 1; j <= 2; ++j) {
            for (int r = 0; r < 6; ++r)
                f.StringGridGuVAufw->SetCells(j, r + 1, QString::fromLatin1(expenses[j - 1][r]));
            for (int r = 0; r < 4; ++r)
                f.StringGridGuVErtr->SetCells(j, r + 1, QString::fromLatin1(earnings[j - 1][r]));
        }
        f.BitBtnGUVEinEnde->Click();
        f.BitBtn6->Click();
    }
    template <class Form>
    void openBalance(Form& f, const QString& file)
    {
        f.ButtonKennzahlen->Click();
        script.fileName(file);
        f.OpenButton->Click();
        f.BitBtn6->Click();
    }
    // Both forms are passed as BalanceScreenControls, so one capture serves both.
    QStringList balanceScreens(BalanceScreenControls& f)
    {
        f.BalanceViewButton->Click();
        QStringList out = rtGrid("Bilanz Aktiva", *f.StringGridBilAktiv);
        out += rtGrid("Bilanz Passiva", *f.StringGridBilPassiv);
        f.BitBtn7->Click();
        out += rtGrid("GuV", *f.StringGridGuV);
        f.BitBtnAnalyse->Click();
        // Recording is switched on once; each view clears the record first, so only its own texts
        // are captured.
        f.ViewSheet->Canvas().SetRecording(true);
        for (int view = 0; view < f.ViewRadioGroup->Items().size(); ++view) {
            f.ViewSheet->Canvas().ClearRecord();
            f.ViewRadioGroup->SetItemIndex(view);
            // The click handler is run explicitly after the index is set, as in the balance cases
            // elsewhere.
            f.ViewRadioGroup->OnClick();
            out += rtSheet(QStringLiteral("Kennzahlen %1").arg(view), *f.ViewSheet);
        }
        return out;
    }
    void saveBalance(BalanceScreenControls& f, const QString& file)
    {
        f.SpeedButton26->Click();
        script.fileName(file);
        f.SaveButton->Click();
    }

    // --- going back without a change ----------------------------------------------------

    // Through every alternative with ">" and back with "<", typing nothing.
    template <class Form>
    void stepThrough(Form& f, TBitBtn* back, TBitBtn* next, int count)
    {
        // The walk goes forward count−1 times, back the same number of times, and forward again,
        // ending on the last alternative. With count 2 this is ">", "<", ">". f itself is unused.
        for (int a = 1; a < count; ++a)
            next->Click();
        for (int a = 1; a < count; ++a)
            back->Click();
        for (int a = 1; a < count; ++a)
            next->Click();
        (void)f;
    }
    // With stepping, or "Eingabe beenden" on the first alternative at once.
    void dynamicAgain(bool stepping = true)
    {
        // Passing false skips the stepping, so "Eingabe beenden" is clicked on the first
        // alternative.
        TFormInv& f = inv();
        rtClickIfShown(f.BitBtnDynNeu);
        rtClickIfShown(f.BitBtnDynEin);
        if (stepping)
            stepThrough(f, f.BitBtnInvZurueck, f.BitBtnInvVor, f.SpinEditInvZahl->Value());
        f.ButtonInvEin->Click();
        f.BitBtnDynAus->Click();
    }
    // Two alternatives over four constant years: the first in unit figures
    // whose totals the grid rounds (22,5 and 37,5), the second in totals.
    void enterMixedStaticKinds(bool comparison)
    {
        TFormInv& f = inv();
        if (comparison) {
            f.ButtonVergl->Click();
            f.SpinEditVerglZahl->SetValue(2);
            f.SpinEditVerglZeit->SetValue(4);
            f.Edit2Vergl->SetText("8");
            f.BitBtnVerglEin->Click();
        } else {
            f.ButtonStat->Click();
            f.SpinEditStat1->SetValue(2);
            f.SpinEditStat2->SetValue(4);
            f.BitBtnStatEin->Click();
        }
        TEdit* sum = comparison ? f.EditVerglSumme : f.EditStatSumme;
        // The second alternative switches the kind only after its first cell is typed, so "4" goes
        // in while kind 0 is still selected.
        TRadioGroup* kind = comparison ? f.RadioGroup1 : f.RadioGroupStatArt;
        kind->SetItemIndex(0);
        sum->SetText("1000");
        const QStringList units = {"5", "10", "2,5", "7,5"};
        for (int c = 0; c < units.size(); ++c)
            f.StringGrid->SetCells(c + 1, 2, units[c]);
        (comparison ? f.BitBtn2 : f.BitBtnStatInvVor)->Click();
        sum->SetText("2000");
        f.StringGrid->SetCells(1, 2, "4");
        kind->SetItemIndex(1);
        f.StringGrid->SetCells(5, 2, "300");
        f.StringGrid->SetCells(6, 2, "400");
        (comparison ? f.Button1 : f.ButtonInvStatEin)->Click();
        (comparison ? f.BitBtnVerglAus : f.BitBtnStatAus)->Click();
    }
    void staticAgain()
    {
        TFormInv& f = inv();
        rtClickIfShown(f.BitBtnStatNeu);
        rtClickIfShown(f.BitBtnStatEin);
        stepThrough(f, f.BitBtnStatInvZurueck, f.BitBtnStatInvVor, f.SpinEditStat1->Value());
        f.ButtonInvStatEin->Click();
        f.BitBtnStatAus->Click();
    }
    void comparisonAgain()
    {
        TFormInv& f = inv();
        rtClickIfShown(f.BitBtnVerglNeu);
        rtClickIfShown(f.BitBtnVerglEin);
        // For the comparison, BitBtn3 steps back and BitBtn2 steps forward.
        stepThrough(f, f.BitBtn3, f.BitBtn2, f.SpinEditVerglZahl->Value());
        f.Button1->Click();
        f.BitBtnVerglAus->Click();
    }
    void keyFiguresAgain()
    {
        TFormReWe& f = rewe();
        rtClickIfShown(f.SpeedButtonBetriebNeu);
        rtClickIfShown(f.BitBtnBetriebEin);
        // The grid entry is closed only when it is on show.
        rtClickIfShown(f.BitBtnGridEingabeEnde);
        f.BitBtnBetriebAus->Click();
    }
    void balanceAgain(BalanceScreenControls& f)
    {
        rtClickIfShown(f.SpeedButton26);
        rtClickIfShown(f.BitBtnBilanzEinEnde);
        rtClickIfShown(f.BitBtnGuV);
        rtClickIfShown(f.BitBtnGUVEinEnde);
        f.BitBtn6->Click();
    }

    // The dynamic case of two alternatives over four constant years, taxed
    // at 40 % with degressive depreciation at 8 %.
    void enterTaxedDynamic()
    {
        // Edit1Dyn gets 40 and Edit2Dyn gets 8, as the comment above reads them. Only row 2 is
        // filled, so every year repeats the same receipts and payments.
        TFormInv& f = inv();
        f.ButtonDyn->Click();
        f.Edit1Dyn->SetText("40");
        f.Edit2Dyn->SetText("8");
        f.SpinEditInvZahl->SetValue(2);
        f.SpinEditInvZeit->SetValue(4);
        f.RadioGroupEinAus->SetItemIndex(0);
        f.RadioGroupAbschr->SetItemIndex(1);
        f.BitBtnDynEin->Click();
        const char* rows[2][4] = {{"100000", "0", "60000", "25000"},
                                  {"120000", "10000", "70000", "30000"}};
        for (int a = 0; a < 2; ++a) {
            f.EditInvSumme->SetText(rows[a][0]);
            f.EditInvRestwert->SetText(rows[a][1]);
            f.StringGrid->SetCells(1, 2, rows[a][2]);
            f.StringGrid->SetCells(2, 2, rows[a][3]);
            if (a == 0)
                f.BitBtnInvVor->Click();
        }
        f.ButtonInvEin->Click();
        f.BitBtnDynAus->Click();
    }
    // Alternative 1 as receipts and payments, alternative 2 as surpluses.
    void enterMixedKinds()
    {
        TFormInv& f = inv();
        f.ButtonDyn->Click();
        f.Edit1Dyn->SetText("0");
        f.Edit2Dyn->SetText("10");
        f.SpinEditInvZahl->SetValue(2);
        f.SpinEditInvZeit->SetValue(3);
        f.RadioGroupEinAus->SetItemIndex(0);
        f.BitBtnDynEin->Click();
        f.EditInvSumme->SetText("100000");
        f.EditInvRestwert->SetText("1111");
        f.StringGrid->SetCells(1, 2, "51111");
        f.StringGrid->SetCells(2, 2, "11111");
        f.BitBtnInvVor->Click();
        f.EditInvSumme->SetText("200000");
        f.EditInvRestwert->SetText("2222");
        // The second alternative's kind is switched before its single surplus figure goes into
        // column 3.
        f.RadioGroupDynArt->SetItemIndex(1);
        f.StringGrid->SetCells(3, 2, "62222");
        f.ButtonInvEin->Click();
        f.BitBtnDynAus->Click();
    }
    QStringList dynamicResultScreens()
    {
        TFormInv& f = inv();
        f.BitBtnDynAus1->Click();
        QStringList out = rtGrid("Auswertung 1", *f.StringGrid);
        f.BitBtnDynAus2->Click();
        out += rtGrid("Auswertung 2", *f.StringGrid);
        // The surplus screens are captured only when their button is on show.
        if (f.BitBtn4->isVisible()) {
            f.BitBtn4->Click();
            out += rtGrid(QStringLiteral("Überschüsse 1"), *f.StringGrid);
            f.BitBtnAVor->Click();
            out += rtGrid(QStringLiteral("Überschüsse 2"), *f.StringGrid);
        }
        return out;
    }

    // Depreciation: VERGLEICH with a degressive rate of 20 instead of the
    // 25 suggested, then WIRKUNGEN, then VERGLEICH again.
    void enterDepreciationComparison()
    {
        TFormReWe& f = rewe();
        f.ButtonAfa->Click();
        f.RadioGroupAfaArt->SetItemIndex(AfaItemComparison);
        f.EditAfaEin1->SetText("10000");
        f.EditAfaEin2->SetText("10");
        f.EditAfaEin2->setFocus();
        // Enter on the years field fills the rate field; the check expects "20,00" there before it
        // is overwritten with 15.
        testing_ui::enter();
        EXPECT_EQ(f.EditAfaEin3->Text().trimmed(), "20,00");
        f.EditAfaEin3->SetText("15");
        f.EditZinsAfa1->SetText("40");
        f.EditZinsAfa2->SetText("10");
        f.BitBtnAfaAus->Click();
    }
    QStringList depreciationComparisonScreens()
    {
        TFormReWe& f = rewe();
        QStringList out = rtShown(&f);
        // The tax grid follows the shown controls.
        f.BitBtnAfaSteuer->Click();
        out += rtGrid("Steuern", *f.StringGrid);
        return out;
    }
    void depreciationAgain()
    {
        TFormReWe& f = rewe();
        // "Neue Eingabe", then the effect view is evaluated, then "Neue Eingabe" again and the
        // comparison view evaluated, with nothing retyped in between.
        f.SpeedButtonAfaNeu->Click();
        f.RadioGroupAfaArt->SetItemIndex(AfaItemEffect);
        f.BitBtnAfaAus->Click();
        f.SpeedButtonAfaNeu->Click();
        f.RadioGroupAfaArt->SetItemIndex(AfaItemComparison);
        f.BitBtnAfaAus->Click();
    }

    // The sub-programs of "Finanzierung": each typed, then evaluated with its
    // "Auswertung"; the screens are what the form shows then.
    // The screen shown, then the screen of each output button.
    QStringList finanzScreens(std::initializer_list<TBitBtn*> outputs = {})
    {
        TFormFinanz& f = finanz();
        // The first capture is the shown screen together with the sheet.
        QStringList out = rtShown(&f) + rtSheet(QStringLiteral("Blatt"), *f.Blatt);
        for (TBitBtn* b : outputs) {
            // The record is cleared before each output button, so the sheet holds only what that
            // button draws.
            f.Blatt->Canvas().ClearRecord();
            b->Click();
            processEvents();
            out += rtShown(&f) + rtSheet(b->objectName(), *f.Blatt);
        }
        return out;
    }
    void finanzEvaluate(TBitBtn* evaluate)
    {
        // Recording is switched on and cleared before the click, so the sheet holds only this
        // evaluation's drawing.
        finanz().Blatt->Canvas().SetRecording(true);
        finanz().Blatt->Canvas().ClearRecord();
        evaluate->Click();
        processEvents();
    }
    void finanzType(std::initializer_list<std::pair<TEdit*, const char*>> fields)
    {
        for (const auto& [edit, text] : fields)
            edit->SetText(QString::fromUtf8(text));
    }
    template <class Button>
    void finanzAgain(Button* neu, TBitBtn* evaluate)
    {
        // "Neu" is clicked only when it is visible and enabled, then the evaluation runs again
        // with whatever the entry holds.
        rtClickIfShown(neu);
        finanzEvaluate(evaluate);
    }

    // Both temporary folders are removed when the fixture is destroyed.
    QTemporaryDir programDir, data;
    TAboutBox* menu = nullptr;
    // This one script answers the dialogs for every helper in the fixture.
    ui::DialogScript script;
};

TEST_F(FileRoundTrip, EveryOutputScreenShowsTheSavedFiguresAgain)
{
    struct Case {
        const char* kind;
        const char* file;
        std::function<void()> enterAndEvaluate;
        std::function<QStringList()> screens;
        std::function<void(const QString&)> save, openAndEvaluate;
    };
    // There are six file kinds, and both balance forms save the same screen.
    const Case cases[] = {
        {"DYNAMISCH", "fall.dyn", [&] { enterDynamic(); }, [&] { return dynamicScreens(); },
         [&](const QString& f) { saveDynamic(f); }, [&](const QString& f) { openDynamic(f); }},
        {"STATISCH", "fall.sta", [&] { enterStatic(); }, [&] { return staticScreens(); },
         [&](const QString& f) { saveStatic(f); }, [&](const QString& f) { openStatic(f); }},
        {"VERGLEICH", "fall.vgl", [&] { enterComparison(); }, [&] { return comparisonScreens(); },
         [&](const QString& f) { saveComparison(f); },
         [&](const QString& f) { openComparison(f); }},
        {"Betriebliche Kennzahlen", "fall.bkz", [&] { enterKeyFigures(); },
         [&] { return keyFigureScreens(); }, [&](const QString& f) { saveKeyFigures(f); },
         [&](const QString& f) { openKeyFigures(f); }},
        {"Jahresabschlußanalyse", "rewe.bil", [&] { enterBalance(rewe()); },
         [&] { return balanceScreens(rewe()); }, [&](const QString& f) { saveBalance(rewe(), f); },
         [&](const QString& f) { openBalance(rewe(), f); }},
        {"Finanzierung Kennzahlen", "finanz.bil", [&] { enterBalance(finanz()); },
         [&] { return balanceScreens(finanz()); },
         [&](const QString& f) { saveBalance(finanz(), f); },
         [&](const QString& f) { openBalance(finanz(), f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        newSession();
        c.enterAndEvaluate();
        const QStringList before = c.screens();
        // More than ten lines are required, so an empty capture cannot pass the comparison
        // trivially.
        ASSERT_GT(before.size(), 10);
        script.clearShown();
        c.save(QString::fromLatin1(c.file));
        // The save must have shown a message, and its last message must start with "Datei wurde
        // ge".
        ASSERT_FALSE(script.texts().isEmpty());
        ASSERT_TRUE(script.texts().last().startsWith("Datei wurde ge"))
            << script.texts().last().toStdString();

        // Opening happens in a new session, so nothing of the entry survives except the file.
        newSession();
        script.clearShown();
        c.openAndEvaluate(QString::fromLatin1(c.file));
        // Every captured line must match, in the same order.
        EXPECT_EQ(c.screens(), before);

        // What the loader took saves again so that it opens the same.
        const QString again = QStringLiteral("wieder_") + QString::fromLatin1(c.file);
        // A second save, made from the loaded case, must open to the same screens in yet another
        // session.
        c.save(again);
        newSession();
        c.openAndEvaluate(again);
        EXPECT_EQ(rtFirstDifference(before, c.screens()), QString())
            << script.texts().join(QLatin1Char('|')).toStdString();

        // No key rewrites a cell of an output grid.
        rtOutputGridsTakeNoKeys();
    }
}

// Evaluated, left the way a user leaves it (Enter and Space on the focused
// control, "Neue Eingabe", every alternative stepped through without
// typing, "Eingabe beenden") and evaluated again: every output screen
// shows the same figures.
TEST_F(FileRoundTrip, EveryOutputScreenShowsTheSameFiguresAfterGoingBack)
{
    struct Case {
        const char* name;
        std::function<void()> enterAndEvaluate;
        std::function<QStringList()> screens;
        std::function<void()> backAndEvaluate;
        // An empty figure imposes nothing here, because filtering with "" keeps every line.
        const char* shown;  // a figure the first evaluation shows
    };
    const Case cases[] = {
        {"DYNAMISCH", [&] { enterDynamic(); }, [&] { return dynamicScreens(); },
         [&] { dynamicAgain(); }, ""},
        {"DYNAMISCH nach Steuern", [&] { enterTaxedDynamic(); },
         [&] { return dynamicResultScreens(); }, [&] { dynamicAgain(); }, "12.977,03 €"},
        {"DYNAMISCH nach Steuern, gleich beendet", [&] { enterTaxedDynamic(); },
         [&] { return dynamicResultScreens(); }, [&] { dynamicAgain(false); }, "12.977,03 €"},
        {"DYNAMISCH, Ein-/Auszahlungen und Überschüsse", [&] { enterMixedKinds(); },
         [&] { return dynamicResultScreens(); }, [&] { dynamicAgain(); }, "308,79 €"},
        {"STATISCH", [&] { enterStatic(); }, [&] { return staticScreens(); },
         [&] { staticAgain(); }, ""},
        {"VERGLEICH", [&] { enterComparison(); }, [&] { return comparisonScreens(); },
         [&] { comparisonAgain(); }, ""},
        {"STATISCH, Stückgrößen und Gesamtgrößen", [&] { enterMixedStaticKinds(false); },
         [&] { return staticScreens(); }, [&] { staticAgain(); }, "4,50"},
        {"VERGLEICH, Stückgrößen und Gesamtgrößen", [&] { enterMixedStaticKinds(true); },
         [&] { return comparisonScreens(); }, [&] { comparisonAgain(); }, "4,50"},
        {"Abschreibungen, Vergleich", [&] { enterDepreciationComparison(); },
         [&] { return depreciationComparisonScreens(); }, [&] { depreciationAgain(); }, "15,00 %"},
        {"Betriebliche Kennzahlen", [&] { enterKeyFigures(); }, [&] { return keyFigureScreens(); },
         [&] { keyFiguresAgain(); }, ""},
        {"Jahresabschlußanalyse", [&] { enterBalance(rewe()); },
         [&] { return balanceScreens(rewe()); }, [&] { balanceAgain(rewe()); }, ""},
        {"Finanzierung Kennzahlen", [&] { enterBalance(finanz()); },
         [&] { return balanceScreens(finanz()); }, [&] { balanceAgain(finanz()); }, ""},
        {"Selbstfinanzierung",
         [&] {
             // Depreciation kind 0 with the figures 10, 10000, 5 and 0.
             TFormFinanz& f = finanz();
             f.ButtonSelbst->Click();
             f.RadioGroupAbschrArt->SetItemIndex(0);
             finanzType({{f.EditAbschr1, "10"},
                         {f.EditAbschr2, "10000"},
                         {f.EditAbschr3, "5"},
                         {f.EditAbschr5, "0"}});
             finanzEvaluate(f.BitBtnAbschreibung);
         },
         [&] { return finanzScreens(); },
         [&] { finanzAgain(finanz().SpeedButtonAbschrNeu, finanz().BitBtnAbschreibung); }, ""},
        {"Kapitalerhöhung",
         [&] {
             TFormFinanz& f = finanz();
             f.ButtonEigen->Click();
             finanzType({{f.EditKapAgEin1, "1000000"},
                         {f.EditKapAgEin2, "1200000"},
                         {f.EditKapAgEin4, "5"},
                         {f.EditKapAgEin5, "300"},
                         {f.EditKapAgEin6, "200"}});
             finanzEvaluate(f.BitBtnEigenAus);
         },
         [&] {
             TFormFinanz& f = finanz();
             // The first output button's screen comes first; then "Bezugsrechtshandel" is answered
             // with 100 shares held, and its sheet is recorded under its own name.
             QStringList out = finanzScreens({f.BitBtnEigenA1});
             f.BitBtnEigenA2->Click();
             f.EditAltAktien->SetText("100");
             f.Blatt->Canvas().ClearRecord();
             f.BitBtnAltAktien->Click();
             processEvents();
             return out + rtShown(&f) + rtSheet(QStringLiteral("Bezugsrecht"), *f.Blatt);
         },
         [&] {
             // Enter on "Bezugsrechtshandel" asks again for the shares held.
             TFormFinanz& f = finanz();
             // The shares are typed again only when the field is on show.
             if (f.EditAltAktien->isVisible()) {
                 f.EditAltAktien->SetText("100");
                 f.BitBtnAltAktien->Click();
             }
             finanzAgain(f.BitBtnEigenNeu, f.BitBtnEigenAus);
         },
         ""},
        {"Annuitätendarlehen",
         [&] {
             TFormFinanz& f = finanz();
             f.ButtonFremd->Click();
             f.RadioGroupFremd->SetItemIndex(0);
             finanzType({{f.EditSumme, "100000"},
                         {f.EditZinssatz, "8"},
                         {f.EditKurs, "95"},
                         {f.EditAnfang, "2"},
                         {f.EditStSatz, "30"}});
             // The annuity case also types a price of 95 and a tax rate of 30.
             finanzEvaluate(f.BitBtnTab1);
         },
         [&] { return finanzScreens(); },
         [&] { finanzAgain(finanz().SpeedButtonAnnuiNeu, finanz().BitBtnTab1); }, ""},
        {"Leasing",
         [&] {
             TFormFinanz& f = finanz();
             f.ButtonFremd->Click();
             f.RadioGroupFremd->SetItemIndex(1);
             // The leasing figures: a rate of 3000 and a price of 2000, as 3/10 and 2/10 of a cost
             // of 10000.
             finanzType({{f.EditAnschaffkosten, "10000"},
                         {f.EditNutzdauer, "5"},
                         {f.EditLKZinssatz, "10"},
                         {f.EditLKLaufzeit, "5"},
                         {f.EditLKMietzeit, "3"},
                         {f.EditLKRate, "3000"},
                         {f.EditLKKaufpreis, "2000"}});
             finanzEvaluate(f.BitBtnLeasing);
         },
         [&] { return finanzScreens(); },
         [&] { finanzAgain(finanz().SpeedButtonLeasingNeu, finanz().BitBtnLeasing); }, ""},
        {"Ratenkredit",
         [&] {
             TFormFinanz& f = finanz();
             f.ButtonFremd->Click();
             f.RadioGroupFremd->SetItemIndex(2);
             finanzType(
                 {{f.EditKredSumme, "10000"}, {f.EditRatenZeit, "12"}, {f.EditMonZins, "0,5"}});
             finanzEvaluate(f.BitBtnRaten);
         },
         [&] { return finanzScreens(); },
         [&] { finanzAgain(finanz().SpeedButtonKreditNeu, finanz().BitBtnRaten); }, ""},
        {"Darlehensformen",
         [&] {
             TFormFinanz& f = finanz();
             f.ButtonFremd->Click();
             f.RadioGroupFremd->SetItemIndex(3);
             finanzType({{f.EditDarlSumme, "100000"},
                         {f.EditDarlZins, "10"},
                         {f.EditDarlSt, "40"},
                         {f.EditDarlZeit, "4"},
                         {f.EditDarlKalk, "8"}});
             finanzEvaluate(f.BitBtnDarl);
         },
         [&] { return finanzScreens(); },
         [&] { finanzAgain(finanz().SpeedButtonDarlNeu, finanz().BitBtnDarl); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newSession();
        script.clearShown();
        // Each case starts in a new session with no messages recorded.
        c.enterAndEvaluate();
        processEvents();
        // Neither the entry nor the evaluation may show a message containing "Eingabe".
        EXPECT_TRUE(script.texts().filter(QStringLiteral("Eingabe")).isEmpty())
            << script.texts().join('|').toStdString();
        const QStringList before = c.screens();
        // More than five lines are required, so an empty capture cannot pass; on failure the
        // messages shown are printed.
        ASSERT_GT(before.size(), 5) << script.texts().join(QLatin1Char('|')).toStdString();
        // The first evaluation must show the case's figure, for example "12.977,03 €" for the
        // taxed dynamic case.
        EXPECT_FALSE(before.filter(QString::fromUtf8(c.shown)).isEmpty())
            << c.shown << "\n"
            << before.join(QLatin1Char('\n')).toStdString();
        // The keys the user presses after the evaluation (once the screen
        // has settled); whatever they do, the way back below takes the
        // entry as it stands.
        processEvents();
        // The callback ignores whatever the key presses report.
        testsupport::PressEnterThenSpace([](const std::string&, int) {});
        c.backAndEvaluate();
        processEvents();
        // The screens after going back must match the first capture line by line; on failure the
        // messages shown are printed.
        EXPECT_EQ(rtFirstDifference(before, c.screens()), QString())
            << script.texts().join(QLatin1Char('|')).toStdString();

        // No key rewrites a cell of an output grid.
        rtOutputGridsTakeNoKeys();
    }
}

}  // namespace
