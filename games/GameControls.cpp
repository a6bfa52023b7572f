/*
 * Builds and wires the controls the game forms share: the form setup, the top bar with its end,
 * help and file buttons, hidden button bars, spin edits for the company and the period with their
 * checks, the file dialogs and the grid title. Period spin edits are checked twice: key by key in
 * RefuseUntakenPeriodNumbers, and again when the number is taken in TakeTypedPeriodNumber, both
 * with PeriodNumberRefusal's wording. Decision cells are judged by a DecisionRefusal function that
 * returns an empty string for a text it takes; FirstRefusedDecisionCell finds the first refused
 * cell and ReturnToRefusedCell shows RefusedCellMessage and reopens that cell's editor.
 * GameEndButton and GameCloseQuestion share the flag GameQuitConfirmed, so a close after a
 * confirmed end asks no second time.
 */
#include "games/GameControls.h"

#include "games/spmenue.h"
#include "rtl/Format.h"
#include "ui/ControlBuilders.h"
#include "ui/Dialogs.h"
#include "ui/FieldLeftForClick.h"
#include "ui/FocusGuard.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace marwendo {

void SetUpGameForm(TForm* form, const QString& name, const QString& caption, QSize size,
                   int helpContext)
{
    form->SetName(name);
    form->SetCaption(caption);
    form->SetFontName(QStringLiteral("Arial"));
    form->SetFontPixelSize(11);
    form->SetFontBold(true);
    form->resize(size);
    form->SetHelpContext(helpContext);
}

// The bar is 31 pixels high and docked at the top: end at x 3 and help at x 30, each 25 wide, then
// Neu, Öffnen and Speichern at 64, 168 and 272, each 100 wide with gaps of 4.
GameTopBar NewGameTopBar(QWidget* form)
{
    GameTopBar bar;
    bar.panel = ui::NewPanel(form, QStringLiteral("PanelMarwendoButton"), alTop, 31);
    bar.panel->SetCaption(QString());
    ui::MarkTopBar(bar.panel);
    bar.ende = ui::NewSpeedButton(bar.panel, QStringLiteral("SpeedButtonEnde"), 3, 3, 25,
                                  QStringLiteral("Zurück zum Hauptmenü"),
                                  ui::StandardIcon(QStyle::SP_DialogCloseButton));
    ui::ClickTakesNoField(bar.ende);
    bar.help = ui::NewSpeedButton(bar.panel, QStringLiteral("SpeedButtonHelp"), 30, 3, 25,
                                  QStringLiteral("Hilfe zum aktuellen Thema"),
                                  ui::StandardIcon(QStyle::SP_DialogHelpButton));
    ui::MarkHelpButton(bar.help);
    bar.neu = NewGameButton(bar.panel, QStringLiteral("BitBtnNeu"), QStringLiteral("Neu"),
                            QStringLiteral("Neues Spiel anlegen"), 64, 3, 100);
    bar.oeffnen =
        NewGameButton(bar.panel, QStringLiteral("BitBtnOeffnen"), QStringLiteral("Öffnen"),
                      QStringLiteral("Angelegtes Spiel wieder öffnen"), 168, 3, 100);
    bar.speichern =
        NewGameButton(bar.panel, QStringLiteral("BitBtnSpeichern"), QStringLiteral("Speichern"),
                      QStringLiteral("Spiel speichern"), 272, 3, 100);
    return bar;
}

TSpeedButton* NewGameConfirmButton(QWidget* parent, const QString& name, int left,
                                   const QString& hint, TSpinEdit* spin)
{
    TSpeedButton* b = ui::NewSpeedButton(parent, name, left, 5, 24, hint,
                                         ui::StandardIcon(QStyle::SP_DialogApplyButton));
    // StrongFocus lets the tick take the focus both by Tab and by a click.
    b->setFocusPolicy(Qt::StrongFocus);
    // Enter is the user's Tab: from the number on to its tick.
    spin->OnKeyPress = [b](QChar& key) { ui::FocusOnEnter(b, key); };
    return b;
}

QString PeriodNumberRefusal(int max)
{
    // With at most one period only 1 is possible, hence the singular wording; max 8 gives
    // "zwischen 1 und 8".
    if (max <= 1)
        return QStringLiteral("Die Periodennummer kann nur 1 sein!");
    return QStringLiteral("Die Periodennummer muss zwischen 1 und %1 liegen!").arg(max);
}

void RefuseUntakenPeriodNumbers(TSpinEdit* spin)
{
    // The template for the spin edit's own range check, separate from PeriodNumberRefusal, which
    // answers typed keys.
    spin->SetRangeMessage(QStringLiteral("Die Periodennummer muss zwischen %1 und %2 liegen!"));
    // Any earlier handler is kept as onward and called only after a key has passed this check.
    spin->OnKeyPress = [spin, onward = spin->OnKeyPress](QChar& key) {
        // Control keys (Enter, Backspace) and the blank the field ignores
        // by itself pass on.
        if (key.unicode() > u' ') {
            // The text is built as it would read after the key: a selection is replaced, and with
            // none the key is inserted at the cursor. A field showing "1" with the cursor at its
            // end and key "5" gives "15", refused when the largest value is 12.
            const QLineEdit* line = spin->findChild<QLineEdit*>();
            QString text = line->text();
            const int from =
                line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
            text.replace(from, int(line->selectedText().size()), key);
            bool whole = false;
            const int period = text.toInt(&whole);
            // toInt fails on any non-digit, so a letter is refused with the message, not ignored.
            if (!whole || period < 1 || period > spin->MaxValue()) {
                // A null key makes the field take nothing, and onward never sees it.
                key = QChar();
                ui::ShowMessage(PeriodNumberRefusal(spin->MaxValue()));
                // A new try: the number the field keeps is offered to type over.
                ui::PlaceFocus(spin);
                return;
            }
        }
        if (onward)
            onward(key);
    };
}

bool TakeTypedPeriodNumber(TSpinEdit& spin, int& period)
{
    int typed = 0;
    // TryValue fails on an emptied field; the lower bound is fixed at 1 here, not taken from
    // MinValue, and period keeps its value on failure.
    if (!spin.TryValue(typed) || typed < 1 || typed > spin.MaxValue()) {
        ui::ShowMessage(PeriodNumberRefusal(spin.MaxValue()));
        ui::PlaceFocus(&spin);
        return false;
    }
    period = typed;
    return true;
}

void OfferPeriod(TSpinEdit& spin, int period)
{
    spin.SetValue(period);
    // Written anew: the same number typed before is no longer the user's text.
    QLineEdit* line = spin.findChild<QLineEdit*>();
    // Read after SetValue, so it is the text the field shows for the program's number.
    const QString shown = line->text();
    line->setText(QString());
    line->setText(shown);
}

bool ConfirmDecisionsAgain(int period)
{
    const QString question =
        QStringLiteral("Die Entscheidungen der Periode %1 wurden bereits eingegeben.\n"
                       "Wollen Sie sie neu eingeben?")
            .arg(period);
    // With "Nein" as the default, true needs an explicit "Ja".
    return ui::MessageDlgDefault(question, ui::mtConfirmation, ui::mbYesNo, ui::mbNo) == ui::mrYes;
}

TPanel* NewGameBar(QWidget* parent, const QString& name, int height)
{
    TPanel* p = ui::NewPanel(parent, name, alTop, height);
    p->SetCaption(QString());
    p->Hide();
    return p;
}

TBitBtn* NewGameButton(QWidget* parent, const QString& name, const QString& caption,
                       const QString& hint, int left, int top, int width)
{
    auto* b = ui::NewButton<TBitBtn>(parent, name, caption, left, top, width);
    b->SetHint(hint);
    return b;
}

TSpinEdit* NewGameSpin(QWidget* parent, const QString& name, int min, int max, int value,
                       const QRect& at)
{
    auto* s = ui::NewControl<TSpinEdit>(parent, name);
    s->SetMinValue(min);
    s->SetMaxValue(max);
    s->SetValue(value);
    s->SetBounds(at.x(), at.y(), at.width(), at.height());
    return s;
}

void SetUpGameFileDialogs(ui::TOpenDialog& open, ui::TSaveDialog& save, const QString& game,
                          const QString& ext)
{
    open.Title = game + QStringLiteral("-Datei öffnen");
    save.Title = game + QStringLiteral("-Datei speichern");
    for (ui::TFileDialog* d :
         {static_cast<ui::TFileDialog*>(&open), static_cast<ui::TFileDialog*>(&save)}) {
        d->DefaultExt = ext;
        d->Filter = game + QStringLiteral("-Dateien|*.") + ext;
    }
}

void ClearGridCells(TStringGrid& grid)
{
    // Both loops start at 0, so fixed header rows and columns are emptied too.
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCells(c, r, QString());
}

void BoundCompanyChoice(TSpinEdit& spin, int count)
{
    // A count below 1 becomes 1, so the range is never empty.
    count = std::max(count, 1);
    spin.SetMinValue(1);
    spin.SetMaxValue(count);
    spin.setRange(1, count);
    // Only a value above count is lowered here; a value below 1 is left to the range just set.
    if (spin.Value() > count)
        spin.SetValue(count);
}

int ChosenCompany(TSpinEdit& spin, int count)
{
    // A value of 7 with count 5 becomes 5, and the field is rewritten only when it changed.
    const int chosen = std::clamp(spin.Value(), 1, std::max(count, 1));
    if (chosen != spin.Value())
        spin.SetValue(chosen);
    return chosen;
}

bool MoveToNextDecisionCell(TStringGrid& grid)
{
    const int row = grid.Row();
    // Any column other than 1 counts as the second one and moves on to column 1 of the next row.
    if (grid.Col() == 1)
        grid.MoveTo(2, row);
    else if (row < grid.RowCount() - 1)
        grid.MoveTo(1, row + 1);
    else
        return false;
    return true;
}

bool TakeDecisionFigure(const QString& text, int max, int& value)
{
    int number = 0;
    // Surrounding blanks are trimmed; an empty text fails TryStrToInt, and value is written only
    // for a number taken.
    if (!rtl::TryStrToInt(text.trimmed(), number) || number < 0 || number > max)
        return false;
    value = number;
    return true;
}

QString DecisionFigureRefusal(const QString& text, int max)
{
    // An emptied cell is no figure either: refused as any other text, it
    // never leaves the figure it held standing unseen.
    int value = 0;
    if (TakeDecisionFigure(text, max, value))
        return {};
    return QStringLiteral("Bitte eine ganze Zahl von 0 bis %1 eingeben.").arg(max);
}

QString StrategyRefusal(const QString& text)
{
    // Only the first letter after trimming counts, in either case: "b" and "Bxyz" are taken, an
    // empty text gives an empty choice and is refused.
    const QString choice = text.trimmed().left(1).toUpper();
    if (choice == QStringLiteral("A") || choice == QStringLiteral("B"))
        return {};
    return QStringLiteral("Bitte A oder B eingeben.");
}

QString RefusedCellMessage(const TStringGrid& grid, QPoint cell, const QString& refusal)
{
    // The cell by its row's and its column's headers ("Unternehmen 2,
    // Bestellmengen"), so that the game master sees which figure is meant.
    // A column head may stand on several header rows ("Produktions-" over
    // "mengen in Stück"); it is read as one.
    QStringList name;
    if (grid.FixedCols() > 0)
        name << grid.Cells(0, cell.y()).trimmed();
    QString head;
    for (int r = 0; r < grid.FixedRows(); ++r) {
        const QString part = grid.Cells(cell.x(), r).trimmed();
        if (part.isEmpty())
            continue;
        // "Produktions-" over "mengen in Stück" joins as "Produktionsmengen in Stück"; before a
        // capital letter the hyphen stays and a blank follows, so "Soll-" over "Ist" reads "Soll-
        // Ist".
        if (head.endsWith(u'-') && part.front().isLower())
            head.chop(1);
        else if (!head.isEmpty())
            head += u' ';
        head += part;
    }
    name << head;
    // An empty row or column name leaves no stray comma; with both empty the bracket is left out.
    name.removeAll(QString());
    // For example "Fehler bei der Eingabe (Unternehmen 2, Bestellmengen):" and, on the next line,
    // what the cell takes.
    return QStringLiteral("Fehler bei der Eingabe") +
           (name.isEmpty() ? QString()
                           : QStringLiteral(" (") + name.join(QStringLiteral(", ")) + u')') +
           QStringLiteral(":\n") + refusal;
}

namespace {

DecisionRefusal figureRefusal(int max)
{
    // max is captured by value, so the returned function stays valid after this call returns.
    return [max](const QString& text) { return DecisionFigureRefusal(text, max); };
}

}  // namespace

QPoint FirstRefusedDecisionCell(const TStringGrid& grid, const QList<int>& cols, int firstRow,
                                int lastRow, int max)
{
    return FirstRefusedDecisionCell(grid, cols, firstRow, lastRow, figureRefusal(max));
}

QPoint FirstRefusedDecisionCell(const TStringGrid& grid, const QList<int>& cols, int firstRow,
                                int lastRow, const DecisionRefusal& refusal)
{
    // Cells are checked row by row and within a row in the order of cols; the first refusal found
    // wins.
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c : cols)
            if (!refusal(grid.Cells(c, r)).isEmpty())
                return {c, r};
    return {-1, -1};
}

void ReturnToRefusedCell(TStringGrid& grid, QPoint cell, int max)
{
    ReturnToRefusedCell(grid, cell, figureRefusal(max));
}

void ReturnToRefusedCell(TStringGrid& grid, QPoint cell, const DecisionRefusal& refusal)
{
    // The refusal is asked again for the cell's current text, which gives the line that says what
    // the cell takes.
    ui::ShowMessage(RefusedCellMessage(grid, cell, refusal(grid.Cells(cell.x(), cell.y()))));
    grid.FocusCell(cell.x(), cell.y());
    // After the cell is focused, editor mode opens its editor so the refused text can be corrected
    // in place.
    grid.SetEditorMode(true);
}

GameGridTitle NewGameGridTitle(QWidget* gridPanel, int companies, int periods, int periodLeft)
{
    GameGridTitle t;
    // The company panel is 236 wide at the left; the period panel, 130 wide, starts at periodLeft,
    // and both spin edits start at 1.
    t.panel = ui::NewControl<TGameGridTitle>(gridPanel, QStringLiteral("PanelGridTitel"));
    t.companyPanel = ui::NewControl<TPanel>(t.panel, QStringLiteral("PanelU"));
    t.companyPanel->SetCaption(QString());
    t.companyPanel->SetBounds(0, 0, 236, GameTitleHeight);
    auto* labelU = ui::NewControl<TLabel>(t.companyPanel, QStringLiteral("LabelU"));
    labelU->SetCaption(QStringLiteral("Nummer des Unternehmens: "));
    labelU->SetBounds(6, 5, 170, 16);
    t.company = NewGameSpin(t.companyPanel, QStringLiteral("SpinEditU"), 1, companies, 1,
                            QRect(180, 1, 50, 23));
    t.companyPanel->Hide();
    t.periodPanel = ui::NewControl<TPanel>(t.panel, QStringLiteral("PanelP"));
    t.periodPanel->SetCaption(QString());
    t.periodPanel->SetBounds(periodLeft, 0, 130, GameTitleHeight);
    auto* labelP = ui::NewControl<TLabel>(t.periodPanel, QStringLiteral("LabelP"));
    labelP->SetCaption(QStringLiteral("Periode: "));
    labelP->SetBounds(6, 5, 70, 16);
    t.period = NewGameSpin(t.periodPanel, QStringLiteral("SpinEditP"), 1, periods, 1,
                           QRect(74, 1, 50, 23));
    // Only the period spin edit checks its keys; the company spin edit does not.
    RefuseUntakenPeriodNumbers(t.period);
    t.periodPanel->Hide();
    return t;
}

namespace {

QString gameEndQuestion(const QString& game)
{
    return QStringLiteral("Wollen Sie den Programmteil ") + game +
           QStringLiteral(" wirklich beenden?");
}

}  // namespace

bool ConfirmGameEnd(const QString& game, bool unsaved)
{
    if (!unsaved)
        return ui::ConfirmYesNo(gameEndQuestion(game));
    const QString text = QStringLiteral("Das Spiel ist nicht gespeichert und geht verloren.\n") +
                         gameEndQuestion(game);
    return ui::MessageDlgDefault(text, ui::mtConfirmation, ui::mbYesNo, ui::mbNo) == ui::mrYes;
}

void GameEndButton(TForm& form, const QString& game, bool unsaved)
{
    if (!ConfirmGameEnd(game, unsaved))
        return;
    // The flag is set before Close, so GameCloseQuestion, reached through the close, returns
    // without a second question.
    GameQuitConfirmed = true;
    form.Close();
}

void GameCloseQuestion(TCloseAction& action, const QString& game, bool unsaved)
{
    if (GameQuitConfirmed)
        return;
    // The answer is kept in the flag; "Nein" sets caNone and the form stays open.
    GameQuitConfirmed = ConfirmGameEnd(game, unsaved);
    if (!GameQuitConfirmed)
        action = caNone;
}

ui::TModalResult GameDataQuestion()
{
    const QString question = QStringLiteral("Bei der Eröffnung eines neuen Spiels\n"
                                            "gehen die aktuellen Daten verloren\n"
                                            "Aktuelle Daten speichern?");
    // Enter keeps the game as Escape does: only a chosen answer saves or drops it.
    return ui::MessageDlgDefault(question, ui::mtWarning, ui::mbYesNoCancel, ui::mbCancel);
}

void KeepRefusedEntryWhenFocusSettles(TStringGrid& grid, QObject* context,
                                      std::function<void()> keep)
{
    // A zero timeout runs the check once the events in hand have been handled, when the focus has
    // moved; Qt drops the call if context is destroyed first.
    QTimer::singleShot(0, context, [grid = &grid, keep = std::move(keep)] {
        const QWidget* focused = QApplication::focusWidget();
        // Nothing is kept while a dialog shows or while the focus stays in the grid or in one of
        // its children, such as the cell editor.
        if (ui::DialogShowing() || focused == grid || grid->isAncestorOf(focused))
            return;
        keep();
    });
}

}  // namespace marwendo
