#include "finance/Rechnungswesen.h"

#include "costs/ReWeQuit.h"
#include "finance/U_ReWe.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/menue.h"

void RegisterRechnungswesen()
{
    RegisterMenuTopic<TFormReWe>(QStringLiteral("Rechnungswesen"), FormReWe);

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Rechnungswesen");
    topic.showForm = [] {
        if (FormReWe)
            FormReWe->Show();
    };
    topic.closeForm = [] {
        if (FormReWe)
            FormReWe->Close();
    };
    topic.quitConfirmed = &ReWeQuitConfirmed;
    topic.help = {QStringLiteral("qwix7.hlp"), 700};
    ChartRegistry::RegisterTopic(Module::Rechnungswesen, topic);
}
