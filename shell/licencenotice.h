#pragma once

#include <QString>

#include <optional>

// The text that says under which licences the program and what it ships come, and where the
// sources of the libraries are: the notice of the Windows folder (licences\LISEZMOI.txt beside
// the program), or the Debian package's copyright file (/usr/share/doc/norvane/copyright, two
// folders above the program's own /usr/lib/norvane). nullopt for a program that has neither,
// as in a build folder.
std::optional<QString> licenceNotice(const QString &programFolder);
