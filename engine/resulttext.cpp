#include "engine/resulttext.h"

#include "engine/programlocale.h"

#include <array>
#include <charconv>

namespace {

constexpr std::uint64_t UScale = static_cast<std::uint64_t>(Decimal::Scale);

// |value| without overflow: the magnitude of INT64_MIN does not fit in int64.
std::uint64_t magnitude(std::int64_t value)
{
    return value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(value)
                     : static_cast<std::uint64_t>(value);
}

void appendDigits(QString &out, std::uint64_t value)
{
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out += QLatin1String(buffer.data(), result.ptr - buffer.data());
}

// The four decimals of a ten-thousandths count, without the trailing zeros.
void appendFraction(QString &out, std::uint64_t fraction, QChar separator)
{
    if (fraction == 0)
        return;
    out += separator;
    std::uint64_t divisor = UScale / 10;
    while (fraction != 0) {
        out += QLatin1Char(char('0' + fraction / divisor));
        fraction %= divisor;
        divisor /= 10;
    }
}

// Digits, separator and decimals of |raw|; a value below 1 gets its 0 only when asked.
void appendDecimal(QString &out, std::int64_t raw, bool zeroBeforePoint, QChar separator)
{
    const std::uint64_t mag = magnitude(raw);
    const std::uint64_t whole = mag / UScale;
    const std::uint64_t fraction = mag % UScale;
    if (whole != 0 || fraction == 0 || zeroBeforePoint)
        appendDigits(out, whole);
    appendFraction(out, fraction, separator);
}

} // namespace

QString plainText(Decimal value, QChar decimalSeparator)
{
    QString text;
    if (value.raw() < 0)
        text += QLatin1Char('-');
    appendDecimal(text, value.raw(), true, decimalSeparator);
    return text;
}

QString commaText(Decimal value)
{
    return plainText(value, QLatin1Char(','));
}

QString texteSigne(Decimal value)
{
    QString text(value.raw() < 0 ? QLatin1Char('-') : QLatin1Char(' '));
    appendDecimal(text, value.raw(), false, QLatin1Char('.'));
    return text;
}

QString texteSigne(std::int64_t value)
{
    QString text(value < 0 ? QLatin1Char('-') : QLatin1Char(' '));
    appendDigits(text, magnitude(value));
    return text;
}

std::optional<QString> Arrondi(Decimal value)
{
    // v × 100 stays in the fixed-point type, so the cut works on the exact value: 0.57 keeps
    // its 57 hundredths, which a double (56.999…) would lose.
    const std::optional<Decimal> scaled = value.times(100);
    if (!scaled)
        return std::nullopt;
    const std::int64_t hundredths = scaled->floor();
    // |hundredths| × 100 is at most |value|, so it fits.
    QString text = texteSigne(Decimal::fromRaw(hundredths * 100));
    if (text.size() > 1 && text.at(1) == QLatin1Char('.'))
        text.insert(1, QLatin1Char('0'));
    return text;
}

std::optional<QString> Arrondi(std::optional<Decimal> value)
{
    return value ? Arrondi(*value) : std::nullopt;
}

std::optional<QString> ArrondiSansEspace(Decimal value)
{
    std::optional<QString> text = Arrondi(value);
    if (text && text->startsWith(QLatin1Char(' ')))
        text->remove(0, 1);
    return text;
}

QString dateText(const QDate &date)
{
    return programLocale().toString(date, QLocale::ShortFormat);
}
