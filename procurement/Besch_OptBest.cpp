// "Opt. Bestellmenge" of TFormBeschaffung: the panel with its inputs, the
// four model options, the discount scale and the evaluation. The
// computation is U_OptBest's; this file puts it on the form.
#include "procurement/Besch.h"

#include "procurement/U_OptBestComparison.h"
#include "procurement/U_OptBestSheets.h"
#include "procurement/U_OptBest_CostTables.h"

#include "procurement/OptSheetDrawing.h"
#include "procurement/U_OptBestViews.h"

#include "shell/Kurs03.h"
#include "ui/ControlBuilders.h"
#include "ui/DigitsHeld.h"

namespace {

// Captions of the seven input rows. Entry i labels EditOptBestEin(i+1). Of these, fields 3, 6 and
// 7 are the restriction figures that SetupOptModel can hide. The texts are converted with fromUtf8
// when the labels are built.
const char* const kOptBestLabels[7] = {
    "Beschaffungsmenge je Periode z.B. Jahresbedarf:",
    "Fixe Kosten je Bestellung",
    "Kapazität des Eigenlagers (Stück)",
    "Einstandspreis je Mengeneinheit ohne Rabatt",
    "Lagerkostensatz bei Eigenlagerung je Periode (%)",
    "Lagerkostensatz bei Fremdlagerung je Periode (%)",
    "Verzugskostensatz je Periode (%)",
};

// Vertical pitch of the input rows. Row i starts at 8 + 30 * i, so row 7 starts at 188 and its
// 22-pixel edit ends at 210, inside the panel height of 7 * 30 + 14 = 224.
constexpr int kOptBestRowHeight = 30;

// Every edit gets the same height of 22; only position and width vary per caller.
TEdit* OptBestNewEdit(QWidget* parent, const QString& name, int left, int top, int width)
{
    auto* e = ui::NewControl<TEdit>(parent, name);
    e->SetBounds(left, top, width, 22);
    return e;
}

// Only the position is set; the label keeps whatever size the control builder gives it.
TLabel* OptBestNewLabel(QWidget* parent, const QString& name, const QString& caption, int left,
                        int top)
{
    auto* l = ui::NewControl<TLabel>(parent, name);
    l->SetCaption(caption);
    l->SetLeft(left);
    l->SetTop(top);
    return l;
}

}  // namespace

// --- building ---------------------------------------------------------------------

void TFormBeschaffung::buildOptBestPanel()
{
    // Everything built here stays hidden until ButtonOptBestClick shows PanelOptBest. The output
    // bar and the sheet area are created before the input panel and the discount panel; all of
    // them are children of PanelOptBest.
    PanelOptBest = ui::NewPanel(this, QStringLiteral("PanelOptBest"), alTop, 300);
    PanelOptBest->SetHelpContext(250);
    PanelOptBestTitel = ui::NewPanel(PanelOptBest, QStringLiteral("PanelOptBestTitel"), alTop, 25);
    PanelOptBestTitel->SetCaption(QStringLiteral("Optimale Bestellmenge"));
    PanelOptBestTitel->SetFontBold(true);
    buildOptBestOutputs();
    buildOptBestInputs();
    buildDiscountPanel();
    PanelOptBest->Hide();
}

void TFormBeschaffung::buildOptBestInputs()
{
    // Height is seven rows plus 14 pixels of margin, 224 in all. This is the height that
    // ButtonOptBestClick, SetupOptModel and BitBtnOptBestNeuClick add to the title's.
    PanelOptBestEin = ui::NewPanel(PanelOptBest, QStringLiteral("PanelOptBestEin"), alTop,
                                   7 * kOptBestRowHeight + 14);
    // Pointers to the form's own member pointers, so the loop below assigns LabelOptBestEin1..7
    // and EditOptBestEin1..7 directly.
    TLabel** labels[] = {&LabelOptBestEin1, &LabelOptBestEin2, &LabelOptBestEin3, &LabelOptBestEin4,
                         &LabelOptBestEin5, &LabelOptBestEin6, &LabelOptBestEin7};
    TEdit** edits[] = {&EditOptBestEin1, &EditOptBestEin2, &EditOptBestEin3, &EditOptBestEin4,
                       &EditOptBestEin5, &EditOptBestEin6, &EditOptBestEin7};
    for (int i = 0; i < 7; ++i) {
        // The label sits 3 pixels lower than its edit at x 350, so it lines up with the edit's
        // text.
        const int top = 8 + i * kOptBestRowHeight;
        *labels[i] =
            OptBestNewLabel(PanelOptBestEin, QStringLiteral("LabelOptBestEin%1").arg(i + 1),
                            QString::fromUtf8(kOptBestLabels[i]), 10, top + 3);
        *edits[i] = OptBestNewEdit(PanelOptBestEin, QStringLiteral("EditOptBestEin%1").arg(i + 1),
                                   350, top, 110);
        // The 1-based field number is copied into the lambda, matching the numbering of
        // OptBestEdit and OptBestLabel.
        const int field = i + 1;
        (*edits[i])->OnKeyPress = [this, field](QChar& key) { EditOptBestEinKeyPress(field, key); };
    }

    GroupBoxFall = ui::NewControl<TGroupBox>(PanelOptBestEin, QStringLiteral("GroupBoxFall"));
    GroupBoxFall->SetCaption(QStringLiteral("Berücksichtigung von:"));
    GroupBoxFall->SetBounds(480, 4, 305, 128);
    // The member is a reference to the form's CheckBox pointer, so assigning b.box sets
    // CheckBox1..4 themselves.
    struct Box {
        TCheckBox*& box;
        const char* name;
        const char* caption;
    };
    const Box boxes[] = {
        {CheckBox1, "CheckBox1", "Kapazitätsbeschränkungen des Eigenlagers"},
        {CheckBox2, "CheckBox2", "Nutzungmöglichkeiten eines Fremdlagers"},
        {CheckBox3, "CheckBox3", "Verzugsmengen"},
        {CheckBox4, "CheckBox4", "Mengenrabatten des Lieferers"},
    };
    // The four boxes land at tops 22, 47, 72 and 97. The last one ends at 119, inside the group
    // box's height of 128.
    int top = 22;
    for (const Box& b : boxes) {
        b.box = ui::NewControl<TCheckBox>(GroupBoxFall, QString::fromLatin1(b.name));
        b.box->SetCaption(QString::fromUtf8(b.caption));
        b.box->SetBounds(10, top, 290, 22);
        top += 25;
    }
    // The outside-storage option is offered only while CheckBox1 is ticked; CheckBox1Click shows
    // and hides it.
    CheckBox2->Hide();
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    CheckBox3->OnClick = [this] { CheckBox3Click(); };
    CheckBox4->OnClick = [this] { CheckBox4Click(); };

    BitBtnOptBest = ui::NewButton<TBitBtn>(PanelOptBestEin, QStringLiteral("BitBtnOptBest"),
                                           QStringLiteral("Auswertung"), 480, 145, 140, 30);
    BitBtnOptBest->SetHint(QStringLiteral("Ausgabe der Auswertungsmöglichkeiten"));
    BitBtnOptBest->OnClick = [this] { BitBtnOptBestClick(); };
    PanelOptBestEin->Hide();
}

void TFormBeschaffung::buildDiscountPanel()
{
    // Docked at the bottom with height 100. Its height is added to PanelOptBest only when the
    // chosen model uses discounts (see SetupOptModel).
    PanelRabatt = ui::NewPanel(PanelOptBest, QStringLiteral("PanelRabatt"), alBottom, 100);
    LabelRabatt = OptBestNewLabel(PanelRabatt, QStringLiteral("LabelRabatt"),
                                  QStringLiteral("Rabattstaffel"), 10, 6);
    LabelRabatt->SetFontBold(true);
    LabelRabatt0 = OptBestNewLabel(PanelRabatt, QStringLiteral("LabelRabatt0"),
                                   QStringLiteral("Mindestabnahme:   (Stück)"), 160, 26);
    LabelRabatt0a = OptBestNewLabel(PanelRabatt, QStringLiteral("LabelRabatt0a"),
                                    QStringLiteral("Preis mit Rabatt"), 350, 26);
    LabelRabattStufe1 = OptBestNewLabel(PanelRabatt, QStringLiteral("LabelRabattStufe1"),
                                        QStringLiteral("1. Rabattstufe"), 10, 49);
    LabelRabattStufe2 = OptBestNewLabel(PanelRabatt, QStringLiteral("LabelRabattStufe2"),
                                        QStringLiteral("2. Rabattstufe"), 10, 75);
    // Two discount stages, each with a minimum quantity at x 160 and a price at x 350, under the
    // two column labels above.
    EditRabatt1 = OptBestNewEdit(PanelRabatt, QStringLiteral("EditRabatt1"), 160, 46, 150);
    EditRabatt1a = OptBestNewEdit(PanelRabatt, QStringLiteral("EditRabatt1a"), 350, 46, 110);
    EditRabatt2 = OptBestNewEdit(PanelRabatt, QStringLiteral("EditRabatt2"), 160, 72, 150);
    EditRabatt2a = OptBestNewEdit(PanelRabatt, QStringLiteral("EditRabatt2a"), 350, 72, 110);
    // Enter walks EditRabatt1, 1a, 2, 2a and then the evaluation button.
    EditRabatt1->OnKeyPress = [this](QChar& key) { EditRabatt1KeyPress(key); };
    EditRabatt1a->OnKeyPress = [this](QChar& key) { EditRabatt1aKeyPress(key); };
    EditRabatt2->OnKeyPress = [this](QChar& key) { EditRabatt2KeyPress(key); };
    EditRabatt2a->OnKeyPress = [this](QChar& key) { EditRabatt2aKeyPress(key); };
    PanelRabatt->Hide();
}

void TFormBeschaffung::buildOptBestOutputs()
{
    PanelOptBestAus = ui::NewPanel(PanelOptBest, QStringLiteral("PanelOptBestAus"), alTop, 38);
    // As with Box above, the button member is a reference, so the loop fills the form's own
    // TBitBtn pointers.
    struct Spec {
        TBitBtn*& button;
        const char* name;
        const char* caption;
        const char* hint;
        int left, width;
    };
    // Buttons sit left to right with a 4-pixel gap: each left is the previous left plus its width
    // plus 4. For example, 4 + 110 + 4 = 118 and 118 + 80 + 4 = 202. The last one ends at 723.
    const Spec specs[] = {
        {BitBtnOptBestNeu, "BitBtnOptBestNeu", "Neue Eingabe", "Daten ändern oder neu eingeben", 4,
         110},
        {BitBtnOptBestGrafik, "BitBtnOptBestGrafik", "Grafik", "Grafik erzeugen", 118, 80},
        {BitBtnEin, "BitBtnEin", "Basisdaten", "Anzeige der Eingabedaten", 202, 95},
        {BitBtnGesamt, "BitBtnGesamt", "Optimum", "Einzelheiten zur optimalen Bestellmenge", 301,
         85},
        {BitBtnOptBestServicegrad, "BitBtnOptBestServicegrad", "Servicegrad",
         "Weitere Kostentabellen für unterschiedliche Servicegrade", 390, 95},
        {BitBtnOptBestDetail, "BitBtnOptBestDetail", "Gesamtkosten", "Liefert weitere Details", 489,
         105},
        {BitBtnBMKostVergl, "BitBtnBMKostVergl", "Kostenvergleich", "Ausgabe des Kostenvergleiches",
         598, 125},
    };
    for (const Spec& s : specs) {
        s.button = ui::NewButton<TBitBtn>(PanelOptBestAus, QString::fromLatin1(s.name),
                                          QString::fromUtf8(s.caption), s.left, 6, s.width, 27);
        s.button->SetHint(QString::fromUtf8(s.hint));
    }
    // These three depend on the model. SetupOptModel decides the service-level button;
    // BitBtnOptBestClick and WriteOptimumSheets decide the other two.
    for (TBitBtn* b : {BitBtnOptBestServicegrad, BitBtnOptBestDetail, BitBtnBMKostVergl})
        b->Hide();
    BitBtnOptBestNeu->OnClick = [this] { BitBtnOptBestNeuClick(); };
    BitBtnEin->OnClick = [this] { BitBtnEinClick(); };
    BitBtnGesamt->OnClick = [this] { BitBtnGesamtClick(); };
    BitBtnBMKostVergl->OnClick = [this] { BitBtnBMKostVerglClick(); };
    BitBtnOptBestDetail->OnClick = [this] { BitBtnOptBestDetailClick(); };
    BitBtnOptBestServicegrad->OnClick = [this] { BitBtnOptBestServicegradClick(); };
    BitBtnOptBestGrafik->OnClick = [this] { BitBtnOptBestGrafikClick(); };

    // The print button lives in an 84-pixel panel docked to the right of the output bar.
    PanelOptBestDruck = ui::NewPanel(PanelOptBestAus, QStringLiteral("PanelOptBestDruck"), alRight);
    PanelOptBestDruck->SetWidth(84);
    SpeedButtonOptBestDruck =
        ui::NewControl<TSpeedButton>(PanelOptBestDruck, QStringLiteral("SpeedButtonOptBestDruck"));
    SpeedButtonOptBestDruck->SetCaption(QStringLiteral("Drucken"));
    SpeedButtonOptBestDruck->SetHint(QStringLiteral("Tabelle drucken"));
    SpeedButtonOptBestDruck->SetBounds(2, 5, 78, 28);
    SpeedButtonOptBestDruck->OnClick = [this] { SpeedButtonOptBestDruckClick(); };
    PanelOptBestAus->Hide();

    // The sheet area's 260 pixels are part of the panel height used after an evaluation.
    PanelBlattOptBest = ui::NewPanel(PanelOptBest, QStringLiteral("PanelBlattOptBest"), alTop, 260);
    PanelBlattOptBest->SetColor(Qt::white);
    // BlattOptBest, docked left, holds the base data. BlattOptBest1, filling the rest, holds the
    // optimum. The first stays hidden until an evaluation shows it.
    BlattOptBest = new TBlatt(PanelBlattOptBest);
    BlattOptBest->setObjectName(QStringLiteral("BlattOptBest"));
    ui::SetAlign(BlattOptBest, alLeft);
    BlattOptBest->hide();
    BlattOptBest1 = new TBlatt(PanelBlattOptBest);
    BlattOptBest1->setObjectName(QStringLiteral("BlattOptBest1"));
    ui::SetAlign(BlattOptBest1, alClient);
    PanelBlattOptBest->OnResize = [this] { PanelBlattOptBestResize(); };
    PanelBlattOptBest->Hide();
}

// Maps a 1-based field number to its edit. Numbers outside 1..7 give nullptr, and the callers here
// dereference the result unchecked.
TEdit* TFormBeschaffung::OptBestEdit(int field) const
{
    TEdit* const edits[] = {EditOptBestEin1, EditOptBestEin2, EditOptBestEin3, EditOptBestEin4,
                            EditOptBestEin5, EditOptBestEin6, EditOptBestEin7};
    return field >= 1 && field <= 7 ? edits[field - 1] : nullptr;
}

TLabel* TFormBeschaffung::OptBestLabel(int field) const
{
    TLabel* const labels[] = {LabelOptBestEin1, LabelOptBestEin2, LabelOptBestEin3,
                              LabelOptBestEin4, LabelOptBestEin5, LabelOptBestEin6,
                              LabelOptBestEin7};
    return field >= 1 && field <= 7 ? labels[field - 1] : nullptr;
}

// The four discount values map to the discount edits. Every other OptField value counts as a
// 0-based index into the seven inputs, so value k yields EditOptBestEin(k+1), or nullptr outside
// 0..6.
QWidget* TFormBeschaffung::optBestFieldWidget(OptField field) const
{
    switch (field) {
    case OptField::Rabatt1:
        return EditRabatt1;
    case OptField::Rabatt1a:
        return EditRabatt1a;
    case OptField::Rabatt2:
        return EditRabatt2;
    case OptField::Rabatt2a:
        return EditRabatt2a;
    default:
        return OptBestEdit(int(field) + 1);
    }
}

// --- opening and the model choice ------------------------------------------------------

void TFormBeschaffung::ButtonOptBestClick()
{
    HideAllPanels();
    // The results of an earlier evaluation lie inside the panel, above the entry.
    hideOptResults();
    for (TEdit* e : {EditRabatt1, EditRabatt1a, EditRabatt2, EditRabatt2a})
        e->SetText(QStringLiteral(" "));
    for (TCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        b->SetChecked(false);
    // CheckBox1 is now unticked, so the dependent box goes out of view again.
    CheckBox2->Hide();
    // With all four boxes cleared, the model is chosen for no restrictions. The widget it returns
    // is ignored, since the focus goes to the first field below.
    SetupOptModel();
    ResetOptResults(Besch.OptBest);
    // This runs after SetupOptModel, which may have just stored the old texts of fields it hid in
    // optHiddenText. Clearing here keeps a previous session's figures from coming back when a box
    // is ticked.
    for (int field = 1; field <= 7; ++field) {
        OptBestEdit(field)->SetText(QString());
        optHiddenText[field - 1].clear();
    }
    // Overrides any height SetupOptModel set, so the panel shows the title and the input rows
    // only.
    PanelOptBest->SetHeight(PanelOptBestTitel->Height() + PanelOptBestEin->Height() + 2);
    PanelOptBest->Show();
    EditOptBestEin1->SetFocus();
}

QWidget* TFormBeschaffung::SetupOptModel()
{
    // Applies the model chosen from the four ticks to the form: which restriction fields show,
    // whether the discount panel and service-level button appear, and the memo and grid title. It
    // returns the first widget that became visible.
    OptBestState& s = Besch.OptBest;
    QWidget* shown = nullptr;  // the first field the model shows anew
    const bool discountWasHidden = PanelRabatt->isHidden();
    PanelOptBest->Show();
    PanelOptBestEin->Show();
    // The free function picks the model from the ticks and the previous model; this member only
    // applies its result.
    const OptModelSetup setup = ::SetupOptModel(
        {CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked(), CheckBox4->Checked()},
        s.OptModel, Besch.BeschCurrencySign);
    s.OptModel = setup.model;
    // What a hidden restriction field holds is not the user's (an evaluation
    // reads it as 0); what a shown one holds is.
    std::array<bool, 8> wasHidden{};
    for (int field : {3, 6, 7})
        wasHidden[field] = OptBestEdit(field)->isHidden();
    // All three are shown first and the loop below hides the unused ones. Their visibility
    // afterwards therefore depends only on the setup, not on the previous state.
    for (int field : {3, 6, 7}) {
        OptBestLabel(field)->Show();
        OptBestEdit(field)->Show();
    }
    PanelRabatt->Hide();
    BitBtnOptBestServicegrad->Hide();
    BitBtnOptBestGrafik->Show();
    Memo->LinesClear();
    s.OutsideStoreOn = setup.outsideStoreOn;
    PanelOptBest->SetHeight(PanelOptBestTitel->Height() + PanelOptBestEin->Height() + 2);
    // For a model outside 1..12 all three fields stay shown, the discount panel stays hidden and
    // the memo stays empty.
    if (setup.model >= 1 && setup.model <= 12) {
        const std::pair<int, bool> fields[] = {
            {3, setup.capacityField}, {6, setup.outsideRateField}, {7, setup.backorderRateField}};
        for (const auto& [field, used] : fields) {
            TEdit* edit = OptBestEdit(field);
            QString& kept = optHiddenText[field - 1];
            // Trace for field 6: unticking hides it, stores its text in kept and empties the edit;
            // ticking again restores that text and makes it the returned widget if none came
            // before. A field that stays shown and used keeps its text, and its stored copy is
            // dropped.
            if (used) {
                // The restriction ticked again: its figure as typed before,
                // whatever happened while it was hidden.
                if (wasHidden[field]) {
                    edit->SetText(kept);
                    if (!shown)
                        shown = edit;
                }
                kept.clear();
                continue;
            }
            // A field that was already hidden keeps its stored text; its edit was emptied when it
            // was hidden.
            if (!wasHidden[field])
                kept = edit->Text();
            OptBestLabel(field)->Hide();
            edit->Hide();
            edit->SetText(QString());
        }
        BitBtnOptBestServicegrad->SetVisible(setup.serviceButton);
        if (setup.discountPanel) {
            // With discounts, the height is discount panel + title + input rows + 2.
            PanelOptBest->SetHeight(PanelRabatt->Height() + PanelOptBestTitel->Height() +
                                    PanelOptBestEin->Height() + 2);
            PanelRabatt->Show();
            LabelRabatt0a->SetCaption(setup.discountPriceCaption);
            // Restriction fields 3, 6 and 7 take precedence; the discount panel's first edit is
            // returned only if none of them appeared.
            if (discountWasHidden && !shown)
                shown = EditRabatt1;
        }
        PanelStringGridTitel->SetCaption(setup.gridTitle);
        Memo->SetLines(setup.memo);
    }
    Memo->Show();
    return shown;
}

// A tick that shows a field gives it the keys; one that hides fields
// starts again at the first figure.
void TFormBeschaffung::focusOptFieldShown(QWidget* shown)
{
    ui::SetFocusTo(shown ? shown : EditOptBestEin1);
}

void TFormBeschaffung::CheckBox1Click()
{
    // Unticking CheckBox1 also unticks CheckBox2 before the model is set up, so outside storage
    // never counts without the capacity limit.
    if (CheckBox1->Checked()) {
        CheckBox2->Show();
    } else {
        CheckBox2->SetChecked(false);
        CheckBox2->Hide();
    }
    focusOptFieldShown(SetupOptModel());
}

void TFormBeschaffung::CheckBox2Click()
{
    focusOptFieldShown(SetupOptModel());
}

void TFormBeschaffung::CheckBox3Click()
{
    // Boxes 3 and 4 only need the model set up again, which is CheckBox2's handler.
    CheckBox2Click();
}

void TFormBeschaffung::CheckBox4Click()
{
    CheckBox2Click();
}

// --- Enter moves on -----------------------------------------------------------------------

void TFormBeschaffung::EditOptBestEinKeyPress(int field, QChar& key)
{
    // Enter moves to the next visible input after this one. For example, from field 5 with 6 and 7
    // hidden, it goes to EditRabatt1 when the discount panel shows, else to the evaluation button.
    QWidget* next = nullptr;
    for (int f = field + 1; f <= 7 && !next; ++f)
        if (OptBestEdit(f)->Visible())
            next = OptBestEdit(f);
    if (!next)
        next = field >= 5 && PanelRabatt->Visible() ? static_cast<QWidget*>(EditRabatt1)
                                                    : BitBtnOptBest;
    ui::FocusOnEnter(next, key);
}

void TFormBeschaffung::EditRabatt1KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditRabatt1a, key);
}

void TFormBeschaffung::EditRabatt1aKeyPress(QChar& key)
{
    ui::FocusOnEnter(EditRabatt2, key);
}

void TFormBeschaffung::EditRabatt2KeyPress(QChar& key)
{
    ui::FocusOnEnter(EditRabatt2a, key);
}

void TFormBeschaffung::EditRabatt2aKeyPress(QChar& key)
{
    ui::FocusOnEnter(BitBtnOptBest, key);
}

// --- evaluation and new input ----------------------------------------------------------------

void TFormBeschaffung::BitBtnOptBestClick()
{
    OptBestState& s = Besch.OptBest;
    std::array<QString, OptFieldCount> texts;
    for (int i = 0; i < OptFieldCount; ++i)
        texts[i] = static_cast<TEdit*>(optBestFieldWidget(OptField(i)))->Text();
    // The check may rewrite the texts. Only the edits whose text differs afterwards are written
    // back in the loop below.
    const std::optional<OptInputError> error = CheckOptInputs(s, texts);
    for (int i = 0; i < OptFieldCount; ++i) {
        auto* edit = static_cast<TEdit*>(optBestFieldWidget(OptField(i)));
        if (edit->Text() != texts[i])
            edit->SetText(texts[i]);
    }
    if (error) {
        // The refused figure is offered for typing over after the message.
        ui::ShowMessage(error->message);
        if (error->focus)
            ui::SetFocusTo(optBestFieldWidget(*error->focus));
        return;
    }
    // The model is evaluated into the state first. refuseOptTexts then checks the figures it would
    // show, and on refusal the input panel stays as it is.
    const OptEvaluationView view = EvaluateOptModel(s);
    if (refuseOptTexts())
        return;

    // With the heights set at build time this is 260 + 25 + 38 + 2 = 325.
    PanelOptBest->SetHeight(PanelBlattOptBest->Height() + PanelOptBestTitel->Height() +
                            PanelOptBestAus->Height() + 2);
    PanelOptBestEin->Hide();
    PanelRabatt->Hide();
    PanelOptBestAus->Show();
    PanelBlattOptBest->Show();

    Memo->Hide();
    // Every evaluation starts in the views it shows: the optimum with the
    // cost components.
    BitBtnOptBestDetail->SetCaption(kOptCaptionTotal);
    BitBtnOptBestDetail->SetVisible(view.detailButton);
    BitBtnBMKostVergl->SetCaption(kOptCaptionComparison);
    BitBtnBMKostVergl->SetVisible(view.comparisonButton);
    // Base data on the left, the optimum beside it; model 1 has one sheet.
    const bool oneSheet = s.OptModel == 1;
    ui::SetAlign(BlattOptBest, oneSheet ? alClient : alLeft);
    if (!oneSheet)
        BlattOptBest->resize(PanelBlattOptBest->Width() / 2, BlattOptBest->height());
    BlattOptBest->show();
    BlattOptBest1->setVisible(!oneSheet);
    // This may change the comparison button set above and resize the base sheet to the model's
    // width.
    WriteOptimumSheets();
    ShowOptCostTable();
    PanelStringGrid->Show();
    StringGrid->Show();
    // "Auswertung" went with the input panel; keep the focus in the output.
    ui::FocusFirstIn(PanelOptBestAus);
}

// The sheets and the cost table of the evaluated model as they would be
// shown: with a figure past the digits held none of them is shown, the
// entry stays as typed, the focus in its largest figure.
bool TFormBeschaffung::refuseOptTexts()
{
    // Returns true when any figure in the base and optimum sheets, the print lists or, for models
    // 1..12, the cost table cannot be held.
    OptBestState& s = Besch.OptBest;
    // The sheets and the table keep figures of their own in the state
    // (chart samples, model 2's capacity row): a copy is checked, the
    // state is written again when the results are shown.
    OptBestState probe = s;
    const OptSheets sheets =
        ::WriteOptimumSheets(probe, PanelStringGridTitel->Caption(), Besch.BeschCurrencySign);
    QStringList texts;
    for (const OptSheet* sheet : {&sheets.base, &sheets.optimum})
        for (const OptSheetText& t : sheet->texts)
            texts << t.text;
    texts << sheets.printList1 << sheets.printList2;
    if (probe.OptModel >= 1 && probe.OptModel <= 12)
        for (const QStringList& row : CostTableOfModel(probe).cells)
            texts << row;
    QList<TEdit*> fields;
    for (int i = 0; i < OptFieldCount; ++i)
        fields << static_cast<TEdit*>(optBestFieldWidget(OptField(i)));
    // LargestBeschFigureField chooses, among all input edits, the one that gets the focus on
    // refusal.
    return ui::RefuseDigitsNotHeld(texts, LargestBeschFigureField(fields));
}

void TFormBeschaffung::hideOptResults()
{
    // Hides the discount panel along with the result widgets. SetupOptModel shows it again when
    // the model needs it.
    for (QWidget* w : std::initializer_list<QWidget*>{
             PanelRabatt, PanelBlattOptBest, BitBtnBMKostVergl, PanelOptBestAus, BlattOptBest1,
             BlattOptBest, BitBtnOptBestDetail, PanelStringGrid})
        w->hide();
}

void TFormBeschaffung::BitBtnOptBestNeuClick()
{
    // Unlike ButtonOptBestClick, this keeps the typed figures and ticks and only returns to the
    // entry. The height set here may be enlarged by SetupOptModel if the model uses discounts.
    PanelOptBest->SetHeight(PanelOptBestTitel->Height() + PanelOptBestEin->Height() + 2);
    hideOptResults();
    SetupOptModel();
    PanelOptBestEin->Show();
    EditOptBestEin1->SetFocus();
    // Resets the state's capacity flag before the next evaluation.
    Besch.OptBest.CapExceeded = false;
}

// --- result sheets ---------------------------------------------------------------------------

void TFormBeschaffung::WriteOptimumSheets()
{
    // This call writes into Besch.OptBest itself, unlike the copy checked in refuseOptTexts.
    const OptSheets sheets = ::WriteOptimumSheets(Besch.OptBest, PanelStringGridTitel->Caption(),
                                                  Besch.BeschCurrencySign);
    BitBtnGesamt->SetVisible(sheets.sheetButtons);
    BitBtnEin->SetVisible(sheets.sheetButtons);
    if (sheets.comparisonButton)
        BitBtnBMKostVergl->SetVisible(*sheets.comparisonButton);
    // The model's width holds while both sheets stand side by side.
    const int width = OptSheetWidthFor(sheets.baseWidth, Width());
    if (width > 0 && BlattOptBest->isVisible() && BlattOptBest1->isVisible())
        BlattOptBest->resize(width, BlattOptBest->height());
    DrawOptSheet(*BlattOptBest, sheets.base);
    DrawOptSheet(*BlattOptBest1, sheets.optimum);
    // PrintList2 is replaced only when the sheets write it; otherwise it keeps its earlier
    // content.
    PrintList1 = sheets.printList1;
    if (sheets.writesList2)
        PrintList2 = sheets.printList2;
}

// Shows the base data alone across the whole sheet panel. BitBtnOptBestClick restores the
// side-by-side layout for two-sheet models.
void TFormBeschaffung::BitBtnEinClick()
{
    BlattOptBest1->hide();
    ui::SetAlign(BlattOptBest, alClient);
    BlattOptBest->show();
    WriteOptimumSheets();
}

// Shows the optimum alone. BlattOptBest1 fills the panel because it is client-aligned.
void TFormBeschaffung::BitBtnGesamtClick()
{
    BlattOptBest->hide();
    BlattOptBest1->show();
    WriteOptimumSheets();
}
