/*
 * Checks the entries of the depreciation-financing screen, reads them into a DepreciationState and
 * simulates 30 years of machine stock in which each year's depreciation buys new machines. It then
 * turns that state into the grid rows, the result labels and a bar chart. CheckDepreciationEntries
 * runs the same simulation on a throwaway state, so a count that would overflow in a later year is
 * refused at entry. EvaluateDepreciationFinancing must run before the table, values and chart,
 * which only read the arrays. InitMachineStock must precede ComputeMachineStock, which reads back
 * earlier years.
 */
#include "finance/U_abschr.h"

#include "finance/allg_fkt.h"
#include "rtl/Cents.h"
#include "rtl/Format.h"
#include "shared/ChartLines.h"
#include "shell/Kurs03.h"

#include <algorithm>
#include <cmath>

namespace {

// Appended to every refusal message.
const QString kAbschrRetry = QStringLiteral("\nBitte korrigieren");

// Writes into the entry itself, so a blank field becomes a visible 0. Only the empty text and a
// single space count as blank.
void abschrBlankToZero(QString& text)
{
    if (text.isEmpty() || text == QStringLiteral(" "))
        text = QStringLiteral("0");
}

// The fallback lets each caller pick a value its range test refuses, such as -1 against a minimum
// of 1. Unreadable text then fails the same check as a bad number.
double abschrRead(const QString& text, double unreadable)
{
    double v = 0;
    return rtl::TryStrToFloat(text, v) ? v : unreadable;
}

}  // namespace

QList<AbschrInputError> CheckDepreciationEntries(DepreciationEntries& e, const AfaSettings& afa)
{
    int count = 0;
    if (!rtl::TryStrToInt(e.count, count) || count <= 0)
        return {
            {QStringLiteral("Die Anzahl ist falsch gewählt") + kAbschrRetry, AbschrField::Count}};
    if (count > kMaxMachineCount)
        return {{QStringLiteral("Die Anzahl darf höchstens %1 betragen.")
                         .arg(rtl::Format(QStringLiteral("%.0n"), {double(kMaxMachineCount)})) +
                     kAbschrRetry,
                 AbschrField::Count}};
    // Below 1 the price of a machine cuts to 0 and the purchases divide by it.
    if (abschrRead(e.value, -1) < 1)
        return {{QStringLiteral(
                     "Der Anschaffungswert ist falsch gewählt:\nEr muss mindestens 1 betragen.") +
                     kAbschrRetry,
                 AbschrField::Value}};
    int life = 0;
    if (!rtl::TryStrToInt(e.life, life) || life <= 0 || life > 20)
        return {
            {QStringLiteral(
                 "Die Nutzungsdauer ist falsch gewählt:\nMindestens 1 Jahr, höchstens 20 Jahre.") +
                 kAbschrRetry,
             AbschrField::Life}};
    abschrBlankToZero(e.rate);
    const double d = abschrRead(e.rate, -1);
    QList<AbschrInputError> errors;
    // A rate outside 0 … 100 is one fault with one message; the cap speaks
    // of rates that could be right.
    if (d < 0 || d > 100)
        return {{QStringLiteral("Der Abschreibungssatz ist falsch gewählt") + kAbschrRetry,
                 AbschrField::Rate}};
    // The cap is a multiple of the linear rate: with rateMultiple 2 and a life of 5 years it is 2
    // × 100 / 5 = 40, so 45 % is refused even when under maxRate. These rate checks run whatever
    // the degressive flag says.
    const double cap = afa.rateMultiple * 100 / life;
    if (d > cap || d > afa.maxRate)
        errors.append({QStringLiteral("Der Abschreibungssatz darf nicht höher als \n") +
                           afa.multipleText + QStringLiteral(" der lineare Abschreibung (") +
                           rtl::Format(QStringLiteral("%5.2n"), {cap}) + QStringLiteral(") sein") +
                           QStringLiteral("\n") + QStringLiteral("und maximal ") +
                           rtl::Format(QStringLiteral("%5.1n"), {afa.maxRate}) +
                           QStringLiteral(" % betragen") + kAbschrRetry,
                       AbschrField::Rate});
    if (!errors.isEmpty())
        return errors;
    abschrBlankToZero(e.priceRise);
    // -100 makes unreadable text fail the range test below.
    const double g = abschrRead(e.priceRise, -100);
    if (g < 0 || g > 20)
        return {{QStringLiteral("Die Preissteigerungsrate darf nicht größer als 20 % sein.") +
                     kAbschrRetry,
                 AbschrField::PriceRise}};
    // The stock grows with the purchases: a count past the largest one is
    // refused before anything is shown.
    DepreciationState trial;
    // trial is thrown away; only the year of overflow matters here.
    if (const int year = EvaluateDepreciationFinancing(trial, e))
        return {{QStringLiteral("Im Jahr %1 stiege die Maschinenzahl über %2.")
                         .arg(year)
                         .arg(rtl::Format(QStringLiteral("%.0n"), {double(kMaxMachineCount)})) +
                     kAbschrRetry,
                 AbschrField::Count}};
    return {};
}

int EvaluateDepreciationFinancing(DepreciationState& s, const DepreciationEntries& e)
{
    // The entries are taken as already checked, so the parse results are not tested here.
    rtl::TryStrToInt(e.count, s.N0);
    s.P = abschrRead(e.value, 0);
    rtl::TryStrToInt(e.life, s.ND);
    s.g = abschrRead(e.priceRise, 0);
    s.Degressive = e.degressive;
    s.ReplacementBasis = e.replacementBasis;
    // Linear writes off evenly: a life of 5 years gives 20 %. A degressive life of 1 year writes
    // off everything in that year.
    if (!s.Degressive)
        s.d = 100.0 / s.ND;
    else
        s.d = s.ND == 1 ? 100 : abschrRead(e.rate, 0);
    InitMachineStock(s);
    return ComputeMachineStock(s);
}

void InitMachineStock(DepreciationState& s)
{
    // Every array is zeroed so a reused state keeps nothing of an earlier run; after an early
    // stop, the years not reached read 0.
    s.N.fill(0);
    s.Ab.fill(0);
    s.Z.fill(0);
    for (auto* a : {&s.Pr, &s.W, &s.D, &s.R, &s.L, &s.LR})
        a->fill(0);
    s.R1 = 0;
    // R1 is what remains of value P after ND degressive years: with P 1000, d 20 and ND 3 it goes
    // 800, 640, 512.
    if (s.Degressive) {
        s.R1 = s.P;
        for (int k = 0; k < s.ND; ++k)
            s.R1 = (100 - s.d) * s.R1 / 100;
    }
    // g 5 gives q 1.05.
    s.q = s.g / 100 + 1;
}

int ComputeMachineStock(DepreciationState& s)
{
    const int nd = s.ND;
    // Machines leaving in year i: the first N0 in year ND, later the purchases of year i - ND,
    // none before. With ND 4, year 6 loses Z[2].
    auto retirement = [&](int i) -> qint32 {
        if (i == nd)
            return s.N0;
        return i > nd ? s.Z[i - nd] : 0;
    };
    for (int i = 1; i <= DepreciationState::Years; ++i) {
        // This year's count takes in the previous year's purchases and retirements.
        s.N[i] = i == 1 ? s.N0 : s.N[i - 1] + s.Z[i - 1] - s.Ab[i - 1];
        // With replacement basis, year 1 prices the machine at its value after ND years of price
        // rise. From year 2 on, both branches grow the price by q.
        if (i == 1)
            s.Pr[1] = s.ReplacementBasis ? Power(s.q, nd) * s.P : s.P;
        else
            s.Pr[i] = s.ReplacementBasis ? s.Pr[i - 1] * s.q : (s.g / 100 + 1) * s.Pr[i - 1];
        if (i == 1)
            s.W[1] = s.N[1] * s.Pr[1];
        else
            s.W[i] = s.Z[i - 1] * s.Pr[i] + s.W[i - 1] - (i > nd ? s.Ab[i - 1] * s.Pr[i - nd] : 0);
        if (i == 1 || !s.Degressive) {
            s.D[i] = s.W[i] * s.d / 100;
        } else {
            // Set before D because the degressive charge writes off R1 for each machine leaving
            // this year; the same value is set again at the end of the year.
            s.Ab[i] = retirement(i);
            s.D[i] = s.R[i - 1] * s.d / 100 + s.Z[i - 1] * s.Pr[i] * s.d / 100 + s.Ab[i] * s.R1;
        }
        s.R[i] = i == 1 ? s.W[1] - s.D[1] : s.R[i - 1] - s.D[i] + s.Z[i - 1] * s.Pr[i];
        // Funds are this year's depreciation plus what was left over after last year's purchases.
        s.L[i] = i == 1 ? s.D[1] : s.D[i] + s.LR[i - 1];
        // A machine is bought only where the funds cover its price to the
        // cent: whole euros of both would buy one the funds fall short of.
        const double price = Power(s.q, i) * s.P;
        const double covered = price > 0 ? std::trunc(rtl::AsShown(s.L[i] / price, 10)) : 0;
        if (covered < 1) {
            s.Z[i] = 0;
            s.LR[i] = s.L[i];
        } else {
            // Counted wide first: a purchase that would lift the stock past
            // the largest count ends the years here.
            const double bought = covered;
            // Worked in double so the sum cannot wrap a 32-bit count; the negated test also stops
            // on a result that is not a number.
            if (!(double(s.N[i]) + bought <= kMaxMachineCount))
                return i;
            s.Z[i] = qint32(bought);
            s.LR[i] = s.L[i] - Power(s.q, i) * s.Z[i] * s.P;
        }
        // Retirements are fixed after the purchases and feed next year's count and value.
        s.Ab[i] = retirement(i);
    }
    return 0;
}

// Three header rows, then one row per year 1 … 30 with count, value, depreciation, residual value,
// funds, retirements, purchases and remainder.
MachineStockGrid MachineStockTable(const DepreciationState& s)
{
    MachineStockGrid t;
    // Each pair gives a column index and its width.
    t.colWidths = {{0, 50}, {1, 80}, {2, 150}, {4, 150}, {6, 80}, {7, 80}};
    const bool repl = s.ReplacementBasis;
    t.rows.append({QString(), QStringLiteral("          Jahres-"), QStringLiteral("anfang"),
                   QStringLiteral("          Jahres-"), QStringLiteral("ende"),
                   QStringLiteral("          Jahres-"), QStringLiteral(" ende"),
                   QStringLiteral("  Anfang"), QStringLiteral(" Folgejahr")});
    t.rows.append({QString(), QStringLiteral(" Maschinen-"),
                   repl ? QStringLiteral(" Wiederbe-") : QStringLiteral(" Anschaffungs-"),
                   QStringLiteral(" Abschreibung"), QStringLiteral(" Restwerte"),
                   QStringLiteral(" liquide"), QStringLiteral(" Maschinen"), QString(),
                   QStringLiteral(" liquide Mittel")});
    t.rows.append({QStringLiteral("Jahre"), QStringLiteral(" zahl"),
                   repl ? QStringLiteral(" beschaffungswerte") : QStringLiteral(" werte"),
                   QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" Mittel"),
                   QStringLiteral(" Abgang"), QStringLiteral(" Zugang"), QStringLiteral(" Rest")});
    auto f = [](const char* pattern, auto v) {
        return rtl::Format(QString::fromLatin1(pattern), {v});
    };
    // Cents in every amount as soon as one of them carries cents.
    rtl::AmountDecimals cents;
    for (int i = 1; i <= DepreciationState::Years; ++i)
        cents << s.W[i] << s.D[i] << s.R[i] << s.L[i] << s.LR[i];
    const int dec = cents.Decimals();
    const auto money = [dec](int width, double v) {
        return rtl::Format(rtl::AmountPattern(width, dec, 'm'), {v});
    };
    for (int i = 1; i <= DepreciationState::Years; ++i)
        t.rows.append({f("%4d", i), f("%6d", s.N[i]), money(20, s.W[i]), money(14, s.D[i]),
                       money(20, s.R[i]), money(15, s.L[i]), f("%6d", s.Ab[i]), f("%6d", s.Z[i]),
                       money(15, s.LR[i])});
    return t;
}

// Every value except the rate echoes the entry text. The rate is the one actually used, so a
// linear run shows 100 / ND.
QStringList MachineStockResultValues(const DepreciationState& s, const DepreciationEntries& e,
                                     const QString& currencySuffix)
{
    return {e.count,
            e.value + currencySuffix,
            e.life,
            rtl::Format(QStringLiteral("%9.2n"), {s.d}),
            e.priceRise,
            s.Degressive ? QStringLiteral("degressiv") : QStringLiteral("linear "),
            s.ReplacementBasis ? QStringLiteral("Wiederbeschaffungswert")
                               : QStringLiteral("Anschaffungswert")};
}

double MachineStockChartStep(double m)
{
    // Every m up to 10 gets step 1: m / 10 rounds to 0 or 1, and 0 becomes 1.
    if (m <= 10) {
        const double s = std::nearbyint(m / 10);
        return s == 0 ? 1 : s;
    }
    // Above 10 the step is m rounded to a whole number, times ten for each count of k above 1.
    const int k = TensDown(m, 10);
    double s = std::nearbyint(m);
    for (int n = 1; n < k; ++n)
        s *= 10;
    return s;
}

void DrawMachineStockChart(TBlatt& sheet, const DepreciationState& s,
                           const std::function<void()>& noChart)
{
    qint32 m = 0;
    for (int i = 1; i <= DepreciationState::Years; ++i)
        m = std::max(m, s.N[i]);
    // A stock of 0 in every year leaves the sheet untouched.
    if (m == 0) {
        if (noChart)
            noChart();
        return;
    }
    const double step = MachineStockChartStep(m);
    ui::TCanvas& canvas = sheet.Canvas();
    canvas.Font.Color = Qt::black;
    canvas.Pen.Color = Qt::black;
    // The axis runs a year past the last one, so that year's bar and tick
    // label stand before the arrow; it reaches above the largest bar also
    // where twelve steps stay under it.
    sheet.SetScale(0, DepreciationState::Years + 1, 0,
                   std::max(12 * step, chartlines::RoomAbove(m, step)));
    sheet.ClearArea();
    sheet.DrawAxes();
    sheet.DrawTicks(1, step);
    sheet.Title(QStringLiteral("Entwicklung des Maschinenbestandes"));
    sheet.YAxisTitle(QStringLiteral("Stück"));
    // Under the axis beside the last year's number: above it the last
    // bars would cover the caption.
    sheet.YearsCaption(DepreciationState::Years + 0.5, -0.3 * step, 1);
    sheet.Canvas().Font.Color = Qt::blue;
    for (int i = 1; i <= DepreciationState::Years; ++i)
        sheet.Bar(Qt::blue, ui::bsDiagCross, i - 0.25, 0, s.N[i], 0.5);
    // The caption at year 5, above the bars it spans, within the axis.
    const QString caption = QStringLiteral("Maschinenzahl");
    const int left = sheet.XToPixel(5);
    const int right = left + canvas.TextWidth(caption);
    // Finds the highest bar whose pixel span overlaps the caption's width.
    qint32 highest = 0;
    for (int i = 1; i <= DepreciationState::Years; ++i)
        if (sheet.XToPixel(i + 0.25) >= left && sheet.XToPixel(i - 0.25) <= right)
            highest = std::max(highest, s.N[i]);
    // Screen y grows downward. min picks the higher of ten steps and just above the highest bar
    // (text height plus 3 pixels); max keeps the caption one pixel below the top of the axis.
    const int top = std::max(sheet.YToPixel(sheet.y_max) + 1,
                             std::min(sheet.YToPixel(10 * step),
                                      sheet.YToPixel(highest) - canvas.TextHeight(caption) - 3));
    // canvas is the sheet's own canvas, so the caption is drawn in the blue set before the bars.
    canvas.TextOut(left, top, caption);
}
