/*
 * Rebuilds both sets of marks from nothing every frame, after the frame's other updates, by going
 * through the NPCs and adding a quad for each living one. Because the sets are emptied first, no
 * mark has to be tracked or removed when its NPC dies or leaves. The counts are simply the number
 * of quads from the last rebuild.
 */
#include "game/hud/SideMarks.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/prefs/Prefs.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "game/art/PictureNames.h"
#include "game/combat/AI.h"
#include "game/core/AccessibilitySettings.h"

namespace game {

size_t SideMarks::FriendsMarked() const {
    return friends ? friends->quads.size() : 0;
}

size_t SideMarks::FoesMarked() const {
    return foes ? foes->quads.size() : 0;
}

// The settings are read only when the store is another one or has been written since. The address
// is compared too, because a replaced store could happen to have the same write count.
bool SideMarks::Wanted() {
    const rv::PrefsStore& store = rv::Prefs::Current();
    if (&store != m_readFrom || store.WriteCount() != m_readAtWrite) {
        m_wanted = AccessibilitySettings::Read().sideMarks;
        m_readFrom = &store;
        m_readAtWrite = store.WriteCount();
    }
    return m_wanted;
}

void SideMarks::OnAfterFrame() {
    rv::BillboardSet* mine = friends.Get();
    rv::BillboardSet* theirs = foes.Get();
    // Emptied before the player's choice is looked at, so switching the marks off also clears
    // those of the last frame.
    if (mine) mine->quads.clear();
    if (theirs) theirs->quads.clear();
    if (!Wanted()) return;
    const rv::Camera* camera = rv::Camera::Main(GetWorld());
    const glm::vec3 eye = camera ? camera->Object().Position() : glm::vec3(0.0f);
    for (const AI* npc : GetWorld().FindComponents<AI>(/*includeOff=*/false)) {
        if (!npc->IsAlive()) continue;
        // Faction 0 is the player's side, and every other number counts as a foe.
        rv::BillboardSet* set = npc->factionNum == 0 ? mine : theirs;
        if (!set) continue;
        rv::BillboardSet::Quad quad;
        quad.position = npc->Object().Position() + glm::vec3(0.0f, npc->eyeHeight + heightAboveEyes, 0.0f);
        // Far off a mark keeps about the same size on screen, so a distant foe is still told from a friend.
        const float distance = camera ? glm::distance(eye, quad.position) : 0.0f;
        // The two sizes meet at 0.45 / 0.05 = 9 metres: nearer, a mark stays 0.45 wide, and at 20
        // metres it is 1.0. Without a camera the distance is 0, which gives the near size.
        quad.size = glm::vec2(std::max(size, distance * sizePerMetre));
        set->quads.push_back(quad);
    }
}

SideMarks& BuildSideMarks(rv::World& world) {
    rv::SceneObject& object = world.CreateObject("SideMarks");
    SideMarks& marks = object.Add<SideMarks>();
    // Each set lives on a child object of its own, since picture and blend belong to the whole set
    // and not to a single quad.
    const auto set = [&object](const char* name, const char* picture) {
        rv::BillboardSet& s = object.CreateChild(name).Add<rv::BillboardSet>();
        s.picture = picture;
        s.blend = rv::BillboardBlend::Alpha;
        return &s;
    };
    marks.friends = set("FriendMarks", rv::art::pictures::kMarkFriend);
    marks.foes = set("FoeMarks", rv::art::pictures::kMarkFoe);
    return marks;
}

}  // namespace game
