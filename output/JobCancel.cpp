#include "JobCancel.h"

#include <cups/cups.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>

namespace torimoa {
namespace {

struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPtr = std::unique_ptr<ipp_t, IppDeleter>;

// Qt names an instance of a queue "name/instance"; jobs belong to the queue.
std::string QueueName(const std::string& queue) {
  return queue.substr(0, queue.find('/'));
}

std::string PrinterUri(const std::string& queue) {
  std::array<char, HTTP_MAX_URI> uri{};
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp", nullptr,
                   "localhost", ippPort(), "/printers/%s", QueueName(queue).c_str());
  return uri.data();
}

struct ListedJob {
  int id = 0;
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  std::string title;
};

// This user's jobs on the queue from job `firstId` on, as the server lists
// them now (`which`: "all" or "not-completed").
std::vector<ListedJob> ListJobs(const std::string& queue, int firstId, const char* which) {
  IppPtr request(ippNewRequest(IPP_OP_GET_JOBS));
  const std::string uri = PrinterUri(queue);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddBoolean(request.get(), IPP_TAG_OPERATION, "my-jobs", 1);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, which);
  // Only the run's own jobs: a long history of older jobs is not sent.
  ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "first-job-id",
                std::max(firstId, 1));
  static constexpr std::array<const char*, 3> kAttributes{"job-id", "job-state", "job-name"};
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(kAttributes.size()), nullptr, kAttributes.data());
  // cupsDoRequest takes the request and frees it.
  IppPtr response(cupsDoRequest(CUPS_HTTP_DEFAULT, request.release(), "/"));
  std::vector<ListedJob> jobs;
  if (!response) {
    return jobs;
  }
  ListedJob job;
  // Each job's attributes form a group; a separator (no name) ends it.
  const auto flush = [&] {
    if (job.id > 0) {
      jobs.push_back(job);
    }
    job = {};
  };
  for (ipp_attribute_t* attr = ippFirstAttribute(response.get()); attr != nullptr;
       attr = ippNextAttribute(response.get())) {
    const char* name = ippGetName(attr);
    if (name == nullptr) {
      flush();
    } else if (std::strcmp(name, "job-id") == 0) {
      job.id = ippGetInteger(attr, 0);
    } else if (std::strcmp(name, "job-state") == 0) {
      job.state = static_cast<ipp_jstate_t>(ippGetInteger(attr, 0));
    } else if (std::strcmp(name, "job-name") == 0) {
      const char* text = ippGetString(attr, 0, nullptr);
      job.title = text != nullptr ? text : "";
    }
  }
  flush();
  return jobs;
}

bool StillHeld(ipp_jstate_t state) {
  return state == IPP_JSTATE_PENDING || state == IPP_JSTATE_HELD || state == IPP_JSTATE_STOPPED;
}

}  // namespace

std::optional<int> FindSubmittedJob(const std::string& queue, const std::string& title, int after) {
  std::optional<int> newest;
  for (const ListedJob& job : ListJobs(queue, after + 1, "all")) {
    if (job.id > after && job.title == title && (!newest || job.id > *newest)) {
      newest = job.id;
    }
  }
  return newest;
}

JobWithdrawal WithdrawHeldJobs(const std::string& queue, std::span<const int> jobIds) {
  JobWithdrawal result;
  if (jobIds.empty()) {
    return result;
  }
  const int first = *std::min_element(jobIds.begin(), jobIds.end());
  std::map<int, ipp_jstate_t> states;
  for (const ListedJob& job : ListJobs(queue, first, "not-completed")) {
    states[job.id] = job.state;
  }
  const std::string name = QueueName(queue);
  for (const int id : jobIds) {
    const auto found = states.find(id);
    if (found != states.end() && StillHeld(found->second) &&
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), id, 0) == IPP_STATUS_OK) {
      ++result.withdrawn;
    } else {
      ++result.printing;
    }
  }
  return result;
}

std::vector<std::string> QueueStateReasons(const std::string& queue) {
  std::vector<std::string> reasons;
  IppPtr request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
  const std::string uri = PrinterUri(queue);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-state-reasons");
  IppPtr response(cupsDoRequest(CUPS_HTTP_DEFAULT, request.release(), "/"));
  if (!response) {
    return reasons;
  }
  ipp_attribute_t* attr =
      ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD);
  for (int i = 0; attr != nullptr && i < ippGetCount(attr); ++i) {
    const char* reason = ippGetString(attr, i, nullptr);
    if (reason != nullptr && std::strcmp(reason, "none") != 0) {
      reasons.emplace_back(reason);
    }
  }
  return reasons;
}

}  // namespace torimoa
