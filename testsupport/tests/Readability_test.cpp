// The readability audit itself: what it must report and what it must not.
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/PrintQString.h"
#include "testsupport/Readability.h"
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Finding;

// The findings about one control.
QList<Finding> about(const QList<Finding>& all, const QString& control)
{
    QList<Finding> out;
    for (const Finding& f : all)
        if (f.control == control)
            out.append(f);
    return out;
}

TLabel* label(TForm& form, const QString& name, const QString& caption, QRect at,
              bool autoSize = false)
{
    auto* l = new TLabel(caption, &form);
    l->SetName(name);
    l->SetAutoSize(autoSize);
    if (autoSize)
        l->move(at.topLeft());
    else
        l->SetBounds(at.x(), at.y(), at.width(), at.height());
    return l;
}

TEST(ReadabilityAudit, FindsClippedOverlappingAndTooNarrowOnAWindow)
{
    TForm form;
    form.SetCaption(QStringLiteral("Prüfung"));
    form.resize(400, 300);
    label(form, "Narrow", "Deckungsbeitrag je Stück", QRect(10, 10, 40, 20));
    label(form, "Under", "Umsatzerlöse", QRect(10, 50, 0, 0), true);
    label(form, "Over", "Kosten gesamt", QRect(30, 52, 0, 0), true);
    label(form, "Wrapped", "Ein langer Hinweis, der in mehreren Zeilen steht",
          QRect(10, 90, 60, 80))
        ->SetWordWrap(true);
    label(form, "Hidden", "Deckungsbeitrag je Stück", QRect(200, 10, 30, 20))->Hide();
    auto* grid = new TStringGrid(&form);
    grid->SetName("Grid");
    grid->SetBounds(100, 90, 290, 150);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->setProperty(testsupport::kShortTextColumns, QVariantList{0});
    grid->SetColWidths(0, 40);
    grid->SetColWidths(1, 50);       // too narrow for the number
    grid->SetColWidths(2, 120);      // wide enough
    grid->SetCells(0, 1, "Summen");  // a text the design lets be cut
    grid->SetCells(1, 1, "1.302.061.332");
    grid->SetCells(2, 1, "1.302.061.332");
    testing_ui::showActive(&form);

    const QList<Finding> all = testsupport::AuditWindow(&form);
    const QList<Finding> narrow = about(all, "Narrow");
    ASSERT_EQ(narrow.size(), 1);
    EXPECT_EQ(narrow[0].form, "Prüfung");
    EXPECT_EQ(narrow[0].className, "TLabel");
    EXPECT_EQ(narrow[0].text, "Deckungsbeitrag je Stück");
    EXPECT_EQ(narrow[0].problem, "text wider than its control");
    EXPECT_NEAR(narrow[0].missing,
                form.fontMetrics().horizontalAdvance("Deckungsbeitrag je Stück") - 40, 1);

    const QList<Finding> covered = about(all, "Under");
    ASSERT_EQ(covered.size(), 1);
    EXPECT_TRUE(covered[0].problem.startsWith("covered by Over"))
        << covered[0].problem.toStdString();

    const QList<Finding> cells = about(all, "Grid");
    ASSERT_EQ(cells.size(), 1) << cells.value(1).Line().toStdString();
    EXPECT_EQ(cells[0].text, "1.302.061.332");
    EXPECT_TRUE(cells[0].problem.startsWith("column 1 ")) << cells[0].problem.toStdString();
    EXPECT_GT(cells[0].missing, 0);

    for (const char* clean : {"Wrapped", "Hidden", "Over"})
        EXPECT_TRUE(about(all, clean).isEmpty()) << about(all, clean).value(0).Line().toStdString();
    EXPECT_EQ(all.size(), 3);
}

TEST(ReadabilityAudit, FindsControlsOutsideTheirPanelAndCoveredCaptions)
{
    TForm form;
    form.resize(400, 300);
    auto* panel = new TPanel(&form);
    panel->SetName("Panel");
    panel->SetBounds(10, 10, 200, 60);
    panel->SetCaption("Handelskalkulation");
    auto* field = new TEdit(panel);
    field->SetName("Field");
    field->SetBounds(10, 40, 80, 30);  // across the bottom edge
    auto* inner = new TPanel(panel);   // wider than its panel: its empty part hides nothing ...
    inner->SetName("Inner");
    inner->SetBevelOuter(bvNone);
    inner->SetBounds(100, 2, 200, 20);
    auto* cut = new TLabel("Gewinnzuschlag", inner);  // ... but a label there is cut off
    cut->SetName("Cut");
    cut->move(150, 2);
    auto* button = new TButton("Auswertung", &form);
    button->SetName("Button");
    button->SetBounds(60, 25, 80, 20);  // over the panel's caption
    testing_ui::showActive(&form);

    const QList<Finding> all = testsupport::AuditWindow(&form);
    const QList<Finding> outside = about(all, "Field");
    ASSERT_EQ(outside.size(), 1);
    EXPECT_EQ(outside[0].problem, "lies outside Panel");
    EXPECT_EQ(outside[0].missing, 10);
    EXPECT_TRUE(about(all, "Inner").isEmpty());
    const QList<Finding> cutOff = about(all, "Cut");
    ASSERT_EQ(cutOff.size(), 1);
    EXPECT_EQ(cutOff[0].problem, "lies outside Inner");
    const QList<Finding> caption = about(all, "Panel");
    ASSERT_EQ(caption.size(), 1);
    EXPECT_TRUE(caption[0].problem.startsWith("covered by Button"))
        << caption[0].problem.toStdString();
}

// Texts on a recorded page (tenths of a millimetre, y upwards) and what
// the audit says of them.
TEST(ReadabilityAudit, FindsOverlappingAndCutTextsOnARecordedPage)
{
    testsupport::ExemptRunningTest("the printer's own check meets these texts too");
    ui::TPrinter& printer = ui::Printer();
    printer.SetRecordingOnly(true);
    printer.Canvas().SetRecording(true);
    ASSERT_TRUE(printer.BeginDoc());
    ui::TCanvas& c = printer.Canvas();
    const int width = printer.PageWidthMm() * 10;
    c.TextOut(100, -100, "Einlagen");
    c.TextOut(150, -100, "während des Jahres");             // into "Einlagen"
    c.TextOut(100, -300, "Privatentnahme");                 // alone: readable
    c.TextOut(width - 50, -500, "Gesamtkapital");           // past the right edge
    c.TextRect(QRect(100, -700, 60, 50), "ENDKAPITAL", 0);  // cut by its box
    c.TextOut(100, -900, "Zwischensumme");
    c.Brush.Style = ui::bsSolid;
    c.FillRect(QRect(0, -1000, width, 200));  // erases it
    c.TextOut(120, -900, "Endsumme");
    printer.NewPage();
    c.TextOut(100, -100, "Seite 2");
    printer.EndDoc();
    printer.Canvas().SetRecording(false);
    printer.SetRecordingOnly(false);

    QStringList seen;
    for (const Finding& f : testsupport::AuditPages(printer))
        seen.append(f.control + ": " + f.text + " " + f.problem);
    EXPECT_EQ(seen, QStringList({"page 1: ENDKAPITAL cut by the box it is drawn into",
                                 "page 1: während des Jahres overlaps \"Einlagen\"",
                                 "page 1: Gesamtkapital runs past the right edge"}));
}

// A sheet drawn wide keeps, once narrowed, only the part of its picture
// left of the new edge: a redraw that clears it leaves nothing of the wide
// drawing to read, one that does not leaves the cut texts.
TEST(ReadabilityAudit, ANarrowedSheetShowsOnlyWhatItDrewAnew)
{
    const QRect narrow(0, 0, 300, 200);
    struct Case {
        const char* what;
        QRect fill;
        QStringList seen;
    };
    const Case cases[] = {
        {"cleared", narrow, {}},
        {"a band cleared", QRect(0, 40, 300, 60), {"       73,61 runs past the right edge"}},
        {"not cleared",
         QRect(),
         {"       73,61 runs past the right edge", "Lagerkosten runs past the right edge",
          "Kosten overlaps \"Lagerkosten\""}},
    };
    for (const Case& c : cases) {
        ui::TCanvas canvas;
        canvas.SetRecording(true);
        canvas.TextOut(420, 20, "       73,61");  // wholly past the new edge
        canvas.TextOut(260, 60, "Lagerkosten");   // across it
        canvas.Brush.Style = ui::bsSolid;
        if (!c.fill.isNull())
            canvas.FillRect(c.fill);
        canvas.Brush.Style = ui::bsClear;
        canvas.TextOut(240, 60, "Kosten");  // the redraw's text
        QStringList seen;
        for (const Finding& f : testsupport::AuditCanvas(canvas, narrow, false, "Test", "Blatt"))
            seen.append(f.text + " " + f.problem);
        EXPECT_EQ(seen, c.seen) << c.what;
    }
}

// A sheet's text that a control stacked above the sheet covers (a grid
// laid over its right part) cannot be read; a control under the sheet, a
// hidden one and one beside the text do not count.
TEST(ReadabilityAudit, FindsSheetTextsUnderASiblingControl)
{
    TForm form;
    form.resize(400, 200);
    auto* below = new QWidget(&form);
    below->setObjectName(QStringLiteral("Below"));
    below->setGeometry(100, 0, 100, 100);
    auto* sheet = new QWidget(&form);
    sheet->setObjectName(QStringLiteral("Blatt"));
    sheet->setGeometry(0, 0, 250, 150);
    auto* grid = new QWidget(&form);
    grid->setObjectName(QStringLiteral("Grid"));
    grid->setGeometry(200, 0, 200, 150);
    auto* hidden = new QWidget(&form);
    hidden->setGeometry(0, 100, 250, 50);
    hidden->hide();

    ui::TCanvas canvas;
    canvas.SetRecording(true);
    canvas.TextOut(10, 10, "Bestellmenge");
    const int width = canvas.TextWidth("2500000");
    canvas.TextOut(200 - width + 10, 10, "2500000");  // its last digits under the grid
    canvas.TextOut(200 - width - 4, 40, "260000");    // ends short of it
    canvas.TextOut(10, 110, "Meldebestand");          // under the hidden one
    QStringList seen;
    for (const Finding& f : testsupport::AuditSheet(canvas, sheet))
        seen.append(f.text + " " + f.problem);
    EXPECT_EQ(seen, QStringList{"2500000 covered by Grid"});
}

TEST(ReadabilityAudit, ModeFollowsTheEnvironment)
{
    const QByteArray before = qgetenv("READABILITY_FAIL");
    qputenv("READABILITY_FAIL", "1");
    EXPECT_TRUE(testsupport::ReadabilityFails());
    qputenv("READABILITY_FAIL", "0");
    EXPECT_FALSE(testsupport::ReadabilityFails());
    qunsetenv("READABILITY_FAIL");
    EXPECT_EQ(testsupport::ReadabilityFails(), testsupport::kReadabilityFailsTests);
    if (!before.isNull())
        qputenv("READABILITY_FAIL", before);
}

// A long file name in a box is broken so that the question stays on the
// screen; a box with more lines than the screen holds is a finding.
TEST(ReadabilityAudit, SeesMessageBoxes)
{
    const QSize small(800, 600);
    const QString question = QStringLiteral("Wollen Sie jetzt Datensätze eingeben ?");
    const QString longName =
        QStringLiteral("Datei C:\\") + QString(200, u'W') + QStringLiteral(".DAT\n");
    EXPECT_EQ(testsupport::Lines(testsupport::AuditMessageBox(QStringLiteral("Bestätigen"),
                                                              longName + question, small)),
              QStringList());
    const QList<Finding> tall = testsupport::AuditMessageBox(
        QStringLiteral("Information"), QStringLiteral("Zeile\n").repeated(60) + question, small);
    ASSERT_EQ(tall.size(), 1);
    EXPECT_EQ(tall[0].problem, QStringLiteral("box taller than the screen"));
    EXPECT_EQ(tall[0].text, question);
}

}  // namespace
