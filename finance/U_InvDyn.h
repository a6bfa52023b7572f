#pragma once
// The dynamic investment appraisal: present values and capital value,
// annuity, internal rate, static and dynamic payback, and the surpluses
// after a flat profit tax with depreciation for tax. Plain computation on
// InvestData; the three result tables come back as grid tables.
#include "finance/U_Inv1.h"

#include <optional>

// x to the whole power n.
double InvPower(int n, double x);

// The rate the methods discount with: after tax while taxes count.
double InvEffectiveRate(const InvestData& d);

// The evaluation of the dynamic screen: every run starts from the entered
// surpluses (GrossSurplus), computes the methods, and leaves InvSurplus
// as the tables read it: with the residual value in the last year, and
// after tax when a tax rate is set. afaMaxRate caps the degressive rate.
void EvaluateDynamic(InvestData& d, double afaMaxRate);

// The four methods in order. ComputeCapitalValues adds the residual value
// to the last year (without taxes) on every call: run it on fresh surpluses.
void ComputeDynamicResults(InvestData& d);
void ComputeCapitalValues(InvestData& d);
void ComputeAnnuities(InvestData& d);
void ComputeInternalRates(InvestData& d);
void ComputePaybacks(InvestData& d);

// Whether alternative alt has an internal rate: a positive sum that its
// surpluses recover at some rate from 0 up to 100 000 %. Without one the
// tables say "entfällt".
bool InternalRateExists(const InvestData& d, int alt);

// Whether the payback of alternative alt falls within the term. One test
// for the tables, the print and the sheet texts.
bool StaticPaybackReached(const InvestData& d, int alt);
bool DynamicPaybackReached(const InvestData& d, int alt);

// Depreciation for tax of all three alternatives.
void InitDepreciationBase(InvestData& d);
void LinearTaxDepreciation(InvestData& d);
void DegressiveTaxDepreciation(InvestData& d, double afaMaxRate);
// The degressive rate: 300 / n, at most afaMaxRate.
double DegressiveTaxRate(int years, double afaMaxRate);

// Tax arrays and their column sums; adds the residual value to the last
// year of InvSurplus.
void ComputeTaxTable(InvestData& d, double afaMaxRate);
// The tax step of the evaluation: from the entered surpluses through the
// tax table, then the net surpluses when taxes count.
void RunTaxStep(InvestData& d, double afaMaxRate);
void UseNetSurplus(InvestData& d);

// The wording of the depreciation method (1 linear, 2 degressive).
QString DepreciationWording(int method);

// The message on the taxed calculation rate.
QString ExplainTaxesText(double netCalcRate);
// The hint on differing investment sums, when they differ.
std::optional<QString> DifferentSumsWarning(const InvestData& d);

// The tables; currency is the label in the annuity row ("€").
InvGridTable TaxTable(const InvestData& d, int alt);
InvGridTable DynamicResultTable(const InvestData& d, const QString& currency);
// comparison: the title of the comparison screen.
InvGridTable PayoffTable(const InvestData& d, bool comparison);
