#pragma once
// The material file of the ABC analysis ("*.abc"): records of 296 bytes
// without header, the record number is the 1-based position. Offsets:
// 0 flag, 1 name (length byte + 255 Windows-1252 bytes), 260 consumption
// value, 268 purchase price, 276 consumption (a whole number), all doubles;
// the other bytes carry no data and are written as zeros.
//
// Plain computation and file access; the procurement form shows the
// results and asks the questions.
#include "shared/KostenGridTable.h"

#include "rtl/RecordFile.h"

#include <QList>
#include <QString>

#include <optional>

inline constexpr int MaterialRecordSize = 296;
// Appending stops here, so no file holds more: a longer one is not read.
inline constexpr int MaxMaterialRecords = 15;

inline const QString DemoMaterialFile = QStringLiteral("demoABC.dat");
inline const QString DemoMaterialCopy = QStringLiteral("abctemp.dat");
inline const QString MaterialScratchFile = QStringLiteral("temp.dat");

struct TMaterialSatz {
    std::uint8_t Flag = 0;
    QString Materialart;        // at most 255 Windows-1252 characters
    double Verbrauchswert = 0;  // Verbrauch * Bezugspreis
    double Bezugspreis = 0;
    double Verbrauch = 0;
};

// Consumption × price, worked on the typed decimals (3 × 0,145 is 0,435,
// not 0,43499…): the consumption value records and analyses hold.
double MaterialValueOf(double consumption, double price);

// Consumption, price and their product within the figures the tables show
// with their cents: the record panel takes no other, and no file holds any.
bool MaterialFiguresHeld(double consumption, double price);

// Written record: the consumption value recomputed from the two amounts.
rtl::TRecord MaterialToRecord(const TMaterialSatz& m);
TMaterialSatz MaterialFromRecord(const rtl::TRecord& r);

// A record of nothing: no name, no consumption, no price. No save writes
// one: the record panel refuses it and the loader refuses a file holding it.
bool MaterialRecordEmpty(const TMaterialSatz& m);
// What the refusal of record no says, on opening and at its entry.
QString MaterialEmptyRecordText(int no);

inline const QString MaterialReadError = QStringLiteral("Datei kann nicht gelesen werden!");

// The whole file: its records, or MaterialReadError with a line saying why
// when it cannot be read or holds what no save writes (not whole records,
// more than MaxMaterialRecords, a record whose name, amounts or value the
// record panel cannot have written, a record of nothing).
struct MaterialFileRead {
    QList<TMaterialSatz> Materials;
    std::optional<QString> Error;
};
MaterialFileRead ReadMaterialFile(const QString& path);
bool WriteMaterialFile(const QString& path, const QList<TMaterialSatz>& materials);

// Record no (1-based) replaced, or appended when no is one past the last;
// the other records keep their bytes. False leaves the file as it was.
bool StoreMaterialRecord(const QString& path, int no, const TMaterialSatz& m);

// Record no removed, the later ones move up with their bytes unchanged:
// the remaining records go to scratchPath first and replace the file only
// when that succeeded. False (no out of range, a read or write failure)
// leaves the material file as it was.
bool DeleteMaterialRecord(const QString& path, const QString& scratchPath, int no);

// The example file copied unchanged to copyPath; false when the example
// cannot be read as whole records or the copy cannot be written.
bool CopyMaterialFile(const QString& fromPath, const QString& copyPath);

// "MATERIALLISTE UNGEORDNET": every record in file order.
KostenGridTable MaterialListTable(const QList<TMaterialSatz>& materials);
