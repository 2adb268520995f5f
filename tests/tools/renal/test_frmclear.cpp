#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/forms.h"
#include "forms/twips.h"
#include "tests/common/coreprinters.h"
#include "tests/common/designedlayout.h"
#include "tests/common/guihelpers.h"
#include "tests/common/keytable.h"
#include "tests/common/listedlayout.h"
#include "tests/common/listedtexts.h"
#include "tests/common/toolwindowfixture.h"
#include "tools/renal/clearlayout.h"
#include "tools/renal/renaltexts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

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

class ClearWindow : public testing_support::ToolWindowFixture
{
protected:
    ClearWindow()
        : ToolWindowFixture("MnuClearance", "frmClear")
    {}

    QLineEdit *field(int i) const
    {
        return window->findChild<QLineEdit *>(QStringLiteral("TxtValeur(%1)").arg(i));
    }
    QLineEdit *result() const { return window->findChild<QLineEdit *>("TxtClear"); }
    QRadioButton *option(int i) const
    {
        return window->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(i));
    }
    void type(int i, const QString &text) const { QTest::keyClicks(field(i), text); }
    void typeAll(const char *poids, const char *age, const char *creatinine) const
    {
        type(0, QString::fromUtf8(poids));
        type(1, QString::fromUtf8(age));
        type(2, QString::fromUtf8(creatinine));
    }
    void erase(int i) const { ToolWindowFixture::erase(field(i)); }
    ChildWindow *info() const { return explanationWindow(); }
};

// --- Opening --------------------------------------------------------------------------------

TEST_F(ClearWindow, OpensAtItsPlaceOnAGreyGroundWithAMan)
{
    EXPECT_EQ(window->windowTitle(), "Clearance de créatinine");
    EXPECT_EQ(window->pos(), twipsPoint(clearlayout::Place.x(), clearlayout::Place.y()));
    EXPECT_EQ(window->client()->size(),
              twipsSize(clearlayout::ClientSize.width(), clearlayout::ClientSize.height()));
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
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(box->font().family(),
              testing_support::requestedFamily("Garamond", "Liberation Serif"));
    EXPECT_EQ(box->font().pointSizeF(), 24);
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 192));
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_FALSE(box->accessibleName().isEmpty());
    for (const char *name : {"LblResultClear", "unites"}) {
        auto *label = window->findChild<QLabel *>(name);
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
    EXPECT_TRUE(help->accessibleName().startsWith("Explication : "));
}

TEST_F(ClearWindow, TabOrderFollowsTheFields)
{
    const QStringList expected{"TxtValeur(0)", "TxtValeur(1)", "TxtValeur(2)", "Option1(0)",
                               "Option1(1)",   "TxtClear",     "cmdHelp(0)"};
    EXPECT_EQ(testing_support::focusChain(field(0), expected), expected);
}

// The controls where the window puts them, in twips inside their parent: the layout table, held
// to the listing by ClearLayoutTable.
using testing_support::ControlRow;

std::vector<ControlRow> clearControls()
{
    namespace layout = clearlayout;
    return testing_support::joined(
        {layout::FieldCaptions, layout::Fields, std::span(&layout::SexFrame, 1),
         std::span(&forms::ManOption, 1), std::span(&forms::WomanOption, 1),
         std::span(&layout::ResultTitle, 1), std::span(&layout::ResultUnits, 1),
         std::span(&layout::ResultBox, 1), std::span(&layout::HelpButton, 1)});
}

TEST(ClearLayoutTable, HoldsTheListedControlsAndPlaces)
{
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
                          ControlRow{"cmdHelp(0)", "?", {4560, 240, 375, 375}}});
    EXPECT_EQ(clearlayout::Place, QPoint(795, 1980));
    EXPECT_EQ(clearlayout::ClientSize, QSize(5190, 3015));
}

INSTANTIATE_TEST_SUITE_P(Clearance, DesignedLayout,
                         ::testing::ValuesIn(testing_support::layoutCases("MnuClearance", "frmClear",
                                                                          clearControls())),
                         testing_support::layoutCaseName);

TEST_F(ClearWindow, WritesItsInstructionsAndTheButtonItsExplanation)
{
    expectExplanation(ClearanceInstructions);
    QTest::mouseClick(window->findChild<QPushButton *>("cmdHelp(0)"), Qt::LeftButton);
    expectExplanation(ClearanceExplanation);
    typeAll("70", "60", "10");
    EXPECT_EQ(explanationText(), ClearanceExplanation.text())
        << "the result never goes to the explanation";
}

TEST_F(ClearWindow, ReplacesTheWeightInstructionsInTheSameExplanationWindow)
{
    ChildWindow *clear = window;
    ChildWindow *poids = openFromMenu("mnuPoids", "frmPoids");
    ASSERT_NE(poids, nullptr);
    QPointer<ChildWindow> infoWindow = info();
    poids->findChild<QPushButton *>("cmdHelp(1)")->click();
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_NE(window, clear);
    EXPECT_EQ(info(), infoWindow.data()) << "frmInfo stays open throughout";
    expectExplanation(ClearanceInstructions);
}

// --- The computation through the window -------------------------------------------------------

enum class Sex { Man, Woman };

struct WorkedRow
{
    const char *name;
    const char *poids;
    const char *age;
    const char *creatinine;
    Sex sex;
    const char *shown;
};

class ClearWorkedValues : public ClearWindow, public ::testing::WithParamInterface<WorkedRow>
{};

TEST_P(ClearWorkedValues, ShowsTheClearance)
{
    const WorkedRow &row = GetParam();
    typeAll(row.poids, row.age, row.creatinine);
    if (row.sex == Sex::Woman)
        QTest::mouseClick(option(1), Qt::LeftButton);
    EXPECT_EQ(result()->text(), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClearWorkedValues,
    ::testing::Values(WorkedRow{"Man70", "70", "60", "10", Sex::Man, " 77.77"},
                      WorkedRow{"Woman70", "70", "60", "10", Sex::Woman, " 63.63"},
                      WorkedRow{"Woman60", "60", "80", "12", Sex::Woman, " 34.09"},
                      WorkedRow{"Man60", "60", "80", "12", Sex::Man, " 41.66"},
                      WorkedRow{"Man80", "80", "45", "9", Sex::Man, " 117.28"},
                      WorkedRow{"Woman80", "80", "45", "9", Sex::Woman, " 95.95"},
                      WorkedRow{"AgeKeepsItsDecimals", "70", "60.5", "10", Sex::Man, " 77.29"},
                      WorkedRow{"WeightHalfGoesToEvenDown", "12.5", "60", "10", Sex::Man, " 13.33"},
                      WorkedRow{"WeightHalfGoesToEvenUp", "13.5", "60", "10", Sex::Man, " 15.55"},
                      WorkedRow{"CreatinineCommaToEven", "70", "60", "9,5", Sex::Man, " 77.77"},
                      WorkedRow{"WeightCommaToNearest", "72,6", "60", "10", Sex::Man, " 81.11"},
                      WorkedRow{"AgeCommaDecimals", "70", "60,5", "10", Sex::Man, " 77.29"},
                      WorkedRow{"AgeAbove140IsNegative", "70", "141", "10", Sex::Man, "-0.98"},
                      WorkedRow{"AgeOf140IsZero", "70", "140", "10", Sex::Man, " 0"},
                      WorkedRow{"NegativeCreatinine", "70", "60", "-10", Sex::Man, "-77.78"}),
    rowName<WorkedRow>);

TEST_F(ClearWindow, AppearsWithTheLastValueAndFollowsEachKey)
{
    type(0, "70");
    type(1, "60");
    EXPECT_TRUE(result()->text().isEmpty());
    type(2, "1");
    EXPECT_EQ(result()->text(), " 777.77");
    type(2, "0");
    EXPECT_EQ(result()->text(), " 77.77");
}

TEST_F(ClearWindow, SexClicksRecomputeAtOnce)
{
    typeAll("70", "60", "10");
    EXPECT_EQ(result()->text(), " 77.77") << "a man at first";
    QTest::mouseClick(option(1), Qt::LeftButton);
    EXPECT_EQ(result()->text(), " 63.63");
    QTest::mouseClick(option(0), Qt::LeftButton);
    EXPECT_EQ(result()->text(), " 77.77");
}

TEST_F(ClearWindow, ClearingAnyFieldLeavesTheLastClearance)
{
    typeAll("70", "60", "10");
    for (int i = 0; i < 3; ++i) {
        erase(i);
        EXPECT_EQ(result()->text(), " 77.77") << "field " << i;
    }
    type(1, "60");
    type(2, "20");
    EXPECT_EQ(result()->text(), " 77.77") << "the weight still reads 0";
    type(0, "70");
    EXPECT_EQ(result()->text(), " 38.88");
}

TEST_F(ClearWindow, RegionalSettingsPlayNoPart)
{
    for (const QLocale &locale : {frenchLocale(), englishLocale()}) {
        const LocaleGuard guard(locale);
        for (int i = 0; i < 3; ++i)
            erase(i);
        typeAll("70", "60,5", "10");
        EXPECT_EQ(result()->text(), " 77.29") << "a comma is a decimal separator as a point is";
        erase(1);
        type(1, "60");
        EXPECT_EQ(result()->text(), " 77.77");
        erase(1);
        type(1, "60.5");
        EXPECT_EQ(result()->text(), " 77.29");
    }
}

TEST_F(ClearWindow, AbsurdEntriesLeaveTheLastClearance)
{
    typeAll("10000", "1", "1");
    EXPECT_EQ(result()->text(), " 193055.55");
    // Typed key by key, the age passes 10^9, whose clearance still has room for its hundredths;
    // 10^10 has not, and at 10^11 (140 - age) × weight itself leaves the fixed point.
    erase(1);
    type(1, "100000000000");
    EXPECT_EQ(result()->text(), "-1388888694444.45");
    // Weights of 9 and 99 fit; 999 and 9999 overflow the hundredths, 99999 is beyond 16 bits.
    erase(0);
    type(0, "99999");
    EXPECT_EQ(result()->text(), "-1374999998075");
}

TEST_F(ClearWindow, ResultOnlyEverShowsANumber)
{
    expectOnlyNumbersShown({field(0), field(1), field(2)}, {result()},
                           {"9999999999999999999", "-32768.5", "32767.5", "1e308", "-1e308",
                            "&H7FFFFFFFFFFFFFFF", "1D400", "-0", "0.00001", "nan", "inf", "1e-400",
                            "-922337203685477.5808", "&O777"});
}

// --- Keyboard -------------------------------------------------------------------------------

// The keys the help tells of, and one it does not.
using ClearNavigation = keytable::KeysOf<ClearWindow>;

TEST_P(ClearNavigation, KeysMoveOrAct)
{
    keytable::drive(window, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Keys, ClearNavigation,
                         ::testing::ValuesIn(keytable::rowsOf(
                             "frmClear", {{"DigitStays", "frmClear", keytable::Before::Nothing,
                                           "TxtValeur(1)", Qt::Key_4, Qt::NoModifier, "TxtValeur(1)",
                                           keytable::Effect::WritesNothing, "TxtClear"}})),
                         keytable::caseName);

// --- Reopening ------------------------------------------------------------------------------

TEST_F(ClearWindow, OpeningAgainStartsAfreshWithAMan)
{
    typeAll("70", "60", "10");
    QTest::mouseClick(option(1), Qt::LeftButton);
    window->findChild<QPushButton *>("cmdHelp(0)")->click();
    ChildWindow *first = window;
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_NE(window, first);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(field(i)->text().isEmpty());
    EXPECT_TRUE(result()->text().isEmpty());
    EXPECT_TRUE(option(0)->isChecked());
    expectExplanation(ClearanceInstructions);
    typeAll("70", "60", "10");
    EXPECT_EQ(result()->text(), " 77.77");
}

} // namespace
