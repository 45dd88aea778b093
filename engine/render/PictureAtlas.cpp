/*
 * Turns a picture's name into a place in the texture atlas. The first Get of a name fetches the
 * pixels from the registry, shrinks them if they are too big and inserts them; later calls are a
 * map lookup. Failures are remembered as well, and both memories last until a Get sees that the
 * registry's revision has changed.
 */
#include "engine/render/PictureAtlas.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace rv {

PictureAtlas::PictureAtlas(PictureRegistry& pictures, TextureAtlas& atlas)
    : m_pictures(pictures), m_atlas(atlas), m_revision(pictures.Revision()) {}

// The pointer leads into m_placed, whose nodes stay put while others are added; it is good until a
// Get finds a new revision and clears the map.
const AtlasPicture* PictureAtlas::Get(std::string_view name) {
    if (m_pictures.Revision() != m_revision) {
        // A picture was replaced: place pictures again as they are drawn. The
        // old places stay taken, which is fine for the rare reload.
        m_placed.clear();
        m_missing.clear();
        m_revision = m_pictures.Revision();
    }
    if (auto it = m_placed.find(name); it != m_placed.end()) return &it->second;
    if (m_missing.find(name) != m_missing.end()) return nullptr;
    const Picture* picture = m_pictures.Find(name);
    if (!picture) {
        m_missing.emplace(std::string(name), true);
        return nullptr;
    }
    const Bitmap* pixels = &picture->pixels;
    Bitmap shrunk;
    glm::ivec4 border = picture->border;
    const int limit = m_atlas.LargestPicture() - 8;
    if (pixels->Width() > limit || pixels->Height() > limit) {
        // One factor keeps the proportions: with a limit of 1000, a 2000 by 500 picture gets f =
        // 0.5 and becomes 1000 by 250. A border of 9 becomes 4, its fraction cut off.
        const float f =
            static_cast<float>(limit) / static_cast<float>(std::max(pixels->Width(), pixels->Height()));
        shrunk = pixels->Resized(std::max(1, static_cast<int>(pixels->Width() * f)),
                                 std::max(1, static_cast<int>(pixels->Height() * f)));
        border = glm::ivec4(glm::vec4(border) * f);
        Log::Warning("picture '" + picture->name + "' is larger than the atlas takes; drawn smaller");
        pixels = &shrunk;
    }
    auto region = m_atlas.Insert(*pixels);
    if (!region) {
        Log::Error("the picture atlas is full; '" + picture->name + "' is not drawn");
        m_missing.emplace(std::string(name), true);
        return nullptr;
    }
    // Still the full picture's size, even when a shrunk copy went into the atlas.
    const glm::ivec2 size(picture->pixels.Width(), picture->pixels.Height());
    auto it = m_placed.emplace(std::string(name), AtlasPicture{*region, size, border}).first;
    return &it->second;
}

const AtlasPicture& PictureAtlas::White() {
    if (!m_hasWhite) {
        auto region = m_atlas.Insert(Bitmap(4, 4, {255, 255, 255, 255}));
        if (region) {
            // Sample the middle only, so filtering at any size stays pure white.
            const glm::vec2 s = 1.0f / glm::vec2(m_atlas.PageExtent(region->page));
            region->uv = {(region->rect.x + 1.5f) * s.x, (region->rect.y + 1.5f) * s.y,
                          (region->rect.x + 2.5f) * s.x, (region->rect.y + 2.5f) * s.y};
            m_white = {*region, {4, 4}, glm::ivec4(0)};
        }
        // Set even after a failed insert, so the square is tried once and m_white then keeps its
        // defaults.
        m_hasWhite = true;
    }
    return m_white;
}

}  // namespace rv
