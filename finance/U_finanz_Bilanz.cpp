// "Kennzahlen" in TFormFinanz: the layout of the balance-analysis screen
// on this form and the finance topic's part in it. The handlers are
// BalanceScreen's, the computation is in U_bilanz, the file in Rdat_fkt.
#include "finance/U_finanz.h"

#include "finance/FinanzControls.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "ui/ControlBuilders.h"

#include <QStyle>

namespace {

// Used both as the height passed to NewBalancePanel and as the height of PanelBilanzEin, so the
// two always take the same value.
constexpr int kFinanzBilanzHeight = 75;

// A title bar over one of the grids.
TPanel* finanzBilanzTitle(QWidget* parent, const QString& name, const QString& caption)
{
    // Docked to the top at 29 pixels, so the grid added afterwards with alClient fills the rest of
    // the same panel below the bar.
    TPanel* p = ui::NewPanel(parent, name, alTop, 29);
    p->SetCaption(caption);
    return p;
}

TBitBtn* finanzBilanzEndButton(TPanel* title, const QString& name)
{
    // The bounds only set the size of 160 by 27; the right alignment set next decides where the
    // button sits, at the right end of the title bar.
    auto* b = ui::NewButton<TBitBtn>(title, name, QStringLiteral("Eingabe beenden"), 0, 0, 160, 27);
    b->SetAlign(alRight);
    b->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    return b;
}

}  // namespace

// buildBilanzGrids must run before the topic is filled, because PanelGuV, RadioGroupGuV and
// BlattGuv, handed to the generic slots further down, are created there.
void TFormFinanz::buildBilanzPanel()
{
    PanelBilanz = NewBalancePanel(this, kFinanzBilanzHeight);

    PanelBilanzEin =
        ui::NewPanel(PanelBilanz, QStringLiteral("PanelBilanzEin"), alTop, kFinanzBilanzHeight);
    Label21 = ui::NewControl<TLabel>(PanelBilanzEin, QStringLiteral("Label21"));
    Label21->SetCaption(QStringLiteral("Bilanz- und Finanzierungskennzahlen"));
    Label21->SetBounds(8, 4, 300, 18);
    Label37 = ui::NewControl<TLabel>(PanelBilanzEin, QStringLiteral("Label37"));
    Label37->SetCaption(
        QStringLiteral("Zahl der miteinander zu vergleichenden Unternehmen / Perioden (max. 5):"));
    Label37->SetBounds(8, 24, 470, 18);
    SpinEditBilanz = NewBalanceCountSpin(PanelBilanzEin, 482, 20);
    RadioGroupGuVEin = NewGuvEntryModeGroup(PanelBilanzEin, 2);
    RadioGroupGuVEin->SetBounds(548, 2, 236, 44);
    RadioGroupGuVEin->Hide();

    // Not docked, so SetBounds places it: top 45 plus height 30 ends at 75, the strip's height, so
    // the buttons fill the strip's bottom row.
    PanelBilanzButton = ui::NewPanel(PanelBilanzEin, QStringLiteral("PanelBilanzButton"), alNone);
    PanelBilanzButton->SetBounds(4, 45, 660, 30);
    PanelBilanzButton->SetBevelOuter(bvNone);
    // Each button starts two pixels after the previous one ends: 0+140+2=142, 142+140+2=284,
    // 284+100+2=386, 386+80+2=468, 468+90+2=560, and the last ends at 660, the panel's width.
    NewBalanceButtons(PanelBilanzButton, 1,
                      {{BitBtn3, "BitBtn3", "Eingabe Bilanzdaten", 0, 140},
                       {BitBtnGuV, "BitBtnGuV", "Eingabe GuV-Daten ", 142, 140},
                       {BitBtn6, "BitBtn6", "Auswertung", 284, 100},
                       {BitBtn1, "BitBtn1", "Öffnen", 386, 80},
                       {BitBtn2, "BitBtn2", "Speichern", 468, 90},
                       {BitBtnBilLoeschen, "BitBtnBilLoeschen", "Daten löschen", 560, 100}});
    BitBtn6->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    // The output strip stays hidden until an evaluation has been shown; resetBilanzScreen hides it
    // again.
    PanelBilanzAus = ui::NewPanel(PanelBilanz, QStringLiteral("PanelBilanzAus"), alTop, 54);
    // The print button inside runs from 4 to 124, within this panel's 130-pixel width at the right
    // edge.
    Panel5 = ui::NewPanel(PanelBilanzAus, QStringLiteral("Panel5"), alRight);
    Panel5->SetWidth(130);
    SpeedButton27 = finanz::CaptionSpeedButton(
        Panel5, QStringLiteral("SpeedButton27"), QStringLiteral("Drucken"), 4, 23, 120,
        QStringLiteral("Drucken"), QStyle::SP_FileDialogDetailedView);
    Label22 = ui::NewControl<TLabel>(PanelBilanzAus, QStringLiteral("Label22"));
    Label22->SetCaption(QStringLiteral("Bilanz- und Finanzierungskennzahlen"));
    Label22->SetBounds(8, 3, 300, 18);
    // The same two-pixel spacing continues across the strip: 4+130+2=136, 136+100+2=238, then
    // 238+100+2=340 and 340+80+2=422 for the buttons added below.
    SpeedButton26 = finanz::CaptionSpeedButton(
        PanelBilanzAus, QStringLiteral("SpeedButton26"), QStringLiteral("Neue Rechnung"), 4, 23,
        130, QStringLiteral("Daten ändern oder neu eingeben"), QStyle::SP_ArrowLeft);
    SpeedButton28 = finanz::CaptionSpeedButton(
        PanelBilanzAus, QStringLiteral("SpeedButton28"), QStringLiteral("Grafik"), 136, 23, 100,
        QStringLiteral("Grafik erzeugen"), QStyle::SP_FileDialogContentsView);
    NewBalanceButtons(PanelBilanzAus, 23,
                      {{BitBtn8, "BitBtn8", "   Bilanz", 238, 100},
                       {BitBtn7, "BitBtn7", " GuV", 340, 80},
                       {BitBtnAnalyse, "BitBtnAnalyse", "Ergebnis", 422, 100}});
    PanelBilanzAus->Hide();

    // The whole screen is hidden after its children exist; ButtonKennzahlenClick hands it to
    // BalanceScreen to show.
    buildBilanzGrids();
    PanelBilanz->Hide();

    // The form's generic slots are pointed at this screen's controls before BalanceScreen is
    // constructed with the form.
    OpenButton = BitBtn1;
    SaveButton = BitBtn2;
    BalanceViewButton = BitBtn8;
    GuvPanel = PanelGuV;
    ViewRadioGroup = RadioGroupGuV;
    ViewSheet = BlattGuv;
    BalanceScreenTopic topic;
    topic.state = &Finanz.Bilanz;
    topic.module = Module::Finanzierung;
    // These lambdas read Finanz when called, so a folder or currency changed later is still picked
    // up.
    topic.dataFolder = [] { return Finanz.FinanzDataDir; };
    topic.currency = [] { return Finanz.FinanzCurrencySuffix; };
    topic.openDialog = &OpenDialog1;
    topic.saveDialog = &SaveDialog1;
    topic.form = this;
    // The lambdas capture this; bilanzScreen_ is owned by the form, so they are not called once
    // the form is gone.
    topic.resetForm = [this] { ResetScreens(); };
    topic.hideOutputPanels = [this] { HideOutputPanels(); };
    topic.memo = [this] { return Memo; };
    topic.resultGrid = [this] { return StringGrid; };
    topic.failedText = QStringLiteral("Fehler beim Schreiben");
    topic.cancelledText = QStringLiteral("Speichern abgebrochen");
    topic.clearSaveFileName = true;
    topic.balanceFromGrids = true;
    topic.redrawViewForCharts = true;
    // The topic is moved in and must not be used after this line; Connect runs only once the
    // screen object exists.
    bilanzScreen_ = std::make_unique<BalanceScreen>(*this, std::move(topic));
    bilanzScreen_->Connect();
}

// Three alternative client panels are built inside PanelBilanz (balance grids, GuV grids,
// analysis), and each one starts hidden.
void TFormFinanz::buildBilanzGrids()
{
    PanelBilGrid = ui::NewPanel(PanelBilanz, QStringLiteral("PanelBilGrid"), alClient);
    // The height of 230 only applies until the first resize, when the handler below sets it to
    // half the panel's height.
    PanelBilOben = ui::NewPanel(PanelBilGrid, QStringLiteral("PanelBilOben"), alTop, 230);
    TPanel* assetsTitle = finanzBilanzTitle(PanelBilOben, QStringLiteral("PanelBilObenTitel"),
                                            QStringLiteral("AKTIVSEITE DER BILANZ "));
    BitBtnBilanzEinEnde = finanzBilanzEndButton(assetsTitle, QStringLiteral("BitBtnBilanzEinEnde"));
    StringGridBilAktiv =
        NewBalanceGrid(PanelBilOben, QStringLiteral("StringGridBilAktiv"), alClient);
    PanelBilUnten = ui::NewPanel(PanelBilGrid, QStringLiteral("PanelBilUnten"), alClient);
    finanzBilanzTitle(PanelBilUnten, QStringLiteral("PanelBilUntenTitel"),
                      QStringLiteral("PASSIVSEITE DER BILANZ"));
    // Across the panel, so that five companies fit as they do above.
    StringGridBilPassiv =
        NewBalanceGrid(PanelBilUnten, QStringLiteral("StringGridBilPassiv"), alClient);
    // The two halves share the panel's height.
    PanelBilGrid->OnResize = [this] { PanelBilOben->SetHeight(PanelBilGrid->Height() / 2); };
    PanelBilGrid->Hide();

    PanelGuV = ui::NewPanel(PanelBilanz, QStringLiteral("PanelGuV"), alClient);
    PanelGuVTitel = ui::NewPanel(PanelGuV, QStringLiteral("PanelGuVTitel"), alTop, 25);
    PanelGuVOben = ui::NewPanel(PanelGuV, QStringLiteral("PanelGuVOben"), alTop, 200);
    TPanel* expenseTitle = finanzBilanzTitle(PanelGuVOben, QStringLiteral("PanelGuVObenTitel"),
                                             QStringLiteral("AUFWENDUNGEN"));
    BitBtnGUVEinEnde = finanzBilanzEndButton(expenseTitle, QStringLiteral("BitBtnGUVEinEnde"));
    StringGridGuVAufw = NewBalanceGrid(PanelGuVOben, QStringLiteral("StringGridGuVAufw"), alClient);
    PanelGuVUnten = ui::NewPanel(PanelGuV, QStringLiteral("PanelGuVUnten"), alClient);
    finanzBilanzTitle(PanelGuVUnten, QStringLiteral("PanelGuVUntenTitel"),
                      QStringLiteral("ERTRÄGE"));
    StringGridGuVErtr =
        NewBalanceGrid(PanelGuVUnten, QStringLiteral("StringGridGuVErtr"), alClient);
    StringGridGuV = NewBalanceGrid(PanelGuV, QStringLiteral("StringGridGuV"), alClient);
    // Same halving as for the balance grids: a PanelGuV 500 pixels high gives an upper half of 250
    // for the expenses.
    PanelGuV->OnResize = [this] { PanelGuVOben->SetHeight(PanelGuV->Height() / 2); };
    PanelGuV->Hide();

    PanelAnalyse = ui::NewPanel(PanelBilanz, QStringLiteral("PanelAnalyse"), alClient);
    // Created with three columns and an empty item list; the view is chosen through ItemIndex in
    // the resize handler below.
    RadioGroupGuV = ui::NewRadioGroup(PanelAnalyse, QStringLiteral("RadioGroupGuV"),
                                      QStringLiteral("Anzeige von:"), 3, {});
    RadioGroupGuV->SetAlign(alTop);
    RadioGroupGuV->SetHeight(96);
    BlattGuv = new TBlatt(PanelAnalyse);
    BlattGuv->setObjectName(QStringLiteral("BlattGuv"));
    ui::SetAlign(BlattGuv, alClient);
    // The sheet fills what the views leave and is drawn again at its size.
    BlattGuv->OnResize = [this] {
        // A resize can fire while the panels are being built, before bilanzScreen_ exists; a
        // redraw is also skipped when the analysis is hidden or no view is chosen (ItemIndex -1).
        if (bilanzScreen_ && PanelAnalyse->Visible() && RadioGroupGuV->ItemIndex() >= 0)
            bilanzScreen_->RadioGroupGuVClick();
    };
    PanelAnalyse->Hide();
}

// Hides the outputs and PanelBilanz itself while PanelBilanzEin is shown, so the next entry into
// the screen starts at the input strip.
void TFormFinanz::resetBilanzScreen()
{
    for (QWidget* w : std::initializer_list<QWidget*>{StringGridGuVAufw, StringGridGuV, PanelBilanz,
                                                      PanelBilanzAus, BitBtn6, BitBtnBilLoeschen})
        w->hide();
    PanelBilanzEin->Show();
}

void TFormFinanz::ButtonKennzahlenClick()
{
    // The form is switched to the Kennzahlen case before BalanceScreen's own handler runs.
    enterCase(finanz_case::Kennzahlen);
    bilanzScreen_->ButtonKennzahlenClick();
}
