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

// Where a whole document goes, or nothing of it: opened before its first
// byte, committed after its last, abandoned when anything fails, so that
// half a file is never handed on.
class DocumentSink : public ByteSink {
 public:
  // What messages call it: a file's name.
  virtual std::string name() const = 0;
  // Each answers false when it fails; failure() then says why.
  virtual bool open() = 0;
  virtual bool commit() = 0;
  // Drops whatever was written since open(); afterwards nothing is left.
  virtual void abandon() = 0;
  // Why the sink failed, in English with the system's own words; empty
  // where it has nothing to say.
  virtual std::string failure() const { return {}; }
};

// Keeps the document in memory: the whole of it once committed, nothing
// before that and nothing after abandon().
class MemorySink final : public DocumentSink {
 public:
  explicit MemorySink(std::string name = "PDF") : name_(std::move(name)) {}

  std::string name() const override { return name_; }
  bool open() override {
    pending_.clear();
    done_.clear();
    return true;
  }
  bool write(std::string_view bytes) override {
    pending_.append(bytes);
    return true;
  }
  bool commit() override {
    done_ = std::move(pending_);
    pending_.clear();
    return true;
  }
  void abandon() override {
    pending_ = std::string();
    done_ = std::string();
  }

  // The committed document; empty before and after a failure.
  const std::string& bytes() const { return done_; }
  std::string take() { return std::move(done_); }

 private:
  std::string name_;
  std::string pending_;
  std::string done_;
};

}  // namespace torimoa
