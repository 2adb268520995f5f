#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

// The widgets of the whole program that receive a paint event while it lives, each by its
// given name (its class name when it has none).
namespace testing_support {

class PaintedWidgets : public QObject
{
public:
    PaintedWidgets();
    ~PaintedWidgets() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Sorted, each once.
    QStringList names() const;
    bool painted(const QString &name) const { return m_names.contains(name); }

private:
    QSet<QString> m_names;
};

} // namespace testing_support
