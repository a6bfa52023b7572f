#pragma once
// The weighted decision table: cell checks while typing, storing a cell on
// Enter, the evaluation, clearing, the "*.eta" text file and the print grid.
// Plain computation on the grid texts; the form copies them to and from its
// string grids.
#include <QString>

#include <array>
#include <optional>

constexpr int ETabelleCriteria = 12;
constexpr int ETabelleAlternatives = 4;
constexpr int ETabelleCols = 7;   // input grid: Nr., criterion, weight, A..D
constexpr int ETabelleRows = 14;  // two heading rows, then criteria 1..12
constexpr int ETabelleFileLines = ETabelleCols * ETabelleRows;

// Cell texts of the input grid (column, row) and of the weighted grid.
struct ETabelleGrid {
    std::array<std::array<QString, ETabelleRows>, ETabelleCols> cells;
    QString& at(int col, int row) { return cells[col][row]; }
    const QString& at(int col, int row) const { return cells[col][row]; }
};
struct ETabelleWeightedGrid {
    std::array<std::array<QString, ETabelleRows>, ETabelleAlternatives> cells;
    QString& at(int col, int row) { return cells[col][row]; }
    const QString& at(int col, int row) const { return cells[col][row]; }
};

// The topic's values; criterion r (1..12) is index r - 1.
struct ETabelleState {
    std::array<int, ETabelleCriteria> Weights{};
    std::array<std::array<int, ETabelleCriteria>, ETabelleAlternatives> Points{};
    std::array<std::array<int, ETabelleCriteria>, ETabelleAlternatives> WeightedPoints{};
    bool DecisionDataEntered = false;
    void Reset() { *this = ETabelleState{}; }
};

struct ETabelleCell {
    int col = 0;
    int row = 0;
    bool operator==(const ETabelleCell&) const = default;
};

// A refused cell: the message and the cell that gets the cursor.
struct ETabelleCellError {
    QString message;
    ETabelleCell cell;
};

// Check of a weight (column 2) or points (columns 3..6) while typed: the
// message to show, or nothing when the text passes (empty passes, 0 passes;
// other columns are not examined).
std::optional<QString> CheckETabelleCellText(int col, const QString& text);

// Row numbers and headings of the input grid, headings of the weighted grid.
void WriteETabelleHeadings(ETabelleGrid& grid, ETabelleWeightedGrid& weighted);

// Enter in an editable cell: stores the cell's value and refreshes the sums
// and weighted cells it touches.
void StoreETabelleCell(ETabelleState& s, ETabelleGrid& grid, ETabelleWeightedGrid& weighted,
                       ETabelleCell cell);
// Where the cursor goes after Enter; nothing means "Ende Eingabe" gets the focus.
std::optional<ETabelleCell> NextETabelleCell(ETabelleCell cell);

// The first weight or points cell the check while typing refuses (criteria
// in order, weight before A..D), with that check's message.
std::optional<ETabelleCellError> FirstRefusedETabelleCell(const ETabelleGrid& grid);

// "Ende Eingabe": a refused cell (FirstRefusedETabelleCell) is reported and
// nothing is changed; otherwise every value is read (an empty cell counts as
// 0), the sums and weighted grid are written and DecisionDataEntered is set.
std::optional<ETabelleCellError> EvaluateETabelle(ETabelleState& s, ETabelleGrid& grid,
                                                  ETabelleWeightedGrid& weighted);

// "Löschen": criteria, weights, points and sums blanked, values zeroed.
void ClearETabelle(ETabelleState& s, ETabelleGrid& grid, ETabelleWeightedGrid& weighted);

// "*.eta": line 14 * c + r is cell (c, r). Saving writes aside and keeps the
// old file on failure. Loading reads the whole file first: a file that
// cannot be read, is cut off, has not exactly 98 lines or holds control
// characters or bytes the code page leaves undefined, or a weight or points
// cell the entry refuses, leaves the grid unchanged and returns false; on
// success the headings are written again. why (when given) tells what is
// wrong with a refused file.
// A table with a weight or points the entry refuses: the refusal naming
// the criterion; checked alike on saving and on loading.
std::optional<QString> ETabelleFileRefusal(const ETabelleGrid& grid);
// False (nothing written, the refusal in why) for such a table.
bool SaveETabelleFile(const QString& path, const ETabelleGrid& grid, QString* why = nullptr);
bool LoadETabelleFile(const QString& path, ETabelleGrid& grid, ETabelleWeightedGrid& weighted,
                      QString* why = nullptr);

// The printed grid: 11 columns x 16 rows, a heading row, both grids side by
// side, and their sum row once more at the end.
struct ETabellePrintGrid {
    std::array<std::array<QString, 16>, 11> cells;
    const QString& at(int col, int row) const { return cells[col][row]; }
};
ETabellePrintGrid BuildETabellePrintGrid(const ETabelleGrid& grid,
                                         const ETabelleWeightedGrid& weighted);
