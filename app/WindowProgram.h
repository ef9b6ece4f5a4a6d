#pragma once

// The window program once its application object exists, in the order of a
// start: the application's title, Qt's dialogs in Japanese and the window's
// look; Form1 (whose creation clears the problem table), then Form2 (the glyph
// holder); the icon, the tiles drawn from Form2's pictures, and Form1 shown.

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

  Setup setup_;
  TForm1 form1_;
  const GlyphHolder form2_;
};

}  // namespace torimoa
