#include "finance/Investition.h"

#include "finance/U_ExkursCharts.h"
#include "finance/U_Inv.h"
#include "shared/U_KostenVGCharts.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/menue.h"

void RegisterInvestition()
{
    RegisterMenuTopic<TFormInv>(QStringLiteral("Investition"), FormInv);

    // The plant comparison draws through the cost topic's routine, from
    // this form's inputs.
    ChartRegistry::RegisterChart(503, [](TBlatt& sheet) {
        DrawPlantComparisonChart(sheet, InvForm.InvPlant, [] { NoChartPossible(); });
    });

    // RadioGroupInv: the alternative on view (item 0) or the comparison
    // (item 1) of the method chosen on the form.
    ChartRegistry::RegisterGroupSelector(ChartRegistry::ChartGroup::Inv,
                                         [] { return FormInv ? FormInv->ChartMethod() : -1; });
    for (int method = 0; method < 5; ++method)
        for (int item = 0; item < 2; ++item)
            ChartRegistry::RegisterGroupChart(
                ChartRegistry::ChartGroup::Inv, item,
                [method, item](TBlatt& sheet) {
                    DrawInvestChart(method, item,
                                    {sheet, InvData, InvDetail, InvForm.InvCurrency,
                                     [] { NoChartPossible(); }});
                },
                Module::Investition, method);

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Investition");
    topic.showForm = [] {
        if (!FormInv)
            return;
        FormInv->ShowAlternativeOnView();
        FormInv->Show();
    };
    topic.closeForm = [] {
        if (FormInv)
            FormInv->Close();
    };
    topic.quitConfirmed = &ChartQuitConfirmed;
    topic.help = {QStringLiteral("qwix4.hlp"), 400};
    // "<" ">" step the alternative on view; the chart is drawn again even
    // at the first or last one.
    topic.steps.current = &InvData.CurrentAlternative;
    topic.steps.count = &InvData.AlternativeCount;
    topic.steps.redrawAtBound = true;
    topic.groupCaption = [](ChartRegistry::ChartGroup group) {
        return group == ChartRegistry::ChartGroup::Inv ? QStringLiteral("Investitionen") : QString();
    };
    ChartRegistry::RegisterTopic(Module::Investition, topic);
}
