#include "engine/programlocale.h"

const QLocale &programLocale()
{
    // Qt's own French data, not the system's: the same on every platform and every desktop.
    static const QLocale french(QLocale::French, QLocale::France);
    return french;
}
