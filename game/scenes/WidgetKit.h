#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Align.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/WidgetRect.h"

namespace rv {
class World;
}

namespace game::kit {

// The menus' look, in one place: colours and the generated pictures.
// Anchor points of a widget's parent: x from the left, y from the bottom.
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kRight{1.0f, 0.5f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};

namespace palette {
inline constexpr glm::vec4 kWhite{1.0f};
inline constexpr glm::vec4 kNight{0.055f, 0.071f, 0.102f, 1.0f};
inline constexpr glm::vec4 kAccent{0.953f, 0.612f, 0.071f, 1.0f};
inline constexpr glm::vec4 kText{0.937f, 0.949f, 0.965f, 1.0f};
inline constexpr glm::vec4 kMuted{0.600f, 0.655f, 0.725f, 1.0f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.62f};
}  // namespace palette

namespace pictures {
inline constexpr const char* kPanel = "spr_Panel";
inline constexpr const char* kHeader = "spr_Panel_Header";
inline constexpr const char* kButton = "spr_Button";
inline constexpr const char* kButtonGrey = "spr_Button_Grey";
inline constexpr const char* kButtonGreen = "spr_Button_Green";
inline constexpr const char* kButtonBlue = "spr_Button_Blue";
inline constexpr const char* kButtonGold = "spr_Button_Gold";
inline constexpr const char* kButtonPurple = "spr_Button_Purple";
inline constexpr const char* kPanelLight = "spr_Panel_Light";
inline constexpr const char* kBarBack = "spr_Bar_Back";
inline constexpr const char* kBarFill = "spr_Bar_Fill";
inline constexpr const char* kCoin = "spr_Coin";
inline constexpr const char* kMenuBackground = "spr_MenuBG_";  // 0, 1, 2
inline constexpr const char* kUiBackground = "spr_UIBG";
inline constexpr const char* kCompanionBackground = "spr_bgCampanion";
}  // namespace pictures

// The reference resolution every menu canvas is laid out in.
inline constexpr glm::vec2 kReferenceResolution{1280.0f, 720.0f};

// A screen-space root canvas scaled from the reference resolution.
rv::SceneObject& Canvas(rv::World& world, const std::string& name, int sortOrder);

// A widget child. The rectangle is placed by anchor point: `anchor` is a
// fraction of the parent (0,0 bottom left), the widget's placementPoint sits there
// offset by `position`, and it is `size` large.
rv::WidgetRect& Widget(rv::SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size);
// A widget child that fills its parent, less the insets.
rv::WidgetRect& Filling(rv::SceneObject& parent, const std::string& name, float inset = 0.0f);

// A plain coloured rectangle, or a picture tinted by the colour.
rv::Image& Paint(rv::SceneObject& object, const glm::vec4& color, const std::string& sprite = {});
// A nine-sliced picture: corners kept, edges stretched.
rv::Image& Frame(rv::SceneObject& object, const std::string& sprite,
                 const glm::vec4& color = palette::kWhite);
rv::Text& Label(rv::SceneObject& object, const std::string& text, int fontSize,
                rv::Align alignment = rv::Align::Center, const glm::vec4& color = palette::kText,
                bool bold = false);

// Large bold text over a soft drop shadow, readable on any background.
rv::Text& Headline(rv::SceneObject& parent, const std::string& name, const std::string& text, int fontSize,
                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size, rv::Align alignment,
                   const glm::vec4& color = palette::kAccent);

// A button with a sliced face and a caption on its first child.
rv::Button& Button(rv::SceneObject& parent, const std::string& name, const std::string& caption,
                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   const std::string& face = pictures::kButton);
// A one-line text input with its text and placeholder labels.
rv::TextEntry& TextInput(rv::SceneObject& parent, const std::string& name, const std::string& placeholder,
                         int maxLength, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

}  // namespace game::kit
