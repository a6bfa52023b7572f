#pragma once
// What the chart window needs from the topics, handed in by the topics
// themselves when they are built (at program start, from app/). The shell
// never includes a topic folder: the window asks this registry for the
// routine of a chart number or radio-group item, for the calling topic's
// name, form and quit byte, and for the few topic controls it reads.
// Anything nobody registered draws nothing / does nothing.
//
// Registering the same key again replaces the earlier entry.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace ChartRegistry {

using Routine = std::function<void()>;
// Reads a topic control that chooses between routines (an item index,
// the order-quantity model, a mode flag ...).
using Selector = std::function<int()>;

inline constexpr int AnyModule = -1;
inline constexpr int AnyVariant = -1;

// --- charts redrawn by number (ChartNo) --------------------------------------

// A chart number with one routine (e.g. 101 DrawSalesAgentCostChart).
void RegisterChart(quint16 chartNo, Routine draw);
// A chart number whose routine depends on a topic control: the selector
// gives the variant, each variant has its routine (e.g. 103 by the sales
// form's RadioGroupDBU item, 204 by OptModel, 303 by LeasingTaxMode).
// A variant without a routine draws nothing.
void RegisterChartSelector(quint16 chartNo, Selector selector);
void RegisterChartVariant(quint16 chartNo, int variant, Routine draw);
// Draws chart chartNo; false when nothing is registered for it.
bool DrawChart(quint16 chartNo);

// --- charts chosen in one of the window's radio groups -----------------------

enum class ChartGroup {
    Annui,    // RadioGroupAnnui: the loan-type comparison charts (finance)
    Bilanz,   // RadioGroupBilanz
    Guv,      // RadioGroupGuv
    Inv,      // RadioGroupInv: variant = investment method (group selector)
    Kosten,   // RadioGroupKosten: per ModuleNo 5, 1, 6
    ReWe,     // RadioGroupReWe
    Grafik,   // RadioGroupGrafik (cross-impact)
};

// moduleNo: for groups that several topics share (RadioGroupKosten);
// a routine registered for AnyModule serves every ModuleNo that has none
// of its own. variant: the value of the group's selector (RadioGroupInv:
// the method m read from the investment form); AnyVariant when the group
// has no selector.
void RegisterGroupChart(ChartGroup group, int item, Routine draw,
                        int moduleNo = AnyModule, int variant = AnyVariant);
void RegisterGroupSelector(ChartGroup group, Selector selector);
// Draws the routine of item for moduleNo; false when none is registered.
bool DrawGroupChart(ChartGroup group, int item, int moduleNo);

// --- the calling topic, per ModuleNo -----------------------------------------

struct ChartTopic {
    QString name;                   // "Absatz": named in the leave question
    Routine showForm;               // "Zurück zur Auswertung": show the topic form
    Routine closeForm;              // leaving for the menu: close the topic form
    bool* quitConfirmed = nullptr;  // byte the topic's close handler tests
    Routine chartHidden;            // runs when the window hides (cross-impact
                                    // rebuilds its tables)
};

void RegisterTopic(quint16 moduleNo, ChartTopic topic);
// One topic for a range of numbers (procurement uses 21 to 29).
void RegisterTopicRange(quint16 first, quint16 last, const ChartTopic& topic);
// nullptr when nobody registered moduleNo.
const ChartTopic* FindTopic(quint16 moduleNo);

// --- topic controls the window reads -----------------------------------------

// A counter the step buttons "<" and ">" move within 1 … *count; both
// point to unit-level values of the topic that live for the whole run.
struct StepCounter {
    qint32* current = nullptr;
    const qint32* count = nullptr;
};
// Investment: CurrentAlternative / AlternativeCount (any ModuleNo but 7).
void RegisterAlternativeCounter(StepCounter counter);
// Accounting (ModuleNo 7): SensitivityPeriod / BetriebPeriodCount; the
// window redraws chart 701 after a step.
void RegisterPeriodCounter(StepCounter counter);
StepCounter AlternativeCounter();
StepCounter PeriodCounter();

// Finance, for RadioGroupAnnui.
struct LoanChartHooks {
    std::function<bool()> annuityResultVisible;  // PanelAus of the finance form
    std::function<QString()> loanTypeCaption;    // chosen item of RadioGroupDarlehenArt
};
void RegisterLoanHooks(LoanChartHooks hooks);
const LoanChartHooks& LoanHooks();

// Cross-impact ("Vernaxis"), for PanelGrafikTitel / RadioGroupGrafik.
struct CrossImpactHooks {
    std::function<QStringList()> elementNames;  // items of ComboBoxZG
    std::function<QString()> elementText;       // text of ComboBoxZG
    std::function<int()> elementCount;          // ElementCount
    std::function<int()> detailIndex;           // DetailIndex of FormNetz
    std::function<void(int)> setDetailIndex;
    Routine drawDetail;                         // DrawRelativeIntensitiesDetail
};
void RegisterCrossImpactHooks(CrossImpactHooks hooks);
const CrossImpactHooks& CrossImpact();

// Forgets every registration (tests start from an empty registry).
void Clear();

}  // namespace ChartRegistry
