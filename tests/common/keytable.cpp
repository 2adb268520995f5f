/*
 * Presses one key in a tool's window and checks what came of it, as a table row describes. Rows
 * come from the shared table or from the window's own list, and rowsOf joins both under one window
 * name. drive then works in a fixed order: prepare, focus, snapshot, press, check the focus, check
 * the effect. Controls are found by object name, so a renamed control fails the row that names it.
 */
#include "tests/common/keytable.h"

#include "forms/optionbutton.h"
#include "tests/common/guihelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

#include <cstring>
#include <optional>

namespace keytable {

namespace {

QString name(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QWidget *control(QWidget *window, const char *controlName)
{
    return window->findChild<QWidget *>(name(controlName));
}

// The explanation window's text, from the main window that holds the tool.
QString explanationText(QWidget *window)
{
    // The search starts at the top-level window because the explanation window is not inside the
    // tool's own. A missing window or label reads as empty text, so a first explanation counts as
    // a change.
    const auto *info = window->window()->findChild<QMdiSubWindow *>(QStringLiteral("frmInfo"));
    const auto *text = info ? info->findChild<QLabel *>(QStringLiteral("lblInfo")) : nullptr;
    return text ? text->text() : QString();
}

int currentRow(const QWidget *list)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(list);
    return view ? view->currentIndex().row() : -1;
}

} // namespace

void PrintTo(const KeyRow &row, std::ostream *os)
{
    *os << row.tool.window << "/" << row.name;
}

std::string caseName(const ::testing::TestParamInfo<KeyRow> &info)
{
    return info.param.name;
}

const std::vector<KeyRow> &stated()
{
    return toolrows::Table<KeyRow>::rows();
}

std::vector<KeyRow> rowsOf(const char *window, const std::vector<KeyRow> &more)
{
    std::vector<KeyRow> rows;
    for (const KeyRow &row : stated()) {
        if (std::strcmp(row.tool.window, window) == 0)
            rows.push_back(row);
    }
    // Each row is taken by value so that its window can be set. Only the pointer is stored, so the
    // window string must outlive the rows.
    for (KeyRow row : more) {
        row.tool.window = window;
        rows.push_back(row);
    }
    return rows;
}

void drive(QWidget *window, const KeyRow &row)
{
    // A fatal failure inside the preparation returns from that function alone; this wrapper ends
    // drive too.
    if (row.before)
        ASSERT_NO_FATAL_FAILURE(row.before(window, row.from));
    QWidget *from = control(window, row.from);
    ASSERT_NE(from, nullptr) << row.from;
    from->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(testing_support::waitForFocus(from)) << row.from;

    // Both snapshots follow the preparation and the focus change, so that neither is mistaken for
    // the key's effect.
    const QString explanationBefore = explanationText(window);
    const int rowBefore = currentRow(from);
    QTest::keyClick(from, row.key, row.modifiers);

    if (row.to) {
        QWidget *to = control(window, row.to);
        ASSERT_NE(to, nullptr) << row.to;
        // Read before the wait, so a failure names the widget focused just after the key.
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(testing_support::waitForFocus(to))
            << "focus on " << (focus ? focus->objectName().toStdString() : "nothing");
    }
    if (row.andThen)
        row.andThen(window);

    // The substances box of the doping lookup is a multi-line box, not a line edit.
    const auto boxText = [window](const char *name) -> std::optional<QString> {
        QWidget *box = control(window, name);
        if (!box)
            return std::nullopt;
        const auto *line = qobject_cast<QLineEdit *>(box);
        return line ? line->text() : box->property("plainText").toString();
    };
    // Moves matches no branch here: its row ends with the focus check.
    if (const auto *writes = std::get_if<Writes>(&row.does)) {
        const auto text = boxText(writes->box);
        ASSERT_TRUE(text) << writes->box;
        EXPECT_FALSE(text->isEmpty()) << writes->box << " not written";
    } else if (const auto *none = std::get_if<WritesNothing>(&row.does)) {
        const auto text = boxText(none->box);
        ASSERT_TRUE(text) << none->box;
        EXPECT_TRUE(text->isEmpty()) << none->box << " written: " << text->toStdString();
    } else if (std::holds_alternative<Explains>(row.does)) {
        EXPECT_NE(explanationText(window), explanationBefore) << "no explanation written";
    } else if (std::holds_alternative<Chooses>(row.does)) {
        // The option is taken from the actual focus, so a row without a target can be checked too.
        auto *option = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isChecked()) << option->objectName().toStdString();
    } else if (std::holds_alternative<ChoosesNothing>(row.does)) {
        auto *option = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        ASSERT_NE(option, nullptr);
        for (const QAbstractButton *other : OptionButton::groupOf(option))
            EXPECT_FALSE(other->isChecked()) << other->objectName().toStdString();
        EXPECT_FALSE(option->isChecked());
    } else if (std::holds_alternative<Selects>(row.does)) {
        const auto *view = qobject_cast<QAbstractItemView *>(from);
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->currentIndex().row(), rowBefore);
        // Qt's letter keys are consecutive: Key_C is 2 past Key_A, which gives "C" as the expected
        // first letter.
        if (row.key >= Qt::Key_A && row.key <= Qt::Key_Z) {
            const QString letter(QChar(u'A' + (row.key - Qt::Key_A)));
            const QString shown = view->currentIndex().data().toString();
            EXPECT_TRUE(shown.startsWith(letter, Qt::CaseInsensitive)) << shown.toStdString();
        }
    }
}

} // namespace keytable
