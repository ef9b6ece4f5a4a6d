/*
 * Writes a request as a link query in the command line's option names, and reads such a query back
 * without ever failing. Reading splits the query at '&', percent-decodes each name and value, and
 * keeps each field's text or a refusal for a repeated or overlong value; an unknown name only adds
 * a trouble. ReadGiven feeds the kept texts to a RequestReader in the table's order. Each failure
 * it reports refuses that field, and reading starts again until a round succeeds. Every refusal
 * and failure is kept as a printable LinkTrouble beside the request.
 */
#include "RequestLink.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "FieldAccess.h"

namespace torimoa {
namespace {

// Longer names and values than these are no field's and no value a field
// takes; they are not copied.
constexpr std::size_t kLongestName = 32;
// Decoding never lengthens text, since each %XX is three bytes for one, so at most three times
// these lengths of raw text are ever decoded.
constexpr std::size_t kLongestValue = 32;

int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// application/x-www-form-urlencoded: '+' is a space, %XX a byte; a '%'
// without two hex digits stays as it is.
std::string Decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      // Any byte can result, NUL and bytes above 0x7f included; only trouble lines are made
      // printable later.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string_view QueryOf(std::string_view link) {
  // Only the first '?' splits, and any later one belongs to the query.
  if (const auto question = link.find('?'); question != std::string_view::npos) {
    link.remove_prefix(question + 1);
  }
  // "page?row=x#top" gives "row=x".
  if (const auto hash = link.find('#'); hash != std::string_view::npos) {
    link = link.substr(0, hash);
  }
  return link;
}

// A trouble's line as printable ASCII: whatever the link held in it (control
// characters, bytes of other scripts) shows as '?'.
LinkTrouble Printable(LinkTrouble trouble) {
  for (char& c : trouble.why) {
    // Where char is signed, bytes of 0x80 and above are negative and caught by the first test;
    // either way they become '?'.
    if (c < 0x20 || c >= 0x7f) {
      c = '?';
    }
  }
  return trouble;
}

const RequestField* FindFieldByOption(std::string_view option) {
  const auto* it = std::find_if(
      kRequestFields.begin(), kRequestFields.end(),
      [option](const RequestField& f) { return !f.option.empty() && f.option == option; });
  return it == kRequestFields.end() ? nullptr : &*it;
}

constexpr std::size_t kFieldCount = kRequestFields.size();

// What a link gave each field, as text; a field refused is given nothing.
struct GivenValues {
  // Indexing by the cast of a FieldId requires every id's value to be below kFieldCount.
  std::array<std::optional<std::string>, kFieldCount> text;
  // A refused field stays refused in every later round and keeps its default.
  std::array<bool, kFieldCount> refused{};
};

std::size_t IndexOf(FieldId field) {
  return static_cast<std::size_t>(field);
}

// The request from the values not refused; the first field that cannot be
// used, with why, when there is one.
struct Attempt {
  PressRequest request;
  std::optional<LinkTrouble> trouble;
};

Attempt ReadGiven(const GivenValues& given) {
  RequestReader reader(RequestUse::Press, FieldNaming::CommandLineOption);
  for (const RequestField& field : kRequestFields) {
    const auto& text = given.text[IndexOf(field.id)];
    // A field refused earlier keeps its default, so each round reads only what is left.
    if (!text || given.refused[IndexOf(field.id)]) {
      continue;
    }
    std::optional<std::string> error;
    if (field.kind == FieldKind::Flag) {
      // Links write flags as 1 or 0; "true" or "on" is refused here rather than by the reader.
      if (*text == "1" || *text == "0") {
        error = reader.takeFlag(field.id, *text == "1");
      } else {
        error = std::string(field.option) + "=" + *text + " is neither 1 nor 0";
      }
    } else {
      // Other fields are read as command-line arguments: choices by their option names, and whole
      // numbers clamped to their limits.
      error = reader.takeArgument(field.id, *text);
    }
    if (error) {
      // A failure returns at once with an empty request; the caller refuses this field and reads
      // everything again from the start.
      return {{}, LinkTrouble{field.id, *error}};
    }
    // A clamped value counts as a trouble too, so the field is refused rather than silently
    // changed. Any earlier note would already have returned, so the front note belongs to this
    // field.
    if (!reader.notes().empty()) {
      const RequestNote& note = reader.notes().front();
      const FieldLimits limits = field.limits.value_or(FieldLimits{note.used, note.used});
      return {{},
              LinkTrouble{field.id, std::string(field.option) + "=" + *text + " is outside " +
                                        std::to_string(limits.low) + " to " +
                                        std::to_string(limits.high)}};
    }
  }
  // Without a usable row the default request's row is taken, so that finish() has one; the caller
  // has already noted why.
  if (!given.text[IndexOf(FieldId::Row)] || given.refused[IndexOf(FieldId::Row)]) {
    reader.takeArgument(FieldId::Row, RowOf(PressRequest{}.row).name);
  }
  // finish() can still fail, for example on a per-sheet count the row does not offer or on more
  // than kMostSheets sheets, and that field is refused in the next round.
  if (auto error = reader.finish()) {
    return {{}, LinkTrouble{reader.errorField(), *error}};
  }
  // A link is for printing: at least one sheet.
  if (reader.request().settings.sheets < 1) {
    return {
        {},
        LinkTrouble{FieldId::Sheets, "sheets=" + std::to_string(reader.request().settings.sheets) +
                                         " is fewer than one sheet"}};
  }
  return {reader.request(), std::nullopt};
}

}  // namespace

std::string RequestLinkQuery(const PressRequest& request) {
  std::string query;
  // Names and values are appended as they are, with no percent-encoding.
  const auto add = [&query](std::string_view name, std::string_view value) {
    if (!query.empty()) {
      query += '&';
    }
    query.append(name).append("=").append(value);
  };
  for (const RequestField& field : kRequestFields) {
    // Fields with no option are left out, since ReadRequestLink could not read them back.
    if (field.option.empty()) {
      continue;
    }
    switch (field.kind) {
      case FieldKind::RowName:
        add(field.option, request.generatorRow().name);
        break;
      case FieldKind::WholeNumber:
        add(field.option, std::to_string(*NumberOf(request, field.id)));
        break;
      case FieldKind::Choice: {
        const auto item = static_cast<std::size_t>(*NumberOf(request, field.id));
        // An item outside the choices writes "0" in place of an item's name.
        add(field.option, item < field.choices.size() ? field.choices[item] : "0");
        break;
      }
      case FieldKind::Flag:
        add(field.option, *FlagOf(request, field.id) ? "1" : "0");
        break;
      case FieldKind::Seed:
        break;  // last, after the settings: the set made with them
    }
  }
  // The seed is written only when the request has one; without it, each press draws a new set.
  if (request.seed) {
    add(FieldOf(FieldId::Seed).option, std::to_string(*request.seed));
  }
  return query;
}

LinkReading ReadRequestLink(std::string_view link) {
  LinkReading reading;
  GivenValues given;
  std::string_view query = QueryOf(link);
  // "row=x&&sheets=2&" yields the parts "row=x", "" and "sheets=2"; empty parts are skipped, and a
  // trailing '&' leaves nothing more to read.
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    if (part.empty()) {
      continue;
    }
    const auto equals = part.find('=');
    // The name is cut to three times kLongestName before decoding, so a huge name costs little.
    // Without an '=', npos takes the whole part, which is cut the same way.
    const std::string name = Decoded(part.substr(0, std::min(equals, kLongestName * 3)));
    // A name still longer than kLongestName after decoding matches no field.
    const RequestField* field = name.size() <= kLongestName ? FindFieldByOption(name) : nullptr;
    if (field == nullptr) {
      reading.troubles.push_back(
          Printable({std::nullopt, "'" + name.substr(0, kLongestName) + "' is no setting's name"}));
      continue;
    }
    const std::size_t index = IndexOf(field->id);
    // The second appearance refuses the field and drops its first value. Third and later
    // appearances are skipped silently, so each repeated field gets one trouble.
    if (given.text[index] && !given.refused[index]) {
      given.refused[index] = true;
      reading.troubles.push_back(
          Printable({field->id, std::string(field->option) + " is given twice"}));
      continue;
    }
    if (given.refused[index]) {
      continue;
    }
    // A name with no '=' gives the empty value, which the reader then refuses or reads as that
    // field allows.
    const std::string_view raw =
        equals == std::string_view::npos ? std::string_view{} : part.substr(equals + 1);
    std::string value = Decoded(raw.substr(0, kLongestValue * 3));
    // Either test catches an overlong value: raw text past 96 bytes, or a decoded value past 32,
    // such as 40 plain letters.
    if (raw.size() > kLongestValue * 3 || value.size() > kLongestValue) {
      given.refused[index] = true;
      // Setting the text marks the field as given, so any later appearance meets the refused check
      // and is skipped.
      given.text[index] = std::string();
      reading.troubles.push_back(
          Printable({field->id, std::string(field->option) + " is too long"}));
      continue;
    }
    given.text[index] = std::move(value);
  }
  // Only an absent row is noted here; a refused row already has its trouble from the checks above,
  // and ReadGiven puts in the default row either way.
  if (!given.text[IndexOf(FieldId::Row)]) {
    reading.troubles.push_back(Printable(
        {FieldId::Row, "row is missing; using " + std::string(RowOf(PressRequest{}.row).name)}));
  }
  // Each round refuses one more field, so this ends within the table's size.
  for (std::size_t round = 0; round <= kFieldCount; ++round) {
    // There is one more round than there are fields, so a reading still happens after every field
    // has been refused.
    Attempt attempt = ReadGiven(given);
    if (!attempt.trouble) {
      reading.request = attempt.request;
      return reading;
    }
    const std::optional<FieldId> field = attempt.trouble->field;
    reading.troubles.push_back(Printable(*attempt.trouble));
    // A trouble with no field, or on a field already refused, cannot be helped by refusing more,
    // so reading stops.
    if (!field || given.refused[IndexOf(*field)]) {
      break;
    }
    given.refused[IndexOf(*field)] = true;
  }
  // Not reached with the table as it is: every trouble names its field.
  reading.request = PressRequest{};
  // This matches what finish() gives an unset per-sheet count: the row's last offered count.
  reading.request.settings.perSheet = RowOf(reading.request.row).counts.back();
  return reading;
}

}  // namespace torimoa
