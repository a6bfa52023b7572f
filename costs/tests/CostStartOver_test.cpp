// A button that starts a sub-program afresh never drops typed figures with
// one click: it asks, "Nein" (the default, and what Escape answers) keeps
// them, "Ja" gives the sub-program's start values in every field and
// choice; with nothing typed, or after a file was opened, it asks nothing.
#include "costs/tests/CostTopicsFixture.h"
#include "rtl/SaveFile.h"
#include "testsupport/ControlsTestSupport.h"
#include "ui/TypedWork.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

#include <functional>

#include "testsupport/PrintQString.h"

namespace {

// Every field's text and every choice the window shows, by object name.
QStringList Snapshot(QWidget* form)
{
    QStringList s;
    auto shown = [form](QWidget* w) { return w->isVisibleTo(form); };
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (shown(e) && !e->objectName().isEmpty())  // not a grid's cell editor
            s << e->objectName() + QStringLiteral("=") + e->text();
    for (QAbstractSpinBox* b : form->findChildren<QAbstractSpinBox*>())
        if (shown(b))
            s << b->objectName() + QStringLiteral("=") + b->text();
    for (TRadioGroup* g : testing_ui::controlsOf<TRadioGroup>(form))
        if (shown(g))
            s << g->objectName() + QStringLiteral("=") + QString::number(g->ItemIndex());
    for (QCheckBox* c : form->findChildren<QCheckBox*>())
        if (shown(c))
            s << c->objectName() + QStringLiteral("=") + QString::number(c->isChecked());
    return s;
}

// Types a figure into every field the user can type into now, as a user.
int TypeIntoShownFields(QWidget* form)
{
    // Returns how many edits got a digit, so the caller can assert that the sub-program showed at
    // least one field to type into.
    int typed = 0;
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
        // Skips hidden, disabled and read-only edits and the edit inside a spin box, so only free
        // text fields change and spin boxes keep their values.
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() ||
            qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            continue;
        // Focus first so the typed key reaches this edit; end(false) puts the cursor after the
        // text without selecting it, so "12" becomes "127" rather than "7".
        e->setFocus();
        e->end(false);
        testing_ui::type(QStringLiteral("7"));
        ++typed;
    }
    return typed;
}

// The entries of after that differ from before, for the failure's text.
QStringList Changed(const QStringList& before, const QStringList& after)
{
    // Walks after's length; before.value(i) yields an empty string past before's end, so an extra
    // entry shows as " -> name=x", while entries only before has are not listed.
    QStringList changed;
    for (qsizetype i = 0; i < after.size(); ++i)
        if (before.value(i) != after[i])
            changed << before.value(i) + QStringLiteral(" -> ") + after[i];
    return changed;
}

class CostStartOverTest : public CostTopicsFixture {};

// One sub-program button under test: how to reach it on a fresh form, how to press it again, and
// how to reach its entry fields.
struct StartCase {
    const char* button;
    std::function<QWidget*()> open;  // the form, the sub-program started
    std::function<void()> press;
    // Defaults to nothing for sub-programs whose fields are shown as soon as the button is
    // pressed.
    std::function<void()> toFields = [] {};  // where the fields are shown
};

TEST_F(CostStartOverTest, EverySubProgramButtonAsksBeforeTypedFiguresGo)
{
    // The pointer-to-member lets one lambda build a case for any button of the cost form; open
    // creates a new form and clicks once to enter the sub-program, press clicks the same button
    // again.
    auto kostenCase = [&](const char* name, TButton* TFormKosten::*button) {
        return StartCase{name,
                         [this, button] {
                             NewKosten();
                             (kosten->*button)->Click();
                             return static_cast<QWidget*>(kosten.data());
                         },
                         [this, button] { (kosten->*button)->Click(); }};
    };
    auto produktionCase = [&](const char* name, TButton* TFormProduktion::*button) {
        return StartCase{name,
                         [this, button] {
                             NewProduktion();
                             (produktion->*button)->Click();
                             return static_cast<QWidget*>(produktion.data());
                         },
                         [this, button] { (produktion->*button)->Click(); }};
    };
    auto absatzCase = [&](const char* name, TButton* TFormAbsatz::*button) {
        return StartCase{name,
                         [this, button] {
                             NewAbsatzForm();
                             (absatz->*button)->Click();
                             return static_cast<QWidget*>(absatz.data());
                         },
                         [this, button] { (absatz->*button)->Click(); }};
    };
    const StartCase cases[] = {
        kostenCase("Kostenanalyse", &TFormKosten::ButtonKosten),
        kostenCase("Handelskalkulation", &TFormKosten::ButtonHandKalk),
        kostenCase("Industriekalkulation", &TFormKosten::ButtonInduKalk),
        [&] {
            // This sub-program shows its fields only after the first RadioGroupVK item is chosen
            // and BitBtnBab1 is clicked; processEvents lets the choice take effect before the
            // click.
            StartCase c = kostenCase("Vollkostenrechnung", &TFormKosten::ButtonVK);
            c.toFields = [this] {
                kosten->RadioGroupVK->SetItemIndex(0);
                testing_ui::processEvents();
                kosten->BitBtnBab1->Click();
            };
            return c;
        }(),
        produktionCase("Kostenanalyse der Produktion", &TFormProduktion::ButtonKosten),
        produktionCase("Optimale Losgröße", &TFormProduktion::Button1),
        [&] {
            StartCase c = produktionCase("Netzplan", &TFormProduktion::ButtonNetzplan);
            // The network plan's entry panel opens through BitBtnEingabe.
            c.toFields = [this] { produktion->BitBtnEingabe->Click(); };
            return c;
        }(),
        kostenCase("Eigen-/Fremdfertigung", &TFormKosten::ButtonEigenFremd),
        kostenCase("Kostenvergleich", &TFormKosten::ButtonKostenVergleich),
        absatzCase("Reisender/Vertreter", &TFormAbsatz::ButtonAbsatzmittler),
        absatzCase("Break-even des Absatzes", &TFormAbsatz::ButtonGSA),
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.button);
        // A restart per case keeps one case's figures and topic state from counting as typed work
        // in the next.
        Restart();
        QWidget* form = c.open();
        // Taken before toFields, so it holds what the sub-program shows right after its button.
        const QStringList fresh = Snapshot(form);
        script.clearShown();
        c.press();
        EXPECT_TRUE(script.shown().isEmpty()) << "nothing typed: no question";

        c.toFields();
        // Taken after toFields, because the fields panel can show widgets that fresh lacks.
        const QStringList freshFields = Snapshot(form);
        ASSERT_GT(TypeIntoShownFields(form), 0);
        const QStringList typed = Snapshot(form);
        // Without a visible change, the "Nein" check below would prove nothing.
        ASSERT_NE(typed, fresh);
        script.no();
        // The expected wording is taken before the press, from the form as it stands with typed
        // work.
        const QString question = ui::SubProgramQuestion(form);
        c.press();
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.last().text, question);
        EXPECT_EQ(script.last().defaultButton, ui::mbNo);
        EXPECT_EQ(Snapshot(form), typed) << "\"Nein\" keeps every figure";

        script.clearShown();
        script.yes();
        c.press();
        EXPECT_EQ(script.shown().size(), 1);
        // Compared with fresh, not freshFields: after "Ja" the form is back where the button
        // leaves it, before the fields panel.
        EXPECT_EQ(Changed(fresh, Snapshot(form)), QStringList()) << "\"Ja\": the start values";
        EXPECT_FALSE(ui::HasTypedWork(form));
        c.toFields();
        EXPECT_EQ(Changed(freshFields, Snapshot(form)), QStringList()) << "the fields afresh";
    }
}

TEST_F(CostStartOverTest, ContributionRankingAfterTypingAndAfterAnOpenedFile)
{
    NewKosten();
    kosten->ButtonDBR->Click();
    const QStringList fresh = Snapshot(kosten);
    // Three products are entered, then the cell at column 2, row 2 gets 100; the "\r" commits the
    // cell.
    kosten->SpinEditDBRZahl->SetValue(3);
    kosten->BitBtnDBREin->Click();
    kosten->StringGrid->MoveTo(2, 2);
    testing_ui::type(QStringLiteral("100\r"));
    ASSERT_TRUE(ui::HasTypedWork(kosten));

    script.no();
    kosten->ButtonDBR->Click();
    EXPECT_EQ(Kosten.KostenDbr.Count, 3) << "\"Nein\" keeps the case";
    EXPECT_TRUE(kosten->BitBtnDatenEin->isVisible());

    script.yes();
    kosten->ButtonDBR->Click();
    EXPECT_EQ(Changed(fresh, Snapshot(kosten)), QStringList());
    // After "Ja" the case holds the sub-program's start of two products with empty quantities.
    EXPECT_EQ(Kosten.KostenDbr.Count, 2);
    EXPECT_EQ(Kosten.KostenDbr.Products[0].Quantity, 0);

    // A file opened is no typed work; the new case holds nothing of it.
    DbrState saved;
    // Four named products with quantities 10 to 40 at price 20, written in the .dbr format to the
    // test's own folder.
    saved.Count = 4;
    saved.FixedCost = 0;
    for (int i = 0; i < 4; ++i) {
        saved.Products[i].Name = QStringLiteral("P%1").arg(i + 1);
        saved.Products[i].Quantity = 10 * (i + 1);
        saved.Products[i].Price = 20;
    }
    const QString path = dir.filePath(QStringLiteral("vier.dbr"));
    ASSERT_TRUE(rtl::WriteFileBytes(path, DbrFileBytes(saved)));
    // The script answers the open dialog with this path.
    script.fileName(path);
    kosten->BitBtnDBRLaden->Click();
    ASSERT_EQ(Kosten.KostenDbr.Count, 4);
    script.clearShown();
    // A loaded case alone asks nothing, and the fourth product's quantity of 0 shows that none of
    // the file stays.
    kosten->ButtonDBR->Click();
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(Changed(fresh, Snapshot(kosten)), QStringList());
    EXPECT_EQ(Kosten.KostenDbr.Products[3].Quantity, 0);
}

}  // namespace
