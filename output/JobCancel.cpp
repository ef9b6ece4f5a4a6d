/*
 * Speaks IPP to the print server through the libcups call table to list this user's jobs on a
 * queue, find a submitted job, cancel held ones and read the queue's state reasons. The listing
 * and state requests name the queue by a localhost printer URI built from the part of Qt's queue
 * name before any slash. ListJobs collects job-id, job-state and job-name for each job group;
 * FindSubmittedJob and WithdrawHeldJobs both build on it, and the latter cancels only jobs still
 * pending, held or stopped. When libcups cannot be loaded, each entry point gives an empty answer
 * or counts every job as printing.
 */
#include "JobCancel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>

#include "CupsLibrary.h"

namespace torimoa {
namespace {

using IppPtr = std::unique_ptr<ipp_t, decltype(&::ippDelete)>;

// Qt names an instance of a queue "name/instance"; jobs belong to the queue.
std::string QueueName(const std::string& queue) {
  // With no slash, find gives npos and substr keeps the whole name; "office/draft" gives "office".
  return queue.substr(0, queue.find('/'));
}

std::string PrinterUri(const CupsCalls& cups, const std::string& queue) {
  std::array<char, HTTP_MAX_URI> uri{};
  cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), static_cast<int>(uri.size()), "ipp",
                        nullptr, "localhost", cups.ippPort(), "/printers/%s",
                        QueueName(queue).c_str());
  return uri.data();
}

// One job read from a response; id 0 marks a group that had no job-id, and such a group is
// dropped.
struct ListedJob {
  int id = 0;
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  std::string title;
};

// This user's jobs on the queue from job `firstId` on, as the server lists
// them now (`which`: "all" or "not-completed").
// Empty when libcups cannot be loaded.
std::vector<ListedJob> ListJobs(const std::string& queue, int firstId, const char* which) {
  std::vector<ListedJob> jobs;
  const CupsCalls* const cups = Cups();
  if (cups == nullptr) {
    return jobs;
  }
  // IppPtr frees the request should it never reach cupsDoRequest; release() below hands it over.
  IppPtr request(cups->ippNewRequest(IPP_OP_GET_JOBS), cups->ippDelete);
  const std::string uri = PrinterUri(*cups, queue);
  cups->ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     uri.c_str());
  cups->ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name",
                     nullptr, cups->cupsUser());
  // my-jobs together with requesting-user-name limits the listing to this user's jobs.
  cups->ippAddBoolean(request.get(), IPP_TAG_OPERATION, "my-jobs", 1);
  cups->ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr,
                     which);
  // Only the run's own jobs: a long history of older jobs is not sent.
  cups->ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "first-job-id",
                      std::max(firstId, 1));
  // Only the three attributes the loop below reads are requested.
  static constexpr std::array<const char*, 3> kAttributes{"job-id", "job-state", "job-name"};
  cups->ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      static_cast<int>(kAttributes.size()), nullptr, kAttributes.data());
  // cupsDoRequest takes the request and frees it.
  const IppPtr response(cups->cupsDoRequest(CUPS_HTTP_DEFAULT, request.release(), "/"),
                        cups->ippDelete);
  // Without a response nothing is listed, as when no job matches.
  if (!response) {
    return jobs;
  }
  ListedJob job;
  // Each job's attributes form a group; a separator (no name) ends it.
  const auto flush = [&] {
    // A group without a job-id, such as the operation attributes ahead of the first job, is
    // dropped; job is reset either way so values do not carry into the next group.
    if (job.id > 0) {
      jobs.push_back(job);
    }
    job = {};
  };
  for (ipp_attribute_t* attr = cups->ippFirstAttribute(response.get()); attr != nullptr;
       attr = cups->ippNextAttribute(response.get())) {
    const char* name = cups->ippGetName(attr);
    if (name == nullptr) {
      flush();
    } else if (std::strcmp(name, "job-id") == 0) {
      job.id = cups->ippGetInteger(attr, 0);
    } else if (std::strcmp(name, "job-state") == 0) {
      job.state = static_cast<ipp_jstate_t>(cups->ippGetInteger(attr, 0));
    } else if (std::strcmp(name, "job-name") == 0) {
      const char* text = cups->ippGetString(attr, 0, nullptr);
      job.title = text != nullptr ? text : "";
    }
  }
  // The last job group has no separator after it, so it is flushed here.
  flush();
  return jobs;
}

// Pending, held or stopped: the job is not yet printing, so cancelling it still withdraws it.
bool StillHeld(ipp_jstate_t state) {
  return state == IPP_JSTATE_PENDING || state == IPP_JSTATE_HELD || state == IPP_JSTATE_STOPPED;
}

}  // namespace

// Lists from after + 1 with which-jobs "all", so a completed job is still found while the server
// keeps it; example: after 41, with jobs 42 and 45 titled alike, gives 45.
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
  // Listing from the smallest id covers every job of the run in one request; "not-completed"
  // leaves out finished jobs, which then count as printing.
  const int first = *std::min_element(jobIds.begin(), jobIds.end());
  std::map<int, ipp_jstate_t> states;
  for (const ListedJob& job : ListJobs(queue, first, "not-completed")) {
    states[job.id] = job.state;
  }
  const std::string name = QueueName(queue);
  // Without libcups nothing is listed, so every job counts as printing: none
  // can be recalled.
  const CupsCalls* const cups = Cups();
  // Each entry is withdrawn only when it is listed, still held and cancelled with IPP_STATUS_OK;
  // otherwise it counts as printing. Example: ids {7, 8}, with 7 held and 8 processing, give
  // withdrawn 1 and printing 1.
  for (const int id : jobIds) {
    const auto found = states.find(id);
    if (cups != nullptr && found != states.end() && StillHeld(found->second) &&
        cups->cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), id, 0) == IPP_STATUS_OK) {
      ++result.withdrawn;
    } else {
      ++result.printing;
    }
  }
  return result;
}

// Asks Get-Printer-Attributes for printer-state-reasons alone and keeps every keyword value except
// "none".
std::vector<std::string> QueueStateReasons(const std::string& queue) {
  std::vector<std::string> reasons;
  const CupsCalls* const cups = Cups();
  if (cups == nullptr) {
    return reasons;  // as for a server that does not answer
  }
  IppPtr request(cups->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES), cups->ippDelete);
  const std::string uri = PrinterUri(*cups, queue);
  cups->ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     uri.c_str());
  cups->ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                     nullptr, "printer-state-reasons");
  const IppPtr response(cups->cupsDoRequest(CUPS_HTTP_DEFAULT, request.release(), "/"),
                        cups->ippDelete);
  if (!response) {
    return reasons;
  }
  // Null when the response lacks the keyword attribute; the loop then adds nothing.
  ipp_attribute_t* attr =
      cups->ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD);
  for (int i = 0; attr != nullptr && i < cups->ippGetCount(attr); ++i) {
    const char* reason = cups->ippGetString(attr, i, nullptr);
    if (reason != nullptr && std::strcmp(reason, "none") != 0) {
      reasons.emplace_back(reason);
    }
  }
  return reasons;
}

}  // namespace torimoa
