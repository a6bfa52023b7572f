#pragma once
// A cost form on a scratch data folder with a dialog script, for the tests
// of the full-cost sub-programs.
#include "costs/Kostenrechnung.h"
#include "costs/U_Kosten1.h"
#include "costs/tests/KostenFormActions.h"
#include "rtl/Regional.h"
#include "shell/ReWeQuit.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/StandByMenu.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>

class VollkostenFormFixture : public testsupport::CleanState, protected KostenFormActions {
protected:
    // folder: below the topic's data folder, made for the files of a test.
    explicit VollkostenFormFixture(const char* folder) : folder_(QString::fromLatin1(folder)) {}

    void SetUp() override
    {
        CleanState::SetUp();
        menu = testsupport::NewStandByMenu(dir.path(), dir.path());
        RegisterKostenrechnung();
        FormKosten = CreateForm<TFormKosten>();
        form = FormKosten;
        QDir(dir.path()).mkpath(QStringLiteral("daten/kosten/") + folder_);
    }

    void TearDown() override
    {
        ReWeQuitConfirmed = true;
        delete form.data();
        testsupport::DeleteStandByMenu(menu);
        CleanState::TearDown();
    }

    // A file in the test's folder.
    QString DataPath(const QString& name) const
    {
        return dir.path() + QStringLiteral("/daten/kosten/") + folder_ + QStringLiteral("/") + name;
    }

    // "Kostenvergleich" of two plants, evaluated.
    void RunPlantComparison()
    {
        form->ButtonKostenVergleich->Click();
        TEdit* plants[] = {form->EditKostenVergleich1, form->EditKostenVergleich2,
                           form->EditKostenVergleich3, form->EditKostenVergleich4,
                           form->EditKostenVergleich5};
        const char* figures[] = {"1000", "5000", "3", "2000", "6"};
        for (int i = 0; i < 5; ++i)
            plants[i]->SetText(QString::fromLatin1(figures[i]));
        form->BitBtnKostenVergleichAusgabe->Click();
    }

    // "Vollkostenrechnung" -> "Betriebsabrechnungsbogen" -> n kinds -> "Eingabe".
    void OpenEntry(int kinds)
    {
        form->ButtonVK->Click();
        form->RadioGroupVK->SetItemIndex(0);
        form->SpinEditVoll1->SetValue(kinds);
        form->BitBtnBab1->Click();
    }

    // Kind k's cells: name, total, Material, Fertigung, Verwaltung, Vertrieb.
    void SetKind(int k, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            form->StringGrid->SetCells(c + 1, k + 1, cells[c]);
    }

    // FM, FL, Bestandsveränderung, SEK Fertigung, SEK Vertrieb.
    void SetReferences(const QStringList& texts)
    {
        TEdit* edits[] = {form->EditVoll11, form->EditVoll12, form->EditVoll13, form->EditVoll14,
                          form->EditVoll15};
        for (int i = 0; i < 5; ++i)
            edits[i]->SetText(texts.value(i));
    }

    QTemporaryDir dir;
    TAboutBox* menu = nullptr;
    QPointer<TFormKosten> form;
    ui::DialogScript script;

private:
    QString folder_;
};
