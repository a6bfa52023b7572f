/*
 * Keeps the decision table's figures in step with the texts of its two grids. The cell texts are
 * the source: CheckETabelleCellText decides what is refused, and both StoreETabelleCell (one cell
 * on Enter) and EvaluateETabelle (all cells) read values from them into ETabelleState. Both paths
 * then rewrite the sum row through EtabelleWritePointSums, which sums the stored values rather
 * than the texts. The file keeps every cell of the input grid as one line in column-major order.
 * Loading checks the bytes, the line count and every figure on a copy before it replaces the
 * caller's grid.
 */
#include "distribution/Etabelle_Rules.h"

#include "rtl/CodePage.h"
#include "rtl/Format.h"
#include "rtl/RecordFile.h"
#include "rtl/TextFile.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr int etabelleWeightCol = 2;
constexpr int etabelleFirstPointsCol = 3;
constexpr int etabelleSumRow = 1;
constexpr int etabelleFirstCriterionRow = 2;

// Only the weight and points columns hold figures; the number and name columns are free text.
bool EtabelleIsValueCol(int col)
{
    return col >= etabelleWeightCol && col < ETabelleCols;
}

// A whole number, or 0 for any other text.
int EtabelleValueOf(const QString& text)
{
    // The text is trimmed first, so " 7 " reads as 7, while an empty cell or "x" reads as 0.
    int v = 0;
    return rtl::TryStrToInt(rtl::Trim(text), v) ? v : 0;
}

// Right-aligns the figure in the width of the pattern, e.g. "%6d" with 42 gives four blanks and
// then 42.
QString EtabelleNum(const char* pattern, int value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

// Fills the sum row of the input grid from the stored values: the weight total goes under column 2
// and each alternative's point total under columns 3..6.
void EtabelleWritePointSums(const ETabelleState& s, ETabelleGrid& grid)
{
    int weightSum = 0;
    for (int w : s.Weights)
        weightSum += w;
    grid.at(etabelleWeightCol, etabelleSumRow) = EtabelleNum("%6d", weightSum);
    for (int a = 0; a < ETabelleAlternatives; ++a) {
        int sum = 0;
        for (int p : s.Points[a])
            sum += p;
        grid.at(etabelleFirstPointsCol + a, etabelleSumRow) = EtabelleNum("%6d", sum);
    }
}

}  // namespace

// Returns a message only for a figure that must be refused; what happens to the cell is left to
// the caller.
std::optional<QString> CheckETabelleCellText(int col, const QString& text)
{
    // Criterion names and row numbers are never examined.
    if (!EtabelleIsValueCol(col))
        return std::nullopt;
    const QString t = rtl::Trim(text);
    // An empty cell passes, and the readers below count it as 0.
    if (t.isEmpty())
        return std::nullopt;
    const bool weight = col == etabelleWeightCol;
    const QString rangeMessage = weight ? QStringLiteral("Zahl muss zwischen 1 und 100 liegen!")
                                        : QStringLiteral("Zahl muss zwischen 1 und 10 liegen!");
    int v = 0;
    if (!rtl::TryStrToInt(t, v)) {
        // Too many digits for a whole number is still a number above the bound.
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        // For example, "+12345678901" gets the range message, while "abc" or "3,5" gets the
        // request for a natural number.
        if (digits.match(t).hasMatch())
            return rangeMessage;
        return QStringLiteral("Bitte natürliche Zahl eingeben!");
    }
    // Accepted are 0..100 for a weight and 0..10 for points, so 11 points or a weight of -3 get
    // the range message.
    if (v < 0 || v > (weight ? 100 : 10))
        return rangeMessage;
    return std::nullopt;
}

// Writes only fixed texts: the headings of row 0, the "Nr." and "Summen" labels of row 1 and the
// numbers 1..12 in column 0. No figure cell is touched, so the loader can call this after
// replacing the grid.
void WriteETabelleHeadings(ETabelleGrid& grid, ETabelleWeightedGrid& weighted)
{
    static const char* const letters[ETabelleAlternatives] = {"  A", "  B", "  C", "  D"};
    grid.at(0, 1) = QStringLiteral("Nr.");
    for (int r = 1; r <= ETabelleCriteria; ++r)
        grid.at(0, r + 1) = EtabelleNum("%5d", r);
    grid.at(1, 0) = QStringLiteral(" Entscheidungskriterien ");
    grid.at(1, 1) = QString(54, QLatin1Char(' ')) + QStringLiteral("Summen");
    grid.at(etabelleWeightCol, 0) = QStringLiteral("Gewicht");
    for (int a = 0; a < ETabelleAlternatives; ++a) {
        grid.at(etabelleFirstPointsCol + a, 0) = QString::fromLatin1(letters[a]);
        // The weighted grid has no number, name or weight columns, so its column a is alternative
        // a directly.
        weighted.at(a, 0) = QString::fromLatin1(letters[a]);
    }
}

// Handles a single cell: it re-reads that cell's text, stores its value, refreshes the weighted
// cells of that row and rewrites the input grid's sum row.
void StoreETabelleCell(ETabelleState& s, ETabelleGrid& grid, ETabelleWeightedGrid& weighted,
                       ETabelleCell cell)
{
    // Headings, the sum row and the number and name columns store nothing.
    if (!EtabelleIsValueCol(cell.col) || cell.row < etabelleFirstCriterionRow ||
        cell.row >= ETabelleRows)
        return;
    // Row 2 maps to criterion index 0.
    const int i = cell.row - etabelleFirstCriterionRow;
    // A refused figure (a weight of 1000) counts nothing in the sums.
    const int value = CheckETabelleCellText(cell.col, grid.at(cell.col, cell.row))
                          ? 0
                          : EtabelleValueOf(grid.at(cell.col, cell.row));
    // A new weight changes the weighted points of all four alternatives in the row. Their weighted
    // sums are blanked rather than recomputed here, and EvaluateETabelle writes them again.
    if (cell.col == etabelleWeightCol) {
        s.Weights[i] = value;
        for (int a = 0; a < ETabelleAlternatives; ++a) {
            s.WeightedPoints[a][i] = s.Points[a][i] * value;
            weighted.at(a, cell.row) = EtabelleNum("%6d", s.WeightedPoints[a][i]);
            weighted.at(a, etabelleSumRow) = QStringLiteral(" ");
        }
    } else {
        // Column 3 is alternative A (index 0) and column 6 is D; e.g. 7 points under a weight of 5
        // give 35 weighted points.
        const int a = cell.col - etabelleFirstPointsCol;
        s.Points[a][i] = value;
        s.WeightedPoints[a][i] = value * s.Weights[i];
        weighted.at(a, cell.row) = EtabelleNum("%6d", s.WeightedPoints[a][i]);
    }
    // The sums come from the state, so a cell changed but not yet stored with Enter still counts
    // with its last stored value.
    EtabelleWritePointSums(s, grid);
}

std::optional<ETabelleCell> NextETabelleCell(ETabelleCell cell)
{
    // Along the criterion's row, as Tab goes: name, weight, A..D, then the
    // next criterion's name.
    if (cell.col < ETabelleCols - 1)
        return ETabelleCell{cell.col + 1, cell.row};
    // After column 6 the cursor goes to the name column of the next row, skipping the row number;
    // row 13, column 6 has no next cell.
    if (cell.row < ETabelleRows - 1)
        return ETabelleCell{1, cell.row + 1};
    return std::nullopt;
}

std::optional<ETabelleCellError> FirstRefusedETabelleCell(const ETabelleGrid& grid)
{
    // What was refused while typing stays in the cell as typed; it must not
    // enter a result as a figure of its own.
    for (int row = etabelleFirstCriterionRow; row < ETabelleRows; ++row) {
        // Within a row the weight is checked before A..D, so the cell reported is the leftmost
        // refused one of the topmost row.
        for (int col = etabelleWeightCol; col < ETabelleCols; ++col) {
            if (const auto message = CheckETabelleCellText(col, grid.at(col, row)))
                return ETabelleCellError{*message, {col, row}};
        }
    }
    return std::nullopt;
}

// Recomputes everything from the cell texts. The check comes first, so the state and both grids
// stay untouched when a cell is refused.
std::optional<ETabelleCellError> EvaluateETabelle(ETabelleState& s, ETabelleGrid& grid,
                                                  ETabelleWeightedGrid& weighted)
{
    if (const auto error = FirstRefusedETabelleCell(grid))
        return error;
    for (int i = 0; i < ETabelleCriteria; ++i) {
        const int row = i + etabelleFirstCriterionRow;
        s.Weights[i] = EtabelleValueOf(grid.at(etabelleWeightCol, row));
        for (int a = 0; a < ETabelleAlternatives; ++a) {
            s.Points[a][i] = EtabelleValueOf(grid.at(etabelleFirstPointsCol + a, row));
            s.WeightedPoints[a][i] = s.Weights[i] * s.Points[a][i];
            weighted.at(a, row) = EtabelleNum("%5d", s.WeightedPoints[a][i]);
        }
    }
    // The input-grid sums are written first, then the weighted sum of each alternative; e.g.
    // weighted points 35 and 20 give 55.
    EtabelleWritePointSums(s, grid);
    for (int a = 0; a < ETabelleAlternatives; ++a) {
        int sum = 0;
        for (int w : s.WeightedPoints[a])
            sum += w;
        weighted.at(a, etabelleSumRow) = EtabelleNum("%6d", sum);
    }
    // Among these functions, only a complete evaluation sets this flag and only ClearETabelle
    // clears it.
    s.DecisionDataEntered = true;
    return std::nullopt;
}

// Column 0 keeps its row numbers and row 0 its headings; only criteria, figures and sums are
// replaced by a single blank.
void ClearETabelle(ETabelleState& s, ETabelleGrid& grid, ETabelleWeightedGrid& weighted)
{
    const QString blank = QStringLiteral(" ");
    for (int col = 1; col < ETabelleCols; ++col)
        for (int row = etabelleFirstCriterionRow; row < ETabelleRows; ++row)
            grid.at(col, row) = blank;
    // Starts at column 2, so the "Summen" label in column 1 of row 1 stays.
    for (int col = etabelleWeightCol; col < ETabelleCols; ++col)
        grid.at(col, etabelleSumRow) = blank;
    for (int a = 0; a < ETabelleAlternatives; ++a)
        for (int row = etabelleSumRow; row < ETabelleRows; ++row)
            weighted.at(a, row) = blank;
    s.Weights.fill(0);
    for (auto& p : s.Points)
        p.fill(0);
    for (auto& w : s.WeightedPoints)
        w.fill(0);
    s.DecisionDataEntered = false;
}

// The criterion number is the row minus one, e.g. a refusal in row 5 names "Kriterium 4".
std::optional<QString> ETabelleFileRefusal(const ETabelleGrid& grid)
{
    if (const auto refused = FirstRefusedETabelleCell(grid))
        return QStringLiteral("Kriterium %1: ")
                   .arg(refused->cell.row - etabelleFirstCriterionRow + 1) +
               refused->message;
    return std::nullopt;
}

// Writes in column-major order, all 14 rows of column 0 and then column 1 and so on, headings and
// sums included. On a write failure false is returned and why is left untouched.
bool SaveETabelleFile(const QString& path, const ETabelleGrid& grid, QString* why)
{
    // What the loader refuses is not written.
    if (const auto refusal = ETabelleFileRefusal(grid)) {
        if (why)
            *why = *refusal;
        return false;
    }
    QStringList lines;
    lines.reserve(ETabelleFileLines);
    for (int col = 0; col < ETabelleCols; ++col)
        for (int row = 0; row < ETabelleRows; ++row)
            lines.append(grid.at(col, row));
    return rtl::SaveLines(path, lines);
}

// Nothing in grid changes until every check has passed, because the lines go into a copy first.
bool LoadETabelleFile(const QString& path, ETabelleGrid& grid, ETabelleWeightedGrid& weighted,
                      QString* why)
{
    // Puts the refusal into why when it is given and returns false, so each check can end in one
    // return.
    const auto refuse = [why](const QString& refusal) {
        if (why)
            *why = refusal;
        return false;
    };
    // A save writes the 98 cells as lines of characters of the code page:
    // anything else (control bytes, undefined bytes, another number of
    // lines) is no table and leaves the grid as it was.
    QByteArray bytes;
    if (!rtl::ReadFileBytes(path, bytes))
        return refuse(QStringLiteral("Die Datei kann nicht gelesen werden."));
    if (!bytes.endsWith("\r\n"))  // every line a save writes ends with CR LF: cut off
        return refuse(QStringLiteral("Die Datei ist unvollständig."));
    // The code page's undefined bytes decode to control characters too.
    const QString text = rtl::FromWindows1252(bytes);
    // CR and LF are the line ends themselves; any other control character, a tab among them,
    // refuses the file.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && c != u'\r' && c != u'\n')
            return refuse(QStringLiteral("Die Datei enthält Zeichen, die kein Text sind."));
    const QStringList lines = rtl::SplitLines(text);
    // The count must be exactly 98, so a file of 97 or 99 lines is refused with the expected count
    // in the message.
    if (lines.size() != ETabelleFileLines)
        return refuse(QStringLiteral("Die Datei hat nicht die %1 Zeilen einer "
                                     "Entscheidungstabelle.")
                          .arg(ETabelleFileLines));
    // The copy is filled in the same column-major order the save uses.
    ETabelleGrid read = grid;
    for (int col = 0; col < ETabelleCols; ++col)
        for (int row = 0; row < ETabelleRows; ++row)
            read.at(col, row) = lines[col * ETabelleRows + row];
    // A weight or points the entry would refuse is no table either.
    if (const auto refusal = ETabelleFileRefusal(read))
        return refuse(*refusal);
    // The caller's grid is replaced only now. No state value is read or set here, and the weighted
    // figures stay as they were until the next evaluation.
    grid = read;
    // The headings are written again, so any heading texts the file held are replaced.
    WriteETabelleHeadings(grid, weighted);
    return true;
}

// Builds the print layout. Input column c becomes print column c and weighted column a becomes
// print column 7 + a. Grid row r becomes print row r + 1, below a row of labels.
ETabellePrintGrid BuildETabellePrintGrid(const ETabelleGrid& grid,
                                         const ETabelleWeightedGrid& weighted)
{
    ETabellePrintGrid p;
    for (auto& col : p.cells)
        col[0] = QStringLiteral(" ");
    p.cells[2][0] = QStringLiteral("Gewichtung");
    // Column 9 lies among the weighted alternatives, which fill print columns 7..10.
    p.cells[9][0] = QStringLiteral("ENTSCHEIDUNGSALTERNATIVEN");
    auto copyRow = [&](int from, int to) {
        for (int c = 0; c < ETabelleCols; ++c)
            p.cells[c][to] = grid.at(c, from);
        for (int a = 0; a < ETabelleAlternatives; ++a)
            p.cells[ETabelleCols + a][to] = weighted.at(a, from);
    };
    for (int r = 0; r < ETabelleRows; ++r)
        copyRow(r, r + 1);
    // Rows 1..14 take grid rows 0..13, and row 15 repeats the sum row (grid row 1) at the foot.
    copyRow(etabelleSumRow, 15);
    return p;
}
