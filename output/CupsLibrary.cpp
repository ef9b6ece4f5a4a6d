#include "CupsLibrary.h"

#include <dlfcn.h>

namespace torimoa {
namespace {

// The system's words for the last failure of dlopen or dlsym on this thread.
std::string LoaderError() {
  const char* text = dlerror();
  return text != nullptr ? std::string(text) : std::string("no reason given");
}

std::string CannotLoad(const char* file, const std::string& why) {
  return std::string("the print system's library ") + file + " cannot be loaded (" + why + ")";
}

// Looks `name` up in `library` into `call`; the first one missing sets
// `reason` and ends the look-ups.
template <typename Function>
void Find(void* library, const char* file, const char* name, Function& call, std::string& reason) {
  if (!reason.empty()) {
    return;
  }
  dlerror();  // a null symbol is told from a missing one by dlerror alone
  void* const found = dlsym(library, name);
  if (found == nullptr) {
    reason = CannotLoad(file, LoaderError());
    return;
  }
  call = reinterpret_cast<Function>(found);
}

}  // namespace

OpenedCups OpenCupsLibrary(const char* file) {
  OpenedCups opened;
  // Every symbol bound now, so that a library too old for a call fails here
  // and not in the middle of a print run; global, so that Qt's printer
  // support, which loads libcups on its own, shares this copy and its state
  // (cupsLastError after a job Qt submitted). Never closed: its calls may be
  // running on a talk that outlives its caller.
  void* const library = dlopen(file, RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) {
    opened.reason = CannotLoad(file, LoaderError());
    return opened;
  }
  CupsCalls& c = opened.calls;
  std::string& r = opened.reason;
  Find(library, file, "cupsDoRequest", c.cupsDoRequest, r);
  Find(library, file, "cupsLastError", c.cupsLastError, r);
  Find(library, file, "cupsLastErrorString", c.cupsLastErrorString, r);
  Find(library, file, "cupsServer", c.cupsServer, r);
  Find(library, file, "cupsSetServer", c.cupsSetServer, r);
  Find(library, file, "cupsUser", c.cupsUser, r);
  Find(library, file, "cupsEncryption", c.cupsEncryption, r);
  Find(library, file, "cupsGetJobs2", c.cupsGetJobs2, r);
  Find(library, file, "cupsFreeJobs", c.cupsFreeJobs, r);
  Find(library, file, "cupsCancelJob2", c.cupsCancelJob2, r);
  Find(library, file, "ippNewRequest", c.ippNewRequest, r);
  Find(library, file, "ippDelete", c.ippDelete, r);
  Find(library, file, "ippAddString", c.ippAddString, r);
  Find(library, file, "ippAddStrings", c.ippAddStrings, r);
  Find(library, file, "ippAddInteger", c.ippAddInteger, r);
  Find(library, file, "ippAddBoolean", c.ippAddBoolean, r);
  Find(library, file, "ippFindAttribute", c.ippFindAttribute, r);
  Find(library, file, "ippFirstAttribute", c.ippFirstAttribute, r);
  Find(library, file, "ippNextAttribute", c.ippNextAttribute, r);
  Find(library, file, "ippGetName", c.ippGetName, r);
  Find(library, file, "ippGetString", c.ippGetString, r);
  Find(library, file, "ippGetInteger", c.ippGetInteger, r);
  Find(library, file, "ippGetBoolean", c.ippGetBoolean, r);
  Find(library, file, "ippGetCount", c.ippGetCount, r);
  Find(library, file, "ippGetStatusCode", c.ippGetStatusCode, r);
  Find(library, file, "ippErrorString", c.ippErrorString, r);
  Find(library, file, "ippPort", c.ippPort, r);
  Find(library, file, "httpAssembleURIf", c.httpAssembleURIf, r);
  Find(library, file, "httpAddrGetList", c.httpAddrGetList, r);
  Find(library, file, "httpAddrFreeList", c.httpAddrFreeList, r);
  Find(library, file, "httpAddrFamily", c.httpAddrFamily, r);
  Find(library, file, "httpAddrLength", c.httpAddrLength, r);
  Find(library, file, "httpConnect2", c.httpConnect2, r);
  Find(library, file, "httpReconnect2", c.httpReconnect2, r);
  Find(library, file, "httpSetTimeout", c.httpSetTimeout, r);
  Find(library, file, "httpClose", c.httpClose, r);
  opened.complete = r.empty();
  if (!opened.complete) {
    opened.calls = {};  // none of them half there
  }
  return opened;
}

namespace {

// Opened once, by whichever thread asks first; read-only afterwards.
const OpenedCups& Opened() {
  static const OpenedCups opened = OpenCupsLibrary(kCupsLibraryFile);
  return opened;
}

}  // namespace

const CupsCalls* Cups() {
  const OpenedCups& opened = Opened();
  return opened.complete ? &opened.calls : nullptr;
}

const std::string& CupsMissingReason() {
  return Opened().reason;
}

}  // namespace torimoa
