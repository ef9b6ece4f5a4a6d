#pragma once

// SIGINT (Ctrl-C), SIGTERM and SIGHUP (a closed terminal, a logout) during a
// print run: caught while an Interrupts lives, they only raise a flag, and the
// run stops between two sheets as if cancelled, so that whatever it was
// writing is cleaned up by the same road as any stopped run. A second signal
// while the first is still being answered ends the program at once, as if it
// had not been caught (an unnamed temporary file still leaves nothing).

#include <atomic>
#include <string>

namespace torimoa {

class Interrupts {
 public:
  // Catches the three signals until destroyed; then the actions from before
  // are back.
  Interrupts();
  ~Interrupts();
  Interrupts(const Interrupts&) = delete;
  Interrupts& operator=(const Interrupts&) = delete;

  // The number of the first signal caught; 0 while none has come.
  static int caught();
  // Turns true when a signal comes, for waits that can stop early.
  static const std::atomic<bool>& flag();

  // "SIGINT", "SIGTERM", "SIGHUP".
  static std::string name(int signal);

  // The exit status of a program ended by `signal`, as a shell reports it.
  static int exitStatus(int signal) { return kSignalExitBase + signal; }

  static constexpr int kSignalExitBase = 128;
};

}  // namespace torimoa
