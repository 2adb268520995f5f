#include "tests/common/spokenlog.h"

#include "forms/accessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testing_support {

SpokenLog::SpokenLog()
{
    m_clock.start();
    connect(&accessibility::AnnouncementLog::instance(), &accessibility::AnnouncementLog::announced,
            this, [this](QWidget *line, const QString &text) {
                entries.append({Entry::Kind::Announced, text, line, m_clock.elapsed()});
            });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now)
            return;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(now);
        entries.append({Entry::Kind::Focused, iface ? iface->text(QAccessible::Name) : QString(),
                        now, m_clock.elapsed()});
    });
}

QStringList SpokenLog::announcements() const
{
    QStringList said;
    for (const Entry &e : entries) {
        if (e.kind == Entry::Kind::Announced)
            said.append(e.text);
    }
    return said;
}

bool SpokenLog::waitForAnnouncements(int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return announcements().size() >= count; }, timeoutMs);
}

bool SpokenLog::staysQuietFor(int ms) const
{
    const qsizetype before = announcements().size();
    QTest::qWait(ms);
    return announcements().size() == before;
}

qint64 SpokenLog::lastFocusMs() const
{
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->kind == Entry::Kind::Focused)
            return it->ms;
    }
    return -1;
}

void SpokenLog::clear()
{
    entries.clear();
}

} // namespace testing_support
