#pragma once

// libcups, opened the first time the program talks to the print system
// rather than when it starts. Linked in, libcups brings some twenty more
// shared libraries (TLS, Kerberos, service discovery, ...) whose loading and
// relocation cost the window about an eighth of its start-up (some 10 million
// instructions), while the window only needs the print system once the
// teacher asks to print. Every call the program makes into libcups goes
// through the table here; each entry has the type the header declares, so a
// call that does not fit the library's function does not compile.

#include <cups/cups.h>

#include <string>

namespace torimoa {

// The library's functions this program calls, named as the library names
// them.
struct CupsCalls {
  decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
  decltype(&::cupsLastError) cupsLastError = nullptr;
  decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
  decltype(&::cupsServer) cupsServer = nullptr;
  decltype(&::cupsSetServer) cupsSetServer = nullptr;
  decltype(&::cupsUser) cupsUser = nullptr;
  decltype(&::cupsEncryption) cupsEncryption = nullptr;
  decltype(&::cupsGetJobs2) cupsGetJobs2 = nullptr;
  decltype(&::cupsFreeJobs) cupsFreeJobs = nullptr;
  decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
  decltype(&::ippNewRequest) ippNewRequest = nullptr;
  decltype(&::ippDelete) ippDelete = nullptr;
  decltype(&::ippAddString) ippAddString = nullptr;
  decltype(&::ippAddStrings) ippAddStrings = nullptr;
  decltype(&::ippAddInteger) ippAddInteger = nullptr;
  decltype(&::ippAddBoolean) ippAddBoolean = nullptr;
  decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
  decltype(&::ippFirstAttribute) ippFirstAttribute = nullptr;
  decltype(&::ippNextAttribute) ippNextAttribute = nullptr;
  decltype(&::ippGetName) ippGetName = nullptr;
  decltype(&::ippGetString) ippGetString = nullptr;
  decltype(&::ippGetInteger) ippGetInteger = nullptr;
  decltype(&::ippGetBoolean) ippGetBoolean = nullptr;
  decltype(&::ippGetCount) ippGetCount = nullptr;
  decltype(&::ippGetStatusCode) ippGetStatusCode = nullptr;
  decltype(&::ippErrorString) ippErrorString = nullptr;
  decltype(&::ippPort) ippPort = nullptr;
  decltype(&::httpAssembleURIf) httpAssembleURIf = nullptr;
  decltype(&::httpAddrGetList) httpAddrGetList = nullptr;
  decltype(&::httpAddrFreeList) httpAddrFreeList = nullptr;
  decltype(&::httpAddrFamily) httpAddrFamily = nullptr;
  decltype(&::httpAddrLength) httpAddrLength = nullptr;
  decltype(&::httpConnect2) httpConnect2 = nullptr;
  decltype(&::httpReconnect2) httpReconnect2 = nullptr;
  decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
  decltype(&::httpClose) httpClose = nullptr;
};

// The file the program opens: the library's name with its ABI version.
inline constexpr const char* kCupsLibraryFile = "libcups.so.2";

// A library opened and its calls looked up.
struct OpenedCups {
  CupsCalls calls;
  bool complete = false;  // the library opened and has every call
  // Why it cannot be used, in English, for messages: "the print system's
  // library libcups.so.2 cannot be loaded (<the system's words>)". Text from
  // outside: escape it for a terminal. Empty when complete.
  std::string reason;
};

// Opens `file` and looks up every call of CupsCalls in it. The library stays
// open for the rest of the process, whatever the outcome.
OpenedCups OpenCupsLibrary(const char* file);

// libcups's calls, opening kCupsLibraryFile on the first call (from any
// thread); null when it cannot be opened or lacks one of them. The same
// answer for the rest of the process.
const CupsCalls* Cups();

// Why Cups() is null, as OpenedCups::reason; empty when it is not.
const std::string& CupsMissingReason();

}  // namespace torimoa
