// "gleichbleibende Rente": the constant annuity's panels and handlers.
#include "mathematics/MatheValidate.h"
#include "mathematics/renten.h"
#include "mathematics/wimathe.h"
#include "mathematics/wimathe_Build.h"
#include "rtl/Format.h"
#include "rtl/HeldDigits.h"
#include "rtl/Rounding.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/Dialogs.h"
#include "ui/DigitsHeld.h"

#include <optional>

void TFormMathe::buildConstantTab()
{
    using namespace matheui;
    // The tab is built top to bottom: a header, the input panel with labels at x 8 and fields
    // mostly at x 318, the three choices on the right, then the output panel, which starts hidden.
    QWidget* tab = TabSheetRgleich;
    PanelR1 = Header(tab, QStringLiteral("PanelR1"), QStringLiteral("RENTENRECHNUNG (GLEICHBLEIBENDE RENTEN)"));
    PanelR1Ein = ui::NewPanel(tab, QStringLiteral("PanelR1Ein"), alTop, 250);
    QWidget* in = PanelR1Ein;
    LabelR1_0 = Label(in, QStringLiteral("LabelR1_0"), QStringLiteral("Rente (regelmäßig wiederkehrende Zahlung) in"), 8, 8);
    EditR1_0 = Edit(in, QStringLiteral("EditR1_0"), 318, 8);
    LabelR1_1 = Label(in, QStringLiteral("LabelR1_1"), QStringLiteral("Zahl der Rentenzahlungen pro Jahr:"), 8, 36);
    ComboBoxR1_1 = Choice(in, QStringLiteral("ComboBoxR1_1"), Counts4(), 318, 36);
    LabelR1_2 = Label(in, QStringLiteral("LabelR1_2"), QStringLiteral("Zinssatz pro Zinsperiode (%):"), 8, 64);
    EditR1_2 = Edit(in, QStringLiteral("EditR1_2"), 318, 64);
    LabelR1_3 = Label(in, QStringLiteral("LabelR1_3"), QStringLiteral("Zahl der Zinsperioden pro Jahr:"), 8, 92);
    ComboBoxR1_3 = Choice(in, QStringLiteral("ComboBoxR1_3"), Counts4(), 318, 92);
    LabelR1_4 = Label(in, QStringLiteral("LabelR1_4"), QStringLiteral("Laufzeit: "), 8, 120);
    EditR1_5 = Edit(in, QStringLiteral("EditR1_5"), 90, 120, 45);
    LabelR1_5 = Label(in, QStringLiteral("LabelR1_5"), QStringLiteral("Jahre"), 139, 120);
    EditR1_6 = Edit(in, QStringLiteral("EditR1_6"), 185, 120, 45);
    LabelR1_6 = Label(in, QStringLiteral("LabelR1_6"), QStringLiteral("Monate"), 234, 120);
    EditR1_7 = Edit(in, QStringLiteral("EditR1_7"), 290, 120, 45);
    LabelR1_7 = Label(in, QStringLiteral("LabelR1_7"), QStringLiteral("Tage"), 339, 120);
    LabelR1_8 = Label(in, QStringLiteral("LabelR1_8"), QStringLiteral("Endwert (Endkapital) in"), 8, 148);
    EditR1_8 = Edit(in, QStringLiteral("EditR1_8"), 318, 148);
    LabelR1_9 = Label(in, QStringLiteral("LabelR1_9"), QStringLiteral("Barwert (Anfangskapital) "), 8, 176);
    EditR1_9 = Edit(in, QStringLiteral("EditR1_9"), 318, 176);
    BitBtnRente1 = ui::NewButton<TBitBtn>(in, QStringLiteral("BitBtnRente1"), QStringLiteral("Auswertung"), 318, 212, 120, 28);
    RadioGroupGesucht = Group(in, QStringLiteral("RadioGroupGesucht"), QStringLiteral("Gesucht: "),
                              AnnuitySoughtItems(), 450, 4, 330, 122);
    RadioGroupRenten = Group(in, QStringLiteral("RadioGroupRenten"), QStringLiteral("Gegeben ist der"),
                             {QStringLiteral("RENTENENDWERT"), QStringLiteral("RENTENBARWERT ")}, 450, 130, 330, 50, 2);
    RadioGroupZinsart = Group(in, QStringLiteral("RadioGroupZinsart"), QStringLiteral("Zeitpunkt der Rentenzahlungen:"),
                              TimingItems(), 450, 184, 330, 50, 2);
    // These start choices are set before any OnClick is wired at the end of this method, so no
    // click handler runs for them.
    RadioGroupGesucht->SetItemIndex(0);
    RadioGroupRenten->SetItemIndex(0);
    RadioGroupZinsart->SetItemIndex(0);
    for (QWidget* w : std::initializer_list<QWidget*>{PanelR1Ein, EditR1_0, ComboBoxR1_1, EditR1_2, ComboBoxR1_3,
                                                      EditR1_5, EditR1_6, EditR1_7, EditR1_8, EditR1_9})
        ui::SetHelpContext(w, 821);

    // The output panel takes the same height as the input panel; the two are shown one at a time,
    // with SpeedButton1Click and EvaluateConstantAnnuity switching between them.
    PanelR1Aus = ui::NewPanel(tab, QStringLiteral("PanelR1Aus"), alTop, 250);
    Panel1A = ui::NewPanel(PanelR1Aus, QStringLiteral("Panel1A"), alTop, 34);
    Panel1A->SetAlignment(taRightJustify);
    const ChartResultButtons bar =
        ChartResultBar(Panel1A, QStringLiteral("BitBtnR1Neu"), QStringLiteral("BitBtnR1Gr"), QStringLiteral("SpeedButton4"),
                       QStringLiteral("SpeedButton1"), QStringLiteral("SpeedButton10"));
    BitBtnR1Neu = bar.again;
    BitBtnR1Gr = bar.chart;
    SpeedButton4 = bar.print;
    SpeedButton1 = bar.againTwin;
    SpeedButton10 = bar.chartTwin;
    // The sheet redraws summary_ through showSummary after a resize, but only while PanelR1Aus is
    // visible.
    BlattR1 = ResultSheet(PanelR1Aus, QStringLiteral("BlattR1"), [this] { showSummary(); });
    PanelR1Aus->Hide();

    RadioGroupGesucht->OnClick = [this] { RadioGroupGesuchtClick(); };
    RadioGroupRenten->OnClick = [this] { RadioGroupRentenClick(); };
    RadioGroupZinsart->OnClick = [this] { RadioGroupZinsartClick(); };
    BitBtnRente1->OnClick = [this] { BitBtnRente1Click(); };
    // Each visible result button shares its handler with its hidden twin, so both run the same
    // code.
    BitBtnR1Neu->OnClick = SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    BitBtnR1Gr->OnClick = SpeedButton10->OnClick = [this] { SpeedButton10Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    EditR1_0->OnKeyPress = [this](QChar& k) { EditR1_0KeyPress(k); };
    ComboBoxR1_1->OnKeyPress = [this](QChar& k) { ComboBoxR1_1KeyPress(k); };
    EditR1_2->OnKeyPress = [this](QChar& k) { EditR1_2KeyPress(k); };
    ComboBoxR1_3->OnKeyPress = [this](QChar& k) { ComboBoxR1_3KeyPress(k); };
    EditR1_5->OnKeyPress = [this](QChar& k) { EditR1_5KeyPress(k); };
    EditR1_6->OnKeyPress = [this](QChar& k) { EditR1_6KeyPress(k); };
    EditR1_7->OnKeyPress = [this](QChar& k) { EditR1_7KeyPress(k); };
    // Both value fields share one key handler, because only one of them shows at a time and Enter
    // on either goes to the evaluation.
    EditR1_8->OnKeyPress = EditR1_9->OnKeyPress = [this](QChar& k) { EditR1_8KeyPress(k); };
}

// --- sought and given quantity -------------------------------------------------

void TFormMathe::RadioGroupGesuchtClick()
{
    // choiceMayDrop sets the choice back when the user refuses to drop a figure, and that
    // re-enters this handler; the flag makes the re-entry return at once.
    if (revertingChoice_)
        return;
    // Items follow AnnuitySoughtItems: 0 end value, 1 present value, 2 payment, 3 rate, 4 term.
    const int item = RadioGroupGesucht->ItemIndex();
    // The sought quantity's field gets its start value, and so does the
    // value not given.
    QList<TEdit*> dropped;
    if (item == 2)
        dropped = {EditR1_0};
    else if (item == 3)
        dropped = {EditR1_2};
    else if (item == 4)
        dropped = {EditR1_5, EditR1_6, EditR1_7};
    // Only items 2 to 4 need the given-value choice, so only for them is the field that choice
    // zeroes also offered for dropping. For items 0 and 1 the list stays empty and nothing needs
    // confirming.
    if (item >= 2 && item <= 4)
        dropped += givenValueDropped(RadioGroupRenten, EditR1_8, EditR1_9);
    if (!choiceMayDrop(RadioGroupGesucht, dropped))
        return;
    const auto showTerm = [this](bool on) {
        for (QWidget* w : std::initializer_list<QWidget*>{LabelR1_4, LabelR1_5, LabelR1_6, LabelR1_7, EditR1_5,
                                                          EditR1_6, EditR1_7})
            w->setVisible(on);
    };
    const auto showPayment = [this](bool on) {
        LabelR1_0->setVisible(on);
        EditR1_0->setVisible(on);
    };
    const auto showRate = [this](bool on) {
        LabelR1_2->setVisible(on);
        EditR1_2->setVisible(on);
    };
    // Each sought quantity hides its own field and writes its start value there, so a stale figure
    // cannot be read as input.
    switch (item) {
    case 0:
    case 1:
        showPayment(true);
        showRate(true);
        showTerm(true);
        // With the end or the present value sought, neither value is an input: both value fields
        // and the given-value choice are hidden, and the wanted flags are set here. The case
        // returns, so showConstantGiven is not called.
        Annuity.EndValueWanted = item == 0;
        Annuity.PresentValueWanted = item == 1;
        for (QWidget* w : std::initializer_list<QWidget*>{RadioGroupRenten, LabelR1_8, EditR1_8, LabelR1_9, EditR1_9})
            w->hide();
        // Sought end value takes the focus only while the annuity area is on screen.
        if (item == 1 || PageControlRente->Visible())
            EditR1_0->SetFocus();
        return;
    case 2:
        showPayment(false);
        EditR1_0->SetText(QStringLiteral("0"));
        showRate(true);
        showTerm(true);
        ComboBoxR1_1->SetFocus();
        break;
    case 3:
        showPayment(true);
        showRate(false);
        EditR1_2->SetText(QStringLiteral("0"));
        showTerm(true);
        break;
    case 4:
        showPayment(true);
        showRate(true);
        showTerm(false);
        // The term fields get an empty text rather than "0"; ValidateMatheInput later writes "0"
        // into empty edits.
        for (TEdit* e : {EditR1_5, EditR1_6, EditR1_7})
            e->SetText(QString());
        break;
    default:
        return;
    }
    RadioGroupRenten->Show();
    // For items 2 to 4 the given-value choice decides which of end and present value is entered.
    showConstantGiven();
}

void TFormMathe::RadioGroupRentenClick()
{
    // The value field that the new choice would zero must be confirmed before it is dropped. A
    // refusal restores the old item and leaves the fields as they were.
    if (revertingChoice_ ||
        !choiceMayDrop(RadioGroupRenten, givenValueDropped(RadioGroupRenten, EditR1_8, EditR1_9)))
        return;
    showConstantGiven();
}

void TFormMathe::showConstantGiven()
{
    showGivenValue(RadioGroupRenten, LabelR1_8, EditR1_8, LabelR1_9, EditR1_9);
    // Focus goes to the payment, or to its count when the payment is the sought quantity.
    if (PageControlRente->Visible())
        EditR1_0->Visible() ? EditR1_0->SetFocus() : ComboBoxR1_1->SetFocus();
}

void TFormMathe::RadioGroupZinsartClick()
{
    // Item 1 ("nachschüssig") gives timing 2, and any other item gives 1.
    Annuity.PaymentTiming = RadioGroupZinsart->ItemIndex() == 1 ? 2 : 1;
}

// --- evaluation ---------------------------------------------------------------------

void TFormMathe::BitBtnRente1Click()
{
    // The timing is read again from the choice on screen, so the evaluation uses it even when no
    // click set it.
    RadioGroupZinsartClick();
    EvaluateConstantAnnuity();
    Memo1->Hide();
}

void TFormMathe::EvaluateConstantAnnuity()
{
    // The validation writes "0" into empty edits and focuses the failing field, so a refusal here
    // leaves the entry as typed.
    if (!ValidateMatheInput(MatheConstantAnnuity))
        return;
    // Fields are read by name, whether edit or combo box; v starts at 0 for text that does not
    // parse.
    const auto number = [this](const QString& name) {
        double v = 0;
        QWidget* w = FindComponent(name);
        const QString text = dynamic_cast<TEdit*>(w) ? static_cast<TEdit*>(w)->Text() : static_cast<TComboBox*>(w)->Text();
        rtl::TryStrToFloat(text, v);
        return v;
    };
    ConstantAnnuityEntries e;
    e.payment = number(QStringLiteral("EditR1_0"));
    e.rate = number(QStringLiteral("EditR1_2"));
    e.endValue = number(QStringLiteral("EditR1_8"));
    e.presentValue = number(QStringLiteral("EditR1_9"));
    // Counts and term parts are cut to integers, toward zero: "2.7" years becomes 2.
    e.paymentsPerYear = int(number(QStringLiteral("ComboBoxR1_1")));
    e.interestPeriodsPerYear = int(number(QStringLiteral("ComboBoxR1_3")));
    e.years = int(number(QStringLiteral("EditR1_5")));
    e.months = int(number(QStringLiteral("EditR1_6")));
    e.days = int(number(QStringLiteral("EditR1_7")));

    // Flags of an earlier evaluation are cleared before the input is read into Annuity.
    ClearConstantCaseFlags(Annuity);
    const QStringList refusals = ReadConstantAnnuityInput(Annuity, e);
    // Every refusal is shown, not just the first.
    for (const QString& message : refusals)
        ui::ShowMessage(message);
    // The term to correct is the one typed.
    if (refusals.contains(AnnuityTermOffPeriodsMessage(e.paymentsPerYear)))
        ui::SetFocusTo(matheui::TermFieldToCorrect(e.months, e.days, EditR1_5, EditR1_6, EditR1_7));
    if (!Annuity.AnnuityInputOk)
        return;
    // Solved before the panels switch: a problem without solution keeps the input.
    if (!SolveConstantAnnuity(Annuity)) {
        ui::ShowMessage(AnnuityNotSolvableMessage());
        return;
    }
    const QList<AnnuitySummaryLine> summary = ConstantAnnuitySummary(Annuity);
    // A solved term may exceed what a table can show.
    const double periods = ConstantAnnuityPeriods(Annuity);
    // The check runs in payment periods and in interest periods. Example: 40 annual payments with
    // 12 interest periods a year give 40 * 12 / 1 = 480 interest periods. The product is a double,
    // so the division is not an integer division.
    const bool tooLong =
        periods > AnnuityMaxPeriods ||
        periods * Annuity.InterestPeriodsPerYear / Annuity.PaymentsPerYear > AnnuityMaxPeriods;
    // The table counts its rows first.
    std::optional<AnnuityPeriodTable> table;
    if (!tooLong)
        table = ConstantAnnuityTable(Annuity, Mathe.MatheCurrencySuffix);
    // Too many digits in the summary or in any table cell keeps the entry and ends the evaluation.
    if (refuseDigitsNotHeld(summary, table ? &*table : nullptr, PanelR1Ein))
        return;
    PanelR1Ein->Hide();
    PanelR1Aus->Show();
    // summary_ is kept so that a resize of the sheet can draw it again.
    summary_ = summary;
    // The summary gives both timings, the table one: it is named.
    if (table)
        summary_.append(AnnuityTableTimingLine(Annuity.PaymentTiming, -3));
    SummaryPairs = AnnuitySummaryPairs(summary_);
    Panel1A->SetCaption(ConstantAnnuityOutputCaption());
    showSummary();
    BitBtnR1Neu->SetFocus();
    if (!table) {
        dropTooLongTerm();
        return;
    }
    // The grid gets two rows more than the period rows.
    showTable(*table, Annuity.PeriodRowCount + 2, matheui::kPeriodTableCol0);
}

bool TFormMathe::refuseDigitsNotHeld(const QList<AnnuitySummaryLine>& lines,
                                     const AnnuityPeriodTable* table, QWidget* entry)
{
    // Only the values are checked; labels are not. The table contributes each cell of each row.
    QStringList texts;
    for (const AnnuitySummaryLine& line : lines)
        texts << line.value;
    if (table)
        for (const QStringList& row : table->rows)
            texts << row;
    return ui::RefuseDigitsNotHeld(texts, entry);
}

void TFormMathe::showGivenValue(const TRadioGroup* given, TLabel* endLabel, TEdit* endEdit, TLabel* presentLabel,
                                TEdit* presentEdit)
{
    const bool endGiven = given->ItemIndex() == 0;
    (endGiven ? presentEdit : endEdit)->SetText(QStringLiteral("0"));
    endLabel->setVisible(endGiven);
    endEdit->setVisible(endGiven);
    presentLabel->setVisible(!endGiven);
    presentEdit->setVisible(!endGiven);
    Annuity.PresentValueWanted = endGiven;
    Annuity.EndValueWanted = !endGiven;
}

void TFormMathe::dropTooLongTerm()
{
    // Chart data and row count are cleared, so the chart and the grid have nothing to show for the
    // too-long term.
    Annuity.ChartTerm = 0;
    Annuity.ChartSeries.clear();
    Annuity.PeriodRowCount = 0;
    StringGrid->Hide();
    ui::ShowMessage(AnnuityTermTooLongMessage());
}

void TFormMathe::showSummary()
{
    // The y range runs from -4 to 5, which leaves room for the timing line at y -3.
    drawSummary(*BlattR1, summary_, -4);
}

void TFormMathe::drawSummary(TBlatt& b, const QList<AnnuitySummaryLine>& lines, double yMin, const QString& title)
{
    // The x range is -10 to 10: labels start at -9, and values start at 0 or -3.
    b.SetScale(-10, 10, yMin, 5);
    b.ClearArea();
    if (!title.isEmpty())
        b.Title(title);
    for (const AnnuitySummaryLine& line : lines) {
        b.TextAt(line.label, -9, line.y);
        switch (line.kind) {
        case AnnuitySummaryLine::Given:
            // A given value is right-aligned in its own box width from x 0. A result is
            // right-aligned in a fixed width of 10 from x -3. A term is left-aligned at -3, and a
            // Label line shows only its label.
            b.TextRightIn(line.value, 0, line.y, line.boxWidth);
            break;
        case AnnuitySummaryLine::Result:
            b.TextRightIn(line.value, -3, line.y, 10);
            break;
        case AnnuitySummaryLine::Term:
            b.TextAt(line.value, -3, line.y);
            break;
        case AnnuitySummaryLine::Label:
            break;
        }
    }
    // The drawing is scheduled to repaint on screen here.
    b.update();
}

void TFormMathe::SpeedButton1Click()
{
    PanelR1Aus->Hide();
    // The grid is hidden along with the output, because the input panel has no table.
    StringGrid->Hide();
    PanelR1Ein->Show();
    EditR1_0->Visible() ? EditR1_0->SetFocus() : ComboBoxR1_1->SetFocus();
}

void TFormMathe::SpeedButton4Click()
{
    // The print title is the output bar's caption, and it goes with SummaryPairs and the grid.
    printSummaryAndGrid(Panel1A->Caption());
}

void TFormMathe::SpeedButton10Click()
{
    showMatheChart(PanelR1->Caption(), 801);
}

// --- Enter moves on ----------------------------------------------------------------

void TFormMathe::EditR1_0KeyPress(QChar& key)
{
    EnterTo(key, {ComboBoxR1_1});
}

void TFormMathe::ComboBoxR1_1KeyPress(QChar& key)
{
    // The rate field is hidden when the rate is sought, so Enter then skips to the count of
    // interest periods.
    EnterTo(key, {EditR1_2, ComboBoxR1_3});
}

void TFormMathe::EditR1_2KeyPress(QChar& key)
{
    EnterTo(key, {ComboBoxR1_3});
}

void TFormMathe::ComboBoxR1_3KeyPress(QChar& key)
{
    // With the term sought, its fields are hidden, so Enter goes on to the shown given value or to
    // the evaluation.
    if (EditR1_5->Visible())
        EnterTo(key, {EditR1_5});
    else
        EnterToGivenOr(key, RadioGroupRenten, EditR1_8, EditR1_9, BitBtnRente1);
}

void TFormMathe::EditR1_5KeyPress(QChar& key)
{
    EnterTo(key, {EditR1_6});
}

void TFormMathe::EditR1_6KeyPress(QChar& key)
{
    EnterTo(key, {EditR1_7});
}

void TFormMathe::EditR1_7KeyPress(QChar& key)
{
    EnterToGivenOr(key, RadioGroupRenten, EditR1_8, EditR1_9, BitBtnRente1);
}

void TFormMathe::EditR1_8KeyPress(QChar& key)
{
    EnterTo(key, {BitBtnRente1});
}
