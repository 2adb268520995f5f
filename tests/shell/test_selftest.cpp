#include "app/tools.h"
#include "forms/childwindow.h"
#include "shell/frmverifier.h"
#include "shell/mdiform1.h"
#include "tests/common/guihelpers.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/typography.h"
#include "tests/common/windowinput.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// « ? > Vérifier les calculs »: the self-test the physician can see, opened as a person opens
// it, and read as a screen reader reads it.

namespace {

using testing_support::frenchTypographyFaults;
using testing_support::strikeKey;
using testing_support::waitForFocus;

// The rows the window must show: each tool's, in the order of the menu.
std::vector<WorkedExample> expectedRows(std::vector<ToolDescriptor> tools)
{
    std::stable_sort(tools.begin(), tools.end(),
                     [](const auto &a, const auto &b) { return a.menuPlace < b.menuPlace; });
    std::vector<WorkedExample> rows;
    for (const ToolDescriptor &tool : tools) {
        if (!tool.workedExamples)
            continue;
        const std::vector<WorkedExample> own = tool.workedExamples();
        rows.insert(rows.end(), own.begin(), own.end());
    }
    return rows;
}

// The texts of a row as its cells show them, left to right.
QStringList shownTexts(const WorkedExample &row)
{
    return {row.tool,
            row.formula,
            row.inputs,
            row.expected,
            row.computed,
            row.passes() ? QStringLiteral("✓") : QStringLiteral("✗"),
            row.source + QStringLiteral(" (") + originText(row.origin) + QLatin1Char(')')};
}

QString accessibleName(QAccessibleInterface *cell)
{
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<aucune cellule>");
}

// Opens the window from the menu bar by the keys: F10, the « ? » menu, its second command.
ChildWindow *openByKeys(MDIForm1 *main)
{
    strikeKey(main, Qt::Key_F10);
    strikeKey(main, Qt::Key_Right);
    strikeKey(main, Qt::Key_Right);
    QMenu *what = main->findChild<QMenu *>("mnuQuoi");
    EXPECT_TRUE(QTest::qWaitFor([what] { return what->isVisible(); })) << "« ? » is not open";
    EXPECT_EQ(what->activeAction(), main->findChild<QAction *>("mnuAide"));
    strikeKey(what, Qt::Key_Down);
    EXPECT_EQ(what->activeAction(), main->findChild<QAction *>("mnuVerifier"));
    strikeKey(what, Qt::Key_Return);
    return main->findChild<ChildWindow *>("frmVerifier");
}

class SelfTest : public testing_support::MainWindowFixture
{
protected:
    QTableView *table(ChildWindow *window) const
    {
        return window->findChild<QTableView *>("grdCalculs");
    }
    QLabel *verdict(ChildWindow *window) const { return window->findChild<QLabel *>("lblBilan"); }
};

TEST_F(SelfTest, OpensFromTheQuestionMarkMenuByTheKeysWithTheCountFirst)
{
    ChildWindow *window = openByKeys(main.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Vérifier les calculs");
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), window);
    const qsizetype count = qsizetype(expectedRows(programTools()).size());
    ASSERT_GT(count, 0);
    // Where the focus lands, so that a screen reader says it before any row.
    ASSERT_TRUE(waitForFocus(verdict(window)));
    EXPECT_EQ(verdict(window)->text(), QStringLiteral("%1 exemples sur %1 donnent la valeur "
                                                      "attendue.")
                                           .arg(count));
    // Read as a paragraph, from its line: no name of its own to say it twice, no role after it.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(verdict(window));
    EXPECT_EQ(read->role(), QAccessible::Paragraph);
    int start = -1;
    int end = -1;
    EXPECT_EQ(read->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
              verdict(window)->text());
}

// The same rows as the test of the worked examples, each with its check, in the window and
// through the interface a screen reader reads.
TEST_F(SelfTest, EveryRowShowsItsCheckAndReadsWholeThroughItsAccessibleInterface)
{
    ChildWindow *window = openByKeys(main.get());
    ASSERT_NE(window, nullptr);
    QTableView *view = table(window);
    ASSERT_NE(view, nullptr);
    const std::vector<WorkedExample> rows = expectedRows(programTools());

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Table);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Calculs vérifiés");
    EXPECT_EQ(accessible->text(QAccessible::Description), verdict(window)->text());
    QAccessibleTableInterface *grid = accessible->tableInterface();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), int(rows.size()));
    ASSERT_EQ(grid->columnCount(), int(FrmVerifier::ColumnCount));

    // The column headers come first among the table's children, after its corner.
    QStringList headings;
    for (int i = 0; i <= grid->columnCount(); ++i) {
        QAccessibleInterface *child = accessible->child(i);
        ASSERT_NE(child, nullptr);
        if (child->role() == QAccessible::ColumnHeader)
            headings.append(accessibleName(child));
    }
    EXPECT_EQ(headings, QStringList({"Outil", "Formule", "Données", "Attendu", "Calculé", "Vérifié",
                                     "Source"}));

    for (int r = 0; r < int(rows.size()); ++r) {
        const WorkedExample &row = rows[std::size_t(r)];
        SCOPED_TRACE((row.tool + " | " + row.formula + " | " + row.inputs).toStdString());
        EXPECT_TRUE(row.passes());
        const QStringList shown = shownTexts(row);
        QStringList spoken;
        for (int c = 0; c < grid->columnCount(); ++c) {
            EXPECT_EQ(view->model()->index(r, c).data().toString(), shown[c]);
            spoken.append(accessibleName(grid->cellAt(r, c)));
        }
        QStringList said = shown;
        said[FrmVerifier::Verdict] = QStringLiteral("vérifié");
        EXPECT_EQ(spoken, said);
    }
}

// Tab from the count into the table, the arrows from row to row, Escape closes it and gives the
// focus back to the tool beneath.
TEST_F(SelfTest, TheKeysGoThroughTheRowsAndEscapeClosesIt)
{
    ASSERT_NE(openFromMenu("mnuPoids", "frmPoids"), nullptr);
    ChildWindow *window = openByKeys(main.get());
    ASSERT_NE(window, nullptr);
    QTableView *view = table(window);
    ASSERT_TRUE(waitForFocus(verdict(window)));

    strikeKey(window, Qt::Key_Tab);
    ASSERT_TRUE(waitForFocus(view));
    EXPECT_EQ(view->currentIndex().row(), 0);
    strikeKey(window, Qt::Key_Down);
    strikeKey(window, Qt::Key_Down);
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(view->selectionModel()->isRowSelected(2, {}));
    strikeKey(window, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view->currentIndex().row(), view->model()->rowCount() - 1);
    strikeKey(window, Qt::Key_Home);
    strikeKey(window, Qt::Key_Right);
    EXPECT_EQ(view->currentIndex().column(), 1) << "the arrows go along a row too";
    EXPECT_EQ(view->currentIndex().row(), view->model()->rowCount() - 1);
    strikeKey(window, Qt::Key_Tab);
    EXPECT_TRUE(waitForFocus(verdict(window))) << "Tab leaves the table";

    strikeKey(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !main->findChild<ChildWindow *>("frmVerifier"); }));
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return main->mdiArea()->activeSubWindow() == main->findChild<ChildWindow *>("frmPoids");
    }));
}

// Every tool that computes gives its rows; the lookup of medicines computes nothing.
TEST_F(SelfTest, EveryToolThatComputesGivesItsRows)
{
    for (const ToolDescriptor &tool : programTools()) {
        SCOPED_TRACE(tool.windowName.toStdString());
        if (tool.windowName == QLatin1String("frmDopage")) {
            EXPECT_EQ(tool.workedExamples, nullptr);
            continue;
        }
        ASSERT_NE(tool.workedExamples, nullptr);
        EXPECT_FALSE(tool.workedExamples().empty());
    }
}

// Read whole in a frame of 1024 pixels, and of 1024 at a scale of 1.5: no row needs the table
// scrolled sideways, the check in view, and the window stays inside the frame.
TEST_F(SelfTest, ReadsWithoutScrollingSidewaysInsideTheFrame)
{
    main->showNormal();
    for (const int width : {1024, 683}) {
        SCOPED_TRACE(width);
        main->resize(width, 740 * width / 1024);
        ChildWindow *window = openByKeys(main.get());
        ASSERT_NE(window, nullptr);
        QTableView *view = table(window);
        EXPECT_TRUE(main->mdiArea()->viewport()->rect().contains(window->geometry()));
        EXPECT_LE(view->horizontalHeader()->length(), view->viewport()->width());
        for (int c = 0; c < FrmVerifier::ColumnCount; ++c)
            EXPECT_GT(view->columnWidth(c), view->fontMetrics().horizontalAdvance("Vérifié") / 2)
                << c;
        window->close();
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !main->findChild<ChildWindow *>("frmVerifier"); }));
    }
}

TEST_F(SelfTest, ItsOwnTextsKeepFrenchTypography)
{
    ChildWindow *window = openByKeys(main.get());
    ASSERT_NE(window, nullptr);
    for (const QLabel *label : window->findChildren<QLabel *>())
        EXPECT_EQ(frenchTypographyFaults(label->text()), QStringList())
            << label->objectName().toStdString();
}

// A formula that ever gave anything else than its source: the count says so first, and the
// row shows ✗, in red, and says what it computed.
TEST(SelfTestWithAFault, SaysSoPlainly)
{
    ToolDescriptor tool{.windowName = QStringLiteral("frmEssai"),
                        .caption = QStringLiteral("&Essai"),
                        .actionName = QStringLiteral("mnuEssai"),
                        .workedExamples = [] {
                            return std::vector<WorkedExample>{
                                {"Essai", "IMC", "70 kg, 1,75 m", "22,9", "22,9", "OMS",
                                 WorkedExample::Origin::PublishedExample},
                                {"Essai", "IMC", "70 kg, 1,75 m", "22,9", "22,85", "OMS",
                                 WorkedExample::Origin::PublishedExample},
                            };
                        }};
    auto main = std::make_unique<MDIForm1>(std::vector<ToolDescriptor>{tool});
    ASSERT_TRUE(testing_support::showActive(main.get()));
    ChildWindow *window = openByKeys(main.get());
    ASSERT_NE(window, nullptr);
    const QString line = window->findChild<QLabel *>("lblBilan")->text();
    EXPECT_EQ(line, "1 exemple sur 2 donne la valeur attendue\u00a0; 1 ne la donne pas, marqué ✗.");
    EXPECT_EQ(frenchTypographyFaults(line), QStringList());
    QTableView *view = window->findChild<QTableView *>("grdCalculs");
    const QModelIndex failed = view->model()->index(1, FrmVerifier::Verdict);
    EXPECT_EQ(failed.data().toString(), "✗");
    EXPECT_EQ(failed.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(128, 0, 0));
    QAccessibleTableInterface *grid = QAccessible::queryAccessibleInterface(view)->tableInterface();
    EXPECT_EQ(accessibleName(grid->cellAt(1, FrmVerifier::Verdict)),
              "écart\u00a0: calculé 22,85, attendu 22,9");
    EXPECT_EQ(accessibleName(grid->cellAt(0, FrmVerifier::Verdict)), "vérifié");
}

} // namespace
