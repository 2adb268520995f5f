#pragma once

#include <QString>

// The folder of temporary files, as the system names it (TMPDIR; TMP and TEMP on Windows). Qt's
// print engine for CUPS writes each page there before the print system takes it, so that a
// folder so named that is gone (a session's folder removed, a setting copied from another
// machine), or is not a folder that takes files, keeps every page from the printer.
namespace tempfolder {

// Makes the temporary folder one that exists and takes files: when it is not, the first of the
// usual one, the program's cache folder (made if need be) and the home folder that does is named
// in its place, for this program and what it starts, and the log says so. Returns the folder now
// in use, or empty when none would do (the log says so too). It changes the environment: call it
// on the window's thread, before the page goes to a thread of its own.
QString makeUsable();

} // namespace tempfolder
