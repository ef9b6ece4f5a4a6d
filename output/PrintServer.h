#pragma once

// Talks with the print server that cannot hang: each has kPrintServerSeconds
// to connect and be answered, on a connection of its own, and gives up at
// once when its caller cancels. Qt's printer support and libcups's default
// connection wait far longer for a server that accepts a connection and never
// answers (some 95 s for a QPrinter), so the program asks here first, before
// Qt asks anything, and after every sheet. Plain C++ over libcups.

#include <atomic>
#include <string>

namespace torimoa {

// Seconds a print server has to take the connection and answer one request.
// A server on the local network answers in a few hundredths of a second;
// this leaves room for a busy one and is still a short wait for a person.
inline constexpr int kPrintServerSeconds = 5;

enum class ServerAnswer {
  Answered,
  Unreachable,  // nothing takes the connection: no server there, refused, no route
  Silent,       // no answer within kPrintServerSeconds
  Cancelled,    // the caller stopped waiting first
};

struct ServerProbe {
  ServerAnswer answer = ServerAnswer::Unreachable;
  // The server as its user would name it: the socket's path, or host:port.
  std::string server;
  // Why it cannot be reached, in the system's English words; empty otherwise.
  std::string reason;
  // The print queues it has, when it answered.
  int queues = 0;
};

// Asks the print server libcups would use (CUPS_SERVER, client.conf) for its
// queues. Returns within kPrintServerSeconds and a little more; sooner once
// `cancel` turns true.
ServerProbe ProbePrintServer(const std::atomic<bool>* cancel = nullptr);

struct QueueState {
  ServerProbe server;      // answer is Answered when the rest holds
  bool known = false;      // the server has this queue
  bool accepting = false;  // it takes jobs
  bool stopped = false;    // it holds them until it is resumed
  std::string message;     // its own explanation of its state, if any
};

// What a job sent to `queue` (a queue's name, without an instance) would
// meet now, within the same bound.
QueueState AskQueueState(const std::string& queue, const std::atomic<bool>* cancel = nullptr);

// "the print server '/run/cups/cups.sock' did not answer within 5 s",
// "... cannot be reached (Connection refused)": what is wrong with a server
// that did not answer, for messages in English (the server's name as it is:
// escape it for a terminal). Empty for one that answered.
std::string ServerTrouble(const ServerProbe& probe);

// While it lives, libcups on this thread (and so Qt's printer support, which
// no time limit can be given) talks to no print server at all and finds at
// once that there is none: a QPrinter can then be made without waiting for a
// server that ProbePrintServer found silent. libcups keeps its server per
// thread, so other threads are not affected.
class PrintServerSilenced {
 public:
  PrintServerSilenced();
  ~PrintServerSilenced();
  PrintServerSilenced(const PrintServerSilenced&) = delete;
  PrintServerSilenced& operator=(const PrintServerSilenced&) = delete;
};

// Whether the server is a socket on this computer (its name a path) rather
// than one reached over the network.
bool IsLocalServer(const ServerProbe& probe);

}  // namespace torimoa
