#pragma once
// Numeric helpers of the finance units and the depreciation settings
// ("AfA.ini") that finance, investment and accounting read alike.
#include <QString>
#include <QStringList>

// exp(exponent * ln(base)); the base must be positive.
double Power(double base, double exponent);

// x to the whole power n by repeated multiplication (any x, 0 and negative
// included); n <= 0 gives 1. Shared by the loan, leasing, investment and
// accounting computations.
double PowerN(int n, double x);

// Divides v by 10 while it is above bound and returns how often: the
// charts' scale rules reduce a value to its leading digits this way. A
// value that is not finite is left as it is (0 divisions), so that no
// scale loop runs forever on it; the callers refuse such a value.
int TensDown(double& v, double bound);

// Greatest common divisor of two positive whole numbers held as reals (1
// for figures that give none; the steps are bounded).
// The tolerance and the rounded remainder keep representation errors
// (1.5 * 2 = 2.9999...) from breaking the division.
double Gcd(double x, double y);

// a >= b, where a falling short of b by rounding noise only (a relative
// 1e-9) still counts: two amounts that are equal on paper, such as
// K / 5 and K * 20 / 100, compare as equal.
bool AtLeastNearly(double a, double b);

// The depreciation settings: lines 1, 3 and 5 of "AfA.ini" (0-based),
// numbers in the regional format. Every value read is kept; only what
// could not be read falls back: rate 30, multiple 3 with its wording
// "das Dreifache". A multiple read without line 5 keeps the empty
// wording. A highest rate above 100 counts as 100 (beyond it the
// degressive plans go negative).
struct AfaSettings {
    double maxRate = 30;      // highest degressive rate in %
    double rateMultiple = 3;  // allowed multiple of the linear rate
    QString multipleText = QStringLiteral("das Dreifache");
};

// Reads path; lines receives the file's lines (empty when unreadable).
AfaSettings ReadAfaSettings(const QString& path, QStringList* lines = nullptr);
// The same from lines already loaded.
AfaSettings AfaSettingsFromLines(const QStringList& lines);
