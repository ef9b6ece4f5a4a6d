#pragma once

// A document written into a file the way OutputFile writes files: a regular
// file appears only once the document is committed, whole, and a run that
// stops early leaves whatever was there before untouched. Also the page size
// of a Qt paper in the PDF's points.

#include <QPageSize>

#include <string>

#include "ByteSink.h"
#include "OutputFile.h"
#include "PrintTarget.h"

namespace torimoa {

class FileSink final : public DocumentSink {
 public:
  // The file at `path`, its bytes as the system takes them; "-" is standard
  // output.
  explicit FileSink(std::string path) : file_(std::move(path)) {}

  std::string name() const override { return file_.path(); }
  bool open() override { return file_.open(); }
  bool write(std::string_view bytes) override {
    return file_.write(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  }
  bool commit() override { return file_.commit(); }
  void abandon() override { file_.abandon(); }
  std::string failure() const override { return file_.failure(); }

 private:
  OutputFile file_;
};

// The paper's size in points (1/72 inch), as a PDF page of it is made.
PageSize PointsOf(const QPageSize& paper);

}  // namespace torimoa
