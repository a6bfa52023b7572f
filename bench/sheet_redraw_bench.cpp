// Redraws a full-screen sheet (axes, ticks, texts and 50 bars) many times,
// as the chart window does on every resize, and prints the median time of
// one redraw. Not run by the tests.
//
//   sheet_redraw_bench [width height [rounds]]     (default 1920 1080 200)

#include "shell/Kurs03.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

void redraw(TBlatt& blatt, const std::array<double, 50>& values)
{
    // As the window's refit does: plain scale, cleared sheet, then the chart.
    blatt.SetScale(-1, 1, -1, 1);
    blatt.ClearArea();
    ui::TCanvas& c = blatt.Canvas();
    c.Pen.Color = Qt::black;
    c.Brush.Color = Qt::white;
    c.Brush.Style = ui::bsSolid;
    c.Font.Color = Qt::black;
    blatt.SetScale(-1, 51, -100, 1100);
    blatt.DrawAxes();
    blatt.DrawTicks(5, 100);
    blatt.XAxisTitle(QStringLiteral("Jahre"));
    blatt.YAxisTitle(QStringLiteral(" €"));
    blatt.Title(QStringLiteral("Annuitätendarlehen: Zinsen/Tilgung"));
    for (int i = 0; i < 50; ++i)
        blatt.Bar(TBlatt::ColorOf(i), i % 8, i + 0.6, 0, values[size_t(i)], 0.8);
    blatt.TextAt(QStringLiteral("Tilgung"), 10, 1050);
    blatt.TextAt(QStringLiteral("Zinsen"), 30, 1050);
    blatt.update();
    // The widget's paint ends the canvas's painter once per redraw; a hidden
    // sheet gets no paint, so that is done here.
    blatt.Canvas().EndPaint();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 1920;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1080;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 200;

    TBlatt blatt;
    blatt.resize(width, height);
    blatt.EnsurePicture();

    std::array<double, 50> values{};
    for (int i = 0; i < 50; ++i)
        values[size_t(i)] = 500 + 450 * std::sin(i / 5.0);

    redraw(blatt, values);   // warm-up: fonts, picture
    std::vector<double> ms;
    ms.reserve(size_t(rounds));
    QElapsedTimer timer;
    for (int r = 0; r < rounds; ++r) {
        timer.start();
        redraw(blatt, values);
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("sheet redraw %dx%d, %d rounds: median %.3f ms, min %.3f ms, max %.3f ms\n",
                width, height, rounds, median, ms.front(), ms.back());
    return 0;
}
