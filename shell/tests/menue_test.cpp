/*
 * Checks the menu form TAboutBox and its folder file QwixVerz.ini. A fixture moves each test into
 * a fresh temporary folder, points PATH at a folder that does not exist and installs German format
 * settings, then restores all three afterwards. Each test creates or prepares the folder file,
 * builds the menu with createMenu and reads the dialogs recorded by a ui::DialogScript. Topic
 * buttons are driven through RegisterMenuTopic with a self-closing form. The income-tax button is
 * driven through a shell script put on PATH, and the closing tests through a real event loop
 * guarded by a failsafe exit.
 */
#include "shell/menue.h"

#include "rtl/Regional.h"
#include "ui/Animate.h"
#include "ui/Dialogs.h"
#include "ui/Help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "testsupport/DiskFull.h"
#include "testsupport/TestFiles.h"

#include <memory>
#include <optional>

namespace {

using testsupport::ReadAll;
using testsupport::WriteAll;

// Runs the test in a folder of its own as the current folder, with no
// income-tax program reachable and German money settings.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old folder and PATH are saved before anything changes, so TearDown can put them back
        // even if the folder switch fails.
        oldDir_ = QDir::currentPath();
        oldPath_ = qgetenv("PATH");
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        // cwd_ is read back from QDir after the switch, so the expectations use the same spelling
        // of the folder that the code under test sees.
        cwd_ = QDir::currentPath();
        // With PATH pointing nowhere, no steuer.exe can be found until IncomeTaxProgram puts its
        // own folder on PATH.
        qputenv("PATH", "/nonexistent");
        // The tests that expect no dialog at all rely on these settings not using DM as currency.
        rtl::SetFormatSettings(rtl::GermanSettings());
    }
    void TearDown() override
    {
        // The creation test shows that the global AboutBox points at the form createMenu returns,
        // so this frees the menu a test leaves behind.
        delete AboutBox;
        QDir::setCurrent(oldDir_);
        qputenv("PATH", oldPath_);
        // Reset again because CurrencyWarning changes the currency.
        rtl::SetFormatSettings(rtl::GermanSettings());
    }
    // The folder file is always looked up in the test's own current folder.
    QString ini() const { return QDir(cwd_).filePath(QStringLiteral("QwixVerz.ini")); }
    TAboutBox* createMenu() { return CreateForm<TAboutBox>(); }

    QTemporaryDir dir_;
    QString cwd_, oldDir_;
    QByteArray oldPath_;
};

}  // namespace

TEST_F(MenuTest, FolderFile)
{
    QTemporaryDir other;
    const QByteArray here = cwd_.toLocal8Bit();
    const QByteArray valid = other.path().toLocal8Bit();
    // Expected file after a full rewrite: the current folder on both lines, CRLF-terminated.
    const QByteArray rewritten = here + "\r\n" + here + "\r\n";
    // Expected file when a valid program line is kept and only the data line falls back to the
    // current folder.
    const QByteArray keptProgram = valid + "\r\n" + here + "\r\n";
    struct Case {
        const char* name;
        QByteArray before;  // "<missing>": no file
        QByteArray after;
        QString programDir;
        QString missingDataDir;
    };
    // Rules shown by the table: a missing or absent data line forces a rewrite; the program line
    // is checked only when rewriting (e.g. "/falsch" survives while the data folder is valid but
    // becomes cwd_ when both are gone); a notice is due only when a named data folder is missing.
    const Case cases[] = {
        {"first start", "<missing>", rewritten, cwd_, {}},
        {"data folder gone, line 1 valid", valid + "\r\n/gibt/es/nicht\r\n", keptProgram, other.path(),
         QStringLiteral("/gibt/es/nicht")},
        {"both folders gone", "/falsch\r\n/gibt/es/nicht\r\n", rewritten, cwd_,
         QStringLiteral("/gibt/es/nicht")},
        {"line 1 wrong, data folder valid", "/falsch\r\n" + valid + "\r\nmehr\r\n",
         "/falsch\r\n" + valid + "\r\nmehr\r\n", QStringLiteral("/falsch"), {}},
        {"one line", valid + "\r\n", keptProgram, other.path(), {}},
        {"LF only, valid", valid + "\n" + valid, valid + "\n" + valid, other.path(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing first makes "<missing>" really mean no file and keeps one case's file out of
        // the next.
        QFile::remove(ini());
        if (c.before != "<missing>") WriteAll(ini(), c.before);
        // The current folder is passed as the fallback for both folders.
        const FolderSettings s = ReadFolderFile(QDir::currentPath());
        EXPECT_EQ(ReadAll(ini()), c.after);
        EXPECT_EQ(s.ProgramDir, c.programDir);
        // In every case that leaves the file unchanged the data line is the valid temp folder; a
        // rewrite always falls back to cwd_.
        EXPECT_EQ(s.DataDir, c.after == c.before ? other.path() : cwd_);
        EXPECT_EQ(s.rewritten, c.after != c.before);
        EXPECT_EQ(s.missingDataDir, c.missingDataDir);
        // A notice text exists exactly when a named data folder was missing, so "one line"
        // rewrites silently.
        EXPECT_EQ(FolderNotice(s).isEmpty(), c.missingDataDir.isEmpty());
    }
}

// An unplugged data stick: the user hears once which data folder is used
// now; a rewrite that fails (disk full) keeps the old file and says so.
TEST_F(MenuTest, MissingDataFolderIsToldAndAFailedRewriteKeepsTheFile)
{
    QTemporaryDir prog;
    // Valid program folder, data folder on a stick that is not there.
    const QByteArray before = prog.path().toLocal8Bit() + "\r\n/media/stick/daten\r\n";
    for (const bool diskFull : {false, true}) {
        SCOPED_TRACE(diskFull ? "disk full" : "disk fine");
        WriteAll(ini(), before);
        ui::DialogScript script;
        {
            // The disk-full condition lasts only for creation, so the file can be read afterwards.
            std::optional<testsupport::DiskFull> full;
            if (diskFull) full.emplace(10);
            createMenu();
        }
        EXPECT_EQ(AboutBox->ProgramDir, prog.path());
        EXPECT_EQ(AboutBox->DataDir, cwd_);
        // Exactly one dialog, so the folder notice and the write failure share one warning.
        ASSERT_EQ(script.shown().size(), 1);
        const QString text = script.last().text;
        EXPECT_EQ(script.last().kind, ui::DialogKind::Warning);
        EXPECT_TRUE(text.contains(QStringLiteral("/media/stick/daten"))) << text.toStdString();
        EXPECT_TRUE(text.contains(cwd_)) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("QwixVerz.ini konnte nicht geschrieben werden")), diskFull);
        // With disk full the old file stays byte for byte; otherwise the data line becomes cwd_.
        EXPECT_EQ(ReadAll(ini()), diskFull ? before : prog.path().toLocal8Bit() + "\r\n" + cwd_.toLocal8Bit() + "\r\n");
        // Each round needs a fresh menu so the folder file is read again.
        delete AboutBox;
    }
}

TEST_F(MenuTest, CreationTakesFoldersFromTheCurrentFolder)
{
    QTemporaryDir prog, data;
    WriteAll(ini(), prog.path().toLocal8Bit() + "\r\n" + data.path().toLocal8Bit() + "\r\n");
    ui::DialogScript script;
    TAboutBox* menu = createMenu();
    EXPECT_EQ(AboutBox, menu);
    EXPECT_EQ(menu->ProgramDir, prog.path());
    EXPECT_EQ(menu->DataDir, data.path());
    EXPECT_EQ(menu->Animate1->FileName(), prog.path() + QStringLiteral("/mini.avi"));
    EXPECT_FALSE(menu->Animate1->Loaded());  // missing animation: blank, no message
    EXPECT_EQ(menu->HelpFile(), prog.path() + QStringLiteral("/qwix.hlp"));
    EXPECT_TRUE(script.shown().isEmpty());
}

// As scripts/run sets it up: the shipped program files give the animation
// and the help on F1 from the first start.
TEST_F(MenuTest, ShippedProgramFilesGiveAnimationAndHelp)
{
    // QUARVEL_SOURCE_DIR must name the source tree; the program folder then holds the shipped
    // animation and help.
    const QString shipped = qEnvironmentVariable("QUARVEL_SOURCE_DIR") + QStringLiteral("/data/program");
    WriteAll(ini(), shipped.toLocal8Bit() + "\r\n" + cwd_.toLocal8Bit() + "\r\n");
    // Routes help requests to the real help viewer so F1 opens a window; reset at the end so later
    // tests get no help windows.
    ui::SetHelpHandler([](const QString& file, int context) { ui::ShowHelp(file, context); });
    ui::DialogScript script;
    TAboutBox* menu = createMenu();
    EXPECT_TRUE(menu->Animate1->Loaded());
    menu->Show();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent delivers the key at once, so the window can be checked on the next line.
    QApplication::sendEvent(menu, &f1);
    ASSERT_NE(ui::HelpWindow(), nullptr);
    EXPECT_TRUE(ui::HelpWindow()->isVisible());
    EXPECT_TRUE(script.shown().isEmpty());
    // Closes the help window so it does not outlive the test.
    ui::HelpQuit();
    ui::SetHelpHandler(nullptr);
}

TEST_F(MenuTest, CurrencyWarning)
{
    const QString expected = QStringLiteral(
        "Ihr Rechner ist noch auf DM eingestellt.\n"
        "Alle Währungen werden dann in DM ausgegeben.\n\n"
        "Stellen Sie in Windows95/98/2000 unter\n\n"
        "Systemsteuerung/Ländereinstellungen/Währung\n\n"
        "auf das Eurosymbol € um!");
    // Only "DM" must trigger the warning; "€" and "$" must stay silent.
    for (const QString& currency : {QStringLiteral("DM"), QStringLiteral("€"), QStringLiteral("$")}) {
        SCOPED_TRACE(currency.toStdString());
        rtl::TFormatSettings settings = rtl::GermanSettings();
        settings.CurrencyString = currency;
        rtl::SetFormatSettings(settings);
        ui::DialogScript script;
        TAboutBox* menu = createMenu();
        if (currency == QStringLiteral("DM")) {
            EXPECT_EQ(script.texts(), QStringList{expected});
        } else {
            EXPECT_TRUE(script.shown().isEmpty());
        }
        // The warning comes during creation, before the menu is ever shown.
        EXPECT_FALSE(menu->isVisible());  // shown before the menu appears
        delete menu;
    }
}

TEST_F(MenuTest, Layout)
{
    ui::DialogScript script;
    TAboutBox* menu = createMenu();
    EXPECT_EQ(menu->Caption(), QStringLiteral("Information über die Qwix-Programme"));
    EXPECT_EQ(menu->ClientWidth(), 492);
    EXPECT_EQ(menu->ClientHeight(), 523);
    // Button tops step by 33 or 34 pixels, e.g. 24, 57, 90, 124.
    const int tops[] = {24, 57, 90, 124, 157, 190, 223, 257, 290, 323, 356, 390, 423, 456};
    ASSERT_EQ(TAboutBox::ButtonCaptions().size(), 14);
    for (int i = 0; i < 14; ++i) {
        const QString caption = TAboutBox::ButtonCaptions()[i];
        QPushButton* b = menu->ButtonByCaption(caption);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), caption);
        EXPECT_EQ(b->geometry(), QRect(18, tops[i], 137, 25)) << caption.toStdString();
        EXPECT_EQ(b->parentWidget()->width(), 170);
        // The button panel is 170 wide and sits on the right edge: 492 - 170 = 322.
        EXPECT_EQ(b->parentWidget()->x(), 492 - 170);
    }
    EXPECT_EQ(menu->ButtonByCaption(QStringLiteral("Gewinnverteilung"))->toolTip(),
              QStringLiteral("Programme zur berechnung der Gewinnverteilung einer AK, OHG oder KG"));
    EXPECT_EQ(menu->findChild<QLabel*>(QStringLiteral("StatusBar1"))->text(),
              QStringLiteral("Bitte eine Schaltfläche drücken!"));
    EXPECT_EQ(menu->Animate1->geometry(), QRect(64, 24, 200, 148));
    EXPECT_EQ(menu->Animate1->StopFrame(), 121);
    // Animation runs while the menu is shown.
    menu->Show();
    EXPECT_TRUE(menu->Animate1->Active());
    menu->Hide();
    EXPECT_FALSE(menu->Animate1->Active());
}

namespace {

// A topic form that closes itself as soon as it is shown.
int g_created = 0;
// Starts true so a topic form that is never shown makes the visibility check fail.
bool g_menuVisibleDuringTopic = true;

// Counts each creation and records whether the menu was hidden while the topic was shown.
class TTestTopic : public TForm {
public:
    void FormCreate() override { ++g_created; }
    void FormShow() override
    {
        g_menuVisibleDuringTopic = AboutBox->isVisible();
        // A zero-delay timer lets the show finish before the form closes on the next pass of the
        // event loop.
        QTimer::singleShot(0, this, [this] { Close(); });
    }
};
// The form pointer handed to RegisterMenuTopic; the tests expect it to be back at nullptr after
// each topic closes.
TTestTopic* FormTest = nullptr;

}  // namespace

TEST_F(MenuTest, TopicButtonsOpenAFreshFormEachTime)
{
    RegisterMenuTopic(QStringLiteral("Kostenrechnung"), FormTest);
    RegisterMenuTopic(QStringLiteral("Absatz"), FormTest);
    ui::DialogScript script;
    TAboutBox* menu = createMenu();
    for (const QString& caption : TAboutBox::ButtonCaptions()) {
        // Enabled means a topic is registered, or the button is one of the two that need no
        // registration.
        const bool on = caption == QStringLiteral("Kostenrechnung") || caption == QStringLiteral("Absatz")
                        || caption == QStringLiteral("Einkommensteuer") || caption == QStringLiteral("Ende");
        EXPECT_EQ(menu->ButtonByCaption(caption)->isEnabled(), on) << caption.toStdString();
    }
    menu->Show();
    // Counting starts after Show, so only forms opened by clicks are counted.
    g_created = 0;
    for (int round = 1; round <= 2; ++round) {
        menu->ButtonByCaption(QStringLiteral("Kostenrechnung"))->click();
        EXPECT_EQ(g_created, round);
        // The pointer is cleared again, so the next click must build a new form.
        EXPECT_EQ(FormTest, nullptr);
        EXPECT_FALSE(g_menuVisibleDuringTopic);
        EXPECT_TRUE(menu->isVisible());  // this topic's button shows the menu again
    }
    // "Absatz" leaves showing the menu to its form.
    menu->ButtonByCaption(QStringLiteral("Absatz"))->click();
    EXPECT_EQ(g_created, 3);
    EXPECT_FALSE(menu->isVisible());
    // Unregistering keeps these topics from enabling buttons in later tests.
    UnregisterMenuTopic(QStringLiteral("Kostenrechnung"));
    UnregisterMenuTopic(QStringLiteral("Absatz"));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(MenuTest, EachHandlerOpensTheTopicOfItsButton)
{
    struct Case {
        const char* name;
        void (TAboutBox::*handler)();
        const char* caption;
        bool menuAgain;
    };
    // menuAgain is true only for Kostenrechnung through Drucker einrichten; those handlers show
    // the menu again after their topic.
    const Case cases[] = {
        {"Button1", &TAboutBox::Button1Click, "Absatz", false},
        {"Button2", &TAboutBox::Button2Click, "Beschaffung", false},
        {"Button14", &TAboutBox::Button14Click, "Vernaxis", false},
        {"Button10", &TAboutBox::Button10Click, "Entscheidungstabelle", false},
        {"Button3", &TAboutBox::Button3Click, "Finanzierung", false},
        {"Button12", &TAboutBox::Button12Click, "Gewinnverteilung", false},
        {"Button4", &TAboutBox::Button4Click, "Investition", false},
        {"Button5", &TAboutBox::Button5Click, "Kostenrechnung", true},
        {"Button6", &TAboutBox::Button6Click, "Produktion", true},
        {"Button7", &TAboutBox::Button7Click, "Rechnungswesen", true},
        {"Button8", &TAboutBox::Button8Click, "Wirtschaftsmathematik", true},
        {"Button9", &TAboutBox::Button9Click, "Drucker einrichten", true},
    };
    ui::DialogScript script;
    TAboutBox* menu = createMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString caption = QString::fromUtf8(c.caption);
        // Each handler's name matches the object name of the button with that caption.
        EXPECT_EQ(menu->findChild<QPushButton*>(QString::fromLatin1(c.name)), menu->ButtonByCaption(caption));
        RegisterMenuTopic(caption, FormTest);
        menu->Show();
        g_created = 0;
        (menu->*c.handler)();
        EXPECT_EQ(g_created, 1);
        EXPECT_EQ(FormTest, nullptr);
        EXPECT_EQ(menu->isVisible(), c.menuAgain);
        UnregisterMenuTopic(caption);
    }
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(MenuTest, IncomeTaxProgram)
{
    QTemporaryDir data;
    // Program folder is cwd_, data folder a separate temp folder, so the run folder can be told
    // apart.
    WriteAll(ini(), cwd_.toLocal8Bit() + "\r\n" + data.path().toLocal8Bit() + "\r\n");
    ui::DialogScript script;
    TAboutBox* menu = createMenu();
    menu->Show();
    menu->ButtonByCaption(QStringLiteral("Einkommensteuer"))->click();
    // With nothing on PATH the click only reports "Fehler" and the menu stays shown.
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Fehler")});
    EXPECT_TRUE(menu->isVisible());

    // Found on the PATH: runs in the data folder, the menu comes back after it.
    QTemporaryDir bin;
    QFile prog(bin.filePath(QStringLiteral("steuer.exe")));
    ASSERT_TRUE(prog.open(QIODevice::WriteOnly));
    // The script writes its working folder into lief_in.txt, which shows where it was started.
    prog.write("#!/bin/sh\npwd > lief_in.txt\n");
    prog.close();
    // Without the owner execute bit the script could not be started.
    prog.setPermissions(prog.permissions() | QFileDevice::ExeOwner);
    qputenv("PATH", QFile::encodeName(bin.path()));
    // Clearing the recorded dialogs means the next check sees only dialogs from the second click.
    script.clearShown();
    menu->ButtonByCaption(QStringLiteral("Einkommensteuer"))->click();
    EXPECT_TRUE(script.shown().isEmpty());
    // Comparing canonical paths tolerates symlinks in the temp folder path.
    EXPECT_EQ(QDir(QString::fromLocal8Bit(ReadAll(data.filePath("lief_in.txt")).trimmed())).canonicalPath(),
              QDir(data.path()).canonicalPath());
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(MenuTest, CloseBoxEndsLikeEnde)
{
    QTemporaryDir prog;
    // A help file with topic 1000, so ShowHelp can open a window before closing.
    WriteAll(prog.filePath(QStringLiteral("qwix.hlp")), "[1000] Menü\nText\n");
    WriteAll(ini(), prog.path().toLocal8Bit() + "\r\n" + cwd_.toLocal8Bit() + "\r\n");
    ui::DialogScript script;
    TAboutBox* menu = createMenu();
    for (const bool viaCloseBox : {false, true}) {
        SCOPED_TRACE(viaCloseBox ? "close box" : "Ende");
        menu->Show();
        ASSERT_TRUE(ui::ShowHelp(QStringLiteral("qwix.hlp"), 1000));
        ASSERT_NE(ui::HelpWindow(), nullptr);
        // The close is queued so it runs only once exec has started the loop.
        QTimer::singleShot(0, menu, [&] {
            if (viaCloseBox)
                menu->close();  // as the window's close box does
            else
                menu->ButtonByCaption(QStringLiteral("Ende"))->click();
        });
        // After 5 s the loop ends with 99 instead of hanging, so a close that does not end the
        // loop fails the exec check.
        QTimer failsafe;
        QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        failsafe.start(5000);
        EXPECT_EQ(QApplication::exec(), 0);  // the program's loop ends
        EXPECT_FALSE(menu->isVisible());
        // Runs pending deferred deletes so a help window scheduled for deletion is gone before the
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ui::HelpWindow(), nullptr);  // help closed first
    }
}
