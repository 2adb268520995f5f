#include "app/tools.h"
#include "forms/childwindow.h"
#include "forms/twips.h"
#include "tests/common/keytable.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/sharedrows.h"
#include "tests/common/typography.h"
#include "tools/ruffier/engine/ruffierreadings.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <map>

using helprows::StartRow;
using keytable::KeyRow;
using testing_support::frenchTypographyFaults;
using testing_support::waitForFocus;

namespace {

// The menu command that opens each tool, as the tool describes it.
QString menuOf(const char *window)
{
    for (const ToolDescriptor &tool : programTools()) {
        if (tool.windowName == QString::fromUtf8(window))
            return tool.actionName;
    }
    return {};
}

class HelpWindow : public testing_support::MainWindowFixture
{
protected:
    ChildWindow *openHelp() { return openFromMenu("mnuAide", "frmAide"); }
    ChildWindow *openTool(const char *window)
    {
        return openFromMenu(menuOf(window), QString::fromUtf8(window));
    }
    static QTextEdit *text(ChildWindow *help) { return help->findChild<QTextEdit *>("txtAide"); }

    // The help's text under each of its headings, blanks and line ends made single spaces.
    std::map<QString, QString> sections()
    {
        ChildWindow *help = openHelp();
        std::map<QString, QString> found;
        if (!help || !text(help))
            return found;
        QString heading;
        for (QTextBlock block = text(help)->document()->begin(); block.isValid();
             block = block.next()) {
            if (block.blockFormat().headingLevel() > 0) {
                heading = block.text().simplified();
                found[heading];
            } else if (!heading.isEmpty()) {
                found[heading] += block.text().simplified() + QLatin1Char(' ');
            }
        }
        return found;
    }

    static QString said(const char *words) { return QString::fromUtf8(words).simplified(); }
};

// --- What the help says of the keys, pressed on the real windows ----------------------------

class HelpKeys : public HelpWindow, public ::testing::WithParamInterface<KeyRow>
{};

TEST_P(HelpKeys, SaysWhatTheKeyDoes)
{
    const KeyRow &row = GetParam();
    ChildWindow *window = openTool(row.tool.window);
    ASSERT_NE(window, nullptr) << row.tool.window;
    keytable::drive(window, row);

    ASSERT_NE(row.help.section, nullptr) << "a stated row says where the help states it";
    const auto all = sections();
    const auto section = all.find(QString::fromUtf8(row.help.section));
    ASSERT_NE(section, all.end()) << "no section " << row.help.section;
    EXPECT_TRUE(section->second.contains(said(row.help.says)))
        << "the section " << row.help.section << " does not say: " << row.help.says;
}

INSTANTIATE_TEST_SUITE_P(Stated, HelpKeys, ::testing::ValuesIn(keytable::stated()),
                         [](const ::testing::TestParamInfo<KeyRow> &info) {
                             return std::string(info.param.tool.window) + "_" + info.param.name;
                         });

// --- What the help says a window starts with ------------------------------------------------

class HelpStart : public HelpWindow, public ::testing::WithParamInterface<StartRow>
{};

TEST_P(HelpStart, SaysWhichOptionIsChosenAtFirst)
{
    const StartRow &row = GetParam();
    ChildWindow *window = openTool(row.tool.window);
    ASSERT_NE(window, nullptr);
    auto *chosen = window->findChild<QRadioButton *>(QString::fromUtf8(row.chosen));
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->isChecked());
    const QString caption = chosen->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(said(row.says).contains(QStringLiteral("« %1 »").arg(caption)));
    EXPECT_TRUE(sections()[QString::fromUtf8(row.section)].contains(said(row.says)));
}

INSTANTIATE_TEST_SUITE_P(EveryTool, HelpStart,
                         ::testing::ValuesIn(toolrows::Table<StartRow>::rows()),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Its sections ------------------------------------------------------------------------------

// Each tool's section under its command's caption, in menu order, between what the help says of
// the whole program and the data files.
TEST_F(HelpWindow, GivesEachToolItsSectionInMenuOrder)
{
    ChildWindow *help = openHelp();
    ASSERT_NE(help, nullptr);
    QStringList headings;
    for (QTextBlock block = text(help)->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            headings.append(block.text().simplified());
    }
    QStringList expected{"Norvane : aide", "Au clavier", "Copier le compte rendu",
                         "Vérifier les calculs"};
    for (QAction *command : main->findChild<QMenu *>("mnuChoisir")->actions()) {
        if (!command->isSeparator() && command->objectName() != QLatin1String("mnuQuiter"))
            expected.append(QString(command->text()).remove(QLatin1Char('&')));
    }
    expected.append("Les fichiers de données");
    EXPECT_EQ(headings, expected);
}

// --- A window to read in --------------------------------------------------------------------

TEST_F(HelpWindow, TheFrameIsDraggedToAnySizeAndTheTextFollows)
{
    ChildWindow *help = openHelp();
    ASSERT_NE(help, nullptr);
    const QSize before = help->size();
    // The bottom right corner of the frame, dragged as a person drags it.
    const QPoint corner(help->width() - 2, help->height() - 2);
    const QPoint delta(120, 90);
    QTest::mouseMove(help, corner);
    QTest::mousePress(help, Qt::LeftButton, {}, corner);
    QTest::mouseMove(help, corner + delta);
    QTest::mouseRelease(help, Qt::LeftButton, {}, corner + delta);
    EXPECT_EQ(help->size(), before + QSize(delta.x(), delta.y()));
    EXPECT_EQ(text(help)->size(), help->client()->size());

    help->resize(before - QSize(150, 150));
    EXPECT_EQ(help->size(), before - QSize(150, 150));
    EXPECT_EQ(text(help)->size(), help->client()->size());
}

TEST_F(HelpWindow, TextLongerThanTheWindowScrolls)
{
    ChildWindow *help = openHelp();
    ASSERT_NE(help, nullptr);
    QTextEdit *browser = text(help);
    QScrollBar *bar = browser->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->maximum() > 0; }));
    EXPECT_TRUE(bar->isVisible());
    // The reader goes down the text with the keyboard.
    browser->setFocus();
    ASSERT_TRUE(waitForFocus(browser));
    QTest::keyClick(browser, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);

    // A window large enough for all of it needs no scrolling.
    help->resize(help->width(), 6000);
    const int needed = int(browser->document()->size().height());
    help->resize(help->width(), help->height() - browser->viewport()->height() + needed + 40);
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->maximum() == 0; }));
}

TEST_F(HelpWindow, ChosenAgainItComesToTheFrontAndKeepsItsPlace)
{
    ChildWindow *help = openHelp();
    ASSERT_NE(help, nullptr);
    text(help)->verticalScrollBar()->setValue(40);
    help->move(help->pos() + QPoint(30, 20));
    const QPoint place = help->pos();
    ChildWindow *tool = openTool("frmPoids");
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(main->mdiArea()->activeSubWindow(), tool);

    EXPECT_EQ(openHelp(), help);
    EXPECT_EQ(main->findChildren<ChildWindow *>("frmAide").size(), 1);
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), help);
    EXPECT_EQ(main->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), help);
    EXPECT_EQ(help->pos(), place);
    EXPECT_EQ(text(help)->verticalScrollBar()->value(), 40);
    // The keys go to the text at once.
    EXPECT_TRUE(waitForFocus(text(help)));
}

// The help names the copy command, its menu and its keys as the menu shows them.
TEST_F(HelpWindow, NamesTheCopyCommandAsTheMenuShowsIt)
{
    auto *copy = main->findChild<QAction *>("mnuCopier");
    auto *edition = main->findChild<QMenu *>("mnuEdition");
    ASSERT_TRUE(copy && edition);
    const QString section = sections()["Copier le compte rendu"];
    const QString command = QString(copy->text()).remove('&');
    EXPECT_TRUE(section.contains(command)) << section.toStdString();
    EXPECT_TRUE(section.contains(QString(edition->title()).remove('&')));
    EXPECT_TRUE(section.contains(copy->shortcut().toString(QKeySequence::NativeText)));
}

// What the help says of every summary's closing lines, and of the reading after a result, is
// what a copied summary shows: the nicotine test's, copied from the menu.
TEST_F(HelpWindow, SaysHowASummaryGivesItsReadingAndEndsWithItsSources)
{
    const QString section = sections()["Copier le compte rendu"];
    ChildWindow *nicotine = openTool("frmDepend");
    ASSERT_NE(nicotine, nullptr);
    for (int k = 1; k <= 8; ++k) {
        auto *option = nicotine->findChild<QRadioButton *>(QStringLiteral("Option%1(1)").arg(k));
        ASSERT_NE(option, nullptr);
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Space);
    }
    const std::optional<Summary> summary = nicotine->summary();
    ASSERT_TRUE(summary.has_value());
    const char reading[] = "fortement dépendant (7 ou 8) (barème de l'explication du test, 8 "
                           "questions)";
    EXPECT_TRUE(section.contains(said("est suivi de « ") + ' ' + said(reading) + " »"))
        << section.toStdString();
    EXPECT_TRUE(summary->lines.first().endsWith(QStringLiteral(", ") + reading))
        << summary->lines.first().toStdString();
    EXPECT_TRUE(section.contains(said("Le compte rendu se termine par une ligne «\u00a0Sources"
                                      "\u00a0»")));
    EXPECT_TRUE(section.contains(said("une ligne «\u00a0Limites\u00a0»")));
    ASSERT_GE(summary->lines.size(), 2);
    EXPECT_TRUE(summary->lines[summary->lines.size() - 2].startsWith("Sources\u00a0: "));
    EXPECT_TRUE(summary->lines.last().startsWith("Limites\u00a0: "));
}

// The help names the self-test as the menu shows it, and the keys its window answers.
TEST_F(HelpWindow, NamesTheSelfTestAsTheMenuShowsIt)
{
    auto *check = main->findChild<QAction *>("mnuVerifier");
    auto *what = main->findChild<QMenu *>("mnuQuoi");
    ASSERT_TRUE(check && what);
    const QString section = sections()["Vérifier les calculs"];
    const QString command = QStringLiteral("Dans le menu %1, « %2 »")
                                .arg(QString(what->title()).remove('&'),
                                     QString(check->text()).remove('&'));
    EXPECT_TRUE(section.contains(command)) << section.toStdString();
    EXPECT_TRUE(
        section.contains(said("Tab passe de cette ligne au tableau, les flèches d'une ligne "
                              "ou d'une colonne à l'autre, et Échap ferme la fenêtre.")));
}

// Each tool that computes names where its formulas come from in its own section.
TEST_F(HelpWindow, TheConversionsAndTheNicotineTestNameTheirReferences)
{
    const auto all = sections();
    EXPECT_TRUE(all.at("Dépendance à la nicotine")
                    .contains(said("Référence\u00a0: Fagerström KO. Measuring degree of physical "
                                   "dependence to tobacco smoking")));
    EXPECT_TRUE(all.at("Dépendance à la nicotine").contains("doi:10.1016/0306-4603(78)90024-2"));
    EXPECT_TRUE(all.at("Conversions")
                    .contains(said("Référence\u00a0: aucune publication. Chaque dosage porte son "
                                   "facteur dans le fichier Conv.txt")));
    for (const char *tool : {"Dépendance à la nicotine", "Conversions"})
        EXPECT_TRUE(all.at(tool).contains(said("Limites\u00a0:"))) << tool;
}

// The Ruffier section says how each index is read, which counts it refuses, and ends with where
// both formulas come from and where they stop holding, in the words of the summary.
TEST_F(HelpWindow, GivesTheRuffierSourcesLimitsAndPlausibleCounts)
{
    const QString section = sections()["Epreuve de Ruffier"];
    const QStringList sources = summary::sourceLines(ruffier::ruffierSources());
    ASSERT_EQ(sources.size(), 2);
    for (const QString &line : sources)
        EXPECT_TRUE(section.contains(line.simplified())) << line.toStdString();
    for (const char *says :
         {"plus de 40 au repos (160 par minute), plus de 60 après l'effort",
          "un pouls par minute tapé à la place du compte de 15 secondes (72 au repos)",
          "chaque limite comptant dans la classe du dessus"})
        EXPECT_TRUE(section.contains(said(says))) << says;
}

// --- The window keys the help names ----------------------------------------------------------

// The keys between windows, pressed as a person presses them in the tool that has the focus.
// Escape, Ctrl+F4 and F10 are named too; the screen reader's work makes them true.
TEST_F(HelpWindow, CtrlTabGoesToTheNextWindowAndCtrlWClosesTheActiveOne)
{
    const QString keys = sections()["Au clavier"];
    for (const char *words : {"Ctrl+F4 ou Ctrl+W ferme la fenêtre active",
                              "Ctrl+Tab passe à la fenêtre suivante et Ctrl+Maj+Tab à la "
                              "précédente",
                              "F10 ouvre le menu", "Échap ferme « A propos de ... » et cette aide"})
        EXPECT_TRUE(keys.contains(said(words))) << words;

    ChildWindow *help = openHelp();
    ChildWindow *tool = openTool("frmPoids");
    ASSERT_TRUE(help && tool);
    QWidget *height = tool->findChild<QWidget *>("txtValeur(0)");
    ASSERT_NE(height, nullptr);
    ASSERT_TRUE(waitForFocus(height));
    ASSERT_EQ(main->mdiArea()->activeSubWindow(), tool);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(main->mdiArea()->activeSubWindow(), tool) << "Ctrl+Tab";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), tool) << "Ctrl+Maj+Tab";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !main->findChild<ChildWindow *>("frmPoids"); }))
        << "Ctrl+W";
    EXPECT_NE(main->findChild<ChildWindow *>("frmAide"), nullptr) << "only the active one";
}

// --- Where it opens --------------------------------------------------------------------------

TEST_F(HelpWindow, OpensBesideTheToolWhenTheFrameIsWideEnough)
{
    for (const char *window : {"frmPoids", "frmDFG", "frmMMSE", "frmRuffier"}) {
        SCOPED_TRACE(window);
        main->resize(1600, 1000);
        ChildWindow *tool = openTool(window);
        ASSERT_NE(tool, nullptr);
        ChildWindow *help = openHelp();
        ASSERT_NE(help, nullptr);
        EXPECT_FALSE(help->geometry().intersects(tool->geometry()));
        EXPECT_TRUE(main->mdiArea()->viewport()->rect().contains(help->geometry()));
        help->close();
    }
}

TEST_F(HelpWindow, WhereItCannotItOpensAtItsPlaceAndSaysHowToMoveIt)
{
    main->showNormal();
    main->resize(700, 500);
    ChildWindow *tool = openTool("frmDFG");
    ASSERT_NE(tool, nullptr);
    ChildWindow *help = openHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->pos(), twipsPoint(360, 240));
    EXPECT_LE(help->geometry().bottom(), main->mdiArea()->viewport()->height())
        << "never taller than the area";
    EXPECT_TRUE(sections()["Norvane : aide"].contains(
        said("sinon, tirez sa barre de titre pour la déplacer, ou passez de l'une à l'autre par "
             "Ctrl+Tab")));
}

// --- French typography -----------------------------------------------------------------------

// No line of the help starts with a colon or ends with an opening quote.
TEST_F(HelpWindow, KeepsASpaceThatCannotBreakBeforeColonsAndInsideQuotes)
{
    ChildWindow *help = openHelp();
    ASSERT_NE(help, nullptr);
    const QString raw = text(help)->document()->toRawText();
    EXPECT_EQ(frenchTypographyFaults(raw), QStringList());
    EXPECT_TRUE(raw.contains(QStringLiteral("Norvane\u00a0: aide")));
}

} // namespace
