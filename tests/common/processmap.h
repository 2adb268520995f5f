#pragma once

#include <QString>

namespace testing_support {

// Whether the process has a file whose name starts so mapped, as its own map says: what a
// library loaded on first use must not be before that use.
bool mapped(const QString &fileNameStart);

} // namespace testing_support
