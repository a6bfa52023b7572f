#include "costs/umsatz_Artikel.h"

#include "costs/umsatz_Auswertung.h"
#include "rtl/HeldDigits.h"
#include "rtl/SaveFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

enum UmsatzArtikelOffset {
    ArtFlag = 0,
    ArtName = 1,
    ArtTurnover = 260,
    ArtUnitPrice = 268,
    ArtQuantity = 276,
    ArtGroupLetter = 284,
    ArtShare = 288,
    ArtVariableUnitCost = 296,
    ArtUnitMargin = 304,
    ArtMargin = 312,
    ArtVariableCost = 320,
    ArtMarginRatio = 328,
    ArtMarginRatio2 = 336,
};
constexpr int ArtNameLength = 255;

}  // namespace

rtl::TRecord ArticleToRecord(const TArtikelSatz& a)
{
    rtl::TRecord r(ArticleRecordSize);
    r.SetByte(ArtFlag, a.Flag);
    r.SetShortString(ArtName, ArtNameLength, a.Name);
    r.SetDouble(ArtTurnover, a.Turnover);
    r.SetDouble(ArtUnitPrice, a.UnitPrice);
    r.SetDouble(ArtQuantity, a.Quantity);
    r.SetChar(ArtGroupLetter, a.GroupLetter);
    r.SetDouble(ArtShare, a.Share);
    r.SetDouble(ArtVariableUnitCost, a.VariableUnitCost);
    r.SetDouble(ArtUnitMargin, a.UnitMargin);
    r.SetDouble(ArtMargin, a.Margin);
    r.SetDouble(ArtVariableCost, a.VariableCost);
    r.SetDouble(ArtMarginRatio, a.MarginRatio);
    r.SetDouble(ArtMarginRatio2, a.MarginRatio2);
    return r;
}

TArtikelSatz ArticleFromRecord(const rtl::TRecord& r)
{
    TArtikelSatz a;
    a.Flag = r.Byte(ArtFlag);
    a.Name = r.ShortString(ArtName, ArtNameLength);
    a.Turnover = r.Double(ArtTurnover);
    a.UnitPrice = r.Double(ArtUnitPrice);
    a.Quantity = r.Double(ArtQuantity);
    a.GroupLetter = r.Char(ArtGroupLetter);
    a.Share = r.Double(ArtShare);
    a.VariableUnitCost = r.Double(ArtVariableUnitCost);
    a.UnitMargin = r.Double(ArtUnitMargin);
    a.Margin = r.Double(ArtMargin);
    a.VariableCost = r.Double(ArtVariableCost);
    a.MarginRatio = r.Double(ArtMarginRatio);
    a.MarginRatio2 = r.Double(ArtMarginRatio2);
    return a;
}

void DeriveArticleFigures(TArtikelSatz& a)
{
    // On the typed decimals: 5 × 0,335 − 5 × 0,33 is 0,025, not 0,0249….
    const rtl::Decimal quantity(a.Quantity), price(a.UnitPrice), cost(a.VariableUnitCost);
    const rtl::Decimal unitMargin = price - cost;
    a.Turnover = (quantity * price).Value();
    a.VariableCost = (quantity * cost).Value();
    a.UnitMargin = unitMargin.Value();
    a.Margin = (quantity * unitMargin).Value();
    a.MarginRatio = a.Turnover > 0 ? PercentOf(unitMargin, price) : 0;
    a.MarginRatio2 = a.MarginRatio;
}

bool ArticleRecordEmpty(const TArtikelSatz& a)
{
    return a.Name.trimmed().isEmpty() && a.Quantity == 0 && a.UnitPrice == 0 &&
           a.VariableUnitCost == 0;
}

QString ArticleEmptyRecordText(int no)
{
    return QStringLiteral("Datensatz %1 ist leer: keine Artikelbezeichnung, kein Absatz, kein "
                          "Preis, keine Kosten.")
        .arg(no);
}

ArticleTotals ArticleTotalsOf(const QList<TArtikelSatz>& articles)
{
    ArticleTotals t;
    for (const TArtikelSatz& a : articles) {
        const rtl::Decimal quantity(a.Quantity);
        t.Turnover += quantity * rtl::Decimal(a.UnitPrice);
        t.VariableCost += quantity * rtl::Decimal(a.VariableUnitCost);
        t.Margin += quantity * (rtl::Decimal(a.UnitPrice) - rtl::Decimal(a.VariableUnitCost));
    }
    return t;
}

namespace {

// The derived figures as earlier saves worked them, in binary: a file they
// wrote reads as before.
TArtikelSatz ArticleFiguresInBinary(TArtikelSatz a)
{
    a.Turnover = a.Quantity * a.UnitPrice;
    a.VariableCost = a.Quantity * a.VariableUnitCost;
    a.UnitMargin = a.UnitPrice - a.VariableUnitCost;
    a.Margin = a.Turnover - a.VariableCost;
    a.MarginRatio = a.Turnover > 0 ? a.Margin * 100 / a.Turnover : 0;
    a.MarginRatio2 = a.MarginRatio;
    return a;
}

// A stored figure equals the one computed from the record's own figures;
// a few units in the last place are the rounding of another machine.
bool ArticleFigureAgrees(double stored, double computed)
{
    if (!std::isfinite(stored))
        return false;
    return std::fabs(stored - computed) <=
           1e-12 * std::max({1.0, std::fabs(stored), std::fabs(computed)});
}

// What the record panel can have saved: a name of the code page, a finite
// whole quantity, a finite price and variable unit cost whose line shows no
// digits not held; the figures that follow from them finite.
// Nothing for a sound record, else what is wrong with it.
std::optional<QString> ArticleRecordFault(const rtl::TRecord& r)
{
    if (!r.ShortStringSound(ArtName, ArtNameLength))
        return QStringLiteral("Die Artikelbezeichnung ist kein lesbarer Text.");
    const double most = std::numeric_limits<double>::max();
    const TArtikelSatz a = ArticleFromRecord(r);
    // Quantity, price and variable unit cost are never negative: the
    // record panel refuses such a figure.
    if (!rtl::SoundDouble(a.Quantity, 0, most) || a.Quantity != std::trunc(a.Quantity))
        return QStringLiteral("Der Absatz ist keine ganze Stückzahl ab 0.");
    if (!rtl::SoundDouble(a.UnitPrice, 0, most))
        return QStringLiteral("Der Verkaufspreis ist keine Zahl ab 0.");
    if (!rtl::SoundDouble(a.VariableUnitCost, 0, most))
        return QStringLiteral("Die variablen Kosten sind keine Zahl ab 0.");
    if (!rtl::SoundDouble(a.Share, -most, most))
        return QStringLiteral("Der Umsatzanteil ist keine Zahl.");
    const QChar letter = a.GroupLetter;
    if (letter != QLatin1Char(' ') && letter != QLatin1Char('A') && letter != QLatin1Char('B') &&
        letter != QLatin1Char('C') && letter != QChar(0))
        return QStringLiteral("Die Gruppe ist weder A, B noch C.");
    // A save writes the figures that follow from quantity, price and
    // variable unit cost (worked on the decimals, or in binary by an
    // earlier save); a record whose stored ones say otherwise contradicts
    // itself. The reader computes them afresh all the same.
    TArtikelSatz derived = a;
    DeriveArticleFigures(derived);
    const auto agrees = [&a](const TArtikelSatz& d) {
        const std::pair<double, double> storedAndDerived[] = {
            {a.Turnover, d.Turnover},       {a.UnitMargin, d.UnitMargin},
            {a.Margin, d.Margin},           {a.VariableCost, d.VariableCost},
            {a.MarginRatio, d.MarginRatio}, {a.MarginRatio2, d.MarginRatio2}};
        return std::all_of(std::begin(storedAndDerived), std::end(storedAndDerived),
                           [](const auto& p) { return ArticleFigureAgrees(p.first, p.second); });
    };
    if (!agrees(derived) && !agrees(ArticleFiguresInBinary(a)))
        return QStringLiteral("Umsatz und Deckungsbeiträge passen nicht zu Absatz, Preis "
                              "und Kosten.");
    // The record panel refuses figures whose line would show digits not
    // held; a file holds no others.
    for (const QStringList& row : ArticleListTable({derived}).rows)
        if (rtl::AnyShowsDigitsNotHeld(row))
            return QStringLiteral("Die Zahlen haben mehr Stellen, als das Programm darstellt.");
    return std::nullopt;
}

const QString kArticleStructureWrong =
    QStringLiteral("Datei kann nicht gelesen werden\nDateistruktur falsch!");

}  // namespace

ArticleFileRead ReadArticleFile(const QString& path)
{
    ArticleFileRead result;
    QByteArray bytes;
    if (!rtl::ReadFileBytes(path, bytes)) {
        result.Error = QStringLiteral("Fehler beim Lesen der Datei");
        return result;
    }
    if (bytes.size() % ArticleRecordSize != 0) {
        result.Error = kArticleStructureWrong +
                       QStringLiteral("\nDie Länge der Datei ist kein Vielfaches der Länge "
                                      "eines Artikelsatzes (%1 Bytes).")
                           .arg(ArticleRecordSize);
        return result;
    }
    for (qsizetype at = 0; at < bytes.size(); at += ArticleRecordSize) {
        const int no = int(at / ArticleRecordSize) + 1;
        const rtl::TRecord r = rtl::TRecord::FromBytes(bytes.mid(at, ArticleRecordSize));
        const auto fault = ArticleRecordFault(r);
        // Turnover, margins and costs follow from quantity, price and
        // variable unit cost: a file's stored figures never stand for them.
        TArtikelSatz a = ArticleFromRecord(r);
        if (fault || ArticleRecordEmpty(a)) {
            result.Articles.clear();
            result.Error = kArticleStructureWrong + QLatin1Char('\n') +
                           (fault ? QStringLiteral("Datensatz %1: ").arg(no) + *fault
                                  : ArticleEmptyRecordText(no));
            return result;
        }
        DeriveArticleFigures(a);
        result.Articles.append(a);
    }
    return result;
}

bool WriteArticleFile(const QString& path, const QList<TArtikelSatz>& articles)
{
    std::vector<rtl::TRecord> records;
    records.reserve(articles.size());
    for (const TArtikelSatz& a : articles)
        records.push_back(ArticleToRecord(a));
    return rtl::WriteRecords(path, records);
}

namespace {

// The file's bytes when they read as whole records.
bool UmsatzArtikelBytes(const QString& path, QByteArray& bytes)
{
    return rtl::ReadFileBytes(path, bytes) && bytes.size() % ArticleRecordSize == 0;
}

}  // namespace

bool StoreArticleRecord(const QString& path, int no, const TArtikelSatz& article)
{
    return rtl::StoreRecordAt(path, no, ArticleToRecord(article));
}

bool DeleteArticleRecord(const QString& path, int no)
{
    QByteArray bytes;
    if (!UmsatzArtikelBytes(path, bytes))
        return false;
    if (no < 1 || no > bytes.size() / ArticleRecordSize)
        return false;
    bytes.remove(qsizetype(no - 1) * ArticleRecordSize, ArticleRecordSize);
    return rtl::WriteFileBytes(path, bytes);
}

double ArticleAbcSource::Key(int no) const
{
    const TArtikelSatz& a = articles_[no - 1];
    switch (key_) {
    case KeyField::Turnover:
        return a.Turnover;
    case KeyField::Margin:
        return a.Margin;
    case KeyField::MarginRatio:
        break;
    }
    return a.MarginRatio;
}

void ArticleAbcSource::SetScratch(int no, QChar letter, double share) const
{
    if (!scratch_)
        return;
    TArtikelSatz& a = (*scratch_)[no - 1];
    a.GroupLetter = letter;
    a.Share = share;
}
