#pragma once
// The one way the program writes a file. The new content goes to a side
// file in the same folder, which replaces the old file in one step only
// after all of it was written; on any failure (folder missing, no rights,
// disk full) the old file stays byte for byte as it was and the call
// returns false, so that the caller can tell the user.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryFile;

namespace rtl {

bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// For writers that only write to a file name of their own (libraries):
// `produce` writes a scratch file in path's folder, whose content then
// replaces path as above. False when produce fails or the content cannot
// be saved; the scratch file is removed in any case.
using FileProducer = std::function<bool(const QString& scratchPath)>;
bool WriteFileProducedBy(const QString& path, const FileProducer& produce);

// A fresh, empty file for a writer to fill through WriteFileBytes: the
// template's "XXXXXX" replaced by letters and digits no file there has.
// It gets the permissions of every new file of the user (the umask); a
// temporary file would be its owner's only, and a save over a file keeps
// that file's permissions. Empty when none can be made.
QString ReserveNewFile(const QString& pathTemplate);

// For a writer that works over several calls (a print document): an empty
// scratch file in path's folder, closed, removed with the object; what it
// receives goes to path through WriteFileBytes. Null when none can be made.
std::unique_ptr<QTemporaryFile> ScratchFileBeside(const QString& path);

}  // namespace rtl
