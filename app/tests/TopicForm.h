#pragma once
// A topic form as the menu creates and releases it, for tests over every
// topic. Mathematics and finance each define an AnnuityState of their own,
// so their headers are kept apart in separate sources.
#include "ui/Forms.h"

#include <QList>
#include <QString>

#include <functional>

struct TopicForm {
    QString name;
    void (*registerTopic)();
    std::function<TForm*()> create;
    std::function<void()> release;  // lets the form go without a question
};

template <class F>
TopicForm topic(const char* name, void (*registerTopic)(), F*& reference, bool& quitByte)
{
    return {QString::fromUtf8(name), registerTopic,
            [&reference] { return reference = CreateForm<F>(); },
            [&reference, &quitByte] {
                quitByte = true;
                delete reference;
                reference = nullptr;
            }};
}

TopicForm MatheTopicForm();

// Every topic the menu opens, in the menu's order.
QList<TopicForm> EveryTopicForm();
