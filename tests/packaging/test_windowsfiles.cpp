/*
 * Checks the Windows resources of the built program and its two modules, which must lie in the
 * folder of the running test. The parameterised test loads a file's version resource into one
 * buffer, then compares its binary numbers and its strings with NORVANE_VERSION and the file's row
 * in the table. A separate test reads the program's manifest as text, without running the program.
 * On other systems both tests are skipped.
 */
#include "tests/common/coreprinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <QRegularExpression>

#include <vector>
#include <windows.h>
#endif

// What Windows reads from the program's files before it runs them: each file's version
// resource, in French, with the project's version, and the program's manifest.
namespace {

using testing_support::PrintTo;

struct WindowsFile
{
    // Ends the test's name, so it must be unique in the table and hold only ASCII letters, digits
    // and underscores.
    const char *name;
    const char *file;
    const char *description;
};

class WindowsFiles : public ::testing::TestWithParam<WindowsFile>
{};

#ifdef Q_OS_WIN
QString versionValue(const std::vector<char> &info, const QString &name)
{
    void *value = nullptr;
    UINT length = 0;
    // The strings are looked up in one table only, 040C for French (France) and 04B0 for Unicode;
    // a resource filed under another language gives an empty string.
    const std::wstring path = (QStringLiteral("\\StringFileInfo\\040C04B0\\") + name).toStdWString();
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0)
        return QString();
    // The length counts the closing null: "Norvane" comes back as 8, and 7 characters are kept.
    // The value lies inside info, and the QString takes its own copy.
    return QString::fromWCharArray(static_cast<const wchar_t *>(value), int(length) - 1);
}
#endif

TEST_P(WindowsFiles, SayWhatTheyAreAndTheirVersionInFrench)
{
#ifndef Q_OS_WIN
    GTEST_SKIP() << "version resources are in the Windows build's files only";
#else
    const WindowsFile &row = GetParam();
    const std::wstring path = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QString::fromUtf8(row.file))
                                  .toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << row.file << " has no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    // The pointer received here leads into info, so the buffer must outlive every use of it.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    const QStringList parts = QStringLiteral(NORVANE_VERSION).split(QLatin1Char('.'));
    // Each 32-bit field packs two numbers: version 1.4.2 gives 0x00010004, whose high word is 1
    // and low word 4.
    EXPECT_EQ(HIWORD(fixed->dwProductVersionMS), parts.value(0).toUInt());
    EXPECT_EQ(LOWORD(fixed->dwProductVersionMS), parts.value(1).toUInt());
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), parts.value(0).toUInt());

    EXPECT_EQ(versionValue(info, "ProductName"), "Norvane");
    EXPECT_EQ(versionValue(info, "ProductVersion"), NORVANE_VERSION);
    EXPECT_EQ(versionValue(info, "FileVersion"), NORVANE_VERSION);
    EXPECT_EQ(versionValue(info, "CompanyName"), "Les auteurs de Norvane");
    EXPECT_EQ(versionValue(info, "FileDescription"), QString::fromUtf8(row.description));
    EXPECT_EQ(versionValue(info, "OriginalFilename"), row.file);
    EXPECT_TRUE(versionValue(info, "LegalCopyright").startsWith(QStringLiteral("©")));
#endif
}

const WindowsFile Files[] = {
    {"program", "norvane.exe", "Norvane\u00a0: outils de calcul pour le médecin"},
    {"sound_module", "libnorvane_sound.dll", "Norvane\u00a0: sons du métronome"},
    {"print_module", "libnorvane_printqueue.dll", "Norvane\u00a0: impression du compte rendu"},
};

INSTANTIATE_TEST_SUITE_P(Build, WindowsFiles, ::testing::ValuesIn(Files),
                         [](const ::testing::TestParamInfo<WindowsFile> &info) {
                             return std::string(info.param.name);
                         });

TEST(WindowsProgram, ManifestAsksForWindows10And11AndScalesPerScreen)
{
#ifndef Q_OS_WIN
    GTEST_SKIP() << "the manifest is in the Windows build's program only";
#else
    const std::wstring path = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("norvane.exe"))
                                  .toStdWString();
    // Mapped as data, the program runs no code here; the handle serves only to find resources.
    const HMODULE program = LoadLibraryExW(path.c_str(), nullptr,
                                           LOAD_LIBRARY_AS_DATAFILE
                                               | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr);
    const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "no manifest";
    const auto *bytes = static_cast<const char *>(LockResource(LoadResource(program, found)));
    // The resource has no promised closing null, so its size is passed. The text is copied before
    // FreeLibrary unmaps the bytes.
    const QString manifest = QString::fromUtf8(bytes, int(SizeofResource(program, found)));
    FreeLibrary(program);
    // Windows 10 and 11 share one identifier.
    EXPECT_TRUE(manifest.contains("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"));
    EXPECT_TRUE(manifest.contains(QRegularExpression(">\\s*PerMonitorV2\\s*</dpiAwareness>")));
    EXPECT_TRUE(manifest.contains(QRegularExpression(">\\s*true/pm\\s*</dpiAware>")));
    EXPECT_TRUE(manifest.contains("level=\"asInvoker\""));
    EXPECT_TRUE(manifest.contains(QStringLiteral("version=\"%1").arg(NORVANE_VERSION)));
#endif
}

} // namespace
