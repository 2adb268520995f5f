#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "shell/mdiform1.h"
#include "tests/common/coreprinters.h"
#include "tests/common/filling.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/sharedrows.h"
#include "tests/common/typography.h"
#include "tests/common/windowinput.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>

// "Edition" / "Copier le compte rendu": each tool's summary put on the clipboard from the menu,
// and the command greyed whenever the active window has nothing to report.

namespace {

using testing_support::clickThroughWindow;
using testing_support::frenchLocale;
using testing_support::frenchTypographyFaults;
using testing_support::LocaleGuard;
using testing_support::strikeKey;
using testing_support::waitForFocus;

const QDate Today(2026, 12, 23);

using summaryrows::DataFileRow;
using summaryrows::StaleRow;
using summaryrows::SummaryRow;
using testing_support::field;

// The tools' summary cases, as their folders give them.
const std::vector<SummaryRow> &summaryRows()
{
    return toolrows::Table<SummaryRow>::rows();
}

// The case of that name.
const SummaryRow &summaryRow(const char *name)
{
    const auto &rows = summaryRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [name](const SummaryRow &r) {
        return QByteArrayView(r.name) == name;
    });
    EXPECT_NE(found, rows.end()) << name;
    static const SummaryRow none{};
    return found == rows.end() ? none : *found;
}

class CopySummaryFixture : public testing_support::MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(m_data.isValid());
        const QString folder = m_data.path();
        for (const DataFileRow &data : toolrows::Table<DataFileRow>::rows()) {
            writeFile(QString::fromUtf8(data.file), data.bytes);
            main->registerTool(QString::fromUtf8(data.tool.window),
                               [folder, open = data.open](ExplanationWindows &explanations) {
                                   return open(explanations, folder);
                               });
        }
        main->setToday([] { return Today; });
        copy = main->findChild<QAction *>("mnuCopier");
        ASSERT_NE(copy, nullptr);
        // Whatever is on the clipboard before must not pass for a copied summary.
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    static QString clipboardHtml()
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data ? data->html() : QString();
    }

    ChildWindow *open(const SummaryRow &row)
    {
        return openFromMenu(QString::fromUtf8(row.tool.command), QString::fromUtf8(row.tool.window));
    }

    QAction *copy = nullptr;

private:
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    LocaleGuard m_locale{frenchLocale()};
    QTemporaryDir m_data;
};

class CopySummary : public CopySummaryFixture, public ::testing::WithParamInterface<SummaryRow>
{};

// The same French text under French regional settings and under the C locale a desktop with
// no regional settings gives.
TEST_P(CopySummary, OfTheFilledWindowReachesTheClipboardAsTextAndHtml)
{
    const SummaryRow &row = GetParam();
    const std::pair<const char *, QLocale> locales[] = {{"fr_FR", frenchLocale()},
                                                        {"C", QLocale::c()}};
    for (const auto &[localeName, locale] : locales) {
        SCOPED_TRACE(localeName);
        LocaleGuard regional(locale);
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        ChildWindow *window = open(row);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(copy->isEnabled()) << "no result yet";

        ASSERT_NO_FATAL_FAILURE(row.fill(window));
        ASSERT_TRUE(copy->isEnabled());
        copy->trigger();

        const QString expected = row.text.join('\n');
        EXPECT_EQ(clipboardText(), expected);
        EXPECT_EQ(frenchTypographyFaults(clipboardText()), QStringList());
        // Older record software reads the clipboard's Latin-1 text, where a character beyond
        // Latin-1 (a dash, « ≥ ») would become « ? ».
        EXPECT_EQ(QString::fromLatin1(clipboardText().toLatin1()), clipboardText());
        // The HTML reads as the same lines, the names typed or read from a file included:
        // markup in them would be lost or taken for formatting if it were not escaped.
        QTextDocument html;
        html.setHtml(clipboardHtml());
        EXPECT_EQ(html.toRawText().replace(QChar::LineSeparator, '\n'), expected);
        QTextCursor title(html.begin());
        title.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(title.charFormat().fontWeight(), QFont::Bold) << "the first line is the title";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTool, CopySummary, ::testing::ValuesIn(summaryRows()),
                         [](const auto &info) { return std::string(info.param.name); });

class StaleResult : public CopySummaryFixture, public ::testing::WithParamInterface<StaleRow>
{};

TEST_P(StaleResult, GreysTheCommand)
{
    const StaleRow &row = GetParam();
    ChildWindow *window = openFromMenu(row.tool.command, row.tool.window);
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(row.fill(window));
    ASSERT_TRUE(copy->isEnabled());
    row.change(window);
    EXPECT_FALSE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(clipboardText(), "avant");
}

INSTANTIATE_TEST_SUITE_P(EachKeptResult, StaleResult,
                         ::testing::ValuesIn(toolrows::Table<StaleRow>::rows()),
                         [](const auto &info) { return std::string(info.param.name); });

using CopyCommand = CopySummaryFixture;

TEST_F(CopyCommand, SitsInItsOwnMenuBetweenChoisirAndTheQuestionMark)
{
    QStringList menus;
    QStringList names;
    for (QAction *action : main->menuBar()->actions()) {
        menus.append(action->text());
        names.append(action->menu() ? action->menu()->objectName() : QString());
    }
    EXPECT_EQ(menus, QStringList({"&Choisir", "&Edition", "&?"}));
    EXPECT_EQ(names, QStringList({"mnuChoisir", "mnuEdition", "mnuQuoi"}));

    auto *edition = main->findChild<QMenu *>("mnuEdition");
    ASSERT_NE(edition, nullptr);
    ASSERT_EQ(edition->actions().size(), 1);
    EXPECT_EQ(edition->actions().first(), copy);
    EXPECT_EQ(copy->text(), "&Copier le compte rendu");
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // As the menu writes it for French users.
    EXPECT_EQ(copy->shortcut().toString(QKeySequence::NativeText), "Ctrl+Maj+C");
}

TEST_F(CopyCommand, IsGreyedWhileNoToolIsOpen)
{
    EXPECT_FALSE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(clipboardText(), "avant");
}

TEST_F(CopyCommand, FollowsTheActiveWindow)
{
    ChildWindow *clearance = open(summaryRow("clearance"));
    ASSERT_NE(clearance, nullptr);
    ASSERT_NO_FATAL_FAILURE(summaryRow("clearance").fill(clearance));
    ASSERT_TRUE(copy->isEnabled());

    // The About box in front: no tool is active, nothing to copy.
    main->showAbout();
    EXPECT_FALSE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(clipboardText(), "avant");

    main->mdiArea()->setActiveSubWindow(clearance);
    EXPECT_TRUE(copy->isEnabled());

    clearance->close();
    EXPECT_FALSE(copy->isEnabled()) << "the tool is gone";
}

TEST_F(CopyCommand, AnotherToolOpensWithNothingToCopy)
{
    ChildWindow *clearance = open(summaryRow("clearance"));
    ASSERT_NE(clearance, nullptr);
    ASSERT_NO_FATAL_FAILURE(summaryRow("clearance").fill(clearance));
    ASSERT_TRUE(copy->isEnabled());
    ASSERT_NE(openFromMenu("mnuPoids", "frmPoids"), nullptr);
    EXPECT_FALSE(copy->isEnabled());
}

TEST_F(CopyCommand, TheShortcutCopiesFromTheKeyboard)
{
    ChildWindow *clearance = open(summaryRow("clearance"));
    ASSERT_NE(clearance, nullptr);
    ASSERT_NO_FATAL_FAILURE(summaryRow("clearance").fill(clearance));
    QLineEdit *age = field(clearance, "TxtValeur(1)");
    age->setFocus();
    ASSERT_TRUE(waitForFocus(age));

    strikeKey(age, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboardText(), summaryRow("clearance").text.join('\n'));
    EXPECT_EQ(age->text(), "75") << "the key is the command's, not the field's";
}

// Text pasted into a one-line field with Ctrl+V, as copied from a letter or a record.
struct PasteRow
{
    const char *name;
    QString pasted;
    QString shown; // in the field
};

using testing_support::PrintTo;

class PastedName : public CopySummaryFixture, public ::testing::WithParamInterface<PasteRow>
{};

TEST_P(PastedName, StaysOnOneLineInTheFieldAndInTheReport)
{
    const PasteRow &row = GetParam();
    ChildWindow *window = openFromMenu("mnuMMS", "frmMMSE");
    ASSERT_NE(window, nullptr);
    summaryRow("memory").fill(window);
    clickThroughWindow(window->findChild<QWidget *>("Command1"));
    QLineEdit *surname = field(window, "txtNom");
    ASSERT_TRUE(waitForFocus(surname));
    QGuiApplication::clipboard()->setText(row.pasted);
    strikeKey(surname, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(surname->text(), row.shown);
    EXPECT_EQ(surname->cursorPosition(), row.shown.size()) << "the caret after the pasted text";

    copy->trigger();
    // The report of the same test with a name typed, the pasted name on its own line.
    QStringList lines = summaryRow("memory_identity").text;
    lines[1] = "Patient\u00a0: Monsieur Dupont Jean";
    const QString expected = lines.join('\n');
    EXPECT_EQ(clipboardText(), expected);
    QTextDocument html;
    html.setHtml(clipboardHtml());
    EXPECT_EQ(html.toRawText().replace(QChar::LineSeparator, '\n'), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, PastedName,
    ::testing::Values(PasteRow{"LineFeed", "Dupont\nJean", "Dupont Jean"},
                      PasteRow{"WindowsLineEnds", "Dupont\r\nJean\r\n", "Dupont Jean "},
                      PasteRow{"CarriageReturn", "Dupont\rJean", "Dupont Jean"},
                      PasteRow{"TabAndBell", "Dupont\tJean\a", "Dupont Jean "},
                      PasteRow{"LineSeparator", QString("Dupont") + QChar::LineSeparator + "Jean",
                               "Dupont Jean"}),
    testing_support::rowName<PasteRow>);

} // namespace
