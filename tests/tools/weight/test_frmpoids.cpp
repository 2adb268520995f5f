#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tests/common/coreprinters.h"
#include "tests/common/designedlayout.h"
#include "tests/common/keytable.h"
#include "tests/common/listedlayout.h"
#include "tests/common/listedtexts.h"
#include "tests/common/paintedwidgets.h"
#include "tests/common/toolwindowfixture.h"
#include "tools/weight/engine/weightfields.h"
#include "tools/weight/engine/weightreadings.h"
#include "tools/weight/poidslayout.h"
#include "tools/weight/weighttexts.h"
#include "tools/weight/weighttool.h"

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

#include <vector>

using testing_support::DesignedLayout;
using testing_support::ListedText;
using testing_support::ListedTexts;

namespace {

using testing_support::PrintTo;

using testing_support::englishLocale;
using testing_support::frenchLocale;
using testing_support::LocaleGuard;
using testing_support::PaintedWidgets;
using testing_support::rowName;
using testing_support::waitForFocus;

// An explanation as it is listed: each line as its number of leading spaces and the rest.
struct ListedLine
{
    int spaces;
    const char *text;
};

struct Listing
{
    int spaces;
    const char *title;
    std::vector<ListedLine> lines;

    QString titleText() const { return QString(spaces, ' ') + QString::fromUtf8(title); }
    QStringList lineTexts() const
    {
        QStringList texts;
        for (const ListedLine &line : lines)
            texts.append(QString(line.spaces, ' ') + QString::fromUtf8(line.text));
        return texts;
    }
};

const Listing InstructionsListing{5,
                                  "POIDS ET OBESITES",
                                  {
                                      {0, ""},
                                      {0, ""},
                                      {0, "Entrez les valeurs dans chaque champ..."},
                                      {0, ""},
                                      {0, "L'appui sur 'Enter' ou sur la flèche 'Bas' vous fait "},
                                      {0, "passer automatiquement au champ suivant."},
                                      {0, ""},
                                      {0, "(Les boutons '?' apportent des précisions sur"},
                                      {0, "chaque indice ...)"},
                                  }};

const Listing LorentzListing{
    5,
    "FORMULE DE LORENTZ",
    {
        {16, "P = (T - 100 )-(T - 150)/ K"},
        {0, ""},
        {18, "P est le Poids Idéal en kg"},
        {19, "T est la Taille en cm et"},
        {7, "avec K=4 si homme, K=2 si femme"},
        {0, ""},
        {5, "La formule empirique de Lorentz fournit des poids 'idéaux' qui correspondent au "
            "milieu des fourchettes pondérales fournies par les tables des compagnies "
            "d'assurance pour les squelettes moyens."},
        {0, ""},
        {5, "C'est une formule qui ne tient compte ni du sexe, ni de l'âge, ni de la "
            "morphologie."},
    }};

const Listing CreffListing{5,
                           "FORMULE DE CREFF",
                           {
                               {11, "P = (T - 100 + A / 110) * 0,9 * K    "},
                               {0, ""},
                               {15, "P est le Poids Idéal en kg"},
                               {19, "T est la Taille en cm"},
                               {4, "et K= 1,1 chez l'homme et 0,9 chez la femme"},
                               {0, ""},
                               {0, ""},
                               {0, "La formule de Creff est plus souple que celle de Lorentz dans "
                                   "la mesure où elle tient compte de l'âge et du sexe."},
                           }};

const Listing BmiListing{
    5,
    "INDICE DE MASSE CORPORELLE",
    {
        {4, "(Body Mass Index ou Indice de Quetelet)"},
        {0, ""},
        {15, "BMI = Poids(kg) / [Taille(m)] ²"},
        {0, ""},
        {19, "P est le poids en kg"},
        {19, "T est le taille en mètre"},
        {0, ""},
        {0, ""},
        {7, "Toute variation de cet indice témoigne de la modification de la masse grasse chez "
            "l'adulte comme chez l'enfant."},
        {0, ""},
        {7, "De plus le BMI est applicable quel que soit le degré d'obésité et fournit une "
            "évaluation précise de l'adiposité. Il est devenu la référence internationale."},
        {0, ""},
        {0, ""},
        {15, "BMI < 25 : Pas d'obésité"},
        {15, "de 25 à 30 : obésité modérée"},
        {15, "de 30 à 40: obésité franche"},
        {15, "> 40 : obésité sévère."},
    }};

const Listing RthListing{
    5,
    "RAPPORT TAILLE / HANCHES",
    {
        {8, "Ce rapport permet de distinguer les obésités androïdes (ou abdominales) où le RTH > "
            "0,9 des obésités gynoïdes (ou fémorales) où le RTH < 0,9."},
        {0, ""},
        {5, "S'il est > 0,8 chez la femme ou > 1 chez l'homme, le sujet présente une "
            "insulinorésistance."},
        {0, ""},
        {7, "Dans ce cas on trouve, avec une fréquence particulière:"},
        {0, "- diabète et intolérance au glucose"},
        {0, "- profil lipidique athérogène (HDL bas, LDL élevé, hypertriglycéridémie),"},
        {0, "- aumentation du risque cardiovasculaire (coronarien en particulier)"},
        {0, "- et hypertension artérielle,"},
        {0, "l'ensemble réalisant au maximum le syndrome X."},
    }};

const char *const ResultBoxes[] = {"txtLorentz", "txtCreff", "txtBMI", "txtRTH"};

// The texts the window writes, each as it is listed.
INSTANTIATE_TEST_SUITE_P(
    Weight, ListedTexts,
    ::testing::Values(ListedText{"Instructions", &PoidsInstructions,
                                 InstructionsListing.titleText(), InstructionsListing.lineTexts()},
                      ListedText{"Lorentz", &LorentzExplanation, LorentzListing.titleText(),
                                 LorentzListing.lineTexts()},
                      ListedText{"Creff", &CreffExplanation, CreffListing.titleText(),
                                 CreffListing.lineTexts()},
                      ListedText{"BodyMassIndex", &BmiExplanation, BmiListing.titleText(),
                                 BmiListing.lineTexts()},
                      ListedText{"WaistToHipRatio", &RthExplanation, RthListing.titleText(),
                                 RthListing.lineTexts()}),
    testing_support::listedName);

class PoidsWindow : public testing_support::ToolWindowFixture
{
protected:
    PoidsWindow()
        : ToolWindowFixture("mnuPoids", "frmPoids")
    {}

    QLineEdit *field(int i) const
    {
        return window->findChild<QLineEdit *>(QStringLiteral("txtValeur(%1)").arg(i));
    }
    QLineEdit *box(const char *name) const { return window->findChild<QLineEdit *>(name); }
    QRadioButton *option(int i) const
    {
        return window->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(i));
    }
    void clickMan() const { QTest::mouseClick(option(0), Qt::LeftButton); }
    void clickWoman() const { QTest::mouseClick(option(1), Qt::LeftButton); }
    void type(int i, const QString &text) const { QTest::keyClicks(field(i), text); }
    void erase(int i) const { ToolWindowFixture::erase(field(i)); }
    QStringList results() const
    {
        QStringList texts;
        for (const char *name : ResultBoxes)
            texts.append(box(name)->text());
        return texts;
    }
    // What the message line says; nothing while it is hidden.
    QString message() const
    {
        auto *line = window->findChild<MessageLine *>("lblMessage");
        return line && line->isVisible() ? line->text() : QString();
    }
    ChildWindow *info() const { return explanationWindow(); }
};

// --- Opening --------------------------------------------------------------------------------

TEST_F(PoidsWindow, OpensAtItsPlaceWithEmptyFieldsAndAWoman)
{
    EXPECT_EQ(window->windowTitle(), "Poids et Obésité");
    EXPECT_EQ(window->pos(), twipsPoint(poidslayout::Place.x(), poidslayout::Place.y()));
    EXPECT_EQ(window->size(),
              twipsSize(poidslayout::OuterSize.width(), poidslayout::OuterSize.height()))
        << "the outer size, frame included";
    EXPECT_GE(window->client()->width(), twips(poidslayout::ClientSize.width()));
    EXPECT_GE(window->client()->height(), twips(poidslayout::ClientSize.height()));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(field(i)->text().isEmpty()) << i;
    EXPECT_EQ(results(), QStringList({"", "", "", ""}));
    EXPECT_FALSE(option(0)->isChecked());
    EXPECT_TRUE(option(1)->isChecked());
}

TEST_F(PoidsWindow, FocusStartsInTheHeightField)
{
    expectFocusOnActivation(field(0));
}

TEST_F(PoidsWindow, WritesItsInstructionsIntoTheExplanationWindow)
{
    ASSERT_NE(info(), nullptr);
    EXPECT_TRUE(info()->isVisible());
    expectExplanation(PoidsInstructions);
}

TEST_F(PoidsWindow, ResultBoxesAreReadOnlyNavyAndNamed)
{
    for (const char *name : ResultBoxes) {
        QLineEdit *result = box(name);
        ASSERT_NE(result, nullptr) << name;
        EXPECT_TRUE(result->isReadOnly()) << name;
        EXPECT_EQ(result->palette().color(QPalette::Text), QColor(0, 0, 128)) << name;
        EXPECT_EQ(result->font().pointSizeF(), 9.75) << name;
        EXPECT_FALSE(result->accessibleName().isEmpty()) << name;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(field(i)->isReadOnly());
        EXPECT_FALSE(field(i)->accessibleName().isEmpty()) << i;
    }
    for (int r = 0; r < 4; ++r) {
        auto *help = window->findChild<QPushButton *>(QStringLiteral("cmdHelp(%1)").arg(r));
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->font().bold());
        EXPECT_EQ(help->font().pointSizeF(), 9.75);
        EXPECT_TRUE(help->accessibleName().startsWith("Explication : ")) << r;
    }
}

TEST_F(PoidsWindow, TabOrderFollowsTheColumns)
{
    const QStringList expected{"txtValeur(0)", "txtValeur(1)", "txtValeur(2)", "txtValeur(3)",
                               "txtValeur(4)", "Option1(0)",   "Option1(1)",   "cmdHelp(0)",
                               "cmdHelp(1)",   "cmdHelp(2)",   "cmdHelp(3)",   "txtLorentz",
                               "txtCreff",     "txtBMI",       "txtRTH"};
    EXPECT_EQ(testing_support::focusChain(field(0), expected), expected);
}

// The controls where the window puts them, in twips inside their parent: the layout table, held
// to the listing by PoidsLayoutTable.
using testing_support::ControlRow;

std::vector<ControlRow> poidsControls()
{
    namespace layout = poidslayout;
    return testing_support::joined(
        {layout::FieldCaptions, layout::Fields, std::span(&layout::SexFrame, 1),
         std::span(&forms::ManOption, 1), std::span(&forms::WomanOption, 1), layout::ResultCaptions,
         layout::ResultBoxes, layout::HelpButtons, std::span(&layout::Message, 1)});
}

TEST(PoidsLayoutTable, HoldsTheListedControlsAndPlaces)
{
    testing_support::expectListedLayout(
        poidsControls(), {ControlRow{"Label1(0)", "Taille en cm :", {840, 285, 1095, 255}},
                          ControlRow{"txtValeur(0)", "", {2040, 240, 495, 285}},
                          ControlRow{"Label1(1)", "Poids en kg :", {840, 645, 1095, 255}},
                          ControlRow{"txtValeur(1)", "", {2040, 600, 495, 285}},
                          ControlRow{"Label1(2)", "tour de taille en cm :", {360, 1005, 1575, 255}},
                          ControlRow{"txtValeur(2)", "", {2040, 960, 495, 285}},
                          ControlRow{"Label1(3)", "Tour de hanches en cm :", {120, 1365, 1815, 255}},
                          ControlRow{"txtValeur(3)", "", {2040, 1320, 495, 285}},
                          ControlRow{"Label1(4)", "Age :", {840, 1725, 1095, 255}},
                          ControlRow{"txtValeur(4)", "", {2040, 1680, 495, 285}},
                          ControlRow{"Frame1", "Sexe", {240, 2040, 2295, 855}},
                          ControlRow{"Option1(0)", "&Homme", {240, 360, 855, 255}},
                          ControlRow{"Option1(1)", "&Femme", {1320, 360, 855, 255}},
                          ControlRow{"Label2(0)", "Lorentz :", {3120, 480, 855, 255}},
                          ControlRow{"txtLorentz", "", {4200, 480, 975, 360}},
                          ControlRow{"cmdHelp(0)", "?", {5640, 480, 375, 375}},
                          ControlRow{"Label2(1)", "Creff :", {3120, 1080, 855, 255}},
                          ControlRow{"txtCreff", "", {4200, 1080, 975, 360}},
                          ControlRow{"cmdHelp(1)", "?", {5640, 1080, 375, 375}},
                          ControlRow{"Label2(2)", "BMI :", {3120, 1680, 855, 255}},
                          ControlRow{"txtBMI", "", {4200, 1680, 975, 360}},
                          ControlRow{"cmdHelp(2)", "?", {5640, 1680, 375, 375}},
                          ControlRow{"Label2(3)", "RTH :", {3120, 2280, 855, 255}},
                          ControlRow{"txtRTH", "", {4200, 2280, 975, 360}},
                          ControlRow{"cmdHelp(3)", "?", {5640, 2280, 375, 375}},
                          // Added in the strip above the fields and the results.
                          ControlRow{"lblMessage", "", {120, 0, 6315, 225}}});
    EXPECT_EQ(poidslayout::ResultPanel, QRect(2880, 240, 3495, 2655)) << "Shape1(0)";
    EXPECT_EQ(poidslayout::Place, QPoint(180, 1815));
    EXPECT_EQ(poidslayout::OuterSize, QSize(6735, 3480));
    EXPECT_EQ(poidslayout::ClientSize, QSize(6555, 3060));
}

INSTANTIATE_TEST_SUITE_P(Poids, DesignedLayout,
                         ::testing::ValuesIn(testing_support::layoutCases("mnuPoids", "frmPoids",
                                                                          poidsControls())),
                         testing_support::layoutCaseName);

TEST_F(PoidsWindow, ResultPanelIsTwoOffsetOutlines)
{
    auto *shapes = window->findChild<Shapes *>();
    ASSERT_NE(shapes, nullptr);
    ASSERT_EQ(shapes->items().size(), 2);
    EXPECT_EQ(shapes->items()[0].rect, twipsRect(poidslayout::ResultPanel));
    EXPECT_EQ(shapes->items()[0].colour, QColor(0, 0, 128));
    EXPECT_EQ(shapes->items()[1].rect, twipsRect(poidslayout::ResultPanel.translated(15, 15)))
        << "Shape1(1), 15 twips right of and below Shape1(0)";
    EXPECT_EQ(shapes->items()[1].colour, QColor(192, 255, 255));
    auto *lorentz = window->findChild<QLabel *>("Label2(0)");
    EXPECT_EQ(lorentz->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(lorentz->font().pointSizeF(), 9.75);
}

// --- The computation through the window -------------------------------------------------------

enum class Sex { Man, Woman };

struct WorkedRow
{
    const char *name;
    const char *fields[5];
    Sex sex;
    QStringList results;
};

class PoidsWorkedValues : public PoidsWindow, public ::testing::WithParamInterface<WorkedRow>
{};

TEST_P(PoidsWorkedValues, ShowsTheFourIndices)
{
    const WorkedRow &row = GetParam();
    for (int i = 0; i < 5; ++i)
        type(i, QString::fromUtf8(row.fields[i]));
    if (row.sex == Sex::Man)
        clickMan();
    EXPECT_EQ(results(), row.results);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoidsWorkedValues,
    ::testing::Values(WorkedRow{"Man175",
                                {"175", "70", "80", "100", "40"},
                                Sex::Man,
                                {" 68.75", " 78.21", " 22.85", " 0.8"}},
                      WorkedRow{"Woman175",
                                {"175", "70", "80", "100", "40"},
                                Sex::Woman,
                                {" 62.5", " 63.99", " 22.85", " 0.8"}},
                      WorkedRow{"Woman160",
                                {"160", "55.5", "70", "95", "30"},
                                Sex::Woman,
                                {" 55", " 51.03", " 21.67", " 0.73"}},
                      WorkedRow{"Man160",
                                {"160", "55.5", "70", "95", "30"},
                                Sex::Man,
                                {" 57.5", " 62.37", " 21.67", " 0.73"}},
                      WorkedRow{"Woman50", {"50", "", "", "", ""}, Sex::Woman, {" 0", "", "", ""}},
                      WorkedRow{"HundredthsAreCutNotRounded",
                                {"", "", "115", "100", ""},
                                Sex::Woman,
                                {"", "", "", " 1.15"}},
                      WorkedRow{"RatioBelowOneKeepsItsZero",
                                {"", "", "29", "100", ""},
                                Sex::Woman,
                                {"", "", "", " 0.29"}}),
    rowName<WorkedRow>);

// The height typed digit by digit is no height until it reaches 40 cm: 1 and 17 are told, not
// computed (they gave Lorentz weights of -24,5 and -16,5 kg).
TEST_F(PoidsWindow, TypingTheHeightShowsLorentzOnceItIsAHeight)
{
    const QString range = weightFaultText({WeightField::Taille, WeightProblem::OutOfRange});
    QStringList lorentz;
    QStringList messages;
    for (const char *key : {"1", "7", "5"}) {
        type(0, key);
        lorentz.append(box("txtLorentz")->text());
        messages.append(message());
        EXPECT_EQ(results().mid(1), QStringList({"", "", ""})) << "without age, weight, waist";
    }
    EXPECT_EQ(lorentz, QStringList({"", "", " 62.5"}));
    EXPECT_EQ(messages, QStringList({range, range, ""}));
}

// A height erased digit by digit leaves none of its three results, each step of the way (the
// empty field kept a height of 1 and a BMI of 700 000); the waist-to-hip ratio is not its own.
TEST_F(PoidsWindow, ErasedHeightLeavesNoResultOfIt)
{
    type(0, "175");
    type(1, "70");
    type(2, "80");
    type(3, "100");
    type(4, "40");
    EXPECT_EQ(results(), QStringList({" 62.5", " 63.99", " 22.85", " 0.8"}));
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(field(0), Qt::Key_Backspace);
        EXPECT_EQ(results(), QStringList({"", "", "", " 0.8"})) << field(0)->text().toStdString();
    }
    EXPECT_EQ(message(), "") << "an empty field is not yet typed: nothing to tell";
    type(0, "0");
    EXPECT_EQ(results(), QStringList({"", "", "", " 0.8"}));
    EXPECT_EQ(message(), weightFaultText({WeightField::Taille, WeightProblem::OutOfRange}));
}

TEST_F(PoidsWindow, ErasedWeightLeavesNoBodyMassIndex)
{
    type(0, "175");
    type(1, "70");
    EXPECT_EQ(box("txtBMI")->text(), " 22.85");
    erase(1);
    EXPECT_TRUE(field(1)->text().isEmpty());
    EXPECT_EQ(results(), QStringList({" 62.5", "", "", ""}));
    EXPECT_EQ(box("txtBMI")->accessibleDescription(), "") << "nor its reading";
}

TEST_F(PoidsWindow, SexClicksRecomputeAtOnce)
{
    type(0, "175");
    type(4, "40");
    EXPECT_EQ(results().mid(0, 2), QStringList({" 62.5", " 63.99"})) << "a woman at first";
    clickMan();
    EXPECT_EQ(results().mid(0, 2), QStringList({" 68.75", " 78.21"}));
    clickWoman();
    EXPECT_EQ(results().mid(0, 2), QStringList({" 62.5", " 63.99"}));
}

TEST_F(PoidsWindow, ManChosenBeforeTypingCountsFromTheFirstHeight)
{
    clickMan();
    EXPECT_EQ(results(), QStringList({"", "", "", ""})) << "nothing to compute yet";
    type(0, "160");
    EXPECT_EQ(box("txtLorentz")->text(), " 57.5");
}

TEST_F(PoidsWindow, ResultThatDoesNotChangeKeepsItsSelection)
{
    type(2, "80");
    type(3, "100");
    box("txtRTH")->selectAll();
    type(0, "175");
    EXPECT_EQ(box("txtRTH")->selectedText(), " 0.8") << "the value can still be copied";
    type(2, "5");
    EXPECT_EQ(box("txtRTH")->text(), "") << "a waist of 805 cm gives no ratio";
    QTest::keyClick(field(2), Qt::Key_Backspace);
    QTest::keyClick(field(2), Qt::Key_Backspace);
    type(2, "5");
    EXPECT_EQ(box("txtRTH")->text(), " 0.85");
}

// A keystroke repaints the field typed in, the boxes whose text changed and the message line's
// place when its message comes or goes: not the labels, the result panel, the window's frame
// nor the explanation window, and not a box whose text stays.
TEST_F(PoidsWindow, KeystrokeRepaintsTheFieldTheChangedBoxesAndTheMessageOnly)
{
    type(1, "70");
    type(2, "80");
    type(3, "100");
    type(4, "40");
    type(0, "17");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(50); // what the typing so far left to paint
    const QStringList boxes{"txtBMI", "txtCreff", "txtLorentz", "txtValeur(0)"};
    // 175 cm: the message goes and its backdrop paints its place; 17 cm: it comes.
    const struct
    {
        Qt::Key key;
        const char *message;
    } keys[] = {{Qt::Key_5, "lblMessage_backdrop"}, {Qt::Key_Backspace, "lblMessage"}};
    for (const auto &k : keys) {
        const PaintedWidgets painted;
        QTest::keyClick(field(0), k.key);
        QTest::qWait(50);
        QStringList changed = boxes + QStringList{k.message};
        changed.sort();
        EXPECT_EQ(painted.names(), changed) << "after " << QTest::keyToAscii(k.key);
    }
}

// --- Regional settings ----------------------------------------------------------------------

enum class Regional { French, English };

struct RegionalRow
{
    const char *name;
    Regional locale;
    const char *height;
    const char *weight;
    const char *lorentz;
    const char *bmi;
};

class PoidsRegional : public PoidsWindow, public ::testing::WithParamInterface<RegionalRow>
{};

// The height in the French format on every desktop, the weight with a point or a comma.
TEST_P(PoidsRegional, HeightInTheFrenchFormatWeightPointOrComma)
{
    const RegionalRow &row = GetParam();
    const LocaleGuard locale(row.locale == Regional::French ? frenchLocale() : englishLocale());
    type(0, QString::fromUtf8(row.height));
    type(1, QString::fromUtf8(row.weight));
    EXPECT_EQ(box("txtLorentz")->text(), row.lorentz);
    EXPECT_EQ(box("txtBMI")->text(), row.bmi);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PoidsRegional,
    ::testing::Values(
        RegionalRow{"FrenchDecimalCommaHeightIsCutDown", Regional::French, "175,9", "70", " 62.5",
                    " 22.85"},
        RegionalRow{"EnglishDesktopDecimalCommaHeightIsCutDown", Regional::English, "175,9", "70",
                    " 62.5", " 22.85"},
        // The point is no decimal separator of a whole number: the height is told
        // unreadable from the moment it is typed, and 175 before it is not kept.
        RegionalRow{"EnglishDesktopPointMakesTheHeightUnreadable", Regional::English, "175.9", "70",
                    "", ""},
        RegionalRow{"FrenchPointMakesTheHeightUnreadable", Regional::French, "175.9", "70", "", ""},
        RegionalRow{"FrenchWeightCommaIsADecimalSeparator", Regional::French, "175", "72,5",
                    " 62.5", " 23.67"},
        RegionalRow{"EnglishWeightCommaIsADecimalSeparator", Regional::English, "175", "72,5",
                    " 62.5", " 23.67"},
        RegionalRow{"WeightSecondCommaStops", Regional::French, "175", "85,5,2", " 62.5", " 27.91"},
        RegionalRow{"FrenchWeightPointIsADecimalPoint", Regional::French, "175", "72.5", " 62.5",
                    " 23.67"},
        RegionalRow{"EnglishWeightPointIsADecimalPoint", Regional::English, "175", "72.5", " 62.5",
                    " 23.67"},
        RegionalRow{"WeightBlankBetweenDigitsIsIgnored", Regional::French, "175", "7 0", " 62.5",
                    " 22.85"}),
    rowName<RegionalRow>);

// --- Absurd entries -------------------------------------------------------------------------

// Whatever is typed, a result box shows a number in Arrondi's form or nothing at all.
TEST_F(PoidsWindow, ResultBoxesOnlyEverShowNumbers)
{
    clickMan();
    std::vector<QLineEdit *> boxes;
    for (const char *name : ResultBoxes)
        boxes.push_back(box(name));
    expectOnlyNumbersShown({field(0), field(1), field(2), field(3), field(4)}, boxes,
                           {"9999999999999999999", "-32768", "32767", "1e308", "-1e308",
                            "&H7FFFFFFFFFFFFFFF", "1D400", "-0", "0.00001", "nan", "inf", "1e-400",
                            "1,5e3", "-32769", "&O777"});
}

// --- Values a person can have ---------------------------------------------------------------

// A field retyped after the whole case (175 cm, 70 kg, waist 80, hips 100, 40 years, a woman):
// the message, if any, and the four results. A result whose value is not in its field, or not
// within its range, is not left beside the message, computed from what the field held before.
struct RangeRow
{
    const char *name;
    int field;
    const char *text;
    std::optional<WeightFault> fault;
    QStringList results;
};

class PoidsRanges : public PoidsWindow, public ::testing::WithParamInterface<RangeRow>
{};

TEST_P(PoidsRanges, ShowNoResultFromAValueOutsideOrGone)
{
    const RangeRow &row = GetParam();
    const char *const full[] = {"175", "70", "80", "100", "40"};
    for (int i = 0; i < 5; ++i)
        type(i, QString::fromUtf8(full[i]));
    ASSERT_EQ(results(), QStringList({" 62.5", " 63.99", " 22.85", " 0.8"}));
    field(row.field)->selectAll();
    if (*row.text)
        type(row.field, QString::fromUtf8(row.text));
    else
        QTest::keyClick(field(row.field), Qt::Key_Backspace);
    EXPECT_EQ(message(), row.fault ? weightFaultText(*row.fault) : QString());
    EXPECT_EQ(results(), row.results);
    for (const char *name : ResultBoxes) {
        if (box(name)->text().isEmpty())
            EXPECT_EQ(box(name)->accessibleDescription(), "") << name << ": no reading left";
    }
}

using enum WeightField;
using enum WeightProblem;

INSTANTIATE_TEST_SUITE_P(
    Fields, PoidsRanges,
    ::testing::Values(
        // It gave a BMI of 700 000 and a Lorentz weight of -24,5 kg.
        RangeRow{"HeightInMetres", 0, "1,75", WeightFault{Taille, OutOfRange}, {"", "", "", " 0.8"}},
        RangeRow{"HeightWithAPoint",
                 0,
                 "175.9",
                 WeightFault{Taille, Unreadable},
                 {"", "", "", " 0.8"}},
        RangeRow{"NegativeHeight", 0, "-10", WeightFault{Taille, OutOfRange}, {"", "", "", " 0.8"}},
        RangeRow{"HeightBeyondTheWholeNumbers",
                 0,
                 "-40000",
                 WeightFault{Taille, OutOfRange},
                 {"", "", "", " 0.8"}},
        RangeRow{"HeightEmptied", 0, "", std::nullopt, {"", "", "", " 0.8"}},
        RangeRow{"WeightInGrams",
                 1,
                 "70000",
                 WeightFault{Poids, OutOfRange},
                 {" 62.5", " 63.99", "", " 0.8"}},
        RangeRow{"HugeWeight",
                 1,
                 "7e13",
                 WeightFault{Poids, OutOfRange},
                 {" 62.5", " 63.99", "", " 0.8"}},
        RangeRow{"WeightInLetters",
                 1,
                 "abc",
                 WeightFault{Poids, Unreadable},
                 {" 62.5", " 63.99", "", " 0.8"}},
        RangeRow{"WeightEmptied", 1, "", std::nullopt, {" 62.5", " 63.99", "", " 0.8"}},
        RangeRow{"WaistTooSmall",
                 2,
                 "8",
                 WeightFault{TourTaille, OutOfRange},
                 {" 62.5", " 63.99", " 22.85", ""}},
        RangeRow{"WaistEmptied", 2, "", std::nullopt, {" 62.5", " 63.99", " 22.85", ""}},
        RangeRow{"HipsWithALetterO",
                 3,
                 "1OO",
                 WeightFault{TourHanches, Unreadable},
                 {" 62.5", " 63.99", " 22.85", ""}},
        RangeRow{"AgeWithAnExponent",
                 4,
                 "1e3",
                 WeightFault{Age, OutOfRange},
                 {" 62.5", "", " 22.85", " 0.8"}},
        RangeRow{"AgeInLetters",
                 4,
                 "quarante",
                 WeightFault{Age, Unreadable},
                 {" 62.5", "", " 22.85", " 0.8"}},
        RangeRow{"AgeEmptied", 4, "", std::nullopt, {" 62.5", "", " 22.85", " 0.8"}},
        // Within its range, a child's height gives Creff's adult formula a weight below zero,
        // which is none, and Lorentz's 20 kg.
        RangeRow{"HeightOfAChild",
                 0,
                 "90",
                 WeightFault{Taille, NoIdealWeight},
                 {" 20", "", " 86.41", " 0.8"}},
        RangeRow{"HeightCommaCutDown",
                 0,
                 "175,9",
                 std::nullopt,
                 {" 62.5", " 63.99", " 22.85", " 0.8"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Two faulty fields: the first in the window's order is told, and the message goes once both
// are mended.
TEST_F(PoidsWindow, TellsTheFirstFaultyFieldUntilAllAreMended)
{
    type(0, "1,75");
    type(1, "abc");
    EXPECT_EQ(message(), weightFaultText({Taille, OutOfRange}));
    erase(0);
    type(0, "175");
    EXPECT_EQ(message(), weightFaultText({Poids, Unreadable}));
    erase(1);
    type(1, "70");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(results(), QStringList({" 62.5", "", " 22.85", ""}));
}

// --- Readings -------------------------------------------------------------------------------

// What the body mass index and the waist-to-hip ratio mean, as a screen reader speaks it after
// the value and as the box's tooltip; the ideal weights have no reading of their own.
struct ReadingRow
{
    const char *name;
    const char *fields[5];
    Sex sex;
    const char *box;
    const char *shown;
    const char *reading;
};

class PoidsReadings : public PoidsWindow, public ::testing::WithParamInterface<ReadingRow>
{};

TEST_P(PoidsReadings, AreTheBoxesDescriptionAndTooltip)
{
    const ReadingRow &row = GetParam();
    for (int i = 0; i < 5; ++i)
        type(i, QString::fromUtf8(row.fields[i]));
    if (row.sex == Sex::Man)
        clickMan();
    QLineEdit *result = box(row.box);
    EXPECT_EQ(result->text(), row.shown);
    EXPECT_EQ(result->accessibleDescription(), QString::fromUtf8(row.reading));
    EXPECT_EQ(result->toolTip(), QString::fromUtf8(row.reading));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PoidsReadings,
    ::testing::Values(
        ReadingRow{"NormalWeight",
                   {"175", "70", "", "", "40"},
                   Sex::Woman,
                   "txtBMI",
                   " 22.85",
                   "poids normal (OMS 2000)"},
        ReadingRow{"Overweight",
                   {"170", "80", "", "", ""},
                   Sex::Man,
                   "txtBMI",
                   " 27.68",
                   "surpoids (OMS 2000)"},
        ReadingRow{"ObesityClassIII",
                   {"160", "110", "", "", ""},
                   Sex::Woman,
                   "txtBMI",
                   " 42.96",
                   "obésité classe III (OMS 2000)"},
        ReadingRow{"ChildsIndex",
                   {"140", "35", "", "", "12"},
                   Sex::Woman,
                   "txtBMI",
                   " 17.85",
                   "pas de classe de l'adulte avant 18 ans (OMS 2000)"},
        ReadingRow{"WomanAboveTheThreshold",
                   {"", "", "86", "98", ""},
                   Sex::Woman,
                   "txtRTH",
                   " 0.87",
                   "risque de complications métaboliques nettement augmenté (seuil 0,85 chez la "
                   "femme) (OMS 2008)"},
        // The same ratio for a man lies below his threshold: the sex click reads it again.
        ReadingRow{"ManBelowTheThreshold",
                   {"", "", "86", "98", ""},
                   Sex::Man,
                   "txtRTH",
                   " 0.87",
                   "sous le seuil de risque métabolique (0,90 chez l'homme) (OMS 2008)"},
        ReadingRow{"LorentzHasNone", {"175", "", "", "", ""}, Sex::Woman, "txtLorentz", " 62.5", ""},
        ReadingRow{"CreffHasNone", {"175", "", "", "", "40"}, Sex::Woman, "txtCreff", " 63.99", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// --- The weight's front ---------------------------------------------------------------------

// The field is narrower than 102,55: once the focus has left it, it shows the front of the value
// ("02,55" was left in sight); back in it by the keys, typing goes on at the end.
TEST_F(PoidsWindow, WeightShowsItsFrontOnceTheFocusLeaves)
{
    field(1)->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitForFocus(field(1)));
    type(1, "102,55");
    ASSERT_LT(field(1)->width(), field(1)->fontMetrics().horizontalAdvance("102,55"))
        << "the field cannot show the whole value";
    QTest::keyClick(field(1), Qt::Key_Return);
    ASSERT_TRUE(waitForFocus(field(2)));
    EXPECT_EQ(field(1)->cursorPosition(), 0) << "the front in sight";
    QTest::keyClick(field(2), Qt::Key_Up);
    ASSERT_TRUE(waitForFocus(field(1)));
    EXPECT_EQ(field(1)->cursorPosition(), 6);
    type(1, "5");
    EXPECT_EQ(field(1)->text(), "102,555");
}

// --- Keyboard -------------------------------------------------------------------------------

// The keys the help tells of, and one it does not.
using PoidsNavigation = keytable::KeysOf<PoidsWindow>;

TEST_P(PoidsNavigation, KeysMoveOrAct)
{
    keytable::drive(window, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Keys, PoidsNavigation,
                         ::testing::ValuesIn(keytable::rowsOf(
                             "frmPoids", {{.name = "DigitStays",
                                           .from = "txtValeur(1)",
                                           .key = Qt::Key_7,
                                           .to = "txtValeur(1)",
                                           .does = keytable::WritesNothing{"txtBMI"}}})),
                         keytable::caseName);

// --- Explanations ---------------------------------------------------------------------------

struct HelpRow
{
    const char *name;
    int button;
    const Explanation *explanation;
};

class PoidsHelp : public PoidsWindow, public ::testing::WithParamInterface<HelpRow>
{};

TEST_P(PoidsHelp, ButtonReplacesTheExplanation)
{
    const HelpRow &row = GetParam();
    // Another explanation first: the new one must replace it whole.
    const int other = (row.button + 1) % 4;
    window->findChild<QPushButton *>(QStringLiteral("cmdHelp(%1)").arg(other))->click();
    auto *help = window->findChild<QPushButton *>(QStringLiteral("cmdHelp(%1)").arg(row.button));
    QTest::mouseClick(help, Qt::LeftButton);
    expectExplanation(*row.explanation);

    // Fixed texts: typing afterwards and pressing again change nothing.
    type(0, "175");
    help->click();
    expectExplanation(*row.explanation);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PoidsHelp,
                         ::testing::Values(HelpRow{"Lorentz", 0, &LorentzExplanation},
                                           HelpRow{"Creff", 1, &CreffExplanation},
                                           HelpRow{"BodyMassIndex", 2, &BmiExplanation},
                                           HelpRow{"WaistToHipRatio", 3, &RthExplanation}),
                         rowName<HelpRow>);

TEST_F(PoidsWindow, ClosedExplanationWindowComesBackWithTheButton)
{
    info()->close();
    EXPECT_FALSE(main->explanations().isOpen(Window::Info));
    window->findChild<QPushButton *>("cmdHelp(2)")->click();
    ASSERT_NE(info(), nullptr);
    EXPECT_EQ(info()->pos(), twipsPoint(7140, 1125));
    EXPECT_EQ(info()->windowTitle(), BmiExplanation.title);
}

// --- The help -------------------------------------------------------------------------------

// The tool's section of the help as a reader sees it, blanks made single spaces.
QString helpSection()
{
    return QTextDocumentFragment::fromHtml(weightTool().help).toPlainText().simplified();
}

// The ranges the window checks, and each formula's source, form and limits as the summary ends
// with them.
TEST(PoidsHelpSection, GivesTheRangesTheSourcesAndTheLimits)
{
    const QString help = helpSection();
    const auto range = [](const char *what, WeightField field, const char *unit) {
        const WeightRange r = weightRange(field);
        return QStringLiteral("%1 de %2 à %3 %4")
            .arg(QString::fromUtf8(what))
            .arg(r.lowest)
            .arg(r.highest)
            .arg(QString::fromUtf8(unit));
    };
    for (const QString &said :
         {range("la taille", WeightField::Taille, "cm"), range("le poids", WeightField::Poids, "kg"),
          range("les tours de taille et de hanches", WeightField::TourTaille, "cm"),
          range("l'âge", WeightField::Age, "ans")})
        EXPECT_TRUE(help.contains(said)) << said.toStdString();
    EXPECT_EQ(weightRange(WeightField::TourHanches).lowest,
              weightRange(WeightField::TourTaille).lowest);
    for (const Source &source : weightSources()) {
        for (const QString &text : {source.formula, source.citation, source.variant, source.limits})
            EXPECT_TRUE(help.contains(text.simplified())) << text.toStdString();
    }
}

// --- Reopening ------------------------------------------------------------------------------

TEST_F(PoidsWindow, OpeningAgainStartsAfresh)
{
    type(0, "175");
    type(4, "40");
    clickMan();
    window->findChild<QPushButton *>("cmdHelp(0)")->click();
    ChildWindow *first = window;
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_NE(window, first);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(field(i)->text().isEmpty());
    EXPECT_EQ(results(), QStringList({"", "", "", ""}));
    EXPECT_TRUE(option(1)->isChecked());
    expectExplanation(PoidsInstructions);
    type(0, "175");
    EXPECT_EQ(box("txtLorentz")->text(), " 62.5") << "a woman again";
}

} // namespace
