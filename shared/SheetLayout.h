#pragma once
// A drawn table as a list of positioned items in world coordinates. The
// screen draws the list on a sheet and the print job prints the same list,
// so a table is laid out once for both surfaces.
#include <QList>
#include <QString>

class TBlatt;

struct SheetItem {
    enum Kind {
        Text,       // left-aligned at (x, y)
        RightText,  // right-aligned in the box x … x + w at y
        Line,       // from (x, y) to (x2, y2)
        Caption,    // the table's caption: the sheet's title, on paper bold at (x, y)
    };
    Kind kind = Text;
    QString text{};
    double x = 0, y = 0, w = 0, x2 = 0, y2 = 0;
    bool red = false;  // drawn in red on the sheet
};

struct SheetLayout {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    bool upperHalf = false;  // printed in the upper half of the page
    bool lowerHalf = false;  // printed in the lower half of the page
    QList<SheetItem> items{};

    void text(const QString& t, double x, double y) { items.append({SheetItem::Text, t, x, y}); }
    void right(const QString& t, double x, double y, double w)
    {
        items.append({SheetItem::RightText, t, x, y, w});
    }
    void line(double x1, double y1, double x2, double y2)
    {
        items.append({SheetItem::Line, QString(), x1, y1, 0, x2, y2});
    }
    void caption(const QString& t, double x, double y)
    {
        items.append({SheetItem::Caption, t, x, y});
    }
};

// The layout on a sheet (range, clear, items) ...
void DrawSheetLayout(TBlatt& sheet, const SheetLayout& layout);
// ... and on the open print page.
void PrintSheetLayout(const SheetLayout& layout);

// The name of a print job of the layout: its caption, else its first text.
QString DocumentNameOf(const SheetLayout& layout);

// One print job without print dialog that prints a sheet layout, portrait
// unless ForceLandscape (e.g. the instalment credit's sheet).
void PrintSheetPage(const SheetLayout& layout);
// The same after the print dialog (Cancel prints nothing).
void PrintAskedSheetPage(const SheetLayout& layout);

// One print job without print dialog: the title above the upper half,
// then the halves' layouts (portrait unless ForceLandscape).
void PrintAnalysisPage(const QString& title, const QList<SheetLayout>& halves);
