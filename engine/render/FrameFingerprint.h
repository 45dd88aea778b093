#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <glm/vec2.hpp>
#include <string>
#include <type_traits>

namespace rv {

struct FrameScene;
class UiBatch;

// A 64-bit running hash of what a frame draws, eight bytes at a time: two
// frames with the same fingerprint would come out as the same picture.
class FrameFingerprint {
  public:
    void Add(const void* data, size_t bytes);
    // Plain values only: their bytes are all meaning, no padding.
    template <class T>
    void AddValue(const T& v) {
        static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T> ||
                      std::is_same_v<T, bool>);
        Add(&v, sizeof v);
    }
    void AddFloats(const float* values, size_t count) { Add(values, count * sizeof(float)); }
    void AddText(const std::string& text) {
        AddValue(text.size());
        Add(text.data(), text.size());
    }
    uint64_t Value() const;

  private:
    void Mix(uint64_t word);
    uint64_t m_state = 0x9e3779b97f4a7c15ull;
};

// The screen-space geometry of a frame on a surface of `size` pixels.
uint64_t FingerprintUi(const UiBatch& batch, glm::ivec2 size);
// Everything the cameras of a frame see: cameras, meshes and their looks,
// billboards, particles, the light and the environment.
uint64_t FingerprintScene(const FrameScene& scene);

}  // namespace rv
