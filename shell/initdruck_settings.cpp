// The settings file and the printer information of the printer set-up
// window (the window itself is in initdruck.cpp).
#include "shell/initdruck.h"

#include "rtl/Format.h"
#include "rtl/Paths.h"
#include "rtl/TextFile.h"
#include "shell/OutputHost.h"
#include "ui/Printer.h"

#include <QDir>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <climits>

namespace {

std::optional<int> WholeNumber(const QStringList& lines, int i)
{
    int value = 0;
    if (i < lines.size() && rtl::TryStrToInt(lines[i], value))
        return value;
    return std::nullopt;
}

QString Figure(const std::optional<int>& v)
{
    return v ? QString::number(*v) : QStringLiteral("?");
}

// A family name as the font dialog hands it back: no control characters
// (a line break in it would shift every later line of the file).
bool FontNameSound(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

constexpr int kTrueColors = 1 << 24;
constexpr int kGreyShades = 256;

PrinterInformationSource& CustomSource()
{
    static PrinterInformationSource source;
    return source;
}

}  // namespace

QStringList TPrinterSettings::Lines() const
{
    return {FontName, QString::number(FontSize), PrinterName, QString::number(PrinterIndex)};
}

QString PrinterSettingsPath()
{
    // Without a program folder the file goes to the current folder rather
    // than to the root of the file system.
    QString folder = OutputHost().programDir ? OutputHost().programDir() : QString();
    if (folder.isEmpty())
        folder = QDir::currentPath();
    return rtl::JoinPath(folder, QStringLiteral("Drucker.ini"));
}

TPrinterSettingsRead ReadPrinterSettings(const QString& path)
{
    TPrinterSettingsRead read;
    QStringList lines;
    if (!rtl::LoadLines(path, lines))
        return read;
    read.Loaded = true;
    TPrinterSettings& s = read.Settings;
    const TPrinterSettings defaults;

    if (!lines.isEmpty() && FontNameSound(lines[0]))
        s.FontName = lines[0];
    else
        read.Repaired = true;

    const std::optional<int> size = WholeNumber(lines, 1);
    if (size && *size >= ui::TPrinter::MinFontSize && *size <= ui::TPrinter::MaxFontSize)
        s.FontSize = *size;
    else
        read.Repaired = true;

    if (lines.size() > 2)
        s.PrinterName = lines[2];
    else
        read.Repaired = true;

    const std::optional<int> index = WholeNumber(lines, 3);
    if (index && *index >= -1)
        s.PrinterIndex = *index;
    else
        read.Repaired = true;

    // A position that fell back to the default printer must not keep
    // naming another printer.
    if (s.PrinterIndex == -1 && (!index || *index != -1))
        s.PrinterName = defaults.PrinterName;
    return read;
}

bool WritePrinterSettings(const QString& path, const TPrinterSettings& settings)
{
    return rtl::SaveLines(path, settings.Lines());
}

TPrinterSettings PrinterSettingsOf(const ui::TPrinter& printer)
{
    TPrinterSettings s;
    s.FontName = printer.FontName();
    s.FontSize = printer.FontSize();
    s.PrinterName = printer.PrinterName();
    s.PrinterIndex = printer.PrinterIndex();
    return s;
}

bool ApplyPrinterSettings(ui::TPrinter& printer, const TPrinterSettings& settings)
{
    printer.SetFontName(settings.FontName);
    printer.SetFontSize(settings.FontSize);
    if (printer.SetPrinterIndex(settings.PrinterIndex))
        return true;
    printer.SetPrinterIndex(-1);
    return false;
}

QString TechnologyText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("Plotter");
    case 1: return QStringLiteral("Rasterbildschirm");
    case 2: return QStringLiteral("Rasterdrucker");
    case 4: return QStringLiteral("Zeichendrucker");
    case 5: return QStringLiteral("Metafile");
    default: return QStringLiteral("?");
    }
}

QList<QStringList> PrinterInformationRows(const TPrinterInformation& info)
{
    QList<QStringList> rows = {
        {QStringLiteral("Name"), info.Name},
        {QStringLiteral("Treiberversion"), Figure(info.DriverVersion)},
        {QStringLiteral("Technologie"),
         info.Technology ? TechnologyText(*info.Technology) : QStringLiteral("?")},
        {QStringLiteral("Druckbreite (mm)"), Figure(info.WidthMm)},
        {QStringLiteral("Druckhöhe (mm)"), Figure(info.HeightMm)},
        {QStringLiteral("Breite (Pixel)"), Figure(info.WidthPx)},
        {QStringLiteral("Höhe (Pixel)"), Figure(info.HeightPx)},
        {QStringLiteral("Linker Seitenoffset (Pixel)"), Figure(info.OffsetXPx)},
        {QStringLiteral("Oberer Seitenoffset (Pixel)"), Figure(info.OffsetYPx)},
        {QStringLiteral("DPI (horizontal)"), Figure(info.DpiX)},
        {QStringLiteral("DPI (vertikal)"), Figure(info.DpiY)},
        {QStringLiteral("Pinsel"), Figure(info.Brushes)},
        {QStringLiteral("Stifte"), Figure(info.Pens)},
        {QStringLiteral("Markierer"), Figure(info.Markers)},
        {QStringLiteral("Farben"), Figure(info.Colors)},
        {QStringLiteral("Schriften"), QString::number(info.Fonts.size())},
    };
    for (const QString& font : info.Fonts)
        rows.append({QString(), font});
    return rows;
}

TPrinterInformation SystemPrinterInformation(ui::TPrinter& printer)
{
    TPrinterInformation info;
    info.Name = printer.PrinterName();
    QPrinter* device = printer.Device();
    if (device) {
        // Qt reports sizes of the printable area and the resolution; driver
        // version, device technology and the counts of brushes, pens and
        // markers are not known to it and stay "?".
        info.WidthMm = device->widthMM();
        info.HeightMm = device->heightMM();
        info.WidthPx = device->width();
        info.HeightPx = device->height();
        const QRect paint = device->pageLayout().paintRectPixels(device->resolution());
        info.OffsetXPx = paint.left();
        info.OffsetYPx = paint.top();
        info.DpiX = device->logicalDpiX();
        info.DpiY = device->logicalDpiY();
        // Devices without a palette report no real count (0 or "unlimited");
        // then a colour printer counts the 2^24 colours of 24-bit RGB and a
        // greyscale one its 256 shades. PDF output is in colour.
        const int colors = device->colorCount();
        if (colors > 0 && colors < INT_MAX)
            info.Colors = colors;
        else if (printer.PrintsToFile())
            info.Colors = kTrueColors;
        else if (const QList<QPrinter::ColorMode> modes = QPrinterInfo(*device).supportedColorModes();
                 modes.contains(QPrinter::Color))
            info.Colors = kTrueColors;
        else if (modes.contains(QPrinter::GrayScale))
            info.Colors = kGreyShades;
    }
    // Pages are drawn with the program's fonts: every family the font
    // system offers can be printed.
    info.Fonts = QFontDatabase::families();
    return info;
}

PrinterInformationSource SetPrinterInformationSource(PrinterInformationSource source)
{
    PrinterInformationSource previous = std::move(CustomSource());
    CustomSource() = std::move(source);
    return previous;
}

TPrinterInformation CurrentPrinterInformation()
{
    const PrinterInformationSource& custom = CustomSource();
    return custom ? custom() : SystemPrinterInformation(ui::Printer());
}
