// The frame of TFormFinanz: top bar, the sub-programs' panels, the shared
// result area, creation and leaving. Each built sub-program has its panel
// and handlers in a file of its own (U_finanz_<name>.cpp).
#include "finance/U_finanz.h"

#include "shell/TopicFrame.h"
#include "shell/TopicLeave.h"

#include "finance/FinanzGrid.h"
#include "finance/allg_fkt.h"
#include "rtl/CurrencyText.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/TopicState.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"
#include "ui/Help.h"
#include "ui/TypedWork.h"

#include <QStyle>

#include <algorithm>

// The topic's one shared state; Reset and the registration below return it to its defaults, and
// FormCreate fills its currency suffix and data folder.
FinanzState Finanz;
// Passed to ConfirmTopicLeave and TopicCloseAllowed when leaving. FormCreate sets it back to
// false, so a newly created form asks again.
bool FinanzQuitConfirmed = false;
// Cleared by the destructor only while it still points at that form.
TFormFinanz* FormFinanz = nullptr;

// Assigning a default-built state puts every member back to its declared initializer, including
// arrays and strings.
void FinanzState::Reset()
{
    *this = FinanzState{};
}

namespace {

// The comma expression runs RegisterStateReset once during static initialisation; the bool exists
// only so the call has somewhere to happen.
const bool finanzResetRegistered = (RegisterStateReset([] { Finanz.Reset(); }), true);

const QString kFinanzLeaveQuestion =
    QStringLiteral("Wollen Sie den Programmteil Finanzierung wirklich beenden?");

}  // namespace

namespace {

// Set on a field the user typed into; cleared when its sub-program starts over.
constexpr const char* kFinanzTypedProperty = "finanz.typed";

// True only when the field was typed into since its last drop and its trimmed text differs from
// the trimmed start text. For example, start "0" and a field retyped as " 0 " gives false, so
// nothing is asked.
bool finanzHoldsTyped(const TEdit* edit, const QString& startText)
{
    return edit->property(kFinanzTypedProperty).toBool() &&
           edit->Text().trimmed() != startText.trimmed();
}

}  // namespace

// The panels must exist before the typed-flag loop below, since that loop only finds line edits
// already built.
TFormFinanz::TFormFinanz(QWidget* owner) : TForm(owner)
{
    SetUpTopicForm(*this, QStringLiteral("FormFinanz"), QStringLiteral("Finanzierung"), 300);
    buildTopBar();
    // Stacked from the top in this order under the top bar.
    buildEigenPanel();
    buildAbschrPanel();
    buildBilanzPanel();
    buildFremdPanel();
    buildResultArea();
    // Each field knows whether the user typed it, so a sub-program's start
    // over asks only for figures it would drop, whatever another
    // sub-program opened or saved since.
    // (findChildren<TEdit*> would also bring the line edits inside spin
    // edits and grids: the controls have no meta-object of their own.)
    for (QLineEdit* line : findChildren<QLineEdit*>())
        if (auto* edit = dynamic_cast<TEdit*>(line))
            QObject::connect(edit, &QLineEdit::textEdited, edit,
                             [edit] { edit->setProperty(kFinanzTypedProperty, true); });
}

// The global is left alone when it already names another form.
TFormFinanz::~TFormFinanz()
{
    if (FormFinanz == this)
        FormFinanz = nullptr;
}

void TFormFinanz::buildTopBar()
{
    // A 25-high bar across the top, with a 12-wide panel on its right.
    PanelF_Button = ui::NewPanel(this, QStringLiteral("PanelF_Button"), alTop, 25);
    Panel2 = ui::NewPanel(PanelF_Button, QStringLiteral("Panel2"), alRight);
    Panel2->SetWidth(12);
    NewTopicBarButtons(PanelF_Button, kSlimTopicBar,
                       {SpeedButtonEnde, QStringLiteral("SpeedButtonEnde"),
                        QStringLiteral("Programmteil Finanzierung beenden"),
                        [this] { SpeedButtonEndeClick(); }},
                       {SpeedButtonHelp, QStringLiteral("SpeedButtonHelp"),
                        QStringLiteral("Hilfetexte zum Programmteil Finanzierung"),
                        [this] { SpeedButtonHelpClick(); }},
                       SpeedButton3, [this] { SpeedButton3Click(); });
    const ui::BarButtonSpec specs[] = {
        {ButtonEigen, "ButtonEigen", "Eigenfinanzierung", "Kapitalerhöhung der Aktiengesellschaft",
         90, 1, 150, 23},
        {ButtonKennzahlen, "ButtonKennzahlen", "Kennzahlen", "Bilanz- und Finanzierungskennzahlen",
         242, 1, 110, 23},
        {ButtonFremd, "ButtonFremd", "Fremdfinanzierung",
         "Verschiedene Formen der Fremdfinanzierung", 354, 1, 150, 23},
        {ButtonSelbst, "ButtonSelbst", "Abschreibungsrückflüsse",
         "Finanzierung aus Abschreibungsrückflüssen", 506, 1, 190, 23},
    };
    ui::NewBarButtons(PanelF_Button, specs);

    // Every switch passes the bar's question (ui::SwitchSubProgram); the
    // figures a sub-program keeps while another is on show go with "Ja".
    ButtonEigen->OnClick = ui::SubProgramClick(this,
                                               {QString::fromUtf8(finanz_case::Eigen),
                                                QStringLiteral("zur Eigenfinanzierung"),
                                                [this] { dropFields(eigenFieldStarts()); }},
                                               [this] { ButtonEigenClick(); });
    // Kennzahlen drops its figures through the balance screen's own Drop, not through dropFields.
    ButtonKennzahlen->OnClick = ui::SubProgramClick(this,
                                                    {QString::fromUtf8(finanz_case::Kennzahlen),
                                                     QStringLiteral("zu den Kennzahlen"),
                                                     [this] { bilanzScreen_->Drop(); }},
                                                    [this] { ButtonKennzahlenClick(); });
    ButtonFremd->OnClick = ui::SubProgramClick(this,
                                               {QString::fromUtf8(finanz_case::Fremd),
                                                QStringLiteral("zur Fremdfinanzierung"),
                                                [this] { dropFields(fremdFieldStarts()); }},
                                               [this] { ButtonFremdClick(); });
    ButtonSelbst->OnClick = ui::SubProgramClick(this,
                                                {QString::fromUtf8(finanz_case::Selbst),
                                                 QStringLiteral("zu den Abschreibungsrückflüssen"),
                                                 [this] { dropFields(abschrFieldStarts()); }},
                                                [this] { ButtonSelbstClick(); });
}

void TFormFinanz::buildResultArea()
{
    Blatt = NewSheetPanel(this, PanelBlatt, QStringLiteral("PanelBlatt"), alClient, 0,
                          QStringLiteral("Blatt"));
    // The drawn table follows the sheet's size.
    Blatt->OnResize = [this] {
        // Redraws only while the sheet is on show and a layout has been kept; before the first
        // layout a resize does nothing.
        if (PanelBlatt->Visible() && sheetLayout_)
            showSheetLayout(*sheetLayout_);
    };

    PanelStringGrid = ui::NewPanel(this, QStringLiteral("PanelStringGrid"), alClient);
    PanelStringGridTitel =
        ui::NewPanel(PanelStringGrid, QStringLiteral("PanelStringGridTitel"), alTop, 25);
    StringGrid = NewResultGrid(PanelStringGrid);
    // The shift state decides what BalanceGridFontSwitch does with the grid's font.
    StringGrid->OnMouseDown = [this](TMouseButton, TShiftState shift, int, int) {
        BalanceGridFontSwitch(StringGrid, shift);
    };
    // Stays hidden until showResultTable shows it.
    PanelStringGrid->Hide();

    // A click on the memo hides it again through MemoClick.
    Memo = NewTopicMemo(this, [this] { MemoClick(); });
}

// --- creation ---------------------------------------------------------------

void TFormFinanz::ScaleToScreen(QSize screen)
{
    FitSmallScreen(screen);
}

void TFormFinanz::FormCreate()
{
    // Scaling comes first, before captions and grid sizes are set.
    ScaleToScreen(ui::ScreenSize());
    // Kept in Finanz, so later sheets and charts use the same suffix as the captions set below.
    Finanz.FinanzCurrencySuffix = rtl::ChartCurrencyLabel();
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);
    SetHelpFile(rtl::JoinPath(TopicProgramDir(), QStringLiteral("qwix3.hlp")));
    Finanz.FinanzDataDir = rtl::JoinPath(TopicDataDir(), QStringLiteral("daten"));

    const QString& cur = Finanz.FinanzCurrencySuffix;
    // These two captions keep a fixed € text, while the captions further down append cur.
    LabelDiviVorteil1->SetCaption(
        QStringLiteral("Höhe des Dividendenvorteils für die neuen Aktien in €"));
    LabelDiviVorteil2->SetCaption(
        QStringLiteral("Höhe des Dividendennachteils für die neuen Aktien in €"));
    // Keeps at least three rows and never shrinks a larger grid.
    StringGrid->SetRowCount(std::max(3, StringGrid->RowCount()));
    ClearGridCells(*StringGrid);
    // Reset here so that leaving a newly created form asks again.
    FinanzQuitConfirmed = false;
    const char* eigenLabels[] = {"Gezeichnetes Kapital vor der Erhöhung in €",
                                 "Gezeichnetes Kapital nach der Erhöhung in €",
                                 "Ausgewiesenes Eigenkapital vor der Erhöhung in €",
                                 "Nennwert der Aktien in €",
                                 "Börsenkurs der alten Aktien in €",
                                 "Ausgabekurs der neuen Aktien in €"};
    TLabel* labels[] = {LabelKapAgEin1, LabelKapAgEin2, LabelKapAgEin3,
                        LabelKapAgEin4, LabelKapAgEin5, LabelKapAgEin6};
    // The two arrays are paired by index and must both hold six entries.
    for (int i = 0; i < 6; ++i)
        labels[i]->SetCaption(QString::fromUtf8(eigenLabels[i]));
    LabelAbschrAusCaption[1]->SetCaption(QStringLiteral("Anschaffungswert je Maschine in ") + cur);
    LabelAbschrE2->SetCaption(QStringLiteral("Anschaffungswert je Maschine in ") + cur);
    Label1->SetCaption(QStringLiteral("Kreditsumme in ") + cur);
    Label14->SetCaption(QStringLiteral("Kreditsumme in") + cur + QStringLiteral(":"));
    LabelB1e->SetCaption(QStringLiteral("Darlehenssumme in ") + cur);
    LabelSoZahlung->SetCaption(QStringLiteral("Sonderzahlung in ") + cur + QStringLiteral(":"));
    LabelAKosten->SetCaption(QStringLiteral("Anschaffungskosten in ") + cur);
    RadioGroup5->SetItem(1, QStringLiteral("Höhe der Monatsrate in ") + cur);
    // Cleared at creation, so no annuity result counts as computed yet.
    AnnuityComputed = false;

    const AfaSettings afa = ReadAfaSettings(
        rtl::JoinPath(TopicProgramDir(), QStringLiteral("AfA.ini")), &FinanzPrintList);
    AfaMaxRate = afa.maxRate;
    AfaRateMultiple = afa.rateMultiple;
    AfaMultipleText = afa.multipleText;

    // Runs after the captions are set. It hides the output panels and resets the four sub-program
    // screens.
    ResetScreens();
    Memo->Hide();
    // The base handler runs last, after all of this form's setup.
    TForm::FormCreate();
}

// --- frame routines -----------------------------------------------------------

void TFormFinanz::HideOutputPanels()
{
    // The memo is not among these panels; it is hidden separately.
    for (TPanel* p : {PanelBlatt, PanelAnalyse, PanelBilGrid, PanelGuV, PanelStringGrid})
        p->Hide();
}

void TFormFinanz::ResetScreens()
{
    HideOutputPanels();
    resetEigenScreen();
    resetAbschrScreen();
    resetFremdScreen();
    resetBilanzScreen();
}

// Empties every cell over all ColCount × RowCount positions; the row and column counts stay as
// they are.
void TFormFinanz::ClearGridCells(TStringGrid& grid)
{
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            grid.SetCells(c, r, QString());
}

void TFormFinanz::showResultTable(const QString& title, const FinanzTable& t)
{
    PanelStringGrid->Show();
    StringGrid->Show();
    PanelStringGridTitel->SetCaption(title);
    FillFinanzGrid(*StringGrid, t, 0);
}

// Flattens the rows in order, so two rows of three cells give six texts.
QStringList TFormFinanz::shownTexts(const FinanzTable& t)
{
    QStringList texts;
    for (const QStringList& row : t.rows)
        texts << row;
    return texts;
}

// The item texts come in layout order.
QStringList TFormFinanz::shownTexts(const SheetLayout& l)
{
    QStringList texts;
    for (const SheetItem& it : l.items)
        texts << it.text;
    return texts;
}

// Replaces the memo's whole content before showing it.
void TFormFinanz::showMemo(const QStringList& lines)
{
    Memo->SetLines(lines);
    Memo->Show();
}

// --- starting over ---------------------------------------------------------------

bool TFormFinanz::startOver(const QList<FieldStart>& fields)
{
    // With no fields there is nothing to drop: no question is asked and no mark is set.
    if (fields.isEmpty())
        return true;
    // Fields are matched by pointer, so only the very edits in the list count as dropped.
    const auto dropped = [&fields](const TEdit* edit) {
        return std::any_of(fields.begin(), fields.end(),
                           [edit](const FieldStart& f) { return f.edit == edit; });
    };
    // Asks only when at least one listed field holds text the user typed that differs from its
    // start. On refusal it returns false before anything is dropped.
    if (std::any_of(fields.begin(), fields.end(),
                    [](const FieldStart& f) { return finanzHoldsTyped(f.edit, f.text); })) {
        // The case's mark may have gone with a save or a choice since.
        ui::MarkWorkTyped(this);
        if (!ui::ConfirmStartOver(this))
            return false;
    }
    // Puts back the start texts and clears the typed flags.
    dropFields(fields);
    // What the user typed elsewhere in the same sub-program stays at stake.
    QWidget* scope = fields.first().edit;
    // Climbs to the direct child of the form that holds the first field, which is the
    // sub-program's panel. The other listed fields are taken to sit in that same panel.
    while (scope->parentWidget() && scope->parentWidget() != this)
        scope = scope->parentWidget();
    // Compared against " ", which trims to empty, so any typed non-blank field left undropped
    // marks the work again. A typed "12" sets the mark; a typed field cleared to blank does not.
    for (const QLineEdit* line : scope->findChildren<QLineEdit*>()) {
        const auto* edit = dynamic_cast<const TEdit*>(line);
        if (edit && !dropped(edit) && finanzHoldsTyped(edit, QStringLiteral(" ")))
            ui::MarkWorkTyped(this);
    }
    // True tells the caller the fields were dropped and it may go on.
    return true;
}

// The bar's switch handlers call this directly, with no question.
void TFormFinanz::dropFields(const QList<FieldStart>& fields)
{
    for (const FieldStart& f : fields) {
        f.edit->SetText(f.text);
        // Without this reset, a field that was dropped would still count as typed at the next
        // start over.
        f.edit->setProperty(kFinanzTypedProperty, false);
    }
}

void TFormFinanz::enterCase(const char* name)
{
    ui::SetWorkCase(this, QString::fromUtf8(name));
}

// OnClick is taken off while the index changes, so the group's handler does not run, and then put
// back.
void TFormFinanz::setChoiceQuietly(TRadioGroup* group, int item)
{
    TNotifyEvent onClick = std::move(group->OnClick);
    group->OnClick = nullptr;
    group->SetItemIndex(item);
    group->OnClick = std::move(onClick);
}

// --- leaving -------------------------------------------------------------------

bool TFormFinanz::confirmLeave()
{
    // Passes the shared flag that FormClose also checks.
    return ConfirmTopicLeave(kFinanzLeaveQuestion, FinanzQuitConfirmed);
}

void TFormFinanz::SpeedButtonEndeClick()
{
    LeaveTopicByEndButton(*this, [this] { return confirmLeave(); });
}

void TFormFinanz::FormClose(TCloseAction& action)
{
    // The base close runs only when TopicCloseAllowed agrees, which can mean asking through
    // confirmLeave.
    if (TopicCloseAllowed(
            FinanzQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}

void TFormFinanz::FormHide()
{
    // A memo left open does not reappear when the form is shown again.
    Memo->Hide();
    TForm::FormHide();
}

void TFormFinanz::SpeedButtonHelpClick()
{
    ui::InvokeHelp(HelpFile(), 300);
}

void TFormFinanz::SpeedButton3Click()
{
    // Opens the same help file as the help button, but at context 10 instead of 300.
    ui::InvokeHelp(HelpFile(), 10);
}

void TFormFinanz::MemoClick()
{
    // Any click on the memo closes it.
    Memo->Hide();
}
