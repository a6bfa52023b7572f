#pragma once
// The balance file "*.bil" that the finance and the accounting topic share:
// one record TBilanzDatei of 1164 bytes, little-endian, field by field —
// Int32 count at 0, then slot k (0 … 28) as five Doubles at 4 + 40 k
// (company j at + 8 (j - 1)). All five entries of every slot are written;
// the reserved slot 13 is written as zeros and never read. Dialogs,
// folder and messages belong to each topic.
#include "finance/U_bilanz.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

inline constexpr int BilanzRecordSize = 4 + 40 * BilanzSlotCount;  // 1164

struct TBilanzDatei {
    qint32 count = 0;
    std::array<BilanzRow, BilanzSlotCount> slot{};
};

QByteArray EncodeBilanzDatei(const TBilanzDatei& record);
// The record of a file of one or more whole records (the last counts);
// none when the bytes are not whole records, or the count lies outside
// 1 … 5, or a value read is not finite: no save writes such a record.
// why, when given, gets what is wrong with the bytes refused.
std::optional<TBilanzDatei> DecodeBilanzFile(const QByteArray& bytes, QString* why = nullptr);

// The record of an analysis state (slot 13 zeros) ...
TBilanzDatei BilanzRecordOf(const BalanceAnalysisState& s);
// ... and a loaded record taken over: the count, every slot but 13 with the
// sums the items give, GuvPresent when a company in use has earnings
// entered (as the save decides it). A record whose income statement sums
// or result differ from what its items give is refused by the decoder.
void ApplyBilanzRecord(BalanceAnalysisState& s, const TBilanzDatei& record);

// Writes the state as a file of one record; false when it could not be
// written (the old file then stays).
bool WriteBilanzFile(const QString& path, const BalanceAnalysisState& s);
// Reads path into s; false (s unchanged) when the file cannot be read or
// holds no usable record (a negative entry figure too); why, when given,
// gets what is wrong.
bool ReadBilanzFile(const QString& path, BalanceAnalysisState& s, QString* why = nullptr);
