#pragma once
// Builders the tabs of the mathematics form share.
#include "mathematics/renten.h"
#include "shell/Kurs03.h"
#include "ui/ControlBuilders.h"

#include <QStringList>

#include <functional>

namespace matheui {

// Grid column widths by table: column 0 of the annuity period tables, of
// the interest tables and of the comparison; every other column.
inline constexpr int kPeriodTableCol0 = 66;
inline constexpr int kInterestTableCol0 = 50;
inline constexpr int kComparisonCol0 = 150;
inline constexpr int kTableColWidth = 150;

inline TLabel* Label(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    auto* l = ui::NewControl<TLabel>(parent, name);
    l->SetCaption(caption);
    l->SetLeft(left);
    l->SetTop(top + 3);
    return l;
}

inline TEdit* Edit(QWidget* parent, const QString& name, int left, int top, int width = 120)
{
    auto* e = ui::NewControl<TEdit>(parent, name);
    e->SetBounds(left, top, width, 22);
    return e;
}

// An editable choice of the given counts, showing "1".
inline TComboBox* Choice(QWidget* parent, const QString& name, const QStringList& items, int left, int top)
{
    auto* c = ui::NewControl<TComboBox>(parent, name);
    c->SetStyle(csDropDown);
    c->SetItems(items);
    c->SetText(QStringLiteral("1"));
    c->SetBounds(left, top, 80, 22);
    return c;
}

inline TRadioGroup* Group(QWidget* parent, const QString& name, const QString& caption, const QStringList& items,
                          int left, int top, int width, int height, int columns = 1)
{
    auto* g = ui::NewRadioGroup(parent, name, caption, columns, items);
    g->SetBounds(left, top, width, height);
    return g;
}

// A header panel carrying the tab's title.
inline TPanel* Header(QWidget* parent, const QString& name, const QString& caption)
{
    TPanel* p = ui::NewPanel(parent, name, alTop, 26);
    p->SetCaption(caption);
    return p;
}

inline QStringList Counts4()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("12")};
}

inline QStringList Counts5()
{
    return Counts4() << QStringLiteral("360");
}

// Payments or interest at the start or at the end of a period.
inline QStringList TimingItems()
{
    return {QStringLiteral("vorschüssig "), QStringLiteral("nachschüssig")};
}

// What the constant and the variable annuity can solve for.
inline QStringList AnnuitySoughtItems()
{
    return {QStringLiteral("Rentenendwert (Endkapital)"),
            QStringLiteral("Rentenbarwert (Anfangskapital)"),
            QStringLiteral("Rente (regelmäßige Zahlung)"), QStringLiteral("Zinssatz"),
            QStringLiteral("Laufzeit")};
}

// The buttons of a result bar with a chart: "Neue Eingabe", "Grafik",
// "Drucken", and hidden twins of the first two.
struct ChartResultButtons {
    TBitBtn* again;
    TBitBtn* chart;
    TSpeedButton* print;
    TSpeedButton* againTwin;
    TSpeedButton* chartTwin;
};

inline ChartResultButtons ChartResultBar(TPanel* bar, const QString& again, const QString& chart,
                                         const QString& print, const QString& againTwin,
                                         const QString& chartTwin)
{
    ChartResultButtons b;
    b.again = ui::NewButton<TBitBtn>(bar, again, QStringLiteral("Neue Eingabe"), 8, 4, 120);
    b.chart = ui::NewButton<TBitBtn>(bar, chart, QStringLiteral("Grafik"), 136, 4, 90);
    b.print = ui::NewButton<TSpeedButton>(bar, print, QStringLiteral("Drucken"), 234, 4, 90);
    b.againTwin =
        ui::NewButton<TSpeedButton>(bar, againTwin, QStringLiteral("Neue Eingabe"), 0, 0, 10);
    b.chartTwin = ui::NewButton<TSpeedButton>(bar, chartTwin, QStringLiteral("Grafik"), 0, 0, 10);
    b.againTwin->Hide();
    b.chartTwin->Hide();
    return b;
}

// A sheet filling the result area, drawn again after a resize while the area shows.
inline TBlatt* ResultSheet(QWidget* area, const QString& name, std::function<void()> redraw)
{
    auto* sheet = new TBlatt(area);
    sheet->setObjectName(name);
    ui::SetAlign(sheet, alClient);
    sheet->OnResize = [area, redraw = std::move(redraw)] {
        if (area->isVisible())
            redraw();
    };
    return sheet;
}

// The field of a term (years, months, days) that a refused term is
// corrected in.
inline TEdit* TermFieldToCorrect(int months, int days, TEdit* yearsEdit, TEdit* monthsEdit,
                                 TEdit* daysEdit)
{
    switch (AnnuityTermFieldToCorrect(months, days)) {
    case AnnuityTermField::Days:
        return daysEdit;
    case AnnuityTermField::Months:
        return monthsEdit;
    case AnnuityTermField::Years:
        break;
    }
    return yearsEdit;
}

}  // namespace matheui
