// quarvel's start: the menu comes up without the chart window, which is
// there as soon as a topic opens, so that the topic's charts can show.
#include "app/QuarvelStart.h"

#include "shell/diagramme.h"
#include "shell/menue.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

#include "testsupport/CleanState.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class QuarvelStartTest : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        oldDir_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    }
    void TearDown() override
    {
        delete AboutBox;
        delete FormDiagramm;
        FormDiagramm = nullptr;
        QDir::setCurrent(oldDir_);
        CleanState::TearDown();
    }

    QTemporaryDir dir_;
    QString oldDir_;
};

}  // namespace

TEST_F(QuarvelStartTest, ChartWindowComesWithTheFirstTopic)
{
    ui::DialogScript script;
    StartQuarvel();
    ASSERT_NE(AboutBox, nullptr);
    EXPECT_TRUE(AboutBox->isVisible());
    EXPECT_EQ(FormDiagramm, nullptr) << "the menu comes up without the chart window";

    bool chartWindowDuringTopic = false;
    QTimer::singleShot(0, [&] {
        chartWindowDuringTopic = FormDiagramm && !FormDiagramm->isVisible();
        script.yes();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* topic = dynamic_cast<TForm*>(w);
                topic && topic != AboutBox && topic->isVisible())
                topic->Close();
    });
    AboutBox->ButtonByCaption(QStringLiteral("Wirtschaftsmathematik"))->click();
    EXPECT_TRUE(chartWindowDuringTopic) << "hidden and ready while the topic runs";
    EXPECT_TRUE(AboutBox->isVisible());
}
