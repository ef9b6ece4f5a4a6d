/*
 * Keeps descriptors 0 to 2 occupied and writes whole texts to standard output through OutputFile,
 * opened on its standard-output name.
 */
#include "StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>

#include "CommandLine.h"
#include "OutputFile.h"

namespace torimoa {

static_assert(OutputFile::kStandardOutput == kStandardOutputName,
              "the command line's name for standard output is the one OutputFile takes");

void ReserveStandardStreams() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // Only a descriptor that fcntl reports closed (EBADF) is filled; an open one is left alone.
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      // open() takes the lowest free number, which is this one.
      const int reserved = ::open("/dev/null", O_RDONLY);
      // A descriptor that lands on another number is closed again; a failed open leaves the number
      // free.
      if (reserved != fd && reserved >= 0) {
        ::close(reserved);
      }
    }
  }
}

bool WriteStandardOutput(std::string_view speaker, std::string_view text) {
  OutputFile out{std::string(OutputFile::kStandardOutput)};
  // Open, write and commit run in order and stop at the first failure, whose reason out.failure()
  // gives.
  if (out.open() && out.write(QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))) &&
      out.commit()) {
    return true;
  }
  std::cerr << speaker << ": standard output " << out.failure() << '\n';
  return false;
}

}  // namespace torimoa
