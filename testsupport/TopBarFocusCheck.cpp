// The focus check of the widget tests (see TopBarFocusCheck.h).
#include "testsupport/TopBarFocusCheck.h"

#include "testsupport/ControlsTestSupport.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/FocusGuard.h"
#include "ui/Grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <gtest/gtest.h>

#include <cstdio>

namespace testsupport {

namespace {

struct WindowArrival {
    QPointer<QWidget> last;  // the control the focus last came to
    bool had = false;        // the window had a focused control before
    bool chosen = true;      // whether last, a top-bar button, was chosen
};

class TopBarFocusWatch : public QObject {
public:
    using QObject::QObject;

    QPointer<QWidget> clicked;  // the button a Click() of this step pressed
    QPointer<QWidget> choice;   // ChooseTopBarFocus
    QSet<QString> printed;      // lines printed in the running test

    bool chosen(QWidget* w) const
    {
        auto it = windows_.find(w->window());
        return it == windows_.end() || it->last != w || it->chosen;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                tabSent_ = true;
            break;
        }
        case QEvent::KeyRelease:
            tabSent_ = false;
            break;
        case QEvent::FocusIn:
            if (watched->isWidgetType())
                arrived(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(e)->reason());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void arrived(QWidget* w, Qt::FocusReason reason)
    {
        QWidget* window = w->window();
        auto it = windows_.find(window);
        if (it == windows_.end()) {
            it = windows_.insert(window, WindowArrival{});
            connect(window, &QObject::destroyed, this, [this, window] { windows_.remove(window); });
        }
        if (ui::InTopBar(w) && it->last != w) {
            const bool byTab =
                tabSent_ && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
            it->chosen =
                !it->had || reason == Qt::MouseFocusReason || byTab || w == clicked || w == choice;
        }
        if (w == choice)
            choice = nullptr;
        it->last = w;
        it->had = true;
    }

    QHash<QWidget*, WindowArrival> windows_;
    bool tabSent_ = false;
};

TopBarFocusWatch* watch = nullptr;

QString barButtonCaption(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return QString();
}

QString focusCheckTestName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? QStringLiteral("%1.%2").arg(QString::fromUtf8(info->test_suite_name()),
                                              QString::fromUtf8(info->name()))
                : QStringLiteral("(outside a test)");
}

class TopBarFocusPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (watch) {
            watch->printed.clear();
            watch->clicked = nullptr;
            watch->choice = nullptr;
        }
    }
};

}  // namespace

void InstallTopBarFocusCheck()
{
    if (watch)
        return;
    watch = new TopBarFocusWatch(qApp);
    qApp->installEventFilter(watch);
    ui::SetClickObserver([](QWidget* button) {
        if (watch)
            watch->clicked = button;
    });
    ::testing::UnitTest::GetInstance()->listeners().Append(new TopBarFocusPerTest);
}

void CheckTopBarFocus()
{
    if (!watch)
        return;
    QWidget* f = QApplication::focusWidget();
    // A window closed keeps its focus widget for the next showing; the
    // window's focus is checked when it is shown again.
    if (f && f->window()->isVisible() && ui::InTopBar(f) && !watch->chosen(f)) {
        const QWidget* window = f->window();
        const QString line =
            QStringLiteral("TOPBAR-FOCUS %1 | %2 | \"%3\" | holds the focus, and the step did not "
                           "choose it: the next Enter or Space presses it")
                .arg(window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle(),
                     f->objectName(), barButtonCaption(f));
        if (!watch->printed.contains(line)) {
            watch->printed.insert(line);
            std::fprintf(stderr, "%s | %s\n", line.toUtf8().constData(),
                         focusCheckTestName().toUtf8().constData());
            std::fflush(stderr);
            ADD_FAILURE() << line.toStdString();
        }
    }
    watch->clicked = nullptr;  // the next step starts
}

namespace {

// What the output-grid keys must leave alone: every visible grid's cells,
// which panels show, how many boxes were asked.
struct ScreenState {
    QStringList cells;
    QStringList panels;
    int boxes = 0;

    bool operator==(const ScreenState&) const = default;
};

ScreenState screenState(const QWidget* window)
{
    ScreenState s;
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (const auto* grid = dynamic_cast<const TStringGrid*>(w)) {
            for (int c = 0; c < grid->ColCount(); ++c)
                s.cells << grid->objectName() + QLatin1Char(':') + grid->Cols(c).join(u'|');
        } else if (dynamic_cast<const TPanel*>(w)) {
            s.panels << w->objectName();
        }
    }
    if (const ui::DialogScript* script = ui::DialogScript::current())
        s.boxes = int(script->shown().size());
    return s;
}

TStringGrid* focusedOutputGrid()
{
    QWidget* f = QApplication::focusWidget();
    if (!f || !f->window()->isVisible())
        return nullptr;
    for (QWidget* w = f; w && !w->isWindow(); w = w->parentWidget())
        if (auto* grid = dynamic_cast<TStringGrid*>(w))
            return grid->HasOption(goEditing) ? nullptr : grid;
    return nullptr;
}

}  // namespace

void CheckOutputGridKeys()
{
    static bool running = false;
    TStringGrid* grid = running ? nullptr : focusedOutputGrid();
    if (!grid)
        return;
    running = true;
    const QPointer<QWidget> window(grid->window());
    const QPointer<TStringGrid> alive(grid);
    const ScreenState before = screenState(window);
    const struct {
        int key;
        const char* text;
        const char* name;
    } keys[] = {{Qt::Key_Return, "\r", "Enter"},
                {Qt::Key_Space, " ", "Space"},
                {Qt::Key_Delete, "", "Entf"},
                {Qt::Key_5, "5", "5"}};
    for (const auto& k : keys) {
        if (!alive || !window)
            break;
        testing_ui::pressKey(grid, k.key, QString::fromLatin1(k.text));
        if (!window || screenState(window) == before)
            continue;
        const QString line =
            QStringLiteral("OUTPUT-GRID-KEY %1 | %2 | %3 changed the results screen")
                .arg(window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle(),
                     alive ? alive->objectName() : QStringLiteral("(gone)"), QLatin1String(k.name));
        std::fprintf(stderr, "%s | %s\n", line.toUtf8().constData(),
                     focusCheckTestName().toUtf8().constData());
        std::fflush(stderr);
        ADD_FAILURE() << line.toStdString();
        break;
    }
    running = false;
}

void ChooseTopBarFocus(QWidget* button)
{
    if (watch)
        watch->choice = button;
    button->setFocus(Qt::OtherFocusReason);
}

void PressEnterThenSpace(const std::function<void(const std::string& on, int key)>& kept)
{
    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Space, " "}};
    for (const auto& k : keys) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        const std::string on = focused->objectName().toStdString();
        EXPECT_FALSE(ui::InTopBar(focused)) << on;
        testing_ui::pressKey(focused, k.key, QString::fromLatin1(k.text));
        testing_ui::processEvents();
        kept(on, k.key);
    }
}

}  // namespace testsupport
