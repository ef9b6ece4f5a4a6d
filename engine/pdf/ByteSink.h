#pragma once

// Where the PDF writer's bytes go: a file on the desktop (the output folder
// writes one safely), memory in the browser and in tests.

#include <string>
#include <string_view>

namespace torimoa {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Takes all of `bytes`, or answers false.
  virtual bool write(std::string_view bytes) = 0;
};

// Keeps everything in memory.
class StringSink final : public ByteSink {
 public:
  bool write(std::string_view bytes) override {
    bytes_.append(bytes);
    return true;
  }
  const std::string& bytes() const { return bytes_; }
  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace torimoa
