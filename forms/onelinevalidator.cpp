#include "forms/onelinevalidator.h"

#include "engine/oneline.h"

QValidator::State OneLineValidator::validate(QString &input, int &pos) const
{
    const QString line = oneLine(input);
    if (line != input) {
        pos = int(oneLine(input.left(pos)).size());
        input = line;
    }
    return Acceptable;
}
