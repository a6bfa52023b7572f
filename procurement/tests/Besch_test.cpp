// The procurement form: creation, registration, leaving, the frame's
// handlers and the order-quantity input as the user drives it.
#include "procurement/Besch.h"
#include "procurement/Beschaffung.h"
#include "procurement/tests/BeschFormFixture.h"

#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "ui/Dialogs.h"

#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using beschtest::BeschForm;

// Checks the state right after the fixture creates the form: the help file, data directory and
// currency sign, and the sign added to the two money captions. All five sub-program buttons must
// be enabled, while every content panel and the memo stay hidden.
TEST_F(BeschForm, CreationShowsOnlyTheTopBarWithTheOrderQuantityButton)
{
    EXPECT_EQ(form->HelpFile(), QStringLiteral("/opt/quarvel/qwix2.hlp"));
    EXPECT_EQ(Besch.BeschDataDir, QStringLiteral("/home/lern/quarvel/daten/Beschaffung"));
    EXPECT_EQ(Besch.BeschCurrencySign, QStringLiteral("€"));
    EXPECT_EQ(form->LabelOptBestEin2->Caption(), QStringLiteral("Fixe Kosten je Bestellung in €"));
    EXPECT_EQ(form->LabelOptBestEin4->Caption(),
              QStringLiteral("Einstandspreis je Mengeneinheit ohne Rabatt in €"));
    // The streamed name tells which widget failed, since one expectation runs over several
    // buttons.
    for (TButton* b : {form->ButtonOptBest, form->ButtonABC, form->ButtonBestell, form->ButtonFremd,
                       form->ButtonDispo})
        EXPECT_TRUE(b->isEnabled()) << b->Name().toStdString();
    for (TPanel* p :
         {form->PanelOptBest, form->PanelStringGrid, form->Panel2Grid, form->PanelBlatt})
        EXPECT_FALSE(p->Visible()) << p->Name().toStdString();
    EXPECT_FALSE(form->Memo->Visible());
}

// A second menu form made here must find the Beschaffung button already enabled, so the
// registration is expected to hold beyond the form that made it.
TEST_F(BeschForm, RegistrationEnablesTheMenuButtonAndTheChartNumbers)
{
    std::unique_ptr<TAboutBox> second(CreateForm<TAboutBox>());
    EXPECT_TRUE(second->ButtonByCaption(QStringLiteral("Beschaffung"))->isEnabled());
    // Sets AboutBox back to the fixture's menu once the second box exists.
    AboutBox = menu;
    // Each procurement module number from BeschaffungLager to BeschaffungLast must lead to the
    // same topic: the name Beschaffung, the quit flag BeschQuitConfirmed, and help context 1000 in
    // qwix.hlp.
    for (quint16 module :
         {Module::BeschaffungLager, Module::BeschaffungBestellmenge, Module::BeschaffungLast}) {
        const ChartRegistry::ChartTopic* topic = ChartRegistry::FindTopic(module);
        ASSERT_NE(topic, nullptr) << module;
        EXPECT_EQ(topic->name, QStringLiteral("Beschaffung"));
        EXPECT_EQ(topic->quitConfirmed, &BeschQuitConfirmed);
        EXPECT_EQ(topic->help.file, QStringLiteral("qwix.hlp"));
        EXPECT_EQ(topic->help.context, 1000);
    }
    // One past BeschaffungLast finds nothing, so the registered range ends exactly at
    // BeschaffungLast.
    EXPECT_EQ(ChartRegistry::FindTopic(Module::BeschaffungLast + 1), nullptr);

    // Chart 204 draws the variant of the current model.
    int drawn = 0;
    // Registers a drawer for chart 204 under model 7 only; the counter records how often it really
    // ran.
    ChartRegistry::RegisterChartVariant(204, 7, [&drawn](TBlatt&) { ++drawn; });
    TBlatt sheet;
    Besch.OptBest.OptModel = 7;
    EXPECT_TRUE(ChartRegistry::DrawChart(204, sheet));
    // No variant is registered for model 13, so DrawChart returns false and the counter stays at
    // 1.
    Besch.OptBest.OptModel = 13;  // no model: nothing drawn
    EXPECT_FALSE(ChartRegistry::DrawChart(204, sheet));
    EXPECT_EQ(drawn, 1);
}

TEST_F(BeschForm, SmallScreenScalesAndLeavingAsksOnce)
{
    const QRect button = form->ButtonOptBest->geometry();
    // At 800 by 600 the geometry does not change, so that size acts as the reference for scaling.
    form->ScaleToScreen(QSize(800, 600));
    EXPECT_EQ(form->ButtonOptBest->geometry(), button);
    form->ScaleToScreen(QSize(640, 480));
    // At 640 by 480 widths shrink by 640/800; a 100-pixel button would become 80 pixels wide.
    EXPECT_EQ(form->ButtonOptBest->geometry().width(), button.width() * 640 / 800);

    // The script answers the quit question; answering no keeps the form shown and leaves the flag
    // false.
    ui::DialogScript script;
    script.no();
    // Closing the window asks the same question as the end button, which is why the script records
    // the same text twice.
    form->Close();
    testing_ui::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(BeschQuitConfirmed);
    script.yes();
    form->SpeedButtonEnde->Click();
    testing_ui::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(BeschQuitConfirmed);
    // Leaving the form brings the menu back.
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(script.texts(),
              QStringList(2, "Wollen Sie den Programmteil Beschaffung wirklich beenden?"));
}

// A Shift-click switches the grid to Courier New, and a plain click keeps whatever font is set. A
// Control-click returns the grid to the form's own font.
TEST_F(BeschForm, GridFontSwitchAndTheFreedRunTimeFields)
{
    testing_ui::mousePress(form->StringGrid->viewport(), QPoint(5, 5), Qt::ShiftModifier);
    EXPECT_EQ(form->StringGrid->FontName(), QStringLiteral("Courier New"));
    testing_ui::mousePress(form->StringGrid->viewport(), QPoint(5, 5));
    EXPECT_EQ(form->StringGrid->FontName(), QStringLiteral("Courier New"));
    testing_ui::mousePress(form->StringGrid->viewport(), QPoint(5, 5), Qt::ControlModifier);
    EXPECT_EQ(form->StringGrid->FontName(), form->FontName());

    // Run-time entry fields go with every change of sub-program.
    for (const char* name : {"ed_1", "la_1", "ed_12"}) {
        // Children named like run-time entry fields (ed_, la_) are added so the sub-program switch
        // can be seen to delete them.
        auto* w = new QWidget(form);
        w->setObjectName(QString::fromLatin1(name));
    }
    form->StringGrid->SetCells(0, 0, QStringLiteral("x"));
    // Opening a sub-program removes those fields and empties the grid cell set just before.
    form->ButtonOptBest->Click();
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("ed_1")), nullptr);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("la_1")), nullptr);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("ed_12")), nullptr);
    EXPECT_EQ(form->StringGrid->Cells(0, 0), QString());
}

TEST_F(BeschForm, OpeningShowsModelOneWithItsMemo)
{
    form->ButtonOptBest->Click();
    EXPECT_TRUE(form->PanelOptBest->Visible());
    EXPECT_TRUE(form->PanelOptBestEin->Visible());
    EXPECT_FALSE(form->PanelRabatt->Visible());
    EXPECT_FALSE(form->CheckBox2->Visible());
    EXPECT_EQ(Besch.OptBest.OptModel, 1);
    // With the discount scale hidden, the panel is exactly as tall as its title and input panels
    // plus 2 pixels.
    EXPECT_EQ(form->PanelOptBest->Height(),
              form->PanelOptBestTitel->Height() + form->PanelOptBestEin->Height() + 2);
    EXPECT_TRUE(form->Memo->Visible());
    EXPECT_EQ(form->Memo->Lines().value(3), QStringLiteral("OPTIMALE BESTELLMENGE"));
    EXPECT_EQ(form->PanelStringGridTitel->Caption(),
              QStringLiteral("OPTIMALE BESTELLMENGE (GRUNDMODELL)"));
    EXPECT_EQ(Focused(), form->EditOptBestEin1);
    // The first discount edit starts with a single blank rather than empty; the discount example
    // below relies on Enter selecting that blank.
    EXPECT_EQ(form->EditRabatt1->Text(), QStringLiteral(" "));
    // Fields 3, 6 and 7 are not inputs of the base model, so they stay hidden.
    for (int field : {3, 6, 7})
        EXPECT_FALSE(form->OptBestEdit(field)->Visible()) << field;
}

TEST_F(BeschForm, TheBoxesChooseTheModelAndItsFields)
{
    form->ButtonOptBest->Click();
    // Ticking box 1 reveals box 2, and both together give model 3. Unticking box 1 hides and
    // clears box 2 and falls back to model 1.
    form->CheckBox1->click();
    EXPECT_TRUE(form->CheckBox2->Visible());
    form->CheckBox2->click();
    EXPECT_EQ(Besch.OptBest.OptModel, 3);
    form->CheckBox1->click();
    EXPECT_FALSE(form->CheckBox2->Visible());
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_EQ(Besch.OptBest.OptModel, 1);

    // Model 4 hides and empties capacity and outside rate.
    form->CheckBox1->click();
    // Box 2 is ticked again so that fields 3 and 6 are shown and can be filled before the switch.
    form->CheckBox2->click();
    form->EditOptBestEin3->SetText(QStringLiteral("500"));
    form->EditOptBestEin6->SetText(QStringLiteral("30"));
    // Unticking box 1 clears box 2, and ticking box 3 then gives model 4. The switch empties
    // fields 3 and 6 rather than only hiding them.
    form->CheckBox1->click();
    form->CheckBox3->click();
    EXPECT_EQ(Besch.OptBest.OptModel, 4);
    EXPECT_FALSE(form->EditOptBestEin3->Visible());
    EXPECT_FALSE(form->LabelOptBestEin6->Visible());
    EXPECT_EQ(form->EditOptBestEin3->Text(), QString());
    EXPECT_EQ(form->EditOptBestEin6->Text(), QString());
    EXPECT_TRUE(form->EditOptBestEin7->Visible());
    EXPECT_TRUE(form->BitBtnOptBestServicegrad->Visible());

    // Model 12 shows all seven inputs and the discount scale.
    form->CheckBox1->click();
    // Boxes 1, 2 and 4 together give model 12.
    form->CheckBox2->click();
    form->CheckBox4->click();
    EXPECT_EQ(Besch.OptBest.OptModel, 12);
    for (int field = 1; field <= 7; ++field)
        EXPECT_TRUE(form->OptBestEdit(field)->Visible()) << field;
    EXPECT_TRUE(form->PanelRabatt->Visible());
    EXPECT_EQ(form->LabelRabatt0a->Caption(), QStringLiteral("Stückpreis €"));
    // With the discount scale shown, the discount panel's height is added to the same sum as
    // before.
    EXPECT_EQ(form->PanelOptBest->Height(), form->PanelRabatt->Height() +
                                                form->PanelOptBestTitel->Height() +
                                                form->PanelOptBestEin->Height() + 2);
    // The keys go to the field the last tick showed.
    EXPECT_EQ(Focused(), form->EditRabatt1);
}

TEST_F(BeschForm, EnterMovesToTheNextShownInput)
{
    // Enter moves only through shown inputs: in model 1 it goes from field 5 straight to the
    // evaluate button.
    form->ButtonOptBest->Click();
    form->EditOptBestEin5->SetFocus();
    testing_ui::enter();
    EXPECT_EQ(Focused(), form->BitBtnOptBest);

    // With box 4 ticked, Enter from field 2 skips the hidden field 3. Field 5 leads into the
    // discount scale row by row and then on to the evaluate button.
    form->CheckBox4->click();
    form->EditOptBestEin2->SetFocus();
    testing_ui::enter();
    EXPECT_EQ(Focused(), form->EditOptBestEin4);
    form->EditOptBestEin5->SetFocus();
    testing_ui::enter();
    EXPECT_EQ(Focused(), form->EditRabatt1);
    for (QWidget* next : std::initializer_list<QWidget*>{form->EditRabatt1a, form->EditRabatt2,
                                                         form->EditRabatt2a, form->BitBtnOptBest}) {
        testing_ui::enter();
        EXPECT_EQ(Focused(), next);
    }
}

TEST_F(BeschForm, DiscountExampleThroughTheMenu)
{
    ui::DialogScript script;
    form->Hide();
    // The steps are queued with a zero timer, so they run from the event loop while the menu click
    // has not yet returned. The checks after the click therefore see the state left once the form
    // was closed.
    QTimer::singleShot(0, form, [this, &script] {
        testing_ui::showActive(form);
        form->ButtonOptBest->Click();
        form->CheckBox4->click();
        EXPECT_EQ(Focused(), form->EditRabatt1);  // the field the tick showed
        form->EditOptBestEin1->SetFocus();
        // The discount edits start with a blank; Enter selects it, so the
        // figures typed replace it.
        testing_ui::type(QStringLiteral("1000\r100\r10\r20\r400\r9,5\r800\r9\r"));
        EXPECT_EQ(Focused(), form->BitBtnOptBest);
        form->BitBtnOptBest->Click();
        EXPECT_TRUE(form->PanelOptBestAus->Visible());
        EXPECT_FALSE(form->PanelOptBestEin->Visible());
        EXPECT_FALSE(form->PanelRabatt->Visible());
        EXPECT_TRUE(form->PanelStringGrid->Visible());
        EXPECT_TRUE(form->BitBtnBMKostVergl->Visible());
        EXPECT_EQ(form->BitBtnBMKostVergl->Caption(), QStringLiteral("Kostenvergleich"));
        EXPECT_FALSE(form->BitBtnOptBestDetail->Visible());
        // Starting a new entry brings back the input and discount panels with the typed figures
        // kept.
        form->BitBtnOptBestNeu->Click();
        EXPECT_TRUE(form->PanelOptBestEin->Visible());
        EXPECT_TRUE(form->PanelRabatt->Visible());
        EXPECT_EQ(form->EditRabatt1->Text(), QStringLiteral("400"));
        script.yes();
        form->SpeedButtonEnde->Click();
    });
    menu->ButtonByCaption(QStringLiteral("Beschaffung"))->click();
    // The optimum lands on the minimum quantity of the second discount stage, as the alternative
    // label states.
    EXPECT_EQ(Besch.OptBest.OptModel, 7);
    EXPECT_EQ(Besch.OptBest.OptQty, 800);
    EXPECT_NEAR(Besch.OptBest.OptTotal, 9845, 1e-9);
    EXPECT_EQ(Besch.OptBest.AltLabel[1],
              QStringLiteral("Bestellmenge = Mindestmenge der 2. Rabattstufe"));
    EXPECT_TRUE(menu->isVisible());
}

// A minimum quantity of 1 in the first discount stage is refused. The message names the bound, the
// keys go to that field, and the entry stays open without results.
TEST_F(BeschForm, RefusedInputShowsItsMessageAndKeepsTheInput)
{
    ui::DialogScript script;
    form->ButtonOptBest->Click();
    form->CheckBox4->click();
    form->EditOptBestEin1->SetText(QStringLiteral("1000"));
    form->EditOptBestEin2->SetText(QStringLiteral("100"));
    form->EditOptBestEin4->SetText(QStringLiteral("10"));
    form->EditOptBestEin5->SetText(QStringLiteral("20"));
    form->EditRabatt1->SetText(QStringLiteral("1"));
    form->BitBtnOptBest->Click();
    EXPECT_EQ(
        script.texts(),
        QStringList{"       Die Mindestmenge muß größer als 1 Stück sein.\nBitte korrigieren !"});
    EXPECT_EQ(Focused(), form->EditRabatt1);
    EXPECT_TRUE(form->PanelOptBestEin->Visible());
    EXPECT_FALSE(form->PanelOptBestAus->Visible());
    // Hidden and empty fields were read as "0".
    EXPECT_EQ(form->EditOptBestEin3->Text(), QStringLiteral("0"));
}

TEST_F(BeschForm, SheetsOfModelTwoAndTheirViews)
{
    openModel(2);
    // In model 2, field 3 is 200, so the result sheets report that the own store's capacity is
    // below the optimal quantity.
    const char* values[] = {"1000", "50", "200", "10", "10"};
    for (int field = 1; field <= 5; ++field)
        form->OptBestEdit(field)->SetText(QString::fromLatin1(values[field - 1]));
    form->BitBtnOptBest->Click();
    EXPECT_TRUE(form->BlattOptBest->isVisible());
    EXPECT_TRUE(form->BlattOptBest1->isVisible());
    EXPECT_TRUE(form->BitBtnEin->Visible());
    EXPECT_EQ(
        form->PrintList1.value(10),
        QStringLiteral("Die Kapazität des Eigenlagers ist kleiner als die optimale Bestellmenge."));
    EXPECT_EQ(form->PrintList2.value(2), QStringLiteral("Ohne Kapazitätsbeschränkung"));
    // BitBtnEin leaves only BlattOptBest shown, and BitBtnGesamt leaves only BlattOptBest1.
    form->BitBtnEin->Click();
    EXPECT_TRUE(form->BlattOptBest->isVisible());
    EXPECT_FALSE(form->BlattOptBest1->isVisible());
    form->BitBtnGesamt->Click();
    EXPECT_FALSE(form->BlattOptBest->isVisible());
    EXPECT_TRUE(form->BlattOptBest1->isVisible());
}

// A figure that cannot be negative, typed as -1: its message, the entry
// open, the keys on that figure, nothing evaluated (never its absolute
// value).
TEST_F(BeschForm, NegativeFiguresAreRefusedOnTheirField)
{
    // Each case describes one sub-program: how to open it, how to reach its zero-based edit, how
    // many fields it has, valid figures for them, its evaluate button and how to tell its entry is
    // still open.
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<TEdit*(int)> edit;
        int fields;
        const char* valid[7];
        TBitBtn* evaluate;
        std::function<bool()> entryOpen;
    };
    const Case cases[] = {
        {"Fremd-/Eigenlager",
         [this] { form->ButtonFremd->Click(); },
         [this](int f) {
             TEdit* e[] = {form->EditLagerEin1, form->EditLagerEin2, form->EditLagerEin3,
                           form->EditLagerEin4, form->EditLagerEin5};
             return e[f];
         },
         5,
         {"1000", "2", "5000", "6", "2000"},
         form->BitBtnLager,
         [this] { return form->PanelLagerEin->Visible(); }},
        {"Bestellzeitpunkt",
         [this] { form->ButtonBestell->Click(); },
         [this](int f) {
             TEdit* e[] = {form->EditBestell1, form->EditBestell2, form->EditBestell3,
                           form->EditBestell4};
             return e[f];
         },
         4,
         {"200", "10", "5", "0"},
         form->BitBtnBestell,
         [this] { return form->PanelBestellEin->Visible(); }},
        {"Opt. Bestellmenge",
         [this] { openModel(3); },
         [this](int f) { return form->OptBestEdit(f + 1); },
         6,
         {"3600", "100", "400", "10", "20", "30"},
         form->BitBtnOptBest,
         [this] { return form->PanelOptBestEin->Visible(); }},
    };
    // Each field is tested on its own. All fields first get valid figures and only the field under
    // test is set to -1, so the single refusal must come from that field.
    for (const Case& c : cases) {
        for (int field = 0; field < c.fields; ++field) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(field));
            // A new script on every pass makes shown() count only this evaluation's dialogs.
            ui::DialogScript script;
            // The sub-program is opened again on each pass so every case starts from its entry.
            c.open();
            for (int f = 0; f < c.fields; ++f)
                c.edit(f)->SetText(QString::fromUtf8(c.valid[f]));
            c.edit(field)->SetText(QStringLiteral("-1"));
            c.evaluate->Click();
            // Runs pending events so any message or focus change posted during evaluation has
            // taken effect before the checks.
            testing_ui::processEvents();
            ASSERT_EQ(script.shown().size(), 1);
            EXPECT_TRUE(c.entryOpen());
            EXPECT_EQ(Focused(), c.edit(field));
            EXPECT_EQ(c.edit(field)->Text(), "-1");
            // Offered for typing over, not for appending.
            EXPECT_EQ(c.edit(field)->selectedText(), "-1");
        }
    }
}

}  // namespace
