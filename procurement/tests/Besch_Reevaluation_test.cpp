// Every sub-program evaluated, then gone back to as a user does without
// typing (Enter and Space on the focused control, "Neue Eingabe", every
// entity stepped through and back, "Eingabe beenden") and evaluated again:
// every output screen shows the same figures. Where a case names another
// entry, its screens are those of that entry made on a fresh form: what a
// choice does not use plays no part.
#include "procurement/tests/BeschFormFixture.h"

#include "rtl/Random.h"
#include "testsupport/TestFiles.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using ReevalScreens = QList<QStringList>;

// Fixture that evaluates each sub-program, turns its output into screens (one QStringList per
// screen), leaves the output as a user would, evaluates again and compares the screens. Each case
// runs in a temporary data folder that holds the example ABC file.
class BeschReevaluation : public beschtest::BeschForm {
protected:
    void SetUp() override
    {
        BeschForm::SetUp();
        // A fatal failure here ends SetUp, so no case runs without a data folder to point the form
        // at.
        ASSERT_TRUE(dir.isValid());
        useDataDir();
    }

    // The procurement data folder with the shipped example materials.
    void useDataDir()
    {
        // The form reads and writes below this folder; the temporary directory is removed with the
        // fixture.
        Besch.BeschDataDir = dir.path();
        // mkpath creates the ABC subfolder if it does not exist yet, so the example file can be
        // written straight into it; the file is copied from the source tree named by
        // QUARVEL_SOURCE_DIR.
        const QString abc = dir.filePath(QStringLiteral("ABC"));
        QDir().mkpath(abc);
        testsupport::WriteAll(
            abc + QStringLiteral("/demoABC.dat"),
            testsupport::ReadAll(qEnvironmentVariable("QUARVEL_SOURCE_DIR") +
                                 QStringLiteral("/data/daten/Beschaffung/ABC/demoABC.dat")));
    }

    // The form goes and every topic value with it, as in a new session.
    void freshForm()
    {
        // Renewing the form resets every topic value, the data folder among them, so the folder is
        // set again right after.
        beschtest::RenewBeschForm(form);
        useDataDir();
    }

    // Lives as long as the fixture, so every case and every fresh form within one test share the
    // same folder and copied file.
    QTemporaryDir dir;

    // A grid as the screen shows it: its title and its rows.
    QStringList gridScreen(const QString& title, TStringGrid* grid) const
    {
        // The title comes first so a changed caption counts as a changed screen; each row is
        // joined with '|' so cell boundaries stay visible. A grid of 12 rows gives 13 strings.
        QStringList s = {title};
        for (int r = 0; r < grid->RowCount(); ++r)
            s << grid->Rows(r).join(u'|');
        return s;
    }
    QStringList mainGrid() const
    {
        // The main grid always comes paired with its panel caption, which several sub-programs use
        // as the heading of what is shown.
        return gridScreen(form->PanelStringGridTitel->Caption(), form->StringGrid);
    }

    // Enter, then Space on whatever holds the focus, as a user leaving the
    // output would; a message box either key opens is answered.
    void enterAndSpace()
    {
        testing_ui::enter();
        // Events are processed between the keys so that the focus move or dialog caused by Enter
        // has happened before Space goes to whatever holds the focus then; with no focused widget,
        // Space is not sent.
        testing_ui::processEvents();
        if (QWidget* focused = QApplication::focusWidget())
            testing_ui::pressKey(focused, Qt::Key_Space, QStringLiteral(" "));
        testing_ui::processEvents();
    }

    // Key figures: the choices, then per article the fields' texts (empty:
    // left as they are).
    void keyFigures(int goods, int overhead, bool quantity,
                    const QList<std::array<const char*, 12>>& articles)
    {
        // Item 1 of the material group means quantity units, item 0 value units.
        form->RadioGroupMaterial->SetItemIndex(quantity ? 1 : 0);
        form->RadioGroupKennzahlWarenEinsatz->SetItemIndex(goods);
        form->RadioGroupKennzahlHaKosten->SetItemIndex(overhead);
        // The article count is set before the data button, so the entry offers that many articles
        // to step through.
        form->SpinEditKennzahl->SetValue(int(articles.size()));
        form->BitBtnKennzahlDaten->Click();
        for (int a = 0; a < articles.size(); ++a) {
            // Index 11 is the price field: a non-empty price ticks the price box and runs its
            // click handler before any field text is written.
            if (*articles[a][11]) {
                form->CheckBoxPreis->SetChecked(true);
                form->CheckBoxPreisClick();
            }
            // f is 1-based for KennzahlEdit, the array 0-based; an empty text leaves that field
            // untouched, so later calls can change only a few fields.
            for (int f = 1; f <= 12; ++f)
                if (*articles[a][f - 1])
                    form->KennzahlEdit(f)->SetText(QString::fromUtf8(articles[a][f - 1]));
            (a + 1 < articles.size() ? form->BitBtnKennzahlVor : form->BitBtnKennzahlOK)->Click();
        }
        form->BitBtnKennzahl->Click();
    }
    ReevalScreens keyFigureScreens()
    {
        // Two screens: the turnover view with its extra label caption, then the Wareneinsatz view.
        form->BitBtnUmschlag->Click();
        const QStringList storage = mainGrid() << form->LabelKennzahlAus1->Caption();
        form->BitBtnEinsatz->Click();
        return {storage, mainGrid()};
    }
    void keyFiguresAgain()
    {
        enterAndSpace();
        // "Neue Eingabe" and the data button are pressed only when the output or entry state calls
        // for them, so this works whichever screen Enter and Space left open.
        if (form->BitBtnKennzahlNeu->isVisible())
            form->BitBtnKennzahlNeu->Click();
        if (!form->PanelKennzahlPerioden->isVisible())
            form->BitBtnKennzahlDaten->Click();
        const int n = Besch.Kennzahl.ArticleCount;
        // Stepping forward n−1 times and back n−1 times visits every article and ends on the
        // first; with two articles that is one "Vor" and one "Zurück". A single article steps
        // nowhere.
        for (int a = 1; a < n; ++a)
            form->BitBtnKennzahlVor->Click();
        for (int a = 1; a < n; ++a)
            form->BitBtnKennzahlZurueck->Click();
        form->BitBtnKennzahlOK->Click();
        form->BitBtnKennzahl->Click();
    }

    void offers(const QList<std::array<const char*, 7>>& entries)
    {
        form->ButtonAngebot->Click();
        // Entry n is opened by button n before its seven fields are typed.
        TBitBtn* buttons[] = {form->BitBtnAngebotEin1, form->BitBtnAngebotEin2,
                              form->BitBtnAngebotEin3};
        for (int n = 0; n < entries.size(); ++n) {
            buttons[n]->Click();
            for (int f = 1; f <= 7; ++f)
                form->AngebotEdit(f)->SetText(QString::fromUtf8(entries[n][f - 1]));
        }
        form->BitBtnAngebotEinEnde->Click();
        form->BitBtnAngebotAusgabe->Click();
    }
    void offersAgain()
    {
        enterAndSpace();
        // Each of the three entries is opened in turn without typing, ending on the first again,
        // then the entry is closed and the comparison rebuilt.
        for (TBitBtn* b : {form->BitBtnAngebotEin1, form->BitBtnAngebotEin2,
                           form->BitBtnAngebotEin3, form->BitBtnAngebotEin1})
            b->Click();
        form->BitBtnAngebotEinEnde->Click();
        form->BitBtnAngebotAusgabe->Click();
    }

    // A sub-program whose output has "Neue Eingabe" and whose entry keeps
    // its fields: back and evaluated again.
    void newEntryAgain(TBitBtn* newEntry, TBitBtn* evaluate)
    {
        enterAndSpace();
        // The output may already have been left by Enter and Space, so "Neue Eingabe" is clicked
        // only if still shown; the entry's fields are evaluated as they stand.
        if (newEntry->isVisible())
            newEntry->Click();
        evaluate->Click();
    }

    void typeAndEnter(const QString& text)
    {
        // qobject_cast yields null when the focus is on something other than a line edit, for
        // example a button, which the assertion reports.
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(edit, nullptr) << "no field holds the focus";
        edit->setText(text);
        testing_ui::enter();
        testing_ui::processEvents();
    }

    // The forecast game from its input panel on, by keyboard: Enter through
    // the inputs as they stand, the past demands and the orders typed into
    // their run-time fields, each list taken with "Ja"; draws after seed.
    void playForecastGame(const QStringList& demands, const QStringList& orders)
    {
        ASSERT_TRUE(form->PanelDispo2Ein->isVisible());
        // Seeding before the game starts makes every draw repeat when the game is played again, so
        // both plays show the same figures.
        rtl::SetRandSeed(23);
        ASSERT_EQ(QApplication::focusWidget(), form->Dispo2Edit(0));
        // Five Enters walk from input 0 to the start button with the values left as typed; the
        // assertion checks where the focus ended.
        for (int i = 0; i < 5; ++i)
            testing_ui::enter();
        ASSERT_EQ(QApplication::focusWidget(), form->BitBtnDispo2);
        testing_ui::enter();
        testing_ui::processEvents();
        for (const QStringList* list : {&demands, &orders}) {
            for (int i = 0; i < list->size(); ++i) {
                // The "yes" is queued before the last value only, because the Enter on the last
                // value is what raises the question about taking the list.
                if (i + 1 == list->size())
                    ui::DialogScript::current()->yes();  // "Werte übernehmen?"
                typeAndEnter(list->at(i));
            }
            // The next step holds the focus, never "Neues Spiel".
            ASSERT_EQ(QApplication::focusWidget(), form->BitBtn2STFelder);
            // After the demands the focused step button is pressed to open the order entry; after
            // the orders it is left, now reading "Optimum".
            if (list == &demands)
                testing_ui::enter();  // "Eingabe Bestellung"
        }
        ASSERT_EQ(form->BitBtn2STFelder->Caption(), "Optimum");
    }

    void typeInto(std::initializer_list<std::pair<TEdit*, const char*>> fields)
    {
        for (const auto& [edit, text] : fields)
            edit->SetText(QString::fromUtf8(text));
    }
};

TEST_F(BeschReevaluation, EveryScreenShowsTheSameFiguresWhenEvaluatedAgain)
{
    // sameAs, when set, enters the final figures directly on a fresh form; its screens must equal
    // the first ones, proving the earlier entry left no trace.
    struct Case {
        const char* what;
        std::function<void()> evaluate;
        std::function<ReevalScreens()> screens;
        std::function<void()> again;
        std::function<void()> sameAs;  // optional: the same screens from this entry
    };
    // Shared by the four key-figure cases, which differ only in how they evaluate.
    auto keyFig = [this] { return keyFigureScreens(); };
    auto keyFigAgain = [this] { keyFiguresAgain(); };
    const Case cases[] = {
        {"key figures, Wareneinsatz given, overhead amount, two articles",
         [this] {
             form->ButtonKennzahlen->Click();
             keyFigures(0, 0, false,
                        {{"", "", "200", "1800", "", "", "", "", "180", "", "5", ""},
                         {"", "", "400", "2400", "", "", "", "", "120", "", "4", ""}});
         },
         keyFig, keyFigAgain, nullptr},
        {"key figures, from additions, overhead rate",
         [this] {
             form->ButtonKennzahlen->Click();
             keyFigures(1, 1, false,
                        {{"", "", "300", "", "500", "2000", "400", "", "", "12,5", "3", ""},
                         {"", "", "90", "", "100", "700", "200", "", "", "20", "6", ""}});
         },
         keyFig, keyFigAgain, nullptr},
        {"key figures in quantity units from the turnover, with prices",
         [this] {
             form->ButtonKennzahlen->Click();
             keyFigures(2, 2, true,
                        {{"", "", "300", "", "", "", "", "6", "", "", "", "2,5"},
                         {"", "", "80", "", "", "", "", "4,5", "", "", "", "10"}});
         },
         keyFig, keyFigAgain, nullptr},
        {"key figures: overhead amount typed, then the rate chosen and typed",
         [this] {
             form->ButtonKennzahlen->Click();
             keyFigures(0, 0, false, {{"", "", "200", "1800", "", "", "", "", "180", "", "5", ""}});
             // The second entry types only the rate: every other field keeps the figure from the
             // first entry, and the sameAs entry below types these together in one pass.
             form->BitBtnKennzahlNeu->Click();
             keyFigures(0, 1, false, {{"", "", "", "", "", "", "", "", "", "20", "", ""}});
         },
         keyFig, keyFigAgain,
         [this] {
             form->ButtonKennzahlen->Click();
             keyFigures(0, 1, false, {{"", "", "200", "1800", "", "", "", "", "", "20", "5", ""}});
         }},
        {"offers",
         [this] {
             offers({{"100", "12,5", "5", "10", "2", "56", "23,89"},
                     {"80", "14", "0", "0", "3", "2", "1"}});
         },
         [this] { return ReevalScreens{gridScreen(QString(), form->StringGrid1)}; },
         [this] { offersAgain(); }, nullptr},
        {"order point",
         [this] {
             form->ButtonBestell->Click();
             typeInto({{form->EditBestell1, "200"},
                       {form->EditBestell2, "10"},
                       {form->EditBestell3, "5"},
                       {form->EditBestell4, "20"}});
             form->BitBtnBestell->Click();
         },
         [this] {
             return ReevalScreens{mainGrid(), form->PrintList1};
         },
         [this] { newEntryAgain(form->BitBtnBestellNeu, form->BitBtnBestell); }, nullptr},
        {"own and outside store",
         [this] {
             form->ButtonFremd->Click();
             typeInto({{form->EditLagerEin1, "20000"},
                       {form->EditLagerEin2, "2"},
                       {form->EditLagerEin3, "0"},
                       {form->EditLagerEin4, "6"},
                       {form->EditLagerEin5, "8000"}});
             form->BitBtnLager->Click();
         },
         [this] {
             return ReevalScreens{gridScreen(QString(), form->StringGridL),
                                  gridScreen(QString(), form->StringGridR), form->PrintList1};
         },
         [this] { newEntryAgain(form->BitBtnLagerNeu, form->BitBtnLager); }, nullptr},
        {"optimal order quantity, discounts and backorders",
         [this] {
             evaluateModel(10, {"1000", "100", "", "10", "20", nullptr, "60"},
                           {"400", "9,5", "800", "9"});
         },
         [this] {
             return ReevalScreens{mainGrid(), form->PrintList1};
         },
         [this] { newEntryAgain(form->BitBtnOptBestNeu, form->BitBtnOptBest); }, nullptr},
        {"known demand, drawn",
         [this] {
             form->ButtonDispo->Click();
             form->RadioGroupDispo->SetItemIndex(0);
             form->BitBtnDispoStart->Click();
             typeInto({{form->Dispo1Edit(1), "6"},
                       {form->Dispo1Edit(2), "100"},
                       {form->Dispo1Edit(3), "1"}});
             form->RadioGroupDispo1Zufall->SetItemIndex(1);
             // Seeded before each evaluation, here and again in the repeat, so the drawn demand is
             // the same both times.
             rtl::SetRandSeed(7);
             form->BitBtnDispo1->Click();
         },
         [this] {
             return ReevalScreens{mainGrid(), form->PrintList1};
         },
         [this] {
             enterAndSpace();
             form->BitBtnDispo1Neu->Click();
             rtl::SetRandSeed(7);
             form->BitBtnDispo1->Click();
         },
         nullptr},
        {"forecast demand typed, played to the end",
         [this] {
             form->ButtonDispo->Click();
             form->RadioGroupDispo->SetItemIndex(1);
             form->BitBtnDispoStart->Click();
             for (const auto& [f, text] : {std::pair{0, "3"}, {1, "2"}, {2, "100"}, {6, "2"},
                                           {3, "1"}})
                 form->Dispo2Edit(f)->SetText(QString::fromLatin1(text));
             form->RadioGroupDispo2Zufall->SetItemIndex(0);
             // playForecastGame requires the focus on input 0 before it starts pressing Enter.
             form->Dispo2Edit(0)->SetFocus();
             playForecastGame({"120", "220", "320"}, {"100", "400"});
         },
         [this] {
             // The result table, then by keyboard "Optimum" (the three-way
             // table) and "Zusammenfassung".
             ReevalScreens s = {mainGrid()};
             testing_ui::enter();
             testing_ui::processEvents();
             s << mainGrid();
             EXPECT_EQ(QApplication::focusWidget(), form->ButtonD2Ges);
             form->BlattDispo->Canvas().SetRecording(true);
             testing_ui::pressKey(form->ButtonD2Ges, Qt::Key_Space, QStringLiteral(" "));
             testing_ui::processEvents();
             // The sheet as it stands: its last drawing (a resize draws it again).
             const QStringList drawn = form->BlattDispo->Canvas().Texts();
             s << drawn.mid(drawn.lastIndexOf(QStringLiteral("Optimale Bestellmenge")))
               << form->PrintList1;
             form->BlattDispo->Canvas().SetRecording(false);
             return s;
         },
         [this] {
             // The orders are kept to check that Enter and Space on the output neither leave the
             // sheet nor change what the user ordered.
             const DispoInts orders = Besch.Dispo.UserOrder;
             enterAndSpace();
             EXPECT_TRUE(form->PanelDispoBlatt->isVisible());
             EXPECT_TRUE(form->PanelDispo2Aus->isVisible());
             EXPECT_EQ(Besch.Dispo.UserOrder, orders);
             // "Neues Spiel" keeps the inputs; the run-time fields are new.
             form->BitBtnDispo2Neu->Click();
             playForecastGame({"120", "220", "320"}, {"100", "400"});
         },
         nullptr},
        {"ABC analysis of the example",
         [this] {
             form->ButtonABC->Click();
             // Item 0 is chosen before item 7 in both the evaluation and the repeat, so the same
             // sequence of choices runs each time.
             form->RadioGroupABC->SetItemIndex(0);
             form->RadioGroupABC->SetItemIndex(7);
         },
         [this] {
             ReevalScreens s = {mainGrid()};
             // Five screens in all: the first view, the detail for A, B and C, then the summary.
             form->ButtonDetail->Click();
             for (TButton* b : {form->ButtonA, form->ButtonB, form->ButtonC}) {
                 b->Click();
                 s << mainGrid();
             }
             form->ButtonZusammen->Click();
             s << mainGrid();
             return s;
         },
         [this] {
             enterAndSpace();
             if (form->BitBtnABCNeu->isVisible())
                 form->BitBtnABCNeu->Click();
             form->RadioGroupABC->SetItemIndex(0);
             form->RadioGroupABC->SetItemIndex(7);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A dialog script per case, so answers queued in one case do not carry over to the next.
        ui::DialogScript script;
        c.evaluate();
        const ReevalScreens first = c.screens();
        ASSERT_FALSE(first.isEmpty());
        // More than two entries means the title plus at least two rows, so an empty grid cannot
        // pass as equal screens.
        EXPECT_GT(first[0].size(), 2) << "no figures on the first screen";
        // Keys on an output grid change no cell and leave no screen.
        for (TStringGrid* grid :
             {form->StringGrid, form->StringGrid1, form->StringGridL, form->StringGridR}) {
            if (!grid->isVisible())
                continue;
            const QStringList before = gridScreen(QString(), grid);
            grid->setFocus();
            // Return, Space, Delete and a digit are pressed on each visible output grid; none may
            // edit a cell or move the user off the grid.
            for (const auto& [key, text] : {std::pair{int(Qt::Key_Return), QString()},
                                            {int(Qt::Key_Space), QStringLiteral(" ")},
                                            {int(Qt::Key_Delete), QString()},
                                            {int(Qt::Key_7), QStringLiteral("7")}})
                testing_ui::pressKey(grid, key, text);
            testing_ui::processEvents();
            EXPECT_TRUE(grid->isVisible()) << grid->objectName().toStdString();
            EXPECT_EQ(gridScreen(QString(), grid), before) << grid->objectName().toStdString();
        }
        c.again();
        const ReevalScreens second = c.screens();
        for (int i = 0; i < first.size(); ++i)
            EXPECT_EQ(second.value(i), first[i])
                << "screen " << i << " " << first[i].value(0).toStdString();
        if (c.sameAs) {
            freshForm();
            c.sameAs();
            const ReevalScreens fresh = c.screens();
            for (int i = 0; i < first.size(); ++i)
                EXPECT_EQ(first[i], fresh.value(i))
                    << "screen " << i << " " << first[i].value(0).toStdString();
        }
        // Every case ends on a fresh form, so no case's values or open panels reach the next.
        freshForm();
    }
}

}  // namespace
