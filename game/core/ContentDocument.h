#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A JSON content file kept as its own text, checked once as it is parsed:
// the syntax (a fault says the line and column), nesting no deeper than
// kMaxNesting, and no object naming a field twice. Values are read straight
// from the text. Beside it the document keeps only where each array and
// object ends, so a reader steps over one at once; the whole costs about a
// third more than the file, however the file is laid out, and every check
// runs in time linear in its size.
class ContentDocument {
  public:
    static constexpr size_t kMaxNesting = 64;

    // On a fault `fault` says where and what, without the file's name:
    //   "$.items[1].price: field written twice"
    //   "is not valid JSON: line 3, column 7: expected ',' or ']'"
    static std::optional<ContentDocument> Parse(std::string text, std::string& fault);

    enum class Kind : uint8_t { Null, Flag, Integer, Real, String, Array, Object };

    // One value of the document.
    struct Value {
        uint32_t at = 0;         // where its text starts
        uint32_t container = 0;  // for an array or object: its number among them in the order they open
    };

    Value Root() const { return {m_root, 0}; }
    Kind KindOf(Value v) const;
    bool Flag(Value v) const { return m_text[v.at] == 't'; }
    // An integer, or nothing when it does not fit in 64 bits.
    std::optional<long long> Integer(Value v) const;
    // Any number; an infinity past the range of a double.
    double Number(Value v) const;
    // A string with its escapes decoded.
    std::string Text(Value v) const;

    // Steps through the elements of an array or the members of an object, in
    // the order they are written.
    class Cursor {
      public:
        Cursor(const ContentDocument& document, Value container);
        // Moves to the next element or member; false past the last one.
        bool Next();
        Value Current() const { return m_current; }
        // The name of the current member of an object, decoded.
        std::string Key() const;

      private:
        const ContentDocument& m_document;
        bool m_object;
        uint32_t m_at;    // the next unread character
        uint32_t m_next;  // the number the next container found will have
        uint32_t m_key = 0;
        Value m_current;
        bool m_first = true;
    };

  private:
    // Where an array or object ends: the offset of its closing bracket, and
    // the number of the first container after everything inside it.
    struct Extent {
        uint32_t close;
        uint32_t after;
    };
    ContentDocument() = default;
    friend class ContentParser;

    uint32_t SkipSpace(uint32_t at) const;
    // The end of the value starting at `v`; `next` moves past its containers.
    uint32_t End(Value v, uint32_t& next) const;
    std::string_view NumberText(Value v) const;
    std::string DecodeString(uint32_t at) const;
    size_t QuoteOrEscape(size_t at) const;

    std::string m_text;
    std::vector<Extent> m_extents;
    uint32_t m_root = 0;
};

}  // namespace game
