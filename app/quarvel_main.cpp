// quarvel: start-up. Creates the menu as main window (its creation reads
// the folder file and checks the currency), then the chart window hidden
// next to it, and runs until the menu closes.

#include "costs/Absatz.h"
#include "costs/Kostenrechnung.h"
#include "costs/Produktion.h"
#include "finance/Finanzierung.h"
#include "finance/Investition.h"
#include "mathematics/Wirtschaftsmathematik.h"
#include "procurement/Beschaffung.h"
#include "shell/diagramme.h"
#include "shell/initdruck.h"
#include "shell/menue.h"
#include "ui/Fonts.h"
#include "ui/Help.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Each topic registers its form for its menu button here; a button
// without an entry stays disabled.
void registerTopics()
{
    RegisterPrinterSetup();
    RegisterKostenrechnung();
    RegisterFinanzierung();
    RegisterInvestition();
    RegisterProduktion();
    RegisterAbsatz();
    RegisterWirtschaftsmathematik();
    RegisterBeschaffung();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Title of plain message boxes. No display name: Qt would append it to
    // every window caption.
    QApplication::setApplicationName(QStringLiteral("Quarvel"));
    // The menu decides when the program ends, not the last visible window
    // (the menu is hidden while a topic runs).
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt's own dialog texts (print and file dialogs) in German.
    QTranslator qtGerman;
    if (qtGerman.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtGerman);

    ui::InstallFontSubstitutes();
    ui::SetHelpHandler([](const QString& file, int context) { ui::ShowHelp(file, context); });
    registerTopics();

    CreateForm<TAboutBox>();
    CreateChartWindow();  // hidden until a topic shows a chart
    AboutBox->Show();
    const int rc = app.exec();
    delete AboutBox;
    return rc;
}
