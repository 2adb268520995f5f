/*
 * Turns one typed laboratory value into the value for the other box, and words the French texts
 * that go with it. convertir() passes the text through a series of checks and returns either a
 * Converted or the first Problem met, which problemText() then words for the user. reading() and
 * sources() describe a conversion already made, so they take the typed number and the factor again
 * and recompute nothing. Nothing is kept between calls: the caller must pass the same factor and
 * direction to the conversion and to its description.
 */
#include "tools/conversion/engine/conversion.h"

#include "engine/resulttext.h"
#include "engine/summary.h"
#include "tools/conversion/engine/conversionlist.h"

#include <QRegularExpression>

namespace conversion {

namespace {

// A number alone, as typed: an optional sign, digits with at most one point or comma, and an
// optional exponent, once the blanks are taken out. The reading rule beneath would take
// "12 mg" for 12 and "abc" for 0.
bool isNumberAlone(QStringView typed)
{
    QString compact;
    for (const QChar c : typed) {
        if (!c.isSpace())
            compact.append(c);
    }
    // Digits may stand on either side of the separator alone, so "5." and ",5" pass, as does "1d3"
    // with its D exponent. "1.234,5" fails because it has two separators. The expression is
    // static, so it is built once, on the first call.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eEdD][+-]?\\d+)?$"));
    return number.match(compact).hasMatch();
}

} // namespace

// The order of the checks decides which reason the user sees: an empty box gives Empty even when
// the factor is 0, and "-3" gives Negative before the factor is looked at.
std::variant<Converted, Problem> convertir(QStringView typed, Decimal facteur, Direction direction)
{
    if (typed.trimmed().isEmpty())
        return Problem::Empty;
    if (!isNumberAlone(typed))
        return Problem::Unreadable;
    // The form has already been accepted here, so a missing value is put down to size and not to
    // spelling.
    const std::optional<double> value = lireNombreSaisi(typed);
    if (!value)
        return Problem::TooLarge;
    if (*value < 0)
        return Problem::Negative;
    // A factor of 0 comes from a broken record: 0 in one direction and a division by zero in
    // the other would both show a wrong concentration.
    if (facteur.isZero())
        return Problem::NoFactor;
    const double f = facteur.toDouble();
    // With a factor of 5.55, 1 in mass gives 5.55 in molar, and 5.55 in molar gives 1 back.
    const double result = direction == Direction::MassToMolar ? *value * f : *value / f;
    const std::optional<Decimal> converted = Decimal::fromDouble(result);
    // A result that does not fit the fixed-point type leaves nothing to format, so both failures
    // reach the single test below.
    const std::optional<QString> shown = converted ? ArrondiSansEspace(*converted) : std::nullopt;
    if (!shown)
        return Problem::TooLarge;
    // The typed number may be nullopt here while the result is valid, for instance a huge value
    // divided by a large factor. The result is still written in the other box, but
    // FrmConv::summary() then gives nothing.
    return Converted{*converted, *shown, Decimal::fromDouble(*value)};
}

QString problemText(Problem problem)
{
    switch (problem) {
    case Problem::Empty:
        return QStringLiteral("Tapez d'abord dans cette case la valeur à convertir.");
    case Problem::Unreadable:
        return QStringLiteral("Valeur illisible\u00a0: tapez un nombre seul, sans unité, tel que "
                              "1,26.");
    case Problem::Negative:
        return QStringLiteral("Valeur négative\u00a0: une concentration est positive ou nulle.");
    case Problem::TooLarge:
        return QStringLiteral("Valeur trop grande pour être convertie\u00a0: vérifiez-la.");
    case Problem::NoFactor:
        // Leaves the switch for the text below, the one that has to be put together with the
        // file's name.
        break;
    }
    return QStringLiteral("Facteur nul ou illisible dans ") + ConversionList::FileName
           + QStringLiteral("\u00a0: ce dosage ne peut pas être converti.");
}

Reading reading(Decimal typed, const QString &typedUnit, Decimal facteur, Direction direction)
{
    const QString operation = direction == Direction::MassToMolar ? QStringLiteral(" × ")
                                                                  : QStringLiteral(" ÷ ");
    return Reading{summary::quantity(summary::number(typed), typedUnit) + operation
                       + summary::number(facteur),
                   QStringLiteral("facteur de ") + ConversionList::FileName,
                   {}};
}

QList<Source> sources(const QString &measurement, Decimal facteur)
{
    // The formula is given from mass to molar whichever way the conversion went, since the factor
    // is defined in that sense.
    return {
        Source{QStringLiteral("Conversion"),
               QStringLiteral("valeur molaire = valeur en masse × ") + summary::number(facteur)
                   + QStringLiteral(", facteur du dosage «") + summary::Space + measurement
                   + summary::Space + QStringLiteral("» dans le fichier ")
                   + ConversionList::FileName + QLatin1Char('.'),
               {},
               QStringLiteral("résultat coupé au centième, sans arrondi\u00a0; facteur du "
                              "fichier de ce poste, qui a pu être modifié.")},
    };
}

} // namespace conversion
