#include "app/QuarvelStart.h"

#include "costs/Absatz.h"
#include "costs/Kostenrechnung.h"
#include "costs/Produktion.h"
#include "distribution/Entscheidungstabelle.h"
#include "distribution/Gewinnverteilung.h"
#include "distribution/Vernaxis.h"
#include "finance/Finanzierung.h"
#include "finance/Investition.h"
#include "finance/Rechnungswesen.h"
#include "mathematics/Wirtschaftsmathematik.h"
#include "procurement/Beschaffung.h"
#include "shell/diagramme.h"
#include "shell/initdruck.h"
#include "shell/menue.h"

namespace {

struct Topic {
    const char* caption;  // of its menu button
    void (*registerTopic)();
};

// Each topic registers its form for its menu button and its charts; a
// button without an entry stays disabled.
const Topic kTopics[] = {
    {"Kostenrechnung", RegisterKostenrechnung},
    {"Finanzierung", RegisterFinanzierung},
    {"Investition", RegisterInvestition},
    {"Rechnungswesen", RegisterRechnungswesen},
    {"Produktion", RegisterProduktion},
    {"Absatz", RegisterAbsatz},
    {"Wirtschaftsmathematik", RegisterWirtschaftsmathematik},
    {"Beschaffung", RegisterBeschaffung},
    {"Vernaxis", RegisterVernaxis},
    {"Entscheidungstabelle", RegisterEntscheidungstabelle},
    {"Gewinnverteilung", RegisterGewinnverteilung},
};

}  // namespace

void StartQuarvel()
{
    RegisterPrinterSetup();
    // The menu only needs to know which buttons lead to a topic: a stand-in
    // entry enables each button, and the topics register themselves when the
    // first one opens, so the start runs none of their code.
    for (const Topic& topic : kTopics)
        RegisterMenuTopicSlot(QString::fromUtf8(topic.caption), MenuTopic{});
    CreateForm<TAboutBox>();
    // The chart window, hidden until a topic shows a chart, is created when
    // the first topic opens, after the topics' charts are registered.
    AboutBox->BeforeTopic = [registered = false]() mutable {
        if (!registered) {
            for (const Topic& topic : kTopics)
                topic.registerTopic();
            registered = true;
        }
        if (!FormDiagramm)
            CreateChartWindow();
    };
    AboutBox->Show();
}
