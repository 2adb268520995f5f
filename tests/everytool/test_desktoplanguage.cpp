#include "engine/summary.h"
#include "forms/childwindow.h"
#include "printing/reportprinter.h"
#include "shell/mdiform1.h"
#include "tests/common/coreprinters.h"
#include "tests/common/filling.h"
#include "tests/common/locales.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/windowinput.h"
#include "tests/tools/mmse/mmse_test_support.h"
#include "tools/mmse/frmmmse.h"
#include "tools/ruffier/engine/ruffierreadings.h"
#include "tools/weight/engine/weightreadings.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// French physicians type "80,5" and read "31/12/2026" whatever the language of their desktop:
// the values they type and read are those of a French desktop under any other.

namespace {

using testing_support::LocaleGuard;
using testing_support::PrintTo;
using testing_support::rowName;

// Set for the copy of this program that runs under a desktop's language given by LANG and
// LC_ALL: the name Qt gives the system's locale there.
const char *const DesktopVariable = "NORVANE_TEST_DESKTOP";

// The desktop in another language this process runs under, pinned by nobody: the one of the copy
// started by DesktopInAnotherLanguage; on Windows, whose regional settings are the user
// account's and which LANG does not change, the account's own when it is not French. Empty
// where there is none.
QString unpinnedDesktop()
{
    if (qEnvironmentVariableIsSet(DesktopVariable))
        return qEnvironmentVariable(DesktopVariable);
#ifdef Q_OS_WIN
    if (QLocale::system().language() != QLocale::French)
        return QLocale::system().name();
#endif
    return QString();
}

#ifdef Q_OS_WIN
const char *const NoUnpinnedDesktop = "this Windows account is set to French";
#else
const char *const NoUnpinnedDesktop = "run by DesktopInAnotherLanguage, in a copy of this program";
#endif

const QDate Today(2026, 12, 23);

// The desktops the values are tried under; the French one gives the texts of the rows.
const std::pair<const char *, QLocale> Desktops[] = {
    {"fr_FR", QLocale(QLocale::French, QLocale::France)},
    {"C", QLocale::c()},
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany)},
};

struct Typed
{
    const char *control;
    const char *text;
};

struct FrenchValueRow
{
    const char *name;
    const char *action;
    const char *window;
    std::vector<Typed> typed;
    const char *enterIn;      // the field Enter is struck in once everything is typed, if any
    std::vector<Typed> shown; // result boxes and message line
    QStringList summary;      // the report copied from the menu; empty: there is none
};

class FrenchValuesFixture : public testing_support::MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main->setToday([] { return Today; });
    }

    // The row typed into its window as a person types it, then read as a person reads it.
    void check(const FrenchValueRow &row)
    {
        ChildWindow *window = openFromMenu(QString::fromUtf8(row.action),
                                           QString::fromUtf8(row.window));
        ASSERT_NE(window, nullptr);
        for (const Typed &typed : row.typed)
            testing_support::type(window, typed.control, QString::fromUtf8(typed.text));
        if (row.enterIn)
            testing_support::enterIn(window, row.enterIn);
        for (const Typed &shown : row.shown) {
            auto *control = window->findChild<QWidget *>(QString::fromUtf8(shown.control));
            ASSERT_NE(control, nullptr) << shown.control;
            const auto *box = qobject_cast<QLineEdit *>(control);
            const auto *label = qobject_cast<QLabel *>(control);
            EXPECT_EQ(box     ? box->text()
                      : label ? label->text()
                              : QString(),
                      QString::fromUtf8(shown.text))
                << shown.control;
        }

        auto *copy = main->findChild<QAction *>(QStringLiteral("mnuCopier"));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->isEnabled(), !row.summary.isEmpty());
        QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
        copy->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  row.summary.isEmpty() ? QStringLiteral("avant") : row.summary.join('\n'));
    }
};

class FrenchValues : public FrenchValuesFixture,
                     public ::testing::WithParamInterface<FrenchValueRow>
{};

TEST_P(FrenchValues, ReadAndShownUnderEveryDesktopAsUnderAFrenchOne)
{
    for (const auto &[name, locale] : Desktops) {
        SCOPED_TRACE(name);
        const LocaleGuard desktop(locale);
        ASSERT_NO_FATAL_FAILURE(check(GetParam()));
    }
}

// Inside the copy: the desktop is the one its environment gives, pinned by nobody.
class FrenchValuesOnThisDesktop : public FrenchValues
{
protected:
    void SetUp() override
    {
        const QString desktop = unpinnedDesktop();
        if (desktop.isEmpty())
            GTEST_SKIP() << NoUnpinnedDesktop;
        ASSERT_EQ(QLocale::system().name(), desktop);
        ASSERT_EQ(QLocale().name(), desktop);
        FrenchValues::SetUp();
    }
};

TEST_P(FrenchValuesOnThisDesktop, AreReadAndShownAsUnderAFrenchOne)
{
    check(GetParam());
}

const QString Ignored = QStringLiteral("saisi, décimale ignorée");
// The Ruffier indices read by the grid they name, and the summary's closing lines.
QString SportsGrid(const char16_t *reading)
{
    return QString::fromUtf16(reading) + QStringLiteral(" (barème usuel de médecine du sport)");
}
const QStringList RuffierSources = summary::sourceLines(ruffier::ruffierSources());
const QString RuffierUnguided = QStringLiteral(
    "Protocole\u00a0: trois pouls comptés sur 15 secondes, 30 flexions en 45 secondes, une minute "
    "de récupération assise\u00a0; épreuve non guidée par le programme");

const FrenchValueRow Rows[] = {
    {"WeightWholeNumbersTypedWithCommas",
     "mnuPoids",
     "frmPoids",
     {{"txtValeur(0)", "175,9"},
      {"txtValeur(2)", "80,5"},
      {"txtValeur(3)", "100,5"},
      {"txtValeur(4)", "40,5"}},
     nullptr,
     {{"txtLorentz", " 62.5"}, {"txtCreff", " 63.99"}, {"txtRTH", " 0.8"}},
     QStringList{"Poids et obésité - 23/12/2026",
                 "Femme, âge 40 ans (40,5 " + Ignored + "), taille 175 cm (175,9 " + Ignored
                     + "), tour de taille 80 cm (80,5 " + Ignored
                     + "), tour de hanches 100 cm (100,5 " + Ignored + ")",
                 "Poids idéal (Lorentz)\u00a0: 62,5 kg", "Poids idéal (Creff)\u00a0: 63,99 kg",
                 "Rapport taille / hanches\u00a0: 0,8, sous le seuil de risque métabolique (0,85 "
                 "chez la femme) (OMS 2008)"}
         + summary::sourceLines({weightSources()[0], weightSources()[1], weightSources()[3]})},
    // A point is no decimal separator of the French whole numbers, under any desktop: the
    // height is told unreadable, and nothing is computed from it.
    {"WeightWholeNumberTypedWithAPoint",
     "mnuPoids",
     "frmPoids",
     {{"txtValeur(0)", "175.9"}},
     nullptr,
     {{"txtLorentz", ""},
      {"lblMessage", "La taille doit être un nombre entier de centimètres, tel que 175."}},
     {}},
    {"RuffierCountsTypedWithCommas",
     "mnuRuffier",
     "frmRuffier",
     {{"Text1(0)", "18,5"}, {"Text1(1)", "30,2"}, {"Text1(2)", "24,7"}},
     "Text1(2)",
     {{"Text2(0)", "8,8"}, {"Text2(1)", "9,8"}, {"lblMessage", ""}},
     QStringList{"Epreuve de Ruffier - 23/12/2026", RuffierUnguided,
                 "Pouls sur 15 secondes\u00a0: 18 (18,5 " + Ignored + ") au repos, 30 (30,2 "
                     + Ignored + ") après l'effort, 24 (24,7 " + Ignored
                     + ") après une minute de récupération",
                 "Indice de Ruffier\u00a0: 8,8, " + SportsGrid(u"adaptation à l'effort moyenne"),
                 "Indice de Ruffier-Dickson\u00a0: 9,8, "
                     + SportsGrid(u"adaptation à l'effort très faible")}
         + RuffierSources},
    {"RuffierIndicesShownWithTheDecimalComma",
     "mnuRuffier",
     "frmRuffier",
     {{"Text1(0)", "18"}, {"Text1(1)", "30"}, {"Text1(2)", "22"}},
     "Text1(2)",
     {{"Text2(0)", "8"}, {"Text2(1)", "8,2"}, {"lblMessage", ""}},
     QStringList{
         "Epreuve de Ruffier - 23/12/2026", RuffierUnguided,
         "Pouls sur 15 secondes\u00a0: 18 au repos, 30 après l'effort, 22 après une minute de "
         "récupération",
         "Indice de Ruffier\u00a0: 8, " + SportsGrid(u"adaptation à l'effort moyenne"),
         "Indice de Ruffier-Dickson\u00a0: 8,2, " + SportsGrid(u"adaptation à l'effort très faible")}
         + RuffierSources},
    {"RuffierCountTypedWithAPoint",
     "mnuRuffier",
     "frmRuffier",
     {{"Text1(0)", "18"}, {"Text1(1)", "30"}, {"Text1(2)", "22.5"}},
     "Text1(2)",
     {{"Text2(0)", ""},
      {"Text2(1)", ""},
      {"lblMessage",
       "Pouls après récupération illisible\u00a0: tapez un nombre entier de pulsations."}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Table, FrenchValues, ::testing::ValuesIn(Rows), rowName<FrenchValueRow>);
INSTANTIATE_TEST_SUITE_P(Table, FrenchValuesOnThisDesktop, ::testing::ValuesIn(Rows),
                         rowName<FrenchValueRow>);

// --- The memory test's date ------------------------------------------------------------------

class FrenchDate : public testing_support::MainWindowFixture
{
protected:
    // The identity step as the examiner reaches it, with the date it fills in left alone, then
    // the sheet filled by "Imprime" and its PDF's name proposed (and declined: no printer here).
    void checkTodaysDate()
    {
        using namespace mmse_test;
        auto *window = qobject_cast<FrmMMSE *>(openFromMenu("mnuMMS", "frmMMSE"));
        ASSERT_NE(window, nullptr);
        QStringList proposals;
        window->setPrintChannel({[] { return false; },
                                 [&proposals](QWidget *, const QString &proposed) {
                                     proposals.append(proposed);
                                     return QString();
                                 }});
        const QDate today = QDate::currentDate();
        mark(window, marksWithScore(25));
        enterIdentity(window, {QStringLiteral("Durand"), QStringLiteral("Marie"), "Option4", {}});
        testing_support::clickThroughWindow(button(window, "cmdPrint"));
        if (QDate::currentDate() != today)
            GTEST_SKIP() << "midnight came while the test ran";

        const QString french = today.toString(QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(field(window, "txtDate")->text(), french);
        auto *dateLine = window->findChild<QLabel *>(QStringLiteral("lblDate"));
        ASSERT_NE(dateLine, nullptr);
        EXPECT_EQ(dateLine->text(), "le " + french);
        ASSERT_EQ(proposals.size(), 1);
        EXPECT_EQ(QFileInfo(proposals.first()).fileName(),
                  "MMSE Durand Marie " + today.toString(QStringLiteral("dd-MM-yyyy")) + ".pdf");
    }
};

// The French desktops write their dates differently (fr_BE 23/12/26, fr_CA 2026-12-23, fr_CH
// 23.12.26): the program keeps France's, the same as its copied reports, with the whole year a
// medical record wants.
TEST_F(FrenchDate, IsFilledInPrintedAndNamedAsUnderAFrenchDesktop)
{
    const QLocale desktops[] = {QLocale(QLocale::French, QLocale::France),
                                QLocale::c(),
                                QLocale(QLocale::English, QLocale::UnitedStates),
                                QLocale(QLocale::German, QLocale::Germany),
                                QLocale(QLocale::French, QLocale::Belgium),
                                QLocale(QLocale::French, QLocale::Canada),
                                QLocale(QLocale::French, QLocale::Switzerland)};
    for (const QLocale &desktop : desktops) {
        SCOPED_TRACE(desktop.name().toStdString());
        const LocaleGuard guard(desktop);
        ASSERT_NO_FATAL_FAILURE(checkTodaysDate());
    }
}

class FrenchDateOnThisDesktop : public FrenchDate
{
protected:
    void SetUp() override
    {
        const QString desktop = unpinnedDesktop();
        if (desktop.isEmpty())
            GTEST_SKIP() << NoUnpinnedDesktop;
        ASSERT_EQ(QLocale::system().name(), desktop);
        ASSERT_EQ(QLocale().name(), desktop);
        FrenchDate::SetUp();
    }
};

TEST_F(FrenchDateOnThisDesktop, IsFilledInPrintedAndNamedAsUnderAFrenchDesktop)
{
    checkTodaysDate();
}

// --- A desktop's language as the program gets it ---------------------------------------------

struct DesktopRow
{
    const char *name;
    const char *environment; // LANG and LC_ALL
    const char *locale;      // the system's locale Qt makes of it
};

class DesktopInAnotherLanguage : public ::testing::TestWithParam<DesktopRow>
{};

// A desktop's language reaches the C library and Qt's system locale through LANG and LC_ALL when
// the program starts, before anything could pin it: the tables above are run again in a copy of
// this program started so.
TEST_P(DesktopInAnotherLanguage, GivesTheFrenchValuesOfAFrenchDesktop)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its regional settings from the user's account, not from LANG: "
                    "the cases *OnThisDesktop run in the test's own process there";
#endif
    const DesktopRow &row = GetParam();
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LC_ALL"})
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(row.environment));
    for (const char *name : {"LANGUAGE", "LC_NUMERIC", "LC_TIME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QString::fromLatin1(DesktopVariable), QString::fromLatin1(row.locale));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=*OnThisDesktop*")});
    ASSERT_TRUE(copy.waitForFinished(120000));
    const std::string output = copy.readAll().toStdString();
    ASSERT_EQ(copy.exitStatus(), QProcess::NormalExit) << "killed by a signal\n" << output;
    EXPECT_EQ(copy.exitCode(), 0) << output;
    const std::string passed = "[  PASSED  ] " + std::to_string(std::size(Rows) + 1) + " tests.";
    EXPECT_NE(output.find(passed), std::string::npos) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Environments, DesktopInAnotherLanguage,
                         ::testing::Values(DesktopRow{"C", "C.UTF-8", "C"},
                                           DesktopRow{"English", "en_US.UTF-8", "en_US"},
                                           DesktopRow{"German", "de_DE.UTF-8", "de_DE"}),
                         rowName<DesktopRow>);

} // namespace
