/*
 * Looks for a number in a text with more than 15 significant digits, counting digits across a '.'
 * or ',' that sits between digits, and gives the fixed message for results too large to show.
 */
#include "rtl/HeldDigits.h"

namespace rtl {

bool ShowsDigitsNotHeld(const QString& text)
{
    int significant = 0;
    bool inNumber = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit()) {
            inNumber = true;
            // Leading zeros are not counted, so "0,000123" counts 3 digits; a run of sixteen
            // digits returns true on the sixteenth.
            if (significant > 0 || c != u'0')
                ++significant;
            if (significant > 15)
                return true;
            continue;
        }
        // A separator between digits belongs to the number.
        const bool separator =
            (c == u'.' || c == u',') && inNumber && i + 1 < text.size() && text[i + 1].isDigit();
        // Any other character, or a separator without a digit after it, ends the number and
        // restarts the count, so two ten-digit numbers joined by a blank pass.
        if (!separator) {
            inNumber = false;
            significant = 0;
        }
    }
    return false;
}

bool AnyShowsDigitsNotHeld(const QStringList& texts)
{
    for (const QString& t : texts)
        if (ShowsDigitsNotHeld(t))
            return true;
    return false;
}

QString ResultsTooLargeMessage()
{
    return QStringLiteral(
        "       Die Ergebnisse sind zu groß und passen nicht auf den Bildschirm !\n"
        "     Beginnen Sie nochmal mit kleineren Eingabewerten !");
}

}  // namespace rtl
