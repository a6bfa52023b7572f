#pragma once
// Figures with more digits than a double holds (15 significant digits) are
// no figures the programs can compute with or show. One rule for all
// screens: the texts an evaluation takes in and the texts it is about to
// show go through ui::RefuseDigitsNotHeld, which says so once and keeps the
// entry.
#include "shared/KostenGridTable.h"
#include "finance/FinanzTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QWidget;

// The texts of the shown edits and grids among and below the widgets.
QStringList EntryFigureTexts(std::initializer_list<const QWidget*> entry);
QString FiguresTooLargeMessage();
// "Auswertung": with a figure among the entry that shows digits not held,
// tells the user once and returns true; the entry stays as it is and the
// focus goes into its first widget.
bool RefuseBeyondPrecision(std::initializer_list<const QWidget*> entry);

// The results an evaluation is about to show: the cells of its tables and
// its lines of text. True after the message when one shows digits not
// held; nothing is shown then and the focus goes to focus.
bool RefuseResultsBeyondPrecision(const QList<FinanzTable>& tables, const QStringList& lines,
                                  QWidget* focus);
bool RefuseResultsBeyondPrecision(const QList<KostenGridTable>& tables, const QStringList& lines,
                                  QWidget* focus);
