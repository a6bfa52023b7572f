#pragma once
// The menu window standing by, as a topic finds it when the menu opens it:
// German regional settings and the program and data folders set. Header
// only, for tests that link the shell.
#include "rtl/Regional.h"
#include "shell/menue.h"

#include <QString>

namespace testsupport {

inline TAboutBox* NewStandByMenu(const QString& programDir = QStringLiteral("/opt/quarvel"),
                                 const QString& dataDir = QStringLiteral("/home/lern/quarvel"))
{
    rtl::SetFormatSettings(rtl::GermanSettings());
    auto* menu = new TAboutBox();
    menu->ProgramDir = programDir;
    menu->DataDir = dataDir;
    AboutBox = menu;
    return menu;
}

inline void DeleteStandByMenu(TAboutBox*& menu)
{
    delete menu;
    menu = nullptr;
    AboutBox = nullptr;
}

}  // namespace testsupport
