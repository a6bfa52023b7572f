// The trade and the industrial calculation driven as a user drives them:
// every direction flipped there and back with figures typed gives the
// figures back and the evaluation of the typed case; a figure below 0 (a
// share taken off a price above 100 %) is refused with the entry open and
// the keys on it.
#include "costs/FigureBounds.h"
#include "costs/U_Kalkulation.h"
#include "costs/tests/KostenFormFixture.h"
#include "rtl/Format.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/PrintQString.h"

namespace {

class CostCalcChoicesTest : public KostenFormFixture {
protected:
    // A refusal names its field by the field's label.
    static QString Named(const TEdit* edit, const QString& message)
    {
        // The label's name is "Label" plus the edit's name after its first four characters, so
        // EditLEPn is paired with LabelLEPn in the same parent widget.
        const auto* label = edit->parentWidget()->findChild<TLabel*>(QStringLiteral("Label") +
                                                                     edit->objectName().mid(4));
        // simplified() collapses line breaks and runs of spaces in the caption into single spaces,
        // so a wrapped label gives the one-line name that the refusal puts before ":\n".
        return label->Caption().simplified() + QStringLiteral(":\n") + message;
    }

    // The case in Enter order, forwards.
    void TypeTradeCase()
    {
        // Opening the trade calculation puts the focus on its first field, and the loop below
        // relies on that.
        form->ButtonHandKalk->Click();
        // Ten figures for ten fields, in the order Enter moves the focus through them; the last,
        // 19, is the VAT rate.
        const char* figures[] = {"100", "10", "2", "5", "20", "10", "2", "0", "10", "19"};
        for (const char* f : figures) {
            // Each figure goes into whatever field Enter has reached, so a wrong Enter order puts
            // figures into the wrong fields and shows up as a wrong result.
            auto* edit = dynamic_cast<TEdit*>(Focused());
            // An ASSERT in a helper returns only from this helper, so the test itself goes on and
            // fails on the figures that follow.
            ASSERT_NE(edit, nullptr);
            // Selecting first makes the typed figure replace any text already in the field instead
            // of being added to it.
            edit->SelectAll();
            testing_ui::type(QString::fromLatin1(f));
            testing_ui::enter();
        }
    }

    // The amount of the result row labelled label, or "" without one.
    QString TradeAmount(const QString& label) const
    {
        // Column 1 holds a row's label and column 3 its amount; the first row whose label matches
        // wins.
        for (int r = 0; r < form->StringGrid->RowCount(); ++r)
            if (form->StringGrid->Cells(1, r) == label)
                return form->StringGrid->Cells(3, r).trimmed();
        return {};
    }

    QStringList TradeTexts() const
    {
        QStringList texts;
        // The fields in a fixed order, so two lists compare figure by figure; EditUSt is read even
        // in directions where it is hidden.
        for (TEdit* e :
             {form->EditLEPn, form->EditER, form->EditES, form->EditBK, form->EditHK, form->EditGEW,
              form->EditVS, form->EditVerPro, form->EditVR, form->EditUSt, form->EditLVPb})
            texts << e->Text();
        return texts;
    }
};

TEST_F(CostCalcChoicesTest, TradeDirectionsFlippedGiveTheTypedFiguresBack)
{
    // The script collects the texts of the message boxes shown while it lives, so an empty list
    // means no box appeared.
    ui::DialogScript script;
    TypeTradeCase();
    // The typed texts are kept to compare against after each change of direction.
    const QStringList typed = TradeTexts();
    form->BitBtnHKalkAusgabe->Click();
    // Without a clean first evaluation the comparisons after it would be meaningless, so the test
    // stops here.
    ASSERT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(TradeAmount(QStringLiteral("= Listenverkaufspreis, netto")), "139,48 €");
    // 165,98 € is 139,48 € plus 19 % VAT (139,48 × 1,19 = 165,98).
    EXPECT_EQ(TradeAmount(QStringLiteral("= Listenverkaufspreis, brutto")), "165,98 €");
    // Going back to the entry comes before any change of direction, as a user would do it.
    form->BitBtnHEingabe->Click();

    // Each path away and back: the same texts, the same evaluation, no box.
    const QList<QList<int>> paths = {{1, 0}, {2, 0}, {1, 2, 0}, {2, 1, 0}};
    // Every path ends on item 0, the forward direction; {1, 2, 0}, for instance, goes backwards,
    // then mixed, then forward again.
    for (const QList<int>& path : paths) {
        for (int item : path)
            form->RadioGroupHKalkArt->SetItemIndex(item);
        // Only the path's length is printed, so a failure points to a group of paths, not to one.
        EXPECT_EQ(TradeTexts(), typed) << path.size();
        // The evaluation runs in the forward direction the path ended on, so it must give the
        // first result again.
        form->BitBtnHKalkAusgabe->Click();
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
        EXPECT_EQ(TradeAmount(QStringLiteral("= Listenverkaufspreis, netto")), "139,48 €");
        form->BitBtnHEingabe->Click();
    }
    // Mixed: its own choice flipped keeps profit and overheads.
    form->RadioGroupHKalkArt->SetItemIndex(2);
    // Item 2 of the direction group is the mixed calculation; its own choice is switched away and
    // back, and no typed figure may change.
    form->RadioGroupHGemischt->SetItemIndex(1);
    form->RadioGroupHGemischt->SetItemIndex(0);
    EXPECT_EQ(TradeTexts(), typed);

    // A list price typed backwards stays through a forward evaluation, and
    // the forward case ignores it.
    form->RadioGroupHKalkArt->SetItemIndex(1);
    // The list price is typed while the backward direction shows it.
    form->EditLVPb->SetText(QStringLiteral("200"));
    form->RadioGroupHKalkArt->SetItemIndex(0);
    // In the forward direction the list price is computed, so the 200 typed above must not affect
    // the result.
    form->BitBtnHKalkAusgabe->Click();
    EXPECT_EQ(TradeAmount(QStringLiteral("= Listenverkaufspreis, netto")), "139,48 €");
    form->BitBtnHEingabe->Click();
    form->RadioGroupHKalkArt->SetItemIndex(1);
    // The typed list price survives the forward evaluation.
    EXPECT_EQ(form->EditLVPb->Text(), "200");
    // Backwards the hidden VAT of the forward case does not count.
    form->BitBtnHKalkAusgabe->Click();
    // 200 is taken as the net price; had the hidden 19 % been removed from it, the net price would
    // be about 168,07 €.
    EXPECT_EQ(TradeAmount(QStringLiteral("= Listenverkaufspreis, netto")), "200,00 €");
}

TEST_F(CostCalcChoicesTest, TradeAndIndustryEntriesRefuseFiguresOutOfBounds)
{
    ui::DialogScript script;
    form->ButtonHandKalk->Click();
    // In the mixed direction every trade field except VAT is visible, so each can be checked.
    form->RadioGroupHKalkArt->SetItemIndex(2);  // every field but VAT shown
    struct Case {
        TEdit* edit;
        const char* text;
        QString message;
    };
    // The refusal texts come from FigureBounds, so the test follows any change to their wording.
    const QString negative = figure::NegativeRefusal();
    const QString over = figure::PercentRefusal();
    // Figures use the German decimal comma; 100,01 is just over the 100 % bound, and -1 is just
    // below 0.
    const QList<Case> trade = {
        {form->EditLEPn, "-1", negative},   {form->EditER, "-1", negative},
        {form->EditER, "100,01", over},     {form->EditES, "100,01", over},
        {form->EditBK, "-1", negative},     {form->EditHK, "-1", negative},
        {form->EditVS, "100,01", over},     {form->EditVerPro, "100,01", over},
        {form->EditVerPro, "-1", negative}, {form->EditVR, "100,01", over},
        {form->EditLVPb, "-1", negative},
    };
    for (const Case& c : trade) {
        // All fields are reset to 10 for each case, so only the case's own field is out of bounds;
        // EditUSt, hidden here, keeps its value.
        for (TEdit* e :
             {form->EditLEPn, form->EditER, form->EditES, form->EditBK, form->EditHK, form->EditGEW,
              form->EditVS, form->EditVerPro, form->EditVR, form->EditLVPb})
            e->SetText(QStringLiteral("10"));
        c.edit->SetText(QString::fromLatin1(c.text));
        // Boxes from earlier cases are cleared, so only this evaluation's boxes count.
        script.clearShown();
        form->BitBtnHKalkAusgabe->Click();
        // Exactly one box, naming the refused field; a second refusal in the same evaluation would
        // fail this.
        EXPECT_EQ(script.texts(), QStringList{Named(c.edit, c.message)})
            << c.edit->Name().toStdString() << " " << c.text;
        EXPECT_TRUE(form->PanelHKalkEin->Visible()) << "the entry stays open";
        // The focus goes back to the refused field, so the user can correct it at once.
        EXPECT_EQ(Focused(), c.edit);
    }
    // The tax rate of the forward direction: at most 100 % either.
    form->RadioGroupHKalkArt->SetItemIndex(0);
    // VAT is visible only in the forward direction, so it is checked there.
    form->EditUSt->SetText(QStringLiteral("100,01"));
    script.clearShown();
    form->BitBtnHKalkAusgabe->Click();
    EXPECT_EQ(script.texts(), QStringList{Named(form->EditUSt, over)});
    EXPECT_TRUE(form->PanelHKalkEin->Visible());
    EXPECT_EQ(Focused(), form->EditUSt);
    // VAT goes back to 19 so that it is no longer out of bounds.
    form->EditUSt->SetText(QStringLiteral("19"));
    form->RadioGroupHKalkArt->SetItemIndex(2);
    // Leaving the field says it at once.
    form->EditLVPb->SetText(QStringLiteral("10"));
    form->EditBK->SetFocus();
    form->EditBK->SetText(QStringLiteral("-5"));
    script.clearShown();
    // Only moving the focus away triggers the check; no evaluation button is pressed.
    form->EditVS->SetFocus();
    EXPECT_EQ(script.texts(), QStringList{Named(form->EditBK, negative)});
    // The refused field takes the focus back instead of letting it move to EditVS.
    EXPECT_EQ(Focused(), form->EditBK);
    // Setting BK back to 5 leaves no figure out of bounds.
    form->EditBK->SetText(QStringLiteral("5"));

    form->ButtonInduKalk->Click();
    form->RadioGroupKalkArt->SetItemIndex(1);  // the list price shown
    const QList<Case> industry = {
        {form->EditMGK, "-1", negative},  {form->EditMK1, "-1", negative},
        {form->EditFEK1, "-1", negative}, {form->EditFGK2, "-1", negative},
        {form->EditSKF, "-1", negative},  {form->EditVWGK, "-1", negative},
        {form->EditSKV, "-1", negative},  {form->EditVP, "100,01", over},
        {form->EditKS, "100,01", over},   {form->EditKR, "-1", negative},
        {form->EditLVP, "-1", negative},
    };
    for (const Case& c : industry) {
        // The list price is set to 1000 for each case; the other fields, visible or not, get 1.
        form->EditLVP->SetText(QStringLiteral("1000"));
        for (TEdit* e :
             {form->EditMGK, form->EditMK1, form->EditFEK1, form->EditFGK1, form->EditMK2,
              form->EditFEK2, form->EditFGK2, form->EditSKF, form->EditVWGK, form->EditVGK,
              form->EditSKV, form->EditVP, form->EditKS, form->EditKR})
            e->SetText(QStringLiteral("1"));
        c.edit->SetText(QString::fromLatin1(c.text));
        script.clearShown();
        form->BitBtnAusgabe->Click();
        EXPECT_EQ(script.texts(), QStringList{Named(c.edit, c.message)})
            << c.edit->Name().toStdString() << " " << c.text;
        EXPECT_TRUE(form->PanelIKalkEin->Visible());
        EXPECT_EQ(Focused(), c.edit);
    }
    // A hidden figure does not count: backwards FM is computed.
    form->EditLVP->SetText(QStringLiteral("1000"));
    // Going backwards, FM is computed and not read, so its -1 must not produce a box.
    form->EditFM->SetText(QStringLiteral("-1"));
    script.clearShown();
    form->BitBtnAusgabe->Click();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
}

// The trade table: each figure its exact value rounded once, each rate
// shown as typed beside its amount, that rate of its base rounded once.
TEST(TradeRowsAddUp, EachRateRowIsItsRateOfItsBaseRoundedOnce)
{
    // German format settings give the comma and thousands dot that the expected strings use, such
    // as "1.234,565 €".
    rtl::SetFormatSettings(rtl::GermanSettings());
    TradeInputs in;
    // Figures with a third decimal make a second rounding visible; if an amount were computed from
    // an already rounded row, it would differ by a cent.
    in.LEP = 1234.565;
    in.ER = 12.5;
    in.ES = 2.5;
    in.BK = 10.005;
    in.HK = 33.335;
    in.GW = 17.5;
    in.VS = 2.5;
    in.VP = 3.5;
    in.VR = 7.5;
    in.UST = 19;
    // A failed result has no usable scheme, so the test stops here.
    const TradeResult r = TradeForward(in);
    ASSERT_TRUE(r.ok());
    const KostenGridTable t = TradeTable(r.scheme);
    // If a label is missing, the failure is recorded and four empty cells are returned, so
    // indexing [2] or [3] still works.
    const auto rowOf = [&](const char* label) {
        for (const QStringList& row : t.rows)
            if (row[1] == QString::fromUtf8(label))
                return row;
        ADD_FAILURE() << label;
        return QStringList(4);
    };
    const auto amount = [&](const char* label) { return rowOf(label)[3].trimmed(); };
    // "%.2m" formats a number as money with two decimals, using the current settings.
    const auto money = [](double v) { return rtl::Format(QStringLiteral("%.2m"), {v}); };
    const TradeScheme& s = r.scheme;
    // The rate column shows the rate as typed (33,335) but pads shorter ones to two decimals (3,50
    // below).
    EXPECT_EQ(rowOf("+ Handlungskosten (Geschäftskosten)")[2].trimmed(), "33,335");
    // The amount is 33,335 % of the exact base BP, rounded once; 354,43 € implies a BP near
    // 1.063,24 €.
    EXPECT_EQ(amount("+ Handlungskosten (Geschäftskosten)"), money(s.BP * 33.335 / 100));
    EXPECT_EQ(amount("+ Handlungskosten (Geschäftskosten)"), QString::fromUtf8("354,43 €"));
    EXPECT_EQ(rowOf("+ Vertreterprovision")[2].trimmed(), "3,50");
    EXPECT_EQ(amount("+ Vertreterprovision"), QString::fromUtf8("62,02 €"));
    EXPECT_EQ(amount("+ Vertreterprovision"), money(s.ZVP * 3.5 / 100));
    EXPECT_EQ(amount("+ Kundenskonto"), money(s.ZVP * 2.5 / 100));
    EXPECT_EQ(amount("+ Kundenrabatt"), money(s.LVPN * 7.5 / 100));
    EXPECT_EQ(amount("+ Umsatzsteuer"), money(s.LVPN * 19 / 100));
    // 12,5 % of 1.234,565 is 154,3206, shown as 154,32 €.
    EXPECT_EQ(amount("- Lieferrabatt"), money(1234.565 * 12.5 / 100));
    // The typed purchase price is shown with all three of its decimals, not rounded to cents.
    EXPECT_EQ(amount("Listeneinkaufspreis, netto"), QString::fromUtf8("1.234,565 €"));  // typed
    EXPECT_EQ(rowOf("- Lieferrabatt")[2].trimmed(), "12,50");

    // Every direction: each "=" row is its exact value, within a cent of
    // the rows shown above it, never more.
    TradeInputs back = in;
    // The other directions start from a gross list price of 2222,27 with a VAT rate of 0.
    back.UST = 0;
    back.LVPB = 2222.27;
    const std::pair<const char*, TradeResult> cases[] = {
        {"vorwärts", r},
        {"rückwärts", TradeBackward(back)},
        {"gemischt, Gewinn", TradeMixedProfit(back)},
        {"gemischt, Handlungskosten", TradeMixedOverheads(back)},
    };
    for (const auto& [name, result] : cases) {
        ASSERT_TRUE(result.ok()) << name;
        const KostenGridTable table = TradeTable(result.scheme);
        double running = 0;
        int rows = 0;
        // Row 0 is skipped; row 1 starts the running total, and each "+" or "-" row after it adds
        // or subtracts its shown amount.
        for (int row = 1; row < table.rowCount(); ++row) {
            QString text = table.rows[row][3].trimmed();
            // Removes the space and the euro sign at the end of the amount.
            text.chop(2);  // " €"
            double v = 0;
            // Thousands dots are removed before parsing, so "1.234,57" reads as 1234,57 under the
            // German settings.
            ASSERT_TRUE(rtl::TryStrToFloat(text.remove(u'.'), v)) << name;
            const QString label = table.rows[row][1];
            ++rows;
            if (row == 1)
                running = v;
            else if (label.startsWith(u'+'))
                running += v;
            else if (label.startsWith(u'-'))
                running -= v;
            else if (label.startsWith(u'=')) {
                // Each shown amount can be off by half a cent; after a sum, two "+" rows and the
                // next sum make rows 4, which allows 0,02.
                EXPECT_LE(std::fabs(v - running), 0.005 * rows + 1e-9)
                    << name << ": " << label.toStdString();
                // Counting starts again from the exact value of the sum, and the sum itself counts
                // as one of the rounded rows.
                running = v;
                rows = 1;
            }
        }
    }
}

// The industrial scheme: every sum row the exact sum of the amounts it
// closes, in each of the directions.
TEST(IndustryRowsAddUp, EverySumIsTheExactSumOfItsAmounts)
{
    // Odd figures with three decimals, so sums that are only nearly exact would show up.
    IndustryInputs in;
    in.FM = 123.457;
    in.MGK = 12.5;
    in.FL1 = 98.765;
    in.FGK1 = 33.3;
    in.FL2 = 45.671;
    in.FGK2 = 77.7;
    in.M1 = 12.34;
    in.SKF = 7.777;
    in.VWGK = 9.9;
    in.VTGK = 4.4;
    in.SKV = 3.333;
    in.GZ = 12.1;
    in.VP = 3.3;
    in.KSP = 2.2;
    in.KRP = 6.6;
    const IndustryResult forward = IndustryForward(in);
    IndustryInputs back = in;
    back.LVP = 987.654;
    // Besides forward and backward, each mixed case computes one unknown from the list price:
    // wages I, wages II or the profit mark-up.
    const std::pair<const char*, IndustryResult> cases[] = {
        {"vorwärts", forward},
        {"rückwärts", IndustryBackward(back)},
        {"Fertigungslöhne I", IndustryMixedWagesI(back)},
        {"Fertigungslöhne II", IndustryMixedWagesII(back)},
        {"Gewinnzuschlag", IndustryMixedProfit(back)},
    };
    for (const auto& [name, result] : cases) {
        ASSERT_TRUE(result.ok()) << name;
        const IndustryScheme& s = result.scheme;
        // s.in holds the inputs as the direction completed them; the list price is read from it
        // even in the forward direction, where none was typed.
        const IndustryInputs& g = s.in;
        // The 1e-6 margin allows only floating-point error, so every sum must add up the exact
        // amounts, not rounded ones.
        EXPECT_NEAR(s.MK, g.FM + s.MGKA, 1e-6) << name;
        EXPECT_NEAR(s.FK, g.FL1 + s.MK1 + s.FGKA1 + g.FL2 + s.MK2 + s.FGKA2 + g.SKF, 1e-6) << name;
        EXPECT_NEAR(s.HK, s.MK + s.FK, 1e-6) << name;
        EXPECT_NEAR(s.SK, s.HK + s.VWA + s.VTA + g.SKV, 1e-6) << name;
        EXPECT_NEAR(s.BVP, s.SK + s.G, 1e-6) << name;
        EXPECT_NEAR(s.ZVP, s.BVP + s.P + s.S, 1e-6) << name;
        // The list price closes the chain: each level is the one before it plus its own additions.
        EXPECT_NEAR(g.LVP, s.ZVP + s.R, 1e-6) << name;
        // Each rate's amount is its rate of its base.
        EXPECT_NEAR(s.VWA, g.VWGK * s.HK / 100, 1e-9) << name;
        EXPECT_NEAR(s.P, g.VP * s.ZVP / 100, 1e-9) << name;
        EXPECT_NEAR(s.S, g.KSP * s.ZVP / 100, 1e-9) << name;
        // The customer discount is a share of the list price itself, not of the cash price below
        // it.
        EXPECT_NEAR(s.R, g.KRP * g.LVP / 100, 1e-9) << name;
    }
}

}  // namespace
