/*
 * Builds the self-test rows for the nicotine questionnaire, each pairing an expected text with the
 * one the program produces. Two rows run a complete questionnaire through the engine, and the
 * others pass chosen totals to the reading function. The expected values are written out here
 * instead of being taken from the engine, so a changed limit or wording shows up as a difference.
 */
#include "tools/nicotine/engine/fagerstromexamples.h"

#include "tools/nicotine/engine/fagerstrom.h"
#include "tools/nicotine/engine/fagerstromreadings.h"

namespace {

using Origin = WorkedExample::Origin;

const QString Nicotine = QStringLiteral("Dépendance à la nicotine");
const QString ToolValues = QStringLiteral("valeurs de l'outil");

// The most points each of the eight questions gives, in their order: three questions worth 2,
// five worth 1, 11 in all.
constexpr qint16 Highest[Fagerstrom::QuestionCount] = {2, 2, 2, 1, 1, 1, 1, 1};

QString totalOf(bool highest)
{
    Fagerstrom test;
    // Every question must be answered, even with 0 points, or total() returns nothing. The highest
    // answers give 2 + 2 + 2 + 1 + 1 + 1 + 1 + 1 = 11.
    for (int k = 1; k <= Fagerstrom::QuestionCount; ++k)
        test.repondre(k, highest ? Highest[k - 1] : 0);
    const std::optional<int> total = test.total();
    return total ? QString::number(*total) : worked::noResult();
}

} // namespace

std::vector<WorkedExample> fagerstromWorkedExamples()
{
    std::vector<WorkedExample> rows;
    rows.push_back({Nicotine, QStringLiteral("Total"),
                    QStringLiteral("la réponse la plus basse partout"), QStringLiteral("0"),
                    totalOf(false), ToolValues, Origin::ProgramValue});
    rows.push_back({Nicotine, QStringLiteral("Total"),
                    QStringLiteral("la réponse la plus haute partout"), QStringLiteral("11"),
                    totalOf(true), ToolValues, Origin::ProgramValue});

    // The bands of the window's explanation, on both sides of each limit.
    struct Cut
    {
        int total;
        const char *expected;
    };
    // The pairs 4 and 5, 6 and 7, 8 and 9 straddle the limits, while 0 and 11 are the ends of the
    // accepted range.
    static const Cut cuts[] = {
        {0, "non ou peu dépendant (de 0 à 4)"},
        {4, "non ou peu dépendant (de 0 à 4)"},
        {5, "dépendant (5 ou 6)"},
        {6, "dépendant (5 ou 6)"},
        {7, "fortement dépendant (7 ou 8)"},
        {8, "fortement dépendant (7 ou 8)"},
        {9, "très fortement dépendant (9 ou +)"},
        {11, "très fortement dépendant (9 ou +)"},
    };
    for (const Cut &cut : cuts) {
        // A total refused by the reading function yields the "no result" text instead of
        // dereferencing an empty optional.
        const std::optional<Reading> reading = fagerstromReading(cut.total);
        rows.push_back({Nicotine, QStringLiteral("Lecture du total"),
                        QStringLiteral("total ") + QString::number(cut.total),
                        QString::fromUtf8(cut.expected),
                        reading ? reading->text : worked::noResult(),
                        QStringLiteral("explication de l'outil"), Origin::ProgramValue});
    }
    return rows;
}
