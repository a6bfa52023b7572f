// Normal costing: overheads charged at normal rates against the actual
// overheads of the cost-centre sheet, per centre and for the whole scheme.
#include "costs/U_Bab.h"

#include "rtl/Cents.h"
#include "rtl/ExactDecimal.h"

#include "rtl/Format.h"

#include <cmath>

namespace {

// A deviation is labelled by its amount in cents, as shown, so rounding
// noise cannot flip its label; adding 0 turns a rounded -0 into 0.
double NormalCents(double value)
{
    return rtl::AsShown(value, 2) + 0.0;
}

// Normal minus actual on the figures' decimals, rounded once to cents: a
// deviation of exactly -0,005 is an Unterdeckung of 0,01, never the 0,00
// of a binary -0,00499….
double NormalDeviation(const rtl::Decimal& normal, const rtl::Decimal& actual)
{
    // The difference is taken in decimals and turned into a double only after rounding, so the
    // stored figure is exactly the cent amount shown.
    return (normal - actual).Rounded(2).Value() + 0.0;
}

// The decimals of both tables: the sheet's amounts and the normal ones.
int NormalDecimals(const CostCentreSheet& s, const NormalCostingResults& n)
{
    // A sheet shown with two decimals adds a fractional value, so both tables keep decimals when
    // the sheet has them. Otherwise 0 is added.
    rtl::AmountDecimals d;
    d << (BabDecimals(s) == 2 ? 0.5 : 0);
    // Every normal figure and every deviation goes into the count, so the cost-centre sheet and
    // the total calculation share one number of decimals.
    for (double v : {n.NormalMGK, n.NormalFGK, n.NormalVwGK, n.NormalVtGK, n.NormalOverheads,
                     n.NormalMaterialCost, n.NormalProductionCost, n.NormalHekoProduction,
                     n.NormalHekoSales, n.NormalCostPrice, n.DevMGK, n.DevFGK, n.DevVwGK, n.DevVtGK,
                     n.DevOverheads, n.DevHekoProduction, n.DevHekoSales, n.DevCostPrice})
        d << v;
    return d.Decimals();
}

// A deviation as shown: rounded once, never "-0".
double NormalShownDeviation(double deviation, int decimals)
{
    // Rounding to the table's decimals before formatting makes the shown figure match its label.
    // With 0 decimals a deviation of -0,4 shows as 0.
    return rtl::AsShown(deviation, decimals) + 0.0;
}

QString NormalBlank()
{
    // Every padding cell of both tables is this one-space text.
    return QStringLiteral(" ");
}

QString NormalAmount(const char* format, double value)
{
    return rtl::Format(QString::fromLatin1(format), {value});
}

QString NormalAmount(int width, int decimals, double value)
{
    // Amount pattern of the given field width and number of decimals.
    return rtl::Format(rtl::AmountPattern(width, decimals), {value});
}

// A rate as typed, one the sheet worked out with two decimals.
QString NormalRate(int width, double rate, bool typed)
{
    // OverheadRateText prints a typed rate as it was entered. A rate the sheet worked out gets two
    // decimals.
    return OverheadRateText(rate, typed, width) + QStringLiteral(" %");
}

}  // namespace

// Takes at least eight texts in this order: actual rates for Material, Fertigung, Verwaltung and
// Vertrieb, then the normal rates in the same order. All eight are checked before any field is
// written, so a short list, a text that does not convert or a negative rate returns false and
// leaves s and n untouched.
bool ReadNormalRates(CostCentreSheet& s, NormalCostingResults& n, const QStringList& texts)
{
    double rates[8];
    for (int i = 0; i < 8; ++i) {
        // A value that is not parsed stays 0 and is thrown away with the false result.
        rates[i] = 0;
        // No overhead rate is below 0.
        if (i >= texts.size() || !rtl::TryStrToFloat(texts[i], rates[i]) || rates[i] < 0)
            return false;
    }
    s.IstMGKZ = rates[0];
    s.IstFGKZ = rates[1];
    s.IstVwGKZ = rates[2];
    s.IstVtGKZ = rates[3];
    n.NormalMGKZ = rates[4];
    n.NormalFGKZ = rates[5];
    n.NormalVwGKZ = rates[6];
    n.NormalVtGKZ = rates[7];
    return true;
}

bool IsOverAbsorption(double deviation)
{
    // Zero counts as an Überdeckung. A deviation of -0,004 shows as 0,00, so it falls on the (+)
    // side and not the (-) side.
    return NormalCents(deviation) >= 0;
}

// Works through the normal calculation in decimals. Example: FM 1000 at 10 % gives MGK 100 and
// material cost 1100. FL 2000 at 150 % gives FGK 3000 and production cost 5000, so HEKO is 6100. A
// stock change of 100 leaves HEKO of sales at 6000. VwGK at 5 % is 300 and VtGK at 2 % is 120, so
// the cost price is 6420 and the normal overheads are 3520.
void ComputeNormalCosts(const CostCentreSheet& s, NormalCostingResults& n)
{
    using rtl::Decimal;
    // Rates are percentages. Multiplying by a decimal 0,01 keeps the product free of binary noise.
    const Decimal percent(0.01);
    const Decimal mgk = Decimal(s.FM) * Decimal(n.NormalMGKZ) * percent;
    const Decimal fgk = Decimal(s.FL) * Decimal(n.NormalFGKZ) * percent;
    const Decimal materialCost = Decimal(s.FM) + mgk;
    const Decimal productionCost = Decimal(s.FL) + fgk + Decimal(s.SekFt);
    const Decimal hekoProduction = materialCost + productionCost;
    // A positive stock change lowers the cost of sales. Verwaltung and Vertrieb are then charged
    // on this lowered base.
    const Decimal hekoSales = hekoProduction - Decimal(s.StockChange);
    const Decimal vwgk = hekoSales * Decimal(n.NormalVwGKZ) * percent;
    const Decimal vtgk = hekoSales * Decimal(n.NormalVtGKZ) * percent;
    const Decimal costPrice = hekoSales + vwgk + vtgk + Decimal(s.SekVt);
    // Only the four overhead amounts are added; the direct costs and special direct costs are left
    // out.
    const Decimal overheads = mgk + fgk + vwgk + vtgk;
    n.NormalMGK = mgk.Value();
    n.NormalFGK = fgk.Value();
    n.NormalMaterialCost = materialCost.Value();
    n.NormalProductionCost = productionCost.Value();
    n.NormalHekoProduction = hekoProduction.Value();
    n.NormalHekoSales = hekoSales.Value();
    n.NormalVwGK = vwgk.Value();
    n.NormalVtGK = vtgk.Value();
    n.NormalCostPrice = costPrice.Value();
    n.NormalOverheads = overheads.Value();

    // Each deviation is its exact value rounded once to cents, the sum of
    // the centres' too (never added up from the rounded ones).
    n.DevMGK = NormalDeviation(mgk, Decimal(s.SumMaterial));
    // Example: normal FGK 3000 against actual 3100 gives -100,00, an Unterdeckung.
    n.DevFGK = NormalDeviation(fgk, Decimal(s.SumFertigung));
    n.DevVwGK = NormalDeviation(vwgk, Decimal(s.SumVerwaltung));
    n.DevVtGK = NormalDeviation(vtgk, Decimal(s.SumVertrieb));
    n.DevHekoProduction = NormalDeviation(hekoProduction, Decimal(s.HekoProduction));
    n.DevHekoSales = NormalDeviation(hekoSales, Decimal(s.HekoSales));
    n.DevCostPrice = NormalDeviation(costPrice, Decimal(s.CostPrice));
    // The total is compared with the sum of the four actual centre sums, built in decimals.
    n.DevOverheads =
        NormalDeviation(overheads, Decimal(s.SumMaterial) + Decimal(s.SumFertigung) +
                                       Decimal(s.SumVerwaltung) + Decimal(s.SumVertrieb));
    // The cost-price deviation decides the result. One field holds it and the other is 0; both are
    // 0 when the deviation is 0.
    const bool over = IsOverAbsorption(n.DevCostPrice);
    n.OverAbsorption = over ? n.DevCostPrice : 0;
    n.UnderAbsorption = over ? 0 : n.DevCostPrice;
}

// Reads n as it stands and computes nothing. Before this, ComputeNormalCosts must have filled n,
// as ShowTotalCalculation does.
KostenGridTable ShowNormalCostSheet(const CostCentreSheet& s, const NormalCostingResults& n,
                                    const QString& currencyParen)
{
    KostenGridTable t;
    t.title = QStringLiteral("BETRIEBSABRECHNUNGSBOGEN ");
    t.colCount = 6;
    t.fixedRows = 3;
    t.fixedCols = 0;
    t.defaultColWidth = 100;
    t.colWidths = {200, 125};
    // Appends a six-cell row with its label, blank elsewhere, and returns the new row's index.
    auto row = [&](const char* label) {
        QStringList r(6, NormalBlank());
        r[0] = QString::fromUtf8(label);
        t.rows.append(r);
        return int(t.rows.size() - 1);
    };
    const int d = NormalDecimals(s, n);
    // Column 1 holds the total at width 20. Columns 2 to 5 hold Material, Fertigung, Verwaltung
    // and Vertrieb at width 16.
    auto total = [&](int r, double v) { t.rows[r][1] = NormalAmount(20, d, v); };
    auto centres = [&](int r, double m, double f, double vw, double vt) {
        const double v[4] = {m, f, vw, vt};
        for (int c = 0; c < 4; ++c)
            t.rows[r][c + 2] = NormalAmount(16, d, v[c]);
    };
    // Each centre's rate is printed as typed or as worked out, according to its flag.
    auto rates = [&](int r, const std::array<double, 4>& v, const std::array<bool, 4>& typed) {
        for (int c = 0; c < 4; ++c)
            t.rows[r][c + 2] = NormalRate(13, v[c], typed[c]);
    };

    // The first three rows are the fixed heading rows (fixedRows = 3).
    t.rows.append({NormalBlank(), NormalBlank(), QStringLiteral("  H A U P T "),
                   QStringLiteral("  K O S T E N"), QStringLiteral("  S T E L L E N"),
                   QStringLiteral("   ")});
    t.rows.append({QStringLiteral(" Kostenarten"), QStringLiteral(" Gesamtbetrag "),
                   QStringLiteral(" Material"), QStringLiteral(" Fertigung"),
                   QStringLiteral(" Verwaltung"), QStringLiteral(" Vertrieb")});
    const QString paren = QStringLiteral("    ") + currencyParen;
    t.rows.append({NormalBlank(), paren, paren, paren, paren, paren});

    int r = row(" Summe Ist-Gemeinkosten");
    total(r, s.SumTotal);
    centres(r, s.SumMaterial, s.SumFertigung, s.SumVerwaltung, s.SumVertrieb);
    // Label-only row that heads the base rows below it.
    row(" Zuschlagsgrundlagen");
    r = row(" Fertigungsmaterial");
    t.rows[r][2] = NormalAmount(16, d, s.FM);
    r = row(" Fertigungslöhne");
    t.rows[r][3] = NormalAmount(16, d, s.FL);
    r = row(" HEKO Umsatz IST ");
    // Verwaltung and Vertrieb both take HEKO of sales as their base, so both columns show it.
    t.rows[r][4] = t.rows[r][5] = NormalAmount(16, d, s.HekoSales);
    r = row("  HEKO Umsatz NORM");
    t.rows[r][4] = t.rows[r][5] = NormalAmount(16, d, n.NormalHekoSales);
    r = row(" Ist-Zuschläge");
    rates(r, IstRates(s), s.IstRateTyped);
    r = row(" Normal-Zuschläge");
    // Normal rates are always printed as typed, because they come only from ReadNormalRates.
    rates(r, {n.NormalMGKZ, n.NormalFGKZ, n.NormalVwGKZ, n.NormalVtGKZ}, {true, true, true, true});
    row(" Verrechnete Normal- ");
    r = row(" Gemeinkosten");
    total(r, n.NormalOverheads);
    centres(r, n.NormalMGK, n.NormalFGK, n.NormalVwGK, n.NormalVtGK);

    // The label is decided per column. The total can stand under (+) while a single centre stands
    // under (-); the other row's cell in that column stays blank.
    const int over = row(" Überdeckung   (+)");
    const int under = row(" Unterdeckung  (-)");
    const double devs[5] = {n.DevOverheads, n.DevMGK, n.DevFGK, n.DevVwGK, n.DevVtGK};
    for (int c = 0; c < 5; ++c) {
        const int target = IsOverAbsorption(devs[c]) ? over : under;
        t.rows[target][c + 1] = NormalAmount(c == 0 ? 20 : 16, d, NormalShownDeviation(devs[c], d));
    }
    return t;
}

// Recomputes n first, so this table never shows old normal figures. It also updates the caller's
// n.
KostenGridTable ShowTotalCalculation(const CostCentreSheet& s, NormalCostingResults& n)
{
    ComputeNormalCosts(s, n);
    KostenGridTable t;
    t.title = QStringLiteral("GESAMTKALKULATION ");
    t.colCount = 6;
    t.fixedRows = 2;
    t.fixedCols = 0;
    t.defaultColWidth = 75;
    t.colWidths = {200, 125, 75, 125, 75, 125};
    const QString blank = NormalBlank();
    t.rows.append({blank, QStringLiteral(" Nachkalkulation"), blank,
                   QStringLiteral(" Vorkalkulation"), blank, QStringLiteral(" KOSTEN- ")});
    t.rows.append({QStringLiteral(" KOSTENARTEN"), QStringLiteral(" ISTKOSTEN "), blank,
                   QStringLiteral(" NORMALKOSTEN"), blank, QStringLiteral(" ABWEICHUNG")});
    const int d = NormalDecimals(s, n);
    // Every figure is rounded to the shared decimals before it is formatted.
    auto amount = [d](double v) { return NormalAmount(18, d, NormalShownDeviation(v, d)); };
    auto istRate = [&s](int i) { return NormalRate(9, IstRates(s)[i], s.IstRateTyped[i]); };
    auto rate = [](double v) { return NormalRate(9, v, true); };
    // Direct costs are charged at their actual amount, so their deviation is always zero. With 0
    // decimals it is printed as a plain integer 0.
    const QString zero = d == 0 ? rtl::Format(QStringLiteral("%13d"), {0}) : amount(0);
    // A row without rates; deviation text as given.
    auto plain = [&](const char* label, double ist, double normal, const QString& dev) {
        t.rows.append({QString::fromUtf8(label), amount(ist), blank, amount(normal), blank, dev});
    };
    auto withRate = [&](const char* label, double ist, int istIndex, double normal,
                        double normalRate, double dev) {
        t.rows.append({QString::fromUtf8(label), amount(ist), istRate(istIndex), amount(normal),
                       rate(normalRate), amount(dev)});
    };
    plain(" Fertigungsmaterial", s.FM, s.FM, zero);
    withRate(" + Materialgemeinkosten", s.SumMaterial, 0, n.NormalMGK, n.NormalMGKZ, n.DevMGK);
    plain(" + Fertigungslöhne", s.FL, s.FL, zero);
    withRate(" + Fertigungsgemeinkosten", s.SumFertigung, 1, n.NormalFGK, n.NormalFGKZ, n.DevFGK);
    // Special direct costs and stock changes get a blank deviation cell instead of a zero.
    plain(" + Sondereinzelkost. Fert.", s.SekFt, s.SekFt, blank);
    plain(" = HEKO der PRODUKTION ", s.HekoProduction, n.NormalHekoProduction,
          amount(n.DevHekoProduction));
    plain(" + Bestandsminderungen ", s.StockDecrease, s.StockDecrease, blank);
    plain(" - Bestandserhöhungen", s.StockIncrease, s.StockIncrease, blank);
    plain(" = HEKO des UMSATZES  ", s.HekoSales, n.NormalHekoSales, amount(n.DevHekoSales));
    withRate(" + Verwaltungsgemeinkosten", s.SumVerwaltung, 2, n.NormalVwGK, n.NormalVwGKZ,
             n.DevVwGK);
    withRate(" + Vertriebsgemeinkosten ", s.SumVertrieb, 3, n.NormalVtGK, n.NormalVtGKZ, n.DevVtGK);
    plain(" + Sondereinzelkost. Vertr.", s.SekVt, s.SekVt, blank);
    plain(" = SEKO des UMSATZES", s.CostPrice, n.NormalCostPrice, amount(n.DevCostPrice));
    // Uses the same test as ComputeNormalCosts, so the label always matches the field that holds
    // the amount.
    const bool over = IsOverAbsorption(n.DevCostPrice);
    t.rows.append({QString::fromUtf8(over ? " KOSTENÜBERDECKUNG  (+)" : " KOSTENUNTERDECKUNG  (-)"),
                   blank, blank, blank, blank,
                   amount(over ? n.OverAbsorption : n.UnderAbsorption)});
    return t;
}
