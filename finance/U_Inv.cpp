// The frame of TFormInv: top bar, the grid panel with its three entry
// panels, the memo, creation, open and save, and leaving. Each screen has
// its panel and handlers in U_Inv_<screen>.cpp.
#include "finance/U_Inv.h"

#include "finance/U_InvStat.h"
#include "finance/allg_fkt.h"
#include "rtl/CurrencyText.h"
#include "rtl/Format.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/TopicFrame.h"
#include "shell/TopicLeave.h"
#include "shell/TopicState.h"
#include "shell/diagramme.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/FocusGuard.h"
#include "ui/Help.h"
#include "ui/TypedWork.h"

#include <QFocusEvent>
#include <QStyle>

InvFormState InvForm;
TFormInv* FormInv = nullptr;

// Assigning a value-initialized state puts every member back to its default initializer, including
// the currency texts and the data directory that FormCreate fills.
void InvFormState::Reset()
{
    *this = InvFormState{};
}

namespace {

const bool invFormResetRegistered = (RegisterStateReset([] { InvForm.Reset(); }), true);

const QString kInvLeaveQuestion =
    QStringLiteral("Wollen Sie den Programmteil Investitionsrechnung wirklich beenden?");

}  // namespace

TFormInv::TFormInv(QWidget* owner) : TForm(owner)
{
    SetUpTopicForm(*this, QStringLiteral("FormInv"), QStringLiteral("INVESTITIONSRECHNUNG"), 400);
    buildTopBar();
    // Stacked from the top in this order under the top bar.
    buildDynPanel();
    buildStatPanel();
    buildVerglPanel();
    buildKVPanel();
    placeMethodGroups();

    BlattDyn = NewSheetPanel(this, PanelBlatt, QStringLiteral("PanelBlatt"), alBottom, 200,
                             QStringLiteral("BlattDyn"));

    buildGridPanel();
    Memo = NewTopicMemo(this, [this] { MemoClick(); });
}

// The global is cleared only when it points to this form, so destroying some other TFormInv leaves
// a live FormInv pointer alone.
TFormInv::~TFormInv()
{
    if (FormInv == this)
        FormInv = nullptr;
}

void TFormInv::buildTopBar()
{
    PanelButton = ui::NewPanel(this, QStringLiteral("PanelButton"), alTop, 25);
    NewTopicBarButtons(PanelButton, kSlimTopicBar,
                       {BitBtnEnde, QStringLiteral("BitBtnEnde"),
                        QStringLiteral("Zurück zum aufrufenden Hauptprogramm"),
                        [this] { BitBtnEndeClick(); }},
                       {BitBtnHilfe, QStringLiteral("BitBtnHilfe"),
                        QStringLiteral("Aufruf der Hilfe zum Thema Investitionsrechnung"),
                        [this] { BitBtnHilfeClick(); }},
                       SpeedButton3, [this] { SpeedButton3Click(); });
    // Each button's left edge is the previous left plus its width plus 2. For example, 90 + 150 +
    // 2 = 242. The last button is 20 pixels wider for its longer caption.
    const ui::BarButtonSpec specs[] = {
        {ButtonDyn, "ButtonDyn", "DYNAMISCH", nullptr, 90, 1, 150, 23},
        {ButtonStat, "ButtonStat", "STATISCH", nullptr, 242, 1, 150, 23},
        {ButtonVergl, "ButtonVergl", "VERGLEICH", nullptr, 394, 1, 150, 23},
        {ButtonKostenVergleich, "ButtonKostenVergleich", "KOSTENVERGLEICH", nullptr, 546, 1, 170,
         23},
    };
    ui::NewBarButtons(PanelButton, specs);

    // Every switch passes the bar's question (ui::SwitchSubProgram).
    const auto sub = [this](const char* name, const char* about, void (TFormInv::*start)()) {
        return ui::SubProgramClick(this, {QString::fromUtf8(name), QString::fromUtf8(about), {}},
                                   [this, start] { (this->*start)(); });
    };
    ButtonDyn->OnClick =
        sub("DYNAMISCH", "zur dynamischen Investitionsrechnung", &TFormInv::ButtonDynClick);
    ButtonStat->OnClick =
        sub("STATISCH", "zur statischen Investitionsrechnung", &TFormInv::ButtonStatClick);
    ButtonVergl->OnClick =
        sub("VERGLEICH", "zum Vergleich statisch/dynamisch", &TFormInv::ButtonVerglClick);
    ButtonKostenVergleich->OnClick =
        sub("KOSTENVERGLEICH", "zum Kostenvergleich", &TFormInv::ButtonKostenVergleichClick);
}

void TFormInv::buildGridPanel()
{
    PanelStringGrid = ui::NewPanel(this, QStringLiteral("PanelStringGrid"), alClient);
    PanelStringGridTitel =
        ui::NewPanel(PanelStringGrid, QStringLiteral("PanelStringGridTitel"), alTop, 25);
    BitBtnAzurueck = ui::NewButton<TBitBtn>(PanelStringGridTitel, QStringLiteral("BitBtnAzurueck"),
                                            QStringLiteral("<"), 2, 1, 30, 23);
    BitBtnAVor = ui::NewButton<TBitBtn>(PanelStringGridTitel, QStringLiteral("BitBtnAVor"),
                                        QStringLiteral(">"), 34, 1, 30, 23);

    // One entry panel per entry kind: number, edits, kind group, "<" ">",
    // "Eingabe beenden". The kind group stacks its two items, so that each
    // is read whole beside the edits.
    auto entryPanel = [this](TPanel*& panel, TLabel*& number, const QString& name) {
        // Every entry panel is 62 pixels high and top-aligned inside the grid panel. Its number
        // label sits at y 4 and the "Investitionsalternative" caption at y 24.
        panel = ui::NewPanel(PanelStringGrid, name, alTop, 62);
        number = ui::NewControl<TLabel>(panel, name + QStringLiteral("Nr"));
        number->SetBounds(6, 4, 30, 18);
        TLabel* caption = ui::NewControl<TLabel>(panel, name + QStringLiteral("Alt"));
        caption->SetBounds(6, 24, 150, 18);
        caption->SetCaption(QStringLiteral("Investitionsalternative"));
    };
    // Each label sits at y 4 and its edit at y 22, at the same left. The 110-pixel edits step 115
    // apart: 160, 275, 390.
    auto edit = [](TPanel* parent, const QString& name, const char* caption, int left) {
        TLabel* l = ui::NewControl<TLabel>(parent, name + QStringLiteral("Label"));
        l->SetBounds(left, 4, 120, 18);
        l->SetCaption(QString::fromUtf8(caption));
        TEdit* e = ui::NewControl<TEdit>(parent, name);
        e->SetBounds(left, 22, 110, 22);
        return e;
    };
    auto group = [](TPanel* parent, const char* name, const char* caption, int left, int width,
                    const QStringList& items) {
        // The 1 passed with the items lays them out in a single column. Item 0 is selected from
        // the start, so a fresh panel always shows the first kind.
        TRadioGroup* g = ui::NewRadioGroup(parent, QString::fromLatin1(name),
                                           QString::fromUtf8(caption), 1, items);
        g->SetBounds(left, 0, width, 60);
        g->SetItemIndex(0);
        return g;
    };
    auto steps = [](TPanel* parent, const char* back, const char* next, TBitBtn*& b, TBitBtn*& n) {
        // "<" at 610 and ">" at 642 are 30 wide with a 2-pixel gap. The groups at 390 and 275 end
        // at 605 and 490, before the step buttons. "Eingabe beenden" follows at 676.
        b = ui::NewButton<TBitBtn>(parent, QString::fromLatin1(back), QStringLiteral("<"), 610, 18,
                                   30, 25);
        n = ui::NewButton<TBitBtn>(parent, QString::fromLatin1(next), QStringLiteral(">"), 642, 18,
                                   30, 25);
    };
    const QStringList unitItems{QStringLiteral("Fixkosten und Stückgrößen"),
                                QStringLiteral("Gesamtgrößen")};

    entryPanel(PanelInvEin, LabelInvNr, QStringLiteral("PanelInvEin"));
    EditInvSumme = edit(PanelInvEin, QStringLiteral("EditInvSumme"), "Investitionssumme:", 160);
    EditInvRestwert = edit(PanelInvEin, QStringLiteral("EditInvRestwert"), "Restwert: ", 275);
    RadioGroupDynArt = group(PanelInvEin, "RadioGroupDynArt", "Eingabe von: ", 390, 215,
                             {QStringLiteral("Ein-/Auszahlungen"), QStringLiteral("Überschüsse")});
    steps(PanelInvEin, "BitBtnInvZurueck", "BitBtnInvVor", BitBtnInvZurueck, BitBtnInvVor);
    ButtonInvEin = ui::NewButton<TButton>(PanelInvEin, QStringLiteral("ButtonInvEin"),
                                          QStringLiteral("Eingabe beenden"), 676, 18, 114, 25);

    entryPanel(PanelInvStatEin, LabelInvStatNr, QStringLiteral("PanelInvStatEin"));
    EditStatSumme =
        edit(PanelInvStatEin, QStringLiteral("EditStatSumme"), "Investitionssumme:", 160);
    RadioGroupStatArt =
        group(PanelInvStatEin, "RadioGroupStatArt", "Eingabe von", 275, 215, unitItems);
    steps(PanelInvStatEin, "BitBtnStatInvZurueck", "BitBtnStatInvVor", BitBtnStatInvZurueck,
          BitBtnStatInvVor);
    ButtonInvStatEin = ui::NewButton<TButton>(PanelInvStatEin, QStringLiteral("ButtonInvStatEin"),
                                              QStringLiteral("Eingabe beenden"), 676, 18, 114, 25);

    entryPanel(PanelInvVerglEin, LabelInvVerglNr, QStringLiteral("PanelInvVerglEin"));
    EditVerglSumme =
        edit(PanelInvVerglEin, QStringLiteral("EditVerglSumme"), "Investitionssumme:", 160);
    EditVerglRestwert =
        edit(PanelInvVerglEin, QStringLiteral("EditVerglRestwert"), "Restwert: ", 275);
    RadioGroup1 = group(PanelInvVerglEin, "RadioGroup1", "Eingabe von", 390, 215, unitItems);
    steps(PanelInvVerglEin, "BitBtn3", "BitBtn2", BitBtn3, BitBtn2);
    Button1 = ui::NewButton<TButton>(PanelInvVerglEin, QStringLiteral("Button1"),
                                     QStringLiteral("Eingabe beenden"), 676, 18, 114, 25);

    // The grid panel stays hidden until showTable or an entry screen shows it.
    StringGrid = NewResultGrid(PanelStringGrid);
    PanelStringGrid->Hide();

    BitBtnAzurueck->OnClick = [this] { BitBtnAzurueckClick(); };
    BitBtnAVor->OnClick = [this] { BitBtnAVorClick(); };
    RadioGroupDynArt->OnClick = [this] { RadioGroupDynArtClick(); };
    BitBtnInvZurueck->OnClick = [this] { BitBtnInvZurueckClick(); };
    BitBtnInvVor->OnClick = [this] { BitBtnInvVorClick(); };
    ButtonInvEin->OnClick = [this] { ButtonInvEinClick(); };
    RadioGroupStatArt->OnClick = [this] { RadioGroupStatArtClick(); };
    BitBtnStatInvZurueck->OnClick = [this] { BitBtnStatInvZurueckClick(); };
    BitBtnStatInvVor->OnClick = [this] { BitBtnStatInvVorClick(); };
    ButtonInvStatEin->OnClick = [this] { ButtonInvStatEinClick(); };
    RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    StringGrid->OnKeyPress = [this](QChar& key) { StringGridKeyPress(key); };
    // Shift-click switches the grid to Courier New and Ctrl-click to Arial. With both keys held,
    // Arial wins because it is set last.
    StringGrid->OnMouseDown = [this](TMouseButton, TShiftState shift, int, int) {
        if (shift & ssShift)
            StringGrid->SetFontName(QStringLiteral("Courier New"));
        if (shift & ssCtrl)
            StringGrid->SetFontName(QStringLiteral("Arial"));
    };
    // Leaving the open dynamic entry ends it, as "Eingabe beenden" does.
    PanelStringGrid->OnExit = [this] {
        // Only the dynamic entry ends on exit. The static and comparison entries stay open until
        // their own button is pressed.
        if (PanelStringGrid->Visible() && PanelInvEin->Visible())
            ButtonInvEinClick();
    };
    // Enter moves from sum to residual and from residual into the grid. The static panel has no
    // residual, so Enter in its sum goes straight to the grid.
    EditInvSumme->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditInvRestwert, key); };
    EditInvRestwert->OnKeyPress = [this](QChar& key) { enterGridOnEnter(key); };
    EditStatSumme->OnKeyPress = [this](QChar& key) { enterGridOnEnter(key); };
    EditVerglSumme->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditVerglRestwert, key); };
    EditVerglRestwert->OnKeyPress = [this](QChar& key) { enterGridOnEnter(key); };
    // Tab into the entry grid starts at its first entry cell too.
    ui::OnFocusByTab(StringGrid, [this] {
        // Only an editable grid (an entry) jumps to its first entry cell. A result table keeps the
        // cell the user tabbed to.
        if (StringGrid->HasOption(goEditing))
            toFirstEntryCell();
    });
}

// --- creation ---------------------------------------------------------------

void TFormInv::ScaleToScreen(QSize screen)
{
    FitSmallScreen(screen);
}

void TFormInv::FormCreate()
{
    // Scaling runs before the position and window state are set, and HideScreens and HideOutputs
    // run before the base FormCreate. The form therefore starts with only the entry choices of
    // each method visible.
    ScaleToScreen(ui::ScreenSize());
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);
    InvForm.InvCurrency = rtl::CurrencySign();
    // For example, a currency sign "€" gives "(€)".
    InvForm.InvCurrencyParen = QStringLiteral("(") + InvForm.InvCurrency + QStringLiteral(")");
    SetHelpFile(rtl::JoinPath(TopicProgramDir(), QStringLiteral("qwix4.hlp")));
    InvForm.InvDataDir = rtl::JoinPath(TopicDataDir(), QStringLiteral("daten/invest"));
    ChartQuitConfirmed = false;
    // Only the maximum depreciation rate is kept from the settings. The lines read for printing go
    // into InvPrintLines through the pointer.
    AfaMaxRate =
        ReadAfaSettings(rtl::JoinPath(TopicProgramDir(), QStringLiteral("AfA.ini")), &InvPrintLines)
            .maxRate;
    HideScreens();
    HideOutputs();
    TForm::FormCreate();
}

// --- frame routines -----------------------------------------------------------

bool TFormInv::startNewCase()
{
    // A declined question leaves everything as it was and returns false.
    if (!ui::ConfirmStartOver(this))
        return false;
    InvData.Reset();
    entryCells_.clear();
    // The choices go back without their handlers: none may enter, evaluate
    // or show a table of the case just dropped.
    for (TRadioGroup* g : {RadioGroupEinAus, RadioGroupDynArt, RadioGroupStatEinAus,
                           RadioGroupStatArt, RadioGroupVerglEinAus, RadioGroup1, RadioGroupExkurs})
        setChoice(g, 0);
    // Index -1 leaves these two groups with no item selected, unlike the others, which go back to
    // item 0.
    setChoice(RadioGroupAbschr, -1);
    setChoice(RadioGroupVerglExkurs, -1);
    LabelDynAbschrWert->SetCaption(QStringLiteral(" "));
    // Unlocks the six count and term spin edits for the new case, then marks the work kept, so
    // nothing of the dropped case counts as unsaved.
    lockCounts(false);
    ui::MarkWorkKept(this);
    return true;
}

void TFormInv::setChoice(TRadioGroup* group, int item)
{
    // The handler is moved out and nulled before the index changes, so SetItemIndex cannot start a
    // click, then it is put back. This is the only way choices are set without their side effects.
    const auto click = std::move(group->OnClick);
    group->OnClick = nullptr;
    group->SetItemIndex(item);
    group->OnClick = click;
}

void TFormInv::lockCounts(bool locked)
{
    // Disables or enables all six spin edits at once. Callers lock them while a case's figures
    // depend on the counts.
    for (TSpinEdit* s : {SpinEditInvZahl, SpinEditInvZeit, SpinEditStat1, SpinEditStat2,
                         SpinEditVerglZahl, SpinEditVerglZeit})
        s->SetEnabled(!locked);
}

void TFormInv::ownCounts(TSpinEdit* count, TSpinEdit* term)
{
    // A raised count takes effect with the next "Eingabe"; a lowered one
    // drops the figures beyond it at once.
    count->SetCountRule(
        {.held = [] { return InvData.AlternativeCount; },
         .take =
             [this](int n) {
                 // Only a lowered count acts here: the figures beyond the new count are dropped
                 // and the work is marked as typed. A raised count changes nothing until the next
                 // entry.
                 if (n < InvData.AlternativeCount) {
                     InvLowerCounts(InvData, n, InvData.InvYears);
                     ui::MarkWorkTyped(this);
                 }
             },
         .holdsFigures = [](int k) { return InvFirstAlternativeLost(InvData, k - 1) == k; },
         .dropItem = nullptr,
         .question =
             [](int first, int) {
                 // first is one past the new count, so first - 1 is the count asked for. For
                 // example, going from 4 to 2 names the first alternative that actually holds
                 // figures among those dropped.
                 const InvestData& d = InvData;
                 const int lostAlt = InvFirstAlternativeLost(d, first - 1);
                 return QStringLiteral("Die Anzahl der Investitionsalternativen wird von %1 auf %2 "
                                       "verringert:\ndie Eingaben der %3. Alternative%4 gehen "
                                       "verloren.\nWollen Sie trotzdem fortfahren?")
                     .arg(d.AlternativeCount)
                     .arg(first - 1)
                     .arg(lostAlt)
                     .arg(lostAlt < d.AlternativeCount ? QStringLiteral(" und der folgenden")
                                                       : QString());
             }});
    term->SetCountRule(
        {.held = [] { return InvData.InvYears; },
         .take =
             [this](int n) {
                 // Without alternatives there are no figures to drop, so a lowered term changes
                 // nothing in the data.
                 if (InvData.AlternativeCount > 0 && n < InvData.InvYears) {
                     InvLowerCounts(InvData, InvData.AlternativeCount, n);
                     ui::MarkWorkTyped(this);
                 }
             },
         .holdsFigures = [](int k) { return InvYearsLostHoldFigures(InvData, k - 1); },
         .dropItem = nullptr,
         .question =
             [](int first, int) {
                 return QStringLiteral("Die Laufzeit wird von %1 auf %2 Jahre verringert:\ndie "
                                       "Eingaben der späteren Jahre gehen verloren.\nWollen Sie "
                                       "trotzdem fortfahren?")
                     .arg(InvData.InvYears)
                     .arg(first - 1);
             }});
}

bool TFormInv::lowerCountsRefused(TSpinEdit* count, TSpinEdit* term, TRadioGroup* payments)
{
    // The count is asked first. If it is refused, the term's question is not asked at all, by
    // short-circuit.
    if (!count->TakeCount() || !term->TakeCount())
        return true;
    return constantChoiceRefused(payments);
}

bool TFormInv::constantChoiceRefused(TRadioGroup* payments)
{
    // Year 1 stands for every year of a constant entry: the later years'
    // figures go, as with a lowered term.
    InvestData& d = InvData;
    // There is nothing to ask, and the check is not refused, when there is no case, when the
    // choice is not "constant" (item 0), when the case already has constant payments, or when no
    // later year holds figures.
    if (d.AlternativeCount <= 0 || payments->ItemIndex() != 0 || !d.PaymentsVary ||
        !InvYearsLostHoldFigures(d, 1))
        return false;
    if (ui::ConfirmDropping(QStringLiteral("Bei konstanten Ein-/Auszahlungen gilt das 1. Jahr für "
                                           "jedes Jahr:\ndie Eingaben der späteren Jahre gehen "
                                           "verloren.\nWollen Sie trotzdem fortfahren?"))) {
        InvKeepYearOneOnly(d);
        // The case is one of constant payments now: a save or an
        // evaluation that asked goes on with it.
        d.PaymentsVary = 0;
        // A constant case has a single entry row (year 1), matching PaymentsVary 0.
        d.InvEntryRows = 1;
        ui::MarkWorkTyped(this);
        return false;
    }
    // "Nein": the choice of the figures on screen, every figure kept.
    setChoice(payments, 1);
    ui::SetFocusTo(payments);
    return true;
}

bool TFormInv::countsDifferFromCase(TSpinEdit* count, TSpinEdit* term, TRadioGroup* payments)
{
    if (lowerCountsRefused(count, term, payments))
        return true;
    QWidget* differs = nullptr;
    QString what, back;
    // For example, 1 gives "1 Jahr" and 5 gives "5 Jahre".
    const auto years = [](int n) {
        return QString::number(n) + (n == 1 ? QStringLiteral(" Jahr") : QStringLiteral(" Jahre"));
    };
    // Only the first difference found is reported, checked in the order count, term, payment kind.
    if (count->Value() != InvData.AlternativeCount) {
        differs = count;
        what = QStringLiteral("Die Anzahl der Investitionsalternativen (%1) stimmt nicht mit der "
                              "Eingabe (%2) überein.")
                   .arg(count->Value())
                   .arg(InvData.AlternativeCount);
        back = QStringLiteral("die Anzahl wieder auf %1 stellen").arg(InvData.AlternativeCount);
    } else if (term->Value() != InvData.InvYears) {
        differs = term;
        what = QStringLiteral("Die Laufzeit (%1) stimmt nicht mit der Eingabe (%2) überein.")
                   .arg(years(term->Value()), years(InvData.InvYears));
        back = QStringLiteral("die Laufzeit wieder auf %1 stellen").arg(years(InvData.InvYears));
    } else if ((payments->ItemIndex() == 1) != (InvData.PaymentsVary != 0)) {
        differs = payments;
        const QStringList items = payments->Items();
        // QStringList::value gives an empty text for an index the group lacks, so a missing item
        // yields empty quotes instead of a crash.
        const QString entered = items.value(InvData.PaymentsVary ? 1 : 0);
        what = QStringLiteral("Ein-/Auszahlungen \"%1\" stimmt nicht mit der Eingabe (\"%2\") "
                              "überein.")
                   .arg(items.value(payments->ItemIndex()), entered);
        back = QStringLiteral("wieder \"%1\" wählen").arg(entered);
    }
    if (!differs)
        return false;
    // What differs, and the two ways on: an entry for the setting on
    // screen, or the setting of the case entered.
    ui::ShowMessage(QStringLiteral("Eingabefehler!\n") + what +
                    QStringLiteral("\nBitte mit \"Eingabe\" die Daten dazu eingeben oder ") + back +
                    QStringLiteral("."));
    // A radio group takes focus on its first button. Any other control takes it directly.
    if (differs == payments)
        ui::FocusFirstIn(payments);
    else
        ui::SetFocusTo(differs);
    return true;
}

void TFormInv::showEntryRefusal(const InvEntryRefusal& r, TEdit* sum, TEdit* residual,
                                TRadioGroup* kind)
{
    ui::ShowMessage(r.message);
    // A sum refusal focuses the sum. A residual refusal focuses the residual only where the panel
    // has one (the static panel passes none). A cell refusal goes on below.
    switch (r.place) {
    case InvEntryRefusal::Place::Sum:
        sum->SetFocus();
        return;
    case InvEntryRefusal::Place::Residual:
        if (residual)
            residual->SetFocus();
        return;
    case InvEntryRefusal::Place::Cell:
        break;
    }
    // A cell of the other kind of entry (kept from before a switch).
    if (kind && (r.col < StringGrid->FixedCols() || r.col >= StringGrid->ColCount())) {
        // Toggles between the two kinds (0 and 1) without the click handler, then rebuilds the
        // grid for that kind, so that the refused cell exists before it is focused.
        const int item = 1 - kind->ItemIndex();
        setChoice(kind, item);
        if (kind == RadioGroupDynArt)
            applyDynamicKind();
        else
            applyStaticKind(kind);
    }
    StringGrid->FocusCell(r.col, r.row);
}

bool TFormInv::kindChoiceRefused(TRadioGroup* kind, const InvRefusal& refused, TEdit* sum,
                                 TEdit* residual)
{
    // An empty refusal means the new kind was accepted.
    if (!refused)
        return false;
    // Takes the kind choice back first. showEntryRefusal may then toggle once more if the refused
    // cell lies among the other kind's columns.
    setChoice(kind, 1 - kind->ItemIndex());
    showEntryRefusal(*refused, sum, residual, kind);
    return true;
}

bool TFormInv::emptyAlternativeShown(int alt, TLabel* number, TEdit* sum,
                                     const std::function<void()>& show)
{
    // An alternative of 0 or below means none lacks its entries.
    if (alt <= 0)
        return false;
    ui::ShowMessage(
        QStringLiteral("Für die %1. Investitionsalternative fehlen die Eingaben!").arg(alt));
    // The empty alternative becomes current before show runs, so the panel it builds holds that
    // alternative's figures.
    InvData.CurrentAlternative = alt;
    number->SetCaption(alternativeNumber());
    show();
    sum->SetFocus();
    return true;
}

void TFormInv::HideOutputs()
{
    // Hides every output, including the grid's "<" and ">".
    for (QWidget* w : std::initializer_list<QWidget*>{Memo, PanelStringGrid, PanelInvEin,
                                                      PanelInvStatEin, PanelInvVerglEin, PanelBlatt,
                                                      BlattDyn, BitBtnAzurueck, BitBtnAVor})
        w->hide();
    // These six labels are shown again here, so any output that hid them gets them back on the
    // next reset.
    for (TLabel* l : {LabelDynSumme, LabelDynSummeWert, LabelDynKapital, LabelDynKapitalWert,
                      LabelDynNr, LabelDynAlt})
        l->Show();
}

void TFormInv::HideScreens()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             PanelDyn, PanelDynAus, RadioGroupExkurs, BitBtnAzurueck, BitBtnAVor, BitBtnDynGraf,
             PanelInvEin, PanelInvStatEin, PanelInvVerglEin, PanelStat, PanelStatAus, PanelVergl,
             PanelVerglAus, PanelKV, PanelKVEin, PanelKVAus})
        w->hide();
    PanelDynEin->Show();
    PanelStatEin->Show();
    PanelVerglEin->Show();
}

void TFormInv::fitScreenPanel(TPanel* screen, TPanel* title, TPanel* part)
{
    // The 2 extra pixels give room below the two stacked panels. For example, 25 + 100 gives 127.
    screen->SetHeight(title->Height() + part->Height() + 2);
}

void TFormInv::showMemo(const QStringList& lines)
{
    Memo->SetLines(lines);
    Memo->Show();
}

void TFormInv::clearGrid()
{
    for (int c = 0; c < StringGrid->ColCount(); ++c)
        for (int r = 0; r < StringGrid->RowCount(); ++r)
            StringGrid->SetCells(c, r, QString());
}

void TFormInv::showTable(const InvGridTable& t)
{
    PanelStringGridTitel->SetCaption(t.title);
    // goEditing is left out, so a result table is read-only. The grid's Enter and Tab handlers,
    // which check for editing, then leave it alone.
    StringGrid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine |
                           goRangeSelect);
    StringGrid->SetColCount(t.colCount);
    StringGrid->SetRowCount(t.rowCount());
    // At least one row and one column stay unfixed. For example, one row with fixedRows 1 gives 0
    // fixed rows. The max with 0 covers an empty table.
    StringGrid->SetFixedRows(std::min(t.fixedRows, std::max(0, t.rowCount() - 1)));
    StringGrid->SetFixedCols(std::min(t.fixedCols, std::max(0, t.colCount - 1)));
    StringGrid->SetDefaultColWidth(t.defaultColWidth);
    // Widths past colCount are ignored, and columns without a width keep the default width.
    for (int c = 0; c < t.colWidths.size() && c < t.colCount; ++c)
        StringGrid->SetColWidths(c, t.colWidths[c]);
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.colCount; ++c)
            StringGrid->SetCells(c, r, t.rows[r].value(c));
    // Large figures need more room than the table's widths give.
    StringGrid->WidenColsToText();
    PanelStringGrid->Show();
    // The sheet below holds the note of one alternative's method detail,
    // which shows it again with its own table; no other table keeps it.
    PanelBlatt->Hide();
    BlattDyn->hide();
}

void TFormInv::resetEntryCells(int width)
{
    // Takes the grid's current texts as the entry's stored cells. Each row is padded with empty
    // texts up to width; longer rows are kept whole.
    entryCells_.clear();
    for (int r = 0; r < StringGrid->RowCount(); ++r) {
        QStringList row = StringGrid->Rows(r);
        while (row.size() < width)
            row.append(QString());
        entryCells_.append(row);
    }
}

void TFormInv::showEntryCells()
{
    // Writes back only the cells the grid currently has room for. Stored cells outside it stay
    // stored.
    for (int r = 0; r < entryCells_.size() && r < StringGrid->RowCount(); ++r)
        for (int c = 0; c < entryCells_[r].size() && c < StringGrid->ColCount(); ++c)
            StringGrid->SetCells(c, r, entryCells_[r][c]);
}

InvEntryTexts TFormInv::entryTexts(TEdit* sum, TEdit* residual) const
{
    InvEntryTexts t;
    t.sum = sum->Text();
    // A panel without a residual edit passes null and gets an empty residual text.
    t.residual = residual ? residual->Text() : QString();
    // Starts from the stored cells, so that cells outside the grid, such as the columns of the
    // other entry kind, survive. Only the cells the grid shows are then read from it.
    t.cells = entryCells_;
    for (int r = 0; r < StringGrid->RowCount() && r < t.cells.size(); ++r)
        for (int c = 0; c < StringGrid->ColCount() && c < t.cells[r].size(); ++c)
            t.cells[r][c] = StringGrid->Cells(c, r);
    return t;
}

void TFormInv::writeEntryTexts(const InvEntryTexts& t, TEdit* sum, TEdit* residual)
{
    // Only texts that differ are written, so unchanged edits and cells are not set again.
    if (sum->Text() != t.sum)
        sum->SetText(t.sum);
    if (residual && residual->Text() != t.residual)
        residual->SetText(t.residual);
    entryCells_ = t.cells;
    for (int r = 0; r < t.cells.size() && r < StringGrid->RowCount(); ++r)
        for (int c = 0; c < t.cells[r].size() && c < StringGrid->ColCount(); ++c)
            if (StringGrid->Cells(c, r) != t.cells[r][c])
                StringGrid->SetCells(c, r, t.cells[r][c]);
}

void TFormInv::toFirstEntryCell()
{
    // Both are held to the first cell that is not fixed.
    StringGrid->MoveTo(0, 0);
}

void TFormInv::orderEntryTabs(QWidget* lastEdit, TRadioGroup* kind, QWidget* back, QWidget* next,
                              QWidget* done)
{
    // Tab order runs from the last edit into the grid, through each kind button in turn, then to
    // "<", ">" and "Eingabe beenden".
    QList<QWidget*> chain{lastEdit, StringGrid};
    for (int i = 0; i < kind->Items().size(); ++i)
        chain << kind->Button(i);
    chain << back << next << done;
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TFormInv::enterGridOnEnter(QChar& key)
{
    // On Enter the grid cursor is placed on the first entry cell before FocusOnEnter moves the
    // focus there.
    if (key == QChar(u'\r'))
        toFirstEntryCell();
    ui::FocusOnEnter(StringGrid, key);
}

bool TFormInv::stepAlternative(int direction)
{
    // Steps stay within 1..AlternativeCount. For example, at alternative 1 with direction -1 the
    // step gives 0, and the call returns false with nothing changed.
    const int next = InvData.CurrentAlternative + direction;
    if (next < 1 || next > InvData.AlternativeCount)
        return false;
    InvData.CurrentAlternative = next;
    return true;
}

QString TFormInv::alternativeNumber() const
{
    // The number is padded to width 2. For example, 3 gives " 3." and 12 gives "12.".
    return rtl::Format(QStringLiteral("%2d"), {InvData.CurrentAlternative}) + QStringLiteral(".");
}

bool TFormInv::readRate(TEdit* edit, double& value)
{
    // An empty edit, or one holding a single space, is set to "0" and so reads as rate 0. The
    // return value tells only whether the trimmed text parsed.
    if (edit->Text().isEmpty() || edit->Text() == QStringLiteral(" "))
        edit->SetText(QStringLiteral("0"));
    return rtl::TryStrToFloat(rtl::Trim(edit->Text()), value);
}

bool TFormInv::entryRestartRefused(TRadioGroup* group)
{
    // With no typed work at stake, the restart goes ahead without a question.
    if (!ui::HasTypedWork(this))
        return false;
    // On "Ja" the work stays marked as typed, because the stored alternatives still hold unsaved
    // figures.
    if (ui::ConfirmStartOver(this)) {
        // The stored alternatives stay, and they are not saved either.
        ui::MarkWorkTyped(this);
        return false;
    }
    const auto click = std::move(group->OnClick);
    group->OnClick = nullptr;
    // On "Nein" the group is toggled back between its two items without its handler, undoing the
    // click that asked.
    group->SetItemIndex(1 - group->ItemIndex());
    group->OnClick = click;
    return true;
}

bool TFormInv::takeCalcRate(TEdit* edit, double& value)
{
    // A blank text (spaces only) is caught here with its own message, before readRate could turn
    // it into 0.
    if (rtl::Trim(edit->Text()).isEmpty()) {
        ui::ShowMessage(QStringLiteral("Bitte den Kalkulationszinsfuß eingeben!"));
        edit->SetFocus();
        return false;
    }
    if (readRate(edit, value) && InvRateInRange(value))
        return true;
    ui::ShowMessage(InvCalcRateRefusal());
    edit->SetFocus();
    return false;
}

bool TFormInv::calcRateTypedWrong(TEdit* edit)
{
    double rate = 0;
    // An empty rate counts as not wrongly typed. Otherwise takeCalcRate decides and shows its own
    // message.
    if (rtl::Trim(edit->Text()).isEmpty())
        return false;
    return !takeCalcRate(edit, rate);
}

bool TFormInv::rateSavable(TEdit* edit, const QString& refusal)
{
    double rate = 0;
    // Unlike takeCalcRate, an empty edit here reads as 0 and is then checked by InvRateInRange.
    if (readRate(edit, rate) && InvRateInRange(rate))
        return true;
    ui::ShowMessage(refusal);
    edit->SetFocus();
    return false;
}

// --- open and save -------------------------------------------------------------

void TFormInv::prepareFileDialog(ui::TFileDialog& dialog, const QString& kind, const QString& ext)
{
    dialog.FileName.clear();
    dialog.InitialDir = InvForm.InvDataDir;
    // The filter has the form "<kind>|*.<ext>", with a single entry.
    dialog.Filter = kind + QStringLiteral("|*.") + ext;
    dialog.DefaultExt = ext;
}

bool TFormInv::openInvestFile(const QString& kind, const QString& ext, InvFigureKind figures)
{
    prepareFileDialog(OpenDialog, kind, ext);
    // A cancelled dialog also shows the message that the file cannot be loaded.
    if (!OpenDialog.Execute()) {
        ui::ShowMessage(QStringLiteral("Datei kann nicht geladen werden!"));
        return false;
    }
    // The opened case replaces the one on screen: typed figures not saved
    // go only on the user's "Ja". Asked once the file is chosen, so that a
    // cancelled dialog leaves the work and its mark as they were.
    if (const QString other = InvFileOfOtherScreen(OpenDialog.FileName, ext); !other.isEmpty()) {
        ui::ShowMessage(other);
        return false;
    }
    // Recorded before the question, so that a failed load can restore the typed mark the question
    // may have changed.
    const bool atStake = ui::HasTypedWork(this);
    if (!ui::ConfirmStartOver(this, ui::OpenOverWorkQuestion()))
        return false;
    const QString previous = InvData.InvFileName;
    // The new file name is set before loading and put back if the load fails.
    InvData.InvFileName = OpenDialog.FileName;
    const InvFileResult r = LoadInvestFile(InvData, OpenDialog.FileName, figures);
    if (!r.ok) {
        // The case on screen stays, and with it what is at stake.
        InvData.InvFileName = previous;
        if (atStake)
            ui::MarkWorkTyped(this);
        ui::ShowMessage(r.message);
    } else {
        ui::MarkWorkKept(this);
    }
    return r.ok;
}

void TFormInv::saveInvestFile(const QString& kind, const QString& ext, InvFigureKind figures,
                              const std::function<void()>& takeScreen)
{
    prepareFileDialog(SaveDialog, kind, ext);
    if (!SaveDialog.Execute())
        return;  // a cancel says nothing and changes nothing
    // The screen's values are taken into InvData only after a file is chosen, so a cancel leaves
    // InvData untouched.
    takeScreen();
    // Written only as a case this screen opens again.
    const InvFileResult r = SaveInvestFile(InvData, SaveDialog.FileName, figures);
    if (r.ok) {
        InvData.InvFileName = SaveDialog.FileName;
        ui::MarkWorkKept(this);
    }
    // The result message is shown on success and on failure alike. Only a success takes the file
    // name and marks the work kept.
    ui::ShowMessage(r.message);
}

// --- grid keys -------------------------------------------------------------------

void TFormInv::StringGridKeyPress(QChar& key)
{
    // Only the entry grids fill and move on Enter; a result table stays.
    if (key != QChar(u'\r') || !StringGrid->HasOption(goEditing))
        return;
    // For example, with one fixed row, Enter in row 1 of column 2 copies that text into every
    // empty cell of column 2 below it. The cursor then moves down one row. From the last row it
    // goes to the next column's first data row, and from the last cell to the visible panel's
    // "Eingabe beenden".
    const int c = StringGrid->Col(), r = StringGrid->Row();
    const int firstData = StringGrid->FixedRows();
    // Enter in the first data row fills the empty cells below with it.
    if (r == firstData)
        for (int row = r + 1; row < StringGrid->RowCount(); ++row)
            if (rtl::Trim(StringGrid->Cells(c, row)).isEmpty())
                StringGrid->SetCells(c, row, StringGrid->Cells(c, r));
    if (r + 1 < StringGrid->RowCount()) {
        StringGrid->MoveTo(c, r + 1);
    } else if (c + 1 < StringGrid->ColCount()) {
        StringGrid->MoveTo(c + 1, firstData);
    } else {
        // The done button is that of the dynamic panel, else the static panel, else the comparison
        // panel.
        TButton* done = PanelInvEin->Visible()       ? ButtonInvEin
                        : PanelInvStatEin->Visible() ? ButtonInvStatEin
                                                     : Button1;
        done->SetFocus();
    }
    // Clearing the key stops the grid from handling Enter again after it has been moved.
    key = QChar();
}

// --- grid panel "<" and ">" ----------------------------------------------------

void TFormInv::stepOutput(int direction)
{
    // At either end of the alternatives nothing is redrawn.
    if (stepAlternative(direction))
        ShowAlternativeOnView();
}

void TFormInv::ShowAlternativeOnView()
{
    // Redraws whichever output is open for the new current alternative. On the dynamic screen that
    // is the chosen detail table while its method group is visible, else the tax table rows.
    if (PanelDynAus->Visible() && PanelDyn->Visible()) {
        if (RadioGroupExkurs->Visible())
            RadioGroupExkursClick();
        else
            showTaxTableRows();
    } else if (PanelStatAus->Visible() && PanelStat->Visible()) {
        showTable(StaticTable(InvData, InvForm.InvCurrency));
    } else if (PanelVerglAus->Visible() && PanelVergl->Visible()) {
        RadioGroupVerglExkursClick();
    }
    // Both number labels are updated in every case, even when no output was open.
    LabelDynNr->SetCaption(alternativeNumber());
    LabelVerglNr->SetCaption(alternativeNumber());
}

void TFormInv::BitBtnAVorClick()
{
    stepOutput(1);
}

void TFormInv::BitBtnAzurueckClick()
{
    stepOutput(-1);
}

// --- leaving -------------------------------------------------------------------

bool TFormInv::confirmLeave()
{
    // ChartQuitConfirmed goes along with the question to ConfirmTopicLeave, which receives it.
    return ConfirmTopicLeave(kInvLeaveQuestion, ChartQuitConfirmed);
}

void TFormInv::BitBtnEndeClick()
{
    LeaveTopicByEndButton(*this, [this] { return confirmLeave(); });
}

void TFormInv::FormClose(TCloseAction& action)
{
    // The base close runs only when TopicCloseAllowed permits it.
    if (TopicCloseAllowed(
            ChartQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}

void TFormInv::FormHide()
{
    // The memo is hidden before the base class hides the form.
    Memo->Hide();
    TForm::FormHide();
}

void TFormInv::MemoClick()
{
    Memo->Hide();
}

void TFormInv::BitBtnHilfeClick()
{
    // Help opens at context 400, the same number passed to SetUpTopicForm in the constructor. The
    // speed button below opens context 10.
    ui::InvokeHelp(HelpFile(), 400);
}

void TFormInv::SpeedButton3Click()
{
    ui::InvokeHelp(HelpFile(), 10);
}
