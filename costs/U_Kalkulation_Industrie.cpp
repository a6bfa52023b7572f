// Industrial calculation: the five directions and the table.
#include "costs/U_Kalkulation.h"

#include "rtl/Format.h"

namespace {

QString IndustryText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString IndustryRefusal(const char* what)
{
    return IndustryText("Fehler:\n") + IndustryText(what) + IndustryText("\nnicht sinnvoll");
}

// Amounts that do not depend on the direction.
void IndustryFixedAmounts(IndustryScheme& s)
{
    const IndustryInputs& in = s.in;
    s.MK1 = IndustryMachineCosts(in.M1, in.mk1Rate, in.H1, in.MIN1);
    s.MK2 = IndustryMachineCosts(in.M2, in.mk2Rate, in.H2, in.MIN2);
}

double IndustryOverhead(double value, bool percent, double base)
{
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
    s.FK = in.SKF + s.FGKA1 + in.FL1 + s.FGKA2 + in.FL2 + s.MK1 + s.MK2;
    s.HK = s.MK + s.FK;
    s.VWA = in.VWGK * s.HK / 100;
    s.VTA = in.VTGK * s.HK / 100;
    s.SK = in.SKV + s.VTA + s.VWA + s.HK;
}

// LVP down to BVP.
void IndustryPriceDown(IndustryScheme& s)
{
    const IndustryInputs& in = s.in;
    s.R = in.KRP * in.LVP / 100;
    s.ZVP = in.LVP - s.R;
    s.P = in.VP * s.ZVP / 100;
    s.S = s.ZVP * in.KSP / 100;
    s.BVP = s.ZVP - s.P - s.S;
}

// LVP down to HK; false with the refusal set instead of dividing by 0.
bool IndustryDownToHK(IndustryResult& r)
{
    IndustryScheme& s = r.scheme;
    const IndustryInputs& in = s.in;
    IndustryPriceDown(s);
    if (in.GZ == -100) {
        r.error = IndustryRefusal("Gewinnzuschlag -100%");
        return false;
    }
    s.SK = s.BVP / (in.GZ / 100 + 1);
    s.G = in.GZ * s.SK / 100;
    if (in.VWGK + in.VTGK == -100) {
        r.error = IndustryRefusal("Verwaltungs- und Vertriebsgemeinkosten -100%");
        return false;
    }
    s.HK = (s.SK - in.SKV) / (in.VWGK / 100 + 1 + in.VTGK / 100);
    s.VWA = in.VWGK * s.HK / 100;
    s.VTA = in.VTGK * s.HK / 100;
    return true;
}

// Splits the rest of a centre into wages and rest overheads.
bool IndustrySplitRest(IndustryResult& r, double rest, double fgk, bool percent, double& wages,
                       double& overhead)
{
    if (!percent) {
        overhead = fgk;
        wages = rest - overhead;
        return true;
    }
    if (fgk == -100) {
        r.error = IndustryRefusal("Restgemeinkosten -100%");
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
    s.FK = s.HK - s.MK;
    return s.FK - in.SKF - s.MK1 - s.MK2;
}

}  // namespace

double IndustryMachineCosts(double m, bool rate, quint16 hours, quint16 minutes)
{
    if (!rate)
        return m;
    const long double perMinute = 1.0L / 60;
    return double((minutes * perMinute + hours) * static_cast<long double>(m));
}

IndustryResult IndustryForward(const IndustryInputs& in)
{
    IndustryResult r;
    IndustryScheme& s = r.scheme;
    s.in = in;
    IndustryFixedAmounts(s);
    IndustryCostsUp(s);
    s.G = in.GZ * s.SK / 100;
    s.BVP = s.SK + s.G;
    if (in.VP + in.KSP >= 100) {
        r.error = IndustryText(in.VP + in.KSP == 100
                                   ? "Fehler:\nVertreterprovision und Kundenskonto\nergeben zusammen 100%"
                                   : "Fehler:\nVertreterprovision und Kundenskonto\nergeben zusammen über 100%");
        return r;
    }
    s.ZVP = s.BVP / (1 - in.VP / 100 - in.KSP / 100);
    s.P = in.VP * s.ZVP / 100;
    s.S = in.KSP * s.ZVP / 100;
    if (in.KRP >= 100) {
        r.error = IndustryRefusal(in.KRP == 100 ? "Kundenrabatt 100%" : "Kundenrabatt über 100%");
        return r;
    }
    s.in.LVP = s.ZVP / (1 - in.KRP / 100);
    s.R = in.KRP * s.in.LVP / 100;
    return r;
}

IndustryResult IndustryBackward(const IndustryInputs& in)
{
    IndustryResult r;
    IndustryScheme& s = r.scheme;
    s.in = in;
    IndustryFixedAmounts(s);
    if (!IndustryDownToHK(r))
        return r;
    s.FGKA1 = IndustryOverhead(in.FGK1, in.fgk1Percent, in.FL1);
    s.FGKA2 = IndustryOverhead(in.FGK2, in.fgk2Percent, in.FL2);
    s.FK = in.SKF + s.FGKA1 + in.FL1 + s.FGKA2 + in.FL2 + s.MK1 + s.MK2;
    s.MK = s.HK - s.FK;
    if (!in.mgkPercent) {
        s.MGKA = in.MGK;
        s.in.FM = s.MK - s.MGKA;
        return r;
    }
    if (in.MGK == -100) {
        r.error = IndustryRefusal("Materialgemeinkosten -100%");
        return r;
    }
    s.in.FM = s.MK / (in.MGK / 100 + 1);
    s.MGKA = in.MGK * s.in.FM / 100;
    return r;
}

IndustryResult IndustryMixedWagesI(const IndustryInputs& in)
{
    IndustryResult r;
    IndustryScheme& s = r.scheme;
    s.in = in;
    IndustryFixedAmounts(s);
    if (!IndustryDownToHK(r))
        return r;
    s.FGKA2 = IndustryOverhead(in.FGK2, in.fgk2Percent, in.FL2);
    const double rest = IndustryMaterialAndFK(s) - s.FGKA2 - in.FL2;
    IndustrySplitRest(r, rest, in.FGK1, in.fgk1Percent, s.in.FL1, s.FGKA1);
    return r;
}

IndustryResult IndustryMixedWagesII(const IndustryInputs& in)
{
    IndustryResult r;
    IndustryScheme& s = r.scheme;
    s.in = in;
    IndustryFixedAmounts(s);
    if (!IndustryDownToHK(r))
        return r;
    s.FGKA1 = IndustryOverhead(in.FGK1, in.fgk1Percent, in.FL1);
    const double rest = IndustryMaterialAndFK(s) - s.FGKA1 - in.FL1;
    IndustrySplitRest(r, rest, in.FGK2, in.fgk2Percent, s.in.FL2, s.FGKA2);
    return r;
}

IndustryResult IndustryMixedProfit(const IndustryInputs& in)
{
    IndustryResult r;
    IndustryScheme& s = r.scheme;
    s.in = in;
    IndustryFixedAmounts(s);
    IndustryCostsUp(s);
    IndustryPriceDown(s);
    s.G = s.BVP - s.SK;
    if (s.SK == 0) {
        r.error = IndustryRefusal("Selbstkosten 0");
        return r;
    }
    s.in.GZ = s.G * 100 / s.SK;
    return r;
}

KostenGridTable IndustryTable(const IndustryScheme& s)
{
    KostenGridTable t;
    t.colCount = 5;
    t.fixedRows = 1;
    t.fixedCols = 1;
    t.defaultColWidth = 100;
    t.colWidths = {25, 250, 75, 100, 150};
    t.rows.append({IndustryText("Nr"), IndustryText("Bezeichnung"), IndustryText(" % "),
                   IndustryText("  EURO "), IndustryText("Zwischen-/Endsumme")});
    enum Pct { NoPct, WithPct };
    enum Sum { NoSum, WithSum };
    auto line = [&](const char* label, Pct withPct, double pct, double amount, Sum withSum) {
        const QString money = rtl::Format(QStringLiteral("%12.2m"), {amount});
        t.rows.append({rtl::IntToStr(t.rowCount()), IndustryText(label),
                       withPct == WithPct ? rtl::Format(QStringLiteral("%12.2n"), {pct}) : QString(),
                       money, withSum == WithSum ? money : QString()});
    };
    auto title = [&](const char* label) {
        t.rows.append({rtl::IntToStr(t.rowCount()), IndustryText(label), QString(), QString(),
                       QString()});
    };
    const IndustryInputs& in = s.in;
    if (in.FM != 0)
        line("Fertigungsmaterial", NoPct, 0, in.FM, NoSum);
    if (s.MGKA != 0) {
        line("+ Materialkosten in % oder in EURO", in.mgkPercent ? WithPct : NoPct, in.MGK, s.MGKA,
             NoSum);
        line("= Materialkosten", NoPct, 0, s.MK, WithSum);
    }
    title("Fertigung I");
    if (in.FL1 != 0)
        line("Fertigungslöhne", NoPct, 0, in.FL1, NoSum);
    if (s.MK1 != 0)
        line("+  maschinenabhängige Gemeinkosten", NoPct, 0, s.MK1, NoSum);
    if (s.FGKA1 != 0)
        line("+ Restgemeinkosten in % oder in EURO", in.fgk1Percent ? WithPct : NoPct, in.FGK1,
             s.FGKA1, NoSum);
    title("Fertigung II");
    if (in.FL2 != 0)
        line("Fertigungslöhne", NoPct, 0, in.FL2, NoSum);
    if (s.MK2 != 0)
        line("+ maschinenabhängige Gemeinkosten", NoPct, 0, s.MK2, NoSum);
    if (s.FGKA2 != 0)
        line("+ Restgemeinkosten in % oder in EURO", in.fgk2Percent ? WithPct : NoPct, in.FGK2,
             s.FGKA2, NoSum);
    if (in.SKF != 0)
        line("+ Sondereinzelkosten der Fertigung", NoPct, 0, in.SKF, NoSum);
    if (s.FK != 0)
        line("= Fertigungskosten ", NoPct, 0, s.FK, WithSum);
    if (s.HK != 0)
        line("Herstellkosten ", NoPct, 0, s.HK, WithSum);
    if (s.VWA != 0)
        line("+ Verwaltungsgemeinkosten  in %", WithPct, in.VWGK, s.VWA, NoSum);
    if (s.VTA != 0)
        line("+ Vertriebskosten in % ", WithPct, in.VTGK, s.VTA, NoSum);
    if (in.SKV != 0)
        line("+ Sondereinzelkosten des Vertriebs", NoPct, 0, in.SKV, NoSum);
    if (s.SK != 0)
        line("= Selbstkosten ", NoPct, 0, s.SK, WithSum);
    if (s.G != 0)
        line("+ Gewinnzuschlag in % ", WithPct, in.GZ, s.G, NoSum);
    if (s.BVP != 0)
        line("=Barverkaufspreis", NoPct, 0, s.BVP, WithSum);
    if (s.P != 0)
        line("+ Vertreterprovision in % ", WithPct, in.VP, s.P, NoSum);
    if (s.S != 0)
        line("+ Kundenskonto in % ", WithPct, in.KSP, s.S, NoSum);
    if (s.ZVP != 0)
        line("= Zielverkaufspreis ", NoPct, 0, s.ZVP, WithSum);
    if (s.R != 0)
        line("+ Kundenrabatt in % ", WithPct, in.KRP, s.R, NoSum);
    if (in.LVP != 0)
        line("Listenverkaufspreis ", NoPct, 0, in.LVP, WithSum);
    return t;
}
