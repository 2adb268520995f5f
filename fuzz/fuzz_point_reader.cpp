#include "engine/numbers.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
           || c == QLatin1Char('\r');
}

bool sameResult(std::optional<double> a, std::optional<double> b)
{
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

// For the plain shape "[+-]digits[.digits][e[+-]digits]" the reader must agree with
// std::from_chars on the same text; nullopt when the text has another shape.
std::optional<double> plainReference(const QString &text)
{
    std::string ascii;
    qsizetype i = 0;
    const auto digitsAt = [&] {
        const qsizetype start = i;
        while (i < text.size() && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9')
            ascii += char(text.at(i++).unicode());
        return i - start;
    };
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        if (text.at(i) == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    qsizetype mantissaDigits = digitsAt();
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ascii += '.';
        ++i;
        mantissaDigits += digitsAt();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
            ascii += char(text.at(i++).unicode());
        if (digitsAt() == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec != std::errc() || ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

void check(const QString &text)
{
    const std::optional<double> value = lireNombrePoint(text);
    if (value && !std::isfinite(*value))
        std::abort();

    // Blanks mean nothing wherever they are.
    QString compact;
    for (const QChar c : text) {
        if (!isBlank(c))
            compact += c;
    }
    if (!sameResult(lireNombrePoint(compact), value))
        std::abort();

    if (const std::optional<double> reference = plainReference(compact)) {
        if (!sameResult(value, reference))
            std::abort();
    }

    const std::optional<Decimal> decimal = lireDecimalPoint(text);
    if (decimal != (value ? Decimal::fromDouble(*value) : std::nullopt))
        std::abort();

    // A typed value reads a comma exactly as the point rule reads a point.
    QString pointed = text;
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<double> typed = lireNombreSaisi(text);
    if (!sameResult(typed, lireNombrePoint(pointed)))
        std::abort();
    if (!text.contains(QLatin1Char(',')) && !sameResult(typed, value))
        std::abort();
    if (lireDecimalSaisi(text) != (typed ? Decimal::fromDouble(*typed) : std::nullopt))
        std::abort();
    // Within half a ten-thousandth, give or take the double's own precision.
    if (decimal && std::fabs(decimal->toDouble() - *value) > 0.00005 + std::fabs(*value) * 1e-15) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    check(QString::fromUtf8(chars, qsizetype(size)));
    check(QString::fromLatin1(chars, qsizetype(size)));
    return 0;
}
