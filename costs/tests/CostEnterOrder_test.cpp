// Enter, this program's Tab, walks every entry of the cost form in the
// order of the screen: the fields it reaches from the first one are the
// fields of its panel in tab order, one after the other (choices between
// them, which Tab also reaches, are passed over).
#include "costs/tests/VollkostenFormFixture.h"
#include "testsupport/ControlsTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <functional>

#include "testsupport/PrintQString.h"

namespace {

class CostEnterOrderTest : public VollkostenFormFixture {
protected:
    CostEnterOrderTest() : VollkostenFormFixture("bab") {}

    // The fields after first in tab order, within its panel.
    static QStringList TabFields(QWidget* first)
    {
        QStringList names{first->objectName()};
        for (QWidget* w = first->nextInFocusChain(); w && w != first; w = w->nextInFocusChain())
            if (qobject_cast<QLineEdit*>(w) && !w->objectName().isEmpty() &&
                w->parentWidget() == first->parentWidget() && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus))
                names.append(w->objectName());
        return names;
    }

    // The fields reached from the focused one by key, up to the first
    // control that is no field.
    static QStringList Walk(const std::function<void()>& key)
    {
        QStringList names;
        for (int i = 0; i < 24; ++i) {
            QWidget* f = QApplication::focusWidget();
            if (!qobject_cast<QLineEdit*>(f) || f->objectName().isEmpty() ||
                names.contains(f->objectName()))
                break;
            names.append(f->objectName());
            key();
        }
        return names;
    }
};

TEST_F(CostEnterOrderTest, EnterFollowsTheTabOrderInEveryEntry)
{
    testing_ui::showActive(form);
    struct Case {
        const char* name;
        std::function<TEdit*()> open;  // the entry shown; its first field
    };
    const Case cases[] = {
        {"Betriebsabrechnungsbogen",
         [this] {
             OpenEntry(1);
             return form->EditVoll11;
         }},
        {"Normalkostenrechnung",
         [this] {
             OpenEntry(1);
             SetReferences({"1000", "1000", "", "", ""});
             SetKind(1, {"Strom", "100", "1", "1", "1", "1"});
             form->BitBtnDatenEin->Click();
             form->BitBtnBab2->Click();
             form->RadioGroupVK->SetItemIndex(1);
             return form->EditNormal1a;
         }},
        {"Zuschlagssätze der Kostenträgerrechnung",
         [this] {
             form->ButtonVK->Click();
             form->RadioGroupVK->SetItemIndex(2);
             form->RadioGroupEinArt->SetItemIndex(1);
             return form->EdittraegerEin1;
         }},
        {"Kostenanalyse",
         [this] {
             form->ButtonKosten->Click();
             return form->Edit1Ana;
         }},
        {"Eigen-/Fremdfertigung",
         [this] {
             form->ButtonEigenFremd->Click();
             return form->EditEigenFremd1;
         }},
        {"Kostenvergleich",
         [this] {
             form->ButtonKostenVergleich->Click();
             return form->EditKostenVergleich1;
         }},
        {"Handelskalkulation",
         [this] {
             form->ButtonHandKalk->Click();
             return form->EditLEPn;
         }},
        {"Industriekalkulation",
         [this] {
             form->ButtonInduKalk->Click();
             return form->EditFM;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEdit* first = c.open();
        first->SetFocus();
        testing_ui::processEvents();
        const QStringList byTab = TabFields(first);
        const QStringList byEnter = Walk(testing_ui::enter);
        EXPECT_GT(byEnter.size(), 1);
        EXPECT_EQ(byEnter, byTab.mid(0, byEnter.size()));
    }
}

}  // namespace

namespace {

// The count beside "Eingabe": Enter goes on to the button, as Tab does.
TEST_F(CostEnterOrderTest, EnterOnACountGoesOnToEingabe)
{
    testing_ui::showActive(form);
    struct Case {
        const char* name;
        std::function<TSpinEdit*()> open;
        TBitBtn* next;
    };
    const Case cases[] = {
        {"Betriebsabrechnungsbogen",
         [this] {
             form->ButtonVK->Click();
             form->RadioGroupVK->SetItemIndex(0);
             return form->SpinEditVoll1;
         },
         form->BitBtnBab1},
        {"Deckungsbeitragsrechnung",
         [this] {
             form->ButtonDBR->Click();
             return form->SpinEditDBRZahl;
         },
         form->BitBtnDBREin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSpinEdit* count = c.open();
        count->SetFocus();
        testing_ui::processEvents();
        testing_ui::enter();
        EXPECT_EQ(QApplication::focusWidget(), c.next);
    }
}

}  // namespace
