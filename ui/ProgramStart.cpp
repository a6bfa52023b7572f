#include "ui/ProgramStart.h"

#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/Help.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

void PrepareProgram(const QString& applicationName)
{
    // No display name: Qt would append it to every window caption.
    QApplication::setApplicationName(applicationName);
    // The menu decides when the program ends, not the last visible window
    // (the menu is hidden while a topic or game runs).
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt's own dialog texts (print and file dialogs) in German; the
    // translator lives as long as the program.
    auto* qtGerman = new QTranslator(qApp);
    if (qtGerman->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtGerman);

    InstallFontSubstitutes();
    SetHelpHandler([](const QString& file, int context) { ShowHelp(file, context); });
}

}  // namespace ui
