// "Lagerkennzahlen" as the user drives it: choices, entry with the
// end-stock fields, evaluation, both tables, print, save and reload.
#include "procurement/Besch.h"
#include "procurement/Beschaffung.h"

#include "rtl/Format.h"
#include "rtl/HeldDigits.h"
#include "shell/drucken.h"
#include "testsupport/TestFiles.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "procurement/tests/BeschPrintRecording.h"
#include "procurement/tests/BeschReadable.h"
#include "testsupport/PrintQString.h"

namespace {

class KennzahlForm : public testsupport::TopicFormFixture<TFormBeschaffung> {
protected:
    KennzahlForm() : TopicFormFixture(RegisterBeschaffung, FormBeschaffung, BeschQuitConfirmed) {}

    TEdit* Edit(int field) const { return form->KennzahlEdit(field); }
    TEdit* RunTimeEdit(int j) const
    {
        return form->findChild<TEdit*>(QStringLiteral("ed_%1").arg(j));
    }
    QString Cell(int c, int r) const { return form->StringGrid->Cells(c, r); }

    // Average stock, turnover, storage days, interest rate and interest of
    // the first article, as the storage table shows them.
    QStringList StorageRow() const
    {
        QStringList row = form->StringGrid->Rows(2).mid(1);
        for (QString& cell : row)
            cell = cell.trimmed();
        return row;
    }

    // Count 1, stocks from opening and end stocks, Wareneinsatz "DIREKT",
    // rate 8: opening 10000, end stocks 20000 and 30000, use 120000.
    void enterCase(ui::DialogScript& script)
    {
        form->ButtonKennzahlen->Click();
        form->RadioGroupKennzahlBestand->SetItemIndex(0);
        script.input(QStringLiteral("8"));
        form->RadioGroupKennzahlZins->SetItemIndex(0);
        form->BitBtnKennzahlDaten->Click();
        Edit(1)->SetText(QStringLiteral("10000"));
        Edit(2)->SetText(QStringLiteral("2"));
        form->BitBtnKennzahlEndBestand->Click();
        ASSERT_NE(RunTimeEdit(2), nullptr);
        RunTimeEdit(1)->SetText(QStringLiteral("20000"));
        testing_ui::enter();
        RunTimeEdit(2)->SetText(QStringLiteral("30000"));
        script.yes();
        testing_ui::enter();
        Edit(4)->SetText(QStringLiteral("120000"));
        form->BitBtnKennzahlOK->Click();
        form->BitBtnKennzahl->Click();
    }

    // The example: opening stock 100, end stocks 200 and 300, Wareneinsatz
    // 1800, overhead 180, profit markup 5 %, interest 9 %.
    void enterExample(ui::DialogScript& script)
    {
        form->ButtonKennzahlen->Click();
        form->RadioGroupKennzahlBestand->SetItemIndex(0);
        form->RadioGroupKennzahlHaKosten->SetItemIndex(0);
        script.input(QStringLiteral("9"));
        form->RadioGroupKennzahlZins->SetItemIndex(0);
        form->BitBtnKennzahlDaten->Click();
        ASSERT_TRUE(form->PanelKennzahlPerioden->Visible());
        Edit(1)->SetText(QStringLiteral("100"));
        Edit(2)->SetText(QStringLiteral("2"));
        Edit(4)->SetText(QStringLiteral("1800"));
        Edit(9)->SetText(QStringLiteral("180"));
        Edit(11)->SetText(QStringLiteral("5"));
        form->BitBtnKennzahlEndBestand->Click();
        ASSERT_NE(RunTimeEdit(2), nullptr);
        EXPECT_EQ(form->findChild<TLabel*>(QStringLiteral("la_2"))->Caption(),
                  "Endbestand Periode Nr. 2");
        EXPECT_EQ(Focused(), RunTimeEdit(1));
        // The fields lie below the choice panel, none across its edge.
        const int panelBottom = form->PanelKennZahl->geometry().bottom();
        for (int j = 1; j <= 2; ++j)
            for (const char* prefix : {"la_", "ed_"})
                EXPECT_GT(form->findChild<QWidget*>(prefix + QString::number(j))->y(), panelBottom)
                    << prefix << j;
        RunTimeEdit(1)->SetText(QStringLiteral("200"));
        testing_ui::enter();
        EXPECT_EQ(Focused(), RunTimeEdit(2));
        RunTimeEdit(2)->SetText(QStringLiteral("300"));
        script.yes();
        testing_ui::enter();
        EXPECT_EQ(Edit(3)->Text(), "200,00");
        // The keys go to the average the stocks gave, its text selected.
        EXPECT_EQ(Focused(), Edit(3));
        EXPECT_EQ(Edit(3)->selectedText(), "200,00");
        EXPECT_EQ(Edit(7)->Text(), "300");
        EXPECT_FALSE(RunTimeEdit(1)->Visible());
        form->BitBtnKennzahlOK->Click();
        EXPECT_FALSE(form->PanelKennzahlPerioden->Visible());
    }
};

TEST_F(KennzahlForm, ExampleEvaluatedPrintedSavedAndReloaded)
{
    ui::DialogScript script;
    enterExample(script);
    EXPECT_EQ(script.shown().value(0).caption, "Kalkulationszinsfuß");

    form->BitBtnKennzahl->Click();
    EXPECT_TRUE(form->PanelKennzahlAus->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "LAGERKENNZAHLEN");
    EXPECT_EQ(form->LabelKennzahlAus1->Caption(), "JAHRESZINSSATZ:   9,00 %");
    const QStringList storageRow = {
        " 1",           "       200,00 €", "         9,00", "        40,00", "         1,00",
        "       2,00 €"};
    EXPECT_EQ(form->StringGrid->Rows(2), storageRow);

    form->BitBtnEinsatz->Click();
    const QStringList economyRow = {" 1",    "         200,00 €", "    9,00", "       1.800,00 €",
                                    "10,00", "     1.980,00 €",   " 5,00",    "        99,00 €"};
    EXPECT_EQ(form->StringGrid->Rows(2), economyRow);

    // Print: landscape during the job, the interest line above the grid.
    {
        bool landscape = false;
        BeschPrintRecording print([&landscape] { landscape = ForceLandscape; });
        form->SpeedButtonKennzahlDrucken->Click();
        EXPECT_TRUE(landscape);
        EXPECT_FALSE(ForceLandscape);
        EXPECT_TRUE(print.printed(QStringLiteral("JAHRESZINSSATZ:   9,00 %")));
    }

    // Save, reopen the panel (which clears everything), load, evaluate.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("beispiel.lkz"));
    script.fileName(path);
    form->BitBtnKennzahlNeu->Click();
    ASSERT_TRUE(form->BitBtnKennzahlSpeichern->Visible());
    form->BitBtnKennzahlSpeichern->SetFocus();
    form->BitBtnKennzahlSpeichern->Click();
    // Saved is said, and the next Enter evaluates rather than saves again.
    EXPECT_EQ(script.last().text, "Datei wurde gespeichert!");
    EXPECT_EQ(Focused(), form->BitBtnKennzahl);
    const ui::DialogRecord save = script.shown().value(script.shown().size() - 2);
    EXPECT_EQ(save.kind, ui::DialogKind::Save);
    EXPECT_EQ(save.caption, "Lagerkennzahlen");
    EXPECT_EQ(save.initialDir, "/home/lern/quarvel/daten/Beschaffung/Kennzahlen");
    EXPECT_EQ(save.defaultExt, "lkz");
    EXPECT_EQ(save.filter, "Lagerkennzahlen|*.lkz");

    form->ButtonKennzahlen->Click();
    EXPECT_EQ(Besch.Kennzahl.AvgStock[1], 0);
    script.fileName(path);
    form->BitBtnKennzahlDatei->Click();
    EXPECT_EQ(script.last().kind, ui::DialogKind::Open);
    EXPECT_EQ(form->RadioGroupKennzahlBestand->ItemIndex(), 0);
    EXPECT_EQ(form->RadioGroupKennzahlHaKosten->ItemIndex(), 0);
    EXPECT_EQ(form->RadioGroupKennzahlZins->ItemIndex(), 0);  // known, not asked again
    EXPECT_TRUE(form->BitBtnKennzahl->Visible());
    EXPECT_EQ(Focused(), form->BitBtnKennzahl);
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(form->StringGrid->Rows(2), storageRow);
    form->BitBtnEinsatz->Click();
    EXPECT_EQ(form->StringGrid->Rows(2), economyRow);

    // A file that does not fit changes nothing.
    const QString badPath = dir.filePath(QStringLiteral("falsch.lkz"));
    testsupport::WriteAll(badPath, "durchlaeufe=13\r\n");
    script.fileName(badPath);
    form->BitBtnKennzahlDatei->Click();
    EXPECT_EQ(script.last().text, "Keine passende Datei gewählt!");
    EXPECT_EQ(Besch.Kennzahl.ArticleCount, 1);
    EXPECT_EQ(Besch.Kennzahl.AvgStock[1], 200);

    // A file without a rate shows the rate as not known.
    const QString noRatePath = dir.filePath(QStringLiteral("ohne.lkz"));
    testsupport::WriteAll(noRatePath,
                          testsupport::ReadAll(path).replace("zinssatz=9", "zinssatz=0"));
    script.fileName(noRatePath);
    form->BitBtnKennzahlDatei->Click();
    EXPECT_EQ(script.last().kind, ui::DialogKind::Open);
    EXPECT_EQ(form->RadioGroupKennzahlZins->ItemIndex(), 1);
    form->BitBtnKennzahl->Click();
    EXPECT_FALSE(form->LabelKennzahlAus1->Visible());
}

// A figure past the digits held would come back cut to 15 digits: the
// entry refuses it where it is taken, as typed; the save refuses a case
// holding one (as a figure computed from others can be) before its dialog.
TEST_F(KennzahlForm, FiguresNotHeldAreNeitherTakenNorSaved)
{
    ui::DialogScript script;
    enterExample(script);
    form->BitBtnKennzahlDaten->Click();
    Edit(4)->SetText(QStringLiteral("12345678901234567"));
    script.clearShown();
    form->BitBtnKennzahlOK->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, rtl::ResultsTooLargeMessage());
    EXPECT_TRUE(form->PanelKennzahlPerioden->Visible());
    EXPECT_EQ(Edit(4)->Text(), "12345678901234567");
    EXPECT_EQ(Focused(), Edit(4));
    Edit(4)->SetText(QStringLiteral("1800"));
    form->BitBtnKennzahlOK->Click();
    ASSERT_FALSE(form->PanelKennzahlPerioden->Visible());

    Besch.Kennzahl.Turnover[1] = 12345678901234567.0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gross.lkz"));
    script.clearShown();
    script.fileName(path);
    form->BitBtnKennzahlSpeichern->Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, rtl::ResultsTooLargeMessage());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(script.pending(), 1);
}

TEST_F(KennzahlForm, ChoicesShowTheirWholeTexts)
{
    form->ButtonKennzahlen->Click();
    for (TRadioGroup* group : {form->RadioGroupMaterial, form->RadioGroupKennzahlBestand,
                               form->RadioGroupKennzahlWarenEinsatz,
                               form->RadioGroupKennzahlHaKosten, form->RadioGroupKennzahlZins})
        for (int i = 0; i < group->Items().size(); ++i)
            EXPECT_EQ(group->Button(i)->text(), group->Items()[i])
                << group->Caption().toStdString();
}

TEST_F(KennzahlForm, EntryChecksAndNavigation)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    EXPECT_TRUE(form->Memo->Visible());
    EXPECT_EQ(form->Memo->Lines().value(1),
              "Mit diesem Programm können Sie folgende Lagerkennzahlen berechnen:");

    // Quantity units change the stock captions.
    form->RadioGroupMaterial->SetItemIndex(1);
    EXPECT_EQ(form->KennzahlLabel(1)->Caption(), "Anfangsbestand in ME");
    EXPECT_EQ(form->KennzahlLabel(4)->Caption(), "Wareneinsatz in ME");
    EXPECT_TRUE(form->CheckBoxPreis->Visible());

    // One period: both ends of the list, after storing the period.
    form->BitBtnKennzahlDaten->Click();
    Edit(3)->SetText(QStringLiteral("50"));
    Edit(4)->SetText(QStringLiteral("500"));
    form->BitBtnKennzahlVor->Click();
    form->BitBtnKennzahlZurueck->Click();
    EXPECT_EQ(script.texts(),
              QStringList({"Ende der Zahl der\nArtikel/Unternehmen/Perioden erreicht!",
                           "Anfang der Zahl der\nArtikel/Unternehmen/Perioden erreicht!"}));
    EXPECT_EQ(Besch.Kennzahl.AvgStock[1], 50);

    // A negative stock or use is refused where it stands (it gave a
    // negative turnover and storage time).
    for (int field : {3, 4}) {
        script.clearShown();
        const QString before = Edit(field)->Text();
        Edit(field)->SetText(QStringLiteral("-5000"));
        form->BitBtnKennzahlOK->Click();
        EXPECT_EQ(script.texts(),
                  QStringList{form->KennzahlLabel(field)->Caption().trimmed() +
                              QStringLiteral(":\nEingabe nicht korrekt.\nBitte überprüfen!")});
        EXPECT_TRUE(form->PanelKennzahlPerioden->Visible());
        EXPECT_EQ(Focused(), Edit(field));
        EXPECT_EQ(Edit(field)->selectedText(), "-5000");
        Edit(field)->SetText(before);
    }

    // "Auswertung" waits for the end of the entry.
    script.clearShown();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(script.last().text, "Bitte erst Eingabe beenden!");

    // Field checks on leaving a field.
    form->RadioGroupKennzahlBestand->SetItemIndex(0);
    form->RadioGroupKennzahlHaKosten->SetItemIndex(1);
    form->CheckBoxPreis->SetChecked(true);
    struct Case {
        int field;
        const char* text;
        const char* message;  // nullptr: taken
    };
    const Case cases[] = {
        {2, "13", "Zahl muß zwischen 1 und 12 liegen!"},
        {2, "0", "Zahl muß zwischen 1 und 12 liegen!"},
        {2, "12", nullptr},
        {10, "100", "Zahl muß zwischen 0 und 100 liegen!"},
        {10, "99,5", nullptr},
        {12, "-1", "Eingabe nicht korrekt.\nBitte überprüfen!\nPreis pro ME: eine Zahl ab 0"},
        {12, "x", "Eingabe nicht korrekt.\nBitte überprüfen!\nPreis pro ME: eine Zahl ab 0"},
        {12, "7,5", nullptr},
        {11, "-1", "Zahl muß positiv sein!"},
    };
    for (const Case& c : cases) {
        script.clearShown();
        Edit(c.field)->SetFocus();
        testing_ui::processEvents();
        Edit(c.field)->SetText(QString::fromUtf8(c.text));
        Edit(1)->SetFocus();
        testing_ui::processEvents();
        if (c.message) {
            EXPECT_EQ(script.texts(), QStringList{QString::fromUtf8(c.message)})
                << c.field << c.text;
            EXPECT_EQ(Focused(), Edit(c.field)) << c.field << c.text;
        } else {
            EXPECT_TRUE(script.shown().isEmpty()) << c.field << c.text;
        }
    }

    // "Berechnen" without a count of end stocks.
    Edit(11)->SetText(QStringLiteral("5"));
    Edit(1)->SetFocus();
    testing_ui::processEvents();
    script.clearShown();
    Edit(2)->SetText(QStringLiteral("0"));
    form->BitBtnKennzahlEndBestand->Click();
    EXPECT_EQ(script.texts().value(0), "Erst Zahl der Endbestände eintragen");

    // Every row the choices show, and the end-stock fields, on this small
    // form too: no row below the panel's edge, no field off the form.
    EXPECT_EQ(beschtest::Unreadable(testsupport::AuditWindow(form)), QStringList());
    form->RadioGroupKennzahlWarenEinsatz->SetItemIndex(1);
    Edit(2)->SetText(QStringLiteral("3"));
    form->BitBtnKennzahlEndBestand->Click();
    ASSERT_NE(RunTimeEdit(3), nullptr);
    EXPECT_EQ(beschtest::Unreadable(testsupport::AuditWindow(form)), QStringList());
}

// After "Berechnen" the average shown follows a changed opening stock: the
// field and the evaluation read (130 + 200 + 300) / 3 = 210, not 200.
TEST_F(KennzahlForm, AverageShownFollowsAChangedOpeningStock)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->RadioGroupKennzahlBestand->SetItemIndex(0);
    form->BitBtnKennzahlDaten->Click();
    Edit(1)->SetText(QStringLiteral("100"));
    Edit(2)->SetText(QStringLiteral("2"));
    Edit(4)->SetText(QStringLiteral("1800"));
    form->BitBtnKennzahlEndBestand->Click();
    ASSERT_NE(RunTimeEdit(2), nullptr);
    RunTimeEdit(1)->SetText(QStringLiteral("200"));
    testing_ui::enter();
    RunTimeEdit(2)->SetText(QStringLiteral("300"));
    script.yes();
    testing_ui::enter();
    ASSERT_EQ(Edit(3)->Text(), "200,00");
    Edit(1)->SetFocus();
    Edit(1)->SetText(QStringLiteral("130"));
    Edit(4)->SetFocus();
    testing_ui::processEvents();
    EXPECT_EQ(Edit(3)->Text(), "210,00");
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(StorageRow().value(0), "210,00 €");
}

// Stocks and goods used in the billions: the row that overflows stays on
// screen under its message, and both tables show every amount whole.
TEST_F(KennzahlForm, AmountsInTheBillionsStayWholeInBothTables)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->RadioGroupKennzahlBestand->SetItemIndex(1);
    form->RadioGroupKennzahlHaKosten->SetItemIndex(0);
    script.input(QStringLiteral("9"));
    form->RadioGroupKennzahlZins->SetItemIndex(0);
    form->BitBtnKennzahlDaten->Click();
    Edit(3)->SetText(QStringLiteral("1000000000000"));
    Edit(4)->SetText(QStringLiteral("1000000000000"));
    Edit(9)->SetText(QStringLiteral("180"));
    Edit(11)->SetText(QStringLiteral("5"));
    form->BitBtnKennzahlOK->Click();
    script.clearShown();

    // No size rule of the table's own: no message over a table shown.
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(script.shown().size(), 0);
    EXPECT_EQ(Cell(1, 2).trimmed(), "1.000.000.000.000,00 €");
    EXPECT_EQ(Cell(5, 2).trimmed(), "90.000.000.000,00 €");
    EXPECT_EQ(beschtest::Unreadable(testsupport::AuditWindow(form)), QStringList());
    form->BitBtnEinsatz->Click();
    EXPECT_EQ(beschtest::Unreadable(testsupport::AuditWindow(form)), QStringList());
}

// Evaluated with the keyboard: the focus goes into the output ("Neue
// Eingabe"), never onto a top button that the next Enter or Space would press.
// "Neue Eingabe" leaves the focus on "Eingabe". A file of an older version
// opened over a case with overhead and rate shows neither (it holds
// none), and a damaged file leaves the tables on screen as they were.
TEST_F(KennzahlForm, OlderAndDamagedFilesOverAnotherCase)
{
    ui::DialogScript script;
    enterExample(script);
    form->BitBtnKennzahl->Click();
    form->BitBtnKennzahlNeu->Click();
    EXPECT_EQ(Focused(), form->BitBtnKennzahlDaten);

    // A cancelled save says nothing.
    script.clearShown();
    script.cancel();
    form->BitBtnKennzahlSpeichern->Click();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Save);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alt.lkz"));
    script.fileName(path);
    form->BitBtnKennzahlSpeichern->Click();
    // One article: five header lines, ten article lines, thirteen stocks.
    QStringList older =
        QString::fromLatin1(testsupport::ReadAll(path)).split(QStringLiteral("\r\n"));
    testsupport::WriteAll(path, older.mid(0, 28).join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    script.fileName(path);
    form->BitBtnKennzahlDatei->Click();
    EXPECT_EQ(script.last().kind, ui::DialogKind::Open);
    EXPECT_EQ(form->RadioGroupKennzahlHaKosten->ItemIndex(), 2);
    EXPECT_EQ(form->RadioGroupKennzahlZins->ItemIndex(), 1);
    form->BitBtnKennzahl->Click();
    EXPECT_FALSE(form->LabelKennzahlAus1->Visible());
    form->BitBtnEinsatz->Click();
    const QStringList economy = form->StringGrid->Rows(2);
    EXPECT_EQ(economy.value(4), " ");  // no overhead rate
    EXPECT_EQ(economy.value(7), " ");  // no profit

    const QString damaged = dir.filePath(QStringLiteral("kaputt.lkz"));
    testsupport::WriteAll(damaged, testsupport::ReadAll(path).replace("=", "=\x01"));
    script.fileName(damaged);
    form->BitBtnKennzahlDatei->Click();
    EXPECT_EQ(script.last().text, "Keine passende Datei gewählt!");
    EXPECT_TRUE(form->StringGrid->Visible());
    EXPECT_EQ(form->StringGrid->Rows(2), economy);
    form->BitBtnEinsatz->Click();
    EXPECT_EQ(form->StringGrid->Rows(2), economy);
}

TEST_F(KennzahlForm, KeyboardEvaluationLeavesTheFocusInTheOutput)
{
    ui::DialogScript script;
    enterExample(script);
    form->BitBtnKennzahl->SetFocus();
    ASSERT_EQ(Focused(), form->BitBtnKennzahl);
    testing_ui::enter();
    testing_ui::processEvents();
    EXPECT_TRUE(form->PanelKennzahlAus->Visible());
    EXPECT_EQ(form->PanelStringGridTitel->Caption(), "LAGERKENNZAHLEN");
    EXPECT_EQ(Focused(), form->BitBtnKennzahlNeu) << Focused()->objectName().toStdString();
}

// What another sub-program left on the shared grid (the ABC choice whose
// file dialog was cancelled hides the grid) never hides the key-figure
// tables: both show on screen what print would print.
TEST_F(KennzahlForm, TablesShowAfterWhatOtherSubProgramsLeft)
{
    struct Case {
        const char* what;
        std::function<void(ui::DialogScript&)> before;
    };
    const Case cases[] = {
        {"nothing", [](ui::DialogScript&) {}},
        {"ABC, existing file chosen, dialog cancelled",
         [this](ui::DialogScript& script) {
             form->ButtonABC->Click();
             script.cancel();
             form->RadioGroupABC->SetItemIndex(2);
         }},
        {"ABC, example listed",
         [this](ui::DialogScript&) {
             form->ButtonABC->Click();
             form->RadioGroupABC->SetItemIndex(0);
         }},
    };
    // The ABC choice makes its folder: in a folder of the test's own.
    QTemporaryDir data;
    Besch.BeschDataDir = data.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::DialogScript script;
        c.before(script);
        form->ButtonKennzahlen->Click();
        form->BitBtnKennzahlDaten->Click();
        Edit(3)->SetText(QStringLiteral("20000"));
        Edit(4)->SetText(QStringLiteral("120000"));
        form->BitBtnKennzahlOK->Click();
        form->BitBtnKennzahl->Click();
        for (TBitBtn* table : {form->BitBtnUmschlag, form->BitBtnEinsatz}) {
            table->Click();
            testing_ui::processEvents();
            EXPECT_TRUE(form->StringGrid->isVisible()) << table->Caption().toStdString();
            EXPECT_EQ(Cell(0, 2), " 1");
        }
    }
}

// A case corrected after its first evaluation is the case saved and
// reopened; the interest rate and the other choices keep what they hide;
// the keys after the end-of-list message.
const QStringList kKennzahlFirst = {"20.000,00 €", "6,00", "60,00", "1,33", "266,67 €"};
const QStringList kKennzahlCorrected = {"30.000,00 €", "4,00", "90,00", "2,00", "600,00 €"};

TEST_F(KennzahlForm, CorrectedCaseSavedReopensAsOnScreen)
{
    ui::DialogScript script;
    enterCase(script);
    EXPECT_EQ(StorageRow(), kKennzahlFirst);

    form->BitBtnKennzahlNeu->Click();
    form->BitBtnKennzahlDaten->Click();
    EXPECT_EQ(Edit(1)->Text(), "10000");
    Edit(1)->SetText(QStringLiteral("40000"));
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(StorageRow(), kKennzahlCorrected);

    form->BitBtnKennzahlNeu->Click();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("korrigiert.lkz"));
    script.fileName(path);
    form->BitBtnKennzahlSpeichern->Click();
    const QByteArray file = testsupport::ReadAll(path);
    EXPECT_TRUE(file.contains("anfangsbestand(1)=40000")) << file.toStdString();
    EXPECT_FALSE(file.contains("=10000")) << file.toStdString();

    form->ButtonKennzahlen->Click();
    script.fileName(path);
    form->BitBtnKennzahlDatei->Click();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(StorageRow(), kKennzahlCorrected);
    form->BitBtnKennzahlNeu->Click();
    form->BitBtnKennzahlDaten->Click();
    EXPECT_EQ(Edit(1)->Text(), "40000");
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(StorageRow(), kKennzahlCorrected);
}

// The opening stock of the stock block is one figure: a file whose two
// copies of it disagree was not written by a save.
TEST_F(KennzahlForm, FileWithContradictingOpeningStocksIsRefused)
{
    ui::DialogScript script;
    enterCase(script);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fall.lkz"));
    script.fileName(path);
    form->BitBtnKennzahlSpeichern->Click();
    QByteArray bytes = testsupport::ReadAll(path);
    ASSERT_TRUE(bytes.contains("anfangsbestand(1)=10000"));

    const QString bad = dir.filePath(QStringLiteral("widerspruch.lkz"));
    testsupport::WriteAll(
        bad, QByteArray(bytes).replace("anfangsbestand(1)=10000", "anfangsbestand(1)=40000"));
    KennzahlState s;
    EXPECT_FALSE(LoadKeyFigureFile(s, bad));
    EXPECT_TRUE(LoadKeyFigureFile(s, path));
}

// The rate box offers the rate typed before; Abbrechen leaves the rate
// not known, never "bekannt" with 0 %.
TEST_F(KennzahlForm, InterestChoiceKeepsTheRateItHides)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    script.input(QStringLiteral("8"));
    form->RadioGroupKennzahlZins->SetItemIndex(0);
    form->BitBtnKennzahlDaten->Click();
    Edit(3)->SetText(QStringLiteral("20000"));
    Edit(4)->SetText(QStringLiteral("120000"));
    form->RadioGroupKennzahlZins->SetItemIndex(1);
    EXPECT_EQ(Besch.Kennzahl.YearInterestPercent, 0);

    script.cancel();
    form->RadioGroupKennzahlZins->SetItemIndex(0);
    EXPECT_EQ(script.last().inputDefault, "8");
    EXPECT_EQ(form->RadioGroupKennzahlZins->ItemIndex(), 1);
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahl->Click();
    EXPECT_FALSE(form->LabelKennzahlAus1->Visible());
    EXPECT_EQ(StorageRow().value(3), "0,00");

    form->BitBtnKennzahlNeu->Click();
    script.input(QStringLiteral("8"));
    form->RadioGroupKennzahlZins->SetItemIndex(0);
    EXPECT_EQ(script.last().inputDefault, "8");
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(form->LabelKennzahlAus1->Caption(), "JAHRESZINSSATZ:   8,00 %");
    EXPECT_EQ(StorageRow().value(3), "1,33");
}

// "Ja" to the start-over question of a choice starts an empty case: no
// table of the articles before can be shown.
TEST_F(KennzahlForm, YesToTheStartOverOfAChoiceStartsAnEmptyCase)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->RadioGroupKennzahlHaKosten->SetItemIndex(0);
    form->BitBtnKennzahlDaten->Click();
    Edit(3)->SetText(QStringLiteral("20000"));
    Edit(4)->SetText(QStringLiteral("120000"));
    Edit(9)->SetText(QStringLiteral("1000"));
    Edit(11)->SetText(QStringLiteral("5"));
    ui::MarkWorkTyped(form);
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahl->Click();
    form->BitBtnKennzahlNeu->Click();

    script.yes();
    form->RadioGroupKennzahlHaKosten->SetItemIndex(1);
    EXPECT_TRUE(script.last().text.contains("Wollen Sie trotzdem neu beginnen?"));
    EXPECT_FALSE(form->BitBtnKennzahl->Visible());
    EXPECT_EQ(Besch.Kennzahl.AvgStock[1], 0);
    EXPECT_EQ(Besch.Kennzahl.GoodsUsed[1], 0);
    form->BitBtnKennzahlDaten->Click();
    for (int field : {3, 4, 10, 11})
        EXPECT_EQ(Edit(field)->Text().trimmed().remove(u'0'), QString()) << field;
}

// After "Ende der Zahl … erreicht!" the keys stay in the entry: the next
// figure typed never changes the count of articles.
TEST_F(KennzahlForm, EndOfListKeepsTheKeysInTheEntry)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->BitBtnKennzahlDaten->Click();
    Edit(3)->SetText(QStringLiteral("20000"));
    Edit(4)->SetText(QStringLiteral("120000"));
    form->BitBtnKennzahlVor->SetFocus();
    testing_ui::enter();
    testing_ui::processEvents();
    EXPECT_EQ(script.last().text, "Ende der Zahl der\nArtikel/Unternehmen/Perioden erreicht!");
    EXPECT_NE(Focused(), form->SpinEditKennzahl);
    EXPECT_NE(Focused(), form->EditKennzahlPerioden);
    EXPECT_EQ(Focused(), form->BitBtnKennzahlOK);
}

// The count box goes on to "Eingabe" by Enter; the end-stock fields take
// their figure by Tab, Shift+Tab and the arrows as by Enter, the last one
// with the question whether to take them over.
TEST_F(KennzahlForm, CountByEnterAndEndStocksLeftByKeys)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    ASSERT_EQ(Focused(), form->SpinEditKennzahl);
    testing_ui::enter();
    EXPECT_EQ(Focused(), form->BitBtnKennzahlDaten);
    form->RadioGroupKennzahlBestand->SetItemIndex(0);
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        form->BitBtnKennzahlDaten->Click();
        Edit(1)->SetText(QStringLiteral("100"));
        Edit(2)->SetText(QStringLiteral("2"));
        Edit(4)->SetText(QStringLiteral("1800"));
        form->BitBtnKennzahlEndBestand->Click();
        ASSERT_EQ(Focused(), RunTimeEdit(1));
        script.clearShown();
        for (const char* stock : {"200", "300"}) {
            if (QString::fromLatin1(stock) == "300")
                script.yes();
            auto* edit = qobject_cast<QLineEdit*>(Focused());
            ASSERT_NE(edit, nullptr);
            edit->selectAll();
            testing_ui::type(QString::fromLatin1(stock));
            if (how == 0)
                testing_ui::tab();
            else if (how == 1)
                testing_ui::pressKey(edit, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
            else
                testing_ui::pressKey(edit, Qt::Key_Down);
        }
        EXPECT_EQ(script.texts(), QStringList{"Werte übernehmen?"});
        EXPECT_EQ(Edit(3)->Text(), "200,00");
        EXPECT_EQ(Edit(7)->Text(), "300");
        EXPECT_EQ(Focused(), Edit(3));
        form->BitBtnKennzahlOK->Click();
        ASSERT_FALSE(form->PanelKennzahlPerioden->Visible());
    }
    // A figure refused names its field and keeps the keys on it.
    form->BitBtnKennzahlDaten->Click();
    form->BitBtnKennzahlEndBestand->Click();
    ASSERT_EQ(Focused(), RunTimeEdit(1));
    testing_ui::type(QStringLiteral("x"));
    testing_ui::tab();
    EXPECT_EQ(script.last().text, "Endbestand Periode Nr. 1:\nEingabefehler!");
    EXPECT_EQ(Focused(), RunTimeEdit(1));
    EXPECT_EQ(RunTimeEdit(1)->selectedText(), "x");
}

// With nothing typed at stake (a case just opened) a choice asks nothing,
// and the figures it hid come back with it.
TEST_F(KennzahlForm, ChoiceOverAnOpenedCaseGivesHiddenFiguresBack)
{
    ui::DialogScript script;
    enterCase(script);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fall.lkz"));
    script.fileName(path);
    form->BitBtnKennzahlSpeichern->Click();
    form->ButtonKennzahlen->Click();
    script.fileName(path);
    form->BitBtnKennzahlDatei->Click();
    form->BitBtnKennzahlDaten->Click();
    ASSERT_EQ(Edit(4)->Text(), "120000");
    ASSERT_EQ(Edit(1)->Text(), "10000");
    script.clearShown();
    form->RadioGroupKennzahlWarenEinsatz->SetItemIndex(2);
    EXPECT_TRUE(Edit(4)->isHidden());
    form->RadioGroupKennzahlWarenEinsatz->SetItemIndex(0);
    form->RadioGroupKennzahlBestand->SetItemIndex(1);
    form->RadioGroupKennzahlBestand->SetItemIndex(0);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(Edit(4)->Text(), "120000");
    EXPECT_EQ(Edit(1)->Text(), "10000");
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(StorageRow(), kKennzahlFirst);
}

// "Eingabe" gives the keys to the first field of the entry, its text
// selected, never to the count above it or to "Berechnen"; the count
// stands while the entry is open, and an article nobody typed is named,
// never evaluated as zeros.
TEST_F(KennzahlForm, EntryStartsOnItsFirstFieldWithTheCountLocked)
{
    ui::DialogScript script;
    // Quantity units, opening and end stocks, overhead in euros, rate 8.
    form->ButtonKennzahlen->Click();
    form->RadioGroupMaterial->SetItemIndex(1);
    form->RadioGroupKennzahlBestand->SetItemIndex(0);
    form->RadioGroupKennzahlHaKosten->SetItemIndex(0);
    script.input(QStringLiteral("8"));
    form->RadioGroupKennzahlZins->SetItemIndex(0);
    form->BitBtnKennzahlDaten->Click();
    EXPECT_EQ(Focused(), Edit(1));
    EXPECT_FALSE(form->SpinEditKennzahl->isEnabled());
    Edit(3)->Show();
    for (int f : {1, 3, 4, 9, 11})
        Edit(f)->SetText(QStringLiteral("100"));
    Edit(2)->SetText(QStringLiteral("0"));
    form->BitBtnKennzahlOK->Click();
    ASSERT_FALSE(form->PanelKennzahlPerioden->Visible());
    EXPECT_TRUE(form->SpinEditKennzahl->isEnabled());
    form->BitBtnKennzahl->Click();
    ASSERT_TRUE(form->PanelKennzahlAus->Visible());

    // "Neue Eingabe", the overhead as a rate, "Ja", "Eingabe": a 3 typed
    // goes into the opening stock, not into the count.
    form->BitBtnKennzahlNeu->Click();
    ui::MarkWorkTyped(form);
    script.yes();
    form->RadioGroupKennzahlHaKosten->SetItemIndex(1);
    form->BitBtnKennzahlDaten->Click();
    ASSERT_EQ(Focused(), Edit(1));
    testing_ui::type(QStringLiteral("3"));
    EXPECT_EQ(Edit(1)->Text(), "3");
    EXPECT_EQ(form->SpinEditKennzahl->Value(), 1);

    // Without the opening stock and without a price the keys go to the
    // average, not to "Berechnen" (the 3 typed goes on "Ja").
    script.yes();
    form->RadioGroupKennzahlBestand->SetItemIndex(1);
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahlDaten->Click();
    EXPECT_FALSE(form->CheckBoxPreis->Checked());
    EXPECT_EQ(Focused(), Edit(3));

    // Two articles counted, one typed: the second is named, no table.
    form->BitBtnKennzahlOK->Click();
    form->SpinEditKennzahl->SetValue(2);
    form->PanelStringGrid->Hide();
    script.clearShown();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Der 2. Artikel/Unternehmen/Perioden ist nicht eingegeben!\n"
                          "Bitte eingeben oder die Zahl verringern."});
    EXPECT_FALSE(form->PanelStringGrid->Visible());
    // Nor is it saved as zeros.
    script.clearShown();
    form->BitBtnKennzahlSpeichern->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Der 2. Artikel/Unternehmen/Perioden ist nicht eingegeben!\n"
                          "Bitte eingeben oder die Zahl verringern."});
}

// A choice that would hide a typed figure asks first: behind the question
// the entry still shows the fields it had.
TEST_F(KennzahlForm, ChoiceAsksBeforeItChangesTheEntry)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->BitBtnKennzahlDaten->Click();
    Edit(4)->SetFocus();
    testing_ui::type(QStringLiteral("500"));
    bool asked = false;
    script.onShown = [&](const ui::DialogRecord&) {
        asked = true;
        EXPECT_TRUE(Edit(4)->Visible());
        EXPECT_FALSE(Edit(8)->Visible());
        EXPECT_EQ(Edit(4)->Text(), "500");
    };
    script.no();
    form->RadioGroupKennzahlWarenEinsatz->SetItemIndex(2);
    EXPECT_TRUE(asked);
    EXPECT_EQ(form->RadioGroupKennzahlWarenEinsatz->ItemIndex(), 0);
    EXPECT_TRUE(Edit(4)->Visible());
    EXPECT_EQ(Edit(4)->Text(), "500");
    script.onShown = nullptr;
}

}  // namespace

namespace {

// A count lowered under articles typed asks first: "Nein" keeps the count
// and every figure, "Ja" drops the articles after it, so "Auswertung" and
// "Speichern" see the count the box shows.
TEST_F(KennzahlForm, LoweredCountOverTypedArticlesAsks)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->SpinEditKennzahl->SetValue(2);
    form->BitBtnKennzahlDaten->Click();
    for (const char* avg : {"50", "70"}) {
        Edit(3)->SetText(QString::fromLatin1(avg));
        Edit(4)->SetText(QStringLiteral("500"));
        if (QString::fromLatin1(avg) == "50")
            form->BitBtnKennzahlVor->Click();
    }
    form->BitBtnKennzahlOK->Click();
    ASSERT_FALSE(form->PanelKennzahlPerioden->Visible());
    script.clearShown();

    script.no();
    form->SpinEditKennzahl->SetFocus();
    testing_ui::pressKey(form->SpinEditKennzahl, Qt::Key_Down);
    EXPECT_EQ(script.texts(),
              QStringList{"Die Daten des 2. Artikels/Unternehmens/der Periode gehen verloren.\n"
                          "Wollen Sie die Zahl trotzdem verringern?"});
    EXPECT_EQ(form->SpinEditKennzahl->Value(), 2);
    EXPECT_EQ(Besch.Kennzahl.ArticleCount, 2);
    EXPECT_EQ(Besch.Kennzahl.AvgStock[2], 70);

    script.yes();
    testing_ui::pressKey(form->SpinEditKennzahl, Qt::Key_Down);
    EXPECT_EQ(form->SpinEditKennzahl->Value(), 1);
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(form->StringGrid->RowCount(), 3);
    form->BitBtnKennzahlNeu->Click();
    form->SpinEditKennzahl->SetValue(2);
    script.clearShown();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Der 2. Artikel/Unternehmen/Perioden ist nicht eingegeben!\n"
                          "Bitte eingeben oder die Zahl verringern."});
}

}  // namespace

namespace {

// A count lowered by the keys asks as by the mouse, "Nein" the default:
// "Nein" keeps both articles; after "Ja" the second article is gone for
// good, also once the count is raised again.
TEST_F(KennzahlForm, CountLoweredByTypingAndEnterAsksWithNeinTheDefault)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    ASSERT_EQ(Focused(), form->SpinEditKennzahl);
    const auto typeCount = [this](const char* n) {
        form->SpinEditKennzahl->SetFocus();
        testing_ui::processEvents();
        form->SpinEditKennzahl->selectAll();
        testing_ui::type(QString::fromLatin1(n));
        testing_ui::enter();
    };
    typeCount("2");
    EXPECT_EQ(Focused(), form->BitBtnKennzahlDaten);
    form->BitBtnKennzahlDaten->Click();
    Edit(3)->SetText(QStringLiteral("1000"));
    Edit(4)->SetText(QStringLiteral("4000"));
    form->BitBtnKennzahlVor->Click();
    Edit(3)->SetText(QStringLiteral("3000"));
    Edit(4)->SetText(QStringLiteral("9000"));
    form->BitBtnKennzahlOK->Click();
    ASSERT_FALSE(form->PanelKennzahlPerioden->Visible());
    const QString question =
        QStringLiteral("Die Daten des 2. Artikels/Unternehmens/der Periode gehen verloren.\n"
                       "Wollen Sie die Zahl trotzdem verringern?");

    script.clearShown();
    script.no();
    typeCount("1");
    ASSERT_EQ(script.texts(), QStringList{question});
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    EXPECT_EQ(Focused(), form->SpinEditKennzahl);  // Enter went no further
    EXPECT_EQ(form->SpinEditKennzahl->Value(), 2);
    EXPECT_EQ(Besch.Kennzahl.ArticleCount, 2);
    EXPECT_EQ(Besch.Kennzahl.AvgStock[2], 3000);
    EXPECT_EQ(Besch.Kennzahl.GoodsUsed[2], 9000);

    script.clearShown();
    script.yes();
    typeCount("1");
    EXPECT_EQ(script.texts(), QStringList{question});
    EXPECT_EQ(Besch.Kennzahl.ArticleCount, 1);
    EXPECT_EQ(Besch.Kennzahl.AvgStock[2], 0);
    EXPECT_EQ(Besch.Kennzahl.GoodsUsed[2], 0);
    EXPECT_EQ(Focused(), form->BitBtnKennzahlDaten);

    // Raised again: the second article is offered empty.
    script.clearShown();
    typeCount("2");
    form->BitBtnKennzahlDaten->Click();
    EXPECT_EQ(Edit(3)->Text(), "1000");
    form->BitBtnKennzahlVor->Click();
    for (int field : {3, 4}) {
        double v = 0;
        EXPECT_FALSE(rtl::TryStrToFloat(rtl::Trim(Edit(field)->Text()), v) && v != 0)
            << field << " " << Edit(field)->Text().toStdString();
    }
    EXPECT_TRUE(script.texts().isEmpty());
}

// A price per unit typed in quantity units and the stocks then switched to
// money: what "Speichern" writes opens again.
TEST_F(KennzahlForm, SavedAfterAUnitSwitchOpensAgain)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->RadioGroupMaterial->SetItemIndex(1);
    form->BitBtnKennzahlDaten->Click();
    form->CheckBoxPreis->SetChecked(true);
    Edit(12)->SetText(QStringLiteral("5"));
    Edit(3)->SetText(QStringLiteral("50"));
    Edit(4)->SetText(QStringLiteral("500"));
    form->BitBtnKennzahlOK->Click();
    ASSERT_FALSE(form->PanelKennzahlPerioden->Visible());
    form->RadioGroupMaterial->SetItemIndex(0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geld.lkz"));
    script.fileName(path);
    script.clearShown();
    form->BitBtnKennzahlSpeichern->Click();
    EXPECT_EQ(script.last().text, "Datei wurde gespeichert!")
        << script.texts().join('|').toStdString();
    KennzahlState opened;
    EXPECT_TRUE(LoadKeyFigureFile(opened, path));
}

}  // namespace
