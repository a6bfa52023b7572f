// Every file kind the procurement form saves: evaluated, saved, opened in a
// fresh form, every output screen shows the figures it showed before.
#include "procurement/Besch.h"
#include "procurement/Beschaffung.h"
#include "procurement/tests/BeschFormFixture.h"

#include "shell/TopicState.h"
#include "testsupport/TopicFormFixture.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testsupport/PrintQString.h"

namespace {

using testing_ui::processEvents;

// The figures of one output screen: its title lines, then its grid rows or
// the texts of its sheet.
using RoundTripScreen = QStringList;
using RoundTripScreens = QList<RoundTripScreen>;

// One line of the material entry: its name, consumption and price as typed, decimals with a comma.
struct RoundTripMaterial {
    const char* name;
    const char* consumption;
    const char* price;
};

// One article of the key-figure entry: the texts of fields 1 … 11 (empty:
// the field is left as the entry shows it).
using RoundTripArticle = std::array<const char*, 11>;

// A case with materials saves and opens a material file, and one without materials a key-figure
// file; the defaults are the group items used when a case names none.
struct RoundTripCase {
    const char* what;
    const char* file;
    QList<RoundTripMaterial> materials = {};  // a material file
    // A key-figure file: the items of the material, stock, Wareneinsatz
    // and overhead groups, the rate ("" none), the articles.
    int unitItem = 0, stockItem = 1, goodsItem = 0, overheadItem = 2;
    const char* rate = "";
    QList<RoundTripArticle> articles = {};
};

class BeschFileRoundTrip : public testsupport::TopicFormFixture<TFormBeschaffung> {
protected:
    BeschFileRoundTrip()
        : TopicFormFixture(RegisterBeschaffung, FormBeschaffung, BeschQuitConfirmed)
    {}

    // The temporary folder must exist before the data folder is pointed at it.
    void SetUp() override
    {
        TopicFormFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        useDataDir();
    }

    // The form is pointed at the temporary folder, and the ABC subfolder that the material cases
    // save into is created in it. This runs again after each new form, since a new form brings new
    // topic values.
    void useDataDir()
    {
        Besch.BeschDataDir = dir.path();
        QDir().mkpath(dir.filePath(QStringLiteral("ABC")));
    }

    // The form goes and every topic value with it; a new one comes, as in a
    // new session of the program.
    void freshForm()
    {
        beschtest::RenewBeschForm(form);
        useDataDir();
    }

    QString path(const RoundTripCase& c) const { return dir.filePath(QString::fromLatin1(c.file)); }

    // Choosing an item of the ABC group starts its action. In this test item 1 starts a new entry,
    // item 2 opens a file and item 7 shows the list. The pending events let that action finish.
    void chooseAbc(int item)
    {
        form->RadioGroupABC->SetItemIndex(item);
        processEvents();
    }

    // The file name and the yes answer are scripted before the entry starts. Each material but the
    // last is confirmed with OK, and the last with Ende, which must close the entry panel.
    void saveMaterials(const RoundTripCase& c)
    {
        ui::DialogScript script;
        form->ButtonABC->Click();
        script.fileName(path(c)).yes();
        chooseAbc(1);
        ASSERT_TRUE(form->PanelSatz->isVisible());
        for (int i = 0; i < c.materials.size(); ++i) {
            form->Edit1Satz->SetText(QString::fromUtf8(c.materials[i].name));
            form->Edit2Satz->SetText(QString::fromUtf8(c.materials[i].consumption));
            form->Edit3Satz->SetText(QString::fromUtf8(c.materials[i].price));
            (i + 1 < c.materials.size() ? form->BitBtnSatzOk : form->BitBtnSatzEnde)->Click();
        }
        ASSERT_FALSE(form->PanelSatz->isVisible());
    }

    // Opening a material file must end with its confirmation message.
    void openMaterials(const RoundTripCase& c)
    {
        ui::DialogScript script;
        form->ButtonABC->Click();
        script.fileName(path(c));
        chooseAbc(2);
        EXPECT_EQ(script.last().text, "Datei wurde geöffnet!");
    }

    // The whole list, the three groups and the summary, each as shown.
    RoundTripScreens abcScreens()
    {
        RoundTripScreens screens;
        ui::DialogScript script;  // nothing may be asked
        // A screen is read as its two captions followed by every grid row, with the cells joined
        // by '|'.
        auto grid = [this] {
            RoundTripScreen s = {form->LabelAusgabe->Caption(), form->LabelAnteil->Caption()};
            for (int r = 0; r < form->StringGrid->RowCount(); ++r)
                s << form->StringGrid->Rows(r).join(u'|');
            return s;
        };
        chooseAbc(7);
        screens << grid();
        form->ButtonDetail->Click();
        for (TButton* group : {form->ButtonA, form->ButtonB, form->ButtonC}) {
            group->Click();
            screens << grid();
        }
        // The summary is drawn on the sheet rather than in the grid, so its text drawing is
        // recorded. The old record is cleared first, so only this drawing counts.
        form->BlattABC->Canvas().SetRecording(true);
        form->BlattABC->Canvas().ClearRecord();
        form->ButtonZusammen->Click();
        RoundTripScreen sheet;
        for (const ui::CanvasOp& op : form->BlattABC->Canvas().Record())
            if (op.Kind == ui::CanvasOpKind::Text || op.Kind == ui::CanvasOpKind::TextRect)
                sheet << op.Text;
        form->BlattABC->Canvas().SetRecording(false);
        EXPECT_FALSE(sheet.isEmpty());
        screens << sheet;
        EXPECT_TRUE(script.shown().isEmpty()) << script.texts().join(u'|').toStdString();
        return screens;
    }

    // The four unit, stock, goods and overhead groups are set before the data entry. The spin edit
    // gives the number of articles to enter.
    void saveKeyFigures(const RoundTripCase& c)
    {
        ui::DialogScript script;
        form->ButtonKennzahlen->Click();
        form->RadioGroupMaterial->SetItemIndex(c.unitItem);
        form->RadioGroupKennzahlBestand->SetItemIndex(c.stockItem);
        form->RadioGroupKennzahlWarenEinsatz->SetItemIndex(c.goodsItem);
        form->RadioGroupKennzahlHaKosten->SetItemIndex(c.overheadItem);
        // With a rate, the input answer is scripted before item 0 of the rate group is chosen,
        // because choosing it asks for the rate; an empty rate leaves the group and the script
        // alone.
        if (*c.rate) {
            script.input(QString::fromUtf8(c.rate));
            form->RadioGroupKennzahlZins->SetItemIndex(0);
        }
        form->SpinEditKennzahl->SetValue(int(c.articles.size()));
        form->BitBtnKennzahlDaten->Click();
        ASSERT_TRUE(form->PanelKennzahlPerioden->Visible());
        for (int a = 0; a < c.articles.size(); ++a) {
            // An empty text leaves that field as the entry shows it.
            for (int f = 1; f <= 11; ++f)
                if (*c.articles[a][f - 1])
                    form->KennzahlEdit(f)->SetText(QString::fromUtf8(c.articles[a][f - 1]));
            (a + 1 < c.articles.size() ? form->BitBtnKennzahlVor : form->BitBtnKennzahlOK)->Click();
        }
        ASSERT_FALSE(form->PanelKennzahlPerioden->Visible())
            << script.texts().join(u'|').toStdString();
        // BitBtnKennzahl is pressed before saving, as it also is after opening, so both paths read
        // the output from the same state.
        form->BitBtnKennzahl->Click();
        script.fileName(path(c));
        form->BitBtnKennzahlSpeichern->Click();
    }

    // After opening, exactly one dialog may have been shown, and that must be the open dialog; any
    // message would fail the count.
    void openKeyFigures(const RoundTripCase& c)
    {
        ui::DialogScript script;
        form->ButtonKennzahlen->Click();
        script.fileName(path(c));
        form->BitBtnKennzahlDatei->Click();
        EXPECT_EQ(script.last().kind, ui::DialogKind::Open);
        form->BitBtnKennzahl->Click();
        EXPECT_EQ(script.shown().size(), 1) << script.texts().join(u'|').toStdString();
    }

    // "Lager" and "Wirtschaftlichkeit" with the rate line over them.
    RoundTripScreens keyFigureScreens()
    {
        RoundTripScreens screens;
        auto grid = [this] {
            // A hidden rate label is read as an empty string, so a case without a rate compares
            // the same before and after.
            RoundTripScreen s = {form->PanelStringGridTitel->Caption(),
                                 form->LabelKennzahlAus1->Visible()
                                     ? form->LabelKennzahlAus1->Caption()
                                     : QString()};
            for (int r = 0; r < form->StringGrid->RowCount(); ++r)
                s << form->StringGrid->Rows(r).join(u'|');
            return s;
        };
        form->BitBtnUmschlag->Click();
        screens << grid();
        form->BitBtnEinsatz->Click();
        screens << grid();
        return screens;
    }

    void save(const RoundTripCase& c)
    {
        if (c.materials.isEmpty())
            saveKeyFigures(c);
        else
            saveMaterials(c);
    }
    void open(const RoundTripCase& c)
    {
        if (c.materials.isEmpty())
            openKeyFigures(c);
        else
            openMaterials(c);
    }
    RoundTripScreens screens(const RoundTripCase& c)
    {
        return c.materials.isEmpty() ? keyFigureScreens() : abcScreens();
    }

    // The temporary folder is used by every form created in one test, so files saved by one form
    // can be opened by the next.
    QTemporaryDir dir;
};

TEST_F(BeschFileRoundTrip, EveryOutputScreenShowsTheSavedFiguresAfterOpening)
{
    // Decimals are typed with a comma, as the entry takes them.
    const RoundTripCase cases[] = {
        {.what = "material file of six materials",
         .file = "ABC/lager.abc",
         .materials = {{"Blech", "10", "5"},
                       {"Schraube", "10", "3"},
                       {"Mutter", "10", "1"},
                       {"Öl", "10", "0,5"},
                       {"Draht", "10", "0,3"},
                       {"Stift", "10", "0,2"}}},
        {.what = "material file of fifteen materials, decimals and long names",
         .file = "ABC/voll.abc",
         .materials = {{"Stahlblech 2 mm verzinkt", "1500", "2,5"},
                       {"Kupferdraht", "12000", "0,07"},
                       {"Gehäuse", "80", "112,4"},
                       {"Dichtung", "25000", "0,01"},
                       {"Motor", "20", "350"},
                       {"Kabel", "900", "1,15"},
                       {"Schalter", "400", "3,75"},
                       {"Lager", "160", "18,2"},
                       {"Welle", "60", "44,9"},
                       {"Farbe", "300", "6,4"},
                       {"Schraube M6", "40000", "0,02"},
                       {"Scheibe", "40000", "0,005"},
                       {"Platine", "75", "62,5"},
                       {"Griff", "500", "1,8"},
                       {"Etikett", "5000", "0,03"}}},
        {.what = "key figures in money, overhead amount, rate",
         .file = "geld.lkz",
         .overheadItem = 0,
         .rate = "9",
         .articles = {{"", "", "200", "1800", "", "", "", "", "180", "", "5"}}},
        {.what = "key figures of three articles, overhead in percent, no rate",
         .file = "prozent.lkz",
         .overheadItem = 1,
         .articles = {{"", "", "250", "2000", "", "", "", "", "", "12,5", "4"},
                      {"", "", "400", "2400", "", "", "", "", "", "20", "6"},
                      {"", "", "125,5", "900", "", "", "", "", "", "7", "3"}}},
        {.what = "key figures in quantity units from the turnover",
         .file = "umschlag.lkz",
         .unitItem = 1,
         .goodsItem = 2,
         .articles = {{"", "", "300", "", "", "", "", "6", "", "", ""},
                      {"", "", "80", "", "", "", "", "4,5", "", "", ""}}},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.what);
        save(c);
        // A fatal assertion inside a helper only leaves that helper, so the test checks for it
        // here and stops.
        if (HasFatalFailure())
            return;
        const RoundTripScreens before = screens(c);
        ASSERT_FALSE(before.isEmpty());
        freshForm();
        open(c);
        EXPECT_EQ(screens(c), before);
        // And over the case just opened, in the same form.
        open(c);
        EXPECT_EQ(screens(c), before);
        // Each case ends with a new form, so the next case starts without the figures of this one.
        freshForm();
    }
}

}  // namespace
