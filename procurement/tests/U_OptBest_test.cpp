// Order-quantity models: model choice, input check, the optima of all
// twelve models, the discount and shortage solvers and the evaluation run.
#include "procurement/U_OptBest.h"

#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// The inputs of one evaluation as the user types them.
struct OptBestInputs {
    // Eleven texts in field order; the last four fill the two discount levels' quantity and price
    // edits.
    QString M{}, F{}, C{}, p{}, rE{}, rF{}, rV{};
    QString m1{}, p1{}, m2{}, p2{};
};

class OptBest : public ::testing::Test {
protected:
    // Inputs such as "9,5" are parsed, and messages compared, under the German settings set here.
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    // Decodes models 1 to 12 from m = model - 1: discount from m 6 on, shortage when m % 6 is 3 to
    // 5, capacity when (m % 6) % 3 is 1 or 2, outside store when it is 2. Model 11: m 10,
    // discount, rest 4, shortage, 4 % 3 = 1, capacity only.
    static OptModelOptions OptionsOf(int model)
    {
        const int m = model - 1;
        OptModelOptions o;
        o.discount = m >= 6;
        const int rest = m % 6;
        o.shortage = rest >= 3;
        o.capacity = rest % 3 >= 1;
        o.outside = rest % 3 == 2;
        return o;
    }

    // A state checked from the texts for model; fails the test on a refusal.
    static OptBestState Checked(int model, const OptBestInputs& in)
    {
        OptBestState s;
        const OptModelSetup setup = SetupOptModel(OptionsOf(model), 0, QStringLiteral("€"));
        s.OptModel = setup.model;
        s.OutsideStoreOn = setup.outsideStoreOn;
        // All eleven texts are passed; CheckOptInputs may write back into them, as empty fields
        // turning into "0".
        std::array<QString, OptFieldCount> texts{in.M,  in.F,  in.C,  in.p,  in.rE, in.rF,
                                                 in.rV, in.m1, in.p1, in.m2, in.p2};
        const auto error = CheckOptInputs(s, texts);
        EXPECT_FALSE(error.has_value()) << (error ? error->message.toStdString() : "");
        return s;
    }

    // Solves the optimum without the evaluation run, so table start values and view flags are not
    // set by this helper.
    static OptBestState Computed(int model, const OptBestInputs& in)
    {
        OptBestState s = Checked(model, in);
        ComputeOptimum(s);
        return s;
    }

    // Counts the three level flags; each solved discount case expects exactly one of them to be
    // set.
    static int LevelFlagCount(const OptBestState& s)
    {
        return int(s.OptInLevel0) + int(s.OptInLevel1) + int(s.OptInLevel2);
    }
};

// The discount data of the worked examples: M 1000, F 100, p 10, rE 20 %,
// m1 400 at 9,50, m2 800 at 9,00.
OptBestInputs DiscountExample(const QString& C = QString(), const QString& rF = QString(),
                              const QString& rV = QString())
{
    // Base price 10, 20 % holding rate, level 1 from 400 at 9,50, level 2 from 800 at 9; only
    // capacity and the outside and backorder rates vary.
    return {"1000", "100", C, "10", "20", rF, rV, "400", "9,5", "800", "9"};
}

// --- model choice -------------------------------------------------------------------

TEST_F(OptBest, EveryOptionCombinationSetsItsModelFieldsAndTitle)
{
    struct Row {
        int model;
        bool capacity, outsideRate, backorderRate, service, discount;
        const char* title;
    };
    const Row rows[] = {
        {1, false, false, false, false, false, "OPTIMALE BESTELLMENGE (GRUNDMODELL)"},
        {2, true, false, false, false, false,
         "OPTIMALE BESTELLMENGE BEI BEGRENZTER LAGERKAPAZITÄT"},
        {3, true, true, false, false, false,
         "OPTIMALE BESTELLMENGE BEI NUTZUNG VON EIGEN- UND FREMDLAGER"},
        {4, false, false, true, true, false, "OPTIMALE BESTELLMENGE MIT FEHLMENGEN"},
        {5, true, false, true, true, false,
         "OPTIMALE BESTELLMENGE MIT FEHLMENGEN BEI BEGRENZTER LAGERKAPAZITÄT"},
        {6, true, true, true, true, false,
         "OPTIMALE BESTELLMENGE MIT FEHLMENGEN BEI EIGEN- UND FREMDLAGERUNG"},
        {7, false, false, false, false, true, "OPTIMALE BESTELLMENGE BEI RABATTSTAFFELUNG"},
        {8, true, false, false, false, true,
         "OPTIMALE BESTELLMENGE BEI RABATTSTAFFELUNG UND BEGRENZTER LAGERKAPAZITÄT"},
        {9, true, true, false, false, true,
         "OPTIMALE BESTELLMENGE BEI RABATTSTAFFELUNG UND NUTZUNG EINES FREMDLAGERS"},
        {10, false, false, true, true, true,
         "OPTIMALE BESTELLMENGE MIT VERZUGSMENGEN UND RABATTSTAFFELUNG"},
        {11, true, false, true, true, true,
         "OPTIMALE BESTELLMENGE MIT VERZUGSMENGEN UND RABATTSTAFFELUNG"},
        {12, true, true, true, true, true,
         "OPTIMALE BESTELLMENGE MIT VERZUGSMENGEN, RABATTEN, EIGEN- UND FREMDLAGERUNG"},
    };
    // Each row's options come from OptionsOf, so this table also checks that decoding against the
    // model number SetupOptModel returns.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.model);
        const OptModelSetup s = SetupOptModel(OptionsOf(r.model), 0, QStringLiteral("€"));
        EXPECT_EQ(s.model, r.model);
        EXPECT_EQ(s.capacityField, r.capacity);
        EXPECT_EQ(s.outsideRateField, r.outsideRate);
        EXPECT_EQ(s.backorderRateField, r.backorderRate);
        EXPECT_EQ(s.serviceButton, r.service);
        EXPECT_EQ(s.discountPanel, r.discount);
        EXPECT_EQ(s.outsideStoreOn, OptionsOf(r.model).outside);
        EXPECT_EQ(s.gridTitle, QString::fromUtf8(r.title));
        // Model 7 alone names the currency after "in"; the other discount models show "Stückpreis
        // €" and models without discounts an empty caption.
        EXPECT_EQ(s.discountPriceCaption, r.model == 7 ? QStringLiteral("Stückpreis in €")
                                          : r.discount ? QStringLiteral("Stückpreis €")
                                                       : QString());
    }
}

TEST_F(OptBest, MemoLinesFollowTheModelLetterForLetter)
{
    // Memo lines are compared verbatim, leading blanks and doubled spaces included: 17 lines for
    // model 1, 18 for model 12.
    const QStringList one = SetupOptModel(OptionsOf(1), 0, QStringLiteral("€")).memo;
    ASSERT_EQ(one.size(), 17);
    EXPECT_EQ(one[0], QStringLiteral(" "));
    EXPECT_EQ(one[1], QStringLiteral("Mit diesem Programm können Sie die"));
    EXPECT_EQ(one[4], QStringLiteral("(GRUNDMODELL)"));
    EXPECT_EQ(one[5], QString());
    EXPECT_EQ(one[16],
              QStringLiteral(
                  "- Die Lagerkosten werden auf den durchschnittlichen Lagerbestand bezogen."));

    const QStringList twelve = SetupOptModel(OptionsOf(12), 0, QStringLiteral("€")).memo;
    ASSERT_EQ(twelve.size(), 18);
    EXPECT_EQ(twelve[1], QStringLiteral("     "));
    EXPECT_EQ(twelve[5], QStringLiteral("berechnen und grafisch ermitteln."));
    EXPECT_EQ(twelve[17],
              QStringLiteral("- Die Lager- / Verzugskosten werden auf die durchschnittlichen "
                             "Lager- / Verzugsmenge bezogen."));
    EXPECT_EQ(SetupOptModel(OptionsOf(11), 0, QStringLiteral("€")).memo[6],
              QStringLiteral("berechnen und  grafisch bestimmen."));
}

TEST_F(OptBest, OutsideStoreWithoutCapacityKeepsTheModel)
{
    OptModelOptions o;
    o.outside = true;
    // With only the outside-store option set and 4 passed as the second argument, the model
    // returned stays 4.
    const OptModelSetup s = SetupOptModel(o, 4, QStringLiteral("€"));
    EXPECT_EQ(s.model, 4);
}

// --- input check ------------------------------------------------------------------------

TEST_F(OptBest, EmptyFieldsBecomeZeroAndNegativesAreRefused)
{
    // Each figure at -1, with every restriction shown (model 12): refused
    // on its field, never taken as its absolute value.
    const char* const messages[] = {
        "Bitte Bedarf überprüfen!",           "Bitte Fixkosten überprüfen!",
        "Bitte Lagerkapazität überprüfen!",   "Bitte Einstandspreis überprüfen!",
        "Bitte Lagerkostensatz überprüfen!",  "Bitte Fremdlagerkostensatz überprüfen!",
        "Bitte Verzugskostensatz überprüfen!"};
    // Each of the seven main fields is set to -1 in turn while the others hold valid model-12
    // figures; the focus is the field index cast to OptField, so that enum follows the text order.
    for (int field = 0; field < 7; ++field) {
        OptBestState n;
        n.OptModel = 12;
        n.OutsideStoreOn = true;
        std::array<QString, OptFieldCount> texts{"3600", "50",  "400", "10",   "10", "30",
                                                 "30",   "500", "9,5", "1000", "9"};
        texts[field] = QStringLiteral("-1");
        const auto error = CheckOptInputs(n, texts);
        ASSERT_TRUE(error.has_value()) << field;
        EXPECT_EQ(error->message, QString::fromUtf8(messages[field]));
        EXPECT_EQ(error->focus, OptField(field));
        EXPECT_FALSE(n.OptInputOk);
        // The refused text is left as typed, never rewritten as 1.
        EXPECT_EQ(texts[field], "-1");
    }

    OptBestState s;
    s.OptModel = 1;
    // Model 1 with capacity, outside rate and backorder rate left empty.
    std::array<QString, OptFieldCount> texts{"1000", "50", "", "10", "20", "", ""};
    EXPECT_FALSE(CheckOptInputs(s, texts).has_value());
    EXPECT_TRUE(s.OptInputOk);
    // Empty fields the model does not use are written back as "0".
    EXPECT_EQ(texts[2], QStringLiteral("0"));
    EXPECT_EQ(texts[6], QStringLiteral("0"));
    EXPECT_EQ(s.OptDemand, 1000);
    EXPECT_EQ(s.OptHoldRate, 20);
    // The unit holding cost is the rate times the price: 20 % of 10 = 2.
    EXPECT_DOUBLE_EQ(s.OptHoldCost, 2);
    // The discount edits are not read for models 1 to 6.
    EXPECT_EQ(texts[int(OptField::Rabatt1)], QString());
}

TEST_F(OptBest, RefusedInputsNameTheirMessageAndField)
{
    struct Case {
        const char* name;
        int model;
        OptBestInputs in;
        const char* message;
        std::optional<OptField> focus;
    };
    const QString rateMessage =
        QStringLiteral("Die Kosten für das Fremdlager dürfen nicht kleiner als \n"
                       "die Kosten für das Eigenlager sein.  Bitte korrigieren !");
    const Case cases[] = {
        {"demand", 1, {"x", "1", "", "1", "1"}, "Bitte Bedarf überprüfen!", OptField::Demand},
        {"fix cost",
         1,
         {"1", "1a", "", "1", "1"},
         "Bitte Fixkosten überprüfen!",
         OptField::FixCost},
        {"backorder",
         4,
         {"1", "1", "", "1", "1", "", "?"},
         "Bitte Verzugskostensatz überprüfen!",
         OptField::BackorderRate},
        {"m1 of 1",
         7,
         {"1000", "100", "", "10", "20", "", "", "1", "9", "800", "8"},
         "       Die Mindestmenge muß größer als 1 Stück sein.\nBitte korrigieren !",
         OptField::Rabatt1},
        {"m1 of 1,5",
         7,
         {"1000", "100", "", "10", "20", "", "", "1,5", "9", "800", "8"},
         "Bitte Eingabe Rabatt überprüfen!\n1. Rabattstufe, Mindestabnahme (Stück): eine ganze "
         "Zahl "
         "größer als 1",
         OptField::Rabatt1},
        // A point is no decimal separator here.
        {"p1 of 9.5",
         7,
         {"1000", "100", "", "10", "20", "", "", "400", "9.5", "800", "8"},
         "Bitte Eingabe Rabatt überprüfen!\n1. Rabattstufe, Preis mit Rabatt: eine Zahl ab 0, "
         "kleiner als der Grundpreis",
         OptField::Rabatt1a},
        {"p1 = p0",
         7,
         {"1000", "100", "", "10", "20", "", "", "400", "10", "800", "8"},
         "Der Preis der ersten Rabattstufe muß\nkleiner als der Grundpreis sein !",
         OptField::Rabatt1a},
        {"m2 = m1",
         7,
         {"1000", "100", "", "10", "20", "", "", "400", "9", "400", "8"},
         "Die Menge der 2. Rabattstufe muß größer\nals die Menge der 1. Rabattstufe sein !",
         OptField::Rabatt2},
        {"p2 = p1",
         7,
         {"1000", "100", "", "10", "20", "", "", "400", "9", "800", "9"},
         "Der Preis der zweiten Rabattstufe muß kleiner \nals derjenige der ersten Rabattstufe "
         "sein !",
         OptField::Rabatt2a},
        // The panel opens with a single blank in the discount edits: no number.
        {"blank",
         7,
         {"1000", "100", "", "10", "20", "", "", " ", " ", " ", " "},
         "Bitte Eingabe Rabatt überprüfen!\n1. Rabattstufe, Mindestabnahme (Stück): eine ganze "
         "Zahl "
         "größer als 1",
         OptField::Rabatt1},
        // Negative prices would put negative costs under the square roots.
        {"negative p1",
         7,
         {"1000", "100", "", "10", "20", "", "", "400", "-9", "800", "8"},
         "Bitte Eingabe Rabatt überprüfen!\n1. Rabattstufe, Preis mit Rabatt: eine Zahl ab 0, "
         "kleiner als der Grundpreis",
         OptField::Rabatt1a},
        {"negative p2",
         7,
         {"1000", "100", "", "10", "20", "", "", "400", "9", "800", "-1"},
         "Bitte Eingabe Rabatt überprüfen!\n2. Rabattstufe, Preis mit Rabatt: eine Zahl ab 0, "
         "kleiner als der Preis der 1. Rabattstufe",
         OptField::Rabatt2a},
    };
    // Each case is checked on a bare state holding only the model number, so the discount checks
    // run without SetupOptModel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptBestState s;
        s.OptModel = quint16(c.model);
        std::array<QString, OptFieldCount> texts{c.in.M,  c.in.F,  c.in.C,  c.in.p,
                                                 c.in.rE, c.in.rF, c.in.rV, c.in.m1,
                                                 c.in.p1, c.in.m2, c.in.p2};
        const auto error = CheckOptInputs(s, texts);
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(s.OptInputOk);
        EXPECT_EQ(error->message, QString::fromUtf8(c.message));
        EXPECT_EQ(error->focus, c.focus);
    }

    // The outside store may not be cheaper than the own store; equal passes.
    OptBestState s;
    s.OptModel = 3;
    s.OutsideStoreOn = true;
    std::array<QString, OptFieldCount> cheaper{"1000", "50", "200", "10", "20", "10", ""};
    const auto error = CheckOptInputs(s, cheaper);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, rateMessage);
    EXPECT_FALSE(error->focus.has_value());
    std::array<QString, OptFieldCount> equal{"1000", "50", "200", "10", "20", "20", ""};
    EXPECT_FALSE(CheckOptInputs(s, equal).has_value());
    s.OutsideStoreOn = false;
    EXPECT_FALSE(CheckOptInputs(s, cheaper).has_value());
}

TEST_F(OptBest, DiscountEntriesTakeTheWholePartAndAllowPriceZero)
{
    // A minimum quantity of 2 is the smallest accepted, and a discounted price of 0 passes.
    OptBestState s = Checked(7, {"1000", "100", "", "10", "20", "", "", "2", "0,5", "800", "0"});
    EXPECT_EQ(s.DiscountQty1, 2);
    EXPECT_EQ(s.DiscountQty2, 800);
    EXPECT_EQ(s.DiscountPrice2, 0);
    EXPECT_EQ(s.BasePrice, 10);

    // A minimum quantity with decimals is refused, never cut.
    for (const char* m2 : {"800,7", "2,9"}) {
        // The second level's minimum must be a whole number above the first one's (here 2), so
        // both decimals are refused rather than truncated.
        OptBestState cut;
        cut.OptModel = 7;
        std::array<QString, OptFieldCount> t{
            "1000", "100", "", "10", "20", "", "", "2", "0,5", QString::fromLatin1(m2), "0"};
        const auto error = CheckOptInputs(cut, t);
        ASSERT_TRUE(error.has_value()) << m2;
        EXPECT_EQ(error->message, "Bitte Eingabe Rabatt überprüfen!\n2. Rabattstufe, "
                                  "Mindestabnahme (Stück): eine ganze Zahl größer als 2");
        EXPECT_EQ(error->focus, OptField::Rabatt2);
    }

    // A failure in the main fields leaves the discount edits unread, the
    // base price copied all the same.
    OptBestState failed;
    // The holding rate "x" fails, yet the base price 12 has already been taken over from the price
    // field.
    failed.OptModel = 7;
    std::array<QString, OptFieldCount> texts{"1000", "100", "", "12", "x", "", "", "", "", "", ""};
    EXPECT_TRUE(CheckOptInputs(failed, texts).has_value());
    EXPECT_EQ(failed.BasePrice, 12);
    EXPECT_EQ(texts[int(OptField::Rabatt1)], QString());
}

// --- models 1 to 6 ----------------------------------------------------------------------

TEST_F(OptBest, BasicModelsOfTheWorkedExamples)
{
    // M 1 000, F 50, h = 10 % of 10 = 1: q* = sqrt(2 · 1 000 · 50 / 1) = 316,23 with 3,16 orders,
    // and the purchase is 1 000 · 10.
    const OptBestState one = Computed(1, {"1000", "50", "", "10", "10"});
    EXPECT_NEAR(one.EoqQty, 316.23, 0.005);
    EXPECT_NEAR(one.EoqCost, 316.23, 0.005);
    EXPECT_NEAR(one.EoqOrders, 3.16, 0.005);
    EXPECT_EQ(one.OptPurchaseCost, 10000);

    const OptBestState three = Computed(3, {"1000", "50", "200", "10", "10", "20"});
    EXPECT_NEAR(three.EoqQty, 316.23, 0.005);
    // With C = 200 below q*: 1 000 / 200 = 5 orders cost 250, holding 200 / 2 · 1 = 100, total
    // 350.
    EXPECT_DOUBLE_EQ(three.CapTotalCost, 350);
    EXPECT_DOUBLE_EQ(three.CapOrders, 5);
    EXPECT_NEAR(three.OutQty, 264.58, 0.005);
    EXPECT_NEAR(three.OutOrders, 3.78, 0.005);
    EXPECT_NEAR(three.OutCost, 329.15, 0.005);
}

TEST_F(OptBest, ShortageModelsOfTheWorkedExamples)
{
    // Backorder rate 30 % gives 3 per unit: factor sqrt((1 + 3) / 3) = 1,1547, q* = 316,23 ·
    // 1,1547 = 365,15, stock 3/4 of it = 273,86, service level 3 / (1 + 3) = 75 %.
    const OptBestInputs in{"1000", "50", "200", "10", "10", "20", "30"};
    const OptBestState four = Computed(4, in);
    EXPECT_NEAR(four.ShortageFactor, 1.1547, 0.00005);
    EXPECT_NEAR(four.EoqQty, 365.15, 0.005);
    EXPECT_NEAR(four.EoqStock, 273.86, 0.005);
    EXPECT_NEAR(four.EoqShortage, 91.29, 0.005);
    EXPECT_NEAR(four.EoqServiceLevel, 75, 1e-9);
    EXPECT_NEAR(four.EoqOrders, 2.74, 0.005);
    EXPECT_NEAR(four.EoqCost, 273.86, 0.005);

    const OptBestState five = Computed(5, in);
    // Model 5's EoqCost carries the 10 000 purchase on top of model 4's 273,86: ordering 136,93,
    // holding 102,70, shortage 34,23.
    EXPECT_NEAR(five.EoqCost, 10273.86, 0.005);
    EXPECT_NEAR(five.EoqOrderingCost, 136.93, 0.005);
    EXPECT_NEAR(five.EoqHoldingCost, 102.70, 0.005);
    EXPECT_NEAR(five.EoqShortageCost, 34.23, 0.005);
    // Stock is held at C = 200: CapQty 294,39, shortage 94,39, service 200 / 294,39 = 67,94 %,
    // holding 200² / (2 · 294,39) = 67,94.
    EXPECT_NEAR(five.CapQty, 294.39, 0.005);
    EXPECT_NEAR(five.CapShortage, 94.39, 0.005);
    EXPECT_NEAR(five.CapServiceLevel, 67.94, 0.005);
    EXPECT_NEAR(five.CapOrders, 3.40, 0.005);
    EXPECT_NEAR(five.CapHoldingCost, 67.94, 0.005);
    EXPECT_NEAR(five.CapShortageCost, 45.40, 0.005);
    EXPECT_NEAR(five.CapOrderingCost, 169.84, 0.005);
    EXPECT_NEAR(five.CapTotalCost, 10283.18, 0.005);

    const OptBestState six = Computed(6, in);
    // Model 6 computes the same capacity-bound figures as model 5 before its outside-store
    // solution; OutStoreQty is OutStock minus the capacity, 239 - 200 = 39.
    EXPECT_NEAR(six.CapTotalCost, five.CapTotalCost, 1e-9);
    EXPECT_NEAR(six.OutRoot, 3.3166, 0.00005);
    EXPECT_NEAR(six.OutShortage, 92.66, 0.005);
    EXPECT_NEAR(six.OutQty, 331.66, 0.005);
    EXPECT_NEAR(six.OutStock, 239.00, 0.005);
    EXPECT_NEAR(six.OutStoreQty, 39.00, 0.005);
    EXPECT_NEAR(six.OutServiceLevel, 72.06, 0.005);
    EXPECT_NEAR(six.OutOrders, 3.02, 0.005);
    EXPECT_NEAR(six.OutOrderingCost, 150.76, 0.005);
    EXPECT_NEAR(six.OutOwnHoldingCost, 83.82, 0.005);
    EXPECT_NEAR(six.OutStoreHoldingCost, 4.59, 0.005);
    EXPECT_NEAR(six.OutShortageCost, 38.84, 0.005);
    EXPECT_NEAR(six.OutCost, 10277.99, 0.005);
}

TEST_F(OptBest, CapacityEdgesOfTheShortageModels)
{
    // Equal store rates: the unconstrained optimum, its stock split.
    const OptBestState equal = Computed(6, {"1000", "50", "200", "10", "10", "10", "30"});
    EXPECT_DOUBLE_EQ(equal.OutQty, equal.EoqQty);
    EXPECT_DOUBLE_EQ(equal.OutCost, equal.EoqCost);
    EXPECT_NEAR(equal.OutStoreQty, equal.EoqStock - 200, 1e-9);

    // A capacity of 0 never reaches the solver (the check refuses it); set
    // by hand it is taken as 10^-7 and stays so.
    OptBestState none = Computed(6, {"1000", "50", "200", "10", "10", "20", "30"});
    // Capacity 0 set after the check: the solver replaces it with 10^-7 and leaves that value in
    // the state.
    none.OptCapacity = 0;
    ComputeOptimum(none);
    EXPECT_EQ(none.OptCapacity, 0.0000001);
    EXPECT_GT(none.OutQty, 0);

    // Model 5 with C equal to the optimal stock counts as fitting.
    OptBestState fits = Computed(5, {"1000", "50", "200", "10", "10", "", "30"});
    fits.OptCapacity = fits.EoqStock;
    // CapQty set to -1 beforehand: unchanged after the solve shows no capacity-bound solution is
    // computed when C equals the optimal stock.
    fits.CapQty = -1;
    ComputeOptimum(fits);
    EXPECT_EQ(fits.CapQty, -1);
}

// An optimum of 0 is no order anyone can place: every figure the model
// needs must be above 0. A restriction that is ticked needs its figure
// (capacity, backorder rate); a hidden field stays free.
TEST_F(OptBest, FiguresTheOptimumNeedsAreRefusedAtZero)
{
    struct Case {
        const char* name;
        int model;
        OptBestInputs in;
        const char* message;
        OptField focus;
    };
    const char* const capacity =
        "Die Kapazität des Eigenlagers muß größer als 0 sein.\nBitte korrigieren !";
    const char* const backorder =
        "Der Verzugskostensatz muß größer als 0 sein.\nBitte korrigieren !";
    const Case cases[] = {
        {"demand empty",
         1,
         {"", "100", "", "10", "20"},
         "Der Bedarf muß größer als 0 sein.\nBitte korrigieren !",
         OptField::Demand},
        {"fix cost 0",
         1,
         {"12000", "0", "", "10", "20"},
         "Die fixen Kosten je Bestellung müssen größer als 0 sein.\nBitte korrigieren !",
         OptField::FixCost},
        {"price 0",
         4,
         {"12000", "100", "", "0", "20", "", "60"},
         "Der Einstandspreis muß größer als 0 sein.\nBitte korrigieren !",
         OptField::Price},
        {"holding rate 0",
         7,
         {"1000", "100", "", "10", "0", "", "", "400", "9", "800", "8"},
         "Der Lagerkostensatz muß größer als 0 sein.\nBitte korrigieren !",
         OptField::HoldRate},
        {"model 2 capacity empty", 2, {"1000", "50", "", "10", "10"}, capacity, OptField::Capacity},
        {"model 3 capacity 0",
         3,
         {"1000", "50", "0", "10", "10", "20"},
         capacity,
         OptField::Capacity},
        {"model 8 capacity empty",
         8,
         {"1000", "100", "", "10", "20", "", "", "400", "9", "800", "8"},
         capacity,
         OptField::Capacity},
        {"model 12 capacity 0",
         12,
         {"1000", "100", "0", "10", "20", "30", "60", "400", "9", "800", "8"},
         capacity,
         OptField::Capacity},
        {"model 4 backorder empty",
         4,
         {"12000", "100", "", "10", "20"},
         backorder,
         OptField::BackorderRate},
        {"model 4 backorder 0",
         4,
         {"12000", "100", "", "10", "20", "", "0"},
         backorder,
         OptField::BackorderRate},
        {"model 12 backorder 0",
         12,
         {"1000", "100", "500", "10", "20", "30", "0", "400", "9", "800", "8"},
         backorder,
         OptField::BackorderRate},
    };
    // Each case goes through SetupOptModel, so OutsideStoreOn matches the model as in a real run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptBestState s;
        const OptModelSetup setup = SetupOptModel(OptionsOf(c.model), 0, QStringLiteral("€"));
        s.OptModel = setup.model;
        s.OutsideStoreOn = setup.outsideStoreOn;
        std::array<QString, OptFieldCount> texts{c.in.M,  c.in.F,  c.in.C,  c.in.p,
                                                 c.in.rE, c.in.rF, c.in.rV, c.in.m1,
                                                 c.in.p1, c.in.m2, c.in.p2};
        const auto error = CheckOptInputs(s, texts);
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(s.OptInputOk);
        EXPECT_EQ(error->message, QString::fromUtf8(c.message));
        EXPECT_EQ(error->focus, c.focus);
    }
    // Models without the restriction leave its hidden field empty: it passes.
    EXPECT_EQ(Checked(4, {"12000", "100", "", "10", "20", "", "60"}).OptCapacity, 0);
    EXPECT_EQ(Checked(2, {"1000", "50", "200", "10", "10"}).OptBackorderRate, 0);
}

// --- the discount models -------------------------------------------------------------

TEST_F(OptBest, Model7RanksTheMinimumQuantitiesAndTheBaseOptimum)
{
    // Holding costs per level are 2, 1,9 and 1,8, giving 316,23, 324,44 and 333,33, each below its
    // level's minimum, so the minimum quantities become the alternatives. At 800: 125 ordering
    // plus 400 · 1,8 = 720 holding = 845, +9 000 = 9 845; at 400: 250 + 380 = 630, +9 500.
    const OptBestState s = Computed(7, DiscountExample());
    EXPECT_NEAR(s.LevelOptQty[0], 316.23, 0.005);
    EXPECT_NEAR(s.LevelOptQty[1], 324.44, 0.005);
    EXPECT_NEAR(s.LevelOptQty[2], 333.33, 0.005);
    EXPECT_EQ(s.AltQty[1], 800);
    EXPECT_EQ(s.AltPrice[1], 9);
    EXPECT_NEAR(s.AltCost[1], 845, 1e-9);
    EXPECT_NEAR(s.AltTotal[1], 9845, 1e-9);
    EXPECT_EQ(s.AltLabel[1], QStringLiteral("Bestellmenge = Mindestmenge der 2. Rabattstufe"));
    EXPECT_NEAR(s.AltCost[2], 630, 1e-9);
    EXPECT_NEAR(s.AltTotal[2], 10130, 1e-9);
    EXPECT_EQ(s.AltLabel[2], QStringLiteral("Bestellmenge = Mindestmenge der 1. Rabattstufe"));
    EXPECT_NEAR(s.AltQty[3], 316.23, 0.005);
    EXPECT_NEAR(s.AltCost[3], 632.46, 0.005);
    EXPECT_NEAR(s.AltTotal[3], 10632.46, 0.005);
    EXPECT_EQ(s.AltLabel[3], QStringLiteral("Optimum der Grundstufe"));
    // Alternatives are ranked by total from slot 1; the unused slot 4 stays at total 0.
    EXPECT_EQ(s.AltTotal[4], 0);
    EXPECT_EQ(s.OptQty, 800);
    EXPECT_DOUBLE_EQ(s.OptOrders, 1.25);
    EXPECT_EQ(s.OptPurchase, 9000);
    EXPECT_TRUE(s.OptInLevel2);
    EXPECT_EQ(LevelFlagCount(s), 1);
}

TEST_F(OptBest, Model8HoldsTheOrderQuantityToTheCapacity)
{
    // With C = 500 the 800 of level 2 does not fit, so the capacity list ranks 400 (10 130), 500
    // at 9,50 (200 ordering + 475 holding = 675, +9 500 = 10 175) and the base optimum.
    const OptBestState s = Computed(8, DiscountExample("500"));
    EXPECT_TRUE(s.CapExceeded);
    EXPECT_TRUE(s.CapInLevel1);
    EXPECT_FALSE(s.CapInLevel2 || s.CapInBase);
    EXPECT_NEAR(s.CapLevelCost, 675, 1e-9);
    EXPECT_NEAR(s.CapAltTotal[1], 10130, 1e-9);
    EXPECT_EQ(s.CapAltQty[2], 500);
    EXPECT_NEAR(s.CapAltTotal[2], 10175, 1e-9);
    EXPECT_EQ(s.AltLabel[2], QStringLiteral("Bestellmenge = Lagerkapazität"));
    EXPECT_NEAR(s.CapAltTotal[3], 10632.46, 0.005);
    EXPECT_EQ(s.AltLabel[3], QStringLiteral("Bestellmenge = Optimum der Grundstufe"));
    EXPECT_EQ(s.CapAltTotal[4], 0);
    EXPECT_EQ(s.CapOptQty, 400);
    EXPECT_TRUE(s.OptInLevel1);
    EXPECT_EQ(LevelFlagCount(s), 1);

    // Cheap discounts: the base optimum below C and m1 wins.
    OptBestInputs cheap = DiscountExample("380");
    cheap.p1 = "5";
    cheap.p2 = "4,5";
    const OptBestState c = Computed(8, cheap);
    EXPECT_NEAR(c.AltTotal[1], 4985, 1e-9);
    EXPECT_NEAR(c.CapAltTotal[1], 10632.46, 0.005);
    EXPECT_EQ(c.CapAltQty[2], 380);
    EXPECT_NEAR(c.CapAltTotal[2], 10643.16, 0.005);
    EXPECT_EQ(c.CapAltTotal[3], 0);
    EXPECT_NEAR(c.CapOptQty, 316.23, 0.005);
    EXPECT_TRUE(c.OptInLevel0);
    EXPECT_EQ(LevelFlagCount(c), 1);
}

TEST_F(OptBest, Model8AfterAnEarlierEvaluationShowsOnlyTheCapacityLevelOfThisOne)
{
    // Recomputing with another capacity on the same state must clear the flags of the previous
    // run: at 900 level 2 fits, at 500 only level 1, back at 900 neither the exceeded flag nor
    // level 1 remains.
    OptBestState s = Computed(8, DiscountExample("900"));
    EXPECT_TRUE(s.CapInLevel2);
    EXPECT_FALSE(s.CapExceeded);
    s.OptCapacity = 500;
    ComputeOptimum(s);
    EXPECT_TRUE(s.CapInLevel1);
    EXPECT_FALSE(s.CapInLevel2);
    EXPECT_FALSE(s.CapInBase);
    s.OptCapacity = 900;
    ComputeOptimum(s);
    EXPECT_FALSE(s.CapExceeded);
    EXPECT_FALSE(s.CapInLevel1);
}

TEST_F(OptBest, Model9AddsTheOutsideStoreList)
{
    // The outside-store list holds four alternatives sorted by total (800, 400, 500 and the base
    // optimum 387,30 at 645,50 + 10 000) and leaves slot 5 at 0.
    const OptBestState s = Computed(9, DiscountExample("500", "30"));
    EXPECT_NEAR(s.CapAltTotal[1], 10130, 1e-9);
    EXPECT_NEAR(s.CapAltTotal[2], 10175, 1e-9);
    EXPECT_NEAR(s.LevelOutQty[2], 396.75, 0.005);
    EXPECT_NEAR(s.LevelOutQty[1], 391.80, 0.005);
    EXPECT_NEAR(s.LevelOutQty[0], 387.30, 0.005);
    EXPECT_NEAR(s.LevelOutCost[0], 645.50, 0.005);
    const double totals[] = {9895.63, 10130, 10175, 10645.50};
    const double qtys[] = {800, 400, 500, 387.30};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(s.OutAltTotal[k], totals[k - 1], 0.005) << k;
        EXPECT_NEAR(s.OutAltQty[k], qtys[k - 1], 0.005) << k;
    }
    EXPECT_NEAR(s.OutAltCost[1], 895.63, 0.005);
    EXPECT_EQ(s.OutAltTotal[5], 0);
    EXPECT_EQ(s.OutOptQty, 800);
    EXPECT_EQ(s.OutOptPurchase, 9000);
    EXPECT_TRUE(s.OptInLevel2);
    EXPECT_EQ(LevelFlagCount(s), 1);
}

TEST_F(OptBest, Model10CarriesStockAndShortageOfEveryAlternative)
{
    // Backorder rate 60 % gives 6 per unit at price 10 against holding 2; both scale with the
    // price, so every level's stock ratio is 6 / 8 = 0,75. At 800 and 9: stock 600, short 200, 125
    // + 600² / 1 600 · 1,8 + 200² / 1 600 · 5,4 = 125 + 405 + 135 = 665.
    const OptBestState s = Computed(10, DiscountExample(QString(), QString(), "60"));
    EXPECT_NEAR(s.LevelOptQty[0], 365.15, 0.005);
    EXPECT_NEAR(s.LevelOptQty[1], 374.63, 0.005);
    EXPECT_NEAR(s.LevelOptQty[2], 384.90, 0.005);
    EXPECT_NEAR(s.LevelServiceRatio[1], 0.75, 1e-12);
    EXPECT_EQ(s.AltQty[1], 800);
    EXPECT_NEAR(s.AltMaxStock[1], 600, 1e-9);
    EXPECT_NEAR(s.AltMaxShortage[1], 200, 1e-9);
    EXPECT_NEAR(s.AltCost[1], 665, 1e-9);
    EXPECT_NEAR(s.AltTotal[1], 9665, 1e-9);
    EXPECT_NEAR(s.AltMaxStock[2], 300, 1e-9);
    EXPECT_NEAR(s.AltTotal[2], 10035, 1e-9);
    EXPECT_NEAR(s.AltMaxStock[3], 273.86, 0.005);
    EXPECT_NEAR(s.AltCost[3], 547.72, 0.005);
    EXPECT_NEAR(s.AltOrderingCost[3], 273.86, 0.005);
    EXPECT_NEAR(s.AltHoldingCost[3], 205.40, 0.005);
    EXPECT_NEAR(s.AltShortageCost[3], 68.47, 0.005);
    EXPECT_NEAR(s.AltTotal[3], 10547.72, 0.005);
    EXPECT_EQ(s.OptMaxStock, 600);
    EXPECT_EQ(s.OptMaxShortage, 200);
    EXPECT_NEAR(s.OptServicePct, 75, 1e-9);
}

TEST_F(OptBest, Model11HoldsTheStockToTheCapacity)
{
    // The optimal stock 600 exceeds C = 500, so stock is held at 500: at 800 the shortage is 300
    // and the service level 62,5 %, costing 125 + 500² / 1 600 · 1,8 + 300² / 1 600 · 5,4 = 125 +
    // 281,25 + 303,75 = 710.
    const OptBestState s = Computed(11, DiscountExample("500", QString(), "60"));
    EXPECT_TRUE(s.CapExceeded);
    EXPECT_NEAR(s.CappedQty[1], 606.98, 0.005);
    EXPECT_NEAR(s.CappedBackorder[1], 106.98, 0.005);
    EXPECT_NEAR(s.CappedRatio[1], 0.8238, 0.00005);
    EXPECT_NEAR(s.CappedCost[1], 609.77, 0.005);
    // A capped quantity below its level's minimum is no alternative and is stored as 0.
    EXPECT_EQ(s.CappedQty[2], 0);  // 608.58 stays below m2
    EXPECT_EQ(s.CappedBestQty, 800);
    EXPECT_EQ(s.CappedBestLabel, QStringLiteral("Bestellmenge = Mindestmenge der 2. Rabattstufe "));

    EXPECT_EQ(s.CapAltQty[1], 800);
    EXPECT_EQ(s.CapAltMaxStock[1], 500);
    EXPECT_NEAR(s.CapAltMaxShortage[1], 300, 1e-9);
    EXPECT_NEAR(s.CapAltServicePct[1], 62.5, 1e-9);
    EXPECT_NEAR(s.CapAltOrderingCost[1], 125, 1e-9);
    EXPECT_NEAR(s.CapAltHoldingCost[1], 281.25, 1e-9);
    EXPECT_NEAR(s.CapAltShortageCost[1], 303.75, 1e-9);
    EXPECT_NEAR(s.CapAltCost[1], 710, 1e-9);
    EXPECT_NEAR(s.CapAltTotal[1], 9710, 1e-9);
    EXPECT_EQ(s.AltLabel[1], QStringLiteral("Bestellmenge = Mindestmenge der 2. Rabattstufe "));
    EXPECT_NEAR(s.CapAltTotal[2], 10035, 1e-9);
    EXPECT_EQ(s.AltLabel[2], QStringLiteral("Bestellmenge = Mindestmenge der 1. Rabattstufe"));
    EXPECT_NEAR(s.CapAltTotal[3], 10547.72, 0.005);
    EXPECT_EQ(s.AltLabel[3], QStringLiteral("Bestellmenge = Optimum der Grundstufe"));
    EXPECT_EQ(s.CapAltTotal[4], 0);
    EXPECT_TRUE(s.OptInLevel2);
    EXPECT_EQ(LevelFlagCount(s), 1);

    // With room for the optimal stock the capacity list is the unlimited one.
    const OptBestState wide = Computed(11, DiscountExample("600", QString(), "60"));
    EXPECT_FALSE(wide.CapExceeded);
    EXPECT_EQ(wide.CapAltTotal, wide.AltTotal);
    EXPECT_EQ(wide.CapAltMaxStock, wide.AltMaxStock);
    EXPECT_EQ(wide.CapOptServicePct, wide.OptServicePct);
}

TEST_F(OptBest, EqualTotalsKeepTheOrderOfThePartitionSort)
{
    // Totals by slot 1 to 5 are 0, 100, 0, 100, 50; slot 0 is not sorted. The zeros come first,
    // and the two totals of 100 come out as 4 before 2, an order the test pins.
    OptBestState s;
    const double totals[] = {0, 0, 100, 0, 100, 50};
    for (int k = 1; k <= 5; ++k) {
        s.Alternatives[k].Total = totals[k];
        s.Alternatives[k].Label = QString::number(k);
    }
    SortAlternatives(s, 1, 5);
    QStringList order;
    for (int k = 1; k <= 5; ++k)
        order << s.Alternatives[k].Label;
    // The feasible ones rank 5, 4, 2.
    EXPECT_EQ(order, (QStringList{"3", "1", "5", "4", "2"}));
}

// --- model 12 and the solvers -----------------------------------------------------------

TEST_F(OptBest, SolversOfTheWorkedExamples)
{
    OptBestState s;
    s.OptDemand = 1000;
    s.OptFixCost = 50;
    s.OptCapacity = 100;
    // The second argument is the unit holding cost: sqrt(2 · 1 000 · 50 / 1) = 316,23; with
    // backorder cost 5 the quantity grows by sqrt(6 / 5) to 346,41, the stock is 5/6 of it
    // (288,68), and a backorder cost of 0 yields 0 instead of a division.
    EXPECT_NEAR(EconomicOrderQty(s, 1), 316.23, 0.005);
    EXPECT_NEAR(MinOrderHoldingCost(s, 1), 316.23, 0.005);
    EXPECT_NEAR(ShortageOptQty(s, 1, 5), 346.41, 0.005);
    EXPECT_NEAR(ShortageMaxStock(s, 1, 5), 288.68, 0.005);
    EXPECT_NEAR(ShortageServiceRatio(s, 1, 5), 0.8333, 0.00005);
    EXPECT_NEAR(ShortageMinCost(s, 1, 5), 288.68, 0.005);
    EXPECT_NEAR(ShortageCapacityQty(s, 1, 5), 178.89, 0.005);
    EXPECT_EQ(ShortageOptQty(s, 1, 0), 0);
    EXPECT_EQ(ShortageCapacityQty(s, 1, 0), 0);

    // Own holding 1, outside holding 2, backorder 5 with C = 100: the stock of 211,20 exceeds 100,
    // so 111,20 of it is held outside.
    s.OptHoldCost = 1;
    s.OptOutsideHoldCost = 2;
    s.OptBackorderCost = 5;
    SolveOutsideShortage(s);
    EXPECT_NEAR(s.OutOptQty, 275.68, 0.005);
    EXPECT_NEAR(s.OutOptMaxShortage, 64.48, 0.005);
    EXPECT_NEAR(s.OutOptMaxStock, 211.20, 0.005);
    EXPECT_NEAR(s.OutOptOutsideStock, 111.20, 0.005);
    EXPECT_NEAR(s.OutOptOrdering, 181.37, 0.005);
    EXPECT_NEAR(s.OutOptOwnHolding, 58.47, 0.005);
    EXPECT_NEAR(s.OutOptOutsideHolding, 44.85, 0.005);
    EXPECT_NEAR(s.OutOptShortage, 37.70, 0.005);
    EXPECT_NEAR(s.OutOptTotal, 322.40, 0.005);
    EXPECT_NEAR(s.OutOptServicePct, 76.61, 0.005);

    // With capacity 0 all stock is outside at 2: q = sqrt(2 · 1 000 · 50 · 7 / 10) = 264,58, stock
    // 5/7 of it = 188,98, and no own-store holding.
    s.OptCapacity = 0;
    SolveOutsideShortage(s);
    EXPECT_NEAR(s.OutOptQty, 264.58, 0.005);
    EXPECT_NEAR(s.OutOptMaxStock, 188.98, 0.005);
    EXPECT_DOUBLE_EQ(s.OutOptOutsideStock, s.OutOptMaxStock);
    EXPECT_EQ(s.OutOptOwnHolding, 0);
    EXPECT_NEAR(s.OutOptTotal, 377.96, 0.005);
}

TEST_F(OptBest, CostAtPriceZeroLeavesNoPartsOfAnEarlierCall)
{
    // A call at price 0 returns 0 and must also reset every part of PartsAt, which still held the
    // figures of the call at 9.
    OptBestState s = Checked(12, DiscountExample("300", "30", "60"));
    EXPECT_GT(OutsideShortageCostAt(s, 800, 9), 0);
    EXPECT_GT(s.PartsAt.Ordering, 0);
    EXPECT_EQ(OutsideShortageCostAt(s, 800, 0), 0);
    EXPECT_EQ(s.PartsAt.Ordering, 0);
    EXPECT_EQ(s.PartsAt.OwnHolding, 0);
    EXPECT_EQ(s.PartsAt.OutsideHolding, 0);
    EXPECT_EQ(s.PartsAt.Shortage, 0);
    EXPECT_EQ(s.PartsAt.Stock, 0);
}

TEST_F(OptBest, Model12SolvesItsOutsideStoreAlternativesWhenTheStockDoesNotFit)
{
    OptBestState s = Checked(12, DiscountExample("300", "30", "60"));
    const OptEvaluationView view = EvaluateOptModel(s);
    EXPECT_TRUE(view.detailButton && view.comparisonButton);
    ASSERT_GT(s.OptMaxStock, 300);
    ASSERT_GT(s.OutOptQty, 0);
    // Two minimum-quantity alternatives at least, cheapest first, each total
    // the sum of its parts and the purchase.
    int n = 0;
    // Walks the outside-store alternatives up to the first zero total (six slots at most); each
    // total must equal ordering, holding and shortage plus demand times that alternative's price,
    // and totals must not fall.
    for (int k = 1; k <= 6 && s.OutAltTotal[k] != 0; ++k) {
        ++n;
        EXPECT_NEAR(s.OutAltTotal[k],
                    s.OutAltOrderingCost[k] + s.OutAltHoldingCost[k] + s.OutAltShortageCost[k] +
                        s.OptDemand * s.AltPrice[k],
                    1e-6);
        EXPECT_NEAR(s.OutAltHoldingCost[k], s.OutAltOwnHolding[k] + s.OutAltOutsideHolding[k],
                    1e-9);
        if (k > 1) {
            EXPECT_LE(s.OutAltTotal[k - 1], s.OutAltTotal[k]);
        }
    }
    EXPECT_GE(n, 2);
    EXPECT_EQ(s.OutOptTotal, s.OutAltTotal[1]);
    // Only stock above the capacity of 300 goes to the outside store.
    EXPECT_NEAR(s.OutOptOutsideStock, std::max(0.0, s.OutOptMaxStock - 300), 1e-9);
    EXPECT_EQ(s.TableStartValue, s.OutOptServicePct);
    EXPECT_EQ(LevelFlagCount(s), 1);
    // The price evaluators end at the undiscounted price.
    EXPECT_NEAR(s.OptHoldCost, 2, 1e-12);
    EXPECT_NEAR(s.OptPurchaseCost, 10000, 1e-9);

    // With room for the stock the outside list is the unlimited one.
    OptBestState wide = Checked(12, DiscountExample("700", "30", "60"));
    EvaluateOptModel(wide);
    EXPECT_EQ(wide.OutOptQty, wide.OptQty);
    EXPECT_EQ(wide.OutOptTotal, wide.OptTotal);
    EXPECT_EQ(wide.OutAltTotal, wide.AltTotal);
    EXPECT_EQ(wide.OutOptOutsideStock, 0);
    EXPECT_TRUE(wide.OptInLevel2);
    EXPECT_EQ(LevelFlagCount(wide), 1);
}

// --- evaluation run --------------------------------------------------------------------

TEST_F(OptBest, EvaluationStartsTheTableAndShowsTheModelsButtons)
{
    struct Case {
        int model;
        OptBestInputs in;
        bool detail, comparison;
    };
    const OptBestInputs base{"1000", "50", "200", "10", "10", "20", "30"};
    const Case cases[] = {
        {1, base, false, false},
        {3, base, false, false},
        {4, base, true, false},
        {7, DiscountExample(), false, true},
        {8, DiscountExample("500"), true, true},
        {9, DiscountExample("500", "30"), true, true},
        {9, DiscountExample("900", "30"), false, true},
        {10, DiscountExample("", "", "60"), true, true},
    };
    // Model 9 shows the detail button at C = 500 but not at C = 900, where the level-2 quantity of
    // 800 fits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        OptBestState s = Checked(c.model, c.in);
        const OptEvaluationView v = EvaluateOptModel(s);
        EXPECT_EQ(v.detailButton, c.detail);
        EXPECT_EQ(v.comparisonButton, c.comparison);
    }

    // Model 5: the optimum's service level while the stock fits, the
    // capacity-bound one otherwise; a new evaluation forgets an entered level.
    OptBestState s = Checked(5, {"1000", "50", "300", "10", "10", "", "30"});
    s.ServiceLevelGiven = true;
    s.CostGridOutput = false;
    EvaluateOptModel(s);
    EXPECT_EQ(s.TableStartValue, s.EoqServiceLevel);
    EXPECT_FALSE(s.ServiceLevelGiven);
    EXPECT_TRUE(s.CostGridOutput);
    // At C = 200 the stock no longer fits and the start value is the capacity-bound 67,94 % of
    // model 5.
    s.OptCapacity = 200;
    EvaluateOptModel(s);
    EXPECT_NEAR(s.TableStartValue, 67.94, 0.005);

    OptBestState six = Checked(6, base);
    EvaluateOptModel(six);
    // Model 6 starts at its outside-store solution's service level of 72,06 %.
    EXPECT_NEAR(six.TableStartValue, 72.06, 0.005);
}

}  // namespace
