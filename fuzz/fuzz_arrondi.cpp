#include "engine/numbers.h"
#include "engine/resulttext.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using Wide = __int128;

constexpr Wide Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr Wide Int64Max = std::numeric_limits<std::int64_t>::max();

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool isDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

struct Parsed
{
    Wide tenThousandths = 0;
    int decimals = 0;
};

// Reads back, exactly, a number text made of a sign part (one of `signs`, or nothing when
// `signs` is empty and the value is positive), whole digits, and optionally the separator
// with at most four decimals, the last one not 0. Aborts on any other shape.
Parsed parseExact(const QString &text, const char *signs, QChar separator, bool zeroBeforePoint)
{
    qsizetype i = 0;
    bool negative = false;
    if (*signs != '\0') {
        require(!text.isEmpty() && text.at(0).toLatin1() != '\0'
                && std::strchr(signs, text.at(0).toLatin1()) != nullptr);
        negative = text.at(0) == QLatin1Char('-');
        i = 1;
    } else if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        i = 1;
    }
    Parsed parsed;
    const qsizetype wholeStart = i;
    for (; i < text.size() && isDigit(text.at(i)); ++i)
        parsed.tenThousandths = parsed.tenThousandths * 10 + (text.at(i).unicode() - '0');
    const qsizetype wholeDigits = i - wholeStart;
    require(wholeDigits <= 20);
    // No superfluous leading zero.
    require(wholeDigits <= 1 || text.at(wholeStart) != QLatin1Char('0'));
    parsed.tenThousandths *= 10000;
    if (i < text.size()) {
        require(text.at(i) == separator);
        require(wholeDigits > 0 || !zeroBeforePoint);
        require(wholeDigits != 1 || text.at(wholeStart) != QLatin1Char('0') || zeroBeforePoint);
        ++i;
        Wide unit = 1000;
        for (; i < text.size(); ++i, unit /= 10) {
            require(isDigit(text.at(i)) && unit > 0);
            parsed.tenThousandths += unit * (text.at(i).unicode() - '0');
            ++parsed.decimals;
        }
        require(parsed.decimals > 0 && text.back() != QLatin1Char('0'));
    } else {
        require(wholeDigits > 0);
    }
    if (negative)
        parsed.tenThousandths = -parsed.tenThousandths;
    return parsed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::int64_t raw = 0;
    std::memcpy(&raw, data, size < sizeof raw ? size : sizeof raw);
    const Decimal value = Decimal::fromRaw(raw);

    require(parseExact(plainText(value, QLatin1Char(',')), "", QLatin1Char(','), true).tenThousandths
            == raw);
    require(
        parseExact(texteSigne(value), raw < 0 ? "-" : " ", QLatin1Char('.'), false).tenThousandths
        == raw);
    require(parseExact(texteSigne(raw), raw < 0 ? "-" : " ", QLatin1Char('.'), false).tenThousandths
            == Wide(raw) * 10000);

    const Wide floor = value.floor();
    require(floor * 10000 <= raw && raw < floor * 10000 + 10000);

    const Wide product = Wide(raw) * 100;
    const std::optional<Decimal> scaled = value.times(100);
    const bool fits = product >= Int64Min && product <= Int64Max;
    require(scaled.has_value() == fits && (!scaled || scaled->raw() == product));

    const std::optional<QString> text = Arrondi(value);
    require(text.has_value() == fits);
    if (text) {
        for (const char forbidden : {'e', 'E', 'n', 'i'})
            require(!text->contains(QLatin1Char(forbidden)));
        const Parsed cut = parseExact(*text, "- ", QLatin1Char('.'), true);
        require(cut.decimals <= 2);
        // Cut toward minus infinity: never above the value, less than a hundredth below.
        require(cut.tenThousandths <= raw && raw < cut.tenThousandths + 100);
        require(text->startsWith(QLatin1Char('-')) == (cut.tenThousandths < 0));
    }

    // Up to fifteen significant digits a value survives the trip through a double.
    if (raw > -1'000'000'000'000'000 && raw < 1'000'000'000'000'000)
        require(Decimal::fromDouble(value.toDouble()) == value);
    return 0;
}
