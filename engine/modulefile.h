#pragma once

#include <QString>

// Whether a module's file can be handed to the system's loader. The loader maps the file as its
// headers describe it and trusts every byte: a file cut short (an interrupted update, a damaged
// disk) is mapped beyond its end, a damaged symbol table, relocation or page of code sends a
// call astray, and either kills the program at the first call, or the loader ends it at once.
// So the file is read first: it must hold everything its headers promise, for this machine,
// and its bytes must still be those whose digest was noted beside it once it was built or
// installed as it is (cmake/NorvaneModules.cmake).
namespace modulefile {

// Empty when the file holds a whole library for this machine, as it was noted; otherwise what
// is wrong with it, in French, for the log.
QString problem(const QString &path);

// The file beside the module that notes its digest: "<module>.sha256", one line as sha256sum
// writes it, the SHA-256 of the module in 64 hexadecimal digits, then its name.
QString digestPath(const QString &path);

} // namespace modulefile
