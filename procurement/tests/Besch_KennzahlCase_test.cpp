// "Lagerkennzahlen": a case corrected after its first evaluation is the
// case saved and reopened; the interest rate and the other choices keep
// what they hide; the keys after the end-of-list message.
#include "procurement/Besch.h"
#include "procurement/Beschaffung.h"

#include "testsupport/TestFiles.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"
#include "ui/TypedWork.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class KennzahlCase : public testsupport::TopicFormFixture<TFormBeschaffung> {
protected:
    KennzahlCase() : TopicFormFixture(RegisterBeschaffung, FormBeschaffung, BeschQuitConfirmed) {}

    TEdit* Edit(int field) const { return form->KennzahlEdit(field); }
    TEdit* RunTimeEdit(int j) const
    {
        return form->findChild<TEdit*>(QStringLiteral("ed_%1").arg(j));
    }
    // Average stock, turnover, storage days, interest rate and interest of
    // the first article, as the storage table shows them.
    QStringList StorageRow() const
    {
        QStringList row = form->StringGrid->Rows(2).mid(1);
        for (QString& cell : row)
            cell = cell.trimmed();
        return row;
    }

    // Count 1, stocks from opening and end stocks, Wareneinsatz "DIREKT",
    // rate 8: opening 10000, end stocks 20000 and 30000, use 120000.
    void enterCase(ui::DialogScript& script)
    {
        form->ButtonKennzahlen->Click();
        form->RadioGroupKennzahlBestand->SetItemIndex(0);
        script.input(QStringLiteral("8"));
        form->RadioGroupKennzahlZins->SetItemIndex(0);
        form->BitBtnKennzahlDaten->Click();
        Edit(1)->SetText(QStringLiteral("10000"));
        Edit(2)->SetText(QStringLiteral("2"));
        form->BitBtnKennzahlEndBestand->Click();
        ASSERT_NE(RunTimeEdit(2), nullptr);
        RunTimeEdit(1)->SetText(QStringLiteral("20000"));
        testing_ui::enter();
        RunTimeEdit(2)->SetText(QStringLiteral("30000"));
        script.yes();
        testing_ui::enter();
        Edit(4)->SetText(QStringLiteral("120000"));
        form->BitBtnKennzahlOK->Click();
        form->BitBtnKennzahl->Click();
    }
};

const QStringList kKennzahlFirst = {"20.000,00 €", "6,00", "60,00", "1,33", "266,67 €"};
const QStringList kKennzahlCorrected = {"30.000,00 €", "4,00", "90,00", "2,00", "600,00 €"};

TEST_F(KennzahlCase, CorrectedCaseSavedReopensAsOnScreen)
{
    ui::DialogScript script;
    enterCase(script);
    EXPECT_EQ(StorageRow(), kKennzahlFirst);

    form->BitBtnKennzahlNeu->Click();
    form->BitBtnKennzahlDaten->Click();
    EXPECT_EQ(Edit(1)->Text(), "10000");
    Edit(1)->SetText(QStringLiteral("40000"));
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(StorageRow(), kKennzahlCorrected);

    form->BitBtnKennzahlNeu->Click();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("korrigiert.lkz"));
    script.fileName(path);
    form->BitBtnKennzahlSpeichern->Click();
    const QByteArray file = testsupport::ReadAll(path);
    EXPECT_TRUE(file.contains("anfangsbestand(1)=40000")) << file.toStdString();
    EXPECT_FALSE(file.contains("=10000")) << file.toStdString();

    form->ButtonKennzahlen->Click();
    script.fileName(path);
    form->BitBtnKennzahlDatei->Click();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(StorageRow(), kKennzahlCorrected);
    form->BitBtnKennzahlNeu->Click();
    form->BitBtnKennzahlDaten->Click();
    EXPECT_EQ(Edit(1)->Text(), "40000");
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(StorageRow(), kKennzahlCorrected);
}

// The opening stock of the stock block is one figure: a file whose two
// copies of it disagree was not written by a save.
TEST_F(KennzahlCase, FileWithContradictingOpeningStocksIsRefused)
{
    ui::DialogScript script;
    enterCase(script);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fall.lkz"));
    script.fileName(path);
    form->BitBtnKennzahlSpeichern->Click();
    QByteArray bytes = testsupport::ReadAll(path);
    ASSERT_TRUE(bytes.contains("anfangsbestand(1)=10000"));

    const QString bad = dir.filePath(QStringLiteral("widerspruch.lkz"));
    testsupport::WriteAll(
        bad, QByteArray(bytes).replace("anfangsbestand(1)=10000", "anfangsbestand(1)=40000"));
    KennzahlState s;
    EXPECT_FALSE(LoadKeyFigureFile(s, bad));
    EXPECT_TRUE(LoadKeyFigureFile(s, path));
}

// The rate box offers the rate typed before; Abbrechen leaves the rate
// not known, never "bekannt" with 0 %.
TEST_F(KennzahlCase, InterestChoiceKeepsTheRateItHides)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    script.input(QStringLiteral("8"));
    form->RadioGroupKennzahlZins->SetItemIndex(0);
    form->BitBtnKennzahlDaten->Click();
    Edit(3)->SetText(QStringLiteral("20000"));
    Edit(4)->SetText(QStringLiteral("120000"));
    form->RadioGroupKennzahlZins->SetItemIndex(1);
    EXPECT_EQ(Besch.Kennzahl.YearInterestPercent, 0);

    script.cancel();
    form->RadioGroupKennzahlZins->SetItemIndex(0);
    EXPECT_EQ(script.last().inputDefault, "8");
    EXPECT_EQ(form->RadioGroupKennzahlZins->ItemIndex(), 1);
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahl->Click();
    EXPECT_FALSE(form->LabelKennzahlAus1->Visible());
    EXPECT_EQ(StorageRow().value(3), "0,00");

    form->BitBtnKennzahlNeu->Click();
    script.input(QStringLiteral("8"));
    form->RadioGroupKennzahlZins->SetItemIndex(0);
    EXPECT_EQ(script.last().inputDefault, "8");
    form->BitBtnKennzahl->Click();
    EXPECT_EQ(form->LabelKennzahlAus1->Caption(), "JAHRESZINSSATZ:   8,00 %");
    EXPECT_EQ(StorageRow().value(3), "1,33");
}

// "Ja" to the start-over question of a choice starts an empty case: no
// table of the articles before can be shown.
TEST_F(KennzahlCase, YesToTheStartOverOfAChoiceStartsAnEmptyCase)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->RadioGroupKennzahlHaKosten->SetItemIndex(0);
    form->BitBtnKennzahlDaten->Click();
    Edit(3)->SetText(QStringLiteral("20000"));
    Edit(4)->SetText(QStringLiteral("120000"));
    Edit(9)->SetText(QStringLiteral("1000"));
    Edit(11)->SetText(QStringLiteral("5"));
    ui::MarkWorkTyped(form);
    form->BitBtnKennzahlOK->Click();
    form->BitBtnKennzahl->Click();
    form->BitBtnKennzahlNeu->Click();

    script.yes();
    form->RadioGroupKennzahlHaKosten->SetItemIndex(1);
    EXPECT_TRUE(script.last().text.contains("Wollen Sie trotzdem neu beginnen?"));
    EXPECT_FALSE(form->BitBtnKennzahl->Visible());
    EXPECT_EQ(Besch.Kennzahl.AvgStock[1], 0);
    EXPECT_EQ(Besch.Kennzahl.GoodsUsed[1], 0);
    form->BitBtnKennzahlDaten->Click();
    for (int field : {3, 4, 10, 11})
        EXPECT_EQ(Edit(field)->Text().trimmed().remove(u'0'), QString()) << field;
}

// After "Ende der Zahl … erreicht!" the keys stay in the entry: the next
// figure typed never changes the count of articles.
TEST_F(KennzahlCase, EndOfListKeepsTheKeysInTheEntry)
{
    ui::DialogScript script;
    form->ButtonKennzahlen->Click();
    form->BitBtnKennzahlDaten->Click();
    Edit(3)->SetText(QStringLiteral("20000"));
    Edit(4)->SetText(QStringLiteral("120000"));
    form->BitBtnKennzahlVor->SetFocus();
    testing_ui::enter();
    testing_ui::processEvents();
    EXPECT_EQ(script.last().text, "Ende der Zahl der\nArtikel/Unternehmen/Perioden erreicht!");
    EXPECT_NE(Focused(), form->SpinEditKennzahl);
    EXPECT_NE(Focused(), form->EditKennzahlPerioden);
    EXPECT_EQ(Focused(), form->BitBtnKennzahlOK);
}

}  // namespace
