/*
 * Reads, checks, writes and lists the records of the ABC analysis material file. ReadMaterialFile
 * loads the whole file and refuses all of it at the first record that MaterialRecordFault or
 * MaterialRecordEmpty rejects. It then recomputes each consumption value with MaterialValueOf.
 * MaterialToRecord recomputes that value the same way on every write, so a loaded list and a saved
 * one carry the same products. Store, delete and copy work on the raw bytes, so records they don't
 * touch keep their bytes, and MaterialListTable turns a loaded list into a grid with two header
 * rows.
 */
#include "procurement/U_beschaffung.h"

#include "procurement/BeschFigures.h"

#include "rtl/Format.h"
#include "rtl/SaveFile.h"
#include "rtl/TypedFigure.h"
#include "rtl/ExactDecimal.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Byte offsets inside one MaterialRecordSize record. The name at 1 takes a length byte plus
// MatNameLength bytes, so it ends before MatValue, and the three 8-byte doubles end at 284.
enum MaterialOffset {
    MatFlag = 0,
    MatName = 1,
    MatValue = 260,
    MatPrice = 268,
    MatConsumption = 276,
};
constexpr int MatNameLength = 255;

// The file's bytes when they read as whole records.
bool MaterialBytes(const QString& path, QByteArray& bytes)
{
    // Fails on a read error and on a partial trailing record: 600 bytes is two records plus 8
    // bytes and is refused.
    return rtl::ReadFileBytes(path, bytes) && bytes.size() % MaterialRecordSize == 0;
}

// What the record panel can have written: flag 0 (1 only while a delete
// runs), a name in the code page, a finite price of 0 or more, a
// consumption that is a whole number of 0 or more the entry takes, and the
// value as their product (to the rounding of a writer that multiplied in
// higher precision). Nothing for a sound record, else what is wrong with
// it.
std::optional<QString> MaterialRecordFault(const rtl::TRecord& r)
{
    const double price = r.Double(MatPrice);
    const double consumption = r.Double(MatConsumption);
    const double value = r.Double(MatValue);
    if (r.Byte(MatFlag) > 1)
        return QStringLiteral("Das Kennzeichen des Datensatzes ist weder 0 noch 1.");
    if (!r.ShortStringSound(MatName, MatNameLength))
        return QStringLiteral("Die Materialart ist kein lesbarer Text.");
    if (!rtl::SoundDouble(price, 0, std::numeric_limits<double>::max()))
        return QStringLiteral("Der Bezugspreis ist keine Zahl ab 0.");
    // A consumption of 2,5 passes the range test but fails the trunc comparison, since trunc gives
    // 2.
    if (!rtl::SoundDouble(consumption, 0, std::numeric_limits<std::int32_t>::max()) ||
        consumption != std::trunc(consumption))
        return QStringLiteral("Der Verbrauch ist keine ganze Stückzahl von 0 bis 2.147.483.647.");
    if (!MaterialFiguresHeld(consumption, price))
        return QStringLiteral("Die Zahlen haben mehr Stellen, als das Programm darstellt.");
    // Worked in binary by an earlier save, or on the decimals.
    const double product = consumption * price;
    const double exact = MaterialValueOf(consumption, price);
    // The value may match in three ways: the plain double product, the decimal product, or within
    // a relative 1e-12 of the plain product. The isfinite test stops an infinite product from
    // making that tolerance infinite as well.
    if (value != product && value != exact &&
        !(std::isfinite(product) && std::fabs(value - product) <= 1e-12 * std::fabs(product)))
        return QStringLiteral("Der Verbrauchswert passt nicht zu Verbrauch und Bezugspreis.");
    return std::nullopt;
}

QString MaterialFmt(const char* pattern, double value)
{
    return rtl::Format(QString::fromLatin1(pattern), {value});
}

}  // namespace

double MaterialValueOf(double consumption, double price)
{
    return (rtl::Decimal(consumption) * rtl::Decimal(price)).Value();
}

bool MaterialFiguresHeld(double consumption, double price)
{
    return BeschFiguresHeld({consumption, price, consumption * price});
}

rtl::TRecord MaterialToRecord(const TMaterialSatz& m)
{
    rtl::TRecord r(MaterialRecordSize);
    r.SetByte(MatFlag, m.Flag);
    r.SetShortString(MatName, MatNameLength, m.Materialart);
    // The stored value always comes from Verbrauch and Bezugspreis, never from m.Verbrauchswert,
    // so a stale value in the struct cannot reach the file.
    r.SetDouble(MatValue, MaterialValueOf(m.Verbrauch, m.Bezugspreis));
    r.SetDouble(MatPrice, m.Bezugspreis);
    r.SetDouble(MatConsumption, m.Verbrauch);
    return r;
}

TMaterialSatz MaterialFromRecord(const rtl::TRecord& r)
{
    TMaterialSatz m;
    m.Flag = r.Byte(MatFlag);
    m.Materialart = r.ShortString(MatName, MatNameLength);
    m.Verbrauchswert = r.Double(MatValue);
    m.Bezugspreis = r.Double(MatPrice);
    m.Verbrauch = r.Double(MatConsumption);
    return m;
}

bool MaterialRecordEmpty(const TMaterialSatz& m)
{
    // A name of blanks counts as no name, so "   " with both amounts 0 is empty; an empty name
    // with a price of 1 is not.
    return m.Materialart.trimmed().isEmpty() && m.Verbrauch == 0 && m.Bezugspreis == 0;
}

QString MaterialEmptyRecordText(int no)
{
    return QStringLiteral("Datensatz %1 ist leer: keine Materialart, kein Verbrauch, kein "
                          "Bezugspreis.")
        .arg(no);
}

MaterialFileRead ReadMaterialFile(const QString& path)
{
    MaterialFileRead result;
    // Clears Materials so an error never comes with a partial list. The message is
    // MaterialReadError, a newline, then the reason.
    const auto refuse = [&result](const QString& why) {
        result.Materials.clear();
        result.Error = MaterialReadError + QLatin1Char('\n') + why;
        return result;
    };
    QByteArray bytes;
    if (!rtl::ReadFileBytes(path, bytes))
        return refuse(QStringLiteral("Die Datei lässt sich nicht öffnen."));
    if (bytes.size() % MaterialRecordSize != 0)
        return refuse(QStringLiteral("Die Länge der Datei ist kein Vielfaches der Länge eines "
                                     "Materialsatzes (%1 Bytes).")
                          .arg(MaterialRecordSize));
    // With 15 records allowed, a file of 16 × 296 = 4736 bytes is refused even though its length
    // divides evenly.
    if (bytes.size() / MaterialRecordSize > MaxMaterialRecords)
        return refuse(
            QStringLiteral("Die Datei hat mehr als %1 Datensätze.").arg(MaxMaterialRecords));
    for (qsizetype at = 0; at < bytes.size(); at += MaterialRecordSize) {
        // Record numbers are 1-based positions: the record starting at byte 592 is number 3.
        const int no = int(at / MaterialRecordSize) + 1;
        const rtl::TRecord r = rtl::TRecord::FromBytes(bytes.mid(at, MaterialRecordSize));
        if (const auto fault = MaterialRecordFault(r))
            return refuse(QStringLiteral("Datensatz %1: ").arg(no) + *fault);
        // The value worked on the typed decimals, whatever rounding the
        // file's product carries.
        TMaterialSatz m = MaterialFromRecord(r);
        if (MaterialRecordEmpty(m))
            return refuse(MaterialEmptyRecordText(no));
        // Replaces the file's stored product with the decimal one, whichever of the three accepted
        // forms the file held.
        m.Verbrauchswert = MaterialValueOf(m.Verbrauch, m.Bezugspreis);
        result.Materials.append(m);
    }
    return result;
}

bool WriteMaterialFile(const QString& path, const QList<TMaterialSatz>& materials)
{
    std::vector<rtl::TRecord> records;
    records.reserve(materials.size());
    for (const TMaterialSatz& m : materials)
        records.push_back(MaterialToRecord(m));
    return rtl::WriteRecords(path, records);
}

bool StoreMaterialRecord(const QString& path, int no, const TMaterialSatz& m)
{
    return rtl::StoreRecordAt(path, no, MaterialToRecord(m));
}

bool DeleteMaterialRecord(const QString& path, const QString& scratchPath, int no)
{
    QByteArray bytes;
    // no is checked against the actual record count, so 0, a negative value or one past the end
    // returns false before anything is written.
    if (!MaterialBytes(path, bytes) || no < 1 || no > bytes.size() / MaterialRecordSize)
        return false;
    // For no 2 this removes bytes 296 to 591; later records shift down unchanged.
    bytes.remove(qsizetype(no - 1) * MaterialRecordSize, MaterialRecordSize);
    // The && writes the material file only after the scratch file was written.
    return rtl::WriteFileBytes(scratchPath, bytes) && rtl::WriteFileBytes(path, bytes);
}

bool CopyMaterialFile(const QString& fromPath, const QString& copyPath)
{
    QByteArray bytes;
    // Runs the full record validation first, so a file with one faulty record is not copied. Only
    // then are the raw bytes read again and written out unchanged.
    return !ReadMaterialFile(fromPath).Error && MaterialBytes(fromPath, bytes) &&
           rtl::WriteFileBytes(copyPath, bytes);
}

KostenGridTable MaterialListTable(const QList<TMaterialSatz>& materials)
{
    KostenGridTable g;
    g.colCount = 5;
    g.fixedRows = 2;
    g.defaultColWidth = 150;
    g.colWidths = {50};
    g.rows.append({QStringLiteral("Nr."), QStringLiteral("MATERIALART     "),
                   QStringLiteral("VERBRAUCH PRO   "), QStringLiteral("BEZUGSPREIS   "),
                   QStringLiteral("VERBRAUCHSWERT PRO")});
    g.rows.append({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("PERIODE (STÜCK) "),
                   QStringLiteral("JE STÜCK      "), QStringLiteral("PERIODE ")});
    for (int no = 1; no <= materials.size(); ++no) {
        const TMaterialSatz& m = materials[no - 1];
        // One row per record, numbered from 1 in list order.
        g.rows.append({rtl::Format(QStringLiteral("%2d"), {no}), m.Materialart,
                       MaterialFmt("%14.0n", m.Verbrauch),
                       rtl::TypedFigureText(m.Bezugspreis, 2, 'm', 14),
                       MaterialFmt("%18.2m", m.Verbrauchswert)});
    }
    return g;
}
