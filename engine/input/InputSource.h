#pragma once
#include <cstdint>

namespace rv {

// Who is holding a control: one key, one mouse button, one gamepad button or
// stick, one finger, or a script. A control is held while any source holds
// it, so letting go of one key never releases what another still holds.
using InputSource = uint64_t;

enum class SourceKind : uint8_t { Key = 1, MouseButton, MouseWheel, Gamepad, Touch, Script, Sensor };

constexpr InputSource MakeSource(SourceKind kind, uint32_t device, uint32_t code) {
    return (static_cast<uint64_t>(kind) << 56) | (static_cast<uint64_t>(device & 0xFFFFFFu) << 32) | code;
}
constexpr SourceKind KindOf(InputSource source) {
    return static_cast<SourceKind>(source >> 56);
}
constexpr uint32_t DeviceOf(InputSource source) {
    return static_cast<uint32_t>((source >> 32) & 0xFFFFFFu);
}

}  // namespace rv
