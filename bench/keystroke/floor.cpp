// The floor of the keystroke benchmark, built as its own program: the same frame, style and
// widget attributes as the program's fields, minus the program's work. For each field shape given
// on the command line, one opaque field (as the program makes its fields) on the client widget of
// a child window of the same frame, place and size, in the MDI area of a maximised main window,
// with the program's style, fonts and icon, and no handler, no validator, no filter. It prints one
// line per shape, in the order given:
//
//   floor <index> <microseconds per key> <paints per key>
//
//   bench_keystroke_floor [--min-time SECONDS] SHAPE...

#include "bench/keystroke/typing.h"
#include "forms/fonts.h"
#include "forms/programstyle.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using typing::FieldShape;

class Floor
{
public:
    explicit Floor(QMdiArea *area)
        : m_area(area)
    {}

    // The field of that shape, in a child window of its own that replaces the last one.
    QLineEdit *open(const FieldShape &shape)
    {
        if (m_shape == &shape)
            return m_field;
        delete m_window;
        m_window = new QMdiSubWindow;
        m_window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                 | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        m_window->setWindowTitle(QStringLiteral("Plancher"));
        auto *client = new QWidget;
        client->setFixedSize(shape.client);
        m_field = new QLineEdit(shape.text, client);
        m_field->setAttribute(Qt::WA_OpaquePaintEvent);
        m_field->setGeometry(shape.field);
        QFont font;
        font.fromString(shape.font);
        m_field->setFont(font);
        m_window->setWidget(client);
        m_area->addSubWindow(m_window);
        m_window->setFixedSize(shape.window.size());
        m_window->move(shape.window.topLeft());
        m_window->show();
        m_area->setActiveSubWindow(m_window);
        m_field->setFocus();
        // The window's first paints are no keystroke's.
        QTest::qWait(100);
        m_shape = &shape;
        m_typist.restart();
        return m_field;
    }

    void strike(char key) { m_typist.strike(m_field, key); }

private:
    QMdiArea *m_area;
    const FieldShape *m_shape = nullptr;
    QMdiSubWindow *m_window = nullptr;
    QLineEdit *m_field = nullptr;
    typing::Typist m_typist;
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(new ProgramStyle);
    fonts::installSubstitutes();
    QApplication::setFont(fonts::msSansSerif(8.25));
    QApplication::setWindowIcon(applicationIcon());

    double minTime = 0.1;
    std::vector<FieldShape> shapes;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--min-time") && i + 1 < arguments.size()) {
            minTime = arguments[++i].toDouble();
            continue;
        }
        const std::optional<FieldShape> shape = FieldShape::fromArgument(arguments[i]);
        if (!shape) {
            std::fprintf(stderr, "not a field shape: %s\n", qPrintable(arguments[i]));
            return 2;
        }
        shapes.push_back(*shape);
    }

    QMainWindow window;
    auto *area = new QMdiArea(&window);
    window.setCentralWidget(area);
    window.menuBar()->addMenu(QStringLiteral("&Choisir"));
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the floor's window is not shown\n");
        return 1;
    }
    // Maximised by the window manager, as the program's main window is.
    const QSize screen = window.screen()->availableGeometry().size();
    [[maybe_unused]] const bool maximised
        = QTest::qWaitFor([&] { return window.frameGeometry().size() == screen; }, 3000);
    typing::PaintCounter counter;
    app.installEventFilter(&counter);

    Floor floor(area);
    // Counted on the first visit of each shape.
    std::vector<double> paintsPerKey(shapes.size(), -1);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        benchmark::RegisterBenchmark(("floor/" + std::to_string(i)).c_str(),
                                     [&, i](benchmark::State &state) {
                                         const FieldShape &shape = shapes[i];
                                         if (floor.open(shape) && paintsPerKey[i] < 0) {
                                             // A key and a backspace first, as the program's.
                                             floor.strike(shape.key);
                                             floor.strike(shape.key);
                                             counter.record(true);
                                             for (int k = 0; k < typing::CountedKeys; ++k)
                                                 floor.strike(shape.key);
                                             counter.record(false);
                                             paintsPerKey[i] = double(counter.total())
                                                               / typing::CountedKeys;
                                         }
                                         for (auto _ : state)
                                             floor.strike(shape.key);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(minTime);
    }
    int benchmarkArgc = 1;
    benchmark::Initialize(&benchmarkArgc, argv);
    typing::TimeKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        std::printf("floor %zu %.3f %.2f\n", i, keeper.seconds("floor/" + std::to_string(i)) * 1e6,
                    paintsPerKey[i]);
    benchmark::Shutdown();
    return 0;
}
