#include "PrintRequest.h"

namespace torimoa {
namespace {

// The last value given for `id`, as a number; the settings have been read
// already, so every value is one.
std::optional<std::int32_t> LastNumber(const GivenOptions& given, OptionId id) {
  const auto& values = Given(given, id).values;
  return values.empty() ? std::nullopt : ParseWholeNumber(values.back());
}

// --per-sheet and --sheets as print takes them.
std::optional<std::string> CheckSheetOptions(const GivenOptions& given, const GeneratorRow& row,
                                             Settings& settings) {
  if (const auto& perSheet = Given(given, OptionId::PerSheet).values; perSheet.empty()) {
    settings.perSheet = row.counts.back();
  } else if (!OffersCount(row, settings.perSheet)) {
    return Dashed(OptionId::PerSheet) + ": " + Quoted(perSheet.back()) + " is not a count the " +
           std::string(row.name) + " buttons offer (" + CountsOf(row) + ")";
  }
  if (settings.sheets < kFewestSheets || settings.sheets > kMostSheets) {
    const auto& sheets = Given(given, OptionId::Sheets).values;
    return Dashed(OptionId::Sheets) + ": " +
           Quoted(sheets.empty() ? std::to_string(settings.sheets) : sheets.back()) +
           " is not from " + std::to_string(kFewestSheets) + " to " + std::to_string(kMostSheets);
  }
  return std::nullopt;
}

// A warning for every limited setting given outside its limits.
void WarnOfClampedSettings(const GivenOptions& given, PrintRequest& request) {
  for (const SettingField& setting : kSettingFields) {
    if (!setting.limits) {
      continue;
    }
    const auto value = LastNumber(given, setting.id);
    if (!value || ClampToLimits(*value, *setting.limits) == *value) {
      continue;
    }
    request.warnings.push_back(Dashed(setting.id) + ' ' + std::to_string(*value) + " is outside " +
                               std::to_string(setting.limits->low) + " to " +
                               std::to_string(setting.limits->high) + "; using " +
                               std::to_string(request.generate.settings.*setting.field));
  }
}

}  // namespace

std::string CountsOf(const GeneratorRow& row) {
  std::vector<std::string> counts;
  for (const int count : row.counts) {
    counts.push_back(std::to_string(count));
  }
  const std::vector<std::string_view> views(counts.begin(), counts.end());
  return JoinWords(views, ", ", " or ");
}

std::optional<std::string> ParsePrintRequest(std::span<const std::string_view> args,
                                             PrintRequest& request) {
  GivenOptions given;
  if (auto error = ReadWordOptions(args, Word::Print, given)) {
    return error;
  }
  if (auto error = ApplySettingsOptions(given, request.generate)) {
    return error;
  }
  if (Given(given, OptionId::Answers).given) {
    request.generate.settings.answers = true;
  }
  if (Given(given, OptionId::AnswerKey).given) {
    request.generate.settings.answerKey = true;
  }
  for (const std::string& v : Given(given, OptionId::Page).values) {
    std::size_t item = 0;
    if (auto error = ReadChoice(OptionId::Page, v, item)) {
      return error;
    }
    request.paper = static_cast<PaperSize>(item);
  }
  for (const std::string& v : Given(given, OptionId::Pdf).values) {
    if (auto error = ReadFileName(OptionId::Pdf, v, request.pdf.emplace())) {
      return error;
    }
  }
  for (const std::string& v : Given(given, OptionId::Printer).values) {
    if (v.empty()) {
      return Dashed(OptionId::Printer) + ": the printer name is empty";
    }
    request.printer = v;
  }
  if (request.pdf && request.printer) {
    return Dashed(OptionId::Pdf) + " and " + Dashed(OptionId::Printer) +
           " exclude each other: print to a file or to a printer";
  }
  if (request.generate.row == nullptr) {
    return RowRequired();
  }
  if (auto error = CheckSheetOptions(given, *request.generate.row, request.generate.settings)) {
    return error;
  }
  WarnOfClampedSettings(given, request);
  return std::nullopt;
}

std::string EmptySetAdvice(const GeneratorRow& row) {
  switch (row.kind) {
    case NumberKind::Integer:
      return "raise " + Dashed(OptionId::MaxInt);
    case NumberKind::Fraction:
      return "raise " + Dashed(OptionId::MaxDen) + " or " + Dashed(OptionId::MaxWhole);
    case NumberKind::Decimal:
      break;
  }
  switch (row.group) {
    case OperationGroup::AddSub:
      return "change " + Dashed(OptionId::AddSubPlaces);
    case OperationGroup::MulDiv:
      return "change " + Dashed(OptionId::MulDivPlaces);
    case OperationGroup::Mixed:
      break;
  }
  return "change " + Dashed(OptionId::AddSubPlaces) + " or " + Dashed(OptionId::MulDivPlaces);
}

}  // namespace torimoa
