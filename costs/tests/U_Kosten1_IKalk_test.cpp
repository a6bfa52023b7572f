// "Industriekalkulation" driven as a user drives it: figures typed in the
// Enter order, each direction evaluated and read from the grid, the field
// switches, the exit checks, refusals, print and export.
#include "costs/tests/KostenFormFixture.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// Fixture for the "Industriekalkulation" panel. Its helpers type into whatever field the form
// focuses, read the result grid by label, and trigger evaluation; its script member records every
// dialog the form shows.
class FormKostenIKalkTest : public KostenFormFixture {
protected:
    // Types each text into the field that has the focus and presses Enter,
    // so the texts follow the Enter order.
    void TypeInOrder(const QStringList& texts)
    {
        for (const QString& text : texts) {
            // If the focus is not on a TEdit, the failure names the text that was about to be
            // typed. ASSERT inside a void helper returns only from this helper, so the calling
            // test goes on with fewer fields typed.
            auto* edit = dynamic_cast<TEdit*>(Focused());
            ASSERT_NE(edit, nullptr) << "before " << text.toStdString();
            TypeField(edit, text);
        }
    }

    // The worked example from the material down to the customer discount.
    void TypeForwardExample()
    {
        // The sixteen texts follow the Enter order. The expected grid in the first test checks out
        // against the last four as 20, 2, 3 and 10 %. For example, 1.500 × 20 % = 300 and 1.800 /
        // (1 − 5 %) = 1.894,74.
        TypeInOrder({"100", "50", "30", "100", "70", "50", "200", "150", "100", "30", "20", "0",
                     "20", "2", "3", "10"});
    }

    // The first grid row at or after from with this label, -1 if none.
    int RowOf(const QString& label, int from = 1) const
    {
        // Row 0 is the header, so the default search starts at row 1. Column 1 holds the labels; a
        // later start lets a repeated label be found again.
        for (int r = from; r < form->StringGrid->RowCount(); ++r)
            if (form->StringGrid->Cells(1, r) == label)
                return r;
        return -1;
    }
    QString AmountOf(const QString& label, int from = 1) const
    {
        // Column 3 holds the amounts, column 2 the percentages. The cells are padded with spaces
        // (the header reads "  EURO "), so each value is trimmed before it is compared.
        return form->StringGrid->Cells(3, RowOf(label, from)).trimmed();
    }
    QString PercentOf(const QString& label) const
    {
        return form->StringGrid->Cells(2, RowOf(label)).trimmed();
    }
    // Wages of a centre: the first wage line after its caption.
    QString WagesOf(const char* centre) const
    {
        // Both production centres have a "Fertigungslöhne" line. Starting the search at the
        // centre's caption row picks the one that belongs to that centre.
        return AmountOf(QStringLiteral("Fertigungslöhne"), RowOf(QString::fromUtf8(centre)));
    }

    void Evaluate()
    {
        // A refusal keeps the grid hidden. The assertion message then joins every recorded dialog
        // text, so the failure shows why.
        form->BitBtnAusgabe->Click();
        ASSERT_TRUE(form->PanelStringGrid->Visible()) << script.texts().join('|').toStdString();
    }

    // Records the texts of the dialogs the form shows. Tests call clearShown before an action, so
    // only that action's messages count.
    ui::DialogScript script;
};

TEST_F(FormKostenIKalkTest, ForwardExampleTypedInAndPrinted)
{
    form->ButtonInduKalk->Click();
    EXPECT_TRUE(form->PanelIKalk->Visible());
    EXPECT_EQ(form->PanelIKalk->Height(), 405);
    EXPECT_EQ(form->PanelIKalkEin->Height(), 400);
    EXPECT_EQ(form->Memo->Lines().value(2), "Industriekalkulationen");
    EXPECT_EQ(Focused(), form->EditFM);
    EXPECT_FALSE(form->EditLVP->Visible());
    EXPECT_FALSE(form->RadioGroupGemischt->Visible());
    EXPECT_FALSE(form->EditMK1a->Visible());
    EXPECT_EQ(form->LabelMK1->Caption(), "Maschinenkosten");

    TypeForwardExample();
    // With the list price field hidden, Enter on the last typed field moves on to "Auswertung".
    EXPECT_EQ(Focused(), form->BitBtnAusgabe);  // LVP is hidden
    Evaluate();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(form->PanelIKalk->Height(), 26);
    EXPECT_FALSE(form->PanelIKalkEin->Visible());
    EXPECT_FALSE(form->Memo->Visible());
    EXPECT_EQ(form->PanelIKalkAus->Caption(), "Industriekalkulation vorwärts");
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), QString());
    EXPECT_EQ(Focused(), form->BitBtnIEingabe);
    EXPECT_EQ(form->StringGrid->Cells(3, 0), "  EURO ");
    EXPECT_EQ(form->StringGrid->RowCount(), 25);
    // Traced from the typed texts: 100 + 50 = 150 and 150 + 850 = 1.000. Then 1.500 + 300 = 1.800,
    // and 1.800 / 0,95 = 1.894,74. Next, 1.894,74 / 0,90 = 2.105,26, and 3 % of 1.894,74 = 56,84.
    const std::pair<const char*, const char*> expected[] = {
        {"= Materialkosten", "150,00 €"},       {"= Fertigungskosten ", "850,00 €"},
        {"Herstellkosten ", "1.000,00 €"},      {"= Selbstkosten ", "1.500,00 €"},
        {"+ Gewinnzuschlag in % ", "300,00 €"}, {"=Barverkaufspreis", "1.800,00 €"},
        {"= Zielverkaufspreis ", "1.894,74 €"}, {"Listenverkaufspreis ", "2.105,26 €"},
        {"+ Kundenskonto in % ", "56,84 €"},
    };
    // The label is streamed with the failure, so a wrong row is named.
    for (const auto& [label, amount] : expected)
        EXPECT_EQ(AmountOf(QString::fromUtf8(label)), QString::fromUtf8(amount)) << label;

    // Print without landscape under the direction's caption; export the grid.
    ForceLandscape = true;
    // ForceLandscape is set beforehand so the assertion below can see printing clear it: this
    // table prints in portrait.
    EXPECT_TRUE(PrintsText([&] { form->BitBtn13->Click(); }, "Industriekalkulation vorwärts"));
    EXPECT_FALSE(ForceLandscape);
    // The export must open exactly one file, and it must be a workbook.
    const QStringList opened = ExportedFiles([&] { form->BitBtn14->Click(); });
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".xlsx")));

    // Back to the entry: the texts stay.
    form->BitBtnIEingabe->Click();
    // The height after returning (401) differs from the height on first opening (405).
    EXPECT_EQ(form->PanelIKalk->Height(), 401);
    EXPECT_TRUE(form->PanelIKalkEin->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    EXPECT_EQ(form->EditFGK2->Text(), "150");
    EXPECT_EQ(Focused(), form->EditFM);
    // Printing without a table does nothing.
    EXPECT_FALSE(PrintsText([&] { form->BitBtn13->Click(); }, "Industriekalkulation vorwärts"));
}

TEST_F(FormKostenIKalkTest, BackwardAndMixedFromTheListPrice)
{
    form->ButtonInduKalk->Click();
    TypeForwardExample();

    form->RadioGroupKalkArt->SetItemIndex(1);
    EXPECT_FALSE(form->EditFM->Visible());
    // Switching direction only hides fields, so the forward texts remain available to the other
    // directions.
    EXPECT_EQ(form->EditFM->Text(), "100");  // hidden fields keep their texts
    EXPECT_TRUE(form->EditLVP->Visible());
    EXPECT_EQ(Focused(), form->EditMGK);
    // This is the list price the forward run produced. The backward run must recover the material
    // of 100 and the profit of 300 from it.
    TypeField(form->EditLVP, QStringLiteral("2105,26"));
    EXPECT_EQ(Focused(), form->BitBtnAusgabe);
    Evaluate();
    EXPECT_EQ(form->PanelIKalkAus->Caption(), "Industriekalkulation rückwärts");
    EXPECT_EQ(AmountOf("Fertigungsmaterial"), "100,00 €");
    EXPECT_EQ(AmountOf("+ Gewinnzuschlag in % "), "300,00 €");

    form->BitBtnIEingabe->Click();
    EXPECT_EQ(Focused(), form->EditMGK);
    form->RadioGroupKalkArt->SetItemIndex(2);
    EXPECT_TRUE(form->RadioGroupGemischt->Visible());
    EXPECT_TRUE(form->EditFM->Visible());
    EXPECT_EQ(Focused(), form->EditFM);
    struct Case {
        int item;
        TEdit* hidden;
        const char* caption;
    };
    // In each mixed mode one item is computed and its field hidden. Zeroing that field shows the
    // evaluation ignores it: 100, 200 and 20 come back from the forward texts.
    const Case cases[] = {{0, form->EditFEK1, "Fertigung I"},
                          {1, form->EditFEK2, "Fertigung II"},
                          {2, form->EditGZ, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        form->RadioGroupGemischt->SetItemIndex(c.item);
        EXPECT_FALSE(c.hidden->Visible());
        c.hidden->SetText(QStringLiteral("0"));  // the computed item does not count
        Evaluate();
        EXPECT_EQ(form->PanelIKalkAus->Caption(), "Industriekalkulation gemischt");
        if (c.caption)
            EXPECT_EQ(WagesOf(c.caption), c.item == 0 ? "100,00 €" : "200,00 €");
        else
            EXPECT_EQ(PercentOf("+ Gewinnzuschlag in % "), "20,00");
        form->BitBtnIEingabe->Click();
        // Restores the forward text, so the next case starts from the full example again.
        c.hidden->SetText(c.item == 0 ? "100" : c.item == 1 ? "200" : "20");
    }
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
}

TEST_F(FormKostenIKalkTest, MachineRateAbsoluteOverheadsAndNoMaterial)
{
    form->ButtonInduKalk->Click();
    form->RadioGroupMK1->SetItemIndex(1);
    EXPECT_EQ(form->LabelMK1->Caption(), "Maschinenkostensatz");
    EXPECT_TRUE(form->EditMK1a->Visible());
    EXPECT_TRUE(form->LabelMK1b->Visible());
    EXPECT_FALSE(form->EditMk2a->Visible());
    EXPECT_EQ(Focused(), form->EditMK1);
    // Item 0 makes the overhead an absolute amount. Its percentage cell in the grid is then left
    // empty.
    form->RadioGroupMGK->SetItemIndex(0);
    form->RadioGroupFGK1->SetItemIndex(0);

    // FM 0, MGK 40 absolute; rate 30 for 2 h 30 min; FGK1 70 absolute.
    form->EditFM->SetFocus();
    // These ten texts end on EditSKF, which is the next field in the Enter order.
    TypeInOrder({"0", "40", "30", "2", "30", "100", "70", "0", "200", "150"});
    EXPECT_EQ(Focused(), form->EditSKF);
    Evaluate();
    const TStringGrid* g = form->StringGrid;
    EXPECT_EQ(g->Cells(0, 1), "1");
    EXPECT_EQ(g->Cells(1, 1), "+ Materialkosten in % oder in EURO");
    EXPECT_TRUE(g->Cells(2, 1).isEmpty());
    // The rate is multiplied by the time: 30 × 2,5 h = 75.
    EXPECT_EQ(AmountOf("+  maschinenabhängige Gemeinkosten"), "75,00 €");
    const QString rest = QStringLiteral("+ Restgemeinkosten in % oder in EURO");
    // The label appears once per centre. The second search starts below the first hit, and only
    // centre II, being percentage-based, shows 150,00.
    const int first = RowOf(rest);
    const int second = RowOf(rest, first + 1);
    ASSERT_GT(second, first);
    EXPECT_TRUE(g->Cells(2, first).isEmpty());
    EXPECT_EQ(g->Cells(2, second).trimmed(), "150,00");
    EXPECT_EQ(AmountOf("= Fertigungskosten "), "745,00 €");  // 100 + 75 + 70 + 200 + 300

    // The switch back hides the time fields; they keep their texts.
    form->BitBtnIEingabe->Click();
    form->RadioGroupMK1->SetItemIndex(0);
    EXPECT_FALSE(form->EditMK1a->Visible());
    EXPECT_EQ(form->EditMK1a->Text(), "2");
    form->EditMK1->SetFocus();
    testing_ui::enter();
    // Enter skips the hidden time field and goes straight to the next centre.
    EXPECT_EQ(Focused(), form->EditFEK1);
}

TEST_F(FormKostenIKalkTest, ExitChecksAndUnreadableFields)
{
    form->ButtonInduKalk->Click();
    // Index 1 shows centre II's time fields, so they take part in the exit checks.
    form->RadioGroupMK2->SetItemIndex(1);
    struct Case {
        TEdit* edit;
        const char* text;
        const char* kept;  // nullptr: refused
    };
    // A single space or an empty text becomes "0", and "12,5" is kept. Two spaces and words are
    // refused. The hour field takes whole numbers from 0 to 65535, keeping surrounding spaces.
    const Case cases[] = {
        {form->EditMGK, " ", "0"},
        {form->EditMGK, "", "0"},
        {form->EditMGK, "12,5", "12,5"},
        {form->EditMGK, "  ", nullptr},
        {form->EditMGK, "zwölf", nullptr},
        {form->EditMk2a, "-1", nullptr},
        {form->EditMk2a, "65536", nullptr},
        {form->EditMk2a, "1,5", nullptr},
        {form->EditMk2a, " 65535 ", " 65535 "},
        {form->EditMK2b, " ", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.edit->SetFocus();
        c.edit->SetText(QString::fromUtf8(c.text));
        script.clearShown();
        // Moving the focus away runs the exit check of the field being left.
        form->EditSKF->SetFocus();
        if (c.kept) {
            EXPECT_TRUE(script.texts().isEmpty());
            EXPECT_EQ(c.edit->Text(), QString::fromUtf8(c.kept));
            EXPECT_EQ(Focused(), form->EditSKF);
        } else {
            ASSERT_EQ(script.texts().size(), 1);
            EXPECT_TRUE(script.texts()[0].endsWith(":\nEingabefehler"))
                << script.texts()[0].toStdString();
            // A refused text keeps the focus in its field.
            EXPECT_EQ(Focused(), c.edit);
        }
        // Resets the field so the next case can leave it without a refusal.
        c.edit->SetText(QStringLiteral("0"));
    }

    // "Auswertung" reads every field again, hidden ones too.
    form->EditFM->SetText(QStringLiteral("100"));
    form->RadioGroupMK2->SetItemIndex(0);
    // The field is hidden again, so no exit check sees 70000.
    form->EditMk2a->SetText(QStringLiteral("70000"));
    script.clearShown();
    form->BitBtnAusgabe->Click();
    // "Auswertung" re-reads hidden fields. It refuses with the field's caption, and the entry
    // panel stays open.
    EXPECT_EQ(script.texts(), QStringList{"Maschinenzeit : Stunden:\nBitte Eingaben überprüfen!"});
    EXPECT_TRUE(form->PanelIKalkEin->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
}

TEST_F(FormKostenIKalkTest, RefusedSchemesKeepTheEntryOpen)
{
    struct Case {
        int direction;
        TEdit* edit;
        const char* text;
        const char* message;
    };
    // A 100 % discount zeroes the divisor 1 − 100 %, the one that turned 1.894,74 into 2.105,26.
    // Commission plus cash discount of 100 % does the same, and a −100 % surcharge in reverse
    // divides by 1 − 100 % as well.
    const Case cases[] = {
        {0, form->EditKR, "100", "Fehler:\nKundenrabatt 100%\nnicht sinnvoll"},
        {0, form->EditVP, "100",
         "Fehler:\nVertreterprovision und Kundenskonto\nergeben zusammen 100%"},
        {1, form->EditGZ, "-100", "Fehler:\nGewinnzuschlag -100%\nnicht sinnvoll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        form->ButtonInduKalk->Click();
        // Both the material and the list price are filled in, so either direction has its starting
        // figure.
        form->EditFM->SetText(QStringLiteral("100"));
        form->EditLVP->SetText(QStringLiteral("1000"));
        form->RadioGroupKalkArt->SetItemIndex(c.direction);
        c.edit->SetText(QString::fromUtf8(c.text));
        script.clearShown();
        form->BitBtnAusgabe->Click();
        EXPECT_EQ(script.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(form->PanelIKalkEin->Visible());
        EXPECT_FALSE(form->PanelIKalkAus->Visible());
        EXPECT_FALSE(form->PanelStringGrid->Visible());
        // The panel keeps the height it had before evaluation.
        EXPECT_EQ(form->PanelIKalk->Height(), 405);
        // Returns to forward, so each case sets its own direction from the same start.
        form->RadioGroupKalkArt->SetItemIndex(0);
    }
}

}  // namespace
