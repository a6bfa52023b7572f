#include "ui/Printer.h"

#include "rtl/Rounding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace ui {

namespace {

// The canvas font starts as the canvas default at 8 points, the usual
// size of a printer canvas before anyone sets it.
constexpr int kDefaultFontPoints = 8;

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
    return QPrinterInfo::availablePrinterNames();
}

int TPrinter::PrinterIndex() const
{
    if (PrintsToFile())
        return -1;
    return int(Printers().indexOf(printer_->printerName()));
}

bool TPrinter::SetPrinterIndex(int index)
{
    const QStringList list = Printers();
    if (index < -1 || index >= list.size())
        return false;
    const QString name = index == -1 ? QPrinterInfo::defaultPrinterName() : list.at(index);
    if (name.isEmpty() && list.isEmpty()) {
        // No printer in the system: pages go to a PDF file.
        SetOutputFileName(DefaultOutputFileName());
        return true;
    }
    printer_->setOutputFileName(QString());
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(name.isEmpty() ? list.first() : name);
    return true;
}

QString TPrinter::PrinterName() const
{
    if (PrintsToFile())
        return QStringLiteral("PDF-Datei ") + QDir::toNativeSeparators(OutputFileName());
    return printer_->printerName();
}

void TPrinter::SetOutputFileName(const QString& fileName)
{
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

QString TPrinter::DefaultOutputFileName()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = QDir::homePath();
    QString base = QCoreApplication::applicationName();
    if (base.isEmpty())
        base = QStringLiteral("Ausdruck");
    return QDir(dir).filePath(base + QStringLiteral(".pdf"));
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
    canvas_.Font.Size = PointsToUnits(points);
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
    if (PrintsToFile() ? OutputFileName().isEmpty() : printer_->printerName().isEmpty())
        SetOutputFileName(DefaultOutputFileName());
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
        lastOutputFile_ = freshPdfTarget();
        printer_->setOutputFileName(lastOutputFile_);
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        restoreChosenFile();
        lastError_ = PrintsToFile()
            ? QStringLiteral("Die Datei %1 kann nicht geschrieben werden.")
                  .arg(QDir::toNativeSeparators(lastOutputFile_))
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

void TPrinter::EndDoc()
{
    if (!printing_)
        return;
    canvas_.AttachPainter(nullptr);
    if (painter_) {
        painter_->end();
        painter_.reset();
        if (!lastOutputFile_.isEmpty())
            writtenFiles_.append(lastOutputFile_);
        restoreChosenFile();
    }
    printing_ = false;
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
