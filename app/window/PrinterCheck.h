#pragma once

// Before the window lets Qt talk to the print server (making the printer,
// the printer setup, a run onto a queue) it asks whether the server answers,
// on a thread of its own, so that a server that takes the connection and
// never answers cannot freeze the window: it repaints and moves throughout.
// A check that takes longer than half a second shows
// "プリンタを確認しています…" with キャンセル; none takes longer than
// kPrintServerSeconds.

#include <QString>

#include "PrintServer.h"

class QWidget;

namespace torimoa {

// The answer of the print server libcups would use. Cancelled when the user
// pressed キャンセル (or Escape) in the waiting dialog.
ServerProbe CheckPrintServer(QWidget& window);

// Whether the check should stop the window from asking Qt: a server that did
// not answer in time, or one over the network that cannot be reached (a
// missing local server is the same as no printer installed).
bool ServerLetsDown(const ServerProbe& probe);

// What the window says about such a server, in Japanese, first what is wrong
// and then what to do.
QString ServerTroubleMessage(const ServerProbe& probe);

}  // namespace torimoa
