/*
 * A chart window that draws game charts through a registry held in one function-local static
 * table. Games fill the table with RegisterGameChart and RegisterChartGame, and the window's
 * handlers look entries up and do nothing where an entry is empty. GameChart picks the mode: 10
 * draws the profit routine directly, while 11 and 12 each show their own panel whose radio item
 * picks one of four routines. Item 3 also shows a company spin edit, and changing it redraws that
 * item. FormShow shows the right panel and calls anpassen, which fits and clears the sheet and
 * redraws through BitBtnGrafNeuClick. Closing asks the end question unless CloseHandled is set.
 */
#include "games/diagramme.h"

#include "games/GameControls.h"
#include "games/spmenue.h"
#include "rtl/Paths.h"
#include "ui/ControlBuilders.h"

#include <QApplication>

#include <algorithm>
#include <array>

namespace marwendo {

// The destructor clears this pointer only while it still points at the window being destroyed.
TFormDiagramm* FormDiagramm = nullptr;

namespace {

// One profit routine, four routines for each chart group, and three callbacks into the game form;
// an empty std::function means nothing has been registered there.
struct GameChartTable {
    GameChartRoutine profit;
    std::array<GameChartRoutine, 4> group11;
    std::array<GameChartRoutine, 4> group12;
    std::function<void()> showForm;
    std::function<void()> closeForm;
    std::function<bool()> unsaved;
};

// A function-local static, created on first use and shared by the registration functions and the
// window.
GameChartTable& gameCharts()
{
    static GameChartTable table;
    return table;
}

// An unregistered routine draws nothing and leaves the sheet as it is.
void drawGameChart(const GameChartRoutine& routine, TBlatt& blatt)
{
    if (routine)
        routine(blatt);
}

// Only these charts ask the end question when the window closes.
bool isGameChart(quint16 chart)
{
    return chart == 10 || chart == 11 || chart == 12;
}

// A panel below the title bar with a chart choice and the company spin edit
// beside it, hidden until a game asks for it.
TPanel* chartChoicePanel(QWidget* parent, const QString& name, const QString& groupName,
                         const QStringList& items, const QString& spinName, TRadioGroup*& group,
                         TSpinEdit*& spin)
{
    TPanel* panel = ui::NewPanel(parent, name, alTop, 62);
    panel->SetCaption(QString());
    panel->Hide();
    group = ui::NewRadioGroup(panel, groupName, QStringLiteral("Grafische Anzeige von: "), 2, items);
    group->SetBounds(4, 2, 640, 56);
    spin = ui::NewControl<TSpinEdit>(panel, spinName);
    spin->SetMinValue(1);
    spin->SetMaxValue(6);
    spin->SetValue(1);
    spin->SetBounds(652, 30, 50, 22);
    spin->Hide();
    // A window narrower than the choice gives the group what is left beside
    // the spin edit, so that both stay inside the panel.
    panel->OnResize = [panel, group, spin] {
        // Subtracts the 4-pixel left margin, the 8-pixel gap, the 50-pixel spin edit and the
        // 4-pixel right margin, clamped to 0…640. For a content width of 500 the group is 434 wide
        // and the spin edit starts at 446, ending 4 pixels before the edge. From a width of 706
        // up, the group keeps its full 640.
        const int groupWidth = std::clamp(panel->contentsRect().width() - 4 - 8 - 50 - 4, 0, 640);
        group->SetBounds(4, 2, groupWidth, 56);
        spin->SetBounds(4 + groupWidth + 8, 30, 50, 22);
    };
    return panel;
}

}  // namespace

void RegisterGameChart(quint16 chart, int item, GameChartRoutine routine)
{
    GameChartTable& t = gameCharts();
    // Chart 10 ignores item. Items outside 0…3, and any other chart number, are dropped without
    // notice.
    if (chart == 10)
        t.profit = std::move(routine);
    else if ((chart == 11 || chart == 12) && item >= 0 && item < 4)
        (chart == 11 ? t.group11 : t.group12)[std::size_t(item)] = std::move(routine);
}

void RegisterChartGame(std::function<void()> showForm, std::function<void()> closeForm,
                       std::function<bool()> unsaved)
{
    gameCharts().showForm = std::move(showForm);
    gameCharts().closeForm = std::move(closeForm);
    gameCharts().unsaved = std::move(unsaved);
}

void ClearGameCharts()
{
    // Every routine and callback becomes empty, so the window draws and calls nothing until games
    // register again.
    gameCharts() = GameChartTable{};
}

TFormDiagramm::TFormDiagramm(QWidget* owner) : TChartWindowBase(owner)
{
    SetName(QStringLiteral("FormDiagramm"));
    SetCaption(QStringLiteral("Marwendo: Grafik"));
    resize(800, 600);
    SetHelpContext(200);
    buildControls();
    // anpassen returns early until built_ is true, so a call made before the controls exist does
    // nothing.
    built_ = true;
}

TFormDiagramm::~TFormDiagramm()
{
    if (FormDiagramm == this)
        FormDiagramm = nullptr;
}

void TFormDiagramm::buildControls()
{
    BitBtnGrafNeu = ui::NewControl<TBitBtn>(PanelDiagrammTitel, QStringLiteral("BitBtnGrafNeu"));
    BitBtnGrafNeu->Hide();

    PanelDoraven = chartChoicePanel(
        this, QStringLiteral("PanelDoraven"), QStringLiteral("RadioGroupDoraven"),
        {QStringLiteral("Umsatzentwicklung"), QStringLiteral("Marktanteilentwicklung"),
         QStringLiteral("Gesamtkostenentwicklung"), QStringLiteral("Umsatz und Kosten des Unternehmens Nr.: ")},
        QStringLiteral("SpinEditDoravenU"), RadioGroupDoraven, SpinEditDoravenU);
    PanelDoraven1 = chartChoicePanel(
        this, QStringLiteral("PanelDoraven1"), QStringLiteral("RadioGroupDoraven11"),
        {QStringLiteral("Preis"), QStringLiteral("Stückkosten"), QStringLiteral("Deckungsbeitrag"),
         QStringLiteral("Preis und Stückkosten des Unternehmens Nr.: ")},
        QStringLiteral("SpinEditDoravenU1"), RadioGroupDoraven11, SpinEditDoravenU1);

    BuildSheetArea();

    // The handlers are connected only after the sheet area and both panels exist, because they use
    // them.
    BitBtnGrafNeu->OnClick = [this] { BitBtnGrafNeuClick(); };
    RadioGroupDoraven->OnClick = [this] { RadioGroupDoravenClick(); };
    RadioGroupDoraven11->OnClick = [this] { RadioGroupDoraven11Click(); };
    SpinEditDoravenU->OnChange = [this] { SpinEditDoravenUChange(); };
    SpinEditDoravenU1->OnChange = [this] { SpinEditDoravenU1Change(); };
    SpeedButtonzurueck->OnClick = [this] { SpeedButtonzurueckClick(); };
    SpeedButtonEnde->OnClick = [this] { SpeedButtonEndeClick(); };
    SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
}

void TFormDiagramm::FormCreate()
{
    FitToScreen(ui::ScreenSize());
    CloseHandled = false;
    ui::Realign(this);
    PanelBlatt->Show();
    Blatt->show();
    TForm::FormCreate();
}

void TFormDiagramm::FormShow()
{
    CloseHandled = false;
    // F1 opens the game help at the chart page, as the help button does.
    SetHelpFile(GameHelpFile());
    PanelDoraven->Hide();
    PanelDoraven1->Hide();
    // A caption still equal to the panel's name is replaced by a blank.
    if (PanelDiagrammTitel->Caption() == QLatin1String("PanelDiagrammTitel"))
        PanelDiagrammTitel->SetCaption(QStringLiteral(" "));
    // Both panels were hidden just above, so at most one shows; BitBtnGrafNeuClick decides what to
    // draw from this visibility.
    if (GameChart == 11)
        PanelDoraven->Show();
    else if (GameChart == 12)
        PanelDoraven1->Show();
    ui::Realign(this);
    PanelBlatt->Show();
    // Chart 10 is drawn now; the groups draw when an item is chosen.
    anpassen();
    TChartWindowBase::FormShow();
}

void TFormDiagramm::anpassen()
{
    if (!built_)
        return;
    Blatt->hide();
    Blatt->setGeometry(PanelBlatt->contentsRect());
    // The sheet is reset to a -1…1 scale before each redraw; the back button sets -10…10 by -5…5
    // instead.
    Blatt->SetScale(-1, 1, -1, 1);
    Blatt->ClearArea();
    BitBtnGrafNeuClick();
    Blatt->show();
}

void TFormDiagramm::BitBtnGrafNeuClick()
{
    // Panel visibility chooses the path, with the group 11 panel tested first. With neither panel
    // visible, only chart 10 draws.
    if (!PanelDoraven->isHidden())
        RadioGroupDoravenClick();
    else if (!PanelDoraven1->isHidden())
        RadioGroupDoraven11Click();
    else if (GameChart == 10)
        drawGameChart(gameCharts().profit, *Blatt);
}

void TFormDiagramm::RadioGroupDoravenClick()
{
    SpinEditDoravenU->Hide();
    const int item = RadioGroupDoraven->ItemIndex();
    // ItemIndex is -1 while nothing is chosen; then nothing is drawn and the spin edit stays
    // hidden.
    if (item < 0 || item > 3)
        return;
    if (item == 3)
        SpinEditDoravenU->Show();
    drawGameChart(gameCharts().group11[std::size_t(item)], *Blatt);
}

void TFormDiagramm::SpinEditDoravenUChange()
{
    // Redraws item 3's routine, the only item that shows this spin edit.
    drawGameChart(gameCharts().group11[3], *Blatt);
}

void TFormDiagramm::RadioGroupDoraven11Click()
{
    SpinEditDoravenU1->Hide();
    const int item = RadioGroupDoraven11->ItemIndex();
    if (item < 0 || item > 3)
        return;
    if (item == 3)
        SpinEditDoravenU1->Show();
    drawGameChart(gameCharts().group12[std::size_t(item)], *Blatt);
}

void TFormDiagramm::SpinEditDoravenU1Change()
{
    // Like the group 11 spin edit, a change redraws item 3 of group 12.
    drawGameChart(gameCharts().group12[3], *Blatt);
}

void TFormDiagramm::SpeedButtonzurueckClick()
{
    Blatt->SetScale(-10, 10, -5, 5);
    Blatt->ClearArea();
    // Set so that a later close does not ask the end question; FormShow clears it again.
    CloseHandled = true;
    Hide();
    if (gameCharts().showForm)
        gameCharts().showForm();
}

bool TFormDiagramm::endConfirmed()
{
    // Counts as saved when no unsaved callback is registered.
    const bool unsaved = gameCharts().unsaved && gameCharts().unsaved();
    // For a chart other than 10, 11 or 12, the question is never asked and the result is false.
    return isGameChart(GameChart) && ConfirmGameEnd(QStringLiteral("Doraven"), unsaved);
}

// After a confirmed end: the game form closes without asking again, the
// menu shows; the game's modal run then ends and the menu releases it.
void TFormDiagramm::leaveForMenu()
{
    // Set before the game form is closed.
    GameQuitConfirmed = true;
    if (gameCharts().closeForm)
        gameCharts().closeForm();
    if (AboutBoxPlan)
        AboutBoxPlan->Show();
}

void TFormDiagramm::SpeedButtonEndeClick()
{
    if (!endConfirmed())
        return;
    // Set before Close so that FormClose skips the end question it would otherwise ask.
    CloseHandled = true;
    Close();
    leaveForMenu();
}

void TFormDiagramm::FormClose(TCloseAction& action)
{
    // The base handling runs first, whatever the chart or the answer.
    TForm::FormClose(action);
    if (CloseHandled || !isGameChart(GameChart))
        return;
    // The close box: the end question every time; "No" keeps the window.
    if (!endConfirmed()) {
        // caNone cancels the close, so the window stays open.
        action = caNone;
        return;
    }
    CloseHandled = true;
    leaveForMenu();
}

void TFormDiagramm::SpeedButtonHelpClick()
{
    ui::InvokeHelp(GameHelpFile(), 200);
}

TFormDiagramm* CreateGameChartWindow()
{
    FormDiagramm = CreateForm<TFormDiagramm>();
    // The window is deleted when the application is about to quit, and its destructor then clears
    // FormDiagramm.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete FormDiagramm; });
    return FormDiagramm;
}

}  // namespace marwendo
