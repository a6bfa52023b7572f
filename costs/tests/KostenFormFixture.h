#pragma once
// A created and shown cost form on a clean program state, for the widget
// tests of its sub-programs.
#include "costs/Kostenrechnung.h"
#include "costs/ReWeQuit.h"
#include "costs/U_Kosten1.h"
#include "rtl/Regional.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"

#include <QApplication>
#include <QPointer>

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

    TAboutBox* menu = nullptr;
    QPointer<TFormKosten> form;
};
