// The course of a DORAVEN game on its form: company count, periods and
// decisions, demand split, feedback, evaluation tables and the charts.

#include "games/doraven.h"

#include "games/GameControls.h"
#include "games/U_Doraven.h"
#include "games/diagramme.h"
#include "rtl/Format.h"

#include <algorithm>

namespace marwendo {

namespace {

constexpr int kDoravenDecisionColWidth = 64;  // price and quantity columns once the entry ends

// The elasticity items "gering", "mittel", "stark" and their exponents.
constexpr int kElasticityCodes[] = {2, 3, 5};

int elasticityItem(int code)
{
    for (int i = 0; i < 3; ++i)
        if (kElasticityCodes[i] == code)
            return i;
    return -1;
}

}  // namespace

void TFormDoraven::BitBtnNeuClick()
{
    if (!dataQuestion(false))
        return;
    // Nothing of the old game stays on screen: its tables, its period
    // choice and its elasticity go with it.
    // The company and period choices go back to 1 first: a choice redraws
    // its table, and the grids are emptied after.
    SpinEditU->SetValue(1);
    SpinEditP->SetValue(1);
    InputMode = 0;
    ShownTable = 0;
    hidePanels();
    PanelTabellen->Hide();
    SpinEditPeriode->SetValue(1);
    RadioGroupElastizitaet->SetItemIndex(-1);
    emptyGrids();
    PanelZahl->Show();
    ResetPriceGame(doraven::Doraven);
    noDecisionsEntered();
    SpinEditZahl->SetValue(doraven::Doraven.CompanyCount);
    gameKept();
    // The next step is the company count: the keys go there.
    ui::FocusFirstIn(PanelZahl);
}

void TFormDoraven::SpeedButtonUzahlClick()
{
    ResetPriceGamePeriods(doraven::Doraven);
    doraven::Doraven.CompanyCount = SpinEditZahl->Value();
    BoundCompanyChoice(*SpinEditU, doraven::Doraven.CompanyCount);
    // Every company count gives a game that can be saved.
    doraven::Doraven.GameHasData = true;
    SetMarketParameters(doraven::Doraven);
    PanelZahl->Hide();
    PanelEingabe->Show();
    // The steps of the game, not a top button that one key would press.
    ui::FocusFirstIn(PanelEingabe);
}

void TFormDoraven::BitBtnPeriodeClick()
{
    if (keepRefusedEntry())
        return;
    hidePanels();
    ShownTable = 0;
    showPeriodChoice();
    // The period is chosen next: the keys go to its field.
    ui::SetFocusTo(SpinEditPeriode);
}

void TFormDoraven::showPeriodChoice()
{
    OfferPeriod(*SpinEditPeriode, std::max(doraven::Doraven.CurrentPeriod, 1));
    SpinEditPeriodeChange();
    PanelPeriode->Show();
}

// The elasticity shown is the one of the period chosen, and while the
// decision grid takes input it is that period's grid: whatever "Eingabe
// beenden" confirms belongs to the period on screen.
void TFormDoraven::SpinEditPeriodeChange()
{
    int period = 0;
    if (!SpinEditPeriode->TryValue(period) || period < 1 || period > doraven::MaxPeriods)
        return;
    RadioGroupElastizitaet->SetItemIndex(
        elasticityItem(doraven::Doraven.ElasticityCode[std::size_t(period - 1)]));
    if (InputMode != 1 || period == doraven::Doraven.CurrentPeriod)
        return;
    // A period played is entered again only when the game master says so.
    if (!mayEnterDecisions(period)) {
        SpinEditPeriode->SetValue(doraven::Doraven.CurrentPeriod);
        return;
    }
    // Another period's grid would take the place of a text still refused:
    // the period on screen stays until it is corrected.
    const QPoint refused = firstRefusedDecision();
    if (refused.x() >= 0) {
        SpinEditPeriode->SetValue(doraven::Doraven.CurrentPeriod);
        ReturnToRefusedCell(*StringGrid, refused, doraven::MaxDecision);
        return;
    }
    StringGrid->SetEditorMode(false);
    decisionBeforeEdit_.clear();
    doraven::Doraven.CurrentPeriod = period;
    const int col = StringGrid->Col(), row = StringGrid->Row();
    showGrid(ShowPriceInput(doraven::Doraven));
    StringGrid->MoveTo(col, row);
}

void TFormDoraven::BitBtnEntscheidungClick()
{
    // A new entry would write the held decisions over a text still refused.
    if (keepRefusedEntry())
        return;
    // A period number typed but not confirmed is the period chosen, as its
    // tick would take it.
    if (InputMode != 1 && PanelPeriode->isVisible() && !takeTypedPeriod())
        return;
    // A period played is entered again only when the game master says so.
    if (InputMode != 1 && !mayEnterDecisions(std::max(doraven::Doraven.CurrentPeriod, 1)))
        return;
    if (!PanelZahl->isHidden())
        SpeedButtonUzahlClick();
    if (doraven::Doraven.CurrentPeriod == 0)
        doraven::Doraven.CurrentPeriod = 1;
    InputMode = 0;
    showPeriodChoice();
    ConfirmPriceGamePeriod(doraven::Doraven);
    // The decision grid is for all companies: no company choice over it.
    ShownTable = 0;
    hideGridChoices();
    emptyGrids();
    OneGridLayout();
    PanelGrid->Show();
    InputMode = 1;
    showGrid(ShowPriceInput(doraven::Doraven));
    StringGrid->SetOptions(StringGrid->Options() | goEditing | goTabs);
    StringGrid->FocusCell(1, 2);
}

void TFormDoraven::stopInput()
{
    decisionBeforeEdit_.clear();
    StringGrid->SetEditorMode(false);
    StringGrid->SetOption(goEditing, false);
    StringGrid->SetOption(goTabs, false);
    StringGrid->SetColWidths(1, kDoravenDecisionColWidth);
    StringGrid->SetColWidths(2, kDoravenDecisionColWidth);
}

bool TFormDoraven::takeTypedPeriod()
{
    int period = 0;
    if (!TakeTypedPeriodNumber(*SpinEditPeriode, period))
        return false;
    doraven::Doraven.CurrentPeriod = period;
    doraven::Doraven.PeriodsPlayed = std::max(doraven::Doraven.PeriodsPlayed, period);
    const int item = RadioGroupElastizitaet->ItemIndex();
    if (item >= 0 && item < 3)
        doraven::Doraven.ElasticityCode[std::size_t(period - 1)] = kElasticityCodes[item];
    return true;
}

void TFormDoraven::SpeedButtonPeriodeClick()
{
    if (keepRefusedEntry())
        return;
    if (!takeTypedPeriod())
        return;
    PanelPeriode->Hide();
    // Ending the entry leaves the grid as the focus leaving it does.
    StringGridExit();
    stopInput();
    ConfirmPriceGamePeriod(doraven::Doraven);
    // The periods after it start from its stock: they follow a change.
    ComputePriceGamePeriods(doraven::Doraven, doraven::Doraven.PeriodsPlayed);
    // The period panel that held the focus is gone: on to the demand split.
    ui::SetFocusTo(BitBtnNachfrage);
}

void TFormDoraven::StringGridSetEditText(int col, int row, const QString& value)
{
    if (InputMode != 1 || rewritingCell_)
        return;
    const QString text = value.trimmed();
    const int company = row - 1;
    if (company < 1 || company > doraven::Doraven.CompanyCount ||
        doraven::Doraven.CurrentPeriod < 1 || (col != 1 && col != 2))
        return;
    doraven::DoravenPeriod& decision = doraven::Doraven.at(company, doraven::Doraven.CurrentPeriod);
    std::int64_t& held = col == 1 ? decision.OfferPrice : decision.ProductionQty;
    // Only a whole figure is taken; a text the cell refuses stays as typed
    // and is refused when the cell is left (a part typed so far, "60" of
    // "60.000", is no decision), and the decision held is the one from
    // before the edit (also when the cell was emptied).
    const int cell = row * 4 + col;
    if (!decisionBeforeEdit_.contains(cell))
        decisionBeforeEdit_.insert(cell, held);
    int number = 0;
    held = TakeDecisionFigure(text, doraven::MaxDecision, number) ? number
                                                                  : decisionBeforeEdit_.value(cell);
}

QPoint TFormDoraven::firstRefusedDecision() const
{
    if (InputMode != 1)
        return {-1, -1};
    return FirstRefusedDecisionCell(*StringGrid, {1, 2}, 2, doraven::Doraven.CompanyCount + 1,
                                    doraven::MaxDecision);
}

bool TFormDoraven::keepRefusedEntry()
{
    const QPoint cell = firstRefusedDecision();
    if (cell.x() < 0)
        return false;
    ReturnToRefusedCell(*StringGrid, cell, doraven::MaxDecision);
    return true;
}

void TFormDoraven::StringGridSelectCell(int, int, bool& canSelect)
{
    // Leaving a decision cell by Tab, arrow or click: its text is taken or refused.
    const int col = StringGrid->Col(), row = StringGrid->Row();
    const QString refusal =
        InputMode != 1 || rewritingCell_ || (col != 1 && col != 2) || row < 2 ||
                row > doraven::Doraven.CompanyCount + 1
            ? QString()
            : DecisionFigureRefusal(StringGrid->Cells(col, row), doraven::MaxDecision);
    if (refusal.isEmpty()) {
        decisionBeforeEdit_.clear();
        return;
    }
    canSelect = false;
    ui::ShowMessage(RefusedCellMessage(*StringGrid, {col, row}, refusal));
    StringGrid->SetEditorMode(true);
}

void TFormDoraven::StringGridKeyPress(QChar& key)
{
    if (key != u'\r' || !StringGrid->HasOption(goEditing))
        return;
    const int col = StringGrid->Col(), row = StringGrid->Row();
    if (InputMode == 1 &&
        !DecisionFigureRefusal(StringGrid->Cells(col, row), doraven::MaxDecision).isEmpty()) {
        ReturnToRefusedCell(*StringGrid, {col, row}, doraven::MaxDecision);
        key = QChar();
        return;
    }
    decisionBeforeEdit_.clear();
    if (!MoveToNextDecisionCell(*StringGrid)) {
        BitBtnEinEnde->SetFocus();
        key = QChar();
    }
}

void TFormDoraven::StringGridExit()
{
    if (InputMode != 1)
        return;
    if (firstRefusedDecision().x() >= 0) {
        // The entry stays open on the refused text.
        KeepRefusedEntryWhenFocusSettles(*StringGrid, this, [this] { keepRefusedEntry(); });
        return;
    }
    decisionsEntered(doraven::Doraven.CurrentPeriod);
    InputMode = 0;
    stopInput();
    TwoGridLayout();
    const doraven::PriceGameTables overview = ShowPriceQuantityOverview(doraven::Doraven);
    showTables(overview.first, QString(), overview.second);
}

bool TFormDoraven::periodDecided()
{
    const int p = doraven::Doraven.CurrentPeriod;
    if (p >= 1 && p <= doraven::MaxPeriods && doraven::Doraven.Decided[p - 1])
        return true;
    ui::ShowMessage(QStringLiteral("Erst Entscheidungen eingeben!"));
    BitBtnEntscheidung->SetFocus();
    return false;
}

void TFormDoraven::BitBtnNachfrageClick()
{
    if (keepRefusedEntry())
        return;
    if (!periodDecided())
        return;
    PanelPeriode->Hide();
    // The demand split is of all companies: no company choice over it.
    ShownTable = 0;
    hideGridChoices();
    ComputePriceGamePeriods(doraven::Doraven, doraven::Doraven.CurrentPeriod);
    OneGridLayout();
    ClearGridCells(*StringGrid);
    showGrid(ShowDemandSplit(doraven::Doraven));
    PanelGrid->Show();
}

void TFormDoraven::BitBtnRueckmeldungClick()
{
    if (keepRefusedEntry())
        return;
    if (!periodDecided())
        return;
    hidePanels();
    ClearGridCells(*StringGrid);
    OneGridLayout();
    PanelGrid->Show();
    PanelU->Show();
    ShownTable = 1;
    ComputePriceGamePeriods(doraven::Doraven, doraven::Doraven.CurrentPeriod);
    doraven::Doraven.SelectedCompany = 1;
    SpinEditU->SetValue(1);
    showGrid(ShowPriceGameFeedback(doraven::Doraven));
}

void TFormDoraven::SpinEditUChange()
{
    doraven::Doraven.SelectedCompany = ChosenCompany(*SpinEditU, doraven::Doraven.CompanyCount);
    if (ShownTable == 1) {
        showGrid(ShowPriceGameFeedback(doraven::Doraven));
    } else if (ShownTable == 3) {
        const doraven::PriceGameTables t = ShowResultTables(doraven::Doraven);
        showTables(t.first, t.info, t.second);
    }
}

void TFormDoraven::BitBtnAusgabeClick()
{
    if (keepRefusedEntry())
        return;
    BoundCompanyChoice(*SpinEditU, doraven::Doraven.CompanyCount);
    doraven::Doraven.GameHasData = true;
    // The tables show the periods played as an opened game computes them.
    ComputePriceGamePeriods(doraven::Doraven, doraven::Doraven.PeriodsPlayed);
    hidePanels();
    PanelEingabe->Hide();
    PanelTabellen->Show();
    BitBtnAnzeigeClick();
    // Into the table shown: the entry bar that held the focus is gone.
    ui::SetFocusTo(StringGrid);
}

void TFormDoraven::BitBtnAnzeigeClick()
{
    hidePanels();
    const auto twoTables = [this](const doraven::PriceGameTables& t) {
        ShownTable = 0;
        emptyGrids();
        TwoGridLayout();
        PanelGrid->Show();
        showTables(t.first, QString(), t.second);
    };
    switch (RadioGroupTabellen->ItemIndex()) {
    case 0: {
        // The period its choice shows (a new game stands before period 1).
        const int current = std::max(doraven::Doraven.CurrentPeriod, 1);
        doraven::Doraven.CurrentPeriod = current;
        ShownTable = 2;
        ClearGridCells(*StringGrid);
        OneGridLayout();
        PanelGrid->Show();
        SpinEditP->SetValue(current);
        PanelP->Show();
        Panelinfo1->Show();
        placeGrids();
        const doraven::PriceGameTables t = ShowPriceGameMasterTable(doraven::Doraven);
        showGrid(t.first);
        Panelinfo1->SetCaption(t.info);
        doraven::Doraven.CurrentPeriod = current;
        break;
    }
    case 1: {
        doraven::Doraven.SelectedCompany = 1;
        ShownTable = 3;
        emptyGrids();
        Panelinfo1->Show();
        TwoGridLayout();
        PanelGrid->Show();
        SpinEditU->SetValue(1);
        PanelU->Show();
        ComputePriceGamePeriod(doraven::Doraven);
        const doraven::PriceGameTables t = ShowResultTables(doraven::Doraven);
        showTables(t.first, t.info, t.second);
        break;
    }
    case 2:
        twoTables(ShowTurnoverShareCost(doraven::Doraven));
        break;
    case 3:
        twoTables(ShowNetProfitBreakEven(doraven::Doraven));
        break;
    case 4:
        twoTables(ShowPriceCostMargin(doraven::Doraven));
        break;
    default:
        break;
    }
}

void TFormDoraven::SpinEditPChange()
{
    doraven::Doraven.CurrentPeriod = SpinEditP->Value();
    if (ShownTable != 2)
        return;
    // The elasticity line is of the period shown, on screen and on paper.
    const doraven::PriceGameTables t = ShowPriceGameMasterTable(doraven::Doraven);
    showGrid(t.first);
    Panelinfo1->SetCaption(t.info);
}

void TFormDoraven::BitBtnZurEingabeClick()
{
    hidePanels();
    PanelTabellen->Hide();
    PanelEingabe->Show();
    ui::FocusFirstIn(PanelEingabe);
}

void TFormDoraven::BitBtnGraphikClick()
{
    const int item = RadioGroupTabellen->ItemIndex();
    if (item < 2) {
        ui::ShowMessage(QStringLiteral("Für diesen Auswertungspunkt ist keine Grafik vorgesehen!"));
        return;
    }
    if (doraven::Doraven.PeriodsPlayed <= 1) {
        ui::ShowMessage(QStringLiteral("Grafische Auswertung erst ab Periode 2 vorgesehen!"));
        return;
    }
    if (!FormDiagramm)
        return;
    Hide();
    // The charts of one company offer the companies of the game shown.
    BoundCompanyChoice(*FormDiagramm->SpinEditDoravenU, doraven::Doraven.CompanyCount);
    BoundCompanyChoice(*FormDiagramm->SpinEditDoravenU1, doraven::Doraven.CompanyCount);
    FormDiagramm->GameChart = item == 2 ? 11 : item == 3 ? 10 : 12;
    FormDiagramm->Show();
}

}  // namespace marwendo
