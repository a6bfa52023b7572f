#pragma once
// Printer set-up window: the user chooses the printer and the printer font
// that every later print job of the run uses, sees what the print system
// reports about the printer, and keeps the choice in "Drucker.ini" in the
// program folder (read each time the window opens).

#include "ui/Forms.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TBitBtn;
class TLabel;
class TPanel;
class TSpeedButton;
class TStringGrid;

namespace ui {
class TPrinter;
}

// --- settings file "Drucker.ini" ------------------------------------------------

// The four lines: font name, font size in points, the printer's entry in the
// printer list (shown only), its position in that list (-1: default printer).
struct TPrinterSettings {
    QString FontName = QStringLiteral("Arial");
    int FontSize = 8;
    QString PrinterName = QStringLiteral("Standard-Drucker");
    int PrinterIndex = -1;

    QStringList Lines() const;
    bool operator==(const TPrinterSettings&) const = default;
};

struct TPrinterSettingsRead {
    TPrinterSettings Settings;
    bool Loaded = false;    // the file could be read
    bool Repaired = false;  // lines were missing or not valid; defaults took their place
};

// ProgramDir of the menu + "Drucker.ini" (the current folder when there is
// no program folder).
QString PrinterSettingsPath();

// A file that cannot be read gives the defaults (Loaded false). Missing
// lines, an empty font name or one with control characters (the font
// dialog never gives one), sizes outside what the font dialog offers
// (ui::TPrinter::MinFontSize ... MaxFontSize) and positions that are no
// whole number of -1 or more take their defaults.
TPrinterSettingsRead ReadPrinterSettings(const QString& path);
// Four CR LF lines, replacing the file; false when it cannot be written.
bool WritePrinterSettings(const QString& path, const TPrinterSettings& settings);

// The present state of the printer object as the file keeps it.
TPrinterSettings PrinterSettingsOf(const ui::TPrinter& printer);
// Sets font name, size and current printer. False when the position is no
// longer in the printer list: the system's default printer is used then.
bool ApplyPrinterSettings(ui::TPrinter& printer, const TPrinterSettings& settings);

// --- printer information ------------------------------------------------------------

// What the print system reports about a printer; a figure it cannot
// report stays empty and is shown as "?".
struct TPrinterInformation {
    QString Name;
    std::optional<int> DriverVersion;
    std::optional<int> Technology;  // 0 plotter ... 6, as the table of texts below
    std::optional<int> WidthMm, HeightMm;    // printable area
    std::optional<int> WidthPx, HeightPx;
    std::optional<int> OffsetXPx, OffsetYPx; // printable area from the paper's corner
    std::optional<int> DpiX, DpiY;
    std::optional<int> Brushes, Pens, Markers, Colors;
    QStringList Fonts;
};

// "Plotter", "Rasterbildschirm", "Rasterdrucker", "?", "Zeichendrucker",
// "Metafile", "?" for 0 ... 6; "?" for any other code.
QString TechnologyText(int code);

// The grid rows (label, value): 16 fixed rows, then one per font (label empty).
QList<QStringList> PrinterInformationRows(const TPrinterInformation& info);

// Figures of the printer object's current printer as Qt reports them.
TPrinterInformation SystemPrinterInformation(ui::TPrinter& printer);

// Where "Information" takes its figures from (tests supply a fake printer);
// an empty function restores SystemPrinterInformation of ui::Printer().
// Returns the previous source.
using PrinterInformationSource = std::function<TPrinterInformation()>;
PrinterInformationSource SetPrinterInformationSource(PrinterInformationSource source);
// The figures from the source in force.
TPrinterInformation CurrentPrinterInformation();

// --- the window -----------------------------------------------------------------------

class TFormDruckerInit : public TForm {
public:
    explicit TFormDruckerInit(QWidget* owner = nullptr);

    TSpeedButton* SpeedButton1 = nullptr;     // back to the menu
    TSpeedButton* SpeedButtonHelp = nullptr;
    TBitBtn* BitBtn3 = nullptr;               // "Information"
    TBitBtn* BitBtn2 = nullptr;               // "Auswahl"
    TBitBtn* BitBtn4 = nullptr;               // "Schriftart"
    TLabel* Label1 = nullptr;                 // printer line
    TLabel* Label2 = nullptr;                 // font line
    TPanel* PanelGrid = nullptr;
    TSpeedButton* SpeedButtonlBetriebDruck = nullptr;  // "Drucken"
    TStringGrid* grid = nullptr;

    void FormCreate() override;
    void FormClose(TCloseAction& action) override;
    void SpeedButton1Click();
    void SpeedButtonHelpClick();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void SpeedButtonlBetriebDruckClick();

private:
    void buildControls();
    void showLabels(const TPrinterSettings& settings);
    // Writes the printer object's state to the file and shows it.
    void saveAndShow(bool showFont);
};

extern TFormDruckerInit* FormDruckerInit;

