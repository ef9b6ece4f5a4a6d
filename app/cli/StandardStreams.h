#pragma once

// The program's standard streams as the words use them.

#include <string_view>

namespace torimoa {

// Makes sure descriptors 0, 1 and 2 are open. A stream the program was started
// without is given /dev/null for reading, so that no file the program opens
// later takes its number (and its output), and a write to it fails as a
// write to a closed stream does.
void ReserveStandardStreams();

// Writes all of `text` to standard output. On failure says why on standard
// error, after `speaker` ("torimoa generate"), and returns false.
bool WriteStandardOutput(std::string_view speaker, std::string_view text);

}  // namespace torimoa
