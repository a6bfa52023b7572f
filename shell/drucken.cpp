#include "shell/drucken.h"

#include "rtl/Rounding.h"
#include "shell/OutputHost.h"
#include "ui/Dialogs.h"
#include "ui/Grid.h"

#include <QDir>
#include <QImage>

#include <algorithm>

int TopMargin = 20;
int BottomMargin = 10;
int LeftMargin = 10;
int LineStep = 5;
int PrintLineY = 0;
std::uint16_t PageWidthMm = 0;
std::uint16_t PageHeightMm = 0;

bool ForceLandscape = false;
bool FirstColLeft = false;
bool SecondColLeft = false;

TPrintScale PrintScale;

namespace {

const QString AtValue = QStringLiteral("@");

// Room between a printed text and its column's far edge, in mm.
constexpr int kPrintCellGapMm = 2;

TPrintDialogOwner& dialogOwner()
{
    static TPrintDialogOwner owner;
    return owner;
}

ui::TCanvas& canvas()
{
    return ui::Printer().Canvas();
}

void setBold(bool bold)
{
    canvas().Font.Bold = bold;
}

void setNormal()
{
    canvas().Font.Bold = false;
    canvas().Font.Italic = false;
}

// Texts at absolute positions in mm from the left edge of the printable area.
void leftAt(int mm, const QString& text)
{
    PrintLeft(mm - LeftMargin, text);
}

void rightAt(int mm, const QString& text)
{
    PrintRight(mm - LeftMargin, text);
}

void nextLine()
{
    PrintLineY -= LineStep;
}

// The entry at i, or blank past the end of the list.
QString entry(const QStringList& list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QString();
}

// Text start of the list lines (L) and the indented start.
int textStart()
{
    return 2 * LeftMargin;
}

int indentedStart()
{
    return 2 * LeftMargin + 10;
}

void jobTitle(int mm, const QString& title, int drop)
{
    setBold(true);
    leftAt(mm, title);
    setNormal();
    PrintLineY -= drop;
}

void jobTitle(int mm, const QString& title)
{
    jobTitle(mm, title, 2 * LineStep);
}

// A subtitle above a grid, then the given number of line steps.
void subtitle(const QString& text, int steps)
{
    setBold(true);
    leftAt(textStart(), text);
    setNormal();
    PrintLineY -= steps * LineStep;
}

// One label/value line; with the "@" rule a value "@" prints the label
// alone at atMm.
void pairLine(int labelMm, int valueMm, int atMm, bool atRule, const QString& label,
              const QString& value)
{
    if (atRule && value == AtValue) {
        leftAt(atMm, label);
        return;
    }
    leftAt(labelMm, label);
    rightAt(valueMm, value);
}

// The column the values of pairs from i = 0 to last end at: valueMm, or
// further right where a label would run into its value.
int pairValueMm(const QStringList& list, int last, int labelMm, int valueMm)
{
    int need = valueMm;
    for (int i = 0; i <= last; i += 2) {
        const QString& label = list.at(i);
        const QString value = entry(list, i + 1);
        if (value == AtValue || value.trimmed().isEmpty() || label.trimmed().isEmpty())
            continue;
        const int textsMm = (canvas().TextWidth(label) + canvas().TextWidth(value) + 9) / 10;
        need = std::max(need, labelMm + textsMm + kPrintCellGapMm);
    }
    return need;
}

// Pairs from a flat list: label at L, value right at L + 10 * c1 (or where
// the widest pair needs it). Without lastSingleSkipped a missing last value
// counts as blank.
void pairLines(const QStringList& list, int c1, bool lastSingleSkipped)
{
    const int n = int(list.size());
    const int last = lastSingleSkipped ? n - 2 : n - 1;
    const int valueMm = pairValueMm(list, last, textStart(), textStart() + 10 * c1);
    for (int i = 0; i <= last; i += 2) {
        pairLine(textStart(), valueMm, textStart(), true, list.at(i), entry(list, i + 1));
        nextLine();
    }
}

// Complete triples only: label, value 1, value 2.
void tripleLines(const QStringList& list, int labelMm, int c1, int c2)
{
    const int x1 = textStart() + 10 * c1;
    const int x2 = x1 + 10 + 10 * c2;
    for (int i = 0; i + 2 < list.size(); i += 3) {
        if (list.at(i + 1) == AtValue) {
            leftAt(labelMm, list.at(i));
        } else {
            leftAt(labelMm, list.at(i));
            rightAt(x1, list.at(i + 1));
            rightAt(x2, list.at(i + 2));
        }
        nextLine();
    }
}

// Quadruples with values in absolute columns; an incomplete last one takes
// its line but prints nothing.
void quadColumnLines(const QStringList& list, int c1, int c2, int c3)
{
    const int L = textStart();
    for (int i = 0; i < list.size(); i += 4) {
        if (i + 3 < list.size()) {
            leftAt(L, list.at(i));
            rightAt(L + 10 * c1, list.at(i + 1));
            rightAt(L + 10 * c2, list.at(i + 2));
            rightAt(L + 10 * c3, list.at(i + 3));
        }
        nextLine();
    }
}

// Left side of the two-list jobs: a pair, label at L, value right at
// L + 10 * c1, "@" label at atMm; nothing when the value entry is missing.
void leftSidePair(const QStringList& list, int i, int c1, int atMm)
{
    if (i + 1 < list.size())
        pairLine(textStart(), textStart() + 10 * c1, atMm, true, list.at(i), list.at(i + 1));
}

// Right side of the staggered and side-by-side jobs.
void rightSidePair(const QStringList& list, int i, int c1, int c2)
{
    const int c = textStart() + 10 * c1 + 10;
    if (i + 1 < list.size())
        pairLine(c, c + 10 * c2, c, true, list.at(i), list.at(i + 1));
}

int lastIndexOfLonger(const QStringList& a, const QStringList& b)
{
    return int(std::max(a.size(), b.size())) - 1;
}

ui::TPrinterOrientation orientationWide(const TStringGrid& grid)
{
    return ForceLandscape || grid.GridWidth() > 750 ? ui::poLandscape : ui::poPortrait;
}

ui::TPrinterOrientation orientationOf(bool landscape)
{
    return landscape ? ui::poLandscape : ui::poPortrait;
}

bool beginDocument()
{
    ui::TPrinter& printer = ui::Printer();
    if (!printer.BeginDoc()) {
        ui::ShowError(printer.LastError());
        return false;
    }
    PageWidthMm = std::uint16_t(std::clamp(printer.PageWidthMm(), 0, 0xFFFF));
    PageHeightMm = std::uint16_t(std::clamp(printer.PageHeightMm(), 0, 0xFFFF));
    setNormal();
    canvas().Pen.Width = 1;
    ResetPrintLine();
    return true;
}

// One print job: orientation, the owner's print dialog, the document.
// Cancel prints nothing; the orientation set for the dialog stays. The job's
// title names the document (print queue, proposed PDF file name); a job
// without a title leaves the name to the dialog.
template <class Body>
void runJob(ui::TPrinterOrientation orientation, const QString& title, Body body)
{
    if (!BeginAskedPrintPage(orientation, title))
        return;
    body();
    EndPrintPage();
}

// The widest text of each column as printed in its own cell (header rows
// in bold, the second column's indent when it is left-aligned), in mm with
// the gap after it.
QList<int> ownTextNeedsMm(const TStringGrid& grid)
{
    QList<int> needs(grid.ColCount(), 0);
    const bool wasBold = canvas().Font.Bold;
    for (int row = 0; row < grid.RowCount(); ++row) {
        setBold(row < grid.FixedRows());
        for (int col = 0; col < grid.ColCount(); ++col) {
            if (grid.Cells(col, row).trimmed().isEmpty())
                continue;
            const int indent = col == 1 && SecondColLeft ? 5 : 0;
            needs[col] =
                std::max(needs[col], indent + (canvas().TextWidth(grid.Cells(col, row)) + 9) / 10 +
                                         kPrintCellGapMm);
        }
    }
    setBold(wasBold);
    return needs;
}

// Each column's width on paper in mm: the grid's width (4 pixels make
// 1 mm), or as much as its texts need as printed (header rows in bold, the
// second column's indent when it is left-aligned), so that no text runs
// into a neighbour's text. A text may reach over the blank cells next to it
// on the side it grows to (a heading over several columns). The columns
// printed (from ... to, and column 0 before a later range) grow no further
// than the page is wide, and columns wider than the paper holds give up
// blank room until the row ends on the page.
QList<int> printColWidthsMm(const TStringGrid& grid, int from, int to)
{
    const int cols = grid.ColCount();
    QList<int> base;
    for (int col = 0; col < cols; ++col)
        base << grid.ColWidths(col) / 4;
    QList<int> widths = base;
    const QList<int> ownNeed = ownTextNeedsMm(grid);
    const bool wasBold = canvas().Font.Bold;
    for (int row = 0; row < grid.RowCount(); ++row) {
        setBold(row < grid.FixedRows());
        const auto blank = [&](int col) { return grid.Cells(col, row).trimmed().isEmpty(); };
        for (int col = 0; col < cols; ++col) {
            if (blank(col))
                continue;
            const bool toTheRight = (col == 0 && FirstColLeft) || (col == 1 && SecondColLeft);
            const int indent = col == 1 && SecondColLeft ? 5 : 0;
            const int need =
                indent + (canvas().TextWidth(grid.Cells(col, row)) + 9) / 10 + kPrintCellGapMm;
            int room = base[col];
            for (int k = toTheRight ? col + 1 : col - 1; k >= 0 && k < cols && blank(k); k += toTheRight ? 1 : -1)
                room += base[k];
            if (need > room)
                widths[col] = std::max(widths[col], base[col] + need - room);
        }
    }
    setBold(wasBold);

    QList<int> printed;
    if (from > 0)
        printed << 0;
    for (int col = std::max(from, 0); col <= to && col < grid.ColCount(); ++col)
        printed << col;
    int total = 0, grown = 0;
    for (int col : printed) {
        total += widths[col];
        grown += widths[col] - base[col];
    }
    const int pageRoom = int(PageWidthMm) - 2 * LeftMargin;
    if (PageWidthMm > 0 && total > pageRoom && grown > 0) {
        // Each grown column gives back its share of the excess (rounded up,
        // so that the row fits), never more than it grew.
        const int excess = std::min(total - pageRoom, grown);
        for (int col : printed) {
            const int extra = widths[col] - base[col];
            widths[col] -= std::min(extra, (extra * excess + grown - 1) / grown);
        }
        total = 0;
        for (int col : printed)
            total += widths[col];
    }
    // A row still running past the page's edge (columns wider on screen than
    // the paper holds) gives up the blank room of its columns, each its share.
    int slack = 0;
    for (int col : printed)
        slack += std::max(0, widths[col] - ownNeed[col]);
    if (PageWidthMm > 0 && total > pageRoom && slack > 0) {
        const int excess = std::min(total - pageRoom, slack);
        for (int col : printed) {
            const int spare = std::max(0, widths[col] - ownNeed[col]);
            widths[col] -= std::min(spare, (spare * excess + slack - 1) / slack);
        }
    }
    return widths;
}

// Cells of one grid row from column `from` to `to`, the columns widthsMm
// wide; when the range starts after column 0, column 0 comes first, always
// left-aligned. Returns the width in mm of the columns printed.
int printRowCells(const TStringGrid& grid, const QList<int>& widthsMm, int row, int from, int to)
{
    int acc = 0;
    auto cell = [&](int col, bool alwaysLeft) {
        const int w = widthsMm.value(col);
        acc += w;
        const QString text = grid.Cells(col, row);
        if (alwaysLeft || (col == 0 && FirstColLeft))
            PrintLeft(LeftMargin, text);
        else if (col == 1 && SecondColLeft)
            PrintLeft(LeftMargin + acc - w + 5, text);
        else
            PrintRight(LeftMargin + acc, text);
    };
    if (from != 0)
        cell(0, true);
    for (int col = from; col <= to; ++col)
        cell(col, false);
    return acc;
}

void printGridCols(int from, int to, const TStringGrid& grid)
{
    PrintGridHeaderCols(from, to, grid);
    PrintGridBodyCols(from, to, grid);
}

// A grid whose texts need more room than the page is wide is printed in
// blocks of columns, one under the other, each after the first with
// column 0 again, so that no text runs past the page's edge.
void printGrid(const TStringGrid& grid)
{
    const int pageRoom = int(PageWidthMm) - 2 * LeftMargin;
    const QList<int> needs = ownTextNeedsMm(grid);
    int from = 0, used = 0;
    for (int col = 0; col < grid.ColCount(); ++col) {
        if (PageWidthMm > 0 && col > std::max(from, 1) && used + needs[col] > pageRoom) {
            printGridCols(from, col - 1, grid);
            nextLine();
            from = col;
            used = needs[0];
        }
        used += needs[col];
    }
    printGridCols(from, grid.ColCount() - 1, grid);
}

}  // namespace

// --- print dialog owner ----------------------------------------------------

void SetPrintDialogOwner(TPrintDialogOwner owner)
{
    dialogOwner() = std::move(owner);
}

bool RunPrintDialog()
{
    QPrinter* device = ui::Printer().Device();
    if (dialogOwner())
        return dialogOwner()(device);
    if (OutputHost().printDialog)
        return OutputHost().printDialog(device);
    return ui::ExecutePrintDialog(device);
}

// --- documents -----------------------------------------------------------------

bool BeginPrintPage(ui::TPrinterOrientation orientation, const QString& documentName)
{
    ui::Printer().SetOrientation(orientation);
    ui::Printer().SetDocumentName(documentName);
    return beginDocument();
}

bool BeginAskedPrintPage(ui::TPrinterOrientation orientation, const QString& documentName)
{
    ui::Printer().SetOrientation(orientation);
    ui::Printer().SetDocumentName(documentName);
    return RunPrintDialog() && beginDocument();
}

void EndPrintPage()
{
    ui::TPrinter& printer = ui::Printer();
    if (!printer.EndDoc()) {
        ui::ShowError(printer.LastError());
        return;
    }
    // Jobs without a dialog choose no file: the user learns where it went.
    if (!printer.LastOutputFile().isEmpty())
        ui::ShowNotice(QStringLiteral("Gedruckt in die Datei ") +
                       QDir::toNativeSeparators(printer.LastOutputFile()));
}

ui::TPrinterOrientation ForcedOrientation()
{
    return orientationOf(ForceLandscape);
}

// --- line primitives -------------------------------------------------------------

// An empty text draws nothing, so it is not drawn at all.
void PrintLeft(int x, const QString& text)
{
    if (!text.isEmpty())
        canvas().TextOut((LeftMargin + x) * 10, PrintLineY * 10, text);
}

void PrintRight(int x, const QString& text)
{
    if (!text.isEmpty())
        canvas().TextOut((LeftMargin + x) * 10 - canvas().TextWidth(text), PrintLineY * 10, text);
}

void PrintCentered(int x, const QString& text)
{
    if (!text.isEmpty())
        canvas().TextOut((LeftMargin + x) * 10 - canvas().TextWidth(text) / 2, PrintLineY * 10, text);
}

void ResetPrintLine()
{
    PrintLineY = -TopMargin;
}

void PrintHeading(const QString& title)
{
    // Centred by its width in the normal weight, drawn in bold.
    const int width = canvas().TextWidth(title);
    setBold(true);
    if (!title.isEmpty()) {
        canvas().TextOut((PageWidthMm * 10 - width) / 2, PrintLineY * 10, title);
        PrintLineY -= 2 * LineStep;
    }
    setBold(false);
}

// --- grid blocks ---------------------------------------------------------------------

void PrintGridHeader(const TStringGrid& grid)
{
    PrintGridHeaderCols(0, grid.ColCount() - 1, grid);
}

void PrintGridBody(const TStringGrid& grid)
{
    PrintGridBodyCols(0, grid.ColCount() - 1, grid);
}

void PrintGridHeaderCols(int from, int to, const TStringGrid& grid)
{
    // The rule ends at the right edge of the last fixed row; with no fixed
    // row it runs from the text start back to the margin.
    int ruleEnd = LeftMargin;
    const QList<int> widths = printColWidthsMm(grid, from, to);
    for (int row = 0; row < grid.FixedRows(); ++row) {
        setBold(true);
        ruleEnd = 2 * LeftMargin + printRowCells(grid, widths, row, from, to);
        nextLine();
    }
    ui::TCanvas& c = canvas();
    c.Pen.Width = 3;
    const int y = PrintLineY * 10 + 5;
    c.Line(2 * LeftMargin * 10, y, ruleEnd * 10, y);
    c.Pen.Width = 1;
}

void PrintGridBodyCols(int from, int to, const TStringGrid& grid)
{
    const QList<int> widths = printColWidthsMm(grid, from, to);
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        if (PrintLineY < BottomMargin - int(PageHeightMm)) {
            ui::Printer().NewPage();
            ResetPrintLine();
            PrintGridHeaderCols(from, to, grid);
        }
        setNormal();
        printRowCells(grid, widths, row, from, to);
        nextLine();
    }
}

void ScaleColWidths(TStringGrid& grid, double factor)
{
    for (int col = 0; col < grid.ColCount(); ++col)
        grid.SetColWidths(col, int(rtl::Round(grid.ColWidths(col) * factor)));
}

PrintColWidths::PrintColWidths(TStringGrid& grid, double factor) : grid_(grid)
{
    for (int col = 0; col < grid.ColCount(); ++col)
        saved_ << grid.ColWidths(col);
    ScaleColWidths(grid, factor);
}

PrintColWidths::~PrintColWidths()
{
    for (int col = 0; col < saved_.size() && col < grid_.ColCount(); ++col)
        grid_.SetColWidths(col, saved_[col]);
}

// --- print jobs ----------------------------------------------------------------------

void PrintGrid(const TStringGrid& grid)
{
    ResetPrintLine();  // before the dialog, also when it is cancelled
    runJob(orientationWide(grid), QString(), [&] { printGrid(grid); });
}

void PrintGridTitled(const QString& title, const TStringGrid& grid)
{
    ResetPrintLine();  // before the dialog, also when it is cancelled
    runJob(orientationWide(grid), title, [&] {
        PrintHeading(title);
        printGrid(grid);
    });
}

void PrintTwoGrids(const QString& title, const TStringGrid& grid1, const TStringGrid& grid2)
{
    ResetPrintLine();  // before the dialog, also when it is cancelled
    runJob(ForcedOrientation(), title, [&] {
        PrintHeading(title);
        printGrid(grid1);
        printGrid(grid2);
    });
}

void PrintPairs(int c1, const QString& title, const QStringList& list)
{
    runJob(ForcedOrientation(), title, [&] {
        jobTitle(textStart(), title);
        pairLines(list, c1, false);
    });
}

void PrintPairsAndGrid(int c1, const QString& title, const QStringList& list, const TStringGrid& grid)
{
    runJob(orientationWide(grid), title, [&] {
        jobTitle(textStart(), title);
        pairLines(list, c1, false);
        nextLine();
        printGrid(grid);
    });
}

void PrintPairsAndSplitGrid(int split, int c1, const QString& title, const QStringList& list,
                            const TStringGrid& grid)
{
    runJob(ForcedOrientation(), title, [&] {
        jobTitle(textStart(), title);
        pairLines(list, c1, false);
        nextLine();
        printGridCols(0, split - 1, grid);
        nextLine();
        printGridCols(split, grid.ColCount() - 1, grid);
    });
}

void PrintLinesAndGrid(const QString& title, const QStringList& list, const TStringGrid& grid)
{
    runJob(ForcedOrientation(), title, [&] {
        jobTitle(indentedStart(), title);
        for (const QString& line : list) {
            leftAt(indentedStart(), line);
            nextLine();
        }
        nextLine();
        printGrid(grid);
    });
}

void PrintLines(const QString& title, const QStringList& list)
{
    runJob(ui::poPortrait, title, [&] {
        jobTitle(indentedStart(), title);
        for (const QString& line : list) {
            leftAt(indentedStart(), line);
            nextLine();
        }
        nextLine();
    });
}

void PrintTriplesAndGrid(int c1, int c2, const QString& title, const QStringList& list,
                         const TStringGrid& grid)
{
    runJob(orientationWide(grid), title, [&] {
        jobTitle(indentedStart(), title);
        tripleLines(list, indentedStart(), c1, c2);
        nextLine();
        printGrid(grid);
    });
}

void PrintTriplesAndTwoGrids(int c1, int c2, const QString& title, const QString& subtitle1,
                             const QString& subtitle2, const QStringList& list,
                             const TStringGrid& grid1, const TStringGrid& grid2)
{
    runJob(ForcedOrientation(), title, [&] {
        jobTitle(textStart(), title);
        tripleLines(list, textStart(), c1, c2);
        nextLine();
        subtitle(subtitle1, 2);
        printGrid(grid1);
        subtitle(subtitle2, 2);
        printGrid(grid2);
    });
}

void PrintPairsAndTwoGrids(int c1, const QString& title, const QString& subtitle1,
                           const QString& subtitle2, const QStringList& list,
                           const TStringGrid& grid1, const TStringGrid& grid2)
{
    runJob(ForcedOrientation(), title, [&] {
        jobTitle(textStart(), title, int(rtl::Round(1.5 * LineStep)));
        pairLines(list, c1, true);
        nextLine();
        subtitle(subtitle1, 1);
        printGrid(grid1);
        subtitle(subtitle2, 1);
        printGrid(grid2);
    });
}

void PrintQuadsAndGrid(int c1, int c2, int c3, const QString& title, const QStringList& list,
                       const TStringGrid& grid)
{
    runJob(ui::poLandscape, title, [&] {
        jobTitle(indentedStart(), title);
        const int x1 = textStart() + 10 * c1;
        const int x2 = x1 + 10 + 10 * c2;
        const int x3 = x2 + 10 + 10 * c3;
        for (int i = 0; i + 3 < list.size(); i += 4) {
            leftAt(indentedStart(), list.at(i));
            if (list.at(i + 1) != AtValue) {
                rightAt(x1, list.at(i + 1));
                rightAt(x2, list.at(i + 2));
                rightAt(x3, list.at(i + 3));
            }
            nextLine();
        }
        nextLine();
        printGrid(grid);
    });
}

void PrintWidePairsAndGrid(int c1, int c2, const QString& title, const QStringList& list,
                           const TStringGrid& grid)
{
    runJob(ForcedOrientation(), title, [&] {
        jobTitle(textStart(), title);
        const int valueMm = textStart() + 10 * c1 + 10 + 10 * c2;
        for (int i = 0; i + 1 < list.size(); i += 2) {
            pairLine(textStart(), valueMm, textStart(), false, list.at(i), list.at(i + 1));
            nextLine();
        }
        nextLine();
        printGrid(grid);
    });
}

void PrintStaggeredPairsAndGrid(int c1, int c2, const QString& title, const QStringList& leftList,
                                const QStringList& rightList, const TStringGrid& grid)
{
    runJob(orientationWide(grid), title, [&] {
        jobTitle(indentedStart(), title);
        for (int i = 0; i < leftList.size(); i += 2) {
            leftSidePair(leftList, i, c1, indentedStart());
            nextLine();
        }
        for (int i = 0; i < rightList.size(); i += 2) {
            rightSidePair(rightList, i, c1, c2);
            nextLine();
        }
        nextLine();
        printGrid(grid);
    });
}

void PrintPairsSideBySideAndGrid(int c1, int c2, const QString& title, const QStringList& leftList,
                                 const QStringList& rightList, const TStringGrid& grid)
{
    runJob(orientationWide(grid), title, [&] {
        jobTitle(indentedStart(), title);
        const int last = lastIndexOfLonger(leftList, rightList);
        for (int i = 0; i <= last; i += 2) {
            leftSidePair(leftList, i, c1, indentedStart());
            rightSidePair(rightList, i, c1, c2);
            nextLine();
        }
        nextLine();
        printGrid(grid);
    });
}

void PrintPairsBesideValuesAndGrid(int c1, int c2, int c3, int c4, const QString& title,
                                   const QStringList& leftList, const QStringList& rightList,
                                   const TStringGrid& grid)
{
    runJob(orientationWide(grid), title, [&] {
        jobTitle(indentedStart(), title);
        const int c = textStart() + 10 * c1 + 10;
        const int x1 = c + 10 * c2;
        const int x2 = x1 + 10 + 10 * c3;
        const int x3 = x2 + 10 + 10 * c4;
        const int last = lastIndexOfLonger(leftList, rightList);
        for (int i = 0; i <= last; i += 3) {
            leftSidePair(leftList, i, c1, textStart());
            if (i + 2 < rightList.size()) {
                const QString& a = rightList.at(i);
                const QString& b = rightList.at(i + 1);
                if (b == AtValue) {
                    leftAt(c, a);
                } else {
                    rightAt(x1, a);
                    if (a.isEmpty())
                        leftAt(c, b);
                    else
                        rightAt(x2, b);
                    rightAt(x3, rightList.at(i + 2));
                }
            }
            nextLine();
        }
        nextLine();
        printGrid(grid);
    });
}

void PrintPairsBesideTriplesAndGrid(int c1, int c2, int c3, const QString& title,
                                    const QStringList& leftList, const QStringList& rightList,
                                    const TStringGrid& grid)
{
    runJob(orientationWide(grid), title, [&] {
        jobTitle(indentedStart(), title);
        const int c = textStart() + 10 * c1 + 10;
        const int x1 = c + 10 + 10 * c2;
        const int x2 = x1 + 10 + 10 * c3;
        const int last = lastIndexOfLonger(leftList, rightList);
        for (int i = 0; i <= last; i += 3) {
            leftSidePair(leftList, i, c1, textStart());
            if (i + 2 < rightList.size()) {
                const QString& label = rightList.at(i);
                const QString& value1 = rightList.at(i + 1);
                leftAt(c, label);
                if (value1 != AtValue) {
                    if (label.isEmpty())
                        leftAt(c, value1);
                    else
                        rightAt(x1, value1);
                    rightAt(x2, rightList.at(i + 2));
                }
            }
            nextLine();
        }
        nextLine();
        printGrid(grid);
    });
}

void PrintQuadColumnsAndGrid(int c1, int c2, int c3, const QString& title, const QStringList& list,
                             const TStringGrid& grid)
{
    runJob(ui::poLandscape, title, [&] {
        jobTitle(indentedStart(), title);
        quadColumnLines(list, c1, c2, c3);
        nextLine();
        printGrid(grid);
    });
}

void PrintQuadColumns(int c1, int c2, int c3, const QString& title, const QStringList& list)
{
    runJob(ui::poLandscape, title, [&] {
        jobTitle(indentedStart(), title);
        quadColumnLines(list, c1, c2, c3);
    });
}

void PrintQuadColumnsPortrait(int c1, int c2, int c3, const QString& title, const QStringList& list)
{
    runJob(ui::poPortrait, title, [&] {
        jobTitle(indentedStart(), title);
        quadColumnLines(list, c1, c2, c3);
    });
}

void PrintPicture(const QImage& bitmap, const QString& documentName)
{
    runJob(ui::poLandscape, documentName, [&] {
        PageWidthMm = std::uint16_t(rtl::Round(0.9 * PageWidthMm));
        ResetPrintLine();
        if (bitmap.isNull() || bitmap.width() <= 0 || PageWidthMm == 0)
            return;
        int widthMm = PageWidthMm;
        int heightMm = int(rtl::Round(bitmap.height() / (double(bitmap.width()) / PageWidthMm)));
        // A picture taller than the page's proportion keeps its bottom on
        // the page: as high as the room below the top margin allows.
        const int room = std::max(1, int(PageHeightMm) - TopMargin - BottomMargin);
        if (heightMm > room) {
            heightMm = room;
            widthMm = std::max(1, int(rtl::Round(double(bitmap.width()) * room / bitmap.height())));
        }
        const int leftMm = LeftMargin + (PageWidthMm - widthMm) / 2;
        // The canvas maps y upwards; the picture is handed over bottom row
        // first so that it stands upright on the page.
        const QRect target(leftMm * 10, -(TopMargin + heightMm) * 10, widthMm * 10, heightMm * 10);
        canvas().StretchDraw(target, bitmap.mirrored(false, true));
    });
}

// --- world coordinates -------------------------------------------------------------

namespace {

void setScale(double x_min, double x_max, double y_min, double y_max, int left, int top, int right,
              int bottom)
{
    TPrintScale& s = PrintScale;
    s.x_min = x_min;
    s.x_max = x_max;
    s.y_min = y_min;
    s.y_max = y_max;
    s.Left = left;
    s.Top = top;
    s.Right = right;
    s.Bottom = bottom;
    s.XScale = (right - left) / (x_max - x_min);
    s.YScale = (bottom - top) / (y_max - y_min);
}

}  // namespace

void SetPrintScale(double x_min, double x_max, double y_min, double y_max)
{
    setScale(x_min, x_max, y_min, y_max, 0, 0, PageWidthMm, PageHeightMm);
}

void SetPrintScaleTop(double x_min, double x_max, double y_min, double y_max)
{
    setScale(x_min, x_max, y_min, y_max, LeftMargin, TopMargin, PageWidthMm, PageHeightMm / 2 - TopMargin);
}

void SetPrintScaleBottom(double x_min, double x_max, double y_min, double y_max)
{
    setScale(x_min, x_max, y_min, y_max, LeftMargin, PageHeightMm / 2, PageWidthMm, PageHeightMm);
}

// The area's left edge is not added: on a half page the range starts at
// 5 % of the page width, as on the whole page.
int PrintXToMm(double x)
{
    const TPrintScale& s = PrintScale;
    return int(rtl::Round(0.05 * s.Right + 0.9 * ((x - s.x_min) * s.XScale)));
}

int PrintYToMm(double y)
{
    const TPrintScale& s = PrintScale;
    return int(rtl::Round(0.05 * s.YScale * (s.y_max - s.y_min) + 0.9 * ((s.y_max - y) * s.YScale))) + s.Top;
}

void PrintTitle(const QString& text)
{
    ui::TPrinter& printer = ui::Printer();
    const int size = printer.FontSize();
    setBold(true);
    printer.SetFontSize(int(rtl::Round(1.2 * size)));
    PrintLineY = 20 - PrintYToMm(PrintScale.y_max);
    PrintCentered(PageWidthMm / 2 - LeftMargin, text);
    setNormal();
    printer.SetFontSize(size);
}

void PrintTextAt(const QString& text, double x, double y)
{
    PrintLineY = -PrintYToMm(y);
    PrintLeft(PrintXToMm(x) - LeftMargin, text);
}

void PrintBoldTextAt(const QString& text, double x, double y)
{
    ui::TPrinter& printer = ui::Printer();
    const int size = printer.FontSize();
    const bool bold = canvas().Font.Bold;
    setBold(true);
    printer.SetFontSize(int(rtl::Round(1.2 * size)));
    PrintTextAt(text, x, y);
    setBold(bold);
    printer.SetFontSize(size);
}

void PrintTextRightIn(const QString& text, double x, double y, double w)
{
    PrintLineY = -PrintYToMm(y);
    PrintRight(PrintXToMm(x + w) - LeftMargin, text);
}

void PrintLine(double x1, double y1, double x2, double y2)
{
    canvas().Line(PrintXToMm(x1) * 10, -PrintYToMm(y1) * 10, PrintXToMm(x2) * 10, -PrintYToMm(y2) * 10);
}
