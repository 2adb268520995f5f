#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "forms/shapes.h"
#include "forms/twips.h"
#include "tests/common/listedlayout.h"
#include "tests/common/listedtexts.h"
#include "tests/common/toolwindowfixture.h"
#include "tools/nicotine/dependlayout.h"
#include "tools/nicotine/dependtexts.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::ListedText;
using testing_support::ListedTexts;

namespace {

const QStringList StartupLines = {
    "        Cliquez sur les options proposées.",
    "        Au clavier\u00a0: Tab passe d'une question à la suivante, les flèches d'une réponse à "
    "l'autre, la barre d'espace choisit la réponse.",
    "",
    "       Il faut répondre à toutes les questions pour que s'affiche un résultat.",
    "",
    "       Celui-ci mesure l'importance de la dépendance à la nicotine.",
    "",
    "       La touche '?' vous donnera les détails du test et son interprétation.",
};

const QStringList FagerstromLines = {
    "        Le questionnaire de Fagerström permet d'évaluer, chez le fumeur, l'importance de la "
    "dépendance tabagique.",
    "",
    "       Il va permettre de poser, à l'aide de quelques questions simples, l'indication d'un "
    "sevrage à l'aide de produits (patches et gommes à macher) contenant de la nicotine.",
    "",
    "       Le fumeur dépendant voit alors les manifestations physiques et psychiques du manque "
    "s'estomper lors du sevrage. Celui-ci n'en est que plus facile...",
    "",
    "       Résultats du test:",
    "- de 0 à 4: non ou peu dépendant",
    "- 5 ou 6: dépendant",
    "- 7 ou 8: fortement dépendant",
    "- 9 ou +: très fortement dépendant.",
};

// The texts the window writes, each as it is listed.
INSTANTIATE_TEST_SUITE_P(Nicotine, ListedTexts,
                         ::testing::Values(ListedText{"Instructions", &dependtexts::Instructions,
                                                      "     DEPENDANCE A LA NICOTINE", StartupLines},
                                           ListedText{"Fagerstrom", &dependtexts::Fagerstrom,
                                                      "     TEST DE FAGERSTROM", FagerstromLines}),
                         testing_support::listedName);

class FrmDependTest : public testing_support::ToolWindowFixture
{
protected:
    FrmDependTest()
        : ToolWindowFixture("mnuDépendance", "frmDepend")
    {}

    QRadioButton *option(int k, int points)
    {
        return window->findChild<QRadioButton *>(QStringLiteral("Option%1(%2)").arg(k).arg(points));
    }
    void click(int k, int points)
    {
        QRadioButton *o = option(k, points);
        ASSERT_NE(o, nullptr) << k << " " << points;
        // On the round button itself, as a person clicks.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
        ASSERT_TRUE(o->isChecked()) << k << " " << points;
    }
    void answerAll(const std::vector<int> &points)
    {
        for (int k = 1; k <= 8; ++k)
            click(k, points[k - 1]);
    }
    QString result() { return window->findChild<QLineEdit *>("txtResultat")->text(); }
};

TEST_F(FrmDependTest, OpensInPlaceWithItsInstructionsAndNothingAnswered)
{
    EXPECT_EQ(window->windowTitle(), "Dépendance à la nicotine");
    EXPECT_EQ(window->pos(), twipsPoint(1500, 480));
    EXPECT_EQ(window->client()->size(), twipsSize(5040, 5790));
    expectExplanation(dependtexts::Instructions);
    for (QRadioButton *o : window->findChildren<QRadioButton *>())
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_EQ(window->findChildren<QRadioButton *>().size(), 19);
    QLineEdit *box = window->findChild<QLineEdit *>("txtResultat");
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(box->font().pointSizeF(), 12);
    EXPECT_EQ(box->geometry(), twipsRect(3360, 4680, 495, 420));
}

TEST_F(FrmDependTest, HelpButtonHasTheFocusFirstAndTheResultBoxComesNext)
{
    auto *help = window->findChild<QPushButton *>("cmdHelp(0)");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "?");
    EXPECT_EQ(help->geometry(), twipsRect(4440, 5280, 375, 375));
    EXPECT_TRUE(help->font().bold());
    EXPECT_EQ(help->accessibleName(), "Explication : test de Fagerström");
    EXPECT_TRUE(testing_support::waitForFocus(help));
    EXPECT_EQ(help->nextInFocusChain(), window->findChild<QLineEdit *>("txtResultat"));
}

struct Choice
{
    const char *caption;
    int points;
    int top; // twips, inside the frame
};

struct Group
{
    int k;
    const char *caption;
    QRect frame;
    // Captions from top to bottom, with the points each is worth and where each stands.
    std::vector<Choice> options;
    // What a screen reader names the group by, where the caption is only the end of it.
    const char *wholeQuestion = nullptr;
};

class DependGroups : public FrmDependTest, public ::testing::WithParamInterface<Group>
{};

TEST_P(DependGroups, HaveTheirCaptionsAndTheirPointsFromTopToBottom)
{
    const Group &g = GetParam();
    auto *frame = window->findChild<QGroupBox *>(QStringLiteral("Frame%1").arg(g.k));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), g.caption);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frame)->text(QAccessible::Name),
              g.wholeQuestion ? g.wholeQuestion : g.caption);
    EXPECT_EQ(frame->geometry(),
              twipsRect(g.frame.x(), g.frame.y(), g.frame.width(), g.frame.height()));
    int lastTop = -1;
    for (const auto &[caption, points, top] : g.options) {
        QRadioButton *o = option(g.k, points);
        ASSERT_NE(o, nullptr) << caption;
        EXPECT_EQ(o->parentWidget(), frame);
        EXPECT_EQ(o->text(), caption);
        EXPECT_EQ(o->x(), twips(360));
        EXPECT_GT(o->y(), lastTop) << caption << " is below the one before";
        EXPECT_EQ(o->y(), twips(top)) << caption;
        // The first question's options are two twips short of a round button's height: they
        // grow downwards, their tops stay.
        EXPECT_EQ(o->height(), twips(g.k == 1 ? 225 : 255)) << caption;
        lastTop = o->y();
    }
    EXPECT_EQ(frame->findChildren<QRadioButton *>().size(), qsizetype(g.options.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Questions, DependGroups,
    ::testing::Values(
        Group{1,
              "Nombre de cigarettes :",
              {120, 120, 2175, 1095},
              {{"- de 15", 0, 240}, {"de 15 à 25", 1, 480}, {"plus de 25", 2, 720}}},
        Group{2,
              "Taux de nicotine en mg :",
              {120, 1320, 2175, 1095},
              {{"- de 0.8 mg", 0, 240}, {"de 0.8 à 1.5 mg", 1, 480}, {"+ de 1.5 mg", 2, 720}}},
        Group{3,
              "Avalez-vous la fumée ?",
              {120, 2520, 2175, 1095},
              {{"jamais", 0, 240}, {"parfois", 1, 480}, {"toujours", 2, 720}}},
        Group{4, "Fumez-vous le matin ?", {120, 3720, 2175, 855}, {{"non", 0, 240}, {"oui", 1, 480}}},
        Group{5,
              "qui suit le lever ?",
              {120, 4800, 2175, 855},
              {{"non", 0, 240}, {"oui", 1, 480}},
              "Fumez-vous dans la demi-heure qui suit le lever ?"},
        Group{6,
              "Laquelle est la meilleure ?",
              {2640, 120, 2175, 1095},
              {{"la première", 1, 360}, {"une autre", 0, 600}}},
        Group{7,
              "Malade, fumez-vous au lit ?",
              {2640, 1320, 2175, 1095},
              {{"non", 0, 360}, {"oui", 1, 600}}},
        Group{8,
              "fumer si c'est interdit ?",
              {2640, 2685, 2175, 930},
              {{"non", 0, 240}, {"oui", 1, 480}},
              "Est-ce difficile de ne pas fumer si c'est interdit ?"}),
    [](const auto &info) { return "Question" + std::to_string(info.param.k); });

// What the window builds from its layout table stands where the table puts it, with its
// caption; the tests above hold those places to the design.
TEST_F(FrmDependTest, EveryControlStandsWhereItsLayoutTablePutsIt)
{
    std::vector<DesignedControl> rows = testing_support::joined(
        {dependlayout::Frames, std::span(&dependlayout::LeadIn5, 1),
         std::span(&dependlayout::LeadIn8, 1), std::span(&dependlayout::ScoreCaption, 1),
         std::span(&dependlayout::HelpButton, 1)});
    for (std::span<const DesignedControl> answers : dependlayout::Answers)
        rows.insert(rows.end(), answers.begin(), answers.end());
    for (const DesignedControl &row : rows)
        testing_support::expectDesignedControl(window, row);
}

TEST_F(FrmDependTest, ScoreStandsInAnEtchedPanel)
{
    auto *shapes = window->findChild<Shapes *>();
    ASSERT_NE(shapes, nullptr);
    const auto shape = [shapes](const char *name) {
        for (const Shapes::Item &item : shapes->items()) {
            if (item.name == QLatin1String(name))
                return item;
        }
        ADD_FAILURE() << name;
        return Shapes::Item{};
    };
    EXPECT_EQ(shape("Shape1(0)").rect, twipsRect(2760, 3840, 1695, 1575));
    EXPECT_EQ(shape("Shape1(0)").colour, QColor(Qt::white));
    EXPECT_EQ(shape("Shape1(1)").rect, twipsRect(2775, 3840, 1695, 1590));
    EXPECT_EQ(shape("Shape1(1)").colour, QColor(128, 128, 128));
}

TEST_F(FrmDependTest, LeadInLabelsStandAboveTheirGroups)
{
    auto *label2 = window->findChild<QLabel *>("Label2");
    auto *label3 = window->findChild<QLabel *>("Label3");
    ASSERT_NE(label2, nullptr);
    ASSERT_NE(label3, nullptr);
    EXPECT_EQ(label2->text(), "... dans la demi-heure");
    EXPECT_EQ(label2->geometry(), twipsRect(240, 4635, 1695, 255));
    EXPECT_EQ(label3->text(), "Est-ce difficile de ne pas");
    EXPECT_EQ(label3->geometry(), twipsRect(2760, 2520, 1935, 255));
    EXPECT_EQ(window->findChild<QLabel *>("Label1")->text(), "Résultat du test :");
}

struct Scoring
{
    const char *name;
    std::vector<int> points;
    const char *shown;
};

class DependScoring : public FrmDependTest, public ::testing::WithParamInterface<Scoring>
{};

TEST_P(DependScoring, SevenAnswersShowNothingAndTheEighthShowsTheTotal)
{
    const Scoring &s = GetParam();
    for (int k = 1; k <= 7; ++k) {
        click(k, s.points[k - 1]);
        EXPECT_TRUE(result().isEmpty()) << "after question " << k;
    }
    click(8, s.points[7]);
    EXPECT_EQ(result(), s.shown);
}

INSTANTIATE_TEST_SUITE_P(Totals, DependScoring,
                         ::testing::Values(Scoring{"AllLowest", {0, 0, 0, 0, 0, 0, 0, 0}, " 0"},
                                           Scoring{"AllHighest", {2, 2, 2, 1, 1, 1, 1, 1}, " 11"},
                                           Scoring{"Mixed", {1, 0, 2, 1, 0, 1, 0, 1}, " 6"}),
                         testing_support::rowName<Scoring>);

TEST_F(FrmDependTest, AnsweringInAnotherOrderScoresOnTheLastOneAnswered)
{
    for (int k = 8; k >= 2; --k)
        click(k, 1);
    EXPECT_TRUE(result().isEmpty());
    click(1, 0);
    EXPECT_EQ(result(), " 7");
}

TEST_F(FrmDependTest, AChangedAnswerAfterScoringReplacesTheTotalAtOnce)
{
    answerAll({0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(result(), " 0");
    click(1, 2);
    EXPECT_EQ(result(), " 2");
    EXPECT_FALSE(option(1, 0)->isChecked());
    click(6, 1);
    EXPECT_EQ(result(), " 3") << "la première is worth a point";
    click(6, 0);
    EXPECT_EQ(result(), " 2");
}

// What the total means, after the bands of the test's explanation: spoken after the score when
// Tab reaches the box, and shown as its tooltip; it follows every change of answer.
TEST_F(FrmDependTest, TheScoreBoxSaysWhatTheTotalMeans)
{
    QLineEdit *box = window->findChild<QLineEdit *>("txtResultat");
    const auto description = [box] {
        return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
    };
    for (int k = 1; k <= 7; ++k)
        click(k, k == 1 ? 2 : 1);
    EXPECT_EQ(description(), "") << "no total yet";
    click(8, 0);
    ASSERT_EQ(result(), " 8");
    const QString scale = " (barème de l'explication du test, 8 questions)";
    EXPECT_EQ(description(), "fortement dépendant (7 ou 8)" + scale);
    EXPECT_EQ(box->toolTip(), description());
    click(8, 1);
    EXPECT_EQ(description(), "très fortement dépendant (9 ou +)" + scale);
    click(1, 0);
    click(2, 0);
    click(3, 0);
    EXPECT_EQ(description(), "dépendant (5 ou 6)" + scale);
}

TEST_F(FrmDependTest, KeyboardAnswersCountLikeClicks)
{
    answerAll({0, 0, 0, 0, 0, 0, 0, 0});
    QRadioButton *first = option(3, 0);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(option(3, 1)->isChecked());
    EXPECT_EQ(result(), " 1");
}

TEST_F(FrmDependTest, HelpReplacesTheExplanationAndLeavesTheAnswersAlone)
{
    auto *help = window->findChild<QPushButton *>("cmdHelp(0)");
    QTest::mouseClick(help, Qt::LeftButton);
    expectExplanation(dependtexts::Fagerstrom);

    answerAll({1, 1, 1, 1, 1, 1, 1, 1});
    main->explanations().write(Window::Info, {"autre", {"texte"}});
    QTest::mouseClick(help, Qt::LeftButton);
    expectExplanation(dependtexts::Fagerstrom);
    EXPECT_EQ(result(), " 8");
    EXPECT_TRUE(option(5, 1)->isChecked());
}

TEST_F(FrmDependTest, OpeningItAgainStartsAfresh)
{
    answerAll({2, 2, 2, 1, 1, 1, 1, 1});
    ASSERT_EQ(result(), " 11");
    ASSERT_NO_FATAL_FAILURE(open());
    for (QRadioButton *o : window->findChildren<QRadioButton *>())
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_TRUE(result().isEmpty());
    for (int k = 1; k <= 7; ++k)
        click(k, 1);
    EXPECT_TRUE(result().isEmpty()) << "answers of the earlier opening do not count";
    expectExplanation(dependtexts::Instructions);
}

} // namespace
