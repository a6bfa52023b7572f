// "Industriekalkulation", the industrial calculation of TFormKosten: its
// panel, the field switches, the entry checks and the output of
// U_Kalkulation's table.
#include "costs/FigureBounds.h"
#include "costs/ResultsHeld.h"
#include "costs/U_Kosten1.h"

#include "rtl/Format.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/TypedWork.h"

#include <QStyle>

#include <limits>

namespace {

// Turns the UTF-8 literals, which hold umlauts, into QString for captions and messages.
QString IKalkUi(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// These values equal the item indices of RadioGroupKalkArt and RadioGroupGemischt in their listed
// order.
enum IKalkDirection { IKalkForward = 0, IKalkBackward = 1, IKalkMixed = 2 };
enum IKalkMixedItem { IKalkWagesI = 0, IKalkWagesII = 1, IKalkProfit = 2 };

// Set at build, at start, on a direction change and on return to the entry, so the entry part
// always gets the same height back.
constexpr int kIKalkEntryHeight = 400;

// Hours and minutes are stored as unsigned 16-bit numbers: a value outside
// that range would wrap, so it does not convert.
bool IKalkWholeValue(const QString& text, quint16& value)
{
    int v = 0;
    // The range is checked before narrowing. "70000" is refused instead of wrapping to 4464, and
    // "-1" is refused as well.
    if (!rtl::TryStrToInt(rtl::Trim(text), v) || v < 0 || v > std::numeric_limits<quint16>::max())
        return false;
    // On failure the value is left unchanged.
    value = quint16(v);
    return true;
}

bool IKalkDecimalValue(const QString& text, double& value)
{
    // Any float passes here, negatives included. Bounds are checked separately with IKalkBound.
    return rtl::TryStrToFloat(rtl::Trim(text), value);
}

// The bound of a field: amounts, overhead rates and machine rates never
// below 0, shares taken off a price at most 100 %; the profit surcharge
// may be a loss.
figure::Bound IKalkBound(const QString& editName)
{
    // The match is on exact object names. Every name not listed, including the hour and minute
    // fields, is NonNegative.
    if (editName == QStringLiteral("EditGZ"))
        return figure::Bound::Any;
    for (const char* share : {"EditVP", "EditKS", "EditKR"})
        if (editName == QLatin1String(share))
            return figure::Bound::Percent100;
    return figure::Bound::NonNegative;
}

// A hidden field keeps its text and shows it again once it is shown.
void IKalkShowField(TLabel* label, TEdit* edit, bool shown)
{
    label->SetVisible(shown);
    edit->SetVisible(shown);
}

// A field's label and edit on one row; the edit starts at "0".
void IKalkField(QWidget* parent, TLabel*& label, TEdit*& edit, const char* name,
                const char* caption, int x, int y, int labelWidth, int editWidth)
{
    label = ui::NewControl<TLabel>(parent, QStringLiteral("Label") + QString::fromLatin1(name));
    label->SetCaption(IKalkUi(caption));
    label->SetBounds(x, y + 3, labelWidth, 18);
    edit = ui::NewControl<TEdit>(parent, QStringLiteral("Edit") + QString::fromLatin1(name));
    // The edit starts 2 pixels after the label width, and the label sits 3 pixels lower than the
    // edit's top.
    edit->SetBounds(x + labelWidth + 2, y, editWidth, 22);
    edit->SetText(QStringLiteral("0"));
}

TRadioGroup* IKalkAbsolutePercent(QWidget* parent, const char* name, int x, int y)
{
    TRadioGroup* g = ui::NewRadioGroup(parent, QString::fromLatin1(name), QString(), 2,
                                       {IKalkUi("absolut"), IKalkUi("in %")});
    g->SetBounds(x, y, 160, 46);
    // Preset to "in %".
    g->SetItemIndex(1);
    return g;
}

}  // namespace

void TFormKosten::buildIndustryPanel()
{
    PanelIKalk = ui::NewPanel(this, QStringLiteral("PanelIKalk"), alTop, 405);
    PanelIKalk->SetHelpContext(561);
    PanelIKalk->SetBevelOuter(bvNone);
    PanelIKalkEin =
        ui::NewPanel(PanelIKalk, QStringLiteral("PanelIKalkEin"), alTop, kIKalkEntryHeight);
    PanelIKalkEin->SetHelpContext(561);
    TPanel* ein = PanelIKalkEin;
    PanelIKalkTitel = ui::NewPanel(ein, QStringLiteral("PanelIKalkTitel"), alTop, 28);
    PanelIKalkTitel->SetCaption(IKalkUi("Industriekalkulation"));
    // The title stands left of "Auswertung", which would cover it centred.
    PanelIKalkTitel->SetAlignment(taLeftJustify);
    BitBtnAusgabe = ui::NewButton<TBitBtn>(PanelIKalkTitel, QStringLiteral("BitBtnAusgabe"),
                                           IKalkUi("Auswertung"), 620, 1, 130, 26);
    BitBtnAusgabe->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    BitBtnAusgabe->SetHint(IKalkUi("Gibt die Kalkulation aus"));
    RadioGroupKalkArt =
        ui::NewRadioGroup(ein, QStringLiteral("RadioGroupKalkArt"), IKalkUi("Kalkulation:"), 3,
                          {IKalkUi("Vorwärts"), IKalkUi("Rückwärts"), IKalkUi("Gemischt")});
    RadioGroupKalkArt->SetBounds(8, 30, 290, 40);
    RadioGroupKalkArt->SetItemIndex(IKalkForward);
    RadioGroupGemischt =
        ui::NewRadioGroup(ein, QStringLiteral("RadioGroupGemischt"), IKalkUi("Berechnung von: "), 3,
                          {IKalkUi("Fertigungslöhne I"), IKalkUi("Fertigungslöhne II"),
                           IKalkUi("Gewinnzuschlag in %")});
    RadioGroupGemischt->SetBounds(306, 30, 470, 40);
    RadioGroupGemischt->SetItemIndex(IKalkWagesI);

    // Left column: material, then the two production centres. Each centre
    // has its machine-cost switch on its caption row and its rest-overhead
    // switch beside wages and rest overheads.
    constexpr int L = 8, LW = 158, EW = 80;
    // A machine group sits at x 110, slightly above its centre caption row.
    auto machineGroup = [&](const char* name, int y) {
        TRadioGroup* g =
            ui::NewRadioGroup(ein, QString::fromLatin1(name), IKalkUi("Maschinenkosten: "), 2,
                              {IKalkUi("absolut"), IKalkUi("Stundensatz und Laufzeit")});
        g->SetBounds(110, y, 300, 36);
        g->SetItemIndex(0);
        return g;
    };
    auto centreCaption = [&](const char* name, const char* caption, int y) {
        auto* l = ui::NewControl<TLabel>(ein, QString::fromLatin1(name));
        l->SetCaption(IKalkUi(caption));
        l->SetBounds(L, y, 100, 18);
        return l;
    };
    auto timeRow = [&](TLabel*& hoursLabel, TEdit*& hours, const char* hoursName,
                       TLabel*& minutesLabel, TEdit*& minutes, const char* minutesName, int y) {
        // With L = 8 and LW = 158, the hours edit covers x 168 to 218, the minutes label starts at
        // 226, and the minutes edit at 284.
        IKalkField(ein, hoursLabel, hours, hoursName, "Maschinenzeit :       Stunden", L, y, LW,
                   50);
        IKalkField(ein, minutesLabel, minutes, minutesName, "Minuten", L + LW + 60, y, 56, 50);
    };

    IKalkField(ein, LabelFM, EditFM, "FM", "Fertigungsmaterial", L, 72, LW, EW);
    IKalkField(ein, LabelMGK, EditMGK, "MGK", "Materialgemeinkosten", L, 96, LW, EW);
    // Placed right of the MGK edit at x 8 + 158 + 80 + 8 = 254, level with the FM row.
    RadioGroupMGK = IKalkAbsolutePercent(ein, "RadioGroupMGK", L + LW + EW + 8, 72);

    LabelFertigung1 = centreCaption("LabelFertigung1", "Fertigung I", 130);
    RadioGroupMK1 = machineGroup("RadioGroupMK1", 120);
    IKalkField(ein, LabelMK1, EditMK1, "MK1", "Maschinenkosten", L, 160, LW, EW);
    timeRow(LabelMK1a, EditMK1a, "MK1a", LabelMK1b, EditMK1b, "MK1b", 184);
    IKalkField(ein, LabelFEK1, EditFEK1, "FEK1", "Fertigungslöhne", L, 208, LW, EW);
    IKalkField(ein, LabelFGK1, EditFGK1, "FGK1", "Restgemeinkosten", L, 232, LW, EW);
    RadioGroupFGK1 = IKalkAbsolutePercent(ein, "RadioGroupFGK1", L + LW + EW + 8, 208);

    LabelFertigung2 = centreCaption("LabelFertigung2", "Fertigung II", 266);
    RadioGroupMK2 = machineGroup("RadioGroupMK2", 256);
    IKalkField(ein, LabelMK2, EditMK2, "MK2", "Maschinenkosten", L, 296, LW, EW);
    // Label and edit both use "Mk2a", so namedByLabel still pairs them.
    timeRow(LabelMk2a, EditMk2a, "Mk2a", LabelMK2b, EditMK2b, "MK2b", 320);
    IKalkField(ein, LabelFEK2, EditFEK2, "FEK2", "Fertigungslöhne", L, 344, LW, EW);
    IKalkField(ein, LabelFGK2, EditFGK2, "FGK2", "Restgemeinkosten", L, 368, LW, EW);
    RadioGroupFGK2 = IKalkAbsolutePercent(ein, "RadioGroupFGK2", L + LW + EW + 8, 344);

    // Right column: from the special direct costs to the list price.
    struct Field {
        TLabel*& label;
        TEdit*& edit;
        const char* name;
        const char* caption;
    };
    const Field right[] = {
        {LabelSKF, EditSKF, "SKF", "Sondereinzelkosten der Fertigung"},
        {LabelVWGK, EditVWGK, "VWGK", "Verwaltungsgemeinkosten in %"},
        {LabelVGK, EditVGK, "VGK", "Vertriebsgemeinkosten in %"},
        {LabelSKV, EditSKV, "SKV", "Sondereinzelkosten des Vertriebs"},
        {LabelGZ, EditGZ, "GZ", "Gewinnzuschlag in %"},
        {LabelVP, EditVP, "VP", "Vertreterprovision in %"},
        {LabelKS, EditKS, "KS", "Kundenskonto in %"},
        {LabelKR, EditKR, "KR", "Kundenrabatt in %"},
        {LabelLVP, EditLVP, "LVP", "Listenverkaufspreis"},
    };
    // Right column at x 440, rows 24 pixels apart from y 72. KR, at i = 7, lands at y 240 and LVP
    // at y 264.
    for (int i = 0; i < 9; ++i)
        IKalkField(ein, right[i].label, right[i].edit, right[i].name, right[i].caption, 440,
                   72 + 24 * i, 230, 100);

    // Handlers are attached only once all the edits exist. Each handler captures its edit pointer
    // by value.
    for (TEdit* edit : industryEdits()) {
        edit->OnExit = [this, edit] { industryExitCheck(edit); };
        edit->OnKeyPress = [this, edit](QChar& key) { industryEnter(edit, key); };
    }

    PanelIKalkAus = ui::NewPanel(PanelIKalk, QStringLiteral("PanelIKalkAus"), alTop, 26);
    Panel7 = ui::NewPanel(PanelIKalkAus, QStringLiteral("Panel7"), alRight);
    Panel7->SetWidth(230);
    BitBtn13 = ui::NewButton<TBitBtn>(Panel7, QStringLiteral("BitBtn13"), IKalkUi("Drucken"), 4, 0,
                                      110, 24);
    BitBtn13->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtn13->SetHint(IKalkUi("Ausgabe der Tabelle auf dem Drucker"));
    BitBtn14 = ui::NewButton<TBitBtn>(Panel7, QStringLiteral("BitBtn14"), IKalkUi("Export "), 116,
                                      0, 110, 24);
    BitBtn14->SetHint(IKalkUi("Export der Tabelle in eine Excel-Tabelle"));
    BitBtnIEingabe = ui::NewButton<TBitBtn>(PanelIKalkAus, QStringLiteral("BitBtnIEingabe"),
                                            IKalkUi("Neue Eingabe"), 2, 1, 118, 24);
    BitBtnIEingabe->SetGlyph(ui::StandardIcon(QStyle::SP_ArrowLeft));
    BitBtnIEingabe->SetHint(IKalkUi("Zurück zur Eingabe"));
    // Both panels start hidden until ButtonInduKalkClick shows them.
    PanelIKalkAus->Hide();
    PanelIKalk->Hide();

    // Starting the sub-program afresh drops what was typed: asked first.
    ButtonInduKalk->OnClick =
        topBarClick(QStringLiteral("Industriekalkulation"),
                    QStringLiteral("zur Industriekalkulation"), [this] { ButtonInduKalkClick(); });
    RadioGroupKalkArt->OnClick = [this] { RadioGroupKalkArtClick(); };
    RadioGroupGemischt->OnClick = [this] { RadioGroupGemischtClick(); };
    RadioGroupMK1->OnClick = [this] { RadioGroupMK1Click(); };
    RadioGroupMK2->OnClick = [this] { RadioGroupMK2Click(); };
    BitBtnAusgabe->OnClick = [this] { BitBtnAusgabeClick(); };
    BitBtnIEingabe->OnClick = [this] { BitBtnIEingabeClick(); };
    BitBtn13->OnClick = [this] { BitBtn13Click(); };
    // Export goes through BitBtn8Click, the same handler used by the trade calculation's export
    // button.
    BitBtn14->OnClick = [this] { BitBtn8Click(); };
}

QList<TEdit*> TFormKosten::industryEdits() const
{
    // This list sets the order of resetting and of LargestFigureField. Bounds are chosen by name,
    // not by position.
    return {EditFM,  EditMGK,  EditMK1,  EditMK1a, EditMK1b, EditFEK1, EditFGK1,
            EditMK2, EditMk2a, EditMK2b, EditFEK2, EditFGK2, EditSKF,  EditVWGK,
            EditVGK, EditSKV,  EditGZ,   EditVP,   EditKS,   EditKR,   EditLVP};
}

bool TFormKosten::industryWholeField(const TEdit* edit) const
{
    // The four hour and minute fields, converted as whole numbers.
    return edit == EditMK1a || edit == EditMK1b || edit == EditMk2a || edit == EditMK2b;
}

QWidget* TFormKosten::industryEntryFocus() const
{
    // The backward direction hides FM, so focus starts at MGK.
    return RadioGroupKalkArt->ItemIndex() == IKalkBackward ? EditMGK : EditFM;
}

void TFormKosten::ButtonInduKalkClick()
{
    // No other sub-program's table or result lines stay under this one.
    HideResultPanels();
    HideSubTopicPanels();
    // Each start resets every figure to "0".
    for (TEdit* e : industryEdits())
        e->SetText(QStringLiteral("0"));
    showMemo({IKalkUi("Mit diesem Programmteil können Sie"), IKalkUi(" "),
              IKalkUi("Industriekalkulationen"), IKalkUi("vorwärts, rückwärts und gemischt"),
              IKalkUi(" "), IKalkUi("berechnen und ausgeben.")});
    PanelIKalk->SetHeight(405);
    PanelIKalkEin->SetHeight(kIKalkEntryHeight);
    PanelIKalkEin->Show();
    PanelIKalk->Show();
    // Applies the direction's visibility, then each machine switch's caption and time rows. A
    // switch set to rate may move focus to its rate field.
    RadioGroupKalkArtClick();
    RadioGroupMK1Click();
    RadioGroupMK2Click();
}

void TFormKosten::RadioGroupKalkArtClick()
{
    const int direction = RadioGroupKalkArt->ItemIndex();
    // FM is shown for forward and mixed, and LVP for backward and mixed. FEK1, FEK2 and GZ are
    // shown first so the mixed sub-choice can hide one of them.
    IKalkShowField(LabelFM, EditFM, direction != IKalkBackward);
    IKalkShowField(LabelLVP, EditLVP, direction != IKalkForward);
    IKalkShowField(LabelFEK1, EditFEK1, true);
    IKalkShowField(LabelFEK2, EditFEK2, true);
    IKalkShowField(LabelGZ, EditGZ, true);
    PanelIKalkEin->SetHeight(kIKalkEntryHeight);
    const char* captions[] = {"Industriekalkulation vorwärts", "Industriekalkulation rückwärts",
                              "Industriekalkulation gemischt"};
    PanelIKalkAus->SetCaption(IKalkUi(captions[qBound(0, direction, 2)]));
    if (direction == IKalkMixed) {
        RadioGroupGemischt->Show();
        RadioGroupGemischtClick();
    } else {
        RadioGroupGemischt->Hide();
    }
    ui::SetFocusTo(industryEntryFocus());
}

void TFormKosten::RadioGroupGemischtClick()
{
    const int item = RadioGroupGemischt->ItemIndex();
    // The chosen item's figure is the one computed, so its field is hidden. For example, item 1
    // hides FEK2.
    IKalkShowField(LabelFEK1, EditFEK1, item != IKalkWagesI);
    IKalkShowField(LabelFEK2, EditFEK2, item != IKalkWagesII);
    IKalkShowField(LabelGZ, EditGZ, item != IKalkProfit);
    ui::SetFocusTo(EditFM);
}

void TFormKosten::industryMachineSwitch(TRadioGroup* group, TLabel* label, TEdit* rate,
                                        const QList<QWidget*>& timeControls)
{
    // Item 1 is "Stundensatz und Laufzeit": the machine field then holds the hourly rate, and the
    // hour and minute rows appear.
    const bool byRate = group->ItemIndex() == 1;
    label->SetCaption(IKalkUi(byRate ? "Maschinenkostensatz" : "Maschinenkosten"));
    for (QWidget* w : timeControls)
        w->setVisible(byRate);
    // Focus moves only when the rate entry opens.
    if (byRate)
        ui::SetFocusTo(rate);
}

void TFormKosten::RadioGroupMK1Click()
{
    industryMachineSwitch(RadioGroupMK1, LabelMK1, EditMK1,
                          {LabelMK1a, EditMK1a, LabelMK1b, EditMK1b});
}

void TFormKosten::RadioGroupMK2Click()
{
    industryMachineSwitch(RadioGroupMK2, LabelMK2, EditMK2,
                          {LabelMk2a, EditMk2a, LabelMK2b, EditMK2b});
}

void TFormKosten::industryExitCheck(TEdit* edit)
{
    // Empty or a single blank means 0; two blanks are a typing error.
    if (edit->Text().isEmpty() || edit->Text() == QStringLiteral(" "))
        edit->SetText(QStringLiteral("0"));
    double decimal = 0;
    quint16 whole = 0;
    // A whole field leaves decimal at 0, so its bound check always passes. Only a failed
    // conversion refuses it.
    const bool ok = industryWholeField(edit) ? IKalkWholeValue(edit->Text(), whole)
                                             : IKalkDecimalValue(edit->Text(), decimal);
    const QString refusal =
        !ok ? IKalkUi("Eingabefehler") : figure::Refusal(decimal, IKalkBound(edit->objectName()));
    if (!refusal.isEmpty()) {
        ui::ShowMessage(namedByLabel(edit, refusal));
        edit->SetFocus();
    }
}

void TFormKosten::industryEnter(TEdit* edit, QChar& key)
{
    // Each field's next field; the later ones stand in when it is hidden.
    struct Step {
        TEdit* from;
        QList<QWidget*> next;
    };
    // Each list is tried in order and the first shown field wins. If all are hidden, the last
    // entry is used. Example: Enter in MK1 with absolute machine costs skips the hidden MK1a and
    // goes to FEK1, or to FGK1 when mixed hides FEK1.
    const Step steps[] = {
        {EditFM, {EditMGK}},
        {EditMGK, {EditMK1}},
        {EditMK1, {EditMK1a, EditFEK1, EditFGK1}},
        {EditMK1a, {EditMK1b}},
        {EditMK1b, {EditFEK1, EditFGK1}},
        {EditFEK1, {EditFGK1}},
        {EditFGK1, {EditMK2}},
        {EditMK2, {EditMk2a, EditFEK2, EditFGK2}},
        {EditMk2a, {EditMK2b}},
        {EditMK2b, {EditFEK2, EditFGK2}},
        {EditFEK2, {EditFGK2}},
        {EditFGK2, {EditSKF}},
        {EditSKF, {EditVWGK}},
        {EditVWGK, {EditVGK}},
        {EditVGK, {EditSKV}},
        {EditSKV, {EditGZ, EditVP}},
        {EditGZ, {EditVP}},
        {EditVP, {EditKS}},
        {EditKS, {EditKR}},
        {EditKR, {EditLVP, BitBtnAusgabe}},
        {EditLVP, {BitBtnAusgabe}},
    };
    for (const Step& s : steps) {
        if (s.from != edit)
            continue;
        QWidget* target = s.next.last();
        for (QWidget* w : s.next)
            if (!w->isHidden()) {
                target = w;
                break;
            }
        ui::FocusOnEnter(target, key);
        // Only the first matching step applies.
        return;
    }
}

void TFormKosten::BitBtnAusgabeClick()
{
    IndustryInputs in;
    struct Decimal {
        TEdit* edit;
        // A member pointer lets one loop fill every decimal member of IndustryInputs.
        double IndustryInputs::*value;
    };
    // Their order decides which failing figure is named first.
    const Decimal decimals[] = {
        {EditFM, &IndustryInputs::FM},     {EditMGK, &IndustryInputs::MGK},
        {EditFEK1, &IndustryInputs::FL1},  {EditFEK2, &IndustryInputs::FL2},
        {EditMK1, &IndustryInputs::M1},    {EditMK2, &IndustryInputs::M2},
        {EditFGK1, &IndustryInputs::FGK1}, {EditFGK2, &IndustryInputs::FGK2},
        {EditSKF, &IndustryInputs::SKF},   {EditVWGK, &IndustryInputs::VWGK},
        {EditVGK, &IndustryInputs::VTGK},  {EditSKV, &IndustryInputs::SKV},
        {EditGZ, &IndustryInputs::GZ},     {EditVP, &IndustryInputs::VP},
        {EditKS, &IndustryInputs::KSP},    {EditKR, &IndustryInputs::KRP},
        {EditLVP, &IndustryInputs::LVP},
    };
    const std::pair<TEdit*, quint16 IndustryInputs::*> wholes[] = {
        {EditMK1a, &IndustryInputs::H1},
        {EditMK1b, &IndustryInputs::MIN1},
        {EditMk2a, &IndustryInputs::H2},
        {EditMK2b, &IndustryInputs::MIN2},
    };
    // The first figure that does not convert is named, with the keys on
    // it where it is shown.
    TEdit* notConverted = nullptr;
    for (const Decimal& d : decimals)
        if (!notConverted && !IKalkDecimalValue(d.edit->Text(), in.*d.value))
            notConverted = d.edit;
    // The hour and minute fields are checked only after all decimal fields have converted.
    for (const auto& [edit, value] : wholes)
        if (!notConverted && !IKalkWholeValue(edit->Text(), in.*value))
            notConverted = edit;
    if (notConverted) {
        ui::ShowMessage(namedByLabel(notConverted, IKalkUi("Bitte Eingaben überprüfen!")));
        if (!notConverted->isHidden())
            notConverted->SetFocus();
        return;
    }
    // A shown figure out of its bounds is refused, the keys on it; a hidden
    // one is computed or left out by the direction.
    for (const Decimal& d : decimals) {
        const QString refusal =
            d.edit->isHidden() ? QString()
                               : figure::Refusal(in.*d.value, IKalkBound(d.edit->objectName()));
        if (!refusal.isEmpty()) {
            ui::ShowMessage(namedByLabel(d.edit, refusal));
            d.edit->SetFocus();
            return;
        }
    }
    // Item 1 means "in %" for the three overhead switches and hourly rate with running time for
    // the two machine switches.
    in.mgkPercent = RadioGroupMGK->ItemIndex() == 1;
    in.fgk1Percent = RadioGroupFGK1->ItemIndex() == 1;
    in.fgk2Percent = RadioGroupFGK2->ItemIndex() == 1;
    in.mk1Rate = RadioGroupMK1->ItemIndex() == 1;
    in.mk2Rate = RadioGroupMK2->ItemIndex() == 1;

    IndustryResult result;
    switch (RadioGroupKalkArt->ItemIndex()) {
    case IKalkBackward:
        result = IndustryBackward(in);
        break;
    case IKalkMixed:
        switch (RadioGroupGemischt->ItemIndex()) {
        case IKalkWagesII:
            result = IndustryMixedWagesII(in);
            break;
        case IKalkProfit:
            result = IndustryMixedProfit(in);
            break;
        default:
            result = IndustryMixedWagesI(in);
            break;
        }
        break;
    default:
        result = IndustryForward(in);
        break;
    }
    // A refused scheme leaves the entry open, without a table.
    if (!result.ok()) {
        ui::ShowMessage(result.error);
        return;
    }
    // The table is built before the result is stored. If RefuseResultsNotHeld refuses it,
    // Kosten.KostenIndustry keeps the previous scheme.
    const KostenGridTable table = IndustryTable(result.scheme);
    if (RefuseResultsNotHeld({table}, LargestFigureField(industryEdits())))
        return;
    Kosten.KostenIndustry = result.scheme;
    // The outer panel shrinks to the 26-pixel height of the output bar.
    PanelIKalk->SetHeight(26);
    PanelIKalkEin->Hide();
    PanelIKalkAus->Show();
    showGridTable(table);
    ui::SetFocusTo(BitBtnIEingabe);
    Memo->Hide();
}

void TFormKosten::BitBtnIEingabeClick()
{
    PanelIKalk->SetHeight(401);
    PanelIKalkEin->SetHeight(kIKalkEntryHeight);
    PanelStringGrid->Hide();
    PanelIKalkAus->Hide();
    PanelIKalkEin->Show();
    // Reapplies direction visibility and machine captions as the groups stand. The typed figures
    // stay.
    RadioGroupKalkArtClick();
    RadioGroupMK1Click();
    RadioGroupMK2Click();
    // Focus is set last, after a machine switch may have moved it.
    ui::SetFocusTo(industryEntryFocus());
}

void TFormKosten::BitBtn13Click()
{
    if (!PanelStringGrid->Visible())
        return;
    // Prints in portrait, titled with the caption of the chosen direction.
    ForceLandscape = false;
    PrintGridTitled(PanelIKalkAus->Caption(), *StringGrid);
}
