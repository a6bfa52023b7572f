/*
 * Builds the DORAVEN game master's form on the two-grid game form base. It holds a bar of action
 * buttons, a company-count bar, a table bar with a table choice, a period bar with an elasticity
 * choice, and the grid panel with titles and an information line. Clicks, spin changes and grid
 * events are wired to handler methods, which are implemented outside this file. placeGrids stacks
 * the title, the optional information line, two grids and the second title inside the grid panel.
 * hidePanels, hideGridChoices and showTables change what is visible and then place the grids
 * again. RegisterDoraven connects the form to the menu and to the chart window.
 */
#include "games/doraven.h"

#include "games/GameControls.h"
#include "games/U_Doraven.h"
#include "games/diagramme.h"
#include "games/spmenue.h"
#include "rtl/CurrencyText.h"
#include "ui/ControlBuilders.h"

#include <algorithm>

namespace marwendo {

// Set by the constructor; the destructor clears it only while it still points at this form.
TFormDoraven* FormDoraven = nullptr;

namespace {

constexpr int kDoravenFirstGridHeight = 200;  // first grid of the two-grid layout

}  // namespace

TFormDoraven::TFormDoraven(QWidget* owner)
    : TTwoGridGameForm(owner, {QStringLiteral("FormDoraven"),
                               QStringLiteral("Planspiel DORAVEN"),
                               {800, 600},
                               200,
                               QStringLiteral("DORAVEN"),
                               QStringLiteral("dvn")})
{
    FormDoraven = this;
    buildControls();
    tabTopBarBefore(PanelGrid);
}

TFormDoraven::~TFormDoraven()
{
    if (FormDoraven == this)
        FormDoraven = nullptr;
}

void TFormDoraven::buildControls()
{
    buildInputPanels();
    buildGridPanel();
    BitBtnPeriode->OnClick = [this] { BitBtnPeriodeClick(); };
    BitBtnEntscheidung->OnClick = [this] { BitBtnEntscheidungClick(); };
    BitBtnNachfrage->OnClick = [this] { BitBtnNachfrageClick(); };
    BitBtnRueckmeldung->OnClick = [this] { BitBtnRueckmeldungClick(); };
    BitBtnAusgabe->OnClick = [this] { BitBtnAusgabeClick(); };
    SpeedButtonUzahl->OnClick = [this] { SpeedButtonUzahlClick(); };
    BitBtnZurEingabe->OnClick = [this] { BitBtnZurEingabeClick(); };
    BitBtnGraphik->OnClick = [this] { BitBtnGraphikClick(); };
    BitBtnDruck1->OnClick = [this] { BitBtnDruck1Click(); };
    BitBtnDruck2->OnClick = [this] { BitBtnDruck1Click(); };
    BitBtnAnzeige->OnClick = [this] { BitBtnAnzeigeClick(); };
    // Choosing a table shows it at once through the same handler as the Anzeige button, which is
    // hidden.
    RadioGroupTabellen->OnClick = [this] { BitBtnAnzeigeClick(); };
    // "Eingabe beenden" runs SpeedButtonPeriodeClick.
    BitBtnEinEnde->OnClick = [this] { SpeedButtonPeriodeClick(); };
    SpinEditU->OnChange = [this] { SpinEditUChange(); };
    SpinEditP->OnChange = [this] { SpinEditPChange(); };
    SpinEditPeriode->OnChange = [this] { SpinEditPeriodeChange(); };
    StringGrid->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridSetEditText(c, r, v);
    };
    StringGrid->OnKeyPress = [this](QChar& key) { StringGridKeyPress(key); };
    StringGrid->OnSelectCell = [this](int c, int r, bool& canSelect) {
        StringGridSelectCell(c, r, canSelect);
    };
    StringGrid->OnExit = [this] { StringGridExit(); };
    StringGrid2->OnExit = [this] { StringGridExit(); };
}

void TFormDoraven::buildInputPanels()
{
    PanelEingabe = NewGameBar(this, QStringLiteral("PanelEingabe"), 34);
    // Each entry holds a reference to a member pointer, so the loop below fills the form's button
    // members.
    struct Spec {
        TBitBtn*& button;
        const char* name;
        const char* caption;
        const char* hint;
        int width;
    };
    const Spec specs[] = {
        {BitBtnPeriode, "BitBtnPeriode", "Periodennummer", "Periodennummer auswählen", 120},
        {BitBtnEntscheidung, "BitBtnEntscheidung", "Entscheidung",
         "Eingabe der Unternehmensentscheidungen und Ergebnisberechnung", 110},
        {BitBtnNachfrage, "BitBtnNachfrage", "Nachfrageverteilung", "Nachfrageverteilung ausgeben",
         150},
        {BitBtnRueckmeldung, "BitBtnRueckmeldung", "Rückmeldung", "Rückmeldung an Unternehmen",
         110},
        {BitBtnAusgabe, "BitBtnAusgabe", "Auswertung", "Ausgabe verschiedener Auswertungstabellen",
         110},
        {BitBtnDruck1, "BitBtnDruck1", "Drucken", "", 100},
    };
    int left = 4;
    // The buttons are laid out left to right with 4-pixel gaps, starting at x = 4, 128, 242, 396,
    // 510 and 624; the last one ends at 724.
    for (const Spec& s : specs) {
        s.button =
            NewGameButton(PanelEingabe, QString::fromLatin1(s.name), QString::fromUtf8(s.caption),
                          QString::fromUtf8(s.hint), left, 4, s.width);
        left += s.width + 4;
    }

    PanelZahl = NewGameBar(this, QStringLiteral("PanelZahl"), 34);
    PanelZahl->SetCaption(QStringLiteral("  Zahl der teilnehmenden Unternehmen:"));
    PanelZahl->SetAlignment(taLeftJustify);
    SpinEditZahl = NewGameSpin(PanelZahl, QStringLiteral("SpinEditZahl"), 1, doraven::MaxCompanies,
                               4, QRect(300, 5, 50, 24));
    SpeedButtonUzahl =
        NewGameConfirmButton(PanelZahl, QStringLiteral("SpeedButtonUzahl"), 356,
                             QStringLiteral("Zahl auswählen und bestätigen"), SpinEditZahl);

    // The buttons above the table choice, which takes the whole width.
    PanelTabellen = NewGameBar(this, QStringLiteral("PanelTabellen"), 96);
    // The table bar's buttons sit at x = 4, 128, 252 and 376. The one at 376 is hidden, and the
    // radio group spans the full 788 pixels below them.
    BitBtnZurEingabe =
        NewGameButton(PanelTabellen, QStringLiteral("BitBtnZurEingabe"),
                      QStringLiteral("Neue Eingabe"), QStringLiteral("Eingabe neuer Daten"), 4, 4);
    BitBtnGraphik = NewGameButton(PanelTabellen, QStringLiteral("BitBtnGraphik"),
                                  QStringLiteral("Graphik"), QString(), 128, 4);
    BitBtnAnzeige = NewGameButton(PanelTabellen, QStringLiteral("BitBtnAnzeige"),
                                  QStringLiteral("Anzeigen"), QString(), 376, 4);
    BitBtnAnzeige->Hide();
    BitBtnDruck2 = NewGameButton(PanelTabellen, QStringLiteral("BitBtnDruck2"),
                                 QStringLiteral("Drucken"), QString(), 252, 4);
    RadioGroupTabellen = ui::NewRadioGroup(
        PanelTabellen, QStringLiteral("RadioGroupTabellen"), QStringLiteral("Tabellen"), 3,
        {QStringLiteral("Spielleiterübersicht"), QStringLiteral("Ergebnistabellen"),
         QStringLiteral("Umsatz / Marktanteil / Kosten"), QStringLiteral("Gewinn / Gewinnschwelle"),
         QStringLiteral("Preis / Stückkosten / Deckungsbeitrag")});
    RadioGroupTabellen->SetBounds(4, 32, 788, 60);
    // The first table is preselected, so the handler always has an item.
    RadioGroupTabellen->SetItemIndex(0);

    PanelPeriode = NewGameBar(this, QStringLiteral("PanelPeriode"), 50);
    auto* periodLabel = ui::NewControl<TLabel>(PanelPeriode, QStringLiteral("LabelPeriode"));
    periodLabel->SetCaption(QStringLiteral("  Periode auswählen: "));
    periodLabel->SetBounds(4, 16, 140, 16);
    SpinEditPeriode = NewGameSpin(PanelPeriode, QStringLiteral("SpinEditPeriode"), 1,
                                  doraven::MaxPeriods, 1, QRect(146, 12, 50, 24));
    BitBtnEinEnde = NewGameButton(PanelPeriode, QStringLiteral("BitBtnEinEnde"),
                                  QStringLiteral("Eingabe beenden"),
                                  QStringLiteral("Eingabe beenden"), 206, 12, 130);
    // Enter is the user's Tab: from the period on to the button that takes it.
    SpinEditPeriode->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnEinEnde, key); };
    RefuseUntakenPeriodNumbers(SpinEditPeriode);
    RadioGroupElastizitaet = ui::NewRadioGroup(
        PanelPeriode, QStringLiteral("RadioGroupElastizitaet"),
        QStringLiteral("Nachfrageelastizität: "), 3,
        {QStringLiteral("gering"), QStringLiteral("mittel"), QStringLiteral("stark")});
    // Starts 10 pixels right of "Eingabe beenden", which ends at 336.
    RadioGroupElastizitaet->SetBounds(346, 2, 330, 44);
}

void TFormDoraven::buildGridPanel()
{
    // The title stands over its grid, right of the company and period choices.
    buildGridTitle(doraven::MaxCompanies, doraven::MaxPeriods, 0);
    Panelinfo1 = ui::NewControl<TPanel>(PanelGrid, QStringLiteral("Panelinfo1"));
    Panelinfo1->SetCaption(QString());
    Panelinfo1->Hide();
    buildGrids();
}

void TFormDoraven::placeGrids()
{
    const QRect area = PanelGrid->contentsRect();
    const int w = area.width();
    int y = area.y();
    PanelGridTitel->setGeometry(area.x(), y, w, GameTitleHeight);
    y += GameTitleHeight;
    // The information line takes a row only while it is visible; otherwise the first grid moves
    // up.
    if (!Panelinfo1->isHidden()) {
        Panelinfo1->setGeometry(area.x(), y, w, GameTitleHeight);
        y += GameTitleHeight;
    }
    // QRect::bottom() is the last pixel row, hence the + 1. The height left for the grids never
    // drops below 0.
    const int rest = std::max(0, area.bottom() + 1 - y);
    // Of two grids the first is at least 200 pixels high and higher where
    // its rows (two header rows and six companies) need it.
    const int firstRows = StringGrid->GridHeight() + 2 * StringGrid->frameWidth();
    // Example with two grids: for rest 400 and rows needing 150 the height is 200; for 260 it is
    // 260; for rest 180 it is 180. With one grid, the first takes all of rest.
    const int firstHeight =
        twoGrids_ ? std::min(std::max(kDoravenFirstGridHeight, firstRows), rest) : rest;
    StringGrid->setGeometry(area.x(), y, w, firstHeight);
    y += firstHeight;
    // In the one-grid layout the first grid has taken all of rest, so the second grid gets a
    // height of 0 here.
    Panel2GridTitel->setGeometry(area.x(), y, w, GameTitleHeight);
    y += GameTitleHeight;
    StringGrid2->setGeometry(area.x(), y, w, std::max(0, area.bottom() + 1 - y));
}

// The period panel, the grid panel, the company and period choices and the
// information line.
void TFormDoraven::hidePanels()
{
    PanelPeriode->Hide();
    PanelGrid->Hide();
    hideGridChoices();
}

void TFormDoraven::hideGridChoices()
{
    PanelU->Hide();
    PanelP->Hide();
    Panelinfo1->Hide();
    // Placed again so that the first grid takes over the space of the hidden information line.
    placeGrids();
}

void TFormDoraven::showTables(const GameGrid& first, const QString& info, const GameGrid& second)
{
    showGrid(first);
    // Only the caption is set here; whether the line shows depends on Panelinfo1's visibility,
    // which this method does not change.
    Panelinfo1->SetCaption(info);
    showSecondGrid(second);
    placeGrids();
}

// --- creation, leaving -------------------------------------------------------------

void TFormDoraven::FormCreate()
{
    PlaceGameForm();
    doraven::Doraven.CurrencySuffix = QStringLiteral(" ") + rtl::CurrencyFromThirdCharacter();
    OneGridLayout();
    ResetPriceGame(doraven::Doraven);
    TForm::FormCreate();
}

void RegisterDoraven()
{
    RegisterGameButton(QStringLiteral("DORAVEN"), FormDoraven);
    doraven::RegisterPriceGameCharts();
    // The callbacks read FormDoraven at each call instead of capturing it, so they follow the
    // global and do nothing once it is null.
    RegisterChartGame(
        [] {
            if (FormDoraven)
                FormDoraven->Show();
        },
        [] {
            if (FormDoraven)
                FormDoraven->Close();
        },
        [] { return FormDoraven && FormDoraven->unsavedGame(); });
}

}  // namespace marwendo
