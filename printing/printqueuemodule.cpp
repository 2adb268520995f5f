#include "printing/printqueuemodule.h"

#include <QFileInfo>

PrintQueueModule::PrintQueueModule(QString fileName)
    : m_fileName(fileName)
    , m_module(std::move(fileName))
{}

PrintQueueModule &PrintQueueModule::besideProgram()
{
    // The build names the module's file; it is installed and built beside the program.
    static PrintQueueModule module(
        ProgramModule::besideProgram(QStringLiteral(NORVANE_PRINTQUEUE_MODULE_FILE)));
    return module;
}

const PrintQueueModule::Calls *PrintQueueModule::calls()
{
    if (!m_tried) {
        m_tried = true;
        if (const auto entry = reinterpret_cast<Entry>(m_module.entry(EntryName)))
            m_calls = entry();
    }
    return m_calls;
}

QString PrintQueueModule::unavailable()
{
    if (calls())
        return {};
    // The log says in full what is wrong with the file; the person needs to know what to do.
    const QFileInfo file(m_fileName);
    if (!file.exists())
        return QStringLiteral("le fichier «\u00a0%1\u00a0» du programme est absent")
            .arg(file.fileName());
    return QStringLiteral("le fichier «\u00a0%1\u00a0» du programme est abîmé, ou ne vient pas de "
                          "cette version de Norvane")
        .arg(file.fileName());
}

QString PrintQueueModule::refusal(const QString &printer)
{
    const Calls *queue = calls();
    return queue ? queue->refusal(printer) : QString();
}

PrintQueueModule::JobWatch PrintQueueModule::watch(const QString &printer, const QString &title)
{
    const Calls *queue = calls();
    if (!queue)
        return {.handedOver =
                    [] {
                        return JobState{JobState::NoAnswer, {}, false};
                    },
                .end =
                    [] {
                        return JobState{JobState::NoAnswer, {}, false};
                    },
                .withdraw = [] { return Withdrawal::NoAnswer; }};
    return queue->watch(printer, title);
}

bool PrintQueueModule::hasDefaultPrinter()
{
    const Calls *module = calls();
    return module && module->hasDefaultPrinter();
}

std::optional<PrintQueueModule::Paper> PrintQueueModule::paper()
{
    const Calls *module = calls();
    if (!module)
        return std::nullopt;
    return module->paper();
}

PrintQueueModule::HandOver PrintQueueModule::print(const QPicture &page, const QSize &pageSize,
                                                   const QString &documentName,
                                                   const QueueQuestions &questions)
{
    const Calls *module = calls();
    if (!module)
        return {HandOver::Failed, {}, {}, {}};
    return module->print(page, pageSize, documentName, questions);
}
