#pragma once
// Storage key figures of 1 to 12 articles (companies, periods) side by
// side: average stock, turnover rate, storage days, stock interest, and the
// economy view (Wareneinsatz, overhead rate, cost price, profit). Plain
// computation on one state; the panel in Besch_Kennzahl.cpp puts it on the
// form. Also the key=value text file "*.lkz".
//
// Arrays over articles are indexed 1 … 12 (entry 0 unused); the stock
// matrix is [row 1 … 13][article 1 … 12]: row 1 the opening stock, rows
// 2 … k + 1 the k end stocks.
#include "procurement/BeschTable.h"

#include <QString>
#include <QStringList>

#include <array>

inline constexpr int KennzahlMaxArticles = 12;
using KennzahlArray = std::array<double, KennzahlMaxArticles + 1>;

struct KennzahlState {
    int ArticleCount = 0;    // 1 … 12
    int CurrentArticle = 0;  // article shown in the entry panel

    // Choices the panel sets from its radio groups.
    bool QuantityMode = false;           // stocks in quantity units ("Mengeneinheiten")
    bool AvgStockComputed = false;       // average from opening and end stocks
    bool GoodsUsedGiven = false;         // Wareneinsatz "DIREKT"
    bool GoodsUsedComputed = false;      // "ZUGÄNGE, ENDBESTAND"
    bool GoodsUsedFromTurnover = false;  // "UMSCHLAGSHÄUFIGKEIT"
    bool OverheadKnown = false;
    int OverheadChoice = 2;          // item of the overhead group: amount, percent, unknown
    bool KennzahlInputOk = false;    // the last commit converted every field
    double YearInterestPercent = 0;  // 0: no rate entered

    std::array<int, KennzahlMaxArticles + 1> EndStockCount{};
    KennzahlArray AvgStock{}, GoodsUsed{}, StockInterest{}, OverheadRate{}, ProfitMarkup{},
        Overhead{};
    KennzahlArray EnteredOverheadRate{}, EnteredProfitMarkup{}, EnteredOverhead{};
    KennzahlArray Turnover{}, StorageDays{}, StockInterestPercent{}, CostPrice{}, Profit{};
    KennzahlArray PricePerUnit{}, OpeningStock{}, LastEndStock{}, StockAtStart{}, StockAtEnd{},
        Additions{};
    std::array<KennzahlArray, 14> StockMatrix{};  // [1 … 13][1 … 12]
    // Articles whose figures were taken (typed or loaded): only they are
    // evaluated; not kept in the file, which holds taken articles only.
    std::array<bool, KennzahlMaxArticles + 1> ArticleTaken{};

    // Clears every per-article value, the count and the interest rate; the
    // choices stay as the panel set them.
    void ResetKeyFigures();
    // The articles after the first n go, with every figure of theirs.
    void DropArticlesAfter(int n);
    // The last article whose figures were taken; 0: none.
    int LastArticleTaken() const;
};

// The introduction of the panel's memo.
QStringList KeyFigureIntroLines();

// The texts of the entry fields 1 … 12 (entry 0 unused) as the commit
// reads them, and which of the optional fields are shown.
struct KennzahlFields {
    std::array<QString, 13> text;
    bool avgStockVisible = true;       // field 3
    bool priceVisible = false;         // field 12
    bool openingIsStockBlock = false;  // Wareneinsatz group on "ZUGÄNGE, ENDBESTAND"
};

// The entry fields into the arrays of CurrentArticle; sets KennzahlInputOk
// and returns the message to show (empty when the input was taken).
QString CommitArticleInput(KennzahlState& s, const KennzahlFields& in);
// The fields' texts of the stored values of article i (plain number texts).
KennzahlFields ArticleFieldTexts(const KennzahlState& s, int i);

// The first article of 1 … ArticleCount whose figures were never taken;
// 0 when every one was.
int FirstArticleNotTaken(const KennzahlState& s);

// Average stock of CurrentArticle from its opening and end stocks.
void ComputeAvgStock(KennzahlState& s);
void PrepareKeyFigures(KennzahlState& s);
void ComputeKeyFigures(KennzahlState& s);

// The result tables (two title rows); money with the regional format. The
// evaluation checks the digits held before it shows them.
using KennzahlTable = BeschTable;
// unit: the unit word of stocks without a price (currency sign or "ME").
KennzahlTable StorageTable(const KennzahlState& s, const QString& unit);
// Runs ComputeKeyFigures first.
KennzahlTable EconomyTable(KennzahlState& s, const QString& unit);
// "JAHRESZINSSATZ: …" when a rate was entered, else empty.
QString InterestRateCaption(const KennzahlState& s);

// --- the key-figure file ----------------------------------------------------
// key=value lines; numbers in the shortest general form with the regional
// decimal separator. After the lines every older reader knows come the
// overhead values, the profit markup, the interest rate and the turnover
// mode, so that a reloaded file evaluates as the saved data did.
QStringList KeyFigureFileLines(const KennzahlState& s);
// Whether the file of the case would be taken by LoadKeyFigureFile; a save
// writes nothing otherwise.
bool KeyFigureFileReadsBack(const KennzahlState& s);
bool SaveKeyFigureFile(const KennzahlState& s, const QString& path);
// Every figure the file would hold, as a table shows it with its cents:
// a save and an evaluation refuse a case with one past the digits held,
// and the reader takes none of them.
QStringList KeyFigureTexts(const KennzahlState& s);
// Takes the lines over only when all of them hold what a save writes
// (false otherwise, the state unchanged): counts within their limits,
// finite numbers, no stock, use, price or cost below 0, a markup and
// overhead rate the entry takes, flags "T" or "F", one way to the
// Wareneinsatz. An average stock computed from the stocks is computed from
// the file's stocks, never taken as stored. What an older file lacks is cleared
// (overhead and markup not known, no rate), never kept from the case
// before. Numbers are read with "," or "." as decimal separator.
bool ReadKeyFigureLines(KennzahlState& s, const QStringList& lines);
// Also refuses bytes a save never writes (control characters, bytes
// outside the code page).
bool LoadKeyFigureFile(KennzahlState& s, const QString& path);
inline const char* const KennzahlFileRefused = "Keine passende Datei gewählt!";
