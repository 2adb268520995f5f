/*
 * Plays a table of option choices in the tools' windows and records the texts and button states
 * shown after each choice. A test case plays its row twice, first with mouse clicks and then by
 * another way, and expects both records to be equal. The mouse record is also held against the
 * row's expected final state, so two passes that are wrong alike do not go unseen.
 */
#include "forms/childwindow.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/sharedrows.h"
#include "tests/common/windowinput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <vector>

// Whatever way an option is chosen, the windows compute with the option they show.
namespace {

enum class Way { Mouse, ScreenReader, SetChecked };

using parityrows::ParityRow;
using parityrows::Typed;

class OptionParity : public testing_support::MainWindowFixture,
                     public ::testing::WithParamInterface<std::tuple<ParityRow, Way>>
{
protected:
    // What the window shows after each option chosen, from a freshly opened window.
    std::vector<QStringList> choose(const ParityRow &row, Way way)
    {
        ChildWindow *window = openFromMenu(QString::fromUtf8(row.tool.command),
                                           QString::fromUtf8(row.tool.window));
        EXPECT_NE(window, nullptr);
        // A fatal gtest assertion needs a void function, so the failure is noted and an empty
        // record returned; the test's size check then stops the case.
        if (!window)
            return {};
        for (const Typed &t : row.typed)
            QTest::keyClicks(window->findChild<QLineEdit *>(QString::fromUtf8(t.field)), t.text);
        std::vector<QStringList> seen;
        for (const QString &name : row.options) {
            auto *option = window->findChild<QRadioButton *>(name);
            EXPECT_NE(option, nullptr) << name.toStdString();
            if (!option)
                return seen;
            switch (way) {
            case Way::Mouse:
                testing_support::clickOption(option);
                break;
            case Way::ScreenReader:
                EXPECT_TRUE(testing_support::toggleByScreenReader(option)) << name.toStdString();
                break;
            // setChecked emits toggled but not clicked, so a window that computed on clicked alone
            // would show old values here.
            case Way::SetChecked:
                option->setChecked(true);
                break;
            }
            EXPECT_TRUE(option->isChecked()) << name.toStdString() << " not chosen";
            // Recorded after every option, so a difference that a later choice would hide still
            // counts.
            seen.push_back(shown(window, row.shown));
        }
        return seen;
    }

    // Values come in the order of the names. A name that is neither a field nor a button gives
    // "missing" and the name, which the comparison with atEnd brings out.
    static QStringList shown(QWidget *window, const QStringList &names)
    {
        QStringList values;
        for (const QString &name : names) {
            if (auto *box = window->findChild<QLineEdit *>(name))
                values.append(box->text());
            else if (auto *button = window->findChild<QPushButton *>(name))
                values.append(button->isEnabled() ? "enabled" : "disabled");
            else
                values.append("missing " + name);
        }
        return values;
    }
};

TEST_P(OptionParity, ChoosingGivesWhatAClickGives)
{
    const auto &[row, way] = GetParam();
    const std::vector<QStringList> clicked = choose(row, Way::Mouse);
    // Fatal, because back() must not be called on an empty record.
    ASSERT_EQ(clicked.size(), size_t(row.options.size()));
    EXPECT_EQ(clicked.back(), row.atEnd);
    EXPECT_EQ(choose(row, way), clicked);
}

INSTANTIATE_TEST_SUITE_P(Windows, OptionParity,
                         ::testing::Combine(::testing::ValuesIn(toolrows::Table<ParityRow>::rows()),
                                            ::testing::Values(Way::ScreenReader, Way::SetChecked)),
                         [](const ::testing::TestParamInfo<std::tuple<ParityRow, Way>> &info) {
                             // A row named X gives X_ScreenReader and X_SetChecked. Another Way
                             // added to the values would need its own suffix, as gtest wants
                             // unique names.
                             const Way way = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name)
                                    + (way == Way::ScreenReader ? "_ScreenReader" : "_SetChecked");
                         });

} // namespace
