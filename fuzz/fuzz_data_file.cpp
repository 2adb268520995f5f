// The two data files are edited by hand in any editor: whatever bytes they hold, reading them
// and walking the lists must never crash, and a file read a step at a time must give the same
// lines and lists whatever the step.
#include "datafiles/engine/datafile.h"
#include "datafiles/engine/datafilereader.h"
#include "tools/conversion/engine/conversion.h"
#include "tools/conversion/engine/conversionlist.h"
#include "tools/doping/engine/dopinglist.h"

#include <cstdint>
#include <cstdlib>

namespace {

DataFile readAll(const QByteArray &bytes, qsizetype step)
{
    DataFileReader reader(bytes, step);
    int last = -1;
    while (!reader.atEnd()) {
        if (reader.readLine() != last + 1)
            std::abort(); // every line read is kept after the others
        ++last;
    }
    return reader.finish();
}

// A line as a window shows it.
QString shown(const QString &text)
{
    if (text.size() <= DataFile::MaxLineLength)
        return text;
    return text.left(DataFile::MaxLineLength) + QChar(0x2026);
}

QStringList shownLines(const DataFile &file)
{
    QStringList lines;
    for (const QString &line : file.lines())
        lines.append(shown(line));
    return lines;
}

QStringList dopingEntries(const DopingList &list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.medicine(i) << list.substancesShown(i);
    entries << list.update().value_or(QStringLiteral("(none)"))
            << QString::number(list.entriesLeftOut());
    return entries;
}

QStringList conversionEntries(const ConversionList &list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) {
        for (int f = 0; f < ConversionList::FieldCount; ++f)
            entries << list.field(i, ConversionList::Field(f));
    }
    entries << QString::number(list.entriesLeftOut());
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The last byte also chooses a short step, which cuts line ends, characters and units in two.
    const qsizetype step = size == 0 ? 1 : 1 + data[size - 1] % 17;

    const DataFile file = readAll(bytes, DataFileReader::Step);
    for (int i = 0; i < file.lineCount(); ++i) {
        const QString text = file.text(i);
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
            std::abort(); // a line end ends a line
        (void) file.startsWith(i, u"Mise à Jour");
        (void) file.startsWith(i, '#');
    }
    const DataFile stepped = readAll(bytes, step);
    if (stepped.encoding() != file.encoding() || stepped.lines() != file.lines())
        std::abort();

    // A UTF-16 file shows the lines of the same text saved in UTF-8, which is read by other code
    // (and cut after as many characters, where UTF-16 counts units).
    const bool little = file.encoding() == DataFile::Encoding::Utf16LittleEndian;
    if (little || file.encoding() == DataFile::Encoding::Utf16BigEndian) {
        QString text;
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const auto first = uchar(bytes[i]), second = uchar(bytes[i + 1]);
            text += QChar(little ? char16_t(first | second << 8) : char16_t(first << 8 | second));
        }
        if (bytes.size() % 2 != 0)
            text += QChar::ReplacementCharacter;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool pair = i + 1 < text.size() && text[i].isHighSurrogate()
                              && text[i + 1].isLowSurrogate();
            if (pair)
                ++i;
            else if (text[i].isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
        if (shownLines(DataFile::fromBytes("\xEF\xBB\xBF" + text.toUtf8())) != shownLines(file))
            std::abort();
    }

    const DopingList doping{DataFileReader(bytes)};
    if (doping.count() > DataFile::MaxEntries)
        std::abort();
    for (int i = 0; i < doping.count(); ++i) {
        // Only the last medicine of the file can lack its substances line.
        if (doping.substancesMissing(i) && i != doping.count() - 1)
            std::abort();
    }
    if (dopingEntries(DopingList(DataFileReader(bytes, step))) != dopingEntries(doping))
        std::abort();

    const ConversionList conversions{DataFileReader(bytes)};
    if (conversions.count() > DataFile::MaxEntries)
        std::abort();
    if (conversionEntries(ConversionList(DataFileReader(bytes, step)))
        != conversionEntries(conversions))
        std::abort();
    for (int i = 0; i < conversions.count(); ++i) {
        const Decimal factor = conversions.factor(i);
        for (const auto direction :
             {conversion::Direction::MassToMolar, conversion::Direction::MolarToMass}) {
            // The text the window writes from the value.
            const auto converted = conversion::convertir(conversions.field(i, ConversionList::Name),
                                                         factor, direction);
            const auto *result = std::get_if<conversion::Converted>(&converted);
            if (result
                && (result->shown.contains(QLatin1String("inf"))
                    || result->shown.contains(QLatin1String("nan"))))
                std::abort();
        }
    }
    return 0;
}
