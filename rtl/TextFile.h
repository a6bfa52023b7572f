#pragma once
// Text-line files as the program keeps them: Windows-1252, lines ended by
// CR LF. Reading accepts CR LF, LF and a lone CR; a last line without a
// line end counts, a final line end adds no empty line.
// Failures are reported by the return value (false), never by exception;
// a failed read leaves the list empty, a failed write leaves any previous
// file unchanged (the new content is written aside and then swapped in).
#include <QString>
#include <QStringList>

namespace rtl {

bool LoadLines(const QString& path, QStringList& lines);
bool SaveLines(const QString& path, const QStringList& lines);

// Splits a decoded text into lines by the rules above.
QStringList SplitLines(const QString& text);

// A list of lines that loads and saves itself.
class TStringList : public QStringList {
public:
    using QStringList::QStringList;
    void Add(const QString& line) { append(line); }
    int Count() const { return static_cast<int>(size()); }
    void Clear() { clear(); }
    bool LoadFromFile(const QString& path) { return LoadLines(path, *this); }
    bool SaveToFile(const QString& path) const { return SaveLines(path, *this); }
};

}  // namespace rtl
