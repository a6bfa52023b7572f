/*
 * Defines the quit byte and registers a reset that sets it false.
 */
#include "shell/ReWeQuit.h"

#include "shell/TopicState.h"

bool ReWeQuitConfirmed = false;

namespace {
const bool reWeQuitResetRegistered = (RegisterStateReset([] { ReWeQuitConfirmed = false; }), true);
} // namespace
