#pragma once

// The jobs of one printer run, as the print server knows them: which job a
// sheet became, and, when the run is stopped, withdrawing the jobs the queue
// still holds so that the paper stops too. Asked through libcups.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "PrintTarget.h"

namespace torimoa {

// The id of this user's newest job on `queue` titled `title` whose id is
// above `after` (the run's previous job), or nothing when the server no
// longer lists it (a job that has already printed may be gone).
std::optional<int> FindSubmittedJob(const std::string& queue, const std::string& title, int after);

// Cancels every job of `jobIds` that `queue` still holds (pending, held or
// stopped); the others are counted as printing or printed, as are jobs the
// server no longer lists (finished and forgotten).
JobWithdrawal WithdrawHeldJobs(const std::string& queue, std::span<const int> jobIds);

// The queue's printer-state-reasons keywords as the server reports them now
// ("media-empty-error", "toner-low-report", ...), without "none"; empty when
// it has none or does not answer.
std::vector<std::string> QueueStateReasons(const std::string& queue);

}  // namespace torimoa
