/*
 * Drives the clearance window as a person does, with keys and clicks, and reads back the result
 * box, the message line, the captions and the explanation window. ClearWindow holds the helpers,
 * and the parameterised suites derive from it to run their tables through the same window. Typing,
 * erasing or choosing an option recomputes at once, so a test can look at the window after each
 * step. At any moment there is either a clearance with its reading, or a message, or neither while
 * a field is empty. The layout table, the listed texts and the help are checked without the
 * fixture.
 */
#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/twips.h"
#include "tests/common/coreprinters.h"
#include "tests/common/designedlayout.h"
#include "tests/common/guihelpers.h"
#include "tests/common/keytable.h"
#include "tests/common/listedlayout.h"
#include "tests/common/listedtexts.h"
#include "tests/common/toolwindowfixture.h"
#include "tests/common/windowinput.h"
#include "tools/clearance/clearancetool.h"
#include "tools/clearance/clearlayout.h"
#include "tools/clearance/engine/clearanceentry.h"
#include "tools/clearance/engine/clearancereadings.h"
#include "tools/clearance/renaltexts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

using testing_support::DesignedLayout;
using testing_support::ListedText;
using testing_support::ListedTexts;

namespace {

using testing_support::PrintTo;

using testing_support::englishLocale;
using testing_support::frenchLocale;
using testing_support::LocaleGuard;
using testing_support::rowName;
using testing_support::waitForFocus;

// Shared by the two listed texts below, its leading blanks included.
const QString Title = QStringLiteral("     CLEARANCE DE CREATININE");

const QStringList InstructionLines{
    "Entrez les valeurs dans chacun des champs",
    "de gauche.",
    "",
    "L'appui sur 'Enter' ou sur la flèche 'Bas' vous",
    "fait passer au champ suivant.",
    "de gauche.",
    "",
    "Quand tous les champs sont remplis, le résultat",
    "s'affiche:",
    "",
    "   100 mL/ min        Valeur Normale (75-125)",
    "   > 30 mL/ min       Insuffisance rénale modérée",
    "   15-30 mL/ min     Insuffisance rénale sévère",
    "   10-15 mL/ min     Prochain recours à dialyse",
    "   < 10 mL/ min       Nécessité de dialyse",
};

const QStringList ExplanationLines{
    "La créatininémie peut rester dans des valeurs",
    "normales, alors que le patient est en insuffisance",
    "rénale, en cas d'amaigrissement, ou chez les sujets",
    "âgés.",
    "",
    "Seule la clearance mesure la capacité de filtration",
    "du rein et permet de dépister une insuffisance",
    "rénale.",
    "",
    "La mesure au laboratoire en est laborieuse. Plusieurs",
    "formules sont proposées pour l'évaluer par le calcul,",
    "la plus connue et la plus utilisée étant la formule",
    "de Gault et Cockroft:",
    "",
    "[ (140 - Age en années) * Poids en kg ] / (K * Creat)",
    "",
    "       où K= 7,2 chez l'homme et 8,8 chez la femme.",
};

// The texts the window writes, each as it is listed.
INSTANTIATE_TEST_SUITE_P(
    Clearance, ListedTexts,
    ::testing::Values(ListedText{"Instructions", &ClearanceInstructions, Title, InstructionLines},
                      ListedText{"Explanation", &ClearanceExplanation, Title, ExplanationLines}),
    testing_support::listedName);

// Fixture for a window opened from its menu command. The helpers look a control up by name on each
// call and keep no pointer, so they follow the window member when a test opens the tool again.
class ClearWindow : public testing_support::ToolWindowFixture
{
protected:
    ClearWindow()
        : ToolWindowFixture("MnuClearance", "frmClear")
    {}

    QLineEdit *field(int i) const
    {
        // findChild gives null when no control has that name, and the tests use the result
        // directly, so renaming a control has to be followed here.
        return window->findChild<QLineEdit *>(QStringLiteral("TxtValeur(%1)").arg(i));
    }
    QLineEdit *result() const { return window->findChild<QLineEdit *>("TxtClear"); }
    QRadioButton *option(int i) const
    {
        return window->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(i));
    }
    // Option2(0) mg/l, Option2(1) µmol/l.
    QRadioButton *unitOption(int i) const
    {
        return window->findChild<QRadioButton *>(QStringLiteral("Option2(%1)").arg(i));
    }
    void chooseMicromoles() const { testing_support::clickOption(unitOption(1)); }
    void chooseMilligrams() const { testing_support::clickOption(unitOption(0)); }
    // What the message line says; nothing while it is hidden.
    QString message() const
    {
        // Tests that expect an empty message are therefore also met by a line that is hidden,
        // whatever text it still holds.
        auto *line = window->findChild<MessageLine *>("lblMessage");
        return line && line->isVisible() ? line->text() : QString();
    }
    // Sends one key at a time straight to the field, whatever has the focus. The text goes in at
    // the cursor and replaces nothing, so a field that already holds a value has to be erased or
    // selected first.
    void type(int i, const QString &text) const { QTest::keyClicks(field(i), text); }
    // The creatinine goes in last, so the clearance appears while it is being typed.
    void typeAll(const char *poids, const char *age, const char *creatinine) const
    {
        type(0, QString::fromUtf8(poids));
        type(1, QString::fromUtf8(age));
        type(2, QString::fromUtf8(creatinine));
    }
    // The base class name is needed: this overload hides the one that takes a field.
    void erase(int i) const { ToolWindowFixture::erase(field(i)); }
    ChildWindow *info() const { return explanationWindow(); }
};

// --- Opening --------------------------------------------------------------------------------

TEST_F(ClearWindow, OpensAtItsPlaceOnAGreyGroundWithAMan)
{
    EXPECT_EQ(window->windowTitle(), "Clearance de créatinine");
    // The layout is kept in twips, so places and sizes are converted before they are compared with
    // the window's pixels.
    EXPECT_EQ(window->pos(), twipsPoint(clearlayout::Place.x(), clearlayout::Place.y()));
    EXPECT_EQ(window->client()->size(),
              twipsSize(clearlayout::ClientSize.width(), clearlayout::ClientSize.height()));
    // Equal minimum and maximum sizes leave nothing to resize.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    EXPECT_EQ(window->client()->palette().color(QPalette::Window), QColor(192, 192, 192));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(field(i)->text().isEmpty());
    EXPECT_TRUE(result()->text().isEmpty());
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_FALSE(option(1)->isChecked());
}

TEST_F(ClearWindow, FocusStartsInTheWeightField)
{
    expectFocusOnActivation(field(0));
}

TEST_F(ClearWindow, ResultIsALargeCentredBlueNumberOnWhite)
{
    QLineEdit *box = result();
    EXPECT_TRUE(box->isReadOnly());
    // The mask drops the vertical flags, which alignment() returns together with the horizontal
    // ones.
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(box->font().family(),
              testing_support::requestedFamily("Garamond", "Liberation Serif"));
    EXPECT_EQ(box->font().pointSizeF(), 24);
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 192));
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_FALSE(box->accessibleName().isEmpty());
    for (const char *name : {"LblResultClear", "unites"}) {
        auto *label = window->findChild<QLabel *>(name);
        // Stops before the null label is used, and names the one that is not there.
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->font().family(),
                  testing_support::requestedFamily("Times New Roman", "Liberation Serif"));
        EXPECT_EQ(label->font().pointSizeF(), 18);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    }
    EXPECT_TRUE(window->findChild<QLabel *>("LblResultClear")->font().bold());
    EXPECT_FALSE(window->findChild<QLabel *>("unites")->font().bold());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(field(i)->accessibleName().isEmpty()) << i;
    auto *help = window->findChild<QPushButton *>("cmdHelp(0)");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->font().bold());
    // The button shows only a question mark, so its accessible name has to say what it explains.
    EXPECT_TRUE(help->accessibleName().startsWith("Explication : "));
}

TEST_F(ClearWindow, TabOrderFollowsTheFields)
{
    // Both options of a group are in the chain. The Tab key itself stops once per group, on the
    // chosen option, as the key rows of the shared suites describe. The unit comes before the sex
    // because it belongs to the creatinine just typed.
    const QStringList expected{"TxtValeur(0)", "TxtValeur(1)", "TxtValeur(2)",
                               "Option2(0)",   "Option2(1)",   "Option1(0)",
                               "Option1(1)",   "TxtClear",     "cmdHelp(0)"};
    EXPECT_EQ(testing_support::focusChain(field(0), expected), expected);
}

// The controls where the window puts them, in twips inside their parent: the layout table, held
// to the listing by ClearLayoutTable.
using testing_support::ControlRow;

// Gathers the layout's arrays and its single controls into one list, used both for the check
// against the listing and for the cases of DesignedLayout. A control added to the window has to be
// added here for either to see it.
std::vector<ControlRow> clearControls()
{
    namespace layout = clearlayout;
    // A span of one element lets a single control be joined like an array. The captions come
    // before the fields here, while the listing below alternates them.
    return testing_support::joined(
        {layout::FieldCaptions, layout::Fields, std::span(&layout::SexFrame, 1),
         std::span(&forms::ManOption, 1), std::span(&forms::WomanOption, 1),
         std::span(&layout::ResultTitle, 1), std::span(&layout::ResultUnits, 1),
         std::span(&layout::ResultBox, 1), std::span(&layout::HelpButton, 1),
         std::span(&layout::UnitFrame, 1), layout::UnitOptions, std::span(&layout::Message, 1)});
}

TEST(ClearLayoutTable, HoldsTheListedControlsAndPlaces)
{
    // Each rectangle is left, top, width, height. Option1(0) at 240, 360 lies inside Frame1 at
    // 120, 1800, so at 360, 2160 in the window. The three captions end at 1575, 105 twips before
    // the fields at 1680. Frame2 ends at 4470, short of the help button at 4560, and at a height
    // of 900, above the title at 960. The message ends at 3000 in a window 3015 high. Little room
    // is left to move any of them.
    testing_support::expectListedLayout(
        clearControls(), {ControlRow{"LblPoids", "Poids en kg :", {600, 360, 975, 255}},
                          ControlRow{"TxtValeur(0)", "", {1680, 330, 855, 285}},
                          ControlRow{"lblAnnées", "Age en années :", {360, 840, 1215, 255}},
                          ControlRow{"TxtValeur(1)", "", {1680, 840, 855, 285}},
                          ControlRow{"LblCreat", "Créatinine en mg/l :", {120, 1320, 1455, 255}},
                          ControlRow{"TxtValeur(2)", "", {1680, 1290, 855, 285}},
                          ControlRow{"Frame1", "Sexe", {120, 1800, 2415, 855}},
                          ControlRow{"Option1(0)", "&Homme", {240, 360, 855, 255}},
                          ControlRow{"Option1(1)", "&Femme", {1320, 360, 855, 255}},
                          ControlRow{"LblResultClear", "Clearance", {3120, 960, 1935, 375}},
                          ControlRow{"unites", "en ml / min :", {3120, 1320, 2055, 375}},
                          ControlRow{"TxtClear", "", {3240, 1920, 1455, 750}},
                          ControlRow{"cmdHelp(0)", "?", {4560, 240, 375, 375}},
                          // Added in the free corner above the result's title and along the foot.
                          ControlRow{"Frame2", "Unité", {2640, 45, 1830, 855}},
                          ControlRow{"Option2(0)", "mg/l", {120, 360, 735, 255}},
                          ControlRow{"Option2(1)", "µmol/l", {945, 360, 825, 255}},
                          ControlRow{"lblMessage", "", {120, 2700, 5010, 300}}});
    EXPECT_EQ(clearlayout::Place, QPoint(795, 1980));
    EXPECT_EQ(clearlayout::ClientSize, QSize(5190, 3015));
}

INSTANTIATE_TEST_SUITE_P(Clearance, DesignedLayout,
                         ::testing::ValuesIn(testing_support::layoutCases("MnuClearance", "frmClear",
                                                                          clearControls())),
                         testing_support::layoutCaseName);

// The explanation window has one text at a time: opening the tool writes the instructions, and the
// help button replaces them.
TEST_F(ClearWindow, WritesItsInstructionsAndTheButtonItsExplanation)
{
    expectExplanation(ClearanceInstructions);
    QTest::mouseClick(window->findChild<QPushButton *>("cmdHelp(0)"), Qt::LeftButton);
    expectExplanation(ClearanceExplanation);
    // Typed after the explanation is shown, so that a result written there would change the text
    // compared below.
    typeAll("70", "60", "10");
    EXPECT_EQ(explanationText(), ClearanceExplanation.text())
        << "the result never goes to the explanation";
}

TEST_F(ClearWindow, ReplacesTheWeightInstructionsInTheSameExplanationWindow)
{
    // Kept only to compare its address with that of the window opened later.
    ChildWindow *clear = window;
    ChildWindow *poids = openFromMenu("mnuPoids", "frmPoids");
    ASSERT_NE(poids, nullptr);
    // A QPointer turns null if the explanation window is destroyed, so the comparison below cannot
    // be met by a stale address.
    QPointer<ChildWindow> infoWindow = info();
    poids->findChild<QPushButton *>("cmdHelp(1)")->click();
    // Ends the test if the tool does not open, before the new window is used.
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_NE(window, clear);
    EXPECT_EQ(info(), infoWindow.data()) << "frmInfo stays open throughout";
    expectExplanation(ClearanceInstructions);
}

// --- The computation through the window -------------------------------------------------------

enum class Sex { Man, Woman };

// The texts to type, the sex to choose and the exact text of the box, with the leading space it
// has when there is no minus sign.
struct WorkedRow
{
    const char *name;
    const char *poids;
    const char *age;
    const char *creatinine;
    Sex sex;
    const char *shown;
};

// ClearWindow is already a test fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class ClearWorkedValues : public ClearWindow, public ::testing::WithParamInterface<WorkedRow>
{};

// The sex is clicked after the values, so a woman's row shows the man's clearance first and passes
// only if the click recomputes it.
TEST_P(ClearWorkedValues, ShowsTheClearance)
{
    const WorkedRow &row = GetParam();
    typeAll(row.poids, row.age, row.creatinine);
    if (row.sex == Sex::Woman)
        QTest::mouseClick(option(1), Qt::LeftButton);
    EXPECT_EQ(result()->text(), row.shown);
}

// The box cuts to hundredths and does not round: 95 × 80 / (8.8 × 9) = 95.959 shows 95.95. Halves
// of the weight and the creatinine go to the even number: 72.5 counts as 72 and gives 80, 73.5 as
// 74 and gives 82.22. The age keeps its decimals, 79.5 × 70 / 72 = 77.29. Point and comma are both
// read as the decimal separator.
INSTANTIATE_TEST_SUITE_P(
    Table, ClearWorkedValues,
    ::testing::Values(
        WorkedRow{"Man70", "70", "60", "10", Sex::Man, " 77.77"},
        WorkedRow{"Woman70", "70", "60", "10", Sex::Woman, " 63.63"},
        WorkedRow{"Woman60", "60", "80", "12", Sex::Woman, " 34.09"},
        WorkedRow{"Man60", "60", "80", "12", Sex::Man, " 41.66"},
        WorkedRow{"Man80", "80", "45", "9", Sex::Man, " 117.28"},
        WorkedRow{"Woman80", "80", "45", "9", Sex::Woman, " 95.95"},
        WorkedRow{"AgeKeepsItsDecimals", "70", "60.5", "10", Sex::Man, " 77.29"},
        WorkedRow{"WeightHalfGoesToEvenDown", "72.5", "60", "10", Sex::Man, " 80"},
        WorkedRow{"WeightHalfGoesToEvenUp", "73.5", "60", "10", Sex::Man, " 82.22"},
        WorkedRow{"CreatinineHalfGoesToEvenDown", "70", "60", "12.5", Sex::Man, " 64.81"},
        WorkedRow{"CreatinineHalfGoesToEvenUp", "70", "60", "13.5", Sex::Man, " 55.55"},
        WorkedRow{"CreatinineCommaToEven", "70", "60", "9,5", Sex::Man, " 77.77"},
        WorkedRow{"WeightCommaToNearest", "72,6", "60", "10", Sex::Man, " 81.11"},
        WorkedRow{"AgeCommaDecimals", "70", "60,5", "10", Sex::Man, " 77.29"}),
    rowName<WorkedRow>);

// A creatinine of 1 mg/l is none an adult has: it is told, not computed (777,77 ml/min).
TEST_F(ClearWindow, AppearsWithTheLastValueAndFollowsEachKey)
{
    type(0, "70");
    type(1, "60");
    // Two values are not enough for a clearance, and a field not yet filled is nothing to warn
    // about.
    EXPECT_TRUE(result()->text().isEmpty());
    EXPECT_EQ(message(), "");
    type(2, "1");
    EXPECT_EQ(result()->text(), "");
    EXPECT_EQ(message(), "La créatinine doit être comprise entre 2,3 et 40 mg/l.");
    // Typed after the 1 already there, so the field now holds 10.
    type(2, "0");
    EXPECT_EQ(result()->text(), " 77.77");
    EXPECT_EQ(message(), "");
}

TEST_F(ClearWindow, SexClicksRecomputeAtOnce)
{
    typeAll("70", "60", "10");
    EXPECT_EQ(result()->text(), " 77.77") << "a man at first";
    QTest::mouseClick(option(1), Qt::LeftButton);
    EXPECT_EQ(result()->text(), " 63.63");
    // Going back to the man has to give the first value again, not one derived from the woman's.
    QTest::mouseClick(option(0), Qt::LeftButton);
    EXPECT_EQ(result()->text(), " 77.77");
}

// The clearance of values no longer all in the fields is not left in the box (it stayed, as if
// it were that of the values now typed).
TEST_F(ClearWindow, ClearingAnyFieldLeavesNoClearance)
{
    for (int i = 0; i < 3; ++i) {
        // Each pass has to start from empty fields, since typeAll adds to what they hold. The
        // inner loop sees to that for the next one.
        typeAll("70", "60", "10");
        // Without a clearance in the box first, finding it empty after the erasure would prove
        // nothing.
        ASSERT_EQ(result()->text(), " 77.77");
        erase(i);
        EXPECT_EQ(result()->text(), "") << "field " << i;
        EXPECT_EQ(result()->accessibleDescription(), "") << "nor its reading";
        EXPECT_EQ(message(), "") << "an empty field is not yet typed: nothing to tell";
        for (int j = 0; j < 3; ++j)
            erase(j);
    }
    // The window still computes after all this. The values differ from those of the loop, 5600 /
    // 144 = 38.88, so a 77.77 left over would not pass.
    typeAll("70", "60", "20");
    EXPECT_EQ(result()->text(), " 38.88");
}

TEST_F(ClearWindow, RegionalSettingsPlayNoPart)
{
    for (const QLocale &locale : {frenchLocale(), englishLocale()}) {
        // Lives for one pass of the loop, so each locale applies only to its own typing.
        const LocaleGuard guard(locale);
        // Removes what the pass before left in the fields.
        for (int i = 0; i < 3; ++i)
            erase(i);
        typeAll("70", "60,5", "10");
        // The box shows a point under both locales, even when the age was typed with a comma.
        EXPECT_EQ(result()->text(), " 77.29") << "a comma is a decimal separator as a point is";
        erase(1);
        type(1, "60");
        EXPECT_EQ(result()->text(), " 77.77");
        erase(1);
        type(1, "60.5");
        EXPECT_EQ(result()->text(), " 77.29");
    }
}

// --- Values an adult can have ---------------------------------------------------------------

// A field retyped after a whole case (70 kg, 60 years, 10 mg/l, a man): what the window says,
// and no clearance beside it, neither of the text typed nor of the value the field held.
struct RangeRow
{
    const char *name;
    // Index of the field to retype: 0 for the weight, 1 for the age, 2 for the creatinine.
    int field;
    const char *text;
    const char *message;
};

class ClearRanges : public ClearWindow, public ::testing::WithParamInterface<RangeRow>
{};

// A message and a clearance must not stand side by side, so the box, its spoken description and
// the message are checked together.
TEST_P(ClearRanges, ShowNoClearanceBesideTheirMessage)
{
    const RangeRow &row = GetParam();
    typeAll("70", "60", "10");
    ASSERT_EQ(result()->text(), " 77.77");
    // The first key typed then replaces the old value. The keys after it can pass through values
    // that are computed: 10000 goes through 100, which gives 111.11, and 88 through 8, which gives
    // 97.22. The box has to be emptied again after those.
    field(row.field)->selectAll();
    type(row.field, QString::fromUtf8(row.text));
    EXPECT_EQ(message(), QString::fromUtf8(row.message));
    EXPECT_EQ(result()->text(), "");
    EXPECT_EQ(result()->accessibleDescription(), "");
}

// The messages are those of clearanceFaultText. Here they have to reach the window from typed
// keys.
INSTANTIATE_TEST_SUITE_P(
    Fields, ClearRanges,
    ::testing::Values(
        // They gave -836,12 and -1200274337483,48 ml/min.
        RangeRow{"AgeWithAnExponent", 1, "1e3",
                 "L'âge doit être compris entre 18 et 120 ans, celui d'un adulte."},
        RangeRow{"AgeOf25Digits", 1, "1234567890123456789012345",
                 "L'âge doit être compris entre 18 et 120 ans, celui d'un adulte."},
        RangeRow{"AgeOf140", 1, "140",
                 "L'âge doit être compris entre 18 et 120 ans, celui d'un adulte."},
        RangeRow{"AgeInLetters", 1, "soixante",
                 "L'âge doit être un nombre d'années, tel que 60 ou 60,5."},
        RangeRow{"WeightOfTenThousand", 0, "10000",
                 "Le poids doit être compris entre 20 et 300 kg, celui d'un adulte."},
        RangeRow{"WeightLoneComma", 0, ",",
                 "Le poids doit être un nombre de kilogrammes, tel que 70."},
        RangeRow{"NegativeCreatinine", 2, "-10",
                 "La créatinine doit être comprise entre 2,3 et 40 mg/l."},
        // A value usual in µmol/l only is asked about, with its value in µmol/l for one that
        // really is in mg/l (it gave 7,23 ml/min without a word).
        RangeRow{"MicromolesTypedInMilligrams", 2, "88",
                 "88 mg/l, soit 778 µmol/l\u00a0: est-ce des µmol/l\u00a0? Choisissez "
                 "l'unité."}),
    [](const auto &info) { return std::string(info.param.name); });

// --- The creatinine's unit ------------------------------------------------------------------

TEST_F(ClearWindow, OpensOnMilligramsAsItAlwaysTookThem)
{
    EXPECT_TRUE(unitOption(0)->isChecked());
    EXPECT_FALSE(unitOption(1)->isChecked());
    EXPECT_EQ(window->findChild<QGroupBox *>("Frame2")->title(), "Unité");
    // The option shows only the unit. Its accessible name adds what is measured, for someone who
    // hears it without seeing the field.
    EXPECT_EQ(unitOption(0)->accessibleName(), "Créatinine en mg/l");
    EXPECT_EQ(unitOption(1)->accessibleName(), "Créatinine en µmol/l");
    EXPECT_EQ(field(2)->accessibleName(), "Créatinine en mg/l");
}

// In µmol/l the value is divided by 8.842, not rounded to the whole mg/l: 88.42 µmol/l is the
// 10 mg/l of the worked values, 88 µmol/l 9.95 mg/l. The caption and the field's name follow
// the unit, and mg/l chosen again is the window as it always was.
TEST_F(ClearWindow, MicromolesChosenRecomputeAndNameTheUnit)
{
    typeAll("70", "60", "88,42");
    // 88,42 is above the 40 mg/l limit, so nothing is computed until the unit is changed.
    EXPECT_EQ(result()->text(), "");
    chooseMicromoles();
    EXPECT_EQ(result()->text(), " 77.77");
    auto *caption = window->findChild<QLabel *>("LblCreat");
    // This caption has a no-break space before its colon, while the mg/l one below keeps the plain
    // space of the listing.
    EXPECT_EQ(caption->text(), "Créatinine en µmol/l\u00a0:");
    EXPECT_EQ(field(2)->accessibleName(), "Créatinine en µmol/l");
    // The text for µmol/l is longer than the one the layout was drawn for, so the label has to be
    // wide enough for the font in use.
    EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()))
        << "the caption is read whole";
    // The label can only grow to the left: its right edge has to stay where the layout puts it,
    // beside the field.
    EXPECT_EQ(caption->geometry().right(), twipsRect(clearlayout::FieldCaptions[2].twips).right())
        << "still against its field";
    erase(2);
    type(2, "88");
    EXPECT_EQ(result()->text(), " 78.14");
    // The unit has to hold when the sex changes: 5600 / (8.8 × 9.95) is 63.94.
    QTest::mouseClick(option(1), Qt::LeftButton);
    EXPECT_EQ(result()->text(), " 63.94");

    // The field still holds 88, which is a question again in mg/l, so it is erased before 10 is
    // typed.
    chooseMilligrams();
    EXPECT_EQ(caption->text(), "Créatinine en mg/l :");
    // The whole rectangle is compared, so the widening for µmol/l has to be undone and not just
    // covered.
    EXPECT_EQ(caption->geometry(), twipsRect(clearlayout::FieldCaptions[2].twips));
    EXPECT_EQ(field(2)->accessibleName(), "Créatinine en mg/l");
    erase(2);
    type(2, "10");
    // The woman's value for 10 mg/l: changing the unit leaves the sex as it was chosen.
    EXPECT_EQ(result()->text(), " 63.63");
}

// The question is answered by the unit: 88 becomes µmol/l, the message goes and the clearance
// comes; a value too low for µmol/l is asked about the other way.
TEST_F(ClearWindow, UnitQuestionIsAnsweredByChoosingTheUnit)
{
    typeAll("70", "60", "88");
    // Only the question is looked for here. The whole sentence is among the ranges above.
    EXPECT_TRUE(message().contains("est-ce des µmol/l"));
    chooseMicromoles();
    EXPECT_EQ(message(), "");
    EXPECT_EQ(result()->text(), " 78.14");
    erase(2);
    // 9,5 is below 20 µmol/l but within 2,3 to 40 mg/l, so the question is put the other way
    // round.
    type(2, "9,5");
    EXPECT_EQ(message(),
              "9,5 µmol/l est trop bas\u00a0: est-ce des mg/l\u00a0? Choisissez l'unité.");
    EXPECT_EQ(result()->text(), "");
    chooseMilligrams();
    EXPECT_EQ(message(), "");
    EXPECT_EQ(result()->text(), " 77.77") << "9,5 mg/l is taken as 10";
}

TEST_F(ClearWindow, UnitChosenByTheScreenReaderRecomputesToo)
{
    typeAll("70", "60", "88");
    // Reaches the option without a mouse or a key, so a computation tied to clicks alone would not
    // follow. The assertion stops the test if the option cannot be toggled that way.
    ASSERT_TRUE(testing_support::toggleByScreenReader(unitOption(1)));
    EXPECT_TRUE(unitOption(1)->isChecked());
    EXPECT_EQ(result()->text(), " 78.14");
}

// --- Reading --------------------------------------------------------------------------------

struct ReadingRow
{
    const char *name;
    const char *poids;
    const char *age;
    const char *creatinine;
    const char *shown;
    // Only the words that change from band to band. The test adds the fixed beginning and the
    // reference.
    const char *band;
};

class ClearReadings : public ClearWindow, public ::testing::WithParamInterface<ReadingRow>
{};

// The clearance read as an estimate for dosing, after the FDA's groups (the explanation keeps
// its older table): the box's description, which a screen reader speaks after the value, and
// its tooltip.
TEST_P(ClearReadings, AreTheBoxesDescriptionAndTooltip)
{
    // The row has no sex, so each case is computed for the man the window opens with.
    const ReadingRow &row = GetParam();
    typeAll(row.poids, row.age, row.creatinine);
    EXPECT_EQ(result()->text(), row.shown);
    const QString reading = QStringLiteral("estimation pour l'adaptation des doses\u00a0: ")
                            + QString::fromUtf8(row.band) + QStringLiteral(" (FDA 2024)");
    EXPECT_EQ(result()->accessibleDescription(), reading);
    // The same words go to the eye and to the ear, so the two must be changed together.
    EXPECT_EQ(result()->toolTip(), reading);
}

// One case for each band, away from the limits, which the DosingBands suite covers. The severe one
// is 55 × 50 / (7.2 × 15) = 25.46 and the failure 50 × 50 / (7.2 × 35) = 9.92.
INSTANTIATE_TEST_SUITE_P(
    Bands, ClearReadings,
    ::testing::Values(
        ReadingRow{"Normal", "80", "45", "9", " 117.28",
                   "fonction rénale normale (90 ml/min ou plus)"},
        ReadingRow{"Mild", "70", "60", "10", " 77.77", "diminution légère (60 à 89 ml/min)"},
        ReadingRow{"Moderate", "60", "75", "12", " 45.13", "diminution modérée (30 à 59 ml/min)"},
        ReadingRow{"Severe", "50", "85", "15", " 25.46", "diminution sévère (15 à 29 ml/min)"},
        ReadingRow{"Failure", "50", "90", "35", " 9.92",
                   "insuffisance rénale (moins de 15 ml/min)"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClearWindow, ResultOnlyEverShowsANumber)
{
    // The texts sit at the edges of what the readers hold: the halves around the 16-bit limits,
    // the lowest value of a 64-bit count of ten-thousandths, exponents too large or too small for
    // a double, hexadecimal and octal forms, a negative zero, and words that some readers take for
    // numbers.
    expectOnlyNumbersShown({field(0), field(1), field(2)}, {result()},
                           {"9999999999999999999", "-32768.5", "32767.5", "1e308", "-1e308",
                            "&H7FFFFFFFFFFFFFFF", "1D400", "-0", "0.00001", "nan", "inf", "1e-400",
                            "-922337203685477.5808", "&O777"});
}

// --- Keyboard -------------------------------------------------------------------------------

// The keys the help tells of, and one it does not.
using ClearNavigation = keytable::KeysOf<ClearWindow>;

// Each row puts the focus on one control, presses a key and names the control expected to have the
// focus afterwards.
TEST_P(ClearNavigation, KeysMoveOrAct)
{
    keytable::drive(window, GetParam());
}

// The row given here is a digit typed in the age field: the focus stays there and nothing is
// written in the result, since the weight and the creatinine are still empty.
INSTANTIATE_TEST_SUITE_P(Keys, ClearNavigation,
                         ::testing::ValuesIn(keytable::rowsOf(
                             "frmClear", {{.name = "DigitStays",
                                           .from = "TxtValeur(1)",
                                           .key = Qt::Key_4,
                                           .to = "TxtValeur(1)",
                                           .does = keytable::WritesNothing{"TxtClear"}}})),
                         keytable::caseName);

// --- The help -------------------------------------------------------------------------------

// The formula's source, the window's form of it and its limits, and those of the reading, as
// the summary ends with them; the ranges each message states.
TEST(ClearHelpSection, GivesTheSourcesTheLimitsAndTheRanges)
{
    // Markup is dropped and each run of white space becomes one plain space, so a sentence is
    // found even where the help breaks its line or uses a no-break space.
    const QString help
        = QTextDocumentFragment::fromHtml(clearanceTool().help).toPlainText().simplified();
    for (const Source &source : clearanceSources()) {
        // The source texts go through the same simplification, or their no-break spaces would not
        // match.
        for (const QString &text : {source.formula, source.citation, source.variant, source.limits})
            EXPECT_TRUE(help.contains(text.simplified())) << text.toStdString();
    }
    // Compared as they stand, so these phrases have to be written with plain spaces.
    for (const char *range : {"le poids de 20 à 300 kg", "l'âge de 18 à 120 ans",
                              "la créatinine de 2,3 à 40 mg/l ou de 20 à 2000 µmol/l"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(range))) << range;
    using enum ClearanceField;
    using enum ClearanceProblem;
    // The help says "de 20 à 300 kg" and the message "entre 20 et 300 kg", so both wordings are
    // checked for the same limits. No typed value is passed, as the sentence does not quote one.
    EXPECT_TRUE(clearanceFaultText({Poids, OutOfRange, {}}, CreatinineUnit::MilligramsPerLitre)
                    .contains("entre 20 et 300 kg"));
    EXPECT_TRUE(clearanceFaultText({Age, OutOfRange, {}}, CreatinineUnit::MilligramsPerLitre)
                    .contains("entre 18 et 120 ans"));
}

// --- Reopening ------------------------------------------------------------------------------

TEST_F(ClearWindow, OpeningAgainStartsAfreshWithAMan)
{
    // Everything is moved away from the opening state: values in the fields, the woman chosen and
    // the explanation on show. Each would be noticed below if it were carried over.
    typeAll("70", "60", "10");
    QTest::mouseClick(option(1), Qt::LeftButton);
    window->findChild<QPushButton *>("cmdHelp(0)")->click();
    ChildWindow *first = window;
    // From here on the helpers look in the new window, because open() changes the window member.
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_NE(window, first);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(field(i)->text().isEmpty());
    EXPECT_TRUE(result()->text().isEmpty());
    EXPECT_TRUE(option(0)->isChecked());
    expectExplanation(ClearanceInstructions);
    typeAll("70", "60", "10");
    // The man's value, which shows that the computation starts afresh and not only the look of the
    // option.
    EXPECT_EQ(result()->text(), " 77.77");
}

} // namespace
