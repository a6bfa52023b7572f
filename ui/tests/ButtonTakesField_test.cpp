// Every button acts on what the fields show: a click, whatever the button
// kind and also where the click leaves the keys in the field (a tool-bar
// button, a click by code), first leaves the field that has the keys as
// Tab would. A figure taken there is what the button reads; a figure the
// field refuses stops the click with one message, the keys on the field
// and its text selected.
#include "testsupport/ControlsTestSupport.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/FieldLeftForClick.h"
#include "ui/Grid.h"

#include "rtl/CodePage.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

enum class TakenField { CheckedLine, Spin, GridCell, Date };
enum class ClickKind { Push, Bit, SpeedByMouse, SpeedByCode };

QString takeTypedNumber(const QString& text, int& model)
{
    if (text.trimmed().isEmpty())
        return {};  // nothing typed yet
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return QStringLiteral("Bitte eine Zahl eingeben!");
    model = v;
    return {};
}

struct TakeFieldForm {
    QWidget window;
    TEdit* line = new TEdit(&window);
    TSpinEdit* spin = new TSpinEdit(&window);
    TStringGrid* grid = new TStringGrid(&window);
    TDateTimePicker* date = new TDateTimePicker(&window);
    TButton* push = new TButton(QStringLiteral("Auswertung"), &window);
    TBitBtn* bit = new TBitBtn(QStringLiteral("Drucken"), &window);
    TSpeedButton* speed = new TSpeedButton(&window);
    int lineModel = 0;
    int gridModel = 0;
    QString read;  // what the button found, empty while it did not run

    TakeFieldForm()
    {
        window.resize(500, 300);
        line->SetBounds(10, 10, 100, 21);
        spin->SetBounds(10, 40, 100, 22);
        spin->SetMinValue(1);
        spin->SetMaxValue(12);
        spin->SetValue(3);
        grid->SetBounds(10, 70, 200, 80);
        grid->SetColCount(2);
        grid->SetRowCount(2);
        grid->SetOptions(grid->Options() | goEditing);
        date->SetBounds(10, 160, 120, 21);
        date->SetMinDate(QDate(2026, 1, 1));
        date->SetMaxDate(QDate(2026, 12, 31));
        date->SetDate(QDate(2026, 1, 1));
        push->SetBounds(250, 10, 90, 25);
        bit->SetBounds(250, 40, 90, 25);
        speed->SetBounds(250, 70, 25, 25);
        speed->SetCaption(QStringLiteral("✓"));
        line->OnExit = [this] {
            const QString refusal = takeTypedNumber(line->Text(), lineModel);
            if (!refusal.isEmpty()) {
                ui::ShowMessage(refusal);
                line->SetFocus();
            }
        };
        grid->OnExit = [this] {
            const QString refusal = takeTypedNumber(grid->Cells(1, 1), gridModel);
            if (!refusal.isEmpty()) {
                ui::ShowMessage(refusal);
                grid->FocusCell(1, 1);
                grid->SetEditorMode(true);
            }
        };
        for (TButton* b : {static_cast<TButton*>(push), static_cast<TButton*>(bit)})
            b->OnClick = [this] { read = shownFigures(); };
        speed->OnClick = [this] { read = shownFigures(); };
    }

    QString shownFigures() const
    {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(lineModel)
            .arg(spin->Value())
            .arg(gridModel)
            .arg(date->Date().toString(QStringLiteral("dd.MM.yyyy")));
    }

    QWidget* field(TakenField kind) const
    {
        switch (kind) {
        case TakenField::CheckedLine:
            return line;
        case TakenField::Spin:
            return spin;
        case TakenField::GridCell:
            return grid;
        case TakenField::Date:
            return date;
        }
        return nullptr;
    }

    void typeInto(TakenField kind, const QString& text)
    {
        if (kind == TakenField::GridCell)
            grid->FocusCell(1, 1);
        else
            field(kind)->setFocus(Qt::TabFocusReason);
        testing_ui::processEvents();
        if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            l->selectAll();
        else if (auto* s = dynamic_cast<QAbstractSpinBox*>(QApplication::focusWidget());
                 s && kind == TakenField::Spin)
            s->selectAll();
        testing_ui::type(text);
    }

    void click(ClickKind kind)
    {
        switch (kind) {
        case ClickKind::Push:
            push->Click();
            break;
        case ClickKind::Bit:
            bit->Click();
            break;
        case ClickKind::SpeedByMouse:
            testing_ui::mousePress(speed, QPoint(12, 12));
            break;
        case ClickKind::SpeedByCode:
            speed->Click();
            break;
        }
        testing_ui::processEvents();
    }

    // The text the field shows selected (the grid's open cell).
    QString selectedIn(TakenField kind) const
    {
        QWidget* f = field(kind);
        const auto* own = qobject_cast<const QLineEdit*>(f);
        const QLineEdit* l = own ? own : f->findChild<QLineEdit*>();
        return l && !l->isHidden() ? l->selectedText() : QString();
    }
};

}  // namespace

TEST(ButtonTakesField, TheClickActsOnTheTypedFigureOrStopsAtItsRefusal)
{
    struct Case {
        TakenField field;
        const char* typed;
        const char* read;  // empty: refused
    };
    const Case cases[] = {
        {TakenField::CheckedLine, "7", "7/3/0/01.01.2026"},   {TakenField::CheckedLine, "abc", ""},
        {TakenField::Spin, "9", "0/9/0/01.01.2026"},          {TakenField::Spin, "0", ""},
        {TakenField::GridCell, "55", "0/3/55/01.01.2026"},    {TakenField::GridCell, "x", ""},
        {TakenField::Date, "15.07.2026", "0/3/0/15.07.2026"}, {TakenField::Date, "31.02.2026", ""},
    };
    for (const ClickKind button :
         {ClickKind::Push, ClickKind::Bit, ClickKind::SpeedByMouse, ClickKind::SpeedByCode}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("button %1, typed %2")
                             .arg(int(button))
                             .arg(QString::fromUtf8(c.typed))
                             .toStdString());
            // Answers every box, also one of the window going with a refused text.
            ui::DialogScript script;
            TakeFieldForm f;
            ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
            f.typeInto(c.field, QString::fromUtf8(c.typed));
            script.clearShown();
            f.click(button);
            EXPECT_EQ(f.read, QString::fromUtf8(c.read));
            if (*c.read) {
                EXPECT_TRUE(script.shown().isEmpty());
                continue;
            }
            ASSERT_EQ(script.shown().size(), 1);
            QWidget* field = f.field(c.field);
            const QWidget* focused = QApplication::focusWidget();
            EXPECT_TRUE(focused == field || field->isAncestorOf(focused));
            EXPECT_EQ(f.selectedIn(c.field), QString::fromUtf8(c.typed));
        }
    }
}

// A count typed beyond its bounds is refused as it is typed, naming them,
// and never turns into another count.
TEST(ButtonTakesField, ACountBeyondItsBoundsIsRefusedNamingThem)
{
    ui::DialogScript script;
    TakeFieldForm f;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
    f.typeInto(TakenField::Spin, QStringLiteral("1"));
    testing_ui::type(QStringLiteral("3"));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().text, QStringLiteral("Bitte eine ganze Zahl von 1 bis 12 eingeben!"));
    EXPECT_EQ(f.spin->Text(), QStringLiteral("1"));
    EXPECT_EQ(f.selectedIn(TakenField::Spin), QStringLiteral("1"));
    // Typing goes on over the selection; Enter on a text below the bounds
    // is refused, never put back to the count before.
    testing_ui::type(QStringLiteral("0\r"));
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(f.spin->Text(), QStringLiteral("0"));
    EXPECT_TRUE(f.spin->hasFocus());
    testing_ui::type(QStringLiteral("12"));
    testing_ui::tab();
    EXPECT_EQ(script.shown().size(), 2);
    EXPECT_EQ(f.spin->Value(), 12);
}

// A grid cell given the keys by a click offers its figure to be typed
// over, also where the cell's editor stood open; a click into a figure
// being typed places the cursor.
TEST(ButtonTakesField, AClickIntoACellOffersItsFigureToBeTypedOver)
{
    TakeFieldForm f;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
    f.grid->SetCells(1, 1, QStringLiteral("5500"));
    f.grid->FocusCell(1, 1);
    f.grid->SetEditorMode(true);
    auto* editor = f.grid->findChild<QLineEdit*>();
    ASSERT_TRUE(editor && !editor->isHidden());
    testing_ui::mousePress(editor, QPoint(40, 5));
    testing_ui::type(QStringLiteral("4000"));
    EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("4000"));
    testing_ui::mousePress(editor, QPoint(1, 5));
    testing_ui::type(QStringLiteral("1"));
    EXPECT_EQ(f.grid->Cells(1, 1), QStringLiteral("14000"));
}

// A button that leaves the window takes no field: a text the field would
// refuse goes with the window, and one click leaves.
TEST(ButtonTakesField, AButtonThatLeavesTheWindowTakesNoField)
{
    ui::DialogScript script;
    TakeFieldForm f;
    ui::ClickTakesNoField(f.speed);
    ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
    f.typeInto(TakenField::Spin, QStringLiteral("0"));
    f.click(ClickKind::SpeedByMouse);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(f.read, QStringLiteral("0/0/0/01.01.2026"));
}

// A choice clicked acts on what the fields show as a button does: the
// field is taken first, and a refusal stops the choice (also an item that
// is chosen already: its handler does not run behind the message).
TEST(ButtonTakesField, AChoiceClickedTakesTheFieldFirstAndARefusalStopsIt)
{
    struct Case {
        TakenField field;
        const char* typed;
        bool refused;
    };
    const Case cases[] = {{TakenField::CheckedLine, "7", false},
                          {TakenField::CheckedLine, "abc", true},
                          {TakenField::GridCell, "55", false},
                          {TakenField::GridCell, "x", true}};
    for (const bool chosenAlready : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(chosenAlready).arg(c.typed).toStdString());
            ui::DialogScript script;
            TakeFieldForm f;
            auto* group = new TRadioGroup(&f.window);
            group->SetBounds(250, 110, 200, 80);
            group->SetItems({QStringLiteral("eins"), QStringLiteral("zwei")});
            group->SetItemIndex(chosenAlready ? 1 : 0);
            auto* single = new TRadioButton(QStringLiteral("einzeln"), &f.window);
            single->SetBounds(250, 200, 120, 20);
            int runs = 0;
            group->OnClick = [&] {
                f.read = f.shownFigures();
                ++runs;
            };
            single->OnClick = [&] {
                f.read = f.shownFigures();
                ++runs;
            };
            ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
            for (QAbstractButton* item : {static_cast<QAbstractButton*>(group->Button(1)),
                                          static_cast<QAbstractButton*>(single)}) {
                f.read.clear();
                runs = 0;
                f.typeInto(c.field, QString::fromUtf8(c.typed));
                script.clearShown();
                testing_ui::mousePress(item, QPoint(6, item->height() / 2));
                testing_ui::processEvents();
                if (!c.refused) {
                    EXPECT_TRUE(script.shown().isEmpty());
                    if (runs)
                        EXPECT_TRUE(f.read.contains(QString::fromUtf8(c.typed)))
                            << f.read.toStdString();
                    continue;
                }
                EXPECT_EQ(script.shown().size(), 1);
                EXPECT_EQ(runs, 0);
                EXPECT_EQ(group->ItemIndex(), chosenAlready ? 1 : 0);
                EXPECT_FALSE(single->Checked());
                QWidget* field = f.field(c.field);
                const QWidget* focused = QApplication::focusWidget();
                EXPECT_TRUE(focused == field || field->isAncestorOf(focused));
                // Corrected, the field lets the next click through.
                f.typeInto(c.field, QStringLiteral("1"));
            }
        }
    }
}

// Help changes nothing: it opens over a field that would refuse its text,
// with no message and the typing kept as it stands.
TEST(ButtonTakesField, AHelpButtonTakesNoField)
{
    ui::DialogScript script;
    TakeFieldForm f;
    auto* help = new TSpeedButton(&f.window);
    help->SetBounds(250, 110, 25, 25);
    auto* helpBit = new TBitBtn(QStringLiteral("?"), &f.window);
    helpBit->SetBounds(280, 110, 25, 25);
    int opened = 0;
    help->OnClick = [&] { ++opened; };
    helpBit->OnClick = [&] { ++opened; };
    ui::MarkHelpButton(help);
    ui::MarkHelpButton(helpBit);
    ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
    f.typeInto(TakenField::CheckedLine, QStringLiteral("ab"));
    testing_ui::mousePress(help, QPoint(12, 12));
    help->Click();
    testing_ui::mousePress(helpBit, QPoint(12, 12));
    helpBit->Click();
    testing_ui::processEvents();
    EXPECT_EQ(opened, 4);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_TRUE(f.line->hasFocus());
    // Typing goes on where it stood.
    testing_ui::type(QStringLiteral("c"));
    EXPECT_EQ(f.line->Text(), QStringLiteral("abc"));
}

// A character the files' code page cannot hold is refused where it is
// typed or pasted, in a line, a grid cell (open or not), a memo and an
// editable combo box, with a message naming it; the code page's own
// characters go in.
TEST(ButtonTakesField, ACharacterTheFilesCannotHoldIsRefusedWhereItIsTyped)
{
    struct Case {
        const char* typed;
        const char* refused;  // the character named, empty: taken
    };
    const Case cases[] = {{"Łod", "Ł"}, {"Straße €", ""}, {"Œuvre", ""}, {"a😀b", "😀"}, {"są", "ą"}};
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const QString refused = QString::fromUtf8(c.refused);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(rtl::FirstCharNotInWindows1252(typed), refused);
        ui::DialogScript script;
        QWidget window;
        window.resize(400, 300);
        auto* line = new TEdit(&window);
        line->SetBounds(10, 10, 100, 21);
        auto* grid = new TStringGrid(&window);
        grid->SetBounds(10, 40, 200, 80);
        grid->SetColCount(2);
        grid->SetRowCount(2);
        grid->SetOptions(grid->Options() | goEditing);
        auto* memo = new TMemo(&window);
        memo->SetBounds(10, 130, 200, 60);
        auto* combo = new TComboBox(&window);
        combo->SetBounds(10, 200, 200, 22);
        combo->SetItems({QStringLiteral("Preis")});
        ASSERT_TRUE(testing_ui::showAndWaitActive(&window));
        const auto typeEach = [&typed](QWidget* target) {
            for (qsizetype i = 0; i < typed.size(); ++i) {
                const qsizetype n = typed[i].isHighSurrogate() ? 2 : 1;
                const int code = n == 2 ? int(Qt::Key_unknown) : int(typed[i].toUpper().unicode());
                QKeyEvent key(QEvent::KeyPress, code, Qt::NoModifier, typed.mid(i, n));
                QApplication::sendEvent(
                    QApplication::focusWidget() ? QApplication::focusWidget() : target, &key);
                i += n - 1;
            }
        };
        // The line, the grid without its editor open, the memo.
        line->SetFocus();
        typeEach(line);
        grid->FocusCell(1, 1);
        testing_ui::processEvents();
        typeEach(grid);
        memo->setFocus();
        testing_ui::processEvents();
        typeEach(memo);
        combo->setFocus();
        testing_ui::processEvents();
        typeEach(combo);
        QString kept = typed;
        if (!refused.isEmpty())
            kept.remove(refused);
        EXPECT_EQ(line->Text(), kept);
        EXPECT_EQ(grid->Cells(1, 1), kept);
        EXPECT_EQ(memo->Text(), kept);
        EXPECT_EQ(combo->Text(), kept);
        const QStringList expected =
            refused.isEmpty() ? QStringList{} : QStringList(4, ui::CharNotHeldMessage(refused));
        EXPECT_EQ(script.texts(), expected);
    }
    // Pasted text is refused whole.
    ui::DialogScript script;
    TakeFieldForm f;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
    QGuiApplication::clipboard()->setText(QStringLiteral("Łukasz"));
    f.line->SetFocus();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(f.line, &paste);
    EXPECT_EQ(f.line->Text(), QString());
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral(
                                  "Das Zeichen \u201E\u0141\u201C kann nicht gespeichert werden.\n"
                                  "Bitte ein anderes Zeichen verwenden.")});
}
