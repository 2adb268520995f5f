#include "tools/weight/engine/weightindices.h"

#include "engine/checkedarithmetic.h"

namespace {

// The height terms are whole numbers of 16 bits; far below zero they no longer fit, and such a
// height gives no value at all rather than a wrapped one.
std::optional<std::int16_t> minus16(std::int16_t value, std::int16_t subtrahend)
{
    return checked::subtract(value, subtrahend);
}

// Ideal weight after Lorentz: (T - 100) - (T - 150) / K, K = 4 for a man, 2 for a woman.
std::optional<Decimal> lorentz(std::int16_t taille, bool homme)
{
    const int k = homme ? 4 : 2;
    const auto above100 = minus16(taille, 100);
    const auto above150 = minus16(taille, 150);
    if (!above100 || !above150)
        return std::nullopt;
    return Decimal::fromDouble(double(*above100) - double(*above150) / k);
}

// Ideal weight after Creff: ((T - 100) + A / 10) × 0.9 × K, K = 1.1 for a man, 0.9 for a woman.
std::optional<Decimal> creff(std::int16_t taille, std::int16_t age, bool homme)
{
    const double k = homme ? 1.1 : 0.9;
    const auto above100 = minus16(taille, 100);
    if (!above100)
        return std::nullopt;
    return Decimal::fromDouble((double(*above100) + double(age) / 10) * 0.9 * k);
}

// Body mass index: P / (T / 100)², the height turned into metres.
std::optional<Decimal> bmi(Decimal poids, std::int16_t taille)
{
    const double metres = double(taille) / 100;
    return Decimal::fromDouble(poids.toDouble() / (metres * metres));
}

std::optional<Decimal> rth(std::int16_t tourTaille, std::int16_t tourHanches)
{
    return Decimal::fromDouble(double(tourTaille) / double(tourHanches));
}

// A whole number the field gives, with the number typed; none leaves the last one.
std::optional<Decimal> readWhole(std::int16_t &value, QStringView text)
{
    const std::optional<std::int16_t> whole = lireEntierRegional(text);
    if (!whole)
        return std::nullopt;
    value = *whole;
    const std::optional<double> typed = lireNombreRegional(text);
    return typed ? Decimal::fromDouble(*typed) : std::nullopt;
}

} // namespace

WeightReadings readWeightFields(WeightInputs &inputs, const WeightFields &fields)
{
    WeightReadings read;
    read.poids = lireDecimalSaisi(fields.poids);
    if (read.poids)
        inputs.Poids = *read.poids;
    read.taille = readWhole(inputs.Taille, fields.taille);
    read.tourHanches = readWhole(inputs.TourHanches, fields.tourHanches);
    read.tourTaille = readWhole(inputs.TourTaille, fields.tourTaille);
    read.age = readWhole(inputs.Age, fields.age);
    return read;
}

WeightResults computeWeightIndices(const WeightInputs &in)
{
    WeightResults results;
    if (in.Taille != 0)
        results.lorentz = lorentz(in.Taille, in.Sexe);
    if (in.Taille != 0 && in.Age != 0)
        results.creff = creff(in.Taille, in.Age, in.Sexe);
    if (in.Taille != 0 && !in.Poids.isZero())
        results.bmi = bmi(in.Poids, in.Taille);
    if (in.TourTaille != 0 && in.TourHanches != 0)
        results.rth = rth(in.TourTaille, in.TourHanches);
    return results;
}
