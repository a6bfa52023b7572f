/*
 * Builds the controls that the topic forms share, and two helpers that let refusal messages name
 * their field. NewTopicBarButtons marks a panel as a top bar and places three 25-pixel picture
 * buttons side by side, at 4, 31 and 58. The row builders create a named label, edit or spin edit
 * at a given position. NumberOrZero reads an edit's number. NameField stores a caption as a widget
 * property that NamedRefusal reads back, so NameField must run on a field before its refusals can
 * name it.
 */
#include "distribution/TopicBar.h"

#include "rtl/Format.h"
#include "ui/ControlBuilders.h"
#include "ui/FieldLeftForClick.h"

#include <QEvent>
#include <QFocusEvent>
#include <QStyle>

#include <utility>

TopicBarButtons NewTopicBarButtons(QWidget* bar)
{
    ui::MarkTopBar(bar);
    TopicBarButtons b;
    b.ende = ui::NewSpeedButton(bar, QStringLiteral("SpeedButtonEnde"), 4, 3, 25,
                                QStringLiteral("Zurück zum Hauptmenü"),
                                ui::StandardIcon(QStyle::SP_ArrowBack));
    // Only the back button gets ClickTakesNoField; the two help buttons are marked as help buttons
    // instead.
    ui::ClickTakesNoField(b.ende);
    b.help = ui::NewSpeedButton(bar, QStringLiteral("SpeedButtonHelp"), 31, 3, 25,
                                QStringLiteral("Hilfe zum aktuellen Thema"),
                                ui::StandardIcon(QStyle::SP_DialogHelpButton));
    b.tasks =
        ui::NewSpeedButton(bar, QStringLiteral("SpeedButton3"), 58, 3, 25,
                           QStringLiteral("Hilfe zur Bearbeitung von Aufgaben zum aktuellen Thema"),
                           ui::StandardIcon(QStyle::SP_MessageBoxQuestion));
    ui::MarkHelpButton(b.help);
    ui::MarkHelpButton(b.tasks);
    return b;
}

TLabel* NewRowLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    auto* l = ui::NewControl<TLabel>(parent, name);
    l->SetCaption(caption);
    // The 3-pixel drop lines the label's text up with a 21-pixel-high edit placed at the same top.
    l->move(left, top + 3);
    l->adjustSize();
    return l;
}

TEdit* NewRowEdit(QWidget* parent, const QString& name, int left, int top, int width)
{
    auto* e = ui::NewControl<TEdit>(parent, name);
    e->SetBounds(left, top, width, 21);
    return e;
}

TSpinEdit* NewRowSpin(QWidget* parent, const QString& name, int left, int top, int min, int max)
{
    auto* s = ui::NewControl<TSpinEdit>(parent, name);
    s->SetMinValue(min);
    s->SetMaxValue(max);
    s->SetBounds(left, top, 42, 21);
    return s;
}

double NumberOrZero(const TEdit* edit)
{
    double v = 0;
    // Whitespace is trimmed before converting; text that does not convert, blank text included,
    // gives 0 and not an error.
    return rtl::TryStrToFloat(rtl::Trim(edit->Text()), v) ? v : 0;
}

void NameField(QWidget* field, const QString& caption)
{
    // Only the caption's first line counts, and trailing colons are removed one at a time with the
    // spaces before them: "Grundkapital :\n(in €)" becomes "Grundkapital".
    QString name = caption.section(QLatin1Char('\n'), 0, 0).trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name = name.chopped(1).trimmed();
    field->setProperty("fieldCaption", name);
}

QString NamedRefusal(const QString& message, const QWidget* field)
{
    // A null field, or one that NameField never named, leaves the message unchanged.
    const QString name = field ? field->property("fieldCaption").toString() : QString();
    return name.isEmpty() ? message : message + QStringLiteral("\nFeld: ") + name;
}
