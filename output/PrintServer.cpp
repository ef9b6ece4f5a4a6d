#include "PrintServer.h"

#include <cups/cups.h>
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

struct HttpCloser {
  void operator()(http_t* http) const { httpClose(http); }
};
using HttpPtr = std::unique_ptr<http_t, HttpCloser>;

struct IppDeleter {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPtr = std::unique_ptr<ipp_t, IppDeleter>;

// Runs `talk` on a thread of its own and waits for it until the bound, or
// until `cancel`. A talk still going then is told to stop and left to end on
// its own; the answer is then Silent or Cancelled, which `late` is given.
template <typename Result>
Result WithinBound(std::function<Result(const Limits&)> talk, const std::atomic<bool>* cancel,
                   Result late, ServerProbe& (*probeOf)(Result&)) {
  auto shared = std::make_shared<Shared<Result>>();
  shared->deadline = Clock::now() + std::chrono::seconds(kPrintServerSeconds);
  std::thread([shared, talk = std::move(talk)] {
    const Limits limits{shared->stop, shared->deadline};
    Result result = talk(limits);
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
  probeOf(late).answer = cancelled() ? ServerAnswer::Cancelled : ServerAnswer::Silent;
  return late;
}

std::string ServerName() {
  const std::string host = cupsServer();
  if (host.starts_with('/')) {
    return host;
  }
  return host + ':' + std::to_string(ippPort());
}

// Why nothing takes a connection to `addresses`: the errno of a plain connect
// to the first of them (libcups reports every failure as "host is down").
int ConnectError(http_addrlist_t* addresses, const Limits& limits) {
  int error = EHOSTUNREACH;
  for (http_addrlist_t* a = addresses; a != nullptr; a = a->next) {
    const int fd =
        ::socket(httpAddrFamily(&a->addr), SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
      error = errno;
      continue;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&a->addr),
                  static_cast<socklen_t>(httpAddrLength(&a->addr))) == 0) {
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
HttpPtr Connect(const Limits& limits, ServerProbe& probe) {
  const std::string host = cupsServer();
  const int port = ippPort();
  probe.server = ServerName();
  http_addrlist_t* addresses =
      httpAddrGetList(host.c_str(), AF_UNSPEC, std::to_string(port).c_str());
  if (addresses == nullptr) {
    probe.answer = ServerAnswer::Unreachable;
    probe.reason = "its name is not known";
    return nullptr;
  }
  // Made without connecting (a timeout of 0), so that the connection's own
  // error can be read.
  const std::unique_ptr<http_addrlist_t, void (*)(http_addrlist_t*)> list(addresses,
                                                                          &httpAddrFreeList);
  HttpPtr http(
      httpConnect2(host.c_str(), port, addresses, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr));
  if (!http) {
    probe.answer = ServerAnswer::Unreachable;
    probe.reason = ErrorText(ENOMEM);
    return nullptr;
  }
  if (httpReconnect2(http.get(), std::max(limits.millisecondsLeft(), 1), nullptr) != 0) {
    const int error = limits.over() ? ETIMEDOUT : ConnectError(addresses, limits);
    if (error == ETIMEDOUT || limits.over()) {
      probe.answer = ServerAnswer::Silent;
    } else {
      probe.answer = ServerAnswer::Unreachable;
      probe.reason = ErrorText(error != 0 ? error : ECONNREFUSED);
    }
    return nullptr;
  }
  httpSetTimeout(http.get(), kWaitStep, &KeepWaiting, const_cast<Limits*>(&limits));
  return http;
}

// Sends `request` and reads the answer within the limits; null (and `probe`
// set) when there is none.
IppPtr Ask(http_t* http, ipp_t* request, const Limits& limits, ServerProbe& probe) {
  IppPtr response(cupsDoRequest(http, request, "/"));
  if (response) {
    probe.answer = ServerAnswer::Answered;
    return response;
  }
  if (limits.over()) {
    probe.answer = ServerAnswer::Silent;
  } else {
    probe.answer = ServerAnswer::Unreachable;
    probe.reason =
        "the connection broke off (" + std::string(ippErrorString(cupsLastError())) + ")";
  }
  return nullptr;
}

ServerProbe TalkProbe(const Limits& limits) {
  ServerProbe probe;
  const HttpPtr http = Connect(limits, probe);
  if (!http) {
    return probe;
  }
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-name");
  // cupsDoRequest takes the request and frees it.
  const IppPtr response = Ask(http.get(), request, limits, probe);
  if (!response) {
    return probe;
  }
  // A server without queues answers "not found", with no printer in it.
  for (ipp_attribute_t* a = ippFirstAttribute(response.get()); a != nullptr;
       a = ippNextAttribute(response.get())) {
    const char* name = ippGetName(a);
    if (name != nullptr && std::strcmp(name, "printer-name") == 0) {
      ++probe.queues;
    }
  }
  return probe;
}

QueueState TalkQueue(const std::string& queue, const Limits& limits) {
  QueueState state;
  const HttpPtr http = Connect(limits, state.server);
  if (!http) {
    return state;
  }
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static constexpr const char* kWanted[] = {"printer-state", "printer-is-accepting-jobs",
                                            "printer-state-message"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kWanted)), nullptr, kWanted);
  const IppPtr response = Ask(http.get(), request, limits, state.server);
  if (!response) {
    return state;
  }
  if (ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
    return state;  // no such queue
  }
  state.known = true;
  ipp_attribute_t* accepting =
      ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  state.accepting = accepting == nullptr || ippGetBoolean(accepting, 0) != 0;
  ipp_attribute_t* printerState = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
  state.stopped = printerState != nullptr && ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
  ipp_attribute_t* message =
      ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
  const char* text = message != nullptr ? ippGetString(message, 0, nullptr) : nullptr;
  state.message = text != nullptr ? text : "";
  return state;
}

}  // namespace

ServerProbe ProbePrintServer(const std::atomic<bool>* cancel) {
  ServerProbe late;
  late.server = ServerName();
  return WithinBound<ServerProbe>(&TalkProbe, cancel, late,
                                  [](ServerProbe& probe) -> ServerProbe& { return probe; });
}

QueueState AskQueueState(const std::string& queue, const std::atomic<bool>* cancel) {
  QueueState late;
  late.server.server = ServerName();
  return WithinBound<QueueState>([queue](const Limits& limits) { return TalkQueue(queue, limits); },
                                 cancel, late,
                                 [](QueueState& state) -> ServerProbe& { return state.server; });
}

std::string ServerTrouble(const ServerProbe& probe) {
  const std::string name = "the print server '" + probe.server + "'";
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

PrintServerSilenced::PrintServerSilenced() {
  cupsSetServer(kNowhere);
}

PrintServerSilenced::~PrintServerSilenced() {
  // Back to the server the environment and client.conf name.
  cupsSetServer(nullptr);
}

bool IsLocalServer(const ServerProbe& probe) {
  return probe.server.starts_with('/');
}

}  // namespace torimoa
