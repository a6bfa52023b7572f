#pragma once
// The article file of the sales analyses ("*.udb"): records of 344 bytes
// without header, the record number is the 1-based position. Group letter
// and share are scratch fields of the analyses and are kept as read.
#include "rtl/ExactDecimal.h"
#include "shared/umsatz.h"

#include "rtl/RecordFile.h"

#include <QList>
#include <QString>

#include <optional>

inline constexpr int ArticleRecordSize = 344;

struct TArtikelSatz {
    std::uint8_t Flag = 0;
    QString Name;  // at most 255 Windows-1252 characters
    double Turnover = 0;
    double UnitPrice = 0;
    double Quantity = 0;
    QChar GroupLetter = QLatin1Char(' ');
    double Share = 0;
    double VariableUnitCost = 0;
    double UnitMargin = 0;
    double Margin = 0;
    double VariableCost = 0;
    double MarginRatio = 0;
    double MarginRatio2 = 0;
};

rtl::TRecord ArticleToRecord(const TArtikelSatz& a);
TArtikelSatz ArticleFromRecord(const rtl::TRecord& r);

// The figures that follow from price, quantity and variable unit cost,
// worked on the decimals typed (a half cent decided on the exact value);
// the margin ratio is 0 when the turnover is not above 0.
void DeriveArticleFigures(TArtikelSatz& a);

// A record of nothing: no name, no quantity, no price, no variable cost.
// No save writes one: the record panel refuses it and the loader refuses a
// file holding it.
bool ArticleRecordEmpty(const TArtikelSatz& a);
// What the refusal of record no says, on opening and at its entry.
QString ArticleEmptyRecordText(int no);

// The file's turnover, variable costs and margin, summed on the decimals
// typed.
struct ArticleTotals {
    rtl::Decimal Turnover;
    rtl::Decimal VariableCost;
    rtl::Decimal Margin;
};
ArticleTotals ArticleTotalsOf(const QList<TArtikelSatz>& articles);

// The whole file, checked at once: nothing when it reads as articles, else
// the message for the user ("Fehler beim Lesen der Datei", or a length that
// is no multiple of the record size). The derived figures of each article
// are computed from its quantity, price and variable unit cost, not taken
// from the file; a record whose stored ones contradict them, with a
// negative quantity, price or variable unit cost, or a record of nothing
// refuses the file.
struct ArticleFileRead {
    QList<TArtikelSatz> Articles;
    std::optional<QString> Error;
};
ArticleFileRead ReadArticleFile(const QString& path);
bool WriteArticleFile(const QString& path, const QList<TArtikelSatz>& articles);

// Record no (1-based) of the file replaced by article, or appended when no
// is one past the last; the other records keep their bytes. Delete removes
// record no, the later ones move up. Both rewrite the file whole, so a
// failure (false) leaves it as it was.
bool StoreArticleRecord(const QString& path, int no, const TArtikelSatz& article);
bool DeleteArticleRecord(const QString& path, int no);

// The articles as the ABC engine's records, ranked by turnover, margin or
// margin ratio. Built on a list it may change, the passes leave letter and
// share in the articles' scratch fields.
class ArticleAbcSource : public AbcSource {
public:
    enum class KeyField { Turnover, Margin, MarginRatio };
    ArticleAbcSource(const QList<TArtikelSatz>& articles, KeyField key)
        : articles_(articles), key_(key)
    {}
    ArticleAbcSource(QList<TArtikelSatz>& articles, KeyField key)
        : articles_(articles), scratch_(&articles), key_(key)
    {}
    int Count() const override { return int(articles_.size()); }
    QString Name(int no) const override { return articles_[no - 1].Name; }
    double Key(int no) const override;
    double Quantity(int no) const override { return articles_[no - 1].Quantity; }
    void SetScratch(int no, QChar letter, double share) const override;

private:
    const QList<TArtikelSatz>& articles_;
    QList<TArtikelSatz>* scratch_ = nullptr;
    KeyField key_;
};
