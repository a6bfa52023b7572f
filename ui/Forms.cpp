#include "ui/Forms.h"

#include <QApplication>

#include "ui/Help.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>

namespace ui {

namespace {
HelpHandler& helpHandler()
{
    static HelpHandler handler;
    return handler;
}
}  // namespace

void SetHelpHandler(HelpHandler handler)
{
    helpHandler() = std::move(handler);
}

void InvokeHelp(const QString& helpFile, int context)
{
    if (helpHandler())
        helpHandler()(helpFile, context);
    else if (context != 0)
        ShowHelp(helpFile, context);
}

SmallScreenFit SmallScreenRule(QSize screen, QSize client)
{
    SmallScreenFit fit;
    fit.client = client;
    if (screen.width() >= 800 && screen.height() >= 600)
        return fit;
    fit.applies = true;
    // One factor for both directions and the controls: the smaller of
    // width/800 and height/600. Scaling width and height apart would grow
    // the controls on a wide but low screen (1024 x 576) past the bottom of
    // the shrunken form.
    if (screen.width() * 600 <= screen.height() * 800) {
        fit.scaleM = screen.width();
        fit.scaleD = 800;
    } else {
        fit.scaleM = screen.height();
        fit.scaleD = 600;
    }
    fit.client = QSize(client.width() * fit.scaleM / fit.scaleD,
                       client.height() * fit.scaleM / fit.scaleD);
    return fit;
}

QSize ScreenSize()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(800, 600);
}

}  // namespace ui

TForm::TForm(QWidget* owner)
    : TControlOf<QWidget>(owner, Qt::Window)
{
    // The style draws the focus frame only in a window where the keyboard
    // moved the focus; here it shows wherever the focus stands, also where
    // the program put it.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

TForm::~TForm()
{
    if (loop_)
        loop_->quit();
}

void TForm::Create()
{
    if (created_)
        return;
    created_ = true;
    FormCreate();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    Qt::WindowFlags f = Qt::Window;
    switch (style) {
    case bsNone:
        f |= Qt::FramelessWindowHint;
        break;
    case bsSingle:
    case bsDialog:
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
             | Qt::MSWindowsFixedSizeDialogHint;
        if (style == bsSingle)
            f |= Qt::WindowMinimizeButtonHint;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        f = Qt::Tool;
        break;
    case bsSizeable:
        break;
    }
    const bool wasVisible = isVisible();
    setWindowFlags(f);
    if (wasVisible)
        show();
}

void TForm::SetWindowState(TWindowState s)
{
    windowState_ = s;
    if (!isVisible())
        return;
    switch (s) {
    case wsMaximized:
        showMaximizedOnScreen();
        break;
    case wsMinimized:
        showMinimized();
        break;
    case wsNormal:
        showNormal();
        break;
    }
}

void TForm::showMaximizedOnScreen()
{
    // Without a window manager (a bare X server) the maximised state is only
    // a wish; giving the window the available area first makes it fill the
    // screen either way.
    if (const QScreen* s = screen())
        setGeometry(s->availableGeometry());
    showMaximized();
}

void TForm::Show()
{
    Create();
    if (!shownOnce_ && position_ == poScreenCenter) {
        const QSize screen = ui::ScreenSize();
        move(std::max(0, (screen.width() - width()) / 2), std::max(0, (screen.height() - height()) / 2));
    }
    shownOnce_ = true;
    if (windowState_ == wsMaximized)
        showMaximizedOnScreen();
    else
        show();
    raise();
    // The keys go here; a box asked before the server has activated the
    // form is asked from it.
    ui::GiveKeysBack(this);
}

void TForm::Hide()
{
    hide();
}

void TForm::Close()
{
    if (loop_) {
        if (modalResult_ == ui::mrNone)
            modalResult_ = ui::mrCancel;
        scheduleModalClose();
        return;
    }
    switch (askClose()) {
    case caNone:
        break;
    case caHide:
        hide();
        break;
    case caMinimize:
        showMinimized();
        break;
    case caFree:
        hide();
        deleteLater();
        break;
    }
}

ui::TModalResult TForm::ShowModal()
{
    Create();
    if (loop_)
        return ui::mrNone;  // already modal
    modalResult_ = ui::mrNone;
    modalAction_ = caHide;
    QPointer<TForm> self(this);
    // Without a window manager nobody gives the keys back to the window
    // this form was opened from.
    const QPointer<QWidget> opener(ui::AskingWindow());
    QEventLoop loop;
    loop_ = &loop;
    Show();
    loop.exec(QEventLoop::DialogExec);
    if (!self)
        return ui::mrCancel;
    loop_ = nullptr;
    // The loop also ends when the program quits: that counts as Cancel.
    const ui::TModalResult result = modalResult_ == ui::mrNone ? ui::mrCancel : modalResult_;
    hide();
    if (opener != this)
        ui::GiveKeysBack(opener);
    if (modalAction_ == caFree)
        deleteLater();
    return result;
}

void TForm::SetModalResult(ui::TModalResult r)
{
    modalResult_ = r;
    if (loop_ && r != ui::mrNone)
        scheduleModalClose();
}

void TForm::scheduleModalClose()
{
    if (modalCloseQueued_)
        return;
    modalCloseQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { tryModalClose(); }, Qt::QueuedConnection);
}

void TForm::tryModalClose()
{
    modalCloseQueued_ = false;
    if (!loop_ || modalResult_ == ui::mrNone)
        return;
    const TCloseAction action = askClose();
    if (action == caNone) {
        modalResult_ = ui::mrNone;
        return;
    }
    modalAction_ = action;
    loop_->quit();
}

TCloseAction TForm::askClose()
{
    // A second close while the first one still asks (close box clicked
    // behind the confirmation) is ignored.
    if (closing_)
        return caNone;
    closing_ = true;
    QPointer<TForm> self(this);
    bool canClose = true;
    FormCloseQuery(canClose);
    TCloseAction action = caNone;
    if (self && canClose) {
        action = caHide;
        FormClose(action);
    }
    if (self)
        closing_ = false;
    return action;
}

void TForm::ScaleBy(int m, int d)
{
    ui::ScaleWidgetTree(this, m, d, false);
    ui::Realign(this);
}

bool TForm::FitSmallScreen(QSize screen)
{
    const ui::SmallScreenFit fit = ui::SmallScreenRule(screen, size());
    if (!fit.applies)
        return false;
    resize(fit.client);
    ui::Resized(this);
    ScaleBy(fit.scaleM, fit.scaleD);
    return true;
}

QWidget* TForm::ActiveControl() const
{
    // The focus may sit in an inner part of a composite widget (the line of
    // a spin edit); the control is the widget placed on a container.
    for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget()) {
        if (dynamic_cast<ui::Container*>(w->parentWidget()))
            return w;
    }
    return nullptr;
}

void TForm::SelectNext(QWidget* current, bool forward)
{
    if (!current)
        current = ActiveControl();
    if (!current)
        current = this;
    QWidget* w = current;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == current)
            return;
        if (w->window() != this || !dynamic_cast<ui::Container*>(w->parentWidget()))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
            ui::SetFocusTo(w);
            return;
        }
    }
}

QWidget* TForm::FindComponent(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    return findChild<QWidget*>(name);
}

void TForm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TForm::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (!e->spontaneous())
        FormHide();
}

void TForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ui::Realign(this);
    FormResize();
}

void TForm::paintEvent(QPaintEvent* e)
{
    FormPaint();
    QWidget::paintEvent(e);
}

void TForm::closeEvent(QCloseEvent* e)
{
    // Our own close logic decides; Qt must not hide the window by itself.
    e->ignore();
    Close();
}

void TForm::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm::keyPressEvent(QKeyEvent* e)
{
    // Keys no control took arrive here; F1 from a plain Qt widget too.
    if (e->key() == Qt::Key_F1) {
        HelpRequested();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm::HelpRequested()
{
    int context = ui::EffectiveHelpContext(focusWidget());
    if (context == 0)
        context = HelpContext();
    ui::InvokeHelp(helpFile_, context);
}
