// The readability audit of message boxes: the lines a box shows as the
// dialog service lays them out (ui::MessageBoxLines).
#include "testsupport/Readability.h"

#include "ui/Dialogs.h"

#include <QApplication>
#include <QFontMetrics>

namespace testsupport {

QList<Finding> AuditMessageBox(const QString& caption, const QString& text, QSize screen)
{
    QList<Finding> found;
    const QFontMetrics metrics(QApplication::font("QLabel"));
    const QStringList lines = ui::MessageBoxLines(text, screen.width());
    const int room = ui::MessageBoxTextRoom(screen.width());
    const QString form = QStringLiteral("Meldung \"%1\" (%2 x %3)")
                             .arg(caption)
                             .arg(screen.width())
                             .arg(screen.height());
    for (const QString& line : lines) {
        const int wide = metrics.horizontalAdvance(line);
        if (wide > room)
            found.append({form, QStringLiteral("box"), QStringLiteral("QMessageBox"), line,
                          QStringLiteral("line wider than the box"), wide - room});
    }
    // Title bar, margins and the button row take about 110 pixels; the
    // question at the text's end must still be on the screen.
    const int tall = int(lines.size()) * metrics.lineSpacing() + 110;
    if (tall > screen.height())
        found.append({form, QStringLiteral("box"), QStringLiteral("QMessageBox"), lines.last(),
                      QStringLiteral("box taller than the screen"), tall - screen.height()});
    return found;
}

}  // namespace testsupport
