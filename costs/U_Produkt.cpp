// The frame of TFormProduktion: top bar, the sub-programs' panels, the
// shared result area, creation and leaving. Each sub-program has its panel
// and handlers in a file of its own (U_Produkt_<name>.cpp).
#include "costs/U_Produkt.h"

#include "shell/TopicFrame.h"
#include "shell/TopicLeave.h"

#include "rtl/CurrencyText.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/TopicState.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/TypedWork.h"

#include <QStyle>

// The topic's state for the whole run; the reset registered below returns it to its defaults.
ProduktionState Produktion;
TFormProduktion* FormProduktion = nullptr;

// Assigning a default-built ProduktionState puts every field back to its initializer, the lot-size
// state Los included, without listing the fields one by one.
void ProduktionState::Reset()
{
    *this = ProduktionState{};
}

namespace {

// The comma expression makes the registration a bool initializer, so RegisterStateReset runs once
// during static initialization; each later run of the registered resets clears Produktion.
const bool produktionResetRegistered = (RegisterStateReset([] { Produktion.Reset(); }), true);

// The question confirmLeave passes to ConfirmTopicLeave, both for the end button and for closing
// the window.
const QString kProduktionLeaveQuestion =
    QStringLiteral("Wollen Sie den Programmteil Produktion wirklich beenden?");

}  // namespace

// Each case returns the memo's lines in display order; a line of a single space shows as a blank
// line.
QStringList ProduktionMemoText(ProduktionMemo which)
{
    switch (which) {
    case ProduktionMemo::Kostenanalyse:
        return {QStringLiteral(" "),
                QStringLiteral("    Mit diesem Programm können Sie"),
                QStringLiteral(" "),
                QStringLiteral("    KOSTEN- und LEISTUNGSTABELLEN"),
                QStringLiteral(" "),
                QStringLiteral("    für lineare Kosten- und Erlösfunktionen erstellen."),
                QStringLiteral(
                    "    Neben Gesamt- und Stückkosten bzw. Gesamt- und Stückerlösen bei unter-"),
                QStringLiteral(
                    "    schiedlichen Ausbringungsmengen werden folgende Größen ausgewiesen:"),
                QStringLiteral("    - Beschäftigungsgrad,"),
                QStringLiteral("    - Nutz- bzw. Leerkosten,"),
                QStringLiteral("    - Gewinnschwelle (break-even-point),"),
                QStringLiteral("    - Deckungsbeitrag,"),
                QStringLiteral("    - Gewinnmaximum."),
                QStringLiteral(" "),
                QStringLiteral("    Außerdem kann eine Sensitivitätsanalyse vorgenommen werden.")};
    case ProduktionMemo::Netzplan:
        return {QStringLiteral(" "),
                QStringLiteral("    Mit diesem Programm können Sie einen einfachen"),
                QStringLiteral(" "),
                QStringLiteral("    NETZPLAN"),
                QStringLiteral(" "),
                QStringLiteral(" mit allen erforderlichen Rechnungen erstellen und ausgeben.")};
    case ProduktionMemo::Losgroesse:
        return {
            QStringLiteral("    Mit diesem Programm können Sie die"),
            QStringLiteral(" "),
            QStringLiteral("    OPTIMALE LOSGRÖSSE"),
            QStringLiteral(" "),
            QStringLiteral("    berechnen."),
            QStringLiteral(" "),
            QStringLiteral(" "),
            QStringLiteral("    Außerdem können die bei unterschiedlichen Losgrößen"),
            QStringLiteral("       anfallenden Kosten miteinander verglichen werden."),
            QStringLiteral("    Es werden folgende Annahmen getroffen:"),
            QStringLiteral(
                "    - Der Bedarf für eine bestimmte Periode (z.B. Jahresbedarf) ist bekannt"),
            QStringLiteral("      und kann in gleichgroße Lose aufgeteilt werden."),
            QStringLiteral("    - Der Lagerbestand nimmt täglich um die gleiche Menge ab "
                           "(konstanter Verbrauch)."),
            QStringLiteral("    - Bei den Rüstkosten handelt es sich bezogen auf die Losgröße um "
                           "fixe Kosten."),
            QStringLiteral(
                "    - Die Lagerkosten werden auf den durchschnittlichen Lagerbestand bezogen.")};
    }
    // Reached only for a value outside the three enumerators, such as an integer cast to
    // ProduktionMemo; the memo then shows no lines.
    return {};
}

// --- construction ---------------------------------------------------------------

TFormProduktion::TFormProduktion(QWidget* owner) : TForm(owner)
{
    // The steps run in order: the top bar first, then the three sub-program panels, then the
    // shared result area, and last the lot-size sheet link, which needs the result area to exist.
    SetUpTopicForm(*this, QStringLiteral("FormProduktion"), QStringLiteral("Produktion"), 600);
    buildTopBar();
    buildAnalysisPanel();
    buildLotSizePanel();
    buildNetworkPlanPanel();
    buildResultArea();
    connectLotSizeSheet();
}

TFormProduktion::~TFormProduktion()
{
    // The global pointer is cleared only when it points to this form, so destroying some other
    // instance leaves the live one reachable.
    if (FormProduktion == this)
        FormProduktion = nullptr;
}

void TFormProduktion::buildTopBar()
{
    // The bar is 36 high at the top; the sub-program buttons below are 25 high at offset 4.
    PanelButton = ui::NewPanel(this, QStringLiteral("PanelButton"), alTop, 36);

    NewTopicBarButtons(
        PanelButton, kTallTopicBar,
        {SpeedButtonEnde, QStringLiteral("SpeedButtonEnde"),
         QStringLiteral("Rückkehr zum Hauptauswahl"), [this] { SpeedButtonEndeClick(); }},
        {SpeedButtonHilfe, QStringLiteral("SpeedButtonHilfe"),
         QStringLiteral("Hilfetexte zum Thema Produktion"), [this] { SpeedButtonHilfeClick(); }},
        SpeedButton3, [this] { SpeedButton3Click(); });

    // Each button is 200 wide and the lefts step by 202, leaving a 2-pixel gap: 104 + 200 = 304,
    // next at 306; 306 + 200 = 506, next at 508.
    const ui::BarButtonSpec specs[] = {
        {ButtonKosten, "ButtonKosten", "Kostenanalyse",
         "Kosten bei unterschiedlichen Ausbringungsmengen", 104, 4, 200, 25},
        {Button1, "Button1", "Optimale Losgröße", nullptr, 306, 4, 200, 25},
        {ButtonNetzplan, "ButtonNetzplan", "Netzplan", nullptr, 508, 4, 200, 25},
    };
    ui::NewBarButtons(PanelButton, specs);

    // Every switch passes the bar's question (ui::SwitchSubProgram).
    ButtonKosten->OnClick = ui::SubProgramClick(
        this, {QStringLiteral("Kostenanalyse"), QStringLiteral("zur Kostenanalyse"), {}},
        [this] { ButtonKostenClick(); });
    Button1->OnClick = ui::SubProgramClick(
        this, {QStringLiteral("Optimale Losgröße"), QStringLiteral("zur optimalen Losgröße"), {}},
        [this] { Button1Click(); });
    ButtonNetzplan->OnClick =
        ui::SubProgramClick(this, {QStringLiteral("Netzplan"), QStringLiteral("zum Netzplan"), {}},
                            [this] { ButtonNetzplanClick(); });
}

void TFormProduktion::buildResultArea()
{
    // The grid panel fills the client area and stays hidden until a table is shown.
    PanelStringGrid = ui::NewPanel(this, QStringLiteral("PanelStringGrid"), alClient);
    PanelStringGridTitel =
        ui::NewPanel(PanelStringGrid, QStringLiteral("PanelStringGridTitel"), alTop, 28);
    StringGrid = NewResultGrid(PanelStringGrid);
    PanelStringGrid->Hide();

    // The sheet panel sits at the bottom, 150 high; Blatt is the sheet drawn in it.
    Blatt = NewSheetPanel(this, PanelBlatt, QStringLiteral("PanelBlatt"), alBottom, 150,
                          QStringLiteral("Blatt"));

    // Clicking the memo hides it (MemoClick).
    Memo = NewTopicMemo(this, [this] { MemoClick(); });
}

// --- creation -----------------------------------------------------------------------

void TFormProduktion::ScaleToScreen(QSize screen)
{
    // The fit is taken from the form's size before FitSmallScreen shrinks it; when FitSmallScreen
    // reports no shrinking, the font keeps its size.
    const ui::SmallScreenFit fit = ui::SmallScreenRule(screen, size());
    if (!FitSmallScreen(screen))
        return;
    // The summary places its texts in world units, which shrink with the
    // sheet; its font shrinks alike.
    ui::TFont& font = BlattAna->Canvas().Font;
    // The multiplication comes before the division; a size of 12 with scaleM 3 and scaleD 4 gives
    // 36 / 4 = 9.
    font.Size = font.Size * fit.scaleM / fit.scaleD;
}

void TFormProduktion::FormCreate()
{
    // The form is placed at the corner before scaling and again after it, so the shrunken form
    // still starts at 0, 0 before it is maximized.
    SetLeft(0);
    SetTop(0);
    ScaleToScreen(ui::ScreenSize());
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);

    // The sign is read once per creation; the bracketed form wraps it, so "€" gives "(€)", which
    // the lot-size labels use.
    Produktion.ProduktionCurrencySign = rtl::CurrencySign();
    Produktion.ProduktionCurrencyParen =
        QStringLiteral("(") + Produktion.ProduktionCurrencySign + QStringLiteral(")");
    // The data folder is joined under the topic's data directory.
    Produktion.ProduktionFolder = rtl::JoinPath(TopicDataDir(), QStringLiteral("daten\\kosten"));
    SetHelpFile(rtl::JoinPath(TopicProgramDir(), QStringLiteral("qwix6.hlp")));
    // Each creation starts with an empty print list and the leave flag cleared, so a previous
    // visit's Yes does not carry over.
    ProduktionPrintList.clear();
    ChartQuitConfirmed = false;

    // All sub-program panels, the grid and the memo start hidden; only the top bar is shown until
    // a sub-program is chosen.
    alignPanels();

    // The captions that name the currency are set here, after the sign is known.
    const QString& sign = Produktion.ProduktionCurrencySign;
    Label1Ana->SetCaption(QStringLiteral("Stückpreis in ") + sign);
    Label2Ana->SetCaption(QStringLiteral("Variable Kosten je Stück in ") + sign);
    Label3Ana->SetCaption(QStringLiteral("Fixkosten in ") + sign);
    const QString& paren = Produktion.ProduktionCurrencyParen;
    LabelLosEin1->SetCaption(
        QStringLiteral("Gesamtbedarf je Periode in Stück (z.B. Jahresbedarf):"));
    LabelLosEin2->SetCaption(QStringLiteral("Fixe Kosten (Rüstkosten) je Fertigungslos ") + paren +
                             QStringLiteral(" :"));
    LabelLosEin3->SetCaption(QStringLiteral("Lager- und Zinskosten je Stück und Periode ") + paren +
                             QStringLiteral(" :"));
    LabelLosEin4->SetCaption(QStringLiteral("Herstellkosten je Stück ") + paren +
                             QStringLiteral(" :"));
    LabelLosEin5->SetCaption(QStringLiteral("Lager- und Zinskostensatz je Periode (%):"));
    RadioGroupLosEin->SetItem(0, QStringLiteral("HERSTELLKOSTEN JE STÜCK ") + paren +
                                     QStringLiteral(" und LAGERKOSTENSATZ (%)"));
    RadioGroupLosEin->SetItem(1, QStringLiteral("LAGER-/ZINSKOSTEN JE STÜCK ") + paren);
    // The base creation runs last, after every caption and path is in place.
    TForm::FormCreate();
}

void TFormProduktion::alignPanels()
{
    placeSummarySheet();
    for (TPanel* p : {PanelAna, PanelLos, PanelNP, PanelStringGrid})
        p->Hide();
    Memo->Hide();
}

// --- frame routines -------------------------------------------------------------------

void TFormProduktion::ClearGrid(TStringGrid& grid)
{
    // Every cell is emptied but the row and column counts stay, so a later table may reuse the
    // grid's size.
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, r, QString());
}

void TFormProduktion::HideOutputPanels()
{
    PanelStringGrid->Hide();
    PanelBlatt->Hide();
}

// Each sub-program goes back to its first step: the outer panel is hidden, its entry panel is set
// to show, and its output panels are hidden, so the next switch opens on entry.
void TFormProduktion::ResetTopicPanels()
{
    PanelAna->Hide();
    PanelAnaAus->Hide();
    PanelAnaEin->Show();
    PanelLos->Hide();
    PanelLosAus->Hide();
    PanelLosEin->Show();
    PanelNP->Hide();
    PanelNetzPlanEin->Show();
    PanelEingabe->Hide();
    PanelBeginn->Hide();
    PanelNetzplanAusgabe->Hide();
}

// The lines replace the memo's text before it is shown.
void TFormProduktion::showMemo(const QStringList& lines)
{
    Memo->SetLines(lines);
    Memo->Show();
}

// --- leaving ----------------------------------------------------------------------------

bool TFormProduktion::confirmLeave()
{
    // The flag is passed so that, on Yes, it is set and a close that follows does not ask again.
    return ConfirmTopicLeave(kProduktionLeaveQuestion, ChartQuitConfirmed);
}

void TFormProduktion::SpeedButtonEndeClick()
{
    LeaveTopicByEndButton(*this, [this] { return confirmLeave(); });
}

void TFormProduktion::FormClose(TCloseAction& action)
{
    // The base close runs only when TopicCloseAllowed, given the flag and the question, lets it.
    if (TopicCloseAllowed(ChartQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}

void TFormProduktion::FormHide()
{
    // The memo is hidden with the form so it does not reappear when the form is shown again.
    Memo->Hide();
    TForm::FormHide();
}

// --- help, memo -----------------------------------------------------------------------

void TFormProduktion::SpeedButtonHilfeClick()
{
    // The help call uses the same 600 that SetUpTopicForm received.
    ui::InvokeHelp(HelpFile(), 600);
}

void TFormProduktion::SpeedButton3Click()
{
    ui::InvokeHelp(HelpFile(), 10);
}

void TFormProduktion::MemoClick()
{
    // A click anywhere on the memo dismisses it; nothing else changes.
    Memo->Hide();
}

