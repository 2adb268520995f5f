#pragma once

#include "engine/numbers.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

// Every text a window writes for a computed value. The engines return numbers; the forms they
// are shown in live here, and only here.

// Plain text: minus sign when negative, no leading space, no trailing zeros, the given decimal
// separator, a 0 before the separator for values between -1 and 1.
QString plainText(Decimal value, QChar decimalSeparator = QLatin1Char('.'));

// The plain text with the decimal comma, as the Ruffier indices are shown ("8", "8,2",
// "-1,6"), whatever the desktop's regional settings.
QString commaText(Decimal value);

// Sign-reserving number-to-text: a space before a value that is not negative, a minus sign
// otherwise, "." as decimal point, no trailing zeros, and, as this form always did, no 0 before
// the point of a value between -1 and 1 (" .5").
QString texteSigne(Decimal value);
QString texteSigne(std::int64_t value);

// The two-decimal text of every result box: the value cut (never rounded) to hundredths,
// written in the sign-reserving form with a 0 put before a bare decimal point. nullopt when the
// cut overflows the fixed-point range (only absurd entries get there).
std::optional<QString> Arrondi(Decimal value);
// The same for a value that may not have been computed: none gives no text.
std::optional<QString> Arrondi(std::optional<Decimal> value);

// Arrondi's text without the space kept for the sign, as the conversion's boxes show it.
std::optional<QString> ArrondiSansEspace(Decimal value);

// A date as the program writes it, the French way whatever the desktop's regional settings:
// "31/12/2026", day and month on two digits, the year whole.
QString dateText(const QDate &date);
