#pragma once
// Full-cost accounting: the cost-centre sheet (Betriebsabrechnungsbogen)
// with its overhead rates and costing scheme, and the cost-unit accounting
// of a production programme. Plain computation on FullCostState: grid
// texts come in as rows of cells, tables and drawn sheets go out as data,
// files as byte records; the form puts them on screen.
#include "shared/KostenGridTable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// --- cost-centre sheet ---------------------------------------------------

inline constexpr int BabMaxKinds = 12;
inline constexpr int BabNameLength = 50;
// An amount or key the sheet takes: it shows it with cents in the 15
// digits a double holds. Anything larger is refused where it is typed or
// opened, before the sheet is worked out.
inline constexpr double BabAmountLimit = 1e13;
// The message for an amount or key beyond it.
QString BabAmountTooLarge();

struct OverheadKind {
    QString Name;         // at most 50 characters
    double Total = 0;     // "Gesamtbetrag"
    double Material = 0;  // distribution as entered (amounts or keys)
    double Fertigung = 0;
    double Verwaltung = 0;
    double Vertrieb = 0;
    double DistributionSum = 0;
    double MaterialShare = 0;  // amount charged to each centre
    double FertigungShare = 0;
    double VerwaltungShare = 0;
    double VertriebShare = 0;
};

struct CostCentreSheet {
    std::int32_t OverheadKindCount = 0;             // 1..12, 0 after a reset
    std::array<OverheadKind, BabMaxKinds> Kinds{};  // kind k is element k - 1
    double SumTotal = 0;
    double SumMaterial = 0;
    double SumFertigung = 0;
    double SumVerwaltung = 0;
    double SumVertrieb = 0;
    // The reference figures as typed, cents included.
    double FM = 0;           // Fertigungsmaterial
    double FL = 0;           // Fertigungslöhne
    double SekFt = 0;        // Sondereinzelkosten der Fertigung
    double SekVt = 0;        // Sondereinzelkosten des Vertriebs
    double StockChange = 0;  // positive = Bestandserhöhung
    double StockDecrease = 0;
    double StockIncrease = 0;
    double IstMGKZ = 0;  // Ist-Zuschlagssätze in %
    double IstFGKZ = 0;
    double IstVwGKZ = 0;
    double IstVtGKZ = 0;
    // Which of the four Ist rates the normal costing took as typed over the
    // ones the sheet worked out (MGKZ, FGKZ, VwGKZ, VtGKZ).
    std::array<bool, 4> IstRateTyped{};
    double MaterialCost = 0;
    double ProductionCost = 0;
    double HekoProduction = 0;
    double HekoSales = 0;
    double CostPrice = 0;
    bool CostCentreSheetDone = false;
    bool OverheadInputValid = false;
    // Opened from a file, which holds no reference figures: they are to be
    // typed before the sheet is evaluated, an empty one is not taken as 0.
    bool ReferenceFiguresAsked = false;
};

// Normal costing against the sheet's actual overheads. Cleared with the sheet.
// Deviations are normal minus actual, each exact value rounded once to cents.
struct NormalCostingResults {
    double NormalMGKZ = 0, NormalFGKZ = 0, NormalVwGKZ = 0, NormalVtGKZ = 0;  // in %
    double NormalMGK = 0, NormalFGK = 0, NormalVwGK = 0, NormalVtGK = 0;
    double NormalOverheads = 0;
    double NormalMaterialCost = 0, NormalProductionCost = 0, NormalHekoProduction = 0;
    double NormalHekoSales = 0, NormalCostPrice = 0;
    double DevMGK = 0, DevFGK = 0, DevVwGK = 0, DevVtGK = 0, DevOverheads = 0;
    double DevHekoProduction = 0, DevHekoSales = 0, DevCostPrice = 0;
    double OverAbsorption = 0, UnderAbsorption = 0;
};

// A cell of an entry grid that a read refused (col, row).
struct BabCellRef {
    int col = 0;
    int row = 0;
    bool negative = false;  // the figure converted but is below 0
    bool tooLarge = false;  // the figure converted but the sheet cannot show it
};

// --- cost-unit accounting -------------------------------------------------

// 15 slots as the file holds them; the programme uses slots 1..5.
inline constexpr int CostUnitSlots = 15;
inline constexpr int CostUnitMaxProducts = 5;
// A cost or price the programme takes: its tables show it with two decimals,
// and a double holds 15 digits. A figure per product type derived from one
// per unit (times a quantity of up to 2^31) stays finite.
inline constexpr double CostUnitFigureLimit = 1e13;
bool CostUnitFigureHeld(double v);

struct ProductSlot {
    QString Name;  // empty = free slot
    std::int32_t Quantity = 0;
    double UnitPrice = 0;
    double Revenue = 0;
    double FmUnit = 0;
    double FlUnit = 0;
    double SekFtUnit = 0;
    double SekVtUnit = 0;
    double FmType = 0;
    double FlType = 0;
    double SekFtType = 0;
    double SekVtType = 0;
    std::int32_t StockChange = 0;  // positive = Mehrbestand
    // per unit
    double MgkUnit = 0;
    double FgkUnit = 0;
    double HekoUnit = 0;
    double VwgkUnit = 0;
    double VtgkUnit = 0;
    double SekoUnit = 0;
    double ResultUnit = 0;
    // per product type and period
    double Mgk = 0;
    double Fgk = 0;
    double HekoProduction = 0;
    double StockDecrease = 0;
    double StockIncrease = 0;
    double HekoSales = 0;
    double Vwgk = 0;
    double Vtgk = 0;
    double SekoSales = 0;
    double SalesResult = 0;
};

struct ProgrammeTotals {
    double Revenue = 0;
    double SalesResult = 0;
    double FM = 0;
    double FL = 0;
    double SekFt = 0;
    double SekVt = 0;
    double MGK = 0;
    double FGK = 0;
    double HekoProduction = 0;
    double StockDecrease = 0;
    double StockIncrease = 0;
    double HekoSales = 0;
    double VwGK = 0;
    double VtGK = 0;
    double SekoSales = 0;
};

// Contribution-margin data of the full-cost / contribution comparison; the
// sub-program that computes them fills this in. Cleared with the products.
struct ContributionSlot {
    double VarOverheadUnit = 0;
    double ContributionUnit = 0;
    double Overheads = 0;  // MGK + FGK + VwGK + VtGK of the period
    double VarOverheads = 0;
    double FixedOverheads = 0;
    double ContributionBeforeStock = 0;
    double Contribution = 0;
};
struct ContributionData {
    double FixedCostShare = 0;  // % of the overheads, 0..100
    double VariableShare = 0;
    std::array<ContributionSlot, CostUnitMaxProducts> Slots{};
    double TotalVarOverheads = 0;
    double TotalFixedOverheads = 0;
    double TotalContributionBeforeStock = 0;
    double TotalContribution = 0;
    double FixedCosts = 0;
    double KeptFixedCosts = 0;  // fixed costs remembered for a deletion
    double OperatingResult = 0;
    bool FixedCostsKept = false;
};

struct CostUnitProgramme {
    std::int32_t ProductCount = 0;  // 0..5
    std::int32_t PreviousProductCount = 0;
    std::array<ProductSlot, CostUnitSlots> Slots{};  // slot k is element k - 1
    ProgrammeTotals Totals;
    double MGKZ = 0;  // overhead rates in %
    double FGKZ = 0;
    double VwGKZ = 0;
    double VtGKZ = 0;
    // Which of the four rates are the sheet's as it worked them out, not typed.
    std::array<bool, 4> RateWorkedOut{};
    bool PerUnitMode = false;
    bool PricesGiven = false;
    bool QuantitiesGiven = false;
    bool StockChangesGiven = false;
    bool ProductInputValid = false;
    bool RatesEntered = false;
    bool RatesFromInputPanel = false;
    bool QuantitiesValid = false;
    bool ChangeInputValid = false;
    bool PriceInputValid = false;
    bool ContributionMode = false;
    bool KeepProductData = false;
    bool ProductDeleted = false;
    // The names of the products deleted while ProductDeleted holds, in the
    // order they went: the notes on their kept fixed costs name them.
    QStringList DeletedNames;
    // The first cell the last read of an entry grid refused, if any.
    std::optional<BabCellRef> RefusedCell;

    ProductSlot& Slot(int k) { return Slots.at(k - 1); }
    const ProductSlot& Slot(int k) const { return Slots.at(k - 1); }
};

// Everything of the full-cost panel.
struct FullCostState {
    CostCentreSheet Bab;
    NormalCostingResults Normal;
    CostUnitProgramme Programme;
    ContributionData Contribution;
};

// --- computation ------------------------------------------------------------

// An overhead rate as every table, sheet and field shows it: a typed one as
// typed, one the sheet worked out rounded once to two decimals.
QString OverheadRateText(double rate, bool typed, int width = 0);
// The same rate in an entry field: a typed one with the digits it holds, a
// worked-out one with two decimals (a text left as filled in stands for the
// exact rate).
QString OverheadRateFieldText(double rate, bool typed);
// The four Ist rates of the sheet (MGKZ, FGKZ, VwGKZ, VtGKZ), and those of
// a programme.
std::array<double, 4> IstRates(const CostCentreSheet& s);
std::array<double, 4> ProgrammeRates(const CostUnitProgramme& p);

// Distribution, centre sums, Ist rates, costing scheme; sets CostCentreSheetDone.
// Nothing is rounded: the tables and sheets round each figure once.
void ComputeCostCentreSheet(CostCentreSheet& s);
// The decimals of the sheet's amounts (grid, costing sheet, and the normal
// costing that shows them again): 2 when one of them carries cents.
int BabDecimals(const CostCentreSheet& s);

// The five reference texts in the order of the edits (Fertigungsmaterial,
// Fertigungslöhne, Bestandsveränderung, SEK Fertigung, SEK Vertrieb). Empty
// or blank texts count as 0; each is taken as typed, cents included, and
// stays below BabAmountLimit; all but the stock change are costs and never
// below 0. They are taken in the order FM, FL, SekFt, SekVt, StockChange
// and the first failure stops. Sets and returns OverheadInputValid.
bool ReadReferenceFigures(CostCentreSheet& s, const QStringList& texts);
// The index (edit order) of the first text ReadReferenceFigures refuses, or -1.
int RefusedReferenceFigure(const QStringList& texts);
// Its message: "Eingabefehler" for a text that is no figure, else why the
// figure is refused (a negative cost, an amount too large); each names the
// field.
QString ReferenceFigureRefusal(const QStringList& texts);

void ComputeUnitCosts(CostUnitProgramme& p);
void ComputePeriodCosts(CostUnitProgramme& p);
// The switch of "Gegeben:" with figures held: each product's direct costs
// and price are taken into the other mode by its quantity (per product type
// = quantity x per unit), so that a switch and its way back show what was
// on screen. A product without a quantity cannot be converted: the
// products (1-based) that hold figures in the mode in use and would lose
// them, and the question before that switch.
QList<int> ProductsWithoutConversion(const CostUnitProgramme& p);
QString GivenSwitchQuestion(const CostUnitProgramme& p, const QList<int>& products);
// Converts and sets PerUnitMode; the products without quantity lose their
// figures in both modes.
void SwitchPerUnitMode(CostUnitProgramme& p, bool perUnit);
// spinValue: the count the active sub-program's spin edit shows.
void TakeProductCount(CostUnitProgramme& p, int spinValue);
void ClearProductData(CostUnitProgramme& p);
void ResetCostUnitState(FullCostState& f, int spinValue);
void ResetFullCostState(FullCostState& f);

// --- cost-centre grids and sheets ---------------------------------------------

// Rows [row][col] of the entry grid; editable: plain decimals, else formatted.
KostenGridTable OverheadEntryTable(const CostCentreSheet& s, bool editable,
                                   const QString& currencyParen);
// Reads kinds 1..OverheadKindCount from rows [row][col] of the entry grid
// as the reference fields read figures; an empty cell counts 0. A cell that
// does not convert, or holds an amount or key below 0 or of BabAmountLimit
// or more, is returned and nothing is taken.
std::optional<BabCellRef> ReadOverheadGrid(CostCentreSheet& s, const QList<QStringList>& cells);
// The message for a refused cell: its overhead kind (number and name), its
// column and the reason.
QString OverheadCellRefusal(const QList<QStringList>& cells, const BabCellRef& cell);
KostenGridTable CostCentreSheetTable(const CostCentreSheet& s, const QString& currencyParen);

// One item of a drawn sheet in world coordinates.
struct BabSheetItem {
    enum class Kind { Text, RightIn, Line };
    Kind kind = Kind::Text;
    QString text;
    double x = 0;
    double y = 0;
    double width = 0;  // box width of RightIn
    double x2 = 0;     // end of a line
    double y2 = 0;
    bool bold = false;
    // RightIn: where a text too long for its box may start at the furthest
    // left (it then starts there and runs right); empty: no limit.
    std::optional<double> leftLimit;
};

struct BabSheet {
    QString title;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    QList<BabSheetItem> items;
};

BabSheet OverheadRateSheet(const CostCentreSheet& s);
// printed: FM and FL as whole numbers without grouping, and the print
// page's y range for the lower half.
BabSheet CostPriceSheet(const CostCentreSheet& s, const QString& currencySign,
                        bool printed = false);

// --- files ------------------------------------------------------------------

inline constexpr int BabRecordSize = 1096;
inline constexpr int TraegerRecordSize = 1972;

QByteArray EncodeBabRecord(const CostCentreSheet& s);
// The one record of a file's bytes; false (s unchanged) when the file is
// not one record or holds what no save writes (a count outside 1..12, a
// name not of the code page, an amount that is not finite or below 0) or
// what the entry refuses (an amount or key of BabAmountLimit or more).
bool DecodeBabRecord(const QByteArray& bytes, CostCentreSheet& s);
// Why DecodeBabRecord refuses the bytes: the loader's message, naming an
// amount too large by its kind; empty when it takes them.
QString BabRecordRefusal(const QByteArray& bytes);

// The costs of the mode not in use are written as the mode in use derives
// them (per unit from per product type, or the reverse), so that a file
// tells by itself in which mode its figures were given.
QByteArray EncodeTraegerRecord(const CostUnitProgramme& p);
// The last record of a file's bytes; replaces the count, the names and the
// eleven stored arrays, and sets what the record tells but does not hold
// (see TakeStoredProgrammeChoices). False (p unchanged) when the file is
// not whole records or holds what no save writes: a count outside 0..5, a
// name longer than 50 characters or not in the code page, a figure that is
// not finite, a cost or price per unit the entry would not take, or one per
// product type it would not take (when given so) or that no quantity
// derives from a figure per unit.
bool DecodeTraegerRecords(const QByteArray& bytes, CostUnitProgramme& p);
// Why DecodeTraegerRecords refuses the bytes, for the loader's message;
// empty when it takes them.
QString TraegerRecordsRefusal(const QByteArray& bytes);
// The mode and the given-flags of a programme just read, from its figures
// alone (never from the case on screen before): per product type when the
// file says it was saved so and its figures read so, or when only
// per-product-type costs are held, else per unit; quantities, prices and
// stock changes count as given (and the quantities as entered) when any of
// the products holds one; no deletion of the case before is pending.
void TakeStoredProgrammeChoices(CostUnitProgramme& p, bool savedPerType = false);

// --- normal costing -------------------------------------------------------------

// Takes the four Ist rates (into the sheet) and the four normal rates from
// the texts 1a..4a, 1b..4b, untrimmed; all or nothing, and none below 0.
bool ReadNormalRates(CostCentreSheet& s, NormalCostingResults& n, const QStringList& texts);
void ComputeNormalCosts(const CostCentreSheet& s, NormalCostingResults& n);
// A deviation of 0 or more is an Überdeckung.
bool IsOverAbsorption(double deviation);
KostenGridTable ShowNormalCostSheet(const CostCentreSheet& s, const NormalCostingResults& n,
                                    const QString& currencyParen);
// Runs ComputeNormalCosts first.
KostenGridTable ShowTotalCalculation(const CostCentreSheet& s, NormalCostingResults& n);

// --- cost-unit grids -------------------------------------------------------------
// Each Show… builds a table from the programme; each Read… takes the grid's
// rows [row][col] back and reports whether every cell converted.

// Product data: per unit or per product type as PerUnitMode says.
KostenGridTable ProductGridTable(const CostUnitProgramme& p);
// Sets ProductInputValid; a failing cell keeps the rest of its row as it was.
bool ReadProductGrid(CostUnitProgramme& p, const QList<QStringList>& cells);

KostenGridTable QuantityEntryTable(const CostUnitProgramme& p);
// Sets QuantitiesValid; stops at the first failure; success sets
// QuantitiesGiven and computes the costs again.
bool ReadQuantities(CostUnitProgramme& p, const QList<QStringList>& cells);

KostenGridTable PriceEntryTable(const CostUnitProgramme& p, const QString& currencySign);
bool ReadPrices(CostUnitProgramme& p, const QList<QStringList>& cells);  // PriceInputValid

KostenGridTable StockChangeEntryTable(const CostUnitProgramme& p, const QString& currencyParen);
bool ReadStockChanges(CostUnitProgramme& p, const QList<QStringList>& cells);  // ChangeInputValid

// The first free slot among 1..5 (empty name, no per-unit costs), 0 when none.
int FirstFreeSlot(const CostUnitProgramme& p);
KostenGridTable AddProductTable(const CostUnitProgramme& p, int slot, const QString& currencyParen);
bool ReadAddedProduct(CostUnitProgramme& p, int slot, const QList<QStringList>& cells);

KostenGridTable ProductionProgrammeTable(const CostUnitProgramme& p, const QString& currencyParen);
bool ReadProductionProgramme(CostUnitProgramme& p, const QList<QStringList>& cells);
// The rate strip under the programme table.
BabSheet ProgrammeRateStrip(const CostUnitProgramme& p);

// Removes product k (1..ProductCount) and moves the ones after it up; the
// deletion is noted (ProductDeleted, its name in DeletedNames).
void DeleteCostUnitProduct(CostUnitProgramme& p, int k);
// The line that names the products deleted ("" without a deletion).
QString DeletedProductsLine(const CostUnitProgramme& p);

// Whether a figure of a product is one typed: the direct costs and the
// price of the mode they are given in (the others are worked out from them).
bool ProgrammeFigureTyped(const CostUnitProgramme& p, double ProductSlot::*figure);

// Kostenträgerstückrechnung; message set (and no rows) when per-product-type
// costs lack quantities.
struct UnitCostResult {
    QString message;
    KostenGridTable table;
};
UnitCostResult UnitCostTable(CostUnitProgramme& p);
// Kostenträgerzeitrechnung, the total column after the last product.
KostenGridTable PeriodCostTable(CostUnitProgramme& p);
