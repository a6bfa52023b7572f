/*
 * Checks the input texts of one of five calculator modes against a per-mode rule table. Each
 * field's text is read as a real number, a whole term or a list choice, and then range-checked;
 * the first failing field stops the check with its message and focus name. Empty real fields
 * marked filled are given "0" and recorded. The converted values are collected by field name. For
 * the two annuity modes with the rate sought, a final check compares the summed payments with the
 * present value.
 */
#include "mathematics/MatheValidate.h"

#include <cmath>

#include "rtl/Format.h"

#include <QList>

#include <initializer_list>

namespace {

// Chooses how matheConvert reads a text and how matheInRange checks the value.
enum class MatheFieldKind {
    Real,     // number by the regional format
    Term,     // whole number; empty counts 0
    Choice,   // whole number out of a list
};

// One row of a mode's table: the widget name, how its text is read and checked, and the message
// shown when the check fails.
struct MatheFieldRule {
    const char* name;
    MatheFieldKind kind;
    // Only Real rows are filled; a Choice row with true is not filled, because ValidateMatheInput
    // also tests the kind.
    bool filled;        // an empty text is written "0" first
    // Every row has low 0, so negative values are rejected.
    double low, high;   // Real and Term: the range (high < 0: none)
    QList<int> choices; // Choice: the allowed values
    const char* message;
};

// Allowed counts per year; the list with 360 is used only by the two interest modes.
const QList<int> kMatheChoices4{1, 2, 4, 12};
const QList<int> kMatheChoices5{1, 2, 4, 12, 360};

const char* const kMatheRente = "Die Rente ist falsch gewählt. Bitte korrigieren !";
const char* const kMatheRaten = "Wählen Sie aus der Zahl der Rentenzahlungen eine Möglichkeit aus!";
const char* const kMatheVerz = "Wählen Sie aus der Zahl der Verzinsungen eine Möglichkeit aus!";

// The order of the rows is the order of checking, so the first failing field in this order is the
// one reported. An unknown mode gives an empty table.
QList<MatheFieldRule> matheRules(int mode)
{
    using K = MatheFieldKind;
    switch (mode) {
    case MatheConstantAnnuity:
        return {
            {"EditR1_0", K::Real, true, 0, -1, {}, kMatheRente},
            {"ComboBoxR1_1", K::Choice, true, 0, -1, kMatheChoices4, kMatheRaten},
            {"ComboBoxR1_3", K::Choice, true, 0, -1, kMatheChoices4, kMatheVerz},
            {"EditR1_2", K::Real, true, 0, 100, {}, "Der Zinssatz ist falsch gewählt.\n     Bitte korrigieren !"},
            {"EditR1_5", K::Term, false, 0, -1, {}, "Laufzeit in Jahren: nur ganze Zahlen zulässig.\n   Bitte korrigieren !"},
            {"EditR1_6", K::Term, false, 0, -1, {}, "Laufzeit in Monaten: nur ganze Zahlen zulässig.\n   Bitte korrigieren !"},
            {"EditR1_7", K::Term, false, 0, -1, {}, "Laufzeit in Tagen: nur ganze Zahlen zulässig.\n   Bitte korrigieren !"},
            {"EditR1_8", K::Real, true, 0, -1, {}, "Der Endwert ist falsch gewählt.\n     Bitte korrigieren !"},
            {"EditR1_9", K::Real, true, 0, -1, {}, "Der Barwert ist falsch gewählt.\n    Bitte korrigieren !"},
        };
    case MatheVariableAnnuity:
        return {
            {"EditR2_0", K::Real, true, 0, -1, {}, kMatheRente},
            {"EditR2_2", K::Real, true, 0, 100, {}, "Der Zinssatz ist falsch gewählt.\n    Bitte korrigieren !"},
            {"EditD", K::Real, false, 0, -1, {},
             "Der jährliche Zuwachsbetrag ist falsch gewählt.\n             Bitte korrigieren !"},
            {"EditG", K::Real, false, 0, 100, {},
             "Der jährliche Prozentsatz ist falsch gewählt.\n            Bitte korrigieren !"},
            {"EditR2_5", K::Term, false, 0, -1, {}, "Laufzeit in Jahren: nur ganze Zahlen zulässig.\n    Bitte korrigieren !"},
            {"EditR2_6", K::Term, false, 0, -1, {}, "Laufzeit in Monaten: nur ganze Zahlen zulässig.\n    Bitte korrigieren !"},
            {"EditR2_7", K::Term, false, 0, -1, {}, "Laufzeit in Tagen: nur ganze Zahlen zulässig.\n    Bitte korrigieren !"},
            {"EditR2_8", K::Real, true, 0, -1, {}, "Der Endwert ist falsch gewählt.\n     Bitte korrigieren !"},
            {"EditR2_9", K::Real, true, 0, -1, {}, "Der Barwert ist falsch gewählt.\n    Bitte korrigieren !"},
        };
    case MathePerpetualAnnuity:
        return {
            {"EditR3_0", K::Real, true, 0, -1, {}, kMatheRente},
            {"ComboBoxR3_1", K::Choice, true, 0, -1, kMatheChoices4, kMatheRaten},
            {"ComboBoxR3_3", K::Choice, true, 0, -1, kMatheChoices4, kMatheVerz},
            {"EditR3_2", K::Real, true, 0, 100, {}, "Der Zinssatz ist falsch gewählt.\n     Bitte korrigieren !"},
            {"Editr3_7", K::Real, true, 0, -1, {}, "Der Barwert ist falsch gewählt.\n      Bitte korrigieren !"},
        };
    case MatheInterestKinds:
        return {
            {"EditZ1_0", K::Real, true, 0, -1, {}, "Das Anfangskapital falsch gewählt. Bitte korrigieren !"},
            {"ComboBoxZ1_1", K::Choice, true, 0, -1, kMatheChoices5,
             "Wählen Sie eine der vorgegebenen Möglichkeiten aus!"},
            {"EditZ1_2", K::Real, true, 0, 100, {}, "Der Zinssatz ist falsch gewählt.\n    Bitte korrigieren !"},
            {"EditZ1_4", K::Real, true, 0, -1, {}, "Das Endkapital ist falsch gewählt.\n       Bitte korrigieren !"},
            {"EditZ1_5", K::Term, false, 0, -1, {}, "Die Laufzeit in Jahren ist falsch gewählt.\n     Bitte korrigieren !"},
            {"EditZ1_6", K::Term, false, 0, -1, {}, "Die Laufzeit in Monaten ist falsch gewählt.\n      Bitte korrigieren !"},
            {"EditZ1_7", K::Term, false, 0, -1, {}, "Die Laufzeit in Tagen ist falsch gewählt.\n       Bitte korrigieren !"},
        };
    // Unlike the other modes, the rate here is not filled, so an empty rate is converted as typed.
    case MatheInterestComparison:
        return {
            {"EditZ2_0", K::Real, true, 0, -1, {}, "Das Anfangskapital falsch gewählt. Bitte korrigieren !"},
            {"ComboBoxZ2_1", K::Choice, true, 0, -1, kMatheChoices5, kMatheVerz},
            {"EditZ2_2", K::Real, false, 0, 100, {}, "Der Zinssatz ist falsch gewählt.\n    Bitte korrigieren !"},
            {"EditZ2_4", K::Real, true, 0, -1, {}, "Das Endkapital ist falsch gewählt.\n       Bitte korrigieren !"},
            {"EditZ2_5", K::Term, false, 0, -1, {}, "Die Laufzeit in Jahren ist falsch gewählt.\n      Bitte korrigieren !"},
            {"EditZ2_6", K::Term, false, 0, -1, {}, "Die Laufzeit in Monaten ist falsch gewählt.\n     Bitte korrigieren !"},
            {"EditZ2_7", K::Term, false, 0, -1, {}, "Die Laufzeit in Tagen ist falsch gewählt.\n     Bitte korrigieren !"},
        };
    default:
        return {};
    }
}

// The value of a text, or nothing for a failed conversion. A term that
// is empty counts 0; any other text must be a whole number, so that "2,5"
// is not taken for an empty term.
bool matheConvert(const MatheFieldRule& rule, const QString& text, double& value)
{
    // Term and Choice share the whole-number path; only Term reads a blank text, after trimming,
    // as 0.
    switch (rule.kind) {
    case MatheFieldKind::Real:
        return rtl::TryStrToFloat(text, value);
    case MatheFieldKind::Term:
    case MatheFieldKind::Choice: {
        if (rule.kind == MatheFieldKind::Term && rtl::Trim(text).isEmpty()) {
            value = 0;
            return true;
        }
        int whole = 0;
        if (!rtl::TryStrToInt(text, whole))
            return false;
        value = whole;
        return true;
    }
    }
    // Reached only for a kind outside the three enumerators; it counts as a failed conversion.
    return false;
}

// Choice: the value cast to int must be in the list, so 3 fails against {1, 2, 4, 12}. Otherwise
// low <= value, and value <= high unless high is negative: with 0 and 100, a rate of 100 passes
// and 100.5 fails.
bool matheInRange(const MatheFieldRule& rule, double value)
{
    if (rule.kind == MatheFieldKind::Choice)
        return rule.choices.contains(int(value));
    return value >= rule.low && (rule.high < 0 || value <= rule.high);
}

}  // namespace

// Field names of a mode in table order; empty for an unknown mode.
QStringList MatheModeFields(int mode)
{
    QStringList names;
    for (const MatheFieldRule& rule : matheRules(mode))
        names.append(QString::fromLatin1(rule.name));
    return names;
}

// Texts missing from the hash read as empty. An unknown mode returns the default result before any
// check. On a failure, values holds only the fields checked before it. soughtItem matters only for
// the rate check.
MatheValidation ValidateMatheInput(int mode, const QHash<QString, QString>& texts, int soughtItem)
{
    MatheValidation result;
    const QList<MatheFieldRule> rules = matheRules(mode);
    if (rules.isEmpty())
        return result;
    for (const MatheFieldRule& rule : rules) {
        const QString name = QString::fromLatin1(rule.name);
        QString text = texts.value(name);
        // Only a text that is exactly empty is replaced, not one of spaces; the name is recorded
        // so the caller learns which fields got 0.
        if (rule.filled && rule.kind == MatheFieldKind::Real && text.isEmpty()) {
            text = QStringLiteral("0");
            result.zeroFilled.append(name);
        }
        double value = 0;
        // A failed conversion becomes -1, which is below every low of 0 and in no choice list, so
        // it always fails the range check.
        if (!matheConvert(rule, text, value))
            value = -1;
        if (!matheInRange(rule, value)) {
            // Read as UTF-8 because the messages contain umlauts.
            result.message = QString::fromUtf8(rule.message);
            result.focusField = name;
            return result;
        }
        result.values.insert(name, value);
    }

    // With the rate sought, the payments must at least add up to the
    // present value.
    if ((mode == MatheConstantAnnuity || mode == MatheVariableAnnuity) && soughtItem == MatheSoughtRate) {
        // Picks the mode's name prefix, so v("_5") reads EditR1_5 or EditR2_5.
        const QString p = mode == MatheConstantAnnuity ? QStringLiteral("R1") : QStringLiteral("R2");
        const auto v = [&](const char* suffix) { return result.values.value(QStringLiteral("Edit") + p + QLatin1String(suffix)); };
        // Term in years of 360 days with 30-day months: 2 years, 6 months and 0 days give (720 +
        // 180 + 0) / 360 = 2.5.
        const double years = (v("_5") * 360 + v("_6") * 30 + v("_7")) / 360;
        // The constant annuity pays ComboBoxR1_1 times a year; the variable one is counted as one
        // payment a year.
        const double perYear = mode == MatheConstantAnnuity ? result.values.value(QStringLiteral("ComboBoxR1_1")) : 1;
        // Plain sum of equal payments: 4 payments of 100 a year over 2.5 years give 1000.
        double sum = perYear * v("_0") * years;
        if (mode == MatheVariableAnnuity) {
            // A yearly change belongs to the payments: the amount wins
            // over the percentage, as the reading takes them.
            const double D = result.values.value(QStringLiteral("EditD"));
            // G is zeroed when D is positive, so the percentage counts only without an amount.
            const double G = D > 0 ? 0 : result.values.value(QStringLiteral("EditG"));
            // Adds D, 2D and so on for each year after the first: with 3 years and D 50, that is
            // 50 * 3 * 2 / 2 = 150. With D positive but at most one year, nothing is added.
            if (D > 0 && years > 1)
                sum += D * years * (years - 1) / 2;
            else if (G > 0)
                sum = v("_0") * (std::pow(1 + G / 100, years) - 1) / (G / 100);
        }
        // Equality passes. This failure sets no focusField.
        if (sum < v("_9")) {
            result.message = QStringLiteral("Summe der Rente ist geringer als der Barwert!\n             Bitte korrigieren");
            return result;
        }
    }
    // Set only here, after every row has passed and, where it applies, the sum check.
    result.ok = true;
    return result;
}
