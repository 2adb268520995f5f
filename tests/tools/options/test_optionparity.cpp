#include "forms/childwindow.h"
#include "tests/common/mainwindowfixture.h"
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

struct Typed
{
    const char *field;
    const char *text;
};

struct ParityRow
{
    const char *name;
    const char *action;
    const char *window;
    std::vector<Typed> typed;
    QStringList options; // chosen in turn
    QStringList shown;   // result boxes (their text) and buttons (enabled or not)
    QStringList atEnd;   // what they show once every option has been chosen
};

void PrintTo(const ParityRow &row, std::ostream *os)
{
    *os << row.name;
}

QStringList memoryItems()
{
    QStringList options;
    for (int i = 0; i < 30; ++i)
        options.append(QStringLiteral("Option%1(%2)").arg(i % 2 ? 2 : 1).arg(i));
    options.append(QStringLiteral("Option2(0)")); // a changed answer after the score
    return options;
}

const ParityRow Rows[] = {
    {"Weight",
     "mnuPoids",
     "frmPoids",
     {{"txtValeur(0)", "175"},
      {"txtValeur(1)", "70"},
      {"txtValeur(2)", "80"},
      {"txtValeur(3)", "100"},
      {"txtValeur(4)", "40"}},
     {"Option1(0)", "Option1(1)", "Option1(0)"},
     {"txtLorentz", "txtCreff", "txtBMI", "txtRTH"},
     {" 68.75", " 78.21", " 22.85", " 0.8"}},
    {"Clearance",
     "MnuClearance",
     "frmClear",
     {{"TxtValeur(0)", "70"}, {"TxtValeur(1)", "60"}, {"TxtValeur(2)", "10"}},
     {"Option1(1)", "Option1(0)", "Option1(1)"},
     {"TxtClear"},
     {" 63.63"}},
    {"Nicotine",
     "mnuDépendance",
     "frmDepend",
     {},
     {"Option1(2)", "Option2(1)", "Option3(0)", "Option4(1)", "Option5(1)", "Option6(0)",
      "Option7(1)", "Option8(1)", "Option1(0)"},
     {"txtResultat"},
     {" 5"}},
    {"Memory",
     "mnuMMS",
     "frmMMSE",
     {},
     memoryItems(),
     {"txtResultat", "Command1"},
     {" 14", "enabled"}},
    {"FiltrationRate",
     "mnuDFG",
     "frmDFG",
     {{"txtValeur(0)", "50"}, {"txtValeur(1)", "80"}},
     {"Option1(0)", "Option2(1)", "Option1(1)", "Option2(0)"},
     {"txtCKD2009", "txtStade2009", "txtCKD2021", "txtStade2021"},
     {"74 ml/min/1,73 m²", "G2", "77 ml/min/1,73 m²", "G2"}},
};

class OptionParity : public testing_support::MainWindowFixture,
                     public ::testing::WithParamInterface<std::tuple<ParityRow, Way>>
{
protected:
    // What the window shows after each option chosen, from a freshly opened window.
    std::vector<QStringList> choose(const ParityRow &row, Way way)
    {
        ChildWindow *window = openFromMenu(QString::fromUtf8(row.action),
                                           QString::fromUtf8(row.window));
        EXPECT_NE(window, nullptr);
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
            case Way::SetChecked:
                option->setChecked(true);
                break;
            }
            EXPECT_TRUE(option->isChecked()) << name.toStdString() << " not chosen";
            seen.push_back(shown(window, row.shown));
        }
        return seen;
    }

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
    ASSERT_EQ(clicked.size(), size_t(row.options.size()));
    EXPECT_EQ(clicked.back(), row.atEnd);
    EXPECT_EQ(choose(row, way), clicked);
}

INSTANTIATE_TEST_SUITE_P(Windows, OptionParity,
                         ::testing::Combine(::testing::ValuesIn(Rows),
                                            ::testing::Values(Way::ScreenReader, Way::SetChecked)),
                         [](const ::testing::TestParamInfo<std::tuple<ParityRow, Way>> &info) {
                             const Way way = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name)
                                    + (way == Way::ScreenReader ? "_ScreenReader" : "_SetChecked");
                         });

} // namespace
