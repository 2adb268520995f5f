#pragma once

#include <QSize>

// The drift of the About box across the screen, in twips. Each test is made after the move and
// on its own, so on a screen too small for the margins the box reverses on every step and
// trembles in place.
struct AboutMotion
{
    int left = 300;
    int top = 300;
    int horizontal = 1;
    int vertical = 1;

    void step(const QSize &screenTwips)
    {
        top += vertical * 10;
        left += horizontal * 10;
        if (left < 200)
            horizontal = -horizontal;
        if (left > screenTwips.width() - 5500)
            horizontal = -horizontal;
        if (top < 200)
            vertical = -vertical;
        if (top > screenTwips.height() - 4500)
            vertical = -vertical;
    }
};
