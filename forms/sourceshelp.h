#pragma once

#include "engine/reading.h"

#include <QList>
#include <QString>

// A tool's help section ends with where its formulas come from, the form the tool computes and
// their limits, in the words its summary ends with: the intro as a paragraph, then one item a
// formula.
QString sourcesHelp(const QString &intro, const QList<Source> &sources);
