// "Neu", "Tabelle löschen", "Speichern" and "Öffnen" of TFormNetz.
#include "distribution/vernaxis.h"

#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QSignalBlocker>

namespace {

// Both file dialogs start in the topic's folder on "*.ntz" files.
void netzDateiPrepare(ui::TFileDialog& dialog, const QString& title, const QString& folder)
{
    dialog.Title = title;
    dialog.InitialDir = folder;
    dialog.DefaultExt = QStringLiteral("ntz");
    dialog.Filter = QStringLiteral("VERNAXIS-Dateien|*.ntz");
}

QString netzDateiQuestion(const char* first, const char* second, const char* third)
{
    return QString::fromUtf8(first) + QLatin1Char('\n') + QString::fromUtf8(second) +
           QLatin1Char('\n') + QString::fromUtf8(third);
}

}  // namespace

bool TFormNetz::mayDropEvaluated(const char* first, const char* second)
{
    if (!Netz.CrossImpactEvaluated)
        return true;
    // "Ja" saves first, and a save that did not happen keeps everything;
    // Enter and Escape answer "Abbrechen" and keep the matrix.
    const ui::TModalResult answer =
        ui::MessageDlgDefault(netzDateiQuestion(first, second, "Aktuelle Daten speichern?"),
                              ui::mtWarning, ui::mbYesNoCancel, ui::mbCancel);
    return answer == ui::mrNo || (answer == ui::mrYes && saveWithDialog());
}

void TFormNetz::startEmptyMatrix()
{
    Netz.CrossImpactEvaluated = false;
    RefusedCol = RefusedRow = 0;
    Netz.ResetWorking();
    ClearNetzGrids();
    Netz.CommitWorkingData();
    hideResults();
    ComboBoxZG->ClearItems();
    ComboBoxZG->SetText(QString());
    Netz.working.count = 1;
    {
        // The count and the side grids show the one element there is now.
        const QSignalBlocker quiet(SpinEditZzahl);
        SpinEditZzahl->SetValue(1);
    }
    StringGridRechts->SetRowCount(2);
    StringGridUnten->SetColCount(2);
    EditMode = 0;
    SpinEditZzahl->SetEnabled(true);
    PanelAusgabe->Hide();
    PanelZGzahl->Hide();
    PanelGrid->Hide();
    PanelEingabe->Show();
    ui::MarkWorkKept(this);
}

void TFormNetz::BitBtnNeuClick()
{
    // An evaluated matrix has its own question; one typed and not yet
    // evaluated is not dropped unasked either.
    if (Netz.CrossImpactEvaluated ? !mayDropEvaluated("Bei der Eröffnung eines neuen Netzes",
                                                      "gehen die aktuellen Daten verloren")
                                  : !ui::ConfirmStartOver(this))
        return;
    startEmptyMatrix();
}

void TFormNetz::BitBtnLoeschenClick()
{
    // Enter and Escape keep the matrix: only "Ja" clears it.
    if (ui::MessageDlgDefault(netzDateiQuestion("Beim Löschen der Tabelle",
                                                "gehen die aktuellen Daten verloren.",
                                                "Aktuelle Daten wirklich löschen?"),
                              ui::mtWarning, ui::mbYesNo, ui::mbNo) == ui::mrYes)
        startEmptyMatrix();
}

bool TFormNetz::saveWithDialog()
{
    // A matrix the loader would refuse is not written.
    if (!TargetSound())
        return false;
    ui::TSaveDialog dialog;
    netzDateiPrepare(dialog, QStringLiteral("VERNAXIS-Datei speichern"), DataFolder);
    const QString notSaved = QStringLiteral("Datei konnte nicht gespeichert werden!");
    if (!dialog.Execute()) {
        ui::ShowMessage(notSaved);  // cancelled: the matrix is not in a file
        return false;
    }
    QString why;
    if (!WriteNetzFile(Netz, dialog.FileName, &why)) {
        ui::ShowMessage(why.isEmpty() ? notSaved : notSaved + QLatin1Char('\n') + why);
        return false;
    }
    ui::MarkWorkKept(this);
    ui::ShowMessage(QStringLiteral("Datei wurde gespeichert!"));
    return true;
}

void TFormNetz::BitBtnSpeichernClick()
{
    if (MatrixEntrySound() && takeTypedTarget())
        saveWithDialog();
}

void TFormNetz::BitBtnOeffnenClick()
{
    // "No" gives the current data up only for a file that is read: a
    // cancelled dialog or a refused file leaves them on screen. A matrix
    // typed and not yet evaluated is asked for as "Neu" asks.
    const bool typed = ui::HasTypedWork(this);
    if (Netz.CrossImpactEvaluated
            ? !mayDropEvaluated("Beim Laden eines Netzes", "gehen die aktuellen Daten verloren.")
            : !ui::ConfirmStartOver(this))
        return;
    // What stays on screen stays at stake.
    auto keepMark = [this, typed] {
        if (typed)
            ui::MarkWorkTyped(this);
    };
    ui::TOpenDialog dialog;
    netzDateiPrepare(dialog, QStringLiteral("VERNAXIS-Datei öffnen"), DataFolder);
    if (!dialog.Execute()) {
        keepMark();
        return;  // cancelled: nothing to tell
    }
    // An unreadable or unsound file is taken over in no part.
    QString why;
    if (!ReadNetzFile(Netz, dialog.FileName, &why)) {
        keepMark();
        ui::ShowMessage(QStringLiteral("Datei konnte nicht geöffnet werden!\n") + why);
        return;
    }
    ClearNetzGrids();
    RefusedCol = RefusedRow = 0;
    Netz.CrossImpactEvaluated = true;
    ui::MarkWorkKept(this);
    ui::ShowMessage(QStringLiteral("Datei wurde geöffnet!"));
    hideResults();
    PanelAusgabe->Hide();
    PanelZGzahl->Hide();
    PanelGrid->Hide();
    PanelEingabe->Show();
    BitBtnPeriodeClick();
    BitBtnEntscheidungClick();
    BitBtnAusgabe->SetFocus();
}
