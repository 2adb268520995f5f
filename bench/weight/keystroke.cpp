#include "app/application.h"
#include "bench/ratio.h"
#include "forms/childwindow.h"
#include "shell/mdiform1.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Counts every paint event the program's widgets receive, and which widget got it.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++m_paints;
            if (m_recording) {
                const auto *widget = static_cast<QWidget *>(watched);
                const QRect box = static_cast<QPaintEvent *>(event)->rect();
                QString name = widget->objectName();
                if (name.isEmpty())
                    name = QString::fromLatin1(widget->metaObject()->className());
                m_painted[name.toStdString()].push_back(box);
            }
        }
        return false;
    }

    long paints() const { return m_paints; }
    void record(bool on)
    {
        m_recording = on;
        m_painted.clear();
    }
    const std::map<std::string, std::vector<QRect>> &painted() const { return m_painted; }

private:
    long m_paints = 0;
    bool m_recording = false;
    std::map<std::string, std::vector<QRect>> m_painted;
};

PaintCounter *g_counter = nullptr;

// One keystroke into a field, as a person types it: a digit and a backspace in turn, so the text
// stays short and every keystroke changes it, each followed by the repaint it causes. With the
// weight, waist, hips and age filled in, every keystroke in the height field reads the five
// fields, computes the four indices and gives new texts to the three boxes that depend on the
// height (the waist-to-hip ratio keeps its text).
QLineEdit *g_height = nullptr;
QLineEdit *g_plain = nullptr;

bool g_digit = true;

void keystroke(QLineEdit *field)
{
    QTest::keyClick(field, g_digit ? Qt::Key_5 : Qt::Key_Backspace);
    g_digit = !g_digit;
    QApplication::processEvents();
}

void keystrokes(benchmark::State &state, QLineEdit *field)
{
    field->window()->activateWindow();
    field->setFocus();
    QApplication::processEvents();
    const long before = g_counter->paints();
    for (auto _ : state)
        keystroke(field);
    state.counters["paints/key"] = benchmark::Counter(double(g_counter->paints() - before),
                                                      benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(field->text());
}

// Key events, text change, recalculation, the new texts of the result boxes, and the repaint.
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

// The paint events of a few keystrokes, counted apart from any timing, and what they painted.
double paintsPerKey(QLineEdit *field, const char *what, bool list)
{
    constexpr int Keys = 20;
    field->setFocus();
    QApplication::processEvents();
    g_counter->record(true);
    const long before = g_counter->paints();
    for (int i = 0; i < Keys; ++i)
        keystroke(field);
    const double perKey = double(g_counter->paints() - before) / Keys;
    std::printf("paints per key, %s: %.2f\n", what, perKey);
    if (list) {
        for (const auto &[name, boxes] : g_counter->painted()) {
            const QRect &b = boxes.front();
            std::printf("  %-14s %5.2f per key, first %dx%d at %d,%d\n", name.c_str(),
                        double(boxes.size()) / Keys, b.width(), b.height(), b.x(), b.y());
        }
    }
    g_counter->record(false);
    return perKey;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setupApplication(app);
    PaintCounter counter;
    g_counter = &counter;
    app.installEventFilter(&counter);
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

    // The baseline: a bare field with no handler, in a bare window of the same area, apart
    // from the weight window so that neither repaint covers the other.
    auto *plainWindow = new QMdiSubWindow;
    g_plain = new QLineEdit(QStringLiteral("17"));
    plainWindow->setWidget(g_plain);
    window->mdiArea()->addSubWindow(plainWindow);
    plainWindow->show();
    plainWindow->move(poids->geometry().right() + 20, poids->y());
    QApplication::processEvents();
    if (!QTest::qWaitForWindowExposed(window.get()))
        std::printf("the main window is not shown: no paint is counted\n");

    const bool list = argc > 1 && std::strcmp(argv[1], "--paints") == 0;
    const double weightPaints = paintsPerKey(g_height, "weight window's height field", list);
    const double plainPaints = paintsPerKey(g_plain, "bare field", list);
    if (plainPaints > 0)
        std::printf("ratio paints per key, weight window / bare field: %.2f\n",
                    weightPaints / plainPaints);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("KeystrokeInHeight", "KeystrokeInPlainField", 1.3);
    benchmark::Shutdown();
    return 0;
}
