// "ABC-Analyse" of TFormBeschaffung: the panel with its eight actions on a
// material file, the record entry, the analysis steps with groups, summary
// and curve, and the prints. The file and the computation are
// U_beschaffung's; this file puts them on the form.
#include "procurement/Besch.h"

#include "procurement/U_beschaffungCharts.h"

#include "rtl/Format.h"
#include "rtl/HeldDigits.h"
#include "rtl/Paths.h"
#include "rtl/TypedFigure.h"
#include "shared/KostenGridTable.h"
#include "shared/RecordNumber.h"
#include "shared/SheetLayout.h"
#include "shared/umsatz.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/DigitsHeld.h"
#include "ui/TypedWork.h"

#include <QDir>

#include <cmath>
#include <limits>

namespace {

// The title serves as the panel caption, the title of both file dialogs and the chart, and the
// prefix of the caption each action shows.
const QString kAbcTitle = QStringLiteral("ABC-Analyse");
const QString kAbcNotOpened = QStringLiteral("Datei nicht geöffnet!");
// One row of the output part. The output panel starts three rows high (99), the group buttons sit
// in the second row, and the two labels sit in the third.
constexpr int kAbcRowHeight = 33;
constexpr int kAbcSheetHeight = 200;
constexpr int kAbcHighestNumber = 20;  // record numbers asked for: 0 … 20
// Shared by the record-number questions of change and delete and by the record panel's refusal of
// a field that is not a number.
const QString kAbcInputError = QStringLiteral("Fehler bei der Eingabe.\nBitte korrigieren!");

// The values are the item indexes of RadioGroupABC in the order its items are listed.
// BitBtnABCStartClick switches on ItemIndex directly, so the items and this enum must keep the
// same order.
enum AbcAction {
    AbcDemo,
    AbcNewFile,
    AbcOpenFile,
    AbcAppend,
    AbcDelete,
    AbcChange,
    AbcList,
    AbcAnalysis
};

// Dialogs open in this folder, and the example, its working copy and the delete scratch file are
// all resolved in it. ButtonABCClick creates it each time the panel opens.
QString AbcFolder()
{
    return rtl::JoinPath(Besch.BeschDataDir, QStringLiteral("ABC"));
}
QString AbcPathOf(const QString& name)
{
    return rtl::JoinPath(AbcFolder(), name);
}

// An amount of the record panel: a blank field reads as "0" and is set so.
// A whole number past what the consumption holds is too large, not a typo.
// Consumption and price below 0 would put shares past 100 % into the
// analysis: no amount either.
enum class AbcAmount { Taken, NotANumber, TooLarge };
// A whole amount is first tried as an int. A negative int is written to value but reported as
// NotANumber. A fraction such as 2.5 is NotANumber, while a whole figure beyond int, such as 3e9
// or -3e9, is TooLarge. For a price, value is set only for a finite figure of at least 0.
AbcAmount AbcEntryAmount(TEdit& edit, bool whole, double& value)
{
    // The blank field is rewritten before it is read, so the user sees the 0 that was taken.
    if (edit.Text().trimmed().isEmpty())
        edit.SetText(QStringLiteral("0"));
    const QString t = edit.Text().trimmed();
    double v = 0;
    // A text that reads as infinite or NaN counts as no number, for both kinds of amount.
    const bool number = rtl::TryStrToFloat(t, v) && std::isfinite(v);
    if (whole) {
        int n = 0;
        if (rtl::TryStrToInt(t, n)) {
            value = n;
            return n >= 0 ? AbcAmount::Taken : AbcAmount::NotANumber;
        }
        // fabs lets a huge negative whole figure count as too large rather than as a typo.
        return number && v == std::trunc(v) && std::fabs(v) > std::numeric_limits<int>::max()
                   ? AbcAmount::TooLarge
                   : AbcAmount::NotANumber;
    }
    if (!number || v < 0)
        return AbcAmount::NotANumber;
    value = v;
    // BeschFigureHeld takes |v|·100 < 1e15. A price of 9999999999999.99 passes; 1e13 gives exactly
    // 1e15 and is TooLarge.
    return BeschFigureHeld(v) ? AbcAmount::Taken : AbcAmount::TooLarge;
}

}  // namespace

// --- building ---------------------------------------------------------------------

void TFormBeschaffung::buildAbcPanel()
{
    // The height of 150 is provisional. Each time a part is shown, the panel is resized from the
    // heights of the title and of that part, plus 2.
    PanelABC = ui::NewPanel(this, QStringLiteral("PanelABC"), alTop, 150);
    PanelABC->SetHelpContext(210);
    PanelABCTitel = ui::NewPanel(PanelABC, QStringLiteral("PanelABCTitel"), alTop, 25);
    PanelABCTitel->SetCaption(kAbcTitle);
    PanelABCTitel->SetFontBold(true);

    // The output part is created before the input part; both are top-aligned inside PanelABC.
    buildAbcOutputs();

    PanelABCEin = ui::NewPanel(PanelABC, QStringLiteral("PanelABCEin"), alTop, 122);
    // Eight items in two columns. Their order is the AbcAction order that BitBtnABCStartClick
    // relies on.
    RadioGroupABC = ui::NewRadioGroup(
        PanelABCEin, QStringLiteral("RadioGroupABC"), QStringLiteral("Bitte wählen Sie aus:  "), 2,
        {QStringLiteral("BEISPIELDATEN"), QStringLiteral("MATERIALDATEI NEU ANLEGEN"),
         QStringLiteral("VORHANDENE MATERIALDATEI BENUTZEN"),
         QStringLiteral("MATERIALART EINGEBEN / HINZUFüGEN"), QStringLiteral("MATERIALART LÖSCHEN"),
         QStringLiteral("MATERIALART ANZEIGEN / ÄNDERN"),
         QStringLiteral("MATERIALLISTE UNGEORDNET AUSGEBEN"),
         QStringLiteral("ABC-ANALYSE (Materialliste geordnet)")});
    RadioGroupABC->SetBounds(4, 2, 640, 116);
    // The list print button stays hidden except after the unordered list action.
    SpeedButtonABCListeDruck =
        ui::NewButton<TSpeedButton>(PanelABCEin, QStringLiteral("SpeedButtonABCListeDruck"),
                                    QStringLiteral("Drucken"), 656, 8, 110, 27);
    SpeedButtonABCListeDruck->SetHint(QStringLiteral("Materialliste drucken"));
    SpeedButtonABCListeDruck->Hide();
    // The start button is hidden: choosing an item runs its action through RadioGroupABCClick. The
    // button's handler is the same action method.
    BitBtnABCStart = ui::NewButton<TBitBtn>(PanelABCEin, QStringLiteral("BitBtnABCStart"),
                                            QStringLiteral("Aktion starten"), 656, 44, 110, 27);
    BitBtnABCStart->SetHint(QStringLiteral("Auswertung"));
    BitBtnABCStart->Hide();
    PanelABC->Hide();

    // The record panel belongs to the form rather than to PanelABC, so it stays visible while the
    // choice part is hidden.
    buildRecordPanel();

    ButtonABC->SetEnabled(true);
    // The click is passed to startSubProgram together with the button, a text and ButtonABCClick
    // to run.
    ButtonABC->OnClick = [this] {
        startSubProgram(ButtonABC, "zur ABC-Analyse", [this] { ButtonABCClick(); });
    };
    RadioGroupABC->OnClick = [this] { RadioGroupABCClick(); };
    BitBtnABCStart->OnClick = [this] { BitBtnABCStartClick(); };
    SpeedButtonABCListeDruck->OnClick = [this] { SpeedButtonABCListeDruckClick(); };
}

void TFormBeschaffung::buildAbcOutputs()
{
    // 3 × 33 = 99 pixels high until runAbcStep or ButtonDetailClick recompute its height.
    PanelABCAus = ui::NewPanel(PanelABC, QStringLiteral("PanelABCAus"), alTop, 3 * kAbcRowHeight);
    // The generic lambda takes the type from the member pointer, so TBitBtn and TSpeedButton
    // members share it. Every button lies in the first row at top 4, 27 high.
    auto button = [this]<class B>(B*& b, const char* name, const char* caption, const char* hint,
                                  int left, int width) {
        b = ui::NewButton<B>(PanelABCAus, QString::fromLatin1(name), QString::fromUtf8(caption),
                             left, 4, width, 27);
        b->SetHint(QString::fromUtf8(hint));
    };
    button(BitBtnABCNeu, "BitBtnABCNeu", "Auswahlmenü", "Zurück, um neue Option auszuwählen", 4,
           120);
    button(ButtonDetail, "ButtonDetail", "Detailausgabe",
           "Die Daten werden detailliert aufbereitet", 128, 130);
    button(ButtonZusammen, "ButtonZusammen", "Gesamtergebnis", "Zusammenfassung", 262, 140);
    button(BitBtnABCGrafik, "BitBtnABCGrafik", "Grafik", "Grafik erzeugen", 406, 90);
    button(SpeedButtonABCDruck, "SpeedButtonABCDruck", "Drucken", "Tabelle drucken", 660, 110);

    // The group row lies in the second row of the output part and stays hidden until
    // "Detailausgabe" shows it.
    PanelABCDetailButton =
        ui::NewControl<TPanel>(PanelABCAus, QStringLiteral("PanelABCDetailButton"));
    PanelABCDetailButton->SetBounds(0, kAbcRowHeight, 420, kAbcRowHeight);
    PanelABCDetailButton->SetBevelOuter(bvNone);
    // The caption and hint take the group letter, giving for example "Gruppe A" and "Güter der
    // Gruppe A".
    auto group = [this](TButton*& b, const char* name, char letter, int left) {
        b = ui::NewButton<TButton>(PanelABCDetailButton, QString::fromLatin1(name),
                                   QStringLiteral("Gruppe ") + QLatin1Char(letter), left, 3, 120,
                                   27);
        b->SetHint(QStringLiteral("Güter der Gruppe ") + QLatin1Char(letter));
    };
    group(ButtonA, "ButtonA", 'A', 4);
    group(ButtonB, "ButtonB", 'B', 128);
    group(ButtonC, "ButtonC", 'C', 262);
    PanelABCDetailButton->Hide();

    // The two labels, at 66 and 82, carry the Ausgabe and Anteil texts of a list step.
    auto label = [this](TLabel*& l, const char* name, int top) {
        l = ui::NewControl<TLabel>(PanelABCAus, QString::fromLatin1(name));
        l->SetFontBold(true);
        l->SetLeft(8);
        l->SetTop(top);
    };
    label(LabelAusgabe, "LabelAusgabe", 2 * kAbcRowHeight);
    label(LabelAnteil, "LabelAnteil", 2 * kAbcRowHeight + 16);

    // The sheet is 200 high and bottom-aligned. Only the summary step (mode 4) shows it, and it
    // adds its height to the output part.
    BlattABC = new TBlatt(PanelABCAus);
    BlattABC->setObjectName(QStringLiteral("BlattABC"));
    BlattABC->resize(BlattABC->width(), kAbcSheetHeight);
    ui::SetAlign(BlattABC, alBottom);
    BlattABC->hide();
    PanelABCAus->Hide();

    BitBtnABCNeu->OnClick = [this] { SpeedButtonABCneuClick(); };
    ButtonDetail->OnClick = [this] { ButtonDetailClick(); };
    ButtonZusammen->OnClick = [this] { ButtonZusammenClick(); };
    BitBtnABCGrafik->OnClick = [this] { SpeedButtonABCgrafikClick(); };
    SpeedButtonABCDruck->OnClick = [this] { SpeedButtonABCDruckClick(); };
    ButtonA->OnClick = [this] { ButtonAClick(); };
    ButtonB->OnClick = [this] { ButtonBClick(); };
    ButtonC->OnClick = [this] { ButtonCClick(); };
}

void TFormBeschaffung::buildRecordPanel()
{
    // Left-aligned on the form and 600 wide. Its edits all start at x 300, 280 wide.
    PanelSatz = ui::NewPanel(this, QStringLiteral("PanelSatz"), alLeft);
    PanelSatz->SetWidth(600);
    auto label = [this](TLabel*& l, const char* name, const QString& caption, int left, int top) {
        l = ui::NewControl<TLabel>(PanelSatz, QString::fromLatin1(name));
        l->SetCaption(caption);
        l->SetLeft(left);
        l->SetTop(top);
    };
    auto edit = [this](TEdit*& e, const char* name, int top) {
        e = ui::NewControl<TEdit>(PanelSatz, QString::fromLatin1(name));
        e->SetBounds(300, top, 280, 23);
    };
    // LabelNr holds the number of the record being edited. SaveMaterialEntry reads it back as the
    // position to store.
    label(Label13, "Label13", QStringLiteral("Datensatz Nr. "), 10, 12);
    label(LabelNr, "LabelNr", QString(), 120, 12);
    label(LabelDatei, "LabelDatei", QString(), 10, 34);
    label(Label19, "Label19", QStringLiteral("Materialnummer bzw. Materialart: "), 10, 66);
    // The captions of Label20 and Label21 name the field in the messages of SaveMaterialEntry.
    // ButtonABCClick rewrites Label21 with the currency sign.
    label(Label20, "Label20", QStringLiteral("Verbrauch pro Periode (Stück):"), 10, 96);
    label(Label21, "Label21", QStringLiteral("Bezugspreis je Stück (€)"), 10, 126);
    edit(Edit1Satz, "Edit1Satz", 62);
    edit(Edit2Satz, "Edit2Satz", 92);
    edit(Edit3Satz, "Edit3Satz", 122);
    BitBtnSatzOk = ui::NewButton<TBitBtn>(PanelSatz, QStringLiteral("BitBtnSatzOk"),
                                          QStringLiteral("Weitere Daten "), 10, 166, 180, 27);
    BitBtnSatzEnde = ui::NewButton<TBitBtn>(PanelSatz, QStringLiteral("BitBtnSatzEnde"),
                                            QStringLiteral("Eingabe beenden"), 200, 166, 180, 27);
    BitBtnSatzEnde->SetHint(QStringLiteral("Eingabe beenden"));
    BitBtnESC = ui::NewButton<TBitBtn>(PanelSatz, QStringLiteral("BitBtnESC"),
                                       QStringLiteral("Abbruch"), 390, 166, 120, 27);
    BitBtnESC->SetHint(QStringLiteral("Bearbeitung abbrechen"));
    PanelSatz->Hide();

    // Enter moves the focus through the three fields to "Weitere Daten", so a record can be typed
    // without the mouse.
    Edit1Satz->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(Edit2Satz, key); };
    Edit2Satz->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(Edit3Satz, key); };
    Edit3Satz->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnSatzOk, key); };
    // The OK button stores the record and opens the next one, Ende stores it and returns to the
    // choice, and ESC drops it.
    BitBtnSatzOk->OnClick = [this] { BitBtnSatzOkClick(); };
    BitBtnSatzEnde->OnClick = [this] { BitBtnSatzEndeClick(); };
    BitBtnESC->OnClick = [this] { BitBtnESCClick(); };
}

// --- opening and choosing -------------------------------------------------------------

void TFormBeschaffung::ButtonABCClick()
{
    HideAllPanels();
    // Only the title and the input part count: 25 + 122 + 2 = 149.
    PanelABC->SetHeight(PanelABCTitel->Height() + PanelABCEin->Height() + 2);
    PanelABC->Show();
    PanelABCAus->Hide();
    PanelABCEin->Show();
    PanelABCTitel->SetCaption(kAbcTitle);
    RadioGroupABC->SetItemIndex(-1);
    // Clearing the flag makes the next file action ask for a file again. MaterialFileName is kept,
    // so a cancelled dialog can fall back to the file bound before.
    Besch.Abc.MaterialFileAssigned = false;
    Label21->SetCaption(QStringLiteral("Bezugspreis je Stück (") + Besch.BeschCurrencySign +
                        QStringLiteral(")"));
    // mkpath also succeeds when the folder exists, so running it on every opening is harmless.
    QDir().mkpath(AbcFolder());
    Memo->SetLines(
        {QStringLiteral(" "), QStringLiteral("ABC-ANALYSE"), QStringLiteral(" "),
         QStringLiteral("Im Rahmen der ABC-Analyse wird die Einteilung betriebswirtschaftlicher"),
         QStringLiteral("Größen in"), QStringLiteral(" "),
         QStringLiteral("Gruppe A:         sehr wichtig "),
         QStringLiteral("Gruppe B:   weniger wichtig "),
         QStringLiteral("Gruppe C:               unwichtig"), QStringLiteral(" "),
         QStringLiteral("vorgenommen."), QStringLiteral(" "),
         QStringLiteral("Diese Methode findet auch bei der Beschaffungsplanung und der Kontrolle "),
         QStringLiteral("wirtschaftlicher Lagerhaltung Anwendung. Sie dient dazu, Schwerpunkte zu"),
         QStringLiteral("bilden und wichtige Güter von weniger wichtigen zu trennen. "),
         QStringLiteral(" ")});
    Memo->Show();
}

void TFormBeschaffung::RadioGroupABCClick()
{
    // An index of -1 is no choice. BitBtnABCStartClick sets -1 after every action, and that step
    // must run nothing.
    if (RadioGroupABC->ItemIndex() < 0)
        return;
    Memo->Hide();
    StringGrid->Hide();
    BitBtnABCStartClick();
}

void TFormBeschaffung::AssignMaterialFile(const QString& name)
{
    Besch.Abc.MaterialFileName = name;
    Besch.Abc.MaterialFileAssigned = true;
}

// The open dialog; only a file that reads as whole records is bound, so a
// later action never works on a file it cannot read. A refused file has
// shown its message; a cancelled dialog shows none.
TFormBeschaffung::MaterialChoice TFormBeschaffung::chooseMaterialFile()
{
    // The previous name is cleared, so the dialog offers no file on its own.
    OpenDialogABC.FileName.clear();
    OpenDialogABC.InitialDir = AbcFolder();
    OpenDialogABC.Title = kAbcTitle;
    OpenDialogABC.DefaultExt = QStringLiteral("abc");
    OpenDialogABC.Filter = QStringLiteral("ABC-Analyse|*.abc");
    if (!OpenDialogABC.Execute())
        return MaterialChoice::Cancelled;
    // The file is read completely only to check it. The records are dropped and read again by each
    // later action.
    const MaterialFileRead read = ReadMaterialFile(OpenDialogABC.FileName);
    if (read.Error) {
        ui::ShowMessage(*read.Error);
        return MaterialChoice::Refused;
    }
    AssignMaterialFile(OpenDialogABC.FileName);
    return MaterialChoice::Chosen;
}

// Every opening of the panel asks for a file again; a cancelled dialog goes
// on with the file bound earlier in this run, and only with none is there
// nothing to work on.
bool TFormBeschaffung::materialFileReady()
{
    // A file bound in this opening of the panel is used without asking.
    if (Besch.Abc.MaterialFileAssigned)
        return true;
    switch (chooseMaterialFile()) {
    case MaterialChoice::Chosen:
        return true;
    case MaterialChoice::Cancelled:
        if (!Besch.Abc.MaterialFileName.isEmpty())
            return true;
        ui::ShowMessage(kAbcNotOpened);
        return false;
    case MaterialChoice::Refused:
        break;
    }
    return false;
}

// Every action reads the bound file afresh. On an error the message is shown and materials is left
// as it was.
bool TFormBeschaffung::readMaterials(QList<TMaterialSatz>& materials)
{
    MaterialFileRead read = ReadMaterialFile(Besch.Abc.MaterialFileName);
    if (read.Error) {
        ui::ShowMessage(*read.Error);
        return false;
    }
    materials = std::move(read.Materials);
    return true;
}

void TFormBeschaffung::BitBtnABCStartClick()
{
    PanelABC->SetHeight(PanelABCTitel->Height() + PanelABCEin->Height() + 2);
    const int item = RadioGroupABC->ItemIndex();
    // QList::value gives an empty text for an index out of range, so the caption still gets its
    // prefix.
    PanelABCTitel->SetCaption(kAbcTitle + QStringLiteral(": ") +
                              RadioGroupABC->Items().value(item));
    SpeedButtonABCListeDruck->Hide();
    switch (item) {
    // The example's list is shown only when its copy is bound.
    case AbcDemo:
        if (CopyDemoMaterialFile())
            ListMaterials();
        break;
    case AbcNewFile:
        NewMaterialFile();
        break;
    case AbcOpenFile:
        // Opening a file only binds it; a refused file has already shown its own message.
        switch (chooseMaterialFile()) {
        case MaterialChoice::Chosen:
            ui::ShowMessage(QStringLiteral("Datei wurde geöffnet!"));
            break;
        case MaterialChoice::Cancelled:
            ui::ShowMessage(kAbcNotOpened);
            break;
        case MaterialChoice::Refused:
            break;
        }
        break;
    case AbcAppend:
        if (materialFileReady()) {
            // The choice is hidden while the record panel is open. Ende, Abbruch or a failed read
            // bring it back through showAbcChoice.
            PanelABCEin->Hide();
            AppendMaterial();
        }
        break;
    case AbcDelete:
        if (materialFileReady()) {
            // The list is shown first so the user sees the numbers before being asked for one.
            ListMaterials();
            DeleteMaterial();
        }
        break;
    case AbcChange:
        if (materialFileReady()) {
            PanelABCEin->Hide();
            ChangeMaterial();
        }
        break;
    case AbcList:
        if (materialFileReady()) {
            SpeedButtonABCListeDruck->Show();
            ListMaterials();
        }
        break;
    case AbcAnalysis: {
        // The panel keeps the choice's height until the output part is
        // shown: a cancelled or empty file leaves the choice whole.
        QList<TMaterialSatz> materials;
        if (!materialFileReady() || !readMaterials(materials))
            break;
        if (materials.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Datei ist leer!"));
            break;
        }
        // The output area is shown first, then step 0 fills it with the whole ranked list.
        showAbcOutputArea();
        runAbcStep(0);
        ButtonDetail->SetFocus();
        break;
    }
    default:
        break;
    }
    // No item stays selected, so the same action can be clicked again.
    RadioGroupABC->SetItemIndex(-1);
}

// --- file operations -------------------------------------------------------------------

// The example is copied afresh and only the copy is used; the example
// itself is never written.
bool TFormBeschaffung::CopyDemoMaterialFile()
{
    // Both names are resolved in the ABC folder.
    const QString demo = AbcPathOf(DemoMaterialFile);
    const QString copy = AbcPathOf(DemoMaterialCopy);
    // The example is read first, so a damaged example shows its own read error and no copy is
    // made.
    const MaterialFileRead read = ReadMaterialFile(demo);
    if (read.Error) {
        ui::ShowMessage(*read.Error);
        return false;
    }
    if (!CopyMaterialFile(demo, copy)) {
        ui::ShowMessage(MaterialReadError + QStringLiteral("\nDie Arbeitskopie „%1“ lässt sich "
                                                           "nicht schreiben.")
                                                .arg(DemoMaterialCopy));
        return false;
    }
    AssignMaterialFile(copy);
    return true;
}

void TFormBeschaffung::NewMaterialFile()
{
    SaveDialogABC.InitialDir = AbcFolder();
    SaveDialogABC.Title = kAbcTitle;
    SaveDialogABC.FileName.clear();
    SaveDialogABC.DefaultExt = QStringLiteral("abc");
    SaveDialogABC.Filter = QStringLiteral("ABC-Analyse-Dateien|*.abc");
    if (!SaveDialogABC.Execute())
        return;
    // The save dialog has asked before it took the name of an existing file.
    const QString name = SaveDialogABC.FileName;
    // An empty list creates or empties the file. On a failed write nothing is bound.
    if (!WriteMaterialFile(name, {})) {
        ui::ShowMessage(QStringLiteral("Datei wurde nicht gespeichert!"));
        return;
    }
    AssignMaterialFile(name);
    if (ui::ConfirmYesNo(
            QStringLiteral("Es wurde eine neue Datei mit dem Namen \n") + name +
            QStringLiteral(" \nangelegt. Die neue Datei enthält noch keine Datensätze.\n"
                           "Wollen Sie jetzt Datensätze eingeben ?"))) {
        PanelABCEin->Hide();
        AppendMaterial();
    }
}

// Opens the record panel on the next number; the record is written only
// when the user confirms it.
void TFormBeschaffung::AppendMaterial()
{
    // The file is read again for every record, so the next number counts what is stored now.
    QList<TMaterialSatz> materials;
    if (!readMaterials(materials)) {
        showAbcChoice();
        return;
    }
    // Three stored records open the panel on number 4. A number past MaxMaterialRecords is
    // refused.
    const int no = int(materials.size()) + 1;
    if (no > MaxMaterialRecords) {
        ui::ShowMessage(QStringLiteral("Dateiende erreicht ! "));
        // Reached from "Weitere Daten" after the last permitted record, the record panel stays
        // open; from the choice, the choice is shown again.
        if (!PanelSatz->Visible())
            showAbcChoice();
        return;
    }
    showRecordPanel(no, TMaterialSatz{});
    // The fields start at 0: the consumption without decimals and the price with two.
    Edit2Satz->SetText(rtl::Format(QStringLiteral("%6.0n"), {0.0}));
    Edit3Satz->SetText(rtl::Format(QStringLiteral("%7.2n"), {0.0}));
}

void TFormBeschaffung::ChangeMaterial()
{
    QList<TMaterialSatz> materials;
    if (!readMaterials(materials)) {
        showAbcChoice();
        return;
    }
    const int no =
        AskRecordNumber(QStringLiteral("ÄNDERN"),
                        QStringLiteral("Geben Sie die Nummer des zu ändernden Datensatzes ein: "),
                        kAbcHighestNumber, kAbcInputError);
    // A negative answer leaves the question without a number, and the choice returns.
    if (no < 0) {
        showAbcChoice();
        return;
    }
    // The question allows 0 … 20. Numbers outside 1 … size are refused here; for example 7 in a
    // file of 5 records gives RecordNotFoundMessage(7, 5).
    if (no < 1 || no > materials.size()) {
        ui::ShowMessage(RecordNotFoundMessage(no, int(materials.size())));
        showAbcChoice();
        return;
    }
    const TMaterialSatz& m = materials[no - 1];
    showRecordPanel(no, m);
    Edit2Satz->SetText(rtl::EntryFigureText(m.Verbrauch, 0));
    Edit3Satz->SetText(rtl::EntryFigureText(m.Bezugspreis, 0));
}

void TFormBeschaffung::DeleteMaterial()
{
    // The choice is never hidden for deleting, so an early return needs no showAbcChoice.
    QList<TMaterialSatz> materials;
    if (!readMaterials(materials))
        return;
    const int no = AskRecordNumber(QStringLiteral("Löschen"),
                                   QStringLiteral("Nummer des zu löschenden Datensatzes: "),
                                   kAbcHighestNumber, kAbcInputError);
    if (no < 0)
        return;
    if (no < 1 || no > materials.size()) {
        ui::ShowMessage(RecordNotFoundMessage(no, int(materials.size())));
        return;
    }
    // The confirmation names the material of the chosen record.
    if (!ConfirmRecordDelete(no, materials[no - 1].Materialart))
        return;
    // The deletion gets a scratch file in the ABC folder next to the bound file.
    const bool deleted =
        DeleteMaterialRecord(Besch.Abc.MaterialFileName, AbcPathOf(MaterialScratchFile), no);
    // The message stands over the list as the file holds it now.
    ListMaterials();
    ui::ShowMessage(deleted ? QStringLiteral("Löschung durchgeführt.")
                            : QStringLiteral("Löschung konnte nicht\n durchgeführt werden."));
}

void TFormBeschaffung::showMaterialGrid(const KostenGridTable& table)
{
    ShowGridTable(*StringGrid, table);
    PanelStringGrid->Show();
    StringGrid->Show();
}

// The title panel of the grid is hidden; the list itself carries its headings.
void TFormBeschaffung::ListMaterials()
{
    QList<TMaterialSatz> materials;
    if (!readMaterials(materials))
        return;
    PanelStringGridTitel->Hide();
    showMaterialGrid(MaterialListTable(materials));
}

// --- the record panel ---------------------------------------------------------------------

void TFormBeschaffung::showRecordPanel(int no, const TMaterialSatz& m)
{
    // This caption is the record position that SaveMaterialEntry stores to, so it must be set
    // before the panel can save.
    LabelNr->SetCaption(QString::number(no));
    PanelSatz->Show();
    Edit1Satz->SetFocus();
    // The bound file's full name is shown above the fields.
    LabelDatei->SetCaption(Besch.Abc.MaterialFileName);
    // The name as stored, without padding.
    Edit1Satz->SetText(m.Materialart);
}

bool TFormBeschaffung::SaveMaterialEntry()
{
    TMaterialSatz m;
    // Both amounts are read before any refusal, so both blank fields are set to "0" even when the
    // first one is refused.
    const AbcAmount consumption = AbcEntryAmount(*Edit2Satz, true, m.Verbrauch);
    const AbcAmount price = AbcEntryAmount(*Edit3Satz, false, m.Bezugspreis);
    // A refusal names the field by its caption and gives it the keys.
    auto refuse = [this](bool consumptionField, const QString& message) {
        // Label21 does not end with a colon and gets one; Label20 keeps its own.
        QString name = (consumptionField ? Label20 : Label21)->Caption().trimmed();
        if (!name.endsWith(u':'))
            name += u':';
        ui::ShowMessage(name + QLatin1Char('\n') + message);
        (consumptionField ? Edit2Satz : Edit3Satz)->SetFocus();
        return false;
    };
    // When both fields fail, the consumption field is named and gets the focus.
    if (consumption == AbcAmount::NotANumber || price == AbcAmount::NotANumber)
        return refuse(consumption == AbcAmount::NotANumber, kAbcInputError);
    // The entry stays as typed for a smaller figure.
    if (consumption == AbcAmount::TooLarge || price == AbcAmount::TooLarge ||
        !MaterialFiguresHeld(m.Verbrauch, m.Bezugspreis)) {
        ui::ShowMessage(rtl::ResultsTooLargeMessage());
        (consumption == AbcAmount::TooLarge ? Edit2Satz : Edit3Satz)->SetFocus();
        return false;
    }
    // The name is cut to 255 characters before it is stored.
    m.Materialart = Edit1Satz->Text().left(255);
    // A record of nothing is no material: the file would not open again.
    if (MaterialRecordEmpty(m)) {
        ui::ShowMessage(MaterialEmptyRecordText(LabelNr->Caption().toInt()) +
                        QStringLiteral("\nBitte Daten eingeben oder „Abbruch“ wählen."));
        Edit1Satz->SetFocus();
        return false;
    }
    // The consumption value is derived here from consumption and price, so a stored record always
    // carries one computed from its own figures.
    m.Verbrauchswert = MaterialValueOf(m.Verbrauch, m.Bezugspreis);
    // The record goes to the position in LabelNr: count + 1 when appending, the chosen number when
    // changing.
    if (!StoreMaterialRecord(Besch.Abc.MaterialFileName, LabelNr->Caption().toInt(), m)) {
        ui::ShowMessage(QStringLiteral("Datei wurde nicht gespeichert!"));
        return false;
    }
    // The work counts as kept after each stored record.
    ui::MarkWorkKept(this);
    return true;
}

void TFormBeschaffung::BitBtnSatzOkClick()
{
    // When saving fails, the panel stays with the entries as typed.
    if (SaveMaterialEntry())
        AppendMaterial();
}

void TFormBeschaffung::BitBtnSatzEndeClick()
{
    if (!SaveMaterialEntry())
        return;
    PanelSatz->Hide();
    showAbcChoice();
}

// The choice of the next action comes back with the keys on it (the panel
// that had them went meanwhile).
void TFormBeschaffung::showAbcChoice()
{
    PanelABCEin->Show();
    ui::FocusFirstIn(PanelABCEin);
}

void TFormBeschaffung::BitBtnESCClick()
{
    // "Abbruch" drops the record typed, after a question while figures are
    // typed ("Nein" keeps them); the records before it are in the file, so
    // nothing is left to ask about later.
    if (!ui::ConfirmStartOver(this))
        return;
    // The record panel goes and the choice returns with the focus.
    PanelSatz->Hide();
    showAbcChoice();
    ui::MarkWorkKept(this);
}

// --- the analysis ---------------------------------------------------------------------------

void TFormBeschaffung::showAbcOutputArea()
{
    // The height of 100 is provisional; runAbcStep sets the final height once the step is shown.
    PanelABC->SetHeight(100);
    PanelABC->Hide();
    PanelABCAus->SetAlign(alTop);
    PanelABC->Show();
    PanelABCEin->Hide();
    PanelABCAus->Show();
    LabelAusgabe->SetCaption(QString());
    // The labels are emptied so no text of an earlier run stays while the new step is computed.
    LabelAnteil->SetCaption(QStringLiteral(" "));
}

// One step on the bound file as it is now; a file that cannot be read
// shows its message and changes nothing.
void TFormBeschaffung::runAbcStep(int mode)
{
    QList<TMaterialSatz> materials;
    if (!readMaterials(materials))
        return;
    // The list or summary as it would be shown: the sums of figures each
    // held can show digits not held; then nothing of it is shown.
    MaterialAbcState computed = Besch.Abc;
    // The ranking is rebuilt from the file on every step, so edits made between steps count.
    computed.Abc.Ranking = RankMaterials(materials);
    SheetLayout summary;
    MaterialAbcStep step;
    QStringList texts;
    // Mode 4 is the summary sheet. Mode 0 is the whole ranked list; modes 1 to 3 come from the
    // buttons of groups A, B and C.
    if (mode == 4) {
        summary = ShowAbcSummary(computed);
        texts = BeschTextsOf(summary);
    } else {
        step = RunAbcStep(materials, computed, mode);
        texts = BeschTextsOf(step.Grid) << step.Ausgabe << step.Anteil;
    }
    // The refusal is shown over the part the user sees: the output part when it is visible, else
    // the choice.
    if (ui::RefuseDigitsNotHeld(texts, PanelABCAus->isVisible() ? PanelABCAus : PanelABCEin))
        return;
    Besch.Abc = computed;
    PanelStringGrid->Show();
    BlattABC->hide();
    // Three group-row heights. With 33 each this gives 99.
    PanelABCAus->SetHeight(3 * PanelABCDetailButton->Height());
    if (mode == 4) {
        PanelStringGrid->Hide();
        BlattABC->show();
        // For the summary, one row for the buttons plus the sheet's 200 gives 233.
        PanelABCAus->SetHeight(PanelABCDetailButton->Height() + BlattABC->height());
        DrawSheetLayout(*BlattABC, summary);
    } else {
        PanelStringGridTitel->Hide();
        showMaterialGrid(step.Grid);
        // The summary hid the list's title lines; a list shows them again.
        LabelAusgabe->Show();
        LabelAnteil->Show();
        LabelAusgabe->SetCaption(step.Ausgabe);
        LabelAnteil->SetCaption(step.Anteil);
        // The overflow message comes after the list is shown, so the user sees what did fit.
        if (step.Overflow)
            ui::ShowMessage(*step.Overflow);
    }
    // For a list, for example 99 + 25 + 2 = 126.
    PanelABC->SetHeight(PanelABCAus->Height() + PanelABCTitel->Height() + 2);
}

void TFormBeschaffung::SpeedButtonABCneuClick()
{
    PanelABCDetailButton->Hide();
    PanelABCAus->Hide();
    PanelABC->SetHeight(PanelABCTitel->Height() + PanelABCEin->Height() + 2);
    PanelABCEin->Show();
    ListBoxABC->Hide();
    StringGrid->Hide();
    BlattABC->hide();
    // The output part is given back its list height for the next analysis.
    PanelABCAus->SetHeight(3 * PanelABCDetailButton->Height());
    // The output's buttons went; the focus goes to the choice of actions.
    ui::FocusFirstIn(PanelABCEin);
}

void TFormBeschaffung::ButtonDetailClick()
{
    PanelABCDetailButton->Show();
    ListBoxABC->Hide();
    LabelAnteil->Show();
    LabelAusgabe->Show();
    // The focus starts on group A, and each group button passes it to the next.
    ButtonA->SetFocus();
    BlattABC->hide();
    PanelABCAus->SetHeight(3 * PanelABCDetailButton->Height());
    PanelABC->SetHeight(PanelABCAus->Height() + PanelABCTitel->Height() + 2);
}

void TFormBeschaffung::ButtonAClick()
{
    runAbcStep(1);
    // The focus moves only while the group row is shown; after the summary it is hidden.
    if (PanelABCDetailButton->Visible())
        ButtonB->SetFocus();
}

void TFormBeschaffung::ButtonBClick()
{
    runAbcStep(2);
    if (PanelABCDetailButton->Visible())
        ButtonC->SetFocus();
}

void TFormBeschaffung::ButtonCClick()
{
    runAbcStep(3);
    if (ButtonZusammen->Visible())
        ButtonZusammen->SetFocus();
}

// Each group not yet done is run in the order A, B, C. The last one run leaves its list on screen.
void TFormBeschaffung::runMissingAbcGroups()
{
    if (!Besch.Abc.AbcGroupDone[0])
        ButtonAClick();
    if (!Besch.Abc.AbcGroupDone[1])
        ButtonBClick();
    if (!Besch.Abc.AbcGroupDone[2])
        ButtonCClick();
}

static bool AbcAllGroupsDone()
{
    const auto& done = Besch.Abc.AbcGroupDone;
    return done[0] && done[1] && done[2];
}

// A list on screen: the summary (once every group was shown); the summary
// on screen: back to the whole list.
void TFormBeschaffung::ButtonZusammenClick()
{
    runMissingAbcGroups();
    // With the grid on screen the summary is built; with the summary on screen the whole list
    // comes back.
    if (PanelStringGrid->Visible()) {
        // The groups were just run, so this can still fail only when one of their steps was
        // refused.
        if (!AbcAllGroupsDone()) {
            ui::ShowMessage(QStringLiteral("Erst die einzelnen Gruppen auswerten!"));
            return;
        }
        runAbcStep(4);
        PanelABCDetailButton->Hide();
        LabelAusgabe->Hide();
        LabelAnteil->Hide();
        BlattABC->show();
        LabelAusgabe->SetCaption(QStringLiteral(" "));
        LabelAnteil->SetCaption(QStringLiteral(" "));
        BitBtnABCGrafik->Show();
        return;
    }
    showAbcOutputArea();
    runAbcStep(0);
    // The output part was hidden and shown again; as after the analysis,
    // the focus goes to its next step.
    if (isVisible())
        ButtonDetail->SetFocus();
}

void TFormBeschaffung::SpeedButtonABCgrafikClick()
{
    runMissingAbcGroups();
    // ButtonZusammenClick switches between list and summary as it does for its own button.
    ButtonZusammenClick();
    BitBtnABCNeu->SetFocus();
    if (!AbcAllGroupsDone()) {
        ui::ShowMessage(QStringLiteral("Erst alle Detailausgaben durchführen!"));
        return;
    }
    // Without a chart form nothing more happens, and this form stays visible.
    if (!FormDiagramm)
        return;
    // The form hides while the maximized chart 201 is shown.
    Hide();
    FormDiagramm->SetWindowState(wsMaximized);
    FormDiagramm->ShowChart(
        {.module = Module::BeschaffungLager, .title = kAbcTitle, .chartNo = 201});
}

// --- print ---------------------------------------------------------------------------------

// Prints what the output part shows: the summary sheet or the list under
// its title. With neither on screen (only the group buttons after the
// summary) the grid still holds a list no longer shown: nothing is printed.
void TFormBeschaffung::SpeedButtonABCDruckClick()
{
    // ForceLandscape is set only around a print and cleared on every path out.
    ForceLandscape = false;
    if (BlattABC->isVisible()) {
        // The summary is printed from the stored group shares, not from the sheet on screen.
        PrintSheetPage(AbcSummaryLayout(Besch.Abc.Abc.GroupShares));
    } else if (PanelStringGrid->isVisible() && StringGrid->isVisible()) {
        ForceLandscape = true;
        PrintGridTitled(LabelAusgabe->Caption(), *StringGrid);
    }
    ForceLandscape = false;
}

// Wider columns on paper; the grid gets its own widths back afterwards.
void TFormBeschaffung::SpeedButtonABCListeDruckClick()
{
    // Both flags are set for this print only and cleared after it.
    SecondColLeft = true;
    ForceLandscape = true;
    // The grid panel stays hidden while the columns are widened, and is shown again after they are
    // restored.
    PanelStringGrid->Hide();
    QList<int> widths;
    for (int c = 0; c < StringGrid->ColCount(); ++c) {
        widths.append(StringGrid->ColWidths(c));
        // Each column is widened by 30 % and rounded: 100 becomes 130, 75 becomes 98 (97.5 rounded
        // away from zero).
        StringGrid->SetColWidths(c, int(std::lround(widths.last() * 1.3)));
    }
    PrintGridTitled(QStringLiteral("Materialliste (ungeordnet)"), *StringGrid);
    // The saved widths are written back column by column.
    for (int c = 0; c < widths.size(); ++c)
        StringGrid->SetColWidths(c, widths[c]);
    SecondColLeft = false;
    ForceLandscape = false;
    PanelStringGrid->Show();
}
