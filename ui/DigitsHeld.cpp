/*
 * Stops results whose texts would show digits not held: when any gathered text does, the message
 * is shown once and the focus returns to the entry, and true tells the caller to show nothing. The
 * rows overload joins its lines and every row's cells into one list first.
 */
#include "ui/DigitsHeld.h"

#include "rtl/HeldDigits.h"
#include "ui/ControlsBase.h"
#include "ui/Dialogs.h"

#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QWidget>

namespace ui {

namespace {

// Focusable edits, spin boxes, scroll areas and buttons take the focus themselves; anything else
// is treated as a panel.
bool takesTextItself(const QWidget* w)
{
    return w->focusPolicy() != Qt::NoFocus && (w->inherits("QLineEdit") || w->inherits("QAbstractSpinBox")
                                               || w->inherits("QAbstractScrollArea")
                                               || w->inherits("QAbstractButton"));
}

}  // namespace

bool RefuseDigitsNotHeld(const QStringList& texts, QWidget* focus)
{
    if (!rtl::AnyShowsDigitsNotHeld(texts))
        return false;
    ShowMessage(rtl::ResultsTooLargeMessage());
    if (focus) {
        // A panel gives the focus to its first field; when FocusFirstIn reports none, the panel
        // takes it.
        if (takesTextItself(focus))
            SetFocusTo(focus);
        else if (!FocusFirstIn(focus))
            SetFocusTo(focus);
    }
    return true;
}

bool RefuseDigitsNotHeld(const QList<QStringList>& rows, QWidget* focus, const QStringList& lines)
{
    // Lines come first, then each row's cells in order.
    QStringList texts = lines;
    for (const QStringList& row : rows)
        texts << row;
    return RefuseDigitsNotHeld(texts, focus);
}

}  // namespace ui
