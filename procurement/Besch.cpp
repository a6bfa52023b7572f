// The frame of TFormBeschaffung: top bar, the sub-programs' panels, the
// shared result area, creation and leaving. Each built sub-program has its
// panel and handlers in a file of its own (Besch_<name>.cpp).
#include "procurement/Besch.h"

#include "procurement/BeschFigures.h"
#include "rtl/CurrencyText.h"
#include "rtl/Format.h"
#include "rtl/Paths.h"
#include "shell/Kurs03.h"
#include "shell/TopicLeave.h"
#include "shell/TopicState.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/DigitsHeld.h"
#include "ui/FieldLeftForClick.h"
#include "ui/TypedWork.h"

#include <QStyle>

#include <cmath>

// Lives for the whole run, outside any form, so that the chart window can still read the
// order-quantity state after the form is hidden.
BeschState Besch;
bool BeschQuitConfirmed = false;
TFormBeschaffung* FormBeschaffung = nullptr;

// Assigns a default-constructed state, so every member takes its in-class initialiser or default
// value.
void BeschState::Reset()
{
    *this = BeschState{};
}

namespace {

// The comma expression calls RegisterStateReset once, during static initialisation, and yields
// true so that the call can initialise a const. The registered lambda clears both the topic state
// and the quit flag.
const bool beschResetRegistered = (RegisterStateReset([] {
                                       Besch.Reset();
                                       BeschQuitConfirmed = false;
                                   }),
                                   true);

const QString kBeschLeaveQuestion =
    QStringLiteral("Wollen Sie den Programmteil Beschaffung wirklich beenden?");

// Design client size; the form is shown maximised.
constexpr int kBeschDesignWidth = 792;
constexpr int kBeschDesignHeight = 540;

// The grid fills its parent panel below that panel's title bar.
TStringGrid* BeschGrid(QWidget* parent, const QString& name)
{
    auto* g = ui::NewControl<TStringGrid>(parent, name);
    g->SetAlign(alClient);
    return g;
}

TBlatt* BeschSheet(QWidget* parent, const QString& name, TAlign align)
{
    auto* b = new TBlatt(parent);
    b->setObjectName(name);
    ui::SetAlign(b, align);
    return b;
}

QString BeschDataDirOf()
{
    // Without AboutBox the base is empty, and FormCreate joins the data and help paths onto an
    // empty string.
    return AboutBox ? AboutBox->DataDir : QString();
}
QString BeschProgramDirOf()
{
    return AboutBox ? AboutBox->ProgramDir : QString();
}

}  // namespace

// --- construction ---------------------------------------------------------------

TFormBeschaffung::TFormBeschaffung(QWidget* owner) : TForm(owner)
{
    SetName(QStringLiteral("FormBeschaffung"));
    SetCaption(QStringLiteral("Beschaffung"));
    SetFontName(QStringLiteral("Arial"));
    SetFontPixelSize(11);
    SetFontBold(true);
    resize(kBeschDesignWidth, kBeschDesignHeight);
    // Context 200 is also the section that SpeedButtonHelpClick opens.
    SetHelpContext(200);
    buildTopBar();
    buildSubProgramPanels();
    buildResultArea();
}

TFormBeschaffung::~TFormBeschaffung()
{
    // Clears the global pointer only when it points at this form, so destroying another instance
    // leaves the registered form alone.
    if (FormBeschaffung == this)
        FormBeschaffung = nullptr;
}

void TFormBeschaffung::buildTopBar()
{
    PanelButton = ui::NewPanel(this, QStringLiteral("PanelButton"), alTop, 62);
    ui::MarkTopBar(PanelButton);
    SpeedButtonEnde = ui::NewSpeedButton(PanelButton, QStringLiteral("SpeedButtonEnde"), 6, 4, 27,
                                         QStringLiteral("Zurück zum Hauptmenü"),
                                         ui::StandardIcon(QStyle::SP_ArrowBack));
    ui::ClickTakesNoField(SpeedButtonEnde);
    SpeedButtonHelp = ui::NewSpeedButton(PanelButton, QStringLiteral("SpeedButtonHelp"), 36, 4, 27,
                                         QStringLiteral("Hilfe zum aktuellen Thema"),
                                         ui::StandardIcon(QStyle::SP_DialogHelpButton));
    SpeedButton5 = ui::NewSpeedButton(PanelButton, QStringLiteral("SpeedButton5"), 66, 4, 27,
                                      QStringLiteral("Hilfe du den Aufgaben zum aktuellen Thema"),
                                      ui::StandardIcon(QStyle::SP_MessageBoxQuestion));
    ui::MarkHelpButton(SpeedButtonHelp);
    ui::MarkHelpButton(SpeedButton5);

    // button is a reference to the member pointer, so the loop below assigns the form's own
    // ButtonABC, ButtonBestell and so on.
    struct Spec {
        TButton*& button;
        const char* name;
        const char* caption;
        const char* hint;
        int left, top;
    };
    const Spec specs[] = {
        {ButtonABC, "ButtonABC", "ABC-Analyse", "Verwaltung einer Materialdatei", 104, 4},
        {ButtonBestell, "ButtonBestell", "Bestellzeitpunkt", "Berechnung der Bestellzeitpunkte",
         276, 4},
        {ButtonFremd, "ButtonFremd", "Fremd-/Eigenlager",
         "Kostenvergleichsrechnung für Eigen- bzw. Fremdlagerung", 448, 4},
        {ButtonKennzahlen, "ButtonKennzahlen", "Lagerkennzahlen",
         "Berechnung verschiedener Lagerkennzahlen", 620, 4},
        {ButtonOptBest, "ButtonOptBest", "Opt. Bestellmenge",
         "Ermittlung der optimalen Bestellmenge", 104, 33},
        {ButtonDispo, "ButtonDispo", "Dispo-Planspiele", "", 276, 33},
        {ButtonAngebot, "ButtonAngebot", "Angebotsvergleich",
         "Übergang zur Ein- und Ausgabe für einen Angebotsvergleich", 448, 33},
    };
    // Every sub-program button is 168 wide. Only ButtonOptBest is enabled, and it is also the only
    // one given an OnClick below.
    for (const Spec& s : specs) {
        s.button = ui::NewButton<TButton>(PanelButton, QString::fromLatin1(s.name),
                                          QString::fromUtf8(s.caption), s.left, s.top, 168);
        s.button->SetHint(QString::fromUtf8(s.hint));
        // Sub-programs still to come keep their button disabled.
        s.button->SetEnabled(s.button == ButtonOptBest);
    }
    // Never shown and never clicked; HideAllPanels calls ButtonFLoeschClick directly to delete the
    // run-time fields.
    ButtonFLoesch =
        ui::NewButton<TButton>(PanelButton, QStringLiteral("ButtonFLoesch"), QString(), 0, 0, 10);
    ButtonFLoesch->Hide();

    SpeedButtonEnde->OnClick = [this] { SpeedButtonEndeClick(); };
    SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    ButtonOptBest->OnClick = [this] {
        startSubProgram(ButtonOptBest, "zur optimalen Bestellmenge",
                        [this] { ButtonOptBestClick(); });
    };
}

void TFormBeschaffung::buildSubProgramPanels()
{
    buildAbcPanel();
    buildBestellPanel();
    buildLagerPanel();
    buildKennzahlPanel();
    buildOptBestPanel();
    buildDispoPanel();
    buildAngebotPanel();
    PanelG1 = ui::NewPlaceholderPanel(this, QStringLiteral("PanelG1"));
    PanelG2 = ui::NewPlaceholderPanel(this, QStringLiteral("PanelG2"));
    PanelG3 = ui::NewPlaceholderPanel(this, QStringLiteral("PanelG3"));
}

void TFormBeschaffung::buildResultArea()
{
    // The result strip is 220 high. BlattL takes half its width, kept so by PanelBlattResize, and
    // BlattR fills the rest.
    PanelBlatt = ui::NewPanel(this, QStringLiteral("PanelBlatt"), alTop, 220);
    PanelBlatt->SetColor(Qt::white);
    BlattL = BeschSheet(PanelBlatt, QStringLiteral("BlattL"), alLeft);
    BlattR = BeschSheet(PanelBlatt, QStringLiteral("BlattR"), alClient);
    PanelBlatt->OnResize = [this] { PanelBlattResize(); };
    PanelBlatt->Hide();

    PanelDispoBlatt = ui::NewPanel(this, QStringLiteral("PanelDispoBlatt"), alClient);
    BlattDispo = BeschSheet(PanelDispoBlatt, QStringLiteral("BlattDispo"), alClient);
    PanelDispoBlatt->Hide();

    Blatt = BeschSheet(this, QStringLiteral("Blatt"), alLeft);
    Blatt->hide();
    Blatt1 = BeschSheet(this, QStringLiteral("Blatt1"), alLeft);
    Blatt1->hide();

    PanelGrid1 = ui::NewPanel(this, QStringLiteral("PanelGrid1"), alTop, 150);
    PanelGrid1Titel = ui::NewPanel(PanelGrid1, QStringLiteral("PanelGrid1Titel"), alTop, 24);
    PanelGrid1Titel->SetFontBold(true);
    StringGrid1 = BeschGrid(PanelGrid1, QStringLiteral("StringGrid1"));
    StringGrid1->SetRowCount(5);
    StringGrid1->SetDefaultRowHeight(24);
    PanelGrid1->Hide();

    PanelStringGrid = ui::NewPanel(this, QStringLiteral("PanelStringGrid"), alClient);
    PanelStringGridTitel =
        ui::NewPanel(PanelStringGrid, QStringLiteral("PanelStringGridTitel"), alTop, 24);
    PanelStringGridTitel->SetFontBold(true);
    StringGrid = BeschGrid(PanelStringGrid, QStringLiteral("StringGrid"));
    PanelStringGrid->Hide();

    Panel2Grid = ui::NewPanel(this, QStringLiteral("Panel2Grid"), alClient);
    PanelGridL = ui::NewPanel(Panel2Grid, QStringLiteral("PanelGridL"), alLeft);
    PanelLGridTitel = ui::NewPanel(PanelGridL, QStringLiteral("PanelLGridTitel"), alTop, 24);
    StringGridL = BeschGrid(PanelGridL, QStringLiteral("StringGridL"));
    PanelRGrid = ui::NewPanel(Panel2Grid, QStringLiteral("PanelRGrid"), alClient);
    PanelRGridTitel = ui::NewPanel(PanelRGrid, QStringLiteral("PanelRGridTitel"), alTop, 24);
    StringGridR = BeschGrid(PanelRGrid, QStringLiteral("StringGridR"));
    Panel2Grid->OnResize = [this] { Panel2GridResize(); };
    Panel2Grid->Hide();

    // Capturing g lets one handler serve all four grids. The mouse button and the click
    // coordinates are ignored; only Shift and Ctrl count.
    for (TStringGrid* g : {StringGrid, StringGrid1, StringGridL, StringGridR})
        g->OnMouseDown = [this, g](TMouseButton, TShiftState shift, int, int) {
            GridMouseDown(g, shift);
        };

    ListBoxABC = ui::NewControl<TListBox>(this, QStringLiteral("ListBoxABC"));
    ListBoxABC->SetAlign(alClient);
    ListBoxABC->Hide();

    Memo = ui::NewControl<TMemo>(this, QStringLiteral("Memo"));
    Memo->SetAlignment(taCenter);
    Memo->SetScrollBars(ssVertical);
    Memo->SetReadOnly(true);
    Memo->SetFontPixelSize(13);
    Memo->SetAlign(alClient);
    // A click anywhere in the read-only explanation memo closes it.
    Memo->OnClick = [this] { MemoClick(); };
    Memo->Hide();
    MemoLinks = ui::NewControl<TMemo>(this, QStringLiteral("MemoLinks"));
    MemoLinks->SetAlignment(taLeftJustify);
    MemoLinks->Hide();
    MemoCenter = ui::NewControl<TMemo>(this, QStringLiteral("MemoCenter"));
    MemoCenter->SetAlignment(taCenter);
    MemoCenter->Hide();
}

// --- creation -----------------------------------------------------------------------

void TFormBeschaffung::ScaleToScreen(QSize screen)
{
    FitSmallScreen(screen);
}

void TFormBeschaffung::FormCreate()
{
    // Scaling runs first, while the form still has its design size of 792 x 540; only then is it
    // moved to the corner and maximised.
    ScaleToScreen(ui::ScreenSize());
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);
    BeschQuitConfirmed = false;
    // The currency sign must be read before the two OptBest labels below are captioned with it.
    Besch.BeschCurrencySign = rtl::CurrencySign();
    // Sets the half widths of BlattL and PanelGridL for the current panel sizes.
    alignPanels();
    // The data directory is rebuilt at each creation, from AboutBox's DataDir.
    Besch.BeschDataDir = rtl::JoinPath(BeschDataDirOf(), QStringLiteral("daten\\Beschaffung"));
    SetHelpFile(rtl::JoinPath(BeschProgramDirOf(), QStringLiteral("qwix2.hlp")));
    PrintList1.clear();
    PrintList2.clear();

    const QString& cur = Besch.BeschCurrencySign;
    LabelOptBestEin2->SetCaption(QStringLiteral("Fixe Kosten je Bestellung in ") + cur);
    LabelOptBestEin4->SetCaption(QStringLiteral("Einstandspreis je Mengeneinheit ohne Rabatt in ") +
                                 cur);
    // The base FormCreate runs last, after all of the topic's own setup.
    TForm::FormCreate();
}

void TFormBeschaffung::alignPanels()
{
    PanelBlattResize();
    Panel2GridResize();
}

// --- frame routines ----------------------------------------------------------------------

void TFormBeschaffung::HideOutputs()
{
    Memo->Hide();
    PanelBlatt->Hide();
    PanelStringGrid->Hide();
}

void TFormBeschaffung::HideAllPanels()
{
    HideOutputs();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelDispoBlatt,
                                                      PanelBlatt,
                                                      Panel2Grid,
                                                      BlattABC,
                                                      PanelABC,
                                                      PanelBestell,
                                                      PanelStringGrid,
                                                      PanelDispo,
                                                      PanelLager,
                                                      PanelSatz,
                                                      BitBtnKennzahl,
                                                      PanelKennZahl,
                                                      PanelKennzahlPerioden,
                                                      PanelAngebot,
                                                      PanelAngebotEin,
                                                      PanelG1,
                                                      PanelG2,
                                                      PanelG3,
                                                      PanelOptBest,
                                                      ListBoxABC,
                                                      Blatt,
                                                      Blatt1,
                                                      BitBtnOptBestDetail,
                                                      Memo})
        w->hide();
    // A sub-program may have left the memo left-aligned; each new start gets it centred again.
    Memo->SetAlignment(taCenter);
    // A sub-program that hid the grid or its title gives them back here:
    // what one sub-program left never hides another's table.
    PanelStringGridTitel->Show();
    StringGrid->Show();
    ClearAllGrids();
    // Deletes the run-time fields ed_1 to ed_12 and their labels la_1 to la_12, so no game's entry
    // fields outlive a switch.
    ButtonFLoeschClick();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelBedarfEin, PanelStringGrid, PanelGrid1})
        w->hide();
}

bool TFormBeschaffung::refuseUnheldFigures(std::initializer_list<TEdit*> edits)
{
    QStringList texts;
    QList<TEdit*> shown;
    for (TEdit* edit : edits) {
        double v = 0;
        // Hidden fields and text that is not a number are skipped. A field typed "1234.5" enters
        // the check as "1234.50"; a non-finite value enters as sixteen nines.
        if (edit->isHidden() || !rtl::TryStrToFloat(rtl::Trim(edit->Text()), v))
            continue;
        shown << edit;
        texts << (std::isfinite(v) ? QString::number(v, 'f', 2)
                                   : QStringLiteral("9999999999999999"));
    }
    // The field with the largest figure is the one handed over for focus when the message is
    // shown.
    return ui::RefuseDigitsNotHeld(texts, LargestBeschFigureField(shown));
}

QStringList BeschTextsOf(const SheetLayout& layout)
{
    QStringList texts;
    for (const SheetItem& item : layout.items)
        texts << item.text;
    return texts;
}

QStringList BeschTextsOf(const KostenGridTable& table)
{
    QStringList texts;
    for (const QStringList& row : table.rows)
        texts << row;
    return texts;
}

QStringList BeschTextsOf(const BeschTable& table)
{
    QStringList texts;
    for (const QStringList& row : table.rows)
        texts << row;
    return texts;
}

TEdit* LargestBeschFigureField(const QList<TEdit*>& fields)
{
    TEdit* largest = nullptr;
    double largestValue = -1;
    for (TEdit* field : fields) {
        double v = 0;
        if (!field || field->isHidden() || !rtl::TryStrToFloat(rtl::Trim(field->Text()), v))
            continue;
        // Compares absolute values, so "-500" beats "20". Ties keep the earlier field, and a
        // non-finite value counts as HUGE_VAL, so among several non-finite values the last one
        // wins.
        if (!std::isfinite(v) || std::fabs(v) > largestValue) {
            largest = field;
            largestValue = std::isfinite(v) ? std::fabs(v) : HUGE_VAL;
        }
    }
    // With no field holding a number the first field is returned; an empty list gives null.
    return largest ? largest : fields.value(0);
}

void TFormBeschaffung::startSubProgram(const TButton* button, const char* about,
                                       const std::function<void()>& open)
{
    // Every switch passes the bar's question, naming the sub-program on show.
    if (!ui::SwitchSubProgram(this, {button->Caption(), QString::fromUtf8(about), {}}))
        return;
    // Figures kept from the previous case belong to it only, so they are dropped before the new
    // sub-program opens.
    keptFigures.clear();
    open();
}

void TFormBeschaffung::showFieldKeepingFigure(TEdit* field, bool visible,
                                              const QString& hiddenValue)
{
    // Hiding stores the text only when the field was visible and not blank, then writes
    // hiddenValue. Hiding an already hidden field does not overwrite the stored figure with
    // hiddenValue.
    if (!visible) {
        if (!field->isHidden() && !rtl::Trim(field->Text()).isEmpty())
            keptFigures[field] = field->Text();
        field->setVisible(false);
        field->SetText(hiddenValue);
        return;
    }
    // A figure comes back only if the field was hidden, and it is erased on return. Example: a
    // field holding "12" is hidden with "0", then shown again and holds "12", and a second show
    // changes nothing.
    if (field->isHidden()) {
        if (const auto kept = keptFigures.find(field); kept != keptFigures.end()) {
            field->SetText(kept->second);
            keptFigures.erase(kept);
        }
    }
    field->setVisible(true);
}

void TFormBeschaffung::leaveDispoGame(const std::function<void()>& leave)
{
    // A demand or order field is shown from the first one until the last
    // "Werte übernehmen?" took the entry.
    TEdit* open = nullptr;
    // Takes the first of ed_1 to ed_12 that is visible within the form; the game's open entry is
    // that field.
    for (int i = 1; i <= 12 && !open; ++i)
        if (auto* e = findChild<TEdit*>(QStringLiteral("ed_%1").arg(i)); e && e->isVisibleTo(this))
            open = e;
    // A game played to its end holds typed work too: it goes only after "Ja".
    if (ui::ConfirmStartOver(this)) {
        leave();
        return;
    }
    // The game stays: the keys go back to the field that was asking.
    if (open)
        open->SetFocus();
}

void TFormBeschaffung::ClearAllGrids()
{
    // Column and row counts are left as they are: every cell is blanked, and the default column
    // width goes back to 150.
    for (TStringGrid* g : {StringGrid, StringGrid1, StringGridL, StringGridR}) {
        g->SetDefaultColWidth(150);
        for (int c = 0; c < g->ColCount(); ++c)
            for (int r = 0; r < g->RowCount(); ++r)
                g->SetCells(c, r, QString());
    }
}

void TFormBeschaffung::ButtonFLoeschClick()
{
    for (int i = 1; i <= 12; ++i)
        for (const QString& name : {QStringLiteral("ed_%1").arg(i), QStringLiteral("la_%1").arg(i)})
            delete findChild<QWidget*>(name);
}

void TFormBeschaffung::PanelBlattResize()
{
    // Only BlattL is sized; BlattR is client-aligned and takes what is left.
    BlattL->resize(PanelBlatt->Width() / 2, BlattL->height());
}

void TFormBeschaffung::Panel2GridResize()
{
    PanelGridL->SetWidth(Panel2Grid->Width() / 2);
}

void TFormBeschaffung::GridMouseDown(TStringGrid* grid, TShiftState shift)
{
    // With Shift and Ctrl pressed together, Ctrl is applied last, so the form's font wins.
    if (shift & ssShift)
        grid->SetFontName(QStringLiteral("Courier New"));
    if (shift & ssCtrl)
        grid->SetFontName(FontName());
}

// --- leaving ----------------------------------------------------------------------------

bool TFormBeschaffung::confirmLeave()
{
    return ConfirmTopicLeave(kBeschLeaveQuestion, BeschQuitConfirmed);
}

void TFormBeschaffung::SpeedButtonEndeClick()
{
    LeaveTopicByEndButton(*this, [this] { return confirmLeave(); });
}

void TFormBeschaffung::FormClose(TCloseAction& action)
{
    // The base close runs only when TopicCloseAllowed lets it; otherwise the form stays open.
    if (TopicCloseAllowed(
            BeschQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}

void TFormBeschaffung::FormHide()
{
    // The explanation memo is hidden before the base hide, so it is not still showing when the
    // form is shown again.
    Memo->Hide();
    TForm::FormHide();
}

// --- help, memo -------------------------------------------------------------------------

// The named help topics "BESCHAFFUNG" and "Auf" are sections 200 and 10.
void TFormBeschaffung::SpeedButtonHelpClick()
{
    ui::InvokeHelp(HelpFile(), 200);
}

void TFormBeschaffung::SpeedButton5Click()
{
    // Section 10 is the help on the topic's exercises.
    ui::InvokeHelp(HelpFile(), 10);
}

void TFormBeschaffung::MemoClick()
{
    Memo->Hide();
}
