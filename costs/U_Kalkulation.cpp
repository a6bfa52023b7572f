#include "costs/U_Kalkulation.h"

#include "rtl/Format.h"

namespace {

QString TradeText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString TradeRefusal(const char* what)
{
    return TradeText("Fehler:\n") + TradeText(what) + TradeText("\nnicht sinnvoll");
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

// LVPB back to BVP; false with the refusal set instead of dividing by 0.
bool TradeSellingSideBack(TradeResult& r)
{
    TradeScheme& s = r.scheme;
    const TradeInputs& in = s.in;
    if (in.UST == -100) {
        r.error = TradeRefusal("Umsatzsteuer -100%");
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
    if (s.in.GW == -100) {
        r.error = TradeRefusal("Gewinn -100%");
        return false;
    }
    s.SK = s.BVP / (s.in.GW / 100 + 1);
    s.G = s.BVP - s.SK;
    return true;
}

}  // namespace

TradeResult TradeForward(const TradeInputs& in)
{
    TradeResult r;
    TradeScheme& s = r.scheme;
    s.in = in;
    TradePurchaseSide(s);
    s.H = s.BP * in.HK / 100;
    s.SK = s.BP + s.H;
    s.G = s.SK * in.GW / 100;
    s.BVP = s.SK + s.G;
    if (in.VS + in.VP == 100) {
        r.error = TradeText("Fehler:\nKundenskonto und Vertreterprovision\nergeben zusammen 100%");
        return r;
    }
    // Above 100 the selling prices would turn negative.
    if (in.VS + in.VP > 100) {
        r.error =
            TradeText("Fehler:\nKundenskonto und Vertreterprovision\nergeben zusammen über 100%");
        return r;
    }
    s.ZVP = s.BVP / (1 - in.VS / 100 - in.VP / 100);
    s.KS = in.VS * s.ZVP / 100;
    s.P = s.ZVP * in.VP / 100;
    if (in.VR == 100) {
        r.error = TradeRefusal("Kundenrabatt 100%");
        return r;
    }
    if (in.VR > 100) {
        r.error = TradeRefusal("Kundenrabatt über 100%");
        return r;
    }
    s.LVPN = s.ZVP / (1 - in.VR / 100);
    s.KR = in.VR * s.LVPN / 100;
    s.U = in.UST * s.LVPN / 100;
    s.in.LVPB = s.LVPN + s.U;
    return r;
}

TradeResult TradeBackward(const TradeInputs& in)
{
    TradeResult r;
    TradeScheme& s = r.scheme;
    s.in = in;
    if (!TradeSellingSideBack(r) || !TradeCostPriceBack(r))
        return r;
    if (in.HK == -100) {
        r.error = TradeRefusal("Handlungskosten -100%");
        return r;
    }
    s.BP = s.SK / (in.HK / 100 + 1);
    s.H = s.SK - s.BP;
    s.BEP = s.BP - in.BK;
    if (in.ES == 100) {
        r.error = TradeRefusal("Lieferskonto 100%");
        return r;
    }
    s.ZEP = s.BEP / (1 - in.ES / 100);
    s.S = s.ZEP - s.BEP;
    if (in.ER == 100) {
        r.error = TradeRefusal("Lieferrabatt 100%");
        return r;
    }
    s.in.LEP = s.ZEP / (1 - in.ER / 100);
    s.R = s.in.LEP - s.ZEP;
    return r;
}

TradeResult TradeMixedProfit(const TradeInputs& in)
{
    TradeResult r;
    TradeScheme& s = r.scheme;
    s.in = in;
    TradePurchaseSide(s);
    s.H = s.BP * in.HK / 100;
    s.SK = s.BP + s.H;
    if (!TradeSellingSideBack(r))
        return r;
    s.G = s.BVP - s.SK;
    if (s.SK == 0) {
        r.error = TradeRefusal("Selbstkostenpreis 0");
        return r;
    }
    s.in.GW = s.G * 100 / s.SK;
    return r;
}

TradeResult TradeMixedOverheads(const TradeInputs& in)
{
    TradeResult r;
    TradeScheme& s = r.scheme;
    s.in = in;
    TradePurchaseSide(s);
    if (!TradeSellingSideBack(r) || !TradeCostPriceBack(r))
        return r;
    s.H = s.SK - s.BP;
    if (s.BP == 0) {
        r.error = TradeRefusal("Bezugspreis 0");
        return r;
    }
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
    t.rows.append(
        {TradeText("Nr"), TradeText("Bezeichnung"), TradeText(" % "), TradeText(" Betrag ")});
    auto line = [&](const char* label, bool withPct, double pct, double amount) {
        const QString pctText = withPct ? rtl::Format(QStringLiteral("%12.2n"), {pct}) : QString();
        t.rows.append({rtl::IntToStr(t.rowCount()), TradeText(label), pctText,
                       rtl::Format(QStringLiteral("%12.2m"), {amount})});
    };
    const TradeInputs& in = s.in;
    line("Listeneinkaufspreis, netto", false, 0, in.LEP);
    if (in.ER != 0)
        line("- Lieferrabatt", true, in.ER, s.R);
    if (s.ZEP != 0)
        line("= Zieleinkaufspreis", false, 0, s.ZEP);
    if (in.ES != 0)
        line("- Lieferskonto", true, in.ES, s.S);
    if (s.BEP != 0)
        line("= Bareinkaufspreis", false, 0, s.BEP);
    if (in.BK != 0)
        line("+ Bezugskosten", false, 0, in.BK);
    if (s.BP != 0)
        line("= Bezugspreis (Einstandspreis)", false, 0, s.BP);
    if (in.HK != 0)
        line("+ Handlungskosten (Geschäftskosten)", true, in.HK, s.H);
    if (s.SK != 0)
        line("= Selbstkostenpreis", false, 0, s.SK);
    if (in.GW != 0)
        line("+ Gewinn", true, in.GW, s.G);
    if (s.BVP != 0)
        line("= Barverkaufspreis", false, 0, s.BVP);
    if (in.VS != 0)
        line("+ Kundenskonto", true, in.VS, s.KS);
    if (in.VP != 0)
        line("+ Vertreterprovision", true, in.VP, s.P);
    if (s.ZVP != 0)
        line("= Zielverkaufspreis", false, 0, s.ZVP);
    if (in.VR != 0)
        line("+ Kundenrabatt", true, in.VR, s.KR);
    if (s.LVPN != 0)
        line("= Listenverkaufspreis, netto", false, 0, s.LVPN);
    if (in.UST != 0) {
        line("+ Umsatzsteuer", true, in.UST, s.U);
        line("= Listenverkaufspreis, brutto", false, 0, in.LVPB);
    }
    return t;
}
