/*
 * Draws the three annuity-loan charts from the shared loan arrays and runs the chart window that
 * shows every topic's charts. A topic calls ShowChart with a title, module number and either a
 * chart number or a radio group. ShowChart holds redrawing while it sets up, then anpassen fits
 * the sheet and ButtonGrafNrClick draws: each visible group through drawGroup and
 * ChartRegistry::DrawGroupChart, or the plain chart number when none is visible. The topic found
 * by ModuleNo supplies captions, step counters, list and detail choices, help and the callbacks
 * for going back, leaving and hiding. The flags holdRedraw_, refusalShown_ and closingItself_
 * order redraws, refusal messages and closing.
 */
#include "shell/diagramme.h"

#include "rtl/CurrencyText.h"
#include "rtl/Format.h"
#include "rtl/Rounding.h"
#include "rtl/SaveFile.h"
#include "shell/ChartRegistry.h"
#include "shell/LoanData.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

// Whole years of the schedule, kept so that slots 0 … n exist.
int loanYears()
{
    // LoanYears is rounded by rtl::Round and clamped to 0 … LoanSlots - 1, so index n, the slot
    // read for a rest year, always lies inside the loan arrays.
    return int(std::clamp<std::int64_t>(rtl::Round(LoanYears), 0, LoanSlots - 1));
}

// Stacked bars per year: repayment in red from zero, interest in blue on top of it. Bar i (1 …
// last) shows slot i - 1.
void drawInterestRepayment(TBlatt& blatt)
{
    const int n = loanYears();
    // A term with a fraction pays the rest in the year after the whole ones.
    const int last = LoanRepayment[size_t(n)] + LoanInterest[size_t(n)] != 0 ? n + 1 : n;
    // The whole picture is cleared to white before the scale is set, so nothing of a previous
    // chart remains.
    ui::TCanvas& c = blatt.Canvas();
    c.Pen.Color = Qt::black;
    c.Brush.Color = Qt::white;
    c.Brush.Style = ui::bsSolid;
    const QImage& picture = blatt.PictureRef();
    c.FillRect(QRect(0, 0, picture.width(), picture.height()));

    // The bar height sets the scale: with a largest year of 20000, top is 22000, the y range runs
    // from -2200 to 22000, and the tenth below zero leaves room for the year labels. With all bars
    // zero both ends round to 0, so the upper end becomes 1 to keep the range non-empty.
    double largest = 0;
    for (int i = 0; i < last; ++i)
        largest = std::max(largest, LoanRepayment[size_t(i)] + LoanInterest[size_t(i)]);
    const double top = 1.1 * largest;
    const double yMin = -double(rtl::Round(0.1 * top));
    const double yMax = double(rtl::Round(top));
    // One year more than there are bars: the last one stands before the arrow.
    blatt.SetScale(-1, last + 1, yMin, yMax > yMin ? yMax : yMin + 1);
    c.Font.Color = Qt::black;

    // A step of zero or less (for instance top is 0) falls back to a tenth of the y range, with
    // ticks every unit.
    double yStep = TBlatt::LeadingDigitStep(top);
    double yTickStep = double(rtl::Round(yStep));
    if (yStep <= 0) {
        yStep = (blatt.y_max - blatt.y_min) / 10;
        yTickStep = 1;
    }
    // At least one year per x tick, also for terms shorter than one step.
    const double xStep = std::max(1.0, TBlatt::LeadingDigitStep(last));
    blatt.DrawAxes();
    // The amounts go left of the axis, where the first bar cannot cover
    // them, the currency above them; "Jahre" below the year numbers.
    blatt.DrawTicks(double(rtl::Round(xStep)), 0);
    blatt.AmountAxis(yTickStep, rtl::LoanChartCurrencyLabel());
    blatt.YearsCaption(last + 0.5, -0.3 * yStep, double(rtl::Round(xStep)));

    // The two legend words sit 100 pixels either side of the picture's centre, 10 pixels from the
    // top, each in the colour of its bar part.
    const int middle = picture.width() / 2;
    c.Font.Color = kRed;
    blatt.LabelOut(middle - 100, 10, QStringLiteral("Tilgung"));
    c.Font.Color = kBlue;
    blatt.LabelOut(middle + 100, 10, QStringLiteral("Zinsen"));

    // Each bar is 0.4 units wide, centred on its year; red diagonal hatching for repayment, blue
    // for interest stacked from the repayment's top.
    for (int i = 1; i <= last; ++i) {
        const double repayment = LoanRepayment[size_t(i - 1)];
        const double interest = LoanInterest[size_t(i - 1)];
        c.Pen.Color = kRed;
        c.Brush.Color = kRed;
        c.Brush.Style = ui::bsBDiagonal;
        blatt.Rect(i - 0.2, 0, i + 0.2, repayment);
        c.Pen.Color = kBlue;
        c.Brush.Color = kBlue;
        c.Brush.Style = ui::bsFDiagonal;
        blatt.Rect(i - 0.2, repayment, i + 0.2, repayment + interest);
    }
    // Later drawing on the same canvas must not fill shapes with the hatching.
    c.Brush.Style = ui::bsClear;
}

// The balance of each whole year as a single bar series, titled in green; the font colour goes
// back to black for what follows.
void drawBalance(TBlatt& blatt)
{
    blatt.BarChart(loanYears(), LoanBalance);
    ui::TCanvas& c = blatt.Canvas();
    c.Font.Color = kGreen;
    blatt.Title(QStringLiteral("Restschuld"));
    c.Font.Color = Qt::black;
}

// Before-tax outflow per year compared with after-tax outflow, as pairs of bars.
void drawOutflow(TBlatt& blatt)
{
    // The before-tax values are written into the global LoanOutflowBeforeTax array on every draw,
    // so the chart always shows the current repayment and interest.
    const int n = loanYears();
    // Slot n: the rest paid in the year after the whole ones.
    for (int i = 0; i <= n; ++i)
        LoanOutflowBeforeTax[size_t(i)] = LoanRepayment[size_t(i)] + LoanInterest[size_t(i)];
    blatt.PairedBarChart(n, LoanOutflowBeforeTax, LoanOutflowAfterTax);
    ui::TCanvas& c = blatt.Canvas();
    c.Font.Color = Qt::black;
    blatt.Title(QStringLiteral("Liquiditätsbelastung vor und nach Steuern"));
    // The two bars named in their colours, as the repayment chart names
    // its parts, in the row under the title.
    const int row = blatt.YToPixel(blatt.y_max) + c.TextHeight() * 3 / 2 + 2;
    const int middle = blatt.PictureRef().width() / 2;
    const QString before = QStringLiteral("vor Steuern");
    c.Font.Color = kRed;
    blatt.LabelOut(middle - 20 - c.TextWidth(before), row, before);
    c.Font.Color = kBlue;
    blatt.LabelOut(middle + 20, row, QStringLiteral("nach Steuern"));
    c.Font.Color = Qt::black;
}

}  // namespace

// Item 0, 1 and 2 are the three entries of RadioGroupAnnui in order; any other item draws nothing.
void DrawAnnuityLoanChart(TBlatt& blatt, int item)
{
    switch (item) {
    case 0:
        drawInterestRepayment(blatt);
        break;
    case 1:
        drawBalance(blatt);
        break;
    case 2:
        drawOutflow(blatt);
        break;
    default:
        break;
    }
}

QString AnnuityLoanCaption()
{
    return QStringLiteral("Annuitätendarlehen: ");
}

// Registers items 0 … 2 of the Annui group for one module and variant. Each closure captures its
// own item, so the registry calls DrawAnnuityLoanChart with the matching chart.
void RegisterAnnuityLoanCharts(quint16 moduleNo, int variant)
{
    for (int item = 0; item < 3; ++item)
        ChartRegistry::RegisterGroupChart(
            ChartRegistry::ChartGroup::Annui, item,
            [item](TBlatt& b) { DrawAnnuityLoanChart(b, item); }, moduleNo, variant);
}

// --- the window ----------------------------------------------------------------

bool ChartQuitConfirmed = false;
// The one chart window; null before CreateChartWindow and again after it is destroyed.
TFormDiagramm* FormDiagramm = nullptr;

namespace {

// Shown both on the sheet and as a message by NoChartPossible.
const QString kNoChart = QStringLiteral("Mit diesen Daten keine Grafik möglich!");

// A chart choice: aligned at the top, hidden until a topic asks for it.
TRadioGroup* makeGroup(QWidget* parent, const QString& name, const QString& caption, int columns,
                       const QStringList& items, int height)
{
    // Groups of one row of items are 40 pixels high, those of two rows (five or six items in three
    // columns) 58.
    TRadioGroup* g = ui::NewRadioGroup(parent, name, caption, columns, items);
    g->SetHeight(height);
    g->SetAlign(alTop);
    g->Hide();
    return g;
}

}  // namespace

// built_ is set only after all controls exist; until then anpassen returns without drawing, so
// resize or show events during construction draw nothing.
TFormDiagramm::TFormDiagramm(QWidget* owner) : TChartWindowBase(owner)
{
    SetName(QStringLiteral("FormDiagramm"));
    SetCaption(QStringLiteral("Quarvel: Grafik"));
    resize(792, 553);
    buildControls();
    built_ = true;
}

// Clears the global only when it still points here, so a newer window stays registered.
TFormDiagramm::~TFormDiagramm()
{
    if (FormDiagramm == this)
        FormDiagramm = nullptr;
}

void TFormDiagramm::buildControls()
{
    // The step buttons and the chart-number button go onto the title panel and start hidden;
    // ShowChart shows the step buttons only for requests that ask for them.
    QWidget* t = PanelDiagrammTitel;
    SpeedButtonDynZ = new TSpeedButton(t);
    SpeedButtonDynZ->SetName(QStringLiteral("SpeedButtonDynZ"));
    SpeedButtonDynZ->SetCaption(QStringLiteral("<"));
    SpeedButtonDynZ->SetBounds(90, 1, 23, 23);
    SpeedButtonDynZ->Hide();
    SpeedButtonDynV = new TSpeedButton(t);
    SpeedButtonDynV->SetName(QStringLiteral("SpeedButtonDynV"));
    SpeedButtonDynV->SetCaption(QStringLiteral(">"));
    SpeedButtonDynV->SetBounds(115, 1, 23, 23);
    SpeedButtonDynV->Hide();
    ButtonGrafNr = new TButton(t);
    ButtonGrafNr->SetName(QStringLiteral("ButtonGrafNr"));
    ButtonGrafNr->Hide();

    // The Grafik choice is a whole panel (radio group, list and detail button), hidden like the
    // other groups until a topic asks for it.
    PanelGrafikTitel = new TPanel(this);
    PanelGrafikTitel->SetName(QStringLiteral("PanelGrafikTitel"));
    PanelGrafikTitel->SetCaption(QString());
    PanelGrafikTitel->SetHeight(45);
    PanelGrafikTitel->SetAlign(alTop);
    PanelGrafikTitel->Hide();
    RadioGroupGrafik = new TRadioGroup(PanelGrafikTitel);
    RadioGroupGrafik->SetName(QStringLiteral("RadioGroupGrafik"));
    RadioGroupGrafik->SetCaption(QStringLiteral("Grafik: Aktiv- und Passivintensitäten"));
    RadioGroupGrafik->SetColumns(3);
    RadioGroupGrafik->SetItems(
        {QStringLiteral("Selektiert"), QStringLiteral("Absolut"), QStringLiteral("Relativ")});
    RadioGroupGrafik->SetBounds(4, 2, 330, 40);
    ComboBoxGrafik = new TComboBox(PanelGrafikTitel);
    ComboBoxGrafik->SetName(QStringLiteral("ComboBoxGrafik"));
    ComboBoxGrafik->SetStyle(csDropDownList);
    ComboBoxGrafik->SetBounds(344, 14, 220, 21);
    ComboBoxGrafik->Hide();
    BitBtnDetail = new TBitBtn(PanelGrafikTitel);
    BitBtnDetail->SetName(QStringLiteral("BitBtnDetail"));
    BitBtnDetail->SetCaption(QStringLiteral("Detail"));
    BitBtnDetail->SetHint(QStringLiteral("Zeigt die Passiv- und Aktivintensitäten einzeln an"));
    BitBtnDetail->SetBounds(574, 12, 75, 25);
    BitBtnDetail->Hide();

    RadioGroupAnnui =
        makeGroup(this, QStringLiteral("RadioGroupAnnui"), QStringLiteral("Annuitätentilgung"), 3,
                  {QStringLiteral("Zinsen/Tilgung"), QStringLiteral("Restschuld"),
                   QStringLiteral("Liquiditätsbelastung vor/nach Steuern")},
                  40);
    RadioGroupGuv = makeGroup(
        this, QStringLiteral("RadioGroupGuv"), QStringLiteral("Bilanz- und Ergebnisanalyse"), 3,
        {QStringLiteral("Umlaufvermögen"), QStringLiteral("Aufwandstruktur"),
         QStringLiteral("Leverage-Effekt"), QStringLiteral("Umsatz und Gewinn"),
         QStringLiteral("Return On Investment"), QStringLiteral("Iso-ROI-Kurve")},
        58);
    RadioGroupBilanz = makeGroup(
        this, QStringLiteral("RadioGroupBilanz"), QStringLiteral("Bilanz- und Ergebnisanalyse"), 2,
        {QStringLiteral("Umlaufvermögen"), QStringLiteral("Leverage-Effekt")}, 40);
    // The investment and cost groups are titled by their calling topic
    // (ChartTopic::groupCaption).
    RadioGroupInv = makeGroup(this, QStringLiteral("RadioGroupInv"), QString(), 2,
                              {QStringLiteral("Überschuss/Restschuld"),
                               QStringLiteral("Kapitalwertfunktion (Vergleich)")},
                              40);
    RadioGroupKosten =
        makeGroup(this, QStringLiteral("RadioGroupKosten"), QString(), 3,
                  {QStringLiteral("Kosten"), QStringLiteral("Kosten/Umsatz und Gewinn/Verlust"),
                   QStringLiteral("Stückkosten"), QStringLiteral("Gesamtgrößen und Stückgrößen"),
                   QStringLiteral("Sensitivitätsanalyse")},
                  58);
    RadioGroupReWe = makeGroup(this, QStringLiteral("RadioGroupReWe"),
                               QStringLiteral("Betriebliche Kennzahlen"), 2,
                               {QStringLiteral("Produktivität/Wirtschaftlichkeit"),
                                QStringLiteral("Eigenkapital -und Umsatzrentabilität")},
                               40);
    // Preselected before the handlers are attached: no drawing while building.
    for (TRadioGroup* g : {RadioGroupAnnui, RadioGroupInv, RadioGroupKosten})
        g->SetItemIndex(0);

    BuildSheetArea();

    // Every chart choice goes through userChoice, so it draws nothing while redraws are held and
    // may report a refusal again; the chart-number, back, end and help buttons call their handlers
    // directly.
    ButtonGrafNr->OnClick = [this] { ButtonGrafNrClick(); };
    RadioGroupAnnui->OnClick = [this] { userChoice(&TFormDiagramm::RadioGroupAnnuiClick); };
    RadioGroupGuv->OnClick = [this] { userChoice(&TFormDiagramm::RadioGroupGuvClick); };
    RadioGroupBilanz->OnClick = [this] { userChoice(&TFormDiagramm::RadioGroupBilanzClick); };
    RadioGroupInv->OnClick = [this] { userChoice(&TFormDiagramm::RadioGroupInvClick); };
    RadioGroupKosten->OnClick = [this] { userChoice(&TFormDiagramm::RadioGroupKostenClick); };
    RadioGroupReWe->OnClick = [this] { userChoice(&TFormDiagramm::RadioGroupReWeClick); };
    RadioGroupGrafik->OnClick = [this] { userChoice(&TFormDiagramm::RadioGroupGrafikClick); };
    ComboBoxGrafik->OnChange = [this] { userChoice(&TFormDiagramm::ComboBoxGrafikChange); };
    BitBtnDetail->OnClick = [this] { userChoice(&TFormDiagramm::BitBtnDetailClick); };
    SpeedButtonDynV->OnClick = [this] { userChoice(&TFormDiagramm::SpeedButtonDynVClick); };
    SpeedButtonDynZ->OnClick = [this] { userChoice(&TFormDiagramm::SpeedButtonDynZClick); };
    SpeedButtonzurueck->OnClick = [this] { SpeedButtonzurueckClick(); };
    SpeedButtonEnde->OnClick = [this] { SpeedButtonEndeClick(); };
    SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
}

// A chart the user chose (or new data) may tell once more that it cannot
// be drawn; redraws of the same chart do not.
void TFormDiagramm::userChoice(void (TFormDiagramm::*handler)())
{
    // Clicks raised while the window is being prepared or left are ignored; ShowChart or anpassen
    // draws once afterwards.
    if (holdRedraw_)
        return;
    refusalShown_ = false;
    Panel1MouseMove();
    (this->*handler)();
}

void TFormDiagramm::FormCreate()
{
    FitToScreen(ui::ScreenSize());
    // A new window starts with no confirmed quit.
    ChartQuitConfirmed = false;
    ui::Realign(this);
    TForm::FormCreate();
}

const ChartRegistry::ChartTopic* TFormDiagramm::topic() const
{
    return ChartRegistry::FindTopic(ModuleNo);
}

void TFormDiagramm::FormShow()
{
    const ChartRegistry::ChartTopic* t = topic();
    // Without a topic the step buttons get no hint.
    SpeedButtonDynZ->SetHint(t ? t->steps.backHint : QString());
    SpeedButtonDynV->SetHint(t ? t->steps.nextHint : QString());
    // A title panel still carrying its own name as caption gets a blank caption instead.
    if (PanelDiagrammTitel->Caption() == QLatin1String("PanelDiagrammTitel"))
        PanelDiagrammTitel->SetCaption(QStringLiteral(" "));
    ui::Realign(this);
    PanelBlatt->Show();
    TChartWindowBase::FormShow();
}

void TFormDiagramm::ShowChart(const ChartRequest& request)
{
    // Nothing is drawn while the window is being prepared: selecting an
    // item or showing a group would draw. The one redraw comes at the end.
    const bool held = holdRedraw_;
    holdRedraw_ = true;
    refusalShown_ = false;
    PanelDiagrammTitel->SetCaption(request.title);
    ModuleNo = request.module;
    // A group request draws from the group's selected item, so the chart number is taken only for
    // requests without a group.
    if (!request.group)
        ChartNo = request.chartNo;
    if (request.group) {
        // A negative item keeps the group's current selection.
        if (request.item >= 0)
            radioGroup(*request.group)->SetItemIndex(request.item);
        groupWidget(*request.group)->show();
    }
    if (request.steps) {
        SpeedButtonDynZ->Show();
        SpeedButtonDynV->Show();
    }
    Show();
    PanelBlatt->Show();
    holdRedraw_ = held;
    anpassen();
}

void TFormDiagramm::anpassen()
{
    // Drawing needs a built window and no hold; every other caller relies on this check.
    if (!built_ || holdRedraw_)
        return;
    // The sheet is hidden while it is resized and redrawn, fitted to the content area of its
    // panel, reset to a neutral scale and cleared, then drawn by ButtonGrafNrClick and shown
    // again.
    Blatt->hide();
    Blatt->setGeometry(PanelBlatt->contentsRect());
    Blatt->SetScale(-1, 1, -1, 1);
    Blatt->ClearArea();
    Panel1MouseMove();
    ButtonGrafNrClick();
    Blatt->show();
}

QWidget* TFormDiagramm::groupWidget(ChartRegistry::ChartGroup group) const
{
    using G = ChartRegistry::ChartGroup;
    // Grafik maps to its panel, not to its radio group: the panel's visibility tells whether the
    // group is in use.
    switch (group) {
    case G::Annui:
        return RadioGroupAnnui;
    case G::Bilanz:
        return RadioGroupBilanz;
    case G::Guv:
        return RadioGroupGuv;
    case G::Inv:
        return RadioGroupInv;
    case G::Kosten:
        return RadioGroupKosten;
    case G::ReWe:
        return RadioGroupReWe;
    case G::Grafik:
        return PanelGrafikTitel;
    }
    return nullptr;
}

TRadioGroup* TFormDiagramm::radioGroup(ChartRegistry::ChartGroup group) const
{
    // Every other group widget is itself a TRadioGroup, which the cast relies on.
    return group == ChartRegistry::ChartGroup::Grafik
               ? RadioGroupGrafik
               : static_cast<TRadioGroup*>(groupWidget(group));
}

void TFormDiagramm::ButtonGrafNrClick()
{
    using G = ChartRegistry::ChartGroup;
    using Handler = void (TFormDiagramm::*)();
    // Each visible group draws in this order onto the same sheet, so with several visible the last
    // one in the table draws last.
    const std::pair<G, Handler> groups[] = {
        {G::Annui, &TFormDiagramm::RadioGroupAnnuiClick},
        {G::Bilanz, &TFormDiagramm::RadioGroupBilanzClick},
        {G::Guv, &TFormDiagramm::RadioGroupGuvClick},
        {G::Inv, &TFormDiagramm::RadioGroupInvClick},
        {G::Kosten, &TFormDiagramm::RadioGroupKostenClick},
        {G::ReWe, &TFormDiagramm::RadioGroupReWeClick},
        {G::Grafik, &TFormDiagramm::RadioGroupGrafikClick},
    };
    bool anyVisible = false;
    for (const auto& [group, handler] : groups) {
        if (groupWidget(group)->isHidden())
            continue;
        anyVisible = true;
        (this->*handler)();
    }
    // No group visible: the chart number from ShowChart decides the chart.
    if (!anyVisible)
        ChartRegistry::DrawChart(ChartNo, *Blatt);
}

// --- radio groups ----------------------------------------------------------------

// The calling topic may give the group its caption first (the loan charts
// name the loan type).
void TFormDiagramm::drawGroup(ChartRegistry::ChartGroup group)
{
    TRadioGroup* g = radioGroup(group);
    // A null caption from the topic keeps the group's current caption; an empty but non-null one
    // replaces it.
    if (const ChartRegistry::ChartTopic* t = topic(); t && t->groupCaption) {
        if (const QString caption = t->groupCaption(group); !caption.isNull())
            g->SetCaption(caption);
    }
    Blatt->show();
    // With nothing selected the sheet shows the request to choose instead of a chart.
    if (g->ItemIndex() < 0) {
        askForChoice();
        return;
    }
    ChartRegistry::DrawGroupChart(group, g->ItemIndex(), ModuleNo, *Blatt);
}

void TFormDiagramm::askForChoice()
{
    // The sheet covers its panel: it carries the panel's request itself,
    // centred, instead of staying blank.
    const QString text = PanelBlatt->Caption();
    // On a scale of -5 … 5 the text width in pixels, divided by the pixels per unit, gives its
    // width in units; starting at half of it left of zero centres the text. Without a positive
    // scale the text starts at zero.
    Blatt->SetScale(-5, 5, -5, 5);
    Blatt->ClearArea();
    Blatt->Canvas().Font.Color = Qt::black;
    const double width = Blatt->XScale > 0 ? Blatt->Canvas().TextWidth(text) / Blatt->XScale : 0;
    Blatt->TextAt(text, -width / 2, 0);
}

void TFormDiagramm::RadioGroupAnnuiClick()
{
    drawGroup(ChartRegistry::ChartGroup::Annui);
}
void TFormDiagramm::RadioGroupGuvClick()
{
    drawGroup(ChartRegistry::ChartGroup::Guv);
}
void TFormDiagramm::RadioGroupBilanzClick()
{
    drawGroup(ChartRegistry::ChartGroup::Bilanz);
}
void TFormDiagramm::RadioGroupInvClick()
{
    drawGroup(ChartRegistry::ChartGroup::Inv);
}
void TFormDiagramm::RadioGroupKostenClick()
{
    drawGroup(ChartRegistry::ChartGroup::Kosten);
}
void TFormDiagramm::RadioGroupReWeClick()
{
    drawGroup(ChartRegistry::ChartGroup::ReWe);
}

void TFormDiagramm::RadioGroupGrafikClick()
{
    // List and detail button are hidden first and shown again only for the items the topic names.
    BitBtnDetail->Hide();
    ComboBoxGrafik->Hide();
    const int item = RadioGroupGrafik->ItemIndex();
    const ChartRegistry::ChartTopic* t = topic();
    const ChartRegistry::ChoicePanel choices = t ? t->choices : ChartRegistry::ChoicePanel{};
    // The item >= 0 check keeps an empty selection from matching; the list is refilled from the
    // topic each time and its first entry selected.
    if (item >= 0 && item == choices.listItem) {
        ComboBoxGrafik->ClearItems();
        if (choices.listItems)
            ComboBoxGrafik->SetItems(choices.listItems());
        if (choices.listText)
            ComboBoxGrafik->SetText(choices.listText());
        ComboBoxGrafik->SetItemIndex(0);
        ComboBoxGrafik->Show();
    }
    drawGroup(ChartRegistry::ChartGroup::Grafik);
    // The detail button appears after the chart is drawn, only for the topic's detail item.
    if (item >= 0 && item == choices.detailItem)
        BitBtnDetail->Show();
}

void TFormDiagramm::ComboBoxGrafikChange()
{
    const ChartRegistry::ChartTopic* t = topic();
    // A list change redraws the topic's list item of the Grafik group directly, without going
    // through drawGroup.
    if (t && t->choices.listItem >= 0)
        ChartRegistry::DrawGroupChart(ChartRegistry::ChartGroup::Grafik, t->choices.listItem,
                                      ModuleNo, *Blatt);
}

void TFormDiagramm::BitBtnDetailClick()
{
    if (const ChartRegistry::ChartTopic* t = topic(); t && t->choices.detail)
        t->choices.detail(*Blatt);
}

// --- step buttons ------------------------------------------------------------------

void TFormDiagramm::step(int direction)
{
    const ChartRegistry::ChartTopic* t = topic();
    // Stepping needs both the topic's current step and its count.
    if (!t || !t->steps.current || !t->steps.count)
        return;
    const ChartRegistry::StepButtons& steps = t->steps;
    // Steps stay within 1 … count: with count 5, current 5 and a step forward, canStep is false,
    // and the chart is redrawn at 5 only when the topic asks for redraws at the bounds.
    const bool canStep = direction > 0 ? *steps.current < *steps.count : *steps.current > 1;
    if (!canStep && !steps.redrawAtBound)
        return;
    if (canStep)
        *steps.current += direction;
    // A topic's own redraw takes precedence over drawing the visible groups again.
    if (steps.redraw)
        steps.redraw(*Blatt);
    else
        ButtonGrafNrClick();
}

void TFormDiagramm::SpeedButtonDynVClick()
{
    step(+1);
}
void TFormDiagramm::SpeedButtonDynZClick()
{
    step(-1);
}

// --- back to the topic, leave for the menu, close ------------------------------------

void TFormDiagramm::hideChartChoices()
{
    // Hiding a group resizes the sheet; there is nothing to redraw for a
    // window that is being left.
    const bool wasLeaving = holdRedraw_;
    // The previous hold is restored so a caller already holding redraws keeps holding them.
    holdRedraw_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{
             RadioGroupReWe, RadioGroupKosten, RadioGroupInv, RadioGroupBilanz, RadioGroupGuv,
             RadioGroupAnnui, SpeedButtonDynZ, SpeedButtonDynV, PanelGrafikTitel})
        w->hide();
    holdRedraw_ = wasLeaving;
}

void TFormDiagramm::SpeedButtonzurueckClick()
{
    // The sheet is cleared and the Grafik selection emptied, so the next showing draws nothing
    // until the user chooses again.
    Blatt->SetScale(-10, 10, -5, 5);
    Blatt->ClearArea();
    hideChartChoices();
    RadioGroupGrafik->SetItemIndex(-1);
    // The topic's form is shown before this window hides, and hiding notifies the topic through
    // FormHide.
    if (const ChartRegistry::ChartTopic* t = topic(); t && t->showForm)
        t->showForm();
    Hide();
}

QString TFormDiagramm::leaveQuestion() const
{
    const ChartRegistry::ChartTopic* t = topic();
    // Without a topic the question names no program part.
    return QStringLiteral("Wollen Sie den Programmteil ") + (t ? t->name : QString()) +
           QStringLiteral(" wirklich beenden?");
}

void TFormDiagramm::leaveTopic()
{
    const ChartRegistry::ChartTopic* t = topic();
    if (!t)
        return;
    // Marks the topic as confirmed left before its form closes, then returns to the main menu
    // window when one exists.
    if (t->quitConfirmed)
        *t->quitConfirmed = true;
    if (t->closeForm)
        t->closeForm();
    if (AboutBox)
        AboutBox->Show();
}

void TFormDiagramm::SpeedButtonEndeClick()
{
    // Without a topic the end button does nothing, not even ask.
    if (!topic())
        return;
    if (!ui::ConfirmYesNo(leaveQuestion()))
        return;
    hideChartChoices();
    // closingItself_ is set only around Close so that FormClose does not ask the question a second
    // time; the topic is left only after the window has closed.
    closingItself_ = true;
    Close();
    closingItself_ = false;
    leaveTopic();
}

void TFormDiagramm::FormClose(TCloseAction& action)
{
    // The base handling runs first; the question follows only for closes from outside this
    // window's own button.
    TForm::FormClose(action);
    // Closing itself (main-menu button), or no topic to leave: just hide.
    if (closingItself_ || !topic())
        return;
    if (!ui::ConfirmYesNo(leaveQuestion())) {
        // Answering no keeps the window open.
        action = caNone;
        return;
    }
    hideChartChoices();
    leaveTopic();
}

void TFormDiagramm::FormHide()
{
    // Tells the topic that its chart is no longer shown, for every way the window is hidden.
    if (const ChartRegistry::ChartTopic* t = topic(); t && t->chartHidden)
        t->chartHidden();
    TForm::FormHide();
}

// --- help, print, clipboard, file ------------------------------------------------------

void TFormDiagramm::SpeedButtonHelpClick()
{
    // A topic with an empty help file falls back to the program's help file at context 1000.
    const ChartRegistry::ChartTopic* t = topic();
    // Topics without help of their own open the program's help.
    const ChartRegistry::ChartHelp help =
        t && !t->help.file.isEmpty() ? t->help
                                     : ChartRegistry::ChartHelp{QStringLiteral("qwix.hlp"), 1000};
    // The help file is looked up in the program folder when the about box knows it, otherwise by
    // its bare name.
    const QString folder = AboutBox ? AboutBox->ProgramDir : QString();
    ui::InvokeHelp(folder.isEmpty() ? help.file : QDir(folder).filePath(help.file), help.context);
}

void TFormDiagramm::NoChartPossible()
{
    // The refusal is drawn on the sheet on every call, so every redraw of a refused chart still
    // shows it.
    Blatt->SetScale(-5, 5, -5, 5);
    Blatt->ClearArea();
    Blatt->TextAt(kNoChart, -1, 0);
    // Once per chart choice: every resize redraws, and a resize while the
    // message is open would stack a second one.
    if (refusalShown_)
        return;
    // Set here and cleared by userChoice and ShowChart, so each new choice or request may show the
    // message once more.
    refusalShown_ = true;
    ui::ShowMessage(kNoChart);
}

void NoChartPossible()
{
    // Does nothing while no chart window exists.
    if (FormDiagramm)
        FormDiagramm->NoChartPossible();
}

TFormDiagramm* CreateChartWindow()
{
    // The window is deleted when the application is about to quit; its destructor then clears
    // FormDiagramm.
    FormDiagramm = CreateForm<TFormDiagramm>();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete FormDiagramm; });
    return FormDiagramm;
}
