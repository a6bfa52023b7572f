// One rule for the signs of every entry of the finance and accounting
// sub-programs: a figure that cannot be below 0 is refused at -1 with the
// field to focus, never taken without its sign; a rate that cannot exceed
// 100 % is refused at 100,01. The loaders refuse what the entries refuse.
#include "finance/Rdat_fkt.h"
#include "finance/U_Afa.h"
#include "finance/U_Annui.h"
#include "finance/U_Betrieb.h"
#include "finance/U_Eigen.h"
#include "finance/U_LK.h"
#include "finance/U_abschr.h"
#include "finance/U_darl.h"

#include "rtl/Regional.h"

#include <functional>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

class SignsTest : public testing::Test {
protected:
    // Each test switches to the German format settings first, because every number text below uses
    // the comma as its decimal mark ("100,01", "-0,5").
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }
};

// A sound case, one field replaced, and the field the refusal must name.
template <class Entries, class Field>
struct SignCase {
    // The label handed to SCOPED_TRACE, so a failing assertion names the case.
    const char* what;
    // Replaces exactly one field of a copy of the sound entries.
    std::function<void(Entries&)> change;
    // The focus the refusal must carry.
    Field field;
};

TEST_F(SignsTest, DepreciationMethodsOfTheAccountingTopic)
{
    // Cost 10000, life 5, rate 20, tax 40, discount 8. The effect item checks all five fields, so
    // every field in the table below is reached.
    const AfaEntries sound{"10000", "5", "20", "40", "8"};
    using Case = SignCase<AfaEntries, AfaField>;
    const Case cases[] = {
        {"Anschaffungswert -1", [](AfaEntries& e) { e.cost = "-1"; }, AfaField::Cost},
        {"Nutzungsdauer -1", [](AfaEntries& e) { e.life = "-1"; }, AfaField::Life},
        {"degressiver Satz -1", [](AfaEntries& e) { e.rate = "-1"; }, AfaField::Rate},
        {"degressiver Satz 100,01", [](AfaEntries& e) { e.rate = "100,01"; }, AfaField::Rate},
        {"Gewinnsteuersatz -1", [](AfaEntries& e) { e.tax = "-1"; }, AfaField::Tax},
        {"Gewinnsteuersatz 100,01", [](AfaEntries& e) { e.tax = "100,01"; }, AfaField::Tax},
        {"Kalkulationszinsfuß -1", [](AfaEntries& e) { e.discount = "-1"; }, AfaField::Discount},
    };
    // Default-constructed settings. The assertion at 54 shows that rate 20 at life 5 passes with
    // them, so the 100,01 cases are refused for exceeding 100 % rather than the settings' cap.
    const AfaSettings afa;
    AfaState s;
    AfaEntries e = sound;
    // The sound entries must pass first. Otherwise a refusal in the loop could come from a field
    // the case never touched.
    ASSERT_FALSE(CheckAfaEntries(s, AfaItemEffect, e, afa));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset before each change so that only one field differs from the sound entries.
        e = sound;
        c.change(e);
        const auto error = CheckAfaEntries(s, AfaItemEffect, e, afa);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->focus, c.field);
    }
    // The degressive plan alone: -1 % is no rate of 1 %.
    e = sound;
    e.rate = "-1";
    // The degressive item alone, where the rate check carries its own message. The refusal must
    // name the sign, which tells it apart from a rate refused for its size.
    const auto error = CheckAfaEntries(s, AfaItemDegressive, e, afa);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->focus, AfaField::Rate);
    EXPECT_TRUE(error->message.contains(QStringLiteral("negativ"))) << error->message.toStdString();
}

TEST_F(SignsTest, CapitalIncrease)
{
    // Amounts of the sound case. The last two entries are empty, and the sound check at 103 shows
    // that they pass empty.
    const CapitalIncreaseEntries sound{"1000000", "1200000", "500000", "5", "300", "200", "", ""};
    using Case = SignCase<CapitalIncreaseEntries, EigenField>;
    const Case cases[] = {
        {"gezeichnetes Kapital vorher -1000000",
         [](CapitalIncreaseEntries& e) { e.k0 = "-1000000"; }, EigenField::K0},
        {"gezeichnetes Kapital nachher -1200000",
         [](CapitalIncreaseEntries& e) { e.k1 = "-1200000"; }, EigenField::K1},
        {"Eigenkapital -1", [](CapitalIncreaseEntries& e) { e.ek = "-1"; }, EigenField::EK},
        {"Nennwert -5", [](CapitalIncreaseEntries& e) { e.n = "-5"; }, EigenField::N},
        {"Börsenkurs -1", [](CapitalIncreaseEntries& e) { e.ka = "-1"; }, EigenField::Ka},
        {"Ausgabekurs -1", [](CapitalIncreaseEntries& e) { e.kn = "-1"; }, EigenField::Kn},
        {"Börsen- und Ausgabekurs negativ",
         [](CapitalIncreaseEntries& e) {
             // Both prices are negative. The expected focus is Ka, so the check must reach ka
             // before kn.
             e.ka = "-300";
             e.kn = "-400";
         },
         EigenField::Ka},
        {"Aktien nachher -1 (Stückaktien aus Gesellschaftsmitteln)",
         [](CapitalIncreaseEntries& e) {
             // The three flags select the variant named in the label. sharesBefore gets a valid
             // count, so sharesAfter is the only negative entry.
             e.parValue = false;
             e.againstContributions = false;
             e.sharesAfterShown = true;
             e.sharesBefore = "200000";
             e.sharesAfter = "-1";
         },
         EigenField::SharesAfter},
    };
    CapitalIncreaseState s;
    CapitalIncreaseEntries e = sound;
    ASSERT_FALSE(CheckCapitalIncreaseEntries(e, s));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e = sound;
        c.change(e);
        // A fresh state for each case. K0 still at 0 after the refusal shows that a refused check
        // stores nothing, not even fields it read before the refused one.
        CapitalIncreaseState kept;
        const auto error = CheckCapitalIncreaseEntries(e, kept);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->focus, c.field);
        EXPECT_EQ(kept.K0, 0);  // nothing taken
    }
}

TEST_F(SignsTest, LoansAndLeasing)
{
    // Annuity loan: the discount rate of the present values.
    AnnuityState a;
    // A fractional rate is refused like a whole one. a is shared by both reads.
    for (const char* rate : {"-1", "-0,5"}) {
        QString text = QString::fromLatin1(rate);
        const auto error = ReadAnnuityDiscountRate(a, text);
        ASSERT_TRUE(error) << rate;
        EXPECT_EQ(error->focus, AnnuiField::KalkZins);
    }
    // After two refusals, nothing has been stored.
    EXPECT_EQ(a.DiscountRate, 0);
    AnnuityEntries annuity{"100000", "100", "8", "0", "2", "0", false};
    ASSERT_FALSE(CheckAnnuityEntries(annuity));
    for (auto field : {&AnnuityEntries::sum, &AnnuityEntries::rate, &AnnuityEntries::tax,
                       &AnnuityEntries::initial, &AnnuityEntries::payout}) {
        // A fresh copy for each member, so only one field is negative. Only that the check refuses
        // is required here; the focus is not compared.
        AnnuityEntries e{"100000", "100", "8", "0", "2", "0", false};
        e.*field = QStringLiteral("-1");
        EXPECT_TRUE(CheckAnnuityEntries(e));
    }

    // Leasing versus credit: every amount and the rates of the comparison.
    const LeasingEntries sound{"100000", "5", "8", "0", "4", "0", "3", "20000", "25000"};
    LeasingEntries l = sound;
    ASSERT_FALSE(CheckLeasingEntries(l));
    // Each member pointer is paired with the focus its refusal must name. Every amount field of
    // the comparison is covered once.
    const std::pair<QString LeasingEntries::*, LKField> fields[] = {
        {&LeasingEntries::anschaffkosten, LKField::Anschaffkosten},
        {&LeasingEntries::nutzdauer, LKField::Nutzdauer},
        {&LeasingEntries::zinssatz, LKField::Zinssatz},
        {&LeasingEntries::disagio, LKField::Disagio},
        {&LeasingEntries::laufzeit, LKField::Laufzeit},
        {&LeasingEntries::mietzeit, LKField::Mietzeit},
        {&LeasingEntries::sonder, LKField::Sonder},
        {&LeasingEntries::rate, LKField::Rate},
        {&LeasingEntries::kaufpreis, LKField::Kaufpreis},
    };
    for (const auto& [field, focus] : fields) {
        l = sound;
        l.*field = QStringLiteral("-1");
        const auto error = CheckLeasingEntries(l);
        // On failure, the focus is printed as a number to identify the field.
        ASSERT_TRUE(error) << int(focus);
        EXPECT_EQ(error->focus, focus);
    }
    // The two rates are checked apart from the amounts. The tax rate is refused both below 0 and
    // above 100 %, the discount rate only below 0.
    for (const auto& [tax, discount, focus] : {std::tuple{"-1", "8", LKField::GewinnStSatz},
                                               std::tuple{"100,01", "8", LKField::GewinnStSatz},
                                               std::tuple{"40", "-1", LKField::KalkZins}}) {
        QString t = QString::fromLatin1(tax), d = QString::fromLatin1(discount);
        const auto error = CheckLeasingTaxRates(t, d);
        ASSERT_TRUE(error) << tax << " / " << discount;
        EXPECT_EQ(error->focus, focus);
    }

    // Instalment credit and the loan types compared.
    const InstalmentEntries credit{"10000", "12", "2", "0,5", "", false};
    for (const auto& [field, focus] :
         {std::pair{&InstalmentEntries::sum, RateField::KredSumme},
          std::pair{&InstalmentEntries::months, RateField::RatenZeit},
          std::pair{&InstalmentEntries::fee, RateField::Gebuehr},
          std::pair{&InstalmentEntries::monthlyRate, RateField::MonZins}}) {
        InstalmentEntries e = credit;
        e.*field = QStringLiteral("-1");
        const auto error = CheckInstalmentEntries(e);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->focus, focus);
    }
    const LoanTypesEntries loan{"100000", "8", "0", "10", "0"};
    for (const auto& [field, focus] : {std::pair{&LoanTypesEntries::sum, DarlField::Summe},
                                       std::pair{&LoanTypesEntries::rate, DarlField::Zins},
                                       std::pair{&LoanTypesEntries::tax, DarlField::Steuer},
                                       std::pair{&LoanTypesEntries::term, DarlField::Zeit},
                                       std::pair{&LoanTypesEntries::discount, DarlField::Kalk}}) {
        LoanTypesEntries e = loan;
        e.*field = QStringLiteral("-1");
        const auto error = CheckLoanTypesEntries(e);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->focus, focus);
    }
    // A tax rate of 100,01 is refused as well. Only the refusal is checked, not its focus.
    LoanTypesEntries taxed = loan;
    taxed.tax = QStringLiteral("100,01");
    EXPECT_TRUE(CheckLoanTypesEntries(taxed));
}

TEST_F(SignsTest, FinancingFromDepreciation)
{
    const DepreciationEntries sound{"10", "1000", "5", "20", "0"};
    DepreciationEntries e = sound;
    // This check returns a list of errors. An empty list means the entries pass.
    ASSERT_TRUE(CheckDepreciationEntries(e, AfaSettings{}).isEmpty());
    for (const auto& [field, focus] :
         {std::pair{&DepreciationEntries::count, AbschrField::Count},
          std::pair{&DepreciationEntries::value, AbschrField::Value},
          std::pair{&DepreciationEntries::life, AbschrField::Life},
          std::pair{&DepreciationEntries::rate, AbschrField::Rate},
          std::pair{&DepreciationEntries::priceRise, AbschrField::PriceRise}}) {
        e = sound;
        e.*field = QStringLiteral("-1");
        const auto errors = CheckDepreciationEntries(e, AfaSettings{});
        ASSERT_FALSE(errors.isEmpty());
        // Only the first error's focus is compared, so a negative field must be named first even
        // if more errors follow.
        EXPECT_EQ(errors.first().focus, focus);
    }
    e = sound;
    e.rate = QStringLiteral("100,01");
    EXPECT_FALSE(CheckDepreciationEntries(e, AfaSettings{}).isEmpty());
}

// The key-figure file: each figure at -1, and a price no entry takes.
TEST_F(SignsTest, KeyFigureEntryAndFile)
{
    BetriebState s;
    // One period, so the grid holds a single row.
    s.BetriebPeriodCount = 1;
    // Column 4 is the turnover, quantity times price: 100 × 10 = 1000 (columns 1 and 3). The file
    // case at 272 refuses a turnover other than that product.
    const QStringList row = {"1", "100", "50", "10", "1000", "800", "500", "500"};
    ASSERT_TRUE(ReadBetriebInputGrid(s, {row}).ok);
    const TBetriebDatei sound = BetriebRecordOf(s);
    // The record built from the accepted row must itself decode. This way each file case below
    // differs from an accepted file by its change alone.
    ASSERT_TRUE(DecodeBetriebFile(EncodeBetriebDatei(sound)));
    for (int col = 1; col <= 7; ++col) {
        SCOPED_TRACE(col);
        QStringList typed = row;
        typed[col] = QStringLiteral("-1");
        if (col == 1 || col == 3)
            typed[4] = QStringLiteral("0");  // the turnover the Enter rule leaves
        // A copy of the state. After a refused read, its figures must still equal those of s.
        BetriebState kept = s;
        const BetriebReadResult read = ReadBetriebInputGrid(kept, {typed});
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.col, col);
        EXPECT_EQ(kept.Produktion, s.Produktion);
    }
    struct FileCase {
        const char* what;
        std::function<void(TBetriebDatei&)> change;
    };
    const FileCase files[] = {
        {"Produktion -1", [](TBetriebDatei& d) { d.Produktion[0] = -1; }},
        {"Faktoreinsatz -1", [](TBetriebDatei& d) { d.Faktoreinsatz[0] = -1; }},
        {"Stückpreis -1",
         [](TBetriebDatei& d) {
             // The other figure of the pair goes to 0, so only one figure of the record is
             // negative.
             d.Stueckpreis[0] = -1;
             d.Umsatz[0] = 0;
         }},
        {"Umsatz -1",
         [](TBetriebDatei& d) {
             d.Stueckpreis[0] = 0;
             d.Umsatz[0] = -1;
         }},
        {"Gesamtaufwand -1", [](TBetriebDatei& d) { d.Gesamtaufwand[0] = -1; }},
        {"Eigenkapital -1", [](TBetriebDatei& d) { d.Eigenkapital[0] = -1; }},
        {"Fremdkapital -1", [](TBetriebDatei& d) { d.Fremdkapital[0] = -1; }},
        {"Stückpreis 1e300 without a quantity",
         [](TBetriebDatei& d) {
             // Quantity 0 and turnover 0 keep the product 0 × 1e300 = 0, so the product check
             // holds. The refusal must rest on the price alone.
             d.Produktion[0] = 0;
             d.Umsatz[0] = 0;
             d.Stueckpreis[0] = 1e300;
         }},
        {"Stückpreis above the turnover's bound",
         [](TBetriebDatei& d) {
             d.Produktion[0] = 0;
             d.Umsatz[0] = 0;
             // One above the turnover's bound is refused for a price too, even without a quantity.
             d.Stueckpreis[0] = BetriebMaxTurnover + 1;
         }},
        {"Umsatz other than quantity times price", [](TBetriebDatei& d) { d.Umsatz[0] = 999; }},
    };
    for (const FileCase& f : files) {
        SCOPED_TRACE(f.what);
        TBetriebDatei d = sound;
        f.change(d);
        // Each changed record goes through the encoder, so the decoder sees it as a written file
        // would be.
        EXPECT_FALSE(DecodeBetriebFile(EncodeBetriebDatei(d)));
    }
    // The entry refuses the same price.
    QStringList typed = row;
    typed[1] = QStringLiteral("0");
    // The same huge price as at 264, typed with quantity 0 and turnover 0. The grid read must
    // refuse it at the price column.
    typed[3] = QStringLiteral("1e300");
    typed[4] = QStringLiteral("0");
    const BetriebReadResult read = ReadBetriebInputGrid(s, {typed});
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.col, 3);
}

// The balance file: every item at -1 is refused; the Bestandsänderungen
// keep their sign.
TEST_F(SignsTest, BalanceEntryAndFile)
{
    // A fresh state for each slot, so exactly one cell is negative.
    for (int slot : BilanzEntrySlots()) {
        SCOPED_TRACE(slot);
        BalanceAnalysisState s;
        s.BilanzCount = 1;
        s.BilanzSlots[slot][0] = -1;
        // BilanzGuvSums is skipped for the two sum slots, whose own -1 is the figure under test.
        if (slot != SlotSummeAufwand && slot != SlotSummeErtrag)
            BilanzGuvSums(s, 1);
        const bool signedItem = slot == SlotBestandsaenderungen;
        // BilanzSlotsNotNegative returns true only for the Bestandsänderungen slot. There the
        // negative figure stands.
        EXPECT_EQ(BilanzSlotsNotNegative(s), signedItem);
        const BilanzEntryGrids shown = BilanzGridsFromSlots(s);
        // The grids shown from the same slots must report a negative cell for every other slot and
        // none for Bestandsänderungen. The loaded slots and the entry grids thus refuse the same
        // items.
        EXPECT_EQ(FirstNegativeBilanzCell(shown, 1, true, true).has_value(), !signedItem);
    }
}

}  // namespace
