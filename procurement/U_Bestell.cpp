/*
 * Checks the order-point entry texts into OrderPointState and derives the reorder level, maximum
 * stock, order interval and planned shortage from them. It then turns that state into an intro
 * text, a sheet of inputs and results, a day-by-day stock table and a chart unit.
 * CheckOrderPointInput must succeed before ComputeOrderPoint runs. ShowStockTable then steps the
 * stock down from MaxStock and fills StockHistory. OrderPointSheetWidth measures the sheet that
 * ShowOrderPointSheet built.
 */
#include "procurement/U_Bestell.h"

#include "rtl/Format.h"
#include "rtl/TypedFigure.h"

#include <cmath>

namespace {

QString BestellFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// A decimal number of 0 or more: no quantity, time or level is below 0,
// and a negative one is refused, never taken as its absolute value. A
// count of pieces with decimals is refused too, never cut silently.
bool BestellNumber(const QString& text, bool whole, double& value)
{
    // The parse goes to a local first, so a refused text leaves the caller's value as it was. With
    // whole set, "2.5" fails because it differs from its truncation 2.
    double v = 0;
    if (!rtl::TryStrToFloat(text.trimmed(), v) || !std::isfinite(v) || v < 0 ||
        (whole && v != std::trunc(v)))
        return false;
    value = v;
    return true;
}

// With trimmedEmpty off, only the empty text and a single space count as blank. Any other
// whitespace is passed on and then has to parse as a number.
bool BestellBlank(const QString& text, bool trimmedEmpty)
{
    return trimmedEmpty ? text.trimmed().isEmpty() : text.isEmpty() || text == QStringLiteral(" ");
}

}  // namespace

std::optional<OrderPointCheck> CheckOrderPointInput(OrderPointState& s, OrderPointTexts& t)
{
    // The flag is set at the start and cleared by each failure, so it always reports the latest
    // check.
    s.OrderPointInputOk = true;
    auto fail = [&s](const char* message, int field) {
        s.OrderPointInputOk = false;
        return std::optional<OrderPointCheck>(OrderPointCheck{QString::fromUtf8(message), field});
    };
    // The fields are checked in screen order and the first failure returns, but the fields checked
    // before it are already stored in s. The order quantity has no default. The later fields turn
    // blank into "0" and write that back into the texts.
    if (!BestellNumber(t[0], true, s.OrderQty))
        return fail("Die Bestellmenge ist nicht korrekt!", 1);
    if (BestellBlank(t[1], false))
        t[1] = QStringLiteral("0");
    if (!BestellNumber(t[1], true, s.DailyDemand))
        return fail("Der Tagesbedarf ist nicht korrekt!", 2);
    if (BestellBlank(t[2], false))
        t[2] = QStringLiteral("0");
    int lead = 0;
    if (!rtl::TryStrToInt(t[2].trimmed(), lead) || lead < 0)
        return fail("Die Lieferzeit muß eine natürliche Zahl sein!", 3);
    s.LeadTime = lead;
    if (BestellBlank(t[3], true))
        t[3] = QStringLiteral("0");
    if (!BestellNumber(t[3], true, s.SafetyStock))
        return fail("Der Sicherheitsbestand muß eine natürliche Zahl sein!", 4);
    if (s.ShortagesPlanned) {
        if (BestellBlank(t[4], true))
            t[4] = QStringLiteral("0");
        // The text is shown as it stands, "%" included.
        if (!BestellNumber(t[4], false, s.OrderServiceLevel))
            return fail("Der Servicegrad muß eine %natürliche Zahl sein!", 5);
    } else {
        // Without planned shortages the service level is fixed at 100, which makes ShortageQty 0
        // in ComputeOrderPoint.
        s.OrderServiceLevel = 100;
    }
    if (!s.ShortagesPlanned && s.SafetyStock > s.OrderQty)
        return fail("Der Sicherheitsbestand muß kleiner \nals die Bestellmenge sein !\n Bitte "
                    "korrigieren !",
                    4);
    if (s.ShortagesPlanned && s.OrderServiceLevel >= 100)
        return fail(
            " Da Fehlmengen berücksichtigt werden sollen,\n muß der Servicegrad < 100 % sein ! \n"
            " Bitte korrigieren ! ",
            5);
    return std::nullopt;
}

void ComputeOrderPoint(OrderPointState& s)
{
    // Example without shortages (Q 400, d 20, L 5, S 50): the reorder level is 5 × 20 + 50 = 150,
    // the maximum stock 450, the interval 400 / 20 = 20 days and the shortage 0. With a service
    // level of 90, the maximum stock is (50 + 400) × 0.9 = 405, the shortage 10 × 400 / 100 = 40
    // and the reorder level 150 − 40 = 110. A daily demand of 0 gives an interval of 0 instead of
    // a division.
    const double q = s.OrderQty, d = s.DailyDemand, sg = s.OrderServiceLevel;
    s.ReorderLevel = s.LeadTime * d + s.SafetyStock;
    s.MaxStock = s.ShortagesPlanned ? (s.SafetyStock + q) * sg / 100 : s.SafetyStock + q;
    s.CurrentStock = s.MaxStock;
    s.OrderInterval = d > 0 ? q / d : 0;
    s.ShortageQty = (100 - sg) * q / 100;
    if (sg < 100)
        s.ReorderLevel = s.LeadTime * d + s.SafetyStock - s.ShortageQty;
}

QStringList ShowOrderPointIntro()
{
    return {
        QStringLiteral(" "),
        QStringLiteral("Mit diesem Programm können Sie die"),
        QStringLiteral(" "),
        QStringLiteral("BESTELLZEITPUNKTE"),
        QStringLiteral(" "),
        QStringLiteral("nach dem Bestellpunktverfahren (Meldebestandsverfahren) ermitteln und"),
        QStringLiteral("grafisch darstellen."),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("Es gelten folgende Annahmen:"),
        QStringLiteral("- gleichmäßer Lagerabgang aufgrund eines konstanten Tagesbedarfs,"),
        QStringLiteral("- gleichmäßiger Lagerzugang aufgrund konstanter Bestellmengen,"),
        QStringLiteral("- gleichbleibende Beschaffungszeiten."),
        QStringLiteral(" "),
        QStringLiteral("Bei der Lagerhaltungspolitik können folgende Fälle unterschieden werden:"),
        QStringLiteral("- Es wird ständige Lieferfähigkeit angestrebt (Servicegrad = 100 %)."),
        QStringLiteral("- Es werden Fehlmengen (Verzugsmengen) eingeplant (Servicegrad < 100 %).")};
}

OrderPointSheet ShowOrderPointSheet(const OrderPointState& s)
{
    OrderPointSheet out;
    SheetLayout& l = out.Sheet;
    l.xMin = -10;
    l.xMax = 5;
    l.yMin = -10;
    l.yMax = 10;
    struct Line {
        const char* label;
        double y;
        QString value;
    };
    const Line inputs[] = {
        {"(Optimale) Bestellmenge in Stück: ", 9, BestellFmt("%12.0f", s.OrderQty)},
        {"Tagesbedarf in Stück: ", 8, BestellFmt("%12.0f", s.DailyDemand)},
        {"Lieferzeit in Tagen:", 7, rtl::Format(QStringLiteral("%12d"), {s.LeadTime})},
        {"Sicherheitsbestand in Stück:", 6, BestellFmt("%12.0f", s.SafetyStock)},
        {"Servicegrad in % :", 5, rtl::TypedFigureText(s.OrderServiceLevel, 0, 'f', 12)},
    };
    const Line results[] = {
        {"Lagerhöchstbestand (Stück): ", 2, BestellFmt("%12.0f", s.MaxStock)},
        {"Meldebestand (Stück): ", 1, BestellFmt("%12.0f", s.ReorderLevel)},
        {"Bestellintervall (Tage):", 0, BestellFmt("%12.0f", s.OrderInterval)},
        {"Fehlmenge (Verzugsmenge) in Stück:", -1, BestellFmt("%12.0f", s.ShortageQty)},
    };
    auto block = [&](const char* heading, double y, std::span<const Line> lines) {
        l.text(QString::fromUtf8(heading), -8, y);
        // The print list gets each heading followed by an "@" entry, then the label and value of
        // each line in turn.
        out.PrintList << QString::fromUtf8(heading) << QStringLiteral("@");
        for (const Line& line : lines) {
            // The figure stands right-aligned at the sheet's right edge:
            // a long one grows to the left, towards its label, and the sheet
            // is made wide enough for both (OrderPointSheetWidth).
            l.text(QString::fromUtf8(line.label), -10, line.y);
            l.right(line.value, -10, line.y, 15);
            out.PrintList << QString::fromUtf8(line.label) << line.value;
        }
    };
    block("BESTELLZEITPUNKT", 10, inputs);
    block("ERGEBNISSE", 3, results);
    return out;
}

KostenGridTable ShowStockTable(OrderPointState& s)
{
    s.CurrentStock = s.MaxStock;
    // The table has four column pairs of perPair rows: 20 rows for 80 days, 40 for 160. Example
    // with 80 days: day 21 falls in pair (21 − 1) / 20 = 1, row 21 − 20 = 1, columns 2 and 3. Row
    // 0 holds the titles.
    const int days = s.OrderInterval > 25 ? 160 : 80;
    const int perPair = days / 4;
    KostenGridTable g;
    g.colCount = 8;
    g.fixedRows = 1;
    g.defaultColWidth = 100;
    g.colWidths = {50, 100, 50, 100, 50, 100, 50};
    g.rows.append(QStringList());
    for (int p = 0; p < 4; ++p)
        g.rows[0] << QStringLiteral(" TAG") << QStringLiteral("   BESTAND");
    for (int r = 0; r < perPair; ++r)
        g.rows.append(QStringList(8, QString()));
    // StockHistory is cleared first, so an 80-day run leaves days 81 … 160 at 0 instead of the
    // values of an earlier 160-day run.
    s.StockHistory.fill(0);
    for (int k = 1; k <= days; ++k) {
        // The restock test comes before the day is recorded, so each entry is the stock at the
        // start of that day. The stock is refilled to MaxStock once it has fallen below the safety
        // stock, or, with planned shortages, below minus the shortage quantity.
        if (s.ShortagesPlanned ? s.CurrentStock < -s.ShortageQty : s.CurrentStock < s.SafetyStock)
            s.CurrentStock = s.MaxStock;
        const int pair = (k - 1) / perPair;
        QStringList& row = g.rows[k - pair * perPair];
        row[2 * pair] = rtl::Format(QStringLiteral("%4d"), {k});
        row[2 * pair + 1] = BestellFmt("%8.0f", s.CurrentStock);
        s.StockHistory[k - 1] = s.CurrentStock;
        s.CurrentStock -= s.DailyDemand;
    }
    return g;
}

double StockChartUnit(double maxStock)
{
    // An infinite stock would never come down to two digits.
    if (!std::isfinite(maxStock))
        return 1;
    // Example: 4500 is divided twice, to 45 with divisions 2, and one multiplication gives 450. A
    // stock of 150 passes the loop once and gives 15. Up to 100 the value is rounded to tenths
    // directly, so 80 gives 8.
    double v = maxStock;
    int divisions = 1;
    if (v > 100) {
        divisions = 0;
        while (v > 100) {
            v /= 10;
            ++divisions;
        }
    } else {
        v = std::nearbyint(v / 10);
    }
    v = std::nearbyint(v);
    for (int i = 1; i < divisions; ++i)
        v *= 10;
    // A stock below 5 would give the unit 0, and the ticks no step.
    return v >= 1 ? v : 1;
}

// Example: a label 180 pixels wide and a figure 60 wide give 180 + 12 + 60 = 252, plus two margins
// of 12, so 276 unless least is larger. A label belongs to a figure when both stand on the same y.
int OrderPointSheetWidth(const OrderPointSheet& sheet,
                         const std::function<int(const QString&)>& textWidth, int least)
{
    // Each row: its label from the left edge, its figure up to the right
    // edge, a gap between them and a margin at either edge.
    constexpr int kGap = 12;
    int widest = 0;
    const QList<SheetItem>& items = sheet.Sheet.items;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].kind != SheetItem::RightText)
            continue;
        int label = 0;
        for (const SheetItem& other : items)
            if (other.kind == SheetItem::Text && other.y == items[i].y)
                label = std::max(label, textWidth(other.text));
        widest = std::max(widest, label + kGap + textWidth(items[i].text.trimmed()));
    }
    return std::max(least, widest + 2 * kGap);
}
