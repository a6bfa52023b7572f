// The game file of DORAVEN, field by field.

#include "games/U_Doraven.h"

#include "rtl/RecordFile.h"

#include <algorithm>

namespace marwendo::doraven {

namespace {

// The header takes bytes 0 … 5: the periods played, the company count and the elasticity codes
// from byte 2. Quantities follow at 6, and the quantity block ends where the prices begin at 54.
constexpr int kDoravenQtyOffset = 6;
constexpr int kDoravenPriceOffset = 54;

// Two bytes per entry, company by company, each company's periods in a row. Example: base 6,
// company 1, period 3 gives 6 + (0 + 2) × 2 = 10.
int doravenEntryOffset(int base, int company, int period)
{
    return base + ((company - 1) * MaxPeriods + (period - 1)) * 2;
}

// Values are clamped to 0 … MaxDecision before the cast, so a negative or too-large figure is
// stored as the nearer bound.
std::uint16_t doravenFileValue(std::int64_t value)
{
    return std::uint16_t(std::clamp<std::int64_t>(value, 0, MaxDecision));
}

}  // namespace

// Every company slot up to MaxCompanies and every period is written, used or not. Only the
// decisions are stored, because loading recomputes the rest.
QByteArray PriceGameFileBytes(const PriceGameState& game)
{
    rtl::TRecord r(PriceGameFileSize);
    r.SetByte(0, std::uint8_t(game.PeriodsPlayed));
    r.SetByte(1, std::uint8_t(game.CompanyCount));
    for (int p = 1; p <= MaxPeriods; ++p)
        r.SetByte(2 + p - 1, std::uint8_t(game.ElasticityCode[p - 1]));
    for (int c = 1; c <= MaxCompanies; ++c)
        for (int p = 1; p <= MaxPeriods; ++p) {
            r.SetUInt16(doravenEntryOffset(kDoravenQtyOffset, c, p),
                        doravenFileValue(game.at(c, p).ProductionQty));
            r.SetUInt16(doravenEntryOffset(kDoravenPriceOffset, c, p),
                        doravenFileValue(game.at(c, p).OfferPrice));
        }
    return r.Bytes();
}

// An empty string means the bytes are a valid file. The first failing check (size, periods played,
// company count, then each period's elasticity code) names the problem.
QString PriceGameFileRefusal(const QByteArray& bytes)
{
    if (bytes.size() != PriceGameFileSize)
        return QStringLiteral("Die Datei hat %1 Bytes; eine DORAVEN-Datei hat %2.")
            .arg(bytes.size())
            .arg(PriceGameFileSize);
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    const int played = r.Byte(0);
    const int count = r.Byte(1);
    if (played < 1 || played > MaxPeriods)
        return QStringLiteral(
                   "Die Zahl der gespielten Perioden (%1) liegt nicht zwischen 1 und %2.")
            .arg(played)
            .arg(MaxPeriods);
    if (count < 1 || count > MaxCompanies)
        return QStringLiteral("Die Zahl der Unternehmen (%1) liegt nicht zwischen 1 und %2.")
            .arg(count)
            .arg(MaxCompanies);
    for (int p = 1; p <= MaxPeriods; ++p) {
        const int code = r.Byte(2 + p - 1);
        // Only the codes 2, 3 and 5 are accepted.
        if (code != 2 && code != 3 && code != 5)
            return QStringLiteral("Die Preiselastizität der Periode %1 ist weder gering, mittel "
                                  "noch stark.")
                .arg(p);
    }
    return {};
}

bool PriceGameFromBytes(const QByteArray& bytes, PriceGameState& game)
{
    // The same checks as the refusal, so a refused file leaves game untouched.
    if (!PriceGameFileRefusal(bytes).isEmpty())
        return false;
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    const int played = r.Byte(0);
    const int count = r.Byte(1);
    // The file is read into a fresh state, and only the currency suffix is kept from game.
    PriceGameState read;
    read.CurrencySuffix = game.CurrencySuffix;
    read.CompanyCount = count;
    read.PeriodsPlayed = played;
    for (int p = 1; p <= MaxPeriods; ++p)
        read.ElasticityCode[p - 1] = r.Byte(2 + p - 1);
    for (int c = 1; c <= MaxCompanies; ++c)
        for (int p = 1; p <= MaxPeriods; ++p) {
            read.at(c, p).ProductionQty = r.UInt16(doravenEntryOffset(kDoravenQtyOffset, c, p));
            read.at(c, p).OfferPrice = r.UInt16(doravenEntryOffset(kDoravenPriceOffset, c, p));
        }
    // The periods played are computed in order, as the game was played; the
    // later ones stay at zero, and no period counts as decided until the
    // game master confirms it again.
    SetMarketParameters(read);
    ComputePriceGamePeriods(read, played);
    read.CurrentPeriod = played;
    read.GameHasData = true;
    // The caller's state is replaced only after every period has been computed.
    game = read;
    return true;
}

}  // namespace marwendo::doraven
