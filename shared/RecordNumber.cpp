/*
 * Provides the record-file dialogs: a number from 0 to highest, asked through a box that checks
 * it, the message when a number is not found, and the question before a delete, which defaults to
 * No.
 */
#include "shared/RecordNumber.h"

#include "rtl/CountWords.h"
#include "rtl/Format.h"
#include "ui/Dialogs.h"

int AskRecordNumber(const QString& caption, const QString& prompt, int highest,
                    const QString& refusal)
{
    QString text = QStringLiteral("0");
    // The box calls this check on each confirm: a null QString accepts the text, and refusal sends
    // the user back with the text as typed.
    const auto refused = [highest, &refusal](const QString& typed) {
        int no = 0;
        return rtl::TryStrToInt(typed.trimmed(), no) && no >= 0 && no <= highest ? QString()
                                                                                 : refusal;
    };
    if (!ui::InputFigure(caption, prompt, text, refused))
        return -1;
    int no = 0;
    // The check has already accepted this text, and it trimmed in the same way, so " 7 " gives 7.
    rtl::TryStrToInt(text.trimmed(), no);
    return no;
}

QString RecordNotFoundMessage(int no, int count)
{
    return QStringLiteral("Satznummer %1 nicht gefunden.\nDie Datei enthält %2.")
        .arg(no)
        .arg(rtl::CountWithNoun(count, QStringLiteral("Datensatz"), QStringLiteral("Datensätze")));
}

bool ConfirmRecordDelete(int no, const QString& name)
{
    // A blank name leaves out the parentheses, so record 5 reads "Datensatz 5".
    const QString named = name.trimmed().isEmpty()
                              ? QStringLiteral("Datensatz %1").arg(no)
                              : QStringLiteral("Datensatz %1 (%2)").arg(no).arg(name.trimmed());
    return ui::MessageDlgDefault(named + QStringLiteral(" wird aus der Datei gelöscht.\n"
                                                        "Wollen Sie ihn wirklich löschen?"),
                                 ui::mtConfirmation, ui::mbYesNo, ui::mbNo) == ui::mrYes;
}
