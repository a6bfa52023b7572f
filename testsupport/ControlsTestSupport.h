#pragma once
// Helpers of the widget tests: keys and clicks as the user makes them,
// sent to the widget that has the focus.

#include "testsupport/Readability.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>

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

// A count chosen with the spin's step buttons (or the wheel), as a user
// does: the count's own rule takes it (a question it asks is answered by
// the test's DialogScript).
inline void stepCountTo(QAbstractSpinBox* spin, int n)
{
    spin->stepBy(n - spin->text().trimmed().toInt());
    processEvents();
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

namespace testing_ui {

// Runs events until done() holds or ms milliseconds have passed; on a real
// display a window's activation and focus come as the server sends them.
inline bool waitUntil(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Shows w and waits until it is the active window (on a real display the
// server gives it the keys a moment later).
inline bool showAndWaitActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    return waitUntil([w] { return QApplication::activeWindow() == w; });
}

// Answers the dialogs the code under test will open, one after the other,
// by a key pressed on each once it holds the keys (as the user answers
// them): Escape, Enter, or a text typed and Enter. Each dialog must become
// the active window within two seconds, else the step counts as missed and
// the dialog is closed by Escape. seen() gives the window title of each
// dialog answered and whether it held the keys.
class DialogKeys {
public:
    struct Step {
        int key = Qt::Key_Escape;
        QString typed;  // typed before the key
    };
    explicit DialogKeys(QList<Step> steps) : steps_(std::move(steps)) { arm(); }

    QStringList seen() const { return seen_; }
    bool allHadTheKeys() const { return missed_ == 0 && seen_.size() == answered_; }
    int answered() const { return answered_; }

private:
    void arm()
    {
        QTimer::singleShot(20, &alive_, [this] { poll(0); });
    }
    void poll(int tries)
    {
        if (answered_ >= steps_.size())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        const bool holdsKeys = modal && QApplication::activeWindow() == modal;
        if (!holdsKeys && tries < 100) {
            QTimer::singleShot(20, &alive_, [this, tries] { poll(tries + 1); });
            return;
        }
        if (!modal) {
            ++missed_;
            return;
        }
        if (!holdsKeys)
            ++missed_;
        seen_ << modal->windowTitle();
        const Step step = steps_[answered_++];
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
        for (QChar ch : step.typed)
            pressKey(QApplication::focusWidget() ? QApplication::focusWidget() : target,
                     ch.toUpper().unicode(), QString(ch));
        const int key = holdsKeys ? step.key : int(Qt::Key_Escape);
        target = QApplication::focusWidget() ? QApplication::focusWidget() : target;
        pressKey(target, key, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
        // The next dialog opens once the code under test goes on.
        QTimer::singleShot(20, &alive_, [this] { poll(0); });
    }

    QObject alive_;  // its timers go with the object
    QList<Step> steps_;
    QStringList seen_;
    int answered_ = 0;
    int missed_ = 0;
};

}  // namespace testing_ui
