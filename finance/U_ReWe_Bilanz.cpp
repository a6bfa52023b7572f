// "Jahresabschlußanalyse" in TFormReWe: the count, the balance and income
// statement entry grids with their checks, the balance file, the analysis
// with its result grids and key-figure views, and the print of the grids.
// The computation is in U_bilanz, the file in Rdat_fkt.
#include "finance/U_ReWe.h"

#include "finance/FinanzControls.h"
#include "finance/Rdat_fkt.h"
#include "finance/U_Druck.h"
#include "finance/U_bilanzCharts.h"
#include "shell/ModuleNo.h"
#include "rtl/Format.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"

#include <QStyle>

namespace {

constexpr int kBilanzDefaultHeight = 75;

QStringList reWeBilanzMemo()
{
    QStringList out;
    for (const char* l :
         {" ", "               BILANZ- und ERGEBNISANALYSE", " ",
          "       Mit diesem Programm können Sie folgende Auswertungen vornehmen:", " ", " ",
          "                           BILANZ (Bilanzanalyse),", " ",
          "                       ERGEBNISRECHNUNG (GuV-Analyse)", " ",
          "          Außerdem können die Auswertungen verschiedener Unternehmen",
          "                   und Perioden miteinander verglichen und", " ",
          "                                  grafisch", " ",
          "                             dargestellt werden.", " "})
        out << QString::fromUtf8(l);
    return out;
}

TStringGrid* reWeBilanzGrid(QWidget* parent, const QString& name, TAlign align)
{
    auto* g = ui::NewControl<TStringGrid>(parent, name);
    g->SetDefaultRowHeight(21);
    g->SetAlign(align);
    return g;
}

template <class Cells>
void reWeReadCells(const TStringGrid& grid, Cells& cells)
{
    for (int r = 0; r < int(cells.size()); ++r)
        for (int j = 0; j < BilanzMaxCompanies; ++j)
            cells[r][j] = j + 1 < grid.ColCount() && r + 1 < grid.RowCount()
                              ? grid.Cells(j + 1, r + 1)
                              : QString();
}

template <class Cells>
void reWeWriteCells(TStringGrid& grid, const Cells& cells)
{
    for (int r = 0; r < int(cells.size()) && r + 1 < grid.RowCount(); ++r)
        for (int j = 0; j + 1 < grid.ColCount() && j < BilanzMaxCompanies; ++j)
            grid.SetCells(j + 1, r + 1, cells[r][j]);
}

void reWeFillTable(TStringGrid& grid, const FinanzTable& t)
{
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetColCount(t.colCount);
    grid.SetRowCount(t.rowCount);
    grid.SetFixedRows(t.fixedRows);
    grid.SetFixedCols(1);
    grid.SetDefaultColWidth(t.defaultColWidth);
    for (const auto& [col, width] : t.colWidths)
        grid.SetColWidths(col, width);
    for (int r = 0; r < t.rowCount; ++r)
        for (int c = 0; c < t.colCount; ++c)
            grid.SetCells(c, r, t.rows.value(r).value(c));
}

// Enter moves one row down, from the last row to the first editable row of
// the next column, and from the last cell on to next.
void reWeGridEnter(TStringGrid* grid, QWidget* next, QChar& key, int lastRow)
{
    if (key != QChar(u'\r'))
        return;
    key = QChar();
    if (grid->Row() < lastRow) {
        grid->SetRow(grid->Row() + 1);
    } else if (grid->Col() + 1 < grid->ColCount()) {
        grid->MoveTo(grid->Col() + 1, grid->FixedRows());
    } else if (next) {
        next->setFocus();
    }
}

// One warning per negative cell, then the refusal of a cell that is no
// number; true when the entry may end.
bool reWeReportCheck(int warnings, bool ok)
{
    for (int i = 0; i < warnings; ++i)
        ui::ShowMessage(BilanzNegativeWarning());
    if (!ok)
        ui::ShowMessage(QStringLiteral("Bitte Eingabe pruefen"));
    return ok;
}

// Shift turns the grid's font to a fixed pitch, Ctrl back.
void reWeGridFont(TStringGrid* grid, TShiftState shift)
{
    if (shift & ssShift)
        grid->SetFontName(QStringLiteral("Courier New"));
    else if (shift & ssCtrl)
        grid->SetFontName(QStringLiteral("Arial"));
}

}  // namespace

void TFormReWe::buildBilanzPanel()
{
    PanelBilanz = ui::NewPanel(this, QStringLiteral("PanelBilanz"), alTop, kBilanzDefaultHeight);
    PanelBilanz->SetHelpContext(330);
    PanelBilanz->SetBevelOuter(bvNone);

    PanelBilanzEin = ui::NewPanel(PanelBilanz, QStringLiteral("PanelBilanzEin"), alTop, 36);
    auto* countLabel = ui::NewControl<TLabel>(PanelBilanzEin, QStringLiteral("LabelBilanz1"));
    countLabel->SetCaption(QStringLiteral("Unternehmen / Perioden:"));
    countLabel->SetBounds(6, 10, 150, 18);
    SpinEditBilanz = ui::NewControl<TSpinEdit>(PanelBilanzEin, QStringLiteral("SpinEditBilanz"));
    SpinEditBilanz->SetBounds(160, 6, 50, 24);
    SpinEditBilanz->SetMinValue(1);
    SpinEditBilanz->SetMaxValue(BilanzMaxCompanies);
    SpinEditBilanz->SetValue(1);
    EditBilanz1 = ui::NewControl<TEdit>(PanelBilanzEin, QStringLiteral("EditBilanz1"));
    EditBilanz1->SetText(QStringLiteral("1"));
    EditBilanz1->Hide();

    PanelBilanzButton = ui::NewPanel(PanelBilanzEin, QStringLiteral("PanelBilanzButton"), alNone);
    PanelBilanzButton->SetBounds(216, 2, 576, 32);
    PanelBilanzButton->SetBevelOuter(bvNone);
    struct Spec {
        TBitBtn*& button;
        const char* name;
        const char* caption;
        int left, width;
    };
    const Spec ein[] = {
        {BitBtn3, "BitBtn3", "Eingabe Bilanzdaten", 0, 130},
        {BitBtnGuV, "BitBtnGuV", "Eingabe GuV-Daten", 132, 120},
        {BitBtn2, "BitBtn2", "Öffnen", 254, 70},
        {BitBtn4, "BitBtn4", "Speichern", 326, 80},
        {BitBtn6, "BitBtn6", "Auswertung", 408, 85},
        {BitBtnBilLoeschen, "BitBtnBilLoeschen", "Löschen", 495, 70},
    };
    for (const Spec& s : ein)
        s.button = ui::NewButton<TBitBtn>(PanelBilanzButton, QString::fromLatin1(s.name),
                                          QString::fromUtf8(s.caption), s.left, 2, s.width, 27);
    BitBtn6->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    PanelBilanzAus = ui::NewPanel(PanelBilanz, QStringLiteral("PanelBilanzAus"), alTop, 34);
    const Spec aus[] = {
        {BitBtnAnalyse, "BitBtnAnalyse", "Ergebnis", 248, 90},
        {BitBtn1, "BitBtn1", "Bilanz", 340, 80},
        {BitBtn7, "BitBtn7", " GuV", 422, 80},
    };
    for (const Spec& s : aus)
        s.button = ui::NewButton<TBitBtn>(PanelBilanzAus, QString::fromLatin1(s.name),
                                          QString::fromUtf8(s.caption), s.left, 2, s.width, 27);
    SpeedButton26 = finanz::CaptionSpeedButton(
        PanelBilanzAus, QStringLiteral("SpeedButton26"), QStringLiteral("Neue Eingabe"), 4, 2, 120,
        QStringLiteral("Daten ändern oder neu eingeben"), QStyle::SP_ArrowLeft);
    SpeedButton28 = finanz::CaptionSpeedButton(
        PanelBilanzAus, QStringLiteral("SpeedButton28"), QStringLiteral("Grafik"), 126, 2, 120,
        QStringLiteral("Grafik erzeugen"), QStyle::SP_FileDialogContentsView);
    SpeedButton27 = finanz::CaptionSpeedButton(
        PanelBilanzAus, QStringLiteral("SpeedButton27"), QStringLiteral("Drucken"), 660, 2, 120,
        QStringLiteral("Drucken"), QStyle::SP_FileDialogDetailedView);
    PanelBilanzAus->Hide();

    buildBilanzGrids();

    for (ui::TFileDialog* d :
         {static_cast<ui::TFileDialog*>(&OpenDialog1), static_cast<ui::TFileDialog*>(&SaveDialog1)}) {
        d->DefaultExt = QStringLiteral("bil");
        d->Filter = QStringLiteral("Bilanz/Kennzahlen|*.bil");
    }

    SpinEditBilanz->OnChange = [this] { SpinEditBilanzChange(); };
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    BitBtnGuV->OnClick = [this] { BitBtnGuVClick(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    BitBtn4->OnClick = [this] { BitBtn4Click(); };
    BitBtn6->OnClick = [this] { BitBtn6Click(); };
    BitBtnBilLoeschen->OnClick = [this] { BitBtnBilLoeschenClick(); };
    BitBtnAnalyse->OnClick = [this] { BitBtnAnalyseClick(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn7->OnClick = [this] { BitBtn7Click(); };
    SpeedButton26->OnClick = [this] { SpeedButton26Click(); };
    SpeedButton27->OnClick = [this] { SpeedButton27Click(); };
    SpeedButton28->OnClick = [this] { SpeedButton28Click(); };
    PanelBilanz->Hide();
}

void TFormReWe::buildBilanzGrids()
{
    PanelBilGrid = ui::NewPanel(PanelBilanz, QStringLiteral("PanelBilGrid"), alClient);
    PanelBilOben = ui::NewPanel(PanelBilGrid, QStringLiteral("PanelBilOben"), alTop, 230);
    StringGridBilPassiv = reWeBilanzGrid(PanelBilOben, QStringLiteral("StringGridBilPassiv"), alRight);
    StringGridBilAktiv = reWeBilanzGrid(PanelBilOben, QStringLiteral("StringGridBilAktiv"), alClient);
    BitBtnBilanzEinEnde = ui::NewButton<TBitBtn>(PanelBilGrid, QStringLiteral("BitBtnBilanzEinEnde"),
                                                 QStringLiteral("Eingabe beenden"), 330, 236, 150,
                                                 27);
    BitBtnBilanzEinEnde->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    PanelBilGrid->Hide();

    PanelGUV = ui::NewPanel(PanelBilanz, QStringLiteral("PanelGUV"), alClient);
    PanelGuVTitel = ui::NewPanel(PanelGUV, QStringLiteral("PanelGuVTitel"), alTop, 25);
    PanelGuVOben = ui::NewPanel(PanelGUV, QStringLiteral("PanelGuVOben"), alTop, 200);
    RadioGroupGuVEin = ui::NewRadioGroup(PanelGuVOben, QStringLiteral("RadioGroupGuVEin"),
                                         QStringLiteral("GuV-Eingabe von:"), 1,
                                         {QStringLiteral("Einzelposten"), QStringLiteral("Summen")});
    RadioGroupGuVEin->SetAlign(alRight);
    RadioGroupGuVEin->SetWidth(160);
    RadioGroupGuVEin->SetItemIndex(0);
    StringGridGuVAufw = reWeBilanzGrid(PanelGuVOben, QStringLiteral("StringGridGuVAufw"), alClient);
    PanelGuVUnten = ui::NewPanel(PanelGUV, QStringLiteral("PanelGuVUnten"), alTop, 175);
    BitBtnGUVEinEnde = ui::NewButton<TBitBtn>(PanelGuVUnten, QStringLiteral("BitBtnGUVEinEnde"),
                                              QStringLiteral("Eingabe beenden"), 0, 0, 160, 27);
    BitBtnGUVEinEnde->SetAlign(alBottom);
    BitBtnGUVEinEnde->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    StringGridGuVErtr = reWeBilanzGrid(PanelGuVUnten, QStringLiteral("StringGridGuVErtr"), alClient);
    StringGridGuV = reWeBilanzGrid(PanelGUV, QStringLiteral("StringGridGuV"), alClient);
    PanelGUV->Hide();

    PanelAnalyse = ui::NewPanel(PanelBilanz, QStringLiteral("PanelAnalyse"), alClient);
    RadioGroupGuv = ui::NewRadioGroup(PanelAnalyse, QStringLiteral("RadioGroupGuv"),
                                      QStringLiteral("Kennzahlen"), 1, {});
    RadioGroupGuv->SetAlign(alLeft);
    RadioGroupGuv->SetWidth(240);
    BlattGuV = new TBlatt(PanelAnalyse);
    BlattGuV->setObjectName(QStringLiteral("BlattGuV"));
    ui::SetAlign(BlattGuV, alClient);
    PanelAnalyse->Hide();

    BitBtnBilanzEinEnde->OnClick = [this] { BitBtnBilanzEinEndeClick(); };
    BitBtnGUVEinEnde->OnClick = [this] { BitBtnGUVEinEndeClick(); };
    RadioGroupGuVEin->OnClick = [this] { RadioGroupGuVEinClick(); };
    RadioGroupGuv->OnClick = [this] { RadioGroupGuVClick(); };
    StringGridBilAktiv->OnKeyPress = [this](QChar& key) {
        reWeGridEnter(StringGridBilAktiv, StringGridBilPassiv, key, BilanzAssetRows);
    };
    StringGridBilPassiv->OnKeyPress = [this](QChar& key) {
        reWeGridEnter(StringGridBilPassiv, BitBtnBilanzEinEnde, key, BilanzLiabilityRows);
    };
    StringGridGuVAufw->OnKeyPress = [this](QChar& key) {
        reWeGridEnter(StringGridGuVAufw, StringGridGuVErtr, key,
                      RadioGroupGuVEin->ItemIndex() == 1 ? GuvExpenseRows : GuvExpenseRows - 1);
    };
    StringGridGuVErtr->OnKeyPress = [this](QChar& key) {
        reWeGridEnter(StringGridGuVErtr, BitBtnGUVEinEnde, key,
                      RadioGroupGuVEin->ItemIndex() == 1 ? GuvEarningsRows : GuvEarningsRows - 1);
    };
    for (TStringGrid* g : {StringGridBilAktiv, StringGridBilPassiv, StringGridGuVAufw,
                           StringGridGuVErtr, StringGridGuV})
        g->OnMouseDown = [g](TMouseButton, TShiftState shift, int, int) { reWeGridFont(g, shift); };
}

// --- grids and panels ------------------------------------------------------------

BilanzEntryGrids TFormReWe::bilanzEntryGrids() const
{
    BilanzEntryGrids g;
    reWeReadCells(*StringGridBilAktiv, g.assets);
    reWeReadCells(*StringGridBilPassiv, g.liabilities);
    reWeReadCells(*StringGridGuVAufw, g.expense);
    reWeReadCells(*StringGridGuVErtr, g.earnings);
    return g;
}

void TFormReWe::setBilanzEntryGrids(const BilanzEntryGrids& g)
{
    reWeWriteCells(*StringGridBilAktiv, g.assets);
    reWeWriteCells(*StringGridBilPassiv, g.liabilities);
    reWeWriteCells(*StringGridGuVAufw, g.expense);
    reWeWriteCells(*StringGridGuVErtr, g.earnings);
}

void TFormReWe::bilanzClientAligned()
{
    PanelBilanz->SetAlign(alClient);
    Memo->Hide();
}

// An entry grid: titles down column 0, "%5d" heads, editable with tabs.
// The rows beyond those shown keep their cells (the sum rows of the
// income statement): they are only made 0 high.
void TFormReWe::layoutBilanzEntryGrid(TStringGrid* grid, int rows, int count,
                                      const QStringList& titles, int defaultWidth)
{
    grid->SetColCount(count + 1);
    grid->SetRowCount(titles.size() + 1);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetDefaultColWidth(defaultWidth);
    grid->SetColWidths(0, 200);
    for (int r = 0; r <= titles.size(); ++r)
        grid->SetRowHeights(r, r < rows ? 21 : 0);
    grid->SetOption(goEditing, true);
    grid->SetOption(goTabs, true);
    grid->SetCells(0, 0, QStringLiteral("Periode/Unternehmen"));
    for (int j = 1; j <= count; ++j)
        grid->SetCells(j, 0, rtl::Format(QStringLiteral("%5d"), {j}));
    for (int r = 0; r < titles.size(); ++r)
        grid->SetCells(0, r + 1, titles[r]);
}

void TFormReWe::setupGuvGrids()
{
    PanelBilGrid->Hide();
    PanelGUV->Show();
    PanelGuVOben->Show();
    PanelGuVUnten->Show();
    StringGridGuV->Hide();
    int count = 1;
    BilanzCountValid(EditBilanz1->Text(), count);
    ReWe.Bilanz.BilanzIndex = ReWe.Bilanz.BilanzCount = count;
    // The stored income statement (zeros on a fresh screen).
    BilanzEntryGrids g = bilanzEntryGrids();
    const BilanzEntryGrids stored = BilanzGridsFromSlots(ReWe.Bilanz);
    g.expense = stored.expense;
    g.earnings = stored.earnings;
    setBilanzEntryGrids(g);
    RadioGroupGuVEinClick();
    StringGridGuVErtr->SetFocus();
    StringGridGuVAufw->SetFocus();
}

void TFormReWe::fillInputGrids()
{
    const BalanceAnalysisState& s = ReWe.Bilanz;
    const int count = std::max<int>(s.BilanzCount, 1);
    PanelBilanzAus->Hide();
    PanelBilGrid->Hide();
    PanelGUV->Hide();
    layoutBilanzEntryGrid(StringGridBilAktiv, BilanzAssetRows + 1, count, BilanzAssetTitles(), 100);
    layoutBilanzEntryGrid(StringGridBilPassiv, BilanzLiabilityRows + 1, count,
                          BilanzLiabilityTitles(), 100);
    layoutBilanzEntryGrid(StringGridGuVAufw, GuvExpenseRows + 1, count, GuvExpenseTitles(), 120);
    layoutBilanzEntryGrid(StringGridGuVErtr, GuvEarningsRows + 1, count, GuvEarningsTitles(), 120);
    setBilanzEntryGrids(BilanzGridsFromSlots(s));
    EditBilanz1->SetText(QString::number(count));
    StringGridGuV->Hide();
    PanelBilanzEin->Show();
}

// --- handlers --------------------------------------------------------------------

void TFormReWe::ButtonKennzahlenClick()
{
    HideOutputPanels();
    ResetPanels();
    ClearAfaMethodFlags(ReWe.Afa);
    ClearBilanzData(ReWe.Bilanz);
    ReWe.Bilanz.GuvPresent = false;
    for (TStringGrid* g : {StringGrid, StringGridBilAktiv, StringGridBilPassiv, StringGridGuV,
                           StringGridGuVAufw, StringGridGuVErtr})
        ClearGridCells(*g);
    PanelBilanzAus->Hide();
    PanelBilanzEin->Show();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn6, BitBtnBilLoeschen, StringGridGuVAufw,
                                                      StringGridGuV, PanelAnalyse})
        w->hide();
    EditBilanz1->SetText(QStringLiteral("1"));
    PanelBilanz->SetAlign(alTop);
    PanelBilanz->SetHeight(kBilanzDefaultHeight);
    PanelBilanzButton->Show();
    PanelBilanz->Show();
    SpinEditBilanz->SetValue(1);
    SpinEditBilanz->SetFocus();
    showMemo(reWeBilanzMemo());
}

void TFormReWe::SpinEditBilanzChange()
{
    EditBilanz1->SetText(SpinEditBilanz->Text());
}

void TFormReWe::BitBtn3Click()
{
    RadioGroupGuVEin->Hide();
    int count = 0;
    if (!BilanzCountValid(EditBilanz1->Text(), count)) {
        // Below 1 is refused as well: no company leaves nothing to enter.
        ui::ShowMessage(BilanzCountMessage());
        SpinEditBilanz->SetFocus();
        return;
    }
    ReWe.Bilanz.BilanzIndex = count;
    BitBtnBilLoeschen->Show();
    bilanzClientAligned();
    BitBtn6->Show();
    PanelGUV->Hide();
    PanelBilGrid->Show();
    PanelBilOben->SetHeight(230);
    BitBtnBilanzEinEnde->Show();
    PanelBilanzEin->Hide();
    ReWe.Bilanz.BilanzCount = count;
    layoutBilanzEntryGrid(StringGridBilAktiv, BilanzAssetRows + 1, count, BilanzAssetTitles(), 100);
    StringGridBilPassiv->SetWidth(PanelBilGrid->Width() / 2);
    layoutBilanzEntryGrid(StringGridBilPassiv, BilanzLiabilityRows + 1, count,
                          BilanzLiabilityTitles(), 100);
    StringGridBilAktiv->Show();
    StringGridBilPassiv->Show();
    StringGridBilAktiv->SetFocus();
}

void TFormReWe::BitBtnBilanzEinEndeClick()
{
    BalanceAnalysisState& s = ReWe.Bilanz;
    BilanzEntryGrids g = bilanzEntryGrids();
    const int warnings = CheckBilanzGrids(s, g.assets, g.liabilities, s.BilanzIndex);
    setBilanzEntryGrids(g);
    if (!reWeReportCheck(warnings, s.BilanzInputOk))
        return;
    BitBtnBilanzEinEnde->Hide();
    PanelBilanzEin->Show();
    for (TStringGrid* grid : {StringGridBilAktiv, StringGridBilPassiv})
        grid->SetOption(goEditing, false);
    BitBtnBilLoeschen->Show();
    BitBtn6->Show();
    BitBtn6->SetFocus();
    ReadBilanzGridsRaw(s, g);
}

void TFormReWe::BitBtnGuVClick()
{
    bilanzClientAligned();
    PanelBilanzButton->Hide();
    BitBtnGUVEinEnde->Show();
    PanelGUV->Show();
    PanelGuVTitel->Hide();
    RadioGroupGuVEin->Show();
    StringGridGuVAufw->Show();
    StringGridGuVErtr->Show();
    int count = 1;
    BilanzCountValid(EditBilanz1->Text(), count);
    layoutBilanzEntryGrid(StringGridGuVAufw, GuvExpenseRows, count, GuvExpenseTitles(), 120);
    layoutBilanzEntryGrid(StringGridGuVErtr, GuvEarningsRows, count, GuvEarningsTitles(), 120);
    setupGuvGrids();
}

void TFormReWe::RadioGroupGuVEinClick()
{
    // "Summen": only the sum rows can be edited; "Einzelposten" hides them.
    const bool sums = RadioGroupGuVEin->ItemIndex() == 1;
    StringGridGuVAufw->SetRowHeights(GuvExpenseRows, sums ? 21 : 0);
    StringGridGuVErtr->SetRowHeights(GuvEarningsRows, sums ? 21 : 0);
    StringGridGuVAufw->SetFixedRows(sums ? GuvExpenseRows : 1);
    StringGridGuVErtr->SetFixedRows(sums ? GuvEarningsRows : 1);
    StringGridGuVAufw->SetFocus();
}

void TFormReWe::BitBtnGUVEinEndeClick()
{
    BalanceAnalysisState& s = ReWe.Bilanz;
    BilanzEntryGrids g = bilanzEntryGrids();
    if (RadioGroupGuVEin->ItemIndex() == 1) {
        ZeroGuvDetailRows(g, s.BilanzIndex);
        setBilanzEntryGrids(g);
        RadioGroupGuVEin->SetItemIndex(0);
        RadioGroupGuVEinClick();
    }
    const int warnings = CheckGuvGrids(s, g.expense, g.earnings, s.BilanzIndex);
    setBilanzEntryGrids(g);
    if (!reWeReportCheck(warnings, s.GuvInputOk))
        return;
    BitBtnGUVEinEnde->Hide();
    PanelBilanzButton->Show();
    for (TStringGrid* grid : {StringGridGuVAufw, StringGridGuVErtr})
        grid->SetOption(goEditing, false);
    RadioGroupGuVEin->Hide();
    ReadGuvGridsForSave(s, g);
    BitBtn6->Show();
    BitBtn6->SetFocus();
}

void TFormReWe::BitBtn4Click()
{
    RadioGroupGuVEin->Hide();
    ReadGuvGridsForSave(ReWe.Bilanz, bilanzEntryGrids());
    bilanzClientAligned();
    SaveDialog1.InitialDir = rtl::JoinPath(ReWe.ReWeDataFolder, QStringLiteral("Bilanz"));
    if (!SaveDialog1.Execute()) {
        ui::ShowMessage(QStringLiteral("Datei wurde nicht gespeichert!"));
        return;
    }
    ui::ShowMessage(WriteBilanzFile(SaveDialog1.FileName, ReWe.Bilanz)
                        ? QStringLiteral("Datei wurde gespeichert")
                        : QStringLiteral("Fehler beim Schreiben der Datei"));
}

void TFormReWe::BitBtn2Click()
{
    RadioGroupGuVEin->Hide();
    OpenDialog1.InitialDir = rtl::JoinPath(ReWe.ReWeDataFolder, QStringLiteral("Bilanz"));
    OpenDialog1.FileName.clear();
    if (!OpenDialog1.Execute()) {
        ui::ShowMessage(QStringLiteral("Datei wurde nicht geladen"));
        return;
    }
    // A file that cannot be read changes nothing.
    if (!ReadBilanzFile(OpenDialog1.FileName, ReWe.Bilanz)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht richtig gelesen werden"));
        return;
    }
    EditBilanz1->SetText(QString::number(ReWe.Bilanz.BilanzCount));
    SpinEditBilanz->SetValue(ReWe.Bilanz.BilanzCount);
    SpeedButton26Click();
    bilanzClientAligned();
    ui::ShowMessage(QStringLiteral("Datei wurde geladen"));
    BitBtn6->Show();
}

void TFormReWe::BitBtnBilLoeschenClick()
{
    ClearAfaMethodFlags(ReWe.Afa);
    ClearBilanzData(ReWe.Bilanz);
    for (TStringGrid* g : {StringGrid, StringGridBilAktiv, StringGridBilPassiv, StringGridGuV,
                           StringGridGuVAufw, StringGridGuVErtr})
        ClearGridCells(*g);
    ReWe.Bilanz.GuvPresent = false;
    BitBtn6->Hide();
}

void TFormReWe::BitBtn6Click()
{
    BalanceAnalysisState& s = ReWe.Bilanz;
    RadioGroupGuVEin->Hide();
    PanelGuVTitel->Show();
    bilanzClientAligned();
    PanelBilanzEin->Hide();
    PanelBilanzAus->Show();
    PanelGUV->Hide();
    PanelBilGrid->Hide();
    int count = 1;
    BilanzCountValid(EditBilanz1->Text(), count);
    const BilanzEntryGrids g = bilanzEntryGrids();
    RunBalanceAnalysis(s, g, count);
    // The entry grids turn into the result grids.
    reWeFillTable(*StringGridBilAktiv, BalanceAssetsTable(s));
    reWeFillTable(*StringGridBilPassiv, BalanceLiabilitiesTable(s));
    for (TStringGrid* grid : {StringGridBilAktiv, StringGridBilPassiv})
        grid->SetOption(goEditing, false);
    if (s.GuvPresent) {
        reWeFillTable(*StringGridGuV, GuvResultTable(s));
        StringGridGuV->SetColWidths(0, 200);
        PanelGuVTitel->SetCaption(GuvResultTitle(ReWe.ReWeCurrency));
    }
    BitBtn7->SetVisible(s.GuvPresent);
    PanelBilanzAus->Show();
}

void TFormReWe::BitBtnAnalyseClick()
{
    PanelGUV->Hide();
    PanelBilGrid->Hide();
    PanelAnalyse->Show();
    RadioGroupGuv->SetItems(AnalysisViewItems(ReWe.Bilanz.GuvPresent));
    RadioGroupGuv->SetItemIndex(0);
    BlattGuV->show();
    ReWe.Bilanz.AnalysisView = 0;
    showAnalysisView();
}

void TFormReWe::RadioGroupGuVClick()
{
    ReWe.Bilanz.AnalysisView = std::max(0, RadioGroupGuv->ItemIndex());
    showAnalysisView();
}

void TFormReWe::showAnalysisView()
{
    DrawSheetLayout(*BlattGuV, ShowAnalysisSheet(ReWe.Bilanz));
}

void TFormReWe::BitBtn1Click()
{
    HideOutputPanels();
    PanelBilOben->SetHeight(280);
    PanelBilGrid->Show();
    BitBtnBilanzEinEnde->Hide();
    StringGridBilAktiv->Show();
    StringGridBilPassiv->Show();
}

void TFormReWe::BitBtn7Click()
{
    PanelAnalyse->Hide();
    PanelBilGrid->Hide();
    PanelGUV->Show();
    PanelGuVOben->Hide();
    PanelGuVUnten->Hide();
    StringGridGuV->Show();
}

void TFormReWe::SpeedButton26Click()
{
    PanelAnalyse->Hide();
    StringGridGuVAufw->Hide();
    StringGridGuV->Hide();
    PanelBilanzAus->Hide();
    PanelBilanzEin->Show();
    fillInputGrids();
}

void TFormReWe::SpeedButton27Click()
{
    ForceLandscape = false;
    if (BlattGuV->isVisible()) {
        PrintStructureLiquidityPage(ReWe.Bilanz);
        PrintProfitabilityPage(ReWe.Bilanz);
        PrintOtherFiguresPage(ReWe.Bilanz);
    }
    ForceLandscape = ReWe.Bilanz.BilanzCount > 4;
    if (PanelBilGrid->Visible())
        PrintTwoGrids(QStringLiteral("Bilanz"), *StringGridBilAktiv, *StringGridBilPassiv);
    if (PanelGUV->Visible())
        PrintGridTitled(QStringLiteral("Gewinn- und Verlustrechnung"), *StringGridGuV);
}

void TFormReWe::SpeedButton28Click()
{
    ReWe.Bilanz.AnalysisView = 0;
    ShowAnalysisSheet(ReWe.Bilanz);
    Hide();
    ShowAnalysisChartWindow(Module::Rechnungswesen, ReWe.Bilanz.GuvPresent,
                            QStringLiteral("Bilanz- und Finanzierungskennzahlen"));
}
