#pragma once
// What the widget tests of the cost form do again and again: typing a
// field, printing and exporting with the dialogs answered.
#include "costs/U_Kosten1.h"
#include "shell/U_Excel.h"
#include "shell/drucken.h"
#include "testsupport/ControlsTestSupport.h"
#include "ui/Printer.h"

#include <functional>

struct KostenFormActions {
    // Types a field's text after clearing it, then Enter moves on.
    static void TypeField(TEdit* edit, const QString& text)
    {
        edit->SetFocus();
        edit->SetText(QString());
        testing_ui::type(text);
        testing_ui::enter();
    }

    // Runs a print action with the print dialog confirmed; true when the
    // page holds the text.
    static bool PrintsText(const std::function<void()>& print, const QString& text)
    {
        ui::TPrinter& printer = ui::Printer();
        printer.SetRecordingOnly(true);
        printer.Canvas().SetRecording(true);
        printer.Canvas().ClearRecord();
        SetPrintDialogOwner([](QPrinter*) { return true; });
        print();
        const bool found = printer.Canvas().FirstText(text) != nullptr;
        SetPrintDialogOwner(nullptr);
        printer.Canvas().SetRecording(false);
        printer.SetRecordingOnly(false);
        return found;
    }

    // The files an export action hands to the spreadsheet program.
    static QStringList ExportedFiles(const std::function<void()>& exportAction)
    {
        QStringList opened;
        const ExcelOpener previous = SetExcelOpener([&](const QString& path) {
            opened.append(path);
            return true;
        });
        exportAction();
        SetExcelOpener(previous);
        return opened;
    }
};
