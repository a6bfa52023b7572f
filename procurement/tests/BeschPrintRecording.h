#pragma once
// A print job of the procurement form caught for a test: the printer only
// records, the print dialog answers OK and first runs `atDialog` (to read
// the layout flags in force during the job). Undone when it goes.
#include "shell/drucken.h"
#include "ui/Printer.h"

#include <functional>

class BeschPrintRecording {
public:
    explicit BeschPrintRecording(std::function<void()> atDialog = {})
    {
        printer().SetRecordingOnly(true);
        printer().Canvas().SetRecording(true);
        SetPrintDialogOwner([atDialog](QPrinter*) {
            if (atDialog)
                atDialog();
            return true;
        });
    }
    ~BeschPrintRecording()
    {
        SetPrintDialogOwner(nullptr);
        printer().Canvas().SetRecording(false);
        printer().SetRecordingOnly(false);
    }
    BeschPrintRecording(const BeschPrintRecording&) = delete;
    BeschPrintRecording& operator=(const BeschPrintRecording&) = delete;

    bool printed(const QString& text) const
    {
        return printer().Canvas().FirstText(text) != nullptr;
    }

private:
    static ui::TPrinter& printer() { return ui::Printer(); }
};
