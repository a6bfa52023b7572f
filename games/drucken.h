#pragma once
// The game program's own print jobs for two grids, on the shared print
// primitives (shell/drucken.h). Both reset the print line, take the page
// orientation from ForceLandscape alone (the grid width is not consulted),
// open the game menu's print dialog (cancel prints nothing) and print the
// grids with their header rows; a page break repeats a grid's header rows.
// An empty heading prints nothing and takes no line.

#include <QString>

class TStringGrid;

namespace marwendo {

// heading1 above grid1, 1 mm, heading2 above grid2.
void PrintTwoGridsTitled(const QString& heading1, const QString& heading2, const TStringGrid& grid1,
                         const TStringGrid& grid2);
// heading1, 1 mm, heading2 above grid.
void PrintTwoHeadingsGrid(const QString& heading1, const QString& heading2,
                          const TStringGrid& grid);
// heading1, 1 mm, heading2 above grid1, 1 mm, heading3 above grid2.
void PrintThreeHeadingsTwoGrids(const QString& heading1, const QString& heading2,
                                const QString& heading3, const TStringGrid& grid1,
                                const TStringGrid& grid2);

}  // namespace marwendo
