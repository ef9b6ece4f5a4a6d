// The engine as the browser page's worker calls it: a small C interface over
// one Workbench, built only as WebAssembly (preset wasm). The page hands
// over a press as one JSON request (PressRequest.h) and gets one JSON answer
// back; the engine reads the request, generates the row's set and writes
// every sheet as one PDF in memory, through the same PDF writer as
// `torimoa print --pdf`, and the preview's sheets as SVG pages. The worker
// copies the bytes out and releases them.
//
// Every call runs to its end on the worker's thread; after each sheet the
// engine tells the worker how far it is (torimoa_sheet_done, a function the
// worker script provides), which passes it on to the page.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ByteSink.h"
#include "JsonWriter.h"
#include "PdfTarget.h"
#include "Phrases.h"
#include "PressRequest.h"
#include "RequestLink.h"
#include "SvgPages.h"
#include "Workbench.h"

// Calls the worker's Module.sheetDone(done, count), if it has one.
// clang-format off
EM_JS(void, torimoa_sheet_done, (double done, double count), {
  if (Module["sheetDone"]) {
    Module["sheetDone"](done, count);
  }
});
// clang-format on

namespace torimoa {
namespace {

// The largest PDF a press may write in the browser's memory, in bytes: the
// WebAssembly memory (at most 2 GB) holds the file while it grows, and the
// page a copy of it. About 80,000 sheets; a run that would be larger stops
// with the PDF writer's reason.
constexpr std::int64_t kMostPdfBytesInMemory = 400'000'000;

// The most bytes of SVG pages a press keeps for the page (some 16,000
// sheets); more stops with a reason.
constexpr std::int64_t kMostSvgBytes = 400'000'000;

// One worker's engine: the set, and what the last press made until the
// worker has copied it out. `answer` holds the text the last call returned,
// alive until the next call.
struct Engine {
  Workbench bench;
  std::string pdf;
  std::vector<std::string> pages;
  std::string answer;
};

class ReportToWorker final : public PrintProgress {
 public:
  void sheetsBegin(std::int64_t count) override {
    torimoa_sheet_done(0, static_cast<double>(count));
  }
  bool sheetDone(std::int64_t done, std::int64_t count) override {
    torimoa_sheet_done(static_cast<double>(done), static_cast<double>(count));
    return true;
  }
};

// The text handed back to JavaScript, kept in the engine until the next
// call: an object that starts with "request", the request as the reader
// took it (null when it could not), and goes on with what `rest` writes.
template <typename Rest>
const char* Answer(Engine& engine, const std::optional<PressRequest>& request, Rest rest) {
  JsonWriter json;
  json.beginObject().key("request");
  if (request) {
    json.raw(PressRequestJson(*request));
  } else {
    json.null();
  }
  rest(json);
  json.endObject();
  engine.answer = json.take();
  return engine.answer.c_str();
}

// What a press made, as the page reads it (torimoa_press).
struct PressAnswer {
  std::string_view result = "failed";  // printed, noSheets, emptySet, failed
  std::optional<PressRequest> request;
  std::int32_t problems = 0;
  std::string message;  // in Japanese, for the teacher; empty: the page's own
  std::string reason;   // in English, for the console
  std::vector<std::int64_t> previewPages;
  std::string previewText;
  // The seed the set was made from, and the request with it as a link's
  // query: the same sheets again, here or anywhere.
  std::optional<std::uint64_t> setNumber;
  std::string link;
  RunPages run;
};

void WriteAnswer(JsonWriter& json, const Engine& engine, const PressAnswer& press) {
  json.key("result").value(press.result);
  json.key("problems").value(press.problems);
  json.key("pdfBytes").value(engine.pdf.size());
  json.key("pages").value(engine.pages.size());
  json.key("previewPages").beginArray();
  for (const std::int64_t page : press.previewPages) {
    json.value(page);
  }
  json.endArray();
  json.key("previewText").value(press.previewText);
  // As digits: JavaScript's numbers do not reach 2^64.
  json.key("setNumber");
  if (press.setNumber) {
    json.value(std::to_string(*press.setNumber));
  } else {
    json.null();
  }
  json.key("setNumberText").value(press.setNumber ? SetNumberText(*press.setNumber) : "");
  json.key("link").value(press.link);
  // The whole run's pages, as the progress and the note after it count them.
  json.key("runSheets").value(press.run.sheets);
  json.key("runKeyPages").value(press.run.keyPages);
  json.key("message").value(press.message);
  json.key("reason").value(press.reason);
}

// The preview of a run whose first `drawn` sheets were drawn as SVG pages,
// followed by `drawnKeyPages` answer key pages for them: the preview shows
// at most kMostPreviewSheets of the sheets and the key pages for those,
// which are the first of the key pages drawn. Where the page prints every
// sheet from the SVG pages (a browser without a PDF viewer), more were
// drawn than the preview shows.
void SetPreview(PressAnswer& answer, const PressRequest& request, PageSize svgPage,
                std::int64_t drawn, std::int64_t drawnKeyPages) {
  const std::int64_t shown = std::min<std::int64_t>(drawn, kMostPreviewSheets);
  std::int64_t keyPages = drawnKeyPages;
  if (shown < drawn) {
    PressRequest first = request;
    first.previewSheets = static_cast<std::int32_t>(shown);
    keyPages = std::min(PagesOfPreview(first, svgPage).keyPages, drawnKeyPages);
  }
  for (std::int64_t page = 0; page < shown; ++page) {
    answer.previewPages.push_back(page);
  }
  for (std::int64_t page = 0; page < keyPages; ++page) {
    answer.previewPages.push_back(drawn + page);
  }
  const RunPages run = PagesOfRun(request, svgPage);
  answer.previewText =
      PreviewText(shown, keyPages, run.sheets, run.keyPages, PreviewButtons::PrintSavePdfClose);
}

PressAnswer Press(Engine& engine, std::string_view json) {
  PressAnswer answer;
  RequestReading reading = ReadPressRequestJson(json, RequestUse::Press);
  if (!reading.request) {
    // More sheets than one run makes is the teacher's to change; any other
    // error is the page's own fault.
    answer.reason = reading.error;
    if (reading.errorField == FieldId::Sheets) {
      answer.message = TooManySheetsMessage();
    }
    return answer;
  }
  const PressRequest& request = *reading.request;
  answer.request = request;
  engine.bench.generate(request);
  answer.problems = engine.bench.problemCount();
  answer.setNumber = engine.bench.setNumber();
  PressRequest again = request;
  again.seed = answer.setNumber;
  answer.link = RequestLinkQuery(again);

  auto memory = std::make_unique<MemorySink>();
  MemorySink& pdf = *memory;
  PdfTarget target(std::move(memory), kA4Points, engine.bench.glyphs(), kMostPdfBytesInMemory);
  ReportToWorker progress;
  const PrintOutcome printed = engine.bench.print(request, target, &progress);
  switch (printed.result) {
    case PrintResult::Printed:
      break;
    case PrintResult::NoSheets:
      answer.result = "noSheets";
      answer.message = NoSheetsMessage(request.settings.sheets);
      return answer;
    case PrintResult::EmptySet:
      answer.result = "emptySet";
      answer.message = EmptySetMessage(request.generatorRow(), request.settings);
      return answer;
    case PrintResult::PrinterFailed:
    case PrintResult::Stopped:
    case PrintResult::Declined:
      answer.reason = printed.reason;
      return answer;
  }

  if (request.previewSheets > 0) {
    // The set is as the print left it, so these are the same sheets.
    SvgPagesTarget svg(kA4Points, engine.bench.glyphs(), kMostSvgBytes);
    const PrintOutcome previewed = engine.bench.preview(request, svg);
    if (previewed.result != PrintResult::Printed) {
      answer.reason = previewed.reason;
      return answer;
    }
    engine.pages = svg.pages();
    SetPreview(answer, request, svg.pageSize(), previewed.sheetsPrinted, previewed.keyPagesPrinted);
  }
  engine.pdf = pdf.take();
  answer.run = {printed.sheetsPrinted, printed.keyPages};
  answer.result = "printed";
  return answer;
}

void Release(Engine& engine) {
  engine.pdf = std::string();
  engine.pages = std::vector<std::string>();
}

}  // namespace
}  // namespace torimoa

extern "C" {

// The engine of one worker: every other call takes what this returns.
EMSCRIPTEN_KEEPALIVE torimoa::Engine* torimoa_open() {
  return std::make_unique<torimoa::Engine>().release();
}

EMSCRIPTEN_KEEPALIVE void torimoa_close(torimoa::Engine* engine) {
  const std::unique_ptr<torimoa::Engine> closed(engine);
}

// One press: `json` is the request (PressRequest.h, read as a press reads
// it). Answers with JSON: {"result": "printed" | "noSheets" | "emptySet" |
// "failed", "request": the request as read (null when it could not be),
// "problems": the set's, "pdfBytes", "pages": the SVG pages drawn (the first
// request.previewSheets sheets, then the answer key's pages for them),
// "previewPages": the indices of those the preview shows, "previewText",
// "message": what to tell the teacher (empty where the page words it
// itself), "reason": why it failed, in English}. The PDF and the pages stay
// until torimoa_release_pdf or the next press.
EMSCRIPTEN_KEEPALIVE const char* torimoa_press(torimoa::Engine* engine, const char* json) {
  torimoa::Release(*engine);
  const torimoa::PressAnswer answer = torimoa::Press(*engine, json);
  return torimoa::Answer(*engine, answer.request, [&](torimoa::JsonWriter& out) {
    torimoa::WriteAnswer(out, *engine, answer);
  });
}

// The window's reading of settings: `json` as torimoa_press takes it, read
// as the settings are (a row is needed; any count, any number of sheets).
// Answers {"request": {...}} with every field as read, or {"error": "..."}.
// The page settles a number field with it when the teacher leaves it.
EMSCRIPTEN_KEEPALIVE const char* torimoa_read(torimoa::Engine* engine, const char* json) {
  using namespace torimoa;
  const RequestReading reading = ReadPressRequestJson(json, RequestUse::Settings);
  if (!reading.request) {
    engine->answer =
        JsonWriter().beginObject().key("error").value(reading.error).endObject().take();
    return engine->answer.c_str();
  }
  return Answer(*engine, reading.request, [](JsonWriter& /*out*/) {});
}

// A link's query (RequestLink.h), or a whole address: answers {"request":
// {...} the press it makes, "message": what the teacher is told of the
// fields it could not give, in Japanese ("" when it gave them all),
// "troubles": the same in English, for the console}.
EMSCRIPTEN_KEEPALIVE const char* torimoa_read_link(torimoa::Engine* engine, const char* link) {
  using namespace torimoa;
  const LinkReading reading = ReadRequestLink(link);
  return Answer(*engine, reading.request, [&](JsonWriter& out) {
    out.key("message").value(LinkTroubleMessage(reading.troubles));
    out.key("troubles").beginArray();
    for (const LinkTrouble& trouble : reading.troubles) {
      out.value(trouble.why);
    }
    out.endArray();
  });
}

// The set a press of `json` (read as torimoa_press reads it) would print,
// made but not printed: answers {"request": {...}, "problems": the set's,
// "setNumber": its seed as digits, "runSheets" and "runKeyPages": the
// pages its run prints, "weakSetMessage": what to ask the teacher
// before printing a set too small for its sheets ("" when it is not)}, or
// {"request": null, "error": "..."}. A press of the request with this seed
// prints exactly this set.
EMSCRIPTEN_KEEPALIVE const char* torimoa_check(torimoa::Engine* engine, const char* json) {
  using namespace torimoa;
  const RequestReading reading = ReadPressRequestJson(json, RequestUse::Press);
  if (!reading.request) {
    return Answer(*engine, std::nullopt,
                  [&](JsonWriter& out) { out.key("error").value(reading.error); });
  }
  const PressRequest& request = *reading.request;
  engine->bench.generate(request);
  const std::int32_t problems = engine->bench.problemCount();
  const bool weak = problems > 0 && SheetsRepeatProblems(problems, request.settings.perSheet);
  const RunPages run = PagesOfRun(request, PdfPagePixels(kA4Points));
  return Answer(*engine, request, [&](JsonWriter& out) {
    out.key("problems").value(problems);
    out.key("runSheets").value(run.sheets);
    out.key("runKeyPages").value(run.keyPages);
    out.key("setNumber").value(std::to_string(engine->bench.setNumber()));
    out.key("weakSetMessage")
        .value(weak ? WeakSetMessage(request.generatorRow(), request.settings, problems)
                    : std::string());
  });
}

// Generation only, of `json` read as settings are: the problems in the set,
// or -1 for a request that cannot be read. The first step of a press, for
// timing it against the native engine (tests/web/measure_page.py).
EMSCRIPTEN_KEEPALIVE int torimoa_generate(torimoa::Engine* engine, const char* json) {
  using namespace torimoa;
  const RequestReading reading = ReadPressRequestJson(json, RequestUse::Settings);
  if (!reading.request) {
    return -1;
  }
  engine->bench.generate(*reading.request);
  return engine->bench.problemCount();
}

// The PDF of the last press that printed, and its length in bytes.
EMSCRIPTEN_KEEPALIVE const char* torimoa_pdf_bytes(const torimoa::Engine* engine) {
  return engine->pdf.data();
}
EMSCRIPTEN_KEEPALIVE double torimoa_pdf_size(const torimoa::Engine* engine) {
  return static_cast<double>(engine->pdf.size());
}

// The SVG pages of the last press that printed: how many, and page i.
EMSCRIPTEN_KEEPALIVE int torimoa_page_count(const torimoa::Engine* engine) {
  return static_cast<int>(engine->pages.size());
}
EMSCRIPTEN_KEEPALIVE const char* torimoa_page(const torimoa::Engine* engine, int i) {
  return i >= 0 && i < static_cast<int>(engine->pages.size())
             ? engine->pages[static_cast<std::size_t>(i)].c_str()
             : "";
}

// Gives the PDF's and the pages' memory back once the worker has copied them.
EMSCRIPTEN_KEEPALIVE void torimoa_release_pdf(torimoa::Engine* engine) {
  torimoa::Release(*engine);
}

}  // extern "C"
