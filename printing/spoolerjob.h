#pragma once

#include "printing/printqueuemodule.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A job followed on a print spooler that removes a job as soon as it has printed, unless the
// printer keeps printed jobs or the job was asked to be kept: the Windows spooler. A small page
// sent to a nearby printer can print and vanish between two looks at the queue, and a job that
// vanished says nothing of how it ended. So the job is asked to be kept after printing as soon
// as it is found, while its page is still being handed over, its printed state is read, and
// it is then let go, so that the queue is left as the user had it; where the spooler tells its
// changes, every state it gave the job counts, also one given between two looks.
//
// What it asks of the spooler goes through these calls, so that the way a job is followed can
// be tried against a spooler that a test plays; printqueue_win.cpp makes them from winspool.
namespace spoolerjob {

// The spooler's states of a job (the values of winspool's JOB_STATUS_*).
enum Status : std::uint32_t {
    Paused = 0x1,
    Error = 0x2,
    Deleting = 0x4,
    Spooling = 0x8,
    Printing = 0x10,
    Printed = 0x80,
    Deleted = 0x100,
    Complete = 0x1000, // sent whole to the printer
    Retained = 0x2000, // kept in the queue after its end
};

// Whether the spooler answered; Gone: it answered that the printer no longer exists.
enum class Answer { Answered, Gone, Silent };

struct Job
{
    std::uint32_t id = 0;
    QString document;
    std::uint32_t status = 0;
};

struct Jobs
{
    Answer answer = Answer::Silent;
    std::vector<Job> jobs;
};

struct Printer
{
    Answer answer = Answer::Silent;
    bool paused = false;
    bool keepsPrinted = false; // the printer's own setting: printed jobs stay in its queue
    QString refusal;           // why it does not take a job now, empty when it does
};

enum class Command {
    Retain,  // keep the job in the queue after it has printed
    Release, // no longer keep it: the spooler treats it as any other job again
    Delete,
};
// Refused: the spooler answered, and did not do it (no such job, not allowed, not known to it).
enum class Reply { Done, Refused, Gone, Silent };

// A state or a title the spooler told of one of its jobs.
struct Change
{
    std::uint32_t id = 0;
    std::optional<QString> document;
    std::optional<std::uint32_t> status;
};

struct Calls
{
    std::function<Jobs()> jobs;
    std::function<Printer()> printer;
    std::function<Reply(std::uint32_t id, Command command)> control;
    // What the spooler told of its jobs since the last call, from just before the hand-over;
    // empty where the spooler tells nothing (then only the looks at the queue count).
    std::function<std::vector<Change>()> changes;
};

// Why a printer cannot be asked anything any more.
QString goneFromServer();

// To be called just before a job with that title goes to the printer (see printqueue::watch).
// Every part of what it returns asks the spooler through the calls, from the thread that
// follows the job; the last copy of it that goes away lets go of the job if it still keeps it.
PrintQueueModule::JobWatch watch(Calls calls, const QString &title);

} // namespace spoolerjob
