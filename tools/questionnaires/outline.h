#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class Shapes;

namespace outline {

// A rectangle outline (twips) drawn with a pen two pixels wide, as the result panels have.
void add(Shapes *shapes, const QRect &twipsGeometry, const QColor &colour, const QString &name);

} // namespace outline
