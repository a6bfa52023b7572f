#pragma once
// TForm: the base of every window of the program. A form is a top-level
// widget whose controls are children placed at pixel positions or aligned
// (see ui/ControlsBase.h). The widget's own size is the client area.
//
// Event handlers are virtual methods named as the forms name them
// (FormCreate, FormShow, FormClose, ...); each default runs the matching
// std::function (OnCreate, OnShow, ...) so that code outside a form class
// can hook a form too.
//
// Create a form with CreateForm<TFormX>(...): it constructs the form (the
// constructor builds the controls) and then runs FormCreate once.

#include "ui/ControlsBase.h"
#include "ui/Dialogs.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <utility>

class QEventLoop;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

namespace ui {

// Help viewer used by F1 (the form's help file and the context of the
// focused control): ShowHelp of ui/Help.h, nothing for context 0. Tests
// install a recorder; nullptr restores the viewer.
using HelpHandler = std::function<void(const QString& helpFile, int context)>;
void SetHelpHandler(HelpHandler handler);
void InvokeHelp(const QString& helpFile, int context);

// The small-screen rule of the topic forms: on a screen narrower than 800
// or lower than 600 pixels the client area and the controls are scaled by
// m/d, the smaller of screen width / 800 and screen height / 600 (integer
// arithmetic, product first). On a larger screen nothing changes.
struct SmallScreenFit {
    bool applies = false;
    QSize client;       // new client size
    int scaleM = 1;     // controls scale by scaleM / scaleD
    int scaleD = 1;
};
SmallScreenFit SmallScreenRule(QSize screen, QSize client);

// Size of the primary screen in pixels.
QSize ScreenSize();

}  // namespace ui

class TForm : public TControlOf<QWidget>, public ui::Container {
public:
    explicit TForm(QWidget* owner = nullptr);
    ~TForm() override;

    // Runs FormCreate once; CreateForm calls it after construction.
    void Create();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientWidth(int w) { SetWidth(w); }
    void SetClientHeight(int h) { SetHeight(h); }

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    // Applied when the form is shown (poScreenCenter centres it on the screen;
    // poDesigned keeps Left/Top, so SetLeft(0), SetTop(0) gives top-left).
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState s);

    QString HelpFile() const { return helpFile_; }
    void SetHelpFile(const QString& file) { helpFile_ = file; }

    // With KeyPreview on, FormKeyPress / FormKeyDown see every key typed into
    // one of the form's controls before the control's own handlers.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

    // Show brings the form to the front; Hide hides it (a modal form stays
    // modal while hidden: its ShowModal returns only when it is closed).
    void Show();
    void Hide();
    // Close asks FormCloseQuery and FormClose. A modal form closes after the
    // running handler returns (its modal result becomes mrCancel when none
    // is set), as setting a modal result does.
    void Close();

    // Shows the form and runs a local event loop until the form is closed or
    // a modal result is set. Other windows stay usable (no application-wide
    // modality): the chart window shown from a modal topic form must work.
    ui::TModalResult ShowModal();
    bool IsModal() const { return loop_ != nullptr; }
    ui::TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(ui::TModalResult r);

    // Scales the controls' positions, sizes and fonts by m/d.
    void ScaleBy(int m, int d);
    // Applies the small-screen rule for a screen of this size; true when the
    // form was resized and scaled.
    bool FitSmallScreen(QSize screen);

    // The control that has (or last had) the focus inside the form.
    QWidget* ActiveControl() const;
    // Moves the focus to the next (previous) control in creation order that
    // is visible, enabled and takes focus by Tab; wraps around.
    void SelectNext(QWidget* current, bool forward = true);
    // A child control by name, nullptr when there is none.
    QWidget* FindComponent(const QString& name) const;
    template <class T>
    T* Find(const QString& name) const { return dynamic_cast<T*>(FindComponent(name)); }

    // --- handlers -----------------------------------------------------------
    virtual void FormCreate() { if (OnCreate) OnCreate(); }
    virtual void FormShow() { if (OnShow) OnShow(); }
    virtual void FormActivate() { if (OnActivate) OnActivate(); }
    virtual void FormHide() { if (OnHide) OnHide(); }
    virtual void FormResize() { if (OnResize) OnResize(); }
    // action starts as caHide; caNone keeps the form open, caFree releases it.
    virtual void FormClose(TCloseAction& action) { if (OnClose) OnClose(action); }
    // Setting canClose to false refuses the close.
    virtual void FormCloseQuery(bool& canClose) { if (OnCloseQuery) OnCloseQuery(canClose); }
    virtual void FormKeyPress(QChar& key) { if (OnKeyPress) OnKeyPress(key); }
    virtual void FormKeyDown(int& key, TShiftState shift) { if (OnKeyDown) OnKeyDown(key, shift); }

    // Runs before each repaint of the form.
    virtual void FormPaint() { if (OnPaint) OnPaint(); }

    TNotifyEvent OnCreate, OnShow, OnActivate, OnHide, OnPaint;  // OnResize: TControlOf
    std::function<void(TCloseAction&)> OnClose;
    std::function<void(bool&)> OnCloseQuery;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;

    // F1: the help viewer with the form's help file and the context of the
    // focused control (or of the nearest container that has one). A window
    // whose help depends on more than that (the chart windows) overrides it.
    virtual void HelpRequested();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void showMaximizedOnScreen();
    void scheduleModalClose();
    void tryModalClose();
    // FormCloseQuery and FormClose; returns the action (caNone: stay).
    TCloseAction askClose();

    bool created_ = false;
    bool shownOnce_ = false;
    bool keyPreview_ = false;
    bool closing_ = false;
    bool modalCloseQueued_ = false;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    QString helpFile_;
    ui::TModalResult modalResult_ = ui::mrNone;
    TCloseAction modalAction_ = caHide;
    QEventLoop* loop_ = nullptr;
};

// Constructs a form and runs its FormCreate, as the application object
// creates forms.
template <class F, class... Args>
F* CreateForm(Args&&... args)
{
    F* form = new F(std::forward<Args>(args)...);
    form->Create();
    return form;
}
