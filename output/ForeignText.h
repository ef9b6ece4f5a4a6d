#pragma once

// Text that comes from outside the program (a print server's state message
// or reason, a printer's name, a file name, an argument) made safe to show.
// Plain C++; the command line and the window use the same rules.
//
// What is never shown as it is: C0 and C1 control characters and DEL (they
// steer a terminal), the line and paragraph separators (a message stays one
// line), lone bytes 0x80 to 0x9F (8-bit controls to some terminals), and the
// invisible format characters: the bidirectional controls (U+061C, U+200E,
// U+200F, U+202A to U+202E, U+2066 to U+2069), which can make text read in
// another order than it is written, and the zero-width and other invisible
// characters (U+00AD, U+180E, U+200B to U+200D, U+2060 to U+2064, U+206A to
// U+206F, U+FEFF, U+FFF9 to U+FFFB, the tag characters U+E0000 to U+E007F).

#include <string>
#include <string_view>

namespace torimoa {

// For a terminal: every such character as the escapes of its bytes
// ("\x1b", "\xe2\x80\xae"), with "\n", "\t", "\r" and "\\" for the common
// ones and a backslash doubled, so that every escape reads back as the
// bytes it stands for. Other bytes, valid UTF-8 or not, are kept.
std::string EscapedForTerminal(std::string_view text);

// For a window's message: control characters (and lone bytes that are not
// UTF-8) replaced by U+FFFD, the invisible format characters removed. The
// result is valid UTF-8.
std::string CleanedForWindow(std::string_view text);

}  // namespace torimoa
