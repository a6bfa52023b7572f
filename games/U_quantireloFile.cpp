// The game file of QUANTIRELO, field by field.

#include "games/U_quantirelo.h"

#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"

namespace marwendo::quantirelo {

namespace {

// Byte offset of one firm's choice in the record. Byte 0 holds the last period, and each firm then
// takes Periods consecutive bytes in period order. Firm 1, period 1 gives 1; firm 2, period 1
// gives 1 + Periods. Both arguments are 1-based and are not range-checked here.
int quantireloChoiceOffset(int firm, int period)
{
    return 1 + (firm - 1) * Periods + (period - 1);
}

}  // namespace

QByteArray OligopolyGameFileBytes(const OligopolyGameState& game)
{
    rtl::TRecord r(OligopolyGameFileSize);
    // The cast keeps only the low byte of LastPeriod, so the file can hold periods 0 to 255 at
    // most.
    r.SetByte(0, std::uint8_t(game.LastPeriod));
    for (int f = 1; f <= Firms; ++f)
        for (int p = 1; p <= Periods; ++p)
            r.SetBoolean(quantireloChoiceOffset(f, p), game.at(f, p).PlaysA);
    return r.Bytes();
}

QString OligopolyGameFileRefusal(const QByteArray& bytes)
{
    // A save writes the one record and nothing else, each choice as 0 or 1.
    if (bytes.size() != OligopolyGameFileSize)
        return QStringLiteral("Die Datei hat %1 Bytes; eine QUANTIRELO-Datei hat %2.")
            .arg(bytes.size())
            .arg(OligopolyGameFileSize);
    // The size already matches here, so every offset read below lies inside the record.
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    const int last = r.Byte(0);
    // A last period of 0 is refused as well as one above Periods.
    if (last < 1 || last > Periods)
        return QStringLiteral(
                   "Die Zahl der gespielten Perioden (%1) liegt nicht zwischen 1 und %2.")
            .arg(last)
            .arg(Periods);
    for (int f = 1; f <= Firms; ++f)
        for (int p = 1; p <= Periods; ++p)
            if (r.Byte(quantireloChoiceOffset(f, p)) > 1)
                return QStringLiteral("Die Strategie von Unternehmen %1 in Periode %2 ist "
                                      "weder A noch B.")
                    .arg(f)
                    .arg(p);
    // An empty string means the bytes passed every check; callers test it with isEmpty.
    return {};
}

bool OligopolyGameFromBytes(const QByteArray& bytes, OligopolyGameState& game)
{
    // All checks run before anything is written, so a refused file leaves game exactly as it was.
    if (!OligopolyGameFileRefusal(bytes).isEmpty())
        return false;
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    const int last = r.Byte(0);
    // The state is built apart from game, and only the currency suffix is carried over from the
    // game in memory.
    OligopolyGameState read;
    read.CurrencySuffix = game.CurrencySuffix;
    read.LastPeriod = last;
    for (int f = 1; f <= Firms; ++f)
        for (int p = 1; p <= Periods; ++p)
            read.at(f, p).PlaysA = r.Byte(quantireloChoiceOffset(f, p)) == 1;
    read.GameHasData = true;
    // The derived figures are recomputed from the choices over all Periods, and CurrentPeriod is
    // set after that so the opened game stands at its last played period.
    ComputeOligopolyPeriods(read, Periods);
    read.CurrentPeriod = last;
    game = read;
    return true;
}

bool SaveOligopolyGame(const QString& path, const OligopolyGameState& game)
{
    return rtl::WriteFileBytes(path, OligopolyGameFileBytes(game));
}

bool OpenOligopolyGame(const QString& path, OligopolyGameState& game)
{
    QByteArray bytes;
    // Short-circuit: if the read fails, the bytes are never parsed and game stays untouched.
    return rtl::ReadFileBytes(path, bytes) && OligopolyGameFromBytes(bytes, game);
}

}  // namespace marwendo::quantirelo
