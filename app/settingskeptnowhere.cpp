#include "app/settingskeptnowhere.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Removes the run's settings folder when the application goes.
class RunSettings : public QObject
{
public:
    explicit RunSettings(QObject *parent)
        : QObject(parent)
        , m_dir(QDir::temp().filePath(QStringLiteral("norvane-reglages-XXXXXX")))
    {}
    // Where the run's settings go. Without a temporary folder, a place under the program's own
    // file, which no system lets anyone create: the settings are then not written at all.
    QString path() const
    {
        return m_dir.isValid()
                   ? m_dir.path()
                   : QCoreApplication::applicationFilePath() + QStringLiteral("/reglages");
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

void keepSettingsForThisRunOnly(QCoreApplication &app)
{
    const auto *settings = new RunSettings(&app);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settings->path());
        QSettings::setPath(format, QSettings::SystemScope, settings->path());
    }
}
