// The game chart window with stub chart routines: drawing on show and on
// every resize, the two chart groups and their company spin edits, mouse
// coordinates, back and end, the close box, help and print.

#include "games/diagramme.h"

#include "games/tests/GameFixture.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"
#include "ui/Dialogs.h"

#include <QMouseEvent>
#include <QPrinter>

#include <map>
#include <memory>

using namespace marwendo;

namespace {

// Sends a button-less mouse move at the widget-local point, with the global point from
// mapToGlobal; sendEvent delivers it synchronously, so the status bar has already reacted when
// this returns.
void moveMouseOver(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Counts the draws per routine ("10", "11/0", … "12/3"); a draw of item 3
// notes the company spin edit of its group.
class GameChartWindow : public marwendo::testing::GameFixture {
protected:
    // Every routine of charts 10, 11 and 12 is registered as a counter, so any draw shows up under
    // its key. The chart game's two callbacks count into gameShown and gameClosed, and the global
    // FormDiagramm points at the window under test.
    void SetUp() override
    {
        GameFixture::SetUp();
        RegisterGameChart(10, 0, counting("10"));
        for (quint16 chart : {11, 12})
            for (int item = 0; item < 4; ++item)
                RegisterGameChart(chart, item, counting(QStringLiteral("%1/%2").arg(chart).arg(item)));
        RegisterChartGame([this] { ++gameShown; }, [this] { ++gameClosed; });
        w = CreateForm<TFormDiagramm>();
        FormDiagramm = w;
    }
    void TearDown() override
    {
        // The window is deleted before the fixture's own teardown runs.
        delete w;
        GameFixture::TearDown();
    }

    // The routine counts its key. For "11/3" or "12/3" it reads that group's spin edit into
    // lastCompany, and 0 otherwise. With the spin edit at 2, for example, "12/3" gives lastCompany
    // 2. It then sets a 0..10 scale on both axes and draws axes, which the mouse-coordinate test
    // depends on.
    GameChartRoutine counting(const QString& key)
    {
        return [this, key](TBlatt& blatt) {
            ++draws[key];
            lastCompany = key == QStringLiteral("11/3")   ? w->SpinEditDoravenU->Value()
                          : key == QStringLiteral("12/3") ? w->SpinEditDoravenU1->Value()
                                                          : 0;
            blatt.SetScale(0, 10, 0, 10);
            blatt.DrawAxes();
        };
    }
    // As DORAVEN does: the chart, the maximum company, then show.
    void showChart(quint16 chart)
    {
        w->GameChart = chart;
        // The maximum is set before Show, so a later SetValue(9) in the group test is held at 3.
        w->SpinEditDoravenU->SetMaxValue(3);
        w->SpinEditDoravenU1->SetMaxValue(3);
        w->Show();
        // Processing events lets the show and its first draw happen before any expectation runs.
        marwendo::testing::ProcessEvents();
    }
    void resize()
    {
        // The window is put in the normal state and then shrunk by 40 by 30 pixels. Processing
        // events lets the resize's redraw be counted.
        w->SetWindowState(wsNormal);
        w->resize(w->width() - 40, w->height() - 30);
        marwendo::testing::ProcessEvents();
    }
    int total() const
    {
        // Reading draws[key] with operator[] inserts a zero entry for a missing key, so such reads
        // never change this sum.
        int n = 0;
        for (const auto& [key, count] : draws)
            n += count;
        return n;
    }

    TFormDiagramm* w = nullptr;
    // Draw counts by routine key; a key read before any draw holds 0.
    std::map<QString, int> draws;
    // Company read by the last item-3 draw, or 0 after any other draw.
    int lastCompany = 0;
    int gameShown = 0, gameClosed = 0;
};

}  // namespace

TEST_F(GameChartWindow, ProfitChartOnShowAndAfterEveryResize)
{
    EXPECT_EQ(w->Caption(), QStringLiteral("Marwendo: Grafik"));
    showChart(10);
    // Only the profit routine drew: neither group panel is shown, and the total equals its count.
    EXPECT_GE(draws["10"], 1);
    EXPECT_TRUE(w->PanelDoraven->isHidden());
    EXPECT_TRUE(w->PanelDoraven1->isHidden());
    EXPECT_EQ(w->PanelDiagrammTitel->Caption(), QStringLiteral(" "));
    for (int i = 0; i < 2; ++i) {
        const int before = draws["10"];
        resize();
        EXPECT_GT(draws["10"], before);
    }
    EXPECT_EQ(total(), draws["10"]);
}

TEST_F(GameChartWindow, GroupsDrawOnlyTheChosenItemAndRedrawItAfterAResize)
{
    struct Case {
        quint16 chart;
        TPanel* panel;
        TRadioGroup* group;
        TSpinEdit* spin;
    };
    // Each case pairs a group chart with its panel, radio group and company spin edit.
    const Case cases[] = {{11, w->PanelDoraven, w->RadioGroupDoraven, w->SpinEditDoravenU},
                          {12, w->PanelDoraven1, w->RadioGroupDoraven11, w->SpinEditDoravenU1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        draws.clear();
        showChart(c.chart);
        EXPECT_TRUE(c.panel->isVisible());
        EXPECT_EQ(c.group->Items().size(), 4);
        EXPECT_EQ(c.group->Caption(), QStringLiteral("Grafische Anzeige von: "));
        resize();
        // Showing a group chart and resizing it draw nothing while no item is chosen.
        EXPECT_EQ(total(), 0);   // empty until an item is chosen

        const QString item1 = QStringLiteral("%1/1").arg(c.chart);
        const QString item3 = QStringLiteral("%1/3").arg(c.chart);
        c.group->SetItemIndex(1);
        EXPECT_EQ(draws[item1], 1);
        EXPECT_TRUE(c.spin->isHidden());
        resize();
        EXPECT_GE(draws[item1], 2);

        c.group->SetItemIndex(3);
        EXPECT_TRUE(c.spin->isVisible());
        EXPECT_EQ(draws[item3], 1);
        c.spin->SetValue(2);
        EXPECT_EQ(draws[item3], 2);

        EXPECT_EQ(lastCompany, 2);
        // 9 is above the maximum of 3 that showChart set, so the routine reads 3.
        c.spin->SetValue(9);   // beyond the company count the game set
        EXPECT_EQ(lastCompany, 3);

        c.group->SetItemIndex(0);
        EXPECT_TRUE(c.spin->isHidden());
        // Choosing item 0 of a group draws no profit chart.
        EXPECT_EQ(draws["10"], 0);
        // Going back hides the window, so the next case shows it anew.
        w->SpeedButtonzurueckClick();
    }
}

TEST_F(GameChartWindow, MouseCoordinatesOnlyOnceAxesAreDrawn)
{
    // With no routine, nothing draws axes and the mouse move leaves the panel text as set.
    RegisterGameChart(10, 0, nullptr);   // nothing draws axes
    showChart(10);
    w->StatusBarDia->SetPanelText(1, QStringLiteral("vorher"));
    moveMouseOver(w->Blatt, QPoint(50, 50));
    EXPECT_EQ(w->StatusBarDia->PanelText(1), QStringLiteral("vorher"));

    RegisterGameChart(10, 0, counting(QStringLiteral("10")));
    // anpassen redraws with the counting routine, whose axes give the pixel mapping for world
    // point (5, 2).
    w->anpassen();
    const QPoint at(w->Blatt->XToPixel(5), w->Blatt->YToPixel(2));
    moveMouseOver(w->Blatt, at);
    // Within a pixel of the world point, in the German number format.
    const auto shown = [&](int panel) { return w->StatusBarDia->PanelText(panel).trimmed().replace(u',', u'.').toDouble(); };
    EXPECT_NEAR(shown(1), 5.0, 0.05);
    EXPECT_NEAR(shown(3), 2.0, 0.05);
    EXPECT_TRUE(w->StatusBarDia->PanelText(1).contains(u','));
}

TEST_F(GameChartWindow, EndButtonAsksOnceClosesTheGameAndShowsTheMenu)
{
    ui::DialogScript script;
    TAboutBoxPlan* m = menu();
    // The menu is hidden first, so seeing it visible afterwards shows that ending the chart
    // brought it back.
    m->Hide();
    showChart(11);
    script.no();
    w->SpeedButtonEnde->Click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(gameClosed, 0);
    EXPECT_FALSE(GameQuitConfirmed);

    script.yes();
    w->SpeedButtonEnde->Click();
    // The same question appears once per click, two in all, and only the confirmed one closes.
    EXPECT_EQ(script.texts(), QStringList(2, QStringLiteral("Wollen Sie den Programmteil Doraven wirklich beenden?")));
    EXPECT_EQ(script.last().kind, ui::DialogKind::Confirmation);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(GameQuitConfirmed);
    EXPECT_EQ(gameClosed, 1);
    EXPECT_TRUE(m->isVisible());
}

TEST_F(GameChartWindow, CloseBoxAsksEveryTimeEvenAfterTheBackButton)
{
    ui::DialogScript script;
    TAboutBoxPlan* m = menu();
    m->Hide();
    showChart(10);
    w->SpeedButtonzurueck->Click();
    EXPECT_FALSE(w->isVisible());
    // The back button hides the window without a question and calls the game's first registered
    // callback once.
    EXPECT_EQ(gameShown, 1);
    EXPECT_TRUE(script.shown().isEmpty());

    showChart(10);
    for (int i = 0; i < 2; ++i) {
        script.no();
        // Each refused close keeps the window open; only the third, confirmed, close counts.
        w->close();
        EXPECT_TRUE(w->isVisible());
    }
    script.yes();
    w->close();
    EXPECT_EQ(script.shown().size(), 3);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(GameQuitConfirmed);
    EXPECT_EQ(gameClosed, 1);
    EXPECT_TRUE(m->isVisible());
}

TEST_F(GameChartWindow, WithoutAGameChartTheEndButtonDoesNothing)
{
    ui::DialogScript script;
    // Chart 7 has no routine: nothing is drawn, and the end button neither asks nor closes.
    showChart(7);
    w->SpeedButtonEnde->Click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(total(), 0);
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(GameChartWindow, HelpOpensTheGameHelpAtTheChartPage)
{
    ui::DialogScript script;
    menu();
    QList<std::pair<QString, int>> opened;
    ui::SetHelpHandler([&](const QString& file, int context) { opened.append({file, context}); });
    w->SpeedButtonHelp->Click();
    showChart(10);
    w->HelpRequested();   // F1
    const std::pair<QString, int> expected{inStart(QStringLiteral("planspiele.hlp")), 200};
    // The button before showing and F1 after showing both open the same help file in the start
    // folder at context 200.
    EXPECT_EQ(opened, (QList<std::pair<QString, int>>{expected, expected}));
}

TEST_F(GameChartWindow, PrintGoesThroughTheGameMenusDialog)
{
    ui::DialogScript script;
    TAboutBoxPlan* m = menu();
    int asked = 0;
    QString document;
    m->pdia = [&](QPrinter* printer) {
        ++asked;
        document = printer->docName();
        return false;
    };
    RegisterGameChart(10, 0, [](TBlatt& b) { b.Title(QStringLiteral(" Gewinnentwicklung ")); });
    showChart(10);
    w->SpeedButtonDrucken->Click();
    EXPECT_EQ(asked, 1);
    // The document name is the chart's title without its blanks, since the title panel holds only
    // " ".
    EXPECT_EQ(document, QStringLiteral("Gewinnentwicklung")) << "the chart's title: the panel stays blank";
    EXPECT_FALSE(ui::Printer().Printing());
    EXPECT_TRUE(ui::Printer().Canvas().Record().isEmpty());
}

TEST_F(GameChartWindow, KeyboardReachesEveryTitleButtonAndEscapeGoesBack)
{
    w->GameChart = 10;
    testing_ui::showActive(w);
    // On an active show, focus starts on the back button.
    EXPECT_EQ(QApplication::focusWidget(), w->SpeedButtonzurueck);
    const QStringList reached = testing_ui::tabRound();
    for (QWidget* b : std::initializer_list<QWidget*>{w->SpeedButtonzurueck, w->SpeedButtonEnde,
                                                      w->SpeedButtonHelp, w->SpeedButtonDrucken})
        EXPECT_TRUE(reached.contains(b->objectName())) << b->objectName().toStdString();

    // Escape on the focused button hides the window as the back button does, calling the show
    // callback once.
    testing_ui::pressKey(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gameShown, 1);

    // Enter on the focused end button asks, as its click does.
    ui::DialogScript script;
    testing_ui::showActive(w);
    w->SpeedButtonEnde->setFocus(Qt::TabFocusReason);
    script.no();
    testing_ui::enter();
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("Wollen Sie den Programmteil Doraven wirklich beenden?")});
    EXPECT_TRUE(w->isVisible());
}
