#include "engine/workedexample.h"

#include "engine/resulttext.h"
#include "engine/summary.h"

#include <cmath>

QString originText(WorkedExample::Origin origin)
{
    switch (origin) {
    case WorkedExample::Origin::PublishedExample:
        return QStringLiteral("exemple publié");
    case WorkedExample::Origin::PublishedCutoff:
        return QStringLiteral("seuil publié");
    case WorkedExample::Origin::ProgramValue:
        return QStringLiteral("valeur de l'outil");
    case WorkedExample::Origin::Recomputed:
        break;
    }
    return QStringLiteral("équation publiée recalculée");
}

namespace worked {

QString rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Judged on the shortest decimal that reads back as the same double, as the fixed-point
    // conversion does, so that 0.125 rounds to 0.13 although its binary value lies below.
    const double scaled = QString::number(value * scale, 'g', 15).toDouble();
    double whole = std::copysign(std::floor(std::fabs(scaled) + 0.5), scaled);
    if (whole == 0)
        whole = 0; // a value that rounds to zero is written without a sign
    QString text = QString::number(whole / scale, 'f', decimals);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString shown(Decimal value)
{
    const std::optional<QString> text = ArrondiSansEspace(value);
    return text ? summary::number(*text) : QString();
}

QString plain(Decimal value)
{
    return summary::number(value);
}

QString noResult()
{
    return QStringLiteral("pas de résultat");
}

} // namespace worked

Decimal shownValue(Decimal value)
{
    const std::int64_t raw = value.raw();
    std::int64_t hundredths = raw / 100;
    if (raw % 100 != 0 && raw < 0)
        --hundredths;
    return Decimal::fromRaw(hundredths * 100);
}
