#pragma once

// What a start puts in place once the application object exists, in its
// order: the application's title, Qt's dialogs in Japanese and the window's
// look; the main window (whose creation clears the problem table and draws
// the tiles from the glyph strokes), shown; the icon once it has painted.

#include <QObject>

#include "GlyphTable.h"
#include "MainWindow.h"

namespace torimoa {

class WindowStartup {
 public:
  WindowStartup();
  WindowStartup(const WindowStartup&) = delete;
  WindowStartup& operator=(const WindowStartup&) = delete;

  MainWindow& window() { return window_; }

 private:
  // What must be in place before the window is made.
  struct Setup {
    Setup();
  };

  // Sets the application icon once the window has painted for the first time.
  class IconAfterFirstPaint final : public QObject {
   public:
    explicit IconAfterFirstPaint(const GlyphTable& pictures) : pictures_(pictures) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

   private:
    const GlyphTable& pictures_;
  };

  Setup setup_;
  MainWindow window_;
  IconAfterFirstPaint icon_{window_.workbench().glyphs()};
};

}  // namespace torimoa
