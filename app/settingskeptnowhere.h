#pragma once

class QCoreApplication;

// The program keeps nothing from one run to the next. Qt's own dialogs do: the file dialog
// writes its last folder, its view and its history, when it closes, into settings that every Qt
// program of the user shares (~/.config/QtProject.conf on Linux). Where Qt's settings are files,
// they are sent for this run to a folder of its own, removed with the application: the dialogs
// remember within a run, and the settings of the user's other Qt programs are left as they are.
// Windows keeps them in the registry, which this does not move: there the save dialog puts back
// what it found (printing/savedialog.h).
void keepSettingsForThisRunOnly(QCoreApplication &app);
