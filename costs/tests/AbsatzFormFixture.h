#pragma once
// A created sales form on a clean program state, for the widget tests of
// its sub-programs: the menu with its folders, the topic registered, and
// helpers that fill and evaluate the first two sub-programs.
#include "costs/Absatz.h"
#include "costs/absatzmittler.h"
#include "rtl/Regional.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/TopicFormFixture.h"

#include <QApplication>

class AbsatzFormFixture : public testsupport::TopicFormFixture<TFormAbsatz> {
protected:
    AbsatzFormFixture()
        : TopicFormFixture(&RegisterAbsatz, FormAbsatz, AbsatzQuitConfirmed,
                           {.shown = false, .quitLeftOver = true, .deletesChartWindow = true})
    {}

    // Replaces the text of the focused edit by typing, then presses Enter.
    static void retype(const QString& text)
    {
        if (auto* e = dynamic_cast<TEdit*>(QApplication::focusWidget()))
            e->SetText(QString());
        testing_ui::type(text);
        testing_ui::enter();
    }

    void EvaluateAgent(const QStringList& texts)
    {
        form->ButtonAbsatzmittler->Click();
        TEdit* edits[] = {form->Edit1Absmitt, form->Edit2Absmitt, form->Edit3Absmitt,
                          form->Edit4Absmitt, form->Edit5Absmitt};
        for (int i = 0; i < 5; ++i)
            edits[i]->SetText(texts[i]);
        form->BitBtnZ2->Click();
    }

    void EvaluateBreakEven(const QStringList& texts)
    {
        form->ButtonGSA->Click();
        TEdit* edits[] = {form->Edit1GSA, form->Edit2GSA, form->Edit3GSA, form->Edit4GSA};
        for (int i = 0; i < 4; ++i)
            edits[i]->SetText(texts[i]);
        form->BitBtn7->Click();
    }

};
