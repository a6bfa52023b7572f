/*
 * The printer set-up window. It builds a toolbar, two labels and a hidden grid panel in code. On
 * opening it reads the settings file, applies it to the shared printer object, rewrites the file
 * when needed and shows the printer and font lines. The printer and font choices go through the
 * system dialogs, and saveAndShow then writes the printer object's state back to the file and
 * refreshes the labels. "Information" fills the grid from the current information source,
 * "Drucken" prints that grid, and leaving returns to the menu through the output host.
 */
#include "shell/initdruck.h"

#include "shell/drucken.h"
#include "shell/OutputHost.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsPanels.h"
#include "ui/Dialogs.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/Printer.h"

#include <QApplication>
#include <QFont>
#include <QDir>
#include <QKeySequence>
#include <QShortcut>
#include <QStyle>

#include <cmath>

// Global handle of the window; null until one is assigned.
TFormDruckerInit* FormDruckerInit = nullptr;

namespace {

const QString kPrinterPrefix = QStringLiteral("Eingestellter Drucker: ");

// Text of the font label; the defaults give "Schriftart: Arial Schriftgröße: 8".
QString FontLine(const TPrinterSettings& s)
{
    return QStringLiteral("Schriftart: ") + s.FontName + QStringLiteral(" Schriftgröße: ")
           + QString::number(s.FontSize);
}

// The font dialog may answer in pixels; the printer keeps points.
int PointSizeOf(const QFont& font)
{
    // A point size is taken as it is. A pixel size is converted at 96 pixels and 72 points per
    // inch, so 16 px gives 12 pt. The qMax keeps tiny sizes from becoming 0: 1 px gives 0.75,
    // which rounds to 1. Neither size set gives the default of 8.
    if (font.pointSize() > 0)
        return font.pointSize();
    if (font.pixelSize() > 0)
        return qMax(1, int(std::lround(font.pixelSize() * 72.0 / 96.0)));
    return TPrinterSettings().FontSize;
}

// Every toolbar button sits at top 0 with height 25, the bar's own height; only its left edge and
// width differ.
template <class B>
B* ToolButton(QWidget* parent, const QString& name, const QString& hint, int left, int width)
{
    auto* b = new B(parent);
    b->SetName(name);
    b->SetHint(hint);
    b->SetBounds(left, 0, width, 25);
    return b;
}

}  // namespace

TFormDruckerInit::TFormDruckerInit(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("FormDruckerInit"));
    SetCaption(QStringLiteral("Drucker einrichten"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    resize(512, 372);
    setFont(ui::MakePixelFont(QStringLiteral("Arial"), 11, true));
    SetFontColor(Qt::black);
    SetHelpFile(QStringLiteral("qwix10.hlp"));
    SetHelpContext(1000);
    buildControls();
    // Escape leaves as the back arrow does, wherever the focus stands (the
    // grid keeps Escape for itself).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut goes through Click and so SpeedButton1Click, so it asks the same leave
    // confirmation as the button.
    QObject::connect(escape, &QShortcut::activated, this, [this] { SpeedButton1->Click(); });
}

void TFormDruckerInit::buildControls()
{
    auto* bar = new TPanel(this);
    bar->SetName(QStringLiteral("PanelButtons"));
    bar->SetBevelOuter(bvNone);
    bar->SetHeight(25);
    bar->SetAlign(alTop);

    const QStyle* style = QApplication::style();
    // Left edges 0, 25, 50, 150 and 250 with widths 25, 25, 100, 100 and 100 put the buttons edge
    // to edge.
    SpeedButton1 = ToolButton<TSpeedButton>(bar, QStringLiteral("SpeedButton1"),
                                            QStringLiteral("Zurück zum Hauptmenü"), 0, 25);
    SpeedButton1->SetGlyph(style->standardIcon(QStyle::SP_ArrowBack));
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButtonHelp = ToolButton<TSpeedButton>(
        bar, QStringLiteral("SpeedButtonHelp"),
        QStringLiteral("Hilfetexte zum Programmteil Drucker einrichten"), 25, 25);
    SpeedButtonHelp->SetGlyph(style->standardIcon(QStyle::SP_DialogHelpButton));
    ui::MarkHelpButton(SpeedButtonHelp);
    SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };

    BitBtn3 = ToolButton<TBitBtn>(bar, QStringLiteral("BitBtn3"),
                                  QStringLiteral("Anzeige von Druckereigenschaften"), 50, 100);
    BitBtn3->SetCaption(QStringLiteral("Information"));
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    BitBtn2 = ToolButton<TBitBtn>(bar, QStringLiteral("BitBtn2"),
                                  QStringLiteral("Auswahl eines anderen Druckers"), 150, 100);
    BitBtn2->SetCaption(QStringLiteral("Auswahl"));
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    BitBtn4 = ToolButton<TBitBtn>(bar, QStringLiteral("BitBtn4"),
                                  QStringLiteral("Ändern von Schriftart und Schriftgröße"), 250, 100);
    BitBtn4->SetCaption(QStringLiteral("Schriftart"));
    BitBtn4->OnClick = [this] { BitBtn4Click(); };

    auto* labels = new TPanel(this);
    labels->SetName(QStringLiteral("PanelLabels"));
    labels->SetHeight(40);
    labels->SetAlign(alTop);
    Label1 = new TLabel(labels);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetBounds(8, 4, 10, 16);
    Label2 = new TLabel(labels);
    Label2->SetName(QStringLiteral("Label2"));
    Label2->SetBounds(8, 21, 10, 16);

    // Stays hidden until "Information" fills the grid; every other action hides it again.
    PanelGrid = new TPanel(this);
    PanelGrid->SetName(QStringLiteral("PanelGrid"));
    PanelGrid->SetWidth(330);
    PanelGrid->SetAlign(alLeft);
    PanelGrid->Hide();
    auto* gridBar = new TPanel(PanelGrid);
    gridBar->SetName(QStringLiteral("PanelGridBar"));
    gridBar->SetHeight(41);
    gridBar->SetAlign(alTop);
    SpeedButtonlBetriebDruck = new TSpeedButton(gridBar);
    SpeedButtonlBetriebDruck->SetName(QStringLiteral("SpeedButtonlBetriebDruck"));
    SpeedButtonlBetriebDruck->SetCaption(QStringLiteral("Drucken"));
    SpeedButtonlBetriebDruck->SetHint(QStringLiteral("Tabelle drucken"));
    SpeedButtonlBetriebDruck->SetBounds(8, 8, 100, 25);
    SpeedButtonlBetriebDruck->OnClick = [this] { SpeedButtonlBetriebDruckClick(); };

    // Two columns, label and value, with no fixed rows, so every row is a line of information; a
    // click selects the whole row.
    grid = new TStringGrid(PanelGrid);
    grid->SetName(QStringLiteral("grid"));
    grid->SetColCount(2);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetRow(0);
    grid->SetDefaultColWidth(150);
    grid->SetDefaultRowHeight(20);
    grid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSelect);
    grid->SetAlign(alClient);
}

void TFormDruckerInit::FormCreate()
{
    // The printer settings are applied before the labels are set, so the labels show the printer
    // actually in use.
    const QString path = PrinterSettingsPath();
    const TPrinterSettingsRead read = ReadPrinterSettings(path);
    TPrinterSettings settings = read.Settings;
    // A missing or broken file is replaced quietly; the defaults stand in
    // for what it lacked.
    bool rewrite = !read.Loaded || read.Repaired;

    TPrinterSettings shown = settings;
    ui::TPrinter& printer = ui::Printer();
    // When the stored position is gone, the label shows the default name. The file keeps the
    // stored name and position and is written only if it already needed rewriting.
    if (!ApplyPrinterSettings(printer, settings)) {
        // Keep the file: the printer may come back (a network printer).
        ui::ShowWarning(QStringLiteral("Der gespeicherte Drucker \"%1\" ist nicht mehr vorhanden.\n"
                                       "Es wird der Standard-Drucker verwendet.")
                            .arg(settings.PrinterName));
        shown.PrinterName = TPrinterSettings().PrinterName;
    } else if (settings.PrinterIndex >= 0 && settings.PrinterName != printer.PrinterName()) {
        // The printer list changed: name the printer that is in use.
        settings.PrinterName = shown.PrinterName = printer.PrinterName();
        rewrite = true;
    }
    if (rewrite)
        WritePrinterSettings(path, settings);
    Label1->SetCaption(kPrinterPrefix + shown.PrinterName);
    Label2->SetCaption(FontLine(shown));
    // The base class runs only after the labels carry their text.
    TForm::FormCreate();
}

void TFormDruckerInit::FormClose(TCloseAction& action)
{
    // Hiding here means the next opening starts without stale information in the grid.
    PanelGrid->Hide();
    if (OutputHost().showMenu)
        OutputHost().showMenu();
    TForm::FormClose(action);
}

void TFormDruckerInit::saveAndShow(bool showFont)
{
    // The file always mirrors the printer object, whatever the dialog left in it.
    const TPrinterSettings s = PrinterSettingsOf(ui::Printer());
    const QString path = PrinterSettingsPath();
    // A write failure only warns; the printer object keeps the choice for the rest of the run.
    if (!WritePrinterSettings(path, s))
        ui::ShowWarning(QStringLiteral("Die Druckereinstellungen konnten nicht in der Datei\n%1\n"
                                       "gespeichert werden. Sie gelten nur bis zum Programmende.")
                            .arg(QDir::toNativeSeparators(path)));
    Label1->SetCaption(kPrinterPrefix + s.PrinterName);
    // After a printer choice the font line is left as it was.
    if (showFont)
        Label2->SetCaption(FontLine(s));
}

void TFormDruckerInit::SpeedButton1Click()
{
    // The question is asked only when the output host requests it; any answer but Yes keeps the
    // window open.
    if (OutputHost().confirmLeavingPrinterSetup
        && ui::MessageDlg(QStringLiteral("Wollen Sie den Programmteil Drucker-Einrichtung wirklich beenden?"),
                          ui::mtConfirmation, ui::mbYesNo)
               != ui::mrYes)
        return;
    PanelGrid->Hide();
    Close();
    if (OutputHost().showMenu)
        OutputHost().showMenu();
}

void TFormDruckerInit::SpeedButtonHelpClick()
{
    // Context 1000 matches the help context set in the constructor.
    ui::InvokeHelp(HelpFile(), 1000);
}

void TFormDruckerInit::BitBtn3Click()
{
    PanelGrid->Show();
    // Only the value column is widened; the label column keeps the default width of 150.
    grid->SetColWidths(1, 200);
    const QList<QStringList> rows = PrinterInformationRows(CurrentPrinterInformation());
    // The row count follows the source: 16 fixed rows plus one per font. value() gives an empty
    // cell for a row that is short.
    grid->SetRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        grid->SetCells(0, r, rows[r].value(0));
        grid->SetCells(1, r, rows[r].value(1));
    }
}

void TFormDruckerInit::BitBtn2Click()
{
    PanelGrid->Hide();
    // Cancel leaves the printer, the file and the labels untouched.
    if (!ui::ExecutePrinterSetupDialog(ui::Printer()))
        return;
    saveAndShow(false);
}

void TFormDruckerInit::BitBtn4Click()
{
    PanelGrid->Hide();
    ui::TPrinter& printer = ui::Printer();
    // The dialog starts on the printer's font.
    QFont font(printer.FontName());
    font.setPointSize(printer.FontSize());
    // On Cancel the font stays as it was, but the file is still rewritten with the current state.
    if (ui::ExecuteFontDialog(font)) {
        printer.SetFontName(font.family());
        // PointSizeOf turns a pixel answer from the dialog into points.
        printer.SetFontSize(PointSizeOf(font));
    }
    saveAndShow(true);
}

void TFormDruckerInit::SpeedButtonlBetriebDruckClick()
{
    // Print jobs never reset the layout flags, so landscape left on by another topic would
    // otherwise carry over to this table.
    ForceLandscape = false;
    PrintGridTitled(QStringLiteral("Einstellungen des Druckers"), *grid);
}
