#pragma once

#include "tests/common/coreprinters.h"

#include <QColor>

#include <ostream>

// The same for the colours of the windows.
inline void PrintTo(const QColor &c, std::ostream *os)
{
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}
