/*
 * Tests the dialog layer in two ways. With a DialogScript alive, boxes and dialogs show nothing:
 * each one is recorded with its kind, caption, buttons and settings, and takes the next queued
 * answer in order. An unanswered question, or an answer of the wrong kind, aborts the process.
 * Without a script the real Qt widgets appear, and a zero-delay single-shot timer, armed before
 * the call, inspects QApplication::activeModalWidget() and closes it. The same file also covers
 * the MessageBoxLines and MessageBoxTextRoom wrapping, notices at the foot of the window, and
 * where file dialogs open.
 */
#include "ui/Dialogs.h"

#include "ui/FocusGuard.h"
#include "ui/Printer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

using namespace ui;

TEST(DialogScript, RecordsBoxesInOrderAndAnswersQuestions)
{
    DialogScript script;
    // The queue holds yes, then no. ShowMessage, ShowError and the plain MessageBox take no
    // answer, so yes goes to ConfirmYesNo and no goes to the MessageDlg question, leaving
    // pending() at 0 at the end.
    script.yes().no();
    ShowMessage(QStringLiteral("Datei wurde gespeichert"));
    EXPECT_TRUE(ConfirmYesNo(QStringLiteral("Wirklich?")));
    ShowError(QStringLiteral("Fehler bei der Eingabe"));  // OK-only: takes no answer
    EXPECT_EQ(MessageDlg(QStringLiteral("Nochmal?"), mtConfirmation, mbYesNo), mrNo);
    EXPECT_EQ(MessageBox(QStringLiteral("Text"), QStringLiteral("Titel")), mrOk);

    // texts() holds every box in the order shown, including those that took no answer, so shown()
    // indexes 0 to 4 line up with the five calls above.
    EXPECT_EQ(script.texts(), (QStringList{"Datei wurde gespeichert", "Wirklich?",
                                           "Fehler bei der Eingabe", "Nochmal?", "Text"}));
    const auto& s = script.shown();
    EXPECT_EQ(s[0].kind, DialogKind::Message);
    EXPECT_EQ(s[1].kind, DialogKind::Confirmation);
    EXPECT_EQ(s[1].caption, QStringLiteral("Bestätigen"));
    EXPECT_EQ(s[1].buttons, mbYesNo);
    EXPECT_EQ(s[2].kind, DialogKind::Error);
    EXPECT_EQ(s[2].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(s[4].caption, QStringLiteral("Titel"));
    EXPECT_EQ(script.pending(), 0);
}

TEST(DialogScript, InputBoxAndInputQueryDifferOnCancel)
{
    DialogScript script;
    // Traced in order: cancel makes the first InputBox return its default "5"; input "42" is
    // returned by the second; cancel makes the first InputQuery return false with value untouched;
    // ok makes the second return true and leaves the preset "alt".
    script.cancel().input(QStringLiteral("42")).cancel().ok();
    EXPECT_EQ(InputBox(QStringLiteral("Zins"), QStringLiteral("Prozent:"), QStringLiteral("5")),
              QStringLiteral("5"));
    EXPECT_EQ(InputBox(QStringLiteral("Zins"), QStringLiteral("Prozent:"), QStringLiteral("5")),
              QStringLiteral("42"));
    QString value = QStringLiteral("alt");
    EXPECT_FALSE(InputQuery(QStringLiteral("Name"), QStringLiteral("Name:"), value));
    EXPECT_EQ(value, QStringLiteral("alt"));
    EXPECT_TRUE(InputQuery(QStringLiteral("Name"), QStringLiteral("Name:"), value));
    EXPECT_EQ(value, QStringLiteral("alt"));  // OK keeps the preset text
    // Index 0 is the first InputBox, whose default is recorded; index 2 is the first InputQuery,
    // recorded with the same Input kind.
    EXPECT_EQ(script.shown()[0].inputDefault, QStringLiteral("5"));
    EXPECT_EQ(script.shown()[2].kind, DialogKind::Input);
}

TEST(DialogScript, FileDialogsCompleteTheNameAndRecordTheirSettings)
{
    const QString dir = QDir::tempPath() + QStringLiteral("/quarvel_dialogs");
    DialogScript script;
    // Answers in call order: "bilanz1" for the save dialog, cancel for the first open, "/x/y.txt"
    // for the second open, and ok for the third, which confirms the name already in FileName.
    script.fileName(QStringLiteral("bilanz1")).cancel().fileName(QStringLiteral("/x/y.txt")).ok();

    TSaveDialog save;
    save.InitialDir = dir;
    save.DefaultExt = QStringLiteral("bil");
    save.Filter = QStringLiteral("Bilanz/Kennzahlen|*.bil");
    ASSERT_TRUE(save.Execute());
    // A bare name is placed in InitialDir and given DefaultExt: "bilanz1" becomes dir +
    // "/bilanz1.bil".
    EXPECT_EQ(save.FileName, dir + QStringLiteral("/bilanz1.bil"));
    EXPECT_EQ(script.last().kind, DialogKind::Save);
    EXPECT_EQ(script.last().initialDir, dir);
    EXPECT_EQ(script.last().filter, QStringLiteral("Bilanz/Kennzahlen|*.bil"));

    TOpenDialog open;
    open.FileName = QStringLiteral("vorher");
    // A cancelled dialog returns false and leaves FileName as it was, here "vorher".
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FileName, QStringLiteral("vorher"));
    open.DefaultExt = QStringLiteral("dat");
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, QStringLiteral("/x/y.txt"));  // has an extension: kept

    open.FileName = QStringLiteral("/a/b");
    ASSERT_TRUE(open.Execute());  // ok() confirms the preset name
    // "/a/b" has no extension, so DefaultExt "dat" is appended even though ok only confirmed the
    // preset.
    EXPECT_EQ(open.FileName, QStringLiteral("/a/b.dat"));
}

TEST(DialogScript, PrintAndFontDialogs)
{
    DialogScript script;
    QFont chosen(QStringLiteral("Courier"), 14);
    // Answers in call order: cancel makes the print dialog false; ok makes printer setup true;
    // font(chosen) makes the first font dialog true and sets f to Courier; cancel makes the second
    // false and leaves f unchanged.
    script.cancel().ok().font(chosen).cancel();
    EXPECT_FALSE(ExecutePrintDialog(nullptr));
    TPrinter printer;
    EXPECT_TRUE(ExecutePrinterSetupDialog(printer));
    QFont f(QStringLiteral("Arial"), 11);
    EXPECT_TRUE(ExecuteFontDialog(f));
    EXPECT_EQ(f.family(), QStringLiteral("Courier"));
    EXPECT_FALSE(ExecuteFontDialog(f));
    EXPECT_EQ(f.family(), QStringLiteral("Courier"));
    EXPECT_EQ(script.shown()[0].kind, DialogKind::Print);
    EXPECT_EQ(script.shown()[1].kind, DialogKind::PrinterSetup);
}

TEST(DialogScriptDeath, UnexpectedQuestionsFailLoudly)
{
    // gtest's threadsafe style runs each death statement in a freshly started copy of the test
    // binary instead of a fork of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each regex matches both the reason and the question text, so the abort message must name the
    // box that went unanswered.
    EXPECT_DEATH(
        {
            DialogScript script;
            ConfirmYesNo(QStringLiteral("Ohne Antwort?"));
        },
        "no answer queued.*Ohne Antwort");
    // An answer of the wrong kind, such as OK for a Yes/No question, is refused the same way as a
    // missing one.
    EXPECT_DEATH(
        {
            DialogScript script;
            script.ok();
            ConfirmYesNo(QStringLiteral("OK passt nicht"));
        },
        "does not fit.*OK passt nicht");
    EXPECT_DEATH(
        {
            DialogScript script;
            script.fileName(QStringLiteral("a.txt"));
            ConfirmYesNo(QStringLiteral("Dateiname passt nicht"));
        },
        "does not fit");
}

// Without a script the real box appears: German buttons, and a second box
// asked for while it is open returns at once instead of stacking up.
TEST(DialogsProduction, GermanButtonsAndNoNestedBoxes)
{
    QStringList texts;
    bool showingInside = false;
    TModalResult nested = mrNone;
    // A zero-delay timer fires only once MessageDlg's modal loop runs, so the outer box is then
    // the active modal widget. While it is open, DialogShowing() is true and the nested MessageDlg
    // returns mrCancel at once. Clicking "Nein" then ends the outer box with mrNo.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) texts << b->text();
        showingInside = DialogShowing();
        nested = MessageDlg(QStringLiteral("verschachtelt"), mtConfirmation, mbYesNoCancel);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Nein")) b->click();
    });
    EXPECT_EQ(MessageDlg(QStringLiteral("Frage"), mtConfirmation, mbYesNo), mrNo);
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Ja", "Nein"}));
    EXPECT_TRUE(showingInside);
    EXPECT_EQ(nested, mrCancel);
    // Once the outer box has closed, the flag is clear again.
    EXPECT_FALSE(DialogShowing());

    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        texts.clear();
        for (QAbstractButton* b : box->buttons()) texts << b->text();
        // reject() is what Escape triggers; with mbOKCancel it yields mrCancel.
        box->reject();  // Escape
    });
    EXPECT_EQ(MessageDlg(QStringLiteral("Weiter?"), mtWarning, mbOKCancel), mrCancel);
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Abbrechen", "OK"}));
}

// A box is as wide as its longest line, so the text's own line breaks are
// its only ones (the standard box wraps past half the screen); a line wider
// than the screen is wrapped after all and the box stays on the screen.
TEST(DialogsProduction, MessageBoxFitsItsLongestLine)
{
    const QString phrase =
        QStringLiteral("Der Kalkulationszinssatz ist für die Kapitalwertmethode anzugeben");
    const QString question = QStringLiteral("Wollen Sie jetzt Datensätze eingeben ?");
    struct Case {
        const char* name;
        QString longest;
        bool broken;  // the service breaks the line
    };
    // The text always has four lines (the opening line, longest, the "lationszinssatz" line and
    // the question). "broken" therefore means the label shows more than four.
    const Case cases[] = {
        {"longer than half the screen", phrase + QStringLiteral(" (Kalku-"), false},
        {"longer than the screen", (phrase + QLatin1Char(' ')).repeated(4), true},
        // A path has no blank to break at.
        {"a 200-character name",
         QStringLiteral("Die Datei /daten/") + QString(200, u'm') +
             QStringLiteral(".dat wird angelegt."),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        int labelWidth = 0, needed = 0, boxRight = 0, screenWidth = 0, widestShown = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            shown = label->text().split(u'\n');
            labelWidth = label->width();
            needed = label->fontMetrics().horizontalAdvance(c.longest);
            for (const QString& line : shown)
                widestShown = std::max(widestShown, label->fontMetrics().horizontalAdvance(line));
            // The right edge is measured from the available area's left edge, so it compares
            // directly with that area's width even on a screen that is not at x 0.
            boxRight = box->geometry().right() - box->screen()->availableGeometry().left();
            screenWidth = box->screen()->availableGeometry().width();
            // Clicking a button ends the modal loop so that ShowMessage returns and the values
            // gathered here can be checked.
            box->buttons().first()->click();
        });
        ShowMessage(QStringLiteral("Bitte prüfen Sie die Eingaben.\n") + c.longest +
                    QStringLiteral("\nlationszinssatz) und wiederholen Sie die Berechnung.\n") +
                    question);
        // This guard fails the case itself if its longest line does not reach past half the
        // screen, since then it would test nothing.
        ASSERT_GT(needed, screenWidth / 2) << "the case needs a line past half the screen";
        EXPECT_EQ(shown.size() > 4, c.broken) << shown.join(u'|').toStdString();
        EXPECT_LE(widestShown, labelWidth);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last(), question);
        EXPECT_LE(boxRight, screenWidth);
    }
}

// Each line a box shows fits its room; nothing of the text is lost, and a
// blank is the break where there is one.
TEST(MessageBoxLines, LongLinesBreakAtABlankElseAnywhere)
{
    // The widths are measured in the font Qt gives QLabel, to compare against MessageBoxTextRoom
    // for each screen width.
    const QFontMetrics metrics(QApplication::font("QLabel"));
    const QString name =
        QStringLiteral("/home/lehrer/") + QString(200, u'x') + QStringLiteral("/MATERIAL.DAT");
    const QString text =
        QStringLiteral("Die Datei ") + name +
        QStringLiteral(" wird neu angelegt.\nWollen Sie jetzt Datensätze eingeben ?");
    for (int screen : {800, 1024, 1280}) {
        SCOPED_TRACE(screen);
        const QStringList lines = MessageBoxLines(text, screen);
        // The text has only two lines of its own, so more than two shows that something was
        // broken.
        EXPECT_GT(lines.size(), 2);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), MessageBoxTextRoom(screen))
                << line.toStdString();
        // The 200-character path has no blank. A first line of just "Die Datei" shows the break
        // fell at the blank before the path rather than inside the path.
        EXPECT_EQ(lines.first(), QStringLiteral("Die Datei"))
            << "broken at the blank before the name";
        EXPECT_EQ(lines.last(), QStringLiteral("Wollen Sie jetzt Datensätze eingeben ?"));
        // Blanks are removed on both sides because a break at a blank may drop it; newlines are
        // removed from the text because the returned lines carry none.
        QString joined = lines.join(QString());
        EXPECT_EQ(joined.remove(u' '), QString(text).remove(u'\n').remove(u' '));
    }
    // Lines that already fit are split only at their own newline.
    EXPECT_EQ(MessageBoxLines(QStringLiteral("Eins\nZwei"), 800),
              (QStringList{QStringLiteral("Eins"), QStringLiteral("Zwei")}));
}

// A notice asks nothing: it shows at once at the foot of the window without
// taking the focus, and a second one joins it as a further line.
TEST(DialogsProduction, NoticeShowsWithoutTakingTheFocusAndNoticesJoin)
{
    QWidget window;
    window.setGeometry(20, 20, 400, 300);
    window.show();
    // The window is made active first so the check below can show the notice did not take
    // activation.
    QApplication::setActiveWindow(&window);
    ShowNotice(QStringLiteral("Gedruckt in die Datei /tmp/a.pdf"));
    ShowNotice(QStringLiteral("Gedruckt in die Datei /tmp/b.pdf"));
    // Only one label named "Notice" exists, so the second notice was appended to the first as a
    // new line.
    const QList<QLabel*> notices = window.findChildren<QLabel*>(QStringLiteral("Notice"));
    ASSERT_EQ(notices.size(), 1);
    QLabel* notice = notices.first();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(),
              QStringLiteral("Gedruckt in die Datei /tmp/a.pdf\nGedruckt in die Datei /tmp/b.pdf"));
    EXPECT_TRUE(window.frameGeometry().contains(notice->geometry().center()));
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_FALSE(DialogShowing());
    notice->close();
    // This processes the pending deferred deletions now, so the closed notice is deleted while
    // window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Two notices with a long file's path each: both lines show whole (the
// label stopped at two thirds of the screen and cut the first one).
TEST(DialogsProduction, NoticeShowsLongLinesWhole)
{
    QWidget window;
    const QRect screen = window.screen()->availableGeometry();
    window.setGeometry(screen);
    window.show();
    QApplication::setActiveWindow(&window);
    const QString folder = QStringLiteral("Gedruckt in die Datei /home/benutzer/Dokumente/");
    QString first =
        folder +
        QStringLiteral("Gesamte Materialliste nach fallenden Verbrauchswerten sortiert.pdf");
    const QString second = folder + QStringLiteral("ABC-Analyse.pdf");
    QFontMetrics metrics(window.font());
    // " weiter" goes in before the last four characters (".pdf") until the line is at least three
    // quarters of the screen wide, past the two-thirds at which the label used to stop.
    while (metrics.horizontalAdvance(first) < screen.width() * 3 / 4)
        first.insert(first.size() - 4, QStringLiteral(" weiter"));
    ShowNotice(first);
    ShowNotice(second);
    QLabel* notice = window.findChild<QLabel*>(QStringLiteral("Notice"));
    ASSERT_NE(notice, nullptr);
    const QFontMetrics shown(notice->font());
    // The room for text is the contents width less the margin on both sides.
    const int inner = notice->contentsRect().width() - 2 * notice->margin();
    EXPECT_GE(inner, shown.horizontalAdvance(first));
    // Two lines of text need two line spacings; 2 pixels of slack are allowed.
    EXPECT_GE(notice->contentsRect().height() - 2 * notice->margin(), 2 * shown.lineSpacing() - 2);
    EXPECT_TRUE(screen.contains(notice->geometry())) << "on the screen";
    notice->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The real save dialog opens in the topic's folder, made when still missing;
// an open dialog makes nothing.
TEST(DialogsProduction, SaveDialogOpensInItsFolderMadeWhenMissing)
{
    QTemporaryDir root;
    QString shownDir;
    // A single-shot timer fires once, so this must be armed again before each Execute. It records
    // the folder the dialog opened in and cancels it.
    const auto rejectShown = [&] {
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            shownDir = dlg->directory().absolutePath();
            dlg->reject();
        });
    };
    TSaveDialog save;
    save.InitialDir = root.filePath(QStringLiteral("daten/kennzahl"));
    rejectShown();
    EXPECT_FALSE(save.Execute());
    // The save dialog made its missing folder even though it was cancelled.
    EXPECT_TRUE(QFileInfo(save.InitialDir).isDir());
    EXPECT_EQ(shownDir, save.InitialDir);

    TOpenDialog open;
    open.InitialDir = root.filePath(QStringLiteral("daten/bilanz"));
    rejectShown();
    EXPECT_FALSE(open.Execute());
    // The open dialog, also cancelled, made nothing.
    EXPECT_FALSE(QFileInfo::exists(open.InitialDir));
}

// An open dialog whose folder is not made yet opens the nearest folder above
// it with an empty file name, not with the missing folder's name typed in.
TEST(DialogsProduction, OpenDialogStartsInTheNearestExistingFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QString shownFolder, typedName;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        shownFolder = dlg->directory().absolutePath();
        if (auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            typedName = name->text();
        dlg->reject();
    });
    TOpenDialog open;
    open.InitialDir = root.filePath(QStringLiteral("daten/Kennzahlen"));
    open.DefaultExt = QStringLiteral("lkz");
    EXPECT_FALSE(open.Execute());
    // In a fresh temporary dir neither "daten/Kennzahlen" nor "daten" exists, so the nearest
    // existing folder is the root itself.
    EXPECT_EQ(shownFolder, QDir(root.path()).absolutePath());
    EXPECT_TRUE(typedName.isEmpty()) << typedName.toStdString();
}

// An input box offers its preset text selected, so that what the user types
// replaces it (a figure refused and asked for again is typed over).
TEST(DialogsProduction, InputBoxOffersItsTextSelected)
{
    // Asked from a form: its top bar's guard watches every focus.
    QWidget form;
    ui::MarkTopBar(new QWidget(&form));
    form.show();
    QString selected;
    QTimer::singleShot(0, [&] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* line = dialog->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        selected = line->selectedText();
        // Cancelling ends the modal input box; its return value is not checked here.
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("Abbrechen")) b->click();
    });
    InputBox(QStringLiteral("Fixkosten"), QStringLiteral("Höhe der Fixkosten in €"),
             QStringLiteral("12345678901234567"));
    // The whole 17-digit preset is selected, so the first key typed replaces all of it.
    EXPECT_EQ(selected, QStringLiteral("12345678901234567"));
}
