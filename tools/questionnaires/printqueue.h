#pragma once

#include <QString>

#include <functional>

// What the print system says about a queue. Qt tells neither whether a queue takes jobs nor
// what became of a page once handed over, so these ask CUPS itself.
namespace printqueue {

// Empty when the queue takes a job now; otherwise why it does not, in French, for the user.
// A question the print system does not answer is no refusal: the hand-over will tell.
QString refusal(const QString &printer);

// To be called just before a job with that title goes to the queue. The function it returns,
// called right after the hand-over, says why the queue did not take the job (empty when it
// did). A job left waiting in a queue that stopped meanwhile is withdrawn, so that no page comes
// out later that the user was told had not been printed.
std::function<QString()> watch(const QString &printer, const QString &title);

} // namespace printqueue
