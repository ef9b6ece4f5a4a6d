#pragma once

// What every face of the program works on: the problem table with its
// counters, the random source that fills and reshuffles it, and the glyph
// table the sheets are drawn from. A press is two steps that the window, the
// command line and the browser page compose: generate() makes the row's set,
// print() draws it onto a target. Between the two a face may take a
// snapshot() and, after a preview, restore() it, so that the sheets printed
// are the sheets shown.

#include "GeneratorRows.h"
#include "GlyphTable.h"
#include "PrintRun.h"
#include "ProblemTable.h"
#include "RandomSource.h"
#include "SetSnapshot.h"
#include "Settings.h"
#include "StatusMark.h"

namespace torimoa {

class Workbench {
 public:
  // The mark is shown by `mark` (the window); without one nothing shows it.
  Workbench();
  explicit Workbench(StatusMarkSink& mark);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // The row's generator: clear, mark, reseed, attempts, the problem count.
  void generate(const GeneratorRow& row, const Settings& settings);

  // The print run of the set's kind onto `target`, progress and stopping
  // between sheets through `progress` (which may be null).
  PrintOutcome print(NumberKind kind, const Settings& settings, PrintTarget& target,
                     PrintProgress* progress = nullptr);
  // The same with the status mark left alone (a preview draws the sheets
  // without the window's mark going out at its end).
  PrintOutcome printQuietly(NumberKind kind, const Settings& settings, PrintTarget& target);

  // generate(), then print(): one press.
  PrintOutcome press(const GeneratorRow& row, const Settings& settings, PrintTarget& target,
                     PrintProgress* progress = nullptr);

  SetSnapshot snapshot() const { return {store_, random_}; }
  void restore(const SetSnapshot& snapshot) { snapshot.restore(store_, random_); }

  // A fixed seed makes every generation the same set (--seed, tests).
  void setFixedSeed(std::optional<std::uint64_t> seed) { random_.setFixedSeed(seed); }

  ProblemStore& store() { return store_; }
  const ProblemStore& store() const { return store_; }
  RandomSource& random() { return random_; }
  const GlyphTable& glyphs() const { return glyphs_; }
  StatusMarkSink& mark() { return mark_; }

  // The clear of the window's start: an empty table, no mark.
  void clear() { ClearSet(store_, mark_); }

 private:
  TableContext table() { return {store_, random_, mark_}; }

  NoStatusMark noMark_;
  StatusMarkSink& mark_;
  ProblemStore store_;
  RandomSource random_;
  GlyphTable glyphs_;
};

}  // namespace torimoa
