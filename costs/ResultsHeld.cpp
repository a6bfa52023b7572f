/*
 * Finds evaluation texts that show more digits than the program holds, refuses them with a message
 * and focus, and picks the field where correction starts.
 */
#include "costs/ResultsHeld.h"

#include "rtl/Format.h"
#include "rtl/HeldDigits.h"
#include "ui/ControlsBase.h"
#include "ui/ControlsEdits.h"
#include "ui/DigitsHeld.h"

#include <cmath>

bool ResultsShowDigitsNotHeld(const QList<KostenGridTable>& tables, const QStringList& lines)
{
    // Table rows are checked first, and the first hit ends the search.
    for (const KostenGridTable& t : tables)
        for (const QStringList& row : t.rows)
            if (rtl::AnyShowsDigitsNotHeld(row))
                return true;
    return rtl::AnyShowsDigitsNotHeld(lines);
}

bool RefuseResultsNotHeld(const QList<KostenGridTable>& tables, QWidget* focus,
                          const QStringList& lines)
{
    // All tables' rows are joined into one list for a single refusal.
    QList<QStringList> rows;
    for (const KostenGridTable& t : tables)
        rows << t.rows;
    return ui::RefuseDigitsNotHeld(rows, focus, lines);
}

TEdit* LargestFigureField(const QList<TEdit*>& fields)
{
    TEdit* largest = nullptr;
    double largestValue = -1;
    for (TEdit* field : fields) {
        double value = 0;
        // Hidden fields and text that is not a number are skipped.
        if (field->isHidden() || !rtl::TryStrToFloat(rtl::Trim(field->Text()), value))
            continue;
        // Magnitudes are compared, so -500 beats 300; a tie keeps the earlier field.
        if (!largest || std::fabs(value) > largestValue) {
            largest = field;
            largestValue = std::fabs(value);
        }
    }
    // With no readable shown field this is the first field, or null for an empty list.
    return largest ? largest : fields.value(0);
}
