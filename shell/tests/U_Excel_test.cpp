// Grid export: the cell rules, read back from the written workbook by an
// independent reader, and the start/failure path of the export.
#include "shell/U_Excel.h"

#include "rtl/Regional.h"
#include "ui/Dialogs.h"
#include "ui/Grid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testsupport/DiskFull.h"
#include "testsupport/TempDocuments.h"
#include "testsupport/TestFiles.h"

#include <climits>
#include <map>
#include <optional>

namespace {

// The cells of a workbook's first sheet as an outside reader sees them.
struct ReadCell {
    // isNumber is true when the reader saw an int or float; then number holds the value and text
    // stays empty. Otherwise number is 0 and text holds the value as a string.
    bool isNumber = false;
    double number = 0;
    QString text;
};
using ReadSheet = std::map<std::pair<int, int>, ReadCell>;  // (row, column), both from 1

// The system's python first: a python3 earlier on PATH (a user's own build)
// may lack the distribution's openpyxl. -I keeps the user's python settings
// and packages out.
QString FindPythonWithReader()
{
    // The candidates are tried in this order. The first whose "import openpyxl" exits normally
    // with code 0 within 30 seconds is used. If none does, the result is empty, and HaveReader
    // turns that into a test failure.
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-I"), QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        // A crash, a timeout or a nonzero exit code all count as "no reader". A python without the
        // module fails the import and exits with a nonzero code.
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0)
            return python;
    }
    // An empty string means no usable reader; callers test it with isEmpty, never by running it.
    return {};
}

const QString& PythonWithReader()
{
    // A function-local static, so the probe runs at most once per test process, and every
    // fixture's SetUp reuses its answer instead of starting python again.
    static const QString python = FindPythonWithReader();
    return python;
}

std::optional<ReadSheet> ReadBack(const QString& python, const QString& path)
{
    // The script opens the workbook named by sys.argv[1] and reads only its first sheet. It skips
    // cells whose value is None and prints one JSON list of [row, column, isNumber, number, text]
    // entries. Rows and columns are openpyxl's, counted from 1.
    const QString script = QStringLiteral(
        "import sys, json, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "out = []\n"
        "for row in ws.iter_rows():\n"
        "    for c in row:\n"
        "        if c.value is not None:\n"
        "            num = isinstance(c.value, (int, float))\n"
        "            out.append([c.row, c.column, num, c.value if num else 0, '' if num else str(c.value)])\n"
        "print(json.dumps(out))\n");
    QProcess reader;
    // With -c, the arguments after the script text reach it as sys.argv[1] onward, so path becomes
    // the workbook to load. -I keeps the user's environment out, as in the probe.
    reader.start(python, {QStringLiteral("-I"), QStringLiteral("-c"), script, path});
    // A timeout or nonzero exit adds a non-fatal failure carrying the reader's stderr. It then
    // returns nullopt, so each caller's ASSERT_TRUE(sheet) stops the test there.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << "reader failed: " << reader.readAllStandardError().toStdString();
        return std::nullopt;
    }
    ReadSheet sheet;
    // Output that is not a JSON array yields an empty array and so an empty sheet. A missing cell
    // then shows up in the lookups below.
    const QJsonArray all = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    for (const auto& item : all) {
        const QJsonArray a = item.toArray();
        // Each entry maps its 1-based (row, column) to a ReadCell built from the remaining three
        // fields, in the order the script prints them.
        sheet[{a[0].toInt(), a[1].toInt()}] = ReadCell{a[2].toBool(), a[3].toDouble(), a[4].toString()};
    }
    return sheet;
}

// A grid held in a plain table, rows of cells.
ExcelGridSource SourceOf(const QList<QStringList>& rows, int fixedRows, int fixedCols)
{
    // The row count is the number of lists and the column count is the width of the first row
    // only, so every row is taken to be as wide as the first. An empty table gives 0 x 0.
    ExcelGridSource s;
    s.RowCount = int(rows.size());
    s.ColCount = rows.isEmpty() ? 0 : int(rows[0].size());
    s.FixedRows = fixedRows;
    s.FixedCols = fixedCols;
    // The callback takes (column, row), the grid's order, and indexes rows[r][c]. It captures the
    // table by value, so the returned source does not depend on the caller's list.
    s.Cell = [rows](int c, int r) { return rows[r][c]; };
    return s;
}

class ExcelExport : public ::testing::Test {
protected:
    // Tests that need no reader, such as the unwritable and full-disk ones, run even when python_
    // is empty; tests that need one call HaveReader themselves.
    void SetUp() override
    {
        python_ = PythonWithReader();
        ASSERT_TRUE(dir_.isValid());
    }
    // The reader is installed with the build tools (scripts/setup); a
    // machine without it fails here rather than skipping the workbook checks.
    ::testing::AssertionResult HaveReader() const
    {
        // Returning an AssertionResult lets ASSERT_TRUE(HaveReader()) print the install hint as
        // the failure message.
        if (!python_.isEmpty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "no python3 with openpyxl to read the workbook back: install python3-openpyxl";
    }
    // Every test gets its own temporary directory, which is removed together with the fixture.
    QString path(const QString& name) const { return dir_.filePath(name); }

    QString python_;
    QTemporaryDir dir_;
    // German settings: GridToExcelCells reads "1.234,50" with a decimal comma and a thousands
    // point, as the cases below rely on.
    const rtl::TFormatSettings german_ = rtl::GermanSettings();
};

TEST_F(ExcelExport, CellRulesReadBackFromTheWorkbook)
{
    ASSERT_TRUE(HaveReader());
    struct Case {
        const char* name;
        QString cell;
        // For example, "-1.234,50 €" is expected as the number -1234.5, but "1.234,50" with no
        // currency is expected to stay the text "1.234,50".
        std::optional<double> number;  // else the text below
        QString text;
    };
    const QString euro = QStringLiteral(" \u20AC");
    const QList<Case> cases = {
        {"amount with currency", QStringLiteral("1.234,50") + euro, 1234.5, {}},
        {"negative amount with currency", QStringLiteral("-1.234,50") + euro, -1234.5, {}},
        {"amount without currency keeps its dots", QStringLiteral("1.234,50"), std::nullopt,
         QStringLiteral("1.234,50")},
        {"negative decimal", QStringLiteral("-12,5"), -12.5, {}},
        {"blanks and tabs trimmed", QStringLiteral("  7,25\t "), 7.25, {}},
        {"whole number", QStringLiteral("42"), 42.0, {}},
        {"hyphenated word", QStringLiteral("Soll-Ist"), std::nullopt, QStringLiteral(" Soll-Ist")},
        {"formula-like text", QStringLiteral("=A1+1"), std::nullopt, QStringLiteral(" =A1+1")},
        {"plain word", QStringLiteral("Summe"), std::nullopt, QStringLiteral("Summe")},
        {"text after the amount is cut", QStringLiteral("12,00") + euro + QStringLiteral(" je Stück"),
         12.0, {}},
    };
    // One data row per case below a fixed header row; column 0 is fixed.
    QList<QStringList> rows = {{QStringLiteral("Fall"), QStringLiteral("Betrag") + euro}};
    // Column 0, a fixed column, holds the case name, and column 1 holds the cell under test. Case
    // i lands in grid row i + 1.
    for (const Case& c : cases)
        rows.append({QString::fromUtf8(c.name), c.cell});
    // This last row's fixed column holds an amount with currency, and its data cell is empty.
    rows.append({QStringLiteral("5,00") + euro, QString()});  // fixed column: not cut

    const QString file = path(QStringLiteral("rules.xlsx"));
    // One fixed row and one fixed column: the header row and the name column are written as they
    // stand.
    ASSERT_TRUE(WriteExcelWorkbook(GridToExcelCells(SourceOf(rows, 1, 1), german_), file));
    const auto sheet = ReadBack(python_, file);
    ASSERT_TRUE(sheet);

    // Workbook row 1, column 2 is grid row 0, column 1. The caption ends with the currency, yet as
    // a fixed cell it stays text.
    const ReadCell& header = sheet->at({1, 2});
    EXPECT_FALSE(header.isNumber);
    EXPECT_EQ(header.text, QStringLiteral("Betrag") + euro) << "header caption must stay whole";

    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Grid row i + 1 becomes workbook row i + 2 and grid column 1 becomes column 2. For
        // example, the first case (i = 0) is read at (2, 2).
        const auto it = sheet->find({i + 2, 2});
        ASSERT_NE(it, sheet->end());
        EXPECT_EQ(it->second.isNumber, c.number.has_value());
        if (c.number)
            EXPECT_DOUBLE_EQ(it->second.number, *c.number);
        else
            EXPECT_EQ(it->second.text, c.text);
    }
    // With ten cases, the grid rows are header 0, cases 1 to 10 and the extra row 11, so last is
    // 12 in workbook numbering.
    const int last = int(cases.size()) + 2;
    EXPECT_EQ(sheet->at({last, 1}).text, QStringLiteral("5,00") + euro);
    // The reader leaves out None cells, so a count of 0 means the empty string was written as no
    // cell at all.
    EXPECT_EQ(sheet->count({last, 2}), 0u) << "an empty cell stays empty";
}

TEST_F(ExcelExport, GridOfThreeRowsAndFourColumnsFillsRowsOneToThree)
{
    ASSERT_TRUE(HaveReader());
    // Three rows of four: row 0 holds the captions "Kopf 1" to "Kopf 4", and every other cell
    // holds r * 10 + c as text.
    TStringGrid grid(nullptr);
    grid.SetColCount(4);
    grid.SetRowCount(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            grid.SetCells(c, r, r == 0 ? QStringLiteral("Kopf %1").arg(c + 1) : QString::number(r * 10 + c));

    const QString file = path(QStringLiteral("grid.xlsx"));
    ASSERT_TRUE(WriteExcelWorkbook(GridToExcelCells(GridSourceOf(grid), german_), file));
    const auto sheet = ReadBack(python_, file);
    ASSERT_TRUE(sheet);
    // 3 x 4 = 12 cells. Together with the bounds below, this shows that nothing is shifted by a
    // row or a column.
    ASSERT_EQ(sheet->size(), 12u);
    for (const auto& [pos, cell] : *sheet) {
        EXPECT_GE(pos.first, 1);
        EXPECT_LE(pos.first, 3);
        EXPECT_GE(pos.second, 1);
        EXPECT_LE(pos.second, 4);
    }
    EXPECT_EQ(sheet->at({1, 1}).text, QStringLiteral("Kopf 1"));
    EXPECT_EQ(sheet->at({1, 4}).text, QStringLiteral("Kopf 4"));
    // Workbook (3, 4) is grid row 2, column 3, so 2 * 10 + 3 = 23, written as a number.
    EXPECT_DOUBLE_EQ(sheet->at({3, 4}).number, 23.0);
}

TEST_F(ExcelExport, UnwritableWorkbookReportsFailure)
{
    // The folder does not exist, so WriteExcelWorkbook returns false without creating it.
    EXPECT_FALSE(WriteExcelWorkbook({{ExcelCell::OfText(QStringLiteral("x"))}},
                                    path(QStringLiteral("no/such/folder/t.xlsx"))));
}

// The export writes a fresh workbook and hands it to the opener.
TEST_F(ExcelExport, ExportOpensAFreshWorkbookEachTime)
{
    // Qt's test mode points the standard locations at test folders, so the exports do not write
    // into the real user folders.
    QStandardPaths::setTestModeEnabled(true);
    const ExcelGridSource grid = SourceOf({{QStringLiteral("A"), QStringLiteral("1,5")}}, 1, 0);

    QStringList opened;
    // SetExcelOpener hands back the opener it replaces, and it is put back at the end. This opener
    // only records the path and reports success.
    const ExcelOpener previous = SetExcelOpener([&](const QString& p) {
        opened.append(p);
        return true;
    });
    // 0644: what the owner can write, everyone can read.
    const QFileDevice::Permissions asOtherFiles = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther;
    {
        // The umask is fixed at 022 within this block, so the expected mode does not depend on the
        // machine running the test.
        testsupport::Umask mask(022);
        ui::DialogScript script;
        ExportGridToExcel(grid, QStringLiteral("Umsatz"));
        ExportGridToExcel(grid, QStringLiteral("Umsatz"));
        // The opener reported success, so no message is shown.
        EXPECT_TRUE(script.shown().isEmpty());
    }
    ASSERT_EQ(opened.size(), 2);
    // Two exports with the same title still get two distinct paths.
    EXPECT_NE(opened[0], opened[1]) << "each export gets its own file";
    for (const QString& p : opened) {
        EXPECT_TRUE(QFileInfo(p).size() > 0) << p.toStdString();
        EXPECT_EQ(testsupport::FileMode(p), asOtherFiles) << "readable as a PDF is, not 0600";
        QFile::remove(p);
    }
    // Puts back the opener this test replaced.
    SetExcelOpener(previous);
}

// Nothing opens workbooks: each export stays in the documents folder,
// named after the grid's title and numbered, and the message says where.
TEST_F(ExcelExport, WithoutAnOpenerTheWorkbookStaysWhereTheMessageSays)
{
    ASSERT_TRUE(HaveReader());
    // A temporary documents folder. Documents() is where the exports below are expected to stay.
    const testsupport::TempDocuments home;
    // An opener that reports failure takes the path where the workbook is kept and a message names
    // it.
    const ExcelOpener previous = SetExcelOpener([](const QString&) { return false; });
    TStringGrid grid(nullptr);
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetFixedRows(1);
    grid.SetCells(0, 0, QStringLiteral("Anlage"));
    grid.SetCells(1, 0, QStringLiteral("Kosten"));
    grid.SetCells(0, 1, QStringLiteral("Presse"));
    grid.SetCells(1, 1, QStringLiteral("1.250,00 \u20AC"));
    struct Case {
        QString title, file;
    };
    // The cases share one folder and run in order. The second "KOSTENVERGLEICH" finds the first
    // file present and gets "-2". "/" in a title becomes "_", and an empty title gives "Tabelle".
    const Case cases[] = {
        {QStringLiteral("KOSTENVERGLEICH"), QStringLiteral("KOSTENVERGLEICH.xlsx")},
        {QStringLiteral("KOSTENVERGLEICH"),
         QStringLiteral("KOSTENVERGLEICH-2.xlsx")},  // the first stays
        {QStringLiteral("Soll/Ist"), QStringLiteral("Soll_Ist.xlsx")},
        {QString(), QStringLiteral("Tabelle.xlsx")},
    };
    const testsupport::Umask mask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        ui::DialogScript script;
        ExportGridToExcel(grid, c.title);
        ASSERT_EQ(script.shown().size(), 1);
        const QString file = home.Documents().filePath(c.file);
        // The message ends with the path in native separators.
        EXPECT_EQ(script.last().text,
                  QStringLiteral("Excel konnte nicht gestartet werden.\n\nDie Tabelle wurde "
                                 "gespeichert:\n") +
                      QDir::toNativeSeparators(file));
        const auto sheet = ReadBack(python_, file);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->at({1, 2}).text, QStringLiteral("Kosten"));
        EXPECT_EQ(sheet->at({2, 1}).text, QStringLiteral("Presse"));
        // "1.250,00 €" in a non-fixed cell is read back as the number 1250.
        EXPECT_DOUBLE_EQ(sheet->at({2, 2}).number, 1250.0);
        EXPECT_EQ(testsupport::FileMode(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    SetExcelOpener(previous);
}

// A full disk: the old workbook stays as it was, and the export says which
// file could not be written rather than blaming the spreadsheet program.
TEST_F(ExcelExport, FullDiskKeepsTheOldWorkbookAndNamesTheFile)
{
    // Cells given directly, without the grid conversion.
    const QList<QList<ExcelCell>> cells = {{ExcelCell::OfText(QStringLiteral("Umsatz")), ExcelCell::OfNumber(12.5)}};
    const QString file = path(QStringLiteral("alt.xlsx"));
    // Existing content, to check that a failed write leaves it untouched.
    testsupport::WriteAll(file, "old workbook");
    {
        // While DiskFull is in scope, writing runs out of space, and the write must report false.
        testsupport::DiskFull full(300);
        EXPECT_FALSE(WriteExcelWorkbook(cells, file));
    }
    EXPECT_EQ(testsupport::ReadAll(file), "old workbook");
    // QDir::Hidden is included, so a leftover hidden temporary file would show up here too. Only
    // the old workbook may remain.
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("alt.xlsx")});

    QStandardPaths::setTestModeEnabled(true);
    bool opened = false;
    // The assignment's value, true, is also returned as the opener's success. The flag shows
    // whether the opener was ever reached.
    const ExcelOpener previous = SetExcelOpener([&](const QString&) { return opened = true; });
    {
        ui::DialogScript script;
        testsupport::DiskFull full(300);
        ExportGridToExcel(SourceOf({{QStringLiteral("A"), QStringLiteral("1,5")}}, 1, 0),
                          QStringLiteral("Umsatz"));
        // Exactly one message: the write error, with no second one about opening.
        ASSERT_EQ(script.shown().size(), 1);
        const QString text = script.last().text;
        // The message starts with the file and names its .xlsx path, rather than blaming the start
        // of the spreadsheet program.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Die Datei "))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral(".xlsx konnte nicht geschrieben werden."))) << text.toStdString();
    }
    // A failed write never reaches the opener.
    EXPECT_FALSE(opened);
    SetExcelOpener(previous);
}

TEST(IntToRealTest, ExactForTheWholeRange)
{
    // A double holds every 32-bit int exactly. Both ends of the range, 2147483647 and -2147483648,
    // must come back unchanged.
    EXPECT_EQ(IntToReal(0), 0.0);
    EXPECT_EQ(IntToReal(-7), -7.0);
    EXPECT_EQ(IntToReal(INT_MAX), 2147483647.0);
    EXPECT_EQ(IntToReal(INT_MIN), -2147483648.0);
}

}  // namespace
