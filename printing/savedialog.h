#pragma once

#include <QString>

class QWidget;

// Asks where to save a file, in Qt's save dialog, and leaves nothing of it behind: the dialog
// writes its last folder, its view and its history into the settings that the user's Qt programs
// share when it closes. On Windows these are in the registry
// (HKCU\Software\QtProject\OrganizationDefaults\FileDialog): they are put back as they were
// before the dialog, keys it added removed, and the keys themselves when they were not there.
// Elsewhere the settings are files, which the program sends to a folder of the run's own.
// An empty path when the user gives up.
QString askSavePath(QWidget *parent, const QString &caption, const QString &proposedPath,
                    const QString &filter);
