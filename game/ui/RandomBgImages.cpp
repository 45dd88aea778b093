/*
 * Switches the menu between its backgrounds and shows the character figure only with the lobby
 * picture. The first frame records the figure's place and picks one lobby picture; later calls to
 * SetLobbyBg reuse both, so returning to the lobby looks the same each time.
 */
#include "game/ui/RandomBgImages.h"

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/WidgetRect.h"

namespace game {

namespace {

// The figure is a widget on the menu canvas, or a plain object in front of a
// camera; either way its place is what it is moved back to.
glm::vec3 PlaceOf(const rv::SceneObject& figure) {
    // A widget's x and y come from its anchored position but its z from the object, and PutBack
    // writes them back the same way.
    if (const auto* rect = figure.Get<rv::WidgetRect>())
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, figure.localPosition.z};
    return figure.localPosition;
}

void PutBack(rv::SceneObject& figure, const glm::vec3& place) {
    if (auto* rect = figure.Get<rv::WidgetRect>()) {
        rect->anchoredPosition = {place.x, place.y};
        figure.localPosition.z = place.z;
    } else {
        figure.localPosition = place;
    }
    // The rotation is reset to none, not to a recorded one; glm takes w first.
    figure.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

void RandomBgImages::OnFirstFrame() {
    if (rv::SceneObject* figure = character.Get()) {
        startPos = PlaceOf(*figure);
        m_recorded = true;
    }
    lobbyBgIndex = GetWorld().GetRandom().Between(0, static_cast<int>(spr_BGs.size()));
    SetLobbyBg();
}

void RandomBgImages::SetBackground(const std::string& sprite) {
    if (rv::Image* image = img_CurrentBG.Get()) image->sprite = sprite;
}

void RandomBgImages::SetLobbyBg() {
    // With an empty picture list no index passes this check, and the image keeps what it shows.
    if (lobbyBgIndex >= 0 && lobbyBgIndex < static_cast<int>(spr_BGs.size()))
        SetBackground(spr_BGs[static_cast<size_t>(lobbyBgIndex)]);
    if (rv::SceneObject* figure = character.Get()) {
        // Before a place has been recorded startPos is only zero, and moving the figure there
        // would misplace it.
        if (m_recorded) PutBack(*figure, startPos);
        figure->SetOn(true);
    }
}

void RandomBgImages::SetBgUI() {
    SetBackground(spr_UIBG);
    if (rv::SceneObject* figure = character.Get()) figure->SetOn(false);
}

void RandomBgImages::SetCampanionBg() {
    SetBackground(spr_bgCampanion);
    if (rv::SceneObject* figure = character.Get()) figure->SetOn(false);
}

}  // namespace game
