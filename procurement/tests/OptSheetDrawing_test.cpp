// The order-quantity result sheets drawn for the width they have: lines
// that fit stay as they are, a label meeting its value moves the texts
// apart, a line too long for the sheet gets a smaller font.
#include "procurement/OptSheetDrawing.h"

#include "procurement/tests/BeschReadable.h"
#include "shell/Kurs03.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/Readability.h"

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

// Builds a sheet that counts as drawn, with the given xMax and texts; the cases differ only in
// these two.
OptSheet OptSheetOf(double xMax, QList<OptSheetText> texts)
{
    OptSheet sheet;
    sheet.drawn = true;
    sheet.xMax = xMax;
    sheet.texts = std::move(texts);
    return sheet;
}

// Audits what the canvas recorded over the whole widget rect; an empty list means
// beschtest::Unreadable found no text that cannot be read.
QStringList OptSheetUnreadable(TBlatt& blatt)
{
    return beschtest::Unreadable(testsupport::AuditCanvas(
        blatt.Canvas(), blatt.rect(), false, QStringLiteral("Test"), QStringLiteral("Blatt")));
}

TEST(OptSheetDrawing, LinesMoveApartOrShrinkOnlyWhereTheyCannotBeRead)
{
    const QString demand = QStringLiteral("Beschaffungsmenge je Periode (z.B. Jahresbedarf)  :");
    const QString sentence =
        QStringLiteral("Die Kapazität des Eigenlagers ist kleiner als der optimale Höchstbestand.");
    // Each case gives a sheet, a window width, and whether the fitted xMax and font size are
    // expected to stay as they were given.
    struct Case {
        const char* what;
        OptSheet sheet;
        int width;
        bool sameRange;
        bool sameFont;
    };
    // Short label and value at 600 keep both. The long label at 396 narrows xMax but keeps the
    // font. The sentence at 300 keeps xMax and gets a smaller font. The head placed at 3 with xMax
    // 15 narrows the range.
    const Case cases[] = {
        {"fits",
         OptSheetOf(25,
                    {{QStringLiteral("Menge :"), -15, 5}, {QStringLiteral("12"), 2, 5, true, 11}}),
         600, true, true},
        {"label meets its value",
         OptSheetOf(25, {{demand, -15, 5}, {QStringLiteral("        1000"), 2, 5, true, 11}}), 396,
         false, true},
        {"line longer than the sheet", OptSheetOf(25, {{sentence, -15, 4}}), 300, true, false},
        {"head wider than its box",
         OptSheetOf(15, {{QStringLiteral("ohne Fremdlager"), 3, 8, true, 6}}), 400, false, true},
    };
    for (const Case& c : cases) {
        TBlatt blatt;
        blatt.resize(c.width, 260);
        // Recording has to be on before drawing, or the audit below has no drawn texts to inspect.
        blatt.Canvas().SetRecording(true);
        // Font size before drawing. The fit is compared with it, and the check after drawing shows
        // that a smaller font does not stay on the canvas.
        const int font = blatt.Canvas().Font.Size;
        // Called with the same width and canvas font that DrawOptSheet will use, so the fit
        // predicts what the drawing does.
        const OptSheetFit fit = FitOptSheet(c.sheet, c.width, blatt.Canvas().Font);
        EXPECT_EQ(fit.xMax == c.sheet.xMax, c.sameRange) << c.what;
        EXPECT_LE(fit.xMax, c.sheet.xMax) << c.what;  // never closer together
        EXPECT_EQ(fit.fontSize == font, c.sameFont) << c.what;
        DrawOptSheet(blatt, c.sheet);
        EXPECT_EQ(OptSheetUnreadable(blatt), QStringList()) << c.what;
        EXPECT_EQ(blatt.Canvas().Font.Size, font) << c.what;
    }
}

TEST(OptSheetDrawing, ANarrowerSheetDrawsItsLinesAnew)
{
    const OptSheet sheet = OptSheetOf(
        25, {{QStringLiteral("Lagerkostensatz für das Fremdlager je Periode (%) :"), -15, 5},
             {QStringLiteral("       20,00"), 2, 5, true, 11}});
    TBlatt blatt;
    blatt.resize(700, 260);
    // Shown, so the later resize reaches the sheet as an event and makes it redraw without another
    // DrawOptSheet call.
    blatt.show();
    blatt.Canvas().SetRecording(true);
    DrawOptSheet(blatt, sheet);
    // At 700 wide the label and its value fit, so xMax stays at the given 25.
    EXPECT_EQ(blatt.x_max, 25);
    // Record size before narrowing. Only entries added after this point prove that the resize drew
    // the lines again.
    const int from = int(blatt.Canvas().Record().size());
    blatt.resize(380, 260);
    testing_ui::processEvents();
    ASSERT_GT(blatt.Canvas().Record().size(), from);
    EXPECT_LT(blatt.x_max, 25);
    // What the narrowed picture shows: the lines drawn anew, nothing of the
    // wide drawing.
    EXPECT_EQ(OptSheetUnreadable(blatt), QStringList());
}

}  // namespace
