/*
 * Gives each named picture a repeating texture on first request, falling back to a shared white
 * one.
 */
#include "engine/render/MaterialTextures.h"

namespace rv {

MaterialTextures::MaterialTextures(PictureRegistry& pictures)
    : m_pictures(pictures),
      m_white(GlTexture::Repeating(Bitmap(2, 2, {255, 255, 255, 255}))),
      m_revision(pictures.Revision()) {}

GLuint MaterialTextures::Get(std::string_view picture) {
    if (picture.empty()) return m_white.Id();
    // A changed registry drops every texture, so ids returned earlier must not be kept across a
    // revision.
    if (m_revision != m_pictures.Revision()) {
        m_textures.clear();
        m_revision = m_pictures.Revision();
    }
    if (auto it = m_textures.find(picture); it != m_textures.end())
        return it->second.Id() ? it->second.Id() : m_white.Id();
    const Picture* p = m_pictures.Find(picture);
    // Unknown names are stored as empty textures, sparing repeated registry searches.
    GlTexture texture = p ? GlTexture::Repeating(p->pixels) : GlTexture();
    auto it = m_textures.emplace(std::string(picture), std::move(texture)).first;
    return it->second.Id() ? it->second.Id() : m_white.Id();
}

}  // namespace rv
