/*
 * Builds one JSON object that describes the engine to the browser page. It holds the program's
 * texts, the number kinds, the generator rows with their count buttons, the controls, the request
 * fields, the page's phrases, the sheet limits and the operation tiles' signs. Each Write helper
 * adds one key with its array or object to the object EngineDescriptionJson has open. The order of
 * their calls there is therefore the order of the keys.
 */
#include "EngineDescription.h"

#include "FieldAccess.h"
#include "GlyphTable.h"
#include "JsonWriter.h"
#include "Phrases.h"
#include "PressRequest.h"
#include "SvgPages.h"

namespace torimoa {
namespace {

// The control's id as the page knows it: the key of its request field, or
// its own name for a choice that is not the sheets' business.
std::string_view ControlKey(const ControlText& control) {
  // A control tied to a request field takes that field's key. Without a field, PreviewFirst is
  // "previewFirst" and every other control is "printerSetup".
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
  // Reached only for a value outside the enumeration; it gives an empty name rather than running
  // off the end.
  return {};
}

void WriteDefault(JsonWriter& json, const ControlText& control) {
  if (!control.field) {
    json.value(false);  // the preview starts unticked
    return;
  }
  // Defaults come from a PressRequest built with its own initial values. Flag fields read their
  // flag there; other fields use FieldDefault, and a field with neither gets null.
  const PressRequest defaults;
  if (const bool* flag = FlagOf(defaults, *control.field)) {
    json.value(*flag);
  } else if (const std::optional<std::int32_t> value = FieldDefault(*control.field)) {
    json.value(*value);
  } else {
    json.null();
  }
}

void WriteLimits(JsonWriter& json, const std::optional<FieldLimits>& limits) {
  // Without limits the key is left out entirely, not written as null.
  if (limits) {
    json.key("limits").beginObject();
    json.key("low").value(limits->low).key("high").value(limits->high);
    json.endObject();
  }
}

void WriteStrings(JsonWriter& json, std::string_view key,
                  std::span<const std::string_view> strings) {
  // An empty list leaves its key out of the object.
  if (strings.empty()) {
    return;
  }
  json.key(key).beginArray();
  for (const std::string_view text : strings) {
    json.value(text);
  }
  json.endArray();
}

void WriteControls(JsonWriter& json) {
  json.key("controls").beginArray();
  for (const ControlText& control : kControls) {
    // Only buttons are skipped, so every other control gets id, kind, caption, tip and default.
    // Limits appear only for a field with limits, and items only when there are some.
    if (control.kind == ControlKind::Button) {
      continue;  // the printer setup: the page has the browser's print dialog
    }
    json.beginObject();
    json.key("id").value(ControlKey(control));
    json.key("kind").value(ControlKindName(control.kind));
    json.key("caption").value(control.caption);
    // The tip is the page's wording of it, chosen by Face::Page.
    json.key("tip").value(ControlTip(control.id, Face::Page));
    json.key("default");
    WriteDefault(json, control);
    if (control.field) {
      WriteLimits(json, FieldOf(*control.field).limits);
    }
    WriteStrings(json, "items", control.items);
    json.endObject();
  }
  json.endArray();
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
void WriteFields(JsonWriter& json) {
  json.key("fields").beginArray();
  for (const RequestField& field : kRequestFields) {
    json.beginObject();
    json.key("key").value(field.key);
    json.key("kind").value(FieldKindName(field.kind));
    json.key("option");
    // A field with no command-line option has an empty option; it is written as null.
    if (field.option.empty()) {
      json.null();
    } else {
      json.value(field.option);
    }
    WriteLimits(json, field.limits);
    WriteStrings(json, "choices", field.choices);
    json.endObject();
  }
  json.endArray();
}

void WriteRows(JsonWriter& json) {
  json.key("rows").beginArray();
  for (const GeneratorRow& row : kGeneratorRows) {
    json.beginObject();
    json.key("name").value(row.name);
    json.key("kind").value(KindName(row.kind));
    json.key("group").value(GroupName(row.group));
    json.key("tile").value(RowTileName(row.group));
    json.key("tileTip").value(RowTileTip(row));
    // Each row lists its counts in table order, with each count button's name and tip.
    json.key("counts").beginArray();
    for (const int count : row.counts) {
      json.beginObject();
      json.key("count").value(count);
      json.key("name").value(CountButtonName(row, count));
      json.key("tip").value(CountButtonTip(row, count));
      json.endObject();
    }
    json.endArray();
    json.endObject();
  }
  json.endArray();
}

void WriteKinds(JsonWriter& json) {
  json.key("kinds").beginArray();
  for (const NumberKind kind : kNumberKinds) {
    json.beginObject();
    json.key("name").value(KindName(kind));
    json.key("caption").value(KindPhrase(kind));
    json.key("tip").value(KindTileTip(kind));
    json.endObject();
  }
  json.endArray();
}

// The signs the operation tiles show, drawn from the glyph strokes, each pen
// half as wide again so that the small signs read on the tile.
void WriteTileSigns(JsonWriter& json) {
  constexpr double kTilePenScale = 1.5;
  // A table of its own is filled here, so the signs do not depend on any table the caller holds.
  GlyphTable table;
  FillGlyphTable(table);
  const auto signs = [&](OperationGroup group, std::initializer_list<int> glyphs) {
    json.key(GroupName(group)).beginArray();
    for (const int k : glyphs) {
      const GlyphPicture* picture = GlyphEntry(table, k);
      // A missing glyph still takes its place as an empty string, so each sign stays at its index
      // in the array.
      json.value(picture != nullptr ? GlyphSvg(*picture, kTilePenScale) : std::string());
    }
    json.endArray();
  };
  json.key("tileSigns").beginObject();
  // Keyed by the group's name: the AddSub tile gets plus then minus, and the MulDiv tile gets
  // multiply then divide.
  signs(OperationGroup::AddSub, {glyph::kPlus, glyph::kMinus});
  signs(OperationGroup::MulDiv, {glyph::kMultiply, glyph::kDivide});
  json.endObject();
}

void WritePagePhrases(JsonWriter& json) {
  json.key("phrases").beginObject();
  // Each phrase is written under a fixed key; the values ending in Pattern are written as they
  // stand, placeholders and all.
  json.key("printing").value(phrase::kPrinting);
  json.key("progress").value(phrase::kProgressPattern);
  json.key("cancel").value(phrase::kCancel);
  json.key("previewTitle").value(phrase::kPreviewTitle);
  json.key("previewPages").value(phrase::kPreviewPages);
  json.key("print").value(phrase::kPrint);
  json.key("savePdf").value(phrase::kSavePdf);
  json.key("close").value(phrase::kClose);
  json.key("ok").value(phrase::kOk);
  json.key("sheetPicture").value(phrase::kSheetPicture);
  json.key("keyPagePicture").value(phrase::kKeyPagePicture);
  json.key("pdfFileName").value(phrase::kPdfFileNamePattern);
  json.key("runSheets").value(phrase::kRunSheetsPattern);
  json.key("runSheetsAndKey").value(phrase::kRunSheetsAndKeyPattern);
  json.key("progressOfRun").value(phrase::kProgressOfRunPattern);
  json.key("printed").value(phrase::kPrintedPattern);
  json.key("noSheets").value(phrase::kNoSheetsPattern);
  json.key("printAnyway").value(phrase::kPrintAnyway);
  json.key("goBack").value(phrase::kGoBack);
  json.key("sameSetAgain").value(phrase::kSameSetAgain);
  json.key("sameSetAgainTip").value(phrase::kSameSetAgainTip);
  json.key("copyLink").value(phrase::kCopyLink);
  json.key("copyLinkTip").value(phrase::kCopyLinkTip);
  json.key("linkCopied").value(phrase::kLinkCopied);
  json.key("linkNotCopied").value(phrase::kLinkNotCopied);
  json.key("resetSettings").value(phrase::kResetSettings);
  json.key("resetSettingsTip").value(phrase::kResetSettingsTip);
  json.key("linkPressHint").value(phrase::kLinkPressHint);
  json.key("linkPress").value(phrase::kLinkPress);
  // {number} stands for the set's number.
  json.key("setNumber").value(phrase::kSetNumberPattern);
  // What the message says when the engine itself stopped (out of memory,
  // say): the same as a PDF that could not be made.
  json.key("pdfNotMade").value(PdfNotMadeInBrowserMessage("{fileName}"));
  json.endObject();
}

}  // namespace

// The top-level keys follow in this order: the program's name, summary and hint, the three
// settings headings, kinds, rows, controls, fields, phrases, both sheet limits and tile signs.
std::string EngineDescriptionJson() {
  JsonWriter json;
  json.beginObject();
  json.key("program").value(phrase::kProgramName);
  json.key("summary").value(phrase::kProgramSummary);
  json.key("hint").value(phrase::kBoardHint);
  json.key("headings").beginObject();
  json.key("integerSettings").value(phrase::kIntegerSettings);
  json.key("fractionSettings").value(phrase::kFractionSettings);
  json.key("decimalSettings").value(phrase::kDecimalSettings);
  json.endObject();
  WriteKinds(json);
  WriteRows(json);
  WriteControls(json);
  WriteFields(json);
  WritePagePhrases(json);
  // The most sheets a run takes, and the most the preview shows, both as the engine defines them.
  json.key("mostSheets").value(kMostSheets);
  json.key("mostPreviewSheets").value(kMostPreviewSheets);
  WriteTileSigns(json);
  json.endObject();
  return json.take();
}

}  // namespace torimoa
