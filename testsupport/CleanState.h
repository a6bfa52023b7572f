#pragma once
// Program-start state for every test of the shell and the topics: the
// chart window's and the menu's registries are emptied, the shared loan
// data, quit bytes and print-layout flags cleared, and every topic state
// that registered its reset (shell/TopicState.h) reset. Header only: it
// is used by tests that link the shell anyway.

#include "shell/ChartRegistry.h"
#include "shell/LoanData.h"
#include "shell/TopicState.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "testsupport/Readability.h"

#include <gtest/gtest.h>

namespace testsupport {

inline void ResetAllState()
{
    ChartRegistry::Clear();
    ClearMenuTopics();
    ClearLoanData();
    ChartQuitConfirmed = false;
    ForceLandscape = FirstColLeft = SecondColLeft = false;
    ResetTopicStates();
}

// Base of a test fixture: the state is reset before and after each test.
// The visible forms are audited for readability after each processEvents()
// of the test, the chart window's recorded sheet at the end.
class CleanState : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        WatchScreens(true);
    }
    void TearDown() override
    {
        WatchScreens(false);
        if (FormDiagramm && FormDiagramm->Blatt)
            CheckLastingSheet(FormDiagramm->Blatt->Canvas(), FormDiagramm->Blatt);
        ResetAllState();
    }
};

}  // namespace testsupport
