// The chart window: fitting, redraw dispatch, radio groups, step buttons,
// back and leave, help, print, clipboard, bitmap file, mouse coordinates.

#include "shell/diagramme.h"

#include "rtl/Format.h"
#include "rtl/Regional.h"
#include "shell/ChartRegistry.h"
#include "shell/LoanData.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/TopBarFocusCheck.h"

#include <QApplication>
#include <QFontMetrics>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testsupport/DiskFull.h"
#include "testsupport/TestFiles.h"

#include <memory>

using namespace ChartRegistry;

namespace {

// Three rounds of event processing, so that work posted while one round runs, such as a redraw
// after a resize, is handled in the next.
void processEvents()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The move is sent at once with no button held, so the window's mouse-move handling runs without
// the real cursor moving. The global position is mapped from the widget's.
void moveMouse(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A topic as the registry knows it, counting what the window asks of it.
struct FakeTopic {
    // The registry keeps a pointer to quitConfirmed, so the window's leave path can set it. The
    // counters count the show, close and hidden callbacks.
    bool quitConfirmed = false;
    int shown = 0;
    int closed = 0;
    int hiddenCalls = 0;

    ChartTopic entry(const char* name)
    {
        // The ChartTopic fields in order: name, show callback, close callback, quit flag pointer,
        // hidden callback. The callbacks capture this, so the FakeTopic must live as long as the
        // registration is used.
        return {QString::fromUtf8(name), [this] { ++shown; }, [this] { ++closed; }, &quitConfirmed,
                [this] { ++hiddenCalls; }};
    }
};

class ChartWindow : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        // The base class's setup comes first. German settings make the readouts and axis numbers
        // use a decimal comma.
        CleanState::SetUp();
        rtl::SetFormatSettings(rtl::GermanSettings());
        w = CreateForm<TFormDiagramm>();
        // The global FormDiagramm points at this window. Tests that create further chart windows
        // point it back here afterwards.
        FormDiagramm = w;
    }

    void TearDown() override
    {
        // The help handler is reset because tests install lambdas that capture their own locals.
        delete w;
        ui::SetHelpHandler(nullptr);
        CleanState::TearDown();
    }

    // The protocol a topic follows; the numbers are set before showing.
    void showChart(quint16 module, quint16 chart, QWidget* group = nullptr)
    {
        w->ModuleNo = module;
        w->ChartNo = chart;
        // The group is shown before the window, so the first redraw already finds it visible.
        if (group)
            group->show();
        w->Show();
        w->PanelBlatt->Show();
        processEvents();
        // anpassen is called once more after the event rounds, so each test starts from one redraw
        // with the numbers just set.
        w->anpassen();
    }

    ChartRoutine counts(int& n)
    {
        // The int is captured by reference and must outlive the registration, which is why the
        // tests keep it as a local of the test body.
        return [&n](TBlatt&) { ++n; };
    }

    TFormDiagramm* w = nullptr;
};

}  // namespace

TEST_F(ChartWindow, SmallScreenScalesControlsByWidthAndMaximises)
{
    // The design height is 25 pixels for an 800-pixel-wide design.
    EXPECT_EQ(w->PanelDiagrammTitel->Height(), 25);
    w->FitToScreen(QSize(1024, 576));
    // On a 1024-wide screen controls grow by 1024/800: the panel becomes 25 * 1024 / 800 = 32, and
    // the end button's left edge 27 * 1024 / 800 = 34 in integer division.
    EXPECT_EQ(w->PanelDiagrammTitel->Height(), 25 * 1024 / 800);
    EXPECT_EQ(w->SpeedButtonEnde->Left(), 27 * 1024 / 800);
    EXPECT_EQ(w->WindowState(), wsMaximized);
    EXPECT_EQ(w->Left(), 0);
    EXPECT_EQ(w->Top(), 0);

    // A wider 1280 x 1024 screen keeps the design size of 25; the window is still maximised.
    TFormDiagramm* large = CreateForm<TFormDiagramm>();
    large->FitToScreen(QSize(1280, 1024));
    EXPECT_EQ(large->PanelDiagrammTitel->Height(), 25);
    EXPECT_EQ(large->WindowState(), wsMaximized);
    delete large;
}

TEST_F(ChartWindow, StatusCaptionsFitTheirPanelsAtTheScaledFont)
{
    // At 1024 x 576 the font grows by 1024/800; at 1280 x 1024 it keeps its
    // design size, where "  y-Wert      " was already cut.
    for (QSize screen : {QSize(1024, 576), QSize(1280, 1024)}) {
        TFormDiagramm* form = CreateForm<TFormDiagramm>();
        form->FitToScreen(screen);
        const QFontMetrics metrics(form->StatusBarDia->font());
        // Panels 0 and 2 hold the captions; panels 1 and 3 hold the values.
        for (int panel : {0, 2}) {
            const QString text = form->StatusBarDia->PanelText(panel);
            // The panel paints its text 7 pixels narrower than it is.
            EXPECT_GE(form->StatusBarDia->PanelWidth(panel) - 7, metrics.horizontalAdvance(text))
                << screen.width() << " " << text.toStdString();
        }
        // "-0000000,00" is the width of the widest value the x readout is expected to hold.
        EXPECT_GE(form->StatusBarDia->PanelWidth(1) - 7, metrics.horizontalAdvance(QStringLiteral("-0000000,00")));
        delete form;
    }
    // The forms made in the loop are gone, so the global is pointed back at the fixture's window.
    FormDiagramm = w;
}

TEST_F(ChartWindow, NoChartMessageOncePerChartChoiceNotPerRedraw)
{
    // Both Kosten items for module 5 call NoChartPossible, which writes on the sheet and shows a
    // message.
    RegisterGroupChart(ChartGroup::Kosten, 0, [](TBlatt&) { NoChartPossible(); }, 5);
    RegisterGroupChart(ChartGroup::Kosten, 1, [](TBlatt&) { NoChartPossible(); }, 5);
    ui::DialogScript script;
    w->Blatt->Canvas().SetRecording(true);
    w->ShowChart({.module = 5, .title = QStringLiteral("Kostenanalyse"), .group = ChartGroup::Kosten, .item = 0});
    processEvents();
    // Showing with item 0 draws and asks once.
    EXPECT_EQ(script.shown().size(), 1);

    w->SetWindowState(wsNormal);
    for (int i = 0; i < 3; ++i) {
        w->resize(600 + 20 * i, 450);
        processEvents();
    }
    w->SetWindowState(wsMaximized);
    processEvents();
    // Resizing and maximising redraw the same choice: the text is on the sheet again, but the
    // message count stays at 1.
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_NE(w->Blatt->Canvas().FirstText(QStringLiteral("Mit diesen Daten keine Grafik möglich!")), nullptr);

    // Choosing another item counts as a new choice, so the message comes again.
    w->RadioGroupKosten->SetItemIndex(1);   // another chart chosen: told again
    processEvents();
    EXPECT_EQ(script.shown().size(), 2);
    // A fresh ShowChart is also a new choice, even without an item, so the count is 3.
    w->ShowChart({.module = 5, .title = QStringLiteral("Kostenanalyse"), .group = ChartGroup::Kosten});
    processEvents();
    EXPECT_EQ(script.shown().size(), 3);
}

TEST_F(ChartWindow, CreatedHiddenWithItsCaptionGroupsAndStatusPanels)
{
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Caption(), "Quarvel: Grafik");
    EXPECT_EQ(w->ModuleNo, 0);
    EXPECT_EQ(w->ChartNo, 0);
    for (TRadioGroup* g : {w->RadioGroupAnnui, w->RadioGroupGuv, w->RadioGroupBilanz, w->RadioGroupInv,
                           w->RadioGroupKosten, w->RadioGroupReWe})
        EXPECT_FALSE(g->Visible()) << g->Name().toStdString();
    EXPECT_EQ(w->RadioGroupKosten->ItemIndex(), 0);
    EXPECT_EQ(w->RadioGroupKosten->Items().size(), 5);
    // Kosten starts on item 0, while Guv starts with no item at all.
    EXPECT_EQ(w->RadioGroupGuv->ItemIndex(), -1);
    EXPECT_EQ(w->StatusBarDia->PanelCount(), 5);
    EXPECT_EQ(w->StatusBarDia->PanelText(0), "x-Wert   ");
    EXPECT_EQ(w->StatusBarDia->PanelText(2), "  y-Wert      ");
    EXPECT_EQ(w->StatusBarDia->PanelAlignment(0), taCenter);
    EXPECT_EQ(w->StatusBarDia->PanelAlignment(2), taCenter);
    EXPECT_EQ(w->SaveDialog.DefaultExt, "bmp");

    // Set first, so that creating a window visibly clears it.
    ChartQuitConfirmed = true;
    delete CreateChartWindow();
    EXPECT_FALSE(ChartQuitConfirmed);
    FormDiagramm = w;
}

TEST_F(ChartWindow, NarrowWindowStillShowsEveryChoiceInFull)
{
    showChart(0, 0);
    w->SetWindowState(wsNormal);
    // At 600 x 450, each group must lay its items out so that none is cut.
    w->resize(600, 450);   // three equal columns would cut the longest items
    for (TRadioGroup* g : {w->RadioGroupAnnui, w->RadioGroupGuv, w->RadioGroupBilanz, w->RadioGroupInv,
                           w->RadioGroupKosten, w->RadioGroupReWe}) {
        g->show();
        processEvents();
        // Each group spans the full client width. Each button is at least its size hint wide and
        // ends inside the group.
        EXPECT_EQ(g->width(), w->ClientWidth()) << g->Name().toStdString();
        for (int i = 0; i < g->Items().size(); ++i) {
            const QRadioButton* b = g->Button(i);
            EXPECT_EQ(b->text(), g->Items()[i]) << g->Name().toStdString();
            EXPECT_GE(b->width(), b->sizeHint().width()) << g->Items()[i].toStdString();
            EXPECT_LE(b->geometry().right(), g->width()) << g->Items()[i].toStdString();
        }
        g->hide();
    }
}

TEST_F(ChartWindow, ShowSetsStepHintsAndReplacesTheDesignTitle)
{
    ChartTopic accounting, investment;
    accounting.steps.backHint = QStringLiteral("Letzte Periode/letzter Betrieb");
    accounting.steps.nextHint = QStringLiteral("Nächste Periode/nächster Betrieb");
    investment.steps.backHint = QStringLiteral("Letzte Investitionsalternative");
    investment.steps.nextHint = QStringLiteral("Nächste Investitionsalternative");
    RegisterTopic(7, accounting);
    RegisterTopic(4, investment);
    // Module 7's hints go on the step buttons. "Next" goes on DynV and "back" on DynZ.
    showChart(7, 701);
    EXPECT_EQ(w->SpeedButtonDynV->Hint(), "Nächste Periode/nächster Betrieb");
    EXPECT_EQ(w->SpeedButtonDynZ->Hint(), "Letzte Periode/letzter Betrieb");
    // The design-time title is replaced by a blank.
    EXPECT_EQ(w->PanelDiagrammTitel->Caption(), " ");
    w->Hide();
    // A caption set before showing is kept; only the design title is blanked.
    w->PanelDiagrammTitel->SetCaption(QStringLiteral("Kostenanalyse"));
    showChart(4, 0);
    EXPECT_EQ(w->SpeedButtonDynV->Hint(), "Nächste Investitionsalternative");
    EXPECT_EQ(w->SpeedButtonDynZ->Hint(), "Letzte Investitionsalternative");
    EXPECT_EQ(w->PanelDiagrammTitel->Caption(), "Kostenanalyse");
}

TEST_F(ChartWindow, StubTopicShowsItsChartHelpAndStepsByRegistrationAlone)
{
    // A module and chart number registered nowhere else, so only this test's topic and routine
    // answer them.
    constexpr quint16 kStubModule = 42;
    constexpr quint16 kStubChart = 4201;
    qint32 year = 1, years = 2;
    ChartTopic stub;
    stub.name = QStringLiteral("Probe");
    stub.help = {QStringLiteral("probe.hlp"), 4200};
    // The step fields in order: current value, last value, back hint, next hint, a flag, and a
    // redraw routine (none here).
    stub.steps = {&year, &years, QStringLiteral("Voriges Jahr"), QStringLiteral("Nächstes Jahr"), false, nullptr};
    RegisterTopic(kStubModule, stub);
    QList<int> drawnYears;
    // The routine checks that it draws on the window's own sheet and records which year was
    // current when it ran.
    RegisterChart(kStubChart, [&](TBlatt& sheet) {
        EXPECT_EQ(&sheet, w->Blatt);
        drawnYears << year;
        sheet.Title(QStringLiteral("Probe-Grafik"));
    });

    w->Blatt->Canvas().SetRecording(true);
    w->ShowChart({.module = kStubModule, .title = QStringLiteral("Probe"), .chartNo = kStubChart, .steps = true});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->PanelDiagrammTitel->Caption(), "Probe");
    EXPECT_NE(w->Blatt->Canvas().FirstText(QStringLiteral("Probe-Grafik")), nullptr);
    EXPECT_TRUE(w->SpeedButtonDynV->Visible());
    EXPECT_EQ(w->SpeedButtonDynZ->Hint(), "Voriges Jahr");
    EXPECT_EQ(w->SpeedButtonDynV->Hint(), "Nächstes Jahr");

    drawnYears.clear();
    // The first click moves year 1 of 2 to 2 and draws once. The second finds year 2 of 2 and
    // neither moves nor draws, so only {2} is recorded.
    w->SpeedButtonDynV->Click();
    w->SpeedButtonDynV->Click();   // at the last year: nothing
    EXPECT_EQ(drawnYears, QList<int>{2});

    QList<std::pair<QString, int>> opened;
    // The handler records (file, context) instead of opening help. Here the file arrives as
    // registered, with no folder in front.
    ui::SetHelpHandler([&](const QString& file, int context) { opened.append({file, context}); });
    w->SpeedButtonHelp->Click();
    EXPECT_EQ(opened, (QList<std::pair<QString, int>>{{"probe.hlp", 4200}}));
}

TEST_F(ChartWindow, ShowChartSelectsTheItemAndDrawsOnce)
{
    int items[5] = {};
    // Five Kosten routines for module 5, each counting into its own slot.
    for (int i = 0; i < 5; ++i)
        RegisterGroupChart(ChartGroup::Kosten, i, counts(items[i]), 5);
    w->ShowChart({.module = 5, .title = QStringLiteral("Kostenanalyse"), .group = ChartGroup::Kosten, .item = 2});
    EXPECT_EQ(w->ModuleNo, 5);
    EXPECT_TRUE(w->RadioGroupKosten->Visible());
    EXPECT_EQ(w->RadioGroupKosten->ItemIndex(), 2);
    EXPECT_EQ(items[0], 0);
    // At least one draw, since showing may redraw again; item 0's routine never runs.
    EXPECT_GE(items[2], 1);
    // The topic has no steps, so the step button stays hidden.
    EXPECT_FALSE(w->SpeedButtonDynV->Visible());
}

TEST_F(ChartWindow, VisibleGroupRedrawsOnResizeElseTheChartNumber)
{
    int costItem3 = 0, salesItem3 = 0, byNumber = 0;
    // The last argument is the module. Item 3 is registered for modules 5 and 1, and only module
    // 5's may run here.
    RegisterGroupChart(ChartGroup::Kosten, 3, counts(costItem3), 5);
    RegisterGroupChart(ChartGroup::Kosten, 3, counts(salesItem3), 1);
    RegisterChart(501, counts(byNumber));

    // The item is set before the group is shown. The chart is drawn while showing, though ChartNo
    // 501 is also registered.
    w->RadioGroupKosten->SetItemIndex(3);   // a click draws at once
    showChart(5, 501, w->RadioGroupKosten);
    EXPECT_GT(costItem3, 0);

    costItem3 = 0;
    w->SetWindowState(wsNormal);
    w->resize(640, 480);
    processEvents();
    // A resize redraws the visible group's chart: neither the other module's routine nor the
    // numbered chart runs.
    EXPECT_GT(costItem3, 0);
    EXPECT_EQ(salesItem3, 0);
    EXPECT_EQ(byNumber, 0);

    // With no group visible, anpassen falls back to the chart registered under ChartNo 501.
    w->RadioGroupKosten->hide();
    byNumber = 0;
    w->anpassen();
    EXPECT_EQ(byNumber, 1);

    // Chart 999 is unregistered: anpassen draws nothing and the count stays at 1.
    w->ChartNo = 999;   // nobody registered it: nothing drawn, nothing fails
    w->anpassen();
    EXPECT_EQ(byNumber, 1);
}

TEST_F(ChartWindow, DispatchRunsEveryVisibleGroupInItsOrder)
{
    QStringList drawn;
    const std::pair<ChartGroup, const char*> groups[] = {
        {ChartGroup::Annui, "Annui"}, {ChartGroup::Bilanz, "Bilanz"}, {ChartGroup::Guv, "Guv"},
        {ChartGroup::Inv, "Inv"},     {ChartGroup::Kosten, "Kosten"}, {ChartGroup::ReWe, "ReWe"},
        {ChartGroup::Grafik, "Grafik"}};
    // Each group's item 0 records the group's name, so the list below shows the order of dispatch.
    for (const auto& [group, name] : groups)
        RegisterGroupChart(group, 0,
                           [&drawn, name = name](TBlatt&) { drawn << QString::fromLatin1(name); });
    int byNumber = 0;
    RegisterChart(501, counts(byNumber));

    showChart(5, 501);
    // Shown in the reverse order, so that the layout does not give the order.
    for (QWidget* g : std::initializer_list<QWidget*>{w->PanelGrafikTitel, w->RadioGroupReWe, w->RadioGroupKosten,
                                                      w->RadioGroupInv, w->RadioGroupGuv, w->RadioGroupBilanz,
                                                      w->RadioGroupAnnui})
        g->show();
    // These four get item 0 set here; the others are used with the item they already have.
    for (TRadioGroup* g : {w->RadioGroupGuv, w->RadioGroupBilanz, w->RadioGroupReWe, w->RadioGroupGrafik})
        g->SetItemIndex(0);
    processEvents();
    drawn.clear();
    byNumber = 0;
    // Every visible group draws, in the fixed order Annui, Bilanz, Guv, Inv, Kosten, ReWe, Grafik.
    // The numbered chart does not draw while any group is visible.
    w->ButtonGrafNrClick();
    EXPECT_EQ(drawn, (QStringList{"Annui", "Bilanz", "Guv", "Inv", "Kosten", "ReWe", "Grafik"}));
    EXPECT_EQ(byNumber, 0);
}

TEST_F(ChartWindow, AnalysisChartsComeFromTheCallingTopicsInstance)
{
    // The accounting topic registers its own routines, the finance topic's
    // serve every other caller.
    QStringList drawn;
    // Item 1 of each group is registered once for module 7 and once with no module given.
    for (ChartGroup group : {ChartGroup::Guv, ChartGroup::Bilanz}) {
        RegisterGroupChart(group, 1, [&drawn](TBlatt&) { drawn << QStringLiteral("Rechnungswesen"); }, 7);
        RegisterGroupChart(group, 1, [&drawn](TBlatt&) { drawn << QStringLiteral("Finanzierung"); });
    }
    w->RadioGroupGuv->SetItemIndex(1);
    w->RadioGroupBilanz->SetItemIndex(1);
    for (TRadioGroup* g : {w->RadioGroupGuv, w->RadioGroupBilanz}) {
        for (quint16 module : {7, 3}) {
            showChart(module, 0, g);
            drawn.clear();
            w->anpassen();
            // Module 7 gets its own routine, and module 3 gets the one registered without a
            // module.
            EXPECT_EQ(drawn, QStringList{module == 7 ? "Rechnungswesen" : "Finanzierung"})
                << g->Name().toStdString() << " " << module;
            w->Hide();
        }
        g->hide();
    }
}

TEST_F(ChartWindow, StepButtonsMoveWithinTheirBounds)
{
    // Both values start at their upper bound: alternative 3 of 3 and period 5 of 5.
    qint32 alternative = 3, alternatives = 3;
    qint32 period = 5, periods = 5;
    int invCharts = 0, roiCharts = 0;
    ChartTopic investment, accounting;
    // The investment steps have the flag set and no routine. The accounting steps have it clear
    // and a routine that draws chart 701.
    investment.steps = {&alternative, &alternatives, {}, {}, true, nullptr};
    accounting.steps = {&period, &periods, {}, {}, false, [](TBlatt& b) { DrawChart(701, b); }};
    RegisterTopic(4, investment);
    RegisterTopic(7, accounting);
    RegisterGroupChart(ChartGroup::Inv, 0, counts(invCharts));
    RegisterChart(701, counts(roiCharts));

    showChart(4, 0, w->RadioGroupInv);
    invCharts = 0;
    // For the investment topic, a click at the bound leaves the value alone and still redraws the
    // group chart.
    w->SpeedButtonDynV->Click();   // alternative 3 of 3: stays, redrawn
    EXPECT_EQ(alternative, 3);
    EXPECT_EQ(invCharts, 1);
    w->SpeedButtonDynZ->Click();
    EXPECT_EQ(alternative, 2);
    EXPECT_EQ(invCharts, 2);

    // Changing ModuleNo alone points the step buttons at module 7's values and routine, without
    // showing the window again.
    w->ModuleNo = 7;
    // For the accounting topic, a click at either bound changes nothing and draws nothing; only a
    // move within bounds runs the routine.
    w->SpeedButtonDynV->Click();   // period 5 of 5: nothing happens
    EXPECT_EQ(period, 5);
    EXPECT_EQ(roiCharts, 0);
    EXPECT_EQ(invCharts, 2);
    period = 1;
    w->SpeedButtonDynZ->Click();   // period 1: nothing either
    EXPECT_EQ(period, 1);
    EXPECT_EQ(roiCharts, 0);
    w->SpeedButtonDynV->Click();
    EXPECT_EQ(period, 2);
    EXPECT_EQ(roiCharts, 1);
}

TEST_F(ChartWindow, CrossImpactDetailShowsTheElementsInTurn)
{
    // Starting at 3, the first click shows 4 and wraps to 0, and the second click shows 1.
    int detailIndex = 3;
    QList<int> shownElements;
    // The cross-impact topic: the list on item 0, "Detail" on item 2,
    // which shows the elements in turn and wraps after the last.
    ChartTopic net;
    // Item 0 brings up the combo box filled from listItems. Item 2 brings up the Detail button
    // instead, and each shows only on its own item.
    net.choices.listItem = 0;
    net.choices.listItems = [] { return QStringList{"Preis", "Absatz", "Kosten", "Werbung"}; };
    net.choices.listText = [] { return QStringLiteral("Absatz"); };
    net.choices.detailItem = 2;
    net.choices.detail = [&](TBlatt&) {
        ++detailIndex;
        shownElements << detailIndex;
        if (detailIndex == 4)
            detailIndex = 0;
    };
    RegisterTopic(9, net);
    int impacts = 0, relative = 0;
    RegisterGroupChart(ChartGroup::Grafik, 0, counts(impacts));
    RegisterGroupChart(ChartGroup::Grafik, 2, counts(relative));

    // Module 9, with the Grafik title panel standing for its group.
    showChart(9, 900, w->PanelGrafikTitel);
    w->RadioGroupGrafik->SetItemIndex(0);
    EXPECT_EQ(impacts, 1);
    EXPECT_TRUE(w->ComboBoxGrafik->Visible());
    EXPECT_EQ(w->ComboBoxGrafik->Items().size(), 4);
    EXPECT_EQ(w->ComboBoxGrafik->ItemIndex(), 0);
    EXPECT_FALSE(w->BitBtnDetail->Visible());

    w->RadioGroupGrafik->SetItemIndex(2);
    EXPECT_EQ(relative, 1);
    EXPECT_FALSE(w->ComboBoxGrafik->Visible());
    EXPECT_TRUE(w->BitBtnDetail->Visible());

    w->BitBtnDetail->Click();
    EXPECT_EQ(shownElements, QList<int>{4});
    EXPECT_EQ(detailIndex, 0);
    w->BitBtnDetail->Click();
    EXPECT_EQ(shownElements, (QList<int>{4, 1}));
    EXPECT_EQ(detailIndex, 1);
}

TEST_F(ChartWindow, LeavingFromTheAnnuityChartHidesItsGroupForTheNextTopic)
{
    FakeTopic finance, sales;
    ChartTopic financeEntry = finance.entry("Finanzierung");
    // For module 3, the Annui group's caption comes from the topic. RegisterAnnuityLoanCharts puts
    // the window's own annuity charts under module 3, and the loan data lets them draw.
    financeEntry.groupCaption = [](ChartGroup) { return AnnuityLoanCaption(); };
    RegisterTopic(3, financeEntry);
    RegisterAnnuityLoanCharts(3);
    RegisterTopic(1, sales.entry("Absatz"));
    int salesChart = 0;
    RegisterChart(101, counts(salesChart));
    LoanYears = 3;
    LoanRepayment = {900, 990, 1089};
    LoanInterest = {300, 210, 111};

    w->RadioGroupAnnui->SetItemIndex(0);
    showChart(3, 101, w->RadioGroupAnnui);
    // The Annui group is visible, so its chart draws and chart 101 does not.
    EXPECT_EQ(salesChart, 0);
    EXPECT_EQ(w->RadioGroupAnnui->Caption(), "Annuitätendarlehen: ");

    ui::DialogScript script;
    script.yes();
    // Yes to the question naming the topic hides the window and the Annui group. It also sets the
    // topic's flag through its pointer and closes the topic once.
    w->SpeedButtonEnde->Click();
    EXPECT_EQ(script.texts(), QStringList{"Wollen Sie den Programmteil Finanzierung wirklich beenden?"});
    EXPECT_EQ(script.last().kind, ui::DialogKind::Confirmation);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->RadioGroupAnnui->Visible());
    EXPECT_TRUE(finance.quitConfirmed);
    EXPECT_EQ(finance.closed, 1);

    showChart(1, 101);
    // Module 1 shows with no group visible, so the numbered chart 101 draws and the Annui group
    // stays hidden.
    EXPECT_GE(salesChart, 1);
    EXPECT_FALSE(w->RadioGroupAnnui->Visible());

    // The next leave asks again: nothing is carried over.
    script.yes();
    w->SpeedButtonEnde->Click();
    // One dialog from the first leave and one from this, so nothing is carried over.
    EXPECT_EQ(script.shown().size(), 2);
    EXPECT_EQ(sales.closed, 1);
}

// "Nein" to the end question leaves the keys on the end button that had
// them, not on the radio group of the chart.
TEST_F(ChartWindow, NoToTheEndQuestionLeavesTheKeysOnTheEndButton)
{
    FakeTopic finance;
    ChartTopic financeEntry = finance.entry("Finanzierung");
    financeEntry.groupCaption = [](ChartGroup) { return AnnuityLoanCaption(); };
    RegisterTopic(3, financeEntry);
    RegisterAnnuityLoanCharts(3);
    LoanYears = 3;
    LoanRepayment = {900, 990, 1089};
    LoanInterest = {300, 210, 111};
    w->RadioGroupAnnui->SetItemIndex(0);
    showChart(3, 101, w->RadioGroupAnnui);
    testing_ui::showActive(w);
    // Keyboard focus is put on the end button, and Space presses it, as a keyboard user would.
    testsupport::ChooseTopBarFocus(w->SpeedButtonEnde);
    ui::DialogScript script;
    script.no();
    testing_ui::pressKey(w->SpeedButtonEnde, Qt::Key_Space, QStringLiteral(" "));
    testing_ui::processEvents();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(w->isVisible());
    // After "Nein", focus is back on the end button; the topic is not closed.
    EXPECT_EQ(QApplication::focusWidget(), w->SpeedButtonEnde);
    EXPECT_EQ(finance.closed, 0);
}

TEST_F(ChartWindow, LeavingInvestmentAsksOnceClosesItsFormAndShowsTheMenu)
{
    // A hidden menu form, which leaving the topic shows again.
    std::unique_ptr<TAboutBox> menu(new TAboutBox);
    menu->hide();
    // The investment form's close handler: asks unless the shared byte is set.
    int formClosed = 0;
    // The close callback asks its own question only while ChartQuitConfirmed is clear. Because the
    // window sets the byte on Yes, only one question appears.
    ChartTopic investment{QStringLiteral("Investition"), nullptr, [&] {
                              if (ChartQuitConfirmed
                                  || ui::ConfirmYesNo(QStringLiteral(
                                      "Wollen Sie den Programmteil Investitionsrechnung wirklich beenden?")))
                                  ++formClosed;
                          },
                          &ChartQuitConfirmed, nullptr};
    RegisterTopic(4, investment);
    showChart(4, 0, w->RadioGroupInv);
    // The byte is cleared after showing, as the investment form's creation would leave it.
    ChartQuitConfirmed = false;   // cleared by the investment form when it was created

    ui::DialogScript script;
    script.yes();
    w->SpeedButtonEnde->Click();
    EXPECT_EQ(script.texts(), QStringList{"Wollen Sie den Programmteil Investition wirklich beenden?"});
    EXPECT_EQ(formClosed, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->RadioGroupInv->isHidden());
    // The window's leave path shows the menu after closing the topic.
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(ChartWindow, AnsweringNoKeepsTheWindowAsItWas)
{
    const quint16 modules[] = {1, 3, 4, 5, 6, 7, 8, 9, 21, 25, 29};
    for (quint16 module : modules) {
        // Clear empties the registry, so each module registers afresh.
        Clear();
        FakeTopic topic;
        RegisterTopic(module, topic.entry("Thema"));
        showChart(module, 0, w->RadioGroupKosten);
        w->SpeedButtonDynV->show();

        ui::DialogScript script;
        script.no();
        // Both ways out are answered "Nein": the end button and the close box, which asks too.
        w->SpeedButtonEnde->Click();
        script.no();
        w->close();   // the close box asks the same question
        EXPECT_EQ(script.shown().size(), 2) << module;
        EXPECT_TRUE(w->isVisible()) << module;
        EXPECT_TRUE(w->RadioGroupKosten->Visible()) << module;
        EXPECT_TRUE(w->SpeedButtonDynV->Visible()) << module;
        // The window stays exactly as it was: still visible, with the group and step button shown
        // and the module unchanged. The flag stays clear and the topic is not closed.
        EXPECT_EQ(w->ModuleNo, module);
        EXPECT_FALSE(topic.quitConfirmed) << module;
        EXPECT_EQ(topic.closed, 0) << module;
        w->RadioGroupKosten->hide();
        w->SpeedButtonDynV->hide();
        w->Hide();
    }
}

TEST_F(ChartWindow, CloseBoxAsksEvenWhenTheSharedQuitByteIsSet)
{
    FakeTopic investment;
    ChartTopic entry = investment.entry("Investition");
    // This points the topic's flag at the same byte the window uses.
    entry.quitConfirmed = &ChartQuitConfirmed;   // investment shares the window's byte
    RegisterTopic(4, entry);
    showChart(4, 503);
    ChartQuitConfirmed = true;   // left set by the investment form

    ui::DialogScript script;
    script.no();
    // Though the byte is already set, the close box still asks, and "Nein" keeps the window.
    w->close();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(w->isVisible());

    script.yes();
    w->close();
    EXPECT_FALSE(w->isVisible());
    // Yes closes the window and the topic once, and the byte stays set.
    EXPECT_TRUE(ChartQuitConfirmed);
    EXPECT_EQ(investment.closed, 1);
}

TEST_F(ChartWindow, UnknownTopicLeavesNothingAndClosesWithoutQuestion)
{
    // Module 2 has no topic. The end button then does nothing, and the close box closes without a
    // question.
    showChart(2, 0);
    ui::DialogScript script;
    w->SpeedButtonEnde->Click();
    EXPECT_TRUE(w->isVisible());
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(ChartWindow, BackToTheTopicHidesTheChoicesAndShowsTheForm)
{
    FakeTopic netz;
    RegisterTopic(9, netz.entry("Vernaxis"));
    showChart(9, 900, w->PanelGrafikTitel);
    w->RadioGroupGrafik->SetItemIndex(1);
    w->RadioGroupInv->show();
    w->SpeedButtonDynZ->show();

    // The back button shows the topic form once and calls the hidden callback once. It resets the
    // Grafik item to -1 and hides the panel, the group and the step button.
    w->SpeedButtonzurueck->Click();
    EXPECT_EQ(netz.shown, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(netz.hiddenCalls, 1);   // the cross-impact form rebuilds its tables
    EXPECT_EQ(w->RadioGroupGrafik->ItemIndex(), -1);
    for (QWidget* c : std::initializer_list<QWidget*>{w->PanelGrafikTitel, w->RadioGroupInv, w->SpeedButtonDynZ})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
}

TEST_F(ChartWindow, HelpByCallingTopicInTheProgramFolder)
{
    std::unique_ptr<TAboutBox> menu(new TAboutBox);   // the menu's folders, without reading a folder file
    // The program folder is set directly on the menu form; help files are looked up there.
    menu->ProgramDir = QStringLiteral("/opt/qwix");
    QList<std::pair<QString, int>> opened;
    ui::SetHelpHandler([&](const QString& file, int context) { opened.append({file, context}); });
    ChartTopic finance;
    finance.help = {QStringLiteral("qwix3.hlp"), 300};
    RegisterTopic(3, finance);
    // Modules 21 and 25 have no topic and fall back to the general help file at context 1000.
    // Module 3 uses its own file and context, both prefixed with ProgramDir.
    for (quint16 module : {21, 25, 3}) {
        w->ModuleNo = module;
        w->SpeedButtonHelp->Click();
    }
    const QList<std::pair<QString, int>> expected{
        {"/opt/qwix/qwix.hlp", 1000}, {"/opt/qwix/qwix.hlp", 1000}, {"/opt/qwix/qwix3.hlp", 300}};
    EXPECT_EQ(opened, expected);

    // F1 opens what the button opens, on the window and on a focused control.
    opened.clear();
    ui::DialogScript script;
    showChart(3, 0, w->RadioGroupGuv);
    // F1 on the window and F1 on a focused group both open module 3's help, without a "no help"
    // message.
    QKeyEvent onWindow(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w, &onWindow);
    QKeyEvent onGroup(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w->RadioGroupGuv, &onGroup);
    EXPECT_EQ(opened, (QList<std::pair<QString, int>>{{"/opt/qwix/qwix3.hlp", 300},
                                                      {"/opt/qwix/qwix3.hlp", 300}}));
    EXPECT_TRUE(script.shown().isEmpty()) << "no \"keine Hilfe\"";
}

TEST_F(ChartWindow, MouseCoordinatesOnlyOnceAxesWereDrawn)
{
    showChart(0, 0);
    w->StatusBarDia->SetPanelText(1, QStringLiteral("alt x"));
    w->StatusBarDia->SetPanelText(3, QStringLiteral("alt y"));
    // No axes have been drawn yet, so moving over the sheet leaves the readout panels untouched.
    moveMouse(w->Blatt, QPoint(100, 100));
    EXPECT_EQ(w->StatusBarDia->PanelText(1), "alt x");
    EXPECT_EQ(w->StatusBarDia->PanelText(3), "alt y");

    w->Blatt->SetScale(0, 10, 0, 10);
    w->Blatt->DrawAxes();
    moveMouse(w->Blatt, QPoint(100, 100));
    // With axes drawn, panels 1 and 3 show the world coordinates under the mouse in "%12.2n"
    // format.
    EXPECT_EQ(w->StatusBarDia->PanelText(1), rtl::Format("%12.2n", {w->Blatt->PixelToX(100)}));
    EXPECT_EQ(w->StatusBarDia->PanelText(3), rtl::Format("%12.2n", {w->Blatt->PixelToY(100)}));

    // Leaving the sheet for the status bar blanks both readouts.
    moveMouse(w->StatusBarDia, QPoint(5, 5));
    EXPECT_EQ(w->StatusBarDia->PanelText(1), " ");
    EXPECT_EQ(w->StatusBarDia->PanelText(3), " ");
}

// A two-half chart: the readout gives the values of the half under the
// mouse, by that half's scale, with thousands points; a figure of 13
// digits shows whole; a new chart starts with an empty readout.
TEST_F(ChartWindow, TheReadoutReadsTheHalfUnderTheMouse)
{
    showChart(0, 0);
    TBlatt& b = *w->Blatt;
    // The upper half runs 0 to 5000 and the lower half 38.8 to 41.2. The point is taken while only
    // the upper scale exists.
    b.SetScaleTop(0, 7000, 0, 5000);
    b.DrawAxes();
    const QPoint upper(b.XToPixel(2800), b.YToPixel(2500));
    b.SetScaleBottom(0, 7000, 38.8, 41.2);
    b.DrawAxes();
    moveMouse(w->Blatt, upper);
    const auto shown = [&](int panel) {
        double value = 0;
        // Thousands points are removed before parsing, so "2.500,00" reads as 2500.
        EXPECT_TRUE(rtl::TryStrToFloat(
            w->StatusBarDia->PanelText(panel).trimmed().remove(QLatin1Char('.')), value));
        return value;
    };
    EXPECT_NEAR(shown(3), 2500, 10) << "the upper half's value, not the lower's";
    EXPECT_TRUE(w->StatusBarDia->PanelText(3).trimmed().startsWith("2.")) << "thousands point";
    // The same x at the lower half's pixel for 40 reads about 40, by the lower scale.
    moveMouse(w->Blatt, QPoint(upper.x(), b.YToPixel(40)));
    EXPECT_NEAR(shown(3), 40, 0.05);

    // At this scale, x near 9.87654321e12 shows 13 integer digits. The pattern requires groups of
    // three after the first group and two decimals.
    b.SetScale(0, 1e13, 0, 5e12);
    b.DrawAxes();
    moveMouse(w->Blatt, QPoint(b.XToPixel(9.87654321e12), b.YToPixel(4e12)));
    const QString wide = w->StatusBarDia->PanelText(1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ *\\d{1,3}(\\.\\d{3})+,\\d\\d$"))
                    .match(wide)
                    .hasMatch())
        << wide.toStdString();
    EXPECT_GE(w->StatusBarDia->PanelWidth(1),
              QFontMetrics(w->StatusBarDia->font()).horizontalAdvance(wide))
        << wide.toStdString() << " shown whole";

    // anpassen opens a new chart, which blanks both readouts.
    w->anpassen();   // a new chart opens
    EXPECT_EQ(w->StatusBarDia->PanelText(1), " ");
    EXPECT_EQ(w->StatusBarDia->PanelText(3), " ");
}

TEST_F(ChartWindow, NoChartPossibleWritesOnTheSheetAndTellsTheUser)
{
    showChart(0, 0);
    w->Blatt->Canvas().SetRecording(true);
    ui::DialogScript script;
    // NoChartPossible writes its text at world (-1, 0), on a scale starting at x = -5. It also
    // shows the same text as a message.
    NoChartPossible();
    const ui::CanvasOp* text = w->Blatt->Canvas().FirstText(QStringLiteral("Mit diesen Daten keine Grafik möglich!"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->P1, QPoint(w->Blatt->XToPixel(-1), w->Blatt->YToPixel(0)));
    EXPECT_DOUBLE_EQ(w->Blatt->x_min, -5);
    EXPECT_EQ(script.texts(), QStringList{"Mit diesen Daten keine Grafik möglich!"});
}

TEST_F(ChartWindow, LoanComparisonWhenTheAnnuityResultIsNotShown)
{
    // The finance topic: its loan comparison while the annuity result is
    // not shown, else the window's own annuity charts.
    bool annuityResult = false;
    ChartTopic finance;
    // The caption and the selector both follow annuityResult. While it is false, selector 0 picks
    // the routine registered with 0; while true, selector 1 picks the window's annuity charts
    // registered with 1.
    finance.groupCaption = [&](ChartGroup) {
        return annuityResult ? AnnuityLoanCaption() : QStringLiteral("Festdarlehen mit Zinseszins");
    };
    RegisterTopic(3, finance);
    RegisterGroupSelector(ChartGroup::Annui, [&] { return annuityResult ? 1 : 0; });
    int balance = 0;
    RegisterGroupChart(ChartGroup::Annui, 1, counts(balance), 3, 0);
    RegisterAnnuityLoanCharts(3, 1);
    w->RadioGroupAnnui->SetItemIndex(1);
    showChart(3, 0, w->RadioGroupAnnui);
    EXPECT_GE(balance, 1);
    EXPECT_EQ(w->RadioGroupAnnui->Caption(), "Festdarlehen mit Zinseszins");

    annuityResult = true;
    balance = 0;
    LoanYears = 2;
    LoanBalance = {100, 50};
    w->Blatt->Canvas().SetRecording(true);
    w->anpassen();
    // With the selector at 1, the counted routine does not run, and the annuity balance chart
    // draws its "Restschuld" title.
    EXPECT_EQ(balance, 0);
    EXPECT_EQ(w->RadioGroupAnnui->Caption(), "Annuitätendarlehen: ");
    EXPECT_NE(w->Blatt->Canvas().FirstText(QStringLiteral("Restschuld")), nullptr);
}

TEST_F(ChartWindow, PrintGoesThroughThePrintDialog)
{
    int asked = 0;
    // The stub counts the calls and returns false, so nothing is printed.
    SetPrintDialogOwner([&](QPrinter*) { ++asked; return false; });
    w->SpeedButtonDrucken->Click();
    SetPrintDialogOwner(nullptr);
    EXPECT_EQ(asked, 1);
}

TEST_F(ChartWindow, PictureGoesToABitmapFileAndTheClipboard)
{
    LoanYears = 3;
    LoanRepayment = {900, 990, 1089};
    LoanInterest = {300, 210, 111};
    RegisterAnnuityLoanCharts(3);
    w->RadioGroupAnnui->SetItemIndex(0);
    showChart(3, 0, w->RadioGroupAnnui);
    // The picture is taken before saving, to compare the file and the clipboard with it.
    const QImage picture = w->Blatt->Picture();
    ASSERT_FALSE(picture.isNull());

    QTemporaryDir dir;
    ui::DialogScript script;
    // A name without an extension: the default extension "bmp" is added, giving zinsen.bmp.
    script.fileName(dir.filePath(QStringLiteral("zinsen")));
    w->BitBtnSpeichern->Click();
    EXPECT_EQ(script.last().kind, ui::DialogKind::Save);
    EXPECT_EQ(script.last().defaultExt, "bmp");
    // The dialog adds the pattern to the description: it must not be there twice.
    EXPECT_EQ(script.last().filter.section(u'|', 0, 0), "Bitmap");
    QImageReader reader(dir.filePath(QStringLiteral("zinsen.bmp")));
    EXPECT_EQ(reader.format(), "bmp");
    const QImage saved = reader.read();
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), picture.size());
    // Both are converted to RGB32, so only the pixels are compared, not the storage format.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));

    script.cancel();
    w->BitBtnSpeichern->Click();   // cancelled: nothing written, nothing said
    // Two dialogs: the earlier save and this cancelled one, with no error after it.
    EXPECT_EQ(script.shown().size(), 2);

    QGuiApplication::clipboard()->clear();
    w->BitBtnKopie->Click();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), picture.size());
}

TEST_F(ChartWindow, UnwritableFileIsReported)
{
    ui::DialogScript script;
    script.fileName(QStringLiteral("/nonexistent-folder/x.bmp"));
    w->BitBtnSpeichern->Click();
    // The save dialog and then an error, since the folder does not exist.
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Error);
}

TEST_F(ChartWindow, FullDiskKeepsTheOldBitmap)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("alt.bmp"));
    testsupport::WriteAll(file, "old picture");
    ui::DialogScript script;
    script.fileName(file);
    {
        // Saving on a full disk shows an error, keeps the old file's content and leaves no other
        // file behind.
        testsupport::DiskFull full(1000);
        w->BitBtnSpeichern->Click();
    }
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.last().kind, ui::DialogKind::Error);
    EXPECT_EQ(testsupport::ReadAll(file), "old picture");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.bmp")});
}

// Without a window manager the keyboard is the only way out of the window.
TEST_F(ChartWindow, KeyboardReachesEveryTitleButtonAndEscapeGoesBack)
{
    FakeTopic netz;
    RegisterTopic(9, netz.entry("Vernaxis"));
    // The numbers are set without showChart. When the window is shown active, the back button gets
    // the first focus.
    w->ModuleNo = 9;
    w->ChartNo = 900;
    testing_ui::showActive(w);
    EXPECT_EQ(QApplication::focusWidget(), w->SpeedButtonzurueck);
    // tabRound gives the names of the widgets Tab reaches; all six title buttons must be among
    // them.
    const QStringList reached = testing_ui::tabRound();
    for (QWidget* b : std::initializer_list<QWidget*>{w->SpeedButtonzurueck, w->SpeedButtonEnde,
                                                      w->SpeedButtonHelp, w->BitBtnSpeichern,
                                                      w->BitBtnKopie, w->SpeedButtonDrucken})
        EXPECT_TRUE(reached.contains(b->objectName())) << b->objectName().toStdString();

    w->BitBtnKopie->setFocus(Qt::TabFocusReason);
    // Escape on any focused title button acts as back: the window hides and the topic form is
    // shown.
    testing_ui::pressKey(w->BitBtnKopie, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(netz.shown, 1);

    testing_ui::showActive(w);
    EXPECT_EQ(QApplication::focusWidget(), w->SpeedButtonzurueck) << "opened again";
    // Reopened, focus is again on the back button, so Enter presses it.
    testing_ui::enter();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(netz.shown, 2);
}
