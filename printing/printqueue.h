#pragma once

#include "printing/printqueuemodule.h"

#include <QString>

// What the print system says about a queue. Qt tells neither whether a queue takes jobs nor
// what became of a page once handed over, so these ask CUPS itself.
namespace printqueue {

// Empty when the queue takes a job now; otherwise why it does not, in French, for the user.
// A question the print system does not answer is no refusal: the hand-over will tell.
QString refusal(const QString &printer);

// To be called just before a job with that title goes to the queue: what it returns follows the
// job from its hand-over to its end (see PrintQueueModule::JobWatch). Every part of it asks the
// print system, which may not answer: it is called away from the window.
PrintQueueModule::JobWatch watch(const QString &printer, const QString &title);

} // namespace printqueue
