/*
 * Checks programDirectory() against Qt's own answer and findFileNoCase() against real files. Each
 * lookup test fills its own temporary folder, which goes away with its QTemporaryDir object, so
 * one test's files cannot answer another's lookup.
 */
#include "engine/programdir.h"
#include "tests/common/coreprinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE returns from the function it stands in, so this helper has to return void, and a
// failed open ends the helper but not the test that called it.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(ProgramDirectory, IsTheExecutablesFolder)
{
    EXPECT_EQ(programDirectory(), QCoreApplication::applicationDirPath());
}

class FindFileNoCase : public ::testing::TestWithParam<const char *>
{};

TEST_P(FindFileNoCase, MatchesAnySpellingOfTheName)
{
    QTemporaryDir dir;
    touch(dir.filePath(QString::fromUtf8(GetParam())));
    // Mixed spellings are stored too, so on a case-sensitive file system a lookup that merely
    // lowers or raises the asked name misses DoPaGe.TxT.
    for (const char *asked : {"DOPAGE.TXT", "Dopage.txt", "dopage.txt"}) {
        const auto found = findFileNoCase(dir.path(), QString::fromUtf8(asked));
        ASSERT_TRUE(found) << asked;
        const QString stored = dir.filePath(QString::fromUtf8(GetParam()));
#ifdef Q_OS_WIN
        // Windows' file system ignores case itself: the name asked for opens the stored file.
        EXPECT_TRUE(QFileInfo(*found) == QFileInfo(stored)) << found->toStdString();
#else
        EXPECT_EQ(*found, stored);
#endif
    }
}

INSTANTIATE_TEST_SUITE_P(StoredAs, FindFileNoCase,
                         ::testing::Values("DOPAGE.TXT", "Dopage.txt", "dopage.txt", "DoPaGe.TxT"));

TEST(FindFileNoCaseMisses, NothingOrSomethingElse)
{
    QTemporaryDir dir;
    touch(dir.filePath("Conv.txt"));
    EXPECT_FALSE(findFileNoCase(dir.path(), "Dopage.txt"));
    EXPECT_FALSE(findFileNoCase(dir.path(), ""));
    // Conv.txt does exist in the folder itself, so this fails a lookup that drops the "../" and
    // matches the bare name.
    EXPECT_FALSE(findFileNoCase(dir.path(), "../Conv.txt"));
    EXPECT_FALSE(findFileNoCase(dir.filePath("missing"), "Conv.txt"));
}

TEST(FindFileNoCaseMisses, ExactSpellingWinsOverOthers)
{
    QTemporaryDir dir;
    touch(dir.filePath("bell.wav"));
    touch(dir.filePath("BELL.WAV"));
    EXPECT_EQ(*findFileNoCase(dir.path(), "BELL.WAV"), dir.filePath("BELL.WAV"));
    EXPECT_EQ(*findFileNoCase(dir.path(), "bell.wav"), dir.filePath("bell.wav"));
}

} // namespace
