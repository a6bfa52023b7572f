// Entering the cross-impact matrix: element count and names, the target,
// the links with their checks, Enter through the grid, leaving the grid.
#include "distribution/vernaxis.h"

#include "rtl/Format.h"
#include "ui/Dialogs.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const QString netzRefusedLinkMessage =
    QStringLiteral("Nur ganze Zahlen zwischen -3 und 3 möglich!");

// The refusal of a link names its cell: which element acts on which.
QString netzRefusedLink(int col, int row)
{
    const auto name = [](int i) {
        const QString n = Netz.working.names[i - 1].trimmed();
        return n.isEmpty() ? QStringLiteral("Element %1").arg(i) : n;
    };
    return netzRefusedLinkMessage + QStringLiteral("\nZelle: Wirkung von ") + name(row) +
           QStringLiteral(" auf ") + name(col);
}

int netzEingabeCount()
{
    return std::clamp(Netz.working.count, 0, NetzMaxElements);
}

void netzEnsureSize(TStringGrid* g, int cols, int rows)
{
    if (g->ColCount() < cols)
        g->SetColCount(cols);
    if (g->RowCount() < rows)
        g->SetRowCount(rows);
}

}  // namespace

void TFormNetz::showWorkingTarget()
{
    Panelinfo1->SetCaption(QStringLiteral("ZIELGRÖSSE: ") + Netz.working.target);
    QStringList names;
    for (int i = 0; i < netzEingabeCount(); ++i)
        names << Netz.working.names[i];
    ComboBoxZG->ClearItems();
    ComboBoxZG->SetItems(names);
    ComboBoxZG->SetText(Netz.working.target);
}

void TFormNetz::BuildMatrixGrid()
{
    Netz.LoadWorkingData();
    showWorkingTarget();
    const int n = netzEingabeCount();
    StringGrid->SetCells(0, 0, QString());
    StringGrid->SetColCount(n + 1);
    StringGrid->SetRowCount(n + 1);
    StringGrid->SetFixedRows(1);
    StringGrid->SetFixedCols(1);
    StringGrid->SetColWidths(0, 250);
    for (int i = 1; i <= n; ++i) {
        StringGrid->SetCells(0, i, Netz.working.names[i - 1]);
        StringGrid->SetCells(i, 0, Netz.working.names[i - 1].left(3));
        for (int j = 1; j <= n; ++j)
            StringGrid->SetCells(
                j, i,
                i == j ? QString()
                       : rtl::Format(QStringLiteral("%6d"), {Netz.working.matrix[i - 1][j - 1]}));
    }
    StringGrid->WidenColsToText();  // names of up to 40 characters
}

void TFormNetz::ShowMatrixWithSums()
{
    BuildMatrixGrid();
    const int n = netzEingabeCount();
    StringGridUnten->SetColWidths(0, 250);
    StringGridUnten->SetColCount(n + 1);
    StringGridUnten->SetCells(0, 0, QStringLiteral("Passivintensität Su PI"));
    StringGridUnten->SetCells(0, 1, QStringLiteral("Intensitätsprodukt (Su AI)*(Su PI)"));
    StringGridRechts->SetRowCount(n + 1);
    StringGridRechts->SetCells(0, 0, QStringLiteral("AI"));
    StringGridRechts->SetCells(1, 0, QStringLiteral("QI"));
    PanelGridRechts->Show();
    PanelGridUnten->Show();
    Panelinfo1->Show();
    Panelinfo1->SetCaption(QStringLiteral("ZIELGRÖSSE: ") + Netz.working.target);
    ComputeIntensities(Netz);
    FillBottomGrid();
    FillRightGrid();
}

void TFormNetz::FillRightGrid()
{
    const int n = netzEingabeCount();
    netzEnsureSize(StringGridRechts, 2, n + 1);
    for (int i = 1; i <= n; ++i) {
        StringGridRechts->SetCells(0, i,
                                   rtl::Format(QStringLiteral("%6d"), {Netz.intensity.AI[i - 1]}));
        StringGridRechts->SetCells(1, i,
                                   NetzQuotientText(QStringLiteral("%6.1f"),
                                                    Netz.intensity.QI[i - 1],
                                                    rtl::Format(QStringLiteral("%6s"), {"*"})));
    }
    // A refused link counts nothing: the sums it goes into show none until
    // it is corrected, rather than a sum without it.
    if (RefusedCol != 0) {
        StringGridRechts->SetCells(0, RefusedRow, QString());
        StringGridRechts->SetCells(1, RefusedRow, QString());
        StringGridRechts->SetCells(1, RefusedCol, QString());
    }
}

void TFormNetz::FillBottomGrid()
{
    const int n = netzEingabeCount();
    netzEnsureSize(StringGridUnten, n + 1, 2);
    for (int i = 1; i <= n; ++i) {
        StringGridUnten->SetCells(i, 0,
                                  rtl::Format(QStringLiteral("%4d"), {Netz.intensity.PI[i - 1]}));
        StringGridUnten->SetCells(i, 1,
                                  rtl::Format(QStringLiteral("%4d"), {Netz.intensity.P[i - 1]}));
    }
    if (RefusedCol != 0) {
        StringGridUnten->SetCells(RefusedCol, 0, QString());
        StringGridUnten->SetCells(RefusedCol, 1, QString());
        StringGridUnten->SetCells(RefusedRow, 1, QString());
    }
}

void TFormNetz::BitBtnPeriodeClick()
{
    PanelZGzahl->Show();
    PanelGrid->Show();
    PanelGridTitel->SetCaption(QStringLiteral("VERNETZUNGSMATRIX"));
    {
        const QSignalBlocker quiet(SpinEditZzahl);  // no second count change from here
        SpinEditZzahl->SetValue(std::max(Netz.working.count, 1));
    }
    ShowMatrixWithSums();
    PanelGridRechts->Hide();
    PanelGridUnten->Hide();
    const int n = netzEingabeCount();
    const int shown = std::min(Netz.committed.count, n);
    StringGrid->SetFixedCols(0);
    StringGrid->SetColCount(1);
    StringGrid->SetRowCount(n + 1);
    StringGrid->SetFixedRows(1);
    StringGrid->SetDefaultRowHeight(24);
    StringGrid->SetColWidths(0, 250);
    // Rows beyond the committed count start empty; their names show again
    // at the next rebuild.
    for (int r = std::max(shown, 0) + 1; r <= n; ++r)
        StringGrid->SetCells(0, r, QString());
    StringGrid->WidenColsToText();
    StringGrid->SetOption(goEditing, true);
    StringGrid->SetOption(goTabs, true);
    EditMode = 1;
    SpinEditZzahl->SetEnabled(true);
}

void TFormNetz::ownElementCount()
{
    // Names and links of the elements given up would no longer be evaluated:
    // asked first, "Nein" (the default) keeps the count.
    const auto holds = [](int k) {
        const CrossImpactData& d = Netz.working;
        if (!d.names[k - 1].trimmed().isEmpty())
            return true;
        for (int j = 0; j < NetzMaxElements; ++j)
            if (d.matrix[k - 1][j] != 0 || d.matrix[j][k - 1] != 0)
                return true;
        return false;
    };
    const auto drop = [](int k) {
        for (CrossImpactData* d : {&Netz.working, &Netz.committed}) {
            if (d->target.trimmed() == d->names[k - 1].trimmed() && !d->target.trimmed().isEmpty())
                d->target = CrossImpactData{}.target;
            d->names[k - 1].clear();
            for (int j = 0; j < NetzMaxElements; ++j)
                d->matrix[k - 1][j] = d->matrix[j][k - 1] = 0;
        }
    };
    SpinEditZzahl->SetCountRule(
        {.held = [] { return Netz.working.count; },
         .take = [this](int n) { elementCountTaken(n); },
         .holdsFigures = holds,
         .dropItem = drop,
         .question =
             [](int first, int last) {
                 QStringList dropped;
                 for (int k = first; k <= last; ++k) {
                     const QString name = Netz.working.names[k - 1].trimmed();
                     dropped << (name.isEmpty() ? QString::number(k) : name);
                 }
                 return QStringLiteral("Bei %1 Einflussgrößen werden %2 und die Wirkungen\n"
                                       "von und auf %3 nicht mehr ausgewertet.\n"
                                       "Zahl der Einflussgrößen trotzdem verringern?")
                     .arg(first - 1)
                     .arg(dropped.join(QStringLiteral(", ")))
                     .arg(dropped.size() == 1 ? QStringLiteral("dieses Element")
                                              : QStringLiteral("diese Elemente"));
             }});
}

void TFormNetz::elementCountTaken(int n)
{
    // A target typed and not yet taken stays typed in its box.
    const QString typedTarget = ComboBoxZG->Text();
    // The entry has the new count: the matrix is built and evaluated with
    // as many elements as the count says.
    Netz.working.count = n;
    Netz.CommitWorkingData();
    BitBtnPeriodeClick();
    QStringList names;
    for (int r = 1; r < StringGrid->RowCount(); ++r)
        names << StringGrid->Cells(0, r);
    ComboBoxZG->ClearItems();
    ComboBoxZG->SetItems(names);
    ComboBoxZG->SetText(typedTarget);
}

void TFormNetz::BitBtnEntscheidungClick()
{
    PanelGrid->Show();
    PanelGridTitel->SetCaption(QStringLiteral("VERNETZUNGSMATRIX"));
    ShowMatrixWithSums();
    StringGrid->SetCells(0, 0, QStringLiteral("Wirkung von     >--------  auf  ------>"));
    StringGrid->SetDefaultRowHeight(24);
    StringGrid->SetOption(goEditing, true);
    StringGrid->SetOption(goTabs, true);
    EditMode = 2;
    // The count is locked while the matrix of that many elements is typed.
    SpinEditZzahl->SetEnabled(false);
}

void TFormNetz::SpeedButtonPeriodeClick()
{
    // The target is one of the elements: another text is refused.
    CrossImpactData chosen = Netz.working;
    chosen.target = ComboBoxZG->Text().left(NetzMaxNameLength);
    if (const auto refusal = NetzTargetRefusal(chosen)) {
        ui::ShowMessage(*refusal);
        ui::SetFocusTo(ComboBoxZG);
        return;
    }
    Netz.working.target = ComboBoxZG->Text().left(NetzMaxNameLength);
    Netz.committed.target = Netz.working.target;
    Panelinfo1->SetCaption(QStringLiteral("ZIELGRÖSSE: ") + Netz.working.target);
}

void TFormNetz::StringGridSetEditText(int col, int row, const QString& value)
{
    if (row < 1 || row > NetzMaxElements)
        return;
    if (EditMode == 1) {
        Netz.working.names[row - 1] = value.trimmed().left(NetzMaxNameLength);
        return;
    }
    if (EditMode != 2 || col < 1 || col > NetzMaxElements)
        return;
    const QString t = value.trimmed();
    if (col == row) {
        StringGrid->SetCells(col, row, QString());
        return;
    }
    // A cell counts what it shows: an emptied one (or a lone minus on its
    // way to a negative figure) counts 0, a refused one keeps its text and
    // the keys until it is corrected and counts nothing meanwhile, so no
    // old figure stands behind it.
    static const QStringList allowed = {"0", "1", "2", "3", "-1", "-2", "-3"};
    const bool empty = t.isEmpty() || t == QLatin1String("-");
    const bool refused = !empty && !allowed.contains(t);
    if (refused) {
        RefusedCol = col;
        RefusedRow = row;
    } else if (RefusedCol == col && RefusedRow == row) {
        RefusedCol = RefusedRow = 0;
    }
    const int v = empty || refused ? 0 : t.toInt();
    Netz.working.matrix[row - 1][col - 1] = std::int8_t(v);
    if (!empty && !refused)
        StringGrid->SetCells(col, row, rtl::Format(QStringLiteral("%6d"), {v}));
    ComputeIntensities(Netz);
    FillRightGrid();
    FillBottomGrid();
    if (refused)
        ui::ShowMessage(netzRefusedLink(col, row));
}

bool TFormNetz::MatrixEntrySound()
{
    if (RefusedCol == 0)
        return true;
    // The refused cell gets the keys back with its text, to be corrected.
    ui::ShowMessage(netzRefusedLink(RefusedCol, RefusedRow));
    StringGrid->SetOption(goEditing, true);
    EditMode = 2;
    StringGrid->FocusCell(RefusedCol, RefusedRow);
    StringGrid->SetEditorMode(true);
    return false;
}

bool TFormNetz::takeTypedTarget()
{
    const QString shown = ComboBoxZG->Text().left(NetzMaxNameLength);
    if (!PanelZGzahl->isVisible() || shown == Netz.working.target)
        return true;
    SpeedButtonPeriodeClick();
    return shown == Netz.working.target;
}

bool TFormNetz::TargetSound()
{
    const auto refusal = NetzTargetRefusal(Netz.working);
    if (!refusal)
        return true;
    ui::ShowMessage(*refusal + QStringLiteral("\nBitte eine Zielgröße aus der Liste wählen!"));
    PanelZGzahl->Show();
    ui::SetFocusTo(ComboBoxZG);
    return false;
}

void TFormNetz::StringGridSelectCell(int col, int row, bool& canSelect)
{
    // The keys stay on a refused cell until it holds a figure.
    if (EditMode == 2 && RefusedCol != 0 && (col != RefusedCol || row != RefusedRow)) {
        canSelect = false;
        ui::ShowMessage(netzRefusedLink(RefusedCol, RefusedRow));
    }
}

void TFormNetz::StringGridKeyPress(QChar& key)
{
    // Only the entry takes names: Enter in an output table changes nothing.
    if (key != QChar(13) || !StringGrid->HasOption(goEditing))
        return;
    // A refused link is said at once, the keys stay on it.
    if (EditMode == 2 && RefusedCol != 0) {
        key = QChar();
        MatrixEntrySound();
        return;
    }
    const int n = netzEingabeCount();
    const int row = StringGrid->Row();
    const int col = StringGrid->Col();
    if (row >= 1) {
        QStringList items = ComboBoxZG->Items();
        while (items.size() < row)
            items << QString();
        items[row - 1] = StringGrid->Cells(0, row);
        const QString text = ComboBoxZG->Text();
        ComboBoxZG->ClearItems();
        ComboBoxZG->SetItems(items);
        ComboBoxZG->SetText(text);
    }
    // Down the column, then on at the top of the next one; Enter goes past
    // a diagonal cell, which takes no link, so Enter alone reaches every
    // link. The last cell stays the step before "Ausgabe".
    const int lastCol = StringGrid->ColCount() - 1;
    const int lastRow = StringGrid->RowCount() - 1;
    int nextCol = col;
    int nextRow = row;
    do {
        if (nextRow < lastRow) {
            ++nextRow;
        } else {
            ++nextCol;
            nextRow = 1;
        }
    } while (EditMode == 2 && nextCol == nextRow && nextCol < lastCol);
    if (nextCol == col) {
        StringGrid->SetRow(nextRow);
    } else if (nextCol < StringGrid->ColCount()) {
        StringGrid->MoveTo(nextCol, nextRow);
    } else {
        QStringList names = ComboBoxZG->Items().mid(0, n);
        const QString text = ComboBoxZG->Text();
        ComboBoxZG->ClearItems();
        ComboBoxZG->SetItems(names);
        ComboBoxZG->SetText(text);
        BitBtnAusgabe->SetFocus();
    }
}

void TFormNetz::StringGridExit()
{
    // In the output the grid holds a table: leaving it must not put the
    // input matrix under that table's title. A refused cell keeps the
    // entry open: what reads the entry refuses first (MatrixEntrySound).
    if (PanelAusgabe->isVisible() || RefusedCol != 0)
        return;
    StringGrid->SetOption(goEditing, false);
    Netz.CommitWorkingData();
    ComboBoxZG->SetText(Netz.working.target);
    EditMode = 0;
    SpinEditZzahl->SetEnabled(true);
    ShowMatrixWithSums();
}
