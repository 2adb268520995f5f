#include "tests/common/paintedwidgets.h"

#include <QCoreApplication>
#include <QEvent>

namespace testing_support {

PaintedWidgets::PaintedWidgets()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintedWidgets::~PaintedWidgets()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintedWidgets::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        const QString name = watched->objectName();
        m_names.insert(name.isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                      : name);
    }
    return false;
}

QStringList PaintedWidgets::names() const
{
    QStringList sorted(m_names.begin(), m_names.end());
    sorted.sort();
    return sorted;
}

} // namespace testing_support
