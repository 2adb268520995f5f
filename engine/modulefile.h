#pragma once

#include <QString>

// Whether a module's file can be handed to the system's loader. The loader maps the file as its
// headers describe it: a file cut short (an interrupted update, a damaged disk) is mapped
// beyond its end, and the first call into the missing part kills the program. So the file is
// read first, and must hold everything its headers promise, for this machine.
namespace modulefile {

// Empty when the file holds a whole library for this machine; otherwise what is wrong with it,
// in French, for the log.
QString problem(const QString &path);

} // namespace modulefile
