#include "finance/FigurePrecision.h"

#include "rtl/HeldDigits.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Grid.h"

#include <algorithm>

bool FigureBeyondPrecision(const QString& text)
{
    // The significant digits: from the first digit that is not 0 to the
    // last one that is not 0 (10^15 is held exactly, 12345678901234567 not).
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits.append(c);
    qsizetype first = 0, last = digits.size();
    while (first < last && digits[first] == u'0')
        ++first;
    while (last > first && digits[last - 1] == u'0')
        --last;
    return last - first > 15;
}

namespace {

void figureTextsOf(const QWidget* w, QStringList& texts)
{
    if (const auto* e = dynamic_cast<const TEdit*>(w)) {
        texts << e->Text();
    } else if (const auto* g = dynamic_cast<const TStringGrid*>(w)) {
        for (int r = g->FixedRows(); r < g->RowCount(); ++r)
            for (int c = g->FixedCols(); c < g->ColCount(); ++c)
                texts << g->Cells(c, r);
    }
}

}  // namespace

QStringList EntryFigureTexts(std::initializer_list<const QWidget*> entry)
{
    QStringList texts;
    for (const QWidget* w : entry) {
        if (!w || !w->isVisible())
            continue;
        figureTextsOf(w, texts);
        for (const QWidget* child : w->findChildren<QWidget*>())
            if (child->isVisible())
                figureTextsOf(child, texts);
    }
    return texts;
}

bool RefuseBeyondPrecision(std::initializer_list<const QWidget*> entry)
{
    const QStringList texts = EntryFigureTexts(entry);
    if (std::none_of(texts.begin(), texts.end(), FigureBeyondPrecision))
        return false;
    ui::ShowMessage(FiguresTooLargeMessage());
    return true;
}

QString FiguresTooLargeMessage() { return rtl::ResultsTooLargeMessage(); }
