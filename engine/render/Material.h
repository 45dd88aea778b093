#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace rv {

// How a surface looks: a colour, optionally times a picture, lit by the
// scene's light unless unlit.
struct Material {
    glm::vec4 colour{1.0f};
    std::string texture;         // picture name; empty for colour only
    glm::vec2 tiling{1.0f};      // repeats of the picture across a face
    float tilesPerMetre = 0.0f;  // > 0: repeats follow the mesh size instead
    float specular = 0.2f;       // highlight strength
    float shininess = 24.0f;     // highlight tightness
    glm::vec3 emission{0.0f};    // light of its own, added after lighting
    bool unlit = false;
    bool transparent = false;  // blended over what is behind, drawn after opaque things

    static Material Coloured(glm::vec4 colour, float specular = 0.2f) {
        Material m;
        m.colour = colour;
        m.specular = specular;
        return m;
    }
    static Material Textured(std::string picture, glm::vec2 tiling = glm::vec2(1.0f),
                             glm::vec4 tint = glm::vec4(1.0f)) {
        Material m;
        m.texture = std::move(picture);
        m.tiling = tiling;
        m.colour = tint;
        return m;
    }
    // A metal surface: darker, with a strong tight highlight.
    static Material Metal(glm::vec4 colour) {
        Material m;
        m.colour = colour;
        m.specular = 0.9f;
        m.shininess = 64.0f;
        return m;
    }
};

}  // namespace rv
