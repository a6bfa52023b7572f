// Printing the tables of the DORAVEN form.

#include "games/doraven.h"

#include "games/drucken.h"
#include "shell/drucken.h"

namespace marwendo {

void TFormDoraven::BitBtnDruck1Click()
{
    if (keepRefusedEntry())
        return;
    if (PanelGrid->isHidden())
        return;
    ForceLandscape = StringGrid->GridWidth() > 750;
    if (!StringGrid2->isHidden())
        PrintThreeHeadingsTwoGrids(PanelGridTitel->Caption(),
                                   Panelinfo1->isHidden() ? QString() : Panelinfo1->Caption(),
                                   Panel2GridTitel->Caption(), *StringGrid, *StringGrid2);
    else if (!Panelinfo1->isHidden())
        // The master overview's elasticity line belongs to its page.
        PrintTwoHeadingsGrid(PanelGridTitel->Caption(), Panelinfo1->Caption(), *StringGrid);
    else
        PrintGridTitled(PanelGridTitel->Caption(), *StringGrid);
}

}  // namespace marwendo
