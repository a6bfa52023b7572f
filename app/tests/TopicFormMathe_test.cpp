// The mathematics form for the tests over every topic (compiled on its own,
// see TopicForm.h).
#include "app/tests/TopicForm.h"
#include "mathematics/Wirtschaftsmathematik.h"
#include "mathematics/wimathe.h"

TopicForm MatheTopicForm()
{
    return topic("Wirtschaftsmathematik", RegisterWirtschaftsmathematik, FormMathe,
                 MatheQuitConfirmed);
}
