#pragma once
// Two debt-financing computations of the finance topic:
// - the standardised instalment credit: monthly payments with interest on
//   the full amount and a one-off fee, its effective annual rate and the
//   sheet that shows it;
// - four loan types compared (equal repayments, annuity, bullet with
//   yearly interest, bullet with compound interest): one schedule of up to
//   fifty years, the sums of all four, their tables and charts.
// Plain computation on one state each; the states outlive the form (the
// chart window redraws from the loan-type schedule).
#include "finance/FieldError.h"
#include "finance/FinanzTable.h"
#include "shared/SheetLayout.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class TBlatt;

// --- instalment credit ----------------------------------------------------------

struct InstalmentState {
    double K = 0;   // credit amount
    double n = 0;   // term in whole months
    double f = 0;   // fee in % of K
    double im = 0;  // monthly interest rate in %
    double R = 0;   // monthly payment
    qint32 m = 0;   // number of payments, n
    double F = 0, I = 0, C = 0, RS = 0;
    double r = 0;  // effective annual rate in %
};

enum class RateField { KredSumme, RatenZeit, Gebuehr, MonZins, MRate };

using RateInputError = FieldError<RateField>;

// paymentGiven: RadioGroup5 on its second item (the monthly payment).
struct InstalmentEntries {
    QString sum, months, fee, monthlyRate, payment;
    bool paymentGiven = false;
};

inline constexpr int kInstalmentMaxMonths = 600;
// The highest effective yearly rate in % the sheet shows: with its two
// decimals it stays within the digits a figure holds.
inline constexpr double kInstalmentMaxEffectiveRate = 1e12;

// Checks 1 to 5 in order (a blank fee becomes "0" in entries). A term is
// whole months, 1 … kInstalmentMaxMonths. Last, payments that do not repay sum and fee,
// and payments, rates or fees whose effective rate lies beyond
// kInstalmentMaxEffectiveRate.
std::optional<RateInputError> CheckInstalmentEntries(InstalmentEntries& entries);
// Reads the checked entries and computes (ending with the rate search).
void ComputeInstalmentCredit(InstalmentState& c, const InstalmentEntries& entries);
void SearchInstalmentEffectiveRate(InstalmentState& c);
// Sum of payment / (1 + rate)^(k / 12) over k = 1 … count; rate a
// fraction per year.
double InstalmentPresentValue(int count, double rate, double payment);
// The sheet, for screen and paper alike.
SheetLayout InstalmentCreditLayout(const InstalmentState& c);

// --- loan types compared ------------------------------------------------------------

inline constexpr int LoanTypeSlots = 50;
using LoanTypeArray = std::array<double, LoanTypeSlots>;

struct LoanTypesState {
    double S = 0, i = 0, s = 0, k = 0;  // sum, rate %, tax rate %, discount rate %
    qint32 N = 0;                       // whole years
    double q = 1, d = 1;                // 1 + i/100, 1 + k/100
    qint32 LoanTypeNo = 1;              // 1 … 4 a type, 5 the comparison
    bool CompoundBulletChart = false;   // the charts show type 4
    // Slot 0 = year 1.
    LoanTypeArray Repayment{}, Interest{}, Payment{}, Balance{}, TaxSaving{}, Outflow{},
        PresentValue{};
    double SumRepayment = 0, SumInterest = 0, SumPayment = 0, SumTaxSaving = 0, SumOutflow = 0,
           SumPresentValue = 0;
    // [sum][type - 1]: ΣInterest, ΣPayment, ΣTaxSaving, ΣOutflow, ΣPresentValue.
    double ComparisonSums[5][4] = {};
};

enum class DarlField { Summe, Zins, Steuer, Zeit, Kalk };

using DarlInputError = FieldError<DarlField>;

struct LoanTypesEntries {
    QString sum, rate, tax, term, discount;
};

// The checks in order (blank tax and discount rates become "0" in
// entries). The term must come to 1 … 50 whole years.
std::optional<DarlInputError> CheckLoanTypesEntries(LoanTypesEntries& entries);

// Reads the entries (term rounded half to even).
void ReadLoanTypesEntries(LoanTypesState& l, const LoanTypesEntries& entries);
// The result labels and the print list, from the entries' texts.
struct LoanTypesTexts {
    QString summe, zins, steuer, laufzeit, kalkZins;
    QStringList printList;
};
LoanTypesTexts LoanTypesResultTexts(const LoanTypesEntries& entries);

void InitLoanSchedule(LoanTypesState& l);
void ComputeEqualRepaymentLoan(LoanTypesState& l);
void ComputeAnnuityLoanType(LoanTypesState& l);
void ComputeBulletLoan(LoanTypesState& l);
void ComputeBulletLoanCompound(LoanTypesState& l);
// Runs the schedule of LoanTypeNo, or all four for the comparison.
void ComputeLoanType(LoanTypesState& l);
void CompareLoanTypes(LoanTypesState& l);

FinanzTable LoanScheduleTable(const LoanTypesState& l);
FinanzTable LoanComparisonTable(const LoanTypesState& l);

// The charts of the current schedule, titled caption + ": …". refuse gets
// the message when the data give no chart.
using LoanChartRefusal = std::function<void(const QString&)>;
void DrawLoanInterestRepaymentChart(TBlatt& sheet, const LoanTypesState& l, const QString& caption,
                                    const QString& currency, const LoanChartRefusal& refuse);
void DrawLoanBalanceChart(TBlatt& sheet, const LoanTypesState& l, const QString& caption,
                          const QString& currency, const LoanChartRefusal& refuse);
void DrawLoanLiquidityChart(TBlatt& sheet, const LoanTypesState& l, const QString& caption,
                            const QString& currency, const LoanChartRefusal& refuse);
// The y unit of the bar and liquidity charts for the largest yearly
// payment m: m itself up to 100, else its two leading digits; amounts
// below 0.5 take 1. 0 when m is 0.
double LoanChartUnit(double m);
