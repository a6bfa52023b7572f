// Every topic form, as the menu opens it, on the smallest screens the
// forms are laid out for: 1024 x 768 and 800 x 600 (no scaling there, the
// small-screen rule starts below 800 x 600; the form fills the screen).
// What the readability audit finds is reported like in every widget test.
#include "app/tests/TopicForm.h"
#include "costs/Absatz.h"
#include "costs/Kostenrechnung.h"
#include "costs/Produktion.h"
#include "costs/U_Kosten1.h"
#include "costs/U_Produkt.h"
#include "costs/absatz1.h"
#include "costs/absatzmittler.h"
#include "distribution/Entscheidungstabelle.h"
#include "distribution/F_AG.h"
#include "distribution/Gewinnverteilung.h"
#include "distribution/U_Etabelle.h"
#include "distribution/U_netz.h"
#include "distribution/Vernaxis.h"
#include "distribution/vernaxis.h"
#include "finance/Finanzierung.h"
#include "finance/Investition.h"
#include "finance/Rechnungswesen.h"
#include "finance/U_Inv.h"
#include "finance/U_ReWe.h"
#include "finance/U_finanz.h"
#include "procurement/Besch.h"
#include "procurement/Beschaffung.h"
#include "rtl/Regional.h"
#include "shell/ReWeQuit.h"
#include "shell/diagramme.h"
#include "shell/initdruck.h"
#include "shell/menue.h"
#include "testsupport/CleanState.h"
#include "testsupport/ControlsTestSupport.h"
#include "testsupport/Readability.h"
#include "testsupport/StandByMenu.h"

#include <gtest/gtest.h>

QList<TopicForm> EveryTopicForm()
{
    return {
        topic("Absatz", RegisterAbsatz, FormAbsatz, AbsatzQuitConfirmed),
        topic("Beschaffung", RegisterBeschaffung, FormBeschaffung, BeschQuitConfirmed),
        topic("Finanzierung", RegisterFinanzierung, FormFinanz, FinanzQuitConfirmed),
        topic("Investition", RegisterInvestition, FormInv, ChartQuitConfirmed),
        topic("Kostenrechnung", RegisterKostenrechnung, FormKosten, ReWeQuitConfirmed),
        topic("Produktion", RegisterProduktion, FormProduktion, ChartQuitConfirmed),
        topic("Rechnungswesen", RegisterRechnungswesen, FormReWe, ReWeQuitConfirmed),
        MatheTopicForm(),
        topic("Drucker einrichten", RegisterPrinterSetup, FormDruckerInit, ChartQuitConfirmed),
        topic("Entscheidungstabelle", RegisterEntscheidungstabelle, FormETabelle,
              ETabelleQuitConfirmed),
        topic("Gewinnverteilung", RegisterGewinnverteilung, FormAG, AGQuitConfirmed),
        topic("Vernaxis", RegisterVernaxis, FormNetz, Netz.NetzQuitConfirmed),
    };
}

namespace {

class TopicScreens : public testsupport::CleanState {
protected:
    void SetUp() override
    {
        CleanState::SetUp();
        testsupport::WatchScreens(false);  // audited below, once per screen size
        menu = testsupport::NewStandByMenu();
    }
    void TearDown() override
    {
        delete FormDiagramm;
        FormDiagramm = nullptr;
        testsupport::DeleteStandByMenu(menu);
        CleanState::TearDown();
    }

    // The form's findings on a screen of this size, the size in the form's name.
    static QList<testsupport::Finding> audited(TForm* form, QSize screen)
    {
        testing_ui::showActive(form);
        form->setGeometry(QRect(QPoint(0, 0), screen));  // maximised on that screen
        testing_ui::processEvents();
        QList<testsupport::Finding> found = testsupport::AuditWindow(form, screen);
        for (testsupport::Finding& f : found)
            f.form += QStringLiteral(" at %1 x %2").arg(screen.width()).arg(screen.height());
        return found;
    }

    TAboutBox* menu = nullptr;
};

TEST_F(TopicScreens, EveryTopicFormIsAuditedAt1024x768And800x600)
{
    for (const TopicForm& t : EveryTopicForm()) {
        SCOPED_TRACE(t.name.toStdString());
        t.registerTopic();
        for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
            TForm* form = t.create();
            ASSERT_NE(form, nullptr);
            testsupport::Report(audited(form, screen));
            t.release();
        }
    }
}

}  // namespace
