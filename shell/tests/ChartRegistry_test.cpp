/*
 * Checks ChartRegistry's lookups: a chart number draws its registered routine, a selector picks
 * one variant of a chart number, group charts match by module or use a common routine, and topics
 * resolve by number or by inclusive range. The fixture derives from testsupport::CleanState and
 * records each routine's name in drawn, so each test can compare which routines ran and in what
 * order.
 */
#include "shell/ChartRegistry.h"
#include "shell/Kurs03.h"
#include "testsupport/CleanState.h"

#include <gtest/gtest.h>

using namespace ChartRegistry;

namespace {

class Registry : public testsupport::CleanState {
protected:
    QStringList drawn;
    ChartRoutine draws(const char* name)
    {
        return [this, name](TBlatt&) { drawn << QString::fromLatin1(name); };
    }
    TBlatt sheet;
};

}  // namespace

TEST_F(Registry, ChartNumbersDrawTheirRoutineOrNothing)
{
    RegisterChart(101, draws("agents"));
    EXPECT_TRUE(DrawChart(101, sheet));
    EXPECT_FALSE(DrawChart(102, sheet));
    EXPECT_EQ(drawn, QStringList{"agents"});

    // A second registration under the same number replaces the first.
    RegisterChart(101, draws("again"));   // replaces
    DrawChart(101, sheet);
    EXPECT_EQ(drawn.last(), "again");
}

TEST_F(Registry, SelectorChoosesTheVariantOfAChartNumber)
{
    int model = 2;
    RegisterChartSelector(204, [&] { return model; });
    RegisterChartVariant(204, 2, draws("model 2"));
    RegisterChartVariant(204, 12, draws("model 12"));
    EXPECT_TRUE(DrawChart(204, sheet));
    model = 12;
    EXPECT_TRUE(DrawChart(204, sheet));
    // A selector value with no variant draws nothing and appends nothing to drawn.
    model = 13;   // no routine for it: nothing drawn
    EXPECT_FALSE(DrawChart(204, sheet));
    EXPECT_EQ(drawn, (QStringList{"model 2", "model 12"}));
}

TEST_F(Registry, SharedGroupsPickTheRoutineByModuleThenTheCommonOne)
{
    RegisterGroupChart(ChartGroup::Kosten, 3, draws("costs 3"), 5);
    RegisterGroupChart(ChartGroup::Kosten, 3, draws("sales 3"), 1);
    // Without a module argument the routine is common: item 0 of Guv draws for modules 7 and 3
    // alike.
    RegisterGroupChart(ChartGroup::Guv, 0, draws("assets"));
    EXPECT_TRUE(DrawGroupChart(ChartGroup::Kosten, 3, 5, sheet));
    EXPECT_TRUE(DrawGroupChart(ChartGroup::Kosten, 3, 1, sheet));
    // Module 6 has no routine of its own and item 3 has no common one, so nothing is drawn.
    EXPECT_FALSE(DrawGroupChart(ChartGroup::Kosten, 3, 6, sheet));   // production not registered
    EXPECT_FALSE(DrawGroupChart(ChartGroup::Kosten, 4, 5, sheet));
    EXPECT_TRUE(DrawGroupChart(ChartGroup::Guv, 0, 7, sheet));
    EXPECT_TRUE(DrawGroupChart(ChartGroup::Guv, 0, 3, sheet));
    EXPECT_FALSE(DrawGroupChart(ChartGroup::Bilanz, 0, 3, sheet));
    EXPECT_EQ(drawn, (QStringList{"costs 3", "sales 3", "assets", "assets"}));
}

TEST_F(Registry, GroupSelectorPicksTheVariantOfAnItem)
{
    int method = 0;
    RegisterGroupSelector(ChartGroup::Inv, [&] { return method; });
    // The last argument is the variant the selector must return; with method 0, item 1 (variant 4)
    // draws nothing.
    RegisterGroupChart(ChartGroup::Inv, 0, draws("capital value"), AnyModule, 0);
    RegisterGroupChart(ChartGroup::Inv, 1, draws("function"), AnyModule, 4);
    EXPECT_TRUE(DrawGroupChart(ChartGroup::Inv, 0, 4, sheet));
    EXPECT_FALSE(DrawGroupChart(ChartGroup::Inv, 1, 4, sheet));
    method = 4;
    EXPECT_TRUE(DrawGroupChart(ChartGroup::Inv, 1, 4, sheet));
    EXPECT_EQ(drawn, (QStringList{"capital value", "function"}));
}

TEST_F(Registry, TopicsByNumberAndRange)
{
    bool byte = false;
    RegisterTopic(3, {QStringLiteral("Finanzierung"), nullptr, nullptr, &byte, nullptr});
    // Both ends are included: 21 and 29 are found, 20 and 30 are not.
    RegisterTopicRange(21, 29, {QStringLiteral("Beschaffung"), nullptr, nullptr, nullptr, nullptr});
    ASSERT_NE(FindTopic(3), nullptr);
    EXPECT_EQ(FindTopic(3)->quitConfirmed, &byte);
    for (quint16 n : {21, 25, 29})
        EXPECT_EQ(FindTopic(n)->name, "Beschaffung") << n;
    for (quint16 n : {0, 2, 20, 30})
        EXPECT_EQ(FindTopic(n), nullptr) << n;
}
