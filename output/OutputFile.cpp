#include "OutputFile.h"

#include <QIODevice>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace torimoa {
namespace {

// Symbolic links followed before giving up, as the kernel does.
constexpr int kMostLinks = 40;
// Names tried for a temporary file before giving up.
constexpr int kTemporaryTries = 100;
// Bytes of a file's own name kept in its temporary's name; the rest of the
// name's 255 bytes are the dot and the random tail.
constexpr std::size_t kNameInTemporary = 200;
constexpr unsigned kPermissionBits = 07777;

// The system's words for an error, in English whatever the locale, since
// every command-line message is.
std::string ErrorText(int error) {
  const char* text = strerrordesc_np(error);
  return text != nullptr ? std::string(text) : "error " + std::to_string(error);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a path that names nothing yet makes its file: at the end of its
// symbolic links when it is a dangling one, otherwise the path itself.
// Returns the errno of a failure, or 0.
int FollowDanglingLinks(std::string& path) {
  for (int hop = 0;; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return 0;
    }
    if (hop == kMostLinks) {
      return ELOOP;
    }
    std::array<char, PATH_MAX> buffer{};
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0) {
      return errno;
    }
    if (static_cast<std::size_t>(length) >= buffer.size()) {
      return ENAMETOOLONG;
    }
    const std::string_view to(buffer.data(), static_cast<std::size_t>(length));
    if (to.starts_with('/')) {
      path = to;
    } else {
      path = FolderOf(path).append(1, '/').append(to);
    }
  }
}

// The number of one of this process's own descriptors that `path` names
// through /dev/stdout, /dev/fd/N, /proc/self/fd/N or the like (following
// symbolic links as the kernel does); none when it names something else.
std::optional<int> OwnDescriptorNamed(std::string path) {
  const std::string own = "/proc/" + std::to_string(::getpid()) + '/';
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    // The folder the last component is looked up in, every link in it
    // resolved: /dev/fd and /proc/self/fd both end up in /proc/PID/fd.
    const std::unique_ptr<char, decltype(&std::free)> folder(
        ::realpath(FolderOf(path).c_str(), nullptr), &std::free);
    if (folder) {
      const std::string_view in(folder.get());
      const std::string name = NameOf(path);
      if (in.starts_with(own) && in.ends_with("/fd") && !name.empty() &&
          name.find_first_not_of("0123456789") == std::string::npos && name.size() < 10) {
        return std::stoi(name);
      }
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return std::nullopt;
    }
    std::array<char, PATH_MAX> buffer{};
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
      return std::nullopt;
    }
    const std::string_view to(buffer.data(), static_cast<std::size_t>(length));
    path = to.starts_with('/') ? std::string(to) : FolderOf(path).append(1, '/').append(to);
  }
  return std::nullopt;
}

// Whether descriptor `fd` is open for writing. A standard stream the program
// was started without holds /dev/null for reading (see
// ReserveStandardStreams), so it is not.
bool OpenForWriting(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags != -1 && (flags & O_ACCMODE) != O_RDONLY;
}

// Whether an unnamed file's descriptor can be linked into a folder by
// unprivileged means: through its entry in /proc.
std::string ProcEntry(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

// A write-only device on a file descriptor that keeps the errno of the write
// that failed. Writes are gathered into blocks; Qt's own file device would
// report a failure only in the words of the current locale.
class OutputFile::Device final : public QIODevice {
 public:
  void attach(int fd) {
    fd_ = fd;
    error_ = 0;
    buffer_.clear();
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }

  // Hands every gathered byte to the system; false once a write failed.
  bool flushAll() {
    if (error_ != 0) {
      return false;
    }
    const bool written = writeAll(buffer_.data(), static_cast<qint64>(buffer_.size()));
    buffer_.clear();
    return written;
  }

  void detach() {
    QIODevice::close();
    buffer_.clear();
    fd_ = -1;
  }

  // The errno of the write that failed; 0 while none has.
  int error() const { return error_; }

  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }

  qint64 writeData(const char* data, qint64 size) override {
    if (error_ != 0) {
      return -1;
    }
    if (static_cast<qint64>(buffer_.size()) + size > kBlock && !flushAll()) {
      return -1;
    }
    if (size >= kBlock) {
      return writeAll(data, size) ? size : -1;
    }
    buffer_.insert(buffer_.end(), data, data + size);
    return size;
  }

 private:
  static constexpr qint64 kBlock = qint64{64} * 1024;

  bool writeAll(const char* data, qint64 size) {
    while (size > 0) {
      const auto chunk = static_cast<std::size_t>(std::min<qint64>(size, qint64{1} << 30));
      const ssize_t n = ::write(fd_, data, chunk);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n <= 0) {
        error_ = n < 0 ? errno : EIO;
        return false;
      }
      data += n;
      size -= n;
    }
    return true;
  }

  int fd_ = -1;
  int error_ = 0;
  std::vector<char> buffer_;
};

OutputFile::OutputFile(std::string path)
    : path_(std::move(path)), device_(std::make_unique<Device>()) {}

OutputFile::~OutputFile() {
  abandon();
}

QIODevice& OutputFile::device() {
  return *device_;
}

bool OutputFile::fail(std::string_view what, int error) {
  if (failure_.empty()) {
    failure_ = std::string(what) + " (" + ErrorText(error) + ")";
  }
  abandon();
  return false;
}

std::string OutputFile::failure() const {
  if (failure_.empty() && device_->error() != 0) {
    return "cannot be written (" + ErrorText(device_->error()) + ")";
  }
  return failure_;
}

bool OutputFile::open() {
  abandon();
  failure_.clear();
  finished_ = false;
  keepMode_ = false;
  if (isStandardOutput()) {
    if (!OpenForWriting(STDOUT_FILENO)) {
      return fail("cannot be written", EBADF);
    }
    fd_ = STDOUT_FILENO;
    kind_ = Kind::Standard;
    device_->attach(fd_);
    return true;
  }
  if (path_.empty()) {
    return fail("cannot be written", ENOENT);
  }
  // Opening /dev/stdout anew would open whatever stands in for a closed
  // standard output, and the sheets would vanish into it.
  if (const std::optional<int> own = OwnDescriptorNamed(path_); own && !OpenForWriting(*own)) {
    return fail("cannot be written", EBADF);
  }
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      return fail("cannot be written", errno);
    }
    if (path_.ends_with('/')) {
      return fail("cannot be written", EISDIR);
    }
    // Nothing there yet: a new file, made like one the shell makes, with the
    // permission bits the umask and the folder allow.
    target_ = path_;
    if (const int error = FollowDanglingLinks(target_); error != 0) {
      return fail("cannot be written", error);
    }
    return openTemporary(0666);
  }
  if (S_ISDIR(info.st_mode)) {
    failure_ = "it is a folder, not a file";
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    // A device, a FIFO, a terminal: replacing it would break it, and what
    // was written cannot be taken back anyway.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      return fail("cannot be written", errno);
    }
    fd_ = fd;
    kind_ = Kind::InPlace;
    device_->attach(fd_);
    return true;
  }
  // A regular file: replaced only if the user could write it in place.
  if (::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0) {
    return fail("cannot be written", errno);
  }
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path_.c_str(), nullptr),
                                                         &std::free);
  if (!real) {
    return fail("cannot be written", errno);
  }
  target_ = real.get();
  keepMode_ = true;
  mode_ = info.st_mode & kPermissionBits;
  owner_ = info.st_uid;
  group_ = info.st_gid;
  // Readable by its owner alone until it gets the old file's bits.
  return openTemporary(0600);
}

bool OutputFile::openTemporary(unsigned mode) {
  const std::string folder = FolderOf(target_);
  folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    return fail("cannot be written", errno);
  }
  name_ = NameOf(target_);
  kind_ = Kind::Replace;
  const int fd = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd < 0) {
    // Kernels and file systems without unnamed files say so in one of
    // these; anything else (no right to write, a full disk) is the answer.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      return fail("cannot be written", errno);
    }
    return openNamedTemporary(mode);
  }
  // Linking it in later goes through /proc; without /proc it could never be
  // put in place.
  struct stat entry {};
  if (::stat(ProcEntry(fd).c_str(), &entry) != 0) {
    ::close(fd);
    return openNamedTemporary(mode);
  }
  fd_ = fd;
  unnamed_ = true;
  device_->attach(fd_);
  return true;
}

bool OutputFile::openNamedTemporary(unsigned mode) {
  static constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  const std::string stem = "." + name_.substr(0, kNameInTemporary) + '-';
  for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
    std::string name = stem;
    for (int i = 0; i < 6; ++i) {
      name += kLetters[pick(device)];
    }
    const int fd =
        ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      fd_ = fd;
      temporary_ = std::move(name);
      device_->attach(fd_);
      return true;
    }
    if (errno != EEXIST) {
      return fail("cannot be written", errno);
    }
  }
  return fail("cannot be written", EEXIST);
}

int OutputFile::linkUnnamed(const std::string& name) const {
  if (::linkat(AT_FDCWD, ProcEntry(fd_).c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return 0;
  }
  const int error = errno;
  // Without /proc, a process with the right to may link the descriptor itself.
  if (error == ENOENT && ::linkat(fd_, "", folder_, name.c_str(), AT_EMPTY_PATH) == 0) {
    return 0;
  }
  return error;
}

bool OutputFile::placeReplacement() {
  if (!unnamed_) {
    if (::renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) != 0) {
      return fail("cannot be written", errno);
    }
    temporary_.clear();
    return true;
  }
  // A new file is linked in under its own name directly, unless something
  // took the name meanwhile: then it is replaced, as any other file is.
  if (!keepMode_) {
    const int error = linkUnnamed(name_);
    if (error == 0) {
      return true;
    }
    if (error != EEXIST) {
      return fail("cannot be written", error);
    }
  }
  // An existing file is replaced in one step: the new one is linked in under
  // a name of its own for the moment of the rename.
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
    std::string name = "." + name_.substr(0, kNameInTemporary) + '-';
    for (int i = 0; i < 6; ++i) {
      name += kLetters[pick(device)];
    }
    const int error = linkUnnamed(name);
    if (error == EEXIST) {
      continue;
    }
    if (error != 0) {
      return fail("cannot be written", error);
    }
    if (::renameat(folder_, name.c_str(), folder_, name_.c_str()) != 0) {
      const int renameError = errno;
      ::unlinkat(folder_, name.c_str(), 0);
      return fail("cannot be written", renameError);
    }
    return true;
  }
  return fail("cannot be written", EEXIST);
}

bool OutputFile::write(QByteArrayView bytes) {
  if (kind_ == Kind::Closed || finished_) {
    return fail("cannot be written", EBADF);
  }
  if (device_->write(bytes.data(), bytes.size()) != bytes.size()) {
    return fail("cannot be written", device_->error() != 0 ? device_->error() : EIO);
  }
  return true;
}

bool OutputFile::finish() {
  if (finished_) {
    return true;
  }
  if (kind_ == Kind::Closed) {
    return fail("cannot be written", EBADF);
  }
  if (!device_->flushAll()) {
    return fail("cannot be written", device_->error());
  }
  if (kind_ == Kind::Replace) {
    // On disk before it takes the old file's place, so that no crash can
    // leave the name holding a file that was never written out.
    if (::fsync(fd_) != 0) {
      return fail("cannot be written", errno);
    }
    if (keepMode_) {
      struct stat made {};
      if (::fstat(fd_, &made) != 0) {
        return fail("cannot be written", errno);
      }
      // Giving the file to the old owner needs the right to; without it the
      // file is the user's, as any program that saves it would leave it.
      if (made.st_uid != owner_ || made.st_gid != group_) {
        (void)::fchown(fd_, owner_, group_);
      }
      if (::fchmod(fd_, mode_) != 0) {
        return fail("cannot be written", errno);
      }
    }
  }
  device_->detach();
  // An unnamed file is closed once it is linked in: its descriptor is the
  // only way to it.
  if (kind_ != Kind::Standard && !unnamed_) {
    const int fd = fd_;
    fd_ = -1;
    // Some file systems report a failed write only here.
    if (::close(fd) != 0 && errno != EINTR) {
      return fail("cannot be written", errno);
    }
  }
  finished_ = true;
  return true;
}

bool OutputFile::commit() {
  if (!finish()) {
    return false;
  }
  if (kind_ == Kind::Replace) {
    if (!placeReplacement()) {
      return false;
    }
    if (unnamed_) {
      const int fd = fd_;
      fd_ = -1;
      unnamed_ = false;
      if (::close(fd) != 0 && errno != EINTR) {
        return fail("cannot be written", errno);
      }
    }
  }
  abandon();
  return true;
}

void OutputFile::abandon() {
  device_->detach();
  if (fd_ >= 0 && kind_ != Kind::Standard) {
    // An unnamed file goes with its last descriptor.
    ::close(fd_);
  }
  fd_ = -1;
  unnamed_ = false;
  if (!temporary_.empty()) {
    ::unlinkat(folder_, temporary_.c_str(), 0);
    temporary_.clear();
  }
  if (folder_ >= 0) {
    ::close(folder_);
    folder_ = -1;
  }
  kind_ = Kind::Closed;
}

}  // namespace torimoa
