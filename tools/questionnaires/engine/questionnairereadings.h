#pragma once

#include "engine/reading.h"

#include <QList>

#include <optional>

// What the totals of the two questionnaires mean, and where the questionnaires come from.

// The Fagerström total read as the window's explanation reads it (0 to 4, 5 or 6, 7 or 8,
// 9 and above), the bands of the eight-question form this window asks. nullopt outside 0-11.
std::optional<Reading> fagerstromReading(int total);

// The MMSE score read for what the score alone supports: that it is to be read against the
// patient's age and schooling, which the window does not ask. The threshold that should alert
// depends on the age and above all on the schooling of the patient (the French norms are given
// by level of education), and the score alone diagnoses nothing: the note says so. nullopt
// outside 0-30.
std::optional<Reading> mmseReading(int score);

QList<Source> fagerstromSources();
QList<Source> mmseSources();
