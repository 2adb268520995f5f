#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Window geometry is laid out in twips (1440 per inch); at 96 logical dots per inch a logical
// pixel is 15 twips. Qt scales logical pixels for high-density screens by itself.
constexpr int TwipsPerPixel = 15;

constexpr int twips(int value)
{
    return value >= 0 ? (value + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-value + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int toTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

constexpr QPoint twipsPoint(int left, int top)
{
    return QPoint(twips(left), twips(top));
}

constexpr QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsPoint(left, top), twipsSize(width, height));
}

// A place, a size or a rectangle given in twips, as a window's layout table holds them.
constexpr QPoint twipsPoint(const QPoint &inTwips)
{
    return twipsPoint(inTwips.x(), inTwips.y());
}

constexpr QSize twipsSize(const QSize &inTwips)
{
    return twipsSize(inTwips.width(), inTwips.height());
}

constexpr QRect twipsRect(const QRect &inTwips)
{
    return twipsRect(inTwips.x(), inTwips.y(), inTwips.width(), inTwips.height());
}
