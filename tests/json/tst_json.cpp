// The engine's JSON: its reader against nlohmann's on a table of texts that
// JSON takes and refuses (and what each member reads as), and its writer's
// texts read back by nlohmann.

#include <QtTest>

#include <string>

#include "JsonAgreement.h"

using namespace torimoa;
using torimoa::testing::Disagreement;

// Tests the engine's JSON reader, through Disagreement and on its own, and tests its writer
// through nlohmann's parser.
class TestJson : public QObject {
  Q_OBJECT

 private slots:
  void readerAgreesWithAnIndependentOne_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("taken");
    // Each row holds the raw bytes and whether the engine's reader must take them as an object.
    const auto row = [](const char* name, const QByteArray& text, bool taken) {
      QTest::newRow(name) << text << taken;
    };
    row("empty object", "{}", true);
    row("space around", " \t\r\n{ \"a\" : 1 }\n", true);
    row("byte order mark", "\xEF\xBB\xBF{\"a\":1}", true);
    row("every scalar", "{\"s\":\"x\",\"i\":-7,\"u\":7,\"f\":1.5e3,\"t\":true,\"n\":null,\"z\":-0}",
        true);
    row("nested values", "{\"a\":[1,[2,{\"b\":null}]],\"c\":{}}", true);
    row("escapes", "{\"a\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\u0000\"}", true);
    row("a pair of surrogates", "{\"a\":\"\\ud83d\\ude00\"}", true);
    row("UTF-8 as it stands", "{\"\xE5\x90\x8D\":\"\xF0\x9F\x98\x80\"}", true);
    row("a name twice", "{\"a\":1,\"a\":2}", true);
    // These are the smallest signed and largest unsigned 64-bit values. Disagreement makes them
    // pass only as Integer members with the same sign and magnitude.
    row("64-bit edges", "{\"a\":-9223372036854775808,\"b\":18446744073709551615}", true);
    // One past each edge is still taken. nlohmann holds these as floats, so Disagreement passes
    // only if the engine reads them as Number rather than Integer.
    row("past 64 bits", "{\"a\":-9223372036854775809,\"b\":18446744073709551616}", true);
    row("nothing", "", false);
    row("an array", "[]", false);
    row("a string", "\"{}\"", false);
    row("a trailing comma", "{\"a\":1,}", false);
    row("a name without quotes", "{a:1}", false);
    row("single quotes", "{'a':1}", false);
    row("a leading zero", "{\"a\":01}", false);
    row("a bare point", "{\"a\":1.}", false);
    row("a point first", "{\"a\":.5}", false);
    row("a plus sign", "{\"a\":+1}", false);
    row("an exponent without digits", "{\"a\":1e}", false);
    row("an unknown escape", "{\"a\":\"\\x41\"}", false);
    row("a short \\u", "{\"a\":\"\\u12\"}", false);
    row("a lone high surrogate", "{\"a\":\"\\ud800\"}", false);
    row("a lone low surrogate", "{\"a\":\"\\udc00\"}", false);
    row("a raw tab", "{\"a\":\"\t\"}", false);
    row("a cut word", "{\"a\":tru}", false);
    row("NaN", "{\"a\":NaN}", false);
    row("more after the object", "{\"a\":1} x", false);
    row("two objects", "{}{}", false);
    row("an open string", "{\"a\":\"x", false);
    row("an open object", "{\"a\":1", false);
    row("a broken nested value", "{\"a\":[1,]}", false);
    row("a byte that is not UTF-8", "{\"a\":\"\xFF\"}", false);
    row("an overlong slash", "{\"a\":\"\xC0\xAF\"}", false);
    row("a surrogate in UTF-8", "{\"a\":\"\xED\xA0\x80\"}", false);
    row("past U+10FFFF", "{\"a\":\"\xF4\x90\x80\x80\"}", false);
    row("a cut character", "{\"a\":\"\xE5\x90\"}", false);
    row("a comment", "{/* no */\"a\":1}", false);
    // The explicit length keeps the NUL bytes; without it the array would stop at the first NUL.
    // Disagreement's NUL branch then requires the engine to refuse the text and agree on the "{}"
    // before it.
    row("a NUL byte after the object", QByteArray("{}\0\0\0\x06", 6), false);
    row("a NUL byte in a string", QByteArray("{\"a\":\"\0\"}", 9), false);
  }

  void readerAgreesWithAnIndependentOne() {
    QFETCH(QByteArray, text);
    QFETCH(bool, taken);
    // The size is passed explicitly so that embedded NUL bytes reach the readers.
    const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
    const auto disagreement = Disagreement(view);
    QVERIFY2(!disagreement, disagreement ? disagreement->c_str() : "");
    // Agreement alone would pass a valid text that both readers refused, so the expected verdict
    // is checked as well.
    QCOMPARE(ReadJsonObject(view).error.empty(), taken);
  }

  // What the members read as, beyond what both readers agree on: the order
  // they stand in, repeats, and where a whole number ends.
  void membersReadInOrder() {
    // The name "a" appears twice, and both members must be kept in the order they appear.
    const JsonObject object = ReadJsonObject(
        "{\"b\":\"\\u00e9\",\"a\":-9223372036854775808,\"a\":18446744073709551615,\"c\":1e2,\"d\":["
        "{}]}");
    QVERIFY2(object.error.empty(), object.error.c_str());
    QCOMPARE(object.members.size(), std::size_t{5});
    QCOMPARE(object.members[0].key, std::string("b"));
    // The escape is stored as its UTF-8 bytes, not as the six characters written.
    QCOMPARE(object.members[0].text, std::string("\xC3\xA9"));
    QCOMPARE(object.members[1].kind, JsonMember::Kind::Integer);
    QVERIFY(object.members[1].negative);
    // The minimum int64 is kept as a negative flag with magnitude 2^63, which no positive int64
    // can hold.
    QCOMPARE(object.members[1].magnitude, std::uint64_t{1} << 63U);
    QCOMPARE(object.members[2].magnitude, ~std::uint64_t{0});
    QCOMPARE(object.members[3].kind, JsonMember::Kind::Number);
    // A Number keeps its text exactly as written: "1e2", not 100.
    QCOMPARE(object.members[3].text, std::string("1e2"));
    QCOMPARE(object.members[4].kind, JsonMember::Kind::Nested);
  }

  // Nesting is followed as deep as the engine goes and refused beyond, so
  // that no text can exhaust the stack.
  void nestingHasABound() {
    // nested(3) gives {"a":[[]]}: the object plus two brackets is three levels, as NestingOf
    // counts them.
    const auto nested = [](int depth) {
      return "{\"a\":" + std::string(static_cast<std::size_t>(depth - 1), '[') +
             std::string(static_cast<std::size_t>(depth - 1), ']') + "}";
    };
    QVERIFY(ReadJsonObject(nested(kMostJsonDepth)).error.empty());
    QVERIFY(!ReadJsonObject(nested(kMostJsonDepth + 1)).error.empty());
    // A million levels must be refused rather than followed.
    QVERIFY(!ReadJsonObject(nested(1'000'000)).error.empty());
  }

  void writerWritesWhatReadsBack() {
    // The NUL is appended as a char because inside the literal it would end the string.
    const std::string awkward =
        std::string("quote \" backslash \\ newline \n tab \t bell \x07 nul ") + '\0' +
        " 名前 \xF0\x9F\x98\x80";
    JsonWriter json;
    json.beginObject();
    json.key("text").value(awkward);
    // The literal is split so that the hex escape stops after FF. Otherwise the following b,
    // itself a hex digit, would join the escape.
    json.key("broken").value(
        std::string_view("a\xFF"
                         "b\xC3"));
    json.key("numbers")
        .beginArray()
        .value(-1)
        .value(std::int64_t{1} << 62)
        .value(std::uint64_t{18446744073709551615ULL});
    json.endArray();
    json.key("flags").beginArray().value(true).value(false).null().endArray();
    json.key("empty").beginObject().endObject();
    json.key("raw").raw("[1,2]");
    json.endObject();
    // With exceptions off, a parse error returns a discarded value instead of throwing.
    const nlohmann::json back = nlohmann::json::parse(json.text(), nullptr, false);
    QVERIFY2(!back.is_discarded(), json.text().c_str());
    QCOMPARE(back.at("text").get<std::string>(), awkward);
    // Bytes that are not UTF-8 become U+FFFD.
    QCOMPARE(back.at("broken").get<std::string>(), std::string("a\xEF\xBF\xBD"
                                                               "b\xEF\xBF\xBD"));
    QCOMPARE(back.at("numbers").at(1).get<std::int64_t>(), std::int64_t{1} << 62);
    QCOMPARE(back.at("numbers").at(2).get<std::uint64_t>(), 18446744073709551615ULL);
    // dump() writes compact text, so the flags must come back exactly as written.
    QCOMPARE(back.at("flags").dump(), std::string("[true,false,null]"));
    QVERIFY(back.at("empty").is_object() && back.at("empty").empty());
    // raw() inserts its text verbatim, and nlohmann reads it back as an array.
    QCOMPARE(back.at("raw").dump(), std::string("[1,2]"));
    // And the engine's own reader takes what its writer wrote.
    QVERIFY(ReadJsonObject(json.text()).error.empty());
  }
};

// Runs without a GUI.
QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
