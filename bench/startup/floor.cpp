// The toolkit's floor for the start-up benchmark: a bare main window with an MDI area and one
// menu, built with the program's own compiler flags and linked to Qt Widgets alone. It opens
// maximized, as the program's main window does: the first paint of a whole screen costs more
// than that of a small window, and that is no cost of the program's own.

#include "bench/startup/firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
    window.menuBar()->addMenu(QStringLiteral("&Choisir"));
    window.setWindowState(Qt::WindowMaximized);
    new FirstPaint(window);
    window.show();
    return QApplication::exec();
}
