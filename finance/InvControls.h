#pragma once
// Builders of the investment form's recurring controls.
#include "ui/ControlBuilders.h"
#include "ui/Controls.h"

// A label of fixed size at its place.
inline TLabel* InvNewLabel(QWidget* parent, const QString& name, const QString& caption, int left,
                           int top, int width)
{
    TLabel* l = ui::NewControl<TLabel>(parent, name);
    l->SetAutoSize(false);
    l->SetBounds(left, top, width, 18);
    l->SetCaption(caption);
    return l;
}

// A count from 1 to max with its caption on the left, preset 1.
inline TSpinEdit* InvNewCountSpin(QWidget* parent, const QString& name, const char* caption,
                                  int max, int top)
{
    InvNewLabel(parent, name + QStringLiteral("Label"), QString::fromUtf8(caption), 4, top + 2,
                250);
    TSpinEdit* s = ui::NewControl<TSpinEdit>(parent, name);
    s->SetMinValue(1);
    s->SetMaxValue(max);
    s->SetValue(1);
    s->SetBounds(256, top, 50, 22);
    return s;
}
