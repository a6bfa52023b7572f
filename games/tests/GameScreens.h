#pragma once
// Games played the same way in several tests, and the walk over every
// output screen of a game that records what each screen shows: its titles,
// information line and every grid row. A test may look at each grid shown
// on the way (OnEachGrid).

#include "games/U_Doraven.h"
#include "games/U_Talvo.h"
#include "games/U_quantirelo.h"
#include "games/doraven.h"
#include "games/quantirelo.h"
#include "games/talvo.h"
#include "games/tests/GameFixture.h"
#include "rtl/Random.h"
#include "testsupport/ControlsTestSupport.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"

#include <QDir>

#include <functional>
#include <memory>

namespace marwendo::testing {

using Screens = QList<QStringList>;

// Called with each grid the walk records, as it is shown.
inline std::function<void(TStringGrid&)> OnEachGrid;

// The texts a screen shows: titles, information line and every grid row.
inline void addGrid(Screens& out, const QString& title, TStringGrid& grid)
{
    if (OnEachGrid)
        OnEachGrid(grid);
    out.append(QStringList{title});
    for (int r = 0; r < grid.RowCount(); ++r)
        out.append(grid.Rows(r).mid(0, grid.ColCount()));
}

inline void typeInto(const QStringList& cells)
{
    testing_ui::processEvents();
    for (const QString& text : cells) {
        testing_ui::type(text);
        testing_ui::enter();
        testing_ui::processEvents();
    }
}

// --- TALVO -----------------------------------------------------------------------------

inline void talvoPeriod(TFormTalvo* f, int period, const QStringList& cells)
{
    if (period > 1) {
        f->BitBtnPeriode->Click();
        f->SpinEditPeriode->SetValue(period);
        f->SpeedButtonPeriode->Click();
    }
    f->BitBtnEntscheidung->Click();
    typeInto(cells);  // the last Enter ends the entry
}

inline void talvoPlay(TGameForm* form)
{
    auto* f = static_cast<TFormTalvo*>(form);
    rtl::SetRandSeed(11);
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(4);
    f->SpeedButtonUzahl->Click();
    talvoPeriod(f, 1, {"100", "j", "300", "n", "0", "j", "600", "n"});
    talvoPeriod(f, 2, {"400", "n", "0", "j", "250", "j", "0", "n"});
    talvoPeriod(f, 3, {"0", "j", "500", "n", "700", "n", "100", "j"});
    f->BitBtnTabelle->Click();
    f->BitBtnZurueck->Click();
}

// From the entry bar: the feedback of every company, then every table.
inline Screens talvoScreens(TGameForm* form)
{
    auto* f = static_cast<TFormTalvo*>(form);
    Screens out;
    f->BitBtnRueckmeldung->Click();
    for (int c = 1; c <= talvo::Talvo.CompanyCount; ++c) {
        f->SpinEditU->SetValue(c);
        addGrid(out, f->PanelGridTitel->Caption(), *f->StringGrid);
    }
    f->BitBtnTabelle->Click();
    for (int item = 0; item < 5; ++item) {
        f->RadioGroupTabellen->SetItemIndex(item);
        if (item == 0) {
            for (int p = 1; p <= talvo::Talvo.LastPeriod; ++p) {
                f->SpinEditP->SetValue(p);
                addGrid(out, f->PanelGridTitel->Caption(), *f->StringGrid);
            }
        } else if (item <= 2) {
            for (int c = 1; c <= talvo::Talvo.CompanyCount; ++c) {
                f->SpinEditU->SetValue(c);
                addGrid(out, f->PanelGridTitel->Caption(), *f->StringGrid);
            }
        } else {
            addGrid(out, f->PanelGridTitel->Caption(), *f->StringGrid);
            addGrid(out, f->Panel2GridTitel->Caption(), *f->StringGrid2);
        }
    }
    f->BitBtnZurueck->Click();
    return out;
}

// Period 4: its feedback straight away, then its decisions and the tables.
inline Screens talvoNext(TGameForm* form)
{
    auto* f = static_cast<TFormTalvo*>(form);
    f->BitBtnPeriode->Click();
    f->SpinEditPeriode->SetValue(4);
    f->SpeedButtonPeriode->Click();
    Screens out;
    f->BitBtnRueckmeldung->Click();
    for (int c = 1; c <= talvo::Talvo.CompanyCount; ++c) {
        f->SpinEditU->SetValue(c);
        addGrid(out, f->PanelGridTitel->Caption(), *f->StringGrid);
    }
    f->BitBtnEntscheidung->Click();
    typeInto({"300", "n", "0", "j", "0", "n", "200", "j"});
    return out + talvoScreens(f);
}

// --- DORAVEN ---------------------------------------------------------------------------

inline void doravenEntry(TFormDoraven* f, int period, int elasticity)
{
    f->SpinEditPeriode->SetValue(period);
    f->RadioGroupElastizitaet->SetItemIndex(elasticity);
    f->BitBtnEinEnde->Click();
}

inline void doravenPeriod(TFormDoraven* f, int period, int elasticity, const QStringList& cells)
{
    if (period > 1) {
        f->BitBtnPeriode->Click();
        doravenEntry(f, period, elasticity);
    }
    f->BitBtnEntscheidung->Click();
    typeInto(cells);
    doravenEntry(f, period, elasticity);
}

inline void doravenPlay(TGameForm* form)
{
    auto* f = static_cast<TFormDoraven*>(form);
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(3);
    f->SpeedButtonUzahl->Click();
    doravenPeriod(f, 1, 1, {"100", "1000", "140", "900", "200", "800"});
    doravenPeriod(f, 2, 2, {"120", "1200", "150", "800", "180", "900"});
    doravenPeriod(f, 3, 0, {"130", "700", "160", "1500", "110", "600"});
    f->BitBtnAusgabe->Click();
    f->BitBtnZurEingabe->Click();
}

// From the entry bar: every evaluation table, each period and company.
inline Screens doravenScreens(TGameForm* form)
{
    auto* f = static_cast<TFormDoraven*>(form);
    Screens out;
    f->BitBtnAusgabe->Click();
    for (int item = 0; item < 5; ++item) {
        f->RadioGroupTabellen->SetItemIndex(item);
        if (item == 0) {
            for (int p = 1; p <= doraven::Doraven.PeriodsPlayed; ++p) {
                f->SpinEditP->SetValue(p);
                addGrid(out, f->PanelGridTitel->Caption() + f->Panelinfo1->Caption(),
                        *f->StringGrid);
            }
        } else if (item == 1) {
            for (int c = 1; c <= doraven::Doraven.CompanyCount; ++c) {
                f->SpinEditU->SetValue(c);
                addGrid(out, f->PanelGridTitel->Caption() + f->Panelinfo1->Caption(),
                        *f->StringGrid);
                addGrid(out, f->Panel2GridTitel->Caption(), *f->StringGrid2);
            }
        } else {
            addGrid(out, f->PanelGridTitel->Caption(), *f->StringGrid);
            addGrid(out, f->Panel2GridTitel->Caption(), *f->StringGrid2);
        }
    }
    f->BitBtnZurEingabe->Click();
    return out;
}

// Period 4 decided and confirmed, its demand split, feedback and the tables.
inline Screens doravenNext(TGameForm* form)
{
    auto* f = static_cast<TFormDoraven*>(form);
    f->BitBtnPeriode->Click();
    doravenEntry(f, 4, 1);
    f->BitBtnEntscheidung->Click();
    typeInto({"150", "900", "125", "1100", "170", "500"});
    doravenEntry(f, 4, 1);
    Screens out;
    f->BitBtnNachfrage->Click();
    addGrid(out, f->PanelGridTitel->Caption(), *f->StringGrid);
    f->BitBtnRueckmeldung->Click();
    for (int c = 1; c <= doraven::Doraven.CompanyCount; ++c) {
        f->SpinEditU->SetValue(c);
        addGrid(out, f->PanelGridTitel->Caption(), *f->StringGrid);
    }
    return out + doravenScreens(f);
}

// --- QUANTIRELO ------------------------------------------------------------------------

inline void quantireloPeriod(TFormQuantirelo* f, int period, const QStringList& cells)
{
    f->BitBtnPeriode->Click();
    f->SpinEditPeriode->SetValue(period);
    f->SpeedButtonPeriode->Click();
    f->BitBtnEntscheidung->Click();
    typeInto(cells);  // the last Enter ends the entry
}

inline void quantireloPlay(TGameForm* form)
{
    auto* f = static_cast<TFormQuantirelo*>(form);
    f->BitBtnNeu->Click();
    quantireloPeriod(f, 1, {"A", "A", "B", "B"});
    quantireloPeriod(f, 2, {"B", "A", "B", "A"});
    quantireloPeriod(f, 3, {"A", "B", "B", "B"});
    f->BitBtnAusgabe->Click();
    f->BitBtnGesamtErg->Click();
    f->BitBtnZurEingabe->Click();
}

// From the entry bar: each period's feedback, the period and total results.
inline Screens quantireloScreens(TGameForm* form)
{
    auto* f = static_cast<TFormQuantirelo*>(form);
    Screens out;
    const int last = quantirelo::Quantirelo.LastPeriod;
    for (int p = 1; p <= last; ++p) {
        f->BitBtnPeriode->Click();
        f->SpinEditPeriode->SetValue(p);
        f->SpeedButtonPeriode->Click();
        f->BitBtnRueckmeldung->Click();
        addGrid(out, f->PanelGridTitel->Caption(), *f->StringGrid);
    }
    f->BitBtnAusgabe->Click();
    f->BitBtnPeriodeErg->Click();
    addGrid(out, f->PanelGridTitel->Caption(), *f->StringGrid);
    f->BitBtnGesamtErg->Click();
    addGrid(out,
            f->PanelGridTitel->Caption() + f->LabelInfo1->Caption() + f->LabelInfo2->Caption() +
                f->LabelInfo3->Caption(),
            *f->StringGrid);
    f->BitBtnZurEingabe->Click();
    return out;
}

inline Screens quantireloNext(TGameForm* form)
{
    auto* f = static_cast<TFormQuantirelo*>(form);
    quantireloPeriod(f, 4, {"B", "B", "A", "B"});
    return quantireloScreens(f);
}

// A game form at a time, created and shown as the menu opens it, with the
// menu and the games' data folder in place; the form is released without
// asking.
class PlayedGameFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        menu();
        QDir(startDir_).mkpath(QStringLiteral("daten/marwendo"));
    }
    void TearDown() override
    {
        OnEachGrid = nullptr;
        leave();
        GameFixture::TearDown();
    }
    template <class F>
    static TGameForm* fresh()
    {
        F* f = CreateForm<F>();
        testing_ui::showActive(f);
        return f;
    }
    // The form goes as the end button leaves it.
    void leave()
    {
        GameQuitConfirmed = true;
        form.reset();
        GameQuitConfirmed = false;
    }

    std::unique_ptr<TGameForm> form;
};

}  // namespace marwendo::testing
