#pragma once

#include <QRect>

// A control as a window's design gives it: its given name (its objectName), its caption (label
// text, button text or frame title; empty for a field or a box) and its place in twips inside
// its parent. A window's layout header lists its controls so; the window builds from the list
// and its tests compare what it shows with the same list.
struct DesignedControl
{
    const char *name;
    const char *caption;
    QRect twips;
};
