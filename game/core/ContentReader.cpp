#include "game/core/ContentReader.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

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

}  // namespace

ContentReader::ContentReader(std::string file, const nlohmann::json& document)
    : m_file(std::move(file)), m_document(document) {}

namespace {

// The JSON parser keeps the last of two equal keys without a word; content
// with a field written twice is almost always a mistake, so it is a fault.
// Follows the parse events to name the path of the first repeated field.
class RepeatedFieldFinder {
  public:
    bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                m_stack.push_back({event == Event::array_start, ChildPath(), 0, {}, {}});
                break;
            case Event::key: {
                Frame& top = m_stack.back();
                top.key = parsed.get<std::string>();
                if (!top.keys.insert(top.key).second && m_repeated.empty())
                    m_repeated = top.path + "." + top.key;
                break;
            }
            case Event::object_end:
            case Event::array_end:
                m_stack.pop_back();
                ElementDone();
                break;
            case Event::value:
                ElementDone();
                break;
        }
        return true;
    }
    const std::string& Repeated() const { return m_repeated; }

  private:
    struct Frame {
        bool array;
        std::string path;
        size_t index;
        std::string key;
        std::set<std::string> keys;
    };
    std::string ChildPath() const {
        if (m_stack.empty()) return "$";
        const Frame& top = m_stack.back();
        return top.array ? top.path + "[" + std::to_string(top.index) + "]" : top.path + "." + top.key;
    }
    void ElementDone() {
        if (!m_stack.empty() && m_stack.back().array) ++m_stack.back().index;
    }
    std::vector<Frame> m_stack;
    std::string m_repeated;
};

}  // namespace

std::optional<nlohmann::json> ContentReader::ParseFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    RepeatedFieldFinder finder;
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text.str(), std::ref(finder));
    } catch (const nlohmann::json::exception& e) {
        // what() says where: "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
        error = path + ": is not valid JSON: " + e.what();
        return std::nullopt;
    }
    if (!finder.Repeated().empty()) {
        error = path + ": " + finder.Repeated() + ": field written twice";
        return std::nullopt;
    }
    return parsed;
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
        else if (!std::isfinite(j->get<double>()))               \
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
        if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) return false;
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
