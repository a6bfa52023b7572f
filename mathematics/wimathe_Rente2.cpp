// "veränderliche Rente": the variable annuity's panels and handlers.
#include "mathematics/renten.h"
#include "mathematics/wimathe.h"
#include "mathematics/wimathe_Build.h"
#include "mathematics/MatheValidate.h"
#include "rtl/Format.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/Dialogs.h"

#include <optional>

// Builds the variable-annuity tab as two panels stacked on TabSheetRveraend: the input panel
// PanelR2Ein, which is shown, and the result panel PanelR2Aus, which starts hidden.
// EvaluateVariableAnnuity and SpeedButton3Click swap the two panels.
void TFormMathe::buildVariableTab()
{
    using namespace matheui;
    QWidget* tab = TabSheetRveraend;
    PanelR2 = Header(tab, QStringLiteral("PanelR2"), QStringLiteral("RENTENRECHNUNG (VERÄNDERLICHE RENTE)"));
    PanelR2Ein = ui::NewPanel(tab, QStringLiteral("PanelR2Ein"), alTop, 250);
    QWidget* in = PanelR2Ein;
    LabelR2_0 = Label(in, QStringLiteral("LabelR2_0"), QStringLiteral("Jahresrente in "), 8, 8);
    EditR2_0 = Edit(in, QStringLiteral("EditR2_0"), 318, 8);
    // EditD and EditG sit at the same position, and both start hidden. RadioGroupGeoClick later
    // shows exactly one of them: EditD when the change is an amount (index 0), EditG when it is a
    // percentage. The OnClick handlers are wired only at the end of this method, so the start
    // indexes set here run none of them.
    RadioGroupGeo = Group(in, QStringLiteral("RadioGroupGeo"), QStringLiteral("jährliche Rentenänderung"),
                          {QStringLiteral("als DM-Betrag"), QStringLiteral("als %-Wert")}, 8, 32, 300, 48, 2);
    RadioGroupGeo->SetItemIndex(0);
    EditD = Edit(in, QStringLiteral("EditD"), 318, 50);
    EditD->SetText(QStringLiteral("0"));
    EditD->Hide();
    EditG = Edit(in, QStringLiteral("EditG"), 318, 50);
    EditG->SetText(QStringLiteral("0"));
    EditG->Hide();
    LabelR2_2 = Label(in, QStringLiteral("LabelR2_2"), QStringLiteral("Zinssatz pro Zinsperiode (%):"), 8, 90);
    EditR2_2 = Edit(in, QStringLiteral("EditR2_2"), 318, 90);
    LabelR2_4 = Label(in, QStringLiteral("LabelR2_4"), QStringLiteral("Laufzeit: "), 8, 118);
    EditR2_5 = Edit(in, QStringLiteral("EditR2_5"), 90, 118, 45);
    LabelR2_5 = Label(in, QStringLiteral("LabelR2_5"), QStringLiteral("Jahre"), 139, 118);
    EditR2_6 = Edit(in, QStringLiteral("EditR2_6"), 185, 118, 45);
    LabelR2_6 = Label(in, QStringLiteral("LabelR2_6"), QStringLiteral("Monate"), 234, 118);
    EditR2_7 = Edit(in, QStringLiteral("EditR2_7"), 290, 118, 45);
    LabelR2_7 = Label(in, QStringLiteral("LabelR2_7"), QStringLiteral("Tage"), 339, 118);
    LabelR2_8 = Label(in, QStringLiteral("LabelR2_8"), QStringLiteral("Endwert (Endkapital) in"), 8, 146);
    EditR2_8 = Edit(in, QStringLiteral("EditR2_8"), 318, 146);
    LabelR2_9 = Label(in, QStringLiteral("LabelR2_9"), QStringLiteral("Barwert (Anfangskapital) "), 8, 174);
    EditR2_9 = Edit(in, QStringLiteral("EditR2_9"), 318, 174);
    EditR2_9->SetText(QStringLiteral("0"));
    BitBtnRente2 = ui::NewButton<TBitBtn>(in, QStringLiteral("BitBtnRente2"), QStringLiteral("Auswertung"), 318, 212, 120, 28);
    RadioGroupR2Gesucht = Group(in, QStringLiteral("RadioGroupR2Gesucht"), QStringLiteral("Gesucht: "),
                                AnnuitySoughtItems(), 450, 4, 330, 122);
    RadioGroupR2Renten = Group(in, QStringLiteral("RadioGroupR2Renten"), QStringLiteral("Gegeben"),
                               {QStringLiteral("RENTENENDWERT"), QStringLiteral("RENTENBARWERT ")}, 450, 130, 330, 50, 2);
    RadioGroupR2Zinsart = Group(in, QStringLiteral("RadioGroupR2Zinsart"), QStringLiteral("Zeitpunkt der Rentenzahlungen:"),
                                TimingItems(), 450, 184, 330, 50, 2);
    RadioGroupR2Gesucht->SetItemIndex(0);
    RadioGroupR2Renten->SetItemIndex(0);
    RadioGroupR2Zinsart->SetItemIndex(0);
    // Every input field of this tab shares help context 822, so help opens the same topic from any
    // of them.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelR2Ein, EditR2_0, EditD, EditG, EditR2_2, EditR2_5, EditR2_6,
                                                      EditR2_7, EditR2_8, EditR2_9})
        ui::SetHelpContext(w, 822);

    PanelR2Aus = ui::NewPanel(tab, QStringLiteral("PanelR2Aus"), alTop, 250);
    Panel2A = ui::NewPanel(PanelR2Aus, QStringLiteral("Panel2A"), alTop, 34);
    Panel2A->SetAlignment(taRightJustify);
    const ChartResultButtons bar = ChartResultBar(Panel2A, QStringLiteral("BitBtnR2Neu"), QStringLiteral("BitBtnR2Gr"),
                                                  QStringLiteral("SpeedButtonmatheDruck"), QStringLiteral("SpeedButton3"),
                                                  QStringLiteral("SpeedButtonMatheGraph2"));
    BitBtnR2Neu = bar.again;
    BitBtnR2Gr = bar.chart;
    SpeedButtonmatheDruck = bar.print;
    SpeedButton3 = bar.againTwin;
    SpeedButtonMatheGraph2 = bar.chartTwin;
    // The redraw callback reads summaryR2_ rather than a copy made now, so the sheet always
    // repaints the problem solved last.
    BlattR2 = ResultSheet(PanelR2Aus, QStringLiteral("BlattR2"),
                          [this] { drawSummary(*BlattR2, summaryR2_, -3); });
    PanelR2Aus->Hide();

    RadioGroupR2Gesucht->OnClick = [this] { RadioGroupR2GesuchtClick(); };
    RadioGroupR2Renten->OnClick = [this] { RadioGroupR2RentenClick(); };
    RadioGroupR2Zinsart->OnClick = [this] { RadioGroupR2ZinsartClick(); };
    RadioGroupGeo->OnClick = [this] { RadioGroupGeoClick(); };
    // The visible "again" button and its twin run the same handler, and so do the two chart
    // buttons below.
    BitBtnR2Neu->OnClick = SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    BitBtnRente2->OnClick = [this] { BitBtnRente2Click(); };
    SpeedButtonmatheDruck->OnClick = [this] { SpeedButtonmatheDruckClick(); };
    BitBtnR2Gr->OnClick = SpeedButtonMatheGraph2->OnClick = [this] { SpeedButtonMatheGraph2Click(); };
    EditR2_0->OnKeyPress = [this](QChar& k) { EditR2_0KeyPress(k); };
    // EditD and EditG share one key handler because only one of them is visible at a time.
    EditD->OnKeyPress = EditG->OnKeyPress = [this](QChar& k) { EditDKeyPress(k); };
    EditR2_2->OnKeyPress = [this](QChar& k) { EditR2_2KeyPress(k); };
    EditR2_5->OnKeyPress = [this](QChar& k) { EditR2_5KeyPress(k); };
    EditR2_6->OnKeyPress = [this](QChar& k) { EditR2_6KeyPress(k); };
    EditR2_7->OnKeyPress = [this](QChar& k) { EditR2_7KeyPress(k); };
    // The end-value and present-value fields share EditR2_8's handler, which moves Enter to the
    // evaluation button.
    EditR2_8->OnKeyPress = EditR2_9->OnKeyPress = [this](QChar& k) { EditR2_8KeyPress(k); };
}

void TFormMathe::RadioGroupR2GesuchtClick()
{
    // While revertingChoice_ is set, the index change is a choice being put back, not a new one,
    // so the panel must not be rebuilt.
    if (revertingChoice_)
        return;
    const int item = RadioGroupR2Gesucht->ItemIndex();
    // The sought quantity's field gets its start value, and so does the
    // value not given.
    QList<TEdit*> dropped;
    // The sought field is dropped: item 2 is the payment, item 3 the rate and item 4 the three
    // term fields. Only items 2 to 4 also drop the given value named by RadioGroupR2Renten. Items
    // 0 and 1 drop nothing.
    if (item == 2)
        dropped = {EditR2_0};
    else if (item == 3)
        dropped = {EditR2_2};
    else if (item == 4)
        dropped = {EditR2_5, EditR2_6, EditR2_7};
    if (item >= 2 && item <= 4)
        dropped += givenValueDropped(RadioGroupR2Renten, EditR2_8, EditR2_9);
    // If choiceMayDrop refuses, the handler returns before any field is hidden or reset.
    if (!choiceMayDrop(RadioGroupR2Gesucht, dropped))
        return;
    const auto show = [](std::initializer_list<QWidget*> ws, bool on) {
        for (QWidget* w : ws)
            w->setVisible(on);
    };
    const std::initializer_list<QWidget*> term{LabelR2_4, LabelR2_5, LabelR2_6, LabelR2_7, EditR2_5, EditR2_6, EditR2_7};
    switch (item) {
    // Items 0 and 1 seek the end or present value from payment, rate and term. The given-value
    // controls stay hidden, and the return skips the RadioGroupR2Renten->Show below. For example,
    // item 0 gives EndValueWanted true and PresentValueWanted false.
    case 0:
    case 1:
        show({LabelR2_0, EditR2_0, LabelR2_2, EditR2_2}, true);
        show(term, true);
        Annuity.EndValueWanted = item == 0;
        Annuity.PresentValueWanted = item == 1;
        show({RadioGroupR2Renten, LabelR2_8, EditR2_8, LabelR2_9, EditR2_9}, false);
        EditR2_0->SetFocus();
        return;
    case 2:
        // The hidden payment is reset to "0" so that a value typed earlier cannot reach
        // EvaluateVariableAnnuity.
        show({LabelR2_0, EditR2_0}, false);
        EditR2_0->SetText(QStringLiteral("0"));
        show({LabelR2_2, EditR2_2}, true);
        show(term, true);
        EditR2_2->SetFocus();
        break;
    case 3:
        show({LabelR2_0, EditR2_0}, true);
        show({LabelR2_2, EditR2_2}, false);
        EditR2_2->SetText(QStringLiteral("0"));
        show(term, true);
        break;
    case 4:
        show({LabelR2_0, EditR2_0, LabelR2_2, EditR2_2}, true);
        show(term, false);
        // The term is blanked, not zeroed. The whole() reader in EvaluateVariableAnnuity turns an
        // empty text into 0.
        for (TEdit* e : {EditR2_5, EditR2_6, EditR2_7})
            e->SetText(QString());
        break;
    // Any index outside 0 to 4, for example -1, leaves the panel as it is.
    default:
        return;
    }
    // Items 2 to 4 solve from a given end or present value, so the choice between them is offered.
    RadioGroupR2Renten->Show();
    showVariableGiven();
}

void TFormMathe::RadioGroupR2RentenClick()
{
    if (revertingChoice_ ||
        !choiceMayDrop(RadioGroupR2Renten,
                       givenValueDropped(RadioGroupR2Renten, EditR2_8, EditR2_9)))
        return;
    showVariableGiven();
}

// showGivenValue switches between the end-value and present-value fields. Focus then moves only
// while PageControlRente is visible: to the payment field, or, if that is hidden, to whichever
// change field is showing.
void TFormMathe::showVariableGiven()
{
    showGivenValue(RadioGroupR2Renten, LabelR2_8, EditR2_8, LabelR2_9, EditR2_9);
    if (PageControlRente->Visible()) {
        if (EditR2_0->Visible())
            EditR2_0->SetFocus();
        else
            (EditD->Visible() ? EditD : EditG)->SetFocus();
    }
}

void TFormMathe::RadioGroupR2ZinsartClick()
{
    // Index 1 maps to timing 2 and every other index, -1 included, maps to 1. For example, index 0
    // gives PaymentTiming 1.
    Annuity.PaymentTiming = RadioGroupR2Zinsart->ItemIndex() == 1 ? 2 : 1;
}

void TFormMathe::RadioGroupGeoClick()
{
    // Choosing the amount drops the percent field EditG, and choosing the percent drops EditD. The
    // dropped field is set to "0", so only one kind of change reaches VariableEntries as non-zero.
    const bool amount = RadioGroupGeo->ItemIndex() == 0;
    if (revertingChoice_ || !choiceMayDrop(RadioGroupGeo, {amount ? EditG : EditD}))
        return;
    (amount ? EditG : EditD)->SetText(QStringLiteral("0"));
    EditD->setVisible(amount);
    EditG->setVisible(!amount);
}

void TFormMathe::BitBtnRente2Click()
{
    // The timing group is read into Annuity.PaymentTiming first, so the evaluation uses the timing
    // that is shown.
    RadioGroupR2ZinsartClick();
    EvaluateVariableAnnuity();
    Memo1->Hide();
    StringGrid->SetColCount(5);
}

void TFormMathe::EvaluateVariableAnnuity()
{
    if (!ValidateMatheInput(MatheVariableAnnuity))
        return;
    // The result of TryStrToFloat is ignored here, and v starts at 0 before the call.
    const auto number = [](TEdit* edit) {
        double v = 0;
        rtl::TryStrToFloat(edit->Text(), v);
        return v;
    };
    // A text that is not an integer, such as the empty term fields of item 4, gives 0.
    const auto whole = [](TEdit* edit) {
        int v = 0;
        return rtl::TryStrToInt(edit->Text(), v) ? v : 0;
    };
    VariableEntries e;
    e.payment = number(EditR2_0);
    e.changeAmount = number(EditD);
    e.changePercent = number(EditG);
    e.rate = number(EditR2_2);
    e.years = whole(EditR2_5);
    e.months = whole(EditR2_6);
    e.days = whole(EditR2_7);
    e.endValue = number(EditR2_8);
    e.presentValue = number(EditR2_9);
    // ReadVariableAnnuityInput returns the messages for the refused entries and fills Annuity from
    // the entries.
    const QStringList refusals = ReadVariableAnnuityInput(Annuity, e);
    for (const QString& message : refusals)
        ui::ShowMessage(message);
    // The term to correct is the one typed.
    if (refusals.contains(AnnuityTermOffPeriodsMessage(1)))
        ui::SetFocusTo(matheui::TermFieldToCorrect(e.months, e.days, EditR2_5, EditR2_6, EditR2_7));
    // The messages alone do not stop the evaluation: only the VariableInputOk flag decides whether
    // solving goes on.
    if (!Annuity.VariableInputOk)
        return;
    // Solved before the panels switch: a problem without solution keeps the input.
    if (!SolveVariableAnnuity(Annuity)) {
        ui::ShowMessage(AnnuityNotSolvableMessage());
        return;
    }
    const QList<AnnuitySummaryLine> summary = VariableAnnuitySummary(Annuity);
    // A solved term may exceed what a table can show; the table counts its
    // rows first.
    std::optional<AnnuityPeriodTable> table;
    // The table is built only when the solved term has at most AnnuityMaxPeriods years. Otherwise
    // it stays empty and is passed on as nullptr.
    if (VariableAnnuityYears(Annuity) <= AnnuityMaxPeriods)
        table = VariableAnnuityTable(Annuity, Mathe.MatheCurrencySuffix);
    // When refuseDigitsNotHeld returns true, the input panel stays up and nothing below runs.
    if (refuseDigitsNotHeld(summary, table ? &*table : nullptr, PanelR2Ein))
        return;
    PanelR2Ein->Hide();
    PanelR2Aus->Show();
    BitBtnR2Neu->SetFocus();
    // summaryR2_ is stored before drawing because BlattR2's redraw callback reads it.
    summaryR2_ = summary;
    // The summary gives both timings, the table one: it is named.
    if (table)
        summaryR2_.append(AnnuityTableTimingLine(Annuity.PaymentTiming, -2));
    // SummaryPairs is one member shared with the other tabs, so each evaluation overwrites it with
    // its own lines.
    SummaryPairs = AnnuitySummaryPairs(summaryR2_);
    Panel2A->SetCaption(ConstantAnnuityOutputCaption());
    drawSummary(*BlattR2, summaryR2_, -3);
    // Without a table, dropTooLongTerm runs instead of showTable. The summary is already drawn.
    if (!table) {
        dropTooLongTerm();
        return;
    }
    // The grid gets two rows more than Annuity.PeriodRowCount.
    showTable(*table, Annuity.PeriodRowCount + 2, matheui::kPeriodTableCol0);
}

void TFormMathe::SpeedButtonmatheDruckClick()
{
    printSummaryAndGrid(Panel2A->Caption());
}

void TFormMathe::SpeedButtonMatheGraph2Click()
{
    // The chart takes its title from the tab's header caption.
    showMatheChart(PanelR2->Caption(), 802);
}

void TFormMathe::SpeedButton3Click()
{
    // StringGrid is shared with the other tabs, so it is hidden along with the result panel.
    PanelR2Aus->Hide();
    StringGrid->Hide();
    PanelR2Ein->Show();
    if (EditR2_0->Visible())
        EditR2_0->SetFocus();
    else
        (EditD->Visible() ? EditD : EditG)->SetFocus();
}

void TFormMathe::EditR2_0KeyPress(QChar& key)
{
    // Both change fields are listed because only one of them is visible at a time.
    EnterTo(key, {EditD, EditG});
}

void TFormMathe::EditDKeyPress(QChar& key)
{
    EnterTo(key, {EditR2_2, EditR2_5});
}

void TFormMathe::EditR2_2KeyPress(QChar& key)
{
    // The term fields are hidden when the term is sought (item 4). Enter then goes to the given
    // value, or to the evaluation button.
    if (EditR2_5->Visible())
        EnterTo(key, {EditR2_5});
    else
        EnterToGivenOr(key, RadioGroupR2Renten, EditR2_8, EditR2_9, BitBtnRente2);
}

void TFormMathe::EditR2_5KeyPress(QChar& key)
{
    EnterTo(key, {EditR2_6});
}

void TFormMathe::EditR2_6KeyPress(QChar& key)
{
    EnterTo(key, {EditR2_7});
}

void TFormMathe::EditR2_7KeyPress(QChar& key)
{
    EnterToGivenOr(key, RadioGroupR2Renten, EditR2_8, EditR2_9, BitBtnRente2);
}

// This handler also serves EditR2_9, so Enter in either given-value field leads to the evaluation
// button.
void TFormMathe::EditR2_8KeyPress(QChar& key)
{
    EnterTo(key, {BitBtnRente2});
}
