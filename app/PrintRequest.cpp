/*
 * Reads the print word's arguments through the shared option reader. It then applies the settings
 * options into request.generate and reads its own print options. Last, it checks the rules that
 * span several options.
 */
#include "PrintRequest.h"

namespace torimoa {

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
  // Each --page is read in turn, and the last one wins. The choice index converts straight to
  // PaperSize, so the two orders must match.
  for (const std::string& v : Given(given, OptionId::Page).values) {
    std::size_t item = 0;
    if (auto error = ReadChoice(OptionId::Page, v, item)) {
      return error;
    }
    request.paper = static_cast<PaperSize>(item);
  }
  for (const std::string& v : Given(given, OptionId::Pdf).values) {
    // emplace() resets pdf for every --pdf given, so the last file name stays.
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
  // This runs after all values are read, so giving both options fails whatever their order.
  if (request.pdf && request.printer) {
    return Dashed(OptionId::Pdf) + " and " + Dashed(OptionId::Printer) +
           " exclude each other: print to a file or to a printer";
  }
  // Because this check comes last, a bad value elsewhere is reported before a missing --row.
  if (request.generate.row == nullptr) {
    return RowRequired();
  }
  return std::nullopt;
}

// Integers and fractions get fixed advice. Decimals fall through to the operation group, and mixed
// decimals name both places options.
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
