#include "tools/ruffier/engine/ruffierexamples.h"

#include "tools/ruffier/engine/ruffierindices.h"
#include "tools/ruffier/engine/ruffierreadings.h"

#include <variant>

namespace ruffier {

namespace {

using Origin = WorkedExample::Origin;

const QString Tool = QStringLiteral("Epreuve de Ruffier");

} // namespace

std::vector<WorkedExample> ruffierWorkedExamples()
{
    std::vector<WorkedExample> rows;

    // The window's worked counts (15-second counts, taken four times): 18, 30, 22 give
    // (72 + 120 + 88 - 200) / 10 = 8 and ((120 - 70) + 2 × 16) / 10 = 8,2.
    struct Seed
    {
        const char *counts[3];
        const char *ruffier;
        const char *dickson;
    };
    static const Seed seeds[] = {
        {{"18", "30", "22"}, "8", "8,2"},
        {{"12", "20", "14"}, "-1,6", "2,6"},
        {{"15", "15", "15"}, "-2", "-1"},
    };
    for (const Seed &seed : seeds) {
        const QString c0 = QString::fromLatin1(seed.counts[0]);
        const QString c1 = QString::fromLatin1(seed.counts[1]);
        const QString c2 = QString::fromLatin1(seed.counts[2]);
        const auto result = computeIndices({c0, c1, c2});
        const auto *indices = std::get_if<Indices>(&result);
        const QString counts = c0 + QStringLiteral(", ") + c1 + QStringLiteral(", ") + c2
                               + QStringLiteral(" pulsations en 15 secondes");
        const QString source = QStringLiteral("valeurs de l'outil");
        rows.push_back({Tool, QStringLiteral("Indice de Ruffier"), counts,
                        QString::fromUtf8(seed.ruffier),
                        indices ? worked::plain(indices->ruffier) : worked::noResult(), source,
                        Origin::ProgramValue});
        rows.push_back({Tool, QStringLiteral("Indice de Ruffier-Dickson"), counts,
                        QString::fromUtf8(seed.dickson),
                        indices ? worked::plain(indices->ruffierDickson) : worked::noResult(),
                        source, Origin::ProgramValue});
    }

    // The grids of French sports medicine on both sides of each limit, the limit belonging to
    // the band above it (a Ruffier index of 5 is average, 4,9 good).
    struct Cut
    {
        std::int64_t raw;
        const char *expected;
    };
    static const Cut ruffierCuts[] = {
        {-1000, "très bonne adaptation à l'effort"},
        {0, "bonne adaptation à l'effort"},
        {49000, "bonne adaptation à l'effort"},
        {50000, "adaptation à l'effort moyenne"},
        {99000, "adaptation à l'effort moyenne"},
        {100000, "adaptation à l'effort insuffisante"},
        {149000, "adaptation à l'effort insuffisante"},
        {150000, "mauvaise adaptation à l'effort"},
    };
    static const Cut dicksonCuts[] = {
        {-1000, "excellente adaptation à l'effort"},  {0, "très bonne adaptation à l'effort"},
        {20000, "bonne adaptation à l'effort"},       {40000, "adaptation à l'effort moyenne"},
        {60000, "adaptation à l'effort faible"},      {79000, "adaptation à l'effort faible"},
        {80000, "adaptation à l'effort très faible"}, {100000, "mauvaise adaptation à l'effort"},
    };
    const QString source = QStringLiteral("barème usuel de médecine du sport");
    for (const Cut &cut : ruffierCuts) {
        const Decimal index = Decimal::fromRaw(cut.raw);
        rows.push_back({Tool, QStringLiteral("Lecture de l'indice de Ruffier"),
                        QStringLiteral("IR ") + worked::plain(index),
                        QString::fromUtf8(cut.expected), ruffierReading(index).text, source,
                        Origin::PublishedCutoff});
    }
    for (const Cut &cut : dicksonCuts) {
        const Decimal index = Decimal::fromRaw(cut.raw);
        rows.push_back({Tool, QStringLiteral("Lecture de l'indice de Ruffier-Dickson"),
                        QStringLiteral("IRD ") + worked::plain(index),
                        QString::fromUtf8(cut.expected), dicksonReading(index).text, source,
                        Origin::PublishedCutoff});
    }
    return rows;
}

} // namespace ruffier
