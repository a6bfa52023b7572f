/*
 * Defines the shared loan schedule, all zero at start, and the reset that returns every value to
 * that state.
 */
#include "shell/LoanData.h"

double LoanYears = 0;
double LoanAnnuity = 0;

LoanYearArray LoanRepayment{};
LoanYearArray LoanInterest{};
LoanYearArray LoanBalance{};
LoanYearArray LoanOutflowAfterTax{};
LoanYearArray LoanOutflowBeforeTax{};

void ClearLoanData()
{
    LoanYears = 0;
    LoanAnnuity = 0;
    // Walks all five arrays so that no year slot keeps a value from an older schedule.
    for (LoanYearArray* a : {&LoanRepayment, &LoanInterest, &LoanBalance,
                             &LoanOutflowAfterTax, &LoanOutflowBeforeTax})
        a->fill(0);
}
