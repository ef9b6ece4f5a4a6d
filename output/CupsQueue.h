#pragma once

// What the print system says about its queues, asked through libcups. Qt's
// printer support does not tell whether a queue accepts jobs, whether it
// holds them, nor whether the job it handed over was taken, so the printer
// target asks here.

#include <string>

#include "PrintTarget.h"

namespace torimoa {

enum class PrintService {
  Ready,        // the server answers and has at least one queue
  NoQueues,     // the server answers but no print queue is installed
  Unreachable,  // no print server answers
};

// Whether printing is possible at all on this machine right now.
PrintService ProbePrintService();

struct QueueStatus {
  TargetStatus status;   // ok when a job sent now would be taken
  bool stopped = false;  // taken, but held until the queue is resumed
};

// What a job sent to `queue` ("name" or Qt's "name/instance") now would meet.
QueueStatus AskQueue(const std::string& queue);

// Between two sheets of a run: a queue that stopped taking jobs, or a server
// that stopped answering, ends the run before the next sheet is sent; a queue
// that now holds its jobs is reported as stopped.
QueueStatus AskQueueBetweenSheets(const std::string& queue);

// After Qt has handed a job for `queue` to the print system: ok when it was
// taken, otherwise the reason of the submission that failed (with the queue's
// own explanation when it stopped taking jobs). Only meaningful right after a
// job was submitted on this thread.
TargetStatus LastSubmissionError(const std::string& queue);

// Cancels the newest held job of this user on `queue` titled `title`. Used to
// withdraw a job that was closed only so that nothing stays open.
void CancelHeldJob(const std::string& queue, const std::string& title);

}  // namespace torimoa
