// The article analysis of the sales form driven as a user drives it: the
// example data through every analysis, groups, summary, print and both
// charts; the messages without a usable file; an article file made,
// changed and cut down through the record panel, then analysed.
#include "costs/tests/AbsatzFormFixture.h"

#include "costs/tests/UmsatzTestArticle.h"
#include "costs/umsatz_Auswertung.h"
#include "rtl/HeldDigits.h"
#include "rtl/Paths.h"
#include "shell/ModuleNo.h"
#include "shell/drucken.h"
#include "testsupport/TestFiles.h"
#include "ui/Help.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <QTemporaryDir>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

// Print jobs go to the recording canvas; the print dialog says yes.
class UbrPrintCapture {
public:
    UbrPrintCapture()
    {
        ui::Printer().SetRecordingOnly(true);
        ui::Printer().Canvas().SetRecording(true);
        ui::Printer().Canvas().ClearRecord();
        SetPrintDialogOwner([](QPrinter*) { return true; });
    }
    ~UbrPrintCapture()
    {
        SetPrintDialogOwner(nullptr);
        ui::Printer().Canvas().SetRecording(false);
        ui::Printer().SetRecordingOnly(false);
    }
    QStringList Texts() const { return ui::Printer().Canvas().Texts(); }
    bool Has(const QString& text) const
    {
        return ui::Printer().Canvas().FirstText(text) != nullptr;
    }
};

class UmsatzFormTest : public AbsatzFormFixture {
protected:
    void SetUp() override
    {
        AbsatzFormFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        Absatz.AbsatzFolder = dir.path();
        demo = testsupport::ReadAll(qEnvironmentVariable("QUARVEL_SOURCE_DIR") +
                                    QStringLiteral("/data/daten/absatz/demodb.dat"));
        testsupport::WriteAll(Path("demodb.dat"), demo);
        testing_ui::showActive(form);
        form->Blatt->Canvas().SetRecording(true);
        form->ButtonUBR->Click();
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    void Choose(int item)
    {
        form->RadioGroupUmsatz->SetItemIndex(-1);
        form->RadioGroupUmsatz->SetItemIndex(item);
        processEvents();
    }

    void Analyse(int item)
    {
        form->Blatt->Canvas().ClearRecord();
        if (form->RadioGroupDBU->ItemIndex() == item)
            form->RadioGroupDBUClick();
        else
            form->RadioGroupDBU->SetItemIndex(item);
        processEvents();
    }

    // What each dialog said: its text, or the title of a file dialog.
    static QStringList Said(const ui::DialogScript& script)
    {
        QStringList said;
        for (const ui::DialogRecord& r : script.shown())
            said << (r.text.isEmpty() ? r.caption : r.text);
        return said;
    }

    QString Title() const { return form->PanelStringGridTitel->Caption(); }
    QString Cell(int col, int row) const { return form->StringGrid->Cells(col, row).trimmed(); }
    bool SheetHas(const QString& text) const
    {
        return form->Blatt->Canvas().FirstText(text) != nullptr;
    }
    QString GroupLetters() const
    {
        QString letters;
        for (int row = 2; row < form->StringGrid->RowCount(); ++row)
            letters += Cell(0, row);
        return letters;
    }
    bool ChartHas(const QString& text) const
    {
        return FormDiagramm->Blatt->Canvas().FirstText(text) != nullptr;
    }
    // Shows the chart of button, checks a redraw after a resize and goes back.
    template <class B>
    void ChartThenBack(B* button, quint16 chartNo, const QString& mark)
    {
        FormDiagramm->Blatt->Canvas().SetRecording(true);
        FormDiagramm->Blatt->Canvas().ClearRecord();
        button->Click();
        processEvents();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(FormDiagramm->ModuleNo, Module::Absatz);
        EXPECT_EQ(FormDiagramm->ChartNo, chartNo);
        EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "Umsatzdeckungsbeitragsrechnung");
        EXPECT_TRUE(ChartHas(mark)) << mark.toStdString();
        FormDiagramm->Blatt->Canvas().ClearRecord();
        FormDiagramm->resize(FormDiagramm->width() - 60, FormDiagramm->height() - 40);
        processEvents();
        EXPECT_TRUE(ChartHas(mark)) << mark.toStdString();
        FormDiagramm->SpeedButtonzurueck->Click();
        processEvents();
        EXPECT_TRUE(form->isVisible());
    }

    QTemporaryDir dir;
    QByteArray demo;
};

TEST_F(UmsatzFormTest, ExampleDataThroughTheTurnoverAnalysisSummaryPrintAndCharts)
{
    // A salesman/agent comparison before must not take the sheet later.
    EvaluateAgent({"3000", "10", "0", "30", "30000"});
    form->ButtonUBR->Click();
    EXPECT_TRUE(form->PanelUmsatzEin->isVisible());
    EXPECT_EQ(form->Memo1->Lines(), ArticleMemoText());
    CreateChartWindow();
    ui::DialogScript script;  // nothing may be asked

    Choose(0);
    EXPECT_EQ(Umsatz.FixedCosts, 50000);
    EXPECT_EQ(Umsatz.ArticleFileName, Path("umdbtemp.dat"));
    EXPECT_EQ(testsupport::ReadAll(Path("umdbtemp.dat")), demo);
    EXPECT_EQ(Title(), "ARTIKELLISTE (ungeordnet)");
    EXPECT_EQ(form->StringGrid->RowCount(), 12 + 2);
    EXPECT_EQ(Cell(1, 2), "Tisch");
    EXPECT_EQ(form->PanelUBRTitel->Caption(), "BEISPIELDATEN ");

    Choose(7);
    EXPECT_TRUE(form->PanelUmsatzAus->isVisible());
    EXPECT_FALSE(form->PanelUmsatzEin->isVisible());
    // The choice went with the entry; the focus is on the analysis choice.
    EXPECT_TRUE(form->RadioGroupDBU->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(Title(), "UMSATZANALYSE (Gesamte Artikelliste nach fallenden Umsätzen sortiert)");
    EXPECT_EQ(form->StringGrid->RowCount(), 12 + 2);
    EXPECT_EQ(Cell(3, 2), "Stuhl");  // the largest turnover
    EXPECT_EQ(GroupLetters(), "AAAABBBBCCCC");
    EXPECT_FALSE(form->PanelBlatt->isVisible());

    form->ButtonDetail->Click();
    EXPECT_TRUE(form->PanelDBUFall->isVisible());
    form->ButtonB->Click();
    EXPECT_EQ(Title(), "UMSATZANALYSE (Artikel der Gruppe B nach fallenden Umsätzen sortiert)");
    EXPECT_EQ(form->StringGrid->RowCount(), 4 + 2);
    EXPECT_EQ(form->StringGrid->FixedRows(), 2);
    EXPECT_TRUE(form->PanelGruppe->isVisible());
    EXPECT_TRUE(form->PanelGruppe->Caption().startsWith("GRUPPE B: "));
    EXPECT_EQ(Cell(1, 5), "4");

    // The summary evaluates the groups not yet shown.
    form->ButtonZusammen->Click();
    processEvents();
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    EXPECT_TRUE(form->PanelBlatt->isVisible());
    EXPECT_TRUE(SheetHas("UMSATZANALYSE"));
    EXPECT_TRUE(SheetHas(" Anteil am Gesamtumsatz (%)"));
    EXPECT_NEAR(Umsatz.Abc.GroupShares[AbcValueUpToC], 100, 1e-9);
    EXPECT_NEAR(Umsatz.Abc.GroupShares[AbcQuantityUpToC], 100, 1e-9);

    // A larger form gets the summary again at the sheet's new size.
    form->Blatt->Canvas().ClearRecord();
    form->resize(form->width() + 80, form->height() + 40);
    processEvents();
    EXPECT_TRUE(SheetHas("(Tabellarische Zusammenfassung der Ergebnisse)"));
    EXPECT_FALSE(SheetHas("Kritischer Umsatz: "));

    {
        UbrPrintCapture print;
        form->SpeedButtonDruckUmsatz->Click();
        EXPECT_TRUE(print.Has("Zusammenfassung"));
        EXPECT_TRUE(print.Has(" Anteil am Gesamtumsatz (%)"));
        EXPECT_EQ(ui::Printer().Orientation(), ui::poLandscape);
    }

    ChartThenBack(form->SpeedButton13, 103, QStringLiteral(" % des Gesamtumsatzes"));
    ChartThenBack(form->BitBtn10, 102, QStringLiteral(" mittlerer-DB"));
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join('|').toStdString();

    // Back to the choice; the example itself was never written.
    form->SpeedButton11->Click();
    EXPECT_TRUE(form->PanelUmsatzEin->isVisible());
    EXPECT_EQ(form->RadioGroupUmsatz->ItemIndex(), -1);
    EXPECT_EQ(Umsatz.GroupDone, (std::array<bool, 3>{}));
    EXPECT_EQ(testsupport::ReadAll(Path("demodb.dat")), demo);
}

TEST_F(UmsatzFormTest, MarginAnalysisRatioListAndProfitStatement)
{
    CreateChartWindow();
    ui::DialogScript script;
    Choose(0);
    Choose(7);

    Analyse(1);
    EXPECT_EQ(
        Title(),
        "DECKUNGSBEITRAGSANALYSE(Gesamte Artikelliste nach fallenden Deckungsbeiträgen sortiert)");
    EXPECT_EQ(Cell(3, 2), "Tisch");   // the largest margin
    EXPECT_EQ(Cell(3, 13), "Stuhl");  // the largest loss last
    EXPECT_TRUE(GroupLetters().startsWith("AAAB"));
    form->ButtonC->Click();
    EXPECT_TRUE(Title().startsWith("GRUPPE C: "));
    EXPECT_TRUE(Title().endsWith(" des Gesamtdeckungsbeitrags aus ! "));
    form->ButtonZusammen->Click();
    EXPECT_TRUE(SheetHas("DECKUNGSBEITRAGSANALYSE"));
    EXPECT_EQ(Title(), "DECKUNGSBEITRAGSANALYSE");
    {
        UbrPrintCapture print;
        form->SpeedButtonDruckUmsatz->Click();
        EXPECT_TRUE(print.Has("Zusammenfassung"));
        EXPECT_TRUE(print.Has("DECKUNGSBEITRAGSANALYSE"));
    }
    ChartThenBack(form->SpeedButton13, 103, QStringLiteral(" % des gesamten Deckungsbeitrags"));

    // After the margin analysis the profit statement names the losses.
    Analyse(3);
    EXPECT_EQ(Title(), "DECKUNGSBEITRAGSRECHNUNG MIT UMSATZBEZUG  /  GEWINNERMITTLUNG");
    EXPECT_EQ(Cell(0, 5), "= Gewinn:");
    EXPECT_EQ(Cell(1, 4), "50.000 €");
    EXPECT_TRUE(SheetHas("Datensatznr.: 2, 10"));
    EXPECT_FALSE(form->ButtonDetail->isVisible());
    {
        UbrPrintCapture print;
        form->SpeedButtonDruckUmsatz->Click();
        EXPECT_TRUE(print.Has("Datensatznr.: 2, 10"));
        EXPECT_TRUE(print.Has("GEWINNERMITTLUNG"));
    }

    // The ratio list turns the note off.
    Analyse(2);
    EXPECT_EQ(form->StringGrid->RowCount(), 3 + 12 + 1);
    EXPECT_EQ(Cell(4, 15), "Durchschnitt:");
    {
        UbrPrintCapture print;
        form->SpeedButtonDruckUmsatz->Click();
        EXPECT_TRUE(print.Has("Durchschnitt:"));
    }
    Analyse(3);
    EXPECT_FALSE(SheetHas("Datensatznr.: 2, 10"));
    EXPECT_TRUE(SheetHas("Anteil der Fixkosten am Umsatz: "));

    // "Grafik" draws no ABC curve for these two; "Fixkosten" asks and recomputes.
    form->SpeedButton13->Click();
    EXPECT_TRUE(form->isVisible());
    script.input("200000");
    form->BitBtn8->Click();
    EXPECT_EQ(Umsatz.FixedCosts, 200000);
    EXPECT_EQ(Cell(0, 5), "= Verlust:");
    EXPECT_EQ(script.last().caption, "Fixkosten Ändern/Eingeben");
    EXPECT_EQ(testsupport::ReadAll(Path("demodb.dat")), demo);
}

TEST_F(UmsatzFormTest, MessagesWithoutAUsableFile)
{
    ui::DialogScript script;
    Choose(7);
    script.cancel();
    Choose(6);
    script.cancel();
    Choose(3);
    // A cancelled dialog gives one message, which says what to do.
    const QStringList cancelled = {"Dateien zum Thema Absatz:",
                                   "Erst Datei öffnen oder neu anlegen"};
    EXPECT_EQ(Said(script), QStringList{"Erst Datei öffnen!"} + cancelled + cancelled);
    EXPECT_EQ(script.shown()[1].filter, "Umsatz-Deckungsbeitrag|*.udb");
    EXPECT_EQ(script.shown()[1].initialDir, dir.path());
    script.clearShown();
    script.cancel();
    Choose(2);
    EXPECT_EQ(Said(script),
              (QStringList{"Dateien zum Thema Absatz:", "Datei wurde nicht geöffnet!"}));
    script.clearShown();

    // A damaged file is refused at once; the file assigned before stays.
    testsupport::WriteAll(Path("kaputt.udb"), QByteArray(345, '\0'));
    testsupport::WriteAll(Path("leer.udb"), QByteArray());
    script.clearShown();
    script.fileName(Path("leer.udb"));
    Choose(2);
    script.fileName(Path("kaputt.udb"));
    Choose(2);
    script.fileName(Path("fehlt.udb"));
    Choose(2);
    EXPECT_EQ(Umsatz.ArticleFileName, Path("leer.udb"));
    Choose(7);
    EXPECT_EQ(Said(script), (QStringList{"Dateien zum Thema Absatz:", "Datei wurde geöffnet!",
                                         "Dateien zum Thema Absatz:",
                                         "Datei kann nicht gelesen werden\nDateistruktur "
                                         "falsch!\nDie Länge der Datei ist kein Vielfaches der "
                                         "Länge eines Artikelsatzes (344 Bytes).",
                                         "Dateien zum Thema Absatz:", "Fehler beim Lesen der Datei",
                                         "Datei ist leer!"}));
    EXPECT_FALSE(form->PanelUmsatzAus->isVisible());
}

// A file of nothing (4128 zero bytes: twelve records with no name and no
// figures) is no article file: refused naming the record, the file
// assigned before stays. So is an empty record after sound ones.
TEST_F(UmsatzFormTest, AFileOfNothingIsRefusedNamingItsRecord)
{
    ui::DialogScript script;
    Choose(0);
    const QString before = Umsatz.ArticleFileName;
    const QByteArray tisch = ArticleToRecord(UmsatzTestArticle("Tisch", 400, 250, 150)).Bytes();
    const struct {
        const char* file;
        QByteArray bytes;
        int record;
    } cases[] = {
        {"null.udb", QByteArray(4128, '\0'), 1},
        {"rest.udb", tisch + tisch + QByteArray(344, '\0'), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::WriteAll(Path(c.file), c.bytes);
        script.clearShown();
        script.fileName(Path(c.file));
        Choose(2);
        EXPECT_EQ(script.texts().last(),
                  QStringLiteral("Datei kann nicht gelesen werden\nDateistruktur falsch!\n"
                                 "Datensatz %1 ist leer: keine Artikelbezeichnung, kein Absatz, "
                                 "kein Preis, keine Kosten.")
                      .arg(c.record));
        EXPECT_EQ(Umsatz.ArticleFileName, before);
    }
    Choose(6);
    EXPECT_EQ(Cell(1, 2), "Tisch");
}

// The record panel takes no record of nothing (it would make the file
// refused on opening); a record with figures and no name it takes.
TEST_F(UmsatzFormTest, TheRecordPanelRefusesARecordOfNothing)
{
    ui::DialogScript script;
    const QString file = Path("neu.udb");
    script.fileName(file).yes();
    Choose(1);
    ASSERT_TRUE(form->PanelSatz->isVisible());
    const QString refusal = QStringLiteral(
        "Datensatz 1 ist leer: keine Artikelbezeichnung, kein Absatz, kein Preis, keine "
        "Kosten.\nBitte Daten eingeben oder „Abbruch“ wählen.");
    // Blank fields count 0; a name of blanks is no name.
    for (const char* name : {"", "   "}) {
        for (TBitBtn* button : {form->BitBtnSatzWeiter, form->BitBtnSatzEnde}) {
            form->Edit1Satz->SetText(QString::fromLatin1(name));
            form->Edit2Satz->SetText(QStringLiteral("0"));
            form->Edit3Satz->SetText(QString());
            form->Edit4Satz->SetText(QStringLiteral("0,00"));
            script.clearShown();
            button->Click();
            EXPECT_EQ(script.texts(), QStringList{refusal});
            EXPECT_TRUE(form->PanelSatz->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), form->Edit1Satz);
            EXPECT_EQ(testsupport::ReadAll(file), QByteArray());
        }
    }
    form->Edit1Satz->SetText(QString());
    form->Edit2Satz->SetText(QStringLiteral("5"));
    form->BitBtnSatzEnde->Click();
    EXPECT_FALSE(form->PanelSatz->isVisible());
    EXPECT_EQ(testsupport::ReadAll(file), ArticleToRecord(UmsatzTestArticle("", 5, 0, 0)).Bytes());
}

TEST_F(UmsatzFormTest, AFailedExampleCopyStopsBeforeTheList)
{
    ui::DialogScript script;
    QFile::remove(Path("demodb.dat"));
    Choose(0);
    EXPECT_EQ(script.texts(), QStringList{"Pfad nicht richtig, bitte Datei selbst öffnen!"});
    EXPECT_FALSE(Umsatz.ArticleFileOpen);
    EXPECT_FALSE(form->PanelStringGrid->isVisible());

    // A copy that cannot be written: an old copy is not listed instead.
    testsupport::WriteAll(Path("demodb.dat"), demo);
    QDir().mkdir(Path("umdbtemp.dat"));
    script.clearShown();
    Choose(0);
    EXPECT_EQ(script.texts(),
              QStringList{"Datei kann nicht gelesen werden\nDateistruktur falsch!"});
    EXPECT_FALSE(Umsatz.ArticleFileOpen);
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
}

TEST_F(UmsatzFormTest, AGroupThatCouldNotBeReadHoldsBackTheSummary)
{
    ui::DialogScript script;
    Choose(0);
    Choose(7);
    QFile::remove(Path("umdbtemp.dat"));
    form->ButtonZusammen->Click();
    EXPECT_EQ(script.texts().last(), "Erst Gruppen A, B und C auswerten!");
    EXPECT_EQ(script.texts().count("Fehler beim Lesen der Datei"), 3);
    EXPECT_FALSE(form->PanelBlatt->isVisible());
}

TEST_F(UmsatzFormTest, ArticleFileMadeChangedAndCutDownThenAnalysed)
{
    ui::DialogScript script;
    const QString file = Path("laden.udb");

    // A new file, and the first record entered at once.
    script.fileName(file).yes();
    Choose(1);
    EXPECT_EQ(testsupport::ReadAll(file), QByteArray());
    EXPECT_TRUE(form->PanelSatz->isVisible());
    EXPECT_EQ(form->LabelNr->Caption(), "1");
    EXPECT_EQ(form->LabelDatei->Caption(), file);
    EXPECT_EQ(form->Label3Satz->Caption(), "Verkaufspreis je Stück  €");
    EXPECT_EQ(form->Edit2Satz->Text().trimmed(), "0");

    // A bad amount is refused with the focus on its field; blanks count as 0.
    form->Edit1Satz->SetText(QStringLiteral("  Möbel-Set"));
    form->Edit2Satz->SetText(QStringLiteral("2,5"));
    form->Edit3Satz->SetText(QStringLiteral("100"));
    form->Edit4Satz->SetText(QString());
    form->BitBtnSatzWeiter->Click();
    EXPECT_EQ(script.texts().last(), "Fehler bei der Eingabe\nBitte korrigieren!\nAbsatz pro "
                                     "Periode (Stück): eine ganze Zahl ab 0");
    EXPECT_EQ(QApplication::focusWidget(), form->Edit2Satz);
    EXPECT_EQ(testsupport::ReadAll(file), QByteArray());
    form->Edit2Satz->SetText(QStringLiteral("40"));
    form->BitBtnSatzWeiter->Click();
    EXPECT_EQ(form->Edit4Satz->Text().trimmed(), "0,00");  // the next, empty record
    EXPECT_EQ(form->LabelNr->Caption(), "2");
    TArtikelSatz first;
    first.Name = QStringLiteral("  Möbel-Set");
    first.Quantity = 40;
    first.UnitPrice = 100;
    DeriveArticleFigures(first);
    EXPECT_EQ(testsupport::ReadAll(file), ArticleToRecord(first).Bytes());

    // "Abbruch" leaves no empty record behind.
    form->BitBtnSatzAbbruch->Click();
    EXPECT_FALSE(form->PanelSatz->isVisible());
    EXPECT_TRUE(form->PanelUmsatzEin->isVisible());
    EXPECT_EQ(testsupport::ReadAll(file).size(), 344);

    // Twenty more records through "ARTIKEL EINGEBEN / HINZUFüGEN".
    Choose(3);
    for (int i = 1; i <= 20; ++i) {
        form->Edit1Satz->SetText(QStringLiteral("Teil %1").arg(i));
        form->Edit2Satz->SetText(QString::number(10 * i));
        form->Edit3Satz->SetText(QStringLiteral("12,50"));
        form->Edit4Satz->SetText(QStringLiteral("7,5"));
        (i < 20 ? form->BitBtnSatzWeiter : form->BitBtnSatzEnde)->Click();
    }
    EXPECT_FALSE(form->PanelSatz->isVisible());
    EXPECT_EQ(testsupport::ReadAll(file).size(), 21 * 344);

    // Record 3 shown and changed; a number that is no whole number is
    // refused once and asked again with the text as typed.
    script.clearShown();
    script.input("zwei").input("3");
    Choose(5);
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[1].text, "Fehler bei der Eingabe\nBitte korrigieren!");
    EXPECT_EQ(script.last().caption, "ÄNDERN");
    EXPECT_EQ(script.last().inputDefault, "zwei");
    EXPECT_EQ(form->Edit1Satz->Text(), "Teil 2");
    EXPECT_EQ(form->Edit3Satz->Text(), "12,5");
    // A negative price is refused on its field and not stored.
    const QByteArray before = testsupport::ReadAll(file);
    script.clearShown();
    form->Edit3Satz->SetText(QStringLiteral("-5"));
    form->BitBtnSatzEnde->Click();
    EXPECT_EQ(script.texts(), QStringList{"Fehler bei der Eingabe\nBitte korrigieren!\n"
                                          "Verkaufspreis je Stück: eine Zahl ab 0"});
    EXPECT_TRUE(form->PanelSatz->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit3Satz);
    EXPECT_EQ(testsupport::ReadAll(file), before);
    form->Edit3Satz->SetText(QStringLiteral("0,5"));
    form->BitBtnSatzEnde->Click();
    TArtikelSatz changed;
    changed.Name = QStringLiteral("Teil 2");
    changed.Quantity = 20;
    changed.UnitPrice = 0.5;
    changed.VariableUnitCost = 7.5;
    DeriveArticleFigures(changed);
    EXPECT_EQ(testsupport::ReadAll(file).mid(2 * 344, 344), ArticleToRecord(changed).Bytes());
    // A tiny figure is shown again as typed, not in exponent form.
    script.input("3");
    Choose(5);
    form->Edit4Satz->SetText(QStringLiteral("0,0000001"));
    form->BitBtnSatzEnde->Click();
    script.input("3");
    Choose(5);
    EXPECT_EQ(form->Edit4Satz->Text(), "0,0000001");
    form->Edit4Satz->SetText(QStringLiteral("7,5"));
    form->BitBtnSatzEnde->Click();
    EXPECT_EQ(testsupport::ReadAll(file).mid(2 * 344, 344), ArticleToRecord(changed).Bytes());

    // Numbers not in the file change nothing, a cancelled box says nothing;
    // record 1 is deleted after the question naming it, "Nein" keeps it.
    script.clearShown();
    script.input("22");
    Choose(5);
    script.cancel();
    Choose(5);
    script.input("0");
    Choose(4);
    script.cancel();
    Choose(4);
    const QString question = "Datensatz 1 (Möbel-Set) wird aus der Datei gelöscht.\n"
                             "Wollen Sie ihn wirklich löschen?";
    script.input("1").no();
    Choose(4);
    EXPECT_EQ(testsupport::ReadAll(file).size(), 21 * 344);
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    // The deletion is reported over the list as the file holds it now.
    QString firstBehindReport;
    script.onShown = [&](const ui::DialogRecord& r) {
        if (r.text == "Löschung durchgeführt.")
            firstBehindReport = Cell(1, 2);
    };
    script.input("1").yes();
    Choose(4);
    script.onShown = nullptr;
    EXPECT_EQ(firstBehindReport, "Teil 1");
    EXPECT_EQ(script.texts(),
              (QStringList{"Geben Sie die Nummer des zu ändernden Datensatzes ein: ",
                           "Satznummer 22 nicht gefunden.\nDie Datei enthält 21 Datensätze.",
                           "Geben Sie die Nummer des zu ändernden Datensatzes ein: ",
                           "Nummer des zu löschenden Datensatzes: ",
                           "Satznummer 0 nicht gefunden.\nDie Datei enthält 21 Datensätze.",
                           "Nummer des zu löschenden Datensatzes: ",
                           "Nummer des zu löschenden Datensatzes: ", question,
                           "Nummer des zu löschenden Datensatzes: ", question,
                           "Löschung durchgeführt."}));
    const QByteArray bytes = testsupport::ReadAll(file);
    ASSERT_EQ(bytes.size(), 20 * 344);
    EXPECT_EQ(bytes.mid(344, 344), ArticleToRecord(changed).Bytes());
    EXPECT_EQ(Cell(1, 2), "Teil 1");

    // All twenty analysed, after the question for the fixed costs.
    script.clearShown();
    script.input("1000");
    Choose(7);
    EXPECT_EQ(script.last().caption, "Unternehmensfixkosten in  €");
    EXPECT_EQ(Umsatz.FixedCosts, 1000);
    EXPECT_EQ(form->StringGrid->RowCount(), 20 + 2);
    EXPECT_EQ(Cell(3, 2), "Teil 20");
    EXPECT_EQ(Cell(3, 21), "Teil 2");  // the lowest turnover last
    form->ButtonZusammen->Click();
    EXPECT_TRUE(SheetHas("UMSATZANALYSE"));

    // An existing name: the save dialog has asked before overwriting it, the
    // program asks no second time; only whether records are to be entered.
    script.clearShown();
    script.fileName(file).no();
    Choose(1);
    for (const QString& text : script.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("Überschreiben"))) << text.toStdString();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_NE(testsupport::ReadAll(file), bytes);
    // The new assortment's fixed costs are asked afresh, offered at 0 and
    // not at those of the file before.
    EXPECT_FALSE(Umsatz.FixedCostsSet);
    EXPECT_EQ(Umsatz.FixedCosts, 0);
}

// "Neue Fixkosten" reads its figure as the topic's fixed-cost fields do:
// what they refuse is refused once with their message and asked again as
// typed; Cancel keeps the statement on screen.
TEST_F(UmsatzFormTest, FixedCostBoxRefusesWhatTheFixedCostFieldsRefuse)
{
    ui::DialogScript script;
    Choose(0);
    Choose(7);
    Analyse(3);
    ASSERT_EQ(Cell(1, 4), "50.000 €");
    struct Refused {
        const char* typed;
        QString message;
    };
    const Refused cases[] = {
        {"60.000", QStringLiteral("Bitte Eingabe kontrollieren!")},
        {"abc", QStringLiteral("Bitte Eingabe kontrollieren!")},
        {"", QStringLiteral("Bitte Eingabe kontrollieren!")},
        {"-5000", QStringLiteral("Nur positive Eingaben erlaubt!")},
        {"12345678901234567", rtl::ResultsTooLargeMessage()},
        {"1e300", rtl::ResultsTooLargeMessage()},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.typed);
        script.clearShown();
        script.input(QString::fromLatin1(c.typed)).cancel();
        form->BitBtn8->Click();
        ASSERT_EQ(script.shown().size(), 3);
        EXPECT_EQ(script.shown()[0].inputDefault, "50000");
        EXPECT_EQ(script.shown()[1].text, c.message);
        EXPECT_EQ(script.shown()[2].inputDefault, QString::fromLatin1(c.typed));
        EXPECT_EQ(Umsatz.FixedCosts, 50000);
        EXPECT_EQ(Cell(1, 4), "50.000 €");
        EXPECT_EQ(Cell(1, 5), "72.600 €");
    }
    script.clearShown();
    script.input("3000000000");
    form->BitBtn8->Click();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(Cell(1, 4), "3.000.000.000 €");
    EXPECT_EQ(Cell(0, 5), "= Verlust:");
    EXPECT_EQ(Cell(1, 5), "-2.999.877.400 €");
    script.input("60000,5");
    form->BitBtn8->Click();
    EXPECT_EQ(Umsatz.FixedCosts, 60000.5);
    // The box offers the figure with every digit it holds.
    script.cancel();
    form->BitBtn8->Click();
    EXPECT_EQ(script.last().inputDefault, "60000,5");
}

// An article file whose stored turnover and margin were changed contradicts
// itself and is refused; the file as saved shows what its figures give.
TEST_F(UmsatzFormTest, AnOpenedFileShowsWhatItsOwnFiguresGive)
{
    ui::DialogScript script;
    rtl::TRecord changed = ArticleToRecord(UmsatzTestArticle("A1", 100, 50, 30));
    changed.SetDouble(260, 7777);
    changed.SetDouble(312, -12345);
    const QString file = Path("geaendert.udb");
    const QByteArray second = ArticleToRecord(UmsatzTestArticle("B2", 10, 10, 5)).Bytes();
    testsupport::WriteAll(file, changed.Bytes() + second);
    script.fileName(file);
    Choose(2);
    EXPECT_EQ(script.texts().last(), "Datei kann nicht gelesen werden\nDateistruktur falsch!\n"
                                     "Datensatz 1: Umsatz und Deckungsbeiträge passen nicht zu "
                                     "Absatz, Preis und Kosten.");
    EXPECT_FALSE(Umsatz.ArticleFileOpen);
    testsupport::WriteAll(file,
                          ArticleToRecord(UmsatzTestArticle("A1", 100, 50, 30)).Bytes() + second);
    script.fileName(file);
    Choose(2);
    EXPECT_EQ(script.texts().last(), "Datei wurde geöffnet!");
    Choose(6);
    EXPECT_EQ(Cell(6, 2), "5.000,00 €");
    EXPECT_EQ(Cell(7, 2), "2.000,00 €");

    // The fixed costs asked for the file: "60.000" is refused as the field
    // refuses it, 60000 taken.
    script.clearShown();
    script.input("60.000").input("60000");
    Choose(7);
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[1].text, "Bitte Eingabe kontrollieren!");
    EXPECT_EQ(Cell(3, 2), "A1");
    EXPECT_EQ(Cell(4, 2), "5.000,00");
    EXPECT_EQ(Cell(5, 2), "98,0");
    Analyse(3);
    EXPECT_EQ(Cell(1, 1), "5.100 €");
    EXPECT_EQ(Cell(1, 4), "60.000 €");
    EXPECT_EQ(Cell(1, 5), "-57.950 €");
}

// Enter in the record panel moves from field to field in the order of
// Tab, each figure replacing what the field showed, then presses
// "weitere Datensätze eingeben".
TEST_F(UmsatzFormTest, EnterMovesThroughTheRecordPanelAsTabDoes)
{
    ui::DialogScript script;
    const QString file = Path("enter.udb");
    script.fileName(file).yes();
    Choose(1);
    ASSERT_EQ(QApplication::focusWidget(), form->Edit1Satz);
    const QStringList tabs = testing_ui::tabRound().mid(0, 5);
    form->Edit1Satz->SetFocus();
    QStringList enters{QApplication::focusWidget()->objectName()};
    testing_ui::type(QStringLiteral("Tisch"));
    for (const char* figure : {"400", "250", "150"}) {
        testing_ui::enter();
        enters << QApplication::focusWidget()->objectName();
        testing_ui::type(QString::fromLatin1(figure));
    }
    testing_ui::enter();
    enters << QApplication::focusWidget()->objectName();
    EXPECT_EQ(enters, tabs);
    EXPECT_EQ(enters.last(), "BitBtnSatzWeiter");
    EXPECT_EQ(form->Edit1Satz->Text(), "Tisch");
    EXPECT_EQ(form->Edit2Satz->Text(), "400");
    EXPECT_EQ(form->Edit3Satz->Text(), "250");
    EXPECT_EQ(form->Edit4Satz->Text(), "150");
    testing_ui::enter();
    EXPECT_EQ(form->LabelNr->Caption(), "2");
    EXPECT_EQ(testsupport::ReadAll(file),
              ArticleToRecord(UmsatzTestArticle("Tisch", 400, 250, 150)).Bytes());
    EXPECT_TRUE(script.shown().size() == 2) << script.texts().join('|').toStdString();

    // "Abbruch" over a typed record asks first; "Nein" keeps the panel.
    testing_ui::type(QStringLiteral("Stuhl"));
    script.no();
    form->BitBtnSatzAbbruch->Click();
    EXPECT_EQ(script.last().text, ui::StartOverQuestion());
    EXPECT_TRUE(form->PanelSatz->isVisible());
    EXPECT_EQ(form->Edit1Satz->Text(), "Stuhl");
    script.yes();
    form->BitBtnSatzAbbruch->Click();
    EXPECT_FALSE(form->PanelSatz->isVisible());
    EXPECT_FALSE(ui::HasTypedWork(form));
}

TEST_F(UmsatzFormTest, HelpAndFixedCostsOnEveryOpening)
{
    QList<std::pair<QString, int>> calls;
    ui::SetHelpHandler([&](const QString& file, int context) { calls.append({file, context}); });
    form->SpeedButton2->Click();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(calls, (QList<std::pair<QString, int>>{{"/opt/quarvel/qwix1.hlp", 130}}));

    Umsatz.FixedCostsSet = true;
    form->FormCreate();
    EXPECT_FALSE(Umsatz.FixedCostsSet);
}

}  // namespace
