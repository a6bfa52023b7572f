#pragma once
// Investment data as the dynamic evaluation leaves them, for the tests of
// the detail tables and charts.
#include "finance/U_InvDyn.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

// Alternatives (sum, surpluses of years 1..n) at rate and tax, evaluated,
// with alternative 1 on view.
inline InvestData InvEvaluated(double rate, double tax,
                               std::initializer_list<std::pair<qint32, QList<qint32>>> alts)
{
    InvestData d;
    d.AlternativeCount = int(alts.size());
    int a = 1;
    for (const auto& [sum, surpluses] : alts) {
        d.InvYears = int(surpluses.size());
        d.InvestSum[a] = sum;
        for (int j = 0; j < surpluses.size(); ++j)
            d.EnteredSurplus[a][j + 1] = d.GrossSurplus[a][j + 1] = surpluses[j];
        ++a;
    }
    d.InvEntryRows = d.InvYears;
    d.PaymentsVary = 1;
    d.CalcRate = rate;
    d.TaxRate = tax;
    EvaluateDynamic(d, 30);
    d.CurrentAlternative = 1;
    return d;
}

// An amount as a table shows it ("-75.131 €" is -75131, "1.234,56" is
// 1234.56).
inline double InvShownAmount(const QString& text)
{
    QString digits;
    for (QChar ch : text)
        if (ch.isDigit() || ch == u'-')
            digits += ch;
        else if (ch == u',')
            digits += u'.';
    return digits.toDouble();
}
