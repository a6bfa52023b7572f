// "Netzplan" of TFormProduktion: entry of the activities, the tables, the
// calendar, the chart, print, export and the plan files. The computation
// is in U_Netzplan.
#include "costs/U_Produkt.h"

#include "rtl/CountWords.h"
#include "rtl/Paths.h"
#include "rtl/RecordFile.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/U_Excel.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/TypedWork.h"

#include <QStyle>

namespace {

// Keeps the name as Latin-1 and the caption as UTF-8, so captions such as "Öffnen" keep their
// umlauts. Every button is 27 px high and 110 px wide unless a width is given.
TBitBtn* NetzplanButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                        int width = 110)
{
    return ui::NewButton<TBitBtn>(parent, QString::fromLatin1(name), QString::fromUtf8(caption),
                                  left, top, width, 27);
}

// Each label gets a fixed 200×18 box. The label is returned so a caller can widen it, as the
// successor hint below does.
TLabel* NetzplanLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = new TLabel(parent);
    l->SetCaption(text);
    l->SetBounds(left, top, 200, 18);
    return l;
}

}  // namespace

// Stacks four sub-panels under PanelNP's title: file buttons, single-activity entry, output
// buttons and calendar. Each handler shows one of them and sets PanelNP to its height plus 26,
// which is the 24 px title and 2 px.
void TFormProduktion::buildNetworkPlanPanel()
{
    PanelNP = ui::NewPanel(this, QStringLiteral("PanelNP"), alTop, 60);
    PanelNP->SetHelpContext(630);
    PanelNP->SetBevelOuter(bvNone);
    PanelNP->Hide();
    PanelNPTitel = ui::NewPanel(PanelNP, QStringLiteral("PanelNPTitel"), alTop, 24);
    PanelNPTitel->SetCaption(QStringLiteral("Netzplan"));

    PanelNetzPlanEin = ui::NewPanel(PanelNP, QStringLiteral("PanelNetzPlanEin"), alTop, 36);
    BitBtnEingabe = NetzplanButton(PanelNetzPlanEin, "BitBtnEingabe", "Eingabe", 4, 4);
    BitBtn2 = NetzplanButton(PanelNetzPlanEin, "BitBtn2", "Öffnen", 118, 4);
    BitBtn3 = NetzplanButton(PanelNetzPlanEin, "BitBtn3", "Speichern", 232, 4);
    BitBtn5 = NetzplanButton(PanelNetzPlanEin, "BitBtn5", "Auswertung", 346, 4);

    PanelEingabe = ui::NewPanel(PanelNP, QStringLiteral("PanelEingabe"), alTop, 150);
    PanelEingabe->SetCaption(QString());
    NetzplanLabel(PanelEingabe, QStringLiteral("Eingabe der Tätigkeiten"), 4, 2);
    NetzplanLabel(PanelEingabe, QStringLiteral("Nummer: "), 4, 26);
    EditNr = ui::NewControl<TEdit>(PanelEingabe, QStringLiteral("EditNr"));
    EditNr->SetBounds(90, 24, 50, 23);
    // The number is written only by ShowActivity from the activity's position, so it cannot be
    // typed.
    EditNr->SetReadOnly(true);
    NetzplanLabel(PanelEingabe, QStringLiteral("Bezeichnung: "), 150, 26);
    EditBezeichnung = ui::NewControl<TEdit>(PanelEingabe, QStringLiteral("EditBezeichnung"));
    EditBezeichnung->SetBounds(250, 24, 360, 23);
    NetzplanLabel(PanelEingabe, QStringLiteral("Dauer:"), 620, 26);
    EditDauer = ui::NewControl<TEdit>(PanelEingabe, QStringLiteral("EditDauer"));
    EditDauer->SetBounds(680, 24, 60, 23);
    NetzplanLabel(PanelEingabe, QStringLiteral("Nachfolger"), 4, 58);
    // Wider than the other labels: its sentence needs the room.
    NetzplanLabel(PanelEingabe, QStringLiteral("Nachfolger eintragen oder leer lassen! "), 440, 82)
        ->SetWidth(260);
    // One edit for each of the ActivityListSize successor slots, each 32 px wide and placed 34 px
    // apart, named Edit1 upward. Each exit handler captures its slot index so the check knows
    // which successor it reads.
    for (int i = 0; i < ActivityListSize; ++i) {
        SuccessorEdits[i] =
            ui::NewControl<TEdit>(PanelEingabe, QStringLiteral("Edit%1").arg(i + 1));
        SuccessorEdits[i]->SetBounds(90 + 34 * i, 56, 32, 23);
        SuccessorEdits[i]->OnExit = [this, i] { SuccessorEditExit(i); };
    }
    BitBtnVor = NetzplanButton(PanelEingabe, "BitBtnVor", "Vorwärts", 4, 112);
    BitBtnZurueck = NetzplanButton(PanelEingabe, "BitBtnZurueck", "Rückwärts", 118, 112);
    BitBtnEingabeEnde =
        NetzplanButton(PanelEingabe, "BitBtnEingabeEnde", "Eingabe beenden", 232, 112, 140);
    BitBtnLoeschen = NetzplanButton(PanelEingabe, "BitBtnLoeschen", "Löschen", 376, 112);
    // Matches BitBtnLoeschenClick, which always removes the last activity, not the one on screen.
    BitBtnLoeschen->SetHint(QStringLiteral("Letzte  Zeile löschen"));
    PanelEingabe->Hide();

    PanelNetzplanAusgabe = ui::NewPanel(PanelNP, QStringLiteral("PanelNetzplanAusgabe"), alTop, 68);
    BitBtnEingabeNeu =
        NetzplanButton(PanelNetzplanAusgabe, "BitBtnEingabeNeu", "Neue Eingabe", 4, 4, 120);
    ButtonListe = ui::NewButton<TButton>(PanelNetzplanAusgabe, QStringLiteral("ButtonListe"),
                                         QStringLiteral("Tätigkeiten"), 128, 4, 110, 27);
    BitBtnTabelle = NetzplanButton(PanelNetzplanAusgabe, "BitBtnTabelle", "Netzplan", 242, 4);
    BitBtnKritWeg =
        NetzplanButton(PanelNetzplanAusgabe, "BitBtnKritWeg", "Kritischer Weg", 356, 4, 130);
    BitBtnDiagramm = NetzplanButton(PanelNetzplanAusgabe, "BitBtnDiagramm", "Diagramm", 490, 4);
    // Second row of output buttons. Planablauf and Diagramm are hidden on entry and when a new
    // entry starts, and appear after the calendar ends or the critical path is shown.
    BitBtnBeginn = NetzplanButton(PanelNetzplanAusgabe, "BitBtnBeginn", "Startdatum", 128, 36);
    BitBtnPlanablauf =
        NetzplanButton(PanelNetzplanAusgabe, "BitBtnPlanablauf", "Planablauf", 242, 36);
    BitBtnNetzplanDruck =
        NetzplanButton(PanelNetzplanAusgabe, "BitBtnNetzplanDruck", "Drucken", 604, 4);
    BitBtnNetzplanDruck->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtnNetzplanExcel =
        NetzplanButton(PanelNetzplanAusgabe, "BitBtnNetzplanExcel", "Export ", 604, 36);
    PanelNetzplanAusgabe->Hide();

    PanelBeginn = ui::NewPanel(PanelNP, QStringLiteral("PanelBeginn"), alTop, 220);
    NetzplanLabel(PanelBeginn, QStringLiteral("Startdatum: "), 4, 8);
    DateTimePicker1 =
        ui::NewControl<TDateTimePicker>(PanelBeginn, QStringLiteral("DateTimePicker1"));
    DateTimePicker1->SetBounds(90, 4, 120, 23);
    auto* days = new TGroupBox(PanelBeginn);
    days->setTitle(QStringLiteral("Arbeitstage: "));
    days->SetBounds(4, 36, 206, 70);
    CheckBoxSa = new TCheckBox(QStringLiteral("Samstag"), days);
    CheckBoxSa->SetName(QStringLiteral("CheckBoxSa"));
    CheckBoxSa->SetBounds(8, 20, 120, 20);
    CheckBoxSo = new TCheckBox(QStringLiteral("Sontag"), days);
    CheckBoxSo->SetName(QStringLiteral("CheckBoxSo"));
    CheckBoxSo->SetBounds(8, 44, 120, 20);
    NetzplanLabel(PanelBeginn, QStringLiteral("Mögliche Arbeitstage:"), 220, 4);
    ListBoxArbeitstage =
        ui::NewControl<TListBox>(PanelBeginn, QStringLiteral("ListBoxArbeitstage"));
    ListBoxArbeitstage->SetBounds(220, 24, 200, 186);
    // Several days can be picked at once, because both arrow buttons move every selected index.
    ListBoxArbeitstage->SetMultiSelect(true);
    SpeedButton1 = ui::NewSpeedButton(PanelBeginn, QStringLiteral("SpeedButton1"), 428, 60, 27,
                                      QStringLiteral("als Arbeitstag ausschließen"),
                                      ui::StandardIcon(QStyle::SP_ArrowRight));
    SpeedButton2 = ui::NewSpeedButton(PanelBeginn, QStringLiteral("SpeedButton2"), 428, 100, 27,
                                      QStringLiteral("Als Arbeitstag hin zufügen"),
                                      ui::StandardIcon(QStyle::SP_ArrowLeft));
    NetzplanLabel(PanelBeginn, QStringLiteral("Feiertage im angezeigten Bereich:"), 464, 4);
    ListBoxFeiertag = ui::NewControl<TListBox>(PanelBeginn, QStringLiteral("ListBoxFeiertag"));
    ListBoxFeiertag->SetBounds(464, 24, 200, 186);
    ListBoxFeiertag->SetMultiSelect(true);
    BitBtnFeiertagEnde =
        NetzplanButton(PanelBeginn, "BitBtnFeiertagEnde", "Eingabe beenden", 4, 120, 140);
    PanelBeginn->Hide();

    BitBtnEingabe->OnClick = [this] { BitBtnEingabeClick(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    BitBtn5->OnClick = [this] { BitBtn5Click(); };
    BitBtnVor->OnClick = [this] { BitBtnVorClick(); };
    BitBtnZurueck->OnClick = [this] { BitBtnZurueckClick(); };
    BitBtnEingabeEnde->OnClick = [this] { BitBtnEingabeEndeClick(); };
    BitBtnLoeschen->OnClick = [this] { BitBtnLoeschenClick(); };
    BitBtnEingabeNeu->OnClick = [this] { BitBtnEingabeNeuClick(); };
    ButtonListe->OnClick = [this] { ButtonListeClick(); };
    BitBtnTabelle->OnClick = [this] { BitBtnTabelleClick(); };
    BitBtnKritWeg->OnClick = [this] { BitBtnKritWegClick(); };
    BitBtnBeginn->OnClick = [this] { BitBtnBeginnClick(); };
    BitBtnPlanablauf->OnClick = [this] { BitBtnPlanablaufClick(); };
    BitBtnDiagramm->OnClick = [this] { BitBtnDiagrammClick(); };
    BitBtnNetzplanDruck->OnClick = [this] { BitBtnNetzplanDruckClick(); };
    BitBtnNetzplanExcel->OnClick = [this] { BitBtnNetzplanExcelClick(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    BitBtnFeiertagEnde->OnClick = [this] { BitBtnFeiertagEndeClick(); };
    // The work days follow the date and the weekend boxes shown, at once.
    auto calendarChanged = [this] {
        if (PanelBeginn->Visible())
            rebuildWorkDays();
    };
    DateTimePicker1->OnChange = calendarChanged;
    CheckBoxSa->OnClick = calendarChanged;
    CheckBoxSo->OnClick = calendarChanged;
    EditDauer->OnExit = [this] { EditDauerExit(); };
    // Enter moves on: name -> duration -> successors -> "Vorwärts".
    QList<TEdit*> chain{EditNr, EditBezeichnung, EditDauer};
    for (TEdit* e : SuccessorEdits)
        chain << e;
    for (int i = 0; i < chain.size(); ++i) {
        // The cast gives both branches of the conditional one type, since one side is a TEdit and
        // the other a TBitBtn.
        QWidget* next = i + 1 < chain.size() ? static_cast<QWidget*>(chain[i + 1]) : BitBtnVor;
        chain[i]->OnKeyPress = [this, next](QChar& key) { ui::FocusOnEnter(next, key); };
    }
}

// --- entry ------------------------------------------------------------------------

void TFormProduktion::ButtonNetzplanClick()
{
    // Starts an empty plan: activity count 0, no activities and no free floats, weekend boxes
    // cleared, and Planablauf and Diagramm hidden. The first record is created only when Eingabe
    // is pressed.
    Produktion.ProduktionFolder =
        rtl::JoinPath(AboutBox ? AboutBox->DataDir : QString(), QStringLiteral("daten\\Netzplan"));
    Memo->SetLines(ProduktionMemoText(ProduktionMemo::Netzplan));
    HideOutputPanels();
    ResetTopicPanels();
    BitBtnPlanablauf->Hide();
    BitBtnDiagramm->Hide();
    CheckBoxSa->SetChecked(false);
    CheckBoxSo->SetChecked(false);
    PanelNP->SetHeight(PanelNetzPlanEin->Height() + 26);
    PanelNP->Show();
    Memo->Show();
    ActivityCount = 0;
    NetworkPlan.Activities.clear();
    NetworkPlan.FreeFloat.clear();
    BitBtnEingabe->SetFocus();
}

// Switches to the entry of one activity. With an empty plan it first creates activity 1, so
// CurrentActivity always points at an existing record here. The activity list is shown under the
// "Tätigkeiten" title taken from ButtonListe.
void TFormProduktion::BitBtnEingabeClick()
{
    ResetTopicPanels();
    Memo->Hide();
    PanelNetzPlanEin->Hide();
    PanelNP->SetHeight(PanelEingabe->Height() + 26);
    PanelNP->Show();
    PanelEingabe->Show();
    if (ActivityCount == 0) {
        CurrentActivity = 1;
        NetworkPlan.Activities = {ActivityRecord{}};
        NetworkPlan.Activities[0].Nr = 1;
        ActivityCount = 1;
    }
    ShowActivity(CurrentActivity);
    EditBezeichnung->SetFocus();
    PanelStringGridTitel->SetCaption(ButtonListe->Caption());
    PanelStringGrid->Show();
    ShowActivityList();
}

// n is 1-based, and a number outside the list is ignored. The record is rebuilt from the name,
// duration and successor texts, with the stored record passed along to ActivityFromTexts.
void TFormProduktion::StoreActivity(int n)
{
    if (n < 1 || n > NetworkPlan.Activities.size())
        return;
    QStringList successors;
    for (TEdit* e : SuccessorEdits)
        successors << e->Text();
    NetworkPlan.Activities[n - 1] = ActivityFromTexts(n, EditBezeichnung->Text(), EditDauer->Text(),
                                                      successors, NetworkPlan.Activities[n - 1]);
}

void TFormProduktion::ShowActivity(int n)
{
    // value() gives a default record for a number outside the list, so the fields never read past
    // its end. Each successor slot is written as a number.
    const ActivityRecord a = NetworkPlan.Activities.value(n - 1);
    EditNr->SetText(QString::number(a.Nr));
    EditBezeichnung->SetText(a.Name);
    EditDauer->SetText(QString::number(a.Duration));
    for (int i = 0; i < ActivityListSize; ++i)
        SuccessorEdits[i]->SetText(QString::number(a.Successors[i]));
}

// Stores the screen first, then appends a record only when standing on the last one. Example: with
// 3 activities on number 3, the count becomes 4, a record numbered 4 is added and the entry moves
// to it. On number 2 it just moves to 3.
void TFormProduktion::BitBtnVorClick()
{
    StoreActivity(CurrentActivity);
    if (CurrentActivity >= ActivityCount) {
        ++ActivityCount;
        NetworkPlan.Activities.append(ActivityRecord{});
        NetworkPlan.Activities.last().Nr = ActivityCount;
    }
    ++CurrentActivity;
    ShowActivity(CurrentActivity);
    EditBezeichnung->SetFocus();
    ShowActivityList();
}

// Stores the screen before moving. At activity 1 it stays put and shows it again.
void TFormProduktion::BitBtnZurueckClick()
{
    StoreActivity(CurrentActivity);
    if (CurrentActivity > 1)
        --CurrentActivity;
    ShowActivity(CurrentActivity);
    EditBezeichnung->SetFocus();
    ShowActivityList();
}

void TFormProduktion::BitBtnLoeschenClick()
{
    StoreActivity(CurrentActivity);
    // The last activity goes, wherever the entry stands: what was typed
    // for it is asked about first ("Nein" keeps it).
    const ActivityRecord& last = NetworkPlan.Activities.value(ActivityCount - 1);
    // An activity counts as holding entries if it has a name, a non-zero duration or at least one
    // successor. A wholly empty last activity is removed without asking.
    const bool holdsEntries = ActivityCount >= 1 && (!last.Name.isEmpty() || last.Duration != 0 ||
                                                     last.SuccessorCount > 0);
    if (holdsEntries) {
        const QString question =
            QStringLiteral(
                "Die letzte Tätigkeit (Nr. %1%2) wird gelöscht.\nWollen Sie sie wirklich "
                "löschen?")
                .arg(ActivityCount)
                .arg(last.Name.isEmpty() ? QString() : QStringLiteral(", ") + last.Name);
        // No is the default button. Any answer other than Yes leaves the plan unchanged.
        if (ui::MessageDlgDefault(question, ui::mtConfirmation, ui::mbYesNo, ui::mbNo) != ui::mrYes)
            return;
        // The plan is no longer the one opened or saved: a switch or an
        // "Öffnen" asks before it drops it.
        ui::MarkWorkTyped(this);
    }
    // The only activity is emptied instead, and the entry stays open.
    if (ActivityCount <= 1) {
        NetworkPlan.Activities = {ActivityRecord{}};
        NetworkPlan.Activities[0].Nr = 1;
        ActivityCount = 1;
        CurrentActivity = 1;
        ShowActivity(1);
        ShowActivityList();
        return;
    }
    // Example of deleting at the end: with 3 activities on number 3, the entry moves to 2, the
    // count drops to 2, record 3 is removed and the min keeps the entry at 2.
    if (CurrentActivity > 1)
        --CurrentActivity;
    --ActivityCount;
    NetworkPlan.Activities.removeLast();
    CurrentActivity = std::min(CurrentActivity, ActivityCount);
    ShowActivity(CurrentActivity);
    ShowActivityList();
}

// Stores the activity on screen before the predecessor lists are built, so its last edits are
// included.
void TFormProduktion::BitBtnEingabeEndeClick()
{
    PanelEingabe->Hide();
    PanelNetzPlanEin->Show();
    PanelNP->SetHeight(PanelNetzPlanEin->Height() + 26);
    StoreActivity(CurrentActivity);
    BuildPredecessorLists(NetworkPlan.Activities);
    // The list shows the activity just stored, with its predecessors.
    if (PanelStringGrid->Visible())
        ShowActivityList();
}

void TFormProduktion::EditDauerExit()
{
    // A message back from the check means the duration is refused, and the focus returns to the
    // field until it passes.
    if (const auto message = CheckDurationText(EditDauer->Text(), CurrentActivity)) {
        ui::ShowMessage(*message);
        EditDauer->SetFocus();
    }
}

void TFormProduktion::SuccessorEditExit(int i)
{
    QString normalised;
    // The check may return a normalised text. It is written back only when it differs, and any
    // message is shown after that.
    const auto message =
        CheckSuccessorText(SuccessorEdits[i]->Text(), CurrentActivity, i, normalised);
    if (normalised != SuccessorEdits[i]->Text())
        SuccessorEdits[i]->SetText(normalised);
    if (message) {
        ui::ShowMessage(*message);
        SuccessorEdits[i]->SetFocus();
    }
}

// --- evaluation ----------------------------------------------------------------------

void TFormProduktion::BitBtn5Click()
{
    // Does nothing without activities. A refused plan names the activity and field at fault and
    // reopens the entry there. A plan that passes switches to the output buttons.
    if (ActivityCount <= 0)
        return;
    ComputeNetworkPlan(NetworkPlan);
    if (NetworkPlan.Error) {
        showRefusedActivity(NetworkPlan.ErrorActivity, NetworkPlan.ErrorField);
        ui::ShowMessage(NetworkPlan.ErrorMessage);
        return;
    }
    ResetTopicPanels();
    PanelNP->SetHeight(PanelNetzplanAusgabe->Height() + 26);
    PanelNetzPlanEin->Hide();
    PanelNP->Show();
    PanelNetzplanAusgabe->Show();
    // The output starts with the activities, never with an empty area.
    ButtonListeClick();
}

// An activity outside 1..ActivityCount is ignored. Field -1 means the duration, 0 to
// ActivityListSize-1 mean that successor slot, and any other value means the name.
void TFormProduktion::showRefusedActivity(int activity, int field)
{
    if (activity < 1 || activity > ActivityCount)
        return;
    CurrentActivity = activity;
    BitBtnEingabeClick();
    TEdit* edit = field == -1                              ? EditDauer
                  : field >= 0 && field < ActivityListSize ? SuccessorEdits[field]
                                                           : EditBezeichnung;
    edit->SetFocus();
}

// Goes back to the file and entry buttons but keeps the activities, unlike ButtonNetzplanClick.
void TFormProduktion::BitBtnEingabeNeuClick()
{
    ResetTopicPanels();
    PanelStringGrid->Hide();
    PanelNP->SetHeight(PanelNetzPlanEin->Height() + 26);
    PanelNP->Show();
    PanelNetzPlanEin->Show();
    BitBtnPlanablauf->Hide();
    BitBtnDiagramm->Hide();
}

// The column count comes from the first row, or 1 with no rows. A fixed header row is set only
// when there is a row below it. Example: no rows gives one column and one row, none fixed.
void TFormProduktion::showGridRows(const QString& title, const QList<QStringList>& rows,
                                   int defaultWidth, const QList<int>& widths)
{
    PanelStringGridTitel->SetCaption(title);
    const int cols = rows.isEmpty() ? 1 : int(rows[0].size());
    StringGrid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    StringGrid->SetColCount(cols);
    // The grid is cleared at no fewer than two rows, then cut to the rows given, at least one.
    StringGrid->SetRowCount(std::max(2, int(rows.size())));
    ClearGrid(*StringGrid);
    StringGrid->SetRowCount(std::max(1, int(rows.size())));
    StringGrid->SetFixedRows(rows.size() > 1 ? 1 : 0);
    StringGrid->SetFixedCols(0);
    StringGrid->SetDefaultColWidth(defaultWidth);
    for (int c = 0; c < widths.size(); ++c)
        StringGrid->SetColWidths(c, widths[c]);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < cols; ++c)
            StringGrid->SetCells(c, r, rows[r].value(c));
    // A width given above is the least a column gets.
    StringGrid->WidenColsToText();
    PanelStringGrid->Show();
}

// Keeps whatever title is showing. ButtonListeClick and BitBtnEingabeClick set "Tätigkeiten"
// before calling it.
void TFormProduktion::ShowActivityList()
{
    showGridRows(PanelStringGridTitel->Caption(), ActivityListRows(NetworkPlan.Activities), 100,
                 {25, 400});
}

void TFormProduktion::ButtonListeClick()
{
    PanelBlatt->Hide();
    PanelStringGridTitel->SetCaption(QStringLiteral("Tätigkeiten"));
    ShowActivityList();
}

void TFormProduktion::BitBtnTabelleClick()
{
    PanelBlatt->Hide();
    // The plan is computed again on each click, so edits made since the evaluation appear in the
    // table.
    ComputeNetworkPlan(NetworkPlan);
    showGridRows(QStringLiteral("Netzplan"), NetworkTableRows(NetworkPlan), 75, {25, 400});
}

void TFormProduktion::BitBtnKritWegClick()
{
    PanelBlatt->Hide();
    ComputeNetworkPlan(NetworkPlan);
    showGridRows(QStringLiteral("Kritischer Weg"), CriticalPathRows(NetworkPlan), 75, {25, 400});
    // Diagramm becomes available only once the critical path has been shown.
    BitBtnDiagramm->Show();
}

// --- calendar -------------------------------------------------------------------------

void TFormProduktion::showWorkDayLists()
{
    QStringList work, free;
    // The list rows follow the entries' order, so a selected row index is also an index into
    // WorkDayEntries or HolidayEntries.
    for (const CalendarDay& d : WorkDayEntries)
        work << d.text;
    for (const CalendarDay& d : HolidayEntries)
        free << d.text;
    ListBoxArbeitstage->SetItems(work);
    ListBoxFeiertag->SetItems(free);
}

// Opens the calendar on the kept start date, or today when there is none. It computes the plan if
// no project end is known yet. With still no end, it shows a message and leaves the lists
// unfilled.
void TFormProduktion::BitBtnBeginnClick()
{
    PanelNetzplanAusgabe->Hide();
    PanelNP->SetHeight(PanelBeginn->Height() + 26);
    PanelNP->Show();
    PanelBeginn->Show();
    PanelStringGrid->Hide();
    // "Startdatum" went with the output panel; the focus goes to the date.
    ui::FocusFirstIn(PanelBeginn);
    // The picker is the form's and starts anew with it; the date kept
    // for the run (or today before the first calendar) is the one shown.
    DateTimePicker1->SetDate(NetworkPlan.StartDate.isValid() ? NetworkPlan.StartDate
                                                             : QDate::currentDate());
    // A project end of 0 or less counts as "not yet computed", which is why opening a file sets it
    // to 0.
    if (NetworkPlan.ProjectEnd <= 0)
        ComputeNetworkPlan(NetworkPlan);
    if (NetworkPlan.ProjectEnd <= 0) {
        ui::ShowMessage(QStringLiteral("Gesamtdauer noch nicht bekannt!"));
        return;
    }
    rebuildWorkDays();
}

void TFormProduktion::rebuildWorkDays()
{
    if (NetworkPlan.ProjectEnd <= 0)
        return;
    // The picker's date becomes the plan's start before the days are rebuilt. This runs only with
    // a known project end.
    NetworkPlan.StartDate = DateTimePicker1->Date();
    // The holidays taken out are kept: a weekend box or the date changes
    // the days, not the holidays chosen.
    RebuildWorkDays(WorkDayEntries, HolidayEntries, NetworkPlan.StartDate, NetworkPlan.ProjectEnd,
                    CheckBoxSa->Checked(), CheckBoxSo->Checked());
    showWorkDayLists();
}

namespace {
// Returns the selected row indices in ascending order.
QList<int> NetzplanSelected(const TListBox& list)
{
    QList<int> chosen;
    for (int i = 0; i < list.ItemCount(); ++i)
        if (list.Selected(i))
            chosen << i;
    return chosen;
}
}  // namespace

void TFormProduktion::SpeedButton1Click()
{
    // The weekend boxes go along with the chosen work days, and the lists are redrawn from the
    // changed entries.
    ExcludeHolidays(WorkDayEntries, HolidayEntries, NetzplanSelected(*ListBoxArbeitstage),
                    CheckBoxSa->Checked(), CheckBoxSo->Checked());
    showWorkDayLists();
}

void TFormProduktion::SpeedButton2Click()
{
    AddBackHolidays(WorkDayEntries, HolidayEntries, NetzplanSelected(*ListBoxFeiertag));
    showWorkDayLists();
}

void TFormProduktion::BitBtnFeiertagEndeClick()
{
    // The date is read again here, since the picker may have changed without a rebuild.
    NetworkPlan.StartDate = DateTimePicker1->Date();
    PanelBeginn->Hide();
    PanelNP->SetHeight(PanelNetzplanAusgabe->Height() + 26);
    PanelNetzplanAusgabe->Show();
    BitBtnPlanablauf->Show();
    // The calendar just ended shows as the schedule it gives, the keys on
    // its button: a stray Enter shows it again instead of "Neue Eingabe"
    // hiding it.
    BitBtnPlanablaufClick();
    BitBtnPlanablauf->SetFocus();
}

void TFormProduktion::BitBtnPlanablaufClick()
{
    PanelBeginn->Hide();
    // The schedule is built from the plan and the work-day texts exactly as the list shows them.
    showGridRows(QStringLiteral("Planablauf"),
                 ScheduleRows(NetworkPlan, ListBoxArbeitstage->Items()), 100, {50, 150});
}

// --- chart, print, export, files --------------------------------------------------------

void TFormProduktion::BitBtnDiagrammClick()
{
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart(
        {.module = Module::Produktion, .title = QStringLiteral("Netzplan"), .chartNo = 602});
}

void TFormProduktion::BitBtnNetzplanDruckClick()
{
    // Prints only a grid that is on screen, with its first two columns aligned left.
    if (!PanelStringGrid->Visible())
        return;
    // The layout flags stay set for the jobs that follow.
    FirstColLeft = true;
    SecondColLeft = true;
    ForceLandscape = true;
    PrintGridTitled(PanelStringGridTitel->Caption(), *StringGrid);
}

void TFormProduktion::BitBtnNetzplanExcelClick()
{
    if (!PanelStringGrid->Visible())
        return;
    // Names and lists of activity numbers go over as the texts shown:
    // "4,10" read as a number would become 4,1.
    ExcelGridSource grid = GridSourceOf(*StringGrid);
    // Which columns stay text depends on the grid's title, so each table exports with its own text
    // columns.
    grid.TextCols = NetworkPlanListColumns(PanelStringGridTitel->Caption());
    ExportGridToExcel(grid, PanelStringGridTitel->Caption());
}

void TFormProduktion::BitBtn2Click()
{
    // An opened plan replaces the activities typed and not saved; they stay
    // at stake while no plan was opened.
    const bool typed = ui::HasTypedWork(this);
    if (!ui::ConfirmStartOver(this))
        return;
    const auto keepTyped = [this, typed] {
        if (typed)
            ui::MarkWorkTyped(this);
    };
    OpenDialog.InitialDir = Produktion.ProduktionFolder;
    OpenDialog.FileName.clear();
    OpenDialog.DefaultExt = QStringLiteral("npd");
    OpenDialog.Filter = QStringLiteral("Netzplan|*.npd");
    if (!OpenDialog.Execute()) {
        keepTyped();
        return;
    }
    QByteArray bytes;
    // The default reason covers a file that cannot be read at all. DecodeNetworkPlan can write its
    // own reason through the pointer.
    QString problem = QStringLiteral("Die Datei lässt sich nicht lesen.");
    const auto plan = rtl::ReadFileBytes(OpenDialog.FileName, bytes)
                          ? DecodeNetworkPlan(bytes, &problem)
                          : std::nullopt;
    if (!plan) {
        keepTyped();
        ui::ShowMessage(QStringLiteral("Datei konnte nicht gelesen werden!\n") + problem);
        return;
    }
    // The explanation stays while no plan was opened.
    Memo->Hide();
    NetworkPlan.Activities = *plan;
    NetworkPlan.FreeFloat.clear();
    // The times of the plan before belong to no activity of this one.
    NetworkPlan.ProjectEnd = 0;
    ActivityCount = qint32(plan->size());
    // The opened plan counts as kept, so a later switch or Öffnen does not ask about it until it
    // is typed in again.
    ui::MarkWorkKept(this);
    ui::ShowMessage(rtl::RecordsReadMessage(ActivityCount));
    CurrentActivity = 1;
    ShowActivity(1);
    // A list left from the plan before would stand for this one.
    if (PanelStringGrid->Visible()) {
        PanelStringGridTitel->SetCaption(QStringLiteral("Tätigkeiten"));
        ShowActivityList();
    }
}

void TFormProduktion::BitBtn3Click()
{
    // Never a file that "Öffnen" refuses: what no entry takes is named,
    // the keys on its entry, before a file is asked for. A plan still
    // being typed is saved as it stands.
    if (const auto refusal = NetworkPlanSaveRefusal(NetworkPlan.Activities)) {
        // A plan that cannot be saved reopens its entry at the refused field before any file is
        // chosen.
        showRefusedActivity(refusal->activity, refusal->field);
        ui::ShowMessage(QStringLiteral("Netzplan kann nicht gespeichert werden!\n") +
                        refusal->reason);
        return;
    }
    SaveDialog.InitialDir = Produktion.ProduktionFolder;
    SaveDialog.FileName.clear();
    SaveDialog.DefaultExt = QStringLiteral("npd");
    SaveDialog.Filter = QStringLiteral("Netzplan|*.npd");
    if (!SaveDialog.Execute())
        return;
    // Only a successful write marks the work kept. After a failed write, the typed-work mark is
    // left as it was.
    if (rtl::WriteFileBytes(SaveDialog.FileName, EncodeNetworkPlan(NetworkPlan.Activities))) {
        ui::MarkWorkKept(this);
        ui::ShowMessage(QStringLiteral("Datei gespeichert!"));
    } else
        ui::ShowMessage(QStringLiteral("Datei konnte nicht gespeichert werden!"));
}
