#pragma once

// Qt needs a platform plugin even to paint into an image or a PDF. Where
// there is no display, the command-line words (and the benchmarks) use the
// offscreen one, unless the user chose a platform.

#include <QtGlobal>

namespace torimoa {

inline void UseOffscreenPlatformWithoutDisplay() {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

}  // namespace torimoa
