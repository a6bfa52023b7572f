#include "finance/Rdat_fkt.h"

#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"

#include <algorithm>
#include <cmath>

namespace {

int bilSlotOffset(int slot, int j)
{
    return 4 + 40 * slot + 8 * (j - 1);
}

}  // namespace

QByteArray EncodeBilanzDatei(const TBilanzDatei& record)
{
    rtl::TRecord r(BilanzRecordSize);
    r.SetInt32(0, record.count);
    for (int k = 0; k < BilanzSlotCount; ++k)
        for (int j = 1; j <= BilanzMaxCompanies; ++j)
            r.SetDouble(bilSlotOffset(k, j), k == SlotReserved ? 0.0 : record.slot[k][j - 1]);
    return r.Bytes();
}

std::optional<TBilanzDatei> DecodeBilanzFile(const QByteArray& bytes, QString* why)
{
    const auto refuse = [why](const QString& reason) -> std::optional<TBilanzDatei> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const int records = int(bytes.size() / BilanzRecordSize);
    if (records == 0 || bytes.size() % BilanzRecordSize != 0)
        return refuse(QStringLiteral("Die Datei ist keine Bilanzdatei: ihre Länge von %1 Bytes "
                                     "ist kein Vielfaches von %2 Bytes.")
                          .arg(bytes.size())
                          .arg(BilanzRecordSize));
    const rtl::TRecord r = rtl::TRecord::FromBytes(
        bytes.mid(qsizetype(records - 1) * BilanzRecordSize, BilanzRecordSize));
    TBilanzDatei record;
    record.count = r.Int32(0);
    // A save writes the count on screen, 1 at least.
    if (record.count < 1 || record.count > BilanzMaxCompanies)
        return refuse(QStringLiteral("Die Zahl der Unternehmen / Perioden (%1) liegt nicht "
                                     "zwischen 1 und %2.")
                          .arg(record.count)
                          .arg(BilanzMaxCompanies));
    // Every entry and result a save writes is finite (the slot no one
    // fills carries whatever bytes and is not read).
    for (int k = 0; k < BilanzSlotCount; ++k)
        for (int j = 1; j <= BilanzMaxCompanies; ++j) {
            if (k == SlotReserved)
                continue;
            const double v = r.Double(bilSlotOffset(k, j));
            if (!std::isfinite(v))
                return refuse(
                    QStringLiteral("Unternehmen / Periode %1: ein Wert der Datei ist keine Zahl.")
                        .arg(j));
            record.slot[k][j - 1] = v;
        }
    // The loader takes the figures the entry can evaluate, no larger ones.
    for (int k : BilanzEntrySlots())
        for (int j = 1; j <= BilanzMaxCompanies; ++j)
            if (!BilanzFigureHeld(record.slot[k][j - 1]))
                return refuse(QStringLiteral("Unternehmen / Periode %1: ein Betrag der Datei ist "
                                             "zu groß.")
                                  .arg(j));
    // Nor figures that contradict each other: a sum or result of the income
    // statement other than its items give.
    BalanceAnalysisState stored;
    stored.BilanzSlots = record.slot;
    for (int j = 1; j <= std::max<qint32>(record.count, 1); ++j)
        if (!BilanzGuvSumsAgree(stored, j))
            return refuse(QStringLiteral("Unternehmen / Periode %1: Summen und Ergebnis der "
                                         "Gewinn- und Verlustrechnung passen nicht zu ihren "
                                         "Posten.")
                              .arg(j));
    return record;
}

TBilanzDatei BilanzRecordOf(const BalanceAnalysisState& s)
{
    TBilanzDatei record;
    record.count = s.BilanzCount;
    record.slot = s.BilanzSlots;
    record.slot[SlotReserved] = {};
    return record;
}

void ApplyBilanzRecord(BalanceAnalysisState& s, const TBilanzDatei& record)
{
    s.BilanzCount = std::max<qint32>(record.count, 1);
    s.GuvPresent = false;
    for (int k = 0; k < BilanzSlotCount; ++k) {
        if (k == SlotReserved)
            continue;
        s.BilanzSlots[k] = record.slot[k];
    }
    // The sums follow from the items, and the income statement is there as
    // the save found it: with earnings entered (a result of 0 too).
    for (int j = 1; j <= BilanzMaxCompanies; ++j) {
        BilanzBalanceSums(s, j);
        BilanzGuvSums(s, j);
        if (j <= s.BilanzCount)
            s.GuvPresent = s.GuvPresent || BilanzEarningsEntered(s, j);
    }
}

bool WriteBilanzFile(const QString& path, const BalanceAnalysisState& s)
{
    return rtl::WriteFileBytes(path, EncodeBilanzDatei(BilanzRecordOf(s)));
}

bool ReadBilanzFile(const QString& path, BalanceAnalysisState& s, QString* why)
{
    QByteArray bytes;
    if (!rtl::ReadFileBytes(path, bytes)) {
        if (why)
            *why = QStringLiteral("Die Datei kann nicht gelesen werden.");
        return false;
    }
    const std::optional<TBilanzDatei> record = DecodeBilanzFile(bytes, why);
    if (!record)
        return false;
    BalanceAnalysisState loaded = s;
    ApplyBilanzRecord(loaded, *record);
    // A negative figure is refused by the entry, so by the loader too.
    if (!BilanzSlotsNotNegative(loaded)) {
        if (why)
            *why = QStringLiteral("Die Datei enthält einen negativen Betrag.");
        return false;
    }
    s = loaded;
    return true;
}
