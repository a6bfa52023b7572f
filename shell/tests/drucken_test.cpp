// Print jobs and world-coordinate pages, asserted on the printer's page
// canvas record (tenths of a millimetre, y upwards) and, for one job and
// one picture, on a real PDF file.

#include "shell/drucken.h"

#include "ui/Dialogs.h"
#include "ui/Grid.h"
#include "ui/Printer.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testsupport/DiskFull.h"
#include "testsupport/Readability.h"
#include "testsupport/PrintQString.h"
#include "testsupport/TempDocuments.h"

#include <functional>
#include <memory>

namespace {

using ui::CanvasOp;
using ui::CanvasOpKind;

ui::TPrinter& printer()
{
    return ui::Printer();
}

const ui::TCanvas& page()
{
    return ui::Printer().Canvas();
}

// Right edge of a recorded text, measured in its own font.
int rightEdge(const CanvasOp& op)
{
    ui::TCanvas measure;
    measure.Font = op.Font;
    return op.P1.x() + measure.TextWidth(op.Text);
}

// The recorded text op; fails the test when the text was not drawn.
CanvasOp textOp(const QString& text)
{
    const CanvasOp* op = page().FirstText(text);
    EXPECT_NE(op, nullptr) << "not printed: " << text.toStdString();
    return op ? *op : CanvasOp{};
}

// A grid with the given column widths in pixels; cell (c, r) reads "c<c>r<r>".
std::unique_ptr<TStringGrid> makeGrid(const QList<int>& widths, int rows, int fixedRows)
{
    auto grid = std::make_unique<TStringGrid>();
    grid->SetColCount(int(widths.size()));
    grid->SetRowCount(rows);
    grid->SetFixedCols(0);
    grid->SetFixedRows(fixedRows);
    for (int c = 0; c < widths.size(); ++c) {
        grid->SetColWidths(c, widths[c]);
        for (int r = 0; r < rows; ++r)
            grid->SetCells(c, r, QStringLiteral("c%1r%2").arg(c).arg(r));
    }
    return grid;
}

// Ops of one page of the last document.
QList<CanvasOp> pageOps(int pageNo)
{
    const QList<int>& starts = printer().Pages();
    const QList<CanvasOp>& all = page().Record();
    const int from = starts.at(pageNo);
    const int to = pageNo + 1 < starts.size() ? starts.at(pageNo + 1) : int(all.size());
    return all.mid(from, to - from);
}

class PrintJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::TPrinter& p = printer();
        p.SetRecordingOnly(true);
        p.SetPaperSizeMm(QSizeF(200, 280));
        p.SetOrientation(ui::poPortrait);
        p.SetFontName(QStringLiteral("Arial"));
        p.SetFontSize(8);
        p.Canvas().Font.Bold = false;
        p.Canvas().SetRecording(true);
        p.Canvas().ClearRecord();
        ForceLandscape = FirstColLeft = SecondColLeft = false;
        SetPrintDialogOwner({});
    }
    void TearDown() override { ForceLandscape = FirstColLeft = SecondColLeft = false; }

    ui::DialogScript script;
};

TEST_F(PrintJobs, GridTitledStartsTwentyMillimetresDownWithOrWithoutHeading)
{
    const auto grid = makeGrid({200, 200}, 3, 1);  // 50 mm per column

    script.ok();
    PrintGridTitled(QString(), *grid);
    CanvasOp first = page().Record().first();
    EXPECT_EQ(first.Text, QStringLiteral("c0r0"));
    EXPECT_EQ(first.P1.y(), -200);
    EXPECT_TRUE(first.Font.Bold);
    EXPECT_EQ(rightEdge(first), 700);                 // right edge of column 0 at 20 + 50 mm
    EXPECT_EQ(rightEdge(textOp("c1r0")), 1200);
    const QList<CanvasOp> rules = page().OpsOfKind(CanvasOpKind::Line);
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules[0].P1, QPoint(200, -245));        // 0.5 mm above the next line
    EXPECT_EQ(rules[0].P2, QPoint(1200, -245));
    EXPECT_EQ(rules[0].Pen.Width, 3);
    EXPECT_EQ(textOp("c0r1").P1.y(), -250);
    EXPECT_FALSE(textOp("c0r1").Font.Bold);

    script.ok();
    const QString title = QStringLiteral("Einstellungen des Druckers");
    PrintGridTitled(title, *grid);
    const CanvasOp heading = textOp(title);
    EXPECT_EQ(heading.P1.y(), -200);
    EXPECT_TRUE(heading.Font.Bold);
    ui::TCanvas normal;
    normal.Font = heading.Font;
    normal.Font.Bold = false;
    EXPECT_EQ(heading.P1.x(), (2000 - normal.TextWidth(title)) / 2);  // centred by the normal width
    EXPECT_EQ(textOp("c0r0").P1.y(), -300);
}

TEST_F(PrintJobs, OrientationFollowsEachJobsRule)
{
    // GridWidth counts one line per column: 749 + 1 = 750 pixels.
    const auto narrow = makeGrid({749}, 2, 1);
    const auto wide = makeGrid({750}, 2, 1);
    ASSERT_EQ(narrow->GridWidth(), 750);
    ASSERT_EQ(wide->GridWidth(), 751);
    const QStringList list{QStringLiteral("a"), QStringLiteral("1")};

    struct Case {
        const char* name;
        bool force;
        std::function<void()> job;
        ui::TPrinterOrientation expected;
    };
    const QList<Case> cases{
        {"750 px grid", false, [&] { PrintGrid(*narrow); }, ui::poPortrait},
        {"751 px grid", false, [&] { PrintGrid(*wide); }, ui::poLandscape},
        {"750 px forced", true, [&] { PrintGridTitled("T", *narrow); }, ui::poLandscape},
        {"two grids ignore width", false, [&] { PrintTwoGrids("T", *wide, *wide); }, ui::poPortrait},
        {"pairs forced", true, [&] { PrintPairs(3, "T", list); }, ui::poLandscape},
        {"lines always portrait", true, [&] { PrintLines("T", list); }, ui::poPortrait},
        {"quad columns landscape", false, [&] { PrintQuadColumns(1, 2, 3, "T", list); }, ui::poLandscape},
        {"picture landscape", false, [&] { PrintPicture(QImage(8, 4, QImage::Format_RGB32)); }, ui::poLandscape},
    };
    for (const Case& c : cases) {
        printer().SetOrientation(c.expected == ui::poPortrait ? ui::poLandscape : ui::poPortrait);
        ForceLandscape = c.force;
        script.ok();
        c.job();
        EXPECT_EQ(printer().Orientation(), c.expected) << c.name;
        EXPECT_EQ(ForceLandscape, c.force) << c.name << ": a job never resets the flag";
    }
    // The page state follows the orientation of the document.
    ForceLandscape = false;
    script.ok();
    PrintGrid(*wide);
    EXPECT_EQ(PageWidthMm, 280);
    EXPECT_EQ(PageHeightMm, 200);
}

TEST_F(PrintJobs, AtValuePrintsTheLabelAloneAndTakesOneLine)
{
    script.ok();
    PrintPairs(5, QStringLiteral("Titel"),
               {QStringLiteral("Umsatz"), QStringLiteral("1.000"), QStringLiteral("Nur Text"), QStringLiteral("@"),
                QStringLiteral("Kosten"), QStringLiteral("800")});
    const CanvasOp title = textOp("Titel");
    EXPECT_EQ(title.P1, QPoint(200, -200));
    EXPECT_TRUE(title.Font.Bold);
    EXPECT_EQ(textOp("Umsatz").P1, QPoint(200, -300));
    EXPECT_FALSE(textOp("Umsatz").Font.Bold);
    EXPECT_EQ(rightEdge(textOp("1.000")), 700);
    EXPECT_EQ(textOp("1.000").P1.y(), -300);
    EXPECT_EQ(textOp("Nur Text").P1, QPoint(200, -350));
    EXPECT_TRUE(page().FindTexts("@").isEmpty());
    EXPECT_EQ(textOp("Kosten").P1.y(), -400);
}

TEST_F(PrintJobs, PairsAndGridWithFiveEntriesGivesThreeLines)
{
    const auto grid = makeGrid({200, 200}, 2, 1);
    const QStringList list{"a", "1", "b", "2", "c"};
    script.ok();
    PrintPairsAndGrid(4, QStringLiteral("T"), list, *grid);
    EXPECT_EQ(textOp("a").P1.y(), -300);
    EXPECT_EQ(textOp("b").P1.y(), -350);
    EXPECT_EQ(textOp("c").P1, QPoint(200, -400));
    // Three lines, one more step, then the grid.
    EXPECT_EQ(textOp("c0r0").P1.y(), -500);
    EXPECT_EQ(list.size(), 5);
}

TEST_F(PrintJobs, RowNearTheBottomStartsANewPageWithTheHeaderRepeated)
{
    const auto grid = makeGrid({200, 200}, 60, 1);
    script.ok();
    PrintGrid(*grid);
    ASSERT_EQ(printer().Pages().size(), 2);
    // Row k stands at 20 + 5k mm; 270 mm is still 10 mm above the bottom.
    EXPECT_EQ(textOp("c0r50").P1.y(), -2700);
    const QList<CanvasOp> second = pageOps(1);
    ASSERT_GE(second.size(), 4);
    EXPECT_EQ(second[0].Text, QStringLiteral("c0r0"));
    EXPECT_EQ(second[0].P1.y(), -200);
    EXPECT_TRUE(second[0].Font.Bold);
    EXPECT_EQ(second[1].Text, QStringLiteral("c1r0"));
    EXPECT_EQ(second[2].Kind, CanvasOpKind::Line);
    EXPECT_EQ(second[2].P1, QPoint(200, -245));
    EXPECT_EQ(second[3].Text, QStringLiteral("c0r51"));
    EXPECT_EQ(second[3].P1.y(), -250);
    EXPECT_FALSE(second[3].Font.Bold);
}

TEST_F(PrintJobs, GridWithoutFixedRowsHasNoHeaderAndAShortRule)
{
    const auto grid = makeGrid({200, 200}, 2, 0);
    script.ok();
    PrintGrid(*grid);
    const CanvasOp first = page().Record().first();
    EXPECT_EQ(first.Kind, CanvasOpKind::Line);
    EXPECT_EQ(first.P1, QPoint(200, -195));
    EXPECT_EQ(first.P2, QPoint(100, -195));  // from 20 mm back to 10 mm
    EXPECT_EQ(textOp("c0r0").P1.y(), -200);
    EXPECT_FALSE(textOp("c0r0").Font.Bold);
}

TEST_F(PrintJobs, FirstAndSecondColumnAlignment)
{
    const auto grid = makeGrid({80, 120, 100}, 2, 1);  // 20, 30 and 25 mm
    struct Case {
        bool first, second;
        int col0Left, col1Left;   // -1: right-aligned instead
        int col0Right, col1Right;
    };
    const QList<Case> cases{
        {false, false, -1, -1, 400, 700},
        {true, false, 200, -1, 0, 700},
        {false, true, -1, 450, 400, 0},  // 5 mm right of the column's left edge at 40 mm
        {true, true, 200, 450, 0, 0},
    };
    for (const Case& c : cases) {
        FirstColLeft = c.first;
        SecondColLeft = c.second;
        script.ok();
        PrintGrid(*grid);
        for (const QString& row : {QStringLiteral("r0"), QStringLiteral("r1")}) {
            const CanvasOp col0 = textOp("c0" + row), col1 = textOp("c1" + row);
            if (c.col0Left >= 0)
                EXPECT_EQ(col0.P1.x(), c.col0Left);
            else
                EXPECT_EQ(rightEdge(col0), c.col0Right);
            if (c.col1Left >= 0)
                EXPECT_EQ(col1.P1.x(), c.col1Left);
            else
                EXPECT_EQ(rightEdge(col1), c.col1Right);
            EXPECT_EQ(rightEdge(textOp("c2" + row)), 950);
        }
    }
}

TEST_F(PrintJobs, AColumnTooNarrowForItsPrintedTextsIsAsWideAsTheyNeed)
{
    // 10 mm, 10 mm and 50 mm; two header rows printed in bold.
    const auto grid = makeGrid({40, 40, 200}, 4, 2);
    grid->SetCells(0, 1, QStringLiteral("während des Jahres"));
    grid->SetCells(1, 3, QStringLiteral("1.000.000.000.000.000,00 €"));
    for (const bool secondLeft : {false, true}) {
        SecondColLeft = secondLeft;
        script.ok();
        PrintGrid(*grid);
        const CanvasOp wide = textOp("während des Jahres");
        const CanvasOp number = textOp("1.000.000.000.000.000,00 €");
        EXPECT_TRUE(wide.Font.Bold);
        EXPECT_GE(rightEdge(wide), 200);  // right-aligned, starting at the text start or later
        // Each column ends at least 2 mm after its widest text; the next
        // column's texts start after it.
        EXPECT_GE(number.P1.x(), rightEdge(wide) + 20) << secondLeft;
        EXPECT_GE(textOp("c2r0").P1.x(), rightEdge(number) + 20) << secondLeft;
        // A column wide enough keeps its width: column 2 ends 50 mm after column 1.
        const int col1Right = secondLeft ? rightEdge(number) + 20 : rightEdge(number);
        EXPECT_LE(rightEdge(textOp("c2r0")) - col1Right, 500 + 10) << secondLeft;
        EXPECT_GE(rightEdge(textOp("c2r0")) - col1Right, 500) << secondLeft;
        printer().Canvas().ClearRecord();
    }
    EXPECT_EQ(grid->ColWidths(0), 40);  // the grid itself stays as it was

    // A heading reaches over the blank cells before it: nothing grows.
    const auto heading = makeGrid({120, 120, 40}, 2, 1);  // 30, 30 and 10 mm
    heading->SetCells(0, 0, QStringLiteral(" "));
    heading->SetCells(1, 0, QString());
    heading->SetCells(2, 0, QStringLiteral("ENTSCHEIDUNGSALTERNATIVEN"));
    SecondColLeft = false;
    script.ok();
    PrintGrid(*heading);
    EXPECT_EQ(rightEdge(textOp("ENTSCHEIDUNGSALTERNATIVEN")), 200 + 700);
    printer().Canvas().ClearRecord();

    // Never past the page: a column gives back what it would grow beyond it
    // (its text then runs over the page's margin, as it would have anyway).
    testsupport::ExemptRunningTest("a text too long for any page, printed on purpose");
    const auto tooWide = makeGrid({200, 200, 200}, 2, 1);  // 50 mm each, portrait
    tooWide->SetCells(0, 1, QString(60, QLatin1Char('W')));
    script.ok();
    PrintGrid(*tooWide);
    EXPECT_LE(rightEdge(textOp("c2r0")), PageWidthMm * 10);
    EXPECT_GT(rightEdge(textOp("c1r0")), 1200);  // column 0 grew as far as there was room
    printer().Canvas().ClearRecord();

    // Columns wider on screen than the paper holds give up their blank room
    // in proportion, so the row ends on the page and keeps its order.
    const auto screenWide = makeGrid({374, 374}, 2, 1);  // 93 mm each, portrait: 6 mm over
    script.ok();
    PrintGrid(*screenWide);
    EXPECT_EQ(rightEdge(textOp("c1r1")), PageWidthMm * 10);
    EXPECT_EQ(rightEdge(textOp("c0r1")), 200 + (PageWidthMm * 10 - 200) / 2);
}

TEST_F(PrintJobs, SplitGridRepeatsColumnZeroLeftAligned)
{
    const auto grid = makeGrid({80, 120, 100}, 2, 1);
    script.ok();
    PrintPairsAndSplitGrid(2, 4, QStringLiteral("T"), {"a", "1"}, *grid);
    const QList<CanvasOp> col0 = page().FindTexts("c0r0");
    ASSERT_EQ(col0.size(), 2);
    EXPECT_EQ(rightEdge(col0[0]), 400);        // first part: right-aligned
    EXPECT_EQ(col0[1].P1.x(), 200);            // second part: left at 20 mm
    EXPECT_EQ(rightEdge(textOp("c2r0")), 650); // after column 0's 20 mm
    EXPECT_EQ(col0[1].P1.y(), col0[0].P1.y() - 150);  // two rows and one step lower
}

// The picture is 90 % of the page width wide, 20 mm below the top; one
// taller than the page's proportion ends 10 mm above the bottom instead,
// narrower and centred in that width, in either orientation.
TEST_F(PrintJobs, PictureFitsItsPage)
{
    printer().SetPaperSizeMm(QSizeF(190, 270));
    struct Case {
        const char* name;
        ui::TPrinterOrientation chosen;  // in the print dialog
        QSize picture;
        QRect mm;  // left, top, width, height
    };
    const Case cases[] = {
        {"wide chart, landscape (90 % of 270 mm)", ui::poLandscape, {800, 400}, {10, 20, 243, 122}},
        {"tall window, landscape", ui::poLandscape, {1000, 800}, {31, 20, 200, 160}},
        {"wide chart, portrait", ui::poPortrait, {800, 400}, {10, 20, 171, 86}},
        {"tall window, portrait", ui::poPortrait, {400, 800}, {35, 20, 120, 240}},
    };
    for (const Case& c : cases) {
        SetPrintDialogOwner([&](QPrinter*) {
            printer().SetOrientation(c.chosen);
            return true;
        });
        PrintPicture(QImage(c.picture, QImage::Format_RGB32));
        const QList<CanvasOp> images = page().OpsOfKind(CanvasOpKind::Image);
        ASSERT_EQ(images.size(), 1) << c.name;
        const QRect r = images[0].Rect;
        EXPECT_EQ(
            QRect(r.left() / 10, -(r.top() + r.height()) / 10, r.width() / 10, r.height() / 10),
            c.mm)
            << c.name;
        EXPECT_LE(-r.top(), (PageHeightMm - BottomMargin) * 10)
            << c.name << ": the bottom stays on the page";
    }
    EXPECT_EQ(PageWidthMm, 171);  // the reduced width stays until the next document
    SetPrintDialogOwner({});
}

TEST_F(PrintJobs, CancelPrintsNothingAndKeepsOnlyWhatCameBeforeTheDialog)
{
    // The job's orientation is set before the dialog and stays; the grid
    // jobs reset the print line before it, the list jobs only when printing.
    const auto grid = makeGrid({900}, 3, 1);
    struct Case {
        const char* name;
        std::function<void()> job;
        int lineAfter;
    };
    const QList<Case> cases{
        {"titled grid", [&] { PrintGridTitled(QStringLiteral("T"), *grid); }, -20},
        {"pairs and grid", [&] { PrintPairsAndGrid(3, QStringLiteral("T"), {"a", "1"}, *grid); }, -123},
    };
    for (const Case& c : cases) {
        printer().SetOrientation(ui::poPortrait);
        PrintLineY = -123;
        PageWidthMm = 77;
        FirstColLeft = true;
        script.cancel();
        c.job();
        EXPECT_FALSE(printer().Printing()) << c.name;
        EXPECT_TRUE(page().Record().isEmpty()) << c.name;
        EXPECT_EQ(printer().Orientation(), ui::poLandscape) << c.name;
        EXPECT_EQ(PrintLineY, c.lineAfter) << c.name;
        EXPECT_EQ(PageWidthMm, 77) << c.name;
        EXPECT_TRUE(FirstColLeft) << c.name;
        EXPECT_EQ(script.last().kind, ui::DialogKind::Print) << c.name;
    }
}

TEST_F(PrintJobs, ReplacedDialogOwnerDecides)
{
    const auto grid = makeGrid({200}, 2, 1);
    int asked = 0;
    bool answer = false;
    SetPrintDialogOwner([&](QPrinter* device) {
        ++asked;
        EXPECT_EQ(device, printer().Device());
        return answer;
    });
    PrintGrid(*grid);
    EXPECT_TRUE(page().Record().isEmpty());
    answer = true;
    PrintGrid(*grid);
    EXPECT_EQ(asked, 2);
    EXPECT_NE(page().FirstText("c0r1"), nullptr);
    EXPECT_TRUE(script.shown().isEmpty());
    SetPrintDialogOwner({});
}

TEST_F(PrintJobs, DialogSeesTheJobTitleAsDocumentName)
{
    // The print dialog proposes its PDF file after the document's name.
    const auto grid = makeGrid({200}, 2, 1);
    QStringList seen;
    SetPrintDialogOwner([&](QPrinter* device) {
        seen << device->docName();
        return false;
    });
    PrintGridTitled(QStringLiteral(" SENSITIVITÄTSANALYSE"), *grid);
    PrintGrid(*grid);  // no title: no name left over from the job before
    PrintLines(QStringLiteral("Kostenanalyse"), {QStringLiteral("a")});
    SetPrintDialogOwner({});
    EXPECT_EQ(seen, QStringList({QStringLiteral("SENSITIVITÄTSANALYSE"), QString(),
                                 QStringLiteral("Kostenanalyse")}));
}

TEST_F(PrintJobs, IncompleteGroupsNeverReadPastTheList)
{
    const auto grid = makeGrid({200}, 2, 1);

    // Triples: "@" as value 1 prints the label alone; the incomplete last
    // triple prints nothing and takes no line.
    script.ok();
    PrintTriplesAndGrid(3, 4, QStringLiteral("T"), {"a", "1", "2", "b", "@", "x", "c", "3"}, *grid);
    EXPECT_EQ(textOp("a").P1, QPoint(300, -300));
    EXPECT_EQ(rightEdge(textOp("1")), 500);
    EXPECT_EQ(rightEdge(textOp("2")), 1000);
    EXPECT_EQ(textOp("b").P1, QPoint(300, -350));
    EXPECT_TRUE(page().FindTexts("x").isEmpty());
    EXPECT_TRUE(page().FindTexts("c").isEmpty());
    EXPECT_EQ(textOp("c0r0").P1.y(), -450);

    // Quadruples: complete ones only.
    script.ok();
    PrintQuadsAndGrid(2, 1, 1, QStringLiteral("T"), {"a", "1", "2", "3", "b", "4", "5"}, *grid);
    EXPECT_EQ(rightEdge(textOp("1")), 400);
    EXPECT_EQ(rightEdge(textOp("2")), 600);
    EXPECT_EQ(rightEdge(textOp("3")), 800);
    EXPECT_TRUE(page().FindTexts("b").isEmpty());
    EXPECT_EQ(textOp("c0r0").P1.y(), -400);

    // An odd pair list: the last label alone.
    script.ok();
    PrintPairs(3, QStringLiteral("T"), {"a", "1", "b"});
    EXPECT_EQ(textOp("b").P1, QPoint(200, -350));

    // Quad columns: an incomplete last quadruple prints nothing but takes a line.
    script.ok();
    PrintQuadColumnsAndGrid(5, 7, 9, QStringLiteral("T"), {"a", "1", "2", "3", "b", "4"}, *grid);
    EXPECT_EQ(textOp("a").P1, QPoint(200, -300));
    EXPECT_EQ(rightEdge(textOp("3")), 1100);
    EXPECT_TRUE(page().FindTexts("b").isEmpty());
    EXPECT_EQ(textOp("c0r0").P1.y(), -450);

    // Two lists of different length: each side only up to its own end.
    script.ok();
    PrintPairsSideBySideAndGrid(4, 3, QStringLiteral("T"), {"l1", "1"}, {"r1", "2", "r2", "3", "r3"}, *grid);
    EXPECT_EQ(textOp("l1").P1, QPoint(200, -300));
    EXPECT_EQ(textOp("r1").P1, QPoint(700, -300));     // C = 20 + 40 + 10 mm
    EXPECT_EQ(rightEdge(textOp("2")), 1000);
    EXPECT_EQ(textOp("r2").P1.y(), -350);
    EXPECT_TRUE(page().FindTexts("r3").isEmpty());
    EXPECT_EQ(textOp("c0r0").P1.y(), -500);
}

TEST_F(PrintJobs, TwoListLayouts)
{
    const auto grid = makeGrid({200}, 2, 1);

    script.ok();
    PrintStaggeredPairsAndGrid(4, 3, QStringLiteral("T"), {"l1", "1", "nur", "@"}, {"r1", "2", "rn", "@"}, *grid);
    EXPECT_EQ(textOp("T").P1, QPoint(300, -200));
    EXPECT_EQ(textOp("l1").P1, QPoint(200, -300));
    EXPECT_EQ(rightEdge(textOp("1")), 600);
    EXPECT_EQ(textOp("nur").P1, QPoint(300, -350));   // "@" on the left: at 30 mm
    EXPECT_EQ(textOp("r1").P1, QPoint(700, -400));    // right list on the following lines
    EXPECT_EQ(rightEdge(textOp("2")), 1000);
    EXPECT_EQ(textOp("rn").P1, QPoint(700, -450));

    // Right triples (a, b, d): a right at X1, b right at X2 or left at C
    // when a is empty, d right at X3.
    script.ok();
    PrintPairsBesideValuesAndGrid(4, 2, 1, 1, QStringLiteral("T"), {"l", "1", "-", "m", "2", "-"},
                                  {"A", "B", "D", "", "E", "F", "G", "@", "-"}, *grid);
    EXPECT_EQ(textOp("l").P1, QPoint(200, -300));
    EXPECT_EQ(rightEdge(textOp("1")), 600);
    EXPECT_TRUE(page().FindTexts("-").isEmpty());
    EXPECT_EQ(rightEdge(textOp("A")), 900);           // C = 70, X1 = 90
    EXPECT_EQ(rightEdge(textOp("B")), 1100);          // X2 = 110
    EXPECT_EQ(rightEdge(textOp("D")), 1300);          // X3 = 130
    EXPECT_EQ(textOp("E").P1, QPoint(700, -350));
    EXPECT_EQ(rightEdge(textOp("F")), 1300);
    EXPECT_EQ(textOp("G").P1, QPoint(700, -400));

    script.ok();
    PrintPairsBesideTriplesAndGrid(4, 2, 1, QStringLiteral("T"), {"l", "1", "-"},
                                   {"A", "B", "D", "", "E", "F"}, *grid);
    EXPECT_EQ(textOp("A").P1, QPoint(700, -300));
    EXPECT_EQ(rightEdge(textOp("B")), 1000);          // X1 = C + 10 + 20
    EXPECT_EQ(rightEdge(textOp("D")), 1200);          // X2 = X1 + 10 + 10
    EXPECT_EQ(textOp("E").P1, QPoint(700, -350));
    EXPECT_EQ(rightEdge(textOp("F")), 1200);
}

TEST_F(PrintJobs, LineListAndWidePairsAboveAGrid)
{
    const auto grid = makeGrid({200}, 2, 1);

    script.ok();
    PrintLinesAndGrid(QStringLiteral("T"), {"eins", "zwei"}, *grid);
    EXPECT_EQ(textOp("T").P1, QPoint(300, -200));
    EXPECT_EQ(textOp("eins").P1, QPoint(300, -300));
    EXPECT_EQ(textOp("zwei").P1, QPoint(300, -350));
    EXPECT_EQ(textOp("c0r0").P1.y(), -450);

    // Values right at L + 10 c1 + 10 + 10 c2; "@" is an ordinary value here;
    // a last single entry is skipped.
    script.ok();
    PrintWidePairsAndGrid(3, 2, QStringLiteral("T"), {"a", "@", "b", "1", "lone"}, *grid);
    EXPECT_EQ(textOp("T").P1, QPoint(200, -200));
    EXPECT_EQ(textOp("a").P1, QPoint(200, -300));
    EXPECT_EQ(rightEdge(textOp("@")), 800);
    EXPECT_EQ(textOp("b").P1, QPoint(200, -350));
    EXPECT_EQ(rightEdge(textOp("1")), 800);
    EXPECT_TRUE(page().FindTexts("lone").isEmpty());
    EXPECT_EQ(textOp("c0r0").P1.y(), -450);
}

TEST_F(PrintJobs, TwoGridJobsPutSubtitlesAboveTheirGrids)
{
    const auto g1 = makeGrid({200}, 2, 1);
    auto g2 = makeGrid({200}, 2, 1);
    g2->SetCells(0, 0, "head2");

    script.ok();
    PrintPairsAndTwoGrids(4, QStringLiteral("T"), QStringLiteral("Sub1"), QStringLiteral("Sub2"),
                          {"a", "1", "b", "2", "lone"}, *g1, *g2);
    EXPECT_EQ(textOp("a").P1.y(), -280);               // title lowers by 8 mm
    EXPECT_TRUE(page().FindTexts("lone").isEmpty());   // a last single entry is skipped
    // The lines above the grids end with one more step.
    EXPECT_EQ(textOp("Sub1").P1, QPoint(200, -430));
    EXPECT_TRUE(textOp("Sub1").Font.Bold);
    EXPECT_EQ(textOp("c0r0").P1.y(), -480);
    EXPECT_EQ(textOp("Sub2").P1.y(), -580);
    EXPECT_EQ(textOp("head2").P1.y(), -630);

    script.ok();
    PrintTriplesAndTwoGrids(3, 4, QStringLiteral("T"), QStringLiteral("Sub1"), QStringLiteral("Sub2"),
                            {"a", "1", "2"}, *g1, *g2);
    EXPECT_EQ(textOp("a").P1, QPoint(200, -300));
    EXPECT_EQ(textOp("Sub1").P1.y(), -400);
    EXPECT_EQ(textOp("c0r0").P1.y(), -500);
    EXPECT_EQ(textOp("Sub2").P1.y(), -600);
    EXPECT_EQ(textOp("head2").P1.y(), -700);
}

TEST_F(PrintJobs, ScaleColWidthsRoundsEachColumn)
{
    const auto grid = makeGrid({100, 75, 33}, 1, 0);
    ScaleColWidths(*grid, 1.1);
    EXPECT_EQ(grid->ColWidths(0), 110);
    EXPECT_EQ(grid->ColWidths(1), 82);   // 82.5 to the even neighbour
    EXPECT_EQ(grid->ColWidths(2), 36);
}

TEST_F(PrintJobs, PrintColWidthsPutTheExactWidthsBack)
{
    const auto grid = makeGrid({100, 75, 33}, 1, 0);
    {
        PrintColWidths wide(*grid, 1.2);
        EXPECT_EQ(grid->ColWidths(1), 90);
        EXPECT_EQ(grid->ColWidths(2), 40);
    }
    EXPECT_EQ(grid->ColWidths(0), 100);
    EXPECT_EQ(grid->ColWidths(1), 75);  // 90 / 1.2 would be 75, but 40 / 1.2 is not 33
    EXPECT_EQ(grid->ColWidths(2), 33);
}

// --- world coordinates ------------------------------------------------------------

TEST_F(PrintJobs, WorldRangesMapWithTheFivePercentMargin)
{
    PageWidthMm = 200;
    PageHeightMm = 280;
    SetPrintScale(0, 100, 0, 100);
    EXPECT_EQ(PrintXToMm(0), 10);
    EXPECT_EQ(PrintXToMm(100), 190);
    EXPECT_EQ(PrintYToMm(100), 14);
    EXPECT_EQ(PrintYToMm(0), 266);

    SetPrintScaleTop(-10, 10, -5, 10);
    EXPECT_EQ(PrintYToMm(10), 25);
    EXPECT_EQ(PrintYToMm(-5), 115);
    EXPECT_EQ(PrintXToMm(-10), 10);   // the area's left edge is not added

    SetPrintScaleBottom(-10, 12, -11, 10);
    EXPECT_EQ(PrintScale.Top, 140);
    EXPECT_EQ(PrintYToMm(10), 147);
    EXPECT_EQ(PrintYToMm(-11), 273);
}

TEST_F(PrintJobs, WorldPagePrintsWithoutDialog)
{
    // No answer queued: a dialog would abort the test.
    ASSERT_TRUE(BeginPrintPage(ForcedOrientation(), QStringLiteral("Bilanz- und Ergebnisanalyse")));
    EXPECT_EQ(PrintLineY, -TopMargin);
    SetPrintScaleTop(-10, 10, -5, 10);
    PrintTitle(QStringLiteral("Bilanz- und Ergebnisanalyse"));
    const CanvasOp title = textOp("Bilanz- und Ergebnisanalyse");
    EXPECT_EQ(title.P1.y(), -50);                 // 20 mm above y_max at 25 mm
    EXPECT_TRUE(title.Font.Bold);
    EXPECT_EQ(title.Font.Size, ui::TPrinter::PointsToUnits(10));  // 1.2 * 8 points
    EXPECT_NEAR(title.P1.x() + (rightEdge(title) - title.P1.x()) / 2.0, 1000, 1);
    EXPECT_EQ(printer().FontSize(), 8);
    EXPECT_FALSE(printer().Canvas().Font.Bold);

    SetPrintScale(0, 100, 0, 100);
    PrintTextAt(QStringLiteral("links"), 0, 100);
    EXPECT_EQ(textOp("links").P1, QPoint(100, -140));
    PrintTextRightIn(QStringLiteral("rechts"), 50, 50, 50);
    EXPECT_EQ(rightEdge(textOp("rechts")), 1900);
    EXPECT_EQ(textOp("rechts").P1.y(), -1400);
    EXPECT_EQ(PrintLineY, -140);
    PrintLine(0, 0, 100, 100);
    const CanvasOp line = page().OpsOfKind(CanvasOpKind::Line).last();
    EXPECT_EQ(line.P1, QPoint(100, -2660));
    EXPECT_EQ(line.P2, QPoint(1900, -140));
    EndPrintPage();
    EXPECT_TRUE(script.shown().isEmpty());
}

// --- real output -----------------------------------------------------------------------

class PdfJobs : public PrintJobs {
protected:
    void SetUp() override
    {
        PrintJobs::SetUp();
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("druck.pdf"));
        printer().SetRecordingOnly(false);
        printer().SetOutputFileName(file);
        printer().SetPaperSizeMm(QSizeF(210, 297));
    }
    void TearDown() override
    {
        printer().SetRecordingOnly(true);
        printer().SetOutputFileName(QString());
        PrintJobs::TearDown();
    }

    static QByteArray run(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(30000);
        return p.readAllStandardOutput();
    }

    QTemporaryDir dir;
    QString file;
};

TEST_F(PdfJobs, PrintedJobIsReadableText)
{
    auto grid = makeGrid({240, 240}, 3, 1);
    grid->SetCells(0, 0, QStringLiteral("Artikel"));
    grid->SetCells(1, 0, QStringLiteral("Menge"));
    grid->SetCells(0, 1, QStringLiteral("Schrauben"));
    grid->SetCells(1, 1, QStringLiteral("1.250"));
    script.ok();
    PrintPairsAndGrid(6, QStringLiteral("Kostenübersicht"),
                      {QStringLiteral("Umsatz"), QStringLiteral("9.876,50"), QStringLiteral("Hinweis zur Größe"),
                       QStringLiteral("@")},
                      *grid);
    ASSERT_TRUE(QFile::exists(file));
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
    for (const char* expected :
         {"Kostenübersicht", "Umsatz", "9.876,50", "Hinweis zur Größe", "Artikel", "Menge", "Schrauben", "1.250"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// Every job names its own document: printing to "PDF-Datei", the files of
// jobs with and without the dialog go by each job's title, never by the
// job before, and a notice names each file written.
TEST_F(PdfJobs, EachJobsFileIsNamedAfterItsOwnTitle)
{
    const testsupport::TempDocuments home;
    printer().SetOutputFileName(QString());
    ASSERT_TRUE(printer().SetPrinterIndex(int(printer().Printers().size()) - 1));
    const auto grid = makeGrid({200}, 2, 1);
    const auto pageWithoutDialog = [](const QString& title) {
        ASSERT_TRUE(BeginPrintPage(ForcedOrientation(), title));
        PrintLeft(10, title);
        EndPrintPage();
    };
    script.ok();
    PrintGridTitled(QStringLiteral("Barwertvergleich"), *grid);
    pageWithoutDialog(QStringLiteral("Effektivverzinsung eines Ratenkredits"));
    for (int i = 0; i < 3; ++i)
        pageWithoutDialog(QStringLiteral("Bilanz- und Ergebnisanalyse"));
    script.ok();
    PrintPicture(QImage(80, 40, QImage::Format_RGB32), QStringLiteral("ABC-Analyse"));

    const QStringList files{"Barwertvergleich.pdf",
                            "Effektivverzinsung eines Ratenkredits.pdf",
                            "Bilanz- und Ergebnisanalyse.pdf",
                            "Bilanz- und Ergebnisanalyse-2.pdf",
                            "Bilanz- und Ergebnisanalyse-3.pdf",
                            "ABC-Analyse.pdf"};
    QStringList notices;
    for (const QString& f : files) {
        const QString path = home.Documents().filePath(f);
        EXPECT_TRUE(QFile::exists(path)) << f.toStdString();
        notices << QStringLiteral("Gedruckt in die Datei ") + QDir::toNativeSeparators(path);
    }
    EXPECT_EQ(home.Documents().entryList(QDir::Files).size(), files.size());
    EXPECT_EQ(script.notices(), notices);
}

// A page the user is asked for is named before the dialog: the file the
// dialog shows (and the user may change) is the file written.
TEST_F(PdfJobs, AskedPageWritesTheFileItsDialogShowed)
{
    const testsupport::TempDocuments home;
    printer().SetOutputFileName(QString());
    ASSERT_TRUE(printer().SetPrinterIndex(int(printer().Printers().size()) - 1));
    const auto grid = makeGrid({200}, 2, 1);
    script.ok();
    PrintGridTitled(QStringLiteral("Barwertvergleich"), *grid);

    QString shownInDialog;
    script.onShown = [&](const ui::DialogRecord& r) {
        if (r.kind == ui::DialogKind::Print)
            shownInDialog = printer().OutputFileName();
    };
    script.ok();
    const QString title = QStringLiteral("Effektivverzinsung eines Ratenkredits");
    ASSERT_TRUE(BeginAskedPrintPage(ForcedOrientation(), title));
    PrintLeft(10, title);
    EndPrintPage();
    script.onShown = nullptr;

    EXPECT_EQ(shownInDialog, home.Documents().filePath(title + QStringLiteral(".pdf")));
    EXPECT_EQ(script.notices().value(1),
              QStringLiteral("Gedruckt in die Datei ") + QDir::toNativeSeparators(shownInDialog));
    EXPECT_TRUE(QFile::exists(shownInDialog));
}

TEST_F(PdfJobs, UnwritableFileIsReportedAndNothingStaysOpen)
{
    printer().SetOutputFileName(QStringLiteral("/nonexistent-folder/sub/druck.pdf"));
    const auto grid = makeGrid({200}, 2, 1);
    script.ok();
    PrintGrid(*grid);
    EXPECT_FALSE(printer().Printing());
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[1].kind, ui::DialogKind::Error);
    EXPECT_TRUE(script.shown()[1].text.contains(QStringLiteral("druck.pdf")));
}

// The PDF writer does not notice a full disk: the job checks the document
// and reports it as it reports a file it cannot open.
TEST_F(PdfJobs, DocumentCutShortOnAFullDiskIsReported)
{
    const auto grid = makeGrid({200}, 2, 1);
    grid->SetCells(0, 1, QStringLiteral("Zeile"));
    script.ok();
    {
        testsupport::DiskFull full(2000);
        PrintGrid(*grid);
    }
    EXPECT_FALSE(printer().Printing());
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[1].kind, ui::DialogKind::Error);
    EXPECT_TRUE(script.shown()[1].text.contains(QStringLiteral("druck.pdf")));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PdfJobs, PictureStandsUprightOnThePage)
{
    // Upper half red, lower half blue.
    QImage picture(800, 400, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 800; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    script.ok();
    PrintPicture(picture);
    // Landscape 297 mm: 267 mm wide, 134 mm high from 20 mm down.
    EXPECT_EQ(PageWidthMm, 267);
    const QString png = dir.filePath(QStringLiteral("seite"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), file, png});
    const QImage rendered(png + QStringLiteral(".png"));
    ASSERT_FALSE(rendered.isNull());
    const double px = 50 / 25.4;
    auto colourAt = [&](double xMm, double yMm) { return QColor(rendered.pixel(int(xMm * px), int(yMm * px))); };
    EXPECT_EQ(rendered.width() > rendered.height(), true);
    EXPECT_GT(colourAt(100, 30).red(), 200);
    EXPECT_LT(colourAt(100, 30).blue(), 60);
    EXPECT_GT(colourAt(100, 140).blue(), 200);
    EXPECT_LT(colourAt(100, 140).red(), 60);
    EXPECT_GT(colourAt(100, 160).red(), 200);   // white below the picture
    EXPECT_GT(colourAt(100, 160).blue(), 200);
}

}  // namespace
