#include "ui/Printer.h"

#include "rtl/Paths.h"
#include "rtl/RecordFile.h"
#include "rtl/Rounding.h"
#include "rtl/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>

namespace ui {

namespace {

std::function<void(const TPrinter&)>& recordedDocumentCheck()
{
    static std::function<void(const TPrinter&)> check;
    return check;
}

// The canvas font starts as the canvas default at 8 points, the usual
// size of a printer canvas before anyone sets it.
constexpr int kDefaultFontPoints = 8;

// A PDF file as its writer ends it: the offset after "startxref" points at
// the cross-reference table and "%%EOF" closes the file. A file cut short
// anywhere (a full disk) fails one of these.
bool IsCompletePdf(const QByteArray& pdf)
{
    static const QRegularExpression tail(
        QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    if (!pdf.startsWith("%PDF-"))
        return false;
    const QRegularExpressionMatch m = tail.match(QString::fromLatin1(pdf.right(64)));
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const qsizetype xref = m.captured(1).toLongLong(&ok);
    return ok && xref < pdf.size() && pdf.mid(xref, 4) == "xref";
}

}  // namespace

TPrinter::TPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    canvas_.Font.Size = PointsToUnits(kDefaultFontPoints);
    SetPrinterIndex(-1);
}

TPrinter::~TPrinter()
{
    EndDoc();
}

QStringList TPrinter::Printers() const
{
    return QPrinterInfo::availablePrinterNames() << PdfPrinterName();
}

QString TPrinter::PdfPrinterName()
{
    return QStringLiteral("PDF-Datei");
}

int TPrinter::PrinterIndex() const
{
    return int(Printers().indexOf(PrinterName()));
}

bool TPrinter::SetPrinterIndex(int index)
{
    const QStringList list = Printers();
    if (index < -1 || index >= list.size())
        return false;
    QString name = index == -1 ? QPrinterInfo::defaultPrinterName() : list.at(index);
    if (name.isEmpty())
        name = list.first();  // no default: the first printer, else PDF output
    if (name == PdfPrinterName()) {
        // The file is chosen when printing; a choice made before stays.
        printer_->setOutputFormat(QPrinter::PdfFormat);
        return true;
    }
    printer_->setOutputFileName(QString());
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(name);
    return true;
}

QString TPrinter::PrinterName() const
{
    if (PrintsToFile())
        return PdfPrinterName();
    return printer_->printerName();
}

void TPrinter::SetOutputFileName(const QString& fileName)
{
    fileSet_ = !fileName.isEmpty();
    if (fileName.isEmpty()) {
        SetPrinterIndex(-1);
        return;
    }
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(fileName);
}

QString TPrinter::OutputFileName() const
{
    return printer_->outputFileName();
}

bool TPrinter::PrintsToFile() const
{
    return printer_->outputFormat() == QPrinter::PdfFormat;
}

QString TPrinter::ProposedOutputFileName(const QString& jobName)
{
    const QString program = QCoreApplication::applicationName();
    return rtl::FreshDocumentsFile(
        jobName.trimmed().isEmpty() ? program : jobName, QStringLiteral("pdf"),
        program.trimmed().isEmpty() ? QStringLiteral("Ausdruck") : program);
}

void TPrinter::SetDocumentName(const QString& name)
{
    const QString docName = name.trimmed();
    // The file of the document before belongs to that document; the same
    // name again keeps it, numbered past the files written.
    if (PrintsToFile() && !fileSet_ && docName != printer_->docName())
        printer_->setOutputFileName(ProposedOutputFileName(docName));
    printer_->setDocName(docName);
}

void TPrinter::SetRecordingOnly(bool on)
{
    recordingOnly_ = on;
}

void TPrinter::SetPaperSizeMm(const QSizeF& portraitSize)
{
    const QPageSize size(portraitSize, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    printer_->setPageSize(size);
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

TPrinterOrientation TPrinter::Orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation o)
{
    printer_->setPageOrientation(o == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int TPrinter::PointsToUnits(int points)
{
    return int(rtl::Round(points * 254.0 / 72.0));
}

int TPrinter::FontSize() const
{
    return int(rtl::Round(canvas_.Font.Size * 72.0 / 254.0));
}

void TPrinter::SetFontSize(int points)
{
    canvas_.Font.Size = PointsToUnits(std::clamp(points, MinFontSize, MaxFontSize));
}

int TPrinter::PageWidthMm() const
{
    return int(rtl::Round(printer_->pageLayout().paintRect(QPageLayout::Millimeter).width()));
}

int TPrinter::PageHeightMm() const
{
    return int(rtl::Round(printer_->pageLayout().paintRect(QPageLayout::Millimeter).height()));
}

void TPrinter::ensureOutput()
{
    if (PrintsToFile() ? OutputFileName().isEmpty() : printer_->printerName().isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(ProposedOutputFileName(printer_->docName()));
    }
}

// The name the user chose stays the name to print to (a numbered file is
// only this document's target).
void TPrinter::restoreChosenFile()
{
    if (PrintsToFile() && OutputFileName() != chosenFile_)
        printer_->setOutputFileName(chosenFile_);
}

QString TPrinter::freshPdfTarget() const
{
    const QString chosen = OutputFileName();
    if (!writtenFiles_.contains(chosen))
        return chosen;
    const QFileInfo info(chosen);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = info.dir().filePath(
            QStringLiteral("%1-%2%3").arg(info.completeBaseName()).arg(n).arg(suffix));
        if (!writtenFiles_.contains(candidate) && !QFileInfo::exists(candidate))
            return candidate;
    }
}

QString TPrinter::cannotWrite(const QString& file) const
{
    return QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(file));
}

bool TPrinter::BeginDoc()
{
    lastError_.clear();
    if (printing_) {
        lastError_ = QStringLiteral("Es wird bereits gedruckt.");
        return false;
    }
    canvas_.ClearRecord();
    pageStarts_ = {0};
    if (recordingOnly_) {
        canvas_.ResetTransform();
        printing_ = true;
        return true;
    }
    ensureOutput();
    lastOutputFile_.clear();
    chosenFile_ = OutputFileName();
    if (PrintsToFile()) {
        // Written beside the file, in one step into place when complete.
        lastOutputFile_ = freshPdfTarget();
        pdfScratch_ = rtl::ScratchFileBeside(lastOutputFile_);
        if (!pdfScratch_) {
            lastError_ = cannotWrite(lastOutputFile_);
            lastOutputFile_.clear();
            return false;
        }
        printer_->setOutputFileName(pdfScratch_->fileName());
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        pdfScratch_.reset();
        restoreChosenFile();
        lastError_ = PrintsToFile()
            ? cannotWrite(lastOutputFile_)
            : QStringLiteral("Der Drucker %1 kann nicht angesprochen werden.").arg(PrinterName());
        lastOutputFile_.clear();
        return false;
    }
    // Tenths of a millimetre, y upwards: the painter's origin is already the
    // top-left corner of the printable area.
    const double k = printer_->resolution() / 254.0;
    canvas_.SetTransform(QTransform(k, 0, 0, -k, 0, 0));
    canvas_.AttachPainter(painter_.get());
    printing_ = true;
    return true;
}

void TPrinter::NewPage()
{
    if (!printing_)
        return;
    if (painter_)
        printer_->newPage();
    pageStarts_.append(int(canvas_.Record().size()));
}

// The PDF writer reports success even when its writes failed, so the
// written document itself is checked before it replaces the file.
bool TPrinter::storePdf()
{
    QByteArray pdf;
    return rtl::ReadFileBytes(pdfScratch_->fileName(), pdf) && IsCompletePdf(pdf)
           && rtl::WriteFileBytes(lastOutputFile_, pdf);
}

bool TPrinter::EndDoc()
{
    if (!printing_)
        return true;
    printing_ = false;
    canvas_.AttachPainter(nullptr);
    if (!painter_) {
        if (recordingOnly_ && canvas_.Recording() && recordedDocumentCheck())
            recordedDocumentCheck()(*this);
        return true;
    }
    bool ok = painter_->end();
    painter_.reset();
    if (pdfScratch_) {
        ok = ok && storePdf();
        pdfScratch_.reset();  // removes the scratch file
    }
    restoreChosenFile();
    if (!ok) {
        lastError_ = lastOutputFile_.isEmpty()
            ? QStringLiteral("Der Drucker %1 kann nicht angesprochen werden.").arg(PrinterName())
            : cannotWrite(lastOutputFile_);
        lastOutputFile_.clear();
        return false;
    }
    if (!lastOutputFile_.isEmpty())
        writtenFiles_.append(lastOutputFile_);
    return true;
}

void SetRecordedDocumentCheck(std::function<void(const TPrinter&)> check)
{
    recordedDocumentCheck() = std::move(check);
}

TPrinter& Printer()
{
    static TPrinter* printer = nullptr;
    if (!printer) {
        printer = new TPrinter;
        // Freed with the application, while Qt is still there.
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}

}  // namespace ui
