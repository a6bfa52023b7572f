// "Dispo-Planspiele" of TFormBeschaffung: the choice of the game, the input
// and output panels of both inventory-planning games, the result views and
// print. The run-time demand and order fields are in Besch_DispoFields.cpp;
// the games' computation is U_dispo's.
#include "procurement/Besch.h"

#include "procurement/BeschButtons.h"
#include "rtl/Format.h"
#include "rtl/Random.h"
#include "rtl/TypedFigure.h"
#include "shell/Kurs03.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"

#include <algorithm>
#include <span>

namespace {

// Height of the title strip. Every height given to PanelDispo below is the shown child panel's
// height plus this plus 2. For example, game 2's input panel is 138 + 68 = 206 high, so PanelDispo
// becomes 206 + 25 + 2 = 233.
constexpr int kDispoTitleHeight = 25;
// Vertical distance between input rows, which start at top 8. In both games fields 3 and 4 share
// one top, because showDispoCostChoice shows either field 3 or fields 4 and 5, never both.
constexpr int kDispoRowStep = 26;

// Restored onto BitBtn2STFelder each time game 2's input is evaluated, before its output panel is
// shown.
const QString kDispoOrderCaption = QStringLiteral("Eingabe Bestellung");

// Shown centred in Memo while the game is being chosen. The " " entries give the blank lines
// between the paragraphs.
const char* const kDispoChooserText[] = {
    " ",
    "OPTIMALE LAGERHALTUNG (INTERAKTIONSSPIELE \"DISPO\")",
    " ",
    "Mit diesem Programm können Sie für mehrere Perioden Entscheidungen bezüglich",
    "BESTELLMENGE UND BESTELLZEITPUNKT ",
    "treffen und Ihre Ergebnisse mit einer Computerlösung vergleichen.",
    " ",
    "Ziel ist es,",
    "BESTELLMENGE und -ZEITPUNKT ",
    "so zu wählen, daß die GESAMTKOSTEN minimiert werden.",
    " ",
    "A U S W A H L ",
    "Dispo 1: ",
    "- DIE ERWARTETEN BEDARFSMENGEN FÜR DIE PLANUNGSPERIODEN SIND BEKANNT. ",
    "Dispo 2: ",
    "- DIE BEDARFSMENGEN FÜR DIE PLANUNGSPERIODEN SIND NICHT BEKANNT UND ",
    "MÜSSEN AUF DER BASIS VON VERGANGENHEITSWERTEN PROGNOSTIZIERT WERDEN.",
    " ",
    "Wählen Sie das gewünschte Interaktionsspiel aus.",
};

// Description of game 1, which Memo shows while item 0 of RadioGroupDispo is selected.
const char* const kDispo1Text[] = {
    "OPTIMALE LAGERHALTUNG (INTERAKTIONSSPIEL \"DISPO 1\")",
    "",
    "Mit diesem Programm können für mehrere Perioden die ",
    "",
    "OPTIMALEN BESTELLMENGEN UND OPTIMALEN BESTELLZEITPUNKTE",
    "",
    "berechnen werden.",
    "",
    "Sie können selbst Entscheidungen bezüglich",
    "",
    "BESTELLMENGE/BESTELLZEITPUNKT",
    "",
    "treffen und diese Ergebnisse mit den optimalen Ergebnissen vergleichen.",
    "",
    "Ziel ist es,",
    "                              BESTELLMENGE und -ZEITPUNKT",
    "",
    "so zu wählen, daß die GESAMTKOSTEN minimiert werden.",
    "",
    "Es werden folgende Annahmen getroffen:",
    "",
    "- Der erwartete Bedarf für die Planungsperioden (z.B. 12 Monate) ist bekannt.",
    "- Vor der ersten und nach der letzten Planungsperiode ist der Lagerbestand 0.",
    "- Fehlmengen (Verzugsmengen) sind nicht zulässig.",
    "- Die Lieferung erfolgt ohne Zeitverzug sofort nach Bestellung.",
    "- Die anfallenden Bestell- und Lagerkosten sind bekannt.",
};

// Description of game 2, shown while item 1 is selected. Starting game 2 replaces it with
// Dispo2RulesLines.
const char* const kDispo2Text[] = {
    "OPTIMALE LAGERHALTUNG (INTERAKTIONSSPIEL \"DISPO 2\")",
    "",
    "Mit diesem Programm können Sie für mehrere Perioden Entscheidungen bezüglich",
    "",
    "BESTELLMENGE UND BESTELLZEITPUNKT",
    "",
    "treffen und Ihre Ergebnisse mit einer Computerlösung vergleichen.",
    "",
    "Ziel ist es,  BESTELLMENGE und -ZEITPUNKT",
    "so zu wählen, daß die GESAMTKOSTEN minimiert werden.",
    "",
    "Es werden folgende Annahmen getroffen:",
    "",
    "- Der Bedarf für die vergangenen Perioden (z.B. 12 Monate) ist bekannt.",
    "- Auf der Basis dieser Vergangenheitswerte wird der Bedarf",
    "für die künftigen Perioden (bis zu 12 Planungsperioden) prognostiziert.",
    "- Vor der ersten Planungsperiode ist der Lagerbestand 0.",
    "- Fehlmengen (Verlustmengen) sind zulässig, sollen aber möglichst vermieden werden.",
    "- Die Lieferung erfolgt ohne Zeitverzug sofort nach Bestellung.",
    "- Die anfallenden Bestell- und Lager- und Verzugskosten sind bekannt.",
};

// The array size comes from the template parameter, so adding or removing a text line needs no
// count kept by hand.
template <std::size_t N>
QStringList DispoLines(const char* const (&lines)[N])
{
    // Lines keep their order, and each one is read as UTF-8 so the umlauts survive.
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

// A typed cost as typed (at least its cents).
QString DispoMoney12(double v)
{
    // Used for the fixed-cost and shortage-cost captions of the output panels. The holding cost
    // goes through DispoHoldingCostText instead.
    return rtl::TypedFigureText(v, 2, 'm', 12);
}

// Input rows of a game's input panel: field number, caption (currency
// sign appended where the caption ends in "("), top.
struct DispoInputRow {
    // The number in the edit's object name "EditDispo<game>Ein<field>". Dispo1Edit and Dispo2Edit
    // look an edit up by this number, and DispoLabelName builds the label name from it.
    int field;
    const char* caption;
    // Top of the edit; its label sits 3 px lower so the texts line up.
    int top;
};
// Game 1 uses fields 1 to 5. Fields 3 and 4 share a top because only one cost input mode is shown
// at a time.
const DispoInputRow kDispo1Rows[] = {
    {1, "Zahl der Planungsperioden (maximal 12): ", 8},
    {2, "Fixe Kosten je Bestellung (", 8 + kDispoRowStep},
    {3, "Lagerkosten je Stück und Periode (", 8 + 2 * kDispoRowStep},
    {4, "Lagerkostensatz in % : ", 8 + 2 * kDispoRowStep},
    {5, "Einstandspreis je Stück (", 8 + 3 * kDispoRowStep},
};
// The rows are in screen order, not field order: 0 and 1 come first, and 6 comes between 2 and 3.
// The panel height and the button position are taken from rows.back(), so the lowest row must stay
// last.
const DispoInputRow kDispo2Rows[] = {
    {0, "Zahl der bekannten Vergangenheitswerte (maximal 12): ", 8},
    {1, "Zahl der Planungsperioden (maximal 12): ", 8 + kDispoRowStep},
    {2, "Fixe Kosten je Bestellung (", 8 + 2 * kDispoRowStep},
    {6, "Kosten für Fehlmengen je Stück und Periode (", 8 + 3 * kDispoRowStep},
    {3, "Lagerkosten je Stück und Periode (", 8 + 4 * kDispoRowStep},
    {4, "Lagerkostensatz in % : ", 8 + 4 * kDispoRowStep},
    {5, "Einstandspreis je Mengeneinheit (", 8 + 5 * kDispoRowStep},
};
// The cost and demand radio groups of game 1 start 106 px to the right of this, at 406.
constexpr int kDispo1EditLeft = 300;
// The radio groups of game 2 start at 370 + 106 = 476, so they are narrower than game 1's.
constexpr int kDispo2EditLeft = 370;

// The labels of the input fields go by the field they stand before; the
// price label of the first game keeps the name its caption had.
QString DispoLabelName(int game, int field)
{
    // For game 1 the labels of fields 4 and 5 are named the other way round: field 4 gives
    // "LabelDispo1Ein5" and field 5 gives "LabelDispo1Ein4". Every lookup of a label goes through
    // this function, so the builders and the handlers stay in step.
    if (game == 1 && (field == 4 || field == 5))
        return QStringLiteral("LabelDispo1Ein%1").arg(9 - field);
    return QStringLiteral("LabelDispo%1Ein%2").arg(game).arg(field);
}

}  // namespace

// --- building ------------------------------------------------------------------------

void TFormBeschaffung::buildDispoPanel()
{
    // Starts 100 high. ButtonDispoClick sets the real height before the panel is first shown.
    PanelDispo = ui::NewPanel(this, QStringLiteral("PanelDispo"), alTop, 100);
    PanelDispo->SetHelpContext(260);
    PanelDispoTitel =
        ui::NewPanel(PanelDispo, QStringLiteral("PanelDispoTitel"), alTop, kDispoTitleHeight);
    PanelDispoTitel->SetCaption(QStringLiteral("Optimale Lagerhaltung"));
    PanelDispoTitel->SetFontBold(true);

    // Item 0 of RadioGroupDispo is game 1 and item 1 is game 2; BitBtnDispoStartClick reads the
    // index this way.
    PanelDispoWahl = ui::NewPanel(PanelDispo, QStringLiteral("PanelDispoWahl"), alTop, 72);
    RadioGroupDispo = ui::NewRadioGroup(
        PanelDispoWahl, QStringLiteral("RadioGroupDispo"), QStringLiteral("Spielart"), 1,
        {QStringLiteral("Erwartete Bedarfsmengen sind bekannt"),
         QStringLiteral("Erwartete Bedarfsmengen sind zu prognostizieren")});
    RadioGroupDispo->SetBounds(10, 4, 420, 62);
    BitBtnDispoStart = ui::NewButton<TBitBtn>(PanelDispoWahl, QStringLiteral("BitBtnDispoStart"),
                                              QStringLiteral("Start"), 450, 22, 110, 27);
    BitBtnDispoStart->SetHint(QStringLiteral("Start des ausgewählten Interaktionsspieles"));
    RadioGroupDispo->OnClick = [this] { RadioGroupDispoClick(); };
    BitBtnDispoStart->OnClick = [this] { BitBtnDispoStartClick(); };

    // The input and output panels of both games are children of PanelDispo and are created hidden.
    // The handlers show one of them at a time and size PanelDispo to fit it.
    buildDispoInputs();
    buildDispoOutputs();
    PanelDispo->Hide();

    // This panel belongs to the form, not to PanelDispo. That is why the new-game and switch
    // handlers hide it separately.
    PanelBedarfEin = ui::NewPanel(this, QStringLiteral("PanelBedarfEin"), alTop, 25);
    PanelBedarfEin->SetCaption(
        QStringLiteral("    EINGABE: Bedarfsmengen der vergangenen Perioden"));
    PanelBedarfEin->SetAlignment(taLeftJustify);
    PanelBedarfEin->Hide();

    ButtonDispo->SetEnabled(true);
    // The click runs ButtonDispoClick only as the callback handed to startSubProgram, not
    // directly.
    ButtonDispo->OnClick = [this] {
        startSubProgram(ButtonDispo, "zum Dispo-Planspiel", [this] { ButtonDispoClick(); });
    };
}

void TFormBeschaffung::buildDispoInputs()
{
    // One input panel per game: its rows, the two choices and "Auswertung".
    struct GameInput {
        // The members are references to the form's own pointer fields, so the loop stores each
        // created control straight into PanelDispo1Ein, BitBtnDispo2 and the others.
        TPanel*& panel;
        TRadioGroup*& costChoice;
        TRadioGroup*& demandChoice;
        TBitBtn*& evaluate;
        std::span<const DispoInputRow> rows;
        int editLeft;
        const char* drawnItem;
        const char* evaluateHint;
    };
    // Index 0 is game 1, matching games[game - 1] in the loop.
    const GameInput games[] = {
        {PanelDispo1Ein, RadioGroupDispo1Ein, RadioGroupDispo1Zufall, BitBtnDispo1, kDispo1Rows,
         kDispo1EditLeft, "zufällig durch Computer ", "Auswertung durchführen"},
        {PanelDispo2Ein, RadioGroupDispo2Ein, RadioGroupDispo2Zufall, BitBtnDispo2, kDispo2Rows,
         kDispo2EditLeft, "Computer als Zufallszahl", "Eingegebene Daten auswerten"},
    };
    for (int game = 1; game <= 2; ++game) {
        const GameInput& g = games[game - 1];
        const QString prefix = QStringLiteral("Dispo%1").arg(game);
        // The panel reaches 68 px below the last row. The button below sits 32 px under that row
        // and is 27 high, so it fits. For game 1 the last top is 86, giving a panel 154 high and
        // the button at 118.
        g.panel = ui::NewPanel(PanelDispo, QStringLiteral("Panel%1Ein").arg(prefix), alTop,
                               g.rows.back().top + 68);
        for (const DispoInputRow& row : g.rows) {
            // The label gets a name from DispoLabelName so that ButtonDispoClick can later add the
            // currency sign and showDispoCostChoice can hide it by name. The caption set here has
            // no currency sign yet.
            auto* label = ui::NewControl<TLabel>(g.panel, DispoLabelName(game, row.field));
            label->SetCaption(QString::fromUtf8(row.caption));
            label->SetLeft(10);
            label->SetTop(row.top + 3);
            auto* edit = ui::NewControl<TEdit>(
                g.panel, QStringLiteral("Edit%1Ein%2").arg(prefix).arg(row.field));
            edit->SetBounds(g.editLeft, row.top, 90, 22);
        }
        // Both radio groups reach to x = 782. Game 1's groups are therefore 376 wide and game 2's
        // are 306 wide.
        const int choiceLeft = g.editLeft + 106;
        g.costChoice =
            ui::NewRadioGroup(g.panel, QStringLiteral("RadioGroup%1Ein").arg(prefix),
                              QStringLiteral("Eingabealternativen: "), 1,
                              {QStringLiteral("Lagerkosten je Stück"),
                               QStringLiteral("Einstandspreis je Stück und Lagerkostensatz (%)")});
        g.costChoice->SetBounds(choiceLeft, 4, 782 - choiceLeft, 62);
        // Item 0 is the default: holding cost per unit, so field 3 is the one shown at first.
        g.costChoice->SetItemIndex(0);
        g.demandChoice =
            ui::NewRadioGroup(g.panel, QStringLiteral("RadioGroup%1Zufall").arg(prefix),
                              QStringLiteral("Eingabe der Bedarfsmengen durch"), 1,
                              {QStringLiteral("Benutzer"), QString::fromUtf8(g.drawnItem)});
        g.demandChoice->SetBounds(choiceLeft, 72, 782 - choiceLeft, 62);
        // Item 0 is the default: the user enters the demands.
        g.demandChoice->SetItemIndex(0);
        // Placed under the last row, at the same left edge as the labels.
        g.evaluate = ui::NewButton<TBitBtn>(g.panel, QStringLiteral("BitBtn%1").arg(prefix),
                                            QStringLiteral("Auswertung"), 10,
                                            g.rows.back().top + kDispoRowStep + 6, 120, 27);
        g.evaluate->SetHint(QString::fromUtf8(g.evaluateHint));
        g.panel->Hide();
    }

    RadioGroupDispo1Ein->OnClick = [this] { RadioGroupDispo1EinClick(); };
    RadioGroupDispo2Ein->OnClick = [this] { RadioGroupDispo2EinClick(); };
    RadioGroupDispo1Zufall->OnClick = [this] { RadioGroupDispo1ZufallClick(); };
    RadioGroupDispo2Zufall->OnClick = [this] { RadioGroupDispo2ZufallClick(); };
    BitBtnDispo1->OnClick = [this] { BitBtnDispo1Click(); };
    BitBtnDispo2->OnClick = [this] { BitBtnDispo2Click(); };

    // Enter steps through the fields shown, then to "Auswertung".
    auto onEnter = [](TEdit* edit, std::function<QWidget*()> next) {
        edit->OnKeyPress = [next](QChar& key) { ui::FocusOnEnter(next(), key); };
    };
    onEnter(Dispo1Edit(1), [this] { return Dispo1Edit(2); });
    // After fixed costs, Enter goes to field 3 when the per-unit cost is shown, otherwise to the
    // rate field 4 and then on to price field 5.
    onEnter(Dispo1Edit(2), [this]() -> QWidget* {
        return Dispo1Edit(3)->isHidden() ? Dispo1Edit(4) : Dispo1Edit(3);
    });
    onEnter(Dispo1Edit(3), [this] { return BitBtnDispo1; });
    onEnter(Dispo1Edit(4), [this] { return Dispo1Edit(5); });
    onEnter(Dispo1Edit(5), [this] { return BitBtnDispo1; });
    // Game 2 follows the screen order 0, 1, 2, 6, then 3 or the pair 4 and 5, and ends on its
    // Auswertung button.
    onEnter(Dispo2Edit(0), [this] { return Dispo2Edit(1); });
    onEnter(Dispo2Edit(1), [this] { return Dispo2Edit(2); });
    onEnter(Dispo2Edit(2), [this] { return Dispo2Edit(6); });
    onEnter(Dispo2Edit(6), [this]() -> QWidget* {
        return Dispo2Edit(3)->isHidden() ? Dispo2Edit(4) : Dispo2Edit(3);
    });
    onEnter(Dispo2Edit(3), [this] { return BitBtnDispo2; });
    onEnter(Dispo2Edit(4), [this] { return Dispo2Edit(5); });
    onEnter(Dispo2Edit(5), [this] { return BitBtnDispo2; });
}

void TFormBeschaffung::buildDispoOutputs()
{
    // Places an output label with no caption; the evaluation handlers fill the captions.
    auto newLabel = [](TPanel* panel, const char* name, int left, int top) {
        auto* l = ui::NewControl<TLabel>(panel, QString::fromLatin1(name));
        l->SetLeft(left);
        l->SetTop(top);
        return l;
    };
    // Every button made here is 27 high and hidden until the game's handlers show it.
    auto newButton = [](TPanel* panel, const char* name, const char* caption, const char* hint,
                        int left, int top, int width) {
        auto* b = ui::NewButton<TButton>(panel, QString::fromLatin1(name),
                                         QString::fromUtf8(caption), left, top, width, 27);
        b->SetHint(QString::fromUtf8(hint));
        b->Hide();
        return b;
    };
    // Both print buttons sit at x = 696, 84 wide, at the top of their panel's button row, and
    // start hidden.
    auto newPrint = [](TPanel* panel, const char* name, const char* hint, int top) {
        auto* b = ui::NewControl<TSpeedButton>(panel, QString::fromLatin1(name));
        b->SetCaption(QStringLiteral("Drucken"));
        b->SetHint(QString::fromUtf8(hint));
        b->SetBounds(696, top, 84, 27);
        b->Hide();
        return b;
    };

    // 80 high: label rows at 8 and 26, then the button row at 46.
    PanelDispo1Aus = ui::NewPanel(PanelDispo, QStringLiteral("PanelDispo1Aus"), alTop, 80);
    LabelDispo1Aus1 = newLabel(PanelDispo1Aus, "LabelDispo1Aus1", 10, 8);
    LabelDispo1Aus1a = newLabel(PanelDispo1Aus, "LabelDispo1Aus1a", 250, 8);
    LabelDispo1Aus2 = newLabel(PanelDispo1Aus, "LabelDispo1Aus2", 10, 26);
    LabelDispo1Aus2a = newLabel(PanelDispo1Aus, "LabelDispo1Aus2a", 250, 26);
    NewBeschButtonRow(PanelDispo1Aus, 46, 27,
                      {
                          {BitBtnDispo1Neu, "BitBtnDispo1Neu", "Neue Eingabe",
                           "Daten ändern oder neu eingeben", 10, 110},
                          {BitBtnArt1, "BitBtnArt1", "Spielart wechseln",
                           "Auswahl des anderen Interaktionsspiels", 124, 140},
                          {BitBtnStFelder, "BitBtnStFelder", "Eingabe Bestellungen",
                           "Eingabe der vorgeshenen Bestellungen", 268, 170},
                      });
    // The table and summary buttons continue the row at the same top, from x = 442 and x = 536.
    ButtonD1Tab = newButton(PanelDispo1Aus, "ButtonD1Tab", "Tabelle",
                            "Tabellarische Ausgabe der Optimalen Bestellmenge", 442, 46, 90);
    ButtonD1Ges = newButton(PanelDispo1Aus, "ButtonD1Ges", "Zusammenfassung",
                            "Zusammenfassende Übersicht der Optimalen Bestellmenge", 536, 46, 140);
    SpeedButton3 = newPrint(PanelDispo1Aus, "SpeedButton3", "Ergebnisse drucken", 46);
    PanelDispo1Aus->Hide();

    // 98 high: a third label row, for the shortage cost, at 44 pushes the button row down to 64.
    PanelDispo2Aus = ui::NewPanel(PanelDispo, QStringLiteral("PanelDispo2Aus"), alTop, 98);
    LabelDispo2Aus1 = newLabel(PanelDispo2Aus, "LabelDispo2Aus1", 10, 8);
    LabelDispo2Aus1a = newLabel(PanelDispo2Aus, "LabelDispo2Aus1a", 250, 8);
    LabelDispo2Aus2 = newLabel(PanelDispo2Aus, "LabelDispo2Aus2", 10, 26);
    LabelDispo2Aus2a = newLabel(PanelDispo2Aus, "LabelDispo2Aus2a", 250, 26);
    LabelDispo2Aus3 = newLabel(PanelDispo2Aus, "LabelDispo2Aus3", 10, 44);
    LabelDispo2Aus3a = newLabel(PanelDispo2Aus, "LabelDispo2Aus3a", 250, 44);
    NewBeschButtonRow(
        PanelDispo2Aus, 64, 27,
        {
            {BitBtnDispo2Neu, "BitBtnDispo2Neu", "Neues Spiel", "Neues Spiel beginnen", 10, 110},
            {BitBtnArt2, "BitBtnArt2", "Spielart wechseln",
             "Auswahl des anderen Interaktionsspiels", 124, 140},
            {BitBtn2STFelder, "BitBtn2STFelder", "Eingabe Bestellung",
             "Eingabe der vorgeshenen Bestellungen", 268, 170},
        });
    ButtonD2Tab = newButton(PanelDispo2Aus, "ButtonD2Tab", "Tabelle",
                            "Tabellarische Ausgabe der Optimalen Bestellmenge", 442, 64, 90);
    ButtonD2Ges = newButton(PanelDispo2Aus, "ButtonD2Ges", "Zusammenfassung",
                            "Zusammenfassende Übersicht der Optimalen Bestellmenge", 536, 64, 140);
    SpeedButton2 = newPrint(PanelDispo2Aus, "SpeedButton2", "Tabelle drucken", 64);
    PanelDispo2Aus->Hide();

    // "Neue Eingabe" and "Spielart wechseln" go through leaveDispoGame, while the order buttons
    // call their handlers directly.
    BitBtnDispo1Neu->OnClick = [this] { leaveDispoGame([this] { BitBtnDispo1NeuClick(); }); };
    BitBtnArt1->OnClick = [this] { leaveDispoGame([this] { BitBtnArt1Click(); }); };
    BitBtnStFelder->OnClick = [this] { ButtonSTFelderClick(); };
    ButtonD1Tab->OnClick = [this] { ButtonD1TabClick(); };
    ButtonD1Ges->OnClick = [this] { ButtonD1GesClick(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    BitBtnDispo2Neu->OnClick = [this] { leaveDispoGame([this] { BitBtnDispo2NeuClick(); }); };
    BitBtnArt2->OnClick = [this] { leaveDispoGame([this] { BitBtnArt2Click(); }); };
    BitBtn2STFelder->OnClick = [this] { Button2STFelderClick(); };
    ButtonD2Tab->OnClick = [this] { ButtonD2TabClick(); };
    ButtonD2Ges->OnClick = [this] { ButtonD2GesClick(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
}

TEdit* TFormBeschaffung::Dispo1Edit(int field) const
{
    // The search runs over the children of PanelDispo1Ein. A number outside 1 to 5 names no edit
    // there, and findChild then returns nullptr.
    return PanelDispo1Ein->findChild<TEdit*>(QStringLiteral("EditDispo1Ein%1").arg(field));
}

TEdit* TFormBeschaffung::Dispo2Edit(int field) const
{
    // Game 2's fields are 0 to 6. Any other number gives nullptr.
    return PanelDispo2Ein->findChild<TEdit*>(QStringLiteral("EditDispo2Ein%1").arg(field));
}

// --- choice of the game ----------------------------------------------------------------

void TFormBeschaffung::ButtonDispoClick()
{
    // Resets the whole Dispo area to the game chooser: every game panel is hidden and every entry
    // of both games is cleared.
    DispoState& d = Besch.Dispo;
    HideAllPanels();
    ClearAllGrids();
    for (TPanel* p : {PanelDispo1Ein, PanelDispo1Aus, PanelDispo2Ein, PanelDispo2Aus})
        p->Hide();
    // Only the chooser strip is shown, so PanelDispo is sized to it plus the title.
    PanelDispo->SetHeight(PanelDispoWahl->Height() + kDispoTitleHeight + 2);
    PanelDispoWahl->Show();
    PanelDispo->Show();
    // No game runs until Start is pressed.
    d.Dispo1Active = d.Dispo2Active = false;
    // Leaves no game selected, so Start refuses with a message until the user picks one.
    RadioGroupDispo->SetItemIndex(-1);
    Memo->SetAlignment(taCenter);
    Memo->SetLines(DispoLines(kDispoChooserText));
    Memo->Show();
    for (int f = 1; f <= 5; ++f)
        Dispo1Edit(f)->SetText(QString());
    for (int f = 0; f <= 6; ++f)
        Dispo2Edit(f)->SetText(QString());

    // Suffix for captions ending in "(", giving for example "Fixe Kosten je Bestellung (" + sign +
    // "): ".
    const QString cur = Besch.BeschCurrencySign + QStringLiteral("): ");
    for (int game = 1; game <= 2; ++game)
        for (const auto& row : game == 1 ? std::span<const DispoInputRow>(kDispo1Rows)
                                         : std::span<const DispoInputRow>(kDispo2Rows)) {
            // The caption is rebuilt from the unchanged row table on each call, so repeated calls
            // never append the suffix twice.
            QString caption = QString::fromUtf8(row.caption);
            if (caption.endsWith(u'('))
                caption += cur;
            // findChild searches the form recursively, so it reaches the labels inside the input
            // panels.
            findChild<TLabel*>(DispoLabelName(game, row.field))->SetCaption(caption);
        }
}

void TFormBeschaffung::RadioGroupDispoClick()
{
    Memo->LinesClear();
    // Any index other than 0 or 1, such as -1, resets the chooser through ButtonDispoClick and
    // returns before Memo->Show.
    switch (RadioGroupDispo->ItemIndex()) {
    case 0:
        Memo->SetLines(DispoLines(kDispo1Text));
        break;
    case 1:
        Memo->SetLines(DispoLines(kDispo2Text));
        break;
    default:
        ButtonDispoClick();
        return;
    }
    Memo->Show();
}

void TFormBeschaffung::BitBtnDispoStartClick()
{
    // PanelDispo is shown before the check, so a refused start still leaves the chooser visible.
    DispoState& d = Besch.Dispo;
    PanelDispo->Show();
    const int game = RadioGroupDispo->ItemIndex();
    if (game < 0) {
        ui::ShowMessage(QStringLiteral("Bitte erst Art des Interaktionsspieles auswählen!"));
        return;
    }
    // One seed per game: draws within the game follow one sequence.
    rtl::Randomize();
    PanelDispoWahl->Hide();
    // Index 0 is game 1.
    if (game == 0) {
        d.Dispo1Active = true;
        d.Dispo2Active = false;
        PanelDispo->SetHeight(PanelDispo1Ein->Height() + kDispoTitleHeight + 2);
        PanelDispo1Ein->Show();
        // Applies the current cost choice to which fields and labels are shown, so the panel
        // matches the radio group from the first moment.
        RadioGroupDispo1EinClick();
        Dispo1Edit(1)->SetFocus();
        // Game 1 hides Memo, while game 2 below keeps it showing the rules beside the input.
        Memo->Hide();
        return;
    }
    d.Dispo2Active = true;
    d.Dispo1Active = false;
    PanelDispo->SetHeight(PanelDispo2Ein->Height() + kDispoTitleHeight + 2);
    PanelDispo2Ein->Show();
    // Unlike game 1's handler, this one moves no focus; the focus is set to field 0 after the
    // rules are shown.
    RadioGroupDispo2EinClick();
    Memo->Show();
    ShowDispo2Rules();
    Dispo2Edit(0)->SetFocus();
}

void TFormBeschaffung::ShowDispo2Rules()
{
    // Takes over MemoLinks' alignment in place of the centred alignment the chooser set.
    Memo->SetAlignment(MemoLinks->Alignment());
    Memo->LinesClear();
    Memo->SetLines(Dispo2RulesLines());
}

// Holding cost per unit (item 0) or price and rate (item 1): the other
// fields hidden and set to "0"; the price field is "0" in either case.
void TFormBeschaffung::showDispoCostChoice(int game)
{
    // Any index other than 1, including -1, counts as per-unit cost.
    const bool perUnit = (game == 1 ? RadioGroupDispo1Ein : RadioGroupDispo2Ein)->ItemIndex() != 1;
    auto edit = [this, game](int f) { return game == 1 ? Dispo1Edit(f) : Dispo2Edit(f); };
    // The hidden way counts 0; what it held comes back with it.
    for (int f : {3, 4, 5}) {
        // f = 3 is on only when perUnit is true, while f = 4 and f = 5 are on only when it is
        // false. For example, item 1 hides field 3 and shows the rate and the price.
        const bool on = (f == 3) == perUnit;
        showFieldKeepingFigure(edit(f), on, QStringLiteral("0"));
        // Fields 4 and 5 always share their visibility, so the swapped label names of game 1 have
        // no effect here.
        findChild<TLabel*>(DispoLabelName(game, f))->setVisible(on);
    }
}

void TFormBeschaffung::RadioGroupDispo1EinClick()
{
    // Also moves the focus to field 1, both on a user click and when BitBtnDispoStartClick calls
    // this.
    showDispoCostChoice(1);
    Dispo1Edit(1)->SetFocus();
}

void TFormBeschaffung::RadioGroupDispo2EinClick()
{
    showDispoCostChoice(2);
}

void TFormBeschaffung::RadioGroupDispo1ZufallClick()
{
    // Both games write the same flag. The evaluation handlers read their own radio group again
    // just before they branch on it.
    Besch.Dispo.DispoDemandByUser = RadioGroupDispo1Zufall->ItemIndex() == 0;
}

void TFormBeschaffung::RadioGroupDispo2ZufallClick()
{
    Besch.Dispo.DispoDemandByUser = RadioGroupDispo2Zufall->ItemIndex() == 0;
}

// --- input and game start -------------------------------------------------------------------

void TFormBeschaffung::BitBtnDispo1Click()
{
    DispoState& d = Besch.Dispo;
    // There are eight slots, indexed by field number. Game 1 fills only 1 to 5, so slots 0, 6 and
    // 7 stay empty.
    std::array<QString, 8> texts;
    for (int f = 1; f <= 5; ++f)
        texts[f] = Dispo1Edit(f)->Text();
    const DispoCheck check = ReadDispo1Input(d, texts);
    if (!check.ok) {
        ui::ShowMessage(check.message);
        // check.field is passed to Dispo1Edit, so it has to be one of game 1's field numbers 1 to
        // 5.
        Dispo1Edit(check.field)->SetFocus();
        return;
    }
    // The period count in field 1 is not among the fields passed here; only the cost fields 2 to 5
    // are.
    if (refuseUnheldFigures({Dispo1Edit(2), Dispo1Edit(3), Dispo1Edit(4), Dispo1Edit(5)}))
        return;
    // Output panel height 80 + 25 + 2 = 107.
    PanelDispo->SetHeight(PanelDispo1Aus->Height() + kDispoTitleHeight + 2);
    LabelDispo1Aus1->SetCaption(QStringLiteral("Fixe Kosten je Bestellung:"));
    LabelDispo1Aus1a->SetCaption(DispoMoney12(d.OrderFixCost));
    LabelDispo1Aus2->SetCaption(QStringLiteral("Lagerkosten je Stück und Periode:"));
    LabelDispo1Aus2a->SetCaption(DispoHoldingCostText(d.DispoHoldingCost, 12));
    RadioGroupDispo1ZufallClick();
    PanelDispo1Ein->Hide();
    // The result and print buttons are hidden again, so a new round starts without them.
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonD1Tab, ButtonD1Ges, SpeedButton3})
        w->hide();
    PanelDispo1Aus->Show();
    // When the user enters the demands, ButtonFelderClick takes over, and the new-input, switch
    // and order buttons stay hidden meanwhile.
    if (d.DispoDemandByUser) {
        ButtonFelderClick();
        for (TBitBtn* b : {BitBtnDispo1Neu, BitBtnArt1, BitBtnStFelder})
            b->Hide();
        return;
    }
    // The print list starts with the caption, followed by one right-aligned entry per period. For
    // example, demands 37 and 150 give "Bedarfsmenge", "  37", " 150".
    PrintList1 = {QStringLiteral("Bedarfsmenge")};
    // Demand is reset first, so slots past PeriodCount do not keep an earlier game's draws.
    // Periods are counted from index 1.
    d.Demand = {};
    for (int i = 1; i <= d.PeriodCount; ++i) {
        // One draw per planning period, from the sequence seeded at Start.
        d.Demand[i] = rtl::Random(251);
        PrintList1 << rtl::Format(QStringLiteral("%4d"), {d.Demand[i]});
    }
    startDispo1Game();
}

void TFormBeschaffung::BitBtnDispo2Click()
{
    DispoState& d = Besch.Dispo;
    PanelDispo->Show();
    std::array<QString, 8> texts;
    // Game 2 fills slots 0 to 6 of the eight, leaving slot 7 empty.
    for (int f = 0; f <= 6; ++f)
        texts[f] = Dispo2Edit(f)->Text();
    // A refusal leaves the rules beside the entry, as before the click.
    const DispoCheck check = ReadDispo2Input(d, texts);
    if (!check.ok) {
        ui::ShowMessage(check.message);
        Dispo2Edit(check.field)->SetFocus();
        return;
    }
    // The period counts in fields 0 and 1 are not among the fields passed here; only the cost
    // fields are.
    if (refuseUnheldFigures(
            {Dispo2Edit(2), Dispo2Edit(6), Dispo2Edit(3), Dispo2Edit(4), Dispo2Edit(5)}))
        return;
    HideOutputs();
    PanelDispo->SetHeight(PanelDispo2Aus->Height() + kDispoTitleHeight + 2);
    LabelDispo2Aus1->SetCaption(QStringLiteral("Fixe Kosten je Bestellung:"));
    LabelDispo2Aus1a->SetCaption(DispoMoney12(d.Dispo2FixCost));
    LabelDispo2Aus2->SetCaption(QStringLiteral("Lagerkosten je Stück und Periode:"));
    LabelDispo2Aus2a->SetCaption(DispoHoldingCostText(d.DispoHoldingCost, 12));
    LabelDispo2Aus3->SetCaption(QStringLiteral("Verzugskosten je Stück und Periode:"));
    LabelDispo2Aus3a->SetCaption(DispoMoney12(d.ShortageCost));
    RadioGroupDispo2ZufallClick();
    PanelDispo2Ein->Hide();
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonD2Tab, ButtonD2Ges, SpeedButton2})
        w->hide();
    BitBtn2STFelder->SetCaption(kDispoOrderCaption);
    BitBtn2STFelder->SetEnabled(true);
    PanelDispo2Aus->Show();
    // For game 2 the demand fields stand for the past periods, so their count is PastPeriodCount
    // and not the planning-period count.
    d.DispoFieldCount = d.PastPeriodCount;
    if (d.DispoDemandByUser) {
        for (TBitBtn* b : {BitBtnDispo2Neu, BitBtnArt2, BitBtn2STFelder})
            b->Hide();
        ButtonFelderClick();
        return;
    }
    // Same print-list layout as game 1: the caption, then one "%4d" entry per past period.
    PrintList1 = {QStringLiteral("Bedarfsmenge")};
    d.Demand = {};
    for (int i = 1; i <= d.PastPeriodCount; ++i) {
        // The draws run over the past periods only; the planning periods' demand is forecast from
        // these.
        d.Demand[i] = 100 + rtl::Random(401);
        PrintList1 << rtl::Format(QStringLiteral("%4d"), {d.Demand[i]});
    }
    startDispo2Game();
}

void TFormBeschaffung::startDispo1Game()
{
    DispoState& d = Besch.Dispo;
    // StartDispo1 builds the table from the state and from the demand list made in
    // BitBtnDispo1Click.
    showBeschTable(StringGrid, StartDispo1(d, PrintList1));
    PanelStringGridTitel->SetCaption(QString::fromUtf8(Dispo1GridTitle));
    PanelStringGrid->Show();
    StringGrid->Show();
    BitBtnStFelder->Show();
    // The panel that held the focus has gone: the next step is the orders,
    // never "Neue Eingabe", which would drop the demands just taken.
    BitBtnStFelder->SetFocus();
}

void TFormBeschaffung::startDispo2Game()
{
    DispoState& d = Besch.Dispo;
    BeschTable grid;
    // Every past demand was taken as a whole number, so this holds.
    if (!StartDispo2(d, PrintList1, grid))
        return;
    PanelDispo2Aus->Show();
    showBeschTable(StringGrid, grid);
    PanelStringGridTitel->SetCaption(QString::fromUtf8(Dispo2GridTitle));
    PanelStringGrid->Show();
    StringGrid->Show();
    BitBtn2STFelder->Show();
    // The panel that held the focus has gone: the next step is the orders,
    // never "Neues Spiel", which would drop the game.
    BitBtn2STFelder->SetFocus();
}

// --- results -------------------------------------------------------------------------------

void TFormBeschaffung::showDispoSummary(const DispoSummary& summary)
{
    // A copy is kept so the resize handler can redraw without the caller. The handler is set again
    // on every call and redraws only while PanelDispoBlatt is visible.
    dispoSheet = summary;
    BlattDispo->OnResize = [this] {
        if (PanelDispoBlatt->Visible())
            showDispoSummary(dispoSheet);
    };
    TBlatt& b = *BlattDispo;
    // The x range starts at -10, where every text line is placed; values are set to the right of
    // it only when present.
    b.SetScale(-10, summary.xMax, summary.yMin, summary.yMax);
    b.ClearArea();
    b.Title(QStringLiteral("Optimale Bestellmenge"));
    for (const DispoSheetLine& l : summary.lines) {
        b.TextAt(l.text, -10, l.y);
        if (!l.value.isEmpty())
            b.TextRightIn(l.value, 5, l.y, 5);
    }
    b.update();
}

void TFormBeschaffung::ButtonD1TabClick()
{
    DispoState& d = Besch.Dispo;
    PanelStringGrid->Show();
    // Shows the grid and the print button. The sheet is still drawn while PanelDispoBlatt is
    // hidden, using the summary built with false.
    SpeedButton3->Show();
    PanelDispoBlatt->Hide();
    showBeschTable(StringGrid, ShowDispo1Solution(d));
    showDispoSummary(ShowDispo1CostSummary(d, false));
    // The print list comes from a second summary built with the default argument, not from the one
    // drawn above.
    PrintList1 = ShowDispo1CostSummary(d).printList;
}

void TFormBeschaffung::ButtonD1GesClick()
{
    DispoState& d = Besch.Dispo;
    SpeedButton3->Show();
    PanelStringGrid->Hide();
    PanelG1->Hide();
    PanelG2->Hide();
    PanelDispoBlatt->Show();
    // The grid and graph panels are hidden and the layout is redone before drawing, so the sheet
    // is scaled at its new size.
    ui::Realign(this);
    const DispoSummary summary = ShowDispo1CostSummary(d);
    showDispoSummary(summary);
    PrintList1 = summary.printList;
}

void TFormBeschaffung::ButtonD2TabClick()
{
    // Unlike the game 1 table, this leaves PrintList1 and SpeedButton2 untouched.
    // SpeedButton2Click builds the list from the labels when the grid is shown.
    PanelDispoBlatt->Hide();
    PanelStringGrid->Show();
    showBeschTable(StringGrid, ShowDispo2Comparison(Besch.Dispo));
}

void TFormBeschaffung::ButtonD2GesClick()
{
    PanelStringGrid->Hide();
    PanelDispoBlatt->Show();
    ui::Realign(this);
    const DispoSummary summary = ShowDispo2Verdict(Besch.Dispo);
    showDispoSummary(summary);
    PrintList1 = summary.printList;
}

void TFormBeschaffung::SpeedButton3Click()
{
    ForceLandscape = false;
    // Widens the first six columns, or fewer if the grid has fewer, by 15 px for printing only.
    // For example, a grid of 4 columns widens columns 0 to 3.
    for (int c = 0; c <= 5 && c < StringGrid->ColCount(); ++c)
        StringGrid->SetColWidths(c, StringGrid->ColWidths(c) + 15);
    PrintPairsAndGrid(8, PanelStringGridTitel->Caption(), PrintList1, *StringGrid);
    // Takes the same columns back by the same 15 px, so the grid on screen keeps its widths.
    for (int c = 0; c <= 5 && c < StringGrid->ColCount(); ++c)
        StringGrid->SetColWidths(c, StringGrid->ColWidths(c) - 15);
}

void TFormBeschaffung::SpeedButton2Click()
{
    ForceLandscape = false;
    // With the grid shown, the list becomes three caption and value pairs from the output labels.
    // Otherwise it keeps the summary's print list set by ButtonD2GesClick.
    if (PanelStringGrid->Visible())
        PrintList1 = {LabelDispo2Aus1->Caption(), LabelDispo2Aus1a->Caption(),
                      LabelDispo2Aus2->Caption(), LabelDispo2Aus2a->Caption(),
                      LabelDispo2Aus3->Caption(), LabelDispo2Aus3a->Caption()};
    PrintPairsAndGrid(8, PanelStringGridTitel->Caption(), PrintList1, *StringGrid);
}

// --- new game, other game --------------------------------------------------------------------

void TFormBeschaffung::BitBtnDispo1NeuClick()
{
    // Returns to game 1's input panel. Unlike ButtonDispoClick, this leaves the earlier entries in
    // the edits so they can be changed.
    SpeedButton3->Hide();
    ButtonFLoeschClick();
    PanelDispo->SetHeight(PanelDispo1Ein->Height() + kDispoTitleHeight + 2);
    ClearAllGrids();
    for (QWidget* w : std::initializer_list<QWidget*>{PanelDispoBlatt, PanelStringGrid,
                                                      PanelDispo1Aus, ButtonD1Tab, ButtonD1Ges,
                                                      PanelG1, PanelG2, Blatt, PanelBedarfEin})
        w->hide();
    PanelDispo1Ein->Show();
    Dispo1Edit(1)->SetFocus();
}

void TFormBeschaffung::BitBtnDispo2NeuClick()
{
    // Clears the outputs and shows game 2's input again, keeping the entries in the edits.
    ButtonFLoeschClick();
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton2, Blatt, Blatt1, ButtonD2Tab,
                                                      ButtonD2Ges, PanelG1, PanelG2, PanelG3,
                                                      PanelDispoBlatt, PanelBedarfEin})
        w->hide();
    PanelDispo->SetHeight(PanelDispo2Ein->Height() + kDispoTitleHeight + 2);
    PanelDispo2Aus->Hide();
    PanelDispo2Ein->Show();
    PanelStringGrid->Hide();
    ClearAllGrids();
    Memo->Show();
    // RadioGroupDispo still holds item 1, so this runs game 2's start again: it sets the flags,
    // re-seeds the random sequence, shows the rules and focuses field 0.
    BitBtnDispoStartClick();
}

void TFormBeschaffung::BitBtnArt1Click()
{
    // Goes back to the chooser. RadioGroupDispo keeps its selection, and Memo, hidden during game
    // 1, is shown again with its lines as they stand.
    ButtonFLoeschClick();
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton3, PanelDispo1Aus, ButtonD1Tab, ButtonD1Ges, PanelG1, PanelG2,
             PanelStringGrid, PanelDispoBlatt, Blatt, Blatt1, PanelBedarfEin})
        w->hide();
    ClearAllGrids();
    PanelDispo->SetHeight(PanelDispoWahl->Height() + kDispoTitleHeight + 2);
    PanelDispoWahl->Show();
    Memo->Show();
    // The output's button went with its panel; the focus goes to the choice.
    ui::FocusFirstIn(PanelDispoWahl);
}

void TFormBeschaffung::BitBtnArt2Click()
{
    // Called first so that Memo shows the chosen game's description in place of the game 2 rules;
    // the centred alignment is then set again below.
    RadioGroupDispoClick();
    ButtonFLoeschClick();
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpeedButton2, PanelDispo2Aus, ButtonD2Tab, ButtonD2Ges, PanelG1, PanelG2, PanelG3,
             PanelStringGrid, PanelDispoBlatt, Blatt, Blatt1, PanelBedarfEin})
        w->hide();
    ClearAllGrids();
    PanelDispo->SetHeight(PanelDispoWahl->Height() + kDispoTitleHeight + 2);
    PanelDispoWahl->Show();
    Memo->SetAlignment(taCenter);
    Memo->Show();
    // As for game 1, the focus goes to the chooser because the output panel that held it is
    // hidden.
    ui::FocusFirstIn(PanelDispoWahl);
}
