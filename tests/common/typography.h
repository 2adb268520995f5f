#pragma once

#include <QString>
#include <QStringList>

namespace testing_support {

// Where a French text breaks its typography: a space a line may break at before : ; ? ! or »,
// or after «, so that a line could start with the mark or end with the quote. Each fault is
// the mark with a few characters either side; none for a text that holds the rule.
QStringList frenchTypographyFaults(const QString &text);

} // namespace testing_support
