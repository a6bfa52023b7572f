// The "*.ntz" file of the cross-impact matrix.
#include "distribution/U_netz.h"

#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"

#include <algorithm>

namespace {

// Byte offsets inside the fixed record: the count as a 32-bit integer, the target name,
// NetzMaxElements names spaced kNetzNameSize apart (one byte more than the longest name), then the
// matrix as one byte per cell, row after row.
constexpr int kNetzCountAt = 0;
constexpr int kNetzTargetAt = 4;
constexpr int kNetzNamesAt = 45;
constexpr int kNetzNameSize = 1 + NetzMaxNameLength;
constexpr int kNetzMatrixAt = 537;

// The refusal for why (when asked for); always false.
bool NetzRefuse(QString* why, const QString& refusal)
{
    if (why)
        *why = refusal;
    return false;
}

}  // namespace

// Both sides are trimmed before comparing. An empty target passes; any other target must equal one
// of the first count names. The count is clamped, so a count of 0 still checks names[0].
std::optional<QString> NetzTargetRefusal(const CrossImpactData& d)
{
    const QString target = d.target.trimmed();
    if (target.isEmpty())
        return std::nullopt;
    const int n = std::clamp(d.count, 1, NetzMaxElements);
    for (int i = 0; i < n; ++i)
        if (d.names[i].trimmed() == target)
            return std::nullopt;
    return QStringLiteral("Die Zielgröße \"%1\" ist keines der Elemente der Tabelle.").arg(target);
}

// Writes all NetzMaxElements names and the whole matrix, whatever the count. Each cell goes in as
// its low byte, so -3 is stored as 253.
QByteArray NetzRecordBytes(const CrossImpactData& data)
{
    rtl::TRecord r(NetzRecordSize);
    r.SetInt32(kNetzCountAt, data.count);
    r.SetShortString(kNetzTargetAt, NetzMaxNameLength, data.target);
    for (int i = 0; i < NetzMaxElements; ++i) {
        r.SetShortString(kNetzNamesAt + i * kNetzNameSize, NetzMaxNameLength, data.names[i]);
        for (int j = 0; j < NetzMaxElements; ++j)
            r.SetByte(kNetzMatrixAt + i * NetzMaxElements + j, std::uint8_t(data.matrix[i][j]));
    }
    return r.Bytes();
}

// Checks in order: exact length, count in range, every name readable, every cell in -3..3, and the
// target among the names. The first failure sets why and leaves out untouched.
bool NetzDataFromRecord(const QByteArray& bytes, CrossImpactData& out, QString* why)
{
    // One record, as a save writes it: nothing else is taken in any part.
    if (bytes.size() != NetzRecordSize)
        return NetzRefuse(why, QStringLiteral("Die Datei hat nicht die Länge einer "
                                              "VERNAXIS-Datei (%1 Bytes).")
                                   .arg(NetzRecordSize));
    const rtl::TRecord r = rtl::TRecord::FromBytes(bytes);
    CrossImpactData d;
    d.count = r.Int32(kNetzCountAt);
    // A save writes at least the one element the entry always holds.
    if (d.count < 1 || d.count > NetzMaxElements)
        return NetzRefuse(why, QStringLiteral("Die Zahl der Elemente liegt nicht zwischen 1 und "
                                              "%1.")
                                   .arg(NetzMaxElements));
    auto nameAt = [&r](int offset, QString& name) {
        if (!r.ShortStringSound(offset, NetzMaxNameLength))
            return false;
        name = r.ShortString(offset, NetzMaxNameLength);
        return true;
    };
    const QString badName = QStringLiteral("Ein Name ist länger als %1 Zeichen oder enthält "
                                           "Zeichen, die kein Text sind.")
                                .arg(NetzMaxNameLength);
    if (!nameAt(kNetzTargetAt, d.target))
        return NetzRefuse(why, badName);
    for (int i = 0; i < NetzMaxElements; ++i) {
        if (!nameAt(kNetzNamesAt + i * kNetzNameSize, d.names[i]))
            return NetzRefuse(why, badName);
        for (int j = 0; j < NetzMaxElements; ++j) {
            // Reading the byte as signed turns a stored 253 back into -3.
            const auto v = std::int8_t(r.Byte(kNetzMatrixAt + i * NetzMaxElements + j));
            if (v < -3 || v > 3)
                return NetzRefuse(why, QStringLiteral("Ein Wert der Matrix liegt nicht zwischen "
                                                      "-3 und 3."));
            // A diagonal cell is taken as 0 even when the file holds another value in range.
            d.matrix[i][j] = i == j ? 0 : v;
        }
    }
    if (const auto refusal = NetzTargetRefusal(d))
        return NetzRefuse(why, *refusal);
    out = d;
    return true;
}

// The committed copy changes, with the working data committed and the count raised to 1, even when
// the target check then refuses. A failed write returns false without setting why.
bool WriteNetzFile(NetzState& s, const QString& path, QString* why)
{
    s.CommitWorkingData();
    s.committed.count = std::max(s.committed.count, 1);  // the entry holds one at least
    if (const auto refusal = NetzTargetRefusal(s.committed))
        return NetzRefuse(why, *refusal);
    return rtl::WriteFileBytes(path, NetzRecordBytes(s.committed));
}

// On any failure s stays as it was. On success the committed copy is replaced and LoadWorkingData
// runs after it.
bool ReadNetzFile(NetzState& s, const QString& path, QString* why)
{
    QByteArray bytes;
    CrossImpactData d;
    if (!rtl::ReadFileBytes(path, bytes))
        return NetzRefuse(why, QStringLiteral("Die Datei kann nicht gelesen werden."));
    if (!NetzDataFromRecord(bytes, d, why))
        return false;
    s.committed = d;
    s.LoadWorkingData();
    return true;
}
