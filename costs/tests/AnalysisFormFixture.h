#pragma once
// A created cost or production form, not yet shown, for the tests of the
// form and its break-even analysis ("Kostenanalyse"), which both forms carry.
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/TopicFormFixture.h"

#include <QString>

template <class Form>
class AnalysisFormFixture : public testsupport::TopicFormFixture<Form> {
protected:
    AnalysisFormFixture(void (*registerTopic)(), Form*& reference, bool& quitByte)
        : testsupport::TopicFormFixture<Form>(registerTopic, reference, quitByte,
                                              {.shown = false, .quitLeftOver = true})
    {}

    void ShowForm() { testing_ui::showActive(this->form); }

    // Opens "Kostenanalyse" and evaluates the four texts by the buttons.
    void Evaluate(const QString& p, const QString& kv, const QString& kf, const QString& cap)
    {
        this->form->ButtonKosten->Click();
        this->form->Edit1Ana->SetText(p);
        this->form->Edit2Ana->SetText(kv);
        this->form->Edit3Ana->SetText(kf);
        this->form->Edit4Ana->SetText(cap);
        this->form->BitBtnAna->Click();
    }
};
