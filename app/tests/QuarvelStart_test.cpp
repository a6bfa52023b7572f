// quarvel's start: the menu comes up without the chart window and before
// the topics register themselves; both are there as soon as a topic opens,
// so that the topic and its charts can show.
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
    // The topics register themselves with the first one opened; every
    // button leads somewhere from the start.
    for (const char* caption : {"Absatz", "Beschaffung", "Finanzierung", "Investition", "Kostenrechnung",
                                "Produktion", "Rechnungswesen", "Wirtschaftsmathematik", "Vernaxis",
                                "Entscheidungstabelle", "Gewinnverteilung", "Drucker einrichten"})
        EXPECT_TRUE(AboutBox->ButtonByCaption(QString::fromUtf8(caption))->isEnabled()) << caption;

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
