#pragma once
// Grid export to a spreadsheet and the whole-number conversion the topics
// use in their computations.
//
// The export builds a new workbook cell by cell, writes it to a fresh file
// in the user's cache folder and opens it with the desktop's spreadsheet
// program (without one, the workbook is kept in the documents folder). The
// cell rules are kept apart (ConvertGridCell, GridToExcelCells) so they can
// be checked without a file, and WriteExcelWorkbook writes to a given path
// without opening anything.

#include "rtl/Regional.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class TStringGrid;

// What one sheet cell receives: a number, or a text (an empty text leaves
// the cell empty).
struct ExcelCell {
    bool IsNumber = false;
    double Number = 0.0;
    QString Text;

    static ExcelCell OfNumber(double v) { return {true, v, {}}; }
    static ExcelCell OfText(const QString& t) { return {false, 0.0, t}; }
    bool operator==(const ExcelCell&) const = default;
};

// A grid as the export reads it: sizes, fixed rows and columns and the
// text of each cell (column, row; both from 0).
struct ExcelGridSource {
    int RowCount = 0;
    int ColCount = 0;
    int FixedRows = 0;
    int FixedCols = 0;
    std::function<QString(int col, int row)> Cell;
    // Columns whose data cells go over as the text shown, never as a
    // number (a list "4,10" is no decimal figure).
    QList<int> TextCols;
};

ExcelGridSource GridSourceOf(const TStringGrid& grid);

// One cell by the export rules: trimmed; in a data cell (outside the fixed
// rows and columns) holding the currency text (rtl::CurrencySuffix: " €"
// under German settings), the text before it with the
// thousands separators removed; a number by the regional settings becomes a
// number; any other text containing "+", "-" or "=" gets a leading blank so
// the spreadsheet does not read it as a formula.
ExcelCell ConvertGridCell(const QString& cell, bool dataCell, const QString& currencyText,
                          const rtl::TFormatSettings& settings);

// All cells, rows outer and columns inner: result[r][c] for grid row r and
// column c (sheet row r + 1, column c + 1).
QList<QList<ExcelCell>> GridToExcelCells(const ExcelGridSource& grid,
                                         const rtl::TFormatSettings& settings);

// Writes the cells into a new workbook with one sheet, replacing path.
// False when the workbook cannot be written completely (path then stays
// as it was).
bool WriteExcelWorkbook(const QList<QList<ExcelCell>>& cells, const QString& path);

// Opens a written workbook for the user; false when nothing could open it.
using ExcelOpener = std::function<bool(const QString& path)>;
// Replaces the opener (tests); an empty function restores the desktop's
// spreadsheet program. Returns the previous opener (empty for the default).
ExcelOpener SetExcelOpener(ExcelOpener opener);

// Exports the grid under the regional settings in force: writes a fresh
// workbook in the user's cache folder and opens it. A workbook that cannot
// be written is reported with its name. When nothing opens it, it moves to
// the user's documents folder, named after the grid's title ("Tabelle"
// without one) and numbered past files that exist, and the message
// "Excel konnte nicht gestartet werden" says where it is.
void ExportGridToExcel(const TStringGrid& grid, const QString& title);
void ExportGridToExcel(const ExcelGridSource& grid, const QString& title);

// Exact: every 32-bit value has a double of the same value.
double IntToReal(std::int32_t n);
