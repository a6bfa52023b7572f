// Cost-unit accounting: the entry grids, the change grids and the two
// output tables of a production programme, as rows of texts.
#include "costs/U_Bab.h"

#include "costs/U_KalkulationTexts.h"

#include "rtl/Cents.h"

#include "rtl/Format.h"
#include "rtl/TypedFigure.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

QString KtrFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// Rate i of the programme: as typed (12,125 % stays 12,125, its amount is
// 12,125 % of the base), one the sheet worked out with two decimals.
QString KtrRate(const CostUnitProgramme& p, int i)
{
    // A rate is typed unless RateWorkedOut marks it; it is printed at width 7.
    return OverheadRateText(ProgrammeRates(p)[i], !p.RateWorkedOut[i], 7);
}

QString KtrInt(const char* pattern, std::int64_t value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

QString KtrCell(const QList<QStringList>& cells, int col, int row)
{
    // A cell outside the grid reads as an empty text, so a short or ragged grid is refused at that
    // cell and never indexed out of range.
    if (row < cells.size() && col < cells[row].size())
        return cells[row][col];
    return {};
}

// The first cell a read refused; a negative figure is named as such.
bool KtrRefuse(CostUnitProgramme& p, int col, int row, bool negative)
{
    // Only the first refusal of a read is kept. Each Read function resets RefusedCell before it
    // starts, so this reports the first bad cell of the latest read. Returning false lets callers
    // return the call directly.
    if (!p.RefusedCell)
        p.RefusedCell = BabCellRef{col, row, negative};
    return false;
}

// A cost or price beyond the figures the programme holds converts no more
// than a text does; none is below 0.
bool KtrReadFloat(CostUnitProgramme& p, const QList<QStringList>& cells, int col, int row,
                  double& target)
{
    double v = 0;
    // A figure too large for the programme is refused like an unreadable text (negative = false).
    // Only a readable negative figure gets the negative mark.
    if (!rtl::TryStrToFloat(rtl::Trim(KtrCell(cells, col, row)), v) || !CostUnitFigureHeld(v))
        return KtrRefuse(p, col, row, false);
    if (v < 0)
        return KtrRefuse(p, col, row, true);
    target = v;
    return true;
}

// A stock change may have either sign.
bool KtrReadInt(CostUnitProgramme& p, const QList<QStringList>& cells, int col, int row,
                std::int32_t& target)
{
    int v = 0;
    // The target is written only on success, so a refused cell keeps the slot's previous value.
    if (!rtl::TryStrToInt(rtl::Trim(KtrCell(cells, col, row)), v))
        return KtrRefuse(p, col, row, false);
    target = v;
    return true;
}

// No programme produces a negative quantity.
bool KtrReadQuantity(CostUnitProgramme& p, const QList<QStringList>& cells, int col, int row,
                     std::int32_t& target)
{
    std::int32_t v = 0;
    // Parse failures are reported by KtrReadInt; this adds only the sign check.
    if (!KtrReadInt(p, cells, col, row, v))
        return false;
    if (v < 0)
        return KtrRefuse(p, col, row, true);
    target = v;
    return true;
}

// A figure of the entry grid with the digits it holds: two decimals, more
// where the figure has them, so that reading the grid back changes nothing.
QString KtrEntryFigure(double v)
{
    return rtl::EntryFigureText(v).rightJustified(12);
}

int KtrProducts(const CostUnitProgramme& p)
{
    // Clamped so that every product loop stays within slots 1..CostUnitMaxProducts, whatever
    // ProductCount holds.
    return std::clamp<int>(p.ProductCount, 0, CostUnitMaxProducts);
}

// The four direct costs of the active mode.
std::array<double ProductSlot::*, 4> KtrDirectCosts(bool perUnit)
{
    // Order FM, FL, SEK/Ft, SEK/Vt. It matches Cost0..Cost3 and grid columns 2..5, so index i
    // means the same cost everywhere.
    if (perUnit)
        return {&ProductSlot::FmUnit, &ProductSlot::FlUnit, &ProductSlot::SekFtUnit,
                &ProductSlot::SekVtUnit};
    return {&ProductSlot::FmType, &ProductSlot::FlType, &ProductSlot::SekFtType,
            &ProductSlot::SekVtType};
}

// One value row of the add and programme tables.
enum class KtrRow { Quantity, Price, Cost0, Cost1, Cost2, Cost3, StockChange };

// Tables and readers build the same list, so the rows shown and the rows read line up. Example:
// with only quantities given the rows are Quantity and the four costs, from grid row 2 onwards.
QList<KtrRow> KtrValueRows(const CostUnitProgramme& p)
{
    QList<KtrRow> rows;
    if (p.QuantitiesGiven)
        rows.append(KtrRow::Quantity);
    if (p.PricesGiven)
        rows.append(KtrRow::Price);
    rows << KtrRow::Cost0 << KtrRow::Cost1 << KtrRow::Cost2 << KtrRow::Cost3;
    if (p.StockChangesGiven)
        rows.append(KtrRow::StockChange);
    return rows;
}

double ProductSlot::*KtrPriceField(bool perUnit)
{
    // Per-unit mode keeps a unit price; per-type mode keeps the revenue of the whole product type.
    return perUnit ? &ProductSlot::UnitPrice : &ProductSlot::Revenue;
}

// Reads one value of a row kind into the slot; false when it does not convert.
bool KtrReadRow(CostUnitProgramme& p, ProductSlot& s, KtrRow row, const QList<QStringList>& cells,
                int col, int r)
{
    switch (row) {
    case KtrRow::Quantity:
        return KtrReadQuantity(p, cells, col, r, s.Quantity);
    case KtrRow::StockChange:
        return KtrReadInt(p, cells, col, r, s.StockChange);
    case KtrRow::Price:
        return KtrReadFloat(p, cells, col, r, s.*KtrPriceField(p.PerUnitMode));
    default: {
        // Maps Cost0..Cost3 to 0..3 in the member-pointer array of the active mode.
        const int i = int(row) - int(KtrRow::Cost0);
        return KtrReadFloat(p, cells, col, r, s.*KtrDirectCosts(p.PerUnitMode)[i]);
    }
    }
}

QStringList KtrProductHead(const CostUnitProgramme& p, const char* first)
{
    // Names of all CostUnitMaxProducts slots are listed, whatever ProductCount says.
    QStringList head{QString::fromUtf8(first)};
    for (int k = 1; k <= CostUnitMaxProducts; ++k)
        head.append(p.Slot(k).Name);
    return head;
}

}  // namespace

// --- product data ----------------------------------------------------------------

KostenGridTable ProductGridTable(const CostUnitProgramme& p)
{
    KostenGridTable t;
    t.colCount = 6;
    t.fixedRows = 1;
    t.fixedCols = 1;
    t.defaultColWidth = 100;
    t.colWidths = {25, 200};
    t.rows.append({QStringLiteral(" Nr."), QStringLiteral(" Produktbezeichnung"),
                   QStringLiteral(" FM"), QStringLiteral(" FL"), QStringLiteral(" SEK/Ft"),
                   QStringLiteral(" SEK/Vt")});
    // Row 0 is the heading, so product k sits in row k, and its costs in columns 2..5 in
    // KtrDirectCosts order.
    const auto costs = KtrDirectCosts(p.PerUnitMode);
    for (int k = 1; k <= KtrProducts(p); ++k) {
        const ProductSlot& s = p.Slot(k);
        QStringList row{KtrInt("%3d", k), s.Name};
        for (auto field : costs)
            row.append(KtrEntryFigure(s.*field));
        t.rows.append(row);
    }
    return t;
}

bool ReadProductGrid(CostUnitProgramme& p, const QList<QStringList>& cells)
{
    // Reset before reading, so a refusal from an earlier read cannot leak into this one.
    p.ProductInputValid = true;
    p.RefusedCell.reset();
    const auto costs = KtrDirectCosts(p.PerUnitMode);
    for (int k = 1; k <= KtrProducts(p); ++k) {
        ProductSlot& s = p.Slot(k);
        // Names are cut to BabNameLength and written even when a cost of that product is refused.
        s.Name = KtrCell(cells, 1, k).left(BabNameLength);
        for (int c = 0; c < 4; ++c) {
            if (!KtrReadFloat(p, cells, c + 2, k, s.*costs[c])) {
                // The rest of this product's costs are skipped, but later products are still read.
                // Costs read before the refusal stay written.
                p.ProductInputValid = false;
                break;
            }
        }
    }
    return p.ProductInputValid;
}

// --- change grids ------------------------------------------------------------------

KostenGridTable QuantityEntryTable(const CostUnitProgramme& p)
{
    KostenGridTable t;
    t.title = QStringLiteral("PRODUKTIONSMENGEN");
    t.colCount = 3;
    t.fixedRows = 2;
    t.fixedCols = 2;
    t.colWidths = {50, 150, 100};
    t.rows.append({QStringLiteral(" Satz-"), QStringLiteral(" Produktbezeichnung"),
                   QStringLiteral(" Menge")});
    t.rows.append({QStringLiteral(" nr."), QStringLiteral(" "), QStringLiteral(" (Stück)")});
    // Two heading rows put product k in row k+1; ReadQuantities reads the same row.
    for (int k = 1; k <= KtrProducts(p); ++k)
        t.rows.append({KtrInt("%4d", k), p.Slot(k).Name, KtrInt("%12d", p.Slot(k).Quantity)});
    return t;
}

bool ReadQuantities(CostUnitProgramme& p, const QList<QStringList>& cells)
{
    p.QuantitiesValid = true;
    p.RefusedCell.reset();
    for (int k = 1; k <= KtrProducts(p); ++k) {
        // Stops at the first refusal. Earlier products keep their new quantities, and nothing is
        // recomputed.
        if (!KtrReadQuantity(p, cells, 2, k + 1, p.Slot(k).Quantity)) {
            p.QuantitiesValid = false;
            return false;
        }
    }
    // Only a complete read marks quantities as given and brings the unit and period costs up to
    // date.
    p.QuantitiesGiven = true;
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    return true;
}

KostenGridTable PriceEntryTable(const CostUnitProgramme& p, const QString& currencySign)
{
    KostenGridTable t;
    // The grid holds prices or revenues, and its title says so.
    t.title =
        p.PerUnitMode
            ? QStringLiteral("PRODUKTIONSPROGRAMM: S T Ü C K P R E I S E  in ")
            : QStringLiteral("PRODUKTIONSPROGRAMM: U M S A T Z E R L Ö S E  je Produktart in ");
    t.title += currencySign;
    t.colCount = 3;
    t.fixedRows = 1;
    t.fixedCols = 2;
    t.defaultColWidth = 100;
    t.colWidths = {25, 200};
    t.rows.append({QStringLiteral(" Nr."), QStringLiteral(" Produktbezeichnung"),
                   p.PerUnitMode ? QStringLiteral("Stückpreis ") : QStringLiteral("Umsatzerlöse")});
    const auto price = KtrPriceField(p.PerUnitMode);
    // One heading row, so product k is in row k; ReadPrices reads column 2 of that row.
    for (int k = 1; k <= KtrProducts(p); ++k)
        t.rows.append({KtrInt("%3d", k), p.Slot(k).Name, KtrEntryFigure(p.Slot(k).*price)});
    return t;
}

bool ReadPrices(CostUnitProgramme& p, const QList<QStringList>& cells)
{
    p.PriceInputValid = true;
    p.RefusedCell.reset();
    const auto price = KtrPriceField(p.PerUnitMode);
    // Every row is read even after a refusal, so each convertible price is stored and RefusedCell
    // names the first bad one.
    for (int k = 1; k <= KtrProducts(p); ++k)
        if (!KtrReadFloat(p, cells, 2, k, p.Slot(k).*price))
            p.PriceInputValid = false;
    return p.PriceInputValid;
}

KostenGridTable StockChangeEntryTable(const CostUnitProgramme& p, const QString& currencyParen)
{
    KostenGridTable t;
    t.title = QStringLiteral("BESTANDSÄNDERUNGEN bei fertigen und unfertigen Erzeugnissen");
    t.colCount = 3;
    t.fixedRows = 2;
    t.fixedCols = 2;
    t.colWidths = {50, 150, 150};
    t.rows.append({QStringLiteral(" Satz-"), QStringLiteral(" Produktbezeichnung"),
                   QStringLiteral(" Bestandsänderung (+/-)")});
    t.rows.append({QStringLiteral(" nr."), QStringLiteral(" "), currencyParen});
    for (int k = 1; k <= KtrProducts(p); ++k)
        t.rows.append({KtrInt("%4d", k), p.Slot(k).Name, KtrInt("%20d", p.Slot(k).StockChange)});
    return t;
}

bool ReadStockChanges(CostUnitProgramme& p, const QList<QStringList>& cells)
{
    p.ChangeInputValid = true;
    p.RefusedCell.reset();
    // Either sign is accepted. The rows are read through to the end, and StockChangesGiven is set
    // only when all of them converted.
    for (int k = 1; k <= KtrProducts(p); ++k)
        if (!KtrReadInt(p, cells, 2, k + 1, p.Slot(k).StockChange))
            p.ChangeInputValid = false;
    if (p.ChangeInputValid)
        p.StockChangesGiven = true;
    return p.ChangeInputValid;
}

// --- add, change, delete ------------------------------------------------------------

int FirstFreeSlot(const CostUnitProgramme& p)
{
    // A slot is free when it has no name and its four per-unit direct costs are 0; per-type costs,
    // quantities and prices are not checked. Slots count from 1, and 0 means none is free.
    for (int k = 1; k <= CostUnitMaxProducts; ++k) {
        const ProductSlot& s = p.Slot(k);
        if (s.Name.isEmpty() && s.FmUnit == 0 && s.FlUnit == 0 && s.SekFtUnit == 0 &&
            s.SekVtUnit == 0)
            return k;
    }
    return 0;
}

namespace {

QString KtrRowLabel(const CostUnitProgramme& p, KtrRow row, const QString& paren, bool programme)
{
    static const char* const perUnit[] = {" FM je Stück ", " FL je Stück ", " SEK/Ft je Stück ",
                                          " SEK/Vt je Stück "};
    static const char* const perTypeAdd[] = {" FM je Produktart ", " FL je Produktart (",
                                             " SEK/Ft je Produktart ", " SEK/Vt je Produktart "};
    static const char* const perTypeProgramme[] = {" FM je Produktart ", " FL je Produktart ",
                                                   " SEK/Ft je Produktart ",
                                                   " SEK/Vt je Produktart "};
    switch (row) {
    case KtrRow::Quantity:
        return QStringLiteral(" Produktionsmenge (Stück)");
    case KtrRow::Price:
        return (p.PerUnitMode ? QStringLiteral(" Stückpreis ")
                              : QStringLiteral(" Umsatz je Produktart ")) +
               paren;
    case KtrRow::StockChange:
        return QStringLiteral(" Bestandsänderungen ± ") + paren;
    default: {
        // Index of the direct cost within FM, FL, SEK/Ft, SEK/Vt.
        const int i = int(row) - int(KtrRow::Cost0);
        if (p.PerUnitMode)
            return QString::fromUtf8(perUnit[i]) + paren;
        if (programme)
            // The last per-type row of the programme carries no sign.
            return QString::fromUtf8(perTypeProgramme[i]) + (i < 3 ? paren : QString());
        return QString::fromUtf8(perTypeAdd[i]) + paren;
    }
    }
}

QString KtrRowValue(const CostUnitProgramme& p, const ProductSlot& s, KtrRow row, bool programme)
{
    switch (row) {
    case KtrRow::Quantity:
        // Width 18 in the programme table, 8 in the add table.
        return KtrInt(programme ? "%18d" : "%8d", s.Quantity);
    case KtrRow::StockChange:
        return KtrInt(programme ? "%18d" : "%8d", s.StockChange);
    // Costs and prices with the digits they hold (two decimals at least):
    // the grid is read back, and nothing typed may change on the way.
    case KtrRow::Price: {
        const double v = s.*KtrPriceField(p.PerUnitMode);
        return KtrEntryFigure(v).trimmed().rightJustified(programme ? 18 : 8);
    }
    default: {
        const double v = s.*KtrDirectCosts(p.PerUnitMode)[int(row) - int(KtrRow::Cost0)];
        return KtrEntryFigure(v).trimmed().rightJustified(programme ? 18 : 8);
    }
    }
}

}  // namespace

KostenGridTable AddProductTable(const CostUnitProgramme& p, int slot, const QString& currencyParen)
{
    KostenGridTable t;
    t.title = QStringLiteral("Datensatz hinzufügen");
    t.colCount = 2;
    t.fixedRows = 1;
    t.fixedCols = 1;
    t.defaultColWidth = 150;
    const ProductSlot& s = p.Slot(slot);
    // Row 0 holds the slot number and row 1 the name. Values follow from row 2 in column 1, in
    // KtrValueRows order, which is where ReadAddedProduct looks.
    t.rows.append({QStringLiteral(" Datensatz Nr."), KtrInt("%20d", slot)});
    t.rows.append({QStringLiteral(" Produktbezeichnung"), s.Name});
    for (KtrRow row : KtrValueRows(p))
        t.rows.append({KtrRowLabel(p, row, currencyParen, false), KtrRowValue(p, s, row, false)});
    return t;
}

bool ReadAddedProduct(CostUnitProgramme& p, int slot, const QList<QStringList>& cells)
{
    ProductSlot& s = p.Slot(slot);
    p.RefusedCell.reset();
    s.Name = KtrCell(cells, 1, 1).left(BabNameLength);
    int r = 2;
    // Every value row is read, even after a refusal; a refused row keeps the slot's old value.
    for (KtrRow row : KtrValueRows(p))
        if (!KtrReadRow(p, s, row, cells, 1, r++))
            p.ChangeInputValid = false;
    if (!p.ChangeInputValid)
        return false;
    // Unit costs and then period costs are recomputed, only when the whole input converted.
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    return true;
}

KostenGridTable ProductionProgrammeTable(const CostUnitProgramme& p, const QString& currencyParen)
{
    KostenGridTable t;
    // Column k belongs to slot k. Row 1 holds the names and the value rows start at row 2.
    t.colCount = KtrProducts(p) + 1;
    t.fixedRows = 2;
    t.fixedCols = 1;
    t.defaultColWidth = 100;
    t.colWidths = {200};
    t.rows.append({QStringLiteral(" Datensatz Nr."), QStringLiteral(" 1"), QStringLiteral(" 2"),
                   QStringLiteral(" 3"), QStringLiteral(" 4 "), QStringLiteral(" 5")});
    t.rows.append(KtrProductHead(p, " Produktbezeichnung"));
    for (KtrRow row : KtrValueRows(p)) {
        QStringList cells{KtrRowLabel(p, row, currencyParen, true)};
        for (int k = 1; k <= CostUnitMaxProducts; ++k)
            cells.append(KtrRowValue(p, p.Slot(k), row, true));
        t.rows.append(cells);
    }
    return t;
}

bool ReadProductionProgramme(CostUnitProgramme& p, const QList<QStringList>& cells)
{
    const QList<KtrRow> rows = KtrValueRows(p);
    p.RefusedCell.reset();
    for (int k = 1; k <= KtrProducts(p); ++k) {
        ProductSlot& s = p.Slot(k);
        // This grid is read by columns: product k in column k, the name in row 1 and value row i
        // in row i+2.
        s.Name = KtrCell(cells, k, 1).left(BabNameLength);
        for (int i = 0; i < rows.size(); ++i)
            if (!KtrReadRow(p, s, rows[i], cells, k, i + 2))
                p.ChangeInputValid = false;
    }
    return p.ChangeInputValid;
}

BabSheet ProgrammeRateStrip(const CostUnitProgramme& p)
{
    // A heading, then each rate under its name: both share an x position, with the name at level 2
    // and the rate at level 1.
    BabSheet sheet{QString(), -10, 15, -1, 3, {}};
    sheet.items.append(
        {BabSheetItem::Kind::Text, QStringLiteral("GEMEINKOSTENZUSCHLAGSSÄTZE in %:"), -10, 2});
    const char* names[] = {"MGKZ", "FGKZ", "VwGKZ", "VtGKZ"};
    const double xs[] = {-2, 1, 4, 7};
    for (int i = 0; i < 4; ++i) {
        sheet.items.append(
            {BabSheetItem::Kind::RightIn, QString::fromLatin1(names[i]), xs[i], 2, 3});
        // Each rate as the table rows name it.
        sheet.items.append({BabSheetItem::Kind::RightIn, KtrRate(p, i), xs[i], 1, 3});
    }
    return sheet;
}

void DeleteCostUnitProduct(CostUnitProgramme& p, int k)
{
    // A position outside 1..ProductCount is ignored.
    if (k < 1 || k > p.ProductCount)
        return;
    // A deletion after the kept fixed costs were given up starts a new list.
    if (!p.ProductDeleted)
        p.DeletedNames.clear();
    // The trimmed name is kept for DeletedProductsLine.
    p.DeletedNames.append(p.Slot(k).Name.trimmed());
    p.ProductDeleted = true;
    // Each later slot moves down one place. Example: with 3 products, deleting 2 moves slot 3 into
    // 2 and slot 4 into 3. Only the listed fields are copied; the computed figures come from the
    // recomputations that follow.
    for (int j = k; j <= CostUnitMaxProducts; ++j) {
        ProductSlot& to = p.Slot(j);
        const ProductSlot& from = p.Slot(j + 1);
        to.Name = from.Name;
        to.Quantity = from.Quantity;
        to.UnitPrice = from.UnitPrice;
        to.Revenue = from.Revenue;
        to.FmUnit = from.FmUnit;
        to.FlUnit = from.FlUnit;
        to.SekFtUnit = from.SekFtUnit;
        to.SekVtUnit = from.SekVtUnit;
        to.FmType = from.FmType;
        to.FlType = from.FlType;
        to.SekFtType = from.SekFtType;
        to.SekVtType = from.SekVtType;
        to.StockChange = from.StockChange;
        to.StockIncrease = from.StockIncrease;
        to.StockDecrease = from.StockDecrease;
    }
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    // After the shift the old last position holds the copy of the slot behind it. It is cleared
    // before the count drops, and the programme is then recomputed without it.
    p.Slot(p.ProductCount) = ProductSlot{};
    --p.ProductCount;
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
}

QString DeletedProductsLine(const CostUnitProgramme& p)
{
    // Empty unless a deletion is pending. Example: names "A" and an empty one give "Aus dem
    // Sortiment gestrichen: A, (ohne Bezeichnung)".
    if (!p.ProductDeleted || p.DeletedNames.isEmpty())
        return {};
    QStringList names;
    for (const QString& name : p.DeletedNames)
        names.append(name.isEmpty() ? QStringLiteral("(ohne Bezeichnung)") : name);
    return QStringLiteral("Aus dem Sortiment gestrichen: ") + names.join(QStringLiteral(", "));
}

// --- output tables --------------------------------------------------------------------

bool ProgrammeFigureTyped(const CostUnitProgramme& p, double ProductSlot::*figure)
{
    // True for the active price field and the four direct costs of the active mode; every computed
    // figure is false. In per-unit mode FmUnit counts as typed and FmType does not.
    const auto costs = KtrDirectCosts(p.PerUnitMode);
    return figure == KtrPriceField(p.PerUnitMode) ||
           std::find(costs.begin(), costs.end(), figure) != costs.end();
}

UnitCostResult UnitCostTable(CostUnitProgramme& p)
{
    UnitCostResult result;
    KostenGridTable& t = result.table;
    t.colCount = KtrProducts(p) + 1;
    t.fixedRows = 2;
    t.fixedCols = 0;
    t.defaultColWidth = 100;
    t.colWidths = {200};
    // This side effect marks quantities as given as soon as slot 1 has a quantity of at least 1.
    if (p.Slot(1).Quantity >= 1)
        p.QuantitiesGiven = true;
    if (!p.PerUnitMode) {
        // Per-type costs cannot be divided without quantities. One product with quantity 0 returns
        // the message with no title and no rows. Per-unit mode skips this check.
        for (int k = 1; k <= KtrProducts(p); ++k) {
            if (p.Slot(k).Quantity == 0) {
                result.message = QStringLiteral(
                    "Für die Berechnung der Stückgrößen fehlen die Produktionsmengen !\n"
                    "Bitte Mengen und Stückpreis eingeben oder \n"
                    "Kostenträgerzeitrechnung wählen !");
                return result;
            }
        }
    }
    ComputeUnitCosts(p);
    t.title = QStringLiteral(" VOLLKOSTENRECHNUNG (STÜCKGRÖSSEN)");
    t.rows.append({QStringLiteral(" Datensatz Nr."), QStringLiteral("    1"),
                   QStringLiteral("    2"), QStringLiteral("    3"), QStringLiteral("    4 "),
                   QStringLiteral("    5")});
    t.rows.append(KtrProductHead(p, " Bezeichnung"));
    const QString pct = QStringLiteral(" %");
    const std::pair<QString, double ProductSlot::*> rows[] = {
        {QStringLiteral(" FM je Stück"), &ProductSlot::FmUnit},
        {QStringLiteral("+ MGK ") + KtrRate(p, 0) + pct, &ProductSlot::MgkUnit},
        {QStringLiteral("+ FL je Stück "), &ProductSlot::FlUnit},
        {QStringLiteral("+ FGK ") + KtrRate(p, 1) + pct, &ProductSlot::FgkUnit},
        {QStringLiteral("+ SEK/Ft je Stück "), &ProductSlot::SekFtUnit},
        {QStringLiteral("= HEKO je Stück  "), &ProductSlot::HekoUnit},
        {QStringLiteral("+ VwGK ") + KtrRate(p, 2) + pct, &ProductSlot::VwgkUnit},
        {QStringLiteral("+ VtGK ") + KtrRate(p, 3) + pct, &ProductSlot::VtgkUnit},
        {QStringLiteral("+ SEK/Vt je Stück "), &ProductSlot::SekVtUnit},
        {QStringLiteral("= SEKO je Stück "), &ProductSlot::SekoUnit},
        {QStringLiteral(" Stückpreis"), &ProductSlot::UnitPrice},
        {QStringLiteral(" ERGEBNIS (Gewinn/Verlust)"), &ProductSlot::ResultUnit},
    };
    // With prices given, the price and result rows are added (12 rows); otherwise the table stops
    // at SEKO (10).
    const int count = p.PricesGiven ? 12 : 10;
    for (int i = 0; i < count; ++i) {
        QStringList cells{rows[i].first};
        const bool typed = ProgrammeFigureTyped(p, rows[i].second);
        for (int k = 1; k <= CostUnitMaxProducts; ++k)
            cells.append(rtl::FigureText(p.Slot(k).*rows[i].second, typed, 2, 'm', 16));
        t.rows.append(cells);
    }
    return result;
}

KostenGridTable PeriodCostTable(CostUnitProgramme& p)
{
    // Recomputes before building, so the table never shows old period figures.
    ComputeUnitCosts(p);
    ComputePeriodCosts(p);
    const int n = KtrProducts(p);
    KostenGridTable t;
    t.title = p.ContributionMode ? QStringLiteral("VOLLKOSTENRECHNUNG (GESAMTGRÖSSEN) ")
                                 : QStringLiteral("KOSTENTRÄGERZEITRECHNUNG  ");
    // One label column, n product columns and the total column.
    t.colCount = n + 2;
    t.fixedRows = 2;
    t.fixedCols = 0;
    t.defaultColWidth = 100;
    // The total column follows the last product.
    QList<int> widths(n + 2, 100);
    widths[0] = 200;
    widths[n + 1] = 125;
    t.colWidths = widths;
    const QStringList numbers{QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"),
                              QStringLiteral(" 4 "), QStringLiteral(" 5")};
    t.rows.append(QStringList{QStringLiteral(" Datensatz Nr.")} + numbers.mid(0, n)
                  << (p.PricesGiven ? QStringLiteral(" Umsatz /") : QStringLiteral(" ")));
    QStringList names{QStringLiteral(" Bezeichnung")};
    for (int k = 1; k <= n; ++k)
        names.append(p.Slot(k).Name);
    t.rows.append(names << QStringLiteral("Kostensumme "));
    const QString pct = QStringLiteral(" %");
    const std::pair<QString, double ProductSlot::*> rows[] = {
        {QStringLiteral(" FM"), &ProductSlot::FmType},
        {QStringLiteral("+ MGK ") + KtrRate(p, 0) + pct, &ProductSlot::Mgk},
        {QStringLiteral("+ FL"), &ProductSlot::FlType},
        {QStringLiteral("+ FGK ") + KtrRate(p, 1) + pct, &ProductSlot::Fgk},
        {QStringLiteral("+ SEK/Ft "), &ProductSlot::SekFtType},
        {QStringLiteral("= HEKO Produktion "), &ProductSlot::HekoProduction},
        {QStringLiteral("+ Minderbestand "), &ProductSlot::StockDecrease},
        {QStringLiteral("- Mehrbestand "), &ProductSlot::StockIncrease},
        {QStringLiteral("= HEKO Umsatz "), &ProductSlot::HekoSales},
        {QStringLiteral("+ VwGK ") + KtrRate(p, 2) + pct, &ProductSlot::Vwgk},
        {QStringLiteral("+ VtGK ") + KtrRate(p, 3) + pct, &ProductSlot::Vtgk},
        {QStringLiteral("+ SEK/Vt "), &ProductSlot::SekVtType},
        {QStringLiteral("= SEKO Umsatz "), &ProductSlot::SekoSales},
        {QStringLiteral(" Umsatzerlöse"), &ProductSlot::Revenue},
        {QStringLiteral(" UMSATZERGEBNIS"), &ProductSlot::SalesResult},
    };
    // 15 rows with revenue and sales result, 13 without.
    const int count = p.PricesGiven ? 15 : 13;
    // Every figure exact, rounded once; cents where one of them carries cents.
    const ProgrammeTotals& tot = p.Totals;
    const double totals[] = {tot.FM,
                             tot.MGK,
                             tot.FL,
                             tot.FGK,
                             tot.SekFt,
                             tot.HekoProduction,
                             tot.StockDecrease,
                             tot.StockIncrease,
                             tot.HekoSales,
                             tot.VwGK,
                             tot.VtGK,
                             tot.SekVt,
                             tot.SekoSales,
                             tot.Revenue,
                             tot.SalesResult};
    rtl::AmountDecimals decimals;
    // The count covers only the rows that are shown, totals included, so all cells share one
    // number of decimals.
    for (int i = 0; i < count; ++i) {
        decimals << totals[i];
        for (int k = 1; k <= n; ++k)
            decimals << p.Slot(k).*rows[i].second;
    }
    const QString sum = rtl::AmountPattern(20, decimals.Decimals(), 'm');
    for (int i = 0; i < count; ++i) {
        QStringList cells{rows[i].first};
        const bool typed = ProgrammeFigureTyped(p, rows[i].second);
        for (int k = 1; k <= n; ++k)
            cells.append(
                rtl::FigureText(p.Slot(k).*rows[i].second, typed, decimals.Decimals(), 'm', 16));
        // The total goes in the last column at width 20.
        t.rows.append(cells << rtl::Format(sum, {totals[i]}));
    }
    return t;
}
