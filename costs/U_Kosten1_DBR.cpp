// "Deckungsbeitragsrechnung", the contribution-margin ranking of
// TFormKosten: its panels, handlers and the output of U_DBR's tables and
// notes on the form.
#include "costs/ResultsHeld.h"
#include "costs/U_Kosten1.h"

#include "rtl/Format.h"
#include "rtl/HeldDigits.h"
#include "rtl/Paths.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"
#include "rtl/TypedFigure.h"
#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/TypedWork.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

QString DbrUi(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void DbrPrepareFileDialog(ui::TFileDialog& d)
{
    d.InitialDir = rtl::JoinPath(Kosten.KostenFolder, QStringLiteral("dbr"));
    d.DefaultExt = QStringLiteral("dbr");
    d.FileName.clear();
    d.Filter = QStringLiteral("Deckungsbeitragsrechnung|*.dbr");
}

}  // namespace

// --- building -------------------------------------------------------------

namespace {

bool DbrProductHeld(const DbrProduct& p)
{
    return !rtl::Trim(p.Name).isEmpty() || p.Quantity != 0 || p.Price != 0 || p.VarCost != 0 ||
           p.BottleneckUnits != 0;
}

}  // namespace

void TFormKosten::buildDbrPanels()
{
    PanelDBR = ui::NewPanel(this, QStringLiteral("PanelDBR"), alTop, 70);
    PanelDBR->SetHelpContext(510);
    PanelDBR->SetBevelOuter(bvNone);
    PanelDBRTitel = ui::NewPanel(PanelDBR, QStringLiteral("PanelDBRTitel"), alTop, 25);
    PanelDBRTitel->SetCaption(DbrUi("Deckungsbeitragsrechnung"));

    PanelDBREin = ui::NewPanel(PanelDBR, QStringLiteral("PanelDBREin"), alTop, 40);
    LabelDBRZahl = ui::NewControl<TLabel>(PanelDBREin, QStringLiteral("LabelDBRZahl"));
    LabelDBRZahl->SetCaption(DbrUi("Anzahl der Produkte: "));
    LabelDBRZahl->SetBounds(10, 12, 150, 18);
    SpinEditDBRZahl = ui::NewControl<TSpinEdit>(PanelDBREin, QStringLiteral("SpinEditDBRZahl"));
    SpinEditDBRZahl->SetBounds(165, 8, 50, 24);
    SpinEditDBRZahl->SetMinValue(DbrMinProducts);
    SpinEditDBRZahl->SetMaxValue(5);
    SpinEditDBRZahl->SetValue(2);
    SpinEditDBRZahl->SetCountRule(
        {.held = [] { return int(Kosten.KostenDbr.Count); },
         .take =
             [this](int n) {
                 const bool lowered = n < Kosten.KostenDbr.Count;
                 Kosten.KostenDbr.Count = n;
                 // The entry is closed while the count can change: a list
                 // on show keeps no row of the products given up.
                 if (lowered && PanelStringGrid->isVisibleTo(this) &&
                     !StringGrid->HasOption(goEditing))
                     ShowDbrProductList();
             },
         .holdsFigures = [](int k) { return DbrProductHeld(Kosten.KostenDbr.Products.at(k - 1)); },
         .dropItem = [](int k) { Kosten.KostenDbr.Products.at(k - 1) = DbrProduct{}; },
         .question = TSpinEdit::ItemsQuestion(
             DbrUi("Das Produkt %1 geht mit seinen Daten verloren.") +
                 QStringLiteral("\nFortfahren?"),
             DbrUi("Die Produkte %1 bis %2 gehen mit ihren Daten verloren.") +
                 QStringLiteral("\nFortfahren?"))});
    SpinEditDBRZahl->SetRangeMessage(DbrUi("Bitte die Anzahl der Produkte eingeben (%1 bis %2)!"));
    // Enter goes on to "Eingabe" beside it, as Tab does.
    SpinEditDBRZahl->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnDBREin, key); };
    BitBtnDBREin = ui::NewButton<TBitBtn>(PanelDBREin, QStringLiteral("BitBtnDBREin"),
                                          DbrUi("Eingabe"), 230, 6, 115, 27);
    BitBtnDBRLaden = ui::NewButton<TBitBtn>(PanelDBREin, QStringLiteral("BitBtnDBRLaden"),
                                            DbrUi("Öffnen"), 350, 6, 115, 27);
    BitBtnDBRSpeichern = ui::NewButton<TBitBtn>(PanelDBREin, QStringLiteral("BitBtnDBRSpeichern"),
                                                DbrUi("Speichern"), 470, 6, 115, 27);
    BitBtnDBRAus = ui::NewButton<TBitBtn>(PanelDBREin, QStringLiteral("BitBtnDBRAus"),
                                          DbrUi("Auswertung"), 590, 6, 115, 27);
    BitBtnDBREin->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogNewFolder));
    BitBtnDBRLaden->SetGlyph(ui::StandardIcon(QStyle::SP_DialogOpenButton));
    BitBtnDBRSpeichern->SetGlyph(ui::StandardIcon(QStyle::SP_DialogSaveButton));
    BitBtnDBRAus->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    PanelDBRAus = ui::NewPanel(PanelDBR, QStringLiteral("PanelDBRAus"), alTop, 96);
    PanelDruckDBR = ui::NewPanel(PanelDBRAus, QStringLiteral("PanelDruckDBR"), alRight);
    PanelDruckDBR->SetWidth(130);
    BitBtnDBRDruck = ui::NewButton<TBitBtn>(PanelDruckDBR, QStringLiteral("BitBtnDBRDruck"),
                                            DbrUi("Drucken"), 10, 34, 110, 27);
    BitBtnDBRDruck->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtnDBRNeu = ui::NewButton<TBitBtn>(PanelDBRAus, QStringLiteral("BitBtnDBRNeu"),
                                          DbrUi("Neue Eingabe"), 4, 34, 118, 27);
    BitBtnDBRNeu->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    RadioGroupDBR = ui::NewRadioGroup(
        PanelDBRAus, QStringLiteral("RadioGroupDBR"), DbrUi("Aktion:"), 2,
        {DbrUi("PRODUKTIONSPROGRAMM AUSGEBEN"), DbrUi("ABSOLUTE DECKUNGSBEITRAGSRECHNUNG"),
         DbrUi("RELATIVE DECKUNGSBEITRAGSRECHNUNG"), DbrUi("PRODUKT EINGEBEN / HINZUFÜGEN "),
         DbrUi("PRODUKT LÖSCHEN "), DbrUi("PRODUKT ANZEIGEN / ÄNDERN ")});
    RadioGroupDBR->SetBounds(126, 2, 530, 90);
    PanelDBRAus->Hide();
    PanelDBR->Hide();

    // Starting the sub-program afresh drops what was typed: asked first.
    ButtonDBR->OnClick =
        topBarClick(QStringLiteral("Deckungsbeitragsrechnung"),
                    QStringLiteral("zur Deckungsbeitragsrechnung"), [this] { ButtonDBRClick(); });
    BitBtnDBREin->OnClick = [this] { BitBtnDBREinClick(); };
    BitBtnDBRLaden->OnClick = [this] { BitBtnDBRLadenClick(); };
    BitBtnDBRSpeichern->OnClick = [this] { BitBtnDBRSpeichernClick(); };
    BitBtnDBRAus->OnClick = [this] { BitBtnDBRAusClick(); };
    BitBtnDBRNeu->OnClick = [this] { BitBtnDBRNeuClick(); };
    RadioGroupDBR->OnClick = [this] { RadioGroupDBRClick(); };
    BitBtnDBRDruck->OnClick = [this] { BitBtnDBRDruckClick(); };
}

void TFormKosten::buildDbrResultPanels()
{
    PanelEngpass->SetHeight(64);
    LabelEngpass1 = ui::NewControl<TLabel>(PanelEngpass, QStringLiteral("LabelEngpass1"));
    LabelEngpass1->SetCaption(DbrUi("Verfügbare Mengeneinheiten des Engpaßfaktors :"));
    LabelEngpass1->SetBounds(160, 10, 330, 18);
    EditEngpass = ui::NewControl<TEdit>(PanelEngpass, QStringLiteral("EditEngpass"));
    EditEngpass->SetBounds(500, 6, 110, 24);
    LabelEngpass2 = ui::NewControl<TLabel>(PanelEngpass, QStringLiteral("LabelEngpass2"));
    LabelEngpass2->SetCaption(DbrUi("(z.B. Fertigungsstunden, Rohstoffe, Lagerkapazität)"));
    LabelEngpass2->SetBounds(160, 36, 400, 18);

    PanelReport->SetHeight(84);
    RadioGroupDBRReport = ui::NewRadioGroup(
        PanelReport, QStringLiteral("RadioGroupDBRReport"), DbrUi("Auswertung"), 2,
        {DbrUi("Fallende absolute Deckungsbeiträge"), DbrUi("Fallende relative Deckungsbeiträge"),
         DbrUi("Produktionsprogramm absolute DB"), DbrUi("Produktionsprogramm relative DB"),
         DbrUi("Ergebnisvergleich")});
    RadioGroupDBRReport->SetBounds(4, 2, 560, 78);
    RadioGroupDBRReport->SetItemIndex(0);
    Button1 = ui::NewButton<TButton>(PanelReport, QStringLiteral("Button1"),
                                     DbrUi("Engpässe verändern"), 580, 28, 160, 27);

    EditEngpass->OnKeyPress = [this](QChar& key) { EditEngpassKeyPress(key); };
    // The capacity stands above the grid: Tab goes from it into the grid,
    // and from the grid on to "Eingabe beenden".
    QWidget::setTabOrder(BitBtnEngpass, EditEngpass);
    QWidget::setTabOrder(StringGrid, BitBtnEngpass);
    // Enter or Tab from the capacity enters the grid at its first units,
    // wherever the cursor was left in it before.
    EditEngpass->OnExit = [this] {
        if (PanelEngpass->Visible() && StringGrid->ColCount() == 6)
            StringGrid->MoveTo(5, 2);
    };
    BitBtnEngpass->OnClick = [this] { BitBtnEngpassClick(); };
    RadioGroupDBRReport->OnClick = [this] { RadioGroupDBRReportClick(); };
    Button1->OnClick = [this] { Button1Click(); };
}

// --- grid output ----------------------------------------------------------

void TFormKosten::showGridTable(const KostenGridTable& t)
{
    SetGridReadOnly();
    setGridShape(t);
    PanelStringGridTitel->SetCaption(t.title);
    PanelStringGrid->Show();
    StringGrid->Show();
}

void TFormKosten::SetupDbrGrid()
{
    const KostenGridTable t = DbrEntryFrame(Kosten.KostenDbr, Kosten.KostenCurrencyParen);
    PanelStringGridTitel->SetCaption(t.title);
    PanelStringGrid->Show();
    StringGrid->Show();
    StringGrid->SetRowCount(20);
    StringGrid->SetColCount(t.colCount);
    StringGrid->SetFixedRows(t.fixedRows);
    StringGrid->SetFixedCols(t.fixedCols);
    StringGrid->SetDefaultColWidth(t.defaultColWidth);
    for (int c = 0; c < t.colWidths.size(); ++c)
        StringGrid->SetColWidths(c, t.colWidths[c]);
    // The head in full, of the product rows only the record number.
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < (r < 2 ? t.colCount : 1); ++c)
            StringGrid->SetCells(c, r, t.rows[r].value(c));
    StringGrid->SetRowCount(t.rowCount());
}

void TFormKosten::ShowDbrGrid()
{
    const DbrState& d = Kosten.KostenDbr;
    // The products are written and read back through these cells whatever
    // table is shown, so they must exist.
    StringGrid->SetColCount(std::max(StringGrid->ColCount(), 5));
    StringGrid->SetRowCount(std::max(StringGrid->RowCount(), d.Count + 2));
    for (int i = 1; i <= d.Count; ++i)
        StringGrid->SetRows(i + 1, DbrEntryRow(d, i));
    StringGrid->WidenColsToText();
    PanelStringGrid->Show();
    StringGrid->Show();
}

void TFormKosten::ReadDbrGridCells()
{
    dbrRefusedCell_ = {};
    ReadDbrGrid(Kosten.KostenDbr, gridCells(), &dbrRefusedCell_);
}

namespace {

// A refusal of the product grid names the cell it refused.
QString DbrRefusalNaming(const char* message, const DbrCell& cell)
{
    static const char* const columns[] = {"Produktbezeichnung", "Absatzmenge", "Stückpreis",
                                          "variable Stückkosten"};
    if (cell.row < 2 || cell.col < 1 || cell.col > 4)
        return DbrUi(message);
    return DbrUi(message) +
           QStringLiteral("\nProdukt %1: %2").arg(cell.row - 1).arg(DbrUi(columns[cell.col - 1]));
}

}  // namespace

void TFormKosten::focusDbrRefusedCell()
{
    // The refused figure gets the keys; the grid stays open for it.
    if (dbrRefusedCell_.row < 2 || !StringGrid->HasOption(goEditing))
        return;
    StringGrid->FocusCell(dbrRefusedCell_.col, dbrRefusedCell_.row);
}

void TFormKosten::OpenDbrGridForEntry()
{
    SetupDbrGrid();
    // The grid is shared with the other tables: the entry starts on the
    // first product's name, not where the last table left the cursor.
    StringGrid->MoveTo(StringGrid->FixedCols(), StringGrid->FixedRows());
    StringGrid->SetFocus();
    SetGridEditable();
}

void TFormKosten::ShowDbrProductList()
{
    SetupDbrGrid();
    ShowDbrGrid();
    SetGridReadOnly();
    // Money with thousands points in the list; read back as it was held.
    for (int i = 1; i <= Kosten.KostenDbr.Count; ++i)
        StringGrid->SetRows(i + 1, DbrListRow(Kosten.KostenDbr, i));
    StringGrid->WidenColsToText();
}

void TFormKosten::showDbrCount()
{
    // The spin edit shows 2..5; Count keeps what it is (a file or a
    // deletion may leave fewer products).
    const int count = Kosten.KostenDbr.Count;
    SpinEditDBRZahl->SetValue(count);
    Kosten.KostenDbr.Count = count;
}

bool TFormKosten::takeDbrCount()
{
    return SpinEditDBRZahl->TakeCount();
}

void TFormKosten::showDbrNotes(const DbrNotes& notes)
{
    if (notes.lines.isEmpty())
        return;
    BlattGrid->resize(BlattGrid->width(), notes.panelHeight);
    PanelBlattGrid->Show();
    BlattGrid->show();
    placeNotesUnderGrid();
    BlattGrid->SetScale(DbrNotesXMin, DbrNotesXMax, notes.yMin, notes.yMax);
    BlattGrid->ClearArea();
    for (const DbrNoteLine& l : notes.lines)
        BlattGrid->TextAt(l.text, l.x, l.y);
}

// The notes stand right under the grid's last row, not at the foot of the
// result area: their panel takes the room the rows leave free.
void TFormKosten::placeNotesUnderGrid()
{
    if (PanelBlattGrid->isHidden())
        return;
    const int area = PanelBlattGrid->geometry().bottom() + 1 - StringGrid->y();
    int rows = StringGrid->GridHeight() + 2 * StringGrid->frameWidth();
    if (StringGrid->horizontalScrollBar()->isVisible())
        rows += StringGrid->horizontalScrollBar()->height();
    PanelBlattGrid->SetHeight(std::max(BlattGrid->height(), area - rows));
}

// --- entry bar ------------------------------------------------------------

void TFormKosten::ButtonDBRClick()
{
    Memo->SetLines(KostenMemoText(KostenMemo::DBR));
    HideResultPanels();
    HideSubTopicPanels();
    ClearDbrProducts(Kosten.KostenDbr);
    ResetDbrState(Kosten.KostenDbr);
    dbrBeforeEntry_.reset();
    Kosten.KostenDbr.Count = 2;
    showDbrCount();
    PanelDBR->SetHeight(PanelDBREin->Height() + PanelDBRTitel->Height() + 2);
    PanelDBR->Show();
    BitBtnDatenEin->Hide();
    BitBtnDBREin->Show();
    BitBtnDBRLaden->Show();
    BitBtnDBRSpeichern->Hide();
    BitBtnDBRAus->Hide();
    Memo->Show();
}

void TFormKosten::BitBtnDBREinClick()
{
    if (!takeDbrCount())
        return;
    BitBtnDBREin->Hide();
    BitBtnDatenEin->Show();
    BitBtnDBRAus->Hide();
    BitBtnDBRSpeichern->Hide();
    BitBtnDBRLaden->Hide();
    ShowDbrGrid();
    Memo->Hide();
    OpenDbrGridForEntry();
    PanelDBREin->Hide();
}

bool TFormKosten::dbrResultsRefused(bool withBottleneck, QWidget* focus)
{
    return dbrResultsRefused(Kosten.KostenDbr, withBottleneck, focus);
}

bool TFormKosten::dbrResultsRefused(DbrState d, bool withBottleneck, QWidget* focus)
{
    // The reports worked out on a copy; those of the bottleneck once it is in.
    if (!RefuseResultsNotHeld(DbrReportTables(d, withBottleneck, Kosten.KostenCurrencyParen),
                              focus))
        return false;
    // The figure stays as typed, and whole in its cell.
    if (focus == StringGrid)
        StringGrid->WidenColsToText();
    return true;
}

void TFormKosten::dbrEntryDone()
{
    ReadDbrGridCells();
    if (!Kosten.KostenDbr.InputOk) {
        ui::ShowMessage(DbrRefusalNaming("Bitte Eingabedaten überprüfen!", dbrRefusedCell_));
        focusDbrRefusedCell();
        return;
    }
    if (dbrResultsRefused(false, StringGrid))
        return;
    if (!PanelDBRAus->Visible())
        PanelDBREin->Show();
    BitBtnDBREin->Show();
    BitBtnDBRAus->Show();
    BitBtnDBRSpeichern->Show();
    BitBtnDBRLaden->Show();
    BitBtnDatenEin->Hide();
    dbrBeforeEntry_.reset();
    RadioGroupDBR->SetItemIndex(-1);
    RadioGroupDBR->Show();
    // The products as the case holds them, as the list shows them later.
    ShowDbrProductList();
}

void TFormKosten::BitBtnDBRAusClick()
{
    if (!takeDbrCount())
        return;
    ReadDbrGridCells();
    if (!Kosten.KostenDbr.InputOk) {
        ui::ShowMessage(DbrRefusalNaming("Bitte Eingabe überprüfen", dbrRefusedCell_));
        focusDbrRefusedCell();
        return;
    }
    if (dbrResultsRefused(false, StringGrid))
        return;
    Memo->Hide();
    PanelDBR->SetHeight(PanelDBRAus->Height() + PanelDBRTitel->Height() + 2);
    PanelDBREin->Hide();
    PanelStringGrid->Hide();
    PanelDBRAus->Show();
    // The actions are there whatever way the last entry was left.
    RadioGroupDBR->Show();
    if (RadioGroupDBR->ItemIndex() == 0)
        RadioGroupDBRClick();
    else
        RadioGroupDBR->SetItemIndex(0);
    // "Auswertung" went with the input panel; the focus goes to the output's
    // "Neue Eingabe", not to "Drucken" (first in the panel).
    BitBtnDBRNeu->SetFocus();
}

QStringList TFormKosten::dbrBottleneckTexts() const
{
    QStringList texts{EditEngpass->Text()};
    for (int i = 1; i <= Kosten.KostenDbr.Count; ++i)
        texts.append(StringGrid->Cells(5, i + 1));
    return texts;
}

bool TFormKosten::confirmDropBottleneckEntry()
{
    // Only figures typed into the open entry are at stake; an entry left
    // as shown asks nothing.
    if (!PanelEngpass->isVisibleTo(this) || dbrBottleneckTexts() == dbrBottleneckShown_)
        return true;
    return confirmDropEntry(ui::WorkCase(this));
}

void TFormKosten::openDbrProductEntry(const DbrState& before)
{
    dbrBeforeEntry_ = before;
    dbrEntryShown_ = gridCells();
}

bool TFormKosten::dropDbrProductEntry()
{
    if (!dbrBeforeEntry_)
        return true;
    if (gridCells() != dbrEntryShown_ &&
        ui::MessageDlgDefault(ui::StartOverQuestion(), ui::mtConfirmation, ui::mbYesNo, ui::mbNo) !=
            ui::mrYes) {
        StringGrid->SetFocus();
        return false;
    }
    // The programme as it was before the entry: no row nobody typed.
    Kosten.KostenDbr = *dbrBeforeEntry_;
    dbrBeforeEntry_.reset();
    showDbrCount();
    BitBtnDatenEin->Hide();
    RadioGroupDBR->Show();
    SetGridReadOnly();
    return true;
}

void TFormKosten::BitBtnDBRNeuClick()
{
    if (!confirmDropBottleneckEntry() || !dropDbrProductEntry())
        return;
    HideResultPanels();
    // The product list with its own head, not written into the last report.
    ShowDbrProductList();
    PanelDBR->SetHeight(PanelDBREin->Height() + PanelDBRTitel->Height() + 2);
    PanelDBRAus->Hide();
    PanelDBREin->Show();
}

void TFormKosten::BitBtnDBRSpeichernClick()
{
    if (!takeDbrCount())
        return;
    if (PanelStringGrid->Visible())
        ReadDbrGridCells();
    else
        Kosten.KostenDbr.InputOk = true;
    if (Kosten.KostenDbr.InputOk) {
        SaveDbrFile();
    } else {
        ui::ShowMessage(DbrRefusalNaming("Bitte Eingabe überprüfen!", dbrRefusedCell_));
        focusDbrRefusedCell();
    }
}

void TFormKosten::BitBtnDBRLadenClick()
{
    // Typed work is not replaced by a file without a question; without a
    // file read, the programme on screen stays as it is.
    if (!ui::ConfirmStartOver(this) || !LoadDbrFile())
        return;
    // The programme opened takes the place of the introduction.
    Memo->Hide();
    ShowDbrProductList();
}

void TFormKosten::SaveDbrFile()
{
    DbrPrepareFileDialog(SaveDialog);
    // A cancelled dialog says nothing and changes nothing.
    if (!SaveDialog.Execute())
        return;
    if (rtl::WriteFileBytes(SaveDialog.FileName, DbrFileBytes(Kosten.KostenDbr))) {
        ui::MarkWorkKept(this);
        ui::ShowMessage(DbrUi("Datei wurde gespeichert!"));
    } else
        ui::ShowMessage(DbrUi("Fehler beim Speichern!"));
}

bool TFormKosten::LoadDbrFile()
{
    DbrPrepareFileDialog(OpenDialog);
    if (!OpenDialog.Execute()) {
        ui::ShowMessage(DbrUi("Datei nicht vorhanden!"));
        return false;
    }
    QByteArray bytes;
    // A file without a complete record, or with a count the rankings cannot
    // hold, changes nothing.
    // The message says what is wrong with a file that is not taken.
    QString why = DbrUi("Die Datei konnte nicht gelesen werden.");
    if (!rtl::ReadFileBytes(OpenDialog.FileName, bytes) ||
        !TakeDbrFile(Kosten.KostenDbr, bytes, &why)) {
        ui::ShowMessage(DbrUi("Datei konnte nicht gelesen werden!\n") + why);
        return false;
    }
    showDbrCount();
    ui::MarkWorkKept(this);
    ui::ShowMessage(DbrUi("Datei wurde geladen!"));
    BitBtnDBRSpeichern->Show();
    BitBtnDBRAus->Show();
    showDbrCount();
    return true;
}

// --- actions --------------------------------------------------------------

void TFormKosten::RadioGroupDBRClick()
{
    DbrState& d = Kosten.KostenDbr;
    const int item = RadioGroupDBR->ItemIndex();
    // The item put back after "Nein" changes nothing on screen.
    if (restoringDbrItem_)
        return;
    // Another action would drop the bottleneck entry typed: asked first.
    if (item != 2 && !confirmDropBottleneckEntry()) {
        restoringDbrItem_ = true;
        RadioGroupDBR->SetItemIndex(2);
        restoringDbrItem_ = false;
        return;
    }
    PanelStringGridTitel->SetCaption(DbrUi("PRODUKTIONSPROGRAMM"));
    ShowDbrGrid();
    ReadDbrGridCells();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelBlattGrid, BlattGrid, PanelEngpass,
                                                      PanelReport, PanelDruckDBR})
        w->hide();
    if (!d.InputOk) {
        ui::ShowMessage(DbrRefusalNaming("Bitte Eingabe überprüfen!", dbrRefusedCell_));
    } else {
        switch (item) {
        case 0:
            PanelDruckDBR->Show();
            ShowDbrProductList();
            break;
        case 1:
            PanelDruckDBR->Show();
            // Behind the question the products read as in the list.
            ShowDbrProductList();
            ShowContributionResult();
            break;
        case 2:
            PanelDruckDBR->Show();
            ShowBottleneckEntry();
            break;
        case 3: {
            const DbrState before = d;
            if (!AddProduct())
                break;
            RadioGroupDBR->Hide();
            BitBtnDatenEin->Show();
            StringGrid->MoveTo(1, StringGrid->RowCount() - 1);
            StringGrid->SetFocus();
            openDbrProductEntry(before);
            break;
        }
        case 4:
            ShowDbrProductList();
            DeleteProduct();
            break;
        case 5:
            RadioGroupDBR->Hide();
            ShowDbrProductList();
            BitBtnDatenEin->Show();
            OpenDbrGridForEntry();
            StringGrid->MoveTo(1, StringGrid->RowCount() - 1);
            openDbrProductEntry(d);
            break;
        default:
            break;
        }
    }
    PanelDruckDBR->SetVisible(RadioGroupDBR->ItemIndex() >= 0 && RadioGroupDBR->ItemIndex() <= 2);
}

bool TFormKosten::AddProduct()
{
    if (!AddDbrProduct(Kosten.KostenDbr)) {
        ui::ShowMessage(DbrMaxProductsMessage());
        return false;
    }
    showDbrCount();
    ShowDbrGrid();
    OpenDbrGridForEntry();
    return true;
}

void TFormKosten::DeleteProduct()
{
    DbrState& d = Kosten.KostenDbr;
    // A programme at the count's least value keeps its products: refused
    // before any number is asked.
    if (const QString why = DbrDeletionRefusal(d); !why.isEmpty()) {
        ui::ShowMessage(why);
        return;
    }
    // The box offers the number after the last product, so that a stray
    // Enter deletes nothing; a number outside 1..n ends with " Keine
    // Löschung durchgeführt !". A text that is no whole number is refused
    // and asked again as typed; Cancel deletes nothing.
    QString text = rtl::IntToStr(d.Count + 1);
    const auto refusal = [&d](const QString& typed) {
        int number = 0;
        if (!rtl::TryStrToInt(rtl::Trim(typed), number))
            return DbrUi("Bitte die Nr. des Datensatzes als ganze Zahl eingeben (1 bis %1)!")
                .arg(d.Count);
        return QString();
    };
    const bool accepted = ui::InputFigure(
        DbrUi("Zeile löschen: "), DbrUi("Nr. des zu löschenden Datensatzes:"), text, refusal);
    const DbrDeleteOutcome outcome = DeleteDbrProduct(d, accepted, text);
    if (outcome.deleted) {
        // A deletion is work not saved: a switch or leaving asks before it goes.
        ui::MarkWorkTyped(this);
        showDbrCount();
        // The message stands over the list as the deletion left it.
        ShowDbrProductList();
    }
    ui::ShowMessage(outcome.message);
    if (!outcome.deleted)
        return;
    RadioGroupDBR->SetItemIndex(0);
    ShowDbrProductList();
}

void TFormKosten::ShowContributionResult()
{
    DbrState& d = Kosten.KostenDbr;
    ComputeContributions(d);
    QString text = rtl::EntryFigureText(d.FixedCost, 0);
    // The box reads the figure as the entry's cells do; what they would not
    // take is refused once and asked again with the text as typed. Cancel
    // keeps the fixed costs last shown, which were held.
    auto refusal = [this, &d](const QString& typed) {
        DbrState tried = d;
        if (!TakeDbrFixedCost(tried, true, typed))
            return DbrUi("Bitte Eingabe überprüfen!");
        if (ResultsShowDigitsNotHeld(DbrReportTables(tried, true, Kosten.KostenCurrencyParen)))
            return rtl::ResultsTooLargeMessage();
        if (tried.FixedCost < 0)
            return DbrUi("Bitte Eingabe überprüfen!");
        return QString();
    };
    if (ui::InputFigure(DbrUi("Deckungsbeitragsssrechnung"),
                        DbrUi("Höhe der Fixkosten in ") + Kosten.KostenCurrencySign, text, refusal))
        TakeDbrFixedCost(d, true, text);
    else
        TakeDbrFixedCost(d, false, text);
    showGridTable(DbrContributionTable(d));
}

void TFormKosten::ShowBottleneckEntry()
{
    DbrState& d = Kosten.KostenDbr;
    ShowDbrGrid();
    // The products beside the units as the list shows them (with thousands
    // points); a save reads them back as they are held.
    for (int i = 1; i <= d.Count; ++i)
        StringGrid->SetRows(i + 1, DbrListRow(d, i));
    StringGrid->WidenColsToText();
    OpenDbrGridForEntry();
    SetupDbrGrid();
    SetGridReadOnly();
    ComputeContributions(d);
    StringGrid->Hide();
    EditEngpass->SetText(DbrCapacityText(d));
    PanelEngpass->Show();
    StringGrid->Show();
    SetGridEditable();
    StringGrid->SetColCount(6);
    StringGrid->SetFixedCols(5);
    StringGrid->SetColWidths(5, 150);
    StringGrid->SetCells(5, 0, DbrUi("Engpaßeinheiten je Stück"));
    StringGrid->SetCells(5, 1, DbrUi(" z.B. Stunden je Stück"));
    for (int i = 1; i <= d.Count; ++i)
        StringGrid->SetCells(5, i + 1, DbrUnitsText(d, i));
    // Enter on the capacity goes on to the first product's units.
    StringGrid->MoveTo(5, 2);
    dbrBottleneckShown_ = dbrBottleneckTexts();
    EditEngpass->SetFocus();
}

void TFormKosten::EditEngpassKeyPress(QChar& key)
{
    ui::FocusOnEnter(StringGrid, key);
}

void TFormKosten::BitBtnEngpassClick()
{
    DbrState& d = Kosten.KostenDbr;
    QStringList units;
    for (int i = 1; i <= d.Count; ++i)
        units.append(StringGrid->Cells(5, i + 1));
    const auto error = ReadDbrBottleneck(d, EditEngpass->Text(), units);
    if (error) {
        ui::ShowMessage(error->message);
        if (error->focus == DbrFocus::EditEngpass)
            EditEngpass->SetFocus();
        else
            StringGrid->FocusCell(5, std::max(1, error->product) + 1);
        return;
    }
    if (dbrResultsRefused(true, EditEngpass))
        return;
    PanelEngpass->Hide();
    StringGrid->Hide();
    PanelReport->Show();
    ComputeRankings(d);
    RadioGroupDBRReportClick();
    // The entry went with its panel; the focus goes to the report choice.
    ui::FocusFirstIn(PanelReport);
}

void TFormKosten::Button1Click()
{
    // A report chosen during the entry would replace the grid it reads;
    // the last report's notes go with it.
    PanelReport->Hide();
    PanelBlattGrid->Hide();
    PanelDruckDBR->Show();
    ShowBottleneckEntry();
}

// --- reports --------------------------------------------------------------

void TFormKosten::RadioGroupDBRReportClick()
{
    PanelBlattGrid->Hide();
    switch (RadioGroupDBRReport->ItemIndex()) {
    case 0:
        ShowAbsoluteRanking();
        break;
    case 1:
        ShowRelativeRanking();
        break;
    case 2:
        ShowProgrammeAbsolute();
        break;
    case 3:
        ShowProgrammeRelative();
        break;
    case 4:
        ShowResultComparison();
        break;
    default:
        break;
    }
}

void TFormKosten::ShowAbsoluteRanking()
{
    showGridTable(DbrAbsoluteRankingTable(Kosten.KostenDbr, Kosten.KostenCurrencyParen));
}

void TFormKosten::ShowRelativeRanking()
{
    showGridTable(DbrRelativeRankingTable(Kosten.KostenDbr, Kosten.KostenCurrencyParen));
}

void TFormKosten::ShowProgrammeAbsolute()
{
    DbrState& d = Kosten.KostenDbr;
    ComputeAbsoluteProgramme(d);
    ComputeRelativeProgramme(d);
    showGridTable(DbrProgrammeAbsoluteTable(d));
    showDbrNotes(DbrProgrammeAbsoluteNotes(d));
}

void TFormKosten::ShowProgrammeRelative()
{
    DbrState& d = Kosten.KostenDbr;
    ComputeRelativeProgramme(d);
    showGridTable(DbrProgrammeRelativeTable(d));
    showDbrNotes(DbrProgrammeRelativeNotes(d));
}

void TFormKosten::ShowResultComparison()
{
    DbrState& d = Kosten.KostenDbr;
    ComputeAbsoluteProgramme(d);
    ComputeRelativeProgramme(d);
    showGridTable(DbrResultComparisonTable(d));
}

void TFormKosten::BitBtnDBRDruckClick()
{
    ForceLandscape = true;
    if (!PanelReport->Visible()) {
        PrintGridTitled(PanelStringGridTitel->Caption(), *StringGrid);
        return;
    }
    KostenPrintList.clear();
    // The notes belong to the programme by absolute margins, computed for its screen.
    if (RadioGroupDBRReport->ItemIndex() == 2)
        for (const DbrNoteLine& l : DbrProgrammeAbsoluteNotes(Kosten.KostenDbr).lines)
            KostenPrintList.append(l.text);
    PrintLinesAndGrid(PanelStringGridTitel->Caption(), KostenPrintList, *StringGrid);
}
