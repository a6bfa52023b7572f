// Reporting of the readability audit: the report lines, the mode switch,
// the per-test bookkeeping and the hooks into sheets and printer.
#include "testsupport/Readability.h"

#include "testsupport/TopBarFocusCheck.h"
#include "ui/Canvas.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>

namespace testsupport {

namespace {

// Per-test state shared by Report, WatchScreens, CheckWatchedScreens and ExemptRunningTest;
// PerTest clears it when each test starts.
struct Bookkeeping {
    QSet<QString> printed;  // lines printed in the running test
    bool watching = false;
    bool exempt = false;
};

Bookkeeping& book()
{
    // A function-local static, built on first use, so the hooks and the listener all share one
    // instance.
    static Bookkeeping b;
    return b;
}

QString quoted(const QString& text)
{
    QString t = text;
    // Newlines are escaped so that each finding stays on a single stderr line.
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString runningTest()
{
    // current_test_info is null when no test is running, as when a hook fires outside any test.
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? QStringLiteral("%1.%2").arg(QString::fromUtf8(info->test_suite_name()),
                                              QString::fromUtf8(info->name()))
                : QStringLiteral("(outside a test)");
}

// Starts each test with nothing printed and nothing watched.
class PerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        book().printed.clear();
        book().watching = false;
        book().exempt = false;
    }
};

}  // namespace

QString Finding::Line() const
{
    return QStringLiteral("READABILITY %1 | %2 (%3) | %4 | %5 | %6 px missing")
        .arg(form, control, className, quoted(text), problem)
        .arg(missing);
}

QStringList Lines(const QList<Finding>& findings)
{
    QStringList lines;
    for (const Finding& f : findings)
        lines << f.Line();
    return lines;
}

bool ReadabilityFails()
{
    // Only the exact values "1" and "0" override the constant; an unset variable or any other
    // value falls back to kReadabilityFailsTests.
    const QByteArray env = qgetenv("READABILITY_FAIL");
    if (env == "1")
        return true;
    if (env == "0")
        return false;
    return kReadabilityFailsTests;
}

void Report(const QList<Finding>& findings)
{
    const bool exempt = book().exempt;
    for (const Finding& f : findings) {
        const QString line = f.Line();
        // The key leaves out the test name and the exempt mark. A finding seen again after each
        // processEvents of the same test is therefore printed, and fails the test, only once.
        if (book().printed.contains(line))
            continue;
        book().printed.insert(line);
        const QString shown = line + QStringLiteral(" | ") + runningTest() +
                              (exempt ? QStringLiteral(" (exempt)") : QString());
        std::fprintf(stderr, "%s\n", shown.toUtf8().constData());
        // An exempt finding is still printed but adds no failure.
        if (!exempt && ReadabilityFails())
            ADD_FAILURE() << line.toStdString();
    }
    std::fflush(stderr);
}

void WatchScreens(bool on)
{
    book().watching = on;
}

void CheckWatchedScreens()
{
    // WatchScreens is off between fixtures, so processEvents outside a watching fixture audits
    // nothing.
    if (!book().watching)
        return;
    Report(AuditOpenWindows());
    CheckTopBarFocus();
    CheckOutputGridKeys();
}

void CheckAtTearDown()
{
    Report(AuditOpenWindows());
}

void CheckLastingSheet(ui::TCanvas& canvas, const QWidget* sheet)
{
    // A canvas that does not record has no ops to audit. After auditing, the record is cleared so
    // the next test does not report the same texts again.
    if (!canvas.Recording())
        return;
    Report(AuditSheet(canvas, sheet));
    canvas.ClearRecord();
}

void ExemptRunningTest(const char*)
{
    book().exempt = true;
}

void InstallReadabilityHooks()
{
    ui::SetRecordedSheetCheck(
        [](const ui::TCanvas& canvas, const QWidget* sheet) { Report(AuditSheet(canvas, sheet)); });
    ui::SetRecordedDocumentCheck([](const ui::TPrinter& printer) { Report(AuditPages(printer)); });
    // Every shown message box is measured against an 800 x 600 screen, whatever the real display.
    ui::SetShownMessageCheck([](const ui::DialogRecord& box) {
        Report(AuditMessageBox(box.caption, box.text, QSize(800, 600)));
    });
    ::testing::UnitTest::GetInstance()->listeners().Append(new PerTest);
}

}  // namespace testsupport
