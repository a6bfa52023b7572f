// "Fremdfinanzierung" in TFormFinanz: the frame with its choice of four
// debt-financing sub-programs, the blanking of their fields and the set-up
// of the chosen sub-screen with its explanation. Each sub-program has its
// own file (U_finanz_Annui, U_finanz_Rate, U_finanz_Darl).
#include "finance/U_finanz.h"

#include "ui/ControlBuilders.h"

namespace {

// Explanation texts of the four sub-programs, in the order of RadioGroupFremd; ShowFremdSubScreen
// picks one by the chosen index. The " " entries give the empty lines.
const char* const kFremdMemoAnnui[] = {
    " ",
    "Mit diesem Programm können Sie für ein",
    " ",
    "ANNUITÄTENDARLEHEN (TILGUNGSDARLEHEN)",
    " ",
    "folgende Größen berechnen und",
    "grafisch darstellen:",
    " ",
    " - Laufzeit,",
    " - Höhe der gleichbleibenden Annuität,",
    " - Zinsen,",
    " - Tilgung,",
    " - Steuerentlastung,",
    " - Barwerte der Zahlungen,",
    " - Effektivverzinsung bei unterschiedlichen Auszahlungskursen."};
const char* const kFremdMemoLeasing[] = {
    " ",
    "VERGLEICH DER FINANZIERUNGSARTEN  LEASING  -  KREDIT",
    " ",
    " ",
    "Mit diesem Programm können Sie die Finanzierungsarten",
    " ",
    "LEASING und KREDIT",
    " ",
    "anhand folgender Kriterien tabellarisch und",
    "grafisch",
    "miteinander vergleichen:",
    " ",
    " - Liquiditätsbelastung,",
    " - Aufwand,",
    " - Steuerentlastung,",
    " - Barwertsummen der Auszahlungen.",
    " ",
    "Dabei kann zwischen verschiedenen Abschreibungs- und Kreditarten gewählt werden."};
const char* const kFremdMemoRate[] = {" ",
                                      "EFFEKTIVVERZINSUNG EINES RATENKREDITS ",
                                      " ",
                                      "Mit diesem Programm können Sie für",
                                      " ",
                                      "NORMIERTE RATENKREDITE",
                                      " ",
                                      "folgende Größen berechnen:",
                                      " ",
                                      "- Effektivverzinsung gemäß der Preisangabenverordnung,",
                                      "- Monatszinssatz bzw. Monatsrate,",
                                      "- Gesamtkosten des Kredits,",
                                      "- Rückzahlungssumme."};
const char* const kFremdMemoVergl[] = {
    " ",
    "VERGLEICH VERSCHIEDENER DARLEHENSFORMEN",
    " ",
    "Mit diesem Programm können Sie folgende",
    " ",
    "DARLEHENSFORMEN",
    " ",
    "hinsichtlich Zinsen, Tilgung, Steuern, Liquidität und Barwerten tabellarisch und",
    " ",
    "grafisch",
    " ",
    "miteinander vergleichen:",
    "1. ABZAHLUNGSDARLEHEN (Ratentilgung)",
    "Tilgung in gleichen Jahresraten bei fallenden jährlichen Zinszahlungen",
    "2. ANNUITÄTENDARLEHEN (= Tilgungs-/Amortisationsdarlehen)",
    "Gleichbleibende Jahresbeträge (Annuität) mit steigendem Tilgungsanteil in",
    "Höhe der ersparten Zinsen",
    "3. FESTDARLEHEN 1 (Einmaltilgung des Darlehens am Ende der Laufzeit)",
    "Jährliche Zinszahlung",
    "4. FESTDARLEHEN 2 (Einmaltilgung von Darlehen und Zinsen am Ende der Laufzeit)",
    "Die Zinsen erhöhen die Darlehenssumme und werden verzinst (Zinseszinsen)."};

// Turns one of these arrays into memo lines. N is deduced from the array, so a line added to an
// array needs no count changed anywhere else.
template <size_t N>
QStringList fremdLines(const char* const (&lines)[N])
{
    QStringList out;
    for (const char* line : lines)
        out << QString::fromUtf8(line);
    return out;
}

}  // namespace

// Creates the frame with its four-column choice and then the four sub-panels. buildLeasingPanel
// puts PanelLK into PanelFremd, so PanelFremd has to exist before the builders run. The frame
// stays hidden until ButtonFremdClick shows it.
void TFormFinanz::buildFremdPanel()
{
    PanelFremd = ui::NewPanel(this, QStringLiteral("PanelFremd"), alTop, 300);
    PanelFremd->SetHelpContext(340);
    PanelFremd->SetBevelOuter(bvNone);
    PanelFremdTitel = ui::NewPanel(PanelFremd, QStringLiteral("PanelFremdTitel"), alTop, 48);
    RadioGroupFremd = ui::NewRadioGroup(
        PanelFremdTitel, QStringLiteral("RadioGroupFremd"), QStringLiteral("FREMDFINANZIERUNG:   "),
        4,
        {QStringLiteral("Annuitätendarlehen"), QStringLiteral("Leasing - Kredit"),
         QStringLiteral("Normierter Ratenkredit"), QStringLiteral("Darlehensformen im Vergleich")});
    RadioGroupFremd->SetHint(QStringLiteral("Auswahl der Möglichkeiten"));
    RadioGroupFremd->SetAlign(alClient);
    RadioGroupFremd->SetItemIndex(0);

    buildAnnuiPanel();
    buildLeasingPanel();
    buildRatePanel();
    buildVerglPanel();
    PanelFremd->Hide();

    RadioGroupFremd->OnClick = [this] { RadioGroupFremdClick(); };
}

// Brings every sub-program back to its input part with the output hidden, so whichever is chosen
// next opens at its entry. The leasing part has its own reset.
void TFormFinanz::resetFremdScreen()
{
    PanelFremd->Hide();
    PanelAnnui->Hide();
    PanelEin->Show();
    PanelAus->Hide();
    resetLeasingScreen();
    PanelRate->Hide();
    PanelRateEin->Show();
    PanelRateAus->Hide();
    PanelVergl->Hide();
    PanelDarlEin->Show();
    PanelDarlAus->Hide();
}

// Sizes a sub-panel to its title plus the part shown, then the frame to its own title, a 2-pixel
// margin and that sub-panel. Example: a title of 25, the leasing input of 236 and a frame title of
// 48 give PanelLK 261 and PanelFremd 311.
void TFormFinanz::fitFremdPanel(TPanel* sub, TPanel* title, TPanel* shown)
{
    sub->SetHeight(title->Height() + shown->Height());
    PanelFremd->SetHeight(PanelFremdTitel->Height() + 2 + sub->Height());
}

// Every edit of the four sub-programs starts as " ", except EditKurs, which starts at "100".
QList<TFormFinanz::FieldStart> TFormFinanz::fremdFieldStarts() const
{
    QList<FieldStart> starts;
    for (TEdit* e :
         {EditDarlSumme,  EditDarlZeit,       EditDarlZins,   EditDarlSt,         EditDarlKalk,
          EditSumme,      EditZinssatz,       EditStSatz,     EditAnfang,         EditZeit,
          EditKalkZins,   EditMRate,          EditGebuehr,    EditMonZins,        EditKredSumme,
          EditRatenZeit,  EditLKGewinnStSatz, EditLKKalkZins, EditLKKaufpreis,    EditLKRate,
          EditLKMietzeit, EditLKSonder,       EditNutzdauer,  EditAnschaffkosten, EditLKZinssatz,
          EditLKDisagio,  EditLKLaufzeit})
        starts.append({e, QStringLiteral(" ")});
    starts.append({EditKurs, QStringLiteral("100")});
    return starts;
}

void TFormFinanz::ButtonFremdClick()
{
    enterCase(finanz_case::Fremd);
    // Figures typed in the four sub-programs stay unless the user starts
    // over: the way back from another sub-program shows them again.
    const bool fresh = startOver(fremdFieldStarts());
    ResetScreens();
    if (fresh) {
        // A new case starts with the start choices of the four
        // sub-programs (the choice among them stays).
        setChoiceQuietly(RadioGroup2, 0);
        showAnnuiGiven();
        setChoiceQuietly(RadioGroup7, 0);
        setChoiceQuietly(RadioGroup3, 0);
        // The leasing credit type starts at index 1, the same "Annuität" that buildLeasingPanel
        // sets.
        setChoiceQuietly(RadioGroup4, 1);
        setChoiceQuietly(RadioGroup5, 0);
        // Called directly so that whatever depends on RadioGroup5 matches the start choice just
        // set.
        RadioGroup5Click();
        setChoiceQuietly(RadioGroupDarlehenArt, 0);
        SpeedButtonDarlGrafik->Show();
        // Resets the flags kept in Finanz for the loan comparison, the annuity and the leasing
        // parts, so the modes and shown notices of an earlier case don't carry over.
        Finanz.Darl.LoanTypeNo = 1;
        Finanz.Annui.DiscountRateEntered = false;
        Finanz.Leasing.LeasingTaxMode = false;
        Finanz.Leasing.LeasingPurchaseOption = false;
        Finanz.Leasing.CreditDisagioHintShown = false;
        Finanz.Leasing.PurchaseOptionNoticeShown = false;
    }
    PanelDarlEin->Show();
    // The memo is emptied here and filled again by ShowFremdSubScreen, which RadioGroupFremdClick
    // calls.
    Memo->SetLines({});
    RadioGroupFremdClick();
    PanelFremd->Show();
}

// Shows the chosen sub-program at its input and puts the focus on its first edit;
// ShowFremdSubScreen then sizes it and sets the explanation. ResetScreens runs first so no other
// sub-program stays visible.
void TFormFinanz::RadioGroupFremdClick()
{
    ResetScreens();
    PanelFremd->Show();
    switch (RadioGroupFremd->ItemIndex()) {
    case 0:
        PanelAnnui->Show();
        PanelEin->Show();
        EditSumme->SetFocus();
        break;
    case 1:
        PanelLK->Show();
        PanelLeasingEin->Show();
        EditAnschaffkosten->SetFocus();
        break;
    case 2:
        PanelRate->Show();
        PanelRateEin->Show();
        EditKredSumme->SetFocus();
        break;
    case 3:
        PanelVergl->Show();
        PanelDarlEin->Show();
        EditDarlSumme->SetFocus();
        break;
    default:
        break;
    }
    ShowFremdSubScreen();
}

// Sizes the chosen sub-program to its title plus its input, hides its output and fills the memo.
// An index outside 0 to 3 leaves lines empty, so showMemo then gets an empty list.
void TFormFinanz::ShowFremdSubScreen()
{
    HideOutputPanels();
    QStringList lines;
    switch (RadioGroupFremd->ItemIndex()) {
    case 0:
        fitFremdPanel(PanelAnnui, PanelAnnuiTitel, PanelEin);
        PanelAus->Hide();
        PanelEin->Show();
        lines = fremdLines(kFremdMemoAnnui);
        break;
    case 1:
        fitFremdPanel(PanelLK, PanelLKTitel, PanelLeasingEin);
        PanelLeasingAus->Hide();
        PanelLeasingEin->Show();
        // The leasing input edit can be hidden, and in that case the focus is not moved.
        if (EditAnschaffkosten->Visible())
            EditAnschaffkosten->SetFocus();
        lines = fremdLines(kFremdMemoLeasing);
        break;
    case 2:
        fitFremdPanel(PanelRate, PanelRateTitel, PanelRateEin);
        PanelRateAus->Hide();
        PanelRateEin->Show();
        lines = fremdLines(kFremdMemoRate);
        break;
    case 3:
        fitFremdPanel(PanelVergl, PanelVerglTitel, PanelDarlEin);
        PanelDarlAus->Hide();
        PanelDarlEin->Show();
        lines = fremdLines(kFremdMemoVergl);
        break;
    default:
        break;
    }
    showMemo(lines);
}
