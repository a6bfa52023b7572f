#pragma once
// Optimal order quantity in twelve model variants: plain computation on one
// order-quantity state that lives for the whole run (the result sheets,
// cost tables and the chart window read it after every evaluation).
//
// The model number comes from four options: capacity limit of the own
// store, an outside store (only with the capacity limit), planned
// shortages and a two-level discount scale:
//   OptModel = 1 + capacity + outside store + 3 * shortages + 6 * discounts.
// Models 1 to 6 have closed-form optima; models 7 to 12 form candidate
// order quantities ("alternatives"), rank them by total cost and take the
// cheapest. A total of 0 marks a candidate that is not feasible, an optimal
// quantity of 0 a model without solution.
//
// Arrays over alternatives and ranks are indexed 1 … 6 (entry 0 unused),
// arrays over price levels 0 … 2, arrays over minimum quantities 1 … 2.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <limits>
#include <optional>

// One candidate order quantity of the discount models.
struct AlternativeRecord {
    double Cost = 0;          // ordering + holding + shortage cost per period, no purchase
    double Qty = 0;           // order quantity
    double Price = 0;         // unit price of the candidate's level
    double Total = 0;         // demand * Price + Cost; 0: not feasible
    double MaxStock = 0;      // shortage models
    double ServiceRatio = 0;  // share served from stock, as a fraction
    double MaxShortage = 0;   // Qty - MaxStock
    double OrderingCost = 0;
    double HoldingPart = 0;   // model 12: own + outside store
    double ShortagePart = 0;
    QString Label;            // at most 50 characters
    double OwnHoldingPart = 0;      // model 12
    double OutsideHoldingPart = 0;  // model 12
};

using AltArray = std::array<double, 7>;        // 1 … 6
using LevelArray = std::array<double, 3>;      // price level 0 … 2
using MinQtyArray = std::array<double, 3>;     // minimum quantity 1 … 2

// Samples of the cost curves that the cost tables write for the charts.
inline constexpr int OptSampleCount = 144;
using SampleArray = std::array<double, OptSampleCount>;
// A sample at an order quantity the model cannot take (a stock the own
// store cannot hold): the charts draw nothing there.
inline constexpr double OptNotFeasible = std::numeric_limits<double>::quiet_NaN();

// The parts of the model-12 cost at one quantity and price
// (OutsideShortageCostAt), kept for its caller.
struct OutsideShortageParts {
    double Ordering = 0;
    double OwnHolding = 0;
    double OutsideHolding = 0;
    double Shortage = 0;
    double Stock = 0;          // maximum stock
    double MaxShortage = 0;
    double OutsideStock = 0;   // part of the stock above the capacity
};

// Every result of the discount models 7 to 12; each discount evaluation
// starts from a cleared copy (ResetDiscountResults).
struct OptDiscountResults {
    // --- models 7 to 12: work records ------------------------------------------
    std::array<AlternativeRecord, 7> Alternatives{};

    // Per price level.
    LevelArray LevelOptQty{}, LevelCost{};
    LevelArray LevelMaxStock{}, LevelServiceRatio{}, LevelMaxShortage{};
    LevelArray LevelOutQty{}, LevelOutCost{};  // model 9 (quantity also model 12)
    LevelArray LevelOutStock{}, LevelOutRatio{}, LevelOutShortage{};
    LevelArray LevelOwnHolding{}, LevelOutsideHolding{};
    // Per minimum quantity (ordering exactly m1 or m2 at its price).
    MinQtyArray MinQtyCost{}, MinQtyStock{}, MinQtyShortage{};
    MinQtyArray MinQtyOutCost{}, MinQtyOutStock{}, MinQtyOutShortage{};
    MinQtyArray MinQtyOwnHolding{}, MinQtyOutsideHolding{};
    // Models 11 and 12: stock held at exactly the capacity.
    LevelArray CappedQty{}, CappedBackorder{}, CappedRatio{}, CappedCost{};
    MinQtyArray CappedMinBackorder{}, CappedMinRatio{}, CappedMinCost{};
    double CappedBestQty = 0, CappedBestPrice = 0, CappedBestStockRatio = 0;
    double CappedBestBackorder = 0, CappedBestCost = 0;
    QString CappedBestLabel;
    // Models 8 and 9: ordering exactly the capacity at the price of its level.
    double CapLevelPrice = 0, CapLevelCost = 0;

    // Set A, unlimited store.
    AltArray AltTotal{}, AltQty{}, AltCost{}, AltMaxStock{}, AltServicePct{}, AltMaxShortage{};
    AltArray AltOrderingCost{}, AltHoldingCost{}, AltShortageCost{};
    // Set B, capacity limit.
    AltArray CapAltTotal{}, CapAltQty{}, CapAltCost{}, CapAltMaxStock{}, CapAltServicePct{};
    AltArray CapAltMaxShortage{}, CapAltOrderingCost{}, CapAltHoldingCost{}, CapAltShortageCost{};
    // Set C, own and outside store.
    AltArray OutAltTotal{}, OutAltQty{}, OutAltCost{}, OutAltMaxStock{}, OutAltServicePct{};
    AltArray OutAltMaxShortage{}, OutAltOrderingCost{}, OutAltHoldingCost{}, OutAltShortageCost{};
    AltArray OutAltOwnHolding{}, OutAltOutsideHolding{};
    // Price and label of the set copied last.
    AltArray AltPrice{};
    std::array<QString, 7> AltLabel{};

    // Optimum of each set.
    double OptQty = 0, OptTotal = 0, OptCost = 0, OptOrders = 0, OptPurchase = 0;
    double OptMaxStock = 0, OptMaxShortage = 0, OptServicePct = 0;
    double CapOptQty = 0, CapOptTotal = 0, CapOptCost = 0, CapOptOrders = 0, CapOptPurchase = 0;
    double CapOptMaxStock = 0, CapOptMaxShortage = 0, CapOptServicePct = 0;
    double OutOptQty = 0, OutOptTotal = 0, OutOptCost = 0, OutOptOrders = 0, OutOptPurchase = 0;
    double OutOptMaxStock = 0, OutOptMaxShortage = 0, OutOptServicePct = 0;
    // Model 12: outside stock at the peak and the four cost parts of its solver.
    double OutOptOutsideStock = 0;
    double OutOptOrdering = 0, OutOptOwnHolding = 0, OutOptOutsideHolding = 0, OutOptShortage = 0;
    OutsideShortageParts PartsAt{};  // of the last OutsideShortageCostAt

    // --- flags --------------------------------------------------------------------
    bool CapInBase = false, CapInLevel1 = false, CapInLevel2 = false;  // level of C
    bool CapExceeded = false;   // the capacity binds
    bool OptInLevel0 = false, OptInLevel1 = false, OptInLevel2 = false;

};

struct OptBestState : OptDiscountResults {
    // --- model -------------------------------------------------------------
    quint16 OptModel = 0;       // 1 … 12
    bool OutsideStoreOn = false;
    bool OptInputOk = false;

    // --- inputs (0 or more) ------------------------------------------------
    double OptDemand = 0;         // M
    double OptFixCost = 0;        // F
    double OptCapacity = 0;       // C
    double OptPrice = 0;          // p
    double OptHoldRate = 0;       // rE, % of the price per period
    double OptOutsideRate = 0;    // rF
    double OptBackorderRate = 0;  // rV
    double DiscountQty1 = 0;      // m1, whole part of the entry
    double DiscountPrice1 = 0;    // p1
    double DiscountQty2 = 0;      // m2
    double DiscountPrice2 = 0;    // p2
    double BasePrice = 0;         // p0 = p for the discount models

    // --- derived --------------------------------------------------------------
    double OptHoldCost = 0;         // lE = rE / 100 * p
    double OptOutsideHoldCost = 0;  // lF = p * rF / 100
    double OptBackorderCost = 0;    // v = p * rV / 100
    double OptPurchaseCost = 0;     // M * the price evaluated

    // --- models 1 to 6 -----------------------------------------------------------
    double EoqQty = 0, EoqCost = 0, EoqOrders = 0;
    double ShortageFactor = 0, EoqStock = 0, EoqShortage = 0, EoqServiceLevel = 0;
    double EoqOrderingCost = 0, EoqHoldingCost = 0, EoqShortageCost = 0;
    double CapQty = 0, CapStock = 0, CapShortage = 0, CapServiceLevel = 0, CapOrders = 0;
    double CapOrderingCost = 0, CapHoldingCost = 0, CapShortageCost = 0, CapTotalCost = 0;
    double OutQty = 0, OutStock = 0, OutCost = 0, OutOrders = 0, OutShortage = 0;
    double OutServiceLevel = 0, OutOrderingCost = 0, OutOwnHoldingCost = 0;
    double OutShortageCost = 0, OutStoreHoldingCost = 0, OutStoreQty = 0;
    double OutCostGap = 0, OutRoot = 0;

    // --- handed to the cost tables ------------------------------------------------
    // Model 2's sheet: ordering exactly the capacity.
    double Model2CapCost = 0, Model2CapOrders = 0;

    // The service level that models 4 and 5 compute and the sheets of
    // models 6 and 12 copy in; "Servicegrad" proposes it.
    double OptServiceLevel = 0;
    double TableStartValue = 0;      // service level in %
    bool ServiceLevelGiven = false;  // the user entered the service level
    bool CostGridOutput = false;     // true: cost components, false: totals

    // Cost rows 1 … 11 of the tables of models 3 and 9 (own and outside
    // store), which the cost-detail toggle writes into columns 5 to 7.
    using TableRowArray = std::array<double, 12>;
    TableRowArray RowOrderingCost{}, RowOwnStoreCost{}, RowOutsideStoreCost{};
    TableRowArray RowPurchaseCost{};  // model 9: the row's purchase at its price

    // --- chart samples written by the cost tables ----------------------------------
    SampleArray SampleTotal{}, SampleOrderHold{}, SampleOrdering{}, SampleHolding{};
    SampleArray SampleBackorder{}, SampleCostSum{};  // shortage models

    // --- the last cost table, read by the charts -------------------------------------
    double TableStep = 0;        // quantity step between rows; samples advance by a twelfth
    double TableQty = 0;         // quantity of the current row or sample
    double TableOptimumQty = 0;  // the table is built around it
    double OptimumCostSum = 0;   // ordering + holding + backorder cost of the optimum row
    double OptimumTotalCost = 0; // the same plus the purchase
    double OutsideOptimumCost = 0;  // model 3: ordering + both holding costs at OutQty
    // Costs at the optimum quantity of models 6 to 12, where the charts
    // split their curves and place the marker.
    double OptPointOrdering = 0;
    double OptPointHolding = 0;       // models 7 to 9 (model 9 with outside store: both stores)
    double OptPointShortHolding = 0;  // shortage models: holding cost
    double OptPointShortage = 0;      // shortage models: backorder cost
    // Axis bounds of the charts of models 9 to 12, from the rows and samples.
    double CurveMaxSum = 0;       // largest upper-chart sum
    double CurveMaxTotal = 0;     // largest value put into SampleTotal
    double CurveMinPurchase = 0;  // smallest purchase of a row or sample
    // Models 10 to 12: the costs when ordering exactly DiscountQty1/2 at
    // its price and the table's service level (index 1, 2).
    MinQtyArray MinQtyHoldingPart{}, MinQtyShortagePart{}, MinQtyCostAtService{};

    void Reset() { *this = OptBestState{}; }
};

// --- model choice ---------------------------------------------------------------

struct OptModelOptions {
    bool capacity = false;  // "Kapazitätsbeschränkungen des Eigenlagers"
    bool outside = false;   // "Nutzungmöglichkeiten eines Fremdlagers"
    bool shortage = false;  // "Verzugsmengen"
    bool discount = false;  // "Mengenrabatten des Lieferers"
};

// What the input panel shows for one model.
struct OptModelSetup {
    quint16 model = 0;
    bool outsideStoreOn = false;
    bool capacityField = false;      // input 3
    bool outsideRateField = false;   // input 6
    bool backorderRateField = false; // input 7
    bool serviceButton = false;      // "Servicegrad"
    bool discountPanel = false;
    QString discountPriceCaption;    // "Stückpreis in €" / "Stückpreis €"; empty without discounts
    QString gridTitle;
    QStringList memo;
};

// The model of the four options; a combination that names no model (an
// outside store without the capacity limit) keeps previousModel.
OptModelSetup SetupOptModel(const OptModelOptions& options, quint16 previousModel,
                            const QString& currencySign);

// Opening the panel: no outside store, the first chart samples cleared.
void ResetOptResults(OptBestState& s);

// --- input check --------------------------------------------------------------------

// The edits in the order they are read: EditOptBestEin1 … 7, then
// EditRabatt1, EditRabatt1a, EditRabatt2, EditRabatt2a.
enum class OptField {
    Demand, FixCost, Capacity, Price, HoldRate, OutsideRate, BackorderRate,
    Rabatt1, Rabatt1a, Rabatt2, Rabatt2a
};
inline constexpr int OptFieldCount = 11;

struct OptInputError {
    QString message;
    std::optional<OptField> focus;  // none for the store-rate rule
};

// Reads and checks the texts (indexed by OptField) for s.OptModel and
// s.OutsideStoreOn; an empty text read becomes "0" in texts, which the
// form writes back. Sets s.OptInputOk; values stored before a failure stay.
std::optional<OptInputError> CheckOptInputs(OptBestState& s, std::array<QString, OptFieldCount>& texts);

// --- optimum -------------------------------------------------------------------------

// The optimum of s.OptModel from the checked inputs.
void ComputeOptimum(OptBestState& s);

// Closed-form solvers at the given cost rates (M, F, C of s).
double EconomicOrderQty(const OptBestState& s, double l);
double MinOrderHoldingCost(const OptBestState& s, double l);
double ShortageOptQty(const OptBestState& s, double l, double v);
double ShortageMaxStock(const OptBestState& s, double l, double v);
double ShortageServiceRatio(const OptBestState& s, double l, double v);
double ShortageMinCost(const OptBestState& s, double l, double v);
double ShortageCapacityQty(const OptBestState& s, double l, double v);
double CapacityOutsideQty(const OptBestState& s, double lE, double lF);
double CapacityOutsideCost(const OptBestState& s, double q, double lE, double lF);

// Sorts Alternatives[lo … hi] ascending by Total (partition sort with the
// middle record as pivot; equal totals end up in the order it leaves).
void SortAlternatives(OptBestState& s, int lo, int hi);
// Clears every result of the discount models before a new computation.
void ResetDiscountResults(OptBestState& s);

// Model 12: the optimum with own and outside store and shortages at the
// current cost rates OptHoldCost, OptOutsideHoldCost, OptBackorderCost.
void SolveOutsideShortage(OptBestState& s);
// Model-12 cost without purchase when exactly q is ordered at price x; the
// parts stay in s.PartsAt.
double OutsideShortageCostAt(OptBestState& s, double q, double x);
// Set the rates to those at price x, solve, and return one figure.
double OutsideShortageQtyAt(OptBestState& s, double x);
double OutsideShortageTotalAt(OptBestState& s, double x);
double OutsideShortageStockAt(OptBestState& s, double x);
double OutsideShortageRatioAt(OptBestState& s, double x);
// Model 12 when the unlimited stock does not fit: set C and its optimum.
void SolveModel12Alternatives(OptBestState& s);
// Model 12 when it fits: set C := set A.
void CopyUnlimitedOptimum(OptBestState& s);
// After ComputeOptimum of model 12: one of the two above.
void SolveModel12OutsideStore(OptBestState& s);

// --- evaluation --------------------------------------------------------------------

// The buttons an evaluation shows beside "Neue Eingabe", "Grafik",
// "Basisdaten" and "Optimum".
struct OptEvaluationView {
    bool detailButton = false;      // "Gesamtkosten"
    bool comparisonButton = false;  // "Kostenvergleich"
};

// One evaluation: the optimum (model 12 with its outside store), then the
// start of the cost table (TableStartValue, ServiceLevelGiven,
// CostGridOutput) and the view buttons of the model.
OptEvaluationView EvaluateOptModel(OptBestState& s);
