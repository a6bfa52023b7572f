#pragma once
// The procurement form created on a clean program state, with helpers that
// choose an order-quantity model and evaluate it as the user would.
#include "procurement/Besch.h"
#include "procurement/Beschaffung.h"

#include "shell/TopicState.h"
#include "testsupport/TopicFormFixture.h"

#include <array>

namespace beschtest {

// The form goes and every topic value with it; a new one comes, as in a
// new session of the program.
template <class FormPointer>
void RenewBeschForm(FormPointer& form)
{
    BeschQuitConfirmed = true;
    delete form.data();
    ResetTopicStates();
    BeschQuitConfirmed = false;
    form = FormBeschaffung = CreateForm<TFormBeschaffung>();
    testing_ui::showActive(form);
}

class BeschForm : public testsupport::TopicFormFixture<TFormBeschaffung> {
protected:
    BeschForm() : TopicFormFixture(RegisterBeschaffung, FormBeschaffung, BeschQuitConfirmed) {}

    // Opens "Opt. Bestellmenge" and ticks the boxes of model.
    void openModel(int model)
    {
        form->ButtonOptBest->Click();
        const int m = model - 1;
        const bool capacity = (m % 6) % 3 >= 1, outside = (m % 6) % 3 == 2;
        if (capacity)
            form->CheckBox1->click();
        if (outside)
            form->CheckBox2->click();
        if ((m % 6) >= 3)
            form->CheckBox3->click();
        if (m >= 6)
            form->CheckBox4->click();
        ASSERT_EQ(Besch.OptBest.OptModel, model);
    }

    // Opens model, types the seven inputs and the discount scale (empty
    // texts leave a field as it is) and evaluates.
    void evaluateModel(int model, const std::array<const char*, 7>& inputs,
                       const std::array<const char*, 4>& discounts = {})
    {
        openModel(model);
        for (int field = 1; field <= 7; ++field)
            if (inputs[field - 1])
                form->OptBestEdit(field)->SetText(QString::fromUtf8(inputs[field - 1]));
        TEdit* const discountEdits[] = {form->EditRabatt1, form->EditRabatt1a, form->EditRabatt2,
                                        form->EditRabatt2a};
        for (int i = 0; i < 4; ++i)
            if (discounts[i])
                discountEdits[i]->SetText(QString::fromUtf8(discounts[i]));
        form->BitBtnOptBest->Click();
    }
};

}  // namespace beschtest
