/*
 * Routes every message box, input prompt, file, print, printer-setup and font dialog through one
 * service with German texts. Each entry point first checks for an installed DialogScript. If there
 * is one, it records the request and takes the next queued answer instead of showing anything, and
 * it aborts the process when no queued answer fits. Without a script, g_depth refuses a second
 * dialog while one is open. KeysBack then returns the keys to the asking window after a dialog
 * closes and remembers that window in keysOwner, so AskingWindow can find it before the window
 * system activates it. Counters track boxes asked and boxes that stopped the user.
 */
#include "ui/Dialogs.h"

#include "ui/FocusGuard.h"
#include "ui/Printer.h"

#include "rtl/Paths.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

// The installed test script, set and cleared only by DialogScript's constructor and destructor;
// the constructor aborts if one is already set.
DialogScript* g_script = nullptr;
// Raised by DepthGuard for as long as a shown dialog runs; DialogShowing reports it, and every
// entry point checks it before showing anything.
int g_depth = 0;       // open dialogs of this service (reentrancy guard)
int g_boxesAsked = 0;  // message boxes asked so far
int g_stopsAsked = 0;  // of them, notices and questions answered "Nein" or "Abbrechen"

// Scoped counter: an early return or exception out of the dialog code still lowers g_depth.
struct DepthGuard {
    DepthGuard() { ++g_depth; }
    ~DepthGuard() { --g_depth; }
};

// Parent for every dialog; it can be null when no window is visible, and the dialog is then
// top-level.
QWidget* dialogParent()
{
    return AskingWindow();
}

// The window a box or dialog was asked from gets the keys back once it
// closes: without a window manager nobody else gives them, and that window
// would show no focus and take no key.
struct KeysBack {
    // Taken when the guard is built, before exec, while the asking window is still known; if that
    // window is deleted meanwhile the QPointer goes null and GiveKeysBack does nothing.
    QPointer<QWidget> window = AskingWindow();
    KeysBack() = default;
    KeysBack(const KeysBack&) = delete;
    KeysBack& operator=(const KeysBack&) = delete;
    ~KeysBack() { GiveKeysBack(window); }
};

// The window the last dialog gave the keys back to.
QPointer<QWidget>& keysOwner()
{
    // Function-local static, so the first call initialises it and it is not a global with
    // construction order.
    static QPointer<QWidget> owner;
    return owner;
}

QString programTitle()
{
    return QGuiApplication::applicationDisplayName();
}

// mtCustom falls through to the program's title.
QString captionFor(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Warnung");
    case mtError: return QStringLiteral("Fehler");
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Bestätigen");
    case mtCustom: break;
    }
    return programTitle();
}

// mtCustom becomes the plain Message kind, which is also what ShowMessage records.
DialogKind kindFor(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return DialogKind::Warning;
    case mtError: return DialogKind::Error;
    case mtInformation: return DialogKind::Information;
    case mtConfirmation: return DialogKind::Confirmation;
    case mtCustom: break;
    }
    return DialogKind::Message;
}

// What a box answers when it cannot be shown (nested call).
TModalResult quietAnswer(TMsgDlgButtons buttons)
{
    // Cancel beats No beats OK: mbYesNo answers mrNo, mbYesNoCancel answers mrCancel, mbOKOnly
    // answers mrOk. showBoxNow uses the same rule for the Escape button.
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    return mrOk;
}

// Aborts rather than throwing, so a scripted run stops at the first unmatched dialog with its
// kind, text and caption on stderr.
[[noreturn]] void failLoudly(const QString& why, const DialogRecord& rec)
{
    const QString msg = QStringLiteral("DialogScript: %1 — %2 \"%3\" (caption \"%4\")")
                            .arg(why, DialogKindName(rec.kind), rec.text, rec.caption);
    std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

// Standard buttons in German, whatever translation Qt has loaded.
void germanButtons(QWidget* dialog)
{
    // findChildren searches recursively, so button boxes nested in the dialog's layouts are
    // relabelled too; buttons the box lacks are skipped.
    const auto boxes = dialog->findChildren<QDialogButtonBox*>();
    for (QDialogButtonBox* box : boxes) {
        if (auto* b = box->button(QDialogButtonBox::Ok)) b->setText(QStringLiteral("OK"));
        if (auto* b = box->button(QDialogButtonBox::Cancel)) b->setText(QStringLiteral("Abbrechen"));
        if (auto* b = box->button(QDialogButtonBox::Yes)) b->setText(QStringLiteral("Ja"));
        if (auto* b = box->button(QDialogButtonBox::No)) b->setText(QStringLiteral("Nein"));
    }
}

// The box fits its longest line. The standard box wraps every text wider
// than half the screen (at most 500 pixels) a second time, and a text whose
// lines are broken on purpose then breaks mid-phrase.
class TFittedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // The base class re-sizes on every layout request and would wrap the text again, so the fit is
    // redone after each one.
    bool event(QEvent* e) override
    {
        const bool done = QMessageBox::event(e);
        if (e->type() == QEvent::LayoutRequest)
            fitToLongestLine();
        return done;
    }
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        fitToLongestLine();
    }

private:
    // After the standard sizing: a wrapped text whose lines fit the screen
    // goes unwrapped and the box takes their width.
    void fitToLongestLine()
    {
        // The label is looked up by Qt's internal object name; if it is absent, unwrapped already
        // or there is no layout, the box keeps its standard size.
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !label->wordWrap() || !layout())
            return;
        const QScreen* s = screen();
        // The box may use the screen's width less 40 pixels; without a screen it may use its
        // current width.
        const int room = s ? s->availableGeometry().width() - 40 : width();
        label->setWordWrap(false);
        // Activating the layout makes totalMinimumSize report the size the unwrapped label needs.
        layout()->activate();
        const QSize unwrapped = layout()->totalMinimumSize();
        if (unwrapped.width() > room) {
            label->setWordWrap(true);  // a line wider than the screen: wrapped after all
        } else {
            // Placed for its first size: it stays centred where it was, on the screen.
            const QPoint centre = geometry().center();
            // A fixed size keeps later layout passes from shrinking the box back; a larger minimum
            // width set by the base class is kept.
            setFixedSize(qMax(unwrapped.width(), minimumWidth()), unwrapped.height());
            if (s) {
                const QRect area = s->availableGeometry();
                QRect placed(QPoint(), size());
                placed.moveCenter(centre);
                // The box is kept inside the screen area: with area 0..1919 and a 600-pixel box,
                // left is clamped to 0..1320. The inner max keeps the bounds ordered when the box
                // is wider than the area.
                move(std::clamp(placed.left(), area.left(),
                                std::max(area.left(), area.right() + 1 - width())),
                     std::clamp(placed.top(), area.top(),
                                std::max(area.top(), area.bottom() + 1 - height())));
            }
        }
        // The changes above post a new LayoutRequest of their own; dropping it keeps event() from
        // refitting in a loop.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

// The one note on screen and its lines.
QPointer<QLabel> g_notice;

// Test hook, called with each recorded box before the script answers it; an empty function means
// no check.
std::function<void(const DialogRecord&)>& shownMessageCheck()
{
    static std::function<void(const DialogRecord&)> check;
    return check;
}

TModalResult showBoxNow(const DialogRecord& rec, TMsgDlgType type)
{
    // Counted before the script or nesting checks, so scripted and refused nested boxes count as
    // asked too.
    ++g_boxesAsked;
    if (g_script) {
        g_script->record(rec);
        if (shownMessageCheck())
            shownMessageCheck()(rec);
        // take aborts when no queued answer fits this box.
        return g_script->take(rec).result;
    }
    // A box asked while another dialog of this service is open is not shown; the caller gets the
    // quiet answer as if Escape were pressed.
    if (g_depth > 0)
        return quietAnswer(rec.buttons);
    DepthGuard guard;

    TFittedMessageBox box(dialogParent());
    box.setWindowTitle(rec.caption);
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    // Falls back to 800 pixels of width when there is no screen at all.
    const int screenWidth = screen ? screen->availableGeometry().width() : 800;
    // The text is broken into lines here, to the screen's room, so TFittedMessageBox can show it
    // unwrapped without breaking a phrase.
    box.setText(MessageBoxLines(rec.text, screenWidth).join(u'\n'));
    switch (type) {
    case mtWarning: box.setIcon(QMessageBox::Warning); break;
    case mtError: box.setIcon(QMessageBox::Critical); break;
    case mtInformation: box.setIcon(QMessageBox::Information); break;
    case mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case mtCustom: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Btn { TMsgDlgBtn flag; const char* text; QMessageBox::ButtonRole role; TModalResult result; };
    // Buttons always appear in this order (Yes, No, OK, Cancel), whatever order the flags were
    // combined in.
    static const Btn order[] = {
        {mbYes, "Ja", QMessageBox::YesRole, mrYes},
        {mbNo, "Nein", QMessageBox::NoRole, mrNo},
        {mbOK, "OK", QMessageBox::AcceptRole, mrOk},
        {mbCancel, "Abbrechen", QMessageBox::RejectRole, mrCancel},
    };
    QList<QPair<QAbstractButton*, TModalResult>> made;
    // No buttons asked means a single OK.
    TMsgDlgButtons buttons = rec.buttons ? rec.buttons : mbOKOnly;
    for (const Btn& b : order) {
        if (!(buttons & b.flag)) continue;
        QPushButton* pb = box.addButton(QString::fromUtf8(b.text), b.role);
        made.append({pb, b.result});
        // The default is the requested button, else the first one made: with mbYesNo and default
        // mbNo, No is the default; with no default given, Yes is.
        if (rec.defaultButton ? b.flag == rec.defaultButton : made.size() == 1)
            box.setDefaultButton(pb);
    }
    // Escape picks Cancel, else No, else OK — as the box's quiet answer.
    const TModalResult onEscape = quietAnswer(buttons);
    // The Escape button is set only if the quiet answer's button exists among those made.
    for (const auto& m : made)
        if (m.second == onEscape) box.setEscapeButton(m.first);
    // Declared after the buttons and just before exec, so the keys are given back once the box has
    // closed.
    const KeysBack keysBack;
    box.exec();
    for (const auto& m : made)
        if (box.clickedButton() == m.first) return m.second;
    // Closed without a click, as through the window's close button, the box gives the Escape
    // answer.
    return onEscape;
}

TModalResult showBox(const DialogRecord& rec, TMsgDlgType type)
{
    const TModalResult result = showBoxNow(rec, type);
    // A box with only OK, or one answered No or Cancel, counts as stopping the user.
    if ((rec.buttons ? rec.buttons : mbOKOnly) == mbOKOnly || result == mrNo || result == mrCancel)
        ++g_stopsAsked;
    FocusAfterBoxOfClick();
    return result;
}

DialogRecord boxRecord(const QString& text, const QString& caption, TMsgDlgType type,
                       TMsgDlgButtons buttons, DialogKind kind)
{
    DialogRecord rec;
    rec.kind = kind;
    rec.caption = caption;
    rec.text = text;
    // type does not go into the record; zero buttons become mbOKOnly, so the script sees OK-only
    // boxes as asking nothing.
    rec.buttons = buttons ? buttons : mbOKOnly;
    (void)type;
    return rec;
}

// "Text|*.a|Other|*.b;*.c" -> Qt name filters "Text (*.a)", "Other (*.b *.c)".
QStringList qtFilters(const QString& filter)
{
    // Descriptions and patterns come in pairs; a trailing description without patterns is dropped,
    // and an empty filter yields no filters.
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.simplified());
    }
    return out;
}

// The name a confirmed dialog hands back: absolute, with the default extension.
QString completedName(const QString& name, const TFileDialog& d)
{
    QString path = name;
    // A relative name is joined to InitialDir: "a" with InitialDir "/x" and DefaultExt "txt"
    // becomes "/x/a.txt".
    if (QFileInfo(path).isRelative() && !d.InitialDir.isEmpty())
        path = QDir(d.InitialDir).filePath(path);
    if (!d.DefaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + d.DefaultExt;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The folder a file dialog opens in: the given one, or the nearest folder
// above it that exists. (Handed a missing folder, the dialog would open its
// parent with the missing folder's name typed in as the file name.)
QString existingStartFolder(const QString& folder)
{
    // No folder given: empty, and the dialog picks its own start.
    if (folder.isEmpty()) return folder;
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        // Reached the root of the path without finding a folder: empty.
        if (up == path) return QString();
        path = up;
    }
    return path;
}

bool runFileDialog(TFileDialog& d, bool save)
{
    DialogRecord rec;
    rec.kind = save ? DialogKind::Save : DialogKind::Open;
    rec.caption = d.Title.isEmpty() ? (save ? QStringLiteral("Speichern unter")
                                            : QStringLiteral("Öffnen"))
                                    : d.Title;
    rec.initialDir = d.InitialDir;
    rec.defaultExt = d.DefaultExt;
    rec.filter = d.Filter;
    rec.fileName = d.FileName;
    rec.buttons = mbOKCancel;
    // Scripted: a FileName answer supplies the name, and a plain OK keeps d.FileName (take refuses
    // OK when that is empty). Both are completed as a real confirmation would be.
    if (g_script) {
        g_script->record(rec);
        const DialogScript::Answer a = g_script->take(rec);
        if (a.result != mrOk) return false;
        const QString name = a.kind == DialogScript::Answer::FileName ? a.text : d.FileName;
        d.FileName = completedName(name, d);
        return true;
    }
    // A file dialog asked while another dialog is open counts as cancelled.
    if (g_depth > 0) return false;
    DepthGuard guard;

    // A topic's folder is made on its first save, so that the dialog opens
    // there and not in whatever folder the program started in.
    if (save && !d.InitialDir.isEmpty() && !rtl::DirectoryExists(d.InitialDir))
        rtl::ForceDirectories(d.InitialDir);
    QFileDialog dlg(dialogParent(), rec.caption, existingStartFolder(d.InitialDir));
    // The Qt dialog rather than the platform's, so the German labels below take effect.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(d.DefaultExt);
    const QStringList filters = qtFilters(d.Filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // FilterIndex is 1-based and clamped: 0 or less picks the first filter, and 5 with two
        // filters picks the second.
        const int idx = qBound(1, d.FilterIndex, int(filters.size())) - 1;
        dlg.selectNameFilter(filters[idx]);
    }
    if (!d.FileName.isEmpty()) dlg.selectFile(d.FileName);
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dlg.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dlg.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Speichern") : QStringLiteral("Öffnen"));
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    const KeysBack keysBack;
    // Only the first selected file is handed back.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    d.FileName = QDir::cleanPath(dlg.selectedFiles().first());
    // A selected filter not in the list (as when no filters were set) gives index 0.
    d.FilterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    return true;
}

// Answers OK/Cancel from the script for the dialogs that only confirm.
bool scriptedConfirm(DialogKind kind, const QString& caption)
{
    // Used by the print and printer-setup dialogs, where a plain OK or Cancel is the only answer.
    DialogRecord rec;
    rec.kind = kind;
    rec.caption = caption;
    rec.buttons = mbOKCancel;
    g_script->record(rec);
    return g_script->take(rec).result == mrOk;
}

}  // namespace

// --- the window asked from ------------------------------------------------------

QWidget* AskingWindow()
{
    // Fallback chain: the visible active window, then the window last given the keys, then the
    // focus widget's visible window, and last the active window even if hidden or null.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    // Right after a dialog closed the server has not yet activated the
    // window it gave the keys back to: the application still names the
    // dialog gone, or no window at all.
    if (QWidget* owner = keysOwner(); owner && owner->isVisible())
        return owner;
    if (QWidget* focused = QApplication::focusWidget(); focused && focused->window()->isVisible())
        return focused->window();
    return active;
}

void GiveKeysBack(QWidget* window)
{
    // A null or hidden window changes nothing, and keysOwner keeps its last value.
    if (!window || !window->isVisible())
        return;
    keysOwner() = window;
    // Also where the application still counts the window as active: on a
    // real display the server may have given the keys to nobody (the root
    // window) when the dialog went.
    window->activateWindow();
}

// --- message boxes -------------------------------------------------------------

void ShowMessage(const QString& text)
{
    // Shown under the program's title, with no icon and only OK.
    showBox(boxRecord(text, programTitle(), mtCustom, mbOKOnly, DialogKind::Message), mtCustom);
}

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return showBox(boxRecord(text, captionFor(type), type, buttons, kindFor(type)), type);
}

TModalResult MessageBox(const QString& text, const QString& caption, TMsgDlgType type,
                        TMsgDlgButtons buttons)
{
    return showBox(boxRecord(text, caption, type, buttons, kindFor(type)), type);
}

// Like MessageDlg, with the button that Return picks chosen by the caller.
TModalResult MessageDlgDefault(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                               TMsgDlgBtn defaultButton)
{
    DialogRecord rec = boxRecord(text, captionFor(type), type, buttons, kindFor(type));
    rec.defaultButton = defaultButton;
    return showBox(rec, type);
}

bool ConfirmYesNo(const QString& text)
{
    return MessageDlg(text, mtConfirmation, mbYesNo) == mrYes;
}

bool ConfirmDropping(const QString& text)
{
    // No is the default, so Return alone declines the drop.
    return MessageDlgDefault(text, mtConfirmation, mbYesNo, mbNo) == mrYes;
}

void ShowError(const QString& text)
{
    MessageDlg(text, mtError, mbOKOnly);
}

void ShowWarning(const QString& text)
{
    MessageDlg(text, mtWarning, mbOKOnly);
}

void ShowNotice(const QString& text)
{
    // Scripted notes are only recorded: no box, no counter, no answer taken.
    if (g_script) {
        g_script->recordNotice(text);
        return;
    }
    QWidget* window = dialogParent();
    // While a note is still on screen, the new text is added as another line of it.
    const bool joining = !g_notice.isNull();
    if (!joining) {
        // A tool-tip window parented to the asking window that does not take the keys; deleted on
        // close, so the QPointer goes null and the next note makes a new label.
        g_notice = new QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint);
        g_notice->setAttribute(Qt::WA_ShowWithoutActivating);
        g_notice->setAttribute(Qt::WA_DeleteOnClose);
        g_notice->setObjectName(QStringLiteral("Notice"));
        g_notice->setFrameStyle(QFrame::Box | QFrame::Plain);
        g_notice->setMargin(6);
        g_notice->setAutoFillBackground(true);
        g_notice->setPalette(QToolTip::palette());
    }
    g_notice->setText(joining ? g_notice->text() + u'\n' + text : text);
    // Centred on the asking window's frame, else on the primary screen's area, else on an 800x600
    // rectangle.
    const QRect area = window ? window->frameGeometry()
                              : (QGuiApplication::primaryScreen()
                                     ? QGuiApplication::primaryScreen()->availableGeometry()
                                     : QRect(0, 0, 800, 600));
    // As wide as its longest line (adjustSize would stop at two thirds of
    // the screen and cut a file's path); only a line wider than the screen
    // is wrapped, at its blanks.
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen ? screen->availableGeometry() : area;
    g_notice->setWordWrap(false);
    QSize size = g_notice->sizeHint();
    if (size.width() > screenArea.width()) {
        g_notice->setWordWrap(true);
        size = QSize(screenArea.width(), g_notice->heightForWidth(screenArea.width()));
    }
    g_notice->resize(size);
    // The left edge is clamped into the screen; the note sits 24 pixels above the bottom of the
    // window or area.
    const int left = std::clamp(area.center().x() - size.width() / 2, screenArea.left(),
                                std::max(screenArea.left(), screenArea.right() + 1 - size.width()));
    g_notice->move(left, area.bottom() - size.height() - 24);
    g_notice->show();
    // Each note gives the next few seconds: a burst of notes stays together.
    auto* timer = g_notice->findChild<QTimer*>();
    if (!timer) {
        timer = new QTimer(g_notice);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, g_notice.data(), &QWidget::close);
    }
    timer->start(8000);
}

// With a 1920-pixel screen the text gets 1760 pixels; any screen narrower than 360 still gets 200.
int MessageBoxTextRoom(int screenWidth)
{
    // The box keeps 40 pixels off the screen's edges; icon, margins and
    // frame take about 120 more.
    return std::max(200, screenWidth - 160);
}

QStringList MessageBoxLines(const QString& text, int screenWidth)
{
    // Measured in the font message box labels use, so the breaks match what the box shows.
    const QFontMetrics metrics(QApplication::font("QLabel"));
    const int room = MessageBoxTextRoom(screenWidth);
    QStringList out;
    for (QString line : text.split(u'\n')) {
        while (metrics.horizontalAdvance(line) > room) {
            // Finds the longest prefix that fits by growing it one character at a time; at least
            // one character is taken, so the loop always moves on.
            int fits = 1;  // characters of line that fit the room, at least one
            while (fits < line.size() && metrics.horizontalAdvance(line.left(fits + 1)) <= room)
                ++fits;
            // Breaks at the last blank within the fitting prefix or the character just past it,
            // and drops that blank; with no blank past the start, the line is cut hard at the
            // prefix.
            const int blank = line.lastIndexOf(u' ', fits);
            if (blank > 0) {
                out << line.left(blank);
                line = line.mid(blank + 1);
            } else {
                out << line.left(fits);
                line = line.mid(fits);
            }
        }
        // The rest of the line, or the whole line if it fit; empty lines are kept as empty
        // entries.
        out << line;
    }
    return out;
}

void SetShownMessageCheck(std::function<void(const DialogRecord&)> check)
{
    // Passing an empty function turns the check off.
    shownMessageCheck() = std::move(check);
}

bool DialogShowing()
{
    return g_depth > 0;
}

int MessageBoxesAsked()
{
    return g_boxesAsked;
}

int StoppingBoxesAsked()
{
    return g_stopsAsked;
}

// --- input ---------------------------------------------------------------------

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    if (g_script) {
        DialogRecord rec;
        rec.kind = DialogKind::Input;
        rec.caption = caption;
        rec.text = prompt;
        rec.inputDefault = value;
        rec.buttons = mbOKCancel;
        g_script->record(rec);
        const DialogScript::Answer a = g_script->take(rec);
        if (a.result != mrOk) return false;
        // A plain OK answer keeps value as it was; only an input answer replaces it.
        if (a.kind == DialogScript::Answer::Input) value = a.text;
        return true;
    }
    // Nested: cancelled, with value untouched.
    if (g_depth > 0) return false;
    DepthGuard guard;
    QInputDialog dlg(dialogParent());
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(value);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Abbrechen"));
    const KeysBack keysBack;
    if (dlg.exec() != QDialog::Accepted) return false;
    value = dlg.textValue();
    return true;
}

bool InputFigure(const QString& caption, const QString& prompt, QString& value,
                 const std::function<QString(const QString&)>& refusal)
{
    // Asks again with the refused text filled in until refusal returns an empty message or the
    // user cancels; value is written only on acceptance. A null refusal accepts anything.
    QString text = value;
    for (;;) {
        if (!InputQuery(caption, prompt, text))
            return false;
        const QString message = refusal ? refusal(text) : QString{};
        if (message.isEmpty())
            break;
        // An OK-only error box, so a script needs no answer queued for it.
        MessageDlg(message, mtError, mbOK);
    }
    value = text;
    return true;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue)
{
    QString value = defaultValue;
    // Cancelling returns the default, not what was typed.
    return InputQuery(caption, prompt, value) ? value : defaultValue;
}

// --- open / save -----------------------------------------------------------------

bool TOpenDialog::Execute()
{
    return runFileDialog(*this, false);
}

bool TSaveDialog::Execute()
{
    return runFileDialog(*this, true);
}

// --- printing and fonts -------------------------------------------------------------

bool ExecutePrintDialog(QPrinter* printer)
{
    // Scripted runs answer before the null check, so a null printer still takes a queued answer.
    if (g_script) return scriptedConfirm(DialogKind::Print, QStringLiteral("Drucken"));
    if (g_depth > 0 || !printer) return false;
    DepthGuard guard;
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        QString job = printer->docName();
        // For PDF output a file name is proposed from the document name, else from the asking
        // window's title.
        if (job.isEmpty() && dialogParent()) job = dialogParent()->window()->windowTitle();
        printer->setOutputFileName(TPrinter::ProposedOutputFileName(job));
    }
    QPrintDialog dlg(printer, dialogParent());
    dlg.setWindowTitle(QStringLiteral("Drucken"));
    // No page range or selection; printing to a file stays possible, it is
    // the only choice on a machine without printers.
    dlg.setOptions(QAbstractPrintDialog::PrintToFile);
    germanButtons(&dlg);
    const KeysBack keysBack;
    return dlg.exec() == QDialog::Accepted;
}

bool ExecutePrinterSetupDialog(TPrinter& target)
{
    const QString caption = QStringLiteral("Druckereinrichtung");
    if (g_script) return scriptedConfirm(DialogKind::PrinterSetup, caption);
    if (g_depth > 0) return false;
    DepthGuard guard;
    QPrinter* printer = target.Device();

    QDialog dlg(dialogParent());
    dlg.setWindowTitle(caption);
    // The widgets and layouts become dlg's children through the outer layout, and are deleted with
    // it.
    auto* form = new QFormLayout;
    auto* printers = new QComboBox;
    printers->addItems(target.Printers());
    printers->setCurrentText(target.PrinterName());
    auto* paper = new QComboBox;
    const QPageSize::PageSizeId sizes[] = {QPageSize::A4, QPageSize::A5, QPageSize::A3,
                                           QPageSize::Letter, QPageSize::Legal};
    for (QPageSize::PageSizeId id : sizes) paper->addItem(QPageSize::name(id), int(id));
    // A page size not in the list selects the first entry, A4.
    paper->setCurrentIndex(qMax(0, paper->findData(int(printer->pageLayout().pageSize().id()))));
    auto* portrait = new QRadioButton(QStringLiteral("Hochformat"));
    auto* landscape = new QRadioButton(QStringLiteral("Querformat"));
    (printer->pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)
        ->setChecked(true);
    auto* orient = new QHBoxLayout;
    orient->addWidget(portrait);
    orient->addWidget(landscape);
    form->addRow(QStringLiteral("Drucker:"), printers);
    form->addRow(QStringLiteral("Papierformat:"), paper);
    form->addRow(QStringLiteral("Ausrichtung:"), orient);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto* outer = new QVBoxLayout(&dlg);
    outer->addLayout(form);
    outer->addWidget(buttons);
    germanButtons(&dlg);
    const KeysBack keysBack;
    if (dlg.exec() != QDialog::Accepted) return false;
    // The combo box's index is taken as the printer index, as the list was filled from
    // target.Printers() in order.
    target.SetPrinterIndex(printers->currentIndex());
    printer->setPageSize(QPageSize(QPageSize::PageSizeId(paper->currentData().toInt())));
    printer->setPageOrientation(landscape->isChecked() ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    return true;
}

bool ExecuteFontDialog(QFont& font)
{
    const QString caption = QStringLiteral("Schriftart");
    if (g_script) {
        DialogRecord rec;
        rec.kind = DialogKind::Font;
        rec.caption = caption;
        rec.text = font.family();
        rec.buttons = mbOKCancel;
        g_script->record(rec);
        const DialogScript::Answer a = g_script->take(rec);
        if (a.result != mrOk) return false;
        if (a.kind == DialogScript::Answer::Font) font = a.font;
        return true;
    }
    if (g_depth > 0) return false;
    DepthGuard guard;
    QFontDialog dlg(font, dialogParent());
    dlg.setWindowTitle(caption);
    dlg.setOption(QFontDialog::DontUseNativeDialog);
    germanButtons(&dlg);
    // The dialog may show another family than the font's own when that one is unavailable; if the
    // user keeps the shown family, the original family name is restored below.
    const QString shownFamily = dlg.currentFont().family();
    const KeysBack keysBack;
    if (dlg.exec() != QDialog::Accepted) return false;
    QFont chosen = dlg.selectedFont();
    if (chosen.family() == shownFamily) chosen.setFamily(font.family());
    font = chosen;
    return true;
}

// --- test script ---------------------------------------------------------------------

QString DialogKindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Message: return QStringLiteral("Message");
    case DialogKind::Information: return QStringLiteral("Information");
    case DialogKind::Warning: return QStringLiteral("Warning");
    case DialogKind::Error: return QStringLiteral("Error");
    case DialogKind::Confirmation: return QStringLiteral("Confirmation");
    case DialogKind::Input: return QStringLiteral("Input");
    case DialogKind::Open: return QStringLiteral("Open");
    case DialogKind::Save: return QStringLiteral("Save");
    case DialogKind::Print: return QStringLiteral("Print");
    case DialogKind::PrinterSetup: return QStringLiteral("PrinterSetup");
    case DialogKind::Font: return QStringLiteral("Font");
    }
    // A value outside the enumeration gives an empty name.
    return QString();
}

DialogScript::DialogScript()
{
    if (g_script) {
        std::fprintf(stderr, "DialogScript: a second script while one is installed\n");
        std::abort();
    }
    // Registered here, so every dialog function sees the script as soon as it exists.
    g_script = this;
}

DialogScript::~DialogScript()
{
    // Cleared on destruction; dialogs after this point are shown for real again.
    g_script = nullptr;
}

DialogScript* DialogScript::current()
{
    return g_script;
}

DialogScript& DialogScript::answer(TModalResult result)
{
    // Answers form a queue: each asked dialog that needs one takes the oldest.
    answers_.append({result, Answer::Button, {}, {}});
    return *this;
}

DialogScript& DialogScript::fileName(const QString& name)
{
    // A file name, input or font answer always means OK.
    answers_.append({mrOk, Answer::FileName, name, {}});
    return *this;
}

DialogScript& DialogScript::input(const QString& text)
{
    answers_.append({mrOk, Answer::Input, text, {}});
    return *this;
}

DialogScript& DialogScript::font(const QFont& f)
{
    answers_.append({mrOk, Answer::Font, {}, f});
    return *this;
}

QStringList DialogScript::texts() const
{
    QStringList out;
    // Texts of every recorded dialog, in the order asked; notes go through recordNotice and are
    // not part of this list.
    for (const DialogRecord& r : shown_) out << r.text;
    return out;
}

const DialogRecord& DialogScript::last() const
{
    if (shown_.isEmpty()) {
        std::fprintf(stderr, "DialogScript: last() but nothing was shown\n");
        std::abort();
    }
    return shown_.last();
}

DialogScript::Answer DialogScript::take(const DialogRecord& asked)
{
    const bool isBox = asked.kind == DialogKind::Message || asked.kind == DialogKind::Information
                       || asked.kind == DialogKind::Warning || asked.kind == DialogKind::Error
                       || asked.kind == DialogKind::Confirmation;
    // A box with the single button OK asks nothing: it never takes an answer.
    if (isBox && asked.buttons == mbOKOnly) return Answer{};
    if (answers_.isEmpty())
        failLoudly(QStringLiteral("no answer queued for"), asked);
    const Answer a = answers_.takeFirst();
    // A button answer fits when the dialog offers that button; results other than Yes, No, OK and
    // Cancel map to no flag and never fit.
    const bool fits = [&] {
        switch (a.kind) {
        case Answer::Button:
            return (asked.buttons & (a.result == mrYes ? mbYes
                                     : a.result == mrNo ? mbNo
                                     : a.result == mrOk ? mbOK
                                     : a.result == mrCancel ? mbCancel : 0u)) != 0;
        case Answer::FileName:
            return asked.kind == DialogKind::Open || asked.kind == DialogKind::Save;
        case Answer::Input: return asked.kind == DialogKind::Input;
        case Answer::Font: return asked.kind == DialogKind::Font;
        }
        return false;
    }();
    if (!fits) failLoudly(QStringLiteral("the queued answer does not fit"), asked);
    // A plain OK for a file dialog needs a file name preset by the caller, or the confirmation
    // would hand back nothing.
    if (a.kind == Answer::Button && a.result == mrOk
        && (asked.kind == DialogKind::Open || asked.kind == DialogKind::Save)
        && asked.fileName.isEmpty())
        failLoudly(QStringLiteral("OK for a file dialog without a file name"), asked);
    return a;
}

}  // namespace ui
