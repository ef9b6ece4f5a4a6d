#pragma once

// The window program once its application object exists, in the order of a
// start: the application's title, Qt's dialogs in Japanese and the window's
// look; Form1 (whose creation clears the problem table), then Form2 (the glyph
// holder); the tiles drawn from Form2's pictures, Form1 shown, and the icon
// once it has painted.

#include <QObject>

#include "GlyphTable.h"
#include "MainWindow.h"

namespace torimoa {

class WindowProgram {
 public:
  WindowProgram();
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;

  TForm1& form1() { return form1_; }

 private:
  // What must be in place before Form1 is made.
  struct Setup {
    Setup();
  };

  // Sets the application icon once Form1 has painted for the first time.
  class IconAfterFirstPaint final : public QObject {
   public:
    explicit IconAfterFirstPaint(const GlyphHolder& pictures) : pictures_(pictures) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

   private:
    const GlyphHolder& pictures_;
  };

  Setup setup_;
  TForm1 form1_;
  const GlyphHolder form2_;
  IconAfterFirstPaint icon_{form2_};
};

}  // namespace torimoa
