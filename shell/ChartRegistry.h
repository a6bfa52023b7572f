#pragma once
// What the chart window needs from the topics, handed in by the topics
// themselves when they are built (at program start, from app/). The shell
// never includes a topic folder and never tests a topic's number: the
// window asks this registry for the routine of a chart number or
// radio-group item, and for everything of the calling topic (ModuleNo,
// shell/ModuleNo.h): its name, form, quit byte, help, step buttons and
// the controls of the topic it reads. Anything nobody registered draws
// nothing / does nothing.
//
// Registering the same key again replaces the earlier entry.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class TBlatt;

namespace ChartRegistry {

using Routine = std::function<void()>;
// A chart routine draws on the sheet it is handed (the chart window's
// sheet when the window draws or redraws).
using ChartRoutine = std::function<void(TBlatt& sheet)>;
// Reads a topic control that chooses between routines (an item index,
// the order-quantity model, a mode flag ...).
using Selector = std::function<int()>;

inline constexpr int AnyModule = -1;
inline constexpr int AnyVariant = -1;

// --- charts redrawn by number (ChartNo) --------------------------------------

// A chart number with one routine (e.g. 101 DrawSalesAgentCostChart).
void RegisterChart(quint16 chartNo, ChartRoutine draw);
// A chart number whose routine depends on a topic control: the selector
// gives the variant, each variant has its routine (e.g. 103 by the sales
// form's RadioGroupDBU item, 204 by OptModel, 303 by LeasingTaxMode).
// A variant without a routine draws nothing.
void RegisterChartSelector(quint16 chartNo, Selector selector);
void RegisterChartVariant(quint16 chartNo, int variant, ChartRoutine draw);
// Draws chart chartNo on sheet; false when nothing is registered for it.
bool DrawChart(quint16 chartNo, TBlatt& sheet);

// --- charts chosen in one of the window's radio groups -----------------------

enum class ChartGroup {
    Annui,    // RadioGroupAnnui
    Bilanz,   // RadioGroupBilanz
    Guv,      // RadioGroupGuv
    Inv,      // RadioGroupInv
    Kosten,   // RadioGroupKosten (several topics)
    ReWe,     // RadioGroupReWe
    Grafik,   // RadioGroupGrafik on PanelGrafikTitel
};

// moduleNo: for groups that several topics share; a routine registered
// for AnyModule serves every ModuleNo that has none of its own. variant:
// the value of the group's selector (e.g. a method read from the topic's
// form); AnyVariant when the group has no selector.
void RegisterGroupChart(ChartGroup group, int item, ChartRoutine draw,
                        int moduleNo = AnyModule, int variant = AnyVariant);
void RegisterGroupSelector(ChartGroup group, Selector selector);
// Draws the routine of item for moduleNo on sheet; false when none is
// registered.
bool DrawGroupChart(ChartGroup group, int item, int moduleNo, TBlatt& sheet);

// --- the calling topic, per ModuleNo -----------------------------------------

// The help the window's help button opens: a file of the program folder
// (name without folder) at a context.
struct ChartHelp {
    QString file{};
    int context = 0;
};

// The step buttons "<" and ">": they move *current within 1 … *count;
// both point to unit-level values of the topic that live for the whole run.
struct StepButtons {
    qint32* current = nullptr;
    const qint32* count = nullptr;
    QString backHint{};  // hint of "<"
    QString nextHint{};  // hint of ">"
    // True: the chart is drawn again even when the counter stood at its
    // bound; false: a step that cannot move does nothing.
    bool redrawAtBound = false;
    // What is drawn after a step; empty: the window's redraw dispatch.
    ChartRoutine redraw{};
};

// PanelGrafikTitel: RadioGroupGrafik, a list (ComboBoxGrafik) and a
// "Detail" button, each shown with one item of the group.
struct ChoicePanel {
    int listItem = -1;                        // item that shows the list
    std::function<QStringList()> listItems{};  // its items ...
    std::function<QString()> listText{};       // ... and its text, read when shown
    int detailItem = -1;                      // item that shows "Detail"
    ChartRoutine detail{};                     // "Detail" clicked
};

struct ChartTopic {
    QString name{};                 // named in the leave question
    Routine showForm{};             // "Zurück zur Auswertung": show the topic form
    Routine closeForm{};            // leaving for the menu: close the topic form
    bool* quitConfirmed = nullptr;  // byte the topic's close handler tests
    Routine chartHidden{};          // runs when the window hides
    ChartHelp help{};               // empty file: the program's own help
    StepButtons steps{};
    // The caption a group gets before each draw; a null text keeps it.
    // The window leaves the investment and cost groups untitled: their
    // callers name them ("Investitionen", "Kostenrechnung").
    std::function<QString(ChartGroup)> groupCaption{};
    ChoicePanel choices{};
};

void RegisterTopic(quint16 moduleNo, ChartTopic topic);
// One topic for a range of numbers.
void RegisterTopicRange(quint16 first, quint16 last, const ChartTopic& topic);
// nullptr when nobody registered moduleNo.
const ChartTopic* FindTopic(quint16 moduleNo);

// Forgets every registration (tests start from an empty registry).
void Clear();

}  // namespace ChartRegistry
