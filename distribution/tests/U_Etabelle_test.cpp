// The decision table driven as a user drives it: a new table, input with
// Enter, the checks while typing, evaluation, save, clear, open, print,
// help and leaving.
#include "distribution/Entscheidungstabelle.h"
#include "distribution/U_Etabelle.h"
#include "shell/TopicLeave.h"
#include "shell/drucken.h"
#include "testsupport/Readability.h"
#include "testsupport/TestFiles.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Help.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <tuple>

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;
using testing_ui::type;

class FormETabelleTest : public testsupport::TopicFormFixture<TFormETabelle> {
protected:
    FormETabelleTest()
        : TopicFormFixture(&RegisterEntscheidungstabelle, FormETabelle, ETabelleQuitConfirmed)
    {}

    // Typed into cell (col, row) and taken with Enter.
    // The first line of each message: the refusal, without the cell it names.
    static QStringList FirstLines(const QStringList& texts)
    {
        QStringList out;
        for (const QString& t : texts)
            out << t.section(QLatin1Char('\n'), 0, 0);
        return out;
    }

    void TypeCell(int col, int row, const char* text)
    {
        form->StringGrid1->FocusCell(col, row);
        type(QString::fromUtf8(text));
        enter();
    }

    // A new table with weights 50/50, A 3/1, B 2/4, evaluated.
    void EnterExample()
    {
        form->ButtonTabelle->Click();
        form->BitBtnEingabe->Click();
        TypeCell(1, 2, "Preis");
        TypeCell(2, 2, "50");
        TypeCell(2, 3, "50");
        TypeCell(3, 2, "3");
        TypeCell(3, 3, "1");
        TypeCell(4, 2, "2");
        TypeCell(4, 3, "4");
        form->BitBtnEndeEin->Click();
    }

    QString Cell(int c, int r) const { return form->StringGrid1->Cells(c, r); }
    QString Weighted(int c, int r) const { return form->StringGrid2->Cells(c, r); }
};

TEST_F(FormETabelleTest, ExampleEnteredWithEnterGivesTheSums)
{
    EXPECT_EQ(form->Caption(), "Enscheidungstabelle");
    EXPECT_TRUE(form->Memo1->isVisible());
    EXPECT_FALSE(form->PanelTabelle->isVisible());
    ui::DialogScript script;
    form->ButtonTabelle->Click();
    EXPECT_FALSE(form->Memo1->isVisible());
    EXPECT_EQ(Cell(0, 1), "Nr.");
    EXPECT_EQ(Cell(0, 13), "   12");
    EXPECT_EQ(Cell(1, 1), QString(54, ' ') + "Summen");
    EXPECT_EQ(Weighted(3, 0), "  D");
    EXPECT_EQ(form->StringGrid1->ColWidths(1), 250);

    form->BitBtnEingabe->Click();
    EXPECT_FALSE(form->PanelTabelleTitel->isVisible());
    EXPECT_FALSE(form->StringGrid2->isVisible());
    EXPECT_TRUE(form->BitBtnEndeEin->isVisible());
    TypeCell(2, 2, "50");
    EXPECT_EQ(ETabelle.Weights[0], 50);
    EXPECT_EQ(Cell(2, 1), "    50");
    EXPECT_EQ(form->StringGrid1->Col(), 3);
    EXPECT_EQ(form->StringGrid1->Row(), 2);  // Enter walks along the row, as Tab does
    TypeCell(3, 2, "3");
    EXPECT_EQ(Weighted(0, 2), "   150");
    EXPECT_EQ(Cell(3, 1), "     3");
    // From the row's last cell the walk goes to the next criterion's name,
    // from the last cell to "Ende Eingabe".
    TypeCell(6, 12, "");
    EXPECT_EQ(form->StringGrid1->Col(), 1);
    EXPECT_EQ(form->StringGrid1->Row(), 13);
    TypeCell(6, 13, "");
    EXPECT_EQ(Focused(), form->BitBtnEndeEin);

    script.yes();  // the typed table is dropped for the example
    EnterExample();
    EXPECT_EQ(script.texts(), QStringList{ui::StartOverQuestion()});
    EXPECT_TRUE(ETabelle.DecisionDataEntered);
    EXPECT_TRUE(form->StringGrid2->isVisible());
    EXPECT_FALSE(form->StringGrid1->HasOption(goEditing));
    EXPECT_EQ(Cell(2, 1), "   100");
    EXPECT_EQ(Cell(3, 1), "     4");
    EXPECT_EQ(Cell(4, 1), "     6");
    EXPECT_EQ(Weighted(0, 1), "   200");
    EXPECT_EQ(Weighted(1, 1), "   300");
    EXPECT_EQ(Weighted(1, 3), "  200");
}

// By keyboard: every entry starts at the first entry cell ("Eingabe", or
// Tab from "Ende Eingabe" into the grid), cells left with Tab count in
// "Summen", and leaving with unsaved work has "Nein" as default.
TEST_F(FormETabelleTest, KeyboardEntryStartsAtTheFirstCellAndTabCountsTheCell)
{
    ui::DialogScript script;
    form->ButtonTabelle->Click();
    form->BitBtnEingabe->Click();
    EXPECT_EQ(Focused(), form->StringGrid1);
    for (const char* t :
         {"Preis", "40", "8", "5", "3", "7", "Qualität", "30", "6", "9", "4", "5"}) {
        type(QString::fromUtf8(t));
        enter();
    }
    form->StringGrid1->FocusCell(6, 13);
    enter();
    EXPECT_EQ(Focused(), form->BitBtnEndeEin);
    form->BitBtnEndeEin->Click();
    EXPECT_EQ(Weighted(0, 1), "   500");
    EXPECT_EQ(Weighted(3, 1), "   430");
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();

    form->BitBtnEingabe->Click();
    EXPECT_EQ(form->StringGrid1->Col(), 1);
    EXPECT_EQ(form->StringGrid1->Row(), 2);
    type("25");
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(Cell(1, 2), "25");
    testing_ui::pressKey(Focused(), Qt::Key_Escape);

    // Tab from "Ende Eingabe" into the grid lands there too.
    form->StringGrid1->FocusCell(6, 13);
    form->BitBtnEndeEin->SetFocus();
    processEvents();
    testing_ui::tab();
    EXPECT_EQ(Focused(), form->StringGrid1);
    EXPECT_EQ(form->StringGrid1->Col(), 1);
    EXPECT_EQ(form->StringGrid1->Row(), 2);

    // Weights left with Tab count in the sum row at once.
    form->StringGrid1->FocusCell(2, 2);
    type("45");
    testing_ui::tab();
    EXPECT_EQ(Cell(2, 1), "    75");
    EXPECT_EQ(form->StringGrid1->Col(), 3);

    // Leaving asks with "Nein" as default: two stray Enters keep the table.
    script.no();
    form->SpeedButtonEnde->Click();
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FormETabelleTest, ChecksWhileTypingAndOutOfRangeKeepsInputOpen)
{
    ui::DialogScript script;
    form->ButtonTabelle->Click();
    form->BitBtnEingabe->Click();
    TypeCell(2, 4, "10");
    script.clearShown();
    form->StringGrid1->FocusCell(3, 4);
    type("12");  // the second digit is refused, the text stays
    const QString points = QStringLiteral("Zahl muss zwischen 1 und 10 liegen!");
    // The message names the cell it gives the keys to.
    EXPECT_EQ(script.texts(), QStringList{points + "\nZelle: Punkte A, Kriterium 3"});
    EXPECT_EQ(Cell(3, 4), "12");
    // Enter refuses it again at the cell: the keys stay, the sums never
    // count it.
    enter();
    EXPECT_EQ(FirstLines(script.texts()), (QStringList{points, points}));
    EXPECT_EQ(form->StringGrid1->Col(), 3);
    EXPECT_EQ(form->StringGrid1->Row(), 4);
    EXPECT_EQ(Cell(3, 1), "     0");
    EXPECT_EQ(ETabelle.WeightedPoints[0][2], 0);

    // "Ende Eingabe" reports the refused number and keeps the input open
    // there; nothing is evaluated.
    script.clearShown();
    form->BitBtnEndeEin->Click();
    EXPECT_EQ(FirstLines(script.texts()), QStringList{points});
    EXPECT_FALSE(ETabelle.DecisionDataEntered);
    EXPECT_TRUE(form->BitBtnEndeEin->isVisible());
    EXPECT_TRUE(form->StringGrid1->HasOption(goEditing));
    EXPECT_EQ(form->StringGrid1->Col(), 3);
    EXPECT_EQ(form->StringGrid1->Row(), 4);

    // Escape takes the typing back: the cell reads as before, and may be left.
    form->StringGrid1->SetEditorMode(true);
    testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_Escape, QString());
    EXPECT_EQ(Cell(3, 4), " ");  // as "Löschen" left it
    script.clearShown();
    form->StringGrid1->FocusCell(2, 5);
    type("-5");  // the refused minus is typed over
    EXPECT_EQ(FirstLines(script.texts()), QStringList{"Bitte natürliche Zahl eingeben!"});
    EXPECT_EQ(Cell(2, 5), "5");
    testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_Escape, QString());
    script.clearShown();
    TypeCell(2, 6, "0");
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();

    // A weight of 1000 likewise: refused at its cell, never in "Summen".
    form->StringGrid1->FocusCell(2, 7);
    type("1000");
    enter();
    EXPECT_EQ(form->StringGrid1->Row(), 7);
    EXPECT_EQ(Cell(2, 1), "    10");
}

// Ctrl+Tab from a refused weight says so again and keeps the keys on it;
// corrected, the weight counts and Ctrl+Tab leaves the table.
TEST_F(FormETabelleTest, CtrlTabFromARefusedCellSaysItAndKeepsTheKeys)
{
    ui::DialogScript script;
    form->ButtonTabelle->Click();
    form->BitBtnEingabe->Click();
    form->StringGrid1->FocusCell(2, 2);
    type("250");
    ASSERT_EQ(script.texts().size(), 1);
    const QString refusal = script.texts().first();
    testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_Tab, QString(), Qt::ControlModifier);
    processEvents();
    EXPECT_EQ(script.texts(), QStringList(2, refusal));
    EXPECT_TRUE(form->StringGrid1->isAncestorOf(Focused()) || Focused() == form->StringGrid1);
    EXPECT_EQ(form->StringGrid1->Col(), 2);
    EXPECT_EQ(form->StringGrid1->Row(), 2);
    EXPECT_EQ(Cell(2, 2), "250");
    type("25");
    EXPECT_EQ(Cell(2, 2), "25");
    testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_Tab, QString(), Qt::ControlModifier);
    processEvents();
    EXPECT_EQ(script.texts().size(), 2);
    EXPECT_FALSE(form->StringGrid1->isAncestorOf(Focused()) || Focused() == form->StringGrid1);
    EXPECT_EQ(Cell(2, 1).trimmed(), "25");
}

// Points of "7,": the message while typing, the text stays, and "Ende
// Eingabe" refuses it the same way instead of counting it as 0 (A would
// lose 150 to 300); a whole number then decides.
TEST_F(FormETabelleTest, TextInACellIsRefusedAtTheEndOfTheInput)
{
    ui::DialogScript script;
    form->ButtonTabelle->Click();
    form->BitBtnEingabe->Click();
    TypeCell(1, 2, "Preis");
    TypeCell(1, 3, "Service");
    TypeCell(2, 2, "50");
    TypeCell(2, 3, "50");
    TypeCell(3, 2, "3");
    TypeCell(4, 2, "2");
    TypeCell(4, 3, "4");
    script.clearShown();
    TypeCell(3, 3, "7,");
    EXPECT_EQ(FirstLines(script.texts()), QStringList(2, "Bitte natürliche Zahl eingeben!"));
    EXPECT_EQ(Cell(3, 3), "7,");
    script.clearShown();
    form->BitBtnEndeEin->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Bitte natürliche Zahl eingeben!\nZelle: Punkte A, Kriterium 2 "
                          "(Service)"});
    EXPECT_FALSE(ETabelle.DecisionDataEntered);
    EXPECT_TRUE(form->StringGrid1->HasOption(goEditing));
    EXPECT_EQ(Focused(), form->StringGrid1);
    EXPECT_EQ(form->StringGrid1->Col(), 3);
    EXPECT_EQ(form->StringGrid1->Row(), 3);
    EXPECT_EQ(Cell(3, 3), "7,");

    form->StringGrid1->SetEditorMode(false);  // typing over the cell, not into it
    TypeCell(3, 3, "7");
    script.clearShown();
    form->BitBtnEndeEin->Click();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(Weighted(0, 1), "   500");
    EXPECT_EQ(Weighted(1, 1), "   300");
}

// Closes every real message box while it lives, by its default button.
struct EtabelleBoxCloser {
    QTimer timer;
    EtabelleBoxCloser()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (QAbstractButton* b = box->defaultButton())
                    b->click();
                else
                    box->close();
            }
        });
        timer.start();
    }
};

// Real message boxes, as on a desktop without a window manager: nobody
// gives the form its activation back when a box closes, and the keys reach
// the form's own focus widget. A refused figure is typed over; one refused
// by its range stays refused at Enter and at the evaluation.
TEST_F(FormETabelleTest, AMinusBeforeAWeightStaysTypedThroughItsMessage)
{
    form->ButtonTabelle->Click();
    form->BitBtnEingabe->Click();
    form->StringGrid1->FocusCell(2, 5);
    const EtabelleBoxCloser closer;
    const auto boxesOf = [&](int key, const char* text) {
        const int before = ui::MessageBoxesAsked();
        testing_ui::pressKey(form->focusWidget(), key, QString::fromLatin1(text));
        processEvents();
        return ui::MessageBoxesAsked() - before;
    };
    for (const auto& [key, text, boxes] :
         {std::tuple{Qt::Key_Minus, "-", 1}, std::tuple{Qt::Key_5, "5", 0},
          std::tuple{Qt::Key_0, "0", 0}, std::tuple{Qt::Key_0, "0", 1}})
        EXPECT_EQ(boxesOf(key, text), boxes) << text;
    EXPECT_EQ(Cell(2, 5), "500");
    // Enter refuses it at its cell: the message again, the keys stay there.
    EXPECT_EQ(boxesOf(Qt::Key_Return, "\r"), 1);
    EXPECT_EQ(form->StringGrid1->Col(), 2);
    EXPECT_EQ(form->StringGrid1->Row(), 5);
    EXPECT_EQ(Cell(2, 5), "500");
    ui::DialogScript script;
    form->BitBtnEndeEin->Click();  // still refused at the evaluation
    EXPECT_EQ(FirstLines(script.texts()), QStringList{"Zahl muss zwischen 1 und 100 liegen!"});
    EXPECT_FALSE(ETabelle.DecisionDataEntered);
}

TEST_F(FormETabelleTest, ALongCriterionIsPrintedClearOfItsWeight)
{
    ui::DialogScript script;
    form->ButtonTabelle->Click();
    form->BitBtnEingabe->Click();
    TypeCell(1, 2, "Kundenzufriedenheit und Servicequalität im Außendienst und am Telefon");
    TypeCell(2, 2, "100");
    TypeCell(3, 2, "7");
    form->BitBtnEndeEin->Click();
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->SpeedButton6->Click();
    EXPECT_EQ(testsupport::Lines(testsupport::AuditPages(printer)), QStringList());
    const ui::CanvasOp* criterion = printer.Canvas().FirstText(Cell(1, 2));
    const ui::CanvasOp* weight = printer.Canvas().FirstText(QStringLiteral("100"));
    ASSERT_TRUE(criterion && weight);
    ui::TCanvas measure;
    measure.Font = criterion->Font;
    EXPECT_LT(criterion->P1.x() + measure.TextWidth(criterion->Text), weight->P1.x());
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);
}

TEST_F(FormETabelleTest, SaveClearOpenByteForByte)
{
    QTemporaryDir dir;
    ui::DialogScript script;
    EnterExample();
    const QString file = dir.filePath("wahl.eta");
    script.fileName(file);
    form->BitBtnSpeichern->Click();
    EXPECT_EQ(script.last().initialDir, "/home/lern/quarvel/daten/Etabelle");
    EXPECT_EQ(script.last().filter, "Entscheidungstabelle|*.eta");
    EXPECT_EQ(script.last().defaultExt, "eta");
    EXPECT_FALSE(ETabelle.DecisionDataEntered);
    QByteArray expected;
    for (int c = 0; c < ETabelleCols; ++c)
        for (int r = 0; r < ETabelleRows; ++r)
            expected += Cell(c, r).toLatin1() + "\r\n";
    const QByteArray bytes = testsupport::ReadAll(file);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(bytes.count("\r\n"), 98);
    EXPECT_TRUE(bytes.startsWith("\r\nNr.\r\n    1\r\n"));  // (0, 0) was never filled

    // "Löschen" right after saving asks nothing; cleared cells hold a blank.
    const int shown = script.shown().size();
    form->BitBtnGridLoeschen->Click();
    EXPECT_EQ(script.shown().size(), shown);
    EXPECT_EQ(Cell(2, 2), " ");
    EXPECT_EQ(Weighted(1, 1), " ");

    // A stale sum in the file is put right on opening.
    QByteArray stale = bytes;
    stale.replace("\r\n     4\r\n", "\r\n   999\r\n");
    ASSERT_NE(stale, bytes);
    testsupport::WriteAll(file, stale);
    script.fileName(file);
    form->BitBtnLaden->Click();
    EXPECT_EQ(script.shown().size(), shown + 1);  // the dialog alone
    EXPECT_EQ(Cell(1, 2), "Preis");
    EXPECT_EQ(Cell(3, 1), "     4");
    EXPECT_EQ(Weighted(1, 1), "   300");
    EXPECT_FALSE(ETabelle.DecisionDataEntered);  // the file's table, nothing at stake

    // Opened again without a change: no warning, the dialog alone.
    script.fileName(file);
    form->BitBtnLaden->Click();
    EXPECT_EQ(script.shown().size(), shown + 2);
    EXPECT_EQ(script.shown().last().kind, ui::DialogKind::Open);

    // Saved again: the same bytes as the first time.
    script.fileName(file);
    form->BitBtnSpeichern->Click();
    EXPECT_EQ(testsupport::ReadAll(file), bytes);
}

TEST_F(FormETabelleTest, OpeningThatCannotGoOnChangesNothing)
{
    QTemporaryDir dir;
    ui::DialogScript script;
    EnterExample();
    // "Save first" with the save cancelled: no open dialog follows.
    script.yes().cancel();
    form->BitBtnLaden->Click();
    EXPECT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, "Beim Öffnen einer Tabelle gehen\ndie aktuellen Daten "
                                      "verloren.\nWollen Sie zuerst speichern?");
    EXPECT_EQ(script.shown()[1].kind, ui::DialogKind::Save);

    // A file of 97 lines is not loaded at all.
    const QString shortFile = dir.filePath("kurz.eta");
    testsupport::WriteAll(shortFile, QByteArray("x\r\n").repeated(97));
    script.no().fileName(shortFile);
    form->BitBtnLaden->Click();
    EXPECT_EQ(script.texts().last(),
              "Datei nicht geladen\nDie Datei hat nicht die 98 Zeilen einer Entscheidungstabelle.");
    EXPECT_EQ(Cell(1, 2), "Preis");
    EXPECT_EQ(Cell(2, 2), "50");

    // A file with a cell the entry refuses is not loaded either: a number
    // out of range, text, a figure with a thousands point.
    const std::pair<const char*, const char*> refusals[] = {
        {"11", "Zahl muss zwischen 1 und 10 liegen!"},
        {"abc", "Bitte natürliche Zahl eingeben!"},
        {"60.000", "Bitte natürliche Zahl eingeben!"}};
    for (const auto& [refused, message] : refusals) {
        SCOPED_TRACE(refused);
        const QString wide = dir.filePath("weit.eta");
        // "Speichern" writes no table "Öffnen" refuses: no dialog, the
        // entry opens on the refused cell.
        form->StringGrid1->SetCells(4, 3, refused);
        script.clearShown();
        form->BitBtnSpeichern->Click();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(FirstLines(script.texts()).last(), QString::fromUtf8(message));
        EXPECT_TRUE(form->StringGrid1->HasOption(goEditing));
        EXPECT_EQ(form->StringGrid1->Col(), 4);
        EXPECT_EQ(form->StringGrid1->Row(), 3);
        EXPECT_FALSE(QFile::exists(wide));
        form->StringGrid1->SetCells(4, 3, "4");
        form->BitBtnEndeEin->Click();
        // Such a file, made from a sound one, is refused at opening.
        script.fileName(wide);
        form->BitBtnSpeichern->Click();
        QList<QByteArray> lines = testsupport::ReadAll(wide).split('\n');
        lines[4 * 14 + 3] = QByteArray(refused) + "\r";
        testsupport::WriteAll(wide, lines.join('\n'));
        script.fileName(wide);
        script.clearShown();
        form->BitBtnLaden->Click();
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_EQ(script.shown()[0].kind, ui::DialogKind::Open);
        // The reason names the criterion and the entry's message.
        EXPECT_EQ(script.texts().last(), QStringLiteral("Datei nicht geladen\nKriterium 2: ") +
                                             QString::fromUtf8(message));
        EXPECT_FALSE(form->StringGrid1->HasOption(goEditing));
        EXPECT_EQ(Cell(4, 3), "4");
        QFile::remove(wide);
    }

    // "Löschen" with data entered asks; No keeps the table.
    form->BitBtnEingabe->Click();
    form->BitBtnEndeEin->Click();
    script.no();
    form->BitBtnGridLoeschen->Click();
    EXPECT_EQ(script.texts().last(), "Beim Löschen der Tabelle gehen\ndie aktuellen Daten "
                                     "verloren.\nWollen Sie wirklich löschen?");
    EXPECT_EQ(Cell(2, 2), "50");
}

TEST_F(FormETabelleTest, PrintHelpMenuAndLeaving)
{
    ui::DialogScript script;
    EXPECT_TRUE(menu->ButtonByCaption("Entscheidungstabelle")->isEnabled());
    EnterExample();
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->SpeedButton6->Click();
    EXPECT_FALSE(ForceLandscape);
    EXPECT_FALSE(FirstColLeft);
    EXPECT_FALSE(SecondColLeft);
    EXPECT_NE(printer.Canvas().FirstText("Entscheidungsbewertungstabelle"), nullptr);
    EXPECT_NE(printer.Canvas().FirstText("ENTSCHEIDUNGSALTERNATIVEN"), nullptr);
    EXPECT_EQ(form->StringGridDruck->ColCount(), 11);
    EXPECT_EQ(form->StringGridDruck->Cells(8, 15), "   300");
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    EXPECT_EQ(form->HelpFile(), "/opt/quarvel/qwix9.hlp");
    QList<int> contexts;
    ui::SetHelpHandler([&](const QString&, int context) { contexts.append(context); });
    form->SpeedButtonHelp->Click();
    form->SpeedButton3->Click();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(contexts, (QList<int>{900, 10}));

    script.no();
    form->close();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    script.yes();
    form->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    // Typed figures are at stake: the question says they are lost.
    EXPECT_EQ(
        script.texts(),
        QStringList(2, TypedWorkLostLine() +
                           "\nWollen Sie den Programmteil Entscheidungstabelle wirklich beenden?"));
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
}

TEST_F(FormETabelleTest, SmallScreenScalesAndTextsFitAt800)
{
    form->ButtonTabelle->Click();
    form->resize(792, 560);
    processEvents();
    for (TPanel* p : {form->PanelButton, form->PanelTabelleTitel, form->PanelUeber})
        for (QWidget* w : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                EXPECT_LE(w->geometry().right(), p->width()) << w->objectName().toStdString();
    const QRect button = form->ButtonTabelle->geometry();
    form->ScaleToScreen(QSize(800, 600));
    EXPECT_EQ(form->ButtonTabelle->geometry(), button);
    form->ScaleToScreen(QSize(640, 480));
    EXPECT_EQ(form->ButtonTabelle->geometry().width(), button.width() * 640 / 800);
}

}  // namespace

namespace {

// A refused weight is a new try: the box gives the keys back to the cell
// with the refused text selected, and the next digits replace it (real
// boxes, as on a desktop).
TEST_F(FormETabelleTest, TypingAfterARefusalReplacesTheFigure)
{
    form->ButtonTabelle->Click();
    form->BitBtnEingabe->Click();
    form->StringGrid1->FocusCell(2, 2);
    const int before = ui::MessageBoxesAsked();
    const auto boxes = [&] { return ui::MessageBoxesAsked() - before; };
    const EtabelleBoxCloser closer;
    auto typeKeys = [&](const QString& keys) {
        for (const QChar key : keys) {
            testing_ui::pressKey(form->focusWidget(), key.unicode(), QString(key));
            processEvents();
        }
    };
    typeKeys(QStringLiteral("250"));
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(Cell(2, 2), "250");
    typeKeys(QStringLiteral("3"));
    EXPECT_EQ(Cell(2, 2), "3");
    typeKeys(QStringLiteral("00"));
    EXPECT_EQ(Cell(2, 2), "300");
    EXPECT_EQ(boxes(), 2);
    typeKeys(QStringLiteral("25"));
    EXPECT_EQ(Cell(2, 2), "25");
    EXPECT_EQ(boxes(), 2);
}

}  // namespace
