// "Bestellzeitpunkt" and "Fremd-/Eigenlager" of TFormBeschaffung: the two
// small panels, their inputs and evaluations, charts and prints. The
// computations are U_Bestell's and U_Lager's; this file puts them on the
// form.
#include "procurement/Besch.h"

#include "procurement/U_BestellCharts.h"
#include "procurement/U_LagerCharts.h"

#include "shared/KostenGridTable.h"
#include "shared/SheetLayout.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/DigitsHeld.h"
#include "ui/FocusGuard.h"

namespace {

// Row spacing of both input panels; each entry panel is 5 rows of it plus 14, i.e. 164 pixels.
constexpr int kBestellRowHeight = 30;

// Bold 25-pixel title strip at the top of a panel; its height enters every panel-height sum in
// this file.
TPanel* BestellTitle(TPanel* parent, const char* name, const char* caption)
{
    TPanel* t = ui::NewPanel(parent, QString::fromLatin1(name), alTop, 25);
    t->SetCaption(QString::fromUtf8(caption));
    t->SetFontBold(true);
    return t;
}

// Label and edit of input row i (0-based) of a panel.
void BestellInputRow(TPanel* parent, TLabel*& label, TEdit*& edit, const QString& labelName,
                     const QString& editName, const QString& caption, int i)
{
    // Rows start at 8 and step 30; each label sits 3 pixels lower than its edit, and every edit
    // stands at x 360, 120 wide.
    const int top = 8 + i * kBestellRowHeight;
    label = ui::NewControl<TLabel>(parent, labelName);
    label->SetCaption(caption);
    label->SetLeft(10);
    label->SetTop(top + 3);
    edit = ui::NewControl<TEdit>(parent, editName);
    edit->SetBounds(360, top, 120, 22);
}

template <class B>
B* BestellButton(TPanel* parent, const char* name, const char* caption, const char* hint, int left,
                 int top, int width)
{
    // Every button is 27 high; name is read as Latin-1, caption and hint as UTF-8.
    B* b = ui::NewButton<B>(parent, QString::fromLatin1(name), QString::fromUtf8(caption), left,
                            top, width, 27);
    b->SetHint(QString::fromUtf8(hint));
    return b;
}

}  // namespace

// --- "Bestellzeitpunkt" -----------------------------------------------------------------

void TFormBeschaffung::buildBestellPanel()
{
    // The starting height of 200 is replaced by a title-plus-part sum each time one of its parts
    // is shown.
    PanelBestell = ui::NewPanel(this, QStringLiteral("PanelBestell"), alTop, 200);
    PanelBestell->SetHelpContext(220);
    PanelBestellTitel = BestellTitle(PanelBestell, "PanelBestellTitel", "Bestellzeitpunkt");

    PanelBestellAus = ui::NewPanel(PanelBestell, QStringLiteral("PanelBestellAus"), alTop, 36);
    BitBtnBestellNeu = BestellButton<TBitBtn>(PanelBestellAus, "BitBtnBestellNeu", "Neue Eingabe",
                                              "Neue Daten eingeben oder Daten ändern", 4, 4, 130);
    BitBtnBestellGrafik = BestellButton<TBitBtn>(PanelBestellAus, "BitBtnBestellGrafik", "Grafik",
                                                 "Grafik erzeugen", 138, 4, 100);
    SpeedButton1 = BestellButton<TSpeedButton>(PanelBestellAus, "SpeedButton1", "Drucken",
                                               "Tabelle drucken", 660, 4, 110);
    PanelBestellAus->Hide();

    PanelBestellEin = ui::NewPanel(PanelBestell, QStringLiteral("PanelBestellEin"), alTop,
                                   5 * kBestellRowHeight + 14);
    const char* const captions[5] = {
        "Bestellmenge (Stück) :", "Tagesbedarf (Stück) :", "Lieferzeit in Tagen :",
        "Sicherheitsbestand (Stück) :", "Servicegrad in % :"};
    TLabel** labels[5] = {&LabelBestell1, &LabelBestell2, &LabelBestell3, &LabelBestell4,
                          &LabelBestell5};
    TEdit** edits[5] = {&EditBestell1, &EditBestell2, &EditBestell3, &EditBestell4, &EditBestell5};
    // The fifth row is placed at row index 3, on top of "Sicherheitsbestand":
    // RadioGroupBestellClick shows only one of fields 4 and 5, so the Servicegrad field takes the
    // fourth field's place.
    for (int i = 0; i < 5; ++i)
        BestellInputRow(PanelBestellEin, *labels[i], *edits[i],
                        QStringLiteral("LabelBestell%1").arg(i + 1),
                        QStringLiteral("EditBestell%1").arg(i + 1), QString::fromUtf8(captions[i]),
                        i == 4 ? 3 : i);
    RadioGroupBestell = ui::NewRadioGroup(PanelBestellEin, QStringLiteral("RadioGroupBestell"),
                                          QStringLiteral("ServiceGrad < 100%"), 1,
                                          {QStringLiteral("Ja"), QStringLiteral("Nein")});
    RadioGroupBestell->SetBounds(510, 6, 180, 70);
    // The default is "Nein" (index 1): no shortages planned, so the safety-stock field shows.
    RadioGroupBestell->SetItemIndex(1);
    BitBtnBestell = BestellButton<TBitBtn>(PanelBestellEin, "BitBtnBestell", "Auswertung",
                                           "Auswertung der eingegebenen Daten", 510, 92, 150);
    PanelBestell->Hide();

    ButtonBestell->SetEnabled(true);
    ButtonBestell->OnClick = [this] {
        startSubProgram(ButtonBestell, "zum Bestellzeitpunkt", [this] { ButtonBestellClick(); });
    };
    // The field the choice shows takes the keys, its figure selected.
    RadioGroupBestell->OnClick = [this] {
        RadioGroupBestellClick();
        // The focus moves only while the entry is open, not when the choice changes behind the
        // output.
        if (PanelBestellEin->Visible())
            ui::PlaceFocus(RadioGroupBestell->ItemIndex() == 0 ? EditBestell5 : EditBestell4);
    };
    BitBtnBestell->OnClick = [this] { BitBtnBestellClick(); };
    BitBtnBestellNeu->OnClick = [this] { BitBtnBestellNeuClick(); };
    BitBtnBestellGrafik->OnClick = [this] { BitBtnBestellGrafikClick(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    EditBestell1->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditBestell2, key); };
    EditBestell2->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(EditBestell3, key); };
    // Enter after the delivery time goes to whichever of fields 4 and 5 is shown.
    EditBestell3->OnKeyPress = [this](QChar& key) {
        ui::FocusOnEnter(EditBestell4->Visible() ? EditBestell4 : EditBestell5, key);
    };
    EditBestell4->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnBestell, key); };
    EditBestell5->OnKeyPress = [this](QChar& key) { ui::FocusOnEnter(BitBtnBestell, key); };
}

void TFormBeschaffung::ButtonBestellClick()
{
    HideAllPanels();
    PanelBestell->Show();
    PanelBestellAus->Hide();
    PanelBestellEin->Show();
    // All five fields are cleared before RadioGroupBestellClick, which then shows the field for
    // the current choice.
    for (TEdit* e : {EditBestell1, EditBestell2, EditBestell3, EditBestell4, EditBestell5})
        e->SetText(QString());
    RadioGroupBestellClick();
    EditBestell1->SetFocus();
    Memo->SetLines(ShowOrderPointIntro());
    Memo->Show();
    // Example: title 25 plus entry 164 plus 2 gives 191.
    PanelBestell->SetHeight(PanelBestellTitel->Height() + PanelBestellEin->Height() + 2);
}

void TFormBeschaffung::RadioGroupBestellClick()
{
    const bool shortages = RadioGroupBestell->ItemIndex() == 0;
    LabelBestell5->SetVisible(shortages);
    // The hidden field counts its start value; what it held comes back
    // with it.
    showFieldKeepingFigure(EditBestell5, shortages, QStringLiteral("100"));
    LabelBestell4->SetVisible(!shortages);
    showFieldKeepingFigure(EditBestell4, !shortages, QStringLiteral("0"));
    // The choice is kept in Besch.Bestell, which CheckOrderPointInput and the computation below
    // receive.
    Besch.Bestell.ShortagesPlanned = shortages;
}

void TFormBeschaffung::BitBtnBestellClick()
{
    TEdit* edits[5] = {EditBestell1, EditBestell2, EditBestell3, EditBestell4, EditBestell5};
    OrderPointTexts texts;
    for (int i = 0; i < 5; ++i)
        texts[i] = edits[i]->Text();
    // The check may rewrite the texts; only the fields whose text changed are written back, before
    // any message shows.
    const std::optional<OrderPointCheck> failed = CheckOrderPointInput(Besch.Bestell, texts);
    for (int i = 0; i < 5; ++i)
        if (texts[i] != edits[i]->Text())
            edits[i]->SetText(texts[i]);
    if (failed) {
        ui::ShowMessage(failed->Message);
        // Field is 1-based, with 0 naming no field; a hidden field (4 or 5, by the choice) is not
        // given the focus.
        if (failed->Field > 0 && edits[failed->Field - 1]->Visible())
            edits[failed->Field - 1]->SetFocus();
        return;
    }
    // The results as they would be shown: refused whole when one shows
    // digits not held, the entry kept.
    OrderPointState computed = Besch.Bestell;
    ComputeOrderPoint(computed);
    const OrderPointSheet sheet = ShowOrderPointSheet(computed);
    const KostenGridTable stock = ShowStockTable(computed);
    if (ui::RefuseDigitsNotHeld(BeschTextsOf(sheet.Sheet) + BeschTextsOf(stock),
                                LargestBeschFigureField({edits, edits + 5})))
        return;
    Besch.Bestell = computed;
    // The panel now sums the title and the 36-pixel button row: 25 + 36 + 2 = 63.
    PanelBestell->SetHeight(PanelBestellTitel->Height() + PanelBestellAus->Height() + 2);
    PanelBestellEin->Hide();
    PanelBestellAus->Show();
    Memo->Hide();
    // Wide enough for every figure whole: none runs under the grid beside.
    Blatt->resize(
        OrderPointSheetWidth(
            sheet, [this](const QString& t) { return Blatt->Canvas().TextWidth(t); }, 250),
        Blatt->height());
    Blatt->show();
    PanelStringGridTitel->SetCaption(QStringLiteral("BESTANDSENTWICKLUNG"));
    PanelStringGridTitel->Show();
    PanelStringGrid->Show();
    StringGrid->Show();
    // The grids are cleared before the sheet is drawn and the stock table filled.
    ClearAllGrids();

    DrawSheetLayout(*Blatt, sheet.Sheet);
    // PrintList1 holds the pairs that SpeedButton1Click prints with the grid; each evaluation in
    // this file replaces it.
    PrintList1 = sheet.PrintList;
    ShowGridTable(*StringGrid, stock);
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelBestellAus);
}

void TFormBeschaffung::BitBtnBestellNeuClick()
{
    PanelBestellAus->Hide();
    PanelBestell->SetHeight(PanelBestellTitel->Height() + PanelBestellEin->Height() + 2);
    PanelBestellEin->Show();
    EditBestell1->SetFocus();
    // The entry stands alone: the last results and the grid's title strip
    // go until the next evaluation draws them anew.
    PanelBlatt->Hide();
    Blatt->hide();
    PanelStringGrid->Hide();
}

void TFormBeschaffung::BitBtnBestellGrafikClick()
{
    // Without the chart form nothing happens; otherwise this form hides while chart 202 of the
    // module is shown.
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart({.module = Module::BeschaffungLager,
                             .title = QStringLiteral("Bestellzeitpunkt"),
                             .chartNo = 202});
}

void TFormBeschaffung::SpeedButton1Click()
{
    ForceLandscape = false;
    // Prints under the title strip's caption, with the pairs and grid of the last evaluation.
    PrintPairsAndGrid(8, PanelStringGridTitel->Caption(), PrintList1, *StringGrid);
}

// --- "Fremd-/Eigenlager" -------------------------------------------------------------------

void TFormBeschaffung::buildLagerPanel()
{
    PanelLager = ui::NewPanel(this, QStringLiteral("PanelLager"), alTop, 200);
    PanelLager->SetHelpContext(230);
    PanelLagerTitel = BestellTitle(PanelLager, "PanelLagerTitel", "Eigenlagerung/Fremdlagerung");

    PanelLagerAus = ui::NewPanel(PanelLager, QStringLiteral("PanelLagerAus"), alTop, 36);
    BitBtnLagerNeu = BestellButton<TBitBtn>(PanelLagerAus, "BitBtnLagerNeu", "Neue Eingabe",
                                            "Daten ändern oder neu eingeben", 4, 4, 130);
    BitBtnLagerGraf = BestellButton<TBitBtn>(PanelLagerAus, "BitBtnLagerGraf", "Grafik",
                                             "Grafik erzeugen", 138, 4, 100);
    SpeedButton4 = BestellButton<TSpeedButton>(PanelLagerAus, "SpeedButton4", "Drucken",
                                               "Tabelle drucken", 660, 4, 110);
    PanelLagerAus->Hide();

    // Built like the order-point entry: 164 high, five rows.
    PanelLagerEin = ui::NewPanel(PanelLager, QStringLiteral("PanelLagerEin"), alTop,
                                 5 * kBestellRowHeight + 14);
    TLabel** labels[5] = {&LabelLagerEin1, &LabelLagerEin2, &LabelLagerEin3, &LabelLagerEin4,
                          &LabelLagerEin5};
    TEdit** edits[5] = {&EditLagerEin1, &EditLagerEin2, &EditLagerEin3, &EditLagerEin4,
                        &EditLagerEin5};
    // Captions are left empty here; ButtonFremdClick sets them with the currency sign. Unlike the
    // order point, each row uses its own index, so all five show.
    for (int i = 0; i < 5; ++i)
        BestellInputRow(PanelLagerEin, *labels[i], *edits[i],
                        QStringLiteral("LabelLagerEin%1").arg(i + 1),
                        QStringLiteral("EditLagerEin%1").arg(i + 1), QString(), i);
    // "Auswertung" stands at top 8, beside the first row.
    BitBtnLager = BestellButton<TBitBtn>(PanelLagerEin, "BitBtnLager", "Auswertung",
                                         "Auswertung der eingegebenen Daten", 510, 8, 150);
    PanelLagerEin->Hide();
    PanelLager->Hide();

    ButtonFremd->SetEnabled(true);
    ButtonFremd->OnClick = [this] {
        startSubProgram(ButtonFremd, "zur Fremd-/Eigenlagerung", [this] { ButtonFremdClick(); });
    };
    BitBtnLager->OnClick = [this] { BitBtnLagerClick(); };
    BitBtnLagerNeu->OnClick = [this] { BitBtnLagerNeuClick(); };
    BitBtnLagerGraf->OnClick = [this] { BitBtnLagerGrafClick(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    // Enter moves each field to the next and the fifth to "Auswertung"; the target is captured by
    // value when the panel is built.
    for (int i = 0; i < 5; ++i) {
        QWidget* next = i < 4 ? static_cast<QWidget*>(*edits[i + 1]) : BitBtnLager;
        (*edits[i])->OnKeyPress = [next](QChar& key) { ui::FocusOnEnter(next, key); };
    }
}

void TFormBeschaffung::ButtonFremdClick()
{
    HideAllPanels();
    // The currency sign is read on each opening, so the captions follow the sign in Besch at that
    // time.
    const QString& cur = Besch.BeschCurrencySign;
    LabelLagerEin1->SetCaption(QStringLiteral("Fixkosten bei Eigenlagerung (") + cur +
                               QStringLiteral("):"));
    LabelLagerEin2->SetCaption(QStringLiteral("Variable Stückkosten bei Eigenlagerung (") + cur +
                               QStringLiteral("):"));
    LabelLagerEin3->SetCaption(QStringLiteral("Fixkosten bei Fremdlagerung (") + cur +
                               QStringLiteral("):"));
    LabelLagerEin4->SetCaption(QStringLiteral("Variable Stückkosten bei Fremdlagerung (") + cur +
                               QStringLiteral("):"));
    LabelLagerEin5->SetCaption(QStringLiteral("Erwartete Lagermengen (Stück)"));
    // Fields 1, 2, 4 and 5 start empty; the outside fixed cost (field 3) starts at "0".
    for (TEdit* e : {EditLagerEin1, EditLagerEin2, EditLagerEin4, EditLagerEin5})
        e->SetText(QString());
    EditLagerEin3->SetText(QStringLiteral("0"));
    PanelLager->SetHeight(PanelLagerTitel->Height() + PanelLagerEin->Height() + 2);
    PanelLager->Show();
    PanelLagerEin->Show();
    Memo->SetLines(WarehouseIntro());
    Memo->Show();
    EditLagerEin1->SetFocus();
}

void TFormBeschaffung::BitBtnLagerClick()
{
    TEdit* edits[5] = {EditLagerEin1, EditLagerEin2, EditLagerEin3, EditLagerEin4, EditLagerEin5};
    std::array<QString, 5> texts;
    for (int i = 0; i < 5; ++i)
        texts[i] = edits[i]->Text();
    // As for the order point, the reader may rewrite texts; changed ones go back into their fields
    // before the message.
    const std::optional<WarehouseInputError> failed = ReadWarehouseInputs(Besch.Lager, texts);
    for (int i = 0; i < 5; ++i)
        if (texts[i] != edits[i]->Text())
            edits[i]->SetText(texts[i]);
    if (failed) {
        ui::ShowMessage(failed->Message);
        // Field is 1-based here.
        edits[failed->Field - 1]->SetFocus();
        return;
    }
    // The results as they would be shown: refused whole when one shows
    // digits not held (or the tables stop early), the entry kept.
    ComputeCriticalQuantity(Besch.Lager);
    const WarehouseTables tables = ShowWarehouseCostTables(Besch.Lager);
    const WarehouseSheets sheets = ShowWarehouseSheets(Besch.Lager);
    if (ui::RefuseDigitsNotHeld(BeschTextsOf(tables.Own) + BeschTextsOf(tables.Outside) +
                                    BeschTextsOf(sheets.Data) + BeschTextsOf(sheets.Comparison),
                                LargestBeschFigureField({edits, edits + 5})))
        return;
    PanelLagerEin->Hide();
    PanelLager->SetHeight(PanelLagerTitel->Height() + PanelLagerAus->Height() + 2);
    PanelLagerAus->Show();
    Memo->Hide();
    // EvaluateWarehouseComparison computes again from Besch.Lager and builds the tables and sheets
    // anew to show them.
    EvaluateWarehouseComparison();
}

// Computes from the inputs held in Besch.Lager, fills the own and outside grids, warns after they
// are filled when the tables overflowed, then draws both sheets and keeps their print pairs.
void TFormBeschaffung::EvaluateWarehouseComparison()
{
    ComputeCriticalQuantity(Besch.Lager);
    const WarehouseTables tables = ShowWarehouseCostTables(Besch.Lager);
    ShowGridTable(*StringGridL, tables.Own);
    ShowGridTable(*StringGridR, tables.Outside);
    StringGridL->Show();
    StringGridR->Show();
    if (tables.Overflow)
        ui::ShowMessage(WarehouseOverflowMessage);
    Panel2Grid->Show();
    PanelLGridTitel->SetCaption(QStringLiteral("Kosten bei Eigenlagerung"));
    PanelRGridTitel->SetCaption(QStringLiteral("Kosten bei Fremdlagerung"));
    const WarehouseSheets sheets = ShowWarehouseSheets(Besch.Lager);
    PanelBlatt->SetHeight(200);
    PanelBlatt->Show();
    // The layout is set after PanelBlatt has its height and shows, and before the two sheets are
    // drawn into it.
    PanelBlattResize();
    DrawSheetLayout(*BlattL, sheets.Data);
    BlattL->show();
    DrawSheetLayout(*BlattR, sheets.Comparison);
    BlattR->show();
    PrintList1 = sheets.PrintList;
    BitBtnLagerNeu->SetFocus();
}

// As for the order point, the last results do not stay under the entry.
void TFormBeschaffung::BitBtnLagerNeuClick()
{
    // The order point's sheet and grid are hidden as well, not only the warehouse output.
    Blatt->hide();
    PanelLager->SetHeight(PanelLagerTitel->Height() + PanelLagerEin->Height() + 2);
    PanelStringGrid->Hide();
    PanelBlatt->Hide();
    Panel2Grid->Hide();
    PanelLagerAus->Hide();
    PanelLagerEin->Show();
    EditLagerEin1->SetFocus();
}

void TFormBeschaffung::BitBtnLagerGrafClick()
{
    if (!FormDiagramm)
        return;
    Hide();
    FormDiagramm->ShowChart({.module = Module::BeschaffungLager,
                             .title = QStringLiteral("Fremdlager / Eigenlager"),
                             .chartNo = 203});
}

void TFormBeschaffung::SpeedButton4Click()
{
    ForceLandscape = false;
    // The titles are the grid captions that EvaluateWarehouseComparison set; ForceLandscape is
    // false before and after the print.
    PrintPairsAndTwoGrids(13, QStringLiteral("Eigenlagerung/Fremdlagerung"),
                          PanelLGridTitel->Caption(), PanelRGridTitel->Caption(), PrintList1,
                          *StringGridL, *StringGridR);
    ForceLandscape = false;
}
