#include "rtl/SaveFile.h"

#include "rtl/RecordFile.h"

#include <QFileInfo>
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
