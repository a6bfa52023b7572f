#include "shell/ChartWindowBase.h"

#include "rtl/Format.h"
#include "rtl/SaveFile.h"
#include "shell/drucken.h"
#include "ui/ControlBuilders.h"

#include <QBuffer>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>
#include <initializer_list>

namespace {

TSpeedButton* chartTitleButton(QWidget* parent, const QString& name, int left, const QString& hint,
                               QStyle::StandardPixmap glyph)
{
    return ui::NewSpeedButton(parent, name, left, 1, 23, hint, ui::StandardIcon(glyph));
}

}  // namespace

TChartWindowBase::TChartWindowBase(QWidget* owner) : TForm(owner)
{
    SetFontName(QStringLiteral("Arial"));
    SetFontPixelSize(11);
    SetFontBold(true);

    PanelDiagrammTitel = ui::NewPanel(this, QStringLiteral("PanelDiagrammTitel"), alTop, 25);
    PanelDiagrammTitel->SetCaption(QStringLiteral("PanelDiagrammTitel"));
    PanelDiagrammTitel->OnResize = [this] { placeTitleButtons(); };

    QWidget* t = PanelDiagrammTitel;
    SpeedButtonzurueck =
        chartTitleButton(t, QStringLiteral("SpeedButtonzurueck"), 2,
                         QStringLiteral("Zurück zur Auswertung"), QStyle::SP_ArrowBack);
    SpeedButtonEnde =
        chartTitleButton(t, QStringLiteral("SpeedButtonEnde"), 27,
                         QStringLiteral("Zurück zum Hauptmenü"), QStyle::SP_DialogCloseButton);
    SpeedButtonHelp =
        chartTitleButton(t, QStringLiteral("SpeedButtonHelp"), 52,
                         QStringLiteral("Hilfe zum aktuellen Thema"), QStyle::SP_DialogHelpButton);
    ui::MarkHelpButton(SpeedButtonHelp);
    BitBtnSpeichern = ui::NewControl<TBitBtn>(t, QStringLiteral("BitBtnSpeichern"));
    BitBtnSpeichern->SetHint(QStringLiteral("Als Datei speichern"));
    BitBtnSpeichern->SetGlyph(ui::StandardIcon(QStyle::SP_DialogSaveButton));
    BitBtnKopie = ui::NewControl<TBitBtn>(t, QStringLiteral("BitBtnKopie"));
    BitBtnKopie->SetHint(QStringLiteral("In Zwischenablage speichern"));
    BitBtnKopie->SetGlyph(ui::StandardIcon(QStyle::SP_FileDialogContentsView));
    SpeedButtonDrucken = ui::NewButton<TSpeedButton>(t, QStringLiteral("SpeedButtonDrucken"),
                                                     QStringLiteral("Drucken"), 0, 1, 60, 23);
    SpeedButtonDrucken->SetHint(QStringLiteral("Ausdrucken"));
    for (TBitBtn* b : {BitBtnSpeichern, BitBtnKopie})
        b->SetBounds(0, 1, 30, 23);

    SaveDialog.DefaultExt = QStringLiteral("bmp");
    // The dialog adds the pattern to the description itself.
    SaveDialog.Filter = QStringLiteral("Bitmap|*.bmp");

    SpeedButtonDrucken->OnClick = [this] { SpeedButtonDruckenClick(); };
    BitBtnKopie->OnClick = [this] { BitBtnKopieClick(); };
    BitBtnSpeichern->OnClick = [this] { BitBtnSpeichernClick(); };
    placeTitleButtons();
}

void TChartWindowBase::BuildSheetArea()
{
    StatusBarDia = ui::NewControl<TStatusBar>(this, QStringLiteral("StatusBarDia"));
    StatusBarDia->AddPanel(50, QStringLiteral("x-Wert   "), taCenter);
    StatusBarDia->AddPanel(100);
    StatusBarDia->AddPanel(50, QStringLiteral("  y-Wert      "), taCenter);
    StatusBarDia->AddPanel(100);
    StatusBarDia->AddPanel(50);
    StatusBarDia->setMouseTracking(true);
    StatusBarDia->installEventFilter(this);
    fitStatusPanels();

    PanelBlatt = ui::NewPanel(this, QStringLiteral("PanelBlatt"), alClient);
    PanelBlatt->SetCaption(QStringLiteral("Bitte Grafik auswählen! "));
    PanelBlatt->SetColor(Qt::white);
    Blatt = new TBlatt(PanelBlatt);
    Blatt->setObjectName(QStringLiteral("Blatt"));
    Blatt->setCursor(Qt::CrossCursor);
    ui::SetAlign(Blatt, alClient);
    Blatt->OnMouseMove = [this](int x, int y) { BlattMouseMove(x, y); };
    PanelBlatt->OnResize = [this] { PanelBlattResize(); };
}

void TChartWindowBase::HelpRequested()
{
    SpeedButtonHelp->Click();
}

void TChartWindowBase::FormShow()
{
    TForm::FormShow();
    Panel1MouseMove();
    // Not the picture-save button, where Enter would open a file dialog.
    SpeedButtonzurueck->setFocus(Qt::OtherFocusReason);
}

void TChartWindowBase::keyPressEvent(QKeyEvent* e)
{
    // Escape goes back, wherever the focus stands (no control takes it).
    if (e->key() == Qt::Key_Escape) {
        SpeedButtonzurueck->Click();
        return;
    }
    TForm::keyPressEvent(e);
}

void TChartWindowBase::FormActivate()
{
    PanelBlatt->Show();
    Blatt->show();
    TForm::FormActivate();
}

void TChartWindowBase::FormResize()
{
    anpassen();
    TForm::FormResize();
}

void TChartWindowBase::PanelBlattResize()
{
    anpassen();
}

// The caption panels are as wide as their texts at the current font (the
// font grows with the screen), the value panels as wide as "%12.2f" of
// twelve digits; never narrower than designed.
void TChartWindowBase::fitStatusPanels()
{
    const QFontMetrics metrics(StatusBarDia->font());
    const int framing = 8;  // the panel's frame and text inset
    const auto fit = [&](int panel, int designWidth, const QString& widest) {
        StatusBarDia->SetPanelWidth(
            panel, std::max(designWidth, metrics.horizontalAdvance(widest) + framing));
    };
    const QString value(12, u'0');
    fit(0, 50, StatusBarDia->PanelText(0));
    fit(1, 100, value);
    fit(2, 50, StatusBarDia->PanelText(2));
    fit(3, 100, value);
}

// The file and print buttons stay at the right end of the title panel.
void TChartWindowBase::placeTitleButtons()
{
    int right = PanelDiagrammTitel->width() - 4;
    for (QWidget* b :
         std::initializer_list<QWidget*>{SpeedButtonDrucken, BitBtnKopie, BitBtnSpeichern}) {
        if (!b)
            return;
        right -= b->width();
        b->move(right, b->y());
        right -= 4;
    }
}

// The window is maximised right after, so the controls never outgrow it the
// way they could on a form of its own size.
void TChartWindowBase::FitToScreen(QSize screen)
{
    if (screen.width() < 800 || screen.height() < 600) {
        resize(screen.width() * width() / 800, screen.height() * height() / 600);
        ScaleBy(screen.width(), 800);
        fitStatusPanels();
    }
    SetLeft(0);
    SetTop(0);
    SetWindowState(wsMaximized);
}

void TChartWindowBase::SpeedButtonDruckenClick()
{
    // The print is named after the window's title panel; where that stays
    // blank (the game program's), after the chart's own title.
    const QString panel = PanelDiagrammTitel->Caption();
    PrintPicture(Blatt->Picture(), panel.trimmed().isEmpty() ? Blatt->LastTitle() : panel);
}

void TChartWindowBase::BitBtnKopieClick()
{
    QGuiApplication::clipboard()->setImage(Blatt->Picture());
}

void TChartWindowBase::BitBtnSpeichernClick()
{
    if (!SaveDialog.Execute())
        return;
    // Written beside the old file and swapped in: a failure keeps the old one.
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    if (!Blatt->Picture().save(&buffer, "BMP") || !rtl::WriteFileBytes(SaveDialog.FileName, bitmap))
        ui::ShowError(QStringLiteral("Die Datei ") + SaveDialog.FileName +
                      QStringLiteral(" konnte nicht gespeichert werden."));
}

// The values under the mouse by the scale of the half it is over (a
// two-half chart has one scale each); nothing where no axes were drawn.
void TChartWindowBase::BlattMouseMove(int x, int y)
{
    if (!Blatt->AxesDrawn)
        return;
    double wx = 0, wy = 0;
    if (!Blatt->ReadOut(x, y, wx, wy)) {
        Panel1MouseMove();
        return;
    }
    // Read as every amount of the programs: with thousands points.
    showReadout(1, rtl::Format(QStringLiteral("%12.2n"), {wx}));
    showReadout(3, rtl::Format(QStringLiteral("%12.2n"), {wy}));
}

// A value wider than its panel (13 digits and more) widens it.
void TChartWindowBase::showReadout(int panel, const QString& text)
{
    const int need = QFontMetrics(StatusBarDia->font()).horizontalAdvance(text) + 8;
    if (StatusBarDia->PanelWidth(panel) < need)
        StatusBarDia->SetPanelWidth(panel, need);
    StatusBarDia->SetPanelText(panel, text);
}

void TChartWindowBase::Panel1MouseMove()
{
    StatusBarDia->SetPanelText(1, QStringLiteral(" "));
    StatusBarDia->SetPanelText(3, QStringLiteral(" "));
}

bool TChartWindowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (StatusBarDia && watched == StatusBarDia && event->type() == QEvent::MouseMove)
        Panel1MouseMove();
    if (StatusBarDia && watched == StatusBarDia && event->type() == QEvent::FontChange)
        fitStatusPanels();
    return TForm::eventFilter(watched, event);
}
