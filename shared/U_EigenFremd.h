#pragma once
// Make-or-buy ("Eigen-/Fremdfertigung"): own production with fixed and
// variable unit costs against buying in at a unit price. Plain computation
// on texts; reading and step rules are those of the plant comparison.
#include "shared/U_KostenVG.h"

struct MakeOrBuyInput {
    int Quantity = 0;
    double FixedCostOwn = 0;
    double VariableCostOwn = 0;
    double VariableCostBuy = 0;
};

struct MakeOrBuyOutput {
    bool Ok = false;
    QString Message;  // shown instead of any result when !Ok
    // Where one way costs less at every quantity (the lines meet at 0 or
    // below only): the first two lines say so, no critical quantity.
    enum class Cheaper { Neither, OwnProduction, BuyingIn };
    Cheaper CheaperEverywhere = Cheaper::Neither;
    double CriticalQuantity = 0;
    double CriticalCost = 0;
    std::int64_t Step = 1;  // the table's rows are Step * i
    QStringList Labels;  // LabelEigenFremdAus1, LabelEigenFremdAus2, LabelEigenfremdAus3, LabelEigenfremdAus4
    QStringList PrintList;  // label/value pairs
    KostenGridTable Table;
};

// texts in edit order: quantity, fixed costs, own variable, bought-in variable.
CostCompareRead ReadMakeOrBuyTexts(const QStringList& texts, MakeOrBuyInput& in);
MakeOrBuyOutput EvaluateMakeOrBuy(const MakeOrBuyInput& in);
