/*
 * Draws a run's sheets as pages of one printer document through a single painter: prepare() begins
 * it, each sheet goes through beginSheet(), canvas() and endSheet(), and the last endSheet() ends
 * it; abandon() ends it early.
 */
#include "PagesTarget.h"

#include <QPrinter>

namespace torimoa {

PagesTarget::PagesTarget(QPrinter& printer, const GlyphTable& glyphs)
    : printer_(printer), glyphs_(glyphs) {}

PagesTarget::~PagesTarget() {
  abandon();
}

std::string PagesTarget::name() const {
  return printer_.printerName().toStdString();
}

TargetStatus PagesTarget::prepare() {
  if (!painter_.isActive() && !painter_.begin(&printer_)) {
    return {"the pages could not be started", TargetTrouble::Other};
  }
  return {};
}

PageSize PagesTarget::pageSize() {
  return {printer_.width(), printer_.height()};
}

TargetStatus PagesTarget::beginSheet(std::int64_t sheet, std::int64_t sheetCount) {
  if (!painter_.isActive()) {
    return {"the pages were not started", TargetTrouble::Other};
  }
  // The painter's begin gives page one, so only later sheets add a page.
  if (sheet > 1 && !printer_.newPage()) {
    return {"no page could be added", TargetTrouble::Other};
  }
  // Sheet 5 of 5 makes this true, so endSheet() ends the painter.
  last_ = sheet >= sheetCount;
  canvas_.emplace(painter_, glyphs_);
  return {};
}

SheetCanvas& PagesTarget::canvas() {
  return *canvas_;
}

TargetStatus PagesTarget::endSheet() {
  // The canvas draws with the painter, so it goes before the painter ends.
  canvas_.reset();
  if (last_ && !painter_.end()) {
    return {"the pages could not be finished", TargetTrouble::Other};
  }
  return {};
}

void PagesTarget::abandon() {
  canvas_.reset();
  if (painter_.isActive()) {
    painter_.end();
  }
}

}  // namespace torimoa
