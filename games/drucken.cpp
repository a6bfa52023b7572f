/*
 * Implements the game's own print jobs. Each job opens one asked page through beginGameJob, stacks
 * headings and grids down it on the shared print line, and ends the page. If the opening fails or
 * is cancelled, the job returns before printing anything.
 */
#include "games/drucken.h"

#include "shell/drucken.h"

namespace marwendo {

namespace {

// The common opening: line, orientation, dialog, document. False when the
// dialog was cancelled or the printer could not be opened.
bool beginGameJob(const QString& documentName)
{
    // The line starts fresh, so a job's layout does not carry over from the job before it.
    ResetPrintLine();
    return BeginAskedPrintPage(ForcedOrientation(), documentName);
}

void printGameGrid(const TStringGrid& grid)
{
    // Header rows first, then the body. These header rows are the ones a page break repeats.
    PrintGridHeader(grid);
    PrintGridBody(grid);
}

}  // namespace

void PrintTwoGridsTitled(const QString& heading1, const QString& heading2, const TStringGrid& grid1,
                         const TStringGrid& grid2)
{
    if (!beginGameJob(heading1))
        return;
    PrintHeading(heading1);
    printGameGrid(grid1);
    // The one-unit step on the print line before the next heading is the 1 mm gap the header
    // names.
    PrintLineY -= 1;
    PrintHeading(heading2);
    printGameGrid(grid2);
    EndPrintPage();
}

void PrintTwoHeadingsGrid(const QString& heading1, const QString& heading2, const TStringGrid& grid)
{
    if (!beginGameJob(heading1))
        return;
    PrintHeading(heading1);
    PrintLineY -= 1;
    PrintHeading(heading2);
    printGameGrid(grid);
    EndPrintPage();
}

void PrintThreeHeadingsTwoGrids(const QString& heading1, const QString& heading2,
                                const QString& heading3, const TStringGrid& grid1,
                                const TStringGrid& grid2)
{
    if (!beginGameJob(heading1))
        return;
    PrintHeading(heading1);
    PrintLineY -= 1;
    PrintHeading(heading2);
    printGameGrid(grid1);
    PrintLineY -= 1;
    PrintHeading(heading3);
    printGameGrid(grid2);
    EndPrintPage();
}

}  // namespace marwendo
