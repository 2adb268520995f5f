/*
 * Swaps the process-wide default locale for a guard's lifetime; nested guards must end in reverse
 * order to restore correctly.
 */
#include "tests/common/locales.h"

namespace testing_support {

LocaleGuard::LocaleGuard(const QLocale &locale)
{
    QLocale::setDefault(locale);
}

LocaleGuard::~LocaleGuard()
{
    QLocale::setDefault(m_saved);
}

QLocale frenchLocale()
{
    return QLocale(QLocale::French, QLocale::France);
}

QLocale englishLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace testing_support
