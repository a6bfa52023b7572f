#pragma once
// The annuity-loan schedule of the finance topic. The finance topic writes
// it, the chart window draws its annuity charts from it; it lives in the
// shell so that the window needs no topic. Slot 0 belongs to year 1.

#include <array>

inline constexpr int LoanSlots = 50;
using LoanYearArray = std::array<double, LoanSlots>;

// n, the whole years of the current schedule (a double holding a whole number).
extern double LoanYears;
// A, the annuity of the annuity loan.
extern double LoanAnnuity;

extern LoanYearArray LoanRepayment;         // Tilgung per year
extern LoanYearArray LoanInterest;          // Zinsen per year
extern LoanYearArray LoanBalance;           // Restschuld at the end of each year
extern LoanYearArray LoanOutflowAfterTax;   // payment minus tax saving
extern LoanYearArray LoanOutflowBeforeTax;  // filled by the chart window before it draws

// Sets every value and slot to 0 (program start state; used by tests too).
void ClearLoanData();
