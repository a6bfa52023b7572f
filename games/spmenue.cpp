/*
 * Runs the program's menu window, which opens each game's window from a button. Games register a
 * window under a button caption in a registry that lives for the whole run. The buttons are built
 * from a fixed table, and each one is enabled only if its caption was registered by the time
 * FormCreate runs; "ENDE" is always enabled. A click looks up the caption and runs that window
 * modally over the menu. The help file, the data folder and the shared print host all read their
 * folders from the one menu instance in AboutBoxPlan.
 */
#include "games/spmenue.h"

#include "rtl/Paths.h"
#include "shell/OutputHost.h"
#include "shell/initdruck.h"
#include "ui/Animate.h"
#include "ui/ControlsPanels.h"
#include "ui/Dialogs.h"
#include "ui/Fonts.h"
#include "ui/Help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace marwendo {

bool GameQuitConfirmed = false;
// Set by the constructor and cleared by the destructor only while it still points at that
// instance, so a later menu is never cleared by an older one.
TAboutBoxPlan* AboutBoxPlan = nullptr;

namespace {

// A function-local static is built on first call, so games can register during start-up without
// depending on the order in which globals are initialised.
MenuTopics& gameButtons()
{
    static MenuTopics registry;
    return registry;
}

struct GameButtonSpec {
    const char* caption;
    const char* name;  // after its handler
    const char* hint;
    // Called on the menu object through a lambda that each button captures in buildControls.
    void (TAboutBoxPlan::*handler)();
};

// Top to bottom, as the menu shows them.
const GameButtonSpec kGameButtons[] = {
    {"TALVO", "ButtonTalvo", "Übergang zum Planspiel TALVO", &TAboutBoxPlan::ButtonTalvoClick},
    {"DORAVEN", "Button2", "Übergang zum Planspiel DORAVEN", &TAboutBoxPlan::Button2Click},
    {"QUANTIRELO", "Button3", "Übergang zum Strategiespiel QUANTIRELO", &TAboutBoxPlan::Button3Click},
    {"Drucker einrichten", "Button4", "Einstellungen des Druckers überprüfen und ändern",
     &TAboutBoxPlan::Button4Click},
    {"ENDE", "Button1", "Programm beenden", &TAboutBoxPlan::Button1Click},
};

// adjustSize comes first so the width used for centring is the text's own width.
QLabel* menuLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->adjustSize();
    // Centred in the panel.
    label->move((parent->width() - label->width()) / 2, top);
    return label;
}

}  // namespace

// Registering after the menu's FormCreate leaves the button's enabled state unchanged, because
// that state is decided only there.
void RegisterGameButtonSlot(const QString& caption, MenuTopic topic)
{
    gameButtons().insert(caption, std::move(topic));
}

void ClearGameButtons()
{
    gameButtons().clear();
}

QString GameHelpFile()
{
    // Reads DataDir, which FormCreate sets; with no menu, an empty folder is passed instead.
    return rtl::JoinPath(AboutBoxPlan ? AboutBoxPlan->DataDir : QString(), QStringLiteral("planspiele.hlp"));
}

QString GameDataFolder()
{
    return rtl::JoinPath(AboutBoxPlan ? AboutBoxPlan->DataDir : QString(), QStringLiteral("daten\\marwendo"));
}

void RegisterGamePrinterSetup()
{
    RegisterGameButton<TFormDruckerInit>(QStringLiteral("Drucker einrichten"), FormDruckerInit);
}

TAboutBoxPlan::TAboutBoxPlan(QWidget* owner) : TForm(owner)
{
    AboutBoxPlan = this;
    pdia = [](QPrinter* printer) { return ui::ExecutePrintDialog(printer); };
    // The shared print and set-up units reach this menu through the host;
    // the set-up window only closes, the menu shows itself after it.
    SetOutputHost(TOutputHost{
        [] { return AboutBoxPlan ? AboutBoxPlan->ProgramDir : QString(); },
        [](QPrinter* printer) {
            // Reads AboutBoxPlan at each call, so after the menu is gone or pdia is emptied the
            // plain print dialog is used.
            return AboutBoxPlan && AboutBoxPlan->pdia ? AboutBoxPlan->pdia(printer)
                                                      : ui::ExecutePrintDialog(printer);
        },
        nullptr,
        false,
    });
    setObjectName(QStringLiteral("AboutBoxPlan"));
    SetCaption(QStringLiteral("Marwendo-Programme: Planspiele"));
    SetBorderStyle(bsDialog);
    SetPosition(poDesigned);
    resize(492, 444);
    setFont(ui::MakePixelFont(QStringLiteral("Arial"), 11, true));
    SetHelpContext(10);
    buildControls();
}

TAboutBoxPlan::~TAboutBoxPlan()
{
    if (AboutBoxPlan == this)
        AboutBoxPlan = nullptr;
}

const QStringList& TAboutBoxPlan::ButtonCaptions()
{
    static const QStringList captions = [] {
        QStringList l;
        for (const GameButtonSpec& b : kGameButtons)
            l << QString::fromUtf8(b.caption);
        return l;
    }();
    return captions;
}

QPushButton* TAboutBoxPlan::ButtonByCaption(const QString& caption) const
{
    return buttons_.value(caption, nullptr);
}

void TAboutBoxPlan::buildControls()
{
    const int statusHeight = 19;
    const int rightWidth = 170;

    // With the fixed 492 by 444 size, the left panel is 322 wide and 425 high; the animation
    // starts at x (322 - 200) / 2 = 61.
    const int leftWidth = width() - rightWidth;
    QFrame* left = NewMenuLeftPanel(this, QRect(0, 0, leftWidth, height() - statusHeight),
                                    QPoint((leftWidth - 200) / 2, 12), Animate1);

    menuLabel(left, QStringLiteral("ProductName"), QStringLiteral("Marwendo"),
              ui::MakePixelFont(QStringLiteral("Arial"), 64), 160);
    auto* picture = new QLabel(left);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(MenuPicture());
    // Centred like the labels: (322 - 129) / 2 = 96.
    picture->setGeometry((left->width() - 129) / 2, 246, 129, 78);
    menuLabel(left, QStringLiteral("Version"), QStringLiteral("Version 1.0"),
              ui::MakePixelFont(QStringLiteral("Arial"), 21, true), 336);
    menuLabel(left, QStringLiteral("Information"), QStringLiteral("Drei Planspiele für Unternehmen"),
              ui::MakePixelFont(QStringLiteral("Arial"), 13, true), 376);

    QFrame* right = NewMenuRightPanel(this, QRect(leftWidth, 0, rightWidth, height() - statusHeight),
                                      ui::MakePixelFont(QStringLiteral("Arial"), 11, true));
    int top = 40;
    // In table order, the buttons stand at y 40, 96, 152, 208 and 264, each at x (170 - 130) / 2 =
    // 20.
    for (const GameButtonSpec& spec : kGameButtons) {
        const QString caption = QString::fromUtf8(spec.caption);
        const auto handler = spec.handler;
        QPushButton* button =
            NewMenuButton(right, caption, spec.name, QRect((rightWidth - 130) / 2, top, 130, 25),
                          [this, handler] { (this->*handler)(); });
        button->setToolTip(QString::fromUtf8(spec.hint));
        top += 56;
        // Keyed by caption, and used by ButtonByCaption and by the enabling in FormCreate.
        buttons_.insert(caption, button);
    }

    auto* status = new TStatusBar(this);
    status->SetName(QStringLiteral("StatusBarAbout"));
    status->setFont(ui::MakePixelFont(QStringLiteral("Arial"), 11));
    status->AddPanel(width(), QStringLiteral("Bitte eine Schaltfläche drücken!"));
    status->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

void TAboutBoxPlan::FormCreate()
{
    SetLeft(25);
    SetTop(25);
    // Both folders are the current folder at the time the menu is created, so the help, data and
    // animation paths all depend on where the program was started.
    DataDir = QDir::currentPath();
    ProgramDir = DataDir;
    Animate1->SetFileName(rtl::JoinPath(DataDir, QStringLiteral("mini.avi")));
    SetHelpFile(GameHelpFile());
    ui::SetHelpFolder(ProgramDir);
    // Any caption other than "ENDE" that no game registered stays disabled.
    for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it)
        it.value()->setEnabled(it.key() == QStringLiteral("ENDE") || gameButtons().contains(it.key()));
    const QString warning = CurrencyWarning();
    if (!warning.isEmpty())
        ui::ShowMessage(warning);
    TForm::FormCreate();
}

void TAboutBoxPlan::FormShow()
{
    Animate1->SetActive(true);
    TForm::FormShow();
}

void TAboutBoxPlan::FormHide()
{
    Animate1->SetActive(false);
    TForm::FormHide();
}

void TAboutBoxPlan::OpenWindow(const QString& caption)
{
    const auto it = gameButtons().constFind(caption);
    // An unknown caption does nothing and leaves GameQuitConfirmed as it was.
    if (it == gameButtons().constEnd())
        return;
    // Cleared before each game runs, so a confirmation from an earlier game does not skip the new
    // game's question.
    GameQuitConfirmed = false;
    RunMenuTopic(*this, it.value(), true);
}

void TAboutBoxPlan::ButtonTalvoClick() { OpenWindow(QStringLiteral("TALVO")); }
void TAboutBoxPlan::Button2Click() { OpenWindow(QStringLiteral("DORAVEN")); }
void TAboutBoxPlan::Button3Click() { OpenWindow(QStringLiteral("QUANTIRELO")); }
void TAboutBoxPlan::Button4Click() { OpenWindow(QStringLiteral("Drucker einrichten")); }

void TAboutBoxPlan::Button1Click()
{
    Close();
}

void TAboutBoxPlan::FormClose(TCloseAction& action)
{
    TForm::FormClose(action);
    // caNone means the close was refused, so help and the application keep running.
    if (action == caNone)
        return;
    ui::HelpQuit();
    // The menu is the main window: closing it ends the program, without a
    // question.
    QCoreApplication::exit(0);
}

}  // namespace marwendo
