/*
 * Checks TForm's modal and modeless life cycle and its small-screen scaling. The tests queue steps
 * with later() so they run inside ShowModal's own event loop, and nesting later() calls orders
 * those steps. Close asks OnCloseQuery and then OnClose; a refusal keeps the modal loop running.
 * SmallScreenRule yields a client size and a scaleM/scaleD fraction, which FitSmallScreen applies
 * to child geometry and pixel fonts.
 */
#include "ui/Forms.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs fn from the event loop as soon as it is entered (e.g. inside ShowModal).
void later(std::function<void()> fn)
{
    // A zero-delay single shot runs only once control reaches an event loop, so a call made before
    // ShowModal fires from inside its loop.
    QTimer::singleShot(0, qApp, std::move(fn));
}

}  // namespace

TEST(TForm, ShowModalReturnsOnCloseWhileAWindowShownLaterStaysUsable)
{
    TForm topic;
    TForm chart;
    int chartHandled = 0;
    later([&] {
        // The topic hides itself and shows the chart window, as the topics do.
        topic.Hide();
        chart.Show();
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(chart.isEnabled());
        ++chartHandled;
        // Nested, so this runs on a later pass, after the chart is shown, while the hidden topic
        // is still modal.
        later([&] {
            EXPECT_TRUE(topic.IsModal());  // hiding does not end the modal show
            topic.Show();
            topic.Close();
        });
    });
    EXPECT_EQ(topic.ShowModal(), ui::mrCancel);
    EXPECT_EQ(chartHandled, 1);
    EXPECT_FALSE(topic.isVisible());
    EXPECT_FALSE(topic.IsModal());
    EXPECT_TRUE(chart.isVisible());
}

TEST(TForm, RefusedCloseKeepsTheModalFormOpenAndModalResultEndsIt)
{
    TForm form;
    int queries = 0;
    int closes = 0;
    // The first query refuses (queries becomes 1); the second, reached through SetModalResult,
    // allows, giving two queries and one OnClose.
    form.OnCloseQuery = [&](bool& canClose) { canClose = ++queries > 1; };
    form.OnClose = [&](TCloseAction&) { ++closes; };
    later([&] {
        form.Close();  // refused by the query
        later([&] {
            EXPECT_TRUE(form.isVisible());
            EXPECT_TRUE(form.IsModal());
            form.SetModalResult(ui::mrOk);
        });
    });
    EXPECT_EQ(form.ShowModal(), ui::mrOk);
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(closes, 1);
}

TEST(TForm, CloseActionNoneKeepsAModelessFormAndHandlersRunOnce)
{
    TForm form;
    int created = 0, shown = 0, hidden = 0;
    form.OnCreate = [&] { ++created; };
    form.OnShow = [&] { ++shown; };
    form.OnHide = [&] { ++hidden; };
    TCloseAction next = caNone;
    // caNone drops the close and the form stays shown; caHide hides it and runs OnHide.
    form.OnClose = [&](TCloseAction& a) { a = next; };
    form.Show();
    form.Create();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(shown, 1);
    form.Close();
    EXPECT_TRUE(form.isVisible());
    next = caHide;
    form.Close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(hidden, 1);
}

TEST(SmallScreenRule, ScalesOnlyScreensBelow800x600)
{
    struct Case {
        QSize screen;
        bool applies;
        QSize client;
        int m;
    };
    const QSize design(780, 560);
    const Case cases[] = {
        {{800, 600}, false, design, 1},
        {{1280, 1024}, false, design, 1},
        {{640, 480}, true, {780 * 640 / 800, 560 * 480 / 600}, 640},
        // Too low only: one factor, so the controls still fit the form.
        {{1024, 576}, true, {780 * 576 / 600, 560 * 576 / 600}, 576},
        {{640, 600}, true, {780 * 640 / 800, 560 * 640 / 800}, 640},
    };
    for (const Case& c : cases) {
        const ui::SmallScreenFit fit = ui::SmallScreenRule(c.screen, design);
        EXPECT_EQ(fit.applies, c.applies) << c.screen.width();
        EXPECT_EQ(fit.client, c.client) << c.screen.width();
        if (c.applies) {
            EXPECT_EQ(fit.scaleM, c.m);
            EXPECT_EQ(fit.scaleD, c.m == 576 ? 600 : 800);
        }
    }
}

TEST(TForm, FitSmallScreenScalesControlsAndPixelFonts)
{
    TForm form;
    form.resize(800, 600);
    form.SetFontPixelSize(20);
    auto* child = new TControlOf<QWidget>(&form);
    child->SetBounds(100, 50, 200, 40);
    EXPECT_FALSE(form.FitSmallScreen({800, 600}));
    // Scaled by 640/800: bounds 100,50,200,40 become 80,40,160,32 and the 20 px font becomes 16
    // px.
    EXPECT_TRUE(form.FitSmallScreen({640, 480}));
    EXPECT_EQ(form.size(), QSize(640, 480));
    EXPECT_EQ(child->geometry(), QRect(80, 40, 160, 32));
    EXPECT_EQ(form.font().pixelSize(), 16);
}

