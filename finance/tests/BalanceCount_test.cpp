// The company count of the balance-analysis screen on both topics: every
// way the user lowers it asks once with the screen's words, "Nein" the
// default; "Nein" keeps the count and every figure, "Ja" leaves nothing of
// the companies given up, in the grids, the evaluation, the file, or a
// count raised again.
#include "finance/tests/FinanzFormFixture.h"

#include "finance/Rdat_fkt.h"
#include "finance/Rechnungswesen.h"
#include "finance/U_ReWe.h"
#include "finance/tests/BalanceScreenDriver.h"
#include "shell/ReWeQuit.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QStyleOptionSpinBox>

#include "testsupport/PrintQString.h"

namespace {

// Each topic gives its fixture, the balance-analysis state its screen writes and the place of its
// data folder. The typed suite runs every test once per topic.
struct FinanzTopic {
    using Fixture = FinanzFormFixture;
    static BalanceAnalysisState& state() { return Finanz.Bilanz; }
    static void setDataFolder(const QString& path) { Finanz.FinanzDataDir = path; }
};

struct ReWeTopic {
    using Fixture =
        FinanceFormFixtureOf<TFormReWe, FormReWe, RegisterRechnungswesen, ReWeQuitConfirmed>;
    static BalanceAnalysisState& state() { return ReWe.Bilanz; }
    static void setDataFolder(const QString& path) { ReWe.ReWeDataFolder = path; }
};

// The first four ways change only the spin edit. The last four type the count and then press a
// button, and isClick relies on this order.
enum class Way {
    TypedEnter,
    TypedTab,
    ArrowKey,
    StepButton,
    BalanceEntry,
    IncomeEntry,
    Evaluation,
    Save,
};

const char* wayName(Way w)
{
    switch (w) {
    case Way::TypedEnter:
        return "typed + Enter";
    case Way::TypedTab:
        return "typed + Tab";
    case Way::ArrowKey:
        return "arrow key";
    case Way::StepButton:
        return "step button";
    case Way::BalanceEntry:
        return "typed + \"Eingabe Bilanzdaten\"";
    case Way::IncomeEntry:
        return "typed + \"Eingabe GuV-Daten\"";
    case Way::Evaluation:
        return "typed + \"Auswertung\"";
    case Way::Save:
        return "typed + \"Speichern\"";
    }
    return "";
}

// Both tests loop over all eight ways and build a fresh form on each pass.
constexpr Way kWays[] = {Way::TypedEnter,   Way::TypedTab,    Way::ArrowKey,   Way::StepButton,
                         Way::BalanceEntry, Way::IncomeEntry, Way::Evaluation, Way::Save};

// The numbers 3 and 2 follow from enterThreeCompanies and lower; the text must match exactly.
const QString kQuestion = QStringLiteral(
    "Die Zahl der Unternehmen / Perioden wird von 3 auf 2 verringert:\ndie Daten von "
    "Unternehmen / Periode 3 gehen verloren.\nWollen Sie trotzdem fortfahren?");

template <class Topic>
class BalanceCountTest : public Topic::Fixture {
protected:
    void SetUp() override
    {
        Topic::Fixture::SetUp();
        // The Save way writes Bilanz/zwei.bil into this subfolder.
        ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Bilanz")));
    }

    auto* topicForm() const { return this->form.data(); }
    // Both topic forms are reached through the same BalanceScreenControls, so the tests are
    // written once.
    BalanceScreenControls& screen() const { return *topicForm(); }

    // A new form with three companies, each with a balance and sales, both
    // entries ended.
    void enterThreeCompanies()
    {
        this->createForm();
        testing_ui::showActive(topicForm());
        Topic::setDataFolder(data.path());
        // The count is stepped to 3 before the balance entry opens, so the grids are built with
        // room for three companies.
        topicForm()->ButtonKennzahlen->Click();
        testing_ui::stepCountTo(screen().SpinEditBilanz, 3);
        screen().BitBtn3->Click();
        for (int j = 1; j <= 3; ++j)
            EnterBalanceExample(screen(), j);
        screen().BitBtnBilanzEinEnde->Click();
        screen().BitBtnGuV->Click();
        for (int j = 1; j <= 3; ++j)
            screen().StringGridGuVErtr->SetCells(j, 1, QStringLiteral("500"));
        screen().BitBtnGUVEinEnde->Click();
        testing_ui::processEvents();
    }

    void typeCount(const QString& text)
    {
        TSpinEdit* spin = screen().SpinEditBilanz;
        spin->setFocus(Qt::TabFocusReason);
        testing_ui::processEvents();
        // Selecting all makes the typed 2 replace the 3 instead of adding to it.
        spin->selectAll();
        testing_ui::type(text);
    }

    // A pointer press at the centre, not Click(), so the button is pressed the way a user's
    // pointer would press it while the spin edit still holds the typed 2.
    static void click(QWidget* w) { testing_ui::mousePress(w, w->rect().center()); }

    // From 3 to 2 by the way given.
    void lower(Way way)
    {
        TSpinEdit* spin = screen().SpinEditBilanz;
        switch (way) {
        case Way::ArrowKey:
            spin->setFocus(Qt::TabFocusReason);
            testing_ui::pressKey(spin, Qt::Key_Down);
            break;
        case Way::StepButton: {
            QStyleOptionSpinBox opt;
            opt.initFrom(spin);
            opt.subControls = QStyle::SC_SpinBoxDown;
            opt.stepEnabled = QAbstractSpinBox::StepDownEnabled | QAbstractSpinBox::StepUpEnabled;
            testing_ui::mousePress(
                spin, spin->style()
                          ->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxDown, spin)
                          .center());
            break;
        }
        default:
            typeCount(QStringLiteral("2"));
            switch (way) {
            case Way::TypedEnter:
                testing_ui::enter();
                break;
            case Way::TypedTab:
                testing_ui::tab();
                break;
            case Way::BalanceEntry:
                click(screen().BitBtn3);
                break;
            case Way::IncomeEntry:
                click(screen().BitBtnGuV);
                break;
            case Way::Evaluation:
                click(screen().BitBtn6);
                break;
            case Way::Save:
                click(screen().SaveButton);
                break;
            default:
                break;
            }
        }
        // Pending events run first, so every question and focus change raised by the way has
        // happened before the caller checks.
        testing_ui::processEvents();
    }

    // Whether the button's click went on (after "Ja") or stopped ("Nein").
    bool clickWentOn(Way way) const
    {
        // Proof that each button went on: its entry's end button is shown, the output panel is
        // shown, or the saved file exists. Ways without a button give false.
        switch (way) {
        case Way::BalanceEntry:
            return screen().BitBtnBilanzEinEnde->Visible();
        case Way::IncomeEntry:
            return screen().BitBtnGUVEinEnde->Visible();
        case Way::Evaluation:
            return screen().PanelBilanzAus->Visible();
        case Way::Save:
            return QFile::exists(savedFile());
        default:
            return false;
        }
    }
    static bool isClick(Way way) { return way >= Way::BalanceEntry; }

    QString savedFile() const { return data.filePath(QStringLiteral("Bilanz/zwei.bil")); }

    // Company j holds a figure other than 0 in one of the entry grids.
    bool gridsShowCompany(int j) const
    {
        for (const TStringGrid* g : {screen().StringGridBilAktiv, screen().StringGridBilPassiv,
                                     screen().StringGridGuVAufw, screen().StringGridGuVErtr})
            for (int r = 1; j < g->ColCount() && r < g->RowCount(); ++r) {
                const QString cell = g->Cells(j, r).trimmed();
                if (!cell.isEmpty() && cell != QStringLiteral("0"))
                    return true;
            }
        return false;
    }

    QTemporaryDir data;
};

using Topics = ::testing::Types<FinanzTopic, ReWeTopic>;
TYPED_TEST_SUITE(BalanceCountTest, Topics);

TYPED_TEST(BalanceCountTest, EveryWayAsksWithNeinTheDefaultAndNeinKeepsEveryFigure)
{
    for (const Way way : kWays) {
        SCOPED_TRACE(wayName(way));
        ui::DialogScript script;
        this->enterThreeCompanies();
        // The dialogs raised while entering the companies are dropped, so only those raised by
        // lowering the count are checked.
        script.clearShown();
        script.no();
        this->lower(way);
        ASSERT_FALSE(script.shown().isEmpty());
        EXPECT_EQ(script.shown().first().text, kQuestion);
        EXPECT_EQ(script.shown().first().defaultButton, ui::mbNo);
        EXPECT_EQ(script.shown().size(), 1);
        TSpinEdit* spin = this->screen().SpinEditBilanz;
        EXPECT_EQ(spin->Value(), 3);
        // After "Nein" the spin edit keeps the focus, with its value back at 3.
        EXPECT_TRUE(spin->hasFocus());
        EXPECT_EQ(TypeParam::state().BilanzIndex, 3);
        EXPECT_EQ(TypeParam::state().BilanzCount, 3);
        EXPECT_DOUBLE_EQ(TypeParam::state().slot(SlotUmsatzerloese, 3), 500);
        EXPECT_TRUE(this->gridsShowCompany(3));
        EXPECT_FALSE(this->clickWentOn(way));
        // Evaluated, company 3 is there.
        script.clearShown();
        // An evaluation after "Nein" raises no message and still counts company 3 with its
        // figures.
        this->screen().BitBtn6->Click();
        EXPECT_TRUE(script.shown().isEmpty());
        EXPECT_EQ(TypeParam::state().BilanzCount, 3);
        EXPECT_DOUBLE_EQ(TypeParam::state().slot(SlotGesamtvermoegen, 3), 1000);
    }
}

TYPED_TEST(BalanceCountTest, JaLeavesNothingOfTheCompanyGivenUp)
{
    for (const Way way : kWays) {
        SCOPED_TRACE(wayName(way));
        // Removed on every pass, so the existence test in clickWentOn sees only a save from this
        // pass.
        QFile::remove(this->savedFile());
        ui::DialogScript script;
        this->enterThreeCompanies();
        script.clearShown();
        script.yes();
        if (way == Way::Save)
            script.fileName(QStringLiteral("zwei"));
        this->lower(way);
        ASSERT_FALSE(script.shown().isEmpty());
        EXPECT_EQ(script.shown().first().text, kQuestion);
        // After "Ja" exactly the four button ways go on. On failure, every dialog text shown is
        // printed.
        EXPECT_EQ(this->clickWentOn(way), this->isClick(way))
            << script.texts().join(" / ").toStdString();
        EXPECT_EQ(this->screen().SpinEditBilanz->Value(), 2);
        const BalanceAnalysisState& s = TypeParam::state();
        EXPECT_EQ(s.BilanzIndex, 2);
        EXPECT_FALSE(BilanzCompanyHoldsFigures(s, 3));
        EXPECT_FALSE(this->gridsShowCompany(3));
        if (way == Way::Save) {
            BalanceAnalysisState saved;
            // Reading the file back shows that the company given up is not written either.
            ASSERT_TRUE(ReadBilanzFile(this->savedFile(), saved));
            EXPECT_EQ(saved.BilanzCount, 2);
            EXPECT_FALSE(BilanzCompanyHoldsFigures(saved, 3));
        }

        // The evaluation sees two companies; raised again, company 3 is
        // offered empty and asked for.
        if (this->screen().BitBtnBilanzEinEnde->Visible())
            this->screen().BitBtnBilanzEinEnde->Click();
        if (this->screen().BitBtnGUVEinEnde->Visible())
            this->screen().BitBtnGUVEinEnde->Click();
        if (!this->screen().PanelBilanzAus->Visible())
            this->screen().BitBtn6->Click();
        ASSERT_TRUE(this->screen().PanelBilanzAus->Visible());
        EXPECT_EQ(s.BilanzCount, 2);
        // Three columns: the two companies in columns 1 and 2 plus column 0.
        EXPECT_EQ(this->screen().StringGridBilAktiv->ColCount(), 3);
        this->screen().SpeedButton26->Click();
        script.clearShown();
        this->screen().SpinEditBilanz->setFocus(Qt::TabFocusReason);
        // Raising 2 to 3 asks nothing; the script was cleared just before, and the check after the
        // balance entry opens confirms it.
        testing_ui::pressKey(this->screen().SpinEditBilanz, Qt::Key_Up);
        EXPECT_EQ(s.BilanzIndex, 3);
        this->screen().BitBtnGuV->Click();
        EXPECT_EQ(this->screen().StringGridGuVErtr->ColCount(), 4);
        EXPECT_FALSE(this->gridsShowCompany(3));
        this->screen().BitBtnGUVEinEnde->Click();
        this->screen().BitBtn3->Click();
        EXPECT_TRUE(script.shown().isEmpty());
        EXPECT_EQ(this->screen().StringGridBilAktiv->ColCount(), 4);
        EXPECT_FALSE(this->gridsShowCompany(3));
        EXPECT_EQ(this->screen().StringGridBilAktiv->Cells(3, 1), "");
        this->screen().BitBtnBilanzEinEnde->Click();
        // Only ending the balance entry reports company 3, whose balance data is now missing, and
        // it does so with a single message.
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text,
                  "Für Unternehmen / Periode 3 fehlen die Bilanzdaten.\nBitte Eingabe prüfen");
    }
}

}  // namespace
