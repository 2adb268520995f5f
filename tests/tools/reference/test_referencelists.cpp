#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/windowinput.h"
#include "tests/tools/reference/datadir.h"
#include "tools/reference/frmconv.h"
#include "tools/reference/frmdopage.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

// The two lists of the reference windows, as a screen reader reads them and as a mouse and
// the keyboard work them.
namespace {

using testing_support::PrintTo;

using reference_test::DataDir;
using reference_test::fileBytes;

struct ListWindow
{
    const char *name;
    const char *action;
    const char *window;
    const char *file;
    QStringList lines;   // a file of three entries, with room below the last one in the list
    const char *shows;   // the box that shows what the chosen entry holds
    const char *typedIn; // a box the user types into once an entry is chosen, or none
    ChildWindow *(*make)(ExplanationWindows &, const QString &folder);
};

const ListWindow Windows[] = {
    {"Medicines",
     "mnuDopage",
     "frmDopage",
     "DOPAGE.TXT",
     {"Mise à Jour :  Mars 2027", "----", "Actifed (J)", "pseudoéphédrine", "Bétaxolol (J)",
      "bétaxolol; timolol", "Coltramyl", "thiocolchicoside"},
     "txtSubst",
     nullptr,
     [](ExplanationWindows &e, const QString &folder) -> ChildWindow * {
         return new FrmDopage(e, folder);
     }},
    {"Measurements",
     "mnuConversions",
     "frmConv",
     "Conv.txt",
     {"Glucose", "g/l", "mmol/l", "5.55", "Urée", "g/l", "mmol/l", "16.6", "Calcium", "mg/l",
      "mmol/l", "0.025"},
     "Label1",
     "Text1",
     [](ExplanationWindows &e, const QString &folder) -> ChildWindow * {
         return new FrmConv(e, folder);
     }},
};

class ReferenceList : public testing_support::MainWindowFixture
{
protected:
    // Opens the window on the given file, or on the sample file beside the program.
    void open(const ListWindow &row, bool ownFile)
    {
        if (ownFile) {
            dir.write(QString::fromUtf8(row.file), fileBytes(row.lines));
            main->registerTool(QString::fromUtf8(row.window),
                               [make = row.make, folder = dir.path()](ExplanationWindows &e) {
                                   return make(e, folder);
                               });
        }
        window = openFromMenu(QString::fromUtf8(row.action), QString::fromUtf8(row.window));
        ASSERT_NE(window, nullptr);
        list = window->findChild<QListView *>("List1(0)");
        ASSERT_NE(list, nullptr);
    }

    QRect entry(int row) const { return list->visualRect(list->model()->index(row, 0)); }
    void clickList(const QPoint &at, Qt::KeyboardModifiers keys = {}) const
    {
        testing_support::clickThroughWindow(list->viewport(), at, keys);
    }
    int chosen() const
    {
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        return selected.size() == 1 ? selected.first().row() : -int(selected.size()) - 1;
    }
    QString text(const char *name) const
    {
        QWidget *w = window->findChild<QWidget *>(QString::fromUtf8(name));
        if (auto *edit = qobject_cast<QPlainTextEdit *>(w))
            return edit->toPlainText();
        return w ? w->property("text").toString() : QString();
    }

    DataDir dir;
    ChildWindow *window = nullptr;
    QListView *list = nullptr;
};

class ListReading : public ReferenceList, public ::testing::WithParamInterface<ListWindow>
{};

// The hidden lists beside the shown one are storage: a screen reader reads the shown entries,
// each once and under its own name.
TEST_P(ListReading, AScreenReaderFindsTheShownEntriesOnly)
{
    ASSERT_NO_FATAL_FAILURE(open(GetParam(), false));
    const int entries = list->model()->rowCount();
    ASSERT_GT(entries, 10);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->childCount(), entries);
    ASSERT_NE(accessible->tableInterface(), nullptr);
    EXPECT_EQ(accessible->tableInterface()->columnCount(), 1);
    for (int row = 0; row < std::min(entries, accessible->childCount()); ++row) {
        EXPECT_EQ(accessible->child(row)->text(QAccessible::Name),
                  list->model()->index(row, list->modelColumn()).data().toString())
            << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ListReading, ::testing::ValuesIn(Windows),
                         [](const auto &info) { return std::string(info.param.name); });

// What the user does to a list whose second entry is chosen, and which must leave it chosen.
enum class Gesture { CtrlClickOnChosen, ClickBelowLastEntry, CtrlSpaceOnChosen, ClickOnChosen };
const char *const GestureNames[] = {"CtrlClickOnChosen", "ClickBelowLastEntry", "CtrlSpaceOnChosen",
                                    "ClickOnChosen"};

class ChosenEntry : public ReferenceList,
                    public ::testing::WithParamInterface<std::tuple<ListWindow, Gesture>>
{};

TEST_P(ChosenEntry, StaysChosenWithWhatItShows)
{
    const auto &[row, gesture] = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(row, true));
    ASSERT_EQ(list->model()->rowCount(), 3);
    clickList(entry(1).center());
    ASSERT_EQ(chosen(), 1);
    if (row.typedIn) {
        auto *box = window->findChild<QLineEdit *>(QString::fromUtf8(row.typedIn));
        box->setFocus();
        QTest::keyClicks(box, "12");
        list->setFocus();
    }
    const QString shown = text(row.shows);
    const QString typed = row.typedIn ? text(row.typedIn) : QString();
    ASSERT_FALSE(shown.isEmpty());

    switch (gesture) {
    case Gesture::CtrlClickOnChosen:
        clickList(entry(1).center(), Qt::ControlModifier);
        break;
    case Gesture::ClickBelowLastEntry: {
        const QPoint below(entry(2).center().x(), entry(2).bottom() + entry(2).height());
        ASSERT_LT(below.y(), list->viewport()->height()) << "room below the last entry";
        ASSERT_FALSE(list->indexAt(below).isValid());
        clickList(below);
        break;
    }
    case Gesture::CtrlSpaceOnChosen:
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        break;
    case Gesture::ClickOnChosen:
        clickList(entry(1).center());
        break;
    }
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(text(row.shows), shown);
    if (row.typedIn)
        EXPECT_EQ(text(row.typedIn), typed) << "a typed value stays";

    // A later click on the same entry still changes nothing.
    clickList(entry(1).center());
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(text(row.shows), shown);
    if (row.typedIn)
        EXPECT_EQ(text(row.typedIn), typed);

    // Another entry is chosen as always.
    clickList(entry(2).center(), Qt::ControlModifier);
    EXPECT_EQ(chosen(), 2);
    EXPECT_NE(text(row.shows), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ChosenEntry,
    ::testing::Combine(::testing::ValuesIn(Windows),
                       ::testing::Values(Gesture::CtrlClickOnChosen, Gesture::ClickBelowLastEntry,
                                         Gesture::CtrlSpaceOnChosen, Gesture::ClickOnChosen)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_"
               + GestureNames[int(std::get<1>(info.param))];
    });

} // namespace
