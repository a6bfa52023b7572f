// The profit-distribution form driven as a user drives it: the frame
// (panels, help, print, export, leaving) and the stock corporation's
// appropriation with its file.
#include "distribution/F_AG.h"
#include "distribution/Gewinn_Dateien.h"
#include "distribution/Gewinnverteilung.h"
#include "rtl/Format.h"
#include "shell/U_Excel.h"
#include "shell/drucken.h"
#include "testsupport/TestFiles.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Help.h"
#include "ui/Printer.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;
using testing_ui::type;

class FormAGTest : public testsupport::TopicFormFixture<TFormAG> {
protected:
    FormAGTest() : TopicFormFixture(&RegisterGewinnverteilung, FormAG, AGQuitConfirmed) {}

    // Typed into the focused field, then Enter.
    void TypeEnter(const char* text)
    {
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            e->selectAll();
        type(QString::fromUtf8(text));
        enter();
    }

    // The worked example: par-value shares of 5, dividend to be computed.
    void EnterExample()
    {
        form->ButtonAG->Click();
        form->RadioGroupAktienArt->SetItemIndex(1);
        form->RadioGroupDivi->SetItemIndex(1);
        EXPECT_EQ(Focused(), form->EditAG1);
        // Enter walks AG1, AG3, AG4, AG2, AG8, AG9, par value, AG5, AG10, AG7.
        for (const char* v :
             {"160000000", "13500000", "800000", "3215200", "12540000", "0", "5", "0", "0", "0"})
            TypeEnter(v);
    }

    QString Cell(int c, int r) const { return rtl::Trim(form->StringGrid->Cells(c, r)); }
};

TEST_F(FormAGTest, WorkedExampleThroughTheTable)
{
    ui::DialogScript script;
    EXPECT_EQ(form->Caption(), "Gewinnverteilung");
    EXPECT_TRUE(menu->ButtonByCaption("Gewinnverteilung")->isEnabled());
    EnterExample();
    EXPECT_FALSE(form->EditAG6->isVisible());
    EXPECT_FALSE(form->EditStueck->isVisible());
    EXPECT_EQ(Focused(), form->BitBtnAGAus);  // AG6 hidden: on to "Auswertung"
    EXPECT_TRUE(script.texts().isEmpty());
    form->BitBtnAGAus->Click();
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_TRUE(form->PanelGrid->isVisible());
    EXPECT_TRUE(form->PanelAGAus->isVisible());
    EXPECT_FALSE(form->PanelAGEin->isVisible());
    EXPECT_FALSE(form->Memo->isVisible());
    EXPECT_EQ(form->PanelAG->Height(), 51);
    EXPECT_EQ(form->PanelGridTitel->Caption(), "Verwendung des Jahresüberschusses der AG");
    EXPECT_EQ(form->StringGrid->RowCount(), 20);
    EXPECT_EQ(form->StringGrid->ColWidths(0), 350);
    EXPECT_EQ(Cell(1, 4), "244.800 €");
    EXPECT_EQ(Cell(1, 8), "14.055.200 €");
    EXPECT_EQ(Cell(1, 9), "12.800.000 €");
    EXPECT_EQ(Cell(1, 10), "1.255.200 €");
    EXPECT_EQ(Cell(1, 11), "0,40 €");
    EXPECT_EQ(Cell(1, 12), "8");
    EXPECT_EQ(Ag.Shares, 32000000);

    // "Neue Eingabe": the input as it was.
    form->BitBtn1->Click();
    EXPECT_TRUE(form->PanelAGEin->isVisible());
    EXPECT_FALSE(form->PanelGrid->isVisible());
    EXPECT_EQ(form->EditAG1->Text(), "160000000");
    EXPECT_TRUE(form->EditNennwert->isVisible());
}

TEST_F(FormAGTest, RefusalsWithTheirFocus)
{
    ui::DialogScript script;
    form->ButtonAG->Click();
    // Share capital 0: no division by it.
    form->BitBtnAGAus->Click();
    EXPECT_EQ(script.texts(), QStringList{"Das Grundkapital muss größer als 0 sein!"});
    EXPECT_EQ(Focused(), form->EditAG1);
    EXPECT_FALSE(form->PanelGrid->isVisible());

    script.clearShown();
    form->EditAG1->SetText("abc");
    form->EditAG3->SetFocus();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{"Fehler bei der Eingabe"});
    EXPECT_EQ(Focused(), form->EditAG1);
    form->EditAG1->SetText("1000000");

    // A statutory rate below 50 is refused when its field is left.
    script.clearShown();
    form->EditAG10->SetFocus();
    form->EditAG10->SetText("30");
    form->EditAG7->SetFocus();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{"Der Prozentsatz muss mindestens 50% betragen!"});
    EXPECT_EQ(Focused(), form->EditAG10);

    // A share count beyond 32 bits is not taken.
    script.clearShown();
    form->EditAG10->SetText("0");
    form->EditStueck->SetFocus();
    form->EditStueck->SetText("3000000000");
    form->EditAG5->SetFocus();
    processEvents();
    EXPECT_EQ(script.texts(), QStringList{"Fehler bei der Eingabe"});
    EXPECT_EQ(Focused(), form->EditStueck);
    form->BitBtnAGspeichern->Click();
    EXPECT_EQ(script.texts().last(), "Fehler bei der Eingabe");
    EXPECT_EQ(script.shown().last().kind, ui::DialogKind::Message);  // no save dialog
}

TEST_F(FormAGTest, DividendAboveTheProfitOffersTheReserves)
{
    ui::DialogScript script;
    form->ButtonAG->Click();
    form->EditAG1->SetText("1000000");
    form->EditAG3->SetText("0");
    form->EditAG9->SetText("30000");
    form->EditAG6->SetText("4");
    script.yes();
    form->BitBtnAGAus->Click();
    EXPECT_EQ(script.texts(), (QStringList{"Dividendensatz im Verhältnis zum Bilanzgewinn zu "
                                           "groß.\nKleineren Dividendensatz wählen\n"
                                           "oder Auflösung von Rücklagen prüfen!",
                                           "Sollen Rücklagen aufgelöst werden?",
                                           "Trotz vollständiger Auflösung der Rücklagen ist "
                                           "nur\nein Dividendensatz von   3,00 % möglich!"}));
    EXPECT_EQ(Cell(1, 9), "30.000 €");
    EXPECT_EQ(Cell(3, 17), "0 €");
}

TEST_F(FormAGTest, FileSavedOpenedAndSavedAgainByteForByte)
{
    QTemporaryDir dir;
    ui::DialogScript script;
    EnterExample();
    form->EditStueck->SetText("32000000");
    const QString file = dir.filePath("ag1.ag");
    script.fileName(file);
    form->BitBtnAGspeichern->Click();
    EXPECT_EQ(script.shown()[0].initialDir, "/home/lern/quarvel/Daten/AG");
    EXPECT_EQ(script.shown()[0].filter, "AG-Dateien (*.ag)|*.ag");
    EXPECT_EQ(script.texts().last(), "Datei gespeichert!");
    const QByteArray bytes = testsupport::ReadAll(file);
    ASSERT_EQ(bytes.size(), 92);

    // Cancel and an unsound file change nothing.
    form->ButtonAG->Click();
    script.cancel();
    form->BitBtnAGLaden->Click();
    EXPECT_EQ(form->EditAG1->Text(), "0");
    testsupport::WriteAll(dir.filePath("kurz.ag"), bytes.left(50));
    script.fileName(dir.filePath("kurz.ag"));
    form->BitBtnAGLaden->Click();
    EXPECT_EQ(script.texts().last(), "Datei konnte nicht gelesen werden!");
    EXPECT_EQ(form->EditAG1->Text(), "0");

    script.fileName(file);
    form->BitBtnAGLaden->Click();
    EXPECT_EQ(script.texts().last(), "Daten gelesen!");
    EXPECT_EQ(form->EditAG1->Text(), "160000000");
    EXPECT_EQ(form->EditAG2->Text(), "3215200");
    EXPECT_EQ(form->EditNennwert->Text(), "5");
    EXPECT_EQ(form->EditStueck->Text(), "32000000");
    script.fileName(dir.filePath("ag2.ag"));
    form->BitBtnAGspeichern->Click();
    EXPECT_EQ(testsupport::ReadAll(dir.filePath("ag2.ag")), bytes);
}

TEST_F(FormAGTest, FramePrintExportHelpAndLeaving)
{
    ui::DialogScript script;
    EXPECT_EQ(form->HelpFile(), "/opt/quarvel/qwix11.hlp");
    QList<int> contexts;
    QStringList files;
    ui::SetHelpHandler([&](const QString& file, int context) {
        files.append(file);
        contexts.append(context);
    });
    form->SpeedButtonHelp->Click();
    form->SpeedButton3->Click();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(contexts, (QList<int>{1100, 10}));
    EXPECT_EQ(files, QStringList(2, "/opt/quarvel/qwix11.hlp"));
    EXPECT_EQ(form->PanelAG->HelpContext(), 1110);

    // Print and export do nothing without a result.
    QStringList opened;
    const ExcelOpener before = SetExcelOpener([&](const QString& path) {
        opened.append(path);
        return true;
    });
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->BitBtnAGDruck->Click();
    form->BitBtnAGExcel->Click();
    EXPECT_EQ(printer.Canvas().FirstText("Verwendung des Jahresüberschusses der AG"), nullptr);
    EXPECT_TRUE(opened.isEmpty());
    EnterExample();
    form->BitBtnAGAus->Click();
    form->BitBtnAGDruck->Click();
    EXPECT_TRUE(ForceLandscape);
    EXPECT_NE(printer.Canvas().FirstText("Verwendung des Jahresüberschusses der AG"), nullptr);
    EXPECT_NE(printer.Canvas().FirstText("= Bilanzgewinn"), nullptr);
    form->BitBtnAGExcel->Click();
    EXPECT_EQ(opened.size(), 1);
    SetExcelOpener(before);
    SetPrintDialogOwner(nullptr);
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    script.no();
    form->close();
    processEvents();
    EXPECT_TRUE(form->isVisible());
    script.yes();
    form->SpeedButtonEnde->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(script.texts(),
              QStringList(2, "Wollen Sie den Programmteil Gewinnverteilung wirklich beenden?"));
}

}  // namespace
