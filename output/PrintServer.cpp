#include "PrintServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "CupsLibrary.h"

namespace torimoa {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait for the server looks at the clock and the caller's cancel,
// in seconds: the longest a cancel waits to be seen.
constexpr double kWaitStep = 0.1;
// How long the caller waits, after giving up, for the talk to notice; past
// it the talk is left to end on its own (a name lookup cannot be stopped).
constexpr auto kWindDown = std::chrono::seconds(1);

std::string ErrorText(int error) {
  const char* text = strerrordesc_np(error);
  return text != nullptr ? std::string(text) : "error " + std::to_string(error);
}

// What the talk and its caller share: the talk may outlive the call.
template <typename Result>
struct Shared {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  Result result;
  std::atomic<bool> stop{false};  // the caller gave up
  Clock::time_point deadline;
  // The server as the talk's thread names it: libcups reads it per thread.
  std::string server;
};

// The talk's view of its limits.
struct Limits {
  const std::atomic<bool>& stop;
  Clock::time_point deadline;
  bool over() const { return stop.load() || Clock::now() >= deadline; }
  int millisecondsLeft() const {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
  }
};

// libcups asks between waits whether to wait on.
int KeepWaiting(http_t* /*http*/, void* data) {
  return static_cast<const Limits*>(data)->over() ? 0 : 1;
}

using HttpPtr = std::unique_ptr<http_t, decltype(&::httpClose)>;
using IppPtr = std::unique_ptr<ipp_t, decltype(&::ippDelete)>;

std::string ServerName(const CupsCalls& cups) {
  std::string host = cups.cupsServer();
  if (host.starts_with('/')) {
    return host;
  }
  return host + ':' + std::to_string(cups.ippPort());
}

// What the talks answer when libcups cannot be loaded: nothing can reach a
// server, and the reason says why.
ServerProbe WithoutLibrary() {
  ServerProbe probe;
  probe.answer = ServerAnswer::Unreachable;
  probe.reason = CupsMissingReason();
  return probe;
}

// Runs `talk` on a thread of its own and waits for it until the bound, or
// until `cancel`. A talk still going then is told to stop and left to end on
// its own; the answer is then Silent or Cancelled, which `late` is given.
// The talk has its own copy of the library's calls: it may still run while
// the process ends.
template <typename Result>
Result WithinBound(const CupsCalls& cups,
                   std::function<Result(const CupsCalls&, const Limits&)> talk,
                   const std::atomic<bool>* cancel, Result late, ServerProbe& (*probeOf)(Result&)) {
  auto shared = std::make_shared<Shared<Result>>();
  shared->deadline = Clock::now() + std::chrono::seconds(kPrintServerSeconds);
  std::thread([shared, cups, talk = std::move(talk)] {
    {
      std::string server = ServerName(cups);
      const std::lock_guard lock(shared->mutex);
      shared->server = std::move(server);
    }
    const Limits limits{shared->stop, shared->deadline};
    Result result = talk(cups, limits);
    const std::lock_guard lock(shared->mutex);
    shared->result = std::move(result);
    shared->done = true;
    shared->finished.notify_all();
  }).detach();
  const auto cancelled = [cancel] { return cancel != nullptr && cancel->load(); };
  std::unique_lock lock(shared->mutex);
  const auto step = std::chrono::milliseconds(static_cast<int>(kWaitStep * 1000));
  while (!shared->done && Clock::now() < shared->deadline && !cancelled()) {
    shared->finished.wait_for(lock, step);
  }
  if (shared->done) {
    return shared->result;
  }
  shared->stop = true;
  shared->finished.wait_for(lock, kWindDown, [&shared] { return shared->done; });
  ServerProbe& probe = probeOf(late);
  probe.answer = cancelled() ? ServerAnswer::Cancelled : ServerAnswer::Silent;
  probe.server = shared->server.empty() ? ServerName(cups) : shared->server;
  return late;
}

// Why nothing takes a connection to `addresses`: the errno of a plain connect
// to the first of them (libcups reports every failure as "host is down").
int ConnectError(const CupsCalls& cups, http_addrlist_t* addresses, const Limits& limits) {
  int error = EHOSTUNREACH;
  for (http_addrlist_t* a = addresses; a != nullptr; a = a->next) {
    const int fd =
        ::socket(cups.httpAddrFamily(&a->addr), SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
      error = errno;
      continue;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a->addr),
                  static_cast<socklen_t>(cups.httpAddrLength(&a->addr))) == 0) {
      ::close(fd);
      return 0;
    }
    error = errno;
    if (error == EINPROGRESS) {
      pollfd wait{fd, POLLOUT, 0};
      if (::poll(&wait, 1, limits.millisecondsLeft()) == 1) {
        socklen_t size = sizeof(error);
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
      } else {
        error = ETIMEDOUT;
      }
    }
    ::close(fd);
    if (error == 0) {
      return 0;
    }
  }
  return error;
}

// Opens a connection of its own to the server within the limits; sets
// `probe` when that fails.
HttpPtr Connect(const CupsCalls& cups, const Limits& limits, ServerProbe& probe) {
  std::string host = cups.cupsServer();
  const int port = cups.ippPort();
  probe.server = ServerName(cups);
  http_addrlist_t* addresses =
      cups.httpAddrGetList(host.c_str(), AF_UNSPEC, std::to_string(port).c_str());
  if (addresses == nullptr) {
    probe.answer = ServerAnswer::Unreachable;
    probe.reason = "its name is not known";
    return {nullptr, cups.httpClose};
  }
  // Made without connecting (a timeout of 0), so that the connection's own
  // error can be read.
  const std::unique_ptr<http_addrlist_t, decltype(&::httpAddrFreeList)> list(addresses,
                                                                             cups.httpAddrFreeList);
  HttpPtr http(cups.httpConnect2(host.c_str(), port, addresses, AF_UNSPEC, cups.cupsEncryption(), 1,
                                 0, nullptr),
               cups.httpClose);
  if (!http) {
    probe.answer = ServerAnswer::Unreachable;
    probe.reason = ErrorText(ENOMEM);
    return http;
  }
  if (cups.httpReconnect2(http.get(), std::max(limits.millisecondsLeft(), 1), nullptr) != 0) {
    const int error = limits.over() ? ETIMEDOUT : ConnectError(cups, addresses, limits);
    if (error == ETIMEDOUT || limits.over()) {
      probe.answer = ServerAnswer::Silent;
    } else {
      probe.answer = ServerAnswer::Unreachable;
      probe.reason = ErrorText(error != 0 ? error : ECONNREFUSED);
    }
    http.reset();
    return http;
  }
  cups.httpSetTimeout(http.get(), kWaitStep, &KeepWaiting, const_cast<Limits*>(&limits));
  return http;
}

// Sends `request` and reads the answer within the limits; null (and `probe`
// set) when there is none.
IppPtr Ask(const CupsCalls& cups, http_t* http, ipp_t* request, const Limits& limits,
           ServerProbe& probe) {
  IppPtr response(cups.cupsDoRequest(http, request, "/"), cups.ippDelete);
  if (response) {
    probe.answer = ServerAnswer::Answered;
    return response;
  }
  if (limits.over()) {
    probe.answer = ServerAnswer::Silent;
  } else {
    probe.answer = ServerAnswer::Unreachable;
    probe.reason =
        "the connection broke off (" + std::string(cups.ippErrorString(cups.cupsLastError())) + ")";
  }
  response.reset();
  return response;
}

ServerProbe TalkProbe(const CupsCalls& cups, const Limits& limits) {
  ServerProbe probe;
  const HttpPtr http = Connect(cups, limits, probe);
  if (!http) {
    return probe;
  }
  ipp_t* request = cups.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                    "printer-name");
  // cupsDoRequest takes the request and frees it.
  const IppPtr response = Ask(cups, http.get(), request, limits, probe);
  if (!response) {
    return probe;
  }
  // A server without queues answers "not found", with no printer in it.
  for (ipp_attribute_t* a = cups.ippFirstAttribute(response.get()); a != nullptr;
       a = cups.ippNextAttribute(response.get())) {
    const char* name = cups.ippGetName(a);
    if (name != nullptr && std::strcmp(name, "printer-name") == 0) {
      ++probe.queues;
    }
  }
  return probe;
}

QueueState TalkQueue(const CupsCalls& cups, const std::string& queue, const Limits& limits) {
  QueueState state;
  const HttpPtr http = Connect(cups, limits, state.server);
  if (!http) {
    return state;
  }
  char uri[HTTP_MAX_URI];
  cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost",
                        cups.ippPort(), "/printers/%s", queue.c_str());
  ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static constexpr const char* kWanted[] = {"printer-state", "printer-is-accepting-jobs",
                                            "printer-state-message"};
  cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                     static_cast<int>(std::size(kWanted)), nullptr, kWanted);
  const IppPtr response = Ask(cups, http.get(), request, limits, state.server);
  if (!response) {
    return state;
  }
  if (cups.ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
    return state;  // no such queue
  }
  state.known = true;
  ipp_attribute_t* accepting =
      cups.ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  state.accepting = accepting == nullptr || cups.ippGetBoolean(accepting, 0) != 0;
  ipp_attribute_t* printerState =
      cups.ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
  state.stopped =
      printerState != nullptr && cups.ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
  ipp_attribute_t* message =
      cups.ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
  const char* text = message != nullptr ? cups.ippGetString(message, 0, nullptr) : nullptr;
  state.message = text != nullptr ? text : "";
  return state;
}

}  // namespace

ServerProbe ProbePrintServer(const std::atomic<bool>* cancel) {
  const CupsCalls* const cups = Cups();
  if (cups == nullptr) {
    return WithoutLibrary();
  }
  return WithinBound<ServerProbe>(*cups, &TalkProbe, cancel, ServerProbe{},
                                  [](ServerProbe& probe) -> ServerProbe& { return probe; });
}

QueueState AskQueueState(const std::string& queue, const std::atomic<bool>* cancel) {
  QueueState late;
  const CupsCalls* const cups = Cups();
  if (cups == nullptr) {
    late.server = WithoutLibrary();
    return late;
  }
  late.server.server = ServerName(*cups);
  return WithinBound<QueueState>(
      *cups,
      [queue](const CupsCalls& calls, const Limits& limits) {
        return TalkQueue(calls, queue, limits);
      },
      cancel, late, [](QueueState& state) -> ServerProbe& { return state.server; });
}

std::string ServerTrouble(const ServerProbe& probe) {
  // Without libcups there is no telling which server it would have been.
  const std::string name =
      probe.server.empty() ? "the print server" : "the print server '" + probe.server + "'";
  switch (probe.answer) {
    case ServerAnswer::Answered:
      return {};
    case ServerAnswer::Silent:
      return name + " did not answer within " + std::to_string(kPrintServerSeconds) + " s";
    case ServerAnswer::Cancelled:
      return name + " was not waited for";
    case ServerAnswer::Unreachable:
      break;
  }
  return name + " cannot be reached" + (probe.reason.empty() ? "" : " (" + probe.reason + ")");
}

namespace {
// A socket that cannot exist: a name under a file, not a folder.
constexpr const char* kNowhere = "/dev/null/torimoa-no-print-server";
}  // namespace

// Without libcups there is nothing to silence: Qt's printer support, which
// needs it too, finds no print server either.
PrintServerSilenced::PrintServerSilenced() {
  if (const CupsCalls* const cups = Cups(); cups != nullptr) {
    cups->cupsSetServer(kNowhere);
  }
}

PrintServerSilenced::~PrintServerSilenced() {
  // Back to the server the environment and client.conf name.
  if (const CupsCalls* const cups = Cups(); cups != nullptr) {
    cups->cupsSetServer(nullptr);
  }
}

bool IsLocalServer(const ServerProbe& probe) {
  // A socket's path, or "localhost": where libcups turns when this computer
  // has no print server's socket at all (no print service installed).
  return probe.server.starts_with('/') || probe.server == "localhost" ||
         probe.server.starts_with("localhost:");
}

}  // namespace torimoa
