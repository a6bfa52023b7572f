#pragma once
// Short builders for the controls a form creates in its constructor, so that
// each form does not grow its own copies. Every control gets its name first:
// tests and the help contexts find controls by name.
#include "ui/Controls.h"
#include "ui/FocusGuard.h"

#include <QIcon>
#include <QStringList>
#include <QStyle>
#include <span>

namespace ui {

// A named control of type C on parent.
template <class C>
C* NewControl(QWidget* parent, const QString& name)
{
    auto* c = new C(parent);
    c->SetName(name);
    return c;
}

// A named panel aligned in its parent; a height of 0 keeps the default.
inline TPanel* NewPanel(QWidget* parent, const QString& name, TAlign align, int height = 0)
{
    auto* p = NewControl<TPanel>(parent, name);
    if (height > 0)
        p->SetHeight(height);
    p->SetAlign(align);
    return p;
}

// A hidden, empty top panel that holds the place of a sub-program still to
// come (its help context already answers F1).
inline TPanel* NewPlaceholderPanel(QWidget* parent, const QString& name, int helpContext = 0)
{
    TPanel* p = NewPanel(parent, name, alTop, 40);
    if (helpContext)
        p->SetHelpContext(helpContext);
    p->Hide();
    return p;
}

// A button of any of the button kinds at its place.
template <class B>
B* NewButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
             int width, int height = 25)
{
    auto* b = NewControl<B>(parent, name);
    b->SetCaption(caption);
    b->SetBounds(left, top, width, height);
    return b;
}

// A square picture button with its hint.
inline TSpeedButton* NewSpeedButton(QWidget* parent, const QString& name, int left, int top,
                                    int size, const QString& hint, const QIcon& glyph)
{
    auto* b = NewControl<TSpeedButton>(parent, name);
    b->SetBounds(left, top, size, size);
    b->SetHint(hint);
    b->SetGlyph(glyph);
    return b;
}

// One button of a bar of buttons; texts in UTF-8, a null hint sets none.
struct BarButtonSpec {
    TButton*& button;
    const char* name;
    const char* caption;
    const char* hint;
    int left, top, width, height;
};

// The buttons of a form's top bar, each stored where its spec points; the
// bar is marked as a top bar (ui/FocusGuard.h).
void NewBarButtons(QWidget* bar, std::span<const BarButtonSpec> specs);

// A radio group with its caption, columns and items.
inline TRadioGroup* NewRadioGroup(QWidget* parent, const QString& name, const QString& caption,
                                  int columns, const QStringList& items)
{
    auto* g = NewControl<TRadioGroup>(parent, name);
    g->SetCaption(caption);
    g->SetColumns(columns);
    g->SetItems(items);
    return g;
}

// One of the style's standard pictures (the platform's stock icons).
QIcon StandardIcon(QStyle::StandardPixmap which);

}  // namespace ui
