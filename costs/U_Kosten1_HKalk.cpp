// "Handelskalkulation", the trade calculation of TFormKosten: its panel,
// the entry checks and the output of U_Kalkulation's table.
#include "costs/FigureBounds.h"
#include "costs/ResultsHeld.h"
#include "costs/U_Kosten1.h"

#include "rtl/Format.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/TypedWork.h"

#include <QStyle>

namespace {

// Turns the UTF-8 literals, which hold umlauts, into QString for captions and messages.
QString HKalkUi(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The values equal the item indices of RadioGroupHKalkArt: Vorwärts, Rückwärts, Gemischt.
enum HKalkDirection { HKalkForward = 0, HKalkBackward = 1, HKalkMixed = 2 };

}  // namespace

void TFormKosten::buildTradePanel()
{
    PanelHkalk = ui::NewPanel(this, QStringLiteral("PanelHkalk"), alTop, 226);
    PanelHkalk->SetHelpContext(562);
    PanelHkalk->SetBevelOuter(bvNone);
    PanelHKalkEin = ui::NewPanel(PanelHkalk, QStringLiteral("PanelHKalkEin"), alTop, 226);
    PanelHKalkTitel = ui::NewPanel(PanelHKalkEin, QStringLiteral("PanelHKalkTitel"), alTop, 28);
    PanelHKalkTitel->SetCaption(HKalkUi("Handelskalkulation"));
    // The title stands left of "Auswertung", which would cover it centred.
    PanelHKalkTitel->SetAlignment(taLeftJustify);
    BitBtnHKalkAusgabe =
        ui::NewButton<TBitBtn>(PanelHKalkTitel, QStringLiteral("BitBtnHKalkAusgabe"),
                               HKalkUi("Auswertung"), 620, 1, 130, 26);
    BitBtnHKalkAusgabe->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    BitBtnHKalkAusgabe->SetHint(HKalkUi("Gibt die Handelskalkulation aus"));
    RadioGroupHKalkArt = ui::NewRadioGroup(
        PanelHKalkEin, QStringLiteral("RadioGroupHKalkArt"), HKalkUi("Kalkulation:"), 3,
        {HKalkUi("Vorwärts"), HKalkUi("Rückwärts"), HKalkUi("Gemischt")});
    RadioGroupHKalkArt->SetBounds(10, 30, 330, 42);
    // Each start uses the forward direction.
    RadioGroupHKalkArt->SetItemIndex(0);
    RadioGroupHGemischt = ui::NewRadioGroup(PanelHKalkEin, QStringLiteral("RadioGroupHGemischt"),
                                            HKalkUi("Bei gemischter Kalkulation Berechnung von: "),
                                            2, {HKalkUi("Gewinn"), HKalkUi("Handlungskosten")});
    RadioGroupHGemischt->SetBounds(350, 30, 400, 42);
    RadioGroupHGemischt->SetItemIndex(0);

    // Each entry holds references to the form's member pointers, so the loop below stores the
    // controls it creates straight into those members.
    struct Field {
        TLabel*& label;
        TEdit*& edit;
        const char* name;
        const char* caption;
    };
    // This order matches tradeEdits and kHKalkBounds, which are indexed by the same position.
    const Field fields[] = {
        {LabelLEPn, EditLEPn, "LEPn", "Listeneinkaufspreis, netto"},
        {LabelER, EditER, "ER", "Lieferrabatt in %"},
        {LabelES, EditES, "ES", "Lieferskonto in %"},
        {LabelBK, EditBK, "BK", "Bezugskosten"},
        {LabelHK, EditHK, "HK", "Handlungskosten in %"},
        {LabelGEW, EditGEW, "GEW", "Gewinn in %"},
        {LabelVS, EditVS, "VS", "Kundenskonto in %"},
        {LabelVerPro, EditVerPro, "VerPro", "Vertreterprovision in %"},
        {LabelVR, EditVR, "VR", "Kundenrabatt in %"},
        {LabelUSt, EditUSt, "USt", "Umsatzsteuer in %"},
        {LabelLVPb, EditLVPb, "LVPb", "Listenverkaufspreis"},
    };
    // The first five fields go in the left column at x 10 and the other six in the right column at
    // x 390, with rows 25 pixels apart from y 76. For example, i = 7 (VerPro) gives the right
    // column, row 2, y = 126, and its edit at x 595.
    for (int i = 0; i < 11; ++i) {
        const Field& f = fields[i];
        const bool left = i < 5;
        const int row = left ? i : i - 5;
        const int x = left ? 10 : 390;
        const int y = 76 + 25 * row;
        // Labels and edits are named "Label" and "Edit" plus the same name. namedByLabel relies on
        // this pairing to find a field's label.
        f.label = ui::NewControl<TLabel>(PanelHKalkEin,
                                         QStringLiteral("Label") + QString::fromLatin1(f.name));
        f.label->SetCaption(HKalkUi(f.caption));
        f.label->SetBounds(x, y + 3, 200, 18);
        f.edit = ui::NewControl<TEdit>(PanelHKalkEin,
                                       QStringLiteral("Edit") + QString::fromLatin1(f.name));
        f.edit->SetBounds(x + 205, y, 110, 23);
        f.edit->SetText(QStringLiteral("0"));
        // The handlers capture the pointer value, because f refers into the local array, which no
        // longer exists once the build returns.
        TEdit* edit = f.edit;
        // Leaving a field checks its figure, and Enter moves to the next shown field.
        edit->OnExit = [this, edit] { tradeExitCheck(edit); };
        edit->OnKeyPress = [this, edit](QChar& key) { tradeEnter(edit, key); };
    }

    PanelHKalkAus = ui::NewPanel(PanelHkalk, QStringLiteral("PanelHKalkAus"), alTop, 26);
    Panel6 = ui::NewPanel(PanelHKalkAus, QStringLiteral("Panel6"), alRight);
    Panel6->SetWidth(230);
    BitBtn11 = ui::NewButton<TBitBtn>(Panel6, QStringLiteral("BitBtn11"), HKalkUi("Drucken"), 4, 0,
                                      110, 24);
    BitBtn11->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtn11->SetHint(HKalkUi("Ausgabe der Tabelle auf dem Drucker"));
    BitBtn12 = ui::NewButton<TBitBtn>(Panel6, QStringLiteral("BitBtn12"), HKalkUi("Export "), 116,
                                      0, 110, 24);
    BitBtn12->SetHint(HKalkUi("Export der Tabelle in eine Excel-Tabelle"));
    BitBtnHEingabe = ui::NewButton<TBitBtn>(PanelHKalkAus, QStringLiteral("BitBtnHEingabe"),
                                            HKalkUi("Neue Eingabe"), 2, 1, 118, 24);
    BitBtnHEingabe->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    BitBtnHEingabe->SetHint(HKalkUi("Zurück zur Eingabe"));
    // Both panels start hidden until ButtonHandKalkClick shows them.
    PanelHKalkAus->Hide();
    PanelHkalk->Hide();

    // Starting the sub-program afresh drops what was typed: asked first.
    ButtonHandKalk->OnClick =
        topBarClick(QStringLiteral("Handelskalkulation"), QStringLiteral("zur Handelskalkulation"),
                    [this] { ButtonHandKalkClick(); });
    RadioGroupHKalkArt->OnClick = [this] { RadioGroupHKalkArtClick(); };
    RadioGroupHGemischt->OnClick = [this] { RadioGroupHGemischtClick(); };
    BitBtnHKalkAusgabe->OnClick = [this] { BitBtnHKalkAusgabeClick(); };
    BitBtnHEingabe->OnClick = [this] { BitBtnHEingabeClick(); };
    BitBtn11->OnClick = [this] { BitBtn11Click(); };
    // Export goes through BitBtn8Click, the same handler used by the industrial calculation's
    // export button.
    BitBtn12->OnClick = [this] { BitBtn8Click(); };
}

QList<TEdit*> TFormKosten::tradeEdits() const
{
    // This order must match kHKalkBounds and the positional TradeInputs built in
    // BitBtnHKalkAusgabeClick.
    return {EditLEPn, EditER,     EditES, EditBK,  EditHK,  EditGEW,
            EditVS,   EditVerPro, EditVR, EditUSt, EditLVPb};
}

namespace {

// Shows or hides a field with its label. A hidden field keeps its figure,
// which comes back when the field shows again; the evaluation takes 0 for
// it (the direction computes it, or leaves it out).
void HKalkShowField(TLabel* label, TEdit* edit, bool shown)
{
    label->SetVisible(shown);
    edit->SetVisible(shown);
}

// The bounds of the fields in their order (tradeEdits): amounts and the
// cost surcharge never below 0, shares taken off a price and the tax rate
// at most 100 %; the profit may be a loss.
constexpr figure::Bound kHKalkBounds[] = {
    figure::Bound::NonNegative, figure::Bound::Percent100,  figure::Bound::Percent100,
    figure::Bound::NonNegative, figure::Bound::NonNegative, figure::Bound::Any,
    figure::Bound::Percent100,  figure::Bound::Percent100,  figure::Bound::Percent100,
    figure::Bound::Percent100,  figure::Bound::NonNegative};

}  // namespace

QWidget* TFormKosten::tradeEntryFocus() const
{
    // The backward direction hides LEPn, so focus starts at ER, the first field that is shown.
    return RadioGroupHKalkArt->ItemIndex() == HKalkBackward ? EditER : EditLEPn;
}

void TFormKosten::ButtonHandKalkClick()
{
    // No other sub-program's table or result lines stay under this one.
    HideResultPanels();
    HideSubTopicPanels();
    // Each start resets every figure to "0".
    for (TEdit* e : tradeEdits())
        e->SetText(QStringLiteral("0"));
    showMemo({HKalkUi("Mit diesem Programmteil können Sie"), HKalkUi(" "),
              HKalkUi("Handelskalkulationen"), HKalkUi("vorwärts, rückwärts und gemischt"),
              HKalkUi(" "), HKalkUi("berechnen und ausgeben.")});
    PanelHkalk->SetHeight(226);
    PanelHKalkEin->Show();
    PanelHkalk->Show();
    // Applies the current direction's field visibility and output caption before focus is set.
    RadioGroupHKalkArtClick();
    ui::SetFocusTo(tradeEntryFocus());
}

void TFormKosten::RadioGroupHKalkArtClick()
{
    const int direction = RadioGroupHKalkArt->ItemIndex();
    // First shows every field that the mixed sub-choice may have hidden, and then hides the ones
    // this direction does not use. Without this step, switching from mixed back to forward would
    // leave GEW or HK hidden.
    for (TEdit* e : {EditER, EditES, EditBK, EditVS, EditVerPro, EditVR, EditHK, EditGEW})
        e->Show();
    for (TLabel* l : {LabelER, LabelES, LabelBK, LabelVS, LabelVerPro, LabelVR, LabelHK, LabelGEW})
        l->Show();
    // LEPn is shown for forward and mixed, USt only for forward, and LVPb for backward and mixed.
    HKalkShowField(LabelLEPn, EditLEPn, direction != HKalkBackward);
    HKalkShowField(LabelUSt, EditUSt, direction == HKalkForward);
    HKalkShowField(LabelLVPb, EditLVPb, direction != HKalkForward);
    const char* captions[] = {"Handelskalkulation vorwärts", "Handelskalkulation rückwärts",
                              "Handelskalkulation gemischt"};
    // qBound keeps the index inside the caption array, for example when ItemIndex is -1.
    PanelHKalkAus->SetCaption(HKalkUi(captions[qBound(0, direction, 2)]));
    if (direction == HKalkMixed) {
        RadioGroupHGemischt->Show();
        // The mixed sub-choice decides which one of GEW and HK is shown.
        RadioGroupHGemischtClick();
    } else {
        RadioGroupHGemischt->Hide();
    }
    ui::SetFocusTo(tradeEntryFocus());
}

void TFormKosten::RadioGroupHGemischtClick()
{
    // Item 0 (Gewinn) means the profit is computed, so GEW is hidden and HK is shown. Item 1 does
    // the reverse.
    const bool profit = RadioGroupHGemischt->ItemIndex() == 0;
    HKalkShowField(LabelBK, EditBK, true);
    HKalkShowField(LabelLVPb, EditLVPb, true);
    HKalkShowField(LabelGEW, EditGEW, !profit);
    HKalkShowField(LabelHK, EditHK, profit);
    ui::SetFocusTo(EditLEPn);
}

QString TFormKosten::namedByLabel(const TEdit* edit, const QString& message)
{
    // Replaces the four-character "Edit" prefix with "Label": "EditLEPn" becomes "LabelLEPn". The
    // label is searched only among the children of the edit's parent.
    const auto* label = edit->parentWidget()->findChild<TLabel*>(QStringLiteral("Label") +
                                                                 edit->objectName().mid(4));
    // The label caption has its whitespace collapsed and is put before the message. When no label
    // is found, the message stands alone.
    return label ? label->Caption().simplified() + QStringLiteral(":\n") + message : message;
}

void TFormKosten::tradeExitCheck(TEdit* edit)
{
    // An empty Handlungskosten field is an error, every other becomes "0".
    if (edit != EditHK && rtl::Trim(edit->Text()).isEmpty())
        edit->SetText(QStringLiteral("0"));
    double v = 0;
    QString refusal;
    if (!rtl::TryStrToFloat(rtl::Trim(edit->Text()), v))
        refusal = HKalkUi("Fehler bei der Eingabe");
    else
        refusal = figure::Refusal(v, kHKalkBounds[tradeEdits().indexOf(edit)]);
    if (!refusal.isEmpty()) {
        ui::ShowMessage(namedByLabel(edit, refusal));
        // Focus goes back to the refused field so it can be corrected.
        edit->SetFocus();
    }
}

void TFormKosten::tradeEnter(TEdit* edit, QChar& key)
{
    // Each field's next field, and the one after it when that is hidden.
    struct Step {
        TEdit* from;
        QWidget* next;
        QWidget* otherwise;
    };
    // Example: Enter in ES moves to BK, or to HK when BK is hidden. Only the direct successor is
    // checked for visibility, not the fallback.
    const Step steps[] = {
        {EditLEPn, EditER, EditER},
        {EditER, EditES, EditES},
        {EditES, EditBK, EditHK},
        {EditBK, EditHK, EditGEW},
        {EditHK, EditGEW, EditVS},
        {EditGEW, EditVS, EditVS},
        {EditVS, EditVerPro, EditVerPro},
        {EditVerPro, EditVR, EditVR},
        {EditVR, EditUSt, EditLVPb},
        {EditUSt, EditLVPb, BitBtnHKalkAusgabe},
        {EditLVPb, BitBtnHKalkAusgabe, BitBtnHKalkAusgabe},
    };
    for (const Step& s : steps)
        if (s.from == edit)
            ui::FocusOnEnter(!s.next->isHidden() ? s.next : s.otherwise, key);
}

void TFormKosten::BitBtnHKalkAusgabeClick()
{
    // Zero-initialised, so every hidden field passes 0 to the evaluation.
    double values[11] = {};
    const QList<TEdit*> edits = tradeEdits();
    for (int i = 0; i < 11; ++i) {
        // A hidden field is not part of this direction's case.
        if (edits[i]->isHidden())
            continue;
        // A refused figure is named, with the keys on it.
        if (!rtl::TryStrToFloat(edits[i]->Text(), values[i])) {
            ui::ShowMessage(namedByLabel(edits[i], HKalkUi("Bitte Eingaben überprüfen!")));
            edits[i]->SetFocus();
            return;
        }
        const QString refusal = figure::Refusal(values[i], kHKalkBounds[i]);
        if (!refusal.isEmpty()) {
            ui::ShowMessage(namedByLabel(edits[i], refusal));
            edits[i]->SetFocus();
            return;
        }
    }
    // The values are passed by position in tradeEdits order, from LEPn to LVPb.
    const TradeInputs in{values[0], values[1], values[2], values[3], values[4], values[5],
                         values[6], values[7], values[8], values[9], values[10]};
    TradeResult result;
    // The default case covers forward and any other index.
    switch (RadioGroupHKalkArt->ItemIndex()) {
    case HKalkBackward:
        result = TradeBackward(in);
        break;
    case HKalkMixed:
        result =
            RadioGroupHGemischt->ItemIndex() == 0 ? TradeMixedProfit(in) : TradeMixedOverheads(in);
        break;
    default:
        result = TradeForward(in);
        break;
    }
    if (!result.ok()) {
        ui::ShowMessage(result.error);
        return;
    }
    // The table is built before the result is stored. If RefuseResultsNotHeld refuses it,
    // Kosten.KostenTrade keeps the previous scheme and the entry stays open.
    const KostenGridTable table = TradeTable(result.scheme);
    if (RefuseResultsNotHeld({table}, LargestFigureField(tradeEdits())))
        return;
    Kosten.KostenTrade = result.scheme;
    Memo->Hide();
    PanelHKalkEin->Hide();
    // The outer panel shrinks to the 26-pixel height of the output bar.
    PanelHkalk->SetHeight(26);
    PanelHKalkAus->Show();
    showGridTable(table);
    ui::SetFocusTo(BitBtnHEingabe);
}

void TFormKosten::BitBtnHEingabeClick()
{
    // Back to the entry height used at start. The typed figures are not reset.
    PanelHkalk->SetHeight(226);
    PanelStringGrid->Hide();
    PanelHKalkAus->Hide();
    PanelHKalkEin->Show();
    ui::SetFocusTo(tradeEntryFocus());
}

void TFormKosten::BitBtn11Click()
{
    if (!PanelStringGrid->Visible())
        return;
    // Prints in portrait, titled with the caption of the chosen direction.
    ForceLandscape = false;
    PrintGridTitled(PanelHKalkAus->Caption(), *StringGrid);
}
