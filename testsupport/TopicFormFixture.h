#pragma once
// A topic form created and shown on a clean program state, with the menu
// window standing by (German regional settings, program and data folders
// set), for the widget tests of a topic. Header only, for tests that link
// the topic and the shell.
#include "rtl/Regional.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/StandByMenu.h"

#include <QApplication>
#include <QPointer>

namespace testsupport {

// How a fixture sets up and leaves its form.
struct TopicFormSetUp {
    bool shown = true;  // the form shown and active after SetUp
    bool quitLeftOver =
        false;  // the quit byte true before creation, a leftover of an earlier visit
    bool deletesChartWindow = false;  // the chart window the tests opened goes with the form
};

// Form: the topic's form class; registerTopic: its registration; reference:
// its global form pointer; quitByte: the byte its close handler tests.
template <class Form>
class TopicFormFixture : public CleanState {
protected:
    TopicFormFixture(void (*registerTopic)(), Form*& reference, bool& quitByte,
                     TopicFormSetUp setUp = {})
        : registerTopic_(registerTopic), reference_(reference), quitByte_(quitByte), setUp_(setUp)
    {}

    void SetUp() override
    {
        CleanState::SetUp();
        menu = testsupport::NewStandByMenu();
        registerTopic_();
        if (setUp_.quitLeftOver)
            quitByte_ = true;
        reference_ = CreateForm<Form>();
        form = reference_;
        if (setUp_.shown)
            testing_ui::showActive(form);
    }

    void TearDown() override
    {
        CheckAtTearDown();  // the last screen, before the form goes
        quitByte_ = true;   // lets the form go without a question
        delete form.data();
        if (setUp_.deletesChartWindow) {
            delete FormDiagramm;
            FormDiagramm = nullptr;
        }
        testsupport::DeleteStandByMenu(menu);
        CleanState::TearDown();
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    TAboutBox* menu = nullptr;
    QPointer<Form> form;

private:
    void (*registerTopic_)();
    Form*& reference_;
    bool& quitByte_;
    TopicFormSetUp setUp_;
};

}  // namespace testsupport
