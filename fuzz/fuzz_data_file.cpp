// The two data files are edited by hand in any editor: whatever bytes they hold, reading them
// and walking the lists must never crash.
#include "tools/reference/engine/conversion.h"
#include "tools/reference/engine/conversionlist.h"
#include "tools/reference/engine/datafile.h"
#include "tools/reference/engine/dopinglist.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DataFile file = DataFile::fromBytes(bytes);

    qsizetype position = 0;
    while (!file.atEnd(position)) {
        const DataFile::Line line = file.lineAt(position);
        if (line.next <= position)
            std::abort(); // a reader that does not move on would loop for ever
        (void) file.text(line);
        (void) file.startsWith(line, u"Mise à Jour");
        (void) file.startsWith(line, '#');
        position = line.next;
    }

    // A UTF-16 file gives the lines of the same text saved in UTF-8, which is read by other code.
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
        if (DataFile::fromBytes("\xEF\xBB\xBF" + text.toUtf8()).lines() != file.lines())
            std::abort();
    }

    const DopingList doping(file);
    if (doping.count() > DataFile::MaxEntries)
        std::abort();
    for (int i = 0; i < doping.count(); ++i) {
        (void) doping.medicine(i);
        // Only the last medicine of the file can lack its substances line.
        if (doping.substancesMissing(i) && i != doping.count() - 1)
            std::abort();
        (void) doping.substancesShown(i);
    }
    (void) doping.update();

    const ConversionList conversions(file);
    if (conversions.count() > DataFile::MaxEntries)
        std::abort();
    for (int i = 0; i < conversions.count(); ++i) {
        for (int f = 0; f < ConversionList::FieldCount; ++f)
            (void) conversions.field(i, ConversionList::Field(f));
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
