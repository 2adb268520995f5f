/*
 * Builds the self-test rows for the conversion, each pairing an expected text with the one
 * computed now. Every row goes through convertir(), the function the window itself calls, so a
 * change in its checks or arithmetic shows up here. The factors are written in the table, and no
 * data file is opened.
 */
#include "tools/conversion/engine/conversionexamples.h"

#include "tools/conversion/engine/conversion.h"

namespace {

struct Row
{
    const char *typed; // as typed, with the decimal comma
    const char *unit;
    const char *factor; // as Conv.txt writes it
    conversion::Direction direction;
    // Written with a decimal comma and without a unit, as it stands beside the text that
    // computed() returns.
    const char *expected;
};

// Follows the window's path from text to number: the factor is read with a decimal point, as
// ConversionList::factor() does, then the typed text is converted. An unreadable factor and any
// Problem both end as worked::noResult(), so a row that fails still appears.
QString computed(const Row &row)
{
    const std::optional<Decimal> factor = lireDecimalPoint(QString::fromLatin1(row.factor));
    if (!factor)
        return worked::noResult();
    const auto converted = conversion::convertir(QString::fromUtf8(row.typed), *factor,
                                                 row.direction);
    const auto *value = std::get_if<conversion::Converted>(&converted);
    // Takes the number and not Converted::shown, whose decimal point would not match the comma of
    // the expected texts.
    return value ? worked::shown(value->value) : worked::noResult();
}

} // namespace

std::vector<WorkedExample> conversionWorkedExamples()
{
    using enum conversion::Direction;
    // Glucose (5,55 mmol/l for 1 g/l), there and back; creatinine (8,84 µmol/l for 1 mg/l),
    // whose quotient is cut, not rounded; a value too small for a hundredth.
    static const Row rows[] = {
        {"1", "g/l", "5.55", MassToMolar, "5,55"},
        {"5,55", "mmol/l", "5.55", MolarToMass, "1"},
        {"2,5", "µmol/l", "8.84", MolarToMass, "0,28"},
        {"0,004", "g/l", "1", MassToMolar, "0"},
    };
    std::vector<WorkedExample> examples;
    for (const Row &row : rows) {
        // The comma is for the displayed description only; computed() reads row.factor itself,
        // which keeps its point.
        const QString factor = QString::fromLatin1(row.factor)
                                   .replace(QLatin1Char('.'), QLatin1Char(','));
        examples.push_back(
            {QStringLiteral("Conversions"),
             row.direction == MassToMolar ? QStringLiteral("Masse vers molaire")
                                          : QStringLiteral("Molaire vers masse"),
             QString::fromUtf8(row.typed) + QLatin1Char(' ') + QString::fromUtf8(row.unit)
                 + QStringLiteral(", facteur ") + factor,
             QString::fromUtf8(row.expected), computed(row), QStringLiteral("valeurs de l'outil"),
             WorkedExample::Origin::ProgramValue});
    }
    return examples;
}
