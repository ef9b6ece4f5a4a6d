#include "EngineDescription.h"

#include "FieldAccess.h"
#include "GlyphTable.h"
#include "Phrases.h"
#include "PressRequest.h"
#include "RequestJson.h"
#include "SvgPages.h"

namespace torimoa {
namespace {

// The control's id as the page knows it: the key of its request field, or
// its own name for a choice that is not the sheets' business.
std::string_view ControlKey(const ControlText& control) {
  if (control.field) {
    return FieldOf(*control.field).key;
  }
  return control.id == ControlId::PreviewFirst ? "previewFirst" : "printerSetup";
}

std::string_view ControlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Number:
      return "number";
    case ControlKind::Check:
      return "check";
    case ControlKind::Choice:
      return "choice";
    case ControlKind::Button:
      return "button";
  }
  return {};
}

OrderedJson DefaultOf(const ControlText& control) {
  if (!control.field) {
    return false;  // the preview starts unticked
  }
  const PressRequest defaults;
  if (const bool* flag = FlagOf(defaults, *control.field)) {
    return *flag;
  }
  const std::optional<std::int32_t> value = FieldDefault(*control.field);
  return value ? OrderedJson(*value) : OrderedJson(nullptr);
}

OrderedJson Controls() {
  OrderedJson controls = OrderedJson::array();
  for (const ControlText& control : kControls) {
    if (control.kind == ControlKind::Button) {
      continue;  // the printer setup: the page has the browser's print dialog
    }
    OrderedJson c{{"id", ControlKey(control)},
                  {"kind", ControlKindName(control.kind)},
                  {"caption", control.caption},
                  {"tip", ControlTip(control.id, Face::Page)},
                  {"default", DefaultOf(control)}};
    if (control.field) {
      if (const auto limits = FieldOf(*control.field).limits) {
        c["limits"] = {{"low", limits->low}, {"high", limits->high}};
      }
    }
    if (!control.items.empty()) {
      c["items"] = OrderedJson::array();
      for (const std::string_view item : control.items) {
        c["items"].push_back(item);
      }
    }
    controls.push_back(std::move(c));
  }
  return controls;
}

std::string_view FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::RowName:
      return "row";
    case FieldKind::WholeNumber:
      return "number";
    case FieldKind::Choice:
      return "choice";
    case FieldKind::Flag:
      return "flag";
    case FieldKind::Seed:
      return "seed";
  }
  return {};
}

// The request's fields: what a press takes, by JSON key, and the command
// line's option for each.
OrderedJson Fields() {
  OrderedJson fields = OrderedJson::array();
  for (const RequestField& field : kRequestFields) {
    OrderedJson f{{"key", field.key}, {"kind", FieldKindName(field.kind)}};
    f["option"] = field.option.empty() ? OrderedJson(nullptr) : OrderedJson(field.option);
    if (field.limits) {
      f["limits"] = {{"low", field.limits->low}, {"high", field.limits->high}};
    }
    if (!field.choices.empty()) {
      f["choices"] = OrderedJson::array();
      for (const std::string_view choice : field.choices) {
        f["choices"].push_back(choice);
      }
    }
    fields.push_back(std::move(f));
  }
  return fields;
}

OrderedJson Rows() {
  OrderedJson rows = OrderedJson::array();
  for (const GeneratorRow& row : kGeneratorRows) {
    OrderedJson counts = OrderedJson::array();
    for (const int count : row.counts) {
      counts.push_back({{"count", count},
                        {"name", CountButtonName(row, count)},
                        {"tip", CountButtonTip(row, count)}});
    }
    rows.push_back({{"name", row.name},
                    {"kind", KindName(row.kind)},
                    {"group", GroupName(row.group)},
                    {"tile", RowTileName(row.group)},
                    {"tileTip", RowTileTip(row)},
                    {"counts", std::move(counts)}});
  }
  return rows;
}

OrderedJson Kinds() {
  OrderedJson kinds = OrderedJson::array();
  for (const NumberKind kind : kNumberKinds) {
    kinds.push_back(
        {{"name", KindName(kind)}, {"caption", KindPhrase(kind)}, {"tip", KindTileTip(kind)}});
  }
  return kinds;
}

// The signs the operation tiles show, drawn from the glyph strokes, each pen
// half as wide again so that the small signs read on the tile.
OrderedJson TileSigns() {
  constexpr double kTilePenScale = 1.5;
  GlyphTable table;
  FillGlyphTable(table);
  const auto signs = [&](std::initializer_list<int> glyphs) {
    OrderedJson list = OrderedJson::array();
    for (const int k : glyphs) {
      const GlyphPicture* picture = GlyphEntry(table, k);
      list.push_back(picture != nullptr ? GlyphSvg(*picture, kTilePenScale) : std::string());
    }
    return list;
  };
  return {{GroupName(OperationGroup::AddSub), signs({glyph::kPlus, glyph::kMinus})},
          {GroupName(OperationGroup::MulDiv), signs({glyph::kMultiply, glyph::kDivide})}};
}

OrderedJson PagePhrases() {
  return {{"printing", phrase::kPrinting},
          {"progress", phrase::kProgressPattern},
          {"cancel", phrase::kCancel},
          {"previewTitle", phrase::kPreviewTitle},
          {"previewPages", phrase::kPreviewPages},
          {"print", phrase::kPrint},
          {"savePdf", phrase::kSavePdf},
          {"close", phrase::kClose},
          {"ok", phrase::kOk},
          {"sheetPicture", phrase::kSheetPicture},
          {"keyPagePicture", phrase::kKeyPagePicture},
          {"pdfFileName", phrase::kPdfFileNamePattern},
          // What the message says when the engine itself stopped (out of
          // memory, say): the same as a PDF that could not be made.
          {"pdfNotMade", PdfNotMadeInBrowserMessage("{fileName}")}};
}

}  // namespace

std::string EngineDescriptionJson() {
  const OrderedJson description{
      {"program", phrase::kProgramName},
      {"summary", phrase::kProgramSummary},
      {"hint", phrase::kBoardHint},
      {"headings",
       {{"integerSettings", phrase::kIntegerSettings},
        {"fractionSettings", phrase::kFractionSettings},
        {"decimalSettings", phrase::kDecimalSettings}}},
      {"kinds", Kinds()},
      {"rows", Rows()},
      {"controls", Controls()},
      {"fields", Fields()},
      {"phrases", PagePhrases()},
      {"mostSheets", kMostSheets},
      {"mostPreviewSheets", kMostPreviewSheets},
      {"tileSigns", TileSigns()},
  };
  return description.dump();
}

}  // namespace torimoa
