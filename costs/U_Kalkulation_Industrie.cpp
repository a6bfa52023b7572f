// Industrial calculation: the five directions and the table.
#include "costs/U_Kalkulation.h"

#include "costs/U_KalkulationTexts.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"

#include <cmath>

namespace {

// The scheme is worked out exactly; the table rounds each figure once, so
// a rate's amount is that rate of its base and a round trip comes back.
IndustryResult IndustryStart(const IndustryInputs& in, double IndustryInputs::*workedOut)
{
    // The scheme holds its own copy of the inputs, so a direction can write the figure it works
    // out into s.in (FM, FL1, FL2, GZ or LVP) without touching the caller's inputs; workedOut
    // names that member, so the table shows it as computed rather than as typed.
    IndustryResult r;
    r.scheme.in = in;
    r.scheme.workedOut = workedOut;
    // Both machine costs are worked out before any direction runs, because the forward sum, the
    // backward sum and the rest left to the wages all add or subtract MK1 and MK2.
    r.scheme.MK1 = IndustryMachineCosts(in.M1, in.mk1Rate, in.H1, in.MIN1);
    r.scheme.MK2 = IndustryMachineCosts(in.M2, in.mk2Rate, in.H2, in.MIN2);
    return r;
}

double IndustryOverhead(double value, bool percent, double base)
{
    // In percent the value is that rate of its base: 20% on FM 500 gives 100. Otherwise the value
    // is already the amount and the base is ignored.
    return percent ? value * base / 100 : value;
}

// FM up to SK.
void IndustryCostsUp(IndustryScheme& s)
{
    const IndustryInputs& in = s.in;
    s.MGKA = IndustryOverhead(in.MGK, in.mgkPercent, in.FM);
    s.MK = in.FM + s.MGKA;
    s.FGKA1 = IndustryOverhead(in.FGK1, in.fgk1Percent, in.FL1);
    s.FGKA2 = IndustryOverhead(in.FGK2, in.fgk2Percent, in.FL2);
    // FK adds the special direct costs of production, both centres' wages and rest overheads, and
    // both machine costs.
    s.FK = in.SKF + s.FGKA1 + in.FL1 + s.FGKA2 + in.FL2 + s.MK1 + s.MK2;
    s.HK = s.MK + s.FK;
    // Administration and sales overheads are only ever rates of HK; unlike the material and rest
    // overheads, they have no amount form.
    s.VWA = in.VWGK * s.HK / 100;
    s.VTA = in.VTGK * s.HK / 100;
    s.SK = in.SKV + s.VTA + s.VWA + s.HK;
}

// LVP down to BVP; false with the refusal set where the forward scheme
// would divide by 0 or a negative base (the prices would turn negative).
bool IndustryPriceDown(IndustryResult& r)
{
    IndustryScheme& s = r.scheme;
    const IndustryInputs& in = s.in;
    // The discount is checked first: ZVP = LVP · (1 − KRP/100) is 0 at 100% and negative beyond.
    if (kalkulation::DeductionUnusable(in.KRP)) {
        r.error = kalkulation::DiscountRefusal(in.KRP);
        return false;
    }
    // Commission and cash discount are both taken off ZVP, so their sum is tested together: at 100
    // nothing is left for BVP.
    if (kalkulation::DeductionUnusable(in.VP + in.KSP)) {
        r.error = kalkulation::SumRefusal("Vertreterprovision und Kundenskonto", in.VP + in.KSP);
        return false;
    }
    // Example: LVP 1000 with KRP 10 gives R 100 and ZVP 900; VP 5 and KSP 2 then give P 45, S 18
    // and BVP 837.
    s.R = in.KRP * in.LVP / 100;
    s.ZVP = in.LVP - s.R;
    s.P = in.VP * s.ZVP / 100;
    s.S = s.ZVP * in.KSP / 100;
    s.BVP = s.ZVP - s.P - s.S;
    return true;
}

// LVP down to HK; false with the refusal set instead of dividing by 0.
bool IndustryDownToHK(IndustryResult& r)
{
    IndustryScheme& s = r.scheme;
    const IndustryInputs& in = s.in;
    if (!IndustryPriceDown(r))
        return false;
    // Profit is a surcharge on SK, so BVP = SK · (1 + GZ/100). Going down divides by that factor,
    // which is 0 at GZ −100.
    if (kalkulation::SurchargeUnusable(in.GZ)) {
        r.error = kalkulation::SurchargeRefusal("Gewinnzuschlag", in.GZ);
        return false;
    }
    // Example: BVP 837 with GZ 20 gives SK 697.5 and G 139.5.
    s.SK = s.BVP / (in.GZ / 100 + 1);
    s.G = in.GZ * s.SK / 100;
    if (kalkulation::SurchargeUnusable(in.VWGK + in.VTGK)) {
        r.error = kalkulation::SurchargeRefusal("Verwaltungs- und Vertriebsgemeinkosten",
                                                in.VWGK + in.VTGK);
        return false;
    }
    // SK − SKV = HK · (1 + VWGK/100 + VTGK/100), because both overheads are rates of HK. Example:
    // SK 697.5, SKV 0, VWGK 10, VTGK 5 gives HK 697.5 / 1.15 ≈ 606.52.
    s.HK = (s.SK - in.SKV) / (in.VWGK / 100 + 1 + in.VTGK / 100);
    s.VWA = in.VWGK * s.HK / 100;
    s.VTA = in.VTGK * s.HK / 100;
    return true;
}

// Splits the rest of a centre into wages and rest overheads.
bool IndustrySplitRest(IndustryResult& r, double rest, double fgk, bool percent, double& wages,
                       double& overhead)
{
    // Given as an amount, the whole overhead is taken as typed, and the wages are what remains of
    // the rest.
    if (!percent) {
        overhead = fgk;
        wages = rest - overhead;
        return true;
    }
    // In percent, rest = wages · (1 + fgk/100). Example: rest 240 with fgk 20 gives wages 200 and
    // overhead 40. On refusal, r.error carries the message.
    if (kalkulation::SurchargeUnusable(fgk)) {
        r.error = kalkulation::SurchargeRefusal("Restgemeinkosten", fgk);
        return false;
    }
    wages = rest / (fgk / 100 + 1);
    overhead = fgk * wages / 100;
    return true;
}

// HK known: MK from FM, FK as the difference; returns the rest left to the wages
// and overheads of the centre the direction computes.
double IndustryMaterialAndFK(IndustryScheme& s)
{
    const IndustryInputs& in = s.in;
    s.MGKA = IndustryOverhead(in.MGK, in.mgkPercent, in.FM);
    s.MK = in.FM + s.MGKA;
    // With HK known from the price side, FK is whatever HK leaves after the material costs.
    s.FK = s.HK - s.MK;
    // The return value is FK without the special direct costs and the two machine costs: the part
    // both centres' wages and rest overheads must share.
    return s.FK - in.SKF - s.MK1 - s.MK2;
}

// One production centre's inputs and the overheads computed for it.
struct IndustryCentre {
    double fgk;
    bool percent;
    // These references point into the scheme's own copy of the inputs and its overheads, so
    // writing through a centre fills the scheme directly, and the table then reads the sought
    // wages from s.in.
    double& wages;
    double& overhead;
};

IndustryCentre IndustryCentreOf(IndustryScheme& s, int centre)
{
    // Centre 1 is the first centre; any other number gives the second.
    if (centre == 1)
        return {s.in.FGK1, s.in.fgk1Percent, s.in.FL1, s.FGKA1};
    return {s.in.FGK2, s.in.fgk2Percent, s.in.FL2, s.FGKA2};
}

// HK known: the other centre as given, the sought centre's wages and overheads
// from what is left.
IndustryResult IndustryMixedWages(const IndustryInputs& in, int sought)
{
    // workedOut is the sought centre's wages, so only those read as computed in the table.
    IndustryResult r = IndustryStart(in, sought == 1 ? &IndustryInputs::FL1 : &IndustryInputs::FL2);
    IndustryScheme& s = r.scheme;
    if (!IndustryDownToHK(r))
        return r;
    // 3 − sought swaps 1 and 2: the centre whose wages stay as typed.
    const IndustryCentre other = IndustryCentreOf(s, 3 - sought);
    const IndustryCentre wanted = IndustryCentreOf(s, sought);
    // The other centre's overhead comes from its typed wages, the same way the forward scheme
    // forms it.
    other.overhead = IndustryOverhead(other.fgk, other.percent, other.wages);
    // Whatever that centre takes is removed from the rest, and the remainder is split for the
    // sought centre.
    const double rest = IndustryMaterialAndFK(s) - other.overhead - other.wages;
    IndustrySplitRest(r, rest, wanted.fgk, wanted.percent, wanted.wages, wanted.overhead);
    return r;
}

double IndustrySchemeScale(const IndustryScheme& s)
{
    const IndustryInputs& in = s.in;
    // The scale spans every amount of the scheme, from FM up to LVP, so a rest is judged as 0
    // relative to the largest of them.
    return kalkulation::SchemeScale({in.FM,   s.MGKA, s.MK, in.FL1, s.MK1, s.FGKA1, in.FL2, s.MK2,
                                     s.FGKA2, in.SKF, s.FK, s.HK,   s.VWA, s.VTA,   in.SKV, s.SK,
                                     s.G,     s.BVP,  s.P,  s.S,    s.ZVP, s.R,     in.LVP});
}

// A direct cost worked out below 0: the list price does not cover the others.
IndustryResult IndustryRefuseNegative(const IndustryResult& r, double amount, const char* what)
{
    // An earlier refusal is kept unchanged, and a negative rest that is noise by the typed figures
    // is left as 0.
    return kalkulation::RefusedBelowZero(r, amount, IndustrySchemeScale(r.scheme), what,
                                         "Der Listenverkaufspreis deckt die übrigen Kosten nicht.");
}

}  // namespace

double IndustryMachineCosts(double m, bool rate, quint16 hours, quint16 minutes)
{
    // Without a rate, m is the machine cost amount itself.
    if (!rate)
        return m;
    // The minute share is held in long double, so the sum of hours and minutes times the rate is
    // rounded to double only once. Example: a rate of 60 with 1 h 30 min gives 90.
    const long double perMinute = 1.0L / 60;
    return double((minutes * perMinute + hours) * static_cast<long double>(m));
}

IndustryResult IndustryForward(const IndustryInputs& in)
{
    IndustryResult r = IndustryStart(in, &IndustryInputs::LVP);
    IndustryScheme& s = r.scheme;
    IndustryCostsUp(s);
    // Forward direction: costs up from FM, profit as a rate of SK, then the price up to LVP.
    s.G = in.GZ * s.SK / 100;
    s.BVP = s.SK + s.G;
    if (kalkulation::DeductionUnusable(in.VP + in.KSP))
        return kalkulation::Refused(
            r, kalkulation::SumRefusal("Vertreterprovision und Kundenskonto", in.VP + in.KSP));
    // BVP = ZVP · (1 − VP/100 − KSP/100), so ZVP is BVP divided by that factor: 837 / 0.93 = 900.
    s.ZVP = s.BVP / (1 - in.VP / 100 - in.KSP / 100);
    s.P = in.VP * s.ZVP / 100;
    s.S = in.KSP * s.ZVP / 100;
    if (kalkulation::DeductionUnusable(in.KRP))
        return kalkulation::Refused(r, kalkulation::DiscountRefusal(in.KRP));
    // ZVP = LVP · (1 − KRP/100), inverted: 900 / 0.9 = 1000. The computed LVP goes into the
    // scheme's inputs.
    s.in.LVP = s.ZVP / (1 - in.KRP / 100);
    s.R = in.KRP * s.in.LVP / 100;
    return r;
}

namespace {

IndustryResult IndustryBackwardScheme(const IndustryInputs& in)
{
    IndustryResult r = IndustryStart(in, &IndustryInputs::FM);
    IndustryScheme& s = r.scheme;
    if (!IndustryDownToHK(r))
        return r;
    const IndustryInputs& given = s.in;
    // Backward direction: with the price side down to HK, FK is formed forward from the given
    // centres, and the material costs are what HK leaves.
    s.FGKA1 = IndustryOverhead(given.FGK1, given.fgk1Percent, given.FL1);
    s.FGKA2 = IndustryOverhead(given.FGK2, given.fgk2Percent, given.FL2);
    s.FK = given.SKF + s.FGKA1 + given.FL1 + s.FGKA2 + given.FL2 + s.MK1 + s.MK2;
    s.MK = s.HK - s.FK;
    if (!in.mgkPercent) {
        s.MGKA = given.MGK;
        // Given as an amount, the material overhead is subtracted as typed.
        s.in.FM = s.MK - s.MGKA;
        return r;
    }
    if (kalkulation::SurchargeUnusable(in.MGK))
        return kalkulation::Refused(r,
                                    kalkulation::SurchargeRefusal("Materialgemeinkosten", in.MGK));
    // MK = FM · (1 + MGK/100). Example: MK 1100 with MGK 10 gives FM 1000 and MGKA 100.
    s.in.FM = s.MK / (in.MGK / 100 + 1);
    s.MGKA = in.MGK * s.in.FM / 100;
    return r;
}

}  // namespace

IndustryResult IndustryBackward(const IndustryInputs& in)
{
    const IndustryResult r = IndustryBackwardScheme(in);
    // A negative FM means the list price does not reach the given production and overhead costs.
    return IndustryRefuseNegative(r, r.scheme.in.FM, "Fertigungsmaterial");
}

IndustryResult IndustryMixedWagesI(const IndustryInputs& in)
{
    const IndustryResult r = IndustryMixedWages(in, 1);
    return IndustryRefuseNegative(r, r.scheme.in.FL1, "Fertigungslöhne I");
}

IndustryResult IndustryMixedWagesII(const IndustryInputs& in)
{
    const IndustryResult r = IndustryMixedWages(in, 2);
    return IndustryRefuseNegative(r, r.scheme.in.FL2, "Fertigungslöhne II");
}

IndustryResult IndustryMixedProfit(const IndustryInputs& in)
{
    IndustryResult r = IndustryStart(in, &IndustryInputs::GZ);
    IndustryScheme& s = r.scheme;
    IndustryCostsUp(s);
    if (!IndustryPriceDown(r))
        return r;
    // Both sides are given in full: the profit is simply the gap between BVP and SK.
    s.G = s.BVP - s.SK;
    // A base that is 0 by the typed figures is named 0, not negative.
    const bool zeroCosts = kalkulation::ZeroAmount(s.SK, IndustrySchemeScale(s));
    // GZ divides by SK, so an SK of 0 (including noise) or below is refused; noise is reported as
    // 0.
    if (s.SK <= 0 || zeroCosts)
        return kalkulation::Refused(r,
                                    kalkulation::BaseRefusal("Selbstkosten", zeroCosts ? 0 : s.SK));
    // Example: G 139.5 on SK 697.5 gives GZ 20.
    s.in.GZ = s.G * 100 / s.SK;
    return r;
}

KostenGridTable IndustryTable(const IndustryScheme& s)
{
    // Zeros decided on the value the typed figures give, not on noise.
    const double scale = IndustrySchemeScale(s);
    KostenGridTable t;
    // The five columns are number, label, rate, amount and subtotal; the first row and the first
    // column stay fixed.
    t.colCount = 5;
    t.fixedRows = 1;
    t.fixedCols = 1;
    t.defaultColWidth = 100;
    t.colWidths = {25, 250, 75, 100, 150};
    t.rows.append({kalkulation::Text("Nr"), kalkulation::Text("Bezeichnung"),
                   kalkulation::Text(" % "), kalkulation::Text("  EURO "),
                   kalkulation::Text("Zwischen-/Endsumme")});
    // A typed rate or amount reads as typed, one worked out with two decimals.
    using In = double IndustryInputs::*;
    // A member pointer counts as typed if it is set and is not the figure the direction worked
    // out; a null pointer means the figure is computed.
    const auto typed = [&s](In input) { return input && input != s.workedOut; };
    enum Sum { NoSum, WithSum };
    auto row = [&](const char* label, In rate, In amountTyped, double amount, Sum withSum) {
        // Noise is written as 0 so that no −0,00 appears.
        if (kalkulation::ZeroAmount(amount, scale))
            amount = 0;
        const QString money = rtl::FigureText(amount, typed(amountTyped), 2, 'm', 12);
        // The number column is the current row count, so with the header at row 0 the first line
        // is numbered 1.
        t.rows.append({rtl::IntToStr(t.rowCount()), kalkulation::Text(label),
                       rate ? rtl::FigureText(s.in.*rate, typed(rate), 2, 'n', 12) : QString(),
                       money, withSum == WithSum ? money : QString()});
    };
    // A line only for an amount other than 0.
    auto line = [&](const char* label, In rate, In amountTyped, double amount, Sum withSum) {
        if (!kalkulation::ZeroAmount(amount, scale))
            row(label, rate, amountTyped, amount, withSum);
    };
    // An overhead given in % or as an amount.
    const auto rateOf = [](In input, bool percent) { return percent ? input : nullptr; };
    // An overhead in percent shows its rate in the % column and a computed amount. Given as an
    // amount, it shows no rate, and its amount counts as typed.
    const auto amountOf = [](In input, bool percent) { return percent ? nullptr : input; };
    auto title = [&](const char* label) {
        t.rows.append({rtl::IntToStr(t.rowCount()), kalkulation::Text(label), QString(), QString(),
                       QString()});
    };
    const IndustryInputs& in = s.in;
    using I = IndustryInputs;
    line("Fertigungsmaterial", nullptr, &I::FM, in.FM, NoSum);
    // Material overhead and the material cost subtotal appear only together, and only when an
    // overhead exists; FM alone then stands without a subtotal.
    if (!kalkulation::ZeroAmount(s.MGKA, scale)) {
        row("+ Materialkosten in % oder in EURO", rateOf(&I::MGK, in.mgkPercent),
            amountOf(&I::MGK, in.mgkPercent), s.MGKA, NoSum);
        row("= Materialkosten", nullptr, nullptr, s.MK, WithSum);
    }
    // The centre titles are always written, even when a centre has no lines under them.
    title("Fertigung I");
    line("Fertigungslöhne", nullptr, &I::FL1, in.FL1, NoSum);
    // The machine cost amount reads as typed only when it was given as an amount, not as an hourly
    // rate.
    line("+  maschinenabhängige Gemeinkosten", nullptr, amountOf(&I::M1, in.mk1Rate), s.MK1, NoSum);
    line("+ Restgemeinkosten in % oder in EURO", rateOf(&I::FGK1, in.fgk1Percent),
         amountOf(&I::FGK1, in.fgk1Percent), s.FGKA1, NoSum);
    title("Fertigung II");
    line("Fertigungslöhne", nullptr, &I::FL2, in.FL2, NoSum);
    line("+ maschinenabhängige Gemeinkosten", nullptr, amountOf(&I::M2, in.mk2Rate), s.MK2, NoSum);
    line("+ Restgemeinkosten in % oder in EURO", rateOf(&I::FGK2, in.fgk2Percent),
         amountOf(&I::FGK2, in.fgk2Percent), s.FGKA2, NoSum);
    line("+ Sondereinzelkosten der Fertigung", nullptr, &I::SKF, in.SKF, NoSum);
    line("= Fertigungskosten ", nullptr, nullptr, s.FK, WithSum);
    line("Herstellkosten ", nullptr, nullptr, s.HK, WithSum);
    line("+ Verwaltungsgemeinkosten  in %", &I::VWGK, nullptr, s.VWA, NoSum);
    line("+ Vertriebskosten in % ", &I::VTGK, nullptr, s.VTA, NoSum);
    line("+ Sondereinzelkosten des Vertriebs", nullptr, &I::SKV, in.SKV, NoSum);
    line("= Selbstkosten ", nullptr, nullptr, s.SK, WithSum);
    line("+ Gewinnzuschlag in % ", &I::GZ, nullptr, s.G, NoSum);
    line("=Barverkaufspreis", nullptr, nullptr, s.BVP, WithSum);
    line("+ Vertreterprovision in % ", &I::VP, nullptr, s.P, NoSum);
    line("+ Kundenskonto in % ", &I::KSP, nullptr, s.S, NoSum);
    line("= Zielverkaufspreis ", nullptr, nullptr, s.ZVP, WithSum);
    line("+ Kundenrabatt in % ", &I::KRP, nullptr, s.R, NoSum);
    // LVP is written as typed in the forward direction's opposite cases and as computed in the
    // forward one, and it also fills the subtotal column.
    line("Listenverkaufspreis ", nullptr, &I::LVP, in.LVP, WithSum);
    return t;
}
