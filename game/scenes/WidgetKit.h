#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace rv {
class World;
}

namespace game::kit {

// The menus' look, in one place.
namespace palette {
inline constexpr glm::vec4 kNight{0.055f, 0.071f, 0.102f, 1.0f};
inline constexpr glm::vec4 kSteel{0.118f, 0.153f, 0.204f, 1.0f};
inline constexpr glm::vec4 kPanel{0.086f, 0.110f, 0.149f, 0.94f};
inline constexpr glm::vec4 kPanelEdge{0.231f, 0.290f, 0.373f, 1.0f};
inline constexpr glm::vec4 kAccent{0.953f, 0.612f, 0.071f, 1.0f};
inline constexpr glm::vec4 kAccentDark{0.647f, 0.384f, 0.024f, 1.0f};
inline constexpr glm::vec4 kField{0.035f, 0.047f, 0.071f, 1.0f};
inline constexpr glm::vec4 kText{0.937f, 0.949f, 0.965f, 1.0f};
inline constexpr glm::vec4 kMuted{0.580f, 0.635f, 0.710f, 1.0f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.62f};
}  // namespace palette

// The reference resolution every menu canvas is laid out in.
inline constexpr glm::vec2 kReferenceResolution{1280.0f, 720.0f};

// A screen-space root canvas scaled from the reference resolution.
rv::SceneObject& Canvas(rv::World& world, const std::string& name, int sortOrder);

// A widget child. The rectangle is placed by anchor point: `anchor` is a
// fraction of the parent (0,0 bottom left), the widget's pivot sits there
// offset by `position`, and it is `size` large.
rv::RectTransform& Widget(rv::SceneObject& parent, const std::string& name, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size);
// A widget child that fills its parent, less the insets.
rv::RectTransform& Filling(rv::SceneObject& parent, const std::string& name, float inset = 0.0f);

rv::Image& Paint(rv::SceneObject& object, const glm::vec4& color, const std::string& sprite = {});
rv::Text& Label(rv::SceneObject& object, const std::string& text, int fontSize,
                rv::TextAnchor alignment = rv::TextAnchor::MiddleCenter,
                const glm::vec4& color = palette::kText, bool bold = false);

// A button with a coloured face and a caption on its first child.
rv::Button& Button(rv::SceneObject& parent, const std::string& name, const std::string& caption,
                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   const glm::vec4& face = palette::kAccent);
// A one-line text input with its text and placeholder labels.
rv::InputField& TextInput(rv::SceneObject& parent, const std::string& name, const std::string& placeholder,
                          int characterLimit, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

}  // namespace game::kit
