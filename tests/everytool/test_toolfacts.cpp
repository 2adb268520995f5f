/*
 * Goes through the tools of programTools() in one test and collects what each still owes. For each
 * tool it runs the shell case in bash with stubs that print their calls, opens the window to
 * compare its entry fields with the typing rows, and searches the help window's text for the
 * tool's sentences. The helpers return their findings as a QStringList, where an empty list means
 * nothing is owed, and the test joins them into one message per tool. Rows from the shared tables
 * are matched to a tool by its window name.
 */
#include "app/tools.h"
#include "forms/childwindow.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/sharedrows.h"
#include "tests/common/typingrows.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// What each of the program's tools owes outside its own program folder, and that nothing else
// lists: the case that the pictures (scripts/screenshots.sh) and the Windows check type into it,
// with the lines of its report or why they are not checked, and its part of the screen-reader
// round (its <window>.screen.sh); what a person types into its entry fields, for the keystroke
// benchmark (its typing rows); and its parts of the help. A tool that lacks one fails, named with what it owes.
namespace {

using typingrows::TypingRow;

// The macro must expand to a string literal, since QStringLiteral builds its data at compile time;
// the build thus fixes which source tree is searched.
QString sourceDir()
{
    return QStringLiteral(NORVANE_SOURCE_DIR);
}

// The menu letter of a command's caption: "&Poids" is opened by p.
QString menuLetter(const QString &caption)
{
    // No ampersand (-1) and an ampersand at the very end both give an empty string. In "Le &Poids"
    // amp is 3, so mid(4, 1) takes "P", which is lowered.
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    return amp < 0 || amp + 1 >= caption.size() ? QString() : caption.mid(amp + 1, 1).toLower();
}

// The tool's case as scripts/tool-cases.sh runs it, with keys that go nowhere: its place, the
// menu letters it types, the windows it reaches and what it says of its report.
QStringList caseRun(const QString &file)
{
    // The stubs are defined before the file is sourced, and those for menu and reached print a
    // line instead of acting. The output is, for example, "place 3", then "report" or "no_report"
    // with its reason, then "reader", then the menu and reached lines in the order the case calls
    // them. The tool_case line stays last, so its status is bash's exit code; a file that defines
    // no tool_case ends with a failure too.
    const char script[] = R"(
keys() { :; }; type_in() { :; }; type_lines() { :; }
menu() { echo "menu $1"; }
reached() { echo "reached $1"; }
source "$1" || exit 1
echo "place ${case_place:-}"
if declare -F tool_report >/dev/null; then echo report; else echo "no_report ${no_report:-}"; fi
if declare -F reader_task >/dev/null && [[ -n ${reader_window:-} && -n ${reader_focus:-} ]]; then
  echo reader
fi
declare -F tool_case >/dev/null && tool_case
)";
    QProcess bash;
    // After -c and the script, bash takes the next word as $0 and the one after it as $1, hence
    // the filler "case" before the file.
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"), QString::fromUtf8(script), QStringLiteral("case"), file});
    // A bash that does not start, is still running after 20 seconds or ends with a non-zero code
    // gives an empty list, and caseOwed then finds each of its five statements missing.
    if (!bash.waitForFinished(20000) || bash.exitCode() != 0)
        return {};
    return QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList caseOwed(const ToolDescriptor &tool)
{
    const QString name = tool.windowName + QStringLiteral(".screen.sh");
    QStringList files;
    const QDir tests(sourceDir() + QStringLiteral("/tests/tools"));
    for (const QString &folder : tests.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFile::exists(tests.filePath(folder + u'/' + name)))
            files.append(tests.filePath(folder + u'/' + name));
    }
    // With no file, or with the same name in two folders, there is no single case to run, so this
    // one line is returned at once, with the paths found.
    if (files.size() != 1) {
        return {QStringLiteral("its case for the pictures and the Windows check, one file "
                               "tests/tools/<tool>/%1 (found %2)")
                    .arg(name, files.isEmpty() ? QStringLiteral("none") : files.join(u' '))};
    }
    QStringList owed;
    const QStringList run = caseRun(files.first());
    // contains() compares whole lines, so a menuPlace of 1 is not met by "place 12".
    if (!run.contains(QStringLiteral("place %1").arg(tool.menuPlace)))
        owed.append(QStringLiteral("case_place=%1 in %2, its place in the menu")
                        .arg(QString::number(tool.menuPlace), name));
    const QStringList menus = run.filter(QRegularExpression(QStringLiteral("^menu ")));
    // Only the first menu line is compared; the case may type other menu letters after it.
    if (menus.isEmpty() || menus.first() != QStringLiteral("menu ") + menuLetter(tool.caption))
        owed.append(QStringLiteral("a tool_case in %1 that opens it first with menu %2")
                        .arg(name, menuLetter(tool.caption)));
    if (!run.contains(QStringLiteral("reached ") + tool.windowName))
        owed.append(QStringLiteral("a tool_case in %1 that calls reached %2 on its window")
                        .arg(name, tool.windowName));
    // The whole-line match keeps a "no_report" line from counting as "report". The \S asks for a
    // reason: with no_report unset, the script prints nothing after the blank, and the line is
    // owed.
    if (!run.contains(QStringLiteral("report"))
        && run.filter(QRegularExpression(QStringLiteral("^no_report \\S"))).isEmpty())
        owed.append(QStringLiteral("the lines of its report in %1 (tool_report, with "
                                   "expect_report), or no_report=\"why they are not checked\"")
                        .arg(name));
    // The script prints "reader" only when reader_task is a function and both variables are
    // non-empty, so lacking one of the three is enough to owe this.
    if (!run.contains(QStringLiteral("reader")))
        owed.append(QStringLiteral("its part of the screen-reader round in %1: reader_task, with "
                                   "reader_window and reader_focus")
                        .arg(name));
    return owed;
}

std::vector<const TypingRow *> typingRowsOf(const QString &window)
{
    // The pointers own nothing; they may be used only while the table's rows stay in place.
    std::vector<const TypingRow *> rows;
    for (const TypingRow &row : toolrows::Table<TypingRow>::rows()) {
        if (window == QString::fromUtf8(row.tool.window))
            rows.push_back(&row);
    }
    return rows;
}

// The entry fields as the keystroke benchmark finds them, once the rows' preparations are done.
QStringList typingOwed(ChildWindow *window, const QString &name)
{
    const std::vector<const TypingRow *> rows = typingRowsOf(name);
    typingrows::prepare(window);
    // Sets count a field once however many rows it has, and give the messages a fixed order. With
    // entries {a, b} and typed {b, c}, the first loop below asks for a row for a, and the second
    // reports the row for c.
    std::set<QString> entries;
    for (QLineEdit *edit : typingrows::entryFields(window))
        entries.insert(edit->objectName());
    std::set<QString> typed;
    for (const TypingRow *row : rows)
        typed.insert(QString::fromUtf8(row->field));
    QStringList owed;
    for (const QString &field : entries) {
        if (!typed.count(field))
            owed.append(QStringLiteral("typing: what a person types into its entry field %1 "
                                       "(typingrows::TypingRow in <tool>typing.cpp)")
                            .arg(field));
    }
    // The reverse check finds a row whose field name matches nothing in the window, as after a
    // field is renamed.
    for (const QString &field : typed) {
        if (!entries.count(field))
            owed.append(QStringLiteral("typing: a row for %1, which is no entry field of its "
                                       "window")
                            .arg(field));
    }
    return owed;
}

QStringList helpOwed(const ToolDescriptor &tool, const QString &summaries)
{
    QStringList owed;
    if (tool.help.trimmed().isEmpty())
        owed.append(QStringLiteral("help: its section (ToolDescriptor::help, <tool>help.h)"));
    const QString window = tool.windowName;
    bool saysSomething = false;
    for (const helprows::SummaryPartRow &row : toolrows::Table<helprows::SummaryPartRow>::rows()) {
        if (window != QString::fromUtf8(row.tool.window))
            continue;
        saysSomething = true;
        // Simplified like the help text in helpShown, so a line break or a double blank on either
        // side does not defeat the search.
        const QString says = QString::fromUtf8(row.says).simplified();
        if (!summaries.contains(says))
            owed.append(QStringLiteral("help: « %1 » in the paragraph on the summaries, its part "
                                       "(ToolDescriptor::summaryHelp)")
                            .arg(says));
    }
    // A tool with neither rows nor summary help owes nothing here; summary help without a row
    // does, because nothing would then look for it in the help shown.
    if (!saysSomething && !tool.summaryHelp.isEmpty())
        owed.append(QStringLiteral("help summary part: a helprows::SummaryPartRow for its part of "
                                   "the paragraph on the summaries, in place of DoesNotApply"));
    QStringList files;
    for (const summaryrows::DataFileRow &row : toolrows::Table<summaryrows::DataFileRow>::rows()) {
        if (window == QString::fromUtf8(row.tool.window))
            files.append(QString::fromUtf8(row.file));
    }
    if (files.isEmpty() && !tool.dataFile.isEmpty())
        owed.append(QStringLiteral("summary data files: a row for %1, which its help names")
                        .arg(tool.dataFile));
    // The converse of the check above: once rows exist, dataFile must equal one of them, and its
    // help paragraph must hold that name in bold. With several rows, one match is enough.
    if (!files.isEmpty()
        && (!files.contains(tool.dataFile)
            || !tool.dataFileHelp.contains(QStringLiteral("<b>%1</b>").arg(tool.dataFile))))
        owed.append(QStringLiteral("help: its data file %1 named (ToolDescriptor::dataFile) with "
                                   "its paragraph, <b>%1</b> first (ToolDescriptor::dataFileHelp)")
                        .arg(files.join(QStringLiteral(", "))));
    return owed;
}

class ToolFacts : public testing_support::MainWindowFixture
{
protected:
    // The help's paragraphs as shown, blanks made single spaces.
    QString helpShown()
    {
        // Gives an empty string when the window or its text field is not found. The text is copied
        // before close(), since closing can delete the window together with its QTextEdit.
        ChildWindow *help = openFromMenu(QStringLiteral("mnuAide"), QStringLiteral("frmAide"));
        auto *text = help ? help->findChild<QTextEdit *>(QStringLiteral("txtAide")) : nullptr;
        const QString shown = text ? text->toPlainText().simplified() : QString();
        if (help)
            help->close();
        return shown;
    }
};

TEST_F(ToolFacts, EveryToolGivesItsCaseTypingAndHelp)
{
#ifdef Q_OS_WIN
    // GTEST_SKIP returns from the test at once, so nothing below runs on Windows, though it must
    // still compile there.
    GTEST_SKIP() << "the cases are shell scripts, run on the Debian side";
#endif
    const QString help = helpShown();
    // Without the help text, each summary row would be reported as missing for one common cause,
    // so the test stops here.
    ASSERT_FALSE(help.isEmpty());
    for (const ToolDescriptor &tool : programTools()) {
        QStringList owed = caseOwed(tool);
        ChildWindow *window = openFromMenu(tool.actionName, tool.windowName);
        // A window that does not open is reported as owed itself, and the checks that need no
        // window still run.
        if (window)
            owed += typingOwed(window, tool.windowName);
        else
            owed.append(QStringLiteral("a window that its command opens"));
        owed += helpOwed(tool, help);
        // Neither rows nor the reason it has none, as the shared tables' check says it.
        for (const QString &line : toolrows::owedBy(tool.windowName)) {
            // Lines about the other shared tables are left out here.
            if (line.startsWith(QLatin1String("typing:"))
                || line.startsWith(QLatin1String("help summary part:")))
                owed.append(line);
        }
        // EXPECT lets the loop go on, so one run names all the tools that owe something.
        EXPECT_TRUE(owed.isEmpty()) << tool.windowName.toStdString() << " owes:\n  "
                                    << owed.join(QStringLiteral("\n  ")).toStdString();
    }
}

} // namespace
