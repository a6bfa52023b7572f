#pragma once
// Shared pieces of the order-quantity result sheets: value texts, the
// writer that puts a line on a sheet and into a print list, the price line
// of the discount models, and the rows of the model-6 cost comparison.
// Each group of models has its own file; WriteOptimumSheets picks one.
#include "procurement/BeschFigures.h"
#include "procurement/U_OptBestSheets.h"

#include "rtl/Cents.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>

namespace optsheet {

// Purchase lines stay below this bound; larger values leave the line out.
inline constexpr double kPurchaseBound = 999999999999.4;
// Total-cost lines of the shortage models stay below this bound.
inline constexpr double kTotalBound = 999999999999.5;

inline QString Value(const char* pattern, double value, const QString& suffix = QString())
{
    return rtl::Format(QString::fromLatin1(pattern), {value}) + suffix;
}

// A typed figure as typed: the pattern's width and kind, at least its
// decimals and more where typed ("%12.2m" shows a typed 9,875 as "9,875 €").
inline QString Typed(const char* pattern, double value)
{
    const QString p = QString::fromLatin1(pattern);
    const qsizetype dot = p.indexOf(u'.');
    const int width = p.mid(1, dot - 1).toInt();
    const int decimals = p.mid(dot + 1, p.size() - dot - 2).toInt();
    return rtl::TypedFigureText(value, decimals, p.back().toLatin1(), width);
}

// A purchase amount with cents, as every cost table beside it shows it.
inline QString PurchaseValue(int width, double value)
{
    return rtl::Format(rtl::AmountPattern(width, 2, 'm'), {value});
}

inline QString Text(const char* pattern, const QString& text)
{
    return rtl::Format(QString::fromLatin1(pattern), {text});
}

inline QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A value box: left edge x and width w in world units.
struct Box {
    double x = 2, w = 11;
};

// Writes lines onto one sheet and, as label/value rows, into a list.
struct Writer {
    OptSheet& sheet;
    double boxX = 2, boxW = 11;

    void line(const QString& label, double y, const QString& value, QStringList* list = nullptr)
    {
        sheet.texts.append({label, -15, y});
        sheet.texts.append({value, boxX, y, true, boxW});
        if (list)
            *list << label << value;
    }
    void text(const QString& t, double x, double y) { sheet.texts.append({t, x, y}); }
    void head(const QString& t, double x, double y, double w)
    {
        sheet.texts.append({t, x, y, true, w});
    }
    void head(const QString& t, Box box, double y) { head(t, box.x, y, box.w); }
    // A label at x = -15 and one value per box; an empty value draws nothing.
    void columns(const QString& label, double y, const QStringList& values,
                 std::initializer_list<Box> boxes)
    {
        sheet.texts.append({label, -15, y});
        int i = 0;
        for (const Box& b : boxes) {
            const QString& v = values.value(i++);
            if (!v.isEmpty())
                head(v, b, y);
        }
    }
};

inline void Range(OptSheet& sheet, double xMax, double yMin = -1, double yMax = 10)
{
    sheet.drawn = true;
    sheet.xMin = -15;
    sheet.xMax = xMax;
    sheet.yMin = yMin;
    sheet.yMax = yMax;
}

// The price line of the discount models: the unit price of the level that
// the deciding quantity reaches (0 reaches the base price).
struct PriceLine {
    QString label;
    double price = 0;
};
PriceLine DiscountPriceLine(const OptBestState& s);

// The input lines 10 … 4 of model 12 (value boxes as w has them), each
// label/value row of the list followed by pad.
void Model12InputLines(Writer& w, const OptBestState& s, QStringList& list, const QStringList& pad);

// One row of the cost comparison of the three model-6 solutions; an empty
// value is a column without entry.
struct ComparisonRow {
    double y = 0;
    QString label;
    std::array<QString, 3> values;
};
// The rows 7 to 2 of the comparison, the purchase and total rows only
// below their bounds.
QList<ComparisonRow> CostComparisonRows(const OptBestState& s);

// The models' writers (models 1 to 3 live beside WriteOptimumSheets).
void SheetModel4(OptBestState& s, const QString& currencyLabel, OptSheets& r);
void SheetModel5(OptBestState& s, OptSheets& r);
void SheetModel6(OptBestState& s, OptSheets& r);
void SheetModel7(OptBestState& s, OptSheets& r);
void SheetModel8(OptBestState& s, OptSheets& r);
void SheetModel9(OptBestState& s, OptSheets& r);
void SheetModel10(OptBestState& s, OptSheets& r);
void SheetModel11(OptBestState& s, OptSheets& r);
void SheetModel12(OptBestState& s, const QString& currencyLabel, OptSheets& r);

}  // namespace optsheet
