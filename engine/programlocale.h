#pragma once

#include <QLocale>

// The regional settings of every French value the program reads or writes: France's, whatever
// the language of the desktop. The program is French, and so are its users, who type "80,5"
// and read "31/12/2026" on a desktop set to English or German as on a French one.
const QLocale &programLocale();
