/*
 * Checks a JSON text in one pass and then reads it in place, without building a tree.
 * ContentParser numbers the containers in the order they open and records for each where it closes
 * and how many had opened by then. A Value is only a byte offset with a container number, and
 * Cursor uses the records to step over whole children. Strings and numbers are decoded on request.
 * The reading methods make no syntax checks of their own: they rely on Parse handing out only
 * documents that passed.
 */
#include "game/core/ContentDocument.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <unordered_set>

namespace game {
namespace {

// Just the four characters JSON allows; std::isspace would accept more and depends on the locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Looser than the number grammar, which is enough to find the end of a number already checked:
// what may follow it, a space, comma or closing bracket, is not in this set.
bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Four hex digits at `p`, or -1.
int Hex4(const char* p) {
    // The caller makes sure that four bytes can be read at `p`.
    int v = 0;
    for (int i = 0; i < 4; ++i) {
        const int d = HexDigit(p[i]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

// 0xE9 becomes the two bytes C3 A9: 0xc0 | 3, then 0x80 | 0x29. Surrogate halves are not refused
// here, so callers join a pair into one code first.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

// The length of the well-formed UTF-8 sequence at `p` (at most `left` bytes
// there), or 0: no overlong forms, no surrogates, nothing past U+10FFFF.
size_t Utf8Length(const unsigned char* p, size_t left) {
    const unsigned char c = p[0];
    size_t length;
    unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms, and 80 to BF because
    // they only continue a sequence.
    if (c >= 0xc2 && c <= 0xdf) {
        length = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        length = 3;
        // After E0, a second byte under A0 would spell a code below 0x800, which fits in two
        // bytes; after ED, one above 9F would spell a surrogate.
        if (c == 0xe0) low = 0xa0;
        if (c == 0xed) high = 0x9f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        length = 4;
        // Likewise F0 with less than 90 would be a code that fits in three bytes, and F4 with more
        // than 8F would pass U+10FFFF.
        if (c == 0xf0) low = 0x90;
        if (c == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    // The length is tested first, so p[1] is not read past the end of the text.
    if (left < length || p[1] < low || p[1] > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xbf) return 0;
    return length;
}

}  // namespace

// One pass over the text: checks it, and notes where every array and object
// ends. Recursion is bounded by the nesting limit.
class ContentParser {
  public:
    // Keeps references to the document, its text and the fault string, so they must outlive the
    // parser, and the document must not be moved while it runs.
    ContentParser(ContentDocument& document, std::string& fault)
        : m_doc(document), m_text(document.m_text), m_fault(fault) {
        m_levels.reserve(ContentDocument::kMaxNesting);  // a level's reference stays valid as others open
    }

    bool Run() {
        // Offsets are stored as uint32_t, so each position in the text, and the one past its end,
        // has to fit.
        if (m_text.size() >= std::numeric_limits<uint32_t>::max()) {
            m_fault = "is too large to be a content file (4 GB or more)";
            return false;
        }
        // Every container opens with a bracket, so counting them sizes the
        // list of extents once, with nothing to spare but brackets in strings.
        size_t brackets = 0;
        for (char c : m_text) brackets += (c == '[') | (c == '{');
        m_doc.m_extents.reserve(brackets);
        if (m_text.compare(0, 3, "\xEF\xBB\xBF") == 0) m_at = 3;  // a byte order mark
        SkipSpace();
        // The root is noted after the byte order mark and leading space, so readers start right at
        // the value. If it is a container, its number is 0.
        m_doc.m_root = static_cast<uint32_t>(m_at);
        if (!ParseValue()) return false;
        SkipSpace();
        if (m_at != m_text.size()) return Syntax("expected the end of the file after the document");
        return true;
    }

  private:
    // The state of one open container. Levels are reused by depth, so ParseContainer has to reset
    // each field before a new container uses it.
    struct Level {
        bool object = false;
        size_t index = 0;      // arrays: the element being read
        std::string_view key;  // objects: the member being read
        // The names seen so far; a few are compared in turn, more are hashed.
        std::vector<std::string_view> names;
        std::unordered_set<std::string_view> hashed;
        // A deque leaves its elements in place as it grows, so the views in key, names and hashed
        // stay valid. A vector could move short strings and leave those views dangling.
        std::deque<std::string> decoded;  // names written with escapes
    };
    static constexpr size_t kFewNames = 16;

    // The '\0' at the end matches no token, so most parsing steps need no end test of their own. A
    // real zero byte looks the same here; Expected tells them apart with AtEnd.
    char Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    bool AtEnd() const { return m_at >= m_text.size(); }
    void SkipSpace() {
        while (m_at < m_text.size() && IsSpace(m_text[m_at])) ++m_at;
    }

    // Line and column are counted from the start of the text only when something fails, so good
    // input pays nothing for them. The column counts bytes from 1. The result is always false, so
    // callers can return it directly.
    bool Syntax(const std::string& what) {
        size_t line = 1, lineStart = 0;
        const size_t upTo = std::min(m_at, m_text.size());
        for (size_t i = 0; i < upTo; ++i)
            if (m_text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        m_fault = "is not valid JSON: line " + std::to_string(line) + ", column " +
                  std::to_string(upTo - lineStart + 1) + ": " + what;
        return false;
    }
    bool Expected(const char* what) {
        if (AtEnd()) return Syntax(std::string("expected ") + what + ", found the end of the file");
        const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
        std::string found;
        // Visible ASCII is quoted as it stands; other bytes are given as a number, which keeps the
        // message readable.
        if (c >= 0x21 && c < 0x7f)
            found = std::string("'") + static_cast<char>(c) + "'";
        else
            found = "a byte " + std::to_string(c);
        return Syntax(std::string("expected ") + what + ", found " + found);
    }

    // The path through the open containers to the value being read.
    std::string Path() const {
        // The third companion's index reads as $.companions[2].index. The loop stops at m_depth
        // because m_levels still holds levels that have closed.
        std::string path = "$";
        for (size_t i = 0; i < m_depth; ++i) {
            const Level& level = m_levels[i];
            if (level.object) {
                path += '.';
                path += level.key;
            } else {
                path += '[';
                path += std::to_string(level.index);
                path += ']';
            }
        }
        return path;
    }

    // Expects space to be skipped already. The first character alone picks the rule, and on
    // success m_at stands just past the value.
    bool ParseValue() {
        switch (Peek()) {
            case '{':
            case '[':
                return ParseContainer(Peek() == '{');
            case '"':
                return ParseString(nullptr);
            case 't':
                return ParseWord("true");
            case 'f':
                return ParseWord("false");
            case 'n':
                return ParseWord("null");
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return ParseNumber();
                return Expected("a value");
        }
    }

    bool ParseWord(const char* word) {
        const size_t length = std::strlen(word);
        // What follows the word is not looked at here: in "truex" the x fails in the caller, which
        // expects a comma, a bracket or the end.
        if (m_text.compare(m_at, length, word) != 0) return Expected("a value");
        m_at += length;
        return true;
    }

    bool Digits() {
        if (!(Peek() >= '0' && Peek() <= '9')) return Expected("a digit");
        while (Peek() >= '0' && Peek() <= '9') ++m_at;
        return true;
    }

    bool ParseNumber() {
        if (Peek() == '-') ++m_at;
        // After a leading zero no more digits are taken, so 012 stops at the 1 and the caller
        // rejects it.
        if (Peek() == '0')
            ++m_at;
        else if (!Digits())
            return false;
        if (Peek() == '.') {
            ++m_at;
            if (!Digits()) return false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_at;
            if (Peek() == '+' || Peek() == '-') ++m_at;
            if (!Digits()) return false;
        }
        return true;
    }

    // Checks a string from its opening quote; with `name` set, also gives its
    // decoded text (a view of the file's own bytes when it has no escapes).
    bool ParseString(std::string_view* name) {
        const size_t start = ++m_at;
        bool escaped = false;
        for (;;) {
            if (AtEnd()) return Syntax("a string runs to the end of the file");
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') break;
            if (c < 0x20) return Syntax("a control character inside a string (write it as an escape)");
            if (c == '\\') {
                escaped = true;
                if (!ParseEscape()) return false;
            } else if (c < 0x80) {
                ++m_at;
            } else {
                const size_t length = Utf8Length(reinterpret_cast<const unsigned char*>(m_text.data()) + m_at,
                                                 m_text.size() - m_at);
                if (length == 0) return Syntax("a string that is not valid UTF-8");
                m_at += length;
            }
        }
        if (name) {
            if (escaped) {
                Level& level = m_levels[m_depth - 1];
                level.decoded.push_back(m_doc.DecodeString(static_cast<uint32_t>(start - 1)));
                *name = level.decoded.back();
            } else {
                *name = std::string_view(m_text).substr(start, m_at - start);
            }
        }
        ++m_at;  // the closing quote
        return true;
    }

    bool ParseEscape() {
        ++m_at;  // the backslash
        const char e = Peek();
        if (e != 'u') {
            // strchr also finds the terminating zero, so '\0' needs its own test.
            if (!std::strchr("\"\\/bfnrt", e) || e == '\0') return Syntax("an unknown escape in a string");
            ++m_at;
            return true;
        }
        // m_at stands on the u, so the u and four digits must fit before Hex4 reads them.
        const int code = m_at + 5 <= m_text.size() ? Hex4(m_text.data() + m_at + 1) : -1;
        if (code < 0) return Syntax("\\u needs four hex digits");
        m_at += 5;
        if (code >= 0xdc00 && code <= 0xdfff) return Syntax("a lone low surrogate in a \\u escape");
        if (code >= 0xd800 && code <= 0xdbff) {
            // The low half needs six bytes: a backslash, a u and four digits. A missing or
            // malformed one leaves `low` at -1, which the range test below rejects too.
            const bool pair = m_text.compare(m_at, 2, "\\u") == 0 && m_at + 6 <= m_text.size();
            const int low = pair ? Hex4(m_text.data() + m_at + 2) : -1;
            if (low < 0xdc00 || low > 0xdfff)
                return Syntax("a high surrogate in a \\u escape without its low half");
            m_at += 6;
        }
        return true;
    }

    bool ParseContainer(bool object) {
        // Tested before anything is opened, which bounds the recursion and keeps m_levels within
        // its reserved space; a reallocation would break the Level references held by outer calls.
        if (m_depth >= ContentDocument::kMaxNesting) {
            m_fault = Path() + ": nested deeper than " + std::to_string(ContentDocument::kMaxNesting) +
                      " levels; no content needs that";
            return false;
        }
        // The slot is claimed before the children are parsed, so a parent's number comes before
        // theirs. It is filled in when the container closes.
        const size_t ordinal = m_doc.m_extents.size();
        m_doc.m_extents.push_back({0, 0});
        if (m_levels.size() <= m_depth) m_levels.emplace_back();
        Level& level = m_levels[m_depth++];
        level.object = object;
        level.index = 0;
        level.key = {};
        level.names.clear();
        // Clearing a set keeps its buckets, and wiping them for every small
        // object after one large one would cost its size each time.
        if (!level.hashed.empty()) std::unordered_set<std::string_view>().swap(level.hashed);
        level.decoded.clear();
        ++m_at;  // the bracket
        SkipSpace();
        const char close = object ? '}' : ']';
        if (Peek() != close) {
            for (;;) {
                if (object && !ParseMember(level)) return false;
                if (!object && !ParseValue()) return false;
                SkipSpace();
                if (Peek() == close) break;
                if (Peek() != ',') return Expected(object ? "',' or '}'" : "',' or ']'");
                // After a comma the loop goes straight to another member or value, so a trailing
                // comma as in [1,] is an error.
                ++m_at;
                SkipSpace();
                ++level.index;
            }
        }
        // In [[1],{}] the outer array closes at offset 7 with 3 containers opened, and [1] closes
        // at 3 with 2. The second figure is the number that the next container after this one
        // gets.
        m_doc.m_extents[ordinal] = {static_cast<uint32_t>(m_at),
                                    static_cast<uint32_t>(m_doc.m_extents.size())};
        ++m_at;
        --m_depth;
        return true;
    }

    bool ParseMember(Level& level) {
        if (Peek() != '"') return Expected("a field name in quotes");
        std::string_view name;
        if (!ParseString(&name)) return false;
        // Set before the duplicate test so that Path can name the repeated field in the fault.
        level.key = name;
        if (!Remember(level, name)) {
            m_fault = Path() + ": field written twice";
            return false;
        }
        SkipSpace();
        if (Peek() != ':') return Expected("':'");
        ++m_at;
        SkipSpace();
        return ParseValue();
    }

    // False when the object already has a member of that name.
    static bool Remember(Level& level, std::string_view name) {
        // The first 15 names are only compared in turn. The 16th also copies the whole list into
        // the set, and since the list then stays at 16, later names go to the set alone. Small
        // objects thus pay for no hashing, and large ones avoid quadratic time.
        if (level.names.size() < kFewNames) {
            for (std::string_view seen : level.names)
                if (seen == name) return false;
            level.names.push_back(name);
            if (level.names.size() == kFewNames) level.hashed.insert(level.names.begin(), level.names.end());
            return true;
        }
        return level.hashed.insert(name).second;
    }

    ContentDocument& m_doc;
    const std::string& m_text;
    std::string& m_fault;
    size_t m_at = 0;
    std::vector<Level> m_levels;
    // How many levels are open; entries of m_levels from this index on are spare.
    size_t m_depth = 0;
};

// The text is moved into the document before parsing. What is recorded are offsets and not
// pointers, so the document can be moved afterwards without harm. `fault` is written only on
// failure.
std::optional<ContentDocument> ContentDocument::Parse(std::string text, std::string& fault) {
    ContentDocument document;
    document.m_text = std::move(text);
    if (!ContentParser(document, fault).Run()) return std::nullopt;
    return document;
}

// In checked text the first character settles the kind, except between the two sorts of number. A
// point or exponent makes a number Real even when its value is whole, as in 1.0 or 1e3.
ContentDocument::Kind ContentDocument::KindOf(Value v) const {
    switch (m_text[v.at]) {
        case 'n':
            return Kind::Null;
        case 't':
        case 'f':
            return Kind::Flag;
        case '"':
            return Kind::String;
        case '[':
            return Kind::Array;
        case '{':
            return Kind::Object;
        default:
            for (char c : NumberText(v))
                if (c == '.' || c == 'e' || c == 'E') return Kind::Real;
            return Kind::Integer;
    }
}

std::string_view ContentDocument::NumberText(Value v) const {
    size_t end = v.at;
    while (end < m_text.size() && IsNumberCharacter(m_text[end])) ++end;
    return std::string_view(m_text).substr(v.at, end - v.at);
}

std::optional<long long> ContentDocument::Integer(Value v) const {
    const std::string_view text = NumberText(v);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: 1.5 stops at the point and 1e3 at the e, so both give
    // nothing, as does a value too large for long long.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

double ContentDocument::Number(Value v) const {
    const std::string_view text = NumberText(v);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow and underflow with the same error and leaves `value` unchanged,
    // so the text itself has to tell them apart.
    if (ec == std::errc()) return value;
    // Out of range: too large, or so small it is zero. The decimal exponent
    // of the leading digit tells which.
    const bool negative = text.front() == '-';
    long long exponent = 0;
    const size_t e = text.find_first_of("eE");
    // `negative` doubles as the count of sign characters to skip: in -12.5e400 the e is at 5, so
    // this takes 4 characters from offset 1, "12.5".
    const std::string_view mantissa =
        text.substr(negative, e == std::string_view::npos ? text.npos : e - negative);
    if (e != std::string_view::npos) {
        // from_chars accepts a minus but no plus, so a plus is stepped over. An exponent too long
        // even for long long is replaced by an int limit of the same sign, which leaves room for
        // the sums below.
        const std::string_view digits = text.substr(e + 1 + (text[e + 1] == '+'));
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            exponent =
                digits.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    const size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    // 12e400 gives 400 + 2 = 402, hence infinity. 0.001e-400 has two zeros before its first digit,
    // so -400 - 2 = -402, hence zero. Comparing with "0" is enough because the parser allows no
    // other leading zero.
    if (whole != "0") {
        exponent += static_cast<long long>(whole.size());
    } else {
        const std::string_view fraction = point == std::string_view::npos ? "" : mantissa.substr(point + 1);
        const size_t firstDigit = fraction.find_first_not_of('0');
        exponent -=
            static_cast<long long>(firstDigit == std::string_view::npos ? fraction.size() : firstDigit);
    }
    if (exponent < 0) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

size_t ContentDocument::QuoteOrEscape(size_t at) const {
    while (m_text[at] != '"' && m_text[at] != '\\') ++at;  // a checked string ends in a quote
    return at;
}

std::string ContentDocument::Text(Value v) const {
    return DecodeString(v.at);
}

// `at` is the offset of the opening quote. Runs without escapes are copied in one piece, and the
// loop has no end test because a checked string has its closing quote.
std::string ContentDocument::DecodeString(uint32_t at) const {
    std::string out;
    size_t p = at + 1;
    for (;;) {
        const size_t stop = QuoteOrEscape(p);
        out.append(m_text, p, stop - p);
        p = stop;
        if (m_text[p] == '"') return out;
        const char e = m_text[p + 1];
        p += 2;
        switch (e) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t code = static_cast<uint32_t>(Hex4(m_text.data() + p));
                p += 4;
                if (code >= 0xd800 && code <= 0xdbff) {  // checked at parse: the low half follows
                    const auto low = static_cast<uint32_t>(Hex4(m_text.data() + p + 2));
                    code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
                    p += 6;
                }
                AppendUtf8(out, code);
                break;
            }
            default:  // " \ /
                out += e;
        }
    }
}

uint32_t ContentDocument::SkipSpace(uint32_t at) const {
    while (at < m_text.size() && IsSpace(m_text[at])) ++at;
    return at;
}

// Gives the offset just past the value. A container is passed in one step through its extent,
// however large it is, and `next` moves on to the number after its last descendant. Other values
// open no container, so they leave `next` alone.
uint32_t ContentDocument::End(Value v, uint32_t& next) const {
    const char c = m_text[v.at];
    if (c == '[' || c == '{') {
        const Extent& extent = m_extents[v.container];
        next = extent.after;
        return extent.close + 1;
    }
    if (c == '"') {
        size_t p = v.at + 1;
        for (;;) {
            p = QuoteOrEscape(p);
            if (m_text[p] == '"') return static_cast<uint32_t>(p + 1);
            p += 2;  // an escape; \uXXXX holds no quote or backslash
        }
    }
    if (c == 't' || c == 'n') return v.at + 4;
    if (c == 'f') return v.at + 5;
    return v.at + static_cast<uint32_t>(NumberText(v).size());
}

// The container must be an array or object, and the document must outlive the cursor. Numbers
// follow opening order, so the first container inside this one has the number right after its own.
ContentDocument::Cursor::Cursor(const ContentDocument& document, Value container)
    : m_document(document),
      m_object(document.m_text[container.at] == '{'),
      m_at(container.at + 1),
      m_next(container.container + 1) {}

bool ContentDocument::Cursor::Next() {
    const std::string& text = m_document.m_text;
    // Stepping over the current value is put off until the next call, so a caller that stops early
    // does not pay for it. After the last element, further calls end at the same bracket and
    // return false again.
    if (!m_first) m_at = m_document.End(m_current, m_next);
    m_at = m_document.SkipSpace(m_at);
    if (text[m_at] == ']' || text[m_at] == '}') return false;
    if (!m_first) m_at = m_document.SkipSpace(m_at + 1);  // the comma
    m_first = false;
    if (m_object) {
        m_key = m_at;
        uint32_t unused = 0;
        // A key is a string, so End ignores the container number given here and does not touch the
        // running count.
        m_at = m_document.SkipSpace(m_document.End({m_at, 0}, unused));
        m_at = m_document.SkipSpace(m_at + 1);  // the colon
    }
    // The value gets the next container number whether or not it is a container. In
    // {"a":1,"b":[2],"c":{}} both a and b carry 1; passing b raises the count to 2, which is c's
    // number.
    m_current = {m_at, m_next};
    return true;
}

// Decodes the name on every call. It is meaningful only on an object, after Next has returned
// true.
std::string ContentDocument::Cursor::Key() const {
    return m_document.DecodeString(m_key);
}

}  // namespace game
