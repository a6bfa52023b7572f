// The article file's records on TFormAbsatz: a new file, records entered,
// shown and changed through the record panel, records deleted by number.
// A record is written only when the user confirms the panel.
#include "costs/absatzmittler.h"

#include "costs/ResultsHeld.h"
#include "rtl/Format.h"
#include "rtl/Paths.h"
#include "rtl/TypedFigure.h"
#include "shared/RecordNumber.h"
#include "ui/ControlBuilders.h"
#include "ui/TypedWork.h"

#include <QStyle>

#include <cmath>
#include <limits>

namespace {

// One text serves the record-number prompts and the field errors; SaveArticleEntry adds the rule
// of the field that was refused.
const QString kSatzInputError = QStringLiteral("Fehler bei der Eingabe\nBitte korrigieren!");

// An amount of the record panel; a blank field counts as 0.
bool SatzAmount(const QString& text, double& value)
{
    // Trimming makes a field of spaces count as blank, so "   " gives 0 and true.
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    // A text that parses to infinity or NaN is refused like one that does not parse; "abc" also
    // gives false.
    return rtl::TryStrToFloat(t, value) && std::isfinite(value);
}

}  // namespace

// Builds the hidden record panel, aligned left with a width of 560. showRecordPanel fills and
// shows it; closeRecordPanel hides it and brings back the article menu.
void TFormAbsatz::buildRecordPanel()
{
    PanelSatz = ui::NewPanel(this, QStringLiteral("PanelSatz"), alLeft);
    PanelSatz->SetWidth(560);
    auto label = [this](const QString& name, const QString& caption, int left, int top, int width) {
        TLabel* l = ui::NewControl<TLabel>(PanelSatz, name);
        l->SetAutoSize(false);
        l->SetBounds(left, top, width, 18);
        l->SetCaption(caption);
        return l;
    };
    auto edit = [this](const QString& name, int top) {
        TEdit* e = ui::NewControl<TEdit>(PanelSatz, name);
        e->SetBounds(300, top, 240, 23);
        return e;
    };
    LabelSatz = label(QStringLiteral("LabelSatz"), QStringLiteral("Datensatz Nr. "), 10, 10, 100);
    // The number caption is empty until showRecordPanel writes the record number. SaveArticleEntry
    // reads it back with toInt as the number to store the record under.
    LabelNr = label(QStringLiteral("LabelNr"), QString(), 112, 10, 80);
    // The file name caption shows which article file the record goes to.
    LabelDatei = label(QStringLiteral("LabelDatei"), QString(), 10, 32, 540);
    Label1Satz = label(QStringLiteral("Label1Satz"),
                       QStringLiteral("Artikelnummer bzw. Artikelbezeichnung: "), 10, 63, 285);
    Label2Satz = label(QStringLiteral("Label2Satz"), QStringLiteral("Absatz pro Periode (Stück):"),
                       10, 93, 285);
    // The price caption is replaced in showRecordPanel by one with the currency suffix.
    Label3Satz = label(QStringLiteral("Label3Satz"), QStringLiteral("Verkaufspreis je Stück "), 10,
                       123, 285);
    Label4Satz = label(QStringLiteral("Label4Satz"), QStringLiteral("Variable Kosten je Stück "),
                       10, 153, 285);
    // All edits start at left 300 with a width of 240, 30 pixels apart (60 to 150); their labels
    // sit 3 pixels lower.
    Edit1Satz = edit(QStringLiteral("Edit1Satz"), 60);
    Edit2Satz = edit(QStringLiteral("Edit2Satz"), 90);
    Edit3Satz = edit(QStringLiteral("Edit3Satz"), 120);
    Edit4Satz = edit(QStringLiteral("Edit4Satz"), 150);
    BitBtnSatzWeiter =
        ui::NewButton<TBitBtn>(PanelSatz, QStringLiteral("BitBtnSatzWeiter"),
                               QStringLiteral("weitere Datensätze eingeben"), 10, 190, 210, 27);
    BitBtnSatzEnde =
        ui::NewButton<TBitBtn>(PanelSatz, QStringLiteral("BitBtnSatzEnde"),
                               QStringLiteral("Datenübernahme beenden"), 226, 190, 190, 27);
    BitBtnSatzEnde->SetGlyph(ui::StandardIcon(QStyle::SP_DialogApplyButton));
    BitBtnSatzAbbruch = ui::NewButton<TBitBtn>(PanelSatz, QStringLiteral("BitBtnSatzAbbruch"),
                                               QStringLiteral("Abbruch"), 422, 190, 118, 27);
    BitBtnSatzAbbruch->SetGlyph(ui::StandardIcon(QStyle::SP_DialogCancelButton));
    PanelSatz->Hide();

    // Enter moves on as Tab does: name, quantity, price, cost, then the
    // button that stores the record and offers the next.
    const std::pair<TEdit*, QWidget*> enterMoves[] = {{Edit1Satz, Edit2Satz},
                                                      {Edit2Satz, Edit3Satz},
                                                      {Edit3Satz, Edit4Satz},
                                                      {Edit4Satz, BitBtnSatzWeiter}};
    for (const auto& [from, to] : enterMoves)
        from->OnKeyPress = [to = to](QChar& key) { ui::FocusOnEnter(to, key); };
    BitBtnSatzWeiter->OnClick = [this] { BitBtnSatzWeiterClick(); };
    BitBtnSatzEnde->OnClick = [this] { BitBtnSatzEndeClick(); };
    BitBtnSatzAbbruch->OnClick = [this] { BitBtnSatzAbbruchClick(); };
}

// --- file and records --------------------------------------------------------------

void TFormAbsatz::NewArticleFile()
{
    // The save dialog takes its title from the open dialog and starts in the sales folder with no
    // name filled in.
    SaveDialog1.Title = OpenDialog1.Title;
    SaveDialog1.InitialDir = Absatz.AbsatzFolder;
    SaveDialog1.FileName.clear();
    SaveDialog1.DefaultExt = QStringLiteral("udb");
    SaveDialog1.Filter = QStringLiteral("Umsatz-Deckungsbeitrag|*.udb");
    if (!SaveDialog1.Execute())
        return;
    // The save dialog has asked before overwriting an existing file.
    const QString name = SaveDialog1.FileName;
    // The new file is written with an empty list of articles. If this fails, the previous file and
    // fixed costs stay as they were.
    if (!WriteArticleFile(name, {})) {
        ui::ShowMessage(QStringLiteral("Datei wurde nicht gespeichert!"));
        return;
    }
    Umsatz.ArticleFileName = name;
    Umsatz.ArticleFileOpen = true;
    // A new assortment: its fixed costs are asked, with no figure of another.
    Umsatz.FixedCostsSet = false;
    Umsatz.FixedCosts = 0;
    // A yes opens the record panel. AppendArticle reads the still empty file, so the first record
    // gets number 1.
    if (ui::ConfirmYesNo(QStringLiteral("Es wurde eine neue Datei mit dem Namen \n") + name +
                         QStringLiteral(" \nangelegt. Die neue Datei enthält noch keine "
                                        "Datensätze.\nWollen Sie jetzt Datensätze eingeben ?")))
        AppendArticle();
}

// Opens a blank record with the next free number: with 4 records in the file, the panel shows 5. A
// file that cannot be read ends here with its message.
void TFormAbsatz::AppendArticle()
{
    QList<TArtikelSatz> articles;
    if (!readArticles(articles))
        return;
    showRecordPanel(int(articles.size()) + 1, TArtikelSatz{});
    // The amounts start as formatted zeros: the quantity with no decimals, price and cost with
    // two.
    Edit2Satz->SetText(rtl::Format(QStringLiteral("%6.0n"), {0.0}));
    Edit3Satz->SetText(rtl::Format(QStringLiteral("%7.2n"), {0.0}));
    Edit4Satz->SetText(rtl::Format(QStringLiteral("%7.2n"), {0.0}));
}

void TFormAbsatz::ChangeArticle()
{
    QList<TArtikelSatz> articles;
    if (!readArticles(articles))
        return;
    // A negative number means the prompt was cancelled. The upper bound of the prompt is the
    // largest int, so the check against the file's size follows here.
    const int no =
        AskRecordNumber(QStringLiteral("ÄNDERN"),
                        QStringLiteral("Geben Sie die Nummer des zu ändernden Datensatzes ein: "),
                        std::numeric_limits<int>::max(), kSatzInputError);
    if (no < 0)
        return;
    // With 3 records, an entry of 0 or 5 gets the not-found message naming the number and the
    // count 3.
    if (no < 1 || no > articles.size()) {
        ui::ShowMessage(RecordNotFoundMessage(no, int(articles.size())));
        return;
    }
    const TArtikelSatz& a = articles[no - 1];
    showRecordPanel(no, a);
    // The stored amounts are shown as entry texts, so saving without changes writes the same
    // figures back under the same number.
    Edit2Satz->SetText(rtl::EntryFigureText(a.Quantity, 0));
    Edit3Satz->SetText(rtl::EntryFigureText(a.UnitPrice, 0));
    Edit4Satz->SetText(rtl::EntryFigureText(a.VariableUnitCost, 0));
}

// Shows the numbered list first, so the number can be read off it. Then it asks for the number,
// checks it against the count and confirms with the article's name before deleting.
void TFormAbsatz::DeleteArticle()
{
    QList<TArtikelSatz> articles;
    if (!readArticles(articles))
        return;
    showGridTable(ArticleListTable(articles));
    const int no = AskRecordNumber(QStringLiteral("Löschen"),
                                   QStringLiteral("Nummer des zu löschenden Datensatzes: "),
                                   std::numeric_limits<int>::max(), kSatzInputError);
    if (no < 0)
        return;
    if (no < 1 || no > articles.size()) {
        ui::ShowMessage(RecordNotFoundMessage(no, int(articles.size())));
        return;
    }
    if (!ConfirmRecordDelete(no, articles[no - 1].Name))
        return;
    // The list is drawn again whether or not the delete succeeded; only the message that follows
    // differs.
    const bool deleted = DeleteArticleRecord(Umsatz.ArticleFileName, no);
    // The message stands over the list as the file holds it now.
    ShowArticleList();
    ui::ShowMessage(deleted ? QStringLiteral("Löschung durchgeführt.")
                            : QStringLiteral("Löschung konnte nicht\n durchgeführt werden."));
}

// --- the record panel ----------------------------------------------------------------

void TFormAbsatz::showRecordPanel(int no, const TArtikelSatz& article)
{
    // The menu is hidden and the article panel shrunk to its title plus 2, so that only the record
    // panel is seen.
    PanelUmsatzEin->Hide();
    PanelUBR->SetHeight(PanelUBRTitel->Height() + 2);
    // The caption carries the record number to SaveArticleEntry.
    LabelNr->SetCaption(QString::number(no));
    LabelDatei->SetCaption(Umsatz.ArticleFileName);
    Label3Satz->SetCaption(QStringLiteral("Verkaufspreis je Stück ") + Absatz.AbsatzCurrencySuffix);
    // Only the name comes from the article; each caller fills the three amounts afterwards in its
    // own format.
    Edit1Satz->SetText(article.Name);
    PanelSatz->Show();
    Edit1Satz->SetFocus();
}

void TFormAbsatz::closeRecordPanel()
{
    PanelSatz->Hide();
    // Clearing the choice lets the same menu item be picked again; RadioGroupUmsatzClick ignores
    // the index of -1.
    RadioGroupUmsatz->SetItemIndex(-1);
    // The article panel gets back its title-plus-menu height: 25 + 122 + 2 = 149.
    PanelUBR->SetHeight(PanelUmsatzEin->Height() + PanelUBRTitel->Height() + 2);
    PanelUmsatzEin->Show();
}

// Checks the three amounts in turn and stops at the first one refused, with the focus on it. It
// then builds the record, refuses an empty one or one whose list line holds figures too large, and
// writes it under the panel's number. It returns true only when the record is stored.
bool TFormAbsatz::SaveArticleEntry()
{
    TEdit* amounts[] = {Edit2Satz, Edit3Satz, Edit4Satz};
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The quantity is a whole number of pieces; no figure is negative.
        const bool ok = SatzAmount(amounts[i]->Text(), values[i]) && values[i] >= 0 &&
                        (i > 0 || values[i] == std::trunc(values[i]));
        if (!ok) {
            // The message names the field with the keys and what it takes.
            const char* fields[] = {"Absatz pro Periode (Stück): eine ganze Zahl ab 0",
                                    "Verkaufspreis je Stück: eine Zahl ab 0",
                                    "Variable Kosten je Stück: eine Zahl ab 0"};
            amounts[i]->SetFocus();
            ui::ShowMessage(kSatzInputError + u'\n' + QString::fromUtf8(fields[i]));
            return false;
        }
        // A blank field that passes is shown as "0". Fields before a refused one have already been
        // rewritten.
        if (amounts[i]->Text().trimmed().isEmpty())
            amounts[i]->SetText(QStringLiteral("0"));
    }
    TArtikelSatz a;
    a.Name = Edit1Satz->Text();
    a.Quantity = values[0];
    a.UnitPrice = values[1];
    a.VariableUnitCost = values[2];
    // A record of nothing is no article: the file would not open again.
    if (ArticleRecordEmpty(a)) {
        ui::ShowMessage(ArticleEmptyRecordText(LabelNr->Caption().toInt()) +
                        QStringLiteral("\nBitte Daten eingeben oder „Abbruch“ wählen."));
        Edit1Satz->SetFocus();
        return false;
    }
    // The derived figures are filled in before the size check, so the check sees the article's
    // whole list line.
    DeriveArticleFigures(a);
    // Figures the article's line would show beyond what is held: refused
    // before the file is written.
    if (RefuseResultsNotHeld({ArticleListTable({a})},
                             LargestFigureField({Edit2Satz, Edit3Satz, Edit4Satz})))
        return false;
    // The number is the one the panel was opened with: count + 1 when appending, the chosen record
    // when changing.
    if (!StoreArticleRecord(Umsatz.ArticleFileName, LabelNr->Caption().toInt(), a)) {
        ui::ShowMessage(QStringLiteral("Datei wurde nicht gespeichert!"));
        return false;
    }
    ui::MarkWorkKept(this);
    return true;
}

void TFormAbsatz::BitBtnSatzWeiterClick()
{
    // After a stored record the panel opens again, blank with the next number; if the record is
    // refused, the typed figures stay.
    if (SaveArticleEntry())
        AppendArticle();
}

void TFormAbsatz::BitBtnSatzEndeClick()
{
    // The panel closes only when the record has been stored; if it was refused, the panel stays
    // open for a correction.
    if (SaveArticleEntry())
        closeRecordPanel();
}

// The figures typed into the panel go unsaved: asked first, as every
// start-over is.
void TFormAbsatz::BitBtnSatzAbbruchClick()
{
    // A no keeps the panel and its typed figures.
    if (!ui::ConfirmStartOver(this))
        return;
    closeRecordPanel();
}
