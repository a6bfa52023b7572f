// The period number of every game chosen as the game master does it by
// keyboard: the number typed over the period offered, Enter to its tick,
// Enter; the decisions typed, Enter after each. Periods 1, 2 and 3 are
// three periods played, none written over; a number the field cannot take
// is refused with its message; a period played opens again only on "Ja".

#include "games/GameControls.h"
#include "games/tests/GameFixture.h"
#include "games/tests/GameScreens.h"
#include "testsupport/PrintQString.h"

#include <QLineEdit>

using namespace marwendo;
using namespace marwendo::testing;

namespace {

class GamePeriods : public PlayedGameFixture {
protected:
    // The period panel shows; the number typed, then Enter, Enter.
    static void typePeriod(TSpinEdit* spin, int period)
    {
        testing_ui::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), spin);
        testing_ui::type(QString::number(period));
        testing_ui::enter();
        testing_ui::enter();
        testing_ui::processEvents();
    }
    static QString periodText(TSpinEdit* spin) { return spin->findChild<QLineEdit*>()->text(); }

    ui::DialogScript script;
};

TEST_F(GamePeriods, TalvoPlaysThePeriodsTyped)
{
    form.reset(fresh<TFormTalvo>());
    auto* f = static_cast<TFormTalvo*>(form.get());
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(2);
    f->SpeedButtonUzahl->Click();
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        f->BitBtnPeriode->Click();
        typePeriod(f->SpinEditPeriode, p);
        EXPECT_EQ(talvo::Talvo.CurrentPeriod, p);
        ASSERT_EQ(QApplication::focusWidget(), f->BitBtnEntscheidung);
        testing_ui::enter();
        typeInto({QString::number(100 * p), "j", QString::number(200 * p), "n"});
        EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
    }
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(talvo::Talvo.at(1, p).OrderQty, 100 * p) << p;
        EXPECT_EQ(talvo::Talvo.at(2, p).OrderQty, 200 * p) << p;
    }
    EXPECT_EQ(talvo::Talvo.LastPeriod, 3);

    // 11 is no period: refused as typed, the field keeps its 1.
    f->BitBtnPeriode->Click();
    testing_ui::type(QStringLiteral("1"));
    testing_ui::type(QStringLiteral("1"));
    testing_ui::processEvents();
    EXPECT_EQ(script.texts(), QStringList{PeriodNumberRefusal(10)});
    EXPECT_EQ(periodText(f->SpinEditPeriode), QStringLiteral("1"));
    // A new try: the number kept is offered to type over.
    testing_ui::type(QStringLiteral("2"));
    EXPECT_EQ(periodText(f->SpinEditPeriode), QStringLiteral("2"));
    testing_ui::type(QStringLiteral("\b1"));
    EXPECT_EQ(periodText(f->SpinEditPeriode), QStringLiteral("1"));
    // Period 1 again: asked; "Nein" keeps its orders and opens no entry.
    testing_ui::enter();
    testing_ui::enter();
    script.clearShown();
    script.no();
    f->BitBtnEntscheidung->Click();
    testing_ui::processEvents();
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("Die Entscheidungen der Periode 1 wurden bereits "
                                         "eingegeben.\nWollen Sie sie neu eingeben?")});
    EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
    EXPECT_EQ(talvo::Talvo.at(1, 1).OrderQty, 100);
    EXPECT_EQ(QApplication::focusWidget(), f->BitBtnEntscheidung);

    // The master table's period choice takes the periods played, and says
    // so of another.
    f->BitBtnTabelle->Click();
    f->RadioGroupTabellen->SetItemIndex(0);
    ASSERT_TRUE(f->PanelP->isVisible());
    f->SpinEditP->setFocus();
    f->SpinEditP->selectAll();
    script.clearShown();
    testing_ui::type(QStringLiteral("4"));
    testing_ui::processEvents();
    EXPECT_EQ(script.texts(), QStringList{PeriodNumberRefusal(3)});
}

TEST_F(GamePeriods, QuantireloPlaysThePeriodsTyped)
{
    form.reset(fresh<TFormQuantirelo>());
    auto* f = static_cast<TFormQuantirelo*>(form.get());
    f->BitBtnNeu->Click();
    const QStringList choices[] = {
        {"a", "a", "b", "b"}, {"b", "b", "a", "a"}, {"a", "b", "a", "b"}};
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        f->BitBtnPeriode->Click();
        typePeriod(f->SpinEditPeriode, p);
        EXPECT_EQ(quantirelo::Quantirelo.CurrentPeriod, p);
        ASSERT_EQ(QApplication::focusWidget(), f->BitBtnEntscheidung);
        testing_ui::enter();
        typeInto(choices[p - 1]);
        EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
    }
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
    for (int p = 1; p <= 3; ++p)
        for (int firm = 1; firm <= 4; ++firm)
            EXPECT_EQ(quantirelo::Quantirelo.at(firm, p).PlaysA, choices[p - 1][firm - 1] == "a")
                << p << " " << firm;
    EXPECT_EQ(quantirelo::Quantirelo.LastPeriod, 3);

    // Period 3 entered again on "Ja": its column opens.
    script.yes();
    f->BitBtnEntscheidung->Click();
    testing_ui::processEvents();
    EXPECT_TRUE(f->StringGrid->HasOption(goEditing));
    EXPECT_EQ(f->StringGrid->Col(), 3);
}

TEST_F(GamePeriods, DoravenPlaysThePeriodsTyped)
{
    form.reset(fresh<TFormDoraven>());
    auto* f = static_cast<TFormDoraven*>(form.get());
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(3);
    f->SpeedButtonUzahl->Click();
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        f->BitBtnPeriode->Click();
        typePeriod(f->SpinEditPeriode, p);
        EXPECT_EQ(doraven::Doraven.CurrentPeriod, p);
        f->BitBtnEntscheidung->Click();
        typeInto({QString::number(100 + p), "500", QString::number(110 + p), "600",
                  QString::number(120 + p), "700"});
        // The last Enter went on to "Eingabe beenden": Enter ends the entry.
        ASSERT_EQ(QApplication::focusWidget(), f->BitBtnEinEnde);
        testing_ui::enter();
        testing_ui::processEvents();
        EXPECT_EQ(doraven::Doraven.CurrentPeriod, p);
    }
    EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
    for (int p = 1; p <= 3; ++p)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(doraven::Doraven.at(c, p).OfferPrice, 90 + 10 * c + p) << p << " " << c;
    EXPECT_EQ(doraven::Doraven.PeriodsPlayed, 3);

    // 5 is no period of the game: refused as typed.
    f->BitBtnPeriode->Click();
    testing_ui::type(QStringLiteral("5"));
    testing_ui::processEvents();
    EXPECT_EQ(script.texts(), QStringList{PeriodNumberRefusal(4)});
    EXPECT_EQ(periodText(f->SpinEditPeriode), QStringLiteral("3"));
}

// A period number typed but not confirmed is the period "Entscheidung"
// opens: the question, if any, names it, and the field keeps it.
TEST_F(GamePeriods, EntscheidungTakesThePeriodTyped)
{
    const auto typeOver = [](TSpinEdit* spin, int period) {
        testing_ui::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), spin);
        testing_ui::type(QString::number(period));
        testing_ui::processEvents();
    };
    {
        SCOPED_TRACE("DORAVEN");
        form.reset(fresh<TFormDoraven>());
        auto* f = static_cast<TFormDoraven*>(form.get());
        doravenPeriod(f, 1, 1, {"100", "1000", "140", "900", "200", "800"});
        f->BitBtnPeriode->Click();
        typeOver(f->SpinEditPeriode, 2);
        PressAsGameMaster(f->BitBtnEntscheidung);
        EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
        EXPECT_EQ(doraven::Doraven.CurrentPeriod, 2);
        EXPECT_EQ(periodText(f->SpinEditPeriode), QStringLiteral("2"));
        EXPECT_TRUE(f->StringGrid->HasOption(goEditing));
        EXPECT_TRUE(f->PanelGridTitel->Caption().contains(QStringLiteral("Periode 2")))
            << f->PanelGridTitel->Caption().toStdString();
        typeInto({"110", "500", "120", "600", "130", "700"});
        testing_ui::enter();
        testing_ui::processEvents();
        EXPECT_EQ(doraven::Doraven.at(1, 2).OfferPrice, 110);
        EXPECT_EQ(doraven::Doraven.at(1, 1).OfferPrice, 100);

        // A period played, typed: the question names it; "Nein" opens nothing.
        f->BitBtnPeriode->Click();
        typeOver(f->SpinEditPeriode, 1);
        script.no();
        PressAsGameMaster(f->BitBtnEntscheidung);
        EXPECT_EQ(script.texts(),
                  QStringList{QStringLiteral("Die Entscheidungen der Periode 1 wurden bereits "
                                             "eingegeben.\nWollen Sie sie neu eingeben?")});
        EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
        EXPECT_EQ(periodText(f->SpinEditPeriode), QStringLiteral("1"));

        // The number deleted: refused, the keys back on the field.
        script.clearShown();
        testing_ui::pressKey(f->SpinEditPeriode, Qt::Key_End);
        testing_ui::pressKey(f->SpinEditPeriode, Qt::Key_Backspace, QStringLiteral("\b"));
        PressAsGameMaster(f->BitBtnEntscheidung);
        EXPECT_EQ(script.texts(), QStringList{PeriodNumberRefusal(4)});
        EXPECT_FALSE(f->StringGrid->HasOption(goEditing));
        EXPECT_EQ(QApplication::focusWidget(), f->SpinEditPeriode);
        leave();
    }
    {
        SCOPED_TRACE("TALVO");
        script.clearShown();
        form.reset(fresh<TFormTalvo>());
        auto* f = static_cast<TFormTalvo*>(form.get());
        f->BitBtnNeu->Click();
        f->SpinEditZahl->SetValue(2);
        f->SpeedButtonUzahl->Click();
        talvoPeriod(f, 1, {"100", "j", "200", "n"});
        f->BitBtnPeriode->Click();
        typeOver(f->SpinEditPeriode, 2);
        PressAsGameMaster(f->BitBtnEntscheidung);
        EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(" / ").toStdString();
        EXPECT_EQ(talvo::Talvo.CurrentPeriod, 2);
        EXPECT_TRUE(f->StringGrid->HasOption(goEditing));
        leave();
    }
    {
        SCOPED_TRACE("QUANTIRELO");
        script.clearShown();
        form.reset(fresh<TFormQuantirelo>());
        auto* f = static_cast<TFormQuantirelo*>(form.get());
        f->BitBtnNeu->Click();
        quantireloPeriod(f, 1, {"A", "A", "B", "B"});
        f->BitBtnPeriode->Click();
        typeOver(f->SpinEditPeriode, 2);
        // The period bar stands in place of the steps: confirmed first.
        EXPECT_FALSE(f->BitBtnEntscheidung->isVisible());
    }
}

}  // namespace

// Every step acts on the period its field shows, typed and not confirmed:
// "Nachfrage" asks for that period's demand, "Entscheidung" opens it,
// "Rückmeldung" and "Auswertung" show it; a period played keeps its demand.
TEST_F(GamePeriods, EveryTalvoStepActsOnThePeriodTyped)
{
    form.reset(fresh<TFormTalvo>());
    auto* f = static_cast<TFormTalvo*>(form.get());
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(2);
    f->SpeedButtonUzahl->Click();
    script.input(QStringLiteral("250"));
    f->BitBtnNachfrage->Click();
    talvoPeriod(f, 1, {"150", "n", "700", "j"});
    ASSERT_EQ(talvo::Talvo.demand(1), 250);
    const int randomDemand2 = talvo::Talvo.demand(2);

    // By code (the keys stay in the field) and by the user's click (the
    // button takes them): both take the number shown.
    for (const bool byCode : {true, false}) {
        SCOPED_TRACE(byCode ? "by code" : "by click");
        const auto press = [&](TBitBtn* button) {
            if (byCode)
                button->Click();
            else
                PressAsGameMaster(button);
            testing_ui::processEvents();
        };
        const auto typePeriod = [&](int period) {
            f->BitBtnPeriode->Click();
            testing_ui::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), f->SpinEditPeriode);
            testing_ui::type(QString::number(period));
        };
        script.clearShown();
        typePeriod(2);
        script.input(QStringLiteral("400"));
        press(f->BitBtnNachfrage);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().inputDefault, QString::number(byCode ? randomDemand2 : 400));
        EXPECT_EQ(talvo::Talvo.demand(2), 400);
        EXPECT_EQ(talvo::Talvo.demand(1), 250);

        typePeriod(1);
        press(f->BitBtnRueckmeldung);
        EXPECT_TRUE(f->PanelGridTitel->Caption().contains(QStringLiteral("Periode 1:")))
            << f->PanelGridTitel->Caption().toStdString();

        typePeriod(2);
        if (!byCode)
            script.yes();  // period 2 was played in the first round
        press(f->BitBtnEntscheidung);
        ASSERT_TRUE(f->StringGrid->HasOption(goEditing));
        EXPECT_TRUE(f->PanelGridTitel->Caption().contains(QStringLiteral("Periode 2")))
            << f->PanelGridTitel->Caption().toStdString();
        typeInto({"0", "n", "0", "n"});
    }
    f->BitBtnTabelle->Click();
    f->RadioGroupTabellen->SetItemIndex(1);
    EXPECT_EQ(talvo::Talvo.demand(1), 250);
    EXPECT_EQ(talvo::Talvo.LastPeriod, 2);
}
