#pragma once
// The menu window of marwendo (main window for the whole run): both its
// folders are the start folder, it plays the animation, warns about a DM
// currency setting, opens the games and the printer set-up modally and
// ends the program.
//
// Games register their button at program start (RegisterGameButton); a
// button nobody registered stays disabled.

#include "shell/MenuParts.h"
#include "ui/Forms.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QPushButton;
class TAnimate;

namespace marwendo {

// A confirmed leave of a game, so that the game's close handler does not
// ask a second time. Every menu button clears it before it opens its window.
extern bool GameQuitConfirmed;

void RegisterGameButtonSlot(const QString& caption, MenuTopic topic);
void ClearGameButtons();   // tests

// Registers the window behind the menu button with this caption ("TALVO",
// "DORAVEN", "QUANTIRELO", "Drucker einrichten"); reference is the window's
// global reference. Register before the menu is created.
template <class F>
void RegisterGameButton(const QString& caption, F*& reference, std::function<F*()> factory = nullptr)
{
    RegisterGameButtonSlot(caption, MenuTopicFor(reference, std::move(factory)));
}

// The game help "planspiele.hlp" and the games' data folder
// "daten\marwendo", both in the start folder of the menu.
QString GameHelpFile();
QString GameDataFolder();

// "Drucker einrichten" opens the shared printer set-up window.
void RegisterGamePrinterSetup();

class TAboutBoxPlan : public TForm {
public:
    explicit TAboutBoxPlan(QWidget* owner = nullptr);
    ~TAboutBoxPlan() override;

    QString ProgramDir;
    QString DataDir;
    // The print dialog every print job of the game program opens.
    std::function<bool(QPrinter*)> pdia;
    TAnimate* Animate1 = nullptr;

    static const QStringList& ButtonCaptions();
    QPushButton* ButtonByCaption(const QString& caption) const;

    // Hide the menu, clear GameQuitConfirmed, create the window if its
    // reference is empty, show it modally, release it, clear the reference,
    // show the menu again.
    void OpenWindow(const QString& caption);
    void ButtonTalvoClick();   // "TALVO"
    void Button2Click();       // "DORAVEN"
    void Button3Click();       // "QUANTIRELO"
    void Button4Click();       // "Drucker einrichten"
    void Button1Click();       // "ENDE"

    void FormCreate() override;
    void FormShow() override;
    void FormHide() override;
    void FormClose(TCloseAction& action) override;

private:
    void buildControls();

    QMap<QString, QPushButton*> buttons_;
};

extern TAboutBoxPlan* AboutBoxPlan;

}  // namespace marwendo
