#pragma once

// Qt needs a platform plugin even to paint into an image or a PDF. The
// command-line words (and the benchmarks) never show anything, so they use
// the offscreen one whatever DISPLAY or WAYLAND_DISPLAY say: after ssh or sudo
// those often name a display that is gone, and a platform that cannot reach
// its display ends the program. A platform the user chose is kept.

#include <QtGlobal>

namespace torimoa {

inline void UseOffscreenPlatformUnlessChosen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

}  // namespace torimoa
