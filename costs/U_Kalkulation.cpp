#include "costs/U_Kalkulation.h"

#include "costs/U_KalkulationTexts.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"

#include <cmath>

namespace {

// The scheme is worked out exactly; the table rounds each figure once, so
// a rate's amount is that rate of its base and a round trip comes back.
TradeResult TradeStart(const TradeInputs& in, double TradeInputs::*workedOut)
{
    TradeResult r;
    r.scheme.in = in;
    r.scheme.workedOut = workedOut;
    return r;
}

double TradeSchemeScale(const TradeScheme& s)
{
    return kalkulation::SchemeScale({s.in.LEP, s.R, s.ZEP, s.S, s.BEP, s.in.BK, s.BP, s.H, s.SK,
                                     s.G, s.BVP, s.KS, s.P, s.ZVP, s.KR, s.LVPN, s.U, s.in.LVPB});
}

// LEP to BP.
void TradePurchaseSide(TradeScheme& s)
{
    const TradeInputs& in = s.in;
    s.R = in.LEP * in.ER / 100;
    s.ZEP = in.LEP - s.R;
    s.S = s.ZEP * in.ES / 100;
    s.BEP = s.ZEP - s.S;
    s.BP = s.BEP + in.BK;
}

// LVPB back to BVP; false with the refusal set where the forward scheme
// would divide by 0 or a negative base (the prices would turn negative).
bool TradeSellingSideBack(TradeResult& r)
{
    TradeScheme& s = r.scheme;
    const TradeInputs& in = s.in;
    if (kalkulation::SurchargeUnusable(in.UST)) {
        r.error = kalkulation::SurchargeRefusal("Umsatzsteuer", in.UST);
        return false;
    }
    if (kalkulation::DeductionUnusable(in.VR)) {
        r.error = kalkulation::DiscountRefusal(in.VR);
        return false;
    }
    if (kalkulation::DeductionUnusable(in.VS + in.VP)) {
        r.error = kalkulation::SumRefusal("Kundenskonto und Vertreterprovision", in.VS + in.VP);
        return false;
    }
    s.LVPN = in.LVPB / (in.UST / 100 + 1);
    s.U = in.LVPB - s.LVPN;
    s.KR = in.VR * s.LVPN / 100;
    s.ZVP = s.LVPN - s.KR;
    s.KS = in.VS * s.ZVP / 100;
    s.P = in.VP * s.ZVP / 100;
    s.BVP = s.ZVP - s.KS - s.P;
    return true;
}

bool TradeCostPriceBack(TradeResult& r)
{
    TradeScheme& s = r.scheme;
    if (kalkulation::SurchargeUnusable(s.in.GW)) {
        r.error = kalkulation::SurchargeRefusal("Gewinn", s.in.GW);
        return false;
    }
    s.SK = s.BVP / (s.in.GW / 100 + 1);
    s.G = s.BVP - s.SK;
    return true;
}

}  // namespace

TradeResult TradeForward(const TradeInputs& in)
{
    TradeResult r = TradeStart(in, &TradeInputs::LVPB);
    TradeScheme& s = r.scheme;
    TradePurchaseSide(s);
    s.H = s.BP * in.HK / 100;
    s.SK = s.BP + s.H;
    s.G = s.SK * in.GW / 100;
    s.BVP = s.SK + s.G;
    // At 100 the target price would divide by 0, above it the selling prices turn negative.
    if (kalkulation::DeductionUnusable(in.VS + in.VP))
        return kalkulation::Refused(
            r, kalkulation::SumRefusal("Kundenskonto und Vertreterprovision", in.VS + in.VP));
    s.ZVP = s.BVP / (1 - in.VS / 100 - in.VP / 100);
    s.KS = in.VS * s.ZVP / 100;
    s.P = s.ZVP * in.VP / 100;
    if (kalkulation::DeductionUnusable(in.VR))
        return kalkulation::Refused(r, kalkulation::DiscountRefusal(in.VR));
    s.LVPN = s.ZVP / (1 - in.VR / 100);
    s.KR = in.VR * s.LVPN / 100;
    s.U = in.UST * s.LVPN / 100;
    s.in.LVPB = s.LVPN + s.U;
    return r;
}

TradeResult TradeBackward(const TradeInputs& in)
{
    TradeResult r = TradeStart(in, &TradeInputs::LEP);
    TradeScheme& s = r.scheme;
    if (!TradeSellingSideBack(r) || !TradeCostPriceBack(r))
        return r;
    if (kalkulation::SurchargeUnusable(in.HK))
        return kalkulation::Refused(r, kalkulation::SurchargeRefusal("Handlungskosten", in.HK));
    s.BP = s.SK / (in.HK / 100 + 1);
    s.H = s.SK - s.BP;
    s.BEP = s.BP - s.in.BK;
    if (kalkulation::DeductionUnusable(in.ES))
        return kalkulation::Refused(r, kalkulation::DeductionRefusal("Lieferskonto", in.ES));
    s.ZEP = s.BEP / (1 - in.ES / 100);
    s.S = s.ZEP - s.BEP;
    if (kalkulation::DeductionUnusable(in.ER))
        return kalkulation::Refused(r, kalkulation::DeductionRefusal("Lieferrabatt", in.ER));
    s.in.LEP = s.ZEP / (1 - in.ER / 100);
    s.R = s.in.LEP - s.ZEP;
    // A list purchase price below 0: the selling price does not cover the
    // costs of procurement.
    return kalkulation::RefusedBelowZero(r, s.in.LEP, TradeSchemeScale(s), "Listeneinkaufspreis",
                                         "Der Listenverkaufspreis deckt die Bezugskosten nicht.");
}

TradeResult TradeMixedProfit(const TradeInputs& in)
{
    TradeResult r = TradeStart(in, &TradeInputs::GW);
    TradeScheme& s = r.scheme;
    TradePurchaseSide(s);
    s.H = s.BP * in.HK / 100;
    s.SK = s.BP + s.H;
    if (!TradeSellingSideBack(r))
        return r;
    s.G = s.BVP - s.SK;
    // A base that is 0 by the typed figures is named 0, not negative.
    if (s.SK <= 0 || kalkulation::ZeroAmount(s.SK, TradeSchemeScale(s)))
        return kalkulation::Refused(
            r, kalkulation::BaseRefusal("Selbstkostenpreis",
                                        kalkulation::ZeroAmount(s.SK, TradeSchemeScale(s)) ? 0
                                                                                           : s.SK));
    s.in.GW = s.G * 100 / s.SK;
    return r;
}

TradeResult TradeMixedOverheads(const TradeInputs& in)
{
    TradeResult r = TradeStart(in, &TradeInputs::HK);
    TradeScheme& s = r.scheme;
    TradePurchaseSide(s);
    if (!TradeSellingSideBack(r) || !TradeCostPriceBack(r))
        return r;
    s.H = s.SK - s.BP;
    // A base that is 0 by the typed figures is named 0, not negative.
    if (s.BP <= 0 || kalkulation::ZeroAmount(s.BP, TradeSchemeScale(s)))
        return kalkulation::Refused(
            r, kalkulation::BaseRefusal(
                   "Bezugspreis", kalkulation::ZeroAmount(s.BP, TradeSchemeScale(s)) ? 0 : s.BP));
    s.in.HK = s.H * 100 / s.BP;
    return r;
}

KostenGridTable TradeTable(const TradeScheme& s)
{
    KostenGridTable t;
    t.colCount = 4;
    t.fixedRows = 1;
    t.fixedCols = 2;
    t.defaultColWidth = 100;
    t.colWidths = {25, 250};
    t.rows.append({kalkulation::Text("Nr"), kalkulation::Text("Bezeichnung"),
                   kalkulation::Text(" % "), kalkulation::Text(" Betrag ")});
    // Zeros decided on the value the typed figures give, not on noise.
    const double scale = TradeSchemeScale(s);
    // A typed rate or amount reads as typed, one worked out with two decimals.
    const auto typed = [&s](double TradeInputs::*input) { return input && input != s.workedOut; };
    using In = double TradeInputs::*;
    auto row = [&](const char* label, In rate, In amountTyped, double amount) {
        if (kalkulation::ZeroAmount(amount, scale))
            amount = 0;
        const QString pctText =
            rate ? rtl::FigureText(s.in.*rate, typed(rate), 2, 'n', 12) : QString();
        t.rows.append({rtl::IntToStr(t.rowCount()), kalkulation::Text(label), pctText,
                       rtl::FigureText(amount, typed(amountTyped), 2, 'm', 12)});
    };
    // A line only for a percentage, or else an amount, other than 0.
    auto line = [&](const char* label, In rate, In amountTyped, double amount) {
        if (rate ? s.in.*rate != 0 : !kalkulation::ZeroAmount(amount, scale))
            row(label, rate, amountTyped, amount);
    };
    const TradeInputs& in = s.in;
    row("Listeneinkaufspreis, netto", nullptr, &TradeInputs::LEP, in.LEP);
    line("- Lieferrabatt", &TradeInputs::ER, nullptr, s.R);
    line("= Zieleinkaufspreis", nullptr, nullptr, s.ZEP);
    line("- Lieferskonto", &TradeInputs::ES, nullptr, s.S);
    line("= Bareinkaufspreis", nullptr, nullptr, s.BEP);
    line("+ Bezugskosten", nullptr, &TradeInputs::BK, in.BK);
    line("= Bezugspreis (Einstandspreis)", nullptr, nullptr, s.BP);
    line("+ Handlungskosten (Geschäftskosten)", &TradeInputs::HK, nullptr, s.H);
    line("= Selbstkostenpreis", nullptr, nullptr, s.SK);
    line("+ Gewinn", &TradeInputs::GW, nullptr, s.G);
    line("= Barverkaufspreis", nullptr, nullptr, s.BVP);
    line("+ Kundenskonto", &TradeInputs::VS, nullptr, s.KS);
    line("+ Vertreterprovision", &TradeInputs::VP, nullptr, s.P);
    line("= Zielverkaufspreis", nullptr, nullptr, s.ZVP);
    line("+ Kundenrabatt", &TradeInputs::VR, nullptr, s.KR);
    // Without tax the net list price is the gross one, typed where it was.
    line("= Listenverkaufspreis, netto", nullptr, in.UST == 0 ? &TradeInputs::LVPB : nullptr,
         s.LVPN);
    if (in.UST != 0) {
        row("+ Umsatzsteuer", &TradeInputs::UST, nullptr, s.U);
        row("= Listenverkaufspreis, brutto", nullptr, &TradeInputs::LVPB, in.LVPB);
    }
    return t;
}
