/*
 * Stores a picture as one packed byte array, four bytes per pixel, row after row, so pixel (x, y)
 * starts at byte (y * width + x) * 4. Single-pixel reads and writes test their bounds first: a
 * read outside gives transparent black and a write outside does nothing. Pasting and flipping move
 * whole rows with memcpy instead, and resizing goes pixel by pixel through the checked calls.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace rv {

// Negative sizes become 0, and both factors are widened to size_t before multiplying, so a large
// picture does not overflow int.
Bitmap::Bitmap(int width, int height, glm::u8vec4 fill)
    : m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4) {
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

glm::u8vec4 Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, glm::u8vec4 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(m_width, x + source.m_width), y1 = std::min(m_height, y + source.m_height);
    // A source wholly to the left or right would give a negative width, which turns into a huge
    // byte count in the cast below. A vertical miss needs no test, since the row loop then runs
    // zero times.
    if (x1 <= x0) return;
    for (int row = y0; row < y1; ++row) {
        const uint8_t* from =
            &source.m_pixels[(static_cast<size_t>(row - y) * source.m_width + (x0 - x)) * 4];
        uint8_t* to = &m_pixels[(static_cast<size_t>(row) * m_width + x0) * 4];
        std::memcpy(to, from, static_cast<size_t>(x1 - x0) * 4);
    }
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap out(width, height);
    if (Empty()) return out;
    // Integer division picks the source pixel: going from 4 columns to 2, column 1 reads source
    // column 1 * 4 / 2 = 2.
    for (int y = 0; y < out.m_height; ++y)
        for (int x = 0; x < out.m_width; ++x)
            out.Set(x, y, At(x * m_width / out.m_width, y * m_height / out.m_height));
    return out;
}

void Bitmap::Tint(glm::vec4 colour) {
    const auto channel = [](float v) {
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = channel(colour.r);
        m_pixels[i + 1] = channel(colour.g);
        m_pixels[i + 2] = channel(colour.b);
        // Adding 0.5 rounds to the nearest step: opacity 255 under a colour opacity of 0.5 gives
        // 127.5 + 0.5 = 128.
        m_pixels[i + 3] = static_cast<uint8_t>(m_pixels[i + 3] * std::clamp(colour.a, 0.0f, 1.0f) + 0.5f);
    }
}

void Bitmap::FlipVertically() {
    const size_t stride = static_cast<size_t>(m_width) * 4;
    std::vector<uint8_t> row(stride);
    // Stops at half the height, or the rows would be swapped back; with an odd height the middle
    // row stays put.
    for (int y = 0; y < m_height / 2; ++y) {
        uint8_t* a = &m_pixels[y * stride];
        uint8_t* b = &m_pixels[(m_height - 1 - y) * stride];
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

}  // namespace rv
