/*
 * Reads and writes text-line files. LoadLines reads the raw bytes, decodes them from Windows-1252
 * and splits them with SplitLines. SaveLines encodes each line, ends it with CR LF and hands the
 * whole buffer to WriteFileBytes at once.
 */
#include "rtl/TextFile.h"

#include "rtl/CodePage.h"
#include "rtl/RecordFile.h"
#include "rtl/SaveFile.h"

namespace rtl {

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    QString current;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(current);
            current.clear();
            // A CR directly followed by LF is one line end, so the LF is skipped. A lone CR or LF
            // each end a line, so "a\n\nb" gives "a", "", "b".
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else {
            current += c;
        }
    }
    // An empty remainder is dropped, so a final line end adds no empty line, and an empty text
    // gives an empty list.
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

bool LoadLines(const QString& path, QStringList& lines)
{
    lines.clear();
    QByteArray bytes;
    if (!ReadFileBytes(path, bytes))
        return false;
    lines = SplitLines(FromWindows1252(bytes));
    return true;
}

bool SaveLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += ToWindows1252(line);
        bytes += "\r\n";
    }
    return WriteFileBytes(path, bytes);
}

}  // namespace rtl
