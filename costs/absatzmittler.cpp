// The frame of TFormAbsatz: top bar, the sub-programs' panels, the shared
// result area, creation and leaving. Each built sub-program has its panel
// and handlers in a file of its own (absatzmittler_<name>.cpp).
#include "costs/absatzmittler.h"

#include "shell/TopicLeave.h"

#include "rtl/CurrencyText.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/FieldLeftForClick.h"
#include "ui/TypedWork.h"

#include <QStyle>

// Global pointer to the topic's form; the destructor clears it only while it still points at the
// instance being destroyed, so code that tests it never reaches a deleted form.
TFormAbsatz* FormAbsatz = nullptr;

namespace {

// Passed by confirmLeave to ConfirmTopicLeave together with AbsatzQuitConfirmed, so both the end
// button and the close handler ask the same question.
const QString kAbsatzLeaveQuestion =
    QStringLiteral("Wollen Sie den Programmteil Absatz wirklich beenden?");

// Design client size; the form is shown maximised.
constexpr int kAbsatzDesignWidth = 792;
// Used only by the constructor's resize; FormCreate then scales for the real screen and maximises
// the form.
constexpr int kAbsatzDesignHeight = 540;

// AboutBox may be null here; both helpers then give an empty directory instead of dereferencing
// it.
QString AbsatzDataDir()
{
    return AboutBox ? AboutBox->DataDir : QString();
}
QString AbsatzProgramDir()
{
    return AboutBox ? AboutBox->ProgramDir : QString();
}

// Every result grid fills its panel (alClient) with rows 21 pixels high; the caller keeps the
// returned pointer in its member.
TStringGrid* NewResultGrid(QWidget* parent, const QString& name)
{
    auto* g = new TStringGrid(parent);
    g->SetName(name);
    g->SetDefaultRowHeight(21);
    g->SetAlign(alClient);
    return g;
}

}  // namespace

// --- construction ---------------------------------------------------------------

TFormAbsatz::TFormAbsatz(QWidget* owner) : TForm(owner)
{
    // The sub-program panels, the result area and the record panel are all built here, before
    // FormCreate, which sets their captions and sizes and so needs every control to exist.
    SetName(QStringLiteral("FormAbsatz"));
    SetCaption(QStringLiteral("Absatz"));
    resize(kAbsatzDesignWidth, kAbsatzDesignHeight);
    buildTopBar();
    buildAgentPanel();
    buildBreakEvenPanel();
    buildArticlePanel();
    buildResultArea();
    buildRecordPanel();
}

TFormAbsatz::~TFormAbsatz()
{
    // A second instance being destroyed leaves the global alone when it points at another form.
    if (FormAbsatz == this)
        FormAbsatz = nullptr;
}

void TFormAbsatz::buildTopBar()
{
    // The bar is 36 high; each speed button sits at top 4 with size 27, at lefts 6, 36 and 66, one
    // every 30 pixels.
    PanelButton = ui::NewPanel(this, QStringLiteral("PanelButton"), alTop, 36);
    ui::MarkTopBar(PanelButton);
    auto speed = [this](const QString& name, QStyle::StandardPixmap icon, int left,
                        const QString& hint) {
        return ui::NewSpeedButton(PanelButton, name, left, 4, 27, hint, ui::StandardIcon(icon));
    };
    SpeedButtonEnde = speed(QStringLiteral("SpeedButtonEnde"), QStyle::SP_ArrowBack, 6,
                            QStringLiteral("Zurück zum Hauptmenü"));
    ui::ClickTakesNoField(SpeedButtonEnde);
    SpeedButtonHelp = speed(QStringLiteral("SpeedButtonHelp"), QStyle::SP_DialogHelpButton, 36,
                            QStringLiteral("Hilfe zum aktuellen Thema"));
    SpeedButton3 = speed(QStringLiteral("SpeedButton3"), QStyle::SP_MessageBoxQuestion, 66,
                         QStringLiteral("Hilfe zur Bearbeitung von Aufgaben zum aktuellen Thema"));
    ui::MarkHelpButton(SpeedButtonHelp);
    ui::MarkHelpButton(SpeedButton3);

    // The sub-program buttons follow at lefts 104, 258 and 452 with widths 150, 190 and 250, so
    // each ends 4 pixels before the next (104 + 150 = 254, then 258).
    ButtonAbsatzmittler = ui::NewButton<TButton>(PanelButton, QStringLiteral("ButtonAbsatzmittler"),
                                                 QStringLiteral("Absatzmittler"), 104, 4, 150);
    ButtonAbsatzmittler->SetHint(QStringLiteral("Vergleich Reisender/Handelsvertreter"));
    ButtonGSA = ui::NewButton<TButton>(PanelButton, QStringLiteral("ButtonGSA"),
                                       QStringLiteral("Gewinnschwellenanalyse"), 258, 4, 190);
    ButtonGSA->SetHint(QStringLiteral("Kosten und Leistungstabellen"));
    ButtonUBR =
        ui::NewButton<TButton>(PanelButton, QStringLiteral("ButtonUBR"),
                               QStringLiteral("Umsatzdeckungsbeitragsrechnung"), 452, 4, 250);
    ButtonUBR->SetHint(
        QStringLiteral("Einteilung betriebswirtschaftlicher Größen in verschiedene Gruppen"));

    SpeedButtonEnde->OnClick = [this] { SpeedButtonEndeClick(); };
    SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    // Every switch passes the bar's question (ui::SwitchSubProgram).
    ButtonAbsatzmittler->OnClick = ui::SubProgramClick(
        this, {QStringLiteral("Absatzmittler"), QStringLiteral("zu den Absatzmittlern"), {}},
        [this] { ButtonAbsatzmittlerClick(); });
    ButtonGSA->OnClick = ui::SubProgramClick(this,
                                             {QStringLiteral("Gewinnschwellenanalyse"),
                                              QStringLiteral("zur Gewinnschwellenanalyse"),
                                              {}},
                                             [this] { ButtonGSAClick(); });
    ButtonUBR->OnClick = ui::SubProgramClick(this,
                                             {QStringLiteral("Umsatzdeckungsbeitragsrechnung"),
                                              QStringLiteral("zur Umsatzdeckungsbeitragsrechnung"),
                                              {}},
                                             [this] { ButtonUBRClick(); });
}

void TFormAbsatz::buildResultArea()
{
    // The sheet panel is white and 300 high; it stays hidden until a sub-program shows a sheet.
    PanelBlatt = ui::NewPanel(this, QStringLiteral("PanelBlatt"), alTop, 300);
    PanelBlatt->SetColor(Qt::white);
    Blatt = new TBlatt(PanelBlatt);
    Blatt->setObjectName(QStringLiteral("Blatt"));
    // The salesman/agent comparison and the article analysis's summary or
    // profit sheet are written again at the sheet's new size.
    Blatt->OnResize = [this] {
        // A resize redraws the agent comparison only after an evaluation has set TurnoverStep
        // above 0 (Reset leaves it at 0), so resizing before the first evaluation draws nothing
        // there; otherwise the article sheet is redrawn while its panel shows.
        if (PanelAbsatz->Visible() && PanelAbsatzAus->Visible() && PanelBlatt->Visible() &&
            Absatz.Agent.TurnoverStep > 0)
            ShowAgentComparisonSheet();
        else if (PanelUBR->Visible() && PanelBlatt->Visible())
            redrawArticleSheet();
    };
    PanelBlatt->Hide();

    PanelGruppe = ui::NewPanel(this, QStringLiteral("PanelGruppe"), alTop, 25);
    PanelGruppe->Hide();

    Panel2StringGrid = ui::NewPanel(this, QStringLiteral("Panel2StringGrid"), alClient);
    Panel2StringGridTitel =
        ui::NewPanel(Panel2StringGrid, QStringLiteral("Panel2StringGridTitel"), alTop, 25);
    PanelLinks = ui::NewPanel(Panel2StringGrid, QStringLiteral("PanelLinks"), alLeft);
    Panel2Ltitel = ui::NewPanel(PanelLinks, QStringLiteral("Panel2Ltitel"), alTop, 22);
    StringGridL = NewResultGrid(PanelLinks, QStringLiteral("StringGridL"));
    PanelRechts = ui::NewPanel(Panel2StringGrid, QStringLiteral("PanelRechts"), alClient);
    Panel2Rtitel = ui::NewPanel(PanelRechts, QStringLiteral("Panel2Rtitel"), alTop, 22);
    StringGridR = NewResultGrid(PanelRechts, QStringLiteral("StringGridR"));
    // The left grid takes half the area and the right one, docked alClient, the rest: an area 792
    // wide gives 396 to each side.
    Panel2StringGrid->OnResize = [this] { PanelLinks->SetWidth(Panel2StringGrid->Width() / 2); };
    Panel2StringGrid->Hide();

    PanelStringGrid = ui::NewPanel(this, QStringLiteral("PanelStringGrid"), alClient);
    PanelStringGridTitel =
        ui::NewPanel(PanelStringGrid, QStringLiteral("PanelStringGridTitel"), alTop, 25);
    StringGrid = NewResultGrid(PanelStringGrid, QStringLiteral("StringGrid"));
    PanelStringGrid->Hide();

    // One handler serves all three grids; the lambda captures which grid was clicked, so
    // GridMouseDown changes only that one.
    for (TStringGrid* g : {StringGrid, StringGridL, StringGridR})
        g->OnMouseDown = [this, g](TMouseButton, TShiftState shift, int, int) {
            GridMouseDown(g, shift);
        };

    // The explanation memo is centred and read-only; alignPanels later replaces this Courier New
    // font with bold Arial.
    Memo1 = new TMemo(this);
    Memo1->SetName(QStringLiteral("Memo1"));
    Memo1->SetFontName(QStringLiteral("Courier New"));
    Memo1->SetAlignment(taCenter);
    Memo1->SetReadOnly(true);
    Memo1->SetAlign(alClient);
    Memo1->Hide();

    OpenDialog1.Title = QStringLiteral("Dateien zum Thema Absatz:");
}

// --- creation -----------------------------------------------------------------------

void TFormAbsatz::ScaleToScreen(QSize screen)
{
    // The form's design size is changed only by FitSmallScreen; ScaleToScreen lets a caller pass
    // any screen size.
    FitSmallScreen(screen);
}

void TFormAbsatz::FormCreate()
{
    // The form is scaled before it is placed at 0,0 and maximised; the quit byte is cleared so
    // that the first leave of this opening asks again.
    ScaleToScreen(ui::ScreenSize());
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);
    AbsatzQuitConfirmed = false;

    // The parenthesised form and the suffix are both built from the one sign, so the labels,
    // sheets and chart titles show the same currency.
    const QString sign = rtl::CurrencyFromThirdCharacter();
    Absatz.AbsatzCurrencyParen = QStringLiteral("(") + sign + QStringLiteral(")");
    Absatz.AbsatzCurrencySuffix = QStringLiteral(" ") + sign;
    const QString& suffix = Absatz.AbsatzCurrencySuffix;
    Label2Absmitt->SetCaption(QStringLiteral("Fixkosten in ") + suffix);
    Label4Absmitt->SetCaption(QStringLiteral("Erwartete Umsatzhöhe in ") + suffix);
    Label1GSA->SetCaption(QStringLiteral("Stückpreis in ") + suffix);
    Label2GSA->SetCaption(QStringLiteral("variable Stückkosten in ") + suffix);
    Label3GSA->SetCaption(QStringLiteral("Fixkosten in ") + suffix);

    // The memo starts with the salesman/agent explanation, matching the sub-program opened below.
    Memo1->SetLines(AgentMemoText());
    // The fixed costs are asked again after every opening of the form.
    Umsatz.FixedCostsSet = false;
    // The article files are looked for under the data directory; with no AboutBox the directory
    // part is empty.
    Absatz.AbsatzFolder = rtl::JoinPath(AbsatzDataDir(), QStringLiteral("daten\\absatz"));
    SetHelpFile(rtl::JoinPath(AbsatzProgramDir(), QStringLiteral("qwix1.hlp")));
    // The print list is cleared so that a print does not carry lines from an earlier opening of
    // the form.
    PrintList.clear();
    alignPanels();
    // The form opens on its first sub-program with its explanation, not on
    // every entry area at once; through its bar's click, so that a switch
    // over figures typed there names it.
    ButtonAbsatzmittler->OnClick();
    // The base creation runs last, after the form already stands on its first sub-program.
    TForm::FormCreate();
}

void TFormAbsatz::alignPanels()
{
    SetFontName(QStringLiteral("Arial"));
    SetFontPixelSize(11);  // 8 point
    SetFontBold(true);
    Memo1->SetFontName(QStringLiteral("Arial"));
    Memo1->SetFontPixelSize(11);
    Memo1->SetFontBold(true);
    // The sheet leaves the row of buttons above it its full height.
    const int buttonRow = SpeedButton4->geometry().bottom() + 2;
    // The summary sheet gets the output panel's width and its content height minus the button row,
    // then docks to the bottom: a content height of 400 with buttons ending at 30 gives a row of
    // 32 and a sheet 368 high.
    BlattGSA->resize(PanelGSAAus->Width(), PanelGSAAus->contentsRect().height() - buttonRow);
    ui::SetAlign(BlattGSA, alBottom);
    PanelGSADruck->SetAlign(alRight);
    // The shared sheet goes back to 300 high and the panel's full width.
    PanelBlatt->SetHeight(300);
    ui::SetAlign(Blatt, alLeft);
    Blatt->resize(PanelBlatt->Width(), 300);
}

// --- frame routines -------------------------------------------------------------------

void TFormAbsatz::HideResults()
{
    // Hides every result widget and every sub-program panel including the record panel;
    // confirmLeave runs it on each confirmed leave.
    Memo1->Hide();
    for (TPanel* p : {Panel2StringGrid, PanelStringGrid, PanelBlatt, PanelGSADruck})
        p->Hide();
    BlattGSA->hide();
    SpeedButton9->Hide();
    for (TPanel* p : {PanelGSA, PanelUBR, PanelAbsatz, PanelSatz})
        p->Hide();
}

// Hides fewer widgets than HideResults: the grids, the summary sheet and the record panel stay as
// they are.
void TFormAbsatz::HidePanels()
{
    for (TPanel* p : {PanelAbsatz, PanelGSA, PanelUBR, PanelBlatt})
        p->Hide();
    Memo1->Hide();
}

void TFormAbsatz::showMemo(const QStringList& lines)
{
    Memo1->SetLines(lines);
    Memo1->Show();
}

// --- leaving ----------------------------------------------------------------------------

bool TFormAbsatz::confirmLeave()
{
    // On a refusal nothing is hidden and the form stays as it is; on Yes the results are hidden
    // before the caller leaves.
    if (!ConfirmTopicLeave(kAbsatzLeaveQuestion, AbsatzQuitConfirmed))
        return false;
    HideResults();
    return true;
}

void TFormAbsatz::SpeedButtonEndeClick()
{
    // The leave check is handed over as a callback, so the end button and the close handler share
    // confirmLeave.
    LeaveTopicByEndButton(*this, [this] { return confirmLeave(); });
}

void TFormAbsatz::FormClose(TCloseAction& action)
{
    // With the byte already set by a confirmed leave, the close follows without a second question;
    // the base close runs only when the check allows it.
    if (TopicCloseAllowed(
            AbsatzQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}

void TFormAbsatz::FormHide()
{
    // The memo is hidden with the form, so a later opening does not show a stale explanation
    // before its sub-program puts it back.
    Memo1->Hide();
    TForm::FormHide();
}

// --- help, grids ------------------------------------------------------------------------

void TFormAbsatz::SpeedButtonHelpClick()
{
    // The topic's help opens at context 100; the task help below opens the same file at context
    // 10.
    ui::InvokeHelp(HelpFile(), 100);
}

void TFormAbsatz::SpeedButton3Click()
{
    ui::InvokeHelp(HelpFile(), 10);
}

void TFormAbsatz::GridMouseDown(TStringGrid* grid, TShiftState shift)
{
    // Shift-click switches only this grid to a fixed-width font and Ctrl-click restores the form's
    // font; with both keys held the Ctrl step runs last and wins.
    if (shift & ssShift)
        grid->SetFontName(QStringLiteral("Courier New"));
    if (shift & ssCtrl)
        grid->SetFontName(font().family());
}
