#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

// Every computed value that reaches a result box goes through this fixed-point type: a signed
// 64-bit count of ten-thousandths; engine/resulttext.h writes it. All arithmetic is checked, because user input can push any
// value to the edge of the range and signed overflow must never happen.
class Decimal
{
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Decimal() = default;
    static constexpr Decimal fromRaw(std::int64_t tenThousandths)
    {
        Decimal d;
        d.m_raw = tenThousandths;
        return d;
    }
    // Nearest ten-thousandth, an exact half going to the even neighbour; nullopt when the value
    // is not finite or lies outside the range. Halves are judged on the shortest decimal that
    // reads back as the same double, so 0.00015 gives 0.0002 although its binary value lies a
    // hair below the half.
    static std::optional<Decimal> fromDouble(double value);
    static std::optional<Decimal> fromInt(std::int64_t whole);

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const;
    constexpr bool isZero() const { return m_raw == 0; }

    std::optional<Decimal> plus(Decimal other) const;
    std::optional<Decimal> minus(Decimal other) const;
    std::optional<Decimal> times(std::int64_t factor) const;
    // Largest whole number not greater than the value.
    std::int64_t floor() const;

    friend constexpr bool operator==(Decimal, Decimal) = default;
    friend constexpr auto operator<=>(Decimal, Decimal) = default;

private:
    std::int64_t m_raw = 0;
};

// Point rule: blanks, tabs and line feeds ignored anywhere; optional sign, digits, one ".",
// optional exponent (E or D); a leading &H / &O reads a hexadecimal / octal whole number;
// reading stops at the first character that cannot continue the number; no digits gives 0; a
// comma never is a decimal point. Independent of every locale. nullopt only when the number is
// too large for a double.
std::optional<double> lireNombrePoint(QStringView text);

// The point rule followed by the conversion to the fixed-point type.
std::optional<Decimal> lireDecimalPoint(QStringView text);

// A value typed into a field: the point rule, except that a comma is a decimal separator
// exactly as a point is, since French users type "1,10". One separator only, whichever it is:
// "1,5,2" and "1.5,2" both read 1.5. The data files keep the strict point rule above, which
// their factors were written for ("5,55" there is 5).
std::optional<double> lireNombreSaisi(QStringView text);
std::optional<Decimal> lireDecimalSaisi(QStringView text);

// Whether those readers find a number at the start of the text: blanks anywhere, an optional
// sign, then a digit, a separator and a digit, or a hexadecimal or octal whole number. They
// would take a text without one ("abc", ",") for 0, which is no value typed.
bool startsWithNumber(QStringView text);
// Whether the text is a plain number and nothing else: an optional sign, digits with at most
// one point or comma, blanks anywhere. The readers would take "50 ans" for 50 and "1e2" for
// 100, which is not what a physician means by an age.
bool isPlainNumber(QStringView text);

// Regional readers: the number format of French regional settings (decimal comma, digits
// grouped by spaces), leading and trailing blanks allowed, whatever the desktop's own settings
// (engine/programlocale.h): "80,5" reads 80.5 and "80.5" is refused under every desktop, as
// under a French one. Empty or non-numeric text fails.
std::optional<double> lireNombreRegional(QStringView text);
// The regional number rounded down to a whole number; fails outside -32768 … 32767.
std::optional<std::int16_t> lireEntierRegional(QStringView text);
