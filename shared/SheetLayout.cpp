#include "shared/SheetLayout.h"

#include "shell/Kurs03.h"
#include "shell/drucken.h"

#include <QMap>

#include <algorithm>
#include <optional>
#include <utility>

void DrawSheetLayout(TBlatt& sheet, const SheetLayout& l)
{
    if (l.upperHalf)
        sheet.SetScaleTop(l.xMin, l.xMax, l.yMin, l.yMax);
    else if (l.lowerHalf)
        sheet.SetScaleBottom(l.xMin, l.xMax, l.yMin, l.yMax);
    else
        sheet.SetScale(l.xMin, l.xMax, l.yMin, l.yMax);
    sheet.ClearArea();
    // Where the texts of a row end: on a narrow sheet a text runs into the
    // place of the next one, which then starts after it.
    QMap<double, std::pair<int, int>> rowTexts;  // left and end of the row's last text
    for (const SheetItem& it : l.items) {
        sheet.Canvas().Font.Color = it.red ? Qt::red : Qt::black;
        switch (it.kind) {
        case SheetItem::Text: {
            int left = sheet.XToPixel(it.x);
            if (const auto last = rowTexts.constFind(it.y);
                last != rowTexts.cend() && last->first <= left)
                left = std::max(left, last->second);
            sheet.Canvas().TextOut(left, sheet.YToPixel(it.y), it.text);
            rowTexts[it.y] = {left, left + sheet.Canvas().TextWidth(it.text + QLatin1Char(' '))};
            break;
        }
        case SheetItem::RightText: {
            // A figure wider than its box on a narrow sheet is not cut at the
            // box's left edge (the column's rule): it starts just right of it,
            // in the room the column leaves right of the box.
            const QString shown = it.text.trimmed();
            const int left = sheet.XToPixel(it.x);
            const int need = sheet.Canvas().TextWidth(shown);
            if (need > sheet.XToPixel(it.x + it.w) - left) {
                const double x = sheet.PixelToX(left + 3);
                sheet.TextRightIn(shown, x, it.y, sheet.PixelToX(left + 3 + need + 2) - x);
            } else {
                sheet.TextRightIn(it.text, it.x, it.y, it.w);
            }
            break;
        }
        case SheetItem::Line:
            sheet.Line(it.x, it.y, it.x2, it.y2);
            break;
        case SheetItem::Caption:
            sheet.Title(it.text);
            break;
        }
    }
    sheet.Canvas().Font.Color = Qt::black;
}

namespace {

constexpr double kRuleGapMm = 1.5;  // room between a column rule and a figure moved past it

// The rightmost vertical rule of its row that a right-aligned text would
// run across on paper (world x), if any.
std::optional<double> ruleCrossedBy(const SheetLayout& l, const SheetItem& text)
{
    const ui::TCanvas& paper = ui::Printer().Canvas();
    const int right = PrintXToMm(text.x + text.w) * 10;
    const int left = right - paper.TextWidth(text.text.trimmed());
    std::optional<double> crossed;
    for (const SheetItem& rule : l.items) {
        if (rule.kind != SheetItem::Line || rule.x != rule.x2 ||
            text.y < std::min(rule.y, rule.y2) || text.y > std::max(rule.y, rule.y2))
            continue;
        const int at = PrintXToMm(rule.x) * 10;
        if (at > left && at < right && (!crossed || rule.x > *crossed))
            crossed = rule.x;
    }
    return crossed;
}

}  // namespace

void PrintSheetLayout(const SheetLayout& l)
{
    if (l.upperHalf)
        SetPrintScaleTop(l.xMin, l.xMax, l.yMin, l.yMax);
    else if (l.lowerHalf)
        SetPrintScaleBottom(l.xMin, l.xMax, l.yMin, l.yMax);
    else
        SetPrintScale(l.xMin, l.xMax, l.yMin, l.yMax);
    for (const SheetItem& it : l.items) {
        switch (it.kind) {
        case SheetItem::Text:
            PrintTextAt(it.text, it.x, it.y);
            break;
        case SheetItem::RightText: {
            // A figure that would run left across a column rule of its row
            // starts right of that rule instead.
            const std::optional<double> rule = ruleCrossedBy(l, it);
            if (rule)
                PrintTextAt(it.text.trimmed(), *rule + kRuleGapMm / PrintScale.XScale, it.y);
            else
                PrintTextRightIn(it.text, it.x, it.y, it.w);
            break;
        }
        case SheetItem::Line:
            PrintLine(it.x, it.y, it.x2, it.y2);
            break;
        case SheetItem::Caption:
            PrintBoldTextAt(it.text, it.x, it.y);
            break;
        }
    }
}

QString DocumentNameOf(const SheetLayout& l)
{
    for (const SheetItem& it : l.items)
        if (it.kind == SheetItem::Caption)
            return it.text;
    for (const SheetItem& it : l.items)
        if (it.kind == SheetItem::Text)
            return it.text;
    return QString();
}

void PrintSheetPage(const SheetLayout& layout)
{
    if (!BeginPrintPage(ForcedOrientation(), DocumentNameOf(layout)))
        return;
    PrintSheetLayout(layout);
    EndPrintPage();
}

void PrintAskedSheetPage(const SheetLayout& layout)
{
    if (!BeginAskedPrintPage(ForcedOrientation(), DocumentNameOf(layout)))
        return;
    PrintSheetLayout(layout);
    EndPrintPage();
}

void PrintAnalysisPage(const QString& title, const QList<SheetLayout>& halves)
{
    if (!BeginPrintPage(ForcedOrientation(), title))
        return;
    SetPrintScaleTop(-10, 10, -5, 10);
    PrintTitle(title);
    for (const SheetLayout& half : halves)
        PrintSheetLayout(half);
    EndPrintPage();
}
