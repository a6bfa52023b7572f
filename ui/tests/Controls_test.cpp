#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Grid.h"
#include "testsupport/ControlsTestSupport.h"

#include <QTabBar>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace testing_ui;

namespace {

// An input panel as the topics build them: four edits and an evaluation
// button; Enter moves on, skipping the third edit while it is hidden; the
// first edit checks its value when it is left.
class TFormInput : public TForm {
public:
    TPanel* PanelEin = new TPanel(this);
    TEdit* Edit1 = new TEdit(PanelEin);
    TEdit* Edit2 = new TEdit(PanelEin);
    TEdit* Edit3 = new TEdit(PanelEin);
    TEdit* Edit4 = new TEdit(PanelEin);
    TBitBtn* BitBtnStart = new TBitBtn(QStringLiteral("Berechnen"), PanelEin);
    QStringList log;

    TFormInput()
    {
        resize(400, 300);
        PanelEin->SetAlign(alClient);
        PanelEin->SetHelpContext(220);
        int top = 10;
        for (TEdit* e : {Edit1, Edit2, Edit3, Edit4}) {
            e->SetBounds(10, top, 100, 21);
            top += 30;
        }
        BitBtnStart->SetBounds(10, top, 100, 25);
        Edit1->SetName(QStringLiteral("Edit1"));
        Edit1->OnKeyPress = [this](QChar& key) { if (key == '\r') Edit2->SetFocus(); };
        Edit2->OnKeyPress = [this](QChar& key) {
            if (key != '\r')
                return;
            if (Edit3->Visible())
                Edit3->SetFocus();
            else
                Edit4->SetFocus();
        };
        Edit3->OnKeyPress = [this](QChar& key) { if (key == '\r') Edit4->SetFocus(); };
        Edit4->OnKeyPress = [this](QChar& key) { if (key == '\r') BitBtnStart->SetFocus(); };
        BitBtnStart->OnClick = [this] { log << QStringLiteral("start"); };
        Edit1->OnExit = [this] { Edit1Exit(); };
        Edit1->OnEnter = [this] { log << QStringLiteral("enter1"); };
        Edit2->OnEnter = [this] { log << QStringLiteral("enter2"); };
        Edit2->OnExit = [this] { log << QStringLiteral("exit2"); };
    }

    void Edit1Exit()
    {
        log << QStringLiteral("exit1");
        bool ok = false;
        const int v = Edit1->Text().trimmed().toInt(&ok);
        if (!ok || v < 1) {
            ui::ShowMessage(QStringLiteral("Die Menge muss größer 0 sein. Bitte korrigieren !"));
            Edit1->SetFocus();
        }
    }
};

}  // namespace

TEST(Controls, EnterWalksTheChainSkippingHiddenEdits)
{
    ui::DialogScript quiet;  // no real box can block the test
    TFormInput f;
    f.Edit1->SetText(QStringLiteral("5"));
    f.Edit3->Hide();
    showActive(&f);
    f.Edit1->SetFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 3; ++i) {
        enter();
        visited << QApplication::focusWidget();
    }
    EXPECT_EQ(visited, (QList<QWidget*>{f.Edit2, f.Edit4, f.BitBtnStart}));
    EXPECT_EQ(QApplication::focusWidget(), f.BitBtnStart);
    EXPECT_FALSE(f.Edit3->hasFocus());
    enter();  // Enter on the focused button presses it
    EXPECT_EQ(f.log.last(), QStringLiteral("start"));

    // The same walk with the third edit shown passes through it.
    f.Edit3->Show();
    f.Edit2->SetFocus();
    enter();
    EXPECT_EQ(QApplication::focusWidget(), f.Edit3);

    // SelectNext (the form's generic walk) skips hidden controls as well.
    f.Edit3->Hide();
    f.SelectNext(f.Edit2);
    EXPECT_EQ(QApplication::focusWidget(), f.Edit4);
}

TEST(Controls, FocusFirstInSkipsControlsThatTakeNoTabFocus)
{
    TForm f;
    f.resize(400, 300);
    auto* top = new TBitBtn(QStringLiteral("Thema"), &f);
    top->SetBounds(10, 10, 100, 25);
    auto* input = new TPanel(&f);
    input->SetBounds(0, 40, 400, 60);
    auto* evaluate = new TBitBtn(QStringLiteral("Auswertung"), input);
    auto* output = new TPanel(&f);
    output->SetBounds(0, 100, 400, 60);
    auto* speed = new TSpeedButton(output);  // reached by Tab, but the panel's buttons come first
    auto* hidden = new TBitBtn(QStringLiteral("Tabelle"), output);
    auto* disabled = new TBitBtn(QStringLiteral("Grafik"), output);
    auto* first = new TBitBtn(QStringLiteral("Neue Eingabe"), output);
    new TBitBtn(QStringLiteral("Drucken"), output);
    hidden->Hide();
    disabled->SetEnabled(false);
    auto* empty = new TPanel(&f);
    output->Hide();
    showActive(&f);
    evaluate->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), evaluate);

    // The panel with the focus gives way to the output, as "Auswertung" does.
    input->Hide();
    output->Show();
    EXPECT_TRUE(ui::FocusFirstIn(output));
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_NE(QApplication::focusWidget(), top);
    EXPECT_FALSE(speed->hasFocus());
    // Nothing to focus: false, the focus stays where it is.
    EXPECT_FALSE(ui::FocusFirstIn(empty));
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST(Controls, FailingExitCheckShowsItsMessageAndKeepsTheFocus)
{
    TFormInput f;
    showActive(&f);
    f.Edit1->SetFocus();
    f.log.clear();
    {
        ui::DialogScript script;
        f.Edit1->SetText(QStringLiteral("0"));
        tab();
        EXPECT_EQ(script.texts(), QStringList{"Die Menge muss größer 0 sein. Bitte korrigieren !"});
    }
    EXPECT_EQ(QApplication::focusWidget(), f.Edit1);
    // The field the user aimed at saw neither an enter nor an exit, and the
    // checked field was not entered anew.
    EXPECT_EQ(f.log, QStringList{"exit1"});

    // With a real message box the focus comes back the same way.
    ModalCloser closer;
    closer.arm();
    f.Edit2->SetFocus();
    processEvents();
    EXPECT_EQ(closer.closed, 1);
    showActive(&f);
    EXPECT_EQ(QApplication::focusWidget(), f.Edit1);

    // A valid value lets the focus go.
    f.log.clear();
    f.Edit1->SetText(QStringLiteral("3"));
    tab();
    EXPECT_EQ(QApplication::focusWidget(), f.Edit2);
    EXPECT_EQ(f.log, (QStringList{"exit1", "enter2"}));
}

TEST(Controls, RadioGroupRunsItsClickOncePerNewSelection)
{
    TRadioGroup g;
    g.SetCaption(QStringLiteral("Grafik"));
    g.SetItems({QStringLiteral("Kosten"), QStringLiteral("Erlöse"), QStringLiteral("Gewinn")});
    g.SetColumns(2);
    QList<int> clicks;
    g.OnClick = [&] { clicks << g.ItemIndex(); };
    EXPECT_EQ(g.ItemIndex(), -1);

    g.SetItemIndex(1);
    EXPECT_EQ(clicks, QList<int>{1});
    EXPECT_TRUE(g.Button(1)->isChecked());
    g.SetItemIndex(1);  // unchanged: no click
    g.SetItemIndex(-1); // no selection: no click
    EXPECT_EQ(clicks, QList<int>{1});
    EXPECT_EQ(g.ItemIndex(), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(g.Button(i)->isChecked());

    g.Button(2)->click();  // the user's click
    EXPECT_EQ(clicks, (QList<int>{1, 2}));
    g.SetItemIndex(7);  // beyond the items: the last one
    EXPECT_EQ(g.ItemIndex(), 2);
    EXPECT_EQ(clicks.size(), 2);

    // Two columns: items fill the first column top to bottom.
    g.resize(200, 100);
    EXPECT_EQ(g.Button(0)->x(), g.Button(1)->x());
    EXPECT_GT(g.Button(2)->x(), g.Button(0)->x());
}

TEST(Controls, SpinEditClampsValuesSetFromCode)
{
    TSpinEdit s;
    int changes = 0;
    s.OnChange = [&] { ++changes; };
    s.SetValue(123456);  // no bounds while both are 0
    EXPECT_EQ(s.Value(), 123456);
    s.SetMinValue(1);
    s.SetMaxValue(12);
    struct Case {
        int set, expect;
    };
    for (const Case c : {Case{20, 12}, Case{0, 1}, Case{-5, 1}, Case{7, 7}}) {
        s.SetValue(c.set);
        EXPECT_EQ(s.Value(), c.expect) << c.set;
        EXPECT_EQ(s.Text(), QString::number(c.expect));
    }
    EXPECT_GT(changes, 0);
    int v = 0;
    EXPECT_TRUE(s.TryValue(v));
    EXPECT_EQ(v, 7);
}

TEST(Controls, AlignedPanelsFollowShowHideAndResize)
{
    TForm form;
    form.resize(600, 400);
    auto* bar = new TPanel(&form);
    bar->SetHeight(40);
    bar->SetAlign(alTop);
    auto* sub = new TPanel(&form);
    sub->SetHeight(100);
    sub->SetAlign(alTop);
    auto* status = new TStatusBar(&form);
    auto* side = new TPanel(&form);
    side->SetWidth(150);
    side->SetAlign(alLeft);
    auto* client = new TPanel(&form);
    client->SetAlign(alClient);
    client->SetBevelOuter(bvNone);

    EXPECT_EQ(bar->geometry(), QRect(0, 0, 600, 40));
    EXPECT_EQ(sub->geometry(), QRect(0, 40, 600, 100));
    EXPECT_EQ(status->geometry(), QRect(0, 381, 600, 19));
    EXPECT_EQ(side->geometry(), QRect(0, 140, 150, 241));
    EXPECT_EQ(client->geometry(), QRect(150, 140, 450, 241));

    sub->Hide();
    EXPECT_EQ(client->geometry(), QRect(150, 40, 450, 341));
    sub->SetHeight(60);  // a hidden panel's size is taken when it shows again
    sub->Show();
    EXPECT_EQ(sub->geometry(), QRect(0, 40, 600, 60));
    EXPECT_EQ(client->geometry(), QRect(150, 100, 450, 281));

    form.SetBounds(0, 0, 800, 500);
    EXPECT_EQ(client->geometry(), QRect(150, 100, 650, 381));
    EXPECT_EQ(status->geometry(), QRect(0, 481, 800, 19));

    // Children align inside the bevel of their panel.
    auto* inner = new TPanel(bar);
    inner->SetAlign(alClient);
    EXPECT_EQ(inner->geometry(), bar->contentsRect());
}

TEST(Controls, F1OpensTheContextOfTheFocusedControlsPanel)
{
    ui::DialogScript quiet;  // no real box can block the test
    QList<QPair<QString, int>> calls;
    ui::SetHelpHandler([&](const QString& file, int context) { calls.append({file, context}); });
    TFormInput f;
    f.SetHelpFile(QStringLiteral("/prog/qwix.hlp"));
    f.SetHelpContext(200);
    f.Edit1->SetText(QStringLiteral("5"));
    showActive(&f);
    f.Edit2->SetFocus();
    pressKey(f.Edit2, Qt::Key_F1);
    f.PanelEin->SetHelpContext(0);
    pressKey(f.Edit2, Qt::Key_F1);
    ui::SetHelpHandler(nullptr);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0], qMakePair(QStringLiteral("/prog/qwix.hlp"), 220));
    EXPECT_EQ(calls[1].second, 200);
}

TEST(Controls, MemoKeepsLinesExactlyAndReportsClicks)
{
    TMemo memo;
    memo.SetAlignment(taCenter);
    memo.SetScrollBars(ssVertical);
    const QStringList text{QStringLiteral(" "), QStringLiteral("    Mit diesem Programm können Sie "),
                           QString(), QStringLiteral("    ermitteln.")};
    memo.SetLines(text);
    EXPECT_EQ(memo.Lines(), text);
    memo.LinesAdd(QStringLiteral("  x"));
    EXPECT_EQ(memo.LineCount(), 5);
    EXPECT_EQ(memo.document()->firstBlock().blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    memo.LinesClear();
    EXPECT_TRUE(memo.Lines().isEmpty());

    memo.show();
    memo.OnClick = [&] { memo.Hide(); };
    mousePress(memo.viewport(), QPoint(5, 5));
    EXPECT_FALSE(memo.Visible());
}

// A read-only memo is an info text: it takes the focus by Tab only where it
// can be scrolled, and then shows that it has it (it shows no cursor).
TEST(Controls, AnInfoTextTakesTheFocusOnlyWithAFrameToShowIt)
{
    QWidget window;
    window.resize(400, 300);
    auto* edit = new TEdit(&window);
    edit->SetName(QStringLiteral("Edit"));
    edit->SetBounds(0, 0, 100, 21);
    auto* plain = new TMemo(&window);
    plain->SetName(QStringLiteral("Plain"));
    plain->SetBounds(0, 30, 200, 60);
    plain->SetReadOnly(true);
    auto* scrolled = new TMemo(&window);
    scrolled->SetName(QStringLiteral("Scrolled"));
    scrolled->SetBounds(0, 100, 200, 60);
    scrolled->SetScrollBars(ssVertical);
    scrolled->SetReadOnly(true);
    scrolled->SetLines({QStringLiteral("Mit diesem Programm können Sie")});
    showActive(&window);
    edit->SetFocus();
    EXPECT_EQ(tabRound(), (QStringList{"Edit", "Scrolled"}));
    const auto shot = [scrolled] { return scrolled->viewport()->grab().toImage(); };
    edit->SetFocus();
    const QImage without = shot();
    tab();
    ASSERT_EQ(QApplication::focusWidget(), scrolled);
    EXPECT_NE(shot(), without);
    // An entry memo keeps its cursor as its sign and takes the focus as ever.
    plain->SetReadOnly(false);
    EXPECT_NE(plain->focusPolicy(), Qt::NoFocus);
}

// Panels, labels, images, edits and memos click when the left button is
// let go over them; a drag off the control or another button is no click.
TEST(Controls, ClickRunsOnALeftReleaseOverTheControl)
{
    QWidget window;
    window.resize(400, 300);
    auto* panel = new TPanel(&window);
    auto* label = new TLabel(QStringLiteral("Text"), &window);
    auto* image = new TImage(&window);
    auto* edit = new TEdit(&window);
    auto* memo = new TMemo(&window);
    QStringList clicks;
    const struct {
        const char* name;
        QWidget* control;
        QWidget* surface;  // where the mouse events arrive
        TNotifyEvent& onClick;
    } cases[] = {
        {"panel", panel, panel, panel->OnClick},
        {"label", label, label, label->OnClick},
        {"image", image, image, image->OnClick},
        {"edit", edit, edit, edit->OnClick},
        {"memo", memo, memo->viewport(), memo->OnClick},
    };
    int top = 0;
    for (const auto& c : cases) {
        c.control->setGeometry(0, top, 120, 50);
        top += 55;
        c.onClick = [&clicks, name = c.name] { clicks << QLatin1String(name); };
    }
    showActive(&window);
    auto send = [](QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button) {
        QMouseEvent e(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    for (const auto& c : cases) {
        clicks.clear();
        mousePress(c.surface, QPoint(10, 10));
        send(c.surface, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
        send(c.surface, QEvent::MouseButtonRelease, QPoint(300, 10), Qt::LeftButton);  // dragged off
        send(c.surface, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton);
        send(c.surface, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton);
        EXPECT_EQ(clicks, QStringList{QLatin1String(c.name)}) << c.name;
    }
}

TEST(Controls, ComboBoxReportsOnlyTheUsersChanges)
{
    TComboBox combo;
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    combo.SetItems({QStringLiteral("Umsatz"), QStringLiteral("Kosten")});
    combo.SetItemIndex(1);
    combo.SetText(QStringLiteral("Ziel"));
    combo.SetItem(0, QStringLiteral("Absatz"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(combo.Text(), QStringLiteral("Ziel"));
    EXPECT_EQ(combo.Items(), (QStringList{"Absatz", "Kosten"}));
    combo.SetStyle(csDropDownList);
    combo.SetText(QStringLiteral("Kosten"));
    EXPECT_EQ(combo.ItemIndex(), 1);
    emit combo.activated(0);
    EXPECT_EQ(changes, 1);

    TListBox list;
    list.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    list.SetMultiSelect(true);
    list.SetSelected(0, true);
    list.SetSelected(2, true);
    EXPECT_EQ(list.SelCount(), 2);
    EXPECT_FALSE(list.Selected(1));
}

TEST(Controls, ButtonModalResultEndsTheModalShow)
{
    TForm form;
    auto* ok = new TButton(QStringLiteral("OK"), &form);
    ok->SetModalResult(ui::mrOk);
    int clicked = 0;
    ok->OnClick = [&] { ++clicked; };
    QTimer::singleShot(0, qApp, [&] { ok->Click(); });
    EXPECT_EQ(form.ShowModal(), ui::mrOk);
    EXPECT_EQ(clicked, 1);
}

TEST(Controls, ScaleByReachesControlsOnPanelsAndGridSizes)
{
    TForm form;
    form.resize(800, 600);
    auto* panel = new TPanel(&form);
    panel->SetBounds(100, 100, 400, 200);
    auto* edit = new TEdit(panel);
    edit->SetBounds(10, 20, 100, 20);
    auto* grid = new TStringGrid(panel);
    grid->SetDefaultColWidth(100);
    grid->SetColWidths(1, 250);
    form.SetFontPixelSize(11);
    auto* label = new TLabel(QStringLiteral("Stückpreis in €"), panel);
    form.ScaleBy(640, 800);
    EXPECT_EQ(label->size(), label->sizeHint());  // auto-sized: the whole text in the scaled font
    EXPECT_EQ(panel->geometry(), QRect(80, 80, 320, 160));
    EXPECT_EQ(edit->geometry(), QRect(8, 16, 80, 16));
    EXPECT_EQ(grid->ColWidths(1), 200);
    EXPECT_EQ(grid->ColWidths(0), 80);
    EXPECT_EQ(grid->DefaultColWidth(), 80);
}

TEST(Controls, PageControlChangeOnlyFromTheUser)
{
    TPageControl pages;
    auto* a = new TTabSheet(&pages);
    a->SetCaption(QStringLiteral("Renten"));
    auto* b = new TTabSheet(&pages);
    b->SetCaption(QStringLiteral("Zinsen"));
    int changes = 0;
    pages.OnChange = [&] { ++changes; };
    pages.SetActivePage(b);
    EXPECT_EQ(pages.ActivePage(), b);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(b->Caption(), QStringLiteral("Zinsen"));
    EXPECT_EQ(b->PageIndex(), 1);
    pages.tabBar()->setCurrentIndex(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages.ActivePageIndex(), 0);
}

TEST(Controls, DatePickerStaysWithinItsBounds)
{
    TDateTimePicker d;
    d.SetMinDate(QDate(2000, 1, 1));
    d.SetMaxDate(QDate(2030, 12, 31));
    d.SetDate(QDate(1990, 5, 5));
    EXPECT_EQ(d.Date(), QDate(2000, 1, 1));
    d.SetDate(QDate(2040, 5, 5));
    EXPECT_EQ(d.Date(), QDate(2030, 12, 31));
    EXPECT_EQ(d.text(), QStringLiteral("31.12.2030"));
}

TEST(Controls, KeyPreviewLetsTheFormHandleEnterFirst)
{
    ui::DialogScript quiet;  // no real box can block the test
    TFormInput f;
    f.Edit1->SetText(QStringLiteral("5"));
    f.Edit1->OnKeyPress = nullptr;
    f.Edit1->OnExit = nullptr;
    f.SetKeyPreview(true);
    QStringList seen;
    f.OnKeyPress = [&](QChar& key) {
        seen << QString(key);
        if (key == QChar('\r')) {
            key = QChar();
            f.SelectNext(f.ActiveControl());
        } else if (key == QChar('.')) {
            key = QChar(',');  // the form may change the typed character
        }
    };
    showActive(&f);
    f.Edit1->SetFocus();
    type(QStringLiteral("1."));
    enter();
    EXPECT_EQ(f.Edit1->Text(), QStringLiteral("1,"));  // the program's 5 was offered selected
    EXPECT_EQ(QApplication::focusWidget(), f.Edit2);
    EXPECT_EQ(seen, (QStringList{"1", ".", "\r"}));
    EXPECT_TRUE(quiet.shown().isEmpty());
}

TEST(Controls, CompositeControlsSeeTheirKeysAndFocus)
{
    ui::DialogScript quiet;
    TForm form;
    form.SetBounds(0, 0, 300, 200);
    auto* spin = new TSpinEdit(&form);
    spin->SetBounds(10, 10, 80, 22);
    auto* combo = new TComboBox(&form);
    combo->SetBounds(10, 40, 120, 22);
    combo->SetItems({QStringLiteral("1"), QStringLiteral("2")});
    auto* edit = new TEdit(&form);
    edit->SetBounds(10, 70, 80, 22);
    QStringList log;
    spin->OnKeyPress = [&](QChar& key) { if (key == '\r') { log << "spin"; combo->SetFocus(); } };
    combo->OnKeyPress = [&](QChar& key) { if (key == '\r') { log << "combo"; edit->SetFocus(); } };
    spin->OnExit = [&] { log << "spinExit"; };
    combo->OnEnter = [&] { log << "comboEnter"; };
    showActive(&form);
    spin->SetFocus();
    processEvents();
    enter();
    enter();
    EXPECT_EQ(log, (QStringList{"spin", "spinExit", "comboEnter", "combo"}));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(form.ActiveControl(), edit);
}

TEST(Controls, RadioGroupKeepsLongItemsReadableWhenNarrow)
{
    TRadioGroup g;
    g.SetColumns(3);
    const QStringList items{QStringLiteral("Kosten"), QStringLiteral("Kosten/Umsatz und Gewinn/Verlust"),
                            QStringLiteral("Stückkosten"), QStringLiteral("Gesamtgrößen und Stückgrößen"),
                            QStringLiteral("Sensitivitätsanalyse")};
    g.SetItems(items);
    g.show();  // a hidden widget's resize arrives when it is shown
    // What each column needs to show its items whole.
    auto need = [&](int i) {
        QRadioButton probe(items[i]);
        probe.setFont(g.font());
        return probe.sizeHint().width();
    };
    const int col[3] = {std::max(need(0), need(1)), std::max(need(2), need(3)), need(4)};
    auto whole = [&] {
        for (int i = 0; i < items.size(); ++i)
            if (g.Button(i)->text() != items[i] || g.Button(i)->width() < need(i) || !g.Button(i)->toolTip().isEmpty())
                return false;
        return true;
    };
    auto inside = [&] {
        return g.Button(4)->geometry().right() <= g.width() - 2 && g.Button(2)->x() >= g.Button(1)->geometry().right();
    };

    // Room for equal columns: the usual geometry.
    const int wide = 3 * std::max({col[0], col[1], col[2]}) + 10;
    g.resize(wide, 58);
    EXPECT_TRUE(whole());
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(g.Button(i)->x(), 8 + (i / 2) * ((wide - 10) / 3)) << i;
        EXPECT_EQ(g.Button(i)->width(), (wide - 10) / 3) << i;
    }

    // Too narrow for equal columns but room for the items: columns follow
    // their items and every text stays whole.
    g.resize(col[0] + col[1] + col[2] + 10, 58);
    EXPECT_TRUE(whole());
    EXPECT_TRUE(inside());

    // No room: the long items are shortened and show their text as tool tip.
    g.resize(col[0] + col[1] + col[2] - 60, 58);
    EXPECT_TRUE(inside());
    EXPECT_TRUE(g.Button(1)->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(g.Button(1)->toolTip(), items[1]);
    EXPECT_EQ(g.Button(0)->text(), items[0]);
    EXPECT_EQ(g.Button(4)->text(), items[4]);
    EXPECT_EQ(g.Items(), items);

    // Room again, a new item text, a larger font: arranged anew.
    g.resize(wide, 58);
    EXPECT_TRUE(whole());
    g.SetItem(4, items[1]);
    EXPECT_EQ(g.Button(4)->text(), items[1]);
    EXPECT_EQ(g.Button(4)->width(), (wide - 10) / 3);
    g.SetFontPixelSize(g.fontMetrics().height() * 3);
    EXPECT_EQ(g.Button(1)->toolTip(), items[1]);
}

TEST(Controls, RadioGroupRowsStartBelowTheFrameLine)
{
    // Three rows in a low group: the first one is not crossed by the frame.
    TRadioGroup g;
    g.SetCaption(QStringLiteral("Abschreibungsart:"));
    g.SetColumns(2);
    g.SetItems({QStringLiteral("LINEAR"), QStringLiteral("DEGRESSIV"), QStringLiteral("GEMISCHT"),
                QStringLiteral("NACH LEISTUNGSEINHEITEN"), QStringLiteral("SONSTIGE VERFAHREN")});
    g.show();
    g.resize(500, 62);
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(g.Button(i)->y(), g.contentsRect().top()) << i;
}

TEST(Controls, PanelsAndRadioGroupsSeeTheFocusComeAndGo)
{
    TForm form;
    form.SetBounds(0, 0, 400, 300);
    auto* panel = new TPanel(&form);
    panel->SetBounds(0, 0, 400, 100);
    auto* in1 = new TEdit(panel);
    auto* in2 = new TEdit(panel);
    in2->SetTop(30);
    auto* group = new TRadioGroup(&form);
    group->SetBounds(0, 110, 200, 60);
    group->SetItems({QStringLiteral("a"), QStringLiteral("b")});
    auto* out = new TEdit(&form);
    out->SetTop(200);
    QStringList log;
    panel->OnEnter = [&] { log << "panelEnter"; };
    panel->OnExit = [&] { log << "panelExit"; };
    group->OnEnter = [&] { log << "groupEnter"; };
    group->OnExit = [&] { log << "groupExit"; };
    showActive(&form);
    out->SetFocus();
    log.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{in1, in2, group->Button(1), out})
        ui::SetFocusTo(w);
    EXPECT_EQ(log, (QStringList{"panelEnter", "panelExit", "groupEnter", "groupExit"}));

    // An exit check that shows a message box and puts the focus back: the
    // box is no exit, the focus coming back no new entry.
    log.clear();
    in1->SetFocus();
    panel->OnExit = [&] {
        log << "panelExit";
        QMessageBox::information(&form, QString(), QStringLiteral("Bitte erst die Eingabe beenden!"));
        in1->SetFocus();
    };
    ModalCloser closer;
    closer.arm();
    out->SetFocus();
    processEvents();
    EXPECT_EQ(closer.closed, 1);
    showActive(&form);
    in2->SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), in2);
    EXPECT_EQ(log, (QStringList{"panelEnter", "panelExit"}));

    // A panel going away with the focus inside runs none of its handlers.
    delete panel;
    processEvents();
    EXPECT_EQ(log.size(), 2);
}

TEST(Controls, ClickOnAButtonAfterAFailedExitCheckIsNotCarriedOut)
{
    TFormInput f;
    showActive(&f);
    f.Edit1->SetFocus();
    f.Edit1->SetText(QStringLiteral("0"));
    f.log.clear();
    // The application gives a clicked control the focus, then the press.
    auto click = [&] {
        f.BitBtnStart->setFocus(Qt::MouseFocusReason);
        mousePress(f.BitBtnStart, QPoint(5, 5));
    };
    {
        ui::DialogScript script;
        click();
        EXPECT_EQ(script.texts().size(), 1);
    }
    EXPECT_EQ(QApplication::focusWidget(), f.Edit1);
    EXPECT_EQ(f.log, QStringList{"exit1"});  // no "start"

    // Corrected, the click goes through.
    f.Edit1->SetText(QStringLiteral("3"));
    processEvents();
    click();
    EXPECT_EQ(f.log.last(), QStringLiteral("start"));
}

// Every button is reached by Tab and pressed by Enter or Space: a speed
// button as a push button (a click still leaves the focus in the field).
TEST(Controls, SpeedButtonsAreReachedByTabAndPressedByEnterAndSpace)
{
    TForm form;
    form.SetBounds(0, 0, 300, 100);
    auto* edit = new TEdit(&form);
    edit->SetBounds(10, 10, 100, 21);
    auto* back = new TSpeedButton(&form);
    back->SetBounds(120, 10, 25, 25);
    int presses = 0;
    back->OnClick = [&presses] { ++presses; };
    showActive(&form);
    edit->SetFocus();
    mousePress(back, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(presses, 1);
    tab();
    ASSERT_EQ(QApplication::focusWidget(), back);
    enter();
    EXPECT_EQ(presses, 2);
    pressKey(back, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(presses, 3);
}

// Tab comes to the checked item of a radio group, and the next Tab leaves
// the group; with none checked, to the first item.
TEST(Controls, TabIntoARadioGroupLandsOnTheCheckedItem)
{
    TForm form;
    form.SetBounds(0, 0, 300, 200);
    auto* before = new TEdit(&form);
    before->SetBounds(10, 10, 100, 21);
    auto* group = new TRadioGroup(&form);
    group->SetBounds(10, 40, 200, 90);
    group->SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    auto* after = new TEdit(&form);
    after->SetBounds(10, 140, 100, 21);
    showActive(&form);
    for (int checked : {-1, 1, 2}) {
        SCOPED_TRACE(checked);
        group->SetItemIndex(checked);
        before->SetFocus();
        tab();
        EXPECT_EQ(QApplication::focusWidget(), group->Button(std::max(checked, 0)));
        tab();
        EXPECT_EQ(QApplication::focusWidget(), after);
    }
    // The checked item disabled: Tab comes to the first one that works.
    group->Button(2)->setEnabled(false);
    before->SetFocus();
    tab();
    EXPECT_EQ(QApplication::focusWidget(), group->Button(0));
}

// A focused button or radio item draws its focus frame also where the
// program put the focus (no Tab pressed in that window yet).
TEST(Controls, FocusedButtonsShowTheirFocusFrame)
{
    TForm form;
    form.SetBounds(0, 0, 400, 200);
    auto* other = new TEdit(&form);
    other->SetBounds(10, 10, 100, 21);
    auto* button = new TBitBtn(QStringLiteral("Eingabe Bestellungen"), &form);
    button->SetBounds(10, 40, 160, 25);
    auto* speed = new TSpeedButton(&form);
    speed->SetCaption(QStringLiteral("<"));
    speed->SetBounds(180, 40, 25, 25);
    auto* group = new TRadioGroup(&form);
    group->SetBounds(10, 80, 200, 70);
    group->SetItems({QStringLiteral("Tabelle"), QStringLiteral("Grafik")});
    group->SetItemIndex(0);
    showActive(&form);
    for (QWidget* w : std::initializer_list<QWidget*>{button, speed, group->Button(0)}) {
        SCOPED_TRACE(std::string(w->metaObject()->className()));
        other->SetFocus();
        processEvents();
        const QImage unfocused = w->grab().toImage();
        w->setFocus(Qt::OtherFocusReason);
        processEvents();
        EXPECT_NE(w->grab().toImage(), unfocused);
    }
}
