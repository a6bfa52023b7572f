// The frame of TFormMathe: top bar, the two areas, the shared grid and
// memo, creation, help, leaving and the input checks on the controls. Each
// tab has its panels and handlers in a file of its own (wimathe_<tab>.cpp).
#include "mathematics/wimathe.h"

#include "mathematics/MatheValidate.h"
#include "mathematics/wimathe_Build.h"
#include "mathematics/zins.h"
#include "rtl/CurrencyText.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/TopicLeave.h"
#include "shell/TopicState.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "ui/Dialogs.h"
#include "ui/FieldLeftForClick.h"
#include "ui/Help.h"
#include "ui/TypedWork.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

// Builds and runs the economics-maths window: a top bar with leave, help and two area buttons, an
// annuity page control with three tabs and an interest page control with two tabs, stacked above a
// shared table grid and a read-only memo. The constructor lays out the widgets. FormCreate then
// fills the currency-dependent captions, runs the choice handlers once and records each radio
// group's shown item, which choiceMayDrop later uses to set a refused change back. Switching areas
// hides the other area's controls, brings back the chosen area's input panels, and clears its
// fields only when none of them holds a figure of the user's. ValidateMatheInput gathers the texts
// of a mode's fields, hands them to the free checking function, writes back zero-filled fields and
// the annuity figures, and reports a failure with a message and focus.
MatheState Mathe;
// FormCreate clears this flag each time the form is created; the leave and close paths hand it to
// the shared topic helpers.
bool MatheQuitConfirmed = false;
// The destructor clears this pointer only when it points at the instance being destroyed.
TFormMathe* FormMathe = nullptr;

// Assigning a value-initialised MatheState sets every field back to its default.
void MatheState::Reset()
{
    *this = MatheState{};
}

namespace {

// The comma expression calls RegisterStateReset during static initialisation and yields true, so
// the registration runs once per program start with no call site of its own.
const bool matheResetRegistered = (RegisterStateReset([] { Mathe.Reset(); }), true);

// Question asked by confirmLeave before the topic is left.
const QString kMatheLeaveQuestion = QStringLiteral("Wollen Sie den Programmteil Wirtschaftsmathematik wirklich beenden?");

// The two areas keep their figures side by side: each is a case of its own.
const QString kMatheAnnuityCase = QStringLiteral("Rentenrechnung");
// These names go to ui::SetWorkCase and to the top bar's switch entries, so each area's work is
// tracked under its own case.
const QString kMatheInterestCase = QStringLiteral("Zinsrechnung");

// Designed for a maximised 800 x 600 screen.
constexpr int kMatheDesignWidth = 792;
// The constructor resizes to this design size; FormCreate then maximises the window.
constexpr int kMatheDesignHeight = 560;

// A blank and the currency sign: from the first blank of 1 as money, up to
// four characters; with no blank the first four.
QString matheCurrencySuffix()
{
    // Example: were the text "1,00 €", the blank sits at index 4, and mid(4, 4) stops at the end
    // of the text, giving " €"; the leading blank is kept on purpose.
    const QString money = rtl::MoneyTextOfOne();
    const int blank = money.indexOf(QLatin1Char(' '));
    return blank >= 0 ? money.mid(blank, 4) : money.left(4);
}

QString matheProgramDir()
{
    // With no AboutBox the directory is empty, and JoinPath gets an empty first part.
    return AboutBox ? AboutBox->ProgramDir : QString();
}

}  // namespace

// The top bar is built before the areas, so under top alignment it stays above the page controls
// created after it.
TFormMathe::TFormMathe(QWidget* owner) : TForm(owner)
{
    SetName(QStringLiteral("FormMathe"));
    SetCaption(QStringLiteral("Wirtschafts-Mathematik"));
    SetFontName(QStringLiteral("Arial"));
    SetFontPixelSize(11);
    SetFontBold(true);
    resize(kMatheDesignWidth, kMatheDesignHeight);
    // 800 is also the fallback context SpeedButtonHelpClick uses when neither area is on show.
    SetHelpContext(800);
    buildTopBar();
    buildAreas();
}

TFormMathe::~TFormMathe()
{
    // Clears the global only when it still refers to this form, so a newer instance's pointer is
    // left alone.
    if (FormMathe == this)
        FormMathe = nullptr;
}

void TFormMathe::buildTopBar()
{
    PanelButton = ui::NewPanel(this, QStringLiteral("PanelButton"), alTop, 25);
    ui::MarkTopBar(PanelButton);
    SpeedButtonEnde = ui::NewSpeedButton(PanelButton, QStringLiteral("SpeedButtonEnde"), 2, 1, 23,
                                         QStringLiteral("Zurück zum Hauptmenü"), ui::StandardIcon(QStyle::SP_ArrowBack));
    ui::ClickTakesNoField(SpeedButtonEnde);
    SpeedButtonHelp = ui::NewSpeedButton(PanelButton, QStringLiteral("SpeedButtonHelp"), 27, 1, 23,
                                         QStringLiteral("Hilfe zum aktuellen Thema"),
                                         ui::StandardIcon(QStyle::SP_DialogHelpButton));
    SpeedButton11 =
        ui::NewSpeedButton(PanelButton, QStringLiteral("SpeedButton11"), 52, 1, 23,
                           QStringLiteral("Hilfe zur Bearbeitung von Aufgaben zum aktuellen Thema"),
                           ui::StandardIcon(QStyle::SP_MessageBoxQuestion));
    ui::MarkHelpButton(SpeedButtonHelp);
    ui::MarkHelpButton(SpeedButton11);
    ButtonRente = ui::NewButton<TButton>(PanelButton, QStringLiteral("ButtonRente"),
                                         QStringLiteral("Rentenrechnung"), 90, 1, 150, 23);
    ButtonZins = ui::NewButton<TButton>(PanelButton, QStringLiteral("ButtonZins"),
                                        QStringLiteral("Zinsrechnung"), 242, 1, 150, 23);

    SpeedButtonEnde->OnClick = [this] { SpeedButtonEndeClick(); };
    SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
    SpeedButton11->OnClick = [this] { SpeedButton11Click(); };
    // Every switch passes the bar's question (ui::SwitchSubProgram); the
    // figures an area keeps while the other is on show go with "Ja".
    ButtonRente->OnClick = ui::SubProgramClick(
        this,
        {kMatheAnnuityCase, QStringLiteral("zur Rentenrechnung"), [this] { resetAnnuityInputs(); }},
        [this] { ButtonRenteClick(); });
    // As for the annuity button: the third part of the entry is the reset of that area's fields,
    // and ButtonZinsClick runs once the switch goes ahead.
    ButtonZins->OnClick = ui::SubProgramClick(
        this,
        {kMatheInterestCase, QStringLiteral("zur Zinsrechnung"), [this] { resetInterestInputs(); }},
        [this] { ButtonZinsClick(); });
}

void TFormMathe::buildAreas()
{
    // Stacked from the top in this order under the top bar.
    PageControlZins = ui::NewControl<TPageControl>(this, QStringLiteral("PageControlZins"));
    // 225 is the same height zinsPageHeight returns outside the comparison's output.
    PageControlZins->SetHeight(225);
    PageControlZins->SetAlign(alTop);
    PageControlZins->SetHelpContext(810);
    TabSheetZTabelle = new TTabSheet(PageControlZins);
    TabSheetZTabelle->SetName(QStringLiteral("TabSheetZTabelle"));
    TabSheetZTabelle->SetCaption(QStringLiteral("Verzinsungsarten einzeln"));
    TabSheetZTabelle->SetHelpContext(810);
    TabSheetZvergl = new TTabSheet(PageControlZins);
    TabSheetZvergl->SetName(QStringLiteral("TabSheetZvergl"));
    TabSheetZvergl->SetCaption(QStringLiteral("Verzinsungsarten im Vergleich"));
    TabSheetZvergl->SetHelpContext(810);
    // On resize the height is recomputed; see PageControlZinsResize.
    PageControlZins->OnChange = [this] { PageControlZinsChange(); };
    PageControlZins->OnResize = [this] { PageControlZinsResize(); };
    // Every area control starts hidden; until an area button is pressed, only the top bar is on
    // show.
    PageControlZins->Hide();

    PanelZGem = ui::NewPanel(this, QStringLiteral("PanelZGem"), alTop, 70);
    RadioGroupZgem = matheui::Group(PanelZGem, QStringLiteral("RadioGroupZgem"), QStringLiteral("Bitte wählen"),
                                    {QStringLiteral("reiner Zinseszins"), QStringLiteral("gemischter Zinseszins")}, 8, 4,
                                    380, 60, 2);
    // Item 0, pure compound interest, is the default choice.
    RadioGroupZgem->SetItemIndex(0);
    BitBtn1 = ui::NewButton<TBitBtn>(PanelZGem, QStringLiteral("BitBtn1"), QStringLiteral("OK"), 400, 24, 90);
    RadioGroupZgem->OnClick = [this] { RadioGroupZgemClick(); };
    PanelZGem->Hide();

    PageControlRente = ui::NewControl<TPageControl>(this, QStringLiteral("PageControlRente"));
    PageControlRente->SetHeight(312);
    PageControlRente->SetAlign(alTop);
    PageControlRente->SetHelpContext(820);
    TabSheetRgleich = new TTabSheet(PageControlRente);
    TabSheetRgleich->SetName(QStringLiteral("TabSheetRgleich"));
    TabSheetRgleich->SetCaption(QStringLiteral("gleichbleibende Rente"));
    TabSheetRgleich->SetHelpContext(821);
    TabSheetRveraend = new TTabSheet(PageControlRente);
    TabSheetRveraend->SetName(QStringLiteral("TabSheetRveraend"));
    TabSheetRveraend->SetCaption(QStringLiteral("veränderliche Rente"));
    TabSheetRveraend->SetHelpContext(822);
    TabSheetRewig = new TTabSheet(PageControlRente);
    TabSheetRewig->SetName(QStringLiteral("TabSheetRewig"));
    TabSheetRewig->SetCaption(QStringLiteral("ewige Rente"));
    TabSheetRewig->SetHelpContext(823);
    PageControlRente->OnChange = [this] { PageControlRenteChange(); };
    PageControlRente->Hide();

    // The tab sheets these fill exist by now, so each tab's panels can be parented to its sheet.
    buildConstantTab();
    buildVariableTab();
    buildPerpetualTab();
    buildInterestTabs();

    // Created after the areas and aligned to the client, the grid fills the space left below them;
    // showTable later sets the column and row counts per table.
    StringGrid = ui::NewControl<TStringGrid>(this, QStringLiteral("StringGrid"));
    StringGrid->SetColCount(6);
    StringGrid->SetRowCount(150);
    StringGrid->SetFixedRows(2);
    StringGrid->SetFixedCols(0);
    StringGrid->SetDefaultColWidth(matheui::kTableColWidth);
    StringGrid->SetColWidths(0, matheui::kPeriodTableCol0);
    StringGrid->SetAlign(alClient);
    StringGrid->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { StringGridMouseDown(b, s, x, y); };
    StringGrid->Hide();

    // The memo is read-only, and a click on it hides it again (Memo1Click).
    Memo1 = ui::NewControl<TMemo>(this, QStringLiteral("Memo1"));
    Memo1->SetAlignment(taCenter);
    Memo1->SetFontName(QStringLiteral("MS Sans Serif"));
    Memo1->SetFontPixelSize(13);
    Memo1->SetFontBold(false);
    Memo1->SetReadOnly(true);
    Memo1->SetScrollBars(ssVertical);
    Memo1->OnClick = [this] { Memo1Click(); };
    Memo1->Hide();
}

// --- creation ----------------------------------------------------------------

void TFormMathe::FormCreate()
{
    // Each creation starts with the leave question not yet confirmed.
    MatheQuitConfirmed = false;
    Memo1->SetAlign(alClient);
    // The suffix is stored in Mathe for other readers; S is only a reference to that stored copy.
    Mathe.MatheCurrencySuffix = matheCurrencySuffix();
    const QString& S = Mathe.MatheCurrencySuffix;
    SetHelpFile(rtl::JoinPath(matheProgramDir(), QStringLiteral("qwix8.hlp")));
    // Printing starts with no summary pairs until a result adds some.
    SummaryPairs.clear();

    // Example: with the suffix " €", "Endwert (Endkapital) in" becomes "Endwert (Endkapital) in
    // €:", because the suffix brings its own blank.
    const QString colon = S + QStringLiteral(":");
    for (TLabel* l : {LabelR1_0, LabelR3_0})
        l->SetCaption(QStringLiteral("Rente (regelmäßig wiederkehrende Zahlung) in") + colon);
    for (TLabel* l : {LabelR1_8, LabelR2_8})
        l->SetCaption(QStringLiteral("Endwert (Endkapital) in") + colon);
    for (TLabel* l : {LabelR1_9, LabelR2_9, LabelR3_7})
        l->SetCaption(QStringLiteral("Barwert (Anfangskapital) in") + colon);
    LabelR2_0->SetCaption(QStringLiteral("Jahresrente in") + colon);
    for (TLabel* l : {LabelZ1_0, LabelZ2_0})
        l->SetCaption(QStringLiteral("Anfangskapital in") + colon);
    for (TLabel* l : {LabelZ1_4, LabelZ2_4})
        l->SetCaption(QStringLiteral("Endkapital in") + colon);
    // With the suffix " €" the item reads "als €-Betrag".
    RadioGroupGeo->SetItem(0, QStringLiteral("als") + S + QStringLiteral("-Betrag"));

    // 250 is the shared height of these input and output panels.
    for (TPanel* p : {PanelR1Aus, PanelR1Ein, PanelR2Ein})
        p->SetHeight(250);
    PageControlRente->SetActivePage(TabSheetRgleich);

    // The handlers set up the constant and variable tabs, the wanted value
    // and the payment timing; the page control is hidden, so no focus moves.
    RadioGroupRentenClick();
    RadioGroupGesuchtClick();
    RadioGroupZinsartClick();
    RadioGroupGeoClick();
    // A choice set back on "Nein" goes back to the item it showed.
    for (const TRadioGroup* group :
         {RadioGroupGesucht, RadioGroupRenten, RadioGroupR2Gesucht, RadioGroupR2Renten,
          RadioGroupGeo, RadioGroupR3Gesucht, RadioGroupZ1Gesucht, RadioGroupZ2Gesucht})
        shownItem_.insert(group, group->ItemIndex());

    // Alignments are set again here, after the handlers have run; the base FormCreate comes last,
    // once the form's own setup is done.
    PanelZ2A->SetAlign(alTop);
    StringGrid->SetAlign(alClient);
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);
    TForm::FormCreate();
}

// --- areas -----------------------------------------------------------------------

void TFormMathe::ButtonRenteClick()
{
    // The area shows with the figures it kept (nothing is lost by a look at
    // the other area); an area holding none gets the form's start values.
    const bool reset = !holdsAreaFigures(true);
    // holdsAreaFigures is read above, before the case switch and before any field is touched.
    ui::SetWorkCase(this, kMatheAnnuityCase);
    for (QWidget* w : std::initializer_list<QWidget*>{PageControlZins, StringGrid, Memo1, PanelZGem})
        w->hide();
    PageControlRente->SetAlign(alTop);
    PageControlRente->Show();
    // The reset comes after the area is shown, and only when no field held a figure.
    if (reset)
        resetAnnuityInputs();
    // Each tab whose output panel is up gets its input panel back, so the area reopens on entry
    // fields rather than an old result.
    const std::pair<TPanel*, TPanel*> tabs[] = {{PanelR1Aus, PanelR1Ein}, {PanelR2Aus, PanelR2Ein}, {PanelR3Aus, PanelR3Ein}};
    for (const auto& [out, in] : tabs)
        if (out->Visible()) {
            out->Hide();
            in->Show();
        }
    // Re-runs the active tab's choice handler and sets the focus.
    PageControlRenteChange();
}

// EditD and EditG are in this list as well; resetAnnuityInputs clears them with the others, then
// puts 0 in them.
QList<TEdit*> TFormMathe::annuityEdits() const
{
    return {EditR1_0, EditR1_2, EditR1_5, EditR1_6, EditR1_7, EditR1_8, EditR1_9,
            EditR2_0, EditR2_2, EditR2_5, EditR2_6, EditR2_7, EditR2_8, EditR2_9,
            EditR3_0, EditR3_2, Editr3_7, EditD,    EditG};
}

QList<TComboBox*> TFormMathe::annuityCombos() const
{
    return {ComboBoxR1_1, ComboBoxR1_3, ComboBoxR3_1, ComboBoxR3_3};
}

void TFormMathe::resetAnnuityInputs()
{
    for (TEdit* e : annuityEdits())
        e->SetText(QString());
    for (TComboBox* c : annuityCombos())
        c->SetText(QStringLiteral("1"));
    // D and G start at 0, which holdsFigure does not count as a figure of the user's.
    EditD->SetText(QStringLiteral("0"));
    EditG->SetText(QStringLiteral("0"));
}

namespace {

// A field holds a figure of the user's where it shows more than the empty
// text or the 0 the form puts in it itself.
bool holdsFigure(const TEdit* e)
{
    // Example: "  0 " trims to "0" and counts as empty, while "0,0" counts as a figure.
    const QString text = e->Text().trimmed();
    return !(text.isEmpty() || text == QStringLiteral("0"));
}

// Besides what was typed, the fields hold only the 0 and 1 the form puts
// in them itself.
bool holdsFigures(const QList<TEdit*>& edits, const QList<TComboBox*>& combos)
{
    for (const TEdit* e : edits)
        if (holdsFigure(e))
            return true;
    for (const TComboBox* c : combos)
        if (c->Text().trimmed() != QStringLiteral("1"))
            return true;
    return false;
}

}  // namespace

// true asks about the annuity area, false about the interest area.
bool TFormMathe::holdsAreaFigures(bool annuity) const
{
    return annuity ? holdsFigures(annuityEdits(), annuityCombos())
                   : holdsFigures(interestEdits(), interestCombos());
}

QList<TEdit*> TFormMathe::areaEdits() const
{
    // The area is judged by the interest page control's visibility; when it is hidden, the annuity
    // fields are returned.
    return PageControlZins->Visible() ? interestEdits() : annuityEdits();
}

// Decides whether changing a radio choice may discard fields: before is the item last recorded as
// shown, or the current item for a group never recorded. Start-over is asked only when typed work
// exists and a dropped field holds a figure. On acceptance the new item becomes the shown one; on
// refusal the old item is restored.
bool TFormMathe::choiceMayDrop(TRadioGroup* group, const QList<TEdit*>& dropped)
{
    const int item = group->ItemIndex();
    const int before = shownItem_.value(group, item);
    const bool dropsTyped =
        ui::HasTypedWork(this) && std::any_of(dropped.begin(), dropped.end(), holdsFigure);
    if (!dropsTyped || ui::ConfirmStartOver(this)) {
        shownItem_.insert(group, item);
        if (dropsTyped) {
            // What was typed in the other fields of the area stays at stake.
            for (TEdit* e : areaEdits())
                if (!dropped.contains(e) && holdsFigure(e))
                    ui::MarkWorkTyped(this);
        }
        return true;
    }
    // "Nein" and Escape: the choice as it was, its fields untouched, and
    // the focus on its item again, so that a key presses no other one.
    const bool focusInGroup = group->isAncestorOf(QApplication::focusWidget());
    // revertingChoice_ is true only while the old item is being set back.
    revertingChoice_ = true;
    group->SetItemIndex(before);
    revertingChoice_ = false;
    // Button(before) is checked for null before the focus moves to it.
    if (focusInGroup && group->Button(before))
        ui::SetFocusTo(group->Button(before));
    return false;
}

QList<TEdit*> TFormMathe::givenValueDropped(const TRadioGroup* given, TEdit* endEdit,
                                            TEdit* presentEdit)
{
    // Example: with item 0 chosen, the present-value field is the one dropped; with any other
    // item, the end-value field is.
    return {given->ItemIndex() == 0 ? presentEdit : endEdit};
}

void TFormMathe::PageControlRenteChange()
{
    // A table belongs to a shown result, so it goes when the tab changes.
    StringGrid->Hide();
    TTabSheet* page = PageControlRente->ActivePage();
    if (page == TabSheetRgleich) {
        PanelR1Aus->Hide();
        PanelR1Ein->Show();
        RadioGroupGesuchtClick();
        // Focus goes to the first field when it is visible, otherwise to the first combo.
        EditR1_0->Visible() ? EditR1_0->SetFocus() : ComboBoxR1_1->SetFocus();
    } else if (page == TabSheetRveraend) {
        PanelR2Aus->Hide();
        PanelR2Ein->Show();
        RadioGroupR2GesuchtClick();
        if (EditR2_0->Visible())
            EditR2_0->SetFocus();
        else
            (EditD->Visible() ? EditD : EditG)->SetFocus();
    } else if (page == TabSheetRewig) {
        PanelR3Aus->Hide();
        PanelR3Ein->Show();
        RadioGroupR3GesuchtClick();
        EditR3_0->Visible() ? EditR3_0->SetFocus() : ComboBoxR3_1->SetFocus();
    }
}

void TFormMathe::ButtonZinsClick()
{
    // Read before the case switch, as in ButtonRenteClick.
    const bool reset = !holdsAreaFigures(false);
    ui::SetWorkCase(this, kMatheInterestCase);
    StringGrid->Hide();
    PageControlRente->Hide();
    PageControlZins->SetAlign(alTop);
    PageControlZins->Show();
    // The single-view tab is made visible again in case it was hidden.
    if (!TabSheetZTabelle->TabVisible())
        TabSheetZTabelle->SetTabVisible(true);
    Memo1->SetAlign(alClient);
    Memo1->Hide();
    PanelZGem->Hide();
    if (reset)
        resetInterestInputs();
    const std::pair<TPanel*, TPanel*> tabs[] = {{PanelZ1Aus, PanelZ1Ein}, {PanelZ2Aus, PanelZ2Ein}};
    for (const auto& [out, in] : tabs)
        if (out->Visible()) {
            out->Hide();
            in->Show();
        }
    // The choice handlers run before PageControlZinsChange, which then shows the active tab's
    // inputs and fixes the height.
    RadioGroupZartClick();
    RadioGroupZ1GesuchtClick();
    RadioGroupVerzinsungsartClick();
    PageControlZinsChange();
}

QList<TEdit*> TFormMathe::interestEdits() const
{
    // The order of EditZ2_4 and EditZ2_2 matters neither for clearing nor for the figure check.
    return {EditZ1_0, EditZ1_2, EditZ1_4, EditZ1_5, EditZ1_6, EditZ1_7,
            EditZ2_0, EditZ2_4, EditZ2_2, EditZ2_5, EditZ2_6, EditZ2_7};
}

QList<TComboBox*> TFormMathe::interestCombos() const
{
    return {ComboBoxZ1_1, ComboBoxZ2_1, ComboBoxZ2_3};
}

void TFormMathe::resetInterestInputs()
{
    for (TEdit* e : interestEdits())
        e->SetText(QString());
    for (TComboBox* c : interestCombos())
        c->SetText(QStringLiteral("1"));
}

void TFormMathe::PageControlZinsChange()
{
    StringGrid->Hide();
    Memo1->Hide();
    PanelZGem->Hide();
    if (PageControlZins->ActivePage() == TabSheetZvergl) {
        PanelZ2Aus->Hide();
        PanelZ2Ein->Show();
        RadioGroupZ2GesuchtClick();
        (EditZ2_0->Visible() ? EditZ2_0 : EditZ2_4)->SetFocus();
    } else {
        PanelZ1Aus->Hide();
        PanelZ1Ein->Show();
        RadioGroupZ1GesuchtClick();
        focusInterestEntry();
    }
    // Called last, because the height depends on which panels are on show by now.
    PageControlZinsResize();
}

void TFormMathe::PageControlZinsResize()
{
    const int height = zinsPageHeight();
    // The height is set only when it differs, so a resize caused by the new height changes nothing
    // further.
    if (PageControlZins->Height() != height)
        PageControlZins->SetHeight(height);
}

int TFormMathe::zinsPageHeight() const
{
    // The comparison's output is the bar over its table: the page control
    // holds the tabs, the title and that bar, and the table follows at once.
    if (PageControlZins->ActivePage() != TabSheetZvergl || !PanelZ2Aus->Visible())
        return 225;
    // Example: with the control at 225 and the sheet at 197, 28 remains for the tabs and frame,
    // and the bar and title are added to that.
    const int tabsAndFrame = PageControlZins->Height() - TabSheetZvergl->height();
    return tabsAndFrame + PanelZ2->Height() + PanelZ2Aus->Height();
}

// --- input checks -------------------------------------------------------------

bool TFormMathe::ValidateMatheInput(int mode)
{
    // The comparison's input panel is put on show before its fields are read, so a failing field
    // can take the focus.
    if (mode == MatheInterestComparison && !PanelZ2Ein->Visible())
        PanelZ2Ein->Show();
    QHash<QString, QString> texts;
    for (const QString& name : MatheModeFields(mode)) {
        QWidget* w = FindComponent(name);
        // Names that match neither an edit nor a combo, including missing components, are left out
        // of texts.
        if (auto* e = dynamic_cast<TEdit*>(w))
            texts.insert(name, e->Text());
        else if (auto* c = dynamic_cast<TComboBox*>(w))
            // A choice the kind of interest does not compute with is not checked.
            texts.insert(name, c->isEnabled() ? c->Text() : QStringLiteral("1"));
    }
    // Only the two annuity modes depend on a wanted-value choice; every other mode passes 0.
    const int sought = mode == MatheConstantAnnuity   ? RadioGroupGesucht->ItemIndex()
                       : mode == MatheVariableAnnuity ? RadioGroupR2Gesucht->ItemIndex()
                                                      : 0;
    const MatheValidation v = ::ValidateMatheInput(mode, texts, sought);
    // Fields the check filled with zero show "0" from now on.
    for (const QString& name : v.zeroFilled)
        if (auto* e = Find<TEdit>(name))
            e->SetText(QStringLiteral("0"));
    // The annuity figures are stored even when the check fails. Example: tab "R1" and "_5" give
    // the key "EditR1_5", the years; a key missing from values yields 0, and the cast to qint32
    // drops any fraction.
    if (mode == MatheConstantAnnuity || mode == MatheVariableAnnuity) {
        const QString tab = mode == MatheConstantAnnuity ? QStringLiteral("R1") : QStringLiteral("R2");
        const auto value = [&](const char* field) { return v.values.value(QStringLiteral("Edit") + tab + QLatin1String(field)); };
        Annuity.AnnuityPayment = value("_0");
        Annuity.AnnuityPresentValue = value("_9");
        Annuity.TermYears = qint32(value("_5"));
        Annuity.TermMonths = qint32(value("_6"));
        Annuity.TermDays = qint32(value("_7"));
    }
    if (v.ok)
        return true;
    if (!v.message.isEmpty())
        ui::ShowMessage(v.message);
    // The focus moves only when a component of that name is found.
    if (QWidget* field = FindComponent(v.focusField))
        ui::SetFocusTo(field);
    return false;
}

// The first candidate that is non-null, not hidden and enabled takes the Enter key; if none
// qualifies, the key is left as it was.
void TFormMathe::EnterTo(QChar& key, std::initializer_list<QWidget*> candidates)
{
    for (QWidget* w : candidates)
        if (w && !w->isHidden() && w->isEnabled()) {
            ui::FocusOnEnter(w, key);
            return;
        }
}

void TFormMathe::EnterToGivenOr(QChar& key, const TRadioGroup* given, TEdit* endEdit, TEdit* presentEdit,
                                QWidget* evaluate)
{
    // While the given-value choice is on show, Enter goes to the end or present-value field;
    // otherwise it goes to the evaluate control.
    if (given->Visible())
        EnterTo(key, {endEdit, presentEdit});
    else
        EnterTo(key, {evaluate});
}

void TFormMathe::printSummaryAndGrid(const QString& title)
{
    // Landscape is set before the summary pairs and the grid are printed.
    ForceLandscape = true;
    PrintPairsAndGrid(15, title, SummaryPairs, *StringGrid);
}

// Puts a period table in the grid: two fixed title rows, then the data rows from row 2 on, with
// the first column at its own width.
void TFormMathe::showTable(const AnnuityPeriodTable& table, int rowCount, int firstColWidth)
{
    TStringGrid& g = *StringGrid;
    g.Show();
    g.SetColCount(table.colCount);
    g.SetRowCount(rowCount);
    g.SetFixedRows(2);
    g.SetColWidths(0, firstColWidth);
    for (int c = 1; c < table.colCount; ++c)
        g.SetColWidths(c, matheui::kTableColWidth);
    g.SetRows(0, table.titles0);
    g.SetRows(1, table.titles1);
    for (int r = 0; r < table.rows.size(); ++r)
        g.SetRows(r + 2, table.rows[r]);
    // Columns are widened only after every row is filled, so they fit the longest text.
    g.WidenColsToText();
}

void TFormMathe::showMatheChart(const QString& title, int chartNo)
{
    // With no chart form nothing happens, and this form stays on show.
    if (!FormDiagramm)
        return;
    // This form hides before the chart is shown.
    Hide();
    FormDiagramm->ShowChart(
        {.module = Module::Wirtschaftsmathematik, .title = title, .chartNo = quint16(chartNo)});
}

// --- grid, memo, help, leaving ----------------------------------------------------

void TFormMathe::StringGridMouseDown(TMouseButton, TShiftState shift, int, int)
{
    // Shift picks a fixed-pitch font and Ctrl the form's own font; with both held, Ctrl runs last
    // and wins.
    if (shift & ssShift)
        StringGrid->SetFontName(QStringLiteral("Courier New"));
    if (shift & ssCtrl)
        StringGrid->SetFontName(FontName());
}

void TFormMathe::Memo1Click()
{
    Memo1->Hide();
}

void TFormMathe::FormHide()
{
    // The memo is hidden before the base hide, so it does not reappear with the form.
    Memo1->Hide();
    TForm::FormHide();
}

void TFormMathe::SpeedButtonHelpClick()
{
    int context = 800;
    if (PageControlRente->Visible()) {
        TTabSheet* page = PageControlRente->ActivePage();
        // Maps each annuity tab to the same context set in buildAreas (821 to 823); the interest
        // area uses 810 whichever tab is active.
        context = page == TabSheetRgleich ? 821 : page == TabSheetRveraend ? 822 : page == TabSheetRewig ? 823 : 800;
    } else if (PageControlZins->Visible()) {
        context = 810;
    }
    ui::InvokeHelp(HelpFile(), context);
}

void TFormMathe::SpeedButton11Click()
{
    // Context 10 is the help on working through exercises, whatever area is on show.
    ui::InvokeHelp(HelpFile(), 10);
}

bool TFormMathe::confirmLeave()
{
    return ConfirmTopicLeave(kMatheLeaveQuestion, MatheQuitConfirmed);
}

void TFormMathe::SpeedButtonEndeClick()
{
    LeaveTopicByEndButton(*this, [this] { return confirmLeave(); });
}

void TFormMathe::FormClose(TCloseAction& action)
{
    // The base FormClose runs only when the shared helper allows the close; otherwise the window
    // stays open.
    if (TopicCloseAllowed(MatheQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}
