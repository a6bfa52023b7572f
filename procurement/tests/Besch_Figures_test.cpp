// Figures with more digits than the program holds (a double's 15 digits,
// money shown with its cents) give no result on any evaluating screen: the
// evaluation says so once, and the entry stays as typed for smaller figures.
#include "procurement/tests/BeschFormFixture.h"

#include "procurement/BeschFigures.h"
#include "rtl/HeldDigits.h"
#include "ui/Dialogs.h"

#include <functional>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using FiguresForm = beschtest::BeschForm;

// Each unheld figure is tried on all eight evaluating screens in turn, so the figures times the
// cases give thirty-two refusals, each checked on its own.
TEST_F(FiguresForm, UnheldFiguresAreRefusedOnceAndTheEntryStays)
{
    // Three of the figures have more than fifteen plain digits and the last is in exponent
    // notation, so none of them fits the digits the program holds.
    for (const char* figure :
         {"12345678901234567", "1000000000000000", "100000000000000000000000", "1e20"}) {
        SCOPED_TRACE(figure);
        const QString huge = QString::fromLatin1(figure);
        // For one screen, type opens its entry, fills every field and returns the field holding
        // the huge figure; evaluate presses the button that evaluates; entry returns the panel
        // that must still be visible after the refusal.
        struct Case {
            const char* what;
            std::function<TEdit*()> type;  // opens the entry, types; the huge field
            std::function<void()> evaluate;
            std::function<QWidget*()> entry;  // still shown after the refusal
        };
        // The lambdas capture huge and form by reference, so the array is rebuilt for each figure
        // and always types the current one.
        const Case cases[] = {
            {"known demand",
             [&] {
                 form->ButtonDispo->Click();
                 form->RadioGroupDispo->SetItemIndex(0);
                 form->BitBtnDispoStart->Click();
                 // A null entry marks the field that gets the huge figure; every case below keeps
                 // this rule, so here field 2 of 1 … 3 is the huge one.
                 const char* texts[] = {"3", nullptr, "1"};
                 for (int f = 1; f <= 3; ++f)
                     form->Dispo1Edit(f)->SetText(texts[f - 1] ? QString::fromLatin1(texts[f - 1])
                                                               : huge);
                 return form->Dispo1Edit(2);
             },
             [&] { form->BitBtnDispo1->Click(); }, [&] { return form->PanelDispo1Ein; }},
            {"forecast demand",
             [&] {
                 form->ButtonDispo->Click();
                 form->RadioGroupDispo->SetItemIndex(1);
                 form->BitBtnDispoStart->Click();
                 // Fields 0 … 6 are filled, and only the last, field 6, gets the huge figure.
                 const char* texts[] = {"3", "4", "100", "1", "0", "0", nullptr};
                 for (int f = 0; f <= 6; ++f)
                     form->Dispo2Edit(f)->SetText(texts[f] ? QString::fromLatin1(texts[f]) : huge);
                 return form->Dispo2Edit(6);
             },
             [&] { form->BitBtnDispo2->Click(); }, [&] { return form->PanelDispo2Ein; }},
            {"own and outside store",
             [&] {
                 form->ButtonFremd->Click();
                 // The first of the five store fields gets the huge figure and the other four get
                 // ordinary values.
                 const char* texts[] = {nullptr, "2", "0", "6", "8000"};
                 TEdit* edits[] = {form->EditLagerEin1, form->EditLagerEin2, form->EditLagerEin3,
                                   form->EditLagerEin4, form->EditLagerEin5};
                 for (int i = 0; i < 5; ++i)
                     edits[i]->SetText(texts[i] ? QString::fromLatin1(texts[i]) : huge);
                 return form->EditLagerEin1;
             },
             [&] { form->BitBtnLager->Click(); }, [&] { return form->PanelLagerEin; }},
            {"optimal order quantity",
             [&] {
                 openModel(1);
                 const char* texts[] = {"12000", nullptr, "", "10", "10"};
                 // A null text types the huge figure, and an empty text types nothing, so field 3
                 // keeps what the entry already shows.
                 for (int f = 1; f <= 5; ++f)
                     if (!texts[f - 1] || *texts[f - 1])
                         form->OptBestEdit(f)->SetText(
                             texts[f - 1] ? QString::fromLatin1(texts[f - 1]) : huge);
                 return form->OptBestEdit(2);
             },
             [&] { form->BitBtnOptBest->Click(); }, [&] { return form->PanelOptBestEin; }},
            {"offers",
             [&] {
                 form->ButtonAngebot->Click();
                 // This is the plain offer entry; the last case opens the entry through the second
                 // button instead, to check the refusal at take-over.
                 form->BitBtnAngebotEin1->Click();
                 form->AngebotEdit(1)->SetText(QStringLiteral("10"));
                 form->AngebotEdit(2)->SetText(huge);
                 return form->AngebotEdit(2);
             },
             [&] { form->BitBtnAngebotAusgabe->Click(); }, [&] { return form->PanelAngebotEin; }},
            {"storage key figures",
             [&] {
                 form->ButtonKennzahlen->Click();
                 form->BitBtnKennzahlDaten->Click();
                 form->KennzahlEdit(3)->SetText(QStringLiteral("200"));
                 form->KennzahlEdit(4)->SetText(huge);
                 return form->KennzahlEdit(4);
             },
             [&] { form->BitBtnKennzahlOK->Click(); }, [&] { return form->PanelKennzahlPerioden; }},
            {"order point",
             [&] {
                 form->ButtonBestell->Click();
                 form->EditBestell1->SetText(huge);
                 form->EditBestell2->SetText(QStringLiteral("10"));
                 form->EditBestell3->SetText(QStringLiteral("5"));
                 return form->EditBestell1;
             },
             [&] { form->BitBtnBestell->Click(); }, [&] { return form->PanelBestellEin; }},
            // The offer is refused where it is taken over, as typed.
            {"offer taken over",
             [&] {
                 form->ButtonAngebot->Click();
                 form->BitBtnAngebotEin2->Click();
                 form->AngebotEdit(1)->SetText(QStringLiteral("1"));
                 form->AngebotEdit(2)->SetText(huge);
                 return form->AngebotEdit(2);
             },
             [&] { form->BitBtnAngebotEinEnde->Click(); }, [&] { return form->PanelAngebotEin; }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // A fresh DialogScript for each case keeps the messages of one screen out of the count
            // for the next.
            ui::DialogScript script;
            TEdit* field = c.type();
            // The dialogs shown while the entry was opened and filled are dropped, so only what
            // the evaluation shows is counted.
            script.clearShown();
            c.evaluate();
            // Pending events run here, so any message or focus change the evaluation queued has
            // happened before the checks.
            testing_ui::processEvents();
            // The one message for results too large, once.
            ASSERT_EQ(script.texts().size(), 1);
            EXPECT_EQ(script.last().text, rtl::ResultsTooLargeMessage());
            EXPECT_TRUE(c.entry()->isVisible());
            // The field must hold exactly the typed text, not a rounded or reformatted figure.
            EXPECT_EQ(field->Text(), huge);
            EXPECT_TRUE(field->hasFocus());
        }
    }
}

}  // namespace
