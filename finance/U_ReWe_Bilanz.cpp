// "Jahresabschlußanalyse" in TFormReWe: the layout of the balance-analysis
// screen on this form and the accounting topic's part in it. The handlers
// are BalanceScreen's, the computation is in U_bilanz, the file in Rdat_fkt.
#include "finance/U_ReWe.h"

#include "finance/FinanzControls.h"
#include "finance/U_Afa.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "ui/ControlBuilders.h"

#include <QStyle>

namespace {

// Handed to NewBalancePanel as the height of the panel when it is made.
constexpr int kBilanzDefaultHeight = 75;

}  // namespace

// Makes the whole balance screen and leaves it hidden: an entry row with the count and six
// buttons, an output row of result buttons, and the three work panels from buildBilanzGrids. It
// then hands these controls and the accounting data to a BalanceScreen, whose handlers take over.
// Every control must exist before that screen is made and connected.
void TFormReWe::buildBilanzPanel()
{
    PanelBilanz = NewBalancePanel(this, kBilanzDefaultHeight);

    PanelBilanzEin = ui::NewPanel(PanelBilanz, QStringLiteral("PanelBilanzEin"), alTop, 36);
    auto* countLabel = ui::NewControl<TLabel>(PanelBilanzEin, QStringLiteral("LabelBilanz1"));
    countLabel->SetCaption(QStringLiteral("Unternehmen / Perioden:"));
    countLabel->SetBounds(6, 10, 150, 18);
    SpinEditBilanz = NewBalanceCountSpin(PanelBilanzEin, 160, 6);
    EditBilanz1 = ui::NewControl<TEdit>(PanelBilanzEin, QStringLiteral("EditBilanz1"));
    // The count is kept out of sight, starting at 1; the screen reaches it through
    // topic.countEdit.
    EditBilanz1->SetText(QStringLiteral("1"));
    EditBilanz1->Hide();

    PanelBilanzButton = ui::NewPanel(PanelBilanzEin, QStringLiteral("PanelBilanzButton"), alNone);
    PanelBilanzButton->SetBounds(216, 2, 576, 32);
    PanelBilanzButton->SetBevelOuter(bvNone);
    // Each entry gives the member to fill, its object name, caption, left edge and width. The left
    // edges leave 2 pixels between buttons, e.g. 0 + 130 + 2 = 132, so the last button ends at 500
    // + 70 = 570, inside the 576-wide panel.
    NewBalanceButtons(PanelBilanzButton, 2,
                      {{BitBtn3, "BitBtn3", "Eingabe Bilanzdaten", 0, 130},
                       {BitBtnGuV, "BitBtnGuV", "Eingabe GuV-Daten", 132, 120},
                       {BitBtn2, "BitBtn2", "Öffnen", 254, 70},
                       {BitBtn4, "BitBtn4", "Speichern", 326, 80},
                       {BitBtn6, "BitBtn6", "Auswertung", 408, 90},
                       {BitBtnBilLoeschen, "BitBtnBilLoeschen", "Löschen", 500, 70}});
    BitBtn6->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));

    PanelBilanzAus = ui::NewPanel(PanelBilanz, QStringLiteral("PanelBilanzAus"), alTop, 34);
    // Same spacing after the two speed buttons at 4 and 126: 248 + 90 + 2 = 340 and 340 + 80 + 2 =
    // 422. The print button stands apart at 660.
    NewBalanceButtons(PanelBilanzAus, 2,
                      {{BitBtnAnalyse, "BitBtnAnalyse", "Ergebnis", 248, 90},
                       {BitBtn1, "BitBtn1", "Bilanz", 340, 80},
                       {BitBtn7, "BitBtn7", " GuV", 422, 80}});
    SpeedButton26 = finanz::CaptionSpeedButton(
        PanelBilanzAus, QStringLiteral("SpeedButton26"), QStringLiteral("Neue Eingabe"), 4, 2, 120,
        QStringLiteral("Daten ändern oder neu eingeben"), QStyle::SP_ArrowLeft);
    SpeedButton28 = finanz::CaptionSpeedButton(
        PanelBilanzAus, QStringLiteral("SpeedButton28"), QStringLiteral("Grafik"), 126, 2, 120,
        QStringLiteral("Grafik erzeugen"), QStyle::SP_FileDialogContentsView);
    SpeedButton27 = finanz::CaptionSpeedButton(
        PanelBilanzAus, QStringLiteral("SpeedButton27"), QStringLiteral("Drucken"), 660, 2, 120,
        QStringLiteral("Drucken"), QStyle::SP_FileDialogDetailedView);
    // The output row stays hidden while data are entered.
    PanelBilanzAus->Hide();

    // Must run before the assignments below, because PanelGUV, RadioGroupGuv and BlattGuV are made
    // there.
    buildBilanzGrids();
    PanelBilanz->Hide();

    OpenButton = BitBtn2;
    SaveButton = BitBtn4;
    BalanceViewButton = BitBtn1;
    GuvPanel = PanelGUV;
    ViewRadioGroup = RadioGroupGuv;
    ViewSheet = BlattGuV;
    // The accounting topic's part: its balance state, module, dialogs and hooks. Folder, currency,
    // memo and grid are lambdas, so the screen gets their values when it calls them, not when the
    // form is built.
    BalanceScreenTopic topic;
    topic.state = &ReWe.Bilanz;
    topic.module = Module::Rechnungswesen;
    topic.dataFolder = [] { return ReWe.ReWeDataFolder; };
    topic.currency = [] { return ReWe.ReWeCurrency; };
    topic.openDialog = &OpenDialog1;
    topic.saveDialog = &SaveDialog1;
    topic.countEdit = EditBilanz1;
    topic.form = this;
    // A full reset hides the results, resets the panels and clears the AfA method flags;
    // clearTopicData below only clears the flags.
    topic.resetForm = [this] {
        HideOutputPanels();
        ResetPanels();
        ClearAfaMethodFlags(ReWe.Afa);
    };
    topic.hideOutputPanels = [this] { HideOutputPanels(); };
    topic.clearTopicData = [] { ClearAfaMethodFlags(ReWe.Afa); };
    topic.memo = [this] { return Memo; };
    topic.resultGrid = [this] { return StringGrid; };
    topic.failedText = QStringLiteral("Fehler beim Schreiben der Datei");
    topic.cancelledText = QStringLiteral("Datei wurde nicht gespeichert!");
    // topic is moved in and not touched again here; Connect is called only once the screen exists.
    bilanzScreen_ = std::make_unique<BalanceScreen>(*this, std::move(topic));
    bilanzScreen_->Connect();
}

// Forwards to the screen, so buildBilanzPanel must have run first; before that bilanzScreen_ is
// empty.
void TFormReWe::ButtonKennzahlenClick()
{
    bilanzScreen_->ButtonKennzahlenClick();
}

// Fills PanelBilanz with three client-aligned panels, each left hidden: balance entry with assets
// and liabilities side by side, income statement entry and view, and the ratio analysis with its
// list and sheet.
void TFormReWe::buildBilanzGrids()
{
    PanelBilGrid = ui::NewPanel(PanelBilanz, QStringLiteral("PanelBilGrid"), alClient);
    PanelBilOben = ui::NewPanel(PanelBilGrid, QStringLiteral("PanelBilOben"), alTop, 230);
    // Made in the order the keys go through them: assets, liabilities, then
    // the button (the alignment places them whatever the order).
    StringGridBilAktiv =
        NewBalanceGrid(PanelBilOben, QStringLiteral("StringGridBilAktiv"), alClient);
    StringGridBilPassiv =
        NewBalanceGrid(PanelBilOben, QStringLiteral("StringGridBilPassiv"), alRight);
    // Placed by coordinates on PanelBilGrid, at 236, just under the 230 pixels of PanelBilOben.
    BitBtnBilanzEinEnde =
        ui::NewButton<TBitBtn>(PanelBilGrid, QStringLiteral("BitBtnBilanzEinEnde"),
                               QStringLiteral("Eingabe beenden"), 330, 236, 150, 27);
    BitBtnBilanzEinEnde->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    // Assets and liabilities share the width, however the grids came on
    // screen (an entry, an opened file, a result view).
    PanelBilGrid->OnResize = [this] { StringGridBilPassiv->SetWidth(PanelBilGrid->Width() / 2); };
    PanelBilGrid->Hide();

    PanelGUV = ui::NewPanel(PanelBilanz, QStringLiteral("PanelGUV"), alClient);
    PanelGuVTitel = ui::NewPanel(PanelGUV, QStringLiteral("PanelGuVTitel"), alTop, 25);
    // The upper part holds the mode choice at the right, 160 wide, with the expense grid in the
    // rest. The lower part holds its end button at the bottom and the revenue grid above it.
    PanelGuVOben = ui::NewPanel(PanelGUV, QStringLiteral("PanelGuVOben"), alTop, 200);
    RadioGroupGuVEin = NewGuvEntryModeGroup(PanelGuVOben, 1);
    RadioGroupGuVEin->SetAlign(alRight);
    RadioGroupGuVEin->SetWidth(160);
    StringGridGuVAufw = NewBalanceGrid(PanelGuVOben, QStringLiteral("StringGridGuVAufw"), alClient);
    PanelGuVUnten = ui::NewPanel(PanelGUV, QStringLiteral("PanelGuVUnten"), alTop, 175);
    BitBtnGUVEinEnde = ui::NewButton<TBitBtn>(PanelGuVUnten, QStringLiteral("BitBtnGUVEinEnde"),
                                              QStringLiteral("Eingabe beenden"), 0, 0, 160, 27);
    BitBtnGUVEinEnde->SetAlign(alBottom);
    BitBtnGUVEinEnde->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    StringGridGuVErtr =
        NewBalanceGrid(PanelGuVUnten, QStringLiteral("StringGridGuVErtr"), alClient);
    // Fills what the title and the two parts (25 + 200 + 175 = 400 pixels) leave of PanelGUV.
    StringGridGuV = NewBalanceGrid(PanelGUV, QStringLiteral("StringGridGuV"), alClient);
    PanelGUV->Hide();

    PanelAnalyse = ui::NewPanel(PanelBilanz, QStringLiteral("PanelAnalyse"), alClient);
    // Made with no items; the screen receives it as ViewRadioGroup.
    RadioGroupGuv = ui::NewRadioGroup(PanelAnalyse, QStringLiteral("RadioGroupGuv"),
                                      QStringLiteral("Kennzahlen"), 1, {});
    RadioGroupGuv->SetAlign(alLeft);
    RadioGroupGuv->SetWidth(240);
    // Made with PanelAnalyse as parent and aligned through ui::SetAlign instead of a member call.
    BlattGuV = new TBlatt(PanelAnalyse);
    BlattGuV->setObjectName(QStringLiteral("BlattGuV"));
    ui::SetAlign(BlattGuV, alClient);
    PanelAnalyse->Hide();
}
