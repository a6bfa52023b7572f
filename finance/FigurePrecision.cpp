/*
 * Collects the figure texts of an entry or a result and hands them to ui::RefuseDigitsNotHeld,
 * which decides and reports. Entry widgets yield their texts through figureTextsOf, and result
 * tables are flattened into rows first.
 */
#include "finance/FigurePrecision.h"

#include "rtl/HeldDigits.h"
#include "ui/Controls.h"
#include "ui/DigitsHeld.h"
#include "ui/Grid.h"

namespace {

void figureTextsOf(const QWidget* w, QStringList& texts)
{
    if (const auto* e = dynamic_cast<const TEdit*>(w)) {
        texts << e->Text();
    } else if (const auto* g = dynamic_cast<const TStringGrid*>(w)) {
        // Fixed rows and columns hold captions, so only the cells from FixedRows and FixedCols on
        // are taken.
        for (int r = g->FixedRows(); r < g->RowCount(); ++r)
            for (int c = g->FixedCols(); c < g->ColCount(); ++c)
                texts << g->Cells(c, r);
    }
}

template <class Table>
bool refuseTables(const QList<Table>& tables, const QStringList& lines, QWidget* focus)
{
    // The rows of every table go into one list, in table order, so one call checks them all and
    // reports only once.
    QList<QStringList> rows;
    for (const Table& t : tables)
        rows << t.rows;
    return ui::RefuseDigitsNotHeld(rows, focus, lines);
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
    // The focus is the first widget as given, even when it is hidden and gave no texts; an empty
    // list gives no focus.
    QWidget* focus = entry.size() > 0 ? const_cast<QWidget*>(*entry.begin()) : nullptr;
    return ui::RefuseDigitsNotHeld(EntryFigureTexts(entry), focus);
}

bool RefuseResultsBeyondPrecision(const QList<FinanzTable>& tables, const QStringList& lines,
                                  QWidget* focus)
{
    return refuseTables(tables, lines, focus);
}

bool RefuseResultsBeyondPrecision(const QList<KostenGridTable>& tables, const QStringList& lines,
                                  QWidget* focus)
{
    return refuseTables(tables, lines, focus);
}

QString FiguresTooLargeMessage() { return rtl::ResultsTooLargeMessage(); }
