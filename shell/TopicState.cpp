#include "shell/TopicState.h"

#include <vector>

namespace {

// Built on first use: topics register during static initialisation.
std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void RegisterStateReset(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}

void ResetTopicStates()
{
    for (const auto& reset : resets())
        reset();
}
