// "Deckungsbeitragsrechnung" driven as a user drives it: products typed
// into the grid, the actions, the bottleneck entry, every report, print,
// save and reopen.
#include "costs/tests/KostenFormFixture.h"

#include "rtl/HeldDigits.h"
#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "testsupport/TestFiles.h"
#include "ui/Printer.h"

#include "ui/TypedWork.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;
using testing_ui::type;

class FormKostenDbrTest : public KostenFormFixture {
protected:
    TStringGrid* Grid() const { return form->StringGrid; }

    // Types a cell's text as a user does: to the cell, the text, Enter.
    void TypeCell(int c, int r, const QString& text)
    {
        Grid()->SetFocus();
        Grid()->MoveTo(c, r);
        type(text);
        enter();
    }

    // "Deckungsbeitragsrechnung", the products (name, quantity, price,
    // variable cost) typed in, "Eingabe beenden".
    void EnterProducts(const QList<QStringList>& rows)
    {
        form->ButtonDBR->Click();
        if (rows.size() != 2)
            form->SpinEditDBRZahl->SetValue(int(rows.size()));
        form->BitBtnDBREin->Click();
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 1; c <= 4; ++c)
                TypeCell(c, r + 2, rows[r][c - 1]);
        form->BitBtnDatenEin->Click();
    }
    void EnterTwoProducts() { EnterProducts({{"A", "100", "10", "6"}, {"B", "100", "9", "6"}}); }

    // Action "RELATIVE DECKUNGSBEITRAGSRECHNUNG", units and capacity.
    void EnterBottleneck(const QString& capacity)
    {
        form->RadioGroupDBR->SetItemIndex(2);
        form->EditEngpass->SetText(capacity);
        TypeCell(5, 2, QStringLiteral("2"));
        TypeCell(5, 3, QStringLiteral("1"));
        form->BitBtnEngpass->Click();
    }

    QString Cell(int c, int r) const { return Grid()->Cells(c, r).trimmed(); }

    // The last dialog of a kind (a message usually follows it).
    static ui::DialogRecord LastOf(const ui::DialogScript& script, ui::DialogKind kind)
    {
        for (qsizetype i = script.shown().size() - 1; i >= 0; --i)
            if (script.shown()[i].kind == kind)
                return script.shown()[i];
        return {};
    }
};

TEST_F(FormKostenDbrTest, EntryOfTwoProductsThroughTheReports)
{
    ui::DialogScript script;
    EnterTwoProducts();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(Kosten.KostenDbr.Count, 2);
    EXPECT_EQ(Kosten.KostenDbr.Products[1].Name, "B");
    EXPECT_TRUE(form->BitBtnDBRAus->Visible());
    EXPECT_FALSE(form->BitBtnDatenEin->Visible());

    // Action 1: the fixed costs are asked, the profit table follows.
    script.input(QStringLiteral("800"));
    form->BitBtnDBRAus->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "PRODUKTIONSPROGRAMM");
    form->RadioGroupDBR->SetItemIndex(1);
    EXPECT_EQ(script.last().caption, "Deckungsbeitragsssrechnung");
    EXPECT_EQ(script.last().text, "Höhe der Fixkosten in €");
    EXPECT_EQ(script.last().inputDefault, "0");
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "DECKUNGSBEITRAG / GEWINN / VERLUST");
    EXPECT_EQ(Cell(5, 13), "= Verlust");
    EXPECT_EQ(Cell(6, 13), "-100 €");
    EXPECT_TRUE(form->PanelDruckDBR->Visible());

    form->BlattGrid->Canvas().SetRecording(true);
    EnterBottleneck(QStringLiteral("250"));
    EXPECT_TRUE(form->PanelReport->Visible());
    EXPECT_FALSE(form->PanelEngpass->Visible());
    struct Report {
        int item;
        QString title;
        int col, row;
        QString value;
    };
    const Report reports[] = {
        {0, "RANGFOLGE DER PRODUKTE NACH FALLENDEN ABSOLUTEN DECKUNGSBEITRÄGEN JE STÜCK ", 2, 2,
         "A"},
        {1, "RANGFOLGE DER PRODUKTE NACH FALLENDEN RELATIVEN DECKUNGSBEITRÄGEN JE STÜCK ", 2, 2,
         "B"},
        {2, "PRODUKTIONSPROGRAMM BEI ORIENTIERUNG AN ABSOLUTEN DECKUNGSBEITRÄGEN", 9, 4, "550"},
        {3, "PRODUKTIONSPROGRAMM BEI ORIENTIERUNG AN RELATIVEN DECKUNGSBEITRÄGEN", 9, 4, "600"},
        {4, " E R G E B N I S V E R G L E I C H", 3, 5, "-200,00 €"},
    };
    for (const Report& r : reports) {
        form->RadioGroupDBRReport->SetItemIndex(r.item);
        form->RadioGroupDBRReportClick();
        EXPECT_EQ(form->PanelStringGridTitel->Caption(), r.title);
        EXPECT_EQ(Cell(r.col, r.row), r.value) << r.item;
        EXPECT_EQ(form->PanelBlattGrid->Visible(), r.item == 2) << r.item;
    }
    form->RadioGroupDBRReport->SetItemIndex(2);
    EXPECT_EQ(form->BlattGrid->height(), 75);
    // The notes stand right under the grid's last row, not at the area's foot.
    testing_ui::showActive(form);
    testing_ui::processEvents();
    EXPECT_EQ(form->StringGrid->height(),
              form->StringGrid->GridHeight() + 2 * form->StringGrid->frameWidth());
    EXPECT_EQ(form->PanelBlattGrid->y(), form->StringGrid->geometry().bottom() + 1);
    EXPECT_NE(
        form->BlattGrid->Canvas().FirstText(
            "Dazu ist eine Orientierung an den relativen Deckungsbeiträgen je Stück nötig.  "),
        nullptr);

    // Print of a report: the notes above the grid, landscape left set.
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    ForceLandscape = false;
    form->BitBtnDBRDruck->Click();
    EXPECT_TRUE(ForceLandscape);
    EXPECT_EQ(form->KostenPrintList.size(), 2);
    EXPECT_NE(printer.Canvas().FirstText(" Gesamt"), nullptr);
    form->RadioGroupDBRReport->SetItemIndex(0);
    form->BitBtnDBRDruck->Click();
    EXPECT_TRUE(form->KostenPrintList.isEmpty());
    ForceLandscape = false;
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    // "Engpässe verändern": enough capacity, no bottleneck. The reports
    // wait while the entry is open (they would replace its grid).
    form->RadioGroupDBRReport->SetItemIndex(2);
    form->Button1->Click();
    EXPECT_TRUE(form->PanelEngpass->Visible());
    EXPECT_FALSE(form->PanelReport->Visible());
    EXPECT_FALSE(form->PanelBlattGrid->Visible());
    EXPECT_EQ(form->EditEngpass->Text(), "250,00");
    form->EditEngpass->SetText(QStringLiteral("400"));
    form->BitBtnEngpass->Click();
    EXPECT_EQ(Kosten.KostenDbr.Capacity, 400);
    EXPECT_TRUE(form->PanelBlattGrid->Visible());
    EXPECT_NE(form->BlattGrid->Canvas().FirstText("Absolute und relative  Deckungsbeitragsrechnung "
                                                  "führen in diesem Fall zum selben Ergebnis. "),
              nullptr);

    // "Neue Eingabe": the product list under its own head, no report row left.
    form->BitBtnDBRNeu->Click();
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "PRODUKTIONSPROGRAMM");
    EXPECT_EQ(Cell(1, 0), "Produktbezeichnung");
    EXPECT_EQ(form->StringGrid->ColCount(), 5);
    EXPECT_EQ(form->StringGrid->RowCount(), Kosten.KostenDbr.Count + 2);
    EXPECT_EQ(form->StringGrid->ColWidths(1), 150);
    EXPECT_FALSE(form->PanelBlattGrid->Visible());
}

TEST_F(FormKostenDbrTest, FixedCostsNotHeldAreRefusedOnceAndAskedAgain)
{
    ui::DialogScript script;
    EnterTwoProducts();
    form->BitBtnDBRAus->Click();
    const QString prompt = QStringLiteral("Höhe der Fixkosten in €");
    for (const QString figure : {"12345678901234567", "1000000000000000",
                                 "100000000000000000000000", "1E20", "-12345678901234567"}) {
        SCOPED_TRACE(figure.toStdString());
        form->RadioGroupDBR->SetItemIndex(0);
        script.clearShown();
        script.input(figure).input(QStringLiteral("300"));
        form->RadioGroupDBR->SetItemIndex(1);
        EXPECT_EQ(script.texts(), QStringList({prompt, rtl::ResultsTooLargeMessage(), prompt}));
        EXPECT_EQ(script.shown().value(2).inputDefault, figure) << "asked again as typed";
        EXPECT_EQ(Cell(6, 12), "300 €");
        EXPECT_EQ(Cell(6, 13), "400 €");
    }
    // Read as the entry's cells read figures: no thousands points, no
    // letters, no negative cost; each refused once and asked again as typed.
    const QString check = QStringLiteral("Bitte Eingabe überprüfen!");
    for (const QString figure : {"60.000", "abc", "-5000", ""}) {
        SCOPED_TRACE(figure.toStdString());
        form->RadioGroupDBR->SetItemIndex(0);
        script.clearShown();
        script.input(figure).input(QStringLiteral("300"));
        form->RadioGroupDBR->SetItemIndex(1);
        EXPECT_EQ(script.texts(), QStringList({prompt, check, prompt}));
        EXPECT_EQ(script.shown().value(2).inputDefault, figure);
        EXPECT_EQ(Cell(6, 12), "300 €");
    }
    // Cancelled after the refusal: the fixed costs shown before stay.
    form->RadioGroupDBR->SetItemIndex(0);
    script.clearShown();
    script.input(QStringLiteral("12345678901234567")).cancel();
    form->RadioGroupDBR->SetItemIndex(1);
    EXPECT_EQ(script.texts(), QStringList({prompt, rtl::ResultsTooLargeMessage(), prompt}));
    EXPECT_EQ(Cell(6, 12), "300 €");
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "DECKUNGSBEITRAG / GEWINN / VERLUST");
}

// The products read as the list shows them once the entry is done, also
// behind the question for the fixed costs: a typed 10 is 10,00, a price of
// 100000,5 is 100.000,50.
TEST_F(FormKostenDbrTest, TheListReadsAsTheCaseHoldsItAfterTheEntryAndBehindTheQuestion)
{
    ui::DialogScript script;
    EnterProducts({{"A", "100", "10", "6"}, {"B", "100", "100000,5", "6"}});
    EXPECT_EQ(Cell(3, 2), "10,00");
    EXPECT_EQ(Cell(3, 3), "100.000,50");
    QString behindQuestion;
    script.onShown = [&](const ui::DialogRecord&) { behindQuestion = Cell(3, 3); };
    script.input(QStringLiteral("800"));
    form->BitBtnDBRAus->Click();
    form->RadioGroupDBR->SetItemIndex(1);
    EXPECT_EQ(script.last().text, "Höhe der Fixkosten in €");
    EXPECT_EQ(behindQuestion, "100.000,50");
}

TEST_F(FormKostenDbrTest, MessagesAndTheirFocus)
{
    ui::DialogScript script;
    form->ButtonDBR->Click();
    form->BitBtnDBREin->Click();
    TypeCell(2, 2, QStringLiteral("viele"));
    form->BitBtnDatenEin->Click();
    // Each refusal names the cell refused.
    EXPECT_EQ(script.texts().last(), "Bitte Eingabedaten überprüfen!\nProdukt 1: Absatzmenge");
    EXPECT_TRUE(form->BitBtnDatenEin->Visible());
    form->BitBtnDBRAus->Click();  // hidden while entering; the handler still checks
    EXPECT_EQ(script.texts().last(), "Bitte Eingabe überprüfen\nProdukt 1: Absatzmenge");
    form->BitBtnDBRSpeichern->Click();
    EXPECT_EQ(script.texts().last(), "Bitte Eingabe überprüfen!\nProdukt 1: Absatzmenge");

    script.yes();  // the typed case is dropped for a new one
    EnterTwoProducts();
    form->BitBtnDBRAus->Click();
    form->RadioGroupDBR->SetItemIndex(2);
    struct Case {
        QString capacity, unitA;
        QString message;
        QWidget* focus;
    };
    const Case cases[] = {
        {"viel", "2", "Fehler bei ME Engpaßfaktor", form->EditEngpass},
        {"250", "x", "Fehler bei der Eingabe der Engpaßeinheiten", form->StringGrid},
        {"250", "-2", "Fehler bei der Eingabe der Engpaßeinheiten", form->StringGrid},
        {"2", "2",
         "Gesamtzahl  3,00\n der ME darf nicht größer als   2,00\nsein! Bitte korrigieren.",
         form->StringGrid},
    };
    for (const Case& c : cases) {
        form->EditEngpass->SetText(c.capacity);
        Grid()->SetCells(5, 2, c.unitA);
        Grid()->SetCells(5, 3, QStringLiteral("1"));
        form->BitBtnEngpass->Click();
        EXPECT_EQ(script.texts().last(), c.message);
        EXPECT_EQ(Focused(), c.focus) << c.message.toStdString();
        EXPECT_TRUE(form->PanelEngpass->Visible());
    }

    // Adding a sixth product and deleting with a wrong number.
    Kosten.KostenDbr.Count = 5;
    script.yes();  // the open bottleneck entry goes
    form->RadioGroupDBR->SetItemIndex(3);
    EXPECT_EQ(script.texts().last(), "Maximal 5 Produkte möglich!");
    form->BitBtnDatenEin->Click();
    // A text that is no number is refused once and asked again as typed;
    // Cancel then deletes nothing.
    script.clearShown();
    script.input(QStringLiteral("zwei")).cancel();
    form->RadioGroupDBR->SetItemIndex(4);
    EXPECT_EQ(script.shown().value(0).caption, "Zeile löschen: ");
    // The box offers the number after the last product: a stray Enter
    // deletes nothing.
    EXPECT_EQ(script.shown().value(0).inputDefault, "6");
    EXPECT_EQ(script.shown().value(1).text,
              "Bitte die Nr. des Datensatzes als ganze Zahl eingeben (1 bis 5)!");
    EXPECT_EQ(script.shown().value(2).inputDefault, "zwei");
    EXPECT_EQ(script.texts().last(), " Keine Löschung durchgeführt !");
    EXPECT_EQ(Kosten.KostenDbr.Count, 5);
    script.clearShown();
    script.input(QStringLiteral("6"));  // the number offered
    form->RadioGroupDBR->SetItemIndex(0);
    form->RadioGroupDBR->SetItemIndex(4);
    EXPECT_EQ(script.texts().last(), " Keine Löschung durchgeführt !");
    EXPECT_EQ(Kosten.KostenDbr.Count, 5);
}

TEST_F(FormKostenDbrTest, AddingAndDeletingProducts)
{
    ui::DialogScript script;
    EnterTwoProducts();
    form->BitBtnDBRAus->Click();
    form->RadioGroupDBR->SetItemIndex(3);
    EXPECT_EQ(Kosten.KostenDbr.Count, 3);
    EXPECT_EQ(form->SpinEditDBRZahl->Value(), 3);
    EXPECT_EQ(Grid()->Row(), 4);
    EXPECT_EQ(Grid()->Col(), 1);
    EXPECT_FALSE(form->PanelDruckDBR->Visible());
    for (int c = 1; c <= 4; ++c)
        TypeCell(c, 4, QStringList{"C", "5", "123456,789", "1"}[c - 1]);
    form->BitBtnDatenEin->Click();
    form->RadioGroupDBR->SetItemIndex(0);
    // The figure keeps the digits typed, with thousands points in the list;
    // none is rounded away on the way.
    EXPECT_EQ(Cell(3, 4), "123.456,789");
    EXPECT_EQ(Kosten.KostenDbr.Products[2].Price, 123456.789);

    // The deletion is reported over the list as it left the programme.
    QStringList behind;
    script.onShown = [&](const ui::DialogRecord& r) {
        if (r.kind == ui::DialogKind::Message)
            behind = {Cell(1, 2), Cell(1, 3), QString::number(Grid()->RowCount())};
    };
    script.input(QStringLiteral("2"));
    form->RadioGroupDBR->SetItemIndex(4);
    script.onShown = nullptr;
    EXPECT_EQ(behind, QStringList({"A", "C", "4"}));
    EXPECT_EQ(script.texts().last(), "Der Datensatz Nr. 2 wurde gelöscht.");
    EXPECT_EQ(Kosten.KostenDbr.Count, 2);
    EXPECT_EQ(form->RadioGroupDBR->ItemIndex(), 0);
    EXPECT_EQ(Cell(1, 3), "C");
    EXPECT_EQ(Kosten.KostenDbr.Products[2].Name, " ");
    EXPECT_TRUE(form->PanelDruckDBR->Visible());

    // Two products are the count's least value: no number is asked, both stay.
    script.clearShown();
    form->RadioGroupDBR->SetItemIndex(4);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.texts().last(),
              "Das Programm braucht mindestens 2 Produkte.\nKeine Löschung durchgeführt !");
    EXPECT_EQ(Kosten.KostenDbr.Count, 2);
    EXPECT_EQ(form->SpinEditDBRZahl->Value(), 2);
}

// A deletion is work not saved: after a saved programme is opened and a
// product deleted, a switch asks naming the sub-program; "Nein" keeps the
// programme as it stands, "Ja" drops it and it comes back empty.
TEST_F(FormKostenDbrTest, ASwitchOverADeletionAsks)
{
    QTemporaryDir dir;
    Kosten.KostenFolder = dir.path();
    QDir(dir.path()).mkdir(QStringLiteral("dbr"));
    ui::DialogScript script;
    // Three products: a deletion leaves the least programme of two.
    EnterProducts({{"A", "100", "10", "6"}, {"B", "100", "9", "6"}, {"C", "50", "20", "10"}});
    const QString path = dir.filePath(QStringLiteral("dbr/drei.dbr"));
    script.fileName(path);
    form->BitBtnDBRSpeichern->Click();
    form->ButtonDBR->Click();
    script.fileName(path);
    form->BitBtnDBRLaden->Click();
    ASSERT_FALSE(ui::HasTypedWork(form));
    form->BitBtnDBRAus->Click();
    script.clearShown();
    form->ButtonHandKalk->Click();  // opened and evaluated only: nothing to lose
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    form->ButtonDBR->Click();
    script.fileName(path);
    form->BitBtnDBRLaden->Click();
    form->BitBtnDBRAus->Click();
    script.input(QStringLiteral("2"));
    form->RadioGroupDBR->SetItemIndex(4);
    ASSERT_EQ(Kosten.KostenDbr.Count, 2);

    script.clearShown();
    script.no();
    form->ButtonHandKalk->Click();
    EXPECT_EQ(script.texts(),
              QStringList{ui::StartOverQuestion(QStringLiteral("zur Deckungsbeitragsrechnung"))});
    EXPECT_TRUE(form->PanelDBR->Visible());
    EXPECT_EQ(Kosten.KostenDbr.Count, 2);
    script.yes();
    form->ButtonHandKalk->Click();
    EXPECT_TRUE(form->PanelHkalk->Visible());
    script.clearShown();
    form->ButtonDBR->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_FALSE(ui::HasTypedWork(form));
    EXPECT_EQ(Kosten.KostenDbr.Count, 2);
    EXPECT_EQ(Kosten.KostenDbr.Products[0].Name.trimmed(), QString());
    EXPECT_FALSE(form->BitBtnDBRAus->Visible());
}

// A programme corrected after its first evaluation, saved, reopened, taken
// back to the entry and evaluated unchanged gives the corrected figures.
TEST_F(FormKostenDbrTest, ACorrectedProgrammeReopensCorrected)
{
    QTemporaryDir dir;
    Kosten.KostenFolder = dir.path();
    QDir(dir.path()).mkdir(QStringLiteral("dbr"));
    ui::DialogScript script;
    EnterTwoProducts();
    form->BitBtnDBRAus->Click();
    form->BitBtnDBRNeu->Click();
    form->BitBtnDBREin->Click();
    TypeCell(2, 3, QStringLiteral("40"));  // B: 40 pieces, not 100
    form->BitBtnDatenEin->Click();
    form->BitBtnDBRAus->Click();
    form->BitBtnDBRNeu->Click();
    const QString path = dir.filePath(QStringLiteral("dbr/korrigiert.dbr"));
    script.fileName(path);
    form->BitBtnDBRSpeichern->Click();

    form->ButtonDBR->Click();
    script.fileName(path);
    form->BitBtnDBRLaden->Click();
    form->BitBtnDBREin->Click();
    form->BitBtnDatenEin->Click();
    form->BitBtnDBRAus->Click();
    script.input(QStringLiteral("0"));
    form->RadioGroupDBR->SetItemIndex(1);
    EXPECT_EQ(Kosten.KostenDbr.Products[1].Quantity, 40);
    EXPECT_EQ(Cell(2, 8), "40");
    EXPECT_EQ(Cell(6, 9), QString::fromUtf8("1.360 €"));  // 1.000 + 360
}

TEST_F(FormKostenDbrTest, SaveReopenSaveGivesTheSameFile)
{
    QTemporaryDir dir;
    Kosten.KostenFolder = dir.path();
    ui::DialogScript script;
    EnterTwoProducts();
    const QString first = dir.filePath(QStringLiteral("dbr/erste.dbr"));
    QDir(dir.path()).mkdir(QStringLiteral("dbr"));
    script.fileName(first);
    form->BitBtnDBRSpeichern->Click();
    EXPECT_EQ(script.texts().last(), "Datei wurde gespeichert!");
    EXPECT_EQ(LastOf(script, ui::DialogKind::Save).filter, "Deckungsbeitragsrechnung|*.dbr");
    EXPECT_EQ(LastOf(script, ui::DialogKind::Save).defaultExt, "dbr");
    EXPECT_EQ(LastOf(script, ui::DialogKind::Save).initialDir, dir.filePath(QStringLiteral("dbr")));
    const QByteArray bytes = testsupport::ReadAll(first);
    EXPECT_EQ(bytes.size(), 4264);

    form->ButtonDBR->Click();
    EXPECT_EQ(Kosten.KostenDbr.Count, 2) << "the count shown";
    EXPECT_EQ(Kosten.KostenDbr.Products[0].Quantity, 0);
    EXPECT_TRUE(form->Memo->Visible());
    script.fileName(first);
    form->BitBtnDBRLaden->Click();
    EXPECT_EQ(script.texts().last(), "Datei wurde geladen!");
    EXPECT_EQ(Kosten.KostenDbr.Count, 2);
    // The programme opened takes the introduction's place.
    EXPECT_FALSE(form->Memo->Visible());
    EXPECT_TRUE(form->StringGrid->Visible());
    EXPECT_EQ(Cell(1, 3), "B");
    EXPECT_TRUE(form->BitBtnDBRAus->Visible());
    const QString second = dir.filePath(QStringLiteral("dbr/zweite.dbr"));
    script.fileName(second);
    form->BitBtnDBRSpeichern->Click();
    EXPECT_EQ(testsupport::ReadAll(second), bytes);

    // Reopened and saved again, byte for byte the same.
    script.fileName(second);
    form->BitBtnDBRLaden->Click();
    const QString third = dir.filePath(QStringLiteral("dbr/dritte.dbr"));
    script.fileName(third);
    form->BitBtnDBRSpeichern->Click();
    EXPECT_EQ(testsupport::ReadAll(third), bytes);

    // Empty, short and count-7 files are refused and change nothing.
    QByteArray seven = bytes;
    seven[0] = 7;
    for (const QByteArray& bad : {QByteArray(), bytes.left(100), seven}) {
        const QString path = dir.filePath(QStringLiteral("dbr/kaputt.dbr"));
        testsupport::WriteAll(path, bad);
        script.fileName(path);
        form->BitBtnDBRLaden->Click();
        // The message says what is wrong.
        EXPECT_TRUE(script.texts().last().startsWith("Datei konnte nicht gelesen werden!\n"));
        EXPECT_EQ(DbrFileBytes(Kosten.KostenDbr), bytes);
    }
    script.cancel();
    form->BitBtnDBRLaden->Click();
    EXPECT_EQ(script.texts().last(), "Datei nicht vorhanden!");
    // A cancelled save says nothing.
    script.clearShown();
    script.cancel();
    form->BitBtnDBRSpeichern->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Save);
}

// The file holds neither fixed costs nor the bottleneck's capacity: opened
// over a case with both, their entries come up at their start, not with
// the figures of the case before.
TEST_F(FormKostenDbrTest, OpenedFileOffersNoFiguresOfTheCaseBefore)
{
    QTemporaryDir dir;
    Kosten.KostenFolder = dir.path();
    QDir(dir.path()).mkdir(QStringLiteral("dbr"));
    ui::DialogScript script;
    EnterTwoProducts();
    const QString path = dir.filePath(QStringLiteral("dbr/fremd.dbr"));
    script.fileName(path);
    form->BitBtnDBRSpeichern->Click();
    script.input(QStringLiteral("800"));
    form->BitBtnDBRAus->Click();
    form->RadioGroupDBR->SetItemIndex(1);
    EnterBottleneck(QStringLiteral("250"));
    ASSERT_EQ(Kosten.KostenDbr.FixedCost, 800);

    form->BitBtnDBRNeu->Click();
    // The capacity was typed after the save: opening asks first.
    script.yes().fileName(path);
    form->BitBtnDBRLaden->Click();
    form->BitBtnDBRAus->Click();
    script.input(QStringLiteral("300"));
    form->RadioGroupDBR->SetItemIndex(1);
    EXPECT_EQ(LastOf(script, ui::DialogKind::Input).inputDefault, "0");
    form->RadioGroupDBR->SetItemIndex(2);
    EXPECT_EQ(form->EditEngpass->Text().trimmed(), "0,00");
}

// Another action while the bottleneck entry holds typed figures asks
// first: "Nein" keeps the entry as typed, "Ja" goes on.
TEST_F(FormKostenDbrTest, AnActionThatDropsTheTypedBottleneckEntryAsks)
{
    ui::DialogScript script;
    EnterTwoProducts();
    form->BitBtnDBRAus->Click();
    form->RadioGroupDBR->SetItemIndex(2);
    TypeCell(5, 2, QStringLiteral("2"));
    script.clearShown();
    script.no();
    form->RadioGroupDBR->SetItemIndex(0);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, ui::StartOverQuestion());
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_EQ(form->RadioGroupDBR->ItemIndex(), 2);
    EXPECT_TRUE(form->PanelEngpass->Visible());
    EXPECT_EQ(Cell(5, 2), "2");
    script.yes();
    form->RadioGroupDBR->SetItemIndex(0);
    EXPECT_FALSE(form->PanelEngpass->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "PRODUKTIONSPROGRAMM");
}

// "PRODUKT EINGEBEN / HINZUFÜGEN" and "PRODUKT ANZEIGEN / ÄNDERN" are entries:
// "Neue Eingabe" during them asks when a cell was typed in ("Nein" keeps
// it), "Ja" puts the programme back as it was, and afterwards "Auswertung"
// offers every action again.
TEST_F(FormKostenDbrTest, NeueEingabeDuringAnAddedOrChangedProductAsks)
{
    ui::DialogScript script;
    form->ButtonDBR->Click();
    form->BitBtnDBREin->Click();
    const QStringList p1{"P1", "10", "5", "2"};
    const QStringList p2{"P2", "20", "4", "1"};
    for (int c = 1; c <= 4; ++c) {
        TypeCell(c, 2, p1[c - 1]);
        TypeCell(c, 3, p2[c - 1]);
    }
    form->BitBtnDatenEin->Click();
    form->BitBtnDBRAus->Click();
    ASSERT_TRUE(form->RadioGroupDBR->Visible());

    // Added: P3 typed, "Neue Eingabe" asks; "Nein" keeps the entry.
    form->RadioGroupDBR->SetItemIndex(3);
    ASSERT_TRUE(form->BitBtnDatenEin->Visible());
    const QStringList p3{"P3", "30", "3", "1"};
    for (int c = 1; c <= 4; ++c)
        TypeCell(c, 4, p3[c - 1]);
    script.clearShown();
    script.no();
    form->BitBtnDBRNeu->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, ui::StartOverQuestion());
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_TRUE(form->BitBtnDatenEin->Visible());
    EXPECT_EQ(Cell(1, 4), "P3");
    EXPECT_EQ(Cell(2, 4), "30");
    // "Ja": the programme as before, two products, no empty third.
    script.yes();
    form->BitBtnDBRNeu->Click();
    EXPECT_EQ(Kosten.KostenDbr.Count, 2);
    EXPECT_EQ(form->SpinEditDBRZahl->Value(), 2);
    EXPECT_FALSE(form->BitBtnDatenEin->Visible());
    EXPECT_TRUE(form->PanelDBREin->Visible());

    // Changed: P1's price 5 -> 77, "Neue Eingabe" asks; "Ja" keeps the 5.
    form->BitBtnDBRAus->Click();
    EXPECT_TRUE(form->RadioGroupDBR->Visible());
    form->RadioGroupDBR->SetItemIndex(5);
    TypeCell(3, 2, QStringLiteral("77"));
    script.clearShown();
    script.yes();
    form->BitBtnDBRNeu->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, ui::StartOverQuestion());
    EXPECT_DOUBLE_EQ(Kosten.KostenDbr.Products[0].Price, 5);

    // Afterwards "Auswertung" shows the actions, and a report is reached.
    script.clearShown();
    form->BitBtnDBRAus->Click();
    EXPECT_TRUE(form->RadioGroupDBR->Visible());
    EXPECT_TRUE(form->BitBtnDBRNeu->Visible());
    EXPECT_TRUE(form->BitBtnDBRDruck->isVisibleTo(form));
    script.input(QStringLiteral("0"));
    form->RadioGroupDBR->SetItemIndex(1);
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "DECKUNGSBEITRAG / GEWINN / VERLUST");
    EXPECT_EQ(Cell(6, 9), QString::fromUtf8("130 €"));  // 50 + 80

    // An added product left untouched goes without a question.
    form->RadioGroupDBR->SetItemIndex(3);
    script.clearShown();
    form->BitBtnDBRNeu->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(Kosten.KostenDbr.Count, 2);
}

// Leaving the bottleneck entry as it was shown drops nothing typed: no
// question, by another action or by "Neue Eingabe"; typed, "Neue Eingabe"
// asks as the actions do.
TEST_F(FormKostenDbrTest, LeavingTheUntouchedBottleneckEntryAsksNothing)
{
    ui::DialogScript script;
    EnterTwoProducts();  // typed work of the products stands
    form->BitBtnDBRAus->Click();
    form->RadioGroupDBR->SetItemIndex(2);
    script.clearShown();
    form->RadioGroupDBR->SetItemIndex(0);
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_FALSE(form->PanelEngpass->Visible());
    form->RadioGroupDBR->SetItemIndex(2);
    form->BitBtnDBRNeu->Click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_TRUE(form->PanelDBREin->Visible());

    form->BitBtnDBRAus->Click();
    form->RadioGroupDBR->SetItemIndex(2);
    form->EditEngpass->SetFocus();
    type(QStringLiteral("250"));
    script.no();
    form->BitBtnDBRNeu->Click();
    EXPECT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
    EXPECT_TRUE(form->PanelEngpass->Visible());
    EXPECT_EQ(form->EditEngpass->Text(), "250");
}

// In the bottleneck entry the capacity above the grid comes first in Tab,
// then the units row by row, then "Eingabe beenden"; Enter or Tab from the
// capacity enters the grid at the first product's units wherever the
// cursor was left, so 250, 2, 1,2, 0 land in A, B and C.
TEST_F(FormKostenDbrTest, TheCapacityLeadsIntoTheFirstUnitsByTabAndEnter)
{
    ui::DialogScript script;
    EnterProducts({{"A", "100", "50", "30"}, {"B", "200", "40", "25"}, {"C", "50", "20", "10"}});
    form->BitBtnDBRAus->Click();
    form->RadioGroupDBR->SetItemIndex(2);
    ASSERT_EQ(Focused(), form->EditEngpass);
    auto inGrid = [this] {
        QWidget* f = QApplication::focusWidget();
        return f == Grid() || (f && f->parentWidget() && Grid()->isAncestorOf(f));
    };
    for (int row = 2; row <= 4; ++row) {
        testing_ui::tab();
        ASSERT_TRUE(inGrid()) << row;
        EXPECT_EQ(Grid()->Col(), 5);
        EXPECT_EQ(Grid()->Row(), row);
    }
    testing_ui::tab();
    EXPECT_EQ(Focused(), form->BitBtnEngpass);

    // The cursor stands on C's units: Enter from the capacity starts at A.
    form->EditEngpass->SetFocus();
    type(QStringLiteral("250"));
    for (const char* units : {"2", "1,2", "0"}) {
        enter();
        type(QString::fromUtf8(units));
    }
    enter();
    EXPECT_EQ(Focused(), form->BitBtnEngpass);
    EXPECT_EQ(Cell(5, 2), "2");
    EXPECT_EQ(Cell(5, 3), "1,2");
    EXPECT_EQ(Cell(5, 4), "0");
    script.clearShown();
    form->BitBtnEngpass->Click();
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(Kosten.KostenDbr.Products[0].BottleneckUnits, 2);
    EXPECT_EQ(Kosten.KostenDbr.Products[1].BottleneckUnits, 1.2);
    EXPECT_EQ(Kosten.KostenDbr.Products[2].BottleneckUnits, 0);
}

// A negative quantity, price or cost typed is refused with the keys on it;
// nothing of it is taken.
TEST_F(FormKostenDbrTest, ANegativeFigureIsRefusedOnItsCell)
{
    for (int col = 2; col <= 4; ++col) {
        SCOPED_TRACE(col);
        ui::DialogScript script;
        EnterTwoProducts();
        form->BitBtnDBREin->Click();
        TypeCell(col, 3, QStringLiteral("-5000"));
        script.clearShown();
        form->BitBtnDatenEin->Click();
        const char* names[] = {"Absatzmenge", "Stückpreis", "variable Stückkosten"};
        EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Bitte Eingabedaten überprüfen!\n"
                                                             "Produkt 2: ") +
                                              QString::fromUtf8(names[col - 2])});
        EXPECT_TRUE(form->BitBtnDatenEin->Visible());
        EXPECT_EQ(Grid()->Col(), col);
        EXPECT_EQ(Grid()->Row(), 3);
        EXPECT_TRUE(Grid()->hasFocus() || Grid()->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(Kosten.KostenDbr.Products[1].Quantity, 100);
        EXPECT_EQ(Kosten.KostenDbr.Products[1].Price, 9);
        EXPECT_EQ(Kosten.KostenDbr.Products[1].VarCost, 6);
        script.yes();
        form->ButtonDBR->Click();
    }
}

TEST_F(FormKostenDbrTest, EnterInTheLastCellMovesToEingabeBeenden)
{
    form->ButtonDBR->Click();
    form->BitBtnDBREin->Click();
    TypeCell(4, 3, QStringLiteral("6"));
    EXPECT_EQ(Focused(), form->BitBtnDatenEin);
}

// By keys alone, whatever cell an earlier table left current: the entry
// starts on the first name, the capacity's Enter goes to the first units.
TEST_F(FormKostenDbrTest, KeyEntriesStartOnTheirFirstCell)
{
    EnterTwoProducts();
    form->BitBtnDBRAus->Click();
    Grid()->MoveTo(4, 3);
    form->RadioGroupDBR->SetItemIndex(2);
    ASSERT_EQ(Focused(), form->EditEngpass);
    type(QStringLiteral("250"));
    enter();
    type(QStringLiteral("2"));
    enter();
    type(QStringLiteral("1"));
    enter();
    EXPECT_EQ(form->EditEngpass->Text(), "250");
    EXPECT_EQ(Cell(5, 2), "2");
    EXPECT_EQ(Cell(5, 3), "1");
    EXPECT_EQ(Focused(), form->BitBtnEngpass);

    ui::DialogScript script;
    script.yes();
    form->ButtonDBR->Click();
    Grid()->MoveTo(4, 3);
    form->BitBtnDBREin->Click();
    type(QStringLiteral("C"));
    enter();
    EXPECT_EQ(Cell(1, 2), "C");
    EXPECT_NE(Cell(4, 3), "C");
}

// "Auswertung" and the bottleneck's "Eingabe beenden" pressed from the
// keyboard: the focus stays in what they show, never on a top button that
// the next Enter or Space would press.
TEST_F(FormKostenDbrTest, KeyboardEvaluationLeavesTheFocusInTheOutput)
{
    ui::DialogScript script;
    EnterTwoProducts();
    script.input(QStringLiteral("800"));
    form->BitBtnDBRAus->SetFocus();
    ASSERT_EQ(Focused(), form->BitBtnDBRAus);
    enter();
    testing_ui::processEvents();
    EXPECT_TRUE(form->PanelDBRAus->Visible());
    // On "Neue Eingabe", not on "Drucken" (first in the tab order).
    EXPECT_EQ(Focused(), form->BitBtnDBRNeu) << Focused()->objectName().toStdString();

    form->RadioGroupDBR->SetItemIndex(2);
    form->EditEngpass->SetText(QStringLiteral("100"));
    TypeCell(5, 2, QStringLiteral("2"));
    TypeCell(5, 3, QStringLiteral("1"));
    form->BitBtnEngpass->SetFocus();
    enter();
    testing_ui::processEvents();
    EXPECT_TRUE(form->PanelReport->Visible());
    QWidget* focused = Focused();
    EXPECT_TRUE(focused && form->RadioGroupDBRReport->isAncestorOf(focused))
        << (focused ? focused->objectName().toStdString() : "none");
}

}  // namespace

namespace {

// Over typed products the count the field shows is the one each button
// takes, typed and not confirmed too: lowered, it asks first ("Nein" keeps
// the count and every figure); after "Ja" the product given up is gone and
// comes back empty when the count is raised again.
TEST_F(FormKostenDbrTest, ButtonsTakeTheCountShownAndALowerCountAsks)
{
    ui::DialogScript script;
    form->ButtonDBR->Click();
    form->SpinEditDBRZahl->SetText(QStringLiteral("3"));
    form->BitBtnDBREin->Click();
    ASSERT_EQ(Kosten.KostenDbr.Count, 3) << "the raised count typed is taken";
    const QList<QStringList> rows{
        {"A", "100", "10", "6"}, {"B", "50", "8", "5"}, {"C", "20", "9", "4"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c <= 4; ++c)
            TypeCell(c, r + 2, rows[r][c - 1]);
    form->BitBtnDatenEin->Click();
    ASSERT_FALSE(form->BitBtnDatenEin->Visible());

    for (TBitBtn* button : {form->BitBtnDBRAus, form->BitBtnDBREin, form->BitBtnDBRSpeichern}) {
        SCOPED_TRACE(button->objectName().toStdString());
        form->SpinEditDBRZahl->SetText(QStringLiteral("2"));
        script.clearShown();
        script.no();
        button->Click();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text,
                  QStringLiteral("Das Produkt 3 geht mit seinen Daten verloren.\nFortfahren?"));
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
        EXPECT_EQ(form->SpinEditDBRZahl->Value(), 3);
        EXPECT_EQ(Kosten.KostenDbr.Count, 3);
        EXPECT_EQ(Kosten.KostenDbr.Products[2].Name, QStringLiteral("C"));
        EXPECT_EQ(Kosten.KostenDbr.Products[2].Quantity, 20);
    }

    form->SpinEditDBRZahl->SetText(QStringLiteral("2"));
    script.yes();
    form->BitBtnDBRAus->Click();
    EXPECT_EQ(Kosten.KostenDbr.Count, 2);
    EXPECT_TRUE(form->PanelDBRAus->Visible()) << "the programme of two evaluated";
    EXPECT_EQ(Kosten.KostenDbr.Products[2].Quantity, 0);

    form->BitBtnDBRNeu->Click();
    form->SpinEditDBRZahl->SetText(QStringLiteral("3"));
    form->BitBtnDBREin->Click();
    EXPECT_EQ(Kosten.KostenDbr.Count, 3);
    EXPECT_EQ(Cell(1, 3), QStringLiteral("B"));
    EXPECT_EQ(Cell(1, 4), QString()) << "no name or figure of the product given up";
    EXPECT_EQ(Cell(2, 4), QStringLiteral("0"));
    EXPECT_EQ(Cell(3, 4), QStringLiteral("0,00"));
}

// A count lowered and answered "Ja" leaves no row of the products given up
// in the list on show, whichever way it was taken; "Speichern" goes on.
TEST_F(FormKostenDbrTest, ALoweredCountLeavesTheListOfTheProductsKept)
{
    QTemporaryDir dir;
    Kosten.KostenFolder = dir.path();
    QDir(dir.path()).mkdir(QStringLiteral("dbr"));
    ui::DialogScript script;
    struct Path {
        const char* name;
        std::function<void()> take;
        int dialogs;  // the question, and what the click goes on to
    };
    const Path paths[] = {
        {"Speichern",
         [&] {
             script.fileName(dir.filePath(QStringLiteral("dbr/zwei.dbr")));
             form->BitBtnDBRSpeichern->Click();
         },
         3},
        {"Enter", [] { enter(); }, 1},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        EnterProducts({{"AA", "100", "10", "6"}, {"D", "70", "20", "5"}, {"E", "30", "40", "25"}});
        ASSERT_EQ(Cell(1, 4), QStringLiteral("E"));
        form->SpinEditDBRZahl->SetFocus();
        form->SpinEditDBRZahl->SetText(QStringLiteral("2"));
        script.clearShown();
        script.yes();
        path.take();
        EXPECT_EQ(script.shown().size(), path.dialogs) << script.texts().join('|').toStdString();
        EXPECT_EQ(Kosten.KostenDbr.Count, 2);
        EXPECT_EQ(Grid()->RowCount(), 4);
        EXPECT_EQ(Cell(1, 3), QStringLiteral("D"));
        for (int c = 0; c < Grid()->ColCount(); ++c)
            EXPECT_EQ(Grid()->Cells(c, 4), QString()) << c;
    }
}

}  // namespace
