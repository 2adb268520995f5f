#pragma once

#include <QString>

#include <optional>

// The folder of the running executable: data and sound files live beside the program.
QString programDirectory();

// Finds a file by name in a folder, ignoring the case of the name (the files were named on a
// system whose file names are not case-sensitive, and users copy them under any spelling). An
// exact match wins over the others. nullopt when nothing matches.
std::optional<QString> findFileNoCase(const QString &directory, const QString &fileName);

// The same lookup in the program's own folder.
std::optional<QString> findProgramFile(const QString &fileName);
