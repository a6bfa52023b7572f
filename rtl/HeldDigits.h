#pragma once
// Figures with more significant digits than a double holds (15) show digits
// the program does not have: an evaluation whose results would show such a
// figure shows none of them, tells the user once and keeps the entry.
#include <QString>
#include <QStringList>

namespace rtl {

// Whether a number in the text (digits with the separators between them)
// has more than 15 significant digits.
bool ShowsDigitsNotHeld(const QString& text);
bool AnyShowsDigitsNotHeld(const QStringList& texts);

// The message for results too large to show.
QString ResultsTooLargeMessage();

}  // namespace rtl
