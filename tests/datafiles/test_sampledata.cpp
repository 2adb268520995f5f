/*
 * Checks the doping list and the conversion list on the real files that the program reads, not on
 * text made up for the test. The raw bytes are tested for line ends and encoding, and each list is
 * then read through its own class from the program's directory. A failure can therefore come from
 * an edit of the data as well as from a change in the reading code.
 */
#include "engine/programdir.h"
#include "tests/common/coreprinters.h"
#include "tools/conversion/engine/conversionlist.h"
#include "tools/doping/engine/dopinglist.h"

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {

// The files as they are shipped: Windows-1252 with CR LF, as the users' own files are.
void expectWindowsText(const QString &name)
{
    const std::optional<QString> path = findProgramFile(name);
    // The assertion returns before an empty optional is dereferenced. It leaves only this helper,
    // so the caller still goes on to the next file.
    ASSERT_TRUE(path) << name.toStdString();
    QFile file(*path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // A bare LF would raise the count of LF above that of the pairs, and a bare CR would do the
    // same in the next check.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r'));
    EXPECT_EQ(DataFile::fromBytes(bytes).encoding(), DataFile::Encoding::Windows1252);
}

TEST(SampleData, FilesAreWindowsText)
{
    expectWindowsText(DopingList::FileName);
    expectWindowsText(ConversionList::FileName);
}

TEST(SampleData, DopingListHasItsUpdateAndEveryMedicineItsSubstances)
{
    const DopingList list = DopingList::read(programDirectory());
    ASSERT_GT(list.count(), 10);
    ASSERT_TRUE(list.update());
    EXPECT_TRUE(list.update()->startsWith("Mise à Jour :  "));
    int justified = 0;
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_FALSE(list.medicine(i).isEmpty()) << i;
        EXPECT_FALSE(list.substances(i).isEmpty()) << list.medicine(i).toStdString();
        EXPECT_FALSE(list.substances(i).startsWith('#')) << list.medicine(i).toStdString();
        EXPECT_FALSE(list.substances(i).contains("; ")) << list.medicine(i).toStdString();
        // The bool adds 0 or 1. The bounds after the loop demand that some medicines carry the
        // mark and some do not.
        justified += list.medicine(i).contains("(J)");
    }
    EXPECT_GT(justified, 0);
    EXPECT_LT(justified, list.count());
}

TEST(SampleData, ConversionFactorsAreThoseOfTheMolarMasses)
{
    const ConversionList list = ConversionList::read(programDirectory());
    QMap<QString, QString> factors;
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_FALSE(list.factor(i).isZero()) << list.field(i, ConversionList::Name).toStdString();
        factors[list.field(i, ConversionList::Name)] = list.field(i, ConversionList::MassUnit) + " "
                                                       + list.field(i, ConversionList::MolarUnit)
                                                       + " "
                                                       + list.field(i, ConversionList::FactorText);
    }
    // At about 180.16 g/mol, one gram of glucose is 1000 / 180.16 = 5.551 mmol. A name absent from
    // the list yields an empty string and fails the comparison.
    EXPECT_EQ(factors.value("Glucose (glycémie)"), "g/l mmol/l 5.551");
    EXPECT_EQ(factors.value("Cholestérol total"), "g/l mmol/l 2.586");
    EXPECT_EQ(factors.value("Triglycérides"), "g/l mmol/l 1.129");
    EXPECT_EQ(factors.value("Créatinine"), "mg/l µmol/l 8.84");
    EXPECT_EQ(factors.value("Urée"), "g/l mmol/l 16.65");
    EXPECT_EQ(factors.value("Acide urique"), "mg/l µmol/l 5.948");
    EXPECT_EQ(factors.value("Calcium"), "mg/l mmol/l 0.02495");
    EXPECT_EQ(factors.value("Bilirubine totale"), "mg/l µmol/l 1.71");
}

} // namespace
