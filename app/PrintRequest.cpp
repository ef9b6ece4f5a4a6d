#include "PrintRequest.h"

#include <array>
#include <utility>

namespace torimoa {
namespace {

constexpr std::array<std::pair<std::string_view, PaperSize>, 5> kPaperNames{{
    {"A4", PaperSize::A4},
    {"B5", PaperSize::B5},
    {"A3", PaperSize::A3},
    {"Letter", PaperSize::Letter},
    {"Legal", PaperSize::Legal},
}};

}  // namespace

std::optional<std::string> ParsePrintRequest(std::span<const std::string_view> args,
                                             PrintRequest& request) {
  std::vector<CommandOption> options = GenerateOptions(request.generate);
  options.push_back(
      {"--answers", false, [&request](std::string_view) -> std::optional<std::string> {
         request.generate.settings.answers = true;
         return std::nullopt;
       }});
  options.push_back({"--page", true, [&request](std::string_view v) -> std::optional<std::string> {
                       for (const auto& [name, size] : kPaperNames) {
                         if (v == name) {
                           request.paper = size;
                           return std::nullopt;
                         }
                       }
                       return "--page: '" + std::string(v) +
                              "' is not one of A4, B5, A3, Letter, Legal";
                     }});
  options.push_back({"--pdf", true, [&request](std::string_view v) -> std::optional<std::string> {
                       if (v.empty()) {
                         return std::string("--pdf: the file name is empty");
                       }
                       request.pdf = std::string(v);
                       return std::nullopt;
                     }});
  options.push_back(
      {"--printer", true, [&request](std::string_view v) -> std::optional<std::string> {
         if (v.empty()) {
           return std::string("--printer: the printer name is empty");
         }
         request.printer = std::string(v);
         return std::nullopt;
       }});
  if (auto error = ParseOptions(args, options)) {
    return error;
  }
  if (request.pdf && request.printer) {
    return std::string("--pdf and --printer exclude each other: print to a file or to a printer");
  }
  if (request.generate.row == nullptr) {
    std::string names;
    for (const auto& row : kGeneratorRows) {
      names += names.empty() ? "" : ", ";
      names += row.name;
    }
    return "--row is required (one of " + names + ")";
  }
  return std::nullopt;
}

std::string EmptySetAdvice(const GeneratorRow& row) {
  if (row.name.starts_with("int-")) {
    return "raise --max-int";
  }
  if (row.name.starts_with("frac-")) {
    return "raise --max-den or --max-whole";
  }
  return row.name.starts_with("dec-muldiv")   ? "change --muldiv-places"
         : row.name.starts_with("dec-addsub") ? "change --addsub-places"
                                              : "change --addsub-places or --muldiv-places";
}

}  // namespace torimoa
