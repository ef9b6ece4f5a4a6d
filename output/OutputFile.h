#pragma once

// A file written where its path points, the way a shell redirection writes
// it, except that an existing file is never left half written:
//
// - a regular file (new, or reached through symbolic links) is written to a
//   temporary file in its own folder and put in its place in one step at
//   commit(); a replaced file keeps its permission bits (and its owner where
//   the user may give it away), a link stays a link. Where the file system
//   offers unnamed files (Linux's O_TMPFILE) the temporary file has no name
//   until commit() links it in, so that nothing is left behind even when the
//   program is killed or the power fails; elsewhere it is a hidden file
//   beside the target, removed through the folder's descriptor (so a folder
//   renamed meanwhile still loses it);
// - a device, FIFO or other file that is not regular is opened and written in
//   place, never replaced;
// - "-" is standard output; so are /dev/stdout, /dev/fd/1 and the like, and a
//   standard output the program was started without cannot be written
//   through any of them.
//
// Paths are bytes, passed to the system as they are. Every call that can fail
// is checked, and failure() gives the reason of the call that failed.

#include <QByteArrayView>

#include <memory>
#include <string>
#include <string_view>

class QIODevice;

namespace torimoa {

class OutputFile {
 public:
  // The path that names standard output.
  static constexpr std::string_view kStandardOutput = "-";

  explicit OutputFile(std::string path);
  // Without a commit, whatever a replacement wrote is removed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& path() const { return path_; }
  bool isStandardOutput() const { return path_ == kStandardOutput; }

  // Finds out what the path names and opens where the bytes go. False when
  // nothing can be written there; failure() tells why.
  bool open();

  // Where to write between open() and finish(). A failed write shows in
  // failure().
  QIODevice& device();
  // Writes all of `bytes`; false when they could not be written.
  bool write(QByteArrayView bytes);

  // Everything written has reached the file: flushed, on disk for a regular
  // file, closed, with its permission bits. A replacement is not yet in place.
  bool finish();
  // Puts the file in place (finishing it first when that is still to do).
  bool commit();
  // Closes without committing: a replacement's temporary file is removed and
  // the path keeps what it held; a device or standard output keeps whatever
  // reached it.
  void abandon();

  // Why the file cannot be written, one line in English ("cannot be written
  // (No space left on device)"); empty while all is well.
  std::string failure() const;

 private:
  enum class Kind {
    Closed,    // not open, or done
    Replace,   // a temporary file renamed over the target at commit
    InPlace,   // a device, FIFO or the like, written where it is
    Standard,  // standard output
  };

  class Device;

  bool fail(std::string_view what, int error);
  bool openTemporary(unsigned mode);
  bool openNamedTemporary(unsigned mode);
  // Links the unnamed file into its folder under `name`; the errno of a
  // failure, or 0.
  int linkUnnamed(const std::string& name) const;
  // Puts the finished replacement in place.
  bool placeReplacement();

  std::string path_;
  Kind kind_ = Kind::Closed;
  int fd_ = -1;
  std::unique_ptr<Device> device_;
  std::string target_;     // the file a replacement is put onto
  int folder_ = -1;        // the target's folder, while a replacement is written
  std::string name_;       // the target's name in that folder
  bool unnamed_ = false;   // the replacement is an unnamed file (O_TMPFILE)
  std::string temporary_;  // a named replacement's name in the folder; empty when none
  bool keepMode_ = false;  // the replaced file's mode and owner are carried over
  unsigned mode_ = 0;
  unsigned owner_ = 0;
  unsigned group_ = 0;
  bool finished_ = false;
  std::string failure_;
};

}  // namespace torimoa
