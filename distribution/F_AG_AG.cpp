// "Jahresüberschuss AG" of TFormAG: the input panel, the field handlers,
// the evaluation with the table and the dissolution of reserves, the
// "*.ag" file.
#include "distribution/F_AG.h"

#include "distribution/Gewinn_Dateien.h"
#include "rtl/Format.h"
#include "rtl/TypedFigure.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"

#include <utility>

namespace {

// Every entry field of the stock corporation panel sits at this left edge and width, so the
// captions placed from x 10 have the room to its left.
constexpr int agEditLeft = 440;
constexpr int agEditWidth = 130;

// Field, caption, top of its row.
struct AgRow {
    AgField field;
    const char* name;
    const char* caption;
    int top;
};

// The order of this table drives the whole sub-program: ButtonAGClick resets the fields in it, and
// readAgInputs reads them in it, so the first refused figure in this order gets the focus.
// "EditStueck" and "EditNennwert" share top 196 because RadioGroupAktienArtClick shows only one of
// them. "EditAG6" shares top 324 with the "Auswertung" button further right.
const AgRow agRows[] = {
    {AgField::AG1, "EditAG1", "Grundkapital: ", 52},
    {AgField::AG2, "EditAG2", "Gesetzliche Rücklagen: ", 76},
    {AgField::AG3, "EditAG3", "Jahresüberschuss: ", 100},
    {AgField::AG4, "EditAG4", "Verlust-/Gewinnvortrag", 124},
    {AgField::AG8, "EditAG8", "Kapitalrücklagen", 148},
    {AgField::AG9, "EditAG9", "andere Gewinnrücklagen", 172},
    {AgField::Stueck, "EditStueck", "Zahl der ausgegebenen Aktien: ", 196},
    {AgField::Nennwert, "EditNennwert", "Nennwert der Aktie: ", 196},
    {AgField::AG5, "EditAG5",
     "Einstellung in andere Gewinnrücklagen in % durch Vorstand und AR:  \ngem AktG § 58 (2)", 222},
    {AgField::AG10, "EditAG10",
     "Satzungsgemäße Gewinnrücklagen in % durch Vorstand und AR:\ngem AktG § 58 (2)", 256},
    {AgField::AG7, "EditAG7",
     "Einstellung in andere Gewinnrücklagen durch Hauptversammlung: \ngem AktG § 58 (3)", 290},
    {AgField::AG6, "EditAG6", "Dividendensatz in % :", 324},
};

// The module value a field is read into (the number of shares apart).
double* agValueOf(AgState& s, AgField f)
{
    // Every field except the number of shares maps to a double in the state. Stueck gets nullptr
    // because Shares is an integer, and agStore relies on that null to tell the two apart.
    switch (f) {
    case AgField::AG1:
        return &s.GK;
    case AgField::AG2:
        return &s.RL;
    case AgField::AG3:
        return &s.JU;
    case AgField::AG4:
        return &s.V;
    case AgField::AG5:
        return &s.p5;
    case AgField::AG6:
        return &s.p6;
    case AgField::AG7:
        return &s.HV;
    case AgField::AG8:
        return &s.KR;
    case AgField::AG9:
        return &s.GR;
    case AgField::AG10:
        return &s.p10;
    case AgField::Nennwert:
        return &s.ParValue;
    case AgField::Stueck:
        return nullptr;
    }
    // Reached only for a value outside the listed enumerators, which agStore would then treat like
    // the number of shares.
    return nullptr;
}

// A null target means the number of shares. The cast truncates toward zero, so 1500.9 is stored as
// 1500.
void agStore(AgState& s, AgField f, double v)
{
    if (double* p = agValueOf(s, f))
        *p = v;
    else
        s.Shares = static_cast<std::int64_t>(v);
}

}  // namespace

void TFormAG::buildAgPanel()
{
    // The panel starts hidden; showTopicPart later sets its height to what it shows plus the
    // title.
    PanelAG = ui::NewPanel(this, QStringLiteral("PanelAG"), alTop, 386);
    PanelAG->SetHelpContext(1110);
    PanelAGTitel = ui::NewPanel(PanelAG, QStringLiteral("PanelAGTitel"), alTop, 25);
    PanelAGTitel->SetCaption(QStringLiteral("Gewinnverteilung bei einer Aktiengesellschaft"));
    PanelAGAus = ui::NewPanel(PanelAG, QStringLiteral("PanelAGAus"), alTop, 25);
    BitBtn1 = ui::NewButton<TBitBtn>(PanelAGAus, QStringLiteral("BitBtn1"),
                                     QStringLiteral("Neue Eingabe"), 4, 1, 110, 23);
    BitBtnAGDruck = ui::NewButton<TBitBtn>(PanelAGAus, QStringLiteral("BitBtnAGDruck"),
                                           QStringLiteral("Drucken"), 118, 1, 110, 23);
    BitBtnAGExcel = ui::NewButton<TBitBtn>(PanelAGAus, QStringLiteral("BitBtnAGExcel"),
                                           QStringLiteral("Export "), 232, 1, 110, 23);
    // The output bar stays hidden until BitBtnAGAusClick shows it in place of the input panel.
    PanelAGAus->Hide();

    PanelAGEin = ui::NewPanel(PanelAG, QStringLiteral("PanelAGEin"), alTop, 360);
    RadioGroupAktienArt = ui::NewRadioGroup(
        PanelAGEin, QStringLiteral("RadioGroupAktienArt"), QStringLiteral("Art der Aktien: "), 2,
        {QStringLiteral("Stückaktien"), QStringLiteral("Nennwertaktien")});
    RadioGroupAktienArt->SetBounds(10, 4, 300, 42);
    // Index 0 ("Stückaktien", "bekannt") is the starting choice that ButtonAGClick restores for
    // each new case.
    RadioGroupAktienArt->SetItemIndex(0);
    RadioGroupDivi = ui::NewRadioGroup(PanelAGEin, QStringLiteral("RadioGroupDivi"),
                                       QStringLiteral("Dividende ist "), 2,
                                       {QStringLiteral("bekannt"), QStringLiteral("zu berechnen")});
    RadioGroupDivi->SetBounds(320, 4, 250, 42);
    RadioGroupDivi->SetItemIndex(0);

    // Each row yields a label and an edit. The label name comes from the edit name, e.g. "EditAG6"
    // becomes "LabelAG6". The label sits 3 px lower so its text lines up with the edit's text.
    for (const AgRow& row : agRows) {
        auto* label = ui::NewControl<TLabel>(
            PanelAGEin, QString::fromLatin1(row.name).replace("Edit", "Label"));
        label->SetCaption(QString::fromUtf8(row.caption));
        label->move(10, row.top + 3);
        label->adjustSize();
        auto* edit = ui::NewControl<TEdit>(PanelAGEin, QString::fromLatin1(row.name));
        edit->SetBounds(agEditLeft, row.top, agEditWidth, 21);
        NameField(edit, QString::fromUtf8(row.caption));
        const AgField f = row.field;
        // The field is captured by value, so each edit's exit handler checks and stores its own
        // figure.
        edit->OnExit = [this, f] { AgFieldExit(f); };
        // These three labels are kept because their visibility follows the radio groups together
        // with their edits.
        if (f == AgField::AG6)
            LabelAG6 = label;
        else if (f == AgField::Stueck)
            LabelStueck = label;
        else if (f == AgField::Nennwert)
            LabelNennwert = label;
    }
    // The edits are found again by the object names given in the loop. A name that differs from
    // agRows would leave the pointer null.
    EditAG1 = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditAG1"));
    EditAG2 = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditAG2"));
    EditAG3 = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditAG3"));
    EditAG4 = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditAG4"));
    EditAG5 = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditAG5"));
    EditAG6 = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditAG6"));
    EditAG7 = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditAG7"));
    EditAG8 = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditAG8"));
    EditAG9 = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditAG9"));
    EditAG10 = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditAG10"));
    EditNennwert = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditNennwert"));
    EditStueck = PanelAGEin->findChild<TEdit*>(QStringLiteral("EditStueck"));

    BitBtnAGLaden = ui::NewButton<TBitBtn>(PanelAGEin, QStringLiteral("BitBtnAGLaden"),
                                           QStringLiteral("Öffnen"), 640, 52, 120);
    BitBtnAGspeichern = ui::NewButton<TBitBtn>(PanelAGEin, QStringLiteral("BitBtnAGspeichern"),
                                               QStringLiteral("Speichern"), 640, 82, 120);
    BitBtnAGAus = ui::NewButton<TBitBtn>(PanelAGEin, QStringLiteral("BitBtnAGAus"),
                                         QStringLiteral("Auswertung"), 640, 324, 120);
    PanelAGEin->Hide();
    PanelAG->Hide();

    // Enter walks the figures in the order of the annual accounts: the
    // share capital, the year's result and what it carries forward, then
    // the reserves.
    auto next = [](TEdit* from, std::function<QWidget*()> to) {
        from->OnKeyPress = [to](QChar& key) { ui::FocusOnEnter(to(), key); };
    };
    next(EditAG1, [this] { return EditAG3; });
    next(EditAG3, [this] { return EditAG4; });
    next(EditAG4, [this] { return EditAG2; });
    next(EditAG2, [this] { return EditAG8; });
    next(EditAG8, [this] { return EditAG9; });
    // ItemIndex is -1 after a file was opened, since a file holds no choice. Enter then leads to
    // the first radio button so the kind gets chosen.
    next(EditAG9, [this]() -> QWidget* {
        switch (RadioGroupAktienArt->ItemIndex()) {
        case 0:
            return EditStueck;
        case 1:
            return EditNennwert;
        default:
            return RadioGroupAktienArt->Button(0);  // not chosen yet
        }
    });
    next(EditStueck, [this] { return EditAG5; });
    next(EditNennwert, [this] { return EditAG5; });
    next(EditAG5, [this] { return EditAG10; });
    next(EditAG10, [this] { return EditAG7; });
    next(EditAG7, [this]() -> QWidget* {
        // With the dividend to be computed, EditAG6 is hidden, and Enter goes straight to the
        // evaluation button.
        return EditAG6->Visible() ? static_cast<QWidget*>(EditAG6) : BitBtnAGAus;
    });
    next(EditAG6, [this] { return BitBtnAGAus; });

    // The handlers are wired only after all controls exist, since each one touches several of
    // them.
    RadioGroupAktienArt->OnClick = [this] { RadioGroupAktienArtClick(); };
    RadioGroupDivi->OnClick = [this] { RadioGroupDiviClick(); };
    BitBtnAGAus->OnClick = [this] { BitBtnAGAusClick(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtnAGDruck->OnClick = [this] { BitBtnAGDruckClick(); };
    BitBtnAGExcel->OnClick = [this] { BitBtnAGExcelClick(); };
    BitBtnAGspeichern->OnClick = [this] { BitBtnAGspeichernClick(); };
    BitBtnAGLaden->OnClick = [this] { BitBtnAGLadenClick(); };
}

TEdit* TFormAG::AgEdit(AgField field) const
{
    // Mirrors agValueOf, but Stueck has an edit of its own, so nullptr comes back only for a value
    // outside the enumerators.
    switch (field) {
    case AgField::AG1:
        return EditAG1;
    case AgField::AG2:
        return EditAG2;
    case AgField::AG3:
        return EditAG3;
    case AgField::AG4:
        return EditAG4;
    case AgField::AG5:
        return EditAG5;
    case AgField::AG6:
        return EditAG6;
    case AgField::AG7:
        return EditAG7;
    case AgField::AG8:
        return EditAG8;
    case AgField::AG9:
        return EditAG9;
    case AgField::AG10:
        return EditAG10;
    case AgField::Nennwert:
        return EditNennwert;
    case AgField::Stueck:
        return EditStueck;
    }
    return nullptr;
}

// --- opening and the choices ---------------------------------------------------------------

void TFormAG::ButtonAGClick()
{
    // startOver returns false when the user keeps the typed figures; the case shown then stays
    // untouched.
    if (!startOver())
        return;
    HideAllPanels();
    // A fresh input holds nothing of the case before: the choices start
    // where the window starts them.
    Ag.Reset();
    // Both groups go back to index 0, matching the state just reset.
    for (TRadioGroup* g : {RadioGroupAktienArt, RadioGroupDivi})
        g->SetItemIndex(0);
    // Every field starts as "0", so leaving one without typing stores zero instead of being
    // refused.
    for (const AgRow& row : agRows)
        AgEdit(row.field)->SetText(QStringLiteral("0"));
    Memo->SetLines({QStringLiteral("Mit diesem Programmteil"), QStringLiteral("können Sie"),
                    QStringLiteral(" "), QStringLiteral("die Verwendung des Jahresüberschusses"),
                    QStringLiteral("einer Aktiengesellschaft"), QStringLiteral(" "),
                    QStringLiteral("berechnen und ausgeben lassen.")});
    Memo->Show();
    showTopicPart(PanelAG, PanelAGEin);
    // The focus moves before the two click handlers run; they then set the field visibility and
    // the flags in Ag for index 0.
    EditAG1->SetFocus();
    RadioGroupAktienArtClick();
    RadioGroupDiviClick();
}

void TFormAG::RadioGroupAktienArtClick()
{
    // Neither field while no kind is chosen (after opening a file).
    const bool perPiece = RadioGroupAktienArt->ItemIndex() == 0;
    // After a file is opened ItemIndex is -1, so both flags below are false and both fields are
    // hidden.
    const bool parValue = RadioGroupAktienArt->ItemIndex() == 1;
    // The flag is kept in step with the choice so the checks and the computation see the kind of
    // shares at once.
    Ag.ParValueShares = parValue;
    LabelStueck->SetVisible(perPiece);
    EditStueck->SetVisible(perPiece);
    LabelNennwert->SetVisible(parValue);
    EditNennwert->SetVisible(parValue);
}

void TFormAG::RadioGroupDiviClick()
{
    // With "zu berechnen" (index 1) the dividend rate field and its label disappear, and the rate
    // is not entered.
    const bool given = RadioGroupDivi->ItemIndex() == 0;
    Ag.DividendGiven = given;
    LabelAG6->SetVisible(given);
    EditAG6->SetVisible(given);
}

void TFormAG::BitBtn1Click()
{
    // Unlike ButtonAGClick, this returns to the input without startOver or Ag.Reset, so the
    // figures of the evaluated case stay for editing.
    HideAllPanels();
    showTopicPart(PanelAG, PanelAGEin);
    RadioGroupAktienArtClick();
    RadioGroupDiviClick();
    // The output bar went with the focus: on to the first field, not to a
    // top button that the next key would press.
    EditAG1->SetFocus();
}

// --- fields
// ----------------------------------------------------------------------------------------

void TFormAG::AgFieldExit(AgField field)
{
    TEdit* edit = AgEdit(field);
    // Exits fired while the input panel is hidden are ignored, e.g. when an evaluation hides it.
    // Fields not on screen are thus never refused.
    if (!PanelAGEin->isVisible())
        return;
    // Only whitespace counts as blank; the trimmed text decides, but the untrimmed text is what
    // gets converted.
    const QString text = rtl::Trim(edit->Text());
    if (text.isEmpty())
        edit->SetText(QStringLiteral("0"));
    const auto value = ReadAgField(edit->Text(), field);
    // A text that does not convert gets the general input message. A converted figure can still be
    // refused by its own rule in AgFigureRefusal.
    const auto refusal = value ? AgFigureRefusal(field, *value) : AgInputErrorMessage;
    if (refusal) {
        ui::ShowMessage(NamedRefusal(*refusal, edit));
        edit->SetFocus();
        return;
    }
    // The value reaches Ag only after it was accepted, so a refused entry leaves the previous
    // figure in the state.
    agStore(Ag, field, *value);
    // The AG5 notice is only informative: the figure stays stored, and the focus does not return.
    if (field == AgField::AG5) {
        if (const auto notice = AgP5Notice(Ag))
            ui::ShowMessage(*notice);
    } else if (field == AgField::AG10) {
        // The check works on the other values as they stand in their fields.
        for (AgField f : {AgField::AG9, AgField::AG1, AgField::AG2, AgField::AG3, AgField::AG4})
            if (const auto v = ReadAgField(AgEdit(f)->Text(), f))
                agStore(Ag, f, *v);
        // The other five figures are refreshed from their texts first. A text that does not
        // convert keeps its last stored value instead of blocking the check.
        applyAgCheck(CheckStatutoryRate(Ag));
    }
}

bool TFormAG::readAgInputs()
{
    // The flags come from the radio groups as they stand, which may be -1 after a file was opened,
    // making both false.
    Ag.ParValueShares = RadioGroupAktienArt->ItemIndex() == 1;
    Ag.DividendGiven = RadioGroupDivi->ItemIndex() == 0;
    // The loop stops at the first refusal. Fields before it are already stored in Ag, so a failed
    // read can leave the state partly updated. Hidden fields are read as well.
    for (const AgRow& row : agRows) {
        // The par value is a decimal number for the computation.
        const AgField readAs = row.field == AgField::Nennwert ? AgField::AG1 : row.field;
        const auto v = ReadAgField(AgEdit(row.field)->Text(), readAs);
        const auto refusal = v ? AgFigureRefusal(row.field, *v) : AgInputErrorMessage;
        if (refusal) {
            ui::ShowMessage(NamedRefusal(*refusal, AgEdit(row.field)));
            AgEdit(row.field)->SetFocus();
            return false;
        }
        agStore(Ag, row.field, *v);
    }
    return true;
}

// The check may put corrected rates into AG10 and AG5. Each corrected text is also converted into
// Ag; a text that does not convert leaves the stored rate as it was.
void TFormAG::applyAgCheck(const AgCheck& check)
{
    if (check.textAG10)
        EditAG10->SetText(*check.textAG10);
    if (check.textAG5) {
        EditAG5->SetText(*check.textAG5);
        if (const auto v = ReadAgField(*check.textAG5, AgField::AG5))
            Ag.p5 = *v;
    }
    if (check.textAG10)
        if (const auto v = ReadAgField(*check.textAG10, AgField::AG10))
            Ag.p10 = *v;
    for (const QString& m : check.messages)
        ui::ShowMessage(m);
    // The focus moves only when the check failed and names a field; messages are shown either way.
    if (!check.ok && check.focus)
        AgEdit(*check.focus)->SetFocus();
}

// --- evaluation
// ---------------------------------------------------------------------------------------

void TFormAG::BitBtnAGAusClick()
{
    // A file holds neither choice: the evaluation asks for what is not chosen.
    for (const auto& [group, question] : {std::pair{RadioGroupAktienArt, &AgChooseShareKindMessage},
                                          std::pair{RadioGroupDivi, &AgChooseDividendMessage}}) {
        // A group still at -1 blocks the evaluation: its question is shown and its first button
        // gets the focus.
        if (group->ItemIndex() < 0) {
            ui::ShowMessage(*question);
            ui::SetFocusTo(group->Button(0));
            return;
        }
    }
    // Reading comes first, so the check below sees the figures the user sees.
    if (!readAgInputs())
        return;
    const AgCheck check = CheckAgEvaluation(Ag);
    applyAgCheck(check);
    if (!check.ok)
        return;
    // The appropriation is computed in place in Ag before the table is built from it; the
    // dissolution below then changes both.
    ComputeAgAppropriation(Ag);
    AgTable table = BuildAgTable(Ag);
    // A given dividend above the balance-sheet profit: "Ja" lets the
    // reserves pay it; "Nein" keeps the table as first filled, which shows
    // what the rate asked for leaves as carry-forward.
    QString dissolutionMessage;
    if (AgOffersDissolution(Ag)) {
        ui::ShowMessage(AgDividendTooHighMessage());
        if (ui::ConfirmYesNo(AgDissolutionQuestion()))
            dissolutionMessage = ApplyAgDissolution(Ag, table);
    }
    // The table rows are copied into string lists only for the digit check; the grid is filled
    // from the table itself.
    QList<QStringList> rows;
    for (const auto& row : table)
        rows.append(QStringList(row.begin(), row.end()));
    // When a result would not fit, the input panel stays open with the focus on the share capital.
    if (refuseDigitsNotHeld(rows, EditAG1))
        return;
    HideAllPanels();
    PanelAGAus->Show();
    // The stock corporation panel shrinks to its title and the output bar, so the result grid gets
    // the rest of the form.
    PanelAG->SetHeight(51);
    PanelAG->Show();
    ClearResultGrid();
    showResultGrid();
    showAgTable(table);
    // The dissolution outcome is shown only after the table is on screen, so the message can be
    // read against it.
    if (!dissolutionMessage.isEmpty())
        ui::ShowMessage(dissolutionMessage);
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelAGAus);
}

void TFormAG::showAgTable(const AgTable& table)
{
    PanelGridTitel->SetCaption(QStringLiteral("Verwendung des Jahresüberschusses der AG"));
    // Row 0 (the heading) and column 0 (the item text) stay fixed. Each table row is assumed to
    // have four cells, since the loop reads c from 0 to 3.
    StringGrid->SetColCount(4);
    StringGrid->SetFixedRows(1);
    StringGrid->SetFixedCols(1);
    StringGrid->SetDefaultColWidth(90);
    StringGrid->SetColWidths(0, 350);
    StringGrid->SetColWidths(1, 100);
    StringGrid->SetColWidths(2, 160);
    StringGrid->SetRowCount(int(table.size()));
    for (int r = 0; r < int(table.size()); ++r)
        for (int c = 0; c < 4; ++c)
            StringGrid->SetCells(c, r, table[r][c]);
    // Widening comes after filling, so the columns fit the longest cell text written.
    StringGrid->WidenColsToText();
    showGridFromItsStart();
}

// --- the "*.ag" file
// ----------------------------------------------------------------------------------

void TFormAG::BitBtnAGspeichernClick()
{
    // The figures are read and checked before saving, so a refused field cancels the save and the
    // file holds only accepted values.
    if (!readAgInputs())
        return;
    saveFile(QStringLiteral("Daten/AG"), QStringLiteral("ag"), QStringLiteral("AG-Dateien|*.ag"),
             [](const QString& path) { return WriteAgFile(path, Ag); });
}

// The number of shares is written as a whole number. Stueck is left out of the loop because
// agValueOf returns nullptr for it, which the loop would dereference.
void TFormAG::showAgValues()
{
    auto text = [](double v) { return rtl::EntryFigureText(v, 0); };
    EditNennwert->SetText(text(Ag.ParValue));
    EditStueck->SetText(QString::number(Ag.Shares));
    for (AgField f : {AgField::AG1, AgField::AG2, AgField::AG3, AgField::AG4, AgField::AG5,
                      AgField::AG6, AgField::AG7, AgField::AG8, AgField::AG9, AgField::AG10})
        AgEdit(f)->SetText(text(*agValueOf(Ag, f)));
}

void TFormAG::BitBtnAGLadenClick()
{
    // The choices are updated only after a successful read; a cancelled or refused file leaves the
    // fields and the visibility unchanged.
    if (openFile(
            QStringLiteral("Daten/AG"), QStringLiteral("ag"), QStringLiteral("AG-Dateien|*.ag"),
            [](const QString& path, QString* why) { return ReadAgFile(path, Ag, why); },
            [] { return QStringLiteral("Daten gelesen!"); })) {
        // The file holds neither the kind of shares nor whether the dividend
        // is given, but the figures of both kinds: the choices stay as the
        // user made them.
        RadioGroupAktienArtClick();
        RadioGroupDiviClick();
        // The values are written after the visibility is set, so both the shares and the par value
        // field get their figures, whichever of them is shown.
        showAgValues();
    }
}
