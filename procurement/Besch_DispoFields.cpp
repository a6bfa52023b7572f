// The run-time fields of "Dispo-Planspiele": the demand fields below the
// panel and the order fields over the grid's order column. A value counts
// when Enter takes it; leaving the field (Tab, Shift+Tab, an arrow key, a
// click elsewhere) takes it as Enter does.
#include "procurement/Besch.h"

#include "rtl/Format.h"
#include "ui/ControlBuilders.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <functional>

namespace {

const QString kDispoFieldsTakeOver = QStringLiteral("Werte übernehmen?");
const QString kDispoFieldsOrderCaption = QStringLiteral("Eingabe Bestellung");
const QString kDispoFieldsDemandTitle =
    QStringLiteral("    EINGABE: Bedarfsmengen der vergangenen Perioden");
const QString kDispoFieldsPlanDemandTitle =
    QStringLiteral("    EINGABE: Bedarfsmengen der Planungsperioden");
const QString kDispoFieldsOrderTitle =
    QStringLiteral("    EINGABE: Bestellmengen der Planungsperioden");
// A refused order names its period; an order of 0 is no order that period.
const QString kDispoFieldsOrderOf = QStringLiteral("Bestellmenge Periode Nr. %1:\n");
const QString kDispoFieldsDemandMessage1 =
    QStringLiteral("Nur ganze Zahlen kleiner als 250 eingeben");
const QString kDispoFieldsDemandMessage2 =
    QStringLiteral("Nur ganze Zahlen zwischen 100 und 500 eingeben");

// The whole number of a field's text; 0 when it is none.
int DispoFieldsWholeNumber(const QString& text)
{
    int v = 0;
    return rtl::TryStrToInt(rtl::Trim(text), v) ? v : 0;
}

bool DispoFieldsIsWholeNumber(const QString& text)
{
    int v = 0;
    return rtl::TryStrToInt(rtl::Trim(text), v);
}

// The arrow keys of a run-time field move on as Enter does.
void DispoFieldsArrowsAsEnter(TEdit* edit, std::function<void(QChar&)> onKeyPress)
{
    edit->OnKeyDown = [onKeyPress](int& key, TShiftState) {
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return;
        key = 0;
        QChar enter(u'\r');
        onKeyPress(enter);
    };
}

}  // namespace

// --- run-time demand fields ------------------------------------------------------------------

void TFormBeschaffung::ButtonFelderClick()
{
    DispoState& d = Besch.Dispo;
    const int count = std::clamp(d.DispoFieldCount, 1, DispoMaxPeriods);
    PrintList1 = {QStringLiteral("Bedarfsmenge")};
    for (int i = 1; i <= count; ++i)
        PrintList1 << QStringLiteral(" ");
    // No demand of an earlier game counts as typed.
    d.Demand = {};
    dispoDemandAccepted = QStringList(count + 1);
    // The first game asks for the demands it plans, the second for past ones.
    PanelBedarfEin->SetCaption(d.Dispo2Active ? kDispoFieldsDemandTitle
                                              : kDispoFieldsPlanDemandTitle);
    PanelBedarfEin->Show();
    ui::Realign(this);
    const int top = PanelBedarfEin->y() + PanelBedarfEin->height() + 10;
    for (int i = 1; i <= count; ++i) {
        const int y = top + (i - 1) * 22;
        auto* label = findChild<TLabel*>(QStringLiteral("la_%1").arg(i));
        if (!label) {
            label = ui::NewControl<TLabel>(this, QStringLiteral("la_%1").arg(i));
            label->SetCaption(QStringLiteral("Bedarfsmenge Periode Nr. %1").arg(i));
        }
        label->SetBounds(20, y + 2, 195, 20);
        label->Show();
        label->raise();
        auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(i));
        if (!edit) {
            edit = ui::NewControl<TEdit>(this, QStringLiteral("ed_%1").arg(i));
            edit->SetText(QStringLiteral(" "));
        }
        edit->OnKeyPress = [this, i](QChar& key) { EditFeldKeyPress(i, key); };
        edit->OnExit = [this, i] { EditFeldExit(i); };
        DispoFieldsArrowsAsEnter(edit, [this, i](QChar& key) { EditFeldKeyPress(i, key); });
        edit->SetBounds(220, y, 58, 20);
        edit->Show();
        edit->raise();
    }
    if (auto* first = findChild<TEdit*>(QStringLiteral("ed_1")))
        first->SetFocus();
}

bool TFormBeschaffung::dispoDemandFieldHolds(int field) const
{
    const auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(field));
    return edit && field < dispoDemandAccepted.size() && !dispoDemandAccepted[field].isNull() &&
           dispoDemandAccepted[field] == edit->Text();
}

// A demand by its field's own rule; the refusal names the period.
QString TFormBeschaffung::dispoDemandRefusal(int field, const QString& text) const
{
    const DispoState& d = Besch.Dispo;
    int v = 0;
    const bool whole = rtl::TryStrToInt(rtl::Trim(text), v);
    // Dispo 1 starts with a demand: its first period needs one above 0.
    const bool ok =
        whole && (d.Dispo2Active ? v >= 100 && v <= 500 : v >= (field == 1 ? 1 : 0) && v <= 250);
    if (ok)
        return {};
    return QStringLiteral("Bedarfsmenge Periode Nr. %1:\n").arg(field) +
           (d.Dispo2Active ? kDispoFieldsDemandMessage2 : kDispoFieldsDemandMessage1);
}

// Takes the demand of a field, or refuses it with the keys on it.
bool TFormBeschaffung::takeDispoDemand(int field)
{
    DispoState& d = Besch.Dispo;
    auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(field));
    if (!edit || field < 1 || field > DispoMaxPeriods)
        return false;
    if (field < dispoDemandAccepted.size())
        dispoDemandAccepted[field] = QString();
    const QString refusal = dispoDemandRefusal(field, edit->Text());
    if (!refusal.isEmpty()) {
        ui::ShowMessage(refusal);
        edit->SetFocus();
        return false;
    }
    const int v = DispoFieldsWholeNumber(edit->Text());
    d.Demand[field] = v;
    if (field < PrintList1.size())
        PrintList1[field] = rtl::Format(QStringLiteral("%4d"), {v});
    if (field < dispoDemandAccepted.size())
        dispoDemandAccepted[field] = edit->Text();
    return true;
}

// Leaving a demand field takes its figure as Enter does, the last one with
// the question whether to take the demands over; a field left blank is
// asked for when the last one is taken.
void TFormBeschaffung::EditFeldExit(int field)
{
    const auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(field));
    if (!edit || edit->isHidden() || rtl::Trim(edit->Text()).isEmpty() ||
        dispoDemandFieldHolds(field))
        return;
    QChar enter(u'\r');
    EditFeldKeyPress(field, enter);
}

void TFormBeschaffung::EditFeldKeyPress(int field, QChar& key)
{
    if (key != QChar(u'\r'))
        return;
    key = QChar();
    DispoState& d = Besch.Dispo;
    if (field < 1 || field > DispoMaxPeriods || !takeDispoDemand(field))
        return;
    const int count = std::clamp(d.DispoFieldCount, 1, DispoMaxPeriods);
    const int next = field < count ? field + 1 : 1;
    if (auto* e = findChild<TEdit*>(QStringLiteral("ed_%1").arg(next)))
        ui::FocusByEnter(e);
    if (field < count)
        return;
    // A field left blank holds no value taken: it is asked for before the
    // game starts.
    for (int i = 1; i <= count; ++i)
        if (!dispoDemandFieldHolds(i) && !takeDispoDemand(i))
            return;
    if (!ui::ConfirmYesNo(kDispoFieldsTakeOver))
        return;
    hideDispoFields();
    for (TBitBtn* b : {BitBtnDispo1Neu, BitBtnArt1, BitBtnStFelder, BitBtnDispo2Neu, BitBtnArt2})
        b->Show();
    PanelBedarfEin->Hide();
    BitBtn2STFelder->Show();
    if (d.Dispo1Active)
        startDispo1Game();
    else if (d.Dispo2Active)
        startDispo2Game();
}

void TFormBeschaffung::hideDispoFields()
{
    for (int i = 1; i <= DispoMaxPeriods; ++i)
        for (const QString& name : {QStringLiteral("ed_%1").arg(i), QStringLiteral("la_%1").arg(i)})
            if (auto* w = findChild<QWidget*>(name))
                w->hide();
}

// --- run-time order fields -------------------------------------------------------------------

// One hidden field per period over the order column, period 1 in firstRow;
// the first field is shown and focused.
void TFormBeschaffung::makeDispoOrderFields(int col, int firstRow, int count, bool secondGame)
{
    ui::Realign(this);
    ui::Realign(PanelStringGrid);
    QRect cell = StringGrid->CellRect(col, firstRow);
    if (cell.isEmpty())
        cell = QRect(0, 0, StringGrid->ColWidths(col), StringGrid->DefaultRowHeight());
    const QPoint origin = StringGrid->viewport()->mapTo(this, cell.topLeft());
    const int step = cell.height() + 1;
    for (int i = 1; i <= count; ++i) {
        auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(i));
        if (!edit) {
            edit = ui::NewControl<TEdit>(this, QStringLiteral("ed_%1").arg(i));
            edit->SetText(QStringLiteral(" "));
        }
        if (secondGame) {
            edit->OnKeyPress = [this, i](QChar& key) { EditFeld2KeyPress(i, key); };
            edit->OnExit = [this, i] { EditFeld2Exit(i); };
        } else {
            edit->OnKeyPress = [this, i](QChar& key) { EditFeld1KeyPress(i, key); };
            edit->OnExit = [this, i] { EditFeld1Exit(i); };
        }
        DispoFieldsArrowsAsEnter(edit, edit->OnKeyPress);
        edit->SetBounds(origin.x() + 4, origin.y() + (i - 1) * step, cell.width() - 4,
                        cell.height() + 1);
        edit->raise();
        edit->hide();
    }
    (secondGame ? DispoEntryGuard2 : DispoEntryGuard1) = false;
    if (auto* first = findChild<TEdit*>(QStringLiteral("ed_1"))) {
        first->Show();
        first->SetFocus();
    }
}

void TFormBeschaffung::ButtonSTFelderClick()
{
    BitBtnStFelder->Hide();
    // The remaining-demand column as it stands, for a new round of orders.
    ListBoxABC->SetItems(StringGrid->Cols(2));
    ButtonFLoeschClick();
    makeDispoOrderFields(3, 1, std::clamp(Besch.Dispo.PeriodCount, 1, DispoMaxPeriods), false);
}

void TFormBeschaffung::EditFeld1KeyPress(int field, QChar& key)
{
    if (key != QChar(u'\r'))
        return;
    key = QChar();
    takeDispo1Order(field);
}

// Leaving an order field takes it as Enter does; a field left blank takes
// nothing.
void TFormBeschaffung::EditFeld1Exit(int field)
{
    if (dispoOrderFieldTyped(field))
        takeDispo1Order(field);
}

bool TFormBeschaffung::dispoOrderFieldTyped(int field) const
{
    const auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(field));
    return edit && !edit->isHidden() && !rtl::Trim(edit->Text()).isEmpty();
}

// The order field of a period with its whole number, also written into
// the print list.
TEdit* TFormBeschaffung::dispoOrderField(int field, int periods, int& q)
{
    auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(field));
    if (!edit || field < 1 || field > periods)
        return nullptr;
    q = DispoFieldsWholeNumber(edit->Text());
    if (field < PrintList1.size())
        PrintList1[field] = rtl::Format(QStringLiteral("%4d"), {q});
    return edit;
}

// An accepted order: its field goes, its cells are written, the next field
// comes. True after the last period, where no field stays open while
// "Werte übernehmen?" is asked; "No" opens the first one again.
bool TFormBeschaffung::dispoOrderTaken(TEdit* edit, int field, int periods,
                                       const QList<DispoCell>& cells)
{
    edit->hide();
    for (const DispoCell& c : cells)
        StringGrid->SetCells(c.col, c.row, c.text);
    if (field >= periods)
        return true;
    showDispoOrderField(field + 1, true);
    return false;
}

void TFormBeschaffung::showDispoOrderField(int field, bool byEnter)
{
    if (auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(field))) {
        edit->Show();
        if (byEnter)
            ui::FocusByEnter(edit);
        else
            edit->SetFocus();
    }
}

void TFormBeschaffung::takeDispo1Order(int field)
{
    // The field hiding or a box while the order is taken is no new exit.
    if (DispoEntryGuard1)
        return;
    const QScopedValueRollback<bool> running(DispoEntryGuard1, true);
    DispoState& d = Besch.Dispo;
    const int n = std::clamp(d.PeriodCount, 1, DispoMaxPeriods);
    int q = 0;
    TEdit* edit = dispoOrderField(field, n, q);
    if (!edit)
        return;
    d.UserOrder[field] = q;
    QString refusal;
    if (!DispoFieldsIsWholeNumber(edit->Text()))
        refusal = QStringLiteral("Nur ganze Zahlen zwischen 0 und 3000 eingeben");
    else if (q < d.Demand[field] - d.RunningStock)
        refusal = QStringLiteral("Negativer Lagerbestand ! Bitte Bestellmenge korrigieren !");
    else if (q > 3000)
        refusal = QStringLiteral("Maximale Bestellmenge: 3000 Stück ! Bitte korrigieren !");
    else if (q < 0)
        refusal = QStringLiteral("Nur ganze Zahlen zwischen 0 und 3000 eingeben");
    if (!refusal.isEmpty()) {
        ui::ShowMessage(kDispoFieldsOrderOf.arg(field) + refusal);
        edit->SetFocus();
        return;
    }
    StringGrid->SetCells(3, field, rtl::Format(QStringLiteral("%9d"), {q}));
    if (!dispoOrderTaken(edit, field, n, BookDispo1Order(d, field)))
        return;
    if (ui::ConfirmYesNo(kDispoFieldsTakeOver)) {
        hideDispoFields();
        PanelBedarfEin->Hide();
        ButtonD1Tab->Show();
        ButtonD1Ges->Show();
        ButtonD1TabClick();
        // The last order field went: the focus goes to the next output
        // step, not to a field or button that the next key would misuse.
        ButtonD1Ges->SetFocus();
        return;
    }
    // Again from period 1: the remaining demand as before the orders.
    StringGrid->SetCols(2, ListBoxABC->Items());
    for (int p = 1; p <= n; ++p) {
        d.RemainingNeed[p] = DispoFieldsWholeNumber(StringGrid->Cells(2, p));
        d.UserStock[p] = 0;
    }
    d.RunningStock = 0;
    d.UserOrderCount = 0;
    offerDispoOrdersAgain(n);
}

void TFormBeschaffung::Button2STFelderClick()
{
    DispoState& d = Besch.Dispo;
    if (BitBtn2STFelder->Caption() != kDispoFieldsOrderCaption) {
        ButtonFLoeschClick();
        BitBtn2STFelder->SetCaption(kDispoFieldsOrderCaption);
        BitBtn2STFelder->Hide();
        ButtonD2Tab->Show();
        ButtonD2Ges->Show();
        SpeedButton2->Show();
        ButtonD2TabClick();
        // The button went; the focus goes to the next output step.
        ButtonD2Ges->SetFocus();
        return;
    }
    ButtonFLoeschClick();
    // The entry starts at period 1 with nothing booked.
    RestartDispo2Orders(d);
    PanelBedarfEin->SetCaption(kDispoFieldsOrderTitle);
    PanelBedarfEin->Show();
    const int n = std::clamp(d.PlanPeriodCount, 1, DispoMaxPeriods);
    PrintList1 = {QStringLiteral(" ")};
    for (int i = 1; i <= n; ++i)
        PrintList1 << QStringLiteral(" ");
    makeDispoOrderFields(4, 2, n, true);
    // A period's demand shows once its order is booked: clicked again, the
    // button would let the player order period 1 anew knowing its demand.
    BitBtn2STFelder->SetEnabled(false);
}

void TFormBeschaffung::EditFeld2KeyPress(int field, QChar& key)
{
    if (key != QChar(u'\r'))
        return;
    key = QChar();
    takeDispo2Order(field);
}

void TFormBeschaffung::EditFeld2Exit(int field)
{
    if (dispoOrderFieldTyped(field))
        takeDispo2Order(field);
}

void TFormBeschaffung::takeDispo2Order(int field)
{
    if (DispoEntryGuard2)
        return;
    const QScopedValueRollback<bool> running(DispoEntryGuard2, true);
    DispoState& d = Besch.Dispo;
    const int n = std::clamp(d.PlanPeriodCount, 1, DispoMaxPeriods);
    int q = 0;
    TEdit* edit = dispoOrderField(field, n, q);
    if (!edit)
        return;
    QString refusal;
    // Letters are no order of 0: refused before the period's demand shows.
    if (!DispoFieldsIsWholeNumber(edit->Text()))
        refusal = QStringLiteral("Nur ganze Zahlen zwischen 0 und 7200 eingeben");
    else if (q > 7200)
        refusal = QStringLiteral("Maximale Bestellmenge: 7200 Stück ! Bitte korrigieren !");
    else if (q < 0)
        refusal = QStringLiteral("Nur ganze Zahlen zwischen 0 und 7200 eingeben");
    if (!refusal.isEmpty()) {
        ui::ShowMessage(kDispoFieldsOrderOf.arg(field) + refusal);
        edit->SetFocus();
        return;
    }
    if (!dispoOrderTaken(edit, field, n, UpdateDispo2Period(d, field, q)))
        return;
    if (ui::ConfirmYesNo(kDispoFieldsTakeOver)) {
        hideDispoFields();
        Memo->SetAlignment(MemoCenter->Alignment());
        showBeschTable(StringGrid, FinishDispo2(d));
        PanelStringGrid->Show();
        StringGrid->Show();
        BitBtn2STFelder->SetCaption(QStringLiteral("Optimum"));
        BitBtn2STFelder->SetEnabled(true);
        PanelBedarfEin->Hide();
        BitBtn2STFelder->SetFocus();
        return;
    }
    RestartDispo2Orders(d);
    offerDispoOrdersAgain(n);
}

// "Nein" to the take-over: the entry starts again at period 1. The orders
// taken stand in their fields as the game's figures, so a new order typed
// replaces the old one rather than being appended to it.
void TFormBeschaffung::offerDispoOrdersAgain(int periods)
{
    for (int i = 1; i <= periods; ++i)
        if (auto* edit = findChild<TEdit*>(QStringLiteral("ed_%1").arg(i)))
            edit->SetText(edit->Text());
    showDispoOrderField(1);
}
