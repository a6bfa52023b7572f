#pragma once
// What both programs' menus share: the currency warning at start, the
// picture on the left panel, and the way a menu button reaches its window
// (a registry of the windows behind the buttons and the opening protocol).

#include "ui/Forms.h"

#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <functional>

class QFrame;
class TAnimate;

// The warning shown at start when money is formatted with "DM"; empty
// when no warning is due.
QString CurrencyWarning();

// The small picture under the program name: a rising chart on a sheet.
QPixmap MenuPicture();

// The menu's left panel (white, lowered outside and raised inside) with the
// animation at its place, and the right panel for the buttons (raised).
QFrame* NewMenuLeftPanel(QWidget* menu, const QRect& geometry, QPoint animationAt, TAnimate*& animation);
QFrame* NewMenuRightPanel(QWidget* menu, const QRect& geometry, const QFont& font);
// A menu button on that panel: Tab reaches it, Enter or Space presses it.
QPushButton* NewMenuButton(QWidget* panel, const QString& caption, const char* name,
                           const QRect& geometry, std::function<void()> onClick);

// How a menu reaches one window: read the global reference, create the
// form into it, clear it.
struct MenuTopic {
    std::function<TForm*()> current;
    std::function<void()> create;
    std::function<void()> clear;
};

// A MenuTopic for a global form reference; the form is created with
// CreateForm<F>() unless a factory is given.
template <class F>
MenuTopic MenuTopicFor(F*& reference, std::function<F*()> factory = nullptr)
{
    return MenuTopic{
        [&reference]() -> TForm* { return reference; },
        [&reference, factory]() { reference = factory ? factory() : CreateForm<F>(); },
        [&reference]() { reference = nullptr; },
    };
}

// The windows behind one menu's buttons, by button caption.
using MenuTopics = QMap<QString, MenuTopic>;

// The opening protocol of a menu button: hide the menu, create the form if
// its reference is empty, show it modally, release it and clear the
// reference; with showMenuAgain the menu is shown once the form has closed.
// A copy of the topic is taken: the registry may change meanwhile.
void RunMenuTopic(TForm& menu, MenuTopic topic, bool showMenuAgain);
