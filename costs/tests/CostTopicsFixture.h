#pragma once
// The three topics' forms as the menu opens them, on a clean program state,
// with a data folder of their own and the dialogs answered by a script;
// "Restart" stands for the program started again.
#include "costs/Absatz.h"
#include "costs/Kostenrechnung.h"
#include "costs/Produktion.h"
#include "costs/U_Kosten1.h"
#include "costs/U_Produkt.h"
#include "costs/absatz1.h"
#include "costs/absatzmittler.h"
#include "shell/ReWeQuit.h"
#include "shell/TopicState.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/StandByMenu.h"
#include "ui/Dialogs.h"

#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class CostTopicsFixture : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        menu = testsupport::NewStandByMenu(dir.path(), dir.path());
        RegisterKostenrechnung();
        RegisterProduktion();
        RegisterAbsatz();
    }

    void TearDown() override
    {
        CloseForms();
        testsupport::DeleteStandByMenu(menu);
        CleanState::TearDown();
    }

    void CloseForms()
    {
        ReWeQuitConfirmed = true;
        delete kosten.data();
        ChartQuitConfirmed = true;
        delete produktion.data();
        AbsatzQuitConfirmed = true;
        delete absatz.data();
    }

    // The program started again: no form, every topic's state as at start.
    void Restart()
    {
        CloseForms();
        ResetTopicStates();
    }

    TFormKosten* NewKosten()
    {
        FormKosten = CreateForm<TFormKosten>();
        kosten = FormKosten;
        testing_ui::showActive(kosten);
        return kosten;
    }

    TFormProduktion* NewProduktion()
    {
        FormProduktion = CreateForm<TFormProduktion>();
        produktion = FormProduktion;
        testing_ui::showActive(produktion);
        return produktion;
    }

    // The example plan of four activities, typed into the entry panel;
    // next steps to the following activity (">"), as the test presses it.
    void TypeExampleNetworkPlan(const std::function<void()>& next)
    {
        const QList<QStringList> entries = {
            {"Planung", "3", "2", "3"}, {"Bau", "4", "4"}, {"Einkauf", "2", "4"}, {"Abnahme", "1"}};
        for (int i = 0; i < entries.size(); ++i) {
            produktion->EditBezeichnung->SetText(entries[i][0]);
            produktion->EditDauer->SetText(entries[i][1]);
            for (int k = 0; k < ActivityListSize; ++k)
                produktion->SuccessorEdits[k]->SetText(entries[i].value(k + 2));
            if (i + 1 < entries.size())
                next();
        }
    }

    TFormAbsatz* NewAbsatzForm()
    {
        FormAbsatz = CreateForm<TFormAbsatz>();
        absatz = FormAbsatz;
        testing_ui::showActive(absatz);
        return absatz;
    }

    static void SetCells(TStringGrid* g, int col, int firstRow, const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            g->SetCells(col, firstRow + i, texts[i]);
    }

    static void SetRow(TStringGrid* g, int row, const QStringList& texts)
    {
        for (int c = 0; c < texts.size(); ++c)
            g->SetCells(c + 1, row, texts[c]);
    }

    // One of the article analyses shown afresh on a recording sheet.
    void ShowArticleAnalysis(int item)
    {
        absatz->Blatt->Canvas().SetRecording(true);
        absatz->Blatt->Canvas().ClearRecord();
        if (absatz->RadioGroupDBU->ItemIndex() == item) {
            absatz->RadioGroupDBUClick();
            return;
        }
        absatz->RadioGroupDBU->SetItemIndex(item);
        testing_ui::processEvents();
    }

    QTemporaryDir dir;
    TAboutBox* menu = nullptr;
    QPointer<TFormKosten> kosten;
    QPointer<TFormProduktion> produktion;
    QPointer<TFormAbsatz> absatz;
    ui::DialogScript script;
};
