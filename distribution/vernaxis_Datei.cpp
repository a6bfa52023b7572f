// "Neu", "Tabelle löschen", "Speichern" and "Öffnen" of TFormNetz.
#include "distribution/vernaxis.h"

#include "ui/Dialogs.h"

namespace {

// Both file dialogs start in the topic's folder on "*.ntz" files.
void netzDateiPrepare(ui::TFileDialog& dialog, const QString& title, const QString& folder)
{
    dialog.Title = title;
    dialog.InitialDir = folder;
    dialog.DefaultExt = QStringLiteral("ntz");
    dialog.Filter = QStringLiteral("VERNAXIS-Dateien|*.ntz");
}

bool netzDateiAsk(const char* first, const char* second, const char* third)
{
    const QString text = QString::fromUtf8(first) + QLatin1Char('\n') + QString::fromUtf8(second) +
                         QLatin1Char('\n') + QString::fromUtf8(third);
    return ui::MessageDlg(text, ui::mtWarning, ui::mbYes | ui::mbNo) == ui::mrYes;
}

}  // namespace

void TFormNetz::startEmptyMatrix()
{
    Netz.CrossImpactEvaluated = false;
    Netz.ResetWorking();
    ClearNetzGrids();
    Netz.CommitWorkingData();
    hideResults();
    ComboBoxZG->ClearItems();
    ComboBoxZG->SetText(QString());
    Netz.working.count = 1;
    EditMode = 0;
    PanelAusgabe->Hide();
    PanelZGzahl->Hide();
    PanelGrid->Hide();
    PanelEingabe->Show();
}

void TFormNetz::BitBtnNeuClick()
{
    // A save that did not happen keeps everything: nothing is lost unasked.
    if (Netz.CrossImpactEvaluated &&
        netzDateiAsk("Bei der Eröffnung eines neuen Netzes", "gehen die aktuellen Daten verloren",
                     "Aktuelle Daten speichern?") &&
        !saveWithDialog())
        return;
    startEmptyMatrix();
}

void TFormNetz::BitBtnLoeschenClick()
{
    if (netzDateiAsk("Beim Löschen der Tabelle", "gehen die aktuellen Daten verloren.",
                     "Aktuelle Daten wirklich löschen?"))
        startEmptyMatrix();
}

bool TFormNetz::saveWithDialog()
{
    ui::TSaveDialog dialog;
    netzDateiPrepare(dialog, QStringLiteral("VERNAXIS-Datei speichern"), DataFolder);
    if (!dialog.Execute())
        return false;  // cancelled: nothing to tell
    if (!WriteNetzFile(Netz, dialog.FileName)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht gespeichert werden!"));
        return false;
    }
    ui::ShowMessage(QStringLiteral("Datei wurde gespeichert!"));
    return true;
}

void TFormNetz::BitBtnSpeichernClick()
{
    saveWithDialog();
}

void TFormNetz::BitBtnOeffnenClick()
{
    // "No" gives the current data up only for a file that is read: a
    // cancelled dialog or a refused file leaves them on screen.
    if (Netz.CrossImpactEvaluated &&
        netzDateiAsk("Beim Laden eines Netzes", "gehen die aktuellen Daten verloren.",
                     "Aktuelle Daten speichern?") &&
        !saveWithDialog())
        return;
    ui::TOpenDialog dialog;
    netzDateiPrepare(dialog, QStringLiteral("VERNAXIS-Datei öffnen"), DataFolder);
    // An unreadable or unsound file is taken over in no part.
    if (!dialog.Execute() || !ReadNetzFile(Netz, dialog.FileName)) {
        ui::ShowMessage(QStringLiteral("Datei konnte nicht geöffnet werden!"));
        return;
    }
    ClearNetzGrids();
    Netz.CrossImpactEvaluated = true;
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
