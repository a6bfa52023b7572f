// Order-quantity models: model choice, input check, the closed-form optima
// of models 1 to 6 and the evaluation run. The discount models live in
// U_OptBestDiscount.cpp.
#include "procurement/U_OptBest.h"

#include "rtl/Format.h"

#include <QHash>

#include <cmath>

namespace {

// --- explanation texts ---------------------------------------------------------

QString OptBestMemoLine(const QString& id)
{
    // Built once on first call, this table turns the ids in a model row's memo string into lines
    // of the explanation text; the T ids are blank spacer lines.
    static const QHash<QString, const char*> lines = {
        {"T0", ""},
        {"T1", " "},
        {"T2", "  "},
        {"T3", "   "},
        {"T4", "    "},
        {"T5", "     "},
        {"A1", "Mit diesem Programm können Sie die"},
        {"A2", "OPTIMALE BESTELLMENGE"},
        {"A3", "(GRUNDMODELL)"},
        {"A4", "OPTIMALE BESTELLMENGE BEI BEGRENZTER LAGERKAPAZITÄT"},
        {"A5", "BEI BEGRENZTER KAPAZITÄT DES EIGENLAGERS UND NUTZUNG EINES FREMDLAGERS"},
        {"A6", "OPTIMALE BESTELLMENGE BEI BERÜCKSICHTIGUNG VON FEHLMENGEN (VERZUGSMENGEN)"},
        {"A7", "BEI BERÜCKSICHTIGUNG VON FEHLMENGEN UND BEGRENZTER LAGERKAPAZITÄT"},
        {"A8", "BEI MENGENABHÄNGIGEN PREISEN (RABATTSTAFFEL)"},
        {"A9", "BEI MENGENABHÄNGIGEN PREISEN (RABATTSTAFFEL) UND BEGRENZTER LAGERKAPAZITÄT"},
        {"A10", "BEI RABATTSTAFFELUNG, BEGRENZTER EIGENLAGERKAPAZITÄT UND FREMDLAGERNUTZUNG"},
        {"A11", "BEI VERZUGSMENGEN (FEHLMENGEN) UND MENGENABHÄNGIGEN PREISEN (RABATTSTAFFEL)"},
        {"A12", "BEI VERZUGSMENGEN, MENGENABHÄNGIGEN PREISEN UND BESCHRÄNKTER LAGERKAPAZITÄT"},
        {"B1", "berechnen und grafisch bestimmen."},
        {"B2", "berechnen und  grafisch bestimmen."},
        {"B3", "berechnen und grafisch ermitteln."},
        {"C1", "Außerdem können die bei unterschiedlichen Bestellmengen"},
        {"C2", "anfallenden Kosten miteinander verglichen werden."},
        {"D0", "Es werden folgende Annahmen getroffen:"},
        {"D1", "- Das Unternehmen soll immer lieferfähig sein (keine Fehlmengen)."},
        {"D2", "- Das Unternehmen verzichtet auf eine ständige rechtzeitige Lieferfähigkeit."},
        {"D3", "Dies führt einerseits zu einer Reduzierung der Lagerkosten. Andererseits"},
        {"D4", "entstehen dadurch Verzugsmengen und Kosten für die verspätete Lieferung."},
        {"D5", "- Der Bedarf für eine bestimmte Periode (z.B. Jahresbedarf) ist bekannt."},
        {"D6", "- Der Lieferer gewährt Mengenrabatt."},
        {"D7", "- Der Bestand nimmt täglich um die gleiche Menge ab (konstanter Verbrauch)."},
        {"D8", "- Die Kapazität des Eigenlagers ist begrenzt."},
        {"D9", "- Ein Fremdlager wird nicht in Anspruch genommen."},
        {"D10", "- Es kann ein Fremdlager in Anspruch genommen werden."},
        {"D11", "- Die Bestell- und Lagerkosten sind bekannt."},
        {"D12", "- Die Bestell- , Lager- und Verzugskosten sind bekannt."},
        {"E1", "- Die Lagerkosten werden auf den durchschnittlichen Lagerbestand bezogen."},
        {"E2",
         "- Die Lager- / Verzugskosten werden auf die  Summe der Lager- / Verzugsmenge bezogen."},
        {"E3", "- Die Lager- / Verzugskosten werden auf die durchschnittliche Lager- / "
               "Verzugsmenge bezogen."},
        {"E4", "- Die Lager- / Verzugskosten werden auf die durchschnittlichen Lager- / "
               "Verzugsmenge bezogen."},
        {"E5",
         "- Die Lager- / Verzugskosten werden auf die mittlere Lager- / Verzugsmenge bezogen."},
    };
    // The texts hold umlauts, hence fromUtf8; an id missing from the table yields the default
    // instead of failing.
    return QString::fromUtf8(lines.value(id, ""));
}

// There is one row per model, holding the grid title and whether inputs 3 (capacity), 6 (outside
// rate) and 7 (backorder rate) are shown. memo is a list of ids separated by single spaces, which
// SetupOptModel splits and resolves through OptBestMemoLine.
struct OptBestModelRow {
    const char* title;
    bool capacityField, outsideRateField, backorderRateField;
    const char* memo;  // line ids
};

// Index 0 is model 1.
const OptBestModelRow kOptBestModels[12] = {
    {"OPTIMALE BESTELLMENGE (GRUNDMODELL)", false, false, false,
     "T1 A1 T1 A2 A3 T0 B1 T0 C1 C2 T0 D0 D1 D5 D7 D11 E1"},
    {"OPTIMALE BESTELLMENGE BEI BEGRENZTER LAGERKAPAZITÄT", true, false, false,
     "T1 A1 T0 A4 T0 B1 T0 C1 C2 T0 D0 D1 D5 D7 D8 D9 D11 E1"},
    {"OPTIMALE BESTELLMENGE BEI NUTZUNG VON EIGEN- UND FREMDLAGER", true, true, false,
     "T1 A1 T1 A2 A5 T1 B1 C1 C2 D0 D1 D5 D7 D8 D10 D11 E1"},
    {"OPTIMALE BESTELLMENGE MIT FEHLMENGEN", false, false, true,
     "T1 A1 A6 B1 T3 C1 C2 T5 D0 D2 D3 D4 D5 D7 D12 E2"},
    {"OPTIMALE BESTELLMENGE MIT FEHLMENGEN BEI BEGRENZTER LAGERKAPAZITÄT", true, false, true,
     "T1 A1 T4 A2 T5 A7 B1 T3 D0 D2 D3 D4 D5 D7 D8 D9 D12 E3"},
    {"OPTIMALE BESTELLMENGE MIT FEHLMENGEN BEI EIGEN- UND FREMDLAGERUNG", true, true, true,
     "T1 A1 T0 A2 A7 T3 B1 T4 D0 D2 D3 D4 D5 D7 D8 D10 D12 E4"},
    {"OPTIMALE BESTELLMENGE BEI RABATTSTAFFELUNG", false, false, false,
     "T1 A1 T2 A2 A8 T3 B1 T4 C1 C2 D0 D1 D5 D6 D7 D11 E1"},
    {"OPTIMALE BESTELLMENGE BEI RABATTSTAFFELUNG UND BEGRENZTER LAGERKAPAZITÄT", true, false, false,
     "T1 A1 T5 A2 A9 T4 B1 T4 C1 C2 T4 D0 D1 D5 D6 D7 D8 D9 D11 E1"},
    {"OPTIMALE BESTELLMENGE BEI RABATTSTAFFELUNG UND NUTZUNG EINES FREMDLAGERS", true, true, false,
     "T1 A1 T5 A2 A10 T5 B1 T5 C1 C2 T5 D0 D1 D5 D6 D7 D8 D10 D11 E1"},
    {"OPTIMALE BESTELLMENGE MIT VERZUGSMENGEN UND RABATTSTAFFELUNG", false, false, true,
     "T1 A1 T5 A2 A11 T5 B1 T5 C1 C2 D0 D2 D5 D6 D7 D12 E5"},
    {"OPTIMALE BESTELLMENGE MIT VERZUGSMENGEN UND RABATTSTAFFELUNG", true, false, true,
     "T1 A1 T5 A2 A12 T5 B2 T5 C1 C2 D0 D2 D5 D6 D7 D8 D9 D12 E5"},
    {"OPTIMALE BESTELLMENGE MIT VERZUGSMENGEN, RABATTEN, EIGEN- UND FREMDLAGERUNG", true, true,
     true, "T1 T5 A2 A12 T5 B3 T5 C1 C2 D0 D2 D5 D6 D7 D8 D10 D12 E4"},
};

// With OptModel = 1 + capacity + outside + 3 * shortages + 6 * discounts, the shortage option
// gives 4 to 6 without discounts and 10 to 12 with them.
bool OptBestIsShortageModel(int model)
{
    return model == 4 || model == 5 || model == 6 || model >= 10;
}

// --- models 1 to 6 ---------------------------------------------------------------

void OptBestBasicEoq(OptBestState& s)
{
    // Worked example: M = 1000, F = 50, lE = 4 gives EoqQty = sqrt(25000) ≈ 158.11, EoqCost =
    // sqrt(400000) ≈ 632.46 (ordering plus holding, no purchase) and EoqOrders ≈ 6.32.
    const double M = s.OptDemand, F = s.OptFixCost, lE = s.OptHoldCost;
    // A holding cost of 0 would divide by zero in the quantity, so all three results are zeroed
    // instead.
    if (lE == 0) {
        s.EoqQty = s.EoqCost = s.EoqOrders = 0;
        return;
    }
    s.EoqCost = std::sqrt(2 * F * M * lE);
    s.EoqQty = std::sqrt(2 * F * M / lE);
    // The quantity is 0 when F or M is 0, and the order count is then kept at 0 rather than
    // divided.
    s.EoqOrders = s.EoqQty == 0 ? 0 : M / s.EoqQty;
}

// Model 3 fills three result sets: the basic optimum, ordering exactly the capacity (Cap*), and
// the optimum with the overflow held in the outside store (Out*).
void OptBestModel3(OptBestState& s)
{
    const double M = s.OptDemand, F = s.OptFixCost, C = s.OptCapacity;
    const double lE = s.OptHoldCost, lF = s.OptOutsideHoldCost;
    OptBestBasicEoq(s);
    s.CapQty = C;
    if (C <= 0) {
        s.CapTotalCost = 0;
        s.CapOrders = 0;
    } else {
        // Ordering exactly C holds C/2 on average and orders M/C times. With C = 100 and the
        // figures above, that is 50 · 4 + 10 · 50 = 700.
        s.CapTotalCost = C / 2 * lE + M / C * F;
        s.CapOrders = M / C;
    }
    // Example with C = 100 and lF = 5: (100000 − (4 − 5) · 10000) / 5 = 22000, so OutQty ≈ 148.32.
    s.OutQty = lF <= 0 ? 0 : std::sqrt((2 * M * F - (lE - lF) * C * C) / lF);
    s.OutOrders = s.OutQty <= 0 ? 0 : M / s.OutQty;
    if (s.OutQty == 0) {
        s.OutCost = 0;
    } else {
        const double q = s.OutQty;
        // The outside stock runs from q − C down to 0 during the share (q − C)/q of a cycle,
        // giving (q − C)²/(2q) · lF. The own store stays full at C during that share and then
        // falls from C to 0 during C/q. Ordering cost is added on top.
        s.OutCost = (q - C) * (q - C) / (2 * q) * lF + (C / 2) * (C / q) * lE +
                    ((q - C) / q) * C * lE + F * s.OutOrders;
    }
}

// Models 4 to 6: the unconstrained optimum with planned shortages.
void OptBestShortageEoq(OptBestState& s, bool withParts)
{
    // f = sqrt((lE + v)/v) is at least 1 when v > 0. v = 0 gives f = 0, and every result is then
    // zeroed. Example: lE = 4, v = 12 gives f ≈ 1.1547.
    const double M = s.OptDemand, F = s.OptFixCost, lE = s.OptHoldCost, v = s.OptBackorderCost;
    const double f = v == 0 ? 0 : std::sqrt((lE + v) / v);
    s.ShortageFactor = f;
    if (f == 0 || lE == 0) {
        s.EoqStock = s.EoqCost = s.EoqQty = 0;
    } else {
        // The peak stock is the basic quantity divided by f, and the order quantity is the basic
        // quantity times f. With M = 1000, F = 50, lE = 4, v = 12 this gives S ≈ 136.93 and q ≈
        // 182.57.
        s.EoqStock = std::sqrt(2 * F * M / lE) / f;
        // Only with withParts (models 5 and 6) does the cost include the purchase and the three
        // cost parts get filled; model 4 leaves both out.
        s.EoqCost = std::sqrt(2 * F * M * lE) / f + (withParts ? s.OptPurchaseCost : 0);
        s.EoqQty = std::sqrt(2 * F * M / lE) * f;
    }
    const double q = s.EoqQty, S = s.EoqStock;
    if (q == 0) {
        s.EoqOrders = s.EoqServiceLevel = 0;
        if (withParts)
            s.EoqHoldingCost = s.EoqShortageCost = s.EoqOrderingCost = 0;
    } else {
        s.EoqOrders = M / q;
        // This is the share of demand served from stock, in %. In the example it is 136.93 · 100 /
        // 182.57 = 75, which equals 100 / f².
        s.EoqServiceLevel = S * 100 / q;
        if (withParts) {
            // Stock S is held for S/q of the cycle with average S/2, giving S²/(2q). The backorder
            // q − S builds up over the rest of the cycle in the same way.
            s.EoqHoldingCost = S * S / (2 * q) * lE;
            s.EoqShortageCost = (q - S) * (q - S) / (2 * q) * v;
            s.EoqOrderingCost = s.EoqOrders * F;
        }
    }
    s.EoqShortage = q - S;
}

// Models 5 and 6 when the optimal stock does not fit: the stock peaks at C.
void OptBestCapacityBound(OptBestState& s)
{
    // This is the optimum when the stock peak is fixed at C. It is reached only when C < EoqStock,
    // which requires EoqStock > 0 and therefore v > 0, so the division is defined. Example with C
    // = 100: (160000 + 100000) / 12 ≈ 21666.7, so q ≈ 147.20.
    const double M = s.OptDemand, F = s.OptFixCost, C = s.OptCapacity;
    const double lE = s.OptHoldCost, v = s.OptBackorderCost;
    s.CapQty = std::sqrt((C * C * v + C * C * lE + 2 * M * F) / v);
    s.CapStock = C;
    // The shortage is whatever exceeds the capacity; it is held at 0 if the quantity were below C.
    s.CapShortage = s.CapQty >= C ? s.CapQty - C : 0;
    const double q = s.CapQty;
    if (q == 0) {
        // On a zero quantity only these three are cleared; the cost parts keep their earlier
        // values.
        s.CapOrders = s.CapServiceLevel = s.CapTotalCost = 0;
        return;
    }
    s.CapOrders = M / q;
    s.CapServiceLevel = C * 100 / q;
    s.CapHoldingCost = C * C / (2 * q) * lE;
    s.CapShortageCost = s.CapShortage * s.CapShortage / (2 * q) * v;
    s.CapOrderingCost = s.CapOrders * F;
    s.CapTotalCost = s.CapOrderingCost + s.CapHoldingCost + s.CapShortageCost + s.OptPurchaseCost;
}

// This is model 6 with the stock above C moved to the outside store, where d = lF − lE is set by
// ComputeOptimum. It divides by C, which is why ComputeOptimum replaces a capacity of 0 with a
// tiny positive value. It runs after OptBestCapacityBound and reads the Eoq* results.
void OptBestModel6OutsideStore(OptBestState& s)
{
    const double M = s.OptDemand, F = s.OptFixCost, C = s.OptCapacity;
    const double lE = s.OptHoldCost, lF = s.OptOutsideHoldCost, v = s.OptBackorderCost;
    const double d = s.OutCostGap;
    s.OutRoot = std::sqrt((2 * M * F * lF / (C * C) + lE * d) * (lF / v + 1) + d * d);
    // b is the backorder quantity. q then follows from b and C, and the stock peak is S = q − b.
    const double b = (s.OutRoot - d) / (lF + v) * C;
    s.OutShortage = b;
    const double q = (v / lF + 1) * b + (1 - lE / lF) * C;
    s.OutQty = q;
    const double S = q - b;
    s.OutStock = S;
    // The outside store holds only the part of the peak above C.
    s.OutStoreQty = S >= C ? S - C : 0;
    if (q == 0) {
        s.OutOrders = s.OutServiceLevel = s.OutCost = 0;
    } else {
        s.OutOrders = M / q;
        s.OutServiceLevel = S * 100 / q;
        s.OutStoreHoldingCost = (s.OutStoreQty / 2) * (s.OutStoreQty / q) * lF;
        // Without outside stock, the own store holds the triangle S²/(2q). With outside stock, the
        // own store holds the C²/(2q) triangle plus the full C while outside stock remains, which
        // lasts ((q − b) − C)/q of the cycle.
        s.OutOwnHoldingCost = s.OutStoreQty == 0
                                  ? S * S * lE / (2 * q)
                                  : C * C * lE / (2 * q) + ((q - b) - C) * C * lE / q;
        s.OutShortageCost = b * b / (2 * q) * v;
        s.OutOrderingCost = s.OutOrders * F;
        s.OutCost = s.OutOrderingCost + s.OutOwnHoldingCost + s.OutStoreHoldingCost +
                    s.OutShortageCost + s.OptPurchaseCost;
    }
    // With equal rates d is 0 and which store holds the stock makes no difference. The
    // unconstrained optimum then applies, and since this runs only when C < EoqStock, EoqStock − C
    // is positive. The Eoq* cost parts were filled because model 6 calls OptBestShortageEoq with
    // withParts.
    if (lE == lF) {
        // Both stores cost the same: the unconstrained optimum, its stock
        // split between them.
        s.OutQty = s.EoqQty;
        s.OutOrders = s.EoqOrders;
        s.OutServiceLevel = s.EoqServiceLevel;
        s.OutCost = s.EoqCost;
        s.OutShortageCost = s.EoqShortageCost;
        s.OutOrderingCost = s.EoqOrderingCost;
        s.OutStock = s.EoqStock;
        s.OutShortage = s.EoqShortage;
        s.OutStoreQty = s.EoqStock - C;
        s.OutStoreHoldingCost = (s.OutStoreQty / 2) * (s.OutStoreQty / s.EoqQty) * lF;
        s.OutOwnHoldingCost =
            C * C * lE / (2 * s.EoqQty) + ((s.EoqQty - s.EoqShortage) - C) * C * lE / s.EoqQty;
    }
}

}  // namespace

// --- model choice -------------------------------------------------------------------

OptModelSetup SetupOptModel(const OptModelOptions& o, quint16 previousModel,
                            const QString& currencySign)
{
    // The model number is computed from the options. Examples: capacity alone gives 2; capacity,
    // outside store and shortages give 6; all four options give 12; discounts alone give 7.
    OptModelSetup r;
    r.model = previousModel;
    // An outside store without the capacity limit names no model, so previousModel is kept for
    // that combination.
    if (!o.outside || o.capacity)
        r.model = quint16(1 + int(o.capacity) + int(o.outside) + 3 * int(o.shortage) +
                          6 * int(o.discount));
    r.outsideStoreOn = o.outside;
    // With previousModel 0 and no valid combination, the setup returns with its defaults and only
    // model and outsideStoreOn are set.
    if (r.model < 1 || r.model > 12)
        return r;  // no model chosen yet: every field stays as it is
    const OptBestModelRow& row = kOptBestModels[r.model - 1];
    r.capacityField = row.capacityField;
    r.outsideRateField = row.outsideRateField;
    r.backorderRateField = row.backorderRateField;
    r.serviceButton = OptBestIsShortageModel(r.model);
    // The discount panel belongs to models 7 to 12, and only model 7's price caption carries "in "
    // before the currency sign.
    r.discountPanel = r.model >= 7;
    if (r.discountPanel)
        r.discountPriceCaption =
            (r.model == 7 ? QStringLiteral("Stückpreis in ") : QStringLiteral("Stückpreis ")) +
            currencySign;
    r.gridTitle = QString::fromUtf8(row.title);
    for (const QString& id : QString::fromLatin1(row.memo).split(QLatin1Char(' ')))
        r.memo << OptBestMemoLine(id);
    return r;
}

// Only the outside-store flag and the four non-shortage sample arrays are cleared here.
void ResetOptResults(OptBestState& s)
{
    s.OutsideStoreOn = false;
    for (int i = 0; i < 12; ++i)
        s.SampleTotal[i] = s.SampleOrderHold[i] = s.SampleOrdering[i] = s.SampleHolding[i] = 0;
}

// --- input check -----------------------------------------------------------------------

std::optional<OptInputError> CheckOptInputs(OptBestState& s,
                                            std::array<QString, OptFieldCount>& texts)
{
    // At most one error is recorded. The field loop breaks on its first failure, and both the
    // store-rate rule and the discount chain run only while OptInputOk still holds.
    s.OptInputOk = true;
    std::optional<OptInputError> error;
    auto fail = [&](const QString& message, std::optional<OptField> focus) {
        s.OptInputOk = false;
        error = OptInputError{message, focus};
    };
    // Empty becomes "0"; false when the text is no number.
    auto read = [&texts](OptField f, double& value) {
        // This is a reference into texts, so a "0" written here reaches the form that writes the
        // texts back.
        QString& text = texts[int(f)];
        if (text.isEmpty())
            text = QStringLiteral("0");
        return rtl::TryStrToFloat(text, value);
    };

    static const char* const messages[] = {
        "Bitte Bedarf überprüfen!",
        "Bitte Fixkosten überprüfen!",
        "Bitte Lagerkapazität überprüfen!",
        "Bitte Einstandspreis überprüfen!",
        "Bitte Lagerkostensatz überprüfen!",
        "Bitte Fremdlagerkostensatz überprüfen!",
        "Bitte Verzugskostensatz überprüfen!",
    };
    // messages, targets, zeroMessages and needed are all indexed by OptField 0 to 6 and must keep
    // the enum's order.
    double* const targets[] = {&s.OptDemand,   &s.OptFixCost,     &s.OptCapacity,     &s.OptPrice,
                               &s.OptHoldRate, &s.OptOutsideRate, &s.OptBackorderRate};
    // Figures the optimum cannot do without: at 0 every model gives an
    // order quantity of 0, which no one can order. The capacity and the
    // backorder rate count only where their restriction is ticked; the
    // outside rate is held above 0 by the rule of the two stores.
    static const char* const zeroMessages[] = {
        "Der Bedarf muß größer als 0 sein.\nBitte korrigieren !",
        "Die fixen Kosten je Bestellung müssen größer als 0 sein.\nBitte korrigieren !",
        "Die Kapazität des Eigenlagers muß größer als 0 sein.\nBitte korrigieren !",
        "Der Einstandspreis muß größer als 0 sein.\nBitte korrigieren !",
        "Der Lagerkostensatz muß größer als 0 sein.\nBitte korrigieren !",
        nullptr,
        "Der Verzugskostensatz muß größer als 0 sein.\nBitte korrigieren !",
    };
    const bool modelKnown = s.OptModel >= 1 && s.OptModel <= 12;
    const OptBestModelRow* row = modelKnown ? &kOptBestModels[s.OptModel - 1] : nullptr;
    // If the model is not 1 to 12, row is null and the zero checks are skipped; the outside rate
    // is never checked against 0.
    const bool needed[] = {true, true,  row && row->capacityField,     true,
                           true, false, row && row->backorderRateField};
    for (int i = 0; i < 7; ++i) {
        double value = 0;
        // No demand, cost, capacity, price or rate is below 0: a negative
        // one is refused, never taken as its absolute value.
        if (!read(OptField(i), value) || !std::isfinite(value) || value < 0) {
            fail(QString::fromUtf8(messages[i]), OptField(i));
            break;
        }
        *targets[i] = value;
        if (modelKnown && needed[i] && value == 0) {
            fail(QString::fromUtf8(zeroMessages[i]), OptField(i));
            break;
        }
    }

    if (s.OptInputOk) {
        // Price times rate, then the hundredth: as the tables and the
        // discount solvers compute a rate's cost, so all show one figure.
        s.OptHoldCost = s.OptPrice * s.OptHoldRate / 100;
        s.OptOutsideHoldCost = s.OptPrice * s.OptOutsideRate / 100;
        s.OptBackorderCost = s.OptPrice * s.OptBackorderRate / 100;
        // The outside store may cost the same as the own store but not less. This rule has no
        // single field to focus, so focus stays empty.
        if (s.OutsideStoreOn && s.OptHoldRate > s.OptOutsideRate)
            fail(QStringLiteral("Die Kosten für das Fremdlager dürfen nicht kleiner als \n"
                                "die Kosten für das Eigenlager sein.  Bitte korrigieren !"),
                 std::nullopt);
    }

    // BasePrice is set for every discount model before the chain, even when the earlier checks
    // failed.
    if (s.OptModel >= 7 && s.OptModel <= 12) {
        s.BasePrice = s.OptPrice;
        // The refusal names the field and what it takes.
        auto discountMessage = [](int step, const QString& field, const QString& taken) {
            return QStringLiteral("Bitte Eingabe Rabatt überprüfen!\n%1. Rabattstufe, %2: %3")
                .arg(step)
                .arg(field, taken);
        };
        double value = 0;
        // A negative price would give negative holding costs under the
        // square roots; 0 stays allowed.
        auto readPrice = [&](OptField f, double& target) {
            // value is shared with read's output. A price is refused only if it is not a number or
            // is below 0; the ordering against the earlier price is checked separately.
            if (!read(f, value) || value < 0) {
                const bool first = f == OptField::Rabatt1a;
                fail(discountMessage(first ? 1 : 2, QStringLiteral("Preis mit Rabatt"),
                                     first ? QStringLiteral("eine Zahl ab 0, kleiner als der "
                                                            "Grundpreis")
                                           : QStringLiteral("eine Zahl ab 0, kleiner als der "
                                                            "Preis der 1. Rabattstufe")),
                     f);
                return false;
            }
            target = value;
            return true;
        };
        // A minimum quantity is whole pieces: one with decimals is
        // refused, never cut silently.
        auto readQty = [&](OptField f, double& target) {
            // A minimum quantity with decimals is refused. Negative whole numbers pass here and
            // are caught by the "greater than" checks that follow.
            if (!read(f, value) || value != std::trunc(value)) {
                const bool first = f == OptField::Rabatt1;
                // The hint's lower bound is 1 for the first level and m1 for the second, printed
                // without decimals.
                const double least = first ? 1 : s.DiscountQty1;
                fail(discountMessage(first ? 1 : 2, QStringLiteral("Mindestabnahme (Stück)"),
                                     QStringLiteral("eine ganze Zahl größer als ") +
                                         rtl::Format(QStringLiteral("%.0n"), {least})),
                     f);
                return false;
            }
            target = value;
            return true;
        };
        // The immediately invoked lambda lets each check end the chain with return. The order
        // matters because each rule compares against the value read just before it: m1 > 1, p1 <
        // p0, m2 > m1, p2 < p1. Example: p0 = 20, m1 = 100, p1 = 19, m2 = 500, p2 = 18 passes,
        // while p2 = 19 is refused.
        [&] {
            if (!s.OptInputOk || !readQty(OptField::Rabatt1, s.DiscountQty1))
                return;
            if (!(s.DiscountQty1 > 1))
                return fail(QStringLiteral("       Die Mindestmenge muß größer als 1 Stück sein.\n"
                                           "Bitte korrigieren !"),
                            OptField::Rabatt1);
            if (!readPrice(OptField::Rabatt1a, s.DiscountPrice1))
                return;
            if (!(s.DiscountPrice1 < s.BasePrice))
                return fail(QStringLiteral("Der Preis der ersten Rabattstufe muß\n"
                                           "kleiner als der Grundpreis sein !"),
                            OptField::Rabatt1a);
            if (!readQty(OptField::Rabatt2, s.DiscountQty2))
                return;
            if (!(s.DiscountQty2 > s.DiscountQty1))
                return fail(QStringLiteral("Die Menge der 2. Rabattstufe muß größer\n"
                                           "als die Menge der 1. Rabattstufe sein !"),
                            OptField::Rabatt2);
            if (!readPrice(OptField::Rabatt2a, s.DiscountPrice2))
                return;
            if (!(s.DiscountPrice2 < s.DiscountPrice1))
                return fail(QStringLiteral("Der Preis der zweiten Rabattstufe muß kleiner \n"
                                           "als derjenige der ersten Rabattstufe sein !"),
                            OptField::Rabatt2a);
        }();
    }
    return error;
}

// --- optimum --------------------------------------------------------------------------------

void OptBestDiscountOptimum(OptBestState& s);  // U_OptBestDiscount.cpp

// Models 1 to 6 buy M at the undiscounted price; model 2 takes the basic optimum here.
void ComputeOptimum(OptBestState& s)
{
    const double M = s.OptDemand;
    switch (s.OptModel) {
    case 1:
    case 2:
        s.OptPurchaseCost = M * s.OptPrice;
        OptBestBasicEoq(s);
        break;
    case 3:
        s.OptPurchaseCost = M * s.OptPrice;
        OptBestModel3(s);
        break;
    case 4:
        s.OptPurchaseCost = M * s.OptPrice;
        OptBestShortageEoq(s, false);
        s.OptServiceLevel = s.EoqServiceLevel;
        break;
    case 5:
        s.OptPurchaseCost = M * s.OptPrice;
        OptBestShortageEoq(s, true);
        s.OptServiceLevel = s.EoqServiceLevel;
        // The capacity-bound solution runs only when the optimal stock does not fit; otherwise the
        // Cap* fields keep earlier values.
        if (s.OptCapacity < s.EoqStock)
            OptBestCapacityBound(s);
        break;
    case 6:
        // A capacity of 0 would divide by zero below: the stock then fits
        // nowhere but in the outside store.
        if (s.OptCapacity == 0)
            s.OptCapacity = 0.0000001;
        s.OptPurchaseCost = M * s.OptPrice;
        // The rate rule in CheckOptInputs keeps this gap at 0 or above when the outside store is
        // on.
        s.OutCostGap = s.OptOutsideHoldCost - s.OptHoldCost;
        OptBestShortageEoq(s, true);
        // The order of calls matters: OptBestModel6OutsideStore reads EoqStock, EoqQty and the
        // Eoq* cost parts set just above.
        if (s.OptCapacity < s.EoqStock) {
            OptBestCapacityBound(s);
            OptBestModel6OutsideStore(s);
        }
        break;
    default:
        // Any model number outside 1 to 12 computes nothing.
        if (s.OptModel >= 7 && s.OptModel <= 12)
            OptBestDiscountOptimum(s);
        break;
    }
}

// --- evaluation ------------------------------------------------------------------------------

void SolveModel12OutsideStore(OptBestState& s)
{
    // This compares set A's unconstrained stock peak, set by ComputeOptimum, with the capacity.
    if (s.OptMaxStock > s.OptCapacity)
        SolveModel12Alternatives(s);
    else
        CopyUnlimitedOptimum(s);
}

OptEvaluationView EvaluateOptModel(OptBestState& s)
{
    // The optimum must come first, because the model-12 step reads OptMaxStock from it and the
    // switch below reads the service levels.
    ComputeOptimum(s);
    if (s.OptModel == 12)
        SolveModel12OutsideStore(s);

    OptEvaluationView view;
    const double C = s.OptCapacity;
    // For models 5 and 6 the test C >= EoqStock mirrors ComputeOptimum's branch, so the table
    // starts from the service level of the solution actually computed.
    switch (s.OptModel) {
    case 4:
        s.TableStartValue = s.EoqServiceLevel;
        break;
    case 5:
        s.TableStartValue = C >= s.EoqStock ? s.EoqServiceLevel : s.CapServiceLevel;
        break;
    case 6:
        s.TableStartValue = C >= s.EoqStock ? s.EoqServiceLevel : s.OutServiceLevel;
        break;
    case 10:
    case 11:
        s.TableStartValue = s.OptServicePct;
        break;
    case 12:
        s.TableStartValue = s.OutOptServicePct;
        break;
    default:
        break;
    }
    // Shortage models start the table from the computed service level rather than a typed one, and
    // show cost components.
    if (OptBestIsShortageModel(s.OptModel)) {
        s.ServiceLevelGiven = false;
        s.CostGridOutput = true;
    }
    // Model 9 gets the detail button only when the capacity binds, that is, when C is below its
    // optimal quantity.
    view.detailButton =
        OptBestIsShortageModel(s.OptModel) || s.OptModel == 8 || (s.OptModel == 9 && C < s.OptQty);
    view.comparisonButton = s.OptModel >= 7 && s.OptModel <= 12;
    return view;
}
