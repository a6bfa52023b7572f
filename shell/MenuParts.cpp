/*
 * Builds what both menus share: the start warning about a DM currency format, the drawn menu
 * picture, the two panels with their buttons, and the protocol that opens a topic window. Panels,
 * the animation and the buttons are created as children of the widget passed in. RunMenuTopic
 * calls a MenuTopic's callbacks in a fixed order: current, create when empty, show modally,
 * release, clear.
 */
#include "shell/MenuParts.h"

#include "rtl/Format.h"
#include "ui/Animate.h"
#include "ui/ControlsButtons.h"

#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

QString CurrencyWarning()
{
    // Formats 1.0 through rtl::Format with this pattern; the warning is returned only when the
    // result contains DM.
    if (!rtl::Format(QStringLiteral("%1.0m"), {1.0}).contains(QStringLiteral("DM")))
        return QString();
    const QString currency = QStringLiteral("DM");
    return QStringLiteral("Ihr Rechner ist noch auf ") + currency + QStringLiteral(" eingestellt.\n")
           + QStringLiteral("Alle Währungen werden dann in ") + currency
           + QStringLiteral(" ausgegeben.\n\n")
           + QStringLiteral("Stellen Sie in Windows95/98/2000 unter\n\n")
           + QStringLiteral("Systemsteuerung/Ländereinstellungen/Währung\n\n")
           + QStringLiteral("auf das Eurosymbol € um!");
}

QPixmap MenuPicture()
{
    // Fixed 129 by 78 pixels; every coordinate below is absolute within it.
    QPixmap pm(129, 78);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1));
    // Five grid lines at y 10, 22, 34, 46 and 58.
    for (int y = 10; y < 70; y += 12) p.drawLine(12, y, 122, y);
    const QColor bars[] = {QColor(0x20, 0x60, 0xD0), QColor(0x20, 0xA0, 0x40),
                           QColor(0xE0, 0xA0, 0x10), QColor(0xD0, 0x20, 0x20)};
    const int heights[] = {18, 30, 26, 44};
    for (int i = 0; i < 4; ++i) {
        // Bars stand on the baseline y 70, 25 pixels apart from x 22: bar 3 spans x 97 to 113 with
        // its top at y 26.
        p.fillRect(22 + 25 * i, 70 - heights[i], 16, heights[i], bars[i]);
        p.setPen(Qt::black);
        p.drawRect(22 + 25 * i, 70 - heights[i], 16, heights[i]);
    }
    QPainterPath trend;
    trend.moveTo(18, 58);
    trend.lineTo(55, 40);
    trend.lineTo(80, 44);
    trend.lineTo(116, 12);
    p.setPen(QPen(Qt::black, 2));
    p.drawPath(trend);
    // Two short strokes from the trend's end point form its arrowhead.
    p.drawLine(116, 12, 108, 13);
    p.drawLine(116, 12, 114, 20);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(12, 70, 124, 70);
    p.drawLine(12, 4, 12, 70);
    return pm;
}

QFrame* NewMenuLeftPanel(QWidget* menu, const QRect& geometry, QPoint animationAt, TAnimate*& animation)
{
    auto* left = new QFrame(menu);
    left->setObjectName(QStringLiteral("Panel1"));
    left->setFrameStyle(QFrame::Box | QFrame::Sunken);  // lowered outside, raised inside
    left->setAutoFillBackground(true);
    QPalette white = left->palette();
    white.setColor(QPalette::Window, Qt::white);
    left->setPalette(white);
    left->setGeometry(geometry);

    // Handed back through the reference so the caller can drive it, while the panel is its parent.
    animation = new TAnimate(left);
    animation->setObjectName(QStringLiteral("Animate1"));
    animation->setGeometry(QRect(animationAt, QSize(200, 148)));
    animation->SetStopFrame(121);
    return left;
}

QFrame* NewMenuRightPanel(QWidget* menu, const QRect& geometry, const QFont& font)
{
    auto* right = new QFrame(menu);
    right->setObjectName(QStringLiteral("Panel2"));
    right->setFrameStyle(QFrame::Panel | QFrame::Raised);
    right->setFont(font);
    right->setGeometry(geometry);
    return right;
}

QPushButton* NewMenuButton(QWidget* panel, const QString& caption, const char* name,
                           const QRect& geometry, std::function<void()> onClick)
{
    auto* button = new TButton(caption, panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->OnClick = std::move(onClick);
    return button;
}

void RunMenuTopic(TForm& menu, MenuTopic topic, bool showMenuAgain)
{
    // Hidden first so that only the modal topic window is shown.
    menu.Hide();
    if (!topic.current())
        topic.create();
    // A QPointer becomes null if the form is destroyed while it is modal, so the calls after
    // ShowModal skip a form that is already gone.
    QPointer<TForm> form = topic.current();
    if (form)
        form->ShowModal();
    // deleteLater defers the deletion to the event loop, after the modal call has fully returned.
    if (form)
        form->deleteLater();
    // Cleared even when the form vanished, so the next click creates a new one.
    topic.clear();
    if (showMenuAgain)
        menu.Show();
}
