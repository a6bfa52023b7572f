#pragma once
// What every topic form's frame sets up the same way: the form's look, the
// three picture buttons at the left of its top bar, the grid, sheet and memo
// of its result area, and the program's folders. Each form still names its
// controls and hands in its own texts, places and handlers.
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QString>
#include <QStringList>
#include <functional>

class TBlatt;

// Name, caption, bold 11-pixel Arial, the design client size (the form is
// shown maximised) and the help context of a topic form.
void SetUpTopicForm(TForm& form, const QString& name, const QString& caption, int helpContext);

// The data and program folders the menu was started with; empty without a menu.
QString TopicDataDir();
QString TopicProgramDir();

// Where the picture buttons of a top bar stand: the first at left, each next
// one step further right, all size pixels square.
struct TopicBarLayout {
    int left, step, top, size;
};
inline constexpr TopicBarLayout kTallTopicBar{6, 30, 4, 27};
inline constexpr TopicBarLayout kSlimTopicBar{2, 25, 1, 23};

// A picture button of the top bar: where it is stored, its name, hint and click.
struct TopicBarButton {
    TSpeedButton*& button;
    QString name;
    QString hint;
    std::function<void()> onClick;
};

// The leave and help buttons a form names itself, then "SpeedButton3", the
// help on working the exercises; bar is marked as the form's top bar.
void NewTopicBarButtons(QWidget* bar, const TopicBarLayout& layout, const TopicBarButton& leave,
                        const TopicBarButton& help, TSpeedButton*& exercises,
                        std::function<void()> onExercises);

// The memo over the form that introduces a sub-program: read-only, with a
// vertical scroll bar, filling the form, centred unless told, and hidden.
TMemo* NewTopicMemo(QWidget* form, std::function<void()> onClick, bool centred = true);

// A white panel holding a sheet that fills it, both named; the panel starts
// hidden. A height of 0 keeps the panel's default.
TBlatt* NewSheetPanel(QWidget* parent, TPanel*& panel, const QString& panelName, TAlign align,
                      int height, const QString& sheetName);

// The result grid "StringGrid", filling its panel, rows 21 pixels high.
TStringGrid* NewResultGrid(QWidget* panel);
