// The cross-impact form driven as a user drives it: names and target,
// the matrix with its cell checks, the six tables, the charts and back,
// save and open, the questions before data are lost, leaving.
#include "distribution/Vernaxis.h"
#include "distribution/vernaxis.h"
#include "rtl/Format.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "testsupport/Readability.h"
#include "testsupport/TestFiles.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/FocusGuard.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;
using testing_ui::type;

class FormNetzTest : public testsupport::TopicFormFixture<TFormNetz> {
protected:
    FormNetzTest() : TopicFormFixture(&RegisterVernaxis, FormNetz, Netz.NetzQuitConfirmed) {}

    // "Neu", three names typed with Enter, "Absatz" as target.
    void EnterThreeNames()
    {
        form->BitBtnNeu->Click();
        form->BitBtnPeriode->Click();
        testing_ui::stepCountTo(form->SpinEditZzahl, 3);
        form->StringGrid->FocusCell(0, 1);
        for (const char* name : {"Preis", "Absatz", "Kosten"}) {
            type(QString::fromUtf8(name));
            enter();
        }
        form->ComboBoxZG->SetText(QStringLiteral("Absatz"));
        form->SpeedButtonPeriode->Click();
    }

    // Typed into cell (col, row) of the matrix.
    void TypeLink(int col, int row, const QString& text)
    {
        form->StringGrid->FocusCell(col, row);
        type(text);
        enter();  // closes the cell editor
    }

    // 1 -> 2 -> 3 -> 1, the last link negative: one stabilising loop.
    void EnterLoopMatrix()
    {
        form->BitBtnEntscheidung->Click();
        TypeLink(2, 1, "1");
        TypeLink(3, 2, "1");
        TypeLink(1, 3, "-2");
        form->BitBtnAusgabe->SetFocus();  // leaving the grid commits
        processEvents();
    }

    QString Cell(int c, int r) const { return form->StringGrid->Cells(c, r); }
};

TEST_F(FormNetzTest, NamesWithEnterTargetAndTheMatrixChecks)
{
    ui::DialogScript script;
    EnterThreeNames();
    EXPECT_EQ(form->EditMode, 0);  // the last Enter left the grid
    EXPECT_EQ(Focused(), form->BitBtnAusgabe);
    EXPECT_EQ(form->ComboBoxZG->Items(), (QStringList{"Preis", "Absatz", "Kosten"}));
    EXPECT_EQ(Netz.committed.count, 3);
    EXPECT_EQ(Netz.committed.names[2], "Kosten");
    EXPECT_EQ(Netz.committed.target, "Absatz");
    EXPECT_EQ(form->Panelinfo1->Caption(), "ZIELGRÖSSE: Absatz");

    form->BitBtnEntscheidung->Click();
    EXPECT_EQ(form->EditMode, 2);
    EXPECT_EQ(Cell(0, 0), "Wirkung von     >--------  auf  ------>");
    EXPECT_EQ(Cell(2, 0), "Abs");
    form->StringGrid->FocusCell(2, 1);
    type("-");
    EXPECT_EQ(Netz.working.matrix[0][1], 0);  // a lone minus waits
    type("2");
    enter();
    EXPECT_EQ(Netz.working.matrix[0][1], -2);
    EXPECT_EQ(Cell(2, 1), "    -2");
    EXPECT_EQ(form->StringGridRechts->Cells(0, 1), "     2");
    EXPECT_EQ(form->StringGridUnten->Cells(2, 0), "   2");
    TypeLink(3, 1, "2");
    // Texts as the cell editor reports them: refused, the text kept, and
    // counted as nothing while it stands.
    for (const char* refused : {"4", "+1", "1.5", "-4", "x"}) {
        form->StringGridSetEditText(3, 1, QString::fromUtf8(refused));
        EXPECT_EQ(Netz.working.matrix[0][2], 0) << refused;
        EXPECT_EQ(form->RefusedCol, 3) << refused;
    }
    EXPECT_EQ(script.texts(), QStringList(5, "Nur ganze Zahlen zwischen -3 und 3 möglich!\n"
                                             "Zelle: Wirkung von Preis auf Kosten"));
    form->StringGridSetEditText(3, 1, QStringLiteral("2"));
    EXPECT_EQ(Netz.working.matrix[0][2], 2);
    EXPECT_EQ(form->RefusedCol, 0);
    form->StringGridSetEditText(3, 1, QString());  // emptied: counts 0, as it shows
    EXPECT_EQ(Netz.working.matrix[0][2], 0);
    TypeLink(3, 1, "2");
    TypeLink(2, 2, "3");  // the diagonal
    EXPECT_EQ(Cell(2, 2), QString());
    EXPECT_EQ(Netz.working.matrix[1][1], 0);

    // Lowering the count over a named element with links asks first:
    // "Nein" keeps the count and everything; after "Ja" the matrix entered
    // and evaluated is the smaller one. Raised again, the third element
    // comes back empty: it went for good.
    form->BitBtnAusgabe->SetFocus();
    processEvents();
    form->BitBtnPeriode->Click();
    script.clearShown();
    script.no();
    testing_ui::stepCountTo(form->SpinEditZzahl, 2);
    EXPECT_EQ(script.texts(),
              QStringList{"Bei 2 Einflussgrößen werden Kosten und die Wirkungen\nvon und auf "
                          "dieses Element nicht mehr ausgewertet.\nZahl der Einflussgrößen "
                          "trotzdem verringern?"});
    EXPECT_EQ(form->SpinEditZzahl->Value(), 3);
    EXPECT_EQ(form->StringGrid->RowCount(), 4);
    EXPECT_EQ(Netz.committed.count, 3);
    script.yes();
    testing_ui::stepCountTo(form->SpinEditZzahl, 2);
    EXPECT_EQ(form->StringGrid->RowCount(), 3);
    EXPECT_EQ(Netz.committed.count, 2);
    form->BitBtnEntscheidung->Click();
    EXPECT_EQ(form->StringGrid->RowCount(), 3);
    EXPECT_EQ(form->StringGrid->ColCount(), 3);
    form->BitBtnAusgabe->SetFocus();
    processEvents();
    form->BitBtnPeriode->Click();
    form->StringGrid->FocusCell(0, 1);
    form->BitBtnAusgabe->SetFocus();
    processEvents();
    testing_ui::stepCountTo(form->SpinEditZzahl, 3);
    EXPECT_EQ(Cell(0, 3), QString());
    form->StringGrid->FocusCell(0, 1);
    form->BitBtnAusgabe->SetFocus();
    processEvents();
    EXPECT_EQ(Netz.committed.count, 3);
    EXPECT_EQ(Cell(0, 3), QString());
    form->BitBtnEntscheidung->Click();
    EXPECT_EQ(Cell(3, 1), "     0");
}

// A refused or emptied cell counts what it shows: a refused one keeps its
// text and the keys until it is corrected, an emptied one counts 0; no old
// figure stays behind a blank, in the sums or in "Ausgabe".
TEST_F(FormNetzTest, ARefusedOrEmptiedLinkCountsWhatItShows)
{
    ui::DialogScript script;
    EnterThreeNames();
    form->BitBtnEntscheidung->Click();
    EXPECT_FALSE(form->SpinEditZzahl->isEnabled());  // the count is locked meanwhile
    // Preis->Absatz 3, Preis->Kosten 2, Absatz->Preis 1, Absatz->Kosten 2,
    // Kosten->Preis 3, Kosten->Absatz -2.
    TypeLink(2, 1, "3");
    TypeLink(3, 1, "2");
    TypeLink(1, 2, "1");
    TypeLink(3, 2, "2");
    TypeLink(1, 3, "3");
    TypeLink(2, 3, "-2");
    EXPECT_EQ(form->StringGridRechts->Cells(0, 2), "     3");  // AI(Absatz)
    script.clearShown();

    // 9 over Absatz->Preis: refused, the text and the keys stay.
    form->StringGrid->FocusCell(1, 2);
    type("9");
    const QString refusal = QStringLiteral("Nur ganze Zahlen zwischen -3 und 3 möglich!\n"
                                           "Zelle: Wirkung von Absatz auf Preis");
    EXPECT_EQ(script.texts(), QStringList{refusal});
    EXPECT_EQ(Cell(1, 2), "9");
    // The sums the refused link goes into show none (not a sum without it):
    // AI and QI of Absatz, PI, QI and P of Preis, P of Absatz.
    EXPECT_EQ(form->StringGridRechts->Cells(0, 2), "");
    EXPECT_EQ(form->StringGridRechts->Cells(1, 2), "");
    EXPECT_EQ(form->StringGridRechts->Cells(1, 1), "");
    EXPECT_EQ(form->StringGridUnten->Cells(1, 0), "");
    EXPECT_EQ(form->StringGridUnten->Cells(1, 1), "");
    EXPECT_EQ(form->StringGridUnten->Cells(2, 1), "");
    EXPECT_EQ(form->StringGridRechts->Cells(0, 3), "     5");  // Kosten's untouched
    enter();                                                   // Enter cannot leave it
    EXPECT_EQ(form->StringGrid->Row(), 2);
    EXPECT_EQ(form->StringGrid->Col(), 1);
    script.clearShown();
    form->BitBtnAusgabe->Click();  // nor can "Ausgabe" take the matrix
    EXPECT_EQ(script.texts(), QStringList{refusal});
    EXPECT_FALSE(form->PanelAusgabe->isVisible());
    EXPECT_EQ(form->StringGrid->Col(), 1);
    EXPECT_EQ(form->StringGrid->Row(), 2);
    EXPECT_EQ(Cell(1, 2), "9");
    form->StringGridSetEditText(1, 2, QStringLiteral("1"));
    form->StringGrid->SetCells(1, 2, QStringLiteral("     1"));
    EXPECT_EQ(form->StringGridRechts->Cells(0, 2), "     3");

    // Kosten->Preis emptied (F2, Delete): blank, and it counts 0.
    form->StringGrid->FocusCell(1, 3);
    form->StringGridSetEditText(1, 3, QString());
    form->StringGrid->SetCells(1, 3, QString());
    EXPECT_EQ(form->StringGridRechts->Cells(0, 3), "     2");  // AI(Kosten): |0| + |-2|
    EXPECT_EQ(form->StringGridUnten->Cells(1, 0), "   1");     // PI(Preis): 1 + 0
    script.clearShown();
    form->BitBtnAusgabe->Click();
    processEvents();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_TRUE(form->PanelAusgabe->isVisible());
    EXPECT_EQ(Netz.committed.matrix[2][0], 0);
    EXPECT_EQ(Netz.committed.matrix[1][0], 1);
    EXPECT_TRUE(form->SpinEditZzahl->isEnabled());
}

TEST_F(FormNetzTest, LoopMatrixThroughTablesChartsAndBackThenSaveAndOpen)
{
    QTemporaryDir dir;
    ui::DialogScript script;
    EnterThreeNames();
    EnterLoopMatrix();
    EXPECT_EQ(Netz.committed.matrix[2][0], -2);
    form->BitBtnAusgabe->Click();
    EXPECT_TRUE(form->PanelAusgabe->isVisible());
    EXPECT_FALSE(form->PanelEingabe->isVisible());
    EXPECT_EQ(form->PanelGridTitel->Caption(), "Vernetzungsmatrix");
    EXPECT_EQ(form->StringGrid->ColCount(), 8);
    EXPECT_EQ(Cell(5, 0), "AI");
    EXPECT_EQ(Cell(5, 3), "     2");

    const QString titles[] = {
        "Vernetzungsmatrix",
        "Sortierte Rangfolge der Aktiv- und Passivintensitäten",
        "Sortierte Rangfolge der ungewichteten Intensitätsquotienten und Intensitätsprodukte",
        "Sortierte Rangfolge der gewichteten Intensitätsquotienten und Intensitätsprodukte",
        "Rückkopplungsbilanz",
        "Zusammenfassende Übersicht"};
    for (int item : {1, 2, 3, 4, 5}) {
        form->RadioGroupTabelle->SetItemIndex(item);
        EXPECT_EQ(form->PanelGridTitel->Caption(), titles[item]);
        EXPECT_TRUE(form->StringGrid->isVisible());
        if (item == 4) {
            EXPECT_EQ(form->PanelInfo2->Caption(),
                      " Negative (= stabilisierende) Rückkopplungen:100% System völlig stabil  ");
            EXPECT_EQ(Cell(1, 5), "     3");
        }
    }
    EXPECT_EQ(Cell(2, 15), "   völlig stabil    ");
    EXPECT_EQ(Cell(1, 2), "Kosten");  // highest active intensity

    // The print of the feedback balance: landscape, target and labels first.
    form->RadioGroupTabelle->SetItemIndex(4);
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->BitBtnDruck->Click();
    EXPECT_TRUE(ForceLandscape);
    EXPECT_TRUE(FirstColLeft);
    EXPECT_EQ(form->PrintHeaderLines.value(0), "ZIELGRÖSSE: Absatz");
    // ... and the verdict line the screen shows under the table.
    EXPECT_EQ(form->PrintHeaderLines.size(), 5);
    EXPECT_EQ(form->PrintHeaderLines.value(4),
              "Negative (= stabilisierende) Rückkopplungen:100% System völlig stabil");
    EXPECT_NE(printer.Canvas().FirstText("Rückkopplungsbilanz"), nullptr);
    EXPECT_NE(printer.Canvas().FirstText("GESAMTSYSTEM"), nullptr);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    // The charts.
    CreateChartWindow();
    ui::TCanvas& sheet = FormDiagramm->Blatt->Canvas();
    sheet.SetRecording(true);
    form->BitBtnGraf1->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::Vernaxis);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Vernaxis");
    EXPECT_EQ(Netz.DetailIndex, 0);
    EXPECT_TRUE(FormDiagramm->ComboBoxGrafik->isVisible());
    EXPECT_EQ(FormDiagramm->ComboBoxGrafik->Items(), (QStringList{"Preis", "Absatz", "Kosten"}));
    EXPECT_NE(sheet.FirstText("erfährt Einwirkungen von ..."), nullptr);
    EXPECT_NE(sheet.FirstText("Preis"), nullptr);
    sheet.ClearRecord();
    FormDiagramm->RadioGroupGrafik->SetItemIndex(1);
    EXPECT_NE(sheet.FirstText("PASSIVINTENSITÄT"), nullptr);
    EXPECT_FALSE(FormDiagramm->BitBtnDetail->isVisible());
    sheet.ClearRecord();
    FormDiagramm->RadioGroupGrafik->SetItemIndex(2);
    EXPECT_NE(sheet.FirstText("RELATIVE AKTIV- UND PASSIVINTENSITÄTEN IM ÜBERBLICK"), nullptr);
    EXPECT_NE(sheet.FirstText("Kos"), nullptr);
    ASSERT_TRUE(FormDiagramm->BitBtnDetail->isVisible());
    FormDiagramm->BitBtnDetail->Click();
    EXPECT_NE(sheet.FirstText("50,0  100,0  Preis"), nullptr);
    FormDiagramm->BitBtnDetail->Click();
    EXPECT_NE(sheet.FirstText("50,0  50,0  Absatz"), nullptr);
    EXPECT_EQ(Netz.DetailIndex, 2);
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    // Shown again, the form rebuilt its tables from the committed copy.
    EXPECT_EQ(Netz.working.count, 3);
    EXPECT_EQ(form->PanelGridTitel->Caption(), "Vernetzungsmatrix");
    EXPECT_EQ(Cell(0, 1), "Preis");
    EXPECT_EQ(Cell(1, 3), "    -2");
    delete FormDiagramm;
    FormDiagramm = nullptr;

    // Save, "Neu" (no save), open: the same matrix again.
    const QString file = dir.filePath("schleife.ntz");
    script.fileName(file);
    form->BitBtnSpeichern->Click();
    EXPECT_EQ(script.texts().last(), "Datei wurde gespeichert!");
    script.no();
    form->BitBtnNeu->Click();
    EXPECT_EQ(script.last().text,
              "Bei der Eröffnung eines neuen Netzes\ngehen die aktuellen Daten verloren\n"
              "Aktuelle Daten speichern?");
    EXPECT_EQ(Netz.committed.count, 0);
    script.fileName(file);
    form->BitBtnOeffnen->Click();
    EXPECT_EQ(script.texts().last(), "Datei wurde geöffnet!");
    EXPECT_EQ(Netz.working.matrix[2][0], -2);
    EXPECT_EQ(Netz.working.names[1], "Absatz");
    EXPECT_EQ(Netz.working.target, "Absatz");
    EXPECT_EQ(form->EditMode, 2);
    EXPECT_EQ(Cell(2, 1), "     1");
    EXPECT_EQ(Focused(), form->BitBtnAusgabe);
}

TEST_F(FormNetzTest, ASaveThatDidNotHappenKeepsTheMatrix)
{
    ui::DialogScript script;
    EnterThreeNames();
    EnterLoopMatrix();
    form->BitBtnAusgabe->Click();
    const CrossImpactData before = Netz.committed;
    // A cancelled save dialog says the matrix was not saved and changes
    // nothing, from "Speichern" and from the questions of "Neu" and "Öffnen".
    const auto said = [&script] {
        return script.texts().filter(QRegularExpression(QStringLiteral(".")));
    };
    const QString notSaved = QStringLiteral("Datei konnte nicht gespeichert werden!");
    script.cancel();
    form->BitBtnSpeichern->Click();
    EXPECT_EQ(said(), QStringList{notSaved});
    script.clearShown();
    script.yes().cancel();  // save first: the dialog cancelled
    form->BitBtnNeu->Click();
    EXPECT_EQ(said(), (QStringList{"Bei der Eröffnung eines neuen Netzes\ngehen die aktuellen "
                                   "Daten verloren\nAktuelle Daten speichern?",
                                   notSaved}));
    EXPECT_EQ(Netz.committed, before);
    EXPECT_TRUE(form->PanelAusgabe->isVisible());
    script.clearShown();
    script.yes().cancel();
    form->BitBtnOeffnen->Click();
    EXPECT_EQ(said(), (QStringList{"Beim Laden eines Netzes\ngehen die aktuellen Daten verloren.\n"
                                   "Aktuelle Daten speichern?",
                                   notSaved}));
    EXPECT_EQ(Netz.committed, before);
    EXPECT_TRUE(form->PanelAusgabe->isVisible());
    script.yes().fileName("/no/such/folder/x.ntz");  // a save that fails
    form->BitBtnOeffnen->Click();
    EXPECT_EQ(script.texts().last(), "Datei konnte nicht gespeichert werden!");
    EXPECT_EQ(Netz.committed, before);

    // "Tabelle löschen": No keeps, Yes empties.
    script.no();
    form->BitBtnLoeschen->Click();
    EXPECT_EQ(Netz.committed, before);
    script.yes();
    form->BitBtnLoeschen->Click();
    EXPECT_EQ(Netz.committed.count, 0);
    EXPECT_FALSE(Netz.CrossImpactEvaluated);
    form->BitBtnPeriode->Click();
    EXPECT_EQ(form->StringGrid->RowCount(), 2);
    EXPECT_EQ(Cell(0, 1), QString());
}

// The texts of every visible panel and label of the grid area.
QStringList NetzVisibleCaptions(const TFormNetz& form)
{
    QStringList texts;
    for (const QWidget* w : form.PanelGrid->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (const auto* p = dynamic_cast<const TPanel*>(w))
            texts << p->Caption();
        else if (const auto* l = dynamic_cast<const TLabel*>(w))
            texts << l->Caption();
    }
    return texts;
}

// Twelve elements with names of 40 characters, each acting on every other
// one, stabilising and destabilising links mixed: 1.3 billion loops.
QString NetzFullyLinkedFile(const QTemporaryDir& dir)
{
    CrossImpactData twelve;
    twelve.count = 12;
    for (int i = 0; i < NetzMaxElements; ++i) {
        twelve.names[i] =
            QStringLiteral("%1 Kundenzufriedenheit und Servicequalität").arg(i + 1).left(40);
        for (int j = 0; j < NetzMaxElements; ++j)
            twelve.matrix[i][j] = std::int8_t(i == j ? 0 : ((i * 5 + j * 7) % 7 - 3) | 1);
    }
    twelve.target = twelve.names[8];
    const QString file = dir.filePath("zwoelf.ntz");
    testsupport::WriteAll(file, NetzRecordBytes(twelve));
    return file;
}

TEST_F(FormNetzTest, EveryViewOfAFullyLinkedTwelveByTwelveMatrixReadsWhole)
{
    QTemporaryDir dir;
    ui::DialogScript script;
    script.fileName(NetzFullyLinkedFile(dir));
    form->BitBtnOeffnen->Click();
    const auto findings = [this](const char* view) {
        EXPECT_EQ(testsupport::Lines(testsupport::AuditWindow(form)), QStringList()) << view;
    };
    findings("Wert der Elemente");
    form->BitBtnPeriode->Click();
    findings("Einflussgrößen");
    form->BitBtnAusgabe->Click();
    for (int item = 0; item < form->RadioGroupTabelle->Items().size(); ++item) {
        form->RadioGroupTabelle->SetItemIndex(item);
        findings(form->RadioGroupTabelle->Items()[item].toUtf8().constData());
    }
    form->RadioGroupTabelle->SetItemIndex(4);
    EXPECT_EQ(Cell(1, 14), "1302061332");  // all loops of the system, in full

    CreateChartWindow();
    ui::TCanvas& sheet = FormDiagramm->Blatt->Canvas();
    sheet.SetRecording(true);
    form->BitBtnGraf1->Click();
    for (int item : {0, 1, 2}) {
        sheet.ClearRecord();
        FormDiagramm->RadioGroupGrafik->SetItemIndex(item);
        processEvents();
        EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet, FormDiagramm->Blatt)),
                  QStringList())
            << item;
    }
    for (int element = 1; element <= 12; ++element) {  // "Detail", element by element
        sheet.ClearRecord();
        FormDiagramm->BitBtnDetail->Click();
        EXPECT_EQ(testsupport::Lines(testsupport::AuditSheet(sheet, FormDiagramm->Blatt)),
                  QStringList())
            << element;
    }
    FormDiagramm->SpeedButtonzurueck->Click();
    delete FormDiagramm;
    FormDiagramm = nullptr;
}

TEST_F(FormNetzTest, NoResultOfTheEvaluatedMatrixShowsWithTheNextOne)
{
    QTemporaryDir dir;
    const QString file = NetzFullyLinkedFile(dir);

    // Each way to the next matrix, taken from the verdict of the last one
    // ("Neu" first: it leaves nothing evaluated for the next round's "Neu").
    const struct {
        const char* way;
        std::function<void(ui::DialogScript&)> next;
    } ways[] = {
        {"Neu, Nein",
         [&](ui::DialogScript& script) {
             script.no();
             form->BitBtnNeu->Click();
             form->BitBtnPeriode->Click();
         }},
        {"Öffnen, Nein",
         [&](ui::DialogScript& script) {
             script.no().fileName(file);
             form->BitBtnOeffnen->Click();
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        ui::DialogScript script;
        EnterThreeNames();
        EnterLoopMatrix();
        form->BitBtnAusgabe->Click();
        form->RadioGroupTabelle->SetItemIndex(4);
        ASSERT_TRUE(form->PanelInfo2->isVisible());
        w.next(script);
        EXPECT_TRUE(form->PanelGrid->isVisible());
        EXPECT_FALSE(form->PanelInfo2->isVisible());
        EXPECT_FALSE(form->PanelAP->isVisible());
        for (const QString& text : NetzVisibleCaptions(*form))
            EXPECT_FALSE(text.contains("RÜCKKOPPLUNG") || text.contains("System"))
                << text.toStdString();
    }
}

TEST_F(FormNetzTest, AnUnsoundFileIsRefusedAndNothingChanges)
{
    QTemporaryDir dir;
    ui::DialogScript script;
    EnterThreeNames();
    EnterLoopMatrix();
    const CrossImpactData before = Netz.committed;
    const QString bad = dir.filePath("kurz.ntz");
    testsupport::WriteAll(bad, QByteArray(100, '\0'));
    // The matrix typed and not evaluated: "Öffnen" asks as "Neu" does, and
    // "Nein" (Enter, Escape) keeps it without a dialog.
    script.no();
    form->BitBtnOeffnen->Click();
    EXPECT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].defaultButton, ui::mbNo);
    script.clearShown();
    script.yes().fileName(bad);
    form->BitBtnOeffnen->Click();
    EXPECT_EQ(script.texts().last(), "Datei konnte nicht geöffnet werden!\n"
                                     "Die Datei hat nicht die Länge einer VERNAXIS-Datei "
                                     "(684 Bytes).");
    EXPECT_EQ(Netz.committed, before);
    // A cancelled dialog says nothing; what stays on screen is still asked for.
    script.clearShown();
    script.yes().cancel();
    form->BitBtnOeffnen->Click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[1].kind, ui::DialogKind::Open);
    EXPECT_EQ(Netz.committed, before);
    script.clearShown();
    script.no();
    form->BitBtnNeu->Click();
    EXPECT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
    EXPECT_EQ(Netz.committed, before);
}

// Every table button shows its own table however often it is pressed,
// also with the focus coming from the table (leaving it must not put the
// input matrix under the table's title); "Drucken" prints what is shown.
TEST_F(FormNetzTest, EachTableButtonShowsItsOwnTableEveryTime)
{
    ui::DialogScript script;
    EnterThreeNames();
    EnterLoopMatrix();
    form->BitBtnAusgabe->Click();
    processEvents();
    // The focus stays on the screen: no key presses "Neu".
    ASSERT_NE(Focused(), nullptr);
    EXPECT_FALSE(ui::InTopBar(Focused())) << Focused()->objectName().toStdString();
    const auto snapshot = [this] {
        QStringList cells{form->PanelGridTitel->Caption(), form->PanelInfo2->Caption()};
        for (int r = 0; r < form->StringGrid->RowCount(); ++r)
            cells << form->StringGrid->Rows(r).join('|');
        return cells;
    };
    for (int item = 0; item < form->RadioGroupTabelle->Items().size(); ++item) {
        SCOPED_TRACE(item);
        form->RadioGroupTabelle->SetItemIndex(item);
        const QStringList shown = snapshot();
        for (int again = 0; again < 3; ++again) {
            form->StringGrid->SetFocus();
            processEvents();
            ASSERT_EQ(Focused(), form->StringGrid);
            QRadioButton* button = form->RadioGroupTabelle->Button(item);
            button->setFocus(Qt::MouseFocusReason);  // as the click gives it
            testing_ui::mousePress(button, button->rect().center());
            processEvents();
            ASSERT_EQ(Focused(), button);
            EXPECT_EQ(snapshot(), shown);
            form->StringGrid->SetFocus();
            processEvents();
            form->BitBtnTabelle->SetFocus();
            form->BitBtnTabelle->Click();
            processEvents();
            EXPECT_EQ(snapshot(), shown);
        }
    }
    EXPECT_EQ(script.texts(), QStringList());
    // Back to the input: the focus goes with it, not to "Neu".
    form->BitBtnZurEingabe->SetFocus();
    form->BitBtnZurEingabe->Click();
    processEvents();
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(form->PanelEingabe->isAncestorOf(Focused()))
        << Focused()->objectName().toStdString();
}

TEST_F(FormNetzTest, EveryTextShowsInFullAt800x600)
{
    form->resize(792, 560);
    form->PanelAusgabe->Show();
    form->PanelEingabe->Show();
    form->PanelZGzahl->Show();
    processEvents();
    for (TPanel* p : {form->PanelTop, form->PanelAusgabe, form->PanelEingabe, form->PanelZGzahl})
        for (QWidget* w : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                EXPECT_LE(w->geometry().right(), p->width()) << w->objectName().toStdString();
    TRadioGroup* g = form->RadioGroupTabelle;
    for (int i = 0; i < g->Items().size(); ++i)
        EXPECT_EQ(g->Button(i)->text(), g->Items()[i]);
    EXPECT_EQ(testsupport::Lines(testsupport::AuditWindow(form)), QStringList());
}

TEST_F(FormNetzTest, CreationHelpAndLeaving)
{
    EXPECT_EQ(form->HelpFile(), "/opt/quarvel/qwix14.hlp");
    EXPECT_EQ(form->DataFolder, "/home/lern/quarvel/daten/vernaxis");
    EXPECT_EQ(Netz.NetzCurrencySuffix, " €");
    QList<int> contexts;
    ui::SetHelpHandler([&](const QString&, int context) { contexts.append(context); });
    form->SpeedButtonHelp->Click();
    form->SpeedButton3->Click();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(contexts, (QList<int>{1400, 10}));

    ui::DialogScript script;
    script.no();
    form->SpeedButtonEnde->Click();
    EXPECT_TRUE(form->isVisible());
    script.yes();
    form->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Netz.NetzQuitConfirmed);
    EXPECT_EQ(script.texts(),
              QStringList(2, "Wollen Sie den Programmteil Vernaxis wirklich beenden?"));
}

}  // namespace

namespace {

// A count typed into the spin is taken when a button reads the entry: a
// lower one over named elements asks first; "Nein" keeps count and matrix,
// "Ja" makes the matrix entered and evaluated the smaller one.
TEST_F(FormNetzTest, ATypedLowerCountAsksBeforeTheMatrixIsBuilt)
{
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "Ja" : "Nein");
        ui::DialogScript script;
        if (letGo)
            script.no();  // "Neu" over the evaluated case: not saved first
        EnterThreeNames();
        script.clearShown();
        form->SpinEditZzahl->setFocus();
        processEvents();
        form->SpinEditZzahl->selectAll();
        type(QStringLiteral("2"));
        EXPECT_EQ(form->SpinEditZzahl->Text(), "2");
        EXPECT_EQ(Focused(), form->SpinEditZzahl);
        EXPECT_EQ(Netz.working.count, 3);  // typed, not yet taken
        EXPECT_TRUE(script.texts().isEmpty());
        letGo ? script.yes() : script.no();
        form->BitBtnEntscheidung->Click();
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].startsWith("Bei 2 Einflussgrößen werden Kosten"));
        const int n = letGo ? 2 : 3;
        EXPECT_EQ(form->SpinEditZzahl->Value(), n);
        EXPECT_EQ(form->StringGrid->RowCount(), n + 1);
        EXPECT_EQ(form->StringGrid->ColCount(), n + 1);
        EXPECT_EQ(form->StringGridRechts->RowCount(), n + 1);
        form->BitBtnAusgabe->Click();
        EXPECT_EQ(Netz.committed.count, n);
        EXPECT_TRUE(form->PanelAusgabe->isVisible());
    }
}

}  // namespace

namespace {

// A count typed lower and left by "Ausgabe": "Ja" lets the click go on, and
// every sum counts only the elements kept, as a matrix typed for two would.
TEST_F(FormNetzTest, ALoweredCountTakenByAusgabeEvaluatesOnlyTheElementsKept)
{
    ui::DialogScript script;
    form->BitBtnNeu->Click();
    form->BitBtnPeriode->Click();
    ASSERT_EQ(Focused(), form->SpinEditZzahl);
    form->SpinEditZzahl->selectAll();
    type(QStringLiteral("3\rAaa\rBbb\rCcc\r"));
    ASSERT_EQ(Netz.working.count, 3);
    form->BitBtnEntscheidung->Click();
    type(QStringLiteral("1\r2\r3\r1\r2\r3\r"));
    form->BitBtnAusgabe->Click();
    ASSERT_TRUE(form->PanelAusgabe->isVisible());
    EXPECT_EQ((std::vector<int>{Netz.intensity.AI[0], Netz.intensity.AI[1], Netz.intensity.AI[2]}),
              (std::vector<int>{5, 4, 3}));

    form->BitBtnZurEingabe->Click();
    form->BitBtnPeriode->Click();
    form->SpinEditZzahl->SetFocus();
    processEvents();
    form->SpinEditZzahl->selectAll();
    type(QStringLiteral("2"));
    script.clearShown();
    script.yes();
    form->BitBtnAusgabe->Click();
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].startsWith("Bei 2 Einflussgrößen werden Ccc"));
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_TRUE(form->PanelAusgabe->isVisible());  // the click went on
    const NetzIntensities& in = Netz.intensity;
    EXPECT_EQ((std::vector<int>{in.AI[0], in.AI[1], in.PI[0], in.PI[1], in.P[0], in.P[1]}),
              (std::vector<int>{3, 1, 1, 3, 3, 3}));
    EXPECT_EQ(Netz.committed.count, 2);
    EXPECT_TRUE(Netz.committed.names[2].isEmpty());
    for (int j = 0; j < 3; ++j)
        EXPECT_TRUE(Netz.committed.matrix[2][j] == 0 && Netz.committed.matrix[j][2] == 0) << j;

    // Raised again, the third element is offered empty.
    form->BitBtnZurEingabe->Click();
    form->BitBtnPeriode->Click();
    testing_ui::stepCountTo(form->SpinEditZzahl, 3);
    EXPECT_EQ(Netz.working.count, 3);
    EXPECT_TRUE(Cell(0, 3).trimmed().isEmpty());
    form->BitBtnEntscheidung->Click();
    EXPECT_EQ(Cell(1, 3).trimmed(), "0");
    EXPECT_EQ(Cell(3, 1).trimmed(), "0");
}

// Each input button puts the keys where its entry goes on; a refused link
// is said at Enter, the keys staying on it.
TEST_F(FormNetzTest, TheKeysGoWhereTheEntryGoesOn)
{
    ui::DialogScript script;
    EnterThreeNames();
    form->BitBtnPeriode->Click();
    EXPECT_EQ(Focused(), form->SpinEditZzahl);
    enter();  // on to the first name
    EXPECT_EQ(Focused(), form->StringGrid);
    EXPECT_EQ(form->StringGrid->Col(), 0);
    EXPECT_EQ(form->StringGrid->Row(), 1);

    form->BitBtnEntscheidung->Click();
    EXPECT_EQ(Focused(), form->StringGrid);
    EXPECT_EQ(form->StringGrid->Col(), 1);  // the first link down the columns
    EXPECT_EQ(form->StringGrid->Row(), 2);
    script.clearShown();
    type(QStringLiteral("10"));
    const QString refusal = QStringLiteral("Nur ganze Zahlen zwischen -3 und 3 möglich!\n"
                                           "Zelle: Wirkung von Absatz auf Preis");
    EXPECT_EQ(script.texts(), QStringList{refusal});
    enter();
    EXPECT_EQ(script.texts(), (QStringList{refusal, refusal}));
    EXPECT_EQ(form->StringGrid->Col(), 1);
    EXPECT_EQ(form->StringGrid->Row(), 2);
    EXPECT_TRUE(Focused() == form->StringGrid || form->StringGrid->isAncestorOf(Focused()));
    EXPECT_EQ(Cell(1, 2).trimmed(), "10");
}

// A target typed without the tick is what "Ausgabe" evaluates against; one
// that is no element stops it with the keys on the target.
TEST_F(FormNetzTest, AusgabeTakesATargetTypedWithoutTheTick)
{
    ui::DialogScript script;
    EnterThreeNames();
    form->BitBtnEntscheidung->Click();
    form->ComboBoxZG->SetFocus();  // the matrix is left: the box shows the target
    form->ComboBoxZG->SetText(QStringLiteral("Unbekannt"));
    form->BitBtnAusgabe->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Die Zielgröße \"Unbekannt\" ist keines der Elemente der Tabelle."});
    EXPECT_FALSE(form->PanelAusgabe->isVisible());
    EXPECT_EQ(Netz.working.target, "Absatz");
    script.clearShown();
    form->ComboBoxZG->SetText(QStringLiteral("Kosten"));
    form->BitBtnAusgabe->Click();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_TRUE(form->PanelAusgabe->isVisible());
    EXPECT_EQ(Netz.committed.target, "Kosten");
}

// A target typed without the tick is kept by "Einflussgrößen" and "Wert
// der Elemente" as by "Ausgabe": taken as the tick takes it, or refused.
TEST_F(FormNetzTest, ATypedTargetIsKeptByEveryInputButton)
{
    struct Case {
        const char* name;
        TBitBtn* TFormNetz::*button;
    };
    const Case cases[] = {{"Wert der Elemente", &TFormNetz::BitBtnEntscheidung},
                          {"Einflussgrößen", &TFormNetz::BitBtnPeriode}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::DialogScript script;
        script.no();  // "Neu" over the case before: not saved first
        form->BitBtnNeu->Click();
        form->BitBtnPeriode->Click();
        form->SpinEditZzahl->SetFocus();
        form->SpinEditZzahl->selectAll();
        type(QStringLiteral("3"));
        enter();
        for (const char* name : {"Umsatz", "Werbung", "Preis"}) {
            type(QString::fromUtf8(name));
            enter();
        }
        form->ComboBoxZG->SetFocus();
        form->ComboBoxZG->SetText(QStringLiteral("Umsatz"));  // no tick
        script.clearShown();
        (form->*c.button)->Click();
        processEvents();
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
        EXPECT_EQ(form->ComboBoxZG->Text(), "Umsatz");
        EXPECT_EQ(form->Panelinfo1->Caption(), "ZIELGRÖSSE: Umsatz");
        EXPECT_EQ(Netz.working.target, "Umsatz");
        // One that is no element is refused and stays typed.
        form->ComboBoxZG->SetFocus();
        form->ComboBoxZG->SetText(QStringLiteral("Gewinn"));
        (form->*c.button)->Click();
        processEvents();
        EXPECT_EQ(script.texts(),
                  QStringList{"Die Zielgröße \"Gewinn\" ist keines der Elemente der Tabelle."});
        EXPECT_EQ(form->ComboBoxZG->Text(), "Gewinn");
        EXPECT_EQ(Focused(), form->ComboBoxZG);
        form->ComboBoxZG->SetText(QStringLiteral("Umsatz"));
        form->BitBtnAusgabe->Click();
        processEvents();
        EXPECT_TRUE(form->PanelAusgabe->isVisible());
        EXPECT_EQ(Netz.committed.target, "Umsatz");
    }
}

// A link of 10 typed in the matrix is refused as it is typed; the next key
// starts it anew, and no sum shows the element as if the link were 0.
TEST_F(FormNetzTest, ARefusedLinkIsSaidAtOnceAndTypedOver)
{
    ui::DialogScript script;
    EnterThreeNames();
    form->BitBtnEntscheidung->Click();
    processEvents();
    ASSERT_EQ(form->StringGrid->Col(), 1);
    ASSERT_EQ(form->StringGrid->Row(), 2);
    script.clearShown();
    type(QStringLiteral("10"));
    const QString refusal = QStringLiteral("Nur ganze Zahlen zwischen -3 und 3 möglich!\n"
                                           "Zelle: Wirkung von Absatz auf Preis");
    EXPECT_EQ(script.texts(), QStringList{refusal});
    EXPECT_EQ(form->StringGridRechts->Cells(0, 2), "");  // AI of Absatz: none while refused
    enter();
    EXPECT_EQ(script.texts(), QStringList(2, refusal));  // the first Enter says it again
    EXPECT_EQ(form->StringGrid->Row(), 2);
    type(QStringLiteral("2"));
    EXPECT_EQ(rtl::Trim(Cell(1, 2)), "2");
    EXPECT_EQ(form->StringGridRechts->Cells(0, 2), "     2");
    enter();
    EXPECT_EQ(form->StringGrid->Row(), 3);
    EXPECT_EQ(script.texts().size(), 2);
}

// Escape in a refused link puts back the figure it held before the typing:
// the sums count it again, and the cell may be left.
TEST_F(FormNetzTest, EscapeTakesARefusedLinkBack)
{
    ui::DialogScript script;
    EnterThreeNames();
    form->BitBtnEntscheidung->Click();
    TypeLink(1, 2, "2");  // Absatz->Preis 2
    // AI(Absatz)
    EXPECT_EQ(form->StringGridRechts->Cells(0, 2), "     2");
    script.clearShown();
    form->StringGrid->FocusCell(1, 2);
    type("9");
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_EQ(form->StringGridRechts->Cells(0, 2), "");
    testing_ui::pressKey(Focused(), Qt::Key_Escape);
    EXPECT_EQ(rtl::Trim(Cell(1, 2)), "2");
    EXPECT_EQ(form->StringGridRechts->Cells(0, 2), "     2");
    EXPECT_EQ(form->StringGridUnten->Cells(1, 0), "   2");  // PI(Preis)
    EXPECT_EQ(Netz.working.matrix[1][0], 2);
    // Refused again, then "Ausgabe" says so and gives the keys back: Escape
    // there takes it back too, and "Ausgabe" evaluates the figure before.
    type("-7");
    form->BitBtnAusgabe->Click();
    EXPECT_EQ(script.texts().size(), 3);
    EXPECT_EQ(form->StringGrid->Col(), 1);
    EXPECT_EQ(form->StringGrid->Row(), 2);
    testing_ui::pressKey(Focused(), Qt::Key_Escape);
    EXPECT_EQ(rtl::Trim(Cell(1, 2)), "2");
    form->BitBtnAusgabe->Click();
    processEvents();
    EXPECT_EQ(script.texts().size(), 3);
    EXPECT_TRUE(form->PanelAusgabe->isVisible());
    EXPECT_EQ(Netz.committed.matrix[1][0], 2);
}

// The target's box refuses a character the files cannot hold as it is
// typed, as every field does.
TEST_F(FormNetzTest, TheTargetBoxRefusesACharacterTheFilesCannotHold)
{
    ui::DialogScript script;
    EnterThreeNames();
    form->ComboBoxZG->SetFocus();
    form->ComboBoxZG->lineEdit()->selectAll();
    type(QStringLiteral("Umł"));
    EXPECT_EQ(script.texts(), QStringList{ui::CharNotHeldMessage(QStringLiteral("ł"))});
    EXPECT_EQ(form->ComboBoxZG->Text(), "Um");
}

// Typed blind with Enter, the links go down the columns past the diagonal:
// every link of the matrix is reached, then the last cell and "Ausgabe".
TEST_F(FormNetzTest, EnterAloneReachesEveryLink)
{
    ui::DialogScript script;
    EnterThreeNames();
    form->BitBtnEntscheidung->Click();
    for (const char* link : {"1", "2", "3", "-1", "-2", "-3"}) {
        type(QString::fromUtf8(link));
        enter();
    }
    EXPECT_EQ(form->StringGrid->Col(), 3);
    EXPECT_EQ(form->StringGrid->Row(), 3);
    enter();
    EXPECT_EQ(script.texts(), QStringList{});
    EXPECT_EQ(Focused(), form->BitBtnAusgabe);
    const int expected[3][3] = {{0, 3, -2}, {1, 0, -3}, {2, -1, 0}};  // [row][col]
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Netz.working.matrix[r][c], expected[r][c]) << r << "," << c;
}

}  // namespace
