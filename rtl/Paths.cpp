#include "rtl/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace rtl {

namespace {

// The spelling on disk of `part` inside `dir`, or `part` itself.
QString SpellingOnDisk(const QString& dir, const QString& part)
{
    if (part == u"." || part == u"..")
        return part;
    QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (QFileInfo::exists(d.filePath(part)))
        return part;
    const QStringList entries = d.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(part, Qt::CaseInsensitive) == 0)
            return e;
    return part;
}

}  // namespace

QString JoinPath(const QString& folder, const QString& name)
{
    QString path = folder;
    QString rest = name;
    rest.replace(u'\\', u'/');
    const QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString onDisk = SpellingOnDisk(path, part);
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
    return QDir().mkpath(path) && DirectoryExists(path);
}

}  // namespace rtl
