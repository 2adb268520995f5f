#include "bench/ratio.h"
#include "shell/application.h"
#include "shell/childwindow.h"
#include "shell/mdiform1.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// One keystroke into a field: a digit and a backspace in turn, so the text stays short and
// every keystroke changes it. With the weight, waist, hips and age filled in, every keystroke
// in the height field reads the five fields, computes the four indices and gives new texts to
// the three boxes that depend on the height (the waist-to-hip ratio keeps its text).
QLineEdit *g_height = nullptr;
QLineEdit *g_plain = nullptr;

void keystrokes(benchmark::State &state, QLineEdit *field)
{
    bool digit = true;
    for (auto _ : state) {
        if (digit)
            QTest::keyClick(field, Qt::Key_5);
        else
            QTest::keyClick(field, Qt::Key_Backspace);
        digit = !digit;
    }
    benchmark::DoNotOptimize(field->text());
}

// Key events, text change, recalculation and the new texts of the result boxes.
void KeystrokeInHeight(benchmark::State &state)
{
    keystrokes(state, g_height);
}

void KeystrokeInPlainField(benchmark::State &state)
{
    keystrokes(state, g_plain);
}

BENCHMARK(KeystrokeInHeight)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(KeystrokeInPlainField)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setupApplication(app);
    const std::unique_ptr<MDIForm1> window = createMainWindow();
    window->show();
    window->findChild<QAction *>(QStringLiteral("mnuPoids"))->trigger();
    auto *poids = window->findChild<ChildWindow *>(QStringLiteral("frmPoids"));
    const char *const values[] = {"17", "70", "80", "100", "40"};
    for (int i = 0; i < 5; ++i) {
        auto *field = poids->findChild<QLineEdit *>(QStringLiteral("txtValeur(%1)").arg(i));
        field->setText(QString::fromLatin1(values[i]));
        if (i == 0)
            g_height = field;
    }

    // The baseline: a bare field with no handler, in a bare window of the same area.
    auto *plainWindow = new QMdiSubWindow;
    g_plain = new QLineEdit(QStringLiteral("17"));
    plainWindow->setWidget(g_plain);
    window->mdiArea()->addSubWindow(plainWindow);
    plainWindow->show();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("KeystrokeInHeight", "KeystrokeInPlainField", 1.5);
    benchmark::Shutdown();
    return 0;
}
