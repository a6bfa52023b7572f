#include "ui/ProgramStart.h"

#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/Help.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <dlfcn.h>

#include <future>

namespace ui {

namespace {

std::future<int>& fontLoading()
{
    static std::future<int> loading;
    return loading;
}

}  // namespace

void StartLoadingFonts()
{
    // The font configuration library comes with Qt's GUI library, so it is
    // looked up rather than linked; it loads its configuration once per
    // process, and safely when two threads ask at once.
    using InitFonts = int (*)();
    const auto init = reinterpret_cast<InitFonts>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (init && !fontLoading().valid())
        fontLoading() = std::async(std::launch::async, init);
}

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

    if (fontLoading().valid())
        fontLoading().wait();
    InstallFontSubstitutes();
    SetHelpHandler([](const QString& file, int context) { ShowHelp(file, context); });
}

}  // namespace ui
