#pragma once
// A topic form created and shown on a clean program state, with the menu
// window standing by (German regional settings, program and data folders
// set), for the widget tests of a topic. Header only, for tests that link
// the topic and the shell.
#include "rtl/Regional.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"

#include <QApplication>
#include <QPointer>

namespace testsupport {

// Form: the topic's form class; registerTopic: its registration; reference:
// its global form pointer; quitByte: the byte its close handler tests.
template <class Form>
class TopicFormFixture : public CleanState {
protected:
    TopicFormFixture(void (*registerTopic)(), Form*& reference, bool& quitByte)
        : registerTopic_(registerTopic), reference_(reference), quitByte_(quitByte)
    {}

    void SetUp() override
    {
        CleanState::SetUp();
        rtl::SetFormatSettings(rtl::GermanSettings());
        menu = new TAboutBox();
        menu->ProgramDir = QStringLiteral("/opt/quarvel");
        menu->DataDir = QStringLiteral("/home/lern/quarvel");
        AboutBox = menu;
        registerTopic_();
        reference_ = CreateForm<Form>();
        form = reference_;
        testing_ui::showActive(form);
    }

    void TearDown() override
    {
        quitByte_ = true;  // lets the form go without a question
        delete form.data();
        delete menu;
        AboutBox = nullptr;
        CleanState::TearDown();
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    TAboutBox* menu = nullptr;
    QPointer<Form> form;

private:
    void (*registerTopic_)();
    Form*& reference_;
    bool& quitByte_;
};

}  // namespace testsupport
