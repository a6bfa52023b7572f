#pragma once
// The menu window of quarvel (main window for the whole run): keeps the
// program and data folders, plays the animation, warns about a DM
// currency setting, opens the topic forms modally, starts the income-tax
// program and ends the program.
//
// Topics register a factory for their menu button at program start (see
// RegisterMenuTopic); a button without a registered topic stays disabled.

#include "shell/MenuParts.h"
#include "ui/Forms.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QFrame;
class QLabel;
class QPrinter;
class QPushButton;
class TAnimate;

// --- topic registry ------------------------------------------------------------

// Registers the topic of the menu button with this caption ("Absatz",
// "Kostenrechnung", "Drucker einrichten", ...). reference is the topic's
// global form reference (e.g. FormKosten); the form is created with
// CreateForm<F>() (no owner) unless a factory is given. Register before
// the menu is created.
void RegisterMenuTopicSlot(const QString& caption, MenuTopic topic);
void UnregisterMenuTopic(const QString& caption);  // tests
void ClearMenuTopics();                             // tests

// Opens the form registered under this caption modally from another
// topic's form (the accounting form opens the cost form), so that neither
// topic includes the other: creates the form if its reference is empty,
// shows it, deletes it and clears the reference once it has closed. A
// caption without a registered form opens nothing.
void OpenRegisteredTopicForm(const QString& caption);

template <class F>
void RegisterMenuTopic(const QString& caption, F*& reference,
                       std::function<F*()> factory = nullptr)
{
    RegisterMenuTopicSlot(caption, MenuTopicFor(reference, std::move(factory)));
}

// Registers the menu's button "Drucker einrichten" (call at program start,
// before the menu is created).
void RegisterPrinterSetup();

// --- folder file ---------------------------------------------------------------------

// The folder file "QwixVerz.ini" in folder: line 1 ProgramDir, line 2
// DataDir. When DataDir does not name an existing folder, it becomes
// folder, and so does ProgramDir unless line 1 names an existing folder;
// the file is then rewritten with these two lines.
struct FolderSettings {
    QString ProgramDir;
    QString DataDir;
    QString missingDataDir;  // the data folder the file named but that is not there
    bool rewritten = false;  // the rewrite was saved
    bool rewriteFailed = false;
    QString path;            // of the folder file
};
FolderSettings ReadFolderFile(const QString& folder);

// What the user is told at start when the file's data folder was not found
// (which folder is used now, and whether the file could not be updated);
// empty when nothing is due.
QString FolderNotice(const FolderSettings& folders);

// --- the menu window -------------------------------------------------------------------

class TAboutBox : public TForm {
public:
    explicit TAboutBox(QWidget* owner = nullptr);
    ~TAboutBox() override;

    QString ProgramDir;
    QString DataDir;

    // The menu's print dialog, run by every print job. Replaceable (the
    // game program brings its own menu).
    std::function<bool(QPrinter*)> pdia;

    // Runs before a topic button opens its form: what the program creates
    // only once a topic needs it (the topics' own registrations, the chart
    // window), so the start stays light.
    std::function<void()> BeforeTopic;

    // The buttons from top to bottom, named Button1 .. Button14 by their
    // handlers.
    static const QStringList& ButtonCaptions();
    QPushButton* ButtonByCaption(const QString& caption) const;
    TAnimate* Animate1 = nullptr;

    // Topic buttons: hide the menu, create the form if its reference is
    // empty, show it modally, release it and clear the reference, and for
    // some topics show the menu again.
    void OpenTopic(const QString& caption);
    void Button1Click();   // "Absatz"
    void Button2Click();   // "Beschaffung"
    void Button3Click();   // "Finanzierung"
    void Button4Click();   // "Investition"
    void Button5Click();   // "Kostenrechnung"
    void Button6Click();   // "Produktion"
    void Button7Click();   // "Rechnungswesen"
    void Button8Click();   // "Wirtschaftsmathematik"
    void Button9Click();   // "Drucker einrichten"
    void Button10Click();  // "Entscheidungstabelle"
    void Button12Click();  // "Gewinnverteilung"
    void Button14Click();  // "Vernaxis"
    void Button13Click();  // "Einkommensteuer"
    void Button11Click();  // "Ende"

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormHide() override;
    void FormClose(TCloseAction& action) override;

private:
    void buildControls();
    void enableTopicButtons();

    QMap<QString, QPushButton*> buttons_;
};

extern TAboutBox* AboutBox;
