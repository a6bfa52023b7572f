// The two cost comparisons of TFormKosten, "Eigen-/Fremdfertigung" and
// "Kostenvergleich": their panels, built alike (title strip, entry area,
// output area with four result lines), and the steps both share. Their
// handlers are in U_Kosten1_EigenFremd.cpp and U_Kosten1_KV.cpp.
#include "costs/U_Kosten1.h"

#include "shell/ChartRegistry.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "ui/ControlBuilders.h"
#include "ui/TypedWork.h"

#include <QStyle>

namespace {

// Panel heights are derived from these values. Entry plus title is 148 + 27 = 175, which matches
// the starting height. Output plus title is 84 + 27 = 111.
constexpr int VergleichTitleHeight = 27;
constexpr int VergleichEntryHeight = 148;
constexpr int VergleichOutputHeight = 84;
constexpr int VergleichEditLeft = 220;  // edits of the left column, from its label
// The right column's labels start here. Its edits sit at 400 + 220 - 10 = 610, so they are 210
// from their label, just as the left column's edits at 220 are 210 from labels at 10.
constexpr int VergleichRightColumn = 400;

// Holds the four panels built by NewVergleichPanels; the building methods copy them into the
// form's own members.
struct VergleichPanels {
    TPanel* panel;
    TPanel* title;
    TPanel* entry;
    TPanel* output;
};

// The title, entry and output panels are all top-aligned inside the outer panel, so they stack in
// the order they are created. The outer panel starts 175 high, which is title plus entry.
VergleichPanels NewVergleichPanels(QWidget* form, const QString& name, const QString& titleName,
                                   const QString& title, const QString& entryName,
                                   const QString& outputName, int helpContext)
{
    VergleichPanels p{};
    p.panel = ui::NewPanel(form, name, alTop, 175);
    p.panel->SetBevelOuter(bvNone);
    p.panel->SetHelpContext(helpContext);
    p.title = ui::NewPanel(p.panel, titleName, alTop, VergleichTitleHeight);
    p.title->SetCaption(title);
    p.entry = ui::NewPanel(p.panel, entryName, alTop, VergleichEntryHeight);
    p.output = ui::NewPanel(p.panel, outputName, alTop, VergleichOutputHeight);
    // Both the output panel and the whole comparison stay hidden until openCostCompare shows the
    // panel and its entry area.
    p.output->Hide();
    p.panel->Hide();
    return p;
}

TLabel* NewVergleichLabel(QWidget* parent, const QString& name, const QString& caption, int left,
                          int top)
{
    auto* l = ui::NewControl<TLabel>(parent, name);
    l->SetCaption(caption);
    l->SetLeft(left);
    l->SetTop(top);
    return l;
}

// A caption with its edit; the edit starts at editLeft.
TEdit* NewVergleichEdit(TPanel* entry, const QString& name, const QString& caption, int left,
                        int editLeft, int top)
{
    // The label is named "Label" plus the edit's name and sits 3 pixels lower, so its text lines
    // up with the 23-pixel-high edit. Example: "EditEigenFremd1" gets "LabelEditEigenFremd1".
    NewVergleichLabel(entry, QStringLiteral("Label") + name, caption, left, top + 3);
    auto* e = ui::NewControl<TEdit>(entry, name);
    e->SetBounds(editLeft, top, 120, 23);
    e->SetText(QStringLiteral("0"));
    return e;
}

TBitBtn* NewVergleichButton(QWidget* parent, const QString& name, const QString& caption, int left,
                            int top, int width, QStyle::StandardPixmap glyph)
{
    // Every button of both comparisons is 27 high, as tall as the title strip.
    auto* b = ui::NewButton<TBitBtn>(parent, name, caption, left, top, width, 27);
    b->SetGlyph(ui::StandardIcon(glyph));
    return b;
}

// The four result lines: 1 and 2 on the left, 3 and 4 on the right.
void NewVergleichResultLabels(TPanel* output, const QString (&names)[4], TLabel* (&labels)[4])
{
    // Example positions: result 1 at (8, 38), 2 at (8, 60), 3 at (360, 38), 4 at (360, 60). This
    // leaves the top row free for the buttons at top 4. Captions start empty until
    // showCostCompareOutput fills them.
    for (int i = 0; i < 4; ++i)
        labels[i] =
            NewVergleichLabel(output, names[i], QString(), i < 2 ? 8 : 360, 38 + 22 * (i % 2));
}

}  // namespace

// --- building ---------------------------------------------------------------------

void TFormKosten::buildMakeOrBuyPanel()
{
    // Help context 540 is attached to the whole comparison panel.
    const VergleichPanels p = NewVergleichPanels(
        this, QStringLiteral("PanelEigenFremd"), QStringLiteral("PanelEigenFremdTitel"),
        QStringLiteral("Eigen-/Fremdfertigung"), QStringLiteral("PanelEigenFremdEin"),
        QStringLiteral("PanelEigenFremdAus"), 540);
    PanelEigenFremd = p.panel;
    PanelEigenFremdTitel = p.title;
    PanelEigenFremdEin = p.entry;
    PanelEigenFremdAus = p.output;

    const int right = VergleichRightColumn;
    // The quantity sits alone on row 6. The left column has fixed and variable costs at rows 62
    // and 90, while the right column has only variable costs at row 62.
    EditEigenFremd1 = NewVergleichEdit(p.entry, QStringLiteral("EditEigenFremd1"),
                                       QStringLiteral("Stückzahl: "), 10, VergleichEditLeft, 6);
    LabelEigenfertigung = NewVergleichLabel(p.entry, QStringLiteral("LabelEigenfertigung"),
                                            QStringLiteral("Eigenfertigung:"), 10, 40);
    LabelFremdfertigung = NewVergleichLabel(p.entry, QStringLiteral("LabelFremdfertigung"),
                                            QStringLiteral("Fremdfertigung:"), right, 40);
    EditEigenFremd2 = NewVergleichEdit(p.entry, QStringLiteral("EditEigenFremd2"),
                                       QStringLiteral("Fixkosten: "), 10, VergleichEditLeft, 62);
    EditEigenFremd3 =
        NewVergleichEdit(p.entry, QStringLiteral("EditEigenFremd3"),
                         QStringLiteral("variable Kosten je Stück: "), 10, VergleichEditLeft, 90);
    EditEigenFremd4 = NewVergleichEdit(p.entry, QStringLiteral("EditEigenFremd4"),
                                       QStringLiteral("variable Kosten je Stück: "), right,
                                       right + VergleichEditLeft - 10, 62);
    // The "Auswertung" button is placed under the right column's edits at x 610.
    BitBtnEigenFremdAusgabe = NewVergleichButton(
        p.entry, QStringLiteral("BitBtnEigenFremdAusgabe"), QStringLiteral("Auswertung"),
        right + VergleichEditLeft - 10, 116, 120, QStyle::SP_DialogApplyButton);

    // The helper fills a local array, which is then copied into the members. Items 3 and 4 keep
    // the members' spelling "Eigenfremd".
    TLabel* labels[4];
    NewVergleichResultLabels(
        p.output,
        {QStringLiteral("LabelEigenFremdAus1"), QStringLiteral("LabelEigenFremdAus2"),
         QStringLiteral("LabelEigenfremdAus3"), QStringLiteral("LabelEigenfremdAus4")},
        labels);
    LabelEigenFremdAus1 = labels[0];
    LabelEigenFremdAus2 = labels[1];
    LabelEigenfremdAus3 = labels[2];
    LabelEigenfremdAus4 = labels[3];
    // The output's top row holds "Neue Eingabe" and "Grafik" on the left, and "Drucken" and
    // "Export" at 560 and 669.
    BitBtnEigenFremdEin =
        NewVergleichButton(p.output, QStringLiteral("BitBtnEigenFremdEin"),
                           QStringLiteral("Neue Eingabe"), 4, 4, 118, QStyle::SP_ArrowLeft);
    BitBtnGrafik =
        NewVergleichButton(p.output, QStringLiteral("BitBtnGrafik"), QStringLiteral("Grafik"), 126,
                           4, 100, QStyle::SP_FileDialogContentsView);
    BitBtn7 = NewVergleichButton(p.output, QStringLiteral("BitBtn7"), QStringLiteral("Drucken"),
                                 560, 4, 105, QStyle::SP_FileDialogDetailedView);
    BitBtn8 = NewVergleichButton(p.output, QStringLiteral("BitBtn8"), QStringLiteral("Export "),
                                 669, 4, 105, QStyle::SP_DialogSaveButton);

    // The top-bar button is enabled here, and its click goes through topBarClick with the
    // sub-program's name and a phrase for it.
    ButtonEigenFremd->SetEnabled(true);
    // Starting the sub-program afresh drops what was typed: asked first.
    ButtonEigenFremd->OnClick = topBarClick(QStringLiteral("Eigen-/Fremdfertigung"),
                                            QStringLiteral("zur Eigen-/Fremdfertigung"),
                                            [this] { ButtonEigenFremdClick(); });
    // Each edit passes its key presses to its own handler, which may change the key.
    EditEigenFremd1->OnKeyPress = [this](QChar& key) { EditEigenFremd1KeyPress(key); };
    EditEigenFremd2->OnKeyPress = [this](QChar& key) { EditEigenFremd2KeyPress(key); };
    EditEigenFremd3->OnKeyPress = [this](QChar& key) { EditEigenFremd3KeyPress(key); };
    EditEigenFremd4->OnKeyPress = [this](QChar& key) { EditEigenFremd4KeyPress(key); };
    BitBtnEigenFremdAusgabe->OnClick = [this] { BitBtnEigenFremdAusgabeClick(); };
    BitBtnEigenFremdEin->OnClick = [this] { BitBtnEigenFremdEinClick(); };
    BitBtnGrafik->OnClick = [this] { BitBtnGrafikClick(); };
    BitBtn7->OnClick = [this] { BitBtn7Click(); };
    BitBtn8->OnClick = [this] { BitBtn8Click(); };
}

void TFormKosten::buildPlantComparisonPanel()
{
    // Built like the make-or-buy panel but with help context 550. Both plants have fixed and
    // variable costs, so there are five edits.
    const VergleichPanels p = NewVergleichPanels(
        this, QStringLiteral("PanelKV"), QStringLiteral("PanelKVTitel"),
        QStringLiteral("Kostenvergleich verschiedener Produktionsanlagen"),
        QStringLiteral("PanelKostenVergleichEin"), QStringLiteral("PanelKostenVergleichAus"), 550);
    PanelKV = p.panel;
    PanelKVTitel = p.title;
    PanelKostenVergleichEin = p.entry;
    PanelKostenVergleichAus = p.output;

    const int right = VergleichRightColumn;
    // 610, the right column's edit position, is shared by both right edits and the button.
    const int rightEdit = right + VergleichEditLeft - 10;
    EditKostenVergleich1 =
        NewVergleichEdit(p.entry, QStringLiteral("EditKostenVergleich1"),
                         QStringLiteral("Produktionsmenge: "), 10, VergleichEditLeft, 6);
    LabelAnlage1 = NewVergleichLabel(p.entry, QStringLiteral("LabelAnlage1"),
                                     QStringLiteral("Anlage 1: "), 10, 40);
    LabelAnlage2 = NewVergleichLabel(p.entry, QStringLiteral("LabelAnlage2"),
                                     QStringLiteral("Anlage 2: "), right, 40);
    const QString fixed = QStringLiteral("Fixkosten: ");
    const QString variable = QStringLiteral("variable Kosten je Stück: ");
    EditKostenVergleich2 = NewVergleichEdit(p.entry, QStringLiteral("EditKostenVergleich2"), fixed,
                                            10, VergleichEditLeft, 62);
    EditKostenVergleich3 = NewVergleichEdit(p.entry, QStringLiteral("EditKostenVergleich3"),
                                            variable, 10, VergleichEditLeft, 90);
    EditKostenVergleich4 = NewVergleichEdit(p.entry, QStringLiteral("EditKostenVergleich4"), fixed,
                                            right, rightEdit, 62);
    EditKostenVergleich5 = NewVergleichEdit(p.entry, QStringLiteral("EditKostenVergleich5"),
                                            variable, right, rightEdit, 90);
    // This button sits at top 118, not the 116 used in the make-or-buy panel.
    BitBtnKostenVergleichAusgabe = NewVergleichButton(
        p.entry, QStringLiteral("BitBtnKostenVergleichAusgabe"), QStringLiteral("Auswertung"),
        rightEdit, 118, 120, QStyle::SP_DialogApplyButton);

    TLabel* labels[4];
    NewVergleichResultLabels(
        p.output,
        {QStringLiteral("LabelKostenVergleichAus1"), QStringLiteral("LabelKostenVergleichAus2"),
         QStringLiteral("LabelKostenVergleichAus3"), QStringLiteral("LabelKostenVergleichAus4")},
        labels);
    LabelKostenVergleichAus1 = labels[0];
    LabelKostenVergleichAus2 = labels[1];
    LabelKostenVergleichAus3 = labels[2];
    LabelKostenVergleichAus4 = labels[3];
    BitBtnKostenVergleichNeu =
        NewVergleichButton(p.output, QStringLiteral("BitBtnKostenVergleichNeu"),
                           QStringLiteral("Neue Eingabe"), 4, 4, 118, QStyle::SP_ArrowLeft);
    BitBtnKostenVergleichGrafik = NewVergleichButton(
        p.output, QStringLiteral("BitBtnKostenVergleichGrafik"), QStringLiteral("Grafik"), 126, 4,
        100, QStyle::SP_FileDialogContentsView);
    BitBtnDruck =
        NewVergleichButton(p.output, QStringLiteral("BitBtnDruck"), QStringLiteral("Drucken"), 560,
                           4, 105, QStyle::SP_FileDialogDetailedView);
    BitBtnExcel =
        NewVergleichButton(p.output, QStringLiteral("BitBtnExcel"), QStringLiteral("Export "), 669,
                           4, 105, QStyle::SP_DialogSaveButton);

    ButtonKostenVergleich->SetEnabled(true);
    ButtonKostenVergleich->OnClick =
        topBarClick(QStringLiteral("Kostenvergleich"), QStringLiteral("zum Kostenvergleich"),
                    [this] { ButtonKostenVergleichClick(); });
    EditKostenVergleich1->OnKeyPress = [this](QChar& key) { EditKostenVergleich1KeyPress(key); };
    EditKostenVergleich2->OnKeyPress = [this](QChar& key) { EditKostenVergleich2KeyPress(key); };
    EditKostenVergleich3->OnKeyPress = [this](QChar& key) { EditKostenVergleich3KeyPress(key); };
    EditKostenVergleich4->OnKeyPress = [this](QChar& key) { EditKostenVergleich4KeyPress(key); };
    EditKostenVergleich5->OnKeyPress = [this](QChar& key) { EditKostenVergleich5KeyPress(key); };
    BitBtnKostenVergleichAusgabe->OnClick = [this] { BitBtnKostenVergleichAusgabeClick(); };
    BitBtnKostenVergleichNeu->OnClick = [this] { BitBtnKostenVergleichNeuClick(); };
    BitBtnKostenVergleichGrafik->OnClick = [this] { BitBtnKostenVergleichGrafikClick(); };
    BitBtnDruck->OnClick = [this] { BitBtnDruckClick(); };
    BitBtnExcel->OnClick = [this] { BitBtnExcelClick(); };
}

// Bundles the members so the shared steps can work on either comparison. The order of the edits
// fixes what a FocusField index and edits.first() refer to.
TFormKosten::CostCompareScreen TFormKosten::makeOrBuyScreen() const
{
    return {PanelEigenFremd,
            PanelEigenFremdEin,
            PanelEigenFremdAus,
            {EditEigenFremd1, EditEigenFremd2, EditEigenFremd3, EditEigenFremd4},
            {LabelEigenFremdAus1, LabelEigenFremdAus2, LabelEigenfremdAus3, LabelEigenfremdAus4}};
}

TFormKosten::CostCompareScreen TFormKosten::plantComparisonScreen() const
{
    // This screen has five edits, the make-or-buy screen four; both have four result labels.
    return {PanelKV,
            PanelKostenVergleichEin,
            PanelKostenVergleichAus,
            {EditKostenVergleich1, EditKostenVergleich2, EditKostenVergleich3, EditKostenVergleich4,
             EditKostenVergleich5},
            {LabelKostenVergleichAus1, LabelKostenVergleichAus2, LabelKostenVergleichAus3,
             LabelKostenVergleichAus4}};
}

// --- shared steps ---------------------------------------------------------------------

void TFormKosten::openCostCompare(const CostCompareScreen& s)
{
    // Other panels are hidden first, then every edit of this screen is reset to "0".
    HideResultPanels();
    HideSubTopicPanels();
    for (TEdit* e : s.edits)
        e->SetText(QStringLiteral("0"));
    // Both comparisons share this explanation.
    Memo->SetLines({QStringLiteral("Mit diesem Programm können Sie"),
                    QStringLiteral("für verschiedene Produktionsanlagen"), QStringLiteral(" "),
                    QStringLiteral("eine Kostenvergleichsrechnung"), QStringLiteral(" "),
                    QStringLiteral("durchführen und ausgeben lassen.")});
    // Restores entry plus title height, 175, which showCostCompareOutput may have shrunk to 111.
    s.panel->SetHeight(175);
    s.panel->Show();
    s.entry->Show();
    Memo->Show();
    // The first edit holds the quantity, so input starts there.
    s.edits.first()->SetFocus();
}

bool TFormKosten::costCompareReadDone(const CostCompareScreen& s, const CostCompareRead& r)
{
    // All messages are shown in order before the focus moves.
    for (const QString& m : r.Messages)
        ui::ShowMessage(m);
    // A negative FocusField leaves the focus where it is.
    if (r.FocusField >= 0)
        s.edits.value(r.FocusField)->SetFocus();
    return r.Ok;
}

void TFormKosten::showCostCompareOutput(const CostCompareScreen& s, const QStringList& labels,
                                        const KostenGridTable& table)
{
    Memo->Hide();
    s.entry->Hide();
    s.output->Show();
    // labels.value(i) gives an empty string past the end of the list, so a shorter list clears the
    // remaining result lines.
    for (int i = 0; i < s.labels.size(); ++i)
        s.labels[i]->SetCaption(labels.value(i));
    showGridTable(table);
    // Example: 84 + 27 = 111, just enough for the title and the output.
    s.panel->SetHeight(s.output->Height() + VergleichTitleHeight);
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(s.output);
}

void TFormKosten::backToCostCompareEntry(const CostCompareScreen& s)
{
    s.output->Hide();
    s.entry->Show();
    // Example: 148 + 27 = 175, the same height openCostCompare sets.
    s.panel->SetHeight(s.entry->Height() + VergleichTitleHeight);
    // "Neue Eingabe" went with the output; the focus goes to the first
    // field, not to a top button the next key would press.
    s.edits.first()->SetFocus();
}

void TFormKosten::showCostCompareChart(quint16 chartNo)
{
    // Without FormDiagramm nothing happens and the form stays visible.
    if (!FormDiagramm)
        return;
    // The form hides before the chart appears, and the chart's title is taken from the grid
    // title's caption.
    Hide();
    FormDiagramm->ShowChart({.module = Module::Kostenrechnung,
                             .title = PanelStringGridTitel->Caption(),
                             .chartNo = chartNo});
}
