// Printing a sheet of 30 fraction problems with answers (A4 at 600 dpi), each
// against its floor in the same run:
// - into the recording canvas (the layout's own cost), floor: replaying the
//   recorded calls into a fresh recording;
// - into a 600 dpi image and into a PDF page, floor: the same number of
//   simple stroked paths (a rectangle per glyph, the bars as lines);
// - `torimoa print --pdf` of 100 such sheets as a whole process, floor: the
//   pdf_floor program drawing as many simple paths per page on 100 pages.
// The PDF benchmarks report their bytes per sheet.
// - a class set of 30 sheets into a PDF with and without the answer key, for
//   the cost of a key page against that of a sheet;
// - per row, a press and 100 sheets of its largest count with answers into a
//   PDF in memory: what `print --pdf` does in the process, without the file.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "FileSink.h"
#include "FilledGlyphs.h"
#include "GeneratorRows.h"
#include "GlyphTable.h"
#include "OffscreenPlatform.h"
#include "PainterCanvas.h"
#include "PdfTarget.h"
#include "RecordingTarget.h"
#include "SheetFloor.h"
#include "Workbench.h"

namespace {

using namespace torimoa;
using torimoa::bench::StrokeBar;
using torimoa::bench::StrokeCell;

constexpr PageSize kA4{4958, 7016};  // A4 at 600 dpi as QPdfWriter lays it out
constexpr int kSheetsPerProcess = 100;

Settings SheetSettings(std::int32_t sheets) {
  Settings s;
  s.perSheet = 30;
  s.sheets = sheets;
  s.answers = true;
  return s;
}

// A PDF written into `file` on A4.
PdfTarget FilePdf(const QString& file, const GlyphTable& glyphs) {
  return {std::make_unique<FileSink>(file.toStdString()), PointsOf(QPageSize(QPageSize::A4)),
          glyphs};
}

// One generated set of fraction problems and the glyph pictures, shared by
// every benchmark. A run leaves the set as it is, so every sheet printed
// from it is the same sheet.
struct Shared {
  Workbench workbench;
  PressRequest request{RowId::FractionAddSub, SheetSettings(1), 7};
  torimoa::test::FilledGlyphs filled;
  const GlyphTable& glyphs = filled.table();
  RecordingCanvas sheet;  // one sheet as recorded, for the floors

  Shared() {
    workbench.generate(request);
    RecordingTarget target(kA4);
    const PrintOutcome outcome = print(target);
    if (outcome.result != PrintResult::Printed) {
      std::abort();
    }
    sheet = target.sheets.front();
  }

  PrintOutcome print(PrintTarget& target) { return workbench.print(request, target); }

  void drawFloor(QPainter& painter) const {
    for (const GlyphCall& g : sheet.glyphs) {
      StrokeCell(painter, QRect(QPoint(g.left, g.top), QPoint(g.right - 1, g.bottom - 1)));
    }
    for (const LineCall& l : sheet.lines) {
      StrokeBar(painter, QPoint(l.x1, l.y1), QPoint(l.x2, l.y2));
    }
  }

  int pathsPerSheet() const { return static_cast<int>(sheet.glyphs.size() + sheet.lines.size()); }
};

Shared& TheShared() {
  static Shared shared;
  return shared;
}

// ---- the layout: into the recording canvas

void BM_SheetIntoRecording(benchmark::State& state) {
  Shared& shared = TheShared();
  for (auto _ : state) {
    RecordingTarget target(kA4);
    benchmark::DoNotOptimize(shared.print(target));
  }
  state.counters["calls"] = shared.pathsPerSheet();
}
BENCHMARK(BM_SheetIntoRecording)->Unit(benchmark::kMicrosecond);

void BM_SheetIntoRecording_Floor(benchmark::State& state) {
  Shared& shared = TheShared();
  for (auto _ : state) {
    RecordingCanvas canvas;
    for (const GlyphCall& g : shared.sheet.glyphs) {
      canvas.drawGlyph(g.k, g.left, g.top, g.right, g.bottom);
    }
    for (const LineCall& l : shared.sheet.lines) {
      canvas.setPenWidth(l.penWidth);
      canvas.moveTo(l.x1, l.y1);
      canvas.lineTo(l.x2, l.y2);
    }
    benchmark::DoNotOptimize(canvas.glyphs.data());
  }
}
BENCHMARK(BM_SheetIntoRecording_Floor)->Unit(benchmark::kMicrosecond);

// ---- a 600 dpi image

// A print target that paints on one page-sized image, cleared for every sheet.
class ImageTarget final : public PrintTarget {
 public:
  explicit ImageTarget(const GlyphTable& glyphs)
      : image_(kA4.width, kA4.height, QImage::Format_Grayscale8), glyphs_(glyphs) {}
  std::string name() const override { return "image"; }
  TargetStatus prepare() override { return {}; }
  PageSize pageSize() override { return kA4; }
  TargetStatus beginSheet(std::int64_t, std::int64_t) override {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    canvas_.emplace(painter_, glyphs_);
    return {};
  }
  SheetCanvas& canvas() override { return *canvas_; }
  TargetStatus endSheet() override {
    canvas_.reset();
    painter_.end();
    return {};
  }
  void abandon() override { endSheet(); }

 private:
  QImage image_;
  const GlyphTable& glyphs_;
  QPainter painter_;
  std::optional<PainterCanvas> canvas_;
};

void BM_SheetIntoImage(benchmark::State& state) {
  Shared& shared = TheShared();
  ImageTarget target(shared.glyphs);
  for (auto _ : state) {
    benchmark::DoNotOptimize(shared.print(target));
  }
}
BENCHMARK(BM_SheetIntoImage)->Unit(benchmark::kMillisecond);

void BM_SheetIntoImage_Floor(benchmark::State& state) {
  Shared& shared = TheShared();
  QImage image(kA4.width, kA4.height, QImage::Format_Grayscale8);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    shared.drawFloor(painter);
  }
}
BENCHMARK(BM_SheetIntoImage_Floor)->Unit(benchmark::kMillisecond);

// ---- a PDF page

void BM_SheetIntoPdf(benchmark::State& state) {
  Shared& shared = TheShared();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
  for (auto _ : state) {
    PdfTarget target = FilePdf(file, shared.glyphs);
    benchmark::DoNotOptimize(shared.print(target));
  }
  state.counters["bytes_per_sheet"] = static_cast<double>(QFile(file).size());
}
BENCHMARK(BM_SheetIntoPdf)->Unit(benchmark::kMillisecond);

void BM_SheetIntoPdf_Floor(benchmark::State& state) {
  Shared& shared = TheShared();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("floor.pdf"));
  for (auto _ : state) {
    QPdfWriter writer(file);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    shared.drawFloor(painter);
  }
  state.counters["bytes_per_sheet"] = static_cast<double>(QFile(file).size());
}
BENCHMARK(BM_SheetIntoPdf_Floor)->Unit(benchmark::kMillisecond);

// ---- the engine alone, per row: a press and 100 sheets of its largest count
// with answers into a PDF in memory (what print --pdf does, without the file)

void BM_PressAnd100SheetsPerRow(benchmark::State& state, const GeneratorRow* row) {
  Workbench workbench;
  PressRequest request{row->id, {}, 7};
  request.settings.perSheet = row->counts.back();
  request.settings.sheets = kSheetsPerProcess;
  request.settings.answers = true;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto memory = std::make_unique<MemorySink>();
    const MemorySink& document = *memory;
    PdfTarget target(std::move(memory), kA4Points, workbench.glyphs());
    if (workbench.press(request, target).result != PrintResult::Printed) {
      state.SkipWithError("the press printed nothing");
      break;
    }
    bytes = document.bytes().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes_per_sheet"] = static_cast<double>(bytes) / kSheetsPerProcess;
}

[[maybe_unused]] const bool kPerRowRegistered = [] {
  for (const GeneratorRow& row : kGeneratorRows) {
    benchmark::RegisterBenchmark(("BM_PressAnd100SheetsPerRow/" + std::string(row.name)).c_str(),
                                 BM_PressAnd100SheetsPerRow, &row)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

// ---- a class set with the teacher's answer key

// 30 sheets of a row into one PDF: without answers, with answers, and
// without answers but with the answer key. A key page costs
// (with_key − sheets) / key_pages; a sheet sheets / 30 (or answers / 30).
// Every run starts from the same set.
constexpr int kClassSheets = 30;

struct ClassSet {
  Workbench workbench;
  PressRequest request;

  ClassSet(const char* rowName, std::int32_t perSheet)
      : request{FindGeneratorRow(rowName)->id, settings(perSheet, false, false), 11} {
    workbench.generate(request);
  }

  static Settings settings(std::int32_t perSheet, bool answers, bool key) {
    Settings s;
    s.perSheet = perSheet;
    s.sheets = kClassSheets;
    s.answers = answers;
    s.answerKey = key;
    return s;
  }

  PrintOutcome print(PrintTarget& target, std::int32_t perSheet, bool answers, bool key) {
    PressRequest run = request;
    run.settings = settings(perSheet, answers, key);
    return workbench.print(run, target);
  }
};

void BM_ClassIntoPdf(benchmark::State& state, const char* row, std::int32_t perSheet, bool answers,
                     bool key) {
  Shared& shared = TheShared();
  ClassSet set(row, perSheet);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("class.pdf"));
  std::int64_t keyPages = 0;
  for (auto _ : state) {
    PdfTarget target = FilePdf(file, shared.glyphs);
    const PrintOutcome outcome = set.print(target, perSheet, answers, key);
    if (outcome.result != PrintResult::Printed) {
      state.SkipWithError("the class set did not print");
      return;
    }
    keyPages = outcome.keyPages;
  }
  state.counters["key_pages"] = static_cast<double>(keyPages);
  state.counters["pages"] = static_cast<double>(kClassSheets + keyPages);
  // Marks (glyphs and bars) drawn per sheet and per key page: a key page
  // holds several sheets' answers, so it draws more than a sheet does.
  RecordingTarget recorded(kA4);
  set.print(recorded, perSheet, answers, key);
  double sheetMarks = 0;
  double keyMarks = 0;
  for (std::size_t i = 0; i < recorded.sheets.size(); ++i) {
    const auto marks =
        static_cast<double>(recorded.sheets[i].glyphs.size() + recorded.sheets[i].lines.size());
    (i < static_cast<std::size_t>(kClassSheets) ? sheetMarks : keyMarks) += marks;
  }
  state.counters["marks_per_sheet"] = sheetMarks / kClassSheets;
  state.counters["marks_per_key_page"] =
      keyPages > 0 ? keyMarks / static_cast<double>(keyPages) : 0.0;
}
BENCHMARK_CAPTURE(BM_ClassIntoPdf, int30_sheets, "int-addsub", 30, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClassIntoPdf, int30_answers, "int-addsub", 30, true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClassIntoPdf, int30_with_key, "int-addsub", 30, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClassIntoPdf, frac20_sheets, "frac-mixed", 20, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClassIntoPdf, frac20_answers, "frac-mixed", 20, true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClassIntoPdf, frac20_with_key, "frac-mixed", 20, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClassIntoPdf, dec5_sheets, "dec-mixed", 5, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClassIntoPdf, dec5_answers, "dec-mixed", 5, true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClassIntoPdf, dec5_with_key, "dec-mixed", 5, false, true)
    ->Unit(benchmark::kMillisecond);

// ---- whole processes

void RunProcess(benchmark::State& state, const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(600000) || process.exitCode() != 0) {
    state.SkipWithError(
        qPrintable(QStringLiteral("%1 failed: %2")
                       .arg(program, QString::fromLocal8Bit(process.readAllStandardError()))));
  }
}

void BM_PrintWord100Sheets(benchmark::State& state) {
  if (!QFile::exists(QStringLiteral(TORIMOA_EXECUTABLE))) {
    state.SkipWithError("no torimoa to run: build the target torimoa first");
    return;
  }
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("sheets.pdf"));
  const QStringList args{"print",
                         "--row",
                         "frac-addsub",
                         "--per-sheet",
                         "30",
                         "--sheets",
                         QString::number(kSheetsPerProcess),
                         "--answers",
                         "--seed",
                         "7",
                         "--pdf",
                         file};
  for (auto _ : state) {
    RunProcess(state, QStringLiteral(TORIMOA_EXECUTABLE), args);
  }
  state.counters["bytes_per_sheet"] = static_cast<double>(QFile(file).size()) / kSheetsPerProcess;
}
BENCHMARK(BM_PrintWord100Sheets)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

void BM_PrintWord100Sheets_Floor(benchmark::State& state) {
  const int paths = TheShared().pathsPerSheet();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("floor.pdf"));
  const QStringList args{QString::number(kSheetsPerProcess), QString::number(paths), file};
  for (auto _ : state) {
    RunProcess(state, QStringLiteral(PDF_FLOOR_EXECUTABLE), args);
  }
  state.counters["paths_per_page"] = paths;
  state.counters["bytes_per_sheet"] = static_cast<double>(QFile(file).size()) / kSheetsPerProcess;
}
BENCHMARK(BM_PrintWord100Sheets_Floor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace

int main(int argc, char** argv) {
  torimoa::UseOffscreenPlatformUnlessChosen();
  const QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
