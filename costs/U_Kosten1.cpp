// The frame of TFormKosten: top bar, the sub-programs' panels, the shared
// result area, creation and leaving. Each built sub-program has its panel
// and handlers in a file of its own (U_Kosten1_<name>.cpp).
#include "costs/U_Kosten1.h"

#include "shell/TopicFrame.h"
#include "shell/TopicLeave.h"

#include "rtl/CurrencyText.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/ReWeQuit.h"
#include "shell/TopicState.h"
#include "shell/U_Excel.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/TypedWork.h"

#include <QStyle>

// Shared state of the cost topic: the currency sign, its bracketed form and the data folder,
// filled by FormCreate.
KostenState Kosten;
// Cleared by the destructor only while it still points at that form.
TFormKosten* FormKosten = nullptr;

// Assigning a default-constructed value puts every field back to its initial value.
void KostenState::Reset() { *this = KostenState{}; }

namespace {
// The comma operator lets this registration run during static initialisation; the bool exists only
// to hold the call.
const bool kostenResetRegistered = (RegisterStateReset([] { Kosten.Reset(); }), true);
} // namespace

namespace {

const QString kLeaveQuestion =
    QStringLiteral("Wollen Sie den Programmteil Kostenrechnung wirklich beenden?");

} // namespace

// Returns the intro lines for a sub-program; a value outside the switch yields an empty list.
QStringList KostenMemoText(KostenMemo which)
{
    switch (which) {
    case KostenMemo::DBR:
        return {QStringLiteral(" "),
                QStringLiteral("    Mit diesem Programm können Sie "),
                QStringLiteral("    - die absoluten Deckungsbeiträge einzelner Produkte,"),
                QStringLiteral("    - den gesamten Deckungsbeitrag des Produktionsprogramms,"),
                QStringLiteral("    - die relativen Deckungsbeiträge bei Engpaßsituationen,"),
                QStringLiteral("    - das optimale Produktionsprogramm bei Engpaßsituationen,"),
                QStringLiteral("    - das Gesamtergebnis (Gewinn / Verlust),"),
                QStringLiteral("    - die Auswirkungen von Änderungen des Produktionsprogramms"),
                QStringLiteral("    ermitteln.")};
    case KostenMemo::Kostenanalyse:
        return {QStringLiteral(" "),
                QStringLiteral("    Mit diesem Programm können Sie"),
                QStringLiteral(" "),
                QStringLiteral("    KOSTEN- und LEISTUNGSTABELLEN"),
                QStringLiteral(" "),
                QStringLiteral("    für lineare Kosten- und Erlösfunktionen erstellen."),
                QStringLiteral("    Neben Gesamt- und Stückkosten bzw. Gesamt- und Stückerlösen bei unter-"),
                QStringLiteral("    schiedlichen Ausbringungsmengen werden folgende Größen ausgewiesen:"),
                QStringLiteral("    - Beschäftigungsgrad,"),
                QStringLiteral("    - Nutz- bzw. Leerkosten,"),
                QStringLiteral("    - Gewinnschwelle (break-even-point),"),
                QStringLiteral("    - Deckungsbeitrag,"),
                QStringLiteral("    - Gewinnmaximum."),
                QStringLiteral(" "),
                QStringLiteral("    Außerdem kann eine Sensitivitätsanalyse vorgenommen werden.")};
    case KostenMemo::Vollkosten:
        return {QStringLiteral(" "),
                QStringLiteral("      Mit diesem Programm können folgende Problemstellungen bearbeitet werden: "),
                QStringLiteral(" "),
                QStringLiteral("    - die Gemeinkosten auf die vier Hauptkostenstellen "),
                QStringLiteral("                 MATERIAL - FERTIGUNG - VERWALTUNG - VERTRIEB"),
                QStringLiteral("      verteilen,"),
                QStringLiteral(" "),
                QStringLiteral("    - die Gemeinkostenzuschlagssätze berechnen,"),
                QStringLiteral(" "),
                QStringLiteral("    - die Selbstkosten ermitteln.")};
    }
    return {};
}

// --- construction ---------------------------------------------------------------

TFormKosten::TFormKosten(QWidget* owner)
    : TForm(owner)
{
    // The controls are built in this order inside the constructor, so every member that FormCreate
    // and the handlers reach already exists when they run.
    SetUpTopicForm(*this, QStringLiteral("FormKosten"), QStringLiteral("Kostenrechnung"), 500);
    buildTopBar();
    buildSubProgramPanels();
    buildResultArea();
    buildDbrResultPanels();
}

TFormKosten::~TFormKosten()
{
    // The global is cleared only if it refers to this instance, so another live form keeps its
    // pointer.
    if (FormKosten == this)
        FormKosten = nullptr;
}

void TFormKosten::buildTopBar()
{
    // The top bar is 62 high; Panel3 is a 12-wide strip on its right side.
    PanelButton = ui::NewPanel(this, QStringLiteral("PanelButton"), alTop, 62);
    Panel3 = ui::NewPanel(PanelButton, QStringLiteral("Panel3"), alRight);
    Panel3->SetWidth(12);

    // End, help and the third speed button are wired here, each to its own click handler.
    NewTopicBarButtons(PanelButton, kTallTopicBar,
                       {SpeedButtonEnde, QStringLiteral("SpeedButtonEnde"),
                        QStringLiteral("Rückkehr zum Hauptauswahl"),
                        [this] { SpeedButtonEndeClick(); }},
                       {SpeedButtonHilfe, QStringLiteral("SpeedButtonHilfe"),
                        QStringLiteral("Hilfetexte zum Thema Kostenrechnung"),
                        [this] { SpeedButtonHilfeClick(); }},
                       SpeedButton3, [this] { SpeedButton3Click(); });

    const ui::BarButtonSpec specs[] = {
        {ButtonDBR, "ButtonDBR", "Deckungsbeitragsrechnung",
         "Deckungsbeiträge unter verschiedenen Aspekten", 104, 4, 200, 25},
        {ButtonKosten, "ButtonKosten", "Kostenanalyse",
         "Kosten bei unterschiedlichen Ausbringungsmengen", 306, 4, 200, 25},
        {ButtonVK, "ButtonVK", "Vollkostenrechnung", "Betriebsabrechnungen und Kalkulation", 508, 4,
         200, 25},
        {ButtonEigenFremd, "ButtonEigenFremd", "Eigen-/Fremdfertigung",
         "Kostenvergleich Eigenfertigung oder Fremdfertigung", 104, 33, 200, 25},
        {ButtonKostenVergleich, "ButtonKostenVergleich", "Kostenvergleich",
         "Kostenvergleichsrechnung verschiedener Produktionsanlagen", 306, 33, 200, 25},
        {ButtonHandKalk, "ButtonHandKalk", "Handelskalkulation", "Übergang zur Handelskalkulation",
         508, 33, 130, 25},
        {ButtonInduKalk, "ButtonInduKalk", "Industriekalkulation",
         "Übergang zur Industriekalkulation", 640, 33, 130, 25},
    };
    ui::NewBarButtons(PanelButton, specs);
    // Sub-programs still to come keep their button disabled.
    for (TButton* b : {ButtonEigenFremd, ButtonKostenVergleich})
        b->SetEnabled(false);
    // The two calculation buttons get an explicit small bold font, unlike the other bar buttons.
    for (TButton* b : {ButtonHandKalk, ButtonInduKalk}) {
        b->SetFontName(QStringLiteral("MS Sans Serif"));
        b->SetFontPixelSize(11);
        b->SetFontBold(true);
    }

    // Starting the sub-program afresh drops what was typed: asked first.
    ButtonKosten->OnClick =
        topBarClick(QStringLiteral("Kostenanalyse"), QStringLiteral("zur Kostenanalyse"),
                    [this] { ButtonKostenClick(); });
    // Like ButtonKosten, this start is wrapped by topBarClick, so the user is asked before a new
    // start drops what was typed.
    ButtonVK->OnClick =
        topBarClick(QStringLiteral("Vollkostenrechnung"), QStringLiteral("zur Vollkostenrechnung"),
                    [this] { ButtonVKClick(); });
}

void TFormKosten::buildSubProgramPanels()
{
    buildDbrPanels();

    buildAnalysisPanel();

    buildFullCostPanel();

    // These two panels are built although their buttons stay disabled.
    buildMakeOrBuyPanel();
    buildPlantComparisonPanel();

    buildTradePanel();

    buildIndustryPanel();
}

void TFormKosten::buildResultArea()
{
    // The result area fills the form below the top bar. Its title strip holds three end buttons at
    // the same spot, all hidden; an entry shows only its own.
    PanelStringGrid = ui::NewPanel(this, QStringLiteral("PanelStringGrid"), alClient);
    PanelStringGridTitel = ui::NewPanel(PanelStringGrid, QStringLiteral("PanelStringGridTitel"), alTop, 28);
    BitBtnDatenEin = ui::NewButton<TBitBtn>(PanelStringGridTitel, QStringLiteral("BitBtnDatenEin"),
                                        QStringLiteral("Eingabe beenden"), 4, 1, 140);
    BitBtnEingabeEnde = ui::NewButton<TBitBtn>(PanelStringGridTitel, QStringLiteral("BitBtnEingabeEnde"),
                                           QStringLiteral("Eingabe beenden"), 4, 1, 140);
    BitBtnVDEinEnde = ui::NewButton<TBitBtn>(PanelStringGridTitel, QStringLiteral("BitBtnVDEinEnde"),
                                         QStringLiteral("Eingabe beenden"), 4, 1, 140);
    for (TBitBtn* b : {BitBtnDatenEin, BitBtnEingabeEnde, BitBtnVDEinEnde})
        b->Hide();
    BitBtnDatenEin->OnClick = [this] { BitBtnDatenEinClick(); };
    BitBtnEingabeEnde->OnClick = [this] { BitBtnEingabeEndeClick(); };
    BitBtnVDEinEnde->OnClick = [this] { BitBtnVDEinEndeClick(); };
    // The report and bottleneck panels are created as placeholders inside the result area.
    PanelReport = ui::NewPlaceholderPanel(PanelStringGrid, QStringLiteral("PanelReport"));
    PanelEngpass = ui::NewPlaceholderPanel(PanelStringGrid, QStringLiteral("PanelEngpass"));
    BitBtnEngpass = ui::NewButton<TBitBtn>(PanelEngpass, QStringLiteral("BitBtnEngpass"),
                                       QStringLiteral("Eingabe beenden"), 4, 6, 140);
    // Both bottom panels are 120 high and start hidden; a result shows them when it needs them.
    PanelBlattGrid = ui::NewPanel(PanelStringGrid, QStringLiteral("PanelBlattGrid"), alBottom, 120);
    PanelBlattGrid->Hide();
    BlattGrid = new TBlatt(PanelBlattGrid);
    BlattGrid->setObjectName(QStringLiteral("BlattGrid"));
    ui::SetAlign(BlattGrid, alTop);
    PanelBalken = ui::NewPanel(PanelStringGrid, QStringLiteral("PanelBalken"), alBottom, 120);
    PanelBalken->Hide();
    // Result lines under a table.
    PanelBlattU = ui::NewPanel(PanelStringGrid, QStringLiteral("PanelBlattU"), alBottom, 100);
    // The notes panel under a table starts hidden, with BlattU filling it.
    PanelBlattU->SetColor(Qt::white);
    PanelBlattU->Hide();
    BlattU = new TBlatt(PanelBlattU);
    BlattU->setObjectName(QStringLiteral("BlattU"));
    ui::SetAlign(BlattU, alClient);
    // Enter moves through the grid while editing, and a click with a modifier key switches the
    // grid font.
    StringGrid = NewResultGrid(PanelStringGrid);
    StringGrid->OnKeyPress = [this](QChar& key) { StringGridKeyPress(key); };
    StringGrid->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        StringGridMouseDown(b, s, x, y);
    };
    // On resize, the notes under the grid are placed anew.
    PanelStringGrid->OnResize = [this] { placeNotesUnderGrid(); };
    PanelStringGrid->Hide();

    // Blatt is a separate drawing sheet filling the form; its resize handler rescales and clears
    // it.
    Blatt = NewSheetPanel(this, PanelBlatt, QStringLiteral("PanelBlatt"), alClient, 0,
                          QStringLiteral("Blatt"));
    PanelBlatt->OnResize = [this] { PanelBlattResize(); };

    Memo = NewTopicMemo(this, [this] { MemoClick(); });

    // Open and save dialogs default to the .dat extension.
    OpenDialog.DefaultExt = QStringLiteral("dat");
    SaveDialog.DefaultExt = QStringLiteral("dat");
}

// --- creation -----------------------------------------------------------------------

void TFormKosten::ScaleToScreen(QSize screen)
{
    // The fit is taken from the form size before FitSmallScreen changes it; if no fitting happens,
    // the font stays as it is.
    const ui::SmallScreenFit fit = ui::SmallScreenRule(screen, size());
    if (!FitSmallScreen(screen))
        return;
    // The summary places its texts in world units, which shrink with the
    // sheet; its font shrinks alike, so that a long value does not run
    // into its label.
    ui::TFont& font = BlattAna->Canvas().Font;
    // The font is scaled by the same ratio as the sheet.
    font.Size = font.Size * fit.scaleM / fit.scaleD;
}

void TFormKosten::FormCreate()
{
    // The form is fitted before it is maximised at the origin.
    ScaleToScreen(ui::ScreenSize());
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);

    // The currency sign is read once; the labels below and the rest of the topic use the stored
    // copy.
    Kosten.KostenCurrencySign = rtl::CurrencySign();
    Kosten.KostenCurrencyParen = QStringLiteral("(") + Kosten.KostenCurrencySign + QStringLiteral(")");
    Kosten.KostenFolder = rtl::JoinPath(TopicDataDir(), QStringLiteral("daten\\kosten"));
    SetHelpFile(rtl::JoinPath(TopicProgramDir(), QStringLiteral("qwix5.hlp")));
    // The print list is emptied and the leave confirmation is reset, so leaving asks again in the
    // new session.
    KostenPrintList.clear();
    ReWeQuitConfirmed = false;

    alignPanels();

    Label1Ana->SetCaption(QStringLiteral("Stückpreis in ") + Kosten.KostenCurrencySign);
    Label2Ana->SetCaption(QStringLiteral("Variable Kosten je Stück in ") + Kosten.KostenCurrencySign);
    Label3Ana->SetCaption(QStringLiteral("Fixkosten in ") + Kosten.KostenCurrencySign);
    const QString& sign = Kosten.KostenCurrencySign;
    LabelVoll14->SetCaption(QStringLiteral("MATERIALEINZELKOSTEN (Fertigungsmaterial)    FM in ") + sign);
    LabelVoll15->SetCaption(QStringLiteral("FERTIGUNGSEINZELKOSTEN (Fertigungslöhne)    FL in ") + sign);
    LabelVoll16->SetCaption(
        QStringLiteral("BESTANDSVERÄNDERUNGEN an (un-)fertigen Erzeugnissen (+/-) ") + sign);
    LabelVoll17->SetCaption(QStringLiteral("SONDEREINZELKOSTEN DER FERTIGUNG             SEK/Ft in ") + sign);
    LabelVoll18->SetCaption(QStringLiteral("SONDEREINZELKOSTEN DES VERTRIEBES            SEK/Vt in ") + sign);
    // The base FormCreate runs last, after every caption has its currency sign.
    TForm::FormCreate();
}

void TFormKosten::alignPanels()
{
    // Sub-program panels and the result area start hidden; the user
    // begins with a button of the top bar.
    placeSummarySheet();
    // The summary sheet is placed first; then every sub-program panel and the result area are
    // hidden.
    for (TPanel* p : {PanelBAB, PanelNK, PanelKT, PanelVD, PanelDBR, PanelAna, PanelVoll, PanelStringGrid})
        p->Hide();
    Memo->Hide();
}

// --- frame routines -------------------------------------------------------------------

void TFormKosten::HideResultPanels()
{
    // Every part of the result area is hidden, and with it each entry's end button.
    for (TPanel* p : {PanelBalken, PanelStringGrid, PanelBlatt, PanelZuschlag, PanelEngpass,
                      PanelReport, PanelBlattGrid, PanelBlattU})
        p->Hide();
    hideEntryEndButtons();
}

// Shared by both hide routines, so no end button outlives its grid.
void TFormKosten::hideEntryEndButtons()
{
    // An entry's end button lives only as long as its entry grid: left
    // over, it would read the next table shown as entered data.
    for (TBitBtn* b : {BitBtnDatenEin, BitBtnEingabeEnde, BitBtnVDEinEnde})
        b->Hide();
}

void TFormKosten::HideSubTopicPanels()
{
    // DBR and cost analysis are reset to their input panel, with the output panel hidden, so the
    // next opening starts at entry.
    PanelDBR->Hide();
    PanelDBRAus->Hide();
    PanelDBREin->Show();
    PanelAna->Hide();
    PanelAnaAus->Hide();
    PanelAnaEin->Show();
    for (TPanel* p : {PanelVoll, PanelEngpass, PanelReport, PanelBalken, PanelBlattGrid,
                      PanelEigenFremd, PanelEigenFremdAus, PanelEigenFremdEin, PanelKV,
                      PanelKostenVergleichEin, PanelKostenVergleichAus, PanelHkalk, PanelHKalkEin,
                      PanelHKalkAus, PanelIKalk, PanelIKalkEin, PanelIKalkAus})
        p->Hide();
    hideEntryEndButtons();
}

void TFormKosten::showMemo(const QStringList& lines)
{
    Memo->SetLines(lines);
    Memo->Show();
}

// --- leaving ----------------------------------------------------------------------------

std::function<void()> TFormKosten::topBarClick(const QString& name, const QString& about,
                                               std::function<void()> start)
{
    // The full-cost cases go with the panel: it starts afresh when opened.
    return ui::SubProgramClick(this, {name, about, {}}, std::move(start));
}

bool TFormKosten::confirmDropEntry(const QString& caseName)
{
    // The case keeps its mark: what it holds besides the entry is still
    // unsaved.
    if (!ui::HasTypedWork(this, caseName))
        return true;
    // Only something typed for the case is asked about. The default answer is No, so only an
    // explicit Yes drops the entry.
    return ui::MessageDlgDefault(ui::StartOverQuestion(), ui::mtConfirmation, ui::mbYesNo,
                                 ui::mbNo) == ui::mrYes;
}

bool TFormKosten::confirmLeave()
{
    // The shared ReWeQuitConfirmed flag is passed along; FormCreate resets it for each session.
    return ConfirmTopicLeave(kLeaveQuestion, ReWeQuitConfirmed);
}

void TFormKosten::SpeedButtonEndeClick()
{
    LeaveTopicByEndButton(*this, [this] { return confirmLeave(); });
}

void TFormKosten::FormClose(TCloseAction& action)
{
    // The base close runs only when TopicCloseAllowed accepts the close, asking through
    // confirmLeave if needed.
    if (TopicCloseAllowed(ReWeQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}

void TFormKosten::FormHide()
{
    // The memo is hidden with the form, so it is not still open when the form is shown again.
    Memo->Hide();
    TForm::FormHide();
}

// --- help, memo, grid -------------------------------------------------------------------

void TFormKosten::SpeedButtonHilfeClick() { ui::InvokeHelp(HelpFile(), 500); }

// Same help file as the help button, opened at context 10 instead of 500.
void TFormKosten::SpeedButton3Click() { ui::InvokeHelp(HelpFile(), 10); }

void TFormKosten::MemoClick() { Memo->Hide(); }

// Chooses the button Enter jumps to at the grid's last cell, or null for none.
QWidget* TFormKosten::entryEndButton() const
{
    QWidget* target = nullptr;
    // In DBR, the bottleneck button wins over the data button whenever its panel is shown; with
    // neither visible, the result is null.
    if (PanelDBR->Visible()) {
        if (BitBtnDatenEin->Visible())
            target = BitBtnDatenEin;
        if (PanelEngpass->Visible())
            target = BitBtnEngpass;
        return target;
    }
    if (!PanelVoll->Visible())
        return nullptr;
    // Full-cost cases follow RadioGroupVK: index 0 always uses the data button; 1 uses whichever
    // fits the carrier panel shown; 2 and 3 use the data button while it is visible, else their
    // own end button.
    switch (RadioGroupVK->ItemIndex()) {
    case 0:
        return BitBtnDatenEin;
    case 1:
        if (PaneltraegerEin->Visible())
            target = BitBtnDatenEin;
        if (PanelTraegerAus->Visible() && BitBtnEingabeEnde->Visible())
            target = BitBtnEingabeEnde;
        return target;
    case 2:
        return BitBtnDatenEin->Visible() ? static_cast<QWidget*>(BitBtnDatenEin) : BitBtnEingabeEnde;
    case 3:
        return BitBtnDatenEin->Visible() ? static_cast<QWidget*>(BitBtnDatenEin) : BitBtnVDEinEnde;
    default:
        return nullptr;
    }
}

void TFormKosten::StringGridKeyPress(QChar& key)
{
    // Only Enter in an editable grid is handled; every other key passes through unchanged.
    if (key != QChar(u'\r') || !StringGrid->HasOption(goEditing))
        return;
    // Row by row, as Tab goes: a cost kind or product is typed across its
    // row before the next one.
    const int c = StringGrid->Col();
    // Enter moves right along the row; at a row's end, it moves to the first non-fixed column of
    // the next row.
    const int r = StringGrid->Row();
    if (c < StringGrid->ColCount() - 1) {
        StringGrid->SetCol(c + 1);
    } else if (r < StringGrid->RowCount() - 1) {
        // MoveTo is given FixedCols, so the cursor skips the label column.
        StringGrid->MoveTo(StringGrid->FixedCols(), r + 1);
    } else if (QWidget* button = entryEndButton()) {
        // The entry is complete: the key goes no further, the editor closes.
        StringGrid->SetEditorMode(false);
        // Clearing the key keeps the grid from handling Enter again after focus moves to the end
        // button.
        key = QChar();
        ui::SetFocusTo(button);
    }
}

// Exports only a grid on the screen, titled with the caption of its title strip.
void TFormKosten::BitBtn8Click()
{
    if (PanelStringGrid->Visible())
        ExportGridToExcel(*StringGrid, PanelStringGridTitel->Caption());
}

// Shift selects Courier New and Ctrl selects Arial; with both held, Arial is applied last.
void TFormKosten::StringGridMouseDown(TMouseButton, TShiftState shift, int, int)
{
    if (shift & ssShift)
        StringGrid->SetFontName(QStringLiteral("Courier New"));
    if (shift & ssCtrl)
        StringGrid->SetFontName(QStringLiteral("Arial"));
}

void TFormKosten::PanelBlattResize()
{
    // Hiding, unaligning, showing and realigning makes Blatt take the panel's new size; its scale
    // is then reset to x −10..10, y −5..5, and the sheet is cleared.
    Blatt->hide();
    ui::SetAlign(Blatt, alNone);
    Blatt->show();
    ui::SetAlign(Blatt, alClient);
    Blatt->SetScale(-10, 10, -5, 5);
    Blatt->ClearArea();
}

void TFormKosten::BitBtnDatenEinClick()
{
    // The end of data entry is routed by the visible panel and RadioGroupVK; index 1 has no branch
    // here, so a click does nothing in that case.
    if (PanelDBR->Visible())
        dbrEntryDone();
    else if (PanelVoll->Visible() && RadioGroupVK->ItemIndex() == 0)
        costCentreEntryDone();
    else if (PanelVoll->Visible() && RadioGroupVK->ItemIndex() == 2)
        costUnitEntryDone();
    else if (PanelVoll->Visible() && RadioGroupVK->ItemIndex() == 3)
        fullCostEntryDone();
}

void TFormKosten::BitBtn4Click()
{
    // Each print forces landscape and uses the grid title as its heading.
    ForceLandscape = true;
    PrintGridTitled(PanelStringGridTitel->Caption(), *StringGrid);
}

void TFormKosten::BitBtn5Click()
{
    // A table refused or not chosen yet leaves no grid on the screen, and
    // the one hidden there belongs to an earlier choice.
    if (!PanelStringGrid->Visible())
        return;
    // Same print as BitBtn4, but only when the grid is visible.
    ForceLandscape = true;
    PrintGridTitled(PanelStringGridTitel->Caption(), *StringGrid);
}
