#include "tools/weight/engine/weightfields.h"

#include <cmath>

namespace {

bool blank(QStringView text)
{
    return text.trimmed().isEmpty();
}

class Reader
{
public:
    explicit Reader(WeightEntry &entry)
        : m_entry(entry)
    {}

    // A whole number of the French regional format, cut down as the window always cut it
    // (175,9 is 175), within the field's range.
    void whole(WeightField field, QStringView text, std::int16_t &value,
               std::optional<Decimal> &read)
    {
        if (blank(text))
            return;
        const std::optional<double> typed = lireNombreRegional(text);
        if (!typed) {
            fault(field, WeightProblem::Unreadable);
            return;
        }
        // Cut down as the regional whole-number reader cuts; a number of the range always fits
        // its 16 bits.
        const double cut = std::floor(*typed);
        const WeightRange range = weightRange(field);
        if (cut < range.lowest || cut > range.highest) {
            fault(field, WeightProblem::OutOfRange);
            return;
        }
        value = static_cast<std::int16_t>(cut);
        read = Decimal::fromDouble(*typed);
    }

    void weight(QStringView text)
    {
        if (blank(text))
            return;
        if (!startsWithNumber(text)) {
            fault(WeightField::Poids, WeightProblem::Unreadable);
            return;
        }
        const std::optional<Decimal> typed = lireDecimalSaisi(text);
        const WeightRange range = weightRange(WeightField::Poids);
        if (!typed || *typed < *Decimal::fromInt(range.lowest)
            || *typed > *Decimal::fromInt(range.highest)) {
            fault(WeightField::Poids, WeightProblem::OutOfRange);
            return;
        }
        m_entry.inputs.Poids = *typed;
        m_entry.read.poids = typed;
    }

private:
    void fault(WeightField field, WeightProblem problem)
    {
        if (!m_entry.fault)
            m_entry.fault = WeightFault{field, problem};
    }

    WeightEntry &m_entry;
};

} // namespace

WeightRange weightRange(WeightField field)
{
    switch (field) {
    case WeightField::Taille:
        return {40, 250};
    case WeightField::Poids:
        return {2, 500};
    case WeightField::TourTaille:
    case WeightField::TourHanches:
        return {20, 250};
    case WeightField::Age:
        break;
    }
    return {1, 120};
}

WeightEntry readWeightEntry(const WeightFields &fields, bool homme)
{
    WeightEntry entry;
    entry.inputs.Sexe = homme;
    Reader reader(entry);
    // In the window's order, so that the first faulty field is the one told.
    reader.whole(WeightField::Taille, fields.taille, entry.inputs.Taille, entry.read.taille);
    reader.weight(fields.poids);
    reader.whole(WeightField::TourTaille, fields.tourTaille, entry.inputs.TourTaille,
                 entry.read.tourTaille);
    reader.whole(WeightField::TourHanches, fields.tourHanches, entry.inputs.TourHanches,
                 entry.read.tourHanches);
    reader.whole(WeightField::Age, fields.age, entry.inputs.Age, entry.read.age);
    return entry;
}

WeightResults weightIndices(WeightEntry &entry)
{
    WeightResults results = computeWeightIndices(entry.inputs);
    bool belowZero = false;
    for (std::optional<Decimal> *weight : {&results.lorentz, &results.creff}) {
        if (*weight && weight->value().raw() < 0) {
            weight->reset();
            belowZero = true;
        }
    }
    if (belowZero && !entry.fault)
        entry.fault = WeightFault{WeightField::Taille, WeightProblem::NoIdealWeight};
    return results;
}

QString weightFaultText(const WeightFault &fault)
{
    if (fault.problem == WeightProblem::NoIdealWeight) {
        return QStringLiteral("Lorentz et Creff donnent le poids idéal d'un adulte\u00a0: aucun "
                              "pour cette taille.");
    }
    const bool unreadable = fault.problem == WeightProblem::Unreadable;
    switch (fault.field) {
    case WeightField::Taille:
        return unreadable ? QStringLiteral("La taille doit être un nombre entier de centimètres, "
                                           "tel que 175.")
                          : QStringLiteral("La taille doit être comprise entre 40 et 250 "
                                           "cm\u00a0: 1,75 m se tape 175.");
    case WeightField::Poids:
        return unreadable ? QStringLiteral("Le poids doit être un nombre de kilogrammes, tel que "
                                           "70 ou 70,5.")
                          : QStringLiteral("Le poids doit être compris entre 2 et 500 kg\u00a0: "
                                           "il se tape en kilogrammes.");
    case WeightField::TourTaille:
        return unreadable ? QStringLiteral("Le tour de taille doit être un nombre entier de "
                                           "centimètres, tel que 80.")
                          : QStringLiteral("Le tour de taille doit être compris entre 20 et 250 "
                                           "cm\u00a0: il se tape en centimètres.");
    case WeightField::TourHanches:
        return unreadable ? QStringLiteral("Le tour de hanches doit être un nombre entier de "
                                           "centimètres, tel que 100.")
                          : QStringLiteral("Le tour de hanches doit être compris entre 20 et 250 "
                                           "cm\u00a0: il se tape en centimètres.");
    case WeightField::Age:
        break;
    }
    return unreadable ? QStringLiteral("L'âge doit être un nombre entier d'années, tel que 40.")
                      : QStringLiteral("L'âge doit être compris entre 1 et 120 ans\u00a0: il se "
                                       "tape en années.");
}
