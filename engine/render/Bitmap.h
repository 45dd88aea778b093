#pragma once
#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace rv {

// An RGBA picture in memory, 8 bits per channel, straight (not premultiplied)
// opacity, rows from the top.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width == 0 || m_height == 0; }
    const uint8_t* Data() const { return m_pixels.data(); }
    uint8_t* Data() { return m_pixels.data(); }
    size_t ByteSize() const { return m_pixels.size(); }

    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 colour);
    // Copies `source` with its top-left corner at (x, y), clipped to this bitmap.
    void Paste(const Bitmap& source, int x, int y);
    // Nearest-pixel copy at a new size; for thumbnails and tests.
    Bitmap Resized(int width, int height) const;
    // Turns every pixel to `colour`, keeping its opacity scaled by the colour's.
    void Tint(glm::vec4 colour);
    void FlipVertically();

  private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace rv
