#pragma once
// The printer object of the process: the current printer, its orientation,
// the font of its page canvas and one document at a time.
//
// The page canvas is addressed in tenths of a millimetre with the origin at
// the top-left corner of the printable area, x to the right and y upwards,
// so everything visible on the page has y <= 0. A font size of s points is
// s * 254 / 72 canvas units.
//
// Output goes to the chosen system printer; where the system has none (or
// an output file is set) the pages are written as a PDF file. A recording-
// only printer draws nothing: its canvas just records, for tests.

#include "ui/Canvas.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class QPrinter;

namespace ui {

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // --- choice of printer ---
    // The system's printers in the system's order (empty when there are none).
    QStringList Printers() const;
    // Position of the current printer in Printers(); -1 when the output is
    // a PDF file or the printer is no longer listed.
    int PrinterIndex() const;
    // -1 selects the system's default printer (PDF output when there is
    // none); false for a position outside the list, nothing changes then.
    bool SetPrinterIndex(int index);
    // The current printer's entry in the list; for PDF output "PDF-Datei <file>".
    QString PrinterName() const;

    // PDF output into this file instead of a printer (empty: back to the
    // default printer; with no printer in the system, PDF output to
    // DefaultOutputFileName()).
    void SetOutputFileName(const QString& fileName);
    QString OutputFileName() const;
    bool PrintsToFile() const;
    static QString DefaultOutputFileName();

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
    int FontSize() const;          // points
    void SetFontSize(int points);  // sets the canvas font's size in page units
    static int PointsToUnits(int points);

    // --- documents ---
    // Opens a document on the current printer (or PDF file); false when the
    // device cannot be opened (nothing is open then). Clears the canvas record.
    // A PDF file written earlier in this run is never overwritten: the next
    // document goes to "<name>-2.pdf", "<name>-3.pdf", ... (several pages
    // printed as separate documents must all survive).
    bool BeginDoc();
    void NewPage();
    void EndDoc();
    bool Printing() const { return printing_; }
    // Why the last BeginDoc failed (for the message to the user).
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

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    TCanvas canvas_;
    bool recordingOnly_ = false;
    bool printing_ = false;
    QString lastError_;
    QString lastOutputFile_;
    QString chosenFile_;
    QStringList writtenFiles_;   // PDF files written in this run
    QList<int> pageStarts_;
};

// The one printer object of the process (created on first use; needs a
// QApplication).
TPrinter& Printer();

}  // namespace ui
