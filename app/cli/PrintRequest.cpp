/*
 * Turns the print word's arguments into a PrintRequest. All options are read once into
 * GivenOptions, and the fields go through a RequestReader. The print-only options (page,
 * landscape, pdf, printer) are read after that. A --from-link request takes its whole press from
 * the link, skipping FinishRequest and the sheet check. Each failure returns its message at once,
 * while softer problems collect in request.warnings.
 */
#include "PrintRequest.h"

#include <algorithm>

#include "ForeignText.h"
#include "RequestLink.h"

namespace torimoa {
namespace {

// The option that sets `field`.
const CommandOption& OptionOf(FieldId field) {
  // The find_if result is dereferenced unchecked, so every field passed in must have an entry in
  // kOptions.
  return *std::find_if(kOptions.begin(), kOptions.end(),
                       [field](const CommandOption& entry) { return entry.field == field; });
}

}  // namespace

std::optional<std::string> ParsePrintRequest(std::span<const std::string_view> args,
                                             PrintRequest& request) {
  GivenOptions given;
  if (auto error = ReadWordOptions(args, Word::Print, given)) {
    return error;
  }
  const GivenOption& link = Given(given, OptionId::FromLink);
  // The link fixes every field, so any field-setting option beside it is refused; the first such
  // option in kOptions order names the error.
  if (link.given) {
    for (const CommandOption& entry : kOptions) {
      if (entry.field && Given(given, entry.id).given) {
        return Dashed(OptionId::FromLink) + " gives the whole press: give " + Dashed(entry.id) +
               " in the link, not beside it";
      }
    }
  }
  RequestReader reader(RequestUse::Press, FieldNaming::CommandLineOption);
  if (auto error = ReadRequestOptions(given, reader)) {
    return error;
  }
  // A repeated option is read each time: the last value wins, but any bad value among them fails
  // the parse.
  for (const std::string& v : Given(given, OptionId::Page).values) {
    std::size_t item = 0;
    if (auto error = ReadChoice(OptionId::Page, v, item)) {
      return error;
    }
    request.paper = static_cast<PaperSize>(item);
  }
  request.landscape = Given(given, OptionId::Landscape).given;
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
  // Checked only after both are read, so giving either one twice is not mistaken for a conflict.
  if (request.pdf && request.printer) {
    return Dashed(OptionId::Pdf) + " and " + Dashed(OptionId::Printer) +
           " exclude each other: print to a file or to a printer";
  }
  if (link.given) {
    // Only the last of repeated links is read; its troubles become warnings, not errors.
    const LinkReading reading = ReadRequestLink(link.values.back());
    request.press = reading.request;
    for (const LinkTrouble& trouble : reading.troubles) {
      request.warnings.push_back(Dashed(OptionId::FromLink) + ": " +
                                 EscapedForTerminal(trouble.why) + "; using the default");
    }
    return std::nullopt;
  }
  if (auto error = FinishRequest(reader)) {
    return error;
  }
  request.press = reader.request();
  // The sheet count is checked only after FinishRequest. When --sheets was not given, the message
  // quotes the number the reader settled on.
  if (const std::int32_t sheets = request.press.settings.sheets; sheets < kFewestSheets) {
    const auto& values = Given(given, OptionId::Sheets).values;
    return Dashed(OptionId::Sheets) + ": " +
           Quoted(values.empty() ? std::to_string(sheets) : values.back()) + " is not from " +
           std::to_string(kFewestSheets) + " to " + std::to_string(kMostSheets);
  }
  for (const RequestNote& note : reader.notes()) {
    request.warnings.push_back(reader.noteText(note));
  }
  return std::nullopt;
}

// Options are named in the order FieldsThatWidenTheSet returns. The verb follows the kind of the
// first field, so that list must not be empty.
std::string WideningAdvice(const GeneratorRow& row) {
  const std::vector<FieldId> fields = FieldsThatWidenTheSet(row);
  std::vector<std::string> options;
  options.reserve(fields.size());
  for (const FieldId field : fields) {
    options.push_back(Dashed(OptionOf(field).id));
  }
  const std::vector<std::string_view> views(options.begin(), options.end());
  // A number is raised; a choice of places is changed.
  const bool numbers = FieldOf(fields.front()).kind == FieldKind::WholeNumber;
  return (numbers ? "raise " : "change ") + JoinWords(views, " or ", " or ");
}

}  // namespace torimoa
