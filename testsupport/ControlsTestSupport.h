#pragma once
// Helpers of the widget tests: keys and clicks as the user makes them,
// sent to the widget that has the focus.

#include "testsupport/Readability.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace testing_ui {

// Lets queued events run; the screens a test watches are then audited for
// readability (testsupport/Readability.h).
inline void processEvents()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    testsupport::CheckWatchedScreens();
}

// Shows a window and makes it the active one, so focus changes happen as
// on a desktop.
inline void showActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    processEvents();
}

inline void pressKey(QWidget* target, int key, const QString& text = QString(),
                     Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

// Types into whatever widget has the focus at each key.
inline void type(const QString& text)
{
    for (QChar ch : text) {
        QWidget* f = QApplication::focusWidget();
        if (!f)
            return;
        int key = ch.toUpper().unicode();
        if (ch == QChar('\b'))
            key = Qt::Key_Backspace;
        else if (ch == QChar('\r'))
            key = Qt::Key_Return;
        pressKey(f, key, QString(ch));
    }
}

inline void enter()
{
    if (QWidget* f = QApplication::focusWidget())
        pressKey(f, Qt::Key_Return, QStringLiteral("\r"));
}

inline void tab()
{
    if (QWidget* f = QApplication::focusWidget())
        pressKey(f, Qt::Key_Tab, QStringLiteral("\t"));
}

inline void mousePress(QWidget* target, QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), target->mapToGlobal(QPointF(pos)),
                      Qt::LeftButton, Qt::LeftButton, mods);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), target->mapToGlobal(QPointF(pos)),
                        Qt::LeftButton, Qt::NoButton, mods);
    QApplication::sendEvent(target, &release);
}

// The object names of the controls Tab visits, from the focused one round
// to it again (at most limit steps).
inline QStringList tabRound(int limit = 60)
{
    QStringList names;
    QWidget* start = QApplication::focusWidget();
    for (QWidget* f = start; f && names.size() < limit; f = QApplication::focusWidget()) {
        names << f->objectName();
        tab();
        if (QApplication::focusWidget() == start)
            break;
    }
    return names;
}

// Clicks the default button of the next real modal message box as soon as
// it is open (tries for about two seconds); counts the boxes it closed.
struct ModalCloser {
    int closed = 0;
    void arm(int tries = 100)
    {
        QTimer::singleShot(20, qApp, [this, tries] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++closed;
                if (QAbstractButton* b = box->defaultButton())
                    b->click();
                else
                    box->close();
            } else if (tries > 0) {
                arm(tries - 1);
            }
        });
    }
};

// The children of parent that are controls of type T. The controls carry no
// meta-object of their own, so findChildren<T*> would also hand back every
// other widget of their Qt base class (a memo for a grid).
template <class T>
QList<T*> controlsOf(const QObject* parent)
{
    QList<T*> found;
    for (QObject* child : parent->findChildren<QObject*>())
        if (auto* control = dynamic_cast<T*>(child))
            found << control;
    return found;
}

}  // namespace testing_ui
