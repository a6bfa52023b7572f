// A date typed into the date field as a person types it: the whole date,
// with or without dots, whichever part of it was selected, taken by
// Return, Tab or leaving the field, or refused with a message and the
// field open - never another date. Also run on a real X server.
#include "testsupport/ControlsTestSupport.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/FocusGuard.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window with a top bar, the date field between two fields.
struct DateForm {
    QWidget window;
    TPanel* bar = new TPanel(&window);
    TEdit* before = new TEdit(&window);
    TDateTimePicker* picker = new TDateTimePicker(&window);
    TEdit* after = new TEdit(&window);
    int changes = 0;

    DateForm()
    {
        window.resize(400, 200);
        bar->SetBounds(0, 0, 400, 30);
        ui::MarkTopBar(bar);
        before->setObjectName(QStringLiteral("before"));
        after->setObjectName(QStringLiteral("after"));
        before->SetBounds(10, 40, 120, 21);
        picker->SetBounds(10, 70, 120, 21);
        after->SetBounds(10, 100, 120, 21);
        picker->SetMinDate(QDate(2026, 1, 1));
        picker->SetMaxDate(QDate(2026, 12, 31));
        picker->SetDate(QDate(2026, 1, 1));
        picker->OnChange = [this] { ++changes; };
    }
    QString shown() const { return picker->text(); }
};

enum class Part { None, Day, Month, Year };

void selectPart(TDateTimePicker* p, Part part)
{
    switch (part) {
    case Part::None:
        break;
    case Part::Day:
        p->setSelectedSection(QDateTimeEdit::DaySection);
        break;
    case Part::Month:
        p->setSelectedSection(QDateTimeEdit::MonthSection);
        break;
    case Part::Year:
        p->setSelectedSection(QDateTimeEdit::YearSection);
        break;
    }
}

}  // namespace

TEST(DateTyping, TypedTextsGiveTheirDateOrNone)
{
    struct Case {
        const char* text;
        QDate date;
    };
    const Case cases[] = {
        {"01.07.2026", QDate(2026, 7, 1)},
        {"15.07.2026", QDate(2026, 7, 15)},
        {"1.7.2026", QDate(2026, 7, 1)},
        {"15072026", QDate(2026, 7, 15)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"31.12.9999", QDate(9999, 12, 31)},
        {"31.02.2025", QDate()},
        {"29.02.2025", QDate()},
        {"00.01.2026", QDate()},
        {"15.13.2026", QDate()},
        {"1572026", QDate()},
        {"15.07.26", QDate()},
        {"15..2026", QDate()},
        {"", QDate()},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> d = ui::DateFromTyped(QString::fromLatin1(c.text));
        EXPECT_EQ(d.value_or(QDate()), c.date) << c.text;
    }
}

// Typed into the field by keys, from whatever part was selected, taken by
// Return or Tab: the date typed, or a message with the field kept open and
// the text typed still in it.
TEST(DateTyping, TheFieldTakesTheDateTypedOrRefusesIt)
{
    struct Case {
        const char* keys;
        QDate taken;  // invalid: refused
    };
    const Case cases[] = {
        {"01.07.2026", QDate(2026, 7, 1)},
        {"15.07.2026", QDate(2026, 7, 15)},
        {"15072026", QDate(2026, 7, 15)},
        {"1.3.2026", QDate(2026, 3, 1)},
        {"31.12.2026", QDate(2026, 12, 31)},
        {"31.02.2026", QDate()},
        {"15.07", QDate()},
        {"01.07.2025", QDate()},  // outside the year
        {"3112202", QDate()},
    };
    for (const bool byTab : {false, true}) {
        for (const Part part : {Part::None, Part::Day, Part::Month, Part::Year}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message()
                             << c.keys << " part " << int(part) << (byTab ? " Tab" : " Return"));
                DateForm f;
                ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
                f.picker->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(testing_ui::waitUntil([&] { return f.picker->hasFocus(); }));
                EXPECT_EQ(f.picker->findChild<QLineEdit*>()->selectedText(),
                          QStringLiteral("01.01.2026"))
                    << "entering the field selects the whole date";
                selectPart(f.picker, part);
                ui::DialogScript script;
                testing_ui::type(QString::fromLatin1(c.keys));
                EXPECT_EQ(f.shown(), QString::fromLatin1(c.keys)) << "what is typed shows";
                if (byTab)
                    testing_ui::tab();
                else
                    testing_ui::pressKey(f.picker, Qt::Key_Return, QStringLiteral("\r"));
                testing_ui::processEvents();
                if (c.taken.isValid()) {
                    EXPECT_EQ(f.picker->Date(), c.taken);
                    EXPECT_EQ(f.shown(), c.taken.toString(QStringLiteral("dd.MM.yyyy")));
                    EXPECT_TRUE(script.shown().isEmpty());
                    EXPECT_EQ(f.changes, 1);
                    if (byTab)
                        EXPECT_TRUE(f.after->hasFocus());
                } else {
                    EXPECT_EQ(f.picker->Date(), QDate(2026, 1, 1)) << "never another date";
                    ASSERT_EQ(script.shown().size(), 1);
                    EXPECT_EQ(f.shown(), QString::fromLatin1(c.keys)) << "the text is kept";
                    EXPECT_TRUE(f.picker->hasFocus()) << "the field stays open";
                    EXPECT_EQ(f.changes, 0);
                }
            }
        }
    }
}

// A refused date is corrected in place: Backspace, the right digits, Return.
// Escape drops what was typed; a date set by code replaces it.
TEST(DateTyping, ARefusedDateIsCorrectedAndEscapeDropsTheTyping)
{
    DateForm f;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
    f.picker->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testing_ui::waitUntil([&] { return f.picker->hasFocus(); }));
    {
        ui::DialogScript script;
        testing_ui::type(QStringLiteral("31.02.2026\r"));
        EXPECT_EQ(script.shown().size(), 1);
    }
    // The refused date is offered selected; End keeps it for a correction.
    EXPECT_EQ(f.picker->findChild<QLineEdit*>()->selectedText(), QStringLiteral("31.02.2026"));
    testing_ui::pressKey(f.picker, Qt::Key_End);
    testing_ui::type(QStringLiteral("\b\b\b\b\b\b\b\b.03.2026\r"));
    EXPECT_EQ(f.picker->Date(), QDate(2026, 3, 31));
    f.picker->setFocus(Qt::TabFocusReason);
    testing_ui::type(QStringLiteral("12"));
    testing_ui::pressKey(f.picker, Qt::Key_Escape);
    EXPECT_EQ(f.shown(), QStringLiteral("31.03.2026"));
    testing_ui::type(QStringLiteral("12"));
    f.picker->SetDate(QDate(2026, 5, 5));
    EXPECT_EQ(f.shown(), QStringLiteral("05.05.2026"));
    testing_ui::tab();
    EXPECT_EQ(f.picker->Date(), QDate(2026, 5, 5));
}

// Leaving the field by a click takes the typed date as well; a refused one
// keeps the keys on the field.
TEST(DateTyping, LeavingTheFieldTakesTheTypedDate)
{
    DateForm f;
    ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
    f.picker->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testing_ui::waitUntil([&] { return f.picker->hasFocus(); }));
    testing_ui::type(QStringLiteral("15072026"));
    f.after->setFocus(Qt::MouseFocusReason);
    testing_ui::processEvents();
    EXPECT_EQ(f.picker->Date(), QDate(2026, 7, 15));
    EXPECT_TRUE(f.after->hasFocus());

    f.picker->setFocus(Qt::MouseFocusReason);
    testing_ui::type(QStringLiteral("31.04.2026"));
    ui::DialogScript script;
    f.after->setFocus(Qt::MouseFocusReason);
    testing_ui::processEvents();
    EXPECT_EQ(script.shown().size(), 1);
    EXPECT_EQ(f.picker->Date(), QDate(2026, 7, 15));
    EXPECT_TRUE(f.picker->hasFocus());
    EXPECT_EQ(f.shown(), QStringLiteral("31.04.2026"));
}

// After a refusal the next try is typed over the refused text, whether it
// is still selected or selected again (Ctrl+A, the mouse): never appended.
TEST(DateTyping, ARefusedDateIsTypedOver)
{
    struct Case {
        const char* refused;
        bool selectAgain;
        const char* retyped;
        QDate date;
    };
    const Case cases[] = {
        {"15.07.26", false, "15.07.2026", QDate(2026, 7, 15)},
        {"15.07.26", true, "15.07.2026", QDate(2026, 7, 15)},
        {"31.02.2026", true, "05.01.2026", QDate(2026, 1, 5)},
        {"31.02.2026", false, "5.1.2026", QDate(2026, 1, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        DateForm f;
        ASSERT_TRUE(testing_ui::showAndWaitActive(&f.window));
        f.picker->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(testing_ui::waitUntil([&] { return f.picker->hasFocus(); }));
        {
            ui::DialogScript script;
            testing_ui::type(QString::fromLatin1(c.refused) + QStringLiteral("\r"));
            EXPECT_EQ(script.shown().size(), 1);
        }
        if (c.selectAgain) {
            testing_ui::pressKey(f.picker, Qt::Key_End);
            testing_ui::pressKey(f.picker, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        }
        testing_ui::type(QString::fromLatin1(c.retyped) + QStringLiteral("\r"));
        EXPECT_EQ(f.picker->Date(), c.date);
        EXPECT_EQ(f.shown(), c.date.toString(QStringLiteral("dd.MM.yyyy")));
    }
}
