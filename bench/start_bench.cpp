// Start of quarvel against the floor: runs the menu probe (quarvel's start
// up to the first paint of its menu) and an empty Qt Widgets window in
// turn, pair by pair, and prints the medians of wall time (start until the
// first paint), CPU time and peak memory of each, with their ratios. Goal:
// the menu at most 1.3 times the empty window in wall time and in peak
// memory. For reference it also runs a window showing one line of text:
// the empty window draws none, so it never starts the font system, which
// any window with text pays for. Needs a display (or QT_QPA_PLATFORM).
// Not run by the tests.
//
//   start_bench [pairs]     (default 12, after one pair to warm the caches)

#include "rtl/SaveFile.h"

#include <QByteArray>
#include <QString>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <signal.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

double ms(const timeval& t)
{
    return t.tv_sec * 1000.0 + t.tv_usec / 1000.0;
}

// Starts the probe in the folder, waits for its "painted" line and its end.
bool runProbe(const fs::path& probe, const fs::path& folder, Run& run)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execl(probe.c_str(), probe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string said;
    bool painted = false;
    while (!painted) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        said.append(buf, size_t(n));
        painted = said.find("painted\n") != std::string::npos;
    }
    const auto seen = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = std::chrono::duration<double, std::milli>(seen - start).count();
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peakMiB = usage.ru_maxrss / 1024.0;  // kB on Linux
    return painted;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
    std::vector<double> wall, cpu, peak;
    void add(const Run& r)
    {
        wall.push_back(r.wallMs);
        cpu.push_back(r.cpuMs);
        peak.push_back(r.peakMiB);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path menuProbe = here / "start_menu_probe";
    const fs::path emptyProbe = here / "empty_window_probe";
    const fs::path textProbe = here / "text_window_probe";

    // The menu's folder file: the shipped program files, an empty data folder.
    char pattern[] = "/tmp/start_bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path folder = pattern;
    const std::string programFiles = QUARVEL_SOURCE_DIR "/data/program";
    const std::string ini = programFiles + "\r\n" + folder.string() + "\r\n";
    if (!rtl::WriteFileBytes(QString::fromStdString((folder / "QwixVerz.ini").string()),
                             QByteArray::fromStdString(ini))) {
        std::fputs("cannot write the folder file\n", stderr);
        return 1;
    }

    Series menu, empty, text;
    bool ok = true;
    for (int i = -1; ok && i < pairs; ++i) {  // pair -1 only warms the caches
        Run m, e, t;
        // Alternating order, so neither side always runs on a cache the other warmed.
        if (i % 2 == 0)
            ok = runProbe(menuProbe, folder, m) && runProbe(emptyProbe, folder, e);
        else
            ok = runProbe(emptyProbe, folder, e) && runProbe(menuProbe, folder, m);
        ok = ok && runProbe(textProbe, folder, t);
        if (ok && i >= 0) {
            menu.add(m);
            empty.add(e);
            text.add(t);
        }
    }
    fs::remove_all(folder);
    if (!ok) {
        std::fprintf(stderr, "A probe did not paint (is there a display?)\n");
        return 1;
    }

    const double wall = median(menu.wall) / median(empty.wall);
    const double cpu = median(menu.cpu) / median(empty.cpu);
    const double peak = median(menu.peak) / median(empty.peak);
    const std::string title = std::to_string(pairs) + " pairs, medians";
    std::printf("%-22s %13s  %13s  %7s | %11s %7s\n", title.c_str(), "quarvel menu", "empty window",
                "ratio", "one text", "ratio");
    const auto row = [](const char* what, const char* unit, double m, double e, double t) {
        std::printf("%-22s %9.1f %-3s  %9.1f %-3s  %5.2f x | %7.1f %-3s %5.2f x\n", what, m, unit,
                    e, unit, m / e, t, unit, m / t);
    };
    row("start to first paint", "ms", median(menu.wall), median(empty.wall), median(text.wall));
    row("CPU time", "ms", median(menu.cpu), median(empty.cpu), median(text.cpu));
    row("peak memory", "MiB", median(menu.peak), median(empty.peak), median(text.peak));
    std::printf("goal <= 1.30 x the empty window for start and peak memory: %s (CPU %.2f x)\n",
                wall <= 1.3 && peak <= 1.3 ? "met" : "NOT met", cpu);
    return 0;
}
