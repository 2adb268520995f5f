#include "app/application.h"
#include "forms/fonts.h"
#include "shell/mdiform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    fonts::chooseRasteriser();
    QApplication app(argc, argv);
    setupApplication(app);
    const auto window = createMainWindow();
    window->show();
    return QApplication::exec();
}
