/*
 * Orders the elements of the working data by one measure at a time and writes the result by place
 * into s.ranking. Each RankBy function copies the values it needs from s.intensity or s.loops into
 * a fixed buffer, sorts the first count records with rtl::SortRankItems, and writes back the names
 * and the fields it carries. All of them share s.ranking: a call overwrites the names and its own
 * fields and leaves the others as an earlier call set them. A reader must therefore run the
 * matching ranking right before reading.
 */
#include "distribution/netzsort.h"

#include "rtl/RankSort.h"

#include <algorithm>
#include <span>

namespace {

// One element in the sort buffer; a ranking fills only what it needs.
struct NetzFactorRecord {
    // Only the fields a ranking fills carry meaning; the rest keep their zero start.
    QString name;
    std::int32_t PI = 0, AI = 0, AIw = 0, PIw = 0;
    double QI = 0, QIw = 0;
    std::int32_t P = 0;
    double Pw = 0;
    std::int32_t AH = 0, PH = 0;
    std::int64_t balance = 0, loopCount = 0, negative = 0, positive = 0;
};

using NetzFactorBuffer = std::array<NetzFactorRecord, NetzMaxElements>;

// The count is clamped, so the buffer and the ranking arrays are indexed only within
// 0..NetzMaxElements-1.
int netzsortCount(const NetzState& s)
{
    return std::clamp(s.working.count, 0, NetzMaxElements);
}

// Fills record i of the buffer by fill(record, i), sorts by key and writes
// names and carried fields back by place through store(place, record).
template <typename Fill, typename Key, typename Store>
void netzsortRank(NetzState& s, const Fill& fill, const Key& key, const Store& store)
{
    const int n = netzsortCount(s);
    // Value-initialised; only the first n records are filled and sorted.
    NetzFactorBuffer buffer{};
    for (int i = 0; i < n; ++i) {
        buffer[i].name = s.working.names[i];
        fill(buffer[i], i);
    }
    rtl::SortRankItems(std::span<NetzFactorRecord>(buffer.data(), n), key);
    for (int k = 0; k < n; ++k) {
        s.ranking.names[k] = buffer[k].name;
        store(k, buffer[k]);
    }
}

}  // namespace

void RankByLoops(NetzState& s)
{
    const NetzLoops& l = s.loops;
    NetzRanking& r = s.ranking;
    // LoopSortKey 1 sorts by loop count; any other value sorts by balance.
    const bool byCount = s.LoopSortKey == 1;
    netzsortRank(
        s,
        [&](NetzFactorRecord& f, int i) {
            f.loopCount = l.count[i];
            f.negative = l.negative[i];
            f.positive = l.positive[i];
            f.balance = l.balance[i];
        },
        [byCount](const NetzFactorRecord& f) { return byCount ? f.loopCount : f.balance; },
        [&](int k, const NetzFactorRecord& f) {
            r.loopCount[k] = f.loopCount;
            r.negative[k] = f.negative;
            r.positive[k] = f.positive;
            r.balance[k] = f.balance;
        });
}

void RankByQuotient(NetzState& s)
{
    const NetzIntensities& in = s.intensity;
    NetzRanking& r = s.ranking;
    netzsortRank(
        s,
        [&](NetzFactorRecord& f, int i) {
            // An undefined quotient is sorted by its active intensity instead, and AI carries the
            // marker int32(UndefinedQuotient) that the tables test. An undefined QI with AI 12
            // sorts as 12.0.
            const bool undefined = in.QI[i] >= UndefinedQuotient;
            f.QI = undefined ? double(in.AI[i]) : in.QI[i];
            f.AI = undefined ? std::int32_t(UndefinedQuotient) : in.AI[i];
            f.AH = in.AH[i];
            f.PH = in.PH[i];
        },
        [](const NetzFactorRecord& f) { return f.QI; },
        [&](int k, const NetzFactorRecord& f) {
            r.QI[k] = f.QI;
            r.AI[k] = f.AI;
            r.AH[k] = f.AH;
            r.PH[k] = f.PH;
        });
}

void RankByProduct(NetzState& s)
{
    const NetzIntensities& in = s.intensity;
    NetzRanking& r = s.ranking;
    netzsortRank(
        s,
        [&](NetzFactorRecord& f, int i) {
            f.P = in.P[i];
            f.AH = in.AH[i];
            f.PH = in.PH[i];
        },
        [](const NetzFactorRecord& f) { return f.P; },
        [&](int k, const NetzFactorRecord& f) {
            r.P[k] = f.P;
            r.AH[k] = f.AH;
            r.PH[k] = f.PH;
        });
}

void RankByWeightedQuotient(NetzState& s)
{
    const NetzIntensities& in = s.intensity;
    NetzRanking& r = s.ranking;
    netzsortRank(
        s,
        [&](NetzFactorRecord& f, int i) {
            const bool undefined = in.QIw[i] >= UndefinedQuotient;
            // The weighted active value is AI times AH, taken here in 32 bits: AI 5 and AH 3 give
            // 15.
            const std::int32_t weightedActive = in.AI[i] * in.AH[i];
            f.QIw = undefined ? double(weightedActive) : in.QIw[i];
            f.AIw = undefined ? std::int32_t(UndefinedQuotient) : weightedActive;
            f.QI = in.QI[i];
            f.AH = in.AH[i];
            f.PH = in.PH[i];
        },
        [](const NetzFactorRecord& f) { return f.QIw; },
        [&](int k, const NetzFactorRecord& f) {
            r.QIw[k] = f.QIw;
            // r.AI gets the weighted active value or the marker, while r.QI keeps the unweighted
            // quotient next to its element.
            r.AI[k] = f.AIw;
            r.QI[k] = f.QI;
            r.AH[k] = f.AH;
            r.PH[k] = f.PH;
        });
}

void RankByWeightedProduct(NetzState& s)
{
    const NetzIntensities& in = s.intensity;
    NetzRanking& r = s.ranking;
    netzsortRank(
        s,
        [&](NetzFactorRecord& f, int i) {
            f.P = in.P[i];
            f.Pw = in.Pw[i];
            f.AH = in.AH[i];
            f.PH = in.PH[i];
        },
        [](const NetzFactorRecord& f) { return f.Pw; },
        [&](int k, const NetzFactorRecord& f) {
            r.P[k] = f.P;
            r.Pw[k] = f.Pw;
            r.AH[k] = f.AH;
            r.PH[k] = f.PH;
        });
}

void RankByActive(NetzState& s)
{
    const NetzIntensities& in = s.intensity;
    netzsortRank(
        s, [&](NetzFactorRecord& f, int i) { f.AI = in.AI[i]; },
        [](const NetzFactorRecord& f) { return f.AI; },
        [&](int k, const NetzFactorRecord& f) { s.ranking.AI[k] = f.AI; });
}

void RankByPassive(NetzState& s)
{
    const NetzIntensities& in = s.intensity;
    netzsortRank(
        s, [&](NetzFactorRecord& f, int i) { f.PI = in.PI[i]; },
        [](const NetzFactorRecord& f) { return f.PI; },
        [&](int k, const NetzFactorRecord& f) { s.ranking.PI[k] = f.PI; });
}

// Sorts by passive intensity and keeps each element's active intensity beside it.
void RankByPassiveWithActive(NetzState& s)
{
    const NetzIntensities& in = s.intensity;
    netzsortRank(
        s,
        [&](NetzFactorRecord& f, int i) {
            f.PI = in.PI[i];
            f.AI = in.AI[i];
        },
        [](const NetzFactorRecord& f) { return f.PI; },
        [&](int k, const NetzFactorRecord& f) {
            s.ranking.PI[k] = f.PI;
            s.ranking.AI[k] = f.AI;
        });
}

void RankByWeightedActive(NetzState& s)
{
    const NetzIntensities& in = s.intensity;
    netzsortRank(
        s, [&](NetzFactorRecord& f, int i) { f.AIw = in.AIw[i]; },
        [](const NetzFactorRecord& f) { return f.AIw; },
        [&](int k, const NetzFactorRecord& f) { s.ranking.AIw[k] = f.AIw; });
}

void RankByWeightedPassive(NetzState& s)
{
    const NetzIntensities& in = s.intensity;
    netzsortRank(
        s, [&](NetzFactorRecord& f, int i) { f.PIw = in.PIw[i]; },
        [](const NetzFactorRecord& f) { return f.PIw; },
        [&](int k, const NetzFactorRecord& f) { s.ranking.PIw[k] = f.PIw; });
}
