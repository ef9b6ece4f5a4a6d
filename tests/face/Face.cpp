// A face of the program as the engine sees one: every public header, and a
// press made through them. Built twice by the tests in this folder: as it
// is, which must build, and with one of the engine's own headers included
// first (TORIMOA_ENGINE_HEADER), which must not.

#ifdef TORIMOA_ENGINE_HEADER
#include TORIMOA_ENGINE_HEADER
#endif

#include <memory>
#include <string>

#include "ByteSink.h"
#include "EngineDescription.h"
#include "GeneratorRows.h"
#include "GlyphIndex.h"
#include "GlyphPicture.h"
#include "GlyphTable.h"
#include "PdfTarget.h"
#include "Phrases.h"
#include "PressRequest.h"
#include "PrintOutcome.h"
#include "PrintTarget.h"
#include "RequestFields.h"
#include "Settings.h"
#include "SheetCanvas.h"
#include "StatusMark.h"
#include "SvgPages.h"
#include "Workbench.h"

int main() {
  using namespace torimoa;
  const RequestReading reading =
      ReadPressRequestJson(R"({"row":"frac-addsub","seed":3})", RequestUse::Press);
  if (!reading.request) {
    return 1;
  }
  Workbench bench;
  PdfTarget pdf(std::make_unique<MemorySink>(), kA4Points, bench.glyphs());
  const PrintOutcome outcome = bench.press(*reading.request, pdf);
  SvgPagesTarget svg(kA4Points, bench.glyphs(), std::int64_t{1} << 24);
  bench.preview(*reading.request, svg);
  return outcome.result == PrintResult::Printed && !EngineDescriptionJson().empty() &&
                 !RunTitle(reading.request->generatorRow(), 20).empty()
             ? 0
             : 1;
}
