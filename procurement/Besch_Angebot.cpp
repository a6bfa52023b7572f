// "Angebotsvergleich" of TFormBeschaffung: entry of up to three supplier
// offers and their comparison table with print and export. The offers and
// the table are U_Angebot's.
#include "procurement/Besch.h"

#include "procurement/BeschFigures.h"

#include "procurement/BeschButtons.h"
#include "rtl/Format.h"
#include "shell/U_Excel.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/DigitsHeld.h"

namespace {

constexpr int kAngebotClosedHeight = 27;
constexpr int kAngebotButtonRowHeight = 25;  // inside the closed panel's border
// The open height leaves room for the entry: seven rows 28 pixels apart from top 10, then "Eingabe
// beenden" at 10+7*28+4 = 210 with height 27, ending at 237; below the 25-pixel button row that
// reaches 262, inside 270.
constexpr int kAngebotOpenHeight = 270;

// Captions of the seven entry rows in field order: index i labels EditAngebot(i+1) and fills
// f.text[i], and storeOpenOffer names a refused field by the same index, so the three must keep
// one order.
const char* const kAngebotLabels[7] = {
    "Bestellmenge (Stück)", "Listenpreis", "Rabatt in %", "Zuschläge in %",
    "Skonto in %",          "Verpackung",  "Transport"};

}  // namespace

void TFormBeschaffung::buildAngebotPanel()
{
    PanelAngebot = ui::NewPanel(this, QStringLiteral("PanelAngebot"), alTop, kAngebotClosedHeight);
    PanelAngebot->SetHelpContext(270);
    PanelAngebotButton = ui::NewPanel(PanelAngebot, QStringLiteral("PanelAngebotButton"), alTop,
                                      kAngebotButtonRowHeight);
    // Each entry gives the button member, object name, caption, hint, left and width; the four
    // offer and evaluation buttons sit side by side from 2, while print and export stand apart at
    // 600 and 692.
    NewBeschButtonRow(
        PanelAngebotButton, 0, kAngebotButtonRowHeight,
        {
            {BitBtnAngebotEin1, "BitBtnAngebotEin1", "Angebot 1", "Eingabe des ersten Angebots", 2,
             100},
            {BitBtnAngebotEin2, "BitBtnAngebotEin2", "Angebot 2", "Eingabe des zweiten Angebots",
             104, 100},
            {BitBtnAngebotEin3, "BitBtnAngebotEin3", "Angebot 3", "Eingabe des dritten Angebots",
             206, 100},
            {BitBtnAngebotAusgabe, "BitBtnAngebotAusgabe", "Auswertung",
             "Übergang zur Ausgabe Angebotsvergleich", 308, 110},
            {BitBtnDruck, "BitBtnDruck", "Drucken", "Ausgabe der Tabelle auf dem Drucker", 600, 90},
            {BitBtnExcel, "BitBtnExcel", "Export ", "Export der Tabelle in eine Excel-Tabelle", 692,
             90},
        });

    PanelAngebotEin = ui::NewPanel(PanelAngebot, QStringLiteral("PanelAngebotEin"), alLeft);
    PanelAngebotEin->SetWidth(440);
    // The edits are found again only by their object names "EditAngebot1" to "EditAngebot7"
    // through AngebotEdit, so this name pattern must match the one used there.
    for (int i = 0; i < 7; ++i) {
        const int top = 10 + i * 28;
        auto* label =
            ui::NewControl<TLabel>(PanelAngebotEin, QStringLiteral("LabelAngebot%1").arg(i + 1));
        label->SetCaption(QString::fromUtf8(kAngebotLabels[i]));
        label->SetLeft(10);
        label->SetTop(top + 3);
        auto* edit =
            ui::NewControl<TEdit>(PanelAngebotEin, QStringLiteral("EditAngebot%1").arg(i + 1));
        edit->SetBounds(190, top, 120, 22);
        // The 1-based field number is captured by value; Enter moves to the next field, and from
        // field 7 to "Eingabe beenden".
        const int field = i + 1;
        edit->OnKeyPress = [this, field](QChar& key) {
            ui::FocusOnEnter(field < 7 ? static_cast<QWidget*>(AngebotEdit(field + 1))
                                       : BitBtnAngebotEinEnde,
                             key);
        };
        // A field left blank becomes "0", so each of the seven texts handed to the offer reader
        // holds a figure.
        edit->OnExit = [edit] {
            if (rtl::Trim(edit->Text()).isEmpty())
                edit->SetText(QStringLiteral("0"));
        };
    }
    CheckBoxAngebot1 =
        ui::NewControl<TCheckBox>(PanelAngebotEin, QStringLiteral("CheckBoxAngebot1"));
    CheckBoxAngebot2 =
        ui::NewControl<TCheckBox>(PanelAngebotEin, QStringLiteral("CheckBoxAngebot2"));
    // The checkboxes stand beside rows 5 and 6 (0-based), "Verpackung" and "Transport";
    // storeOpenOffer reads them as packingIsPct and transportIsPct.
    CheckBoxAngebot1->SetBounds(320, 10 + 5 * 28, 110, 22);
    CheckBoxAngebot2->SetBounds(320, 10 + 6 * 28, 110, 22);
    for (TCheckBox* b : {CheckBoxAngebot1, CheckBoxAngebot2})
        b->SetCaption(QStringLiteral("Wert in %"));
    BitBtnAngebotEinEnde =
        ui::NewButton<TBitBtn>(PanelAngebotEin, QStringLiteral("BitBtnAngebotEinEnde"),
                               QStringLiteral("Eingabe beenden"), 190, 10 + 7 * 28 + 4, 140, 27);
    BitBtnAngebotEinEnde->SetHint(QStringLiteral("Daten für Angebot übernehmen"));
    PanelAngebotEin->Hide();

    // The three entry buttons share one handler, told apart by offer number 1 to 3, which becomes
    // CurrentOffer.
    BitBtnAngebotEin1->OnClick = [this] { BitBtnAngebotEinClick(1); };
    BitBtnAngebotEin2->OnClick = [this] { BitBtnAngebotEinClick(2); };
    BitBtnAngebotEin3->OnClick = [this] { BitBtnAngebotEinClick(3); };
    BitBtnAngebotAusgabe->OnClick = [this] { BitBtnAngebotAusgabeClick(); };
    BitBtnDruck->OnClick = [this] { BitBtnDruckClick(); };
    BitBtnExcel->OnClick = [this] { BitBtnExcelClick(); };
    BitBtnAngebotEinEnde->OnClick = [this] { BitBtnAngebotEinEndeClick(); };
    PanelAngebot->Hide();

    ButtonAngebot->SetEnabled(true);
    // The panel is entered through startSubProgram, which is handed ButtonAngebotClick as the step
    // that sets up the view.
    ButtonAngebot->OnClick = [this] {
        startSubProgram(ButtonAngebot, "zum Angebotsvergleich", [this] { ButtonAngebotClick(); });
    };
}

// Finds an entry field by its 1-based number through the object name given in buildAngebotPanel; a
// number outside 1 to 7 matches no child, and findChild then returns null.
TEdit* TFormBeschaffung::AngebotEdit(int field) const
{
    return PanelAngebotEin->findChild<TEdit*>(QStringLiteral("EditAngebot%1").arg(field));
}

// Resets the view: panel closed, intro text in the memo, both checkboxes off and all seven fields
// "0". Besch.Angebot itself is not changed here.
void TFormBeschaffung::ButtonAngebotClick()
{
    HideAllPanels();
    PanelAngebot->SetHeight(kAngebotClosedHeight);
    PanelAngebot->Show();
    Memo->SetLines({QStringLiteral(" "), QStringLiteral("Mit diesem Programm können Sie"),
                    QStringLiteral(" "), QStringLiteral("drei verschiedene Angebote"),
                    QStringLiteral(" "),
                    QStringLiteral("miteinander vergleichen und ausgeben lassen.")});
    Memo->Show();
    CheckBoxAngebot1->SetChecked(false);
    CheckBoxAngebot2->SetChecked(false);
    for (int f = 1; f <= 7; ++f)
        AngebotEdit(f)->SetText(QStringLiteral("0"));
    BitBtnAngebotEin1->SetFocus();
}

// What stands in the open entry belongs to the offer it was typed for: it
// is checked and stored there before another offer or the table is shown.
// False (a field that does not convert) keeps the entry open on that offer.
bool TFormBeschaffung::storeOpenOffer()
{
    // With the entry closed there is nothing to store, so callers go on.
    if (!PanelAngebotEin->Visible())
        return true;
    AngebotState& a = Besch.Angebot;
    AngebotFields f;
    for (int i = 0; i < 7; ++i)
        f.text[i] = AngebotEdit(i + 1)->Text();
    f.packingIsPct = CheckBoxAngebot1->Checked();
    f.transportIsPct = CheckBoxAngebot2->Checked();
    // The reading goes into a copy: a refused entry leaves Besch.Angebot as it was, and only the
    // assignment after both checks commits it.
    AngebotState read = a;
    if (!ReadOffer(read, a.CurrentOffer, f)) {
        // The figure to correct is named and gets the keys.
        const int refused = std::max(RefusedOfferField(f), 0);
        ui::ShowMessage(QString::fromUtf8(kAngebotLabels[refused]) + QStringLiteral(":\n") +
                        QString::fromUtf8(AngebotInputError));
        // The panel is opened again so the field that gets the focus can be seen.
        PanelAngebot->SetHeight(kAngebotOpenHeight);
        AngebotEdit(refused + 1)->SetFocus();
        return false;
    }
    // The offer's column as the table would show it: a figure past the
    // digits held is refused here, while the entry still shows it as typed.
    QStringList column;
    // Each comparison row gives its cell at column CurrentOffer; QStringList::value yields an
    // empty string where a row is shorter.
    for (const QStringList& row : OfferComparisonRows(read))
        column << row.value(a.CurrentOffer);
    QList<TEdit*> fields;
    for (int i = 1; i <= 7; ++i)
        fields << AngebotEdit(i);
    // On refusal the copy is dropped and the entry stays open on this offer.
    if (ui::RefuseDigitsNotHeld(column, LargestBeschFigureField(fields))) {
        PanelAngebot->SetHeight(kAngebotOpenHeight);
        return false;
    }
    a = read;
    // An offer counts as entered only once both checks passed.
    a.OfferEntered[a.CurrentOffer] = true;
    return true;
}

// Each offer shows its own figures; one never entered shows zeros.
void TFormBeschaffung::showOfferFields(int offer)
{
    const AngebotFields f = ShowOffer(Besch.Angebot, offer);
    CheckBoxAngebot1->SetChecked(f.packingIsPct);
    CheckBoxAngebot2->SetChecked(f.transportIsPct);
    for (int i = 0; i < 7; ++i)
        AngebotEdit(i + 1)->SetText(f.text[i]);
}

// The open offer is stored first under the old CurrentOffer; the new number is set only
// afterwards, so the typed figures land in the offer they were typed for. A refusal stops the
// switch.
void TFormBeschaffung::BitBtnAngebotEinClick(int offer)
{
    if (!storeOpenOffer())
        return;
    AngebotState& a = Besch.Angebot;
    PanelAngebot->SetHeight(kAngebotOpenHeight);
    // The comparison table stays hidden while an offer is entered.
    PanelGrid1->Hide();
    a.CurrentOffer = offer;
    showOfferFields(offer);
    PanelAngebotEin->Show();
    AngebotEdit(1)->SetFocus();
}

void TFormBeschaffung::BitBtnAngebotEinEndeClick()
{
    if (!storeOpenOffer())
        return;
    PanelAngebotEin->Hide();
    PanelAngebot->SetHeight(kAngebotClosedHeight);
    // The button went with the entry: the next offer or the table follows.
    const int offer = Besch.Angebot.CurrentOffer;
    (offer == 1   ? BitBtnAngebotEin2
     : offer == 2 ? BitBtnAngebotEin3
                  : BitBtnAngebotAusgabe)
        ->SetFocus();
}

void TFormBeschaffung::BitBtnAngebotAusgabeClick()
{
    if (!storeOpenOffer())
        return;
    // Every offer stored passed the check of its column; the table is
    // checked whole all the same before it shows.
    const QList<QStringList> rows = OfferComparisonRows(Besch.Angebot);
    if (ui::RefuseDigitsNotHeld(rows, BitBtnAngebotEin1))
        return;
    // Ordered as in the other paths: entry hidden and panel closed before the table takes the
    // client area.
    PanelAngebotEin->Hide();
    PanelAngebot->SetHeight(kAngebotClosedHeight);
    Memo->Hide();  // the table takes the client area
    PanelGrid1->SetAlign(alClient);
    PanelGrid1->Show();
    PanelGrid1Titel->SetCaption(QStringLiteral("Angebotsvergleich"));
    // Twelve rows by four columns: a fixed header row and a fixed label column, then one column
    // for each of the three offers.
    StringGrid1->SetRowCount(12);
    StringGrid1->SetColCount(4);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetDefaultColWidth(150);
    for (int r = 0; r < rows.size(); ++r)
        StringGrid1->SetRows(r, rows[r]);
    StringGrid1->WidenColsToText();  // orders in the billions give amounts past 150 pixels
}

// Printing runs only while the table is shown. FirstColLeft is set for this print alone and reset
// after it; SecondColLeft is left false.
void TFormBeschaffung::BitBtnDruckClick()
{
    PanelAngebot->SetHeight(kAngebotClosedHeight);
    if (!PanelGrid1->Visible())
        return;
    ForceLandscape = false;
    FirstColLeft = true;
    SecondColLeft = false;
    PrintGridTitled(QStringLiteral("Angebotsvergleich"), *StringGrid1);
    FirstColLeft = false;
}

void TFormBeschaffung::BitBtnExcelClick()
{
    // Export, like printing, closes the panel height first, even when no table is shown and
    // nothing is exported.
    PanelAngebot->SetHeight(kAngebotClosedHeight);
    if (PanelGrid1->Visible())
        ExportGridToExcel(*StringGrid1, QStringLiteral("Angebotsvergleich"));
}
