#pragma once
// The input checks of the mathematics form, as plain code: the texts of a
// tab's fields in, the converted values or the first failure out. The form
// writes "0" into the empty fields named, shows the message and focuses
// the field.
#include <QHash>
#include <QString>
#include <QStringList>

// The tabs the checks serve (the mode numbers of the form).
enum MatheMode : int {
    MatheConstantAnnuity = 1,
    MatheVariableAnnuity = 2,
    MathePerpetualAnnuity = 3,
    MatheInterestKinds = 4,
    MatheInterestComparison = 5,
};

// The item of "Gesucht" on the annuity tabs that asks for the rate.
inline constexpr int MatheSoughtRate = 3;

struct MatheValidation {
    bool ok = false;
    QString message;              // empty when ok
    QString focusField;           // field to focus; empty: the focus stays
    QStringList zeroFilled;       // empty edits that get the text "0"
    QHash<QString, double> values;  // every checked field by name
};

// texts: field name -> text (e.g. "EditR1_0" -> "100"). soughtItem: the
// "Gesucht" item of the constant or variable tab (the payment-sum check
// runs when the rate is sought). Any other mode fails without a message.
MatheValidation ValidateMatheInput(int mode, const QHash<QString, QString>& texts, int soughtItem = 0);

// The fields each mode checks, in their order.
QStringList MatheModeFields(int mode);
