#pragma once
// What the sheet, the print jobs and the printer set-up need of the program
// that links them. Each program's menu installs its host when it is created
// (quarvel's menu and the game menu differ here); without a host the print
// jobs use the system print dialog, "Drucker.ini" lies in the current folder
// and the set-up window just closes.

#include <QString>

#include <functional>

class QPrinter;

struct TOutputHost {
    std::function<QString()> programDir;         // folder of "Drucker.ini"
    std::function<bool(QPrinter*)> printDialog;  // the menu's print dialog
    std::function<void()> showMenu;              // after the set-up window is left
    bool confirmLeavingPrinterSetup = false;     // its back button asks first
};

void SetOutputHost(TOutputHost host);
const TOutputHost& OutputHost();
