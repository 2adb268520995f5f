#pragma once

#include <QFont>

// The windows are drawn in the fonts they were designed with; where those are not installed,
// metric-compatible families stand in for them.
namespace fonts {

// To be called before the application is made: the rasteriser the windows are drawn with.
void chooseRasteriser();

void installSubstitutes();

QFont msSansSerif(qreal points, bool bold = false);
QFont timesNewRoman(qreal points, bool bold = false);
QFont garamond(qreal points, bool bold = false);
// A font that has the writing hand (U+270D) used on a button face.
QFont symbols(qreal points);

} // namespace fonts
