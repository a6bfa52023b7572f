#pragma once
// The ABC analysis of a material file: ranking by falling consumption
// value, the 75/95 classification, one list per group, the summary of the
// three groups. The ranking, the rule and the group sums are the shared
// engine's (shared/umsatz.h); what is this topic's own is the grid layout,
// the texts and the summary sheet. Plain computation; the procurement form
// shows the results.
#include "procurement/U_beschaffung.h"

#include "shared/SheetLayout.h"
#include "shared/umsatz.h"

#include <array>

// Unit-level values of the ABC panel; they outlive the form, so the chart
// window can redraw the curve and the summary can be printed after the
// panel was left.
struct MaterialAbcState {
    QString MaterialFileName;           // full path of the file in use
    bool MaterialFileAssigned = false;  // a file was chosen since the panel opened
    int MaterialCount = 0;              // records of the file at the last step
    // Ranking = MaterialRanking, Letters = AbcLetters,
    // GroupShares = AbcGroupShares (engine's AbcShareIndex order).
    AbcState Abc;
    std::array<bool, 3> AbcGroupDone{};  // group tables shown since the last whole list

    void Reset() { *this = MaterialAbcState{}; }
};

// The materials as the engine's records: key Verbrauchswert, quantity
// Verbrauch, the whole name.
class MaterialAbcSource : public AbcSource {
public:
    explicit MaterialAbcSource(const QList<TMaterialSatz>& materials) : materials_(materials) {}
    int Count() const override { return int(materials_.size()); }
    QString Name(int no) const override { return materials_[no - 1].Materialart; }
    double Key(int no) const override { return materials_[no - 1].Verbrauchswert; }
    double Quantity(int no) const override { return materials_[no - 1].Verbrauch; }

private:
    const QList<TMaterialSatz>& materials_;
};

AbcInstance MaterialAbcInstance();

// Every record in file order, sorted by falling consumption value.
QList<AbcRankEntry> RankMaterials(const QList<TMaterialSatz>& materials);

// One list step: mode 0 the whole list (new letters, group sums cleared,
// AbcGroupDone cleared, also when the guard stops it), 1 … 3 the group A,
// B or C (its two sums, its AbcGroupDone). Needs s.Abc.Ranking.
struct MaterialAbcStep {
    KostenGridTable Grid;             // three header rows, then the rows written
    std::optional<QString> Overflow;  // the guard's message when the list stopped early
    QString Ausgabe;                  // LabelAusgabe
    QString Anteil;                   // LabelAnteil
};
MaterialAbcStep RunAbcStep(const QList<TMaterialSatz>& materials, MaterialAbcState& s, int mode);

// Mode 4: the cumulative shares after B and after C, and the summary table
// as drawn on the sheet (world x -10 … 10, y -2 … 5).
SheetLayout ShowAbcSummary(MaterialAbcState& s);
