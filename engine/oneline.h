#pragma once

#include <QString>

// The text as one line: each line break (CR LF, LF or CR alone, a line or paragraph separator)
// and every other control character (tab, bell...) becomes one space. Text pasted from a letter
// or a record keeps its words, and a report built from it keeps its own lines.
QString oneLine(const QString &text);
