// The title of a game's grid stands over that grid on a wide window, right of
// the choices shown on its bar: looked at in the painted bar.

#include "games/GameGridTitle.h"

#include "games/U_Doraven.h"
#include "games/U_Talvo.h"
#include "games/doraven.h"
#include "games/talvo.h"
#include "games/tests/GameFixture.h"
#include "testsupport/PrintQString.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsEdits.h"

#include <QImage>

#include <functional>

using namespace marwendo;

namespace {

// Where the choices shown on the bar end.
int choicesEnd(const TPanel* bar)
{
    int end = 0;
    for (const QWidget* w : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            end = std::max(end, w->geometry().right() + 1);
    return end;
}

// The painted caption's first and last column in the bar, right of the
// choices; (-1, -1) when nothing is painted there.
std::pair<int, int> captionInk(TPanel* bar)
{
    const QImage image = bar->grab().toImage();
    std::pair<int, int> ink{-1, -1};
    for (int x = choicesEnd(bar); x < image.width() - 3; ++x) {
        for (int y = 3; y < image.height() - 3; ++y) {
            if (qGray(image.pixel(x, y)) < 100) {
                if (ink.first < 0)
                    ink.first = x;
                ink.second = x;
                break;
            }
        }
    }
    return ink;
}

// The grid's last painted column, in the bar's coordinates.
int gridRight(const TPanel* bar, const TStringGrid* grid)
{
    const int used = std::min(grid->GridWidth(), grid->viewport()->width());
    return grid->viewport()->mapTo(bar->parentWidget(), QPoint(used, 0)).x() - bar->x();
}

template <class F>
class GameGridTitleOn : public marwendo::testing::GameFormFixture<F> {
protected:
    void SetUp() override
    {
        marwendo::testing::GameFormFixture<F>::SetUp();
        this->f->SetWindowState(wsNormal);
        this->f->resize(1280, 1000);  // maximised on a wide screen
        testing_ui::processEvents();
    }
    // Every shown title stands whole over its grid.
    void expectOverTheirGrids(const char* step)
    {
        SCOPED_TRACE(step);
        testing_ui::processEvents();
        const std::pair<TPanel*, TStringGrid*> bars[] = {
            {this->f->PanelGridTitel, this->f->StringGrid},
            {this->f->Panel2GridTitel, this->f->StringGrid2}};
        for (const auto& [bar, grid] : bars) {
            if (!bar->isVisible())
                continue;
            SCOPED_TRACE(bar->Caption().toStdString());
            const auto [first, last] = captionInk(bar);
            ASSERT_GE(first, 0);
            const int text = bar->fontMetrics().horizontalAdvance(bar->Caption());
            // Within the grid's width, or just right of the choices when
            // the grid is narrower than the caption.
            EXPECT_LE(last, std::max(gridRight(bar, grid), choicesEnd(bar) + 12 + text));
            EXPECT_GE(last - first + 1, text - 4);  // whole
        }
    }
    ui::DialogScript script;
};

using TalvoTitles = GameGridTitleOn<TFormTalvo>;
using DoravenTitles = GameGridTitleOn<TFormDoraven>;

}  // namespace

TEST_F(TalvoTitles, OrderOverviewAndFeedbackStandOverTheirGrids)
{
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(3);
    f->SpeedButtonUzahl->Click();
    f->BitBtnEntscheidung->Click();
    f->BitBtnEinEndeClick();
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Bestellmengen"));
    expectOverTheirGrids("order overview");
    f->BitBtnRueckmeldung->Click();
    expectOverTheirGrids("feedback beside the company choice");
    f->BitBtnTabelle->Click();
    expectOverTheirGrids("master table beside the period choice");
}

TEST_F(DoravenTitles, PriceOverviewAndDemandSplitStandOverTheirGrids)
{
    f->BitBtnNeu->Click();
    f->SpinEditZahl->SetValue(3);
    f->SpeedButtonUzahl->Click();
    f->BitBtnEntscheidung->Click();
    expectOverTheirGrids("decision entry");
    f->RadioGroupElastizitaet->SetItemIndex(1);
    f->BitBtnEinEnde->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Angebotspreise in €"));
    expectOverTheirGrids("price and quantity overview");
    f->BitBtnNachfrage->Click();
    EXPECT_EQ(f->PanelGridTitel->Caption(), QStringLiteral("Nachfrageverteilung"));
    expectOverTheirGrids("demand split");
}
