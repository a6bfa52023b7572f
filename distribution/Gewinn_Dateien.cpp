#include "distribution/Gewinn_Dateien.h"

#include "distribution/PartnerInterest.h"
#include "rtl/Format.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"

#include <QDate>

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int gewinnHeadSize = 40;
constexpr int gewinnOhgPartnerSize = 488;
constexpr int gewinnKgPartnerSize = 500;
constexpr int gewinnDateLength = 10;
constexpr int gewinnDateSize = gewinnDateLength + 1;

// Offsets of the amounts and dates of both lists within a partner record.
struct GewinnListOffsets {
    int depositAmounts;
    int depositDates;
    int withdrawalAmounts;
    int withdrawalDates;
};
constexpr GewinnListOffsets gewinnOhgLists{32, 128, 260, 356};
constexpr GewinnListOffsets gewinnKgLists{44, 140, 272, 368};

template <class State>
void GewinnWriteHead(rtl::TRecord& r, const State& s)
{
    r.SetInt32(0, s.Year);
    r.SetInt32(4, s.Partners);
    r.SetDouble(8, s.P);
    r.SetDouble(16, s.iK);
    r.SetDouble(24, s.iA);
    r.SetDouble(32, s.iE);
}

constexpr double gewinnHuge = std::numeric_limits<double>::max();

// What the fields take: the profit any finite number; rates, a partner's
// capital, contributions, fee and share and the amounts of his deposits and
// withdrawals finite and not negative.
bool GewinnAmountSound(double v)
{
    return rtl::SoundDouble(v, -gewinnHuge, gewinnHuge) && !FigureTooLargeRefusal(v);
}

bool GewinnNotNegativeSound(double v)
{
    return rtl::SoundDouble(v, 0, gewinnHuge) && !FigureTooLargeRefusal(v);
}

// A number as its field shows it (15 significant digits) and reads it back:
// a save after the loading writes what the fields show, and opening that
// file must give the same figures.
double GewinnAsShown(double v)
{
    double shown = v;
    return rtl::TryStrToFloat(rtl::FloatToStr(v), shown) ? shown : v;
}

template <class State>
void GewinnReadHead(const rtl::TRecord& r, State& s)
{
    s.Year = r.Int32(0);
    s.Partners = r.Int32(4);
    s.P = GewinnAsShown(r.Double(8));
    s.iK = GewinnAsShown(r.Double(16));
    s.iA = GewinnAsShown(r.Double(24));
    s.iE = GewinnAsShown(r.Double(32));
}

// A year field holds a year a date can have; the count 1 to 5 partners.
template <class State>
bool GewinnHeadSound(const State& s)
{
    return s.Year >= 100 && s.Year <= 9999 && s.Partners >= 1 && s.Partners <= 5 &&
           GewinnAmountSound(s.P) && GewinnNotNegativeSound(s.iK) && GewinnNotNegativeSound(s.iA) &&
           GewinnNotNegativeSound(s.iE);
}

// What the entry takes of both lists: counts 0 to 12, amounts not negative.
template <class Partner>
bool GewinnListsSound(const Partner& p)
{
    if (p.Deposits < 0 || p.Deposits > 12 || p.Withdrawals < 0 || p.Withdrawals > 12)
        return false;
    for (int j = 0; j < 12; ++j)
        if (!GewinnNotNegativeSound(p.DepositAmounts[j]) ||
            !GewinnNotNegativeSound(p.WithdrawalAmounts[j]))
            return false;
    return true;
}

// A flag a save writes as 0 or 1.
bool GewinnFlagSound(const rtl::TRecord& r, int offset)
{
    return r.Byte(offset) <= 1;
}

template <class Partner>
void GewinnWriteLists(rtl::TRecord& r, int base, const GewinnListOffsets& o, const Partner& p)
{
    for (int j = 0; j < 12; ++j) {
        r.SetDouble(base + o.depositAmounts + 8 * j, p.DepositAmounts[j]);
        r.SetShortString(base + o.depositDates + gewinnDateSize * j, gewinnDateLength,
                         p.DepositDates[j]);
        r.SetDouble(base + o.withdrawalAmounts + 8 * j, p.WithdrawalAmounts[j]);
        r.SetShortString(base + o.withdrawalDates + gewinnDateSize * j, gewinnDateLength,
                         p.WithdrawalDates[j]);
    }
}

// The counts must be set already; false when a count, an amount or a date
// text is unsound (an amount of a slot no entry uses as well).
template <class Partner>
bool GewinnReadLists(const rtl::TRecord& r, int base, const GewinnListOffsets& o, Partner& p)
{
    if (p.Deposits < 0 || p.Deposits > 12 || p.Withdrawals < 0 || p.Withdrawals > 12)
        return false;
    for (int j = 0; j < 12; ++j) {
        if (!r.ShortStringSound(base + o.depositDates + gewinnDateSize * j, gewinnDateLength) ||
            !r.ShortStringSound(base + o.withdrawalDates + gewinnDateSize * j, gewinnDateLength))
            return false;
        p.DepositAmounts[j] = GewinnAsShown(r.Double(base + o.depositAmounts + 8 * j));
        p.DepositDates[j] =
            r.ShortString(base + o.depositDates + gewinnDateSize * j, gewinnDateLength);
        p.WithdrawalAmounts[j] = GewinnAsShown(r.Double(base + o.withdrawalAmounts + 8 * j));
        p.WithdrawalDates[j] =
            r.ShortString(base + o.withdrawalDates + gewinnDateSize * j, gewinnDateLength);
        if (!GewinnNotNegativeSound(p.DepositAmounts[j]) ||
            !GewinnNotNegativeSound(p.WithdrawalAmounts[j]))
            return false;
    }
    // A list of no entries holds no amounts, as the entry keeps it.
    if (p.Deposits == 0)
        p.DepositAmounts.fill(0);
    if (p.Withdrawals == 0)
        p.WithdrawalAmounts.fill(0);
    return true;
}

// The used dates of a partner who takes part, as the entry takes them: a
// date of the calendar within the accounting year (the interest counts its
// days within that year) and, where ordered, each later than the one
// before it in its list. The refusal names the partner, entry and fault.
template <class Partner>
std::optional<QString> GewinnDatesRefusal(const Partner& p, int partner, int year, bool ordered)
{
    const auto check = [&](const QString& what, const auto& dates,
                           int count) -> std::optional<QString> {
        QDate before;
        for (int j = 0; j < count; ++j) {
            const QString where =
                QStringLiteral("Gesellschafter %1, %2 %3: ").arg(partner).arg(what).arg(j + 1);
            const QDate d = QDate::fromString(dates[j], QStringLiteral("dd.MM.yyyy"));
            if (!d.isValid())
                return where + QStringLiteral("\"") + dates[j] +
                       QStringLiteral("\" ist kein gültiges Datum.");
            if (d.year() != year)
                return where + QStringLiteral("Das Datum ") + dates[j] +
                       QStringLiteral(" liegt nicht im Abrechnungsjahr ") + QString::number(year) +
                       QStringLiteral(".");
            if (ordered && before.isValid() && d <= before)
                return where +
                       QStringLiteral("Datum muss später sein als das Datum\nder letzten ") + what +
                       QStringLiteral(" vom ") + dates[j - 1];
            before = d;
        }
        return std::nullopt;
    };
    if (auto refusal = check(QStringLiteral("Einlage"), p.DepositDates, p.Deposits))
        return refusal;
    return check(QStringLiteral("Entnahme"), p.WithdrawalDates, p.Withdrawals);
}

// The refusal for why (when asked for); always false.
bool GewinnRefuse(QString* why, const QString& refusal)
{
    if (why)
        *why = refusal;
    return false;
}

QString GewinnLengthRefusal(const char* kind, int size)
{
    return QStringLiteral("Die Datei hat nicht die Länge einer %1-Datei (%2 Bytes).")
        .arg(QString::fromLatin1(kind))
        .arg(size);
}

const QString gewinnHeadRefusal =
    QStringLiteral("Abrechnungsjahr, Zahl der Gesellschafter, Jahresgewinn oder ein Zinssatz "
                   "der Datei ist ungültig.");

QString GewinnPartnerRefusal(int partner)
{
    return QStringLiteral("Die Angaben des Gesellschafters %1 sind ungültig.").arg(partner);
}

bool GewinnReadExact(const QString& path, int size, rtl::TRecord& record)
{
    QByteArray bytes;
    if (!rtl::ReadFileBytes(path, bytes) || bytes.size() != size)
        return false;
    record = rtl::TRecord::FromBytes(bytes);
    return true;
}

}  // namespace

// --- the checks a case passes before it is written and after it is read ----------

std::optional<QString> AgFileRefusal(const AgState& s)
{
    const QString figuresRefusal =
        QStringLiteral("Die Datei enthält Werte, die die Eingabefelder nicht annehmen.");
    if (s.Shares < std::numeric_limits<std::int32_t>::min() ||
        s.Shares > std::numeric_limits<std::int32_t>::max())
        return figuresRefusal;
    // Every field takes any finite number, the par value a whole one of 32
    // bits.
    const double p10 = s.p10 == 10 ? 0 : s.p10;  // as the file holds it
    const double inputs[] = {s.GK, s.RL, s.JU, s.V, s.p5, s.p6, s.HV, s.KR, s.GR, p10, s.ParValue};
    for (double v : inputs)
        if (!GewinnAmountSound(v))
            return figuresRefusal;
    if (std::trunc(s.ParValue) != s.ParValue ||
        s.ParValue < std::numeric_limits<std::int32_t>::min() ||
        s.ParValue > std::numeric_limits<std::int32_t>::max())
        return figuresRefusal;
    // What the fields refuse is not held either: no negative capital,
    // reserve or count, no rate above 100 % and no statutory rate below 50.
    const std::pair<AgField, double> figures[] = {{AgField::AG1, s.GK},
                                                  {AgField::AG2, s.RL},
                                                  {AgField::AG5, s.p5},
                                                  {AgField::AG6, s.p6},
                                                  {AgField::AG7, s.HV},
                                                  {AgField::AG8, s.KR},
                                                  {AgField::AG9, s.GR},
                                                  {AgField::AG10, p10},
                                                  {AgField::Nennwert, s.ParValue},
                                                  {AgField::Stueck, double(s.Shares)}};
    for (const auto& [field, value] : figures)
        if (AgFigureRefusal(field, value))
            return figuresRefusal;
    if (p10 != 0 && p10 < 50)
        return figuresRefusal;
    return std::nullopt;
}

std::optional<QString> OhgFileRefusal(const OhgState& s)
{
    if (!GewinnHeadSound(s))
        return gewinnHeadRefusal;
    for (int i = 0; i < OhgMaxPartners; ++i) {
        const TOhgGesellschafter& p = s.Partner[i];
        if (!GewinnNotNegativeSound(p.Capital) || !GewinnNotNegativeSound(p.Fee) ||
            !GewinnNotNegativeSound(p.Outstanding) || !GewinnListsSound(p))
            return GewinnPartnerRefusal(i + 1);
        // The entry takes the dates of one list in any order.
        if (i < s.Partners)
            if (auto refusal = GewinnDatesRefusal(p, i + 1, s.Year, false))
                return refusal;
    }
    return std::nullopt;
}

std::optional<QString> KgFileRefusal(const KgState& s)
{
    if (!GewinnHeadSound(s))
        return gewinnHeadRefusal;
    for (int i = 0; i < KgMaxPartners; ++i) {
        const TKgGesellschafter& p = s.Partner[i];
        // A limited partner makes no withdrawals.
        if ((p.Limited && p.Withdrawals > 0) || !GewinnNotNegativeSound(p.Share) ||
            !GewinnNotNegativeSound(p.Capital) || !GewinnNotNegativeSound(p.Fee) ||
            !GewinnNotNegativeSound(p.Outstanding) || !GewinnListsSound(p))
            return GewinnPartnerRefusal(i + 1);
        // The entry takes each date of a list later than the one before.
        if (i < s.Partners)
            if (auto refusal = GewinnDatesRefusal(p, i + 1, s.Year, true))
                return refusal;
    }
    return std::nullopt;
}

// --- writing and reading ------------------------------------------------------------

bool WriteAgFile(const QString& path, const AgState& s, QString* why)
{
    if (const auto refusal = AgFileRefusal(s))
        return GewinnRefuse(why, *refusal);
    rtl::TRecord r(AgFileSize);
    const double inputs[] = {
        s.GK, s.RL, s.JU, s.V, s.p5, s.p6, s.HV, s.KR, s.GR, s.p10 == 10 ? 0 : s.p10, s.ParValue};
    for (int i = 0; i < 11; ++i)
        r.SetDouble(8 * i, inputs[i]);
    r.SetInt32(88, static_cast<std::int32_t>(s.Shares));
    return rtl::WriteFileBytes(path, r.Bytes());
}

bool ReadAgFile(const QString& path, AgState& s, QString* why)
{
    rtl::TRecord r;
    if (!GewinnReadExact(path, AgFileSize, r))
        return GewinnRefuse(why, GewinnLengthRefusal("AG", AgFileSize));
    AgState read = s;
    double* const inputs[] = {&read.GK, &read.RL, &read.JU, &read.V,   &read.p5,      &read.p6,
                              &read.HV, &read.KR, &read.GR, &read.p10, &read.ParValue};
    for (int i = 0; i < 11; ++i)
        *inputs[i] = GewinnAsShown(r.Double(8 * i));
    if (read.p10 == 10)
        read.p10 = 0;
    read.Shares = r.Int32(88);
    if (const auto refusal = AgFileRefusal(read))
        return GewinnRefuse(why, *refusal);
    s = read;
    return true;
}

bool WriteOhgFile(const QString& path, const OhgState& s, QString* why)
{
    if (const auto refusal = OhgFileRefusal(s))
        return GewinnRefuse(why, *refusal);
    rtl::TRecord r(OhgFileSize);
    GewinnWriteHead(r, s);
    for (int i = 0; i < OhgMaxPartners; ++i) {
        const TOhgGesellschafter& p = s.Partner[i];
        const int base = gewinnHeadSize + gewinnOhgPartnerSize * i;
        r.SetDouble(base, p.Capital);
        r.SetDouble(base + 8, p.Fee);
        r.SetDouble(base + 16, p.Outstanding);
        r.SetUInt16(base + 24, static_cast<std::uint16_t>(p.Deposits));
        r.SetUInt16(base + 26, static_cast<std::uint16_t>(p.Withdrawals));
        r.SetBoolean(base + 28, p.FeePaidOut);
        GewinnWriteLists(r, base, gewinnOhgLists, p);
    }
    return rtl::WriteFileBytes(path, r.Bytes());
}

bool ReadOhgFile(const QString& path, OhgState& s, QString* why)
{
    rtl::TRecord r;
    OhgState read = s;
    if (!GewinnReadExact(path, OhgFileSize, r))
        return GewinnRefuse(why, GewinnLengthRefusal("OHG", OhgFileSize));
    GewinnReadHead(r, read);
    for (int i = 0; i < OhgMaxPartners; ++i) {
        TOhgGesellschafter& p = read.Partner[i];
        const int base = gewinnHeadSize + gewinnOhgPartnerSize * i;
        p.Capital = GewinnAsShown(r.Double(base));
        p.Fee = GewinnAsShown(r.Double(base + 8));
        p.Outstanding = GewinnAsShown(r.Double(base + 16));
        p.Deposits = r.UInt16(base + 24);
        p.Withdrawals = r.UInt16(base + 26);
        p.FeePaidOut = r.Boolean(base + 28);
        if (!GewinnFlagSound(r, base + 28) || !GewinnReadLists(r, base, gewinnOhgLists, p))
            return GewinnRefuse(why, GewinnHeadSound(read) ? GewinnPartnerRefusal(i + 1)
                                                           : gewinnHeadRefusal);
    }
    if (const auto refusal = OhgFileRefusal(read))
        return GewinnRefuse(why, *refusal);
    s = read;
    return true;
}

bool WriteKgFile(const QString& path, const KgState& s, QString* why)
{
    if (const auto refusal = KgFileRefusal(s))
        return GewinnRefuse(why, *refusal);
    rtl::TRecord r(KgFileSize);
    GewinnWriteHead(r, s);
    for (int i = 0; i < KgMaxPartners; ++i) {
        const TKgGesellschafter& p = s.Partner[i];
        const int base = gewinnHeadSize + gewinnKgPartnerSize * i;
        r.SetDouble(base, p.Share);
        r.SetDouble(base + 8, p.Capital);
        r.SetDouble(base + 16, p.Fee);
        r.SetBoolean(base + 24, p.FeePaidOut);
        r.SetDouble(base + 28, p.Outstanding);
        r.SetUInt16(base + 36, static_cast<std::uint16_t>(p.Deposits));
        r.SetUInt16(base + 38, static_cast<std::uint16_t>(p.Withdrawals));
        r.SetByte(base + 40, p.Limited ? 1 : 0);
        GewinnWriteLists(r, base, gewinnKgLists, p);
    }
    return rtl::WriteFileBytes(path, r.Bytes());
}

bool ReadKgFile(const QString& path, KgState& s, QString* why)
{
    rtl::TRecord r;
    KgState read = s;
    if (!GewinnReadExact(path, KgFileSize, r))
        return GewinnRefuse(why, GewinnLengthRefusal("KG", KgFileSize));
    GewinnReadHead(r, read);
    for (int i = 0; i < KgMaxPartners; ++i) {
        TKgGesellschafter& p = read.Partner[i];
        const int base = gewinnHeadSize + gewinnKgPartnerSize * i;
        p.Share = GewinnAsShown(r.Double(base));
        p.Capital = GewinnAsShown(r.Double(base + 8));
        p.Fee = GewinnAsShown(r.Double(base + 16));
        p.FeePaidOut = r.Boolean(base + 24);
        p.Outstanding = GewinnAsShown(r.Double(base + 28));
        p.Deposits = r.UInt16(base + 36);
        p.Withdrawals = r.UInt16(base + 38);
        const std::uint8_t kind = r.Byte(base + 40);
        p.Limited = kind == 1;
        if (kind > 1 || !GewinnFlagSound(r, base + 24) ||
            !GewinnReadLists(r, base, gewinnKgLists, p))
            return GewinnRefuse(why, GewinnHeadSound(read) ? GewinnPartnerRefusal(i + 1)
                                                           : gewinnHeadRefusal);
    }
    if (const auto refusal = KgFileRefusal(read))
        return GewinnRefuse(why, *refusal);
    s = read;
    return true;
}
