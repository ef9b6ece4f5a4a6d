#include "CupsQueue.h"

#include <cups/cups.h>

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

}  // namespace

std::string QueueRefusal(const std::string& queue) {
  const auto [name, instance] = SplitInstance(queue);
  DestPtr dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(),
                                instance.empty() ? nullptr : instance.c_str()));
  if (!dest) {
    return std::string("the print system does not know it (") + cupsLastErrorString() + ")";
  }
  const char* accepting =
      cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  if (accepting != nullptr && std::strcmp(accepting, "false") == 0) {
    std::string reason = "it is not accepting jobs";
    if (const char* uri =
            cupsGetOption("printer-uri-supported", dest->num_options, dest->options)) {
      const std::string message = StateMessage(uri);
      if (!message.empty()) {
        reason += " (" + message + ")";
      }
    }
    return reason;
  }
  return {};
}

std::string LastSubmissionError() {
  if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    return {};
  }
  return std::string("the print system did not take the job (") + cupsLastErrorString() + ")";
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
