// The frame of TFormReWe: top bar, the sub-programs' panels, the shared
// result area, creation, leaving and the switch to the cost form. Each
// built sub-program has its panel and handlers in a file of its own
// (U_ReWe_<name>.cpp).
#include "finance/U_ReWe.h"

#include "finance/FinanzGrid.h"
#include "finance/allg_fkt.h"
#include "rtl/CurrencyText.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/ReWeQuit.h"
#include "shell/TopicFrame.h"
#include "shell/TopicLeave.h"
#include "shell/TopicState.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/TypedWork.h"
#include "ui/Dialogs.h"
#include "ui/Help.h"

#include <QStyle>

// Holds the topic's run-long state ReWe and the form pointer, and builds TFormReWe's frame: the
// constructor lays out the top bar, then the sub-program panels, then the shared result area, and
// FormCreate fills currency, paths and the AfA settings. Each sub-program button goes through
// ui::SubProgramClick. The shared "Eingabe beenden" button hands the entry to whichever
// sub-program's panel is showing. The end button and the close box both ask through
// ConfirmTopicLeave with the form's ReWeQuitConfirmed flag.
ReWeState ReWe;
// Set from outside; the destructor clears it only when it still points at the form being
// destroyed.
TFormReWe* FormReWe = nullptr;

// Assigning a value-initialised ReWeState returns every member to its default, the nested Afa,
// Betrieb and Bilanz states included.
void ReWeState::Reset()
{
    *this = ReWeState{};
}

namespace {

// The comma expression exists only to call RegisterStateReset once during static initialisation;
// the bool itself is never read.
const bool reWeResetRegistered = (RegisterStateReset([] { ReWe.Reset(); }), true);

}  // namespace

TFormReWe::TFormReWe(QWidget* owner) : TForm(owner)
{
    SetUpTopicForm(*this, QStringLiteral("FormReWe"), QStringLiteral("Rechnungswesen"), 700);
    buildTopBar();
    // Stacked from the top in this order under the top bar.
    buildAfaPanel();
    buildBilanzPanel();
    buildBetriebPanel();
    // Built last: the result area's outer panel is alClient and takes whatever height the
    // top-aligned panels above leave.
    buildResultArea();
}

TFormReWe::~TFormReWe()
{
    // Guards against clearing the global when it already names another instance.
    if (FormReWe == this)
        FormReWe = nullptr;
}

void TFormReWe::buildTopBar()
{
    PanelF_Button = ui::NewPanel(this, QStringLiteral("PanelF_Button"), alTop, 25);
    NewTopicBarButtons(PanelF_Button, kSlimTopicBar,
                       {SpeedButtonEnde, QStringLiteral("SpeedButtonEnde"),
                        QStringLiteral("Programmteil Rechnungswesen beenden"),
                        [this] { SpeedButtonEndeClick(); }},
                       {SpeedButtonHelp, QStringLiteral("SpeedButtonHelp"),
                        QStringLiteral("Hilfetexte zum Programmteil Rechnungswesen"),
                        [this] { SpeedButtonHelpClick(); }},
                       SpeedButton3, [this] { SpeedButton3Click(); });
    // Each spec's last four numbers read as left, top, width and height: 90 + 150 = 240 leaves a
    // 2-pixel gap before 242, 242 + 180 = 422 before 424, and 424 + 170 = 594 before 596.
    const ui::BarButtonSpec specs[] = {
        {ButtonAfa, "ButtonAfa", "Abschreibungen",
         "Berechnungen nach verschiedenen Auswertungsverfahren", 90, 1, 150, 23},
        {ButtonBetrieb, "ButtonBetrieb", "Betriebliche Kennzahlen",
         "Berechnung von betrieblichen Kennzahlen", 242, 1, 180, 23},
        {ButtonKennzahlen, "ButtonKennzahlen", "Jahresabschlußanalyse",
         "Bilanz- und Finanzierungskennzahlen", 424, 1, 170, 23},
        {ButtonKosten, "ButtonKosten", "Kostenrechnung", "Übergang zum Modul Kostenrechnung", 596,
         1, 150, 23},
    };
    ui::NewBarButtons(PanelF_Button, specs);

    // Every switch passes the bar's question (ui::SwitchSubProgram).
    ButtonAfa->OnClick = ui::SubProgramClick(
        this, {QStringLiteral("Abschreibungen"), QStringLiteral("zu den Abschreibungen"), {}},
        [this] { ButtonAfaClick(); });
    ButtonBetrieb->OnClick = ui::SubProgramClick(this,
                                                 {QStringLiteral("Betriebliche Kennzahlen"),
                                                  QStringLiteral("zu den betrieblichen Kennzahlen"),
                                                  {}},
                                                 [this] { ButtonBetriebClick(); });
    // Only this switch passes a third action, which drops the balance screen's data; the other
    // three pass an empty one.
    ButtonKennzahlen->OnClick = ui::SubProgramClick(this,
                                                    {QStringLiteral("Jahresabschlußanalyse"),
                                                     QStringLiteral("zur Jahresabschlußanalyse"),
                                                     [this] { bilanzScreen_->Drop(); }},
                                                    [this] { ButtonKennzahlenClick(); });
    ButtonKosten->OnClick = ui::SubProgramClick(
        this, {QStringLiteral("Kostenrechnung"), QStringLiteral("zur Kostenrechnung"), {}},
        [this] { ButtonKostenClick(); });
}

void TFormReWe::buildResultArea()
{
    // The title bar, entry bar, key-figure bar and grid all live inside this panel, so hiding it
    // hides the whole result area at once.
    PanelStringGrid = ui::NewPanel(this, QStringLiteral("PanelStringGrid"), alClient);
    PanelStringGridTitel =
        ui::NewPanel(PanelStringGrid, QStringLiteral("PanelStringGridTitel"), alTop, 25);
    PanelStringGridEingabe =
        ui::NewPanel(PanelStringGrid, QStringLiteral("PanelStringGridEingabe"), alTop, 34);
    BitBtnGridEingabeEnde =
        ui::NewButton<TBitBtn>(PanelStringGridEingabe, QStringLiteral("BitBtnGridEingabeEnde"),
                               QStringLiteral("Eingabe beenden"), 330, 3, 150, 27);
    BitBtnGridEingabeEnde->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    BitBtnGridEingabeEnde->OnClick = [this] { BitBtnGridEingabeEndeClick(); };
    // The caption stays left of the button.
    PanelStringGridEingabe->SetAlignment(taLeftJustify);
    // Hidden until an entry shows it; ResetPanels hides it again.
    PanelStringGridEingabe->Hide();
    PanelBetrZahl = ui::NewPanel(PanelStringGrid, QStringLiteral("PanelBetrZahl"), alTop, 34);
    buildBetriebZahlBar();
    PanelBetrZahl->Hide();
    StringGrid = NewResultGrid(PanelStringGrid);
    // Keys and mouse clicks on the shared grid always go to the "Betriebliche Kennzahlen"
    // handlers, whatever sub-program filled the grid.
    StringGrid->OnKeyPress = [this](QChar& key) { StringGridKeyPress(key); };
    StringGrid->OnMouseDown = [this](TMouseButton, TShiftState shift, int, int) {
        StringGridMouseDown(shift);
    };
    PanelStringGrid->Hide();

    Blatt = NewSheetPanel(this, PanelBlatt, QStringLiteral("PanelBlatt"), alClient, 0,
                          QStringLiteral("Blatt"));

    // A click on the memo hides it again (MemoClick).
    Memo = NewTopicMemo(this, [this] { MemoClick(); }, /*centred=*/false);
}

// --- creation ---------------------------------------------------------------

void TFormReWe::ScaleToScreen(QSize screen)
{
    FitSmallScreen(screen);
}

void TFormReWe::FormCreate()
{
    ScaleToScreen(ui::ScreenSize());
    // The four characters from the first blank on, the blank included.
    ReWe.ReWeCurrency = rtl::ChartCurrencyLabel().mid(1);
    ReWe.ReWeCurrencyLabel = QStringLiteral("(") + ReWe.ReWeCurrency + QStringLiteral(")");
    SetLeft(0);
    SetTop(0);
    // Emptied first so that ReadAfaSettings starts from no earlier lines when it collects
    // "AfA.ini" into ReWeSettings.
    ReWeSettings.clear();
    ReWe.ReWeDataFolder = rtl::JoinPath(TopicDataDir(), QStringLiteral("daten"));
    SetHelpFile(rtl::JoinPath(TopicProgramDir(), QStringLiteral("qwix7.hlp")));
    SetWindowState(wsMaximized);

    // The panels are put into their start state before the caption and settings are set, so no
    // result from an earlier run stays visible.
    HideOutputPanels();
    ResetPanels();
    LabelAfaEin1->SetCaption(QStringLiteral("Anschaffungswert ") + ReWe.ReWeCurrencyLabel);
    ReWeQuitConfirmed = false;

    // The values read here replace the member defaults of 30 and 3 for the rest of the form's
    // life.
    const AfaSettings afa =
        ReadAfaSettings(rtl::JoinPath(TopicProgramDir(), QStringLiteral("AfA.ini")), &ReWeSettings);
    AfaMaxRate = afa.maxRate;
    AfaRateMultiple = afa.rateMultiple;
    AfaMultipleText = afa.multipleText;
    // The base class's creation runs after the form's own setup.
    TForm::FormCreate();
}

// --- frame routines -----------------------------------------------------------

void TFormReWe::HideOutputPanels()
{
    for (TPanel* p : {PanelBlatt, PanelStringGrid, PanelAnalyse, PanelBilGrid, PanelGUV})
        p->Hide();
}

void TFormReWe::ResetPanels()
{
    // The output panels go first, then the balance and entry parts; each sub-program then resets
    // its own panel.
    HideOutputPanels();
    // The entry bar of the grid belongs to the entry open when it was shown.
    PanelStringGridEingabe->Hide();
    PanelBilanz->Hide();
    PanelBilanzAus->Hide();
    BitBtn6->Hide();
    BitBtnBilLoeschen->Hide();
    // Of the balance parts, only the entry part is left visible.
    PanelBilanzEin->Show();
    resetBetriebPanel();
    resetAfaPanel();
}

void TFormReWe::ClearGridCells(TStringGrid& grid)
{
    // Every cell is emptied, the fixed rows and columns included.
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            grid.SetCells(c, r, QString());
}

void TFormReWe::showGridTable(const QString& title, const FinanzTable& t, int fixedCols, bool entry)
{
    // A result table takes no entries: no key may rewrite its cells.
    if (!entry)
        StringGrid->SetOption(goEditing, false);
    PanelStringGridTitel->SetCaption(title);
    // The grid is filled before its panel is shown, so the old contents never appear under the new
    // title.
    FillFinanzGrid(*StringGrid, t, fixedCols);
    PanelStringGrid->Show();
}

void TFormReWe::showMemo(const QStringList& lines)
{
    Memo->SetLines(lines);
    Memo->Show();
}

// --- the shared entry bar ---------------------------------------------------------

void TFormReWe::BitBtnGridEingabeEndeClick()
{
    // Any state other than a visible AfA panel sends the entry to "Betriebliche Kennzahlen".
    if (PanelAfa->Visible())
        afaGridEntryDone();
    else
        betriebGridEntryDone();
}

// --- switch to the cost form --------------------------------------------------------

void TFormReWe::ButtonKostenClick()
{
    // A refused question leaves panels and results untouched.
    if (!ui::ConfirmStartOver(this))
        return;
    HideOutputPanels();
    ResetPanels();
    // The form stays hidden while the cost form is open and shows again once
    // OpenRegisteredTopicForm returns.
    Hide();
    OpenRegisteredTopicForm(QStringLiteral("Kostenrechnung"));
    Show();
}

// --- leaving -------------------------------------------------------------------

bool TFormReWe::confirmLeave()
{
    // Used by the close box through FormClose.
    return ConfirmTopicLeave(
        QStringLiteral("Wollen Sie den Programmteil Rechnungswesen wirklich beenden?"),
        ReWeQuitConfirmed);
}

void TFormReWe::SpeedButtonEndeClick()
{
    // The end button's question spells the topic differently from the close box's.
    LeaveTopicByEndButton(*this, [] {
        return ConfirmTopicLeave(
            QStringLiteral("Wollen Sie den Programmteil Rechnungswesen wirklich beenden?"),
            ReWeQuitConfirmed);
    });
}

void TFormReWe::FormClose(TCloseAction& action)
{
    // The base class's close runs only when TopicCloseAllowed agrees; otherwise the form's own
    // close handling stops there.
    if (TopicCloseAllowed(
            ReWeQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}

void TFormReWe::FormHide()
{
    // The memo is hidden with the form so it cannot stay open on its own.
    Memo->Hide();
    TForm::FormHide();
}

void TFormReWe::SpeedButtonHelpClick()
{
    ui::InvokeHelp(HelpFile(), 700);
}

void TFormReWe::SpeedButton3Click()
{
    ui::InvokeHelp(HelpFile(), 10);
}

void TFormReWe::MemoClick()
{
    Memo->Hide();
}
