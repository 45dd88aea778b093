#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/ContentDocument.h"

namespace game {

// Reads one JSON content file field by field. The first fault is kept as one
// message naming the file, the JSON path inside it and the fault, for example
//   content/weapons.json: $.weapons[3].weaponPrice: expected an integer, found a string
// Every later read is a no-op, so a loader reads on and checks ok() at the end.
// Records are read straight from the file's text; no tree of it is built.
class ContentReader {
  public:
    ContentReader(std::string file, const ContentDocument& document);
    // A document made in code (a tool's or a test's) read the same way.
    ContentReader(std::string file, const nlohmann::json& document);
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;

    // Parses the file; a missing or malformed file is the first fault, and so
    // are a field written twice in one object, nesting deeper than
    // kMaxNesting and a file larger than kLargestFile. Time and memory grow in step with the file.
    static std::optional<ContentDocument> ParseFile(const std::string& path, std::string& error);
    // The same for text already in memory; `file` names it in messages.
    static std::optional<ContentDocument> ParseText(std::string_view text, const std::string& file,
                                                    std::string& error);
    static constexpr size_t kMaxNesting = ContentDocument::kMaxNesting;
    // No content file comes near this (the largest map is well under 1 MB);
    // a larger one, or a FIFO or device in its place, is refused unread.
    static constexpr size_t kLargestFile = 64u << 20;

    bool ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    const std::string& File() const { return m_file; }
    void Fail(const std::string& path, const std::string& fault);

    class Object;
    Object Root();

  private:
    std::string m_file;
    std::optional<ContentDocument> m_owned;  // a document made in code
    const ContentDocument* m_document;
    std::string m_error;
};

// One JSON object being read. Fields not read by the time Finish() runs are
// reported as unknown, so a typo in content never passes silently.
class ContentReader::Object {
  public:
    using Value = ContentDocument::Value;
    // The object `value` (absent when there is nothing to read, after a
    // fault), found under `key` of `parent`, as element `index` when that is
    // an array. Its JSON path is put together only for a message.
    Object(ContentReader& reader, std::optional<Value> value, const Object* parent = nullptr,
           const char* key = nullptr, std::optional<size_t> index = std::nullopt);

    void Required(const char* key, int& out);
    void Required(const char* key, float& out);
    void Required(const char* key, bool& out);
    void Required(const char* key, std::string& out);
    void Required(const char* key, glm::vec3& out);
    void Required(const char* key, std::vector<std::string>& out);
    // Optional fields keep `out` when absent.
    void Optional(const char* key, int& out);
    void Optional(const char* key, float& out);
    void Optional(const char* key, bool& out);
    void Optional(const char* key, std::string& out);
    void Optional(const char* key, glm::vec3& out);
    void Optional(const char* key, std::vector<std::string>& out);

    // An enumeration written by its member name ("assault"); `names[i]` is value i.
    // Empty names are holes in the numbering.
    template <class E>
    void RequiredEnum(const char* key, const std::vector<std::string>& names, E& out) {
        int v = 0;
        if (ReadEnum(key, names, v, true)) out = static_cast<E>(v);
    }
    template <class E>
    void OptionalEnum(const char* key, const std::vector<std::string>& names, E& out) {
        int v = 0;
        if (ReadEnum(key, names, v, false)) out = static_cast<E>(v);
    }

    // How many elements the array under `key` holds (0 when it is missing or
    // no array), so a loader can make room for them at once.
    size_t CountOf(const char* key) const;

    // Visits each element of an array of objects.
    void RequiredArray(const char* key, const std::function<void(Object&, size_t)>& each);
    void OptionalArray(const char* key, const std::function<void(Object&, size_t)>& each);
    void RequiredObject(const char* key, const std::function<void(Object&)>& read);
    void OptionalObject(const char* key, const std::function<void(Object&)>& read);

    // Checks that an integer lies in [min, max]; reports a fault at `key` otherwise.
    void CheckRange(const char* key, long long value, long long min, long long max);
    void Fail(const char* key, const std::string& fault);
    std::string Path() const;
    std::string PathOf(const char* key) const;

    void Finish();
    bool ok() const { return m_reader.ok(); }
    ContentReader& Reader() { return m_reader; }

  private:
    struct Member {
        std::string key;
        Value value;
        bool read = false;
    };
    const ContentDocument& Document() const { return *m_reader.m_document; }
    std::optional<Value> Take(const char* key, bool required);
    void ReadInt(const char* key, bool required, int& out);
    void ReadReal(const char* key, bool required, float& out);
    void ReadFlag(const char* key, bool required, bool& out);
    void ReadText(const char* key, bool required, std::string& out);
    bool ReadEnum(const char* key, const std::vector<std::string>& names, int& out, bool required);
    void ReadArray(const char* key, bool required, const std::function<void(Object&, size_t)>& each);
    void ReadObject(const char* key, bool required, const std::function<void(Object&)>& read);

    ContentReader& m_reader;
    const Object* m_parent;
    const char* m_key;
    std::optional<size_t> m_index;
    std::vector<Member> m_members;
};

}  // namespace game
