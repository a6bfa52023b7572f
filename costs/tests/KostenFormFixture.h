#pragma once
// A created and shown cost form on a clean program state, for the widget
// tests of its sub-programs.
#include "costs/Kostenrechnung.h"
#include "costs/ReWeQuit.h"
#include "costs/U_Kosten1.h"
#include "rtl/Regional.h"
#include "shell/U_Excel.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "ui/Printer.h"

#include <QApplication>
#include <QPointer>

#include <functional>

class KostenFormFixture : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        rtl::SetFormatSettings(rtl::GermanSettings());
        menu = new TAboutBox();
        menu->ProgramDir = QStringLiteral("/opt/quarvel");
        menu->DataDir = QStringLiteral("/home/lern/quarvel");
        AboutBox = menu;
        RegisterKostenrechnung();
        FormKosten = CreateForm<TFormKosten>();
        form = FormKosten;
        testing_ui::showActive(form);
    }

    void TearDown() override
    {
        ReWeQuitConfirmed = true;  // lets the form go without a question
        delete form.data();
        delete menu;
        AboutBox = nullptr;
        CleanState::TearDown();
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }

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

    TAboutBox* menu = nullptr;
    QPointer<TFormKosten> form;
};
