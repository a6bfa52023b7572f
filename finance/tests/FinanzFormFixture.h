#pragma once
// A created topic form of the finance folder on a clean program state
// (German settings, a menu with its folders, an "AfA.ini"), for the widget
// tests of its sub-programs, and the printer's record. The form type, its
// global, its registration and its quit byte are the parameters.
#include "finance/Finanzierung.h"
#include "finance/U_finanz.h"
#include "rtl/Regional.h"
#include "rtl/TextFile.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/StandByMenu.h"
#include "ui/Printer.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

template <class Form, Form*& Global, void (*Register)(), bool& QuitConfirmed>
class FinanceFormFixtureOf : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        Register();
        menu = testsupport::NewStandByMenu(programDir.path(), QStringLiteral("/home/lern/quarvel"));
        writeAfa({"Höchstsatz", "25", "Vielfaches", "2", "Wortlaut", "das Doppelte"});
        createForm();
    }

    void TearDown() override
    {
        testsupport::CheckAtTearDown();  // the last screen, before the form goes
        QuitConfirmed = true;            // lets the form go without a question
        delete form.data();
        delete FormDiagramm;
        FormDiagramm = nullptr;
        testsupport::DeleteStandByMenu(menu);
        CleanState::TearDown();
    }

    void writeAfa(const QStringList& lines)
    {
        ASSERT_TRUE(rtl::SaveLines(programDir.filePath("AfA.ini"), lines));
    }

    void createForm()
    {
        QuitConfirmed = true;
        delete form.data();
        Global = CreateForm<Form>();
        form = Global;
    }

    void startPrinterRecord()
    {
        ui::TPrinter& p = ui::Printer();
        p.SetRecordingOnly(true);
        p.Canvas().SetRecording(true);
        p.Canvas().ClearRecord();
    }
    void stopPrinterRecord()
    {
        ui::Printer().Canvas().SetRecording(false);
        ui::Printer().SetRecordingOnly(false);
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }
    // The user's way to a button: focus it and press Enter.
    void pressWithEnter(QWidget* button)
    {
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(Focused(), button);
        testing_ui::enter();
        testing_ui::processEvents();
    }

    QTemporaryDir programDir;
    TAboutBox* menu = nullptr;
    QPointer<Form> form;
};

using FinanzFormFixture =
    FinanceFormFixtureOf<TFormFinanz, FormFinanz, RegisterFinanzierung, FinanzQuitConfirmed>;
