#pragma once

// A small check harness in plain C++, so that the same check sources build
// natively and with emscripten (where no Qt test library exists) and run
// under CTest both ways. A program lists its checks; each check reports
// failures through CHECK and CHECK_EQUAL on the Checker it is handed, which
// say where and what and carry on; the program's exit status is 1 when any
// check failed.

#include <cstdio>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

namespace torimoa::check {

class Checker {
 public:
  void fail(const char* file, int line, const std::string& what) {
    ++failures_;
    std::fprintf(stderr, "%s:%d: FAILED: %s\n", file, line, what.c_str());
  }
  int failures() const { return failures_; }

 private:
  int failures_ = 0;
};

template <typename T>
std::string Shown(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

struct NamedCheck {
  std::string_view name;
  void (*run)(Checker&);
};

// Runs every check, or only the one named `only`; prints a line per check and
// a summary. Returns the process's exit status.
inline int RunChecks(std::span<const NamedCheck> checks, std::string_view only = {}) {
  int failed = 0;
  int ran = 0;
  for (const NamedCheck& c : checks) {
    if (!only.empty() && c.name != only) {
      continue;
    }
    Checker checker;
    c.run(checker);
    ++ran;
    const bool ok = checker.failures() == 0;
    std::printf("%s %.*s\n", ok ? "PASS" : "FAIL", static_cast<int>(c.name.size()), c.name.data());
    failed += ok ? 0 : 1;
  }
  std::printf("%d checks, %d failed\n", ran, failed);
  if (ran == 0) {
    std::fprintf(stderr, "no check is named %.*s\n", static_cast<int>(only.size()), only.data());
    return 1;
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace torimoa::check

#define CHECK(checker, condition)                                  \
  do {                                                             \
    if (!(condition)) {                                            \
      (checker).fail(__FILE__, __LINE__, "CHECK(" #condition ")"); \
    }                                                              \
  } while (false)

// Compares with ==; on a difference shows both values and what is compared.
#define CHECK_EQUAL(checker, actual, expected, what)                             \
  do {                                                                           \
    const auto& checkActual_ = (actual);                                         \
    const auto& checkExpected_ = (expected);                                     \
    if (!(checkActual_ == checkExpected_)) {                                     \
      (checker).fail(__FILE__, __LINE__,                                         \
                     std::string(what) + ": " #actual " is " +                   \
                         ::torimoa::check::Shown(checkActual_) + ", expected " + \
                         ::torimoa::check::Shown(checkExpected_));               \
    }                                                                            \
  } while (false)
