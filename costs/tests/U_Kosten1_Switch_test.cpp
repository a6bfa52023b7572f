// The product data that the cost-unit accounting and the full-cost /
// contribution comparison share, driven across switches between the
// sub-programs of "Vollkostenrechnung": nothing entered or opened is lost
// or changed unless the user changes it.
#include "costs/tests/VollkostenFormFixture.h"

#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"
#include "testsupport/ControlsTestSupport.h"
#include "ui/TypedWork.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class FormKostenSwitchTest : public VollkostenFormFixture {
protected:
    FormKostenSwitchTest() : VollkostenFormFixture("traeger") {}

    // This is the one programme both sub-programs work on. SlotNames reads it directly rather than
    // reading the grid.
    CostUnitProgramme& P() { return Kosten.KostenVoll.Programme; }
    QString Cell(int c, int r) const { return form->StringGrid->Cells(c, r); }

    // A programme file with the given products per unit (name, FM, FL).
    QString WriteProgramme(const QString& folder, const QString& name,
                           const QList<std::tuple<QString, double, double>>& products)
    {
        CostUnitProgramme p;
        // Slots are numbered from 1, so slot k takes products[k − 1].
        p.PerUnitMode = true;  // the figures are per unit
        p.ProductCount = int(products.size());
        for (int k = 1; k <= p.ProductCount; ++k) {
            const auto& [n, fm, fl] = products[k - 1];
            p.Slot(k).Name = n;
            p.Slot(k).FmUnit = fm;
            p.Slot(k).FlUnit = fl;
        }
        // mkpath creates the missing folders under the temporary directory. A failed write is
        // reported, but the path is still returned to the caller.
        QDir(dir.path()).mkpath(QStringLiteral("daten/kosten/") + folder);
        const QString path =
            dir.path() + QStringLiteral("/daten/kosten/") + folder + QStringLiteral("/") + name;
        EXPECT_TRUE(rtl::WriteFileBytes(path, EncodeTraegerRecord(p)));
        return path;
    }

    // Column 1 of each row after the header holds a product name.
    QStringList GridNames() const
    {
        QStringList names;
        for (int r = 1; r < form->StringGrid->RowCount(); ++r)
            names.append(Cell(1, r));
        return names;
    }

    QStringList SlotNames()
    {
        QStringList names;
        for (int k = 1; k <= P().ProductCount; ++k)
            names.append(P().Slot(k).Name);
        return names;
    }

    void EnterRates(const QStringList& rates)
    {
        TEdit* edits[] = {form->EdittraegerEin1, form->EdittraegerEin2, form->EdittraegerEin3,
                          form->EdittraegerEin4};
        // A shorter list leaves the remaining fields empty, because QStringList::value returns an
        // empty string past the end.
        for (int i = 0; i < 4; ++i)
            edits[i]->SetText(rates.value(i));
        form->BitBtnZuschlag->Click();
    }
};

// These are in the order the test files write them.
const QStringList kThreeNames = {QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                 QStringLiteral("Gamma")};

TEST_F(FormKostenSwitchTest, ProductsOpenedInOneSubProgramStayInTheOther)
{
    const QString ktr = WriteProgramme(QStringLiteral("traeger"), QStringLiteral("drei.ktr"),
                                       {{"Alpha", 10, 5}, {"Beta", 20, 6}, {"Gamma", 30, 7}});
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(3);
    // The count of 4 set here is overridden by the three products loaded below.
    form->SpinEditVD->SetValue(4);
    form->RadioGroupVDEingabe->SetItemIndex(0);
    form->RadioGroupVK->SetItemIndex(2);
    script.fileName(ktr);
    form->BitBtntraegerLaden->Click();
    ASSERT_EQ(GridNames(), kThreeNames);

    form->RadioGroupVK->SetItemIndex(3);
    EXPECT_EQ(form->SpinEditVD->Value(), 3);
    // Clearing the choice lets BitBtnVDEin open the entry over the loaded products.
    form->RadioGroupVDEingabe->SetItemIndex(-1);
    form->BitBtnVDEin->Click();
    EXPECT_EQ(GridNames(), kThreeNames);
    // Row 3, column 2 is Gamma's material of 30.
    EXPECT_EQ(Cell(2, 3).trimmed(), QStringLiteral("30,00"));
}

TEST_F(FormKostenSwitchTest, EveryOrderOfTheSubProgramsKeepsTheProducts)
{
    const QString ktr = WriteProgramme(QStringLiteral("traeger"), QStringLiteral("drei.ktr"),
                                       {{"Alpha", 10, 5}, {"Beta", 20, 6}, {"Gamma", 30, 7}});
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(2);
    script.fileName(ktr);
    form->BitBtntraegerLaden->Click();
    // Each of these consecutive pairs is a different switch, and both orders of several pairs
    // occur.
    for (int item : {0, 3, 1, 2, 3, 0, 2, 1, 3}) {
        form->RadioGroupVK->SetItemIndex(item);
        EXPECT_EQ(SlotNames(), kThreeNames) << "after item " << item;
    }
    EXPECT_EQ(form->SpinEditVD->Value(), 3);
    EXPECT_EQ(form->SpinEdittraeger->Value(), 3);

    // A deletion lowers both count boxes, so that the next switch keeps the rest.
    form->RadioGroupVK->SetItemIndex(2);
    form->RadioGroupEinArt->SetItemIndex(1);
    EnterRates({"10", "100", "20", "5"});
    form->BitBtntraegerAusgabe->Click();
    // Answers the number prompt with 2. The deletion removes Beta, leaving Alpha and Gamma.
    script.input(QStringLiteral("2"));
    form->RadioGroupTraegerAendern->SetItemIndex(6);
    EXPECT_EQ(form->SpinEdittraeger->Value(), 2);
    EXPECT_EQ(form->SpinEditVD->Value(), 2);
    // After the deletion, switching back and forth must not bring Beta back or drop another
    // product.
    for (int item : {3, 2, 3}) {
        form->RadioGroupVK->SetItemIndex(item);
        EXPECT_EQ(SlotNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")}))
            << "after item " << item;
    }
}

TEST_F(FormKostenSwitchTest, ALeftoverEntryButtonNeverReadsAnOutputTable)
{
    testing_ui::showActive(form);  // the focus is followed too
    const QString vkd = WriteProgramme(QStringLiteral("VKdbr"), QStringLiteral("drei.vkd"),
                                       {{"Alpha", 10, 5}, {"Beta", 20, 6}, {"Gamma", 30, 7}});
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(3);
    form->SpinEditVD->SetValue(3);
    form->RadioGroupVDEingabe->SetItemIndex(0);
    ASSERT_TRUE(form->BitBtnDatenEin->Visible());
    // Leaves the cost-unit entry open, so that switching back later has a leftover entry to
    // handle.
    form->RadioGroupVK->SetItemIndex(2);
    form->BitBtntraegerEingabe->Click();
    form->RadioGroupVK->SetItemIndex(3);
    script.fileName(vkd);
    form->BitBtnVDLaden->Click();
    form->RadioGroupVDEingabe->SetItemIndex(1);
    EnterRates({"10", "100", "20", "5"});
    form->BitBtnVDAus->SetFocus();
    form->BitBtnVDAus->Click();
    // Evaluated and ended: the focus stays in the output, not on a top button.
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnVDNeu);
    form->RadioGroupVDAendern->SetItemIndex(0);
    for (int r = 2; r <= 4; ++r)
        form->StringGrid->SetCells(2, r, QStringLiteral("100"));
    form->BitBtnVDEinEnde->SetFocus();
    form->BitBtnVDEinEnde->Click();
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnVDNeu);
    // Answers the prompt the output choice below asks for.
    script.input(QStringLiteral("50"));
    form->RadioGroupVDAus->SetItemIndex(4);
    EXPECT_FALSE(form->BitBtnDatenEin->Visible());
    EXPECT_FALSE(form->BitBtnEingabeEnde->Visible());
    EXPECT_FALSE(form->BitBtnVDEinEnde->Visible());
    // The handler is called directly because its button is hidden. With only the output table on
    // the grid, the products must stay unchanged.
    form->BitBtnDatenEinClick();
    EXPECT_EQ(SlotNames(), kThreeNames);

    // The calculations show their table without the comparison's result
    // lines and without an entry button.
    ASSERT_TRUE(form->PanelBlattU->Visible());
    // Reopens the change entry, so that the calculations below have a visible entry button to
    // hide.
    form->RadioGroupVDAendern->SetItemIndex(0);
    ASSERT_TRUE(form->BitBtnVDEinEnde->Visible());
    form->ButtonInduKalk->Click();
    form->BitBtnAusgabe->Click();
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_FALSE(form->PanelBlattU->Visible());
    EXPECT_FALSE(form->BitBtnVDEinEnde->Visible());
    form->ButtonHandKalk->Click();
    form->BitBtnHKalkAusgabe->Click();
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_FALSE(form->PanelBlattU->Visible());
}

// Every switch of the full-cost choice that would leave an open entry with
// typed figures asks first: "Nein" (the default) keeps the sub-program and
// every figure; "Ja" switches. The marks are per case: a cost-unit file
// opened clears only the cost-unit case, so a later switch that drops the
// sheet still asks.
TEST_F(FormKostenSwitchTest, ASwitchThatDropsTypedFiguresAsksFirst)
{
    testing_ui::showActive(form);
    struct Case {
        const char* name;
        int from;
        std::function<void()> type;  // into the open entry of from
        int to;
    };
    // A sheet with two overhead kinds, with a figure typed into the material field.
    auto typeBab = [this] {
        form->SpinEditVoll1->SetValue(2);
        form->BitBtnBab1->Click();
        form->EditVoll11->SetFocus();
        testing_ui::type(QStringLiteral("10000"));
    };
    // Returns a closure bound to the given entry button. The closure types 99 into cell (2, 1) and
    // presses Enter.
    auto typeCostUnit = [this](TBitBtn* entry) {
        return [this, entry] {
            entry->Click();
            form->StringGrid->MoveTo(2, 1);
            form->StringGrid->SetFocus();
            testing_ui::type(QStringLiteral("99\r"));
        };
    };
    const Case cases[] = {
        {"sheet -> normal costing", 0, typeBab, 1},
        {"normal costing -> sheet", 1,
         [this] {
             form->EditNormal1b->SetFocus();
             testing_ui::type(QStringLiteral("12"));
         },
         0},
        {"sheet -> cost units", 0, typeBab, 2},
        {"cost units -> sheet", 2, typeCostUnit(form->BitBtntraegerEingabe), 0},
        {"cost units -> full cost/contribution", 2, typeCostUnit(form->BitBtntraegerEingabe), 3},
        {"full cost/contribution -> cost units", 3, typeCostUnit(form->BitBtnVDEin), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->ButtonVK->Click();
        // Switching 1 → 0 → 1 with nothing typed must ask nothing before the case types its rate.
        if (c.from == 1) {
            // Normal costing needs an evaluated sheet, not a typed one.
            form->RadioGroupVK->SetItemIndex(0);
            form->BitBtnBab1->Click();
            SetReferences({"1000", "1000", "", "", ""});
            SetKind(1, {"Strom", "100", "1", "1", "1", "1"});
            form->BitBtnDatenEin->Click();
            form->BitBtnBab2->Click();
            script.clearShown();
            form->RadioGroupVK->SetItemIndex(1);
            form->RadioGroupVK->SetItemIndex(0);
            form->RadioGroupVK->SetItemIndex(1);
            EXPECT_TRUE(script.shown().isEmpty()) << "nothing typed in the normal costing";
        }
        form->RadioGroupVK->SetItemIndex(c.from);
        c.type();
        ASSERT_TRUE(ui::HasTypedWork(form));
        // These are kept so that after "Nein" both the grid cell and the sheet's field can be
        // compared unchanged.
        const QString typedCell = Cell(2, 1);
        const QString typedFm = form->EditVoll11->Text();
        script.clearShown();
        // Answers the next question with "Nein".
        script.no();
        form->RadioGroupVK->SetItemIndex(c.to);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, ui::StartOverQuestion());
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
        EXPECT_EQ(form->RadioGroupVK->ItemIndex(), c.from) << "\"Nein\" stays";
        // The open entry is either the grid entry or the normal-rate panel, depending on the case.
        EXPECT_TRUE(form->BitBtnDatenEin->Visible() || form->PanelNormalEin->Visible())
            << "the entry stays open";
        EXPECT_EQ(Cell(2, 1), typedCell);
        EXPECT_EQ(form->EditVoll11->Text(), typedFm);

        script.clearShown();
        script.yes();
        form->RadioGroupVK->SetItemIndex(c.to);
        // After "Ja" the sheet is dropped. Normal costing then has no evaluated sheet: its note
        // shows too, and the choice falls back to item 0.
        EXPECT_EQ(script.shown().size(), c.to == 1 ? 2 : 1)
            << "the question (and the sheet's note)";
        EXPECT_EQ(form->RadioGroupVK->ItemIndex(), c.to == 1 ? 0 : c.to);
        // "Ja" gave the typed figures up: neither the panel started afresh
        // nor an "Öffnen" asks about them a second time.
        EXPECT_FALSE(ui::HasAnyTypedWork(form));
        script.clearShown();
        // Restarting the panel must not ask again about figures already given up.
        form->ButtonVK->Click();
        EXPECT_TRUE(script.shown().isEmpty());
    }

    // Per case: the sheet typed and evaluated, a cost-unit file opened, and
    // the panel started afresh still asks for the sheet.
    const QString path = WriteProgramme(QStringLiteral("traeger"), QStringLiteral("p.ktr"),
                                        {{QStringLiteral("Alpha"), 10, 5}});
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(0);
    OpenEntry(1);
    SetKind(1, {"Strom", "1000", "1", "1", "1", "1"});
    form->EditVoll11->SetFocus();
    testing_ui::type(QStringLiteral("500"));
    form->BitBtnDatenEin->Click();
    ASSERT_FALSE(form->BitBtnDatenEin->Visible());
    form->BitBtnBab2->Click();
    script.clearShown();
    // An evaluated sheet is not an open entry, so leaving it asks nothing.
    form->RadioGroupVK->SetItemIndex(2);
    EXPECT_TRUE(script.shown().isEmpty()) << "the evaluated sheet stays: no question";
    script.fileName(path);
    form->BitBtntraegerLaden->Click();
    EXPECT_EQ(SlotNames(), QStringList{QStringLiteral("Alpha")});
    // Opening the file cleared only the cost-unit mark; the sheet's mark remains.
    EXPECT_TRUE(ui::HasTypedWork(form, QStringLiteral("bab")));
    script.clearShown();
    script.no();
    form->ButtonVK->Click();
    ASSERT_EQ(script.shown().size(), 1);
    // This restart asks with its own wording. "Nein" leaves the evaluated sheet's material at 500.
    EXPECT_EQ(script.last().text, ui::StartOverQuestion(QStringLiteral("zur Vollkostenrechnung")));
    EXPECT_EQ(Kosten.KostenVoll.Bab.FM, 500) << "\"Nein\" keeps the sheet";
}

// "Öffnen" over typed figures asks as a new case does; "Nein" keeps them.
TEST_F(FormKostenSwitchTest, OpeningOverTypedFiguresAsks)
{
    testing_ui::showActive(form);
    const QString path = WriteProgramme(QStringLiteral("traeger"), QStringLiteral("p.ktr"),
                                        {{QStringLiteral("Alpha"), 10, 5}});
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(2);
    form->BitBtntraegerEingabe->Click();
    // Cell (1, 1) is the first product's name.
    form->StringGrid->MoveTo(1, 1);
    form->StringGrid->SetFocus();
    testing_ui::type(QStringLiteral("Tisch\r"));
    form->BitBtnDatenEin->Click();
    script.clearShown();
    // "Nein" refuses the open. The typed product stays and the file is not read.
    script.no();
    form->BitBtntraegerLaden->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, ui::StartOverQuestion());
    EXPECT_EQ(P().Slot(1).Name, QStringLiteral("Tisch"));
    script.clearShown();
    // The script's setters chain: "Ja" goes to the question, and the file name goes to the open
    // dialog that follows it.
    script.yes().fileName(path);
    form->BitBtntraegerLaden->Click();
    EXPECT_EQ(SlotNames(), QStringList{QStringLiteral("Alpha")});
    EXPECT_FALSE(ui::HasTypedWork(form));

    // The cost-centre sheet alike.
    script.clearShown();
    // The loaded programme counts as opened, not typed, so starting the sheet asks nothing.
    OpenEntry(1);
    EXPECT_TRUE(script.shown().isEmpty()) << "the opened programme is no typed work";
    form->EditVoll11->SetFocus();
    testing_ui::type(QStringLiteral("500"));
    script.no();
    // Starting the sheet afresh over the typed 500 asks. "Nein" keeps the figure and the open
    // entry.
    form->BitBtnBab3->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, ui::StartOverQuestion());
    EXPECT_EQ(form->EditVoll11->Text().trimmed(), QStringLiteral("500"));
    EXPECT_TRUE(form->BitBtnDatenEin->Visible());
}

}  // namespace
