#include "forms/childwindow.h"

#include "forms/accessibility.h"
#include "forms/changeannouncer.h"
#include "forms/forms.h"
#include "forms/messageline.h"
#include "forms/optionbutton.h"
#include "forms/twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

ChildWindow::ChildWindow(const QString &name, const QString &title, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_client(new QWidget)
    , m_changes(new ChangeAnnouncer(this))
{
    setObjectName(name);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setOption(QMdiSubWindow::RubberBandResize, false);
    m_client->setObjectName(name + QStringLiteral("_client"));
    setWidget(m_client);
}

QSize ChildWindow::frameExtra() const
{
    const int titleHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int frameWidth = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    return QSize(2 * frameWidth, titleHeight + frameWidth);
}

void ChildWindow::setClientSizeTwips(int width, int height)
{
    const QSize client = twipsSize(width, height);
    m_client->setFixedSize(client);
    setFixedSize(client + frameExtra());
}

void ChildWindow::setOuterSizeTwips(int width, int height, int minClientWidth, int minClientHeight)
{
    const QSize extra = frameExtra();
    const QSize outer = twipsSize(width, height)
                            .expandedTo(twipsSize(minClientWidth, minClientHeight) + extra);
    m_client->setFixedSize(outer - extra);
    setFixedSize(outer);
}

void ChildWindow::moveTwips(int left, int top)
{
    move(twipsPoint(left, top));
}

void ChildWindow::setBackground(const QColor &colour)
{
    forms::setColour(m_client, QPalette::Window, colour);
    m_client->setAutoFillBackground(true);
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_closing = true;
    hide();
    closing();
    emit closed();
    // The name goes with the window at once, before Qt gets round to deleting it: a window of
    // the same name opened right after this one must be the only one found under it.
    setObjectName(objectName() + QStringLiteral("~closed"));
}

void ChildWindow::showEvent(QShowEvent *event)
{
    layLabelsBeneath();
    QMdiSubWindow::showEvent(event);
    m_changes->start();
}

MessageLine *ChildWindow::announcer()
{
    if (!m_announcer)
        m_announcer = forms::announcementLine(m_client, objectName() + QStringLiteral("_annonces"));
    return m_announcer;
}

void ChildWindow::closeOnEscape()
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close,
                                 Qt::WidgetWithChildrenShortcut);
    escape->setObjectName(QStringLiteral("keyEscape"));
}

void ChildWindow::announce(const QString &text)
{
    announcer()->announce(text);
}

QString ChildWindow::missingForSummary() const
{
    QStringList shown;
    const QList<MessageLine *> lines = m_client->findChildren<MessageLine *>();
    for (const MessageLine *line : lines) {
        if (line->kind() == MessageLine::Kind::Shown && line->isVisibleTo(this)
            && !line->text().isEmpty())
            shown.append(line->text());
    }
    if (!shown.isEmpty())
        return shown.join(QLatin1Char(' '));

    QStringList empty;
    const QList<QLineEdit *> fields = m_client->findChildren<QLineEdit *>();
    for (const QLineEdit *field : fields) {
        if (!field->isReadOnly() && field->isVisibleTo(this) && field->isEnabled()
            && field->text().trimmed().isEmpty() && !field->accessibleName().isEmpty())
            empty.append(field->accessibleName());
    }
    int unanswered = 0;
    const QList<QGroupBox *> groups = m_client->findChildren<QGroupBox *>();
    for (const QGroupBox *group : groups) {
        const QList<QRadioButton *> options = group->findChildren<QRadioButton *>();
        if (!options.isEmpty()
            && std::none_of(options.begin(), options.end(), [](auto *o) { return o->isChecked(); }))
            ++unanswered;
    }
    QStringList missing;
    if (empty.size() == 1)
        missing.append(QStringLiteral("champ vide : ") + empty.first());
    else if (!empty.isEmpty())
        missing.append(QStringLiteral("champs vides : ") + empty.join(QStringLiteral(", ")));
    if (unanswered == 1)
        missing.append(QStringLiteral("une question sans réponse"));
    else if (unanswered > 1)
        missing.append(QString::number(unanswered) + QStringLiteral(" questions sans réponse"));
    if (missing.isEmpty())
        return QStringLiteral("l'outil n'a pas encore de résultat.");
    return QStringLiteral("l'outil n'a pas encore de résultat, ")
           + missing.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void ChildWindow::layLabelsBeneath()
{
    // Labels are drawn beneath the controls and never take their clicks, even where a caption
    // that wraps in today's fonts reaches over a control. The painted lines stay lowest.
    const QList<QLabel *> labels = m_client->findChildren<QLabel *>();
    for (auto it = labels.crbegin(); it != labels.crend(); ++it) {
        (*it)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*it)->lower();
    }
    // A message line paints its place whole: a caption the design lays over that place is
    // drawn over the message, not hidden by it.
    const QList<MessageLine *> messages = m_client->findChildren<MessageLine *>();
    for (auto it = messages.crbegin(); it != messages.crend(); ++it)
        (*it)->lower();
    const QList<QWidget *> all = m_client->findChildren<QWidget *>();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if ((*it)->testAttribute(Qt::WA_TransparentForMouseEvents) && !qobject_cast<QLabel *>(*it))
            (*it)->lower();
    }
}

bool ChildWindow::isTabStop(QWidget *widget) const
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy()
           && widget->isEnabled() && widget->isVisibleTo(this) && widget != this
           && isAncestorOf(widget);
}

bool ChildWindow::focusNextPrevChild(bool next)
{
    QWidget *current = focusWidget();
    if (!current || !isAncestorOf(current))
        return QMdiSubWindow::focusNextPrevChild(next);
    const QList<QAbstractButton *> currentGroup = OptionButton::groupOf(current);
    QWidget *target = nullptr;
    for (QWidget *w = current;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == current)
            break;
        // The other options of the group being left are no stops of their own.
        if (!isTabStop(w) || currentGroup.contains(w))
            continue;
        target = w;
        break;
    }
    // The only stop of the window keeps the focus: Tab never leaves a window for the one behind.
    if (!target)
        return isTabStop(current);
    // A group is entered at its chosen option, or at its first one while none is chosen.
    const QList<QAbstractButton *> group = OptionButton::groupOf(target);
    QAbstractButton *entry = nullptr;
    for (QAbstractButton *option : group) {
        if (option->isChecked() && isTabStop(option))
            entry = option;
    }
    if (!entry && !next) {
        for (QAbstractButton *option : group) {
            if (isTabStop(option)) {
                entry = option;
                break;
            }
        }
    }
    if (entry)
        target = entry;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
