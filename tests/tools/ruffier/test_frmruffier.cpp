#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/twips.h"
#include "tests/common/keytable.h"
#include "tests/tools/ruffier/ruffier_fixture.h"
#include "tools/ruffier/ruffiertexts.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace ruffier_test;
using testing_support::englishLocale;
using testing_support::frenchLocale;
using testing_support::LocaleGuard;
using testing_support::waitForFocus;

namespace {

using testing_support::PrintTo;

const QString Demarrer = QStringLiteral("Démarrer");

class RuffierWindow : public RuffierFixture
{
protected:
    void SetUp() override
    {
        RuffierFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openWindow(Never));
    }

    ChildWindow *info() const { return explanationWindow(); }
};

TEST_F(RuffierWindow, OpensPlacedEmptyWithItsInstructions)
{
    EXPECT_EQ(window->windowTitle(), "Epreuve de Ruffier");
    EXPECT_EQ(window->pos(), twipsPoint(1470, 1590));
    EXPECT_EQ(window->client()->size(), twipsSize(4935, 4605));

    ASSERT_NE(info(), nullptr);
    EXPECT_TRUE(info()->isVisible());
    EXPECT_EQ(ruffier::StartupText.title, "     EPREUVE DE RUFFIER");
    expectExplanation(ruffier::StartupText);
    EXPECT_EQ(ruffier::StartupText.lines.size(), 20);

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(text1(i)->text().isEmpty()) << i;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(text2(i)->text().isEmpty()) << i;
        EXPECT_TRUE(text2(i)->isReadOnly()) << i;
        // The indices are in the standard text colour, not the usual dark blue.
        EXPECT_EQ(text2(i)->palette().color(QPalette::Text),
                  QApplication::palette().color(QPalette::Text));
    }
    EXPECT_EQ(caption(), Demarrer);
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_FALSE(option(2)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), text1(0));
}

struct ControlLook
{
    const char *name;
    const char *text;
    QRect twips;
};

class RuffierControls : public RuffierWindow, public ::testing::WithParamInterface<ControlLook>
{};

TEST_P(RuffierControls, CaptionAndPlace)
{
    const ControlLook &c = GetParam();
    auto *w = window->findChild<QWidget *>(QString::fromUtf8(c.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), twipsRect(c.twips.x(), c.twips.y(), c.twips.width(), c.twips.height()));
    QString text;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        text = label->text();
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        text = button->text();
        EXPECT_FALSE(button->accessibleName().isEmpty());
    } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
        EXPECT_FALSE(field->accessibleName().isEmpty());
    }
    if (c.text)
        EXPECT_EQ(text, QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Layout, RuffierControls,
    ::testing::Values(
        ControlLook{"Label3", "Sortie Sonore :", {960, 240, 1215, 255}},
        ControlLook{"Option2", "Haut Parleur PC", {2160, 120, 1575, 195}},
        ControlLook{"Option1", "Carte Son ", {2160, 360, 1455, 255}},
        ControlLook{"Label1(0)", "Pouls radial sur 15 secondes au repos :", {360, 960, 2895, 255}},
        ControlLook{"Text1(0)", nullptr, {3360, 960, 735, 285}},
        ControlLook{"Command1", "Démarrer", {1080, 1440, 975, 495}},
        ControlLook{"Label1(1)",
                    "Pouls radial sur 15 secondes après effort :",
                    {120, 2160, 3135, 255}},
        ControlLook{"Text1(1)", nullptr, {3360, 2160, 735, 285}},
        ControlLook{"Label1(2)",
                    "Pouls radial sur 15 secondes après une minute de récupération en position "
                    "assise :",
                    {120, 2640, 3135, 495}},
        ControlLook{"Text1(2)", nullptr, {3360, 2760, 735, 285}},
        ControlLook{"Label2(0)", "Indice de Ruffier :", {1920, 3600, 1335, 255}},
        ControlLook{"Text2(0)", nullptr, {3360, 3600, 735, 285}},
        ControlLook{"cmdHelpR", "?", {4440, 3600, 255, 255}},
        ControlLook{"Label2(1)", "Indice de Ruffier Dickson :", {1200, 4080, 2055, 255}},
        ControlLook{"Text2(1)", nullptr, {3360, 4080, 735, 285}},
        ControlLook{"cmdHelpRD", "?", {4440, 4080, 255, 255}}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::erase(name, '(');
        std::erase(name, ')');
        return name;
    });

TEST_F(RuffierWindow, TabOrderFollowsTheTest)
{
    const QStringList expected = {"Text1(0)", "Command1", "Text1(1)",  "Text1(2)", "Text2(0)",
                                  "Text2(1)", "cmdHelpR", "cmdHelpRD", "Option1",  "Option2"};
    EXPECT_EQ(testing_support::focusChain(text1(0), expected), expected);
}

// The keys the help tells of, and those it does not.
using RuffierFieldKeys = keytable::KeysOf<RuffierWindow>;

// The rows hold the button to what the key does to the metronome; the metronome itself does as
// its button says.
TEST_P(RuffierFieldKeys, MoveOrAct)
{
    const keytable::KeyRow &row = GetParam();
    keytable::drive(window, row);
    EXPECT_EQ(metronome().isRunning(), command1()->text() == QStringLiteral("Stop"));
}

void metronomeRuns(QWidget *window)
{
    EXPECT_EQ(window->findChild<QPushButton *>("Command1")->text(), QStringLiteral("Stop"));
}

void metronomeStill(QWidget *window)
{
    EXPECT_EQ(window->findChild<QPushButton *>("Command1")->text(), QStringLiteral("Démarrer"));
}

keytable::KeyRow fieldKey(const char *name, const char *from, Qt::Key key,
                          Qt::KeyboardModifiers modifiers, const char *to, bool starts)
{
    if (starts)
        return {.name = name,
                .from = from,
                .key = key,
                .modifiers = modifiers,
                .to = to,
                .andThen = metronomeRuns};
    return {.name = name,
            .from = from,
            .key = key,
            .modifiers = modifiers,
            .to = to,
            .does = keytable::WritesNothing{"Text2(0)"},
            .andThen = metronomeStill};
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RuffierFieldKeys,
    ::testing::ValuesIn(keytable::rowsOf(
        "frmRuffier",
        {fieldKey("KeypadEnterAtRestStarts", "Text1(0)", Qt::Key_Enter, {}, "Command1", true),
         fieldKey("ShiftEnterAtRestStarts", "Text1(0)", Qt::Key_Return, Qt::ShiftModifier,
                  "Command1", true),
         fieldKey("UpAtRestDoesNothing", "Text1(0)", Qt::Key_Up, {}, "Text1(0)", false),
         fieldKey("DownAfterRecoveryDoesNotWrap", "Text1(2)", Qt::Key_Down, {}, "Text1(2)", false),
         fieldKey("LetterDoesNotMove", "Text1(1)", Qt::Key_A, {}, "Text1(1)", false)})),
    keytable::caseName);

TEST_F(RuffierWindow, ForwardAtRestStopsARunningMetronome)
{
    QTest::keyClick(text1(0), Qt::Key_Return);
    ASSERT_TRUE(metronome().isRunning());
    text1(0)->setFocus();
    ASSERT_TRUE(waitForFocus(text1(0)));
    QTest::keyClick(text1(0), Qt::Key_Down);
    EXPECT_FALSE(metronome().isRunning());
    EXPECT_EQ(caption(), Demarrer);
    EXPECT_EQ(QApplication::focusWidget(), text1(0));
    EXPECT_EQ(log->count("card end") + log->count("speaker end"), 0);
}

struct ComputeCase
{
    const char *name;
    bool french;
    const char *counts[3];
    const char *ruffier;
    const char *dickson;
};

class RuffierCompute : public RuffierWindow, public ::testing::WithParamInterface<ComputeCase>
{};

TEST_P(RuffierCompute, EnterInTheLastFieldWritesBothIndices)
{
    const ComputeCase &c = GetParam();
    LocaleGuard locale(c.french ? frenchLocale() : englishLocale());
    ASSERT_NO_FATAL_FAILURE(computeWith(c.counts[0], c.counts[1], c.counts[2]));
    EXPECT_EQ(text2(0)->text(), QString::fromUtf8(c.ruffier));
    EXPECT_EQ(text2(1)->text(), QString::fromUtf8(c.dickson));
    EXPECT_EQ(QApplication::focusWidget(), text1(2));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RuffierCompute,
    ::testing::Values(ComputeCase{"GoodFormFrench", true, {"18", "30", "22"}, "8", "8,2"},
                      // The decimal comma on a desktop in English too.
                      ComputeCase{"GoodFormEnglish", false, {"18", "30", "22"}, "8", "8,2"},
                      ComputeCase{"NegativeFrench", true, {"12", "20", "14"}, "-1,6", "2,6"},
                      ComputeCase{"NegativeEnglish", false, {"12", "20", "14"}, "-1,6", "2,6"},
                      ComputeCase{"AllEqualFrench", true, {"15", "15", "15"}, "-2", "-1"},
                      ComputeCase{"AllEqualEnglish", false, {"15", "15", "15"}, "-2", "-1"},
                      // 17,5 is read as 17 (68 per minute), on a French desktop or not.
                      ComputeCase{"FractionFrench", true, {"17,5", "30", "22"}, "7,6", "9"},
                      ComputeCase{"FractionEnglish", false, {"17,5", "30", "22"}, "7,6", "9"}),
    testing_support::rowName<ComputeCase>);

struct UnusableCase
{
    const char *name;
    const char *counts[3];
    const char *says; // the window's message line, empty where nothing is told
};

class RuffierUnusable : public RuffierWindow, public ::testing::WithParamInterface<UnusableCase>
{};

// After a good computation, Enter on counts the window cannot use says why in the window, never
// in a box, and takes the indices of the counts before away. A count left empty is no fault:
// nothing is computed, nothing is told and the indices stay.
TEST_P(RuffierUnusable, SaysWhyAndLeavesNoIndicesOfOtherCounts)
{
    LocaleGuard locale(frenchLocale());
    ASSERT_NO_FATAL_FAILURE(computeWith("18", "30", "22"));
    ASSERT_EQ(text2(1)->text(), "8,2");
    auto *message = window->findChild<QLabel *>("lblMessage");
    ASSERT_NE(message, nullptr);

    const UnusableCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(computeWith(c.counts[0], c.counts[1], c.counts[2]));
    EXPECT_EQ(QApplication::focusWidget(), text1(2));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(message->text(), QString::fromUtf8(c.says));
    const bool told = *c.says != '\0';
    if (!told) {
        EXPECT_EQ(text2(0)->text(), "8");
        EXPECT_EQ(text2(1)->text(), "8,2");
        return;
    }
    EXPECT_EQ(text2(0)->text(), "");
    EXPECT_EQ(text2(1)->text(), "");
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_LE(message->sizeHint().height(), message->height()) << "read whole";
    // Typing a count again takes the word away.
    QTest::keyClick(text1(2), Qt::Key_Backspace);
    EXPECT_TRUE(message->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RuffierUnusable,
    ::testing::Values(
        UnusableCase{"EmptyRecovery", {"18", "30", ""}, ""},
        UnusableCase{"BlankAtRest", {" ", "30", "22"}, ""},
        UnusableCase{"ZeroAtRest",
                     {"0", "30", "22"},
                     "Pouls au repos nul\u00a0: tapez les pulsations comptées en 15 secondes."},
        UnusableCase{"CommaZeroAtRest",
                     {"0,0", "30", "22"},
                     "Pouls au repos nul\u00a0: tapez les pulsations comptées en 15 secondes."},
        UnusableCase{"ZeroAfterEffort",
                     {"18", "0", "22"},
                     "Pouls après l'effort nul\u00a0: tapez les pulsations comptées en 15 "
                     "secondes."},
        UnusableCase{"NoNumber",
                     {"18", "abc", "22"},
                     "Pouls après l'effort illisible\u00a0: tapez un nombre entier de pulsations."},
        UnusableCase{"LonePoint",
                     {".", "30", "22"},
                     "Pouls au repos illisible\u00a0: tapez un nombre entier de pulsations."},
        UnusableCase{"LettersAfterDigits",
                     {"18", "30", "22abc"},
                     "Pouls après récupération illisible\u00a0: tapez un nombre entier de "
                     "pulsations."},
        UnusableCase{"PointUnderFrench",
                     {"18", "30", "22.5"},
                     "Pouls après récupération illisible\u00a0: tapez un nombre entier de "
                     "pulsations."},
        UnusableCase{"Negative",
                     {"-18", "30", "22"},
                     "Pouls au repos négatif\u00a0: tapez un nombre entier de pulsations."},
        // A rate per minute in a 15-second field: 72 at rest would give an index of 28.
        UnusableCase{"PerMinuteAtRest",
                     {"72", "30", "22"},
                     "Pouls au repos improbable\u00a0: de 6 à 40 pulsations en 15 secondes, pas "
                     "par minute."},
        UnusableCase{"PerMinuteAfterRecovery",
                     {"18", "30", "88"},
                     "Pouls après récupération improbable\u00a0: de 6 à 60 pulsations en 15 "
                     "secondes, pas par minute."},
        UnusableCase{"TooLarge",
                     {"18", "30", "90000"},
                     "Pouls après récupération improbable\u00a0: de 6 à 60 pulsations en 15 "
                     "secondes, pas par minute."},
        // Not zero for the test before computing, but no whole beat in 15 seconds.
        UnusableCase{"HalfABeatAtRest",
                     {"0,5", "30", "22"},
                     "Pouls au repos improbable\u00a0: de 6 à 40 pulsations en 15 secondes."}),
    testing_support::rowName<UnusableCase>);

struct ReadingCase
{
    const char *name;
    const char *counts[3];
    const char *ruffier; // each box's reading, as a screen reader and the tooltip give it
    const char *dickson;
};

class RuffierReadings : public RuffierWindow, public ::testing::WithParamInterface<ReadingCase>
{
protected:
    static QString description(QWidget *box)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        return accessible ? accessible->text(QAccessible::Description) : QString();
    }
};

// Each index says what it means by the grid it names, after its value on Tab and as the box's
// tooltip; counts that give no indices leave no reading of the ones before.
TEST_P(RuffierReadings, EachIndexBoxSaysWhatItsValueMeans)
{
    const ReadingCase &c = GetParam();
    LocaleGuard locale(frenchLocale());
    ASSERT_NO_FATAL_FAILURE(computeWith(c.counts[0], c.counts[1], c.counts[2]));
    const char *readings[2] = {c.ruffier, c.dickson};
    for (int i = 0; i < 2; ++i) {
        const QString expected = QString::fromUtf8(readings[i])
                                 + QStringLiteral(" (barème usuel de médecine du sport)");
        EXPECT_EQ(description(text2(i)), expected) << i;
        EXPECT_EQ(text2(i)->toolTip(), expected) << i;
    }

    ASSERT_NO_FATAL_FAILURE(computeWith("18", "30", "72"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(text2(i)->text(), "") << i;
        EXPECT_EQ(description(text2(i)), "") << i;
        EXPECT_EQ(text2(i)->toolTip(), "") << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, RuffierReadings,
                         ::testing::Values(ReadingCase{"GoodForm",
                                                       {"18", "30", "22"},
                                                       "adaptation à l'effort moyenne",
                                                       "adaptation à l'effort très faible"},
                                           ReadingCase{"Negative",
                                                       {"12", "20", "14"},
                                                       "très bonne adaptation à l'effort",
                                                       "bonne adaptation à l'effort"},
                                           ReadingCase{"AllEqual",
                                                       {"15", "15", "15"},
                                                       "très bonne adaptation à l'effort",
                                                       "excellente adaptation à l'effort"},
                                           // From 10 the grid asks for a further examination.
                                           ReadingCase{"Poor",
                                                       {"25", "45", "40"},
                                                       "mauvaise adaptation à l'effort",
                                                       "mauvaise adaptation à l'effort"}),
                         testing_support::rowName<ReadingCase>);

TEST_F(RuffierWindow, HelpButtonsWriteTheirExplanation)
{
    const std::pair<const char *, const Explanation *> buttons[]
        = {{"cmdHelpR", &ruffier::RuffierText}, {"cmdHelpRD", &ruffier::RuffierDicksonText}};
    for (const auto &[name, explanation] : buttons) {
        auto *button = window->findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->font().bold());
        QTest::mouseClick(button, Qt::LeftButton);
        SCOPED_TRACE(name);
        expectExplanation(*explanation);
    }
    EXPECT_EQ(ruffier::RuffierText.title, "     INDICE DE RUFFIER");
    EXPECT_EQ(ruffier::RuffierText.lines.size(), 17);
    EXPECT_EQ(ruffier::RuffierDicksonText.title, "     INDICE DE RUFFIER-DICKSON");
    EXPECT_EQ(ruffier::RuffierDicksonText.lines.size(), 21);
}

TEST_F(RuffierWindow, OpeningAgainStartsAfresh)
{
    LocaleGuard locale(frenchLocale());
    ASSERT_NO_FATAL_FAILURE(computeWith("18", "30", "22"));
    QTest::mouseClick(command1(), Qt::LeftButton);
    ASSERT_TRUE(metronome().isRunning());
    QTest::mouseClick(option(2), Qt::LeftButton);

    ASSERT_NO_FATAL_FAILURE(openWindow(Never));
    EXPECT_EQ(main->findChildren<FrmRuffier *>("frmRuffier").size(), 1);
    EXPECT_TRUE(text1(0)->text().isEmpty());
    EXPECT_TRUE(text2(1)->text().isEmpty());
    EXPECT_EQ(caption(), Demarrer);
    EXPECT_FALSE(metronome().isRunning());
    EXPECT_TRUE(option(1)->isChecked());
}

} // namespace
