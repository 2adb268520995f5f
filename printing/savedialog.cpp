#include "printing/savedialog.h"

#include <QFileDialog>

#ifdef Q_OS_WIN
#include <QMap>
#include <QSettings>
#include <QVariant>

#include <windows.h>

namespace {

// Qt's keys for its dialogs, each a registry key under the user's.
const wchar_t *const QtProjectKeys[] = {
    L"Software\\QtProject\\OrganizationDefaults\\FileDialog",
    L"Software\\QtProject\\OrganizationDefaults",
    L"Software\\QtProject",
};

bool keyExists(const wchar_t *key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

// The file dialog's settings as they were, put back when it has closed.
class SharedDialogSettings
{
public:
    SharedDialogSettings()
    {
        for (size_t i = 0; i < std::size(QtProjectKeys); ++i)
            m_existed[i] = keyExists(QtProjectKeys[i]);
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral("QtProject"));
        settings.beginGroup(Group);
        for (const QString &key : settings.allKeys())
            m_values.insert(key, settings.value(key));
    }

    ~SharedDialogSettings()
    {
        {
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                               QStringLiteral("QtProject"));
            settings.beginGroup(Group);
            for (const QString &key : settings.allKeys()) {
                if (!m_values.contains(key))
                    settings.remove(key);
            }
            for (auto value = m_values.cbegin(); value != m_values.cend(); ++value)
                settings.setValue(value.key(), value.value());
        }
        // The keys the dialog made, from the deepest; a key that holds anything else stays.
        for (size_t i = 0; i < std::size(QtProjectKeys); ++i) {
            if (!m_existed[i])
                RegDeleteKeyW(HKEY_CURRENT_USER, QtProjectKeys[i]);
        }
    }

    SharedDialogSettings(const SharedDialogSettings &) = delete;
    SharedDialogSettings &operator=(const SharedDialogSettings &) = delete;

private:
    static inline const QString Group = QStringLiteral("FileDialog");
    bool m_existed[std::size(QtProjectKeys)] = {};
    QMap<QString, QVariant> m_values;
};

} // namespace
#endif

QString askSavePath(QWidget *parent, const QString &caption, const QString &proposedPath,
                    const QString &filter)
{
#ifdef Q_OS_WIN
    const SharedDialogSettings putBack;
#endif
    return QFileDialog::getSaveFileName(parent, caption, proposedPath, filter);
}
