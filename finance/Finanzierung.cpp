#include "finance/Finanzierung.h"

#include "finance/U_abschr.h"
#include "finance/U_finanz.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/menue.h"

void RegisterFinanzierung()
{
    RegisterMenuTopic<TFormFinanz>(QStringLiteral("Finanzierung"), FormFinanz);

    ChartRegistry::RegisterChart(301, [](TBlatt& sheet) {
        DrawMachineStockChart(sheet, Finanz.Abschr, [] { NoChartPossible(); });
    });

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Finanzierung");
    topic.showForm = [] {
        if (FormFinanz)
            FormFinanz->Show();
    };
    topic.closeForm = [] {
        if (FormFinanz)
            FormFinanz->Close();
    };
    topic.quitConfirmed = &FinanzQuitConfirmed;
    topic.help = {QStringLiteral("qwix3.hlp"), 300};
    ChartRegistry::RegisterTopic(Module::Finanzierung, topic);
}
