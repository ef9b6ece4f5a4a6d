#pragma once

// What the print system says about a queue, asked through libcups. Qt's
// printer support does not tell whether a queue accepts jobs, nor whether the
// job it handed over was taken, so the printer target asks here.

#include <string>

namespace torimoa {

// Empty when the queue exists and accepts jobs; otherwise why a job sent to it
// now would not print, in words for the user ("is not accepting jobs: ...").
std::string QueueRefusal(const std::string& queue);

// After Qt has handed a job to the print system: empty when it was taken,
// otherwise the print system's reason. Only meaningful right after a job
// was submitted on this thread.
std::string LastSubmissionError();

// Cancels the newest held job of this user on `queue` titled `title`. Used to
// withdraw a job that was closed only so that nothing stays open.
void CancelHeldJob(const std::string& queue, const std::string& title);

}  // namespace torimoa
