#include "engine/reading.h"

QString Reading::withReference() const
{
    if (reference.isEmpty())
        return text;
    return text + QStringLiteral(" (") + reference + QLatin1Char(')');
}
