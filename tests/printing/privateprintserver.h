#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>

// A print server of the test's own, as on a physician's machine but in a temporary folder: cupsd
// on a private configuration, listening only on a socket in that folder, with a cups-pdf queue
// "pdf" as its default printer. Programs reach it through CUPS_SERVER. The queue writes its pages,
// its spool files and its log into the same folder, so that servers of tests run side by side
// share nothing.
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

    // The server stops answering, as a print server that hangs (SIGSTOP), until resumed; from any
    // thread.
    bool pause();
    void resume();
    // The server ends at once, as a print server that crashes (SIGKILL); restarted, it finds its
    // queues and jobs again. Empty once it runs again, otherwise what went wrong.
    bool kill();
    QString restart();

    // The printer description of the queue, for more queues of the same kind.
    static QString ppd();

    QString socketPath() const;
    // Where the cups-pdf queue puts the printed pages.
    QString outputFolder() const;
    QString errorLog() const;
    // What a test that waited in vain needs to know: the queue's jobs with their states, the
    // files in the output folder, the server's and the backend's logs.
    QString describe() const;

    // Runs one of the print system's commands (cupsreject, cupsdisable, lpstat...) on this
    // server; empty when it did what it was asked, otherwise what went wrong.
    QString run(const QString &program, const QStringList &arguments,
                QString *output = nullptr) const;
    // The jobs of the queue that have not finished, one line each as lpstat lists them.
    QStringList unfinishedJobs() const;

private:
    QString lpadmin(const QStringList &arguments);
    QString runCupsd();
    QString backendLog() const;

    QTemporaryDir m_dir;
    // cups-pdf reads its settings only from the system's folder, but a device named
    // cups-pdf:/NAME reads /etc/cups/cups-pdf-NAME.conf: each server writes a file of its own
    // there, under a name no other server uses, and removes it when it stops.
    QString m_deviceName;
    QString m_backendSettings;
    QProcess m_cupsd;
    std::atomic<qint64> m_pid = 0; // cupsd's, while it runs
};
