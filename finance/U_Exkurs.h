#pragma once
// The detail tables of the dynamic methods: each explains one method year by
// year for the alternative on view (capital value, final value, annuity,
// payback, internal rate). A table computes its working arrays for every
// alternative in use and keeps them, with the extremes the charts scale by,
// so that stepping through the alternatives in a table or a chart needs no
// recomputation. Plain computation on InvestData; the form writes the views.
#include "finance/U_Inv1.h"

#include <QList>
#include <QString>

// The working arrays of the table that ran last. Per year arrays hold year 0
// in slot 0 where a table has a year-0 value; entries past the term stay 0.
struct InvDetailData {
    // Capital bound at the end of each year. Final and capital value tables:
    // negative is debt, positive credit. Annuity and internal-rate tables:
    // the debt itself; a year that repays more than is owed leaves a credit
    // (negative debt).
    InvPerYear<double> DetailBalance{};
    InvPerYear<double> DebitInterest{};   // interest on a debt (negative)
    InvPerYear<double> CreditInterest{};  // interest earned on a credit
    InvPerYear<double> DetailRepayment{};
    InvPerYear<double> ReinvestedSurplus{};
    InvPerYear<double> NewBorrowing{};
    InvPerYear<double> DetailInterest{};  // annuity and internal-rate tables
    InvPerYear<double> RemainingDebt{};   // a negative end balance, else 0
    InvPerYear<double> CreditBalance{};   // an end balance of 0 or more, else 0
    InvPerAlt<double> FinalValue{};
    InvPerYear<double> IrrTableRate{};          // k * 20 % of the internal rate, k = 0..10
    InvPerYear<double> IrrTableCapitalValue{};  // capital value at that rate, k = 1..10
    InvPerYear<double> CoverageStatic{};        // cumulated surplus in % of the sum
    InvPerYear<double> CoverageDynamic{};       // cumulated present value in % of the sum

    // Extremes for the charts' value ranges.
    InvPerAlt<double> SeriesMax{}, SeriesMin{}, BalanceMax{}, CapitalValueMin{};
    double AnnuityMax = 0;
    InvPerAlt<double> PaybackStaticMax{}, PaybackStaticMin{};
    InvPerAlt<double> PaybackDynamicMax{}, PaybackDynamicMin{};
    // The payback table's alternative on view only.
    double CumSurplusMax = 0, CumPresentValueMax = 0;
    double NetCumSurplusMin = 0, NetCumPresentValueMin = 0;

    void Reset();
};
extern InvDetailData InvDetail;

// Texts for the sheet below a table, in the sheet's world coordinates.
struct InvSheetText {
    QString text{};
    double x = 0, y = 0;
};
struct InvDetailSheet {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    QList<InvSheetText> texts{};  // none: the sheet stays hidden
};

// What a detail table shows for the alternative on view.
struct InvDetailView {
    InvGridTable table{};    // its title captions the grid panel
    QString valueCaption{};  // "Kapitalwert:", "Endwert:", ...
    QString valueText{};
    // The common head (final value, annuity, payback): depreciation and
    // tax rate while taxes count.
    bool taxHead = false;
    QString depreciationText{};
    QString taxText{};
    InvDetailSheet sheet{};
};

// The items of the method groups, in order.
enum InvDetailMethod {
    InvCapitalValueMethod = 0,
    InvFinalValueMethod = 1,
    InvAnnuityMethod = 2,
    InvPaybackMethod = 3,
    InvInternalRateMethod = 4,
};

// Each computes every alternative in use into x and returns the view of
// CurrentAlternative. Interest is charged at the rate the results were
// computed with (after tax while taxes count).
InvDetailView ShowCapitalValueTable(const InvestData& d, InvDetailData& x);
InvDetailView ShowFinalValueTable(const InvestData& d, InvDetailData& x);
InvDetailView ShowAnnuityTable(const InvestData& d, InvDetailData& x);
InvDetailView ShowPaybackTable(const InvestData& d, InvDetailData& x);
InvDetailView ShowInternalRateTable(const InvestData& d, InvDetailData& x);
// By the item of a method group (InvDetailMethod).
InvDetailView ShowDetailTable(const InvestData& d, InvDetailData& x, int method);

// The two lines on the final value of the alternative on view (sheet text
// and print).
QStringList FinalValueLines(const InvestData& d, const InvDetailData& x);
// The payback periods as the sheet ("%12.2f") and the print ("%12.2n") show
// them, with " Jahre"; "entfällt      " / "entfällt" when not reached within
// the term.
QString StaticPaybackText(const InvestData& d, int alt, const QString& pattern);
QString DynamicPaybackText(const InvestData& d, int alt, const QString& pattern);
