// "Umsatzdeckungsbeitragsrechnung", the article analysis of TFormAbsatz:
// its panel, the choice of the article file, the unordered list, the four
// analyses with their groups and summary, print and charts.
#include "costs/absatzmittler.h"

#include "costs/U_AnalyseGrid.h"
#include "costs/umsatz_Charts.h"

#include "rtl/Format.h"
#include "rtl/HeldDigits.h"
#include "rtl/Paths.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"
#include "rtl/TypedFigure.h"
#include "shell/Kurs03.h"
#include "shell/ModuleNo.h"
#include "shell/diagramme.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"
#include "ui/Help.h"

#include <QStyle>

namespace {

const QString kUbrTitle = QStringLiteral("Umsatzdeckungsbeitragsrechnung");
const QString kUbrFilter = QStringLiteral("Umsatz-Deckungsbeitrag|*.udb");

// Analysis items of RadioGroupDBU.
enum UbrItem { UbrTurnover = 0, UbrMargin = 1, UbrRatioList = 2, UbrProfit = 3 };

// The statement's texts with these fixed costs: none may show digits the
// program does not hold.
bool UbrStatementShowsDigitsNotHeld(const QList<TArtikelSatz>& articles, double fixedCosts)
{
    // The statement is built with true as its third argument. Its print list, every grid row and
    // every sheet text are then collected into one list for the digit check.
    const ProfitStatement p = ProfitStatementOf(articles, fixedCosts, true);
    QStringList texts = p.PrintList;
    for (const QStringList& row : p.Grid.rows)
        texts << row;
    for (const AbcSheetText& t : p.Sheet)
        texts << t.Text;
    return rtl::AnyShowsDigitsNotHeld(texts);
}

}  // namespace

// --- panel ----------------------------------------------------------------------

void TFormAbsatz::buildArticlePanel()
{
    // The height of 150 is only the start; the handlers set the title plus one area plus 2, that
    // is 25 + 122 + 2 = 149.
    PanelUBR = ui::NewPanel(this, QStringLiteral("PanelUBR"), alTop, 150);
    PanelUBR->SetHelpContext(130);
    PanelUBR->SetBevelOuter(bvNone);
    PanelUBRTitel = ui::NewPanel(PanelUBR, QStringLiteral("PanelUBRTitel"), alTop, 25);
    PanelUBRTitel->SetCaption(kUbrTitle);

    // Both areas are as high, so either fits the panel's height.
    constexpr int areaHeight = 122;
    PanelUmsatzAus = ui::NewPanel(PanelUBR, QStringLiteral("PanelUmsatzAus"), alTop, areaHeight);
    PanelUBRDruck = ui::NewPanel(PanelUmsatzAus, QStringLiteral("PanelUBRDruck"), alRight);
    PanelUBRDruck->SetWidth(110);
    SpeedButtonDruckUmsatz =
        ui::NewButton<TSpeedButton>(PanelUBRDruck, QStringLiteral("SpeedButtonDruckUmsatz"),
                                    QStringLiteral("Drucken"), 8, 4, 94, 27);
    // The lambda's template parameter is deduced from the member it is given, so one helper builds
    // speed buttons, bit buttons and plain buttons, all with a height of 27.
    auto aus = [this]<class B>(B*& button, const char* name, const char* caption, int left, int top,
                               int width) {
        button = ui::NewButton<B>(PanelUmsatzAus, QString::fromLatin1(name),
                                  QString::fromUtf8(caption), left, top, width, 27);
    };
    aus(SpeedButton11, "SpeedButton11", "Auswahlmenü", 4, 4, 110);
    aus(BitBtn8, "BitBtn8", "Fixkosten", 118, 4, 100);
    aus(SpeedButton13, "SpeedButton13", "Grafik", 222, 4, 80);
    aus(BitBtn10, "BitBtn10", "Sortiment", 4, 36, 110);
    aus(ButtonZusammen, "ButtonZusammen", "Zusammenfassung", 118, 36, 184);
    aus(ButtonDetail, "ButtonDetail", "Detailausgabe", 4, 68, 110);
    // The group buttons A, B and C sit in this panel, which stays hidden until "Detailausgabe" is
    // pressed.
    PanelDBUFall = ui::NewControl<TPanel>(PanelUmsatzAus, QStringLiteral("PanelDBUFall"));
    PanelDBUFall->SetBounds(118, 66, 184, 31);
    LabelGruppe = ui::NewControl<TLabel>(PanelDBUFall, QStringLiteral("LabelGruppe"));
    LabelGruppe->SetBounds(6, 7, 60, 18);
    LabelGruppe->SetCaption(QStringLiteral("Gruppe: "));
    ButtonA = ui::NewButton<TButton>(PanelDBUFall, QStringLiteral("ButtonA"), QStringLiteral("A"),
                                     70, 3, 34);
    ButtonB = ui::NewButton<TButton>(PanelDBUFall, QStringLiteral("ButtonB"), QStringLiteral("B"),
                                     108, 3, 34);
    ButtonC = ui::NewButton<TButton>(PanelDBUFall, QStringLiteral("ButtonC"), QStringLiteral("C"),
                                     146, 3, 34);
    PanelDBUFall->Hide();
    // The item indices 0 to 3 match UbrItem. RadioGroupDBUClick makes the sort key from them: '1'
    // + index.
    RadioGroupDBU =
        ui::NewRadioGroup(PanelUmsatzAus, QStringLiteral("RadioGroupDBU"),
                          QStringLiteral("jeweils fallende Sortierung nach: "), 1,
                          {QStringLiteral("UMSATZ"), QStringLiteral("DECKUNGSBEITRÄGEN"),
                           QStringLiteral("DECKUNGSBEITRAG je UMSATZ    (DB*100/U)"),
                           QStringLiteral("GEWINNERMITTLUNG")});
    RadioGroupDBU->SetBounds(310, 2, 300, areaHeight - 6);
    RadioGroupDBU->SetItemIndex(0);
    PanelUmsatzAus->Hide();

    PanelUmsatzEin = ui::NewPanel(PanelUBR, QStringLiteral("PanelUmsatzEin"), alTop, areaHeight);
    // The eight items, indices 0 to 7, are the cases in BitBtn4Click, in the same order.
    RadioGroupUmsatz = ui::NewRadioGroup(
        PanelUmsatzEin, QStringLiteral("RadioGroupUmsatz"),
        QStringLiteral("Bitte wählen Sie aus:  "), 2,
        {QStringLiteral("BEISPIELDATEN "), QStringLiteral("ARTIKELDATEI NEU ANLEGEN"),
         QStringLiteral("VORHANDENE ARTIKELDATEI BENUTZEN"),
         QStringLiteral("ARTIKEL EINGEBEN / HINZUFüGEN"), QStringLiteral("ARTIKEL LÖSCHEN"),
         QStringLiteral("ARTIKEL ANZEIGEN / ÄNDERN"),
         QStringLiteral("ARTIKELLISTE UNGEORDNET AUSGEBEN"),
         QStringLiteral("UMSATZ-DECKUNGSBEITRAGS-ANALYSE")});
    RadioGroupUmsatz->SetBounds(4, 2, 560, areaHeight - 6);
    SpeedButton2 = ui::NewSpeedButton(PanelUmsatzEin, QStringLiteral("SpeedButton2"), 576, 8, 27,
                                      QStringLiteral("Hilfe zur Umsatzdeckungsbeitragsrechnung"),
                                      ui::StandardIcon(QStyle::SP_DialogHelpButton));
    ui::MarkHelpButton(SpeedButton2);
    BitBtn4 = ui::NewButton<TBitBtn>(PanelUmsatzEin, QStringLiteral("BitBtn4"),
                                     QStringLiteral("Option ausführen"), 610, 8, 130, 27);
    // This button stays hidden; RadioGroupUmsatzClick calls its handler, so picking an item runs
    // it at once.
    BitBtn4->Hide();
    Panel1 = ui::NewControl<TPanel>(PanelUmsatzEin, QStringLiteral("Panel1"));
    Panel1->SetBounds(576, 44, 120, 35);
    Panel1->SetBevelOuter(bvNone);
    SpeedButton1 = ui::NewButton<TSpeedButton>(Panel1, QStringLiteral("SpeedButton1"),
                                               QStringLiteral("Drucken"), 0, 4, 110, 27);
    // The list print button is shown only by case 6, the unordered list.
    SpeedButton1->Hide();
    PanelUBR->Hide();

    RadioGroupUmsatz->OnClick = [this] { RadioGroupUmsatzClick(); };
    BitBtn4->OnClick = [this] { BitBtn4Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton11->OnClick = [this] { SpeedButton11Click(); };
    BitBtn8->OnClick = [this] { BitBtn8Click(); };
    SpeedButton13->OnClick = [this] { SpeedButton13Click(); };
    BitBtn10->OnClick = [this] { BitBtn10Click(); };
    ButtonZusammen->OnClick = [this] { ButtonZusammenClick(); };
    ButtonDetail->OnClick = [this] { ButtonDetailClick(); };
    ButtonA->OnClick = [this] { ButtonAClick(); };
    ButtonB->OnClick = [this] { ButtonBClick(); };
    ButtonC->OnClick = [this] { ButtonCClick(); };
    RadioGroupDBU->OnClick = [this] { RadioGroupDBUClick(); };
    SpeedButtonDruckUmsatz->OnClick = [this] { SpeedButtonDruckUmsatzClick(); };
}

// Opens the article menu with no item chosen, so the first pick runs its option.
void TFormAbsatz::ButtonUBRClick()
{
    HidePanels();
    HideResults();
    RadioGroupUmsatz->SetItemIndex(-1);
    PanelUBR->SetHeight(PanelUmsatzEin->Height() + PanelUBRTitel->Height() + 2);
    PanelUBR->Show();
    PanelUmsatzAus->Hide();
    PanelUmsatzEin->Show();
    showMemo(ArticleMemoText());
}

void TFormAbsatz::SpeedButton2Click()
{
    ui::InvokeHelp(HelpFile(), 130);
}

// --- choosing an option ---------------------------------------------------------------

void TFormAbsatz::RadioGroupUmsatzClick()
{
    // The index is -1 after a programmatic reset, and nothing is run then.
    if (RadioGroupUmsatz->ItemIndex() < 0)
        return;
    PanelStringGrid->Hide();
    PanelBlatt->Hide();
    BitBtn4Click();
}

void TFormAbsatz::BitBtn4Click()
{
    HideResults();
    SpeedButton1->Hide();
    PanelStringGrid->Hide();
    PanelBlatt->Hide();
    // The panel is sized for the output area even while the menu stays shown; both areas are 122
    // high, so the menu fits too.
    PanelUBR->SetHeight(PanelUmsatzAus->Height() + PanelUBRTitel->Height() + 2);
    PanelUBR->Show();
    const int item = RadioGroupUmsatz->ItemIndex();
    if (item < 0)
        return;
    // The title strip takes the chosen item's text.
    PanelUBRTitel->SetCaption(RadioGroupUmsatz->Items().value(item));
    switch (item) {
    case 0:
        // The example's fixed costs are set in advance and marked as set, so its analysis does not
        // ask for them.
        Umsatz.FixedCostsSet = true;
        Umsatz.FixedCosts = DemoFixedCosts;
        if (CopyDemoToTemp())
            ShowArticleList();
        break;
    case 1:
        NewArticleFile();
        break;
    case 2:
        OpenArticleFile();
        break;
    case 3:
        // Cases 3 to 6 need an article file. ensureArticleFile offers the open dialog when none is
        // open yet.
        if (ensureArticleFile())
            AppendArticle();
        break;
    case 4:
        if (ensureArticleFile())
            DeleteArticle();
        break;
    case 5:
        if (ensureArticleFile())
            ChangeArticle();
        break;
    case 6:
        if (ensureArticleFile()) {
            SpeedButton1->Show();
            ShowArticleList();
        }
        break;
    case 7: {
        // The analysis does not offer the dialog. It needs an open file that reads without error
        // and holds at least one article.
        if (!Umsatz.ArticleFileOpen) {
            ui::ShowMessage(QStringLiteral("Erst Datei öffnen!"));
            break;
        }
        QList<TArtikelSatz> articles;
        if (!readArticles(articles))
            break;
        if (articles.isEmpty()) {
            ui::ShowMessage(QStringLiteral("Datei ist leer!"));
            break;
        }
        startAnalysis();
        break;
    }
    default:
        break;
    }
}

bool TFormAbsatz::ensureArticleFile()
{
    // One message where no file comes: the dialog's own says what to do.
    return Umsatz.ArticleFileOpen ||
           OpenArticleFile(QStringLiteral("Erst Datei öffnen oder neu anlegen"));
}

// The example is copied first and only the copy is used, so the example
// itself is never changed; a failed copy keeps the file assigned before.
bool TFormAbsatz::CopyDemoToTemp()
{
    QByteArray bytes;
    const QString demo = rtl::JoinPath(Absatz.AbsatzFolder, DemoArticleFile);
    // A missing example file leaves the file assigned before in place and asks the user to open
    // one.
    if (!rtl::ReadFileBytes(demo, bytes)) {
        ui::ShowMessage(QStringLiteral("Pfad nicht richtig, bitte Datei selbst öffnen!"));
        return false;
    }
    const QString copy = rtl::JoinPath(Absatz.AbsatzFolder, DemoArticleCopy);
    // The example is read as an article file before the copy is written, so a damaged example
    // never overwrites the copy. The read error's message takes precedence over that of a failed
    // write.
    const ArticleFileRead demoRead = ReadArticleFile(demo);
    if (demoRead.Error || !rtl::WriteFileBytes(copy, bytes)) {
        ui::ShowMessage(demoRead.Error ? *demoRead.Error
                                       : QStringLiteral("Datei kann nicht gelesen werden\n"
                                                        "Dateistruktur falsch!"));
        return false;
    }
    Umsatz.ArticleFileName = copy;
    Umsatz.ArticleFileOpen = true;
    return true;
}

// The chosen file is read at once; one that is not an article file is
// refused and the file assigned before stays.
bool TFormAbsatz::OpenArticleFile(const QString& cancelMessage)
{
    OpenDialog1.InitialDir = Absatz.AbsatzFolder;
    OpenDialog1.FileName.clear();
    OpenDialog1.DefaultExt = QStringLiteral("udb");
    OpenDialog1.Filter = kUbrFilter;
    // Cancelling shows the caller's message, which ensureArticleFile uses to say what to do next.
    if (!OpenDialog1.Execute()) {
        ui::ShowMessage(cancelMessage);
        return false;
    }
    // The file is checked by reading it; its articles are read again later by each view.
    const ArticleFileRead read = ReadArticleFile(OpenDialog1.FileName);
    if (read.Error) {
        ui::ShowMessage(*read.Error);
        return false;
    }
    Umsatz.ArticleFileName = OpenDialog1.FileName;
    Umsatz.ArticleFileOpen = true;
    // The file holds no fixed costs: those of another file must not be
    // taken for it, so the next analysis asks for them.
    Umsatz.FixedCostsSet = false;
    Umsatz.FixedCosts = 0;
    ui::ShowMessage(QStringLiteral("Datei wurde geöffnet!"));
    return true;
}

bool TFormAbsatz::readArticles(QList<TArtikelSatz>& articles)
{
    // Every view reads the file again, so records stored through the record panel show at once. On
    // an error the message is shown and false returned.
    ArticleFileRead read = ReadArticleFile(Umsatz.ArticleFileName);
    if (read.Error) {
        ui::ShowMessage(*read.Error);
        return false;
    }
    articles = std::move(read.Articles);
    return true;
}

void TFormAbsatz::showGridTable(const KostenGridTable& table)
{
    // The title strip and the grid both come from the one table.
    PanelStringGridTitel->SetCaption(table.title);
    ShowGridTable(*StringGrid, table);
    // An article's whole name, however long.
    StringGrid->WidenColsToText();
    PanelStringGrid->Show();
    StringGrid->Show();
}

void TFormAbsatz::ShowArticleList()
{
    QList<TArtikelSatz> articles;
    if (!readArticles(articles))
        return;
    showGridTable(ArticleListTable(articles));
}

// The fixed costs are read as the fixed-cost fields of the topic read
// them; a text they refuse is refused with their message and asked again
// as typed. False on Cancel, with the fixed costs as they were.
bool TFormAbsatz::askFixedCostFigure(const QString& caption, const QString& prompt)
{
    QList<TArtikelSatz> articles;
    // With no file open, the statement is checked with no articles, so only the typed figure
    // itself can be too large.
    if (Umsatz.ArticleFileOpen)
        articles = ReadArticleFile(Umsatz.ArticleFileName).Articles;
    // The dialog opens with the current fixed costs as an entry text, and stays open with a
    // refused text as typed.
    QString text = rtl::EntryFigureText(Umsatz.FixedCosts, 0);
    // The refusal returns an empty text to accept. Otherwise it returns the fixed-cost check's
    // message, or the results-too-large message when the figure, or the profit statement built
    // with it, would show digits not held.
    const auto refusal = [&articles](const QString& typed) -> QString {
        if (const auto message = CheckSalesFixedCostText(typed))
            return *message;
        double value = 0;
        // The value parsed here is used only for the statement; CheckSalesFixedCostText has
        // already accepted the text.
        rtl::TryStrToFloat(typed, value);
        if (rtl::ShowsDigitsNotHeld(typed) || UbrStatementShowsDigitsNotHeld(articles, value))
            return rtl::ResultsTooLargeMessage();
        return {};
    };
    if (!ui::InputFigure(caption, prompt, text, refusal))
        return false;
    double value = 0;
    rtl::TryStrToFloat(text, value);
    Umsatz.FixedCosts = value;
    return true;
}

void TFormAbsatz::AskFixedCosts()
{
    askFixedCostFigure(QStringLiteral("Unternehmensfixkosten in ") + Absatz.AbsatzCurrencySuffix,
                       QStringLiteral("Bitte geben Sie ein!"));
    // The flag is set even after Cancel: the figure then stays as it was (0 after a new or newly
    // opened file) and the analysis does not ask again.
    Umsatz.FixedCostsSet = true;
}

void TFormAbsatz::BitBtn8Click()
{
    // Cancel keeps the analysis on screen as it is.
    if (askFixedCostFigure(QStringLiteral("Fixkosten Ändern/Eingeben"),
                           QStringLiteral("Neue Fixkosten:")))
        RadioGroupDBUClick();
}

// --- the analyses -------------------------------------------------------------------

void TFormAbsatz::startAnalysis()
{
    PanelUmsatzEin->Hide();
    PanelUmsatzAus->Show();
    // Mode 0 is the whole ranked list; runAbcPass takes 2 to 4 for groups A to C and 5 for the
    // summary.
    Umsatz.AnalysisMode = 0;
    // Selecting another item runs the choice by itself.
    if (RadioGroupDBU->ItemIndex() == UbrTurnover)
        RadioGroupDBUClick();
    else
        RadioGroupDBU->SetItemIndex(UbrTurnover);
    // The choice that started it went with the entry; the focus goes to the
    // analysis choice, not to a top button the next key would press.
    ui::FocusFirstIn(RadioGroupDBU);
}

// Every analysis choice starts with the whole list: grid, sheet, group line, group buttons and
// stored sheet texts are cleared. The articles are then ranked by the chosen key, and the item's
// analysis runs.
void TFormAbsatz::RadioGroupDBUClick()
{
    PanelStringGrid->Hide();
    PanelBlatt->Hide();
    PanelGruppe->Hide();
    PanelDBUFall->Hide();
    articleSheet_.clear();
    Umsatz.AnalysisMode = 0;
    ButtonDetail->Show();
    // An index of -1 is treated as the turnover item; item 2, for example, gives the sort key '3'.
    const int item = std::max(0, RadioGroupDBU->ItemIndex());
    Umsatz.SortKey = QChar(QLatin1Char(char('1' + item)));
    // If no file is open, the open dialog is offered; cancelling it or choosing a file that does
    // not read ends the choice here.
    if (!Umsatz.ArticleFileOpen && !OpenArticleFile())
        return;
    if (!Umsatz.FixedCostsSet)
        AskFixedCosts();
    QList<TArtikelSatz> articles;
    if (!readArticles(articles))
        return;
    // The ranking is kept in Umsatz.Abc; the groups, the summary and the ratio list all read it
    // from there.
    Umsatz.Abc.Ranking = RankArticles(ArticleAbcSource(articles, ArticleKeyOf(Umsatz.SortKey)));

    ui::SetAlign(Blatt, alClient);
    PanelBlatt->Show();
    Blatt->show();
    switch (item) {
    case UbrTurnover:
        // A new ranking makes earlier group results void, so the turnover and margin analyses
        // clear GroupDone.
        Umsatz.GroupDone = {};
        RunTurnoverAnalysis();
        break;
    case UbrMargin:
        Umsatz.GroupDone = {};
        Umsatz.ShowNegativeMargins = true;
        RunMarginAnalysis();
        break;
    case UbrRatioList:
        ButtonDetail->Hide();
        Umsatz.ShowNegativeMargins = false;
        RunMarginRatioAnalysis();
        break;
    default:
        ButtonDetail->Hide();
        // The profit statement keeps the ShowNegativeMargins value left by the analysis run before
        // it.
        RunMarginRatioAnalysis();
        break;
    }
}

void TFormAbsatz::RunAnalysis()
{
    // Runs the current item's analysis again with the current AnalysisMode; the group buttons and
    // the summary come this way.
    PanelBlatt->SetHeight(300);
    Blatt->ClearArea();
    articleSheet_.clear();
    switch (RadioGroupDBU->ItemIndex()) {
    case UbrTurnover:
        RunTurnoverAnalysis();
        break;
    case UbrMargin:
        RunMarginAnalysis();
        break;
    default:
        RunMarginRatioAnalysis();
        break;
    }
}

void TFormAbsatz::RunTurnoverAnalysis()
{
    runAbcPass(TurnoverAbcInstance());
}

void TFormAbsatz::RunMarginAnalysis()
{
    runAbcPass(MarginAbcInstance());
}

// The whole list, a group or the summary of the instance by AnalysisMode.
void TFormAbsatz::runAbcPass(const AbcInstance& inst)
{
    PanelStringGrid->Show();
    PanelBlatt->Show();
    const int mode = Umsatz.AnalysisMode;
    // Mode 5 draws only the summary on the sheet and reads no file.
    if (mode == 5) {
        showAbcSummary(inst);
        return;
    }
    // The lists draw nothing on the sheet.
    PanelBlatt->Hide();
    QList<TArtikelSatz> articles;
    if (!readArticles(articles)) {
        // A group whose read fails is marked as not done, so ButtonZusammenClick runs it again.
        if (mode >= 2)
            Umsatz.GroupDone[mode - 2] = false;
        return;
    }
    const ArticleAbcSource source(articles, ArticleKeyOf(Umsatz.SortKey));
    const QString& suffix = Absatz.AbsatzCurrencySuffix;
    if (mode == 0) {
        const AbcPass pass = ClassifyAbcList(inst, source, Umsatz.Abc, suffix);
        showGridTable(pass.Grid);
        if (pass.Overflow)
            ui::ShowMessage(*pass.Overflow);
        return;
    }
    // Modes 2, 3 and 4 give the letters A, B and C; mode 3, for example, gives 'B'.
    const QChar letter(QLatin1Char(char('A' + mode - 2)));
    const AbcPass pass = ShowAbcGroup(inst, source, Umsatz.Abc, letter, suffix);
    showGridTable(pass.Grid);
    // The group line goes into PanelGruppe unless the instance shows it in place of the title.
    if (!inst.GroupLineReplacesTitle) {
        PanelGruppe->SetCaption(pass.GroupLine);
        PanelGruppe->Show();
    }
}

void TFormAbsatz::showAbcSummary(const AbcInstance& inst)
{
    const AbcSummary summary = BuildAbcSummary(inst, Umsatz.Abc);
    PanelStringGrid->Hide();
    PanelGruppe->Hide();
    // For an instance keyed on turnover, the grid title stays as it was.
    if (!inst.TurnoverKey)
        PanelStringGridTitel->SetCaption(inst.SummaryTitle);
    PanelBlatt->Show();
    ui::SetAlign(Blatt, alClient);
    Blatt->show();
    // The texts are kept in articleSheet_ so that redrawArticleSheet can draw them again.
    articleSheet_ = summary.Sheet;
    redrawArticleSheet();
    PrintList.clear();
    // Quads are flattened into PrintList four entries at a time, the order in which
    // PrintQuadColumns reads them back.
    if (inst.SummaryPrintsQuads) {
        for (const QStringList& quad : summary.PrintQuads)
            PrintList << quad;
    } else {
        PrintList = summary.PrintLines;
    }
}

void TFormAbsatz::redrawArticleSheet()
{
    // An empty list draws nothing and leaves the sheet uncleared; ShowProfitSheet clears it itself
    // in that case.
    if (articleSheet_.isEmpty())
        return;
    Blatt->Canvas().Pen.Color = Qt::black;
    Blatt->Canvas().Font.Color = Qt::black;
    Blatt->SetScale(ProfitSheetXMin, ProfitSheetXMax, ProfitSheetYMin, ProfitSheetYMax);
    Blatt->ClearArea();
    for (const AbcSheetText& t : articleSheet_) {
        if (t.RightInBox)
            Blatt->TextRightIn(t.Text, t.X, t.Y, 4);
        else
            Blatt->TextAt(t.Text, t.X, t.Y);
    }
}

bool TFormAbsatz::summaryShown() const
{
    // True only in mode 5 with the sheet visible and the grid hidden, which is the state
    // showAbcSummary leaves.
    return Umsatz.AnalysisMode == 5 && PanelBlatt->Visible() && !PanelStringGrid->Visible();
}

void TFormAbsatz::RunMarginRatioAnalysis()
{
    PanelStringGrid->Show();
    // The profit item shows the statement with its sheet; the ratio item shows only the list.
    if (RadioGroupDBU->ItemIndex() == UbrProfit) {
        Blatt->show();
        ShowProfitSheet();
    } else {
        PanelBlatt->Hide();
        ShowMarginRatioList();
    }
}

void TFormAbsatz::ShowMarginRatioList()
{
    QList<TArtikelSatz> articles;
    if (!readArticles(articles))
        return;
    // The ratio list follows the ranking made in RadioGroupDBUClick.
    showGridTable(MarginRatioTable(articles, Umsatz.Abc.Ranking));
}

void TFormAbsatz::ShowProfitSheet()
{
    PanelBlatt->Hide();
    PanelGruppe->Hide();
    QList<TArtikelSatz> articles;
    if (!readArticles(articles))
        return;
    const ProfitStatement p =
        ProfitStatementOf(articles, Umsatz.FixedCosts, Umsatz.ShowNegativeMargins);
    showGridTable(p.Grid);
    PanelBlatt->SetHeight(150);
    PanelBlatt->Show();
    ui::SetAlign(Blatt, alClient);
    Blatt->show();
    PrintList = p.PrintList;
    articleSheet_ = p.Sheet;
    if (articleSheet_.isEmpty()) {
        Blatt->SetScale(ProfitSheetXMin, ProfitSheetXMax, ProfitSheetYMin, ProfitSheetYMax);
        Blatt->ClearArea();
    }
    redrawArticleSheet();
}

// --- detail, groups, summary ---------------------------------------------------------------

void TFormAbsatz::ButtonDetailClick()
{
    // Shows the group buttons in place of "Detailausgabe" and hides the results until a group is
    // chosen.
    PanelDBUFall->Show();
    ButtonDetail->Hide();
    PanelStringGrid->Hide();
    PanelBlatt->Hide();
}

void TFormAbsatz::runGroup(int group)
{
    // The group is marked done before it runs; runAbcPass clears the mark again if the file cannot
    // be read.
    Umsatz.GroupDone[group] = true;
    Umsatz.AnalysisMode = 2 + group;
    RunAnalysis();
    // A grid of 4 rows or more gets 2 fixed rows; one of 3 rows gets 1.
    StringGrid->SetFixedRows(StringGrid->RowCount() >= 4 ? 2 : 1);
}

void TFormAbsatz::ButtonAClick()
{
    runGroup(0);
}
void TFormAbsatz::ButtonBClick()
{
    runGroup(1);
}
void TFormAbsatz::ButtonCClick()
{
    runGroup(2);
}

// Runs every group not yet done, each of which leaves its grid visible. If the summary or a grid
// is on screen and all three groups are done, the summary is drawn; if a group is still missing, a
// message says so. With nothing on screen, the analysis starts again when the file holds articles.
void TFormAbsatz::ButtonZusammenClick()
{
    // With the summary on screen it is only drawn again: a restart would
    // clear the group shares the charts are drawn from.
    const bool again = summaryShown();
    for (int g = 0; g < 3; ++g)
        if (!Umsatz.GroupDone[g])
            runGroup(g);
    if (again || PanelStringGrid->Visible()) {
        if (Umsatz.GroupDone[0] && Umsatz.GroupDone[1] && Umsatz.GroupDone[2]) {
            Umsatz.AnalysisMode = 5;
            RunAnalysis();
        } else {
            ui::ShowMessage(QStringLiteral("Erst Gruppen A, B und C auswerten!"));
        }
        return;
    }
    QList<TArtikelSatz> articles;
    if (readArticles(articles) && !articles.isEmpty())
        startAnalysis();
}

void TFormAbsatz::SpeedButton11Click()
{
    // Back to the menu: group results, group buttons and stored sheet texts are cleared, and
    // "Detailausgabe" is offered again.
    Umsatz.GroupDone = {};
    HideResults();
    PanelGruppe->Hide();
    PanelUBR->SetHeight(PanelUmsatzEin->Height() + PanelUBRTitel->Height() + 2);
    RadioGroupUmsatz->SetItemIndex(-1);
    PanelUmsatzAus->Hide();
    PanelUmsatzEin->Show();
    PanelUBR->Show();
    Memo1->Hide();
    ButtonDetail->Show();
    PanelDBUFall->Hide();
    articleSheet_.clear();
}

// --- print -------------------------------------------------------------------------------

void TFormAbsatz::SpeedButton1Click()
{
    // The unordered list is printed in landscape under its grid title.
    ForceLandscape = true;
    PrintGridTitled(PanelStringGridTitel->Caption(), *StringGrid);
}

// Prints what is on screen: the summary while it is shown, else the grid.
void TFormAbsatz::SpeedButtonDruckUmsatzClick()
{
    ForceLandscape = true;
    // Landscape is forced and FirstColLeft switched off for every analysis print.
    FirstColLeft = false;
    const QString title = PanelStringGridTitel->Caption();
    switch (RadioGroupDBU->ItemIndex()) {
    case UbrTurnover:
        if (summaryShown())
            PrintQuadColumns(9, 11, 13, QStringLiteral("Zusammenfassung"), PrintList);
        else
            PrintGridTitled(title, *StringGrid);
        break;
    case UbrMargin:
        if (summaryShown())
            PrintLines(QStringLiteral("Zusammenfassung"), PrintList);
        else
            PrintGridTitled(title, *StringGrid);
        break;
    case UbrProfit:
        // The profit statement prints its pairs from PrintList above the grid.
        PrintWidePairsAndGrid(10, 5, title, PrintList, *StringGrid);
        break;
    default:
        PrintGridTitled(title, *StringGrid);
        break;
    }
}

// --- charts -------------------------------------------------------------------------------

void TFormAbsatz::SpeedButton13Click()
{
    // The summary is run or drawn first, so that the group shares the charts use are complete.
    ButtonZusammenClick();
    const int item = RadioGroupDBU->ItemIndex();
    // The ratio list and the profit statement have no chart here; the summary has still been run.
    if (item == UbrRatioList || item == UbrProfit || !FormDiagramm)
        return;
    Hide();
    // Chart 103 is shown under the analysis title while this form hides.
    FormDiagramm->ShowChart({.module = Module::Absatz, .title = kUbrTitle, .chartNo = 103});
}

void TFormAbsatz::BitBtn10Click()
{
    // The assortment chart also runs the summary first and is shown for every analysis item.
    ButtonZusammenClick();
    if (!FormDiagramm)
        return;
    Hide();
    // Chart 102 is shown under the analysis title while this form hides.
    FormDiagramm->ShowChart({.module = Module::Absatz, .title = kUbrTitle, .chartNo = 102});
}
