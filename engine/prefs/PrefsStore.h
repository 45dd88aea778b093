#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rv {

// The three kinds a preference can hold. The numbers are stored in files.
enum class PrefKind : int { Int = 0, Real = 1, Text = 2 };

// Alternative i of the variant is PrefKind i.
using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
    PrefKind Kind() const { return static_cast<PrefKind>(value.index()); }
};

const char* KindName(PrefKind kind);  // "int", "real", "text"
// Text made safe for one tab-separated line: backslash, tab, newline and
// carriage return become \\, \t, \n and \r; every other control byte
// (NUL included) and DEL become \xNN.
std::string EscapeForLine(std::string_view text);
// One line's worth of a value: integers in decimal, reals in their shortest
// exact form, text escaped as above.
std::string FormatPrefValue(const PrefValue& value);

// a + b, held at the 32-bit limits instead of wrapping: a balance that runs
// past the top must not turn negative.
int32_t SaturatingAdd(int32_t a, int32_t b);

// The key-value preference store. A key that was never written reads as 0,
// 0.0 or the empty text. A key keeps the kind it was last written with;
// reading it as another kind gives that kind's default, with one warning per
// key. Every read sees every earlier write at once. Writes since the last
// Commit() are kept together: the game commits at the end of every frame, so
// what one frame changed is saved all together or not at all.
class PrefsStore {
  public:
    virtual ~PrefsStore() = default;

    int32_t GetInt(std::string_view key) const;
    float GetReal(std::string_view key) const;
    std::string GetText(std::string_view key) const;

    void SetInt(std::string_view key, int32_t value);
    // NaN has no place in a setting; it is stored as 0 with a warning.
    void SetReal(std::string_view key, float value);
    void SetText(std::string_view key, std::string_view value);

    // Adds a signed delta to the integer under `key` (0 when absent or of
    // another kind), stores the sum as an integer and returns it. There is no
    // bound other than the 32-bit range, where the sum saturates.
    virtual int32_t AddInt(std::string_view key, int32_t delta);

    // Every entry, sorted by key in byte order.
    virtual std::vector<PrefEntry> Entries() const = 0;

    // Saves every write since the last commit as one unit. False when they
    // could not be saved now; they are then kept and saved at a later commit.
    virtual bool Commit() { return true; }

    // Makes `key` this copy's own: once this copy writes it, its reads give
    // what this copy wrote, whatever another copy of the game writes to the
    // same file meanwhile. The file still gets every write and stays the
    // record. For what one copy hands from its menu to its mission, which a
    // second copy must not change under it. A store no other copy can open
    // needs nothing for it.
    virtual void KeepOwnCopy(std::string_view /*key*/) {}

    // Writes this copy has made (sets and adds), for a reader that keeps
    // what it read until this copy writes again; another copy's writes to
    // the same file are not counted.
    uint64_t WriteCount() const { return m_writeCount; }

  protected:
    void CountWrite() { ++m_writeCount; }
    virtual std::optional<PrefValue> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, PrefValue value) = 0;

  private:
    void WarnWrongKind(std::string_view key, const PrefValue& stored, PrefKind expected) const;
    mutable std::set<std::string, std::less<>> m_wrongKindWarned;
    uint64_t m_writeCount = 0;
};

}  // namespace rv
