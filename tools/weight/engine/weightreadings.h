#pragma once

#include "engine/numbers.h"
#include "engine/reading.h"

#include <QList>

#include <optional>

// What the body mass index and the waist-to-hip ratio mean, after the World Health
// Organization, and where the four formulas of the weight window come from. The explanation
// texts of the window keep their older bands; these readings name the reference they follow.

enum class BmiClass { Maigreur, PoidsNormal, Surpoids, ObesiteI, ObesiteII, ObesiteIII };

// The class of a body mass index as its box shows it. The box cuts the value to hundredths,
// and WHO's table is written to hundredths (18.50-24.99, 25.00-29.99...), so each shown value
// falls in exactly one class and the reading never contradicts the box: 24.999 shows 24,99,
// « poids normal ». nullopt for a value that is not positive, which no class describes.
std::optional<BmiClass> bmiClassOf(Decimal bmi);

// « maigreur », « poids normal », « surpoids », « obésité classe I » ... « obésité classe III »
QString bmiClassName(BmiClass bmiClass);

// The class with its reference (« OMS 2000 »). The classes are the adult's: for an age known
// to be under 18, no class is given, and the note says how a child's index is read.
std::optional<Reading> bmiReading(Decimal bmi, int age = 0);

// The waist-to-hip ratio against WHO's threshold of substantially increased metabolic risk,
// 0.90 for a man and 0.85 for a woman, a ratio at the threshold counting as above it. As for
// the index, the ratio is judged as its box shows it. nullopt for a ratio that is not positive.
std::optional<Reading> waistHipReading(Decimal ratio, bool homme);

// The source line of each formula of the window, in the order of its results: Lorentz, Creff,
// body mass index, waist-to-hip ratio.
QList<Source> weightSources();
