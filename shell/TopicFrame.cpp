/*
 * Builds the shared frame of every topic form: its look and design size, the three top-bar picture
 * buttons, the memo, the result grid and the sheet panel, and the program folders read from the
 * menu. Each builder creates its controls as children of the parent it is given.
 */
#include "shell/TopicFrame.h"

#include "shell/Kurs03.h"
#include "shell/menue.h"
#include "ui/ControlBuilders.h"
#include "ui/FieldLeftForClick.h"

namespace {

// Client size every topic form is set to before it is shown.
constexpr int kTopicDesignWidth = 792;
constexpr int kTopicDesignHeight = 540;

}  // namespace

void SetUpTopicForm(TForm& form, const QString& name, const QString& caption, int helpContext)
{
    form.SetName(name);
    form.SetCaption(caption);
    form.SetFontName(QStringLiteral("Arial"));
    form.SetFontPixelSize(11);
    form.SetFontBold(true);
    form.resize(kTopicDesignWidth, kTopicDesignHeight);
    form.SetHelpContext(helpContext);
}

QString TopicDataDir()
{
    // Without the menu (AboutBox null) both folder functions answer an empty string.
    return AboutBox ? AboutBox->DataDir : QString();
}

QString TopicProgramDir()
{
    return AboutBox ? AboutBox->ProgramDir : QString();
}

void NewTopicBarButtons(QWidget* bar, const TopicBarLayout& layout, const TopicBarButton& leave,
                        const TopicBarButton& help, TSpeedButton*& exercises,
                        std::function<void()> onExercises)
{
    ui::MarkTopBar(bar);
    // The exercises button is described here, so callers only hand in where it is stored and its
    // click.
    const TopicBarButton third{
        exercises, QStringLiteral("SpeedButton3"),
        QStringLiteral("Hilfe zur Bearbeitung von Aufgaben zum aktuellen Thema"),
        std::move(onExercises)};
    // Icons in the loop's order: back arrow for leave, help, then question mark.
    const QStyle::StandardPixmap icons[] = {QStyle::SP_ArrowBack, QStyle::SP_DialogHelpButton,
                                            QStyle::SP_MessageBoxQuestion};
    int index = 0;
    for (const TopicBarButton* b : {&leave, &help, &third}) {
        // x = left + index * step: on kTallTopicBar the three buttons stand at 6, 36 and 66.
        b->button = ui::NewSpeedButton(bar, b->name, layout.left + index * layout.step, layout.top,
                                       layout.size, b->hint, ui::StandardIcon(icons[index]));
        b->button->OnClick = b->onClick;
        // The help and exercises buttons get the help mark; the leave button does not.
        if (index > 0)
            ui::MarkHelpButton(b->button);
        ++index;
    }
    ui::ClickTakesNoField(leave.button);
}

TMemo* NewTopicMemo(QWidget* form, std::function<void()> onClick, bool centred)
{
    auto* memo = new TMemo(form);
    memo->SetName(QStringLiteral("Memo"));
    if (centred)
        memo->SetAlignment(taCenter);
    memo->SetScrollBars(ssVertical);
    memo->SetReadOnly(true);
    memo->SetAlign(alClient);
    memo->OnClick = std::move(onClick);
    memo->Hide();
    return memo;
}

TStringGrid* NewResultGrid(QWidget* panel)
{
    auto* grid = new TStringGrid(panel);
    grid->SetName(QStringLiteral("StringGrid"));
    // Every row is 21 pixels high, as the result grid's design needs.
    grid->SetDefaultRowHeight(21);
    grid->SetAlign(alClient);
    return grid;
}

TBlatt* NewSheetPanel(QWidget* parent, TPanel*& panel, const QString& panelName, TAlign align,
                      int height, const QString& sheetName)
{
    panel = ui::NewPanel(parent, panelName, align, height);
    panel->SetColor(Qt::white);
    auto* sheet = new TBlatt(panel);
    sheet->setObjectName(sheetName);
    ui::SetAlign(sheet, alClient);
    // The panel stays hidden until the form shows it.
    panel->Hide();
    return sheet;
}
