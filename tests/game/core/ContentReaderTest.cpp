/*
 * Checks how ContentReader turns JSON into typed values and how it words a fault: the file, the
 * path inside the JSON, then the reason. Documents given as text go through Read, which walks an
 * array of items and hands back the reader's error, where an empty string means no fault. Faults
 * in the raw text, such as bad syntax, a doubled field or too deep nesting, go through ParseError,
 * which writes a temporary file for ContentReader::ParseFile. Messages are compared as text, so
 * rewording one in the reader fails a test here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/ChildProcess.h"
#include "engine/platform/ProcessInfo.h"
#include "game/core/ContentReader.h"

namespace game {
namespace {

enum class Kind { none, pistol, assault };
// Names stand in the order of Kind's enumerators: "pistol" is at position 1 and must read as
// Kind::pistol. A new kind needs its name at the matching position, and the list in the
// unknown-value message below grows with it.
const std::vector<std::string> kKinds{"none", "pistol", "assault"};

struct Item {
    std::string name;
    int price = 0;
    float accuracy = 0;
    bool sold = false;
    Kind kind = Kind::none;
};

// The text must be well-formed JSON, since parse throws otherwise. Error is asked for after Finish
// so that a fault found there is included. `items` is filled even when there was a fault, so check
// the returned text first.
std::string Read(const char* text, std::vector<Item>* items = nullptr) {
    auto json = nlohmann::json::parse(text);
    ContentReader reader("content/items.json", json);
    auto root = reader.Root();
    std::vector<Item> out;
    root.RequiredArray("items", [&](ContentReader::Object& o, size_t) {
        Item item;
        o.Required("name", item.name);
        o.Required("price", item.price);
        o.Optional("accuracy", item.accuracy);
        o.Optional("sold", item.sold);
        o.RequiredEnum("kind", kKinds, item.kind);
        out.push_back(item);
    });
    root.Finish();
    if (items) *items = out;
    return reader.Error();
}

TEST(ContentReaderTest, ReadsTypedFieldsAndEnumerationsByName) {
    std::vector<Item> items;
    EXPECT_EQ(
        Read(R"({"items":[{"name":"Pistol","price":0,"kind":"pistol","sold":true,"accuracy":0.5}]})", &items),
        "");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, Kind::pistol);
    EXPECT_FLOAT_EQ(items[0].accuracy, 0.5f);
}

TEST(ContentReaderTest, NamesTheFileThePathAndTheFault) {
    // Each text holds one fault, so the whole message can be compared. 99999999999 is well-formed
    // JSON but lies above 2147483647, the largest 32-bit int.
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"items":[{"name":"A","price":"100","kind":"pistol"}]})",
         "content/items.json: $.items[0].price: expected an integer, found a string"},
        {R"({"items":[{"name":"A","kind":"pistol"}]})",
         "content/items.json: $.items[0].price: required field is missing"},
        {R"({"items":[{"name":"A","price":1,"kind":"pistol","colour":"red"}]})",
         "content/items.json: $.items[0].colour: unknown field"},
        {R"({"items":[{"name":"A","price":1,"kind":"laser"}]})",
         "content/items.json: $.items[0].kind: unknown value 'laser' (one of: none, pistol, assault)"},
        {R"({"items":[{"name":"A","price":99999999999,"kind":"pistol"}]})",
         "content/items.json: $.items[0].price: integer out of the 32-bit range"},
        {R"({"items":{}})", "content/items.json: $.items: expected an array, found an object"},
        {R"({"items":[], "extra":1})", "content/items.json: $.extra: unknown field"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Read(text), expected) << text;
}

TEST(ContentReaderTest, AFileThatIsNotJsonIsReportedNotThrown) {
    std::string error;
    EXPECT_FALSE(ContentReader::ParseFile("/nonexistent/weapons.json", error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Returns the message without the leading path, which differs from run to run. If ParseFile
// accepted the text, the error would be shorter than the path and substr would throw.
std::string ParseError(const std::string& text) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("ravelin-parse-" + std::to_string(rv::ProcessId()) + ".json"))
                                 .string();
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // ParseFile opens it.
    std::ofstream(path) << text;
    std::string error;
    EXPECT_FALSE(ContentReader::ParseFile(path, error));
    std::filesystem::remove(path);
    return error.substr(path.size());
}

TEST(ContentReaderTest, AFieldWrittenTwiceIsAFaultAtItsPath) {
    // The second text checks the index after a nested array: b holds 1, [2,3] and the object, so
    // the object is b[2].
    EXPECT_EQ(ParseError(R"({"items":[{"name":"A"},{"name":"B","price":1,"price":"2"}]})"),
              ": $.items[1].price: field written twice");
    EXPECT_EQ(ParseError(R"({"a":{"b":[1,[2,3],{"c":1,"c":2}]}})"), ": $.a.b[2].c: field written twice");
}

TEST(ContentReaderTest, NestingDeeperThanContentNeedsIsRefused) {
    // nested(3) gives [[[]]].
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("ravelin-deep-" + std::to_string(rv::ProcessId()) + ".json"))
                                 .string();
    std::ofstream(path) << nested(ContentReader::kMaxNesting);
    std::string error;
    EXPECT_TRUE(ContentReader::ParseFile(path, error)) << error;
    std::filesystem::remove(path);
    for (size_t depth : {ContentReader::kMaxNesting + 1, size_t{30000}}) {
        const std::string fault = ParseError(nested(depth));
        EXPECT_NE(fault.find("nested deeper than 64 levels"), std::string::npos) << fault;
        EXPECT_EQ(fault.find('\n'), std::string::npos);
        // A level adds three characters, "[0]", so 64 levels take 192 and the bound of 356 leaves
        // room for the wording. A path written out for all 30000 levels would take 90000.
        EXPECT_LT(fault.size(), 64u * 4 + 100) << "the path stops at the limit";
    }
    // Two objects and an array come before the 63 brackets, which makes 66 levels. The first ten
    // characters show that fields and indices are mixed properly in the path.
    EXPECT_EQ(ParseError(R"({"a":[{"b":)" + nested(63) + "}]}").substr(0, 10), ": $.a[0].b");
}

// None of these is read, waited on or taken into memory.
TEST(ContentReaderTest, WhatIsNoFileOrTooLargeIsNamedAsSuch) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("rv_content_special_" + std::to_string(rv::ProcessId()));
    fs::create_directories(dir);
    rv::RunShellCommand("mkfifo '" + (dir / "fifo.json").string() + "'");
    // The expected fault names the device, so the link has to be followed.
    fs::create_symlink("/dev/zero", dir / "zero.json");
    std::ofstream(dir / "huge.json") << "{";
    fs::resize_file(dir / "huge.json", ContentReader::kLargestFile + 1);
    // An ordinary open of a FIFO without a writer blocks, and /dev/zero has no end, so a reader
    // that looked at the file type too late would hang here instead of failing.
    const std::pair<fs::path, const char*> cases[] = {
        {fs::temp_directory_path(), "is a folder, not a file"},
        {dir / "fifo.json", "is a FIFO, not a file"},
        {dir / "zero.json", "is a character device, not a file"},
        {dir / "huge.json", "holds more than 67108864 bytes"},
    };
    for (const auto& [path, fault] : cases) {
        std::string error;
        EXPECT_FALSE(ContentReader::ParseFile(path.string(), error));
        EXPECT_EQ(error, path.string() + ": " + fault);
    }
    fs::remove_all(dir);
}

TEST(ContentReaderTest, ASyntaxErrorSaysWhere) {
    EXPECT_NE(ParseError("{\n  \"items\": [1,,2]\n}").find("line 2"), std::string::npos);
}

}  // namespace
}  // namespace game
