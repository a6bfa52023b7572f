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

// Each topic registers its form for its menu button here; a button
// without an entry stays disabled.
void registerTopics()
{
    RegisterPrinterSetup();
    RegisterKostenrechnung();
    RegisterFinanzierung();
    RegisterInvestition();
    RegisterRechnungswesen();
    RegisterProduktion();
    RegisterAbsatz();
    RegisterWirtschaftsmathematik();
    RegisterBeschaffung();
    RegisterVernaxis();
    RegisterEntscheidungstabelle();
    RegisterGewinnverteilung();
}

}  // namespace

void StartQuarvel()
{
    registerTopics();
    CreateForm<TAboutBox>();
    // The chart window, hidden until a topic shows a chart, is created when
    // the first topic opens: the menu comes up without it.
    AboutBox->BeforeTopic = [] {
        if (!FormDiagramm)
            CreateChartWindow();
    };
    AboutBox->Show();
}
