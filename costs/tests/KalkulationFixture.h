#pragma once
// German settings for the calculation schemes and their tables, and the
// label column of a table.
#include "costs/U_Kalkulation.h"
#include "rtl/Regional.h"

#include <gtest/gtest.h>

#include <QStringList>

class KalkulationFixture : public ::testing::Test {
protected:
    void SetUp() override { rtl::SetFormatSettings(rtl::GermanSettings()); }

    static QStringList Labels(const KostenGridTable& t)
    {
        QStringList l;
        for (const auto& row : t.rows)
            l.append(row.value(1));
        return l;
    }

    // The trimmed cells of the row labelled so (empty when there is none).
    static QStringList Row(const KostenGridTable& t, const char* label)
    {
        for (const auto& row : t.rows)
            if (row.value(1) == QString::fromUtf8(label)) {
                QStringList cells;
                for (const QString& cell : row)
                    cells.append(cell.trimmed());
                return cells;
            }
        return {};
    }
};
