#include "rtl/SaveFile.h"

#include "rtl/RecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryFile>

namespace rtl {

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    // Unbuffered, so a failed write shows here: a buffered one would only
    // fail inside commit(), which then still puts the short file in place.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (f.write(bytes) != bytes.size() || !f.flush() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString ReserveNewFile(const QString& pathTemplate)
{
    const qsizetype at = pathTemplate.lastIndexOf(QStringLiteral("XXXXXX"));
    if (at < 0)
        return {};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString path = pathTemplate;
        for (qsizetype i = 0; i < 6; ++i)
            path[at + i] = QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        // Made new here, not found: the mode is 0666 less the umask.
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!QFileInfo::exists(path))
            return {};  // no folder, no rights: another name will not help
    }
    return {};
}

std::unique_ptr<QTemporaryFile> ScratchFileBeside(const QString& path)
{
    const QFileInfo target(path);
    auto scratch = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") +
                                                    target.fileName() + QStringLiteral("-XXXXXX"));
    if (!scratch->open())
        return nullptr;
    scratch->close();  // the writer opens it by name
    return scratch;
}

bool WriteFileProducedBy(const QString& path, const FileProducer& produce)
{
    const std::unique_ptr<QTemporaryFile> scratch = ScratchFileBeside(path);
    QByteArray bytes;
    return scratch && produce(scratch->fileName()) && ReadFileBytes(scratch->fileName(), bytes) &&
           WriteFileBytes(path, bytes);
}

}  // namespace rtl
