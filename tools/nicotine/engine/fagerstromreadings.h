#pragma once

#include "engine/reading.h"

#include <QList>

#include <optional>

// What the Fagerström total means, and where the questionnaire comes from.

// The Fagerström total read as the window's explanation reads it (0 to 4, 5 or 6, 7 or 8,
// 9 and above), the bands of the eight-question form this window asks. nullopt outside 0-11.
std::optional<Reading> fagerstromReading(int total);

QList<Source> fagerstromSources();
