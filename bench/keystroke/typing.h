#pragma once

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

// What both sides of the keystroke benchmark, the program and its floor, do alike: the keys a
// person strikes, the paints they cause, and the shape of the field the floor rebuilds.
namespace typing {

// Counts the paint events of every widget while it records, by the widget's name.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_recording && event->type() == QEvent::Paint && watched->isWidgetType())
            ++m_paints[nameOf(static_cast<QWidget *>(watched))];
        return false;
    }

    void record(bool on)
    {
        m_recording = on;
        if (on)
            m_paints.clear();
    }
    const std::map<QString, int> &paints() const { return m_paints; }
    int total() const
    {
        int sum = 0;
        for (const auto &[name, count] : m_paints)
            sum += count;
        return sum;
    }

    // A widget with no name of its own is told by its class and the nearest named parent.
    static QString nameOf(const QWidget *widget)
    {
        if (!widget->objectName().isEmpty())
            return widget->objectName();
        QString name = QString::fromLatin1(widget->metaObject()->className());
        for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
            if (!p->objectName().isEmpty())
                return name + QStringLiteral(" in ") + p->objectName();
        }
        return name;
    }

private:
    bool m_recording = false;
    std::map<QString, int> m_paints;
};

// One keystroke as a person types it: the field's key and a backspace in turn, so that the
// text stays short and every key changes it, each followed by the repaint it causes.
class Typist
{
public:
    void strike(QLineEdit *field, char key)
    {
        if (m_forward)
            QTest::keyClick(field, key);
        else
            QTest::keyClick(field, Qt::Key_Backspace);
        m_forward = !m_forward;
        QApplication::processEvents();
    }

    // Starts again with the key, after the text was set from outside.
    void restart() { m_forward = true; }

private:
    bool m_forward = true;
};

// The keys of the untimed pass that counts paints and changed widgets: an even number, so
// that the field ends with the text it had.
inline constexpr int CountedKeys = 20;

// A field as the floor rebuilds it: the child window's place and size in the MDI area, the
// size of its client area, the field's place in that client area, its font and its text, and
// the key typed into it. It travels as one command-line argument.
struct FieldShape
{
    QRect window;
    QSize client;
    QRect field;
    QString font;
    QString text;
    char key = '5';

    QString toArgument() const
    {
        const auto rect = [](const QRect &r) {
            return QString::asprintf("%d,%d,%d,%d", r.x(), r.y(), r.width(), r.height());
        };
        return QStringList{rect(window),
                           QString::asprintf("%d,%d", client.width(), client.height()),
                           rect(field),
                           font,
                           QString(QLatin1Char(key)),
                           text}
            .join(QLatin1Char(';'));
    }

    static std::optional<FieldShape> fromArgument(const QString &argument)
    {
        // The text comes last, so that it may hold the separator.
        const QStringList parts = argument.split(QLatin1Char(';'));
        if (parts.size() < 6 || parts[4].size() != 1)
            return std::nullopt;
        const auto numbers = [](const QString &part, int count) -> std::optional<QList<int>> {
            const QStringList items = part.split(QLatin1Char(','));
            if (items.size() != count)
                return std::nullopt;
            QList<int> values;
            for (const QString &item : items) {
                bool ok = false;
                values.push_back(item.toInt(&ok));
                if (!ok)
                    return std::nullopt;
            }
            return values;
        };
        const auto window = numbers(parts[0], 4);
        const auto client = numbers(parts[1], 2);
        const auto field = numbers(parts[2], 4);
        if (!window || !client || !field)
            return std::nullopt;
        FieldShape shape;
        shape.window = QRect((*window)[0], (*window)[1], (*window)[2], (*window)[3]);
        shape.client = QSize((*client)[0], (*client)[1]);
        shape.field = QRect((*field)[0], (*field)[1], (*field)[2], (*field)[3]);
        shape.font = parts[3];
        shape.key = parts[4].front().toLatin1();
        shape.text = parts.mid(5).join(QLatin1Char(';'));
        return shape;
    }
};

// Keeps, for each benchmark, the mean time of an iteration in its fastest run. The machine's
// other work only ever adds to a run's time, for a while: the fastest of runs spread over the
// whole benchmark is the nearest to the work itself, and the program and its floor are both
// read that way.
class TimeKeeper : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            const double seconds = run.real_accumulated_time / double(run.iterations);
            const auto [kept, added] = m_seconds.emplace(run.run_name.function_name, seconds);
            if (!added)
                kept->second = std::min(kept->second, seconds);
        }
    }

    // The seconds per iteration of the benchmark, 0 when it did not run.
    double seconds(const std::string &name) const
    {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace typing
