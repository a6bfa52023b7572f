#pragma once
// A created and shown cost form on a clean program state, for the widget
// tests of its sub-programs.
#include "costs/Kostenrechnung.h"
#include "costs/U_Kosten1.h"
#include "costs/tests/KostenFormActions.h"
#include "shell/ReWeQuit.h"
#include "testsupport/TopicFormFixture.h"

class KostenFormFixture : public testsupport::TopicFormFixture<TFormKosten>,
                          protected KostenFormActions {
protected:
    KostenFormFixture() : TopicFormFixture(&RegisterKostenrechnung, FormKosten, ReWeQuitConfirmed) {}
};
