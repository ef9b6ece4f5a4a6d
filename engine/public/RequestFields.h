#pragma once

// The fields of a press request, described once: the name the browser
// page's JSON and the engine's description give each, the command line's
// option for it, its help there, its limits and its choices. The readers of
// a request (PressRequest.h), the command line's option table and help, and
// the description the page builds its board from all come from this table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "Settings.h"

namespace torimoa {

enum class FieldId {
  Row,
  PerSheet,
  Sheets,
  MaxInteger,
  AddSubDigits,
  MaxDenominator,
  MaxWhole,
  AddSubPlaces,
  MulDivPlaces,
  Seed,
  Answers,
  AnswerKey,
  PreviewSheets,
};

enum class FieldKind {
  RowName,      // a row's name ("int-addsub")
  WholeNumber,  // a signed 32-bit whole number, within its limits when it has some
  Choice,       // the item of a radio group; the command line names the items
  Flag,         // on or off; on the command line, given or not
  Seed,         // a whole number from 0 to 2^64 - 1
};

struct RequestField {
  FieldId id;
  FieldKind kind;
  std::string_view key;  // in JSON and in the engine's description
  // The command line's option, without "--"; empty where there is none.
  std::string_view option;
  std::string_view valueName;  // the option's value in the help ("N"); empty for a flag
  std::string_view help;       // what it does, for the help; ranges come from the table
  std::optional<FieldLimits> limits = std::nullopt;  // brought within them, not refused
  // What the command line calls the items of a choice, in item order.
  std::span<const std::string_view> choices = {};
};

// The decimal places the window's two radio groups offer, by item.
inline constexpr std::array<std::string_view, 2> kAddSubPlaceChoices{"1", "2"};
inline constexpr std::array<std::string_view, 2> kMulDivPlaceChoices{"2", "4"};
// The digits the integer sums and differences run to, by item.
inline constexpr std::array<std::string_view, 3> kAddSubDigitChoices{"2", "3", "4"};

inline constexpr std::array<RequestField, 13> kRequestFields{{
    {FieldId::Row, FieldKind::RowName, "row", "row", "ROW",
     "the row of count buttons that makes the set"},
    {FieldId::PerSheet, FieldKind::WholeNumber, "perSheet", "per-sheet", "P",
     "problems per sheet, as set by a count button; print takes only the counts of the row's "
     "buttons"},
    {FieldId::Sheets, FieldKind::WholeNumber, "sheets", "sheets", "S", "number of sheets"},
    {FieldId::MaxInteger, FieldKind::WholeNumber, "maxInteger", "max-int", "N", "largest integer"},
    {FieldId::AddSubDigits, FieldKind::Choice, "addSubDigits", "digits", "",
     "digits the terms of integer additions and subtractions run to (the int-addsub row and "
     "the additions and subtractions of int-mixed); sums stay within --max-int",
     std::nullopt, kAddSubDigitChoices},
    {FieldId::MaxDenominator, FieldKind::WholeNumber, "maxDenominator", "max-den", "N",
     "largest denominator", kFractionLimits},
    {FieldId::MaxWhole, FieldKind::WholeNumber, "maxWhole", "max-whole", "N",
     "largest whole part of a fraction", kFractionLimits},
    {FieldId::AddSubPlaces, FieldKind::Choice, "addSubPlaces", "addsub-places", "",
     "decimal places of decimal sums and differences", std::nullopt, kAddSubPlaceChoices},
    {FieldId::MulDivPlaces, FieldKind::Choice, "mulDivPlaces", "muldiv-places", "",
     "decimal places of decimal products and quotients", std::nullopt, kMulDivPlaceChoices},
    {FieldId::Seed, FieldKind::Seed, "seed", "seed", "N",
     "the same set every time; without it every run differs"},
    {FieldId::Answers, FieldKind::Flag, "answers", "answers", "",
     "answers in the band at the bottom of every sheet"},
    {FieldId::AnswerKey, FieldKind::Flag, "answerKey", "answer-key", "",
     "the teacher's answer key: every sheet numbered in its header, and after the sheets "
     "pages that list each sheet's answers under its number (as many sheets to a page as "
     "fit); each page is a job or a PDF page of its own, as the sheets are. Without "
     "--answers the sheets show no answers"},
    // How many of the run's first sheets a preview draws; a face's choice,
    // not the teacher's, so the command line has no option for it.
    {FieldId::PreviewSheets, FieldKind::WholeNumber, "previewSheets", "", "",
     "sheets drawn for a preview"},
}};

// The table is indexed by its fields' ids.
constexpr bool FieldsAreInOrder() {
  for (std::size_t i = 0; i < kRequestFields.size(); ++i) {
    if (static_cast<std::size_t>(kRequestFields[i].id) != i) {
      return false;
    }
  }
  return true;
}
static_assert(FieldsAreInOrder());

constexpr const RequestField& FieldOf(FieldId id) {
  return kRequestFields[static_cast<std::size_t>(id)];
}

// A number or choice field's value in a request that does not give it: the
// window's settings at start (Settings{}); nothing for the row, the seed and
// the flags (which are off).
std::optional<std::int32_t> FieldDefault(FieldId id);

// The field of that JSON key, or nullptr.
const RequestField* FindFieldByKey(std::string_view key);

// A whole number in 32 bits: an optional sign, decimal digits, nothing else.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// How a number field of the window reads the text typed into it: text that
// is not a whole number reads as the lower limit (0 where there is none); a
// limited one is brought within its limits.
std::int32_t ReadFieldText(std::string_view text, std::optional<FieldLimits> limits);

}  // namespace torimoa
