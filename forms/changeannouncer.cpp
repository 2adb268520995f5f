#include "forms/changeannouncer.h"

#include "forms/accessibility.h"
#include "forms/childwindow.h"
#include "forms/messageline.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

int wordCount(const QString &text)
{
    int words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool letter = c.isLetterOrNumber();
        if (letter && !inWord)
            ++words;
        inWord = letter;
    }
    return words;
}

// A caption as a name: its colon, if it has one, is the one the announcement puts after it.
QString captionOf(const QLineEdit *box)
{
    QString name = box->accessibleName().trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

} // namespace

ChangeAnnouncer::ChangeAnnouncer(ChildWindow *window)
    : QObject(window)
    , m_window(window)
{
    m_timer.setSingleShot(true);
    // Half a second, not up to 5 % more as a coarse timer may take.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ChangeAnnouncer::sayNow);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusMoved(now); });
    qApp->installEventFilter(this);
}

bool ChangeAnnouncer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_focusSpeech.isValid())
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    // Only as the key reaches the focus widget: going up to its parents, it comes after the
    // focus it moved, whose name the screen reader is saying now.
    if (target != QApplication::focusWidget() || !m_window->isAncestorOf(target))
        return false;
    // A key pressed cuts what the screen reader was saying of the focus (Space on an option as
    // much as a digit): what it changes is said once the pause is over, not once the name that
    // is no longer spoken would have ended.
    m_focusSpeech.invalidate();
    if (m_timer.isActive() && m_timer.remainingTime() > PauseMs)
        m_timer.start(PauseMs);
    return false;
}

ChangeAnnouncer *ChangeAnnouncer::of(QWidget *control)
{
    for (QWidget *w = control; w; w = w->parentWidget()) {
        if (auto *window = qobject_cast<ChildWindow *>(w))
            return window->changeAnnouncer();
    }
    return nullptr;
}

void ChangeAnnouncer::resultChanged(QLineEdit *box)
{
    if (ChangeAnnouncer *announcer = of(box))
        announcer->changed();
}

void ChangeAnnouncer::messageChanged(MessageLine *line)
{
    if (ChangeAnnouncer *announcer = of(line))
        announcer->changed();
}

void ChangeAnnouncer::typedInto(QWidget *field)
{
    ChangeAnnouncer *announcer = of(field);
    if (!announcer)
        return;
    // A key typed cuts what the screen reader was saying of the focus: only the pause counts.
    announcer->m_focusSpeech.invalidate();
    announcer->changed();
}

void ChangeAnnouncer::start()
{
    if (m_started)
        return;
    m_started = true;
    const QList<QLineEdit *> boxes = m_window->findChildren<QLineEdit *>();
    for (const QLineEdit *box : boxes) {
        if (accessibility::isResult(box))
            m_said.insert(box, box->text().trimmed());
    }
    const QList<MessageLine *> lines = m_window->findChildren<MessageLine *>();
    for (const MessageLine *line : lines) {
        if (line->kind() == MessageLine::Kind::Shown && !line->text().isEmpty())
            changed();
    }
}

void ChangeAnnouncer::changed()
{
    if (!m_started)
        return;
    waitAtLeast(PauseMs);
}

void ChangeAnnouncer::focusMoved(QWidget *now)
{
    if (!now || !m_window->isAncestorOf(now))
        return;
    // The focused control is named first: what changed waits until the screen reader is done.
    m_focusSpeechMs = focusSpeechMs(now);
    m_focusSpeech.start();
    if (m_timer.isActive())
        waitAtLeast(0);
}

void ChangeAnnouncer::waitAtLeast(int ms)
{
    int wait = ms;
    if (m_focusSpeech.isValid())
        wait = qMax(wait, int(m_focusSpeechMs - m_focusSpeech.elapsed()));
    if (m_timer.isActive() && ms == 0)
        wait = qMax(wait, m_timer.remainingTime());
    m_timer.start(qMax(wait, 0));
}

void ChangeAnnouncer::sayNow()
{
    m_timer.stop();
    if (m_window->isClosing())
        return;
    const QString said = changes();
    if (!said.isEmpty())
        m_window->announce(said);
}

QString ChangeAnnouncer::changes()
{
    QStringList messages;
    const QList<MessageLine *> lines = m_window->findChildren<MessageLine *>();
    for (const MessageLine *line : lines) {
        if (line->kind() != MessageLine::Kind::Shown)
            continue;
        const QString shown = line->isVisibleTo(m_window) ? line->text().trimmed() : QString();
        QString &said = m_said[line];
        if (shown != said && !shown.isEmpty())
            messages.append(shown);
        said = shown;
    }
    QStringList results;
    const QWidget *focused = QApplication::focusWidget();
    const QList<QLineEdit *> boxes = m_window->findChildren<QLineEdit *>();
    for (const QLineEdit *box : boxes) {
        if (!accessibility::isResult(box))
            continue;
        const QString shown = box->isVisibleTo(m_window) ? box->text().trimmed() : QString();
        QString &said = m_said[box];
        // The box in the focus is read by the screen reader as it changes.
        if (shown != said && !shown.isEmpty() && box != focused)
            results.append(resultSaid(box));
        said = shown;
    }
    QStringList parts = messages;
    if (!results.isEmpty())
        parts.append(results.join(QStringLiteral("\u00a0; ")));
    return parts.join(QLatin1Char(' '));
}

QString ChangeAnnouncer::resultSaid(const QLineEdit *box)
{
    static const QRegularExpression point(QStringLiteral("(\\d)\\.(\\d)"));
    QString value = box->text().trimmed();
    value.replace(point, QStringLiteral("\\1,\\2"));
    const QString caption = captionOf(box);
    if (caption.isEmpty())
        return value;
    return caption + QStringLiteral("\u00a0: ") + value;
}

int ChangeAnnouncer::focusSpeechMs(const QWidget *focused)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(
        const_cast<QWidget *>(focused));
    if (!iface)
        return 0;
    // Its name, value and description, and about three words for its kind and state.
    const int words = wordCount(iface->text(QAccessible::Name))
                      + wordCount(iface->text(QAccessible::Value))
                      + wordCount(iface->text(QAccessible::Description)) + 3;
    return speechMs(words);
}
