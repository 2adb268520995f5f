#include "sound/lazysoundoutput.h"
#include "sound/soundmodule.h"
#include "sound/systembeepoutput.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/processmap.h"
#include "tests/common/windowinput.h"
#include "tools/ruffier/frmruffier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

using testing_support::mapped;

#ifdef Q_OS_WIN
const QString Multimedia = QStringLiteral("Qt6Multimedia");
#else
const QString Multimedia = QStringLiteral("libQt6Multimedia");
#endif
const QString Pulse = QStringLiteral("libpulse");
const QString Module = QStringLiteral(NORVANE_SOUND_MODULE_FILE);

using SoundOnFirstRun = testing_support::MainWindowFixture;

// In one case, in this order: whatever loaded the module before would hide the first half.
TEST_F(SoundOnFirstRun, AudioLibrariesAreLoadedByTheFirstRunNotAtStartUp)
{
    ASSERT_TRUE(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(Module)));
    for (const QString &library : {Multimedia, Pulse, Module})
        EXPECT_FALSE(mapped(library)) << "at start-up: " << library.toStdString();

    QWidget *window = openFromMenu(QStringLiteral("mnuRuffier"), QStringLiteral("frmRuffier"));
    ASSERT_NE(window, nullptr);
    for (const QString &library : {Multimedia, Module})
        EXPECT_FALSE(mapped(library)) << "window open: " << library.toStdString();

    auto *command1 = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    ASSERT_NE(command1, nullptr);
    testing_support::clickThroughWindow(command1);
    ASSERT_EQ(command1->text(), QStringLiteral("Stop"));
    for (const QString &library : {Multimedia, Module})
        EXPECT_TRUE(mapped(library)) << "run started: " << library.toStdString();
    testing_support::clickThroughWindow(command1);
}

// A module that cannot serve: where it should be, nothing, something else, or a library of
// another contract.
enum class Stand { Missing, NotALibrary, AnotherContract };

struct StandRow
{
    const char *name;
    Stand stand;
    const char *said; // in the log line that says why
};

class SoundModuleStandIn : public testing_support::MainWindowFixture,
                           public ::testing::WithParamInterface<StandRow>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        switch (GetParam().stand) {
        case Stand::Missing:
            path = folder.filePath(Module);
            break;
        case Stand::NotALibrary: {
            path = folder.filePath(Module);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("Ding\r\n");
            break;
        }
        case Stand::AnotherContract:
            path = QStringLiteral(NORVANE_OTHER_MODULE_PATH);
            ASSERT_TRUE(QFileInfo::exists(path));
            break;
        }
        module = std::make_unique<SoundModule>(path);
        MainWindowFixture::SetUp();
    }

    QTemporaryDir folder;
    QString path;
    std::unique_ptr<SoundModule> module;
};

QStringList moduleLog;

void keepModuleLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArrayView(context.category) == "norvane.module")
        moduleLog.append(message);
}

// What the module is, said once however often it is asked for an output.
TEST_P(SoundModuleStandIn, GivesNoOutputAndSaysWhyOnce)
{
    moduleLog.clear();
    qInstallMessageHandler(keepModuleLog);
    EXPECT_EQ(module->create(SoundDevice::SoundCard), nullptr);
    EXPECT_EQ(module->create(SoundDevice::Speaker), nullptr);
    EXPECT_EQ(module->create(SoundDevice::SoundCard), nullptr);
    qInstallMessageHandler(nullptr);
    ASSERT_EQ(moduleLog.size(), 1) << moduleLog.join('\n').toStdString();
    EXPECT_EQ(moduleLog.first(), module->errorString());
    EXPECT_TRUE(moduleLog.first().contains(QString::fromUtf8(GetParam().said)))
        << moduleLog.first().toStdString();
    EXPECT_FALSE(moduleLog.first().contains("Erreur inconnue"));
}

// The window over such a module: a whole run on either output, as without a sound device.
TEST_P(SoundModuleStandIn, RunsEndAsUsualOnEitherOutput)
{
    main->registerTool(QStringLiteral("frmRuffier"), [this](ExplanationWindows &e) {
        MetronomeSetup setup;
        setup.soundCard = std::make_unique<LazySoundOutput>(*module, SoundDevice::SoundCard);
        setup.speaker = std::make_unique<LazySoundOutput>(*module, SoundDevice::Speaker);
        setup.period = 2ms;
        return new FrmRuffier(e, std::move(setup));
    });
    auto *window = qobject_cast<FrmRuffier *>(
        openFromMenu(QStringLiteral("mnuRuffier"), QStringLiteral("frmRuffier")));
    ASSERT_NE(window, nullptr);
    auto *command1 = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    for (const char *option : {"Option1", "Option2"}) {
        SCOPED_TRACE(option);
        testing_support::clickOption(window->findChild<QRadioButton *>(option));
        testing_support::clickThroughWindow(command1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->metronome().isRunning(); }, 20000));
        EXPECT_EQ(window->metronome().Compteur(), 30);
        EXPECT_EQ(command1->text(), QStringLiteral("Démarrer"));
    }
    EXPECT_FALSE(mapped(Multimedia));
}

INSTANTIATE_TEST_SUITE_P(Stands, SoundModuleStandIn,
                         ::testing::Values(StandRow{"Missing", Stand::Missing, "absent"},
                                           StandRow{"NotALibrary", Stand::NotALibrary,
                                                    "ce n'est pas une bibliothèque"},
                                           StandRow{"AnotherContract", Stand::AnotherContract,
                                                    "il n'offre pas le point d'entrée "
                                                    "norvaneSoundOutputV3"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The PC speaker without the module.
TEST(SystemBeepOutput, ABeepPerBeatThenTwentyOneAfterTheOtherForTheEndSignal)
{
    int beeps = 0;
    SystemBeepOutput output([&] { ++beeps; });
    output.prepare();
    output.beat();
    EXPECT_EQ(beeps, 1);
    output.endSignal();
    output.release();
    EXPECT_EQ(beeps, 1) << "the end signal's beeps came at once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return beeps == 21; }, 5000)) << beeps;
    QTest::qWait(300);
    EXPECT_EQ(beeps, 21);
}

TEST(SystemBeepOutput, ANewRunSilencesTheEndSignal)
{
    int beeps = 0;
    SystemBeepOutput output([&] { ++beeps; });
    output.endSignal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return beeps >= 2; }, 2000));
    output.prepare();
    const int silencedAt = beeps;
    QTest::qWait(400);
    EXPECT_EQ(beeps, silencedAt);
}

} // namespace
