#include "tools/mmse/engine/mmse.h"

#include "tests/common/coreprinters.h"

#include <gtest/gtest.h>

#include <string>

using mmse::Reponse;
using mmse::Reponses;

namespace {

Reponses filled(Reponse r)
{
    Reponses result;
    result.fill(r);
    return result;
}

TEST(MmseScore, NothingUntilTheThirtiethItemIsMarked)
{
    Reponses r = filled(Reponse::Vrai);
    r[17] = Reponse::Aucune;
    EXPECT_EQ(mmse::CompterReponses(r), 29);
    EXPECT_FALSE(mmse::CalculerScore(r).has_value());
    r[17] = Reponse::Faux;
    EXPECT_EQ(mmse::CompterReponses(r), 30);
    EXPECT_EQ(mmse::CalculerScore(r), 29);
}

TEST(MmseScore, CountsTheItemsMarkedTrue)
{
    EXPECT_EQ(mmse::CalculerScore(filled(Reponse::Faux)), 0);
    EXPECT_EQ(mmse::CalculerScore(filled(Reponse::Vrai)), 30);
    Reponses r = filled(Reponse::Faux);
    r[0] = r[29] = Reponse::Vrai;
    EXPECT_EQ(mmse::CalculerScore(r), 2);
    EXPECT_EQ(mmse::CompterReponses(Reponses{}), 0);
}

struct NameCase
{
    const char *name;
    const char *civilite;
    const char *prenom;
    const char *nom;
    const char *line;
};

class MmseNameLine : public ::testing::TestWithParam<NameCase>
{};

TEST_P(MmseNameLine, TitleFirstNameOneSpaceSurnameUntouched)
{
    const NameCase &c = GetParam();
    mmse::Report report;
    report.civilite = QString::fromUtf8(c.civilite);
    report.prenom = QString::fromUtf8(c.prenom);
    report.nom = QString::fromUtf8(c.nom);
    EXPECT_EQ(report.nameLine(), QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Names, MmseNameLine,
    ::testing::Values(NameCase{"full", "Madame ", "Marie", "Durand", "Madame Marie Durand"},
                      NameCase{"both_empty", "Monsieur ", "", "", "Monsieur  "},
                      NameCase{"first_name_empty", "Mademoiselle ", "", "Durand",
                               "Mademoiselle  Durand"},
                      NameCase{"kept_as_typed", "Monsieur ", " jean ", "DE LA FONTAINE ",
                               "Monsieur  jean  DE LA FONTAINE "}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MmseDateLine, IsLeFollowedByTheTextAsTyped)
{
    mmse::Report report;
    report.date = QStringLiteral("mardi 3 juin");
    EXPECT_EQ(report.dateLine(), "le mardi 3 juin");
    report.date.clear();
    EXPECT_EQ(report.dateLine(), "le ");
}

struct FileNameCase
{
    const char *name;
    QString nom;
    QString prenom;
    QString date;
    QString file;
};

class MmsePdfName : public ::testing::TestWithParam<FileNameCase>
{};

TEST_P(MmsePdfName, IsASafeNameInTheChosenFolder)
{
    const FileNameCase &c = GetParam();
    EXPECT_EQ(mmse::proposedPdfName(c.nom, c.prenom, c.date), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Names, MmsePdfName,
    ::testing::Values(
        FileNameCase{"french_date", "Durand", "Marie", "01/02/2025",
                     "MMSE Durand Marie 01-02-2025.pdf"},
        FileNameCase{"accents_kept", "Lefèvre", "Hélène", "3/4/25",
                     "MMSE Lefèvre Hélène 3-4-25.pdf"},
        FileNameCase{"nothing_typed", "", "", "", "MMSE.pdf"},
        FileNameCase{"folders_cannot_be_named", "../../etc/passwd", "", "",
                     "MMSE ..-..-etc-passwd.pdf"},
        FileNameCase{"control_characters", QStringLiteral("Du\nrand\t\x01"), "Marie", "",
                     "MMSE Du-rand-- Marie.pdf"},
        FileNameCase{"reserved_characters", "A:B*C?\"<>|\\", "", "", "MMSE A-B-C------.pdf"},
        FileNameCase{"blanks_collapsed", "  Durand   ", "\u00a0", "", "MMSE Durand.pdf"},
        FileNameCase{"long_name_cut", QString(300, QLatin1Char('x')), "", "",
                     "MMSE " + QString(195, QLatin1Char('x')) + ".pdf"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
