#include "engine/numbers.h"

#include "engine/checkedarithmetic.h"
#include "engine/programlocale.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

// Floor division of a count by a positive divisor.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Walks the text the way the point rule sees it: blanks do not exist anywhere.
class PointScanner
{
public:
    explicit PointScanner(QStringView text)
        : m_text(text)
    {}

    // The next character that is not a blank; 0 at the end of the text.
    char16_t peek()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos].unicode()))
            ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos].unicode() : char16_t(0);
    }
    void advance() { ++m_pos; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

int hexValue(char16_t c)
{
    if (isDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

constexpr char HexDigits[] = "0123456789abcdef";

// A whole number after &H or &O. The digits are turned into hexadecimal text so that
// std::from_chars does the single, correctly rounded conversion, however many digits there are.
std::optional<double> readRadixNumber(PointScanner &scanner, bool octal)
{
    std::string digits; // values 0..15 or 0..7, leading zeros dropped
    for (;;) {
        const int value = hexValue(scanner.peek());
        if (value < 0 || (octal && value > 7))
            break;
        if (value != 0 || !digits.empty())
            digits.push_back(char(value));
        scanner.advance();
    }

    std::string hex;
    if (octal) {
        // Three bits per octal digit, regrouped by four from the least significant end.
        unsigned bits = 0;
        int bitCount = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            bits |= unsigned(*it) << bitCount;
            bitCount += 3;
            while (bitCount >= 4) {
                hex.push_back(HexDigits[bits & 0xF]);
                bits >>= 4;
                bitCount -= 4;
            }
        }
        if (bits != 0)
            hex.push_back(HexDigits[bits]);
        std::reverse(hex.begin(), hex.end());
    } else {
        hex.reserve(digits.size());
        for (const char value : digits)
            hex.push_back(HexDigits[int(value)]);
    }

    if (hex.empty())
        return 0.0;
    // 2^1024 has 257 hexadecimal digits and is already beyond every double.
    if (hex.size() > 257)
        return std::nullopt;
    double result = 0;
    const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), result,
                                           std::chars_format::hex);
    if (ec != std::errc() || !std::isfinite(result))
        return std::nullopt;
    return result;
}

// Saturating bound for exponents: far beyond any double, small enough never to overflow.
constexpr std::int64_t ExponentLimit = 1'000'000'000;

} // namespace

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;

    // A double carries binary noise: 0.00015 is stored a hair below 1.5 ten-thousandths and
    // value * 10000 rounds again. The rounding is therefore decided on the shortest decimal
    // that reads back as the same double, i.e. on the number as it was typed or printed.
    std::array<char, 32> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific);
    const char *p = buffer.data();
    const char *const end = written.ptr;
    const bool negative = *p == '-';
    if (negative)
        ++p;

    // "d.ddde±xx": at most 17 significant digits.
    std::array<char, 20> digits;
    int digitCount = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.')
            digits[digitCount++] = *p;
    }
    const char *exponentText = p + 1;
    if (*exponentText == '+') // from_chars takes a '-' but no '+'
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);

    // Ten-thousandths = d1d2…dn × 10^shift.
    if (exponent >= 15) // at least 10^19 ten-thousandths
        return std::nullopt;
    const int shift = exponent + 4 - (digitCount - 1);
    const int kept = std::max(0, std::min(digitCount, digitCount + shift));

    std::uint64_t mag = 0;
    for (int i = 0; i < kept; ++i)
        mag = mag * 10 + std::uint64_t(digits[i] - '0');
    for (int i = 0; i < shift; ++i)
        mag *= 10; // below 10^19 because the exponent is at most 14

    if (kept < digitCount) {
        const char first = digits[kept];
        bool beyondHalf = first > '5';
        if (first == '5') {
            beyondHalf = std::any_of(digits.begin() + kept + 1, digits.begin() + digitCount,
                                     [](char c) { return c != '0'; });
        }
        // A dropped part that starts one place below the kept digits can reach the half; one
        // that starts further down cannot.
        const bool adjacent = digitCount + shift >= 0;
        if (adjacent && (beyondHalf || (first == '5' && (mag & 1) != 0)))
            ++mag;
    }

    const std::uint64_t limit = negative ? std::uint64_t(1) << 63
                                         : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    if (mag > limit)
        return std::nullopt;
    return fromRaw(negative ? static_cast<std::int64_t>(std::uint64_t(0) - mag)
                            : static_cast<std::int64_t>(mag));
}

std::optional<Decimal> Decimal::fromInt(std::int64_t whole)
{
    const std::optional<std::int64_t> raw = checked::multiply(whole, Scale);
    return raw ? std::optional(fromRaw(*raw)) : std::nullopt;
}

double Decimal::toDouble() const
{
    // Both operands are exact below 2^53, so the single division rounds correctly. Larger
    // counts are read back as "<count>e-4", which from_chars rounds once.
    constexpr std::int64_t exactLimit = std::int64_t(1) << 53;
    if (m_raw > -exactLimit && m_raw < exactLimit)
        return double(m_raw) / double(Scale);
    std::array<char, 32> text;
    char *end = std::to_chars(text.data(), text.data() + text.size(), m_raw).ptr;
    for (const char c : {'e', '-', '4'})
        *end++ = c;
    double result = 0;
    std::from_chars(text.data(), end, result);
    return result;
}

std::optional<Decimal> Decimal::plus(Decimal other) const
{
    const std::optional<std::int64_t> raw = checked::add(m_raw, other.m_raw);
    return raw ? std::optional(fromRaw(*raw)) : std::nullopt;
}

std::optional<Decimal> Decimal::minus(Decimal other) const
{
    const std::optional<std::int64_t> raw = checked::subtract(m_raw, other.m_raw);
    return raw ? std::optional(fromRaw(*raw)) : std::nullopt;
}

std::optional<Decimal> Decimal::times(std::int64_t factor) const
{
    const std::optional<std::int64_t> raw = checked::multiply(m_raw, factor);
    return raw ? std::optional(fromRaw(*raw)) : std::nullopt;
}

std::int64_t Decimal::floor() const
{
    return floorDiv(m_raw, Scale);
}

namespace {

// The point rule; a value typed by the user also takes the comma as its decimal separator.
std::optional<double> readPointRule(QStringView text, bool commaIsSeparator)
{
    PointScanner scanner(text);

    if (scanner.peek() == u'&') {
        scanner.advance();
        const char16_t kind = scanner.peek();
        if (kind == u'H' || kind == u'h' || kind == u'O' || kind == u'o') {
            scanner.advance();
            return readRadixNumber(scanner, kind == u'O' || kind == u'o');
        }
        return 0.0;
    }

    bool negative = false;
    if (scanner.peek() == u'+' || scanner.peek() == u'-') {
        negative = scanner.peek() == u'-';
        scanner.advance();
    }

    // The mantissa is kept as 0.<digits> × 10^pointPosition, leading zeros dropped, so that
    // thousands of digits or zeros cost one pass and a bounded exponent.
    std::string digits;
    std::int64_t pointPosition = 0;
    bool seenPoint = false;
    for (;;) {
        const char16_t c = scanner.peek();
        if (isDigit(c)) {
            if (c == u'0' && digits.empty()) {
                if (seenPoint)
                    --pointPosition;
            } else {
                digits.push_back(char(c));
                if (!seenPoint)
                    ++pointPosition;
            }
        } else if ((c == u'.' || (commaIsSeparator && c == u',')) && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        scanner.advance();
    }

    std::int64_t exponent = 0;
    const char16_t letter = scanner.peek();
    if (letter == u'E' || letter == u'e' || letter == u'D' || letter == u'd') {
        scanner.advance();
        bool negativeExponent = false;
        if (scanner.peek() == u'+' || scanner.peek() == u'-') {
            negativeExponent = scanner.peek() == u'-';
            scanner.advance();
        }
        // An exponent letter without digits adds nothing: "12E" is 12.
        while (isDigit(scanner.peek())) {
            if (exponent < ExponentLimit)
                exponent = exponent * 10 + (scanner.peek() - u'0');
            scanner.advance();
        }
        if (negativeExponent)
            exponent = -exponent;
    }

    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return 0.0;

    // 0.d × 10^e lies in [10^(e-1), 10^e): beyond 10^309 nothing fits, below 10^-330 it is 0.
    const std::int64_t decimalExponent = pointPosition + exponent;
    if (decimalExponent > 309)
        return std::nullopt;
    if (decimalExponent < -330)
        return 0.0;

    std::string buffer;
    buffer.reserve(digits.size() + 16);
    if (negative)
        buffer += '-';
    buffer += "0.";
    buffer += digits;
    buffer += 'e';
    buffer += std::to_string(decimalExponent);

    double result = 0;
    const auto [ptr, ec] = std::from_chars(buffer.data(), buffer.data() + buffer.size(), result);
    if (ec == std::errc::result_out_of_range)
        return decimalExponent > 0 ? std::nullopt : std::optional<double>(0.0);
    if (ec != std::errc() || !std::isfinite(result))
        return std::nullopt;
    return result;
}

std::optional<Decimal> toDecimal(std::optional<double> value)
{
    if (!value)
        return std::nullopt;
    return Decimal::fromDouble(*value);
}

} // namespace

std::optional<double> lireNombrePoint(QStringView text)
{
    return readPointRule(text, false);
}

std::optional<Decimal> lireDecimalPoint(QStringView text)
{
    return toDecimal(lireNombrePoint(text));
}

std::optional<double> lireNombreSaisi(QStringView text)
{
    return readPointRule(text, true);
}

std::optional<Decimal> lireDecimalSaisi(QStringView text)
{
    return toDecimal(lireNombreSaisi(text));
}

// A plain unsigned whole number of a few digits: by far the most common entry, recalculated at
// every keystroke. French writes its digits 0 to 9, so it needs none of the locale's (much
// slower) parsing.
static std::optional<double> plainWholeNumber(QStringView text)
{
    if (text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

std::optional<double> lireNombreRegional(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const std::optional<double> plain = plainWholeNumber(trimmed))
        return plain;
    bool ok = false;
    const double value = programLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> lireEntierRegional(QStringView text)
{
    const std::optional<double> value = lireNombreRegional(text);
    if (!value)
        return std::nullopt;
    const double whole = std::floor(*value);
    if (whole < std::numeric_limits<std::int16_t>::min()
        || whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

bool startsWithNumber(QStringView text)
{
    qsizetype i = 0;
    const auto next = [&]() -> QChar {
        while (i < text.size() && text[i].isSpace())
            ++i;
        return i < text.size() ? text[i++] : QChar();
    };
    // The readers take the digits 0 to 9 alone.
    const auto decimal = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QChar c = next();
    if (c == u'+' || c == u'-')
        c = next();
    if (decimal(c))
        return true;
    if (c == u'.' || c == u',')
        return decimal(next());
    if (c != u'&')
        return false;
    const QChar base = next().toUpper();
    const QChar digit = next().toUpper();
    if (base == u'H')
        return decimal(digit) || (digit >= u'A' && digit <= u'F');
    return base == u'O' && digit >= u'0' && digit <= u'7';
}

bool isPlainNumber(QStringView text)
{
    QString compact;
    for (const QChar c : text) {
        if (!c.isSpace())
            compact.append(c);
    }
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return number.match(compact).hasMatch();
}
