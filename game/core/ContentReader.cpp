/*
 * Reads typed fields out of a parsed content document and reports the first fault with its file
 * and JSON path. Root gives an Object that lists its members; each Required or Optional call looks
 * one up through Take, checks its kind and only then writes the result. Arrays and nested objects
 * are handed to callbacks as child Objects, and Finish afterwards refuses members nobody asked
 * for. All Objects share the reader's error: once it is set, further reads do nothing, so callers
 * can read many fields in a row and test ok() at the end.
 */
#include "game/core/ContentReader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/RegularFile.h"

namespace game {
namespace {

using Kind = ContentDocument::Kind;
using Value = ContentDocument::Value;

// Worded to follow "found " in the fault messages.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Flag:
            return "a flag";
        case Kind::Integer:
            return "an integer";
        case Kind::Real:
            return "a real number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    return "something else";
}

// A whole number is welcome where a real is expected, so content may write 2 for 2.0.
bool IsNumber(Kind kind) {
    return kind == Kind::Integer || kind == Kind::Real;
}

// A real of the content is a 32-bit float: 1e300 is finite as a double and
// infinite once stored.
bool FitsInFloat(double v) {
    return std::isfinite(v) && std::abs(v) <= static_cast<double>(FLT_MAX);
}

}  // namespace

// The document is borrowed, not copied, and must outlive this reader.
ContentReader::ContentReader(std::string file, const ContentDocument& document)
    : m_file(std::move(file)), m_document(&document) {}

// The value is written out as text and parsed again, so both constructors read through the same
// kind of document.
ContentReader::ContentReader(std::string file, const nlohmann::json& document) : m_file(std::move(file)) {
    std::string fault;
    m_owned = ContentDocument::Parse(document.dump(), fault);
    if (!m_owned) {
        m_owned = ContentDocument::Parse("null", fault);
        Fail("$", fault);
    }
    // Points into this reader's own m_owned, so it is set only once that has its final value.
    m_document = &*m_owned;
}

// `error` is written only on failure and begins with the path. Faults of opening or reading the
// file are reported before any parsing starts.
std::optional<ContentDocument> ContentReader::ParseFile(const std::string& path, std::string& error) {
    rv::RegularFileFault fault;
    std::optional<std::string> text = rv::ReadRegularFile(path, kLargestFile, fault);
    if (!text) {
        error = path + ": ";
        error += fault.missing ? std::string_view("cannot be opened") : std::string_view(fault.text);
        return std::nullopt;
    }
    std::string parseFault;
    std::optional<ContentDocument> document = ContentDocument::Parse(std::move(*text), parseFault);
    if (!document) error = path + ": " + parseFault;
    return document;
}

std::optional<ContentDocument> ContentReader::ParseText(std::string_view text, const std::string& file,
                                                        std::string& error) {
    std::string fault;
    std::optional<ContentDocument> document = ContentDocument::Parse(std::string(text), fault);
    if (!document) error = file + ": " + fault;
    return document;
}

void ContentReader::Fail(const std::string& path, const std::string& fault) {
    // The first fault wins. Later ones are often just its consequences, and callers may go on
    // reading after it.
    if (m_error.empty()) m_error = m_file + ": " + path + ": " + fault;
}

ContentReader::Object ContentReader::Root() {
    // After a fault the root has no members. Each call builds a new Object with its own read
    // marks.
    return Object(*this, ok() ? std::optional<Value>(m_document->Root()) : std::nullopt);
}

// The parent and key are kept as pointers for building paths, so both must outlive this object.
// ReadArray and ReadObject ensure it by keeping the child local to the call.
ContentReader::Object::Object(ContentReader& reader, std::optional<Value> value, const Object* parent,
                              const char* key, std::optional<size_t> index)
    : m_reader(reader), m_parent(parent), m_key(key), m_index(index) {
    if (!value || !m_reader.ok()) return;
    const Kind kind = Document().KindOf(*value);
    if (kind != Kind::Object) {
        m_reader.Fail(Path(), std::string("expected an object, found ") + KindName(kind));
        return;
    }
    // Only the names are decoded here; each value stays a position in the document until a field
    // is read.
    ContentDocument::Cursor member(Document(), *value);
    while (member.Next()) m_members.push_back({member.Key(), member.Current()});
}

// Built by walking up the parents, and only when a path is asked for. The price in the second
// element of the root's items gives "$", then "$.items[1]", then "$.items[1].price".
std::string ContentReader::Object::Path() const {
    if (!m_parent) return "$";
    std::string path = m_parent->PathOf(m_key);
    if (m_index) path += "[" + std::to_string(*m_index) + "]";
    return path;
}

std::string ContentReader::Object::PathOf(const char* key) const {
    return Path() + "." + key;
}

void ContentReader::Object::Fail(const char* key, const std::string& fault) {
    m_reader.Fail(PathOf(key), fault);
}

// Every typed read goes through here. Nothing comes back after an earlier fault or for an absent
// field, and the callers then leave `out` alone; that is how an optional field keeps its default.
std::optional<Value> ContentReader::Object::Take(const char* key, bool required) {
    if (!m_reader.ok()) return std::nullopt;
    for (Member& m : m_members) {
        if (m.key == key) {
            // Marked before the kind is checked: the field is known, whatever its value turns out
            // to be.
            m.read = true;
            return m.value;
        }
    }
    if (required) m_reader.Fail(PathOf(key), "required field is missing");
    return std::nullopt;
}

void ContentReader::Object::Required(const char* key, int& out) {
    ReadInt(key, true, out);
}
void ContentReader::Object::Optional(const char* key, int& out) {
    ReadInt(key, false, out);
}

// A real number is refused rather than rounded.
void ContentReader::Object::ReadInt(const char* key, bool required, int& out) {
    const std::optional<Value> v = Take(key, required);
    if (!v) return;
    const Kind kind = Document().KindOf(*v);
    if (kind != Kind::Integer) {
        Fail(key, std::string("expected an integer, found ") + KindName(kind));
        return;
    }
    const std::optional<long long> n = Document().Integer(*v);
    // An integer too long for 64 bits arrives as nothing, so that is tested before the value.
    // 3000000000 does fit in 64 bits but is above INT_MAX, and fails on the range.
    if (!n || *n < INT_MIN || *n > INT_MAX)
        Fail(key, "integer out of the 32-bit range");
    else
        out = static_cast<int>(*n);
}

void ContentReader::Object::Required(const char* key, float& out) {
    ReadReal(key, true, out);
}
void ContentReader::Object::Optional(const char* key, float& out) {
    ReadReal(key, false, out);
}

void ContentReader::Object::ReadReal(const char* key, bool required, float& out) {
    const std::optional<Value> v = Take(key, required);
    if (!v) return;
    const Kind kind = Document().KindOf(*v);
    if (!IsNumber(kind)) {
        Fail(key, std::string("expected a number, found ") + KindName(kind));
        return;
    }
    // Checked as a double before narrowing: 1e39 is an ordinary double but beyond the largest
    // float.
    const double n = Document().Number(*v);
    if (!FitsInFloat(n))
        Fail(key, "expected a finite number");
    else
        out = static_cast<float>(n);
}

void ContentReader::Object::Required(const char* key, bool& out) {
    ReadFlag(key, true, out);
}
void ContentReader::Object::Optional(const char* key, bool& out) {
    ReadFlag(key, false, out);
}

void ContentReader::Object::ReadFlag(const char* key, bool required, bool& out) {
    const std::optional<Value> v = Take(key, required);
    if (!v) return;
    const Kind kind = Document().KindOf(*v);
    // The numbers 0 and 1 are not accepted as flags.
    if (kind != Kind::Flag)
        Fail(key, std::string("expected true or false, found ") + KindName(kind));
    else
        out = Document().Flag(*v);
}

void ContentReader::Object::Required(const char* key, std::string& out) {
    ReadText(key, true, out);
}
void ContentReader::Object::Optional(const char* key, std::string& out) {
    ReadText(key, false, out);
}

void ContentReader::Object::ReadText(const char* key, bool required, std::string& out) {
    const std::optional<Value> v = Take(key, required);
    if (!v) return;
    const Kind kind = Document().KindOf(*v);
    if (kind != Kind::String)
        Fail(key, std::string("expected a string, found ") + KindName(kind));
    else
        out = Document().Text(*v);
}

namespace {
bool ReadVec3(const ContentDocument& document, Value v, glm::vec3& out) {
    if (document.KindOf(v) != Kind::Array) return false;
    // Collected apart from `out`, so a bad component leaves the caller's vector as it was.
    glm::vec3 read(0.0f);
    int n = 0;
    for (ContentDocument::Cursor e(document, v); e.Next(); ++n) {
        // A fourth element is refused here, before read[n] could go past z; the count after the
        // loop catches arrays that are too short.
        if (n == 3 || !IsNumber(document.KindOf(e.Current()))) return false;
        const double component = document.Number(e.Current());
        if (!FitsInFloat(component)) return false;
        read[n] = static_cast<float>(component);
    }
    if (n != 3) return false;
    out = read;
    return true;
}
}  // namespace

void ContentReader::Object::Required(const char* key, glm::vec3& out) {
    // `v` is tested first: when Take found nothing, a missing field has already been reported and
    // there is no value to read.
    if (auto v = Take(key, true); v && !ReadVec3(Document(), *v, out))
        Fail(key, "expected [x, y, z] of three numbers");
}
void ContentReader::Object::Optional(const char* key, glm::vec3& out) {
    if (auto v = Take(key, false); v && !ReadVec3(Document(), *v, out))
        Fail(key, "expected [x, y, z] of three numbers");
}

namespace {
// An empty array is valid and replaces whatever `out` held; on a fault `out` is untouched.
bool ReadStrings(const ContentDocument& document, Value v, std::vector<std::string>& out) {
    if (document.KindOf(v) != Kind::Array) return false;
    std::vector<std::string> values;
    for (ContentDocument::Cursor e(document, v); e.Next();) {
        if (document.KindOf(e.Current()) != Kind::String) return false;
        values.push_back(document.Text(e.Current()));
    }
    out = std::move(values);
    return true;
}
}  // namespace

void ContentReader::Object::Required(const char* key, std::vector<std::string>& out) {
    if (auto v = Take(key, true); v && !ReadStrings(Document(), *v, out))
        Fail(key, "expected an array of strings");
}
void ContentReader::Object::Optional(const char* key, std::vector<std::string>& out) {
    if (auto v = Take(key, false); v && !ReadStrings(Document(), *v, out))
        Fail(key, "expected an array of strings");
}

// The position of the name in `names` becomes the result, so the list must follow the enum's
// values. True means `out` was set; false covers both an absent optional field and a fault.
bool ContentReader::Object::ReadEnum(const char* key, const std::vector<std::string>& names, int& out,
                                     bool required) {
    const std::optional<Value> v = Take(key, required);
    if (!v) return false;
    const Kind kind = Document().KindOf(*v);
    if (kind != Kind::String) {
        Fail(key, std::string("expected a name, found ") + KindName(kind));
        return false;
    }
    const std::string name = Document().Text(*v);
    for (size_t i = 0; i < names.size(); ++i) {
        // An empty entry marks a value without a name, which content cannot select. It still takes
        // up a position, so the later indices stay right.
        if (!names[i].empty() && names[i] == name) {
            out = static_cast<int>(i);
            return true;
        }
    }
    std::string known;
    for (const auto& n : names)
        if (!n.empty()) known += (known.empty() ? "" : ", ") + n;
    Fail(key, "unknown value '" + name + "' (one of: " + known + ")");
    return false;
}

// Only peeks: the field is not marked as read and no fault is raised, so it must still be read for
// Finish to accept it. An absent field and one that is not an array both count as 0.
size_t ContentReader::Object::CountOf(const char* key) const {
    for (const Member& m : m_members) {
        if (m.key != key) continue;
        if (Document().KindOf(m.value) != Kind::Array) return 0;
        size_t count = 0;
        for (ContentDocument::Cursor e(Document(), m.value); e.Next();) ++count;
        return count;
    }
    return 0;
}

void ContentReader::Object::ReadArray(const char* key, bool required,
                                      const std::function<void(Object&, size_t)>& each) {
    const std::optional<Value> v = Take(key, required);
    if (!v) return;
    const Kind kind = Document().KindOf(*v);
    if (kind != Kind::Array) {
        Fail(key, std::string("expected an array, found ") + KindName(kind));
        return;
    }
    size_t i = 0;
    // ok() is tested before stepping on, so a fault in one element ends the loop.
    for (ContentDocument::Cursor e(Document(), *v); m_reader.ok() && e.Next(); ++i) {
        Object element(m_reader, e.Current(), this, key, i);
        // The constructor fails on an element that is not an object; the callback must not see it.
        if (!m_reader.ok()) return;
        each(element, i);
        // Runs after the callback, when every field it knows has been taken.
        element.Finish();
    }
}

void ContentReader::Object::RequiredArray(const char* key, const std::function<void(Object&, size_t)>& each) {
    ReadArray(key, true, each);
}
void ContentReader::Object::OptionalArray(const char* key, const std::function<void(Object&, size_t)>& each) {
    ReadArray(key, false, each);
}

void ContentReader::Object::ReadObject(const char* key, bool required,
                                       const std::function<void(Object&)>& read) {
    const std::optional<Value> v = Take(key, required);
    if (!v) return;
    // Has no index, so its path is the parent's path and the key alone.
    Object child(m_reader, v, this, key);
    if (!m_reader.ok()) return;
    read(child);
    child.Finish();
}

void ContentReader::Object::RequiredObject(const char* key, const std::function<void(Object&)>& read) {
    ReadObject(key, true, read);
}
void ContentReader::Object::OptionalObject(const char* key, const std::function<void(Object&)>& read) {
    ReadObject(key, false, read);
}

// Both ends are allowed. The caller passes the value it has already read; the key serves only for
// the path.
void ContentReader::Object::CheckRange(const char* key, long long value, long long min, long long max) {
    if (value < min || value > max)
        Fail(key, "value " + std::to_string(value) + " is out of range [" + std::to_string(min) + ", " +
                      std::to_string(max) + "]");
}

// Skipped after a fault, since reads that did nothing leave members unmarked and would make known
// fields look unknown. Child objects are finished by ReadArray and ReadObject; neither does so for
// the object from Root.
void ContentReader::Object::Finish() {
    if (!m_reader.ok()) return;
    for (const Member& m : m_members) {
        if (!m.read) {
            m_reader.Fail(PathOf(m.key.c_str()), "unknown field");
            return;
        }
    }
}

}  // namespace game
