/*
 * Drives the glomerular filtration window the way a user does and reads back what it shows. Text
 * goes into five fields, options are clicked or toggled through their accessible interface, and
 * the tests compare the rate, stage, dosing and risk boxes, the message line, the explanations and
 * the painted grid. DfgWindow supplies the finders and typing helpers, and suites derived from it
 * run tables of cases through the same window. Results must follow each change at once, so the
 * order of typing, erasing and choosing inside a test is part of what is tested.
 */
#include "forms/childwindow.h"
#include "forms/twips.h"
#include "tests/common/keytable.h"
#include "tests/common/listedlayout.h"
#include "tests/common/toolwindowfixture.h"
#include "tests/common/typography.h"
#include "tests/common/windowinput.h"
#include "tools/filtration/dfglayout.h"
#include "tools/filtration/dfgtexts.h"
#include "tools/filtration/engine/assessment.h"
#include "tools/filtration/engine/filtration.h"
#include "tools/filtration/engine/gfrfields.h"
#include "tools/filtration/engine/kdigo.h"
#include "tools/filtration/riskgrid.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::PrintTo;

using testing_support::frenchLocale;
using testing_support::LocaleGuard;
using testing_support::waitForFocus;

using gfr::Albuminuria;
using gfr::Stage;

// Common base of the window tests. The finders look a control up by object name at each call
// instead of keeping pointers, so after a reopening they find the controls of the window that is
// open then.
class DfgWindow : public testing_support::ToolWindowFixture
{
protected:
    DfgWindow()
        : ToolWindowFixture("mnuDFG", "frmDFG")
    {}

    // The index is the place in the window's order: 0 age, 1 creatinine, 2 albuminuria, 3 height,
    // 4 weight. field(2) therefore looks up "txtValeur(2)". The position of a text in fill() means
    // the same thing.
    QLineEdit *field(int i) const { return lineEdit(QStringLiteral("txtValeur(%1)").arg(i)); }
    // Several tests name a loop variable box as well; inside those loops the variable hides this
    // method, so a lookup by name has to be done outside them.
    QLineEdit *box(const char *name) const { return lineEdit(QString::fromUtf8(name)); }
    // r is the equation, in the order CKD-EPI 2009, CKD-EPI 2021, EKFC. stage() and the grid's
    // marks use the same order, so index 2 means EKFC in the three of them.
    QLineEdit *rate(int r) const { return box(dfglayout::RateBoxes[r].name); }
    QLineEdit *stage(int r) const { return box(dfglayout::StageBoxes[r].name); }
    // findChild gives null when no radio button has that name. Tests that take the name from a
    // table therefore assert the pointer before they use it, in DfgWorkedValues and DfgAssessed.
    QRadioButton *option(const char *name) const
    {
        return window->findChild<QRadioButton *>(QString::fromUtf8(name));
    }
    // Option1 is the sex, Option2 the unit of the creatinine, Option3 the unit of the albuminuria.
    // A new window has woman, µmol/l and mg/mmol chosen, and many tests count on that without
    // saying so: a case that clicks nothing is a woman's.
    QRadioButton *man() const { return option("Option1(0)"); }
    QRadioButton *woman() const { return option("Option1(1)"); }
    QRadioButton *micromoles() const { return option("Option2(0)"); }
    QRadioButton *milligrams() const { return option("Option2(1)"); }
    QRadioButton *perMillimole() const { return option("Option3(0)"); }
    QRadioButton *perGram() const { return option("Option3(1)"); }
    QLabel *message() const { return window->findChild<QLabel *>("lblMessage"); }
    RiskGrid *grid() const { return window->findChild<RiskGrid *>("picKDIGO"); }

    // Adds to what the field already holds: "8" and then "0" make 80. To replace a value, erase
    // first or use fill().
    void type(int i, const char *text) const
    {
        testing_support::typeText(field(i), QString::fromUtf8(text));
    }
    // The qualified call is needed because this method hides the fixture's erase; without the
    // class name the compiler would look no further than this int version and refuse the pointer.
    void erase(int i) const { ToolWindowFixture::erase(field(i)); }
    // The fields from the age on, each emptied first; nullptr leaves one as it is.
    void fill(std::initializer_list<const char *> texts) const
    {
        // Counts the places, skipped ones included, so that a nullptr leaves its field alone
        // without shifting the texts after it: {nullptr, nullptr, "13001"} changes the albuminuria
        // and nothing else.
        int i = 0;
        for (const char *text : texts) {
            // An empty string is not a skip: the field is erased and then nothing is typed, which
            // is how a test clears a field in the middle of a fill.
            if (text) {
                erase(i);
                type(i, text);
            }
            ++i;
        }
    }

    // The texts of a set of boxes, one per equation, in the window's order.
    QStringList texts(std::span<const DesignedControl> boxes) const
    {
        // The list has one entry per control of the table, empty boxes included, so expected lists
        // need an empty string where an equation gives nothing.
        QStringList shown;
        for (const DesignedControl &design : boxes)
            shown.append(box(design.name)->text());
        return shown;
    }
    // The three rates and stages as the boxes show them.
    QStringList shown() const
    {
        // Rate and stage alternate, which gives six texts: 2009's rate, 2009's stage, 2021's rate
        // and so on. The expected lists of WorkedRow must be written in that order.
        QStringList all;
        for (int r = 0; r < 3; ++r)
            all << rate(r)->text() << stage(r)->text();
        return all;
    }
    // Six empty texts match the six that shown() returns. A default QString compares equal to the
    // empty text of a line edit, so null and empty need no separate treatment.
    static QStringList nothing(int count = 6) { return QStringList(count, QString()); }

    // What a screen reader hears after a box's value, as its accessible interface gives it.
    static QString description(QWidget *w)
    {
        // Qt keeps the interface in its own cache, so it is not deleted here. A widget without one
        // gives an empty text, the same as a widget without a description; a test of emptiness
        // therefore means something once the same widget has been seen with a description, as in
        // EachResultSaysWhatItMeansToTheScreenReader.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(w);
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }
};

// --- Opening --------------------------------------------------------------------------------

TEST_F(DfgWindow, OpensEmptyAtItsPlaceWithMicromolesMilligramsPerMillimoleAndAWoman)
{
    EXPECT_EQ(window->windowTitle(), "Débit de filtration glomérulaire");
    // The place is kept in twips and the window in pixels, hence the conversion. The number
    // itself, 60 by 60 twips, is held by the layout table test.
    EXPECT_EQ(window->pos(), twipsPoint(dfglayout::Place.x(), dfglayout::Place.y()));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(field(i)->text().isEmpty()) << i;
    // Goes over the result boxes too. A search by type would pass if it found nothing, which is
    // why the five fields are also looked up by name just before.
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(message()->text().isEmpty());
    EXPECT_TRUE(micromoles()->isChecked());
    EXPECT_FALSE(milligrams()->isChecked());
    EXPECT_TRUE(perMillimole()->isChecked());
    EXPECT_FALSE(perGram()->isChecked());
    EXPECT_TRUE(woman()->isChecked());
    EXPECT_FALSE(man()->isChecked());
    EXPECT_EQ(micromoles()->text(), "µmol/l");
    EXPECT_EQ(milligrams()->text(), "mg/l");
    EXPECT_EQ(perMillimole()->text(), "mg/mmol");
    EXPECT_EQ(perGram()->text(), "mg/g");
    // Fatal on purpose, since the next line dereferences the grid.
    ASSERT_NE(grid(), nullptr);
    // Three empty optionals: the grid keeps one place per equation even when there is nothing to
    // mark, so the expected value is not an empty vector.
    EXPECT_EQ(grid()->marks(), std::vector<std::optional<RiskGrid::Mark>>(3));
    expectExplanation(DfgInstructions);
}

// Qt gives the keyboard focus to a widget only while its window is active, so the main window is
// activated and waited for first. The focus itself arrives through the event loop and is waited
// for too; checking at once could fail on a slow platform.
TEST_F(DfgWindow, FocusStartsInTheAgeField)
{
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    EXPECT_TRUE(waitForFocus(field(0)));
}

TEST_F(DfgWindow, LiesLeftOfTheExplanationWindow)
{
    ChildWindow *info = explanationWindow();
    ASSERT_NE(info, nullptr);
    // QRect::right() is the last column inside the rectangle, so two windows that just touch, with
    // right 99 and left 100, still satisfy the comparison.
    EXPECT_LT(window->geometry().right(), info->geometry().left());
}

// The controls where the window puts them, in twips inside their parent: the layout table, held
// to the listing by DfgLayoutTable.
std::vector<DesignedControl> dfgControls()
{
    namespace layout = dfglayout;
    // The tables of several controls and the single controls are joined in one list; a single one
    // is seen as a span of length one so that it can be joined like a table. A control added to a
    // table named here is taken along by itself, while a new single control also needs a line
    // here, or neither layout test will see it.
    return testing_support::joined({layout::FieldCaptions,
                                    layout::Fields,
                                    std::span(&layout::SexFrame, 1),
                                    layout::SexOptions,
                                    std::span(&layout::UnitFrame, 1),
                                    layout::UnitOptions,
                                    std::span(&layout::AlbuminUnitFrame, 1),
                                    layout::AlbuminUnitOptions,
                                    std::span(&layout::CategoryBox, 1),
                                    std::span(&layout::SurfaceCaption, 1),
                                    std::span(&layout::SurfaceBox, 1),
                                    layout::HelpButtons,
                                    std::span(&layout::Message, 1),
                                    layout::ColumnCaptions,
                                    layout::ResultCaptions,
                                    layout::RateBoxes,
                                    layout::StageBoxes,
                                    layout::DosingBoxes,
                                    std::span(&layout::AgreementBox, 1),
                                    std::span(&layout::RiskGrid, 1),
                                    layout::WordsCaptions,
                                    layout::WordsBoxes,
                                    layout::RiskBoxes,
                                    std::span(&layout::Legend, 1)});
}

// Compares the layout table with numbers written out by hand, without opening a window. Each place
// is x, y, width and height inside the parent: Option1(1) stands at x 1080 in Frame1, itself at
// 2580, and so at 3660 in the window. EveryControlHasItsNameCaptionAndPlace then compares the real
// controls with the same table, so a change of layout has to be made both in the table and in this
// list.
TEST(DfgLayoutTable, HoldsTheListedControlsAndPlaces)
{
    using testing_support::ControlRow;
    // The captions write the no-break space as an escape, because in an editor it looks the same
    // as a plain space and the comparison tells the two apart.
    testing_support::expectListedLayout(
        dfgControls(),
        {
            ControlRow{"Label1(0)", "Age\u00a0:", {120, 135, 1455, 255}},
            ControlRow{"txtValeur(0)", "", {1680, 90, 750, 300}},
            ControlRow{"Frame1", "", {2580, 90, 2460, 300}},
            ControlRow{"Option1(0)", "&Homme", {0, 15, 870, 270}},
            ControlRow{"Option1(1)", "&Femme", {1080, 15, 870, 270}},
            ControlRow{"cmdHelp(0)", "?", {6330, 60, 375, 375}},
            ControlRow{"Label1(1)", "Créatininémie\u00a0:", {120, 525, 1455, 255}},
            ControlRow{"txtValeur(1)", "", {1680, 480, 750, 300}},
            ControlRow{"Frame2", "", {2580, 480, 2460, 300}},
            ControlRow{"Option2(0)", "µmol/l", {0, 15, 870, 270}},
            ControlRow{"Option2(1)", "mg/l", {1080, 15, 870, 270}},
            ControlRow{"Label1(2)", "Albuminurie\u00a0:", {120, 915, 1455, 255}},
            ControlRow{"txtValeur(2)", "", {1680, 870, 750, 300}},
            ControlRow{"Frame3", "", {2580, 870, 2460, 300}},
            ControlRow{"Option3(0)", "mg/mmol", {0, 15, 1020, 270}},
            ControlRow{"Option3(1)", "mg/g", {1200, 15, 870, 270}},
            ControlRow{"txtCategorie", "", {5160, 840, 630, 360}},
            ControlRow{"Label1(3)", "Taille (cm)\u00a0:", {120, 1305, 1455, 255}},
            ControlRow{"txtValeur(3)", "", {1680, 1260, 750, 300}},
            ControlRow{"Label1(4)", "Poids (kg)\u00a0:", {2400, 1305, 1020, 255}},
            ControlRow{"txtValeur(4)", "", {3540, 1260, 750, 300}},
            ControlRow{"Label5", "Surface\u00a0:", {4320, 1305, 675, 255}},
            ControlRow{"txtSurface", "", {5100, 1230, 840, 360}},
            ControlRow{"cmdHelp(1)", "?", {6330, 1230, 375, 375}},
            ControlRow{"lblMessage", "", {120, 1650, 6600, 390}},
            ControlRow{"Label3(0)", "DFG estimé", {1800, 2130, 1800, 240}},
            ControlRow{"Label3(1)", "Stade", {3720, 2130, 660, 240}},
            ControlRow{"Label3(2)", "Désindexé, pour les doses", {4470, 2130, 2130, 240}},
            ControlRow{"Label2(0)", "CKD-EPI 2009\u00a0:", {240, 2400, 1455, 255}},
            ControlRow{"txtCKD2009", "", {1800, 2370, 1800, 330}},
            ControlRow{"txtStade2009", "", {3720, 2370, 660, 330}},
            ControlRow{"txtDose2009", "", {4470, 2370, 1200, 330}},
            ControlRow{"Label2(1)", "CKD-EPI 2021\u00a0:", {240, 2790, 1455, 255}},
            ControlRow{"txtCKD2021", "", {1800, 2760, 1800, 330}},
            ControlRow{"txtStade2021", "", {3720, 2760, 660, 330}},
            ControlRow{"txtDose2021", "", {4470, 2760, 1200, 330}},
            ControlRow{"Label2(2)", "EKFC\u00a0:", {240, 3180, 1455, 255}},
            ControlRow{"txtEKFC", "", {1800, 3150, 1800, 330}},
            ControlRow{"txtStadeEKFC", "", {3720, 3150, 660, 330}},
            ControlRow{"txtDoseEKFC", "", {4470, 3150, 1200, 330}},
            ControlRow{"cmdHelp(2)", "?", {5790, 3135, 375, 375}},
            ControlRow{"txtAccord", "", {240, 3540, 6360, 330}},
            ControlRow{"picKDIGO", "", {120, 4080, 3000, 2400}},
            ControlRow{"Label4(0)", "2009", {3210, 4125, 450, 255}},
            ControlRow{"txtLecture2009", "", {3690, 4080, 3030, 330}},
            ControlRow{"txtRisque2009", "", {3690, 4440, 3030, 330}},
            ControlRow{"Label4(1)", "2021", {3210, 4935, 450, 255}},
            ControlRow{"txtLecture2021", "", {3690, 4890, 3030, 330}},
            ControlRow{"txtRisque2021", "", {3690, 5250, 3030, 330}},
            ControlRow{"Label4(2)", "EKFC", {3210, 5745, 450, 255}},
            ControlRow{"txtLectureEKFC", "", {3690, 5700, 3030, 330}},
            ControlRow{"txtRisqueEKFC", "", {3690, 6060, 3030, 330}},
            ControlRow{"lblLegende",
                       "G1 et G2 ne sont une maladie rénale chronique qu'avec un marqueur "
                       "d'atteinte rénale (albuminurie A2 ou A3, sédiment, imagerie) présent "
                       "depuis plus de 3 mois.",
                       {120, 6540, 6120, 420}},
            ControlRow{"cmdHelp(3)", "?", {6330, 6540, 375, 375}},
        });
    // The panel is not a control of the list and is checked apart. It runs from y 2100 to 3990 and
    // so encloses the result lines, from the captions at 2130 to the bottom of txtAccord at 3870,
    // and ends above the grid at 4080.
    EXPECT_EQ(dfglayout::ResultPanel, QRect(120, 2100, 6600, 1890)) << "Shape1(0)";
    EXPECT_EQ(dfglayout::Place, QPoint(60, 60));
    EXPECT_EQ(dfglayout::ClientSize, QSize(6840, 7020));
}

TEST_F(DfgWindow, EveryControlHasItsNameCaptionAndPlace)
{
    // The same list as in DfgLayoutTable, this time held against the widgets that the opened
    // window really has.
    for (const DesignedControl &c : dfgControls())
        testing_support::expectDesignedControl(window, c);
    EXPECT_EQ(window->client()->size(),
              twipsSize(dfglayout::ClientSize.width(), dfglayout::ClientSize.height()));
}

// What the window shows at its widest fits where it is shown, in the window's own style: no
// caption cut, no text beyond its box, no control over another or out of the window.
void expectEverythingFits(ChildWindow *window)
{
    QWidget *client = window->client();
    // The controls that must not cover one another: fields and boxes, buttons, the grid and the
    // frames. Labels are not among them; the second loop checks that their text fits their own
    // size.
    QList<QWidget *> controls;
    // Direct children share one coordinate system. An option inside a frame has its place relative
    // to that frame, so comparing it with a control of the window would report overlaps that do
    // not exist.
    for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w)
            || qobject_cast<RiskGrid *>(w) || w->objectName().startsWith("Frame"))
            controls.append(w);
    }
    // Here the search goes down into the frames as well, and each widget is compared with the
    // rectangle of its own parent, so the options are held to their frame and the rest to the
    // client area.
    for (QWidget *w : client->findChildren<QWidget *>()) {
        const std::string name = w->objectName().toStdString();
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name;
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
            // heightForWidth is the height the text needs once wrapped at the label's present
            // width; more than the label's height means that the last line is cut.
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << name << " wraps beyond";
            // A label that wraps and has a space can break its line, so its one-line width says
            // nothing. A label that does not wrap, or whose text is a single word, has to fit in
            // one line.
            if (!label->wordWrap() || !label->text().contains(' '))
                EXPECT_LE(label->sizeHint().width(), label->width()) << name << " cut";
        }
        if (auto *option = qobject_cast<QRadioButton *>(w)) {
            // The size hint covers the round button and the caption together, so a narrower option
            // would cut the end of its text.
            EXPECT_GE(option->width(), option->sizeHint().width()) << name << " cut";
            EXPECT_TRUE(option->parentWidget()->rect().contains(option->geometry()))
                << name << " beyond its frame";
        }
        // Only the read-only boxes are measured, since what a user types may scroll inside its
        // field. The comparison leaves 4 pixels spare beside the text, because the box does not
        // draw right up to its edge.
        if (auto *box = qobject_cast<QLineEdit *>(w); box && box->isReadOnly())
            EXPECT_LT(box->fontMetrics().horizontalAdvance(box->text()),
                      box->contentsRect().width() - 4)
                << name << " cuts " << box->text().toStdString();
    }
    // Starting j after i compares each pair once and a control never with itself. Rectangles that
    // merely touch do not intersect, so neighbours without a gap pass.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " over "
                << controls[j]->objectName().toStdString();
        }
    }
}

TEST_F(DfgWindow, HoldsEverythingItShows)
{
    // The widest rate (a man of 18 with 20 µmol/l: 219) and de-indexed rate (a body of 4.44 m²:
    // 562 ml/min), the longest risk of the grid.
    type(0, "18");
    // The sex is chosen after the typing, so the rate shown first is a woman's and the assertions
    // below also need the click to have recomputed it.
    type(1, "20");
    testing_support::clickOption(man());
    // The age and the creatinine stay. 250 cm and 300 kg give 0.007184 × 300^0.425 × 250^0.725 =
    // 4.44 m², and 219 × 4.44 / 1.73 gives the 562 ml/min asserted below.
    fill({nullptr, nullptr, "12", "250", "300"});
    // Asserted, not just expected: if the boxes held shorter texts than intended, the check of the
    // widths would pass without having tried the widest case.
    ASSERT_EQ(rate(0)->text(), "219 ml/min/1,73 m²");
    ASSERT_EQ(box("txtDose2009")->text(), "562 ml/min");
    ASSERT_EQ(box("txtRisque2009")->text(), "risque modérément augmenté");
    expectEverythingFits(window);
    // The longest words of a stage, and stages that differ: a man of 70 with 12 mg/l gives G2,
    // G2 and G3a.
    testing_support::clickOption(milligrams());
    // The man, the albuminuria, the height and the weight stay from the first part, so the risk
    // and dosing boxes are measured again with the new stages in place.
    fill({"70", "12"});
    ASSERT_EQ(box("txtLectureEKFC")->text(), "légèrement à modérément diminué");
    ASSERT_TRUE(box("txtAccord")->text().startsWith("Stades différents"));
    expectEverythingFits(window);
    // The longest message.
    testing_support::clickOption(perGram());
    // One above the 13000 mg/g that the window accepts. The unit was switched to mg/g just before,
    // and it is passed to fieldProblemText below because the wording depends on it.
    fill({nullptr, nullptr, "13001"});
    ASSERT_EQ(message()->text(),
              gfr::fieldProblemText(gfr::Field::Albuminuria, gfr::FieldProblem::OutOfRange,
                                    gfr::AlbuminUnit::MilligramsPerGram));
    EXPECT_LE(message()->heightForWidth(message()->width()), message()->height());
}

TEST_F(DfgWindow, EveryFieldAndBoxHasANameAScreenReaderSpeaks)
{
    // At least one box of each kind, with the exact name spoken. Two boxes in a line can show the
    // same stage or rate, so the name has to tell the equation.
    const std::pair<const char *, const char *> named[] = {
        {"txtValeur(0)", "Age"},
        {"txtValeur(1)", "Créatininémie"},
        {"txtValeur(2)", "Albuminurie (rapport albumine/créatinine urinaire)"},
        {"txtValeur(3)", "Taille (cm)"},
        {"txtValeur(4)", "Poids (kg)"},
        {"txtCategorie", "Catégorie d'albuminurie"},
        {"txtSurface", "Surface corporelle (Du Bois)"},
        {"txtCKD2009", "CKD-EPI 2009"},
        {"txtStade2021", "Stade selon CKD-EPI 2021"},
        {"txtEKFC", "EKFC"},
        {"txtDoseEKFC", "EKFC désindexé, pour l'adaptation des doses"},
        {"txtAccord", "Stades selon les équations"},
        {"txtLecture2009", "Stade en mots selon CKD-EPI 2009"},
        {"txtRisqueEKFC", "Risque KDIGO selon EKFC"},
    };
    for (const auto &[name, spoken] : named)
        EXPECT_EQ(box(name)->accessibleName(), QString::fromUtf8(spoken)) << name;
    // The visible captions are bare units; the spoken names add the quantity, since a listener
    // does not see which field the option stands beside.
    const std::pair<const char *, const char *> options[] = {
        {"Option2(0)", "Créatininémie en µmol/l"},
        {"Option2(1)", "Créatininémie en mg/l"},
        {"Option3(0)", "Albuminurie en mg/mmol"},
        {"Option3(1)", "Albuminurie en mg/g"},
    };
    for (const auto &[name, spoken] : options)
        EXPECT_EQ(option(name)->accessibleName(), QString::fromUtf8(spoken)) << name;
    // The place in this array is the index in cmdHelp(h), so the order must follow the buttons.
    const char *explains[] = {"débit de filtration glomérulaire", "surface corporelle et doses",
                              "EKFC", "grille de risque KDIGO"};
    for (int h = 0; h < 4; ++h) {
        auto *help = window->findChild<QPushButton *>(QStringLiteral("cmdHelp(%1)").arg(h));
        ASSERT_NE(help, nullptr) << h;
        EXPECT_EQ(help->accessibleName(),
                  QStringLiteral("Explication : ") + QString::fromUtf8(explains[h]));
    }
    EXPECT_EQ(grid()->accessibleName(), "Grille de risque KDIGO 2024");
    // Everything that is a line edit but not one of the txtValeur fields is a result and must
    // refuse typing. The test goes by the name, so a new input field under another name would fail
    // here.
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!box->objectName().startsWith("txtValeur"))
            EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    }
}

TEST_F(DfgWindow, TabOrderFollowsTheWindowLineByLineThenTheResultsThenTheQuestionMarks)
{
    // The expected order by object name: a field, the options beside it, then the next line, with
    // txtCategorie and txtSurface coming right after the inputs they depend on. The four buttons
    // come last although cmdHelp(0) stands on the first line. Both options of a pair are listed,
    // even though a Backtab into a pair lands on the chosen one, as the rows of DfgKeys show.
    const QStringList expected{"txtValeur(0)",  "Option1(0)",     "Option1(1)",    "txtValeur(1)",
                               "Option2(0)",    "Option2(1)",     "txtValeur(2)",  "Option3(0)",
                               "Option3(1)",    "txtCategorie",   "txtValeur(3)",  "txtValeur(4)",
                               "txtSurface",    "txtCKD2009",     "txtStade2009",  "txtDose2009",
                               "txtCKD2021",    "txtStade2021",   "txtDose2021",   "txtEKFC",
                               "txtStadeEKFC",  "txtDoseEKFC",    "txtAccord",     "txtLecture2009",
                               "txtRisque2009", "txtLecture2021", "txtRisque2021", "txtLectureEKFC",
                               "txtRisqueEKFC", "cmdHelp(0)",     "cmdHelp(1)",    "cmdHelp(2)",
                               "cmdHelp(3)"};
    EXPECT_EQ(testing_support::focusChain(field(0), expected), expected);
}

// --- The explanations -------------------------------------------------------------------------

struct ExplainedRow
{
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores, which is what GoogleTest accepts. The other tables of cases have the
    // same rule for their names.
    const char *name;
    const char *button;
    // Points to the explanation the button must write. The test compares against the object
    // itself, while the fragments in says hold its content to texts written out here.
    const Explanation *explanation;
    // Fragments looked for one by one, in no particular order. They are written with plain spaces,
    // for the reason given where the text is simplified.
    std::vector<const char *> says;
};

// Joins the window fixture with a parameter, so each row of the table runs as a test of its own,
// with its own window opened by the fixture.
class DfgExplains : public DfgWindow, public ::testing::WithParamInterface<ExplainedRow>
{};

TEST_P(DfgExplains, EachQuestionMarkWritesItsFormulasAndReferences)
{
    const ExplainedRow &row = GetParam();
    auto *help = window->findChild<QPushButton *>(QString::fromUtf8(row.button));
    ASSERT_NE(help, nullptr);
    // The click is sent through the window, not by calling the button, so a button covered by
    // another control would not receive it.
    testing_support::clickThroughWindow(help);
    expectExplanation(*row.explanation);
    // simplified() turns line ends and runs of white space into single spaces, and no-break spaces
    // count as white space for it. A fragment can thus run across a line break and be written with
    // plain spaces, as in "vert : risque faible".
    const QString text = explanationText().simplified();
    for (const char *said : row.says)
        EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;
    // A complete set of valid values, so that each kind of result is computed while the
    // explanation is showing. The comparison after it uses the unsimplified text, so even a change
    // of spacing would be noticed.
    fill({"50", "80", "12", "165", "70"});
    EXPECT_EQ(explanationText(), row.explanation->text()) << "the results never go there";
}

// The function at the end names each test after its row, so a failure reads as CkdEpi or Kdigo and
// not as a number.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DfgExplains,
    ::testing::Values(
        // Every constant of both equations, as written with a French decimal comma.
        ExplainedRow{"CkdEpi",
                     "cmdHelp(0)",
                     &DfgExplanation,
                     {"141",
                      "min(Scr/κ, 1)^α",
                      "max(Scr/κ, 1)^-1,209",
                      "0,993^âge",
                      "1,018 chez la femme",
                      "-0,329",
                      "-0,411",
                      "142",
                      "max(Scr/κ, 1)^-1,200",
                      "0,9938^âge",
                      "1,012 chez la femme",
                      "-0,241",
                      "-0,302",
                      "0,7 chez la femme, 0,9 chez l'homme",
                      "µmol/l ÷ 88,42",
                      "mg/l ÷ 10",
                      "Stades de DFG (KDIGO 2024)",
                      "G1 ≥ 90 normal ou élevé",
                      "G2 60-89 légèrement diminué",
                      "G3a 45-59 légèrement à modérément diminué",
                      "G3b 30-44 modérément à sévèrement diminué",
                      "G4 15-29 sévèrement diminué",
                      "G5 < 15 insuffisance rénale",
                      "G1 et G2 ne sont une maladie rénale chronique qu'avec un marqueur "
                      "d'atteinte rénale",
                      "Levey AS et al., Ann Intern Med 2009;150:604-12.",
                      "Inker LA et al., N Engl J Med 2021;385:1737-49."}},
        ExplainedRow{"Surface",
                     "cmdHelp(1)",
                     &DfgSurfaceExplanation,
                     {"Du Bois", "0,007184 × poids^0,425 × taille^0,725",
                      "DFG (ml/min/1,73 m²) × surface / 1,73", "Cockcroft et Gault",
                      "« Clearance de créatinine »", "sous-estime la surface des personnes obèses",
                      "Arch Intern Med 1916;17:863-71."}},
        ExplainedRow{"Ekfc",
                     "cmdHelp(2)",
                     &DfgEkfcExplanation,
                     {"107,3 × (Scr/Q)^α", "-0,322 si Scr/Q < 1, -1,132 sinon",
                      "0,990^(âge - 40) après 40 ans", "62 µmol/l (7 mg/l) chez la femme",
                      "80 µmol/l (9 mg/l) chez l'homme", "jusqu'à 25 ans",
                      "ln Q = 3,080 + 0,177 a - 0,223 ln a - 0,00596 a² + 0,0000686 a³",
                      "ln Q = 3,200 + 0,259 a - 0,543 ln a - 0,00763 a² + 0,0000790 a³",
                      "de 2 à 100 ans", "grossesse", "insuffisance rénale aiguë",
                      "Pottel H et al., Ann Intern Med 2021;174:183-91."}},
        ExplainedRow{"Kdigo",
                     "cmdHelp(3)",
                     &DfgKdigoExplanation,
                     {"A1 < 3 mg/mmol (< 30 mg/g)", "A2 3-30 mg/mmol (30-300 mg/g)",
                      "A3 > 30 mg/mmol (> 300 mg/g)", "vert : risque faible",
                      "jaune : risque modérément augmenté", "orange : risque élevé",
                      "rouge : risque très élevé", "(2009, 2021, EKFC)", "pointillés",
                      "plus de 3 mois", "G1 et G2 n'en sont une qu'avec un marqueur",
                      "KDIGO 2024, Kidney Int 2024;105(4S):S117-S314."}}),
    [](const auto &info) { return std::string(info.param.name); });

// The explanation window keeps its size and does not scroll: a line beyond its bottom would
// never be read.
TEST_F(DfgWindow, EachTextIsReadWholeInTheExplanationWindow)
{
    // Writes the five texts straight into the explanation window, without going through the
    // buttons, so a failure here is about the length of a text and not about a click.
    for (const Explanation *text : {&DfgInstructions, &DfgExplanation, &DfgSurfaceExplanation,
                                    &DfgEkfcExplanation, &DfgKdigoExplanation}) {
        main->explanations().write(Window::Info, *text);
        ChildWindow *info = explanationWindow();
        auto *label = info->findChild<QLabel *>("lblInfo");
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->geometry().bottom(), info->client()->rect().bottom())
            << text->title.toStdString();
        // A line wider than the label would wrap and push the following ones down. Checking each
        // line names the one that is too long, where the check of the bottom edge names only the
        // text.
        for (const QString &line : text->lines)
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width())
                << "wraps: " << line.toStdString();
    }
}

TEST_F(DfgWindow, InstructionsSayHowToUseIt)
{
    const QString text = explanationText().simplified();
    // The limits in the last two fragments are the ones that the messages of DfgOutOfRange and the
    // unit test expect. The two creatinine ranges are one range in two units: 20 / 8.842 = 2.26,
    // written 2,3, and 2000 / 8.842 = 226.2, written 226. Changing a limit means changing the
    // instructions and these tests together.
    for (const char *said :
         {"l'âge en années et la créatininémie", "(µmol/l ou mg/l)", "l'albuminurie (rapport",
          "en mg/mmol ou en mg/g), la taille en cm et le poids en kg",
          "'Enter' ou sur la flèche 'Bas'", "CKD-EPI 2009, CKD-EPI 2021 et EKFC",
          "la grille KDIGO marque le risque", "désindexé en ml/min pour adapter les doses",
          "de 18 à 120 ans (EKFC jusqu'à 100 ans)", "de 20 à 2000 µmol/l (2,3 à 226 mg/l)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;
}

// --- The estimates through the window ---------------------------------------------------------

// How an option is chosen: a click given to the window on its round button, or the action a
// screen reader calls.
enum class Way { Click, ScreenReader };

// One patient and what the window must show. Age and creatinine are kept as typed text, not as
// numbers, so that the reading of the decimal comma is tested too.
struct WorkedRow
{
    const char *name;
    const char *age;
    const char *creatinine;
    const char *unit; // the unit option chosen
    const char *sex;  // the sex option chosen
    // The six texts in the order of shown(): rate and stage for 2009, 2021 and EKFC.
    QStringList shown;
    // The complete text of txtAccord, which either names the one common stage or lists the stages,
    // each followed by its equations.
    const char *agreement;
};

// Combines the seven rows with the two ways of choosing, which makes 14 tests.
class DfgWorkedValues : public DfgWindow,
                        public ::testing::WithParamInterface<std::tuple<WorkedRow, Way>>
{
protected:
    // A fatal assertion in here leaves only this method, not the test that called it. Callers
    // therefore wrap the call in ASSERT_NO_FATAL_FAILURE; without it the test would go on with the
    // wrong option chosen.
    void choose(const char *name)
    {
        QRadioButton *chosen = option(name);
        ASSERT_NE(chosen, nullptr) << name;
        // The two halves of the parameter have different types, so they are fetched by type and
        // not by position.
        if (std::get<Way>(GetParam()) == Way::Click)
            testing_support::clickOption(chosen);
        else
            ASSERT_TRUE(testing_support::toggleByScreenReader(chosen)) << name;
        // A click that landed beside the button would leave the old option in force and the rates
        // would then differ for no visible reason; this stops at the cause.
        ASSERT_TRUE(chosen->isChecked()) << name;
    }
};

// The values are typed while the window still has its opening options, so the rates expected at
// the end are right only if each choice recomputes from the text already in the fields.
TEST_P(DfgWorkedValues, ShowsEachRateAndStageWhicheverWayTheOptionsAreChosen)
{
    const WorkedRow &row = std::get<WorkedRow>(GetParam());
    // The options first, against the ones the window opened with, then back: each change
    // recomputes, and the last one holds.
    const bool openedWith = QString::fromUtf8(row.unit) == "Option2(0)"
                            && QString::fromUtf8(row.sex) == "Option1(1)";
    type(0, row.age);
    type(1, row.creatinine);
    // A row that wants µmol/l and a woman would change nothing by choosing them, and would pass
    // even if the options did nothing. So for Woman50At80Micromoles the window first goes to a man
    // and to mg/l, then back to both. Rows that differ from the opening state in one option
    // already bring about a change of their own.
    if (openedWith) {
        ASSERT_NO_FATAL_FAILURE(choose("Option1(0)"));
        ASSERT_NO_FATAL_FAILURE(choose("Option2(1)"));
    }
    ASSERT_NO_FATAL_FAILURE(choose(row.unit));
    ASSERT_NO_FATAL_FAILURE(choose(row.sex));
    // The stage goes with the rounded rate that is shown, not with the exact one: 89.5389 is shown
    // as 90 and is G1, and 14.5282 is shown as 15 and is G4, while 13.6018 becomes 14 and stays
    // G5.
    EXPECT_EQ(shown(), row.shown);
    EXPECT_EQ(box("txtAccord")->text(), QString::fromUtf8(row.agreement));
    EXPECT_TRUE(message()->text().isEmpty());
}

// The rates as computed apart from the program (the published equations in a few lines of
// Python), CKD-EPI 2009, 2021 and EKFC: a woman of 50 with 80 µmol/l 74.0793, 77.3907 and
// 72.7179; a man of 70 with 120 µmol/l 52.4802, 56.1244 and 50.1557; a man of 60 with 12 mg/l
// 65.3316, 69.2311 and 63.3684; a woman of 46 with 70 µmol/l 89.5389 (G1 once shown as 90),
// 93.1286 and 88.0536; a man of 55 with 400 µmol/l 13.6018, 14.5282 and 14.9243 (G4 once shown
// as 15); a man of 70 with 12 mg/l 60.8998, 65.0566 and 57.3093.
INSTANTIATE_TEST_SUITE_P(
    Table, DfgWorkedValues,
    ::testing::Combine(
        ::testing::Values(
            WorkedRow{"Woman50At80Micromoles",
                      "50",
                      "80",
                      "Option2(0)",
                      "Option1(1)",
                      {"74 ml/min/1,73 m²", "G2", "77 ml/min/1,73 m²", "G2", "73 ml/min/1,73 m²",
                       "G2"},
                      "Même stade selon les trois équations\u00a0: G2."},
            WorkedRow{"Man70At120Micromoles",
                      "70",
                      "120",
                      "Option2(0)",
                      "Option1(0)",
                      {"52 ml/min/1,73 m²", "G3a", "56 ml/min/1,73 m²", "G3a", "50 ml/min/1,73 m²",
                       "G3a"},
                      "Même stade selon les trois équations\u00a0: G3a."},
            WorkedRow{"Man60At12MilligramsPerLitre",
                      "60",
                      "12",
                      "Option2(1)",
                      "Option1(0)",
                      {"65 ml/min/1,73 m²", "G2", "69 ml/min/1,73 m²", "G2", "63 ml/min/1,73 m²",
                       "G2"},
                      "Même stade selon les trois équations\u00a0: G2."},
            WorkedRow{"CommaInTheMilligrams",
                      "60",
                      "12,0",
                      "Option2(1)",
                      "Option1(0)",
                      {"65 ml/min/1,73 m²", "G2", "69 ml/min/1,73 m²", "G2", "63 ml/min/1,73 m²",
                       "G2"},
                      "Même stade selon les trois équations\u00a0: G2."},
            WorkedRow{"Woman46At70EkfcGivesAnotherStage",
                      "46",
                      "70",
                      "Option2(0)",
                      "Option1(1)",
                      {"90 ml/min/1,73 m²", "G1", "93 ml/min/1,73 m²", "G1", "88 ml/min/1,73 m²",
                       "G2"},
                      "Stades différents\u00a0: G1 (CKD-EPI 2009, CKD-EPI 2021), G2 (EKFC)."},
            WorkedRow{"Man55At400Rounds2021UpToG4",
                      "55",
                      "400",
                      "Option2(0)",
                      "Option1(0)",
                      {"14 ml/min/1,73 m²", "G5", "15 ml/min/1,73 m²", "G4", "15 ml/min/1,73 m²",
                       "G4"},
                      "Stades différents\u00a0: G5 (CKD-EPI 2009), G4 (CKD-EPI 2021, EKFC)."},
            WorkedRow{"Man70At12MilligramsPerLitre",
                      "70",
                      "12",
                      "Option2(1)",
                      "Option1(0)",
                      {"61 ml/min/1,73 m²", "G2", "65 ml/min/1,73 m²", "G2", "57 ml/min/1,73 m²",
                       "G3a"},
                      "Stades différents\u00a0: G2 (CKD-EPI 2009, CKD-EPI 2021), G3a (EKFC)."}),
        ::testing::Values(Way::Click, Way::ScreenReader)),
    [](const ::testing::TestParamInfo<std::tuple<WorkedRow, Way>> &info) {
        // Each row occurs twice, once per way, so the way is added to keep the names apart:
        // Man70At120Micromoles_Click and Man70At120Micromoles_ScreenReader.
        return std::string(std::get<WorkedRow>(info.param).name)
               + (std::get<Way>(info.param) == Way::Click ? "_Click" : "_ScreenReader");
    });

// Crosses EKFC's upper limit by one year and checks that its line of results empties as a whole
// while the two others stay.
TEST_F(DfgWindow, EkfcStopsAt100YearsAndSaysWhyWhileTheOthersGoOn)
{
    // A woman of 100 with 80 µmol/l: 43.9948 by EKFC; of 101, 51.7736 and 56.3556 by CKD-EPI.
    fill({"100", "80"});
    EXPECT_EQ(rate(2)->text(), "44 ml/min/1,73 m²");
    EXPECT_TRUE(message()->text().isEmpty());
    // Turns "100" into "10" and, with the next key, into "101". The age of 10 in between is out of
    // range, so the rates below have also come back after having been cleared.
    QTest::keyClick(field(0), Qt::Key_Backspace);
    type(0, "1");
    EXPECT_EQ(rate(0)->text(), "52 ml/min/1,73 m²");
    EXPECT_TRUE(rate(2)->text().isEmpty());
    EXPECT_TRUE(stage(2)->text().isEmpty());
    EXPECT_TRUE(box("txtLectureEKFC")->text().isEmpty());
    EXPECT_EQ(message()->text(), gfr::noEkfcText());
    // The sentence counts the equations that gave a stage: two here, where the same agreement with
    // EKFC present says three. 52 and 56 are both G3a.
    EXPECT_EQ(box("txtAccord")->text(), "Même stade selon les deux équations\u00a0: G3a.");
    // An empty optional converts to false; the places of the two other equations in the vector are
    // kept, so index 2 still means EKFC.
    EXPECT_FALSE(grid()->marks()[2]) << "no mark for EKFC";
}

// Walks through the states between two keys, where a result of an earlier value could be left
// standing by mistake. Nothing is confirmed with Enter: each key alone has to bring the boxes up
// to date.
TEST_F(DfgWindow, FollowsEveryKeyAndKeepsNothingOnceAFieldEmpties)
{
    type(0, "50");
    EXPECT_EQ(shown(), nothing()) << "the creatinine is still empty";
    type(1, "8");
    EXPECT_EQ(shown(), nothing()) << "8 µmol/l is out of range";
    // Adds to the 8 already there, so the field reads 80 and comes into range.
    type(1, "0");
    EXPECT_EQ(rate(0)->text(), "74 ml/min/1,73 m²");
    // The creatinine still holds a valid 80 here, so the empty boxes show that one usable value is
    // not enough to keep an estimate.
    erase(0);
    EXPECT_EQ(shown(), nothing()) << "no age: nothing is kept from the one erased";
    EXPECT_TRUE(box("txtAccord")->text().isEmpty());
    EXPECT_EQ(grid()->marks(), std::vector<std::optional<RiskGrid::Mark>>(3));
    EXPECT_TRUE(message()->text().isEmpty()) << "an empty field is no fault";
    type(0, "  ");
    EXPECT_TRUE(message()->text().isEmpty()) << "nor is a blank one";
    // The two blanks are still in the field and must go before the age is typed again.
    erase(0);
    type(0, "50");
    EXPECT_EQ(rate(0)->text(), "74 ml/min/1,73 m²");
    QTest::keyClick(field(1), Qt::Key_Backspace);
    EXPECT_EQ(shown(), nothing()) << "8 µmol/l again";
}

// A change of unit does not convert what was typed: the 12 stays 12 and takes on another meaning.
// The test goes both ways, each time from a value that is refused in one unit and accepted in the
// other.
TEST_F(DfgWindow, UnitChangeReadsTheSameNumberInTheOtherUnit)
{
    type(0, "60");
    type(1, "12");
    EXPECT_EQ(shown(), nothing());
    EXPECT_EQ(message()->text(), "La créatininémie doit être comprise entre 20 et 2000 µmol/l.");
    testing_support::clickOption(milligrams());
    // 12 mg/l is 12 × 8.842 = 106.104 µmol/l, well inside the limits, while the same 12 read as
    // µmol/l is under 20.
    EXPECT_EQ(rate(0)->text(), "49 ml/min/1,73 m²") << "a woman of 60 with 12 mg/l: 49.0812";
    EXPECT_TRUE(message()->text().isEmpty());
    erase(1);
    // 800 is above the 226 mg/l allowed but within the µmol/l range, the reverse of the case
    // before. The message quotes the limits in the unit that is chosen.
    type(1, "800");
    EXPECT_EQ(shown(), nothing());
    EXPECT_EQ(message()->text(), "La créatininémie doit être comprise entre 2,3 et 226 mg/l.");
    testing_support::clickOption(micromoles());
    EXPECT_EQ(rate(0)->text(), "4 ml/min/1,73 m²") << "800 µmol/l: 4.2677";
    EXPECT_EQ(stage(0)->text(), "G5");
}

// A pair of texts that gives no estimate, with the complete message expected. Either text may be
// empty, which means that the field is left empty.
struct OutOfRangeRow
{
    const char *name;
    const char *age;
    const char *creatinine;
    const char *says;
};

class DfgOutOfRange : public DfgWindow, public ::testing::WithParamInterface<OutOfRangeRow>
{};

// The estimate is present before the bad value arrives and comes back after it, so the test sees
// both the clearing of old results and the clearing of the message.
TEST_P(DfgOutOfRange, ShowsNoEstimateAndSaysWhyInDarkRed)
{
    const OutOfRangeRow &row = GetParam();
    // A valid patient first: with boxes that had been empty from the start, the check for no
    // estimate would prove nothing.
    fill({"50", "80"});
    ASSERT_FALSE(rate(0)->text().isEmpty());
    fill({row.age, row.creatinine});
    EXPECT_EQ(shown(), nothing());
    EXPECT_EQ(message()->text(), QString::fromUtf8(row.says));
    EXPECT_TRUE(message()->isVisible());
    // With plain text the label shows the message as it stands; Qt's automatic mode could take
    // some texts for markup.
    EXPECT_EQ(message()->textFormat(), Qt::PlainText);
    EXPECT_EQ(message()->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // A value back in range takes the line away.
    fill({"50", "80"});
    EXPECT_EQ(rate(0)->text(), "74 ml/min/1,73 m²");
    EXPECT_TRUE(message()->text().isEmpty());
}

// Two kinds of refusal: a number outside the limits is answered with the limits, and a text that
// is not a number with an example of what to type. Zero in its various spellings is a number, so
// it gets the limits. AgeBeforeTheCreatinine has no creatinine and CreatinineLonePoint no age: a
// fault is told without waiting for the other field.
INSTANTIATE_TEST_SUITE_P(
    Limits, DfgOutOfRange,
    ::testing::Values(
        OutOfRangeRow{"Age17", "17", "80", "L'âge doit être compris entre 18 et 120 ans."},
        OutOfRangeRow{"Age121", "121", "80", "L'âge doit être compris entre 18 et 120 ans."},
        OutOfRangeRow{"AgeBeforeTheCreatinine", "7", "",
                      "L'âge doit être compris entre 18 et 120 ans."},
        OutOfRangeRow{"CreatinineLow", "50", "19,9",
                      "La créatininémie doit être comprise entre 20 et 2000 µmol/l."},
        OutOfRangeRow{"CreatinineHigh", "50", "2001",
                      "La créatininémie doit être comprise entre 20 et 2000 µmol/l."},
        OutOfRangeRow{"NegativeCreatinine", "50", "-80",
                      "La créatininémie doit être comprise entre 20 et 2000 µmol/l."},
        // Values the window cannot use at all: each is told, none is taken for an empty field.
        OutOfRangeRow{"AgeZero", "0", "80", "L'âge doit être compris entre 18 et 120 ans."},
        OutOfRangeRow{"AgeTwoZeros", "00", "80", "L'âge doit être compris entre 18 et 120 ans."},
        OutOfRangeRow{"AgeCommaZero", "0,0", "80", "L'âge doit être compris entre 18 et 120 ans."},
        OutOfRangeRow{"AgeLetters", "abc", "80",
                      "L'âge doit être un nombre d'années, tel que 50 ou 50,5."},
        OutOfRangeRow{"AgeLonePoint", ".", "80",
                      "L'âge doit être un nombre d'années, tel que 50 ou 50,5."},
        OutOfRangeRow{"AgeLoneComma", ",", "",
                      "L'âge doit être un nombre d'années, tel que 50 ou 50,5."},
        OutOfRangeRow{"AgeWithItsUnit", "50 ans", "80",
                      "L'âge doit être un nombre d'années, tel que 50 ou 50,5."},
        OutOfRangeRow{"CreatinineZero", "50", "0",
                      "La créatininémie doit être comprise entre 20 et 2000 µmol/l."},
        OutOfRangeRow{"CreatinineCommaZero", "50", "0,0",
                      "La créatininémie doit être comprise entre 20 et 2000 µmol/l."},
        OutOfRangeRow{"CreatinineLetters", "50", "abc",
                      "La créatininémie doit être un nombre de µmol/l, tel que 80 ou 80,5."},
        OutOfRangeRow{"CreatinineLonePoint", "", ".",
                      "La créatininémie doit être un nombre de µmol/l, tel que 80 ou 80,5."},
        OutOfRangeRow{"CreatinineLoneComma", "50", ",",
                      "La créatininémie doit être un nombre de µmol/l, tel que 80 ou 80,5."}),
    [](const auto &info) { return std::string(info.param.name); });

// A decimal point and a decimal comma must be read alike under a French locale, and the results
// must be shown with a comma whichever was typed.
TEST_F(DfgWindow, ResultsDoNotDependOnTheRegionalSettings)
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this line,
    // before the values are typed.
    const LocaleGuard guard(frenchLocale());
    fill({"60", "106.104", "2.5", "170.5", "70.5"});
    // Rates, stages and dosing values in one list, taken as the reference for the second filling.
    const QStringList withPoint = shown() + texts(dfglayout::DosingBoxes);
    // The age has no decimals and stays; the other four are typed again with commas.
    fill({nullptr, "106,104", "2,5", "170,5", "70,5"});
    EXPECT_EQ(shown() + texts(dfglayout::DosingBoxes), withPoint);
    // 106.104 µmol/l is 106.104 / 8.842 = 12 mg/l, so this is the same woman of 60 as in the test
    // of the unit change, with the same 49.
    EXPECT_EQ(rate(0)->text(), "49 ml/min/1,73 m²") << "12 mg/l written in µmol/l";
    // Holds the reading of the separator: 2,5 mg/mmol is under 3 and so A1, while a separator that
    // was dropped would give 25 and A2.
    EXPECT_EQ(box("txtCategorie")->text(), "A1");
    EXPECT_EQ(box("txtSurface")->text(), "1,82 m²");
}

// --- Albuminuria, the risk grid, the de-indexed rates -------------------------------------------

struct AssessedRow
{
    // The rows combine with the two ways of choosing options, as in DfgWorkedValues.
    const char *name;
    // May hold fewer than five texts; the fields after the last one stay empty. An empty string
    // stands for a field passed over, as the albuminuria in HeightAndWeightDeindexEachRate.
    std::vector<const char *> fields; // from the age on
    // Names of options to choose after the typing, in this order; an empty list keeps the opening
    // ones.
    std::vector<const char *> options;
    const char *category;
    QStringList words; // each equation's stage in words
    QStringList risks; // each equation's risk
    // One entry per equation. A mark with a stage and no category stands for a whole row of the
    // grid, used while there is no albuminuria; an empty optional stands for no estimate.
    std::vector<std::optional<RiskGrid::Mark>> marks;
    const char *surface;
    // The de-indexed rates in ml/min, empty as long as the height and weight or the estimate are
    // not there.
    QStringList dosing;
};

class DfgAssessed : public DfgWindow,
                    public ::testing::WithParamInterface<std::tuple<AssessedRow, Way>>
{};

// Follows the second half of the window's work: the category from the albuminuria, the risk from
// stage and category, the body surface from height and weight, and the dosing rates from rate and
// surface. The rows leave out one input at a time to show which results then stay empty and which
// do not.
TEST_P(DfgAssessed, ShowsTheCategoryTheRiskOnTheGridAndTheRatesForDosing)
{
    const AssessedRow &row = std::get<AssessedRow>(GetParam());
    // Plain typing is enough, because the window has just been opened and its fields are empty.
    for (std::size_t i = 0; i < row.fields.size(); ++i)
        type(int(i), row.fields[i]);
    for (const char *name : row.options) {
        QRadioButton *chosen = option(name);
        ASSERT_NE(chosen, nullptr) << name;
        if (std::get<Way>(GetParam()) == Way::Click)
            testing_support::clickOption(chosen);
        else
            ASSERT_TRUE(testing_support::toggleByScreenReader(chosen)) << name;
    }
    // An input that was left empty is not a fault, so even the incomplete rows expect no message.
    EXPECT_TRUE(message()->text().isEmpty()) << message()->text().toStdString();
    EXPECT_EQ(box("txtCategorie")->text(), QString::fromUtf8(row.category));
    EXPECT_EQ(texts(dfglayout::WordsBoxes), row.words);
    EXPECT_EQ(texts(dfglayout::RiskBoxes), row.risks);
    // Equations with the same stage give equal marks, and the grid keeps them as separate entries;
    // the vector has three even when a single cell is concerned.
    EXPECT_EQ(grid()->marks(), row.marks);
    EXPECT_EQ(box("txtSurface")->text(), QString::fromUtf8(row.surface));
    // The expected values start from the rate as shown, rounded, and from the unrounded surface.
    // For EKFC, 73 × 1.770960 / 1.73 = 74.73 gives 75, while the exact 72.7179 would give 74.44
    // and so 74. Likewise 65 × 1.956060 / 1.73 = 73.49 gives 73.
    EXPECT_EQ(texts(dfglayout::DosingBoxes), row.dosing);
}

using Mark = RiskGrid::Mark;
// Three empty texts, one per equation, to match what texts() returns for empty dosing boxes.
const QStringList NoDosing{"", "", ""};
// The same words three times, for the patients whose three rates fall in G2.
const QStringList G2Words(3, QStringLiteral("légèrement diminué"));

// A woman of 50 with 80 µmol/l: 74, 77 and 73, all G2. Du Bois, computed apart: 1.770960 m²
// for 70 kg and 165 cm, so 76, 79 and 75 ml/min; 1.956060 m² for 80 kg and 175 cm.
INSTANTIATE_TEST_SUITE_P(
    Table, DfgAssessed,
    ::testing::Combine(
        ::testing::Values(
            AssessedRow{"NoAlbuminuriaMarksTheStagesRowOnly",
                        {"50", "80"},
                        {},
                        "",
                        G2Words,
                        {"", "", ""},
                        {Mark{Stage::G2, {}}, Mark{Stage::G2, {}}, Mark{Stage::G2, {}}},
                        "",
                        NoDosing},
            AssessedRow{"TwelveMgPerMmolIsA2",
                        {"50", "80", "12"},
                        {},
                        "A2",
                        G2Words,
                        QStringList(3, QStringLiteral("risque modérément augmenté")),
                        std::vector<std::optional<Mark>>(3, Mark{Stage::G2, Albuminuria::A2}),
                        "",
                        NoDosing},
            AssessedRow{"TwelveMgPerGramIsA1",
                        {"50", "80", "12"},
                        {"Option3(1)"},
                        "A1",
                        G2Words,
                        QStringList(3, QStringLiteral("risque faible")),
                        std::vector<std::optional<Mark>>(3, Mark{Stage::G2, Albuminuria::A1}),
                        "",
                        NoDosing},
            AssessedRow{"ThreeHundredMgPerGramIsStillA2",
                        {"50", "80", "300"},
                        {"Option3(1)"},
                        "A2",
                        G2Words,
                        QStringList(3, QStringLiteral("risque modérément augmenté")),
                        std::vector<std::optional<Mark>>(3, Mark{Stage::G2, Albuminuria::A2}),
                        "",
                        NoDosing},
            // A man of 70 with 120 µmol/l: G3a by each; 35,5 mg/mmol is A3.
            AssessedRow{"A3WithACommaIsVeryHighForG3a",
                        {"70", "120", "35,5"},
                        {"Option1(0)"},
                        "A3",
                        QStringList(3, QStringLiteral("légèrement à modérément diminué")),
                        QStringList(3, QStringLiteral("risque très élevé")),
                        std::vector<std::optional<Mark>>(3, Mark{Stage::G3a, Albuminuria::A3}),
                        "",
                        NoDosing},
            // A man of 70 with 12 mg/l: 61 and 65 (G2), EKFC 57 (G3a); with 3 mg/mmol, A2.
            AssessedRow{"StagesThatDifferGetCellsOfTheirOwn",
                        {"70", "12", "3", "175", "80"},
                        {"Option1(0)", "Option2(1)"},
                        "A2",
                        {"légèrement diminué", "légèrement diminué",
                         "légèrement à modérément diminué"},
                        {"risque modérément augmenté", "risque modérément augmenté", "risque élevé"},
                        {Mark{Stage::G2, Albuminuria::A2}, Mark{Stage::G2, Albuminuria::A2},
                         Mark{Stage::G3a, Albuminuria::A2}},
                        "1,96 m²",
                        {"69 ml/min", "73 ml/min", "64 ml/min"}},
            AssessedRow{"HeightAndWeightDeindexEachRate",
                        {"50", "80", "", "165", "70"},
                        {},
                        "",
                        G2Words,
                        {"", "", ""},
                        {Mark{Stage::G2, {}}, Mark{Stage::G2, {}}, Mark{Stage::G2, {}}},
                        "1,77 m²",
                        {"76 ml/min", "79 ml/min", "75 ml/min"}},
            // The surface alone, with no estimate yet, and the category alone.
            AssessedRow{"SurfaceAndCategoryWithoutAnEstimate",
                        {"", "", "31", "165", "70"},
                        {},
                        "A3",
                        {"", "", ""},
                        {"", "", ""},
                        std::vector<std::optional<Mark>>(3),
                        "1,77 m²",
                        NoDosing}),
        ::testing::Values(Way::Click, Way::ScreenReader)),
    [](const ::testing::TestParamInfo<std::tuple<AssessedRow, Way>> &info) {
        // The way is part of the name here too, since each of the eight rows runs twice and
        // GoogleTest refuses two tests of the same name.
        return std::string(std::get<AssessedRow>(info.param).name)
               + (std::get<Way>(info.param) == Way::Click ? "_Click" : "_ScreenReader");
    });

// 3 and 30 mg/mmol belong to A2, as KDIGO writes the limits; the grid's columns follow the unit.
TEST_F(DfgWindow, KdigosLimitsOfTheAlbuminuriaAsTyped)
{
    // The category does not need an estimate; the woman of 50 is there so that the window is in
    // its usual filled state while the limits are tried.
    fill({"50", "80"});
    // The values lie on each limit and just beside it: 2,99 is A1 and 3 is A2, 30 is A2 and 30,01
    // is A3. Zero is accepted as a measured value and gives A1, which is different from an empty
    // field, for which there is no category.
    const std::pair<const char *, const char *> perMillimoleLimits[] = {{"2,99", "A1"},
                                                                        {"3", "A2"},
                                                                        {"30", "A2"},
                                                                        {"30,01", "A3"},
                                                                        {"0", "A1"}};
    for (const auto &[typed, category] : perMillimoleLimits) {
        fill({nullptr, nullptr, typed});
        EXPECT_EQ(box("txtCategorie")->text(), QString::fromUtf8(category)) << typed;
    }
    // From here the same digits mean something else: 30, the top of A2 per millimole, is now the
    // bottom of A2 per gram.
    testing_support::clickOption(perGram());
    const std::pair<const char *, const char *> perGramLimits[] = {{"29,99", "A1"},
                                                                   {"30", "A2"},
                                                                   {"300", "A2"},
                                                                   {"300,01", "A3"}};
    for (const auto &[typed, category] : perGramLimits) {
        fill({nullptr, nullptr, typed});
        EXPECT_EQ(box("txtCategorie")->text(), QString::fromUtf8(category)) << typed;
    }
}

// Each result box carries its reading, after the reference that gives it, for the screen reader
// (after the value on Tab) and as its tooltip.
TEST_F(DfgWindow, EachResultSaysWhatItMeansToTheScreenReader)
{
    fill({"50", "80", "12", "165", "70"});
    // A sample from the different kinds of box: rate, stage, words, risk, category and dosing. The
    // first three give the same reading, since they tell the same stage; the risk adds the
    // category and the dosing value names the surface used.
    const std::pair<const char *, const char *> readings[] = {
        {"txtCKD2009", "G2\u00a0: légèrement diminué (KDIGO 2024)"},
        {"txtStade2021", "G2\u00a0: légèrement diminué (KDIGO 2024)"},
        {"txtLectureEKFC", "G2\u00a0: légèrement diminué (KDIGO 2024)"},
        {"txtRisque2009", "G2 A2\u00a0: risque modérément augmenté (KDIGO 2024)"},
        {"txtCategorie", "A2\u00a0: modérément augmentée (KDIGO 2024)"},
        {"txtDose2021", "pour une surface corporelle de 1,77 m², pour l'adaptation des doses "
                        "(Du Bois)"},
    };
    for (const auto &[name, reading] : readings) {
        // Read through the accessible interface and not from the widget's property, so the check
        // covers what assistive software is given. The tooltip must carry the same words for those
        // who see the window.
        EXPECT_EQ(description(box(name)), QString::fromUtf8(reading)) << name;
        EXPECT_EQ(box(name)->toolTip(), QString::fromUtf8(reading)) << name;
    }
    // The grid is a picture, so its description puts the three marks into one sentence, with the
    // equations separated by semicolons.
    EXPECT_EQ(description(grid()),
              "CKD-EPI 2009 en G2 A2\u00a0: risque modérément augmenté\u00a0; CKD-EPI 2021 en G2 "
              "A2\u00a0: risque modérément augmenté\u00a0; EKFC en G2 A2\u00a0: risque modérément "
              "augmenté");
    // Gone with the value, as the value is.
    erase(2);
    EXPECT_TRUE(description(box("txtRisque2009")).isEmpty());
    EXPECT_TRUE(description(box("txtCategorie")).isEmpty());
    // The stages are still known, so the grid says that the albuminuria was not entered instead of
    // falling silent. Its text changes along with the marks, from cells to rows.
    EXPECT_EQ(description(grid()), "CKD-EPI 2009 en G2, albuminurie non saisie\u00a0; CKD-EPI 2021 "
                                   "en G2, albuminurie non saisie\u00a0; EKFC en G2, albuminurie "
                                   "non saisie");
    // Without an age there is no estimate, and with no albuminuria and neither a category nor a
    // stage left to explain, the descriptions must go. The surface from height and weight is still
    // present in the fields' values, so its box too is expected to carry no description.
    erase(0);
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        EXPECT_TRUE(box->accessibleDescription().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(description(grid()).isEmpty());
}

// G1 and G2 are categories of the rate: nothing the window shows calls them a disease.
TEST_F(DfgWindow, NeverCallsAG1OrAG2AChronicKidneyDisease)
{
    // For a woman of 40 the 2009 equation gives about 116 for 50 µmol/l and 79 for 80 µmol/l, so
    // the loop passes once through G1 and once through G2.
    for (const char *creatinine : {"50", "80"}) {
        fill({"40", creatinine});
        // Stops if the patient is no longer in one of the two stages, since the rest of the loop
        // would then check something else.
        ASSERT_TRUE(stage(0)->text() == "G1" || stage(0)->text() == "G2");
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            // What is shown and what is spoken are both searched, without regard to capitals.
            for (const QString &said : {box->text(), box->accessibleDescription()})
                EXPECT_FALSE(said.contains("maladie", Qt::CaseInsensitive))
                    << box->objectName().toStdString() << ": " << said.toStdString();
        }
    }
    // The legend does contain the word searched for above, but it is a label and not a line edit,
    // so the loop passes over it. It must stay visible, because it is what explains when G1 and G2
    // count as a disease.
    auto *legend = window->findChild<QLabel *>("lblLegende");
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    EXPECT_TRUE(legend->text().startsWith(
        "G1 et G2 ne sont une maladie rénale chronique qu'avec un marqueur d'atteinte rénale"));
}

// --- The grid as painted -----------------------------------------------------------------------

class DfgGridPainted : public DfgWindow
{
protected:
    // Renders the grid widget itself, then fixes the pixel format: in RGB32 each pixel reads back
    // as opaque, so it can be compared directly with the value of a QColor.
    QImage picture() const
    {
        return grid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A point of a cell's left outline and a point inside, both near its top, away from the
    // marks' names written across its middle.
    static QPoint onOutline(const QRect &cell) { return {cell.left(), cell.top() + 4}; }
    // Four pixels in from the corner. For a cell whose corner is at (30, 20) this is (34, 24),
    // while onOutline gives (30, 24), on the left edge itself.
    static QPoint inside(const QRect &cell) { return cell.topLeft() + QPoint(4, 4); }
    static QRgb colourOf(Stage stage, Albuminuria category)
    {
        // Takes the expected colour from the engine, so these tests check that the grid paints
        // what the engine says. The risk that belongs to a cell is checked as text in DfgAssessed,
        // for the patients listed there.
        return QColor::fromRgb(gfr::riskColour(gfr::riskOf(stage, category))).rgb();
    }
};

TEST_F(DfgGridPainted, EachCellInItsColourAndThePatientsCellsFramedInBlack)
{
    // A man of 70 with 12 mg/l and 3 mg/mmol: G2 A2 for CKD-EPI, G3a A2 for EKFC.
    testing_support::clickOption(man());
    // Both options are set before the values are typed, so the 12 is read as mg/l from the first
    // key on.
    testing_support::clickOption(milligrams());
    fill({"70", "12", "3"});
    const QImage image = picture();
    // The cell rectangles are in widget coordinates and the pixels in image coordinates. With a
    // scaled display the image would be larger than the widget and the points below would hit
    // other places, so the test stops here.
    ASSERT_EQ(image.size(), grid()->size());
    const QRgb black = QColor(Qt::black).rgb();
    // Two cells for three equations: CKD-EPI 2009 and 2021 both give G2 and share one.
    const QList<std::pair<Stage, Albuminuria>> marked{{Stage::G2, Albuminuria::A2},
                                                      {Stage::G3a, Albuminuria::A2}};
    // Goes through the 18 cells, six stages by three categories, not only the marked ones.
    for (const Stage stage : {Stage::G1, Stage::G2, Stage::G3a, Stage::G3b, Stage::G4, Stage::G5}) {
        for (const Albuminuria category : {Albuminuria::A1, Albuminuria::A2, Albuminuria::A3}) {
            const QRect cell = grid()->cellRect(stage, category);
            const std::string where = gfr::stageName(stage).toStdString() + " "
                                      + gfr::albuminuriaName(category).toStdString();
            EXPECT_EQ(image.pixel(inside(cell)), colourOf(stage, category)) << where;
            // Compares two truths, so it fails both when a marked cell has no black frame and when
            // an unmarked one has one.
            EXPECT_EQ(image.pixel(onOutline(cell)) == black, marked.contains({stage, category}))
                << where;
        }
    }
    // Emptied, the albuminuria leaves the cells unmarked and each row of a stage in dashes.
    erase(2);
    // A second picture, taken after the albuminuria was erased; the first one still shows the
    // framed cells.
    const QImage rows = picture();
    // The two stages of this patient, and G1 as the counterexample that must have no black on its
    // line.
    for (const Stage stage : {Stage::G2, Stage::G3a, Stage::G1}) {
        const QRect row = grid()->rowRect(stage);
        // Counts the black pixels along the top line of the row. A solid line would give nearly
        // the full width and no line would give none.
        int blackPixels = 0;
        for (int x = row.left(); x <= row.right(); ++x)
            blackPixels += rows.pixel(x, row.top()) == black;
        if (stage == Stage::G1)
            EXPECT_EQ(blackPixels, 0) << "G1 is nobody's stage";
        else
            EXPECT_TRUE(blackPixels > row.width() / 5 && blackPixels < row.width() * 4 / 5)
                << gfr::stageName(stage).toStdString() << ": " << blackPixels << " of "
                << row.width() << " in dashes";
        // The left edge of the A2 cell lies inside the row, where the dashed outline of the whole
        // row does not pass; black there would mean that one cell is still framed.
        EXPECT_NE(rows.pixel(onOutline(grid()->cellRect(stage, Albuminuria::A2))), black)
            << gfr::stageName(stage).toStdString() << ": no cell framed alone";
    }
}

TEST_F(DfgGridPainted, TheColumnsTellTheLimitsInTheUnitChosen)
{
    // Painted with mg/mmol, then mg/g: the headers differ, the cells do not.
    const QImage perMillimoleGrid = picture();
    testing_support::clickOption(perGram());
    const QImage perGramGrid = picture();
    // The strip above the first cell. If that cell starts at y 30, the strip covers 0 to 29.
    const QRect header(0, 0, grid()->width(), grid()->cellRect(Stage::G1, Albuminuria::A1).top());
    EXPECT_NE(perMillimoleGrid.copy(header), perGramGrid.copy(header));
    // Starts right under the strip and takes the remaining height, so the two parts together cover
    // the whole picture without overlapping. It includes the names of the stages at the left as
    // well as the cells.
    const QRect cells(0, header.bottom() + 1, grid()->width(), grid()->height() - header.height());
    EXPECT_EQ(perMillimoleGrid.copy(cells), perGramGrid.copy(cells));
}

// --- Values the new fields cannot use ---------------------------------------------------------

struct FaultRow
{
    const char *name;
    // 2, 3 or 4: the albuminuria, the height or the weight. The test places the text only in one
    // of these, and the age and creatinine have their own table in DfgOutOfRange.
    int field;
    const char *typed;
    const char *option; // chosen before, or nullptr
    // The field and the problem from which the expected message is built, so the table does not
    // repeat the wording.
    gfr::Field faulty;
    gfr::FieldProblem problem;
    // Results that depend on the faulty field and must empty with it; the others must stay.
    std::vector<const char *> emptied; // boxes that gave what this field gave
};

class DfgFieldFaults : public DfgWindow, public ::testing::WithParamInterface<FaultRow>
{};

// Starts from a complete and valid patient, spoils one field, then empties it. It shows that a
// fault in a secondary field costs only the results that need it.
TEST_P(DfgFieldFaults, AreToldAndLeaveNothingTheFieldGave)
{
    const FaultRow &row = GetParam();
    // Chosen before the filling, so the valid values and the bad one are read in the same unit.
    if (row.option)
        testing_support::clickOption(option(row.option));
    fill({"50", "80", "12", "165", "70"});
    // Makes sure that there is something to lose: boxes that were empty already would pass the
    // check below without having been cleared.
    for (const char *name : row.emptied)
        ASSERT_FALSE(box(name)->text().isEmpty()) << name;
    // Taken before the fault, to be compared after it.
    const QStringList estimates = shown();
    // Spoils one field and leaves the rest: for a row with field 3 the list is three times
    // nullptr, the typed height, then nullptr.
    fill({nullptr, nullptr, row.field == 2 ? row.typed : nullptr,
          row.field == 3 ? row.typed : nullptr, row.field == 4 ? row.typed : nullptr});
    // Read back from the window, so the expected text follows the option really in force, for the
    // rows with one and those without.
    const gfr::AlbuminUnit unit = perMillimole()->isChecked()
                                      ? gfr::AlbuminUnit::MilligramsPerMillimole
                                      : gfr::AlbuminUnit::MilligramsPerGram;
    EXPECT_EQ(message()->text(), gfr::fieldProblemText(row.faulty, row.problem, unit));
    EXPECT_TRUE(message()->isVisible());
    for (const char *name : row.emptied) {
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
        EXPECT_TRUE(box(name)->accessibleDescription().isEmpty()) << name;
    }
    // The estimates do not depend on that field: they stay.
    EXPECT_EQ(shown(), estimates);
    // Emptied, the field is no longer a fault.
    erase(row.field);
    EXPECT_TRUE(message()->text().isEmpty());
}

using gfr::FieldProblem;
// The stage in words is not in this list, because it depends on the rate alone; the risk needs
// both.
const std::vector<const char *> FromAlbuminuria{"txtCategorie", "txtRisque2009", "txtRisque2021",
                                                "txtRisqueEKFC"};
// Used for the height and for the weight alike: the surface needs both, and the dosing rates need
// the surface.
const std::vector<const char *> FromTheBody{"txtSurface", "txtDose2009", "txtDose2021",
                                            "txtDoseEKFC"};

// The rows separate text that is no number from a number out of the limits. 1,65 is a number,
// though too small for centimetres. "1e3" is refused as unreadable, so an exponent is not taken
// for 1000. A weight of 25 digits is still a number and counts as out of range.
INSTANTIATE_TEST_SUITE_P(
    Table, DfgFieldFaults,
    ::testing::Values(FaultRow{"AlbuminuriaLetters", 2, "abc", nullptr, gfr::Field::Albuminuria,
                               FieldProblem::Unreadable, FromAlbuminuria},
                      FaultRow{"AlbuminuriaWithItsUnit", 2, "12 mg", nullptr,
                               gfr::Field::Albuminuria, FieldProblem::Unreadable, FromAlbuminuria},
                      FaultRow{"AlbuminuriaLoneComma", 2, ",", nullptr, gfr::Field::Albuminuria,
                               FieldProblem::Unreadable, FromAlbuminuria},
                      FaultRow{"AlbuminuriaNegative", 2, "-1", nullptr, gfr::Field::Albuminuria,
                               FieldProblem::OutOfRange, FromAlbuminuria},
                      // Plausible only per gram: the message asks to check the unit.
                      FaultRow{"AlbuminuriaPerGramTypedPerMillimole", 2, "1600", nullptr,
                               gfr::Field::Albuminuria, FieldProblem::OutOfRange, FromAlbuminuria},
                      FaultRow{"AlbuminuriaAbove13000PerGram", 2, "13001", "Option3(1)",
                               gfr::Field::Albuminuria, FieldProblem::OutOfRange, FromAlbuminuria},
                      FaultRow{"HeightInMetres", 3, "1,65", nullptr, gfr::Field::Height,
                               FieldProblem::OutOfRange, FromTheBody},
                      FaultRow{"HeightLetters", 3, "cent", nullptr, gfr::Field::Height,
                               FieldProblem::Unreadable, FromTheBody},
                      FaultRow{"HeightAnExponent", 3, "1e3", nullptr, gfr::Field::Height,
                               FieldProblem::Unreadable, FromTheBody},
                      FaultRow{"WeightTooLow", 4, "19", nullptr, gfr::Field::Weight,
                               FieldProblem::OutOfRange, FromTheBody},
                      FaultRow{"WeightWithItsUnit", 4, "70 kg", nullptr, gfr::Field::Weight,
                               FieldProblem::Unreadable, FromTheBody},
                      FaultRow{"WeightTwentyFiveDigits", 4, "1234567890123456789012345", nullptr,
                               gfr::Field::Weight, FieldProblem::OutOfRange, FromTheBody}),
    [](const auto &info) { return std::string(info.param.name); });

// The message of a refused ratio and its effect must go when the unit makes the same number
// acceptable, without a key being typed. 1600 is too much per millimole, but per gram it is above
// 300 and within 13000, so A3; with a rate in G2 that is a high risk.
TEST_F(DfgWindow, ARatioBeyondOneUnitIsReadInTheOtherOnceItIsChosen)
{
    fill({"50", "80", "1600"});
    EXPECT_FALSE(message()->text().isEmpty());
    EXPECT_TRUE(box("txtCategorie")->text().isEmpty());
    testing_support::clickOption(perGram());
    EXPECT_TRUE(message()->text().isEmpty());
    EXPECT_EQ(box("txtCategorie")->text(), "A3");
    EXPECT_EQ(box("txtRisque2021")->text(), "risque élevé");
}

// The age and the creatinine are told before the fields after them; a fault of those is told
// while the age is still being typed.
TEST_F(DfgWindow, TellsTheFirstFaultInTheOrderOfTheFields)
{
    // Two faults at once, the age and the albuminuria; the message line has room for one and must
    // take the age.
    fill({"5", "80", "abc"});
    EXPECT_EQ(message()->text(), "L'âge doit être compris entre 18 et 120 ans.");
    // Completes the 5 to 50. The age is now valid, so the fault that was waiting behind it
    // appears.
    type(0, "0");
    EXPECT_EQ(message()->text(),
              gfr::fieldProblemText(gfr::Field::Albuminuria, FieldProblem::Unreadable));
    // The two empty strings clear the age and the creatinine, nullptr keeps the unreadable
    // albuminuria, and the height becomes a second fault after it.
    fill({"", "", nullptr, "1,70"});
    EXPECT_EQ(message()->text(),
              gfr::fieldProblemText(gfr::Field::Albuminuria, FieldProblem::Unreadable))
        << "still the albuminuria, without any estimate";
    // With the albuminuria gone, the next fault in the order is the height of 1,70, which would be
    // metres in a field for centimetres.
    erase(2);
    EXPECT_EQ(message()->text(),
              gfr::fieldProblemText(gfr::Field::Height, FieldProblem::OutOfRange));
}

// --- French typography, keys, reopening ---------------------------------------------------------

// Every text of this window is the program's own: none breaks a line before a colon or inside
// quotes, the labels and messages the window shows included.
TEST_F(DfgWindow, ItsTextsKeepFrenchTypography)
{
    // Gathers the texts first and checks them in one loop at the end. The name hides the method
    // texts() inside this test.
    QStringList texts;
    for (const Explanation *explanation : {&DfgInstructions, &DfgExplanation, &DfgSurfaceExplanation,
                                           &DfgEkfcExplanation, &DfgKdigoExplanation})
        texts << explanation->title << explanation->lines;
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    // The window shows one message at a time, so the eight that come from two units and four
    // reasons are asked from the engine directly.
    for (const gfr::CreatinineUnit unit :
         {gfr::CreatinineUnit::MicromolesPerLitre, gfr::CreatinineUnit::MilligramsPerLitre}) {
        for (const gfr::NoEstimate why :
             {gfr::NoEstimate::AgeUnreadable, gfr::NoEstimate::AgeOutOfRange,
              gfr::NoEstimate::CreatinineUnreadable, gfr::NoEstimate::CreatinineOutOfRange})
            texts << gfr::noEstimateText(why, unit);
    }
    // Typed as µmol/l, where 12 is refused; the click after it makes it valid, so the boxes and
    // descriptions below are collected with results in them.
    fill({"70", "12", "3", "175", "80"});
    testing_support::clickOption(milligrams());
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        texts << box->text() << box->accessibleDescription();
    texts << grid()->accessibleDescription() << gfr::noEkfcText();
    // as_const keeps the loop from detaching the shared list, which would copy it for nothing.
    for (const QString &text : std::as_const(texts))
        EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
    // One caption spelled out, so that the no-break space before the colon is also seen in the
    // text itself and not only through the helper.
    EXPECT_EQ(window->findChild<QLabel *>("Label1(0)")->text(), QStringLiteral("Age\u00a0:"));
}

using DfgKeys = keytable::KeysOf<DfgWindow>;

// Runs one row of the key table against the opened window: the focus starts in one control, a key
// is pressed, and the row tells where the focus must be afterwards and what must have happened.
TEST_P(DfgKeys, KeysMoveOrAct)
{
    keytable::drive(window, GetParam());
}

// The rows given here rely on the state after opening. Fields start empty, so moving on with Enter
// or an arrow must leave the result box empty. The two Backtab rows enter a pair of options at the
// chosen one, which is woman and µmol/l in a new window; a change of those defaults would change
// the expected targets.
INSTANTIATE_TEST_SUITE_P(Keys, DfgKeys,
                         ::testing::ValuesIn(keytable::rowsOf(
                             "frmDFG",
                             {{.name = "DigitStays",
                               .from = "txtValeur(1)",
                               .key = Qt::Key_4,
                               .to = "txtValeur(1)",
                               .does = keytable::WritesNothing{"txtCKD2009"}},
                              {.name = "ShiftEnterGoesForward",
                               .from = "txtValeur(0)",
                               .key = Qt::Key_Return,
                               .modifiers = Qt::ShiftModifier,
                               .to = "txtValeur(1)",
                               .does = keytable::WritesNothing{"txtCKD2009"}},
                              {.name = "EnterInTheHeightGoesToTheWeight",
                               .from = "txtValeur(3)",
                               .key = Qt::Key_Return,
                               .to = "txtValeur(4)",
                               .does = keytable::WritesNothing{"txtSurface"}},
                              {.name = "UpInTheHeightGoesToTheAlbuminuria",
                               .from = "txtValeur(3)",
                               .key = Qt::Key_Up,
                               .to = "txtValeur(2)",
                               .does = keytable::WritesNothing{"txtSurface"}},
                              {.name = "BacktabFromTheCreatinineEntersTheSexAtWoman",
                               .from = "txtValeur(1)",
                               .key = Qt::Key_Backtab,
                               .modifiers = Qt::ShiftModifier,
                               .to = "Option1(1)",
                               .does = keytable::Chooses{}},
                              {.name = "BacktabFromTheAlbuminuriaEntersTheUnitAtMicromoles",
                               .from = "txtValeur(2)",
                               .key = Qt::Key_Backtab,
                               .modifiers = Qt::ShiftModifier,
                               .to = "Option2(0)",
                               .does = keytable::Chooses{}}})),
                         keytable::caseName);

// Leaves the first window as different as possible from a new one, then opens it again: no value,
// option, mark or explanation may be carried over.
TEST_F(DfgWindow, OpeningAgainStartsAfresh)
{
    fill({"50", "12", "12", "165", "70"});
    // The three options are moved away from their opening choice, so finding that choice again
    // below is not an accident.
    testing_support::clickOption(milligrams());
    testing_support::clickOption(man());
    testing_support::clickOption(perGram());
    // Replaces the instructions by another text; without this the last check could pass merely
    // because the explanation had never changed.
    window->findChild<QPushButton *>("cmdHelp(0)")->click();
    // Kept to compare the address only. It is not dereferenced after the reopening, when the old
    // window may be gone.
    ChildWindow *first = window;
    // The finders go through the window member, so from here on field() and the options mean the
    // controls of the new window. A failure to open ends the test before they are used.
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_NE(window, first);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(field(i)->text().isEmpty()) << i;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(micromoles()->isChecked());
    EXPECT_TRUE(woman()->isChecked());
    EXPECT_TRUE(perMillimole()->isChecked());
    EXPECT_EQ(grid()->marks(), std::vector<std::optional<RiskGrid::Mark>>(3));
    expectExplanation(DfgInstructions);
}

} // namespace
