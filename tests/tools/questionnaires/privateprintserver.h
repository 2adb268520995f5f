#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A print server of the test's own, as on a physician's machine but in a temporary folder: cupsd
// on a private configuration, listening only on a socket in that folder, with a cups-pdf queue
// "pdf" as its default printer. Programs reach it through CUPS_SERVER.
class PrivatePrintServer
{
public:
    PrivatePrintServer();
    ~PrivatePrintServer();
    PrivatePrintServer(const PrivatePrintServer &) = delete;
    PrivatePrintServer &operator=(const PrivatePrintServer &) = delete;

    // Why it cannot run on this machine, or empty when it can.
    static QString unavailableReason();

    // Empty once the server runs with its queue; otherwise what went wrong.
    QString start();

    QString socketPath() const;
    // Where the cups-pdf queue puts the printed pages for the user running the tests.
    static QString outputFolder();
    QString errorLog() const;

    // Runs one of the print system's commands (cupsreject, cupsdisable, lpstat...) on this
    // server; empty when it did what it was asked, otherwise what went wrong.
    QString run(const QString &program, const QStringList &arguments,
                QString *output = nullptr) const;
    // The jobs of the queue that have not finished, one line each as lpstat lists them.
    QStringList unfinishedJobs() const;

private:
    QString lpadmin(const QStringList &arguments);

    QTemporaryDir m_dir;
    QProcess m_cupsd;
};
