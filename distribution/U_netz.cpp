/*
 * Holds the one global Netz state, which is cleared through the shell's reset hook, and copies the
 * committed matrix into the working copy for editing. It computes each element's intensities from
 * the working matrix. It counts the signed feedback loops through each element with a dynamic
 * program over sets of visited elements rather than by listing paths.
 */
#include "distribution/U_netz.h"

#include "shell/TopicState.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

NetzState Netz;

namespace {

// The comma expression hands a lambda that resets Netz to RegisterStateReset while this constant
// is initialised; the bool exists only to run that call once at start-up.
const bool netzResetRegistered = (RegisterStateReset([] { Netz.Reset(); }), true);

}  // namespace

void NetzState::ResetWorking()
{
    working.Clear();
    intensity = NetzIntensities{};
}

void NetzState::LoadWorkingData()
{
    working = committed;
    // A committed copy with count 0 still loads with one element.
    working.count = std::max(committed.count, 1);
}

void ComputeIntensities(NetzState& s)
{
    NetzIntensities& r = s.intensity;
    r = NetzIntensities{};
    const int n = std::clamp(s.working.count, 0, NetzMaxElements);
    const auto& m = s.working.matrix;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // AI sums the strengths of row i (what i gives), PI those of column i (what i
            // receives); AH and PH count the non-zero links. A row {0, 2, -3} gives AI 5 and AH 2.
            r.AI[i] += std::abs(m[i][j]);
            r.AH[i] += m[i][j] != 0;
            r.PI[i] += std::abs(m[j][i]);
            r.PH[i] += m[j][i] != 0;
        }
        // Without passive links the quotient has no divisor and takes the UndefinedQuotient
        // marker, which QIw below passes on.
        r.QI[i] = r.PI[i] > 0 ? double(r.AI[i]) / r.PI[i] : UndefinedQuotient;
        r.P[i] = r.AI[i] * r.PI[i];
        r.AIw[i] = r.AI[i] * r.AH[i];
        r.QIw[i] = r.PH[i] > 0 && r.QI[i] != UndefinedQuotient ? r.QI[i] * r.AH[i] / r.PH[i]
                                                                : UndefinedQuotient;
        r.PIw[i] = r.PI[i] * r.PH[i];
        // For AI 5, PI 4, AH 2 and PH 3, P is 20 and Pw is 20 * 2 * 3 / 100 = 1.2.
        r.Pw[i] = double(r.P[i]) * r.AH[i] * r.PH[i] / 100;
    }
}

NetzLoops FindFeedbackLoops(const CrossImpactData& data)
{
    NetzLoops loops;
    const int n = std::clamp(data.count, 0, NetzMaxElements);
    const auto& m = data.matrix;
    // paths[(visited * n + current) * 2 + parity]: paths from the start over
    // exactly the elements of visited, ending at current, with an even (0)
    // or odd (1) number of negative links. The start is never in visited.
    const std::size_t masks = std::size_t(1) << n;
    // For 12 elements, this is 4096 * 12 * 2 = 98304 counters, reused for every start.
    std::vector<std::int64_t> paths(masks * n * 2);
    auto at = [n](std::size_t visited, int current, int parity) {
        return (visited * n + current) * 2 + parity;
    };
    for (int start = 0; start < n; ++start) {
        std::fill(paths.begin(), paths.end(), 0);
        for (int k = 0; k < n; ++k)
            if (k != start && m[start][k] != 0)
                paths[at(std::size_t(1) << k, k, m[start][k] < 0)] = 1;
        std::int64_t negative = 0;
        std::int64_t positive = 0;
        // Every step adds a bit, so a set is complete before it is extended.
        for (std::size_t visited = 1; visited < masks; ++visited) {
            // Masks holding the start are never filled, because the start is only ever the loop's
            // end.
            if (visited & (std::size_t(1) << start))
                continue;
            for (int current = 0; current < n; ++current) {
                if (!(visited & (std::size_t(1) << current)))
                    continue;
                for (int parity = 0; parity < 2; ++parity) {
                    const std::int64_t count = paths[at(visited, current, parity)];
                    if (count == 0)
                        continue;
                    // A link back to start closes each counted path into a loop. Each simple loop
                    // through start is counted once, in its own direction, including two-element
                    // loops.
                    if (m[current][start] != 0) {
                        // An even path closed by a negative link has an odd number of negative
                        // links, so it counts as negative.
                        if ((parity + (m[current][start] < 0)) % 2)
                            negative += count;
                        else
                            positive += count;
                    }
                    for (int next = 0; next < n; ++next) {
                        const std::size_t bit = std::size_t(1) << next;
                        if (next == start || (visited & bit) || m[current][next] == 0)
                            continue;
                        // Extending only to elements outside visited keeps every counted path
                        // simple.
                        paths[at(visited | bit, next, (parity + (m[current][next] < 0)) % 2)] += count;
                    }
                }
            }
        }
        loops.count[start] = negative + positive;
        loops.negative[start] = negative;
        loops.positive[start] = positive;
        // A positive balance means more stabilising (negative) loops than reinforcing ones through
        // this element.
        loops.balance[start] = negative - positive;
    }
    return loops;
}
