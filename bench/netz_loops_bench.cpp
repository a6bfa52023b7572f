// Counts the feedback loops of a fully linked cross-impact matrix of 12
// elements with mixed signs (about 1.3 billion loops in all) and prints the
// median time of one count. Not run by the tests.
//
//   netz_loops_bench [rounds]     (default 20)

#include "distribution/U_netz.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    CrossImpactData data;
    data.count = NetzMaxElements;
    for (int i = 0; i < NetzMaxElements; ++i)
        for (int j = 0; j < NetzMaxElements; ++j)
            if (i != j)
                data.matrix[i][j] = std::int8_t((i * 7 + j * 3) % 7 - 3 == 0 ? 1 : (i * 7 + j * 3) % 7 - 3);

    std::vector<double> ms;
    std::int64_t loops = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        const NetzLoops result = FindFeedbackLoops(data);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        loops = 0;
        for (std::int64_t c : result.count)
            loops += c;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("loops of a fully linked 12 x 12 matrix: %lld, median %.2f ms over %d rounds\n",
                static_cast<long long>(loops), ms[ms.size() / 2], rounds);
    return 0;
}
