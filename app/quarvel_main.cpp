// quarvel: start-up. Creates the menu as main window (its creation reads
// the folder file and checks the currency), then the chart window hidden
// next to it, and runs until the menu closes.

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
#include "ui/ProgramStart.h"

#include <QApplication>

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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::PrepareProgram(QStringLiteral("Quarvel"));
    registerTopics();

    CreateForm<TAboutBox>();
    CreateChartWindow();  // hidden until a topic shows a chart
    AboutBox->Show();
    const int rc = app.exec();
    delete AboutBox;
    return rc;
}
