#include "mathematics/zins.h"

#include "shell/TopicState.h"

InterestState Interest;

void InterestState::Reset()
{
    *this = InterestState{};
}

namespace {
const bool zinsResetRegistered = (RegisterStateReset([] { Interest.Reset(); }), true);
}  // namespace
