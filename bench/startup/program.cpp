// The program as it starts, for the start-up benchmark: the same start as main.cpp, linked to
// the same libraries, reporting its first paint.

#include "app/application.h"
#include "bench/startup/firstpaint.h"
#include "shell/mdiform1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setupApplication(app);
    const auto window = createMainWindow();
    new FirstPaint(*window);
    window->show();
    return QApplication::exec();
}
