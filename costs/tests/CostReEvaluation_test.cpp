// Every sub-program of the three topics evaluated, every output screen
// recorded; then back the way a user goes without typing (Enter and Space
// on the focused control, "Neue Eingabe", through every entity and back,
// the entry ended) and evaluated again: each screen shows the same figures.
// On each output grid Enter, Space, Delete and a digit change no cell.
#include "costs/Absatz.h"
#include "costs/Kostenrechnung.h"
#include "costs/Produktion.h"
#include "costs/U_Kosten1.h"
#include "costs/U_Produkt.h"
#include "costs/absatz1.h"
#include "costs/absatzmittler.h"
#include "costs/tests/CostTopicsFixture.h"
#include "shell/ReWeQuit.h"
#include "shell/TopicState.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/TopBarFocusCheck.h"
#include "ui/Dialogs.h"
#include "ui/FocusGuard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>

#include "testsupport/PrintQString.h"
#include "testsupport/StandByMenu.h"

namespace {

// One output screen: its name, its title, its grids and the texts of the
// sheets shown with it.
struct ReEvalScreen {
    // Used only to label failed expectations, so two screens with the same name are still compared
    // by position in the list.
    QString name;
    // For a screen taken by Screen the first entry is the title caption, followed by the rows of
    // each visible grid and then the recorded texts of each visible sheet; for Sentences it holds
    // only label captions. The check that a screen shows more than one entry rests on this layout.
    QStringList shown;
};

// Helpers that record what an output screen shows and drive controls the way a keyboard user
// would, on the forms, script and folder that CostTopicsFixture provides.
class CostReEvaluationTest : public CostTopicsFixture {
protected:
    // Builds a new Absatz form, used at the start of each Absatz case just as NewKosten and
    // NewProduktion are used for the other topics.
    void NewAbsatz() { NewAbsatzForm(); }

    // One string per row, with the cells joined by '|', so comparing two such lists compares the
    // row count and every cell; a row with cells "A" and "10" becomes "A|10".
    static QStringList GridRows(TStringGrid* grid)
    {
        QStringList rows;
        for (int r = 0; r < grid->RowCount(); ++r)
            rows << grid->Rows(r).join(u'|');
        return rows;
    }

    // An output grid takes no key: Enter, Space, Delete and a digit on its
    // current cell leave every cell as it was.
    static void ExpectKeysChangeNothing(const QString& screen, TStringGrid* grid)
    {
        // Taken before any key is pressed, so the comparison at the end covers all four keys and
        // the Escape together.
        const QStringList before = GridRows(grid);
        // The user's focus comes back where it was, as after a look at the grid.
        const QPointer<QWidget> was = QApplication::focusWidget();
        // The events are processed before the first key so that the focus has really moved to the
        // grid when the keys arrive.
        grid->SetFocus();
        testing_ui::processEvents();
        // Delete is sent with empty text because it types no character; the others carry the text
        // a real key press would carry.
        const std::pair<int, QString> keys[] = {{Qt::Key_Return, QStringLiteral("\r")},
                                                {Qt::Key_Space, QStringLiteral(" ")},
                                                {Qt::Key_Delete, QString()},
                                                {Qt::Key_5, QStringLiteral("5")}};
        // Each key goes to whatever widget has the focus at that moment, not to the grid itself,
        // because a previous key may have moved the focus elsewhere; when nothing has the focus
        // the key is skipped.
        for (const auto& [key, text] : keys) {
            if (QWidget* f = QApplication::focusWidget())
                testing_ui::pressKey(f, key, text);
            testing_ui::processEvents();
        }
        // Escape is sent last, after the four keys and before the comparison, to whatever widget
        // then has the focus.
        if (QWidget* f = QApplication::focusWidget())
            testing_ui::pressKey(f, Qt::Key_Escape);
        testing_ui::processEvents();
        // The streamed screen name tells which output screen broke the rule when several screens
        // are checked in one run.
        EXPECT_EQ(GridRows(grid), before) << screen.toStdString() << ": keys changed the grid";
        // A hidden widget is not given the focus back, since a hidden control cannot hold it.
        if (was && was->isVisible())
            was->setFocus();
        testing_ui::processEvents();
    }

    // The screen as shown; each shown grid is tried with the keys.
    static ReEvalScreen Screen(const QString& name, TPanel* title,
                               std::initializer_list<TStringGrid*> grids,
                               std::initializer_list<TBlatt*> sheets = {})
    {
        // The title caption goes in first, so a screen whose grids are all hidden still records
        // its title.
        ReEvalScreen s{name, {title->Caption()}};
        for (TStringGrid* grid : grids) {
            // A hidden grid is neither recorded nor tried with keys, so a grid that is visible in
            // one run and hidden in the other makes the two lists differ.
            if (!grid->isVisible())
                continue;
            s.shown << GridRows(grid);
            // The keys are tried only after the rows are recorded, so the recorded figures are the
            // ones the evaluation produced.
            ExpectKeysChangeNothing(name, grid);
        }
        // Only sheets that are currently shown contribute text, and only what their canvas
        // recorded since recording was switched on or last cleared.
        for (TBlatt* sheet : sheets)
            if (sheet->isVisible())
                s.shown << sheet->Canvas().Texts();
        return s;
    }

    // The Kostenrechnung outputs checked here share one title panel and one grid, so only the name
    // and the sheets vary.
    ReEvalScreen KostenScreen(const QString& name, std::initializer_list<TBlatt*> sheets = {})
    {
        return Screen(name, kosten->PanelStringGridTitel, {kosten->StringGrid}, sheets);
    }

    // Edits and texts are paired by position; QStringList::value returns an empty string past the
    // end, so an edit with no matching text is emptied rather than left unchanged.
    static void SetTexts(std::initializer_list<TEdit*> edits, const QStringList& texts)
    {
        int i = 0;
        for (TEdit* e : edits)
            e->SetText(texts.value(i++));
    }

    // The four surcharge rates go into the four EdittraegerEin fields in order before
    // BitBtnZuschlag takes them.
    void Rates(const QStringList& rates)
    {
        SetTexts({kosten->EdittraegerEin1, kosten->EdittraegerEin2, kosten->EdittraegerEin3,
                  kosten->EdittraegerEin4},
                 rates);
        kosten->BitBtnZuschlag->Click();
    }

    // An output of sentences: the captions of the labels shown in it.
    static ReEvalScreen Sentences(const QString& name, TPanel* output)
    {
        // No title entry here, so the check for more than one entry requires at least two visible
        // labels in the output panel.
        ReEvalScreen s{name, {}};
        for (TLabel* label : testing_ui::controlsOf<TLabel>(output))
            if (label->isVisible())
                s.shown << label->Caption();
        return s;
    }

    // As a keyboard user: the focus on the control first, then its action.
    template <class Button>
    static void Press(Button* button)
    {
        // A top-bar button is chosen by the mouse, which gives it no focus first.
        if (button->isVisible() && !ui::InTopBar(button))
            button->SetFocus();
        // The click runs even for a hidden button, and the events are then processed so that focus
        // changes and queued work happen before the next step.
        button->Click();
        testing_ui::processEvents();
    }

    // Focuses the button of the item first, as a keyboard user would, and only when the item is a
    // real, visible choice; an item of -1 just leaves the group with nothing selected.
    static void Choose(TRadioGroup* group, int item)
    {
        if (item >= 0 && group->isVisible() && group->Button(item))
            group->Button(item)->setFocus();
        // Going through -1 first means the last call always moves from a different index, so
        // choosing the item that is already selected counts as a new choice.
        group->SetItemIndex(-1);
        group->SetItemIndex(item);
        testing_ui::processEvents();
    }

    // Enter, then Space, on whatever the evaluation left the focus on.
    static void EnterThenSpace()
    {
        // The callback receives what the helper reports about each key press and ignores it; only
        // the state the keys leave behind matters to the comparison that follows.
        testsupport::PressEnterThenSpace([](const std::string&, int) {});
    }
};

// One sub-program as the test drives it: entry and first evaluation, recording of every output
// screen, and a return to the entry with a second evaluation.
struct ReEvalCase {
    // Shown by SCOPED_TRACE, so every failed expectation names the sub-program it belongs to.
    const char* subProgram;
    std::function<void()> enterAndEvaluate;  // in a new form
    // Called once before and once after going back; it must list the screens in the same order
    // both times, since they are compared by index.
    std::function<QList<ReEvalScreen>()> screens;
    std::function<void()> backAndEvaluate;  // no figure typed
};

TEST_F(CostReEvaluationTest, EveryScreenShowsTheSameFiguresAfterGoingBackWithoutTyping)
{
    // --- Kostenrechnung ---------------------------------------------------------
    auto analysisScreens = [this](auto* form, const QString& topic) {
        // The lambda is generic so the same steps serve the Kosten and the Produktion forms, whose
        // analysis controls have the same names; the topic prefix keeps the screen names of the
        // two apart.
        QList<ReEvalScreen> screens;
        const std::pair<TBitBtn*, const char*> outputs[] = {{form->BitBtnAnaGesamt, "Gesamtgrößen"},
                                                            {form->BitBtnAnaStueck, "Stückgrößen"},
                                                            {form->BitBtnAnaSensi, "Sensitivität"}};
        for (const auto& [button, name] : outputs) {
            Press(button);
            screens << Screen(topic + QStringLiteral(" ") + QString::fromUtf8(name),
                              form->PanelStringGridTitel, {form->StringGrid}, {form->BlattAna});
        }
        return screens;
    };
    const ReEvalCase kostenanalyse{
        "Kostenanalyse",
        [&] {
            // Each case starts on a new form, so nothing typed in an earlier case is carried over.
            NewKosten();
            Press(kosten->ButtonKosten);
            SetTexts({kosten->Edit1Ana, kosten->Edit2Ana, kosten->Edit3Ana, kosten->Edit4Ana},
                     {"10", "6", "200", "100"});
            Press(kosten->BitBtnAna);
        },
        [&] { return analysisScreens(kosten.data(), QStringLiteral("Kostenanalyse")); },
        [&] {
            // Back to the entry and evaluated again without touching the four edits, which still
            // hold 10, 6, 200 and 100.
            Press(kosten->BitBtnAnaNeu);
            Press(kosten->BitBtnAna);
        }};

    // Nine figures in the order of the nine edits of the trade calculation.
    const ReEvalCase handel{
        "Handelskalkulation",
        [&] {
            NewKosten();
            Press(kosten->ButtonHandKalk);
            SetTexts({kosten->EditLEPn, kosten->EditER, kosten->EditES, kosten->EditBK,
                      kosten->EditHK, kosten->EditGEW, kosten->EditVS, kosten->EditVerPro,
                      kosten->EditVR},
                     {"100", "20", "2", "5", "30", "20", "2", "3", "6"});
            Press(kosten->BitBtnHKalkAusgabe);
        },
        [&] { return QList<ReEvalScreen>{KostenScreen(QStringLiteral("Handelskalkulation"))}; },
        [&] {
            Press(kosten->BitBtnHEingabe);
            Press(kosten->BitBtnHKalkAusgabe);
        }};

    // The three directions, the mixed one with the wages of centre I
    // computed; the figures the other directions leave hidden stay typed.
    auto industry = [this](const char* name, int direction) {
        // The lambdas capture name and direction by value because they outlive this call; name
        // points to a string literal, which stays valid.
        return ReEvalCase{
            name,
            [this, direction] {
                NewKosten();
                Press(kosten->ButtonInduKalk);
                // Direction 0, 1 and 2 give the forward, backward and mixed cases declared below.
                Choose(kosten->RadioGroupKalkArt, direction);
                SetTexts({kosten->EditFM, kosten->EditMGK, kosten->EditMK1, kosten->EditFEK1,
                          kosten->EditFGK1, kosten->EditMK2, kosten->EditFEK2, kosten->EditFGK2,
                          kosten->EditSKF, kosten->EditVWGK, kosten->EditVGK, kosten->EditSKV,
                          kosten->EditGZ, kosten->EditVP, kosten->EditKS, kosten->EditKR,
                          kosten->EditLVP},
                         {"100", "50", "30", "100", "70", "50", "200", "150", "100", "30", "20",
                          "0", "20", "2", "3", "10", "2000"});
                // All seventeen figures are typed before the one evaluation, whatever the
                // direction.
                Press(kosten->BitBtnAusgabe);
            },
            [this, name] { return QList<ReEvalScreen>{KostenScreen(QString::fromUtf8(name))}; },
            [this] {
                Press(kosten->BitBtnIEingabe);
                Press(kosten->BitBtnAusgabe);
            }};
    };
    const ReEvalCase industryForward = industry("Industriekalkulation vorwärts", 0);
    const ReEvalCase industryBackward = industry("Industriekalkulation rückwärts", 1);
    const ReEvalCase industryMixed = industry("Industriekalkulation gemischt", 2);

    // Shared by the operating sheet case and the normal costing case, which builds on the same
    // evaluated sheet.
    auto babEntry = [&] {
        NewKosten();
        // Recording keeps the texts drawn on the sheet's canvas, so Screen can later read them
        // back through Texts().
        kosten->Blatt->Canvas().SetRecording(true);
        Press(kosten->ButtonVK);
        Choose(kosten->RadioGroupVK, 0);
        // The count is set before BitBtnBab1 opens the entry for the figures below.
        kosten->SpinEditVoll1->SetValue(3);
        Press(kosten->BitBtnBab1);
        SetTexts({kosten->EditVoll11, kosten->EditVoll12, kosten->EditVoll13, kosten->EditVoll14,
                  kosten->EditVoll15},
                 {"1000", "400", "-500", "50", "30"});
        SetRow(kosten->StringGrid, 2, {"Hilfslöhne", "1000", "1", "1", "1", "1"});
        SetRow(kosten->StringGrid, 3, {"Energie", "1000", "100", "200", "300", "400"});
        SetRow(kosten->StringGrid, 4, {"Miete", "800", "100", "200", "300", "400"});
        Press(kosten->BitBtnDatenEin);
        Press(kosten->BitBtnBab2);
    };
    const ReEvalCase bab{"Betriebsabrechnungsbogen", babEntry,
                         [&] {
                             QList<ReEvalScreen> screens;
                             const std::pair<TBitBtn*, const char*> outputs[] = {
                                 {kosten->BitBtnBab, "BAB"},
                                 {kosten->BitBtnBabZuschlag, "Zuschläge"},
                                 {kosten->BitBtnBabSelbst, "Selbstkosten"}};
                             for (const auto& [button, name] : outputs) {
                                 // Cleared before each output, so the recorded texts are only
                                 // those this output draws, not those of the outputs before it.
                                 kosten->Blatt->Canvas().ClearRecord();
                                 Press(button);
                                 screens << KostenScreen(QString::fromUtf8(name), {kosten->Blatt});
                             }
                             return screens;
                         },
                         [&] {
                             // The same path as the first entry, ended as it stands, with nothing
                             // typed.
                             Press(kosten->BitBtnBabNeu);
                             Press(kosten->BitBtnBab1);
                             Press(kosten->BitBtnDatenEin);
                             Press(kosten->BitBtnBab2);
                         }};

    const ReEvalCase normal{"Normalkostenrechnung",
                            [&] {
                                // The normal costing needs an evaluated sheet, so the sheet case
                                // is entered and evaluated first.
                                babEntry();
                                Choose(kosten->RadioGroupVK, 1);
                                SetTexts({kosten->EditNormal1b, kosten->EditNormal2b,
                                          kosten->EditNormal3b, kosten->EditNormal4b},
                                         {"10", "40", "15", "20"});
                                Press(kosten->BitBtnNormal1);
                            },
                            [&] {
                                QList<ReEvalScreen> screens;
                                // BitBtn2 and BitBtn3 each open one output of the normal costing;
                                // BitBtn1 below returns to its entry.
                                Press(kosten->BitBtn2);
                                screens << KostenScreen(QStringLiteral("Kostenabweichung"));
                                Press(kosten->BitBtn3);
                                screens << KostenScreen(QStringLiteral("Gesamtkalkulation"));
                                return screens;
                            },
                            [&] {
                                Press(kosten->BitBtn1);
                                Press(kosten->BitBtnNormal1);
                            }};

    const ReEvalCase traeger{
        "Kostenträgerrechnung",
        [&] {
            NewKosten();
            Press(kosten->ButtonVK);
            Choose(kosten->RadioGroupVK, 2);
            kosten->SpinEdittraeger->SetValue(3);
            // Item 1 of RadioGroupTraeger is the per-product-type mode, so all figures below are
            // entered in that mode.
            Choose(kosten->RadioGroupTraeger, 1);  // per product type
            Press(kosten->BitBtntraegerEingabe);
            SetRow(kosten->StringGrid, 1, {"Tisch", "1000", "500", "20", "10"});
            SetRow(kosten->StringGrid, 2, {"Stuhl", "300", "100", "0", "5"});
            SetRow(kosten->StringGrid, 3, {"Regal", "800", "250", "0", "0"});
            Press(kosten->BitBtnDatenEin);
            Choose(kosten->RadioGroupEinArt, 1);
            Rates({"10", "50", "20", "5"});
            Press(kosten->BitBtntraegerAusgabe);
            // Three change screens of the evaluated case, each with its own figures; item 1 starts
            // its cells at position 1, items 0 and 3 at position 2.
            for (const auto& [item, texts] :
                 std::initializer_list<std::pair<int, QStringList>>{{0, {"10", "4", "8"}},
                                                                    {1, {"250", "150", "300"}},
                                                                    {3, {"-500", "200", "0"}}}) {
                Choose(kosten->RadioGroupTraegerAendern, item);
                SetCells(kosten->StringGrid, 2, item == 1 ? 1 : 2, texts);
                Press(kosten->BitBtnEingabeEnde);
            }
        },
        [&] {
            QList<ReEvalScreen> screens;
            // The three outputs of the cost-unit calculation, one recorded screen each.
            for (int item : {0, 1, 2}) {
                Choose(kosten->RadioGroupTraegerAus, item);
                screens << KostenScreen(QStringLiteral("Ausgabe %1").arg(item));
            }
            return screens;
        },
        [&] {
            // Products and rates shown again and ended as they stand.
            Press(kosten->BitBtnTraegerNeu);
            Press(kosten->BitBtntraegerEingabe);
            Press(kosten->BitBtnDatenEin);
            Choose(kosten->RadioGroupEinArt, 1);
            Press(kosten->BitBtnZuschlag);
            Press(kosten->BitBtntraegerAusgabe);
        }};

    const ReEvalCase vollDeckung{
        "Vollkosten/Deckungsbeitrag",
        [&] {
            NewKosten();
            // Recording on BlattU is switched on before the entry, so the outputs later draw onto
            // a recording canvas.
            kosten->BlattU->Canvas().SetRecording(true);
            Press(kosten->ButtonVK);
            Choose(kosten->RadioGroupVK, 3);
            kosten->SpinEditVD->SetValue(2);
            // Item 0 of RadioGroupVD is the per-unit mode, and the quantities 10 and 5 are typed
            // in afterwards through the change screen.
            Choose(kosten->RadioGroupVD, 0);
            Press(kosten->BitBtnVDEin);
            SetRow(kosten->StringGrid, 1, {"A", "100", "50", "0", "0"});
            SetRow(kosten->StringGrid, 2, {"B", "200", "100", "0", "0"});
            Press(kosten->BitBtnDatenEin);
            Choose(kosten->RadioGroupVDEingabe, 1);
            Rates({"10", "20", "10", "0"});
            Press(kosten->BitBtnVDAus);
            Choose(kosten->RadioGroupVDAendern, 0);
            SetCells(kosten->StringGrid, 2, 2, {"10", "5"});
            Press(kosten->BitBtnVDEinEnde);
        },
        [&] {
            QList<ReEvalScreen> screens;
            for (int item : {0, 1, 2, 3, 4}) {
                kosten->BlattU->Canvas().ClearRecord();
                // The group is cleared first, so the queued answer below is only taken by the
                // output that needs it.
                Choose(kosten->RadioGroupVDAus, -1);
                // Outputs 3 and 4 each take one typed answer; the answer is queued before the
                // choice, and the check that nothing is left pending at the end proves both were
                // used.
                if (item >= 3)
                    script.input(QStringLiteral("40"));
                Choose(kosten->RadioGroupVDAus, item);
                screens << KostenScreen(QStringLiteral("Ausgabe %1").arg(item), {kosten->BlattU});
            }
            return screens;
        },
        [&] {
            // The entry is reopened, ended unchanged, the rates confirmed as they stand and the
            // output shown again.
            Press(kosten->BitBtnVDNeu);
            Choose(kosten->RadioGroupVDEingabe, 0);
            Press(kosten->BitBtnDatenEin);
            Choose(kosten->RadioGroupVDEingabe, 1);
            Press(kosten->BitBtnZuschlag);
            Press(kosten->BitBtnVDAus);
        }};

    const ReEvalCase dbr{"Deckungsbeitragsrechnung",
                         [&] {
                             NewKosten();
                             Press(kosten->ButtonDBR);
                             kosten->SpinEditDBRZahl->SetValue(3);
                             Press(kosten->BitBtnDBREin);
                             SetRow(kosten->StringGrid, 2, {"Tisch", "100", "10", "6"});
                             SetRow(kosten->StringGrid, 3, {"Stuhl", "100", "9", "6"});
                             SetRow(kosten->StringGrid, 4, {"Regal", "50", "20", "11"});
                             Press(kosten->BitBtnDatenEin);
                             Press(kosten->BitBtnDBRAus);
                             // Item 2 leads to the bottleneck planning; the figures typed into the
                             // grid and the capacity of 500 feed BitBtnEngpass.
                             Choose(kosten->RadioGroupDBR, 2);
                             SetCells(kosten->StringGrid, 5, 2, {"2", "1", "3"});
                             kosten->EditEngpass->SetText(QStringLiteral("500"));
                             Press(kosten->BitBtnEngpass);
                         },
                         [&] {
                             // The fixed costs first: the result comparison shows them.
                             QList<ReEvalScreen> screens;
                             Choose(kosten->RadioGroupDBR, 0);
                             screens << KostenScreen(QStringLiteral("Produktionsprogramm"));
                             script.input(QStringLiteral("300"));
                             Choose(kosten->RadioGroupDBR, 1);
                             screens << KostenScreen(QStringLiteral("Deckungsbeitrag"));
                             for (int item : {0, 1, 2, 3, 4}) {
                                 Choose(kosten->RadioGroupDBRReport, item);
                                 // The report handler is called directly as well, after the item
                                 // has been chosen.
                                 kosten->RadioGroupDBRReportClick();
                                 screens << KostenScreen(QStringLiteral("Bericht %1").arg(item));
                             }
                             return screens;
                         },
                         [&] {
                             Press(kosten->BitBtnDBRNeu);
                             Press(kosten->BitBtnDBREin);
                             Press(kosten->BitBtnDatenEin);
                             Press(kosten->BitBtnDBRAus);
                             Choose(kosten->RadioGroupDBR, 2);
                             Press(kosten->BitBtnEngpass);
                         }};

    const ReEvalCase eigenFremd{
        "Eigen-/Fremdfertigung",
        [&] {
            NewKosten();
            Press(kosten->ButtonEigenFremd);
            SetTexts({kosten->EditEigenFremd1, kosten->EditEigenFremd2, kosten->EditEigenFremd3,
                      kosten->EditEigenFremd4},
                     {"5000", "23000", "153", "246"});
            Press(kosten->BitBtnEigenFremdAusgabe);
        },
        [&] {
            // These outputs are sentences in labels rather than a grid, so Sentences records their
            // captions.
            return QList<ReEvalScreen>{
                Sentences(QStringLiteral("Eigen-/Fremdfertigung"), kosten->PanelEigenFremdAus)};
        },
        [&] {
            Press(kosten->BitBtnEigenFremdEin);
            Press(kosten->BitBtnEigenFremdAusgabe);
        }};

    const ReEvalCase kostenvergleich{
        "Kostenvergleich",
        [&] {
            NewKosten();
            Press(kosten->ButtonKostenVergleich);
            SetTexts({kosten->EditKostenVergleich1, kosten->EditKostenVergleich2,
                      kosten->EditKostenVergleich3, kosten->EditKostenVergleich4,
                      kosten->EditKostenVergleich5},
                     {"5000", "640000", "153", "13000", "246"});
            Press(kosten->BitBtnKostenVergleichAusgabe);
        },
        [&] {
            return QList<ReEvalScreen>{
                Sentences(QStringLiteral("Kostenvergleich"), kosten->PanelKostenVergleichAus)};
        },
        [&] {
            Press(kosten->BitBtnKostenVergleichNeu);
            Press(kosten->BitBtnKostenVergleichAusgabe);
        }};

    // --- Produktion -------------------------------------------------------------
    const ReEvalCase produktionsanalyse{
        "Produktion: Kostenanalyse",
        [&] {
            NewProduktion();
            Press(produktion->ButtonKosten);
            SetTexts({produktion->Edit1Ana, produktion->Edit2Ana, produktion->Edit3Ana,
                      produktion->Edit4Ana},
                     {"10", "6", "200", "100"});
            Press(produktion->BitBtnAna);
        },
        [&] { return analysisScreens(produktion.data(), QStringLiteral("Produktion")); },
        [&] {
            Press(produktion->BitBtnAnaNeu);
            Press(produktion->BitBtnAna);
        }};

    const ReEvalCase losgroesse{"Optimale Losgröße",
                                [&] {
                                    NewProduktion();
                                    produktion->Blatt->Canvas().SetRecording(true);
                                    Press(produktion->Button1);
                                    // Only four of the lot-size edits are filled; EditLosEin3
                                    // keeps what the new form gives it.
                                    SetTexts({produktion->EditLosEin1, produktion->EditLosEin2,
                                              produktion->EditLosEin4, produktion->EditLosEin5},
                                             {"1200", "300", "10", "20"});
                                    Press(produktion->BitBtnLosAus);
                                },
                                [&] {
                                    produktion->Blatt->Canvas().ClearRecord();
                                    // The summary is drawn directly each time it is recorded, onto
                                    // a canvas that has just been cleared.
                                    produktion->ShowLotSizeSummary();
                                    return QList<ReEvalScreen>{
                                        Screen(QStringLiteral("Optimale Losgröße"),
                                               produktion->PanelStringGridTitel,
                                               {produktion->StringGrid}, {produktion->Blatt})};
                                },
                                [&] {
                                    Press(produktion->BitBtnLosNeu);
                                    Press(produktion->BitBtnLosAus);
                                }};

    const ReEvalCase netzplan{
        "Netzplan",
        [&] {
            NewProduktion();
            Press(produktion->ButtonNetzplan);
            Press(produktion->BitBtnEingabe);
            // The callback moves to the next activity between the typed ones.
            TypeExampleNetworkPlan([&] { Press(produktion->BitBtnVor); });
            Press(produktion->BitBtnEingabeEnde);
            Press(produktion->BitBtn5);
        },
        [&] {
            QList<ReEvalScreen> screens;
            const std::pair<TButton*, const char*> tables[] = {
                {produktion->ButtonListe, "Liste"},
                {produktion->BitBtnTabelle, "Tabelle"},
                {produktion->BitBtnKritWeg, "Kritischer Weg"}};
            for (const auto& [button, name] : tables) {
                Press(button);
                screens << Screen(QString::fromUtf8(name), produktion->PanelStringGridTitel,
                                  {produktion->StringGrid});
            }
            return screens;
        },
        [&] {
            // Every activity stepped through and back, nothing typed.
            Press(produktion->BitBtnEingabeNeu);
            Press(produktion->BitBtnEingabe);
            // Four steps back, three forward and three back walk across the activities in both
            // directions with no figure typed.
            for (int i = 0; i < 4; ++i)
                Press(produktion->BitBtnZurueck);
            for (int i = 0; i < 3; ++i)
                Press(produktion->BitBtnVor);
            for (int i = 0; i < 3; ++i)
                Press(produktion->BitBtnZurueck);
            Press(produktion->BitBtnEingabeEnde);
            Press(produktion->BitBtn5);
        }};

    // --- Absatz -------------------------------------------------------------------
    const ReEvalCase agent{
        "Reisender / Handelsvertreter",
        [&] {
            // The canvas records only from just before the evaluation on.
            NewAbsatz();
            Press(absatz->ButtonAbsatzmittler);
            SetTexts({absatz->Edit1Absmitt, absatz->Edit2Absmitt, absatz->Edit3Absmitt,
                      absatz->Edit4Absmitt, absatz->Edit5Absmitt},
                     {"3000", "10", "0", "30", "30000"});
            absatz->Blatt->Canvas().SetRecording(true);
            Press(absatz->BitBtnZ2);
        },
        [&] {
            absatz->Blatt->Canvas().ClearRecord();
            // The comparison sheet is drawn directly into the freshly cleared record; both grids
            // and the sheet belong to one screen.
            absatz->ShowAgentComparisonSheet();
            return QList<ReEvalScreen>{
                Screen(QStringLiteral("Kostenvergleich"), absatz->Panel2StringGridTitel,
                       {absatz->StringGridL, absatz->StringGridR}, {absatz->Blatt})};
        },
        [&] {
            // SpeedButton5 returns to the entry with the typed figures still in place; BitBtnZ2
            // evaluates again.
            Press(absatz->SpeedButton5);
            Press(absatz->BitBtnZ2);
        }};

    const ReEvalCase gewinnschwelle{
        "Gewinnschwellenanalyse",
        [&] {
            NewAbsatz();
            Press(absatz->ButtonGSA);
            Press(absatz->BitBtn7);  // the figures the form offers
        },
        [&] {
            QList<ReEvalScreen> screens;
            const std::pair<TBitBtn*, const char*> outputs[] = {
                {absatz->BitBtn1, "Gesamtgrößen"},
                {absatz->BitBtn2, "Stückgrößen"},
                {absatz->BitBtn3, "Sensitivitätsanalyse"}};
            for (const auto& [button, name] : outputs) {
                Press(button);
                screens << Screen(QString::fromUtf8(name), absatz->PanelStringGridTitel,
                                  {absatz->StringGrid}, {absatz->BlattGSA});
            }
            return screens;
        },
        [&] {
            // SpeedButton4 returns to the entry before BitBtn7 supplies the figures again.
            Press(absatz->SpeedButton4);
            Press(absatz->BitBtn7);
        }};

    // The article analysis of a file typed in record by record; the way
    // back is the analysis chosen again, with the fixed costs it holds.
    auto chooseArticleAction = [this](int item) { Choose(absatz->RadioGroupUmsatz, item); };
    const ReEvalCase umsatz{
        "Umsatzdeckungsbeitragsrechnung",
        [&] {
            NewAbsatz();
            Press(absatz->ButtonUBR);
            // The folder must exist before its path is given as the answer to the file dialog.
            QDir(dir.path()).mkpath(QStringLiteral("daten/absatz"));
            // The file name and a "yes" answer are queued before choosing item 1, which is what
            // asks for them.
            script.fileName(dir.path() + QStringLiteral("/daten/absatz/wieder.udb")).yes();
            chooseArticleAction(1);
            const QList<QStringList> articles = {{"Tisch", "400", "250", "150"},
                                                 {"Stuhl", "2000", "60", "70"},
                                                 {"Regal", "500", "120", "80"}};
            for (int i = 0; i < articles.size(); ++i) {
                SetTexts(
                    {absatz->Edit1Satz, absatz->Edit2Satz, absatz->Edit3Satz, absatz->Edit4Satz},
                    articles[i]);
                // Every article but the last is followed by "Weiter"; the last ends the entry with
                // "Ende".
                Press(i + 1 < articles.size() ? absatz->BitBtnSatzWeiter : absatz->BitBtnSatzEnde);
            }
            // Queued before item 7 is chosen, which takes it as the fixed costs of the analysis.
            script.input(QStringLiteral("20000"));
            chooseArticleAction(7);
        },
        [&] {
            QList<ReEvalScreen> screens;
            for (int item : {0, 1, 2, 3}) {
                // Each of the four analyses is shown and then recorded together with its sheet.
                ShowArticleAnalysis(item);
                screens << Screen(QStringLiteral("Analyse %1").arg(item),
                                  absatz->PanelStringGridTitel, {absatz->StringGrid},
                                  {absatz->Blatt});
            }
            return screens;
        },
        [&] {
            // Item 6 and then item 7 again, with no new answer queued, so the analysis runs again
            // on the fixed costs the case already holds.
            chooseArticleAction(6);
            chooseArticleAction(7);
        }};

    // All eighteen cases, in one test, each traced by its sub-program name.
    for (const ReEvalCase& c :
         {kostenanalyse, handel, industryForward, industryBackward, industryMixed, bab, normal,
          traeger, vollDeckung, dbr, eigenFremd, kostenvergleich, produktionsanalyse, losgroesse,
          netzplan, agent, gewinnschwelle, umsatz}) {
        SCOPED_TRACE(c.subProgram);
        // Each case starts from a restarted state, so what one sub-program leaves behind cannot
        // reach the next.
        Restart();
        c.enterAndEvaluate();
        const QList<ReEvalScreen> before = c.screens();
        // Enter and then Space land on whatever control the first evaluation left focused, and the
        // second run must still show the same figures.
        EnterThenSpace();
        c.backAndEvaluate();
        const QList<ReEvalScreen> after = c.screens();
        // A missing or extra screen stops this case here, because the loop below pairs the screens
        // by index.
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            // More than one entry means something beyond the title, or at least two sentences, was
            // recorded, so two empty screens cannot pass as equal.
            EXPECT_GT(before[i].shown.size(), 1)
                << before[i].name.toStdString() << " shows nothing";
            EXPECT_EQ(after[i].shown, before[i].shown) << before[i].name.toStdString();
        }
        // Every answer queued on the script during this case has to have been asked for and used.
        EXPECT_EQ(script.pending(), 0);
    }
}

}  // namespace
