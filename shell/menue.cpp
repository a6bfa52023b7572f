/*
 * Builds the program's menu window and keeps the caption-keyed registry that its topic buttons
 * use. The registry is one static map: a button is enabled only when its caption is registered or
 * handled here, and a click looks the caption up again and hands the entry to RunMenuTopic.
 * FormCreate reads the folder file from the current folder, repairs it when its data folder is
 * gone, and points the animation and help at the program folder. The constructor publishes the
 * window through the global AboutBox, which the output host's lambdas read on each call, so after
 * the window is destroyed they fall back to an empty folder, the plain print dialog and no show.
 */
#include "shell/menue.h"

#include "shell/OutputHost.h"
#include "shell/initdruck.h"
#include "rtl/Paths.h"
#include "rtl/TextFile.h"
#include "ui/Animate.h"
#include "ui/Dialogs.h"
#include "ui/Fonts.h"
#include "ui/Help.h"
#include "ui/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

// Set by each constructor and cleared only by the destructor of the window it still points at.
TAboutBox* AboutBox = nullptr;

namespace {

const QString kFolderFile = QStringLiteral("QwixVerz.ini");

// Built on first use, so registrations made from start-up code in other units never meet an
// unconstructed map.
QMap<QString, MenuTopic>& topics()
{
    static QMap<QString, MenuTopic> registry;
    return registry;
}

// One menu button: top is its y in pixels inside the right panel, and handler is the member that a
// click calls.
struct ButtonSpec {
    const char* caption;
    const char* name;  // after its handler
    int top;
    void (TAboutBox::*handler)();
};

// Top to bottom, as the menu shows them.
const ButtonSpec kButtons[] = {
    {"Absatz", "Button1", 24, &TAboutBox::Button1Click},
    {"Beschaffung", "Button2", 57, &TAboutBox::Button2Click},
    {"Vernaxis", "Button14", 90, &TAboutBox::Button14Click},
    {"Einkommensteuer", "Button13", 124, &TAboutBox::Button13Click},
    {"Entscheidungstabelle", "Button10", 157, &TAboutBox::Button10Click},
    {"Finanzierung", "Button3", 190, &TAboutBox::Button3Click},
    {"Gewinnverteilung", "Button12", 223, &TAboutBox::Button12Click},
    {"Investition", "Button4", 257, &TAboutBox::Button4Click},
    {"Kostenrechnung", "Button5", 290, &TAboutBox::Button5Click},
    {"Produktion", "Button6", 323, &TAboutBox::Button6Click},
    {"Rechnungswesen", "Button7", 356, &TAboutBox::Button7Click},
    {"Wirtschaftsmathematik", "Button8", 390, &TAboutBox::Button8Click},
    {"Drucker einrichten", "Button9", 423, &TAboutBox::Button9Click},
    {"Ende", "Button11", 456, &TAboutBox::Button11Click},
};

// Topics after which the menu shows itself again (the others show it
// when the user leaves them).
bool showsMenuAgain(const QString& caption)
{
    static const QStringList again{
        QStringLiteral("Kostenrechnung"), QStringLiteral("Produktion"),
        QStringLiteral("Rechnungswesen"), QStringLiteral("Wirtschaftsmathematik"),
        QStringLiteral("Drucker einrichten")};
    // Exact, case-sensitive match against the button captions.
    return again.contains(caption);
}

}  // namespace

// --- topic registry --------------------------------------------------------------

void RegisterMenuTopicSlot(const QString& caption, MenuTopic topic)
{
    // insert replaces an entry that has the same caption, so a later registration wins;
    // BeforeTopic relies on this.
    topics().insert(caption, std::move(topic));
}

void UnregisterMenuTopic(const QString& caption)
{
    topics().remove(caption);
}

void ClearMenuTopics()
{
    topics().clear();
}

void OpenRegisteredTopicForm(const QString& caption)
{
    // An unknown caption yields a default MenuTopic whose empty callbacks make the check below
    // return.
    const MenuTopic topic = topics().value(caption);
    if (!topic.current || !topic.create || !topic.clear)
        return;
    // An existing form is reused and is only created when the reference is empty.
    if (!topic.current())
        topic.create();
    // QPointer becomes null if the form deletes itself while it is modal, so the delete below then
    // deletes nothing.
    QPointer<TForm> form = topic.current();
    if (form)
        form->ShowModal();
    delete form.data();
    // Empties the reference so that the next call creates a fresh form.
    topic.clear();
}

// --- folder file --------------------------------------------------------------------

FolderSettings ReadFolderFile(const QString& folder)
{
    FolderSettings s;
    // The path is kept even when the file is missing, so the rewrite and the notice name the same
    // file.
    s.path = QDir(folder).filePath(kFolderFile);
    rtl::TStringList lines;
    // A missing or unreadable file leaves both fields empty, which counts as a missing data
    // folder. Example: no file in "/x" gives "/x" for both folders, an empty missingDataDir and a
    // new file.
    if (lines.LoadFromFile(s.path)) {
        if (lines.Count() > 0) s.ProgramDir = lines[0];
        if (lines.Count() > 1) s.DataDir = lines[1];
    }
    // Only a missing data folder leads to a rewrite; a program folder that
    // exists is kept then (the data may have been on an unplugged stick).
    if (s.DataDir.isEmpty() || !rtl::DirectoryExists(s.DataDir)) {
        s.missingDataDir = s.DataDir;
        s.DataDir = folder;
        if (s.ProgramDir.isEmpty() || !rtl::DirectoryExists(s.ProgramDir)) s.ProgramDir = folder;
        const rtl::TStringList out{s.ProgramDir, s.DataDir};
        // After a rewrite, exactly one of the two flags is true; when nothing is rewritten, both
        // stay false.
        s.rewritten = out.SaveToFile(s.path);
        s.rewriteFailed = !s.rewritten;
    }
    return s;
}

QString FolderNotice(const FolderSettings& folders)
{
    // Silent when the file named no data folder at all, even though it was just rewritten.
    if (folders.missingDataDir.isEmpty()) return QString();
    QString text = QStringLiteral("Der Datenordner %1 wurde nicht gefunden.\nEs wird der Ordner %2 verwendet.")
                       .arg(QDir::toNativeSeparators(folders.missingDataDir),
                            QDir::toNativeSeparators(folders.DataDir));
    if (folders.rewriteFailed)
        text += QStringLiteral("\n\nDie Datei %1 konnte nicht geschrieben werden.")
                    .arg(QDir::toNativeSeparators(folders.path));
    return text;
}

// --- the menu window --------------------------------------------------------------------

TAboutBox::TAboutBox(QWidget* owner) : TForm(owner)
{
    AboutBox = this;
    pdia = [](QPrinter* printer) { return ui::ExecutePrintDialog(printer); };
    // The shared print and set-up units reach this menu through the host.
    SetOutputHost(TOutputHost{
        [] { return AboutBox ? AboutBox->ProgramDir : QString(); },
        [](QPrinter* printer) {
            // Checks pdia as well, so an emptied pdia falls back to the plain dialog instead of
            // calling an empty function.
            return AboutBox && AboutBox->pdia ? AboutBox->pdia(printer) : ui::ExecutePrintDialog(printer);
        },
        [] {
            if (AboutBox)
                AboutBox->Show();
        },
        true,
    });
    setObjectName(QStringLiteral("AboutBox"));
    SetCaption(QStringLiteral("Information über die Qwix-Programme"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    resize(492, 523);
    setFont(ui::MakePixelFont(QStringLiteral("Arial"), 11, true));
    SetHelpContext(1000);
    // Must follow resize: the panels are laid out from width() and height(). With 492 x 523 the
    // left panel is 322 x 504, the right panel starts at x 322, and the status bar is at y 504.
    buildControls();
}

TAboutBox::~TAboutBox()
{
    // A window destroyed after a newer one was created leaves the newer one's pointer alone.
    if (AboutBox == this) AboutBox = nullptr;
}

const QStringList& TAboutBox::ButtonCaptions()
{
    // Built once, in the top-to-bottom order of kButtons.
    static const QStringList captions = [] {
        QStringList l;
        for (const ButtonSpec& b : kButtons) l << QString::fromUtf8(b.caption);
        return l;
    }();
    return captions;
}

QPushButton* TAboutBox::ButtonByCaption(const QString& caption) const
{
    // nullptr for a caption that is not a menu button.
    return buttons_.value(caption, nullptr);
}

void TAboutBox::buildControls()
{
    const int statusHeight = 19;
    const int rightWidth = 170;

    // Left: white panel with the animation, product name, picture, version.
    QFrame* left = NewMenuLeftPanel(this, QRect(0, 0, width() - rightWidth, height() - statusHeight),
                                    QPoint(64, 24), Animate1);

    auto* product = new QLabel(QStringLiteral("Quarvel"), left);
    product->setObjectName(QStringLiteral("ProductName"));
    product->setFont(ui::MakePixelFont(QStringLiteral("Arial"), 48));
    product->move(48, 192);
    product->adjustSize();

    auto* picture = new QLabel(left);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(96, 264, 129, 78);
    picture->setPixmap(MenuPicture());

    auto* version = new QLabel(QStringLiteral("Version 1.0"), left);
    version->setObjectName(QStringLiteral("Version"));
    version->setFont(ui::MakePixelFont(QStringLiteral("Arial"), 21, true));
    version->move(116, 400);
    version->adjustSize();

    // Right: the buttons.
    QFrame* right = NewMenuRightPanel(this, QRect(width() - rightWidth, 0, rightWidth, height() - statusHeight),
                                      ui::MakePixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    for (const ButtonSpec& spec : kButtons) {
        const QString caption = QString::fromUtf8(spec.caption);
        // Copies the member pointer into the lambda; the lambda calls it on this window, which
        // owns the buttons.
        const auto handler = spec.handler;
        buttons_.insert(caption, NewMenuButton(right, caption, spec.name, QRect(18, spec.top, 137, 25),
                                               [this, handler] { (this->*handler)(); }));
    }
    // Relies on "Gewinnverteilung" being in kButtons; value() would return nullptr otherwise.
    buttons_.value(QStringLiteral("Gewinnverteilung"))
        ->setToolTip(QStringLiteral("Programme zur berechnung der Gewinnverteilung einer AK, OHG oder KG"));

    auto* status = new QLabel(QStringLiteral("Bitte eine Schaltfläche drücken!"), this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->setFont(ui::MakePixelFont(QStringLiteral("MS Sans Serif"), 11));
    status->setIndent(2);
    status->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

void TAboutBox::enableTopicButtons()
{
    for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it) {
        const QString& caption = it.key();
        // These two buttons are handled in this class (external program, closing), so they need no
        // registered topic.
        const bool builtIn = caption == QStringLiteral("Einkommensteuer")
                             || caption == QStringLiteral("Ende");
        // Runs only from FormCreate, so a topic registered after that leaves its button disabled.
        it.value()->setEnabled(builtIn || topics().contains(caption));
    }
}

void TAboutBox::FormCreate()
{
    // The folder file is looked for in the current working folder.
    const FolderSettings folders = ReadFolderFile(QDir::currentPath());
    ProgramDir = folders.ProgramDir;
    DataDir = folders.DataDir;
    const QString notice = FolderNotice(folders);
    if (!notice.isEmpty()) ui::ShowWarning(notice);
    // The animation, help file and help folder follow ProgramDir, including one that
    // ReadFolderFile just repaired.
    Animate1->SetFileName(rtl::JoinPath(ProgramDir, QStringLiteral("mini.avi")));
    SetHelpFile(rtl::JoinPath(ProgramDir, QStringLiteral("qwix.hlp")));
    ui::SetHelpFolder(ProgramDir);
    enableTopicButtons();
    const QString warning = CurrencyWarning();
    if (!warning.isEmpty()) ui::ShowMessage(warning);
    // The base class runs only after the folders, help and buttons are set.
    TForm::FormCreate();
}

void TAboutBox::FormShow()
{
    Animate1->SetActive(true);
    TForm::FormShow();
}

void TAboutBox::FormActivate()
{
    // Restarts the animation only when it is stopped, which FormHide does.
    if (!Animate1->Active()) Animate1->SetActive(true);
    TForm::FormActivate();
}

void TAboutBox::FormHide()
{
    Animate1->SetActive(false);
    TForm::FormHide();
}

void TAboutBox::OpenTopic(const QString& caption)
{
    // Does nothing for an unregistered caption, before BeforeTopic runs.
    if (!topics().contains(caption)) return;
    if (BeforeTopic)
        BeforeTopic();  // may register the topic's own entry in place of a stand-in
    // Looks the entry up after BeforeTopic, so an entry that it replaced is the one run.
    RunMenuTopic(*this, topics().value(caption), showsMenuAgain(caption));
}

void TAboutBox::Button1Click() { OpenTopic(QStringLiteral("Absatz")); }
void TAboutBox::Button2Click() { OpenTopic(QStringLiteral("Beschaffung")); }
void TAboutBox::Button3Click() { OpenTopic(QStringLiteral("Finanzierung")); }
void TAboutBox::Button4Click() { OpenTopic(QStringLiteral("Investition")); }
void TAboutBox::Button5Click() { OpenTopic(QStringLiteral("Kostenrechnung")); }
void TAboutBox::Button6Click() { OpenTopic(QStringLiteral("Produktion")); }
void TAboutBox::Button7Click() { OpenTopic(QStringLiteral("Rechnungswesen")); }
void TAboutBox::Button8Click() { OpenTopic(QStringLiteral("Wirtschaftsmathematik")); }
void TAboutBox::Button9Click() { OpenTopic(QStringLiteral("Drucker einrichten")); }
void TAboutBox::Button10Click() { OpenTopic(QStringLiteral("Entscheidungstabelle")); }
void TAboutBox::Button12Click() { OpenTopic(QStringLiteral("Gewinnverteilung")); }
void TAboutBox::Button14Click() { OpenTopic(QStringLiteral("Vernaxis")); }

void TAboutBox::Button13Click()
{
    // The menu stays hidden while RunAndWait blocks and shows again whether or not the program
    // ran.
    Hide();
    const QString program = ui::FindProgram({QStringLiteral("steuer"), QStringLiteral("steuer.exe")});
    if (!ui::RunAndWait(program, DataDir)) ui::ShowMessage(QStringLiteral("Fehler"));
    Show();
}

void TAboutBox::Button11Click()
{
    // Goes through FormClose, where the base class may still veto the close.
    Close();
}

void TAboutBox::FormClose(TCloseAction& action)
{
    TForm::FormClose(action);
    // caNone means the close was vetoed: the window stays and the program runs on.
    if (action == caNone) return;
    // The help viewer is shut down before the event loop ends.
    ui::HelpQuit();
    // The menu is the main window: closing it ends the program. exit, not
    // quit: quit would first ask every window (this one too) to close.
    QCoreApplication::exit(0);
}

void RegisterPrinterSetup()
{
    // FormDruckerInit is the global reference; no factory is given, so the form is made with the
    // default creation.
    RegisterMenuTopic<TFormDruckerInit>(QStringLiteral("Drucker einrichten"), FormDruckerInit);
}
