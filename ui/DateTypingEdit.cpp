#include "ui/DateTypingEdit.h"

#include "ui/Dialogs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>

namespace ui {

std::optional<QDate> DateFromTyped(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression plain(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    QRegularExpressionMatch m = dotted.match(text.trimmed());
    if (!m.hasMatch())
        m = plain.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

DateTypingEdit::DateTypingEdit(QWidget* parent) : QDateEdit(parent)
{}

void DateTypingEdit::showTyped(int cursor)
{
    // Unheard by the date editor, which would read the text by its parts.
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(typed_);
    lineEdit()->setCursorPosition(cursor < 0 ? int(typed_.size())
                                             : std::min(cursor, int(typed_.size())));
}

void DateTypingEdit::typeIntoTyped(const QString& text)
{
    // What the line shows selected is replaced, else the text goes in at
    // the cursor: a corrected date is typed over as in any field.
    const QLineEdit* line = lineEdit();
    int from = line->cursorPosition();
    int length = 0;
    if (line->hasSelectedText()) {
        from = line->selectionStart();
        length = int(line->selectedText().size());
    }
    from = std::clamp(from, 0, int(typed_.size()));
    length = std::min(length, int(typed_.size()) - from);
    if (text.isEmpty() && length == 0) {  // Backspace without a selection
        if (from == 0)
            return;
        --from;
        length = 1;
    }
    const QString next = QString(typed_).replace(from, length, text);
    if (next.size() > 10)
        return;
    typed_ = next;
    showTyped(from + int(text.size()));
}

void DateTypingEdit::DropTyped()
{
    if (!typing_)
        return;
    typing_ = false;
    typed_.clear();
    // The date shown again in its form.
    lineEdit()->setText(textFromDateTime(dateTime()));
}

bool DateTypingEdit::TakeTypedDate()
{
    if (!typing_)
        return true;
    if (typed_.isEmpty()) {
        DropTyped();
        return true;
    }
    const std::optional<QDate> d = DateFromTyped(typed_);
    QString refusal;
    if (!d)
        refusal = QStringLiteral("\"%1\" ist kein gültiges Datum. Bitte das Datum als TT.MM.JJJJ "
                                 "eingeben!")
                      .arg(typed_);
    else if (*d < minimumDate() || *d > maximumDate())
        refusal = QStringLiteral("Bitte ein Datum vom %1 bis %2 eingeben!")
                      .arg(minimumDate().toString(QStringLiteral("dd.MM.yyyy")),
                           maximumDate().toString(QStringLiteral("dd.MM.yyyy")));
    if (!refusal.isEmpty()) {
        refusing_ = true;
        ShowMessage(refusal);
        refusing_ = false;
        setFocus(Qt::OtherFocusReason);
        showTyped();
        // A new try: the refused date offered to be typed over.
        lineEdit()->selectAll();
        return false;
    }
    typing_ = false;
    typed_.clear();
    setDate(*d);
    lineEdit()->setText(textFromDateTime(dateTime()));
    return true;
}

void DateTypingEdit::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    const bool digit = t.size() == 1 && t[0].isDigit();
    const bool dot = t == QStringLiteral(".") || t == QStringLiteral(",");
    if (digit || (dot && typing_)) {
        // The first digit replaces the whole date, whatever part was selected.
        if (!typing_) {
            typing_ = true;
            typed_.clear();
            showTyped();
        }
        typeIntoTyped(digit ? t : QStringLiteral("."));
        e->accept();
        return;
    }
    if (dot) {
        e->accept();  // a dot before any digit has nothing to separate
        return;
    }
    if (typing_) {
        switch (e->key()) {
        case Qt::Key_Backspace:
            typeIntoTyped(QString());
            e->accept();
            return;
        case Qt::Key_Escape:
            DropTyped();
            e->accept();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Within the text typed, as in any field (not by date parts).
            QApplication::sendEvent(lineEdit(), e);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Taken (or refused, the field open); the key goes on to the
            // window as a spin box lets it go.
            if (TakeTypedDate())
                e->ignore();
            else
                e->accept();
            return;
        default:
            // Other keys (arrows, Delete) wait until the typed date is taken.
            if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                e->accept();
                return;
            }
        }
    }
    QDateEdit::keyPressEvent(e);
}

void DateTypingEdit::focusInEvent(QFocusEvent* e)
{
    QDateEdit::focusInEvent(e);
    // Typing replaces the whole date, so all of it is selected.
    if (!typing_)
        selectAll();
}

void DateTypingEdit::focusOutEvent(QFocusEvent* e)
{
    // A message box or the calendar taking the keys is no leaving.
    const bool leaving = e->reason() != Qt::ActiveWindowFocusReason &&
                         e->reason() != Qt::PopupFocusReason && !refusing_;
    if (typing_ && leaving && !TakeTypedDate()) {
        QWidget::focusOutEvent(e);  // the typed text stays as it is
        return;
    }
    if (typing_) {
        QWidget::focusOutEvent(e);
        return;
    }
    QDateEdit::focusOutEvent(e);
}

bool DateTypingEdit::focusNextPrevChild(bool next)
{
    // Tab leaves the field (the date is typed as a whole, not by parts);
    // a refused date keeps the keys here.
    if (!TakeTypedDate())
        return true;
    return QWidget::focusNextPrevChild(next);
}

QValidator::State DateTypingEdit::validate(QString& input, int& pos) const
{
    // The text being typed is checked when it is taken, not on every key.
    if (typing_)
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

}  // namespace ui
