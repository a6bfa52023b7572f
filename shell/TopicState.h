#pragma once
// The unit-level state of the topics lives for the whole run (the chart
// window redraws from it). Each topic keeps it in one struct with a
// Reset() and registers that reset here, so that tests can start every
// test from the program-start state without knowing the topics.

#include <functional>

// Registers the reset of one topic's state. Topics register from the unit
// that defines the state, so the reset is known wherever the state is.
void RegisterStateReset(std::function<void()> reset);
// Runs every registered reset.
void ResetTopicStates();
