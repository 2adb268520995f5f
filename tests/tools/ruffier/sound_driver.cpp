// Runs one full metronome run of the real Ruffier window with its real sound outputs, for the
// recorded sound test and the beat period benchmark:
//   ruffier_sound_driver carte|hp PERIOD_MS
// Prints "beats N", "caption ..." and "focus ..." once the end signal has had time to sound.

#include "app/application.h"
#include "explain/explanationwindows.h"
#include "tools/ruffier/frmruffier.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// After the last beat: the bell or the 20 beeps, and what the device still holds.
constexpr std::chrono::milliseconds HearOut{4000};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3 || (std::strcmp(argv[1], "carte") != 0 && std::strcmp(argv[1], "hp") != 0)) {
        std::fprintf(stderr, "usage: ruffier_sound_driver carte|hp PERIOD_MS\n");
        return 2;
    }
    const bool speaker = std::strcmp(argv[1], "hp") == 0;
    const int period = std::atoi(argv[2]);
    if (period <= 0)
        return 2;
    setupApplication(app);

    QMdiArea area;
    area.resize(1024, 740);
    ExplanationWindows explanations(&area);
    MetronomeSetup setup;
    setup.period = std::chrono::milliseconds(period);
    auto *window = new FrmRuffier(explanations, std::move(setup));
    area.addSubWindow(window);
    area.show();
    window->show();

    auto *command1 = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *option = window->findChild<QRadioButton *>(speaker ? QStringLiteral("Option2")
                                                             : QStringLiteral("Option1"));
    if (!command1 || !option)
        return 3;
    option->click();

    QObject::connect(&window->metronome(), &Metronome::completed, &app, [&] {
        QTimer::singleShot(HearOut, &app, [&] {
            const QWidget *focus = QApplication::focusWidget();
            std::printf("beats %d\ncaption %s\nfocus %s\n", window->metronome().Compteur(),
                        qPrintable(command1->text()),
                        focus ? qPrintable(focus->objectName()) : "none");
            std::fflush(stdout);
            // Closed the way the program closes it, then out.
            window->close();
            QTimer::singleShot(300, &app, &QApplication::quit);
        });
    });
    QTimer::singleShot(0, command1, &QPushButton::click);
    return app.exec();
}
