#pragma once
// File paths. Names in the program are written with '\' or '/' and in
// varying letter case ("daten", "Daten"); on disk they must meet in one
// entry, as they would on a case-blind file system.
#include <QString>

namespace rtl {

// folder + "/" + name. A '\' in name counts as a separator. Each part of
// name that already exists on disk under another letter case is replaced
// by the spelling on disk (an exact match wins; among several others the
// first in sorted order), so "daten" and "Daten" lead to the same folder.
// Parts that do not exist yet are kept as written. folder is taken as is.
QString JoinPath(const QString& folder, const QString& name);

// A name for a file the program writes for the user to find: in the
// user's documents folder (the home folder without one), named after name
// (letters no file name may hold made "_"; fallback when nothing is left),
// with the suffix, numbered "-2", "-3", ... past files that exist.
QString FreshDocumentsFile(const QString& name, const QString& suffix, const QString& fallback);

bool FileExists(const QString& path);  // an existing file, not a folder
bool DirectoryExists(const QString& path);
// Creates the folder and any missing parents; true when it exists after.
bool ForceDirectories(const QString& path);

}  // namespace rtl
