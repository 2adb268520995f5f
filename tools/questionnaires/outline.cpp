#include "tools/questionnaires/outline.h"

#include "shell/shapes.h"
#include "shell/twips.h"

namespace outline {

void add(Shapes *shapes, const QRect &g, const QColor &colour, const QString &name)
{
    shapes->addRectangle(g, colour, name);
    shapes->addRectangle(g.adjusted(TwipsPerPixel, TwipsPerPixel, -TwipsPerPixel, -TwipsPerPixel),
                         colour);
}

} // namespace outline
