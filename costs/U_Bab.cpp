/*
 * Computes a cost-centre sheet (overhead distribution, actual overhead rates, cost price) and the
 * unit and period costs of a product programme, builds the grids and drawable sheets that show
 * them, and converts both to and from fixed-size binary records. ReadReferenceFigures and
 * ReadOverheadGrid check every input before storing any of it; ComputeCostCentreSheet then derives
 * shares, sums and rates, which BabDecimals, the tables and the sheets format with one shared
 * decimal count. For a programme, ComputeUnitCosts runs before ComputePeriodCosts, and PerUnitMode
 * chooses which of each product's two cost forms is the typed one. Loading runs a refusal check
 * first; the decoders read only a record it accepts, and TakeStoredProgrammeChoices works out the
 * mode from the figures read.
 */
#include "costs/U_Bab.h"

#include "costs/FigureBounds.h"
#include "rtl/Cents.h"
#include "rtl/ExactDecimal.h"

#include "rtl/Format.h"
#include "rtl/RecordFile.h"
#include "rtl/Rounding.h"
#include "rtl/TypedFigure.h"

#include <cmath>
#include <limits>

namespace {

// Formats one value with a single-argument pattern. The Latin-1 overload takes the literal
// patterns; the QString overload takes the patterns built by rtl::AmountPattern.
QString BabFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

QString BabFmt(const QString& pattern, double value)
{
    return rtl::Format(pattern, {value});
}

// Integer overload, used for the row-number column ("%4d") and for whole-unit amounts.
QString BabFmtInt(const char* pattern, std::int64_t value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// Text of a grid cell, or an empty string when the row or column lies outside the cells given. The
// readers take an empty text as 0, so a grid with fewer rows than kinds reads as zeros and is not
// refused.
QString BabCell(const QList<QStringList>& cells, int col, int row)
{
    if (row < cells.size() && col < cells[row].size())
        return cells[row][col];
    return {};
}

// --- record layout -------------------------------------------------------
constexpr int kBabCount = 0;
// Names follow directly after the 4-byte count. Each double array holds one 8-byte value per slot,
// so slot i of an array is at offset + i * 8.
constexpr int kBabNames = 4;
constexpr int kBabTotal = 616;
constexpr int kBabMaterial = 712;
constexpr int kBabFertigung = 808;
constexpr int kBabVerwaltung = 904;
constexpr int kBabVertrieb = 1000;
// Stride of one stored name: one byte more than BabNameLength. Both record layouts use it for
// their name arrays.
constexpr int kNameSize = 1 + BabNameLength;

constexpr int kKtrCount = 0;
constexpr int kKtrNames = 4;
// A byte of the gap after the names: 1 when the costs were given per
// product type. Files written before it hold 0 there.
constexpr int kKtrPerType = kKtrNames + CostUnitSlots * (1 + BabNameLength);
// Ktr double arrays lie 120 bytes apart (15 values of 8 bytes). The int32 arrays of quantity and
// stock change lie 60 bytes apart (15 values of 4 bytes), so slot i is at offset + i * 4.
constexpr int kKtrFmUnit = 772;
constexpr int kKtrFmType = 892;
constexpr int kKtrFlUnit = 1012;
constexpr int kKtrFlType = 1132;
constexpr int kKtrSekFtUnit = 1252;
constexpr int kKtrSekFtType = 1372;
constexpr int kKtrSekVtUnit = 1492;
constexpr int kKtrSekVtType = 1612;
constexpr int kKtrUnitPrice = 1732;
constexpr int kKtrQuantity = 1852;
constexpr int kKtrStockChange = 1912;

// The stored Double arrays of a "*.ktr" record and their slot fields.
struct KtrDoubleArray {
    int offset;
    double ProductSlot::*field;
};
// One table pairs each stored double array with its slot field, and the encoder, decoder and
// checks all walk it, so offset and field cannot drift apart. Quantity and stock change are int32
// arrays and are handled separately; Revenue has no stored array.
constexpr KtrDoubleArray kKtrDoubles[] = {
    {kKtrFmUnit, &ProductSlot::FmUnit},       {kKtrFmType, &ProductSlot::FmType},
    {kKtrFlUnit, &ProductSlot::FlUnit},       {kKtrFlType, &ProductSlot::FlType},
    {kKtrSekFtUnit, &ProductSlot::SekFtUnit}, {kKtrSekFtType, &ProductSlot::SekFtType},
    {kKtrSekVtUnit, &ProductSlot::SekVtUnit}, {kKtrSekVtType, &ProductSlot::SekVtType},
    {kKtrUnitPrice, &ProductSlot::UnitPrice},
};

struct BabDoubleArray {
    int offset;
    double OverheadKind::*field;
};
// The five double arrays of a cost-centre record: the total and the four keys of each overhead
// kind.
constexpr BabDoubleArray kBabDoubles[] = {
    {kBabTotal, &OverheadKind::Total},         {kBabMaterial, &OverheadKind::Material},
    {kBabFertigung, &OverheadKind::Fertigung}, {kBabVerwaltung, &OverheadKind::Verwaltung},
    {kBabVertrieb, &OverheadKind::Vertrieb},
};

}  // namespace

// --- computation ------------------------------------------------------------

void ComputeCostCentreSheet(CostCentreSheet& s)
{
    // Sums and costs on the typed decimals: 300 + 200 + 1500 + 1000,005 is
    // the typed total 3000,005, and a cost of 19500,005 is no 19500,00499….
    using rtl::Decimal;
    // Everything is summed as rtl::Decimal and converted to double only once a figure is stored.
    Decimal total, material, fertigung, verwaltung, vertrieb;
    // Bounded by both the count and BabMaxKinds, so a count larger than the array never indexes
    // past it.
    for (int k = 0; k < s.OverheadKindCount && k < BabMaxKinds; ++k) {
        OverheadKind& o = s.Kinds[k];
        const Decimal keys[] = {Decimal(o.Material), Decimal(o.Fertigung), Decimal(o.Verwaltung),
                                Decimal(o.Vertrieb)};
        // Sum of the four keys, which also counts as their total when the keys are amounts.
        const Decimal distribution = keys[0] + keys[1] + keys[2] + keys[3];
        o.DistributionSum = distribution.Value();
        double* const shares[] = {&o.MaterialShare, &o.FertigungShare, &o.VerwaltungShare,
                                  &o.VertriebShare};
        // Keys that do not add up to the total are ratios: share = Total * key / sum. For example,
        // Total 1000 with keys 1, 1, 2, 0 gives shares 250, 250, 500, 0. Keys that equal the
        // total, or that sum to 0 (so nothing can be divided), are taken as the shares themselves.
        const bool byKeys = o.Total != o.DistributionSum && o.DistributionSum > 0;
        // Exact shares: the sheet rounds each figure once where it shows it.
        for (int c = 0; c < 4; ++c)
            *shares[c] =
                byKeys ? QuotientOf(Decimal(o.Total) * keys[c], distribution) : keys[c].Value();
        // The column sums are built from the shares just set, so they agree with the shares shown.
        total += Decimal(o.Total);
        material += Decimal(o.MaterialShare);
        fertigung += Decimal(o.FertigungShare);
        verwaltung += Decimal(o.VerwaltungShare);
        vertrieb += Decimal(o.VertriebShare);
    }
    s.SumTotal = total.Value();
    s.SumMaterial = material.Value();
    s.SumFertigung = fertigung.Value();
    s.SumVerwaltung = verwaltung.Value();
    s.SumVertrieb = vertrieb.Value();
    // A base below 1 gives a rate of 0 instead of dividing by zero or by a fraction.
    s.IstMGKZ = s.FM >= 1 ? PercentOf(material, Decimal(s.FM)) : 0;
    s.IstFGKZ = s.FL >= 1 ? PercentOf(fertigung, Decimal(s.FL)) : 0;
    const Decimal materialCost = Decimal(s.FM) + material;
    const Decimal productionCost = Decimal(s.FL) + fertigung + Decimal(s.SekFt);
    // A positive stock change (an increase) lowers the cost of sales, and a negative one raises
    // it. For example, materials 5000 plus production 3000 with a change of -500 gives 8500.
    const Decimal hekoSales = materialCost + productionCost - Decimal(s.StockChange);
    s.MaterialCost = materialCost.Value();
    s.ProductionCost = productionCost.Value();
    s.HekoProduction = (materialCost + productionCost).Value();
    s.HekoSales = hekoSales.Value();
    // The signed change is split into two non-negative figures, because the cost-price sheet shows
    // each on its own line; -500 gives a decrease of 500 and an increase of 0.
    if (s.StockChange < 0) {
        s.StockDecrease = -s.StockChange;
        s.StockIncrease = 0;
    } else {
        s.StockIncrease = s.StockChange;
        s.StockDecrease = 0;
    }
    // Administration and sales rates are based on the cost of sales; a cost of sales that is not
    // positive gives both rates as 0.
    if (s.HekoSales > 0) {
        s.IstVwGKZ = PercentOf(verwaltung, hekoSales);
        s.IstVtGKZ = PercentOf(vertrieb, hekoSales);
    } else {
        s.IstVwGKZ = s.IstVtGKZ = 0;
    }
    s.CostPrice = (hekoSales + verwaltung + vertrieb + Decimal(s.SekVt)).Value();
    // Clears the typed marks, so every actual rate just computed is formatted as a computed
    // figure.
    s.IstRateTyped = {};
    s.CostCentreSheetDone = true;
}

// The rate with two decimals in the given width; the typed flag is passed through to
// rtl::FigureText unchanged.
QString OverheadRateText(double rate, bool typed, int width)
{
    return rtl::FigureText(rate, typed, 2, 'n', width);
}

// Edit-field text of a rate: a typed rate goes through the entry formatting, a computed one
// through the fixed "%.2f" pattern.
QString OverheadRateFieldText(double rate, bool typed)
{
    return typed ? rtl::EntryFigureText(rate) : rtl::Format(QStringLiteral("%.2f"), {rate});
}

// Actual rates in the order MGKZ, FGKZ, VwGKZ, VtGKZ. ProgrammeRates uses the same order, so index
// i names the same rate in both arrays.
std::array<double, 4> IstRates(const CostCentreSheet& s)
{
    return {s.IstMGKZ, s.IstFGKZ, s.IstVwGKZ, s.IstVtGKZ};
}

std::array<double, 4> ProgrammeRates(const CostUnitProgramme& p)
{
    return {p.MGKZ, p.FGKZ, p.VwGKZ, p.VtGKZ};
}

// One decimal count for every amount on the sheet and its table, taken from all typed and derived
// amounts, so that all columns are formatted alike.
int BabDecimals(const CostCentreSheet& s)
{
    rtl::AmountDecimals d;
    for (int k = 0; k < s.OverheadKindCount && k < BabMaxKinds; ++k) {
        const OverheadKind& o = s.Kinds[k];
        d << o.Total << o.MaterialShare << o.FertigungShare << o.VerwaltungShare << o.VertriebShare;
    }
    d << s.FM << s.FL << s.SekFt << s.SekVt << s.StockChange;
    d << s.SumTotal << s.SumMaterial << s.SumFertigung << s.SumVerwaltung << s.SumVertrieb
      << s.MaterialCost << s.ProductionCost << s.HekoProduction << s.HekoSales << s.CostPrice;
    return d.Decimals();
}

// Text shared by the entry refusals and the load refusals of amounts at or above BabAmountLimit.
QString BabAmountTooLarge()
{
    return QStringLiteral("Der Betrag ist zu groß und passt nicht auf den Bildschirm!\n"
                          "Bitte Beträge und Schlüssel unter 10.000.000.000.000 eingeben.");
}

namespace {

// Edit order: FM, FL, stock change, SEK Fertigung, SEK Vertrieb; only the
// stock change may be below 0.
constexpr int kBabStockChangeEdit = 2;

// Outcome of reading one reference figure; the order of checks inside BabReadReference decides
// which one a text gets.
enum class BabFigure { Taken, NotConverted, Negative, TooLarge };

// A reference figure is taken as typed, cents included: the sheet shows
// them, so nothing is rounded away unseen.
BabFigure BabReadReference(const QStringList& texts, int i, double& target)
{
    // An index past the end of the list reads as an empty text, and an empty text is taken as 0.
    const QString t = rtl::Trim(i < texts.size() ? texts[i] : QString());
    double v = 0;
    // A text that does not convert, or converts to infinity or NaN, is refused before the sign and
    // size checks run.
    if (!t.isEmpty() && (!rtl::TryStrToFloat(t, v) || !std::isfinite(v)))
        return BabFigure::NotConverted;
    // Only the stock-change field (edit index 2) may hold a negative figure.
    if (i != kBabStockChangeEdit && v < 0)
        return BabFigure::Negative;
    // The limit applies to the absolute value, so a stock change of a large negative amount is
    // refused as too large.
    if (std::fabs(v) >= BabAmountLimit)
        return BabFigure::TooLarge;
    // The target is written only for a taken figure, so a refused text leaves the field as it was.
    target = v;
    return BabFigure::Taken;
}

// The first refused text in the order the figures are taken, or -1.
std::pair<int, BabFigure> BabFirstRefusedReference(const QStringList& texts)
{
    // The texts are checked in the order FM, FL, SEK Fertigung, SEK Vertrieb and then stock
    // change, not in edit order. When both the stock change and SEK Vertrieb are refused, SEK
    // Vertrieb is reported.
    for (int i : {0, 1, 3, 4, 2}) {
        double v = 0;
        const BabFigure f = BabReadReference(texts, i, v);
        if (f != BabFigure::Taken)
            return {i, f};
    }
    return {-1, BabFigure::Taken};
}

}  // namespace

bool ReadReferenceFigures(CostCentreSheet& s, const QStringList& texts)
{
    // All five texts are checked before any is stored, so a refused entry never leaves the sheet
    // half updated.
    s.OverheadInputValid = BabFirstRefusedReference(texts).first < 0;
    if (s.OverheadInputValid) {
        // Maps edit index to field: index 2 is the stock change, in the middle of the list. The
        // second pass ignores the results because every figure has already passed.
        double* const targets[] = {&s.FM, &s.FL, &s.StockChange, &s.SekFt, &s.SekVt};
        for (int i = 0; i < 5; ++i)
            BabReadReference(texts, i, *targets[i]);
    }
    return s.OverheadInputValid;
}

// Edit index of the first refused text, for placing the focus; -1 when every text passes.
int RefusedReferenceFigure(const QStringList& texts)
{
    return BabFirstRefusedReference(texts).first;
}

QString ReferenceFigureRefusal(const QStringList& texts)
{
    const auto [i, why] = BabFirstRefusedReference(texts);
    if (i < 0)
        return {};
    // Indexed by edit index, so entry 2 names the stock change.
    static const char* const names[] = {"Fertigungsmaterial", "Fertigungslöhne",
                                        "Bestandsveränderung", "Sondereinzelkosten der Fertigung",
                                        "Sondereinzelkosten des Vertriebs"};
    // Any other refusal (a text that is no number or not finite) is reported as a plain input
    // error.
    const QString reason = why == BabFigure::Negative   ? figure::NegativeRefusal()
                           : why == BabFigure::TooLarge ? BabAmountTooLarge()
                                                        : QStringLiteral("Eingabefehler");
    return QString::fromUtf8(names[i]) + QStringLiteral(":\n") + reason;
}

void ComputeUnitCosts(CostUnitProgramme& p)
{
    // Products are numbered from 1 through Slot(k); the count is capped at the number of slots.
    const int n = std::min<int>(p.ProductCount, CostUnitSlots);
    // Per product type the totals typed stay the case's figures and its
    // mode: the quantities only derive the figures per unit.
    if (!p.PerUnitMode) {
        for (int k = 1; k <= n; ++k) {
            ProductSlot& s = p.Slot(k);
            if (s.Quantity >= 1) {
                s.FmUnit = s.FmType / s.Quantity;
                s.FlUnit = s.FlType / s.Quantity;
                s.SekFtUnit = s.SekFtType / s.Quantity;
                s.SekVtUnit = s.SekVtType / s.Quantity;
                s.UnitPrice = s.Revenue / s.Quantity;
            } else {
                s.FmUnit = s.FlUnit = s.SekFtUnit = s.SekVtUnit = s.UnitPrice = 0;
            }
        }
    }
    // Exact figures: each table rounds a figure once where it shows it.
    for (int k = 1; k <= n; ++k) {
        ProductSlot& s = p.Slot(k);
        // Overhead per unit is the base times its rate: FmUnit 20 at MGKZ 10 gives MgkUnit 2.
        // Administration and sales overhead both rest on the unit production cost, and the result
        // is the price minus the unit cost price.
        s.MgkUnit = s.FmUnit * p.MGKZ / 100;
        s.FgkUnit = s.FlUnit * p.FGKZ / 100;
        s.HekoUnit = s.FmUnit + s.MgkUnit + s.FlUnit + s.FgkUnit + s.SekFtUnit;
        s.VwgkUnit = s.HekoUnit * p.VwGKZ / 100;
        s.VtgkUnit = s.HekoUnit * p.VtGKZ / 100;
        s.SekoUnit = s.HekoUnit + s.VwgkUnit + s.VtgkUnit + s.SekVtUnit;
        s.ResultUnit = s.UnitPrice - s.SekoUnit;
    }
}

void ComputePeriodCosts(CostUnitProgramme& p)
{
    // The same cap as ComputeUnitCosts, so both passes cover the same products.
    const int n = std::min<int>(p.ProductCount, CostUnitSlots);
    ProgrammeTotals& t = p.Totals;
    // The totals are reset before the loop, so repeated calls do not add up earlier runs.
    t = ProgrammeTotals{};
    for (int k = 1; k <= n; ++k) {
        ProductSlot& s = p.Slot(k);
        // Per unit the totals per type are derived as quantity times the unit figure: 50 pieces at
        // 20 give 1000.
        if (p.PerUnitMode) {
            s.FmType = s.Quantity * s.FmUnit;
            s.FlType = s.Quantity * s.FlUnit;
            s.SekFtType = s.Quantity * s.SekFtUnit;
            s.SekVtType = s.Quantity * s.SekVtUnit;
            s.Revenue = s.Quantity * s.UnitPrice;
        }
        // Each product's signed stock change is split into a non-negative decrease and increase,
        // which also feed the programme totals.
        if (s.StockChange < 0) {
            s.StockDecrease = -double(s.StockChange);
            s.StockIncrease = 0;
        } else {
            s.StockIncrease = s.StockChange;
            s.StockDecrease = 0;
        }
        s.Mgk = s.FmType * p.MGKZ / 100;
        s.Fgk = s.FlType * p.FGKZ / 100;
        s.HekoProduction = s.FmType + s.Mgk + s.FlType + s.Fgk + s.SekFtType;
        // Cost of sales adds a decrease and subtracts an increase, matching the cost-centre
        // sheet's convention for the stock change.
        s.HekoSales = s.HekoProduction + s.StockDecrease - s.StockIncrease;
        // The totals sum the decreases and increases separately and do not net them, so both
        // appear in the programme's figures.
        t.StockDecrease += s.StockDecrease;
        t.StockIncrease += s.StockIncrease;
        s.Vwgk = s.HekoSales * p.VwGKZ / 100;
        s.Vtgk = s.HekoSales * p.VtGKZ / 100;
        s.SekoSales = s.HekoSales + s.Vwgk + s.Vtgk + s.SekVtType;
        s.SalesResult = s.Revenue - s.SekoSales;
        t.FM += s.FmType;
        t.FL += s.FlType;
        t.SekFt += s.SekFtType;
        t.SekVt += s.SekVtType;
        t.Revenue += s.Revenue;
    }
    // Formed after the loop, so that an empty programme gives zeros.
    t.MGK = t.FM * p.MGKZ / 100;
    // Overhead of the totals comes from the summed bases times the rates, not from adding up each
    // product's overhead.
    t.FGK = t.FL * p.FGKZ / 100;
    t.HekoProduction = t.FM + t.FL + t.MGK + t.FGK + t.SekFt;
    t.HekoSales = t.HekoProduction + t.StockDecrease - t.StockIncrease;
    t.VwGK = t.HekoSales * p.VwGKZ / 100;
    t.VtGK = t.HekoSales * p.VtGKZ / 100;
    t.SekoSales = t.HekoSales + t.VwGK + t.VtGK + t.SekVt;
    t.SalesResult = t.Revenue - t.SekoSales;
}

namespace {

// The direct costs and the price of a product in the mode in use.
bool KtrHoldsFigures(const ProductSlot& s, bool perUnit)
{
    // Tests the fields of the mode in use, which are the ones the user typed.
    if (perUnit)
        return s.FmUnit != 0 || s.FlUnit != 0 || s.SekFtUnit != 0 || s.SekVtUnit != 0 ||
               s.UnitPrice != 0;
    return s.FmType != 0 || s.FlType != 0 || s.SekFtType != 0 || s.SekVtType != 0 || s.Revenue != 0;
}

// The question before a switch that drops the figures of products: why,
// the products, and whether to go on.
QString KtrLosingQuestion(const QString& why, const QStringList& products, const QString& goOn)
{
    // One line per product between the reason and the closing question, joined with newlines.
    QStringList lines{why, QStringLiteral("Ohne Produktionsmenge gehen dabei alle Einzelkosten und "
                                          "Umsatzerlöse verloren von:")};
    for (const QString& product : products)
        lines << QStringLiteral("   ") + product;
    lines << goOn;
    return lines.join(u'\n');
}

QString KtrProductName(const CostUnitProgramme& p, int k)
{
    // Product number and trimmed name, the name set in German quotation marks.
    return QStringLiteral("Produkt %1 \u201E%2\u201C").arg(k).arg(p.Slot(k).Name.trimmed());
}

}  // namespace

// The products a mode switch would empty: SwitchPerUnitMode sets both forms to 0 for a product
// with a quantity below 1. Only products holding figures are listed, so an empty list means
// nothing would be lost.
QList<int> ProductsWithoutConversion(const CostUnitProgramme& p)
{
    QList<int> products;
    for (int k = 1; k <= std::clamp<int>(p.ProductCount, 0, CostUnitMaxProducts); ++k)
        if (p.Slot(k).Quantity < 1 && KtrHoldsFigures(p.Slot(k), p.PerUnitMode))
            products.append(k);
    return products;
}

// Builds the question for the products found by ProductsWithoutConversion before the switch is
// made.
QString GivenSwitchQuestion(const CostUnitProgramme& p, const QList<int>& products)
{
    QStringList names;
    for (int k : products)
        names << KtrProductName(p, k);
    return KtrLosingQuestion(
        QStringLiteral("Die Einzelkosten werden mit den Produktionsmengen umgerechnet."), names,
        QStringLiteral("Wollen Sie trotzdem umstellen?"));
}

void SwitchPerUnitMode(CostUnitProgramme& p, bool perUnit)
{
    // A switch to the mode already in use changes nothing, not even rounding.
    if (p.PerUnitMode == perUnit)
        return;
    struct Pair {
        double ProductSlot::*unit;
        double ProductSlot::*type;
    };
    constexpr Pair pairs[] = {{&ProductSlot::FmUnit, &ProductSlot::FmType},
                              {&ProductSlot::FlUnit, &ProductSlot::FlType},
                              {&ProductSlot::SekFtUnit, &ProductSlot::SekFtType},
                              {&ProductSlot::SekVtUnit, &ProductSlot::SekVtType},
                              {&ProductSlot::UnitPrice, &ProductSlot::Revenue}};
    // Every product up to the count is converted, pair by pair, with the price treated as the unit
    // form of the revenue.
    for (int k = 1; k <= std::clamp<int>(p.ProductCount, 0, CostUnitMaxProducts); ++k) {
        ProductSlot& s = p.Slot(k);
        const double q = s.Quantity;
        for (const Pair& f : pairs) {
            // Without a quantity there is nothing to convert with, so both forms are emptied.
            if (q < 1) {
                s.*f.unit = s.*f.type = 0;
            } else if (!perUnit) {
                // Towards per type, the totals become quantity times the unit figure: 7 at 3
                // pieces gives 21.
                s.*f.type = q * (s.*f.unit);
            } else if (q * (s.*f.unit) != s.*f.type) {
                // Unchanged since the way there: the figure per unit stays
                // as it was typed, without the division's last digit.
                s.*f.unit = s.*f.type / q;
            }
        }
    }
    // The mode changes only after every figure is converted.
    p.PerUnitMode = perUnit;
}

void TakeProductCount(CostUnitProgramme& p, int spinValue)
{
    // Taken first so that the comparison with the previous count sees the new value.
    p.ProductCount = spinValue;
    // Data entered or opened survive every switch between the sub-programs
    // that share them, whatever count the count box showed before.
    if (p.ProductCount < p.PreviousProductCount && !p.KeepProductData)
        ClearProductData(p);
    p.PreviousProductCount = p.ProductCount;
    // Data kept from the other sub-program keep the mode they were given
    // in (a case per product type whose first FM is 0 stays per product
    // type); a new programme starts per unit.
    if (!p.KeepProductData)
        p.PerUnitMode = true;
}

// Resets every slot, the totals, the four rates, the worked-out rates and the given flags. The
// mode flag is left false here, and TakeProductCount sets it again.
void ClearProductData(CostUnitProgramme& p)
{
    p.Slots.fill(ProductSlot{});
    p.Totals = ProgrammeTotals{};
    p.MGKZ = p.FGKZ = p.VwGKZ = p.VtGKZ = 0;
    p.RateWorkedOut = {};
    p.PreviousProductCount = 0;
    p.PerUnitMode = p.StockChangesGiven = p.PricesGiven = p.QuantitiesGiven = false;
}

void ResetCostUnitState(FullCostState& f, int spinValue)
{
    // The count is zeroed before TakeProductCount, so the new spin value never counts as a
    // decrease that would clear data.
    CostUnitProgramme& p = f.Programme;
    p.ProductDeleted = false;
    p.ProductCount = 0;
    if (!p.KeepProductData) {
        // Without kept data the contribution figures are dropped together with the products they
        // were derived from.
        ClearProductData(p);
        f.Contribution = ContributionData{};
    }
    TakeProductCount(p, spinValue);
}

void ResetFullCostState(FullCostState& f)
{
    // The cost-centre sheet and normal-costing results are replaced with fresh values, while the
    // programme's slots are left untouched; only its two mode flags are cleared.
    f.Bab = CostCentreSheet{};
    f.Normal = NormalCostingResults{};
    f.Programme.KeepProductData = false;
    f.Programme.ContributionMode = false;
}

// --- cost-centre grids and sheets ---------------------------------------------

KostenGridTable OverheadEntryTable(const CostCentreSheet& s, bool editable,
                                   const QString& currencyParen)
{
    KostenGridTable t;
    // Seven columns under two header rows. The spaced-out heading runs across the four centre
    // columns, split between pairs of cells.
    t.colCount = 7;
    t.fixedCols = 1;
    t.fixedRows = 2;
    t.defaultColWidth = 100;
    t.colWidths = {25, 175, 150};
    t.rows.append({QStringLiteral(" Nr."), QStringLiteral(" Gemeinkostenarten"),
                   QStringLiteral(" Gesamtbetrag"), QStringLiteral("  H A U P T K O S T"),
                   QStringLiteral("E N   S T E L L E N"), QStringLiteral("  H A U P T K O S T "),
                   QStringLiteral("E N   S T E L L E N")});
    t.rows.append({QStringLiteral(" "), QStringLiteral(" "), currencyParen,
                   QStringLiteral(" Material"), QStringLiteral(" Fertigung"),
                   QStringLiteral(" Verwaltung"), QStringLiteral(" Vertrieb")});
    // The decimals come from the typed totals and keys, not from the computed shares, so the entry
    // grid shows what was typed.
    rtl::AmountDecimals entered;
    for (int k = 1; k <= s.OverheadKindCount && k <= BabMaxKinds; ++k) {
        const OverheadKind& o = s.Kinds[k - 1];
        entered << o.Total << o.Material << o.Fertigung << o.Verwaltung << o.Vertrieb;
    }
    const int d = entered.Decimals();
    for (int k = 1; k <= s.OverheadKindCount && k <= BabMaxKinds; ++k) {
        const OverheadKind& o = s.Kinds[k - 1];
        // Editable cells get entry text; read-only cells get the amount pattern in the table's
        // decimals, 15 wide for the total and 10 for the keys.
        auto value = [&](double v, int width) {
            return editable ? rtl::EntryFigureText(v, 0) : BabFmt(rtl::AmountPattern(width, d), v);
        };
        // Kind k goes to grid row k + 1, below the two header rows; ReadOverheadGrid reads from
        // the same rows.
        t.rows.append({BabFmtInt("%4d", k), o.Name, value(o.Total, 15), value(o.Material, 10),
                       value(o.Fertigung, 10), value(o.Verwaltung, 10), value(o.Vertrieb, 10)});
    }
    return t;
}

std::optional<BabCellRef> ReadOverheadGrid(CostCentreSheet& s, const QList<QStringList>& cells)
{
    // Works on a copy that replaces s.Kinds only when every cell passes, so a refused grid leaves
    // the sheet unchanged.
    std::array<OverheadKind, BabMaxKinds> kinds = s.Kinds;
    for (int k = 1; k <= s.OverheadKindCount && k <= BabMaxKinds; ++k) {
        OverheadKind& o = kinds[k - 1];
        const int row = k + 1;
        // A name longer than a record slot holds is cut to BabNameLength characters.
        o.Name = BabCell(cells, 1, row).left(BabNameLength);
        double* const values[] = {&o.Total, &o.Material, &o.Fertigung, &o.Verwaltung, &o.Vertrieb};
        // Columns 2 to 6 hold the total and the Material, Fertigung, Verwaltung and Vertrieb keys,
        // in the order of values[].
        for (int col = 2; col <= 6; ++col) {
            const QString text = rtl::Trim(BabCell(cells, col, row));
            double v = 0;
            if (!text.isEmpty() && (!rtl::TryStrToFloat(text, v) || !std::isfinite(v)))
                return BabCellRef{col, row};
            // An amount or a key below 0 distributes nothing a sheet can show.
            if (v < 0)
                return BabCellRef{col, row, true};
            // Checked after the sign, so a large negative figure is reported as negative, not too
            // large.
            if (v >= BabAmountLimit)
                return BabCellRef{col, row, false, true};
            *values[col - 2] = v;
        }
    }
    s.Kinds = kinds;
    return std::nullopt;
}

QString OverheadCellRefusal(const QList<QStringList>& cells, const BabCellRef& cell)
{
    // Indexed by column minus 2, in the same order as the grid's amount columns.
    static const char* const columns[] = {"Gesamtbetrag", "Material", "Fertigung", "Verwaltung",
                                          "Vertrieb"};
    const QString reason = cell.negative   ? figure::NegativeRefusal()
                           : cell.tooLarge ? BabAmountTooLarge()
                                           : QStringLiteral("Eingabefehler");
    // A cell outside the amount area gets the bare reason, without a kind or column name.
    if (cell.col < 2 || cell.col > 6 || cell.row < 2)
        return reason;
    const QString name = rtl::Trim(BabCell(cells, 1, cell.row));
    // Row 2 is kind 1. The name comes from the grid as shown, not from the sheet.
    return QStringLiteral("Gemeinkostenart %1").arg(cell.row - 1) +
           (name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name)) + QStringLiteral(", ") +
           QString::fromUtf8(columns[cell.col - 2]) + QStringLiteral(":\n") + reason;
}

KostenGridTable CostCentreSheetTable(const CostCentreSheet& s, const QString& currencyParen)
{
    KostenGridTable t;
    t.title = QStringLiteral("BETRIEBSABRECHNUNGSBOGEN ");
    t.colCount = 7;
    t.fixedCols = 1;
    // Three header rows: the spread heading, the column names, and the currency caption above
    // every amount column.
    t.fixedRows = 3;
    t.defaultColWidth = 100;
    t.colWidths = {25, 175, 150};
    t.rows.append({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                   QStringLiteral("  H A U P T "), QStringLiteral(" K O S T E N"),
                   QStringLiteral(" S T E L L E N"), QStringLiteral(" ")});
    t.rows.append({QStringLiteral(" Nr."), QStringLiteral(" Gemeinkostenarten"),
                   QStringLiteral(" Gesamtbetrag "), QStringLiteral(" Material"),
                   QStringLiteral(" Fertigung"), QStringLiteral(" Verwaltung"),
                   QStringLiteral(" Vertrieb")});
    const QString paren = QStringLiteral("    ") + currencyParen;
    t.rows.append({QStringLiteral(" "), QStringLiteral(" "), paren, paren, paren, paren, paren});
    // One decimal count for both widths, 19 for the total and 13 for the centres, so the columns
    // line up.
    const QString total = rtl::AmountPattern(19, BabDecimals(s));
    const QString centre = rtl::AmountPattern(13, BabDecimals(s));
    for (int k = 1; k <= s.OverheadKindCount && k <= BabMaxKinds; ++k) {
        const OverheadKind& o = s.Kinds[k - 1];
        t.rows.append({BabFmtInt("%4d", k), o.Name, BabFmt(total, o.Total),
                       BabFmt(centre, o.MaterialShare), BabFmt(centre, o.FertigungShare),
                       BabFmt(centre, o.VerwaltungShare), BabFmt(centre, o.VertriebShare)});
    }
    t.rows.append({QStringLiteral(" "), QStringLiteral(" Summe Gemeinkosten"),
                   BabFmt(total, s.SumTotal), BabFmt(centre, s.SumMaterial),
                   BabFmt(centre, s.SumFertigung), BabFmt(centre, s.SumVerwaltung),
                   BabFmt(centre, s.SumVertrieb)});
    // The bases of the rates: FM for material, FL for production, and the cost of sales for both
    // administration and sales.
    t.rows.append({QStringLiteral(" "), QStringLiteral(" Zuschlagsbasis (100%)"),
                   QStringLiteral(" "), BabFmt(centre, s.FM), BabFmt(centre, s.FL),
                   BabFmt(centre, s.HekoSales), BabFmt(centre, s.HekoSales)});
    QStringList rates{QStringLiteral(" "), QStringLiteral(" Zuschlagssätze"), QStringLiteral(" ")};
    const std::array<double, 4> ist = IstRates(s);
    // The rates row shows the actual rates in IstRates order, under the centre columns, each with
    // its typed flag.
    for (int i = 0; i < 4; ++i)
        rates << OverheadRateText(ist[i], s.IstRateTyped[i], 13);
    t.rows.append(rates);
    return t;
}

namespace {

// Helpers that build the three kinds of sheet item: a text placed at a point, a text right-aligned
// in a box of the given width, and a line.
BabSheetItem BabText(const QString& text, double x, double y)
{
    return {BabSheetItem::Kind::Text, text, x, y};
}

BabSheetItem BabRight(const QString& text, double x, double y, double width)
{
    return {BabSheetItem::Kind::RightIn, text, x, y, width};
}

BabSheetItem BabLine(double x1, double y1, double x2, double y2)
{
    return {BabSheetItem::Kind::Line, QString(), x1, y1, 0, x2, y2};
}

// Rate i of the sheet (MGKZ, FGKZ, VwGKZ, VtGKZ) in that width, with its sign.
QString BabRate(const CostCentreSheet& s, int i, int width)
{
    // The rate text with a percent sign; IstRates and IstRateTyped are indexed alike.
    return OverheadRateText(IstRates(s)[i], s.IstRateTyped[i], width) + QStringLiteral(" %");
}

}  // namespace

BabSheet OverheadRateSheet(const CostCentreSheet& s)
{
    // Sheet title, world bounds, and an empty item list that the loop fills.
    BabSheet sheet{QStringLiteral("ZUSCHLAGSSÄTZE"), -10, 10, -8, 12, {}};
    struct Fraction {
        const char* numerator;
        const char* name;
        const char* denominator;
        double y;  // of the name and value
        int rate;
    };
    // The four fractions lie 4 units apart, from y 8 down to -4; the numerator is 1 unit above the
    // name row and the denominator 1 unit below it.
    const Fraction fractions[] = {
        {"Materialgemeinkosten * 100  ", "MGKZ  = ", "Fertigungsmaterial", 8, 0},
        {"Fertigungsgemeinkosten * 100 ", "FGKZ   =", "Fertigungslöhne", 4, 1},
        {"Verwaltungsgemeinkosten * 100", "VwGKZ  = ", "Herstellkosten des Umsatzes", 0, 2},
        {"Vertriebsgemeinkosten * 100", "VtGKZ  =", "Herstellkosten des Umsatzes", -4, 3},
    };
    for (const Fraction& f : fractions) {
        sheet.items.append(BabText(QString::fromUtf8(f.numerator), -7, f.y + 1));
        sheet.items.append(BabText(QString::fromUtf8(f.name), -9, f.y));
        // Fraction bar from x -7 to -3, just under the name row.
        sheet.items.append(BabLine(-7, f.y - 0.4, -3, f.y - 0.4));
        // A rate too long for its box starts after the fraction line.
        BabSheetItem value = BabRight(QStringLiteral("=  ") + BabRate(s, f.rate, 7), -6, f.y, 5);
        value.leftLimit = -2.9;
        sheet.items.append(value);
        sheet.items.append(BabText(QString::fromUtf8(f.denominator), -7, f.y - 1));
    }
    return sheet;
}

BabSheet CostPriceSheet(const CostCentreSheet& s, const QString& currencySign, bool printed)
{
    // The printed sheet uses a smaller vertical range than the screen sheet.
    BabSheet sheet{QStringLiteral("SELBSTKOSTEN"), -10, 12, printed ? -11.0 : -12.0,
                   printed ? 10.0 : 12.0,          {}};
    auto& items = sheet.items;
    auto label = [&](const char* text, double y) {
        items.append(BabText(QString::fromUtf8(text), -9, y));
    };
    // Amounts in two right-aligned columns: single items in the first column at x -3, subtotals in
    // the second at x 3.
    auto first = [&](const QString& v, double y) { items.append(BabRight(v, -3, y, 3)); };
    auto second = [&](const QString& v, double y) { items.append(BabRight(v, 3, y, 4)); };
    auto line = [&](double y) { items.append(BabLine(-9, y, 7, y)); };

    // Amounts in the sheet's decimals; the special costs and stock changes
    // without grouping while the sheet is in whole units.
    const int d = BabDecimals(s);
    const auto amount = [d](int width, double v) {
        return BabFmt(rtl::AmountPattern(width, d), v);
    };
    const auto whole = [d](double v) {
        // With no decimals, for example, 1234.4 prints as "%9d" of 1234, with no grouping. With
        // decimals it uses the same pattern as the other amounts.
        return d == 0 ? BabFmtInt("%9d", std::llround(v)) : BabFmt(rtl::AmountPattern(9, d), v);
    };
    // Currency signs at y 10 above both amount columns.
    items.append(BabRight(currencySign, -3, 10, 3));
    items.append(BabRight(currencySign, 3, 10, 4));
    label("Fertigungsmaterial            ", 9);
    // Printed as on the screen, with thousands separators.
    first(amount(9, s.FM), 9);
    label("+ Materialgemeinkosten        ", 8);
    first(amount(9, s.SumMaterial), 8);
    // Each overhead line shows the rate it was charged at beside its amount.
    items.append(BabRight(BabRate(s, 0, 9), 0, 8, 3));
    line(7);
    label("= MATERIALKOSTEN              ", 6);
    second(amount(9, s.MaterialCost), 6);
    label("Fertigungslöhne               ", 5);
    first(amount(9, s.FL), 5);
    label("+ Fertigungsgemeinkosten      ", 4);
    first(amount(9, s.SumFertigung), 4);
    items.append(BabRight(BabRate(s, 1, 9), 0, 4, 3));
    label("+ Sondereinzelkosten Fertigung", 3);
    first(whole(s.SekFt), 3);
    line(2);
    label("= FERTIGUNGSKOSTEN            ", 1);
    second(amount(9, s.ProductionCost), 1);
    label("HERSTELLKOSTEN PRODUKTION (Abrechnungszeitraum)", 0);
    second(amount(12, s.HekoProduction), 0);
    label("+ Bestandsminderungen         ", -1);
    second(whole(s.StockDecrease), -1);
    label("- Bestandserhöhungen          ", -2);
    second(whole(s.StockIncrease), -2);
    line(-3);
    label("= HERSTELLKOSTEN DES UMSATZES ", -4);
    second(amount(9, s.HekoSales), -4);
    label("+ Verwaltungsgemeinkosten     ", -5);
    second(amount(9, s.SumVerwaltung), -5);
    items.append(BabRight(BabRate(s, 2, 9), 7, -5, 2));
    label("+ Vertriebsgemeinkosten       ", -6);
    second(amount(9, s.SumVertrieb), -6);
    items.append(BabRight(BabRate(s, 3, 9), 7, -6, 2));
    label("+ Sondereinzelkosten Vertrieb ", -7);
    second(whole(s.SekVt), -7);
    line(-8);
    label("= SELBSTKOSTEN DES UMSATZES   ", -9);
    second(amount(9, s.CostPrice), -9);
    // Double rule under the final cost price.
    items.append(BabLine(-9, -10, 10, -10));
    items.append(BabLine(-9, -10.2, 10, -10.2));
    return sheet;
}

// --- files ------------------------------------------------------------------

QByteArray EncodeBabRecord(const CostCentreSheet& s)
{
    // All BabMaxKinds slots are written whatever the count, so the record always has its fixed
    // size; unused slots carry whatever they hold.
    rtl::TRecord r(BabRecordSize);
    r.SetInt32(kBabCount, s.OverheadKindCount);
    for (int i = 0; i < BabMaxKinds; ++i) {
        r.SetShortString(kBabNames + i * kNameSize, BabNameLength, s.Kinds[i].Name);
        for (const BabDoubleArray& a : kBabDoubles)
            r.SetDouble(a.offset + i * 8, s.Kinds[i].*a.field);
    }
    return r.Bytes();
}

namespace {

// Only what a save writes into the record's slots: names of the code page,
// finite amounts of 0 or more (costs, keys, prices) in each double array.
// The first slot (0-based) that holds anything else, or -1.
template <class DoubleArrays>
int FirstUnsoundSlot(const rtl::TRecord& r, int slotCount, int namesAt, const DoubleArrays& doubles)
{
    // The upper bound is the largest double, so the range check only demands a value of 0 or more.
    const double most = std::numeric_limits<double>::max();
    for (int i = 0; i < slotCount; ++i) {
        // Slots are checked in order, name before amounts, so the first bad slot is reported by
        // its index.
        if (!r.ShortStringSound(namesAt + i * kNameSize, BabNameLength))
            return i;
        for (const auto& a : doubles)
            if (!rtl::SoundDouble(r.Double(a.offset + i * 8), 0, most))
                return i;
    }
    return -1;
}

QString UnsoundSlotText(const char* what, int slot)
{
    // Slot numbers in the message count from 1.
    return QString::fromUtf8(what) +
           QStringLiteral(" %1: Name oder Betrag ungültig (kein lesbarer Name, keine Zahl oder "
                          "negativ).")
               .arg(slot + 1);
}

}  // namespace

QString BabRecordRefusal(const QByteArray& bytes)
{
    const QString broken = QStringLiteral("Fehler beim Laden:\n");
    // The size is checked first, so the later reads never fall outside the record.
    if (bytes.size() != BabRecordSize)
        return broken + QStringLiteral("Die Datei ist kein Betriebsabrechnungsbogen "
                                       "(ein Satz von %1 Bytes; sie hat %2 Bytes).")
                            .arg(BabRecordSize)
                            .arg(bytes.size());
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    const std::int32_t count = r.Int32(kBabCount);
    // A count outside 1 … BabMaxKinds is refused before any slot is looked at.
    if (count < 1 || count > BabMaxKinds)
        return broken + QStringLiteral("Die Zahl der Gemeinkostenarten (%1) liegt nicht "
                                       "zwischen 1 und %2.")
                            .arg(count)
                            .arg(BabMaxKinds);
    // Every slot is checked, including those beyond the count, because all of them are loaded.
    const int unsound = FirstUnsoundSlot(r, BabMaxKinds, kBabNames, kBabDoubles);
    if (unsound >= 0)
        return broken + UnsoundSlotText("Gemeinkostenart", unsound);
    // What the entry refuses as too large is not opened either.
    for (int i = 0; i < BabMaxKinds; ++i)
        for (const BabDoubleArray& a : kBabDoubles)
            if (r.Double(a.offset + i * 8) >= BabAmountLimit)
                return broken + QStringLiteral("Gemeinkostenart %1: ").arg(i + 1) +
                       BabAmountTooLarge();
    return {};
}

bool DecodeBabRecord(const QByteArray& bytes, CostCentreSheet& s)
{
    // Decoding runs only on a record the refusal check accepts, so the reads below meet no bad
    // count or amount.
    if (!BabRecordRefusal(bytes).isEmpty())
        return false;
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    const std::int32_t count = r.Int32(kBabCount);
    // All BabMaxKinds slots are read, as they were written, while the count says how many are
    // used.
    s.OverheadKindCount = count;
    for (int i = 0; i < BabMaxKinds; ++i) {
        s.Kinds[i].Name = r.ShortString(kBabNames + i * kNameSize, BabNameLength);
        for (const BabDoubleArray& a : kBabDoubles)
            s.Kinds[i].*a.field = r.Double(a.offset + i * 8);
    }
    return true;
}

namespace {

// The costs of the mode not in use, as the mode in use derives them
// (ComputeUnitCosts step 1, ComputePeriodCosts step 2), without the switch.
CostUnitProgramme KtrStoredForm(const CostUnitProgramme& p)
{
    // The programme is copied, so saving never changes the case shown.
    CostUnitProgramme c = p;
    const int n = std::clamp<int>(p.ProductCount, 0, CostUnitMaxProducts);
    for (int k = 1; k <= n; ++k) {
        ProductSlot& s = c.Slot(k);
        // In per-unit mode the totals per type are derived, but the revenue is not, because the
        // record stores only the price.
        if (p.PerUnitMode) {
            s.FmType = s.Quantity * s.FmUnit;
            s.FlType = s.Quantity * s.FlUnit;
            s.SekFtType = s.Quantity * s.SekFtUnit;
            s.SekVtType = s.Quantity * s.SekVtUnit;
        } else if (s.Quantity >= 1) {
            s.FmUnit = s.FmType / s.Quantity;
            s.FlUnit = s.FlType / s.Quantity;
            s.SekFtUnit = s.SekFtType / s.Quantity;
            s.SekVtUnit = s.SekVtType / s.Quantity;
            s.UnitPrice = s.Revenue / s.Quantity;
        } else {
            // With no quantity, the unit costs are 0 and the revenue stands in the price field, to
            // be read back by DecodeTraegerRecords.
            s.FmUnit = s.FlUnit = s.SekFtUnit = s.SekVtUnit = 0;
            // No quantity to divide by: the price field holds the revenue
            // itself (the file says that it was saved per product type).
            s.UnitPrice = s.Revenue;
        }
    }
    return c;
}

// Both forms of each direct cost as a save writes them: the figure per
// product type is the quantity times the one per unit (to the cent), and
// without a quantity one of the two is 0.
bool KtrFiguresAgree(const ProductSlot& s)
{
    // The four direct costs; the price and revenue are not compared.
    const std::pair<double, double> costs[] = {{s.FmUnit, s.FmType},
                                               {s.FlUnit, s.FlType},
                                               {s.SekFtUnit, s.SekFtType},
                                               {s.SekVtUnit, s.SekVtType}};
    for (const auto& [unit, type] : costs) {
        if (s.Quantity < 1) {
            // Without a quantity a save writes one form as 0, so two nonzero forms cannot come
            // from one.
            if (unit != 0 && type != 0)
                return false;
        } else if (std::fabs(unit * s.Quantity - type) > 0.005 + 1e-12 * std::fabs(type)) {
            return false;
        }
    }
    return true;
}

// Why a save cannot have written the record; empty when one can.
QString KtrRecordRefusal(const rtl::TRecord& r)
{
    // A programme holds one product at least (its count's least value): a
    // file without any (zero bytes) is none a save wrote.
    const std::int32_t count = r.Int32(kKtrCount);
    // Also refuses an all-zero record, whose count reads as 0.
    if (count < 1 || count > CostUnitMaxProducts)
        return QStringLiteral("Die Zahl der Produktarten (%1) liegt nicht zwischen 1 und %2.")
            .arg(count)
            .arg(CostUnitMaxProducts);
    // The same slot check as the cost-centre record, over every product slot.
    const int unsound = FirstUnsoundSlot(r, CostUnitSlots, kKtrNames, kKtrDoubles);
    if (unsound >= 0)
        return UnsoundSlotText("Produkt", unsound);
    // No programme produces a negative quantity; the entry refuses one.
    for (int i = 0; i < CostUnitSlots; ++i)
        if (r.Int32(kKtrQuantity + i * 4) < 0)
            return QStringLiteral("Produkt %1: negative Menge.").arg(i + 1);
    // The figures as the entry takes them: per unit (typed, or divided from
    // a figure per product type) within the entry's limit; per product type
    // within it when the file gives them so, else what a quantity makes of
    // a figure per unit.
    CostUnitProgramme p;
    p.ProductCount = count;
    for (int i = 0; i < CostUnitSlots; ++i) {
        for (const KtrDoubleArray& a : kKtrDoubles)
            p.Slots[i].*a.field = r.Double(a.offset + i * 8);
        p.Slots[i].Quantity = r.Int32(kKtrQuantity + i * 4);
    }
    // The mode is decided exactly as a load decides it, so the limit checks below use the same
    // mode.
    TakeStoredProgrammeChoices(p, r.Byte(kKtrPerType) == 1);
    // A figure per unit beside one per product type that its quantity does
    // not make of it: no save writes that (7,77 per piece beside 10 for 50).
    for (int k = 1; k <= count; ++k)
        if (!KtrFiguresAgree(p.Slot(k)))
            return QStringLiteral("Produkt %1: die Kosten je Stück und je Produktart passen nicht "
                                  "zur Menge.")
                .arg(k);
    // In per-unit mode the totals per type are derived, so they may reach the unit limit times
    // 2^31, the magnitude bound of an int32 quantity.
    const double derivedLimit = CostUnitFigureLimit * 2147483648.0;
    for (int i = 0; i < CostUnitSlots; ++i) {
        const ProductSlot& s = p.Slots[i];
        bool held = true;
        for (double unit : {s.FmUnit, s.FlUnit, s.SekFtUnit, s.SekVtUnit, s.UnitPrice})
            held = held && CostUnitFigureHeld(unit);
        for (double type : {s.FmType, s.FlType, s.SekFtType, s.SekVtType})
            held = held &&
                   (p.PerUnitMode ? std::fabs(type) <= derivedLimit : CostUnitFigureHeld(type));
        if (!held)
            return QStringLiteral("Produkt %1: ein Betrag ist zu groß.").arg(i + 1);
    }
    return {};
}

}  // namespace

bool CostUnitFigureHeld(double v)
{
    // Not finite or too large both count as not held, and the limit itself is refused.
    return std::isfinite(v) && std::fabs(v) < CostUnitFigureLimit;
}

QByteArray EncodeTraegerRecord(const CostUnitProgramme& programme)
{
    // Stores the derived form too, so the record holds the unit and per-type figures side by side.
    const CostUnitProgramme p = KtrStoredForm(programme);
    rtl::TRecord r(TraegerRecordSize);
    r.SetInt32(kKtrCount, p.ProductCount);
    // The per-type marker byte is 1 when the case is per product type and 0 when it is per unit.
    r.SetByte(kKtrPerType, p.PerUnitMode ? 0 : 1);
    for (int i = 0; i < CostUnitSlots; ++i) {
        const ProductSlot& s = p.Slots[i];
        r.SetShortString(kKtrNames + i * kNameSize, BabNameLength, s.Name);
        for (const KtrDoubleArray& a : kKtrDoubles)
            r.SetDouble(a.offset + i * 8, s.*a.field);
        r.SetInt32(kKtrQuantity + i * 4, s.Quantity);
        r.SetInt32(kKtrStockChange + i * 4, s.StockChange);
    }
    return r.Bytes();
}

QString TraegerRecordsRefusal(const QByteArray& bytes)
{
    // A file holds whole records and at least one of them; a remainder refuses the file.
    const int records = int(bytes.size() / TraegerRecordSize);
    if (records < 1 || bytes.size() % TraegerRecordSize != 0)
        return QStringLiteral("Die Datei ist keine Datei dieses Programms "
                              "(ganze Sätze von %1 Bytes; sie hat %2 Bytes).")
            .arg(TraegerRecordSize)
            .arg(bytes.size());
    // Every record must be one a save can have written; the last one counts.
    for (int i = 0; i < records; ++i) {
        // Every record is checked, although only the last is loaded.
        const QString why = KtrRecordRefusal(
            rtl::TRecord::FromBytes(bytes.mid(i * TraegerRecordSize, TraegerRecordSize)));
        if (!why.isEmpty())
            return records == 1 ? why : QStringLiteral("Satz %1: ").arg(i + 1) + why;
    }
    return {};
}

bool DecodeTraegerRecords(const QByteArray& bytes, CostUnitProgramme& p)
{
    if (!TraegerRecordsRefusal(bytes).isEmpty())
        return false;
    const int records = int(bytes.size() / TraegerRecordSize);
    // The last record is the one loaded.
    const rtl::TRecord r =
        rtl::TRecord::FromBytes(bytes.mid((records - 1) * TraegerRecordSize, TraegerRecordSize));
    p.ProductCount = r.Int32(kKtrCount);
    for (int i = 0; i < CostUnitSlots; ++i) {
        ProductSlot& s = p.Slots[i];
        s.Name = r.ShortString(kKtrNames + i * kNameSize, BabNameLength);
        for (const KtrDoubleArray& a : kKtrDoubles)
            s.*a.field = r.Double(a.offset + i * 8);
        s.Quantity = r.Int32(kKtrQuantity + i * 4);
        s.StockChange = r.Int32(kKtrStockChange + i * 4);
        // Revenue is not stored, so it is reset before the mode-dependent reconstruction below.
        s.Revenue = 0;  // not held; derived from the price in per-unit mode
    }
    // Decides the mode before the revenue is rebuilt; the prices flag therefore reads the stored
    // price field, which may hold a revenue.
    TakeStoredProgrammeChoices(p, r.Byte(kKtrPerType) == 1);
    // Per product type the revenue is what the save derived the price from;
    // without a quantity, a file saved so holds the revenue itself.
    const bool savedPerType = r.Byte(kKtrPerType) == 1;
    if (!p.PerUnitMode)
        for (int k = 1; k <= std::clamp<int>(p.ProductCount, 0, CostUnitMaxProducts); ++k) {
            ProductSlot& s = p.Slot(k);
            if (s.Quantity >= 1) {
                // With a quantity the revenue is the price times the quantity: 12,50 at 40 gives
                // 500.
                s.Revenue = s.UnitPrice * s.Quantity;
            } else {
                // Without a quantity a per-type file keeps the revenue in the price field; it is
                // moved into Revenue and the price becomes 0.
                s.Revenue = savedPerType ? s.UnitPrice : 0;
                s.UnitPrice = 0;
            }
        }
    return true;
}

void TakeStoredProgrammeChoices(CostUnitProgramme& p, bool savedPerType)
{
    const int n = std::clamp<int>(p.ProductCount, 0, CostUnitMaxProducts);
    bool perUnitFigures = false, perTypeFigures = false;
    bool quantities = false, prices = false, stockChanges = false;
    // Any nonzero figure in any product sets a flag; only products up to the count are looked at.
    for (int k = 1; k <= n; ++k) {
        const ProductSlot& s = p.Slot(k);
        perUnitFigures = perUnitFigures || s.FmUnit != 0 || s.FlUnit != 0 || s.SekFtUnit != 0 ||
                         s.SekVtUnit != 0 || s.UnitPrice != 0;
        perTypeFigures = perTypeFigures || s.FmType != 0 || s.FlType != 0 || s.SekFtType != 0 ||
                         s.SekVtType != 0;
        quantities = quantities || s.Quantity != 0;
        prices = prices || s.UnitPrice != 0;
        stockChanges = stockChanges || s.StockChange != 0;
    }
    // A save per product type writes the costs per unit as it derives them;
    // such a file opens per product type again (else its figures per type
    // would come back as quantity times the derived unit figure, and change).
    // Where both readings fit, per unit, as it always was.
    bool unitSave = true, typeSave = true;
    for (int k = 1; k <= n; ++k) {
        const ProductSlot& s = p.Slot(k);
        const std::pair<double, double> costs[] = {{s.FmUnit, s.FmType},
                                                   {s.FlUnit, s.FlType},
                                                   {s.SekFtUnit, s.SekFtType},
                                                   {s.SekVtUnit, s.SekVtType}};
        for (const auto& [unit, type] : costs) {
            // Exact comparisons: unitSave holds when every total equals quantity times its unit
            // figure, and typeSave when every unit figure equals the division (or 0 without a
            // quantity). Quantity 50, FmType 1000, FmUnit 20 fits both readings.
            unitSave = unitSave && type == s.Quantity * unit;
            typeSave = typeSave && unit == (s.Quantity >= 1 ? type / s.Quantity : 0);
        }
    }
    // A deletion in the case shown before keeps no fixed costs for this one.
    p.ProductDeleted = false;
    // A file that says it was saved per product type opens so where its
    // figures read so; else, where both readings fit, per unit.
    if (savedPerType && typeSave)
        p.PerUnitMode = false;
    else
        p.PerUnitMode = (perUnitFigures || !perTypeFigures) && (unitSave || !typeSave);
    // Quantities count as valid exactly when any product has one.
    p.QuantitiesGiven = p.QuantitiesValid = quantities;
    p.PricesGiven = prices;
    p.StockChangesGiven = stockChanges;
}
