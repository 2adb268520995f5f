#include "datafiles/recordmodel.h"
#include "explain/explanationwindows.h"
#include "forms/childwindow.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/windowinput.h"
#include "tests/datafiles/datadir.h"
#include "tools/conversion/conversiontexts.h"
#include "tools/conversion/frmconv.h"
#include "tools/doping/dopingtexts.h"
#include "tools/doping/frmdopage.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <tuple>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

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
    int entryLines;                  // the lines an entry takes
    const Explanation *instructions; // what the window writes into the explanation window
    const char *tooLong; // what the instructions say first of a list that stops at its limit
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
     },
     2,
     &DopageModeEmploi,
     "DOPAGE.TXT est trop long\u00A0: la liste s'arrête à 100\u00A0000 médicaments ou à "
     "1\u00A0000\u00A0000 de lignes, la suite du fichier n'est pas lue."},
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
     },
     4,
     &ConvModeEmploi,
     "Conv.txt est trop long\u00A0: la liste s'arrête à 100\u00A0000 dosages ou à "
     "1\u00A0000\u00A0000 de lignes, la suite du fichier n'est pas lue."},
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

// A file as large as the reader accepts, of a kind that a damaged file or one that is not ours
// may be: more entries than a list takes, the rest of it a hole of zeros; or an entry whose
// first line holds nearly all of it.
enum class LargeFile { EntriesPastTheLimit, OneHugeLine };
const char *const LargeFileNames[] = {"EntriesPastTheLimit", "OneHugeLine"};

void PrintTo(LargeFile kind, std::ostream *os)
{
    *os << LargeFileNames[int(kind)];
}
constexpr qint64 LargeFileSize = qint64(250) * 1024 * 1024;

// The address space that the window may take in all: a program that reads such a file whole, or
// one of its lines whole, cannot open it within this.
constexpr quint64 AddressSpace = quint64(300) * 1000 * 1000;

class LimitedMemory : public ReferenceList,
                      public ::testing::WithParamInterface<std::tuple<ListWindow, LargeFile>>
{
protected:
    // Writes the file; the hole costs no disk space and reads fast.
    void writeLargeFile(const ListWindow &row, LargeFile kind) const
    {
        QFile file(dir.filePath(QString::fromUtf8(row.file)));
        if (!file.open(QIODevice::WriteOnly))
            fail("the data file cannot be written");
        const QByteArray entries = fileBytes(row.lines);
        if (kind == LargeFile::EntriesPastTheLimit) {
            // Three entries each time.
            file.write(entries.repeated(DataFile::MaxEntries / 3 + 1));
            file.resize(LargeFileSize);
            return;
        }
        file.write("A" + QByteArray(3000, 'x'));
        file.resize(LargeFileSize);
        file.seek(LargeFileSize);
        file.write("\r\n" + QByteArray("x\r\n").repeated(row.entryLines - 1) + entries);
    }

    // What the window shows: its entries, the first of them, the instructions' first line.
    QString outcome() const
    {
        QString first;
        if (list->model()->rowCount() > 0)
            first = list->model()->index(0, 0).data().toString();
        ChildWindow *info = main->explanations().window(ExplanationWindows::Window::Info);
        auto *text = info ? info->findChild<QLabel *>("lblInfo") : nullptr;
        return QStringLiteral("%1 entries, the first %2; instructions: %3")
            .arg(list->model()->rowCount())
            .arg(first)
            .arg(text ? text->text().section('\n', 0, 0) : QStringLiteral("none"));
    }

    // Opens the window on the file under the limit, and ends the process: with 0 when it shows
    // what is expected.
    [[noreturn]] void openUnderTheLimit(const ListWindow &row, LargeFile kind,
                                        const QString &expected)
    {
        writeLargeFile(row, kind);
        main->registerTool(QString::fromUtf8(row.window),
                           [make = row.make, folder = dir.path()](ExplanationWindows &e) {
                               return make(e, folder);
                           });
#ifdef Q_OS_WIN
        fail("no address-space limit on Windows");
#else
        const rlimit limit{rlim_t(AddressSpace), rlim_t(AddressSpace)};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            fail("the address space cannot be limited");
#endif
        window = openFromMenu(QString::fromUtf8(row.action), QString::fromUtf8(row.window));
        list = window ? window->findChild<QListView *>("List1(0)") : nullptr;
        if (!list)
            fail("the window did not open");
        const QString shown = outcome();
        if (shown != expected) {
            std::fprintf(stderr, "the window shows %s\nexpected %s\n", qPrintable(shown),
                         qPrintable(expected));
            fail("the window does not show what it should");
        }
        std::_Exit(0);
    }

    [[noreturn]] static void fail(const char *why)
    {
        std::fprintf(stderr, "%s\n", why);
        std::fflush(stderr);
        std::_Exit(1);
    }
};

// The window opens on the largest file the reader accepts within a few hundred megabytes, the
// list stopped at its limit with the instructions saying so, or the huge line cut as every long
// line is. The window is opened in a child process whose address space is limited.
TEST_P(LimitedMemory, OpensTheLargestFilesWithinAFewHundredMegabytes)
{
#if defined(Q_OS_WIN)
    GTEST_SKIP() << "no address-space limit on Windows";
#elif defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: no limit can hold";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: no limit can hold";
#endif
#endif
#if GTEST_HAS_DEATH_TEST
    const auto &[row, kind] = GetParam();
    const QString expected
        = kind == LargeFile::EntriesPastTheLimit
              ? QStringLiteral("%1 entries, the first %2; instructions: %3")
                    .arg(DataFile::MaxEntries)
                    .arg(row.window == QLatin1String("frmDopage") ? "Actifed (J)" : "Glucose",
                         QString::fromUtf8(row.tooLong))
              : QStringLiteral("4 entries, the first A%1\u2026; instructions: %2")
                    .arg(QString(MaxShownLength - 1, 'x'), row.instructions->lines.value(0));
    // The child starts afresh: a process of its own, not a copy of this one with its threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openUnderTheLimit(row, kind, expected), ::testing::ExitedWithCode(0), "");
#endif
}

INSTANTIATE_TEST_SUITE_P(Files, LimitedMemory,
                         ::testing::Combine(::testing::ValuesIn(Windows),
                                            ::testing::Values(LargeFile::EntriesPastTheLimit,
                                                              LargeFile::OneHugeLine)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_"
                                    + LargeFileNames[int(std::get<1>(info.param))];
                         });

} // namespace
