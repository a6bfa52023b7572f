#pragma once
// The date field's editor: a date is typed as a whole, "TT.MM.JJJJ" with
// or without the dots ("15.07.2026", "1.7.2026", "15072026"), whichever
// part of the date was selected: the first digit replaces the whole text.
// Entering the field selects all of it. Return, Tab and leaving the field
// take the typed date; an impossible date (31.02.2025), an incomplete one
// or one outside the field's lowest and highest date is refused with a
// message, the typed text kept, selected, and the keys back on the field -
// the field never takes another date than the one typed. While a date is
// being typed, a selection (Ctrl+A, the mouse) is typed over as in any
// field. Arrow keys and the
// calendar still step and pick as before; Escape drops what was typed.
#include <QDate>
#include <QDateEdit>
#include <QString>

#include <optional>

namespace ui {

// The date of a typed text "T.M.JJJJ" (day and month of one or two
// digits) or "TTMMJJJJ"; none for any other text or an impossible date.
std::optional<QDate> DateFromTyped(const QString& text);

class DateTypingEdit : public QDateEdit {
public:
    explicit DateTypingEdit(QWidget* parent = nullptr);

    // Takes the text being typed, if any: true when there is none or it is
    // a date within the field's bounds (then set); else false after the
    // message, with the text kept and the keys on the field.
    bool TakeTypedDate();
    // Whether a typed text waits to be taken.
    bool Typing() const { return typing_; }
    // Drops a typed text (a date set by code replaces it).
    void DropTyped();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    QValidator::State validate(QString& input, int& pos) const override;

private:
    // The typed text in the line, the cursor at cursor (-1: at its end).
    void showTyped(int cursor = -1);
    // text replaces the selection of the line, or goes in at its cursor
    // (Backspace: empty text, one character before the cursor).
    void typeIntoTyped(const QString& text);
    bool typing_ = false;
    bool refusing_ = false;  // the refusal's message is open
    QString typed_;
};

}  // namespace ui
