// "Verzinsungsarten einzeln" and "Verzinsungsarten im Vergleich": the
// interest tabs' panels and handlers.
#include "mathematics/MatheValidate.h"
#include "mathematics/wimathe.h"
#include "mathematics/wimathe_Build.h"
#include "mathematics/zins.h"
#include "rtl/Format.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/Dialogs.h"

#include <array>
#include <optional>

namespace {

// The term row: "Laufzeit: " and years, months, days with their units.
struct ZinsTermRow {
    TLabel* caption;
    // Both arrays run years, months, days, in the order readInterest reads the fields "_5", "_6"
    // and "_7".
    TEdit* edits[3];
    TLabel* units[3];
};

// readInterest finds the edits by the names built here. For tab "Z1", the edits become EditZ1_5,
// EditZ1_6 and EditZ1_7, the caption LabelZ1_3 and the units LabelZ1_5 to LabelZ1_7. Changing the
// names breaks that lookup.
ZinsTermRow zinsTermRow(QWidget* in, const QString& tab, int top)
{
    using namespace matheui;
    ZinsTermRow row{};
    row.caption = Label(in, QStringLiteral("Label") + tab + QStringLiteral("_3"),
                        QStringLiteral("Laufzeit: "), 8, top);
    const char* units[] = {"Jahre", "Monate", "Tage"};
    // Each column is 95 pixels wide. For example, i = 0 to 2 puts the edits at x = 90, 185 and
    // 280, and the unit labels at 139, 234 and 329.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(5 + i);
        row.edits[i] =
            Edit(in, QStringLiteral("Edit") + tab + QStringLiteral("_") + n, 90 + 95 * i, top, 45);
        row.units[i] = Label(in, QStringLiteral("Label") + tab + QStringLiteral("_") + n,
                             QString::fromLatin1(units[i]), 139 + 95 * i, top);
    }
    return row;
}

// Shows every field of an interest tab, then hides the sought one.
void zinsShowSought(int item, const std::array<std::pair<TLabel*, TEdit*>, 3>& fields,
                    const std::initializer_list<QWidget*>& termLabels,
                    const std::array<TEdit*, 3>& term)
{
    // Every field is shown first, so a field hidden by the previous choice comes back before the
    // new one is hidden.
    for (const auto& [l, e] : fields) {
        l->Show();
        e->Show();
    }
    for (QWidget* w : termLabels)
        w->show();
    for (TEdit* e : term)
        e->Show();
    // Items 0 to 2 hide their pair and reset its edit to "0". Item 3 hides the whole term row and
    // blanks its edits. For example, item 1 with the Z1 fields hides LabelZ1_4 and EditZ1_4. Any
    // other item leaves everything shown.
    if (item >= 0 && item < 3) {
        fields[size_t(item)].first->Hide();
        fields[size_t(item)].second->Hide();
        fields[size_t(item)].second->SetText(QStringLiteral("0"));
    } else if (item == 3) {
        for (QWidget* w : termLabels)
            w->hide();
        for (TEdit* e : term) {
            e->Hide();
            e->SetText(QString());
        }
    }
}

}  // namespace

// Builds two tabs. TabSheetZTabelle computes one interest kind at a time with a table and a chart,
// and TabSheetZvergl compares the kinds in one overview. Each tab has an input panel, which is
// shown, and a result panel, which starts hidden.
void TFormMathe::buildInterestTabs()
{
    using namespace matheui;
    // --- one kind at a time
    QWidget* tab = TabSheetZTabelle;
    PanelZ1 = Header(tab, QStringLiteral("PanelZ1"), QStringLiteral("Zinsrechnung"));
    PanelZ1Ein = ui::NewPanel(tab, QStringLiteral("PanelZ1Ein"), alTop, 170);
    QWidget* in = PanelZ1Ein;
    LabelZ1_0 = Label(in, QStringLiteral("LabelZ1_0"), QStringLiteral("Anfangskapital in"), 8, 6);
    EditZ1_0 = Edit(in, QStringLiteral("EditZ1_0"), 240, 6, 110);
    LabelZ1_1 = Label(in, QStringLiteral("LabelZ1_1"),
                      QStringLiteral("Zahl der Verzinsungen pro Jahr:"), 8, 32);
    ComboBoxZ1_1 = Choice(in, QStringLiteral("ComboBoxZ1_1"), Counts5(), 240, 32);
    LabelZ1_2 =
        Label(in, QStringLiteral("LabelZ1_2"), QStringLiteral("Zinssatz pro Periode (%):"), 8, 58);
    EditZ1_2 = Edit(in, QStringLiteral("EditZ1_2"), 240, 58, 110);
    LabelZ1_4 = Label(in, QStringLiteral("LabelZ1_4"), QStringLiteral("Endkapital in"), 8, 84);
    EditZ1_4 = Edit(in, QStringLiteral("EditZ1_4"), 240, 84, 110);
    const ZinsTermRow t1 = zinsTermRow(in, QStringLiteral("Z1"), 110);
    LabelZ1_3 = t1.caption;
    EditZ1_5 = t1.edits[0];
    EditZ1_6 = t1.edits[1];
    EditZ1_7 = t1.edits[2];
    LabelZ1_5 = t1.units[0];
    LabelZ1_6 = t1.units[1];
    LabelZ1_7 = t1.units[2];
    BitBtnZ1 = ui::NewButton<TBitBtn>(in, QStringLiteral("BitBtnZ1"), QStringLiteral("Auswertung"),
                                      240, 138, 110, 26);
    // The kind order (simple, compound, continuous) must match kInterestKinds and the kind values
    // 0, 1 and 2 that EvaluateInterest selects by.
    RadioGroupVerzinsungsart =
        Group(in, QStringLiteral("RadioGroupVerzinsungsart"), QStringLiteral("Verzinsungsart"),
              {QStringLiteral("einfacher Zins"), QStringLiteral("Zinseszins"),
               QStringLiteral("stetige Verzinsung")},
              400, 2, 185, 82);
    // The sought order (initial capital, final capital, rate, term) matches the field arrays
    // {EditZ1_0, EditZ1_4, EditZ1_2} that the sought handlers pass on. Item 3 is the term row.
    RadioGroupZ1Gesucht =
        Group(in, QStringLiteral("RadioGroupZ1Gesucht"), QStringLiteral("Gesucht: "),
              {QStringLiteral("Anfangskapital"), QStringLiteral("Endkapital"),
               QStringLiteral("Zinssatz"), QStringLiteral("Laufzeit")},
              592, 2, 190, 104);
    RadioGroupZart =
        Group(in, QStringLiteral("RadioGroupZart"), QStringLiteral("Zeitpunkt der Verzinsung:"),
              TimingItems(), 400, 88, 185, 66);
    RadioGroupVerzinsungsart->SetItemIndex(0);
    // The tab starts with the final capital sought and timing index 1. The OnClick handlers are
    // wired only further down.
    RadioGroupZ1Gesucht->SetItemIndex(1);
    RadioGroupZart->SetItemIndex(1);
    for (QWidget* w : std::initializer_list<QWidget*>{PanelZ1Ein, EditZ1_0, ComboBoxZ1_1, EditZ1_2,
                                                      EditZ1_4, EditZ1_5, EditZ1_6, EditZ1_7})
        ui::SetHelpContext(w, 810);

    PanelZ1Aus = ui::NewPanel(tab, QStringLiteral("PanelZ1Aus"), alTop, 170);
    PanelZ1A = ui::NewPanel(PanelZ1Aus, QStringLiteral("PanelZ1A"), alTop, 34);
    const ChartResultButtons bar =
        ChartResultBar(PanelZ1A, QStringLiteral("BitBtnZ1Neu"), QStringLiteral("BitBtnZ1Gr"),
                       QStringLiteral("SpeedButton6"), QStringLiteral("SpeedButton7"),
                       QStringLiteral("SpeedButton13"));
    BitBtnZ1Neu = bar.again;
    BitBtnZ1Gr = bar.chart;
    SpeedButton6 = bar.print;
    SpeedButton7 = bar.againTwin;
    SpeedButton13 = bar.chartTwin;
    // The sheet repaints from zinsSummary_ and adds its timing line only when the line is not
    // empty.
    BlattZ1 = ResultSheet(PanelZ1Aus, QStringLiteral("BlattZ1"), [this] {
        drawSummary(*BlattZ1, zinsSummary_.lines, zinsSummary_.yMin);
        if (!zinsSummary_.timingLine.isEmpty())
            BlattZ1->TextAt(zinsSummary_.timingLine, -9, -1);
    });
    PanelZ1Aus->Hide();

    // --- the kinds compared
    tab = TabSheetZvergl;
    PanelZ2 = Header(tab, QStringLiteral("PanelZ2"), QStringLiteral("Zinsrechnung"));
    PanelZ2Ein = ui::NewPanel(tab, QStringLiteral("PanelZ2Ein"), alTop, 170);
    in = PanelZ2Ein;
    LabelZ2_0 = Label(in, QStringLiteral("LabelZ2_0"), QStringLiteral("Anfangskapital in"), 8, 6);
    EditZ2_0 = Edit(in, QStringLiteral("EditZ2_0"), 240, 6, 110);
    LabelZ2_4 = Label(in, QStringLiteral("LabelZ2_4"), QStringLiteral("Endkapital in"), 8, 32);
    EditZ2_4 = Edit(in, QStringLiteral("EditZ2_4"), 240, 32, 110);
    LabelZ2_2 =
        Label(in, QStringLiteral("LabelZ2_2"), QStringLiteral("Zinssatz pro Periode (%):"), 8, 58);
    EditZ2_2 = Edit(in, QStringLiteral("EditZ2_2"), 240, 58, 110);
    const ZinsTermRow t2 = zinsTermRow(in, QStringLiteral("Z2"), 84);
    LabelZ2_3 = t2.caption;
    EditZ2_5 = t2.edits[0];
    EditZ2_6 = t2.edits[1];
    EditZ2_7 = t2.edits[2];
    LabelZ2_5 = t2.units[0];
    LabelZ2_6 = t2.units[1];
    LabelZ2_7 = t2.units[2];
    // These combo boxes are built hidden at the origin. readInterest uses one period a year for
    // the comparison and never reads them.
    ComboBoxZ2_1 = Choice(in, QStringLiteral("ComboBoxZ2_1"), Counts5(), 0, 0);
    ComboBoxZ2_3 = Choice(in, QStringLiteral("ComboBoxZ2_3"), Counts5(), 0, 0);
    ComboBoxZ2_1->Hide();
    ComboBoxZ2_3->Hide();
    BitBtnZ2 = ui::NewButton<TBitBtn>(in, QStringLiteral("BitBtnZ2"), QStringLiteral("Auswertung"),
                                      240, 120, 110, 26);
    // BitBtnDaten is built hidden, and no OnClick is wired for it here.
    BitBtnDaten = ui::NewButton<TBitBtn>(in, QStringLiteral("BitBtnDaten"), QStringLiteral("Daten"),
                                         120, 120, 110, 26);
    BitBtnDaten->Hide();
    RadioGroupZ2Gesucht =
        Group(in, QStringLiteral("RadioGroupZ2Gesucht"), QStringLiteral("Gesucht: "),
              {QStringLiteral("Anfangskapital"), QStringLiteral("Endkapital"),
               QStringLiteral("Zinssatz"), QStringLiteral("Laufzeit")},
              360, 2, 190, 104);
    RadioGroup3 =
        Group(in, QStringLiteral("RadioGroup3"), QStringLiteral("Zeitpunkt der Verzinsung:"),
              TimingItems(), 556, 2, 230, 66, 2);
    RadioGroupZ2Gesucht->SetItemIndex(1);
    // The comparison credits the interest at the end of each year: the
    // timing shows that and is no choice here.
    RadioGroup3->SetItemIndex(1);
    RadioGroup3->SetEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{PanelZ2Ein, EditZ2_0, EditZ2_4, EditZ2_2,
                                                      EditZ2_5, EditZ2_6, EditZ2_7})
        ui::SetHelpContext(w, 810);

    PanelZ2Aus = ui::NewPanel(tab, QStringLiteral("PanelZ2Aus"), alTop, 40);
    PanelZ2A = ui::NewPanel(PanelZ2Aus, QStringLiteral("PanelZ2A"), alTop, 34);
    BitBtnZ2Neu = ui::NewButton<TBitBtn>(PanelZ2A, QStringLiteral("BitBtnZ2Neu"),
                                         QStringLiteral("Neue Eingabe"), 8, 4, 120);
    SpeedButton8 = ui::NewButton<TSpeedButton>(PanelZ2A, QStringLiteral("SpeedButton8"),
                                               QStringLiteral("Drucken"), 136, 4, 90);
    SpeedButton9 = ui::NewButton<TSpeedButton>(PanelZ2A, QStringLiteral("SpeedButton9"),
                                               QStringLiteral("Neue Eingabe"), 0, 0, 10);
    SpeedButton9->Hide();
    PanelZ2Aus->Hide();

    RadioGroupVerzinsungsart->OnClick = [this] { RadioGroupVerzinsungsartClick(); };
    RadioGroupZ1Gesucht->OnClick = [this] { RadioGroupZ1GesuchtClick(); };
    RadioGroupZ2Gesucht->OnClick = [this] { RadioGroupZ2GesuchtClick(); };
    RadioGroupZart->OnClick = [this] { RadioGroupZartClick(); };
    // The comparison's timing group runs the perpetual tab's timing handler.
    RadioGroup3->OnClick = [this] { RadioGroupR3ZinsartClick(); };
    BitBtnZ1Neu->OnClick = SpeedButton7->OnClick = [this] { SpeedButton7Click(); };
    BitBtnZ1->OnClick = [this] { BitBtnZ1Click(); };
    // BitBtn1 is created elsewhere. It continues the compound computation after the mixed-interest
    // choice (see BitBtn1Click).
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
    BitBtnZ1Gr->OnClick = SpeedButton13->OnClick = [this] { SpeedButton13Click(); };
    BitBtnZ2->OnClick = [this] { BitBtnZ2Click(); };
    SpeedButton8->OnClick = [this] { SpeedButton8Click(); };
    BitBtnZ2Neu->OnClick = SpeedButton9->OnClick = [this] { SpeedButton9Click(); };
    EditZ1_0->OnKeyPress = [this](QChar& k) { EditZ1_0KeyPress(k); };
    ComboBoxZ1_1->OnKeyPress = [this](QChar& k) { ComboBoxZ1_1KeyPress(k); };
    EditZ1_2->OnKeyPress = [this](QChar& k) { EditZ1_2KeyPress(k); };
    EditZ1_4->OnKeyPress = [this](QChar& k) { EditZ1_4KeyPress(k); };
    EditZ1_5->OnKeyPress = [this](QChar& k) { EditZ1_5KeyPress(k); };
    EditZ1_6->OnKeyPress = [this](QChar& k) { EditZ1_6KeyPress(k); };
    EditZ1_7->OnKeyPress = [this](QChar& k) { EditZ1_7KeyPress(k); };
    EditZ2_0->OnKeyPress = [this](QChar& k) { EditZ2_0KeyPress(k); };
    EditZ2_4->OnKeyPress = [this](QChar& k) { EditZ2_4KeyPress(k); };
    EditZ2_2->OnKeyPress = [this](QChar& k) { EditZ2_2KeyPress(k); };
    EditZ2_5->OnKeyPress = [this](QChar& k) { EditZ2_5KeyPress(k); };
    EditZ2_6->OnKeyPress = [this](QChar& k) { EditZ2_6KeyPress(k); };
    EditZ2_7->OnKeyPress = [this](QChar& k) { EditZ2_7KeyPress(k); };
}

namespace {

// Each row describes one interest kind: the header caption, which choices it uses, and the help
// context for TabSheetZTabelle.
struct InterestKindEntry {
    const char* caption;
    bool timing;   // the kind follows "Zeitpunkt der Verzinsung"
    bool perYear;  // the kind follows "Zahl der Verzinsungen pro Jahr"
    int help;
};
// The row index is RadioGroupVerzinsungsart's item index.
const InterestKindEntry kInterestKinds[] = {{"EINFACHE ZINSRECHNUNG", false, true, 811},
                                            {"ZINSESZINS - RECHNUNG", true, true, 812},
                                            {"STETIGE VERZINSUNG", false, false, 813}};

}  // namespace

void TFormMathe::showInterestKindCaption()
{
    const int item = RadioGroupVerzinsungsart->ItemIndex();
    // An index outside 0 to 2 leaves the header caption unchanged.
    if (item >= 0 && item <= 2)
        PanelZ1->SetCaption(QString::fromLatin1(kInterestKinds[item].caption));
}

void TFormMathe::RadioGroupVerzinsungsartClick()
{
    const int item = RadioGroupVerzinsungsart->ItemIndex();
    if (item < 0 || item > 2)
        return;
    const InterestKindEntry* kinds = kInterestKinds;
    showInterestKindCaption();
    // A choice the kind does not compute with is not offered; the timing
    // shown stays for the way back, and is the one computed.
    RadioGroupZart->setVisible(kinds[item].timing);
    // Continuous interest disables the per-year count. readInterest then uses 1 period a year.
    LabelZ1_1->SetEnabled(kinds[item].perYear);
    ComboBoxZ1_1->SetEnabled(kinds[item].perYear);
    TabSheetZTabelle->SetHelpContext(kinds[item].help);
    // The timing is recomputed because it depends on the kind as well as on RadioGroupZart.
    Interest.InterestTiming = shownInterestTiming();
    focusInterestEntry();
}

// Compound interest maps RadioGroupZart index 0 to 1 and any other index to 2. Continuous interest
// always gives 3. Simple interest, and any other kind index, gives 1. For example, compound
// interest at the start index 1 gives 2.
int TFormMathe::shownInterestTiming() const
{
    switch (RadioGroupVerzinsungsart->ItemIndex()) {
    case CompoundInterestKind:
        return RadioGroupZart->ItemIndex() == 0 ? 1 : 2;
    case ContinuousInterestKind:
        return 3;
    default:
        return 1;
    }
}

// Focus goes to the first of the four fields that is neither hidden nor disabled. The term fields
// are not candidates, and if no candidate qualifies, focus stays where it is.
void TFormMathe::focusInterestEntry()
{
    for (QWidget* w : std::initializer_list<QWidget*>{EditZ1_0, ComboBoxZ1_1, EditZ1_2, EditZ1_4})
        if (!w->isHidden() && w->isEnabled()) {
            ui::SetFocusTo(w);
            return;
        }
}

namespace {

// The field a sought item of an interest tab writes its start value into.
QList<TEdit*> zinsSoughtDropped(int item, const std::array<TEdit*, 3>& fields,
                                const std::array<TEdit*, 3>& term)
{
    // Items 0 to 2 drop one field, item 3 drops all three term fields, and any other index drops
    // none.
    if (item >= 0 && item < 3)
        return {fields[size_t(item)]};
    if (item == 3)
        return {term[0], term[1], term[2]};
    return {};
}

}  // namespace

void TFormMathe::RadioGroupZ1GesuchtClick()
{
    if (revertingChoice_ ||
        !choiceMayDrop(RadioGroupZ1Gesucht, zinsSoughtDropped(RadioGroupZ1Gesucht->ItemIndex(),
                                                              {EditZ1_0, EditZ1_4, EditZ1_2},
                                                              {EditZ1_5, EditZ1_6, EditZ1_7})))
        return;
    // The pairs keep the sought order: initial capital, final capital, rate.
    zinsShowSought(RadioGroupZ1Gesucht->ItemIndex(),
                   {{{LabelZ1_0, EditZ1_0}, {LabelZ1_4, EditZ1_4}, {LabelZ1_2, EditZ1_2}}},
                   {LabelZ1_3, LabelZ1_5, LabelZ1_6, LabelZ1_7}, {EditZ1_5, EditZ1_6, EditZ1_7});
    focusInterestEntry();
}

void TFormMathe::RadioGroupZ2GesuchtClick()
{
    if (revertingChoice_ ||
        !choiceMayDrop(RadioGroupZ2Gesucht, zinsSoughtDropped(RadioGroupZ2Gesucht->ItemIndex(),
                                                              {EditZ2_0, EditZ2_4, EditZ2_2},
                                                              {EditZ2_5, EditZ2_6, EditZ2_7})))
        return;
    // The comparison tab uses the same layout of sought fields. Focus goes to the initial capital,
    // or to the final capital when the initial capital is sought.
    zinsShowSought(RadioGroupZ2Gesucht->ItemIndex(),
                   {{{LabelZ2_0, EditZ2_0}, {LabelZ2_4, EditZ2_4}, {LabelZ2_2, EditZ2_2}}},
                   {LabelZ2_3, LabelZ2_5, LabelZ2_6, LabelZ2_7}, {EditZ2_5, EditZ2_6, EditZ2_7});
    (EditZ2_0->Visible() ? EditZ2_0 : EditZ2_4)->SetFocus();
}

// Only the stored timing changes here. The result is computed on evaluation.
void TFormMathe::RadioGroupZartClick()
{
    Interest.InterestTiming = shownInterestTiming();
}

// Index 1 selects mixed interest (1). Every other index, -1 included, gives 0.
void TFormMathe::RadioGroupZgemClick()
{
    Interest.MixedInterest = RadioGroupZgem->ItemIndex() == 1 ? 1 : 0;
}

// --- evaluation -------------------------------------------------------------

bool TFormMathe::readInterest(bool comparison)
{
    // The fields are looked up by name. For example, tab "Z2" and field "_0" give EditZ2_0. A
    // field that is not found, or text that does not parse, leaves 0.
    const QString tab = comparison ? QStringLiteral("Z2") : QStringLiteral("Z1");
    const auto number = [&](const char* field) {
        double v = 0;
        if (auto* e = Find<TEdit>(QStringLiteral("Edit") + tab + QLatin1String(field)))
            rtl::TryStrToFloat(e->Text(), v);
        return v;
    };
    const auto whole = [&](const char* field) {
        int v = 0;
        if (auto* e = Find<TEdit>(QStringLiteral("Edit") + tab + QLatin1String(field)))
            rtl::TryStrToInt(e->Text(), v);
        return v;
    };
    InterestEntries e;
    e.initialCapital = number("_0");
    e.finalCapital = number("_4");
    e.rate = number("_2");
    // The comparison counts one interest period a year, and so does
    // continuous interest, which has none.
    e.perYear = comparison || !ComboBoxZ1_1->isEnabled() ? 1 : ComboBoxZ1_1->Text().toInt();
    e.years = whole("_5");
    e.months = whole("_6");
    e.days = whole("_7");
    // Unlike the annuity tabs, no flag is checked: the input counts as accepted exactly when no
    // message comes back.
    const QStringList refusals = ReadInterestInput(Interest, e);
    for (const QString& message : refusals)
        ui::ShowMessage(message);
    if (refusals.isEmpty())
        return true;
    // After a refusal on the comparison tab, focus goes to the final capital when the initial
    // capital is sought, and to the initial capital otherwise.
    if (!comparison)
        focusInterestEntry();
    else
        (RadioGroupZ2Gesucht->ItemIndex() == 0 ? EditZ2_4 : EditZ2_0)->SetFocus();
    return false;
}

void TFormMathe::BitBtnZ1Click()
{
    EvaluateInterest(RadioGroupVerzinsungsart->ItemIndex());
}

void TFormMathe::EvaluateInterest(int kind)
{
    // readInterest runs only after the validation has passed.
    if (!ValidateMatheInput(MatheInterestKinds) || !readInterest(false))
        return;
    // What is computed is what the choices show.
    Interest.InterestTiming = shownInterestTiming();
    // The first computation is always pure. A mixed result comes only through BitBtn1Click.
    Interest.MixedInterest = 0;
    const bool solved = kind == 0   ? SolveSimpleInterest(Interest)
                        : kind == 1 ? SolveCompoundInterest(Interest)
                                    : SolveContinuousInterest(Interest);
    // Solved before the panels switch: a problem without solution keeps the input.
    if (!solved) {
        ui::ShowMessage(AnnuityNotSolvableMessage());
        return;
    }
    // When compound interest offers mixed interest, the result waits: the tab is hidden, the
    // explanation and PanelZGem are shown, and BitBtn1 continues.
    if (kind == 1 && MixedInterestOffered(Interest)) {
        TabSheetZTabelle->SetTabVisible(false);
        Memo1->SetLines(MixedInterestExplanation(Interest));
        Memo1->Show();
        PanelZGem->Show();
        BitBtn1->SetFocus();
        return;
    }
    showInterestResult(kind);
}

void TFormMathe::BitBtn1Click()
{
    TabSheetZTabelle->SetTabVisible(true);
    PageControlZins->SetActivePage(TabSheetZTabelle);
    // RadioGroupZgem's choice is stored in Interest.MixedInterest before the fields are read
    // again.
    RadioGroupZgemClick();
    PanelZGem->Hide();
    Memo1->LinesClear();
    Memo1->Hide();
    // The term again, pure or mixed as chosen.
    const quint8 mixed = Interest.MixedInterest;
    // If the fields are refused now, the tab is already visible again and PanelZGem closed, so the
    // user is back on the input.
    if (!readInterest(false))
        return;
    Interest.MixedInterest = mixed;
    Interest.InterestTiming = shownInterestTiming();
    if (!SolveCompoundInterest(Interest)) {
        ui::ShowMessage(AnnuityNotSolvableMessage());
        return;
    }
    showInterestResult(1);
}

void TFormMathe::showInterestResult(int kind)
{
    const auto summary = kind == 0   ? SimpleInterestSummary(Interest)
                         : kind == 1 ? CompoundInterestSummary(Interest)
                                     : ContinuousInterestSummary(Interest);
    std::optional<AnnuityPeriodTable> table;
    // The table is built only when it is not too large for the kind. Otherwise it stays empty and
    // is passed on as nullptr.
    if (!InterestTableTooLarge(Interest, kind))
        table = kind == 0   ? SimpleInterestTable(Interest, Mathe.MatheCurrencySuffix)
                : kind == 1 ? CompoundInterestTable(Interest, Mathe.MatheCurrencySuffix)
                            : ContinuousInterestTable(Interest, Mathe.MatheCurrencySuffix);
    if (refuseDigitsNotHeld(summary.lines, table ? &*table : nullptr, PanelZ1Ein))
        return;
    PanelZ1Ein->Hide();
    PanelZ1Aus->Show();
    StringGrid->Show();
    BitBtnZ1Neu->SetFocus();
    zinsSummary_ = summary;
    // A summary caption replaces the kind's header only when it is not empty. SpeedButton7Click
    // puts the kind's caption back.
    if (!zinsSummary_.caption.isEmpty())
        PanelZ1->SetCaption(zinsSummary_.caption);
    SummaryPairs = InterestSummaryPairs(zinsSummary_);
    drawSummary(*BlattZ1, zinsSummary_.lines, zinsSummary_.yMin);
    if (!zinsSummary_.timingLine.isEmpty())
        BlattZ1->TextAt(zinsSummary_.timingLine, -9, -1);

    // Without a table, the summary is still shown, but the grid and the chart button are hidden.
    if (!table) {
        StringGrid->Hide();
        BitBtnZ1Gr->Hide();
        ui::ShowMessage(InterestTableTooLargeMessage());
        return;
    }
    BitBtnZ1Gr->Show();
    // The grid gets two rows more than the table has.
    showTable(*table, int(table->rows.size()) + 2, matheui::kInterestTableCol0);
}

void TFormMathe::SpeedButton6Click()
{
    // When no table is shown, the grid is cut to 3 rows before printing.
    if (!StringGrid->Visible())
        StringGrid->SetRowCount(3);
    printSummaryAndGrid(PanelZ1->Caption());
}

void TFormMathe::SpeedButton13Click()
{
    Memo1->Hide();
    showMatheChart(QStringLiteral("Wirtschaftsmathematik - Zinsrechnung "), 803);
}

void TFormMathe::BitBtnZ2Click()
{
    EvaluateInterestComparison();
}

// The comparison has no summary lines. Only its overview table is checked and shown.
void TFormMathe::EvaluateInterestComparison()
{
    if (!ValidateMatheInput(MatheInterestComparison) || !readInterest(true))
        return;
    if (!CompareInterestKinds(Interest)) {
        ui::ShowMessage(AnnuityNotSolvableMessage());
        return;
    }
    const AnnuityPeriodTable overview = ComparisonOverview(Interest);
    if (refuseDigitsNotHeld({}, &overview, PanelZ2Ein))
        return;
    PanelZ2Ein->Hide();
    PanelZ2Aus->Show();
    // The page control is resized for the overview. SpeedButton9Click sets the input height of 225
    // back.
    PageControlZins->SetHeight(zinsPageHeight());
    PanelZ2A->SetCaption(QStringLiteral("ZUSAMMENFASSENDE ÜBERSICHT"));
    // The overview grid has 9 rows.
    showTable(overview, 9, matheui::kComparisonCol0);
    BitBtnZ2Neu->SetFocus();
}

void TFormMathe::SpeedButton8Click()
{
    // Only the grid is printed, because the comparison has no summary sheet.
    PrintGrid(*StringGrid);
}

void TFormMathe::SpeedButton7Click()
{
    // StringGrid is shared, so it is hidden with the result panel.
    PanelZ1Aus->Hide();
    StringGrid->Hide();
    PanelZ1Ein->Show();
    // The entry is the kind's, not the last result's (pure or mixed).
    showInterestKindCaption();
    focusInterestEntry();
}

void TFormMathe::SpeedButton9Click()
{
    PanelZ2Aus->Hide();
    StringGrid->Hide();
    PanelZ2Ein->Show();
    PageControlZins->SetHeight(225);
    (EditZ2_0->Visible() ? EditZ2_0 : EditZ2_4)->SetFocus();
}

void TFormMathe::EditZ1_0KeyPress(QChar& key)
{
    // EnterTo gets the next fields in order. ComboBoxZ1_1 is disabled for continuous interest, and
    // EditZ1_2 is hidden when the rate is sought.
    EnterTo(key, {ComboBoxZ1_1, EditZ1_2, EditZ1_4});
}

void TFormMathe::ComboBoxZ1_1KeyPress(QChar& key)
{
    EnterTo(key, {EditZ1_2, EditZ1_4});
}

void TFormMathe::EditZ1_2KeyPress(QChar& key)
{
    // EditZ1_4 is hidden when the final capital is sought, so the first term field follows.
    EnterTo(key, {EditZ1_4, EditZ1_5});
}

void TFormMathe::EditZ1_4KeyPress(QChar& key)
{
    // The term row is hidden when the term is sought, so the evaluation button follows.
    EnterTo(key, {EditZ1_5, BitBtnZ1});
}

void TFormMathe::EditZ1_5KeyPress(QChar& key)
{
    EnterTo(key, {EditZ1_6});
}

void TFormMathe::EditZ1_6KeyPress(QChar& key)
{
    EnterTo(key, {EditZ1_7});
}

void TFormMathe::EditZ1_7KeyPress(QChar& key)
{
    EnterTo(key, {BitBtnZ1});
}

void TFormMathe::EditZ2_0KeyPress(QChar& key)
{
    // EditZ2_4 is hidden when the final capital is sought, so the rate follows.
    EnterTo(key, {EditZ2_4, EditZ2_2});
}

void TFormMathe::EditZ2_4KeyPress(QChar& key)
{
    EnterTo(key, {EditZ2_2, EditZ2_5});
}

void TFormMathe::EditZ2_2KeyPress(QChar& key)
{
    // When the term is sought, its fields are hidden and Enter leads to the evaluation button.
    EnterTo(key, {EditZ2_5, BitBtnZ2});
}

void TFormMathe::EditZ2_5KeyPress(QChar& key)
{
    EnterTo(key, {EditZ2_6});
}

void TFormMathe::EditZ2_6KeyPress(QChar& key)
{
    EnterTo(key, {EditZ2_7});
}

void TFormMathe::EditZ2_7KeyPress(QChar& key)
{
    EnterTo(key, {BitBtnZ2});
}
