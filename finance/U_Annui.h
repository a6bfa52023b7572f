#pragma once
// Annuity loan: term or initial repayment, the constant annuity, the
// Disagio and the effective rate; the repayment plan (which also fills
// the shared loan arrays the chart window draws from) and the
// present-value comparison. Plain computation on one AnnuityState.
#include "finance/FieldError.h"
#include "finance/FinanzTable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

struct AnnuityState {
    double S = 0;            // loan sum
    double i = 0;            // nominal rate, %
    double K = 100;          // payout rate, %
    double s = 0;            // tax rate, %
    double t = 0;            // initial repayment rate, %
    bool TermGiven = false;  // the term was entered, else the initial repayment
    double nReal = 0;        // term before rounding down
    qint32 n = 0;            // whole years, Trunc(nReal)
    double f = 0;            // nReal - n
    double A = 0;            // annuity
    double D = 0;            // Disagio amount
    double DisagioPerYear = 0;
    double EffRate = 0;       // %
    double DiscountRate = 0;  // Kalkulationszinssatz, %
    bool HasDisagio = false;
    bool DisagioOverTerm = true;  // written off over the term, else deducted in year 1
    bool DiscountRateEntered = false;
};

enum class AnnuiField { Summe, Kurs, Zinssatz, StSatz, Anfang, Zeit, KalkZins };

using AnnuiInputError = FieldError<AnnuiField>;

// The texts of the input fields; termGiven: RadioGroup2 on its second item.
struct AnnuityEntries {
    QString sum, payout, rate, tax, initial, term;
    bool termGiven = false;
};

// The checks in order; the blank-to-default preparations are written into
// entries (the screen shows them). Besides the field checks: a sum of 0
// and a term of more than 49 whole years are refused (the plan needs
// year n + 1 within the fifty slots).
std::optional<AnnuiInputError> CheckAnnuityEntries(AnnuityEntries& entries);

// Reads the checked entries and computes term, annuity, initial repayment
// and Disagio; writes LoanYears and LoanAnnuity. The effective rate is
// the nominal one until SearchAnnuityEffectiveRate runs after the plan.
void ComputeAnnuityTerms(AnnuityState& a, const AnnuityEntries& entries);
// "20,91 Jahre"
QString AnnuityTermText(const AnnuityState& a);

// The repayment plan of years 1 … n + 1: always into the slots 0 … n of
// the shared loan arrays; into the table only when the amounts fit it
// (tooLarge tells otherwise).
struct AnnuityPlan {
    FinanzTable table;
    bool tooLarge = false;
};
AnnuityPlan BuildAnnuityRepaymentPlan(AnnuityState& a);
extern const QString kAnnuityPlanTooLarge;

// With a Disagio, the rate at which the payments of the plan just built
// are worth the payout; else the nominal rate.
void SearchAnnuityEffectiveRate(AnnuityState& a);
// Sum of payment / (1 + r)^d over d = 1 … count, plus finalPayment
// discounted over count + 1 years.
double AnnuityPresentValue(int count, double r, double payment, double finalPayment);

// The comparison table at the discount rate (the shared arrays stay).
FinanzTable AnnuityPresentValueTable(const AnnuityState& a);

// "Eingabe beenden" of the discount rate: blank counts 0, the sign is
// dropped; 0 counts as no rate. The refusal when the text is no number.
std::optional<AnnuiInputError> ReadAnnuityDiscountRate(AnnuityState& a, QString& text);

// Result labels and the print list.
struct AnnuityResultTexts {
    QString summe, kurs, tilgung, zins, steuer, effZins, disagio, disagioPerYear;
    QStringList printList;
};
AnnuityResultTexts AnnuityResults(AnnuityState& a);

// Fixed-point text with a decimal point, right-aligned in width characters.
QString StrFixed(int width, int decimals, double x);
