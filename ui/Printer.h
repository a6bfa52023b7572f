#pragma once
// The printer object of the process: the current printer, its orientation,
// the font of its page canvas and one document at a time.
//
// The page canvas is addressed in tenths of a millimetre with the origin at
// the top-left corner of the printable area, x to the right and y upwards,
// so everything visible on the page has y <= 0. A font size of s points is
// s * 254 / 72 canvas units.
//
// Output goes to the chosen system printer or, through the printer named
// "PDF-Datei" (the default where the system has none), into a PDF file
// chosen when printing. A recording-only printer draws nothing: its canvas
// just records, for tests.

#include "ui/Canvas.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QTemporaryFile;

namespace ui {

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // --- choice of printer ---
    // The system's printers in the system's order, then PdfPrinterName().
    QStringList Printers() const;
    static QString PdfPrinterName();  // "PDF-Datei"
    // Position of the current printer in Printers(); -1 when the printer is
    // no longer listed.
    int PrinterIndex() const;
    // -1 selects the system's default printer (PDF output when there is
    // none); false for a position outside the list, nothing changes then.
    bool SetPrinterIndex(int index);
    // The current printer's entry in Printers(): never a file path.
    QString PrinterName() const;

    // PDF output into this file for the documents that follow, whatever
    // their names (empty: back to the default printer).
    void SetOutputFileName(const QString& fileName);
    QString OutputFileName() const;
    bool PrintsToFile() const;
    // A PDF file for a job to propose: in the user's documents folder (the
    // home folder without one), named after the job (the program's name
    // when empty), numbered "-2", "-3", ... past files that exist.
    static QString ProposedOutputFileName(const QString& jobName = QString());
    // The document's name: shown in the print queue, and the base of the
    // proposed PDF file name. Printing to PDF, a document named otherwise
    // than the one before gets a file proposed after its own name (unless
    // SetOutputFileName chose one): no document goes to a file named after
    // an earlier one.
    void SetDocumentName(const QString& name);

    // Recording only: documents open and close, the canvas records, nothing
    // reaches a device. The page size still comes from the printer settings.
    void SetRecordingOnly(bool on);
    bool RecordingOnly() const { return recordingOnly_; }

    // A paper of this size in mm (portrait) with no unprintable margins.
    void SetPaperSizeMm(const QSizeF& portraitSize);

    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation o);

    // --- canvas font (kept from one document to the next) ---
    QString FontName() const { return canvas_.Font.Name; }
    void SetFontName(const QString& name) { canvas_.Font.Name = name; }
    // Sizes the font dialog offers, in points.
    static constexpr int MinFontSize = 1;
    static constexpr int MaxFontSize = 512;
    int FontSize() const;          // points
    // Sets the canvas font's size in page units; kept within the sizes above.
    void SetFontSize(int points);
    static int PointsToUnits(int points);

    // --- documents ---
    // Opens a document on the current printer (or PDF file); false when the
    // device cannot be opened (nothing is open then). Clears the canvas record.
    // A PDF file written earlier in this run is never overwritten: the next
    // document goes to "<name>-2.pdf", "<name>-3.pdf", ... (several pages
    // printed as separate documents must all survive).
    // A PDF document is written beside its file and replaces it only when
    // complete, so a failed one leaves an older file of that name as it was.
    bool BeginDoc();
    void NewPage();
    // Ends the document; false when it could not be completed (a PDF file
    // cut short, e.g. on a full disk), LastError() says why.
    bool EndDoc();
    bool Printing() const { return printing_; }
    // Why the last BeginDoc or EndDoc failed (for the message to the user).
    QString LastError() const { return lastError_; }
    // The PDF file the last document went to (empty for a printer).
    QString LastOutputFile() const { return lastOutputFile_; }

    // Printable area of the current settings in whole millimetres.
    int PageWidthMm() const;
    int PageHeightMm() const;

    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }

    // Index into Canvas().Record() where each page of the last document
    // starts (first page: 0). Pages().size() is the page count.
    const QList<int>& Pages() const { return pageStarts_; }

    // The Qt printer behind this object, for the print and set-up dialogs
    // and the device information of the printer set-up window.
    QPrinter* Device() { return printer_.get(); }

private:
    void ensureOutput();
    QString freshPdfTarget() const;
    void restoreChosenFile();
    QString cannotWrite(const QString& file) const;
    bool storePdf();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QTemporaryFile> pdfScratch_;  // the document being written
    TCanvas canvas_;
    bool recordingOnly_ = false;
    bool printing_ = false;
    QString lastError_;
    QString lastOutputFile_;
    QString chosenFile_;
    bool fileSet_ = false;       // SetOutputFileName chose the file
    QStringList writtenFiles_;   // PDF files written in this run
    QList<int> pageStarts_;
};

// Tests check every recorded document: the recording-only printer hands
// itself to the check when a document ends (the program sets none).
void SetRecordedDocumentCheck(std::function<void(const TPrinter&)> check);

// The one printer object of the process (created on first use; needs a
// QApplication).
TPrinter& Printer();

}  // namespace ui
