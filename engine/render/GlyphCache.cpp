/*
 * Turns characters into white pictures in the shared atlas, with the measurements needed to place
 * them in a line. Get looks in the glyph map first, then has Font open the face at that size,
 * renders the character, crops it to its ink and stores the result. Fonts and glyphs are both kept
 * until the cache is destroyed, so each size and weight is opened once. A failed start or a font
 * that does not open clears m_ok, after which no font is handed out, though glyphs already made
 * can still be fetched.
 */
#include "engine/render/GlyphCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/runtime/Log.h"

namespace rv {
namespace {

const char* FontFile(bool bold) {
    return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

}  // namespace

GlyphCache::GlyphCache(TextureAtlas& atlas, std::string fontFolder)
    : m_atlas(atlas), m_folder(std::move(fontFolder)) {
    if (TTF_Init() != 0) {
        m_error = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    // Set before the file checks, so that the destructor shuts SDL_ttf down even when a font is
    // missing.
    m_ttfStarted = true;
    for (bool bold : {false, true}) {
        const auto path = std::filesystem::path(m_folder) / FontFile(bold);
        if (!std::filesystem::exists(path)) {
            m_error = path.string() + " is missing (install fonts-dejavu-core)";
            return;
        }
    }
    m_ok = true;
}

GlyphCache::~GlyphCache() {
    // Fonts have to be closed while SDL_ttf is still running.
    for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
    if (m_ttfStarted) TTF_Quit();
}

TTF_Font* GlyphCache::Font(int pixelSize, bool bold) {
    if (!m_ok) return nullptr;
    // Sizes outside the range share the font at its edge: 300 opens, and is kept as, 200.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    const std::string path = (std::filesystem::path(m_folder) / FontFile(bold)).string();
    // At 72 dpi a point is a pixel, so the size asked for is the em in pixels.
    TTF_Font* font = TTF_OpenFontDPI(path.c_str(), pixelSize, 72, 72);
    if (!font) {
        Log::Error(path + ": " + TTF_GetError());
        // One failure turns off all further font access, so the error is not logged again for
        // every character.
        m_ok = false;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_fonts.emplace(key, font);
    return font;
}

FontMetrics GlyphCache::Metrics(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

float GlyphCache::Kerning(int pixelSize, bool bold, char32_t previous, char32_t codepoint) {
    TTF_Font* font = Font(pixelSize, bold);
    // A previous character of 0 means there is none, as at the start of a line.
    if (!font || previous == 0) return 0.0f;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint));
}

const Glyph* GlyphCache::Get(int pixelSize, bool bold, char32_t codepoint) {
    // Clamped before the key is made, so that 300 and 200 find the same glyph instead of filling
    // the atlas twice.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const auto key = std::make_tuple(pixelSize, bold, codepoint);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return &it->second;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    if (!TTF_GlyphIsProvided32(font, codepoint)) {
        // A character the font lacks is drawn as an empty box (or '?' in a
        // font without one), so a name in any script keeps its length.
        constexpr char32_t kBox = U'\u25A1';
        // Ends the recursion: a missing character tries the box, a missing box tries '?', and a
        // missing '?' gives null.
        if (codepoint == U'?') return nullptr;
        const char32_t standIn = codepoint != kBox && TTF_GlyphIsProvided32(font, kBox) ? kBox : U'?';
        const Glyph* fallback = Get(pixelSize, bold, standIn);
        if (!fallback) return nullptr;
        return &m_glyphs.emplace(key, *fallback).first->second;
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance);
    Glyph glyph;
    glyph.advance = static_cast<float>(advance);

    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (surface) {
        // A fixed 32-bit format puts opacity in the top byte of each pixel, where alphaAt reads
        // it.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (argb && SDL_LockSurface(argb) == 0) {
            // Crop to the ink, which the atlas then stores white with its coverage as opacity.
            int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
            const auto alphaAt = [&](int x, int y) {
                // Rows are stepped by pitch in bytes, since a surface may pad them beyond its
                // width.
                const auto* row = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch);
                return static_cast<uint8_t>(row[x] >> 24);
            };
            for (int y = 0; y < argb->h; ++y)
                for (int x = 0; x < argb->w; ++x)
                    if (alphaAt(x, y) > 0) {
                        x0 = std::min(x0, x);
                        x1 = std::max(x1, x);
                        y0 = std::min(y0, y);
                        y1 = std::max(y1, y);
                    }
            // x1 is still -1 when no pixel has any opacity, as for a space; such a glyph keeps
            // only its advance. Otherwise both ends count: ink from column 3 to 9 is 7 pixels
            // wide.
            if (x1 >= x0) {
                Bitmap ink(x1 - x0 + 1, y1 - y0 + 1);
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x) ink.Set(x - x0, y - y0, {255, 255, 255, alphaAt(x, y)});
                if (auto region = m_atlas.Insert(ink)) {
                    glyph.hasInk = true;
                    glyph.region = *region;
                    // SDL_ttf starts the glyph's box left of the pen when the ink overhangs.
                    glyph.offset = {static_cast<float>(x0 + std::min(0, minx)), static_cast<float>(y0)};
                    glyph.size = {static_cast<float>(ink.Width()), static_cast<float>(ink.Height())};
                }
            }
            SDL_UnlockSurface(argb);
        }
        if (argb) SDL_FreeSurface(argb);
    }
    // Map entries do not move when others are added, so the returned pointer outlasts later calls.
    return &m_glyphs.emplace(key, glyph).first->second;
}

}  // namespace rv
