// "ABC-Analyse" of the procurement form as the user drives it: a new file
// filled through the record panel, the analysis with groups, summary,
// curve and print; the example data; the record changes and the messages
// of cancelled and unusable files.
#include "procurement/Besch.h"
#include "procurement/Beschaffung.h"

#include "rtl/Format.h"
#include "rtl/HeldDigits.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "testsupport/RecordedLines.h"
#include "testsupport/TestFiles.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"
#include "ui/TypedWork.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

class BeschAbcForm : public testsupport::TopicFormFixture<TFormBeschaffung> {
protected:
    BeschAbcForm() : TopicFormFixture(RegisterBeschaffung, FormBeschaffung, BeschQuitConfirmed) {}

    void SetUp() override
    {
        TopicFormFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        Besch.BeschDataDir = dir.path();
        ASSERT_TRUE(QDir().mkpath(abc()));
        demo = testsupport::ReadAll(qEnvironmentVariable("QUARVEL_SOURCE_DIR") +
                                    QStringLiteral("/data/daten/Beschaffung/ABC/demoABC.dat"));
        testsupport::WriteAll(path("demoABC.dat"), demo);
        form->ButtonABC->Click();
    }

    void TearDown() override
    {
        delete FormDiagramm;
        FormDiagramm = nullptr;
        TopicFormFixture::TearDown();
    }

    QString abc() const { return dir.filePath(QStringLiteral("ABC")); }
    QString path(const char* name) const { return abc() + QLatin1Char('/') + QLatin1String(name); }

    void choose(int item)
    {
        form->RadioGroupABC->SetItemIndex(item);
        processEvents();
    }
    void enter(const QString& name, const QString& consumption, const QString& price)
    {
        form->Edit1Satz->SetText(name);
        form->Edit2Satz->SetText(consumption);
        form->Edit3Satz->SetText(price);
    }
    QList<TMaterialSatz> records(const char* name) const
    {
        const MaterialFileRead read = ReadMaterialFile(path(name));
        EXPECT_FALSE(read.Error);
        return read.Materials;
    }
    // Every action of the choice lies inside the panel, none cut at its bottom.
    bool choiceWhole() const
    {
        const QRect group(form->RadioGroupABC->mapTo(form->PanelABC, QPoint(0, 0)),
                          form->RadioGroupABC->size());
        return group.bottom() < form->PanelABC->Height();
    }
    QString cell(int col, int row) const { return form->StringGrid->Cells(col, row).trimmed(); }
    QString letters() const
    {
        QString out;
        for (int row = 3; row < form->StringGrid->RowCount(); ++row)
            out += cell(0, row);
        return out;
    }

    QTemporaryDir dir;
    QByteArray demo;
};

TEST_F(BeschAbcForm, NewFileThroughTheRecordPanelToCurveAndPrint)
{
    ASSERT_TRUE(form->ButtonABC->isEnabled());
    EXPECT_TRUE(form->Memo->isVisible());
    EXPECT_EQ(form->RadioGroupABC->ItemIndex(), -1);
    {
        ui::DialogScript script;
        script.fileName(QStringLiteral("lager")).yes();
        choose(1);
        const ui::DialogRecord& save = script.shown().first();
        EXPECT_EQ(save.kind, ui::DialogKind::Save);
        EXPECT_EQ(save.initialDir, abc());
        EXPECT_EQ(save.filter, "ABC-Analyse-Dateien|*.abc");
        EXPECT_TRUE(script.last().text.endsWith("Wollen Sie jetzt Datensätze eingeben ?"));
    }
    ASSERT_TRUE(form->PanelSatz->isVisible());
    EXPECT_FALSE(form->PanelABCEin->isVisible());
    EXPECT_EQ(form->LabelNr->Caption(), "1");
    {
        // Over the file just made: the save dialog's own question about the
        // existing file is the only one; the program asks nothing more.
        form->BitBtnESC->Click();
        ui::DialogScript script;
        script.fileName(QStringLiteral("lager")).yes();
        choose(1);
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_TRUE(script.last().text.startsWith("Es wurde eine neue Datei"));
    }
    ASSERT_TRUE(form->PanelSatz->isVisible());
    EXPECT_EQ(form->Edit2Satz->Text().trimmed(), "0");
    EXPECT_EQ(form->Edit3Satz->Text().trimmed(), "0,00");
    EXPECT_EQ(Focused(), form->Edit1Satz);
    const double values[] = {50, 30, 10, 5, 3, 2};
    for (int i = 0; i < 6; ++i) {
        enter(QStringLiteral("Teil %1").arg(i + 1), QStringLiteral("10"),
              rtl::FloatToStr(values[i] / 10));
        (i < 5 ? form->BitBtnSatzOk : form->BitBtnSatzEnde)->Click();
    }
    EXPECT_FALSE(form->PanelSatz->isVisible());
    EXPECT_TRUE(form->PanelABCEin->isVisible());
    const QList<TMaterialSatz> stored = records("lager.abc");
    ASSERT_EQ(stored.size(), 6);
    EXPECT_DOUBLE_EQ(stored[0].Verbrauchswert, 50);

    choose(7);
    EXPECT_TRUE(form->PanelABCAus->isVisible());
    EXPECT_EQ(form->LabelAusgabe->Caption(),
              "Gesamte Materialliste nach fallenden Verbrauchswerten sortiert");
    EXPECT_EQ(letters(), "ABBBCC");
    EXPECT_EQ(Focused(), form->ButtonDetail);

    form->ButtonDetail->Click();
    EXPECT_TRUE(form->PanelABCDetailButton->isVisible());
    form->ButtonB->Click();
    EXPECT_EQ(
        form->LabelAnteil->Caption(),
        "GRUPPE B:   50,0% aller Materialien machen   45,0% des Gesamtverbrauchswertes aus !");
    EXPECT_EQ(Focused(), form->ButtonC);

    // The summary runs the groups still missing.
    form->ButtonZusammen->Click();
    EXPECT_TRUE(form->BlattABC->isVisible());
    EXPECT_FALSE(form->PanelStringGrid->isVisible());
    EXPECT_EQ(Besch.Abc.AbcGroupDone, (std::array<bool, 3>{true, true, true}));
    EXPECT_NEAR(Besch.Abc.Abc.GroupShares[AbcValueUpToB], 95, 1e-9);

    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    ui::DialogScript script;
    form->BitBtnABCGrafik->Click();
    processEvents();
    // From the summary "Grafik" goes back to the whole list first.
    EXPECT_EQ(script.texts(), QStringList{"Erst alle Detailausgaben durchführen!"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->PanelStringGrid->isVisible());
    form->BitBtnABCGrafik->Click();
    processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(FormDiagramm->ModuleNo, Module::BeschaffungLager);
    EXPECT_EQ(FormDiagramm->ChartNo, 201);
    EXPECT_EQ(FormDiagramm->PanelDiagrammTitel->Caption(), "ABC-Analyse");
    EXPECT_NE(FormDiagramm->Blatt->Canvas().FirstText("C-Güter"), nullptr);
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
    ASSERT_TRUE(form->isVisible());
    ASSERT_TRUE(form->BlattABC->isVisible());

    ui::Printer().SetRecordingOnly(true);
    ui::Printer().Canvas().SetRecording(true);
    ui::Printer().Canvas().ClearRecord();
    form->SpeedButtonABCDruck->Click();
    ui::TCanvas& page = ui::Printer().Canvas();
    EXPECT_NE(page.FirstText("(Tabellarische Zusammenfassung der Ergebnisse)"), nullptr);
    EXPECT_NE(page.FirstText(rtl::Format("%13.1n", {95.0})),
              nullptr);  // B's cumulative value share
    EXPECT_EQ(ui::Printer().Orientation(), ui::poPortrait);
    EXPECT_FALSE(ForceLandscape);
    ui::Printer().Canvas().SetRecording(false);
    ui::Printer().SetRecordingOnly(false);
}

// The example data: group A holds under 2 % of the quantity, too narrow
// between the axis and its quantity's guide for "A-Güter".
TEST_F(BeschAbcForm, ExampleCurveKeepsTheGroupLabelsClearOfItsLines)
{
    ui::DialogScript script;  // nothing may be asked
    choose(0);
    choose(7);
    form->ButtonDetail->Click();
    for (TButton* group : {form->ButtonA, form->ButtonB, form->ButtonC})
        group->Click();
    CreateChartWindow();
    FormDiagramm->Blatt->Canvas().SetRecording(true);
    form->BitBtnABCGrafik->Click();
    processEvents();
    ASSERT_EQ(FormDiagramm->ChartNo, 201);
    FormDiagramm->Blatt->Canvas().ClearRecord();
    FormDiagramm->resize(FormDiagramm->width() - 100, FormDiagramm->height() - 80);
    processEvents();
    const ui::TCanvas& chart = FormDiagramm->Blatt->Canvas();
    ASSERT_NE(chart.FirstText("A-Güter"), nullptr);
    EXPECT_EQ(testsupport::TextsStruckThrough(chart, {QStringLiteral("A-Güter")}), QStringList());
    EXPECT_TRUE(script.shown().isEmpty());
    FormDiagramm->SpeedButtonzurueck->Click();
    processEvents();
}

TEST_F(BeschAbcForm, ExampleDataAreCopiedAfreshAndNeverWritten)
{
    ui::DialogScript script;
    choose(0);
    EXPECT_TRUE(form->StringGrid->isVisible());
    EXPECT_FALSE(form->PanelStringGridTitel->isVisible());
    EXPECT_EQ(Besch.Abc.MaterialFileName, path("abctemp.dat"));
    EXPECT_EQ(form->StringGrid->RowCount(), 2 + int(demo.size() / MaterialRecordSize));

    // A change to the copy is gone after the next "BEISPIELDATEN".
    script.input(QStringLiteral("1"));
    choose(5);
    form->Edit2Satz->SetText(QStringLiteral("1"));
    form->BitBtnSatzEnde->SetFocus();
    form->BitBtnSatzEnde->Click();
    // The record panel went; its focus goes to the choice, not a top button.
    EXPECT_TRUE(form->PanelABCEin->isAncestorOf(Focused()));
    EXPECT_NE(testsupport::ReadAll(path("abctemp.dat")), demo);
    choose(0);
    EXPECT_EQ(testsupport::ReadAll(path("abctemp.dat")), demo);
    EXPECT_EQ(testsupport::ReadAll(path("demoABC.dat")), demo);

    // The list print scales the columns and gives them back exactly.
    choose(6);
    ASSERT_TRUE(form->SpeedButtonABCListeDruck->isVisible());
    form->StringGrid->SetColWidths(1, 151);
    ui::Printer().SetRecordingOnly(true);
    SetPrintDialogOwner([](QPrinter*) { return true; });
    form->SpeedButtonABCListeDruck->Click();
    SetPrintDialogOwner(nullptr);
    ui::Printer().SetRecordingOnly(false);
    EXPECT_EQ(form->StringGrid->ColWidths(1), 151);
    EXPECT_FALSE(ForceLandscape);
    EXPECT_FALSE(SecondColLeft);
    EXPECT_TRUE(script.shown().isEmpty() || script.shown().last().kind != ui::DialogKind::Message);
}

TEST_F(BeschAbcForm, RecordsAreWrittenOnlyWhenConfirmed)
{
    WriteMaterialFile(path("lager.abc"), {});
    ui::DialogScript script;
    script.fileName(QStringLiteral("lager.abc"));
    choose(3);
    ASSERT_TRUE(form->PanelSatz->isVisible());
    form->Edit1Satz->SetFocus();
    testing_ui::type(QStringLiteral("Holz"));
    ASSERT_TRUE(ui::HasAnyTypedWork(form));
    // "Abbruch" asks first: "Nein" keeps the record as typed.
    script.no();
    form->BitBtnESC->Click();
    EXPECT_EQ(script.last().text, ui::StartOverQuestion());
    EXPECT_TRUE(form->PanelSatz->isVisible());
    EXPECT_EQ(form->Edit1Satz->Text(), "Holz");
    script.yes();
    form->BitBtnESC->Click();  // "Ja": "Abbruch" leaves nothing behind
    EXPECT_FALSE(form->PanelSatz->isVisible());
    EXPECT_TRUE(records("lager.abc").isEmpty());
    EXPECT_FALSE(ui::HasAnyTypedWork(form));  // no question about it later
    EXPECT_TRUE(form->PanelABCEin->isVisible());

    // A bad amount keeps the panel open and stores nothing.
    choose(3);
    enter(QStringLiteral("Öl"), QStringLiteral("1,5"), QStringLiteral("2"));
    form->BitBtnSatzEnde->Click();
    EXPECT_EQ(script.last().text,
              "Verbrauch pro Periode (Stück):\nFehler bei der Eingabe.\nBitte korrigieren!");
    EXPECT_EQ(Focused(), form->Edit2Satz);
    EXPECT_EQ(form->Edit2Satz->selectedText(), "1,5");
    EXPECT_TRUE(records("lager.abc").isEmpty());
    enter(QStringLiteral("Öl"), QStringLiteral(" "), QStringLiteral("2,5"));
    form->BitBtnSatzOk->Click();
    EXPECT_EQ(form->LabelNr->Caption(), "2");
    enter(QStringLiteral("Blech"), QStringLiteral("1500"), QStringLiteral("2,50"));
    form->BitBtnSatzEnde->Click();
    ASSERT_EQ(records("lager.abc").size(), 2);
    EXPECT_DOUBLE_EQ(records("lager.abc")[1].Verbrauchswert, 3750);

    // The name is shown as stored; a non-number is refused and asked again
    // as typed, and a cancelled box says nothing.
    script.input(QStringLiteral("1"));
    choose(5);
    EXPECT_EQ(form->Edit1Satz->Text(), "Öl");
    EXPECT_EQ(form->Edit3Satz->Text(), "2,5");
    form->BitBtnSatzEnde->Click();
    EXPECT_EQ(records("lager.abc")[0].Materialart, "Öl");
    script.clearShown();
    script.input(QStringLiteral("x")).cancel();
    choose(5);
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[1].text, "Fehler bei der Eingabe.\nBitte korrigieren!");
    EXPECT_EQ(script.shown()[2].inputDefault, "x");
    EXPECT_TRUE(form->PanelABCEin->isVisible());
    // The keys are back on the choice.
    EXPECT_TRUE(form->RadioGroupABC->isAncestorOf(Focused()) || Focused() == form->RadioGroupABC);
    EXPECT_FALSE(form->PanelSatz->isVisible());

    // Delete: 21 is refused and asked again, 3 is not there, 1 goes after
    // the question naming it ("Nein" keeps it).
    script.input(QStringLiteral("21")).input(QStringLiteral("3"));
    choose(4);
    EXPECT_EQ(script.last().text, "Satznummer 3 nicht gefunden.\nDie Datei enthält 2 Datensätze.");
    const QString question = "Datensatz 1 (Öl) wird aus der Datei gelöscht.\n"
                             "Wollen Sie ihn wirklich löschen?";
    script.input(QStringLiteral("1")).no();
    choose(4);
    EXPECT_EQ(script.last().text, question);
    EXPECT_EQ(script.last().defaultButton, ui::mbNo);
    ASSERT_EQ(records("lager.abc").size(), 2);
    // The deletion is reported over the list as the file holds it now.
    QString firstBehindReport;
    script.onShown = [&](const ui::DialogRecord& r) {
        if (r.text == "Löschung durchgeführt.")
            firstBehindReport = cell(1, 2);
    };
    script.input(QStringLiteral("1")).yes();
    choose(4);
    script.onShown = nullptr;
    EXPECT_EQ(firstBehindReport, "Blech");
    EXPECT_EQ(script.last().text, "Löschung durchgeführt.");
    ASSERT_EQ(records("lager.abc").size(), 1);
    EXPECT_EQ(records("lager.abc")[0].Materialart, "Blech");
    EXPECT_EQ(cell(1, 2), "Blech");
}

// Figures past what the program holds are refused at the record's entry
// with the topic's message; the entry stays as typed, nothing is stored,
// and the largest figures held are taken.
// A consumption or price below 0 would give the analysis cumulative
// shares past 100 %: the record panel refuses it, for a new record and
// for one changed, and nothing is stored.
TEST_F(BeschAbcForm, NegativeFiguresAreRefusedInTheRecordPanel)
{
    WriteMaterialFile(path("lager.abc"), {TMaterialSatz{0, QStringLiteral("M1"), 10, 2, 5}});
    const QByteArray before = testsupport::ReadAll(path("lager.abc"));
    ui::DialogScript script;
    script.fileName(QStringLiteral("lager.abc"));
    const struct {
        const char* what;
        int action;  // 3 new record, 5 change record 1
        const char* consumption;
        const char* price;
        TEdit* TFormBeschaffung::*focus;
    } refused[] = {
        {"new, consumption -5", 3, "-5", "2", &TFormBeschaffung::Edit2Satz},
        {"new, price -2", 3, "5", "-2", &TFormBeschaffung::Edit3Satz},
        {"change, consumption -5", 5, "-5", "2", &TFormBeschaffung::Edit2Satz},
        {"change, price -0,5", 5, "5", "-0,5", &TFormBeschaffung::Edit3Satz},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        if (c.action == 5)
            script.input(QStringLiteral("1"));
        choose(c.action);
        ASSERT_TRUE(form->PanelSatz->isVisible());
        enter(QStringLiteral("M1"), QString::fromLatin1(c.consumption),
              QString::fromLatin1(c.price));
        form->BitBtnSatzEnde->Click();
        EXPECT_EQ(script.last().text,
                  (c.focus == &TFormBeschaffung::Edit2Satz
                       ? QStringLiteral("Verbrauch pro Periode (Stück):\n")
                       : QStringLiteral("Bezugspreis je Stück (€):\n")) +
                      QStringLiteral("Fehler bei der Eingabe.\nBitte korrigieren!"));
        EXPECT_TRUE(form->PanelSatz->isVisible());
        EXPECT_EQ(Focused(), form->*c.focus);
        EXPECT_EQ(testsupport::ReadAll(path("lager.abc")), before);
        form->BitBtnESC->Click();
    }
}

TEST_F(BeschAbcForm, RecordEntryRefusesFiguresThePanelCannotHold)
{
    WriteMaterialFile(path("lager.abc"), {});
    ui::DialogScript script;
    script.fileName(QStringLiteral("lager.abc"));
    choose(3);
    ASSERT_TRUE(form->PanelSatz->isVisible());
    const struct {
        const char* what;
        const char* consumption;
        const char* price;
        TEdit* TFormBeschaffung::*focus;
    } refused[] = {
        {"consumption with 17 digits", "12345678901234567", "2", &TFormBeschaffung::Edit2Satz},
        {"consumption past a whole number held", "3000000000", "1", &TFormBeschaffung::Edit2Satz},
        {"price with 17 digits", "10", "12345678901234567", &TFormBeschaffung::Edit3Satz},
        {"price with cents past 15 digits", "1", "10000000000000", &TFormBeschaffung::Edit3Satz},
        {"value past 15 digits", "2000000000", "10000000", &TFormBeschaffung::Edit3Satz},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        for (TBitBtn* button : {form->BitBtnSatzOk, form->BitBtnSatzEnde}) {
            enter(QStringLiteral("Öl"), QString::fromLatin1(c.consumption),
                  QString::fromLatin1(c.price));
            button->Click();
            EXPECT_EQ(script.last().text, rtl::ResultsTooLargeMessage());
            EXPECT_TRUE(form->PanelSatz->isVisible());
            EXPECT_EQ(Focused(), form->*c.focus);
            EXPECT_EQ(form->Edit2Satz->Text(), QString::fromLatin1(c.consumption));
            EXPECT_EQ(form->Edit3Satz->Text(), QString::fromLatin1(c.price));
            EXPECT_EQ(form->LabelNr->Caption(), "1");
            EXPECT_TRUE(records("lager.abc").isEmpty());
        }
    }
    // Letters stay an input error, not a figure too large.
    enter(QStringLiteral("Öl"), QStringLiteral("12345678901234567x"), QStringLiteral("2"));
    form->BitBtnSatzOk->Click();
    EXPECT_EQ(script.last().text,
              "Verbrauch pro Periode (Stück):\nFehler bei der Eingabe.\nBitte korrigieren!");

    enter(QStringLiteral("Öl"), QStringLiteral("2147483647"), QStringLiteral("4,65"));
    form->BitBtnSatzOk->Click();
    enter(QStringLiteral("Blech"), QStringLiteral("1"), QStringLiteral("9999999999999,99"));
    form->BitBtnSatzEnde->Click();
    EXPECT_FALSE(form->PanelSatz->isVisible());
    const QList<TMaterialSatz> stored = records("lager.abc");
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].Verbrauch, 2147483647);
    EXPECT_EQ(stored[1].Bezugspreis, 9999999999999.99);
}

// A damaged file (random bytes three records long) is refused; the file
// bound before stays, with its list and analysis.
TEST_F(BeschAbcForm, DamagedFileKeepsTheListOnScreen)
{
    ui::DialogScript script;
    choose(0);
    const QStringList shown = form->StringGrid->Rows(2);
    QByteArray random(3 * MaterialRecordSize, '\0');
    QRandomGenerator gen(11);
    for (char& c : random)
        c = char(gen.bounded(256));
    testsupport::WriteAll(path("kaputt.abc"), random);
    script.fileName(QStringLiteral("kaputt.abc"));
    choose(2);
    EXPECT_TRUE(script.last().text.startsWith("Datei kann nicht gelesen werden!\nDatensatz 1: "))
        << script.last().text.toStdString();
    EXPECT_EQ(Besch.Abc.MaterialFileName, path("abctemp.dat"));
    choose(6);
    EXPECT_EQ(form->StringGrid->Rows(2), shown);
    choose(7);
    EXPECT_EQ(form->StringGrid->RowCount(), 3 + int(demo.size() / MaterialRecordSize));
}

// A file of nothing (296 or 592 zero bytes: records with no name and no
// figures) is no material file: refused naming its record, and the ABC
// analysis stays on the file bound before.
TEST_F(BeschAbcForm, AFileOfNothingIsRefusedNamingItsRecord)
{
    ui::DialogScript script;
    choose(0);
    const QByteArray blech =
        MaterialToRecord(TMaterialSatz{0, QStringLiteral("Blech"), 0, 2, 5}).Bytes();
    const struct {
        const char* file;
        QByteArray bytes;
        int record;
    } cases[] = {
        {"null1.abc", QByteArray(296, '\0'), 1},
        {"null2.abc", QByteArray(592, '\0'), 1},
        {"rest.abc", blech + QByteArray(296, '\0'), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::WriteAll(path(c.file), c.bytes);
        script.fileName(QString::fromLatin1(c.file));
        choose(2);
        EXPECT_EQ(script.last().text,
                  QStringLiteral("Datei kann nicht gelesen werden!\nDatensatz %1 ist leer: keine "
                                 "Materialart, kein Verbrauch, kein Bezugspreis.")
                      .arg(c.record));
        EXPECT_EQ(Besch.Abc.MaterialFileName, path("abctemp.dat"));
    }
    choose(7);
    EXPECT_EQ(form->StringGrid->RowCount(), 3 + int(demo.size() / MaterialRecordSize));
}

// The record panel takes no record of nothing (the file would be refused
// on opening); a record with figures and no name it takes.
TEST_F(BeschAbcForm, TheRecordPanelRefusesARecordOfNothing)
{
    WriteMaterialFile(path("lager.abc"), {});
    ui::DialogScript script;
    script.fileName(QStringLiteral("lager.abc"));
    choose(3);
    ASSERT_TRUE(form->PanelSatz->isVisible());
    const QString refusal = QStringLiteral(
        "Datensatz 1 ist leer: keine Materialart, kein Verbrauch, kein Bezugspreis.\n"
        "Bitte Daten eingeben oder „Abbruch“ wählen.");
    for (const char* name : {"", "  "}) {
        for (TBitBtn* button : {form->BitBtnSatzOk, form->BitBtnSatzEnde}) {
            enter(QString::fromLatin1(name), QStringLiteral("0"), QString());
            script.clearShown();
            button->Click();
            EXPECT_EQ(script.texts(), QStringList{refusal});
            EXPECT_TRUE(form->PanelSatz->isVisible());
            EXPECT_EQ(Focused(), form->Edit1Satz);
            EXPECT_TRUE(records("lager.abc").isEmpty());
        }
    }
    enter(QString(), QStringLiteral("0"), QStringLiteral("2,5"));
    form->BitBtnSatzEnde->Click();
    EXPECT_FALSE(form->PanelSatz->isVisible());
    ASSERT_EQ(records("lager.abc").size(), 1);
    EXPECT_EQ(records("lager.abc")[0].Bezugspreis, 2.5);
}

// "Drucken" prints what is on screen: after the summary "Detailausgabe"
// shows only the group buttons, and nothing is printed until a group's
// list is shown, which then prints under its title. "Auswahlmenü" hands
// the focus to the choice.
TEST_F(BeschAbcForm, PrintTakesOnlyWhatIsOnScreen)
{
    ui::DialogScript script;
    choose(0);
    choose(7);
    form->ButtonZusammen->Click();
    ASSERT_TRUE(form->BlattABC->isVisible());
    form->ButtonDetail->Click();
    ASSERT_FALSE(form->BlattABC->isVisible());
    ASSERT_FALSE(form->PanelStringGrid->isVisible());

    int printed = 0;
    ui::Printer().SetRecordingOnly(true);
    ui::Printer().Canvas().SetRecording(true);
    SetPrintDialogOwner([&printed](QPrinter*) {
        ++printed;
        return true;
    });
    form->SpeedButtonABCDruck->Click();
    EXPECT_EQ(printed, 0);
    form->ButtonA->Click();
    // The list's title lines come back with the list.
    EXPECT_TRUE(form->LabelAusgabe->isVisible());
    EXPECT_FALSE(form->LabelAusgabe->Caption().trimmed().isEmpty());
    ui::Printer().Canvas().ClearRecord();
    form->SpeedButtonABCDruck->Click();
    EXPECT_EQ(printed, 1);
    EXPECT_NE(ui::Printer().Canvas().FirstText(form->LabelAusgabe->Caption()), nullptr);
    SetPrintDialogOwner(nullptr);
    ui::Printer().Canvas().SetRecording(false);
    ui::Printer().SetRecordingOnly(false);

    // Summary, then the whole list again: its title stands over it.
    form->ButtonZusammen->Click();
    ASSERT_TRUE(form->BlattABC->isVisible());
    form->ButtonZusammen->Click();
    EXPECT_TRUE(form->LabelAusgabe->isVisible());
    EXPECT_EQ(form->LabelAusgabe->Caption(),
              "Gesamte Materialliste nach fallenden Verbrauchswerten sortiert");
    EXPECT_EQ(Focused(), form->ButtonDetail);

    form->BitBtnABCNeu->Click();
    EXPECT_TRUE(form->PanelABCEin->isAncestorOf(Focused()));
    EXPECT_TRUE(script.shown().isEmpty() || script.shown().last().kind != ui::DialogKind::Message);
}

TEST_F(BeschAbcForm, FifteenRecordsAreTheLimitForAppending)
{
    QList<TMaterialSatz> full;
    for (int i = 1; i <= 14; ++i)
        full.append(TMaterialSatz{0, QStringLiteral("M%1").arg(i), 1, 1, 1});
    WriteMaterialFile(path("voll.abc"), full);
    ui::DialogScript script;
    script.fileName(QStringLiteral("voll.abc"));
    choose(3);
    EXPECT_EQ(form->LabelNr->Caption(), "15");
    enter(QStringLiteral("M15"), QStringLiteral("1"), QStringLiteral("1"));
    form->BitBtnSatzOk->Click();
    EXPECT_EQ(script.last().text, "Dateiende erreicht ! ");
    EXPECT_EQ(records("voll.abc").size(), 15);
    form->BitBtnESC->Click();
    choose(3);
    EXPECT_EQ(script.last().text, "Dateiende erreicht ! ");
    EXPECT_FALSE(form->PanelSatz->isVisible());
    EXPECT_TRUE(form->PanelABCEin->isVisible());
    EXPECT_EQ(records("voll.abc").size(), 15);
}

TEST_F(BeschAbcForm, CancelledOrUnusableFilesEndTheActionWithAMessage)
{
    ui::DialogScript script;
    // No file bound in this run: a cancelled choice leaves the whole choice.
    script.cancel();
    choose(7);
    EXPECT_EQ(script.last().text, "Datei nicht geöffnet!");
    EXPECT_FALSE(form->PanelABCAus->isVisible());
    EXPECT_TRUE(form->PanelABCEin->isVisible());
    EXPECT_TRUE(choiceWhole());

    // After a reopening, a cancelled choice goes on with the file bound before.
    choose(0);
    form->ButtonABC->Click();
    script.clearShown();
    script.cancel();
    choose(7);
    EXPECT_EQ(script.shown().size(), 1);  // the dialog, no message
    EXPECT_TRUE(form->PanelABCAus->isVisible());
    EXPECT_EQ(form->LabelAusgabe->Caption(),
              "Gesamte Materialliste nach fallenden Verbrauchswerten sortiert");
    EXPECT_EQ(form->StringGrid->RowCount(), 3 + int(demo.size() / MaterialRecordSize));
    form->BitBtnABCNeu->Click();

    testsupport::WriteAll(path("kaputt.abc"), QByteArray(10, 'x'));
    script.fileName(QStringLiteral("kaputt.abc"));
    choose(2);
    EXPECT_EQ(script.last().text,
              "Datei kann nicht gelesen werden!\nDie Länge der Datei ist kein Vielfaches der "
              "Länge eines Materialsatzes (296 Bytes).");
    EXPECT_FALSE(Besch.Abc.MaterialFileAssigned);
    script.cancel();
    choose(2);
    EXPECT_EQ(script.last().text, "Datei nicht geöffnet!");

    WriteMaterialFile(path("leer.abc"), {});
    script.fileName(QStringLiteral("leer.abc"));
    choose(2);
    EXPECT_EQ(script.last().text, "Datei wurde geöffnet!");
    choose(7);
    EXPECT_EQ(script.last().text, "Datei ist leer!");
    EXPECT_TRUE(form->PanelABCEin->isVisible());
    EXPECT_TRUE(choiceWhole());

    // A missing example keeps the file bound before.
    QFile::remove(path("demoABC.dat"));
    choose(0);
    EXPECT_EQ(script.last().text,
              "Datei kann nicht gelesen werden!\nDie Datei lässt sich nicht öffnen.");
    EXPECT_EQ(Besch.Abc.MaterialFileName, path("leer.abc"));
}

}  // namespace

namespace {

// A record number the file does not hold, or "Abbruch" of a record, gives
// the keys back to the choice of the next action.
TEST_F(BeschAbcForm, NoRecordGivesTheKeysBackToTheChoice)
{
    WriteMaterialFile(path("lager.abc"), {TMaterialSatz{0, QStringLiteral("Holz"), 20, 2, 10}});
    ui::DialogScript script;
    script.fileName(QStringLiteral("lager.abc"));
    choose(2);
    script.input(QStringLiteral("15"));
    choose(5);
    EXPECT_EQ(script.last().text, "Satznummer 15 nicht gefunden.\nDie Datei enthält 1 Datensatz.");
    processEvents();
    EXPECT_TRUE(form->RadioGroupABC->isAncestorOf(Focused()) || Focused() == form->RadioGroupABC)
        << (Focused() ? Focused()->objectName().toStdString() : "none");

    choose(3);
    ASSERT_TRUE(form->PanelSatz->isVisible());
    form->BitBtnESC->Click();
    processEvents();
    EXPECT_TRUE(form->RadioGroupABC->isAncestorOf(Focused()) || Focused() == form->RadioGroupABC)
        << (Focused() ? Focused()->objectName().toStdString() : "none");
}

}  // namespace
