#include "ui/ControlBuilders.h"

#include <QApplication>

namespace ui {

QIcon StandardIcon(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which);
}

}  // namespace ui
