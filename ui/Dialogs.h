#pragma once
// The one service for modal questions, message boxes and the standard
// dialogs. Every form goes through it, so that a test can answer the
// questions (DialogScript) and read what was shown, in order.
//
// Production: real Qt dialogs; the standard buttons read "Ja", "Nein",
// "OK", "Abbrechen" whatever the machine language.

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace ui {

class TPrinter;
struct DialogRecord;

// Values as the forms know them from their modal results.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Button sets: or-ed flags.
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using TMsgDlgButtons = unsigned;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
inline constexpr TMsgDlgButtons mbOKOnly = mbOK;

// --- message boxes -------------------------------------------------------

// Plain message with an OK button; caption is the program's title.
void ShowMessage(const QString& text);

// Message with an icon per type (caption "Warnung", "Fehler", "Information",
// "Bestätigen" or the program title for mtCustom) and the given buttons.
// A box is as wide as its longest line, so the text's own line breaks are
// its only ones; only a line wider than the screen leaves it is wrapped
// (MessageBoxLines), so that a long name never pushes the question out.
//
// When the box closes, the keys stay on the control that had them; only
// where the click that raised it moved the step on and the focus still
// stands on that button does the focus move on (FocusAfterBoxOfClick in
// ui/FocusGuard.h).
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);

// As MessageDlg, with defaultButton (one of buttons) as the button Enter
// presses, where the first would drop the user's work.
TModalResult MessageDlgDefault(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                               TMsgDlgBtn defaultButton);

// Message box with a caption of the caller's choice.
TModalResult MessageBox(const QString& text, const QString& caption,
                        TMsgDlgType type = mtInformation,
                        TMsgDlgButtons buttons = mbOKOnly);

// Shorthands used all over the topics.
bool ConfirmYesNo(const QString& text);   // mtConfirmation, Yes/No; true on Yes
// Before figures are dropped (a count lowered, a choice that gives up
// items): "Nein" is the default and Escape answers it; true on "Ja".
bool ConfirmDropping(const QString& text);
void ShowError(const QString& text);      // mtError, OK
void ShowWarning(const QString& text);    // mtWarning, OK

// A short note that asks nothing (where a file was written): shown for a
// few seconds at the foot of the active window without taking the focus;
// notes given while one shows join it as further lines. Under a
// DialogScript it is only recorded (notices()).
void ShowNotice(const QString& text);

// The lines a message box shows of text on a screen screenWidth pixels
// wide: the text's own lines; one wider than the box's room
// (MessageBoxTextRoom) breaks at its last blank that fits, else at any
// character (a long path or file name).
QStringList MessageBoxLines(const QString& text, int screenWidth);
// How wide a box's text may be on such a screen (at the message font).
int MessageBoxTextRoom(int screenWidth);

// Tests see every message box the script answers (the readability audit);
// the program sets none.
void SetShownMessageCheck(std::function<void(const DialogRecord&)> check);

// True while a message box or dialog of this service is open. A nested
// call (e.g. from a focus handler the open box triggered) shows nothing and
// returns at once: mrCancel if the set has Cancel, else mrNo if it has No,
// else mrOk.
bool DialogShowing();

// How many message boxes were asked so far (a check that ran tells by it
// whether it said something).
int MessageBoxesAsked();
// Of them, the boxes that stop a step: a notice (OK alone) or a question
// answered "Nein" or "Abbrechen". A question answered "Ja" lets it go on.
int StoppingBoxesAsked();

// The window the keys belong to: the active window, or, right after a
// dialog closed and before the server has activated the window it gave the
// keys back to, that window. Every dialog is asked from it and gives the
// keys back to it when it closes (GiveKeysBack), so that after any row of
// boxes and dialogs that window takes the keys again, with the focus on the
// control that had it.
QWidget* AskingWindow();
void GiveKeysBack(QWidget* window);

// --- input -----------------------------------------------------------------

// Cancel returns defaultValue.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);
// Cancel returns false and leaves value unchanged; OK stores the text.
bool InputQuery(const QString& caption, const QString& prompt, QString& value);

// An input box that asks for a figure. refusal gives the message for a text
// the entry would refuse (empty where it is taken). A refused text gets its
// message once (mtError) and the box asks again with the text as typed;
// true with value set to the taken text, false on Cancel with value as it
// was. The box offers its preset selected, so typing replaces it.
bool InputFigure(const QString& caption, const QString& prompt, QString& value,
                 const std::function<QString(const QString&)>& refusal);

// --- open / save -------------------------------------------------------------

// Filter in the "Text|*.ext|Text 2|*.a;*.b" form. DefaultExt without dot;
// it is appended when the chosen name has no extension. FileName is the
// preset name on entry and the chosen full path after a confirmed Execute.
struct TFileDialog {
    QString Title;
    QString InitialDir;
    QString DefaultExt;
    QString Filter;
    QString FileName;
    int FilterIndex = 1;  // 1-based, as the filter pairs are counted
};

struct TOpenDialog : TFileDialog {
    bool Execute();
};

struct TSaveDialog : TFileDialog {
    bool Execute();
};

// --- printing and fonts --------------------------------------------------------

// The system print dialog on this printer; true when the user confirms.
// For PDF output it proposes a fresh file named after the job (the
// printer's document name, else the caption of the active window).
bool ExecutePrintDialog(QPrinter* printer);
// Printer choice among printer.Printers() (printer, paper, orientation);
// true on OK, the choice is then current.
bool ExecutePrinterSetupDialog(TPrinter& printer);
// Font choice starting from font; true on OK (font then holds the choice).
// A family the user left as shown keeps its name as given, even when the
// font system shows a substitute for it.
bool ExecuteFontDialog(QFont& font);

// --- test script -----------------------------------------------------------------

enum class DialogKind {
    Message,       // ShowMessage, mtCustom
    Information,
    Warning,
    Error,
    Confirmation,
    Input,         // InputBox / InputQuery
    Open,
    Save,
    Print,
    PrinterSetup,
    Font,
};

QString DialogKindName(DialogKind kind);

struct DialogRecord {
    DialogKind kind = DialogKind::Message;
    QString caption;
    QString text;           // message / prompt
    TMsgDlgButtons buttons = 0;
    TMsgDlgBtn defaultButton{};  // the button Enter presses; 0: the first
    // File dialogs: the settings the dialog was opened with.
    QString initialDir;
    QString defaultExt;
    QString filter;
    QString fileName;
    QString inputDefault;   // input boxes: the preset text
};

// While a DialogScript lives, no dialog is shown: each question takes the
// next queued answer and every dialog is recorded. Boxes with the single
// button OK never take an answer. A question with no (or an unfitting) answer
// queued aborts the program with a message naming it: a test must never
// wait for a click. Only one script at a time.
class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // Buttons of message boxes, and OK/Cancel of every other dialog.
    DialogScript& answer(TModalResult result);
    DialogScript& yes() { return answer(mrYes); }
    DialogScript& no() { return answer(mrNo); }
    DialogScript& ok() { return answer(mrOk); }
    DialogScript& cancel() { return answer(mrCancel); }
    // An open/save dialog confirmed with this name (taken as typed:
    // a relative name is joined to the dialog's InitialDir, DefaultExt added).
    DialogScript& fileName(const QString& name);
    // An input box confirmed with this text.
    DialogScript& input(const QString& text);
    // A font dialog confirmed with this font.
    DialogScript& font(const QFont& font);

    const QList<DialogRecord>& shown() const { return shown_; }
    // The notes of ShowNotice, in order (they are no dialogs: not in shown()).
    const QStringList& notices() const { return notices_; }
    QStringList texts() const;          // the text of each record, in order
    const DialogRecord& last() const;   // aborts when nothing was shown
    void clearShown() { shown_.clear(); }
    int pending() const { return int(answers_.size()); }
    // Called as each dialog is shown, while the code that raised it waits
    // for it: a test looks at the screen the user sees behind the box.
    std::function<void(const DialogRecord&)> onShown;

    static DialogScript* current();

    // Used by the service itself.
    struct Answer {
        TModalResult result = mrOk;
        enum Kind { Button, FileName, Input, Font } kind = Button;
        QString text;
        QFont font;
    };
    Answer take(const DialogRecord& asked);
    void record(const DialogRecord& rec)
    {
        shown_.append(rec);
        if (onShown)
            onShown(rec);
    }
    void recordNotice(const QString& text) { notices_.append(text); }

private:
    QList<DialogRecord> shown_;
    QStringList notices_;
    QList<Answer> answers_;
};

}  // namespace ui
