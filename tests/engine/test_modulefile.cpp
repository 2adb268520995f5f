#include "engine/modulefile.h"
#include "tests/common/coreprinters.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// What the loader of another system maps: a module of the Windows build (PE) is checked as the
// Linux one is, by what its headers promise.

namespace {

void put(QByteArray &bytes, qsizetype at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xff);
}

// A PE library for x86-64 with one section of 512 bytes at 512: 1 024 bytes in all.
QByteArray peLibrary(quint16 machine = 0x8664)
{
    QByteArray bytes(1024, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    put(bytes, 0x3c, 0x40, 4);
    bytes.replace(0x40, 4, QByteArray("PE\0\0", 4));
    const qsizetype coff = 0x44;
    put(bytes, coff, machine, 2);
    put(bytes, coff + 2, 1, 2);     // sections
    put(bytes, coff + 16, 0xf0, 2); // optional header
    const qsizetype section = coff + 20 + 0xf0;
    put(bytes, section + 16, 512, 4); // raw size
    put(bytes, section + 20, 512, 4); // raw offset
    return bytes;
}

struct PeRow
{
    const char *name;
    QByteArray bytes;
    const char *said; // empty: the file is whole
};

using testing_support::PrintTo;

class PeModule : public ::testing::TestWithParam<PeRow>
{};

TEST_P(PeModule, IsWholeOrSaysWhatIsWrong)
{
    const PeRow &row = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("norvane_sound.dll"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(row.bytes);
    file.close();
    // Noted as it is written: what is checked here is what the headers promise.
    QFile digest(modulefile::digestPath(path));
    ASSERT_TRUE(digest.open(QIODevice::WriteOnly));
    digest.write(QCryptographicHash::hash(row.bytes, QCryptographicHash::Sha256).toHex()
                 + "  norvane_sound.dll\n");
    digest.close();
    const QString problem = modulefile::problem(path);
    if (QByteArrayView(row.said).isEmpty())
        EXPECT_EQ(problem, QString());
    else
        EXPECT_TRUE(problem.contains(QString::fromUtf8(row.said))) << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, PeModule,
    ::testing::Values(PeRow{"Whole", peLibrary(), ""},
                      PeRow{"CutInItsSection", peLibrary().first(700),
                            "il fait 700 octets, ses en-têtes en annoncent 1024"},
                      PeRow{"CutInItsHeaders", peLibrary().first(0x50), "en-têtes mêmes"},
                      PeRow{"For32BitWindows", peLibrary(0x14c), "autre machine (numéro 14c)"}),
    testing_support::rowName<PeRow>);

} // namespace
