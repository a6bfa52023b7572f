#include "procurement/Beschaffung.h"

#include "procurement/Besch.h"
#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/menue.h"

namespace {
// The order-quantity charts, one variant per model.
constexpr quint16 kOptBestChartNo = 204;
}  // namespace

void RegisterBeschaffung()
{
    RegisterMenuTopic<TFormBeschaffung>(QStringLiteral("Beschaffung"), FormBeschaffung);

    ChartRegistry::RegisterChartSelector(kOptBestChartNo, [] { return int(Besch.OptBest.OptModel); });

    ChartRegistry::ChartTopic topic;
    topic.name = QStringLiteral("Beschaffung");
    topic.showForm = [] {
        if (FormBeschaffung)
            FormBeschaffung->Show();
    };
    topic.closeForm = [] {
        if (FormBeschaffung)
            FormBeschaffung->Close();
    };
    topic.quitConfirmed = &BeschQuitConfirmed;
    topic.help = {QStringLiteral("qwix.hlp"), 1000};
    ChartRegistry::RegisterTopicRange(Module::BeschaffungLager, Module::BeschaffungLast, topic);
}
