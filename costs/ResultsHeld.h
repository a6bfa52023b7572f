#pragma once
// Results whose texts would show more digits than the program holds are no
// results: the evaluation shows none of them, says so once and keeps the
// entry, with the focus on it.
#include "shared/KostenGridTable.h"

#include <QList>
#include <QStringList>

class QWidget;
class TEdit;

// Whether a text of the tables or of the lines shows digits not held.
bool ResultsShowDigitsNotHeld(const QList<KostenGridTable>& tables, const QStringList& lines = {});

// True when they do, after the message, with the focus on focus.
bool RefuseResultsNotHeld(const QList<KostenGridTable>& tables, QWidget* focus,
                          const QStringList& lines = {});

// The field of fields with the largest figure (of those shown): where the
// user starts to mend the entry.
TEdit* LargestFigureField(const QList<TEdit*>& fields);
