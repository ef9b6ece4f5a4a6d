#pragma once

// Sheets on the system printer: every sheet is a print job of its own.

#include <QPainter>
#include <QString>
#include <QStringList>

#include <optional>

#include "GlyphTable.h"
#include "PainterCanvas.h"
#include "PrintTarget.h"

class QPrinter;

namespace torimoa {

class PrinterTarget final : public PrintTarget {
 public:
  // Prints on `printer` with the printer and page chosen for it last (the
  // printer setup dialog, or the print word's options). The printer belongs to
  // the caller and must outlive the target; the target sets it to 600 dpi and,
  // while it prints to a file, gives every sheet a file of its own, setting the
  // caller's file name back afterwards.
  PrinterTarget(QPrinter& printer, const GlyphTable& table);
  ~PrinterTarget() override;
  PrinterTarget(const PrinterTarget&) = delete;
  PrinterTarget& operator=(const PrinterTarget&) = delete;

  std::string name() const override;
  TargetStatus prepare() override;
  PageSize pageSize() override;
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) override;
  SheetCanvas& canvas() override;
  TargetStatus endSheet() override;
  void abandon() override;
  TargetNotice notice() const override {
    return queueStopped_ ? TargetNotice::QueueStopped : TargetNotice::None;
  }

  // Where sheet `sheet` goes when the printer writes to `fileName` and a run
  // prints more than one sheet: "name.pdf" becomes "name-<sheet>.pdf".
  static QString SheetFileName(const QString& fileName, std::int64_t sheet);

 private:
  bool toFile() const { return !fileName_.isEmpty(); }
  void restoreFileName();

  QPrinter& printer_;
  const GlyphTable& table_;
  QPainter painter_;
  std::optional<PainterCanvas> canvas_;
  // The printer's output file as the caller set it; empty: a print queue.
  QString fileName_;
  // The file or the job title of the open sheet.
  QString sheetFile_;
  QString jobTitle_;
  // The queue takes jobs but holds them until it is resumed.
  bool queueStopped_ = false;
};

}  // namespace torimoa
