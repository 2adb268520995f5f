#pragma once

#include <memory>

class QApplication;
class MDIForm1;

// Fonts, the French text of Qt's own dialogs, the program's icon and Qt's settings kept for the
// run alone: everything the windows expect from the application before the first one is created.
void setupApplication(QApplication &app);

// The main window with every tool registered.
std::unique_ptr<MDIForm1> createMainWindow();
