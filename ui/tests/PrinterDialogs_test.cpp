// The standard dialogs of printing as the user meets them (not scripted):
// each test answers the real dialog from a timer.
#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs answer on the dialog of type D once it is open.
template <class D>
void WhenOpen(std::function<void(D*)> answer)
{
    QTimer::singleShot(0, [answer] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) {
                answer(d);
                return;
            }
        }
        ADD_FAILURE() << "no dialog open";
    });
}

}  // namespace

// The font system shows a substitute for a family it lacks ("Arial" here
// may show as "Liberation Sans"); a family the user did not touch is handed
// back under its own name.
TEST(PrinterDialogs, FontDialogKeepsAFamilyTheUserLeftAlone)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    WhenOpen<QFontDialog>([](QFontDialog* d) {
        QFont sized = d->currentFont();
        sized.setPointSize(12);
        d->setCurrentFont(sized);
        d->accept();
    });
    ASSERT_TRUE(ui::ExecuteFontDialog(font));
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSize(), 12);

    WhenOpen<QFontDialog>([](QFontDialog* d) {
        d->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 10));
        d->accept();
    });
    ASSERT_TRUE(ui::ExecuteFontDialog(font));
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Serif")) << "a family the user chose";
}

TEST(PrinterDialogs, SetupDialogOffersPdfOutputByItsName)
{
    ui::TPrinter printer;
    QStringList offered;
    WhenOpen<QDialog>([&](QDialog* d) {
        auto* printers = d->findChildren<QComboBox*>().value(0);
        ASSERT_NE(printers, nullptr);
        for (int i = 0; i < printers->count(); ++i)
            offered << printers->itemText(i);
        printers->setCurrentIndex(printers->count() - 1);
        d->accept();
    });
    ASSERT_TRUE(ui::ExecutePrinterSetupDialog(printer));
    EXPECT_EQ(offered, printer.Printers());
    EXPECT_TRUE(printer.PrintsToFile());
    EXPECT_EQ(printer.PrinterName(), QStringLiteral("PDF-Datei"));
}

TEST(PrinterDialogs, PrintDialogProposesAPdfNamedAfterTheJob)
{
    ui::TPrinter printer;
    ASSERT_TRUE(printer.SetPrinterIndex(int(printer.Printers().size()) - 1));
    printer.Device()->setDocName(QStringLiteral("Kostenübersicht"));
    QString shown;
    WhenOpen<QPrintDialog>([&](QPrintDialog* d) {
        shown = d->printer()->outputFileName();
        d->reject();
    });
    EXPECT_FALSE(ui::ExecutePrintDialog(printer.Device()));
    EXPECT_EQ(shown, ui::TPrinter::ProposedOutputFileName(QStringLiteral("Kostenübersicht")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/Kostenübersicht.pdf")));
}
