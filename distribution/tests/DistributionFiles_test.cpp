// Every file kind of the folder saved after an evaluation and opened in a
// program started anew, and over another case: every output screen shows
// the figures it showed before saving. And every sub-program evaluated
// again after the way back to its entry: the same figures.
#include "distribution/Entscheidungstabelle.h"
#include "distribution/F_AG.h"
#include "distribution/Gewinn_Dateien.h"
#include "distribution/Gewinnverteilung.h"
#include "distribution/U_Etabelle.h"
#include "distribution/U_netz.h"
#include "distribution/Vernaxis.h"
#include "distribution/vernaxis.h"
#include "rtl/Regional.h"
#include "shell/TopicState.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "testsupport/PrintQString.h"
#include "testsupport/StandByMenu.h"
#include "testsupport/TopBarFocusCheck.h"

namespace {

using testing_ui::enter;
using testing_ui::processEvents;
using testing_ui::type;

// Fixture shared by the four tests: it starts from a clean state, creates the stand-by menu and
// registers the three sub-programs; it tracks the one form under test so that a restart or the
// tear-down closes it. `script` answers every dialog the forms raise.
class DistributionFilesTest : public testsupport::CleanState {
protected:
    // `CleanState::SetUp` runs first, so the menu and the registrations start from the reset
    // state.
    void SetUp() override
    {
        CleanState::SetUp();
        menu = testsupport::NewStandByMenu();
        RegisterGewinnverteilung();
        RegisterVernaxis();
        RegisterEntscheidungstabelle();
    }

    // Tear-down runs in reverse order of set-up: the form under test is closed while the menu
    // still exists, and only then is the clean state torn down.
    void TearDown() override
    {
        closeForm();
        testsupport::DeleteStandByMenu(menu);
        CleanState::TearDown();
    }

public:
    // The program started anew: the form gone, every topic value reset, a
    // new form shown.
    template <class Form>
    Form* Restart(Form*& reference, bool& quitByte)
    {
        // The old form is closed before the topic values are reset, so its check at close runs
        // against the state it worked on.
        closeForm();
        ResetTopicStates();
        // The form global passed by reference is set here, so the case lambdas reach the new form
        // through that same global.
        reference = CreateForm<Form>();
        testing_ui::showActive(reference);
        form_ = reference;
        // The quit flag is remembered per form, because each sub-program has its own flag and
        // `closeForm` must set the matching one.
        quit_ = &quitByte;
        return reference;
    }

    // Queued answers for the dialogs (`fileName`, `no`), plus the texts shown and the count of
    // answers still pending; every test expects that count to be 0 after a case.
    ui::DialogScript script;

private:
    // Does nothing when no form was started, or when the form is already gone. Otherwise it runs
    // the tear-down checks, sets the flag given to `Restart`, and deletes the form.
    void closeForm()
    {
        // `QPointer` turns null once its widget is destroyed, so a form deleted elsewhere is not
        // deleted a second time.
        if (!form_)
            return;
        testsupport::CheckAtTearDown();
        *quit_ = true;
        delete form_.data();
    }

    TAboutBox* menu = nullptr;
    // Guarded pointer to the form shown by the last `Restart`.
    QPointer<QWidget> form_;
    // Points at the global quit flag passed to the last `Restart`; it is only dereferenced while
    // `form_` is set.
    bool* quit_ = nullptr;
};

// One string per grid row, with the cells joined by '|'; a row with cells "Preis", "2" gives
// "Preis|2". Comparing these lists compares every cell of the grid.
QStringList FilesGridRows(const TStringGrid* grid)
{
    QStringList rows;
    for (int r = 0; r < grid->RowCount(); ++r)
        rows << grid->Rows(r).join(QLatin1Char('|'));
    return rows;
}

// Typed into the focused field, then Enter.
void FilesTypeEnter(const QString& text)
{
    // `type` writes into whichever widget has the focus, so the caller must focus the cell first.
    type(text);
    enter();
}

// One list entry of a partnership: count 1, opened, date and amount, finished.
void FilesListEntry(TPartnerList& list, TBitBtn* open, TSpinEdit* count, QDate date,
                    const char* amount)
{
    // The count is set to 1 before opening, so the list opens with exactly one entry, which this
    // helper then fills and finishes.
    count->SetValue(1);
    open->Click();
    list.Picker->SetDate(date);
    list.Amount->SetText(QString::fromLatin1(amount));
    list.Ok->Click();
}

// One row of behaviour per file kind. Every test walks this table in order and calls these
// functions on the same fixture; the fields follow the order of the braces in `filesCases`.
struct FilesCase {
    const char* name;
    std::function<void(DistributionFilesTest&)> start;  // a new program, the sub-program opened
    std::function<void(DistributionFilesTest&)> enterAndEvaluate;
    std::function<QStringList()> screens;              // the figures of every output screen
    std::function<void(DistributionFilesTest&)> save;  // from the output, the file name queued
    // Opens the file (answering what is asked before the file dialog).
    std::function<void(DistributionFilesTest&, const QString& file)> openAndEvaluate;
    std::function<void(DistributionFilesTest&)> otherCase;  // another case evaluated
    // Opening a file that is refused, and the evaluation of what is on screen.
    std::function<void(DistributionFilesTest&, const QString& file)> open;
    std::function<void()> evaluate;
    // The first line the loader shows when it refuses a file; the damage test compares it with the
    // first line of the last text shown.
    const char* refusal;
    // A damage of the kind's own: a value no entry takes.
    std::function<QByteArray(QByteArray)> damage;
    // When false, the damage test does not try a file of random bytes for this kind.
    bool randomRefused;  // random bytes of the file's size are no file of the kind
    // From the output back to the entry as a user goes, nothing typed: "Neue
    // Eingabe" (unless a key took the user there), every entity stepped
    // to and back, every list opened and finished.
    std::function<void()> walkBack;
};

// Overwrites `with.size()` bytes starting at `offset` and returns the changed copy. Because the
// size stays the same, `FilesAt(b, 16, FilesInfinity())` replaces exactly the 8 bytes at 16..23.
QByteArray FilesAt(QByteArray bytes, int offset, const QByteArray& with)
{
    return bytes.replace(offset, with.size(), with);
}

// The 8 bytes of a double holding +infinity, in the host's byte order, which is also how
// `FilesDouble` writes its values.
QByteArray FilesInfinity()
{
    const double inf = std::numeric_limits<double>::infinity();
    return QByteArray(reinterpret_cast<const char*>(&inf), 8);
}

// A partnership's "Öffnen" from the input, the output left first.
void FilesPartnershipOpen(DistributionFilesTest& t, TBitBtn* newInput, TBitBtn* open,
                          const QString& file)
{
    // The file buttons belong to the input, so "Neue Eingabe" is pressed first whenever the output
    // grid still shows.
    if (FormAG->PanelGrid->isVisible())
        newInput->Click();
    // The file name is queued before the click, because the click raises the file dialog that
    // consumes it.
    t.script.fileName(file);
    open->Click();
}

// Every partner stepped to with ">" and back with "<"; of each, every list
// with entries opened, stepped through both ways and finished.
struct FilesPartnerList {
    TBitBtn* open;
    TSpinEdit* count;
    TPartnerList* list;
};

// For each partner from 1 to n, every list with entries is opened, stepped forward entries-1 times
// and back the same number of times, then finished. The walk moves to the next partner after every
// partner but the last, then steps back n-1 times. With n = 2 it does partner 1, then ">", then
// partner 2, then "<" once, ending on partner 1.
void FilesWalkPartners(TSpeedButton* forward, TSpeedButton* back, TSpinEdit* partners,
                       std::initializer_list<FilesPartnerList> lists)
{
    const int n = partners->Value();
    for (int k = 1; k <= n; ++k) {
        for (const FilesPartnerList& l : lists) {
            const int entries = l.count->Value();
            // A list with no entries is not opened.
            if (entries == 0)
                continue;
            l.open->Click();
            for (int j = 1; j < entries; ++j)
                l.list->Forward->Click();
            for (int j = 1; j < entries; ++j)
                l.list->Back->Click();
            l.list->Ok->Click();
        }
        // No ">" after the last partner, so the walk never steps past the partner count.
        if (k < n)
            forward->Click();
    }
    for (int k = n; k > 1; --k)
        back->Click();
    processEvents();
}

// "Neue Eingabe" when the output still shows.
void FilesNewInput(TBitBtn* newInput)
{
    if (FormAG->PanelGrid->isVisible())
        newInput->Click();
    processEvents();
}

// Five kinds: the three partnership files of `FormAG` (AG, OHG, KG), Vernaxis and the decision
// table. The two later cases of each kind use entries different from the first, so their screens
// differ.
const FilesCase filesCases[] = {
    {"AG", [](DistributionFilesTest& t) { t.Restart(FormAG, AGQuitConfirmed)->ButtonAG->Click(); },
     [](DistributionFilesTest&) {
         // Par-value shares, the dividend to be computed.
         FormAG->RadioGroupAktienArt->SetItemIndex(1);
         // Both radio choices are set before the fields are filled, because which fields show
         // depends on them (`EditStueck` for kind 0, `EditAG6` for dividend 0, as checked below).
         FormAG->RadioGroupDivi->SetItemIndex(1);
         // The edits are filled in the order of this array.
         const std::pair<TEdit*, const char*> values[] = {
             {FormAG->EditAG1, "160000000"}, {FormAG->EditAG3, "13500000"},
             {FormAG->EditAG4, "800000"},    {FormAG->EditAG2, "3215200"},
             {FormAG->EditAG8, "12540000"},  {FormAG->EditNennwert, "5"},
             {FormAG->EditAG7, "550000"}};
         for (const auto& [edit, text] : values)
             edit->SetText(QString::fromLatin1(text));
         FormAG->BitBtnAGAus->Click();
     },
     [] {
         return QStringList{FormAG->PanelGridTitel->Caption()} + FilesGridRows(FormAG->StringGrid);
     },
     [](DistributionFilesTest&) {
         FormAG->BitBtn1->Click();
         FormAG->BitBtnAGspeichern->Click();
     },
     [](DistributionFilesTest& t, const QString& file) {
         // Leaves the output first, because the load button belongs to the input.
         if (FormAG->PanelGrid->isVisible())
             FormAG->BitBtn1->Click();  // "Neue Eingabe": the input with its file buttons
         t.script.fileName(file);
         // The choices are read before the load, so the checks after it can show the load left
         // them untouched.
         const int kind = FormAG->RadioGroupAktienArt->ItemIndex();
         const int dividend = FormAG->RadioGroupDivi->ItemIndex();
         // The expectations below need a kind that is set; this assertion only ends this lambda,
         // not the test.
         ASSERT_GE(kind, 0);
         FormAG->BitBtnAGLaden->Click();
         // The file holds neither choice: the choices on screen stay as the
         // user made them, with their fields, and he sets the saved case's.
         EXPECT_EQ(FormAG->RadioGroupAktienArt->ItemIndex(), kind);
         EXPECT_EQ(FormAG->RadioGroupDivi->ItemIndex(), dividend);
         EXPECT_EQ(FormAG->EditStueck->isVisible(), kind == 0);
         EXPECT_EQ(FormAG->EditAG6->isVisible(), dividend == 0);
         // The saved case's choices are restored by hand after the load. `EditNennwert` must then
         // show the loaded value 5 before the evaluation.
         FormAG->RadioGroupAktienArt->SetItemIndex(1);
         EXPECT_TRUE(FormAG->EditNennwert->isVisible());
         EXPECT_EQ(FormAG->EditNennwert->Text(), "5");
         FormAG->RadioGroupDivi->SetItemIndex(1);
         FormAG->BitBtnAGAus->Click();
     },
     [](DistributionFilesTest&) {
         // Shares per piece and a given dividend: the choices the saved case did not have.
         FormAG->BitBtn1->Click();
         FormAG->RadioGroupAktienArt->SetItemIndex(0);
         FormAG->RadioGroupDivi->SetItemIndex(0);
         FormAG->EditStueck->SetText(QStringLiteral("1000"));
         FormAG->EditAG6->SetText(QStringLiteral("4"));
         FormAG->BitBtnAGAus->Click();
     },
     [](DistributionFilesTest& t, const QString& file) {
         // Used by the damage test: the file is only opened here, and the evaluation follows
         // separately in `evaluate`.
         FilesPartnershipOpen(t, FormAG->BitBtn1, FormAG->BitBtnAGLaden, file);
     },
     [] { FormAG->BitBtnAGAus->Click(); }, "Datei konnte nicht gelesen werden!",
     [](QByteArray b) { return FilesAt(b, 16, FilesInfinity()); }, false,
     [] { FilesNewInput(FormAG->BitBtn1); }},
    {"OHG",
     [](DistributionFilesTest& t) { t.Restart(FormAG, AGQuitConfirmed)->ButtonOHG->Click(); },
     [](DistributionFilesTest&) {
         // OHG entry, a first and a second partner: profit, capital and outstanding deposits; a
         // deposit on 1 April and a withdrawal on 1 October for partner 1. Then `SpeedButtonVor`,
         // and partner 2 gets capital 50000 and a fee of 6000.
         TFormAG& f = *FormAG;
         f.EditOHGJahr->SetText(QStringLiteral("2025"));
         // `SetText` alone does not leave the field, so the exit handler is called directly, as
         // the user's leaving the field would.
         f.EditOHGJahr->OnExit();
         f.EditOHGGewinn->SetText(QStringLiteral("30000"));
         f.EditOHGKap->SetText(QStringLiteral("100000"));
         f.EditOHGausstehendeEinlagen->SetText(QStringLiteral("5000"));
         FilesListEntry(*f.OhgDeposits, f.Einlagen, f.SpinEditOHGEinzahl, {2025, 4, 1}, "10000");
         FilesListEntry(*f.OhgWithdrawals, f.BitBtnEntnahmen, f.SpinEditOHGEntzahl, {2025, 10, 1},
                        "2000");
         // The fields set after this click belong to the partner that `SpeedButtonVor` steps to,
         // the same button the walk-back uses as ">".
         f.SpeedButtonVor->Click();
         f.EditOHGKap->SetText(QStringLiteral("50000"));
         f.EditOHGVerg->SetText(QStringLiteral("6000"));
         f.CheckBoxVerguetung->SetChecked(true);
         f.BitBtnOHGAusgabe->Click();
     },
     [] {
         return QStringList{FormAG->PanelGridTitel->Caption()} + FilesGridRows(FormAG->StringGrid);
     },
     [](DistributionFilesTest&) {
         // Back to the input first; the save button is pressed from there.
         FormAG->BitBtnOHGEin->Click();
         FormAG->BitBtnSpeichern->Click();
     },
     [](DistributionFilesTest& t, const QString& file) {
         FilesPartnershipOpen(t, FormAG->BitBtnOHGEin, FormAG->BitBtnLaden, file);
         FormAG->BitBtnOHGAusgabe->Click();
     },
     [](DistributionFilesTest&) {
         // Starts the OHG entry again with a profit of 1000 and a capital of 10, figures unlike
         // the saved case, so the screens must differ from it.
         FormAG->ButtonOHG->Click();
         FormAG->EditOHGGewinn->SetText(QStringLiteral("1000"));
         FormAG->EditOHGKap->SetText(QStringLiteral("10"));
         FormAG->BitBtnOHGAusgabe->Click();
     },
     [](DistributionFilesTest& t, const QString& file) {
         FilesPartnershipOpen(t, FormAG->BitBtnOHGEin, FormAG->BitBtnLaden, file);
     },
     [] { FormAG->BitBtnOHGAusgabe->Click(); }, "Datei konnte nicht gelesen werden!",
     [](QByteArray b) { return FilesAt(b, 8, FilesInfinity()); }, true,
     [] {
         // Back to the input, then every partner and each of its two lists walked through, with
         // nothing changed.
         TFormAG& f = *FormAG;
         FilesNewInput(f.BitBtnOHGEin);
         FilesWalkPartners(f.SpeedButtonVor, f.SpeedButtonZurueck, f.SpinEditOHGGanz,
                           {{f.Einlagen, f.SpinEditOHGEinzahl, f.OhgDeposits.get()},
                            {f.BitBtnEntnahmen, f.SpinEditOHGEntzahl, f.OhgWithdrawals.get()}});
     }},
    {"KG", [](DistributionFilesTest& t) { t.Restart(FormAG, AGQuitConfirmed)->Button1->Click(); },
     [](DistributionFilesTest&) {
         // KG entry: year, profit, a share of 2, capital 100000 and a withdrawal on 1 October for
         // the first partner. For the next partner, kind index 1, a share of 1, two amounts and a
         // deposit on 1 April.
         TFormAG& f = *FormAG;
         f.EditKGJahr->SetText(QStringLiteral("2025"));
         f.EditKGJahr->OnExit();
         f.EditKG1->SetText(QStringLiteral("36000"));
         f.EditKGAnteil->SetText(QStringLiteral("2"));
         f.EditKG5->SetText(QStringLiteral("100000"));
         FilesListEntry(*f.KgWithdrawals, f.BitBtnKGEntnahmen, f.SpinEditKGEntZahl, {2025, 10, 1},
                        "3000");
         // The fields set after this click belong to the next partner.
         f.SpeedButtonKGGnrVor->Click();
         f.RadioGroupKGArt->SetItemIndex(1);
         f.EditKGAnteil->SetText(QStringLiteral("1"));
         f.EditKG5->SetText(QStringLiteral("50000"));
         f.EditKG6->SetText(QStringLiteral("20000"));
         FilesListEntry(*f.KgDeposits, f.BitBtnKGEinlagen, f.SpinEditKGEinZahl, {2025, 4, 1},
                        "5000");
         f.BitBtnKGAus->Click();
     },
     [] {
         return QStringList{FormAG->PanelGridTitel->Caption()} + FilesGridRows(FormAG->StringGrid);
     },
     [](DistributionFilesTest&) {
         FormAG->BitBtnKGEin->Click();
         FormAG->BitBtnKGSpeichern->Click();
     },
     [](DistributionFilesTest& t, const QString& file) {
         FilesPartnershipOpen(t, FormAG->BitBtnKGEin, FormAG->BitBtnKGLaden, file);
         FormAG->BitBtnKGAus->Click();
     },
     [](DistributionFilesTest&) {
         // Another KG case: a new entry with profit 1000, and the second partner set to kind index
         // 1.
         FormAG->Button1->Click();
         FormAG->EditKG1->SetText(QStringLiteral("1000"));
         FormAG->SpeedButtonKGGnrVor->Click();
         FormAG->RadioGroupKGArt->SetItemIndex(1);
         FormAG->BitBtnKGAus->Click();
     },
     [](DistributionFilesTest& t, const QString& file) {
         FilesPartnershipOpen(t, FormAG->BitBtnKGEin, FormAG->BitBtnKGLaden, file);
     },
     [] { FormAG->BitBtnKGAus->Click(); }, "Datei konnte nicht gelesen werden!",
     [](QByteArray b) { return FilesAt(b, 40 + 500 + 28, FilesInfinity()); }, true,
     [] {
         // Back to the input, then deposits and withdrawals of every partner walked through.
         TFormAG& f = *FormAG;
         FilesNewInput(f.BitBtnKGEin);
         FilesWalkPartners(f.SpeedButtonKGGnrVor, f.SpeedButtonKGGnrzurueck, f.SpinEditKGGanz,
                           {{f.BitBtnKGEinlagen, f.SpinEditKGEinZahl, f.KgDeposits.get()},
                            {f.BitBtnKGEntnahmen, f.SpinEditKGEntZahl, f.KgWithdrawals.get()}});
     }},
    {"Vernaxis", [](DistributionFilesTest& t) { t.Restart(FormNetz, Netz.NetzQuitConfirmed); },
     [](DistributionFilesTest&) {
         // A new cross-impact case with three elements named from the first column downward; the
         // target is "Absatz", and four impacts are entered as (column, row, value).
         TFormNetz& f = *FormNetz;
         f.BitBtnNeu->Click();
         f.BitBtnPeriode->Click();
         // The element count is stepped up to 3 before the names are typed, so the grid has rows
         // for all three.
         testing_ui::stepCountTo(f.SpinEditZzahl, 3);
         f.StringGrid->FocusCell(0, 1);
         for (const char* name : {"Preis", "Absatz", "Kosten"})
             FilesTypeEnter(QString::fromUtf8(name));
         // The target must be one of the names typed above.
         f.ComboBoxZG->SetText(QStringLiteral("Absatz"));
         f.SpeedButtonPeriode->Click();
         f.BitBtnEntscheidung->Click();
         for (const auto& [col, row, value] :
              {std::tuple{2, 1, "2"}, {3, 2, "1"}, {1, 3, "-2"}, {3, 1, "-1"}}) {
             f.StringGrid->FocusCell(col, row);
             FilesTypeEnter(QString::fromLatin1(value));
         }
         // The output button gets the focus and events are processed before the click, so the last
         // edited cell is left and its value taken first.
         f.BitBtnAusgabe->SetFocus();
         processEvents();
         f.BitBtnAusgabe->Click();
     },
     [] {
         // Shows each table choice of `RadioGroupTabelle` in turn and collects its title, every
         // grid row, and the texts of the info panels and labels visible for that choice.
         TFormNetz& f = *FormNetz;
         QStringList texts;
         for (int item = 0; item < f.RadioGroupTabelle->Items().size(); ++item) {
             f.RadioGroupTabelle->SetItemIndex(item);
             texts << f.PanelGridTitel->Caption() << FilesGridRows(f.StringGrid);
             for (TPanel* p : {f.Panelinfo1, f.PanelInfo2})
                 if (p->isVisible())
                     texts << p->Caption();
             for (TLabel* l : {f.Label3, f.Label4, f.Label5, f.Label6})
                 if (l->isVisible())
                     texts << l->Caption();
         }
         // Back to the first table, so reading the screens leaves the display as it was.
         f.RadioGroupTabelle->SetItemIndex(0);
         return texts;
     },
     [](DistributionFilesTest&) { FormNetz->BitBtnSpeichern->Click(); },
     [](DistributionFilesTest& t, const QString& file) {
         // An evaluated case on screen makes the form ask before opening. The "no" is queued first
         // because that question comes before the file dialog.
         if (Netz.CrossImpactEvaluated)
             t.script.no();  // the case on screen is not saved first
         t.script.fileName(file);
         FormNetz->BitBtnOeffnen->Click();
         FormNetz->BitBtnAusgabe->Click();
     },
     [](DistributionFilesTest&) {
         TFormNetz& f = *FormNetz;
         // Back to the entry, then one impact changed to 3 and evaluated again: a different case.
         f.BitBtnZurEingabe->Click();
         f.BitBtnEntscheidung->Click();
         f.StringGrid->FocusCell(2, 1);
         FilesTypeEnter(QStringLiteral("3"));
         f.BitBtnAusgabe->SetFocus();
         processEvents();
         f.BitBtnAusgabe->Click();
     },
     [](DistributionFilesTest& t, const QString& file) {
         // Here the open always asks first, so the "no" is queued without the check the other open
         // makes.
         t.script.no().fileName(file);  // not saved first
         FormNetz->BitBtnOeffnen->Click();
     },
     [] { FormNetz->BitBtnAusgabe->Click(); }, "Datei konnte nicht geöffnet werden!",
     [](QByteArray b) { return FilesAt(b, 0, QByteArray("\x0d", 1)); }, true,
     [] {
         // Back to the entry only when the output button for the way back shows.
         if (FormNetz->BitBtnZurEingabe->isVisible())
             FormNetz->BitBtnZurEingabe->Click();
         processEvents();
     }},
    {"Entscheidungstabelle",
     [](DistributionFilesTest& t) {
         // `ButtonTabelle` opens the decision table inside the freshly started form.
         t.Restart(FormETabelle, ETabelleQuitConfirmed)->ButtonTabelle->Click();
     },
     [](DistributionFilesTest&) {
         // Two rows of the table (columns 1 to 4), and one more value in column 6 of the second
         // row, typed cell by cell and closed with `BitBtnEndeEin`.
         TFormETabelle& f = *FormETabelle;
         f.BitBtnEingabe->Click();
         for (const auto& [col, row, text] : {std::tuple{1, 2, "Preis"},
                                              {2, 2, "50"},
                                              {3, 2, "3"},
                                              {4, 2, "2"},
                                              {1, 3, "Lage"},
                                              {2, 3, "30"},
                                              {3, 3, "1"},
                                              {4, 3, "4"},
                                              {6, 3, "10"}}) {
             f.StringGrid1->FocusCell(col, row);
             FilesTypeEnter(QString::fromUtf8(text));
         }
         f.BitBtnEndeEin->Click();
     },
     [] {
         // Both grids are part of the screen: the entered table and the second grid of the form.
         return FilesGridRows(FormETabelle->StringGrid1) + FilesGridRows(FormETabelle->StringGrid2);
     },
     [](DistributionFilesTest&) { FormETabelle->BitBtnSpeichern->Click(); },
     [](DistributionFilesTest& t, const QString& file) {
         // With data entered, the form asks before loading. The "no" is queued before the file
         // name because that question comes first.
         if (ETabelle.DecisionDataEntered)
             t.script.no();  // not saved first
         t.script.fileName(file);
         FormETabelle->BitBtnLaden->Click();
     },
     [](DistributionFilesTest&) {
         // Changes the value in cell (2, 2) to 10, which makes the screens differ from the saved
         // case.
         TFormETabelle& f = *FormETabelle;
         f.BitBtnEingabe->Click();
         f.StringGrid1->FocusCell(2, 2);
         FilesTypeEnter(QStringLiteral("10"));
         f.BitBtnEndeEin->Click();
     },
     [](DistributionFilesTest& t, const QString& file) {
         if (ETabelle.DecisionDataEntered)
             t.script.no();
         t.script.fileName(file);
         FormETabelle->BitBtnLaden->Click();
     },
     [] { FormETabelle->BitBtnEndeEin->Click(); }, "Datei nicht geladen",
     [](QByteArray b) { return b.insert(0, '\x01'); }, true,
     [] {
         // Back to the entry only when the entry button shows.
         if (FormETabelle->BitBtnEingabe->isVisible())
             FormETabelle->BitBtnEingabe->Click();
         processEvents();
     }},
};

// For each kind: enter and evaluate, save, restart and open, then compare the screens; then
// evaluate another case, open again and compare once more.
TEST_F(DistributionFilesTest, EveryFileShowsTheSavedFiguresAfterARestartAndOverAnotherCase)
{
    // The directory and every file written into it are removed when the test ends.
    QTemporaryDir dir;
    for (const FilesCase& c : filesCases) {
        SCOPED_TRACE(c.name);
        // The name has no extension; the save dialog adds the kind's own.
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        c.start(*this);
        c.enterAndEvaluate(*this);
        processEvents();
        const QStringList before = c.screens();
        // More than three lines, so a screen left empty or holding only a title cannot pass the
        // comparisons.
        ASSERT_GT(before.size(), 3);
        // Queued before the save, which raises the file dialog that consumes it.
        script.fileName(file);
        c.save(*this);

        c.start(*this);
        c.openAndEvaluate(*this, file);
        processEvents();
        EXPECT_EQ(c.screens(), before) << "after a restart";

        c.otherCase(*this);
        processEvents();
        // The other case must really change the screens, or the check after the open over it would
        // prove nothing.
        EXPECT_NE(c.screens(), before) << "the other case";
        c.openAndEvaluate(*this, file);
        processEvents();
        EXPECT_EQ(c.screens(), before) << "over another case";
        // Every queued answer was used; an answer left over means a dialog that was expected never
        // came.
        EXPECT_EQ(script.pending(), 0);
    }
}

// A file no save writes is refused and what is on screen stays: the
// evaluation shows the figures it showed before.
TEST_F(DistributionFilesTest, EveryLoaderRefusesDamagedFilesAndKeepsTheCaseOnScreen)
{
    // Each kind's good file is saved, then written back cut off, damaged in the kind's own way
    // and, where `randomRefused` is set, as random bytes. Every version must be refused with the
    // kind's message and leave the screens as they were.
    QTemporaryDir dir;
    for (const FilesCase& c : filesCases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        c.start(*this);
        c.enterAndEvaluate(*this);
        processEvents();
        const QStringList before = c.screens();
        script.fileName(file);
        c.save(*this);
        // The dialog adds the kind's extension.
        const QFileInfoList written =
            QDir(dir.path()).entryInfoList({QString::fromLatin1(c.name) + QStringLiteral(".*")});
        // Exactly one file starting with the case's name, so the saved file is known without
        // knowing its extension.
        ASSERT_EQ(written.size(), 1);
        QFile saved(written[0].filePath());
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray good = saved.readAll();
        saved.close();
        // A fixed seed, so the random bytes are the same on every run.
        std::mt19937 gen(7);
        QByteArray random(good.size(), '\0');
        for (char& ch : random)
            ch = char(gen() & 0xff);
        // "cut off" drops the last two bytes.
        std::vector<std::pair<const char*, QByteArray>> damaged = {
            {"cut off", good.left(good.size() - 2)}, {"damaged", c.damage(good)}};
        if (c.randomRefused)
            damaged.push_back({"random bytes", random});
        for (const auto& [what, bytes] : damaged) {
            SCOPED_TRACE(what);
            // Written beside the good file with an "x" appended to its name, so the good file
            // stays untouched.
            QFile bad(saved.fileName() + QStringLiteral("x"));
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bad.write(bytes);
            bad.close();
            // Earlier texts are cleared, so `texts()` holds only what this open showed.
            script.clearShown();
            c.open(*this, bad.fileName());
            QStringList said = script.texts();
            // Empty texts are dropped, because the file dialog is recorded as one.
            said.removeAll(QString());  // the file dialog
            ASSERT_FALSE(said.isEmpty());
            // The refusal, and below it what is wrong with the file.
            EXPECT_EQ(said.last().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.refusal));
            // The refusal must carry a second line saying what is wrong with the file.
            EXPECT_FALSE(said.last().section(QLatin1Char('\n'), 1).isEmpty());
            // Re-evaluates what is on screen; a refused file must not have changed it.
            c.evaluate();
            processEvents();
            EXPECT_EQ(c.screens(), before);
            EXPECT_EQ(script.pending(), 0);
        }
    }
}

// Evaluated, then back to the entry as a user goes (Enter and Space on what
// has the focus, "Neue Eingabe", every entity and list, nothing typed) and
// evaluated again: every output screen shows the figures it showed.
TEST_F(DistributionFilesTest, EveryEvaluationGivesTheSameFiguresAfterTheWayBack)
{
    // For each kind: evaluate, press keys on every read-only visible grid, go back to the entry
    // the way a user would, evaluate again, and compare the screens.
    for (const FilesCase& c : filesCases) {
        SCOPED_TRACE(c.name);
        c.start(*this);
        c.enterAndEvaluate(*this);
        processEvents();
        const QStringList before = c.screens();
        ASSERT_GT(before.size(), 3);
        // Keys on the output grids change nothing.
        QWidget* focused = QApplication::focusWidget();
        // The combo box items are captured only when `FormNetz` is set, so the checks below can
        // show the keys did not change the target list.
        const QStringList targets = FormNetz ? FormNetz->ComboBoxZG->Items() : QStringList();
        for (TStringGrid* grid :
             testing_ui::controlsOf<TStringGrid>(QApplication::activeWindow())) {
            // Editable grids are skipped: keys there would change the entry.
            if (!grid->isVisible() || grid->HasOption(goEditing))
                continue;
            grid->SetFocus();
            // Each key is sent with its text, so both key handling and text input are exercised.
            for (const auto& [key, text] : {std::pair{int(Qt::Key_Return), "\r"},
                                            {int(Qt::Key_Space), " "},
                                            {int(Qt::Key_Delete), ""},
                                            {int(Qt::Key_5), "5"}}) {
                testing_ui::pressKey(grid, key, QString::fromLatin1(text));
                processEvents();
            }
            EXPECT_EQ(c.screens(), before) << "keys on " << grid->objectName().toStdString();
            if (FormNetz)
                EXPECT_EQ(FormNetz->ComboBoxZG->Items(), targets)
                    << grid->objectName().toStdString();
        }
        // The focus goes back to the widget that had it before the grids, so the Enter and Space
        // below start from there.
        focused->setFocus();
        processEvents();
        // The callback ignores every report; the call only presses the keys.
        testsupport::PressEnterThenSpace([](const std::string&, int) {});
        c.walkBack();
        c.evaluate();
        processEvents();
        const QStringList after = c.screens();
        EXPECT_EQ(after, before);
        // `EXPECT_EQ` on the lists prints them whole. This loop also reports the first differing
        // line on its own, and stops there.
        for (int i = 0; i < std::min(before.size(), after.size()); ++i)
            if (after[i] != before[i]) {
                ADD_FAILURE() << "first screen line that differs: " << i << "\n"
                              << before[i].toStdString() << "\n"
                              << after[i].toStdString();
                break;
            }
        EXPECT_EQ(script.pending(), 0);
    }
}

// What a loader takes, a save from the entry writes back so that opening it
// gives the same data: for each kind a file it takes that no fresh entry
// makes (more digits than a field shows, amounts of lists without entries,
// a limited partner's fee kept from when he was a general one).
struct FilesTakenCase {
    // Must match a `name` in `filesCases`; the test looks the case up by it.
    const char* name;  // of the kind's case in filesCases
    // Turns the saved file into one the loader takes but no fresh entry writes.
    std::function<QByteArray(QByteArray saved)> taken;
    std::function<void()> saveFromInput;
    // The data as held after the load: the kind's record serialized, or, for the decision table,
    // its grid rows.
    std::function<QByteArray()> data;
    // Opens a file from the entry; none: the kind's open of filesCases.
    std::function<void(DistributionFilesTest&, const QString& file)> open;
};

// Runs `write` into a temporary path and returns the bytes written. The bytes are read before the
// directory and its file are removed on return.
QByteArray FilesWritten(const std::function<bool(const QString&)>& write)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("daten"));
    EXPECT_TRUE(write(path));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The 8 bytes of `v` in the host's byte order.
QByteArray FilesDouble(double v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), 8);
}

const FilesTakenCase filesTakenCases[] = {
    {"AG",
     [](QByteArray b) {
         // 0.1 + 0.2 is not exactly 0.3 as a double, and 1.0 / 3 has endless digits, so both hold
         // more digits than a field shows.
         b = FilesAt(b, 0, FilesDouble(0.1 + 0.2));
         return FilesAt(b, 24, FilesDouble(1.0 / 3));
     },
     [] { FormAG->BitBtnAGspeichern->Click(); },
     [] { return FilesWritten([](const QString& p) { return WriteAgFile(p, Ag); }); }},
    {"OHG",
     [](QByteArray b) {
         // 100000.00000000001 is a double just above 100000, with more digits than a field shows.
         b = FilesAt(b, 40, FilesDouble(100000.00000000001));
         b = FilesAt(b, 40 + 488 + 32 + 8 * 3, FilesDouble(5));  // partner 2 has no deposits
         return FilesAt(b, 16, FilesDouble(4.0 / 3));
     },
     [] { FormAG->BitBtnSpeichern->Click(); },
     [] { return FilesWritten([](const QString& p) { return WriteOhgFile(p, Ohg); }); }},
    {"KG",
     [](QByteArray b) {
         // 100 / 3 and 2 / 3 of 100000 have endless digits.
         b = FilesAt(b, 8, FilesDouble(100.0 / 3));
         b = FilesAt(b, 40 + 8, FilesDouble(2.0 / 3 * 100000));
         return FilesAt(b, 40 + 500 + 16, FilesDouble(500));  // the limited partner's fee
     },
     [] { FormAG->BitBtnKGSpeichern->Click(); },
     [] { return FilesWritten([](const QString& p) { return WriteKgFile(p, Kg); }); }},
    {"Vernaxis", [](QByteArray b) { return b; }, [] { FormNetz->BitBtnSpeichern->Click(); },
     [] { return NetzRecordBytes(Netz.committed); },
     [](DistributionFilesTest& t, const QString& file) {
         if (Netz.CrossImpactEvaluated)
             t.script.no();  // the case on screen is not saved first
         t.script.fileName(file);
         FormNetz->BitBtnOeffnen->Click();
     }},
    {"Entscheidungstabelle", [](QByteArray b) { return b; },
     [] { FormETabelle->BitBtnSpeichern->Click(); },
     [] { return FilesGridRows(FormETabelle->StringGrid1).join(QLatin1Char('\n')).toUtf8(); },
     [](DistributionFilesTest& t, const QString& file) {
         if (ETabelle.DecisionDataEntered)
             t.script.no();
         t.script.fileName(file);
         FormETabelle->BitBtnLaden->Click();
     }},
};

TEST_F(DistributionFilesTest, WhatALoaderTakesASaveWritesBackTheSame)
{
    QTemporaryDir dir;
    for (const FilesTakenCase& t : filesTakenCases) {
        SCOPED_TRACE(t.name);
        // Looks up the `FilesCase` with the same name; if none is found, the test stops for this
        // kind.
        const FilesCase* c = nullptr;
        for (const FilesCase& k : filesCases)
            if (QByteArray(k.name) == t.name)
                c = &k;
        ASSERT_TRUE(c);
        const QString first = dir.filePath(QString::fromLatin1(t.name));
        c->start(*this);
        c->enterAndEvaluate(*this);
        processEvents();
        script.fileName(first);
        c->save(*this);
        const QFileInfoList written =
            QDir(dir.path()).entryInfoList({QString::fromLatin1(t.name) + QStringLiteral(".*")});
        ASSERT_EQ(written.size(), 1);
        QFile saved(written[0].filePath());
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // The good file is saved first, then changed by `taken` and written beside it with a "t"
        // appended.
        const QByteArray taken = t.taken(saved.readAll());
        saved.close();
        const QString takenPath = written[0].filePath() + QStringLiteral("t");
        QFile takenFile(takenPath);
        ASSERT_TRUE(takenFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        takenFile.write(taken);
        takenFile.close();

        c->start(*this);
        script.clearShown();
        // The kind's own open when the taken case gives none.
        const auto open = t.open ? t.open : c->open;
        open(*this, takenPath);
        processEvents();
        const QStringList said = script.texts();
        // Only the refusal text is checked, so other messages may appear.
        EXPECT_FALSE(said.contains(QString::fromUtf8(c->refusal))) << "the file is taken";
        // The data held after loading the taken file; after a save from the entry and a second
        // open, the data must be the same.
        const QByteArray loaded = t.data();

        // A second name ending in "2", so the filter below finds only this save.
        const QString again = dir.filePath(QString::fromLatin1(t.name) + QStringLiteral("2"));
        script.fileName(again);
        t.saveFromInput();
        processEvents();
        const QFileInfoList second =
            QDir(dir.path()).entryInfoList({QString::fromLatin1(t.name) + QStringLiteral("2.*")});
        ASSERT_EQ(second.size(), 1);
        open(*this, second[0].filePath());
        processEvents();
        EXPECT_EQ(t.data(), loaded) << "opened again after the save";
        // Clears the texts shown, before the next kind.
        script.clearShown();
    }
}

}  // namespace
