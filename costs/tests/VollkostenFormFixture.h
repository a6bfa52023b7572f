#pragma once
// A cost form on a scratch data folder with a dialog script, for the tests
// of the full-cost sub-programs.
#include "costs/Kostenrechnung.h"
#include "costs/ReWeQuit.h"
#include "costs/U_Kosten1.h"
#include "rtl/Regional.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

class VollkostenFormFixture : public testsupport::CleanState {
protected:
    // folder: below the topic's data folder, made for the files of a test.
    explicit VollkostenFormFixture(const char* folder) : folder_(QString::fromLatin1(folder)) {}

    void SetUp() override
    {
        CleanState::SetUp();
        rtl::SetFormatSettings(rtl::GermanSettings());
        menu = new TAboutBox();
        menu->ProgramDir = dir.path();
        menu->DataDir = dir.path();
        AboutBox = menu;
        RegisterKostenrechnung();
        FormKosten = CreateForm<TFormKosten>();
        form = FormKosten;
        QDir(dir.path()).mkpath(QStringLiteral("daten/kosten/") + folder_);
    }

    void TearDown() override
    {
        ReWeQuitConfirmed = true;
        delete form.data();
        delete menu;
        AboutBox = nullptr;
        CleanState::TearDown();
    }

    // A file in the test's folder.
    QString DataPath(const QString& name) const
    {
        return dir.path() + QStringLiteral("/daten/kosten/") + folder_ + QStringLiteral("/") + name;
    }

    QTemporaryDir dir;
    TAboutBox* menu = nullptr;
    QPointer<TFormKosten> form;
    ui::DialogScript script;

private:
    QString folder_;
};
