// Printer set-up window: settings file, labels, printer information, the
// two dialogs, help, printing and leaving the window.
#include "shell/initdruck.h"

#include "shell/drucken.h"
#include "shell/menue.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsPanels.h"
#include "ui/Dialogs.h"
#include "ui/Grid.h"
#include "ui/Help.h"
#include "ui/Printer.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testsupport/DiskFull.h"
#include "testsupport/TestFiles.h"

namespace {

using testsupport::ReadAll;
using testsupport::WriteAll;

// Builds the bytes a settings file is expected to hold: every line of the settings followed by
// CRLF, the last one included. Four lines give the same layout as kDefaults.
QByteArray FileOf(const TPrinterSettings& s)
{
    return s.Lines().join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

// The four lines are font name, font size, printer name and printer index, in the order the other
// tests index into as lines[0] to lines[3]. An index of -1 leaves the printer object on the
// printer a fresh TPrinter reports.
const QByteArray kDefaults = "Arial\r\n8\r\nStandard-Drucker\r\n-1\r\n";
// A font and size that differ from the defaults, with index -1, so the printer stays the default
// one while the label still shows the stored name "Drucker X".
const QByteArray kCourier = "Courier New\r\n12\r\nDrucker X\r\n-1\r\n";

// A menu whose program folder is a fresh folder, the printer object on
// recording only with a font other than the defaults, and a fake printer
// with three fonts behind "Information".
class PrinterSetup : public ::testing::Test {
protected:
    // Times 20 differs from both kDefaults and kCourier, so any other font seen later was applied
    // by the window. Technology 2 is the code that TechnologyText turns into "Rasterdrucker".
    void SetUp() override
    {
        // Every file path is derived from this folder, so a test cannot go on without it.
        ASSERT_TRUE(dir_.isValid());
        // ProgramDir points at the fresh folder, so ini() names the file the window reads and
        // writes. The menu starts hidden so the leaving tests can see it reappear.
        menu_ = new TAboutBox();
        menu_->ProgramDir = dir_.path();
        menu_->Hide();
        ui::TPrinter& p = ui::Printer();
        p.SetRecordingOnly(true);
        p.SetFontName(QStringLiteral("Times"));
        p.SetFontSize(20);
        // The replaced source is kept for TearDown. A test may also clear it with nullptr to get
        // the figures of the real printer.
        previousSource_ = SetPrinterInformationSource([] {
            TPrinterInformation info;
            info.Name = QStringLiteral("Laser 1");
            info.Technology = 2;
            info.WidthMm = 200;
            info.DpiX = 600;
            info.Fonts = {QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times")};
            return info;
        });
    }
    // The form is deleted before the menu. The printer index goes back to -1 because some tests
    // select the PDF output, and the printer object outlives the test.
    void TearDown() override
    {
        delete form_;
        delete menu_;
        SetPrinterInformationSource(previousSource_);
        ui::Printer().SetPrinterIndex(-1);
    }

    // The form is kept in form_ so TearDown deletes it. A test that opens the window a second time
    // must first delete it and set form_ to nullptr, as the loop and the PDF test do.
    TFormDruckerInit* open()
    {
        form_ = CreateForm<TFormDruckerInit>();
        form_->Show();
        return form_;
    }
    QString ini() const { return dir_.filePath(QStringLiteral("Drucker.ini")); }
    QString label1() const { return form_->Label1->Caption(); }
    QString label2() const { return form_->Label2->Caption(); }

    QTemporaryDir dir_;
    TAboutBox* menu_ = nullptr;
    TFormDruckerInit* form_ = nullptr;
    PrinterInformationSource previousSource_;
};

// The script exists before open(), so it records any dialog raised while the window opens. Here
// its list stays empty: writing the defaults asks nothing.
TEST_F(PrinterSetup, FirstOpeningWritesTheDefaultsAndShowsThem)
{
    ui::DialogScript script;
    open();
    EXPECT_EQ(ReadAll(ini()), kDefaults);
    EXPECT_EQ(label1(), QStringLiteral("Eingestellter Drucker: Standard-Drucker"));
    EXPECT_EQ(label2(), QStringLiteral("Schriftart: Arial Schriftgröße: 8"));
    EXPECT_EQ(ui::Printer().FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(ui::Printer().FontSize(), 8);
    EXPECT_EQ(ui::Printer().PrinterName(), ui::TPrinter().PrinterName()) << "the default printer";
    EXPECT_FALSE(form_->PanelGrid->Visible());
    EXPECT_TRUE(script.shown().isEmpty());
}

// The file reads back byte for byte, because index -1 and every field are usable and nothing has
// to be rewritten.
TEST_F(PrinterSetup, SavedSettingsAreAppliedAndShown)
{
    WriteAll(ini(), kCourier);
    ui::DialogScript script;
    open();
    EXPECT_EQ(ReadAll(ini()), kCourier);
    EXPECT_EQ(label1(), QStringLiteral("Eingestellter Drucker: Drucker X"));
    EXPECT_EQ(label2(), QStringLiteral("Schriftart: Courier New Schriftgröße: 12"));
    EXPECT_EQ(ui::Printer().FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(ui::Printer().FontSize(), 12);
}

// Files the window did not write itself: what is usable is kept, the rest
// takes the defaults; only a printer that is gone is worth a word.
TEST_F(PrinterSetup, ShortOrBrokenFilesFallBackToDefaults)
{
    // file is written before opening and after is the file expected once the window is open.
    // label1 is the printer part after "Eingestellter Drucker: ", label2 is the whole second
    // label, and warned tells whether exactly one dialog naming the printer appears.
    struct Case {
        const char* name;
        QByteArray file;
        QByteArray after;
        QString label1, label2;
        bool warned;
    };
    // Traced cases: "one line" keeps Times and fills in 8, Standard-Drucker and -1. An index of
    // "abc" also resets the stored printer name. Index 99 stays in the file but the label falls
    // back to Standard-Drucker and a warning is shown. Size 512 is kept, while 513 and 2147483647
    // become 8. Bad characters in the font name give Arial but keep size 10.
    const Case cases[] = {
        {"one line", "Times\r\n", "Times\r\n8\r\nStandard-Drucker\r\n-1\r\n",
         QStringLiteral("Standard-Drucker"), QStringLiteral("Schriftart: Times Schriftgröße: 8"), false},
        {"no whole numbers", "Times\r\nzwölf\r\nDrucker Y\r\nabc\r\n",
         "Times\r\n8\r\nStandard-Drucker\r\n-1\r\n", QStringLiteral("Standard-Drucker"),
         QStringLiteral("Schriftart: Times Schriftgröße: 8"), false},
        {"empty", "", kDefaults, QStringLiteral("Standard-Drucker"),
         QStringLiteral("Schriftart: Arial Schriftgröße: 8"), false},
        {"printer gone", "Times\r\n10\r\nVerschwunden\r\n99\r\n", "Times\r\n10\r\nVerschwunden\r\n99\r\n",
         QStringLiteral("Standard-Drucker"), QStringLiteral("Schriftart: Times Schriftgröße: 10"), true},
        // Sizes beyond what the font dialog offers would wrap in page units.
        {"size far too large", "Times\r\n2147483647\r\nStandard-Drucker\r\n-1\r\n",
         "Times\r\n8\r\nStandard-Drucker\r\n-1\r\n", QStringLiteral("Standard-Drucker"),
         QStringLiteral("Schriftart: Times Schriftgröße: 8"), false},
        {"size 513", "Times\r\n513\r\nStandard-Drucker\r\n-1\r\n", "Times\r\n8\r\nStandard-Drucker\r\n-1\r\n",
         QStringLiteral("Standard-Drucker"), QStringLiteral("Schriftart: Times Schriftgröße: 8"), false},
        {"largest size", "Times\r\n512\r\nStandard-Drucker\r\n-1\r\n", "Times\r\n512\r\nStandard-Drucker\r\n-1\r\n",
         QStringLiteral("Standard-Drucker"), QStringLiteral("Schriftart: Times Schriftgröße: 512"), false},
        // The font dialog never gives one; the label would show it.
        {"font name with control characters", "Ti\x01mes\x1b\r\n10\r\nStandard-Drucker\r\n-1\r\n",
         "Arial\r\n10\r\nStandard-Drucker\r\n-1\r\n", QStringLiteral("Standard-Drucker"),
         QStringLiteral("Schriftart: Arial Schriftgröße: 10"), false},
        {"font name with a tab", "Times\tNew\r\n10\r\nStandard-Drucker\r\n-1\r\n",
         "Arial\r\n10\r\nStandard-Drucker\r\n-1\r\n", QStringLiteral("Standard-Drucker"),
         QStringLiteral("Schriftart: Arial Schriftgröße: 10"), false},
    };
    // Each case reuses the fixture's folder and printer object. The form is deleted at the end of
    // each pass, so the next open() reads the newly written file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(ini(), c.file);
        ui::DialogScript script;
        open();
        EXPECT_EQ(ReadAll(ini()), c.after);
        // What was kept or written reads back as it is, unrepaired.
        const TPrinterSettingsRead again = ReadPrinterSettings(ini());
        EXPECT_FALSE(again.Repaired);
        EXPECT_EQ(FileOf(again.Settings), c.after);
        EXPECT_EQ(label1(), QStringLiteral("Eingestellter Drucker: ") + c.label1);
        EXPECT_EQ(label2(), c.label2);
        // The printer stays the default one in every case, including the vanished printer with
        // index 99.
        EXPECT_EQ(ui::Printer().PrinterName(), ui::TPrinter().PrinterName());
        // This is an ASSERT so that script.last() is never read when no dialog was shown.
        ASSERT_EQ(script.shown().size(), c.warned ? 1 : 0);
        if (c.warned) {
            EXPECT_TRUE(script.last().text.contains(QStringLiteral("Verschwunden")));
        }
        delete form_;
        form_ = nullptr;
    }
}

// There are 19 rows: 16 fixed rows plus one per font of the fake source. Row 15 holds the font
// count, and rows 16 onward hold the font names in column 1 with column 0 left empty. The driver
// version is not set in the fake source, so its cell shows "?".
TEST_F(PrinterSetup, InformationListsTheFiguresAndEveryFont)
{
    ui::DialogScript script;
    open();
    form_->BitBtn3Click();
    const TStringGrid& g = *form_->grid;
    EXPECT_TRUE(form_->PanelGrid->Visible());
    EXPECT_EQ(g.Row(), 0) << "the first row is the highlighted one";
    EXPECT_EQ(g.ColWidths(1), 200);
    ASSERT_EQ(g.RowCount(), 19);
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral("Name"));
    EXPECT_EQ(g.Cells(1, 0), QStringLiteral("Laser 1"));
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("?")) << "driver version not reported";
    EXPECT_EQ(g.Cells(1, 2), QStringLiteral("Rasterdrucker"));
    EXPECT_EQ(g.Cells(1, 3), QStringLiteral("200"));
    EXPECT_EQ(g.Cells(0, 9), QStringLiteral("DPI (horizontal)"));
    EXPECT_EQ(g.Cells(1, 9), QStringLiteral("600"));
    EXPECT_EQ(g.Cells(0, 15), QStringLiteral("Schriften"));
    EXPECT_EQ(g.Cells(1, 15), QStringLiteral("3"));
    EXPECT_EQ(g.Cols(1).mid(16), (QStringList{QStringLiteral("Arial"), QStringLiteral("Courier New"),
                                              QStringLiteral("Times")}));
    EXPECT_EQ(g.Cols(0).mid(16), (QStringList{QString(), QString(), QString()}));
}

// Codes 0 to 7 are checked one by one. Codes 3, 6, 7 and the negative code all give "?".
TEST_F(PrinterSetup, TechnologyCodes)
{
    const QStringList expected = {QStringLiteral("Plotter"), QStringLiteral("Rasterbildschirm"),
                                  QStringLiteral("Rasterdrucker"), QStringLiteral("?"),
                                  QStringLiteral("Zeichendrucker"), QStringLiteral("Metafile"),
                                  QStringLiteral("?"), QStringLiteral("?")};
    for (int code = 0; code < expected.size(); ++code)
        EXPECT_EQ(TechnologyText(code), expected[code]) << code;
    EXPECT_EQ(TechnologyText(-1), QStringLiteral("?"));
}

// WidthMm and DpiX are optional and are checked before they are dereferenced. Brushes stays empty
// for the system printer. The row count is again 16 fixed rows plus one row per font.
TEST_F(PrinterSetup, SystemInformationComesFromTheCurrentPrinter)
{
    ui::TPrinter& p = ui::Printer();
    const TPrinterInformation info = SystemPrinterInformation(p);
    EXPECT_EQ(info.Name, p.PrinterName());
    ASSERT_TRUE(info.WidthMm && info.DpiX);
    EXPECT_NEAR(*info.WidthMm, p.PageWidthMm(), 1);
    EXPECT_GT(*info.DpiX, 0);
    EXPECT_FALSE(info.Brushes) << "not reported by the print system";
    const QList<QStringList> rows = PrinterInformationRows(info);
    EXPECT_EQ(rows.size(), 16 + info.Fonts.size());
    EXPECT_EQ(rows[15][1], QString::number(info.Fonts.size()));

    // PDF output is in colour: 24-bit RGB.
    ASSERT_TRUE(p.SetPrinterIndex(int(p.Printers().size()) - 1));
    // The last entry of Printers() is the PDF output, as the next test shows. 16777216 is 2 to the
    // power 24.
    EXPECT_EQ(PrinterInformationRows(SystemPrinterInformation(p))[14],
              (QStringList{QStringLiteral("Farben"), QStringLiteral("16777216")}));
}

// PDF output chosen in "Auswahl": label, "Information" and the file name
// the same printer, and no file path.
TEST_F(PrinterSetup, PdfOutputIsOnePrinterNameEverywhere)
{
    // With no fake source, "Information" describes the current printer, so grid row 0 can be
    // checked against the PDF output.
    SetPrinterInformationSource(nullptr);
    ui::DialogScript script;
    open();
    ui::TPrinter& p = ui::Printer();
    const int pdf = int(p.Printers().size()) - 1;
    // A previous output path is set so the test can show that the label, the file and the grid
    // name the printer, not that path.
    p.SetOutputFileName(QDir::temp().filePath(QStringLiteral("letzter-druck.pdf")));  // a file printed to before
    ASSERT_TRUE(p.SetPrinterIndex(pdf));
    // The answer is queued before the click and is taken by the printer dialog that BitBtn2Click
    // opens.
    script.ok();
    form_->BitBtn2Click();
    EXPECT_EQ(label1(), QStringLiteral("Eingestellter Drucker: PDF-Datei"));
    // Splitting on '\n' leaves the '\r' at the end of each line, which is why the expected lines
    // end in "\r".
    const QList<QByteArray> lines = ReadAll(ini()).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[2], "PDF-Datei\r");
    EXPECT_EQ(lines[3], QByteArray::number(pdf) + "\r");
    form_->BitBtn3Click();
    EXPECT_EQ(form_->grid->Cells(1, 0), QStringLiteral("PDF-Datei"));

    // Opened again, the file gives the same printer and label.
    delete form_;
    form_ = nullptr;
    // The index is reset first, so the reopened window must select the PDF output from the stored
    // index rather than find it already set.
    p.SetPrinterIndex(-1);
    open();
    EXPECT_EQ(label1(), QStringLiteral("Eingestellter Drucker: PDF-Datei"));
    EXPECT_TRUE(p.PrintsToFile());
    EXPECT_EQ(p.PrinterIndex(), pdf);
}

// A printer list that changed since the file was written: the label and
// the file name the printer that position gives now.
TEST_F(PrinterSetup, SavedNameFollowsThePrinterAtItsPosition)
{
    // The stored name "Alter Drucker" sits at the PDF position. Opening replaces it with the name
    // that position has now, and no dialog is shown.
    const int pdf = int(ui::Printer().Printers().size()) - 1;
    WriteAll(ini(), "Times\r\n10\r\nAlter Drucker\r\n" + QByteArray::number(pdf) + "\r\n");
    ui::DialogScript script;
    open();
    EXPECT_EQ(label1(), QStringLiteral("Eingestellter Drucker: PDF-Datei"));
    EXPECT_EQ(ReadAll(ini()), "Times\r\n10\r\nPDF-Datei\r\n" + QByteArray::number(pdf) + "\r\n");
    EXPECT_TRUE(script.shown().isEmpty());
}

// The grid is shown first to check that the printer dialog hides it. Cancelling leaves the file
// and both labels untouched.
TEST_F(PrinterSetup, CancelledPrinterDialogChangesNothing)
{
    WriteAll(ini(), kCourier);
    ui::DialogScript script;
    open();
    form_->BitBtn3Click();
    script.cancel();
    form_->BitBtn2Click();
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().kind, ui::DialogKind::PrinterSetup);
    EXPECT_FALSE(form_->PanelGrid->Visible()) << "grid hidden before the dialog";
    EXPECT_EQ(ReadAll(ini()), kCourier);
    EXPECT_EQ(label1(), QStringLiteral("Eingestellter Drucker: Drucker X"));
    EXPECT_EQ(label2(), QStringLiteral("Schriftart: Courier New Schriftgröße: 12"));
}

// The file is written from PrinterSettingsOf(ui::Printer()), that is, from whatever the printer
// object holds after OK. The Courier font in it came from the file read at open().
TEST_F(PrinterSetup, ConfirmedPrinterDialogSavesTheCurrentPrinter)
{
    WriteAll(ini(), kCourier);
    ui::DialogScript script;
    open();
    script.ok();
    form_->BitBtn2Click();
    const TPrinterSettings now = PrinterSettingsOf(ui::Printer());
    EXPECT_EQ(ReadAll(ini()), FileOf(now));
    EXPECT_EQ(now.FontName, QStringLiteral("Courier New"));
    EXPECT_EQ(label1(), QStringLiteral("Eingestellter Drucker: ") + ui::Printer().PrinterName());
    EXPECT_EQ(label2(), QStringLiteral("Schriftart: Courier New Schriftgröße: 12"));
}

// The confirmed printer dialog writes the file, and the file is then removed. Its reappearance
// with the same bytes shows that a cancelled font dialog still writes the settings. The second
// label keeps the defaults applied at open().
TEST_F(PrinterSetup, CancelledFontDialogRewritesTheUnchangedSettings)
{
    ui::DialogScript script;
    open();
    script.ok();
    form_->BitBtn2Click();  // the file now holds the printer object's state
    const QByteArray saved = ReadAll(ini());
    const QString labelBefore = label1();
    ASSERT_TRUE(QFile::remove(ini()));
    form_->BitBtn3Click();
    script.cancel();
    form_->BitBtn4Click();
    EXPECT_FALSE(form_->PanelGrid->Visible());
    EXPECT_EQ(script.last().kind, ui::DialogKind::Font);
    EXPECT_EQ(ReadAll(ini()), saved) << "rewritten, unchanged";
    EXPECT_EQ(label1(), labelBefore);
    EXPECT_EQ(label2(), QStringLiteral("Schriftart: Arial Schriftgröße: 8"));
    EXPECT_EQ(ui::Printer().FontName(), QStringLiteral("Arial"));
}

// The font dialog's recorded text is the printer font read from the file, not the Times set in
// SetUp.
TEST_F(PrinterSetup, FontDialogStartsOnThePrinterFont)
{
    WriteAll(ini(), kCourier);
    ui::DialogScript script;
    open();
    script.cancel();
    form_->BitBtn4Click();
    EXPECT_EQ(script.last().text, QStringLiteral("Courier New"));
}

TEST_F(PrinterSetup, ChosenFontGoesToThePrinterFileAndLabel)
{
    ui::DialogScript script;
    open();
    script.font(QFont(QStringLiteral("Courier New"), 14));
    form_->BitBtn4Click();
    EXPECT_EQ(ui::Printer().FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(ui::Printer().FontSize(), 14);
    const QList<QByteArray> lines = ReadAll(ini()).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Courier New\r");
    EXPECT_EQ(lines[1], "14\r");
    EXPECT_EQ(label2(), QStringLiteral("Schriftart: Courier New Schriftgröße: 14"));
}

// The folder does not exist, so opening cannot save the defaults yet shows nothing. Saving a
// chosen font does show a warning: two dialogs in all, the font dialog and then the warning, whose
// text contains "nicht".
TEST_F(PrinterSetup, UnwritableFileIsReportedWhenTheUserSavesAChoice)
{
    menu_->ProgramDir = dir_.filePath(QStringLiteral("gibt/es/nicht"));
    ui::DialogScript script;
    open();
    EXPECT_TRUE(script.shown().isEmpty()) << "the defaults are not worth a word";
    EXPECT_EQ(label1(), QStringLiteral("Eingestellter Drucker: Standard-Drucker"));
    script.font(QFont(QStringLiteral("Courier New"), 9));
    form_->BitBtn4Click();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Warning);
    EXPECT_TRUE(script.last().text.contains(QStringLiteral("nicht")));
    EXPECT_EQ(ui::Printer().FontName(), QStringLiteral("Courier New")) << "the choice still applies";
}

// The DiskFull object lives only around the click, so only the write after the font choice is
// affected. The warning names Drucker.ini, and the old kCourier content survives intact.
TEST_F(PrinterSetup, FullDiskKeepsTheSettingsFileAndSaysSo)
{
    WriteAll(ini(), kCourier);
    ui::DialogScript script;
    open();
    script.font(QFont(QStringLiteral("Times"), 9));
    {
        testsupport::DiskFull full(5);
        form_->BitBtn4Click();
    }
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Warning);
    EXPECT_TRUE(script.last().text.contains(QStringLiteral("Drucker.ini")));
    EXPECT_EQ(ReadAll(ini()), kCourier);
}

// An empty ProgramDir puts the file in the current working folder.
TEST_F(PrinterSetup, WithoutProgramFolderTheFileLivesInTheCurrentFolder)
{
    menu_->ProgramDir.clear();
    EXPECT_EQ(PrinterSettingsPath(), QDir::current().filePath(QStringLiteral("Drucker.ini")));
}

// No keeps both the window and its grid. Yes hides them and shows the menu again. The menu is then
// hidden and the shown list cleared, so the close-box checks see only what closing does: no
// question, grid hidden, menu shown.
TEST_F(PrinterSetup, BackAsksAndCloseBoxDoesNot)
{
    ui::DialogScript script;
    open();
    form_->BitBtn3Click();
    script.no();
    form_->SpeedButton1Click();
    EXPECT_EQ(script.last().text,
              QStringLiteral("Wollen Sie den Programmteil Drucker-Einrichtung wirklich beenden?"));
    EXPECT_EQ(script.last().kind, ui::DialogKind::Confirmation);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(form_->PanelGrid->Visible());
    EXPECT_FALSE(menu_->isVisible());

    script.yes();
    form_->SpeedButton1Click();
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(form_->PanelGrid->Visible());
    EXPECT_TRUE(menu_->isVisible());

    menu_->Hide();
    script.clearShown();
    form_->Show();
    form_->BitBtn3Click();
    form_->close();  // the close box
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_FALSE(form_->isVisible());
    EXPECT_FALSE(form_->PanelGrid->Visible());
    EXPECT_TRUE(menu_->isVisible());
}

// The handler records the help file and context instead of opening help, and it is removed
// straight after the click. The second part loads the shipped help file from the source folder
// named by QUARVEL_SOURCE_DIR and checks that it has a section with context 1000.
TEST_F(PrinterSetup, HelpOpensContext1000OfTheShippedFile)
{
    QString file;
    int context = 0;
    ui::SetHelpHandler([&](const QString& f, int c) {
        file = f;
        context = c;
    });
    open();
    form_->SpeedButtonHelpClick();
    ui::SetHelpHandler(nullptr);
    EXPECT_EQ(file, QStringLiteral("qwix10.hlp"));
    EXPECT_EQ(context, 1000);

    QList<ui::HelpSection> sections;
    ASSERT_TRUE(ui::LoadHelpFile(qEnvironmentVariable("QUARVEL_SOURCE_DIR")
                                     + QStringLiteral("/data/program/qwix10.hlp"),
                                 sections));
    EXPECT_TRUE(std::any_of(sections.cbegin(), sections.cend(),
                            [](const ui::HelpSection& s) { return s.context == 1000; }));
}

TEST_F(PrinterSetup, PrintsTheGridPortraitAfterThePrintDialog)
{
    ui::DialogScript script;
    open();
    form_->BitBtn3Click();
    // Recording is switched on and emptied, so Texts() holds only what this test's print job
    // draws.
    ui::Printer().Canvas().SetRecording(true);
    ui::Printer().Canvas().ClearRecord();
    // ForceLandscape is set so the test can see the print button clear it, which happens even when
    // the print dialog is cancelled.
    ForceLandscape = true;
    script.cancel();
    form_->SpeedButtonlBetriebDruckClick();
    EXPECT_FALSE(ForceLandscape);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Print);
    EXPECT_TRUE(ui::Printer().Canvas().Texts().isEmpty()) << "Cancel prints nothing";

    // After OK the page is portrait and carries the title, the fake printer's name and a font from
    // its list, all taken from the grid.
    script.ok();
    form_->SpeedButtonlBetriebDruckClick();
    EXPECT_EQ(ui::Printer().Orientation(), ui::poPortrait);
    const QStringList texts = ui::Printer().Canvas().Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Einstellungen des Druckers")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Laser 1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Courier New")));
}

// Start-up enables the button but leaves the settings file to the window:
// until it is opened, print jobs keep the printer object's own font.
TEST_F(PrinterSetup, MenuButtonIsEnabledOnceRegisteredAndStartUpReadsNoSettings)
{
    // The fixture's menu is deleted so a new one is built after RegisterPrinterSetup. The current
    // folder becomes a temporary one holding kCourier, and ProgramDir must match it.
    delete menu_;
    QTemporaryDir cwd;
    const QString oldDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    WriteAll(QDir(cwd.path()).filePath(QStringLiteral("Drucker.ini")), kCourier);
    RegisterPrinterSetup();
    ui::DialogScript script;
    menu_ = CreateForm<TAboutBox>();
    EXPECT_TRUE(menu_->ButtonByCaption(QStringLiteral("Drucker einrichten"))->isEnabled());
    EXPECT_EQ(QDir(menu_->ProgramDir), QDir(cwd.path()));
    // Times 20 from SetUp is still set, so building the menu did not read the Courier file.
    EXPECT_EQ(ui::Printer().FontName(), QStringLiteral("Times"));
    EXPECT_EQ(ui::Printer().FontSize(), 20);
    // The topic is unregistered and the old folder restored, so later tests see neither. The new
    // menu is deleted by TearDown.
    UnregisterMenuTopic(QStringLiteral("Drucker einrichten"));
    QDir::setCurrent(oldDir);
}

}  // namespace
