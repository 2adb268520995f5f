#include "tools/ruffier/engine/ruffierreadings.h"

#include <cstdint>
#include <limits>

namespace ruffier {

namespace {

struct Band
{
    std::int64_t from; // ten-thousandths; the band holds it
    const char *text;
};

const QString Grid = QStringLiteral("barème usuel de médecine du sport");

// The bands in increasing order, the first one holding everything below the second.
template<std::size_t N>
Reading readingOf(Decimal index, const Band (&bands)[N], const QString &note)
{
    const char *text = bands[0].text;
    for (const Band &band : bands) {
        if (index.raw() >= band.from)
            text = band.text;
    }
    return Reading{QString::fromUtf8(text), Grid, note};
}

const QString SeeADoctor = QStringLiteral(
    "Une adaptation à l'effort insuffisante ou mauvaise demande un examen médical "
    "complémentaire.");

} // namespace

Reading ruffierReading(Decimal index)
{
    static const Band bands[] = {
        {std::numeric_limits<std::int64_t>::min(), "très bonne adaptation à l'effort"},
        {0, "bonne adaptation à l'effort"},
        {50000, "adaptation à l'effort moyenne"},
        {100000, "adaptation à l'effort insuffisante"},
        {150000, "mauvaise adaptation à l'effort"},
    };
    return readingOf(index, bands, index.raw() >= 100000 ? SeeADoctor : QString());
}

Reading dicksonReading(Decimal index)
{
    static const Band bands[] = {
        {std::numeric_limits<std::int64_t>::min(), "excellente adaptation à l'effort"},
        {0, "très bonne adaptation à l'effort"},
        {20000, "bonne adaptation à l'effort"},
        {40000, "adaptation à l'effort moyenne"},
        {60000, "adaptation à l'effort faible"},
        {80000, "adaptation à l'effort très faible"},
        {100000, "mauvaise adaptation à l'effort"},
    };
    return readingOf(index, bands, index.raw() >= 100000 ? SeeADoctor : QString());
}

QList<Source> ruffierSources()
{
    return {
        Source{QStringLiteral("Indice de Ruffier"),
               QStringLiteral("Indice de résistance du coeur de Jean-Édouard Ruffier, présenté "
                              "dans\u00a0: "
                              "Dickson J. Utilisation de l'indice cardiaque de Ruffier dans le "
                              "contrôle médico-sportif. Médecine, éducation physique et sport "
                              "1950;2:65. IR = (P0 + P1 + P2 - 200) / 10, chaque "
                              "pouls en battements par minute (le compte de 15 secondes "
                              "× 4)."),
               QStringLiteral("L'outil prend chaque compte de 15 secondes entier (17,5 compte "
                              "pour 17), et la récupération d'une minute en position assise "
                              "(d'autres protocoles la font allongé)."),
               QStringLiteral("30 flexions en 45 secondes\u00a0; pouls au repos, à la fin de "
                              "l'effort et après une minute de récupération. Le barème lu est "
                              "celui qu'emploie aujourd'hui la médecine du sport "
                              "(< 0, 0-5, 5-10, 10-15, 15 et plus)\u00a0; l'explication de l'outil "
                              "garde son ancienne échelle. L'épreuve dit l'adaptation du coeur "
                              "à un effort bref\u00a0: elle ne mesure pas la capacité aérobie et "
                              "ne dépiste pas une maladie cardiovasculaire.")},
        Source{QStringLiteral("Indice de Ruffier-Dickson"),
               QStringLiteral("Dickson J. Utilisation de l'indice cardiaque de Ruffier dans le "
                              "contrôle médico-sportif. Médecine, éducation physique et sport "
                              "1950;2:65. IRD = ((P1 - 70) + 2 × (P2 - P0)) / 10, "
                              "en battements par minute."),
               {},
               QStringLiteral("Barème lu\u00a0: < 0, 0-2, 2-4, 4-6, 6-8, 8-10, 10 et plus\u00a0; "
                              "l'explication de l'outil garde son ancienne échelle.")},
    };
}

} // namespace ruffier
