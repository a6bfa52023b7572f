#pragma once
// Builders the tabs of the mathematics form share.
#include "ui/ControlBuilders.h"

#include <QStringList>

namespace matheui {

inline TLabel* Label(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    auto* l = ui::NewControl<TLabel>(parent, name);
    l->SetCaption(caption);
    l->SetLeft(left);
    l->SetTop(top + 3);
    return l;
}

inline TEdit* Edit(QWidget* parent, const QString& name, int left, int top, int width = 120)
{
    auto* e = ui::NewControl<TEdit>(parent, name);
    e->SetBounds(left, top, width, 22);
    return e;
}

// An editable choice of the given counts, showing "1".
inline TComboBox* Choice(QWidget* parent, const QString& name, const QStringList& items, int left, int top)
{
    auto* c = ui::NewControl<TComboBox>(parent, name);
    c->SetStyle(csDropDown);
    c->SetItems(items);
    c->SetText(QStringLiteral("1"));
    c->SetBounds(left, top, 80, 22);
    return c;
}

inline TRadioGroup* Group(QWidget* parent, const QString& name, const QString& caption, const QStringList& items,
                          int left, int top, int width, int height, int columns = 1)
{
    auto* g = ui::NewRadioGroup(parent, name, caption, columns, items);
    g->SetBounds(left, top, width, height);
    return g;
}

// A header panel carrying the tab's title.
inline TPanel* Header(QWidget* parent, const QString& name, const QString& caption)
{
    TPanel* p = ui::NewPanel(parent, name, alTop, 26);
    p->SetCaption(caption);
    return p;
}

inline QStringList Counts4()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("12")};
}

inline QStringList Counts5()
{
    return Counts4() << QStringLiteral("360");
}

}  // namespace matheui
