/*
 * Keeps one generation's rows free of repeats. append writes a row into the store and records its
 * row number at the key's hash slot of an open-addressing table. isRepeat probes from the same
 * slot and rebuilds each candidate's key from its stored row. A row whose term PlaceBlank hid
 * still gives back the key it was appended under.
 */
#include "SetBuilder.h"

#include <cassert>

namespace torimoa {
namespace {

Term TermAt(const ProblemRow& row, int whole) {
  return {row[static_cast<std::size_t>(whole)], row[static_cast<std::size_t>(whole + 1)],
          row[static_cast<std::size_t>(whole + 2)]};
}

void WriteTerm(ProblemRow& row, int whole, const Term& t) {
  row[static_cast<std::size_t>(whole)] = t.whole;
  row[static_cast<std::size_t>(whole + 1)] = t.numerator;
  row[static_cast<std::size_t>(whole + 2)] = t.denominator;
}

bool IsBlank(std::int32_t whole) {
  return whole == BlankMarker || whole == DecimalBlankMarker;
}

// Folds one 32-bit value into the hash: xor it in, multiply to spread its bits upward, then fold
// the high bits down so that the modulo by kSlots sees them.
std::uint64_t Mix(std::uint64_t h, std::int32_t v) {
  h ^= static_cast<std::uint32_t>(v);
  h *= 0x9E3779B97F4A7C15ULL;
  return h ^ (h >> 29U);
}

}  // namespace

std::size_t SetBuilder::hashOf(const ProblemKey& key) {
  std::uint64_t h = 0x243F6A8885A308D3ULL;
  for (const std::int32_t v : {key.first.whole, key.first.numerator, key.first.denominator, key.op,
                               key.second.whole, key.second.numerator, key.second.denominator}) {
    h = Mix(h, v);
  }
  return static_cast<std::size_t>(h);
}

ProblemKey SetBuilder::keyOfRow(const ProblemRow& row) {
  const Term hidden = TermAt(row, slot::HiddenWhole);
  const Term first = TermAt(row, slot::FirstWhole);
  const Term second = TermAt(row, slot::SecondWhole);
  // A blank term stands for the value kept in the hidden slots, so the key is read as it stood
  // before the blank was placed.
  return {IsBlank(first.whole) ? hidden : first, row[slot::Operator],
          IsBlank(second.whole) ? hidden : second};
}

bool SetBuilder::isRepeat(const ProblemKey& key) const {
  // Linear probing. It stops at the first empty slot, which exists while RowCount stays below
  // kSlots / 2, as append asserts.
  for (std::size_t i = hashOf(key) % kSlots;; i = (i + 1) % kSlots) {
    const std::uint16_t n = rows_[i];
    if (n == 0) {
      return false;
    }
    if (keyOfRow(store_.table.row(n)) == key) {
      return true;
    }
  }
}

ProblemRow& SetBuilder::append(const ProblemKey& key, const Term& result) {
  // Pre-increment makes the first row of a set row 1, which keeps 0 free as the empty marker in
  // rows_.
  const std::int32_t n = ++store_.RowCount;
  assert(n >= 1 && static_cast<std::size_t>(n) < kSlots / 2);
  ProblemRow& row = store_.table.row(n);
  WriteTerm(row, slot::FirstWhole, key.first);
  WriteTerm(row, slot::SecondWhole, key.second);
  row[slot::Operator] = key.op;
  WriteTerm(row, slot::ResultWhole, result);
  row[slot::Sign] = Code(OperatorCode::Equals);

  // The probe starts where isRepeat's does, so a later lookup walks past the same collisions to
  // reach this entry.
  std::size_t i = hashOf(key) % kSlots;
  while (rows_[i] != 0) {
    i = (i + 1) % kSlots;
  }
  rows_[i] = static_cast<std::uint16_t>(n);
  return row;
}

void PlaceBlank(ProblemRow& row, bool firstTerm) {
  const int whole = firstTerm ? slot::FirstWhole : slot::SecondWhole;
  // The term is copied to the hidden slots before it is overwritten; in the other order its value
  // would be lost.
  WriteTerm(row, slot::HiddenWhole, TermAt(row, whole));
  WriteTerm(row, whole, Term{BlankMarker, 0, 1});
}

void PlaceDecimalBlank(ProblemRow& row, bool firstTerm) {
  const int whole = firstTerm ? slot::FirstWhole : slot::SecondWhole;
  // Only the whole slot moves, because a decimal term keeps its value there, with numerator and
  // denominator both 0.
  row[slot::HiddenWhole] = row[static_cast<std::size_t>(whole)];
  row[static_cast<std::size_t>(whole)] = DecimalBlankMarker;
}

}  // namespace torimoa
