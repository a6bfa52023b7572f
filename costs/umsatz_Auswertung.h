#pragma once
// The turnover and contribution-margin analysis of an article file: the
// topic's state, the unordered list, the list by margin ratio, the profit
// statement and the figures of the margin profile. Plain computation; the
// sales form shows the results.
#include "costs/umsatz_Artikel.h"
#include "shared/umsatz.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Unit-level values of the article analysis; they outlive the form, so the
// chart window can redraw after the form is hidden.
struct UmsatzState {
    QString ArticleFileName;        // full path of the article file in use
    bool ArticleFileOpen = false;   // a file has been assigned
    double FixedCosts = 0;          // the company's fixed costs, not below 0
    bool FixedCostsSet = false;     // asked (or set by the example data) since the form opened
    QChar SortKey = QLatin1Char('1');  // item of the analysis choice + 1
    int AnalysisMode = 0;           // 0 whole list, 2/3/4 group A/B/C, 5 summary
    bool ShowNegativeMargins = false;
    AbcState Abc;                   // ranking, letters and group shares of the last passes
    std::array<bool, 3> GroupDone{};  // groups A, B, C evaluated

    void Reset();
};
extern UmsatzState Umsatz;

inline constexpr double DemoFixedCosts = 50000;
inline const QString DemoArticleFile = QStringLiteral("demodb.dat");
inline const QString DemoArticleCopy = QStringLiteral("umdbtemp.dat");

// The ranking key of a sort key: "2" margin, "3" margin ratio, else turnover.
ArticleAbcSource::KeyField ArticleKeyOf(QChar sortKey);

// "ARTIKELLISTE (ungeordnet)": every record in file order.
KostenGridTable ArticleListTable(const QList<TArtikelSatz>& articles);

// The articles ranked by margin ratio with their turnover and margin
// shares, and the plain mean of the ratios below them.
KostenGridTable MarginRatioTable(const QList<TArtikelSatz>& articles,
                                 const QList<AbcRankEntry>& ranking);

// "GEWINNERMITTLUNG": the statement in the grid, the margin ratios as sheet
// texts (world x -15 … 15, y 1 … 10) and the print pairs.
struct ProfitStatement {
    double Turnover = 0;      // U
    double VariableCost = 0;  // VK
    double Profit = 0;        // G
    double ReturnOnSales = 0; // R, 0 when U is not above 0
    QList<int> NegativeRecords;  // record numbers with a negative margin, if listed
    KostenGridTable Grid;
    QList<AbcSheetText> Sheet;
    QStringList PrintList;
};
inline constexpr double ProfitSheetXMin = -15;
inline constexpr double ProfitSheetXMax = 15;
inline constexpr double ProfitSheetYMin = 1;
inline constexpr double ProfitSheetYMax = 10;
ProfitStatement ProfitStatementOf(const QList<TArtikelSatz>& articles, double fixedCosts,
                                  bool showNegativeMargins);

// The margin profile of the assortment: one bar per place of the ranking,
// as wide as the article's turnover share and as long as its margin ratio.
struct MarginProfileBar {
    double Bottom = 0;  // cumulative turnover share before the article
    double Share = 0;
    double Ratio = 0;
    QString Name;
};
struct MarginProfile {
    double Turnover = 0;  // U; no chart when it is not above 0
    QList<MarginProfileBar> Bars;
    double Mean = 0;      // plain mean of the ratios
    double MinRatio = 0;  // fixed costs * 100 / U
    double Minimum = 0;   // smallest ratio, at most 0
    double Maximum = 0;   // largest ratio or the minimum ratio, at least 0
};
// Places whose record the file no longer holds are left out.
MarginProfile MarginProfileOf(const QList<TArtikelSatz>& articles,
                              const QList<AbcRankEntry>& ranking, double fixedCosts);

// The explanation shown when the analysis opens.
QStringList ArticleMemoText();
