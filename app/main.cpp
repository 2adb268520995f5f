#include "app/application.h"
#include "shell/mdiform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setupApplication(app);
    const auto window = createMainWindow();
    window->show();
    return QApplication::exec();
}
