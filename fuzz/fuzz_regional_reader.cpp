#include "engine/numbers.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

// The first byte picks the desktop's regional settings: even (such as 'F') French, odd ('E')
// English. The reader reads as French settings do under both.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const QLocale french(QLocale::French, QLocale::France);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(data[0] % 2 == 0 ? french : english);

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1,
                                           qsizetype(size) - 1);
    const std::optional<double> value = lireNombreRegional(text);
    if (value && !std::isfinite(*value))
        std::abort();
    if (text.trimmed().isEmpty() && value)
        std::abort();

    // Whatever shortcut the reader takes, it reads what French settings themselves read.
    bool ok = false;
    const double reference = french.toDouble(text.trimmed(), &ok);
    const bool accepted = ok && std::isfinite(reference) && !text.trimmed().isEmpty();
    if (value.has_value() != accepted || (value && *value != reference))
        std::abort();

    // Blanks around the number change nothing.
    const std::optional<double> padded = lireNombreRegional(QLatin1String(" \t") + text
                                                            + QLatin1String("  "));
    if (padded.has_value() != value.has_value() || (value && *padded != *value))
        std::abort();

    // The whole-number form is the same number rounded down, kept only within 16 bits.
    const std::optional<std::int16_t> whole = lireEntierRegional(text);
    const bool fits = value && std::floor(*value) >= -32768 && std::floor(*value) <= 32767;
    if (whole.has_value() != fits || (whole && double(*whole) != std::floor(*value)))
        std::abort();
    return 0;
}
