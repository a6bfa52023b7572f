/*
 * Turns a print code or the balance analysis's state into print jobs. Code 104 takes the ABC
 * summary, and other codes a capital-increase table from CapitalIncreaseLayoutOfCode; the chosen
 * layout goes on one page between BeginPrintPage and EndPrintPage. The three analysis pages hand
 * their own layouts, under one shared heading, to PrintAnalysisPage.
 */
#include "finance/U_Druck.h"

#include "finance/U_bilanz.h"
#include "shared/umsatz.h"
#include "shell/drucken.h"

#include <optional>

void PrintTableByCode(qint32 code, const CapitalIncreaseState& eigen,
                      std::span<const double> abcGroupShares)
{
    std::optional<SheetLayout> layout;
    if (code == 104)
        layout = AbcSummaryLayout(abcGroupShares);
    else
        layout = CapitalIncreaseLayoutOfCode(code, eigen);
    // The rights-trading table has no caption to go by.
    const QString name = code == 101 ? QStringLiteral("Bezugsrechtshandel")
                         : layout    ? DocumentNameOf(*layout)
                                     : QString();
    // A refused start prints nothing; past it the page always ends, empty when no layout was
    // found.
    if (!BeginPrintPage(ForcedOrientation(), name))
        return;
    if (layout)
        PrintSheetLayout(*layout);
    EndPrintPage();
}

void PrintStructureLiquidityPage(const BalanceAnalysisState& s)
{
    PrintAnalysisPage(QStringLiteral("Bilanz- und Ergebnisanalyse"),
                      StructureLiquidityPageLayouts(s));
}

void PrintProfitabilityPage(const BalanceAnalysisState& s)
{
    PrintAnalysisPage(QStringLiteral("Bilanz- und Ergebnisanalyse"), ProfitabilityPageLayouts(s));
}

void PrintOtherFiguresPage(const BalanceAnalysisState& s)
{
    PrintAnalysisPage(QStringLiteral("Bilanz- und Ergebnisanalyse"), OtherFiguresPageLayouts(s));
}
