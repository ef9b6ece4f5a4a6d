#pragma once

// What every face of the program works on: the problem table with its
// counters, the random source that fills it, and the glyph table the sheets
// are drawn from. A press is two steps: generate() makes the request's set,
// print() draws it onto a target. A print run reads the set without changing
// it, so a preview and the printed run of the same request show the same
// sheets, however often either is drawn.

#include <cstdint>
#include <memory>
#include <string>

#include "GlyphTable.h"
#include "PressRequest.h"
#include "PrintOutcome.h"
#include "PrintTarget.h"
#include "StatusMark.h"

namespace torimoa {

// The engine's own parts, for its tests; faces have no use for them.
struct ProblemStore;
class RandomSource;

// What a run of a request makes on paper of a size: the pupils' sheets, and
// the answer key's pages after them (none without the key).
struct RunPages {
  std::int64_t sheets = 0;
  std::int64_t keyPages = 0;
};
RunPages PagesOfRun(const PressRequest& request, PageSize page);
// The same for what preview() draws: the run's first request.previewSheets
// sheets and the key's pages for them.
RunPages PagesOfPreview(const PressRequest& request, PageSize page);

// The numbers that hold one problem of a set: its terms, operator, hidden
// value, result and sign.
inline constexpr int kProblemSlots = 16;

class Workbench {
 public:
  // The mark is shown by `mark` (the window); without one nothing shows it.
  Workbench();
  explicit Workbench(StatusMarkSink& mark);
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // The request's row's generator: clear, mark, seed (the request's, or the
  // clock), attempts, the problem count.
  void generate(const PressRequest& request);

  // The set of the last generation onto `target`, progress and stopping
  // between sheets through `progress` (which may be null).
  PrintOutcome print(const PressRequest& request, PrintTarget& target,
                     PrintProgress* progress = nullptr);

  // The run's first request.previewSheets sheets, and the answer key's
  // pages for them, exactly as print() draws them; the status mark is left
  // as it is.
  PrintOutcome preview(const PressRequest& request, PrintTarget& target);

  // generate(), then print(): one press.
  PrintOutcome press(const PressRequest& request, PrintTarget& target,
                     PrintProgress* progress = nullptr);

  // Problems in the set of the last generation.
  std::int32_t problemCount() const;

  // The seed of the last generation: the request's, or the number drawn for
  // it. A request with this seed makes the same set again.
  std::uint64_t setNumber() const;

  // The set as `torimoa generate` writes it: a line per problem, its
  // kProblemSlots slots separated by commas.
  std::string setAsCsv() const;

  const GlyphTable& glyphs() const { return glyphs_; }

  // The clear of the window's start: an empty table, no mark.
  void clear();

  ProblemStore& store() { return *store_; }
  const ProblemStore& store() const { return *store_; }
  RandomSource& random() { return *random_; }

 private:
  PrintOutcome run(const PressRequest& request, PrintTarget& target, PrintProgress* progress,
                   StatusMarkSink& mark);

  NoStatusMark noMark_;
  StatusMarkSink& mark_;
  std::unique_ptr<ProblemStore> store_;
  std::unique_ptr<RandomSource> random_;
  GlyphTable glyphs_;
};

}  // namespace torimoa
