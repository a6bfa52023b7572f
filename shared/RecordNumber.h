#pragma once
// The boxes of the record files of the sales and the materials' ABC
// analyses (article file, material file): the record number asked for and
// the question before a record is deleted.
#include <QString>

// A whole number from 0 to highest; a text that is none gets refusal and
// the box asks again with the text as typed. -1 when the box was cancelled,
// which the caller answers with nothing.
int AskRecordNumber(const QString& caption, const QString& prompt, int highest,
                    const QString& refusal);

// Record no is none of the file's count records: the message, naming what
// the file holds.
QString RecordNotFoundMessage(int no, int count);

// Whether record no, named by its article or material, is to be deleted;
// "Nein" is the default and Escape answers it.
bool ConfirmRecordDelete(int no, const QString& name);
