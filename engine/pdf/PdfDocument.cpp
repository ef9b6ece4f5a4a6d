/*
 * Builds a PDF of pages on a PdfFile. The catalogue and page tree are numbered before any page, as
 * objects 1 and 2, so each page can name its parent. endPage collects each page's object number,
 * and finish writes the page tree, catalogue and information object before the cross-reference
 * table.
 */
#include "PdfDocument.h"

#include "PdfNumbers.h"

namespace torimoa {

using pdf::Ref;

PdfDocument::PdfDocument(ByteSink& out, PageSize pagePoints, int dpi, const GlyphTable& table,
                         std::int64_t mostBytes)
    : file_(out, mostBytes),
      catalogue_(file_.newObject()),
      pageTree_(file_.newObject()),
      canvas_(file_, table, pagePoints, dpi) {}

bool PdfDocument::beginPage() {
  canvas_.beginPage();
  return file_.ok();
}

bool PdfDocument::endPage() {
  const int page = canvas_.endPage(pageTree_);
  if (page == 0) {
    return false;
  }
  pages_.push_back(page);
  return true;
}

bool PdfDocument::finish() {
  std::string kids;
  for (const int id : pages_) {
    kids += Ref(id) + ' ';
  }
  // The kids list keeps a trailing space, as in "[3 0 R 6 0 R ]", and /Count is the number of
  // pages ended successfully.
  file_.writeObject(pageTree_, "<</Type /Pages /Kids [" + kids + "] /Count " +
                                   std::to_string(pages_.size()) + ">>");
  file_.writeObject(catalogue_, "<</Type /Catalog /Pages " + Ref(pageTree_) + ">>");
  const int info = file_.newObject();
  file_.writeObject(info, "<</Creator (torimoa) /Producer (torimoa)>>");
  return file_.finish(catalogue_, info);
}

}  // namespace torimoa
