#pragma once

// Every byte the PDF writer hands over, kept as written: the file layer's
// tests read the document while it grows, which a DocumentSink (whole
// documents only, once committed) does not show.

#include <string>
#include <string_view>

#include "ByteSink.h"

namespace torimoa::test {

class StringSink final : public ByteSink {
 public:
  bool write(std::string_view bytes) override {
    bytes_.append(bytes);
    return true;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace torimoa::test
