#pragma once

#include <QLocale>

namespace testing_support {

// Pins the default locale (the "regional settings" the program reads) for one test.
class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale &locale);
    ~LocaleGuard();
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;

private:
    QLocale m_saved;
};

QLocale frenchLocale();
QLocale englishLocale();

} // namespace testing_support
