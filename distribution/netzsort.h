#pragma once
// The rankings of the cross-impact elements: each copies elements
// 1 ... ElementCount with one measure as key into a buffer, sorts it
// descending with the ranking sort (rtl/RankSort.h, so equal keys end in
// its fixed order) and writes names and carried values into s.ranking.
#include "distribution/U_netz.h"

void RankByLoops(NetzState& s);  // loop count when LoopSortKey is 1, else balance
void RankByQuotient(NetzState& s);  // undefined QI: placed by AI, AI list 9999
void RankByProduct(NetzState& s);
void RankByWeightedQuotient(NetzState& s);  // undefined QIw: placed by AI*AH, AI list 9999
void RankByWeightedProduct(NetzState& s);
void RankByActive(NetzState& s);
void RankByPassive(NetzState& s);
void RankByPassiveWithActive(NetzState& s);
void RankByWeightedActive(NetzState& s);
void RankByWeightedPassive(NetzState& s);
