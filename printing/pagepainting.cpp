#include "printing/pagepainting.h"

#include "forms/twips.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>

namespace {

// Pixels per inch of every window's layout (1440 twips to the inch, 15 twips a pixel).
constexpr qreal LayoutDpi = 1440.0 / TwipsPerPixel;

} // namespace

bool paintPage(QPaintDevice &device, const QRectF &printable, const QPicture &page,
               const QSize &pageSize, const std::function<void()> &beforeEnd)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // drawPicture() already maps the picture's own dots per inch (the screen's) onto the
    // device's; what is left is the step from the screen's dots per inch to the layout's.
    const qreal toLayoutX = page.logicalDpiX() / LayoutDpi;
    const qreal toLayoutY = page.logicalDpiY() / LayoutDpi;
    const qreal needX = pageSize.width() * device.logicalDpiX() / LayoutDpi;
    const qreal needY = pageSize.height() * device.logicalDpiY() / LayoutDpi;
    const qreal fit = std::min({1.0, printable.width() / needX, printable.height() / needY});
    painter.scale(toLayoutX * fit, toLayoutY * fit);
    painter.drawPicture(0, 0, page);
    if (beforeEnd)
        beforeEnd();
    return painter.end();
}
