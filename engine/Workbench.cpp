#include "Workbench.h"

namespace torimoa {

Workbench::Workbench() : mark_(noMark_) {
  FillGlyphTable(glyphs_);
}

Workbench::Workbench(StatusMarkSink& mark) : mark_(mark) {
  FillGlyphTable(glyphs_);
}

void Workbench::generate(const GeneratorRow& row, const Settings& settings) {
  TableContext ctx = table();
  row.generate(settings, ctx);
}

PrintOutcome Workbench::print(NumberKind kind, const Settings& settings, PrintTarget& target,
                              PrintProgress* progress) {
  PrintRunContext ctx{table(), target, progress};
  return PrintSet(kind, settings, ctx);
}

PrintOutcome Workbench::printQuietly(NumberKind kind, const Settings& settings,
                                     PrintTarget& target) {
  NoStatusMark quiet;
  PrintRunContext ctx{{store_, random_, quiet}, target};
  return PrintSet(kind, settings, ctx);
}

PrintOutcome Workbench::press(const GeneratorRow& row, const Settings& settings,
                              PrintTarget& target, PrintProgress* progress) {
  generate(row, settings);
  return print(row.kind, settings, target, progress);
}

}  // namespace torimoa
