#pragma once
// The cross-impact charts, drawn on the sheet they are handed from the
// state they are handed (the last ComputeIntensities).
#include "distribution/U_netz.h"

#include <functional>

class TBlatt;

// Passive intensities as red bars to the left, active as green bars to the right.
void DrawIntensityBars(TBlatt& sheet, const NetzState& s);
// Who acts on element (1-based) and on whom it acts, with the signs.
void DrawElementImpacts(TBlatt& sheet, const NetzState& s, int element);
// Every element at (AI, PI) in percent of the largest; beforeDraw runs after
// the rankings (the form rebuilds its matrix table there). With no active
// or no passive link at all noChart runs instead.
void DrawRelativeIntensities(TBlatt& sheet, NetzState& s, const std::function<void()>& beforeDraw,
                             const std::function<void()>& noChart);
// The same, and element s.DetailIndex with its values in red.
void DrawRelativeIntensitiesDetail(TBlatt& sheet, NetzState& s, const std::function<void()>& beforeDraw,
                                   const std::function<void()>& noChart);
