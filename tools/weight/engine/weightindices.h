#pragma once

#include "engine/numbers.h"

#include <QStringView>

#include <cstdint>
#include <optional>

// The values the weight window keeps between two recalculations. A reading that fails leaves
// its value as it was, so these live as long as the window.
struct WeightInputs
{
    std::int16_t Taille = 0; // cm
    Decimal Poids;           // kg
    std::int16_t TourTaille = 0;
    std::int16_t TourHanches = 0;
    std::int16_t Age = 0;
    bool Sexe = false; // true for a man
};

// The texts of the five entry fields, in the order of the window.
struct WeightFields
{
    QStringView taille;
    QStringView poids;
    QStringView tourTaille;
    QStringView tourHanches;
    QStringView age;
};

// The values of the four result boxes; nullopt leaves a box as it is, either because an input
// is zero or because the value lies beyond what the numbers can hold.
struct WeightResults
{
    std::optional<Decimal> lorentz;
    std::optional<Decimal> creff;
    std::optional<Decimal> bmi;
    std::optional<Decimal> rth;
};

// The number each field gave at a reading, decimals included; nullopt where the field gave
// none, so that its value stayed as it was.
struct WeightReadings
{
    std::optional<Decimal> taille;
    std::optional<Decimal> poids;
    std::optional<Decimal> tourTaille;
    std::optional<Decimal> tourHanches;
    std::optional<Decimal> age;
};

// The weight as a typed value (point or comma), the four whole numbers with the French regional
// format.
WeightReadings readWeightFields(WeightInputs &inputs, const WeightFields &fields);

// The four indices, each only when its inputs are non-zero.
WeightResults computeWeightIndices(const WeightInputs &inputs);
