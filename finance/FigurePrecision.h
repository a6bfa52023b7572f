#pragma once
// Figures with more digits than a double holds (15 significant digits) are
// no figures the programs can compute with: "Auswertung" refuses them once,
// and the entry stays for smaller ones.
#include <QString>
#include <QStringList>

#include <initializer_list>

class QWidget;

// Whether text holds a figure with more significant digits than a double
// holds.
bool FigureBeyondPrecision(const QString& text);
// The texts of the shown edits and grids among and below the widgets.
QStringList EntryFigureTexts(std::initializer_list<const QWidget*> entry);
QString FiguresTooLargeMessage();
// "Auswertung": with a figure beyond the precision held among the entry,
// tells the user once and returns true; the entry stays as it is.
bool RefuseBeyondPrecision(std::initializer_list<const QWidget*> entry);
