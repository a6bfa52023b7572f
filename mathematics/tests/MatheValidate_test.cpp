// The input checks of every tab: messages, the field to focus, what counts 0.
#include "mathematics/MatheValidate.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// Every test runs under the German format settings, so a comma is the decimal separator: "100,5"
// reads as 100.5, while "1.500" with its dot is refused.
class MatheValidateTest : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Every field of the mode valid ("1"), then the changes.
    static QHash<QString, QString> filled(int mode, const QHash<QString, QString>& changes)
    {
        // Every field that MatheModeFields lists for the mode starts out as "1", which passes
        // every check shown here, so the only field that can fail is one the changes set.
        QHash<QString, QString> texts;
        for (const QString& f : MatheModeFields(mode))
            texts.insert(f, QStringLiteral("1"));
        // QHash::insert replaces an existing key, so a change overrides the "1" of its field. A
        // change may also add a field the mode does not list.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            texts.insert(it.key(), it.value());
        return texts;
    }
};

// One field at a time is made bad and every other field stays "1". The result must name exactly
// that field's message and focus it.
TEST_F(MatheValidateTest, EachFieldHasItsMessageAndGetsTheFocus)
{
    struct Case {
        int mode;
        const char* field;
        const char* text;
        const char* message;
    };
    // Messages are compared exactly, line breaks and leading spaces included, and these differ
    // between tabs even for the same quantity, as with the rate on tabs 1 and 2.
    const Case cases[] = {
        {1, "EditR1_0", "-1", "Die Rente ist falsch gewählt. Bitte korrigieren !"},
        {1, "EditR1_0", "abc", "Die Rente ist falsch gewählt. Bitte korrigieren !"},
        {1, "ComboBoxR1_1", "3", "Wählen Sie aus der Zahl der Rentenzahlungen eine Möglichkeit aus!"},
        {1, "ComboBoxR1_3", "x", "Wählen Sie aus der Zahl der Verzinsungen eine Möglichkeit aus!"},
        {1, "EditR1_2", "100,5", "Der Zinssatz ist falsch gewählt.\n     Bitte korrigieren !"},
        {1, "EditR1_6", "-2", "Laufzeit in Monaten: nur ganze Zahlen zulässig.\n   Bitte korrigieren !"},
        {1, "EditR1_5", "2,5", "Laufzeit in Jahren: nur ganze Zahlen zulässig.\n   Bitte korrigieren !"},
        {1, "EditR1_7", "zehn", "Laufzeit in Tagen: nur ganze Zahlen zulässig.\n   Bitte korrigieren !"},
        {1, "EditR1_8", "-5", "Der Endwert ist falsch gewählt.\n     Bitte korrigieren !"},
        {1, "EditR1_9", "-5", "Der Barwert ist falsch gewählt.\n    Bitte korrigieren !"},
        {2, "EditR2_2", "101", "Der Zinssatz ist falsch gewählt.\n    Bitte korrigieren !"},
        {2, "EditD", "", "Der jährliche Zuwachsbetrag ist falsch gewählt.\n             Bitte korrigieren !"},
        {2, "EditG", "120", "Der jährliche Prozentsatz ist falsch gewählt.\n            Bitte korrigieren !"},
        {2, "EditR2_5", "-1", "Laufzeit in Jahren: nur ganze Zahlen zulässig.\n    Bitte korrigieren !"},
        {2, "EditR2_9", "-1", "Der Barwert ist falsch gewählt.\n    Bitte korrigieren !"},
        {3, "ComboBoxR3_1", "360", "Wählen Sie aus der Zahl der Rentenzahlungen eine Möglichkeit aus!"},
        {3, "Editr3_7", "-1", "Der Barwert ist falsch gewählt.\n      Bitte korrigieren !"},
        {4, "EditZ1_0", "-1", "Das Anfangskapital falsch gewählt. Bitte korrigieren !"},
        {4, "ComboBoxZ1_1", "3", "Wählen Sie eine der vorgegebenen Möglichkeiten aus!"},
        {4, "EditZ1_6", "1,5", "Die Laufzeit in Monaten ist falsch gewählt.\n      Bitte korrigieren !"},
        {4, "EditZ1_7", "-3", "Die Laufzeit in Tagen ist falsch gewählt.\n       Bitte korrigieren !"},
        {5, "ComboBoxZ2_1", "5", "Wählen Sie aus der Zahl der Verzinsungen eine Möglichkeit aus!"},
        {5, "EditZ2_2", "", "Der Zinssatz ist falsch gewählt.\n    Bitte korrigieren !"},
        {5, "EditZ2_5", "x", "Die Laufzeit in Jahren ist falsch gewählt.\n      Bitte korrigieren !"},
    };
    for (const Case& c : cases) {
        const MatheValidation v =
            ValidateMatheInput(c.mode, filled(c.mode, {{QString::fromLatin1(c.field), QString::fromUtf8(c.text)}}));
        EXPECT_FALSE(v.ok) << c.field << " " << c.text;
        EXPECT_EQ(v.message, QString::fromUtf8(c.message)) << c.field << " " << c.text;
        EXPECT_EQ(v.focusField, QString::fromLatin1(c.field));
    }
    // The payment and interest combos take different lists per tab: tab 3 accepts 12 but refuses
    // 360, and tab 4 accepts 360 but refuses 3.
    EXPECT_TRUE(ValidateMatheInput(3, filled(3, {{"ComboBoxR3_1", "12"}})).ok);
    EXPECT_TRUE(ValidateMatheInput(4, filled(4, {{"ComboBoxZ1_1", "360"}})).ok);
}

TEST_F(MatheValidateTest, EmptyFieldsCountZeroAndValuesComeBackByName)
{
    // Here every text is given explicitly rather than through filled, so the blanks and the spaced
    // " 7 " are exactly as written.
    const MatheValidation v = ValidateMatheInput(
        1, {{"EditR1_0", "100"}, {"ComboBoxR1_1", "12"}, {"ComboBoxR1_3", "4"}, {"EditR1_2", ""}, {"EditR1_5", ""},
            {"EditR1_6", " 7 "}, {"EditR1_7", ""}, {"EditR1_8", "1.500"}, {"EditR1_9", ""}});
    // A value with a thousands separator is no number.
    EXPECT_EQ(v.focusField, "EditR1_8");

    // The same input with a decimal comma in EditR1_0 and 1500 with no separator in EditR1_8
    // passes.
    const MatheValidation ok = ValidateMatheInput(
        1, {{"EditR1_0", "100,5"}, {"ComboBoxR1_1", "12"}, {"ComboBoxR1_3", "4"}, {"EditR1_2", ""}, {"EditR1_5", ""},
            {"EditR1_6", " 7 "}, {"EditR1_7", ""}, {"EditR1_8", "1500"}, {"EditR1_9", ""}});
    ASSERT_TRUE(ok.ok) << ok.message.toStdString();
    // Empty edits become "0"; empty terms count 0 and stay empty.
    EXPECT_EQ(ok.zeroFilled, QStringList({"EditR1_2", "EditR1_9"}));
    EXPECT_EQ(ok.values.value("EditR1_0"), 100.5);
    EXPECT_EQ(ok.values.value("ComboBoxR1_1"), 12);
    EXPECT_EQ(ok.values.value("EditR1_5"), 0);
    // The spaces around " 7 " are ignored, so the term reads 7.
    EXPECT_EQ(ok.values.value("EditR1_6"), 7);
    EXPECT_EQ(ok.values.value("EditR1_8"), 1500);

    // Unknown modes check nothing and say nothing.
    const MatheValidation none = ValidateMatheInput(6, {});
    // Mode 6 has no fields, so nothing is checked, yet the result is not ok and carries an empty
    // message.
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.message.isEmpty());
}

TEST_F(MatheValidateTest, WithTheRateSoughtThePaymentsMustReachThePresentValue)
{
    const QString message = "Summe der Rente ist geringer als der Barwert!\n             Bitte korrigieren";
    // 12 x 100 over one year against 1 300: refused, no field named.
    auto texts = filled(1, {{"EditR1_0", "100"}, {"ComboBoxR1_1", "12"}, {"EditR1_2", "0"}, {"EditR1_5", "1"},
                            {"EditR1_6", ""}, {"EditR1_7", ""}, {"EditR1_8", "0"}, {"EditR1_9", "1300"}});
    // The third argument names the sought quantity, and only MatheSoughtRate compares the sum of
    // the payments with the present value.
    MatheValidation v = ValidateMatheInput(1, texts, MatheSoughtRate);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.message, message);
    // No single field is at fault, so no field gets the focus.
    EXPECT_TRUE(v.focusField.isEmpty());
    // Other sought quantities skip the check; 1 200 reaches 1 200.
    EXPECT_TRUE(ValidateMatheInput(1, texts, 4).ok);
    texts["EditR1_9"] = "1200";
    // The check refuses only a sum below the present value, so 1 200 against 1 200 passes.
    EXPECT_TRUE(ValidateMatheInput(1, texts, MatheSoughtRate).ok);

    // The variable tab counts the yearly payment once a year; a bad present
    // value is named before the sum is checked.
    auto variable = filled(2, {{"EditR2_0", "100"},
                               {"EditR2_5", "10"},
                               {"EditR2_6", ""},
                               {"EditR2_7", ""},
                               {"EditD", "0"},
                               {"EditG", "0"},
                               {"EditR2_9", "1001"}});
    // With no yearly change the variable tab sums 10 × 100 = 1 000, below 1 001. The message is
    // the same as on the constant tab.
    EXPECT_EQ(ValidateMatheInput(2, variable, MatheSoughtRate).message, message);
    // A yearly change adds to the payments: 10 x 100 plus 10 a year from
    // the second on sum to 1 450, at 2 % to 1 094,97.
    variable["EditD"] = "10";
    EXPECT_TRUE(ValidateMatheInput(2, variable, MatheSoughtRate).ok);
    variable["EditR2_9"] = "1450";
    // 1 450 passes and 1 450,01 does not, so the comparison is exact to the cent.
    EXPECT_TRUE(ValidateMatheInput(2, variable, MatheSoughtRate).ok);
    variable["EditR2_9"] = "1450,01";
    EXPECT_EQ(ValidateMatheInput(2, variable, MatheSoughtRate).message, message);
    variable["EditD"] = "0";
    variable["EditG"] = "2";
    variable["EditR2_9"] = "1094,97";
    // With a yearly growth of 2 % the sum is 100 × (1,02^10 − 1)/0,02 = 1 094,97, so 1 094,97
    // passes and 1 095 is refused.
    EXPECT_TRUE(ValidateMatheInput(2, variable, MatheSoughtRate).ok);
    variable["EditR2_9"] = "1095";
    EXPECT_EQ(ValidateMatheInput(2, variable, MatheSoughtRate).message, message);
    variable["EditR2_9"] = "-1";
    // Only the focus is checked here: a negative present value is refused before any sum is
    // formed.
    EXPECT_EQ(ValidateMatheInput(2, variable, MatheSoughtRate).focusField, "EditR2_9");
}

}  // namespace
