#pragma once
// A row of captioned buttons with hints, as the procurement panels lay
// them out: one line per button instead of one block each.
#include "ui/ControlBuilders.h"

#include <initializer_list>

struct BeschButtonSpec {
    TBitBtn*& button;
    const char* name;
    const char* caption;  // UTF-8
    const char* hint;     // UTF-8
    int left, width;
};

inline void NewBeschButtonRow(QWidget* parent, int top, int height, std::initializer_list<BeschButtonSpec> specs)
{
    for (const BeschButtonSpec& s : specs) {
        s.button = ui::NewButton<TBitBtn>(parent, QString::fromLatin1(s.name), QString::fromUtf8(s.caption),
                                          s.left, top, s.width, height);
        s.button->SetHint(QString::fromUtf8(s.hint));
    }
}
