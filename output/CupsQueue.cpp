#include "CupsQueue.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace torimoa {
namespace {

struct DestDeleter {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;

struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPtr = std::unique_ptr<ipp_t, IppDeleter>;

// "name/instance" is how Qt names an instance of a queue; CUPS wants them apart.
std::pair<std::string, std::string> SplitInstance(const std::string& queue) {
  const auto slash = queue.find('/');
  if (slash == std::string::npos) {
    return {queue, {}};
  }
  return {queue.substr(0, slash), queue.substr(slash + 1)};
}

// The queue's own explanation of its state, set for example by
// `cupsreject -r REASON`; empty when it has none.
std::string StateMessage(const char* printerUri) {
  IppPtr request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-state-message");
  // cupsDoRequest takes the request and frees it.
  IppPtr response(cupsDoRequest(CUPS_HTTP_DEFAULT, request.release(), "/"));
  if (!response) {
    return {};
  }
  ipp_attribute_t* message =
      ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
  const char* text = message != nullptr ? ippGetString(message, 0, nullptr) : nullptr;
  return text != nullptr ? std::string(text) : std::string();
}

std::string WithStateMessage(std::string reason, const cups_dest_t& dest) {
  if (const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options)) {
    const std::string message = StateMessage(uri);
    if (!message.empty()) {
      reason += " (" + message + ")";
    }
  }
  return reason;
}

// The queue as the print server describes it; null when it knows no such
// queue or does not answer.
DestPtr NamedDest(const std::string& queue) {
  const auto [name, instance] = SplitInstance(queue);
  return DestPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(),
                                  instance.empty() ? nullptr : instance.c_str()));
}

const char* Option(const cups_dest_t& dest, const char* name) {
  return cupsGetOption(name, dest.num_options, dest.options);
}

}  // namespace

PrintService ProbePrintService() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  // The status must be read before freeing, which may touch it.
  const ipp_status_t status = cupsLastError();
  cupsFreeDests(count, dests);
  if (count > 0) {
    return PrintService::Ready;
  }
  return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? PrintService::Unreachable
                                                        : PrintService::NoQueues;
}

QueueStatus AskQueue(const std::string& queue) {
  const DestPtr dest = NamedDest(queue);
  if (!dest) {
    // A server that does not answer knows no queue either; say which it is.
    if (ProbePrintService() == PrintService::Unreachable) {
      return {{"the print server cannot be reached", TargetTrouble::NoPrintService}};
    }
    return {{"the print system does not know it", TargetTrouble::NoPrinter}};
  }
  const char* accepting = Option(*dest, "printer-is-accepting-jobs");
  if (accepting != nullptr && std::strcmp(accepting, "false") == 0) {
    return {{WithStateMessage("it is not accepting jobs", *dest), TargetTrouble::QueueRefusing}};
  }
  const char* state = Option(*dest, "printer-state");
  const bool stopped = state != nullptr && std::atoi(state) == IPP_PSTATE_STOPPED;
  return {{}, stopped};
}

TargetStatus LastSubmissionError(const std::string& queue) {
  // Read first: every later call sets it again.
  const ipp_status_t status = cupsLastError();
  if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    return {};
  }
  // ippErrorString names the status itself; cupsLastErrorString may carry
  // the text of an older, unrelated failure.
  const std::string words = std::string(ippErrorString(status));
  switch (status) {
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
      return {"the print server holds too many jobs (" + words + ")", TargetTrouble::TooManyJobs};
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: {
      // The queue was closed during the run; its own explanation, if any.
      std::string reason = "it is not accepting jobs (" + words + ")";
      if (const DestPtr dest = NamedDest(queue)) {
        reason = WithStateMessage(std::move(reason), *dest);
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

void CancelHeldJob(const std::string& queue, const std::string& title) {
  const std::string name = SplitInstance(queue).first;
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.c_str(), 1, CUPS_WHICHJOBS_ACTIVE);
  int newest = 0;
  for (int i = 0; i < count; ++i) {
    const cups_job_t& job = jobs[i];
    if (job.state == IPP_JSTATE_HELD && job.title != nullptr && title == job.title &&
        job.id > newest) {
      newest = job.id;
    }
  }
  cupsFreeJobs(count, jobs);
  if (newest > 0) {
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), newest, 0);
  }
}

}  // namespace torimoa
