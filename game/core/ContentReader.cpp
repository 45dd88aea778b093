#include "game/core/ContentReader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace game {
namespace {

std::string KindOf(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a flag";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a real number";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// A real of the content is a 32-bit float: 1e300 is finite as a double and
// infinite once stored.
bool FitsInFloat(double v) {
    return std::isfinite(v) && std::abs(v) <= static_cast<double>(FLT_MAX);
}

}  // namespace

ContentReader::ContentReader(std::string file, const nlohmann::json& document)
    : m_file(std::move(file)), m_document(document) {}

namespace {

// Builds the document from the parse events in one pass, with two checks
// the parser does not make. The parser would keep the last of two equal keys
// without a word, and content with a field written twice is almost always a
// mistake, so it is a fault. Nesting deeper than any content needs is
// refused before it can cost memory or stack. The check for a repeated key
// asks the object being built, so no key is kept twice, and the path of a
// fault is put together only when there is one.
class DocumentBuilder : public nlohmann::json_sax<nlohmann::json> {
  public:
    using json = nlohmann::json;

    explicit DocumentBuilder(json& root) : m_root(root) {}

    bool null() override { return Place(json(nullptr)); }
    bool boolean(bool v) override { return Place(json(v)); }
    bool number_integer(json::number_integer_t v) override { return Place(json(v)); }
    bool number_unsigned(json::number_unsigned_t v) override { return Place(json(v)); }
    bool number_float(json::number_float_t v, const json::string_t&) override { return Place(json(v)); }
    bool string(json::string_t& v) override { return Place(json(std::move(v))); }
    bool binary(json::binary_t& v) override { return Place(json(json::binary_t(std::move(v)))); }
    bool start_object(std::size_t) override { return Open(json::value_t::object); }
    bool start_array(std::size_t) override { return Open(json::value_t::array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(json::string_t& name) override {
        Level& top = m_stack.back();
        auto [it, added] = top.value->get_ref<json::object_t&>().try_emplace(name);
        if (!added) {
            m_fault = Path(m_stack.size() - 1) + "." + name + ": field written twice";
            return false;
        }
        top.key = &it->first;
        m_slot = &it->second;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // what() says where: "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
        m_fault = std::string("is not valid JSON: ") + e.what();
        return false;
    }

    const std::string& Fault() const { return m_fault; }

  private:
    struct Level {
        json* value;
        const std::string* key = nullptr;  // the member being read, inside the object itself
    };
    json* Put(json&& v) {
        if (m_stack.empty()) {
            m_root = std::move(v);
            return &m_root;
        }
        json& top = *m_stack.back().value;
        if (top.is_array()) {
            top.get_ref<json::array_t&>().push_back(std::move(v));
            return &top.get_ref<json::array_t&>().back();
        }
        *m_slot = std::move(v);
        return m_slot;
    }
    bool Place(json&& v) {
        Put(std::move(v));
        return true;
    }
    bool Open(json::value_t type) {
        json* value = Put(json(type));
        if (m_stack.size() >= ContentReader::kMaxNesting) {
            m_fault = Path(m_stack.size()) + ": nested deeper than " +
                      std::to_string(ContentReader::kMaxNesting) + " levels; no content needs that";
            return false;
        }
        m_stack.push_back({value});
        return true;
    }
    bool Close() {
        m_stack.pop_back();
        return true;
    }
    // The path through the first `levels` open containers to their current child.
    std::string Path(size_t levels) const {
        std::string path = "$";
        for (size_t i = 0; i < levels; ++i) {
            const Level& level = m_stack[i];
            if (level.value->is_array())
                path += "[" + std::to_string(level.value->size() - 1) + "]";
            else
                path += "." + (level.key ? *level.key : std::string());
        }
        return path;
    }

    json& m_root;
    std::vector<Level> m_stack;
    json* m_slot = nullptr;
    std::string m_fault;
};

}  // namespace

std::optional<nlohmann::json> ContentReader::ParseFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        error = path + ": is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::string text;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), size);
        text.resize(static_cast<size_t>(in.gcount()));
    }
    return ParseText(text, path, error);
}

std::optional<nlohmann::json> ContentReader::ParseText(std::string_view text, const std::string& file,
                                                       std::string& error) {
    nlohmann::json document;
    DocumentBuilder builder(document);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text, &builder);
    } catch (const nlohmann::json::exception& e) {
        error = file + ": is not valid JSON: " + e.what();
        return std::nullopt;
    }
    if (!parsed) {
        error = file + ": " + (builder.Fault().empty() ? "is not valid JSON" : builder.Fault());
        return std::nullopt;
    }
    return document;
}

void ContentReader::Fail(const std::string& path, const std::string& fault) {
    if (m_error.empty()) m_error = m_file + ": " + path + ": " + fault;
}

ContentReader::Object ContentReader::Root() {
    return Object(*this, &m_document, "$");
}

ContentReader::Object::Object(ContentReader& reader, const nlohmann::json* json, std::string path)
    : m_reader(reader), m_json(json), m_path(std::move(path)) {
    if (m_json && !m_json->is_object()) {
        m_reader.Fail(m_path, "expected an object, found " + KindOf(*m_json));
        m_json = nullptr;
    }
}

std::string ContentReader::Object::PathOf(const char* key) const {
    return m_path + "." + key;
}

void ContentReader::Object::Fail(const char* key, const std::string& fault) {
    m_reader.Fail(PathOf(key), fault);
}

const nlohmann::json* ContentReader::Object::Take(const char* key, bool required) {
    if (!m_json || !m_reader.ok()) return nullptr;
    m_seen.insert(key);
    auto it = m_json->find(key);
    if (it == m_json->end()) {
        if (required) m_reader.Fail(PathOf(key), "required field is missing");
        return nullptr;
    }
    return &*it;
}

#define RV_READ_INT(REQ)                                           \
    if (auto* j = Take(key, REQ)) {                                \
        if (!j->is_number_integer()) {                             \
            Fail(key, "expected an integer, found " + KindOf(*j)); \
        } else {                                                   \
            const long long v = j->get<long long>();               \
            if (v < INT_MIN || v > INT_MAX)                        \
                Fail(key, "integer out of the 32-bit range");      \
            else                                                   \
                out = static_cast<int>(v);                         \
        }                                                          \
    }

void ContentReader::Object::Required(const char* key, int& out) {
    RV_READ_INT(true)
}
void ContentReader::Object::Optional(const char* key, int& out) {
    RV_READ_INT(false)
}
#undef RV_READ_INT

#define RV_READ_REAL(REQ)                                        \
    if (auto* j = Take(key, REQ)) {                              \
        if (!j->is_number())                                     \
            Fail(key, "expected a number, found " + KindOf(*j)); \
        else if (!FitsInFloat(j->get<double>()))                 \
            Fail(key, "expected a finite number");               \
        else                                                     \
            out = j->get<float>();                               \
    }

void ContentReader::Object::Required(const char* key, float& out) {
    RV_READ_REAL(true)
}
void ContentReader::Object::Optional(const char* key, float& out) {
    RV_READ_REAL(false)
}
#undef RV_READ_REAL

#define RV_READ_FLAG(REQ)                                             \
    if (auto* j = Take(key, REQ)) {                                   \
        if (!j->is_boolean())                                         \
            Fail(key, "expected true or false, found " + KindOf(*j)); \
        else                                                          \
            out = j->get<bool>();                                     \
    }

void ContentReader::Object::Required(const char* key, bool& out) {
    RV_READ_FLAG(true)
}
void ContentReader::Object::Optional(const char* key, bool& out) {
    RV_READ_FLAG(false)
}
#undef RV_READ_FLAG

#define RV_READ_TEXT(REQ)                                        \
    if (auto* j = Take(key, REQ)) {                              \
        if (!j->is_string())                                     \
            Fail(key, "expected a string, found " + KindOf(*j)); \
        else                                                     \
            out = j->get<std::string>();                         \
    }

void ContentReader::Object::Required(const char* key, std::string& out) {
    RV_READ_TEXT(true)
}
void ContentReader::Object::Optional(const char* key, std::string& out) {
    RV_READ_TEXT(false)
}
#undef RV_READ_TEXT

namespace {
bool ReadVec3(const nlohmann::json& j, glm::vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        if (!j[i].is_number() || !FitsInFloat(j[i].get<double>())) return false;
        out[static_cast<int>(i)] = j[i].get<float>();
    }
    return true;
}
}  // namespace

void ContentReader::Object::Required(const char* key, glm::vec3& out) {
    if (auto* j = Take(key, true); j && !ReadVec3(*j, out)) Fail(key, "expected [x, y, z] of three numbers");
}
void ContentReader::Object::Optional(const char* key, glm::vec3& out) {
    if (auto* j = Take(key, false); j && !ReadVec3(*j, out)) Fail(key, "expected [x, y, z] of three numbers");
}

namespace {
bool ReadStrings(const nlohmann::json& j, std::vector<std::string>& out) {
    if (!j.is_array()) return false;
    std::vector<std::string> values;
    for (const auto& e : j) {
        if (!e.is_string()) return false;
        values.push_back(e.get<std::string>());
    }
    out = std::move(values);
    return true;
}
}  // namespace

void ContentReader::Object::Required(const char* key, std::vector<std::string>& out) {
    if (auto* j = Take(key, true); j && !ReadStrings(*j, out)) Fail(key, "expected an array of strings");
}
void ContentReader::Object::Optional(const char* key, std::vector<std::string>& out) {
    if (auto* j = Take(key, false); j && !ReadStrings(*j, out)) Fail(key, "expected an array of strings");
}

bool ContentReader::Object::ReadEnum(const char* key, const std::vector<std::string>& names, int& out,
                                     bool required) {
    auto* j = Take(key, required);
    if (!j) return false;
    if (!j->is_string()) {
        Fail(key, "expected a name, found " + KindOf(*j));
        return false;
    }
    const std::string name = j->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i) {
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

void ContentReader::Object::ReadArray(const char* key, bool required,
                                      const std::function<void(Object&, size_t)>& each) {
    auto* j = Take(key, required);
    if (!j) return;
    if (!j->is_array()) {
        Fail(key, "expected an array, found " + KindOf(*j));
        return;
    }
    for (size_t i = 0; i < j->size() && m_reader.ok(); ++i) {
        Object element(m_reader, &(*j)[i], PathOf(key) + "[" + std::to_string(i) + "]");
        if (!m_reader.ok()) return;
        each(element, i);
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
    auto* j = Take(key, required);
    if (!j) return;
    Object child(m_reader, j, PathOf(key));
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

void ContentReader::Object::CheckRange(const char* key, long long value, long long min, long long max) {
    if (value < min || value > max)
        Fail(key, "value " + std::to_string(value) + " is out of range [" + std::to_string(min) + ", " +
                      std::to_string(max) + "]");
}

void ContentReader::Object::Finish() {
    if (!m_json || !m_reader.ok()) return;
    for (auto it = m_json->begin(); it != m_json->end(); ++it) {
        if (!m_seen.count(it.key())) {
            m_reader.Fail(PathOf(it.key().c_str()), "unknown field");
            return;
        }
    }
}

}  // namespace game
