/*
 * Keeps one process-wide registry of chart routines, selectors and topic records, filled by the
 * Register functions and read by DrawChart, DrawGroupChart and FindTopic. A numbered chart holds
 * one routine or, once it has a selector, routines per variant chosen by the selector's value.
 * Group charts are keyed by group, module, item and variant.
 */
#include "shell/ChartRegistry.h"

#include <map>
#include <tuple>

namespace ChartRegistry {
namespace {

// Once selector is set, DrawChart ignores draw and looks only in variants.
struct NumberedChart {
    ChartRoutine draw;
    Selector selector;
    std::map<int, ChartRoutine> variants;
};

using GroupKey = std::tuple<ChartGroup, int /*module*/, int /*item*/, int /*variant*/>;

struct Registry {
    std::map<quint16, NumberedChart> charts;
    std::map<GroupKey, ChartRoutine> groupCharts;
    std::map<ChartGroup, Selector> groupSelectors;
    std::map<quint16, ChartTopic> topics;
};

Registry& registry()
{
    // A function-local static is built on its first call, so registrations made during static
    // initialisation find it ready.
    static Registry r;
    return r;
}

bool run(const ChartRoutine& routine, TBlatt& sheet)
{
    if (!routine)
        return false;
    routine(sheet);
    return true;
}

}  // namespace

void RegisterChart(quint16 chartNo, ChartRoutine draw)
{
    // operator[] creates the record, so the chart's draw, selector and variants may be registered
    // in any order.
    registry().charts[chartNo].draw = std::move(draw);
}

void RegisterChartSelector(quint16 chartNo, Selector selector)
{
    registry().charts[chartNo].selector = std::move(selector);
}

void RegisterChartVariant(quint16 chartNo, int variant, ChartRoutine draw)
{
    registry().charts[chartNo].variants[variant] = std::move(draw);
}

bool DrawChart(quint16 chartNo, TBlatt& sheet)
{
    auto& charts = registry().charts;
    const auto it = charts.find(chartNo);
    if (it == charts.end())
        return false;
    const NumberedChart& chart = it->second;
    if (!chart.selector)
        return run(chart.draw, sheet);
    // The selector's value must equal a registered variant: a selector giving 2 with only variants
    // 0 and 1 registered returns false.
    const auto v = chart.variants.find(chart.selector());
    return v != chart.variants.end() && run(v->second, sheet);
}

void RegisterGroupChart(ChartGroup group, int item, ChartRoutine draw, int moduleNo, int variant)
{
    registry().groupCharts[{group, moduleNo, item, variant}] = std::move(draw);
}

void RegisterGroupSelector(ChartGroup group, Selector selector)
{
    registry().groupSelectors[group] = std::move(selector);
}

bool DrawGroupChart(ChartGroup group, int item, int moduleNo, TBlatt& sheet)
{
    Registry& r = registry();
    int variant = AnyVariant;
    if (const auto sel = r.groupSelectors.find(group); sel != r.groupSelectors.end() && sel->second)
        variant = sel->second();
    // The module's own entry first, then the AnyModule one, both with the same variant.
    for (int module : {moduleNo, AnyModule}) {
        const auto it = r.groupCharts.find({group, module, item, variant});
        if (it != r.groupCharts.end())
            return run(it->second, sheet);
    }
    return false;
}

void RegisterTopic(quint16 moduleNo, ChartTopic topic)
{
    registry().topics[moduleNo] = std::move(topic);
}

void RegisterTopicRange(quint16 first, quint16 last, const ChartTopic& topic)
{
    // An int counter ends the loop when last is 65535, where a quint16 would wrap; first > last
    // registers nothing.
    for (int n = first; n <= last; ++n)
        registry().topics[quint16(n)] = topic;
}

const ChartTopic* FindTopic(quint16 moduleNo)
{
    auto& topics = registry().topics;
    const auto it = topics.find(moduleNo);
    // The pointer stays valid until Clear replaces the registry.
    return it == topics.end() ? nullptr : &it->second;
}

void Clear() { registry() = Registry{}; }

}  // namespace ChartRegistry
