// Every file kind of the finance topics, saved after an evaluation and
// opened in a fresh form of a fresh session: every output screen shows the
// figures it showed before the save.
#include "finance/Finanzierung.h"
#include "finance/Investition.h"
#include "finance/Rechnungswesen.h"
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
#include "ui/Dialogs.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"
#include "testsupport/StandByMenu.h"

namespace {

using testing_ui::processEvents;

// A grid as the user reads it: every cell, row by row.
QStringList rtGrid(const QString& screen, const TStringGrid& g)
{
    QStringList out{screen};
    for (int r = 0; r < g.RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g.ColCount(); ++c)
            row << g.Cells(c, r).trimmed();
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

QStringList rtSheet(const QString& screen, TBlatt& sheet)
{
    return QStringList{screen} + sheet.Canvas().Texts();
}

class FileRoundTrip : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        rtl::SetFormatSettings(rtl::GermanSettings());
        ASSERT_TRUE(
            rtl::SaveLines(QDir(programDir.path()).filePath("AfA.ini"),
                           {"Höchstsatz", "25", "Vielfaches", "2", "Wortlaut", "das Doppelte"}));
        for (const char* folder : {"daten/invest", "daten/kennzahl", "daten/Bilanz"})
            ASSERT_TRUE(QDir(data.path()).mkpath(QString::fromLatin1(folder)));
        newSession();
    }
    void TearDown() override
    {
        closeForms();
        CleanState::TearDown();
    }

    // A program start: no form, every topic state and registry as new.
    void newSession()
    {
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
        ChartQuitConfirmed = ReWeQuitConfirmed = FinanzQuitConfirmed = true;
        delete FormInv;
        delete FormReWe;
        delete FormFinanz;
        FormInv = nullptr;
        FormReWe = nullptr;
        FormFinanz = nullptr;
        delete FormDiagramm;
        FormDiagramm = nullptr;
        testsupport::DeleteStandByMenu(menu);
    }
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
        EXPECT_EQ(script.last().text, "Bitte Abschreibungsart wählen!");
        f.RadioGroupAbschr->SetItemIndex(1);
        f.BitBtnDynAus->Click();
    }
    QStringList dynamicScreens()
    {
        TFormInv& f = inv();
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
        const QStringList columns[7] = {
            {"100", "200", "150"}, {"50", "80", "60"},    {"2,50", "3", "4,10"}, {"", "", ""},
            {"200", "500", "450"}, {"500", "400", "800"}, {"500", "600", "-20"}};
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
        QStringList out = rtGrid(f.PanelStringGridTitel->Caption(), *f.StringGrid);
        f.BitBtnBetriebAus1->Click();
        out += rtGrid(f.PanelStringGridTitel->Caption(), *f.StringGrid);
        f.BitBtn8->Click();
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
        OpenBalanceGrids(f, 2);
        EnterBalanceExample(f, 1);
        EnterBalanceExample(f, 2);
        f.StringGridBilAktiv->SetCells(2, 1, "900");
        f.StringGridBilPassiv->SetCells(2, 2, "350");
        f.BitBtnBilanzEinEnde->Click();
        f.BitBtnGuV->Click();
        const char* expenses[2][6] = {{"700", "400", "80", "30", "60", "5"},
                                      {"900", "300", "120", "45", "70", "0"}};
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
    QStringList balanceScreens(BalanceScreenControls& f)
    {
        f.BalanceViewButton->Click();
        QStringList out = rtGrid("Bilanz Aktiva", *f.StringGridBilAktiv);
        out += rtGrid("Bilanz Passiva", *f.StringGridBilPassiv);
        f.BitBtn7->Click();
        out += rtGrid("GuV", *f.StringGridGuV);
        f.BitBtnAnalyse->Click();
        f.ViewSheet->Canvas().SetRecording(true);
        for (int view = 0; view < f.ViewRadioGroup->Items().size(); ++view) {
            f.ViewSheet->Canvas().ClearRecord();
            f.ViewRadioGroup->SetItemIndex(view);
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

    QTemporaryDir programDir, data;
    TAboutBox* menu = nullptr;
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
        ASSERT_GT(before.size(), 10);
        script.clearShown();
        c.save(QString::fromLatin1(c.file));
        ASSERT_FALSE(script.texts().isEmpty());
        ASSERT_TRUE(script.texts().last().startsWith("Datei wurde ge"))
            << script.texts().last().toStdString();

        newSession();
        script.clearShown();
        c.openAndEvaluate(QString::fromLatin1(c.file));
        EXPECT_EQ(c.screens(), before);
    }
}

}  // namespace
