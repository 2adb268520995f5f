#include "engine/modulefile.h"
#include "printing/reportprinter.h"
#include "tests/common/coreprinters.h"
#include "tests/common/mainwindowfixture.h"
#include "tests/common/typography.h"
#include "tests/common/windowinput.h"
#include "tests/printing/printmessages.h"
#include "tests/tools/mmse/mmse_test_support.h"
#include "tools/mmse/frmmmse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString SoundModuleFile = QStringLiteral(NORVANE_SOUND_MODULE_FILE);
const QString PrintModuleFile = QStringLiteral(NORVANE_PRINTQUEUE_MODULE_FILE);
// Set for the copy of this program that meets the damaged module.
const char *const DamagedVariable = "NORVANE_TEST_DAMAGED_MODULE";
const char *const SaidVariable = "NORVANE_TEST_MODULE_LOG";

QStringList moduleLog;

void keepModuleLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category) == "norvane.module")
        moduleLog.append(message);
}

// Inside the copy: the person starts the metronome on both outputs, then prints the memory
// test; the damaged module is the one the program falls back from.
class DamagedModuleInside : public testing_support::MainWindowFixture
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(DamagedVariable))
            GTEST_SKIP() << "run by DamagedModule, in a copy of this program";
        moduleLog.clear();
        qInstallMessageHandler(keepModuleLog);
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        if (qEnvironmentVariableIsSet(DamagedVariable)) {
            MainWindowFixture::TearDown();
            qInstallMessageHandler(nullptr);
        }
    }
};

TEST_F(DamagedModuleInside, TheMetronomeAndThePrintFallBackAndTheLogSaysWhyOnce)
{
    using namespace mmse_test;
    QWidget *ruffier = openFromMenu(QStringLiteral("mnuRuffier"), QStringLiteral("frmRuffier"));
    ASSERT_NE(ruffier, nullptr);
    auto *command1 = ruffier->findChild<QPushButton *>(QStringLiteral("Command1"));
    for (const char *option : {"Option1", "Option2"}) {
        SCOPED_TRACE(option);
        testing_support::clickOption(ruffier->findChild<QRadioButton *>(option));
        testing_support::clickThroughWindow(command1);
        EXPECT_EQ(command1->text(), QStringLiteral("Stop"));
        testing_support::clickThroughWindow(command1);
        EXPECT_EQ(command1->text(), QStringLiteral("Démarrer"));
    }

    auto *mmse = qobject_cast<FrmMMSE *>(openFromMenu("mnuMMS", "frmMMSE"));
    ASSERT_NE(mmse, nullptr);
    QTemporaryDir own;
    const QString pdf = own.filePath(QStringLiteral("test.pdf"));
    mmse->setPrintChannel(PrintChannel::system());
    mark(mmse, marksWithScore(25));
    enterIdentity(mmse, {QStringLiteral("Durand"), QStringLiteral("Marie"), "Option4", {}});
    // The save dialog, answered as a person would: its caption read, the whole path typed.
    QString caption;
    QTimer dialogs;
    dialogs.setInterval(20);
    QObject::connect(&dialogs, &QTimer::timeout, &dialogs, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogs.stop();
        caption = dialog->windowTitle();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(pdf);
        static_cast<QDialog *>(dialog)->accept(); // as its Save button does
    });
    dialogs.start();
    MessageAnswerer messages;
    QTest::mouseClick(button(mmse, "cmdPrint"), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    if (qEnvironmentVariable(DamagedVariable) == PrintModuleFile) {
        // Printing itself is missing, whatever the printers: the person is told why and what to
        // do, and the PDF is offered.
        ASSERT_EQ(messages.names(),
                  QStringList({QStringLiteral("printUnavailable"), QStringLiteral("pdfSaved")}));
        const QString told = messages.messages.first().text;
        EXPECT_TRUE(told.startsWith(QStringLiteral("L'impression n'est pas disponible\u00a0: le "
                                                   "fichier «\u00a0%1\u00a0» du programme est ")
                                        .arg(PrintModuleFile)))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("Réinstallez Norvane"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("enregistrer le test en PDF")))
            << told.toStdString();
        EXPECT_EQ(testing_support::frenchTypographyFaults(told), QStringList());
        EXPECT_FALSE(caption.contains(QStringLiteral("imprimante"))) << caption.toStdString();
    } else {
        // No print server answers there: there is no printer.
        EXPECT_EQ(messages.names(), QStringList{QStringLiteral("pdfSaved")});
        EXPECT_TRUE(caption.startsWith(QStringLiteral("Aucune imprimante")))
            << caption.toStdString();
    }

    ASSERT_EQ(moduleLog.size(), 1) << moduleLog.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(moduleLog.first().contains(qEnvironmentVariable(DamagedVariable)))
        << moduleLog.first().toStdString();
    EXPECT_TRUE(moduleLog.first().contains(qEnvironmentVariable(SaidVariable)))
        << moduleLog.first().toStdString();
}

// How the module beside the copy is damaged.
struct Damage
{
    const char *name;
    const QString *module;
    qint64 keptBytes;                 // the file cut to that size; 0: whole
    QList<QPair<qint64, char>> patch; // bytes overwritten
    const char *said;                 // in the log line
    // A section found in the module's own section table, whatever the build put where: its
    // first 64 bytes flipped, or with zeroedPage its first whole page of 4 096 bytes zeroed.
    const char *section = nullptr;
    bool zeroedPage = false;
    bool digestLeftBehind = false; // the module copied without the file of its digest
    bool removed = false;          // the file is not there at all
};

// The module's file damaged inside, its size unchanged.
const char *const Damaged = "n'est plus celle notée dans";

Damage flipped(const char *name, const QString *module, const char *section)
{
    return {name, module, 0, {}, Damaged, section};
}

Damage pageZeroed(const char *name, const QString *module, const char *section)
{
    return {name, module, 0, {}, Damaged, section, true};
}

// Whole, but copied alone: nothing tells that it still is.
Damage copiedAlone(const char *name, const QString *module)
{
    Damage row{name, module, 0, {}, ".sha256\u00a0», qui note son empreinte, est absent"};
    row.digestLeftBehind = true;
    return row;
}

Damage missing(const char *name, const QString *module)
{
    Damage row{name, module, 0, {}, "absent"};
    row.removed = true;
    return row;
}

quint64 number(const QByteArray &bytes, quint64 at, int size)
{
    const QByteArray read = bytes.mid(qsizetype(at), size);
    quint64 value = 0;
    for (qsizetype i = read.size() - 1; i >= 0; --i)
        value = value << 8 | quint8(read[i]);
    return value;
}

// Where a section lies in the file.
struct Place
{
    quint64 offset;
    quint64 size;
};

// The place of the named section, read from the section table of a 64-bit ELF or PE library;
// nullopt if there is none of that name.
std::optional<Place> sectionOf(const QByteArray &file, const QByteArray &name)
{
    if (file.startsWith("\x7f"
                        "ELF")) {
        const quint64 table = number(file, 40, 8);
        const quint64 entry = number(file, 58, 2);
        const quint64 names = number(file, table + number(file, 62, 2) * entry + 24, 8);
        for (quint64 i = 0; i < number(file, 60, 2); ++i) {
            const quint64 header = table + i * entry;
            const quint64 at = names + number(file, header, 4);
            if (file.mid(qsizetype(at), name.size() + 1) == name + '\0')
                return Place{number(file, header + 24, 8), number(file, header + 32, 8)};
        }
    } else {
        const quint64 coff = number(file, 0x3c, 4) + 4;
        const quint64 table = coff + 20 + number(file, coff + 16, 2);
        for (quint64 i = 0; i < number(file, coff + 2, 2); ++i) {
            const quint64 header = table + i * 40;
            if (file.mid(qsizetype(header), 8).split('\0').first() == name)
                return Place{number(file, header + 20, 4), number(file, header + 16, 4)};
        }
    }
    return std::nullopt;
}

using testing_support::PrintTo;

class DamagedModule : public ::testing::TestWithParam<Damage>
{};

// The program copied with its two modules into a folder of its own, one of them damaged, then
// run there: it must neither crash nor mislead.
TEST_P(DamagedModule, BesideACopyOfTheProgramIsRefusedAndTheProgramCarriesOn)
{
    const Damage &damage = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("norvane-copy"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program));
    const QDir built(QCoreApplication::applicationDirPath());
    for (const QString &module : {SoundModuleFile, PrintModuleFile}) {
        QString original = built.filePath(module);
        // The tests are built in folders of their own; the modules beside the program.
        if (!QFileInfo::exists(original))
            original = QDir(QStringLiteral(NORVANE_MODULE_DIR)).filePath(module);
        ASSERT_TRUE(QFile::copy(original, folder.filePath(module))) << original.toStdString();
        if (!damage.digestLeftBehind || module != *damage.module)
            ASSERT_TRUE(QFile::copy(modulefile::digestPath(original),
                                    modulefile::digestPath(folder.filePath(module))));
    }
    QFile damaged(folder.filePath(*damage.module));
    if (damage.removed) {
        ASSERT_TRUE(damaged.remove());
    } else {
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        ASSERT_GT(damaged.size(), damage.keptBytes);
    }
    if (damage.keptBytes > 0)
        ASSERT_TRUE(damaged.resize(damage.keptBytes));
    for (const auto &[at, byte] : damage.patch) {
        ASSERT_TRUE(damaged.seek(at));
        ASSERT_EQ(damaged.write(&byte, 1), 1);
    }
    if (damage.section) {
        ASSERT_TRUE(damaged.seek(0));
        QByteArray bytes = damaged.readAll();
        const auto section = sectionOf(bytes, damage.section);
        ASSERT_TRUE(section) << damage.section;
        const auto [offset, size] = *section;
        qsizetype from = qsizetype(offset);
        qsizetype length = qsizetype(std::min<quint64>(size, 64));
        if (damage.zeroedPage) {
            constexpr qsizetype Page = 4096;
            from = (from + Page - 1) / Page * Page;
            length = Page;
            ASSERT_LE(quint64(from + length), offset + size) << "no whole page in the section";
            bytes.replace(from, length, QByteArray(length, '\0'));
        } else {
            for (qsizetype i = from; i < from + length; ++i)
                bytes[i] = char(~bytes[i]);
        }
        ASSERT_TRUE(damaged.seek(0));
        ASSERT_EQ(damaged.write(bytes), bytes.size());
    }
    damaged.close();

    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(DamagedVariable), *damage.module);
    environment.insert(QString::fromLatin1(SaidVariable), QString::fromUtf8(damage.said));
    // No print server answers there: without its module or with it, there is no printer.
    environment.insert(QStringLiteral("CUPS_SERVER"), folder.filePath(QStringLiteral("no.sock")));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(program, {QStringLiteral("--gtest_filter=DamagedModuleInside.*")});
    ASSERT_TRUE(copy.waitForFinished(60000));
    const std::string output = copy.readAll().toStdString();
    ASSERT_EQ(copy.exitStatus(), QProcess::NormalExit) << "killed by a signal\n" << output;
    EXPECT_EQ(copy.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// The machine of the module's headers made a 64-bit ARM one: ELF's e_machine, or PE's Machine
// after its "PE\0\0" (MinGW writes that header at 0x80).
#ifdef Q_OS_WIN
const QList<QPair<qint64, char>> ForAnotherMachine = {{0x84, char(0x64)}, {0x85, char(0xaa)}};
#else
const QList<QPair<qint64, char>> ForAnotherMachine = {{18, char(183)}, {19, 0}};
#endif

// Sizes of interrupted copies: inside the headers, inside the code, past the code. Then
// damage inside the file, its size unchanged.
const std::vector<Damage> Damages
    = {Damage{"SoundCutTo1024", &SoundModuleFile, 1024, {}, "tronqué"},
       Damage{"SoundCutTo4096", &SoundModuleFile, 4096, {}, "tronqué"},
       Damage{"SoundCutTo20000", &SoundModuleFile, 20000, {}, "tronqué"},
       Damage{"SoundCutTo43000", &SoundModuleFile, 43000, {}, "tronqué"},
       Damage{"SoundCutTo40", &SoundModuleFile, 40, {}, "en-têtes mêmes"},
       Damage{"PrintCutTo4096", &PrintModuleFile, 4096, {}, "tronqué"},
       missing("PrintMissing", &PrintModuleFile),
       // The same file built for a 64-bit ARM machine.
       Damage{"SoundForAnotherMachine", &SoundModuleFile, 0, ForAnotherMachine, "autre machine"},
#ifdef Q_OS_WIN
       // What the loader reads: the exports, the imports, the relocations.
       flipped("SoundExportsFlipped", &SoundModuleFile, ".edata"),
       flipped("SoundImportsFlipped", &SoundModuleFile, ".idata"),
       flipped("SoundRelocationsFlipped", &SoundModuleFile, ".reloc"),
       flipped("SoundCodeFlipped", &SoundModuleFile, ".text"),
       pageZeroed("SoundCodePageZeroed", &SoundModuleFile, ".text"),
       flipped("PrintExportsFlipped", &PrintModuleFile, ".edata"),
       flipped("PrintImportsFlipped", &PrintModuleFile, ".idata"),
       flipped("PrintRelocationsFlipped", &PrintModuleFile, ".reloc"),
       flipped("PrintCodeFlipped", &PrintModuleFile, ".text"),
       pageZeroed("PrintCodePageZeroed", &PrintModuleFile, ".text"),
#else
       // What the loader reads: the symbols and their hash table, the dynamic section, the
       // calls to other libraries and the addresses they go to.
       flipped("SoundSymbolsFlipped", &SoundModuleFile, ".dynsym"),
       flipped("SoundSymbolHashFlipped", &SoundModuleFile, ".gnu.hash"),
       flipped("SoundDynamicFlipped", &SoundModuleFile, ".dynamic"),
       flipped("SoundPltFlipped", &SoundModuleFile, ".plt"),
       flipped("SoundGotPltFlipped", &SoundModuleFile, ".got.plt"),
       pageZeroed("SoundCodePageZeroed", &SoundModuleFile, ".text"),
       flipped("PrintSymbolsFlipped", &PrintModuleFile, ".dynsym"),
       flipped("PrintSymbolHashFlipped", &PrintModuleFile, ".gnu.hash"),
       flipped("PrintDynamicFlipped", &PrintModuleFile, ".dynamic"),
       flipped("PrintPltFlipped", &PrintModuleFile, ".plt"),
       flipped("PrintGotPltFlipped", &PrintModuleFile, ".got.plt"),
       pageZeroed("PrintCodePageZeroed", &PrintModuleFile, ".text"),
#endif
       copiedAlone("SoundWithoutItsDigest", &SoundModuleFile)};

INSTANTIATE_TEST_SUITE_P(Modules, DamagedModule, ::testing::ValuesIn(Damages),
                         testing_support::rowName<Damage>);

} // namespace
