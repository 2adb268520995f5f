#pragma once

#include "engine/reading.h"

#include <QList>

#include <optional>

// What the MMSE score means, and where the test comes from.

// The MMSE score read for what the score alone supports: that it is to be read against the
// patient's age and schooling, which the window does not ask. The threshold that should alert
// depends on the age and above all on the schooling of the patient (the French norms are given
// by level of education), and the score alone diagnoses nothing: the note says so. nullopt
// outside 0-30.
std::optional<Reading> mmseReading(int score);

QList<Source> mmseSources();
