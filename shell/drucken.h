#pragma once
// Print jobs: a title, label/value lines and up to two string grids, or the
// picture of a drawing sheet, laid out in millimetres on the printer's page
// canvas (ui::Printer(), tenths of a millimetre, y upwards, so lines below
// the top have negative y). Also the world-coordinate page routines that
// print drawn tables the way the sheet draws them.
//
// Every job sets its orientation, asks the print dialog owner (default: the
// menu's print dialog), and on OK prints one document; Cancel prints nothing
// and changes nothing else (PrintGrid, PrintGridTitled and PrintTwoGrids
// reset the print line before the dialog). The world-coordinate pages open their
// document themselves (BeginPrintPage) and print without the dialog, or
// after it where the user is asked (BeginAskedPrintPage).
//
// Lists are flat: pairs (label, value), triples or quadruples in
// consecutive entries; a value "@" prints the label as a line of its own.
// Guards of our own where a list does not end on a whole group:
// - PrintPairs: a missing last value counts as blank (the label prints
//   alone), as PrintPairsAndGrid does by appending a blank entry.
// - PrintTriplesAndGrid, PrintTriplesAndTwoGrids, PrintQuadsAndGrid print
//   complete groups only: an incomplete last group prints nothing and takes
//   no line.
// - The two-list jobs read each list only up to its own end: a side whose
//   entries are missing prints nothing on that line.
// - PrintPicture of an empty picture prints an empty page.
// Caller lists are never changed.

#include "ui/Printer.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QImage;
class QPrinter;
class TStringGrid;

// --- page state (one instance for the whole program) -----------------------

extern int TopMargin;       // mm: first line below the top of the printable area
extern int BottomMargin;    // mm: a grid row this close to the bottom starts a new page
extern int LeftMargin;      // mm: added to every horizontal position
extern int LineStep;        // mm: advance per printed line
extern int PrintLineY;      // mm: current line, 0 at the top, negative downwards
extern std::uint16_t PageWidthMm;    // printable size, from the device per document
extern std::uint16_t PageHeightMm;

// Layout flags: set by the topics before a job, never reset by a job.
extern bool ForceLandscape;  // landscape pages
extern bool FirstColLeft;    // grid column 0 left-aligned at the text start
extern bool SecondColLeft;   // grid column 1 left-aligned 5 mm into its column

// --- print dialog owner ----------------------------------------------------

// Asked by every print job before it prints; true to print. The default
// owner is the menu's print dialog; the game program installs its own.
using TPrintDialogOwner = std::function<bool(QPrinter* printer)>;
void SetPrintDialogOwner(TPrintDialogOwner owner);  // empty: back to the default
bool RunPrintDialog();

// --- documents -----------------------------------------------------------------

// Sets the orientation and the document's name (its title: the print
// queue and a PDF file go by it), begins the document on ui::Printer(),
// takes PageWidthMm/PageHeightMm from it, resets the print line and the
// font style. False (after a message naming the cause) when the printer
// cannot be opened.
bool BeginPrintPage(ui::TPrinterOrientation orientation, const QString& documentName);
// The same after the print dialog, for a page the user is asked for: the
// document is named before the dialog, so that the file it proposes (or
// the one the user chooses there) is the file written. False on Cancel.
bool BeginAskedPrintPage(ui::TPrinterOrientation orientation, const QString& documentName);
// Ends the document; a document that could not be completed is reported,
// a PDF file written is named in a short notice.
void EndPrintPage();
// The orientation of the world-coordinate pages: landscape when ForceLandscape.
ui::TPrinterOrientation ForcedOrientation();

// --- line primitives (x in mm, LeftMargin added; text top on PrintLineY) ------

void PrintLeft(int x, const QString& text);
void PrintRight(int x, const QString& text);
void PrintCentered(int x, const QString& text);
void ResetPrintLine();
void PrintHeading(const QString& title);

// --- grid blocks (4 screen pixels of column width make 1 mm) ---------------
// A column whose widest text needs more room on paper than its width
// gives is printed as wide as that text needs (and a gap), so that
// right-aligned neighbours never run into each other.

void PrintGridHeader(const TStringGrid& grid);
void PrintGridBody(const TStringGrid& grid);
void PrintGridHeaderCols(int from, int to, const TStringGrid& grid);
void PrintGridBodyCols(int from, int to, const TStringGrid& grid);
void ScaleColWidths(TStringGrid& grid, double factor);

// Scales a grid's columns for the paper while it lives and then puts the
// former widths back exactly (scaling back would drift by rounding).
class PrintColWidths {
public:
    PrintColWidths(TStringGrid& grid, double factor);
    ~PrintColWidths();
    PrintColWidths(const PrintColWidths&) = delete;
    PrintColWidths& operator=(const PrintColWidths&) = delete;

private:
    TStringGrid& grid_;
    QList<int> saved_;
};

// --- print jobs (column arguments c1 ... c4 in centimetres) ----------------------

void PrintGrid(const TStringGrid& grid);
void PrintGridTitled(const QString& title, const TStringGrid& grid);
void PrintTwoGrids(const QString& title, const TStringGrid& grid1, const TStringGrid& grid2);
void PrintPairs(int c1, const QString& title, const QStringList& list);
void PrintPairsAndGrid(int c1, const QString& title, const QStringList& list, const TStringGrid& grid);
void PrintPairsAndSplitGrid(int split, int c1, const QString& title, const QStringList& list,
                            const TStringGrid& grid);
void PrintLinesAndGrid(const QString& title, const QStringList& list, const TStringGrid& grid);
void PrintLines(const QString& title, const QStringList& list);
void PrintTriplesAndGrid(int c1, int c2, const QString& title, const QStringList& list,
                         const TStringGrid& grid);
void PrintTriplesAndTwoGrids(int c1, int c2, const QString& title, const QString& subtitle1,
                             const QString& subtitle2, const QStringList& list,
                             const TStringGrid& grid1, const TStringGrid& grid2);
void PrintPairsAndTwoGrids(int c1, const QString& title, const QString& subtitle1,
                           const QString& subtitle2, const QStringList& list,
                           const TStringGrid& grid1, const TStringGrid& grid2);
void PrintQuadsAndGrid(int c1, int c2, int c3, const QString& title, const QStringList& list,
                       const TStringGrid& grid);
void PrintWidePairsAndGrid(int c1, int c2, const QString& title, const QStringList& list,
                           const TStringGrid& grid);
void PrintStaggeredPairsAndGrid(int c1, int c2, const QString& title, const QStringList& leftList,
                                const QStringList& rightList, const TStringGrid& grid);
void PrintPairsSideBySideAndGrid(int c1, int c2, const QString& title, const QStringList& leftList,
                                 const QStringList& rightList, const TStringGrid& grid);
void PrintPairsBesideValuesAndGrid(int c1, int c2, int c3, int c4, const QString& title,
                                   const QStringList& leftList, const QStringList& rightList,
                                   const TStringGrid& grid);
void PrintPairsBesideTriplesAndGrid(int c1, int c2, int c3, const QString& title,
                                    const QStringList& leftList, const QStringList& rightList,
                                    const TStringGrid& grid);
void PrintQuadColumnsAndGrid(int c1, int c2, int c3, const QString& title, const QStringList& list,
                             const TStringGrid& grid);
void PrintQuadColumns(int c1, int c2, int c3, const QString& title, const QStringList& list);
void PrintQuadColumnsPortrait(int c1, int c2, int c3, const QString& title, const QStringList& list);

// The picture on a landscape page (the print dialog may turn it), 90 % of
// the page width wide, proportions kept, 20 mm below the top. A picture
// that would then reach lower than 10 mm above the bottom is as high as
// that allows, as wide as its proportions give, and centred in the
// width it would have had. documentName: the document's name (the chart's
// title).
void PrintPicture(const QImage& bitmap, const QString& documentName = QString());

// --- world coordinates -------------------------------------------------------------

// The range set last and the page rectangle (mm) it maps into.
struct TPrintScale {
    double x_min = 0, x_max = 1, y_min = 0, y_max = 1;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    double XScale = 0, YScale = 0;   // mm per world unit
};
extern TPrintScale PrintScale;

// Callers pass x_min < x_max and y_min < y_max.
void SetPrintScale(double x_min, double x_max, double y_min, double y_max);        // whole page
void SetPrintScaleTop(double x_min, double x_max, double y_min, double y_max);     // upper half
void SetPrintScaleBottom(double x_min, double x_max, double y_min, double y_max);  // lower half
int PrintXToMm(double x);   // mm from the left edge of the printable area
int PrintYToMm(double y);   // mm below its top
void PrintTitle(const QString& text);
void PrintTextAt(const QString& text, double x, double y);
// Bold at 1.2 times the font size; style and size are restored after.
void PrintBoldTextAt(const QString& text, double x, double y);
void PrintTextRightIn(const QString& text, double x, double y, double w);
void PrintLine(double x1, double y1, double x2, double y2);
