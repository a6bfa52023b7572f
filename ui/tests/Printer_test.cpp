// The printer object: page size and orientation, font sizes in page units,
// printer choice, and real PDF output whose text stands where the page
// canvas put it (tenths of a millimetre, y upwards).

#include "ui/Printer.h"

#include "testsupport/DiskFull.h"
#include "testsupport/TempDocuments.h"
#include "testsupport/TestFiles.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace {

using ui::TPrinter;

// Runs a poppler tool and returns its standard output.
QString runTool(const QString& program, const QStringList& args)
{
    // If the program cannot start or runs past 30 seconds, waitForFinished returns false and an
    // empty string comes back, which the callers' isEmpty checks turn into a failure instead of
    // parsing partial output.
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(Printer, PaperSizeAndOrientationGivePrintableMillimetres)
{
    TPrinter printer;
    printer.SetPaperSizeMm(QSizeF(190, 270));
    printer.SetOrientation(ui::poPortrait);
    // The printable size equals the paper size here: nothing is taken off for margins.
    EXPECT_EQ(printer.PageWidthMm(), 190);
    EXPECT_EQ(printer.PageHeightMm(), 270);
    // Landscape swaps the sides: 190 by 270 becomes 270 wide and 190 high.
    printer.SetOrientation(ui::poLandscape);
    EXPECT_EQ(printer.Orientation(), ui::poLandscape);
    EXPECT_EQ(printer.PageWidthMm(), 270);
    EXPECT_EQ(printer.PageHeightMm(), 190);
}

TEST(Printer, FontSizeInPointsRoundTripsThroughPageUnits)
{
    TPrinter printer;
    EXPECT_EQ(printer.FontSize(), 8);  // the canvas default
    // Page units are tenths of a millimetre, one point is 25.4 / 72 mm: 8 pt gives 28.2, stored as
    // 28, and 10 pt gives 35.28, stored as 35; the loop checks that this rounding still gives back
    // every point size from 1 to 72.
    EXPECT_EQ(printer.Canvas().Font.Size, 28);
    for (int points = 1; points <= 72; ++points) {
        printer.SetFontSize(points);
        EXPECT_EQ(printer.FontSize(), points) << points;
    }
    printer.SetFontSize(10);
    EXPECT_EQ(printer.Canvas().Font.Size, 35);
}

TEST(Printer, PrinterChoiceStaysInsideTheSystemList)
{
    TPrinter printer;
    const QStringList list = printer.Printers();
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.last(), QStringLiteral("PDF-Datei")) << "PDF output is always offered";
    const int count = int(list.size());
    EXPECT_FALSE(printer.SetPrinterIndex(count));
    EXPECT_FALSE(printer.SetPrinterIndex(-2));
    // Of the out-of-range indices only -1 is accepted, and it resolves to an index inside the
    // list, since list.at(PrinterIndex()) must be a valid call.
    EXPECT_TRUE(printer.SetPrinterIndex(-1));
    EXPECT_EQ(printer.PrinterName(), list.at(printer.PrinterIndex()));
    if (count == 1) {
        EXPECT_TRUE(printer.PrintsToFile()) << "no printer in the system: PDF output";
    }
}

// The printer's name is a name: the file a PDF goes to is chosen when
// printing and never shows in it.
TEST(Printer, PdfOutputHasOneFixedName)
{
    TPrinter printer;
    // The PDF entry is the last one in the list, so its index is size minus one.
    const int pdf = int(printer.Printers().size()) - 1;
    ASSERT_TRUE(printer.SetPrinterIndex(pdf));
    EXPECT_TRUE(printer.PrintsToFile());
    EXPECT_EQ(printer.PrinterName(), QStringLiteral("PDF-Datei"));
    EXPECT_EQ(printer.PrinterIndex(), pdf);
    // Setting the output file changes neither the printer name nor the index.
    printer.SetOutputFileName(QStringLiteral("/tmp/x.pdf"));
    EXPECT_EQ(printer.PrinterName(), QStringLiteral("PDF-Datei"));
    EXPECT_EQ(printer.PrinterIndex(), pdf);
    EXPECT_EQ(printer.OutputFileName(), QStringLiteral("/tmp/x.pdf"));
}

TEST(Printer, ProposedPdfIsNamedAfterTheJobInTheDocumentsFolder)
{
    const testsupport::TempDocuments home;
    const QDir docs = home.Documents();
    // Opening for writing creates an empty Bilanz.pdf, so the Bilanz job meets an existing file.
    QFile(docs.filePath(QStringLiteral("Bilanz.pdf"))).open(QIODevice::WriteOnly);
    const QString app = QCoreApplication::applicationName();
    struct Case {
        QString job, file;
    };
    // Slash, colon and question mark each become an underscore, spaces stay, and an empty job name
    // falls back to the application name.
    const Case cases[] = {
        {QStringLiteral("Kostenrechnung"), QStringLiteral("Kostenrechnung.pdf")},
        {QStringLiteral("Bilanz"), QStringLiteral("Bilanz-2.pdf")},  // never over an existing file
        {QStringLiteral("Soll/Ist: 2025?"), QStringLiteral("Soll_Ist_ 2025_.pdf")},
        {QString(), app + QStringLiteral(".pdf")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TPrinter::ProposedOutputFileName(c.job), docs.filePath(c.file))
            << c.job.toStdString();
}

TEST(Printer, FontSizeStaysWithinTheDialogsSizes)
{
    TPrinter printer;
    // Sizes outside 1 to 512 clamp to the nearer bound, both int extremes included; in every case
    // the canvas font size must stay above zero.
    const std::pair<int, int> cases[] = {{2147483647, 512}, {513, 512}, {0, 1}, {-2147483647 - 1, 1}, {72, 72}};
    for (const auto& [set, got] : cases) {
        printer.SetFontSize(set);
        EXPECT_EQ(printer.FontSize(), got) << set;
        EXPECT_GT(printer.Canvas().Font.Size, 0) << set;
    }
}

TEST(Printer, RecordingOnlyDocumentKeepsPagesAndOpensOnlyOnce)
{
    TPrinter printer;
    // Recording only writes to no device, so the texts are kept in the canvas record.
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    ASSERT_TRUE(printer.BeginDoc());
    EXPECT_FALSE(printer.BeginDoc());  // one document at a time
    printer.Canvas().TextOut(100, -200, QStringLiteral("eins"));
    printer.NewPage();
    printer.Canvas().TextOut(100, -200, QStringLiteral("zwei"));
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    // Two pages give Pages() == {0, 1}, and the texts follow in the order they were written.
    EXPECT_EQ(printer.Pages(), (QList<int>{0, 1}));
    EXPECT_EQ(printer.Canvas().Texts(), (QStringList{"eins", "zwei"}));
    // A new document starts a fresh record.
    ASSERT_TRUE(printer.BeginDoc());
    printer.EndDoc();
    // BeginDoc works again after EndDoc and empties the record of the earlier document.
    EXPECT_TRUE(printer.Canvas().Record().isEmpty());
}

TEST(Printer, UnwritablePdfFileFailsWithAReason)
{
    TPrinter printer;
    // The parent folder does not exist, so BeginDoc fails and LastError names the file.
    printer.SetOutputFileName(QStringLiteral("/nonexistent-folder/sub/out.pdf"));
    EXPECT_FALSE(printer.BeginDoc());
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(printer.LastError().contains(QStringLiteral("out.pdf")));
}

TEST(Printer, PdfFileOfThisRunIsNeverOverwritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("bilanz.pdf"));
    TPrinter printer;
    printer.SetOutputFileName(file);
    QStringList written;
    // OutputFileName stays the chosen name, so each BeginDoc starts from it again and skips the
    // files already written in this run, adding -2, then -3; LastOutputFile tells which file was
    // actually written.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(printer.BeginDoc());
        printer.Canvas().TextOut(100, -100, QStringLiteral("Seite"));
        printer.EndDoc();
        written << QFileInfo(printer.LastOutputFile()).fileName();
        EXPECT_TRUE(QFile::exists(printer.LastOutputFile()));
    }
    EXPECT_EQ(written, (QStringList{"bilanz.pdf", "bilanz-2.pdf", "bilanz-3.pdf"}));
    EXPECT_EQ(printer.OutputFileName(), file);  // the chosen name stays
}

// The PDF writer ignores failed writes: a document cut short by a full
// disk is reported, and an older file of that name stays as it was.
TEST(Printer, PdfCutShortOnAFullDiskIsReportedAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("bilanz.pdf"));
    testsupport::WriteAll(file, "older document");
    TPrinter printer;
    printer.SetOutputFileName(file);
    ASSERT_TRUE(printer.BeginDoc());
    printer.Canvas().TextOut(100, -100, QStringLiteral("Seite mit Text"));
    bool ended = true;
    {
        // The DiskFull guard is active only inside this block, so only the writing done by EndDoc
        // meets the full disk.
        testsupport::DiskFull full(2000);
        ended = printer.EndDoc();
    }
    EXPECT_FALSE(ended);
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(printer.LastError().contains(QStringLiteral("bilanz.pdf"))) << printer.LastError().toStdString();
    EXPECT_EQ(testsupport::ReadAll(file), "older document");
    // Hidden files are listed too: a cut-short document leaves no partial or temporary file beside
    // the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("bilanz.pdf")});

    // With room on the disk the same document replaces the file.
    ASSERT_TRUE(printer.BeginDoc());
    printer.Canvas().TextOut(100, -100, QStringLiteral("Seite mit Text"));
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_TRUE(testsupport::ReadAll(file).startsWith("%PDF-"));
}

// Canvas coordinates are tenths of a millimetre with y upwards, so -500 lies 50 mm and -2500 lies
// 250 mm below the top edge.
TEST(Printer, PdfTextStandsWhereThePageCanvasPutIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("seite.pdf"));
    TPrinter printer;
    printer.SetOutputFileName(file);
    printer.SetPaperSizeMm(QSizeF(210, 297));
    printer.SetOrientation(ui::poPortrait);
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetFontSize(12);
    ASSERT_TRUE(printer.BeginDoc());
    // 30 mm from the left, 50 mm below the top; y upwards so -500.
    printer.Canvas().TextOut(300, -500, QStringLiteral("Oben"));
    printer.Canvas().TextOut(300, -2500, QStringLiteral("Unten"));
    // NewPage puts Zweite on a second page, which the pdfinfo check counts.
    printer.NewPage();
    printer.Canvas().TextOut(300, -500, QStringLiteral("Zweite"));
    printer.EndDoc();
    ASSERT_TRUE(QFile::exists(file));

    // The -bbox option writes each word with its box in points, and "-" sends the result to
    // standard output.
    const QString bbox = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    ASSERT_FALSE(bbox.isEmpty());
    const QString pages = runTool(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(pages.contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));

    // Each word's box in points; 1 mm = 72 / 25.4 pt.
    auto box = [&](const QString& word) {
        // Captures xMin, yMin and yMax of the word; pdftotext counts y from the top of the page,
        // so the values compare directly with millimetres below the top.
        const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                                                   "yMax=\"([0-9.]+)\">%1<").arg(word));
        const auto m = re.match(bbox);
        EXPECT_TRUE(m.hasMatch()) << word.toStdString();
        // Millimetres per point: 30 mm is about 85 pt, and 85 times 25.4 / 72 gives about 30
        // again.
        const double mm = 25.4 / 72.0;
        return std::tuple{m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                          m.captured(3).toDouble() * mm};
    };
    const auto [x1, top1, bottom1] = box(QStringLiteral("Oben"));
    EXPECT_NEAR(x1, 30.0, 1.0);
    // The text hangs down from its line: its box starts at about 50 mm.
    EXPECT_NEAR(top1, 50.0, 1.5);
    EXPECT_GT(bottom1, top1);
    const auto [x2, top2, bottom2] = box(QStringLiteral("Unten"));
    EXPECT_NEAR(x2, 30.0, 1.0);
    EXPECT_NEAR(top2, 250.0, 1.5);
    // 12 points are about 4.2 mm.
    EXPECT_NEAR(bottom2 - top2, 4.2, 1.5);
}
