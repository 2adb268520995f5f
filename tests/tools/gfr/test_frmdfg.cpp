/*
 * Drives the filtration window as a user would, by typing, clicking and pressing keys, and reads
 * back what its boxes, message line and explanation window show. The DfgWindow fixture reaches the
 * controls by their object names, and the parameterised suites build on it with tables of inputs
 * and expected texts. The layout is checked in two steps: the layout table against literal
 * numbers, then the real controls against that table. The estimate tests rely on the state the
 * window opens in, µmol/l and a woman, and on typed keys adding to what a field already holds, so
 * a field must be erased before it gets a new value.
 */
#include "forms/childwindow.h"
#include "forms/twips.h"
#include "tests/common/keytable.h"
#include "tests/common/listedlayout.h"
#include "tests/common/toolwindowfixture.h"
#include "tests/common/typography.h"
#include "tests/common/windowinput.h"
#include "tools/gfr/dfglayout.h"
#include "tools/gfr/dfgtexts.h"
#include "tools/gfr/engine/filtration.h"

#include <QApplication>
#include <QGroupBox>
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

// The option and message accessors look their control up in the current window on each call and
// keep no pointer, so they still work after open() has replaced the window.
class DfgWindow : public testing_support::ToolWindowFixture
{
protected:
    DfgWindow()
        : ToolWindowFixture("mnuDFG", "frmDFG")
    {}

    // Index 0 is the age and index 1 the creatinine.
    QLineEdit *field(int i) const { return lineEdit(QStringLiteral("txtValeur(%1)").arg(i)); }
    // 0 stands for the 2009 equation and any other value for 2021; stage() takes the same index.
    QLineEdit *rate(int r) const { return lineEdit(r == 0 ? "txtCKD2009" : "txtCKD2021"); }
    QLineEdit *stage(int r) const { return lineEdit(r == 0 ? "txtStade2009" : "txtStade2021"); }
    QRadioButton *option(const char *name) const
    {
        // Gives a null pointer when no radio button has that name, which choose() checks for
        // before using it.
        return window->findChild<QRadioButton *>(QString::fromUtf8(name));
    }
    // Option1 is the sex and Option2 the unit. The window opens on index 1 of the first but index
    // 0 of the second.
    QRadioButton *man() const { return option("Option1(0)"); }
    QRadioButton *woman() const { return option("Option1(1)"); }
    QRadioButton *micromoles() const { return option("Option2(0)"); }
    QRadioButton *milligrams() const { return option("Option2(1)"); }
    QLabel *message() const { return window->findChild<QLabel *>("lblMessage"); }

    // Sends keys and does not clear the field first: type(1, "8") followed by type(1, "0") leaves
    // 80 there.
    void type(int i, const char *text) const
    {
        testing_support::typeText(field(i), QString::fromUtf8(text));
    }
    // The base class name is needed because this overload hides the inherited one; without it the
    // call would look for erase(int) and not compile.
    void erase(int i) const { ToolWindowFixture::erase(field(i)); }

    // Both rates and both stages as the boxes show them.
    QStringList shown() const
    {
        // The order is 2009 rate, 2009 stage, 2021 rate, 2021 stage. The expected lists in the
        // WorkedRow table follow it.
        return {rate(0)->text(), stage(0)->text(), rate(1)->text(), stage(1)->text()};
    }
    // Has four entries, as shown() does, so that comparing the two demands that every result box
    // is empty.
    static QStringList nothing() { return {"", "", "", ""}; }
};

// --- Opening --------------------------------------------------------------------------------

TEST_F(DfgWindow, OpensEmptyAtItsPlaceWithMicromolesAndAWoman)
{
    EXPECT_EQ(window->windowTitle(), "Débit de filtration glomérulaire");
    // Place is in twips and pos() in pixels, so the expected point is converted first.
    EXPECT_EQ(window->pos(), twipsPoint(dfglayout::Place.x(), dfglayout::Place.y()));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(field(i)->text().isEmpty()) << i;
    EXPECT_EQ(shown(), nothing());
    EXPECT_TRUE(message()->text().isEmpty());
    // Both buttons of each pair are checked, so a pair with neither or both chosen fails too.
    EXPECT_TRUE(micromoles()->isChecked());
    EXPECT_FALSE(milligrams()->isChecked());
    EXPECT_TRUE(woman()->isChecked());
    EXPECT_FALSE(man()->isChecked());
    EXPECT_EQ(micromoles()->text(), "µmol/l");
    EXPECT_EQ(milligrams()->text(), "mg/l");
    expectExplanation(DfgInstructions);
}

TEST_F(DfgWindow, FocusStartsInTheAgeField)
{
    // Qt gives the keyboard focus only within the active window, so the main window is activated
    // and waited for before the focus is asked about.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    EXPECT_TRUE(waitForFocus(field(0)));
}

TEST_F(DfgWindow, LiesLeftOfTheExplanationWindow)
{
    ChildWindow *info = explanationWindow();
    ASSERT_NE(info, nullptr);
    // Compares the right edge of one window with the left edge of the other, so they may not share
    // even one column of pixels.
    EXPECT_LT(window->geometry().right(), info->geometry().left());
}

// The controls where the window puts them, in twips inside their parent: the layout table, held
// to the listing by DfgLayoutTable.
std::vector<DesignedControl> dfgControls()
{
    namespace layout = dfglayout;
    // The frames, the help button and the message are single controls. Each is wrapped in a span
    // of one so that it can be joined with the arrays.
    return testing_support::joined(
        {layout::FieldCaptions, layout::Fields, layout::UnitOptions, layout::ResultCaptions,
         layout::RateBoxes, layout::StageBoxes, std::span(&layout::UnitFrame, 1),
         std::span(&layout::SexFrame, 1), std::span(&layout::HelpButton, 1),
         std::span(&layout::Message, 1)});
}

// Needs no window, as it compares the layout table with numbers written out here. A control moved
// on purpose must therefore be changed in both places.
TEST(DfgLayoutTable, HoldsTheListedControlsAndPlaces)
{
    using testing_support::ControlRow;
    // Each rectangle is x, y, width, height within the parent. Option2(0) at 240, 360 sits inside
    // Frame2 at 2640, 360, which puts it at 2880, 720 in the window.
    testing_support::expectListedLayout(
        dfgControls(), {ControlRow{"Label1(0)", "Age\u00a0:", {120, 285, 1455, 255}},
                        ControlRow{"txtValeur(0)", "", {1680, 240, 735, 285}},
                        ControlRow{"Label1(1)", "Créatininémie\u00a0:", {120, 765, 1455, 255}},
                        ControlRow{"txtValeur(1)", "", {1680, 720, 735, 285}},
                        ControlRow{"Frame2", "Unité", {2640, 360, 2295, 855}},
                        ControlRow{"Option2(0)", "µmol/l", {240, 360, 855, 255}},
                        ControlRow{"Option2(1)", "mg/l", {1320, 360, 855, 255}},
                        ControlRow{"Frame1", "Sexe", {120, 1320, 2295, 855}},
                        ControlRow{"cmdHelp(0)", "?", {5040, 120, 375, 375}},
                        ControlRow{"Label2(0)", "CKD-EPI 2009\u00a0:", {240, 2625, 1575, 255}},
                        ControlRow{"txtCKD2009", "", {1920, 2580, 2055, 360}},
                        ControlRow{"txtStade2009", "", {4080, 2580, 855, 360}},
                        ControlRow{"Label2(1)", "CKD-EPI 2021\u00a0:", {240, 3165, 1575, 255}},
                        ControlRow{"txtCKD2021", "", {1920, 3120, 2055, 360}},
                        ControlRow{"txtStade2021", "", {4080, 3120, 855, 360}},
                        ControlRow{"lblMessage", "", {120, 3870, 5175, 495}}});
    // The panel is a bare rectangle and not one of the controls in dfgControls(), so it is
    // compared on its own. It ends at 2400 + 1335 = 3735, above the message line at 3870.
    EXPECT_EQ(dfglayout::ResultPanel, QRect(120, 2400, 5175, 1335)) << "Shape1(0)";
    EXPECT_EQ(dfglayout::Place, QPoint(795, 1500));
    // Leaves a margin around the outermost controls: the help button ends at 5040 + 375 = 5415 of
    // 5535, and the message at 3870 + 495 = 4365 of 4485.
    EXPECT_EQ(dfglayout::ClientSize, QSize(5535, 4485));
}

TEST_F(DfgWindow, EveryControlHasItsNameCaptionAndPlace)
{
    // The second half of the layout check: the real controls must agree with the table that the
    // test above holds to the listed numbers.
    for (const DesignedControl &c : dfgControls())
        testing_support::expectDesignedControl(window, c);
    EXPECT_EQ(window->client()->size(),
              twipsSize(dfglayout::ClientSize.width(), dfglayout::ClientSize.height()));
}

// What the window shows at its widest fits where it is shown, in the window's own style: no
// caption cut, no control over another or out of the window.
TEST_F(DfgWindow, HoldsEverythingItShows)
{
    type(0, "18");
    type(1, "20");
    // Makes sure the boxes hold a three-digit rate. With empty boxes the width checks below would
    // pass without proving anything.
    ASSERT_EQ(rate(0)->text(), "183 ml/min/1,73 m²");
    QWidget *client = window->client();
    QList<QWidget *> controls;
    // Only direct children are collected, because their geometries share the client's coordinates.
    // The radio buttons lie inside the frames and would be measured from there.
    for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QGroupBox *>(w)
            || qobject_cast<QPushButton *>(w))
            controls.append(w);
    }
    // This loop goes through all descendants, so the options inside the frames are checked as
    // well.
    for (QWidget *w : client->findChildren<QWidget *>()) {
        const std::string name = w->objectName().toStdString();
        // geometry() is given in the parent's coordinates, so it is held against the parent's own
        // rectangle and not the window's.
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name;
        // Empty labels are skipped. The message line is one of them here, since the typed values
        // are in range, and it gets its own check at the end.
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            EXPECT_LE(label->sizeHint().height(), label->height()) << name << " wraps beyond";
        if (auto *option = qobject_cast<QRadioButton *>(w))
            EXPECT_GE(option->width(), option->sizeHint().width()) << name << " cut";
        // Only the result boxes are read-only; the two input fields are passed over. The 4 pixels
        // taken off demand a little room beyond the text itself.
        if (auto *box = qobject_cast<QLineEdit *>(w); box && box->isReadOnly())
            EXPECT_LT(box->fontMetrics().horizontalAdvance(box->text()),
                      box->contentsRect().width() - 4)
                << name << " cuts " << box->text().toStdString();
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 compares each pair once and no control with itself.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " over "
                << controls[j]->objectName().toStdString();
        }
    }
    // The text is set straight on the label, so its fit can be measured without typing a value
    // that is out of range.
    message()->setText(gfr::noEstimateText(gfr::NoEstimate::CreatinineOutOfRange,
                                           gfr::CreatinineUnit::MicromolesPerLitre));
    EXPECT_LE(message()->sizeHint().height(), message()->height());
}

TEST_F(DfgWindow, EveryFieldAndBoxHasANameAScreenReaderSpeaks)
{
    EXPECT_EQ(field(0)->accessibleName(), "Age");
    EXPECT_EQ(field(1)->accessibleName(), "Créatininémie");
    EXPECT_EQ(rate(0)->accessibleName(), "CKD-EPI 2009");
    EXPECT_EQ(rate(1)->accessibleName(), "CKD-EPI 2021");
    // The stage boxes have no caption of their own on the window, so the spoken name must say
    // which equation they belong to.
    EXPECT_EQ(stage(0)->accessibleName(), "Stade selon CKD-EPI 2009");
    EXPECT_EQ(stage(1)->accessibleName(), "Stade selon CKD-EPI 2021");
    EXPECT_EQ(micromoles()->accessibleName(), "Créatininémie en µmol/l");
    EXPECT_EQ(milligrams()->accessibleName(), "Créatininémie en mg/l");
    auto *help = window->findChild<QPushButton *>("cmdHelp(0)");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->accessibleName(), "Explication : débit de filtration glomérulaire");
    // Read-only boxes refuse typing but can still take the focus, which is why the tab order below
    // includes them.
    for (QLineEdit *box : {rate(0), rate(1), stage(0), stage(1)})
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
}

TEST_F(DfgWindow, TabOrderFollowsTheFieldsThenTheOptionsThenTheResults)
{
    // The unit, Option2, comes before the sex, Option1, so the order follows the window and not
    // the numbers in the names. Each rate is followed by its stage, and the help button is last.
    const QStringList expected{"txtValeur(0)", "txtValeur(1)", "Option2(0)", "Option2(1)",
                               "Option1(0)",   "Option1(1)",   "txtCKD2009", "txtStade2009",
                               "txtCKD2021",   "txtStade2021", "cmdHelp(0)"};
    EXPECT_EQ(testing_support::focusChain(field(0), expected), expected);
}

// --- The explanation --------------------------------------------------------------------------

TEST_F(DfgWindow, QuestionMarkExplainsBothEquationsTheStagesAndTheReferences)
{
    auto *help = window->findChild<QPushButton *>("cmdHelp(0)");
    // Clicking help replaces the instructions shown at opening with the full explanation.
    testing_support::clickThroughWindow(help);
    expectExplanation(DfgExplanation);
    // simplified() turns every run of white space, line breaks and no-break spaces included, into
    // one plain space. A phrase that is split over two lines is still found.
    const QString text = explanationText().simplified();
    // Every constant of both equations, as written with a French decimal comma.
    for (const char *said : {"141",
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
                             "G1 ≥ 90",
                             "G2 60-89",
                             "G3a 45-59",
                             "G3b 30-44",
                             "G4 15-29",
                             "G5 < 15",
                             "Cockcroft et Gault",
                             "« Clearance de créatinine »",
                             "Levey AS et al., Ann Intern Med 2009;150:604-12.",
                             "Inker LA et al., N Engl J Med 2021;385:1737-49."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;
    // A valid pair of values fills the result boxes, and the explanation must stay exactly as it
    // was.
    type(0, "50");
    type(1, "80");
    EXPECT_EQ(explanationText(), DfgExplanation.text()) << "the results never go there";
}

// The explanation window keeps its size and does not scroll: a line beyond its bottom would
// never be read.
TEST_F(DfgWindow, EachTextIsReadWholeInTheExplanationWindow)
{
    for (const Explanation *text : {&DfgInstructions, &DfgExplanation}) {
        // Writes each text directly into the explanation window, so both are measured without
        // going through the help button.
        main->explanations().write(Window::Info, *text);
        ChildWindow *info = explanationWindow();
        auto *label = info->findChild<QLabel *>("lblInfo");
        ASSERT_NE(label, nullptr);
        // The label must end within the visible client area, since nothing below that can be
        // scrolled to.
        EXPECT_LE(label->geometry().bottom(), info->client()->rect().bottom())
            << text->title.toStdString();
        // A line wider than the label would wrap and add height, so each line is measured alone
        // and the one at fault is named.
        for (const QString &line : text->lines)
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width())
                << "wraps: " << line.toStdString();
    }
}

TEST_F(DfgWindow, InstructionsSayHowToUseIt)
{
    // Read without any click, since these instructions are what the window shows on opening. The
    // limits they quote are the ones the error messages give.
    const QString text = explanationText().simplified();
    for (const char *said : {"l'âge en années et la créatininémie", "(µmol/l ou mg/l)",
                             "'Enter' ou sur la flèche 'Bas'", "CKD-EPI 2009 et CKD-EPI 2021",
                             "de 18 à 120 ans", "de 20 à 2000 µmol/l (2,3 à 226 mg/l)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;
}

// --- The estimates through the window ---------------------------------------------------------

// How an option is chosen: a click given to the window on its round button, or the action a
// screen reader calls.
enum class Way { Click, ScreenReader };

// The engine's test has a struct of the same name with other fields. The unnamed namespaces keep
// them separate types even when both files are linked into one program.
struct WorkedRow
{
    const char *name;
    const char *age;
    const char *creatinine;
    // Holds the object name of the radio button, because choose() finds the button by it.
    const char *unit; // the unit option chosen
    const char *sex;  // the sex option chosen
    // In the order of DfgWindow::shown(), units of measure included.
    QStringList shown;
};

// DfgWindow is a plain fixture, so the parameter comes in through WithParamInterface. The
// parameter is a pair: the row, and the way its options are chosen.
class DfgWorkedValues : public DfgWindow,
                        public ::testing::WithParamInterface<std::tuple<WorkedRow, Way>>
{
protected:
    // A failed ASSERT in here only leaves this function. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
    void choose(const char *name)
    {
        QRadioButton *chosen = option(name);
        ASSERT_NE(chosen, nullptr) << name;
        if (std::get<Way>(GetParam()) == Way::Click)
            testing_support::clickOption(chosen);
        else
            ASSERT_TRUE(testing_support::toggleByScreenReader(chosen)) << name;
        // Catches a click or action that had no effect here, before it shows up later as a wrong
        // rate.
        ASSERT_TRUE(chosen->isChecked()) << name;
    }
};

TEST_P(DfgWorkedValues, ShowsBothRatesAndStagesWhicheverWayTheOptionsAreChosen)
{
    const WorkedRow &row = std::get<WorkedRow>(GetParam());
    // The options first, against the ones the window opened with, then back: each change
    // recomputes, and the last one holds.
    const bool openedWith = QString::fromUtf8(row.unit) == "Option2(0)"
                            && QString::fromUtf8(row.sex) == "Option1(1)";
    // The values go in before the options, so each choice made afterwards has something to
    // recompute.
    type(0, row.age);
    type(1, row.creatinine);
    // Choosing a button that is already on changes nothing, so rows with the opening choices first
    // go to a man and mg/l and then come back. The woman of 50 with 80 must end at 74 again, with
    // nothing left from the detour.
    if (openedWith) {
        ASSERT_NO_FATAL_FAILURE(choose("Option1(0)"));
        ASSERT_NO_FATAL_FAILURE(choose("Option2(1)"));
    }
    ASSERT_NO_FATAL_FAILURE(choose(row.unit));
    ASSERT_NO_FATAL_FAILURE(choose(row.sex));
    EXPECT_EQ(shown(), row.shown);
    // The man of 60 with 12 passes through an error on the way, since 12 µmol/l is out of range
    // until mg/l is chosen. The message must be gone by now.
    EXPECT_TRUE(message()->text().isEmpty());
}

// The rates as computed apart from the program in the engine's test (the published equations in
// a few lines of Python): a woman of 50 with 80 µmol/l 74.0793 and 77.3907; a man of 70 with
// 120 µmol/l 52.4802 and 56.1244; a man of 60 with 12 mg/l 65.3316 and 69.2311; a woman of 46
// with 70 µmol/l 89.5389 (G1 once shown as 90) and 93.1286; a man of 55 with 400 µmol/l 13.6018
// and 14.5282 (G4 once shown as 15).
INSTANTIATE_TEST_SUITE_P(
    Table, DfgWorkedValues,
    ::testing::Combine(
        ::testing::Values(WorkedRow{"Woman50At80Micromoles",
                                    "50",
                                    "80",
                                    "Option2(0)",
                                    "Option1(1)",
                                    {"74 ml/min/1,73 m²", "G2", "77 ml/min/1,73 m²", "G2"}},
                          WorkedRow{"Man70At120Micromoles",
                                    "70",
                                    "120",
                                    "Option2(0)",
                                    "Option1(0)",
                                    {"52 ml/min/1,73 m²", "G3a", "56 ml/min/1,73 m²", "G3a"}},
                          WorkedRow{"Man60At12MilligramsPerLitre",
                                    "60",
                                    "12",
                                    "Option2(1)",
                                    "Option1(0)",
                                    {"65 ml/min/1,73 m²", "G2", "69 ml/min/1,73 m²", "G2"}},
                          WorkedRow{"CommaInTheMilligrams",
                                    "60",
                                    "12,0",
                                    "Option2(1)",
                                    "Option1(0)",
                                    {"65 ml/min/1,73 m²", "G2", "69 ml/min/1,73 m²", "G2"}},
                          WorkedRow{"Woman46At70RoundsUpToG1",
                                    "46",
                                    "70",
                                    "Option2(0)",
                                    "Option1(1)",
                                    {"90 ml/min/1,73 m²", "G1", "93 ml/min/1,73 m²", "G1"}},
                          WorkedRow{"Man55At400Rounds2021UpToG4",
                                    "55",
                                    "400",
                                    "Option2(0)",
                                    "Option1(0)",
                                    {"14 ml/min/1,73 m²", "G5", "15 ml/min/1,73 m²", "G4"}}),
        ::testing::Values(Way::Click, Way::ScreenReader)),
    [](const ::testing::TestParamInfo<std::tuple<WorkedRow, Way>> &info) {
        // Combine runs every row once for each way, and test names within a suite must differ, so
        // the way is added to the row's name.
        return std::string(std::get<WorkedRow>(info.param).name)
               + (std::get<Way>(info.param) == Way::Click ? "_Click" : "_ScreenReader");
    });

TEST_F(DfgWindow, FollowsEveryKeyAndKeepsNothingOnceAFieldEmpties)
{
    type(0, "50");
    EXPECT_EQ(shown(), nothing()) << "the creatinine is still empty";
    // The first digit of 80 is already judged as a value of its own, since results follow every
    // key and do not wait for the field to be left.
    type(1, "8");
    EXPECT_EQ(shown(), nothing()) << "8 µmol/l is out of range";
    // Adds to the 8 already there, which makes 80.
    type(1, "0");
    EXPECT_EQ(rate(0)->text(), "74 ml/min/1,73 m²");
    erase(0);
    EXPECT_EQ(shown(), nothing()) << "no age: nothing is kept from the one erased";
    EXPECT_TRUE(message()->text().isEmpty()) << "an empty field is no fault";
    type(0, "  ");
    EXPECT_TRUE(message()->text().isEmpty()) << "nor is a blank one";
    erase(0);
    type(0, "50");
    EXPECT_EQ(rate(0)->text(), "74 ml/min/1,73 m²");
    // Takes one character off, so 80 becomes 8 and the estimate must go, just as it does when a
    // field is emptied.
    QTest::keyClick(field(1), Qt::Key_Backspace);
    EXPECT_EQ(shown(), nothing()) << "8 µmol/l again";
}

TEST_F(DfgWindow, UnitChangeReadsTheSameNumberInTheOtherUnit)
{
    type(0, "60");
    type(1, "12");
    EXPECT_EQ(shown(), nothing());
    EXPECT_EQ(message()->text(), "La créatininémie doit être comprise entre 20 et 2000 µmol/l.");
    // Only the unit changes and the digits stay: 12 is now read as 12 mg/l. Were the number
    // converted instead, it would become about 1.36 and stay out of range.
    testing_support::clickOption(milligrams());
    EXPECT_EQ(rate(0)->text(), "49 ml/min/1,73 m²") << "a woman of 60 with 12 mg/l: 49.0812";
    EXPECT_TRUE(message()->text().isEmpty());
    erase(1);
    type(1, "800");
    EXPECT_EQ(shown(), nothing());
    EXPECT_EQ(message()->text(), "La créatininémie doit être comprise entre 2,3 et 226 mg/l.");
    // The same in the other direction: 800 is above 226 mg/l but within 2000 µmol/l.
    testing_support::clickOption(micromoles());
    EXPECT_EQ(rate(0)->text(), "4 ml/min/1,73 m²") << "800 µmol/l: 4.2677";
    EXPECT_EQ(stage(0)->text(), "G5");
}

struct OutOfRangeRow
{
    const char *name;
    const char *age;
    const char *creatinine;
    // The exact message expected. No row chooses a unit, so the creatinine texts speak of µmol/l,
    // the unit the window opens with.
    const char *says;
};

class DfgOutOfRange : public DfgWindow, public ::testing::WithParamInterface<OutOfRangeRow>
{};

TEST_P(DfgOutOfRange, ShowsNoEstimateAndSaysWhyInDarkRed)
{
    const OutOfRangeRow &row = GetParam();
    // A good estimate is shown first, so that the empty boxes checked below prove that the results
    // were cleared and not merely never filled.
    type(0, "50");
    type(1, "80");
    ASSERT_FALSE(rate(0)->text().isEmpty());
    erase(0);
    erase(1);
    type(0, row.age);
    type(1, row.creatinine);
    EXPECT_EQ(shown(), nothing());
    // The whole text is compared, which also shows that only one fault is told at a time: with age
    // 7 and no creatinine, just the age is mentioned.
    EXPECT_EQ(message()->text(), QString::fromUtf8(row.says));
    EXPECT_TRUE(message()->isVisible());
    // Plain text is drawn as it stands, without being interpreted as markup.
    EXPECT_EQ(message()->textFormat(), Qt::PlainText);
    EXPECT_EQ(message()->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // A value back in range takes the line away.
    erase(0);
    // Both fields are emptied, whichever was at fault, because typing would add to the old text.
    erase(1);
    type(0, "50");
    type(1, "80");
    EXPECT_EQ(rate(0)->text(), "74 ml/min/1,73 m²");
    EXPECT_TRUE(message()->text().isEmpty());
}

// Two kinds of fault are kept apart: a number beyond the limits, such as 0, -80 or 0,0, gets the
// range message, while text that is no number, such as a lone comma or "50 ans", gets the one with
// an example. An empty text in a row sends no keys and leaves that field blank.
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

TEST_F(DfgWindow, ResultsDoNotDependOnTheRegionalSettings)
{
    // The French locale writes decimals with a comma, so a reading that followed the locale would
    // stumble on the point. The guard lives until the end of the test.
    const LocaleGuard guard(frenchLocale());
    type(0, "60");
    type(1, "106.104");
    const QStringList withPoint = shown();
    erase(1);
    type(1, "106,104");
    EXPECT_EQ(shown(), withPoint);
    // Needed besides the comparison above, which would also hold if both spellings were refused
    // and all boxes stayed empty. 106,104 / 8.842 = 12, hence the same 49 as for 12 mg/l.
    EXPECT_EQ(rate(0)->text(), "49 ml/min/1,73 m²") << "12 mg/l written in µmol/l";
}

// --- Keyboard ---------------------------------------------------------------------------------

// Every text of this window is the program's own: none breaks a line before a colon or inside
// quotes, the labels and messages the window shows included.
TEST_F(DfgWindow, ItsTextsKeepFrenchTypography)
{
    // Gathers everything first: titles and lines of both explanations, the labels as they stand,
    // and the messages for each reason in each unit. NoEstimate::Missing is left out because its
    // text is empty.
    QStringList texts;
    for (const Explanation *explanation : {&DfgInstructions, &DfgExplanation})
        texts << explanation->title << explanation->lines;
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    for (const gfr::CreatinineUnit unit :
         {gfr::CreatinineUnit::MicromolesPerLitre, gfr::CreatinineUnit::MilligramsPerLitre}) {
        for (const gfr::NoEstimate why :
             {gfr::NoEstimate::AgeUnreadable, gfr::NoEstimate::AgeOutOfRange,
              gfr::NoEstimate::CreatinineUnreadable, gfr::NoEstimate::CreatinineOutOfRange})
            texts << gfr::noEstimateText(why, unit);
    }
    // as_const keeps the range loop from detaching the shared list, which would copy it. An empty
    // list of faults means the text passes.
    for (const QString &text : std::as_const(texts))
        EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
    // States the no-break space before the colon outright, for one caption known to have it.
    EXPECT_EQ(window->findChild<QLabel *>("Label1(0)")->text(), QStringLiteral("Age\u00a0:"));
}

using DfgKeys = keytable::KeysOf<DfgWindow>;

TEST_P(DfgKeys, KeysMoveOrAct)
{
    // The row carries the whole case: where the focus starts, the key with its modifiers, and
    // where the focus must end.
    keytable::drive(window, GetParam());
}

// The digit goes into the creatinine while the age is empty, so it must stay in its field and
// produce no rate. Shift+Enter must move on to the next field and not back. Backtab from the sex
// must land on Option2(0), the chosen unit, although Option2(1) comes last in that group.
INSTANTIATE_TEST_SUITE_P(
    Keys, DfgKeys,
    ::testing::ValuesIn(keytable::rowsOf(
        "frmDFG", {{"DigitStays", "frmDFG", keytable::Before::Nothing, "txtValeur(1)", Qt::Key_4,
                    Qt::NoModifier, "txtValeur(1)", keytable::Effect::WritesNothing, "txtCKD2009"},
                   {"ShiftEnterGoesForward", "frmDFG", keytable::Before::Nothing, "txtValeur(0)",
                    Qt::Key_Return, Qt::ShiftModifier, "txtValeur(1)",
                    keytable::Effect::WritesNothing, "txtCKD2009"},
                   {"BacktabFromTheSexEntersTheUnitAtMicromoles", "frmDFG",
                    keytable::Before::Nothing, "Option1(1)", Qt::Key_Backtab, Qt::ShiftModifier,
                    "Option2(0)", keytable::Effect::Chooses, nullptr}})),
    keytable::caseName);

// --- Reopening --------------------------------------------------------------------------------

TEST_F(DfgWindow, OpeningAgainStartsAfresh)
{
    // Changes everything a new window could wrongly inherit: both fields, the unit, the sex and
    // the explanation shown.
    type(0, "50");
    type(1, "12");
    testing_support::clickOption(milligrams());
    testing_support::clickOption(man());
    window->findChild<QPushButton *>("cmdHelp(0)")->click();
    // Kept because open() sets window anew. The old pointer is only compared afterwards and not
    // used to reach the old window.
    ChildWindow *first = window;
    // Stops the test if opening fails, since the checks below all go through window.
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_NE(window, first);
    EXPECT_TRUE(field(0)->text().isEmpty());
    EXPECT_TRUE(field(1)->text().isEmpty());
    EXPECT_EQ(shown(), nothing());
    EXPECT_TRUE(micromoles()->isChecked());
    EXPECT_TRUE(woman()->isChecked());
    // The help click had put the explanation there, so opening again must also bring back the
    // instructions.
    expectExplanation(DfgInstructions);
}

} // namespace
