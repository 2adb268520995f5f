#pragma once

#include "engine/reading.h"
#include "tools/filtration/engine/filtration.h"

#include <QtGlobal>

#include <optional>

// The classification of chronic kidney disease of KDIGO 2024: the filtration rate categories
// G1 to G5 in KDIGO's words, the albuminuria categories A1 to A3, and the grid of risk that the
// two make together.
namespace gfr {

// « normal ou élevé », « légèrement diminué », « légèrement à modérément diminué »,
// « modérément à sévèrement diminué », « sévèrement diminué », « insuffisance rénale »
QString stageWords(Stage stage);

enum class Albuminuria { A1, A2, A3 };
enum class AlbuminUnit { MilligramsPerMillimole, MilligramsPerGram };

// The category of a urinary albumin/creatinine ratio, as KDIGO writes its limits: A1 below
// 3 mg/mmol (30 mg/g), A2 from 3 to 30 mg/mmol (30 to 300 mg/g) both included, A3 above 30
// (above 300). Each unit keeps KDIGO's own round limits; they are equivalents, not conversions.
Albuminuria albuminuriaOf(double ratio, AlbuminUnit unit);
QString albuminuriaName(Albuminuria category);  // « A1 »
QString albuminuriaWords(Albuminuria category); // « normale à légèrement augmentée » ...

enum class Risk { Low, ModeratelyIncreased, High, VeryHigh };

// KDIGO's grid (the heat map): rows G1 to G5, columns A1 to A3.
Risk riskOf(Stage stage, Albuminuria category);
// « risque faible », « risque modérément augmenté », « risque élevé », « risque très élevé »
QString riskWords(Risk risk);
// The grid's colours: « vert », « jaune », « orange », « rouge », for a screen reader or a
// printed sheet in black and white.
QString riskColourName(Risk risk);
// The same colours as 0xRRGGBB, for whatever paints the grid.
quint32 riskColour(Risk risk);

// « G3a : légèrement à modérément diminué » (KDIGO 2024). For G1 and G2 the note says that
// they are chronic kidney disease only with a marker of kidney damage, and whether the
// albuminuria given is one; for G3a to G5, that the rate must last three months.
Reading stageReading(Stage stage, std::optional<Albuminuria> category = std::nullopt);
// « A2 : modérément augmentée » (KDIGO 2024), the note recalling that one ratio is not a
// persistent albuminuria.
Reading albuminuriaReading(Albuminuria category);
// « G3a A2 : risque élevé » (KDIGO 2024), with the note of G1-G2 A1: no other marker of
// kidney damage, no chronic kidney disease.
Reading riskReading(Stage stage, Albuminuria category);

} // namespace gfr
