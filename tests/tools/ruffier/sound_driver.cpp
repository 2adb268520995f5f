// Runs one full metronome run of the real Ruffier window with its real sound outputs, for the
// recorded sound test and the beat period benchmark:
//   ruffier_sound_driver carte|hp PERIOD_MS
// Prints "beats N", "caption ..." and "focus ..." once the end signal has had time to sound.
// Or the whole guided test, its seconds SECOND_MS long, pressed on its button:
//   ruffier_sound_driver carte|hp PERIOD_MS guide SECOND_MS [close]
// Prints the same once its last tone has had time to sound; with "close", the window is closed
// 300 ms into the last count's start tone instead, and "closed" printed.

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
    const bool guided = argc >= 5 && std::strcmp(argv[3], "guide") == 0;
    const bool closeEarly = guided && argc == 6 && std::strcmp(argv[5], "close") == 0;
    if ((argc != 3 && !guided) || (guided && argc == 6 && !closeEarly) || argc > 6
        || (std::strcmp(argv[1], "carte") != 0 && std::strcmp(argv[1], "hp") != 0)) {
        std::fprintf(stderr, "usage: ruffier_sound_driver carte|hp PERIOD_MS "
                             "[guide SECOND_MS [close]]\n");
        return 2;
    }
    const bool speaker = std::strcmp(argv[1], "hp") == 0;
    const int period = std::atoi(argv[2]);
    const int second = guided ? std::atoi(argv[4]) : 1000;
    if (period <= 0 || second <= 0)
        return 2;
    setupApplication(app);

    QMdiArea area;
    area.resize(1024, 740);
    ExplanationWindows explanations(&area);
    MetronomeSetup setup;
    setup.period = std::chrono::milliseconds(period);
    setup.guide.second = std::chrono::milliseconds(second);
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

    const auto report = [&] {
        const QWidget *focus = QApplication::focusWidget();
        std::printf("beats %d\ncaption %s\nfocus %s\n", window->metronome().Compteur(),
                    qPrintable(command1->text()), focus ? qPrintable(focus->objectName()) : "none");
        std::fflush(stdout);
        // Closed the way the program closes it, then out.
        window->close();
        QTimer::singleShot(300, &app, &QApplication::quit);
    };
    if (!guided) {
        QObject::connect(&window->metronome(), &Metronome::completed, &app,
                         [&] { QTimer::singleShot(HearOut, &app, report); });
        QTimer::singleShot(0, command1, &QPushButton::click);
        return app.exec();
    }

    auto *guide = window->findChild<QPushButton *>(QStringLiteral("cmdGuide"));
    if (!guide)
        return 3;
    QObject::connect(&window->guide(), &RuffierGuide::finished, &app,
                     [&] { QTimer::singleShot(1000, &app, report); });
    if (closeEarly) {
        QObject::connect(&window->guide(), &RuffierGuide::stepStarted, &app,
                         [&](RuffierGuide::Step step) {
                             if (step != RuffierGuide::Step::LastCount)
                                 return;
                             QTimer::singleShot(300, &app, [&] {
                                 window->close();
                                 std::printf("closed\n");
                                 std::fflush(stdout);
                                 QTimer::singleShot(1000, &app, &QApplication::quit);
                             });
                         });
    }
    QTimer::singleShot(0, guide, &QPushButton::click);
    return app.exec();
}
