#pragma once
// A refused input: the message to show and the field to focus.
#include <QString>

template <class Field>
struct FieldError {
    QString message;
    Field focus;
};
