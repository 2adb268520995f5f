#pragma once

#include "shell/programmodule.h"

#include <QString>

#include <functional>

// The questions to the print system (see printqueue.h) live in a module of their own beside
// the program (norvane_printqueue), opened the first time a page is printed: the print system's
// client library brings a dozen more (encryption, Kerberos, service discovery) that would
// otherwise be loaded, and set up, at every start.
//
// Where the module cannot be opened, the print system is taken not to answer, which is no
// refusal: the hand-over to the queue then tells how it went.
class PrintQueueModule
{
public:
    // What the module's entry point gives: the functions of printqueue.h.
    struct Calls
    {
        QString (*refusal)(const QString &printer);
        std::function<QString()> (*watch)(const QString &printer, const QString &title);
    };
    static constexpr const char *EntryName = "norvanePrintQueueV1";
    using Entry = const Calls *(*) ();

    // The module of the given file, opened on first use.
    explicit PrintQueueModule(QString fileName);

    // The module in the program's folder.
    static PrintQueueModule &besideProgram();

    QString refusal(const QString &printer);
    std::function<QString()> watch(const QString &printer, const QString &title);

    // Why the module could not serve, for the log.
    QString errorString() const { return m_module.errorString(); }

private:
    const Calls *calls();

    ProgramModule m_module;
    bool m_tried = false;
    const Calls *m_calls = nullptr;
};
