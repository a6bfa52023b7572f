// The investment charts on a sheet of their own: value ranges, refusals,
// labels and the series of the comparison charts.
#include "finance/U_ExkursCharts.h"
#include "finance/U_InvDyn.h"
#include "finance/tests/InvTestData.h"

#include "finance/tests/InkBox.h"
#include "rtl/Regional.h"
#include "shell/Kurs03.h"
#include "testsupport/LinesInChart.h"
#include "testsupport/Readability.h"

#include <gtest/gtest.h>

#include <tuple>

#include "testsupport/PrintQString.h"

namespace {

class InvCharts : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::SetFormatSettings(rtl::GermanSettings());
        sheet.resize(600, 400);
        sheet.Canvas().SetRecording(true);
    }

    // Draws and tells whether the chart refused.
    bool draw(void (*chart)(const InvChartContext&), const InvestData& d, const InvDetailData& x)
    {
        sheet.Canvas().ClearRecord();
        bool refused = false;
        chart({sheet, d, x, QStringLiteral("€"), [&refused] { refused = true; }});
        return refused;
    }

    static InvestData evaluated(std::initializer_list<std::pair<qint32, QList<qint32>>> alts)
    {
        return InvEvaluated(10, 0, alts);
    }

    QStringList unreadable()
    {
        return testsupport::Lines(testsupport::AuditSheet(sheet.Canvas(), &sheet));
    }

    // Lines drawn in a palette colour.
    int linesIn(int colour)
    {
        int count = 0;
        for (const ui::CanvasOp& op : sheet.Canvas().Record())
            if (op.Kind == ui::CanvasOpKind::Line && op.Pen.Color == TBlatt::ColorOf(colour))
                ++count;
        return count;
    }

    TBlatt sheet;
};

TEST_F(InvCharts, TopAndBottomOfTheRange)
{
    const struct {
        double value, top;
    } cases[] = {{100, 10}, {101, 10}, {1001, 100}, {0, 0},
                 {25, 2},   {35, 4},   {4, 0},      {96000, 9600}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(InvChartTop(c.value), c.top) << c.value;
        EXPECT_DOUBLE_EQ(InvChartBottom(-c.value), -c.top) << c.value;
    }
}

TEST_F(InvCharts, NoRangeRefusesEveryChart)
{
    InvestData d;
    d.AlternativeCount = 1;
    d.InvYears = 1;
    d.CurrentAlternative = 1;
    const InvDetailData x;
    for (int method = 0; method < 5; ++method)
        for (int item = 0; item < 2; ++item) {
            sheet.Canvas().ClearRecord();
            bool refused = false;
            DrawInvestChart(method, item,
                            {sheet, d, x, QStringLiteral("€"), [&refused] { refused = true; }});
            EXPECT_TRUE(refused) << method << "/" << item;
            EXPECT_TRUE(sheet.Canvas().Texts().isEmpty()) << method << "/" << item;
        }
}

TEST_F(InvCharts, OneYearTermAndTheTopOfTheScale)
{
    // 100 at 10 % with 150 in the only year: a credit of 40 at the end.
    const InvestData d = evaluated({{100, {150}}});
    InvDetailData x;
    ShowFinalValueTable(d, x);
    ASSERT_FALSE(draw(DrawFinalValueChart, d, x));
    EXPECT_DOUBLE_EQ(sheet.y_max, 12 * 15);  // largest 150
    EXPECT_DOUBLE_EQ(sheet.y_min, 12 * -10);
    EXPECT_DOUBLE_EQ(sheet.x_max, 2);
    const QStringList texts = sheet.Canvas().Texts();
    EXPECT_TRUE(texts.contains("Investition 1: Endwertentwicklung"));
    EXPECT_TRUE(texts.contains(" Guthaben"));      // at t = n
    EXPECT_TRUE(texts.contains("  Überschüsse"));  // at year 1, not at Int(n/2) = year 0
    EXPECT_FALSE(texts.contains(" Restschuld"));
    // Steps of the surpluses: year 0, its riser, year 1 and the last riser;
    // year 1's step at 150 runs whole (the tick labels stand left of the axis).
    EXPECT_EQ(linesIn(4), 4);
}

// 100 000 paid back by 23 000 a year: the range of the capital value chart
// puts the tick 100 000 at the very top of the axis. The currency stands
// above that label, not on it.
TEST_F(InvCharts, TheCurrencyCaptionClearsTheTopTickLabel)
{
    const InvestData d = evaluated({{100000, {23000, 23000, 23000, 23000, 23000}}});
    InvDetailData x;
    ShowCapitalValueTable(d, x);
    ASSERT_FALSE(draw(DrawCapitalValueMethodChart, d, x));
    const ui::TCanvas& canvas = sheet.Canvas();
    const QList<ui::CanvasOp> caption = canvas.FindTexts(QStringLiteral("  €"));
    const QList<ui::CanvasOp> top = canvas.FindTexts(QStringLiteral("100"));  // in "Tsd."
    ASSERT_EQ(caption.size(), 1);
    ASSERT_EQ(top.size(), 1);
    EXPECT_LT(sheet.YToPixel(100000) - sheet.YToPixel(sheet.y_max), canvas.TextHeight());
    EXPECT_FALSE(InkBox(caption[0]).intersects(InkBox(top[0])));
}

TEST_F(InvCharts, CapitalValueChartScalesOverTheWholeTerm)
{
    InvestData d;
    d.AlternativeCount = 1;
    d.InvYears = 7;
    d.CurrentAlternative = 1;
    d.InvestSum[1] = 100;
    d.PurchaseOutlay[1] = -100;
    for (int t = 1; t <= 7; ++t)
        d.InvSurplus[1][t] = t == 7 ? 1000 : 10;
    InvDetailData x;  // extremes left at 0: the surpluses decide
    ASSERT_FALSE(draw(DrawCapitalValueMethodChart, d, x));
    EXPECT_DOUBLE_EQ(sheet.y_max, 1200);
    // Surpluses of 10 just over the axis: their label clear of the years.
    EXPECT_EQ(unreadable(), QStringList());
    // The currency above the top of the axis, where no line of a value up
    // to the range's top can cross it.
    const QList<ui::CanvasOp> caption = sheet.Canvas().FindTexts(QStringLiteral("  €"));
    ASSERT_EQ(caption.size(), 1);
    EXPECT_LE(InkBox(caption[0]).bottom(), sheet.YToPixel(sheet.y_max));
}

TEST_F(InvCharts, ComparisonChartsTakeEveryAlternativeInUse)
{
    // The first alternative gives no range, the second is debt throughout.
    InvestData d = evaluated({{0, {0, 0}}, {1000, {10, 10}}});
    InvDetailData x;
    ShowFinalValueTable(d, x);
    ASSERT_DOUBLE_EQ(x.BalanceMax[2], 0);
    EXPECT_FALSE(draw(DrawFinalValueComparisonChart, d, x));
    EXPECT_GT(linesIn(6), 0);  // navy: the second alternative

    // One alternative: one aqua series and its labels only.
    d = evaluated({{100, {60, 60, 60, 60}}});
    using Table = InvDetailView (*)(const InvestData&, InvDetailData&);
    using Chart = void (*)(const InvChartContext&);
    const std::pair<Table, Chart> pairs[] = {
        {ShowCapitalValueTable, DrawCapitalValueBalanceComparisonChart},
        {ShowFinalValueTable, DrawFinalValueComparisonChart},
        {ShowPaybackTable, DrawPaybackComparisonChart},
        {ShowInternalRateTable, DrawCapitalValueFunctionChart}};
    for (const auto& [table, chart] : pairs) {
        table(d, x);
        ASSERT_FALSE(draw(chart, d, x));
        EXPECT_GT(linesIn(12), 0);
        EXPECT_EQ(linesIn(6), 0);
        EXPECT_EQ(linesIn(13), 0);
        for (const QString& text : sheet.Canvas().Texts())
            EXPECT_FALSE(text.contains("Nr. 2") || text.contains("Inv. 2")) << text.toStdString();
    }
    EXPECT_TRUE(sheet.Canvas().Texts().contains("  Inv. 1"));
}

// The comparison charts name every alternative, also over a term shorter
// than four years, and the capital value comparison labels every year.
TEST_F(InvCharts, ShortTermsNameEveryAlternativeAndYear)
{
    for (int years = 1; years <= 4; ++years) {
        SCOPED_TRACE(years);
        const QList<qint32> s(years, 60);
        const QList<qint32> t(years, 90);
        const InvestData d = evaluated({{100, s}, {150, t}});
        InvDetailData x;
        ShowCapitalValueTable(d, x);
        ASSERT_FALSE(draw(DrawCapitalValueBalanceComparisonChart, d, x));
        const QStringList texts = sheet.Canvas().Texts();
        EXPECT_TRUE(texts.contains(" Nr. 1")) << texts.join("|").toStdString();
        EXPECT_TRUE(texts.contains(" Nr. 2")) << texts.join("|").toStdString();
        for (int year = 1; year <= years; ++year)
            EXPECT_TRUE(texts.contains(QString::number(year)) ||
                        texts.contains(QStringLiteral(" ") + QString::number(year)))
                << year << ": " << texts.join("|").toStdString();
        ShowPaybackTable(d, x);
        ASSERT_FALSE(draw(DrawPaybackComparisonChart, d, x));
        EXPECT_TRUE(sheet.Canvas().Texts().contains(" Nr. 1: Kumul. Überschüsse"));
        // The charts of one alternative name their series too.
        using Table = InvDetailView (*)(const InvestData&, InvDetailData&);
        using Chart = void (*)(const InvChartContext&);
        const std::tuple<Table, Chart, const char*> singles[] = {
            {ShowCapitalValueTable, DrawCapitalValueMethodChart, " Restschuld"},
            {ShowAnnuityTable, DrawAnnuityMethodChart, "  Restschuld"},
            {ShowInternalRateTable, DrawInternalRateChart, "  Restschuld"}};
        for (const auto& [table, chart, debt] : singles) {
            table(d, x);
            ASSERT_FALSE(draw(chart, d, x));
            const QStringList drawn = sheet.Canvas().Texts();
            EXPECT_TRUE(drawn.contains("  Überschüsse")) << drawn.join("|").toStdString();
            EXPECT_TRUE(drawn.contains(QString::fromUtf8(debt))) << drawn.join("|").toStdString();
        }
    }
}

TEST_F(InvCharts, PaybackChartsOfOneAndOfAllAlternatives)
{
    const InvestData d = evaluated({{100, {60, 60, 60, 60}}, {200, {10, 10, 10, 10}}});
    InvDetailData x;
    ShowPaybackTable(d, x);
    ASSERT_FALSE(draw(DrawPaybackChart, d, x));
    QStringList texts = sheet.Canvas().Texts();
    EXPECT_TRUE(texts.contains("Nr. 1: Amortisationszeit (statisch)"));
    EXPECT_TRUE(texts.contains("Nr. 1: Amortisationszeit (dynamisch)"));
    EXPECT_TRUE(texts.contains(" Kumul. Barwerte"));
    ASSERT_FALSE(draw(DrawPaybackComparisonChart, d, x));
    texts = sheet.Canvas().Texts();
    EXPECT_TRUE(texts.contains("Amortisationszeit"));
    EXPECT_TRUE(texts.contains(" Nr. 2: Kumul. Überschüsse"));  // at 3n/4

    // Nothing cumulates above 0: the upper title as the program spells it.
    const InvestData never = evaluated({{100, {-10, -10}}});
    ShowPaybackTable(never, x);
    ASSERT_FALSE(draw(DrawPaybackComparisonChart, never, x));
    EXPECT_TRUE(sheet.Canvas().Texts().contains("Amortisatzionszeit"));
    // With nothing above 0 the x axis leaves room above it for the title
    // and "Jahre"; the years stand below it.
    EXPECT_GT(sheet.y_max, 0);
    EXPECT_EQ(unreadable(), QStringList());
    ASSERT_FALSE(draw(DrawPaybackChart, never, x));
    EXPECT_EQ(unreadable(), QStringList());
}

// Three alternatives, the third a loss: its annuity is negative and its
// purchase the lowest value of the final values. Every line lies inside
// its half, and the losses stand over ticks below 0.
TEST_F(InvCharts, EveryLineInsideItsChartWithLossesBelowZero)
{
    const InvestData d = evaluated({{10000, {4000, 4000, 4000, 4000}},
                                    {8000, {2700, 2750, 2800, 2850}},
                                    {12000, {9000, 100, 100, 100}}});
    ASSERT_LT(d.InvAnnuity[3], 0);
    using Table = InvDetailView (*)(const InvestData&, InvDetailData&);
    using Chart = void (*)(const InvChartContext&);
    const std::tuple<const char*, Table, Chart> charts[] = {
        {"annuities", ShowAnnuityTable, DrawAnnuityMethodComparisonChart},
        {"final values", ShowFinalValueTable, DrawFinalValueComparisonChart},
        {"payback", ShowPaybackTable, DrawPaybackComparisonChart},
        {"annuity of 3", ShowAnnuityTable, DrawAnnuityMethodChart},
        {"final value of 3", ShowFinalValueTable, DrawFinalValueChart},
        {"internal rate of 3", ShowInternalRateTable, DrawInternalRateChart},
        {"payback of 3", ShowPaybackTable, DrawPaybackChart},
        {"capital value of 3", ShowCapitalValueTable, DrawCapitalValueMethodChart},
        {"capital value functions", ShowInternalRateTable, DrawCapitalValueFunctionChart},
    };
    for (const auto& [name, table, chart] : charts) {
        SCOPED_TRACE(name);
        InvestData shown = d;
        shown.CurrentAlternative = 3;
        InvDetailData x;
        table(shown, x);
        ASSERT_FALSE(draw(chart, shown, x));
        EXPECT_EQ(testsupport::LinesOffTheirAxis(sheet), QStringList());
        EXPECT_TRUE(testsupport::HasTickBelowZero(sheet));
    }
}

}  // namespace
