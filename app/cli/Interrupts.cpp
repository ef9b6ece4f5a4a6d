#include "Interrupts.h"

#include <signal.h>

#include <array>

namespace torimoa {
namespace {

constexpr std::array kCaught{SIGINT, SIGTERM, SIGHUP};

// A signal handler can reach nothing but static storage; these two are the
// program's only such state, written by the handler alone and lock-free, so
// that writing them is safe inside it.
std::atomic<bool> gInterrupted{false};
std::atomic<int> gSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

std::array<struct sigaction, kCaught.size()> gBefore{};

extern "C" void NoteSignal(int signal) {
  int none = 0;
  if (!gSignal.compare_exchange_strong(none, signal)) {
    // The second: the user insists. End now, as the signal would have.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    raise(signal);
    return;
  }
  gInterrupted = true;
}

}  // namespace

Interrupts::Interrupts() {
  gInterrupted = false;
  gSignal = 0;
  struct sigaction action {};
  action.sa_handler = &NoteSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls go on: the run looks at the flag between sheets.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kCaught.size(); ++i) {
    sigaction(kCaught[i], &action, &gBefore[i]);
  }
}

Interrupts::~Interrupts() {
  for (std::size_t i = 0; i < kCaught.size(); ++i) {
    sigaction(kCaught[i], &gBefore[i], nullptr);
  }
}

int Interrupts::caught() {
  return gSignal.load();
}

const std::atomic<bool>& Interrupts::flag() {
  return gInterrupted;
}

std::string Interrupts::name(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "signal " + std::to_string(signal);
  }
}

}  // namespace torimoa
