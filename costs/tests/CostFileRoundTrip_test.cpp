// Every file kind the cost and production forms save, saved after an
// evaluation and opened in a fresh form after a restart of the topic's
// state: each output screen shows the same figures as before saving. What
// a file does not hold (rates, reference figures, capacity, fixed costs)
// is typed or answered again as the user would.
#include "costs/Absatz.h"
#include "costs/Kostenrechnung.h"
#include "costs/Produktion.h"
#include "costs/U_Kosten1.h"
#include "costs/U_Produkt.h"
#include "costs/absatz1.h"
#include "costs/absatzmittler.h"
#include "costs/tests/CostTopicsFixture.h"
#include "rtl/Regional.h"
#include "shell/ReWeQuit.h"
#include "shell/TopicState.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>

#include "testsupport/PrintQString.h"
#include "testsupport/StandByMenu.h"

namespace {

// One output screen: its title, its grid (when shown) and the texts of
// the sheets shown with it.
using RoundTripScreen = QStringList;

// Helpers over the fixture's forms (kosten, absatz, produktion), its answer script and its
// temporary directory.
class CostFileRoundTripTest : public CostTopicsFixture {
protected:
    TFormAbsatz* NewAbsatz()
    {
        // Creates the fixture's absatz form and clicks ButtonUBR on it before handing it back.
        NewAbsatzForm();
        absatz->ButtonUBR->Click();
        return absatz;
    }

    void ChooseArticleAction(int item)
    {
        // Clearing the choice first makes item a change from any earlier selection, including the
        // same item.
        absatz->RadioGroupUmsatz->SetItemIndex(-1);
        absatz->RadioGroupUmsatz->SetItemIndex(item);
    }

    static RoundTripScreen Screen(TPanel* gridPanel, TPanel* title, TStringGrid* grid,
                                  std::initializer_list<TBlatt*> sheets = {})
    {
        // The title caption comes first. Grid rows, joined with '|', follow only when the grid
        // panel is visible, then the recorded texts of each visible sheet. A screen of size 1
        // therefore shows nothing but its title.
        RoundTripScreen s{title->Caption()};
        if (gridPanel->Visible())
            for (int r = 0; r < grid->RowCount(); ++r)
                s << grid->Rows(r).join(u'|');
        for (TBlatt* sheet : sheets)
            if (sheet->isVisible())
                s << sheet->Canvas().Texts();
        return s;
    }

    RoundTripScreen KostenScreen(std::initializer_list<TBlatt*> sheets = {})
    {
        return Screen(kosten->PanelStringGrid, kosten->PanelStringGridTitel, kosten->StringGrid,
                      sheets);
    }

    void Rates(const char* const (&rates)[4])
    {
        // The four rate edits, filled in order, and then BitBtnZuschlag is clicked. The same texts
        // go in before saving and after opening, because the file does not hold them.
        TEdit* edits[] = {kosten->EdittraegerEin1, kosten->EdittraegerEin2, kosten->EdittraegerEin3,
                          kosten->EdittraegerEin4};
        for (int i = 0; i < 4; ++i)
            edits[i]->SetText(QString::fromLatin1(rates[i]));
        kosten->BitBtnZuschlag->Click();
    }

    QString FilePath(const QString& sub, const QString& name) const
    {
        // Creates daten/<sub> under the temporary directory, so the save dialog gets a path whose
        // folder exists. The file itself is not created here.
        QDir(dir.path()).mkpath(QStringLiteral("daten/") + sub);
        return dir.path() + QStringLiteral("/daten/") + sub + QStringLiteral("/") + name;
    }
};

// The four steps run in order for each kind, and the fixture is restarted before entering and
// again before reopening. screens must leave the form in a state that save still accepts.
struct RoundTripCase {
    const char* kind;
    std::function<void()> enterAndEvaluate;               // in a new form
    std::function<void(const QString&)> save;             // after the evaluation
    std::function<void(const QString&)> openAndEvaluate;  // in a fresh form
    std::function<QList<RoundTripScreen>()> screens;
    QString path;
};

TEST_F(CostFileRoundTripTest, EveryOutputScreenShowsTheSameFiguresAfterReopening)
{
    // --- cost units (".ktr") and full cost / contribution (".vkd") ----------
    auto traegerOutputs = [this] {
        QList<RoundTripScreen> screens;
        for (int item : {0, 1, 2}) {
            kosten->RadioGroupTraegerAus->SetItemIndex(-1);
            kosten->RadioGroupTraegerAus->SetItemIndex(item);
            screens << KostenScreen();
        }
        return screens;
    };
    const char* const traegerRates[4] = {"10", "50", "20", "5"};
    // Picks a change item, hands texts to SetCells at col and firstRow, then ends the entry.
    auto traegerChange = [this](int item, int col, int firstRow, const QStringList& texts) {
        kosten->RadioGroupTraegerAendern->SetItemIndex(-1);
        kosten->RadioGroupTraegerAendern->SetItemIndex(item);
        SetCells(kosten->StringGrid, col, firstRow, texts);
        kosten->BitBtnEingabeEnde->Click();
    };
    // Three product types entered per product type, then rates and output, then three change
    // passes. The figures saved are the changed ones.
    const RoundTripCase ktr{
        "ktr",
        [&] {
            NewKosten();
            kosten->ButtonVK->Click();
            kosten->RadioGroupVK->SetItemIndex(2);
            kosten->SpinEdittraeger->SetValue(3);
            kosten->RadioGroupTraeger->SetItemIndex(1);  // per product type
            kosten->BitBtntraegerEingabe->Click();
            SetRow(kosten->StringGrid, 1, {"Tisch", "1000", "500", "20", "10"});
            SetRow(kosten->StringGrid, 2, {"Stuhl", "300", "100", "0", "5"});
            SetRow(kosten->StringGrid, 3, {"Regal", "800", "250", "0", "0"});
            kosten->BitBtnDatenEin->Click();
            kosten->RadioGroupEinArt->SetItemIndex(1);
            Rates(traegerRates);
            kosten->BitBtntraegerAusgabe->Click();
            traegerChange(0, 2, 2, {"10", "4", "8"});
            traegerChange(1, 2, 1, {"250", "150", "300"});
            traegerChange(3, 2, 2, {"-500", "200", "0"});
        },
        [&](const QString& path) {
            // BitBtnTraegerNeu is clicked, and the path is queued as the file-dialog answer before
            // the save button is clicked.
            kosten->BitBtnTraegerNeu->Click();
            script.fileName(path);
            kosten->BitBtntraegerSpeichern->Click();
        },
        [&](const QString& path) {
            NewKosten();
            // The fresh form takes the same sub-programme path as the entry step, but loads
            // instead of typing the grid. The input mode and rates are typed again.
            kosten->ButtonVK->Click();
            kosten->RadioGroupVK->SetItemIndex(2);
            script.fileName(path);
            kosten->BitBtntraegerLaden->Click();
            kosten->RadioGroupEinArt->SetItemIndex(1);
            Rates(traegerRates);
            kosten->BitBtntraegerAusgabe->Click();
        },
        traegerOutputs,
        FilePath(QStringLiteral("kosten/traeger"), QStringLiteral("runde.ktr"))};

    auto vdOutputs = [this] {
        QList<RoundTripScreen> screens;
        for (int item : {0, 1, 2, 3, 4}) {
            // Clears the sheet's recorded texts, so each screen holds only what this item draws.
            kosten->BlattU->Canvas().ClearRecord();
            kosten->RadioGroupVDAus->SetItemIndex(-1);
            // Items 3 and 4 ask for the fixed share. Its answer is queued before the choice that
            // triggers the question.
            if (item >= 3)
                script.input(QStringLiteral("40"));  // the fixed share, not in the file
            kosten->RadioGroupVDAus->SetItemIndex(item);
            screens << KostenScreen({kosten->BlattU});
        }
        return screens;
    };
    const char* const vdRates[4] = {"10", "20", "10", "0"};
    auto vdChange = [this](int item, int col, int firstRow, const QStringList& texts) {
        kosten->RadioGroupVDAendern->SetItemIndex(-1);
        kosten->RadioGroupVDAendern->SetItemIndex(item);
        SetCells(kosten->StringGrid, col, firstRow, texts);
        kosten->BitBtnVDEinEnde->Click();
    };
    const RoundTripCase vkd{"vkd",
                            [&] {
                                NewKosten();
                                // Recording must be on before anything is drawn on BlattU, or
                                // KostenScreen would find no sheet texts.
                                kosten->BlattU->Canvas().SetRecording(true);
                                kosten->ButtonVK->Click();
                                kosten->RadioGroupVK->SetItemIndex(3);
                                kosten->SpinEditVD->SetValue(2);
                                kosten->RadioGroupVD->SetItemIndex(0);
                                kosten->BitBtnVDEin->Click();
                                SetRow(kosten->StringGrid, 1, {"A", "100", "50", "0", "0"});
                                SetRow(kosten->StringGrid, 2, {"B", "200", "100", "0", "0"});
                                kosten->BitBtnDatenEin->Click();
                                kosten->RadioGroupVDEingabe->SetItemIndex(1);
                                Rates(vdRates);
                                kosten->BitBtnVDAus->Click();
                                vdChange(0, 2, 2, {"10", "5"});
                                vdChange(1, 2, 1, {"250", "400"});
                            },
                            [&](const QString& path) {
                                kosten->BitBtnVDNeu->Click();
                                script.fileName(path);
                                kosten->BitBtnVDSpeichern->Click();
                            },
                            [&](const QString& path) {
                                NewKosten();
                                kosten->BlattU->Canvas().SetRecording(true);
                                kosten->ButtonVK->Click();
                                kosten->RadioGroupVK->SetItemIndex(3);
                                script.fileName(path);
                                kosten->BitBtnVDLaden->Click();
                                // Clearing first makes choosing 1 a change, whatever selection the
                                // load left.
                                kosten->RadioGroupVDEingabe->SetItemIndex(-1);
                                kosten->RadioGroupVDEingabe->SetItemIndex(1);
                                Rates(vdRates);
                                kosten->BitBtnVDAus->Click();
                            },
                            vdOutputs,
                            FilePath(QStringLiteral("kosten/VKdbr"), QStringLiteral("runde.vkd"))};

    // --- cost-centre sheet (".bab") -------------------------------------------
    auto babReferences = [this] {
        // Five reference figures that the file does not hold. They are typed identically in the
        // entry and after opening.
        TEdit* edits[] = {kosten->EditVoll11, kosten->EditVoll12, kosten->EditVoll13,
                          kosten->EditVoll14, kosten->EditVoll15};
        const char* figures[] = {"1000", "400", "-500", "50", "30"};
        for (int i = 0; i < 5; ++i)
            edits[i]->SetText(QString::fromLatin1(figures[i]));
    };
    const RoundTripCase bab{
        "bab",
        [&] {
            NewKosten();
            kosten->Blatt->Canvas().SetRecording(true);
            kosten->ButtonVK->Click();
            kosten->RadioGroupVK->SetItemIndex(0);
            kosten->SpinEditVoll1->SetValue(3);
            kosten->BitBtnBab1->Click();
            babReferences();
            // SpinEditVoll1 was set to 3, and the three rows typed here are rows 2 to 4.
            SetRow(kosten->StringGrid, 2, {"Hilfslöhne", "1000", "1", "1", "1", "1"});
            SetRow(kosten->StringGrid, 3, {"Energie", "1000", "100", "200", "300", "400"});
            SetRow(kosten->StringGrid, 4, {"Miete", "800", "100", "200", "300", "400"});
            kosten->BitBtnDatenEin->Click();
            kosten->BitBtnBab2->Click();
        },
        [&](const QString& path) {
            // "Speichern" stands in the entry: back there with the data.
            kosten->BitBtnBabNeu->Click();
            // With the data back in the entry, BitBtnBab4 saves under the queued path.
            kosten->BitBtnBab1->Click();
            kosten->BitBtnDatenEin->Click();
            script.fileName(path);
            kosten->BitBtnBab4->Click();
        },
        [&](const QString& path) {
            NewKosten();
            kosten->Blatt->Canvas().SetRecording(true);
            kosten->ButtonVK->Click();
            kosten->RadioGroupVK->SetItemIndex(0);
            script.fileName(path);
            // BitBtnBab3 loads. The references are typed again before the data is confirmed and
            // the sheet evaluated.
            kosten->BitBtnBab3->Click();
            babReferences();
            kosten->BitBtnDatenEin->Click();
            kosten->BitBtnBab2->Click();
        },
        [&] {
            QList<RoundTripScreen> screens;
            // Each button draws one sheet, so the record is cleared before each click to keep its
            // texts apart.
            for (TBitBtn* b :
                 {kosten->BitBtnBab, kosten->BitBtnBabZuschlag, kosten->BitBtnBabSelbst}) {
                kosten->Blatt->Canvas().ClearRecord();
                b->Click();
                screens << KostenScreen({kosten->Blatt});
            }
            return screens;
        },
        FilePath(QStringLiteral("kosten/bab"), QStringLiteral("runde.bab"))};

    // --- contribution ranking under a bottleneck (".dbr") ---------------------
    auto dbrEvaluate = [this] { kosten->BitBtnDBRAus->Click(); };
    const RoundTripCase dbr{"dbr",
                            [&] {
                                NewKosten();
                                kosten->ButtonDBR->Click();
                                kosten->SpinEditDBRZahl->SetValue(3);
                                kosten->BitBtnDBREin->Click();
                                SetRow(kosten->StringGrid, 2, {"Tisch", "100", "10", "6"});
                                SetRow(kosten->StringGrid, 3, {"Stuhl", "100", "9", "6"});
                                SetRow(kosten->StringGrid, 4, {"Regal", "50", "20", "11"});
                                kosten->BitBtnDatenEin->Click();
                                dbrEvaluate();
                                kosten->RadioGroupDBR->SetItemIndex(2);
                                // These column-5 entries are not typed again after opening, so the
                                // reopened screens can match only if the file brings them back.
                                // The capacity of 500 is typed both times.
                                SetCells(kosten->StringGrid, 5, 2, {"2", "1", "3"});
                                kosten->EditEngpass->SetText(QStringLiteral("500"));
                                kosten->BitBtnEngpass->Click();
                            },
                            [&](const QString& path) {
                                kosten->BitBtnDBRNeu->Click();
                                script.fileName(path);
                                kosten->BitBtnDBRSpeichern->Click();
                            },
                            [&](const QString& path) {
                                NewKosten();
                                kosten->ButtonDBR->Click();
                                script.fileName(path);
                                kosten->BitBtnDBRLaden->Click();
                                dbrEvaluate();
                                kosten->RadioGroupDBR->SetItemIndex(2);
                                kosten->EditEngpass->SetText(QStringLiteral("500"));
                                kosten->BitBtnEngpass->Click();
                            },
                            [&] {
                                QList<RoundTripScreen> screens;
                                // Five report views follow, then the evaluation choices 0 and 1.
                                // Choice 1 asks for fixed costs, which are queued just before it.
                                for (int item : {0, 1, 2, 3, 4}) {
                                    kosten->RadioGroupDBRReport->SetItemIndex(item);
                                    kosten->RadioGroupDBRReportClick();
                                    screens << KostenScreen();
                                }
                                kosten->RadioGroupDBR->SetItemIndex(0);
                                screens << KostenScreen();
                                script.input(
                                    QStringLiteral("300"));  // the fixed costs, not in the file
                                kosten->RadioGroupDBR->SetItemIndex(1);
                                screens << KostenScreen();
                                return screens;
                            },
                            FilePath(QStringLiteral("kosten/dbr"), QStringLiteral("runde.dbr"))};

    // --- network plan (".npd") --------------------------------------------------
    const RoundTripCase npd{
        "npd",
        [&] {
            NewProduktion();
            produktion->ButtonNetzplan->Click();
            produktion->BitBtnEingabe->Click();
            // The example plan is typed through the fixture. The callback clicks BitBtnVor to move
            // from one activity to the next.
            TypeExampleNetworkPlan([&] { produktion->BitBtnVor->Click(); });
            produktion->BitBtnEingabeEnde->Click();
            produktion->BitBtn5->Click();
        },
        [&](const QString& path) {
            produktion->BitBtnEingabeNeu->Click();
            script.fileName(path);
            // BitBtn3 saves under the queued path, after BitBtnEingabeNeu has been clicked. On
            // opening, BitBtn2 loads and BitBtn5 evaluates, as BitBtn5 did after the entry.
            produktion->BitBtn3->Click();
        },
        [&](const QString& path) {
            NewProduktion();
            produktion->ButtonNetzplan->Click();
            script.fileName(path);
            produktion->BitBtn2->Click();
            produktion->BitBtn5->Click();
        },
        [&] {
            QList<RoundTripScreen> screens;
            // Each of the three buttons fills the same grid, so the screen is taken right after
            // each click.
            const std::function<void()> tables[] = {[&] { produktion->ButtonListe->Click(); },
                                                    [&] { produktion->BitBtnTabelle->Click(); },
                                                    [&] { produktion->BitBtnKritWeg->Click(); }};
            for (const auto& show : tables) {
                show();
                screens << Screen(produktion->PanelStringGrid, produktion->PanelStringGridTitel,
                                  produktion->StringGrid);
            }
            return screens;
        },
        FilePath(QStringLiteral("Netzplan"), QStringLiteral("runde.npd"))};

    // --- article file of the turnover and margin analysis (".udb") ---------------
    // Each record is written as the record panel takes it; the file holds no
    // fixed costs, which the analysis asks for.
    const QString udbPath = FilePath(QStringLiteral("absatz"), QStringLiteral("runde.udb"));
    const RoundTripCase udb{
        "udb",
        [&] {
            NewAbsatz();
            // The file name and a yes are queued before action 1, which asks for both. Records are
            // then written as they are confirmed, which is why save does nothing.
            script.fileName(udbPath).yes();
            ChooseArticleAction(1);
            const QList<QStringList> articles = {{"Tisch", "400", "250", "150"},
                                                 {"Stuhl", "2000", "60", "70"},
                                                 {"Regal", "500", "120", "80"},
                                                 {"Lampe", "1000", "40", "25"}};
            for (int i = 0; i < articles.size(); ++i) {
                TEdit* edits[] = {absatz->Edit1Satz, absatz->Edit2Satz, absatz->Edit3Satz,
                                  absatz->Edit4Satz};
                for (int k = 0; k < 4; ++k)
                    edits[k]->SetText(articles[i][k]);
                (i + 1 < articles.size() ? absatz->BitBtnSatzWeiter : absatz->BitBtnSatzEnde)
                    ->Click();
            }
            // The fixed costs of 20000 are queued before action 7 asks for them, both here and
            // after opening with action 2.
            script.input(QStringLiteral("20000"));
            ChooseArticleAction(7);
        },
        [](const QString&) {},  // written record by record
        [&](const QString& path) {
            NewAbsatz();
            script.fileName(path);
            ChooseArticleAction(2);
            script.input(QStringLiteral("20000"));
            ChooseArticleAction(7);
        },
        [&] {
            QList<RoundTripScreen> screens;
            for (int item : {0, 1, 2, 3}) {
                ShowArticleAnalysis(item);
                screens << Screen(absatz->PanelStringGrid, absatz->PanelStringGridTitel,
                                  absatz->StringGrid, {absatz->Blatt});
            }
            return screens;
        },
        udbPath};

    // The cases capture locals by reference, and all of them live until this loop ends.
    // SCOPED_TRACE adds the kind to every failure inside the iteration.
    for (const RoundTripCase& c : {ktr, vkd, bab, dbr, npd, udb}) {
        SCOPED_TRACE(c.kind);
        Restart();
        c.enterAndEvaluate();
        const QList<RoundTripScreen> before = c.screens();
        c.save(c.path);
        // A failing ASSERT here or at the size check returns from the whole test, so the remaining
        // kinds do not run.
        ASSERT_TRUE(QFile::exists(c.path));
        Restart();
        c.openAndEvaluate(c.path);
        const QList<RoundTripScreen> after = c.screens();
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            // Each screen must show more than its title, so that two empty screens cannot match.
            EXPECT_GT(before[i].size(), 1) << "screen " << i << " shows no figures";
            EXPECT_EQ(after[i], before[i]) << "screen " << i;
        }
        // Every answer queued for this kind must have been used up by the dialogs that asked for
        // it.
        EXPECT_EQ(script.pending(), 0);
    }
}

}  // namespace
