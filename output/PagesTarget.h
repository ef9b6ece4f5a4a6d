#pragma once

// Sheets as the pages of one QPrinter document, a page per sheet with one
// painter for the whole run: what a print preview shows. The caller sets the
// printer up (its page and a resolution of 600 dpi, as a print run has it),
// so the preview lays sheets out exactly as they print.

#include <QPainter>

#include <optional>

#include "GlyphTable.h"
#include "PainterCanvas.h"
#include "PrintTarget.h"

class QPrinter;

namespace torimoa {

class PagesTarget final : public PrintTarget {
 public:
  PagesTarget(QPrinter& printer, const GlyphTable& glyphs);
  ~PagesTarget() override;
  PagesTarget(const PagesTarget&) = delete;
  PagesTarget& operator=(const PagesTarget&) = delete;

  std::string name() const override;
  TargetStatus prepare() override;
  PageSize pageSize() override;
  TargetStatus beginSheet(std::int64_t sheet, std::int64_t sheetCount) override;
  SheetCanvas& canvas() override;
  TargetStatus endSheet() override;
  void abandon() override;

 private:
  QPrinter& printer_;
  const GlyphTable& glyphs_;
  QPainter painter_;
  std::optional<PainterCanvas> canvas_;
  bool last_ = false;
};

}  // namespace torimoa
