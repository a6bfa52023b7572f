#pragma once
// The files of the topic "Gewinnverteilung", field by field, little-endian:
// "*.ag" (92 bytes), "*.ohg" (2480 bytes) and "*.kg" (2540 bytes), always
// five partner records whatever the number of partners. Dates are a length
// byte and 10 Windows-1252 characters, padding is written as 0.
//
// Writing goes through a side file: a failure keeps the old file. Reading
// takes the whole file into a copy and checks it against what the fields
// take (length, finite numbers, rates not negative, a year 100..9999,
// number of partners 1..5, list counts 0..12, flags and kind of partner 0
// or 1, no withdrawals of a limited partner, a whole par value, date texts
// of at most 10 characters of the code page, readable dates of the used
// entries, each a date of the calendar in the file's accounting year and,
// in the limited partnership, later than the one before it in its list,
// as the entry takes them); only a sound file replaces the values, and a
// refused one tells in why what is wrong. Numbers are taken as
// their fields show them (15 significant digits) and a list of no entries
// holds no amounts, so that a save after loading writes the same figures.
#include "distribution/U_AG.h"
#include "distribution/U_KG.h"
#include "distribution/U_OHG.h"

#include <QString>

#include <optional>

constexpr int AgFileSize = 92;
constexpr int OhgFileSize = 2480;
constexpr int KgFileSize = 2540;

// What a file of each kind may hold, checked alike before a case is
// written and after a file is read, so that a case saved is a case that
// opens: the refusal (what is wrong, and where), nothing for a sound case.
// The number of shares is a 32-bit field: a count that does not fit is
// refused.
std::optional<QString> AgFileRefusal(const AgState& s);
std::optional<QString> OhgFileRefusal(const OhgState& s);
std::optional<QString> KgFileRefusal(const KgState& s);

// A case its check refuses is not written (false, the refusal in why).
bool WriteAgFile(const QString& path, const AgState& s, QString* why = nullptr);
// Replaces the eleven inputs and the number of shares; a statutory rate
// of 10 is read as 0.
bool ReadAgFile(const QString& path, AgState& s, QString* why = nullptr);

bool WriteOhgFile(const QString& path, const OhgState& s, QString* why = nullptr);
// Replaces year, number of partners, profit, rates and the five partners.
bool ReadOhgFile(const QString& path, OhgState& s, QString* why = nullptr);

bool WriteKgFile(const QString& path, const KgState& s, QString* why = nullptr);
bool ReadKgFile(const QString& path, KgState& s, QString* why = nullptr);
