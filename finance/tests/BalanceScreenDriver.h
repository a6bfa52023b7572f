#pragma once
// Steps of the balance-analysis screen as a user takes them, for the
// widget tests of both forms that show it.
#include "finance/BalanceScreen.h"

// "Kennzahlen", the count, and the balance grids opened.
template <class Form>
void OpenBalanceGrids(Form& form, int count)
{
    form.ButtonKennzahlen->Click();
    form.SpinEditBilanz->SetValue(count);
    form.BitBtn3->Click();
}

// The balance example in column j: Anlagevermögen 500, Umlaufvermögen 400,
// Gesamtvermögen 1 000, Fremdkapital 500, Eigenkapital 450.
inline void EnterBalanceExample(BalanceScreenControls& screen, int j)
{
    const char* assets[6] = {"400", "100", "200", "150", "50", "100"};
    const char* liabilities[3] = {"300", "200", "50"};
    for (int r = 0; r < 6; ++r)
        screen.StringGridBilAktiv->SetCells(j, r + 1, QString::fromLatin1(assets[r]));
    for (int r = 0; r < 3; ++r)
        screen.StringGridBilPassiv->SetCells(j, r + 1, QString::fromLatin1(liabilities[r]));
}
