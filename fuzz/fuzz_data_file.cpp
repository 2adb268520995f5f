// The two data files are edited by hand in any editor: whatever bytes they hold, reading them
// and walking the lists must never crash.
#include "engine/resulttext.h"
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
            const auto result = converted ? ArrondiSansEspace(converted->value) : std::nullopt;
            if (result
                && (result->contains(QLatin1String("inf"))
                    || result->contains(QLatin1String("nan"))))
                std::abort();
        }
    }
    return 0;
}
