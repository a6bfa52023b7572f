#include "shell/U_Excel.h"

#include "rtl/CurrencyText.h"
#include "rtl/Format.h"
#include "rtl/Paths.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"
#include "ui/Dialogs.h"
#include "ui/Grid.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <xlsxwriter.h>

namespace {

const QString kStartFailed = QStringLiteral("Excel konnte nicht gestartet werden");
const QString kKeptAt = QStringLiteral("%1.\n\nDie Tabelle wurde gespeichert:\n%2");
const QString kNotWritten = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.");
const char kSheetMimeType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

ExcelOpener& CustomOpener()
{
    static ExcelOpener opener;
    return opener;
}

// xdg-open starts even when no program is registered for the file type and
// fails only later, out of our sight; so ask the desktop first whether a
// spreadsheet program is registered at all. Without xdg-mime we cannot
// tell and leave it to the open call.
bool SpreadsheetProgramRegistered()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(kSheetMimeType)});
    if (!query.waitForStarted(5000))
        return true;
    if (!query.waitForFinished(10000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    return !QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().isEmpty();
}

bool OpenWithDesktop(const QString& path)
{
    if (!SpreadsheetProgramRegistered())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool OpenWorkbook(const QString& path)
{
    const ExcelOpener& custom = CustomOpener();
    return custom ? custom(path) : OpenWithDesktop(path);
}

QString ExportFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/Export");
}

// A fresh, unused file name in the export folder; empty when none can be
// made there.
QString FreshWorkbookPath(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return {};
    return rtl::ReserveNewFile(folder + QStringLiteral("/Tabelle-XXXXXX.xlsx"));
}

void RemoveQuietly(const QString& path)
{
    if (!path.isEmpty())
        QFile::remove(path);
}

// A workbook nothing could open stays for the user: in the documents
// folder, named after the grid's title. Where it is now (the export
// folder when it cannot be moved).
QString KeepForTheUser(const QString& path, const QString& title)
{
    const QString kept =
        rtl::FreshDocumentsFile(title, QStringLiteral("xlsx"), QStringLiteral("Tabelle"));
    return QFile::rename(path, kept) ? kept : path;
}

// The workbook library is loaded when the first workbook is written, so
// the program starts without it and the libraries it brings along.
struct XlsxLibrary {
    decltype(&workbook_new) workbookNew = nullptr;
    decltype(&workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&worksheet_write_number) writeNumber = nullptr;
    decltype(&worksheet_write_string) writeString = nullptr;
    decltype(&workbook_close) close = nullptr;
};

template <class F>
void Resolve(QLibrary& library, const char* name, F& function)
{
    function = reinterpret_cast<F>(library.resolve(name));
}

// Null when the library cannot be loaded.
const XlsxLibrary* Xlsx()
{
    static const XlsxLibrary* loaded = []() -> const XlsxLibrary* {
        static QLibrary library(QStringLiteral(XLSXWRITER_LIBRARY));
        static XlsxLibrary x;
        if (!library.load())
            return nullptr;
        Resolve(library, "workbook_new", x.workbookNew);
        Resolve(library, "workbook_add_worksheet", x.addWorksheet);
        Resolve(library, "worksheet_write_number", x.writeNumber);
        Resolve(library, "worksheet_write_string", x.writeString);
        Resolve(library, "workbook_close", x.close);
        const bool all =
            x.workbookNew && x.addWorksheet && x.writeNumber && x.writeString && x.close;
        return all ? &x : nullptr;
    }();
    return loaded;
}

}  // namespace

ExcelCell ConvertGridCell(const QString& cell, bool dataCell, const QString& currencyText,
                          const rtl::TFormatSettings& settings)
{
    QString s = rtl::Trim(cell);
    // An empty currency text would match every cell and cut it away.
    if (dataCell && !currencyText.isEmpty()) {
        const qsizetype at = s.indexOf(currencyText);
        if (at >= 0) {
            s = at > 0 ? s.left(at) : s.mid(currencyText.size());
            if (!settings.ThousandSeparator.isNull())
                s.remove(settings.ThousandSeparator);
        }
    }
    double value = 0.0;
    if (rtl::TryStrToFloat(s, value, settings))
        return ExcelCell::OfNumber(value);
    if (s.contains(u'+') || s.contains(u'-') || s.contains(u'='))
        return ExcelCell::OfText(QLatin1Char(' ') + s);
    return ExcelCell::OfText(s);
}

QList<QList<ExcelCell>> GridToExcelCells(const ExcelGridSource& grid,
                                         const rtl::TFormatSettings& settings)
{
    const QString currency = rtl::CurrencySuffix(settings);
    QList<QList<ExcelCell>> rows;
    rows.reserve(qMax(grid.RowCount, 0));
    for (int r = 0; r < grid.RowCount; ++r) {
        QList<ExcelCell> row;
        row.reserve(qMax(grid.ColCount, 0));
        for (int c = 0; c < grid.ColCount; ++c) {
            const bool dataCell = c >= grid.FixedCols && r >= grid.FixedRows;
            const QString text = grid.Cell(c, r);
            ExcelCell cell = ConvertGridCell(text, dataCell, currency, settings);
            if (cell.IsNumber && dataCell && grid.TextCols.contains(c))
                cell = ExcelCell::OfText(rtl::Trim(text));
            row.append(cell);
        }
        rows.append(row);
    }
    return rows;
}

namespace {

// A workbook is a zip archive, which ends with its central directory's end
// record: a file cut short (a full disk) lacks it.
bool EndsAsZip(const QString& path)
{
    QByteArray bytes;
    return rtl::ReadFileBytes(path, bytes) && bytes.right(22 + 0xFFFF).contains("PK\x05\x06");
}

bool WriteWorkbookFile(const QList<QList<ExcelCell>>& cells, const QString& path)
{
    const XlsxLibrary* xlsx = Xlsx();
    if (!xlsx)
        return false;
    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook* workbook = xlsx->workbookNew(fileName.constData());
    if (!workbook)
        return false;
    lxw_worksheet* sheet = xlsx->addWorksheet(workbook, "Tabelle1");
    bool ok = sheet != nullptr;
    for (qsizetype r = 0; ok && r < cells.size(); ++r) {
        const QList<ExcelCell>& row = cells[r];
        for (qsizetype c = 0; ok && c < row.size(); ++c) {
            const ExcelCell& cell = row[c];
            lxw_error err = LXW_NO_ERROR;
            if (cell.IsNumber) {
                err = xlsx->writeNumber(sheet, lxw_row_t(r), lxw_col_t(c), cell.Number, nullptr);
            } else if (!cell.Text.isEmpty()) {
                const QByteArray utf8 = cell.Text.toUtf8();
                err =
                    xlsx->writeString(sheet, lxw_row_t(r), lxw_col_t(c), utf8.constData(), nullptr);
            }
            ok = err == LXW_NO_ERROR;
        }
    }
    // Closing writes the file and frees the workbook, also after a failure.
    const lxw_error closed = xlsx->close(workbook);
    return ok && closed == LXW_NO_ERROR && EndsAsZip(path);
}

}  // namespace

bool WriteExcelWorkbook(const QList<QList<ExcelCell>>& cells, const QString& path)
{
    // The library writes a file of its own: a scratch file, which replaces
    // path only when complete.
    return rtl::WriteFileProducedBy(path, [&cells](const QString& scratch) {
        return WriteWorkbookFile(cells, scratch);
    });
}

ExcelOpener SetExcelOpener(ExcelOpener opener)
{
    ExcelOpener previous = std::move(CustomOpener());
    CustomOpener() = std::move(opener);
    return previous;
}

ExcelGridSource GridSourceOf(const TStringGrid& grid)
{
    ExcelGridSource source;
    source.RowCount = grid.RowCount();
    source.ColCount = grid.ColCount();
    source.FixedRows = grid.FixedRows();
    source.FixedCols = grid.FixedCols();
    source.Cell = [&grid](int col, int row) { return grid.Cells(col, row); };
    return source;
}

void ExportGridToExcel(const ExcelGridSource& grid, const QString& title)
{
    const QList<QList<ExcelCell>> cells = GridToExcelCells(grid, rtl::FormatSettings());
    const QString folder = ExportFolder();
    const QString path = FreshWorkbookPath(folder);
    if (path.isEmpty() || !WriteExcelWorkbook(cells, path)) {
        RemoveQuietly(path);
        const QString name = path.isEmpty() ? folder + QStringLiteral("/Tabelle.xlsx") : path;
        ui::ShowMessage(kNotWritten.arg(QDir::toNativeSeparators(name)));
        return;
    }
    if (!OpenWorkbook(path))
        ui::ShowMessage(
            kKeptAt.arg(kStartFailed, QDir::toNativeSeparators(KeepForTheUser(path, title))));
}

void ExportGridToExcel(const TStringGrid& grid, const QString& title)
{
    ExportGridToExcel(GridSourceOf(grid), title);
}

double IntToReal(std::int32_t n)
{
    return static_cast<double>(n);
}
