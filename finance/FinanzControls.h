#pragma once
// Small builders shared by the finance form's panels.
#include "ui/ControlBuilders.h"
#include "ui/Controls.h"

#include <QStyle>

namespace finanz {

// A caption label at (left, top + 3) and its edit right of it.
inline TEdit* LabelledEdit(QWidget* parent, const QString& editName, const QString& caption,
                           int left, int top, int labelWidth, int editWidth = 110,
                           TLabel** label = nullptr)
{
    auto* l = ui::NewControl<TLabel>(parent, editName + QStringLiteral("Label"));
    l->SetAutoSize(false);
    l->SetBounds(left, top + 3, labelWidth, 18);
    l->SetCaption(caption);
    if (label)
        *label = l;
    auto* e = ui::NewControl<TEdit>(parent, editName);
    e->SetBounds(left + labelWidth + 4, top, editWidth, 23);
    return e;
}

// A button-bar speed button with picture and caption.
inline TSpeedButton* CaptionSpeedButton(QWidget* parent, const QString& name,
                                        const QString& caption, int left, int top, int width,
                                        const QString& hint, QStyle::StandardPixmap icon)
{
    TSpeedButton* b = ui::NewSpeedButton(parent, name, left, top, 27, hint, ui::StandardIcon(icon));
    b->SetCaption(caption);
    b->SetWidth(width);
    return b;
}

// A fixed label: caption on the left, value label (returned) right of it.
inline TLabel* ValueLabel(QWidget* parent, const QString& name, const QString& caption, int left,
                          int top, int captionWidth, int valueWidth,
                          TLabel** captionLabel = nullptr)
{
    auto* c = ui::NewControl<TLabel>(parent, name + QStringLiteral("Caption"));
    c->SetAutoSize(false);
    c->SetBounds(left, top, captionWidth, 18);
    c->SetCaption(caption);
    if (captionLabel)
        *captionLabel = c;
    auto* v = ui::NewControl<TLabel>(parent, name);
    v->SetAutoSize(false);
    v->SetBounds(left + captionWidth + 4, top, valueWidth, 18);
    return v;
}

}  // namespace finanz
