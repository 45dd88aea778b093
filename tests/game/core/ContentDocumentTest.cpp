/*
 * Feeds texts to the ContentDocument parser and checks either the fault it gives or the values it
 * read. A refused text yields no document and fills the fault string. An accepted one is walked
 * with a Cursor, which starts before the first member: Next has to succeed before Key or Current
 * is read. Values are then looked up through the document itself, so it must outlive the cursors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/ContentDocument.h"

namespace game {
namespace {

using Kind = ContentDocument::Kind;

// Expects a refusal and returns its message. A text that parses after all fails the test here and
// is printed.
std::string Fault(const std::string& text) {
    std::string fault;
    EXPECT_FALSE(ContentDocument::Parse(text, fault)) << text;
    return fault;
}

// Lines and columns count from 1: in the second case the stray bracket is the 13th character. Most
// rows give only a part of the message, since the loop checks the common beginning separately.
TEST(ContentDocumentTest, RefusesWhatIsNotJsonSayingWhere) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "line 1, column 1: expected a value, found the end of the file"},
        {"{\"a\": [1, 2,]}", "line 1, column 13: expected a value, found ']'"},
        {"{\n  \"a\": 1\n  \"b\": 2\n}", "line 3, column 3: expected ',' or '}', found '\"'"},
        {"{\"a\": 01}", "expected ',' or '}', found '1'"},
        {"[1.]", "expected a digit"},
        {"[-]", "expected a digit"},
        {"[tru]", "expected a value"},
        {"{a: 1}", "expected a field name in quotes"},
        {"[\"abc", "a string runs to the end of the file"},
        {"[\"a\tb\"]", "a control character inside a string"},
        {"[\"\\q\"]", "an unknown escape"},
        {"[\"\\u12G4\"]", "\\u needs four hex digits"},
        {"[\"\\ud800\"]", "without its low half"},
        {"[\"\\udc00\"]", "a lone low surrogate"},
        {"[\"\xC0\xAF\"]", "not valid UTF-8"},          // an overlong '/'
        {"[\"\xED\xA0\x80\"]", "not valid UTF-8"},      // a surrogate written out
        {"[\"\xF4\x90\x80\x80\"]", "not valid UTF-8"},  // past U+10FFFF
        {"{} {}", "expected the end of the file after the document"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string fault = Fault(text);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(fault.rfind("is not valid JSON: line ", 0), 0u) << fault;
        EXPECT_NE(fault.find(expected), std::string::npos) << text << " gave: " << fault;
    }
}

TEST(ContentDocumentTest, AFieldWrittenTwiceIsFoundInAnyObjectHoweverWide) {
    std::string wide = "{\"list\":[{}, {";
    // Adds k0 to k39 to the list's second element and ends on a comma, so each use below can
    // append its own last member.
    for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    EXPECT_EQ(Fault(wide + "\"k3\":0}]}"), "$.list[1].k3: field written twice");
    // The same name spelt with an escape is the same field.
    EXPECT_EQ(Fault(R"({"ab":1,"\u0061b":2})"), "$.ab: field written twice");
    // Equal names in sibling objects, and after a wide object, are no fault.
    std::string fault;
    // The wide object already holds a k3, and two later siblings have one each. Names seen in one
    // object must therefore not carry over to the next.
    EXPECT_TRUE(ContentDocument::Parse(wide + "\"x\":0}, {\"k3\":1}, {\"k3\":2}]}", fault)) << fault;
}

TEST(ContentDocumentTest, ReadsValuesAsWritten) {
    std::string fault;
    const auto doc = ContentDocument::Parse(
        "\xEF\xBB\xBF {\"n\": [0, -7, 9223372036854775808, 2.5e3, 1e-400, -1e400, 1E2],"
        " \"s\": \"tab\\there \\\"q\\\" \\u00e9\\ud83d\\ude00 \xC3\xA9\","
        " \"\\u006b\": [true, false, null, {}, [[]]]}",
        fault);
    ASSERT_TRUE(doc) << fault;
    ContentDocument::Cursor root(*doc, doc->Root());
    ASSERT_TRUE(root.Next());
    EXPECT_EQ(root.Key(), "n");
    std::vector<ContentDocument::Value> n;
    for (ContentDocument::Cursor e(*doc, root.Current()); e.Next();) n.push_back(e.Current());
    ASSERT_EQ(n.size(), 7u);
    EXPECT_EQ(doc->KindOf(n[0]), Kind::Integer);
    EXPECT_EQ(doc->Integer(n[1]), -7);
    // The number is 2^63, one more than a signed 64-bit integer can hold.
    EXPECT_EQ(doc->Integer(n[2]), std::nullopt) << "past 64 bits";
    EXPECT_EQ(doc->KindOf(n[3]), Kind::Real);
    EXPECT_EQ(doc->Number(n[3]), 2500.0);
    EXPECT_EQ(doc->Number(n[4]), 0.0) << "too small is zero";
    EXPECT_TRUE(std::isinf(doc->Number(n[5])) && doc->Number(n[5]) < 0) << "too large is infinite";
    // 1E2 is a whole number, but the exponent alone makes it a Real.
    EXPECT_EQ(doc->KindOf(n[6]), Kind::Real);

    ASSERT_TRUE(root.Next());
    // The escaped and the directly written accented letter give the same two bytes, and the
    // surrogate pair joins into one character of four bytes.
    EXPECT_EQ(doc->Text(root.Current()), "tab\there \"q\" \xC3\xA9\xF0\x9F\x98\x80 \xC3\xA9");
    ASSERT_TRUE(root.Next());
    // Keys are unescaped too, so callers compare plain names.
    EXPECT_EQ(root.Key(), "k");
    std::vector<Kind> kinds;
    for (ContentDocument::Cursor e(*doc, root.Current()); e.Next();)
        kinds.push_back(doc->KindOf(e.Current()));
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Flag, Kind::Flag, Kind::Null, Kind::Object, Kind::Array}));
    EXPECT_FALSE(root.Next());
}

// Stepping over a container jumps to its end: what follows a long nested
// list is read in the right place.
TEST(ContentDocumentTest, StepsOverNestedContainersToTheNextMember) {
    std::string text = "{\"deep\":[";
    // Each element has a closing bracket and brace inside a string. Skipping ahead by counting
    // brackets in the raw text would lose its place.
    for (int i = 0; i < 1000; ++i) text += (i ? "," : "") + std::string("{\"a\":[[1],{\"b\":\"]}\"}]}");
    text += "],\"after\":\"here\"}";
    std::string fault;
    const auto doc = ContentDocument::Parse(text, fault);
    ASSERT_TRUE(doc) << fault;
    ContentDocument::Cursor root(*doc, doc->Root());
    // The first Next lands on the long list without entering it; the second has to pass all 1000
    // elements in one step.
    ASSERT_TRUE(root.Next() && root.Next());
    EXPECT_EQ(root.Key(), "after");
    EXPECT_EQ(doc->Text(root.Current()), "here");
}

}  // namespace
}  // namespace game
