#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Template.h"

namespace rv {
class Text;
}

namespace game {

class AI;
class FPSPlayer;
class WaypointGroup;

// Runs the firing range: sends the enemies in waves (patrollers, watchers
// behind cover, hunters, a boss every third wave), brings the player back
// after a death, keeps the range's small HUD and the mouse captured.
class FiringRangeMaster : public rv::Component {
  public:
    struct Post {
        glm::vec3 position;
        float yawDegrees;
    };
    rv::Ref<FPSPlayer> player;
    glm::vec3 playerStart{0.0f};
    std::vector<rv::Ref<WaypointGroup>> routes;
    std::vector<Post> watchPosts;
    std::vector<glm::vec3> huntStarts;
    rv::Ref<rv::Text> txt_Status;
    rv::Ref<rv::Text> txt_Weapon;
    rv::Ref<rv::Text> txt_Wave;
    rv::Ref<rv::Text> txt_Hint;
    float waveBreak = 3.0f;
    float respawnDelay = 3.0f;

    int Wave() const { return m_wave; }
    int Kills() const { return m_kills; }
    int EnemiesLeft() const;

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    rv::Sequence NextWave();
    rv::Sequence RespawnPlayer();
    AI& SpawnEnemy(const rv::Template& kind, const glm::vec3& at, float yawDegrees);
    void UpdateHud();

    std::vector<rv::Ref<AI>> m_enemies;
    int m_wave = 0;
    int m_kills = 0;
    bool m_waveComing = false;
    bool m_respawning = false;
    int m_spawnCount = 0;
};

}  // namespace game
