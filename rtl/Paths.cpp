/*
 * Builds paths whose parts meet existing entries on disk whatever their letter case, and picks
 * unused file names in the user's documents folder. JoinPath walks the name part by part and looks
 * each part up in the path built so far through SpellingOnDisk, so a later part is searched inside
 * the spelling already found. AsFileName makes a name usable before FreshDocumentsFile numbers it
 * past existing files. The remaining functions wrap Qt's file queries.
 */
#include "rtl/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace rtl {

namespace {

// The spelling on disk of `part` inside `dir`, or `part` itself.
QString SpellingOnDisk(const QString& dir, const QString& part)
{
    // entryList below leaves out "." and "..", so they are kept as written.
    if (part == u"." || part == u"..")
        return part;
    QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    // An exact match is checked first, so where both "daten" and "Daten" exist the one written is
    // taken.
    if (QFileInfo::exists(d.filePath(part)))
        return part;
    // Sorted by name, so among several case variants the first in that order wins.
    const QStringList entries = d.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(part, Qt::CaseInsensitive) == 0)
            return e;
    return part;
}

// Letters a file name cannot hold on any of the usual file systems.
QString AsFileName(QString name)
{
    static const QRegularExpression bad(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    name.replace(bad, QStringLiteral("_"));
    return name.trimmed();
}

}  // namespace

QString FreshDocumentsFile(const QString& name, const QString& suffix, const QString& fallback)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = QDir::homePath();
    QString base = AsFileName(name);
    if (base.isEmpty())
        base = AsFileName(fallback);
    const QDir folder(dir);
    QString path = folder.filePath(base + u'.' + suffix);
    // With "Plan.txt" taken the next try is "Plan-2.txt", then "Plan-3.txt", until one does not
    // exist.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix));
    return path;
}

QString JoinPath(const QString& folder, const QString& name)
{
    QString path = folder;
    QString rest = name;
    rest.replace(u'\\', u'/');
    const QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString onDisk = SpellingOnDisk(path, part);
        // No '/' is added after an empty folder or one ending in '/': JoinPath("", "a\\b") gives
        // "a/b", JoinPath("x/", "b") gives "x/b".
        if (!path.isEmpty() && !path.endsWith(u'/'))
            path += u'/';
        path += onDisk;
    }
    return path;
}

bool FileExists(const QString& path)
{
    QFileInfo fi(path);
    return fi.exists() && !fi.isDir();
}

bool DirectoryExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool ForceDirectories(const QString& path)
{
    if (path.isEmpty())
        return false;
    // mkpath's result is checked again with DirectoryExists, so true means a folder is there.
    return QDir().mkpath(path) && DirectoryExists(path);
}

}  // namespace rtl
