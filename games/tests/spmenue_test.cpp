// The game menu: layout and folders, the currency warning, the opening
// protocol of its buttons, the printer set-up and the end of the program.

#include "games/spmenue.h"

#include "games/diagramme.h"
#include "games/doraven.h"
#include "games/quantirelo.h"
#include "games/talvo.h"
#include "games/tests/GameFixture.h"
#include "shell/initdruck.h"
#include "testsupport/TestFiles.h"
#include "ui/Animate.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsPanels.h"
#include "ui/Dialogs.h"
#include "ui/Help.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace marwendo;

namespace {

// Adds nothing to the shared game fixture: every test here builds the menu through its menu() and
// finds files through startDir_ and inStart.
class GameMenu : public marwendo::testing::GameFixture {};

// A game form that runs a step of the test once it is shown modally.
int g_spmenueCreated = 0;
// Each test sets this step before a button opens the test form and resets it to nullptr
// afterwards, so later shows of the form run nothing.
std::function<void()> g_spmenueOnShow;

class TSpmenueTestGame : public TForm {
public:
    // Counted so that a test can check that every press of the button builds a new form instead of
    // showing an old one again.
    void FormCreate() override { ++g_spmenueCreated; }
    void FormShow() override
    {
        // The zero-delay timer runs the step only once the modal loop of the form is going, so the
        // step sees the form as modal and its Close ends the blocking call that opened it.
        if (g_spmenueOnShow)
            QTimer::singleShot(0, this, g_spmenueOnShow);
    }
};
// The game pointer handed to RegisterGameButton; the opening test expects it to be back at nullptr
// once the form has closed.
TSpmenueTestGame* FormSpmenueTest = nullptr;

}  // namespace

TEST_F(GameMenu, LayoutFoldersAndButtons)
{
    // Only TALVO gets a form, so the cases below expect TALVO and ENDE enabled and DORAVEN,
    // QUANTIRELO and the printer button disabled.
    RegisterGameButton(QStringLiteral("TALVO"), FormSpmenueTest);
    ui::DialogScript script;
    TAboutBoxPlan* m = menu();
    // The start folder has no mini.avi, so the animation area stays blank and no dialog is
    // recorded.
    EXPECT_TRUE(script.shown().isEmpty());   // no animation file: blank area, no message
    EXPECT_EQ(m->Caption(), QStringLiteral("Marwendo-Programme: Planspiele"));
    EXPECT_EQ(m->ClientWidth(), 492);
    EXPECT_EQ(m->ClientHeight(), 444);
    EXPECT_EQ(m->Left(), 25);
    EXPECT_EQ(m->Top(), 25);
    EXPECT_EQ(m->DataDir, startDir_);
    EXPECT_EQ(m->ProgramDir, startDir_);
    EXPECT_EQ(m->Animate1->FileName(), inStart(QStringLiteral("mini.avi")));
    EXPECT_FALSE(m->Animate1->Loaded());
    EXPECT_EQ(m->Animate1->size(), QSize(200, 148));
    EXPECT_EQ(m->Animate1->StopFrame(), 121);
    EXPECT_EQ(m->HelpFile(), inStart(QStringLiteral("planspiele.hlp")));
    EXPECT_EQ(ui::HelpContextOf(m), 10);
    EXPECT_EQ(m->findChild<TStatusBar*>(QStringLiteral("StatusBarAbout"))->PanelText(0),
              QStringLiteral("Bitte eine Schaltfläche drücken!"));

    struct Case {
        const char* caption;
        const char* name;
        const char* hint;
        bool enabled;
    };
    const Case cases[] = {
        {"TALVO", "ButtonTalvo", "Übergang zum Planspiel TALVO", true},
        {"DORAVEN", "Button2", "Übergang zum Planspiel DORAVEN", false},
        {"QUANTIRELO", "Button3", "Übergang zum Strategiespiel QUANTIRELO", false},
        {"Drucker einrichten", "Button4", "Einstellungen des Druckers überprüfen und ändern", false},
        {"ENDE", "Button1", "Programm beenden", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QPushButton* b = m->ButtonByCaption(QString::fromUtf8(c.caption));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(b->size(), QSize(130, 25));
        EXPECT_EQ(b->isEnabled(), c.enabled);
        EXPECT_EQ(b->parentWidget()->width(), 170);
        // The caption plus 8 pixels of margin must fit the 130-pixel button, so a longer caption
        // or a larger font fails here.
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8, b->width());
    }
    // The texts of the left panel fit inside it.
    for (QLabel* label : m->findChildren<QLabel*>()) {
        const QWidget* panel = label->parentWidget();
        // Labels without text and labels placed straight on the menu are skipped; only labels
        // inside a panel are held to that panel's width.
        if (label->text().isEmpty() || panel == m)
            continue;
        EXPECT_GE(label->x(), 0) << label->text().toStdString();
        EXPECT_LE(label->x() + label->width(), panel->width()) << label->text().toStdString();
    }
    // The animation runs while the menu is shown.
    m->Show();
    EXPECT_TRUE(m->Animate1->Active());
    m->Hide();
    EXPECT_FALSE(m->Animate1->Active());
}

TEST_F(GameMenu, CurrencyWarningOnlyForDM)
{
    const QString expected = QStringLiteral(
        "Ihr Rechner ist noch auf DM eingestellt.\n"
        "Alle Währungen werden dann in DM ausgegeben.\n\n"
        "Stellen Sie in Windows95/98/2000 unter\n\n"
        "Systemsteuerung/Ländereinstellungen/Währung\n\n"
        "auf das Eurosymbol € um!");
    // The check runs when the menu is created, so each round sets the currency first and then
    // builds a menu; "DM" must give exactly the warning and "€" no dialog at all.
    for (const QString& currency : {QStringLiteral("DM"), QStringLiteral("€")}) {
        SCOPED_TRACE(currency.toStdString());
        rtl::TFormatSettings settings = rtl::GermanSettings();
        settings.CurrencyString = currency;
        rtl::SetFormatSettings(settings);
        ui::DialogScript script;
        menu();
        EXPECT_EQ(script.texts(), currency == QStringLiteral("DM") ? QStringList{expected} : QStringList{});
        // Frees this round's menu, so the next round's menu() builds a new one under the new
        // settings.
        delete AboutBoxPlan;
    }
}

TEST_F(GameMenu, EachOpeningRunsAFreshFormModallyAndShowsTheMenuAgain)
{
    RegisterGameButton(QStringLiteral("DORAVEN"), FormSpmenueTest);
    ui::DialogScript script;
    TAboutBoxPlan* m = menu();
    m->Show();
    // Reset after the menu exists, so that only the forms built by the two button presses are
    // counted, giving 1 and then 2.
    g_spmenueCreated = 0;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Set to true before each press, so the step can show that opening a game clears it again.
        GameQuitConfirmed = true;   // left set by the game before
        bool menuVisible = true, byteDuringGame = true, modal = false;
        g_spmenueOnShow = [&] {
            menuVisible = m->isVisible();
            byteDuringGame = GameQuitConfirmed;
            modal = FormSpmenueTest && FormSpmenueTest->IsModal();
            FormSpmenueTest->Close();
        };
        // The click returns only after the modal form has closed, so the values the step captured
        // while the game was running are ready to check.
        m->ButtonByCaption(QStringLiteral("DORAVEN"))->click();
        EXPECT_EQ(g_spmenueCreated, round);   // a new form every time
        EXPECT_FALSE(menuVisible);
        EXPECT_FALSE(byteDuringGame);
        EXPECT_TRUE(modal);
        EXPECT_EQ(FormSpmenueTest, nullptr);  // released
        EXPECT_TRUE(m->isVisible());
    }
    g_spmenueOnShow = nullptr;
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(GameMenu, PrinterSetupKeepsItsSettingsInTheStartFolderAndOnlyCloses)
{
    RegisterGamePrinterSetup();
    ui::DialogScript script;
    TAboutBoxPlan* m = menu();
    int gameDialog = 0;
    // The game's printer dialog is replaced by a counter that returns false; each of the two
    // rounds sends one print job, so the expected count is 2.
    m->pdia = [&](QPrinter*) {
        ++gameDialog;
        return false;
    };
    m->Show();
    ASSERT_TRUE(m->ButtonByCaption(QStringLiteral("Drucker einrichten"))->isEnabled());
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "back button");
        bool menuVisible = true;
        // Queued before Button4Click, because that call blocks while the printer form is open; the
        // step then runs inside the printer form and ends it by the back button or by the close
        // box.
        QTimer::singleShot(0, m, [&] {
            menuVisible = m->isVisible();
            FormDruckerInit->BitBtn3Click();
            FormDruckerInit->SpeedButtonlBetriebDruck->Click();   // its print job opens the game's dialog
            if (closeBox)
                FormDruckerInit->close();
            else
                FormDruckerInit->SpeedButton1->Click();
        });
        m->Button4Click();
        EXPECT_FALSE(menuVisible);
        EXPECT_EQ(FormDruckerInit, nullptr);
        EXPECT_TRUE(m->isVisible());
    }
    EXPECT_EQ(gameDialog, 2);
    // The printer settings are written to Drucker.ini in the start folder; only the first six
    // bytes are compared, the font name and a carriage return.
    EXPECT_EQ(testsupport::ReadAll(inStart(QStringLiteral("Drucker.ini"))).left(6), QByteArray("Arial\r"));
    EXPECT_TRUE(script.shown().isEmpty());   // no question on leaving
}

TEST_F(GameMenu, EndeAndTheCloseBoxEndTheProgramWithoutAQuestion)
{
    ui::DialogScript script;
    TAboutBoxPlan* m = menu();
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "ENDE");
        m->Show();
        // Deferred, so that ENDE or the close box acts inside the event loop that exec() is about
        // to start.
        QTimer::singleShot(0, m, [&] {
            if (closeBox)
                m->close();
            else
                m->ButtonByCaption(QStringLiteral("ENDE"))->click();
        });
        // If the program does not end within 5000 ms, the failsafe ends the loop with 99, so the
        // test fails instead of hanging; a normal end returns 0.
        QTimer failsafe;
        QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        failsafe.start(5000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(m->isVisible());
    }
    EXPECT_TRUE(script.shown().isEmpty());
}

// Started from its own folder, and so from the game folder that scripts/run
// fills from it: every help button and F1 of the game program opens its
// file at its context.
TEST_F(GameMenu, EveryHelpEntryPointFindsItsFileInTheProgramFolder)
{
    // Every non-executable file of the program folder is copied into the start folder, so the help
    // files lie where the menu and the games look for them.
    const QDir program(QStringLiteral(MARWENDO_PROGRAM_DIR));
    for (const QFileInfo& file : program.entryInfoList(QDir::Files)) {
        if (!file.isExecutable())
            ASSERT_TRUE(QFile::copy(file.filePath(), inStart(file.fileName())))
                << file.fileName().toStdString();
    }
    ui::DialogScript script;
    struct Opened {
        QString file;
        int context;
        bool shown;
    };
    QList<Opened> opened;
    // Records the bare file name, the context and whether ShowHelp managed to open the file.
    ui::SetHelpHandler([&](const QString& file, int context) {
        opened.append({QFileInfo(file).fileName(), context, ui::ShowHelp(file, context)});
    });
    TAboutBoxPlan* m = menu();
    m->HelpRequested();
    // Each window adds two entries, first from its help button and then from F1, and is deleted
    // afterwards.
    const auto viaButtonAndF1 = [](TForm* window, TSpeedButton* help) {
        window->Show();
        help->Click();
        window->HelpRequested();
        delete window;
    };
    GameQuitConfirmed = true;  // the games close without asking
    auto* talvo = CreateForm<TFormTalvo>();
    viaButtonAndF1(talvo, talvo->SpeedButtonHelp);
    auto* doraven = CreateForm<TFormDoraven>();
    viaButtonAndF1(doraven, doraven->SpeedButtonHelp);
    auto* quantirelo = CreateForm<TFormQuantirelo>();
    viaButtonAndF1(quantirelo, quantirelo->SpeedButtonHelp);
    auto* printer = CreateForm<TFormDruckerInit>();
    viaButtonAndF1(printer, printer->SpeedButtonHelp);
    auto* chart = CreateForm<TFormDiagramm>();
    viaButtonAndF1(chart, chart->SpeedButtonHelp);
    ui::HelpQuit();

    // 1 entry for the menu plus 2 for each of the 5 windows makes 11, in the order of the calls:
    // TALVO 100, DORAVEN 200, QUANTIRELO 300, printer 1000 and chart 200.
    const QList<std::pair<QString, int>> expected{
        {"planspiele.hlp", 10},  {"planspiele.hlp", 100}, {"planspiele.hlp", 100},
        {"planspiele.hlp", 200}, {"planspiele.hlp", 200}, {"planspiele.hlp", 300},
        {"planspiele.hlp", 300}, {"qwix10.hlp", 1000},    {"qwix10.hlp", 1000},
        {"planspiele.hlp", 200}, {"planspiele.hlp", 200},
    };
    ASSERT_EQ(opened.size(), expected.size());
    for (int i = 0; i < opened.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(opened[i].file, expected[i].first);
        EXPECT_EQ(opened[i].context, expected[i].second);
        EXPECT_TRUE(opened[i].shown);
    }
    EXPECT_EQ(script.texts(), QStringList());  // no "wurde nicht gefunden"
}
