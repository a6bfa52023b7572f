#include "finance/Investition.h"

#include "costs/U_KostenVGCharts.h"
#include "finance/U_Inv.h"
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

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Investition");
    topic.showForm = [] {
        if (FormInv)
            FormInv->Show();
    };
    topic.closeForm = [] {
        if (FormInv)
            FormInv->Close();
    };
    topic.quitConfirmed = &ChartQuitConfirmed;
    topic.help = {QStringLiteral("qwix4.hlp"), 400};
    ChartRegistry::RegisterTopic(Module::Investition, topic);
}
