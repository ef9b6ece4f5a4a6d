#include "CupsQueue.h"

#include "CupsLibrary.h"
#include "PrintServer.h"

namespace torimoa {
namespace {

// "name/instance" is how Qt names an instance of a queue; CUPS wants them apart.
std::pair<std::string, std::string> SplitInstance(const std::string& queue) {
  const auto slash = queue.find('/');
  if (slash == std::string::npos) {
    return {queue, {}};
  }
  return {queue.substr(0, slash), queue.substr(slash + 1)};
}

}  // namespace

PrintService ProbePrintService() {
  // Bounded: a server that takes the connection and never answers counts as
  // one that cannot be reached.
  const ServerProbe probe = ProbePrintServer();
  if (probe.answer != ServerAnswer::Answered) {
    return PrintService::Unreachable;
  }
  return probe.queues > 0 ? PrintService::Ready : PrintService::NoQueues;
}

QueueStatus AskQueue(const std::string& queue) {
  const QueueState state = AskQueueState(SplitInstance(queue).first);
  if (state.server.answer != ServerAnswer::Answered) {
    return {{ServerTrouble(state.server), TargetTrouble::NoPrintService}};
  }
  if (!state.known) {
    return {{"the print system does not know it", TargetTrouble::NoPrinter}};
  }
  if (!state.accepting) {
    std::string reason = "it is not accepting jobs";
    if (!state.message.empty()) {
      reason += " (" + state.message + ")";
    }
    return {{std::move(reason), TargetTrouble::QueueRefusing}};
  }
  return {{}, state.stopped};
}

TargetStatus LastSubmissionError(const std::string& queue) {
  const CupsCalls* const cups = Cups();
  if (cups == nullptr) {
    // Without libcups no job reached the print system.
    return {CupsMissingReason(), TargetTrouble::NoPrintService};
  }
  // Read first: every later call sets it again.
  const ipp_status_t status = cups->cupsLastError();
  if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    return {};
  }
  // ippErrorString names the status itself; cupsLastErrorString may carry
  // the text of an older, unrelated failure.
  const std::string words = std::string(cups->ippErrorString(status));
  switch (status) {
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
      return {"the print server holds too many jobs (" + words + ")", TargetTrouble::TooManyJobs};
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: {
      // The queue was closed during the run; its own explanation, if any.
      std::string reason = "it is not accepting jobs (" + words + ")";
      if (const QueueState state = AskQueueState(SplitInstance(queue).first);
          !state.message.empty()) {
        reason += " (" + state.message + ")";
      }
      return {std::move(reason), TargetTrouble::QueueRefusing};
    }
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
      return {"the print server cannot be reached (" + words + ")", TargetTrouble::NoPrintService};
    default:
      // libcups gives a connection that broke during the job the status of an
      // internal error; what happened is that the server went away.
      if (status == IPP_STATUS_ERROR_INTERNAL && ProbePrintService() == PrintService::Unreachable) {
        return {"the print server stopped answering (" + words + ")",
                TargetTrouble::NoPrintService};
      }
      return {"the print system did not take the job (" + words + ")", TargetTrouble::Other};
  }
}

QueueStatus AskQueueBetweenSheets(const std::string& queue) {
  const QueueState state = AskQueueState(SplitInstance(queue).first);
  switch (state.server.answer) {
    case ServerAnswer::Unreachable:
      // The next submission finds nobody there and says so itself.
      return {};
    case ServerAnswer::Silent:
    case ServerAnswer::Cancelled:
      // The next submission would wait for minutes: stop here.
      return {{ServerTrouble(state.server), TargetTrouble::NoPrintService}};
    case ServerAnswer::Answered:
      break;
  }
  if (state.known && !state.accepting) {
    // In the words the next submission would have met. The server answered,
    // so libcups is there.
    std::string reason = "it is not accepting jobs (" +
                         std::string(Cups()->ippErrorString(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)) +
                         ")";
    if (!state.message.empty()) {
      reason += " (" + state.message + ")";
    }
    return {{std::move(reason), TargetTrouble::QueueRefusing}};
  }
  return {{}, state.known && state.stopped};
}

void CancelHeldJob(const std::string& queue, const std::string& title) {
  const CupsCalls* const cups = Cups();
  if (cups == nullptr) {
    return;  // nothing can have reached the queue
  }
  const std::string name = SplitInstance(queue).first;
  cups_job_t* jobs = nullptr;
  const int count =
      cups->cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.c_str(), 1, CUPS_WHICHJOBS_ACTIVE);
  int newest = 0;
  for (int i = 0; i < count; ++i) {
    const cups_job_t& job = jobs[i];
    if (job.state == IPP_JSTATE_HELD && job.title != nullptr && title == job.title &&
        job.id > newest) {
      newest = job.id;
    }
  }
  cups->cupsFreeJobs(count, jobs);
  if (newest > 0) {
    cups->cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), newest, 0);
  }
}

}  // namespace torimoa
