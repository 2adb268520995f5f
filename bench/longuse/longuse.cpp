// Long use of the program: rounds of every tool in "Choisir", each opened from the menu, given
// values as a person types and clicks them, then closed. After the first rounds (caches, fonts,
// the modules opened once) the memory the process holds must stay flat: the figure is the
// growth per round past the warm-up, of the heap in use and of the resident memory.
#include "app/application.h"
#include "forms/childwindow.h"
#include "shell/mdiform1.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Bytes of the heap in use, freed blocks kept by the allocator left out.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

double residentBytes()
{
    long size = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// One tool window given values: every field that takes them gets a number typed key by key,
// and every option is clicked.
void fill(QWidget *window)
{
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (field->isReadOnly() || !field->isVisible())
            continue;
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("42"));
    }
    for (QRadioButton *option : window->findChildren<QRadioButton *>()) {
        if (option->isVisible() && option->isEnabled())
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
}

void round(MDIForm1 &main, const QList<QAction *> &tools)
{
    for (QAction *tool : tools) {
        tool->trigger();
        QCoreApplication::processEvents();
        if (QMdiSubWindow *sub = main.findChild<QMdiArea *>()->activeSubWindow())
            fill(sub->widget());
    }
    main.FermerOutils();
    // The windows closed go on the next turn of the event loop, as they do for a person.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void LongUse(benchmark::State &state)
{
    const int warmUp = 25;
    const auto rounds = int(state.range(0));
    for (auto _ : state) {
        auto main = createMainWindow();
        main->setTerminate([] {});
        main->show();
        // A message box that a value brings up is answered, as a person would.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &answer, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        answer.start(5);
        QList<QAction *> tools;
        for (QAction *action : main->findChild<QMenu *>(QStringLiteral("mnuChoisir"))->actions()) {
            if (action->isEnabled() && !action->isSeparator()
                && action->objectName() != QStringLiteral("mnuQuiter"))
                tools.append(action);
        }
        for (int i = 0; i < warmUp; ++i)
            round(*main, tools);
        malloc_trim(0);
        const double heapBefore = heapInUse();
        const double residentBefore = residentBytes();
        for (int i = 0; i < rounds; ++i)
            round(*main, tools);
        malloc_trim(0);
        state.counters["tools"] = double(tools.size());
        state.counters["heap_MB_warm"] = heapBefore / 1e6;
        state.counters["heap_KB_per_round"] = (heapInUse() - heapBefore) / 1e3 / rounds;
        state.counters["resident_MB_warm"] = residentBefore / 1e6;
        state.counters["resident_KB_per_round"] = (residentBytes() - residentBefore) / 1e3 / rounds;
    }
}

BENCHMARK(LongUse)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setupApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
