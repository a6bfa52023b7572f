// The frame of TFormAG: top bar, result grid and explanation, panel
// switching, print, export, the file dialogs, help and leaving.
#include "distribution/F_AG.h"

#include "distribution/PartnerInterest.h"
#include "distribution/TopicBar.h"
#include "rtl/Format.h"
#include "rtl/HeldDigits.h"
#include "rtl/Paths.h"
#include "shell/TopicLeave.h"
#include "shell/TopicState.h"
#include "shell/U_Excel.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"
#include "ui/DigitsHeld.h"
#include "ui/Help.h"
#include "ui/TypedWork.h"

#include <QSignalBlocker>

#include <algorithm>

// The three sub-programs' values and the leave confirmation are globals, reset together by the
// registration below.
AgState Ag;
OhgState Ohg;
KgState Kg;
bool AGQuitConfirmed = false;
// The destructor clears this only while it still points to that form.
TFormAG* FormAG = nullptr;

namespace {

// Registers at static initialisation. The comma expression turns the call into a bool, so it can
// initialise a namespace-scope constant.
const bool gewinnResetRegistered = (RegisterStateReset([] {
                                        Ag.Reset();
                                        Ohg.Reset();
                                        Kg.Reset();
                                        AGQuitConfirmed = false;
                                    }),
                                    true);

const QString gewinnLeaveQuestion =
    QStringLiteral("Wollen Sie den Programmteil Gewinnverteilung wirklich beenden?");

// Returns empty text while there is no AboutBox. Passing true selects the program folder, false
// the data folder.
QString gewinnFolder(bool program)
{
    if (!AboutBox)
        return QString();
    return program ? AboutBox->ProgramDir : AboutBox->DataDir;
}

}  // namespace

// Builds every control in the constructor: the top bar first, then the AG, OHG and KG panels, then
// the grid and explanation, which both fill the client area.
TFormAG::TFormAG(QWidget* owner) : TForm(owner)
{
    SetName(QStringLiteral("FormAG"));
    SetCaption(QStringLiteral("Gewinnverteilung"));
    SetFontName(QStringLiteral("Arial"));
    SetFontPixelSize(11);
    SetFontBold(true);
    resize(800, 600);
    SetHelpContext(800);
    buildTopBar();
    buildAgPanel();
    buildOhgPanel();
    buildKgPanel();
    buildResultArea();
}

TFormAG::~TFormAG()
{
    if (FormAG == this)
        FormAG = nullptr;
}

void TFormAG::buildTopBar()
{
    // A 30-pixel bar at the top holds the shared end, help and tasks buttons and the three
    // sub-program switches.
    PanelButton = ui::NewPanel(this, QStringLiteral("PanelButton"), alTop, 30);
    const TopicBarButtons bar = NewTopicBarButtons(PanelButton);
    SpeedButtonEnde = bar.ende;
    SpeedButtonHelp = bar.help;
    SpeedButton3 = bar.tasks;
    ButtonAG = ui::NewButton<TButton>(PanelButton, QStringLiteral("ButtonAG"),
                                      QStringLiteral("Jahresüberschuss AG"), 100, 3, 190);
    ButtonOHG = ui::NewButton<TButton>(PanelButton, QStringLiteral("ButtonOHG"),
                                       QStringLiteral("Gewinnverteilung der OHG"), 294, 3, 200);
    Button1 = ui::NewButton<TButton>(PanelButton, QStringLiteral("Button1"),
                                     QStringLiteral("Gewinnverteilung der KG"), 498, 3, 200);

    SpeedButtonEnde->OnClick = [this] { SpeedButtonEndeClick(); };
    SpeedButtonHelp->OnClick = [this] { SpeedButtonHelpClick(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    // Every switch passes the bar's question (ui::SwitchSubProgram).
    ButtonAG->OnClick = ui::SubProgramClick(
        this, {QStringLiteral("AG"), QStringLiteral("zum Jahresüberschuss der AG"), {}},
        [this] { ButtonAGClick(); });
    ButtonOHG->OnClick = ui::SubProgramClick(
        this, {QStringLiteral("OHG"), QStringLiteral("zur Gewinnverteilung der OHG"), {}},
        [this] { ButtonOHGClick(); });
    Button1->OnClick = ui::SubProgramClick(
        this, {QStringLiteral("KG"), QStringLiteral("zur Gewinnverteilung der KG"), {}},
        [this] { Button1Click(); });
}

void TFormAG::buildResultArea()
{
    // The grid panel starts hidden; showResultGrid shows it and hides the explanation.
    PanelGrid = ui::NewPanel(this, QStringLiteral("PanelGrid"), alClient);
    PanelGridTitel = ui::NewPanel(PanelGrid, QStringLiteral("PanelGridTitel"), alTop, 25);
    StringGrid = ui::NewControl<TStringGrid>(PanelGrid, QStringLiteral("StringGrid"));
    StringGrid->SetAlign(alClient);
    StringGrid->SetColCount(6);
    // The grid starts with 150 rows, two of them fixed headings; showRows later resizes it to the
    // table shown.
    StringGrid->SetRowCount(150);
    StringGrid->SetFixedRows(2);
    StringGrid->SetFixedCols(0);
    StringGrid->SetDefaultColWidth(150);
    StringGrid->SetColWidths(0, 66);
    StringGrid->SetOption(goColSizing, true);
    PanelGrid->Hide();

    Memo = ui::NewControl<TMemo>(this, QStringLiteral("Memo"));
    Memo->SetAlign(alClient);
    Memo->SetAlignment(taCenter);
    Memo->SetFontName(QStringLiteral("MS Sans Serif"));
    Memo->SetFontPixelSize(13);
    Memo->SetReadOnly(true);
    Memo->Hide();
    // A click on the explanation hides it.
    Memo->OnClick = [this] { Memo->Hide(); };
}

// --- creation, help, leaving ----------------------------------------------------------

void TFormAG::FormCreate()
{
    // Each time the form is created, leaving the topic has to be confirmed anew.
    AGQuitConfirmed = false;
    // The topic's help is "qwix11.hlp" of the program folder, for F1 too.
    SetHelpFile(rtl::JoinPath(gewinnFolder(true), QStringLiteral("qwix11.hlp")));
    // Print pairs of an earlier case are dropped.
    PrintList.clear();
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);
    TForm::FormCreate();
}

void TFormAG::FormHide()
{
    Memo->Hide();
    TForm::FormHide();
}

void TFormAG::SpeedButtonHelpClick()
{
    // The path is computed again here, so it picks up the program folder even if AboutBox was
    // missing when the form was created.
    SetHelpFile(rtl::JoinPath(gewinnFolder(true), QStringLiteral("qwix11.hlp")));
    ui::InvokeHelp(HelpFile(), 1100);
}

void TFormAG::SpeedButton3Click()
{
    ui::InvokeHelp(HelpFile(), 10);
}

bool TFormAG::confirmLeave()
{
    // The end button and closing the window share this question and the AGQuitConfirmed flag.
    return ConfirmTopicLeave(gewinnLeaveQuestion, AGQuitConfirmed);
}

void TFormAG::SpeedButtonEndeClick()
{
    LeaveTopicByEndButton(*this, [this] { return confirmLeave(); });
}

void TFormAG::FormClose(TCloseAction& action)
{
    if (TopicCloseAllowed(
            AGQuitConfirmed, [this] { return confirmLeave(); }, action))
        TForm::FormClose(action);
}

// --- panels and the result grid ------------------------------------------------------------

void TFormAG::HideAllPanels()
{
    // Hides the grid panel and every sub-program panel with its input and output parts; callers
    // then show the one they want.
    for (TPanel* p : {PanelGrid, PanelAG, PanelAGEin, PanelAGAus, PanelOHG, PanelOHGEin,
                      PanelOHGAus, PanelKG, PanelKGEin, PanelKGAus})
        p->Hide();
}

// Shows a part inside its sub-program panel and sizes the panel to that part, so input and output
// parts of different heights each fit.
void TFormAG::showTopicPart(TPanel* topic, TPanel* part)
{
    part->Show();
    topic->SetHeight(part->Height() + 26);
    topic->Show();
}

void TFormAG::showResultGrid()
{
    PanelGrid->Show();
    Memo->Hide();
}

// Blanks every cell over the grid's current size, the fixed heading rows included.
void TFormAG::ClearResultGrid()
{
    for (int c = 0; c < StringGrid->ColCount(); ++c)
        for (int r = 0; r < StringGrid->RowCount(); ++r)
            StringGrid->SetCells(c, r, QString());
}

void TFormAG::BitBtnAGDruckClick()
{
    // Nothing is printed while the grid panel is hidden.
    if (!PanelGrid->Visible())
        return;
    // The grid is printed in landscape.
    ForceLandscape = true;
    PrintGridTitled(PanelGridTitel->Caption(), *StringGrid);
}

void TFormAG::BitBtnAGExcelClick()
{
    // Export, like print, needs the grid panel to be visible.
    if (PanelGrid->Visible())
        ExportGridToExcel(*StringGrid, PanelGridTitel->Caption());
}

// Prints a partnership case: the year, the profit and three interest rates as caption and value
// pairs, then the grid.
void TFormAG::printPartnership(const QString& yearCaption, int year, double P, double iK, double iE,
                               double iA)
{
    if (!PanelGrid->Visible())
        return;
    ForceLandscape = true;
    PrintList.clear();
    // PrintList alternates a caption and its value.
    PrintList << yearCaption << QString::number(year);
    // The profit reads as the table's shares add up to it, cents and all.
    PrintList << QStringLiteral("Jahresüberschuss: ") << PartnerMoneyText(P, 15);
    // Rates print with two decimals, right-aligned in 15 places, e.g. 4.5 as 4.50.
    const QString rate = QStringLiteral("%15.2f");
    PrintList << QStringLiteral("Zinssatz für die Verzinsung des Kapitals in % : ")
              << rtl::Format(rate, {iK});
    PrintList << QStringLiteral("Zinssatz für Entnahmen in % : ") << rtl::Format(rate, {iE});
    PrintList << QStringLiteral("Zinssatz für ausstehende Einlagen in % : ")
              << rtl::Format(rate, {iA});
    PrintPairsAndSplitGrid(7, 12, PanelGridTitel->Caption(), PrintList, *StringGrid);
}

bool TFormAG::refuseDigitsNotHeld(const QList<QStringList>& rows, TEdit* focus)
{
    return ui::RefuseDigitsNotHeld(rows, focus);
}

// Fills the grid with one string list per row; the first two rows are the fixed headings.
void TFormAG::showRows(const QList<QStringList>& rows)
{
    // Five partners with full lists need more rows than the grid starts with.
    StringGrid->SetRowCount(std::max<int>(int(rows.size()), 3));
    // The fixed rows and columns are set again after the row count has changed.
    StringGrid->SetFixedRows(2);
    StringGrid->SetFixedCols(0);
    // The grid is cleared after resizing, so no text from the table before remains in the rows now
    // present.
    ClearResultGrid();
    for (int r = 0; r < rows.size(); ++r)
        StringGrid->SetRows(r, rows[r]);
    StringGrid->WidenColsToText();  // headings and amounts up to 1e15 whole
    showGridFromItsStart();
}

void TFormAG::showGridFromItsStart()
{
    // A new table opens at its first cell, with the partner and capital
    // columns in view, whatever the table before was scrolled to.
    StringGrid->MoveTo(StringGrid->FixedCols(), StringGrid->FixedRows());
    StringGrid->SetLeftCol(0);
    StringGrid->SetTopRow(0);
}

bool TFormAG::readNumberField(TEdit* edit, double& value, FigureSign sign)
{
    return ReadNumberField(edit, value, sign);
}

// Shows the named refusal and returns focus to the field when the text is not a year. An accepted
// year is written back as QString::number gives it, so the field shows exactly the value used.
bool TFormAG::readYearField(TEdit* edit, int& year)
{
    // A year the field cannot take is refused, never replaced by another.
    const auto read = GewinnYearRead(edit->Text());
    if (!read) {
        ui::ShowMessage(NamedRefusal(GewinnYearMessage, edit));
        edit->SetFocus();
        return false;
    }
    year = *read;
    edit->SetText(QString::number(year));
    return true;
}

// Returns true when the case is refused: the message is shown and focus moves to the given field.
// Callers stop on true.
bool TFormAG::refuseCase(const std::optional<QString>& refusal, TEdit* focus)
{
    if (!refusal)
        return false;
    ui::ShowMessage(*refusal);
    focus->SetFocus();
    return true;
}

// Ties the partner spin edit to the stored count. held reads the count and take writes it;
// holdsFigures and dropItem decide and carry out what a decrease loses, and question words the
// confirmation.
void TFormAG::ownPartnerCount(TSpinEdit* spin, const PartnerCount& c)
{
    spin->SetCountRule({.held = [c] { return *c.partners; },
                        .take =
                            [c](int n) {
                                *c.partners = n;
                                // The partner shown went with the count: the last one kept is
                                // shown, its figures as stored (the ones shown are gone).
                                if (*c.current > n) {
                                    *c.current = n;
                                    // E.g. going from 5 to 3 partners while partner 4 is shown
                                    // switches the box to partner 3.
                                    c.box->show(n);
                                }
                                // The label shows the current partner's number whether or not that
                                // partner changed.
                                c.box->label->SetCaption(QString::number(*c.current));
                            },
                        .holdsFigures =
                            [c](int k) {
                                // What the partner shown holds counts too: stored first.
                                if (k == *c.current)
                                    c.box->store(k);
                                // Because the shown partner is stored first, edits in the box that
                                // are not yet stored still count as figures.
                                return c.holds(k);
                            },
                        .dropItem = c.drop,
                        .question =
                            [](int first, int last) {
                                QStringList numbers;
                                for (int k = first; k <= last; ++k)
                                    numbers << QString::number(k);
                                // E.g. dropping partners 4 and 5 names them as "Nr. 4, 5" in one
                                // question.
                                return (first == last
                                            ? QStringLiteral("Die Angaben des Gesellschafters "
                                                             "Nr. %1 werden dann\n")
                                            : QStringLiteral("Die Angaben der Gesellschafter "
                                                             "Nr. %1 werden dann\n"))
                                           .arg(numbers.join(QStringLiteral(", "))) +
                                       QStringLiteral("nicht mehr ausgewertet.\n"
                                                      "Zahl der Gesellschafter trotzdem "
                                                      "verringern?");
                            }});
}

// Applies the same rule to one partner's list of deposits or withdrawals. list() is called anew on
// every use, so it reaches the list of whichever partner is current at that moment.
void TFormAG::ownListCount(TSpinEdit* spin, std::function<PartnerList()> list, bool deposits,
                           const int* partner, std::function<QString()> emptyDate)
{
    spin->SetCountRule(
        {.held = [list] { return *list().count; },
         .take = [list](int n) { *list().count = n; },
         .holdsFigures = [list](int k) { return list().amounts[k - 1] != 0; },
         .dropItem =
             [list, emptyDate](int k) {
                 // Dropping an entry zeroes its amount and gives its date the text emptyDate
                 // returns.
                 const PartnerList l = list();
                 l.amounts[k - 1] = 0;
                 l.dates[k - 1] = emptyDate();
             },
         .question =
             [deposits, partner](int first, int last) {
                 // Named are the entries and whose they are.
                 const QString entries =
                     first == last ? (deposits ? QStringLiteral("Die Einlage Nr. %1")
                                               : QStringLiteral("Die Entnahme Nr. %1"))
                                         .arg(first)
                                   : (deposits ? QStringLiteral("Die Einlagen Nr. %1 bis %2")
                                               : QStringLiteral("Die Entnahmen Nr. %1 bis %2"))
                                         .arg(first)
                                         .arg(last);
                 // E.g. "Die Entnahmen Nr. 3 bis 5 des Gesellschafters Nr. 2 werden dann nicht
                 // mehr ausgewertet."
                 return entries + QStringLiteral(" des Gesellschafters Nr. %1\n").arg(*partner) +
                        (first == last ? QStringLiteral("wird") : QStringLiteral("werden")) +
                        QStringLiteral(" dann nicht mehr ausgewertet.\n"
                                       "Zahl trotzdem verringern?");
             }});
}

// --- files ------------------------------------------------------------------------------------

bool TFormAG::chooseFile(bool save, const QString& folder, const QString& ext,
                         const QString& filter, QString& path)
{
    ui::TSaveDialog saveDialog;
    ui::TOpenDialog openDialog;
    // Both dialogs exist, and save picks the one used; the shared settings go through the common
    // base.
    ui::TFileDialog& d = save ? static_cast<ui::TFileDialog&>(saveDialog) : openDialog;
    // The dialog opens in a subfolder of the data folder, with no file name preset.
    d.InitialDir = rtl::JoinPath(gewinnFolder(false), folder);
    d.DefaultExt = ext;
    d.Filter = filter;
    d.FileName.clear();
    // A cancel returns false and leaves path as it was.
    if (!(save ? saveDialog.Execute() : openDialog.Execute()))
        return false;
    path = d.FileName;
    return true;
}

void TFormAG::saveFile(const QString& folder, const QString& ext, const QString& filter,
                       const std::function<bool(const QString&)>& write)
{
    QString path;
    if (!chooseFile(true, folder, ext, filter, path))
        return;
    // The writer's result decides the message, and only a successful write marks the work as kept.
    const bool written = write(path);
    if (written)
        ui::MarkWorkKept(this);
    ui::ShowMessage(written ? QStringLiteral("Datei gespeichert!")
                            : QStringLiteral("Datei konnte nicht gespeichert werden!"));
}

bool TFormAG::openFile(const QString& folder, const QString& ext, const QString& filter,
                       const std::function<bool(const QString&, QString*)>& read,
                       const std::function<QString()>& done)
{
    // Typed figures are asked for as the sub-program's button asks; what
    // stays on screen after a cancel or a refused file stays at stake.
    const bool typed = ui::HasTypedWork(this);
    if (!ui::ConfirmStartOver(this))
        return false;
    auto keepMark = [this, typed] {
        if (typed)
            ui::MarkWorkTyped(this);
    };
    QString path;
    if (!chooseFile(false, folder, ext, filter, path)) {
        keepMark();
        return false;
    }
    QString why;
    if (!read(path, &why)) {
        keepMark();
        // The reader's reason, when it gives one, follows the general message on a line of its
        // own.
        ui::ShowMessage(QStringLiteral("Datei konnte nicht gelesen werden!") +
                        (why.isEmpty() ? QString() : QStringLiteral("\n") + why));
        return false;
    }
    // After a successful read the loaded figures count as kept, and done supplies the message
    // about what was read.
    ui::MarkWorkKept(this);
    ui::ShowMessage(done());
    return true;
}

// Returns false when the user keeps the current work. Otherwise the work mark is cleared and the
// grid blanked before a new case.
bool TFormAG::startOver()
{
    if (!ui::ConfirmStartOver(this))
        return false;
    ui::MarkWorkKept(this);
    ClearResultGrid();  // no result of the case before stays behind
    return true;
}
