#pragma once

#include "engine/numbers.h"
#include "engine/reading.h"

#include <QList>

#include <optional>

// What a creatinine clearance after Cockcroft and Gault means: an estimate for adapting the
// doses of medicines, read by the renal function groups of the FDA's guidance on
// pharmacokinetics in impaired renal function (2024). It is not a stage of chronic kidney
// disease, which the filtration rate tool gives.

enum class ClearanceBand { Normale, Legere, Moderee, Severe, Insuffisance };

// The band of a clearance as its box shows it (cut to hundredths): 90 and above, 60 to 89.99,
// 30 to 59.99, 15 to 29.99, below 15. nullopt for a clearance that is not positive (an age of
// 140 or more, a negative entry), which estimates nothing.
std::optional<ClearanceBand> clearanceBandOf(Decimal clearance);

// « fonction rénale normale (90 ml/min ou plus) » ... « insuffisance rénale (moins de 15 ml/min) »
QString clearanceBandName(ClearanceBand band);

// The band worded as an estimate for dosing, with its reference, and the note that the doses
// follow each medicine's own limits.
std::optional<Reading> clearanceReading(Decimal clearance);

// The formula's source line, with the window's form of it and its limits.
QList<Source> clearanceSources();
