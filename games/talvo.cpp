#include "games/talvo.h"

#include "games/GameControls.h"
#include "games/U_Talvo.h"
#include "games/drucken.h"
#include "games/spmenue.h"
#include "rtl/CurrencyText.h"
#include "rtl/Format.h"
#include "rtl/Random.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"

#include <algorithm>

namespace marwendo {

using namespace marwendo::talvo;

TFormTalvo* FormTalvo = nullptr;

TFormTalvo::TFormTalvo(QWidget* owner)
    : TTwoGridGameForm(owner, {QStringLiteral("FormTalvo"),
                               QStringLiteral("Planspiel TALVO"),
                               {800, 600},
                               100,
                               QStringLiteral("TALVO"),
                               QStringLiteral("tav")})
{
    FormTalvo = this;
    buildControls();
    tabTopBarBefore(PanelGrid);
}

TFormTalvo::~TFormTalvo()
{
    if (FormTalvo == this)
        FormTalvo = nullptr;
}

void TFormTalvo::buildControls()
{
    buildInputPanels();
    buildGridPanel();

    BitBtnZurueck->OnClick = [this] { BitBtnZurueckClick(); };
    BitBtnAusgabe->OnClick = [this] { BitBtnAusgabeClick(); };
    BitBtnDruck1->OnClick = [this] { BitBtnDruck1Click(); };
    BitBtnDruck2->OnClick = [this] { BitBtnDruck1Click(); };
    RadioGroupTabellen->OnClick = [this] { BitBtnAusgabeClick(); };
    BitBtnPeriode->OnClick = [this] { BitBtnPeriodeClick(); };
    BitBtnNachfrage->OnClick = [this] { BitBtnNachfrageClick(); };
    BitBtnEntscheidung->OnClick = [this] { BitBtnEntscheidungClick(); };
    BitBtnRueckmeldung->OnClick = [this] { BitBtnRueckmeldungClick(); };
    BitBtnTabelle->OnClick = [this] { BitBtnTabelleClick(); };
    SpeedButtonUzahl->OnClick = [this] { SpeedButtonUzahlClick(); };
    SpeedButtonPeriode->OnClick = [this] { SpeedButtonPeriodeClick(); };
    BitBtnEinEnde->OnClick = [this] { BitBtnEinEndeClick(); };
    SpinEditU->OnChange = [this] { SpinEditUChange(); };
    SpinEditP->OnChange = [this] { SpinEditPChange(); };
    StringGrid->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridSetEditText(c, r, v);
    };
    StringGrid->OnKeyPress = [this](QChar& key) { StringGridKeyPress(key); };
    StringGrid->OnSelectCell = [this](int c, int r, bool& canSelect) {
        StringGridSelectCell(c, r, canSelect);
    };
    StringGrid->OnExit = [this] { StringGridExit(); };
    StringGrid2->OnKeyPress = [this](QChar& key) { StringGrid2KeyPress(key); };
    StringGrid2->OnExit = [this] { StringGrid2Exit(); };
}

void TFormTalvo::buildInputPanels()
{
    PanelTabelle = NewGameBar(this, QStringLiteral("PanelTabelle"), 78);
    BitBtnZurueck =
        NewGameButton(PanelTabelle, QStringLiteral("BitBtnZurueck"), QStringLiteral("Neue Eingabe"),
                      QStringLiteral("Eingabe neuer Daten"), 4, 6);
    BitBtnAusgabe = NewGameButton(PanelTabelle, QStringLiteral("BitBtnAusgabe"),
                                  QStringLiteral("Auswertung"), QString(), 4, 40);
    BitBtnAusgabe->Hide();
    BitBtnDruck1 = NewGameButton(PanelTabelle, QStringLiteral("BitBtnDruck1"),
                                 QStringLiteral("Drucken"), QString(), 128, 6, 100);
    RadioGroupTabellen = ui::NewRadioGroup(
        PanelTabelle, QStringLiteral("RadioGroupTabellen"), QStringLiteral("Tabellen"), 2,
        {QStringLiteral("Spielleiterübersicht"), QStringLiteral("Bestandsrechnung"),
         QStringLiteral("Ergebnisrechnung (Gewinn/Verlust)"), QStringLiteral("Umsätze / Kosten"),
         QStringLiteral("Gewinne / Lagerbestände")});
    RadioGroupTabellen->SetBounds(236, 2, 540, 72);
    RadioGroupTabellen->SetItemIndex(0);

    PanelEingabe = NewGameBar(this, QStringLiteral("PanelEingabe"), 34);
    struct Spec {
        TBitBtn*& button;
        const char* name;
        const char* caption;
        const char* hint;
    };
    const Spec specs[] = {
        {BitBtnPeriode, "BitBtnPeriode", "Periodennummer", "Periodennummer auswählen"},
        {BitBtnNachfrage, "BitBtnNachfrage", "Nachfrage", "Nachfrage berechnen / eingeben"},
        {BitBtnEntscheidung, "BitBtnEntscheidung", "Entscheidung",
         "Eingabe der Unternehmensentscheidungen und Ergebnisberechnung"},
        {BitBtnRueckmeldung, "BitBtnRueckmeldung", "Rückmeldung",
         "Ausgabe der Rückmeldung an deas Unternehmen"},
        {BitBtnTabelle, "BitBtnTabelle", "Auswertung", "Ausgabe der Auswertungstabellen"},
        {BitBtnDruck2, "BitBtnDruck2", "Drucken", ""},
    };
    int left = 4;
    for (const Spec& s : specs) {
        s.button = NewGameButton(PanelEingabe, QString::fromLatin1(s.name),
                                 QString::fromUtf8(s.caption), QString::fromUtf8(s.hint), left, 4);
        left += 124;
    }

    PanelZahl = NewGameBar(this, QStringLiteral("PanelZahl"), 34);
    PanelZahl->SetCaption(QStringLiteral("  Zahl der teilnehmenden Unternehmen:"));
    PanelZahl->SetAlignment(taLeftJustify);
    SpinEditZahl =
        NewGameSpin(PanelZahl, QStringLiteral("SpinEditZahl"), 1, 6, 4, QRect(300, 5, 50, 24));
    SpeedButtonUzahl =
        NewGameConfirmButton(PanelZahl, QStringLiteral("SpeedButtonUzahl"), 356,
                             QStringLiteral("Zahl auswählen und bestätigen"), SpinEditZahl);

    PanelPeriode = NewGameBar(this, QStringLiteral("PanelPeriode"), 34);
    auto* periodLabel = ui::NewControl<TLabel>(PanelPeriode, QStringLiteral("LabelPeriode"));
    periodLabel->SetCaption(QStringLiteral("Periodennummer auswählen:"));
    periodLabel->SetBounds(8, 9, 200, 16);
    SpinEditPeriode = NewGameSpin(PanelPeriode, QStringLiteral("SpinEditPeriode"), 1, MaxPeriods, 1,
                                  QRect(220, 5, 50, 24));
    SpeedButtonPeriode =
        NewGameConfirmButton(PanelPeriode, QStringLiteral("SpeedButtonPeriode"), 276,
                             QStringLiteral("Periodennummer bestätigen"), SpinEditPeriode);
    RefuseUntakenPeriodNumbers(SpinEditPeriode);
    // Leaving the number, by Tab or for any button, takes it as the tick
    // does: every button acts on the period the field shows.
    SpinEditPeriode->OnExit = [this] {
        if (PanelPeriode->isVisible())
            takeTypedPeriod(false);
    };
}

void TFormTalvo::buildGridPanel()
{
    // The title stands over its grid, right of the company or the period
    // choice; the two never show together, so both stand at the left edge.
    buildGridTitle(MaxCompanies, MaxPeriods, 0);
    BitBtnEinEnde = NewGameButton(PanelGridTitel, QStringLiteral("BitBtnEinEnde"),
                                  QStringLiteral("Eingabe beenden"), QString(), 4, 0, 130);
    BitBtnEinEnde->Hide();
    buildGrids();
    StringGrid->SetDefaultColWidth(80);
    StringGrid2->SetDefaultColWidth(80);
}

void TFormTalvo::placeGrids()
{
    const int w = PanelGrid->contentsRect().width();
    const int h = PanelGrid->contentsRect().height();
    const QPoint at = PanelGrid->contentsRect().topLeft();
    PanelGridTitel->setGeometry(at.x(), at.y(), w, GameTitleHeight);
    const int firstHeight = std::max(0, (twoGrids_ ? h / 2 : h) - GameTitleHeight);
    StringGrid->setGeometry(at.x(), at.y() + GameTitleHeight, w, firstHeight);
    Panel2GridTitel->setGeometry(at.x(), at.y() + h / 2, w, GameTitleHeight);
    StringGrid2->setGeometry(at.x(), at.y() + h / 2 + GameTitleHeight, w,
                             std::max(0, h - h / 2 - GameTitleHeight));
}

void TFormTalvo::showTwoGrids(const GameGrid& first, const GameGrid& second)
{
    showGrid(first);
    showSecondGrid(second);
}

void TFormTalvo::showOverview()
{
    const TwoGameGrids overview = ShowOrderOverview(Talvo);
    showTwoGrids(overview.first, overview.second);
}

// --- creation, leaving -------------------------------------------------------------

void TFormTalvo::FormCreate()
{
    PlaceGameForm();
    Talvo.CurrencySuffix = QStringLiteral(" ") + rtl::CurrencyFromThirdCharacter();
    OneGridLayout();
    Talvo.GameHasData = false;
    // One random sequence per opening of the game.
    rtl::Randomize();
    TForm::FormCreate();
}

void TFormTalvo::FormShow()
{
    PanelGrid->Hide();
    PanelU->Hide();
    PanelP->Hide();
    ResetMarketGame(Talvo);
    noDecisionsEntered();
    gameKept();
    TForm::FormShow();
}

// --- the course of a game -------------------------------------------------------------

void TFormTalvo::BitBtnNeuClick()
{
    if (!dataQuestion(true))
        return;
    // The choices start as in a game never played: the company count at
    // its start value, company and period 1 (set first: a choice redraws
    // its table, and the grids are emptied after).
    SpinEditZahl->SetValue(4);
    SpinEditU->SetValue(1);
    SpinEditP->SetValue(1);
    SpinEditPeriode->SetValue(1);
    hideGameSteps();
    PanelEingabe->Hide();
    PanelTabelle->Hide();
    PanelGrid->Hide();
    emptyGrids();
    ResetMarketGame(Talvo);
    noDecisionsEntered();
    gameKept();
    PanelZahl->Show();
    // The next step is the company count: the keys go there.
    ui::FocusFirstIn(PanelZahl);
}

QByteArray TFormTalvo::gameImage() const
{
    return MarketGameFileBytes(Talvo);
}

bool TFormTalvo::gameHasData() const
{
    return Talvo.GameHasData;
}

void TFormTalvo::hideGameSteps()
{
    stopInput();
    BitBtnEinEnde->Hide();
    PanelZahl->Hide();
    PanelPeriode->Hide();
    PanelU->Hide();
    PanelP->Hide();
}

void TFormTalvo::SpeedButtonUzahlClick()
{
    Talvo.CompanyCount = SpinEditZahl->Value();
    BoundCompanyChoice(*SpinEditU, Talvo.CompanyCount);
    Talvo.GameHasData = true;
    PanelZahl->Hide();
    GenerateMarketDemand(Talvo);
    PanelEingabe->Show();
    // The period choice offers the new game's first period, not the
    // period the last game ended with.
    Talvo.CurrentPeriod = 1;
    SpinEditPeriode->SetValue(1);
    // The steps of the game, not a top button that one key would press.
    ui::FocusFirstIn(PanelEingabe);
}

void TFormTalvo::BitBtnPeriodeClick()
{
    if (keepRefusedEntry())
        return;
    PanelGrid->Hide();
    PanelU->Hide();
    PanelP->Hide();
    // The choice starts at the period the game is at (the master overview
    // may have moved it), not at the one chosen here last.
    OfferPeriod(*SpinEditPeriode, std::max(Talvo.CurrentPeriod, 1));
    PanelPeriode->Show();
    // The period is chosen next: the keys go to its field.
    ui::SetFocusTo(SpinEditPeriode);
}

bool TFormTalvo::takeTypedPeriod(bool done)
{
    int period = 0;
    if (!TakeTypedPeriodNumber(*SpinEditPeriode, period))
        return false;
    Talvo.CurrentPeriod = period;
    Talvo.LastPeriod = std::max(Talvo.LastPeriod, period);
    if (done)
        PanelPeriode->Hide();
    return true;
}

void TFormTalvo::SpeedButtonPeriodeClick()
{
    if (!takeTypedPeriod())
        return;
    ui::SetFocusTo(BitBtnEntscheidung);
}

void TFormTalvo::BitBtnNachfrageClick()
{
    if (keepRefusedEntry())
        return;
    PanelGrid->Hide();
    PanelU->Hide();
    PanelP->Hide();
    AskMarketDemand(Talvo);
}

void TFormTalvo::BitBtnEntscheidungClick()
{
    // A new entry would write the held orders over a text still refused.
    if (keepRefusedEntry())
        return;
    // A period number typed but not confirmed is the period chosen, as its
    // tick would take it.
    if (!entryOpen() && PanelPeriode->isVisible() && !takeTypedPeriod())
        return;
    // A period played is entered again only when the game master says so.
    if (!entryOpen() && !mayEnterDecisions(Talvo.CurrentPeriod))
        return;
    // The decision grid is for all companies and its title bar holds
    // "Eingabe beenden" where the feedback's company choice stood.
    PanelU->Hide();
    PanelP->Hide();
    PanelGrid->Show();
    OneGridLayout();
    showGrid(ShowOrderInput(Talvo));
    StringGrid->SetOptions(StringGrid->Options() | goEditing | goTabs);
    BitBtnEinEnde->Show();
    StringGrid->FocusCell(1, 1);
}

void TFormTalvo::StringGridSetEditText(int col, int row, const QString& value)
{
    if (rewritingCell_ || row < 1 || row > Talvo.CompanyCount || Talvo.CurrentPeriod < 1)
        return;
    const QString text = value.trimmed();
    TalvoPeriod& decision = Talvo.at(row, Talvo.CurrentPeriod);
    if (col == 1) {
        // Only a whole figure is taken; a text the cell refuses stays as
        // typed and is refused when the cell is left (a part typed so far,
        // "60" of "60.000", is no order), and the order held is the one
        // from before the edit (also when the cell was emptied).
        const int cell = row * 4 + col;
        if (!orderBeforeEdit_.contains(cell))
            orderBeforeEdit_.insert(cell, decision.OrderQty);
        int qty = 0;
        decision.OrderQty =
            TakeDecisionFigure(text, MaxQuantity, qty) ? qty : orderBeforeEdit_.value(cell);
    } else if (col == 2 && orderCellRefusal(col, row).isEmpty()) {
        // "J" or "N" only: any other text stays as typed and is refused
        // when the cell is left, never read as "N".
        decision.RushOrder = text.left(1).toUpper() == QStringLiteral("J");
        rewritingCell_ = true;
        StringGrid->SetCells(2, row, RushText(decision.RushOrder));
        rewritingCell_ = false;
    }
}

bool TFormTalvo::entryOpen() const
{
    return StringGrid->HasOption(goEditing);
}

QString TFormTalvo::orderCellRefusal(int col, int row) const
{
    if (!entryOpen() || row < 1 || row > Talvo.CompanyCount)
        return {};
    const QString text = StringGrid->Cells(col, row);
    if (col == 1)
        return DecisionFigureRefusal(text, MaxQuantity);
    if (col != 2)
        return {};
    const QString choice = text.trimmed().left(1).toUpper();
    if (choice == QStringLiteral("J") || choice == QStringLiteral("N"))
        return {};
    return QStringLiteral("Bitte J oder N eingeben.");
}

QPoint TFormTalvo::firstRefusedOrderCell() const
{
    for (int row = 1; row <= Talvo.CompanyCount; ++row)
        for (int col : {1, 2})
            if (!orderCellRefusal(col, row).isEmpty())
                return {col, row};
    return {-1, -1};
}

void TFormTalvo::returnToRefusedOrderCell(QPoint cell)
{
    const QString refusal = orderCellRefusal(cell.x(), cell.y());
    ReturnToRefusedCell(*StringGrid, cell, [refusal](const QString&) { return refusal; });
}

bool TFormTalvo::keepRefusedEntry()
{
    const QPoint cell = firstRefusedOrderCell();
    if (cell.x() < 0)
        return false;
    returnToRefusedOrderCell(cell);
    return true;
}

void TFormTalvo::StringGridSelectCell(int, int, bool& canSelect)
{
    // Leaving a decision cell by Tab, arrow or click: its text is taken or refused.
    const int col = StringGrid->Col(), row = StringGrid->Row();
    const QString refusal = rewritingCell_ ? QString() : orderCellRefusal(col, row);
    if (refusal.isEmpty()) {
        orderBeforeEdit_.clear();
        return;
    }
    canSelect = false;
    ui::ShowMessage(RefusedCellMessage(*StringGrid, {col, row}, refusal));
    StringGrid->SetEditorMode(true);
}

void TFormTalvo::StringGridKeyPress(QChar& key)
{
    if (key != u'\r' || !entryOpen())
        return;
    const int col = StringGrid->Col(), row = StringGrid->Row();
    if (!orderCellRefusal(col, row).isEmpty()) {
        returnToRefusedOrderCell({col, row});
        key = QChar();
        return;
    }
    orderBeforeEdit_.clear();
    if (!MoveToNextDecisionCell(*StringGrid)) {
        // Enter in the last cell ends the entry.
        BitBtnEinEndeClick();
        if (!entryOpen())
            BitBtnRueckmeldung->SetFocus();
        key = QChar();
    }
}

void TFormTalvo::stopInput()
{
    orderBeforeEdit_.clear();
    StringGrid->SetEditorMode(false);
    StringGrid->SetOption(goEditing, false);
    // The overview shown after takes no entry: Tab leaves it at once.
    StringGrid->SetOption(goTabs, false);
    StringGrid->SetFixedCols(1);
}

void TFormTalvo::computePlayed()
{
    ComputeMarketPeriods(Talvo, std::max(Talvo.LastPeriod, Talvo.CurrentPeriod));
}

void TFormTalvo::StringGridExit()
{
    if (firstRefusedOrderCell().x() >= 0) {
        // The entry stays open on the refused text.
        KeepRefusedEntryWhenFocusSettles(*StringGrid, this, [this] { keepRefusedEntry(); });
        return;
    }
    if (entryOpen())
        decisionsEntered(Talvo.CurrentPeriod);
    stopInput();
    computePlayed();
    if (BitBtnEinEnde->isVisible()) {
        BitBtnEinEnde->Hide();
        BitBtnEinEndeClick();
    }
}

void TFormTalvo::BitBtnEinEndeClick()
{
    if (keepRefusedEntry())
        return;
    if (entryOpen())
        decisionsEntered(Talvo.CurrentPeriod);
    stopInput();
    computePlayed();
    BitBtnEinEnde->Hide();
    TwoGridLayout();
    PanelEingabe->Show();
    PanelGrid->Show();
    showOverview();
    ui::SetFocusTo(BitBtnRueckmeldung);
}

void TFormTalvo::BitBtnRueckmeldungClick()
{
    if (keepRefusedEntry())
        return;
    ShownTable = -1;
    OneGridLayout();
    computePlayed();
    BoundCompanyChoice(*SpinEditU, Talvo.CompanyCount);
    // A new or opened game starts again at company 1: the choice says so.
    SpinEditU->SetValue(Talvo.SelectedCompany);
    showGrid(ShowMarketFeedback(Talvo));
    PanelGrid->Show();
    PanelU->Show();
}

void TFormTalvo::BitBtnTabelleClick()
{
    if (keepRefusedEntry())
        return;
    PanelGrid->Hide();
    PanelU->Hide();
    PanelP->Hide();
    computePlayed();
    PanelEingabe->Hide();
    if (PanelPeriode->isVisible())
        SpeedButtonPeriodeClick();
    PanelTabelle->Show();
    BitBtnAusgabeClick();
    // Into the table shown: the entry bar that held the focus is gone.
    ui::SetFocusTo(StringGrid);
}

void TFormTalvo::BitBtnAusgabeClick()
{
    PanelU->Hide();
    PanelP->Hide();
    Talvo.GameHasData = true;
    BoundCompanyChoice(*SpinEditU, Talvo.CompanyCount);
    ClearGridCells(*StringGrid);
    switch (RadioGroupTabellen->ItemIndex()) {
    case 0:
        ShownTable = 0;
        OneGridLayout();
        PanelGrid->Show();
        PanelP->Show();
        SpinEditP->SetMaxValue(std::max(Talvo.LastPeriod, 1));
        SpinEditP->SetValue(std::max(Talvo.CurrentPeriod, 1));
        showGrid(ShowMarketMasterTable(Talvo));
        break;
    case 1:
        computePlayed();
        ShownTable = 1;
        Talvo.SelectedCompany = 1;
        SpinEditU->SetValue(1);
        OneGridLayout();
        PanelGrid->Show();
        PanelU->Show();
        showGrid(ShowStockAccount(Talvo));
        break;
    case 2:
        computePlayed();
        ShownTable = 2;
        SpinEditU->SetValue(Talvo.SelectedCompany);
        OneGridLayout();
        PanelGrid->Show();
        PanelU->Show();
        showGrid(ShowProfitAccount(Talvo));
        break;
    case 3: {
        emptyGrids();
        TwoGridLayout();
        PanelGrid->Show();
        const TwoGameGrids t = ShowSalesAndCosts(Talvo);
        showTwoGrids(t.first, t.second);
        ShownTable = 3;
        break;
    }
    case 4: {
        emptyGrids();
        TwoGridLayout();
        PanelGrid->Show();
        const TwoGameGrids t = ShowStocksAndProfits(Talvo);
        showTwoGrids(t.first, t.second);
        ShownTable = 4;
        break;
    }
    default:
        break;
    }
}

void TFormTalvo::BitBtnZurueckClick()
{
    PanelGrid->Hide();
    PanelU->Hide();
    PanelP->Hide();
    PanelTabelle->Hide();
    PanelEingabe->Show();
    ui::FocusFirstIn(PanelEingabe);
}

void TFormTalvo::SpinEditUChange()
{
    Talvo.SelectedCompany = ChosenCompany(*SpinEditU, Talvo.CompanyCount);
    if (ShownTable == -1)
        showGrid(ShowMarketFeedback(Talvo));
    else if (ShownTable == 1)
        showGrid(ShowStockAccount(Talvo));
    else if (ShownTable == 2)
        showGrid(ShowProfitAccount(Talvo));
}

void TFormTalvo::SpinEditPChange()
{
    Talvo.CurrentPeriod = SpinEditP->Value();
    if (ShownTable == 0)
        showGrid(ShowMarketMasterTable(Talvo));
}

void TFormTalvo::StringGrid2KeyPress(QChar& key)
{
    if (key != u'\r')
        return;
    const int next = StringGrid2->Row() + 1;
    StringGrid2->SetRow(next < StringGrid2->RowCount() ? next : 1);
}

void TFormTalvo::StringGrid2Exit()
{
    StringGrid2->SetOption(goEditing, false);
    StringGrid2->SetFixedCols(1);
}

void TFormTalvo::BitBtnDruck1Click()
{
    if (keepRefusedEntry())
        return;
    if (PanelGrid->isHidden())
        return;
    ForceLandscape = StringGrid->GridWidth() > 750;
    if (!StringGrid2->isHidden())
        PrintTwoGridsTitled(PanelGridTitel->Caption(), Panel2GridTitel->Caption(), *StringGrid,
                            *StringGrid2);
    else
        PrintGridTitled(PanelGridTitel->Caption(), *StringGrid);
}

void RegisterTalvo()
{
    RegisterGameButton(QStringLiteral("TALVO"), FormTalvo);
}

}  // namespace marwendo
