/*
 * Defines the quit flag that the cost topic points to; it starts false.
 */
#include "costs/ReWeQuit.h"

bool ReWeQuitConfirmed = false;
