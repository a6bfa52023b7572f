#pragma once
// Leasing versus credit purchase of one asset over its useful life: the
// credit schedule (instalments, annuity or one payment), the depreciation
// (linear, or declining balance with the switch to straight line), the
// leasing payments and expenses, their differences, and with a profit-tax
// rate and a discount rate the tax savings, payments after tax and their
// present values. Plain computation on one LeasingState, which outlives
// the form (the chart window redraws from it).
#include "finance/FieldError.h"
#include "finance/FinanzTable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

class TBlatt;

// One yearly series, slot 0 = year 1, with its sums over the basic lease
// term (years 1 … GMZ) and over the useful life (years 1 … ND).
struct LeasingSeries {
    std::array<double, 50> v{};
    double sumG = 0, sumN = 0;
};

struct LeasingState {
    static constexpr int Years = 50;

    double AK = 0, i = 0, d = 0, SZ = 0, R = 0, KP = 0, g = 0, c = 0;
    qint32 ND = 0, GMZ = 0, n = 0;
    double C = 0;                  // credit need
    double Dis = 0;                // Disagio amount
    double DKP = 0;                // yearly share of the purchase price (purchase option)
    double LG = 0, Ltot = 0;       // leasing totals over GMZ and ND, special payment included
    qint32 LeasingAfaMethod = 1;   // 1 linear, 2 degressive
    qint32 LeasingCreditType = 2;  // 1 "Raten", 2 "Annuität", 3 "Einmalzahlung"
    bool LeasingPurchaseOption = false;
    bool CreditDisagioHintShown = false;
    bool PurchaseOptionNoticeShown = false;
    bool LeasingTaxMode = false;  // the tax comparison is the current table

    LeasingSeries T, Delta, Z, P, E, X, DP, DX, StC, OC, StL, OL, PVC, PVL;
};

// Leasing payment and expense of year j (1-based).
double LeasingPayment(const LeasingState& l, int j);
double LeasingExpense(const LeasingState& l, int j);

enum class LKField {
    Anschaffkosten,
    Nutzdauer,
    Zinssatz,
    Disagio,
    Laufzeit,
    Mietzeit,
    Sonder,
    Rate,
    Kaufpreis,
    GewinnStSatz,
    KalkZins
};
using LKInputError = FieldError<LKField>;

struct LeasingEntries {
    QString anschaffkosten, nutzdauer, zinssatz, disagio, laufzeit, sonder, mietzeit, rate,
        kaufpreis;
    qint32 afaMethod = 1;   // RadioGroup3 item + 1
    qint32 creditType = 2;  // RadioGroup4 item + 1
};

// The field checks in order, then the amounts (a blank special payment,
// rate or price becomes "0" in entries; no number and negatives are
// refused). The credit term must be a whole number of at least 0.
std::optional<LKInputError> CheckLeasingEntries(LeasingEntries& entries);

// The conditions of the leasing decree and of the credit on checked
// entries. Clears CreditDisagioHintShown when d = 0. On success, hints
// holds the degressive hint when that method is chosen.
std::optional<LKInputError> LeasingDecreeError(LeasingState& l, const LeasingEntries& entries,
                                               QStringList* hints = nullptr);

// "Eingabe beenden" of the tax rates: blanks become "0" in the texts.
std::optional<LKInputError> CheckLeasingTaxRates(QString& profitTax, QString& discount);

// One evaluation on checked entries: always the base comparison (its
// amounts, booked to the cent, feed the tax step), in tax mode then the tax comparison with
// g and c from their texts. messages: the purchase-option message and
// the Disagio hint, each once until the contract loses that feature, in
// the order to show them.
struct LeasingEvaluation {
    QStringList messages;
    FinanzTable table;
};
LeasingEvaluation EvaluateLeasing(LeasingState& l, const LeasingEntries& entries,
                                  const QString& profitTax = QString(),
                                  const QString& discount = QString(),
                                  const QString& currencySuffix = QString(),
                                  double afaMaxRate = 30);

// The steps, for tests and for the evaluation.
void RunCreditSchedule(LeasingState& l);
void RunDepreciation(LeasingState& l, double afaMaxRate);

extern const QString kLeasingTaxExplanation;
extern const QString kLeasingDegressiveHint;
extern const QString kLeasingPurchaseOptionMessage;

// The charts: liquidity above, expenses (or after-tax payments) below.
void DrawLeasingCreditChart(TBlatt& sheet, const LeasingState& l, const QString& currency,
                            const std::function<void()>& noChart);
void DrawLeasingCreditTaxChart(TBlatt& sheet, const LeasingState& l, const QString& currency,
                               const std::function<void()>& noChart);
