// The game program's two-grid print jobs, asserted on the printer's page
// record (tenths of a millimetre, y upwards).

#include "games/drucken.h"

#include "games/tests/GameFixture.h"
#include "testsupport/Readability.h"
#include "ui/Dialogs.h"
#include "ui/Grid.h"

#include <functional>
#include <memory>

using namespace marwendo;

namespace {

// cell (c, r) reads "<tag>c<c>r<r>"; one fixed row; 200 pixels (50 mm) a column.
std::unique_ptr<TStringGrid> gameGrid(const QString& tag, int cols, int rows)
{
    auto grid = std::make_unique<TStringGrid>();
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    for (int c = 0; c < cols; ++c) {
        // Each column is 200 pixels, so four columns give 800, which is what the wide-grid test's
        // check against 750 relies on.
        grid->SetColWidths(c, 200);
        for (int r = 0; r < rows; ++r)
            grid->SetCells(c, r, QStringLiteral("%1c%2r%3").arg(tag).arg(c).arg(r));
    }
    return grid;
}

// Returns the y of the first recorded text op with exactly this text; a missing text fails the
// test and yields 0 instead of dereferencing null.
int yOf(const QString& text)
{
    const ui::CanvasOp* op = ui::Printer().Canvas().FirstText(text);
    EXPECT_NE(op, nullptr) << "not printed: " << text.toStdString();
    return op ? op->P1.y() : 0;
}

class GamePrintJobs : public marwendo::testing::GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The expected y values below hold only for this paper size and font size 8, which give 5
        // mm lines.
        ui::Printer().SetPaperSizeMm(QSizeF(200, 280));
        ui::Printer().SetFontSize(8);
        menu();
    }
    ui::DialogScript script;
};

}  // namespace

TEST_F(GamePrintJobs, HeadingsGridsAndOneMillimetreSteps)
{
    const auto g1 = gameGrid("a", 2, 3);
    const auto g2 = gameGrid("b", 2, 2);
    // Lines from 20 mm down: a heading takes two 5 mm steps, a grid row one.
    script.ok();
    PrintTwoGridsTitled(QStringLiteral("Kopf 1"), QStringLiteral("Kopf 2"), *g1, *g2);
    // The job's only dialog is the print dialog; the queued ok() answers it.
    EXPECT_EQ(script.last().kind, ui::DialogKind::Print);
    EXPECT_EQ(yOf("Kopf 1"), -200);
    EXPECT_TRUE(ui::Printer().Canvas().FirstText("Kopf 1")->Font.Bold);
    // Heading at -200 plus two 5 mm steps gives -300 for the header row; rows r1 and r2 follow at
    // -350 and -400.
    EXPECT_EQ(yOf("ac0r0"), -300);
    EXPECT_EQ(yOf("ac0r2"), -400);
    // After the row at -400 the next line would be -450; the extra 1 mm gives -460, and two
    // heading steps give -560 for the second grid.
    EXPECT_EQ(yOf("Kopf 2"), -460);   // 1 mm below the last row's line
    EXPECT_EQ(yOf("bc0r0"), -560);
    EXPECT_EQ(yOf("bc1r1"), -610);

    // Both jobs print the same grid texts, so the record is cleared to keep FirstText from finding
    // the previous job's ops.
    ui::Printer().Canvas().ClearRecord();
    script.ok();
    PrintThreeHeadingsTwoGrids(QStringLiteral("Titel"), QStringLiteral("Info"), QStringLiteral("Zweiter"), *g1,
                               *g2);
    EXPECT_EQ(yOf("Titel"), -200);
    // Each heading after the first adds 1 mm: Titel takes -200 to -300, then 10 mm more plus 1 mm
    // gives -310.
    EXPECT_EQ(yOf("Info"), -310);
    EXPECT_EQ(yOf("ac0r0"), -410);
    // The first grid's rows end at -510; one line and 1 mm below is -570.
    EXPECT_EQ(yOf("Zweiter"), -570);
    EXPECT_EQ(yOf("bc0r0"), -670);

    ui::Printer().Canvas().ClearRecord();
    script.ok();
    PrintTwoHeadingsGrid(QStringLiteral("Titel"), QStringLiteral("Info"), *g1);
    EXPECT_EQ(yOf("Titel"), -200);
    EXPECT_EQ(yOf("Info"), -310);
    EXPECT_EQ(yOf("ac0r0"), -410);
    EXPECT_EQ(yOf("ac1r2"), -510);

    // An empty heading takes no line; the 1 mm steps stay.
    ui::Printer().Canvas().ClearRecord();
    script.ok();
    PrintThreeHeadingsTwoGrids(QStringLiteral("Titel"), QString(), QStringLiteral("Zweiter"), *g1, *g2);
    // Without Info, Titel's two steps end at -300 and only the 1 mm step follows.
    EXPECT_EQ(yOf("ac0r0"), -310);
    // Each job closes its document after printing.
    EXPECT_FALSE(ui::Printer().Printing());
}

TEST_F(GamePrintJobs, CancelPrintsNothingAndLeavesNoDocumentOpen)
{
    const auto g = gameGrid("a", 2, 3);
    const std::function<void()> jobs[] = {
        [&] { PrintTwoGridsTitled(QStringLiteral("A"), QStringLiteral("B"), *g, *g); },
        [&] { PrintThreeHeadingsTwoGrids(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), *g, *g); },
        [&] { PrintTwoHeadingsGrid(QStringLiteral("A"), QStringLiteral("B"), *g); },
    };
    for (const auto& job : jobs) {
        // The cancel is queued before each job, so the print dialog of each of the three jobs is
        // refused.
        script.cancel();
        job();
        EXPECT_FALSE(ui::Printer().Printing());
        EXPECT_TRUE(ui::Printer().Canvas().Record().isEmpty());
    }
}

TEST_F(GamePrintJobs, OrientationOnlyByForceLandscapeEvenForWideGrids)
{
    const auto wide = gameGrid("w", 4, 2);   // 800 pixels
    // Precondition: the grid is wider than the 750-pixel limit the test is about.
    ASSERT_GT(wide->GridWidth(), 750);
    testsupport::ExemptRunningTest("without ForceLandscape the wide grid runs past the portrait page "
                                   "on purpose; the forms set the flag for such grids");
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force);
        ForceLandscape = force;
        // The orientation is set to the opposite of the expected result, so the check proves the
        // job chose it.
        ui::Printer().SetOrientation(force ? ui::poPortrait : ui::poLandscape);
        script.ok();
        PrintTwoGridsTitled(QStringLiteral("A"), QStringLiteral("B"), *wide, *wide);
        EXPECT_EQ(ui::Printer().Orientation(), force ? ui::poLandscape : ui::poPortrait);
        script.ok();
        PrintThreeHeadingsTwoGrids(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), *wide, *wide);
        EXPECT_EQ(ui::Printer().Orientation(), force ? ui::poLandscape : ui::poPortrait);
    }
}

TEST_F(GamePrintJobs, ALongSecondGridContinuesOnANewPageWithItsHeader)
{
    const auto g1 = gameGrid("a", 2, 20);
    const auto g2 = gameGrid("b", 2, 40);
    script.ok();
    // From -200, 20 rows, two headings and 40 rows run past the 2800-tenth page height, so the
    // second grid breaks once.
    PrintTwoGridsTitled(QStringLiteral("A"), QStringLiteral("B"), *g1, *g2);
    const QList<int>& pages = ui::Printer().Pages();
    ASSERT_EQ(pages.size(), 2);
    // Pages() holds the record index where each page starts; mid() takes the second page's ops.
    const QList<ui::CanvasOp> second = ui::Printer().Canvas().Record().mid(pages[1]);
    ASSERT_GE(second.size(), 4);
    // The second page begins with the repeated header row, in bold, back at 20 mm from the top.
    EXPECT_EQ(second[0].Text, QStringLiteral("bc0r0"));
    EXPECT_TRUE(second[0].Font.Bold);
    EXPECT_EQ(second[0].P1.y(), -200);
    // A line separates the repeated header from the body rows that continue below it in plain
    // font.
    EXPECT_EQ(second[2].Kind, ui::CanvasOpKind::Line);
    EXPECT_TRUE(second[3].Text.startsWith(QStringLiteral("bc0r")));
    EXPECT_FALSE(second[3].Font.Bold);
}
