// The cost-centre sheet driven as a user drives it: "Vollkostenrechnung",
// entry of kinds and reference figures, evaluation, the grid and the two
// drawn sheets, the print page, and the "*.bab" files.
#include "costs/Kostenrechnung.h"
#include "costs/U_Kosten1.h"
#include "rtl/RecordFile.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "shell/ReWeQuit.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <ostream>

#include "costs/tests/VollkostenFormFixture.h"
#include "testsupport/PrintQString.h"

namespace {

// The canvas record names, not only when a unity batch neighbour brings them.
using ui::CanvasOp;
using ui::CanvasOpKind;

// Fixture for the cost-centre sheet. Its files live in the bab data folder that the save dialog
// opens under daten/kosten/bab.
class FormKostenBabTest : public VollkostenFormFixture {
protected:
    FormKostenBabTest() : VollkostenFormFixture("bab") {}

    QString BabPath(const QString& name) const { return DataPath(name); }

    void TearDown() override
    {
        // Recording-only printing and the global ForceLandscape outlive a single test. Both are
        // reset so one test's printing does not reach the next.
        ui::Printer().SetRecordingOnly(false);
        ForceLandscape = false;
        VollkostenFormFixture::TearDown();
    }

    // Three kinds (keys, amounts, scaled) and the reference figures.
    void EnterThreeKinds()
    {
        // Worked: Hilfslöhne 1000 split 1:1:1:1 → 250 per centre. Energie 1000 split
        // 100:200:300:400 → 100/200/300/400. Miete 800 in the same ratio → 80/160/240/320. The
        // references start with FM 1000 and FL 400, and the third, −500, is a stock change.
        OpenEntry(3);
        SetReferences({"1000", "400", "-500", "50", "30"});
        SetKind(1, {"Hilfslöhne", "1000", "1", "1", "1", "1"});
        SetKind(2, {"Energie", "1000", "100", "200", "300", "400"});
        SetKind(3, {"Miete", "800", "100", "200", "300", "400"});
        // Ending the entry takes every figure typed; the buttons offered change afterwards.
        form->BitBtnDatenEin->Click();
    }

    QStringList SheetTexts(TBlatt* sheet) const
    {
        QStringList texts;
        // Only drawn texts are collected, plain and boxed; lines and shapes are skipped.
        for (const CanvasOp& op : sheet->Canvas().Record())
            if (op.Kind == CanvasOpKind::Text || op.Kind == CanvasOpKind::TextRect)
                texts.append(op.Text);
        return texts;
    }
};

TEST_F(FormKostenBabTest, SwitchShowsTheSheetPanelWithEntryAndOpenOnly)
{
    form->ButtonVK->Click();
    EXPECT_TRUE(form->PanelVoll->Visible());
    EXPECT_TRUE(form->Memo->Visible());
    // No item is selected, so the sheet panel stays hidden until item 0 is picked.
    EXPECT_EQ(form->RadioGroupVK->ItemIndex(), -1);
    EXPECT_EQ(form->RadioGroupVK->Caption(), QString());
    EXPECT_EQ(form->RadioGroupVK->Columns(), 4);
    EXPECT_TRUE(form->RadioGroupVK->Button(1)->isEnabled());
    EXPECT_TRUE(form->RadioGroupVK->Button(3)->isEnabled());
    EXPECT_FALSE(form->PanelBAB->Visible());

    // Picking item 0 offers only entry (Bab1) and opening a file (Bab3). Evaluation (Bab2) and
    // saving (Bab4) come after an entry has been ended.
    form->RadioGroupVK->SetItemIndex(0);
    EXPECT_TRUE(form->PanelBAB->Visible());
    EXPECT_TRUE(form->BitBtnBab1->Visible());
    EXPECT_TRUE(form->BitBtnBab3->Visible());
    EXPECT_FALSE(form->BitBtnBab2->Visible());
    EXPECT_FALSE(form->BitBtnBab4->Visible());
    EXPECT_FALSE(form->PanelEingabeBAB->Visible());
    EXPECT_TRUE(form->Memo->Lines().contains(
        QStringLiteral("                 MATERIAL - FERTIGUNG - VERWALTUNG - VERTRIEB")));
    EXPECT_EQ(form->LabelVoll14->Caption(),
              QStringLiteral("MATERIALEINZELKOSTEN (Fertigungsmaterial)    FM in €"));
}

TEST_F(FormKostenBabTest, EvaluationShowsSheetRatesAndCostPrice)
{
    EnterThreeKinds();
    // After the entry ends, its end button is hidden and evaluation and saving are offered.
    EXPECT_FALSE(form->BitBtnDatenEin->Visible());
    EXPECT_TRUE(form->BitBtnBab2->Visible());
    EXPECT_TRUE(form->BitBtnBab4->Visible());

    form->BitBtnBab2->Click();
    const CostCentreSheet& s = Kosten.KostenVoll.Bab;
    // Material column 250 + 100 + 80 = 430, Vertrieb 250 + 400 + 320 = 970. The stock change −500
    // is held as a decrease of 500.
    EXPECT_DOUBLE_EQ(s.SumMaterial, 250 + 100 + 80);
    EXPECT_DOUBLE_EQ(s.SumVertrieb, 250 + 400 + 320);
    EXPECT_EQ(s.StockDecrease, 500);
    TStringGrid* g = form->StringGrid;
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), QStringLiteral("BETRIEBSABRECHNUNGSBOGEN "));
    ASSERT_EQ(g->RowCount(), 9);
    // Miete's material share, 800 × 100/1000 = 80, right-aligned with no decimals in the kinds'
    // rows.
    EXPECT_EQ(g->Cells(3, 5), QStringLiteral("           80"));
    EXPECT_EQ(g->Cells(1, 6), QStringLiteral(" Summe Gemeinkosten"));
    // The material rate is 430 / FM 1000 = 43,00 %, shown with two decimals.
    EXPECT_EQ(g->Cells(3, 8), QStringLiteral("        43,00"));
    EXPECT_TRUE(form->PanelBabAus->Visible());

    // Recording has to be on before drawing so the sheet's text operations can be read back.
    form->Blatt->Canvas().SetRecording(true);
    form->BitBtnBabZuschlag->Click();
    EXPECT_TRUE(form->PanelBlatt->Visible());
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    QStringList texts = SheetTexts(form->Blatt);
    EXPECT_TRUE(texts.contains(QStringLiteral("ZUSCHLAGSSÄTZE")));
    EXPECT_TRUE(texts.contains(QStringLiteral("=    43,00 %"))) << texts.join(u'|').toStdString();

    // The record is cleared so the cost-price sheet's texts are not mixed with those of the rates
    // sheet.
    form->Blatt->Canvas().ClearRecord();
    form->BitBtnBabSelbst->Click();
    texts = SheetTexts(form->Blatt);
    EXPECT_TRUE(texts.contains(QStringLiteral("SELBSTKOSTEN")));
    EXPECT_TRUE(texts.contains(QStringLiteral("+ Bestandsminderungen         ")));
    // The decrease of 500 appears once on the cost-price sheet.
    EXPECT_EQ(texts.count(QStringLiteral("      500")), 1);

    form->BitBtnBab->Click();
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_FALSE(form->PanelBlatt->Visible());
}

TEST_F(FormKostenBabTest, PrintPagePutsBothSheetsOnOneLandscapePageWithoutDialog)
{
    EnterThreeKinds();
    form->BitBtnBab2->Click();
    form->BitBtnBabSelbst->Click();
    ui::TPrinter& printer = ui::Printer();
    // Printer output goes to the recorded canvas, so the page can be inspected after the click.
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    printer.Canvas().ClearRecord();
    // No answer queued: a print dialog would abort the test.
    form->BitBtnBABDruck->Click();
    // Printing sets the global landscape flag and the printer's orientation; both sheets' titles
    // land on that page.
    EXPECT_TRUE(ForceLandscape);
    EXPECT_EQ(printer.Orientation(), ui::poLandscape);
    QStringList texts;
    for (const CanvasOp& op : printer.Canvas().Record())
        if (op.Kind == CanvasOpKind::Text || op.Kind == CanvasOpKind::TextRect)
            texts.append(op.Text);
    EXPECT_TRUE(texts.contains(QStringLiteral("ZUSCHLAGSSÄTZE")));
    EXPECT_TRUE(texts.contains(QStringLiteral("SELBSTKOSTEN")));
    // Fertigungsmaterial and Fertigungslöhne as on the screen, "1.000".
    EXPECT_TRUE(texts.contains(QStringLiteral("    1.000")));
    EXPECT_FALSE(texts.contains(QStringLiteral("     1000")));
    EXPECT_TRUE(texts.contains(QStringLiteral("      400")));
    // No dialog or message of any kind was shown while printing.
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(FormKostenBabTest, HugeRatesStartAfterTheirFractionLineOnSheetAndPage)
{
    // A kind of 10^12 on material only, FM 100: MGKZ 10^12 %, a rate far
    // wider than the box its fraction gives it.
    OpenEntry(1);
    SetReferences({"100", "400", "0", "0", "0"});
    SetKind(1, {"Hilfslöhne", "1000000000000", "1", "0", "0", "0"});
    form->BitBtnDatenEin->Click();
    form->BitBtnBab2->Click();
    // The rate is expected with thousands separators and two decimals, as it is drawn.
    const QString rate = QStringLiteral("=  1.000.000.000.000,00 %");
    // The rate's text starts right of the fraction line beside it.
    auto check = [&rate](const ui::TCanvas& canvas) {
        // INT_MAX marks "not found", so the assert fails if the rate was never drawn.
        QPoint text(INT_MAX, 0);
        for (const CanvasOp& op : canvas.Record()) {
            // A boxed text is right-aligned, so its left edge is the box's right edge minus the
            // text width.
            if (op.Kind == CanvasOpKind::Text && op.Text == rate)
                text = op.P1;
            else if (op.Kind == CanvasOpKind::TextRect && op.Text == rate)
                text = QPoint(op.Rect.right() - canvas.TextWidth(rate), op.Rect.top());
        }
        ASSERT_NE(text.x(), INT_MAX);
        // Horizontal lines within two text heights of the text count as its fraction line. Each of
        // them must end left of where the text starts.
        const int near = 2 * canvas.TextHeight(rate);
        for (const CanvasOp& op : canvas.OpsOfKind(CanvasOpKind::Line))
            if (op.P1.y() == op.P2.y() && std::abs(op.P1.y() - text.y()) <= near)
                EXPECT_GT(text.x(), std::max(op.P1.x(), op.P2.x()));
    };
    form->Blatt->Canvas().SetRecording(true);
    form->BitBtnBabZuschlag->Click();
    check(form->Blatt->Canvas());

    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    printer.Canvas().ClearRecord();
    form->BitBtnBABDruck->Click();
    // The same rule is checked on the printed page.
    check(printer.Canvas());
}

// A reference figure is taken as typed, cents included, never rounded
// unseen; a refusal names the field and gives it the keys.
TEST_F(FormKostenBabTest, ReferenceEditsTakeCentsAndRefuseNamingTheField)
{
    // The form is shown and active so that QApplication::focusWidget reflects where the form puts
    // the focus.
    testing_ui::showActive(form);
    struct Case {
        QString fm;
        QString refusal;  // empty: taken
        double fmValue;
    };
    // The comma is the decimal separator and an empty field counts as 0. A word or a negative is
    // refused with the field's name.
    const Case cases[] = {{"50,5", "", 50.5},
                          {"1000,55", "", 1000.55},
                          {"", "", 0},
                          {"zwölf", "Fertigungsmaterial:\nEingabefehler", 0},
                          {"-1", "Fertigungsmaterial:\nNegative Werte sind nicht zulässig!", 0}};
    for (const Case& c : cases) {
        // Every case reopens the entry, so a refused case carries nothing into the next.
        OpenEntry(1);
        SetReferences({c.fm, "1", "2", "3", "4"});
        script.clearShown();
        form->BitBtnDatenEin->Click();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(script.shown().isEmpty()) << c.fm.toStdString();
            EXPECT_DOUBLE_EQ(Kosten.KostenVoll.Bab.FM, c.fmValue);
            EXPECT_FALSE(form->BitBtnDatenEin->Visible());
        } else {
            EXPECT_EQ(script.texts(), QStringList{c.refusal});
            // On refusal the focus moves to the FM field and the entry stays open.
            EXPECT_EQ(QApplication::focusWidget(), form->EditVoll11) << c.fm.toStdString();
            EXPECT_TRUE(form->BitBtnDatenEin->Visible());
        }
    }
    // The sheet shows the cents it was given.
    OpenEntry(1);
    SetReferences({"50,5", "1000,55", "0", "0", "0"});
    form->BitBtnDatenEin->Click();
    form->BitBtnBab2->Click();
    // The second-to-last grid row holds the reference figures; columns 3 and 4 show FM 50,50 and
    // FL 1.000,55.
    const QStringList basis = form->StringGrid->Rows(form->StringGrid->RowCount() - 2);
    EXPECT_EQ(basis.value(3).trimmed(), QStringLiteral("50,50"));
    EXPECT_EQ(basis.value(4).trimmed(), QStringLiteral("1.000,55"));
}

TEST_F(FormKostenBabTest, GridCellsReadAsTheFieldsOrAreRefusedWithTheEntryOpen)
{
    testing_ui::showActive(form);
    struct Case {
        QString total, share;  // of "Hilfsstoffe"
        QPoint refused;        // (0, 0): taken
    };
    // "60.000" with a thousands dot is refused in the total column 2. "abc" and "1E400", beyond
    // the double range, are refused in the first share column 3. The cell is (column, row), and
    // row 2 is the first kind.
    const Case cases[] = {{"60.000", "20.000", {2, 2}},
                          {"60000", "abc", {3, 2}},
                          {"60000", "1E400", {3, 2}},
                          {"60000", "20000", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.total + QStringLiteral(" / ") + c.share).toStdString());
        OpenEntry(2);
        SetReferences({"10000", "20000", "", "", ""});
        SetKind(1, {"Hilfsstoffe", c.total, c.share, "20000", "10000", "10000"});
        SetKind(2, {"Energie", "1000", "1", "1", "1", "1"});
        script.clearShown();
        form->BitBtnDatenEin->Click();
        if (!c.refused.isNull()) {
            // The message names the kind and the column of the refused cell.
            EXPECT_EQ(script.texts(),
                      QStringList{QStringLiteral("Gemeinkostenart 1 (Hilfsstoffe), ") +
                                  (c.refused.x() == 2 ? QStringLiteral("Gesamtbetrag")
                                                      : QStringLiteral("Material")) +
                                  QStringLiteral(":\nEingabefehler")});
            EXPECT_TRUE(form->BitBtnDatenEin->Visible()) << "the entry stays";
            EXPECT_TRUE(form->StringGrid->HasOption(goEditing));
            EXPECT_EQ(QApplication::focusWidget(), form->StringGrid);
            EXPECT_EQ(QPoint(form->StringGrid->Col(), form->StringGrid->Row()), c.refused);
            EXPECT_EQ(form->StringGrid->Cells(c.refused.x(), c.refused.y()),
                      c.refused.x() == 2 ? c.total : c.share);
            continue;
        }
        EXPECT_TRUE(script.shown().isEmpty());
        // Worked: material 20000 + 250 = 20250 / FM 10000 = 202,5 %; Fertigung 20000 + 250 / FL
        // 20000 = 101,25 %. Verwaltung 10000 + 250 = 10250 / HK 70500 (10000 + 20250 + 20000 +
        // 20250) = 14,539 %, and Vertrieb the same.
        form->BitBtnBab2->Click();
        const CostCentreSheet& bab = Kosten.KostenVoll.Bab;
        EXPECT_NEAR(bab.IstMGKZ, 202.5, 1e-9);
        EXPECT_NEAR(bab.IstFGKZ, 101.25, 1e-9);
        EXPECT_NEAR(bab.IstVwGKZ, 14.539, 1e-3);
        EXPECT_NEAR(bab.IstVtGKZ, 14.539, 1e-3);
    }
    // A figure the reference fields refuse puts the focus on that field.
    OpenEntry(1);
    // A thousands dot is refused in a reference field too; the focus lands on that field.
    SetReferences({"10000", "20.000", "", "", ""});
    form->BitBtnDatenEin->Click();
    EXPECT_EQ(QApplication::focusWidget(), form->EditVoll12);
}

TEST_F(FormKostenBabTest, EnterWalksThroughEditsAndGridToEntryEnd)
{
    testing_ui::showActive(form);
    OpenEntry(1);
    EXPECT_EQ(QApplication::focusWidget(), form->EditVoll11);
    for (TEdit* next : {form->EditVoll12, form->EditVoll13, form->EditVoll14, form->EditVoll15}) {
        testing_ui::enter();
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    testing_ui::enter();
    // Enter leaves the fifth reference field for the grid's first entry cell, column 1, row 2.
    EXPECT_EQ(QApplication::focusWidget(), form->StringGrid);
    EXPECT_EQ(QPoint(form->StringGrid->Col(), form->StringGrid->Row()), QPoint(1, 2));
    // With one kind, five Enters cross the rest of its row and the sixth leaves the grid for the
    // end-entry button.
    for (int i = 0; i < 6; ++i)
        testing_ui::enter();
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnDatenEin);
}

TEST_F(FormKostenBabTest, SaveAndReopenKeepTheBytesAndSetTheCount)
{
    EnterThreeKinds();
    // The queued file name answers the save dialog that the click opens.
    script.fileName(BabPath("drei.bab"));
    form->BitBtnBab4->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde gespeichert!"));
    // The second-to-last record is the file dialog; the last is the confirmation.
    const ui::DialogRecord& dialog = script.shown()[script.shown().size() - 2];
    EXPECT_EQ(dialog.filter, QStringLiteral("Betriebsabrechnungsbogen|*.bab"));
    EXPECT_EQ(dialog.defaultExt, QStringLiteral("bab"));
    EXPECT_EQ(dialog.initialDir, dir.path() + QStringLiteral("/daten/kosten/bab"));
    QByteArray saved;
    ASSERT_TRUE(rtl::ReadFileBytes(BabPath("drei.bab"), saved));
    // A saved sheet has exactly BabRecordSize bytes.
    ASSERT_EQ(saved.size(), BabRecordSize);

    form->ButtonVK->Click();  // clears the sheet
    form->RadioGroupVK->SetItemIndex(0);
    // The count is set to 5 so that the 3 read below can only come from the file.
    form->SpinEditVoll1->SetValue(5);
    script.fileName(BabPath("drei.bab"));
    form->BitBtnBab3->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei wurde geladen"));
    EXPECT_EQ(form->SpinEditVoll1->Value(), 3);
    EXPECT_EQ(Kosten.KostenVoll.Bab.Kinds[2].Name, QStringLiteral("Miete"));
    // The opened sheet shows in its entry, ready for the reference figures.
    EXPECT_TRUE(form->PanelStringGrid->Visible());
    EXPECT_TRUE(form->PanelEingabeBAB->Visible());
    EXPECT_TRUE(form->BitBtnDatenEin->Visible());
    EXPECT_EQ(form->StringGrid->Cells(1, 4), QStringLiteral("Miete"));

    // Re-entering keeps the opened kinds. Ending and saving again must reproduce the first file
    // byte for byte.
    form->BitBtnBab1->Click();
    EXPECT_EQ(form->StringGrid->Cells(1, 4), QStringLiteral("Miete"));
    form->BitBtnDatenEin->Click();
    script.fileName(BabPath("wieder.bab"));
    form->BitBtnBab4->Click();
    QByteArray again;
    ASSERT_TRUE(rtl::ReadFileBytes(BabPath("wieder.bab"), again));
    EXPECT_EQ(again, saved);

    // A cancelled open reports that nothing was loaded and leaves the count at 3.
    script.cancel();
    form->BitBtnBab3->Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Datei nicht geladen"));
    EXPECT_EQ(form->SpinEditVoll1->Value(), 3);
}

// The file holds no reference figures: opened after a restart or over
// another case, the entry shows none, "Eingabe beenden" asks for them
// instead of taking 0 or the other case's, and the sheet is evaluated
// with the figures typed.
TEST_F(FormKostenBabTest, OpenedSheetAsksForItsReferenceFigures)
{
    testing_ui::showActive(form);  // the focus is followed too
    EnterThreeKinds();
    script.fileName(BabPath("bezug.bab"));
    form->BitBtnBab4->Click();
    form->BitBtnBab2->Click();
    // The rate of the saved case; a reopened case evaluated with the same reference figures must
    // match it.
    const double savedRate = Kosten.KostenVoll.Bab.IstMGKZ;
    ASSERT_GT(savedRate, 0);

    // Another case with other reference figures, evaluated; then "Öffnen".
    form->BitBtnBabNeu->Click();
    form->BitBtnBab1->Click();
    SetReferences({"5000", "2000", "0", "0", "0"});
    form->BitBtnDatenEin->Click();
    form->BitBtnBab2->Click();
    form->BitBtnBabNeu->Click();
    script.fileName(BabPath("bezug.bab"));
    form->BitBtnBab3->Click();
    for (TEdit* e :
         {form->EditVoll11, form->EditVoll12, form->EditVoll13, form->EditVoll14, form->EditVoll15})
        EXPECT_EQ(e->Text(), QString()) << e->objectName().toStdString();
    // Opening leaves the sheet unevaluated until reference figures are typed.
    EXPECT_FALSE(Kosten.KostenVoll.Bab.CostCentreSheetDone);

    // Ended without them: asked, with the focus on the first one missing.
    script.clearShown();
    form->BitBtnDatenEin->Click();
    ASSERT_EQ(script.shown().size(), 1);
    // A single message asking for the reference figures; the entry stays and evaluation is not
    // offered.
    EXPECT_TRUE(script.last().text.contains(QStringLiteral("Bezugsgrößen")));
    EXPECT_TRUE(form->BitBtnDatenEin->Visible());
    EXPECT_FALSE(form->BitBtnBab2->Visible());
    EXPECT_EQ(QApplication::focusWidget(), form->EditVoll11);

    // Once figures are typed, one left empty counts 0: the typed ones are
    // the sheet's reference figures.
    SetReferences({"1000", "400", "", "50", "30"});
    script.clearShown();
    form->BitBtnDatenEin->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    ASSERT_TRUE(form->BitBtnBab2->Visible());
    // Once some figures are typed, the empty third one counts as 0, so no stock change.
    EXPECT_EQ(Kosten.KostenVoll.Bab.StockChange, 0);

    // Typed, 0 included: evaluated with the saved case's rate.
    form->BitBtnBab1->Click();
    SetReferences({"1000", "400", "-500", "50", "30"});
    form->BitBtnDatenEin->Click();
    ASSERT_TRUE(form->BitBtnBab2->Visible());
    form->BitBtnBab2->Click();
    // The same references give the same rate, so the file restored every kind's figures exactly.
    EXPECT_DOUBLE_EQ(Kosten.KostenVoll.Bab.IstMGKZ, savedRate);
    // The focus waits on "Neue Eingabe", not on "Drucken".
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnBabNeu);

    // A new entry of the same sheet takes an empty figure as 0 again.
    form->BitBtnBabNeu->Click();
    form->BitBtnBab1->Click();
    SetReferences({"1000", "400", "", "", ""});
    script.clearShown();
    form->BitBtnDatenEin->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_TRUE(form->BitBtnBab2->Visible());
}

TEST_F(FormKostenBabTest, BadFilesAreRefusedAndTheDataStay)
{
    EnterThreeKinds();
    script.fileName(BabPath("gut.bab"));
    form->BitBtnBab4->Click();
    QByteArray bytes;
    ASSERT_TRUE(rtl::ReadFileBytes(BabPath("gut.bab"), bytes));

    // Four broken files: an altered first byte, a truncation at 1000 bytes, an infinite total, and
    // the record twice over.
    QByteArray badCount = bytes;
    badCount[0] = 13;
    QByteArray infinite = bytes;
    const double inf = std::numeric_limits<double>::infinity();
    std::memcpy(infinite.data() + 616, &inf, 8);  // the first kind's total
    const QMap<QString, QByteArray> bad = {{"zaehler.bab", badCount},
                                           {"kurz.bab", bytes.left(1000)},
                                           {"unendlich.bab", infinite},
                                           {"doppelt.bab", bytes + bytes}};
    // Snapshot of every grid row, compared after each refused open to show that the screen is
    // untouched.
    auto screen = [this] {
        QList<QStringList> rows;
        for (int r = 0; r < form->StringGrid->RowCount(); ++r)
            rows << form->StringGrid->Rows(r);
        return rows;
    };
    const QList<QStringList> shown = screen();
    const QString title = form->PanelStringGridTitel->Caption();
    for (auto it = bad.begin(); it != bad.end(); ++it) {
        QFile f(BabPath(it.key()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(it.value());
        f.close();
        script.fileName(BabPath(it.key()));
        form->BitBtnBab3->Click();
        // The message says what is wrong.
        EXPECT_TRUE(script.last().text.startsWith(QStringLiteral("Fehler beim Laden:\n")))
            << it.key().toStdString();
        // The prefix is followed by a reason, so the message is longer than the prefix alone.
        EXPECT_GT(script.last().text.size(), 20) << it.key().toStdString();
        EXPECT_EQ(Kosten.KostenVoll.Bab.OverheadKindCount, 3);
        EXPECT_EQ(Kosten.KostenVoll.Bab.Kinds[0].Name, QStringLiteral("Hilfslöhne"));
        EXPECT_EQ(form->SpinEditVoll1->Value(), 3);
        EXPECT_EQ(screen(), shown) << it.key().toStdString();
        EXPECT_EQ(form->PanelStringGridTitel->Caption(), title);
    }

    // A cancelled save says nothing and writes nothing.
    script.clearShown();
    script.cancel();
    form->BitBtnBab4->Click();
    // Only the save dialog was recorded; no confirmation followed it.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Save);
}

// A total the sheet cannot show (10^27, 1e200) is refused where it is
// typed, before the sheet is worked out: the message, the entry open, the
// keys on the figure; a file holding one is refused and the case stays.
TEST_F(FormKostenBabTest, AnAmountTooLargeIsRefusedAsTypedAndAsOpened)
{
    testing_ui::showActive(form);
    // Both totals parse as numbers but are too large to show. Each is refused at cell (2, 2), the
    // first kind's total.
    for (const char* total : {"1000000000000000000000000000", "1e200"}) {
        SCOPED_TRACE(total);
        OpenEntry(1);
        SetReferences({"1000", "1000", "0", "0", "0"});
        SetKind(1, {"Hilfsstoffe", QString::fromLatin1(total), "1", "2", "3", "200"});
        script.clearShown();
        form->BitBtnDatenEin->Click();
        EXPECT_EQ(script.texts(),
                  QStringList{QStringLiteral("Gemeinkostenart 1 (Hilfsstoffe), Gesamtbetrag:\n") +
                              BabAmountTooLarge()});
        EXPECT_TRUE(form->BitBtnDatenEin->Visible()) << "the entry stays";
        EXPECT_TRUE(form->StringGrid->HasOption(goEditing));
        EXPECT_EQ(QApplication::focusWidget(), form->StringGrid);
        EXPECT_EQ(QPoint(form->StringGrid->Col(), form->StringGrid->Row()), QPoint(2, 2));
        EXPECT_EQ(form->StringGrid->Cells(2, 2), QString::fromLatin1(total));
        EXPECT_FALSE(Kosten.KostenVoll.Bab.CostCentreSheetDone);
        // The refused total never reaches the sheet: the kind's total stays 0 and the sheet is not
        // done.
        EXPECT_EQ(Kosten.KostenVoll.Bab.Kinds[0].Total, 0);
    }

    // A valid case is entered first, so the refused open can be checked to leave it as it was.
    EnterThreeKinds();
    CostCentreSheet large;
    large.OverheadKindCount = 1;
    // The record is built directly, because the form refuses this total when it is typed.
    large.Kinds[0] = {QStringLiteral("Groß"), 1e27, 1, 2, 3, 200};
    QFile f(BabPath("gross.bab"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(EncodeBabRecord(large));
    f.close();
    script.fileName(BabPath("gross.bab"));
    form->BitBtnBab3->Click();
    EXPECT_TRUE(script.last().text.contains(QStringLiteral("Gemeinkostenart 1")));
    EXPECT_TRUE(script.last().text.contains(QStringLiteral("zu groß")));
    EXPECT_EQ(Kosten.KostenVoll.Bab.OverheadKindCount, 3);
    EXPECT_EQ(Kosten.KostenVoll.Bab.Kinds[0].Name, QStringLiteral("Hilfslöhne"));
    EXPECT_EQ(form->SpinEditVoll1->Value(), 3);
}

}  // namespace

namespace {

// A count typed and not confirmed is the count a button takes; a count
// lowered over kinds holding figures asks first, "Nein" keeps every figure.
TEST_F(FormKostenBabTest, ButtonsTakeTheCountShownAndALowerCountAsks)
{
    OpenEntry(2);
    SetReferences({"5000", "1000", "0", "0", "0"});
    SetKind(1, {"Hilfslöhne", "1000", "1", "1", "1", "1"});
    SetKind(2, {"Energie", "400", "1", "1", "1", "1"});
    form->BitBtnDatenEin->Click();
    ASSERT_TRUE(form->BitBtnBab2->Visible());

    for (TBitBtn* button : {form->BitBtnBab2, form->BitBtnBab1}) {
        // The count is typed but not confirmed; the button must take it as shown.
        form->SpinEditVoll1->SetText(QStringLiteral("1"));
        script.clearShown();
        script.no();
        button->Click();
        ASSERT_EQ(script.shown().size(), 1) << button->objectName().toStdString();
        EXPECT_TRUE(script.last().text.contains(QStringLiteral("Gemeinkostenart 2")));
        // The question defaults to No; answering No keeps count 2 and both kinds.
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
        EXPECT_EQ(form->SpinEditVoll1->Value(), 2);
        EXPECT_EQ(Kosten.KostenVoll.Bab.OverheadKindCount, 2);
        EXPECT_EQ(Kosten.KostenVoll.Bab.Kinds[1].Name, QStringLiteral("Energie"));
    }

    form->SpinEditVoll1->SetText(QStringLiteral("1"));
    script.yes();
    form->BitBtnBab2->Click();
    EXPECT_EQ(Kosten.KostenVoll.Bab.OverheadKindCount, 1);
    // Yes drops Energie, so only Hilfslöhne's 1000 remains in the sheet's total.
    EXPECT_DOUBLE_EQ(Kosten.KostenVoll.Bab.SumTotal, 1000);
}

// The count lowered under the closed entry, "Ja": the sheet's rows on show
// are those of the kinds kept.
TEST_F(FormKostenBabTest, ALoweredCountLeavesNoRowOfTheKindsGivenUp)
{
    testing_ui::showActive(form);
    EnterThreeKinds();
    ASSERT_EQ(form->StringGrid->Cells(1, 4).trimmed(), QStringLiteral("Miete"));
    const int rows = form->StringGrid->RowCount();
    form->SpinEditVoll1->SetFocus();
    // The count is lowered by typing and Enter under the closed entry, with Yes queued for the
    // question.
    form->SpinEditVoll1->SetText(QStringLiteral("2"));
    script.yes();
    testing_ui::enter();
    EXPECT_EQ(Kosten.KostenVoll.Bab.OverheadKindCount, 2);
    // Miete's row is gone; Energie stays at row 3 and the grid is not editable.
    EXPECT_EQ(form->StringGrid->RowCount(), rows - 1);
    EXPECT_EQ(form->StringGrid->Cells(1, 3).trimmed(), QStringLiteral("Energie"));
    EXPECT_FALSE(form->StringGrid->HasOption(goEditing));
}

// The shared grid is entered at the entry's first cell, wherever another
// screen left its cursor.
TEST_F(FormKostenBabTest, EntryStartsAtItsFirstCell)
{
    form->ButtonVK->Click();
    form->RadioGroupVK->SetItemIndex(0);
    // Grid size and cursor are set as another screen would leave them.
    form->StringGrid->SetColCount(6);
    form->StringGrid->SetRowCount(6);
    form->StringGrid->MoveTo(4, 3);  // as the previous screen left it
    form->SpinEditVoll1->SetValue(2);
    form->BitBtnBab1->Click();
    EXPECT_EQ(form->StringGrid->Col(), 1);
    EXPECT_EQ(form->StringGrid->Row(), 2);
    // The cursor is moved again, so the second entry must also reset it to (1, 2).
    form->StringGrid->MoveTo(5, 3);
    SetReferences({"5000", "1000", "0", "0", "0"});
    form->BitBtnDatenEin->Click();
    form->BitBtnBab2->Click();
    form->BitBtnBabNeu->Click();
    form->BitBtnBab1->Click();
    EXPECT_EQ(form->StringGrid->Col(), 1);
    EXPECT_EQ(form->StringGrid->Row(), 2);
}

}  // namespace
