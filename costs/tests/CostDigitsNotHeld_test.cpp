// Money figures with more digits than the program holds: each screen's
// evaluation refuses them once, shows no result and keeps the entry, with
// the focus on it; the ordinary figures of the same entry evaluate.
#include "costs/tests/CostTopicsFixture.h"
#include "rtl/HeldDigits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

#include "testsupport/PrintQString.h"

namespace {

class CostDigitsNotHeldTest : public CostTopicsFixture {
protected:
    // Edits and texts are paired by position; QStringList::value gives an empty string when there
    // are fewer texts than edits.
    static void SetTexts(std::initializer_list<TEdit*> edits, const QStringList& texts)
    {
        int i = 0;
        for (TEdit* e : edits)
            e->SetText(texts.value(i++));
    }

    // Column 0 is left alone; the texts fill the row from column 1.
    static void SetRow(TStringGrid* g, int row, const QStringList& texts)
    {
        for (int c = 0; c < texts.size(); ++c)
            g->SetCells(c + 1, row, texts[c]);
    }

    // Focusing the button first makes the field being edited lose the focus, as a real click
    // would, before the click is handled.
    static void Press(TBitBtn* button)
    {
        button->SetFocus();
        button->Click();
        // Processing events lets panel changes and focus moves queued by the click happen before
        // the checks.
        testing_ui::processEvents();
    }
};

// The members are given in order by aggregate initialization, so a case that sets message must
// also give figures before it.
struct NotHeldCase {
    const char* screen;
    // Opens the screen in a new form and types the entry, the figure of
    // the field given into it.
    std::function<void(const QString& figure)> enter;
    // Presses the screen's evaluation button.
    std::function<void()> evaluate;
    std::function<QWidget*()> field;        // where the figure stands
    std::function<QString()> kept;          // its text there
    // Both panels are checked: after a refusal the entry must stay visible and the output must
    // stay hidden.
    std::function<QWidget*()> entryPanel;   // shown while the entry is open
    std::function<QWidget*()> outputPanel;  // shown with the results
    // Figures each taken on their own; by default too many digits typed.
    QStringList figures = {"12345678901234567", "10000000000000000",        "3e16",
                           "1000000000000000",  "100000000000000000000000", "1E20"};
    // The refusal; empty: the message for results too large.
    QString message = {};
};

TEST_F(CostDigitsNotHeldTest, EvaluationRefusesOnceAndKeepsTheEntry)
{
    // The figure under test is the net purchase price; the other fields get ordinary figures.
    const NotHeldCase handel{"Handelskalkulation",
                             [&](const QString& figure) {
                                 NewKosten();
                                 kosten->ButtonHandKalk->Click();
                                 SetTexts({kosten->EditLEPn, kosten->EditER, kosten->EditES,
                                           kosten->EditBK, kosten->EditHK, kosten->EditGEW,
                                           kosten->EditVS, kosten->EditVerPro, kosten->EditVR},
                                          {figure, "20", "2", "5", "30", "20", "2", "3", "6"});
                             },
                             [&] { Press(kosten->BitBtnHKalkAusgabe); },
                             [&] { return kosten->EditLEPn; },
                             [&] { return kosten->EditLEPn->Text(); },
                             [&] { return kosten->PanelHKalkEin; },
                             [&] { return kosten->PanelHKalkAus; }};

    // The figure is the material cost; only the first four fields are filled.
    const NotHeldCase industrie{
        "Industriekalkulation",
        [&](const QString& figure) {
            NewKosten();
            kosten->ButtonInduKalk->Click();
            SetTexts({kosten->EditFM, kosten->EditMGK, kosten->EditFEK1, kosten->EditFGK1},
                     {figure, "10", "500", "100"});
        },
        [&] { Press(kosten->BitBtnAusgabe); },
        [&] { return kosten->EditFM; },
        [&] { return kosten->EditFM->Text(); },
        [&] { return kosten->PanelIKalkEin; },
        [&] { return kosten->PanelIKalkAus; }};

    // Only the fourth figure of the make-or-buy entry varies.
    const NotHeldCase eigenFremd{"Eigen-/Fremdfertigung",
                                 [&](const QString& figure) {
                                     NewKosten();
                                     kosten->ButtonEigenFremd->Click();
                                     SetTexts({kosten->EditEigenFremd1, kosten->EditEigenFremd2,
                                               kosten->EditEigenFremd3, kosten->EditEigenFremd4},
                                              {"5000", "23000", "153", figure});
                                 },
                                 [&] { Press(kosten->BitBtnEigenFremdAusgabe); },
                                 [&] { return kosten->EditEigenFremd4; },
                                 [&] { return kosten->EditEigenFremd4->Text(); },
                                 [&] { return kosten->PanelEigenFremdEin; },
                                 [&] { return kosten->PanelEigenFremdAus; }};

    // The figure goes into the fifth and last field of the cost comparison.
    const NotHeldCase kostenvergleich{
        "Kostenvergleich",
        [&](const QString& figure) {
            NewKosten();
            kosten->ButtonKostenVergleich->Click();
            SetTexts({kosten->EditKostenVergleich1, kosten->EditKostenVergleich2,
                      kosten->EditKostenVergleich3, kosten->EditKostenVergleich4,
                      kosten->EditKostenVergleich5},
                     {"5000", "640000", "153", "13000", figure});
        },
        [&] { Press(kosten->BitBtnKostenVergleichAusgabe); },
        [&] { return kosten->EditKostenVergleich5; },
        [&] { return kosten->EditKostenVergleich5->Text(); },
        [&] { return kosten->PanelKostenVergleichEin; },
        [&] { return kosten->PanelKostenVergleichAus; }};

    // The cost-centre sheet refuses at the end of its entry, where the
    // figures can still be mended; its first field takes the focus.
    auto babEntry = [&](const QString& material, const QString& energy) {
        NewKosten();
        kosten->ButtonVK->Click();
        kosten->RadioGroupVK->SetItemIndex(0);
        testing_ui::processEvents();
        // Three cost kinds are asked for; rows 2 to 4 of the grid then take a name, a total and
        // four shares.
        kosten->SpinEditVoll1->SetValue(3);
        kosten->BitBtnBab1->Click();
        SetTexts({kosten->EditVoll11, kosten->EditVoll12, kosten->EditVoll13, kosten->EditVoll14,
                  kosten->EditVoll15},
                 {material, "400", "-500", "50", "30"});
        SetRow(kosten->StringGrid, 2, {"Hilfslöhne", "1000", "1", "1", "1", "1"});
        // Row 3 holds the second cost kind, Energie, and column 2 its total, which is why the
        // refusal names kind 2 and kept reads Cells(2, 3).
        SetRow(kosten->StringGrid, 3, {"Energie", energy, "100", "200", "300", "400"});
        SetRow(kosten->StringGrid, 4, {"Miete", "800", "100", "200", "300", "400"});
    };
    // NotHeldCase{}.figures repeats the default figures, so that the message after it can be
    // given.
    const NotHeldCase bab{
        "Betriebsabrechnungsbogen", [&](const QString& figure) { babEntry("1000", figure); },
        [&] { Press(kosten->BitBtnDatenEin); }, [&] { return kosten->StringGrid; },
        [&] { return kosten->StringGrid->Cells(2, 3); }, [&] { return kosten->PanelEingabeBAB; },
        [&] { return kosten->PanelBABButton; }, NotHeldCase{}.figures,
        // refused as typed, before the sheet, naming its cell
        QStringLiteral("Gemeinkostenart 2 (Energie), Gesamtbetrag:\n") + BabAmountTooLarge()};

    const NotHeldCase normal{"Normalkostenrechnung",
                             [&](const QString& figure) {
                                 // Normal costing needs a finished sheet first, so the sheet is
                                 // entered with ordinary figures and evaluated.
                                 babEntry(QStringLiteral("1000"), QStringLiteral("1000"));
                                 Press(kosten->BitBtnDatenEin);
                                 Press(kosten->BitBtnBab2);
                                 // The switch to normal costing is processed before its fields are
                                 // filled.
                                 kosten->RadioGroupVK->SetItemIndex(1);
                                 testing_ui::processEvents();
                                 SetTexts({kosten->EditNormal1b, kosten->EditNormal2b,
                                           kosten->EditNormal3b, kosten->EditNormal4b},
                                          {figure, "40", "15", "20"});
                             },
                             [&] { Press(kosten->BitBtnNormal1); },
                             [&] { return kosten->EditNormal1b; },
                             [&] { return kosten->EditNormal1b->Text(); },
                             [&] { return kosten->PanelNormalEin; },
                             [&] { return kosten->PanelNormalAus; }};

    // The figure is the second entry of the lot-size calculation, on the production form.
    const NotHeldCase losgroesse{"Optimale Losgröße",
                                 [&](const QString& figure) {
                                     NewProduktion();
                                     produktion->Button1->Click();
                                     SetTexts({produktion->EditLosEin1, produktion->EditLosEin2,
                                               produktion->EditLosEin4, produktion->EditLosEin5},
                                              {"1200", figure, "10", "20"});
                                 },
                                 [&] { Press(produktion->BitBtnLosAus); },
                                 [&] { return produktion->EditLosEin2; },
                                 [&] { return produktion->EditLosEin2->Text(); },
                                 [&] { return produktion->PanelLosEin; },
                                 [&] { return produktion->PanelLosAus; }};

    // A record of the article file is refused before it is written.
    const NotHeldCase umsatz{
        "Umsatzdeckungsbeitragsrechnung",
        [&](const QString& figure) {
            NewAbsatzForm();
            absatz->ButtonUBR->Click();
            // The file's directory is created, and any file left from an earlier run is removed,
            // so every run starts without it.
            QDir(dir.path()).mkpath(QStringLiteral("daten/absatz"));
            QFile::remove(dir.path() + QStringLiteral("/daten/absatz/gross.udb"));
            // The script answers the file dialog with this path and the question after it with
            // yes.
            script.fileName(dir.path() + QStringLiteral("/daten/absatz/gross.udb")).yes();
            // Item 1 opens entry of a record, and the events are processed so its fields are shown
            // before they are filled.
            absatz->RadioGroupUmsatz->SetItemIndex(1);
            testing_ui::processEvents();
            SetTexts({absatz->Edit1Satz, absatz->Edit2Satz, absatz->Edit3Satz, absatz->Edit4Satz},
                     {"Tisch", "400", figure, "150"});
        },
        [&] { Press(absatz->BitBtnSatzEnde); },
        [&] { return absatz->Edit3Satz; },
        [&] { return absatz->Edit3Satz->Text(); },
        [&] { return absatz->PanelSatz; },
        [&] { return absatz->PanelUmsatzEin; }};

    // Two products; the figure is the second value in the first product's row, at column 3.
    const NotHeldCase dbr{"Deckungsbeitragsrechnung",
                          [&](const QString& figure) {
                              NewKosten();
                              kosten->ButtonDBR->Click();
                              kosten->SpinEditDBRZahl->SetValue(2);
                              kosten->BitBtnDBREin->Click();
                              SetRow(kosten->StringGrid, 2, {"Tisch", "100", figure, "6"});
                              SetRow(kosten->StringGrid, 3, {"Stuhl", "100", "9", "6"});
                          },
                          [&] { Press(kosten->BitBtnDatenEin); },
                          [&] { return kosten->StringGrid; },
                          [&] { return kosten->StringGrid->Cells(3, 2); },
                          [&] { return kosten->BitBtnDatenEin; },
                          [&] { return kosten->BitBtnDBRAus; }};

    // The cost-unit tables: the products' figures have a limit of their own,
    // an overhead rate makes the overheads too large; refused as the rates'
    // entry ends.
    auto choose = [](TRadioGroup* group, int item) {
        group->SetItemIndex(item);
        testing_ui::processEvents();
    };
    auto rates = [&](const QString& materialRate) {
        // Only the first rate, the material overhead rate, varies; the other three stay ordinary.
        SetTexts({kosten->EdittraegerEin1, kosten->EdittraegerEin2, kosten->EdittraegerEin3,
                  kosten->EdittraegerEin4},
                 {materialRate, "50", "20", "5"});
    };
    const NotHeldCase traeger{
        "Kostenträgerrechnung",
        [&](const QString& figure) {
            NewKosten();
            kosten->ButtonVK->Click();
            choose(kosten->RadioGroupVK, 2);
            kosten->SpinEdittraeger->SetValue(3);
            // Per product type, three identical rows, whose products have their own limit; the
            // overhead rate is then chosen in the rates' entry.
            choose(kosten->RadioGroupTraeger, 1);  // per product type
            kosten->BitBtntraegerEingabe->Click();
            for (int row : {1, 2, 3})
                SetRow(kosten->StringGrid, row, {"Tisch", "1000", "500", "20", "10"});
            // The products are confirmed first; the rates are entered after, and are refused when
            // their entry ends.
            Press(kosten->BitBtnDatenEin);
            choose(kosten->RadioGroupEinArt, 1);
            rates(figure);
        },
        [&] { Press(kosten->BitBtnZuschlag); },
        [&] { return kosten->EdittraegerEin1; },
        [&] { return kosten->EdittraegerEin1->Text(); },
        [&] { return kosten->PanelZuschlag; },
        [&] { return kosten->BitBtntraegerAusgabe; }};

    const NotHeldCase vollDeckung{"Vollkosten/Deckungsbeitrag",
                                  [&](const QString& figure) {
                                      NewKosten();
                                      kosten->ButtonVK->Click();
                                      choose(kosten->RadioGroupVK, 3);
                                      kosten->SpinEditVD->SetValue(2);
                                      choose(kosten->RadioGroupVD, 0);
                                      kosten->BitBtnVDEin->Click();
                                      // Two products with full-cost figures; the rates entered
                                      // after them make the overheads too large.
                                      SetRow(kosten->StringGrid, 1, {"A", "100", "50", "0", "0"});
                                      SetRow(kosten->StringGrid, 2, {"B", "200", "100", "0", "0"});
                                      Press(kosten->BitBtnDatenEin);
                                      choose(kosten->RadioGroupVDEingabe, 1);
                                      rates(figure);
                                  },
                                  [&] { Press(kosten->BitBtnZuschlag); },
                                  [&] { return kosten->EdittraegerEin1; },
                                  [&] { return kosten->EdittraegerEin1->Text(); },
                                  [&] { return kosten->PanelZuschlag; },
                                  [&] { return kosten->BitBtnVDAus; }};

    for (const NotHeldCase& c : {handel, industrie, eigenFremd, kostenvergleich, bab, normal,
                                 losgroesse, umsatz, dbr, traeger, vollDeckung}) {
        for (const QString& figure : c.figures) {
            SCOPED_TRACE(std::string(c.screen) + " " + figure.toStdString());
            // Each figure gets a fresh start, so a refusal or file left by one run cannot affect
            // the next.
            Restart();
            c.enter(figure);
            script.clearShown();
            c.evaluate();
            // Exactly one box: the case's own message, or the general one when the case gives
            // none.
            EXPECT_EQ(script.texts(),
                      QStringList{c.message.isEmpty() ? rtl::ResultsTooLargeMessage() : c.message});
            EXPECT_TRUE(c.entryPanel()->isVisible());
            EXPECT_FALSE(c.outputPanel()->isVisible());
            // The refused figure stays exactly as typed, apart from surrounding spaces.
            EXPECT_EQ(c.kept().trimmed(), figure);
            // The focus is on the field that holds the figure; the widget's name is printed, or
            // "none" if nothing has the focus.
            EXPECT_EQ(QApplication::focusWidget(), c.field())
                << (QApplication::focusWidget()
                        ? QApplication::focusWidget()->objectName().toStdString()
                        : "none");
        }
        // The same entry with an ordinary figure evaluates.
        SCOPED_TRACE(c.screen);
        Restart();
        // The same entry with 1000 in place of the figure must evaluate without a box, which shows
        // that only the figure caused the refusal.
        c.enter(QStringLiteral("1000"));
        script.clearShown();
        c.evaluate();
        EXPECT_EQ(script.texts(), QStringList{});
        EXPECT_TRUE(c.outputPanel()->isVisible());
    }
}

}  // namespace
