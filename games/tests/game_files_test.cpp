// Every game saved after an evaluation and opened again in a fresh form
// shows the same figures on every output screen, and the next period played
// on the opened game gives the same figures as on the game that was saved.

#include "games/U_Doraven.h"
#include "games/U_Talvo.h"
#include "games/U_quantirelo.h"
#include "games/doraven.h"
#include "games/quantirelo.h"
#include "games/talvo.h"
#include "games/tests/GameFixture.h"
#include "rtl/Random.h"
#include "testsupport/PrintQString.h"
#include "testsupport/Readability.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"

#include <QDir>

#include <functional>
#include <memory>

using namespace marwendo;

namespace {

using Screens = QList<QStringList>;

// The texts a screen shows: titles, information line and every grid row.
void addGrid(Screens& out, const QString& title, const TStringGrid& grid)
{
    out.append(QStringList{title});
    for (int r = 0; r < grid.RowCount(); ++r)
        out.append(grid.Rows(r).mid(0, grid.ColCount()));
}

void typeInto(const QStringList& cells)
{
    testing_ui::processEvents();
    for (const QString& text : cells) {
        testing_ui::type(text);
        testing_ui::enter();
        testing_ui::processEvents();
    }
}

// --- TALVO -----------------------------------------------------------------------------

void talvoPeriod(TFormTalvo* f, int period, const QStringList& cells)
{
    if (period > 1) {
        f->BitBtnPeriode->Click();
        f->SpinEditPeriode->SetValue(period);
        f->SpeedButtonPeriode->Click();
    }
    f->BitBtnEntscheidung->Click();
    typeInto(cells);  // the last Enter ends the entry
}

void talvoPlay(TGameForm* form)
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
Screens talvoScreens(TGameForm* form)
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
Screens talvoNext(TGameForm* form)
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

void doravenEntry(TFormDoraven* f, int period, int elasticity)
{
    f->SpinEditPeriode->SetValue(period);
    f->RadioGroupElastizitaet->SetItemIndex(elasticity);
    f->BitBtnEinEnde->Click();
}

void doravenPeriod(TFormDoraven* f, int period, int elasticity, const QStringList& cells)
{
    if (period > 1) {
        f->BitBtnPeriode->Click();
        doravenEntry(f, period, elasticity);
    }
    f->BitBtnEntscheidung->Click();
    typeInto(cells);
    doravenEntry(f, period, elasticity);
}

void doravenPlay(TGameForm* form)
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
Screens doravenScreens(TGameForm* form)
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
Screens doravenNext(TGameForm* form)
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

void quantireloPeriod(TFormQuantirelo* f, int period, const QStringList& cells)
{
    f->BitBtnPeriode->Click();
    f->SpinEditPeriode->SetValue(period);
    f->SpeedButtonPeriode->Click();
    f->BitBtnEntscheidung->Click();
    typeInto(cells);  // the last Enter ends the entry
}

void quantireloPlay(TGameForm* form)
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
Screens quantireloScreens(TGameForm* form)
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

Screens quantireloNext(TGameForm* form)
{
    auto* f = static_cast<TFormQuantirelo*>(form);
    quantireloPeriod(f, 4, {"B", "B", "A", "B"});
    return quantireloScreens(f);
}

// ---------------------------------------------------------------------------------------

struct GameCase {
    const char* game;
    QString file;
    std::function<TGameForm*()> create;
    std::function<void(TGameForm*)> play;
    std::function<Screens(TGameForm*)> screens;
    std::function<Screens(TGameForm*)> next;
};

class GameFiles : public marwendo::testing::GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        menu();
        QDir(startDir_).mkpath(QStringLiteral("daten/marwendo"));
    }
    void TearDown() override
    {
        GameQuitConfirmed = true;
        form.reset();
        GameFixture::TearDown();
    }
    template <class F>
    static TGameForm* fresh()
    {
        F* f = CreateForm<F>();
        testing_ui::showActive(f);
        return f;
    }

    std::unique_ptr<TGameForm> form;
    ui::DialogScript script;
};

}  // namespace

TEST_F(GameFiles, AReopenedGameShowsTheFiguresItWasSavedWith)
{
    const GameCase cases[] = {
        {"TALVO", QStringLiteral("talvo.tav"), &fresh<TFormTalvo>, talvoPlay, talvoScreens,
         talvoNext},
        {"DORAVEN", QStringLiteral("doraven.dvn"), &fresh<TFormDoraven>, doravenPlay,
         doravenScreens, doravenNext},
        {"QUANTIRELO", QStringLiteral("quantirelo.qro"), &fresh<TFormQuantirelo>, quantireloPlay,
         quantireloScreens, quantireloNext},
    };
    for (const GameCase& c : cases) {
        SCOPED_TRACE(c.game);
        form.reset(c.create());
        c.play(form.get());
        const Screens before = c.screens(form.get());
        ASSERT_GT(before.size(), 30);
        script.fileName(c.file);
        form->BitBtnSpeichern->Click();
        const Screens nextBefore = c.next(form.get());
        GameQuitConfirmed = true;
        form.reset();
        GameQuitConfirmed = false;

        form.reset(c.create());
        script.fileName(c.file);
        form->BitBtnOeffnen->Click();
        ASSERT_FALSE(
            script.texts().contains(QStringLiteral("Datei konnte nicht geöffnet werden!")));
        const Screens after = c.screens(form.get());
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << "line " << i;
        const Screens nextAfter = c.next(form.get());
        ASSERT_EQ(nextAfter.size(), nextBefore.size());
        for (int i = 0; i < nextBefore.size(); ++i)
            EXPECT_EQ(nextAfter[i], nextBefore[i]) << "next, line " << i;
        testsupport::CheckAtTearDown();
    }
}
