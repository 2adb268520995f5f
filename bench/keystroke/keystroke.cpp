// Each key struck in every entry field of every tool, against a fair floor.
//
// Every tool is opened from its command in the menu, one at a time, and each entry field of its
// window is typed into with the window's other fields filled in as a person would have typed
// them, as each tool's test folder says, so that each key computes something. A field holds its
// value less the last character, and that character and a backspace are struck in turn. For
// each field the benchmark reports the time per key, the paints per key by widget, the widgets
// that had to change (the field, the boxes whose text changed and a picture of results whose
// picture changed) and the ratio of its time to the floor's time times those widgets.
//
// The floor (bench_keystroke_floor, floor.cpp) is a program of its own: one opaque field of the
// same shape in a child window of the same frame, place and size, with no handler. It is run as
// a child process on the same platform once the program's window is gone, so that neither
// window paints over the other. Each side's time is that of its fastest repetition (typing.h).
//
//   bench_keystroke [--repetitions N] [--min-time SECONDS per repetition] [--benchmark_...]

#include "app/application.h"
#include "app/tools.h"
#include "bench/keystroke/typing.h"
#include "forms/childwindow.h"
#include "shell/mdiform1.h"
#include "tests/common/typingrows.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QProcess>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace {

using typing::FieldShape;

using typingrows::TypingRow;

// What a person would have typed into each field, as the tool's test folder gives it
// (tests/tools/<tool>/<tool>typing.cpp). A field that is not listed keeps the text its window
// gives it, and the benchmark says so.
const TypingRow *entryOf(const QString &window, const QString &field)
{
    for (const TypingRow &row : toolrows::Table<TypingRow>::rows()) {
        if (window == QString::fromUtf8(row.tool.window) && field == QString::fromUtf8(row.field))
            return &row;
    }
    return nullptr;
}

// One field's figures, from the untimed pass over its keys.
struct Field
{
    const ToolDescriptor *tool;
    QString name;
    QString value; // what the field holds after the key
    FieldShape shape;
    bool counted = false;
    std::map<QString, int> paints;
    double changedPerKey = 0;
    std::set<QString> changed;
    // The floor's figures on the field's shape: its fastest run, and its paints per key.
    double floorSeconds = 0;
    double floorPaints = 0;

    char key() const { return value.isEmpty() ? '5' : value.back().toLatin1(); }
    std::string benchmarkName() const
    {
        return (tool->windowName + QLatin1Char('/') + name).toStdString();
    }
};

class Session
{
public:
    Session(MDIForm1 &main, typing::PaintCounter &counter)
        : m_main(main)
        , m_counter(counter)
    {}

    // The tool's window opened afresh from its command and prepared; the last one is closed.
    ChildWindow *open(const ToolDescriptor &tool)
    {
        if (m_tool == &tool && m_window)
            return m_window;
        if (m_window)
            m_window->close();
        m_field = nullptr;
        m_main.findChild<QAction *>(tool.actionName)->trigger();
        m_window = m_main.findChild<ChildWindow *>(tool.windowName);
        m_tool = &tool;
        QApplication::processEvents();
        typingrows::prepare(m_window);
        QTest::qWait(100);
        return m_window;
    }

    void close()
    {
        if (m_window)
            m_window->close();
        m_window = nullptr;
        m_tool = nullptr;
        m_field = nullptr;
        QTest::qWait(50);
    }

    // The field ready to be typed into, its window filled in; on the first visit its keys are
    // counted, paints and changed widgets, apart from any timing.
    QLineEdit *ready(Field &field)
    {
        if (m_field && m_fieldName == field.name && m_tool == field.tool)
            return m_field;
        ChildWindow *window = open(*field.tool);
        for (QLineEdit *edit : typingrows::entryFields(window)) {
            if (const TypingRow *entry = entryOf(window->objectName(), edit->objectName()))
                edit->setText(QString::fromUtf8(entry->value));
        }
        m_field = window->findChild<QLineEdit *>(field.name);
        m_fieldName = field.name;
        m_field->setText(field.value.chopped(field.value.isEmpty() ? 0 : 1));
        m_main.mdiArea()->setActiveSubWindow(window);
        m_field->setFocus();
        m_typist.restart();
        QTest::qWait(50);
        if (!field.counted)
            count(field, window);
        return m_field;
    }

    void strike(const Field &field) { m_typist.strike(m_field, field.key()); }

private:
    // The text and visibility of every line edit and label in the MDI area, and what a picture
    // of results shows, as its accessible description says (the filtration rate's risk grid).
    std::map<const QWidget *, QString> shown() const
    {
        std::map<const QWidget *, QString> result;
        for (const QWidget *picture : m_main.mdiArea()->findChildren<QWidget *>()) {
            if (!qobject_cast<const QLineEdit *>(picture) && !qobject_cast<const QLabel *>(picture))
                result[picture] = picture->accessibleDescription();
        }
        for (const QLineEdit *edit : m_main.mdiArea()->findChildren<QLineEdit *>())
            result[edit] = QString::number(edit->isVisible()) + edit->text();
        for (const QLabel *label : m_main.mdiArea()->findChildren<QLabel *>())
            result[label] = QString::number(label->isVisible()) + label->text();
        return result;
    }

    void count(Field &field, ChildWindow *window)
    {
        // A key and a backspace first, for whatever a window does once only.
        strike(field);
        strike(field);
        int changes = 0;
        m_counter.record(true);
        for (int k = 0; k < typing::CountedKeys; ++k) {
            const std::map<const QWidget *, QString> before = shown();
            strike(field);
            for (const auto &[widget, state] : shown()) {
                const auto was = before.find(widget);
                if (widget != m_field && (was == before.end() || was->second != state)) {
                    ++changes;
                    field.changed.insert(typing::PaintCounter::nameOf(widget));
                }
            }
        }
        m_counter.record(false);
        field.paints = m_counter.paints();
        field.changedPerKey = 1 + double(changes) / typing::CountedKeys;
        const QWidget *client = window->client();
        field.shape = {window->geometry(),
                       client->size(),
                       QRect(m_field->mapTo(client, QPoint()), m_field->size()),
                       m_field->font().toString(),
                       m_field->text(),
                       field.key()};
        field.counted = true;
    }

    MDIForm1 &m_main;
    typing::PaintCounter &m_counter;
    const ToolDescriptor *m_tool = nullptr;
    ChildWindow *m_window = nullptr;
    QLineEdit *m_field = nullptr;
    QString m_fieldName;
    typing::Typist m_typist;
};

// The floor run as a child process on the shape of each field counted, one run of each; false
// when it failed.
bool runFloor(std::vector<Field *> &fields, double minTime)
{
    QStringList arguments{QStringLiteral("--min-time"), QString::number(minTime)};
    for (const Field *field : fields)
        arguments << field->shape.toArgument();
    QProcess floor;
    floor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    floor.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_keystroke_floor"),
                arguments);
    if (!floor.waitForFinished(600000) || floor.exitStatus() != QProcess::NormalExit
        || floor.exitCode() != 0) {
        std::fprintf(stderr, "the floor did not run: %s\n", qPrintable(floor.errorString()));
        return false;
    }
    const QStringList lines = QString::fromLocal8Bit(floor.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        const qsizetype index = parts.size() == 4 ? parts[1].toLongLong() : -1;
        if (parts[0] != QLatin1String("floor") || index < 0 || index >= qsizetype(fields.size()))
            continue;
        Field &field = *fields[std::size_t(index)];
        const double seconds = parts[2].toDouble() / 1e6;
        if (seconds > 0 && (field.floorSeconds == 0 || seconds < field.floorSeconds))
            field.floorSeconds = seconds;
        field.floorPaints = parts[3].toDouble();
    }
    return true;
}

constexpr double Goal = 1.3;

void report(const std::vector<Field *> &fields, const typing::TimeKeeper &keeper, int rounds,
            double minTime)
{
    std::printf("\neach time the fastest of %d runs of at least %.2f s, spread over the benchmark,"
                " on both sides\n",
                rounds, minTime);
    // "x floor" is the time against the floor's alone; "ratio" against the floor's times the
    // widgets that had to change, which is the goal's.
    std::printf("%-24s %8s %7s %8s %9s %7s %7s  goal: ratio at most %.2f\n", "field", "us/key",
                "paints", "changed", "floor us", "x floor", "ratio", Goal);
    double worst = 0;
    int missed = 0;
    for (const Field *field : fields) {
        const double us = keeper.seconds(field->benchmarkName()) * 1e6;
        const double floorUs = field->floorSeconds * 1e6;
        int paints = 0;
        for (const auto &[name, count] : field->paints)
            paints += count;
        const double ratio = floorUs > 0 ? us / (floorUs * field->changedPerKey) : 0;
        const bool met = ratio > 0 && ratio <= Goal;
        worst = std::max(worst, ratio);
        missed += !met;
        std::printf("%-24s %8.1f %7.2f %8.2f %9.1f %7.2f %7.2f  %s\n",
                    (field->tool->windowName + QLatin1Char(' ') + field->name).toUtf8().constData(),
                    us, double(paints) / typing::CountedKeys, field->changedPerKey, floorUs,
                    floorUs > 0 ? us / floorUs : 0, ratio, met ? "met" : "NOT MET");
        QStringList painted;
        for (const auto &[name, count] : field->paints)
            painted << QStringLiteral("%1 %2").arg(name).arg(double(count) / typing::CountedKeys, 0,
                                                             'f', 2);
        std::printf("    paints per key: %s\n", qPrintable(painted.join(QStringLiteral(", "))));
        const QStringList changed(field->changed.begin(), field->changed.end());
        std::printf("    changed beside the field: %s\n",
                    changed.isEmpty() ? "nothing" : qPrintable(changed.join(QStringLiteral(", "))));
        std::printf("    floor: %.2f paints per key\n", field->floorPaints);
    }
    std::printf("worst ratio %.2f; goal %s, for %d of %zu fields\n", worst,
                missed ? "NOT MET" : "met", int(fields.size()) - missed, fields.size());
}

// Shows the main window maximised, as the user sees it; false when it is not shown at all.
bool showMain(MDIForm1 &main)
{
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return false;
    // A window manager maximises the main window; without one, the window keeps a small size
    // and the figures are not a desktop's.
    const QSize screen = main.screen()->availableGeometry().size();
    // The header says so when the window is not maximised.
    [[maybe_unused]] const bool maximised
        = QTest::qWaitFor([&] { return main.frameGeometry().size() == screen; }, 3000);
    QTest::qWait(100);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setupApplication(app);
    int rounds = 8;
    double minTime = 0.05;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--rounds") && i + 1 < arguments.size()) {
            rounds = std::max(1, arguments[++i].toInt());
        } else if (arguments[i] == QLatin1String("--min-time") && i + 1 < arguments.size()) {
            minTime = arguments[++i].toDouble();
        } else if (!arguments[i].startsWith(QLatin1String("--benchmark_"))) {
            std::fprintf(stderr, "usage: bench_keystroke [--rounds N] [--min-time SECONDS] "
                                 "[--benchmark_filter=...]\n");
            return 2;
        }
    }

    typing::PaintCounter counter;
    app.installEventFilter(&counter);
    std::unique_ptr<MDIForm1> main = createMainWindow();
    if (!showMain(*main)) {
        std::fprintf(stderr, "the main window is not shown: no paint would be counted\n");
        return 1;
    }
    const QSize screen = main->screen()->availableGeometry().size();
    std::printf("platform %s, main window %dx%d on a screen of %dx%d%s\n",
                qPrintable(QGuiApplication::platformName()), main->frameGeometry().width(),
                main->frameGeometry().height(), screen.width(), screen.height(),
                main->frameGeometry().size() == screen ? "" : " (not maximised)");

    std::vector<ToolDescriptor> tools = programTools();
    std::sort(tools.begin(), tools.end(), [](const ToolDescriptor &a, const ToolDescriptor &b) {
        return a.menuPlace < b.menuPlace;
    });
    Session session(*main, counter);
    std::vector<Field> fields;
    QStringList untyped;
    for (const ToolDescriptor &tool : tools) {
        ChildWindow *window = session.open(tool);
        const QList<QLineEdit *> entries = typingrows::entryFields(window);
        const auto &reasons = toolrows::Table<TypingRow>::notApplying();
        const auto reason = reasons.find(tool.windowName);
        if (entries.isEmpty() && reason != reasons.end()) {
            std::printf("%s: not typed into, %s\n", qPrintable(tool.windowName),
                        qPrintable(reason->second));
        } else if (entries.isEmpty()) {
            std::printf("%s: no entry field\n", qPrintable(tool.windowName));
        } else if (!toolrows::Table<TypingRow>::giving().contains(tool.windowName)) {
            untyped.append(tool.windowName);
        }
        for (QLineEdit *edit : entries) {
            const TypingRow *entry = entryOf(tool.windowName, edit->objectName());
            if (!entry)
                std::printf("%s %s: no value to type, the window's own is kept\n",
                            qPrintable(tool.windowName), qPrintable(edit->objectName()));
            fields.push_back({&tool, edit->objectName(),
                              entry ? QString::fromUtf8(entry->value) : edit->text()});
        }
    }
    session.close();
    // Without what a person types, a tool's keys would compute nothing worth timing.
    if (!untyped.isEmpty()) {
        std::fprintf(stderr,
                     "%s: entry fields but no typing rows; its test folder owes them "
                     "(tests/tools/<tool>/<tool>typing.cpp, typingrows::TypingRow)\n",
                     qPrintable(untyped.join(QStringLiteral(", "))));
        return 1;
    }

    for (Field &field : fields) {
        benchmark::RegisterBenchmark(field.benchmarkName().c_str(),
                                     [&session, &field](benchmark::State &state) {
                                         session.ready(field);
                                         for (auto _ : state)
                                             session.strike(field);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(minTime);
    }
    benchmark::Initialize(&argc, argv);
    typing::TimeKeeper keeper;
    // The program and its floor take turns, so that both see the machine as it is at the time.
    // The program's window goes before the floor's comes, on whatever screen they share.
    std::vector<Field *> counted;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0 && !showMain(*main))
            return 1;
        benchmark::RunSpecifiedBenchmarks(&keeper);
        session.close();
        main->hide();
        QApplication::processEvents();
        // A field left out by --benchmark_filter has no figures.
        if (round == 0) {
            for (Field &field : fields) {
                if (field.counted)
                    counted.push_back(&field);
            }
        }
        if (!runFloor(counted, minTime))
            return 1;
    }
    benchmark::Shutdown();
    report(counted, keeper, rounds, minTime);
    return 0;
}
