#pragma once
// An article of the tests with its derived figures.
#include "costs/umsatz_Artikel.h"

inline TArtikelSatz UmsatzTestArticle(const char* name, double quantity, double price, double kv)
{
    TArtikelSatz a;
    a.Name = QString::fromUtf8(name);
    a.Quantity = quantity;
    a.UnitPrice = price;
    a.VariableUnitCost = kv;
    DeriveArticleFigures(a);
    return a;
}
