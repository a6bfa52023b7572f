/*
 * Registers the topic "Absatz" in one call: its form with the menu, its charts with the chart
 * registry, and a topic record through which the chart window shows and closes the form, asks
 * whether quitting is confirmed and opens help. Chart 103 is drawn by a selector plus two
 * variants. The selector reads the form's RadioGroupDBU, so the curve drawn follows the analysis
 * chosen on the form. With no form it returns -1, for which no variant is registered here.
 */
#include "costs/Absatz.h"

#include "costs/absatzmittler.h"
#include "costs/umsatz_Charts.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/menue.h"

void RegisterAbsatz()
{
    RegisterMenuTopic<TFormAbsatz>(QStringLiteral("Absatz"), FormAbsatz);

    // Chart 101 draws from Absatz.Agent and hands NoChartPossible to the drawer as its fallback.
    ChartRegistry::RegisterChart(101, [](TBlatt& sheet) {
        DrawSalesAgentCostChart(sheet, Absatz.Agent, Absatz.AbsatzCurrencySuffix,
                                [] { NoChartPossible(); });
    });
    ChartRegistry::RegisterChart(102, [](TBlatt& sheet) {
        // The article file is read anew each time chart 102 is drawn, so the profile follows the
        // file as it stands at that moment.
        const ArticleFileRead read = ReadArticleFile(Umsatz.ArticleFileName);
        DrawMarginProfileChart(sheet,
                               MarginProfileOf(read.Articles, Umsatz.Abc.Ranking, Umsatz.FixedCosts),
                               [] { NoChartPossible(); });
    });
    // The ABC curve of the analysis chosen on the form.
    ChartRegistry::RegisterChartSelector(
        103, [] { return FormAbsatz ? FormAbsatz->RadioGroupDBU->ItemIndex() : -1; });
    ChartRegistry::RegisterChartVariant(103, 0, [](TBlatt& sheet) {
        DrawAbcCurve(sheet, TurnoverAbcInstance().CurveCaption, Umsatz.Abc.GroupShares);
    });
    ChartRegistry::RegisterChartVariant(103, 1, [](TBlatt& sheet) {
        DrawAbcCurve(sheet, MarginAbcInstance().CurveCaption, Umsatz.Abc.GroupShares);
    });
    // Five items, 0 to 4, in the Kosten group; item is captured by value, so each lambda draws its
    // own item.
    for (int item = 0; item < 5; ++item)
        ChartRegistry::RegisterGroupChart(
            ChartRegistry::ChartGroup::Kosten, item,
            [item](TBlatt& sheet) {
                DrawBreakEvenChartItem(item, {sheet, Absatz.BreakEven, Absatz.AbsatzCurrencyParen,
                                              [] { NoChartPossible(); },
                                              SalesBreakEvenChartVariant()});
            },
            Module::Absatz);

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Absatz");
    topic.showForm = [] {
        if (FormAbsatz)
            FormAbsatz->Show();
    };
    topic.closeForm = [] {
        if (FormAbsatz)
            FormAbsatz->Close();
    };
    topic.quitConfirmed = &AbsatzQuitConfirmed;
    topic.help = {QStringLiteral("qwix1.hlp"), 100};
    // Only the Kosten group is captioned with the topic name; any other group gets an empty
    // string.
    topic.groupCaption = [](ChartRegistry::ChartGroup group) {
        return group == ChartRegistry::ChartGroup::Kosten ? QStringLiteral("Absatz") : QString();
    };
    ChartRegistry::RegisterTopic(Module::Absatz, topic);
}
