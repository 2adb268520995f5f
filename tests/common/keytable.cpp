#include "tests/common/keytable.h"

#include "forms/optionbutton.h"
#include "tests/common/guihelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>

namespace keytable {

namespace {

using enum Before;
using enum Effect;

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
    const auto *info = window->window()->findChild<QMdiSubWindow *>(QStringLiteral("frmInfo"));
    const auto *text = info ? info->findChild<QLabel *>(QStringLiteral("lblInfo")) : nullptr;
    return text ? text->text() : QString();
}

void prepare(QWidget *window, const KeyRow &row)
{
    switch (row.before) {
    case Nothing:
        break;
    case Counts: {
        const char *const counts[] = {"18", "30", "22"};
        for (int i = 0; i < 3; ++i)
            QTest::keyClicks(control(window, qPrintable(QStringLiteral("Text1(%1)").arg(i))),
                             QString::fromLatin1(counts[i]));
        break;
    }
    case Running: {
        auto *button = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(button->text(), QStringLiteral("Stop"));
        break;
    }
    case Measurement: {
        auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("List1(0)"));
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->model()->rowCount(), 0) << "no measurement beside the program";
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClicks(control(window, row.from), QStringLiteral("1"));
        break;
    }
    case AgeDigit:
        QTest::keyClicks(control(window, "txtValeur(0)"), QStringLiteral("5"));
        QTest::keyClicks(control(window, "txtValeur(1)"), QStringLiteral("80"));
        break;
    case HeightDigit:
        QTest::keyClicks(control(window, "txtValeur(0)"), QStringLiteral("17"));
        break;
    case Identity: {
        for (int i = 0; i < 30; ++i) {
            auto *vrai = window->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(i));
            ASSERT_NE(vrai, nullptr) << i;
            QTest::mouseClick(vrai, Qt::LeftButton, {}, QPoint(6, vrai->height() / 2));
        }
        auto *identity = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        ASSERT_NE(identity, nullptr);
        ASSERT_TRUE(identity->isEnabled());
        QTest::mouseClick(identity, Qt::LeftButton);
        break;
    }
    }
}

int currentRow(const QWidget *list)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(list);
    return view ? view->currentIndex().row() : -1;
}

} // namespace

void PrintTo(const KeyRow &row, std::ostream *os)
{
    *os << row.window << "/" << row.name;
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
        if (std::strcmp(row.window, window) == 0)
            rows.push_back(row);
    }
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

void drive(QWidget *window, const KeyRow &row)
{
    ASSERT_NO_FATAL_FAILURE(prepare(window, row));
    QWidget *from = control(window, row.from);
    ASSERT_NE(from, nullptr) << row.from;
    from->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(testing_support::waitForFocus(from)) << row.from;

    const QString explanationBefore = explanationText(window);
    const int rowBefore = currentRow(from);
    QTest::keyClick(from, row.key, row.modifiers);

    if (row.to) {
        QWidget *to = control(window, row.to);
        ASSERT_NE(to, nullptr) << row.to;
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(testing_support::waitForFocus(to))
            << "focus on " << (focus ? focus->objectName().toStdString() : "nothing");
    }
    if (row.result) {
        // The substances box of the doping lookup is a multi-line box, not a line edit.
        QWidget *box = control(window, row.result);
        ASSERT_NE(box, nullptr) << row.result;
        const auto *line = qobject_cast<QLineEdit *>(box);
        const QString text = line ? line->text() : box->property("plainText").toString();
        if (row.effect == Writes)
            EXPECT_FALSE(text.isEmpty()) << row.result << " not written";
        else
            EXPECT_TRUE(text.isEmpty()) << row.result << " written: " << text.toStdString();
    }

    auto *metronome = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    if (std::strcmp(row.window, "frmRuffier") == 0 && metronome) {
        EXPECT_EQ(metronome->text(), row.effect == MetronomeRuns ? QStringLiteral("Stop")
                                                                 : QStringLiteral("Démarrer"));
    }
    switch (row.effect) {
    case Explains:
        EXPECT_NE(explanationText(window), explanationBefore) << "no explanation written";
        break;
    case Chooses: {
        auto *option = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isChecked()) << option->objectName().toStdString();
        break;
    }
    case ChoosesNothing: {
        auto *option = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        ASSERT_NE(option, nullptr);
        for (const QAbstractButton *other : OptionButton::groupOf(option))
            EXPECT_FALSE(other->isChecked()) << other->objectName().toStdString();
        EXPECT_FALSE(option->isChecked());
        break;
    }
    case Selects: {
        const auto *view = qobject_cast<QAbstractItemView *>(from);
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->currentIndex().row(), rowBefore);
        if (row.key >= Qt::Key_A && row.key <= Qt::Key_Z) {
            const QString letter(QChar(u'A' + (row.key - Qt::Key_A)));
            const QString shown = view->currentIndex().data().toString();
            EXPECT_TRUE(shown.startsWith(letter, Qt::CaseInsensitive)) << shown.toStdString();
        }
        break;
    }
    case WritesNothing:
    case Writes:
    case MetronomeRuns:
        break;
    }
}

} // namespace keytable
