// The window half of the readability audit: captions measured against the
// room their controls give them, controls against their parents, grid
// cells against their columns, siblings against each other.
#include "testsupport/Readability.h"

#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Grid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace testsupport {

namespace {

QString typeName(const QWidget* w)
{
    const char* mangled = typeid(*w).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && plain ? plain.get() : mangled);
}

QString windowName(const QWidget* w)
{
    if (!w->windowTitle().isEmpty())
        return w->windowTitle();
    return w->objectName().isEmpty() ? typeName(w) : w->objectName();
}

// The object name, or where an unnamed control lies.
QString controlName(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QWidget* p = w->parentWidget();
    return QStringLiteral("(unnamed at %1,%2 in %3)")
        .arg(w->x())
        .arg(w->y())
        .arg(p ? (p->objectName().isEmpty() ? typeName(p) : p->objectName()) : QStringLiteral("-"));
}

// A caption: its text, the size it needs, the room the control gives it
// and where its glyphs are (control coordinates). An empty text: nothing
// to check.
struct Caption {
    QString text;
    QSize need;
    QRect room;
    QRect box;
    bool wraps = false;
    bool centred = true;  // vertically in its room (else from the top)
};

// How many pixel rows of a caption's glyphs lie outside its room: a single
// line counts by its glyphs (a text without descenders needs no descent).
int cutRows(const QFontMetrics& fm, const Caption& c)
{
    if (c.text.contains(QLatin1Char('\n')))
        return c.need.height() - c.room.height();
    const QRect ink = fm.boundingRect(c.text);  // relative to the baseline
    const int lineTop =
        c.centred ? c.room.top() + (c.room.height() - fm.height()) / 2 : c.room.top();
    const int top = lineTop + fm.ascent() + ink.top();
    const int bottom = lineTop + fm.ascent() + ink.bottom();
    return std::max(c.room.top() - top, bottom - c.room.bottom());
}

Caption labelCaption(const QLabel* l)
{
    Caption c;
    if (l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return c;
    c.text = l->text();
    const int m = l->margin();
    c.room = l->contentsRect().adjusted(m, m, -m, -m);
    c.wraps = l->wordWrap();
    c.need = c.wraps ? c.room.size() : l->fontMetrics().size(Qt::TextExpandTabs, c.text);
    c.centred = (l->alignment() & Qt::AlignVCenter) != 0;
    c.box = QStyle::alignedRect(l->layoutDirection(), l->alignment(), c.need, c.room)
                .intersected(l->rect());
    return c;
}

// The whole text of a radio item: a radio group may show it shortened.
QString wholeText(const QAbstractButton* b)
{
    if (const auto* group = dynamic_cast<const TRadioGroup*>(b->parentWidget()))
        for (int i = 0; i < group->Items().size(); ++i)
            if (group->Button(i) == b)
                return group->Items()[i];
    return b->text();
}

Caption buttonCaption(const QAbstractButton* b)
{
    Caption c;
    c.text = wholeText(b);
    const QFontMetrics fm = b->fontMetrics();
    c.need = fm.size(Qt::TextShowMnemonic, c.text);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle* style = b->style();
    if (const auto* push = qobject_cast<const QPushButton*>(b)) {
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        c.room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (!b->icon().isNull()) {
            c.need.rwidth() += b->iconSize().width() + 4;
            c.need.setHeight(std::max(c.need.height(), b->iconSize().height()));
        }
        c.box = b->rect();
    } else if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
        c.room = style->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
        // Indicator and text: the empty rest of the control covers nothing.
        c.box =
            QRect(0, 0, c.room.left() + std::min(c.need.width(), c.room.width()) + 1, b->height());
    } else {
        const auto* tool = qobject_cast<const QToolButton*>(b);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return {};
        c.room = b->rect().adjusted(3, 3, -3, -3);
        c.box = b->rect();
    }
    return c;
}

QStyleOptionGroupBox groupOption(const QGroupBox* g)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.textAlignment = g->alignment();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    return opt;
}

// A group title: its label rectangle runs from the style's margin; the
// room is the box's width less that margin on both sides.
Caption groupCaption(const QGroupBox* g)
{
    Caption c;
    c.text = g->title();
    if (c.text.isEmpty())
        return c;
    const QStyleOptionGroupBox opt = groupOption(g);
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    c.need = g->fontMetrics().size(Qt::TextShowMnemonic, c.text);
    c.centred = false;
    const int margin = std::max(0, label.left());
    c.room = QRect(margin, label.top(), std::max(0, g->width() - 2 * margin), label.height());
    c.box = QRect(label.topLeft(), c.need).intersected(g->rect());
    return c;
}

Caption panelCaption(const TPanel* p)
{
    Caption c;
    c.text = p->Caption();
    if (c.text.isEmpty())
        return c;
    c.room = p->contentsRect().adjusted(2, 0, -2, 0);
    c.need = p->fontMetrics().size(Qt::TextSingleLine, c.text);
    c.box = QStyle::alignedRect(p->layoutDirection(), p->CaptionAlignment(), c.need, c.room)
                .intersected(c.room);
    // A panel that draws its caption in a place of its own says where.
    if (const QRect drawn = p->property("captionRect").toRect(); drawn.isValid()) {
        c.box = QStyle::alignedRect(p->layoutDirection(), Qt::AlignCenter, c.need, drawn)
                    .intersected(p->contentsRect());
    }
    return c;
}

Caption captionOf(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return labelCaption(l);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return buttonCaption(b);
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return groupCaption(g);
    if (const auto* p = dynamic_cast<const TPanel*>(w))
        return panelCaption(p);
    return {};
}

// Fields, lists and grids: their whole rectangle holds text.
bool isField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QListWidget*>(w) || dynamic_cast<const TStringGrid*>(w);
}

bool descends(const QWidget* w)
{
    return dynamic_cast<const ui::Container*>(w) || dynamic_cast<const TRadioGroup*>(w) ||
           qobject_cast<const QTabWidget*>(w) || qobject_cast<const QStackedWidget*>(w);
}

QList<const QWidget*> shownChildren(const QWidget* parent)
{
    QList<const QWidget*> out;
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->isWindow() && !w->isHidden() && w->width() > 0 && w->height() > 0)
            out.append(w);
    }
    return out;
}

bool isNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(
        R"(^\s*[-+−]?\(?\s*\d[\d.,  ]*(?:[eE][-+]?\d+)?\s*\)?\s*(?:%|‰|€|EUR|DM|T€)?\s*$)"));
    return number.match(text).hasMatch();
}

bool markedShort(const TStringGrid* g, int column)
{
    const QVariant mark = g->property(kShortTextColumns);
    if (!mark.isValid())
        return false;
    if (mark.typeId() == QMetaType::Bool)
        return mark.toBool();
    for (const QVariant& v : mark.toList())
        if (v.toInt() == column)
            return true;
    return false;
}

class WindowAudit {
public:
    WindowAudit(const QWidget* window, QList<Finding>& out) : window_(window), out_(out) {}

    void add(const QWidget* w, const QString& text, const QString& problem, int missing)
    {
        out_.append({windowName(window_), controlName(w), typeName(w), text, problem, missing});
    }

    void walk(const QWidget* parent)
    {
        const QList<const QWidget*> children = shownChildren(parent);
        QList<Caption> captions;
        for (const QWidget* c : children) {
            captions.append(visibleCaption(c));
            check(c, captions.last());
            checkInside(c, parent, captions.last());
            if (descends(c))
                walk(c);
        }
        checkSiblings(children, captions);
        checkTitleCovered(parent, children);
    }

private:
    // The caption as far as the reader can see it: a panel's caption that
    // its children hide completely is none, a partly hidden one a finding.
    Caption visibleCaption(const QWidget* w)
    {
        Caption c = captionOf(w);
        const auto* panel = dynamic_cast<const TPanel*>(w);
        if (!panel || c.text.isEmpty())
            return c;
        const QList<const QWidget*> inside = shownChildren(panel);
        for (const QWidget* child : inside)
            if (child->geometry().contains(c.box))
                return {};
        for (const QWidget* child : inside)
            if (const QRect both = child->geometry().intersected(c.box);
                both.width() > 1 && both.height() > 1)
                add(panel, c.text,
                    QStringLiteral("caption partly covered by %1").arg(controlName(child)),
                    both.width());
        return c;
    }

    void check(const QWidget* w, const Caption& c)
    {
        if (const auto* grid = dynamic_cast<const TStringGrid*>(w))
            checkGrid(grid);
        if (c.text.isEmpty() || c.wraps)
            return;
        if (const int by = c.need.width() - c.room.width(); by > 0)
            add(w, c.text, QStringLiteral("text wider than its control"), by);
        // A row of slack: centring rounds differently from this measure.
        if (const int by = cutRows(w->fontMetrics(), c); by > 1)
            add(w, c.text, QStringLiteral("text taller than its control"), by);
    }

    // Measured against what of the parent the window shows, so that a
    // control in the cut-off part of a panel too large for its own parent
    // counts, and the panel itself only by its caption: a container's empty
    // part lying outside hides nothing.
    void checkInside(const QWidget* w, const QWidget* parent, const Caption& c)
    {
        if (dynamic_cast<const TStringGrid*>(w))
            return;  // checkGrid looks at what of it can be seen
        const bool byText = qobject_cast<const QLabel*>(w) || dynamic_cast<const TPanel*>(w) ||
                            qobject_cast<const QStackedWidget*>(w) ||
                            dynamic_cast<const TTabSheet*>(w);
        if ((byText && c.text.isEmpty()) || outside_.contains(parent))
            return;  // a parent found outside already tells of what it holds
        const QRect r = byText ? c.box.translated(w->pos()) : w->geometry();
        const QRect room = shownPart(parent);
        const int by = std::max({r.right() - room.right(), r.bottom() - room.bottom(),
                                 room.left() - r.left(), room.top() - r.top()});
        if (by > 0) {
            add(w, c.text, QStringLiteral("lies outside %1").arg(controlName(parent)), by);
            outside_.insert(w);
        }
    }

    // Where siblings' texts lie (parent coordinates); empty: no text.
    static QRect textArea(const QWidget* w, const Caption& c)
    {
        if (isField(w))
            return w->geometry();
        if (c.text.isEmpty())
            return {};
        return c.box.translated(w->pos());
    }

    void checkSiblings(const QList<const QWidget*>& children, const QList<Caption>& captions)
    {
        QList<QRect> areas;
        for (int i = 0; i < children.size(); ++i)
            areas.append(textArea(children[i], captions[i]));
        for (int upper = 0; upper < children.size(); ++upper) {
            for (int lower = 0; lower < upper; ++lower) {
                const QRect both = areas[lower].intersected(areas[upper]);
                if (areas[lower].isEmpty() || areas[upper].isEmpty() || both.width() <= 1 ||
                    both.height() <= 1)
                    continue;
                add(children[lower], captions[lower].text,
                    QStringLiteral("covered by %1 \"%2\"")
                        .arg(controlName(children[upper]), captions[upper].text),
                    both.width());
            }
        }
    }

    // A control of a group lying over the group's title.
    void checkTitleCovered(const QWidget* parent, const QList<const QWidget*>& children)
    {
        const auto* group = qobject_cast<const QGroupBox*>(parent);
        if (!group)
            return;
        const Caption title = groupCaption(group);
        if (title.text.isEmpty())
            return;
        for (const QWidget* c : children)
            if (const QRect both = c->geometry().intersected(title.box);
                both.width() > 1 && both.height() > 1)
                add(group, title.text, QStringLiteral("title covered by %1").arg(controlName(c)),
                    both.height());
    }

    // What of the widget the window shows (widget coordinates).
    static QRect shownPart(const QWidget* w)
    {
        QRect r = w->rect();
        QPoint offset;
        for (const QWidget* p = w; p->parentWidget() && !p->isWindow(); p = p->parentWidget()) {
            offset += p->pos();
            r = r.intersected(p->parentWidget()->rect().translated(-offset));
        }
        return r;
    }

    void checkGrid(const TStringGrid* g)
    {
        const QFontMetrics fm = g->fontMetrics();
        for (int c = 0; c < g->ColCount(); ++c) {
            const int room = g->ColWidths(c) - 2;  // cells draw their text 2 pixels in
            if (g->ColWidths(c) <= 0)
                continue;
            int worst = 0, cells = 0;
            QString worstText;
            for (int r = 0; r < g->RowCount(); ++r) {
                const QString text = g->Cells(c, r);
                if (text.isEmpty())
                    continue;
                const int by = fm.horizontalAdvance(text) - room;
                if (by <= 0 || (markedShort(g, c) && !isNumber(text)))
                    continue;
                ++cells;
                if (by > worst) {
                    worst = by;
                    worstText = text;
                }
            }
            if (cells > 0)
                add(g, worstText,
                    QStringLiteral("column %1 too narrow (%2 cell%3)")
                        .arg(c)
                        .arg(cells)
                        .arg(cells > 1 ? "s" : ""),
                    worst);
        }
        checkGridExtent(g);
    }

    // Rows and columns past the shown part of a grid that no scroll bar
    // brings in.
    void checkGridExtent(const TStringGrid* g)
    {
        const QRect shown = shownPart(g);
        const QRect vp = g->viewport()->geometry();
        const bool hBar = g->horizontalScrollBar()->isVisibleTo(g);
        const bool vBar = g->verticalScrollBar()->isVisibleTo(g);
        const int right = vBar ? g->width() : vp.x() + std::min(g->GridWidth(), vp.width());
        const int bottom = hBar ? g->height() : vp.y() + std::min(g->GridHeight(), vp.height());
        if (const int by = right - (shown.right() + 1); by > 0)
            add(g, QString(),
                QStringLiteral("columns run past the visible part, no scroll bar reaches them"),
                by);
        if (const int by = bottom - (shown.bottom() + 1); by > 0)
            add(g, QString(),
                QStringLiteral("rows run past the visible part, no scroll bar reaches them"), by);
    }

    const QWidget* window_;
    QList<Finding>& out_;
    QSet<const QWidget*> outside_;  // controls found lying outside their parent
};

}  // namespace

QList<Finding> AuditWindow(const QWidget* window, QSize screen)
{
    QList<Finding> out;
    if (!window || window->isHidden())
        return out;
    WindowAudit audit(window, out);
    if (screen.isValid()) {
        const int by =
            std::max(window->width() - screen.width(), window->height() - screen.height());
        if (by > 0)
            audit.add(window, QString(), QStringLiteral("window larger than the screen"), by);
    }
    audit.walk(window);
    return out;
}

QList<Finding> AuditOpenWindows()
{
    QList<Finding> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<const TForm*>(w) && w->isVisible())
            out += AuditWindow(w);
    return out;
}

}  // namespace testsupport
