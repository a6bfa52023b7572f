/*
 * Creates a form's top-bar buttons from their specs and fetches the style's stock icons.
 */
#include "ui/ControlBuilders.h"

#include <QApplication>

namespace ui {

QIcon StandardIcon(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which);
}

void NewBarButtons(QWidget* bar, std::span<const BarButtonSpec> specs)
{
    MarkTopBar(bar);
    for (const BarButtonSpec& s : specs) {
        // The spec is const, but button is a reference, so this fills the form's own pointer.
        s.button =
            NewButton<TButton>(bar, QString::fromLatin1(s.name), QString::fromUtf8(s.caption),
                               s.left, s.top, s.width, s.height);
        if (s.hint)
            s.button->SetHint(QString::fromUtf8(s.hint));
    }
}

}  // namespace ui
